// The member end of a built-up cross: an I section with two T sections
// welded to the faces of its web, as a combined section. Eight outline
// lines (the faces of the I part and of the T parts, by the plane it is
// seen in) and seven plates (the I's flanges and web, the T parts' flanges
// and webs); the fillet weld around its end or along its webs, four butt
// welds across it, and its drawing.
#pragma once

#include "LinkBan.h"
#include "LinkSec.h"

class CLinkSecC : public CLinkSec {
    QD_DECLARE_LELE(CLinkSecC)

public:
    // A default cross of two T parts and an I part.
    CLinkSecC();
    CLinkSecC(const CLinkSecC& other) = default;
    // The member end (its section cloned) and the members.
    CLinkSecC& operator=(const CLinkSecC& other) = default;
    ~CLinkSecC() override;

    // The member end's record, the eight lines and the seven plates.
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    bool operator==(const CLinkSecC& other) const;
    bool operator!=(const CLinkSecC& other) const { return !(*this == other); }

    CLine& Line1() { return m_Lines[0]; }
    const CLine& Line1() const { return m_Lines[0]; }
    CLine& Line2() { return m_Lines[1]; }
    const CLine& Line2() const { return m_Lines[1]; }
    CLine& Line3() { return m_Lines[2]; }
    const CLine& Line3() const { return m_Lines[2]; }
    CLine& Line4() { return m_Lines[3]; }
    const CLine& Line4() const { return m_Lines[3]; }
    CLine& Line5() { return m_Lines[4]; }
    const CLine& Line5() const { return m_Lines[4]; }
    CLine& Line6() { return m_Lines[5]; }
    const CLine& Line6() const { return m_Lines[5]; }
    CLine& Line7() { return m_Lines[6]; }
    const CLine& Line7() const { return m_Lines[6]; }
    CLine& Line8() { return m_Lines[7]; }
    const CLine& Line8() const { return m_Lines[7]; }
    CLinkBanSec& LinkBan1() { return m_Bans[0]; }
    const CLinkBanSec& LinkBan1() const { return m_Bans[0]; }
    CLinkBanSec& LinkBan2() { return m_Bans[1]; }
    const CLinkBanSec& LinkBan2() const { return m_Bans[1]; }
    CLinkBanSec& LinkBan3() { return m_Bans[2]; }
    const CLinkBanSec& LinkBan3() const { return m_Bans[2]; }
    CLinkBanSec& LinkBan4() { return m_Bans[3]; }
    const CLinkBanSec& LinkBan4() const { return m_Bans[3]; }
    CLinkBanSec& LinkBan5() { return m_Bans[4]; }
    const CLinkBanSec& LinkBan5() const { return m_Bans[4]; }
    CLinkBanSec& LinkBan6() { return m_Bans[5]; }
    const CLinkBanSec& LinkBan6() const { return m_Bans[5]; }
    CLinkBanSec& LinkBan7() { return m_Bans[6]; }
    const CLinkBanSec& LinkBan7() const { return m_Bans[6]; }

    // Shares the section, sets the plates from its I and T parts and derives
    // the outline; nothing more for a section without those parts.
    void SetSec(const CPtr<CSecBase>& sec, const CLine* axis) override;
    void SetLine(const CLine* axis) override;
    // Across the T parts' depth (mode 0 with the member axial, or mode 1
    // when not): the whole depth and the T part's sizes; otherwise the
    // whole width and the I part's sizes, with its flange 2 in extra.
    void GetSecParam(int mode, CReal& h, CReal& b, CReal& tf, CReal& tw, CReal& r, CReal& extra) const override;
    void Cross(const CReal& x) override;
    // The eight web lines, and unless webOnly the twenty flange lines, in
    // the section's own coordinates; the weld is marked present.
    void InterSecFillet(CWeldFillet& weld, int webOnly) override;
    // Across the flanges of the I part and of the T parts, each at its
    // flange's mid-thickness about the cross's centre and as thick as its
    // flange.
    void InterSecButt(CWeldButt& w1, CWeldButt& w2, CWeldButt& w3, CWeldButt& w4);
    using CLinkSec::InterSecButt;
    // In its own plane the outline with dashed webs and a break line;
    // end-on its section; nothing seen from the side.
    void OutputGraph(const CPtr<CGraph>& graph, int n, int view, bool dashed) const override;

private:
    bool Parts(CPtr<CSecBase>& iPart, CPtr<CSecBase>& tPart) const;

    CLine m_Lines[8];
    CLinkBanSec m_Bans[7];
};

// A piece of angle at a joint (the cleat of an angle-cleat joint): three
// outline lines of one leg seen from the side, the two legs as plates, its
// length and two settings the owner keeps. It neither cuts itself nor lays
// out welds.
#pragma once

#include "LinkBan.h"
#include "LinkSec.h"

class CLinkSecL : public CLinkSec {
    QD_DECLARE_LELE(CLinkSecL)

public:
    // A default angle section; type 1, left; no length.
    CLinkSecL();
    CLinkSecL(const CLinkSecL& other) = default;
    // The member end (its section cloned) and the members.
    CLinkSecL& operator=(const CLinkSecL& other) = default;
    ~CLinkSecL() override;

    // The member end's record, the three lines, the two plates, the length,
    // the type and the side flag (4 bytes, the first holding it).
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    // Everything but the side flag.
    bool operator==(const CLinkSecL& other) const;
    bool operator!=(const CLinkSecL& other) const { return !(*this == other); }

    CLine& Line1() { return m_Lines[0]; }
    const CLine& Line1() const { return m_Lines[0]; }
    CLine& Line2() { return m_Lines[1]; }
    const CLine& Line2() const { return m_Lines[1]; }
    CLine& Line3() { return m_Lines[2]; }
    const CLine& Line3() const { return m_Lines[2]; }
    CLinkBanSec& LinkBan1() { return m_LinkBan1; }
    const CLinkBanSec& LinkBan1() const { return m_LinkBan1; }
    CLinkBanSec& LinkBan2() { return m_LinkBan2; }
    const CLinkBanSec& LinkBan2() const { return m_LinkBan2; }
    CReal GetLen() const { return m_Len; }
    void SetLen(const CReal& len) { m_Len = len; }
    int GetLType() const { return m_nLType; }
    void SetLType(int type) { m_nLType = type; }
    bool IsLeftA() const { return m_bLeftA; }
    void SetALeft(bool left) { m_bLeftA = left; }

    using CLinkSec::SetSec;
    // Shares the section and gives the legs their thicknesses and steel;
    // the lines stay.
    virtual void SetSec(const CPtr<CSecBase>& sec);
    // The lines from the axis as it stands (set through Line()); the
    // argument is not used.
    void SetLine(const CLine* axis) override;
    void OutputBasicInfo(const CString& title, COutput* out) const override;
    // Seen from the side its leg's three lines and both ends; seen along the
    // other leg three lines at the leg's faces; nothing otherwise.
    void OutputGraph(const CPtr<CGraph>& graph, int n, int view, bool dashed) const override;

private:
    CLine m_Lines[3];
    CLinkBanSec m_LinkBan1;
    CLinkBanSec m_LinkBan2;
    CReal m_Len;
    int32_t m_nLType = 1;
    bool m_bLeftA = true;
};

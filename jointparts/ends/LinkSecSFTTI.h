// The member end of a steel-concrete member around a cross of an I section
// and two T sections on its web: the steel-concrete I end with four more
// outline lines (set by the owner) and the T parts' four plates, their
// thicknesses and steels taken from the steel part's I and T sections.
#pragma once

#include "LinkSecSFI.h"

class CLinkSecSFTTI : public CLinkSecSFI {
    QD_DECLARE_LELE(CLinkSecSFTTI)

public:
    // A steel-concrete cross section of two T parts and an I part, its seven
    // plates set from them.
    CLinkSecSFTTI();
    CLinkSecSFTTI(const CLinkSecSFTTI& other) = default;
    CLinkSecSFTTI& operator=(const CLinkSecSFTTI& other) = default;
    ~CLinkSecSFTTI() override;

    // The steel-concrete I end's record, Line7 to Line10 and LinkBan4 to
    // LinkBan7.
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    bool operator==(const CLinkSecSFTTI& other) const;
    bool operator!=(const CLinkSecSFTTI& other) const { return !(*this == other); }

    CLine& Line7() { return m_Lines[0]; }
    const CLine& Line7() const { return m_Lines[0]; }
    CLine& Line8() { return m_Lines[1]; }
    const CLine& Line8() const { return m_Lines[1]; }
    CLine& Line9() { return m_Lines[2]; }
    const CLine& Line9() const { return m_Lines[2]; }
    CLine& Line10() { return m_Lines[3]; }
    const CLine& Line10() const { return m_Lines[3]; }
    CLinkBanSec& LinkBan4() { return m_Bans[0]; }
    const CLinkBanSec& LinkBan4() const { return m_Bans[0]; }
    CLinkBanSec& LinkBan5() { return m_Bans[1]; }
    const CLinkBanSec& LinkBan5() const { return m_Bans[1]; }
    CLinkBanSec& LinkBan6() { return m_Bans[2]; }
    const CLinkBanSec& LinkBan6() const { return m_Bans[2]; }
    CLinkBanSec& LinkBan7() { return m_Bans[3]; }
    const CLinkBanSec& LinkBan7() const { return m_Bans[3]; }

    using CLinkSecSFI::SetSec;
    // Shares the section and sets the seven plates from the steel part's I
    // and T sections; the outline stays. False, the plates untouched, when
    // the steel part has no I and T parts.
    virtual bool SetSec(const CPtr<CSecBase>& sec);
    // Moves the far ends of all ten lines onto the cut.
    void Cross(const CReal& x) override;
    using CLinkSecSFI::InterSecButt;
    // Across the I part's flanges and the T parts' flanges, each weld as
    // thick as its flange. False, the welds untouched, without
    // those parts.
    bool InterSecButt(CWeldButt& w1, CWeldButt& w2, CWeldButt& w3, CWeldButt& w4);

private:
    CLine m_Lines[4];
    CLinkBanSec m_Bans[4];
};

// The I part and the T part of a combined section (the first part of each
// key); false when the section is not combined or lacks one of them.
bool LinkSecCrossParts(const CPtr<CSecBase>& sec, CPtr<CSecBase>& iPart, CPtr<CSecBase>& tPart);

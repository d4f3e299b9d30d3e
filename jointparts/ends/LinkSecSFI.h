// The member end of a steel-concrete member around an encased I section:
// an I member end with two more outline lines and a height the owner sets,
// cut with the rest, whose butt welds take the sizes of the section's steel
// part and which offers the section's concrete. No width-thickness checks.
#pragma once

#include "LinkSecI.h"

class CSecBase;

class CLinkSecSFI : public CLinkSecI {
    QD_DECLARE_LELE(CLinkSecSFI)

public:
    CLinkSecSFI();
    CLinkSecSFI(const CLinkSecSFI& other) = default;
    CLinkSecSFI& operator=(const CLinkSecSFI& other) = default;
    ~CLinkSecSFI() override;

    // The I member end's record, Line5, Line6 and H.
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    bool operator==(const CLinkSecSFI& other) const;
    bool operator!=(const CLinkSecSFI& other) const { return !(*this == other); }

    CLine& Line5() { return m_Line5; }
    const CLine& Line5() const { return m_Line5; }
    CLine& Line6() { return m_Line6; }
    const CLine& Line6() const { return m_Line6; }
    CReal GetH() const { return m_H; }
    void SetH(const CReal& h) { m_H = h; }
    // The section's material as concrete; empty for another material.
    CPtr<CMatConcrete> GetMatCon() const;

    using CLinkSecI::OutputBasicInfo;
    // tab, the title and the description, on the element's own writer.
    virtual void OutputBasicInfo(const CString& title);
    // Moves the far ends of all six lines onto the cut; the axis counts as
    // vertical within 0.1 mm.
    void Cross(const CReal& x) override;
    void CheckBeamWTratio() override {}
    void CheckColWTratio() override {}

    using CLinkSecI::InterSecButt;
    // The butt welds across the steel part's flanges (and, with four, along
    // its depth), each as thick as its flange. False, the welds untouched,
    // when the section has no steel part.
    bool InterSecButt(CWeldButt& w1, CWeldButt& w2, CWeldButt& w3, CWeldButt& w4);
    bool InterSecButt(CWeldButt& w1, CWeldButt& w2);

protected:
    // The steel part of the steel-concrete section; empty for another
    // section.
    CPtr<CSecBase> GetSteelPart() const;
    // The cut of Cross applied to the lines.
    void CutLines(const CReal& x, std::initializer_list<CLine*> lines) const;

private:
    bool ButtWelds(CWeldButt& w1, CWeldButt& w2, CWeldButt* w3, CWeldButt* w4);

    CLine m_Line5;
    CLine m_Line6;
    CReal m_H;
};

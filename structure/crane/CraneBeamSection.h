// The crane beam's section properties from what the design lays out: the
// net section with the top flange holes deducted and the reduced end
// section (into the results), the net top flange about the vertical axis,
// the top flange with the brake structure; the flange setters and the
// rounding of lengths. Lengths mm.
#pragma once

#include "Real.h"

class CCraneBeamDetailing;
struct CCraneBeamResults;

class CCraneBeamSection {
public:
    // Over the design's detailing (its section, holes and brake structure)
    // and the results that take the net and end properties.
    CCraneBeamSection(const CCraneBeamDetailing& detail, CCraneBeamResults& result) : m_Detail(detail), m_Result(result)
    {
    }
    CCraneBeamSection(const CCraneBeamSection&) = delete;
    CCraneBeamSection& operator=(const CCraneBeamSection&) = delete;

    // The net section (m_Inx, m_Wnx, m_Wnx1, m_Yn) and the end section
    // (m_EndIx, m_EndWx, m_EndSx, m_EndSxu, m_EndSxd) into the results.
    void CalNetMechanics();
    void CalHeadMechanics();
    CReal GetWux() const;
    CReal GetAnu() const;
    CReal GetYnu() const;
    CReal GetIny() const;
    CReal GetWny() const;
    CReal GetEdArea() const;
    CReal GetEdIy() const;
    CReal GetCtrlBanB() const;
    CReal GetCtrlIy() const;
    CReal GetCtrlIny() const;
    CReal GetWny1() const;
    // The setters change the section object, which copies share.
    void SetB1(const CReal& b) const;
    void SetB2(const CReal& b) const;
    void SetB(const CReal& b) const;
    void SetTf(const CReal& t) const;
    // The length rounded down (or up by a full step) to the grid of kind:
    // 0 100 mm, 1 50 mm, 2 20/50 mm, 3 20 mm, any other 10 mm.
    static CReal GetLenByLen(const CReal& length, int kind, bool up);

private:
    // The moment of inertia about the vertical axis of a top flange part
    // (area af, own inertia iFlange, centroid at xf) with the brake
    // structure, and the common centroid xbar.
    void CombinedIy(const CReal& af, const CReal& iFlange, const CReal& xf, CReal& I, CReal& xbar) const;

    const CCraneBeamDetailing& m_Detail;
    CCraneBeamResults& m_Result;
};

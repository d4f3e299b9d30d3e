// The crane beam's design run: the loads it designs for, then the section,
// the head and fillet welds, the stiffeners and the supports, each step in
// its own design file; the run only orders them.
#include "CraneBeamDesign.h"

void CCraneBeamDesign::Design()
{
    // Inputs from a file or from code that a page would refuse (a span the
    // layout cannot place among them): nothing runs.
    if (RefuseRun(0, true))
        return;
    GuideLoad();
    m_Section.CalNetMechanics();
    DesignSection();
    LightenSection();
    DesignBeam();
    DesignOther();
    m_Detail.SetPlotInfo(0);
}

void CCraneBeamDesign::DesignBeam()
{
    DesignHead();
    m_Section.CalHeadMechanics();
    DesignUpFillet();
    DesignDnFillet();
}

void CCraneBeamDesign::DesignOther()
{
    DesignRib();
    DesignRibGap();
    DesignSupport();
    // The gap and the support plates place the stiffener records too.
    m_Detail.GetRibPos();
}

void CCraneBeamDesign::GuideLoad()
{
    m_Loads.GuideLoad(m_Result);
    // The deflection limit from the beam's duty (GB 50017-2003 A.1.1): the
    // heaviest duty of its cranes, whichever crane gives the moment.
    const int grade = m_Loads.BeamWorkGrade();
    m_Input.m_VDefLimit = grade <= CCrane::GRADE_A1_A3 ? 800.0 : grade == CCrane::GRADE_A4_A5 ? 1000.0 : 1200.0;
}

CReal CCraneBeamDesign::GetHtoVRatio(int& kind) const
{
    return m_Loads.HtoVRatio(m_Result.m_PosMvk.m_nLead == 0 ? 0 : 1, kind);
}

// The pinned end-plate joint on an H column's flange: its elements, default
// forces, the design and check without moment, and the drawing.
#include "Link_BC_HH_SJ_V.h"

#include "GMani.h"
#include "Graph.h"
#include "Link_BC_HH_SR_V.h"

QD_IMPLEMENT_LINK(CLink_BC_HH_SJ_V)

CLink_BC_HH_SJ_V::CLink_BC_HH_SJ_V()
{
    StandOnColumn(m_Lower, m_Upper);
    FreeMateOnRetry();
    Eles().AddEle(&m_Upper);
    Eles().AddEle(&m_Lower);
    Eles().Reset();
    SetDefaultForce();
    FirstDesign();
}

CLink_BC_HH_SJ_V& CLink_BC_HH_SJ_V::operator=(const CLink_BC_HH_SJ_V& other)
{
    CLinkBeamSecILinkBanEP::operator=(other);
    return *this;
}

CLink_BC_HH_SJ_V::~CLink_BC_HH_SJ_V() = default;

void CLink_BC_HH_SJ_V::SetDefaultForce()
{
    Force(LF_M) = 0.0;
    Force(LF_N) = 0.0;
    Force(LF_V) = 140219.0;
}

void CLink_BC_HH_SJ_V::InitEles()
{
    Place({{&Beam(), 1, 2}, {&m_Upper, 1, 4}, {&m_Lower, 1, 1}, {&EndPlate(), 2, 2}});
}

void CLink_BC_HH_SJ_V::Generate()
{
    InitEles();
    // The layout starts from the members as their axes and sections give
    // them: the outlines read back are what the last layout cut, never an
    // input of their own.
    UncutMembers({&Beam(), &m_Lower, &m_Upper});
    CLinkSecI& beam = Beam();
    m_Lower.InterSec(beam);
    const int s = beam.RunsTowardsPlusX() ? 1 : -1;
    CLinkBanEP& ep = EndPlate();
    const CReal t = ep.GetT();
    // The plate lies on the near flange's outer face, the beam t from it.
    const SColumnFaces low = ColumnFaces(m_Lower, s);
    const CLine F0 = FaceAndBeamStart(beam, s, low.nearOut, ep.GetL2(), t);
    const CLine mid = ShiftX(F0, CReal(0.5 * s) * t);
    const SBeamFaces b = BeamFaces(beam, s);
    ep.SetLine(CLine(LinkSecCross(b.topOuter, mid), LinkSecCross(b.botOuter, mid)));
    ep.Generate(beam, s, false);
    OnColumnFlange(ep, m_Lower);
    FarFlangesFromAxis({&m_Lower, &m_Upper}, s);
    beam.SetDefaultPts();
    m_Lower.SetDefaultPts();
    m_Upper.SetDefaultPts();
    ep.SetHasL1Ban(false);
    ep.SetHasL2Ban(false);
}

int CLink_BC_HH_SJ_V::RunCheck()
{
    return CheckPlateAndPanel(false, m_Lower);
}

bool CLink_BC_HH_SJ_V::SizeElements()
{
    InitEles();
    CLinkBanEP& ep = EndPlate();
    return ThicknessLoop(
        {&ep}, [&] { return ep.AutoDesign(0.0, Force(LF_V), Force(LF_N), false, 1); },
        CLink_BC_HH_SR_V::kDesignFailure);
}

void CLink_BC_HH_SJ_V::DrawMain(const CPtr<CGraph>& graph, int mode, int view)
{
    graph->GetMani()->SetCurLayer(CString("Pannel"));
    if (view == 1) {
        EndPlate().OutputGraph(graph, mode, 1, false, true);
    } else if (view == 2) {
        DrawEndPlateFace(graph, mode);
    }
}

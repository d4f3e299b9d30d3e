// The cantilever-bolted joint on an H column's web: its elements, the stub
// weld's set-back and the drawing of the column.
#include "Link_BC_HH_WR_X.h"

#include <cmath>

#include "GMani.h"
#include "Graph.h"
#include "SecBase.h"
#include "SecData.h"

QD_IMPLEMENT_LINK(CLink_BC_HH_WR_X)

CLink_BC_HH_WR_X::CLink_BC_HH_WR_X()
{
    m_Lower.SetAxial(false);
    m_Upper.SetAxial(false);
    SetDefaultForce();
    AttachColumns(m_Lower, m_Upper, 1);
    Eles().Reset();
    RibPlate().ResizeInsPt(2);
    SecPlate1().ResizeInsPt(2);
    FirstDesign();
}

CLink_BC_HH_WR_X& CLink_BC_HH_WR_X::operator=(const CLink_BC_HH_WR_X& other)
{
    CLinkBeamSecIBolt::operator=(other);
    return *this;
}

CLink_BC_HH_WR_X::~CLink_BC_HH_WR_X() = default;

void CLink_BC_HH_WR_X::SetDefaultForce()
{
    Force(LF_N) = 0.0;
    Force(LF_V) = 140219.0;
    Force(LF_M) = 1.0e8;
}

void CLink_BC_HH_WR_X::GetViews(bool& left, bool& front, bool& below, bool& extra) const
{
    left = true;
    front = false;
    below = true;
    extra = false;
}

void CLink_BC_HH_WR_X::InitEles()
{
    CLinkBeamSecIBolt::InitEles();
    struct SPlace {
        CLEle* e;
        int plane, beam;
    } places[] = {{&Beam(), 1, 2},      {&m_Upper, 2, 4},     {&m_Lower, 2, 1},
                  {&SecPlate1(), 0, 1}, {&SecPlate2(), 1, 1}, {&RibPlate(), 0, 1}};
    for (const SPlace& p : places) {
        p.e->SetPlane(p.plane);
        p.e->SetBeamId(p.beam);
    }
}

void CLink_BC_HH_WR_X::Generate()
{
    InitEles();
    CLinkSecI& beam = Beam();
    LinkRelayOutlines({&beam, &m_Lower, &m_Upper});
    m_Lower.InterSec(beam);
    CLinkBan& rib = RibPlate();
    const CReal designed = rib.GetT();
    m_Lower.InterSecRibBanF(rib, beam);
    const CReal H = beam.Get(SEC_H), tf1 = beam.Get(SEC_TF1), tf2 = beam.Get(SEC_TF2);
    // One plate serves both ribs: the thicker flange's (GB 50017-2003
    // 7.4.3), or the thicker plate its design gave it.
    LayAtLeast(rib, designed, tf2 > tf1 ? tf2 : tf1,
               beam.GetSec() ? CPtr<CMatSteel>(beam.GetSec()->GetMat()) : CPtr<CMatSteel>());
    rib.GetInsPt(0).z = CReal(0.0) - H / 2.0 + rib.GetT() / 2.0;
    rib.GetInsPt(1) = rib.GetInsPt(0);
    rib.GetInsPt(1).z = rib.GetInsPt(0).z + (H - tf1) / std::cos(beam.GetAngle().toD());
    PlaceStubSplice(m_Lower, true);
    // Both column pieces start at the beam's axis level.
    for (CLinkSecI* c : {&m_Lower, &m_Upper})
        for (CLine* l : {&c->Line1(), &c->Line2(), &c->Line3(), &c->Line4()})
            l->SetStPt(CPt2D(l->GetStPt().x, 0.0));
    beam.SetDefaultPts();
    m_Lower.SetDefaultPts();
    m_Upper.SetDefaultPts();
}

int CLink_BC_HH_WR_X::RunCheck()
{
    const int r = CLinkBeamSecIBolt::RunCheck();
    // The flange force reaches the web across its thickness, not in its
    // plane, so the web takes no share of it (GB 50017-2003 7.4.1 is the
    // strong axis's): each rib carries its flange's force on to the column
    // flanges and is at least as thick as that flange (7.4.3).
    return CheckColumnStiffeners(RibPlate(), WeakAxisRibs()) ? r : 0;
}

bool CLink_BC_HH_WR_X::SizeElements()
{
    // A joint whose bolts failed is rolled back whole: its ribs wait.
    return CLinkBeamSecIBolt::SizeElements() && DesignColumnStiffeners(RibPlate(), WeakAxisRibs());
}

void CLink_BC_HH_WR_X::DrawColumn(const CPtr<CGraph>& graph, int mode, int view)
{
    graph->GetMani()->SetCurLayer(CString("Column"));
    const int sides[2] = {0, 1};
    CLinkSecI* members[2] = {&m_Lower, &m_Upper};
    for (int side : sides) {
        CLinkSecI* m = members[side];
        m->Cross(GetColumnDrawLength(side));
        const int proj = m->GetProjectType(view);
        if (proj != 2)
            m->OutputGraph(graph, mode, view, false);
        if (proj == 0)
            m->GenBreakLine(graph, mode, view);
    }
}

CReal CLink_BC_HH_WR_X::StubWeldSetBack() const
{
    return (m_Lower.Get(SEC_B1) - m_Lower.Get(SEC_TW)) / 2.0;
}

// The cantilever-stub hybrid joints on a pipe column: their elements and
// drawing.
#include "Link_BC_HP_R_XC.h"

QD_IMPLEMENT_LINK(CLink_BC_HP_R_XC1)
QD_IMPLEMENT_LINK(CLink_BC_HP_R_XC2)

namespace {

// The joint, standing on the pipe pieces, moved from its H column: the
// pipes and the ring appended to the list, the H pieces, arm flanges and
// stiffeners off (the ring's plates are the stub's flanges), the ring's two
// placements, the default forces, the design on the pipe.
template <class J>
void MoveOntoPipe(J& j, CLinkSecPipe& below, CLinkSecPipe& above, CLinkBanRing& ring)
{
    j.Eles().AddEle(&above);
    j.Eles().AddEle(&below);
    j.Eles().AddEle(&ring);
    j.Eles().Reset();
    for (CLEle* e : std::initializer_list<CLEle*>{&j.ColumnBelow(), &j.ColumnAbove(), &j.ArmFlanges(), &j.Stiffeners()})
        e->SetExist(0);
    ring.ResizeInsPt(2);
    j.SetDefaultForce();
    j.FirstDesign();
}

void PipePlanes(CLinkBeamSecI& j, CLinkSecPipe& below, CLinkSecPipe& above, CLinkBanRing& ring)
{
    below.SetPlane(1);
    below.SetBeamId(1);
    above.SetPlane(1);
    above.SetBeamId(4);
    j.Beam().SetBeamId(2);
    ring.SetSec(below.GetSec());
}

} // namespace

CLink_BC_HP_R_XC1::CLink_BC_HP_R_XC1()
{
    StandOnColumns(m_PipeBelow, m_PipeAbove);
    SetRing(&m_Ring);
    MoveOntoPipe(*this, m_PipeBelow, m_PipeAbove, m_Ring);
}

CLink_BC_HP_R_XC1& CLink_BC_HP_R_XC1::operator=(const CLink_BC_HP_R_XC1& other)
{
    CLink_BC_HH_SR_XC1::operator=(other);
    // The copied ring fits the copied pipe.
    m_Ring.SetSec(m_PipeBelow.GetSec());
    return *this;
}

CLink_BC_HP_R_XC1::~CLink_BC_HP_R_XC1() = default;

void CLink_BC_HP_R_XC1::InitEles()
{
    CLinkBeamSecICompositXuan::InitEles();
    PipePlanes(*this, m_PipeBelow, m_PipeAbove, m_Ring);
}

void CLink_BC_HP_R_XC1::Generate()
{
    InitEles();
    LayPipeStub(m_PipeBelow, m_PipeAbove, m_Ring, nullptr, WeldEnd44(), false);
}

void CLink_BC_HP_R_XC1::DrawMain(const CPtr<CGraph>& graph, int mode, int view)
{
    DrawPipeStub(graph, mode, view, m_PipeBelow, m_Ring, nullptr, WeldEnd44());
}

CLink_BC_HP_R_XC2::CLink_BC_HP_R_XC2()
{
    StandOnColumns(m_PipeBelow, m_PipeAbove);
    SetRing(&m_Ring);
    MoveOntoPipe(*this, m_PipeBelow, m_PipeAbove, m_Ring);
}

CLink_BC_HP_R_XC2& CLink_BC_HP_R_XC2::operator=(const CLink_BC_HP_R_XC2& other)
{
    CLink_BC_HH_SR_XC2::operator=(other);
    // The copied ring fits the copied pipe.
    m_Ring.SetSec(m_PipeBelow.GetSec());
    return *this;
}

CLink_BC_HP_R_XC2::~CLink_BC_HP_R_XC2() = default;

void CLink_BC_HP_R_XC2::InitEles()
{
    CLinkBeamSecICompositXuan::InitEles();
    PipePlanes(*this, m_PipeBelow, m_PipeAbove, m_Ring);
    ArmWeb().SetPlane(1);
    ArmWeb().SetBeamId(1);
}

void CLink_BC_HP_R_XC2::Generate()
{
    InitEles();
    LayPipeStub(m_PipeBelow, m_PipeAbove, m_Ring, &ArmWeb(), WeldEnd44(), true);
}

void CLink_BC_HP_R_XC2::DrawMain(const CPtr<CGraph>& graph, int mode, int view)
{
    DrawPipeStub(graph, mode, view, m_PipeBelow, m_Ring, &ArmWeb(), WeldEnd44());
}

void CLink_BC_HP_R_XC1::DrawColumn(const CPtr<CGraph>& graph, int mode, int view)
{
    // The plan shows the pipe through its ring.
    if (view == 1)
        CLinkBeamSecICompositXuan::DrawColumn(graph, mode, 1);
}

void CLink_BC_HP_R_XC1::DrawText(const CPtr<CGraph>& graph, int mode, int view)
{
    if (view == 1)
        CLink_BC_HH_SR_XC1::DrawText(graph, mode, view);
    else
        DrawPipeNotes(graph, mode, view, m_PipeBelow, m_Ring);
}

void CLink_BC_HP_R_XC2::DrawColumn(const CPtr<CGraph>& graph, int mode, int view)
{
    // The plan shows the pipe through its ring.
    if (view == 1)
        CLinkBeamSecICompositXuan::DrawColumn(graph, mode, 1);
}

void CLink_BC_HP_R_XC2::DrawText(const CPtr<CGraph>& graph, int mode, int view)
{
    if (view == 1)
        CLink_BC_HH_SR_XC2::DrawText(graph, mode, view);
    else
        DrawPipeNotes(graph, mode, view, m_PipeBelow, m_Ring);
}

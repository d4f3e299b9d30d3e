// The cantilever-bolted joint on an H column's flange: its elements, the
// column ribs' width, the design and the check.
#include "Link_BC_HH_SR_X.h"

#include <cmath>

#include "LinkShared.h"
#include "SecData.h"

QD_IMPLEMENT_LINK(CLink_BC_HH_SR_X)

CLink_BC_HH_SR_X::CLink_BC_HH_SR_X()
{
    SetDefaultForce();
    AttachColumns(m_Lower, m_Upper, 0);
    Eles().Reset();
    FirstDesign();
}

CLink_BC_HH_SR_X& CLink_BC_HH_SR_X::operator=(const CLink_BC_HH_SR_X& other)
{
    CLinkBeamSecIBolt::operator=(other);
    return *this;
}

CLink_BC_HH_SR_X::~CLink_BC_HH_SR_X() = default;

void CLink_BC_HH_SR_X::SetDefaultForce()
{
    Force(LF_N) = 0.0;
    Force(LF_V) = 140219.0;
    Force(LF_M) = 1.0e8;
}

void CLink_BC_HH_SR_X::InitEles()
{
    // The section copy needs the columns in place first.
    SetColumn(&m_Lower);
    SetSecond(&m_Upper);
    CLinkBeamSecIBolt::InitEles();
    struct SPlace {
        CLEle* e;
        int plane, beam;
    } places[] = {{&Beam(), 1, 2},      {&m_Upper, 1, 4},     {&m_Lower, 1, 1},
                  {&SecPlate1(), 0, 1}, {&SecPlate2(), 1, 1}, {&RibPlate(), 1, 1}};
    for (const SPlace& p : places) {
        p.e->SetPlane(p.plane);
        p.e->SetBeamId(p.beam);
    }
}

void CLink_BC_HH_SR_X::Generate()
{
    InitEles();
    CLinkSecI& beam = Beam();
    LinkRelayOutlines({&beam, &m_Lower, &m_Upper});
    m_Lower.InterSec(beam);
    CLinkBan& rib = RibPlate();
    m_Lower.InterSecRibBan(rib, beam);
    const CReal twc = m_Lower.Get(SEC_TW);
    const CPtr<CMatSteel> columnSteel =
        m_Lower.GetSec() ? CPtr<CMatSteel>(m_Lower.GetSec()->GetMat()) : CPtr<CMatSteel>();
    KeepColumnStiffenerThickness(rib, RibWidth(), BeamFlangeStiffeners(false, 0.0, 0.0).tf, columnSteel);
    const CReal c = twc / 2.0 + rib.GetT() / 2.0;
    // The second pair at the top flange.
    const CReal dz = LinkFlangeLevels(beam);
    for (int i = 0; i < 4; ++i) {
        rib.GetInsPt(i).y = i % 2 == 0 ? c : CReal(0.0) - c;
        if (i >= 2)
            rib.GetInsPt(i).z = dz;
    }

    PlaceStubSplice(m_Lower);
    beam.SetDefaultPts();
    m_Lower.SetDefaultPts();
    m_Upper.SetDefaultPts();
}

CReal CLink_BC_HH_SR_X::RibWidth() const
{
    return (m_Lower.Get(SEC_B1) - m_Lower.Get(SEC_TW)) / 2.0 - 10.0;
}

int CLink_BC_HH_SR_X::RunCheck()
{
    const int r = CLinkBeamSecIBolt::RunCheck();
    // The stub's flanges are welded straight to the column flange.
    return CheckColumnStiffeners(RibPlate(), RibLoad()) ? r : 0;
}

bool CLink_BC_HH_SR_X::SizeElements()
{
    // A joint whose bolts failed is rolled back whole: its ribs wait.
    return CLinkBeamSecIBolt::SizeElements() && DesignColumnStiffeners(RibPlate(), RibLoad());
}

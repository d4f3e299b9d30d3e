// The cantilever-bolted joint on a box column: its elements, the
// diaphragms' width, the design and the check.
#include "Link_BC_HX_R_X.h"

#include "LinkShared.h"
#include "SecBase.h"
#include "SecData.h"

QD_IMPLEMENT_LINK(CLink_BC_HX_R_X)

CLink_BC_HX_R_X::CLink_BC_HX_R_X()
{
    SetDefaultForce();
    AttachColumns(m_Lower, m_Upper, 0);
    Eles().Reset();
    RibPlate().ResizeInsPt(2);
    SecPlate1().ResizeInsPt(2);
    FirstDesign();
}

CLink_BC_HX_R_X& CLink_BC_HX_R_X::operator=(const CLink_BC_HX_R_X& other)
{
    CLinkBeamSecIBolt::operator=(other);
    return *this;
}

CLink_BC_HX_R_X::~CLink_BC_HX_R_X() = default;

void CLink_BC_HX_R_X::SetDefaultForce()
{
    Force(LF_N) = 0.0;
    Force(LF_V) = 140219.0;
    Force(LF_M) = 1.0e8;
}

void CLink_BC_HX_R_X::InitEles()
{
    CLinkBeamSecIBolt::InitEles();
    struct SPlace {
        CLEle* e;
        int plane, beam;
    } places[] = {{&m_Upper, 1, 4}, {&m_Lower, 1, 1}, {&SecPlate1(), 0, 1}, {&SecPlate2(), 1, 1}, {&RibPlate(), 1, 1}};
    Beam().SetBeamId(2);
    for (const SPlace& p : places) {
        p.e->SetPlane(p.plane);
        p.e->SetBeamId(p.beam);
    }
}

void CLink_BC_HX_R_X::Generate()
{
    InitEles();
    CLinkSecI& beam = Beam();
    LinkRelayOutlines({&beam, &m_Lower, &m_Upper});
    m_Lower.InterSec(beam);
    CLinkBan& rib = RibPlate();
    m_Lower.InterSecRibBan(rib, beam);
    // The diaphragms span the box inside its walls; the second one sits at
    // the top flange.
    const CPtr<CMatSteel> steel = m_Lower.GetSec() ? CPtr<CMatSteel>(m_Lower.GetSec()->GetMat()) : CPtr<CMatSteel>();
    KeepColumnStiffenerThickness(rib, RibWidth(), BeamFlangeStiffeners(true, 0.0, 0.0).tf, steel);
    if (rib.GetInsPtNum() > 1)
        rib.GetInsPt(1).z = LinkFlangeLevels(beam);
    PlaceStubSplice(m_Lower);
    beam.SetDefaultPts();
    m_Lower.SetDefaultPts();
    m_Upper.SetDefaultPts();
}

CReal CLink_BC_HX_R_X::RibWidth() const
{
    return BoxDiaphragmWidth(m_Lower);
}

int CLink_BC_HX_R_X::RunCheck()
{
    const int r = CLinkBeamSecIBolt::RunCheck();
    return CheckColumnStiffeners(RibPlate(), true) ? r : 0;
}

bool CLink_BC_HX_R_X::SizeElements()
{
    // A joint whose bolts failed is rolled back whole: its diaphragms wait.
    return CLinkBeamSecIBolt::SizeElements() && DesignColumnStiffeners(RibPlate(), true);
}

#include "Link_BC_HH_SR_X.h"

#include <cmath>

#include "SecData.h"

QD_IMPLEMENT_LINK(CLink_BC_HH_SR_X, "Link.BC.HH.SR.X")

CLink_BC_HH_SR_X::CLink_BC_HH_SR_X()
{
    const CLine down(0.0, 0.0, 0.0, -6000.0), up(0.0, 0.0, 0.0, 6000.0);
    m_Lower.SetLine(&down);
    m_Upper.SetLine(&up);
    SetColumnFlag(0);
    SetDefaultForce();
    SetColumn(&m_Lower);
    SetSecond(&m_Upper);
    SetColumnName("柱");
    Eles().AddEle(&m_Upper);
    Eles().AddEle(&m_Lower);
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
    } places[] = {{&Beam(), 1, 2},       {&m_Upper, 1, 4},     {&m_Lower, 1, 1},
                  {&SecPlate1(), 0, 1},  {&SecPlate2(), 1, 1}, {&RibPlate(), 1, 1}};
    for (const SPlace& p : places) {
        p.e->SetPlane(p.plane);
        p.e->SetBeamId(p.beam);
    }
}

void CLink_BC_HH_SR_X::Generate()
{
    InitEles();
    CLinkSecI& beam = Beam();
    m_Lower.InterSec(beam);
    CLinkBan& rib = RibPlate();
    m_Lower.InterSecRibBan(rib, beam);
    const CReal Bc1 = m_Lower.Get(SEC_B1), twc = m_Lower.Get(SEC_TW);
    const CPtr<CMatSteel> columnSteel =
        m_Lower.GetSec() ? CPtr<CMatSteel>(m_Lower.GetSec()->GetMat()) : CPtr<CMatSteel>();
    // The ribs reach from the column web to 10 mm inside the flange tips.
    rib.SetSBan((Bc1 - twc) / 2.0 - 10.0, columnSteel);
    const CReal c = twc / 2.0 + rib.GetT() / 2.0;
    // Between the flanges' mid-planes: the pair at the top flange.
    const CReal yb = (beam.Line1().GetStPt().y + beam.Line2().GetStPt().y) / 2.0;
    const CReal yt = (beam.Line3().GetStPt().y + beam.Line4().GetStPt().y) / 2.0;
    for (int i = 0; i < 4; ++i) {
        rib.GetInsPt(i).y = i % 2 == 0 ? c : CReal(0.0) - c;
        if (i >= 2)
            rib.GetInsPt(i).z = yt - yb;
    }

    const CReal s = beam.Line().GetStPt().x < beam.Line().GetEdPt().x ? 1.0 : -1.0;
    const CReal L = GetL(), a = GetGap();
    CLinkBanSec& stubFlange = SecPlate1();
    m_Lower.InterSecRibBan1_Xuan(stubFlange, beam, L, 0);
    m_Lower.InterSecRibBan1_Xuan(stubFlange, beam, L, 1);
    const CReal H = beam.Get(SEC_H), tw = beam.Get(SEC_TW), B1 = beam.Get(SEC_B1), tf1 = beam.Get(SEC_TF1);
    const CPtr<CMatSteel> steel = beam.GetSec() ? CPtr<CMatSteel>(beam.GetSec()->GetMat()) : CPtr<CMatSteel>();
    stubFlange.SetSBan(tf1, steel);
    const CReal ts = stubFlange.GetT();
    stubFlange.GetInsPt(0).z = CReal(0.0) - H / 2.0 + ts / 2.0;
    stubFlange.GetInsPt(1) = stubFlange.GetInsPt(0);
    stubFlange.GetInsPt(1).z = stubFlange.GetInsPt(0).z + (H - tf1) / std::cos(beam.GetAngle().toD());

    CLinkBanSec& stubWeb = SecPlate2();
    stubWeb.SetXY(L, H - 2.0 * tf1);
    stubWeb.SetSBan(tw, steel);
    const CReal X1 = beam.Line1().GetStPt().x;
    stubWeb.GetInsPt(0).x = X1 - s * L / 2.0;

    for (CLine* l : {&beam.Line1(), &beam.Line2(), &beam.Line3(), &beam.Line4()})
        l->SetStPt(l->GetPtwithLen1(a));
    const CReal X2 = beam.Line1().GetStPt().x, ztop = beam.Line4().GetStPt().y;

    CLinkBanRect& wl = WebLayout();
    CLinkBanRect& wp = WebPlate();
    const CReal Lw = wl.GetLx(), Hw = wl.GetLy();
    wp.SetSBan(wl.GetT(), wl.GetMat());
    wp.Set(2.0 * Lw + a, Hw);
    const CReal yw = CReal(0.0) - (wl.GetT() / 2.0 + stubWeb.GetT() / 2.0);
    const CReal xw0 = stubWeb.GetInsPt(0).x + s * (L / 2.0 - Lw / 2.0);
    const int n = WebBolts().GetRowNum();
    const CReal zw = ztop - GetBoltDist() - 0.5 * WebBolts().GetRowDist() * CReal(n - 1);
    wl.GetInsPt(0) = CPt3D(xw0, yw, zw);
    wl.GetInsPt(1) = CPt3D(xw0 + s * (Lw + a), CReal(0.0) - yw, zw);
    const CReal xg = X2 - s * a / 2.0;
    wp.GetInsPt(0) = CPt3D(xg, yw, zw);
    wp.GetInsPt(1) = CPt3D(xg, CReal(0.0) - yw, zw);

    CLinkBanRect& fl = FlangeLayout();
    const CReal LF = fl.GetLx(), BF = fl.GetLy();
    const CReal zs = CReal(0.0) - H / 2.0 + ts / 2.0;
    const CReal yF = CReal(0.0) - (B1 / 2.0 - BF / 2.0);
    const CReal xf0 = stubWeb.GetInsPt(0).x + s * (L / 2.0 - LF / 2.0);
    fl.GetInsPt(0) = CPt3D(xf0, yF, zs - ts / 2.0 - fl.GetT() / 2.0);
    CLinkBanRect& up = UpperPlate();
    const CReal tu = up.GetT();
    up.Set(2.0 * LF + a, B1);
    up.GetInsPt(0).x = xg;
    up.GetInsPt(0).z = zs - ts / 2.0 - tu / 2.0;
    up.GetInsPt(1).x = xg;
    up.GetInsPt(1).z = CReal(0.0) - up.GetInsPt(0).z;
    CLinkBanRect& lo = LowerPlate();
    lo.SetSBan(fl.GetT(), fl.GetMat());
    lo.Set(2.0 * LF + a, BF);
    const CReal tl = lo.GetT();
    const CReal zi = zs + ts / 2.0 + tl / 2.0;
    lo.GetInsPt(0) = CPt3D(xg, yF, zi);
    lo.GetInsPt(1) = CPt3D(xg, CReal(0.0) - yF, zi);
    lo.GetInsPt(2) = CPt3D(xg, yF, CReal(0.0) - zi);
    lo.GetInsPt(3) = CPt3D(xg, CReal(0.0) - yF, CReal(0.0) - zi);

    WebBolts().GetInsPt(0).x = xw0;
    WebBolts().GetInsPt(1).x = xw0 + s * (Lw + a);
    for (int i = 0; i < 2; ++i)
        WebBolts().GetInsPt(i).z = zw;
    // Each flange group sits in the middle of its bolted stack.
    const CReal zb = lo.IsExist() ? zs - (tu - tl) / 2.0 : zs - tu / 2.0;
    const CReal xs[2] = {xf0, xf0 + s * (LF + a)}, ys[2] = {yF, CReal(0.0) - yF};
    const CReal zz[2] = {zb, CReal(0.0) - zb};
    for (int i = 0; i < 8; ++i)
        FlangeBolts().GetInsPt(i) = CPt3D(xs[(i / 2) % 2], ys[i % 2], zz[i / 4]);

    beam.SetDefaultPts();
    m_Lower.SetDefaultPts();
    m_Upper.SetDefaultPts();
}

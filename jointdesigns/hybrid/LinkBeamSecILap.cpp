// The rigid laps' shared body: the lap's layout, its flange butt welds, the
// check of the flange plates, inputs, storage and drawing.
#include "LinkBeamSecILap.h"

#include <cmath>

#include "GLLStr.h"
#include "GLine.h"
#include "GMani.h"
#include "Graph.h"
#include "LinkFilletRows.h"
#include "LinkPlateSection.h"
#include "LinkShared.h"
#include "Output.h"
#include "SecData.h"
#include "Geometry.h"
#include "WeldFillet.h"

CLinkBeamSecILap::CLinkBeamSecILap(bool nearUpper)
{
    LapOnMainBeam(m_MainBeam, CLine(-6000.0, 0.0, 0.0, 0.0));
    SetWeldEnd(&m_WeldEnd);
    Eles().AddEle(&m_WeldEnd);
    Eles().AddEle(&m_MainBeam);
    Eles().AddEle(&m_FarUpper);
    if (nearUpper)
        Eles().AddEle(&m_NearUpper);
    Eles().AddEle(&m_FarLower);
    Eles().AddEle(&m_NearLower);
    Eles().AddEle(&m_Horizontal);
    Eles().Reset();
    SetArmLength(0.0);
    m_Horizontal.ResizeInsPt(2);
}

CLinkBeamSecILap& CLinkBeamSecILap::operator=(const CLinkBeamSecILap& other)
{
    CLinkBeamSecICompositXuan::operator=(other);
    m_C1 = other.m_C1;
    m_C2 = other.m_C2;
    return *this;
}

CLinkBeamSecILap::~CLinkBeamSecILap() = default;

bool CLinkBeamSecILap::operator==(const CLinkBeamSecILap& other) const
{
    return CLinkBeamSecICompositXuan::operator==(other) && m_C1 == other.m_C1 && m_C2 == other.m_C2;
}

void CLinkBeamSecILap::Save(CStream& ar)
{
    CLinkBeamSecICompositXuan::Save(ar);
    ar << m_C1 << m_C2;
}

void CLinkBeamSecILap::Load(CStream& ar)
{
    CLinkBeamSecICompositXuan::Load(ar);
    ar >> m_C1 >> m_C2;
}

CReal CLinkBeamSecILap::GetPlateOffset() const
{
    return LapStiffenerWidth(m_MainBeam, m_C2);
}

void CLinkBeamSecILap::InitEles()
{
    CLinkBeamSecICompositXuan::InitEles();
    Beam().SetPlane(1);
    Beam().SetBeamId(2);
    m_MainBeam.SetPlane(0);
    m_MainBeam.SetBeamId(1);
    WebPlate().SetPlane(1);
    WebPlate().SetBeamId(2);
    for (CLinkBanRect* p : {&m_FarUpper, &m_NearUpper, &m_FarLower, &m_NearLower}) {
        p->SetPlane(1);
        p->SetBeamId(1);
    }
    m_Horizontal.SetPlane(0);
    m_Horizontal.SetBeamId(1);
    // One plate against one face of the secondary web: the bolts shear
    // once and the plate's net section counts once.
    CBoltGroupRect& bolts = WebBolts();
    bolts.ClearLinkBan();
    bolts.AddLinkBan(&WebPlateRect());
    bolts.AddLinkBan(&Beam().LinkBan2());
}

void CLinkBeamSecILap::CheckFlangePlates(const SCompositShare& s)
{
    if (!m_Horizontal.IsExist())
        return;
    const CLinkSecI& beam = Beam();
    const CReal H = beam.Get(SEC_H), tf = beam.Get(SEC_TF2) > 0.0 ? beam.Get(SEC_TF2) : beam.Get(SEC_TF1);
    const CReal lever = H - tf;
    const CReal N = (lever > 0.0 ? LinkFabs(s.M1) / lever : CReal(0.0)) + LinkFabs(s.N1) / 2.0;
    Heading(3, CString("水平加劲板验算"));
    if (COutput* o = m_pOutput)
        *o << tab << "水平加劲板承受梁下翼缘的拉力或压力：N=|M" << sub("f") << "|/(h-t" << sub("f") << ")+|N"
           << sub("f") << "|/2=" << LinkFabs(s.M1).toD() * 1e-6 << "/(" << H.toD() << "-" << tf.toD() << ")×1000+"
           << LinkFabs(s.N1).toD() * 0.001 << "/2=" << N.toD() * 0.001 << "kN" << endl;
    const SLinkPlateSection section{m_Horizontal.GetLy(), 0.0, "水平加劲板截面"};
    CheckPlateSection(section, m_Horizontal.GetT().toD(), m_Horizontal.GetF().toD(), m_Horizontal.GetFv().toD(), N, 0.0,
                      m_Horizontal.GetRowKey());
}

CReal CLinkBeamSecILap::UpperHeight() const
{
    const CLinkSecI& beam = Beam();
    return beam.Get(SEC_H) - beam.Get(SEC_TF2) - m_MainBeam.Get(SEC_TF1);
}

SCompositShare CLinkBeamSecILap::QuietShare()
{
    COutput* const book = m_pOutput;
    m_pOutput = nullptr;
    const CReal M = SpliceMoment(false);
    const SCompositShare s = ShareForces(SectionShareIn(), true, &M);
    m_pOutput = book;
    return s;
}

int CLinkBeamSecILap::RunCheck()
{
    if (CLinkBeamSecICompositXuan::RunCheck() == 0)
        return 0;
    CheckLapStiffener(QuietShare());
    return 1;
}

namespace {

// The lap plate's load at the main web's face: the web's share brought
// from the flange tips, (B − tw)/2 away; N and the moment taken unsigned,
// for the moment's sense is taken so.
struct SLapLoad {
    CReal lever, N, V, M;
};

SLapLoad LapLoad(const CLinkSecI& main, const SCompositShare& s)
{
    const CReal e = (main.Get(SEC_B1) - main.Get(SEC_TW)) / 2.0;
    return {e, LinkFabs(s.N2), LinkFabs(s.V2), LinkFabs(s.M2) + LinkFabs(s.V2) * e};
}

constexpr const char* kLapPlate = "搭接加劲板根部截面";
constexpr const char* kLapWeld = "搭接加劲板与被搭接梁腹板角焊缝验算";

} // namespace

bool CLinkBeamSecILap::CheckLapStiffener(const SCompositShare& s)
{
    const SLapStiffener st = LapStiffener();
    if (!st.welded)
        return true;
    CLinkBanBase& plate = *st.welded;
    const CReal h = UpperHeight(), t = plate.GetT();
    const SLapLoad l = LapLoad(m_MainBeam, s);
    Heading(3, CString("搭接加劲板验算"));
    if (COutput* o = m_pOutput)
        *o << tab << "搭接加劲板将梁腹板分担的内力传至被搭接梁腹板，其根部距翼缘边缘：e=(B-t" << sub("w") << ")/2=("
           << m_MainBeam.Get(SEC_B1).toD() << "-" << m_MainBeam.Get(SEC_TW).toD() << ")/2=" << l.lever.toD()
           << " mm，M=|M" << sub("w") << "|+|V" << sub("w") << "|·e=" << LinkFabs(s.M2).toD() * 1e-6 << "+"
           << l.V.toD() * 0.001 << "×" << l.lever.toD() << "×10" << super("^-3") << "=" << l.M.toD() * 1e-6 << " kN·m"
           << endl;
    const SLinkPlateSection section{h, l.lever, kLapPlate};
    bool passed = CheckPlateSection(section, t.toD(), plate.GetF().toD(), plate.GetFv().toD(), l.N, l.V,
                                    plate.GetRowKey(), LinkFabs(s.M2));

    CWeldFillet weld;
    LinkLayFillet(weld, m_MainBeam.LinkBan2(), plate, LinkBothFaces(h), l.N, l.V, 0.0, l.M);
    if (COutput* o = m_pOutput) {
        Heading(3, CString(kLapWeld));
        *o << tab << "焊缝长度：l=" << h.toD() << " mm，沿焊缝的剪力：V=" << l.V.toD() * 0.001
           << " kN，垂直于焊缝的力：N=" << l.N.toD() * 0.001 << " kN，弯矩：M=" << l.M.toD() * 1e-6 << " kN·m" << endl;
    }
    CResultInfos rows;
    if (!LinkFilletRows(weld, l.N, l.V, 0.0, l.M, m_pOutput, rows))
        passed = false;
    // The welds are no element of the list: their rows are the plate's.
    for (CResultInfo& r : rows) {
        if (r.m_nKey2 == LROW_HEAD)
            r.m_strItem = CString(kLapWeld);
        r.m_nKey1 = plate.GetRowKey();
        AddResult(r);
    }
    return passed;
}

bool CLinkBeamSecILap::LapStiffenerHolds(const SCompositShare& s)
{
    const SLapStiffener st = LapStiffener();
    if (!st.welded)
        return true;
    CLinkBanBase& plate = *st.welded;
    const CReal h = UpperHeight();
    const SLapLoad l = LapLoad(m_MainBeam, s);
    const SPlateStress p(h.toD(), plate.GetT().toD(), l.lever.toD(), l.N.toD(), l.V.toD(), plate.GetF().toD(),
                         plate.GetFv().toD(), 0.0, {}, LinkFabs(s.M2).toD());
    return LEleRatioPasses(p.rSigma) && LEleRatioPasses(p.rTau) && LEleRatioPasses(p.rReduced) &&
           LinkFilletHolds(m_MainBeam.LinkBan2(), plate, LinkBothFaces(h), l.N, l.V, 0.0, l.M);
}

bool CLinkBeamSecILap::SizeElements()
{
    // The near upper stiffener starts again from the secondary web's
    // thickness.
    m_NearUpper.SetSBan(Beam().Get(SEC_TW), MemberSteel(Beam()));
    const bool designed = CLinkBeamSecICompositXuan::SizeElements();
    if (DesignLapStiffener() && designed)
        return true;
    // The refusal names the row the lap fails, with its figure, on every
    // path that designs it.
    RefuseNamingRow(GetMessage());
    return false;
}

bool CLinkBeamSecILap::DesignLapStiffener()
{
    const SLapStiffener st = LapStiffener();
    if (!st.welded || !st.sized)
        return true;
    const SCompositShare s = QuietShare();
    if (LapStiffenerHolds(s))
        return true;
    const CPtr<CSBan> kept = st.sized->GetSBan(), keptWelded = st.welded->GetSBan();
    const CPtr<CMatSteel> steel = st.sized->GetMat();
    for (CReal t = st.sized->GetT() + 1.0; !(t > 100.0); t += 1.0) {
        if (!st.sized->PickSBan(t, steel))
            break;
        if (st.welded != st.sized)
            st.welded->SetSBan(st.sized->GetT(), st.sized->GetMat());
        if (LapStiffenerHolds(s))
            return true;
    }
    st.sized->SetSBan(kept);
    if (st.welded != st.sized)
        st.welded->SetSBan(keptWelded);
    SetMessage(GetMessage() + "\n搭接加劲板无法满足受力条件，自动设计失败!");
    return false;
}

bool CLinkBeamSecILap::LayLap(const CReal& horizontalWidth)
{
    CLinkSecI& beam = Beam();
    LayMainBeamAxis(m_MainBeam);
    const CReal BM = m_MainBeam.Get(SEC_B1), HM = m_MainBeam.Get(SEC_H), TwM = m_MainBeam.Get(SEC_TW);
    const CReal Tf1M = m_MainBeam.Get(SEC_TF1), Tf2M = m_MainBeam.Get(SEC_TF2), CyM = m_MainBeam.Get(SEC_CY);
    const CReal HS = beam.Get(SEC_H), TwS = beam.Get(SEC_TW);
    const CReal Tf1S = beam.Get(SEC_TF1), Tf2S = beam.Get(SEC_TF2);
    m_WeldEnd.m_T1 = Tf1S;
    m_WeldEnd.m_T2 = Tf2S;
    m_WeldEnd.m_H = HS;
    m_WeldEnd.m_Theta = beam.Line().GetAngle();

    // Only a main beam deeper by more than 0.1 mm has room for plates below
    // the secondary beam.
    const bool deeper = (HM - HS).toD() > 0.1;
    if (deeper) {
        const CReal y = (HM - HS) / 2.0;
        const CLine axis(0.0, y, beam.Line().GetEdPt().x, y);
        beam.SetLine(&axis);
    }
    for (CLinkBanRect* p : {&m_FarLower, &m_NearLower, &m_Horizontal})
        p->SetExist(deeper ? 1 : 0);

    const double s = beam.RunsTowardsPlusX() ? 1.0 : -1.0;
    const CLine cut(CReal(s) * BM / 2.0, HS, CReal(s) * BM / 2.0, CReal(0.0) - HS);
    for (CLine* l : {&beam.Line1(), &beam.Line2(), &beam.Line3(), &beam.Line4()})
        l->SetStPt(LinkSecCross(*l, cut));

    const CReal half = BM / 2.0 - TwM / 2.0;
    const CReal hu = UpperHeight(), hl = HM - HS - Tf2M;
    m_FarUpper.Set(half - m_C1, hu);
    m_NearUpper.Set(half - m_C2, hu);
    m_FarLower.Set(half - m_C1, hl);
    m_NearLower.Set(half - m_C2, hl);
    m_Horizontal.Set(half, horizontalWidth);
    const CPtr<CMatSteel> steel = MemberSteel(beam);
    // The near upper stiffener keeps a greater thickness its design gave
    // it (DesignLapStiffener).
    const CReal tn = m_NearUpper.GetT() > TwS ? m_NearUpper.GetT() : TwS;
    for (CLinkBanRect* p : {&m_FarUpper, &m_FarLower, &m_NearLower})
        p->SetSBan(TwS, steel);
    m_NearUpper.SetSBan(tn, steel);
    m_Horizontal.SetSBan(Tf2S, steel);

    const CReal zu = HM - CyM - Tf1M - hu / 2.0;
    m_FarUpper.ResizeInsPt(1);
    m_NearUpper.ResizeInsPt(1);
    m_FarUpper.GetInsPt(0) = CPt3D(CReal(s) * (CReal(0.0) - BM / 4.0 + m_C1 / 2.0 - TwM / 4.0), 0.0, zu);
    m_NearUpper.GetInsPt(0) = CPt3D(CReal(s) * (BM / 4.0 - m_C2 / 2.0 + TwM / 4.0), 0.0, zu);
    const CReal zl = zu - hu / 2.0 - Tf2S - hl / 2.0;
    m_FarLower.ResizeInsPt(1);
    m_NearLower.ResizeInsPt(1);
    m_FarLower.GetInsPt(0) = CPt3D(CReal(0.0) - (m_FarLower.GetLx() / 2.0 + TwM / 2.0), 0.0, zl);
    m_NearLower.GetInsPt(0) = CPt3D(m_NearLower.GetLx() / 2.0 + TwM / 2.0, 0.0, zl);
    const CReal zh = HM / 2.0 - Tf1M - hu - m_Horizontal.GetT() / 2.0;
    m_Horizontal.ResizeInsPt(2);
    m_Horizontal.GetInsPt(0) = CPt3D(CReal(0.0) - (BM + TwM) / 4.0, 0.0, zh);
    m_Horizontal.GetInsPt(1) = CPt3D((BM + TwM) / 4.0, 0.0, zh);
    return deeper;
}

void CLinkBeamSecILap::LayLapFlangeButts(bool deeper)
{
    const CReal Tf1S = Beam().Get(SEC_TF1), Tf2S = Beam().Get(SEC_TF2);
    const CReal Tf1M = m_MainBeam.Get(SEC_TF1), Tf2M = m_MainBeam.Get(SEC_TF2);
    LayFlangeButts();
    FlangeButtTop().SetH(Tf1S < Tf1M ? Tf1S : Tf1M);
    const CReal meets = deeper ? m_Horizontal.GetT() : Tf2M;
    FlangeButtBottom().SetH(Tf2S < meets ? Tf2S : meets);
    Beam().SetDefaultPts();
    m_MainBeam.SetDefaultPts();
}

void CLinkBeamSecILap::DrawLapEdges(CGMani& mani, const CPtr<CGraph>& graph, int mode, int view, bool nearUpper)
{
    auto line = [&](const CReal& x1, const CReal& y1, const CReal& x2, const CReal& y2) {
        return static_cast<CGLine*>(mani.Add(CGLine(CPt2D(x1, y1), CPt2D(x2, y2))));
    };
    auto edge = [&](const CLinkBanRect& p, double side) {
        const CPt3D& c = p.GetInsPt(0);
        const CReal x = c.x + CReal(side) * p.GetLx() / 2.0;
        line(x, c.z - p.GetLy() / 2.0, x, c.z + p.GetLy() / 2.0);
    };
    edge(m_FarUpper, -1.0);
    if (nearUpper) {
        const CReal HS = Beam().Get(SEC_H), Tf2S = Beam().Get(SEC_TF2), Tf1M = m_MainBeam.Get(SEC_TF1);
        const CReal du = m_WeldEnd.m_Du, dl = m_WeldEnd.m_Dl;
        const CPt3D& nu = m_NearUpper.GetInsPt(0);
        const CReal xn = nu.x + m_NearUpper.GetLx() / 2.0, ztop = nu.z + m_NearUpper.GetLy() / 2.0 + Tf1M;
        line(xn, nu.z + m_NearUpper.GetLy() / 2.0, xn, ztop - du);
        if (CGLine* hidden = line(xn, ztop - du, xn, ztop - HS + dl))
            hidden->SetLineType(2, 1);
        line(xn, ztop - HS + dl, xn, ztop - HS + Tf2S);
    }
    if (m_FarLower.IsExist()) {
        m_Horizontal.OutputGraphRect(graph, mode, view, false);
        edge(m_FarLower, -1.0);
        edge(m_NearLower, 1.0);
    }
}

void CLinkBeamSecILap::DrawLappedWeb(CGMani& mani)
{
    const CLinkBanRect& rect = WebPlateRect();
    const CReal BM = m_MainBeam.Get(SEC_B1), HM = m_MainBeam.Get(SEC_H);
    const CReal top = HM / 2.0 - m_WeldEnd.m_Du, bottom = top - rect.GetLy();
    const CReal xo = BM / 2.0 + m_WeldEnd.m_E0, xi = BM / 2.0 - m_C2 - rect.GetLx();
    mani.Add(CGLine(CPt2D(xo, top), CPt2D(xi, top)));
    mani.Add(CGLine(CPt2D(xi, top), CPt2D(xi, bottom)));
    mani.Add(CGLine(CPt2D(xi, bottom), CPt2D(xo, bottom)));
}

namespace {

// A plate's anchor: its insertion point in the side view, moved along x.
CPt2D At(const CLinkBanRect& p, const CReal& dx)
{
    return CPt2D(p.GetInsPt(0).x + dx, p.GetInsPt(0).z);
}

} // namespace

void CLinkBeamSecILap::LabelFarUpper(CGMani& mani, const CReal& u)
{
    mani.Add(
        CGLLStr(m_FarUpper.GetNo(), At(m_FarUpper, CReal(0.0) - CReal(2.0) * u), PI, m_FarUpper.GetLx() / 2.0 / u));
}

void CLinkBeamSecILap::LabelLowerPlates(CGMani& mani, const CReal& u)
{
    if (!m_Horizontal.IsExist())
        return;
    const CReal two = CReal(2.0) * u;
    auto at = At;
    mani.Add(CGLLStr(m_Horizontal.GetNo(), at(m_Horizontal, CReal(0.0) - two), PI, m_Horizontal.GetLx() / 2.0 / u));
    mani.Add(CGLLStr(m_FarLower.GetNo(), at(m_FarLower, CReal(0.0) - two), PI, m_FarLower.GetLx() / 2.0 / u));
    const CPt3D& nl = m_NearLower.GetInsPt(0);
    const CReal w = m_NearLower.GetLx(), h = m_NearLower.GetLy();
    mani.Add(CGLLStr(m_NearLower.GetNo(), CPt2D(nl.x + w / 2.0 - u, nl.z - h / 2.0 + u), -PI / 3.0,
                     std::sqrt((w * w + h * h).toD()) / 2.0 / u.toD()));
}

bool CLinkBeamSecILap::InputValue(int32_t field, double& value) const
{
    // As the basic page holds it.
    switch (field) {
    case IN_INSET_LEFT: value = static_cast<float>(m_C1.toD()); return true;
    case IN_INSET_RIGHT: value = static_cast<float>(m_C2.toD()); return true;
    default: return CLinkBeamSecICompositXuan::InputValue(field, value);
    }
}

// The pinned lap by a connecting plate: its elements, stiffeners, bolt
// lever, plate sections, design and drawing.
#include "Link_BB_HH_CJ_P.h"

#include <cmath>

#include "GBlock.h"
#include "GLLStr.h"
#include "GLine.h"
#include "GMani.h"
#include "Graph.h"
#include "SecData.h"
#include "Geometry.h"

QD_IMPLEMENT_LINK(CLink_BB_HH_CJ_P)

const char* const CLink_BB_HH_CJ_P::kNoStiffener = "被搭接梁翼缘宽度不足以布置加劲肋,自动设计失败!";

namespace {

CPtr<CMatSteel> SteelOfSection(const CLinkSec& m)
{
    return m.GetSec() ? CPtr<CMatSteel>(m.GetSec()->GetMat()) : CPtr<CMatSteel>();
}

CReal AtLeastZero(const CReal& v)
{
    return v > 0.0 ? v : CReal(0.0);
}

} // namespace

CLink_BB_HH_CJ_P::CLink_BB_HH_CJ_P()
{
    Eles().AddEle(&m_FarStiffener);
    Eles().AddEle(&m_NearStiffener);
    Eles().Reset();
    SetGap(15.0);
    PlateRect().SetExist(0);
    WebBolts().ResizeInsPt(2);
    SetDefaultForce();
    FirstDesign();
}

CLink_BB_HH_CJ_P& CLink_BB_HH_CJ_P::operator=(const CLink_BB_HH_CJ_P& other)
{
    CLinkPinnedLap::operator=(other);
    return *this;
}

CLink_BB_HH_CJ_P::~CLink_BB_HH_CJ_P() = default;

void CLink_BB_HH_CJ_P::InitEles()
{
    // The plate lies against one face of the secondary beam's web: the
    // bolts pass the plate and that web, two plies, as the base links them.
    CLinkPinnedLap::InitEles();
    Plate().SetPlane(1);
    Plate().SetBeamId(2);
    for (CLinkBanRect* s : {&m_FarStiffener, &m_NearStiffener}) {
        s->SetPlane(1);
        s->SetBeamId(1);
    }
    WeldNearStiffener(m_NearStiffener);
}

void CLink_BB_HH_CJ_P::LapStiffeners(std::vector<std::pair<const CLinkBanRect*, CReal>>& out) const
{
    out.emplace_back(&m_FarStiffener, StiffenerWidth(GetC1()));
    out.emplace_back(&m_NearStiffener, StiffenerWidth(GetC2()));
}

CReal CLink_BB_HH_CJ_P::BoltLever(const CReal& Lx) const
{
    return (GetC2() + GetGap() + Lx) / 2.0;
}

CString CLink_BB_HH_CJ_P::BoltLeverText(const CReal& Lx, const CReal& e) const
{
    CString text;
    text.Format("(%g+%g+%g)/2=%g", GetC2().toD(), GetGap().toD(), Lx.toD(), e.toD());
    return text;
}

std::vector<CLinkBeamSecILinkBan::SPlateSection> CLink_BB_HH_CJ_P::PlateSections() const
{
    return {BoltLineSection(BoltEccentricity(), "连接板螺栓处净截面")};
}

std::vector<CLinkBeamSecILinkBan::SPartSection> CLink_BB_HH_CJ_P::PartSections() const
{
    if (!StiffenersFit())
        return {};
    return NearStiffenerSections(m_NearStiffener);
}

bool CLink_BB_HH_CJ_P::StiffenersFit() const
{
    return StiffenerWidth(GetC1()) > 0.0 && StiffenerWidth(GetC2()) > 0.0;
}

void CLink_BB_HH_CJ_P::Generate()
{
    InitEles();
    LayMainBeam();
    // The mirror image of the +x lap for a secondary beam toward -x.
    const double s = Side();
    const CLinkSecI& main = MainBeam();
    CLinkSecI& b = Beam();
    const CReal BM = main.Get(SEC_B1), HM = main.Get(SEC_H), TwM = main.Get(SEC_TW);
    const CReal TwS = b.Get(SEC_TW);
    const CReal Lx = PlateRect().GetLx(), Ly = PlateRect().GetLy(), g = GetGap();
    const CReal c1 = GetC1(), c2 = GetC2();

    // A flange too narrow for a stiffener leaves none, never a negative
    // outline.
    m_FarStiffener.Set(AtLeastZero(StiffenerWidth(c1)), StiffenerHeight());
    m_NearStiffener.Set(AtLeastZero(StiffenerWidth(c2)), StiffenerHeight());
    CutSecondary(HM + Lx + g);
    m_FarStiffener.ResizeInsPt(1);
    m_NearStiffener.ResizeInsPt(1);
    m_FarStiffener.GetInsPt(0) = CPt3D(-s * ((BM + TwM) / 4.0 - c1 / 2.0).toD(), 0.0, 0.0);
    m_NearStiffener.GetInsPt(0) = CPt3D(s * ((BM + TwM) / 4.0 - c2 / 2.0).toD(), 0.0, 0.0);
    // Both as thick as the secondary web; the near one keeps what its
    // design gave it above that.
    const CReal tn = NearStiffenerThickness(m_NearStiffener);
    m_FarStiffener.SetSBan(TwS, SteelOfSection(b));
    m_NearStiffener.SetSBan(tn, SteelOfSection(b));
    LayNearStiffenerWeld(m_NearStiffener);

    CLinkBan& plate = Plate();
    if (!StiffenersFit()) {
        plate.ClearPt();
    } else {
        const CReal z = BoltCentreZ();
        plate.SetSBan(PlateRect().GetSBan());
        plate.SetXY(2.0 * Lx + c2 + g, Ly);
        plate.ResizeInsPt(1);
        plate.GetInsPt(0) =
            CPt3D(s * (BM / 2.0 - c2 + (c2 + g) / 2.0).toD(), CReal(0.0) - (plate.GetT() + TwS) / 2.0, z);
        CBoltGroupRect& bolts = WebBolts();
        bolts.ResizeInsPt(2);
        const CReal x0 = s * (BM / 2.0 - c2 - Lx / 2.0).toD();
        bolts.GetInsPt(0) = CPt3D(x0, 0.0, z);
        bolts.GetInsPt(1) = CPt3D(x0 + s * (c2 + g + Lx).toD(), 0.0, z);
        PlateRect().ResizeInsPt(1);
        PlateRect().GetInsPt(0) = bolts.GetInsPt(1);
    }
    b.SetDefaultPts();
    MainBeam().SetDefaultPts();
}

bool CLink_BB_HH_CJ_P::SizeElements()
{
    InitEles();
    if (!StiffenersFit()) {
        SetMessage(CString(kNoStiffener));
        return false;
    }
    m_NearStiffener.SetSBan(Beam().Get(SEC_TW), SteelOfSection(Beam()));
    Generate();
    const bool ok = CLinkBeamSecILinkBan::SizeElements();
    return DesignNearStiffener(m_NearStiffener) && ok;
}

void CLink_BB_HH_CJ_P::DrawMain(const CPtr<CGraph>& graph, int mode, int view)
{
    CGMani& mani = *graph->GetMani();
    mani.SetCurLayer(CString("Pannel"));
    WebBolts().OutputGraph(graph, mode, view, false);
    Plate().OutputGraph(graph, mode, view, false);
    if (!StiffenersFit())
        return;
    const double s = Side();
    const CReal BM = MainBeam().Get(SEC_B1), HM = MainBeam().Get(SEC_H), g = GetGap();
    const CReal Lx = PlateRect().GetLx(), Ly = PlateRect().GetLy();
    // The far stiffener's free edge.
    const CPt3D& pf = m_FarStiffener.GetInsPt(0);
    const CReal xf = pf.x - s * m_FarStiffener.GetLx().toD() / 2.0, hf = m_FarStiffener.GetLy() / 2.0;
    mani.AddLine(CPt2D(xf, pf.z + hf), CPt2D(xf, pf.z - hf));
    // The near stiffener's free edge, hidden behind the plate.
    const CPt3D& pn = m_NearStiffener.GetInsPt(0);
    const CReal xn = pn.x + s * m_NearStiffener.GetLx().toD() / 2.0, hn = m_NearStiffener.GetLy() / 2.0;
    const CReal top = HM / 2.0 - Beam().Getdu(PlateRect()), bottom = top - Ly;
    mani.AddLine(CPt2D(xn, pn.z + hn), CPt2D(xn, top));
    if (CGLine* l = mani.AddLine(CPt2D(xn, top), CPt2D(xn, bottom)))
        l->SetLineType(2, 1);
    mani.AddLine(CPt2D(xn, bottom), CPt2D(xn, pn.z - hn));
    // The plate's part inside the main beam.
    const CReal xo = s * (BM / 2.0 + g).toD(), xi = s * (BM / 2.0 - GetC2() - Lx).toD();
    mani.AddLine(CPt2D(xo, top), CPt2D(xi, top));
    mani.AddLine(CPt2D(xi, top), CPt2D(xi, bottom));
    mani.AddLine(CPt2D(xi, bottom), CPt2D(xo, bottom));
    PlateRect().OutputGraph(graph, mode, view, false);
}

void CLink_BB_HH_CJ_P::DrawText(const CPtr<CGraph>& graph, int mode, int /*view*/)
{
    CGMani& mani = *graph->GetMani();
    mani.SetCurLayer(CString("Text"));
    // The marks' offsets and leaders count in the drawing's text unit, the
    // unit their leaders are drawn in.
    const CReal u = TextUnit(*graph);
    const CReal du = Beam().Getdu(PlateRect()), dd = Beam().Getdd(PlateRect());
    if (mode != 0 && StiffenersFit()) {
        const double s = Side();
        // Leaders point away from the secondary beam.
        const double away = s > 0.0 ? PI : 0.0;
        const CPt3D& pf = m_FarStiffener.GetInsPt(0);
        mani.Add(CGLLStr(m_FarStiffener.GetNo(), CPt2D(pf.x - s * 2.0 * u.toD(), pf.z), away,
                         m_FarStiffener.GetLx() / 2.0 / u));
        const CPt3D& pn = m_NearStiffener.GetInsPt(0);
        const CReal wn = m_NearStiffener.GetLx(), hn = m_NearStiffener.GetLy();
        // The leader rises past the main beam's top flange: the mark stands
        // above the beam, clear of its web, the plate and the weld's tag.
        const CPt2D from(pn.x - s * (wn / 2.0 - u).toD(), pn.z + hn / 2.0 - u);
        const CReal rise = MainBeam().Get(SEC_H) / 2.0 + 3.0 * u - from.y;
        mani.Add(CGLLStr(m_NearStiffener.GetNo(), from, s > 0.0 ? 2.0 * PI / 3.0 : PI / 3.0,
                         rise / std::sin(PI / 3.0) / TextUnit(*graph)));
        DrawPlateNotes(graph, du, dd);
        DrawSupportWeldTag(graph, s * MainBeam().Get(SEC_TW).toD() / 2.0);
    }
    DrawBoltGroupDims(graph, WebBolts(), PlateRect(), du, dd, GetGap(), GetExtraEccentricity(), 0);
    DrawLapDims(graph, GetC1(), GetC2(), true);
}

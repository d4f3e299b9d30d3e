#include "Link_BB_HH_CJ_P.h"

#include <cmath>

#include "GBlock.h"
#include "GLLStr.h"
#include "GLine.h"
#include "GMani.h"
#include "Graph.h"
#include "PinnedTypes.h"
#include "SecData.h"
#include "Stream.h"

QD_IMPLEMENT_LINK(CLink_BB_HH_CJ_P, "Link.BB.HH.CJ.P")

const char* const CLink_BB_HH_CJ_P::kNoStiffener = "被搭接梁翼缘宽度不足以布置加劲肋,自动设计失败!";

namespace {

constexpr double kPi = 3.1415926535897;

CPtr<CMatSteel> SteelOfSection(const CLinkSec& m)
{
    return m.GetSec() ? CPtr<CMatSteel>(m.GetSec()->GetMat()) : CPtr<CMatSteel>();
}

CReal AtLeastZero(const CReal& v) { return v > 0.0 ? v : CReal(0.0); }

} // namespace

CLink_BB_HH_CJ_P::CLink_BB_HH_CJ_P()
{
    SetColumnFlag(1);
    m_MainBeam.SetAxial(false);
    const CLine axis(0.0, 0.0, 0.0, 6000.0);
    m_MainBeam.SetLine(&axis);
    SetColumn(&m_MainBeam);
    SetColumnName("被搭接梁");
    Eles().AddEle(&m_MainBeam);
    Eles().AddEle(&m_FarStiffener);
    Eles().AddEle(&m_NearStiffener);
    Eles().Reset();
    SetExtraEccentricity(0.0);
    SetGap(15.0);
    PlateRect().SetExist(0);
    WebWeld().SetExist(0);
    WebBolts().ResizeInsPt(2);
    SetDefaultForce();
    FirstDesign();
}

CLink_BB_HH_CJ_P& CLink_BB_HH_CJ_P::operator=(const CLink_BB_HH_CJ_P& other)
{
    if (this == &other)
        return *this;
    CLinkBeamSecILinkBan::operator=(other);
    m_C1 = other.m_C1;
    m_C2 = other.m_C2;
    return *this;
}

CLink_BB_HH_CJ_P::~CLink_BB_HH_CJ_P() = default;

bool CLink_BB_HH_CJ_P::operator==(const CLink_BB_HH_CJ_P& other) const
{
    return CLinkBeamSecILinkBan::operator==(other) && m_C1 == other.m_C1 && m_C2 == other.m_C2;
}

void CLink_BB_HH_CJ_P::Save(CStream& ar)
{
    CLinkBeamSecILinkBan::Save(ar);
    ar << m_C1.toD() << m_C2.toD();
}

void CLink_BB_HH_CJ_P::Load(CStream& ar)
{
    CLinkBeamSecILinkBan::Load(ar);
    double c1 = 0.0, c2 = 0.0;
    ar >> c1 >> c2;
    m_C1 = c1;
    m_C2 = c2;
}

void CLink_BB_HH_CJ_P::SetDefaultForce() { PinnedDefaultForce(*this); }

void CLink_BB_HH_CJ_P::InitEles()
{
    // The plate lies against one face of the secondary beam's web: the
    // bolts pass the plate and that web, two plies, as the base links them.
    CLinkBeamSecILinkBan::InitEles();
    Beam().SetPlane(1);
    Beam().SetBeamId(2);
    m_MainBeam.SetPlane(0);
    m_MainBeam.SetBeamId(1);
    Plate().SetPlane(1);
    Plate().SetBeamId(2);
    for (CLinkBanRect* s : {&m_FarStiffener, &m_NearStiffener}) {
        s->SetPlane(1);
        s->SetBeamId(1);
    }
}

CReal CLink_BB_HH_CJ_P::StiffenerWidth(const CReal& c) const
{
    return (m_MainBeam.Get(SEC_B1) - m_MainBeam.Get(SEC_TW)) / 2.0 - c;
}

bool CLink_BB_HH_CJ_P::StiffenersFit() const { return StiffenerWidth(m_C1) > 0.0 && StiffenerWidth(m_C2) > 0.0; }

CReal CLink_BB_HH_CJ_P::GetPlateOffset() const { return StiffenerWidth(m_C2); }

void CLink_BB_HH_CJ_P::Generate()
{
    InitEles();
    const CLine axis(0.0, 0.0, 0.0, m_MainBeam.GetLength());
    m_MainBeam.SetLine(&axis);
    // The mirror image of the +x lap for a secondary beam toward -x.
    const double s = Side();
    CLinkSecI& b = Beam();
    const CReal BM = m_MainBeam.Get(SEC_B1), HM = m_MainBeam.Get(SEC_H), TwM = m_MainBeam.Get(SEC_TW);
    const CReal hs = HM - m_MainBeam.Get(SEC_TF1) - m_MainBeam.Get(SEC_TF2);
    const CReal HS = b.Get(SEC_H), TwS = b.Get(SEC_TW);
    const CReal Lx = PlateRect().GetLx(), Ly = PlateRect().GetLy(), g = GetGap();

    for (CLine* l : {&b.Line1(), &b.Line2(), &b.Line3(), &b.Line4()})
        l->EdPt().x = s * (HM + Lx + g).toD();
    // A flange too narrow for a stiffener leaves none, never a negative
    // outline.
    m_FarStiffener.Set(AtLeastZero(StiffenerWidth(m_C1)), hs);
    m_NearStiffener.Set(AtLeastZero(StiffenerWidth(m_C2)), hs);
    const CReal xCut = s * (BM / 2.0 + g).toD();
    const CLine cut(xCut, HS, xCut, CReal(0.0) - HS);
    for (CLine* l : {&b.Line1(), &b.Line2(), &b.Line3(), &b.Line4()})
        l->SetStPt(LinkSecCross(*l, cut));
    m_FarStiffener.ResizeInsPt(1);
    m_NearStiffener.ResizeInsPt(1);
    m_FarStiffener.GetInsPt(0) = CPt3D(-s * ((BM + TwM) / 4.0 - m_C1 / 2.0).toD(), 0.0, 0.0);
    m_NearStiffener.GetInsPt(0) = CPt3D(s * ((BM + TwM) / 4.0 - m_C2 / 2.0).toD(), 0.0, 0.0);
    for (CLinkBanRect* r : {&m_FarStiffener, &m_NearStiffener})
        r->SetSBan(TwS, SteelOfSection(b));

    CLinkBan& plate = Plate();
    if (!StiffenersFit()) {
        plate.ClearPt();
    } else {
        const CReal z = BoltCentreZ();
        plate.SetSBan(PlateRect().GetSBan());
        plate.SetXY(2.0 * Lx + m_C2 + g, Ly);
        plate.ResizeInsPt(1);
        plate.GetInsPt(0) = CPt3D(s * (BM / 2.0 - m_C2 + (m_C2 + g) / 2.0).toD(),
                                  CReal(0.0) - (plate.GetT() + TwS) / 2.0, z);
        CBoltGroupRect& bolts = WebBolts();
        bolts.ResizeInsPt(2);
        const CReal x0 = s * (BM / 2.0 - m_C2 - Lx / 2.0).toD();
        bolts.GetInsPt(0) = CPt3D(x0, 0.0, z);
        bolts.GetInsPt(1) = CPt3D(x0 + s * (m_C2 + g + Lx).toD(), 0.0, z);
        PlateRect().ResizeInsPt(1);
        PlateRect().GetInsPt(0) = bolts.GetInsPt(1);
    }
    b.SetDefaultPts();
    m_MainBeam.SetDefaultPts();
}

bool CLink_BB_HH_CJ_P::AutoDesign()
{
    InitEles();
    if (!StiffenersFit()) {
        SetMessage(CString(kNoStiffener));
        return false;
    }
    return CLinkBeamSecILinkBan::AutoDesign();
}

void CLink_BB_HH_CJ_P::CheckGeneral()
{
    CLinkBeamSecILinkBan::CheckGeneral();
    if (StiffenersFit())
        return;
    const CReal w1 = StiffenerWidth(m_C1), w2 = StiffenerWidth(m_C2);
    const CReal w = w1 < w2 ? w1 : w2;
    CString value;
    value.Format("%g", w.toD());
    AddResult(GeneralCheckRow("加劲肋宽度(mm)", value, CString("最小限值0"), false, w.toD(), 0.0));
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
    const CReal BM = m_MainBeam.Get(SEC_B1), HM = m_MainBeam.Get(SEC_H), g = GetGap();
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
    const CReal xo = s * (BM / 2.0 + g).toD(), xi = s * (BM / 2.0 - m_C2 - Lx).toD();
    mani.AddLine(CPt2D(xo, top), CPt2D(xi, top));
    mani.AddLine(CPt2D(xi, top), CPt2D(xi, bottom));
    mani.AddLine(CPt2D(xi, bottom), CPt2D(xo, bottom));
    PlateRect().OutputGraph(graph, mode, view, false);
}

void CLink_BB_HH_CJ_P::DrawText(const CPtr<CGraph>& graph, int mode, int /*view*/)
{
    CGMani& mani = *graph->GetMani();
    mani.SetCurLayer(CString("Text"));
    const CReal u = BlockTextUnit(graph);
    const CReal du = Beam().Getdu(PlateRect()), dd = Beam().Getdd(PlateRect());
    if (mode != 0 && StiffenersFit()) {
        const double s = Side();
        // Leaders point away from the secondary beam.
        const double away = s > 0.0 ? kPi : 0.0;
        const CPt3D& pf = m_FarStiffener.GetInsPt(0);
        mani.Add(CGLLStr(m_FarStiffener.GetNo(), CPt2D(pf.x - s * 2.0 * u.toD(), pf.z), away,
                         m_FarStiffener.GetLx() / 2.0 / u));
        const CPt3D& pn = m_NearStiffener.GetInsPt(0);
        const CReal wn = m_NearStiffener.GetLx(), hn = m_NearStiffener.GetLy();
        mani.Add(CGLLStr(m_NearStiffener.GetNo(), CPt2D(pn.x - s * (wn / 2.0 - u).toD(), pn.z + hn / 2.0 - u), away,
                         (m_MainBeam.Get(SEC_B1) / 2.0 + wn / 2.0) / u));
        DrawPlateNotes(graph, du);
    }
    DrawBoltGroupDims(graph, WebBolts(), PlateRect(), du, dd, GetGap(), GetExtraEccentricity(), 0);
    DrawLapDims(graph, m_C1, m_C2, true);
}

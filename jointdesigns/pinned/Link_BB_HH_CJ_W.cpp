// The pinned lap by the secondary beam's web: its elements, stiffeners and
// drawing.
#include "Link_BB_HH_CJ_W.h"

#include <cmath>

#include "GLLStr.h"
#include "GLine.h"
#include "GMani.h"
#include "Graph.h"
#include "LEleDraw.h"
#include "SecData.h"
#include "Geometry.h"

QD_IMPLEMENT_LINK(CLink_BB_HH_CJ_W)

CLink_BB_HH_CJ_W::CLink_BB_HH_CJ_W()
{
    Eles().AddEle(&m_Far);
    Eles().AddEle(&m_Near);
    Eles().Reset();
    SetGap(15.0);
    Plate().SetExist(0);
    SetDefaultForce();
    FirstDesign();
}

CLink_BB_HH_CJ_W& CLink_BB_HH_CJ_W::operator=(const CLink_BB_HH_CJ_W& other)
{
    CLinkPinnedLap::operator=(other);
    return *this;
}

CLink_BB_HH_CJ_W::~CLink_BB_HH_CJ_W() = default;

void CLink_BB_HH_CJ_W::InitEles()
{
    CLinkPinnedLap::InitEles();
    Plate().SetPlane(1);
    Plate().SetBeamId(2);
    for (CLinkBanRect* p : {&m_Far, &m_Near}) {
        p->SetPlane(1);
        p->SetBeamId(1);
    }
    WeldNearStiffener(m_Near);
}

void CLink_BB_HH_CJ_W::LapStiffeners(std::vector<std::pair<const CLinkBanRect*, CReal>>& out) const
{
    out.emplace_back(&m_Far, StiffenerWidth(GetC1()));
    out.emplace_back(&m_Near, StiffenerWidth(GetC2()));
}

void CLink_BB_HH_CJ_W::Generate()
{
    InitEles();
    LayMainBeam();
    CLinkSecI& beam = Beam();
    const CLinkSecI& main = MainBeam();
    const CReal BM = main.Get(SEC_B1), HM = main.Get(SEC_H), TwM = main.Get(SEC_TW);
    CLinkBanRect& rect = PlateRect();
    const CReal Lx = rect.GetLx(), g = GetGap(), c1 = GetC1(), c2 = GetC2();
    const CReal s = Side();

    CutSecondary(HM + Lx + g);
    SizeStiffener(m_Far, StiffenerWidth(c1), StiffenerHeight());
    SizeStiffener(m_Near, StiffenerWidth(c2), StiffenerHeight());

    CBoltGroupRect& bolts = WebBolts();
    CPt3D& b = bolts.GetInsPt(0);
    b.x = s * (BM / 2.0 - c2 - Lx / 2.0);
    b.y = 0.0;
    b.z = BoltCentreZ();
    rect.GetInsPt(0) = b;
    m_Far.GetInsPt(0) = CPt3D(s * (CReal(0.0) - BM / 4.0 + c1 / 2.0 - TwM / 4.0), 0.0, 0.0);
    m_Near.GetInsPt(0) = CPt3D(s * (BM / 4.0 - c2 / 2.0 + TwM / 4.0), 0.0, 0.0);
    const CPtr<CMatSteel> steel = beam.GetSec() ? CPtr<CMatSteel>(beam.GetSec()->GetMat()) : CPtr<CMatSteel>();
    // Both as thick as the secondary web; the near one keeps what its
    // design gave it above that.
    m_Far.SetSBan(beam.Get(SEC_TW), steel);
    m_Near.SetSBan(NearStiffenerThickness(m_Near), steel);
    // The lap's bolts bear on the near stiffener as built: the rectangle
    // that models it takes its plate.
    rect.SetSBan(m_Near.GetSBan());
    LayNearStiffenerWeld(m_Near);
}

bool CLink_BB_HH_CJ_W::SizeElements()
{
    InitEles();
    const CLinkSecI& beam = Beam();
    m_Near.SetSBan(beam.Get(SEC_TW), beam.GetSec() ? CPtr<CMatSteel>(beam.GetSec()->GetMat()) : CPtr<CMatSteel>());
    Generate();
    const bool ok = CLinkPinnedLap::SizeElements();
    const bool held = DesignNearStiffener(m_Near);
    // The bolts bear on the stiffener as it now stands.
    PlateRect().SetSBan(m_Near.GetSBan());
    return held && ok;
}

void CLink_BB_HH_CJ_W::DrawMain(const CPtr<CGraph>& graph, int mode, int view)
{
    CLEleLayer layer(*graph, "Pannel");
    CGMani& mani = *graph->GetMani();
    WebBolts().OutputGraph(graph, mode, view, false);
    const CReal s = Side();
    const CLinkSecI& beam = Beam();
    const CLinkSecI& main = MainBeam();
    const CReal BM = main.Get(SEC_B1), HM = main.Get(SEC_H), HS = beam.Get(SEC_H);
    const CReal Tf1M = main.Get(SEC_TF1), Tf2M = main.Get(SEC_TF2);
    if (m_Far.IsExist()) {
        const CPt3D& f = m_Far.GetInsPt(0);
        const CReal x = f.x - s * m_Far.GetLx() / 2.0, h = m_Far.GetLy() / 2.0;
        mani.AddLine(CPt2D(x, f.z + h), CPt2D(x, f.z - h));
    }
    const CLinkBanRect& rect = PlateRect();
    const CReal du = beam.Getdu(rect), dd = beam.Getdd(rect);
    if (m_Near.IsExist()) {
        // Solid above the lapped web, hidden behind it, solid below.
        const CPt3D& n = m_Near.GetInsPt(0);
        const CReal x = n.x + s * m_Near.GetLx() / 2.0;
        const CReal y0 = n.z + m_Near.GetLy() / 2.0, y1 = y0 + Tf1M - du, y2 = y1 - (HS - du - dd);
        const CReal y3 = y2 - (dd + (HM - HS) - Tf2M);
        mani.AddLine(CPt2D(x, y0), CPt2D(x, y1));
        if (CGLine* hidden = mani.AddLine(CPt2D(x, y1), CPt2D(x, y2)))
            hidden->SetLineType(2, 1);
        mani.AddLine(CPt2D(x, y2), CPt2D(x, y3));
    }
    // The lapped part of the secondary web inside the main beam.
    const CReal top = HM / 2.0 - du, xo = s * (BM / 2.0 + GetGap()), xi = s * (BM / 2.0 - GetC2() - rect.GetLx());
    const CReal bottom = top - rect.GetLy();
    mani.AddLine(CPt2D(xo, top), CPt2D(xi, top));
    mani.AddLine(CPt2D(xi, top), CPt2D(xi, bottom));
    mani.AddLine(CPt2D(xi, bottom), CPt2D(xo, bottom));
    rect.OutputGraph(graph, mode, view, false);
}

void CLink_BB_HH_CJ_W::DrawText(const CPtr<CGraph>& graph, int mode, int /*view*/)
{
    CLEleLayer layer(*graph, "Text");
    CGMani& mani = *graph->GetMani();
    // The marks' offsets and leaders count in the drawing's text unit, the
    // unit their leaders are drawn in.
    const CReal u = TextUnit(*graph), s = Side();
    const CLinkBanRect& rect = PlateRect();
    const CReal du = Beam().Getdu(rect), dd = Beam().Getdd(rect);
    if (mode != 0) {
        if (m_Far.IsExist()) {
            const CPt3D& f = m_Far.GetInsPt(0);
            mani.Add(CGLLStr(m_Far.GetNo(), CPt2D(f.x - 2.0 * u, f.z), PI, m_Far.GetLx() / 2.0 / u));
        }
        if (m_Near.IsExist()) {
            const CPt3D& n = m_Near.GetInsPt(0);
            // The leader rises past the main beam's top flange: the mark
            // stands above the beam, clear of its outline and the plate (the
            // chain across the flange runs below).
            const CPt2D at(n.x - s * (m_Near.GetLx() / 2.0 - u), n.z + m_Near.GetLy() / 2.0 - u);
            const CReal rise = MainBeam().Get(SEC_H) / 2.0 + 3.0 * u - at.y;
            mani.Add(CGLLStr(m_Near.GetNo(), at, s > 0.0 ? 2.0 * PI / 3.0 : PI / 3.0,
                             rise / std::sin(PI / 3.0) / TextUnit(*graph)));
        }
        DrawBoltNote(graph, dd);
        if (m_Near.IsExist())
            DrawSupportWeldTag(graph, s * MainBeam().Get(SEC_TW) / 2.0);
    }
    DrawBoltGroupDims(graph, WebBolts(), rect, du, dd, 0.0, GetExtraEccentricity(), 0);
    DrawLapDims(graph, GetC1(), GetC2(), true);
}

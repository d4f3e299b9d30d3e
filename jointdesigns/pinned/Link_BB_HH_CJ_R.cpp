// The pinned lap by the main beam's stiffening plate: its elements, bolt
// lever, plate sections (net section GB 50017-2003 4.1.1) and drawing.
#include "Link_BB_HH_CJ_R.h"

#include <cmath>

#include "GLLStr.h"
#include "GLine.h"
#include "GMani.h"
#include "Graph.h"
#include "LEleDraw.h"
#include "SecData.h"
#include "Geometry.h"

QD_IMPLEMENT_LINK(CLink_BB_HH_CJ_R)

CLink_BB_HH_CJ_R::CLink_BB_HH_CJ_R()
{
    Eles().AddEle(&m_Back);
    Eles().Reset();
    SetDefaultForce();
    FirstDesign();
}

CLink_BB_HH_CJ_R& CLink_BB_HH_CJ_R::operator=(const CLink_BB_HH_CJ_R& other)
{
    CLinkPinnedLap::operator=(other);
    return *this;
}

CLink_BB_HH_CJ_R::~CLink_BB_HH_CJ_R() = default;

void CLink_BB_HH_CJ_R::InitEles()
{
    CLinkPinnedLap::InitEles();
    Plate().SetPlane(1);
    Plate().SetBeamId(1);
    m_Back.SetPlane(1);
    m_Back.SetBeamId(1);
    // The stiffening plate is welded to the main beam's web.
    WeldToWall(Plate(), MainBeam(), MainBeam().Get(SEC_TW));
}

CReal CLink_BB_HH_CJ_R::FlangeOutstand() const
{
    return (MainBeam().Get(SEC_B1) - MainBeam().Get(SEC_TW)) / 2.0;
}

CReal CLink_BB_HH_CJ_R::BoltLever(const CReal& Lx) const
{
    return CLinkPinnedLap::BoltLever(Lx) + FlangeOutstand();
}

CString CLink_BB_HH_CJ_R::BoltLeverText(const CReal& Lx, const CReal& e) const
{
    CString text;
    text.Format("%g+%g/2+%g=%g", GetGap().toD(), Lx.toD(), (GetExtraEccentricity() + FlangeOutstand()).toD(), e.toD());
    return text;
}

void CLink_BB_HH_CJ_R::LapStiffeners(std::vector<std::pair<const CLinkBanRect*, CReal>>& out) const
{
    out.emplace_back(&m_Back, StiffenerWidth(GetC1()));
}

std::vector<CLinkBeamSecILinkBan::SPlateSection> CLink_BB_HH_CJ_R::PlateSections() const
{
    if (!Plate().IsExist())
        return {};
    std::vector<SPlateSection> sections = CLinkPinnedLap::PlateSections();
    // Through the bolt holes: the net section (GB 50017-2003 4.1.1).
    // Its lever: from the bolts' centre to where the stiffener steps down,
    // c2 inside the flange tips.
    sections.push_back(BoltLineSection(CLinkPinnedLap::BoltLever(PlateRect().GetLx()) + GetC2(), "连接板螺栓区截面"));
    return sections;
}

void CLink_BB_HH_CJ_R::Generate()
{
    InitEles();
    LayMainBeam();
    CLinkSecI& beam = Beam();
    const CLinkSecI& main = MainBeam();
    const CReal BM = main.Get(SEC_B1), HM = main.Get(SEC_H), TwM = main.Get(SEC_TW);
    const CReal TwS = beam.Get(SEC_TW);
    const CLinkBanRect& rect = PlateRect();
    const CReal Lx = rect.GetLx(), Ly = rect.GetLy(), g = GetGap(), c1 = GetC1(), c2 = GetC2();
    const CReal s = Side();

    CutSecondary(HM + Lx + g);
    SizeStiffener(m_Back, StiffenerWidth(c1), StiffenerHeight());
    m_Back.SetSBan(rect.GetT(), main.GetSec() ? CPtr<CMatSteel>(main.GetSec()->GetMat()) : CPtr<CMatSteel>());

    // The stiffening plate is the lap's plate: inside the main beam from its
    // web to c2 short of the flange tip, then Ly high across the gap and the
    // lap. A main beam too narrow for it gets none.
    CLinkBan& plate = Plate();
    plate.SetSBan(rect.GetSBan());
    const bool fits = StiffenerWidth(c2) > 0.0;
    plate.SetExist(fits ? 1 : 0);
    if (fits)
        beam.InterSecWebBanLL(plate, main, Ly, Lx + g, c2, false);
    else
        plate.ClearPt();
    const CReal y = CReal(0.0) - (plate.GetT() + TwS) / 2.0;

    CBoltGroupRect& bolts = WebBolts();
    CPt3D& b = bolts.GetInsPt(0);
    b.x = s * (BM / 2.0 + g + Lx / 2.0);
    b.y = y;
    b.z = BoltCentreZ();
    PlateRect().GetInsPt(0) = b;
    CPt3D& back = m_Back.GetInsPt(0);
    back.x = CReal(0.0) - s * ((BM + TwM) / 4.0 - c1 / 2.0);
    back.y = y;
    back.z = 0.0;
    CPt3D& p = plate.GetInsPt(0);
    p.x = 0.0;
    p.y = y;
    p.z = b.z;
    // Again, now that the plate stands at the bolts' level; its edge on
    // the main beam's web is welded.
    if (fits) {
        beam.InterSecWebBanLL(plate, main, Ly, Lx + g, c2, false);
        WeldEdgeToSupport(CLine(plate.Pt(5), plate.Pt(6)));
    } else {
        WebWeld().ClearLine();
    }
}

void CLink_BB_HH_CJ_R::DrawMain(const CPtr<CGraph>& graph, int mode, int view)
{
    CLEleLayer layer(*graph, "Pannel");
    CGMani& mani = *graph->GetMani();
    WebBolts().OutputGraph(graph, mode, view, false);
    if (m_Back.IsExist()) {
        // The back stiffener's free edge.
        const CPt3D& p = m_Back.GetInsPt(0);
        const CReal x = p.x - Side() * m_Back.GetLx() / 2.0, h = m_Back.GetLy() / 2.0;
        mani.AddLine(CPt2D(x, p.z + h), CPt2D(x, p.z - h));
    }
    if (Plate().IsExist())
        Plate().OutputGraphPart(graph, mode, view, -1, 4, false);
    PlateRect().OutputGraph(graph, mode, view, false);
}

void CLink_BB_HH_CJ_R::DrawText(const CPtr<CGraph>& graph, int mode, int /*view*/)
{
    CLEleLayer layer(*graph, "Text");
    CGMani& mani = *graph->GetMani();
    // The marks' offsets and leaders count in the drawing's text unit, the
    // unit their leaders are drawn in.
    const CReal u = TextUnit(*graph);
    const CLinkBanRect& rect = PlateRect();
    const CReal du = Beam().Getdu(rect), dd = Beam().Getdd(rect);
    if (mode != 0) {
        const CPt2D corner = rect.GetPt(CPt2D(rect.GetLx() / 2.0, rect.GetLy() / 2.0), 1, 0);
        ChainedMark(*graph, Plate().GetNo(), CPt2D(corner.x - u, corner.y - u), ChainTop(rect, du), false, true);
        if (m_Back.IsExist()) {
            const CPt3D& p = m_Back.GetInsPt(0);
            mani.Add(CGLLStr(m_Back.GetNo(), CPt2D(p.x - 2.0 * u, p.z), PI, m_Back.GetLx() / 2.0 / u));
        }
        DrawBoltNote(graph, dd);
        // The stiffening plate's weld on the main beam's web, as checked.
        if (Plate().IsExist() && WebWeld().GetLineNum() > 0)
            DrawSupportWeldTag(graph, Side() * MainBeam().Get(SEC_TW) / 2.0);
    }
    DrawBoltGroupDims(graph, WebBolts(), rect, du, dd, GetGap(), GetExtraEccentricity(), 0);
    DrawLapDims(graph, GetC1(), GetC2(), true);
}

// The all-welded joint on a pipe column: its elements, default forces, the
// design, the check with its ring, and the drawing.
#include "Link_BC_HP_R_W.h"

#include "LinkBeamSecIBolt.h"

#include "GLLStr.h"
#include "GMani.h"
#include "Graph.h"
#include "HybridRing.h"
#include "Output.h"
#include "SecBase.h"
#include "SecData.h"

QD_IMPLEMENT_LINK(CLink_BC_HP_R_W)

CLink_BC_HP_R_W::CLink_BC_HP_R_W()
{
    const CLine down(0.0, 0.0, 0.0, -6000.0);
    m_Lower.SetLine(&down);
    SetColumn(&m_Lower);
    SetColumnName("柱");
    SetColumnFlag(0);
    Eles().AddEle(&m_Lower);
    Eles().AddEle(&m_Upper);
    Eles().AddEle(&m_Ring);
    Eles().AddEle(&m_Plate);
    Eles().Reset();
    m_Ring.ResizeInsPt(2);
    SetDefaultForce();
    FirstDesign();
}

CLink_BC_HP_R_W& CLink_BC_HP_R_W::operator=(const CLink_BC_HP_R_W& other)
{
    CLinkBeamSecIWeld::operator=(other);
    return *this;
}

CLink_BC_HP_R_W::~CLink_BC_HP_R_W() = default;

void CLink_BC_HP_R_W::SetDefaultForce()
{
    Force(LF_N) = 0.0;
    Force(LF_V) = 140219.0;
    Force(LF_M) = 1.0e8;
}

void CLink_BC_HP_R_W::InitEles()
{
    CLinkBeamSecIWeld::InitEles();
    Beam().SetBeamId(2);
    m_Upper.SetPlane(1);
    m_Upper.SetBeamId(2);
    m_Lower.SetPlane(1);
    m_Lower.SetBeamId(1);
    // The web weld joins the beam web to the pipe wall: its leg limits take
    // both plates.
    if (m_Lower.IsExist() && m_Lower.GetSec())
        WebWeld().SetLinkBan2(ColumnWall(m_Lower.Get(SEC_T), CPtr<CMatSteel>(m_Lower.GetSec()->GetMat())));
}

void CLink_BC_HP_R_W::Generate()
{
    InitEles();
    CLinkSecI& beam = Beam();
    LinkRelayOutlines({&beam, &m_Lower});
    m_Lower.InterSec(beam);
    m_Ring.SetSec(m_Lower.GetSec());
    PlaceWebWeld(beam.Line2(), beam.Line3());
    // Each flange weld as thick as its own flange.
    beam.InterSecButt(TopButt(), BottomButt(), nullptr, nullptr);
    beam.SetDefaultPts();
}

void CLink_BC_HP_R_W::SetOutput(COutput* out)
{
    CLinkBeamSecIWeld::SetOutput(out);
    m_Ring.SetOutput(out);
}

CLinkBeamSecIWeld::SShares CLink_BC_HP_R_W::QuietShares()
{
    COutput* const book = m_pOutput;
    m_pOutput = nullptr;
    CWeldButt combined;
    const SShares s = Distribute(GetDesignMethod(), combined);
    m_pOutput = book;
    return s;
}

CReal CLink_BC_HP_R_W::RingFlangeShare(COutput* book)
{
    // The equal-strength method gives the flanges no share of N.
    const int method = GetDesignMethod();
    return method == 0 || method == 1 ? LinkRingFlangeShare(Beam(), Force(LF_N), book) : CReal(0.0);
}

int CLink_BC_HP_R_W::RunCheck()
{
    const int r = CLinkBeamSecIWeld::RunCheck();
    const SShares s = QuietShares();
    Heading(3, "加劲环验算");
    const CReal T = LinkRingTension(Beam(), s.M1, RingFlangeShare(m_pOutput), m_pOutput);
    bool ring = true;
    for (const CResultInfo& row : LinkRingSideRows(m_Ring, T)) {
        ring = ring && row.m_bPassed;
        AddResult(row);
    }
    return ring ? r : 0;
}

bool CLink_BC_HP_R_W::SizeElements()
{
    const bool welds = CLinkBeamSecIWeld::SizeElements();
    InitEles();
    m_Ring.SetSec(m_Lower.GetSec());
    const SShares s = QuietShares();
    if (LinkDesignRingSides(m_Ring, LinkRingTension(Beam(), s.M1, RingFlangeShare(nullptr), nullptr)))
        return welds;
    SetMessage(GetMessage() + "\n加劲环环宽达到钢管柱外径仍无法承受翼缘力，自动设计失败!");
    return false;
}

void CLink_BC_HP_R_W::DrawColumn(const CPtr<CGraph>& graph, int mode, int view)
{
    CLinkBeamSecI::DrawColumn(graph, mode, view);
    if (view != 1 || !m_Lower.IsExist())
        return;
    CLinkSecPipe above = m_Lower;
    const CLine up(0.0, 0.0, 0.0, 6000.0);
    above.SetLine(&up);
    above.InterSecUpColumn(Beam());
    above.Cross(GetColumnDrawLength(0));
    graph->GetMani()->SetCurLayer(CString("Column"));
    above.OutputGraph(graph, mode, view, false);
}

namespace {

// The ring's plate centred on a flange: its level and the beam's depth.
CReal RingLevel(const CLinkSecI& beam, bool top)
{
    const CReal H = beam.Get(SEC_H);
    return top ? H / 2.0 - beam.Get(SEC_TF1) / 2.0 : CReal(0.0) - (H / 2.0 - beam.Get(SEC_TF2) / 2.0);
}

} // namespace

void CLink_BC_HP_R_W::DrawMain(const CPtr<CGraph>& graph, int /*mode*/, int view)
{
    if (view != 1 || !m_Lower.IsExist())
        return;
    CGMani& mani = *graph->GetMani();
    mani.SetCurLayer(CString("Pannel"));
    const CReal R = m_Lower.Get(SEC_D) / 2.0, C = m_Ring.GetC(), t = m_Ring.GetT();
    for (bool top : {true, false}) {
        const CReal y = RingLevel(Beam(), top), y0 = y - t / 2.0, y1 = y + t / 2.0;
        for (double s : {-1.0, 1.0}) {
            const CReal x0 = R * s, x1 = (R + C) * s;
            mani.AddLine(CPt2D(x0, y0), CPt2D(x1, y0));
            mani.AddLine(CPt2D(x1, y0), CPt2D(x1, y1));
            mani.AddLine(CPt2D(x1, y1), CPt2D(x0, y1));
        }
    }
}

void CLink_BC_HP_R_W::DrawText(const CPtr<CGraph>& graph, int mode, int view)
{
    if (view != 1 || !m_Lower.IsExist())
        return;
    CGMani& mani = *graph->GetMani();
    const CReal u = TextUnit(*graph), g = CReal(6.0) * u;
    const CReal R = m_Lower.Get(SEC_D) / 2.0, C = m_Ring.GetC(), t = m_Ring.GetT();
    const CReal H = Beam().Get(SEC_H);
    if (mode != 0) {
        mani.SetCurLayer(CString("Text"));
        AddWebWeldTag(mani);
        const CReal yr = RingLevel(Beam(), false) - t / 2.0;
        const CString ring = CString::Formatted("加劲环-%gX%g", C.toD(), t.toD());
        mani.Add(CGLLStr(ring, CPt2D(CReal(0.0) - R - C / 2.0, yr), -2.0943951023931953, 10.0, false));
        const CString desc = m_Lower.GetSec() ? m_Lower.GetSec()->GetDesc() : CString();
        mani.Add(CGLLStr(desc, CPt2D(CReal(0.0) - R, H * 0.75), 2.0943951023931953, 10.0, false));
    }
    mani.SetCurLayer(CString("Dim"));
    // The ring's width over the far side's top plate.
    const CReal yt = RingLevel(Beam(), true) + t / 2.0;
    ChainDim(*graph, CPt2D(CReal(0.0) - R - C, yt), CPt2D(CReal(0.0) - R, yt), CPt2D(0.0, g), 14);
    // The web weld's length at the pipe face, inside the pipe.
    const CReal lw = WebWeldLength();
    const CReal yw = H / 2.0 - Beam().Get(SEC_TF1) - WeldEnd().m_R;
    ChainDim(*graph, CPt2D(R, yw), CPt2D(R, yw - lw), CPt2D(CReal(0.0) - g, 0.0), 14);
}

// The angle-cleat joint base's drawings: the side view (view 1) with the
// beam end, the angle, the web bolts and the support bolt axes, and the view
// onto the support face (view 2) with the column piece, the beam section,
// both angles and the support bolts with their dimension chains.
#include <cmath>

#include "BreakLine.h"
#include "GEnv.h"
#include "GLLStr.h"
#include "GLine.h"
#include "GMani.h"
#include "Graph.h"
#include "LEleDraw.h"
#include "LinkBeamSecIL.h"
#include "SecData.h"
#include "Geometry.h"

CReal CLinkBeamSecIL::GetTopClearance() const
{
    const CLine edge(
        m_WebLegRect.GetPt(CPt2D(CReal(0.0) - m_WebLegRect.GetLx() / 2.0, m_WebLegRect.GetLy() / 2.0), 1, 0),
        m_WebLegRect.GetPt(CPt2D(m_WebLegRect.GetLx() / 2.0, m_WebLegRect.GetLy() / 2.0), 1, 0));
    return edge.GetDist(BeamTop().GetStPt(), false);
}

CReal CLinkBeamSecIL::GetBottomClearance() const
{
    const CReal hx = m_WebLegRect.GetLx() / 2.0, hy = m_WebLegRect.GetLy() / 2.0;
    const CLine edge(m_WebLegRect.GetPt(CPt2D(CReal(0.0) - hx, CReal(0.0) - hy), 1, 0),
                     m_WebLegRect.GetPt(CPt2D(hx, CReal(0.0) - hy), 1, 0));
    return edge.GetDist(BeamBottom().GetStPt(), false);
}

void CLinkBeamSecIL::DrawColumn(const CPtr<CGraph>& graph, int mode, int view)
{
    if (view == 1) {
        CLinkBeamSecI::DrawColumn(graph, mode, view);
        return;
    }
    if (view != 2 || !GetColumn())
        return;
    CLEleLayer layer(*graph, "Column");
    CGMani& mani = *graph->GetMani();
    const CReal yb = BeamBottom().GetStPt().y, yt = BeamTop().GetStPt().y;
    const bool above = yb > 0.0;
    const CReal y1 = above ? yb + 50.0 : yt + 50.0, y2 = above ? yt - 50.0 : yb - 50.0;
    const CLinkSec& c = *GetColumn();
    const CReal b = c.Get(SEC_B) / 2.0;
    const bool box = c.GetSec() && c.GetSec()->GetType() == CString("Sec.Base.Box");
    const CReal w = box ? b - c.Get(SEC_TW) : c.Get(SEC_TW) / 2.0;
    const CReal nb = CReal(0.0) - b, nw = CReal(0.0) - w;
    mani.AddLine(CPt2D(nb, y2), CPt2D(nb, y1));
    mani.AddLine(CPt2D(b, y2), CPt2D(b, y1));
    for (const CReal& x : {nw, w})
        if (CGLine* hidden = mani.AddLine(CPt2D(x, y2), CPt2D(x, y1)))
            hidden->SetLineType(2, 1);
    mani.AddT(CBreakLine(CPt2D(b, y1), CPt2D(nb, y1)));
    mani.AddT(CBreakLine(CPt2D(b, y2), CPt2D(nb, y2)));
}

void CLinkBeamSecIL::DrawMain(const CPtr<CGraph>& graph, int mode, int view)
{
    graph->GetMani()->SetCurLayer(CString("Pannel"));
    m_Angle.OutputGraph(graph, mode, view, false);
    m_WebBolts.OutputGraph(graph, mode, view, false);
    if (view == 2) {
        m_Angle2.OutputGraph(graph, mode, view, false);
        m_FlangeLegRect.OutputGraph(graph, mode, view, false);
        m_FlangeBolts.OutputGraph(graph, mode, view, false);
        return;
    }
    m_WebLegRect.OutputGraph(graph, mode, view, false);
    DrawAxis(graph);
}

void CLinkBeamSecIL::DrawAxis(const CPtr<CGraph>& graph)
{
    if (m_FlangeBolts.GetInsPtNum() == 0)
        return;
    CLEleLayer layer(*graph, "Axis");
    CGMani& mani = *graph->GetMani();
    const CPt3D& p = m_FlangeBolts.GetInsPt(0);
    const CReal ta = m_Angle.Get(SEC_TF), tf = GetColumn() ? GetColumn()->Get(SEC_TF1) : CReal(0.0);
    // The axis runs through the support leg and the column flange and
    // overshoots both by a sixth of their joint thickness.
    const CReal over = (ta + tf) / 6.0;
    const int rows = m_FlangeBolts.GetRowNum();
    const CReal pitch = m_FlangeBolts.GetRowDist();
    for (int i = 0; i < rows; ++i) {
        const CReal y = p.z + CReal(rows - 1) * pitch / 2.0 - CReal(i) * pitch;
        mani.AddLine(CPt2D(p.x + ta + over, y), CPt2D(p.x - tf - over, y));
    }
}

void CLinkBeamSecIL::DrawBeam(const CPtr<CGraph>& graph, int mode, int view)
{
    CLEleLayer layer(*graph, "Beam");
    CGMani& mani = *graph->GetMani();
    CLinkSecI& beam = Beam();
    if (view == 1) {
        const CReal s = TextUnit(*graph);
        const CReal hc = GetColumn() ? GetColumn()->Get(SEC_H) : CReal(0.0);
        beam.Cross(hc / 2.0 + m_Gap + m_WebLegRect.GetLx() + 25.0 * s);
        beam.OutputGraph(graph, 0, 1, false);
        const CPt2D top = BeamTop().GetStPt(), bottom = BeamBottom().GetStPt();
        const CPt2D a(top.x, top.y - GetTopClearance()), b(bottom.x, bottom.y + GetBottomClearance());
        mani.AddLine(top, a);
        mani.AddLine(bottom, b);
        if (CGLine* hidden = mani.AddLine(a, b))
            hidden->SetLineType(2, 1);
        return;
    }
    if (view != 2)
        return;
    CGEnv::Inst().SetFillMode(0);
    CGBlock* block = LinkSecAddSection(mani, beam.GetSec(), false);
    if (block && block->GetPosition() == CPt2D(0, 0))
        block->MoveXY(CReal(0.0) - beam.Get(SEC_CX), BeamBottom().GetStPt().y - beam.Line().GetStPt().y);
    (void)mode;
}

void CLinkBeamSecIL::DrawText(const CPtr<CGraph>& graph, int mode, int view)
{
    CLEleLayer layer(*graph, "Text");
    CGMani& mani = *graph->GetMani();
    const CReal s = TextUnit(*graph);
    if (view == 1) {
        const CReal top = GetTopClearance(), bottom = GetBottomClearance();
        if (mode != 0) {
            const double sin60 = std::sin(60.0 * PI / 180.0);
            if (m_WebCutOutline.GetPtNum() > 2 && m_Angle.GetSec()) {
                const CPt2D P = m_WebCutOutline.Pt(2);
                mani.Add(CGLLStr(m_Angle.GetSec()->GetDesc(), CPt2D(P.x - s, P.y - s), 60.0 * PI / 180.0,
                                 (top + 6.0 * s) / sin60 / s, true));
            }
            const CBolt& bolt = m_WebBolts.Bolt();
            CPt2D p = m_WebBolts.GetPt(m_WebBolts.GetLBPt(), 1, 0);
            p.x = p.x - bolt.Getdo() / 2.0;
            mani.Add(CGLLStr(m_WebBolts.GetDesc(), p, PI, 5.0));
        }
        DrawBoltGroupDims(graph, m_WebBolts, m_WebLegRect, top, bottom, m_Gap, 0.0, 0);
        return;
    }
    if (view != 2 || m_FlangeBolts.GetInsPtNum() == 0)
        return;
    layer.Switch("Dim");
    CGraph& g = *graph;
    const CReal e = 6.0 * s;
    const CPt3D& ins = m_FlangeBolts.GetInsPt(0);
    const int rows = m_FlangeBolts.GetRowNum(), cols = m_FlangeBolts.GetColNum();
    const CReal rp = m_FlangeBolts.GetRowDist(), cp = m_FlangeBolts.GetColDist();
    const CReal Lx = m_FlangeLegRect.GetLx(), Ly = m_FlangeLegRect.GetLy();
    const CReal bc = GetColumn() ? GetColumn()->Get(SEC_B1) : CReal(0.0);
    const CReal twc = GetColumn() ? GetColumn()->Get(SEC_TW) : CReal(0.0);

    // Down the leg at the column's flange edge.
    const CReal x = bc / 2.0, re = (Ly - CReal(rows - 1) * rp) / 2.0;
    CReal y = ins.z + Ly / 2.0;
    auto down = [&](const CReal& len, int adjust, const CString& text) {
        ChainDim(g, CPt2D(x, y), CPt2D(x, y - len), CPt2D(e, 0.0), adjust, text);
        y = y - len;
    };
    down(re, 10, CString());
    if (rows > 1)
        down(CReal(rows - 1) * rp, 14, PitchText(rows, rp));
    down(re, 8, CString());

    // Along the leg's lower edge, from its outer edge in to the column web.
    const int dimType = CGEnv::Inst().GetDimType();
    CGEnv::Inst().SetDimType(1);
    const CReal yl = ins.z - Ly / 2.0, inner = twc / 2.0;
    // A leg that reaches near the beam's lower face would put the chain in
    // the flange: it runs half a text unit under that face instead, the
    // texts of its short steps hanging below it.
    const CReal face = yl - GetBottomClearance();
    const bool under = yl - e > face - CReal(3.0) * s;
    const CReal drop = under ? yl - face + CReal(0.5) * s : e;
    CReal xc = inner + Lx;
    auto inward = [&](const CReal& len, int adjust, const CString& text) {
        ChainDimFitted(g, CPt2D(xc, yl), CPt2D(xc - len, yl), CPt2D(0.0, CReal(0.0) - drop), adjust, text);
        xc = xc - len;
    };
    inward(m_FlangeBolts.GetColEdge(), 2, CString());
    if (cols > 1)
        inward(CReal(cols - 1) * cp, 14, PitchText(cols, cp));
    if (xc - inner > 0.0)
        inward(xc - inner, under ? 0 : 8, CString());
    CGEnv::Inst().SetDimType(dimType);
    CGEnv::Inst().SetTextAdjustPos(14);
}

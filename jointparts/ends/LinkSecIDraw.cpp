// The I member end drawn into a joint's views: in its own plane, end-on as
// its section, across its flanges, in front of another member, and the
// break line at its far end. The member end draws on the layer the joint
// made current: "Beam" for a beam, "Column" for the member it frames into.
#include <cmath>

#include "BreakLine.h"
#include "GBlock.h"
#include "GEnv.h"
#include "GLine.h"
#include "GMani.h"
#include "Graph.h"
#include "LEleDraw.h"
#include "LinkSecI.h"
#include "SecBase.h"

void CLinkSecI::DrawnWidths(CReal& b1, CReal& tw) const
{
    if (m_Sec && m_Sec->GetType() == "Sec.Base.Box") {
        // A box shows its outer width and the clear width between its webs.
        b1 = Get(SEC_B);
        tw = Get(SEC_B) - 2.0 * Get(SEC_TW);
    } else {
        b1 = Get(SEC_B1);
        tw = Get(SEC_TW);
    }
}

CReal CLinkSecI::BreakAllowance(const CGraph& graph) const
{
    CReal b1, tw;
    DrawnWidths(b1, tw);
    const double u = LEleTextHeight(graph).toD();
    const double t1 = std::tan(1.472621556370172), t2 = std::tan(1.0471975511965665);
    const double b0 = u * t2 / t1;
    const CReal half = tw / 2.0;
    if (half < b0)
        return t1 * half.toD();
    if (half < b0 + u)
        return t2 * (b0 + u - half.toD());
    return 0.0;
}

void CLinkSecI::OutputGraph(const CPtr<CGraph>& graph, int /*n*/, int view, bool /*dashed*/) const
{
    if (!graph)
        return;
    CGMani& mani = *graph->GetMani();
    if (GetProjectType(view) == 0) {
        for (const CLine* l : {&m_Line1, &m_Line2, &m_Line3, &m_Line4})
            mani.AddLine(*l);
        mani.AddT(CBreakLine(m_Line1.GetEdPt(), m_Line4.GetEdPt()));
        return;
    }
    DrawAcross(*graph, view);
}

void CLinkSecI::DrawAcross(CGraph& graph, int view) const
{
    CGMani& mani = *graph.GetMani();
    const CPt2D s = GetPt(Line().GetStPt(), view, 0), e = GetPt(Line().GetEdPt(), view, 0);
    if (s == e) {
        // Seen end-on: the section's own drawing, its centroid on the origin.
        CGEnv::Inst().SetFillMode(0);
        CGBlock* block = LinkSecAddSection(mani, GetFirstSec(), true);
        if (block && IsAxial() && GetProjectType(view) == 1)
            block->Rotate(0.0, 0.0, kLinkSecQuarterTurn);
        return;
    }
    // Seen across the flanges: the flange edges between the start and end
    // faces, the web faces dashed, lengthened or shortened at the break.
    CReal b1, tw;
    DrawnWidths(b1, tw);
    const CReal k = BreakAllowance(graph);
    const CLine start(m_Line1.GetStPt(), m_Line4.GetStPt()), end(m_Line1.GetEdPt(), m_Line4.GetEdPt());
    CLine left, right;
    Line().Parallel2(b1 / 2.0, left, right);
    CPt2D ends[2];
    int i = 0;
    for (const CLine* edge : {&left, &right}) {
        ends[i] = LinkSecCross(*edge, end);
        mani.AddLine(LinkSecCross(*edge, start), ends[i]);
        ++i;
    }
    Line().Parallel2(tw / 2.0, left, right);
    const std::pair<const CLine*, CReal> webs[2] = {{&left, -k}, {&right, k}};
    for (const auto& [web, len] : webs) {
        const CLine seg(LinkSecCross(*web, start), LinkSecCross(*web, end));
        LEleAddLine(mani, seg.GetStPt(), seg.GetPtwithLen2(len), true);
    }
    mani.AddT(CBreakLine(ends[0], ends[1]));
}

void CLinkSecI::GenBreakLine(const CPtr<CGraph>& graph, int /*n*/, int view) const
{
    if (!graph)
        return;
    CGMani& mani = *graph->GetMani();
    if (GetProjectType(view) == 0) {
        mani.AddT(CBreakLine(m_Line1.GetEdPt(), m_Line4.GetEdPt()));
        return;
    }
    const CPt2D p = GetPt(Line().GetEdPt(), 2, 0);
    const CReal y = m_Line1.GetEdPt().y, half = Get(SEC_B1) / 2.0;
    mani.AddT(CBreakLine(CPt2D(p.x - half, y), CPt2D(p.x + half, y)));
}

void CLinkSecI::OutputGraphFront(const CPtr<CGraph>& graph, const CLinkSecI& other, bool /*flag*/) const
{
    if (!graph)
        return;
    CGMani& mani = *graph->GetMani();
    const CLine r(GetPt(Line().GetStPt(), 2, 0), GetPt(Line().GetEdPt(), 2, 0));
    const CReal y1 = m_Line1.GetStPt().y, y2 = m_Line1.GetEdPt().y;
    CReal b1, tw;
    DrawnWidths(b1, tw);
    const CReal k = BreakAllowance(*graph);
    const bool down = Line().GetStPt().y > Line().GetEdPt().y;
    // The edge on the other member's side is hidden up to that member's
    // face.
    const CLine hiddenEdge = r.Parallel(down ? b1 / 2.0 : -b1 / 2.0);
    const CLine openEdge = r.Parallel(down ? -b1 / 2.0 : b1 / 2.0);
    const CPt2D q = LinkSecCross(hiddenEdge, down ? other.m_Line1 : other.m_Line4);
    LEleAddLine(mani, CPt2D(hiddenEdge.GetStPt().x, y1), q, true);
    LEleAddLine(mani, q, CPt2D(hiddenEdge.GetEdPt().x, y2), false);
    mani.AddLine(CPt2D(openEdge.GetStPt().x, y1), CPt2D(openEdge.GetEdPt().x, y2));
    const CReal shift = down ? -k : k;
    const CLine webPlus = r.Parallel(tw / 2.0), webMinus = r.Parallel(-tw / 2.0);
    mani.AddLine(CPt2D(webPlus.GetStPt().x, y1 + shift), CPt2D(webPlus.GetEdPt().x, y2 + shift));
    mani.AddLine(CPt2D(webMinus.GetStPt().x, y1 - shift), CPt2D(webMinus.GetEdPt().x, y2 - shift));
}

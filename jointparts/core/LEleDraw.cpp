#include "LEleDraw.h"

#include <algorithm>

#include "GLine.h"
#include "Graph.h"
#include "LEle.h"
#include "Line.h"

CLEleLayer::CLEleLayer(CGraph& graph, const char* name) : m_Graph(graph), m_pPrev(graph.GetCurLayer())
{
    m_Graph.SetCurLayer(CString(name));
}

CLEleLayer::~CLEleLayer()
{
    m_Graph.SetCurLayer(m_pPrev);
}

void CLEleLayer::Switch(const char* name)
{
    m_Graph.SetCurLayer(CString(name));
}

CReal LEleTextHeight(const CGraph& graph)
{
    return graph.GetMinTextProp() * graph.GetDrawProp();
}

CGLine* LEleAddLine(CGMani& mani, const CPt2D& a, const CPt2D& b, bool dashed)
{
    CGLine* l = mani.AddLine(a, b);
    if (l && dashed)
        l->SetLineType(2, 1);
    return l;
}

void LEleDrawOutline(const CLEle& ele, CGraph& graph, const std::vector<CPt2D>& outline, int view, const CReal& t,
                     bool dashed, size_t edgeOnCount)
{
    CGMani& mani = *graph.GetMani();
    const bool faceOn = ele.GetProjectType(view) == 0;
    const size_t n = faceOn ? outline.size() : std::min(edgeOnCount, outline.size());
    if (n == 0)
        return;
    for (int i = 0; i < ele.GetInsPtNum(); ++i) {
        for (size_t k = 0; k < n; ++k) {
            const CPt2D a = ele.GetPt(outline[k], view, i);
            const CPt2D b = ele.GetPt(outline[(k + 1) % n], view, i);
            if (faceOn) {
                LEleAddLine(mani, a, b, dashed);
                continue;
            }
            if (a == b)
                continue;
            const CLine edge(a, b);
            const CLine l1 = edge.Parallel(t / 2.0);
            const CLine l2 = edge.Parallel(-t / 2.0);
            LEleAddLine(mani, l1.GetStPt(), l1.GetEdPt(), dashed);
            LEleAddLine(mani, l1.GetEdPt(), l2.GetEdPt(), dashed);
            LEleAddLine(mani, l2.GetEdPt(), l2.GetStPt(), dashed);
            LEleAddLine(mani, l2.GetStPt(), l1.GetStPt(), dashed);
        }
    }
}

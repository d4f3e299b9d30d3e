// Drawing a lip angle's mark.
#include "SecLipMark.h"

#include "GArc.h"
#include "GLine.h"
#include "GMani.h"
#include "Graph.h"

void SecAddAngleMark(CGraph& graph, const CPt2D& l1, const CPt2D& l2, const CPt2D& centre, double r, double a1,
                     double a2, bool backToSec)
{
    graph.SetCurLayer(CString("Dim"));
    graph.GetMani()->Add(CGLine(l1, l2));
    graph.GetMani()->Add(CGArc(centre, r, a1, a2));
    if (backToSec)
        graph.SetCurLayer(CString("Sec"));
}

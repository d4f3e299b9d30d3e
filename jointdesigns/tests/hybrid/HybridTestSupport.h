// Helpers of the hybrid joint tests.
#pragma once

#include <cmath>
#include <set>

#include "GLine.h"
#include "Graph.h"
#include "JointTestSupport.h"
#include "Link.h"

// The result row of the joint with the owner key and the item; null when
// there is none.
inline const CResultInfo* FindHybridRow(const CLinkBase& j, int key, const char* item)
{
    for (const CResultInfo& r : j.Results())
        if (r.m_nKey1 == key && r.m_strItem == CString(item))
            return &r;
    return nullptr;
}

// The distances from the beam's axis (to 0.001 mm) of the lines along the
// beam that the joint's main drawing puts inside the column in the view
// from below: within |x| < halfDepth only the column's stiffeners are drawn
// there.
inline std::set<double> PlanLinesInsideColumn(CLinkBase& j, double halfDepth)
{
    CPtr<CGraph> g = JointGraph();
    j.DrawMain(g, 1, 0);
    std::set<double> ys;
    for (const CGLine* l : Lines(*g)) {
        const CPt2D a = l->GetStPt(), b = l->GetEdPt();
        if (std::fabs(a.x.toD()) < halfDepth && std::fabs(b.x.toD()) < halfDepth && a.y == b.y)
            ys.insert(std::round(std::fabs(a.y.toD()) * 1000.0) / 1000.0);
    }
    return ys;
}

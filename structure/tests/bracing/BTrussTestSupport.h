// Helpers of the area-loaded truss tests: a design that can be created, and
// counting its bars and nodes.
#pragma once

#include "BTrussDesign.h"

namespace btrusstest {

// The area-loaded truss leaves the book's section table to a derived class.
class Truss : public CBTrussDesign {
public:
    Truss() = default;
    Truss(const Truss&) = default;
    Truss& operator=(const Truss&) = default;
    void OutputSec() override {}
};

inline int CountBars(const CTrussDesign& d, int kind)
{
    int n = 0;
    for (const CTrussLine& l : d.m_Lines)
        n += l.m_Type == kind;
    return n;
}

// Nodes on the top chord (y = 0) or below it.
inline int CountNodes(const CTrussDesign& d, bool top)
{
    int n = 0;
    for (const CTrussPoint& p : d.m_Points)
        n += (std::fabs(p.m_Pt.y.toD()) < 1e-9) == top;
    return n;
}

} // namespace btrusstest

// Helpers of the footing tests: the footing of the hand-worked examples, its
// drawings at scale 1, the drawn elements by kind and layer, runs that must
// end, and library makers switched off for a test.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BreakLine.h"
#include "FoundationDesign.h"
#include "GCircle.h"
#include "GLine.h"
#include "Graph.h"
#include "Layer.h"
#include "LibData.h"
#include "SBBan.h"
#include "SecBase.h"
#include "SecData.h"

namespace footingtest {

// One column 500 × 500, no cup, depth 1500, all levels 0, with the default
// dimensions of its shape.
inline void Example(CFoundationDesign& d, int baseType, int steps)
{
    d.m_ColSec->Set(SEC_B, 500.0);
    d.m_ColSec->Set(SEC_H, 500.0);
    d.m_BaseType = baseType;
    d.m_Steps = steps;
    d.InitialFigureData();
}

// A slab scheme of one bar at the spacing g.
inline CPtr<CSBBan> Scheme(double g)
{
    CSBBan* s = new CSBBan;
    s->SetGap1(g);
    return CPtr<CSBBan>(s);
}

// A new drawing of the footing at scale 1 (draw proportion 1).
inline void NewDrawing(const CFoundationDesign& d)
{
    d.InitGraph(true, true);
    d.m_Graph->SetDrawProp(1.0);
}

// A drawn segment, a dot and a break line, at drawing coordinates.
struct SLine {
    double x1, y1, x2, y2;
    std::string layer;
    double ownWidth; // 0 unless the element has a width of its own
    int ownLineType; // -1 unless the element has a line type of its own
};
struct SDot {
    double x, y, r;
    int fill;
    std::string layer;
};

inline std::string LayerOf(const CGEle* e)
{
    const CLayer* l = e->GetLayer();
    return l ? l->GetName().str() : std::string();
}

// The top-level elements of one kind, in drawing order.
inline std::vector<SLine> Lines(const CGraph& g, const std::string& layer = std::string())
{
    std::vector<SLine> r;
    for (const CGEle* e : g.GetChildren()) {
        const CGLine* l = dynamic_cast<const CGLine*>(e);
        if (!l || (!layer.empty() && LayerOf(e) != layer))
            continue;
        r.push_back({l->p1.x.toD(), l->p1.y.toD(), l->p2.x.toD(), l->p2.y.toD(), LayerOf(e),
                     e->GetLineWidthMode() == 2 ? e->GetOwnLineWidth().toD() : 0.0,
                     e->GetLineTypeMode() == 2 ? e->GetOwnLineType() : -1});
    }
    return r;
}

inline std::vector<SDot> Dots(const CGraph& g, const std::string& layer = std::string())
{
    std::vector<SDot> r;
    for (const CGEle* e : g.GetChildren()) {
        const CGCircle* c = dynamic_cast<const CGCircle*>(e);
        if (!c || (!layer.empty() && LayerOf(e) != layer))
            continue;
        r.push_back({c->Center().x.toD(), c->Center().y.toD(), c->GetRadius().toD(), c->GetFillProp().GetFillMode(),
                     LayerOf(e)});
    }
    return r;
}

inline std::vector<SLine> Breaks(const CGraph& g)
{
    std::vector<SLine> r;
    for (const CGEle* e : g.GetChildren())
        if (const CBreakLine* b = dynamic_cast<const CBreakLine*>(e))
            r.push_back({b->GetStartPt().x.toD(), b->GetStartPt().y.toD(), b->GetEndPt().x.toD(), b->GetEndPt().y.toD(),
                         LayerOf(e), 0.0, -1});
    return r;
}

// How many top-level elements of the type key lie on the layer.
inline int CountOf(const CGraph& g, const char* type, const std::string& layer)
{
    int n = 0;
    for (const CGEle* e : g.GetChildren())
        if (e->GetType() == type && LayerOf(e) == layer)
            ++n;
    return n;
}

// The segment as text with its ends in a fixed order, for comparing sets of
// segments whatever the direction they were drawn in.
inline std::string Key(double x1, double y1, double x2, double y2)
{
    auto r = [](double v) { return std::lround(v * 1000.0) / 1000.0; };
    if (std::make_pair(r(x1), r(y1)) > std::make_pair(r(x2), r(y2))) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    std::ostringstream s;
    s << "(" << r(x1) << "," << r(y1) << ")-(" << r(x2) << "," << r(y2) << ")";
    return s.str();
}

// The drawn segments and the expected ones as sorted lists of keys.
inline std::vector<std::string> Keys(const std::vector<SLine>& lines)
{
    std::vector<std::string> k;
    for (const SLine& l : lines)
        k.push_back(Key(l.x1, l.y1, l.x2, l.y2));
    std::sort(k.begin(), k.end());
    return k;
}
struct SSeg {
    double x1, y1, x2, y2;
};
inline std::vector<std::string> Keys(const std::vector<SSeg>& segs)
{
    std::vector<std::string> k;
    for (const SSeg& s : segs)
        k.push_back(Key(s.x1, s.y1, s.x2, s.y2));
    std::sort(k.begin(), k.end());
    return k;
}

inline bool Has(const std::vector<SLine>& lines, double x1, double y1, double x2, double y2)
{
    const std::string k = Key(x1, y1, x2, y2);
    for (const SLine& l : lines)
        if (Key(l.x1, l.y1, l.x2, l.y2) == k)
            return true;
    return false;
}

// Runs the work in a child process that must finish within the seconds
// given, so a routine that never ends fails the test instead of hanging it.
inline bool EndsWithin(unsigned seconds, const std::function<void()>& work)
{
    const pid_t pid = fork();
    if (pid < 0)
        return false;
    if (pid == 0) {
        alarm(seconds);
        work();
        _exit(0);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// While it lives, the library of the tool type is missing: the project has
// none and no stand-in is made. Restores the maker of type T afterwards.
template <class T>
class CMissingLibrary {
public:
    explicit CMissingLibrary(int type) : m_type(type) { CLibDataRegistry::Register(type, CLibDataRegistry::Maker{}); }
    ~CMissingLibrary() { CLibDataRegistry::Register<T>(m_type); }
    CMissingLibrary(const CMissingLibrary&) = delete;
    CMissingLibrary& operator=(const CMissingLibrary&) = delete;

private:
    int m_type;
};

} // namespace footingtest

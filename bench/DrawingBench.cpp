// A large drawing taken apart element by element, as an engineer who clears
// a drawing or undoes its making meets it: lines, texts, dimensions and
// blocks, each found by its identifier and removed, first made first, last
// made first, or in an order scattered over the drawing.
#include <algorithm>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "BenchCases.h"
#include "BenchSupport.h"
#include "Dim.h"
#include "GBlock.h"
#include "GLine.h"
#include "GMani.h"
#include "GText.h"
#include "Graph.h"

namespace bench {

namespace {

// Makes a drawing of `count` elements (every tenth a block of two lines,
// counted as three); returns the identifiers of the drawing's own elements,
// in the order they were made. An element made from a template takes the
// template's identifier: each is given one of its own, so that a removal
// names one element.
std::vector<int64_t> FillDrawing(CGraph& g, int64_t count)
{
    CGMani* m = g.GetMani();
    std::vector<int64_t> ids;
    for (int64_t made = 0; made < count;) {
        const double x = static_cast<double>(made % 100) * 10.0;
        const double y = static_cast<double>(made / 100) * 10.0;
        CGEle* e = nullptr;
        switch (made % 10) {
        case 3: e = m->Add(CText(CPt2D(x, y), "文字", 0.0)); break;
        case 6: e = m->Add(CDim(CPt2D(x, y), CPt2D(x + 5.0, y), CPt2D(x, y - 2.0), "")); break;
        case 9: {
            auto* b = static_cast<CGBlock*>(m->AddT(CGBlock("B" + std::to_string(made))));
            m->SetCurBlock(b->GetName());
            m->AddLine(CPt2D(x, y), CPt2D(x + 1.0, y));
            m->AddLine(CPt2D(x, y), CPt2D(x, y + 1.0));
            m->ResetCurBlock();
            e = b;
            made += 2;
            break;
        }
        default: e = m->AddLine(CPt2D(x, y), CPt2D(x + 5.0, y + 5.0));
        }
        g.SetGEleID(e);
        ids.push_back(e->GetID());
        ++made;
    }
    return ids;
}

enum class Order { FirstMadeFirst, LastMadeFirst, Scattered };

// The identifiers in the order they are removed in. Scattered: a stride
// prime to the count walks every element once, each step far from the last.
std::vector<int64_t> InOrder(std::vector<int64_t> ids, Order order)
{
    if (order == Order::LastMadeFirst)
        std::reverse(ids.begin(), ids.end());
    if (order == Order::Scattered) {
        const size_t n = ids.size();
        size_t stride = n / 2 + 1;
        while (std::gcd(stride, n) != 1)
            ++stride;
        std::vector<int64_t> out;
        out.reserve(n);
        for (size_t i = 0, at = 0; i < n; ++i, at = (at + stride) % n)
            out.push_back(ids[at]);
        ids.swap(out);
    }
    return ids;
}

// Removes every element of a drawing of the case's size by its identifier.
void RemoveEveryElement(benchmark::State& state, Order order)
{
    const int64_t count = state.range(0);
    // In proportion to the elements: 20 ms a thousand.
    SetTarget(state, 20.0 * static_cast<double>(count) / 1000.0);
    auto made = [&](CGraph& g) { return InOrder(FillDrawing(g, count), order); };
    std::string why;
    {
        CGraph g;
        for (int64_t id : made(g))
            if (!g.GetMani()->RemoveGEle(id))
                why = "element " + std::to_string(id) + " not found";
        if (why.empty() && g.GetCount() != 0)
            why = "elements left over";
    }
    if (!FirstRunOk(state, why))
        return;
    for (auto _ : state) {
        state.PauseTiming();
        auto g = std::make_unique<CGraph>();
        const std::vector<int64_t> ids = made(*g);
        state.ResumeTiming();
        for (int64_t id : ids)
            g->GetMani()->RemoveGEle(id);
        state.PauseTiming();
        g.reset();
        state.ResumeTiming();
    }
    state.counters["elements"] = static_cast<double>(count);
}

} // namespace

void RegisterDrawingCases()
{
    // Sizes a step of ten apart: the growth shows a cost in proportion to
    // the elements or to their square.
    benchmark::RegisterBenchmark("Drawing/RemoveFirstMadeFirst", RemoveEveryElement, Order::FirstMadeFirst)
        ->Arg(3200)
        ->Arg(32000)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Drawing/RemoveLastMadeFirst", RemoveEveryElement, Order::LastMadeFirst)
        ->Arg(3200)
        ->Arg(32000)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Drawing/RemoveScattered", RemoveEveryElement, Order::Scattered)
        ->Arg(3200)
        ->Arg(32000)
        ->Unit(benchmark::kMillisecond);
}

} // namespace bench

// The crane runway beam: its check run (book off and on, the book with its
// pictures through the raster engine) and the section optimiser's search.
#include <memory>
#include <string>

#include "BenchCases.h"
#include "BenchSupport.h"
#include "CraneBeamDesign.h"

namespace bench {

namespace {

void CraneCheckCase(benchmark::State& state, bool book)
{
    SetTarget(state, kDesignTargetMs);
    CCraneBeamDesign d;
    auto run = [&]() {
        return WithBook(book, [&](COutput* out) {
            if (out)
                d.Output(out);
            else
                d.Check();
        });
    };
    std::string why;
    if (!run())
        why = "the book could not be written";
    else if (d.m_results.empty())
        why = "no checks";
    if (!FirstRunOk(state, why))
        return;
    for (auto _ : state)
        run();
    state.counters["rows"] = static_cast<double>(d.m_results.size());
    state.counters["stiffeners"] = static_cast<double>(d.m_Detail.m_Panels.size());
}

void CraneOptimiserCase(benchmark::State& state)
{
    SetTarget(state, kAutoDesignTargetMs);
    CCraneBeamDesign d;
    d.InitSecOpt();
    d.OptSection();
    if (!FirstRunOk(state, d.m_SecDesigns.empty() ? "no candidate" : ""))
        return;
    for (auto _ : state) {
        d.InitSecOpt();
        d.OptSection();
    }
    state.counters["candidates"] = static_cast<double>(d.m_SecDesigns.size());
}

} // namespace

void RegisterCraneCases()
{
    RegisterBookPair("Design", "CraneBeamCheck", CraneCheckCase, benchmark::kMillisecond);
    benchmark::RegisterBenchmark("AutoDesign/CraneBeamSections", CraneOptimiserCase)->Unit(benchmark::kMillisecond);
}

} // namespace bench

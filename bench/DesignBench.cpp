// One check run of each design, its book off and on.
#include <string>

#include "BenchCases.h"
#include "BenchDesigns.h"
#include "BenchSupport.h"
#include "BraceDesign.h"
#include "ComBeamDesign.h"
#include "TrussDesign.h"

namespace bench {

namespace {

// Runs the design once, with the book when asked.
bool RunOnce(CMemDesign& d, bool book)
{
    return WithBook(book, [&](COutput* out) {
        d.m_pOutput = out;
        d.Design();
        d.m_pOutput = nullptr;
    });
}

void DesignCase(benchmark::State& state, const SDesignCase& c, bool book)
{
    SetTarget(state, kDesignTargetMs);
    const std::unique_ptr<CMemDesign> d = c.make();
    std::string why;
    // The bracings keep their checks in their bar groups, the others in rows.
    // The engine's run is part of a bracing's case: a refused analysis
    // would time only the refusal.
    const auto* brace = dynamic_cast<const CBraceDesign*>(d.get());
    // The composite beam keeps its rows apart from the base's.
    const auto* composite = dynamic_cast<const CComBeamDesign*>(d.get());
    const CResultInfos& rows = composite ? composite->Results : d->m_results;
    if (!RunOnce(*d, book))
        why = "the book could not be written";
    else if (brace && !brace->IsAnalysed())
        why = "not analysed: " + brace->GetCalcFailure().str();
    else if (brace ? brace->m_Groups.empty() : rows.GetSize() == 0)
        why = "no checks";
    // A book of a bracing or a truss holds its picture, drawn by Qt's raster
    // engine as in the program.
    const auto* truss = dynamic_cast<const CTrussDesign*>(d.get());
    if (why.empty() && book && ((brace && !brace->GetBitmap()) || (truss && !truss->m_hBitmap)))
        why = "no picture in the book";
    if (!FirstRunOk(state, why))
        return;
    for (auto _ : state)
        RunOnce(*d, book);
    if (brace) {
        state.counters["groups"] = static_cast<double>(brace->m_Groups.size());
    } else {
        int failed = 0;
        for (const CResultInfo& r : rows)
            failed += r.m_bPassed ? 0 : 1;
        state.counters["rows"] = rows.GetSize();
        state.counters["failed_rows"] = failed;
    }
}

} // namespace

void RegisterDesignCases()
{
    for (const SDesignCase& c : DesignCases())
        RegisterBookPair(
            "Design", c.name, [&c](benchmark::State& s, bool book) { DesignCase(s, c, book); },
            benchmark::kMillisecond);
}

} // namespace bench

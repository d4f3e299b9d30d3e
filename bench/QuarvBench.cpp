// QuarvBench: the waits an engineer meets, timed with Google Benchmark.
// Run it through scripts/bench.sh, which builds it in Release and keeps the
// figures as JSON beside a short table.
#include <clocale>
#include <cstdlib>

#include <QApplication>

#include "BenchCases.h"
#include "BenchSupport.h"
#include "Widgets.h"

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Books draw their pictures as in the program, on Qt's raster engine.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Qt wants a private runtime folder; the scratch folder is one.
    setenv("XDG_RUNTIME_DIR", bench::ScratchDir().c_str(), 0);
    QApplication qt(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    InitWidgets();
    // No dialog may wait for an answer during a run: messages are kept and
    // turn the case into an error.
    SetMessageSink(&bench::Sink());

    bench::RegisterSectionCases();
    bench::RegisterDesignCases();
    bench::RegisterCraneCases();
    bench::RegisterDatabaseCases();
    bench::RegisterProjectCases();
    bench::RegisterStartCases();
    bench::RegisterJointCases();
    bench::RegisterDrawingCases();
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

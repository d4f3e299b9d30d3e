// The exposed rigid column base: its automatic design as the editor runs
// it, plate, rods, welds, ribs and shear key.
#include "BenchCases.h"
#include "BenchSupport.h"
#include "LinkTypes.h"
#include "Link_Base_H_RN.h"

namespace bench {

namespace {

void AutoDesignCase(benchmark::State& state)
{
    SetTarget(state, kAutoDesignTargetMs);
    CLink_Base_H_RN j;
    std::string why;
    if (!j.AutoDesignWithBackup())
        why = "not designed: " + j.GetMessage().str();
    if (!FirstRunOk(state, why))
        return;
    for (auto _ : state) {
        CLink_Base_H_RN k;
        benchmark::DoNotOptimize(k.AutoDesignWithBackup());
    }
}

} // namespace

void RegisterBaseCases()
{
    RegisterLinkTypes();
    benchmark::RegisterBenchmark("Joint/AutoDesign/Base.H.RN", AutoDesignCase)->Unit(benchmark::kMillisecond);
}

} // namespace bench

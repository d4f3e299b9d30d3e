// The automatic design, as the editor runs it, of the rigid end-plate splice
// of two H beams and of the exposed rigid column base (plate, rods, welds,
// ribs, shear key); and one check run of the default joint of each joint
// family, book off and on.
#include <memory>
#include <string>

#include "BenchCases.h"
#include "BenchSupport.h"
#include "LinkTypes.h"
#include "SecBase.h"
#include "Link_BB_HH_SR_B.h"
#include "Link_BB_HH_SR_V.h"
#include "Link_BB_HH_SR_W.h"
#include "Link_BC_HH_SJ_P.h"
#include "Link_BC_HH_SR_C.h"
#include "Link_BC_HH_SR_V.h"
#include "Link_Base_H_RN.h"
#include "Link_CC_H_Niutui.h"

namespace bench {

namespace {

// The end-plate case's beams and forces; the column base takes its
// defaults. The splice, not the end plate on a column's flange: the default
// column's web is thinner than its panel zone's least thickness
// (hb + hc)/90, which no end plate mends. The beams' webs are 8 mm: the
// default 6 mm web takes a fillet of at most 1.2 × 6 = 7 mm, and the
// plate its bolts' capacity asks for (22 mm) one of at least 1.5√22 → 8 mm,
// so that design stops at its weld.
void EndPlateForces(CLink_BB_HH_SR_V& j)
{
    for (CLinkSecI* beam : {&j.Beam(), &j.LeftBeam()}) {
        CPtr<CSecBase> sec(static_cast<CSecBase*>(beam->GetSec()->Clone()));
        sec->Set(SEC_TW, 8.0);
        beam->SetSec(sec, nullptr);
    }
    j.Force(LF_M) = 1.2e8;
    j.Force(LF_V) = 1.0e5;
}

void DefaultForces(CLink_Base_H_RN&) {}

// A new joint of the type, set up and designed as the editor runs it.
template <class J, void (*SetUp)(J&)>
void AutoDesignCase(benchmark::State& state)
{
    SetTarget(state, kAutoDesignTargetMs);
    J j;
    SetUp(j);
    std::string why;
    if (!j.AutoDesignWithBackup())
        why = "not designed: " + j.GetMessage().str();
    if (!FirstRunOk(state, why))
        return;
    for (auto _ : state) {
        J k;
        SetUp(k);
        benchmark::DoNotOptimize(k.AutoDesignWithBackup());
    }
}

bool CheckOnce(CLinkBase& j, bool book)
{
    return WithBook(book, [&](COutput* out) {
        if (out) {
            j.WriteCalcBook(*out);
        } else {
            j.Generate();
            j.Check();
        }
    });
}

template <class J>
void CheckCase(benchmark::State& state, bool book)
{
    SetTarget(state, kDesignTargetMs);
    J j;
    std::string why;
    if (!CheckOnce(j, book))
        why = "the book could not be written";
    else if (j.Results().empty())
        why = "no checks";
    if (!FirstRunOk(state, why))
        return;
    for (auto _ : state)
        CheckOnce(j, book);
    state.counters["rows"] = static_cast<double>(j.Results().size());
}

} // namespace

void RegisterJointCases()
{
    // The joints create their backups by key, as in the plug-in.
    RegisterLinkTypes();
    benchmark::RegisterBenchmark("Joint/AutoDesign/BB.HH.SR.V", AutoDesignCase<CLink_BB_HH_SR_V, EndPlateForces>)
        ->Unit(benchmark::kMillisecond);
    RegisterBookPair("Joint", "Check.BC.HH.SR.V", CheckCase<CLink_BC_HH_SR_V>, benchmark::kMillisecond);
    RegisterBookPair("Joint", "Check.BB.HH.SR.B", CheckCase<CLink_BB_HH_SR_B>, benchmark::kMillisecond);
    RegisterBookPair("Joint", "Check.BB.HH.SR.W", CheckCase<CLink_BB_HH_SR_W>, benchmark::kMillisecond);
    RegisterBookPair("Joint", "Check.BC.HH.SR.C", CheckCase<CLink_BC_HH_SR_C>, benchmark::kMillisecond);
    RegisterBookPair("Joint", "Check.BC.HH.SJ.P", CheckCase<CLink_BC_HH_SJ_P>, benchmark::kMillisecond);
    RegisterBookPair("Joint", "Check.Base.H.RN", CheckCase<CLink_Base_H_RN>, benchmark::kMillisecond);
    RegisterBookPair("Joint", "Check.CC.H.Niutui", CheckCase<CLink_CC_H_Niutui>, benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Joint/AutoDesign/Base.H.RN", AutoDesignCase<CLink_Base_H_RN, DefaultForces>)
        ->Unit(benchmark::kMillisecond);
}

} // namespace bench

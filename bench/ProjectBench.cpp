// Projects of 100, 1,000 and 5,000 tools of mixed kinds saved, opened and
// closed through the compound file, with the tool plug-ins of the
// benchmark's program folder, and one crane beam checked inside a small and
// a large project.
#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "AppPath.h"
#include "BenchCases.h"
#include "BenchSupport.h"
#include "Struct.h"
#include "CraneBeamDesign.h"
#include "Tools.h"

namespace bench {

namespace {

// The library tools the project holds, and the design tools, taken in turn
// until the project holds the case's number of tools. Every saved project
// lists the section library (53) as well, which has no plug-in yet: its
// record counts as one of the tools.
const int32_t kLibraries[] = {43, 44, 45, 46, 48, 50, 51};
const int32_t kSectionLibrary = 53;
const int32_t kDesigns[] = {206, 208, 210, 211, 213, 221, 222, 239, 240};
const int32_t kCraneBeam = 210;

// One file a size, so that the cases of one size share it.
std::string ProjectPath(int64_t tools)
{
    return ScratchDir() + "/project" + std::to_string(tools) + ".qvt";
}

// Points the program folder at the benchmark's for its lifetime.
class CBenchFolder {
public:
    CBenchFolder() { SetExeDir(QD_BENCH_EXE_DIR); }
    ~CBenchFolder() { SetExeDir(""); }
    CBenchFolder(const CBenchFolder&) = delete;
    CBenchFolder& operator=(const CBenchFolder&) = delete;
};

// Fills the project's tool list; the reason when a tool could not be made.
std::string Fill(CStruct& doc, int64_t count)
{
    CTools& tools = *doc.GetTools();
    for (int32_t type : kLibraries)
        if (!tools.GetTool(type).IsValid())
            return "no library tool " + std::to_string(type);
    tools.GetTool(kSectionLibrary);
    for (int i = 0; tools.GetToolNum() < count; ++i) {
        CTool tool;
        if (!tool.Create(kDesigns[i % std::size(kDesigns)]))
            return "no design tool " + std::to_string(kDesigns[i % std::size(kDesigns)]);
        tools.AddTool(tool);
    }
    return std::string();
}

// Writes the project of `count` tools once; the reason when it could not.
std::string WriteProject(int64_t count)
{
    CStruct doc;
    std::string why = Fill(doc, count);
    doc.SetFileName(ProjectPath(count).c_str());
    if (why.empty() && !doc.Save())
        why = "not saved: " + doc.GetErrorText().str();
    return why;
}

// Opens a project as the program does: a new tool list, each tool's plug-in
// loaded and its item made from its stream.
std::unique_ptr<CStruct> Open(int64_t count)
{
    auto doc = std::make_unique<CStruct>();
    doc->SetFileName(ProjectPath(count).c_str());
    doc->Load();
    return doc;
}

// Every tool but the section library came back with its item.
std::string Whole(const CStruct& doc, int64_t count)
{
    const CTools& tools = *const_cast<CStruct&>(doc).GetTools();
    int made = 0;
    for (int i = 0; i < tools.GetToolNum(); ++i)
        made += tools.Get(i).IsValid() ? 1 : 0;
    if (tools.GetToolNum() != count || made != count - 1)
        return "opened " + std::to_string(tools.GetToolNum()) + " tools, " + std::to_string(made) +
               " with their items: " + const_cast<CStruct&>(doc).GetErrorText().str();
    return std::string();
}

long FileBytes(const std::string& path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? static_cast<long>(st.st_size) : -1;
}

void Memory(benchmark::State& state, double before)
{
    const double peak = PeakRssMiB();
    state.counters["peak_MiB"] = peak;
    state.counters["rise_MiB"] = peak - before;
}

// The page faults of one run since `before` (closing an opened project
// included, which frees but faults nothing in).
void Faults(benchmark::State& state, long before)
{
    state.counters["faults"] =
        static_cast<double>(PageFaults() - before) / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
}

void SaveCase(benchmark::State& state)
{
    const int64_t count = state.range(0);
    SetTarget(state, kProjectTargetMs * static_cast<double>(count) / 100.0);
    CBenchFolder folder;
    const bool reset = ResetPeakRss();
    const double before = RssMiB();
    CStruct doc;
    std::string why = Fill(doc, count);
    doc.SetFileName(ProjectPath(count).c_str());
    if (why.empty() && !doc.Save())
        why = "not saved: " + doc.GetErrorText().str();
    if (!FirstRunOk(state, why))
        return;
    const long faults = PageFaults();
    for (auto _ : state)
        doc.Save();
    Faults(state, faults);
    Memory(state, before);
    state.counters["tools"] = static_cast<double>(doc.GetTools()->GetToolNum());
    state.counters["file_KiB"] = static_cast<double>(FileBytes(ProjectPath(count))) / 1024.0;
    if (!reset)
        state.SetLabel("peak since the program started");
}

// Opening is timed; closing the project is not.
void OpenCase(benchmark::State& state)
{
    const int64_t count = state.range(0);
    SetTarget(state, count >= 5000 ? 3000.0 : count >= 1000 ? 500.0 : kProjectTargetMs);
    CBenchFolder folder;
    std::string why = WriteProject(count);
    const bool reset = ResetPeakRss();
    const double before = RssMiB();
    if (why.empty())
        why = Whole(*Open(count), count);
    if (!FirstRunOk(state, why))
        return;
    const long faults = PageFaults();
    for (auto _ : state) {
        std::unique_ptr<CStruct> doc = Open(count);
        state.PauseTiming();
        doc.reset();
        state.ResumeTiming();
    }
    Faults(state, faults);
    Memory(state, before);
    state.counters["tools"] = static_cast<double>(count);
    if (!reset)
        state.SetLabel("peak since the program started");
}

// Closing an open project: every tool and library entry let go.
void CloseCase(benchmark::State& state)
{
    const int64_t count = state.range(0);
    SetTarget(state, kProjectTargetMs * static_cast<double>(count) / 100.0);
    CBenchFolder folder;
    std::string why = WriteProject(count);
    if (why.empty())
        why = Whole(*Open(count), count);
    if (!FirstRunOk(state, why))
        return;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<CStruct> doc = Open(count);
        state.ResumeTiming();
        doc.reset();
    }
    state.counters["tools"] = static_cast<double>(count);
}

// One crane beam's check inside an open project of the case's size: its
// cost must not grow with the tools around it.
void CraneInProjectCase(benchmark::State& state)
{
    const int64_t count = state.range(0);
    SetTarget(state, kDesignTargetMs);
    CBenchFolder folder;
    std::string why = WriteProject(count);
    std::unique_ptr<CStruct> doc;
    CCraneBeamDesign* beam = nullptr;
    if (why.empty()) {
        doc = Open(count);
        CTools& tools = *doc->GetTools();
        for (int i = 0; i < tools.GetToolNum() && !beam; ++i)
            if (tools.Get(i).GetType() == kCraneBeam && tools.Get(i).IsValid())
                beam = static_cast<CCraneBeamDesign*>(tools.Get(i).GetData());
        if (!beam)
            why = "no crane beam in the project";
        else {
            beam->Check();
            if (beam->m_results.empty())
                why = "no checks";
        }
    }
    if (!FirstRunOk(state, why))
        return;
    for (auto _ : state)
        beam->Check();
    state.counters["tools"] = static_cast<double>(count);
}

} // namespace

void RegisterProjectCases()
{
    // The sizes step by ten and five, so the growth between them shows
    // whether a cost follows the number of tools or its square.
    const std::pair<const char*, void (*)(benchmark::State&)> cases[] = {
        {"Project/Save", SaveCase}, {"Project/Open", OpenCase}, {"Project/Close", CloseCase}};
    // Each size is run five times, its median reported: a case of one
    // iteration (the large save) would otherwise be a single sample of a
    // busy machine.
    for (const auto& [name, run] : cases)
        benchmark::RegisterBenchmark(name, run)
            ->Arg(100)
            ->Arg(1000)
            ->Arg(5000)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("Project/CraneBeamCheck", CraneInProjectCase)
        ->Arg(20)
        ->Arg(2000)
        ->Unit(benchmark::kMillisecond);
}

} // namespace bench

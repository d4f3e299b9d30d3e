// A project of 100 tools of mixed kinds saved and opened through the
// compound file, with the tool plug-ins of the benchmark's program folder.
#include <sys/stat.h>

#include <memory>
#include <string>
#include <vector>

#include "AppPath.h"
#include "BenchCases.h"
#include "BenchSupport.h"
#include "Struct.h"
#include "Tools.h"

namespace bench {

namespace {

// The library tools the project holds, and the design tools, taken in turn
// until the project holds kTools. Every saved project lists the section
// library (53) as well, which has no plug-in yet: its record counts as one
// of the tools.
const int32_t kLibraries[] = {43, 44, 45, 46, 48, 50, 51};
const int32_t kSectionLibrary = 53;
const int32_t kDesigns[] = {206, 208, 210, 211, 213, 221, 222, 239, 240};
const int kTools = 100;

std::string ProjectPath() { return ScratchDir() + "/project.qvt"; }

// Points the program folder at the benchmark's for its lifetime.
class CBenchFolder {
public:
    CBenchFolder() { SetExeDir(QD_BENCH_EXE_DIR); }
    ~CBenchFolder() { SetExeDir(""); }
    CBenchFolder(const CBenchFolder&) = delete;
    CBenchFolder& operator=(const CBenchFolder&) = delete;
};

// Fills the project's tool list; the reason when a tool could not be made.
std::string Fill(CStruct& doc)
{
    CTools& tools = *doc.GetTools();
    for (int32_t type : kLibraries)
        if (!tools.GetTool(type).IsValid())
            return "no library tool " + std::to_string(type);
    tools.GetTool(kSectionLibrary);
    for (int i = 0; tools.GetToolNum() < kTools; ++i) {
        CTool tool;
        if (!tool.Create(kDesigns[i % std::size(kDesigns)]))
            return "no design tool " + std::to_string(kDesigns[i % std::size(kDesigns)]);
        tools.AddTool(tool);
    }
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

void SaveCase(benchmark::State& state)
{
    SetTarget(state, kProjectTargetMs);
    CBenchFolder folder;
    const bool reset = ResetPeakRss();
    const double before = RssMiB();
    CStruct doc;
    std::string why = Fill(doc);
    doc.SetFileName(ProjectPath().c_str());
    if (why.empty() && !doc.Save())
        why = "not saved: " + doc.GetErrorText().str();
    if (!FirstRunOk(state, why))
        return;
    for (auto _ : state)
        doc.Save();
    Memory(state, before);
    state.counters["tools"] = doc.GetTools()->GetToolNum();
    state.counters["file_KiB"] = static_cast<double>(FileBytes(ProjectPath())) / 1024.0;
    if (!reset)
        state.SetLabel("peak since the program started");
}

// Opens the project the save case wrote, as the program opens a project:
// a new tool list, each tool's plug-in loaded and its item made from its
// stream. Closing the project is not timed.
void OpenCase(benchmark::State& state)
{
    SetTarget(state, kProjectTargetMs);
    CBenchFolder folder;
    std::string why;
    {
        CStruct doc;
        why = Fill(doc);
        doc.SetFileName(ProjectPath().c_str());
        if (why.empty() && !doc.Save())
            why = "not saved: " + doc.GetErrorText().str();
    }
    const bool reset = ResetPeakRss();
    const double before = RssMiB();
    auto open = [] {
        auto doc = std::make_unique<CStruct>();
        doc->SetFileName(ProjectPath().c_str());
        doc->Load();
        return doc;
    };
    if (why.empty()) {
        // Every tool but the section library comes back with its item.
        const std::unique_ptr<CStruct> doc = open();
        const CTools& tools = *doc->GetTools();
        int made = 0;
        for (int i = 0; i < tools.GetToolNum(); ++i)
            made += tools.Get(i).IsValid() ? 1 : 0;
        if (tools.GetToolNum() != kTools || made != kTools - 1)
            why = "opened " + std::to_string(tools.GetToolNum()) + " tools, " + std::to_string(made) +
                  " with their items: " + doc->GetErrorText().str();
    }
    if (!FirstRunOk(state, why))
        return;
    for (auto _ : state) {
        std::unique_ptr<CStruct> doc = open();
        state.PauseTiming();
        doc.reset();
        state.ResumeTiming();
    }
    Memory(state, before);
    state.counters["tools"] = kTools;
    if (!reset)
        state.SetLabel("peak since the program started");
}

} // namespace

void RegisterProjectCases()
{
    benchmark::RegisterBenchmark("Project/Save100Tools", SaveCase)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Project/Open100Tools", OpenCase)->Unit(benchmark::kMillisecond);
}

} // namespace bench

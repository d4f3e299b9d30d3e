// The benchmark's shared support: the scratch folder, the book run, the
// quiet message sink and the memory and page-fault readings.
#include "BenchSupport.h"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Output.h"

namespace bench {

namespace {

struct SScratch {
    SScratch()
    {
        char tmpl[] = "/tmp/qd-bench-XXXXXX";
        if (mkdtemp(tmpl))
            path = tmpl;
    }
    ~SScratch()
    {
        // Only the folder this run made, never a path from elsewhere.
        std::error_code ec;
        if (!path.empty())
            std::filesystem::remove_all(path, ec);
    }
    std::string path;
};

} // namespace

const std::string& ScratchDir()
{
    static SScratch scratch;
    return scratch.path;
}

bool WithBook(bool book, const std::function<void(COutput*)>& work)
{
    if (!book) {
        work(nullptr);
        return true;
    }
    COutput out;
    if (!out.InitDevice(COutput::DEVICE_TXT, CString((ScratchDir() + "/book.txt").c_str()), COutput::MODE_CREATE))
        return false;
    work(&out);
    return out.Close();
}

int CQuietSink::Show(const CString& text, const CString&, uint32_t type)
{
    if (!m_said.empty())
        m_said += '\n';
    m_said += text.str();
    return QdSafeAnswer(type);
}

std::string CQuietSink::Take()
{
    std::string said;
    said.swap(m_said);
    return said;
}

CQuietSink& Sink()
{
    static CQuietSink sink;
    return sink;
}

bool FirstRunOk(benchmark::State& state, const std::string& why)
{
    std::string fault = why;
    const std::string said = Sink().Take();
    if (!said.empty())
        fault += (fault.empty() ? "" : "; ") + std::string("said: ") + said;
    if (fault.empty())
        return true;
    state.SkipWithError(fault.c_str());
    return false;
}

double PeakRssMiB()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0; // KiB on Linux
}

long PageFaults()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_minflt + u.ru_majflt;
}

double RssMiB()
{
    std::ifstream in("/proc/self/statm");
    long pages = 0, resident = 0;
    in >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

bool ResetPeakRss()
{
    // Freed memory goes back to the system first, so the present use is
    // what the process holds.
    malloc_trim(0);
    std::ofstream out("/proc/self/clear_refs");
    out << "5";
    out.flush();
    return static_cast<bool>(out);
}

void RegisterBookPair(const std::string& family, const std::string& name,
                      const std::function<void(benchmark::State&, bool book)>& run, benchmark::TimeUnit unit)
{
    for (bool book : {false, true})
        benchmark::RegisterBenchmark((family + "/" + name + (book ? "/Book" : "/NoBook")).c_str(),
                                     [run, book](benchmark::State& s) { run(s, book); })
            ->Unit(unit);
}

void SetTarget(benchmark::State& state, double ms)
{
    state.counters["target_ms"] = ms;
}

} // namespace bench

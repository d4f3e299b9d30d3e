// Project files that came damaged: each is refused with a clear message, and
// the program, the file and the other libraries stay as they were. A small
// corpus made from a good project (one file per kind of damage) and a seeded
// mutation run, each damaged file loaded in a child process under limits.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "AnchorRods.h"
#include "AppPath.h"
#include "LCLib.h"
#include "LibData.h"
#include "Load.h"
#include "Mats.h"
#include "MessageSink.h"
#include "SBan.h"
#include "SecTaper.h"
#include "Stream.h"
#include "Struct.h"
#include "StructTestUtil.h"
#include "Structure.h"
#include "Tools.h"

namespace {

using Bytes = std::vector<uint8_t>;

const char* const kReadError = "文件读取有误，无法完成操作！";
// The library tools the test plug-in serves.
const int kLibraries[] = {QD_TOOL_LOADS, QD_TOOL_LCLIB, QD_TOOL_MATS, QD_TOOL_SBANS, QD_TOOL_ANCHORRODS};
// A load value found again in the stored member-load library.
const double kMarkedValue = 1234.5678;

Bytes FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    Bytes b(in ? static_cast<size_t>(in.tellg()) : 0);
    in.seekg(0);
    in.read(reinterpret_cast<char*>(b.data()), static_cast<std::streamsize>(b.size()));
    return b;
}

void PutFileBytes(const std::string& path, const Bytes& b)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// The streams of a project by name: "Tools.Basic" and the tool streams.
struct GoodProject {
    Bytes file;
    std::map<std::string, Bytes> streams;
    std::vector<std::string> names;   // in that order
};

// Writes a project with every library of the plug-in, one load of a marked
// value on the first wind case, and reads its streams back.
GoodProject MakeGoodProject(const std::string& path)
{
    {
        CStruct doc;
        for (int type : kLibraries)
            EXPECT_NE(GetLibData<void>(type), nullptr) << type;
        CLCLib* lib = GetLibData<CLCLib>(QD_TOOL_LCLIB);
        CLoads* loads = GetLibData<CLoads>(QD_TOOL_LOADS);
        CPtr<CBLC> wind = lib->GetBLCByFullSymbol("W1");
        CLoad l;
        l.Set0D(kMarkedValue, CVec3D(500, 0, 0));
        l.SetBLCPtr(wind);
        wind->AddLoad(loads->AddLoad(l));
        doc.SetFileName(path.c_str());
        EXPECT_TRUE(doc.Save()) << doc.GetErrorText().str();
    }
    GoodProject good;
    good.file = FileBytes(path);
    CStorage file, tools, full;
    CStream s;
    EXPECT_TRUE(file.OpenFile(path.c_str()) && tools.Open("Tools", file) && s.Open("Tools.Basic", tools)
                && full.Open("Tools.Full", tools));
    good.streams["Tools.Basic"] = s.GetBytes();
    good.names.push_back("Tools.Basic");
    for (const CStorageElement& e : full.EnumElements()) {
        CStream t;
        EXPECT_TRUE(t.Open(e.m_strName, full));
        good.streams[e.m_strName.str()] = t.GetBytes();
        good.names.push_back(e.m_strName.str());
    }
    return good;
}

// The name of the stream of the library of the type ("<id>.<key>").
std::string StreamOf(const GoodProject& good, const char* key)
{
    for (const std::string& n : good.names)
        if (n.size() > std::strlen(key) && n.compare(n.size() - std::strlen(key), std::string::npos, key) == 0
            && n[n.size() - std::strlen(key) - 1] == '.')
            return n;
    ADD_FAILURE() << "no stream of " << key;
    return std::string();
}

// Writes the good project to path with one stream replaced (or, when newName
// is given, renamed). False when the file could not be made.
bool WriteWith(const GoodProject& good, const std::string& path, const std::string& name, const Bytes* bytes,
               const std::string& newName = std::string())
{
    PutFileBytes(path, good.file);
    CStorage file, tools, full;
    if (!file.OpenFile(path.c_str()) || !tools.Open("Tools", file))
        return false;
    CStorage& holder = name == "Tools.Basic" ? tools : full;
    if (&holder == &full && !full.Open("Tools.Full", tools))
        return false;
    if (!newName.empty())
        return holder.RenameElement(name.c_str(), newName.c_str()) && file.Commit();
    CStream s;
    if (!s.Create(name.c_str(), holder))
        return false;
    s.Write(bytes->data(), bytes->size());
    s.Release();
    return file.Commit();
}

Bytes Replaced(Bytes b, const std::string& from, const std::string& to)
{
    auto at = std::search(b.begin(), b.end(), from.begin(), from.end());
    EXPECT_NE(at, b.end()) << from;
    if (at != b.end())
        std::copy(to.begin(), to.end(), at);
    return b;
}

class DamagedProject : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetExeDir(QD_BIN_DIR "/structuretests");
        ASSERT_TRUE(m_dir.Ok());
        m_good = MakeGoodProject(m_dir.File("good.qvt"));
        ASSERT_EQ(m_good.names.size(), std::size(kLibraries) + 1) << "the list and one stream per library";
    }
    void TearDown() override
    {
        SetExeDir("");
    }

    structtest::TempDir m_dir;
    GoodProject m_good;
};

// ---------------------------------------------------------------- corpus

// A library whose stream carries a changed key and is cut short loads as
// kept; the project's first request for it says which tool and stream could
// not be read and gives the library's defaults, where the program used to
// read the stream into the library and end on the uncaught read error. With
// the materials so damaged, the part-plate library reads them from its
// constructor inside the plug-in while the project loads, where the plug-in
// used to be unloaded under its own feet.
TEST_F(DamagedProject, ALibraryOfAChangedKeyIsReadWithItsDefaultsAndNamed)
{
    const struct {
        const char* key;
        const char* damaged;
        int type;
    } cases[] = {
        {"EleType.AnchorRod", "EleType.AnchmrRod", 51},
        {"EleType.Mat", "EleType.Mam", 45},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const std::string name = StreamOf(m_good, c.key);
        Bytes b = Replaced(m_good.streams.at(name), c.key, c.damaged);
        b.resize(b.size() / 2);
        const std::string path = m_dir.File("key.qvt");
        ASSERT_TRUE(WriteWith(m_good, path, name, &b));
        const Bytes before = FileBytes(path);

        CMessageCollector said;
        CStruct doc;
        doc.SetFileName(path.c_str());
        ASSERT_TRUE(doc.Load()) << doc.GetErrorText().str();
        for (int type : kLibraries)
            EXPECT_NE(GetLibData<void>(type), nullptr) << type;
        EXPECT_EQ(said.Joined().str(),
                  std::string(kReadError) + "\n工具：" + c.key + "\n数据流：" + name + "\n已改用缺省数据。");
        if (c.type == 51) {
            EXPECT_EQ(GetLibData<CAnchorRodLibs>(51)->GetAnchorRodsNum(), CAnchorRodLibs().GetAnchorRodsNum());
        } else {
            // The plates found the default steels again.
            CMats* mats = GetLibData<CMats>(45);
            EXPECT_EQ(GetLibData<CSBansLib>(50)->GetSBans(1)->GetSBan(1)->GetMat().get(),
                      mats->GetMatSteel(1).get());
        }
        EXPECT_EQ(FileBytes(path), before);
    }
}

// A damaged library costs only itself: the project opens with that library's
// defaults, the engineer is told which tool and stream, and opening leaves
// the file as it was.
TEST_F(DamagedProject, DamagedLibrariesFallBackToTheirDefaultsNamingToolAndStream)
{
    const std::string loadsName = StreamOf(m_good, "EleType.Load");
    const Bytes loads = m_good.streams.at(loadsName);

    // A real of the load made NaN.
    Bytes nanLoads = loads;
    {
        const double nan = std::nan("");
        Bytes mark(8), bad(8);
        std::memcpy(mark.data(), &kMarkedValue, 8);
        std::memcpy(bad.data(), &nan, 8);
        auto at = std::search(nanLoads.begin(), nanLoads.end(), mark.begin(), mark.end());
        ASSERT_NE(at, nanLoads.end());
        std::copy(bad.begin(), bad.end(), at);
    }

    // 100,000 tapered sections each inside the one before (about 4 MB) in
    // place of the member-load library's loads.
    Bytes nested;
    {
        CSecTaper taper;
        CStream t = CStream::CreateMemory(), e1 = CStream::CreateMemory(), e2 = CStream::CreateMemory();
        taper.SaveContent(t);
        taper.GetSec1()->SaveContent(e1);
        taper.GetSec2()->SaveContent(e2);
        const Bytes whole = t.GetBytes(), head = e1.GetBytes(), tail = e2.GetBytes();
        const Bytes prefix(whole.begin(), whole.end() - static_cast<std::ptrdiff_t>(head.size() + tail.size()));
        CStream s = CStream::CreateMemory();
        s << CString("EleType.Load") << CVersion() << CString("library") << int64_t(1) << int32_t(1);
        nested = s.GetBytes();
        const int depth = 100000;
        for (int i = 0; i < depth; ++i)
            nested.insert(nested.end(), prefix.begin(), prefix.end());
        nested.insert(nested.end(), head.begin(), head.end());
        for (int i = 0; i < depth; ++i)
            nested.insert(nested.end(), tail.begin(), tail.end());
        ASSERT_GT(nested.size(), 4000000u);
    }

    const struct {
        const char* what;
        Bytes stream;
    } cases[] = {
        {"a real that is not a number", nanLoads},
        {"sections nested to exhaust the stack", nested},
        {"cut inside the loads", Bytes(loads.begin(), loads.begin() + static_cast<std::ptrdiff_t>(loads.size() / 2))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = m_dir.File("refused.qvt");
        ASSERT_TRUE(WriteWith(m_good, path, loadsName, &c.stream));
        const Bytes before = FileBytes(path);
        CMessageCollector said;
        CStruct doc;
        doc.SetFileName(path.c_str());
        EXPECT_TRUE(doc.Load()) << doc.GetErrorText().str();
        EXPECT_GT(doc.GetTools()->GetToolNum(), 0);
        const std::string told = said.Joined().str();
        const std::string tail = "\n工具：EleType.Load\n数据流：" + loadsName + "\n已改用缺省数据。";
        ASSERT_GE(told.size(), tail.size()) << told;
        EXPECT_EQ(told.substr(told.size() - tail.size()), tail) << told;
        EXPECT_EQ(FileBytes(path), before);
    }
}

// ---------------------------------------------------------------- mutations

// One damaged copy of the good project: its description, and false when the
// file could not be made.
bool Mutate(const GoodProject& good, uint32_t index, const std::string& path, std::string& what)
{
    std::mt19937 rng(0x51D0u + index * 7919u);
    auto pick = [&rng](size_t n) { return n ? static_cast<size_t>(rng() % n) : size_t(0); };
    const std::string name = good.names[pick(good.names.size())];
    Bytes b = good.streams.at(name);
    switch (index % 8) {
    case 0: {   // bits of the whole file
        Bytes f = good.file;
        const int flips = 1 + static_cast<int>(pick(4));
        for (int k = 0; k < flips; ++k)
            f[pick(f.size())] ^= static_cast<uint8_t>(1u << pick(8));
        what = "file bits flipped";
        PutFileBytes(path, f);
        return true;
    }
    case 1: {   // the whole file cut
        Bytes f = good.file;
        f.resize(pick(f.size()));
        what = "file cut to " + std::to_string(f.size());
        PutFileBytes(path, f);
        return true;
    }
    case 2: {
        const int flips = 1 + static_cast<int>(pick(3));
        for (int k = 0; k < flips && !b.empty(); ++k)
            b[pick(b.size())] ^= static_cast<uint8_t>(1u << pick(8));
        what = "bits flipped in " + name;
        break;
    }
    case 3:
        b.resize(pick(b.size()));
        what = name + " cut to " + std::to_string(b.size());
        break;
    case 4: {   // a count or a length: 4 bytes anywhere
        const uint32_t values[] = {0xFFFFFFFFu, 0x7FFFFFFFu, 0x80000000u, 0u, 1u, 64u, 65u, 1000000u,
                                   static_cast<uint32_t>(b.size()), static_cast<uint32_t>(b.size() + 1)};
        const uint32_t v = values[pick(std::size(values))];
        if (b.size() >= 4)
            std::memcpy(&b[pick(b.size() - 3)], &v, 4);
        what = "a 4-byte field of " + name + " set to " + std::to_string(v);
        break;
    }
    case 5: {   // a real: 8 bytes anywhere
        const double values[] = {std::nan(""), HUGE_VAL, -HUGE_VAL, 1e308, -0.0, 5e-324};
        const double v = values[pick(std::size(values))];
        if (b.size() >= 8)
            std::memcpy(&b[pick(b.size() - 7)], &v, 8);
        what = "an 8-byte field of " + name + " set to " + std::to_string(v);
        break;
    }
    case 6: {   // bytes taken out or put in: every later field shifts
        const size_t at = pick(b.size() + 1);
        const size_t n = 1 + pick(8);
        if (rng() % 2 && at < b.size())
            b.erase(b.begin() + static_cast<std::ptrdiff_t>(at),
                    b.begin() + static_cast<std::ptrdiff_t>(std::min(b.size(), at + n)));
        else
            b.insert(b.begin() + static_cast<std::ptrdiff_t>(at), n, static_cast<uint8_t>(rng()));
        what = "bytes shifted at " + std::to_string(at) + " of " + name;
        break;
    }
    default: {   // a stream renamed: a name changed, or two tools' names swapped
        std::string to = good.names[pick(good.names.size())];
        const bool swap = rng() % 2 && to != name && to != "Tools.Basic" && name != "Tools.Basic";
        if (!swap) {
            to = name;
            static const char kNameChars[] = "0123456789.AEaeLlTt";
            to[pick(to.size())] = kNameChars[pick(sizeof kNameChars - 1)];
            what = name + " renamed " + to;
            return WriteWith(good, path, name, nullptr, to);
        }
        what = name + " and " + to + " swapped";
        PutFileBytes(path, good.file);
        CStorage file, tools, full;
        return file.OpenFile(path.c_str()) && tools.Open("Tools", file) && full.Open("Tools.Full", tools)
               && full.RenameElement(name.c_str(), "spare") && full.RenameElement(to.c_str(), name.c_str())
               && full.RenameElement("spare", to.c_str()) && file.Commit();
    }
    }
    return WriteWith(good, path, name, &b);
}

// Loads the file as the program does and asks for every library; a refused
// load must say why. Exit codes of a child that found a fault.
enum { kLoadedOrRefused = 0, kNotMade = 20, kSilentRefusal = 21, kLeaked = 22, kThrew = 23 };

int LoadDamaged(const std::string& path, const std::string& scratch)
{
    CMessageCollector said;
    CStruct doc;
    doc.SetFileName(path.c_str());
    if (doc.Load()) {
        for (int type : kLibraries)
            GetLibData<void>(type);
    } else if (doc.GetErrorText().IsEmpty()) {
        return kSilentRefusal;
    }
    doc.SetFileName(scratch.c_str());
    doc.Save();
    return kLoadedOrRefused;
}

// Runs the mutations [first, last) in a child process limited in memory and
// time, on files whose paths begin with prefix; the child writes the number
// of each mutation to `out` before it loads it.
pid_t StartBatch(const GoodProject& good, const std::string& prefix, uint32_t first, uint32_t last, int out)
{
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    // The child: the address space may grow by 2 GiB (the sanitizers' own
    // reservations are already made), CPU time and each load are bounded.
    long pages = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld", &pages) != 1)
            pages = 0;
        std::fclose(f);
    }
    const rlim_t vm = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + (rlim_t(2) << 30);
    const struct rlimit as = {vm, vm};
    const struct rlimit cpu = {120, 130};
    setrlimit(RLIMIT_AS, &as);
    setrlimit(RLIMIT_CPU, &cpu);
    const std::string path = prefix + std::to_string(first) + ".qvt";
    const std::string scratch = prefix + std::to_string(first) + "-saved.qvt";
    for (uint32_t i = first; i < last; ++i) {
        if (write(out, &i, sizeof i) != sizeof i)
            _exit(kNotMade);
        alarm(5);
        // An exception must never leave the child: it would carry on as a
        // copy of the test.
        int rc = kThrew;
        try {
            std::string what;
            rc = Mutate(good, i, path, what) ? LoadDamaged(path, scratch) : kNotMade;
        } catch (...) {
        }
        if (rc != kLoadedOrRefused)
            _exit(rc);
    }
    alarm(0);
#if defined(__SANITIZE_ADDRESS__)
    if (__lsan_do_recoverable_leak_check())
        _exit(kLeaked);
#endif
    _exit(kLoadedOrRefused);
}

TEST_F(DamagedProject, SeededMutationsNeverCrashOrHang)
{
    const uint32_t kMutations = 2000, kBatch = 100;
    const int kParallel = 2;
    struct Running {
        pid_t pid;
        int in;
        uint32_t first, last;
    };
    std::vector<Running> running;
    uint32_t next = 0;
    int failures = 0;
    auto finish = [&](const Running& r) {
        int status = 0;
        waitpid(r.pid, &status, 0);
        uint32_t last = r.first, i;
        while (read(r.in, &i, sizeof i) == sizeof i)
            last = i;
        close(r.in);
        if (WIFEXITED(status) && WEXITSTATUS(status) == kLoadedOrRefused)
            return;
        std::string what;
        Mutate(m_good, last, m_dir.File("again.qvt"), what);
        ++failures;
        ADD_FAILURE() << "mutation " << last << " (" << what << "): "
                      << (WIFSIGNALED(status) ? std::string("signal ") + strsignal(WTERMSIG(status))
                                              : "exit " + std::to_string(WEXITSTATUS(status)));
    };
    while ((next < kMutations || !running.empty()) && failures < 5) {
        while (next < kMutations && static_cast<int>(running.size()) < kParallel) {
            int fds[2];
            ASSERT_EQ(pipe(fds), 0);
            const uint32_t last = std::min(kMutations, next + kBatch);
            std::fflush(nullptr);
            const pid_t pid = StartBatch(m_good, m_dir.File("batch"), next, last, fds[1]);
            ASSERT_GT(pid, 0) << std::strerror(errno);
            close(fds[1]);
            running.push_back({pid, fds[0], next, last});
            next = last;
        }
        // The oldest batch first; the other keeps running meanwhile.
        finish(running.front());
        running.erase(running.begin());
    }
    for (const Running& r : running)
        finish(r);
}

} // namespace

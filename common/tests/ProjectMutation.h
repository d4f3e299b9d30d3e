// Seeded damage to a saved project (bits flipped, fields overwritten, streams
// cut, shifted or renamed) and a runner that loads the damaged copies in
// child processes under limits of memory and time, so that a crash, a hang
// or a sanitizer report costs one child and is attributed to its mutation.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "Stream.h"

namespace projmut {

using Bytes = std::vector<uint8_t>;

inline Bytes FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    Bytes b(in ? static_cast<size_t>(in.tellg()) : 0);
    in.seekg(0);
    in.read(reinterpret_cast<char*>(b.data()), static_cast<std::streamsize>(b.size()));
    return b;
}

inline void PutFileBytes(const std::string& path, const Bytes& b)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// A project's file and its streams by name: "Tools.Basic" first, then the
// tool streams of "Tools.Full" in the file's order.
struct SProject {
    Bytes file;
    std::map<std::string, Bytes> streams;
    std::vector<std::string> names;
    // Stored counts the caller found in the tool streams (the stream, where
    // the four bytes lie, what they count): the count damage aims at each
    // in turn.
    struct SCount {
        std::string stream;
        size_t at = 0;
        std::string what;
    };
    std::vector<SCount> counts;
};

// The streams of the project file; false when it has no tool list.
inline bool ReadProject(const std::string& path, SProject& project)
{
    project = SProject();
    project.file = FileBytes(path);
    CStorage file, tools, full;
    CStream s;
    if (!file.OpenFile(path.c_str()) || !tools.Open("Tools", file) || !s.Open("Tools.Basic", tools))
        return false;
    project.streams["Tools.Basic"] = s.GetBytes();
    project.names.push_back("Tools.Basic");
    if (!full.Open("Tools.Full", tools))
        return true;
    for (const CStorageElement& e : full.EnumElements()) {
        CStream t;
        if (e.m_bStorage || !t.Open(e.m_strName, full))
            continue;
        project.streams[e.m_strName.str()] = t.GetBytes();
        project.names.push_back(e.m_strName.str());
    }
    return true;
}

// Writes the project to path with one stream replaced (or, when newName is
// given, renamed). False when the file could not be made.
inline bool WriteWith(const SProject& project, const std::string& path, const std::string& name, const Bytes* bytes,
                      const std::string& newName = std::string())
{
    PutFileBytes(path, project.file);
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

// The tool list "Tools.Basic": its counter and its records.
struct SToolList {
    struct SRecord {
        std::string name;
        int32_t type = 0;
        int64_t id = 0;
    };
    int64_t last = 0;
    std::vector<SRecord> records;
};

inline bool ParseToolList(const Bytes& bytes, SToolList& list)
{
    try {
        CStream s = CStream::FromBytes(bytes);
        int32_t count = 0;
        s >> count >> list.last;
        for (int32_t i = 0; i < count && s.GetRemaining() > 0; ++i) {
            CString name;
            SToolList::SRecord r;
            s >> name >> r.type >> r.id;
            r.name = name.str();
            list.records.push_back(r);
        }
        return s.GetRemaining() == 0 && list.records.size() == static_cast<size_t>(count);
    } catch (...) {
        return false;
    }
}

inline Bytes ToolListBytes(const SToolList& list)
{
    CStream s = CStream::CreateMemory();
    s << static_cast<int32_t>(list.records.size()) << list.last;
    for (const SToolList::SRecord& r : list.records)
        s << CString(r.name) << r.type << r.id;
    return s.GetBytes();
}

// The identifier a stream name "<id>.<key>" begins with.
inline int64_t IdOfName(const std::string& name)
{
    return std::strtoll(name.c_str(), nullptr, 10);
}

// The offset of the directory entry of the element in a compound file (its
// UTF-16 name where an entry begins); npos when not found.
inline size_t DirectoryEntryOf(const Bytes& file, const std::string& name)
{
    Bytes utf16;
    for (char c : name) {
        utf16.push_back(static_cast<uint8_t>(c));
        utf16.push_back(0);
    }
    utf16.push_back(0);
    utf16.push_back(0);
    const size_t sector = file.size() > 0x1F && file[0x1E] == 12 ? 4096 : 512;
    for (auto it = file.begin(); (it = std::search(it, file.end(), utf16.begin(), utf16.end())) != file.end(); ++it) {
        const size_t at = static_cast<size_t>(it - file.begin());
        if (at >= sector && (at - sector) % 128 == 0 && at + 128 <= file.size())
            return at;
    }
    return std::string::npos;
}

// The kinds of damage, one for each index modulo kMutationKinds.
enum EMutationKind : uint32_t {
    kFileBits,
    kFileCut,
    kStreamBits,
    kStreamCut,
    kField4,
    kField8Real,
    kField8Int,
    kShift,
    kRename,
    kCount,      // a stored count of the project's list (SProject::counts), one after another
    kStoredId,   // a tool's stored identifier set to another tool's
    kListRecord, // a record of the tool list: its identifier, name or type
    kIdCounter,  // the list's identifier counter
    kDirEntry,   // a stream's directory entry: its type, a link, its name or any byte
    kMutationKinds
};

inline EMutationKind KindOf(uint32_t index)
{
    return static_cast<EMutationKind>(index % kMutationKinds);
}

// The damaged copy number `index` of the project, written to path: the same
// index gives the same damage. `what` describes it; false when the file could
// not be made.
inline bool Mutate(const SProject& good, uint32_t index, const std::string& path, std::string& what)
{
    std::mt19937 rng(0x51D0u + index * 7919u);
    auto pick = [&rng](size_t n) { return n ? static_cast<size_t>(rng() % n) : size_t(0); };
    const std::string name = good.names[pick(good.names.size())];
    Bytes b = good.streams.at(name);
    // A tool stream other than `name`, when the project has one.
    auto another = [&]() {
        std::string to = good.names[pick(good.names.size())];
        for (int k = 0; k < 8 && (to == name || to == "Tools.Basic"); ++k)
            to = good.names[pick(good.names.size())];
        return to;
    };
    // A project without stored counts (no joints) takes the bit damage instead.
    const EMutationKind kind = KindOf(index) == kCount && good.counts.empty() ? kStreamBits : KindOf(index);
    switch (kind) {
    case kCount: {
        const SProject::SCount& c = good.counts[(index / kMutationKinds) % good.counts.size()];
        Bytes counted = good.streams.at(c.stream);
        const int32_t values[] = {INT32_MAX, -1, INT32_MIN, 201, 1000001, 65536};
        const int32_t v = values[pick(std::size(values))];
        if (c.at + 4 > counted.size())
            return false;
        std::memcpy(&counted[c.at], &v, 4);
        what = c.what + " in " + c.stream + " set to " + std::to_string(v);
        return WriteWith(good, path, c.stream, &counted);
    }
    case kStoredId: {
        // The stream holds its tool's identifier after its key: the first
        // 8 bytes equal to it become the other tool's identifier.
        const std::string other = another();
        const int64_t id = IdOfName(name), to = IdOfName(other);
        Bytes idBytes(8), toBytes(8);
        std::memcpy(idBytes.data(), &id, 8);
        std::memcpy(toBytes.data(), &to, 8);
        // After the key and the version (four integers).
        const size_t key = name.size() - name.find('.') - 1;
        const auto from = b.begin() + static_cast<std::ptrdiff_t>(std::min(b.size(), 4 + key + 1 + 16));
        const auto at = name == "Tools.Basic" ? b.end() : std::search(from, b.end(), idBytes.begin(), idBytes.end());
        if (at == b.end()) {
            what = "no stored identifier in " + name;
            break;
        }
        std::copy(toBytes.begin(), toBytes.end(), at);
        what = "stored identifier of " + name + " set to " + other + "'s";
        break;
    }
    case kListRecord:
    case kIdCounter: {
        SToolList list;
        const Bytes& basic = good.streams.at("Tools.Basic");
        if (!ParseToolList(basic, list) || list.records.empty())
            return false;
        int64_t highest = 0;
        for (const SToolList::SRecord& r : list.records)
            highest = std::max(highest, r.id);
        if (KindOf(index) == kIdCounter) {
            const int64_t values[] = {0, 1, -1, highest / 2, highest - 1, INT64_MIN, INT64_MAX};
            list.last = values[pick(std::size(values))];
            what = "tool list counter set to " + std::to_string(list.last);
        } else {
            SToolList::SRecord& r = list.records[pick(list.records.size())];
            const SToolList::SRecord& o = list.records[pick(list.records.size())];
            const std::string key = r.name.substr(r.name.find('.') + 1);
            switch (pick(4)) {
            case 0:
                r.id = o.id;
                what = "record " + r.name + " given the identifier of " + o.name;
                break;
            case 1:
                what = "record " + r.name + " named " + o.name;
                r.name = o.name;
                break;
            case 2: {
                const int64_t id = r.id + 1 + static_cast<int64_t>(pick(3));
                what = "record " + r.name + " listed as " + std::to_string(id);
                r.name = std::to_string(id) + "." + key;
                r.id = id;
                break;
            }
            default:
                what = "record " + r.name + " given the type of " + o.name;
                r.type = o.type;
                break;
            }
        }
        const Bytes damaged = ToolListBytes(list);
        return WriteWith(good, path, "Tools.Basic", &damaged);
    }
    case kDirEntry: {
        Bytes f = good.file;
        const std::string element = name == "Tools.Basic" ? another() : name;
        const size_t at = DirectoryEntryOf(f, element);
        if (at == std::string::npos)
            return false;
        const uint32_t how = static_cast<uint32_t>(rng() % 4);
        if (how == 0) {
            const uint8_t type = static_cast<uint8_t>(std::array<int, 6>{0, 1, 3, 5, 7, 255}[pick(6)]);
            f[at + 66] = type;
            what = "directory entry type of " + element + " set to " + std::to_string(type);
        } else if (how == 2) {
            // A left- or right-sibling or child link set to nothing or to
            // another entry (one reached elsewhere, itself, or none).
            const size_t field = std::array<size_t, 3>{68, 72, 76}[pick(3)];
            const uint32_t to = rng() % 3 ? static_cast<uint32_t>(pick(good.names.size() + 4)) : 0xFFFFFFFFu;
            std::memcpy(&f[at + field], &to, 4);
            what = "directory entry link " + std::to_string(field) + " of " + element + " set to " + std::to_string(to);
        } else if (how == 3) {
            // The name: its byte count beyond the 64 the entry holds, or its
            // first character zeroed.
            if (rng() % 2) {
                const uint16_t n = static_cast<uint16_t>(66 + pick(0xFFFF - 66));
                std::memcpy(&f[at + 64], &n, 2);
                what = "directory entry name length of " + element + " set to " + std::to_string(n);
            } else {
                f[at] = f[at + 1] = 0;
                what = "directory entry name of " + element + " begun with a zero";
            }
        } else {
            const size_t field = 64 + pick(64);
            f[at + field] = static_cast<uint8_t>(rng());
            what = "directory entry byte " + std::to_string(field) + " of " + element + " set to " +
                   std::to_string(f[at + field]);
        }
        PutFileBytes(path, f);
        return true;
    }
    default: break;
    }
    switch (kind) {
    case kFileBits: {
        Bytes f = good.file;
        const int flips = 1 + static_cast<int>(pick(4));
        for (int k = 0; k < flips; ++k)
            f[pick(f.size())] ^= static_cast<uint8_t>(1u << pick(8));
        what = "file bits flipped";
        PutFileBytes(path, f);
        return true;
    }
    case kFileCut: {
        Bytes f = good.file;
        f.resize(pick(f.size()));
        what = "file cut to " + std::to_string(f.size());
        PutFileBytes(path, f);
        return true;
    }
    case kStreamBits: {
        const int flips = 1 + static_cast<int>(pick(3));
        for (int k = 0; k < flips && !b.empty(); ++k)
            b[pick(b.size())] ^= static_cast<uint8_t>(1u << pick(8));
        what = "bits flipped in " + name;
        break;
    }
    case kStreamCut:
        b.resize(pick(b.size()));
        what = name + " cut to " + std::to_string(b.size());
        break;
    case kField4: { // a count or a length: 4 bytes anywhere
        const uint32_t values[] = {0xFFFFFFFFu,
                                   0x7FFFFFFFu,
                                   0x80000000u,
                                   0u,
                                   1u,
                                   64u,
                                   65u,
                                   1000000u,
                                   static_cast<uint32_t>(b.size()),
                                   static_cast<uint32_t>(b.size() + 1)};
        const uint32_t v = values[pick(std::size(values))];
        if (b.size() >= 4)
            std::memcpy(&b[pick(b.size() - 3)], &v, 4);
        what = "a 4-byte field of " + name + " set to " + std::to_string(v);
        break;
    }
    case kField8Real: { // a real: 8 bytes anywhere
        const double values[] = {std::nan(""), HUGE_VAL, -HUGE_VAL, 1e308, -0.0, 5e-324};
        const double v = values[pick(std::size(values))];
        if (b.size() >= 8)
            std::memcpy(&b[pick(b.size() - 7)], &v, 8);
        what = "an 8-byte field of " + name + " set to " + std::to_string(v);
        break;
    }
    case kField8Int: { // an identifier or a long count: 8 bytes anywhere
        const int64_t values[] = {
            -1, 0, 1, 12884901894LL, INT64_MAX, INT64_MIN, 0x100000000LL, static_cast<int64_t>(b.size())};
        const int64_t v = values[pick(std::size(values))];
        if (b.size() >= 8)
            std::memcpy(&b[pick(b.size() - 7)], &v, 8);
        what = "an 8-byte integer of " + name + " set to " + std::to_string(v);
        break;
    }
    case kShift: { // bytes taken out or put in: every later field shifts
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
    case kStoredId: break;
    default: { // a stream renamed: a name changed, or two tools' names swapped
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
        return file.OpenFile(path.c_str()) && tools.Open("Tools", file) && full.Open("Tools.Full", tools) &&
               full.RenameElement(name.c_str(), "spare") && full.RenameElement(to.c_str(), name.c_str()) &&
               full.RenameElement("spare", to.c_str()) && file.Commit();
    }
    }
    return WriteWith(good, path, name, &b);
}

// ------------------------------------------------------------------ runner

// What a child reports of one load through its pipe. The child writes the
// record with `finished` clear before the load, so that a child that dies is
// known to have died on that mutation, and again when the load is done.
template <size_t N>
struct SLoadRecord {
    uint32_t index = 0;
    uint32_t finished = 0;
    uint32_t figures[N] = {};
};

// Exit codes of a child that stopped on a fault it found itself.
enum EChildExit { kChildDone = 0, kChildNotMade = 20, kChildLeaked = 22, kChildThrew = 23 };

struct SRunLimits {
    uint32_t first = 0;                  // the first mutation
    uint32_t mutations = 0;              // how many
    uint32_t batch = 50;                 // loads per child
    int parallel = 2;                    // children at a time
    unsigned perLoadSeconds = 5;         // wall time of one load
    rlim_t perLoadCpuSeconds = 0;        // CPU time of one load (0: only the child's bound)
    rlim_t cpuSeconds = 120;             // CPU time of one child
    rlim_t extraBytes = rlim_t(2) << 30; // address space beyond the child's start
    std::string stderrPrefix;            // the children's error output: <prefix><first>.err
    // Run in the parent before each fork: a child gets only the forking
    // thread, so a pool whose threads it would wait for must be emptied.
    std::function<void()> beforeFork;
};

// How a child ended that did not end well, and on which mutation.
struct SChildDeath {
    uint32_t index = 0;
    int status = 0;
    std::string errors; // its error output
};

// The fault a child's end and error output show: "hang", "crash",
// "sanitizer" or "exit N".
inline std::string KindOfDeath(const SChildDeath& d)
{
    auto has = [&d](const char* s) { return d.errors.find(s) != std::string::npos; };
    if (WIFSIGNALED(d.status)) {
        const int sig = WTERMSIG(d.status);
        return sig == SIGALRM || sig == SIGXCPU ? "hang" : "crash";
    }
    const int code = WIFEXITED(d.status) ? WEXITSTATUS(d.status) : -1;
    if (has("deadly signal") || has("AddressSanitizer: SEGV") || has("AddressSanitizer: BUS") ||
        has("AddressSanitizer: FPE") || has("AddressSanitizer: stack-overflow"))
        return "crash";
    if (has("runtime error:") || has("ERROR: AddressSanitizer") || has("ERROR: LeakSanitizer") || code == kChildLeaked)
        return "sanitizer";
    return "exit " + std::to_string(code);
}

namespace detail {

inline void LimitChild(const SRunLimits& limits)
{
    // The address space may grow by extraBytes (the sanitizers' own
    // reservations are already made); CPU time is bounded.
    long pages = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld", &pages) != 1)
            pages = 0;
        std::fclose(f);
    }
    const rlim_t vm = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + limits.extraBytes;
    const struct rlimit as = {vm, vm};
    const struct rlimit cpu = {limits.cpuSeconds, limits.cpuSeconds + 10};
    setrlimit(RLIMIT_AS, &as);
    setrlimit(RLIMIT_CPU, &cpu);
}

} // namespace detail

// Loads the mutations limits.first onwards, limits.mutations of them, `limits.batch` to a forked
// child, `limits.parallel` children at a time. In the child, load(i, record)
// damages and loads mutation i and fills the record's figures; it returns
// kChildDone to go on, else the code the child ends with. Each finished
// record reaches `done` in the parent; a child that ends badly reaches
// `died` with its last mutation, and the batch goes on after that mutation
// in a new child. Stops early when `died` returns false.
template <size_t N>
void RunMutations(const SRunLimits& limits, const std::function<int(uint32_t, SLoadRecord<N>&)>& load,
                  const std::function<void(const SLoadRecord<N>&)>& done,
                  const std::function<bool(const SChildDeath&)>& died)
{
    using Record = SLoadRecord<N>;
    struct Running {
        pid_t pid;
        int in;
        uint32_t first, last;
        std::string err;
        uint32_t at; // the mutation it loads (or loaded last)
    };
    auto start = [&](uint32_t first, uint32_t last) -> Running {
        int fds[2];
        if (pipe(fds) != 0)
            return {-1, -1, first, last, {}, first};
        const std::string err =
            limits.stderrPrefix.empty() ? std::string() : limits.stderrPrefix + std::to_string(first) + ".err";
        if (limits.beforeFork)
            limits.beforeFork();
        std::fflush(nullptr);
        const pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            if (!err.empty()) {
                const int fd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
                if (fd >= 0) {
                    dup2(fd, 2);
                    close(fd);
                }
            }
            detail::LimitChild(limits);
            for (uint32_t i = first; i < last; ++i) {
                Record r;
                r.index = i;
                if (write(fds[1], &r, sizeof r) != sizeof r)
                    _exit(kChildNotMade);
                alarm(limits.perLoadSeconds);
                if (limits.perLoadCpuSeconds) {
                    // A load that computes for ever is stopped by its CPU
                    // time, which a busy machine does not stretch.
                    struct rusage used {};
                    getrusage(RUSAGE_SELF, &used);
                    const rlim_t soft =
                        static_cast<rlim_t>(used.ru_utime.tv_sec + used.ru_stime.tv_sec) + 1 + limits.perLoadCpuSeconds;
                    struct rlimit cpu {};
                    getrlimit(RLIMIT_CPU, &cpu);
                    cpu.rlim_cur = std::min(soft, cpu.rlim_max);
                    setrlimit(RLIMIT_CPU, &cpu);
                }
                // An exception must never leave the child: it would carry on
                // as a copy of the test.
                int rc = kChildThrew;
                try {
                    rc = load(i, r);
                } catch (...) {
                }
                alarm(0);
                if (rc != kChildDone)
                    _exit(rc);
                r.finished = 1;
                if (write(fds[1], &r, sizeof r) != sizeof r)
                    _exit(kChildNotMade);
            }
#if defined(__SANITIZE_ADDRESS__)
            if (__lsan_do_recoverable_leak_check())
                _exit(kChildLeaked);
#endif
            _exit(kChildDone);
        }
        close(fds[1]);
        fcntl(fds[0], F_SETFL, fcntl(fds[0], F_GETFL) | O_NONBLOCK);
        return {pid, fds[0], first, last, err, first};
    };

    std::vector<Running> running;
    std::vector<std::pair<uint32_t, uint32_t>> queue;
    const uint32_t end = limits.first + limits.mutations;
    for (uint32_t first = limits.first; first < end; first += limits.batch)
        queue.emplace_back(first, std::min(end, first + limits.batch));
    // The records a child has written so far. Read while it runs: a pipe
    // holds fewer records than a long batch writes, and a child whose pipe
    // is full would wait for ever.
    auto drain = [&done](Running& r) {
        Record rec;
        while (read(r.in, &rec, sizeof rec) == sizeof rec) {
            r.at = rec.index;
            if (rec.finished)
                done(rec);
        }
    };
    bool go = true;
    while (go && (!queue.empty() || !running.empty())) {
        while (!queue.empty() && static_cast<int>(running.size()) < limits.parallel) {
            Running r = start(queue.front().first, queue.front().second);
            queue.erase(queue.begin());
            if (r.pid <= 0) {
                go = died({r.first, -1, std::strerror(errno)});
                continue;
            }
            running.push_back(r);
        }
        if (running.empty())
            break;
        std::vector<pollfd> waiting;
        for (const Running& r : running)
            waiting.push_back({r.in, POLLIN, 0});
        poll(waiting.data(), waiting.size(), 500);
        for (Running& r : running)
            drain(r);
        // The children that ended; the others keep running meanwhile.
        for (size_t k = 0; k < running.size();) {
            int status = 0;
            if (waitpid(running[k].pid, &status, WNOHANG) != running[k].pid) {
                ++k;
                continue;
            }
            Running r = running[k];
            running.erase(running.begin() + static_cast<std::ptrdiff_t>(k));
            drain(r);
            close(r.in);
            std::string errors;
            if (!r.err.empty()) {
                std::ifstream in(r.err, std::ios::binary);
                errors.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
                std::remove(r.err.c_str());
            }
            if (WIFEXITED(status) && WEXITSTATUS(status) == kChildDone)
                continue;
            go = died({r.at, status, errors}) && go;
            // The rest of the batch in a new child: the one that ended it is
            // not loaded again.
            if (go && r.at + 1 < r.last)
                queue.insert(queue.begin(), {r.at + 1, r.last});
        }
    }
    for (const Running& r : running) {
        kill(r.pid, SIGKILL);
        waitpid(r.pid, nullptr, 0);
        close(r.in);
    }
}

} // namespace projmut

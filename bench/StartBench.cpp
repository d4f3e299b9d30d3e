// The program from its start to its first shown window, offscreen. The
// program has no switch that quits once its window is up, so it is watched
// from outside: started with its settings and its single-instance socket in
// a private folder, it has shown its window when its main thread first
// waits in the event loop (blocked in poll, its CPU time still for
// kSettleMs) after the socket appeared; the socket itself appears early,
// before the main window is built. It is then ended.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "AppPath.h"
#include "BenchCases.h"
#include "BenchSupport.h"

extern char** environ;

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

const double kSettleMs = 100.0;
const double kGiveUpMs = 30000.0;

// The main thread's system call while it is blocked: its number, or -1
// while it runs or when the kernel does not tell.
long BlockedCall(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/syscall");
    std::string first;
    if (!(in >> first) || first == "running")
        return -1;
    return std::strtol(first.c_str(), nullptr, 10);
}

bool InPoll(long call)
{
    // poll, ppoll, epoll_wait, epoll_pwait (x86-64).
    return call == 7 || call == 271 || call == 232 || call == 281;
}

// User and system CPU ticks of the whole process.
long CpuTicks(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(in, line);
    const size_t close = line.rfind(')');
    if (close == std::string::npos)
        return -1;
    std::istringstream rest(line.substr(close + 2));
    std::string field;
    long utime = 0, stime = 0;
    // Fields 3 .. 13 come before utime (14) and stime (15).
    for (int i = 3; i <= 13; ++i)
        rest >> field;
    rest >> utime >> stime;
    return utime + stime;
}

// The peak resident memory of the process, MiB (VmHWM).
double PeakMiB(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    return 0.0;
}

struct SStart {
    double socketMs = -1.0;
    double windowMs = -1.0;
    double peakMiB = 0.0;
    std::string fault;
};

double Since(Clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

SStart StartOnce(const std::string& program, const std::string& home)
{
    SStart r;
    const std::string tmp = home + "/tmp", config = home + "/config";
    mkdir(tmp.c_str(), 0700);
    mkdir(config.c_str(), 0700);
    const std::string socket = tmp + "/QuarvDesk-" + std::to_string(getuid());
    unlink(socket.c_str());

    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string kv = *e;
        if (kv.rfind("TMPDIR=", 0) != 0 && kv.rfind("XDG_CONFIG_HOME=", 0) != 0 && kv.rfind("QT_QPA_PLATFORM=", 0) != 0)
            env.push_back(kv);
    }
    // The socket (in the temporary folder) and the settings stay private, so
    // that neither a running copy nor the engineer's settings take part.
    env.push_back("TMPDIR=" + tmp);
    env.push_back("XDG_CONFIG_HOME=" + config);
    env.push_back("QT_QPA_PLATFORM=offscreen");
    std::vector<char*> envp;
    for (std::string& kv : env)
        envp.push_back(kv.data());
    envp.push_back(nullptr);
    std::string arg0 = program;
    char* argv[] = {arg0.data(), nullptr};

    // Qt's notes on the offscreen platform are not the benchmark's output.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const Clock::time_point t0 = Clock::now();
    const int spawned = posix_spawn(&pid, program.c_str(), &quiet, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) {
        r.fault = "could not start " + program;
        return r;
    }
    long ticks = -2;
    double idleSince = -1.0;
    struct stat st {};
    for (;;) {
        const double now = Since(t0);
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            r.fault = "the program ended before its window was shown";
            return r;
        }
        if (now > kGiveUpMs) {
            r.fault = "no window within 30 s";
            break;
        }
        if (r.socketMs < 0.0 && stat(socket.c_str(), &st) == 0)
            r.socketMs = now;
        const long call = BlockedCall(pid);
        const long t = CpuTicks(pid);
        if (r.socketMs >= 0.0 && InPoll(call) && t == ticks) {
            if (idleSince < 0.0)
                idleSince = now;
            else if (now - idleSince >= kSettleMs) {
                r.windowMs = idleSince;
                r.peakMiB = PeakMiB(pid);
                break;
            }
        } else {
            idleSince = -1.0;
        }
        ticks = t;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    unlink(socket.c_str());
    return r;
}

void StartCase(benchmark::State& state)
{
    SetTarget(state, kStartTargetMs);
    const std::string program = (GetExeDir() + "/QuarvDesk").str();
    const std::string home = ScratchDir() + "/start";
    mkdir(home.c_str(), 0700);
    std::string why;
    if (access(program.c_str(), X_OK) != 0)
        why = "no program at " + program;
    else if (BlockedCall(getpid()) == -1 && std::ifstream("/proc/self/syscall").fail())
        why = "the kernel does not show a process's system call";
    // The first start fills the system's file caches; it is not timed.
    if (why.empty())
        why = StartOnce(program, home).fault;
    if (!FirstRunOk(state, why))
        return;
    double socketMs = 0.0, peak = 0.0;
    for (auto _ : state) {
        const SStart r = StartOnce(program, home);
        if (!r.fault.empty()) {
            state.SkipWithError(r.fault.c_str());
            break;
        }
        state.SetIterationTime(r.windowMs / 1000.0);
        socketMs += r.socketMs;
        peak = std::max(peak, r.peakMiB);
    }
    if (state.iterations() > 0) {
        state.counters["socket_ms"] = socketMs / static_cast<double>(state.iterations());
        state.counters["peak_MiB"] = peak;
    }
}

} // namespace

void RegisterStartCases()
{
    benchmark::RegisterBenchmark("Program/StartToFirstWindow", StartCase)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(5);
}

} // namespace bench

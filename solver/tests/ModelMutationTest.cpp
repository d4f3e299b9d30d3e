// Seeded mutations of valid analysis input files (numbers, counts, commas,
// truncated and repeated lines), each run by the engine in a child process
// under a time and a memory limit: the engine must not crash, must not hang,
// and must never report success with a result that is not a number.
#include <dirent.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <random>

#include "SolverTestUtil.h"

namespace {

// A storey on four columns with everything the reader knows: a rigid floor
// with its master, offsets, end releases, a tapered beam, a tension-only
// brace, springs, masses on slaves, a wall and a slab; two load cases and a
// spectrum in two directions with accidental eccentricity.
TestModel StoreyModel()
{
  TestModel m;
  m.kind = 2;
  m.cases = 2;
  m.modes = 3;
  m.tol = 1e-6;
  m.eccentric = 1;
  for (double z : {0.0, 3.0})
    for (auto [x, y] : {std::pair{0.0, 0.0}, {4.0, 0.0}, {4.0, 3.0}, {0.0, 3.0}})
      m.AddNode(x, y, z, z > 0 ? 5 : 0);
  m.floors = {{4, 3}};
  m.Section(2e8, 8e7, 0.01, 0.005, 0.005, 1e-5, 1e-4, 2e-4);
  m.Section(2e8, 8e7, 0.012, 0.006, 0.006, 2e-5, 2e-4, 3e-4, 0.5, 0.008);
  m.offsets.push_back({0, 0, 0.1, 0, 0, -0.1});
  m.releases.push_back({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1});
  for (int c = 1; c <= 4; ++c)
    m.AddFrame(c, c + 4);
  m.frames[1].offset = 1;
  m.AddFrame(5, 6, 2);
  m.frames.back().taperDir = 1;
  m.AddFrame(7, 8);
  m.frames.back().release = 1;
  m.AddFrame(1, 6);
  m.frames.back().kind = 2;
  for (int n = 1; n <= 4; ++n)
    m.Fix(n);
  m.springs.push_back({7, 0, 0, 1e3, 0, 0, 0});
  for (int n = 6; n <= 8; ++n)
    m.masses.push_back({double(n), 2.0, 2.0, 2.0, 0, 0, 0.5});
  m.Load(6, 1, {10, 0, -5, 0, 0, 0});
  m.Load(8, 2, {0, -8, 0, 0, 0, 1});
  m.wallMats.push_back({3e7, 0, 0.2});
  m.walls.push_back({{3, 4, 8, 7}});
  m.slabMats.push_back({3e7, 0, 0.2});
  m.slabs.push_back({{5, 6, 7, 8}, 1, 120, 0});
  return m;
}

// A cantilever with a modal analysis: the short path through the reader.
TestModel ModalCantilever()
{
  TestModel m;
  m.kind = 1;
  m.modes = 2;
  m.AddNode(0, 0, 0);
  m.AddNode(0, 0, 2);
  m.AddNode(0, 0, 4);
  m.Section(2e8, 8e7, 0.01, 0.005, 0.005, 1e-5, 1e-4, 2e-4);
  m.AddFrame(1, 2);
  m.AddFrame(2, 3);
  m.Fix(1);
  m.masses.push_back({2, 1, 1, 1, 0, 0, 0});
  m.masses.push_back({3, 1, 1, 1, 0, 0, 0});
  m.Load(3, 1, {1, 2, -3, 0, 0, 0});
  return m;
}

TEST(ModelMutationTest, ModeWithoutPeriodCouplesWithItselfByOne)
{
  // Found by the mutations below: a mass of 2e30 leaves the second mode with
  // a period of 0; its coupling with itself is 1 in the spectrum report as in
  // the CQC sum, not 0 / 0.
  TestModel m = StoreyModel();
  m.masses[1][2] = 2e30;
  WorkDir dir;
  AnalysisContext ctx;
  ASSERT_EQ(RunModel(m, dir, ctx), 5.3);
  ASSERT_EQ(ctx.periods.size(), 2u);
  EXPECT_EQ(ctx.periods[1], 0.0);
  const std::string sp = ReadText(dir.Path("SP"));
  EXPECT_EQ(sp.find("nan"), std::string::npos) << sp;
  EXPECT_NE(sp.find("各振型的耦合系数:\n   1.00000   0.00000\n   0.00000   1.00000\n"), std::string::npos) << sp;
}

// Numbers that break the file's rules or the engine's arithmetic.
const char* const kHostile[] = {"0",          "-1",          "1",          "2",           "3",       "4",     "7",
                                "2147483647", "-2147483648", "2147483648", "99999999999", "nan",     "-nan",  "inf",
                                "-inf",       "1e39",        "-1e39",      "3.4e38",      "-3.4e38", "1e-45", "1e-39",
                                "0x1p127",    "0.0",         "-0",         "1e-7",        "1e30",    "x"};

struct Token {
  size_t at, len;
};

std::vector<Token> Numbers(const std::string& text)
{
  std::vector<Token> out;
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if ((c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.') {
      size_t j = i;
      while (j < text.size() && std::strchr("0123456789+-.eE", text[j]))
        ++j;
      out.push_back({i, j - i});
      i = j;
    } else {
      ++i;
    }
  }
  return out;
}

std::vector<size_t> LineStarts(const std::string& text)
{
  std::vector<size_t> out{0};
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\n' && i + 1 < text.size())
      out.push_back(i + 1);
  return out;
}

// One to three edits of a valid file, chosen by the generator.
std::string Mutate(const std::string& base, std::mt19937& rng)
{
  std::string text = base;
  auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
  const int edits = 1 + static_cast<int>(pick(3));
  for (int e = 0; e < edits; ++e) {
    const std::vector<Token> nums = Numbers(text);
    const std::vector<size_t> lines = LineStarts(text);
    if (nums.empty() || text.empty())
      break;
    const Token t = nums[pick(nums.size())];
    switch (pick(10)) {
    case 0:
    case 1:
    case 2: // a hostile number in place of a number
      text.replace(t.at, t.len, kHostile[pick(sizeof kHostile / sizeof kHostile[0])]);
      break;
    case 3: { // a small or large count or code
      const int v = std::uniform_int_distribution<int>(-3, 40)(rng) * (pick(4) ? 1 : 1000);
      text.replace(t.at, t.len, std::to_string(v));
      break;
    }
    case 4: // a number scaled far out
      text.replace(t.at, t.len, text.substr(t.at, t.len) + (pick(2) ? "e30" : "e-30"));
      break;
    case 5: // a number dropped or repeated
      if (pick(2))
        text.erase(t.at, t.len);
      else
        text.insert(t.at, text.substr(t.at, t.len) + ",");
      break;
    case 6: // cut short
      text.resize(pick(text.size()));
      break;
    case 7: { // a line dropped or repeated
      const size_t l = pick(lines.size());
      const size_t from = lines[l], to = l + 1 < lines.size() ? lines[l + 1] : text.size();
      if (pick(2))
        text.erase(from, to - from);
      else
        text.insert(from, text.substr(from, to - from));
      break;
    }
    case 8: { // a hostile first number of a line: counts, kinds and group types live there
      const size_t from = lines[pick(lines.size())];
      const size_t at = text.find_first_not_of(" \t\r\n", from);
      if (at != std::string::npos) {
        size_t to = at;
        while (to < text.size() && std::strchr("0123456789+-.eE", text[to]))
          ++to;
        text.replace(at, to - at, kHostile[pick(sizeof kHostile / sizeof kHostile[0])]);
      }
      break;
    }
    default: { // a comma lost or added
      const size_t comma = text.find(',', t.at);
      if (comma != std::string::npos && pick(2))
        text[comma] = ' ';
      else
        text.insert(t.at, ",");
      break;
    }
    }
  }
  return text;
}

void EmptyFolder(const std::string& dir)
{
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d))
      if (e->d_name[0] != '.')
        unlink((dir + "/" + e->d_name).c_str());
    closedir(d);
  }
}

// The first value of a result file that is not a number, or an empty text.
std::string NonFiniteIn(const WorkDir& dir)
{
  for (const char* s : {"Sol", "F1T", "F1Et", "F3t", "F3Et", "RIZ", "SP"}) {
    const std::string text = ReadText(dir.Path(s));
    for (const char* bad : {"nan", "inf", "NAN", "INF"})
      if (text.find(bad) != std::string::npos)
        return std::string(s) + " holds " + bad;
  }
  for (const char* s : {"F2", "F2E", "pd1", "RZ1"}) {
    const std::string bytes = ReadText(dir.Path(s));
    for (size_t i = 0; i + 8 <= bytes.size(); i += 8) {
      double v;
      std::memcpy(&v, bytes.data() + i, 8);
      if (!std::isfinite(v))
        return std::string(s) + " holds a value that is not finite";
    }
  }
  return std::string();
}

// Shared with the child: the case it is working on and what went wrong.
struct Shared {
  volatile int current;
  char failure[512];
};

// Current address space plus the allowance: the sanitizers reserve a large
// space of their own before the run starts.
void LimitMemory(size_t allowance)
{
  std::FILE* f = std::fopen("/proc/self/status", "r");
  size_t kb = 0;
  char line[256];
  while (f && std::fgets(line, sizeof line, f))
    if (std::sscanf(line, "VmSize: %zu kB", &kb) == 1)
      break;
  if (f)
    std::fclose(f);
  rlimit r;
  r.rlim_cur = r.rlim_max = kb * 1024 + allowance;
  setrlimit(RLIMIT_AS, &r);
}

// A case that spins is caught by the CPU it burns, so a loaded machine that
// only delays the run is not taken for a hang; the wall-clock alarm is kept,
// far looser, for a case that blocks without working.
constexpr long kCaseCpuSeconds = 5;
constexpr unsigned kCaseWallSeconds = 120;
constexpr size_t kMemory = size_t(1) << 30;
constexpr int kBatch = 50;

// Runs cases [first, end) in one child; returns the index of the first case
// that failed (crashed, hung or reported a non-finite result as success), or
// end. The reason goes to `why`.
int RunBatch(const std::vector<std::string>& cases, int first, int end, Shared* shared, std::string& why)
{
  shared->current = first;
  shared->failure[0] = '\0';
  const pid_t pid = fork();
  if (pid < 0) {
    why = "fork failed";
    return first;
  }
  if (pid == 0) {
    LimitMemory(kMemory);
    CMessageCollector quiet;
    WorkDir dir;
    for (int i = first; i < end; ++i) {
      shared->current = i;
      itimerval cpu{};
      cpu.it_value.tv_sec = kCaseCpuSeconds;
      setitimer(ITIMER_PROF, &cpu, nullptr);
      alarm(kCaseWallSeconds);
      EmptyFolder(dir.Dir());
      WriteText(dir.Path("dat"), cases[static_cast<size_t>(i)]);
      AnalysisContext ctx;
      const double code = RunAnalysis(ctx, dir.Prefix());
      if (code >= 5.0) {
        const std::string bad = NonFiniteIn(dir);
        if (!bad.empty()) {
          std::snprintf(shared->failure, sizeof shared->failure, "code %.1f, %s", code, bad.c_str());
          _exit(3);
        }
      }
      quiet.Clear();
    }
    alarm(0);
    const itimerval off{};
    setitimer(ITIMER_PROF, &off, nullptr);
    EmptyFolder(dir.Dir());
    rmdir(dir.Dir().c_str());
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
    return end;
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGPROF)
    why = "no answer within the CPU time limit";
  else if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM)
    why = "no answer within the wall-clock limit";
  else if (WIFSIGNALED(status))
    why = std::string("killed by signal ") + strsignal(WTERMSIG(status));
  else if (WEXITSTATUS(status) == 3)
    why = std::string("success with a result that is not finite: ") + shared->failure;
  else
    why = "exit status " + std::to_string(WEXITSTATUS(status)) + " (a sanitizer report is above)";
  return shared->current;
}

TEST(ModelMutationTest, MutatedInputNeverCrashesHangsOrPassesNonFiniteResults)
{
  const struct {
    const char* name;
    TestModel model;
    int count;
    unsigned seed;
  } bases[] = {{"storey", StoreyModel(), 2000, 20240611u}, {"cantilever", ModalCantilever(), 1000, 7u}};
  void* mem = mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(mem, MAP_FAILED);
  Shared* shared = static_cast<Shared*>(mem);
  for (const auto& b : bases) {
    SCOPED_TRACE(b.name);
    const std::string base = b.model.Text();
    {
      // The unmutated file is a complete run, so the mutations start from
      // something the engine accepts.
      WorkDir dir;
      AnalysisContext ctx;
      CMessageCollector quiet;
      ASSERT_EQ(RunModel(b.model, dir, ctx), b.model.kind == 2 ? 5.3 : 5.1);
    }
    std::mt19937 rng(b.seed);
    std::vector<std::string> cases;
    for (int i = 0; i < b.count; ++i)
      cases.push_back(Mutate(base, rng));
    int failures = 0;
    for (int first = 0; first < b.count;) {
      const int end = std::min(first + kBatch, b.count);
      std::string why;
      const int stop = RunBatch(cases, first, end, shared, why);
      if (stop < end) {
        if (++failures <= 3)
          ADD_FAILURE() << "case " << stop << ": " << why << "\n--- input ---\n" << cases[static_cast<size_t>(stop)];
        first = stop + 1;
      } else {
        first = end;
      }
    }
    EXPECT_EQ(failures, 0);
  }
  munmap(mem, sizeof(Shared));
}

} // namespace

// Reading of the analysis input file prefix + "dat".
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "AnalysisContext.h"

namespace {

// Reads the file's numbers the way the scan formats of its records do: blanks
// match any white space, commas must be present. Every value is checked: a
// file that breaks the rules ends the run naming the file, the line and the
// field where it happened.
class Scanner {
public:
  Scanner(std::string text, std::string path) : text_(std::move(text)), path_(std::move(path)) { p_ = text_.c_str(); }

  const std::string& Path() const { return path_; }
  int Line() const { return line_; }

  [[noreturn]] void Fail(const std::string& what) const { FailAt(line_, what); }
  [[noreturn]] void FailAt(int line, const std::string& what) const
  {
    throw SolverError(InputErrorText(path_, line, what));
  }

  void SkipWs()
  {
    while (*p_ == ' ' || *p_ == '\t' || *p_ == '\n' || *p_ == '\r' || *p_ == '\v' || *p_ == '\f') {
      if (*p_ == '\n')
        ++line_;
      ++p_;
    }
  }

  // The comma that separates the field `what` from the one before it.
  void Comma(const std::string& what)
  {
    SkipWs();
    if (*p_ != ',')
      Fail("缺少逗号（" + what + "）");
    ++p_;
  }

  int Int(const std::string& what)
  {
    SkipWs();
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(p_, &end, 10);
    if (end == p_)
      Fail("无法读取整数（" + what + "）");
    if (errno == ERANGE || v < INT_MIN || v > INT_MAX)
      Fail("整数超出范围（" + what + "）");
    p_ = end;
    return static_cast<int>(v);
  }

  // Reals are single precision in the file; the model keeps them widened.
  // What single precision cannot hold ("nan", "inf", 1e39) is no value: it
  // would turn every result it touches into no number at all. Only the
  // decimal forms the file is written in are read, in the "C" locale
  // whatever the process's: a hexadecimal float (0x1p127) or a number
  // running into letters is no value of this file.
  double Real(const std::string& what)
  {
    SkipWs();
    const char* start = p_;
    if (*start == '+' && (std::isdigit(static_cast<unsigned char>(start[1])) || start[1] == '.'))
      ++start;
    float v = 0.0f;
    const std::from_chars_result r = std::from_chars(start, text_.c_str() + text_.size(), v);
    if (r.ptr == start || std::isalnum(static_cast<unsigned char>(*r.ptr)) || *r.ptr == '.' || *r.ptr == '_')
      Fail("无法读取实数（" + what + "）");
    if (r.ec != std::errc() || !std::isfinite(v))
      Fail("实数不是有限数值或超出单精度范围（" + what + "）");
    p_ = r.ptr;
    return static_cast<double>(v);
  }

  int NextInt(const std::string& what)
  {
    Comma(what);
    return Int(what);
  }

  double NextReal(const std::string& what)
  {
    Comma(what);
    return Real(what);
  }

  // A count that cannot fit in the rest of the file is an error, not an
  // allocation of whatever size it says.
  int Count(const std::string& what)
  {
    int n = Int(what);
    if (n < 0)
      Fail("数目为负（" + what + "）");
    if (static_cast<size_t>(n) > text_.size())
      Fail("数目超出文件内容（" + what + "）");
    return n;
  }

  int NextCount(const std::string& what)
  {
    Comma(what);
    return Count(what);
  }

  // n further values of a record, each after a comma.
  void Reals(double* out, int n, const std::string& what)
  {
    for (int i = 0; i < n; ++i)
      out[i] = NextReal(n > 1 ? Format("%s第%d项", what.c_str(), i + 1) : what);
  }

  int Ref(int count, bool allowNone, const std::string& what)
  {
    int v = Int(what);
    if (v < (allowNone ? 0 : 1) || v > count)
      Fail(Format("编号 %d 超出范围 %d..%d（", v, allowNone ? 0 : 1, count) + what + "）");
    return v - 1;
  }

  int NextRef(int count, bool allowNone, const std::string& what)
  {
    Comma(what);
    return Ref(count, allowNone, what);
  }

private:
  std::string text_;
  std::string path_;
  const char* p_;
  int line_ = 1;
};

// Selection sort by z, highest first; the first of equal heights stays first.
template <class T, class ZOf> void SortByZ(std::vector<T>& v, ZOf z)
{
  for (size_t i = 0; i + 1 < v.size(); ++i) {
    size_t best = i;
    for (size_t k = i + 1; k < v.size(); ++k)
      if (z(v[k]) > z(v[best]))
        best = k;
    if (best != i)
      std::swap(v[i], v[best]);
  }
}

void ReadShellGroup(Scanner& s, AnalysisContext& ctx, std::vector<ShellElementRecord>& elems,
                    std::vector<std::array<double, 3>>& mats, const std::string& what)
{
  int nm = s.Count(what + "材料数");
  int ne = s.NextCount(what + "单元数");
  mats.assign(static_cast<size_t>(nm), {});
  for (auto& m : mats) {
    s.Int(what + "材料号");
    s.Reals(m.data(), 3, what + "材料");
  }
  elems.assign(static_cast<size_t>(ne), {});
  for (auto& e : elems) {
    s.Int(what + "单元号");
    for (int& n : e.node)
      n = s.NextRef(ctx.nodeCount, false, what + "单元节点");
    e.material = s.NextRef(nm, false, what + "单元材料");
    e.thickness = s.NextInt(what + "单元厚度");
    e.angle = s.NextInt(what + "单元角度");
  }
}

void ParseModel(AnalysisContext& ctx, Scanner& s);

} // namespace

void RemoveResultFiles(const AnalysisContext& ctx)
{
  static const char* const kOld[] = {"KKK",  "eqt", "dia", "id",  "LOD",  "MM",  "RZ1", "Sol", "F1T",
                                     "F1Et", "F2",  "F2E", "F3t", "F3Et", "RIZ", "SPF", "SP0"};
  for (const char* suffix : kOld)
    if (FileExists(ctx.Path(suffix)))
      RemoveFile(ctx.Path(suffix));
}

bool ReadModel(AnalysisContext& ctx)
{
  const std::string path = ctx.Path("dat");
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    ShowMessage("找不到" + path + "文件！请回到前处理生成！");
    return false;
  }
  std::ostringstream buf;
  buf << in.rdbuf();
  Scanner s(buf.str(), path);
  try {
    ParseModel(ctx, s);
  } catch (const SolverError&) {
    // The folder now holds an input that the earlier results do not belong to.
    RemoveResultFiles(ctx);
    throw;
  }
  ctx.staticStage = 1;
  RemoveResultFiles(ctx);
  return true;
}

void CheckModeCount(const AnalysisContext& ctx)
{
  if (ctx.kind != 0 && ctx.modeCount > ctx.neq)
    throw SolverError(InputErrorText(ctx.Path("dat"), ctx.modeCountLine,
                                     Format("振型数 %d 超过模型的自由度数 %d（振型数）", ctx.modeCount, ctx.neq)));
}

namespace {

// The number of modes: at least one, and no more than the nodes have freedoms
// (the numbering then bounds it by the free ones).
int ReadModeCount(AnalysisContext& ctx, Scanner& s)
{
  const int m = s.Int("振型数");
  ctx.modeCountLine = s.Line();
  if (m < 1)
    s.Fail(Format("振型数 %d 应至少为 1（振型数）", m));
  if (static_cast<int64_t>(m) > 6 * static_cast<int64_t>(ctx.nodeCount))
    s.Fail(Format("振型数 %d 超过节点自由度总数 %lld（振型数）", m, 6LL * ctx.nodeCount));
  return m;
}

// The header: counts, the analysis kind and the node sorting axes.
void ReadHeader(AnalysisContext& ctx, Scanner& s)
{
  ctx.nodeCount = s.Count("节点数");
  ctx.groupCount = s.NextCount("单元组数");
  ctx.caseCount = s.NextCount("工况数");
  ctx.kind = s.NextInt("计算类型");
  if (ctx.kind < 0 || ctx.kind > 2)
    s.Fail(Format("计算类型 %d 应为 0、1 或 2（计算类型）", ctx.kind));
  for (int& a : ctx.sortAxis) {
    a = s.NextInt("排序坐标轴");
    if (a < 1 || a > 3)
      s.Fail(Format("排序坐标轴 %d 应为 1、2 或 3（排序坐标轴）", a));
    --a;
  }
}

// The modes of kind 1, the spectrum and its directions of kind 2, and the
// subspace the modes take.
void ReadAnalysisParameters(AnalysisContext& ctx, Scanner& s)
{
  if (ctx.kind == 1) {
    ctx.modeCount = ReadModeCount(ctx, s);
    ctx.eigenTol = static_cast<float>(s.NextReal("收敛精度"));
  } else if (ctx.kind == 2) {
    ctx.alphaMax = static_cast<float>(s.Real("地震影响系数最大值"));
    ctx.Tg = static_cast<float>(s.NextReal("特征周期"));
    ctx.gamma = static_cast<float>(s.NextReal("衰减指数"));
    ctx.Tmax = static_cast<float>(s.NextReal("最长周期"));
    s.Comma("振型数");
    ctx.modeCount = ReadModeCount(ctx, s);
    ctx.dirCount = s.NextInt("地震方向数");
    if (ctx.dirCount < 1 || ctx.dirCount > 10)
      s.Fail(Format("地震方向数 %d 应在 1 到 10 之间（地震方向数）", ctx.dirCount));
    ctx.periodFactor = s.NextReal("周期折减系数");
    ctx.eigenTol = static_cast<float>(s.NextReal("收敛精度"));
    ctx.damping = s.NextReal("阻尼比");
    ctx.eccentric = s.NextInt("偶然偏心");
    ctx.angles.assign(static_cast<size_t>(ctx.dirCount), 0.0);
    for (int d = 0; d < ctx.dirCount; ++d)
      ctx.angles[static_cast<size_t>(d)] = d ? s.NextReal("地震方向角") : s.Real("地震方向角");
  }
  if (ctx.kind != 0) {
    // Wider than int: the bound on the modes keeps these sums small, but
    // they are formed before anything else limits them.
    const int64_t m = ctx.modeCount;
    ctx.subspaceSize = static_cast<int>(std::min<int64_t>({2 * m, m + 8, INT_MAX}));
  }
  ctx.periods.assign(static_cast<size_t>(std::max(ctx.modeCount, 0)), 0.0);
}

// The nodes and their masters (a master is never a slave itself), the
// masters by height and their floors.
void ReadNodes(AnalysisContext& ctx, Scanner& s)
{
  const int N = ctx.nodeCount;
  ctx.nodes.assign(static_cast<size_t>(N), {});
  std::vector<int> nodeLine(static_cast<size_t>(N), 0);
  for (int i = 0; i < N; ++i) {
    auto& n = ctx.nodes[static_cast<size_t>(i)];
    s.Int("节点号");
    s.Reals(n.data(), 3, "节点坐标");
    int m = s.NextRef(N, true, "主节点");
    nodeLine[static_cast<size_t>(i)] = s.Line();
    n[3] = (m >= 0 && m != i) ? m : -1;
    if (m >= 0 && std::find(ctx.masters.begin(), ctx.masters.end(), m) == ctx.masters.end()) {
      if (ctx.masters.size() >= 500)
        s.Fail("刚性楼板主节点多于500个（主节点）");
      ctx.masters.push_back(m);
    }
  }
  for (int i = 0; i < N; ++i) {
    int m = static_cast<int>(ctx.nodes[static_cast<size_t>(i)][3]);
    if (m >= 0 && ctx.nodes[static_cast<size_t>(m)][3] >= 0)
      s.FailAt(nodeLine[static_cast<size_t>(i)], Format("%d号节点的主节点%d号本身是从节点（主节点）", i + 1, m + 1));
  }
  SortByZ(ctx.masters, [&](int m) { return ctx.nodes[static_cast<size_t>(m)][2]; });
  ctx.floors.assign(ctx.masters.size(), {});
  for (auto& f : ctx.floors) {
    s.Int("楼层号");
    s.Reals(f.data(), 2, "楼层尺寸");
  }
}

void ReadRestraints(AnalysisContext& ctx, Scanner& s)
{
  ctx.restraints.assign(static_cast<size_t>(s.Count("约束数")), {});
  for (auto& r : ctx.restraints) {
    s.Int("约束号");
    r[0] = s.NextRef(ctx.nodeCount, false, "约束节点");
    for (int k = 1; k < 7; ++k)
      r[static_cast<size_t>(k)] = s.NextInt("约束代码");
  }
}

// Springs or masses: a node and six values a row.
void ReadNodeRows(AnalysisContext& ctx, Scanner& s, std::vector<std::array<double, 7>>& rows, const std::string& what)
{
  rows.assign(static_cast<size_t>(s.Count(what + "数")), {});
  for (auto& r : rows) {
    s.Int(what + "号");
    r[0] = s.NextRef(ctx.nodeCount, false, what + "节点");
    s.Reals(&r[1], 6, what);
  }
}

// Masses on slaves move to their masters, with the inertia of the lever arm;
// a moved row is marked -1.
void MoveSlaveMasses(AnalysisContext& ctx)
{
  for (size_t i = 0; i < ctx.masses.size(); ++i) {
    auto& row = ctx.masses[i];
    int node = static_cast<int>(row[0]);
    if (node < 0)
      continue;
    int m = static_cast<int>(ctx.nodes[static_cast<size_t>(node)][3]);
    if (m < 0)
      continue;
    double dx = ctx.nodes[static_cast<size_t>(m)][0] - ctx.nodes[static_cast<size_t>(node)][0];
    double dy = ctx.nodes[static_cast<size_t>(m)][1] - ctx.nodes[static_cast<size_t>(node)][1];
    double d2 = dx * dx + dy * dy;
    int target = -1;
    for (size_t k = 0; k < ctx.masses.size(); ++k)
      if (k != i && static_cast<int>(ctx.masses[k][0]) == m && ctx.masses[k][0] >= 0)
        target = static_cast<int>(k);
    if (target >= 0) {
      auto& t = ctx.masses[static_cast<size_t>(target)];
      for (int k = 1; k <= 5; ++k)
        t[static_cast<size_t>(k)] += row[static_cast<size_t>(k)];
      t[6] += row[6] + row[1] * d2;
      row[0] = -1;
    } else {
      row[0] = m;
      row[6] += row[1] * d2;
    }
  }
}

// The mass rows left, by height; the subspace stays below three times
// their number.
void KeepMassRows(AnalysisContext& ctx)
{
  {
    std::vector<std::array<double, 7>> kept;
    for (auto& r : ctx.masses)
      if (r[0] >= 0)
        kept.push_back(r);
    ctx.masses.swap(kept);
  }
  SortByZ(ctx.masses, [&](const std::array<double, 7>& r) { return ctx.nodes[static_cast<size_t>(r[0])][2]; });
  if (ctx.kind != 0) {
    const int64_t c = 3 * static_cast<int64_t>(ctx.masses.size());
    if (ctx.subspaceSize >= c)
      ctx.subspaceSize = static_cast<int>(c - 1);
    if (ctx.modeCount > c)
      ShowMessage("需求的振型数大于有效质点总数的3倍，请减小振型数量!");
  }
}

void ReadLoads(AnalysisContext& ctx, Scanner& s)
{
  ctx.loads.assign(static_cast<size_t>(s.Count("节点荷载数")), {});
  for (auto& l : ctx.loads) {
    s.Int("荷载号");
    l[0] = s.NextRef(ctx.nodeCount, false, "荷载节点");
    l[1] = s.NextRef(ctx.caseCount, false, "荷载工况");
    s.Reals(&l[2], 6, "节点荷载");
  }
}

// The frame group: sections, offsets, end releases and members.
void ReadFrameGroup(AnalysisContext& ctx, Scanner& s)
{
  const int N = ctx.nodeCount;
  int ns = s.Count("截面数");
  int no = s.NextCount("偏心数");
  int nr = s.NextCount("杆端释放数");
  int ne = s.NextCount("杆件数");
  ctx.sections.assign(static_cast<size_t>(ns), {});
  for (auto& sec : ctx.sections) {
    s.Int("截面号");
    s.Reals(sec.data(), 12, "截面");
  }
  ctx.offsets.assign(static_cast<size_t>(no), {});
  for (auto& o : ctx.offsets) {
    s.Int("偏心号");
    s.Reals(o.data(), 6, "偏心");
  }
  ctx.releases.assign(static_cast<size_t>(nr), {});
  for (auto& r : ctx.releases) {
    s.Int("释放号");
    for (int& c : r)
      c = s.NextInt("杆端释放代码");
  }
  ctx.frames.assign(static_cast<size_t>(ne), {});
  for (auto& e : ctx.frames) {
    s.Int("杆件号");
    e.nodeI = s.NextRef(N, false, "杆件I端节点");
    e.nodeJ = s.NextRef(N, false, "杆件J端节点");
    e.beta = s.NextInt("杆件转角");
    e.section = s.NextRef(ns, false, "杆件截面");
    e.offset = s.NextRef(no, true, "杆件偏心");
    e.release = s.NextRef(nr, true, "杆件释放");
    e.taperDir = s.NextInt("变截面方向");
    e.kind = s.NextInt("杆件类型");
    e.factor = s.NextReal("惯性矩放大系数");
    if (e.kind == 2 || e.kind == 3)
      ctx.tensionCompression = true;
  }
}

// The element groups: frames, walls or slabs.
void ReadGroups(AnalysisContext& ctx, Scanner& s)
{
  for (int g = 0; g < ctx.groupCount; ++g) {
    const int type = s.Int("单元组类型");
    if (type < 1 || type > 3)
      s.Fail(Format("单元组类型 %d 应为 1、2 或 3（单元组类型）", type));
    ctx.groupTypes.push_back(type - 1);
    if (type == 1) {
      ReadFrameGroup(ctx, s);
    } else {
      ctx.tensionCompression = false;
      if (type == 2)
        ReadShellGroup(s, ctx, ctx.walls, ctx.wallMaterials, "墙");
      else
        ReadShellGroup(s, ctx, ctx.slabs, ctx.slabMaterials, "板");
    }
  }
}

void ParseModel(AnalysisContext& ctx, Scanner& s)
{
  ReadHeader(ctx, s);
  ReadAnalysisParameters(ctx, s);
  ReadNodes(ctx, s);
  ReadRestraints(ctx, s);
  ReadNodeRows(ctx, s, ctx.springs, "弹簧");
  ReadNodeRows(ctx, s, ctx.masses, "集中质量");
  MoveSlaveMasses(ctx);
  KeepMassRows(ctx);
  ReadLoads(ctx, s);
  ReadGroups(ctx, s);
}

} // namespace

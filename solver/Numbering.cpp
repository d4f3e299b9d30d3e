// Equation numbering, skyline profile and block partition.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>

#include "AnalysisContext.h"

namespace {

// Stable ascending sort by one coordinate (equal values keep their order).
void BubbleSort(std::vector<int>& order, size_t from, size_t to, const AnalysisContext& ctx, int axis)
{
  auto c = [&](int n) { return ctx.nodes[static_cast<size_t>(n)][static_cast<size_t>(axis)]; };
  std::stable_sort(order.begin() + static_cast<std::ptrdiff_t>(from), order.begin() + static_cast<std::ptrdiff_t>(to),
                   [&](int a, int b) { return c(a) < c(b); });
}

// Groups of nodes that agree within 1 mm in the given axes are sorted by the next axis.
void SortGroups(std::vector<int>& order, const AnalysisContext& ctx, const int* axes, int nAxes, int sortAxis)
{
  size_t i = 0;
  while (i + 1 < order.size()) {
    size_t j = i + 1;
    while (j < order.size()) {
      bool same = true;
      for (int a = 0; a < nAxes; ++a) {
        double d = ctx.nodes[static_cast<size_t>(order[j])][static_cast<size_t>(axes[a])] -
                   ctx.nodes[static_cast<size_t>(order[i])][static_cast<size_t>(axes[a])];
        if (!(std::abs(d) < 0.001))
          same = false;
      }
      if (!same)
        break;
      ++j;
    }
    if (j - i > 1)
      BubbleSort(order, i, j, ctx, sortAxis);
    i = j;
  }
}

// The nodes in numbering order: by the third sorting axis, then within 1 mm
// of it by the second, then by the first.
std::vector<int> OrderNodes(const AnalysisContext& ctx)
{
  const int N = ctx.nodeCount;
  std::vector<int> order(static_cast<size_t>(N));
  for (int i = 0; i < N; ++i)
    order[static_cast<size_t>(i)] = i;
  if (N >= 2) {
    const int a1 = ctx.sortAxis[0], a2 = ctx.sortAxis[1], a3 = ctx.sortAxis[2];
    BubbleSort(order, 0, order.size(), ctx, a3);
    const int g1[1] = {a3};
    SortGroups(order, ctx, g1, 1, a2);
    const int g2[2] = {a3, a2};
    SortGroups(order, ctx, g2, 2, a1);
  }
  return order;
}

// Equation numbers of the free freedoms in node order; a slave shares its
// master's in-plane freedoms (x, y and the rotation about z).
void NumberEquations(AnalysisContext& ctx, const std::vector<int>& order)
{
  const int N = ctx.nodeCount;
  ctx.eqn.assign(static_cast<size_t>(N), {-1, -1, -1, -1, -1, -1});
  std::vector<std::array<bool, 6>> fixed(static_cast<size_t>(N), {false, false, false, false, false, false});
  for (const auto& r : ctx.restraints)
    for (int k = 0; k < 6; ++k)
      if (r[static_cast<size_t>(k) + 1] == 1)
        fixed[static_cast<size_t>(r[0])][static_cast<size_t>(k)] = true;
  int64_t counter = 0;
  for (int n : order) {
    bool slave = ctx.nodes[static_cast<size_t>(n)][3] >= 0;
    for (int k = 0; k < 6; ++k) {
      if (fixed[static_cast<size_t>(n)][static_cast<size_t>(k)])
        continue;
      if (slave && (k == 0 || k == 1 || k == 5))
        continue;
      if (counter >= INT_MAX)
        throw SolverError("方程数超出计算程序的范围！");
      ctx.eqn[static_cast<size_t>(n)][static_cast<size_t>(k)] = static_cast<int>(counter++);
    }
  }
  for (int n = 0; n < N; ++n) {
    int m = static_cast<int>(ctx.nodes[static_cast<size_t>(n)][3]);
    if (m >= 0)
      for (int k : {0, 1, 5})
        ctx.eqn[static_cast<size_t>(n)][static_cast<size_t>(k)] =
            ctx.eqn[static_cast<size_t>(m)][static_cast<size_t>(k)];
  }
  ctx.neq = static_cast<int>(counter);
}

// The skyline: each equation's column height over the elements that join
// it, and the diagonal addresses.
std::vector<int64_t> SkylineProfile(AnalysisContext& ctx)
{
  const int neq = ctx.neq;
  std::vector<int64_t> h(static_cast<size_t>(neq), 1);
  auto raise = [&](const int* eq, int n) {
    int emin = INT_MAX;
    for (int k = 0; k < n; ++k)
      if (eq[k] >= 0)
        emin = std::min(emin, eq[k]);
    for (int k = 0; k < n; ++k)
      if (eq[k] >= 0)
        h[static_cast<size_t>(eq[k])] = std::max<int64_t>(h[static_cast<size_t>(eq[k])], eq[k] - emin + 1);
  };
  for (size_t e = 0; e < ctx.frames.size(); ++e) {
    int eq[12];
    FrameEquations(ctx, static_cast<int>(e), eq);
    raise(eq, 12);
  }
  for (const auto* list : {&ctx.walls, &ctx.slabs})
    for (const auto& el : *list) {
      int eq[24];
      for (int k = 0; k < 4; ++k)
        for (int f = 0; f < 6; ++f)
          eq[k * 6 + f] = ctx.eqn[static_cast<size_t>(el.node[k])][static_cast<size_t>(f)];
      raise(eq, 24);
    }
  ctx.addr.assign(static_cast<size_t>(neq), 0);
  for (int j = 0; j < neq; ++j)
    ctx.addr[static_cast<size_t>(j)] = (j ? ctx.addr[static_cast<size_t>(j) - 1] : -1) + h[static_cast<size_t>(j)];
  return h;
}

// The blocks of whole columns that fit the buffer, each with the first
// block its columns reach up to.
void PartitionBlocks(AnalysisContext& ctx, const std::vector<int64_t>& h)
{
  const int neq = ctx.neq;
  const int64_t limit = ctx.options.blockTerms;
  ctx.blocks.clear();
  if (neq <= 0)
    return;
  int64_t prev = -1;
  BlockRecord cur;
  cur.first = 0;
  for (int b = 0; b < neq; ++b) {
    if (h[static_cast<size_t>(b)] > limit)
      throw SolverError(Format("第%d个方程的刚度矩阵列高%lld超过计算程序分块容量%lld，无法计算！", b + 1,
                               static_cast<long long>(h[static_cast<size_t>(b)]), static_cast<long long>(limit)));
    if (ctx.addr[static_cast<size_t>(b)] - prev > limit) {
      cur.last = b - 1;
      ctx.blocks.push_back(cur);
      cur.first = b;
      prev = ctx.addr[static_cast<size_t>(b) - 1];
    }
  }
  cur.last = neq - 1;
  ctx.blocks.push_back(cur);
  for (size_t bi = 0; bi < ctx.blocks.size(); ++bi) {
    auto& b = ctx.blocks[bi];
    b.count = ctx.addr[static_cast<size_t>(b.last)] - (b.first ? ctx.addr[static_cast<size_t>(b.first) - 1] : -1);
    int64_t m = INT64_MAX;
    for (int j = b.first; j <= b.last; ++j)
      m = std::min(m, ctx.Top(j));
    for (size_t c = 0; c <= bi; ++c)
      if (ctx.blocks[c].first <= m && m <= ctx.blocks[c].last) {
        b.connected = static_cast<int>(c);
        break;
      }
  }
}

// "eqt": every node's equations and the blocks, for people.
void WriteEquationText(const AnalysisContext& ctx)
{
  const int N = ctx.nodeCount, neq = ctx.neq;
  TextFile eqt(ctx.Path("eqt"));
  eqt.Printf("\tEquation of every joint:\n");
  for (int n = 0; n < N; ++n) {
    eqt.Printf(" %6d ", n);
    for (int k = 0; k < 6; ++k)
      eqt.Printf("%7d", ctx.eqn[static_cast<size_t>(n)][static_cast<size_t>(k)]);
    eqt.Printf("\n");
  }
  eqt.Printf("\tTotal equations is %8d\n", neq);
  if (neq > 0) {
    eqt.Printf("\n\t Block informations:\n");
    eqt.Printf("\tkBlock=%4d  \n", static_cast<int>(ctx.blocks.size()));
    for (size_t bi = 0; bi < ctx.blocks.size(); ++bi) {
      const auto& b = ctx.blocks[bi];
      eqt.Printf("%3d, min=%10d  max=%10d   connected=%3d  total=%6lld\n", static_cast<int>(bi), b.first, b.last,
                 b.connected, static_cast<long long>(b.count));
    }
  }
  eqt.Close();
}

// "id" (the diagonal addresses) and "IDt" (every node's equations), in the
// 32-bit integers of the work files.
void WriteNumberingFiles(const AnalysisContext& ctx)
{
  if (ctx.neq > 0 && ctx.addr.back() > INT_MAX)
    throw SolverError("刚度矩阵元素总数超出计算程序的范围！");
  {
    BinFile id(ctx.Path("id"), "wb");
    int32_t n32 = ctx.neq;
    id.Write(&n32, 4);
    std::vector<int32_t> a(ctx.addr.begin(), ctx.addr.end());
    id.Write(a.data(), a.size() * 4);
    id.Close();
  }
  {
    BinFile idt(ctx.Path("IDt"), "wb");
    int32_t n32 = ctx.nodeCount;
    idt.Write(&n32, 4);
    for (const auto& e : ctx.eqn) {
      int32_t v[6];
      for (int k = 0; k < 6; ++k)
        v[k] = e[static_cast<size_t>(k)];
      idt.Write(v, sizeof v);
    }
    idt.Close();
  }
}

} // namespace

void Preprocess(AnalysisContext& ctx)
{
  NumberEquations(ctx, OrderNodes(ctx));
  const std::vector<int64_t> h = SkylineProfile(ctx);
  PartitionBlocks(ctx, h);
  WriteEquationText(ctx);
  WriteNumberingFiles(ctx);
  ctx.staticStage = 2;
}

void FrameEquations(const AnalysisContext& ctx, int e, int eq[12])
{
  const auto& el = ctx.frames[static_cast<size_t>(e)];
  for (int k = 0; k < 6; ++k) {
    eq[k] = ctx.eqn[static_cast<size_t>(el.nodeI)][static_cast<size_t>(k)];
    eq[k + 6] = ctx.eqn[static_cast<size_t>(el.nodeJ)][static_cast<size_t>(k)];
  }
}

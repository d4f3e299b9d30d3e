// Block-wise assembly of the global skyline stiffness ("KKK") and loads ("LOD").
#include <algorithm>
#include <cstring>

#include "AnalysisContext.h"

namespace {

// Adds the element matrix terms whose column lies in [first, last]. Every
// (r, c) with e_r <= e_c goes to (e_r, e_c): freedoms that share an equation
// (rigid-floor slaves) then sum correctly on the diagonal without merging.
void AddElement(const AnalysisContext& ctx, const double* K, const int* eq, int n, int first, int last, int64_t P0,
                double* buf)
{
  for (int c = 0; c < n; ++c) {
    int j = eq[c];
    if (j < first || j > last)
      continue;
    const int64_t base = ctx.addr[static_cast<size_t>(j)] - j - P0;
    for (int r = 0; r < n; ++r) {
      int i = eq[r];
      if (i < 0 || i > j)
        continue;
      buf[base + i] += K[r * n + c];
    }
  }
}

bool Touches(const int* eq, int n, int first, int last)
{
  for (int k = 0; k < n; ++k)
    if (eq[k] >= first && eq[k] <= last)
      return true;
  return false;
}

} // namespace

void AssembleBlocks(AnalysisContext& ctx)
{
  const int nLC = ctx.caseCount;
  BinFile kkk(ctx.Path("KKK"), "wb");
  BinFile lod(ctx.Path("LOD"), "wb");
  std::vector<double> kbuf, lbuf;
  std::vector<double> KW(576);
  for (const auto& b : ctx.blocks) {
    const int first = b.first, last = b.last;
    const int64_t P0 = ctx.BlockStart(b);
    kbuf.assign(static_cast<size_t>(b.count), 0.0);
    lbuf.assign(static_cast<size_t>(last - first + 1) * static_cast<size_t>(nLC), 0.0);

    for (size_t e = 0; e < ctx.frames.size(); ++e) {
      if (ctx.reanalysis && !ctx.status.empty() &&
          ctx.status[e * static_cast<size_t>(ctx.statusCaseCount) + static_cast<size_t>(ctx.currentCase)] == 0)
        continue;
      int eq[12];
      FrameEquations(ctx, static_cast<int>(e), eq);
      if (!Touches(eq, 12, first, last))
        continue;
      Mat12 K, KG;
      FrameElementMatrices(ctx, static_cast<int>(e), K, KG);
      AddElement(ctx, KG.data(), eq, 12, first, last, P0, kbuf.data());
    }
    for (int wall = 1; wall >= 0; --wall) {
      const auto& list = wall ? ctx.walls : ctx.slabs;
      for (size_t e = 0; e < list.size(); ++e) {
        int eq[24];
        for (int k = 0; k < 4; ++k)
          for (int f = 0; f < 6; ++f)
            eq[k * 6 + f] = ctx.eqn[static_cast<size_t>(list[e].node[k])][static_cast<size_t>(f)];
        if (!Touches(eq, 24, first, last))
          continue;
        ShellStiffness(ctx, wall != 0, static_cast<int>(e), true, KW.data(), eq);
        AddElement(ctx, KW.data(), eq, 24, first, last, P0, kbuf.data());
      }
    }
    for (const auto& s : ctx.springs) {
      const auto& eqn = ctx.eqn[static_cast<size_t>(s[0])];
      for (int k = 0; k < 6; ++k) {
        int e = eqn[static_cast<size_t>(k)];
        if (e >= first && e <= last)
          kbuf[static_cast<size_t>(ctx.addr[static_cast<size_t>(e)] - P0)] += s[static_cast<size_t>(k) + 1];
      }
    }
    for (const auto& l : ctx.loads) {
      const auto& eqn = ctx.eqn[static_cast<size_t>(l[0])];
      const int c = static_cast<int>(l[1]);
      for (int k = 0; k < 6; ++k) {
        int e = eqn[static_cast<size_t>(k)];
        if (e >= first && e <= last)
          lbuf[static_cast<size_t>(e - first) * static_cast<size_t>(nLC) + static_cast<size_t>(c)] +=
              l[static_cast<size_t>(k) + 2];
      }
    }
    kkk.WriteDoubles(kbuf.data(), kbuf.size());
    lod.WriteDoubles(lbuf.data(), lbuf.size());
  }
  kkk.Close();
  lod.Close();
  ctx.staticStage = 3;
}

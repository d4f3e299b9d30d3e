// Error file of unheld freedoms and the static member force files.
#include <cmath>
#include <ctime>

#include "AnalysisContext.h"
#include "QuadShellElement.h"

std::string FreedomName(const AnalysisContext& ctx, int eq)
{
  static const char* const kText[6] = {"%d号节点X向平动自由度",   "%d号节点Y向平动自由度",   "%d号节点Z向平动自由度",
                                       "%d号节点绕X轴转动自由度", "%d号节点绕Y轴转动自由度", "%d号节点绕Z轴转动自由度"};
  for (int n = 0; n < ctx.nodeCount; ++n)
    for (int k = 0; k < 6; ++k)
      if (ctx.eqn[static_cast<size_t>(n)][static_cast<size_t>(k)] == eq)
        return Format(kText[k], n + 1);
  return std::string();
}

std::string UnrestrainedFreedomMessage(const AnalysisContext& ctx, int eq)
{
  return FreedomName(ctx, eq) + "没有约束刚度!";
}

void WriteErrorFile(AnalysisContext& ctx, const std::vector<int>& unheld)
{
  // The message names the first freedoms; a model with hundreds of them
  // shows the same fault in the first few.
  constexpr size_t kShown = 20;
  std::string message = "刚度矩阵主元接近零，下列自由度没有约束刚度：";
  TextFile err(ctx.Path("Err"));
  std::time_t now = std::time(nullptr);
  std::tm tmv;
  if (now != static_cast<std::time_t>(-1) && localtime_r(&now, &tmv))
    err.Printf("\n  结构计算时间：%d年%d月%d号%d时%d分\n", tmv.tm_year + 1900, tmv.tm_mon + 1, tmv.tm_mday, tmv.tm_hour,
               tmv.tm_min);
  else
    err.Printf("\n  结构计算时间：%d年%d月%d号%d时%d分\n", 0, 0, 0, -1, -1);
  for (size_t k = 0; k < unheld.size(); ++k) {
    std::string text = UnrestrainedFreedomMessage(ctx, unheld[k]);
    err.Printf("  %s\n", text.c_str());
    if (k < kShown)
      message += "\n" + text;
    ShowProgress(ctx, text);
  }
  err.Close();
  if (unheld.size() > kShown)
    message += Format("\n……共%d个自由度没有约束刚度。", static_cast<int>(unheld.size()));
  ShowMessage(message);
}

// The twelve (or twenty-four) global displacements of an element for one case
// of an equation-major table of r columns.
void GatherDisplacements(const int* eq, int n, const std::vector<double>& table, int r, int c, double* u)
{
  for (int k = 0; k < n; ++k)
    u[k] = eq[k] >= 0 ? table[static_cast<size_t>(eq[k]) * static_cast<size_t>(r) + static_cast<size_t>(c)] : 0.0;
}

void WriteForceLine(TextFile& f, double L, const double* F, bool zero)
{
  // F: local end forces, end I negated. N, Vy, Vz, T from end I at both
  // stations; My, Mz the end values.
  for (int s = 0; s < 2; ++s) {
    f.Printf("%6.2f: ", s * L);
    double v[6] = {F[0], F[1], F[2], F[3], s ? F[10] : F[4], s ? F[11] : F[5]};
    for (int k = 0; k < 6; ++k)
      f.Printf("%13.4f", zero ? 0.0 : v[k]);
    f.Printf("\n");
  }
}

double FrameLength(const AnalysisContext& ctx, int e)
{
  const auto& el = ctx.frames[static_cast<size_t>(e)];
  double d2 = 0;
  for (int k = 0; k < 3; ++k) {
    double d = ctx.nodes[static_cast<size_t>(el.nodeJ)][static_cast<size_t>(k)] -
               ctx.nodes[static_cast<size_t>(el.nodeI)][static_cast<size_t>(k)];
    if (el.offset >= 0)
      d += ctx.offsets[static_cast<size_t>(el.offset)][static_cast<size_t>(k) + 3] -
           ctx.offsets[static_cast<size_t>(el.offset)][static_cast<size_t>(k)];
    d2 += d * d;
  }
  return std::sqrt(d2);
}

int DropStatus(int kind, double N)
{
  if (kind == 2)
    return N < -0.001 ? 0 : 1;
  if (kind == 3)
    return N > 0.001 ? 0 : 1;
  return 1;
}

void StaticMemberForces(AnalysisContext& ctx)
{
  const int nLC = ctx.caseCount;
  const std::vector<double> disp =
      ReadAllDoubles(ctx.Path("LOD"), static_cast<size_t>(ctx.neq) * static_cast<size_t>(nLC));
  const bool fillStatus = !ctx.status.empty() && !ctx.reanalysis;
  if (!ctx.frames.empty()) {
    TextFile f(ctx.Path("F1T"));
    for (size_t e = 0; e < ctx.frames.size(); ++e) {
      int eq[12];
      FrameEquations(ctx, static_cast<int>(e), eq);
      Mat12 K, KG;
      FrameElementMatrices(ctx, static_cast<int>(e), K, KG);
      const double L = FrameLength(ctx, static_cast<int>(e));
      f.Printf("\n%6d\n", static_cast<int>(e) + 1);
      for (int c = 0; c < nLC; ++c) {
        double u[12], F[12];
        GatherDisplacements(eq, 12, disp, nLC, c, u);
        FrameLocalForces(ctx, static_cast<int>(e), KG, u, F);
        RequireFinite(F, 12, [&](size_t) { return Format("%d号杆件第%d工况的内力", static_cast<int>(e) + 1, c + 1); });
        const size_t si = e * static_cast<size_t>(ctx.statusCaseCount) + static_cast<size_t>(c);
        bool zero = ctx.reanalysis && !ctx.status.empty() && ctx.status[si] == 0;
        f.Printf("%6d\n", c + 1);
        WriteForceLine(f, L, F, zero);
        if (fillStatus)
          ctx.status[si] = DropStatus(ctx.frames[e].kind, F[0]);
      }
    }
    f.Close();
  }
  std::vector<double> KW(576);
  if (!ctx.walls.empty()) {
    std::vector<double> out(ctx.walls.size() * static_cast<size_t>(nLC) * 24);
    for (size_t w = 0; w < ctx.walls.size(); ++w) {
      int eq[24];
      ShellStiffness(ctx, true, static_cast<int>(w), false, KW.data(), eq);
      for (int c = 0; c < nLC; ++c) {
        double u[24];
        GatherDisplacements(eq, 24, disp, nLC, c, u);
        ShellNodeDisplacements(ctx, ctx.walls[w], u);
        for (int i = 0; i < 24; ++i) {
          double s = 0;
          for (int j = 0; j < 24; ++j)
            s += KW[static_cast<size_t>(i * 24 + j)] * u[j];
          out[(w * static_cast<size_t>(nLC) + static_cast<size_t>(c)) * 24 + static_cast<size_t>(i)] = s;
        }
      }
    }
    RequireFinite(out.data(), out.size(), [&](size_t i) {
      const size_t row = i / 24, cases = static_cast<size_t>(nLC);
      return Format("%d号墙单元第%d工况的内力", static_cast<int>(row / cases) + 1, static_cast<int>(row % cases) + 1);
    });
    WriteAllDoubles(ctx.Path("F2"), out);
  }
  if (!ctx.slabs.empty()) {
    TextFile f(ctx.Path("F3t"));
    for (size_t s = 0; s < ctx.slabs.size(); ++s) {
      int eq[24];
      ShellStiffness(ctx, false, static_cast<int>(s), false, KW.data(), eq);
      f.Printf("\n%5d\n", static_cast<int>(s) + 1);
      for (int c = 0; c < nLC; ++c) {
        double u[24];
        GatherDisplacements(eq, 24, disp, nLC, c, u);
        ShellNodeDisplacements(ctx, ctx.slabs[s], u);
        f.Printf("%5d\n", c + 1);
        for (int k = 0; k < 4; ++k) {
          double v[6] = {0, 0, 0, 0, 0, 0};
          for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 24; ++j)
              v[i] += KW[static_cast<size_t>((k * 6 + i) * 24 + j)] * u[j];
          RequireFinite(v, 6,
                        [&](size_t) { return Format("%d号板单元第%d工况的内力", static_cast<int>(s) + 1, c + 1); });
          f.Printf("%5d ", ctx.slabs[s].node[k] + 1);
          for (int i = 0; i < 6; ++i)
            f.Printf("%12.4f", v[i]);
          f.Printf("\n");
        }
      }
    }
    f.Close();
  }
  ctx.staticStage = 5;
}

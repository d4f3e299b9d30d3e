// Modal mass vector and mode shape results.
#include <cmath>

#include "AnalysisContext.h"

namespace {

// m (UX mass) and J (RZ inertia) of each node: its first lumped-mass row.
void NodeMasses(const AnalysisContext& ctx, std::vector<double>& m, std::vector<double>& J)
{
  m.assign(static_cast<size_t>(ctx.nodeCount), 0.0);
  J.assign(static_cast<size_t>(ctx.nodeCount), 0.0);
  std::vector<bool> seen(static_cast<size_t>(ctx.nodeCount), false);
  for (const auto& row : ctx.masses) {
    size_t n = static_cast<size_t>(row[0]);
    if (seen[n])
      continue;
    seen[n] = true;
    m[n] = row[1];
    J[n] = row[6];
  }
}

} // namespace

void NodeMassTable(const AnalysisContext& ctx, std::vector<double>& m, std::vector<double>& J)
{
  NodeMasses(ctx, m, J);
}

bool FormMassVector(AnalysisContext& ctx)
{
  if (ctx.masses.empty()) {
    ShowMessage("  缺少节点集中质量，不可进行动力计算！");
    return false;
  }
  std::vector<double> mass(static_cast<size_t>(ctx.neq), 0.0);
  for (const auto& row : ctx.masses) {
    const auto& eq = ctx.eqn[static_cast<size_t>(row[0])];
    for (int f = 0; f < 6; ++f)
      if (eq[static_cast<size_t>(f)] >= 0)
        mass[static_cast<size_t>(eq[static_cast<size_t>(f)])] += row[static_cast<size_t>(f) + 1];
  }
  WriteAllDoubles(ctx.Path("MM"), mass);
  return true;
}

void WriteModeResults(AnalysisContext& ctx)
{
  const int M = ctx.modeCount, N = ctx.nodeCount;
  const std::vector<double> sub =
      ReadAllDoubles(ctx.Path("sub"), static_cast<size_t>(ctx.neq) * static_cast<size_t>(M));
  RequireFinite(sub.data(), sub.size(), [&](size_t i) {
    const size_t m = static_cast<size_t>(M);
    return Format("第%d阶振型中%s的位移", static_cast<int>(i % m) + 1,
                  FreedomName(ctx, static_cast<int>(i / m)).c_str());
  });
  std::vector<double> m, J;
  NodeMasses(ctx, m, J);
  TextFile riz(ctx.Path("RIZ"));
  BinFile rz1(ctx.Path("RZ1"), "wb");
  riz.Printf("\n  %2d\n", M);
  ctx.modes.assign(static_cast<size_t>(M), {});
  double Px = 0, Py = 0, Pz = 0;
  std::vector<double> phi(static_cast<size_t>(N) * 6);
  for (int k = 0; k < M; ++k) {
    double big = 0;
    for (int n = 0; n < N; ++n)
      for (int f = 0; f < 6; ++f) {
        int e = ctx.eqn[static_cast<size_t>(n)][static_cast<size_t>(f)];
        double v = e >= 0 ? sub[static_cast<size_t>(e) * static_cast<size_t>(M) + static_cast<size_t>(k)] : 0.0;
        phi[static_cast<size_t>(n) * 6 + static_cast<size_t>(f)] = v;
        big = std::max(big, std::abs(v));
      }
    for (int n = 0; n < N; ++n) {
      double* p = &phi[static_cast<size_t>(n) * 6];
      for (int f = 0; f < 6; ++f)
        p[f] = big > 0 ? p[f] / big : 0.0;
      if (ctx.nodes[static_cast<size_t>(n)][3] >= 0)
        p[0] = p[1] = p[5] = 0.0;
    }
    double sx2 = 0, sy2 = 0, sz2 = 0, sx = 0, sy = 0, sz = 0;
    for (int n = 0; n < N; ++n) {
      const double* p = &phi[static_cast<size_t>(n) * 6];
      const double mn = m[static_cast<size_t>(n)], Jn = J[static_cast<size_t>(n)];
      sx2 += mn * p[0] * p[0];
      sy2 += mn * p[1] * p[1];
      sz2 += Jn * p[5] * p[5];
      sx += mn * p[0];
      sy += mn * p[1];
      sz += Jn * p[5];
      if (k == 0 && p[0] * p[0] + p[1] * p[1] + p[5] * p[5] > 0.001) {
        Px += mn;
        Py += mn;
        Pz += Jn;
      }
    }
    // A mode that moves no horizontal mass (a vertical mode) has no
    // direction shares: zeros, not 0 / 0.
    const double Mg = sx2 + sy2 + sz2;
    auto share = [Mg](double part) { return Mg > 0 ? part / Mg : 0.0; };
    ModeSummary& r = ctx.modes[static_cast<size_t>(k)];
    r.DX = share(sx2);
    r.DY = share(sy2);
    r.DZ = share(sz2);
    r.Angle = r.DZ > 0.5 ? -900.0 : std::atan2(sy2, sx2) * 57.295780490442965;
    r.MassX = Px > 1e-5 ? share(sx * sx / Px) : 0.0;
    r.MassY = Py > 1e-5 ? share(sy * sy / Py) : 0.0;
    r.MassZ = Pz > 1e-5 ? share(sz * sz / Pz) : 0.0;
    if (k > 0) {
      const ModeSummary& prev = ctx.modes[static_cast<size_t>(k) - 1];
      r.MassX = std::min(1.0, r.MassX + prev.MassX);
      r.MassY = std::min(1.0, r.MassY + prev.MassY);
      r.MassZ = std::min(1.0, r.MassZ + prev.MassZ);
    }
    riz.Printf("\n\n  Mode:%2d,    Period= %.5f\n", k + 1, ctx.periods[static_cast<size_t>(k)]);
    riz.Printf("  DX= %.3f DY= %.3f DZ= %.3f Angle= %.1f  MassX= %.3f MassY= %.3f MassZ= %.3f \n", r.DX, r.DY, r.DZ,
               r.Angle, r.MassX, r.MassY, r.MassZ);
    for (int n = 0; n < N; ++n) {
      const double* p = &phi[static_cast<size_t>(n) * 6];
      rz1.WriteDoubles(p, 6);
      if (m[static_cast<size_t>(n)] > 0.001)
        riz.Printf("%4d  %14.5E%14.5E%14.5E%14.5E%14.5E%14.5E\n", n + 1, p[0], p[1], p[2], p[3], p[4], p[5]);
    }
  }
  riz.Close();
  rz1.Close();
  WriteAllDoubles(ctx.Path("pd1"), ctx.periods);
  ctx.dynamicStage = 1;
}

// Response spectrum loads and the seismic member forces (CQC).
#include <algorithm>
#include <cmath>

#include "AnalysisContext.h"
#include "QuadShellElement.h"

double SeismicCoef(float alphaMax, float Tg, float gamma, float Tmax, double f, double T, double zeta)
{
  const double Tp = f * T;
  double eta1 = 0.02 + (0.05 - zeta) / 8;
  if (eta1 < 0)
    eta1 = 0;
  double eta2 = 1 + (0.05 - zeta) / (0.06 + 1.7 * zeta);
  if (eta2 < 0.55)
    eta2 = 0.55;
  const double am = alphaMax, tg = Tg;
  const float fiveTg = 5.0f * Tg;
  if (Tp <= 0.1)
    return am * (0.45 + (10 * eta2 - 4.5) * Tp);
  if (Tp <= tg)
    return eta2 * am;
  if (Tp <= static_cast<double>(fiveTg)) {
    const float ratio = static_cast<float>(tg / Tp);
    return eta2 * am * std::pow(static_cast<double>(ratio), static_cast<double>(gamma));
  }
  return am * (eta2 * std::pow(static_cast<double>(0.2f), static_cast<double>(gamma)) -
               eta1 * (std::min(Tp, static_cast<double>(Tmax)) - static_cast<double>(fiveTg)));
}

double Correlation(double Ti, double Tj, double zeta)
{
  double l = Ti / Tj;
  if (l > 1)
    l = 1 / l;
  const double z2 = zeta * zeta;
  return 8 * z2 * (1 + l) * std::pow(l, 1.5) / ((1 - l * l) * (1 - l * l) + 4 * z2 * l * (1 + l) * (1 + l));
}

void NodeMassTable(const AnalysisContext& ctx, std::vector<double>& m, std::vector<double>& J);

namespace {

// The CQC coupling of modes i and j: 1 for a mode with itself, whatever its
// period (a period of 0 would give 0 / 0).
double Coupling(const AnalysisContext& ctx, int i, int j)
{
  return i == j ? 1.0
                : Correlation(ctx.periods[static_cast<size_t>(i)], ctx.periods[static_cast<size_t>(j)], ctx.damping);
}

std::vector<double> ReadMode(BinFile& rz1, int k, int N)
{
  std::vector<double> v(static_cast<size_t>(N) * 6);
  rz1.Seek(static_cast<int64_t>(k) * N * 6 * 8);
  rz1.ReadDoubles(v.data(), v.size());
  return v;
}

} // namespace

void FormSpectrumLoads(AnalysisContext& ctx)
{
  const int M = ctx.modeCount, N = ctx.nodeCount, nd = ctx.dirCount;
  const int sets = nd * (ctx.eccentric ? 3 : 1);
  // Every mode of every set is one right-hand side of a window.
  const int64_t C64 = static_cast<int64_t>(M) * sets;
  if (C64 > ctx.options.blockTerms)
    throw SolverError(Format("地震作用工况数%lld超过计算程序分块容量，无法计算！", static_cast<long long>(C64)));
  const int C = static_cast<int>(C64);
  BinFile rz1(ctx.Path("RZ1"), "rb");
  std::vector<double> alpha(static_cast<size_t>(M)), gx(static_cast<size_t>(M)), gy(static_cast<size_t>(M));
  for (int k = 0; k < M; ++k)
    alpha[static_cast<size_t>(k)] = SeismicCoef(ctx.alphaMax, ctx.Tg, ctx.gamma, ctx.Tmax, ctx.periodFactor,
                                                ctx.periods[static_cast<size_t>(k)], ctx.damping);
  std::vector<double> m, J;
  NodeMassTable(ctx, m, J);
  for (int k = 0; k < M; ++k) {
    std::vector<double> phi = ReadMode(rz1, k, N);
    double Mk = 0, sx = 0, sy = 0;
    for (int n = 0; n < N; ++n) {
      const double* p = &phi[static_cast<size_t>(n) * 6];
      const double mn = m[static_cast<size_t>(n)];
      Mk += mn * (p[0] * p[0] + p[1] * p[1]) + J[static_cast<size_t>(n)] * p[5] * p[5];
      sx += mn * p[0];
      sy += mn * p[1];
    }
    // A mode without horizontal mass takes no share of the horizontal load.
    gx[static_cast<size_t>(k)] = Mk > 0 ? sx / Mk : 0.0;
    gy[static_cast<size_t>(k)] = Mk > 0 ? sy / Mk : 0.0;
  }
  {
    TextFile sp(ctx.Path("SP"));
    sp.Printf("振型数目：%d\n", M);
    sp.Printf("各振型的动力系数:\n");
    for (int k = 0; k < M; ++k)
      sp.Printf("%10f\n", alpha[static_cast<size_t>(k)]);
    sp.Printf("各振型的参与系数:\n");
    for (int k = 0; k < M; ++k)
      sp.Printf("%10.5f\t%10.5f\n", gx[static_cast<size_t>(k)], gy[static_cast<size_t>(k)]);
    sp.Printf("各振型的耦合系数:\n");
    for (int j = 0; j < M; ++j) {
      for (int k = 0; k < M; ++k)
        sp.Printf("%10.5f", Coupling(ctx, j, k));
      sp.Printf("\n");
    }
    sp.Close();
  }
  std::vector<int> masterIndex(static_cast<size_t>(N), -1);
  for (size_t i = 0; i < ctx.masters.size(); ++i)
    masterIndex[static_cast<size_t>(ctx.masters[i])] = static_cast<int>(i);

  const int64_t w64 = ctx.options.blockTerms / C;
  const int w = static_cast<int>(std::min<int64_t>(w64, std::max(ctx.neq, 1)));
  {
    BinFile spf(ctx.Path("SPF"), "w+b");
    BinFile sp0(ctx.Path("SP0"), "wb");
    std::vector<double> buf;
    for (int wf = 0; wf < ctx.neq; wf += w) {
      const int wl = std::min(wf + w - 1, ctx.neq - 1);
      buf.assign(static_cast<size_t>(wl - wf + 1) * static_cast<size_t>(C), 0.0);
      auto at = [&](int e, int col) -> double& {
        return buf[static_cast<size_t>(e - wf) * static_cast<size_t>(C) + static_cast<size_t>(col)];
      };
      auto in = [&](int e) { return e >= wf && e <= wl; };
      for (int k = 0; k < M; ++k) {
        std::vector<double> phi = ReadMode(rz1, k, N);
        for (int d = 0; d < nd; ++d) {
          const double th = ctx.angles[static_cast<size_t>(d)] * 0.017453292222222222;
          const double ct = std::cos(th), st = std::sin(th);
          const double G = ct * gx[static_cast<size_t>(k)] + st * gy[static_cast<size_t>(k)];
          const double a = 10 * alpha[static_cast<size_t>(k)] * G;
          for (int n = 0; n < N; ++n) {
            const double* p = &phi[static_cast<size_t>(n) * 6];
            const auto& eq = ctx.eqn[static_cast<size_t>(n)];
            const double mn = m[static_cast<size_t>(n)], Jn = J[static_cast<size_t>(n)];
            const double vals[3] = {a * p[0] * mn, a * p[1] * mn, a * p[5] * Jn};
            const int fr[3] = {0, 1, 5};
            for (int t = 0; t < 3; ++t) {
              int e = eq[static_cast<size_t>(fr[t])];
              if (e >= 0 && in(e))
                at(e, d * M + k) += vals[t];
            }
            if (ctx.eccentric && mn >= 0.001) {
              double ed = 0;
              int mi = masterIndex[static_cast<size_t>(n)];
              if (mi >= 0)
                ed = 0.05 * (ctx.floors[static_cast<size_t>(mi)][0] * st + ctx.floors[static_cast<size_t>(mi)][1] * ct);
              const double tau = a * ed * (ct * mn * p[0] + st * mn * p[1]);
              for (int t = 0; t < 2; ++t) {
                int e = eq[static_cast<size_t>(fr[t])];
                if (e >= 0 && in(e)) {
                  at(e, (nd + d) * M + k) += vals[t];
                  at(e, (2 * nd + d) * M + k) += vals[t];
                }
              }
              int e = eq[5];
              if (e >= 0 && in(e)) {
                at(e, (nd + d) * M + k) += vals[2] + tau;
                at(e, (2 * nd + d) * M + k) += vals[2] - tau;
              }
            }
          }
        }
      }
      spf.WriteDoubles(buf.data(), buf.size());
      sp0.WriteDoubles(buf.data(), buf.size());
    }
    sp0.Close();
    SolveBlocks(ctx, spf, C);
    spf.Close();
  }
  ctx.dynamicStage = 2;
}

int DominantMode(const AnalysisContext& ctx, int set)
{
  // The set layout puts set d in direction d mod n, whatever n is.
  const int dir = set % ctx.dirCount;
  const double theta = ctx.angles[static_cast<size_t>(dir)];
  int best = 0;
  double bestD = 0;
  const int cand = std::min(ctx.modeCount, 3);
  for (int k = 0; k < cand && k < static_cast<int>(ctx.modes.size()); ++k) {
    double a = ctx.modes[static_cast<size_t>(k)].Angle;
    if (a > 91)
      a -= 180;
    if (a < -91)
      a += 180;
    const double d = std::abs(a - theta);
    if (k == 0 || d < bestD) {
      bestD = d;
      best = k;
    }
  }
  return best;
}

void SeismicMemberForces(AnalysisContext& ctx)
{
  const int M = ctx.modeCount;
  const int sets = ctx.dirCount * (ctx.eccentric ? 3 : 1);
  const int nCases = M * sets; // bounded by the window when the loads were formed
  const std::vector<double> spf =
      ReadAllDoubles(ctx.Path("SPF"), static_cast<size_t>(ctx.neq) * static_cast<size_t>(nCases));
  const size_t MM = static_cast<size_t>(M);
  std::vector<double> rho(MM * MM);
  for (int i = 0; i < M; ++i)
    for (int j = 0; j < M; ++j)
      rho[static_cast<size_t>(i) * MM + static_cast<size_t>(j)] = Coupling(ctx, i, j);
  auto cqc = [&](const double* F, int stride) { // F[i * stride], i over modes
    double S = 0;
    for (int i = 0; i < M; ++i)
      for (int j = 0; j < M; ++j)
        S += rho[static_cast<size_t>(i) * MM + static_cast<size_t>(j)] * F[i * stride] * F[j * stride];
    return std::sqrt(std::abs(S));
  };
  std::vector<int> dominant(static_cast<size_t>(sets));
  for (int d = 0; d < sets; ++d)
    dominant[static_cast<size_t>(d)] = DominantMode(ctx, d);
  const bool fillStatus = !ctx.status.empty() && !ctx.reanalysis;

  if (!ctx.frames.empty()) {
    TextFile f(ctx.Path("F1Et"));
    std::vector<double> F(static_cast<size_t>(nCases) * 12);
    for (size_t e = 0; e < ctx.frames.size(); ++e) {
      int eq[12];
      FrameEquations(ctx, static_cast<int>(e), eq);
      Mat12 K, KG;
      FrameElementMatrices(ctx, static_cast<int>(e), K, KG);
      for (int c = 0; c < nCases; ++c) {
        double u[12];
        GatherDisplacements(eq, 12, spf, nCases, c, u);
        FrameLocalForces(ctx, static_cast<int>(e), KG, u, &F[static_cast<size_t>(c) * 12]);
      }
      const double L = FrameLength(ctx, static_cast<int>(e));
      f.Printf("\n%6d\n", static_cast<int>(e) + 1);
      for (int d = 0; d < sets; ++d) {
        double comb[12];
        const int dm = dominant[static_cast<size_t>(d)];
        for (int r = 0; r < 12; ++r) {
          const double* base = &F[static_cast<size_t>(d * M) * 12 + static_cast<size_t>(r)];
          const double gov = base[dm * 12];
          comb[r] = (std::abs(gov) > 1e-7 && gov < 0 ? -1.0 : 1.0) * cqc(base, 12);
        }
        RequireFinite(comb, 12,
                      [&](size_t) { return Format("%d号杆件第%d地震作用组的内力", static_cast<int>(e) + 1, d + 1); });
        const size_t si = e * static_cast<size_t>(ctx.statusCaseCount) + static_cast<size_t>(d);
        const bool zero = ctx.reanalysis && !ctx.status.empty() && ctx.status[si] == 0;
        f.Printf("%6d\n", d + 1);
        WriteForceLine(f, L, comb, zero);
        if (fillStatus)
          ctx.status[si] = DropStatus(ctx.frames[e].kind, comb[0]);
      }
    }
    f.Close();
  }
  std::vector<double> KW(576);
  if (!ctx.walls.empty()) {
    std::vector<double> out(ctx.walls.size() * 24 * static_cast<size_t>(nCases));
    for (size_t w = 0; w < ctx.walls.size(); ++w) {
      int eq[24];
      ShellStiffness(ctx, true, static_cast<int>(w), false, KW.data(), eq);
      for (int c = 0; c < nCases; ++c) {
        double u[24];
        GatherDisplacements(eq, 24, spf, nCases, c, u);
        ShellNodeDisplacements(ctx, ctx.walls[w], u);
        for (int k = 0; k < 24; ++k) {
          double s = 0;
          for (int j = 0; j < 24; ++j)
            s += KW[static_cast<size_t>(k * 24 + j)] * u[j];
          out[(w * 24 + static_cast<size_t>(k)) * static_cast<size_t>(nCases) + static_cast<size_t>(c)] = s;
        }
      }
    }
    RequireFinite(out.data(), out.size(), [&](size_t i) {
      return Format("%d号墙单元的地震作用内力", static_cast<int>(i / (24 * static_cast<size_t>(nCases))) + 1);
    });
    WriteAllDoubles(ctx.Path("F2E"), out);
  }
  if (!ctx.slabs.empty()) {
    TextFile f(ctx.Path("F3Et"));
    std::vector<double> F(static_cast<size_t>(nCases) * 24);
    for (size_t s = 0; s < ctx.slabs.size(); ++s) {
      int eq[24];
      ShellStiffness(ctx, false, static_cast<int>(s), false, KW.data(), eq);
      for (int c = 0; c < nCases; ++c) {
        double u[24];
        GatherDisplacements(eq, 24, spf, nCases, c, u);
        ShellNodeDisplacements(ctx, ctx.slabs[s], u);
        for (int k = 0; k < 24; ++k) {
          double v = 0;
          for (int j = 0; j < 24; ++j)
            v += KW[static_cast<size_t>(k * 24 + j)] * u[j];
          F[static_cast<size_t>(c) * 24 + static_cast<size_t>(k)] = v;
        }
      }
      f.Printf("\n%6d\n", static_cast<int>(s) + 1);
      for (int d = 0; d < sets; ++d) {
        f.Printf("%6d\n", d + 1);
        for (int k = 0; k < 4; ++k) {
          double v[6];
          for (int i = 0; i < 6; ++i)
            v[i] = cqc(&F[static_cast<size_t>(d * M) * 24 + static_cast<size_t>(k * 6 + i)], 24);
          RequireFinite(
              v, 6, [&](size_t) { return Format("%d号板单元第%d地震作用组的内力", static_cast<int>(s) + 1, d + 1); });
          f.Printf("%4d ", ctx.slabs[s].node[k] + 1);
          for (int i = 0; i < 6; ++i)
            f.Printf("%13.4f", v[i]);
          f.Printf("\n");
        }
      }
    }
    f.Close();
  }
  ctx.dynamicStage = 3;
}

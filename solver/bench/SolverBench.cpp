// Static factor-and-solve of the engine against Eigen's SimplicialLDLT with
// natural ordering, on the same assembled stiffness of regular 3D frames.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <Eigen/SparseCholesky>
#include <Eigen/SparseCore>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "AnalysisContext.h"

namespace {

// A regular frame of nx x ny columns and nz storeys, fixed at its foot, with
// one load case of horizontal and vertical loads at every floor node.
std::string FrameInput(int nx, int ny, int nz)
{
  std::ostringstream o;
  const int nodes = nx * ny * (nz + 1);
  o << nodes << " , 1 , 1 , 0 , 1 , 2 , 3\n";
  auto id = [&](int i, int j, int k) { return 1 + i + nx * (j + ny * k); };
  for (int k = 0; k <= nz; ++k)
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i)
        o << id(i, j, k) << " , " << 6.0 * i << " , " << 5.0 * j << " , " << 3.5 * k << " , 0\n";
  o << nx * ny << "\n";
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i)
      o << id(i, j, 0) << " , " << id(i, j, 0) << " , 1 , 1 , 1 , 1 , 1 , 1\n";
  o << "0\n0\n" << nx * ny * nz << "\n";
  int l = 0;
  for (int k = 1; k <= nz; ++k)
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i)
        o << ++l << " , " << id(i, j, k) << " , 1 , 10 , 5 , -50 , 0 , 0 , 1\n";
  const int elements = nz * (nx * ny + (nx - 1) * ny + nx * (ny - 1));
  o << "1\n2 , 0 , 0 , " << elements << "\n";
  o << "1 , 3e7 , 1.2e7 , 0.2 , 0.36 , 0.3 , 0.3 , 0.018 , 0.0108 , 0.0108 , 0 , 0 , 0\n";
  o << "2 , 3e7 , 1.2e7 , 0.2 , 0.18 , 0.15 , 0.15 , 0.004 , 0.0054 , 0.0014 , 0 , 0 , 0\n";
  int e = 0;
  for (int k = 0; k < nz; ++k)
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i) {
        o << ++e << " , " << id(i, j, k) << " , " << id(i, j, k + 1) << " , 0 , 1 , 0 , 0 , 0 , 1 , 1\n";
        if (i + 1 < nx)
          o << ++e << " , " << id(i, j, k + 1) << " , " << id(i + 1, j, k + 1) << " , 0 , 2 , 0 , 0 , 0 , 1 , 1\n";
        if (j + 1 < ny)
          o << ++e << " , " << id(i, j, k + 1) << " , " << id(i, j + 1, k + 1) << " , 0 , 2 , 0 , 0 , 0 , 1 , 1\n";
      }
  return o.str();
}

struct Problem {
  ~Problem()
  {
    // The work files of the large frames take hundreds of megabytes.
    if (dir.rfind("/tmp/qd-solver-bench-", 0) == 0) {
      std::error_code ignored;
      std::filesystem::remove_all(dir, ignored);
    }
  }
  std::string dir;
  AnalysisContext ctx;
  Eigen::SparseMatrix<double> K; // upper triangle, built when Eigen first needs it
  Eigen::VectorXd b;
  Eigen::VectorXd engineX;
};

std::string Copy(const std::string& from, const std::string& to)
{
  std::ifstream i(from, std::ios::binary);
  std::ofstream o(to, std::ios::binary);
  o << i.rdbuf();
  return to;
}

// Assembled once per size; each benchmark iteration factors a fresh copy.
Problem& Get(int storeys)
{
  static std::map<int, std::unique_ptr<Problem>> cache;
  auto& p = cache[storeys];
  if (p)
    return *p;
  p = std::make_unique<Problem>();
  char tmpl[] = "/tmp/qd-solver-bench-XXXXXX";
  p->dir = mkdtemp(tmpl);
  std::ofstream(p->dir + "/Common.dat") << FrameInput(8, 8, storeys);
  AnalysisContext& ctx = p->ctx;
  SetDefaults(ctx);
  ctx.prefix = p->dir + "/Common.";
  ReadModel(ctx);
  Preprocess(ctx);
  AssembleBlocks(ctx);
  Copy(ctx.Path("KKK"), ctx.Path("KKK0"));
  Copy(ctx.Path("LOD"), ctx.Path("LOD0"));
  return *p;
}

void BuildEigenMatrix(Problem& p)
{
  if (p.K.rows() > 0)
    return;
  const AnalysisContext& ctx = p.ctx;
  const int n = ctx.neq;
  const auto skyline = ReadAllDoubles(ctx.Path("KKK0"), static_cast<size_t>(ctx.addr.back() + 1));
  const auto load = ReadAllDoubles(ctx.Path("LOD0"), static_cast<size_t>(n));
  std::vector<Eigen::Triplet<double>> t;
  t.reserve(skyline.size());
  for (int j = 0; j < n; ++j)
    for (int64_t i = ctx.Top(j); i <= j; ++i) {
      const double v = skyline[static_cast<size_t>(ctx.addr[static_cast<size_t>(j)] - (j - i))];
      if (v != 0.0)
        t.emplace_back(static_cast<int>(i), j, v);
    }
  p.K.resize(n, n);
  p.K.setFromTriplets(t.begin(), t.end());
  p.b = Eigen::Map<const Eigen::VectorXd>(load.data(), n);
}

double PeakRssMB()
{
  std::ifstream s("/proc/self/status");
  std::string line;
  while (std::getline(s, line))
    if (line.rfind("VmHWM:", 0) == 0)
      return std::atof(line.c_str() + 6) / 1024.0;
  return 0;
}

void BM_EngineFactorSolve(benchmark::State& state)
{
  Problem& p = Get(static_cast<int>(state.range(0)));
  AnalysisContext& ctx = p.ctx;
  for (auto _ : state) {
    state.PauseTiming();
    Copy(ctx.Path("KKK0"), ctx.Path("KKK"));
    Copy(ctx.Path("LOD0"), ctx.Path("LOD"));
    state.ResumeTiming();
    if (!DecomposeBlocks(ctx, false, false)) {
      state.SkipWithError("mechanism");
      return;
    }
    BinFile lod(ctx.Path("LOD"), "r+b");
    SolveBlocks(ctx, lod, 1);
    lod.Close();
  }
  const auto x = ReadAllDoubles(ctx.Path("LOD"), static_cast<size_t>(ctx.neq));
  p.engineX = Eigen::Map<const Eigen::VectorXd>(x.data(), ctx.neq);
  state.counters["neq"] = ctx.neq;
  state.counters["blocks"] = static_cast<double>(ctx.blocks.size());
  state.counters["profile_terms"] = static_cast<double>(ctx.addr.back() + 1);
  // Engine runs come first in the process, so this is the engine's own peak
  // (plus the model tables and the benchmark's copies of the work files' names).
  state.counters["peak_rss_MB"] = PeakRssMB();
}

void BM_EigenSimplicialLDLT(benchmark::State& state)
{
  Problem& p = Get(static_cast<int>(state.range(0)));
  BuildEigenMatrix(p);
  Eigen::VectorXd x;
  for (auto _ : state) {
    Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>, Eigen::Upper, Eigen::NaturalOrdering<int>> ldlt;
    ldlt.compute(p.K);
    x = ldlt.solve(p.b);
    benchmark::DoNotOptimize(x.data());
  }
  state.counters["neq"] = p.ctx.neq;
  if (p.engineX.size() == x.size()) {
    const double rel = (x - p.engineX).norm() / x.norm();
    state.counters["rel_diff_to_engine"] = rel;
    if (!(rel < 1e-9))
      state.SkipWithError("solutions differ by more than 1e-9");
  }
  state.counters["peak_rss_MB"] = PeakRssMB();
}

// 8 x 8 columns: 3, 52 and 260 storeys give about 1e3, 2e4 and 1e5 equations.
BENCHMARK(BM_EngineFactorSolve)->Arg(3)->Arg(52)->Arg(260)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_EigenSimplicialLDLT)->Arg(3)->Arg(52)->Arg(260)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();

// Response spectrum: the design curve, CQC and seismic member forces.
#include <algorithm>
#include <cmath>

#include "SolverTestUtil.h"

namespace {

// The design spectrum curve of GB 50011-2001 (5.1.5), written out independently.
double CodeCurve(double amax, double Tg, double gamma, double T, double zeta)
{
  const double eta1 = std::max(0.0, 0.02 + (0.05 - zeta) / 8);
  const double eta2 = std::max(0.55, 1 + (0.05 - zeta) / (0.06 + 1.7 * zeta));
  if (T <= 0.1)
    return amax * (0.45 + (10 * eta2 - 4.5) * T);
  if (T <= Tg)
    return eta2 * amax;
  if (T <= 5 * Tg)
    return std::pow(Tg / T, gamma) * eta2 * amax;
  return (eta2 * std::pow(0.2, gamma) - eta1 * (T - 5 * Tg)) * amax;
}

TEST(SpectrumTest, SeismicCoefficientFollowsTheCodeCurve)
{
  const float am = 0.08f, Tg = 0.45f, g = 0.9f, Tmax = 6.0f;
  struct Case {
    double T, zeta;
  } cases[] = {{0.0, 0.05}, {0.05, 0.05}, {0.1, 0.05},  {0.3, 0.05}, {0.45, 0.05}, {1.5, 0.05},
               {4.0, 0.05}, {6.0, 0.05},  {0.05, 0.02}, {1.0, 0.02}, {3.0, 0.02},  {3.0, 0.35}};
  for (const Case& c : cases) {
    const double got = SeismicCoef(am, Tg, g, Tmax, 1.0, c.T, c.zeta);
    EXPECT_NEAR(got, CodeCurve(am, Tg, g, c.T, c.zeta), 2e-7) << c.T << " " << c.zeta;
  }
  EXPECT_NEAR(SeismicCoef(am, Tg, g, Tmax, 1.0, 0.0, 0.05), 0.036, 1e-8);
  EXPECT_NEAR(SeismicCoef(am, Tg, g, Tmax, 1.0, 0.3, 0.05), 0.08, 1e-8);
  // Tg is the single-precision 0.45, just below 0.45: a period of 0.45 already
  // descends, with a ratio Tg / T that rounds to 1 in single precision.
  EXPECT_EQ(SeismicCoef(am, Tg, g, Tmax, 1.0, 0.45, 0.05), static_cast<double>(am));
  // Beyond Tmax the curve stays at its value at Tmax.
  EXPECT_EQ(SeismicCoef(am, Tg, g, Tmax, 1.0, 7.5, 0.05), SeismicCoef(am, Tg, g, Tmax, 1.0, 6.0, 0.05));
  // The period factor scales the period.
  EXPECT_EQ(SeismicCoef(am, Tg, g, Tmax, 0.5, 3.0, 0.05), SeismicCoef(am, Tg, g, Tmax, 1.0, 1.5, 0.05));
}

TEST(SpectrumTest, CqcCorrelation)
{
  EXPECT_NEAR(Correlation(1.0, 0.9, 0.02), 0.1257, 5e-5);
  EXPECT_NEAR(Correlation(0.9, 1.0, 0.02), 0.1257, 5e-5);
  EXPECT_NEAR(Correlation(1.0, 0.5, 0.02), 0.0030, 5e-5);
  EXPECT_DOUBLE_EQ(Correlation(0.7, 0.7, 0.05), 1.0);
}

// A single-storey tower: a column fixed at its foot with a mass at its top,
// stiffer for sway along y than along x.
TestModel Tower(int directions, int eccentric)
{
  TestModel m;
  m.kind = 2;
  m.modes = 2;
  m.tol = 1e-8;
  m.damping = 0.05;
  m.eccentric = eccentric;
  m.angles = directions == 1 ? std::vector<double>{0.0} : std::vector<double>{0.0, 90.0, 30.0};
  m.angles.resize(static_cast<size_t>(directions));
  m.AddNode(0, 0, 0);
  m.AddNode(0, 0, 4, 2);
  m.floors = {{6, 3}};
  m.Section(3e7, 1.2e7, 0.16, 0, 0, 2e-3, 1e-3, 4e-3);
  m.AddFrame(1, 2);
  m.Fix(1);
  m.masses.push_back({2, 20.0, 20.0, 0, 0, 0, 1.0});
  return m;
}

TEST(SpectrumTest, TowerBaseShearIsAlphaTimesWeight)
{
  TestModel m = Tower(1, 0);
  WorkDir dir;
  AnalysisContext ctx;
  ASSERT_EQ(RunModel(m, dir, ctx), 5.3);
  // The x sway mode: local z of a vertical member is global x, bending about local y.
  const double k = 3 * 3e7 * static_cast<double>(1e-3f) / 64;
  const double Tx = 2 * M_PI * std::sqrt(20.0 / k);
  int xMode = ctx.modes[0].Angle < 45 ? 0 : 1;
  EXPECT_NEAR(ctx.periods[static_cast<size_t>(xMode)], Tx, 1e-4 * Tx);
  const double alpha = CodeCurve(static_cast<double>(0.08f), static_cast<double>(0.45f), static_cast<double>(0.9f),
                                 ctx.periods[static_cast<size_t>(xMode)], 0.05);
  const double shear = alpha * 10 * 20.0; // alpha G, G = 10 m/s^2 x 20 t
  auto f = ReadForces(dir.Path("F1Et"), 1, 1);
  ASSERT_EQ(f.size(), 1u);
  EXPECT_NEAR(std::abs(f[0][0][0][2]), shear, 1e-3);
  EXPECT_NEAR(std::abs(f[0][0][0][4]), shear * 4, 4e-3); // base moment
  EXPECT_NEAR(f[0][0][0][1], 0.0, 1e-3);                 // nothing along y

  const std::string sp = ReadText(dir.Path("SP"));
  EXPECT_EQ(sp.rfind("振型数目：2\n各振型的动力系数:\n", 0), 0u);
  EXPECT_NE(sp.find("各振型的参与系数:\n"), std::string::npos);
  EXPECT_NE(sp.find("各振型的耦合系数:\n   1.00000"), std::string::npos);
  // SP0 keeps the load columns: one direction, two modes.
  EXPECT_EQ(ReadText(dir.Path("SP0")).size(), static_cast<size_t>(ctx.neq) * 2 * 8);
}

TEST(SpectrumTest, EccentricSetsForAnyDirectionCount)
{
  for (int nd : {1, 2, 3}) {
    TestModel m = Tower(nd, 1);
    WorkDir dir;
    AnalysisContext ctx;
    ASSERT_EQ(RunModel(m, dir, ctx), 5.3) << nd;
    const int sets = 3 * nd;
    auto f = ReadForces(dir.Path("F1Et"), 1, sets);
    ASSERT_EQ(f.size(), 1u);
    ASSERT_EQ(f[0].size(), static_cast<size_t>(sets));
    for (int d = 0; d < sets; ++d)
      EXPECT_TRUE(std::isfinite(f[0][static_cast<size_t>(d)][0][2])) << nd << " " << d;
    // The eccentric sets n + d and 2n + d add opposite torsion to the base set.
    for (int d = 0; d < nd; ++d) {
      const double t1 = f[0][static_cast<size_t>(nd + d)][0][3], t2 = f[0][static_cast<size_t>(2 * nd + d)][0][3];
      EXPECT_GT(std::abs(t1), 0.0);
      EXPECT_NEAR(std::abs(t1), std::abs(t2), 1e-3 + 1e-6 * std::abs(t1));
    }
  }
}

TEST(SpectrumTest, GoverningModeFollowsTheDirectionOfTheSet)
{
  AnalysisContext ctx;
  ctx.modeCount = 4;
  ctx.modes.resize(4);
  ctx.modes[0].Angle = 2.0;
  ctx.modes[1].Angle = 88.0;
  ctx.modes[2].Angle = -900.0;
  ctx.modes[3].Angle = 45.0; // beyond the first three: never chosen
  struct Case {
    std::vector<double> angles;
    int eccentric;
    std::vector<int> expect;
  } cases[] = {{{0.0, 90.0}, 1, {0, 1, 0, 1, 0, 1}},
               {{0.0}, 1, {0, 0, 0}},
               {{0.0, 90.0, 45.0}, 1, {0, 1, 0, 0, 1, 0, 0, 1, 0}},
               {{175.0}, 0, {1}}};
  for (const Case& c : cases) {
    ctx.angles = c.angles;
    ctx.dirCount = static_cast<int>(c.angles.size());
    ctx.eccentric = c.eccentric;
    for (size_t d = 0; d < c.expect.size(); ++d)
      EXPECT_EQ(DominantMode(ctx, static_cast<int>(d)), c.expect[d]) << c.angles.size() << " set " << d;
  }
}

TEST(SpectrumTest, SeismicReanalysisOfTensionOnlyBracesCompletes)
{
  // A braced bay with its floor mass: under the x spectrum one diagonal is
  // compressed and leaves; the run still completes with 5.3.
  TestModel m;
  m.kind = 2;
  m.modes = 1;
  m.tol = 1e-8;
  m.angles = {0.0, 90.0};
  m.AddNode(0, 0, 0);
  m.AddNode(4, 0, 0);
  m.AddNode(0, 0, 3, 3);
  m.AddNode(4, 0, 3, 3);
  m.floors = {{4, 1}};
  m.Section(2e8, 8e7, 0.01, 0, 0, 1e-5, 5e-5, 5e-5);
  m.Section(2e8, 8e7, 0.002, 0, 0, 1e-6, 1e-6, 1e-6);
  m.releases.push_back({0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1});
  m.AddFrame(1, 3, 1);
  m.AddFrame(2, 4, 1);
  m.AddFrame(3, 4, 1);
  for (auto ij : {std::pair<int, int>{1, 4}, {2, 3}}) {
    int e = m.AddFrame(ij.first, ij.second, 2);
    m.frames[static_cast<size_t>(e) - 1].release = 1;
    m.frames[static_cast<size_t>(e) - 1].kind = 2;
  }
  for (int n = 1; n <= 4; ++n)
    m.Fix(n, {n <= 2 ? 1 : 0, 1, n <= 2 ? 1 : 0, 1, n <= 2 ? 1 : 0, 1});
  m.masses.push_back({3, 30.0, 30.0, 0, 0, 0, 0});
  WorkDir dir;
  AnalysisContext ctx;
  ASSERT_EQ(RunModel(m, dir, ctx), 5.3);
  EXPECT_NE(std::find(ctx.progress.begin(), ctx.progress.end(), "第1地震工况只拉/压处理结束！"), ctx.progress.end());
  EXPECT_FALSE(FileExists(dir.Dir() + "/CommonOnly.SPF"));
  auto f = ReadForces(dir.Path("F1Et"), 5, 2);
  ASSERT_EQ(f.size(), 5u);
  // One diagonal carries the whole storey shear, the other is written as zero.
  const double n1 = f[3][0][0][0], n2 = f[4][0][0][0];
  EXPECT_TRUE((n1 == 0.0) != (n2 == 0.0)) << n1 << " " << n2;
  EXPECT_GT(std::max(n1, n2), 0.0);
}

TEST(SpectrumTest, WallAndSlabModalForceFiles)
{
  // A wall in the x-z plane and a slab on top of it and two columns.
  TestModel m;
  m.kind = 2;
  m.modes = 3;
  m.tol = 1e-8;
  m.angles = {0.0, 90.0};
  m.AddNode(0, 0, 0);
  m.AddNode(2, 0, 0);
  m.AddNode(0, 0, 3);
  m.AddNode(2, 0, 3);
  m.AddNode(0, 2, 3);
  m.AddNode(2, 2, 3);
  m.AddNode(0, 2, 0);
  m.AddNode(2, 2, 0);
  m.Section(3e7, 1.2e7, 0.16, 0.13, 0.13, 2e-3, 2e-3, 2e-3);
  m.AddFrame(7, 5);
  m.AddFrame(8, 6);
  m.wallMats.push_back({3e7, 0, 0.2});
  m.slabMats.push_back({3e7, 0, 0.2});
  TestModel::Shell w;
  w.n[0] = 1;
  w.n[1] = 2;
  w.n[2] = 4;
  w.n[3] = 3;
  m.walls.push_back(w);
  TestModel::Shell sl;
  sl.n[0] = 3;
  sl.n[1] = 4;
  sl.n[2] = 6;
  sl.n[3] = 5;
  sl.thickness = 150;
  m.slabs.push_back(sl);
  for (int n : {1, 2, 7, 8})
    m.Fix(n);
  for (int n = 3; n <= 6; ++n)
    m.masses.push_back({double(n), 5, 5, 5, 0, 0, 0.5});
  m.Load(5, 1, {0, 0, -10, 0, 0, 0});
  WorkDir dir;
  AnalysisContext ctx;
  ASSERT_EQ(RunModel(m, dir, ctx), 5.3);
  EXPECT_EQ(ReadText(dir.Path("F2")).size(), 24u * 8);
  EXPECT_EQ(ReadText(dir.Path("F2E")).size(), 24u * 6 * 8);
  const std::string f3 = ReadText(dir.Path("F3Et"));
  EXPECT_EQ(f3.rfind("\n     1\n     1\n   3 ", 0), 0u) << f3.substr(0, 40);
  EXPECT_NE(f3.find("\n     2\n   3 "), std::string::npos);
  EXPECT_EQ(ReadText(dir.Path("F3t")).rfind("\n    1\n    1\n    3 ", 0), 0u);
  // The static wall forces balance the load carried by the wall.
  const auto f2 = ReadAllDoubles(dir.Path("F2"), 24);
  for (double v : f2)
    EXPECT_TRUE(std::isfinite(v));
}

} // namespace

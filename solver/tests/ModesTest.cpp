// Mode shapes and periods by subspace iteration.
#include <dirent.h>
#include <unistd.h>

#include <Eigen/Dense>
#include <algorithm>
#include <cmath>

#include "SolverTestUtil.h"

namespace {

double Omega2(double period)
{
  const double w = 2 * M_PI / period;
  return w * w;
}

// Bathe and Wilson's plane frame: 10 bays of 20, 9 storeys of 10, A 3, I 1,
// E 432000, mass 3 per unit length lumped to the translations of the nodes.
TestModel BatheWilsonFrame()
{
  TestModel m;
  m.kind = 1;
  m.modes = 3;
  m.tol = 1e-7;
  const int bays = 10, storeys = 9;
  auto id = [&](int i, int k) { return 1 + i + (bays + 1) * k; };
  for (int k = 0; k <= storeys; ++k)
    for (int i = 0; i <= bays; ++i)
      m.AddNode(20.0 * i, 0, 10.0 * k);
  m.Section(432000, 432000, 3, 0, 0, 1, 1, 1);
  std::vector<double> mass(m.nodes.size(), 0.0);
  for (int k = 0; k <= storeys; ++k)
    for (int i = 0; i <= bays; ++i) {
      if (k < storeys) {
        m.AddFrame(id(i, k), id(i, k + 1));
        mass[static_cast<size_t>(id(i, k) - 1)] += 3 * 5.0;
        mass[static_cast<size_t>(id(i, k + 1) - 1)] += 3 * 5.0;
      }
      if (i < bays && k > 0) {
        m.AddFrame(id(i, k), id(i + 1, k));
        mass[static_cast<size_t>(id(i, k) - 1)] += 3 * 10.0;
        mass[static_cast<size_t>(id(i + 1, k) - 1)] += 3 * 10.0;
      }
    }
  for (int n = 1; n <= static_cast<int>(m.nodes.size()); ++n) {
    if (n <= bays + 1)
      m.Fix(n);
    else {
      m.Fix(n, {0, 1, 0, 1, 0, 1});
      m.masses.push_back({double(n), mass[static_cast<size_t>(n - 1)], 0, mass[static_cast<size_t>(n - 1)], 0, 0, 0});
    }
  }
  return m;
}

TEST(ModesTest, BatheWilsonFrameEigenvalues)
{
  TestModel m = BatheWilsonFrame();
  WorkDir dir;
  AnalysisContext ctx;
  ASSERT_EQ(RunModel(m, dir, ctx), 5.1);
  ASSERT_EQ(ctx.periods.size(), 3u);
  const double expect[3] = {0.589541, 5.52695, 16.5878};
  for (int k = 0; k < 3; ++k)
    EXPECT_NEAR(Omega2(ctx.periods[static_cast<size_t>(k)]), expect[k], 2e-5 * expect[k]) << k;
  // The period file holds the same periods; every mode's largest component is 1.
  EXPECT_EQ(ReadAllDoubles(dir.Path("pd1"), 3), ctx.periods);
  const auto rz1 = ReadAllDoubles(dir.Path("RZ1"), 3 * m.nodes.size() * 6);
  for (int k = 0; k < 3; ++k) {
    double big = 0;
    for (size_t i = 0; i < m.nodes.size() * 6; ++i)
      big = std::max(big, std::abs(rz1[static_cast<size_t>(k) * m.nodes.size() * 6 + i]));
    EXPECT_DOUBLE_EQ(big, 1.0);
  }
  const std::string riz = ReadText(dir.Path("RIZ"));
  EXPECT_EQ(riz.rfind("\n   3\n\n\n  Mode: 1,    Period= ", 0), 0u);
  EXPECT_NE(riz.find("  DX= 1.000 DY= 0.000 DZ= 0.000 Angle= 0.0  MassX= "), std::string::npos);
  // The block files of the solver are gone, and nothing was left in the current directory.
  EXPECT_FALSE(FileExists(dir.Path("DN01")));
  EXPECT_FALSE(FileExists("DN01"));

  // Cut into more than 99 blocks, the solver's block files take three digits
  // and the result is the same.
  WorkDir small;
  AnalysisContext c2;
  c2.options.blockTerms = 45;
  ASSERT_EQ(RunModel(m, small, c2), 5.1);
  const std::string eqt = ReadText(small.Path("eqt"));
  int blocks = 0;
  ASSERT_EQ(std::sscanf(eqt.c_str() + eqt.find("kBlock="), "kBlock=%d", &blocks), 1);
  EXPECT_GT(blocks, 99);
  for (int k = 0; k < 3; ++k)
    EXPECT_NEAR(c2.periods[static_cast<size_t>(k)], ctx.periods[static_cast<size_t>(k)], 1e-9 * ctx.periods[0]);
  EXPECT_FALSE(FileExists(small.Path("DN100")));
}

TEST(ModesTest, LumpedMassCantileverAgainstDenseEigenSolution)
{
  // A leaning three-dimensional cantilever with masses on all six freedoms.
  TestModel m;
  m.kind = 1;
  m.modes = 4;
  m.tol = 1e-9;
  const int n = 6;
  for (int k = 0; k <= n; ++k)
    m.AddNode(0.3 * k, 0.1 * k, 1.5 * k);
  m.Section(2e8, 8e7, 0.01, 0.008, 0.006, 2e-5, 1e-4, 6e-5);
  for (int k = 1; k <= n; ++k)
    m.AddFrame(k, k + 1);
  m.Fix(1);
  for (int k = 2; k <= n + 1; ++k)
    m.masses.push_back({double(k), 2.0, 2.0, 2.0, 0.05, 0.05, 0.08});
  for (int64_t limit : {int64_t(2500000), int64_t(60)}) {
    WorkDir dir;
    AnalysisContext ctx;
    ctx.options.blockTerms = limit;
    WriteText(dir.Path("dat"), m.Text());
    // Assemble through the stages to read the stiffness the solver works on.
    ctx.prefix = dir.Prefix();
    ASSERT_TRUE(ReadModel(ctx));
    Preprocess(ctx);
    AssembleBlocks(ctx);
    const int neq = ctx.neq;
    const auto sky = ReadAllDoubles(dir.Path("KKK"), static_cast<size_t>(ctx.addr.back() + 1));
    Eigen::MatrixXd K = Eigen::MatrixXd::Zero(neq, neq), M = Eigen::MatrixXd::Zero(neq, neq);
    for (int j = 0; j < neq; ++j)
      for (int64_t i = ctx.Top(j); i <= j; ++i)
        K(i, j) = K(j, i) = sky[static_cast<size_t>(ctx.addr[static_cast<size_t>(j)] - (j - i))];
    if (limit < 1000) {
      EXPECT_GT(ctx.blocks.size(), 3u);
    }
    ASSERT_EQ(RunAnalysis(ctx, dir.Prefix()), 5.1);
    const auto mm = ReadAllDoubles(dir.Path("MM"), static_cast<size_t>(neq));
    for (int i = 0; i < neq; ++i)
      M(i, i) = mm[static_cast<size_t>(i)];
    Eigen::GeneralizedSelfAdjointEigenSolver<Eigen::MatrixXd> es(K, M);
    ASSERT_EQ(es.info(), Eigen::Success);
    const auto sub = ReadAllDoubles(dir.Path("sub"), static_cast<size_t>(neq) * 4);
    for (int k = 0; k < 4; ++k) {
      const double w2 = es.eigenvalues()(k);
      EXPECT_NEAR(Omega2(ctx.periods[static_cast<size_t>(k)]), w2, 1e-6 * w2) << k;
      // Same shape up to scale and sign.
      Eigen::VectorXd ref = es.eigenvectors().col(k), got(neq);
      for (int i = 0; i < neq; ++i)
        got(i) = sub[static_cast<size_t>(i) * 4 + static_cast<size_t>(k)];
      ref /= ref.cwiseAbs().maxCoeff();
      got /= got.cwiseAbs().maxCoeff();
      if (ref.dot(got) < 0)
        got = -got;
      // Shapes converge more slowly than the eigenvalues, the last requested mode slowest.
      EXPECT_LT((ref - got).cwiseAbs().maxCoeff(), k < 3 ? 1e-4 : 5e-3) << k;
    }
    EXPECT_FALSE(FileExists(dir.Path("DN01")));
  }
}

TEST(ModesTest, NoMassesAndNonConvergenceAreReported)
{
  TestModel m = BatheWilsonFrame();
  {
    TestModel noMass = m;
    noMass.masses.clear();
    WorkDir dir;
    AnalysisContext ctx;
    CMessageCollector said;
    EXPECT_EQ(RunModel(noMass, dir, ctx), 5.0);
    EXPECT_NE(std::find(said.Texts().begin(), said.Texts().end(), CString("  缺少节点集中质量，不可进行动力计算！")),
              said.Texts().end());
    EXPECT_FALSE(FileExists(dir.Path("MM")));
    EXPECT_TRUE(FileExists(dir.Path("F1T")));
  }
  {
    WorkDir dir;
    AnalysisContext ctx;
    ctx.options.maxIterations = 1;
    CMessageCollector said;
    EXPECT_EQ(RunModel(m, dir, ctx), 5.0); // the modal stage is not reported done
    ASSERT_FALSE(said.Texts().empty());
    EXPECT_EQ(said.Texts().back().Find("振型计算异常！"), 0);
    EXPECT_EQ(ReadText(dir.Path("kkkk.txt")), "    2\nrecycle is dead.\n");
    EXPECT_FALSE(FileExists(dir.Path("RZ1")));
    EXPECT_FALSE(FileExists("kkkk.txt"));
  }
}

TEST(ModesTest, PeriodThatIsNotANumberFailsTheRun)
{
  // A spring of -1.5 k pulls the top of the column (guided, k = 12 E I / L^3)
  // sideways: the x mode has a negative eigenvalue and no period. No result
  // of the run survives.
  TestModel m = FixedColumn(1e-4, 1e-5, 1e-5);
  m.kind = 1;
  m.modes = 1;
  m.Fix(2, {0, 0, 1, 1, 1, 1});
  const double k = 12 * 2e8 * static_cast<double>(1e-5f) / 27;
  m.springs.push_back({2, -1.5 * k, 0, 0, 0, 0, 0});
  m.masses.push_back({2, 5.0, 5.0, 0, 0, 0, 0});
  m.Load(2, 1, {0, 1, 0, 0, 0, 0});
  WorkDir dir;
  AnalysisContext ctx;
  CMessageCollector said;
  EXPECT_EQ(RunModel(m, dir, ctx), kUnusableResults);
  EXPECT_TRUE(said.Said("第1阶振型的周期不是有限数值")) << said.Joined().c_str();
  for (const char* file : {"Sol", "F1T", "RIZ", "RZ1", "pd1"})
    EXPECT_FALSE(FileExists(dir.Path(file))) << file;
}

TEST(ModesTest, VerticalModesHaveNoHorizontalShare)
{
  // Masses that move only vertically: the modes carry no horizontal mass, so
  // their direction shares and their seismic forces are zero, not 0 / 0.
  TestModel m = FixedColumn(1e-4, 1e-5, 1e-5);
  m.kind = 2;
  m.modes = 1;
  m.angles = {0.0};
  m.Fix(2, {0, 1, 0, 1, 1, 1});
  m.masses.push_back({2, 0, 0, 5.0, 0, 0, 0});
  m.Load(2, 1, {0, 0, -10, 0, 0, 0});
  WorkDir dir;
  AnalysisContext ctx;
  ASSERT_EQ(RunModel(m, dir, ctx), 5.3);
  ASSERT_EQ(ctx.modes.size(), 1u);
  EXPECT_EQ(ctx.modes[0].DX, 0.0);
  EXPECT_EQ(ReadText(dir.Path("RIZ")).find("nan"), std::string::npos);
  const auto f = ReadForces(dir.Path("F1Et"), 1, 1);
  ASSERT_EQ(f.size(), 1u);
  for (const auto& station : f[0][0])
    for (double v : station)
      EXPECT_EQ(v, 0.0);
}

TEST(ModesTest, ModeSummaryDirections)
{
  // A column with a mass at its top: stiffer about one axis, so the first
  // mode is a pure y translation and the second a pure x translation.
  TestModel m = FixedColumn(1e-4, 4e-5, 1e-5);
  m.kind = 1;
  m.modes = 2;
  m.Fix(2, {0, 0, 1, 0, 0, 1});
  m.masses.push_back({2, 5.0, 5.0, 0, 0, 0, 0});
  WorkDir dir;
  AnalysisContext ctx;
  ASSERT_EQ(RunModel(m, dir, ctx), 5.1);
  ASSERT_EQ(ctx.modes.size(), 2u);
  // Vertical member: local z is global x, local y is global -y; Iz (1e-5) bends towards y.
  EXPECT_NEAR(ctx.modes[0].Angle, 90.0, 1e-5);
  EXPECT_NEAR(ctx.modes[0].DY, 1.0, 1e-9);
  EXPECT_NEAR(ctx.modes[1].Angle, 0.0, 1e-6);
  EXPECT_NEAR(ctx.modes[1].MassX, 1.0, 1e-9);
  EXPECT_LE(ctx.modes[1].MassY, 1.0);
  // T = 2 pi sqrt(m / k) with k = 3 E I / L^3, to the engine's tolerance.
  const double k = 3 * 2e8 * static_cast<double>(1e-5f) / 27;
  EXPECT_NEAR(ctx.periods[0], 2 * M_PI * std::sqrt(5.0 / k), 1e-6 * ctx.periods[0]);
}

} // namespace

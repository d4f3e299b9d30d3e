// Static analysis against closed forms.
#include <cmath>
#include <cstring>

#include "SolverTestUtil.h"

namespace {

// The input file carries single-precision reals.
double F(double v)
{
  return static_cast<double>(static_cast<float>(v));
}

const double E = 2.0e8, G = 8.0e7;

// A straight member from node 1 along a global axis, cut into n elements.
TestModel Line(double L, int n, int axis, double A, double Ay, double Az, double J, double Iy, double Iz)
{
  TestModel m;
  for (int k = 0; k <= n; ++k) {
    double p[3] = {0, 0, 0};
    p[axis] = L * k / n;
    m.AddNode(p[0], p[1], p[2]);
  }
  m.Section(E, G, A, Ay, Az, J, Iy, Iz);
  for (int k = 1; k <= n; ++k)
    m.AddFrame(k, k + 1);
  return m;
}

TEST(StaticResultsTest, CantileverTipLoadWithShearDeformation)
{
  const double L = 3.0, P = 12.0, A = 0.01, Ay = 0.004, Az = 0.006, Iy = 8e-5, Iz = 3e-5, J = 2e-5;
  TestModel m = Line(L, 1, 0, A, Ay, Az, J, Iy, Iz);
  m.Fix(1);
  m.cases = 4;
  m.Load(2, 1, {0, 0, -P, 0, 0, 0}); // bending in x-z: Iy, Az
  m.Load(2, 2, {0, P, 0, 0, 0, 0});  // bending in x-y: Iz, Ay
  m.Load(2, 3, {P, 0, 0, 0, 0, 0});  // axial
  m.Load(2, 4, {0, 0, 0, P, 0, 0});  // torsion
  WorkDir dir;
  AnalysisContext ctx;
  ASSERT_EQ(RunModel(m, dir, ctx), 5.0);
  auto sol = ReadSol(dir.Path("Sol"), 4, 2);
  ASSERT_EQ(sol.size(), 4u);
  const double Pf = F(P), Lf = F(L), Ef = F(E), Gf = F(G);
  const double uz = -(Pf * Lf * Lf * Lf / (3 * Ef * F(Iy)) + Pf * Lf / (Gf * F(Az)));
  const double uy = Pf * Lf * Lf * Lf / (3 * Ef * F(Iz)) + Pf * Lf / (Gf * F(Ay));
  EXPECT_NEAR(sol[0][1][2], uz, 1e-5 * std::abs(uz));
  EXPECT_NEAR(sol[0][1][4], Pf * Lf * Lf / (2 * Ef * F(Iy)), 1e-5 * Pf * Lf * Lf / (2 * Ef * F(Iy)));
  EXPECT_NEAR(sol[1][1][1], uy, 1e-5 * uy);
  EXPECT_NEAR(sol[2][1][0], Pf * Lf / (Ef * F(A)), 1e-9);
  EXPECT_NEAR(sol[3][1][3], Pf * Lf / (Gf * F(J)), 1e-9);
  for (int k = 0; k < 6; ++k)
    EXPECT_EQ(sol[0][0][k], 0.0);

  // Internal forces: Vz = -P along the member, My = P L at the support, 0 at the tip.
  auto f = ReadForces(dir.Path("F1T"), 1, 4);
  ASSERT_EQ(f.size(), 1u);
  const auto& s0 = f[0][0][0];
  const auto& s1 = f[0][0][1];
  EXPECT_NEAR(s0[2], -P, 1e-3);
  EXPECT_NEAR(s0[4], P * L, 1e-3);
  EXPECT_NEAR(s1[2], -P, 1e-3);
  EXPECT_NEAR(s1[4], 0.0, 1e-3);
  for (int k : {0, 1, 3, 5})
    EXPECT_NEAR(s0[k], 0.0, 1e-4);
  EXPECT_NEAR(f[0][2][0][0], P, 1e-3); // tension positive
  EXPECT_NEAR(f[0][3][0][3], P, 1e-3);

  std::string text = ReadText(dir.Path("F1T"));
  EXPECT_EQ(text.substr(0, 15), "\n     1\n     1\n");
  EXPECT_NE(text.find("  0.00: "), std::string::npos);
  EXPECT_NE(text.find("  3.00: "), std::string::npos);
}

TEST(StaticResultsTest, BeamsAgainstClosedForms)
{
  // Zero shear areas mean no shear deformation (Euler-Bernoulli).
  const double L = 6.0, P = 20.0, I = 2e-4;
  struct Case {
    bool fixedEnds;
    double deflection; // at midspan, magnitude
    double endMoment;
  } cases[] = {{false, P * L * L * L / (48 * E * I), 0.0}, {true, P * L * L * L / (192 * E * I), P * L / 8}};
  for (const Case& c : cases) {
    TestModel m = Line(L, 4, 0, 0.01, 0.0, 0.0, 1e-5, I, I);
    if (c.fixedEnds) {
      m.Fix(1);
      m.Fix(5);
    } else {
      m.Fix(1, {1, 1, 1, 1, 0, 0});
      m.Fix(5, {0, 1, 1, 0, 0, 0});
    }
    m.Load(3, 1, {0, 0, -P, 0, 0, 0});
    WorkDir dir;
    AnalysisContext ctx;
    ASSERT_EQ(RunModel(m, dir, ctx), 5.0);
    auto sol = ReadSol(dir.Path("Sol"), 1, 5);
    ASSERT_FALSE(sol.empty());
    EXPECT_NEAR(sol[0][2][2], -c.deflection, 2e-6 * c.deflection) << c.fixedEnds;
    EXPECT_TRUE(std::isfinite(sol[0][2][2]));
    auto f = ReadForces(dir.Path("F1T"), 4, 1);
    EXPECT_NEAR(f[0][0][0][4], c.endMoment, 1e-3) << c.fixedEnds;
    EXPECT_NEAR(f[1][0][1][4], -(P * L / 4 - c.endMoment), 1e-3) << c.fixedEnds; // sagging at midspan
  }
}

TEST(StaticResultsTest, PortalFrameSway)
{
  // Two fixed columns and a rigid beam: the sway is P h^3 / (24 E I).
  const double h = 4.0, b = 6.0, P = 50.0, I = 1e-4;
  TestModel m;
  m.AddNode(0, 0, 0);
  m.AddNode(0, 0, h);
  m.AddNode(b, 0, h);
  m.AddNode(b, 0, 0);
  m.Section(E, G, 1.0, 0, 0, 1e-4, I, I);     // columns: stiff axially
  m.Section(E, G, 1.0, 0, 0, 1e-4, 1e3, 1e3); // beam: rigid in bending
  m.AddFrame(1, 2, 1);
  m.AddFrame(2, 3, 2);
  m.AddFrame(4, 3, 1);
  m.Fix(1);
  m.Fix(4);
  m.Load(2, 1, {P, 0, 0, 0, 0, 0});
  WorkDir dir;
  AnalysisContext ctx;
  ASSERT_EQ(RunModel(m, dir, ctx), 5.0);
  auto sol = ReadSol(dir.Path("Sol"), 1, 4);
  const double expect = P * h * h * h / (24 * E * F(I));
  EXPECT_NEAR(sol[0][1][0], expect, 1e-4 * expect);
  EXPECT_NEAR(sol[0][2][0], expect, 1e-4 * expect);
}

TEST(StaticResultsTest, DeterminateTrussByMethodOfJoints)
{
  // Pin-jointed triangle: supports at (0,0,0) pin and (4,0,0) roller, apex (2,0,3), load P down.
  // Each inclined bar: N = -P / (2 sin a); the tie: N = P / (2 tan a).
  const double P = 30.0;
  TestModel m;
  m.AddNode(0, 0, 0);
  m.AddNode(4, 0, 0);
  m.AddNode(2, 0, 3);
  m.Section(E, G, 0.002, 0, 0, 1e-6, 1e-6, 1e-6);
  m.releases.push_back({0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1});
  for (auto ij : {std::pair<int, int>{1, 2}, {1, 3}, {2, 3}}) {
    int e = m.AddFrame(ij.first, ij.second);
    m.frames[static_cast<size_t>(e - 1)].release = 1;
  }
  m.Fix(1, {1, 1, 1, 1, 1, 1});
  m.Fix(2, {0, 1, 1, 1, 1, 1});
  m.Fix(3, {0, 1, 0, 1, 1, 1});
  m.Load(3, 1, {0, 0, -P, 0, 0, 0});
  WorkDir dir;
  AnalysisContext ctx;
  ASSERT_EQ(RunModel(m, dir, ctx), 5.0);
  auto f = ReadForces(dir.Path("F1T"), 3, 1);
  const double sa = 3 / std::sqrt(13.0), ta = 3 / 2.0;
  EXPECT_NEAR(f[0][0][0][0], P / (2 * ta), 1e-3);
  EXPECT_NEAR(f[1][0][0][0], -P / (2 * sa), 1e-3);
  EXPECT_NEAR(f[2][0][1][0], -P / (2 * sa), 1e-3);
  for (int e = 0; e < 3; ++e)
    for (int s = 0; s < 2; ++s)
      for (int k = 1; k < 6; ++k)
        EXPECT_NEAR(f[static_cast<size_t>(e)][0][static_cast<size_t>(s)][static_cast<size_t>(k)], 0.0, 1e-6);
}

TEST(StaticResultsTest, TaperedCantileverMatchesFlexibilityIntegral)
{
  // Iz(x) = I0 (1 + r x / L)^2.2 from end I; the tip deflection is P \int (L-x)^2 / (E I(x)) dx.
  const double L = 5.0, P = 10.0, I0 = 1e-4, r = 0.8;
  for (int dirFlag : {0, 1}) {
    TestModel m;
    m.AddNode(0, 0, 0);
    m.AddNode(L, 0, 0);
    m.Section(E, G, 0.01, 0.005, 0.005, 1e-5, 2e-4, I0, r, 0.02);
    m.AddFrame(1, 2);
    m.frames[0].taperDir = dirFlag;
    m.Fix(1);
    m.Load(2, 1, {0, P, 0, 0, 0, 0});
    WorkDir dir;
    AnalysisContext ctx;
    ASSERT_EQ(RunModel(m, dir, ctx), 5.0);
    auto sol = ReadSol(dir.Path("Sol"), 1, 2);
    const int n = 20000;
    double integral = 0;
    for (int k = 0; k <= n; ++k) {
      const double x = L * k / n;
      const double xi = dirFlag ? L - x : x; // reversed taper runs from end J
      const double I = F(I0) * std::pow(1 + F(r) * xi / L, 2.2);
      const double w = (k == 0 || k == n) ? 1 : (k % 2 ? 4 : 2);
      integral += w * (L - x) * (L - x) / I;
    }
    integral *= L / n / 3;
    const double expect = F(P) * integral / F(E);
    EXPECT_NEAR(sol[0][1][1], expect, 2e-4 * expect) << dirFlag;
    // Axial term of a linearly varying area: k = E / \int dx / A(x).
    EXPECT_TRUE(std::isfinite(sol[0][1][1]));
  }
}

// A small three-dimensional frame: floors of 3 x 3 columns with beams.
TestModel SpaceFrame(int storeys, int cases)
{
  TestModel m;
  const int nx = 3, ny = 3;
  auto id = [&](int i, int j, int k) { return 1 + i + nx * (j + ny * k); };
  for (int k = 0; k <= storeys; ++k)
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i)
        m.AddNode(5.0 * i, 4.0 * j, 3.5 * k);
  m.Section(E, G, 0.02, 0.01, 0.01, 2e-4, 3e-4, 2e-4);
  m.Section(E, G, 0.01, 0.005, 0.005, 1e-4, 2e-4, 5e-5);
  for (int k = 0; k < storeys; ++k)
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i) {
        m.AddFrame(id(i, j, k), id(i, j, k + 1), 1);
        if (i + 1 < nx)
          m.AddFrame(id(i, j, k + 1), id(i + 1, j, k + 1), 2);
        if (j + 1 < ny)
          m.AddFrame(id(i, j, k + 1), id(i, j + 1, k + 1), 2);
      }
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i)
      m.Fix(id(i, j, 0));
  m.cases = cases;
  for (int c = 1; c <= cases; ++c)
    for (int k = 1; k <= storeys; ++k)
      m.Load(id(c % nx, 1, k), c, {10.0 * c, -5.0 * k, -20.0, 1.0, 0.5 * c, 2.0});
  return m;
}

TEST(StaticResultsTest, ManyBlocksGiveTheSingleBlockSolution)
{
  TestModel m = SpaceFrame(4, 3);
  WorkDir one;
  AnalysisContext c1;
  ASSERT_EQ(RunModel(m, one, c1), 5.0);
  EXPECT_EQ(c1.neq, 36 * 6);
  const size_t n = static_cast<size_t>(c1.neq) * 3;
  const std::vector<double> a = ReadAllDoubles(one.Path("LOD"), n);
  double big = 0;
  for (double v : a)
    big = std::max(big, std::abs(v));
  // Tens of blocks; with the smaller limit the three load cases also take
  // several windows, and blocks reach back over more than one window.
  for (int64_t limit : {int64_t(400), int64_t(90)}) {
    WorkDir many;
    AnalysisContext c2;
    c2.options.blockTerms = limit;
    ASSERT_EQ(RunModel(m, many, c2), 5.0) << limit;
    std::string eqt = ReadText(many.Path("eqt"));
    int blocks = 0;
    ASSERT_EQ(std::sscanf(eqt.c_str() + eqt.find("kBlock="), "kBlock=%d", &blocks), 1);
    EXPECT_GT(blocks, 10);
    const std::vector<double> b = ReadAllDoubles(many.Path("LOD"), n);
    for (size_t i = 0; i < n; ++i)
      ASSERT_NEAR(a[i], b[i], 1e-10 * big) << limit << " " << i;
    EXPECT_EQ(ReadText(one.Path("F1T")), ReadText(many.Path("F1T")));
    // The factor holds 1.0 on every diagonal; "dia" holds the pivots.
    const std::string id = ReadText(many.Path("id"));
    std::vector<int32_t> addr(static_cast<size_t>(c2.neq));
    std::memcpy(addr.data(), id.data() + 4, addr.size() * 4);
    const auto kkk = ReadAllDoubles(many.Path("KKK"), static_cast<size_t>(addr.back()) + 1);
    for (int32_t d : addr)
      ASSERT_EQ(kkk[static_cast<size_t>(d)], 1.0);
    EXPECT_EQ(ReadAllDoubles(many.Path("dia"), static_cast<size_t>(c2.neq)),
              ReadAllDoubles(one.Path("dia"), static_cast<size_t>(c1.neq)));
  }
}

} // namespace

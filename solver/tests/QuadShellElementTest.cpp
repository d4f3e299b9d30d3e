// Four-node wall and slab element.
#include <Eigen/Dense>
#include <cmath>

#include "QuadShellElement.h"
#include "SolverTestUtil.h"

namespace {

// The element matrix (24 x 24, by rows) held as a matrix of run-time size:
// its eigen solver is then the one the modal tests' dense reference already
// compiles, where a fixed size would compile a second, slower to build.
using Mat24 = Eigen::MatrixXd;

Mat24 ElementMatrix(const double xyz[4][3], double E, double nu, double t, double alpha)
{
  QuadShellElement q;
  q.E = E;
  q.nu = nu;
  q.t = t;
  q.alpha = alpha;
  for (int i = 0; i < 4; ++i)
    for (int c = 0; c < 3; ++c)
      q.xyz[i][c] = xyz[i][c];
  q.Stiffness();
  return Eigen::Map<const Eigen::Matrix<double, 24, 24, Eigen::RowMajor>>(q.K);
}

TEST(QuadShellElementTest, RankEighteenWithSixRigidBodyModes)
{
  const double slab[4][3] = {{0, 0, 1}, {2.0, 0.2, 1}, {2.3, 1.7, 1}, {-0.2, 1.4, 1.5}}; // node 4 off-plane
  const double a = 0.5; // wall turned 0.5 rad about z, in its vertical plane
  const double wall[4][3] = {{0, 0, 0},
                             {2 * std::cos(a), 2 * std::sin(a), 0.1},
                             {2.2 * std::cos(a), 2.2 * std::sin(a), 3},
                             {-0.1 * std::cos(a), -0.1 * std::sin(a), 2.8}};
  struct Case {
    const double (*xyz)[3];
    double alpha;
  } cases[] = {{slab, 0.0}, {wall, a}};
  for (const Case& c : cases) {
    const Mat24 K = ElementMatrix(c.xyz, 3e7, 0.2, 0.2, c.alpha);
    EXPECT_LT((K - K.transpose()).cwiseAbs().maxCoeff(), 1e-9 * K.cwiseAbs().maxCoeff());
    Eigen::SelfAdjointEigenSolver<Mat24> es(0.5 * (K + K.transpose()));
    const auto ev = es.eigenvalues();
    const double top = ev(23);
    int zero = 0;
    for (int i = 0; i < 24; ++i) {
      EXPECT_GT(ev(i), -1e-9 * top);
      if (std::abs(ev(i)) < 1e-9 * top)
        ++zero;
    }
    EXPECT_EQ(zero, 6) << c.alpha;
    // The rigid motions themselves (about the origin). A slab lies in the
    // horizontal plane of its first node: its fourth node's height is ignored.
    const bool isSlab = c.alpha == 0.0;
    for (int mode = 0; mode < 6; ++mode) {
      Eigen::VectorXd r = Eigen::VectorXd::Zero(24);
      for (int n = 0; n < 4; ++n) {
        const double x = c.xyz[n][0], y = c.xyz[n][1], z = isSlab ? c.xyz[0][2] : c.xyz[n][2];
        double u[6] = {0, 0, 0, 0, 0, 0};
        if (mode < 3) {
          u[mode] = 1;
        } else {
          double w[3] = {0, 0, 0};
          w[mode - 3] = 1; // rotation vector
          u[0] = w[1] * z - w[2] * y;
          u[1] = w[2] * x - w[0] * z;
          u[2] = w[0] * y - w[1] * x;
          u[3] = w[0];
          u[4] = w[1];
          u[5] = w[2];
        }
        for (int k = 0; k < 6; ++k)
          r(n * 6 + k) = u[k];
      }
      EXPECT_LT((K * r).cwiseAbs().maxCoeff(), 1e-8 * K.cwiseAbs().maxCoeff()) << c.alpha << " mode " << mode;
    }
  }
}

struct Patch {
  std::vector<std::array<double, 2>> nodes;
  std::vector<std::array<int, 4>> elements;
  size_t boundary;   // the first nodes lie on the boundary
  double bendingTol; // relative tolerance of the interior rotations
};

// Imposes exact fields on the boundary nodes of a patch and compares the
// interior nodes with the fields.
void CheckPatch(const Patch& p)
{
  const double E = 1e6, nu = 0.25, t = 0.001;
  const int nn = static_cast<int>(p.nodes.size()), nb = static_cast<int>(p.boundary), ni = nn - nb;
  Eigen::MatrixXd K = Eigen::MatrixXd::Zero(6 * nn, 6 * nn);
  for (const auto& el : p.elements) {
    double xyz[4][3];
    for (int i = 0; i < 4; ++i) {
      xyz[i][0] = p.nodes[static_cast<size_t>(el[static_cast<size_t>(i)])][0];
      xyz[i][1] = p.nodes[static_cast<size_t>(el[static_cast<size_t>(i)])][1];
      xyz[i][2] = 0;
    }
    const Mat24 k = ElementMatrix(xyz, E, nu, t, 0);
    for (int a = 0; a < 4; ++a)
      for (int b = 0; b < 4; ++b)
        K.block(el[static_cast<size_t>(a)] * 6, el[static_cast<size_t>(b)] * 6, 6, 6) += k.block(a * 6, b * 6, 6, 6);
  }
  // A linear membrane field with a rigid rotation, and a constant-curvature
  // deflection; the rotations follow from the fields.
  auto field = [](double x, double y, double* u) {
    u[0] = 1e-3 * (x + y / 2) - 2e-3 * y;
    u[1] = 1e-3 * (y + x / 2) + 2e-3 * x;
    u[2] = 1e-3 * (1 + x + y + x * x / 2 + x * y / 2 + y * y / 2) / 2;
    u[3] = 1e-3 * (1 + x / 2 + y) / 2;  // dw/dy
    u[4] = -1e-3 * (1 + x + y / 2) / 2; // -dw/dx
    u[5] = 0.5 * (2.5e-3 - (-1.5e-3));  // (dv/dx - du/dy) / 2
  };
  Eigen::VectorXd ub(6 * nb), exact(6 * ni);
  for (int n = 0; n < nb; ++n)
    field(p.nodes[static_cast<size_t>(n)][0], p.nodes[static_cast<size_t>(n)][1], &ub(n * 6));
  for (int n = nb; n < nn; ++n)
    field(p.nodes[static_cast<size_t>(n)][0], p.nodes[static_cast<size_t>(n)][1], &exact((n - nb) * 6));
  const Eigen::VectorXd ui =
      K.block(6 * nb, 6 * nb, 6 * ni, 6 * ni).ldlt().solve(-K.block(6 * nb, 0, 6 * ni, 6 * nb) * ub);
  for (int i = 0; i < 6 * ni; ++i) {
    const bool rotation = i % 6 >= 2 && i % 6 <= 4; // the bending freedoms w, rx, ry
    EXPECT_NEAR(ui(i), exact(i), 1e-12 + (rotation ? p.bendingTol : 1e-9) * std::abs(exact(i)))
        << "interior freedom " << i;
  }
}

TEST(QuadShellElementTest, MembraneAndBendingPatchTests)
{
  // MacNeal and Harder's five distorted elements: the membrane states are
  // exact; the constant curvature comes out within 1e-4.
  CheckPatch({{{0, 0}, {0.24, 0}, {0.24, 0.12}, {0, 0.12}, {0.04, 0.02}, {0.18, 0.03}, {0.16, 0.08}, {0.08, 0.08}},
              {{{0, 1, 5, 4}}, {{1, 2, 6, 5}}, {{2, 3, 7, 6}}, {{3, 0, 4, 7}}, {{4, 5, 6, 7}}},
              4,
              1e-4});
  // Four parallelograms around one interior node: exact in bending as well.
  Patch par;
  auto pt = [](int i, int j) { return std::array<double, 2>{0.12 * i + 0.04 * j, 0.07 * j}; };
  const int order[8][2] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}};
  for (const auto& o : order)
    par.nodes.push_back(pt(o[0], o[1]));
  par.nodes.push_back(pt(1, 1));
  par.elements = {{{0, 1, 8, 7}}, {{1, 2, 3, 8}}, {{8, 3, 4, 5}}, {{7, 8, 5, 6}}};
  par.boundary = 8;
  par.bendingTol = 1e-9;
  CheckPatch(par);
}

TEST(QuadShellElementTest, SimplySupportedSquarePlate)
{
  // Uniform load lumped to the nodes of a 12 x 12 mesh; Timoshenko: w = 0.00406 q a^4 / D.
  const int n = 12;
  const double a = 1.0, q = 1.0, E = 2e8, nu = 0.3, t = 0.01;
  TestModel m;
  m.frameGroup = false;
  for (int j = 0; j <= n; ++j)
    for (int i = 0; i <= n; ++i)
      m.AddNode(a * i / n, a * j / n, 0);
  auto id = [&](int i, int j) { return 1 + i + (n + 1) * j; };
  m.slabMats.push_back({E, 0, nu});
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      TestModel::Shell s;
      s.n[0] = id(i, j);
      s.n[1] = id(i + 1, j);
      s.n[2] = id(i + 1, j + 1);
      s.n[3] = id(i, j + 1);
      s.thickness = 10;
      m.slabs.push_back(s);
    }
  const double h = a / n;
  for (int j = 0; j <= n; ++j)
    for (int i = 0; i <= n; ++i) {
      const bool edge = i == 0 || j == 0 || i == n || j == n;
      m.Fix(id(i, j), {1, 1, edge ? 1 : 0, 0, 0, 1});
      if (!edge)
        m.Load(id(i, j), 1, {0, 0, -q * h * h, 0, 0, 0});
    }
  WorkDir dir;
  AnalysisContext ctx;
  ASSERT_EQ(RunModel(m, dir, ctx), 5.0);
  auto sol = ReadSol(dir.Path("Sol"), 1, static_cast<int>(m.nodes.size()));
  const double D = E * t * t * t / (12 * (1 - nu * nu));
  const double expect = 0.00406 * q * a * a * a * a / D;
  const double w = -sol[0][static_cast<size_t>(id(n / 2, n / 2) - 1)][2];
  EXPECT_NEAR(w, expect, 0.01 * expect);
  // The slab force file holds one block per element, four node lines per case.
  const std::string f3 = ReadText(dir.Path("F3t"));
  EXPECT_EQ(f3.rfind("\n    1\n    1\n    1 ", 0), 0u);
  EXPECT_FALSE(FileExists(dir.Path("F1T")));
  EXPECT_FALSE(FileExists(dir.Path("F2")));
}

TEST(QuadShellElementTest, ShearWallUnderTopLoad)
{
  // A wall in the x-z plane (angle 0), 2 m wide and 6 m high, meshed 4 x 12, fixed at its
  // foot, loaded along x at the top: the top sway is close to the deep-beam value
  // P H^3 / (3 E I) + 1.2 P H / (G A).
  const double W = 2, H = 6, t = 0.2, E = 3e7, nu = 0.2, P = 100;
  const int nx = 4, nz = 12;
  TestModel m;
  m.frameGroup = false;
  auto id = [&](int i, int k) { return 1 + i + (nx + 1) * k; };
  for (int k = 0; k <= nz; ++k)
    for (int i = 0; i <= nx; ++i)
      m.AddNode(W * i / nx, 0, H * k / nz);
  m.wallMats.push_back({E, 0, nu});
  for (int k = 0; k < nz; ++k)
    for (int i = 0; i < nx; ++i) {
      TestModel::Shell s;
      s.n[0] = id(i, k);
      s.n[1] = id(i + 1, k);
      s.n[2] = id(i + 1, k + 1);
      s.n[3] = id(i, k + 1);
      s.thickness = 200;
      m.walls.push_back(s);
    }
  for (int i = 0; i <= nx; ++i)
    m.Fix(id(i, 0));
  for (int k = 1; k <= nz; ++k)
    for (int i = 0; i <= nx; ++i)
      m.Fix(id(i, k), {0, 1, 0, 1, 0, 1}); // in-plane behaviour only
  for (int i = 0; i <= nx; ++i)
    m.Load(id(i, nz), 1, {P / (nx + 1), 0, 0, 0, 0, 0});
  WorkDir dir;
  AnalysisContext ctx;
  ASSERT_EQ(RunModel(m, dir, ctx), 5.0);
  auto sol = ReadSol(dir.Path("Sol"), 1, static_cast<int>(m.nodes.size()));
  const double I = t * W * W * W / 12, G = E / (2 * (1 + nu));
  const double expect = P * H * H * H / (3 * E * I) + 1.2 * P * H / (G * t * W);
  EXPECT_NEAR(sol[0][static_cast<size_t>(id(nx / 2, nz) - 1)][0], expect, 0.03 * expect);
  // "F2": 24 nodal forces per wall and case; the wall forces at the foot carry the load.
  const auto f2 = ReadAllDoubles(dir.Path("F2"), m.walls.size() * 24);
  double base = 0;
  for (int i = 0; i < nx; ++i)
    base += f2[static_cast<size_t>(i) * 24 + 0] + f2[static_cast<size_t>(i) * 24 + 6];
  EXPECT_NEAR(base, -P, 1e-6 * P);
}

} // namespace

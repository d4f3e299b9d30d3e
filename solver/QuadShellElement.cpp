// The flat four-node shell element: its membrane and plate bending
// stiffness, and its node displacements in the analysis.
#include "QuadShellElement.h"

#include <cmath>
#include <cstring>

namespace {

// Edges k = 0..3 run from node kEdge[k][0] to node kEdge[k][1].
const int kEdge[4][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}};
const double kXi[4] = {-1, 1, 1, -1};
const double kEta[4] = {-1, -1, 1, 1};

// Inverse of a small dense matrix (Gauss-Jordan with partial pivoting).
void Invert(int n, double* A)
{
  double M[64];
  std::memcpy(M, A, sizeof(double) * static_cast<size_t>(n * n));
  double I[64] = {};
  for (int i = 0; i < n; ++i)
    I[i * n + i] = 1.0;
  for (int k = 0; k < n; ++k) {
    int p = k;
    for (int i = k + 1; i < n; ++i)
      if (std::abs(M[i * n + k]) > std::abs(M[p * n + k]))
        p = i;
    if (p != k)
      for (int j = 0; j < n; ++j) {
        std::swap(M[k * n + j], M[p * n + j]);
        std::swap(I[k * n + j], I[p * n + j]);
      }
    double d = M[k * n + k];
    for (int j = 0; j < n; ++j) {
      M[k * n + j] /= d;
      I[k * n + j] /= d;
    }
    for (int i = 0; i < n; ++i) {
      if (i == k)
        continue;
      double f = M[i * n + k];
      if (f == 0.0)
        continue;
      for (int j = 0; j < n; ++j) {
        M[i * n + j] -= f * M[k * n + j];
        I[i * n + j] -= f * I[k * n + j];
      }
    }
  }
  std::memcpy(A, I, sizeof(double) * static_cast<size_t>(n * n));
}

// C (m x n) = A^T (k x m)^T * B (k x n), accumulated with factor w.
void AddAtB(const double* A, const double* B, int k, int m, int n, double w, double* C)
{
  for (int i = 0; i < m; ++i)
    for (int j = 0; j < n; ++j) {
      double s = 0;
      for (int p = 0; p < k; ++p)
        s += A[p * m + i] * B[p * n + j];
      C[i * n + j] += w * s;
    }
}

// C (m x n) = A (m x k) * B (k x n).
void Mul(const double* A, const double* B, int m, int k, int n, double* C)
{
  for (int i = 0; i < m; ++i)
    for (int j = 0; j < n; ++j) {
      double s = 0;
      for (int p = 0; p < k; ++p)
        s += A[i * k + p] * B[p * n + j];
      C[i * n + j] = s;
    }
}

void Transpose(const double* A, int m, int n, double* At)
{
  for (int i = 0; i < m; ++i)
    for (int j = 0; j < n; ++j)
      At[j * m + i] = A[i * n + j];
}

// Shape data at one point: bilinear functions, the drilling/edge coefficients
// U_i, V_i and Cartesian derivatives of both.
struct Point {
  double J, xi, eta;
  double dxidx, detadx, dxidy, detady;
  double N[4], Nx[4], Ny[4];
  double U[4], V[4], Ux[4], Uy[4], Vx[4], Vy[4];
};

} // namespace

QuadShellElement::QuadShellElement()
{
  gx_[0] = -std::sqrt(0.6);
  gx_[1] = 0.0;
  gx_[2] = std::sqrt(0.6);
  gw_[0] = 5.0 / 9.0;
  gw_[1] = 8.0 / 9.0;
  gw_[2] = 5.0 / 9.0;
  std::memset(K, 0, sizeof K);
  std::memset(Kb_, 0, sizeof Kb_);
  std::memset(Km_, 0, sizeof Km_);
}

bool QuadShellElement::IsWall() const
{
  return std::abs(xyz[0][2] - xyz[1][2]) > 0.001 || std::abs(xyz[1][2] - xyz[2][2]) > 0.001;
}

void QuadShellElement::Stiffness()
{
  const double ca = std::cos(alpha), sa = std::sin(alpha);
  const double R[9] = {ca, sa, 0, 0, 0, 1, sa, -ca, 0};
  std::memcpy(R_, R, sizeof R);
  const bool wall = IsWall();
  for (int i = 0; i < 4; ++i) {
    if (wall) {
      x_[i] = R[0] * xyz[i][0] + R[1] * xyz[i][1] + R[2] * xyz[i][2];
      y_[i] = R[3] * xyz[i][0] + R[4] * xyz[i][1] + R[5] * xyz[i][2];
    } else {
      x_[i] = xyz[i][0];
      y_[i] = xyz[i][1];
    }
  }
  a1_ = (-x_[0] + x_[1] + x_[2] - x_[3]) / 4;
  a2_ = (x_[0] - x_[1] + x_[2] - x_[3]) / 4;
  a3_ = (-x_[0] - x_[1] + x_[2] + x_[3]) / 4;
  b1_ = (-y_[0] + y_[1] + y_[2] - y_[3]) / 4;
  b2_ = (y_[0] - y_[1] + y_[2] - y_[3]) / 4;
  b3_ = (-y_[0] - y_[1] + y_[2] + y_[3]) / 4;
  for (int k = 0; k < 4; ++k) {
    dxE_[k] = x_[kEdge[k][1]] - x_[kEdge[k][0]];
    dyE_[k] = y_[kEdge[k][1]] - y_[kEdge[k][0]];
  }
  Membrane();
  Bending();
  std::memset(K, 0, sizeof K);
  const int mem[3] = {0, 1, 5}, ben[3] = {2, 3, 4};
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      for (int p = 0; p < 3; ++p)
        for (int q = 0; q < 3; ++q) {
          K[(i * 6 + mem[p]) * 24 + j * 6 + mem[q]] = Km_[(i * 3 + p) * 12 + j * 3 + q];
          K[(i * 6 + ben[p]) * 24 + j * 6 + ben[q]] = Kb_[(i * 3 + p) * 12 + j * 3 + q];
        }
  if (wall) {
    // K <- T^T K T with T = blockdiag(R).
    static thread_local double tmp[24 * 24];
    for (int i = 0; i < 24; ++i)
      for (int b = 0; b < 8; ++b)
        for (int c = 0; c < 3; ++c) {
          double s = 0;
          for (int k = 0; k < 3; ++k)
            s += K[i * 24 + b * 3 + k] * R[k * 3 + c];
          tmp[i * 24 + b * 3 + c] = s;
        }
    for (int b = 0; b < 8; ++b)
      for (int c = 0; c < 3; ++c)
        for (int j = 0; j < 24; ++j) {
          double s = 0;
          for (int k = 0; k < 3; ++k)
            s += R[k * 3 + c] * tmp[(b * 3 + k) * 24 + j];
          K[(b * 3 + c) * 24 + j] = s;
        }
  }
}

namespace {

Point Evaluate(double xi, double eta, double a1, double a2, double a3, double b1, double b2, double b3,
               const double* dxE, const double* dyE)
{
  Point p;
  p.xi = xi;
  p.eta = eta;
  const double xxi = a1 + a2 * eta, yxi = b1 + b2 * eta, xeta = a3 + a2 * xi, yeta = b3 + b2 * xi;
  p.J = xxi * yeta - xeta * yxi;
  p.dxidx = yeta / p.J;
  p.detadx = -yxi / p.J;
  p.dxidy = -xeta / p.J;
  p.detady = xxi / p.J;
  for (int i = 0; i < 4; ++i) {
    p.N[i] = (1 + xi * kXi[i]) * (1 + eta * kEta[i]) / 4;
    double dxi = kXi[i] * (1 + eta * kEta[i]) / 4, deta = kEta[i] * (1 + xi * kXi[i]) / 4;
    p.Nx[i] = dxi * p.dxidx + deta * p.detadx;
    p.Ny[i] = dxi * p.dxidy + deta * p.detady;
  }
  // Mid-side functions and their natural derivatives.
  const double M[4] = {(1 - xi * xi) * (1 - eta) / 2, (1 + xi) * (1 - eta * eta) / 2, (1 - xi * xi) * (1 + eta) / 2,
                       (1 - xi) * (1 - eta * eta) / 2};
  const double Mxi[4] = {-xi * (1 - eta), (1 - eta * eta) / 2, -xi * (1 + eta), -(1 - eta * eta) / 2};
  const double Meta[4] = {-(1 - xi * xi) / 2, -(1 + xi) * eta, (1 - xi * xi) / 2, -(1 - xi) * eta};
  for (int i = 0; i < 4; ++i)
    p.U[i] = p.V[i] = p.Ux[i] = p.Uy[i] = p.Vx[i] = p.Vy[i] = 0.0;
  for (int k = 0; k < 4; ++k) {
    const double mx = Mxi[k] * p.dxidx + Meta[k] * p.detadx;
    const double my = Mxi[k] * p.dxidy + Meta[k] * p.detady;
    for (int end = 0; end < 2; ++end) {
      const int i = kEdge[k][end];
      const double s = end ? 1.0 : -1.0; // (theta_j - theta_i)
      p.U[i] += s * M[k] * dyE[k] / 8;
      p.Ux[i] += s * mx * dyE[k] / 8;
      p.Uy[i] += s * my * dyE[k] / 8;
      p.V[i] -= s * M[k] * dxE[k] / 8;
      p.Vx[i] -= s * mx * dxE[k] / 8;
      p.Vy[i] -= s * my * dxE[k] / 8;
    }
  }
  return p;
}

} // namespace

void QuadShellElement::Membrane()
{
  const double f = E * t / (1 - nu * nu);
  const double Dm[9] = {f, f * nu, 0, f * nu, f, 0, 0, 0, f * (1 - nu) / 2};
  const double G = E * 0.5 / (nu + 1);
  double Kmm[144] = {}, Kma[48] = {}, Kaa[16] = {};
  // Mean-free derivatives of the internal modes keep the constant-strain patch
  // test for any convex quadrilateral (the means vanish for a parallelogram).
  const double cx = 2 * b2_ / 3, cy = 2 * a2_ / 3;
  for (int ip = 0; ip < 3; ++ip)
    for (int iq = 0; iq < 3; ++iq) {
      const double xi = gx_[ip], eta = gx_[iq];
      Point p = Evaluate(xi, eta, a1_, a2_, a3_, b1_, b2_, b3_, dxE_, dyE_);
      const double w = gw_[ip] * gw_[iq] * p.J;
      double Bm[36], d[12], Ba[12], da[4];
      for (int i = 0; i < 4; ++i) {
        double* r0 = Bm + i * 3;
        double* r1 = Bm + 12 + i * 3;
        double* r2 = Bm + 24 + i * 3;
        r0[0] = p.Nx[i];
        r0[1] = 0;
        r0[2] = p.Ux[i];
        r1[0] = 0;
        r1[1] = p.Ny[i];
        r1[2] = p.Vy[i];
        r2[0] = p.Ny[i];
        r2[1] = p.Nx[i];
        r2[2] = p.Uy[i] + p.Vx[i];
        d[i * 3 + 0] = -0.5 * p.Ny[i];
        d[i * 3 + 1] = 0.5 * p.Nx[i];
        d[i * 3 + 2] = 0.5 * (p.Vx[i] - p.Uy[i]) - p.N[i];
      }
      const double p1xi = 2 * xi * (1 + eta * eta), p1eta = 2 * eta * xi * xi;
      const double p2xi = 2 * xi * eta * eta, p2eta = 2 * eta * (1 + xi * xi);
      const double p1x = p1xi * p.dxidx + p1eta * p.detadx - cx / p.J;
      const double p2x = p2xi * p.dxidx + p2eta * p.detadx + cx / p.J;
      const double p1y = p1xi * p.dxidy + p1eta * p.detady + cy / p.J;
      const double p2y = p2xi * p.dxidy + p2eta * p.detady - cy / p.J;
      const double ba[12] = {p1x, p2x, 0, 0, 0, 0, p1y, p2y, p1y, p2y, p1x, p2x};
      std::memcpy(Ba, ba, sizeof ba);
      da[0] = -0.5 * p1y;
      da[1] = -0.5 * p2y;
      da[2] = 0.5 * p1x;
      da[3] = 0.5 * p2x;
      double DBm[36], DBa[12];
      Mul(Dm, Bm, 3, 3, 12, DBm);
      Mul(Dm, Ba, 3, 3, 4, DBa);
      AddAtB(Bm, DBm, 3, 12, 12, w, Kmm);
      AddAtB(Bm, DBa, 3, 12, 4, w, Kma);
      AddAtB(Ba, DBa, 3, 4, 4, w, Kaa);
      AddAtB(d, d, 1, 12, 12, w * G * t, Kmm);
      AddAtB(d, da, 1, 12, 4, w * G * t, Kma);
      AddAtB(da, da, 1, 4, 4, w * G * t, Kaa);
    }
  Invert(4, Kaa);
  double KmaKi[48], KmaT[48], corr[144];
  Mul(Kma, Kaa, 12, 4, 4, KmaKi);
  Transpose(Kma, 12, 4, KmaT);
  Mul(KmaKi, KmaT, 12, 4, 12, corr);
  for (int i = 0; i < 144; ++i)
    Km_[i] = Kmm[i] - corr[i];
}

void QuadShellElement::Bending()
{
  const double f = E * t * t * t / ((1 - nu * nu) * 12);
  const double Db[9] = {f, f * nu, 0, f * nu, f, 0, 0, 0, f * (1 - nu) / 2};
  const double G = E * 0.5 / (nu + 1);
  const double Cs = 6 / (G * t * 5);
  double Ktt[64] = {}, Kct[32] = {}, Kcc[16] = {}, Gw[16] = {}, Gt[32] = {}, H[16] = {};
  const double Jxi = a1_ * b2_ - a2_ * b1_, Jeta = a2_ * b3_ - a3_ * b2_;
  for (int ip = 0; ip < 3; ++ip)
    for (int iq = 0; iq < 3; ++iq) {
      const double xi = gx_[ip], eta = gx_[iq];
      Point p = Evaluate(xi, eta, a1_, a2_, a3_, b1_, b2_, b3_, dxE_, dyE_);
      const double w = gw_[ip] * gw_[iq] * p.J;
      double Bb[24];
      for (int i = 0; i < 4; ++i) {
        Bb[0 * 8 + i * 2 + 0] = 0;
        Bb[0 * 8 + i * 2 + 1] = p.Nx[i];
        Bb[1 * 8 + i * 2 + 0] = -p.Ny[i];
        Bb[1 * 8 + i * 2 + 1] = 0;
        Bb[2 * 8 + i * 2 + 0] = -p.Nx[i];
        Bb[2 * 8 + i * 2 + 1] = p.Ny[i];
      }
      // Internal rotation modes: beta = (Px, Py) * b, b = (1-xi^2)(1-eta^2)/J.
      const double fb = (1 - xi * xi) * (1 - eta * eta);
      const double fxi = -2 * xi * (1 - eta * eta), feta = -2 * eta * (1 - xi * xi);
      const double b = fb / p.J;
      const double bxi = fxi / p.J - fb * Jxi / (p.J * p.J);
      const double beta_ = feta / p.J - fb * Jeta / (p.J * p.J);
      // Coefficients of c1..c4 in Px, Py and their natural derivatives.
      const double Px[4] = {b3_, -b1_, b3_ * eta, -b1_ * xi};
      const double Pxxi[4] = {0, 0, 0, -b1_};
      const double Pxeta[4] = {0, 0, b3_, 0};
      const double Py[4] = {-a3_, a1_, -a3_ * eta, a1_ * xi};
      const double Pyxi[4] = {0, 0, 0, a1_};
      const double Pyeta[4] = {0, 0, -a3_, 0};
      double Bc[12];
      for (int k = 0; k < 4; ++k) {
        const double bx_xi = Pxxi[k] * b + Px[k] * bxi, bx_eta = Pxeta[k] * b + Px[k] * beta_;
        const double by_xi = Pyxi[k] * b + Py[k] * bxi, by_eta = Pyeta[k] * b + Py[k] * beta_;
        const double bxx = bx_xi * p.dxidx + bx_eta * p.detadx;
        const double bxy = bx_xi * p.dxidy + bx_eta * p.detady;
        const double byx = by_xi * p.dxidx + by_eta * p.detadx;
        const double byy = by_xi * p.dxidy + by_eta * p.detady;
        Bc[0 * 4 + k] = bxx;
        Bc[1 * 4 + k] = byy;
        Bc[2 * 4 + k] = bxy + byx;
      }
      double Bw[8], Bg[16];
      for (int i = 0; i < 4; ++i) {
        Bw[0 * 4 + i] = p.Nx[i];
        Bw[1 * 4 + i] = p.Ny[i];
        Bg[0 * 8 + i * 2 + 0] = -p.Ux[i];
        Bg[0 * 8 + i * 2 + 1] = p.N[i] - p.Vx[i];
        Bg[1 * 8 + i * 2 + 0] = -p.Uy[i] - p.N[i];
        Bg[1 * 8 + i * 2 + 1] = -p.Vy[i];
      }
      const double P[8] = {a1_, a3_, a1_ * eta, a3_ * xi, b1_, b3_, b1_ * eta, b3_ * xi};
      double DBb[24], DBc[12], CP[8];
      Mul(Db, Bb, 3, 3, 8, DBb);
      Mul(Db, Bc, 3, 3, 4, DBc);
      for (int k = 0; k < 8; ++k)
        CP[k] = Cs * P[k];
      AddAtB(Bb, DBb, 3, 8, 8, w, Ktt);
      AddAtB(Bc, DBb, 3, 4, 8, w, Kct);
      AddAtB(Bc, DBc, 3, 4, 4, w, Kcc);
      AddAtB(P, Bw, 2, 4, 4, w, Gw);
      AddAtB(P, Bg, 2, 4, 8, w, Gt);
      AddAtB(P, CP, 2, 4, 4, w, H);
    }
  const double J0 = a1_ * b3_ - a3_ * b1_;
  const double gc[4] = {16.0 / 9 * J0, 16.0 / 9 * J0, 0.2 * 16.0 / 9 * J0, 0.2 * 16.0 / 9 * J0};
  // Condense the internal rotation modes.
  double Kci[16];
  std::memcpy(Kci, Kcc, sizeof Kci);
  Invert(4, Kci);
  double KciKct[32], tmp64[64];
  Mul(Kci, Kct, 4, 4, 8, KciKct);
  double Hp[16], Gtp[32], Kttp[64];
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      Hp[i * 4 + j] = H[i * 4 + j] + gc[i] * Kci[i * 4 + j] * gc[j];
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 8; ++j)
      Gtp[i * 8 + j] = Gt[i * 8 + j] - gc[i] * KciKct[i * 8 + j];
  {
    double KctT[32];
    Transpose(Kct, 4, 8, KctT);
    Mul(KctT, KciKct, 8, 4, 8, tmp64);
    for (int i = 0; i < 64; ++i)
      Kttp[i] = Ktt[i] - tmp64[i];
  }
  // Condense the shear parameters.
  Invert(4, Hp);
  double HiGw[16], HiGt[32];
  Mul(Hp, Gw, 4, 4, 4, HiGw);
  Mul(Hp, Gtp, 4, 4, 8, HiGt);
  double Kww[16] = {}, Kwt[32] = {}, Ktt2[64];
  AddAtB(Gw, HiGw, 4, 4, 4, 1.0, Kww);
  AddAtB(Gw, HiGt, 4, 4, 8, 1.0, Kwt);
  std::memcpy(Ktt2, Kttp, sizeof Ktt2);
  AddAtB(Gtp, HiGt, 4, 8, 8, 1.0, Ktt2);
  std::memset(Kb_, 0, sizeof Kb_);
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      Kb_[(i * 3) * 12 + j * 3] = Kww[i * 4 + j];
      for (int q = 0; q < 2; ++q) {
        Kb_[(i * 3) * 12 + j * 3 + 1 + q] = Kwt[i * 8 + j * 2 + q];
        Kb_[(j * 3 + 1 + q) * 12 + i * 3] = Kwt[i * 8 + j * 2 + q];
        for (int r = 0; r < 2; ++r)
          Kb_[(i * 3 + 1 + r) * 12 + j * 3 + 1 + q] = Ktt2[(i * 2 + r) * 8 + j * 2 + q];
      }
    }
}

void ShellNodeDisplacements(const AnalysisContext& ctx, const ShellElementRecord& el, double* u)
{
  for (int k = 0; k < 4; ++k) {
    const auto& n = ctx.nodes[static_cast<size_t>(el.node[k])];
    int m = static_cast<int>(n[3]);
    if (m < 0)
      continue;
    double dx = ctx.nodes[static_cast<size_t>(m)][0] - n[0];
    double dy = ctx.nodes[static_cast<size_t>(m)][1] - n[1];
    u[6 * k] += dy * u[6 * k + 5];
    u[6 * k + 1] -= dx * u[6 * k + 5];
  }
}

void ShellStiffness(const AnalysisContext& ctx, bool wall, int e, bool withMasters, double* Kout, int eq[24])
{
  const auto& el = wall ? ctx.walls[static_cast<size_t>(e)] : ctx.slabs[static_cast<size_t>(e)];
  const auto& mat =
      wall ? ctx.wallMaterials[static_cast<size_t>(el.material)] : ctx.slabMaterials[static_cast<size_t>(el.material)];
  QuadShellElement q;
  q.E = mat[0];
  q.nu = mat[2];
  for (int k = 0; k < 4; ++k)
    for (int c = 0; c < 3; ++c)
      q.xyz[k][c] = ctx.nodes[static_cast<size_t>(el.node[k])][static_cast<size_t>(c)];
  q.t = el.thickness * 0.001;
  q.alpha = el.angle * 1e-6;
  q.Stiffness();
  std::memcpy(Kout, q.K, sizeof q.K);
  for (int k = 0; k < 4; ++k)
    for (int f = 0; f < 6; ++f)
      eq[k * 6 + f] = ctx.eqn[static_cast<size_t>(el.node[k])][static_cast<size_t>(f)];
  if (!withMasters)
    return;
  // K <- S K S^T with S(6k+5, 6k) = dy, S(6k+5, 6k+1) = -dx for slave nodes.
  for (int k = 0; k < 4; ++k) {
    const auto& n = ctx.nodes[static_cast<size_t>(el.node[k])];
    int m = static_cast<int>(n[3]);
    if (m < 0)
      continue;
    double dx = ctx.nodes[static_cast<size_t>(m)][0] - n[0];
    double dy = ctx.nodes[static_cast<size_t>(m)][1] - n[1];
    const int r = 6 * k + 5;
    for (int j = 0; j < 24; ++j) // rows: row r += dy*row(6k) - dx*row(6k+1)
      Kout[r * 24 + j] += dy * Kout[(6 * k) * 24 + j] - dx * Kout[(6 * k + 1) * 24 + j];
    for (int i = 0; i < 24; ++i) // columns likewise
      Kout[i * 24 + r] += dy * Kout[i * 24 + 6 * k] - dx * Kout[i * 24 + 6 * k + 1];
  }
}

// Stiffness of the three-dimensional frame element.
#include <cmath>
#include <cstring>

#include "AnalysisContext.h"

namespace {

const double kGaussX[5] = {-0.9061798459, -0.5384693101, 0.0, 0.5384693101, 0.9061798459};
const double kGaussW[5] = {0.2369268851, 0.4786286705, 0.5688888888, 0.4786286705, 0.2369268851};
const double kDegToRad = 0.017453292222222222;

void SetSym(double* K, int p, int q, double v)
{
  K[p * 12 + q] = v;
  K[q * 12 + p] = v;
}

// Shear deformation parameter; a section without shear area (or shear
// modulus) has no shear deformation rather than an undefined one.
double ShearPhi(double E, double I, double G, double As, double L)
{
  double gas = G * As;
  if (!(gas > 0.0))
    return 0.0;
  return 12.0 * E * I / (gas * L * L);
}

void BendingTerms(double* K, double E, double I, double phi, double L, int u1, int r1, int u2, int r2, double sign)
{
  double a = E * I / ((1.0 + phi) * L * L * L);
  SetSym(K, u1, u1, 12 * a);
  SetSym(K, u2, u2, 12 * a);
  SetSym(K, u1, u2, -12 * a);
  SetSym(K, u1, r1, sign * 6 * a * L);
  SetSym(K, u1, r2, sign * 6 * a * L);
  SetSym(K, r1, u2, -sign * 6 * a * L);
  SetSym(K, u2, r2, -sign * 6 * a * L);
  SetSym(K, r1, r1, (4 + phi) * a * L * L);
  SetSym(K, r2, r2, (4 + phi) * a * L * L);
  SetSym(K, r1, r2, (2 - phi) * a * L * L);
}

struct ElementGeometry {
  double I[3], J[3]; // offset end points
  double L;
  double R[9];       // rows: local x, y, z in global components
  const double* off; // offset record or null
};

ElementGeometry Geometry(const AnalysisContext& ctx, int e)
{
  const auto& el = ctx.frames[static_cast<size_t>(e)];
  ElementGeometry g;
  const auto& ni = ctx.nodes[static_cast<size_t>(el.nodeI)];
  const auto& nj = ctx.nodes[static_cast<size_t>(el.nodeJ)];
  g.off = el.offset >= 0 ? ctx.offsets[static_cast<size_t>(el.offset)].data() : nullptr;
  for (int k = 0; k < 3; ++k) {
    g.I[k] = ni[static_cast<size_t>(k)] + (g.off ? g.off[k] : 0.0);
    g.J[k] = nj[static_cast<size_t>(k)] + (g.off ? g.off[k + 3] : 0.0);
  }
  double dX = g.J[0] - g.I[0], dY = g.J[1] - g.I[1], dZ = g.J[2] - g.I[2];
  g.L = std::sqrt(dX * dX + dY * dY + dZ * dZ);
  double beta = el.beta * 1e-6 * kDegToRad;
  double sb = std::sin(beta), cb = std::cos(beta);
  double h = std::sqrt(dX * dX + dY * dY);
  double* R = g.R;
  if (h <= 0.001) {
    if (g.J[2] > g.I[2]) {
      const double r[9] = {0, 0, 1, sb, -cb, 0, cb, sb, 0};
      std::memcpy(R, r, sizeof r);
    } else {
      const double r[9] = {0, 0, -1, sb, cb, 0, cb, -sb, 0};
      std::memcpy(R, r, sizeof r);
    }
  } else {
    double cx = dX / g.L, cy = dY / g.L, cz = dZ / g.L;
    double d = std::sqrt(cx * cx + cy * cy);
    const double r[9] = {cx,
                         cy,
                         cz,
                         (-cy * cb - cx * cz * sb) / d,
                         (cx * cb - cy * cz * sb) / d,
                         d * sb,
                         (cy * sb - cx * cz * cb) / d,
                         (-cx * sb - cy * cz * cb) / d,
                         d * cb};
    std::memcpy(R, r, sizeof r);
  }
  return g;
}

void MasterArms(const AnalysisContext& ctx, int node, double& dx, double& dy, bool& has)
{
  const auto& n = ctx.nodes[static_cast<size_t>(node)];
  int m = static_cast<int>(n[3]);
  has = m >= 0;
  dx = dy = 0.0;
  if (has) {
    dx = ctx.nodes[static_cast<size_t>(m)][0] - n[0];
    dy = ctx.nodes[static_cast<size_t>(m)][1] - n[1];
  }
}

// C = A * B for 12 x 12 matrices.
void Mul12(const double* A, const double* B, double* C)
{
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < 12; ++j) {
      double s = 0;
      for (int k = 0; k < 12; ++k)
        s += A[i * 12 + k] * B[k * 12 + j];
      C[i * 12 + j] = s;
    }
}

// K <- A K A^T.
void Congruence(const double* A, double* K)
{
  double T1[144], At[144];
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < 12; ++j)
      At[i * 12 + j] = A[j * 12 + i];
  Mul12(A, K, T1);
  Mul12(T1, At, K);
}

void Identity(double* A)
{
  std::memset(A, 0, 144 * sizeof(double));
  for (int i = 0; i < 12; ++i)
    A[i * 13] = 1.0;
}

// Offset transformation (sign +1) or its inverse (sign -1).
void OffsetMatrix(const double* off, double sign, double* O)
{
  Identity(O);
  for (int end = 0; end < 2; ++end) {
    const double dx = off[end * 3] * sign, dy = off[end * 3 + 1] * sign, dz = off[end * 3 + 2] * sign;
    int r = end * 6 + 3, c = end * 6;
    O[(r + 0) * 12 + c + 1] = -dz;
    O[(r + 0) * 12 + c + 2] = dy;
    O[(r + 1) * 12 + c + 0] = dz;
    O[(r + 1) * 12 + c + 2] = -dx;
    O[(r + 2) * 12 + c + 0] = -dy;
    O[(r + 2) * 12 + c + 1] = dx;
  }
}

} // namespace

double TaperedTorsionStiffness(double G, double L, double Iy, double Iz, double r)
{
  double s = 0;
  for (int i = 0; i < 5; ++i) {
    double x = L * (kGaussX[i] + 1) / 2;
    s += kGaussW[i] / (Iy + Iz * std::pow(1 + r * x / L, 2.2));
  }
  return G / (s * L / 2);
}

void TaperedBendingStiffness(double E, double L, double Iz, double r, double k[16])
{
  auto inv = [&](double x) { return 1.0 / (Iz * std::pow(1 + r * x / L, 2.2)); };
  double F0 = 0, F1 = 0, F4 = 0, F2 = 0, F3 = 0;
  for (int i = 0; i < 5; ++i) {
    double x = L * (kGaussX[i] + 1) / 2;
    double w = kGaussW[i] * L / 2;
    double fi = inv(x);
    F0 += w * fi;
    F1 += w * x * fi;
    F4 += w * x * x * fi;
    double in0 = 0, in1 = 0;
    for (int j = 0; j < 5; ++j) {
      double t = x * (kGaussX[j] + 1) / 2;
      double wt = kGaussW[j] * x / 2;
      in0 += wt * inv(t);
      in1 += wt * t * inv(t);
    }
    F2 += w * in0;
    F3 += w * in1;
  }
  double D = F1 * F2 - F0 * F3;
  double a0 = -F1 / D, a1 = F0 / D, b0 = (F3 - L * F1) / D, b1 = (L * F0 - F2) / D;
  double k11 = E * (a0 * a0 * F0 + 2 * a0 * a1 * F1 + a1 * a1 * F4);
  double k12 = E * (a0 * b0 * F0 + (a0 * b1 + a1 * b0) * F1 + a1 * b1 * F4);
  double k22 = E * (b0 * b0 * F0 + 2 * b0 * b1 * F1 + b1 * b1 * F4);
  const double m[16] = {
      k11,  k12,  -k11, L * k11 - k12, k12,           k22,           -k12,          L * k12 - k22,
      -k11, -k12, k11,  k12 - L * k11, L * k11 - k12, L * k12 - k22, k12 - L * k11, k22 + L * L * k11 - 2 * L * k12};
  std::memcpy(k, m, sizeof m);
}

bool InvertMatrix(int n, double* A)
{
  // Gauss-Jordan in place, no pivoting.
  bool ok = true;
  for (int k = 0; k < n; ++k) {
    double p = A[k * n + k];
    if (p == 0.0)
      ok = false;
    A[k * n + k] = 1.0;
    for (int j = 0; j < n; ++j)
      A[k * n + j] /= p;
    for (int i = 0; i < n; ++i) {
      if (i == k)
        continue;
      double f = A[i * n + k];
      A[i * n + k] = 0.0;
      for (int j = 0; j < n; ++j)
        A[i * n + j] -= f * A[k * n + j];
    }
  }
  return ok;
}

void CondenseReleases(double* K, int codes[12])
{
  auto clear = [&](int k) {
    for (int t = 0; t < 12; ++t) {
      K[k * 12 + t] = 0.0;
      K[t * 12 + k] = 0.0;
    }
  };
  for (int k = 0; k < 6; ++k)
    if (codes[k] != 0 && codes[k + 6] != 0) {
      clear(k);
      clear(k + 6);
      codes[k] = codes[k + 6] = 0;
    }
  int R[12], C[12], nr = 0, nc = 0;
  for (int k = 0; k < 12; ++k)
    (codes[k] != 0 ? R[nr++] : C[nc++]) = k;
  if (nr == 0)
    return;
  double Krr[144];
  for (int a = 0; a < nr; ++a)
    for (int b = 0; b < nr; ++b)
      Krr[a * nr + b] = K[R[a] * 12 + R[b]];
  InvertMatrix(nr, Krr);
  double upd[144];
  for (int a = 0; a < nc; ++a)
    for (int b = 0; b < nc; ++b) {
      double s = 0;
      for (int p = 0; p < nr; ++p) {
        double t = 0;
        for (int q = 0; q < nr; ++q)
          t += Krr[p * nr + q] * K[R[q] * 12 + C[b]];
        s += K[C[a] * 12 + R[p]] * t;
      }
      upd[a * 12 + b] = s;
    }
  for (int a = 0; a < nc; ++a)
    for (int b = 0; b < nc; ++b)
      K[C[a] * 12 + C[b]] -= upd[a * 12 + b];
  for (int a = 0; a < nr; ++a)
    clear(R[a]);
}

void FrameRotation(const AnalysisContext& ctx, int e, double R[9])
{
  ElementGeometry g = Geometry(ctx, e);
  std::memcpy(R, g.R, sizeof g.R);
}

void FrameElementMatrices(const AnalysisContext& ctx, int e, Mat12& Kout, Mat12& KGout)
{
  const auto& el = ctx.frames[static_cast<size_t>(e)];
  const auto& s = ctx.sections[static_cast<size_t>(el.section)];
  ElementGeometry g = Geometry(ctx, e);
  const double L = g.L;
  const double E = s[0], G = s[1], A = s[3], Ay = s[4], Az = s[5], Jt = s[6], Iy = s[7];
  const double Iz = el.factor * s[8], r = s[9];
  double* K = Kout.data();
  std::memset(K, 0, sizeof(double) * 144);

  // Bending in the local x-z plane: prismatic terms in both cases.
  BendingTerms(K, E, Iy, ShearPhi(E, Iy, G, Az, L), L, 2, 4, 8, 10, -1.0);
  if (std::abs(r) < 0.001) {
    SetSym(K, 0, 0, E * A / L);
    SetSym(K, 6, 6, E * A / L);
    SetSym(K, 0, 6, -E * A / L);
    BendingTerms(K, E, Iz, ShearPhi(E, Iz, G, Ay, L), L, 1, 5, 7, 11, 1.0);
    SetSym(K, 3, 3, G * Jt / L);
    SetSym(K, 9, 9, G * Jt / L);
    SetSym(K, 3, 9, -G * Jt / L);
  } else {
    const double AJ = s[10];
    double sum = 0;
    for (int i = 0; i < 5; ++i)
      sum += kGaussW[i] / (A + (AJ - A) * (kGaussX[i] + 1) / 2);
    double ka = 2 * E / (L * sum);
    SetSym(K, 0, 0, ka);
    SetSym(K, 6, 6, ka);
    SetSym(K, 0, 6, -ka);
    double kt = TaperedTorsionStiffness(G, L, Iy, s[8], r);
    SetSym(K, 3, 3, kt);
    SetSym(K, 9, 9, kt);
    SetSym(K, 3, 9, -kt);
    double kb[16];
    TaperedBendingStiffness(E, L, Iz, r, kb);
    if (el.taperDir == 1) {
      const int pi[4] = {2, 3, 0, 1};
      const double sg[4] = {1, -1, 1, -1};
      double m[16];
      for (int p = 0; p < 4; ++p)
        for (int q = 0; q < 4; ++q)
          m[p * 4 + q] = sg[p] * sg[q] * kb[pi[p] * 4 + pi[q]];
      std::memcpy(kb, m, sizeof m);
    }
    const int map[4] = {1, 5, 7, 11};
    for (int p = 0; p < 4; ++p)
      for (int q = 0; q < 4; ++q)
        K[map[p] * 12 + map[q]] = kb[p * 4 + q];
  }

  if (el.release >= 0) {
    int codes[12];
    bool any = false;
    for (int k = 0; k < 12; ++k) {
      codes[k] = ctx.releases[static_cast<size_t>(el.release)][static_cast<size_t>(k)];
      any = any || codes[k] == 1;
    }
    if (any)
      CondenseReleases(K, codes);
  }

  // KG = T^T K T.
  double T[144];
  std::memset(T, 0, sizeof T);
  for (int b = 0; b < 4; ++b)
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        T[(b * 3 + i) * 12 + b * 3 + j] = g.R[i * 3 + j];
  double* KG = KGout.data();
  {
    double Tt[144], tmp[144];
    for (int i = 0; i < 12; ++i)
      for (int j = 0; j < 12; ++j)
        Tt[i * 12 + j] = T[j * 12 + i];
    Mul12(Tt, K, tmp);
    Mul12(tmp, T, KG);
  }
  if (g.off) {
    double O[144];
    OffsetMatrix(g.off, 1.0, O);
    Congruence(O, KG);
  }
  double dxI, dyI, dxJ, dyJ;
  bool mI, mJ;
  MasterArms(ctx, el.nodeI, dxI, dyI, mI);
  MasterArms(ctx, el.nodeJ, dxJ, dyJ, mJ);
  if (mI || mJ) {
    double S[144];
    Identity(S);
    S[5 * 12 + 0] = dyI;
    S[5 * 12 + 1] = -dxI;
    S[11 * 12 + 6] = dyJ;
    S[11 * 12 + 7] = -dxJ;
    Congruence(S, KG);
  }
}

void FrameLocalForces(const AnalysisContext& ctx, int e, const Mat12& KG, const double* u, double* F)
{
  const auto& el = ctx.frames[static_cast<size_t>(e)];
  double f[12];
  for (int i = 0; i < 12; ++i) {
    double s = 0;
    for (int j = 0; j < 12; ++j)
      s += KG[static_cast<size_t>(i * 12 + j)] * u[j];
    f[i] = s;
  }
  double dxI, dyI, dxJ, dyJ;
  bool mI, mJ;
  MasterArms(ctx, el.nodeI, dxI, dyI, mI);
  MasterArms(ctx, el.nodeJ, dxJ, dyJ, mJ);
  if (mI || mJ) {
    f[5] += -dyI * f[0] + dxI * f[1];
    f[11] += -dyJ * f[6] + dxJ * f[7];
  }
  ElementGeometry g = Geometry(ctx, e);
  if (g.off) {
    double O[144], t[12];
    OffsetMatrix(g.off, -1.0, O);
    for (int i = 0; i < 12; ++i) {
      double s = 0;
      for (int j = 0; j < 12; ++j)
        s += O[i * 12 + j] * f[j];
      t[i] = s;
    }
    std::memcpy(f, t, sizeof t);
  }
  for (int b = 0; b < 4; ++b)
    for (int i = 0; i < 3; ++i) {
      double s = 0;
      for (int j = 0; j < 3; ++j)
        s += g.R[i * 3 + j] * f[b * 3 + j];
      F[b * 3 + i] = s;
    }
  for (int i = 0; i < 6; ++i)
    F[i] = -F[i];
}

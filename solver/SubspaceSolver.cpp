// Subspace iteration for the natural modes with the longest periods.
#include "SubspaceSolver.h"

#include <algorithm>
#include <cmath>

#include "AnalysisContext.h"

std::string SubspaceSolver::BlockName(size_t b) const
{
  // Two digits as long as they suffice; more blocks simply take more digits.
  return prefix_ + Format("DN%02d", static_cast<int>(b + 1));
}

void SubspaceSolver::RemoveBlockFiles() const
{
  for (size_t b = 0; b < blocks_.size(); ++b)
    RemoveFile(BlockName(b));
}

void SubspaceSolver::LoadBlock(size_t b)
{
  if (resident_ == static_cast<int>(b))
    return;
  BinFile f(BlockName(b), "rb");
  int32_t head[5];
  f.Read(head, sizeof head);
  buf_.resize(static_cast<size_t>(head[4]) + 1);
  f.ReadDoubles(buf_.data(), buf_.size());
  resident_ = static_cast<int>(b);
}

// forward: L z = y in place; backward (after x = z / D): L^T x = x in place.
void SubspaceSolver::SubstituteBlock(size_t b, bool forward, double* x)
{
  const Block& bl = blocks_[b];
  const int q = q_;
  auto term = [&](int64_t i, int j) { // factor term of row i in column j (1-based)
    return buf_[static_cast<size_t>(1 + (H_[static_cast<size_t>(j)] - 1 - (j - i)) - bl.offset)];
  };
  if (forward) {
    for (int j = bl.first; j <= bl.last; ++j) {
      const int64_t top = j - (H_[static_cast<size_t>(j)] - H_[static_cast<size_t>(j) - 1]) + 1;
      double* xj = x + static_cast<size_t>(j - 1) * static_cast<size_t>(q);
      for (int64_t i = top; i < j; ++i) {
        const double l = term(i, j);
        if (l == 0.0)
          continue;
        const double* xi = x + static_cast<size_t>(i - 1) * static_cast<size_t>(q);
        for (int v = 0; v < q; ++v)
          xj[v] -= l * xi[v];
      }
    }
  } else {
    for (int j = bl.last; j >= bl.first; --j) {
      const int64_t top = j - (H_[static_cast<size_t>(j)] - H_[static_cast<size_t>(j) - 1]) + 1;
      const double* xj = x + static_cast<size_t>(j - 1) * static_cast<size_t>(q);
      for (int64_t i = top; i < j; ++i) {
        const double l = term(i, j);
        if (l == 0.0)
          continue;
        double* xi = x + static_cast<size_t>(i - 1) * static_cast<size_t>(q);
        for (int v = 0; v < q; ++v)
          xi[v] -= l * xj[v];
      }
    }
  }
}

void SubspaceSolver::JacobiSolve(int q, std::vector<double>& B, std::vector<double>& V)
{
  const size_t Q = static_cast<size_t>(q);
  auto b = [&](int i, int j) -> double& { return B[static_cast<size_t>(i) * Q + static_cast<size_t>(j)]; };
  auto v = [&](int i, int j) -> double& { return V[static_cast<size_t>(i) * Q + static_cast<size_t>(j)]; };
  V.assign(Q * Q, 0.0);
  for (int i = 0; i < q; ++i)
    v(i, i) = 1.0;
  double thr = 0;
  for (int i = 0; i < q; ++i)
    thr += b(i, i) * b(i, i);
  thr *= 1e-6;
  for (;;) {
    int g = -1, h = -1;
    double best = 0.0;
    for (int hh = 1; hh < q; ++hh)
      for (int gg = 0; gg < hh; ++gg)
        if (std::abs(b(gg, hh)) > best) {
          best = std::abs(b(gg, hh));
          g = gg;
          h = hh;
        }
    // A zero (or not-a-number) off-diagonal part ends the rotations even when
    // the threshold is zero.
    if (g < 0 || best < thr)
      break;
    const double a = (b(g, g) - b(h, h)) / 2, bb = b(g, h);
    double w = -bb / std::sqrt(a * a + bb * bb);
    if (a < 1e-7)
      w = -w;
    const double s = w / std::sqrt(2 * (1 + std::sqrt(1 - w * w + 1e-18)));
    const double c = std::sqrt(1 - s * s + 1e-18);
    for (int k = 0; k < q; ++k) {
      if (k != g && k != h) {
        const double kg = b(k, g), kh = b(k, h);
        b(k, g) = b(g, k) = c * kg - s * kh;
        b(k, h) = b(h, k) = s * kg + c * kh;
      }
      const double vg = v(k, g), vh = v(k, h);
      v(k, g) = c * vg - s * vh;
      v(k, h) = s * vg + c * vh;
    }
    const double gg = b(g, g), hh = b(h, h);
    b(g, g) = c * c * gg + s * s * hh - 2 * c * s * bb;
    b(h, h) = s * s * gg + c * c * hh + 2 * c * s * bb;
    b(g, h) = b(h, g) = 0.0;
  }
  for (int i = 0; i + 1 < q; ++i) {
    int k = i;
    for (int kk = i + 1; kk < q; ++kk)
      if (std::abs(b(kk, kk)) > std::abs(b(k, k)))
        k = kk;
    if (k != i) {
      std::swap(b(i, i), b(k, k));
      for (int r = 0; r < q; ++r)
        std::swap(v(r, i), v(r, k));
    }
  }
}

bool SubspaceSolver::Iterate(std::vector<double>& X, std::vector<double>& s, std::vector<double>& lambda, double tol,
                             const std::vector<double>& D)
{
  const int n = n_, q = q_;
  const size_t nq = static_cast<size_t>(n) * static_cast<size_t>(q);
  std::vector<double> ratio(static_cast<size_t>(n));
  for (int c = 0; c < n; ++c) {
    s[static_cast<size_t>(c)] = std::sqrt(std::abs(s[static_cast<size_t>(c)]));
    ratio[static_cast<size_t>(c)] = s[static_cast<size_t>(c)] / D[static_cast<size_t>(c)];
  }
  // Starting vectors.
  std::fill(X.begin(), X.end(), 0.0);
  int prevEq = -1;
  for (int c = 0; c < n; ++c)
    if (s[static_cast<size_t>(c)] > 1e-12) {
      X[static_cast<size_t>(c) * static_cast<size_t>(q)] = 1.0;
      if (prevEq < 0)
        prevEq = c;
    }
  if (prevEq < 0)
    prevEq = 0;
  for (int v = 1; v < q; ++v) {
    int best = -1;
    double bestR = 0.0;
    for (int c = 0; c < n; ++c)
      if (ratio[static_cast<size_t>(c)] > bestR) {
        bestR = ratio[static_cast<size_t>(c)];
        best = c;
      }
    if (best >= 0) {
      ratio[static_cast<size_t>(best)] = -1.0;
      prevEq = best;
    }
    X[static_cast<size_t>(prevEq) * static_cast<size_t>(q) + static_cast<size_t>(v)] = 1.0;
  }
  const double tau = tol > 1e-6 ? tol : 1e-6;
  lambda.assign(static_cast<size_t>(q), 1000.0);
  const size_t Q = static_cast<size_t>(q);
  auto at = [Q](int i, int j) { return static_cast<size_t>(i) * Q + static_cast<size_t>(j); };
  std::vector<double> Z(nq), W(nq), B(Q * Q), V;
  const int maxIt = ctx_ ? ctx_->options.maxIterations : 40000;
  for (int k = 0;;) {
    for (int c = 0; c < n; ++c)
      for (int v = 0; v < q; ++v)
        Z[static_cast<size_t>(c) * q + v] = s[static_cast<size_t>(c)] * X[static_cast<size_t>(c) * q + v];
    for (size_t b = 0; b < blocks_.size(); ++b) {
      LoadBlock(b);
      SubstituteBlock(b, true, Z.data());
    }
    for (int c = 0; c < n; ++c)
      for (int v = 0; v < q; ++v)
        Z[static_cast<size_t>(c) * q + v] /= D[static_cast<size_t>(c)];
    for (size_t b = blocks_.size(); b-- > 0;) {
      LoadBlock(b);
      SubstituteBlock(b, false, Z.data());
    }
    for (int c = 0; c < n; ++c)
      for (int v = 0; v < q; ++v)
        W[static_cast<size_t>(c) * q + v] = s[static_cast<size_t>(c)] * Z[static_cast<size_t>(c) * q + v];
    std::fill(B.begin(), B.end(), 0.0);
    for (int c = 0; c < n; ++c) {
      const double* x = &X[static_cast<size_t>(c) * q];
      const double* w = &W[static_cast<size_t>(c) * q];
      for (int i = 0; i < q; ++i)
        for (int j = 0; j < q; ++j)
          B[at(i, j)] += x[i] * w[j];
    }
    double f = 0;
    for (int i = 0; i < m_; ++i)
      f = std::max(f, std::abs(lambda[static_cast<size_t>(i)] - B[at(i, i)]));
    const double Bmm = B[at(m_ - 1, m_ - 1)];
    if (f < tau * std::abs(Bmm) || f < 0.01 * tau) {
      for (int c = 0; c < n; ++c)
        for (int v = 0; v < q; ++v) {
          double& xv = X[static_cast<size_t>(c) * q + v];
          xv = s[static_cast<size_t>(c)] > 1e-5 ? xv / s[static_cast<size_t>(c)] : 0.0;
        }
      return true;
    }
    for (int i = 0; i < q; ++i)
      lambda[static_cast<size_t>(i)] = B[at(i, i)];
    JacobiSolve(q, B, V);
    // X = W V.
    for (int c = 0; c < n; ++c) {
      const double* w = &W[static_cast<size_t>(c) * q];
      double* x = &X[static_cast<size_t>(c) * q];
      for (int j = 0; j < q; ++j) {
        double t = 0;
        for (int i = 0; i < q; ++i)
          t += w[i] * V[at(i, j)];
        x[j] = t;
      }
    }
    // Modified Gram-Schmidt.
    for (int i = 0; i < q; ++i) {
      double sigma = 0;
      for (int c = 0; c < n; ++c)
        sigma += X[static_cast<size_t>(c) * q + i] * X[static_cast<size_t>(c) * q + i];
      if (sigma >= 1e-12)
        for (int j = i + 1; j < q; ++j) {
          double dot = 0;
          for (int c = 0; c < n; ++c)
            dot += X[static_cast<size_t>(c) * q + i] * X[static_cast<size_t>(c) * q + j];
          const double r = dot / sigma;
          for (int c = 0; c < n; ++c)
            X[static_cast<size_t>(c) * q + j] -= r * X[static_cast<size_t>(c) * q + i];
        }
      const double scale = sigma > 1e-12 ? 1.0 / std::sqrt(sigma) : 1e10;
      for (int c = 0; c < n; ++c)
        X[static_cast<size_t>(c) * q + i] *= scale;
    }
    ++k;
    if (ctx_)
      ShowProgress(*ctx_, Format("     第%d次迭代结束", k));
    if (k > maxIt) {
      if (ctx_)
        ShowProgress(*ctx_, "振型计算异常！");
      std::FILE* f = std::fopen((prefix_ + "kkkk.txt").c_str(), "w");
      if (f) {
        std::fprintf(f, "%5d\n", k);
        std::fprintf(f, "recycle is dead.\n");
        std::fclose(f);
      } else {
        ShowMessage("无法创建文件：" + prefix_ + "kkkk.txt");
      }
      return false;
    }
  }
}

bool SubspaceSolver::Solve(const std::string& prefix, int m, int64_t blockBytes, std::vector<double>& periods, int q,
                           float tolerance, AnalysisContext* ctx)
{
  ctx_ = ctx;
  prefix_ = prefix;
  blocks_.clear();
  resident_ = -1;
  std::vector<int64_t> addr;
  {
    BinFile id(prefix + "id", "rb");
    int32_t n32 = 0;
    id.Read(&n32, 4);
    if (n32 < 0)
      throw SolverError("方程数文件有误：" + prefix + "id");
    n_ = n32;
    std::vector<int32_t> a(static_cast<size_t>(n_));
    id.Read(a.data(), a.size() * 4);
    addr.assign(a.begin(), a.end());
  }
  const int n = n_;
  if (q > n)
    q = n - 1;
  if (q < 1 || m < 1 || m > q)
    throw SolverError(Format("振型计算的子空间维数%d不足（振型数%d，方程数%d），无法计算振型！", q, m, n));
  q_ = q;
  m_ = m;
  H_.assign(static_cast<size_t>(n) + 1, 0);
  for (int j = 1; j <= n; ++j)
    H_[static_cast<size_t>(j)] = addr[static_cast<size_t>(j) - 1] + 1;
  std::vector<double> mass = ReadAllDoubles(prefix + "MM", static_cast<size_t>(n));
  std::vector<double> D = ReadAllDoubles(prefix + "dia", static_cast<size_t>(n));

  // Cut the columns into blocks.
  {
    int64_t L = 0;
    int start = 1;
    for (int j = 1; j <= n; ++j)
      if ((H_[static_cast<size_t>(j)] - L) * 8 > blockBytes && j > start) {
        blocks_.push_back({0, static_cast<int>(L), start, j - 1, 0});
        L = H_[static_cast<size_t>(j) - 1];
        start = j;
      }
    if (n > 0)
      blocks_.push_back({0, static_cast<int>(L), start, n, 0});
    for (size_t b = 0; b < blocks_.size(); ++b) {
      Block& bl = blocks_[b];
      const int p = bl.first - 1;
      bl.top = b == 0 ? 1 : static_cast<int>(p + 2 - (H_[static_cast<size_t>(p) + 1] - H_[static_cast<size_t>(p)]));
      bl.count = static_cast<int>(H_[static_cast<size_t>(bl.last)] - bl.offset);
    }
  }
  try {
    BinFile kkk(prefix + "KKK", "rb");
    for (size_t b = 0; b < blocks_.size(); ++b) {
      Block& bl = blocks_[b];
      std::vector<double> terms(static_cast<size_t>(bl.count) + 1, 0.0);
      kkk.ReadDoubles(terms.data() + 1, static_cast<size_t>(bl.count));
      for (int j = bl.first; j <= bl.last; ++j)
        terms[static_cast<size_t>(H_[static_cast<size_t>(j)] - bl.offset)] = D[static_cast<size_t>(j) - 1];
      BinFile out(BlockName(b), "wb");
      const int32_t head[5] = {bl.top, bl.offset, bl.first, bl.last, bl.count};
      out.Write(head, sizeof head);
      out.WriteDoubles(terms.data(), terms.size());
      out.Close();
    }
    kkk.Close();
    std::vector<double> X(static_cast<size_t>(n) * static_cast<size_t>(q)), lambda;
    if (ctx_)
      ShowProgress(*ctx_, "      开始迭代");
    const bool converged = Iterate(X, mass, lambda, tolerance, D);
    periods.assign(static_cast<size_t>(m), 0.0);
    for (int i = 0; i < m; ++i)
      periods[static_cast<size_t>(i)] = 2.0 * M_PI * std::sqrt(lambda[static_cast<size_t>(i)]);
    {
      BinFile sub(prefix + "sub", "wb");
      std::vector<double> row(static_cast<size_t>(m));
      for (int c = 0; c < n; ++c) {
        for (int i = 0; i < m; ++i)
          row[static_cast<size_t>(i)] = X[static_cast<size_t>(c) * q + i];
        sub.WriteDoubles(row.data(), row.size());
      }
      sub.Close();
    }
    RemoveBlockFiles();
    return converged;
  } catch (...) {
    RemoveBlockFiles();
    throw;
  }
}

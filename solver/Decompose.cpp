// Out-of-core block LDLT decomposition of the skyline stiffness and the block
// forward and back substitution.
#include <algorithm>
#include <cmath>

#include "AnalysisContext.h"

namespace {

void ReadBlock(const AnalysisContext& ctx, BinFile& f, const BlockRecord& b, std::vector<double>& buf)
{
  buf.resize(static_cast<size_t>(b.count));
  f.Seek(ctx.BlockStart(b) * 8);
  f.ReadDoubles(buf.data(), buf.size());
}

// Four partial sums let the compiler keep several multiply-adds in flight.
inline double Dot(const double* a, const double* b, int64_t n)
{
  double s0 = 0.0, s1 = 0.0, s2 = 0.0, s3 = 0.0;
  int64_t k = 0;
  for (; k + 4 <= n; k += 4) {
    s0 += a[k] * b[k];
    s1 += a[k + 1] * b[k + 1];
    s2 += a[k + 2] * b[k + 2];
    s3 += a[k + 3] * b[k + 3];
  }
  for (; k < n; ++k)
    s0 += a[k] * b[k];
  return (s0 + s1) + (s2 + s3);
}

} // namespace

bool DecomposeBlocks(AnalysisContext& ctx, bool solveStatic, bool report)
{
  ctx.mechanism = false;
  const int neq = ctx.neq;
  std::vector<double> D(static_cast<size_t>(neq), 0.0);
  // A freedom whose own pivot is (nearly) zero when it is eliminated is
  // recorded and then eliminated as if it were restrained: its row drops out
  // of every later column, so the later pivots stay those of the remaining
  // structure and name no freedom that is properly held. A pivot that is not
  // a number is as much a failure as a small one.
  std::vector<char> held(static_cast<size_t>(neq), 0);
  std::vector<int> unheld;
  {
    BinFile kkk(ctx.Path("KKK"), "r+b");
    std::vector<double> B, A;
    if (report)
      ShowProgress(ctx, "     LDLT分解");
    const int nb = static_cast<int>(ctx.blocks.size());
    for (int bi = 0; bi < nb; ++bi) {
      const auto& b = ctx.blocks[static_cast<size_t>(bi)];
      if (report)
        ShowProgress(ctx, Format("    分解第%3d块，总数%4d", bi + 1, nb));
      ReadBlock(ctx, kkk, b, B);
      const int64_t PB = ctx.BlockStart(b);
      // Column j holds g(i) = U(i,j) D(i) until its diagonal is reached.
      for (int ci = b.connected; ci < bi; ++ci) {
        const auto& c = ctx.blocks[static_cast<size_t>(ci)];
        ReadBlock(ctx, kkk, c, A);
        const int64_t PA = ctx.BlockStart(c);
        for (int j = b.first; j <= b.last; ++j) {
          const int64_t tj = ctx.Top(j);
          double* colJ = B.data() + (ctx.addr[static_cast<size_t>(j)] - j - PB); // colJ[k] = term (k, j)
          const int64_t lo = std::max<int64_t>(tj, c.first), hi = std::min<int64_t>(j, c.last);
          for (int64_t i = lo; i <= hi; ++i) {
            const double* colI = A.data() + (ctx.addr[static_cast<size_t>(i)] - i - PA);
            const int64_t k0 = std::max(ctx.Top(static_cast<int>(i)), tj);
            colJ[i] -= Dot(colI + k0, colJ + k0, i - k0);
          }
        }
      }
      for (int j = b.first; j <= b.last; ++j) {
        const int64_t tj = ctx.Top(j);
        double* colJ = B.data() + (ctx.addr[static_cast<size_t>(j)] - j - PB);
        for (int64_t i = std::max<int64_t>(tj, b.first); i < j; ++i) {
          const double* colI = B.data() + (ctx.addr[static_cast<size_t>(i)] - i - PB);
          const int64_t k0 = std::max(ctx.Top(static_cast<int>(i)), tj);
          colJ[i] -= Dot(colI + k0, colJ + k0, i - k0);
        }
        double d = colJ[j];
        for (int64_t i = tj; i < j; ++i) {
          if (held[static_cast<size_t>(i)]) {
            colJ[i] = 0.0;
            continue;
          }
          const double g = colJ[i];
          const double u = g / D[static_cast<size_t>(i)];
          d -= g * u;
          colJ[i] = u;
        }
        D[static_cast<size_t>(j)] = d;
        colJ[j] = 1.0;
        if (!(std::abs(d) >= 1e-5)) {
          held[static_cast<size_t>(j)] = 1;
          unheld.push_back(j);
        }
      }
      kkk.Seek(PB * 8);
      kkk.WriteDoubles(B.data(), B.size());
    }
    kkk.Close();
  }
  WriteAllDoubles(ctx.Path("dia"), D);

  if (!unheld.empty()) {
    ctx.mechanism = true;
    WriteErrorFile(ctx, unheld);
    return false;
  }
  if (solveStatic) {
    {
      BinFile lod(ctx.Path("LOD"), "r+b");
      SolveBlocks(ctx, lod, ctx.caseCount);
      lod.Close();
    }
    const size_t nLC = static_cast<size_t>(ctx.caseCount);
    std::vector<double> disp = ReadAllDoubles(ctx.Path("LOD"), static_cast<size_t>(neq) * nLC);
    RequireFinite(disp.data(), disp.size(), [&](size_t i) {
      return Format("第%d工况%s的位移", static_cast<int>(i % nLC) + 1,
                    FreedomName(ctx, static_cast<int>(i / nLC)).c_str());
    });
    WriteStaticDisplacements(ctx, disp, ctx.Path("Sol"));
    ctx.staticStage = 4;
  }
  return true;
}

void SolveBlocks(AnalysisContext& ctx, BinFile& f, int r)
{
  if (ctx.blocks.empty() || r <= 0)
    return;
  const int64_t limit = ctx.options.blockTerms;
  if (r > limit)
    throw SolverError(Format("右端项数%d超过计算程序分块容量，无法计算！", r));
  const int neq = ctx.neq;
  const int w = static_cast<int>(std::min<int64_t>(limit / r, neq));
  const int nwin = (neq + w - 1) / w;
  const size_t R = static_cast<size_t>(r);
  std::vector<double> win(static_cast<size_t>(w) * R);
  int resident = -1;
  auto first = [&](int k) { return k * w; };
  auto last = [&](int k) { return std::min(k * w + w - 1, neq - 1); };
  auto flush = [&]() {
    if (resident >= 0) {
      f.Seek(static_cast<int64_t>(first(resident)) * r * 8);
      f.WriteDoubles(win.data(), static_cast<size_t>(last(resident) - first(resident) + 1) * R);
    }
  };
  auto make = [&](int k) {
    if (resident == k)
      return;
    flush();
    f.Seek(static_cast<int64_t>(first(k)) * r * 8);
    f.ReadDoubles(win.data(), static_cast<size_t>(last(k) - first(k) + 1) * R);
    resident = k;
  };

  BinFile kkk(ctx.Path("KKK"), "rb");
  std::vector<double> U, acc;
  // Forward: U^T z = b.
  for (const auto& b : ctx.blocks) {
    ReadBlock(ctx, kkk, b, U);
    const int64_t P = ctx.BlockStart(b);
    acc.assign(static_cast<size_t>(b.last - b.first + 1) * R, 0.0);
    int64_t m = b.first;
    for (int j = b.first; j <= b.last; ++j)
      m = std::min(m, ctx.Top(j));
    for (int k = static_cast<int>(m / w); k <= b.last / w; ++k) {
      make(k);
      const int wf = first(k), wl = last(k);
      double* x = win.data();
      for (int l = b.first; l <= b.last; ++l) {
        const double* col = U.data() + (ctx.addr[static_cast<size_t>(l)] - l - P);
        double* a = acc.data() + static_cast<size_t>(l - b.first) * R;
        const int64_t lo = std::max<int64_t>(ctx.Top(l), wf), hi = std::min(l - 1, wl);
        if (r == 1) {
          double s = 0.0;
          for (int64_t q = lo; q <= hi; ++q)
            s += col[q] * x[q - wf];
          a[0] += s;
        } else {
          for (int64_t q = lo; q <= hi; ++q) {
            const double u = col[q];
            const double* xq = x + static_cast<size_t>(q - wf) * R;
            for (size_t c = 0; c < R; ++c)
              a[c] += u * xq[c];
          }
        }
        if (l >= wf && l <= wl) {
          double* xl = x + static_cast<size_t>(l - wf) * R;
          for (size_t c = 0; c < R; ++c)
            xl[c] -= a[c];
        }
      }
    }
  }
  // Diagonal scaling.
  {
    std::vector<double> D = ReadAllDoubles(ctx.Path("dia"), static_cast<size_t>(neq));
    for (int k = 0; k < nwin; ++k) {
      make(k);
      for (int i = first(k); i <= last(k); ++i)
        for (size_t c = 0; c < R; ++c)
          win[static_cast<size_t>(i - first(k)) * R + c] /= D[static_cast<size_t>(i)];
    }
  }
  // Backward: U x = z.
  for (auto it = ctx.blocks.rbegin(); it != ctx.blocks.rend(); ++it) {
    const auto& b = *it;
    ReadBlock(ctx, kkk, b, U);
    const int64_t P = ctx.BlockStart(b);
    int64_t m = b.first;
    for (int j = b.first; j <= b.last; ++j)
      m = std::min(m, ctx.Top(j));
    acc.assign(static_cast<size_t>(b.last - m + 1) * R, 0.0);
    for (int k = b.last / w; k >= static_cast<int>(m / w); --k) {
      make(k);
      const int wf = first(k), wl = last(k);
      for (int64_t j = std::min(b.last, wl); j >= std::max<int64_t>(m, wf); --j) {
        double* xj = win.data() + static_cast<size_t>(j - wf) * R;
        double* aj = acc.data() + static_cast<size_t>(j - m) * R;
        for (size_t c = 0; c < R; ++c)
          xj[c] -= aj[c];
        if (j >= b.first) {
          const double* col = U.data() + (ctx.addr[static_cast<size_t>(j)] - j - P);
          const int64_t t = ctx.Top(static_cast<int>(j));
          if (r == 1) {
            const double xv = xj[0];
            double* a0 = acc.data() - m;
            for (int64_t i = t; i < j; ++i)
              a0[i] += col[i] * xv;
          } else {
            for (int64_t i = t; i < j; ++i) {
              double* ai = acc.data() + static_cast<size_t>(i - m) * R;
              const double u = col[i];
              for (size_t c = 0; c < R; ++c)
                ai[c] += u * xj[c];
            }
          }
        }
      }
    }
  }
  flush();
  resident = -1;
}

void WriteStaticDisplacements(AnalysisContext& ctx, const std::vector<double>& disp, const std::string& path)
{
  const int nLC = ctx.caseCount;
  TextFile sol(path);
  for (int c = 0; c < nLC; ++c) {
    sol.Printf("\n\t%4d\n", c + 1);
    for (int n = 0; n < ctx.nodeCount; ++n) {
      double v[6];
      const auto& eq = ctx.eqn[static_cast<size_t>(n)];
      for (int k = 0; k < 6; ++k) {
        int e = eq[static_cast<size_t>(k)];
        v[k] = e >= 0 ? disp[static_cast<size_t>(e) * static_cast<size_t>(nLC) + static_cast<size_t>(c)] : 0.0;
      }
      if (ctx.nodes[static_cast<size_t>(n)][3] >= 0)
        v[0] = v[1] = v[5] = 0.0;
      sol.Printf("%6d,%13.5e,%13.5e,%13.5e,%13.5e,%13.5e,%13.5e\n", n + 1, v[0], v[1], v[2], v[3], v[4], v[5]);
    }
  }
  sol.Close();
}

// Tension-only and compression-only members.
#include <algorithm>
#include <cmath>

#include "SolverTestUtil.h"

namespace {

// A braced bay in the x-z plane: columns 1-3 and 2-4 fixed at their feet, a
// beam 3-4, diagonal 1-4 and (optionally) diagonal 2-3, both pin-ended and of
// the given kind. Node 4 is a rigid-floor slave of node 3, numbered after it.
TestModel BracedBay(bool both, int braceKind, bool pinnedFrame = false)
{
  TestModel m;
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
  if (pinnedFrame)
    for (auto& f : m.frames)
      f.release = 1;
  int e = m.AddFrame(1, 4, 2);
  m.frames[static_cast<size_t>(e) - 1].release = 1;
  m.frames[static_cast<size_t>(e) - 1].kind = braceKind;
  if (both) {
    e = m.AddFrame(2, 3, 2);
    m.frames[static_cast<size_t>(e) - 1].release = 1;
    m.frames[static_cast<size_t>(e) - 1].kind = braceKind;
  }
  for (int n = 1; n <= 4; ++n)
    m.Fix(n, {n <= 2 ? 1 : 0, 1, n <= 2 ? 1 : 0, 1, (n <= 2 || pinnedFrame) ? 1 : 0, 1});
  return m;
}

TEST(ReanalysisTest, XBracedBayEqualsTheSingleDiagonalModel)
{
  // Case 1 pushes the top to +x (diagonal 2-3 in compression), case 2 to -x
  // (diagonal 1-4 in compression), case 3 has no load (nothing drops).
  TestModel x = BracedBay(true, 2);
  x.cases = 3;
  x.Load(3, 1, {40, 0, 0, 0, 0, 0});
  x.Load(4, 2, {-25, 0, -10, 0, 0, 0});
  WorkDir dx;
  AnalysisContext cx;
  ASSERT_EQ(RunModel(x, dx, cx), 5.0);
  EXPECT_NE(std::find(cx.progress.begin(), cx.progress.end(), "第1静力工况只拉/压处理结束！"), cx.progress.end());
  EXPECT_EQ(std::find(cx.progress.begin(), cx.progress.end(), "第3静力工况只拉/压处理开始！"), cx.progress.end());
  EXPECT_FALSE(FileExists(dx.Dir() + "/CommonOnly.KKK"));
  const auto forces = ReadForces(dx.Path("F1T"), 5, 3);
  const auto lod = ReadAllDoubles(dx.Path("LOD"), static_cast<size_t>(cx.neq) * 3);

  // Reference: the model with only the diagonal that stays in tension.
  for (int c = 0; c < 2; ++c) {
    TestModel s = BracedBay(false, 1);
    if (c == 1) {
      // Keep diagonal 2-3 instead of 1-4.
      s.frames[3].i = 2;
      s.frames[3].j = 3;
    }
    s.Load(c == 0 ? 3 : 4, 1,
           c == 0 ? std::array<double, 6>{40, 0, 0, 0, 0, 0} : std::array<double, 6>{-25, 0, -10, 0, 0, 0});
    WorkDir ds;
    AnalysisContext cs;
    ASSERT_EQ(RunModel(s, ds, cs), 5.0);
    ASSERT_EQ(cs.neq, cx.neq);
    const auto ref = ReadAllDoubles(ds.Path("LOD"), static_cast<size_t>(cs.neq));
    double big = 0;
    for (double v : ref)
      big = std::max(big, std::abs(v));
    // Full precision: the re-analysed displacements are not rebuilt from text.
    for (size_t q = 0; q < ref.size(); ++q)
      EXPECT_NEAR(lod[q * 3 + static_cast<size_t>(c)], ref[q], 1e-12 * big) << c << " " << q;
    const auto rf = ReadForces(ds.Path("F1T"), 4, 1);
    for (int e = 0; e < 3; ++e)
      for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(forces[static_cast<size_t>(e)][static_cast<size_t>(c)][0][static_cast<size_t>(k)],
                    rf[static_cast<size_t>(e)][0][0][static_cast<size_t>(k)], 1e-3);
    const size_t kept = c == 0 ? 3 : 4, dropped = c == 0 ? 4 : 3;
    EXPECT_NEAR(forces[kept][static_cast<size_t>(c)][0][0], rf[3][0][0][0], 1e-3);
    EXPECT_GT(forces[kept][static_cast<size_t>(c)][0][0], 0.0);
    for (int s2 = 0; s2 < 2; ++s2)
      for (int k = 0; k < 6; ++k)
        EXPECT_EQ(forces[dropped][static_cast<size_t>(c)][static_cast<size_t>(s2)][static_cast<size_t>(k)], 0.0);
  }
  for (size_t q = 0; q < static_cast<size_t>(cx.neq); ++q)
    EXPECT_EQ(lod[q * 3 + 2], 0.0);
}

TEST(ReanalysisTest, MechanismInAReanalysedCaseIsReported)
{
  // A pin-jointed bay braced by one compression-only diagonal that the load
  // puts in tension: without it the bay is a mechanism.
  TestModel m = BracedBay(false, 3, true);
  m.Load(3, 1, {10, 0, 0, 0, 0, 0});
  WorkDir dir;
  AnalysisContext ctx;
  CMessageCollector said;
  EXPECT_EQ(RunModel(m, dir, ctx), 3.0);
  EXPECT_NE(std::find(ctx.progress.begin(), ctx.progress.end(), "第1静力工况只拉/压处理失败！"), ctx.progress.end());
  ASSERT_FALSE(said.Texts().empty());
  EXPECT_EQ(said.Texts().back().Find("第1静力工况只拉/压处理失败！"), 0);
  EXPECT_TRUE(FileExists(dir.Dir() + "/CommonOnly.Err"));
  const auto f = ReadForces(dir.Path("F1T"), 4, 1);
  ASSERT_EQ(f.size(), 4u);
  for (int k = 0; k < 6; ++k)
    EXPECT_EQ(f[3][0][0][static_cast<size_t>(k)], 0.0);
}

TEST(ReanalysisTest, DropThresholdIsOneNewtonInKilonewtons)
{
  // The bar force follows the load linearly; members drop below N = -0.001 kN.
  for (double target : {-0.0009, -0.0011}) {
    TestModel m;
    m.AddNode(0, 0, 0);
    m.AddNode(1, 0, 0);
    m.Section(2e8, 8e7, 0.01, 0, 0, 1e-5, 1e-4, 1e-4);
    m.AddFrame(1, 2);
    m.frames[0].kind = 2;
    m.Fix(1);
    m.Fix(2, {0, 1, 1, 1, 1, 1});
    m.springs.push_back({2, 1e6, 0, 0, 0, 0, 0});
    // The bar is far stiffer than the spring, so it takes almost all the load.
    const double k = 2e8 * static_cast<double>(0.01f);
    const double P = target * (k + 1e6) / k;
    m.Load(2, 1, {P, 0, 0, 0, 0, 0});
    WorkDir dir;
    AnalysisContext ctx;
    ASSERT_EQ(RunModel(m, dir, ctx), 5.0);
    const auto f = ReadForces(dir.Path("F1T"), 1, 1);
    if (target > -0.001) {
      EXPECT_NE(f[0][0][0][0], 0.0);
      EXPECT_EQ(std::find(ctx.progress.begin(), ctx.progress.end(), "第1静力工况只拉/压处理开始！"),
                ctx.progress.end());
    } else {
      EXPECT_EQ(f[0][0][0][0], 0.0);
    }
  }
}

} // namespace

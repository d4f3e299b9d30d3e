// The engine entry, the work files, the error file and the input checks.
#include <dlfcn.h>
#include <unistd.h>

#include <clocale>

#include <cmath>
#include <cstring>

#include "SolverTestUtil.h"

namespace {

TestModel Cantilever()
{
  TestModel m;
  m.AddNode(0, 0, 0);
  m.AddNode(2, 0, 0);
  m.Section(2e8, 8e7, 0.01, 0.005, 0.005, 1e-5, 1e-4, 1e-4);
  m.AddFrame(1, 2);
  m.Fix(1);
  m.Load(2, 1, {0, 0, -10, 0, 0, 0});
  return m;
}

using CalcFn = double (*)(const char*, int, int);

TEST(AnalysisContextTest, ModuleExportsCalcAndResetsTheResultForEveryRun)
{
  const std::string path = std::string(QD_BIN_DIR) + "/Solver.so";
  void* h = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(h, nullptr) << path << ": " << dlerror();
  auto calc = reinterpret_cast<CalcFn>(dlsym(h, "Calc"));
  ASSERT_NE(calc, nullptr);
  // The engine's internal names stay inside the module.
  EXPECT_EQ(dlsym(h, "_Z10PreprocessR15AnalysisContext"), nullptr);
  WorkDir dir;
  EXPECT_EQ(calc(dir.Prefix().c_str(), 0, 0), 0.0); // no input file
  WriteText(dir.Path("dat"), Cantilever().Text());
  EXPECT_EQ(calc(dir.Prefix().c_str(), 0, 0), 5.0);
  // A run that fails after a good one must not report the good one's result.
  WriteText(dir.Path("dat"), "2 , 1 , 1 , 0 , 1 , 2 , 3\n1 , 0 , 0 , 0 , 0\n");
  EXPECT_EQ(calc(dir.Prefix().c_str(), 0, 0), 0.0);
  EXPECT_FALSE(FileExists(dir.Path("Sol")));
  dlclose(h);
}

TEST(AnalysisContextTest, MissingInputLeavesTheFolderAlone)
{
  WorkDir dir;
  WriteText(dir.Path("Sol"), "old");
  AnalysisContext ctx;
  CMessageCollector said;
  EXPECT_EQ(RunAnalysis(ctx, dir.Prefix()), 0.0);
  ASSERT_EQ(said.Texts().size(), 1u);
  EXPECT_EQ(said.Texts()[0], CString("找不到" + dir.Path("dat") + "文件！请回到前处理生成！"));
  EXPECT_EQ(ReadText(dir.Path("Sol")), "old");
}

TEST(AnalysisContextTest, MechanismWritesTheErrorFileAndNoResults)
{
  // A bar pinned at node 1; node 2 is held only along z and about y.
  TestModel m;
  m.AddNode(0, 0, 0);
  m.AddNode(3, 0, 0);
  m.Section(2e8, 8e7, 0.01, 0.005, 0.005, 1e-5, 1e-4, 1e-4);
  m.releases.push_back({0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1});
  m.AddFrame(1, 2);
  m.frames[0].release = 1;
  m.Fix(1);
  m.Fix(2, {0, 0, 1, 0, 1, 0});
  m.Load(2, 1, {1, 0, 0, 0, 0, 0});
  WorkDir dir;
  WriteText(dir.Path("Sol"), "stale");
  AnalysisContext ctx;
  EXPECT_EQ(RunModel(m, dir, ctx), 3.0);
  EXPECT_FALSE(FileExists(dir.Path("Sol")));
  EXPECT_FALSE(FileExists(dir.Path("F1T")));
  std::string err = ReadText(dir.Path("Err"));
  const std::string lines = "  2号节点Y向平动自由度没有约束刚度!\n"
                            "  2号节点绕X轴转动自由度没有约束刚度!\n"
                            "  2号节点绕Z轴转动自由度没有约束刚度!\n";
  ASSERT_GE(err.size(), lines.size());
  EXPECT_EQ(err.substr(err.size() - lines.size()), lines);
  EXPECT_EQ(err.rfind("\n  结构计算时间：", 0), 0u);
  int y, mo, d, hh, mi;
  EXPECT_EQ(std::sscanf(err.c_str(), "\n  结构计算时间：%d年%d月%d号%d时%d分", &y, &mo, &d, &hh, &mi), 5);
  EXPECT_GT(y, 2000);
}

TEST(AnalysisContextTest, MechanismNamesOnlyTheUnheldFreedoms)
{
  // Each freedom is recorded when its own pivot vanishes; the freedoms
  // eliminated after it keep sound pivots and are not named.
  TestModel column; // pinned about its own axis at both ends, free to twist at the top
  column.AddNode(0, 0, 0);
  column.AddNode(0, 0, 3);
  column.Section(2e8, 8e7, 0.01, 0.005, 0.005, 1e-5, 1e-4, 1e-4);
  column.releases.push_back({0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0});
  column.AddFrame(1, 2);
  column.frames[0].release = 1;
  column.Fix(1);
  column.Fix(2, {1, 1, 1, 1, 1, 0});
  column.Load(2, 1, {0, 0, -10, 0, 0, 0});

  TestModel portal; // two columns and a beam, a hinge at every joint
  portal.AddNode(0, 0, 0);
  portal.AddNode(4, 0, 0);
  portal.AddNode(0, 0, 3);
  portal.AddNode(4, 0, 3);
  portal.Section(2e8, 8e7, 0.01, 0.005, 0.005, 1e-5, 1e-4, 1e-4);
  portal.releases.push_back({0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1});
  for (auto [i, j] : {std::pair{1, 3}, {2, 4}, {3, 4}}) {
    portal.AddFrame(i, j);
    portal.frames.back().release = 1;
  }
  portal.Fix(1);
  portal.Fix(2);
  portal.Fix(3, {0, 0, 0, 1, 1, 1});
  portal.Fix(4, {0, 0, 0, 1, 1, 1});
  portal.Load(3, 1, {0, 0, -10, 0, 0, 0});

  const struct {
    const char* name;
    const TestModel& model;
    std::vector<std::string> unheld;
  } cases[] = {
      {"column", column, {"2号节点绕Z轴转动自由度没有约束刚度!"}},
      {"portal",
       portal,
       {"3号节点Y向平动自由度没有约束刚度!", "4号节点X向平动自由度没有约束刚度!", "4号节点Y向平动自由度没有约束刚度!"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WorkDir dir;
    AnalysisContext ctx;
    CMessageCollector said;
    EXPECT_EQ(RunModel(c.model, dir, ctx), 3.0);
    std::string lines, message = "刚度矩阵主元接近零，下列自由度没有约束刚度：";
    for (const std::string& u : c.unheld) {
      lines += "  " + u + "\n";
      message += "\n" + u;
    }
    const std::string err = ReadText(dir.Path("Err"));
    const size_t head = err.find("分\n");
    ASSERT_NE(head, std::string::npos) << err;
    EXPECT_EQ(err.substr(head + 4), lines);
    EXPECT_EQ(said.Joined(), CString(message));
    EXPECT_FALSE(FileExists(dir.Path("Sol")));
  }
}

TEST(AnalysisContextTest, PivotOfExactlyTheLimitIsAccepted)
{
  // Two uncoupled equations with pivots 1e-5 and 0.99999e-5: only the second is unheld.
  WorkDir dir;
  AnalysisContext ctx;
  ctx.prefix = dir.Prefix();
  ctx.nodeCount = 1;
  ctx.eqn = {{0, 1, -1, -1, -1, -1}};
  ctx.neq = 2;
  ctx.addr = {0, 1};
  ctx.blocks = {BlockRecord{0, 1, 0, 2}};
  WriteAllDoubles(dir.Path("KKK"), {1e-5, 0.99999e-5});
  EXPECT_FALSE(DecomposeBlocks(ctx, false, false));
  EXPECT_TRUE(ctx.mechanism);
  const std::string err = ReadText(dir.Path("Err"));
  EXPECT_EQ(err.find("1号节点X向"), std::string::npos);
  EXPECT_NE(err.find("  1号节点Y向平动自由度没有约束刚度!\n"), std::string::npos);
  WriteAllDoubles(dir.Path("KKK"), {1e-5, 2.0});
  EXPECT_TRUE(DecomposeBlocks(ctx, false, false));
  EXPECT_FALSE(ctx.mechanism);
}

TEST(AnalysisContextTest, NotANumberPivotIsAMechanism)
{
  // The first pivot is not a number, the second, uncoupled, is sound.
  WorkDir dir;
  AnalysisContext ctx;
  ctx.prefix = dir.Prefix();
  ctx.nodeCount = 1;
  ctx.eqn = {{0, 1, -1, -1, -1, -1}};
  ctx.neq = 2;
  ctx.addr = {0, 2};
  ctx.blocks = {BlockRecord{0, 1, 0, 3}};
  WriteAllDoubles(dir.Path("KKK"), {std::nan(""), 0.0, 2.0});
  CMessageCollector said;
  EXPECT_FALSE(DecomposeBlocks(ctx, false, false));
  EXPECT_TRUE(ctx.mechanism);
  EXPECT_EQ(said.Joined(), CString("刚度矩阵主元接近零，下列自由度没有约束刚度：\n"
                                   "1号节点X向平动自由度没有约束刚度!"));
}

TEST(AnalysisContextTest, DisplacementBeyondDoubleRangeIsNoResult)
{
  // A pivot of exactly the limit under a load near the largest double: the
  // displacement overflows, and the run must not write it as a result.
  WorkDir dir;
  AnalysisContext ctx;
  ctx.prefix = dir.Prefix();
  ctx.nodeCount = 1;
  ctx.caseCount = 1;
  ctx.eqn = {{-1, -1, 0, -1, -1, -1}};
  ctx.nodes = {{0, 0, 0, -1}};
  ctx.neq = 1;
  ctx.addr = {0};
  ctx.blocks = {BlockRecord{0, 0, 0, 1}};
  WriteAllDoubles(dir.Path("KKK"), {1e-5});
  WriteAllDoubles(dir.Path("LOD"), {1e305});
  try {
    DecomposeBlocks(ctx, true, false);
    ADD_FAILURE() << "no failure";
  } catch (const SolverResultError& e) {
    EXPECT_EQ(std::string(e.what()), "第1工况1号节点Z向平动自由度的位移不是有限数值（inf），计算结果无效！");
  }
  EXPECT_FALSE(FileExists(dir.Path("Sol")));
  EXPECT_EQ(ctx.staticStage, 0);
}

TEST(AnalysisContextTest, InvalidInputFailsWithAClearMessage)
{
  struct Case {
    const char* name;
    void (*edit)(TestModel&);
  } cases[] = {
      {"element node beyond the node list", [](TestModel& m) { m.frames[0].j = 7; }},
      {"section beyond the list", [](TestModel& m) { m.frames[0].section = 2; }},
      {"release record beyond the list", [](TestModel& m) { m.frames[0].release = 1; }},
      {"load case beyond the case count", [](TestModel& m) { m.loads[0][1] = 2; }},
      {"restraint on a missing node", [](TestModel& m) { m.restraints[0][0] = 0; }},
      {"analysis kind 3", [](TestModel& m) { m.kind = 3; }},
      {"sort axis 4", [](TestModel& m) { m.axes[2] = 4; }},
      {"master that is a slave",
       [](TestModel& m) {
         m.AddNode(5, 5, 5, 2);
         m.nodes[1].master = 1;
         m.nodes[0].master = 3;
         m.floors = {{1, 1}, {1, 1}};
       }},
  };
  for (const Case& c : cases) {
    TestModel m = Cantilever();
    c.edit(m);
    WorkDir dir;
    const std::string msg = RefusalOf(m.Text(), dir);
    EXPECT_NE(msg.find("有误"), std::string::npos) << c.name << ": " << msg;
  }
  // Truncated and malformed files.
  const std::string good = Cantilever().Text();
  for (const std::string& text : {good.substr(0, good.size() / 2), std::string("1 ; 1 , 1 , 0 , 1 , 2 , 3\n"),
                                  std::string("1000000000 , 1 , 1 , 0 , 1 , 2 , 3\n")}) {
    WorkDir dir;
    const std::string msg = RefusalOf(text, dir);
    EXPECT_NE(msg.find("第"), std::string::npos) << msg;
  }
}

TEST(AnalysisContextTest, ColumnTallerThanABlockFailsCleanly)
{
  TestModel m = Cantilever();
  WorkDir dir;
  AnalysisContext ctx;
  ctx.options.blockTerms = 8; // the free node's columns need up to 6 terms, the fixed node none
  m.restraints.clear();
  m.Fix(1, {0, 0, 0, 0, 0, 0});
  CMessageCollector said;
  EXPECT_EQ(RunModel(m, dir, ctx), 0.0);
  ASSERT_FALSE(said.Texts().empty());
  EXPECT_TRUE(said.Texts().back().Find("分块容量") >= 0) << said.Joined().c_str();
}

TEST(AnalysisContextTest, NumberingFilesAndOrder)
{
  // Nodes at z = 0, 3.0 and 3.0005: the last two form one z group, ordered by y, then x.
  TestModel m;
  m.AddNode(0, 0, 0);
  m.AddNode(1, 2, 3.0);
  m.AddNode(1, 1, 3.0005);
  m.Section(2e8, 8e7, 0.01, 0.005, 0.005, 1e-5, 1e-4, 1e-4);
  m.AddFrame(1, 2);
  m.AddFrame(1, 3);
  m.AddFrame(2, 3);
  m.Fix(1);
  m.Load(2, 1, {1, 0, 0, 0, 0, 0});
  WorkDir dir;
  AnalysisContext ctx;
  ASSERT_EQ(RunModel(m, dir, ctx), 5.0);
  const std::string expect = "\tEquation of every joint:\n"
                             "      0      -1     -1     -1     -1     -1     -1\n"
                             "      1       6      7      8      9     10     11\n"
                             "      2       0      1      2      3      4      5\n"
                             "\tTotal equations is       12\n"
                             "\n\t Block informations:\n"
                             "\tkBlock=   1  \n"
                             "  0, min=         0  max=        11   connected=  0  total=    78\n";
  EXPECT_EQ(ReadText(dir.Path("eqt")), expect);
  std::string id = ReadText(dir.Path("id"));
  ASSERT_EQ(id.size(), 4u * 13);
  int32_t v[13];
  std::memcpy(v, id.data(), sizeof v);
  EXPECT_EQ(v[0], 12);
  EXPECT_EQ(v[1], 0);
  EXPECT_EQ(v[12], 77);
  EXPECT_EQ(ReadText(dir.Path("IDt")).size(), 4u * (1 + 18));
}

TEST(AnalysisContextTest, RigidFloorSlaveSharesItsMastersEquations)
{
  // Two columns whose tops are tied by a rigid floor mastered by node 3.
  TestModel m;
  m.AddNode(0, 0, 0);
  m.AddNode(4, 0, 0);
  m.AddNode(0, 0, 3, 3);
  m.AddNode(4, 0, 3, 3);
  m.floors = {{4, 1}};
  m.Section(2e8, 8e7, 0.01, 0, 0, 1e-5, 1e-4, 1e-4);
  m.AddFrame(1, 3);
  m.AddFrame(2, 4);
  m.Fix(1);
  m.Fix(2);
  m.Load(4, 1, {10, 0, 0, 0, 0, 0}); // on the slave: goes to the master's equation
  WorkDir dir;
  AnalysisContext ctx;
  ASSERT_EQ(RunModel(m, dir, ctx), 5.0);
  auto sol = ReadSol(dir.Path("Sol"), 1, 4);
  // Both columns sway together as cantilevers (their tops turn freely): P h^3 / (2 * 3 E I).
  const double expect = 10.0 * 27 / (6 * 2e8 * static_cast<double>(1e-4f));
  EXPECT_NEAR(sol[0][2][0], expect, 1e-4 * expect);
  EXPECT_EQ(sol[0][3][0], 0.0);
  EXPECT_EQ(sol[0][3][1], 0.0);
  EXPECT_EQ(sol[0][3][5], 0.0);
  std::string idt = ReadText(dir.Path("IDt"));
  int32_t rows[1 + 24];
  ASSERT_EQ(idt.size(), sizeof rows);
  std::memcpy(rows, idt.data(), sizeof rows);
  for (int k : {0, 1, 5})
    EXPECT_EQ(rows[1 + 18 + k], rows[1 + 12 + k]);
  EXPECT_NE(rows[1 + 18 + 2], rows[1 + 12 + 2]);
  auto f = ReadForces(dir.Path("F1T"), 2, 1);
  EXPECT_NEAR(std::abs(f[0][0][0][2] + f[1][0][0][2]), 10.0, 1e-3); // the two column shears carry the load
  EXPECT_NEAR(f[0][0][0][2], f[1][0][0][2], 1e-6);
}

TEST(AnalysisContextTest, StaleResultsAreRemovedBeforeARun)
{
  WorkDir dir;
  for (const char* s : {"Sol", "F1T", "SPF", "RIZ"})
    WriteText(dir.Path(s), "stale");
  WriteText(dir.Path("Err"), "kept");
  TestModel m = Cantilever();
  m.Fix(2); // fully fixed: nothing to solve, but a valid run
  AnalysisContext ctx;
  EXPECT_EQ(RunModel(m, dir, ctx), 5.0);
  EXPECT_FALSE(FileExists(dir.Path("SPF")));
  EXPECT_FALSE(FileExists(dir.Path("RIZ")));
  EXPECT_EQ(ReadText(dir.Path("Err")), "kept");
  EXPECT_EQ(ReadText(dir.Path("Sol")), "\n\t   1\n     1,  0.00000e+00,  0.00000e+00,  0.00000e+00,  0.00000e+00,  "
                                       "0.00000e+00,  0.00000e+00\n     2,  0.00000e+00,  0.00000e+00,  0.00000e+00,  "
                                       "0.00000e+00,  0.00000e+00,  0.00000e+00\n");
}

TEST(AnalysisContextTest, NumbersIgnoreTheUsersLocale)
{
  // Under a locale with a decimal comma the files are read and written as under "C".
  TestModel m = Cantilever();
  WorkDir ref, dir;
  AnalysisContext c1;
  ASSERT_EQ(RunModel(m, ref, c1), 5.0);
  WriteText(dir.Path("dat"), m.Text());
  const std::string old = std::setlocale(LC_NUMERIC, nullptr);
  bool comma = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
  WorkDir locales;
  if (!comma &&
      std::system(("localedef -i de_DE -f UTF-8 '" + locales.Dir() + "/de_DE.UTF-8' >/dev/null 2>&1").c_str()) == 0) {
    setenv("LOCPATH", locales.Dir().c_str(), 1);
    comma = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
  }
  if (!comma || std::localeconv()->decimal_point[0] != ',') {
    std::setlocale(LC_NUMERIC, old.c_str());
    GTEST_SKIP() << "no locale with a decimal comma";
  }
  AnalysisContext c2;
  const double code = RunAnalysis(c2, dir.Prefix());
  std::setlocale(LC_NUMERIC, old.c_str());
  unsetenv("LOCPATH");
  EXPECT_EQ(code, 5.0);
  EXPECT_EQ(ReadText(dir.Path("Sol")), ReadText(ref.Path("Sol")));
  EXPECT_EQ(ReadText(dir.Path("F1T")), ReadText(ref.Path("F1T")));
}

} // namespace

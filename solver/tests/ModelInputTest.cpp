// Reading of the analysis input file.
#include <cmath>
#include <cstring>

#include "SolverTestUtil.h"

namespace {

TEST(ModelInputTest, AcceptsTheStructureLibraryWriterFormat)
{
  // A two-element member written the way the structure library writes it:
  // plane X-Z, pinned ends, 10 kN down at the middle node.
  const std::string text =
      "     3, 1, 1,0,1,2,3\n\n\n"
      "     1,    0.0000,    0.0000,    0.0000,     0\n"
      "     2,    3.0000,    0.0000,    0.0000,     0\n"
      "     3,    6.0000,    0.0000,    0.0000,     0\n"
      "\n     3\n"
      "     1,     1,1,1,1,1,0,1\n"
      "     2,     2,0,1,0,1,0,1\n"
      "     3,     3,1,1,1,1,0,1\n"
      "\n0\n\n\n0\n\n"
      "     1\n"
      "    1,    2, 1,     0.000,     0.000,   -10.000,         0.000,         0.000,         0.000\n"
      "\n\n    1\n    1,    1,    1,    2\n\n"
      "  1,2.06e+08,7.90e+07,3.00e-01,6.00e-03,0.00e+00,0.00e+00,1.00e-07,2.00e-05,5.00e-06,0.00e+00,0.00e+00,"
      "0.00e+00\n"
      "\n     1,     0.000,     0.000,     0.000,     0.000,     0.000,     0.000\n"
      "\n     1,0,0,0,0,0,0,0,0,0,0,0,0\n"
      "     1,     1,     2,         0,  1, 1, 1, 0, 1, 1.00\n"
      "     2,     2,     3,         0,  1, 1, 1, 0, 1, 1.00\n\n\n";
  WorkDir dir;
  WriteText(dir.Path("dat"), text);
  AnalysisContext ctx;
  ASSERT_EQ(RunAnalysis(ctx, dir.Prefix()), 5.0);
  auto sol = ReadSol(dir.Path("Sol"), 1, 3);
  const double E = static_cast<double>(2.06e8f), I = static_cast<double>(2.00e-5f);
  const double expect = 10.0 * 216 / (48 * E * I);
  EXPECT_NEAR(sol[0][1][2], -expect, 1e-5 * expect); // six digits in the text file
  auto f = ReadForces(dir.Path("F1T"), 2, 1);
  EXPECT_NEAR(f[0][0][1][4], -15.0, 1e-3); // midspan moment P L / 4, sagging
}

// A cantilever along x, one record a line, so that each refusal below can
// name its line.
std::vector<std::string> CantileverLines()
{
  return {"2, 1, 1, 0, 1, 2, 3",
          "1, 0, 0, 0, 0",
          "2, 2, 0, 0, 0",
          "1",
          "1, 1, 1, 1, 1, 1, 1, 1",
          "0",
          "0",
          "1",
          "1, 2, 1, 0, 0, -10, 0, 0, 0",
          "1",
          "1, 0, 0, 1",
          "1, 2e8, 8e7, 0.3, 0.01, 0.005, 0.005, 1e-5, 1e-4, 1e-4, 0, 0, 0",
          "1, 1, 2, 0, 1, 0, 0, 0, 1, 1.0"};
}

TEST(ModelInputTest, RefusalsNameFileLineAndField)
{
  struct Case {
    int line;         // 1-based line to replace
    const char* text; // its new text (a second line after "\n")
    int reportedLine;
    const char* field;
  } cases[] = {
      // Numbers that single precision cannot hold.
      {9, "1, 2, 1, 0, 0, nan, 0, 0, 0", 9, "节点荷载第3项"},
      {9, "1, 2, 1, 0, 0, -inf, 0, 0, 0", 9, "节点荷载第3项"},
      {9, "1, 2, 1, 1e39, 0, 0, 0, 0, 0", 9, "节点荷载第1项"},
      {3, "2, 1e39, 0, 0, 0", 3, "节点坐标第1项"},
      {12, "1, NAN, 8e7, 0.3, 0.01, 0.005, 0.005, 1e-5, 1e-4, 1e-4, 0, 0, 0", 12, "截面第1项"},
      {13, "1, 1, 2, 0, 1, 0, 0, 0, 1, infinity", 13, "惯性矩放大系数"},
      // Only the decimal forms the file is written in: a hexadecimal float
      // was read as a damping ratio of 1.7e38.
      {1, "2, 1, 1, 2, 1, 2, 3\n0.08, 0.45, 0.9, 6, 2, 1, 1, 1e-6, 0x1p127, 0\n0", 2, "阻尼比"},
      {1, "2, 1, 1, 2, 1, 2, 3\n0.08, 0.45, 0.9, 6, 2, 1, 1, 1e-6, 0.05x, 0\n0", 2, "阻尼比"},
      // Kinds and counts outside what the model can hold.
      {1, "2, 1, 1, 3, 1, 2, 3", 1, "计算类型"},
      {1, "2, 1, 1, 1, 1, 2, 3\n0, 1e-6", 2, "振型数"},
      {1, "2, 1, 1, 1, 1, 2, 3\n2147483647, 1e-6", 2, "振型数"},
      {1, "2, 1, 1, 1, 1, 2, 3\n13, 1e-6", 2, "振型数"}, // two nodes have 12 freedoms
      {1, "2, 1, 1, 1, 1, 2, 3\n7, 1e-6", 2, "振型数"},  // the tip alone is free: 6
      {1, "2, 1, 1, 2, 1, 2, 3\n0.08, 0.45, 0.9, 6, 2147483647, 1, 1, 1e-6, 0.05, 0\n0", 2, "振型数"},
      {10, "-2147483648", 10, "单元组类型"},
      {10, "4", 10, "单元组类型"},
      {10, "0", 10, "单元组类型"},
      // Records that break the format.
      {5, "1, 1, 1 1, 1, 1, 1, 1", 5, "约束代码"},
      {13, "1, 1, 3, 0, 1, 0, 0, 0, 1, 1.0", 13, "杆件J端节点"},
      {2, "1, 0, 0, 0, 2", 2, "主节点"}, // node 1's master is node 2, itself node 1's slave
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<std::string> lines = CantileverLines();
    lines[static_cast<size_t>(c.line - 1)] = c.text;
    if (c.line == 2)
      lines[2] = "2, 2, 0, 0, 1";
    std::string text;
    for (const std::string& l : lines)
      text += l + "\n";
    WorkDir dir;
    const std::string msg = RefusalOf(text, dir);
    ASSERT_GE(msg.size(), std::strlen(c.field) + 6);
    EXPECT_EQ(msg.rfind(Format("分析数据文件 %s 第%d行有误：", dir.Path("dat").c_str(), c.reportedLine), 0), 0u) << msg;
    EXPECT_EQ(msg.substr(msg.size() - std::strlen(c.field) - 6), std::string("（") + c.field + "）") << msg;
  }
  // A file cut short names the line where it ends.
  std::string text;
  for (const std::string& l : CantileverLines())
    text += l + "\n";
  WorkDir dir;
  const std::string msg = RefusalOf(text.substr(0, text.find("8e7")), dir);
  EXPECT_NE(msg.find("第12行有误：无法读取实数（截面第2项）"), std::string::npos) << msg;
  // The untouched file runs.
  WriteText(dir.Path("dat"), text);
  AnalysisContext ctx;
  EXPECT_EQ(RunAnalysis(ctx, dir.Prefix()), 5.0);
}

TEST(ModelInputTest, MastersFloorsAndMassesOnSlaves)
{
  // Node 2 names itself (a master without a master), nodes 3 and 4 are its
  // slaves; node 5 is a second master, higher up. Masses sit on both slaves only.
  TestModel m;
  m.kind = 1;
  m.modes = 1;
  m.AddNode(0, 0, 0);
  m.AddNode(0, 0, 3, 2);
  m.AddNode(2, 0, 3, 2);
  m.AddNode(0, 1, 3, 2);
  m.AddNode(0, 0, 6, 5);
  m.floors = {{7, 8}, {5, 6}}; // in the sorted order: node 5 (z 6) first
  m.Section(2e8, 8e7, 0.01, 0, 0, 1e-5, 1e-4, 1e-4);
  m.AddFrame(1, 2);
  m.AddFrame(2, 5);
  m.AddFrame(2, 3);
  m.AddFrame(2, 4);
  m.Fix(1);
  m.masses.push_back({3, 1.5, 1.5, 0, 0, 0, 0.1});
  m.masses.push_back({4, 2.0, 2.0, 0, 0, 0, 0.2});
  m.masses.push_back({5, 0.1, 0.1, 0, 0, 0, 0});
  WorkDir dir;
  WriteText(dir.Path("dat"), m.Text());
  AnalysisContext ctx;
  ctx.prefix = dir.Prefix();
  ASSERT_TRUE(ReadModel(ctx));
  EXPECT_EQ(ctx.nodes[1][3], -1.0);
  EXPECT_EQ(ctx.nodes[2][3], 1.0);
  EXPECT_EQ(ctx.nodes[4][3], -1.0);
  ASSERT_EQ(ctx.masters, (std::vector<int>{4, 1}));
  EXPECT_EQ(ctx.floors[0][0], 7.0);
  // The first slave row moves to the master with m d^2 (d = 2), the second
  // merges into it (d = 1); rows are sorted by height, highest first.
  ASSERT_EQ(ctx.masses.size(), 2u);
  EXPECT_EQ(ctx.masses[0][0], 4.0);
  EXPECT_EQ(ctx.masses[1][0], 1.0);
  EXPECT_NEAR(ctx.masses[1][1], 3.5, 1e-6);
  EXPECT_NEAR(ctx.masses[1][6], 0.1 + 1.5 * 4 + 0.2 + 2.0 * 1, 1e-6);
  // Reals are single precision in the file.
  EXPECT_EQ(ctx.masses[0][1], static_cast<double>(0.1f));
  // q = min(2m, m + 8) = 2, below three times the mass rows.
  EXPECT_EQ(ctx.subspaceSize, 2);
}

TEST(ModelInputTest, TooManyModesForTheMassesIsToldAndTheRunGoesOn)
{
  // One mass row: c = 3, q becomes 2; 4 modes exceed c.
  TestModel m = FixedColumn(1e-5, 1e-4, 2e-4);
  m.kind = 1;
  m.modes = 4;
  m.masses.push_back({2, 1, 1, 1, 0, 0, 0});
  WorkDir dir;
  AnalysisContext ctx;
  CMessageCollector said;
  EXPECT_EQ(RunModel(m, dir, ctx), 5.1);
  ASSERT_FALSE(said.Texts().empty());
  EXPECT_EQ(said.Texts()[0], CString("需求的振型数大于有效质点总数的3倍，请减小振型数量!"));
  EXPECT_EQ(ctx.modeCount, 2); // only as many modes as the subspace holds
  EXPECT_EQ(ReadAllDoubles(dir.Path("pd1"), 2).size(), 2u);
}

TEST(ModelInputTest, SubspaceBelowOneSkipsTheModes)
{
  // A single free freedom: the subspace would be empty.
  TestModel m = FixedColumn(1e-5, 1e-4, 2e-4);
  m.kind = 1;
  m.modes = 1;
  m.Fix(2, {0, 1, 1, 1, 1, 1});
  m.masses.push_back({2, 1, 1, 1, 0, 0, 0});
  WorkDir dir;
  AnalysisContext ctx;
  CMessageCollector said;
  EXPECT_EQ(RunModel(m, dir, ctx), 5.0);
  ASSERT_FALSE(said.Texts().empty());
  EXPECT_TRUE(said.Texts().back().Find("子空间维数") >= 0);
}

} // namespace

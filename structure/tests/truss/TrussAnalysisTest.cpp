// The truss analysis end to end: the model file, the engine (Solver.so
// beside the program) and the results read back, against the method of
// joints and the unit-load method on a small statically determinate truss.
#include <gtest/gtest.h>

#include <dirent.h>
#include <cstdlib>
#include <unistd.h>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "AppPath.h"
#include "MessageSink.h"
#include "TrussTestSupport.h"
#include "WorkPath.h"

using namespace trusstest;

namespace {

std::string ModelFile(CTrussDesign& d, int stage)
{
    std::FILE* f = std::tmpfile();
    CString msg;
    EXPECT_TRUE(d.GenerateFile(f, stage, msg)) << msg.c_str();
    std::rewind(f);
    std::string text;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        text.append(buf, n);
    std::fclose(f);
    return text;
}

std::vector<std::string> ResultLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream is(text);
    for (std::string l; std::getline(is, l);)
        lines.push_back(l);
    return lines;
}

// The numbers of a comma-separated line.
std::vector<double> Numbers(const std::string& line)
{
    std::vector<double> v;
    std::string item;
    std::istringstream is(line);
    while (std::getline(is, item, ','))
        v.push_back(std::stod(item));
    return v;
}

std::set<std::string> Entries(const std::string& dir)
{
    std::set<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d))
            names.insert(e->d_name);
        closedir(d);
    }
    return names;
}

} // namespace

TEST(TrussAnalysis, ModelFileLayout)
{
    CPTrussDesign d;
    SmallLayout(d);
    SetAllSections(d, *Rect());
    const std::vector<std::string> lines = ResultLines(ModelFile(d, 1));
    ASSERT_GT(lines.size(), 100u);
    EXPECT_EQ(Numbers(lines[0]), (std::vector<double>{11, 1, 5, 0, 1, 2, 3}));
    // 11 node lines after two empty lines, then the restraints.
    // Node (x, y) of the truss is (x, 0, y) of the engine, in metres.
    EXPECT_EQ(Numbers(lines[3]), (std::vector<double>{1, 0.5, 0.0, -0.6, 0}));
    const size_t restraintAt = 3 + 11 + 1;
    ASSERT_EQ(Numbers(lines[restraintAt]), std::vector<double>{24});
    std::vector<std::vector<double>> held;
    for (size_t i = restraintAt + 1; i <= restraintAt + 24; ++i)
        held.push_back(Numbers(lines[i]));
    // The left support (x = 0) is held along X and Z, the right along Z.
    const CTrussPoint* left = NodeAt(d, 0, 0);
    const CTrussPoint* right = NodeAt(d, 4000, 0);
    ASSERT_TRUE(left && right && left->m_Support && right->m_Support);
    auto supportLine = [&](int node) {
        for (const auto& r : held)
            if (r[1] == node && r[4] == 1 && r[5] == 0)
                return r;
        return std::vector<double>();
    };
    EXPECT_EQ(supportLine(left->m_ID + 1),
              (std::vector<double>{double(left->m_ID + 1), double(left->m_ID + 1), 1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(supportLine(right->m_ID + 1),
              (std::vector<double>{double(right->m_ID + 1), double(right->m_ID + 1), 0, 1, 1, 0, 0, 0}));
    // No springs, no masses, then 55 load lines: every node and case, the
    // unloaded ones with a Z force of 0.
    const size_t loadAt = restraintAt + 24 + 7;
    ASSERT_EQ(Numbers(lines[loadAt]), std::vector<double>{55});
    int zero = 0;
    for (size_t i = loadAt + 1; i <= loadAt + 55; ++i) {
        const std::vector<double> v = Numbers(lines[i]);
        ASSERT_EQ(v.size(), 9u) << lines[i];
        EXPECT_EQ(v[0], double(i - loadAt));
        zero += v[5] == 0.0;
    }
    // Only the construction load at mid-span is there: one line of 55.
    EXPECT_EQ(zero, 54);
    // Section records carry E, G and ν of the steel in kN/m² and nine digits.
    const std::string text = ModelFile(d, 1);
    EXPECT_NE(text.find("  1,2.06000000e+08,"), std::string::npos);
    EXPECT_NE(text.find("1,0,1,1,1,1,1,0,1,1,1,1,1\n"), std::string::npos);

    CFTrussDesign f;
    SmallLayout(f);
    SetAllSections(f, *Rect());
    EXPECT_EQ(Numbers(ResultLines(ModelFile(f, 2))[0]), (std::vector<double>{11, 1, 2, 0, 1, 2, 3}));
}

// The method-of-joints forces and the unit-load deflection, also with loads
// of a hundred newtons and an area of many digits, which a file of three
// decimals of kN or three digits of A would carry off by more than 0.1 %.
TEST(TrussAnalysis, RoofTrussMatchesTheMethodOfJoints)
{
    struct SCase {
        double P, h, b;
    } cases[] = {{10000.0, 50.0, 20.0}, {123.45, 50.0, 20.0}, {10000.0, 45.3, 23.1}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.P);
        SCOPED_TRACE(c.h);
        CPTrussDesign d;
        SmallLayout(d);
        SetAllSections(d, *Rect(c.h, c.b));
        for (CTrussPoint& p : d.m_Points)
            if (IsLoadedTopNode(p))
                p.m_Point = c.P;
        CString msg;
        ASSERT_TRUE(d.Compute(msg)) << msg.c_str();
        const double scale = c.P / 10000.0;
        for (const SBarForce& e : JointForces()) {
            CTrussLine* l = BarBetween(d, e.x1, e.y1, e.x2, e.y2);
            ASSERT_TRUE(l) << e.x1 << "," << e.y1 << " " << e.x2 << "," << e.y2;
            EXPECT_NEAR(l->m_N[TRUSS_SLOT_DEAD].toD() / 1000.0, e.N * scale, std::fabs(e.N * scale) * 1e-3)
                << e.x1 << "," << e.y1 << " " << e.x2 << "," << e.y2;
        }
        const double A = c.h * c.b;
        const double expected = -1.4674 * scale * 1000.0 / A;
        EXPECT_NEAR(NodeAt(d, 2000, 0)->m_Disp[TRUSS_SLOT_DEAD].toD(), expected, std::fabs(expected) * 1e-3);
        // The construction case holds the 1 kN at mid-span alone.
        EXPECT_LT(NodeAt(d, 2000, 0)->m_Disp[TRUSS_SLOT_CONSLIVE].toD(), 0.0);
    }
}

// Both stages of the floor joist: the use stage on the slab strip, the
// construction stage on the bare steel, each in its own slots.
TEST(TrussAnalysis, FloorTrussMatchesTheMethodOfJointsInBothStages)
{
    CFTrussDesign d;
    SmallLayout(d);
    SetAllSections(d, *Rect());
    for (CTrussPoint& p : d.m_Points) {
        if (IsLoadedTopNode(p)) {
            p.m_Point = 10000.0;
            p.m_ConsDead = 10000.0;
        }
    }
    CString msg;
    ASSERT_TRUE(d.Compute(msg)) << msg.c_str();
    for (const SBarForce& e : JointForces()) {
        CTrussLine* l = BarBetween(d, e.x1, e.y1, e.x2, e.y2);
        ASSERT_TRUE(l);
        EXPECT_NEAR(l->m_N[TRUSS_SLOT_DEAD].toD() / 1000.0, e.N, std::fabs(e.N) * 1e-3);
        EXPECT_NEAR(l->m_N[TRUSS_SLOT_CONSDEAD].toD() / 1000.0, e.N, std::fabs(e.N) * 1e-3);
        EXPECT_EQ(l->m_N[TRUSS_SLOT_LIVE].toD(), 0.0);
    }
    const CTrussPoint* mid = NodeAt(d, 2000, 0);
    EXPECT_NEAR(mid->m_Disp[TRUSS_SLOT_CONSDEAD].toD(), -1.4674, 1.4674e-3);
    // The slab strip is stiffer than the steel chord.
    EXPECT_LT(mid->m_Disp[TRUSS_SLOT_DEAD].toD(), 0.0);
    EXPECT_GT(mid->m_Disp[TRUSS_SLOT_DEAD].toD(), -1.4674);
}

// A single triangle hanging a load from its apex: the two bars from the
// supports are ties (positive), the top chord a strut.
TEST(TrussAnalysis, TensionIsPositive)
{
    CPTrussDesign d;
    d.m_TopLen = {1000.0};
    d.m_BottomLen = {500.0};
    d.m_PanelNum = {1};
    d.m_VertWebType = 0;
    d.m_Dead = d.m_Live = 0.0;
    d.Generate();
    ASSERT_EQ(d.m_Lines.size(), 3u);
    SetAllSections(d, *Rect());
    NodeAt(d, 500, -600)->m_Point = 10000.0;
    for (CTrussPoint& p : d.m_Points)
        p.m_ConsLive = 0.0;
    CString msg;
    ASSERT_TRUE(d.Compute(msg)) << msg.c_str();
    const double tie = 5.0 * std::hypot(500.0, 600.0) / 600.0;
    EXPECT_NEAR(BarBetween(d, 500, -600, 0, 0)->m_N[0].toD() / 1000.0, tie, tie * 1e-3);
    EXPECT_NEAR(BarBetween(d, 500, -600, 1000, 0)->m_N[0].toD() / 1000.0, tie, tie * 1e-3);
    EXPECT_NEAR(BarBetween(d, 0, 0, 1000, 0)->m_N[0].toD() / 1000.0, -5.0 * 500.0 / 600.0, 5e-3);
}

// The run uses a private work folder of its own and leaves nothing behind.
TEST(TrussAnalysis, WorkFolderIsPrivateAndRemoved)
{
    CFTrussDesign d;
    SmallLayout(d);
    SetAllSections(d, *Rect());
    // A temporary folder of the test's own: other test programs running at
    // the same time make and remove work folders under the shared one.
    const qdtest::CTempFolder scratch("qdtruss");
    const std::string tmp = scratch.Path();
    const char* oldTmp = std::getenv("TMPDIR");
    const std::string savedTmp = oldTmp ? oldTmp : "";
    setenv("TMPDIR", tmp.c_str(), 1);
    struct Restore {
        std::string value;
        bool had;
        ~Restore() { had ? setenv("TMPDIR", value.c_str(), 1) : unsetenv("TMPDIR"); }
    } restore{savedTmp, oldTmp != nullptr};
    const std::string root = GetWorkRoot().c_str();
    ASSERT_EQ(root.rfind(tmp, 0), 0u) << root;
    CString msg;
    ASSERT_TRUE(d.Compute(msg)) << msg.c_str();
    const std::set<std::string> before = Entries(root);
    ASSERT_TRUE(d.Compute(msg)) << msg.c_str();
    EXPECT_EQ(Entries(root), before);
}

// Without the engine the run fails with the loader's words; Design then
// adds no rows, keeps its analysis flag and says why.
TEST(TrussAnalysis, MissingEngineIsReportedAndNoRowsAreMade)
{
    CPTrussDesign d;
    SetAllSections(d, *Rect());
    CString msg;
    ASSERT_TRUE(d.Compute(msg)) << msg.c_str();
    d.Design();
    ASSERT_EQ(d.m_results.GetSize(), 26);

    const qdtest::CTempFolder scratch("qdtruss");
    const std::string empty = scratch.Path();
    SetExeDir(CString(empty.c_str()));
    d.m_NeedCompute = true;
    EXPECT_FALSE(d.Compute(msg));
    EXPECT_EQ(msg, CString("找不到计算模块Solver.so，无法进行计算！"));
    {
        CMessageCollector said;
        d.Design();
        EXPECT_TRUE(said.Said("找不到计算模块Solver.so"));
    }
    EXPECT_EQ(d.m_results.GetSize(), 0);
    EXPECT_TRUE(d.m_NeedCompute);

    CFTrussDesign f;
    SetAllSections(f, *Rect());
    f.m_modelName = "FJ-7";
    {
        CMessageCollector said;
        f.Design();
        EXPECT_TRUE(said.Said("桁架“FJ-7”的内力分析未能完成：找不到计算模块Solver.so"));
    }
    EXPECT_EQ(f.m_results.GetSize(), 0);
    SetExeDir(CString());
}

// Results that do not belong to the model (a short file, another node
// count) are refused, and the slots keep what they held.
TEST(TrussAnalysis, ReadersCheckTheBlocks)
{
    CPTrussDesign d;
    SmallLayout(d);
    for (CTrussLine& l : d.m_Lines)
        l.m_N[0] = 7.0;
    const qdtest::CTempFolder scratch("qdtruss");
    const std::string dir = scratch.Path() + "/";
    auto write = [&](const char* name, const std::string& text) {
        std::FILE* f = std::fopen((dir + name).c_str(), "w");
        std::fputs(text.c_str(), f);
        std::fclose(f);
    };
    // One case of 11 nodes only.
    std::string sol = "\n\t   1\n";
    for (int k = 1; k <= 11; ++k)
        sol += std::to_string(k) + ", 0.0, 0.0, -1.0e-3, 0.0, 0.0, 0.0\n";
    write("Common.Sol", sol);
    write("Common.F1T", "\n     1\n     1\n  0.00: 1 2 3 4 5 6\n  1.00: 1 2 3 4 5 6\n");
    CString msg;
    EXPECT_FALSE(d.ReadFromFile(CString(dir.c_str()), 1, msg));
    EXPECT_EQ(msg, CString("静力位移文件读取有误，无法读取计算结果！"));
    EXPECT_EQ(d.m_Lines[0].m_N[0].toD(), 7.0);
    EXPECT_EQ(NodeAt(d, 2000, 0)->m_Disp[0].toD(), 0.0);
    std::remove((dir + "Common.F1T").c_str());
    EXPECT_FALSE(d.ReadFromFile(CString(dir.c_str()), 1, msg));
}

// Member analysis end to end: the member writes its model, the engine
// (Solver.so beside the program) solves it, and the results read back match
// the closed forms of a cantilever and a simply supported beam.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

#include "AppPath.h"
#include "BLC.h"
#include "CalcLoader.h"
#include "LCLib.h"
#include "LibData.h"
#include "MessageSink.h"
#include "Load.h"
#include "Mat.h"
#include "MemKind.h"
#include "SecData.h"
#include "SecRect.h"
#include "Structure.h"
#include "Support.h"
#include "TestFiles.h"
#include "WorkPath.h"

namespace {

class MemAnalysisTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterStructureTypes();
        m_pLib = GetLibData<CLCLib>(QD_TOOL_LCLIB);
        ASSERT_TRUE(m_pLib);
        ASSERT_GT(m_pLib->GetBLCNum(), 1);
        auto it = m_pLib->GetBLCBegin();
        ++it; // not the first case: numbering must follow the library
        m_Case = *it;
        m_Sec = CPtr<CSecBase>(new CSecRect);
        m_Sec->Set(SEC_H, 300.0);
        m_Sec->Set(SEC_B, 120.0);
        CPtr<CMat> mat = m_Sec->GetMat();
        ASSERT_TRUE(mat);
        E = mat->GetE().toD();
        G = mat->GetG().toD();
    }

    // A 6000 mm member along x with the section at both ends, turned by beta.
    void Prepare(CMemLine& mem, double beta, int support1, int support2)
    {
        CELine* line = *mem.GetELineList().begin();
        line->SetBeta(beta);
        line->GetEnd1()->SetSec(m_Sec);
        line->GetEnd2()->SetSec(m_Sec);
        CSupports lib;
        auto pick = [&](int which) {
            CPtr<CSupport> s;
            for (auto it = lib.GetBeginSupport(); it != lib.GetEndSupport(); ++it)
                if ((*it)->GetID() == which)
                    s = CPtr<CSupport>(new CSupport(**it));
            return s;
        };
        if (support1)
            mem.GetBkPt1()->GetJoint()->SetSupport(pick(support1));
        if (support2)
            mem.GetBkPt2()->GetJoint()->SetSupport(pick(support2));
    }

    CPtr<CLoad> Load(int dir, double q, double at)
    {
        CPtr<CLoad> l(new CLoad);
        l->Set(dir, 0);
        l->Set0D(q, CVec3D(at, 0, 0));
        l->SetBLCPtr(m_Case);
        return l;
    }

    const CD6& Disp(CMem& mem, const CNode* n) { return mem.GetFEData()->GetNodeDisp(n->GetID(), m_Case->GetID()); }

    CLCLib* m_pLib = nullptr;
    CPtr<CBLC> m_Case;
    CPtr<CSecBase> m_Sec;
    double E = 0, G = 0;
};

double Rel(double got, double want)
{
    return std::fabs(got - want) / std::fabs(want);
}

// Tip force on a cantilever, bent about each axis of the section: the tip
// deflection P L^3 / (3 E I) + P L / (G As), the tip rotation P L^2 / (2 E I),
// the fixed-end moment P L.
TEST_F(MemAnalysisTest, CantileverBentAboutEachAxis)
{
    const double L = 6000, P = 5000;
    struct Case {
        double beta;
        int inertia, shear; // section ids
    } cases[] = {{0.0, SEC_IY, SEC_AX}, {M_PI / 2, SEC_IX, SEC_AY}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.beta);
        CMemLine mem;
        Prepare(mem, c.beta, CSupports::ID_FIXED, 0);
        CELine* line = *mem.GetELineList().begin();
        line->AddLoad(Load(1, -P, L));
        CString msg;
        ASSERT_TRUE(mem.FECompute(msg)) << msg.c_str();
        const double I = m_Sec->Get(c.inertia).toD(), As = m_Sec->Get(c.shear).toD();
        const CD6& tip = Disp(mem, line->GetNode2());
        EXPECT_LT(Rel(tip[1].toD(), -(P * L * L * L / (3 * E * I) + P * L / (G * As))), 2e-5);
        EXPECT_LT(Rel(tip[5].toD(), -P * L * L / (2 * E * I)), 2e-5);
        EXPECT_NEAR(tip[0].toD(), 0.0, 1e-9);
        const CD6& root = Disp(mem, line->GetNode1());
        EXPECT_NEAR(root[1].toD(), 0.0, 1e-12);
        // End forces at the fixed end: the shear and the moment P L, in the
        // element's local axes.
        const CD6& f1 = mem.GetFEData()->GetEndIF(line->GetEnd1()->GetID(), m_Case->GetID());
        const double V = c.beta == 0.0 ? f1[1].toD() : f1[2].toD();
        const double M = c.beta == 0.0 ? f1[5].toD() : f1[4].toD();
        EXPECT_LT(Rel(std::fabs(V), P), 1e-4);
        EXPECT_LT(Rel(std::fabs(M), P * L), 1e-4);
        // The work folder is gone.
        struct stat st;
        EXPECT_NE(stat(mem.GetFEData()->GetPath().c_str(), &st), 0);
    }
}

// A cantilever in any direction of the member's plane, loaded across its
// local y axis, deflects along that axis by the same amount.
TEST_F(MemAnalysisTest, CantileverInEveryDirectionOfThePlane)
{
    const double P = 3000;
    const double dirs[][2] = {{6000, 0}, {-6000, 0}, {0, 6000}, {0, -6000}, {3600, 4800}, {-3600, -4800}};
    for (const auto& d : dirs) {
        SCOPED_TRACE(::testing::Message() << d[0] << "," << d[1]);
        CMemLine mem;
        Prepare(mem, 0.0, CSupports::ID_FIXED, 0);
        CELine* line = *mem.GetELineList().begin();
        line->GetNode2()->SetPt(CPt3D(d[0], d[1], 0));
        const double L = std::hypot(d[0], d[1]);
        CPtr<CLoad> load(new CLoad);
        load->Set(1, 1);
        load->Set0D(P, CVec3D(L, 0, 0));
        load->SetBLCPtr(m_Case);
        line->AddLoad(load);
        CString msg;
        ASSERT_TRUE(mem.FECompute(msg)) << msg.c_str();
        const double I = m_Sec->Get(SEC_IY).toD(), As = m_Sec->Get(SEC_AX).toD();
        const double delta = P * L * L * L / (3 * E * I) + P * L / (G * As);
        const CVec3D y = line->GetCoord().GetVecY();
        const CD6& tip = Disp(mem, line->GetNode2());
        EXPECT_NEAR(tip[0].toD(), delta * y.x.toD(), delta * 2e-5);
        EXPECT_NEAR(tip[1].toD(), delta * y.y.toD(), delta * 2e-5);
        EXPECT_LT(Rel(tip[5].toD(), P * L * L / (2 * E * I)), 2e-5);
        const CD6& f1 = mem.GetFEData()->GetEndIF(line->GetEnd1()->GetID(), m_Case->GetID());
        // The root receives the reactions: -P and -P L.
        EXPECT_LT(Rel(f1[1].toD(), -P), 1e-4);
        EXPECT_LT(Rel(f1[5].toD(), -P * L), 1e-4);
        // Nothing at the free end.
        const CD6& f2 = mem.GetFEData()->GetEndIF(line->GetEnd2()->GetID(), m_Case->GetID());
        EXPECT_NEAR(f2[1].toD(), 0.0, 1.0);
        EXPECT_NEAR(f2[5].toD(), 0.0, 1e3);
    }
}

// The torsion constant reaches the engine's torsion slot: the same model
// with the tip free to twist turns by T L / (G J).
TEST_F(MemAnalysisTest, CantileverTwisted)
{
    const double L = 6000, T = 2.0e6;
    CMemLine mem;
    Prepare(mem, 0.0, CSupports::ID_FIXED, 0);
    CELine* line = *mem.GetELineList().begin();
    line->AddLoad(Load(3, T, L));
    CString msg;
    mem.ResetFEData();
    ASSERT_TRUE(mem.ProcessGuide(*mem.GetFEData(), msg));
    ASSERT_TRUE(mem.ProcessWorkFolder(msg)) << msg.c_str();
    ASSERT_TRUE(mem.WriteComputeFile(msg)) << msg.c_str();
    // Free the tip's twist (the plane model holds it).
    const CString path = mem.GetFEData()->GetPath() + "Common.dat";
    std::ifstream in(path.c_str());
    std::stringstream all;
    all << in.rdbuf();
    in.close();
    std::string text = all.str();
    const std::string held = "     2,     2,0,1,0,1,0,1";
    const size_t at = text.find(held);
    ASSERT_NE(at, std::string::npos) << text;
    text.replace(at, held.size(), "     2,     2,0,1,0,0,0,1");
    std::ofstream(path.c_str()) << text;
    ASSERT_TRUE(mem.ProcessUseComputeModule(msg)) << msg.c_str();
    ASSERT_TRUE(mem.ProcessReadResult(msg)) << msg.c_str();
    mem.ProcessCleanComputeFile(msg);
    const double J = m_Sec->Get(SEC_IT).toD();
    EXPECT_LT(Rel(Disp(mem, line->GetNode2())[3].toD(), T * L / (G * J)), 2e-5);
}

// Simply supported beam under a midspan force and a uniform load: end
// rotations P L^2 / (16 E I) and q L^3 / (24 E I), end shears.
TEST_F(MemAnalysisTest, SimplySupportedBeam)
{
    const double L = 6000, P = 8000, q = 3.0;
    CMemLine mem;
    Prepare(mem, M_PI / 2, CSupports::ID_PINNED, CSupports::ID_PINNED);
    CELine* line = *mem.GetELineList().begin();
    line->AddLoad(Load(1, -P, L / 2));
    // The uniform load comes from the project's member-load library, which
    // shares it with the element.
    CLoad u;
    u.Set(1, 0);
    u.Set1DDist(0.0, 0.0);
    u.Set1DUniform(-q);
    u.SetBLCPtr(m_Case);
    CLoads* loads = GetLibData<CLoads>(QD_TOOL_LOADS);
    ASSERT_TRUE(loads);
    CPtr<CLoad> shared = loads->AddLoad(u);
    line->AddLoad(shared);
    CString msg;
    ASSERT_TRUE(mem.FECompute(msg)) << msg.c_str();
    const double I = m_Sec->Get(SEC_IX).toD();
    const double theta = P * L * L / (16 * E * I) + q * L * L * L / (24 * E * I);
    EXPECT_LT(Rel(Disp(mem, line->GetNode1())[5].toD(), -theta), 2e-5);
    EXPECT_LT(Rel(Disp(mem, line->GetNode2())[5].toD(), theta), 2e-5);
    const CD6& f1 = mem.GetFEData()->GetEndIF(line->GetEnd1()->GetID(), m_Case->GetID());
    EXPECT_LT(Rel(std::fabs(f1[2].toD()), P / 2 + q * L / 2), 1e-4);
    EXPECT_LT(std::fabs(f1[4].toD()), 1e3); // no end moment (0.1 N·m file resolution)
    const CD6& f2 = mem.GetFEData()->GetEndIF(line->GetEnd2()->GetID(), m_Case->GetID());
    EXPECT_LT(Rel(std::fabs(f2[2].toD()), P / 2 + q * L / 2), 1e-4);
    EXPECT_LT(std::fabs(f2[4].toD()), 1e3);
    // A second run starts from an emptied store.
    line->AddLoad(Load(1, -P, L / 2));
    ASSERT_TRUE(mem.FECompute(msg)) << msg.c_str();
    const double theta2 = 2 * P * L * L / (16 * E * I) + q * L * L * L / (24 * E * I);
    EXPECT_LT(Rel(Disp(mem, line->GetNode2())[5].toD(), theta2), 2e-5);
    loads->RemoveLoad(shared->GetID());
}

// The engine's own words reach the caller: under the generic headline when
// the run fails, on to the program's message sink when it completes.
TEST_F(MemAnalysisTest, EngineWordsReachTheCaller)
{
    CMemLine mem;
    CString msg;
    ASSERT_TRUE(mem.ProcessWorkFolder(msg)) << msg.c_str();
    const CString path = mem.GetFEData()->GetPath() + "Common.dat";
    // A cantilever along x; the tip load of line 9 is not a number.
    auto model = [](const char* kind, const char* modal, const char* masses, const char* fz) {
        return std::string("2, 1, 1, ") + kind + ", 1, 2, 3\n" + modal +
               "1, 0, 0, 0, 0\n2, 2, 0, 0, 0\n1\n1, 1, 1, 1, 1, 1, 1, 1\n0\n" + masses + "1\n1, 2, 1, 0, 0, " + fz +
               ", 0, 0, 0\n1\n1, 0, 0, 1\n1, 2e8, 8e7, 0.3, 0.01, 0.005, 0.005, 1e-5, 1e-4, 1e-4, 0, 0, 0\n"
               "1, 1, 2, 0, 1, 0, 0, 0, 1, 1.0\n";
    };
    std::ofstream(path.c_str()) << model("0", "", "0\n", "nan");
    {
        CMessageCollector shown;
        EXPECT_FALSE(mem.ProcessUseComputeModule(msg));
        EXPECT_TRUE(shown.Texts().empty()); // the caller shows msg
    }
    EXPECT_EQ(msg, CString("计算模块无法读取计算数据文件，无法完成计算！\n分析数据文件 ") + path +
                       " 第9行有误：实数不是有限数值或超出单精度范围（节点荷载第3项）");
    // Four modes of a single mass: the run completes and says what it did.
    std::ofstream(path.c_str()) << model("1", "4, 1e-6\n", "1\n1, 2, 1, 1, 1, 0, 0, 0\n", "-10");
    CMessageCollector shown;
    msg = CString();
    EXPECT_TRUE(mem.ProcessUseComputeModule(msg)) << msg.c_str();
    EXPECT_TRUE(msg.IsEmpty());
    EXPECT_EQ(shown.Joined(), CString("需求的振型数大于有效质点总数的3倍，请减小振型数量!\n"
                                      "振型数4大于可计算的振型数，只计算前2阶振型！"));
    mem.ProcessCleanComputeFile(msg);
}

TEST_F(MemAnalysisTest, FailuresAreReported)
{
    // A mechanism: no support at all. The caller learns which freedoms are
    // unheld: the three rigid-body motions of the member's plane, named at
    // the node eliminated last.
    {
        CMemLine mem;
        Prepare(mem, 0.0, 0, 0);
        (*mem.GetELineList().begin())->AddLoad(Load(1, -1000, 3000));
        CString msg;
        EXPECT_FALSE(mem.FECompute(msg));
        EXPECT_EQ(msg, CString("结构为几何可变体系（机构），无法完成计算！\n"
                               "刚度矩阵主元接近零，下列自由度没有约束刚度：\n"
                               "2号节点X向平动自由度没有约束刚度!\n"
                               "2号节点Z向平动自由度没有约束刚度!\n"
                               "2号节点绕Y轴转动自由度没有约束刚度!"));
        EXPECT_TRUE(mem.GetFEData()->GetNodeDispTable().empty());
        EXPECT_FALSE(IsOwnWorkPath(mem.GetFEData()->GetPath()));
    }
    // No section: refused before the engine runs.
    {
        CMemLine mem;
        CString msg;
        EXPECT_FALSE(mem.FECompute(msg));
        EXPECT_EQ(msg, CString("杆件单元没有截面或截面材料不是钢材，无法进行计算！"));
    }
    // The engine missing beside the program.
    {
        const qdtest::CTempFolder folder("qd-noengine-");
        ASSERT_TRUE(folder.Ok());
        const char* dir = folder.Path().c_str();
        SetExeDir(dir);
        EXPECT_EQ(CallCalc("/nonexistent/Common.", 0, 0), -1.0);
        CMemLine mem;
        Prepare(mem, 0.0, CSupports::ID_FIXED, 0);
        CString msg;
        EXPECT_FALSE(mem.FECompute(msg));
        EXPECT_EQ(msg, CString("找不到计算模块Solver.so，无法进行计算！"));
        // A module without the export Calc.
        const CString fake = CString(dir) + "/Solver.so";
        ASSERT_EQ(symlink("/lib/x86_64-linux-gnu/libm.so.6", fake.c_str()), 0);
        EXPECT_EQ(CallCalc("/nonexistent/Common.", 0, 0), -1.0);
        unlink(fake.c_str());
        SetExeDir(CString());
    }
}

} // namespace

// The plane-frame model that a one-dimensional member writes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "BLC.h"
#include "LCLib.h"
#include "LibData.h"
#include "Load.h"
#include "Mat.h"
#include "MemKind.h"
#include "SecData.h"
#include "SecRect.h"
#include "Structure.h"
#include "Support.h"
#include "WorkPath.h"

namespace {

std::vector<std::string> Lines(const CString& path)
{
    std::ifstream in(path.c_str());
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

std::vector<double> Numbers(const std::string& line)
{
    std::vector<double> v;
    std::stringstream s(line);
    std::string item;
    while (std::getline(s, item, ','))
        v.push_back(std::strtod(item.c_str(), nullptr));
    return v;
}

class Mem1DTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterStructureTypes();
        m_Sec = CPtr<CSecBase>(new CSecRect);
        m_Sec->Set(SEC_H, 310.0);
        m_Sec->Set(SEC_B, 130.0);
    }
    std::vector<std::string> Write(CMemLine& mem)
    {
        CString msg;
        mem.ResetFEData();
        EXPECT_TRUE(mem.ProcessGuide(*mem.GetFEData(), msg));
        EXPECT_TRUE(mem.ProcessWorkFolder(msg)) << msg.c_str();
        EXPECT_TRUE(mem.WriteComputeFile(msg)) << msg.c_str();
        std::vector<std::string> lines = Lines(mem.GetFEData()->GetPath() + "Common.dat");
        mem.ProcessCleanComputeFile(msg);
        return lines;
    }
    CPtr<CSecBase> m_Sec;
};

TEST_F(Mem1DTest, NewMemberModel)
{
    CMemLine mem;
    CELine* line = *mem.GetELineList().begin();
    line->GetEnd1()->SetSec(m_Sec);
    line->GetEnd2()->SetSec(m_Sec);
    const int cases = GetLibData<CLCLib>(QD_TOOL_LCLIB)->GetBLCNum();
    const std::vector<std::string> f = Write(mem);
    ASSERT_GE(f.size(), 24u);
    EXPECT_EQ(f[0], std::string(CString::Formatted("     2, 1,%2d,0,1,2,3", cases).c_str()));
    EXPECT_EQ(f[3], "     1,    0.0000,    0.0000,    0.0000,     0");
    EXPECT_EQ(f[4], "     2,    6.0000,    0.0000,    0.0000,     0");
    EXPECT_EQ(f[6], "     2");
    EXPECT_EQ(f[7], "     1,     1,0,1,0,1,0,1");
    EXPECT_EQ(f[8], "     2,     2,0,1,0,1,0,1");
    EXPECT_EQ(f[10], "0");      // springs
    EXPECT_EQ(f[13], "0");      // masses
    EXPECT_EQ(f[15], "     0"); // no loads
    EXPECT_EQ(f[18], "    1");
    EXPECT_EQ(f[19], "    1,    1,    1,    1");
    // The section record: every value to nine digits, the torsion constant
    // before the second moments about the section's x and y.
    const std::vector<double> s = Numbers(f[21]);
    ASSERT_EQ(s.size(), 13u);
    CPtr<CMat> mat = m_Sec->GetMat();
    const double want[12] = {mat->GetE().toD() * 1000,
                             mat->GetG().toD() * 1000,
                             mat->GetPoisson().toD(),
                             m_Sec->Get(SEC_A).toD() * 1e-6,
                             m_Sec->Get(SEC_AX).toD() * 1e-6,
                             m_Sec->Get(SEC_AY).toD() * 1e-6,
                             m_Sec->Get(SEC_IT).toD() * 1e-12,
                             m_Sec->Get(SEC_IX).toD() * 1e-12,
                             m_Sec->Get(SEC_IY).toD() * 1e-12,
                             0,
                             0,
                             0};
    for (int i = 0; i < 12; ++i)
        EXPECT_NEAR(s[static_cast<size_t>(i) + 1], want[i], std::fabs(want[i]) * 1e-8) << i;
    EXPECT_EQ(f[23], "     1,  0.000000, -0.000000,  0.000000,  0.000000, -0.000000,  0.000000");
    EXPECT_EQ(f[25], "     1,0,0,0,0,0,0,0,0,0,0,0,0");
    // In the model's plane the element's axes are the engine's turned by a
    // quarter turn.
    EXPECT_EQ(f[26], "     1,     1,     2,  90000000,  1, 1, 1, 0, 1, 1.00");
}

TEST_F(Mem1DTest, SupportsReleasesLoadsAndSharedSections)
{
    CMemLine mem;
    CELine* l1 = *mem.GetELineList().begin();
    CELine* l2 = mem.AddELine(CPt3D(6000, 0, 0), CPt3D(9000, 0, 0));
    for (CELine* l : {l1, l2}) {
        l->GetEnd1()->SetSec(m_Sec);
        l->GetEnd2()->SetSec(m_Sec);
    }
    CPtr<CSupport> spring(new CSupport);
    spring->SetSpringParam(1, CSupport::KIND_SPRING, 2500.0);
    spring->SetSpringParam(5, CSupport::KIND_RELEASED, 0.0);
    mem.GetBkPt1()->GetJoint()->SetSupport(spring);
    mem.GetBkPt2()->SetEndRls(CEndRls(false, true));
    CLCLib* lib = GetLibData<CLCLib>(QD_TOOL_LCLIB);
    CPtr<CBLC> lc = *lib->GetBLCBegin();
    CPtr<CLoad> load(new CLoad);
    load->Set(1, 0); // along the member's y: the model's Z
    load->Set0D(-4000.0, CVec3D(1500.0, 0, 0));
    load->SetBLCPtr(lc);
    l2->AddLoad(load);
    const std::vector<std::string> f = Write(mem);
    const std::string text = [&] {
        std::string t;
        for (const std::string& l : f)
            t += l + "\n";
        return t;
    }();
    // The spring support: x fixed, y on a spring, rotation released.
    EXPECT_NE(text.find("     1,     1,1,1,0,1,0,1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n1\n     1,     1,0.00000000e+00,0.00000000e+00,2.50000000e+03,"), std::string::npos) << text;
    // The middle node is number 2; a load along the member's y is the
    // model's FZ and its moment about z the model's -MY, in kN and kN·m:
    // propped at the released end, 11/16 of the force and 3 P L / 16.
    EXPECT_NE(
        text.find("    1,    2, 1,      0.000000,     -0.000000,     -2.750000,        0.000000,        2.250000,"),
        std::string::npos)
        << text;
    EXPECT_NE(
        text.find("    2,    3, 1,      0.000000,     -0.000000,     -1.250000,        0.000000,       -0.000000,"),
        std::string::npos)
        << text;
    // One section for both elements, two release records (the released end
    // belongs to the last element only).
    EXPECT_NE(text.find("    1,    1,    2,    2\n"), std::string::npos) << text;
    EXPECT_NE(text.find("     2,0,0,0,0,0,0,0,0,0,0,0,1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("     2,     2,     3,  90000000,  1, 1, 2, 0, 1, 1.00\n"), std::string::npos) << text;
}

TEST_F(Mem1DTest, UnwritableFolder)
{
    CMemLine mem;
    CELine* line = *mem.GetELineList().begin();
    line->GetEnd1()->SetSec(m_Sec);
    line->GetEnd2()->SetSec(m_Sec);
    mem.ResetFEData();
    mem.GetFEData()->SetPath("/nonexistent/folder/");
    CString msg;
    EXPECT_FALSE(mem.WriteComputeFile(msg));
    EXPECT_EQ(msg, CString("无法创建文件！"));
}

} // namespace

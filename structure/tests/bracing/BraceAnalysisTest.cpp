// The analysis input of a bracing truss, the spectrum record, the reading of
// the result files and the support forces.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "BraceTestSupport.h"
#include "CBraceDesign.h"
#include "RBraceDesign.h"
#include "SecTaper.h"
#include "Structure.h"
#include "TestFiles.h"

namespace {

class BraceAnalysisTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterStructureTypes(); }
};

std::vector<std::string> TextLines(const CString& text)
{
    std::vector<std::string> out;
    std::istringstream in(text.c_str());
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

// The element records: the lines with nine comma-separated fields and the
// element factor.
std::vector<std::string> ElementRecords(const CString& text)
{
    std::vector<std::string> out;
    for (const std::string& l : TextLines(text))
        if (l.find(", 1.00") != std::string::npos)
            out.push_back(l);
    return out;
}

TEST_F(BraceAnalysisTest, SpectrumValuesFollowTheSeismicCode)
{
    EXPECT_NEAR(CBraceDesign::DampingGamma(0.02f), 0.95f, 1e-6);
    EXPECT_NEAR(CBraceDesign::DampingGamma(0.05f), 0.90f, 1e-6);
    struct {
        int intensity, accel;
        double alpha;
    } alphas[] = {{6, 0, 0.04}, {7, 0, 0.08}, {7, 1, 0.12}, {8, 0, 0.16}, {8, 1, 0.24}, {9, 0, 0.32}, {5, 0, 0.04}};
    for (const auto& a : alphas)
        EXPECT_DOUBLE_EQ(CBraceDesign::AlphaMax(a.intensity, a.accel), a.alpha) << a.intensity;
    EXPECT_DOUBLE_EQ(CBraceDesign::SiteTg(4, 3), 0.90);
    EXPECT_DOUBLE_EQ(CBraceDesign::SiteTg(1, 1), 0.25);
    EXPECT_DOUBLE_EQ(CBraceDesign::SiteTg(3, 2), 0.55);
    EXPECT_DOUBLE_EQ(CBraceDesign::SiteTg(2, 7), 0.45);
}

TEST_F(BraceAnalysisTest, InputRecordsOfTheColumnBracing)
{
    bracetest::Open<CCBraceDesign> d;
    const std::vector<std::string> off = TextLines(d.GenerateText());
    ASSERT_GT(off.size(), 10u);
    EXPECT_EQ(off[0], "     4, 1, 2,0,1,2,3");
    EXPECT_EQ(off[3], "     1,    0.0000,    0.0000,    0.0000,     0");
    EXPECT_EQ(off[4], "     2,    0.0000,    0.0000,    9.0000,     0");
    EXPECT_EQ(off[9], "     1,     1,1,1,1,1,0,1");
    EXPECT_EQ(off[10], "     2,     2,0,1,0,1,0,1");
    EXPECT_EQ(off[14], "0");
    // One load: 1.4 × 31185 / 2 at the top of the left column, along x.
    EXPECT_EQ(off[17], "     1");
    EXPECT_EQ(off[18], "    2,    2, 1,    21.829,     0.000,     0.000,         0.000,         0.000,         0.000");

    d.m_bSeism = 1;
    d.m_nIntensity = 8;
    d.m_nAccel = 1;
    d.m_nSiteClass = 4;
    d.m_nGroup = 3;
    d.m_fDamp = 0.05f;
    d.PrePare();
    const std::vector<std::string> on = TextLines(d.GenerateText());
    EXPECT_EQ(on[0], "     4, 1, 2,2,1,2,3");
    EXPECT_EQ(on[1], "0.24,0.90,0.90,6.00,1,1,1.00,1e-5,0.05,0");
    EXPECT_EQ(on[2], "0.0");
    // The mass of the panel, shared by two bracings, in kN·s²/m.
    bool mass = false;
    for (const std::string& l : on)
        mass = mass || l == "    1,    2,    50.000,     0.000,    50.000,         0.000,         0.000,         0.000";
    EXPECT_TRUE(mass);
}

TEST_F(BraceAnalysisTest, OnlyActiveBarsBecomeElementsNumberedInBarOrder)
{
    bracetest::Open<CRBraceDesign> d;
    d.m_bRigid = true;
    d.Generate();
    const std::vector<std::string> all = ElementRecords(d.GenerateText());
    ASSERT_EQ(all.size(), 21u);
    EXPECT_EQ(all[0], "     1,     1,     2,  90000000,  1,0,  0,0,1, 1.00");
    d.m_Lines[13].m_bActive = false;
    const CString text = d.GenerateText();
    const std::vector<std::string> one = ElementRecords(text);
    ASSERT_EQ(one.size(), 20u);
    for (size_t e = 0; e < 13; ++e)
        EXPECT_EQ(one[e], all[e]);
    // The later bars keep their nodes, one number lower.
    for (size_t e = 13; e < 20; ++e) {
        const std::string was = all[e + 1], now = one[e];
        EXPECT_EQ(now.substr(6, 16), was.substr(6, 16)) << e;
        EXPECT_EQ(std::stoi(now.substr(0, 6)), static_cast<int>(e + 1));
    }
    EXPECT_NE(std::string(text.c_str()).find("   20,    0,    3,   20\n"), std::string::npos);
    EXPECT_NE(std::string(text.c_str())
                  .find("1,0,1,1,1,1,1,0,1,1,1,1,1\n2,0,0,0,0,1,1,0,0,0,0,0,0\n"
                        "3,0,0,0,0,0,0,0,0,0,0,1,1\n"),
              std::string::npos);

    // No active bar: the counts and the release records alone.
    d.SetRigid(false);
    const CString none = d.GenerateText();
    EXPECT_TRUE(ElementRecords(none).empty());
    EXPECT_NE(std::string(none.c_str()).find("    1\n    0,    0,    3,    0\n\n\n1,0,1"), std::string::npos);
}

TEST_F(BraceAnalysisTest, ATaperedBarWritesItsLargerEndArea)
{
    bracetest::Open<CRBraceDesign> d;
    d.m_bRigid = true;
    d.Generate();
    CSecTaper* taper = new CSecTaper;
    d.m_Lines[0].SetSec(taper);
    const std::string text = d.GenerateText().c_str();
    const std::string area = CString::Formatted("%.2e,", taper->GetSec2()->Get(28).toD() * 1e-6).c_str();
    const std::string first = TextLines(CString(text.c_str()))[0];
    size_t at = text.find("\n  1,");
    ASSERT_NE(at, std::string::npos);
    const std::string record = text.substr(at + 1, text.find('\n', at + 1) - at - 1);
    EXPECT_NE(record.find(area), std::string::npos) << record;
    EXPECT_EQ(TextLines(d.GenerateText())[0], first);
}

TEST_F(BraceAnalysisTest, AMissingOrShortResultFileIsNoAnalysis)
{
    bracetest::Open<CRBraceDesign> d;
    d.m_bRigid = true;
    d.Generate();
    const qdtest::CTempFolder tmp("qd-brace-");
    ASSERT_TRUE(tmp.Ok());
    const std::string dir = tmp.Path();
    const CString folder = CString(dir.c_str()) + "/";
    EXPECT_FALSE(d.ReadFromFile(folder));
    // Two elements of 21.
    {
        std::ofstream f(dir + "/Common.F1T");
        for (int e = 1; e <= 2; ++e) {
            f << "\n     " << e << "\n";
            for (int c = 1; c <= 2; ++c)
                f << "     " << c << "\n  0.00:  " << 10.5 * e << " 0 0 0 0 0\n  6.00:  " << 10.5 * e << " 0 0 0 0 0\n";
        }
    }
    EXPECT_FALSE(d.ReadFromFile(folder));
    EXPECT_DOUBLE_EQ(d.m_Lines[1].m_Force.toD(), 21000.0);
    EXPECT_DOUBLE_EQ(d.m_Lines[2].m_Force.toD(), 0.0);
    std::remove((dir + "/Common.F1T").c_str());
}

TEST_F(BraceAnalysisTest, SupportForceCountsTheActiveBarsStartingThere)
{
    CCBraceDesign d;
    d.m_Lines.clear();
    d.m_Points.clear();
    CBracePoint support;
    support.m_bSupport = true;
    d.m_Points.push_back(support);
    CBraceLine out(CPt2D(0.0, 0.0), CPt2D(3000.0, 0.0), 3, true), in(CPt2D(-3000.0, 0.0), CPt2D(0.0, 0.0), 3, true),
        off(CPt2D(0.0, 0.0), CPt2D(0.0, 3000.0), 3, false);
    out.m_Force = 10000.0;
    in.m_Force = 5000.0;
    off.m_Force = 7000.0;
    d.m_Lines = {out, in, off};
    float fx = 1, fy = 1;
    d.GetSupportForce(1, fx, fy, false);
    EXPECT_FLOAT_EQ(fx, -10000.0f);
    EXPECT_FLOAT_EQ(fy, 0.0f);
    d.GetSupportForce(2, fx, fy, false);
    EXPECT_FLOAT_EQ(fx, 0.0f);
}

TEST_F(BraceAnalysisTest, NodeQueriesTakeTheLowerNodesWithinTheTolerance)
{
    CCBraceDesign d;
    d.m_Points.clear();
    EXPECT_EQ(d.GetSupportNum(), 0);
    EXPECT_EQ(d.GetDownNodeNum(), 0);
    EXPECT_EQ(d.GetDownNode(1), nullptr);
    for (double y : {0.0, 0.0005, 0.002}) {
        CBracePoint p;
        p.m_Pt = CPt2D(1.0, y);
        d.m_Points.push_back(p);
    }
    EXPECT_EQ(d.GetDownNodeNum(), 2);
    EXPECT_EQ(d.GetDownNode(2), &d.m_Points[1]);
    EXPECT_EQ(d.GetDownNode(3), nullptr);
}

} // namespace

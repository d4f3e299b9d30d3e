// The beam-to-wall anchor-plate joint: elements and defaults, the anchor
// moment without the extra eccentricity, the wall thickness carried by the
// lower half, the general checks, the failure message, the book read by
// python-docx and the drawings read by ezdxf.
#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "BookExpressions.h"
#include "Graph.h"
#include "LinkFamilyTestSupport.h"
#include "Link_WB_H_MJ.h"
#include "PinnedTestSupport.h"

TEST_F(LinkTest, WallJointListsItsElementsAndDefaults)
{
    CLink_WB_H_MJ j;
    EXPECT_EQ(j.GetDesc(), CString("墙梁锚筋"));
    ASSERT_EQ(j.Eles().GetSize(), 9);
    const CLEle* order[] = {&j.Beam(),      &j.Plate(),     &j.WebBolts(),   &j.WebWeld(),    &j.PlateRect(),
                            &j.UpperWall(), &j.LowerWall(), &j.AnchorBars(), &j.AnchorPlate()};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(j.Eles()[i], order[i]) << i;
        EXPECT_EQ(order[i]->GetID(), i + 1) << i;
    }
    EXPECT_EQ(j.GetColumn(), &j.UpperWall());
    EXPECT_EQ(j.GetSecond(), &j.LowerWall());
    EXPECT_EQ(j.GetColumnName(), CString("墙"));
    EXPECT_EQ(j.AnchorBars().GetMJType(), 2);
    EXPECT_EQ(j.Force(LF_N).toD(), 0.0);
    EXPECT_EQ(j.Force(LF_V).toD(), 123000.0);
    EXPECT_GE(j.AnchorPlate().GetT().toD(), 6.0);
    EXPECT_GE(j.AnchorPlate().GetLy().toD(), j.PlateRect().GetLy().toD() + 100.0);
    EXPECT_EQ(j.GetMessage(), CString());

    j.Force(LF_N) = 15e3;
    ExpectKeyRoundTrip("Link.WB.H.MJ", j);
}

TEST_F(LinkTest, WallJointAnchorMomentLeavesOutTheExtraEccentricity)
{
    CLink_WB_H_MJ j;
    j.PlateRect().SetLx(100.0);
    j.SetGap(10.0);
    j.SetExtraEccentricity(25.0);
    j.Force(LF_V) = 123000.0;
    EXPECT_NEAR(j.AnchorMoment().toD(), 7.38e6, 1e-6);
    // The bolts take it with the extra eccentricity: 10 + 50 + 25.
    EXPECT_NEAR(j.BoltEccentricity().toD(), 85.0, 1e-9);
}

TEST_F(LinkTest, WallJointLowerWallCarriesTheThickness)
{
    CLink_WB_H_MJ j;
    j.LowerWall().GetSec()->Set(SEC_B, 250.0);
    j.Generate();
    EXPECT_EQ(j.UpperWall().Get(SEC_B).toD(), 250.0);
    // The anchor plate's outer face lies in the wall face.
    EXPECT_NEAR(j.AnchorPlate().GetInsPt(0).x.toD(), 125.0 - j.AnchorPlate().GetT().toD() / 2.0, 1e-9);
    // The beam end stands the gap clear of the face.
    EXPECT_NEAR(j.Beam().Line1().GetStPt().x.toD(), 125.0 + 10.0, 1e-6);
}

TEST_F(LinkTest, WallJointGeneralChecks)
{
    CLink_WB_H_MJ j;
    j.Generate();
    const double t = j.AnchorPlate().GetT().toD(), len = j.AnchorBars().GetLength().toD(),
                 d = j.AnchorBars().GetSBar().GetDiameter().toD();
    struct Case {
        int form;
        double total;
    } cases[] = {{0, t + len}, {2, t + len + d}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        j.AnchorBars().SetMJType(c.form);
        j.Check();
        ASSERT_GE(j.Results().size(), 3u);
        EXPECT_EQ(j.Results()[0].m_strItem, CString("一般构造验算"));
        EXPECT_EQ(j.Results()[0].m_nKey2, 2);
        const CResultInfo& total = j.Results()[1];
        EXPECT_EQ(total.m_strItem, CString("锚筋群总长度(mm)"));
        EXPECT_EQ(total.m_nKey1, 8);
        EXPECT_EQ(total.m_strValue, CString::Formatted("%.0f", c.total));
        EXPECT_EQ(total.m_strLimit, CString("墙体厚度300"));
        EXPECT_EQ(total.m_bPassed, c.total <= 300.0);
    }
    EXPECT_NE(RowOf(j, "锚筋群验算"), nullptr);
    // A shear plate higher than the web fails its row; the design goes on.
    j.PlateRect().SetLy(1000.0);
    j.Check();
    const CResultInfo& plate = j.Results()[2];
    EXPECT_EQ(plate.m_strItem, CString("连接板高度(mm)"));
    // The row is the drawn plate's, not the rectangle's that models it.
    EXPECT_EQ(plate.m_nKey1, j.Plate().GetRowKey());
    EXPECT_TRUE(j.Plate().IsExist());
    EXPECT_FALSE(plate.m_bPassed);
    EXPECT_EQ(plate.m_strResult, CString("不满足"));
}

TEST_F(LinkTest, WallJointAnchorFailureMessageStandsAlone)
{
    CLink_WB_H_MJ j;
    j.Force(LF_V) = 5e7;
    EXPECT_FALSE(j.AutoDesign());
    EXPECT_TRUE(NamesFailingRow(j, "锚板太小无法排布足够的锚筋,自动设计失败!"));
    EXPECT_GE(j.AnchorPlate().GetT().toD(), 6.0);
}

TEST_F(LinkTest, WallJointBookReadByPythonDocx)
{
    CLink_WB_H_MJ j;
    const std::string text = DocxBookText(j);
    ASSERT_FALSE(text.empty());
    for (const char* s : {"内力分配", "腹板螺栓群验算", "腹板连接板验算", "锚筋验算", "锚筋的斜拉承载力验算",
                          "锚筋构造验算", "锚筋群信息：", "墙体厚度：300mm；"})
        EXPECT_NE(text.find(s), std::string::npos) << s;
}

TEST_F(LinkTest, WallJointDrawingsReadByEzdxf)
{
    CLink_WB_H_MJ j;
    j.AnchorBars().Set(3, 100.0, 1, 0.0);
    for (int mode : {3, 0}) {
        SCOPED_TRACE(mode);
        const std::string notes = PinnedDxfNotes(j, mode);
        EXPECT_NE(notes.find("ERRORS 0"), std::string::npos) << notes;
        const bool page = mode == 3;
        EXPECT_EQ(notes.find("TEXT Text " + j.WebBolts().GetDesc().str() + "\n") != std::string::npos, page) << notes;
        EXPECT_EQ(notes.find("TEXT Text 1\n") != std::string::npos, page) << notes;
        EXPECT_NE(notes.find("TEXT Text " + j.AnchorBars().GetDesc().str() + "\n"), std::string::npos) << notes;
        // One column: no column spread across the plate; three rows: 200.
        EXPECT_NE(notes.find("TEXT Dim 200\n"), std::string::npos) << notes;
        EXPECT_NE(notes.find(CString::Formatted("TEXT Dim %g\n", j.AnchorBars().GetLength().toD()).str()),
                  std::string::npos)
            << notes;
    }
}

TEST_F(LinkTest, WallHalvesDrawnLongerOnTheSideTheBeamLeans)
{
    CLink_WB_H_MJ j;
    const double H = j.Beam().Get(SEC_H).toD();
    // The upper half is the column member (side 0); half the wall section's
    // height times tan a is added on the side the beam's axis leans away.
    const double t = 500.0 * std::tan(std::atan2(100.0, 1000.0));
    struct Case {
        double dy;
        double upper, lower;
    } cases[] = {{0.0, H, H}, {-100.0, H + t, H}, {100.0, H, H + t}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dy);
        const CLine axis(0.0, 0.0, 1000.0, c.dy);
        j.Beam().SetLine(&axis);
        EXPECT_NEAR(j.GetColumnDrawLength(0).toD(), c.upper, 1e-6);
        EXPECT_NEAR(j.GetColumnDrawLength(1).toD(), c.lower, 1e-6);
    }
}

// The default joint (4 × 3 φ12 HPB235, As 1 357.17, fy 210; αr 0.85, αv =
// (4 − 0.08 × 12)√(9.6/210) = 0.65; z = 3 × 86 = 258; plate 8 thick, A
// 62 700) with V 123 kN at e 45 (M 5.535 kN·m) and the beam pressing on
// the wall, N −100 kN: GB 50010-2002 10.9.1-3 and -4 with N ≤ 0.5·fc·A =
// 300.96 kN: V − 0.3N = 93 kN, M − 0.4Nz = 5.535 − 10.32 < 0, taken 0:
// As ≥ 93e3/(0.85 × 0.65 × 210) = 801.58 mm², 0.59063 of the area there
// is. A pull of 100 kN is checked in the same row, the shear's own row
// being that of no axial force.
TEST_F(LinkTest, WallJointAnchorsUnderAPressingBeamFollowTheClause)
{
    CLink_WB_H_MJ j;
    j.Force(LF_N) = -100e3;
    j.Generate();
    j.Check();
    const CResultInfo* pressed = RowUnder(j, "锚筋群验算", "抗拉应力比");
    ASSERT_NE(pressed, nullptr);
    EXPECT_NEAR(pressed->m_dValue, (123e3 - 0.3 * 100e3) / (0.85 * 0.65 * 210.0) / 1357.168, 1e-4);
    EXPECT_TRUE(pressed->m_bPassed);
    EXPECT_EQ(RowUnder(j, "锚筋群验算", "抗剪应力比"), nullptr);
    j.Force(LF_N) = 100e3;
    j.Check();
    EXPECT_NE(RowUnder(j, "锚筋群验算", "抗拉应力比"), nullptr);
    EXPECT_EQ(RowUnder(j, "锚筋群验算", "抗剪应力比"), nullptr);
}

// Through N = 0 the bars' row is one row whose figure meets itself: the
// default joint (12Φ12, As 1 357.17, fy 210, αr 0.85, αv = 3.04 ×
// √(9.6/210), αb = 0.6 + 0.25 × 8/12, z 258) with V 123 kN at e 45 (M
// 5.535 kN·m). A pull N: As1 = V/(αr αv fy) + N/(0.8 αb fy) + M/(1.3 αr
// αb fy z), As2 = N/(0.8 αb fy) + M/(0.4 αr αb fy z) (10.9.1-1, -2); a
// pressure N: V − 0.3N and M − 0.4Nz in their place (10.9.1-3, -4). At
// N = 0 both give As1 = 1 180.74 mm² (0.87000); 10 N moves it by +0.078
// (pull) or −0.026 − 0.022 (pressure) mm².
TEST_F(LinkTest, WallJointAnchorRowMeetsItselfAsNPassesZero)
{
    CLink_WB_H_MJ j;
    j.Generate();
    ASSERT_NEAR(j.AnchorBars().GetAs().toD(), 1357.168, 1e-3);
    const double av = 3.04 * std::sqrt(9.6 / 210.0), ab = 0.6 + 0.25 * 8.0 / 12.0, z = 258.0, fy = 210.0;
    const double V = 123e3, M = 123e3 * 45.0;
    const auto asked = [&](double N) {
        if (N > 0.0) {
            const double AsN = N / (0.8 * ab * fy);
            return std::fmax(V / (0.85 * av * fy) + AsN + M / (1.3 * 0.85 * ab * fy * z),
                             AsN + M / (0.4 * 0.85 * ab * fy * z));
        }
        const double Vn = V + 0.3 * N, Mn = std::fmax(M + 0.4 * N * z, 0.0);
        return std::fmax(Vn / (0.85 * av * fy) + Mn / (1.3 * 0.85 * ab * fy * z), Mn / (0.4 * 0.85 * ab * fy * z));
    };
    EXPECT_NEAR(asked(0.0) / 1357.168, 0.87000, 1e-5);
    j.Force(LF_V) = V;
    ASSERT_NEAR(std::fabs(j.AnchorMoment().toD()), M, 1e-6);
    for (double N : {-20.0, -10.0, 10.0, 20.0}) {
        SCOPED_TRACE(N);
        j.Force(LF_N) = N;
        j.Check();
        const CResultInfo* row = RowUnder(j, "锚筋群验算", "抗拉应力比");
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(RowUnder(j, "锚筋群验算", "抗剪应力比"), nullptr);
        EXPECT_NEAR(row->m_dValue, asked(N) / 1357.168, 1e-7);
        EXPECT_NEAR(row->m_dValue, 0.87000, 2e-4);
        EXPECT_EQ(row->m_dLimit, 1.0);
    }
}

// The anchor book prints each formula with the operation it takes, and
// the lines re-compute from their printed operands: the areas of GB
// 50010-2002 10.9.1 under the pull; the bars' whole length is held to the
// wall by its rule.
TEST_F(LinkTest, WallJointAnchorBookRecomputes)
{
    CLink_WB_H_MJ j;
    j.Force(LF_N) = 100e3;
    j.Generate();
    const std::string book = Book([&](COutput& out) { j.WriteCalcBook(out); });
    EXPECT_TRUE(sectest::Has(book, "As1=V/(αrαvfy)+N/(0.8αbfy)+M/(1.3αrαbfyz)=")) << book;
    EXPECT_TRUE(sectest::Has(book, "锚筋群总长度=锚板厚度t+锚筋长度l+锚筋直径d=8+255+12=275mm")) << book;
    EXPECT_TRUE(sectest::Has(book, "锚筋群总长度：275 ≤ 墙体厚度=300mm")) << book;
    std::string lines;
    std::istringstream in(book);
    for (std::string line; std::getline(in, line);)
        if (line.find("As1=") != std::string::npos || line.find("As2=") != std::string::npos ||
            line.find("αb=") != std::string::npos || line.find("锚筋群总长度=") != std::string::npos)
            lines += line + "\n";
    int checked = 0;
    const auto misses = booktest::BookMisses(lines, 0.005, &checked);
    EXPECT_GE(checked, 3) << lines;
    EXPECT_TRUE(misses.empty()) << booktest::Describe(misses);
    // Every bracket the lines open they close.
    for (std::istringstream all(lines); std::getline(all, lines);) {
        int depth = 0;
        for (char c : lines)
            depth += c == '(' ? 1 : c == ')' ? -1 : 0;
        EXPECT_EQ(depth, 0) << lines;
    }
}

// The bars take V and its moment by their sizes (GB 50010-2002 10.9.1-1,
// -2): the joint's 12Φ12 (fy 210, As 1 357.2) in 4 rows 86 apart (αr 0.85,
// z 258) on an 8 mm plate in C20 (αv = 3.04 × √(9.6/210) = 0.64998, αb =
// 0.6 + 0.25 × 8/12 = 0.76667), the shear 45 from the wall. N 10 kN, V ∓60
// kN (M 2.7 kN·m): As1 = 60e3/(0.85 × 0.64998 × 210) + 10e3/(0.8 × 0.76667
// × 210) + 2.7e6/(1.3 × 0.85 × 0.76667 × 210 × 258) = 517.15 + 77.64 +
// 58.83 = 653.6 mm²: 0.482 at either sign. The area at N = 0 and a pull of
// 2 N differ by 2/128.8 mm², no step.
TEST_F(LinkTest, WallJointAnchorsTakeTheShearBySize)
{
    CLink_WB_H_MJ j;
    j.Generate();
    ASSERT_NEAR(j.AnchorBars().GetAs().toD(), 1357.168, 1e-3);
    const double av = (4.0 - 0.08 * 12.0) * std::sqrt(9.6 / 210.0), ab = 0.6 + 0.25 * 8.0 / 12.0;
    const double As1 =
        60e3 / (0.85 * av * 210.0) + 10e3 / (0.8 * ab * 210.0) + 60e3 * 45.0 / (1.3 * 0.85 * ab * 210.0 * 258.0);
    EXPECT_NEAR(As1, 653.6, 0.1);
    for (double V : {60e3, -60e3}) {
        SCOPED_TRACE(V);
        j.Force(LF_N) = 10e3;
        j.Force(LF_V) = V;
        ASSERT_NEAR(std::fabs(j.AnchorMoment().toD()), 60e3 * 45.0, 1e-6);
        j.Check();
        const CResultInfo* row = RowUnder(j, "锚筋群验算", "抗拉应力比");
        ASSERT_NE(row, nullptr);
        EXPECT_NEAR(row->m_dValue, As1 / 1357.168, 1e-4);
        EXPECT_NEAR(row->m_dValue, 0.482, 1e-3);
        EXPECT_TRUE(row->m_bPassed);
    }
    // The group by itself: a shear and its moment of either sense agree,
    // and a pull just past nil moves the figure by its own area alone.
    CMJGroup& bars = j.AnchorBars();
    EXPECT_EQ(bars.CalMJPu(50e3, 90e3, 20e6).toD(), bars.CalMJPu(50e3, -90e3, -20e6).toD());
    const double atNil = bars.CalMJPu(0.0, 90e3, 20e6).toD();
    EXPECT_NEAR(bars.CalMJPu(2.0, 90e3, 20e6).toD() - atNil, 2.0 / (0.8 * ab * 210.0) / 1357.168, 1e-9);
}

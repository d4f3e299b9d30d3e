// The column bracket joint.
#include <cmath>

#include "LinkFamilyTestSupport.h"
#include "Link_CC_H_Niutui.h"
#include "Output.h"

namespace {

// The bracket I 400 × 200 × 14 × 14 × 10 at the face of an H400×300×10×16
// column, H1 250, LUp 300, LDnCut 50, the load 200 from the face, all
// Q235; the joint's load F set through the joint alone.
void BracketK(CLink_CC_H_Niutui& j, double F)
{
    const CPtr<CSecBase> column = ISection(400, 300, 16, 16, 10);
    const CLine up(0.0, -4500.0, 0.0, 1500.0), down(0.0, 0.0, 0.0, -4500.0);
    j.Column().SetSec(column, &up);
    j.LowerColumn().SetSec(column, &down);
    BRACKET_PARAM p;
    j.Bracket().GetParameter(p);
    p.SetSec(ISection(400, 200, 14, 14, 10));
    p.SetH1(250.0);
    p.SetLUp(300.0);
    p.SetLDnCut(50.0);
    p.SetLN(200.0);
    j.Bracket().SetParameter(p);
    j.Force(0) = F;
    j.Generate();
    j.Generate();
}

} // namespace

TEST_F(LinkTest, NewColumnBracket)
{
    CLink_CC_H_Niutui j;
    EXPECT_EQ(j.GetDesc(), CString("H形柱牛腿"));
    EXPECT_EQ(j.Force(0).toD(), 140000.0);
    const CLEle* order[] = {&j.Column(), &j.LowerColumn(), &j.LowerStiffener(), &j.UpperStiffener(), &j.Bracket()};
    ASSERT_EQ(j.Eles().GetSize(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(j.Eles()[i], order[i]) << i;
    // The column's outline starts at the bracket's top level.
    EXPECT_NEAR(j.Column().Line1().GetStPt().y.toD(), 0.0, 1e-6);
    EXPECT_NEAR(j.Column().Line4().GetStPt().y.toD(), 0.0, 1e-6);
    bool left = false, front = true, below = true, extra = true;
    j.GetViews(left, front, below, extra);
    EXPECT_TRUE(left);
    EXPECT_FALSE(front || below || extra);
}

TEST_F(LinkTest, BracketColumnChoiceIsStoredAndCompared)
{
    CLink_CC_H_Niutui a, b;
    EXPECT_TRUE(a.Comp(b));
    a.SetColumnChoice(1);
    EXPECT_FALSE(a.Comp(b));
    CLink_CC_H_Niutui back;
    qdtest::ReadBack(a, back);
    EXPECT_EQ(back.GetColumnChoice(), 1);
    EXPECT_TRUE(back.Comp(a));
    b.CopyFrom(a);
    EXPECT_EQ(b.GetColumnChoice(), 1);
}

TEST_F(LinkTest, BracketBookNamesTheStiffeners)
{
    CLink_CC_H_Niutui j;
    auto book = [&] { return Book([&](COutput& out) { j.WriteCalcBook(out); }); };
    std::string text = book();
    for (const char* s : {"柱截面尺寸：", "牛腿信息：", "牛腿受力验算"})
        EXPECT_NE(text.find(s), std::string::npos) << s << "\n" << text;
    // Equal stiffeners: one line; different ones: lower, then upper.
    const bool equal = j.LowerStiffener() == j.UpperStiffener();
    EXPECT_EQ(text.find("柱加劲肋：") != std::string::npos, equal);
    j.UpperStiffener().SetT(j.UpperStiffener().GetT() + CReal(4.0));
    text = book();
    const size_t lower = text.find("柱下侧加劲肋："), upper = text.find("柱上侧加劲肋：");
    ASSERT_NE(lower, std::string::npos) << text;
    ASSERT_NE(upper, std::string::npos) << text;
    EXPECT_LT(lower, upper);
}

// A failed design's message is its own words and the row the joint it
// leaves fails, not whatever an earlier one left.
TEST_F(LinkTest, BracketDesignFailureSaysItsWordsAndRow)
{
    CLink_CC_H_Niutui j;
    j.Force(0) = 1e9;
    j.SetMessage("前");
    EXPECT_FALSE(j.AutoDesign());
    EXPECT_TRUE(NamesFailingRow(j, CLink_CC_H_Niutui::kDesignFailure));
}

TEST_F(LinkTest, BracketTakesTheJointsLoadOnEveryPath)
{
    // F 300 kN at 200 mm: M = 60 kN·m on W = I/200 with I = (200·400³ −
    // 190·372³)/12 = 2.5158e8: σ = 47.70, 0.222 of 215 (the bracket's own
    // 140 kN would give 0.104).
    CLink_CC_H_Niutui j;
    BracketK(j, 300e3);
    const double I = (200.0 * std::pow(400.0, 3) - 190.0 * std::pow(372.0, 3)) / 12.0;
    const double ratio = 300e3 * 200.0 / (I / 200.0) / 215.0;
    EXPECT_NEAR(ratio, 0.222, 0.001);
    const std::string book = Book([&](COutput& out) { j.WriteCalcBook(out); });
    const CResultInfo* r = RowOf(j, "抗拉应力比");
    ASSERT_NE(r, nullptr) << book;
    EXPECT_NEAR(r->m_dValue, ratio, 1e-6);
    EXPECT_NE(book.find("集中力：F=300 kN"), std::string::npos) << book;
    EXPECT_NE(book.find("牛腿所受集中力：F=300 kN"), std::string::npos) << book;
    EXPECT_EQ(book.find("轴力：N=300"), std::string::npos) << book;
    EXPECT_EQ(book.find("=140 kN"), std::string::npos) << book;

    // A copy is designed and checked for its own load as well.
    CLink_CC_H_Niutui copy;
    copy.CopyFrom(j);
    copy.Check();
    ASSERT_NE(RowOf(copy, "抗拉应力比"), nullptr);
    EXPECT_NEAR(RowOf(copy, "抗拉应力比")->m_dValue, ratio, 1e-6);
}

TEST_F(LinkTest, BracketDesignFailsWhenItsOwnCheckFails)
{
    // F 600 kN: the weld is designed (hf 12), but the web's shear is
    // 170.1 > 125 (GB 50017-2003 4.1.2): the design is no success.
    CLink_CC_H_Niutui j;
    BracketK(j, 600e3);
    j.SetMessage("");
    EXPECT_FALSE(j.AutoDesign());
    EXPECT_TRUE(NamesFailingRow(j, CLink_CC_H_Niutui::kSectionFailure, "抗剪应力比"));
    j.Check();
    EXPECT_FALSE(j.IsAllPassed());
    ASSERT_NE(RowOf(j, "抗剪应力比"), nullptr);
    EXPECT_NEAR(RowOf(j, "抗剪应力比")->m_dValue, 1.361, 0.001);

    // At 300 kN the design passes its own check.
    BracketK(j, 300e3);
    j.SetMessage("");
    EXPECT_TRUE(j.AutoDesign()) << j.GetMessage().str();
    j.Check();
    EXPECT_TRUE(j.IsAllPassed()) << FailedRows(j);
}

TEST_F(LinkTest, BracketWithoutLoadOrArmIsRefusedBeforeItRuns)
{
    // No load, no distance from the column face, or a load that is not a
    // number: the joint's own rules refuse it, and the book runs no check.
    const struct {
        double F, LN;
        const char* refusal;
    } cases[] = {{0.0, 200.0, "牛腿集中力F不能为零！"},
                 {300e3, 0.0, "L2不能大于L！"},
                 {std::nan(""), 200.0, nullptr},
                 {300e3, 200.0, ""}};
    for (const auto& c : cases) {
        CLink_CC_H_Niutui j;
        BracketK(j, c.F);
        BRACKET_PARAM p;
        j.Bracket().GetParameter(p);
        p.SetLN(c.LN);
        j.Bracket().SetParameter(p);
        const CString why = j.InputRefusal();
        if (c.refusal)
            EXPECT_EQ(why, CString(c.refusal)) << c.F << " " << c.LN;
        else
            EXPECT_FALSE(why.IsEmpty()) << c.F;
        const std::string book = Book([&](COutput& out) { j.WriteCalcBook(out); });
        EXPECT_EQ(book.find("牛腿受力验算") != std::string::npos, why.IsEmpty()) << c.F << " " << c.LN;
    }
}

// A bracket without a load is refused: its check, as its book, has the
// refusal as a failing row, where every row once passed beside a book that
// said "牛腿集中力F不能为零！".
TEST_F(LinkTest, BracketWithoutLoadFailsItsCheck)
{
    CLink_CC_H_Niutui j;
    j.Force(0) = 0.0;
    j.Generate();
    EXPECT_EQ(j.Check(), 0);
    EXPECT_FALSE(j.IsAllPassed());
    const CResultInfo* r = RowOf(j, "输入数据");
    ASSERT_NE(r, nullptr) << RowsText(j.Results());
    EXPECT_FALSE(r->m_bPassed);
    EXPECT_EQ(r->m_strValue, CString("牛腿集中力F不能为零！"));
    const std::string book = Book([&](COutput& out) { j.WriteCalcBook(out); });
    EXPECT_NE(book.find("牛腿集中力F不能为零！"), std::string::npos) << book;
    EXPECT_FALSE(j.IsAllPassed());
}

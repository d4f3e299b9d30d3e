// The column bracket joint.
#include "LinkTestSupport.h"
#include "Link_CC_H_Niutui.h"
#include "Output.h"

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
    RoundTrip(a, back);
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

TEST_F(LinkTest, BracketDesignFailureExtendsTheMessage)
{
    CLink_CC_H_Niutui j;
    BRACKET_PARAM p;
    j.Bracket().GetParameter(p);
    p.SetN(1e9);
    j.Bracket().SetParameter(p);
    j.SetMessage("前");
    if (!j.AutoDesign())
        EXPECT_EQ(j.GetMessage(), CString("前") + CLink_CC_H_Niutui::kDesignFailure);
    else
        ADD_FAILURE() << "a load of 1e9 N was designed";
}

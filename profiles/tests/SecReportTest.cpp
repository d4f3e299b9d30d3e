// Reports of sections.
#include <gtest/gtest.h>

#include "SecI.h"
#include "SecRect.h"
#include "SecT.h"
#include "SecTestSupport.h"

using sectest::Book;

using sectest::Has;

TEST(SecReport, UserDefinedIDetailedOrBasic)
{
    CSecData d;
    d[SEC_H] = 390;
    d[SEC_B1] = 198;
    d[SEC_B2] = 180;
    d[SEC_TW] = 6;
    d[SEC_TF1] = 8;
    d[SEC_TF2] = 10;
    d[SEC_RW] = 13;
    d[SEC_RF] = 3;
    d[SEC_S] = 0.1;
    d[SEC_b1] = 99;
    d[SEC_b2] = 90;
    CSecI i;
    i.SetDefine();
    i.SetAdvanceData(d);
    const std::string detailed = Book([&](COutput& o) { i.Output(o, true); });
    EXPECT_TRUE(Has(detailed, "\t用户自定义截面\r\n"));
    EXPECT_TRUE(Has(detailed, "\t截面型号:H-390*198(180)*6*8(10)\r\n"));
    EXPECT_TRUE(Has(detailed, "\t上翼缘宽度    B1 =198mm\r\n"));
    EXPECT_TRUE(Has(detailed, "\t下翼缘边距    b2 =90mm\r\n"));
    EXPECT_TRUE(Has(detailed, "\t收边圆弧半径  Rf =3mm\r\n"));
    EXPECT_TRUE(Has(detailed, "\t翼缘边坡斜率  Ti =1:10\r\n"));
    // The section's own properties, in cm units.
    EXPECT_TRUE(Has(detailed, "截面面积            A    ="));
    EXPECT_TRUE(Has(detailed, "x轴最大截面抵抗矩   Wxmax="));

    const std::string basic = Book([&](COutput& o) { i.Output(o, false); });
    EXPECT_TRUE(Has(basic, "\t截面宽度      B  =198mm\r\n"));
    EXPECT_FALSE(Has(basic, "B1 ="));
}

TEST(SecReport, HeadOfALibrarySection)
{
    CSecT t;
    const std::string head = Book([&](COutput& o) { t.OutputHead(o); });
    EXPECT_EQ(head, "\t截面型号:T-75*75*5*7\r\n"
                    "\t截面选自中国型钢库，[热轧窄翼缘T型钢]\r\n"
                    "\t截面材料类型:Q235\r\n"
                    "\t截面每米质量:7 kg/m\r\n");
}

TEST(SecReport, TeeAdvancedLines)
{
    CSecT t;
    t.SetDefine();
    CSecData d = t.GetData();
    d[SEC_S] = 0.05;
    d[SEC_b1] = 30;
    t.SetAdvanceData(d);
    const std::string text = Book([&](COutput& o) { t.Output(o, true); });
    EXPECT_TRUE(Has(text, "\t翼缘边距      b  =30mm\r\n"));
    EXPECT_TRUE(Has(text, "\t翼缘坡度斜率  Ti =1:20\r\n"));
}

TEST(SecReport, SolidBarsWriteOneFormOfData)
{
    CSecRect r;
    EXPECT_EQ(Book([&](COutput& o) { r.Output(o, true); }), Book([&](COutput& o) { r.Output(o, false); }));
    const std::string rect = Book([&](COutput& o) { r.Output(o, true); });
    EXPECT_TRUE(Has(rect, "\t截面高度      H  =60mm\r\n"));
    CSecRound round;
    const std::string text = Book([&](COutput& o) { round.Output(o, true); });
    EXPECT_TRUE(Has(text, "\t圆截面直径    D  =20mm\r\n"));
}

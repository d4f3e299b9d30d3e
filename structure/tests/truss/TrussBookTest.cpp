// The heads of the two calculation books: design data, pictures, the
// section table and the characteristic loads.
#include <gtest/gtest.h>

#include <string>

#include "../codes/CodeTestSupport.h"
#include "SecGeneral.h"
#include "TrussTestSupport.h"

using namespace trusstest;

namespace {

std::string Book(CTrussDesign& d)
{
    d.m_NeedCompute = false;
    return codetest::TextBook([&](COutput& o) {
        d.m_pOutput = &o;
        d.Design();
    });
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

} // namespace

TEST(TrussBook, RoofHead)
{
    CPTrussDesign d;
    d.m_modelName = "WLT-1";
    KindSections(d);
    BlankRasteriser pictures;
    std::string book = Book(d);
    EXPECT_TRUE(Contains(book, "澄垣屋面桁架檩条计算书"));
    EXPECT_TRUE(Contains(book, "计算软件：\tQUARV钢结构系列设计软件—Halvorn"));
    EXPECT_TRUE(Contains(book, "构件型号：WLT-1"));
    EXPECT_TRUE(Contains(book, "屋面桁架檩条跨度为12000mm, 高度为600mm, 分段数为17"));
    EXPECT_TRUE(Contains(book, "WLT-1结构简图"));
    EXPECT_TRUE(Contains(book, "基本组合5: 1.0恒载+1.4风载"));
    // The structure and the two envelopes; no point loads.
    EXPECT_EQ(pictures.sizes.size(), 3u);
    EXPECT_TRUE(d.m_hBitmap);
    EXPECT_FALSE(Contains(book, "集中荷载荷载布置简图"));
    // The default suction is shown with its make-up.
    EXPECT_TRUE(Contains(book, "风载：-0.75075kN/m^2"));
    EXPECT_TRUE(Contains(book, "体型系数-1.3，风压高度变化系数1；"));
    EXPECT_TRUE(Contains(book, "风载标准值：-1.3×1×1×1.05×0.55=-0.75075kN/m^2"));
    EXPECT_FALSE(Contains(book, "下弦悬挂荷载"));
    // A wind worked with μz names it: terrain A below 10 m, 1.38 (GB
    // 50009-2001 table 7.2.1 at 10 m, CECS 102:2002 A.0.1), −1.036035 kN/m².
    d.m_Wind = -1.3 * 1.38 * 1.05 * 0.55 * 0.001;
    book = Book(d);
    EXPECT_TRUE(Contains(book, "体型系数-1.3，风压高度变化系数1.38；")) << book;
    EXPECT_TRUE(Contains(book, "风载标准值：-1.3×1.38×1×1.05×0.55=-1.036")) << book;

    // A point load at the tolerance shows its picture, one below it not; a
    // hanging load of 0.5 kN/m² is shown; no wind leaves the "风载" line.
    d.m_Points[3].m_Point = 0.0005;
    book = Book(d);
    EXPECT_FALSE(Contains(book, "集中荷载荷载布置简图"));
    d.m_Points[3].m_Point = 0.001;
    d.m_Hang = 0.0005;
    d.m_W0 = 0.0;
    d.GetWindLoad();
    pictures.sizes.clear();
    book = Book(d);
    EXPECT_TRUE(Contains(book, "集中荷载荷载布置简图"));
    EXPECT_EQ(pictures.sizes.size(), 4u);
    EXPECT_TRUE(Contains(book, "      下弦悬挂荷载: 0.5kN/m^2"));
    EXPECT_TRUE(Contains(book, "风载：0kN/m^2"));
    EXPECT_FALSE(Contains(book, "基本风压"));
}

// The section table: the last bar of a group gives its section; without
// vertical webs the group is left out even when such bars are there.
TEST(TrussBook, RoofSectionTable)
{
    CPTrussDesign d;
    KindSections(d);
    std::string book = Book(d);
    for (const char* group : {"上弦截面:", "下弦截面:", "端部斜腹杆(两侧端部四跨)截面:", "中部斜腹杆(非端部腹杆)截面:",
                              "端腹杆截面:", "直腹杆截面:"})
        EXPECT_TRUE(Contains(book, group)) << group;
    EXPECT_TRUE(Contains(book, "\t端部斜腹杆(两侧端部四跨)截面:PIPE-26.8*2截面，材料为Q235;"));
    for (CTrussLine& l : d.m_Lines)
        if (l.m_Type == TRUSS_BAR_TOP)
            l.SetSec(Rect().get());
    d.m_VertWebType = 0;
    book = Book(d);
    EXPECT_FALSE(Contains(book, "直腹杆截面:"));
    EXPECT_TRUE(Contains(book, "上弦截面:" + std::string(Rect()->GetDesc().c_str()) + "截面"));
    EXPECT_TRUE(Contains(book, "A(cm^2)=10\tIx(cm^4)=20.8333"));
}

// The floor book: building height to the bottom chord's centroid rounded
// to whole millimetres, the slab and its concrete, no wind.
TEST(TrussBook, FloorHead)
{
    CFTrussDesign d;
    d.m_modelName = "ZHL-1";
    for (double cy : {37.5, 37.4}) {
        CSecGeneral bottom;
        bottom.Set(SEC_CY, cy);
        for (CTrussLine& l : d.m_Lines)
            l.SetSec(l.m_Type == TRUSS_BAR_BOTTOM ? static_cast<CSecBase*>(&bottom) : d.m_pWebSec.get());
        const std::string book = Book(d);
        EXPECT_TRUE(Contains(book, "澄垣组合桁架式楼层次梁计算书"));
        EXPECT_TRUE(Contains(book, std::string("楼面次梁跨度为7500mm, 结构高度为450mm, 建筑高度为") +
                                       (cy == 37.5 ? "488" : "487") + "mm, 分段数为12"))
            << cy;
        EXPECT_TRUE(Contains(book, "楼面混凝土厚度为75mm, 楼板材料为C30"));
        EXPECT_TRUE(Contains(book, "腹杆截面:ROUND-20截面，材料为HPB235;"));
        EXPECT_TRUE(Contains(book, "施工恒载：上弦楼面恒载: 2.5kN/m^2"));
        EXPECT_TRUE(Contains(book, "施工阶段基本组合内力包络图"));
        EXPECT_FALSE(Contains(book, "风载"));
    }
}

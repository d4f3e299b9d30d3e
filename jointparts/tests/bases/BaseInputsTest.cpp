// The column-base elements refuse values their pages refuse, in the pages'
// words: a table of spoilers per element on a sound element each (nothing,
// less than nothing, not a number, infinite, absurdly large), and the
// embedded cage's row distance against its outline.
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "BarGroup.h"
#include "BaseTestSupport.h"
#include "ShearResistor.h"

namespace {

using BaseInputsTest = BaseTest;

constexpr double kBaseNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kBaseInf = std::numeric_limits<double>::infinity();

template <class T>
struct SSpoil {
    const char* what;
    std::function<void(T&)> spoil;
    const char* message; // "" when the spoiled element is still sound
};

// Each spoiler on a sound element of its own: the refusal is the message.
template <class T>
void ExpectRefusals(const std::function<void(T&)>& makeSound, const std::vector<SSpoil<T>>& cases,
                    const std::function<CString(T&)>& refusal)
{
    {
        T sound;
        makeSound(sound);
        EXPECT_EQ(refusal(sound), CString()) << "the sound element";
    }
    for (const SSpoil<T>& c : cases) {
        SCOPED_TRACE(c.what);
        T t;
        makeSound(t);
        c.spoil(t);
        EXPECT_EQ(refusal(t), CString(c.message));
    }
}

// A plate 600 × 500 with a group of two rows and two columns under it.
struct SPlateAndRods {
    CLinkBanSolo plate;
    CAnchorRodGroup rods;
    SPlateAndRods()
    {
        plate.Set(600.0, 500.0);
        rods.Set(2, 300.0, 2, 400.0);
        plate.SetAnchorRodGroup(&rods);
    }
};

// A key under a plate 600 × 500: H, B and height 80, T1 and T2 10, weld 8.
struct SKeyUnderPlate {
    CLinkBanSolo plate;
    CShearResistor key;
    SKeyUnderPlate()
    {
        plate.Set(600.0, 500.0);
        key.SetWeldH(8.0);
        key.SetBasePlate(&plate);
    }
};

} // namespace

// The rigid base's grid: spacings of two holes to 1000 mm; every layout:
// one to a hundred rows and columns.
TEST_F(BaseInputsTest, AnchorGridSpacingsAndCounts)
{
    using G = CAnchorRodGroup;
    double least = 0.0;
    const std::function<void(G&)> sound = [&least](G& g) {
        g.SetInputLayout(G::INPUT_GRID);
        ASSERT_TRUE(UseRod(g.AnchorRod(), 24, 1));
        least = 2.0 * g.AnchorRod().Getdo().toD();
        g.Set(3, 150.0, 3, 150.0);
    };
    ExpectRefusals<G>(sound,
                      {{"x 0", [](G& g) { g.SetColDist(0.0); }, "锚栓X向间距太小！"},
                       {"x below two holes", [&least](G& g) { g.SetColDist(least - 0.01); }, "锚栓X向间距太小！"},
                       {"x two holes", [&least](G& g) { g.SetColDist(least); }, ""},
                       {"x NaN", [](G& g) { g.SetColDist(kBaseNaN); }, "锚栓X向间距太小！"},
                       {"x inf", [](G& g) { g.SetColDist(kBaseInf); }, "锚栓X向间距太小！"},
                       {"x 1e300", [](G& g) { g.SetColDist(1e300); }, "锚栓X向间距太大了！"},
                       {"y -150", [](G& g) { g.SetRowDist(-150.0); }, "锚栓Y向间距太小！"},
                       {"y 1000.5", [](G& g) { g.SetRowDist(1000.5); }, "锚栓Y向间距太大了！"},
                       {"rows 0", [](G& g) { g.Set(0, 0.0, 3, 150.0); }, "锚栓行数不得小于1！"},
                       {"columns -3", [](G& g) { g.Set(3, 150.0, -3, 0.0); }, "锚栓列数不得小于1！"},
                       {"rows 101", [](G& g) { g.Set(101, 150.0, 3, 150.0); }, "锚栓行数太大了！"}},
                      [](G& g) { return g.InputRefusal(); });
}

// The pinned base's two rows about the plate centre: their distance from
// it more than nothing up to 1000; with two columns, those at least half the
// rod's whole diameter (24: 12) off the centre line.
TEST_F(BaseInputsTest, AnchorPairAboutThePlateCentre)
{
    using G = CAnchorRodGroup;
    const std::function<void(G&)> sound = [](G& g) {
        g.SetInputLayout(G::INPUT_CENTRED);
        ASSERT_TRUE(UseRod(g.AnchorRod(), 24, 1));
        g.Set(2, 300.0, 2, 200.0);
    };
    ExpectRefusals<G>(
        sound,
        {{"rows together", [](G& g) { g.SetRowDist(0.0); }, "锚栓离板中心竖向距离必须大于零！"},
         {"rows NaN", [](G& g) { g.SetRowDist(kBaseNaN); }, "锚栓离板中心竖向距离必须大于零！"},
         {"rows 2000.2 apart", [](G& g) { g.SetRowDist(2000.2); }, "锚栓离板中心竖向距离不能大于1000 mm！"},
         {"columns 24 apart", [](G& g) { g.SetColDist(24.0); }, ""},
         {"columns 23.8 apart", [](G& g) { g.SetColDist(23.8); }, "锚栓离板中心横向距离太小了！"},
         {"columns inf", [](G& g) { g.SetColDist(kBaseInf); }, "锚栓离板中心横向距离太小了！"},
         {"columns 1e300", [](G& g) { g.SetColDist(1e300); }, "锚栓离板中心横向距离不能大于1000 mm！"},
         // A single column has no column distance to test.
         {"one column", [](G& g) { g.Set(2, 300.0, 1, 0.0); }, ""}},
        [](G& g) { return g.InputRefusal(); });
}

// The plate page's rods: two rows or columns need a spacing, within the
// plate; the plate's size more than nothing up to 5000 in either page's
// words.
TEST_F(BaseInputsTest, PlateSizeAndTheRodsWithinIt)
{
    using P = SPlateAndRods;
    const std::function<void(P&)> onPlatePage = [](P& p) {
        p.plate.SetInputPage(CLinkBanSolo::INPUT_ON_PLATE_PAGE);
        p.rods.SetInputLayout(CAnchorRodGroup::INPUT_PLATE);
    };
    const auto refusal = [](P& p) {
        const CString plate = p.plate.InputRefusal();
        return plate.IsEmpty() ? p.rods.InputRefusal() : plate;
    };
    ExpectRefusals<P>(onPlatePage,
                      {{"Lx 0", [](P& p) { p.plate.SetLx(0.0); }, "底板长度不得小于或等于零！"},
                       {"Ly -1", [](P& p) { p.plate.SetLy(-1.0); }, "底板宽度不得小于或等于零！"},
                       {"Lx 5000.5", [](P& p) { p.plate.SetLx(5000.5); }, "底板长度太大了！"},
                       {"Ly 1e300", [](P& p) { p.plate.SetLy(1e300); }, "底板宽度太大了！"},
                       {"rods beyond Lx", [](P& p) { p.rods.SetColDist(600.5); }, "X向锚栓间距太大了！"},
                       {"rods beyond Ly", [](P& p) { p.rods.SetRowDist(500.5); }, "Y向锚栓间距太多了！"},
                       {"two columns at 0", [](P& p) { p.rods.SetColDist(0.0); }, "X向布置两排时，其间距必须大于零！"},
                       {"two rows at -5", [](P& p) { p.rods.SetRowDist(-5.0); }, "Y向布置两排时，其间距必须大于零！"},
                       {"one column", [](P& p) { p.rods.Set(2, 300.0, 1, 0.0); }, ""}},
                      refusal);
    // On the shear key page: its words, and no rods' rows.
    ExpectRefusals<P>([](P&) {},
                      {{"Lx NaN", [](P& p) { p.plate.SetLx(kBaseNaN); }, "底板长度不得小于等于零！"},
                       {"Ly inf", [](P& p) { p.plate.SetLy(kBaseInf); }, "底板宽度不得小于等于零！"},
                       {"Lx 1e300", [](P& p) { p.plate.SetLx(1e300); }, "底板长度太大了！"},
                       {"rods beyond Lx", [](P& p) { p.rods.SetColDist(700.0); }, ""}},
                      refusal);
}

// The key: each size more than nothing, H up to 1000, B and the height
// within the plate, the weld up to 1.5 T1.
TEST_F(BaseInputsTest, ShearKeySizesWithinThePlate)
{
    using K = SKeyUnderPlate;
    using S = SHEARRESISTOR_PARA_CORSS;
    const auto set = [](CReal S::*member, double v) {
        return [member, v](K& k) {
            S p = k.key.GetParam();
            p.*member = v;
            k.key.SetParam(p);
        };
    };
    ExpectRefusals<K>([](K&) {},
                      {{"H 0", set(&S::H, 0.0), "H不得小于等于零！"},
                       {"H 1000.5", set(&S::H, 1000.5), "抗剪键H太大了！"},
                       {"B NaN", set(&S::B, kBaseNaN), "B不得小于等于零！"},
                       {"B 500.5", set(&S::B, 500.5), "抗剪键B太大了！"},
                       {"B 500", set(&S::B, 500.0), ""},
                       {"T1 -1", set(&S::T1, -1.0), "T1不得小于等于零！"},
                       {"T2 inf", set(&S::T2, kBaseInf), "T2不得小于等于零！"},
                       {"height 0", set(&S::Height, 0.0), "纵向尺寸不得小于等于零！"},
                       {"height 1e300", set(&S::Height, 1e300), "抗剪键纵向尺寸太大了！"},
                       {"weld 0", [](K& k) { k.key.SetWeldH(0.0); }, "角焊缝高度不得小于等于零！"},
                       {"weld 15.1 on T1 10", [](K& k) { k.key.SetWeldH(15.1); }, "角焊缝高度太大了！"},
                       {"weld 15 on T1 10", [](K& k) { k.key.SetWeldH(15.0); }, ""}},
                      [](K& k) { return k.key.InputRefusal(); });
}

// The bars: 0 to 30 middle bars a face; the encased covers more than
// nothing (X) or not negative (Y) up to 100, the embedded cage's row
// distances up to 3000.
TEST_F(BaseInputsTest, BarCountsCoversAndRowDistances)
{
    using B = CBarGroup;
    ExpectRefusals<B>([](B&) {},
                      {{"x -1", [](B& b) { b.SetXNum(-1); }, "X向中部钢筋数量不得小于零！"},
                       {"y 31", [](B& b) { b.SetYNum(31); }, "Y向中部钢筋数量太大了！"},
                       {"Cx 0", [](B& b) { b.SetCx(0.0); }, "X向钢筋包护层厚度不得小于或等于零！"},
                       {"Cx NaN", [](B& b) { b.SetCx(kBaseNaN); }, "X向钢筋包护层厚度不得小于或等于零！"},
                       {"Cy 0", [](B& b) { b.SetCy(0.0); }, ""},
                       {"Cy -0.02", [](B& b) { b.SetCy(-0.02); }, "Y向钢筋包护层厚度不得小于零！"},
                       {"Cy 1e300", [](B& b) { b.SetCy(1e300); }, "Y向钢筋包护层厚度太大了！"}},
                      [](B& b) { return b.InputRefusal(); });
    ExpectRefusals<B>([](B& b) { b.SetInputKind(B::INPUT_ROW_DISTANCE); },
                      {{"x rows together", [](B& b) { b.SetRowDists(0.0, 300.0); }, "X向钢筋中心间距不得小于零！"},
                       {"x 3000.5", [](B& b) { b.SetRowDists(3000.5, 300.0); }, "X向钢筋中心间距太大了！"},
                       {"Ly NaN", [](B& b) { b.SetLy(kBaseNaN); }, "Y向钢筋中心间距不得小于零！"},
                       {"Lx inf", [](B& b) { b.SetLx(kBaseInf); }, "X向钢筋中心间距不得小于零！"}},
                      [](B& b) { return b.InputRefusal(); });
}

// The embedded cage at cover 30: the outer rows' centre distance is the
// outline less both covers and the larger of the face and the corner bar
// (scheme 4: faces 20, corners 25), and back.
TEST_F(BaseInputsTest, EmbeddedCageRowDistance)
{
    CBarGroup g;
    g.SetSBCol(Bars().colsLib.GetDefaultSBCols()->GetSBCol(4));
    ASSERT_EQ(g.GetSBCol()->GetDiameter3().toD(), 25.0);
    EXPECT_DOUBLE_EQ(g.GetRowDistX(), 400.0 - 60.0 - 25.0);
    g.SetCy(50.0);
    EXPECT_DOUBLE_EQ(g.GetRowDistY(), 400.0 - 100.0 - 25.0);
    g.SetRowDists(315.0, 200.0);
    EXPECT_DOUBLE_EQ(g.GetCx().toD(), 30.0);
    EXPECT_DOUBLE_EQ(g.GetCy().toD(), 30.0);
    EXPECT_DOUBLE_EQ(g.GetLx().toD(), 400.0);
    EXPECT_DOUBLE_EQ(g.GetLy().toD(), 285.0);
    EXPECT_DOUBLE_EQ(g.GetRowDistY(), 200.0);
}

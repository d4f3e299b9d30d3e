// Shear key: area, weld lines, the two verdicts and the drawing.
#include <cmath>
#include <memory>
#include <string>

#include "BaseTestSupport.h"
#include "BookExpressions.h"
#include "ShearResistor.h"

using ShearResistorTest = BaseTest;

namespace {

struct KeyUnderPlate {
    CLinkBanSolo plate;
    CShearResistor key;
    KeyUnderPlate()
    {
        plate.SetSBan(PlateOf(20));
        key.SetLinkBan(&plate);
        key.Generate();
    }
};

} // namespace

TEST_F(ShearResistorTest, CrossOfTwoPlatesAndItsWeld)
{
    CShearResistor key;
    EXPECT_EQ(key.GetA().toD(), 1500.0);
    key.Generate();
    key.Generate();
    const CWeldFillet& w = key.GetWeld();
    ASSERT_EQ(w.GetLineNum(), 8);
    double length = 0.0;
    for (int i = 0; i < w.GetLineNum(); ++i)
        length += w.GetLine(i).GetLength().toD();
    EXPECT_DOUBLE_EQ(length, 2 * (80 - 10) + 2 * (80 - 10));

    SHEARRESISTOR_PARA_CORSS a, b;
    b.Height = 81.0;
    EXPECT_FALSE(a == b);
    EXPECT_FALSE(b == a);
    b.Height = 80.0;
    b.T2 = 12.0;
    EXPECT_EQ(b.GetA().toD(), 80 * 10 + 70 * 12);

    int id = 9;
    key.SetIDs(id);
    key.SetWeldH(6.0);
    key.GetParam().H = 120.0;
    CShearResistor back;
    qdtest::ReadBack(key, back);
    EXPECT_TRUE(back == key);
    EXPECT_EQ(back.GetWeld().GetID(), 9);
    EXPECT_EQ(qdtest::SaveToBytes(back), qdtest::SaveToBytes(key));
}

// The default cross (80 × 80, plates 10, 80 deep) under a 20 mm plate on
// C30, weld leg 8, the shear's resultant half the depth down (e = 40):
// root I = 10·80³/12 + 70·10³/12 = 432 500 mm⁴, S = 10·35·22.5 = 7 875 mm³
// (GB 50017-2003 4.1.2, 4.1.1); the weld's eight arms 35 − 2·8 = 19 mm on
// a throat 5.6: Af = 4·5.6·19 = 425.6 mm², Iy = 4·(5.6·19³/12 + 5.6·19·22.5²)
// + 4·(19·5.6³/12 + 19·5.6·5²) = 240 015.7 mm⁴ to the arms' ends at 40 mm
// (7.1.3). V 20 kN: τf 47.0, σf 133.3, √((133.3/1.22)² + 47.0²) = 119.0,
// 0.744; τ = 20e3·7875/(432500·10) = 36.42 < 125, σ = 20e3·40·40/432500 =
// 73.99 < 215, bearing 20e3/(80·80) = 3.125 < 14.3. V 30 kN: the weld
// 178.4, 1.115, fails while the plates hold (54.62, 110.98).
TEST_F(ShearResistorTest, WeldAndRootTakeTheShearAtHalfTheDepth)
{
    KeyUnderPlate k;
    k.plate.SetMat(Concrete("C30"));
    k.key.SetBasePlate(&k.plate);
    k.key.SetWeldH(8.0);
    auto row = [&](const char* item) {
        for (const CResultInfo& r : k.key.GetResults())
            if (r.m_strItem == CString(item))
                return r;
        ADD_FAILURE() << item;
        return CResultInfo();
    };
    const double Af = 4 * 5.6 * 19, Iy = 4 * (5.6 * 19 * 19 * 19 / 12 + 5.6 * 19 * 22.5 * 22.5) +
                                         4 * (19 * 5.6 * 5.6 * 5.6 / 12 + 19 * 5.6 * 25);
    auto weldRatio = [&](double V) {
        const double sf = V * 40 * 40 / Iy, tf = V / Af;
        return std::sqrt(sf * sf / 1.22 / 1.22 + tf * tf) / 160.0;
    };
    EXPECT_EQ(k.key.Check(20e3), 1);
    EXPECT_NEAR(row("角焊缝应力比").m_dValue, weldRatio(20e3), 2e-3);
    EXPECT_NEAR(weldRatio(20e3), 0.744, 1e-3);
    EXPECT_NEAR(row("抗剪承载力(N/mm2)").m_dValue, 36.42, 0.01);
    EXPECT_NEAR(row("抗弯承载力(N/mm2)").m_dValue, 73.99, 0.01);
    EXPECT_NEAR(row("混凝土承压(N/mm2)").m_dValue, 3.125, 1e-3);
    EXPECT_EQ(row("混凝土承压(N/mm2)").m_dLimit, 14.3);

    EXPECT_EQ(k.key.Check(30e3), 0);
    EXPECT_NEAR(row("角焊缝应力比").m_dValue, 1.115, 2e-3);
    EXPECT_FALSE(row("角焊缝应力比").m_bPassed);
    EXPECT_TRUE(row("抗剪承载力(N/mm2)").m_bPassed);
    EXPECT_NEAR(row("抗弯承载力(N/mm2)").m_dValue, 110.98, 0.01);

    // A long thin cross (B 600, H 20): pushed along its short arm the web
    // is 20 deep, I = 10·20³/12 + 590·10³/12 = 55 833 mm⁴, S = 10·5·7.5 =
    // 375: τ = 60e3·375/(55833·10) = 40.30, σ = 60e3·40·10/55833 = 429.9 >
    // 215; pushed along its long arm it bears on 20 × 80 only: 60e3/1600 =
    // 37.5 > 14.3. The mean over the whole cross, 60e3/6100 = 9.8, would
    // hide all three.
    SHEARRESISTOR_PARA_CORSS wide;
    wide.H = 20.0;
    wide.B = 600.0;
    k.key.SetParam(wide);
    k.key.Generate();
    k.key.SetWeldH(8.0);
    const std::string book = sectest::Book([&](COutput& out) {
        k.key.SetOutput(&out);
        EXPECT_EQ(k.key.Check(60e3), 0);
        k.key.OutputRelease();
    });
    EXPECT_NEAR(row("抗剪承载力(N/mm2)").m_dValue, 40.30, 0.01);
    EXPECT_NEAR(row("抗弯承载力(N/mm2)").m_dValue, 429.9, 0.1);
    EXPECT_FALSE(row("抗弯承载力(N/mm2)").m_bPassed);
    EXPECT_NEAR(row("混凝土承压(N/mm2)").m_dValue, 37.5, 1e-9);
    EXPECT_FALSE(row("混凝土承压(N/mm2)").m_bPassed);
    EXPECT_NE(book.find("剪力沿Y向"), std::string::npos) << book;
    // The key's lines re-compute from what they print.
    EXPECT_TRUE(booktest::Recomputes(book, 4));
}

// The weld leg stays within 1.2 times the key's 10 mm plates (12), not the
// base plate's 20 (24), and within the arms: at V 80 kN no leg on the
// default cross holds, so the design takes a larger cross whose every row
// passes.
TEST_F(ShearResistorTest, DesignTakesALargerCrossWhenTheDefaultCannot)
{
    KeyUnderPlate k;
    k.plate.Set(630.0, 440.0);
    k.plate.SetMat(Concrete("C20"));
    k.key.SetBasePlate(&k.plate);
    k.key.Generate();
    k.key.SetWeldH(24.0);
    k.key.Check(80e3);
    bool legRefused = false;
    for (const CResultInfo& r : k.key.GetResults())
        legRefused = legRefused || (r.m_strItem == CString("焊脚高度(mm)") && !r.m_bPassed && r.m_dLimit == 12.0);
    EXPECT_TRUE(legRefused);

    ASSERT_EQ(k.key.AutoDesign(80e3), 1);
    const SHEARRESISTOR_PARA_CORSS& p = k.key.GetParam();
    EXPECT_GT(p.GetA().toD() * p.Height.toD(), 1500.0 * 80.0);
    EXPECT_EQ(k.key.Check(80e3), 1);
    for (const CResultInfo& r : k.key.GetResults())
        EXPECT_TRUE(r.m_bPassed) << r.m_strItem.str() << " " << r.m_dValue;
    // The root's shear by the closed form on the cross chosen.
    const double L = p.B.toD(), t = p.T2.toD();
    const double I = t * L * L * L / 12 + (L - t) * t * t * t / 12, S = t * (L - t) / 2 * (L + t) / 4;
    EXPECT_NEAR(k.key.GetResults()[k.key.GetResults().size() - 3].m_dValue, 80e3 * S / (I * t), 1e-6);
}

TEST_F(ShearResistorTest, ShearTakenByFrictionLeavesTheDetailingRows)
{
    KeyUnderPlate k;
    std::string book = sectest::Book([&](COutput& out) {
        k.key.SetOutput(&out);
        k.key.Check(-5e3);
        EXPECT_EQ(k.key.GetOutput(), nullptr);
    });
    EXPECT_NE(book.find("柱脚承受的剪力由柱底摩擦力全部抵消"), std::string::npos) << book;
    EXPECT_NE(book.find("抗剪键角焊缝构造检查"), std::string::npos) << book;
    EXPECT_EQ(book.find("抗剪键抗剪验算"), std::string::npos) << book;
    EXPECT_EQ(k.key.GetResults().back().m_dValue, 0.0);
    EXPECT_GE(k.key.GetResults().size(), 3u);
}

TEST_F(ShearResistorTest, DrawnInElevationOnly)
{
    CShearResistor key;
    // The joint stands the key in the XZ plane.
    key.SetPlane(1);
    CPtr<CGraph> g = JointGraph();
    key.OutputGraph(g, 0, 0, false);
    key.OutputGraph(g, 0, 2, false);
    EXPECT_TRUE(g->GetChildren().empty());
    key.OutputGraph(g, 0, 1, false);
    EXPECT_EQ(CountByLayer(*g)["GEle.GLine Pannel"], 5);
    CShearResistor unplaced(key);
    unplaced.ClearInsPt();
    CPtr<CGraph> empty = JointGraph();
    unplaced.OutputGraph(empty, 0, 1, false);
    EXPECT_TRUE(empty->GetChildren().empty());
    key.SetExist(0);
    CPtr<CGraph> none = JointGraph();
    key.OutputGraph(none, 0, 1, false);
    EXPECT_TRUE(none->GetChildren().empty());
}

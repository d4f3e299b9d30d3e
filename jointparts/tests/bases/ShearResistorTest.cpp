// Shear key: area, weld lines, the two verdicts and the drawing.
#include <memory>
#include <string>

#include "BaseTestSupport.h"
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

TEST_F(ShearResistorTest, ShearStressAndWeldBothDecide)
{
    // The default key: τ = 150 kN / 1500 mm² = 100 passes, but its short
    // weld does not carry 150 kN: the key fails.
    KeyUnderPlate k;
    EXPECT_EQ(k.key.Check(150e3), 0);
    const CResultInfos& rows = k.key.GetResults();
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows.front().m_strItem, "角焊缝应力比");
    EXPECT_FALSE(rows.front().m_bPassed);
    EXPECT_EQ(rows.back().m_strItem, "抗剪承载力(N/mm2)");
    EXPECT_NEAR(rows.back().m_dValue, 100.0, 1e-9);
    EXPECT_TRUE(rows.back().m_bPassed);
    k.key.Check(187.5e3);
    EXPECT_NEAR(k.key.GetResults().back().m_dValue, 125.0, 1e-9);
    EXPECT_FALSE(k.key.GetResults().back().m_bPassed);

    // A wide key (A = 20·10 + 590·10 = 6100 mm²) on a 12 mm weld: the weld
    // holds 762.5 kN, but τ = 125 reaches the limit: the key fails.
    SHEARRESISTOR_PARA_CORSS wide;
    wide.H = 20.0;
    wide.B = 600.0;
    k.key.SetParam(wide);
    k.key.Generate();
    k.key.SetWeldH(12.0);
    EXPECT_EQ(k.key.Check(610e3), 1);
    EXPECT_NEAR(k.key.GetResults().back().m_dValue, 100.0, 1e-9);
    std::string book = sectest::Book([&](COutput& out) {
        k.key.SetOutput(&out);
        EXPECT_EQ(k.key.Check(762.5e3), 0);
        k.key.OutputRelease();
    });
    EXPECT_TRUE(k.key.GetResults().front().m_bPassed);
    EXPECT_FALSE(k.key.GetResults().back().m_bPassed);
    EXPECT_NE(book.find("125 > 125"), std::string::npos) << book;

    // The weld leg designed for the shear.
    k.key.SetWeldH(4.0);
    EXPECT_EQ(k.key.Check(610e3), 0);
    EXPECT_EQ(k.key.AutoDesign(610e3), 1);
    EXPECT_EQ(k.key.Check(610e3), 1);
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

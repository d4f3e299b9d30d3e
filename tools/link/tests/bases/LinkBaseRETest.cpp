// The embedded base: its defaults and record, the anchorage of its rods and
// bars against the worked cases, and the foundation-beam check against the
// code's closed forms, with the cases where no ratio can be formed.
#include <cmath>
#include <memory>

#include "BaseJointTestSupport.h"
#include "BaseRules.h"
#include "LinkBaseRE.h"
#include "LinkSecI.h"

namespace {

class EmbeddedBaseTest : public BaseTest {};

// An embedded base around an I column with a stiffening plate, as the H
// type gives them.
class CTestEmbedded : public CLinkBaseRE {
public:
    CTestEmbedded()
    {
        Eles().AddEle(&column);
        Eles().AddEle(&stiffener);
        Eles().Reset();
        SetColumn(&column);
        SetStiffenerPlate(&stiffener);
    }
    CLinkSecI column;
    CLinkBanRect stiffener;
};

// Column d = 300-deep flanges 300 × 16, web 10, r = 0; stiffener 16.
void MakeBeamOracle(CTestEmbedded& j, double depth, double ds)
{
    j.column.SetSec(ISection(300, 300, 16, 16, 10), nullptr);
    j.stiffener.SetSBan(16.0, SteelOf(14));
    j.SetEmbedDepth(depth);
    j.SetStiffenerDepth(ds);
    j.SetBeamConcrete(Concrete("C30"));
    j.SetShearAreas(600000.0, 600000.0);
    j.Force(LB_VX) = 200e3;
    j.Force(LB_MY) = 300e6;
}

} // namespace

TEST_F(EmbeddedBaseTest, FoundationBeamAgainstTheClosedForms)
{
    CTestEmbedded j;
    MakeBeamOracle(j, 1200.0, 50.0);
    ASSERT_EQ(j.stiffener.GetT().toD(), 16.0);
    const std::string book = Book([&](COutput& out) {
        j.SetOutput(&out);
        EXPECT_EQ(j.CheckFoundationBeam(false).toD(), 1.0);
        j.SetOutput(nullptr);
    });
    // b_e,s = 64, b_e,w = 42, d_c = 201.04, V_fb = 486.73 kN against
    // 600 000 × 1.43: 0.567; σ = 3.967 against 14.3: 0.277.
    EXPECT_NE(book.find("=201."), std::string::npos) << book;
    EXPECT_NE(book.find("=486.7"), std::string::npos) << book;
    const CResultInfo* shear = FindBaseRow(j.Results(), "抗剪应力比");
    const CResultInfo* bear = FindBaseRow(j.Results(), "承压应力比");
    ASSERT_TRUE(shear && bear);
    EXPECT_NEAR(shear->m_dValue, 486.73e3 / (600000.0 * 1.43), 0.0005);
    EXPECT_NEAR(shear->m_dValue, 0.567, 0.0005);
    EXPECT_NEAR(bear->m_dValue, 3.967 / 14.3, 0.0005);
    EXPECT_NEAR(bear->m_dValue, 0.277, 0.0005);

    // d = 1000: σ = 5.415, 0.379 of f_c.
    MakeBeamOracle(j, 1000.0, 50.0);
    j.CheckFoundationBeam(false);
    EXPECT_NEAR(j.Results().back().m_dValue, 5.415 / 14.3, 0.0005);

    // Both directions: the labelled rows, x then y.
    j.Force(LB_VY) = 0.0;
    j.CheckFoundationBeam(true);
    EXPECT_NE(FindBaseRow(j.Results(), "X向抗剪应力比"), nullptr);
    EXPECT_NE(FindBaseRow(j.Results(), "Y向承压应力比"), nullptr);
}

TEST_F(EmbeddedBaseTest, FoundationBeamWithoutACapacityFails)
{
    struct Case {
        const char* what;
        double depth, ds, area;
    } cases[] = {
        // The areas default to nothing: the ratio would divide by zero.
        {"no shear area", 1200.0, 50.0, 0.0},
        // d_c = 230.6 lies below 3d/4 = 225: the shear would come out negative.
        {"resultant below 3d/4", 300.0, 290.0, 600000.0},
    };
    for (const Case& c : cases) {
        CTestEmbedded j;
        MakeBeamOracle(j, c.depth, c.ds);
        j.SetShearAreas(c.area, c.area);
        EXPECT_EQ(j.CheckFoundationBeam(false).toD(), 0.0) << c.what;
        const CResultInfo* shear = FindBaseRow(j.Results(), "抗剪应力比");
        ASSERT_NE(shear, nullptr);
        EXPECT_FALSE(shear->m_bPassed) << c.what;
        EXPECT_TRUE(std::isfinite(shear->m_dValue) && shear->m_dValue > 1.0) << c.what;
    }
}

TEST_F(EmbeddedBaseTest, RodAndBarAnchorage)
{
    // Plate 20, rod 24: rod 670, m = 680; bars of 25 need 880, so 680
    // straight and 300 turned; bars of 20 need 700: 240 turned; bars of 16
    // need 560 and stay straight.
    EXPECT_EQ(baserules::EmbeddedRodLength(20.0, 24.0), 670.0);
    struct {
        double D, vertical, turned;
    } cases[] = {{25.0, 680.0, 300.0}, {20.0, 680.0, 240.0}, {16.0, 560.0, 0.0}};
    for (const auto& c : cases) {
        double v = 0.0, t = 0.0;
        baserules::BarAnchorage(680.0, c.D, v, t);
        EXPECT_EQ(v, c.vertical) << c.D;
        EXPECT_EQ(t, c.turned) << c.D;
    }
}

TEST_F(EmbeddedBaseTest, DefaultsRecordAndBook)
{
    CLinkBaseRE j;
    EXPECT_EQ(j.GetColumnDrawLength().toD(), 1950.0);
    EXPECT_EQ(j.Studs().GetRowKey(), 7);
    EXPECT_EQ(j.Stirrups().GetRowKey(), 9);
    j.Studs().SetBoth(0);
    j.Studs().ResizeInsPt(4);
    j.Generate();
    EXPECT_EQ(j.Studs().GetInsPtNum(), 2);
    j.Studs().SetBoth(1);
    j.Generate();
    EXPECT_EQ(j.Studs().GetInsPtNum(), 4);

    // An unset beam concrete is stored as the library's default.
    ExpectKeyRoundTrip("Link.Base.RE", j);
    CLinkBaseRE back;
    CStream in = CStream::FromBytes(SavedBytes(j));
    back.Load(in);
    EXPECT_EQ(back.GetBeamConcrete().get(), GetLibData<CMats>(QD_TOOL_MATS)->GetDefaultConcrete().get());
    CLinkBaseRE other;
    other.CopyFrom(j);
    EXPECT_TRUE(other.Comp(j));
    other.SetSpareLength(900.0);
    EXPECT_FALSE(other.Comp(j));

    CTestEmbedded h;
    MakeBeamOracle(h, 1200.0, 50.0);
    h.Generate();
    const std::string book = Book([&](COutput& out) { h.WriteCalcBook(out); });
    for (const char* s : {"基础埋深：1.2m", "基础梁混凝土验算", "抗剪验算", "承压验算"})
        EXPECT_NE(book.find(s), std::string::npos) << s << "\n" << book;
}

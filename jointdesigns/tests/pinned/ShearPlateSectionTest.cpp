// The shear plate's own sections between the support and the bolts: the
// shear V with its lever to the bolts' centre bends them (GB 50017-2003
// 4.1: σ = N/A + M/W ≤ f, τ = VS/(It) = 1.5V/(ht) ≤ fv, (σ² + 3τ²)^0.5 ≤
// 1.1f at the worst point of the depth: σ(u) = σm·u, τ(u) = τmax(1 − u²),
// whose σ² + 3τ² is convex in u², so without N the worst is max(σm,
// √3·τmax)), against figures worked by hand.
#include <memory>

#include "Link_BC_HH_SJ_P.h"
#include "PinnedCheckBook.h"
#include "PinnedTestSupport.h"
#include "SecData.h"

namespace {

// The three ratio rows under the heading, in order; empty when the heading
// is missing.
std::vector<const CResultInfo*> SectionRows(const CLinkBase& j, const char* heading)
{
    const CResultInfos& rows = j.Results();
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].m_strItem == CString(heading) && i + 3 < rows.size())
            return {&rows[i + 1], &rows[i + 2], &rows[i + 3]};
    return {};
}

struct SSectionCase {
    const char* key;
    const char* heading;
    double h, t, V;
    // σ/f, τ/fv, reduced/(1.1f), worked by hand below.
    double rSigma, rTau, rReduced;
};

std::unique_ptr<CLinkBeamSecILinkBan> NewPlateJoint(const char* key)
{
    return std::unique_ptr<CLinkBeamSecILinkBan>(dynamic_cast<CLinkBeamSecILinkBan*>(CObjCreator::Inst().Create(key)));
}

// The weak-axis joint on a column whose 500 mm flanges put the bolts far
// from its web: H500×500×20×12 in Q235, the strong-axis joint's default
// plate (300 × 70 × 10, 4 M20 10.9 friction bolts at 70) and beam
// (H390×198×6×8), fillet welds of 10.
void LayWideColumn(CLink_BC_HH_WJ_P& j)
{
    j.SetColumnFlag(1);
    j.ColumnBelow().SetSec(ISection(500, 500, 20, 20, 12), nullptr);
    j.ColumnAbove().SetSec(ISection(500, 500, 20, 20, 12), nullptr);
    CLink_BC_HH_SJ_P strong;
    j.WebBolts().Bolt() = strong.WebBolts().Bolt();
    j.WebBolts().Set(4, 1, 70.0, 70.0);
    j.PlateRect().Set(70.0, 300.0);
    j.PlateRect().SetSBan(10.0, SteelOf(14));
    j.Plate().SetSBan(j.PlateRect().GetSBan());
    j.SetBoltDist(45.0);
    j.Generate();
    j.WebWeld().SetH(10.0);
}

} // namespace

// Every shear plate fixed to its support at its defaults (Q235, f 215,
// fv 125, 1.1f 236.5); the lever runs from the section to the bolts'
// centre.
//  - on a column flange, a box wall or a pipe: h 300, t 10, e = 10 + 70/2
//    = 45, V 140.219 kN: σ = 140219 × 45 / (10 × 300² / 6) = 42.066,
//    τ = 1.5 × 140219 / 3000 = 70.110, √3 × 70.110 = 121.433.
//  - on a column web (2 columns of bolts, 160 wide for the 2d0 column edge
//    their force across asks): the plate is 390 − 2 × 8 = 374 deep at the
//    web and e = 10 + 160/2 + (198 − 6) / 2 = 186: σ = 140219 × 186 / (10
//    × 374² / 6) = 111.874, τ = 1.5 × 140219 / 3740 = 56.238,
//    max(111.874, √3 × 56.238 = 97.406) = 111.874; its bolted part past
//    the flange tips, 300 × 10 with e = 10 + 160/2 = 90, through its column
//    of four holes of 22 at ±35, ±105 (4.1.1, the net section): In = 10 ×
//    300³/12 − 10 × 22 × (4 × 22²/12 + 2 × (35² + 105²)) = 17 074 507, Wn
//    = 113 830, σ = 140219 × 90 / Wn = 110.864; τ at mid-height 1.5 ×
//    140219 / 3000 = 70.110 on the gross section (the net one, VS/(In·t) =
//    140219 × 81 700 / 170 745 070 = 67.09, is less), reduced √3 × 70.110
//    = 121.433.
//  - on a wall's anchor plate: h 230, t 12, e 45, V 123 kN: σ = 123000 ×
//    45 / (12 × 230² / 6) = 52.316, τ = 1.5 × 123000 / 2760 = 66.848,
//    √3 × 66.848 = 115.784.
//  - a main beam's stiffener lapping the secondary beam: it steps down to
//    300 × 10 at c2 = 10 inside the flange tips; its default bolts (two
//    columns, 160 wide) put e = 10 + 160/2 + 10 = 100, V 100.219 kN,
//    through its four holes of 22 at ±35, ±105: In = 17 074 507, Wn =
//    113 830, σ = 100219 × 100 / Wn = 88.043, τ = 1.5 × 100219 / 3000 =
//    50.110 on the gross section, max(88.043, √3 × 50.110 = 86.792) =
//    88.043.
TEST_F(LinkTest, ShearPlateSectionsAtTheirDefaultsAgainstHandFigures)
{
    const SSectionCase cases[] = {
        {"Link.BC.HH.SJ.P", "连接板焊缝处截面验算", 300, 10, 140219, 42.066 / 215, 70.110 / 125, 121.433 / 236.5},
        {"Link.BC.HX.J.P", "连接板焊缝处截面验算", 300, 10, 140219, 42.066 / 215, 70.110 / 125, 121.433 / 236.5},
        {"Link.BC.HP.J.P", "连接板焊缝处截面验算", 300, 10, 140219, 42.066 / 215, 70.110 / 125, 121.433 / 236.5},
        {"Link.BC.HH.WJ.P", "连接板焊缝处截面验算", 374, 10, 140219, 111.874 / 215, 56.238 / 125, 111.874 / 236.5},
        {"Link.BC.HH.WJ.P", "连接板螺栓区截面验算", 300, 10, 140219, 110.864 / 215, 70.110 / 125, 121.433 / 236.5},
        {"Link.WB.H.MJ", "连接板焊缝处截面验算", 230, 12, 123000, 52.316 / 215, 66.848 / 125, 115.784 / 236.5},
        {"Link.BB.HH.CJ.R", "连接板螺栓区截面验算", 300, 10, 100219, 88.043 / 215, 50.110 / 125, 88.043 / 236.5},
    };
    for (const SSectionCase& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.heading);
        std::unique_ptr<CLinkBeamSecILinkBan> j = NewPlateJoint(c.key);
        ASSERT_NE(j, nullptr);
        ASSERT_EQ(j->PlateRect().GetT().toD(), c.t);
        ASSERT_EQ(j->Force(LF_V).toD(), c.V);
        const std::string book = PinnedCheckBook(*j);
        const std::vector<const CResultInfo*> rows = SectionRows(*j, c.heading);
        ASSERT_EQ(rows.size(), 3u) << book;
        EXPECT_EQ(rows[0]->m_strItem, CString("正应力比"));
        EXPECT_EQ(rows[1]->m_strItem, CString("剪应力比"));
        EXPECT_EQ(rows[2]->m_strItem, CString("折算应力比"));
        EXPECT_NEAR(rows[0]->m_dValue, c.rSigma, 5e-4);
        EXPECT_NEAR(rows[1]->m_dValue, c.rTau, 5e-4);
        EXPECT_NEAR(rows[2]->m_dValue, c.rReduced, 5e-4);
        for (const CResultInfo* r : rows)
            EXPECT_TRUE(r->m_bPassed) << r->m_strItem.str();
        EXPECT_NE(book.find(CString::Formatted("h=%g mm，t=%g mm", c.h, c.t).str()), std::string::npos) << book;
    }
}

// The wide column's joint at V 180 kN: the bolts and the plate's bending
// at the column web fail.
//  - that section: h 374, t 10, e = 10 + 70/2 + (500 − 12) / 2 = 289, M =
//    180 × 0.289 = 52.02 kN·m, W = 10 × 374² / 6 = 233 126.7 mm³:
//    σ = 223.14 > 215 (1.038); τ = 1.5 × 180000 / 3740 = 72.19 (0.578);
//    max(223.14, √3 × 72.19 = 125.04) = 223.14 ≤ 236.5 (0.944).
//  - its weld, hf 10 on both faces, lw = 374 − 20 = 354, he = 7: τ =
//    180000 / (2 × 7 × 354) = 36.32; σ = 52.02e6 / (2 × 7 × 354² / 6) =
//    177.90 at the weld's ends, 187.96 taken at the plate's edge (187):
//    ((187.96 / 1.22)² + 36.32²)^0.5 = 158.29 ≤ 160.
//  - the bolts, 289 from the web they are welded to: Nv = 45, Nm = 180 ×
//    289 × 105 / 24 500 = 222.94, N = 227.44 > 62.775 (3.623); the net
//    section 180000 / 2120 = 84.9 ≤ 125; the bolted part: σ = 180000 ×
//    45 / 150 000 = 54.0, τ = 90.0, reduced 155.9. Their force runs
//    across, toward the 35 column edge of the one column: that edge needs
//    2d0 = 44 (GB 50017-2003 table 8.3.4) and fails too.
// The book names the plate as it is drawn and checked.
TEST_F(LinkTest, WeakAxisShearPlateOnAWideColumnFailsAtItsBoltsAndTheColumnWeb)
{
    CLink_BC_HH_WJ_P j;
    LayWideColumn(j);
    ASSERT_EQ(j.PlateRect().GetLy().toD(), 300.0);
    ASSERT_EQ(j.PlateRect().GetLx().toD(), 70.0);
    ASSERT_EQ(j.WebBolts().GetRowNum(), 4);
    j.Force(LF_V) = 180e3;
    const std::string book = PinnedCheckBook(j);
    const std::vector<const CResultInfo*> web = SectionRows(j, "连接板焊缝处截面验算");
    ASSERT_EQ(web.size(), 3u) << book;
    EXPECT_NEAR(web[0]->m_dValue, 223.14 / 215, 5e-4);
    EXPECT_NEAR(web[1]->m_dValue, 72.193 / 125, 5e-4);
    EXPECT_NEAR(web[2]->m_dValue, 223.14 / 236.5, 5e-4);
    EXPECT_FALSE(web[0]->m_bPassed);
    EXPECT_TRUE(web[1]->m_bPassed);
    EXPECT_TRUE(web[2]->m_bPassed);
    std::string failing;
    for (const CResultInfo& r : j.Results())
        if (!r.m_bPassed)
            failing += r.m_strItem.str() + " " + r.m_strValue.str() + "; ";
    EXPECT_EQ(failing, "拉剪应力比 3.623; 列边距(mm) 35; 正应力比 1.038; ");
    EXPECT_NE(book.find("=223.14 > f=215"), std::string::npos) << book;

    // The plate drawn: 176 wide (from the web face at 12/2 to the bolted
    // part's end at 500/2 + 10 + 70 = 330) by 374; the book gives
    // the same plate.
    EXPECT_EQ(j.Plate().GetNo(), CString("-324X10X374"));
    const std::string basic = Book([&](COutput& out) {
        j.SetOutput(&out);
        j.OutputBasic();
        j.SetOutput(nullptr);
    });
    EXPECT_NE(basic.find("-324X10X374"), std::string::npos) << basic;
}

// The design of that joint cannot weld a plate whose bolts sit so far
// from the column web: it says so, and the joint keeps what it had.
// A strong-axis plate at V 260 kN is thickened for its shear: 1.5 × 260 000
// / (300 × t) ≤ 125 asks t ≥ 10.4 (the mean shear, 86.7 at 10, would keep
// the 10 the web's area gives).
TEST_F(LinkTest, ShearPlateDesignThickensThePlateForItsSections)
{
    CLink_BC_HH_WJ_P wide;
    LayWideColumn(wide);
    wide.Force(LF_V) = 180e3;
    EXPECT_FALSE(wide.AutoDesignWithBackup());
    // Every bolt of the library fails there; the refusal starts with the
    // weld's words (not the line break the design appends them after) and
    // names a row the joint it comes with, put back, fails, with its figure.
    EXPECT_TRUE(NamesFailingRow(wide, CLinkBeamSecILinkBan::kWeldFailure));
    EXPECT_EQ(wide.PlateRect().GetLx().toD(), 70.0);

    CLink_BC_HH_SJ_P j;
    j.Force(LF_V) = 260e3;
    ASSERT_TRUE(j.AutoDesignWithBackup()) << j.GetMessage().str();
    ASSERT_EQ(j.PlateRect().GetLy().toD(), 300.0);
    EXPECT_GE(j.PlateRect().GetT().toD(), 11.0);
    EXPECT_EQ(j.Plate().GetT(), j.PlateRect().GetT());
    for (const CResultInfo& r : j.Results())
        EXPECT_TRUE(r.m_bPassed) << r.m_strItem.str() << " " << r.m_strValue.str();
}

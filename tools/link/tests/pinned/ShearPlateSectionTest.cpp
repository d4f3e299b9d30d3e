// The shear plate's own sections between the support and the bolts: the
// shear V with its lever to the bolts' centre bends them (GB 50017-2003
// 4.1: σ = N/A + M/W ≤ f, τ = V/A ≤ fv, (σ² + 3τ²)^0.5 ≤ 1.1f), against
// figures worked by hand.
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
    return std::unique_ptr<CLinkBeamSecILinkBan>(
        dynamic_cast<CLinkBeamSecILinkBan*>(CObjCreator::Inst().Create(key)));
}

// The weak-axis joint on a column whose 500 mm flanges put the bolts far
// from its web: H500×500×20×12 in Q235, the default plate (300 × 70 × 10,
// 4 M20 friction bolts at 70) and beam (H390×198×6×8), fillet welds of 10.
void LayWideColumn(CLink_BC_HH_WJ_P& j)
{
    j.SetColumnFlag(1);
    j.ColumnBelow().SetSec(ISection(500, 500, 20, 20, 12), nullptr);
    j.ColumnAbove().SetSec(ISection(500, 500, 20, 20, 12), nullptr);
    j.Generate();
    j.WebWeld().SetH(10.0);
}

} // namespace

// Every shear plate fixed to its support at its defaults (Q235, f 215,
// fv 125, 1.1f 236.5); the lever runs from the section to the bolts'
// centre.
//  - on a column flange, a box wall or a pipe: h 300, t 10, e = 10 + 70/2
//    = 45, V 140.219 kN: σ = 140219 × 45 / (10 × 300² / 6) = 42.066,
//    τ = 140219 / 3000 = 46.740, (42.066² + 3 × 46.740²)^0.5 = 91.233.
//  - on a column web: the plate is 390 − 2 × 8 = 374 deep at the web and
//    e = 45 + (198 − 6) / 2 = 141: σ = 140219 × 141 / (10 × 374² / 6) =
//    84.807, τ = 140219 / 3740 = 37.492, (84.807² + 3 × 37.492²)^0.5 =
//    106.814; its bolted part past the flange tips is 300 deep, through
//    its four holes of 22 at ±35, ±105 (4.1.1, the net section): In =
//    10 × 300³/12 − 10 × 22 × (4 × 22²/12 + 2 × (35² + 105²)) =
//    17 074 507, Wn = 113 830, σ = 140219 × 45 / Wn = 55.432, τ =
//    140219 / ((300 − 88) × 10) = 66.141, (55.432² + 3 × 66.141²)^0.5 =
//    127.266.
//  - on a wall's anchor plate: h 230, t 12, e 45, V 123 kN: σ = 123000 ×
//    45 / (12 × 230² / 6) = 52.316, τ = 123000 / 2760 = 44.565,
//    (52.316² + 3 × 44.565²)^0.5 = 93.248.
//  - a main beam's stiffener lapping the secondary beam: it steps down to
//    230 × 12 at c2 = 10 inside the flange tips, e = 10 + 10 + 70/2 = 55,
//    V 100.219 kN, through its three holes of 22 at 0, ±70: In = 12 ×
//    230³/12 − 12 × 22 × (3 × 22²/12 + 2 × 70²) = 9 547 856, Wn =
//    83 024.8, σ = 100219 × 55 / Wn = 66.390, τ = 100219 / 1968 = 50.924,
//    (66.390² + 3 × 50.924²)^0.5 = 110.397.
TEST_F(LinkTest, ShearPlateSectionsAtTheirDefaultsAgainstHandFigures)
{
    const SSectionCase cases[] = {
        {"Link.BC.HH.SJ.P", "连接板焊缝处截面验算", 300, 10, 140219, 42.066 / 215, 46.740 / 125, 91.233 / 236.5},
        {"Link.BC.HX.J.P", "连接板焊缝处截面验算", 300, 10, 140219, 42.066 / 215, 46.740 / 125, 91.233 / 236.5},
        {"Link.BC.HP.J.P", "连接板焊缝处截面验算", 300, 10, 140219, 42.066 / 215, 46.740 / 125, 91.233 / 236.5},
        {"Link.BC.HH.WJ.P", "连接板焊缝处截面验算", 374, 10, 140219, 84.807 / 215, 37.492 / 125, 106.814 / 236.5},
        {"Link.BC.HH.WJ.P", "连接板螺栓区截面验算", 300, 10, 140219, 55.432 / 215, 66.141 / 125, 127.266 / 236.5},
        {"Link.WB.H.MJ", "连接板焊缝处截面验算", 230, 12, 123000, 52.316 / 215, 44.565 / 125, 93.248 / 236.5},
        {"Link.BB.HH.CJ.R", "连接板螺栓区截面验算", 230, 12, 100219, 66.390 / 215, 50.924 / 125, 110.397 / 236.5},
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

// The wide column's joint at V 180 kN: only the plate's section at the
// column web fails.
//  - that section: h 374, t 10, e = 45 + (500 − 12) / 2 = 289, M =
//    180 × 0.289 = 52.02 kN·m, W = 10 × 374² / 6 = 233 126.7 mm³:
//    σ = 223.14 > 215 (1.038); τ = 180000 / 3740 = 48.13;
//    (223.14² + 3 × 48.13²)^0.5 = 238.20 > 236.5 (1.007).
//  - its weld, hf 10 on both faces, lw = 374 − 20 = 354, he = 7: τ =
//    180000 / (2 × 7 × 354) = 36.32; σ = 52.02e6 / (2 × 7 × 354² / 6) =
//    177.90 at the weld's ends, 187.96 taken at the plate's edge (187):
//    ((187.96 / 1.22)² + 36.32²)^0.5 = 158.29 ≤ 160.
//  - the bolts: Nv = 45, Nm = 180 × 45 × 105 / 24 500 = 34.71, N = 56.83
//    ≤ 62.775 (0.905); the net section 180000 / 2120 = 84.9 ≤ 125; the
//    bolted part: σ = 180000 × 45 / 150 000 = 54.0, τ = 60.0, reduced
//    117.1.
// The book names the plate as it is drawn and checked.
TEST_F(LinkTest, WeakAxisShearPlateFailsAtTheColumnWebAlone)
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
    EXPECT_NEAR(web[1]->m_dValue, 48.13 / 125, 5e-4);
    EXPECT_NEAR(web[2]->m_dValue, 238.20 / 236.5, 5e-4);
    EXPECT_FALSE(web[0]->m_bPassed);
    EXPECT_TRUE(web[1]->m_bPassed);
    EXPECT_FALSE(web[2]->m_bPassed);
    std::string failing;
    for (const CResultInfo& r : j.Results())
        if (!r.m_bPassed)
            failing += r.m_strItem.str() + " " + r.m_strValue.str() + "; ";
    EXPECT_EQ(failing, "正应力比 1.038; 折算应力比 1.007; ");
    EXPECT_NE(book.find("238.203 > 1.1f=236.5"), std::string::npos) << book;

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

// The design of that joint thickens the plate until its section at the
// web passes: σ ≤ 215 asks t ≥ 6 × 52.02e6 / (374² × 215) = 10.38, so 11.
TEST_F(LinkTest, ShearPlateDesignThickensThePlateForItsSections)
{
    CLink_BC_HH_WJ_P j;
    LayWideColumn(j);
    j.Force(LF_V) = 180e3;
    ASSERT_TRUE(j.AutoDesignWithBackup()) << j.GetMessage().str();
    EXPECT_GE(j.PlateRect().GetT().toD(), 11.0);
    EXPECT_EQ(j.Plate().GetT(), j.PlateRect().GetT());
    for (const CResultInfo& r : j.Results())
        EXPECT_TRUE(r.m_bPassed) << r.m_strItem.str() << " " << r.m_strValue.str();
}

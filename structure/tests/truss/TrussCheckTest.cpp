// The member checks of both truss designs: the force envelope and design
// forces, the rows in their order, hand values of the welds and deflections,
// the mended formulas, refusals, and the book's verdicts against the rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "../codes/CodeTestSupport.h"
#include "Code50018.h"
#include "BookExpressions.h"
#include "Mat.h"
#include "MessageSink.h"
#include "TrussTestSupport.h"

using namespace trusstest;

namespace {

// Results held by hand: no analysis, every force and displacement 0.
void ZeroResults(CTrussDesign& d)
{
    d.m_NeedCompute = false;
    for (CTrussLine& l : d.m_Lines)
        for (CReal& n : l.m_N)
            n = 0.0;
    for (CTrussPoint& p : d.m_Points)
        for (CReal& v : p.m_Disp)
            v = 0.0;
}

std::vector<std::string> Items(const CMemDesign& d)
{
    std::vector<std::string> items;
    for (const CResultInfo& r : d.m_results)
        items.push_back(r.m_strItem.c_str());
    return items;
}

const CResultInfo& Row(const CMemDesign& d, const char* item)
{
    for (const CResultInfo& r : d.m_results)
        if (r.m_strItem == item)
            return r;
    static CResultInfo none;
    ADD_FAILURE() << "no row " << item;
    return none;
}

std::string BookOf(CMemDesign& d)
{
    return codetest::TextBook([&](COutput& o) {
        d.m_pOutput = &o;
        d.Design();
    });
}

// The book's text from the line that holds `from` to the next verdict.
std::string CheckText(const std::string& book, const std::string& from)
{
    const size_t at = book.find(from);
    if (at == std::string::npos)
        return std::string();
    const size_t end = book.find("合格！", at);
    return book.substr(at, end == std::string::npos ? std::string::npos : end + 9 - at);
}

const std::vector<std::string> kRoofItems = {
    "上弦杆件强度",   "上弦杆件整稳",      "上弦杆件长细比", "上弦杆件节间变形", "下弦杆件强度",   "下弦杆件整稳",
    "下弦杆件长细比", "下弦节间变形",      "端斜腹杆强度",   "端斜腹杆整稳",     "端斜腹杆长细比", "端斜腹杆焊缝强度",
    "中斜腹杆强度",   "中斜腹杆整稳",      "中斜腹杆长细比", "中斜腹杆焊缝强度", "端腹杆强度",     "端腹杆整稳",
    "端腹杆长细比",   "直腹杆强度",        "直腹杆整稳",     "直腹杆长细比",     "直腹杆焊缝强度", "1.0恒+1.0活挠度",
    "1.0活挠度",      "1.0恒+1.0施工挠度",
};

const std::vector<std::string> kFloorItems = {
    "上弦施工阶段强度",
    "上弦施工阶段整稳",
    "上弦施工阶段长细比",
    "上弦使用阶段砼受压强度",
    "下弦杆件强度",
    "下弦杆件长细比",
    "斜腹杆强度",
    "斜腹杆整稳",
    "斜腹杆长细比",
    "斜腹杆焊缝强度",
    "端腹杆强度",
    "端腹杆长细比",
    "直腹杆强度",
    "直腹杆整稳",
    "直腹杆长细比",
    "直腹杆焊缝强度",
    "使用阶段累计挠度",
    "1.0使用活挠度",
    "1.0施工恒+1.0施工活挠度",
};

std::vector<std::string> Without(const std::vector<std::string>& items, const char* part)
{
    std::vector<std::string> kept;
    for (const std::string& i : items)
        if (i.find(part) == std::string::npos)
            kept.push_back(i);
    return kept;
}

} // namespace

// All 26 rows in order; the middle diagonals' rows only with such bars
// (more than eight panels), the vertical webs' only with verticals.
TEST(RoofTrussChecks, RowsFollowTheLayout)
{
    struct SCase {
        int panels, vertType;
        std::vector<std::string> items;
    } cases[] = {
        {17, 1, kRoofItems},
        {17, 0, Without(kRoofItems, "直腹杆")},
        {8, 1, Without(kRoofItems, "中斜腹杆")},
        {8, 0, Without(Without(kRoofItems, "中斜腹杆"), "直腹杆")},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.panels * 10 + c.vertType);
        CPTrussDesign d;
        d.m_PanelNum = {1, c.panels - 1};
        d.m_VertWebType = c.vertType;
        d.Generate();
        KindSections(d);
        ZeroResults(d);
        d.Design();
        EXPECT_EQ(Items(d), c.items);
        for (const CResultInfo& r : d.m_results)
            EXPECT_TRUE(r.m_bPassed) << r.m_strItem.c_str();
    }
}

TEST(RoofTrussChecks, ForceEnvelope)
{
    CPTrussDesign d;
    KindSections(d);
    ZeroResults(d);
    CTrussLine& a = d.m_Lines[0];
    a.m_N[TRUSS_SLOT_CONSDEAD] = -10000.0;
    a.m_N[TRUSS_SLOT_CONSLIVE] = -2000.0;
    CTrussLine& b = d.m_Lines[1];
    b.m_N[TRUSS_SLOT_DEAD] = 5000.0;
    d.Design();
    // Combination 4 governs (combination 3 gives -14.8 kN).
    EXPECT_NEAR(a.m_NMin.toD(), -15460.0, 1e-6);
    EXPECT_EQ(a.m_NMax.toD(), 0.0);
    EXPECT_NEAR(b.m_NMax.toD(), 6750.0, 1e-6);
    EXPECT_EQ(b.m_NMin.toD(), 0.0);
}

// A 10 kN diagonal at 45° and a 5 kN vertical, pipes of D 21.3 with 4 mm
// welds of throat 0.7·hf (Aw = 2 × 0.7 × 1.57 × 21.3 × 4 = 187.27 mm²):
// σf = √(σ'² + τ²) with βf once, 48.82 N/mm², and 21.88 N/mm².
TEST(RoofTrussChecks, PipeWelds)
{
    CPTrussDesign d;
    SmallLayout(d);
    d.m_Height = 500.0;
    d.Generate();
    d.m_pEndDiagSec = CPtr<CSecBase>(NewColdPipe(21.3, 2.0, 4));
    KindSections(d);
    ZeroResults(d);
    for (CTrussLine& l : d.m_Lines) {
        if (l.m_Type == TRUSS_BAR_DIAG)
            l.m_N[TRUSS_SLOT_LIVE] = 10000.0 / 1.4;
        if (l.m_Type == TRUSS_BAR_VERT)
            l.m_N[TRUSS_SLOT_LIVE] = 5000.0 / 1.4;
    }
    const std::string book = BookOf(d);
    EXPECT_NEAR(Row(d, "端斜腹杆焊缝强度").m_dValue, 48.82, 0.005);
    EXPECT_EQ(Row(d, "端斜腹杆焊缝强度").m_dLimit, 160.0);
    EXPECT_NEAR(Row(d, "直腹杆焊缝强度").m_dValue, 5000.0 / 187.2696 / 1.22, 1e-3);
    EXPECT_NEAR(Row(d, "直腹杆焊缝强度").m_dValue, 21.88, 0.005);
    const std::string weld = CheckText(book, "验算端斜腹杆焊缝强度:");
    EXPECT_NE(weld.find("端斜腹杆角度:45度"), std::string::npos) << weld;
    EXPECT_NE(weld.find("<=160，合格！"), std::string::npos) << weld;
    // Each stress line computes as printed, the root included.
    for (const char* from : {"正应力σ=", "剪应力τ=", "(σ^2+τ^2)^0.5="}) {
        const size_t at = weld.find(from);
        ASSERT_NE(at, std::string::npos) << from << weld;
        const std::string line = weld.substr(at, weld.find('\n', at) - at);
        EXPECT_EQ(codetest::BookLineMiscomputes(line), "") << line;
    }
}

// The default purlin truss end to end: the end diagonal's weld carries on
// its throat, 0.7·hf (33.42 N/mm²; 23.39 without the 0.7), and the top
// chord's two stability lines and its Euler forces compute to the results
// they print. Its trough chord is cold-formed: GB 50018-2002 5.5.2's N'E
// on the gross area with 1.165 and the amplifier 1 − φ·N/N'E (out of plane
// N'Ey at λω 190.94 is 27.69 kN and 1 − 0.19713 × 36.77/27.69 = 0.738,
// where GB 50017's 1 − 0.8·N/N'E put it past buckling).
TEST(RoofTrussChecks, DefaultTrussWeldAndStabilityLines)
{
    CPTrussDesign d;
    KindSections(d);
    const std::string book = BookOf(d);
    ASSERT_FALSE(d.m_results.empty()) << book;
    EXPECT_NEAR(Row(d, "端斜腹杆焊缝强度").m_dValue, 33.42, 0.005);
    const size_t outOfPlane = book.find("上弦杆件平面外压弯稳定验算：");
    ASSERT_NE(outOfPlane, std::string::npos) << book;
    EXPECT_NE(book.find("/(1-0.197125×", outOfPlane), std::string::npos) << book.substr(outOfPlane, 1000);
    EXPECT_EQ(book.find("≤0，构件已失稳", outOfPlane), std::string::npos) << book.substr(outOfPlane, 1000);
    // The Euler force lines, π as the number it is.
    for (const char* index : {"N'Ex=", "N'Ey="}) {
        const size_t at = book.find(index);
        ASSERT_NE(at, std::string::npos) << index << book;
        std::string line = book.substr(at, book.find("kN", at) - at);
        EXPECT_EQ(line.find("3.141"), std::string::npos) << line;
        for (size_t pi; (pi = line.find("π")) != std::string::npos;)
            line.replace(pi, std::string("π").size(), "3.141592653589793");
        EXPECT_EQ(codetest::BookLineMiscomputes(line), "") << line;
    }
    for (const char* head : {"上弦杆件平面内压弯稳定验算：", "上弦杆件平面外压弯稳定验算："}) {
        const size_t at = book.find("σ=", book.find(head));
        ASSERT_NE(at, std::string::npos) << head << book;
        // The expression, then its result on the next line.
        const size_t end = book.find('\n', at);
        const size_t next = book.find_first_not_of('\t', end + 1);
        const std::string line = book.substr(at, end - at) + book.substr(next, book.find('\n', next) - next);
        EXPECT_EQ(codetest::BookLineMiscomputes(line), "") << line;
    }
}

// Deflection rows: limits by the span, the first node on a tie.
TEST(RoofTrussChecks, Deflections)
{
    CPTrussDesign d;
    KindSections(d);
    ZeroResults(d);
    d.m_Points[2].m_Disp[TRUSS_SLOT_DEAD] = -10.0;
    d.m_Points[4].m_Disp[TRUSS_SLOT_DEAD] = -7.0;
    d.m_Points[4].m_Disp[TRUSS_SLOT_LIVE] = -3.0;
    d.m_Points[6].m_Disp[TRUSS_SLOT_CONSDEAD] = -30.0;
    d.m_Points[6].m_Disp[TRUSS_SLOT_CONSLIVE] = -20.0;
    const std::string book = BookOf(d);
    EXPECT_EQ(Row(d, "1.0恒+1.0活挠度").m_dLimit, 48.0);
    EXPECT_EQ(Row(d, "1.0活挠度").m_dLimit, 40.0);
    EXPECT_EQ(Row(d, "1.0恒+1.0施工挠度").m_dLimit, 48.0);
    EXPECT_EQ(Row(d, "1.0恒+1.0活挠度").m_dValue, 10.0);
    EXPECT_EQ(Row(d, "1.0活挠度").m_dValue, 3.0);
    EXPECT_FALSE(Row(d, "1.0恒+1.0施工挠度").m_bPassed);
    EXPECT_NE(book.find("1.0恒+1.0活有限元分析最大结点挠度变形为10mm, 对应结点号为3"), std::string::npos);
    EXPECT_NE(book.find("50>48，不合格！"), std::string::npos);
}

// The panel deflection and the load split use the cosine of the slope
// f/L, 1/√(1 + i²), not the cosine of i taken as an angle; the book prints it.
TEST(RoofTrussChecks, SlopeCosine)
{
    CPTrussDesign d;
    // The steepest slope the truss takes (f/L 0.1).
    d.m_Slope = 0.1;
    KindSections(d);
    ZeroResults(d);
    const std::string book = BookOf(d);
    const double c = 1.0 / std::sqrt(1.01);
    CSecBase& St = *d.m_pTopSec;
    const double Lt = 12000.0 / 17, qt = (0.0001 + 0.0005) * 1500.0;
    const double v = qt * std::pow(Lt, 4) * c / (185.0 * 206000.0 * std::fabs(St.Get(SEC_IX).toD()));
    EXPECT_NEAR(Row(d, "上弦杆件节间变形").m_dValue, v, v * 1e-9);
    const double q = 1.2 * 0.0001 * 1500 + 1.4 * 0.0005 * 1500;
    const double Mx = q * c * Lt * Lt / 10.0, My = q * 0.1 * c * 3000.0 * 3000.0 / 10.0;
    const double s1 = Mx / St.Get(SEC_WX).toD() + My / St.Get(SEC_WY).toD();
    EXPECT_NEAR(Row(d, "上弦杆件强度").m_dValue, s1, s1 * 1e-9);
    EXPECT_NE(book.find("×0.995037/206000/"), std::string::npos);
    EXPECT_EQ(book.find("cos("), std::string::npos);
}

// Past 1 − 0.8·N/N'Ex ≤ 0 the top chord has buckled: the row fails. Just
// past it the bending term turns large and negative, and with the chord
// held out of plane the governing stress would come out as 0 and pass.
TEST(RoofTrussChecks, TopChordPastBucklingFails)
{
    CPTrussDesign d;
    d.m_OutPlaneFixed = true;
    SetAllSections(d, *Rect());
    ZeroResults(d);
    const double A = 1000.0, ix = 50.0 / std::sqrt(12.0), lx = 12000.0 / 17 / ix;
    const double NEx = 9.869604401088772 * 206000.0 * A / (lx * lx) / 1.1;
    for (CTrussLine& l : d.m_Lines)
        if (l.m_Type == TRUSS_BAR_TOP)
            l.m_N[TRUSS_SLOT_CONSDEAD] = -1.2505 * NEx / 1.35;
    const std::string book = BookOf(d);
    EXPECT_FALSE(Row(d, "上弦杆件整稳").m_bPassed);
    const std::string text = CheckText(book, "上弦杆件平面内压弯稳定验算：");
    EXPECT_NE(text.find("≤0，构件已失稳"), std::string::npos) << text;
    EXPECT_NE(text.find("，构件已失稳，不合格！"), std::string::npos) << text;
    // The row keeps a figure: N/(φx·A), never less than N/A (φ ≤ 1).
    const double Nc = 1.2505 * NEx, sigma = -Row(d, "上弦杆件整稳").m_dValue;
    EXPECT_TRUE(std::isfinite(sigma));
    EXPECT_GE(sigma, Nc / A * (1.0 - 1e-9));
    EXPECT_EQ(book.find("inf"), std::string::npos);
}

// The web welds run round a pipe (1.57·D a side): a welded web of another
// section, which only a damaged file holds, has no diameter. Its weld row
// fails and its book line says why, with no figure divided by 0.
TEST(RoofTrussChecks, AWeldedWebThatIsNoPipeFailsItsWeldRowWithoutANonFiniteFigure)
{
    CPTrussDesign d;
    SetAllSections(d, *Rect());
    ZeroResults(d);
    for (CTrussLine& l : d.m_Lines)
        if (l.m_Type == TRUSS_BAR_DIAG)
            l.m_N[TRUSS_SLOT_CONSDEAD] = -20000.0;
    const std::string book = BookOf(d);
    const CResultInfo& row = Row(d, "端斜腹杆焊缝强度");
    EXPECT_FALSE(row.m_bPassed);
    EXPECT_TRUE(std::isfinite(row.m_dValue));
    EXPECT_NE(book.find("端斜腹杆不是圆管截面，无法按圆管焊缝验算，不合格！"), std::string::npos);
    EXPECT_EQ(book.find("nan"), std::string::npos);
    EXPECT_EQ(book.find("inf"), std::string::npos);
}

// A wind pressure compresses the top chord through 1.2D + 1.4W and bends it
// by 1.4·wk·Lt²/10 (GB 50009-2001 3.2.3; GB 50018-2002 5.5.1 σ = N/Ae +
// Mx/Wex): with no dead or live load, wk = 0.5 kN/m² × 1.5 m = 0.75 N/mm and
// Lt = 12000/17 mm, Mx = 1.4 × 0.75 × 705.88²/10 = 52318 N·mm; with 14 kN,
// σ ≥ 14000/A + Mx/Wx of the gross section.
TEST(RoofTrussChecks, TopChordUnderWindPressureTakesItsBending)
{
    CPTrussDesign d;
    KindSections(d);
    ZeroResults(d);
    d.m_Dead = 0.0;
    d.m_Live = 0.0;
    d.m_Wind = 0.0005;
    for (CTrussLine& l : d.m_Lines)
        if (l.m_Type == TRUSS_BAR_TOP)
            l.m_N[TRUSS_SLOT_WIND] = -10000.0;
    const std::string book = BookOf(d);
    const CSecBase& St = *d.m_pTopSec;
    const double Lt = 12000.0 / 17, Mx = 1.4 * 0.75 * Lt * Lt / 10.0;
    EXPECT_NEAR(Mx, 52318.0, 1.0);
    const double least = 14000.0 / St.Get(SEC_A).toD() + Mx / St.Get(SEC_WX).toD();
    EXPECT_GE(Row(d, "上弦杆件强度").m_dValue, least * (1.0 - 1e-9));
    EXPECT_GE(-Row(d, "上弦杆件整稳").m_dValue, least * (1.0 - 1e-9));
    EXPECT_NE(book.find("风压控制上弦杆件平面内荷载设计值"), std::string::npos);
}

// A wind pressure adds to gravity: the dead load is unfavourable (γG 1.2,
// GB 50009-2001 3.2.5) and the roof live load joins with ψc 0.7 (3.2.3).
// Top chord slot forces D −10 kN, L −5 kN, W −8 kN: 1.2D + 1.4L = −19 kN,
// 1.0D + 1.4W = −21.2 kN (all the old envelope took), 1.2D + 1.4W + 0.98L =
// −12 − 11.2 − 4.9 = −28.1 kN. Line loads (s = 1.5 m, no self weight): gd =
// 0.45, gl = 0.75, wk = 0.9 N/mm; in the plane qx = 1.2·0.45·c + 1.4·0.9 +
// 0.98·0.75·c = 1.275·c + 1.26 N/mm against the gravity 1.59·c.
TEST(RoofTrussChecks, WindPressureTakesTheDeadLoadAsUnfavourableAndJoinsTheLiveLoad)
{
    CPTrussDesign d;
    KindSections(d);
    ZeroResults(d);
    d.m_SelfWeight = false;
    d.m_Spacing = 1500.0;
    d.m_Dead = 0.0003;
    d.m_Live = 0.0005;
    d.m_Wind = 0.0006;
    for (CTrussLine& l : d.m_Lines)
        if (l.m_Type == TRUSS_BAR_TOP) {
            l.m_N[TRUSS_SLOT_DEAD] = -10000.0;
            l.m_N[TRUSS_SLOT_LIVE] = -5000.0;
            l.m_N[TRUSS_SLOT_WIND] = -8000.0;
        }
    const std::string book = BookOf(d);
    for (const CTrussLine& l : d.m_Lines) {
        if (l.m_Type == TRUSS_BAR_TOP) {
            EXPECT_NEAR(l.m_NMin.toD(), -28100.0, 1e-6);
        }
    }
    const double i = d.m_Slope.toD(), c = 1.0 / std::sqrt(1.0 + i * i);
    const double Lt = 12000.0 / 17, Mx = (1.275 * c + 1.26) * Lt * Lt / 10.0;
    const CSecBase& St = *d.m_pTopSec;
    const double least = 28100.0 / St.Get(SEC_A).toD() + Mx / St.Get(SEC_WX).toD();
    EXPECT_GE(Row(d, "上弦杆件强度").m_dValue, least * (1.0 - 1e-9));
    EXPECT_NE(book.find("风压控制上弦杆件平面内荷载设计值"), std::string::npos);
}

// The floor truss's top chord past 1 − 0.8·N/N'Ex ≤ 0 in the construction
// stage (GB 50017-2003 5.2.2-1 has no figure there) fails on the finite
// N/(φx·A), at least N/A.
TEST(FloorTrussChecks, TopChordPastBucklingFailsOnAFiniteFigure)
{
    CFTrussDesign d;
    KindSections(d);
    ZeroResults(d);
    const double N = 2.0e6;
    for (CTrussLine& l : d.m_Lines)
        if (l.m_Type == TRUSS_BAR_TOP)
            l.m_N[TRUSS_SLOT_CONSDEAD] = -N / 1.35;
    const std::string book = BookOf(d);
    const CResultInfo& row = Row(d, "上弦施工阶段整稳");
    EXPECT_FALSE(row.m_bPassed);
    EXPECT_TRUE(std::isfinite(row.m_dValue));
    EXPECT_GE(-row.m_dValue, N / d.m_pTopSec->Get(SEC_A).toD() * (1.0 - 1e-9));
    const std::string text = CheckText(book, "上弦施工阶段平面内压弯稳定验算：");
    EXPECT_NE(text.find("≤0，构件已失稳"), std::string::npos) << text;
    EXPECT_EQ(book.find("inf"), std::string::npos);
}

// The verdict lines follow the rows' own tests: a value within the
// tolerance of its limit passes with "<=", one beyond fails with ">"; the
// rows are the same with and without a writer.
TEST(RoofTrussChecks, BookVerdictsFollowTheRows)
{
    CPTrussDesign d;
    KindSections(d);
    ZeroResults(d);
    const double Av = d.m_pVertSec->Get(SEC_A).toD(), fv = d.m_pVertSec->GetF().toD();
    const double Ae = d.m_pEndWebSec->Get(SEC_A).toD(), fe = d.m_pEndWebSec->GetF().toD();
    for (CTrussLine& l : d.m_Lines) {
        if (l.m_Type == TRUSS_BAR_VERT)
            l.m_N[TRUSS_SLOT_LIVE] = (fv + 0.0004) * Av / 1.4;
        if (l.m_Type == TRUSS_BAR_ENDWEB)
            l.m_N[TRUSS_SLOT_LIVE] = (fe + 1.0) * Ae / 1.4;
    }
    d.Design();
    const CResultInfos plain = d.m_results;
    const std::string book = BookOf(d);
    ASSERT_EQ(d.m_results.size(), plain.size());
    for (size_t i = 0; i < plain.size(); ++i) {
        EXPECT_EQ(d.m_results[i].m_strItem, plain[i].m_strItem);
        EXPECT_EQ(d.m_results[i].m_dValue, plain[i].m_dValue);
        EXPECT_EQ(d.m_results[i].m_bPassed, plain[i].m_bPassed);
    }
    EXPECT_TRUE(Row(d, "直腹杆强度").m_bPassed);
    EXPECT_FALSE(Row(d, "端腹杆强度").m_bPassed);
    const std::string vert = CheckText(book, "验算直腹杆强度:");
    EXPECT_NE(vert.find("<=" + std::to_string(int(fv)) + "，合格！"), std::string::npos) << vert;
    const std::string end = CheckText(book, "验算端腹杆强度:");
    EXPECT_NE(end.find(">" + std::to_string(int(fe)) + "，不合格！"), std::string::npos) << end;
    // One red verdict: the end web's strength (its slenderness has no force
    // in it, its stability no compression).
    size_t red = 0;
    for (size_t at = book.find("不合格！"); at != std::string::npos; at = book.find("不合格！", at + 1))
        ++red;
    EXPECT_EQ(red, 1u);
    EXPECT_EQ(d.m_pOutput, nullptr);
}

TEST(RoofTrussChecks, OutOfPlaneRestraintAndHangingLoadTexts)
{
    CPTrussDesign d;
    d.m_OutPlaneFixed = true;
    d.m_Hang = 0.0002;
    d.GuideForce();
    KindSections(d);
    ZeroResults(d);
    for (CTrussLine& l : d.m_Lines)
        l.m_N[TRUSS_SLOT_DEAD] = l.m_Type == TRUSS_BAR_TOP ? -10000.0 : 10000.0;
    std::string book = BookOf(d);
    EXPECT_NE(book.find("平面外全约束不需要计算"), std::string::npos);
    EXPECT_EQ(book.find("上弦杆件平面外压弯稳定验算"), std::string::npos);
    const double ix = d.m_pTopSec->Get(SEC_IXR).toD();
    EXPECT_NEAR(Row(d, "上弦杆件长细比").m_dValue, 12000.0 / 17 / ix, 1e-9);
    EXPECT_NE(book.find("下弦杆件弯距设计值计算"), std::string::npos);
    EXPECT_NE(book.find("下弦杆件吊挂荷载：0.3kN/m"), std::string::npos);

    d.m_Hang = 0.0;
    d.GuideForce();
    book = BookOf(d);
    EXPECT_EQ(book.find("下弦杆件弯距设计值计算"), std::string::npos);
    // Without a hanging load the strength text follows the group heading
    // with no moment lines.
    const size_t heading = book.find("下弦杆件验算");
    ASSERT_NE(heading, std::string::npos);
    const size_t strength = book.find("验算下弦杆件强度:", heading);
    ASSERT_NE(strength, std::string::npos);
    EXPECT_EQ(book.substr(heading, strength - heading).find("弯距"), std::string::npos);
}

// A bar without a section keeps the previous rows; a truss without a kind
// its checks need is refused with a message and left without rows, and one
// without panels is refused by its span's rule (one failing row).
TEST(TrussChecks, Refusals)
{
    CPTrussDesign d;
    KindSections(d);
    ZeroResults(d);
    d.Design();
    ASSERT_EQ(d.m_results.size(), 26u);
    d.m_Lines[3].m_pSec.reset();
    {
        CMessageCollector said;
        const std::string book = BookOf(d);
        EXPECT_NE(book.find("某些构件没有指定截面，无法进行计算。"), std::string::npos);
        EXPECT_TRUE(said.Said("某些构件没有指定截面"));
    }
    EXPECT_EQ(d.m_results.size(), 26u);

    struct SCase {
        std::function<void(CTrussDesign&)> spoil;
        const char* message;
    } cases[] = {
        {[](CTrussDesign& t) {
             t.m_Lines.erase(std::remove_if(t.m_Lines.begin(), t.m_Lines.end(),
                                            [](const CTrussLine& l) { return l.m_Type == TRUSS_BAR_ENDWEB; }),
                             t.m_Lines.end());
         },
         "桁架中没有端腹杆，无法进行计算。"},
        {[](CTrussDesign& t) {
             t.m_VertWebType = 0;
             t.Generate();
             t.m_VertWebType = 1;
         },
         "桁架中没有直腹杆，无法进行计算。"},
        {[](CTrussDesign& t) {
             t.m_TopLen.clear();
             t.Generate();
         },
         "桁架跨度必须大于2500mm！"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.message);
        CPTrussDesign roof;
        CFTrussDesign floor;
        for (CTrussDesign* t : {static_cast<CTrussDesign*>(&roof), static_cast<CTrussDesign*>(&floor)}) {
            c.spoil(*t);
            for (CTrussLine& l : t->m_Lines)
                l.SetSec(Rect().get());
            ZeroResults(*t);
            t->m_results.Add(CResultInfo());
            CMessageCollector said;
            t->Design();
            EXPECT_TRUE(said.Said(c.message)) << said.Joined().c_str();
            EXPECT_LE(t->m_results.size(), 1u);
            for (const CResultInfo& r : t->m_results)
                EXPECT_FALSE(r.m_bPassed);
        }
    }
}

TEST(FloorTrussChecks, DesignForcesKeepTheSignOfTheLargerCombination)
{
    // N0 and N1 that give the two combinations asked for.
    auto forces = [](double c1, double c2, CReal* N) {
        const double det = 1.2 * 0.98 - 1.4 * 1.35;
        N[0] = (c1 * 0.98 - 1.4 * c2) / det;
        N[1] = (1.2 * c2 - 1.35 * c1) / det;
    };
    CFTrussDesign d;
    KindSections(d);
    ZeroResults(d);
    forces(-100000.0, -90000.0, d.m_Lines[0].m_N);
    forces(50000.0, -60000.0, d.m_Lines[1].m_N);
    d.m_Lines[2].m_N[TRUSS_SLOT_CONSDEAD] = -10000.0;
    d.Design();
    EXPECT_NEAR(d.m_Lines[0].m_NMax.toD(), -100000.0, 1e-6);
    EXPECT_NEAR(d.m_Lines[1].m_NMax.toD(), -60000.0, 1e-6);
    EXPECT_NEAR(d.m_Lines[2].m_NMin.toD(), -13500.0, 1e-6);
    EXPECT_EQ(d.m_Lines[2].m_NMax.toD(), 0.0);
}

// 15 rows without vertical webs, 19 with; the end webs and the verticals
// are judged against their own steel.
TEST(FloorTrussChecks, RowsAndTheWebsOwnStrengths)
{
    CFTrussDesign d;
    KindSections(d);
    ZeroResults(d);
    d.Design();
    EXPECT_EQ(Items(d), Without(kFloorItems, "直腹杆"));

    d.m_VertWebType = 2;
    d.Generate();
    KindSections(d);
    CSecRound q345;
    q345.SetMat(codetest::Steel(QD_STEEL_Q345, 345.0));
    for (CTrussLine& l : d.m_Lines)
        if (l.m_Type == TRUSS_BAR_ENDWEB || l.m_Type == TRUSS_BAR_VERT)
            l.SetSec(&q345);
    ZeroResults(d);
    d.Design();
    EXPECT_EQ(Items(d), kFloorItems);
    const double own = q345.GetF().toD(), diag = d.m_pWebSec->GetF().toD();
    ASSERT_NE(own, diag);
    for (const char* item : {"端腹杆强度", "直腹杆强度", "直腹杆整稳"})
        EXPECT_EQ(Row(d, item).m_dLimit, own) << item;
    EXPECT_EQ(Row(d, "斜腹杆强度").m_dLimit, diag);
}

// The lap welds of the webs on the chords carry on a throat of 0.7·hf
// (GB 50017 7.1.3): 10 kN on two welds over a 50 mm lap up the chord's leg,
// 50/sinθ along a diagonal at θ to the chord, 50 mm along a vertical; each
// weld counts its length less 2·hf, its ends not being returned.
TEST(FloorTrussChecks, WebWeldsCarryOnTheirThroat)
{
    CFTrussDesign d;
    d.m_VertWebType = 2;
    d.Generate();
    KindSections(d);
    ZeroResults(d);
    double theta = -1.0;
    for (CTrussLine& l : d.m_Lines) {
        if (l.m_Type != TRUSS_BAR_DIAG && l.m_Type != TRUSS_BAR_VERT)
            continue;
        l.m_N[TRUSS_SLOT_LIVE] = 10000.0 / 1.4;
        if (l.m_Type == TRUSS_BAR_DIAG && theta < 0.0)
            theta = std::atan(std::fabs((l.m_Start.y - l.m_End.y).toD()) / std::fabs((l.m_Start.x - l.m_End.x).toD()));
    }
    d.Design();
    const double hd = d.m_DiagWeld.toD(), hv = d.m_VertWeld.toD();
    EXPECT_NEAR(Row(d, "斜腹杆焊缝强度").m_dValue, 10000.0 / (2 * 0.7 * (50.0 / std::sin(theta) - 2 * hd) * hd), 1e-6);
    EXPECT_NEAR(Row(d, "直腹杆焊缝强度").m_dValue, 10000.0 / (2 * 0.7 * (50.0 - 2 * hv) * hv), 1e-6);
}

// The cumulative use-stage deflection: the construction dead load on the
// steel truss, the rest of the dead load (hanging and point loads included)
// and the live load on the composite truss.
TEST(FloorTrussChecks, CumulativeDeflection)
{
    CFTrussDesign d;
    KindSections(d);
    ZeroResults(d);
    CTrussPoint& p = d.m_Points[5];
    p.m_Disp[TRUSS_SLOT_DEAD] = -2.0;
    p.m_Disp[TRUSS_SLOT_CONSDEAD_COMPOSITE] = -1.5;
    p.m_Disp[TRUSS_SLOT_LIVE] = -1.0;
    p.m_Disp[TRUSS_SLOT_CONSDEAD] = -3.0;
    p.m_Disp[TRUSS_SLOT_CONSLIVE] = -0.5;
    d.Design();
    EXPECT_NEAR(Row(d, "使用阶段累计挠度").m_dValue, 3.0 + (2.0 - 1.5) + 1.0, 1e-12);
    EXPECT_EQ(Row(d, "1.0使用活挠度").m_dValue, 1.0);
    EXPECT_EQ(Row(d, "1.0施工恒+1.0施工活挠度").m_dValue, 3.5);
    EXPECT_NEAR(Row(d, "使用阶段累计挠度").m_dLimit, 7500.0 / 360.0, 1e-12);
}

// The default floor truss (7.5 m, L/360 = 20.83) under a hanging load of
// 3.0 kN/m²: with the hanging load wholly on the composite truss the
// cumulative deflection is 21.04 and fails (scaling it by (D − CD)/D gave
// 16.83).
TEST(FloorTrussChecks, HangingLoadBendsTheCompositeTrussInFull)
{
    CFTrussDesign d;
    d.m_Hang = 0.003;
    d.Generate();
    KindSections(d);
    d.Design();
    const CResultInfo& row = Row(d, "使用阶段累计挠度");
    EXPECT_NEAR(std::fabs(row.m_dValue), 21.04, 0.005);
    EXPECT_FALSE(row.m_bPassed);
}

TEST(FloorTrussChecks, TopChordTexts)
{
    CFTrussDesign d;
    KindSections(d);
    ZeroResults(d);
    // A top chord in tension in the construction stage: the bending alone.
    for (CTrussLine& l : d.m_Lines)
        if (l.m_Type == TRUSS_BAR_TOP)
            l.m_N[TRUSS_SLOT_CONSDEAD] = 1000.0;
    std::string book = BookOf(d);
    const double M = (1.35 * 0.0025 * 1250.0 + 0.98 * 0.0005 * 1250.0) * 750.0 * 750.0 / 10.0;
    const double Wx = d.m_pTopSec->Get(SEC_WX).toD();
    EXPECT_NEAR(Row(d, "上弦施工阶段强度").m_dValue, M / Wx, 1e-9);
    EXPECT_NEAR(Row(d, "上弦施工阶段整稳").m_dValue, -M / Wx, 1e-9);
    EXPECT_NE(book.find("考虑构件自重：0kN/m"), std::string::npos);
    EXPECT_EQ(book.find("直腹杆验算"), std::string::npos);

    // Past buckling the row fails.
    for (CTrussLine& l : d.m_Lines)
        if (l.m_Type == TRUSS_BAR_TOP)
            l.m_N[TRUSS_SLOT_CONSDEAD] = -2.0e6;
    book = BookOf(d);
    EXPECT_FALSE(Row(d, "上弦施工阶段整稳").m_bPassed);
    EXPECT_NE(CheckText(book, "上弦施工阶段平面内压弯稳定验算：").find("，不合格！"), std::string::npos);
}

// The default joist at a live load of 5 kN/m², analysed by the engine. Its
// diagonals are HPB235 rods of 20 mm, 474.3 mm long (150 across, 450 up):
// - stability: λ = 474.34/5 = 94.87; GB 50017-2003 appendix C's table is
//   read at λ·√(fy/235) with the yield strength, λn = λ/π·√(235/206000) =
//   1.0199, and the rolled rod is class a: φ = 0.67706 (0.68398 with the
//   rod's own E of 210 000);
// - weld: θ = atan(450/150) = 71.565°, lw = 50/sin θ − 2·4 = 44.705 mm on
//   each side, τ = N/(2·0.7·4·44.705).
TEST(FloorTrussChecks, DiagonalRodsOfTheDefaultJoistAtFiveKilonewtons)
{
    CFTrussDesign d;
    d.m_Live = 0.005;
    KindSections(d);
    d.Design();
    double nMax = 0.0, nMin = 0.0;
    for (const CTrussLine& l : d.m_Lines)
        if (l.m_Type == TRUSS_BAR_DIAG) {
            nMax = std::max({nMax, std::fabs(l.m_NMax.toD()), std::fabs(l.m_NMin.toD())});
            nMin = std::min({nMin, l.m_NMax.toD(), l.m_NMin.toD()});
        }
    ASSERT_GT(nMax, 0.0);
    ASSERT_LT(nMin, 0.0);
    const double A = M_PI * 100.0, lambda = std::hypot(150.0, 450.0) / 5.0;
    const double ln = lambda / M_PI * std::sqrt(235.0 / 206000.0);
    const double t = 0.986 + 0.152 * ln + ln * ln;
    const double phi = (t - std::sqrt(t * t - 4 * ln * ln)) / (2 * ln * ln);
    EXPECT_NEAR(phi, 0.67706, 1e-5);
    // To the rounding of the section's area and radius.
    EXPECT_NEAR(Row(d, "斜腹杆整稳").m_dValue, nMin / A / phi, 5e-4 * std::fabs(nMin / A / phi));
    const double lw = 50.0 / std::sin(std::atan(3.0)) - 8.0;
    EXPECT_NEAR(lw, 44.705, 1e-3);
    EXPECT_NEAR(Row(d, "斜腹杆焊缝强度").m_dValue, nMax / (2 * 0.7 * 4 * lw), 1e-6 * nMax);
}

// The default joist's panels scaled by 1.1, 480 high, dead 4.0 and live
// 2.6 kN/m²: its HPB235 rod diagonals (20 mm, λ 101.5) read table C-1 of
// GB 50017-2003 at
// λ·√(235/235) (class a: 0.630 at 101, 0.622 at 102), φ 0.6261, not the
// 0.6335 of the rod's own E of 210 000: 41.416 kN/(0.6261 × 314.16) =
// 210.57 > 210 fails where 208.07 passed.
TEST(FloorTrussChecks, RodDiagonalsReadTheTableAtTheirYieldStrength)
{
    CFTrussDesign d;
    for (CReal& len : d.m_TopLen)
        len = len * CReal(1.1);
    for (CReal& len : d.m_BottomLen)
        len = len * CReal(1.1);
    d.m_Height = 480.0;
    d.m_Dead = 0.004;
    d.m_Live = 0.0026;
    d.Generate();
    KindSections(d);
    d.Design();
    double nMin = 0.0, length = 0.0;
    for (const CTrussLine& l : d.m_Lines)
        if (l.m_Type == TRUSS_BAR_DIAG && std::min(l.m_NMax.toD(), l.m_NMin.toD()) < nMin) {
            nMin = std::min(l.m_NMax.toD(), l.m_NMin.toD());
            length = std::hypot((l.m_Start.x - l.m_End.x).toD(), (l.m_Start.y - l.m_End.y).toD());
        }
    const double lambda = length / 5.0;
    ASSERT_NEAR(lambda, 101.5, 0.05);
    const double phi = 0.630 + (0.622 - 0.630) * (lambda - 101.0);
    const double sigma = -nMin / (phi * M_PI * 100.0);
    EXPECT_NEAR(nMin, -41416.0, 1.0);
    EXPECT_NEAR(sigma, 210.57, 0.1);
    const CResultInfo row = Row(d, "斜腹杆整稳");
    EXPECT_NEAR(std::fabs(row.m_dValue), sigma, 5e-4 * sigma);
    EXPECT_FALSE(row.m_bPassed);
}

// GB 50018-2002 5.6.7: the top chord's effective section follows the stress
// gradient of its compression with both moments, not the compression alone.
// Span 15 m in 20 panels, 750 deep, 1.8 m spacing, dead 0.15 and live 0.62
// kN/m², w0 0.6 kN/m²: Ae = 527.5 mm² (570.3 from N alone).
// 15 m, 20 panels, h 750, spacing 1.8 m, D 0.15, L 0.62: the top chord's
// stability takes the effective section of its gravity compression with both
// moments, about that section's own centroid (Ae 527.48, Wex 8 268.1, Wey
// 10 825.7; about the gross axes 8 060 and 10 862.7), also where the uplift
// of w0 0.88 (bottom brace 750) makes its tension the larger force. The
// chord, a trough symmetric about y, twists as it bends about y between its
// braces 3 m apart (GB 50018-2002 5.2.3), with its constants on the walls'
// centre lines (A 5.7844 cm², iy 3.9148, ix 2.2169, e0 3.7718 cm, It
// 0.11478 cm⁴, Iω 128.32 cm⁶): λy = 76.632, s² = 76.632²/5.7844 ×
// (128.32/300² + 0.039 × 0.11478) = 5.9920 cm², i0² = 34.467 cm²,
// λω = 76.632 × √(3.37608 + √(3.37608² − 3.37792)) = 190.94, φ = 0.199 −
// 0.938 × 0.002 = 0.19713 (φ of λy alone gave 210.03). The cold-formed
// chord's beam-column check is GB 50018-2002 5.5.2's: N'E = π²·E·A/(1.165·
// λ²) on the gross A 578.44 and the amplifier 1 − φ·N/N'E. Out of plane the
// chord buckles about y with the twist, so N'Ey takes λω as φy does
// (5.5.5): 9.8696 × 206 000 × 578.44/(1.165 × 190.94²) = 27.689 kN,
// 1 − 0.19713 × 70.386/27.689 = 0.49889; in plane, λx = 750/22.169 =
// 33.831, N'Ex = 882.00 kN, 1 − 0.19713 × 70.386/882.00 = 0.98427:
// 70 386/(0.19713 × 527.48) + 105 978/(8 268.1 × 0.98427) + 84 782/10 825.7
// = 676.90 + 13.02 + 7.83 = 697.75; out of plane, φbx by GB 50018-2002
// A.2.1 with η = 0 (no load placed off the shear centre), ξ1 = 1.13, μb = 1
// and the panel's 750 in ζ: ζ = 4 × 128.32e6/(59.5² × 886 497) + 0.156 ×
// 1 147.8/886 497 × (750/59.5)² = 0.16355 + 0.03209 = 0.19564, φb = 4320 ×
// 578.44 × 59.5/(76.632² × 8 395.8) × 1.13 × √0.19564 = 1.5072 > 0.7, φ′b =
// 1.091 − 0.274/1.5072 = 0.9092; 676.93 + 105 978/(0.9092 × 8 268.1) +
// 84 782/(10 825.7 × 0.49889) = 676.93 + 14.10 + 15.70 = 706.72 > 205
// governs (GB 50017's 1.1, 0.8 and effective area put it past buckling, and
// the row at 698.46).
TEST(RoofTrussChecks, TopChordEffectiveSectionTakesTheMoments)
{
    for (double w0 : {0.0006, 0.00088}) {
        SCOPED_TRACE(w0);
        CPTrussDesign d;
        d.m_TopLen = {750.0, 750.0};
        d.m_BottomLen = {375.0, 750.0};
        d.m_PanelNum = {1, 19};
        d.m_Height = 750.0;
        d.m_Spacing = 1800.0;
        d.m_Dead = 0.00015;
        d.m_Live = 0.00062;
        d.m_W0 = w0;
        if (w0 > 0.0006)
            d.m_BottomBraceLen = 750.0;
        d.GetWindLoad();
        d.Generate();
        KindSections(d);
        const std::string book = BookOf(d);
        const size_t at = book.find("验算上弦杆件稳定：");
        ASSERT_NE(at, std::string::npos) << book;
        EXPECT_NE(book.find("/5.2747", at), std::string::npos) << book.substr(at, 900);
        // The book shows λω's working where it shows the slenderness.
        const size_t lw = book.find("λω=λy×{", at);
        ASSERT_NE(lw, std::string::npos) << book.substr(at, 1500);
        EXPECT_NE(book.find("=190.93", lw), std::string::npos) << book.substr(lw, 300);
        const CResultInfo& row = Row(d, "上弦杆件整稳");
        EXPECT_NEAR(std::fabs(row.m_dValue), 706.72, 0.05);
        EXPECT_FALSE(row.m_bPassed);
        EXPECT_EQ(book.find("≤0，构件已失稳", lw), std::string::npos) << book.substr(lw, 2000);
        EXPECT_NE(book.find("/(1.165×190.938^2)/10=27.68", lw), std::string::npos) << book.substr(lw, 2000);
        EXPECT_NE(book.find("φbx=0.9092", lw), std::string::npos) << book.substr(lw, 2000);
    }
}

// Under uplift the top chord's tension comes from 1.0D + 1.4W, and its
// strength row takes that case's own moments: gD = 0.15×1.8 = 0.27 kN/m,
// wk·s = −1.3×0.92×1.05×1.8 = −2.2604 kN/m, in plane
// |0.27 cosα + 1.4 wk·s| = 2.8950 kN/m, Mx = 2.8950×0.75²/10 = 0.16284 kN·m,
// out of plane 0.27 sinα, My = 0.01213 kN·m: on the gross A 578.44,
// Wx 8 395.8, Wy 11 820.1 the row is 207.14 > 205 (the gravity moments gave
// 203.34).
TEST(RoofTrussChecks, TopChordUnderUpliftTakesTheWindCasesMoments)
{
    CPTrussDesign d;
    d.m_TopLen = {750.0, 750.0};
    d.m_BottomLen = {375.0, 750.0};
    d.m_PanelNum = {1, 19};
    d.m_Height = 750.0;
    d.m_Spacing = 1800.0;
    d.m_Dead = 0.00015;
    d.m_Live = 0.0005;
    d.m_W0 = 0.00092;
    d.m_BottomBraceLen = 750.0;
    d.GetWindLoad();
    d.Generate();
    KindSections(d);
    BookOf(d);
    double N = 0.0;
    for (const CTrussLine& l : d.m_Lines)
        if (l.m_Type == TRUSS_BAR_TOP && l.m_NMax.toD() > N)
            N = l.m_NMax.toD();
    const double c = 1.0 / std::sqrt(1.0025), sa = 0.05 / std::sqrt(1.0025);
    const double wks = -1.3 * 0.00092 * 1.05 * 1800.0;
    const double Mx = std::fabs(0.27 * c + 1.4 * wks) * 750.0 * 750.0 / 10.0;
    const double My = 0.27 * sa * 3000.0 * 3000.0 / 10.0;
    const CResultInfo& row = Row(d, "上弦杆件强度");
    EXPECT_NEAR(row.m_dValue, N / 578.44 + Mx / 8395.76 + My / 11820.1, 0.01);
    EXPECT_NEAR(row.m_dValue, 207.14, 0.01);
    EXPECT_FALSE(row.m_bPassed);
}

// Both default trusses, analysed and checked: every expression line of the
// text book re-computes to its printed result within 0.5 %, re-read by a
// reader of our own, and no negative operand stands unbracketed.
TEST(TrussChecks, WholeBooksRecompute)
{
    CPTrussDesign roof;
    KindSections(roof);
    CFTrussDesign floor;
    KindSections(floor);
    for (CTrussDesign* d : {static_cast<CTrussDesign*>(&roof), static_cast<CTrussDesign*>(&floor)}) {
        const std::string book = BookOf(*d);
        EXPECT_TRUE(booktest::Recomputes(book, 11));
    }
}

// A 15 m purlin truss (h 650, spacing 1.5 m, slope 0.05, bottom brace 3 m)
// with a hanging load of 0.3 kN/m² and its bottom chord compressed by the
// wind (w0 0.9): the hanging load bends the chord between panel points,
// Mx = 1.2×0.3×1.5×cosα×0.75²/10 = 0.03034 kN·m and My = 0.54×sinα×3²/10
// = 0.02427 kN·m, and the chord is checked as the top chord is (GB 50018-2002
// 5.5 on the effective section of N with both moments, 5.6.7: Ae 518.8 mm²):
// strength N/Ae + Mx/Wex + My/Wey, and stability by GB 50018-2002 5.5.2
// (N'E = π²·E·A/(1.165·λ²) on the gross A 578.44, amplifier 1 − φN/N'E):
// in plane N/(φx·Ae) + Mx/((1 − φx·N/N'Ex)·Wex) + My/Wey, N'Ex at λx; out
// of plane the trough buckles about its axis of symmetry y with a twist,
// its φ and N'Ey at λω 190.94 (3 m, as the top chord's; 5.5.5):
// N/(φy·Ae) + Mx/(φbx·Wex) + My/((1 − φy·N/N'Ey)·Wey); the greater, at
// least the 229.3 of N/(φ·Ae) + Mx/Wex + My/Wey. On N alone it passed at 203.
// At w0 1.3 the gross stress passes f; the widths still take σ1 from the
// gross section (5.6.7) and both rows fail on the effective section.
TEST(RoofTrussChecks, BottomChordTakesTheHangingLoadsMoments)
{
    for (double w0 : {0.0009, 0.0013}) {
        SCOPED_TRACE(w0);
        CPTrussDesign d;
        d.m_TopLen = {750.0, 750.0};
        d.m_BottomLen = {375.0, 750.0};
        d.m_PanelNum = {1, 19};
        d.m_Height = 650.0;
        d.m_Hang = 0.0003;
        d.m_W0 = w0;
        d.GetWindLoad();
        d.Generate();
        KindSections(d);
        const std::string book = BookOf(d);
        double N = 0.0;
        for (const CTrussLine& l : d.m_Lines)
            if (l.m_Type == TRUSS_BAR_BOTTOM && l.m_NMin.toD() < N)
                N = l.m_NMin.toD();
        N = -N;
        ASSERT_GT(N, 80000.0);
        const double c = 1.0 / std::sqrt(1.0025), sa = 0.05 / std::sqrt(1.0025);
        const double Mx = 1.2 * 0.3 * 1.5 * c * 750.0 * 750.0 / 10.0;
        const double My = 1.2 * 0.3 * 1.5 * sa * 3000.0 * 3000.0 / 10.0;
        EXPECT_NEAR(Mx, 30337.1, 0.1);
        EXPECT_NEAR(My, 24269.7, 0.1);
        CSecBase* S = d.m_pBottomSec.get();
        CCode50018 code;
        code.SetSec(S, 750.0, 3000.0);
        CReal Ae, W1x, W2x, W1y, W2y;
        const bool formed = code.GetEffSec(N, Mx, My, Ae, W1x, W2x, W1y, W2y);
        const CResultInfo& strength = Row(d, "下弦杆件强度");
        const CResultInfo& stability = Row(d, "下弦杆件整稳");
        ASSERT_TRUE(formed);
        const double wx = std::min(W1x.toD(), W2x.toD()), wy = std::min(W1y.toD(), W2y.toD());
        EXPECT_NEAR(strength.m_dValue, N / Ae.toD() + Mx / wx + My / wy, 1e-6);
        EXPECT_EQ(book.find("有效截面不能计算"), std::string::npos);
        if (w0 == 0.0009) {
            EXPECT_NEAR(Ae.toD(), 518.8, 0.05);
            const double phiX = code.GetPhi(S, 3).toD();
            const double E = 206000.0, lx = 750.0 / S->Get(SEC_IXR).toD();
            const double A = S->Get(SEC_A).toD();
            const double NEx = 9.869604401088772 * E * A / (lx * lx) / 1.165;
            const double inPlane = N / (phiX * Ae.toD()) + Mx / ((1.0 - phiX * N / NEx) * wx) + My / wy;
            // Out of plane at λω, φb of appendix A as the chord's own.
            const double phiY = 0.199 - 0.938 * 0.002, phiB = code.GetPhiB(S).first.toD();
            const double NEy = 9.869604401088772 * E * A / (190.94 * 190.94) / 1.165;
            const double outOfPlane = N / (phiY * Ae.toD()) + Mx / (phiB * wx) + My / ((1.0 - phiY * N / NEy) * wy);
            EXPECT_NEAR(std::fabs(stability.m_dValue), std::max(inPlane, outOfPlane), 0.01);
            EXPECT_GT(std::fabs(stability.m_dValue), 229.3);
            EXPECT_FALSE(stability.m_bPassed);
        } else {
            const double gross = code.GetMaxStress().toD();
            EXPECT_GT(gross, 205.0);
            EXPECT_GT(strength.m_dValue, gross);
            EXPECT_FALSE(strength.m_bPassed);
            EXPECT_FALSE(stability.m_bPassed);
        }
    }
}

// The default purlin truss's T end web (TN75×75×5×7: A 892, Cy 57.1 from the
// stem's tip, ix 21.8, iy 16.6, It 14 676.8; bar 696.1 mm) buckles about its
// axis of symmetry with twist (GB 50017-2003 5.1.2-3, Iω = 0):
// e0 = 75 − 7/2 − 57.1 = 14.4, i0² = 14.4² + 21.8² + 16.6² = 958.16,
// λz² = 958.16×892×25.7/14 676.8 = 1 496.6, λy = 41.934,
// λyz² = ((λy² + λz²) + √((λy² + λz²)² − 4(1 − e0²/i0²)λy²λz²))/2,
// λyz = 48.92 > λx 31.93: φ is read at 48.92, not at λy, on the class b
// curve of the rolled T (table C-2: 0.865 at 48, 0.861 at 49).
TEST(RoofTrussChecks, TeeEndWebBucklesWithTwist)
{
    CPTrussDesign d;
    KindSections(d);
    const std::string book = BookOf(d);
    const double y2 = 41.9343 * 41.9343, z2 = 958.16 * 892.0 * 25.7 / 14676.8, sum = y2 + z2;
    const double lyz = std::sqrt((sum + std::sqrt(sum * sum - 4.0 * (1.0 - 14.4 * 14.4 / 958.16) * y2 * z2)) / 2.0);
    EXPECT_NEAR(lyz, 48.92, 0.005);
    double N = 0.0;
    for (const CTrussLine& l : d.m_Lines)
        if (l.m_Type == TRUSS_BAR_ENDWEB && l.m_NMin.toD() < N)
            N = l.m_NMin.toD();
    ASSERT_LT(N, 0.0);
    const double phi = 0.865 - 0.92 * 0.004;
    EXPECT_NEAR(Row(d, "端腹杆整稳").m_dValue, N / 892.0 / phi, 2e-4 * std::fabs(N / 892.0 / phi));
    EXPECT_NE(book.find("=48.92"), std::string::npos);
}

// A rolled T web is checked against GB 50017 and takes its φ from there,
// with its section class, while the truss's cold-formed bars keep GB 50018's
// table. Span 12 m in 8 panels, 1.2 m deep, spacing 9 m, dead 0.2 kN/m²,
// μs −2.0, w0 0.8 kN/m²: the end web (1 415.2 mm, the T above) carries
// N = 1.0·11.94 − 1.4·100.30 = −128.47 kN; λy = 1 415.2/16.6 = 85.25,
// λz = 38.69, λyz = 87.46 (5.1.2-3); class b (table C-2: 0.641 at 87, 0.635
// at 88) φ = 0.6382; σ = 128 473/(892 × 0.6382) = 225.7 > 215. GB 50018's
// table gave 0.6768 and 212.8, a pass.
TEST(RoofTrussChecks, EachWebTakesTheStabilityFactorOfItsOwnCode)
{
    CPTrussDesign d;
    d.m_TopLen = {1500.0, 1500.0};
    d.m_BottomLen = {750.0, 1500.0};
    d.m_PanelNum = {1, 7};
    d.m_Height = 1200.0;
    d.m_Spacing = 9000.0;
    d.m_Dead = 0.0002;
    d.m_Mus = -2.0;
    d.m_W0 = 0.0008;
    d.GetWindLoad();
    d.Generate();
    KindSections(d);
    d.Design();
    double N = 0.0;
    for (const CTrussLine& l : d.m_Lines)
        if (l.m_Type == TRUSS_BAR_ENDWEB && l.m_NMin.toD() < N)
            N = l.m_NMin.toD();
    EXPECT_NEAR(N, -128473.0, 10.0);
    const double y2 = 85.25 * 85.25, z2 = 958.16 * 892.0 * 25.7 / 14676.8, sum = y2 + z2;
    const double lyz = std::sqrt((sum + std::sqrt(sum * sum - 4.0 * (1.0 - 14.4 * 14.4 / 958.16) * y2 * z2)) / 2.0);
    EXPECT_NEAR(lyz, 87.46, 0.01);
    const double phi = 0.641 - (lyz - 87.0) * 0.006;
    EXPECT_NEAR(phi, 0.6382, 1e-4);
    const CResultInfo& tee = Row(d, "端腹杆整稳");
    EXPECT_NEAR(std::fabs(tee.m_dValue), 225.7, 0.15);
    EXPECT_FALSE(tee.m_bPassed);

    // The cold-formed end diagonal: GB 50018's table A.1.1-1 at its λ.
    CSecBase* pipe = d.m_pEndDiagSec.get();
    ASSERT_EQ(pipe->GetMachineType(), SEC_MACHINE_COLD);
    double Nd = 0.0, L = 0.0;
    for (const CTrussLine& l : d.m_Lines)
        if (l.m_Type == TRUSS_BAR_DIAG) {
            if (l.m_NMin.toD() < Nd)
                Nd = l.m_NMin.toD();
            if (L == 0.0)
                L = l.GetLength().toD();
        }
    ASSERT_LT(Nd, 0.0);
    CCode50018 table;
    const double phiD = table.PhiTable(false).GetVal(L / pipe->Get(SEC_IXR).toD(), 1.0);
    EXPECT_NEAR(Row(d, "端斜腹杆整稳").m_dValue, Nd / pipe->Get(SEC_A).toD() / phiD, 1e-6 * std::fabs(Nd));
}

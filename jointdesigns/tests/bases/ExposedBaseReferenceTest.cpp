// The exposed rigid H-column base on the review's reference joint: column
// 400×300×10×16 of Q235 on a plate 700×500×30 of Q235 on C25, M30 Q235 rods
// in 2 rows 380 apart × 3 columns at 290, N 800 kN, Vx 60 kN, My 250 kN·m,
// fillet weld 12. The figures are worked by hand: the bearing of the
// cracked section and the plate panels with the β table of the book, the
// concrete's fc of GB 50010-2002, and the weld's section on its throat.
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>

#include "BaseJointTestSupport.h"
#include "BookExpressions.h"
#include "Link_Base_H_RN.h"

namespace {

class ExposedBaseTest : public BaseTest {};

void MakeBase(CLink_Base_H_RN& j)
{
    j.SetConcrete(Concrete("C25"));
    j.ColumnEnd().SetSec(ISection(400, 300, 16, 16, 10), nullptr);
    j.BasePlate().Set(700.0, 500.0);
    j.BasePlate().SetSBan(30.0, SteelOf(14));
    j.AnchorGroup().Set(2, 380.0, 3, 290.0);
    ASSERT_TRUE(UseRod(j.AnchorGroup().AnchorRod(), 30, 1));
    j.Force(LB_N) = 800e3;
    j.Force(LB_VX) = 60e3;
    j.Force(LB_VY) = 0.0;
    j.Force(LB_MX) = 0.0;
    j.Force(LB_MY) = 250e6;
    j.FilletWeld().SetH(12.0);
    j.DesignRibs();
    j.Generate();
}

// The value of an arithmetic expression as the book prints it: numbers,
// + - × / ( ), and powers of ten written "10^3" or "10^-3".
class CExpr {
public:
    explicit CExpr(const std::string& s) : m_s(s) {}
    double Value()
    {
        const double v = Sum();
        Skip();
        m_ok = m_ok && m_i == m_s.size();
        return v;
    }
    bool Ok() const { return m_ok; }

private:
    bool Eat(const char* op)
    {
        Skip();
        const size_t n = std::char_traits<char>::length(op);
        if (m_s.compare(m_i, n, op) != 0)
            return false;
        m_i += n;
        return true;
    }
    void Skip()
    {
        while (m_i < m_s.size() && std::isspace(static_cast<unsigned char>(m_s[m_i])))
            ++m_i;
    }
    double Sum()
    {
        double v = Product();
        for (;;) {
            if (Eat("+"))
                v += Product();
            else if (Eat("-"))
                v -= Product();
            else
                return v;
        }
    }
    double Product()
    {
        double v = Power();
        for (;;) {
            if (Eat("×") || Eat("*"))
                v *= Power();
            else if (Eat("/"))
                v /= Power();
            else
                return v;
        }
    }
    double Power()
    {
        const double base = Atom();
        if (Eat("^"))
            return std::pow(base, Eat("-") ? -Atom() : Atom());
        return base;
    }
    double Atom()
    {
        if (Eat("(")) {
            const double v = Sum();
            m_ok = m_ok && Eat(")");
            return v;
        }
        if (Eat("-"))
            return -Atom();
        Skip();
        const char* start = m_s.c_str() + m_i;
        char* end = nullptr;
        const double v = std::strtod(start, &end);
        if (end == start)
            m_ok = false;
        m_i += static_cast<size_t>(end - start);
        return v;
    }

    std::string m_s;
    size_t m_i = 0;
    bool m_ok = true;
};

// The text after `label` up to the end of its line.
std::string LineAfter(const std::string& book, const std::string& label, size_t from = 0)
{
    const size_t at = book.find(label, from);
    if (at == std::string::npos)
        return std::string();
    const size_t start = at + label.size();
    return book.substr(start, book.find('\n', start) - start);
}

// The number a printed value starts with, with its power of ten when it
// is written "m×10^e".
double Leading(const std::string& s)
{
    char* end = nullptr;
    const double m = std::strtod(s.c_str(), &end);
    const std::string power = "×10^";
    if (s.compare(static_cast<size_t>(end - s.c_str()), power.size(), power) == 0)
        return m * std::pow(10.0, std::strtod(end + power.size(), nullptr));
    return m;
}

// Digits after the point of a printed number.
int Decimals(const std::string& s)
{
    const size_t dot = s.find('.');
    if (dot == std::string::npos)
        return 0;
    size_t n = 0;
    while (dot + 1 + n < s.size() && std::isdigit(static_cast<unsigned char>(s[dot + 1 + n])))
        ++n;
    return static_cast<int>(n);
}

} // namespace

TEST_F(ExposedBaseTest, PlateTakesTheLargestPanelMoment)
{
    // The rigid plate on its bed (Ec 28 000, the six M30 Ae 560.6, Es
    // 206 000): the compressed zone reaches 316.2 mm, so the middle column
    // of rods, 350 in, pulls 5.06 kN beside the far one's 48.48; σc 11.476
    // N/mm². Beyond the flange between the two edge ribs 288 apart the plate
    // is held on three edges 150 deep: β(0.521) = 0.0633, M = 60.3
    // kN·m/m, t = √(6M/205) = 42.0 mm. The corner between ribs 90 and 140
    // long (166 × 76) needs only 22.2, the rods' pull 24.1.
    CLink_Base_H_RN j;
    MakeBase(j);
    j.Check();
    const CResultInfo* t = FindBaseRow(j.Results(), "底板厚度(mm)");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->m_strLimit, CString("最小限值42.0"));
    EXPECT_FALSE(t->m_bPassed);
    EXPECT_FALSE(j.IsAllPassed());
    const std::string book = Book([&](COutput& out) { j.WriteCalcBook(out); });
    EXPECT_TRUE(sectest::Has(book, "柱翼缘外侧X向边肋之间：两边或三边支承板，a=288mm，b=150mm")) << book;
    EXPECT_TRUE(sectest::Has(book, "X向边肋与Y向加劲肋之间：两边或三边支承板")) << book;

    // The automatic design sizes the plate for that panel, and refuses in
    // the name of the one part it cannot make hold.
    CLink_Base_H_RN d;
    MakeBase(d);
    d.SetMessage(CString());
    EXPECT_FALSE(d.AutoDesign());
    d.Generate();
    d.Check();
    // Under σc 11.310 the 12 mm ribs cannot carry their strips into the
    // column nor into the plate, so the design thickens them while a larger
    // leg still helps their feet' welds: to 24 mm. On the 670 × 570 plate
    // the panel beyond the flange, now 2 × (150 − 12) = 276 between the
    // edge ribs and 135 deep (b/a 0.489, β 0.044 + 0.891 × 0.016 = 0.0583
    // from the book's β table), has M = 0.0583 × 11.31 × 276²
    // = 50.20 kN·m/m and needs √(6M/205) = 38.3 mm; the plate takes the
    // stock 40.
    const CResultInfo* dt = FindBaseRow(d.Results(), "底板厚度(mm)");
    ASSERT_NE(dt, nullptr);
    EXPECT_EQ(dt->m_strLimit, CString("最小限值38.3"));
    EXPECT_TRUE(dt->m_bPassed);
    EXPECT_EQ(d.XRib1().GetT().toD(), 24.0);
    EXPECT_GE(d.BasePlate().GetT().toD(), 39.0);
    // The y ribs, 125 long (the plate's outstand less 10), carry w = 188 +
    // (335 − 188)/2 = 261.5 of it: V = 11.31 × 261.5 × 125 = 369.7 kN, all
    // of it across their feet's welds 125 − 20 = 105 long on the plate (GB
    // 50017-2003 7.1.3). No leg the plates allow holds: at 1.2 × 24 = 28,
    // lw 49, he 19.6, σf = 369 700/(2 × 19.6 × 49) = 192.5, τf = 1.5 ×
    // 369 700/(2 × 19.6 × 220) = 64.3, √((192.5/1.22)² + 64.3²) = 170.4 >
    // 160 (1.065); a larger leg would shorten them more than it widens
    // them. The refusal names that row with its figure.
    const std::string why = d.GetMessage().str();
    const std::string words = "Y向加劲肋与底板角焊缝无法满足受力条件,自动设计失败!不满足项：";
    ASSERT_EQ(why.rfind(words, 0), 0u) << why;
    EXPECT_EQ(why.substr(words.size()), "应力比（计算值1.065，限值1）");
}

TEST_F(ExposedBaseTest, BearingAgainstTheConcretesFc)
{
    // σc 11.476 N/mm² against fc 11.9 of C25 (GB 50010-2002 table 4.1.4).
    CLink_Base_H_RN j;
    MakeBase(j);
    j.Check();
    const CResultInfo* r = FindBaseRow(j.Results(), "抗压应力比");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->m_strValue, CString("0.964"));
}

TEST_F(ExposedBaseTest, ColumnWeldLiesOnItsThroat)
{
    // Legs of 12, throat 8.4: the weld's section lies 4.2 outside the
    // column's faces. About the web's axis: the outer flange welds at
    // 204.2 (300 - 2·12 long), the inner ones at 179.8 (145 - 24 long,
    // four of them), the web welds (368 - 24 long) across the axis.
    CLink_Base_H_RN j;
    MakeBase(j);
    const double he = 8.4;
    auto strip = [&](double len, double d) { return len * he * he * he / 12.0 + len * he * d * d; };
    const double Iy = 2.0 * strip(276.0, 204.2) + 4.0 * strip(121.0, 179.8) + 2.0 * he * std::pow(344.0, 3) / 12.0;
    EXPECT_NEAR(j.FilletWeld().GetIy().toD() / Iy, 1.0, 1e-7);
}

TEST_F(ExposedBaseTest, CrackedSectionLinesComputeToTheirResults)
{
    // The sample base (N 300 kN, My 80 kN·m): the printed cubic has its
    // root at the printed x, and the rods' tension line gives its result.
    CLink_Base_H_RN j;
    const std::string book = Book([&](COutput& out) { j.WriteCalcBook(out); });
    const double A = Leading(LineAfter(book, "K1=N="));
    const double B = Leading(LineAfter(book, "K2=3*(M-N*L/2)="));
    const double C = Leading(LineAfter(book, "/B*(M+N*(L/2-d))="));
    const double D = Leading(LineAfter(book, "K4=-K3*(L-d)="));
    const std::string xs = LineAfter(book, "\tx=");
    const double x = Leading(xs);
    ASSERT_GT(x, 0.0) << book;
    EXPECT_TRUE(sectest::Has(book, "K1=N=300000 N")) << book;
    // No coefficient runs to more than nine significant figures: the large
    // ones are written with their power of ten.
    for (const char* label : {"K2=3*(M-N*L/2)=", "/B*(M+N*(L/2-d))=", "K4=-K3*(L-d)="}) {
        const std::string v = LineAfter(book, label);
        size_t digits = 0;
        for (char c : v.substr(0, v.find("×10^")))
            digits += std::isdigit(static_cast<unsigned char>(c)) ? 1 : 0;
        EXPECT_LE(digits, 9u) << label << v;
    }
    EXPECT_NE(LineAfter(book, "K4=-K3*(L-d)=").find("×10^"), std::string::npos) << book;
    // The plate width B that K3 divides by is no coefficient of the cubic.
    EXPECT_FALSE(sectest::Has(book, "B=3*")) << book;
    // The root of the printed cubic in (0, x + 100), by bisection.
    auto f = [&](double v) { return ((A * v + B) * v + C) * v + D; };
    double lo = 0.0, hi = x + 100.0;
    ASSERT_LT(f(lo) * f(hi), 0.0) << A << " " << B << " " << C << " " << D << "\n" << book;
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2.0;
        (f(lo) * f(mid) <= 0.0 ? hi : lo) = mid;
    }
    EXPECT_NEAR(lo, x, 0.5 * std::pow(10.0, -Decimals(xs)) + 1e-6) << book;

    // "=(M-N*(L/2-x/3)×10^-3)/(L-d-x/3) ×10^3" then "=Ta kN".
    const size_t at = book.find("=(M-N*(L/2-x/3))/(L-d-x/3)");
    ASSERT_NE(at, std::string::npos) << book;
    std::istringstream lines(book.substr(at));
    std::string head, expr, result;
    std::getline(lines, head);
    std::getline(lines, expr);
    std::getline(lines, result);
    expr = expr.substr(expr.find('=') + 1);
    result = result.substr(result.find('=') + 1);
    CExpr e(expr);
    const double v = e.Value();
    ASSERT_TRUE(e.Ok()) << "[" << expr << "]";
    EXPECT_NEAR(v, Leading(result), 0.5 * std::pow(10.0, -Decimals(result)) + 1e-6) << expr << " = " << result;
}

// The sample base's text book re-computed by a reader of our own: every
// expression line gives its printed result within 0.5 %.
TEST_F(ExposedBaseTest, BookRecomputes)
{
    CLink_Base_H_RN j;
    const std::string book = Book([&](COutput& out) { j.WriteCalcBook(out); });
    EXPECT_TRUE(booktest::Recomputes(book, 11));
}

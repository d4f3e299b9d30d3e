// The base plate: bearing under the plate, rod tensions, panel moments and the
// least thickness, friction shear, and the plate's own design.
#include "LinkBanSolo.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "AnchorRodGroup.h"
#include "InputDifference.h"
#include "LibData.h"
#include "Mats.h"
#include "Output.h"

QD_IMPLEMENT_LELE(CLinkBanSolo, "LEle.LinkBan.Solo")

CLinkBanSolo::CLinkBanSolo(const CLinkBanSolo& other) : CLinkBanRect(other)
{
    m_Concrete = other.m_Concrete;
    m_Sec = other.m_Sec;
}

CLinkBanSolo& CLinkBanSolo::operator=(const CLinkBanSolo& other)
{
    if (this != &other) {
        CLinkBanRect::operator=(other);
        m_Concrete = other.m_Concrete;
        m_Sec = other.m_Sec;
    }
    return *this;
}

CLinkBanSolo::~CLinkBanSolo() = default;

CString CLinkBanSolo::GetDesc() const
{
    return CString("LEle.LinkBan.Solo");
}

void CLinkBanSolo::Save(CStream& ar)
{
    CLinkBanRect::Save(ar);
    CPtr<CMatConcrete> con = GetMatCon();
    ar << static_cast<int64_t>(con ? con->GetID() : 0);
}

void CLinkBanSolo::Load(CStream& ar)
{
    CLinkBanRect::Load(ar);
    int64_t id = 0;
    ar >> id;
    if (ar.IsAttached()) {
        CMats* mats = GetLibData<CMats>(QD_TOOL_MATS);
        m_Concrete = mats ? mats->GetMatConcrete(id) : CPtr<CMatConcrete>();
    }
}

bool CLinkBanSolo::operator==(const CLinkBanSolo& other) const
{
    return CLinkBanRect::operator==(other) && GetMatCon().get() == other.GetMatCon().get();
}

CRuleTable CLinkBanSolo::InputRules() const
{
    const bool own = m_nInputPage == INPUT_ON_PLATE_PAGE;
    // The pages compare exactly (tolerance 0).
    std::vector<SInputRule> rules = {
        {IN_LX, ERefuse::Below, 0.01, own ? "底板长度不得小于或等于零！" : "底板长度不得小于等于零！", 0.0},
        {IN_LX, ERefuse::Above, 5000.0, "底板长度太大了！", 0.0},
        {IN_LY, ERefuse::Below, 0.01, own ? "底板宽度不得小于或等于零！" : "底板宽度不得小于等于零！", 0.0},
        {IN_LY, ERefuse::Above, 5000.0, "底板宽度太大了！", 0.0}};
    if (own) {
        rules.push_back({IN_RODS_X_OVER_LX, ERefuse::Above, 0.0, "X向锚栓间距太大了！", 0.0});
        rules.push_back({IN_RODS_Y_OVER_LY, ERefuse::Above, 0.0, "Y向锚栓间距太多了！", 0.0});
    }
    const CRuleTable base = CLinkBanRect::InputRules();
    rules.insert(rules.end(), base.Rules().begin(), base.Rules().end());
    return CRuleTable(std::move(rules));
}

bool CLinkBanSolo::InputValue(int32_t field, double& value) const
{
    switch (field) {
    case IN_LX: value = GetLx().toD(); return true;
    case IN_LY: value = GetLy().toD(); return true;
    case IN_RODS_X_OVER_LX: return m_pGroup && InputDifference(m_pGroup->GetColDist().toD(), GetLx().toD(), value);
    case IN_RODS_Y_OVER_LY: return m_pGroup && InputDifference(m_pGroup->GetRowDist().toD(), GetLy().toD(), value);
    default: return CLinkBanRect::InputValue(field, value);
    }
}

CPtr<CMatConcrete> CLinkBanSolo::GetMatCon() const
{
    if (!m_Concrete) {
        if (CMats* mats = GetLibData<CMats>(QD_TOOL_MATS)) {
            m_Concrete = mats->GetMatConcreteByName("C15", 0);
            if (!m_Concrete)
                m_Concrete = mats->GetDefaultConcrete();
        }
    }
    return m_Concrete;
}

namespace {

// f(x) of the cubic.
double Cubic(double a, double b, double c, double d, double x)
{
    return ((a * x + b) * x + c) * x + d;
}

// The anchor layout distances c1, c2, c3 by rod diameter.
struct SizeRow {
    int d, c1, c2, c3;
};
const SizeRow kSizes[] = {{20, 60, 40, 50},    {22, 65, 45, 55},    {24, 70, 50, 60},    {27, 70, 55, 70},
                          {30, 75, 60, 75},    {33, 75, 65, 85},    {36, 80, 70, 90},    {39, 85, 80, 100},
                          {42, 85, 85, 105},   {45, 90, 90, 110},   {48, 90, 95, 120},   {52, 100, 105, 130},
                          {56, 105, 110, 140}, {60, 110, 120, 150}, {64, 120, 130, 160}, {68, 130, 135, 170},
                          {72, 140, 145, 180}, {76, 150, 150, 190}, {80, 160, 160, 200}, {85, 170, 170, 210},
                          {90, 180, 180, 230}, {95, 190, 190, 240}, {100, 200, 200, 250}};

// A coefficient as the book rounds it: up to six figures as they stand,
// a larger one as nine significant figures times a power of ten, enough
// for the printed cubic to keep the printed root.
void WriteCoefficient(COutput& out, double v)
{
    const double a = std::fabs(v);
    if (!(a >= 1e6) || !std::isfinite(a)) {
        out << v;
        return;
    }
    int e = static_cast<int>(std::floor(std::log10(a)));
    double m = v / std::pow(10.0, e);
    // A mantissa that rounds up to ten moves to the next power.
    if (std::fabs(std::round(m * 1e8) / 1e8) >= 10.0) {
        m /= 10.0;
        ++e;
    }
    const int old = out.SetPrecision(8);
    out << m;
    out.SetPrecision(old);
    out << "×10" << super(CString::Formatted("^%d", e));
}

} // namespace

double FindCubicRoot(double a, double b, double c, double d, double x0, double xmax, double h, double t)
{
    // A scan that cannot reach its bound in kMaxScanSteps steps (no step,
    // a bound that is not a number) finds nothing.
    constexpr double kMaxScanSteps = 1e7;
    if (!(h > 0.0) || !std::isfinite(x0) || !std::isfinite(xmax) || (xmax - x0) / h > kMaxScanSteps)
        return -999.0;
    double f0 = Cubic(a, b, c, d, x0);
    double lo = x0;
    double x = x0 + h;
    if (x > xmax)
        return -999.0;
    for (;;) {
        const double fx = Cubic(a, b, c, d, x);
        if (fx == 0.0)
            return x;
        if (fx * f0 <= 0.0)
            break;
        lo = x;
        f0 = fx;
        x += h;
        if (x > xmax)
            return -999.0;
    }
    double hi = x;
    double flo = f0;
    while (!(CReal(std::fabs(lo - hi)) < CReal(t))) {
        const double mid = (lo + hi) / 2.0;
        // No double lies between the two ends any more.
        if (mid == lo || mid == hi)
            break;
        const double fm = Cubic(a, b, c, d, mid);
        if (fm == 0.0)
            return mid;
        if (flo * fm <= 0.0) {
            hi = mid;
        } else {
            lo = mid;
            flo = fm;
        }
    }
    return (lo + hi) / 2.0;
}

CReal CLinkBanSolo::GetSigmaAt(const CReal& N, const CReal& Mx, const CReal& My, const CReal& ux, const CReal& uy)
{
    // The bed's stress at the panel's point nearest the pressed corner, on
    // the plane of strains that balances the plate: while the whole plate
    // bears, the straight profile N/A + My·x/Iy + Mx·y/Ix; once it lifts,
    // the rigid plate's own plane.
    const double Lx = m_Lx.toD(), Ly = m_Ly.toD();
    const double x = Lx / 2.0 - ux.toD(), y = Ly / 2.0 - uy.toD();
    if (WholePlateBears(N, Mx, My)) {
        const double A = Lx * Ly;
        return N.toD() / A + 12.0 * std::fabs(My.toD()) * x / (Ly * Lx * Lx * Lx) +
               12.0 * std::fabs(Mx.toD()) * y / (Lx * Ly * Ly * Ly);
    }
    SBiaxial r;
    if (!SolveBiaxial(N, Mx, My, r))
        return r.sigma;
    return std::max(0.0, r.Ec * (r.eps0 + r.kx * x + r.ky * y));
}

void CLinkBanSolo::GetSizeParam(CReal& c1, CReal& c2, CReal& c3) const
{
    const CReal d = m_pGroup ? m_pGroup->Getd() : CReal(20.0);
    const SizeRow* row = &kSizes[0];
    for (const SizeRow& r : kSizes)
        if (d == CReal(r.d)) {
            row = &r;
            break;
        }
    c1 = row->c1;
    c2 = row->c2;
    c3 = row->c3;
}

// One direction's bending: the loads, the plate's lengths along and
// across it, the rods' layout and, once cracked, the cubic's terms.
struct CLinkBanSolo::SOneWay {
    CReal& sigma;
    CReal& Ta;
    CReal& Nta;
    COutput* out;
    CString suffix;
    double N, M, absN;
    bool noN, noM, uplift, alongX;
    int count;
    // The plate along and across the bending, the rods' outermost spacing
    // s, their edge distance d and the two eccentricity limits.
    double L = 0.0, B = 0.0, s = 0.0, d = 0.0, e1 = 0.0, e2 = 0.0;
    // The rods' places along the bending, from the plate's centre.
    std::vector<double> along;
    double sumY2 = 0.0, yMax = 0.0;
    // The cracked section: moduli, the far row's count k and area Ae, the
    // cubic's terms and its root x.
    double Ec = 0.0, Es = 0.0, n = 0.0, Ae = 0.0, lever = 0.0, C = 0.0, b3 = 0.0, x = 0.0;
    int k = 0;
};

void CLinkBanSolo::GetSigmacAndTa(CReal& sigma, CReal& Ta, CReal& Nta, const CReal& Nin, const CReal& Min, int dir,
                                  bool labelled) const
{
    sigma = 0.0;
    Ta = 0.0;
    Nta = 0.0;
    const double N = Nin.toD();
    const double M = std::fabs(Min.toD());
    const double absN = std::fabs(N);
    const bool noN = CReal(absN) == 0.0;
    SOneWay w{sigma,
              Ta,
              Nta,
              GetOutput(),
              labelled ? CString(dir == 0 ? "x" : "y") : CString(),
              N,
              M,
              absN,
              noN,
              CReal(M) == 0.0,
              !noN && N < 0.0,
              dir != 1,
              m_pGroup ? m_pGroup->GetCount() : 0};
    WriteEccentricity(w);
    if (w.noN && w.noM)
        return;
    if (!w.noM && dir != 0 && dir != 1)
        return;
    if (w.noM && !w.uplift) {
        UniformBearing(w);
        return;
    }
    LayOutAlong(w);
    if (RodsHoldTheUplift(w))
        return;
    if (!w.uplift && !w.noN && BlockShortOfTheRods(w))
        return;
    CrackedSection(w);
}

void CLinkBanSolo::WriteEccentricity(const SOneWay& w) const
{
    if (!w.out)
        return;
    if (w.noN)
        *w.out << tab << "偏心距：e="
               << "∞" << endl;
    else
        *w.out << tab << "偏心距：e=" << w.M * 1e-6 << "/" << w.absN * 0.001 << " ×10" << super("^3") << "="
               << w.M / w.absN << " mm" << endl;
}

void CLinkBanSolo::WriteRodTensions(const SOneWay& w) const
{
    if (!w.out)
        return;
    *w.out << tab << "锚栓群承受的拉力：T" << sub(CString("a") + w.suffix) << "=" << w.Ta.toD() * 0.001 << " kN"
           << endl;
    *w.out << tab << "单个锚栓承受的最大拉力：N" << sub(CString("ta") + w.suffix) << "=" << w.Nta.toD() * 0.001 << " kN"
           << endl;
}

void CLinkBanSolo::UniformBearing(SOneWay& w) const
{
    const double Lx = m_Lx.toD(), Ly = m_Ly.toD();
    w.sigma = w.absN / (Lx * Ly);
    if (w.out)
        *w.out << tab << "σ" << sub(CString("c") + w.suffix) << "=" << w.absN * 0.001 << "/" << Lx << "/" << Ly
               << " ×10" << super("^3") << "=" << w.sigma.toD() << "N/mm" << super("^2") << endl;
    WriteRodTensions(w);
}

void CLinkBanSolo::LayOutAlong(SOneWay& w) const
{
    const double Lx = m_Lx.toD(), Ly = m_Ly.toD();
    w.L = w.alongX ? Lx : Ly;
    w.B = w.alongX ? Ly : Lx;
    w.s = m_pGroup ? (w.alongX ? m_pGroup->GetDistX() : m_pGroup->GetDistY()).toD() : 0.0;
    w.d = (w.L - w.s) / 2.0;
    w.e1 = w.L / 6.0;
    w.e2 = w.L / 6.0 + w.d / 3.0;
    if (COutput* out = w.out) {
        *out << tab << "底板计算方向长度：L=" << w.L << " mm" << endl;
        *out << tab << "底板垂直计算方向长度：B=" << w.B << " mm" << endl;
        *out << tab << "计算方向最外侧两锚栓间距：ｓ=" << w.s << " mm" << endl;
        *out << tab << "锚栓在计算方向离底板边缘距离：d=(L-s)/2=(" << w.L << "-" << w.s << ")/2=" << w.d << " mm"
             << endl;
        *out << tab << "e" << sub("1") << "=L/6"
             << "=" << w.L << "/6=" << w.e1 << " mm" << endl;
        *out << tab << "e" << sub("2") << "=L/6+d/3"
             << "=" << w.L << "/6+" << w.d << "/3=" << w.e2 << " mm" << endl;
    }
    if (m_pGroup)
        for (int i = 0; i < m_pGroup->GetRowNum(); ++i)
            for (int j = 0; j < m_pGroup->GetColNum(); ++j)
                if (m_pGroup->HasAnchor(i, j))
                    w.along.push_back(w.alongX
                                          ? (j - (m_pGroup->GetColNum() - 1) / 2.0) * m_pGroup->GetColDist().toD()
                                          : (i - (m_pGroup->GetRowNum() - 1) / 2.0) * m_pGroup->GetRowDist().toD());
    for (double y : w.along) {
        w.sumY2 += y * y;
        w.yMax = std::max(w.yMax, std::fabs(y));
    }
}

bool CLinkBanSolo::RodsHoldTheUplift(SOneWay& w) const
{
    // Every rod pulls, and nothing bears, while the plate's pressed edge
    // stays up: the rods' straight profile |N|/n - M·y/Σy² is not below zero
    // out at the edge, y = L/2 (beyond it the edge bears on the bed).
    if (!w.uplift || (w.count != 0 && CReal(w.M * w.L / 2.0 * w.count) > CReal(w.absN * w.sumY2)))
        return false;
    w.Ta = w.absN;
    const double share = w.count > 0 ? w.absN / w.count : std::numeric_limits<double>::infinity();
    w.Nta = share + (w.sumY2 > 0.0 ? w.M * w.yMax / w.sumY2 : 0.0);
    if (COutput* out = w.out) {
        *out << tab << "底板受上拔力，混凝土不受压，锚栓全部受拉：" << endl;
        *out << tab << "σ" << sub(CString("c") + w.suffix) << "=0"
             << "N/mm" << super("^2") << endl;
        *out << tab << "N" << sub(CString("ta") + w.suffix) << "=|N|/n+M*y" << sub("max") << "/Σy" << super("^2") << "="
             << w.absN * 0.001 << "/" << w.count << "+" << w.M * 1e-6 << "×" << w.yMax << "/" << w.sumY2 << " ×10"
             << super("^3") << "=" << w.Nta.toD() * 0.001 << " kN" << endl;
    }
    return true;
}

bool CLinkBanSolo::BlockShortOfTheRods(SOneWay& w) const
{
    const double e = w.M / w.absN;
    const double L = w.L, B = w.B;
    if (CReal(e) <= CReal(w.e1)) {
        // The whole plate bears: the trapezoidal profile.
        w.sigma = w.absN * (1.0 + 6.0 * e / L) / (L * B);
        if (w.out)
            *w.out << tab << "e <= e" << sub("1") << "，故"
                   << "σ" << sub(CString("c") + w.suffix) << "=N*(1+6*e/L)/L/B"
                   << "=" << w.absN * 0.001 << "×(1+6×" << e << "/" << L << ")/" << m_Lx.toD() << "/" << m_Ly.toD()
                   << " ×10" << super("^3") << "=" << w.sigma.toD() << "N/mm" << super("^2") << endl;
    } else if (CReal(e) <= CReal(w.e2)) {
        // The triangular block ends short of the rods: none pulls.
        w.sigma = 2.0 * w.absN / (3.0 * B * (L / 2.0 - e));
        if (w.out)
            *w.out << tab << "e" << sub("1") << " < e < =e" << sub("2") << "，故"
                   << "σ" << sub(CString("c") + w.suffix) << "=2*N/3/B/(L/2-e)"
                   << "=2×" << w.absN * 0.001 << "/3/" << B << "/(" << L << "/2-" << e << ") ×10" << super("^3") << "="
                   << w.sigma.toD() << "N/mm" << super("^2") << endl;
    } else {
        return false;
    }
    WriteRodTensions(w);
    return true;
}

void CLinkBanSolo::CrackedSection(SOneWay& w) const
{
    // Cracked section with the far rods in tension. The equilibrium is
    // written with the moment itself (not N·e), so that no axial force and
    // an uplift have their true roots:
    // N·x³ + 3(M - N·L/2)·x² + C·x - C·(L - d) = 0, C = 6·n·Ae/B·(M + N(L/2 - d)).
    const double N = w.N, M = w.M, L = w.L, d = w.d;
    const CPtr<CMatConcrete> con = GetMatCon();
    w.Ec = con ? con->GetE().toD() : 0.0;
    CPtr<CSBan> plate = GetSBan();
    CPtr<CMat> steel = plate ? plate->GetMat() : CPtr<CMat>();
    w.Es = steel ? steel->GetE().toD() : 0.0;
    w.n = w.Ec > 0.0 ? w.Es / w.Ec : 0.0;
    w.k = m_pGroup ? (w.alongX ? m_pGroup->GetRowNum() : m_pGroup->GetColNum()) : 0;
    w.Ae = w.k * (m_pGroup ? m_pGroup->GetAe().toD() : 0.0);
    w.lever = M + N * (L / 2.0 - d);
    w.C = 6.0 * w.n * w.Ae / w.B * w.lever;
    w.b3 = 3.0 * (M - N * L / 2.0);
    // Bisected well below the book's 0.001 mm, so that the printed root is
    // the printed cubic's root.
    w.x = FindCubicRoot(N, w.b3, w.C, -w.C * (L - d), 0.0, L, 0.1, 1e-6);
    // The cubic lets only the far row pull: it is the plate's balance while
    // every other rod stands within the pressed length x. A middle row past
    // it pulls too, and the rigid plate is solved with every rod.
    // An uplift whose cubic has no root in the plate is solved the same way.
    bool farRowAlone = w.x > 0.0 && L - d - w.x / 3.0 > 0.0;
    for (double y : w.along)
        if (CReal(L / 2.0 + y) < CReal(L - d) && CReal(L / 2.0 + y) > CReal(w.x))
            farRowAlone = false;
    if (w.k > 0 && w.Ae > 0.0 && !farRowAlone) {
        const CReal Mx = w.alongX ? CReal(0.0) : CReal(M), My = w.alongX ? CReal(M) : CReal(0.0);
        SBiaxial r;
        const bool solved = SolveBiaxial(N, Mx, My, r);
        w.sigma = r.sigma;
        w.Ta = r.Ta;
        w.Nta = r.Nta;
        WriteBiaxial(N, Mx, My, r, solved);
        return;
    }
    WriteCrackedCubic(w);
    FarRowBalance(w);
}

void CLinkBanSolo::WriteCrackedCubic(const SOneWay& w) const
{
    COutput* out = w.out;
    if (!out)
        return;
    *out << tab << "e > e" << sub("2") << "，故：" << endl;
    *out << tab << tab << "混凝土弹性模量：E" << sub("c") << "=" << w.Ec << "N/mm" << super("^2") << endl;
    *out << tab << tab << "钢材弹性模量：E" << sub("s") << "=" << w.Es << "N/mm" << super("^2") << endl;
    *out << tab << tab << "弹性模量比：n=E" << sub("s") << "/E" << sub("c") << "=" << w.Es << "/" << w.Ec << "=" << w.n
         << endl;
    *out << tab << tab << "锚栓的总有效面积：A" << sub("e") << "=" << w.Ae << " mm" << super("^2") << endl;
    *out << tab << tab << "有一元三次方程的各系数如下：" << endl;
    // K1 in N, as K2, K3 and K4 are in N and N·mm: the printed cubic is
    // the one solved. The coefficients are named apart from the plate's
    // sizes (B is its width in K3).
    *out << tab << tab << "K" << sub("1") << "=N=";
    WriteCoefficient(*out, w.N);
    *out << " N" << endl;
    *out << tab << tab << "K" << sub("2") << "=3*(M-N*L/2)=";
    WriteCoefficient(*out, w.b3);
    *out << endl;
    *out << tab << tab << "K" << sub("3") << "=6*n*A" << sub("e") << "/B*(M+N*(L/2-d))=";
    WriteCoefficient(*out, w.C);
    *out << endl;
    *out << tab << tab << "K" << sub("4") << "=-K" << sub("3") << "*(L-d)=";
    WriteCoefficient(*out, -w.C * (w.L - w.d));
    *out << endl;
    *out << tab << tab << "解方程式：K" << sub("1") << "x" << super("^3") << "+K" << sub("2") << "x" << super("^2")
         << "+K" << sub("3") << "x+K" << sub("4") << "=0，得：" << endl;
}

void CLinkBanSolo::FarRowBalance(SOneWay& w) const
{
    const double N = w.N, M = w.M, L = w.L, B = w.B, d = w.d, x = w.x;
    const int k = w.k;
    const double arm = L - d - x / 3.0;
    COutput* out = w.out;
    if (!(x > 0.0) || !(arm > 0.0) || k <= 0 || !(w.Ae > 0.0)) {
        // No balance within the plate (no rods, or none with area): nothing
        // the plate can be checked with.
        w.sigma = std::numeric_limits<double>::infinity();
        w.Ta = std::numeric_limits<double>::infinity();
        w.Nta = std::numeric_limits<double>::infinity();
        if (out)
            *out << tab << tab << tab << "受压区高度无解，底板与锚栓无法平衡！" << endl;
        return;
    }
    w.sigma = 2.0 * w.lever / (B * x * arm);
    w.Ta = (M - N * (L / 2.0 - x / 3.0)) / arm;
    w.Nta = w.Ta.toD() / k;
    if (!out)
        return;
    const CString& suffix = w.suffix;
    *out << tab << tab << tab << "x=" << x << " mm" << endl;
    *out << tab << tab << tab << "σ" << sub(CString("c") + suffix) << "=2*(M+N*(L/2-d))/B/x/(L-d-x/3)" << endl;
    *out << tab << tab << tab << "=2×(" << M * 1e-6 << "+" << N * 0.001 << "×(" << L << "/2-" << d << ")×10"
         << super("^-3") << ")/" << B << "/" << x << "/(" << L << "-" << d << "-" << x << "/3) ×10" << super("^6")
         << endl;
    *out << tab << tab << tab << "=" << w.sigma.toD() << "N/mm" << super("^2") << endl;
    *out << tab << tab << tab << "锚栓群承受的拉力：T" << sub(CString("a") + suffix) << "=(M-N*(L/2-x/3))/(L-d-x/3)"
         << endl;
    *out << tab << tab << tab << "=(" << M * 1e-6 << "-" << N * 0.001 << "×(" << L << "/2-" << x << "/3)×10"
         << super("^-3") << ")/(" << L << "-" << d << "-" << x << "/3) ×10" << super("^3") << endl;
    *out << tab << tab << tab << "=" << w.Ta.toD() * 0.001 << " kN" << endl;
    *out << tab << tab << tab << "单个锚栓承受的最大拉力：N" << sub(CString("ta") + suffix) << "=T"
         << sub(CString("a") + suffix) << "/" << k << "=" << w.Ta.toD() * 0.001 << "/" << k << "="
         << w.Nta.toD() * 0.001 << " kN" << endl;
}

void CLinkBanSolo::GetSigmaAndTa(CReal& sigma, CReal& Ta, CReal& Nta, const CReal& N, const CReal& Mx,
                                 const CReal& My) const
{
    sigma = 0.0;
    Ta = 0.0;
    Nta = 0.0;
    COutput* out = GetOutput();
    const double mx = std::fabs(Mx.toD()), my = std::fabs(My.toD());
    if (CReal(my) == 0.0 || CReal(mx) == 0.0) {
        if (CReal(mx) != 0.0) {
            if (out)
                *out << tab << "柱脚底板Y向单向偏压，弯矩为:" << mx * 1e-6 << " kN*m" << endl;
            GetSigmacAndTa(sigma, Ta, Nta, N, mx, 1, false);
        } else {
            if (out)
                *out << tab << "柱脚底板X向单向偏压，弯矩为:" << my * 1e-6 << " kN*m" << endl;
            GetSigmacAndTa(sigma, Ta, Nta, N, my, 0, false);
        }
        return;
    }
    if (!WholePlateBears(N, Mx, My)) {
        // Once the plate lifts, the plate is solved under both moments at
        // once.
        SBiaxial r;
        const bool solved = SolveBiaxial(N, Mx, My, r);
        sigma = r.sigma;
        Ta = r.Ta;
        Nta = r.Nta;
        WriteBiaxial(N, Mx, My, r, solved);
        return;
    }
    // The whole plate bears: the straight profile, N counted once; no rod
    // pulls.
    const double Lx = m_Lx.toD(), Ly = m_Ly.toD();
    const double n = N.toD();
    sigma = n / (Lx * Ly) + 6.0 * my / (Lx * Lx * Ly) + 6.0 * mx / (Lx * Ly * Ly);
    if (out) {
        *out << tab << "底板全部受压：σ" << sub("c") << "=N/(L" << sub("x") << "L" << sub("y") << ")+6M" << sub("y")
             << "/(L" << sub("x") << super("^2") << "L" << sub("y") << ")+6M" << sub("x") << "/(L" << sub("x") << "L"
             << sub("y") << super("^2") << ")" << endl;
        *out << tab << tab << "=" << n * 0.001 << "×10" << super("^3") << "/(" << Lx << "×" << Ly << ")+6×" << my * 1e-6
             << "×10" << super("^6") << "/(" << Lx << "×" << Lx << "×" << Ly << ")+6×" << mx * 1e-6 << "×10"
             << super("^6") << "/(" << Lx << "×" << Ly << "×" << Ly << ")=" << sigma.toD() << " N/mm" << super("^2")
             << endl;
        *out << tab << "锚栓群承受的总拉力:T" << sub("a") << "=0 kN" << endl;
        *out << tab << "单个锚栓承受的最大拉力:N" << sub("ta") << "=0 kN" << endl;
    }
}

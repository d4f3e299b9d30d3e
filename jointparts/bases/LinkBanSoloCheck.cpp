// The base plate's panel moments, least thickness, checks and sizing.
#include <cmath>
#include <vector>

#include "AnchorRodGroup.h"
#include "LEleDesign.h"
#include "LinkBanSolo.h"
#include "Output.h"
#include "SecBase.h"
#include "Table.h"

namespace {

// β of a panel on two adjacent or three edges by b1/a1: extrapolated below
// the table, the last value kept above it.
const CTable& BetaTable()
{
    static const CTable t = [] {
        CTable tab;
        tab.Init(23, 1);
        tab.SetHeadX({0.3, 0.35, 0.4, 0.45, 0.5, 0.55, 0.6, 0.65, 0.7,  0.75, 0.8, 0.85,
                      0.9, 0.95, 1.0, 1.1,  1.2, 1.3,  1.4, 1.5,  1.75, 2.0,  2.01});
        tab.SetHeadY({1.0});
        tab.SetVal({0.027, 0.036, 0.044, 0.052, 0.060, 0.068, 0.075, 0.081, 0.087, 0.092, 0.097, 0.101,
                    0.105, 0.109, 0.112, 0.117, 0.121, 0.124, 0.126, 0.128, 0.130, 0.132, 0.133});
        tab.SetEdge(CTable::EDGE_EXTEND, CTable::EDGE_HOLD, CTable::EDGE_HOLD, CTable::EDGE_HOLD);
        return tab;
    }();
    return t;
}

// α of a panel on four edges by b/a (long over short side).
const CTable& AlphaTable()
{
    static const CTable t = [] {
        CTable tab;
        tab.Init(20, 1);
        tab.SetHeadX({1.0, 1.05, 1.1, 1.15, 1.2, 1.25, 1.3, 1.35, 1.4, 1.45,
                      1.5, 1.55, 1.6, 1.65, 1.7, 1.75, 1.8, 1.9,  2.0, 2.01});
        tab.SetHeadY({1.0});
        tab.SetVal({0.048, 0.052, 0.055, 0.059, 0.063, 0.066, 0.069, 0.072, 0.075, 0.078,
                    0.081, 0.084, 0.086, 0.089, 0.091, 0.093, 0.095, 0.099, 0.102, 0.125});
        tab.SetEdge(CTable::EDGE_EXTEND, CTable::EDGE_HOLD, CTable::EDGE_HOLD, CTable::EDGE_HOLD);
        return tab;
    }();
    return t;
}

// Below this b1/a1 the panel works as a cantilever of length b1: the β table
// starts here and its extrapolation falls towards 0.
constexpr double kCantileverBelow = 0.3;
// The plate grows until one side reaches this length, mm.
constexpr double kMaxPlateSide = 5000.0;
// Friction coefficient of the plate on the grout.
constexpr double kFriction = 0.4;

bool Zero(double v)
{
    return CReal(v) == 0.0;
}

} // namespace

CReal CLinkBanSolo::GetCantileverM(const CReal& q, const CReal& a) const
{
    const double M = 0.5 * q.toD() * a.toD() * a.toD();
    if (COutput* out = GetOutput())
        *out << "0.5×" << q.toD() << "×" << a.toD() << "×" << a.toD() << " ×10" << super("^-3");
    return M;
}

CReal CLinkBanSolo::GetTwoOrThreeEdgeM(const CReal& q, const CReal& a1, const CReal& b1) const
{
    const double ratio = a1.toD() > 0.0 ? b1.toD() / a1.toD() : 0.0;
    if (CReal(ratio) < CReal(kCantileverBelow))
        return GetCantileverM(q, b1);
    const double beta = BetaTable().GetVal(ratio, 1.0);
    if (COutput* out = GetOutput())
        *out << beta << "×" << q.toD() << "×" << a1.toD() << "×" << a1.toD() << " ×10" << super("^-3");
    return beta * q.toD() * a1.toD() * a1.toD();
}

CReal CLinkBanSolo::GetFourEdgeM(const CReal& q, const CReal& a, const CReal& b) const
{
    const double alpha = AlphaTable().GetVal(a.toD() > 0.0 ? b.toD() / a.toD() : 1.0, 1.0);
    if (COutput* out = GetOutput())
        *out << alpha << "×" << q.toD() << "×" << a.toD() << "×" << a.toD() << " ×10" << super("^-3");
    return alpha * q.toD() * a.toD() * a.toD();
}

CReal CLinkBanSolo::GetTmin(int type, const CReal& q, const CReal& a, const CReal& b, const CReal& Nta)
{
    COutput* out = GetOutput();
    const double f = GetF().toD();
    const double tmin0 = 20.0;
    if (out) {
        *out << tab << "底板的强度设计值为：f=" << f << "N/mm" << super("^2") << endl;
        *out << tab << "构造要求最小板厚：t" << sub("min0") << "=" << tmin0 << " mm" << endl;
        *out << tab << "混凝土反力作用要求的最小板厚计算：" << endl;
        const char* kinds[] = {"为悬臂板，M", "为两边或者三边支承板，M", "为四边支承板，M"};
        *out << tab << tab << (type >= 0 && type <= 2 ? kinds[type] : "M") << sub("imax") << "=";
    }
    double M = 0.0;
    switch (type) {
    case PANEL_CANTILEVER: M = GetCantileverM(q, a).toD(); break;
    case PANEL_THREE_EDGE: M = GetTwoOrThreeEdgeM(q, a, b).toD(); break;
    case PANEL_FOUR_EDGE: M = GetFourEdgeM(q, a, b).toD(); break;
    default: break;
    }
    const double tmin1 = std::sqrt(6.0 * M / f);
    if (out) {
        *out << "=" << M * 0.001 << "kN·m/m" << endl;
        *out << tab << tab << "t" << sub("min1") << "=(6*M" << sub("imax") << "/f)" << super("^0.5") << "=(6×"
             << M * 0.001 << "/" << f << " ×10" << super("^3") << ")" << super("^0.5") << "=" << tmin1 << " mm" << endl;
    }
    if (Zero(Nta.toD()) || !m_pGroup) {
        const double t = CReal(tmin1) > CReal(tmin0) ? tmin1 : tmin0;
        if (out)
            *out << tab << "最小板厚允许值：[t" << sub("min") << "]=max(t" << sub("min0") << ",t" << sub("min1")
                 << ")=" << t << " mm" << endl;
        return t;
    }
    const double ax = (m_Lx - m_pGroup->GetDistX()).toD() / 2.0;
    const double ay = (m_Ly - m_pGroup->GetDistY()).toD() / 2.0;
    const double arm = CReal(ax) > CReal(ay) ? ax : ay;
    const double d = m_pGroup->Getd().toD();
    const double tmin2 = std::sqrt(6.0 * Nta.toD() * arm / (d + 2.0 * arm) / f);
    const double larger = CReal(tmin1) > CReal(tmin2) ? tmin1 : tmin2;
    const double t = CReal(larger) > CReal(tmin0) ? larger : tmin0;
    if (out) {
        *out << tab << "锚栓拉力作用要求的最小板厚计算：" << endl;
        *out << tab << tab << "锚栓承受的拉力为：N" << sub("ta") << "=" << Nta.toD() * 0.001 << " kN (参锚栓拉力验算)"
             << endl;
        *out << tab << tab << "距离边缘的最大距离为：a=" << arm << " mm" << endl;
        *out << tab << tab << "锚栓的直径为：d=" << d << " mm" << endl;
        *out << tab << "t" << sub("min2") << "=(6*T*a/(d+2*a)/f)" << super("^0.5") << "=[6×" << Nta.toD() << "×" << arm
             << "/(" << d << "+2×" << arm << ")/" << f << "]" << super("^0.5") << "=" << tmin2 << " mm" << endl;
        *out << tab << "最小板厚允许值：[t" << sub("min") << "]=max(t" << sub("min0") << ",t" << sub("min1") << ",t"
             << sub("min2") << ")=" << t << " mm" << endl;
    }
    return t;
}

int CLinkBanSolo::CheckTmin(int type, const CReal& q, const CReal& a, const CReal& b, const CReal& Nta)
{
    ClearResult();
    const double tmin = GetTmin(type, q, a, b, Nta).toD();
    const double t = GetT().toD();
    const bool passed = !LEleBelowMin(t, tmin);
    if (COutput* out = GetOutput()) {
        *out << tab << t << (passed ? " >= " : " < ") << tmin;
        WriteVerdict(passed);
        *out << endl;
    }
    AddCheckRow(LROW_RATIO, "底板厚度(mm)", CString::Formatted("%.1f", t), CString::Formatted("最小限值%.1f", tmin), t,
                tmin, passed);
    return passed ? 1 : 0;
}

int CLinkBanSolo::CheckN(const CReal& N)
{
    ClearResult();
    const double A = (m_Lx * m_Ly).toD();
    const double sigma = std::fabs(N.toD()) / A;
    const CPtr<CMatConcrete> con = GetMatCon();
    const double fc = con ? con->GetFc().toD() : 0.0;
    const double ratio = LEleRatio(sigma, fc);
    const bool passed = AddRatioRow("抗压应力比", ratio, "%.3f");
    if (COutput* out = GetOutput()) {
        *out << tab << "底板面积：A=" << A << " mm" << super("^2") << endl;
        *out << tab << "底板承受的压力为：N=" << N.toD() * 0.001 << " kN" << endl;
        *out << tab << "底板下混凝土压应力：σ" << sub("c") << "=" << std::fabs(N.toD()) * 0.001 << "/" << A << " ×10"
             << super("^3") << "=" << sigma << "N/mm" << super("^2") << endl;
        *out << tab << "混凝土抗压强度设计值：f" << sub("c") << "=" << fc << "N/mm" << super("^2") << endl;
        *out << tab << sigma << (passed ? " <= " : " > ") << fc;
        WriteVerdict(passed);
        *out << endl;
    }
    return passed ? 1 : 0;
}

int CLinkBanSolo::CheckN(const CReal& N, const CReal& Mx, const CReal& My)
{
    ClearResult();
    COutput* out = GetOutput();
    if (out)
        *out << tab << "计算底板最大受压应力和锚栓受拉力：" << endl;
    CReal sigma, Ta, Nta;
    GetSigmaAndTa(sigma, Ta, Nta, N, Mx, My);
    // The concrete's design strength fc of GB 50010-2002, as the bearing
    // for the axial force alone takes it.
    const CPtr<CMatConcrete> con = GetMatCon();
    const double fcc = con ? con->GetFc().toD() : 0.0;
    const bool passed = AddRatioRow("抗压应力比", LEleRatio(sigma.toD(), fcc), "%.3f");
    if (out) {
        *out << tab << "底板下混凝土最大受压应力：σ" << sub("c") << "=" << sigma.toD() << "N/mm" << super("^2") << endl;
        *out << tab << "混凝土抗压强度设计值：f" << sub("cc") << "=" << fcc << "N/mm" << super("^2") << endl;
        *out << tab << sigma.toD() << (passed ? " < " : " > ") << fcc;
        WriteVerdict(passed);
        *out << endl;
    }
    return passed ? 1 : 0;
}

CReal CLinkBanSolo::FrictionV(const CReal& N, const CReal& Mx, const CReal& My, CReal& Ta)
{
    Ta = 0.0;
    COutput* out = GetOutput();
    if (!Zero(Mx.toD()) || !Zero(My.toD())) {
        SetOutput(nullptr);
        CReal sigma, Nta;
        GetSigmaAndTa(sigma, Ta, Nta, N, Mx, My);
        SetOutput(out);
        // A plate that cannot be balanced is credited with no friction.
        if (!std::isfinite(Ta.toD()))
            Ta = -N;
        if (out)
            *out << tab << "锚栓所承受的拉力为：T" << sub("a") << "=" << Ta.toD() * 0.001 << " kN" << endl;
    }
    // Friction needs the plate pressed on the grout: an uplift gives none.
    const double Vfb = std::max(0.0, kFriction * (N.toD() + Ta.toD()));
    if (out)
        *out << tab << "柱脚底板的摩擦力：V" << sub("fb") << "=0.4*(N+T" << sub("a") << ")"
             << "=0.4×(" << N.toD() * 0.001 << "+" << Ta.toD() * 0.001 << ")=" << Vfb * 0.001 << " kN" << endl;
    return Vfb;
}

int CLinkBanSolo::CheckV(const CReal& N, const CReal& Vx, const CReal& Vy, const CReal& Mx, const CReal& My, CReal& Vs)
{
    ClearResult();
    CReal Ta;
    const double Vfb = FrictionV(N, Mx, My, Ta).toD();
    const double V = std::hypot(Vx.toD(), Vy.toD());
    // Without friction any shear fails; none passes.
    const double ratio = Zero(Vfb) ? (Zero(V) ? 0.0 : kLEleNoRatio) : std::fabs(V / Vfb);
    Vs = V - Vfb;
    const bool passed = AddRatioRow("抗剪应力比", ratio, "%.3f");
    if (COutput* out = GetOutput()) {
        *out << tab << "柱脚所承受的剪力：V=(V" << sub("x") << super("^2") << "+V" << sub("y") << super("^2") << ")"
             << super("^0.5") << "=(" << Vx.toD() * 0.001 << "×" << Vx.toD() * 0.001 << "+" << Vy.toD() * 0.001 << "×"
             << Vy.toD() * 0.001 << ")" << super("^0.5") << "=" << V * 0.001 << " kN" << endl;
        *out << tab << Vfb * 0.001 << (passed ? " >= " : " < ") << V * 0.001;
        if (passed) {
            *out << fontcolor(kLEleBlue) << "， 满足！" << fontcolor(0);
        } else {
            *out << fontcolor(kLEleRed) << "， 不满足！需设置抗剪键！" << fontcolor(0);
        }
        *out << endl;
    }
    return passed ? 1 : 0;
}

CReal CLinkBanSolo::GetShearResistorV(const CReal& N, const CReal& Vx, const CReal& Vy, const CReal& Mx,
                                      const CReal& My)
{
    CReal Ta;
    const double Vfb = FrictionV(N, Mx, My, Ta).toD();
    const double V = std::hypot(Vx.toD(), Vy.toD());
    const double Vs = V - Vfb;
    if (COutput* out = GetOutput()) {
        *out << tab << "柱脚所承受的剪力：V=(" << Vx.toD() * 0.001 << "×" << Vx.toD() * 0.001 << "+" << Vy.toD() * 0.001
             << "×" << Vy.toD() * 0.001 << ")" << super("^0.5") << "=" << V * 0.001 << " kN" << endl;
        *out << tab << "抗剪键所承受的剪力为：V" << sub("s") << "=V-V" << sub("fb") << "=" << Vs * 0.001 << " kN";
        if (!(CReal(Vs) > 0.0))
            *out << "≤0";
        *out << endl;
    }
    return Vs;
}

double CLinkBanSolo::SecH() const
{
    return m_Sec ? m_Sec->Get(0).toD() : 0.0;
}
double CLinkBanSolo::SecB1() const
{
    return m_Sec ? m_Sec->Get(9).toD() : 0.0;
}

void CLinkBanSolo::SetSize(double lx, double ly)
{
    m_Lx = lx;
    m_Ly = ly;
}

void CLinkBanSolo::SpreadRods()
{
    if (!m_pGroup)
        return;
    CReal c1, c2, c3;
    GetSizeParam(c1, c2, c3);
    const int rows = m_pGroup->GetRowNum(), cols = m_pGroup->GetColNum();
    m_pGroup->SetRowDist(rows >= 2 ? (m_Ly - 2.0 * c2.toD()).toD() / (rows - 1) : 0.0);
    m_pGroup->SetColDist(cols >= 2 ? (m_Lx - 2.0 * c2.toD()).toD() / (cols - 1) : 0.0);
}

bool CLinkBanSolo::AutoDesign(const CReal& N)
{
    const CPtr<CMatConcrete> con = GetMatCon();
    const double fc = con ? con->GetFc().toD() : 0.0;
    CReal c1, c2, c3;
    GetSizeParam(c1, c2, c3);
    const double H = SecH(), B1 = SecB1();
    const CString type = m_Sec ? m_Sec->GetType() : CString();
    const double rodMargin = 0.2 * c1.toD() + 0.2 * c2.toD() + 0.998;
    double lx = m_pGroup && m_pGroup->GetColNum() >= 2 && type != "Sec.Com.TTI" ? 10.0 * std::floor(0.1 * H + rodMargin)
                                                                                : 10.0 * std::floor(0.1 * H + 10.998);
    double ly = m_pGroup && m_pGroup->GetRowNum() >= 2 && type == "Sec.Base.Box"
                    ? 10.0 * std::floor(0.1 * B1 + rodMargin)
                    : 10.0 * std::floor(0.1 * B1 + 10.998);
    double ratio = 99.0;
    while (!LEleRatioPasses(ratio) && lx <= kMaxPlateSide && ly <= kMaxPlateSide) {
        SetSize(lx, ly);
        ratio = LEleGuardRatio(N.toD() / lx / ly / fc);
        lx += 10.0;
        ly += 10.0;
    }
    SpreadRods();
    return LEleRatioPasses(ratio);
}

CReal CLinkBanSolo::AutoDesignSize(const CReal& N, const CReal& Mx, const CReal& My)
{
    const CPtr<CMatConcrete> con = GetMatCon();
    const double fc = con ? con->GetFc().toD() : 0.0;
    CReal c1, c2, c3;
    GetSizeParam(c1, c2, c3);
    const double rodMargin = 0.2 * c1.toD() + 0.2 * c2.toD() + 0.998;
    double lx = 10.0 * std::floor(0.1 * SecH() + rodMargin);
    double ly = 10.0 * std::floor(0.1 * SecB1() + rodMargin);
    const bool moments = !Zero(Mx.toD()) || !Zero(My.toD());
    COutput* out = GetOutput();
    SetOutput(nullptr);
    double ratio = 99.0;
    while (!LEleRatioPasses(ratio) && lx <= kMaxPlateSide && ly <= kMaxPlateSide) {
        SetSize(lx, ly);
        double sigma = N.toD() / lx / ly;
        if (moments) {
            CReal s, Ta, Nta;
            GetSigmaAndTa(s, Ta, Nta, N, Mx, My);
            sigma = s.toD();
        }
        ratio = LEleGuardRatio(sigma / fc);
        lx += 10.0;
        ly += 10.0;
    }
    SetOutput(out);
    return ratio;
}

bool CLinkBanSolo::AutoDesign(const CReal& N, const CReal& Mx, const CReal& My, const CReal& Tu)
{
    if (!m_pGroup)
        return false;
    CAnchorRodGroup& group = *m_pGroup;
    // The uplift of the whole group shared by its rods, against one rod.
    auto pullOutPasses = [&]() {
        const int m = group.GetCount();
        return m > 0 && LEleRatioPasses(LEleRatio(Tu.toD() / m, group.GetNt().toD()));
    };
    if (group.GetFix()) {
        const bool passed = LEleRatioPasses(AutoDesignSize(N, Mx, My).toD()) && pullOutPasses();
        SpreadRods();
        return passed;
    }
    std::vector<int> rods;
    for (int i = 0; i < group.GetAnchorNum(); ++i) {
        group.SetAnchor(i);
        if (!(group.Getd() < CReal(18.0)))
            rods.push_back(i);
    }
    COutput* out = GetOutput();
    SetOutput(nullptr);
    const double H = SecH(), B1 = SecB1();
    const bool found = LEleDesignOverValues(
        rods, 0, true, [&](int i) { group.SetAnchor(i); },
        [&](double& score) {
            CReal c1, c2, c3;
            GetSizeParam(c1, c2, c3);
            SetSize(H + 2.0 * c1.toD() + 2.0 * c2.toD(), B1 + 2.0 * c1.toD() + 2.0 * c2.toD());
            group.Set(3, B1 / 2.0 + c1.toD(), 3, H / 2.0 + c1.toD());
            CReal sigma, Ta, Nta;
            GetSigmaAndTa(sigma, Ta, Nta, N, Mx, My);
            const double Nt = group.GetNt().toD();
            if (!LEleRatioPasses(LEleRatio(Nta.toD(), Nt)) || !pullOutPasses()) {
                score = 0.0;
                AutoDesignSize(N, Mx, My);
                return false;
            }
            score = AutoDesignSize(N, Mx, My).toD();
            return LEleRatioPasses(score) && score > 0.0;
        });
    SetOutput(out);
    SpreadRods();
    return found;
}

void CLinkBanSolo::OutputGraph(const CPtr<CGraph>& graph, int n, int view, bool dashed) const
{
    OutputGraphRect(graph, n, view, dashed);
}

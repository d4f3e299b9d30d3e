// Stability of a purlin or girt whose outer flange is fastened to profiled
// sheeting while wind suction compresses its free flange: the sheeting's
// rotational restraint becomes a lateral spring on the free flange, whose
// lateral bending and buckling reduce the strong-axis capacity.
#include "PurlineDesign.h"

#include <algorithm>
#include <cmath>

#include "Code.h"
#include "CodeStress.h"
#include "Mat.h"
#include "Output.h"
#include "PurlinHelpers.h"
#include "SecBase.h"

namespace {

const double kE = 206000.0;
const double kPi = 3.1415926535897;

void Heading3(COutput* o, const CString& text, const char* index = nullptr, const CString& tail = CString())
{
    if (!o)
        return;
    *o << title(3) << title << text;
    if (index)
        *o << sub(index) << tail;
    *o << title(0) << endl << tab;
}

} // namespace

CPurlineDesign::SFreeFlange CPurlineDesign::FreeFlangeOf(const CSecBase& sec)
{
    const CString key = sec.GetType();
    const double h = sec.Get(SEC_H).toD(), t = sec.Get(SEC_TW).toD(), Iy = sec.Get(SEC_IY).toD();
    const double hw = 2.0 * h / 3.0;
    SFreeFlange f;
    if (key == "Sec.Base.C") {
        f.x0 = Iy / sec.Get(SEC_WYMAX).toD();
        f.Ia = hw * t * t * t / 12.0 + hw * t * f.x0 * f.x0;
        f.Ifly = (Iy - f.Ia) / 2.0;
    } else if (key == "Sec.Base.Z") {
        f.theta = 1.57079632679485 - std::atan(sec.Get(SEC_TAN).toD());
        const double c = std::cos(f.theta), s = std::sin(f.theta);
        f.Ia = t / 12.0 * hw * (hw * hw * c * c + t * t * s * s);
        f.Ifly = (sec.Get(SEC_IU).toD() - f.Ia) / 2.0;
    } else if (key == "Sec.Base.I") {
        f.Ia = hw * t * t * t / 12.0;
        f.Ifly = (Iy - f.Ia) / 2.0;
    } else {
        f.Ia = 2.0 * hw * t * t * t / 12.0;
        f.Ifly = (Iy - f.Ia) / 2.0;
    }
    return f;
}

namespace {

// The section figures the check reads.
struct SSuctionSection {
    bool isC, isZ, isI;
    double h, b, t, c, Ix, Iy, Wy, Wymax, e0, tanA, Iu, Wu1, Wu2;
};

SSuctionSection SuctionSectionOf(const CSecBase& sec)
{
    const CString key = sec.GetType();
    SSuctionSection v;
    v.isC = key == "Sec.Base.C";
    v.isZ = key == "Sec.Base.Z";
    v.isI = key == "Sec.Base.I";
    v.h = sec.Get(SEC_H).toD();
    v.b = sec.Get(SEC_B1).toD();
    v.t = sec.Get(SEC_TW).toD();
    v.c = sec.Get(SEC_C).toD();
    v.Ix = sec.Get(SEC_IX).toD();
    v.Iy = sec.Get(SEC_IY).toD();
    v.Wy = sec.Get(SEC_WY).toD();
    v.Wymax = sec.Get(SEC_WYMAX).toD();
    v.e0 = sec.Get(SEC_E0).toD();
    v.tanA = sec.Get(SEC_TAN).toD();
    v.Iu = sec.Get(SEC_IU).toD();
    v.Wu1 = sec.Get(SEC_WU1).toD();
    v.Wu2 = sec.Get(SEC_WU2).toD();
    return v;
}

// CECS 102:2002 appendix E: the free flange's restraint between sag rods,
// la = L/(n + 1) and R = K·la⁴/(π⁴·E·Ifly); the free flange's lateral
// moment, times q·k·la²: with no sag rod the simple span's mid-span value,
// with one the sag rod's (each bay propped there), both reduced by the
// sheeting's spring as the clause's table gives (η); with more sag rods the
// peak over the sag rods of the continuous flange on that spring, which no
// row of the table covers.
struct SRestraint {
    double la = 0.0, R = 0.0, eta = 1.0, lateral = 0.0;
};

SRestraint FreeFlangeRestraint(COutput* o, const SSuctionSection& v, double x0, double theta, double Ia, double Ifly,
                               double K, double L, int n, double e, double Ct)
{
    const double h = v.h, t = v.t, Iy = v.Iy, Wymax = v.Wymax, Iu = v.Iu, tanA = v.tanA;
    const bool isC = v.isC, isZ = v.isZ, isI = v.isI;
    const double la = L / (n + 1);
    const double pi4 = kPi * kPi * kPi * kPi;
    const double R = K * la * la * la * la / (pi4 * kE * Ifly);
    double eta = 1.0, lateral = 0.0;
    if (n == 0) {
        eta = (1.0 - 0.0225 * R) / (1.0 + 1.013 * R);
        lateral = eta / 8.0;
    } else if (n == 1) {
        eta = (1.0 + 0.0314 * R) / (1.0 + 0.396 * R);
        lateral = eta / 8.0;
    } else {
        lateral = SpringBeamPeakMomentCoef(n + 1, R);
    }
    if (o) {
        COutput& w = *o;
        Heading3(o, "考虑自由翼缘约束影响的修正系数η计算");
        w << "K"
          << "=" << 1 << "/(" << 4 << "×(" << 1 << "-" << 0.3 << "×" << 0.3 << ")×" << h << "×" << h << "×"
          << "(" << h << "+" << e << ")/" << 206000 << "/" << t << "/" << t << "/" << t << "+" << h << "×" << h << "/"
          << Ct << ")=" << K << endl
          << tab;
        if (isC)
            w << "x" << sub("0") << "=" << Iy / 1e4 << "/" << Wymax / 1000.0 << "×10=" << x0 << "mm" << endl << tab;
        if (isZ)
            w << "angle="
              << "3.1415/2-" << std::atan(tanA) << "=" << theta << "rad" << endl
              << tab;
        w << "I" << sub("a") << "=";
        if (isZ) {
            w << t << "/" << 12 << "×(" << 2 << "×" << h << "/" << 3 << ")×((" << 2 << "×" << h << "/" << 3 << ")×("
              << 2 << "×" << h << "/" << 3 << ")×cos(" << theta << "rad)×cos(" << theta << "rad)+" << t << "×" << t
              << "×sin(" << theta << "rad)×sin(" << theta << "rad))";
        } else {
            w << "(" << h << "×" << 2 << "/" << 3 << ")"
              << "×" << t << "×" << t << "×" << t;
            if (isC)
                w << "/" << 12 << "+(" << h << "×" << 2 << "/" << 3 << ")×" << t << "×" << x0 << "×" << x0;
            else if (isI)
                w << "/" << 12;
            else
                w << "/12×2";
        }
        w << "=" << Ia << "mm" << super("^4") << endl << tab;
        w << "I" << sub("fly") << "=(" << (isZ ? Iu : Iy) << "-" << Ia << ")/" << 2 << "=" << Ifly << "mm"
          << super("^4") << endl
          << tab;
        w << "R=" << K << "×" << la << "×" << la << "×" << la << "×" << la << "/" << kPi << "/" << kPi << "/" << kPi
          << "/" << kPi << "/" << 206000 << "/" << Ifly << "=" << R << endl
          << tab;
        if (n == 0)
            w << "η="
              << "(" << 1 << "-" << 0.0225 << "×" << R << ")/(" << 1 << "+" << 1.013 << "×" << R << ")=" << eta;
        else if (n == 1)
            w << "η="
              << "(" << 1 << "+" << 0.0314 << "×" << R << ")/(" << 1 << "+" << 0.396 << "×" << R << ")=" << eta;
        else
            w << "自由翼缘为拉条处铰支的" << n + 1 << "跨弹性地基连续梁，拉条处弯矩系数c=" << lateral;
        w << endl << tab;
    }
    return {la, R, eta, lateral};
}

// CECS 102:2002 appendix E: the free flange's moduli at its two edges and
// its radius of gyration with a sixth of the web.
struct SFreeFlangeModuli {
    double d1 = 0.0, d2 = 0.0, Wfly1 = 0.0, Wfly2 = 0.0, ifly = 0.0;
};

void WriteFlyModuli(COutput& w, double Ifly, const SFreeFlangeModuli& m)
{
    w << "W" << sub("fly1") << "=" << Ifly << "/" << m.d1 << "=" << m.Wfly1 << "mm" << super("^3") << endl << tab;
    w << "W" << sub("fly2") << "=" << Ifly << "/" << m.d2 << "=" << m.Wfly2 << "mm" << super("^3") << endl << tab;
}

SFreeFlangeModuli FreeFlangeModuli(COutput* o, const SSuctionSection& v, double Ifly)
{
    const double h = v.h, b = v.b, t = v.t, c = v.c, Iy = v.Iy, Wy = v.Wy, Wymax = v.Wymax;
    const double Iu = v.Iu, Wu1 = v.Wu1, Wu2 = v.Wu2;
    const bool isC = v.isC, isZ = v.isZ;
    const double d1 = isZ ? Iu / Wu1 : Iy / Wy;
    const double d2 = isZ ? Iu / Wu2 : (isC ? Iy / Wymax : Iy / Wy);
    const double Wfly1 = Ifly / d1, Wfly2 = Ifly / d2;
    const double ifly = std::sqrt(Ifly / (t * (h / 6.0 + c + b)));
    const SFreeFlangeModuli m{d1, d2, Wfly1, Wfly2, ifly};
    if (o) {
        COutput& w = *o;
        Heading3(o, "W", "fly", "计算");
        w << "d1=" << (isZ ? Iu : Iy) / 1e4 << "/" << (isZ ? Wu1 : Wy) / 1000.0 << "*" << 10 << "=" << d1 << "mm"
          << endl
          << tab;
        w << "d2=" << (isZ ? Iu : Iy) / 1e4 << "/" << (isZ ? Wu2 : (isC ? Wymax : Wy)) / 1000.0 << "*" << 10 << "="
          << d2 << "mm" << endl
          << tab;
        WriteFlyModuli(w, Ifly, m);
        w << "i" << sub("fly") << "="
          << "(" << Ifly << "/" << t << "/"
          << "(" << h << "/" << 6 << "+" << c << "+" << b << "))" << super("^0.5") << "=" << ifly << "mm" << endl
          << tab;
    }
    return m;
}

// CECS 102:2002 appendix E: the reduction χ for the free flange's buckling
// over the whole span on the sheeting's spring, R0 = K·L⁴/(π⁴·E·Ifly),
// lfly = 0.7·L·(1 + 13.1·R0^1.6)^-0.125, on the curve of imperfection 0.21.
double FreeFlangeChi(COutput* o, double K, double L, double Ifly, double ifly, double fy)
{
    const double pi4 = kPi * kPi * kPi * kPi;
    const double R0 = K * L * L * L * L / (pi4 * kE * Ifly);
    const double lfly = 0.7 * L * std::pow(1.0 + 13.1 * std::pow(R0, 1.6), -0.125);
    const double lambda1 = kPi * std::sqrt(kE / fy);
    const double lambdaFly = lfly / ifly, lambdaN = lambdaFly / lambda1;
    const double phi = 0.5 * (1.0 + 0.21 * (lambdaN - 0.2) + lambdaN * lambdaN);
    const double chi = 1.0 / (phi + std::sqrt(phi * phi - lambdaN * lambdaN));
    if (o) {
        COutput& w = *o;
        Heading3(o, "χ计算");
        w << "R" << sub("0") << "=" << K << "*" << L << "*" << L << "*" << L << "*" << L << "/" << kPi << "/" << kPi
          << "/" << kPi << "/" << kPi << "/" << 206000 << "/" << Ifly << "=" << R0 << endl
          << tab;
        w << "l" << sub("fly") << "=" << 0.7 << "*" << L << "*(" << 1 << "+" << 13.1 << "*" << R0 << super("^1.6")
          << ")" << super("^-0.125") << "=" << lfly << "mm" << endl
          << tab;
        w << "λ" << sub("1") << "=" << kPi << "×"
          << "(" << 206000 << "/" << fy << ")" << super("^0.5") << "=" << lambda1 << endl
          << tab;
        w << "λ" << sub("fly") << "=" << lfly << "/" << ifly << "=" << lambdaFly << endl << tab;
        w << "λ" << sub("n") << "=" << lambdaFly << "/" << lambda1 << "=" << lambdaN << endl << tab;
        w << "φ=" << 0.5 << "×"
          << "(" << 1 << "+" << 0.21 << "×(" << lambdaN << "-" << 0.2 << ")+" << lambdaN << "×" << lambdaN
          << ")=" << phi << endl
          << tab;
        w << "χ=" << 1 << "/(" << phi << "+"
          << "(" << phi << "×" << phi << "-" << lambdaN << "×" << lambdaN << ")" << super("^0.5") << ")"
          << "=" << chi << endl
          << tab;
    }
    return chi;
}

// CECS 102:2002 appendix E: the uplift q normal to the sheeting (only the
// dead load's component normal to it opposes the suction, which acts normal
// to it), the strong-axis span moment Mx (uplift compresses the free flange
// in the spans, where the moment of a continuous purlin is the span moment,
// not the support moment), the lateral load factor k and the free flange's
// lateral moment My' = q·k·la²·(its coefficient).
struct SSuctionMoments {
    double q = 0.0, Mx = 0.0, My = 0.0;
};

SSuctionMoments SuctionMoments(COutput* o, const SSuctionSection& v, double x0, const SRestraint& r, const CReal& g,
                               const CReal& slope, double gW, const CReal& Wk, double s, double L, int n, double e,
                               int spans)
{
    const double h = v.h, b = v.b, t = v.t, Ix = v.Ix, e0 = v.e0, tanA = v.tanA;
    const bool isC = v.isC, isZ = v.isZ;
    const double la = r.la, eta = r.eta, lateral = r.lateral;
    const double cosSlope = std::cos(slope.toD());
    const double q = -gW * Wk.toD() * s - g.toD() * cosSlope;
    const double beta = ContBeamSpanMomentCoef(spans);
    const double cosZ = isZ ? std::cos(std::atan(tanA)) : 1.0;
    const double Mx = q * L * L * cosZ * beta;
    double k = 0.0;
    if (isC)
        k = (e0 - x0 + b / 2.0) / h;
    else if (isZ)
        k = std::fabs(b * b * h * t / 4.0 / Ix - e / h);
    const double My = q * k * la * la * lateral;
    if (o) {
        COutput& w = *o;
        Heading3(o, "对主轴y－y的弯矩计算");
        w << "q=("
          << "-" << gW << "×" << Wk * CReal(1000.0) << "×" << s / 1000.0 << "-" << g;
        if (!IsZero(slope))
            w << "×cos(" << slope.toD() * 57.29577951308402 << "°)";
        w << ")=" << q << "KN/m" << endl << tab;
        if (isC)
            w << "k=" << e0 - x0 + b / 2.0 << "/" << h << "=" << k;
        else if (isZ)
            w << "k=|" << b << "×" << b << "×" << h << "×" << t << "/" << 4 << "/" << Ix << "-" << e << "/" << h
              << "|=" << k;
        else
            w << "k=" << 0 << "/" << h << "=" << 0;
        w << endl << tab;
        w << "M" << sub("x") << "=" << q << "×" << L / 1000.0 << "×" << L / 1000.0;
        if (isZ)
            w << "×cos(" << std::atan(tanA) * 57.29577951308402 << "°)";
        w << "×" << beta << "×" << 1000000 << "=" << Mx << "Nmm" << endl << tab;
        w << "M" << sub("y") << "'=" << q << "×" << k << "×" << la / 1000.0 << "×" << la / 1000.0 << "×";
        if (n <= 1)
            w << eta << "/" << 8;
        else
            w << lateral;
        w << "×" << 1000000 << "=" << My << "Nmm" << endl << tab;
    }
    return {q, Mx, My};
}

} // namespace

// CECS 102:2002 appendix E: the rotational stiffness Ct of the sheeting's
// connection (Nm/m/rad), from the fastening (Ct1, the larger of C100·(b/100)²
// and 130 per fastener a metre) and the sheeting's bending (Ct2).
double CPurlineDesign::SheetingRotationalStiffness(double b) const
{
    COutput* o = m_pOutput;
    const double s = m_Spacing.toD();
    const double C100 = m_nRibFixing == 0 ? 2600.0 : 1700.0;
    const double Ct11 = C100 * (b / 100.0) * (b / 100.0), Ct12 = 130.0 * m_nFastenersPerM;
    const bool take11 = CReal(Ct11) > CReal(Ct12);
    const double Ct1 = take11 ? Ct11 : Ct12;
    const double k2 = m_nSheetSpans == 0 ? 2.0 : 4.0;
    const double Ct2 = k2 * kE * m_SheetIeff.toD() / s;
    const double Ct = 1.0 / (1.0 / Ct1 + 1.0 / Ct2);
    if (o) {
        COutput& w = *o;
        Heading3(o, "抗扭刚度C", "t", "计算");
        w << "C" << sub("100") << (m_nRibFixing == 0 ? "=2600 Nm/m/rad" : "=1700 Nm/m/rad") << endl << tab;
        w << "C" << sub("t11") << "=" << C100 << "×"
          << "(" << b << "/" << 100 << ")×(" << b << "/" << 100 << ")=" << Ct11 << "Nm/m/rad" << endl
          << tab;
        w << "C" << sub("t12") << "=" << 130 << "×" << m_nFastenersPerM << "=" << Ct12 << "Nm/m/rad" << endl << tab;
        w << "取C" << sub("t1") << "=C" << sub(take11 ? "t11" : "t12") << "=" << Ct1 << "Nm/m/rad" << endl << tab;
        w << "C" << sub("t2") << "=" << k2 << "×" << 206000 << "×" << m_SheetIeff * CReal(1000.0) << "/" << s / 1000.0
          << "/" << 1000 << "/" << 1000 << "=" << Ct2 << "Nm/m/rad" << endl
          << tab;
        w << "C" << sub("t") << "=" << 1 << "/"
          << "(" << 1 << "/" << Ct1 << "+" << 1 << "/" << Ct2 << ")=" << Ct << "Nm/m/rad" << endl
          << tab;
    }
    return Ct;
}

// A section with no free flange to work with (Ifly not above 0), which the
// load refuses (see SectionRefusal) but reached the check another way: the
// row fails with the reason.
void CPurlineDesign::RefuseNoFreeFlange(const char* loadCase)
{
    COutput* o = m_pOutput;
    CSecBase& sec = *m_pSec;
    const CString why("截面的自由翼缘惯性矩Ifly不大于0，无法计算");
    if (o)
        *o << why << "，不合格！" << endl << tab;
    // The results list shows a row's value only as a figure: the reason
    // goes with its load case, which it shows as text.
    CResultInfo row;
    row.m_strItem = "整稳";
    row.m_strLoadCase = CString(loadCase) + "（" + why + "）";
    row.m_strValue = why;
    row.m_strResult = "不满足";
    row.m_dLimit = sec.GetF().toD();
    row.m_bPassed = false;
    m_results.Add(row);
}

bool CPurlineDesign::CheckE05(const CReal& g, const CReal& slope, const CReal& deadMy, const char* loadCase, double gW)
{
    CSecBase& sec = *m_pSec;
    COutput* o = m_pOutput;
    CPtr<CMatSteel> steel = SectionSteel(&sec);
    if (!steel)
        return false;
    const SSuctionSection v = SuctionSectionOf(sec);
    const double h = v.h, t = v.t;
    const double L = m_Span.toD(), e = m_LoadEcc.toD();
    const int n = m_nSagRods;

    // 1.-2. The sheeting's rotational restraint, and the lateral spring it
    // gives the free flange.
    const double Ct = SheetingRotationalStiffness(v.b);
    const double K = 1.0 / (4.0 * (1.0 - 0.3 * 0.3) * h * h * (h + e) / (kE * t * t * t) + h * h / Ct);

    // 3. Second moment of the free flange with a third of the web.
    const SFreeFlange flange = FreeFlangeOf(sec);
    if (!(flange.Ifly > 0.0)) {
        RefuseNoFreeFlange(loadCase);
        return true;
    }
    const double Ifly = flange.Ifly;

    // 4.-10. The restraint between sag rods, the moments, the free flange's
    // moduli and its buckling.
    const SRestraint restraint = FreeFlangeRestraint(o, v, flange.x0, flange.theta, flange.Ia, Ifly, K, L, n, e, Ct);
    const SSuctionMoments moments = SuctionMoments(o, v, flange.x0, restraint, g, slope, gW, m_Wk, m_Spacing.toD(), L,
                                                   n, e, m_bSimple ? 1 : m_nSpans);
    const double Mx = moments.Mx, My = moments.My;
    const SFreeFlangeModuli fly = FreeFlangeModuli(o, v, Ifly);
    const double Wfly1 = fly.Wfly1, Wfly2 = fly.Wfly2;
    const double chi = FreeFlangeChi(o, K, L, Ifly, fly.ifly, steel->GetFy().toD());
    const bool isC = v.isC, isZ = v.isZ;

    // 11. Effective section under the two moments.
    if (o)
        *o << title(3) << title << "应力计算" << title(0) << tab;
    CReal A, Wx1, Wx2, Wy1, Wy2;
    if (!m_pCode->GetEffSec(0.0, Mx, My, A, Wx1, Wx2, Wy1, Wy2))
        return false;
    if (o) {
        *o << endl << tab;
        WriteFlyModuli(*o, Ifly, fly);
    }

    // 12. The strong-axis term on the smaller effective modulus, the lateral
    // term on the larger free-flange modulus; a weak-axis moment of the
    // whole section (a girt's weight, bending it between its sag rods) on
    // its smaller weak-axis modulus, where it adds.
    const double Weff = Wx1 < Wx2 ? Wx1.toD() : Wx2.toD();
    const double Wfly = CReal(Wfly1) > CReal(Wfly2) ? Wfly1 : Wfly2;
    double Wweak = 0.0;
    if (!IsZero(deadMy)) {
        const double wa = sec.Get(isZ ? SEC_WU1 : SEC_WY).toD(), wb = sec.Get(isZ ? SEC_WU2 : SEC_WYMAX).toD();
        Wweak = isC || isZ ? std::min(wa, wb) : sec.Get(SEC_WY).toD();
    }
    const double weak = IsZero(deadMy) ? 0.0 : std::fabs(deadMy.toD()) / Wweak;
    const double sigma = std::fabs(Mx / chi / Weff + My / Wfly) + weak;
    if (o) {
        *o << "σ=" << Mx << "/" << chi << "/" << Weff << "+" << My << "/" << Wfly;
        if (!IsZero(deadMy))
            *o << "+" << AbsReal(deadMy) << "/" << Wweak;
        *o << "=" << sigma << "N/mm" << super("^2") << endl << tab;
    }

    // 13. The row.
    AddCheckRow(*this, "整稳", loadCase, CReal(sigma), sec.GetF());
    if (o)
        *o << tab;
    return true;
}

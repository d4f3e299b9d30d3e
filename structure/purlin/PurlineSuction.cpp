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

bool CPurlineDesign::CheckE05(const CReal& g, const CReal& slope, const CReal& deadMy, const char* loadCase, double gW)
{
    CSecBase& sec = *m_pSec;
    COutput* o = m_pOutput;
    CPtr<CMatSteel> steel = SectionSteel(&sec);
    if (!steel)
        return false;
    const CString key = sec.GetType();
    const bool isC = key == "Sec.Base.C", isZ = key == "Sec.Base.Z", isI = key == "Sec.Base.I";
    const double h = sec.Get(SEC_H).toD(), b = sec.Get(SEC_B1).toD(), t = sec.Get(SEC_TW).toD();
    const double c = sec.Get(SEC_C).toD(), Ix = sec.Get(SEC_IX).toD(), Iy = sec.Get(SEC_IY).toD();
    const double Wy = sec.Get(SEC_WY).toD(), Wymax = sec.Get(SEC_WYMAX).toD(), e0 = sec.Get(SEC_E0).toD();
    const double tanA = sec.Get(SEC_TAN).toD(), Iu = sec.Get(SEC_IU).toD();
    const double Wu1 = sec.Get(SEC_WU1).toD(), Wu2 = sec.Get(SEC_WU2).toD();
    const double s = m_Spacing.toD(), L = m_Span.toD(), e = m_LoadEcc.toD();
    const int n = m_nSagRods;

    // 1. Rotational stiffness of the connection to the sheeting, Nm/m/rad.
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

    // 2. Lateral spring on the free flange.
    const double K = 1.0 / (4.0 * (1.0 - 0.3 * 0.3) * h * h * (h + e) / (kE * t * t * t) + h * h / Ct);

    // 3. Second moment of the free flange with a third of the web.
    const SFreeFlange flange = FreeFlangeOf(sec);
    const double x0 = flange.x0, theta = flange.theta, Ia = flange.Ia, Ifly = flange.Ifly;
    if (!(Ifly > 0.0)) {
        // A section the load refuses (see SectionRefusal) that reached the
        // check another way: there is no free flange to work with.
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
        return true;
    }

    // 4. Correction for the restraint of the free flange between sag rods.
    const double la = L / (n + 1);
    const double pi4 = kPi * kPi * kPi * kPi;
    const double R = K * la * la * la * la / (pi4 * kE * Ifly);
    // The free flange's lateral moment, times q·k·l_a²: with no sag rod the
    // simple span's mid-span value, with one the sag rod's (each bay
    // propped there), both reduced by the sheeting's spring as the clause's
    // table gives; with more sag rods the peak over the sag rods of the
    // continuous flange on that spring, which no row of the table covers.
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

    // 5.–8. Uplift, strong-axis moment and lateral moment of the free flange.
    // Only the dead load's component normal to the sheeting opposes the
    // suction, which acts normal to it.
    const double cosSlope = std::cos(slope.toD());
    const double q = -gW * m_Wk.toD() * s - g.toD() * cosSlope;
    // Uplift compresses the free flange in the spans, where the moment of a
    // continuous purlin is the span moment, not the support moment.
    const double beta = ContBeamSpanMomentCoef(m_bSimple ? 1 : m_nSpans);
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
          << "-" << gW << "×" << m_Wk * CReal(1000.0) << "×" << s / 1000.0 << "-" << g;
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

    // 9. Moduli and radius of gyration of the free flange.
    const double d1 = isZ ? Iu / Wu1 : Iy / Wy;
    const double d2 = isZ ? Iu / Wu2 : (isC ? Iy / Wymax : Iy / Wy);
    const double Wfly1 = Ifly / d1, Wfly2 = Ifly / d2;
    const double ifly = std::sqrt(Ifly / (t * (h / 6.0 + c + b)));
    auto flyModuli = [&]() {
        COutput& w = *o;
        w << "W" << sub("fly1") << "=" << Ifly << "/" << d1 << "=" << Wfly1 << "mm" << super("^3") << endl << tab;
        w << "W" << sub("fly2") << "=" << Ifly << "/" << d2 << "=" << Wfly2 << "mm" << super("^3") << endl << tab;
    };
    if (o) {
        COutput& w = *o;
        Heading3(o, "W", "fly", "计算");
        w << "d1=" << (isZ ? Iu : Iy) / 1e4 << "/" << (isZ ? Wu1 : Wy) / 1000.0 << "*" << 10 << "=" << d1 << "mm"
          << endl
          << tab;
        w << "d2=" << (isZ ? Iu : Iy) / 1e4 << "/" << (isZ ? Wu2 : (isC ? Wymax : Wy)) / 1000.0 << "*" << 10 << "="
          << d2 << "mm" << endl
          << tab;
        flyModuli();
        w << "i" << sub("fly") << "="
          << "(" << Ifly << "/" << t << "/"
          << "(" << h << "/" << 6 << "+" << c << "+" << b << "))" << super("^0.5") << "=" << ifly << "mm" << endl
          << tab;
    }

    // 10. Buckling of the free flange over the whole span.
    const double fy = steel->GetFy().toD();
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

    // 11. Effective section under the two moments.
    if (o)
        *o << title(3) << title << "应力计算" << title(0) << tab;
    CReal A, Wx1, Wx2, Wy1, Wy2;
    if (!m_pCode->GetEffSec(0.0, Mx, My, A, Wx1, Wx2, Wy1, Wy2))
        return false;
    if (o) {
        *o << endl << tab;
        flyModuli();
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

// The local stability of the crane beam's web: the critical stress factors
// and coefficient tables of the web panels, the mean height of reduced ends,
// the check of one panel and of the whole web, and the search for the
// governing crane position of each examined panel.
#include <algorithm>
#include <cmath>
#include <limits>

#include "Code.h"
#include "CraneBeamDesign.h"
#include "CraneBeamText.h"
#include "Mat.h"
#include "Output.h"
#include "SecI.h"

using cranebook::HeadingBreak;
using cranebook::StressUnit;

// GB 50017-2003 coefficients for the spacing of transverse stiffeners:
// key σc/τ with k1, k2; key σc/σ with k3, k4; and c1, c2.
const double CCraneBeamChecks::m_K1K2[34][3] = {
    {0.2, 712, 700}, {0.3, 709, 697}, {0.4, 706, 691}, {0.5, 700, 685}, {0.6, 694, 676}, {0.7, 685, 666},
    {0.8, 676, 654}, {0.9, 667, 642}, {1.0, 658, 630}, {1.1, 649, 618}, {1.2, 640, 606}, {1.3, 630, 593},
    {1.4, 618, 580}, {1.5, 606, 566}, {1.6, 596, 554}, {1.7, 587, 542}, {1.8, 578, 530}, {1.9, 569, 520},
    {2.0, 560, 511}, {2.2, 541, 493}, {2.4, 529, 475}, {2.6, 517, 457}, {2.8, 505, 439}, {3.0, 494, 426},
    {3.2, 487, 414}, {3.4, 480, 402}, {3.6, 471, 390}, {3.8, 462, 378}, {4.0, 453, 368}, {4.2, 444, 359},
    {4.4, 435, 350}, {4.6, 426, 341}, {4.8, 417, 332}, {5.0, 408, 323}};
const double CCraneBeamChecks::m_K3K4[30][3] = {
    {0.05, 21, 2362},  {0.1, 42, 2292},  {0.15, 64, 2219},  {0.2, 107, 2076}, {0.25, 152, 1933}, {0.3, 189, 1808},
    {0.35, 219, 1710}, {0.4, 248, 1613}, {0.45, 267, 1540}, {0.5, 289, 1467}, {0.55, 310, 1394}, {0.6, 331, 1324},
    {0.65, 352, 1254}, {0.7, 371, 1199}, {0.75, 387, 1147}, {0.8, 402, 1096}, {0.85, 417, 1044}, {0.9, 429, 1001},
    {0.95, 441, 965},  {1.0, 450, 931},  {1.1, 450, 900},   {1.2, 450, 870},  {1.3, 450, 840},   {1.4, 450, 810},
    {1.5, 450, 780},   {1.6, 450, 750},  {1.7, 450, 720},   {1.8, 450, 690},  {1.9, 450, 660},   {2.0, 450, 630}};
const double CCraneBeamChecks::m_C1C2[9][3] = {{0.5, 792, 715},  {0.6, 640, 715},  {0.8, 461, 715},
                                               {1.0, 354, 807},  {1.2, 274, 932},  {1.4, 229, 1090},
                                               {1.6, 199, 1277}, {1.8, 180, 1496}, {2.0, 166, 1745}};

namespace {

// Linear interpolation in a table of (key, p, q) rows; the end rows outside.
template <size_t N>
void Lookup(const double (&t)[N][3], const CReal& x, CReal& p, CReal& q)
{
    if (x < t[0][0]) {
        p = t[0][1];
        q = t[0][2];
        return;
    }
    if (x >= t[N - 1][0]) {
        p = t[N - 1][1];
        q = t[N - 1][2];
        return;
    }
    size_t i = 1;
    while (i < N - 1 && !(x < t[i][0]))
        ++i;
    const double s = (x.toD() - t[i - 1][0]) / (t[i][0] - t[i - 1][0]);
    p = t[i - 1][1] + (t[i][1] - t[i - 1][1]) * s;
    q = t[i - 1][2] + (t[i][2] - t[i - 1][2]) * s;
}

// The reduction of a critical stress: 1 up to a, a straight line to b,
// then the elastic 1.1/λ²; with a writer the case, in words of the rule.
struct Reduction {
    double a, b, c;
    const char* lowText;    // "≤0.85，取σ"
    const char* midLead;    // "0.85≤λ"
    const char* midText;    // "≤1.25，取σ"
    const char* midFormula; // "=(1-0.75*(λ"
    const char* midTail;    // "-0.85))*f"
    const char* highText;   // ">1.25，取σ"
    const char* strength;   // "w" or "v"
};

const Reduction kBending = {0.85,         1.25,          0.75,        "≤0.85，取σ", "0.85≤λ",
                            "≤1.25，取σ", "=(1-0.75*(λ", "-0.85))*f", ">1.25，取σ", "w"};
const Reduction kLocal = {0.9,         1.2,           0.79,       "≤0.9，取σ", "0.9≤λ",
                          "≤1.2，取σ", "=(1-0.79*(λ", "-0.9))*f", ">1.2，取σ", "w"};
const Reduction kShear = {0.8,         1.2,           0.59,       "≤0.8，取τ", "0.8≤λ",
                          "≤1.2，取τ", "=(1-0.59*(λ", "-0.8))*f", ">1.2，取τ", "v"};

CReal Reduce(const Reduction& k, const CReal& lambda, const CString& s, const CString& r, COutput* out)
{
    int kase = 3;
    CReal phi;
    if (!(lambda > k.a)) {
        kase = 1;
        phi = 1.0;
    } else if (!(lambda > k.b)) {
        kase = 2;
        phi = 1.0 - k.c * (lambda.toD() - k.a);
    } else {
        phi = 1.1 / (lambda * lambda);
    }
    if (out) {
        COutput& o = *out;
        if (kase == 1)
            o << "λ" << sub(s) << k.lowText << sub(r) << "=f" << sub(k.strength);
        else if (kase == 2)
            o << k.midLead << sub(s) << k.midText << sub(r) << k.midFormula << sub(s) << k.midTail << sub(k.strength);
        else
            o << "λ" << sub(s) << k.highText << sub(r) << "=1.1*f" << sub(k.strength) << "/λ" << sub(s) << super("^2");
    }
    return phi;
}

// The normalised shear slenderness of a panel h high with the length ratio r.
CReal ShearLambda(const CReal& h, const CReal& tw, const CReal& r, const CReal& cf)
{
    const double rr = r.toD() * r.toD();
    const double k = r <= 1.0 ? std::sqrt(4.0 + 5.34 / rr) : std::sqrt(5.34 + 4.0 / rr);
    return h / tw / (41.0 * k) / cf;
}

// The normalised local compression slenderness; rc takes the ratio used.
CReal LocalLambda(const CReal& h, const CReal& tw, const CReal& r, const CReal& cf, CReal& rc)
{
    if (r <= 1.5) {
        rc = r;
        const double d = 1.83 - r.toD();
        return h / tw / (28.0 * std::sqrt(10.9 + 13.4 * d * d * d)) / cf;
    }
    rc = r > 2.0 ? CReal(2.0) : r;
    return h / tw / (28.0 * std::sqrt(18.9 - 5.0 * rc.toD())) / cf;
}

// Every quantity of one web panel's check, computed before anything is
// written, so that the book never changes a number.
struct WebPanel {
    // Inputs.
    bool vrib = false, srib = false;
    // The compression flange is restrained against torsion.
    bool restrained = true;
    CReal F, V, M, a, H, Cy, Ix, Tw, Tf1, Tf2, fy, f, fv, lz, h1, a1;
    // The stresses. A hogging moment (a panel on an end bay's overhang)
    // compresses the web's lower edge: hcc is the compressed zone's depth.
    bool hogging = false;
    CReal h0, hc, hcc, Cf, sigma, tau, sigmac;
    // Transverse stiffeners only.
    CReal lb, scr, r, ls, tcr, rc, lc, sccr, xi;
    // Above the longitudinal stiffener.
    CReal lb1, scr1, r1, ls1, tcr1, lc1, sccr1, xi1;
    // Below it.
    CReal h2, s2, sc2, lb2, scr2, r2, ls2, tcr2, r2c, lc2, sccr2, xi2;

    // GB 50017-2003 4.3.3 and 4.3.4: the divisors of the slenderness with
    // the compression flange restrained against torsion, and without. Only
    // the top flange is ever restrained: under a hogging moment the bottom
    // one is compressed.
    int BendingDivisor() const { return restrained && !hogging ? 177 : 153; }
    int UpperBendingDivisor() const { return restrained ? 75 : 64; }
    int UpperLocalDivisor() const { return restrained ? 56 : 40; }
    int ShortRibDivisor() const { return restrained ? 87 : 73; }

    CReal MAbs() const { return M < 0.0 ? CReal(0.0) - M : M; }

    void Compute()
    {
        Strengths();
        Stresses();
    }

    // What the panel's size, stiffeners and steel give for the sign of the
    // moment: the depths, slendernesses and critical stresses.
    void Strengths()
    {
        const CString none;
        h0 = H - Tf1 - Tf2;
        hc = H - Cy - Tf1;
        Cf = std::sqrt(235.0 / fy.toD());
        hogging = M < 0.0;
        hcc = hogging ? h0 - hc : hc;
        if (!vrib) {
            lb = hcc * 2.0 / Tw / static_cast<double>(BendingDivisor()) / Cf;
            scr = Reduce(kBending, lb, none, none, nullptr) * f;
            r = a / h0;
            ls = ShearLambda(h0, Tw, r, Cf);
            tcr = Reduce(kShear, ls, none, none, nullptr) * fv;
            lc = LocalLambda(h0, Tw, r, Cf, rc);
            sccr = Reduce(kLocal, lc, none, none, nullptr) * f;
            return;
        }
        lb1 = h1 / Tw / static_cast<double>(UpperBendingDivisor()) / Cf;
        scr1 = Reduce(kBending, lb1, none, none, nullptr) * f;
        if (srib) {
            r1 = a1 / h1;
            lc1 = a1 / Tw / static_cast<double>(ShortRibDivisor()) / Cf;
            if (a1 > h1 * 1.2)
                lc1 = lc1 / std::sqrt(0.4 + 0.5 * (a1 / h1).toD());
        } else {
            r1 = a / h1;
            lc1 = h1 / Tw / static_cast<double>(UpperLocalDivisor()) / Cf;
        }
        ls1 = ShearLambda(h1, Tw, r1, Cf);
        tcr1 = Reduce(kShear, ls1, none, none, nullptr) * fv;
        sccr1 = Reduce(kBending, lc1, none, none, nullptr) * f;

        h2 = h0 - h1;
        if (hogging) {
            // The panel below the longitudinal stiffener holds the whole
            // compressed zone: the slenderness of a web compressed over hcc
            // (4.3.3-2); the one above is taken with the same stress as if
            // compressed, on the safe side.
            lb2 = hcc * 2.0 / Tw / static_cast<double>(BendingDivisor()) / Cf;
        } else {
            lb2 = h2 / Tw / 194.0 / Cf;
        }
        scr2 = Reduce(kBending, lb2, none, none, nullptr) * f;
        r2 = a / h2;
        ls2 = ShearLambda(h2, Tw, r2, Cf);
        tcr2 = Reduce(kShear, ls2, none, none, nullptr) * fv;
        lc2 = LocalLambda(h2, Tw, r2, Cf, r2c);
        sccr2 = Reduce(kLocal, lc2, none, none, nullptr) * f;
    }

    // The stresses of F, V and M and the ratios, on the strengths of a
    // moment of the same sign.
    void Stresses()
    {
        sigma = MAbs() * hcc / Ix;
        tau = V / h0 / Tw;
        sigmac = F / lz / Tw;
        if (!vrib) {
            xi = (sigma / scr) * (sigma / scr) + (tau / tcr) * (tau / tcr) + sigmac / sccr;
            return;
        }
        xi1 = sigma / scr1 + (tau / tcr1) * (tau / tcr1) + (sigmac / sccr1) * (sigmac / sccr1);
        sc2 = sigmac * 0.3;
        // Under a hogging moment the lower edge's stress.
        s2 = hogging ? sigma : M * (hc - h1) / Ix;
        xi2 = (s2 / scr2) * (s2 / scr2) + (tau / tcr2) * (tau / tcr2) + sc2 / sccr2;
    }

    CReal Result() const
    {
        if (!vrib)
            return xi;
        return xi1 > xi2 ? xi1 : xi2;
    }
};

// The text of a panel's checks: the whole web's checks (label empty, whole
// set) or one panel's checks, labelled with its numeral.
class PanelText {
public:
    PanelText(COutput& o, const WebPanel& p, const CString& label, bool whole) : o(o), p(p), label(label), whole(whole)
    {
    }

    // A critical stress line: the case of the rule, then the stress.
    void Factor(const Reduction& k, const CReal& lambda, const char* s, const char* r, const CReal& value)
    {
        o << tab << tab;
        Reduce(k, lambda, s, r, &o);
        o << "=" << value;
        StressUnit(o);
        o << endl;
    }

    // The shear slenderness of a panel h high: ratio line, formula, numbers.
    void Shear(bool shortRib, const char* hSub, const CReal& h, const CReal& r, const CReal& lambda,
               const char* lambdaSub, const CReal* num, const CReal* den, const char* lambdaSubOver = nullptr)
    {
        const bool low = r <= 1.0;
        auto ratioText = [&]() {
            if (shortRib)
                o << "a" << sub("1") << "/h";
            else
                o << "a/h";
        };
        o << tab << tab;
        ratioText();
        o << sub(hSub) << "=";
        if (num && den)
            o << *num << "/" << *den << "=";
        o << r << (low ? "≤1.0，取" : ">1.0，取") << endl;
        const char* ls = !low && lambdaSubOver ? lambdaSubOver : lambdaSub;
        o << tab << tab << "λ" << sub(ls) << "=h" << sub(hSub) << "/T" << sub("w") << "/41"
          << (low ? "(4+5.34/(" : "(5.34+4/(");
        ratioText();
        o << sub(hSub) << ")" << super("^2") << ")" << super("^0.5") << "/C" << sub("f") << endl;
        o << tab << tab << tab << "=" << h << "/" << p.Tw << (low ? "/41/(4+5.34/" : "/41/(5.34+4/") << r << super("^2")
          << ")" << super("^0.5") << "/" << p.Cf << endl;
        o << tab << tab << tab << "=" << lambda << endl;
    }

    // The local compression slenderness of a panel h high.
    void Local(const char* hSub, const CReal& h, const CReal& r, const CReal& rc, const CReal& lambda, bool lower)
    {
        if (r <= 1.5) {
            o << tab << tab << "a/h" << sub(hSub) << "=" << r << "≤1.5，取" << endl;
            o << tab << tab << "λ" << sub("c") << "=h" << sub(hSub) << "/T" << sub("w") << "/28"
              << "(10.9+13.4*(1.83-a/h" << sub(hSub) << ")" << super("^3") << ")" << super("^0.5") << "/C" << sub("f")
              << endl;
            o << tab << tab << tab << "=" << h << "/" << p.Tw << "/28/(10.9+13.4×(1.83-" << r << ")" << super("^3")
              << ")" << super("^0.5") << "/" << p.Cf << endl;
        } else {
            if (lower && r > 2.0)
                o << tab << tab << "a/h" << sub(hSub) << "=" << r << ">2.0，取a/h" << sub(hSub) << "=2.0，则" << endl;
            else
                o << tab << tab << "a/h" << sub(hSub) << "=" << (lower ? r : rc) << ">1.5，取" << endl;
            o << tab << tab << "λ" << sub("c") << "=h" << sub(hSub) << "/T" << sub("w") << "/28"
              << "(18.9-5*a/h" << sub(hSub) << ")" << super("^0.5") << "/C" << sub("f") << endl;
            o << tab << tab << tab << "=" << h << "/" << p.Tw << "/28/(18.9-5×" << rc << ")" << super("^0.5") << "/"
              << p.Cf << endl;
        }
        o << tab << tab << tab << "=" << lambda << endl;
    }

    void Block1()
    {
        HeadingBreak(o, 3, "吊车梁区格" + label + (p.vrib ? "压区的局部稳定验算：" : "局部稳定验算："));
        o << tab << "吊车梁腹板区格" << label << "的横向加劲肋间距为：a=" << p.a << " mm" << endl;
        o << tab << "区格" << label << "腹板计算高度：h" << sub("0") << "=H-T" << sub("f1") << "-T" << sub("f2") << "="
          << p.h0 << " mm" << endl;
        o << tab << "区格" << label << "截面中和轴高度：C" << sub("y" + label) << "=" << p.Cy << " mm" << endl;
        o << tab << "区格" << label << "截面对X轴关系矩：I" << sub("x" + label) << "=" << p.Ix * 1e-4 << " cm"
          << super("^4") << endl;
        if (p.hogging) {
            o << tab << "区格" << label << "位于悬挑段，受负弯矩，腹板受压边缘在下：" << endl;
            o << tab << "区格" << label << "腹板受压边缘到中和轴距离：h" << sub("c" + label) << "=C" << sub("y" + label)
              << "-T" << sub("f2") << "=" << p.hcc << " mm" << endl;
        } else {
            o << tab << "区格" << label << "腹板计算高度边缘到中和轴距离：h" << sub("c" + label) << "=H-T" << sub("f1")
              << "-C" << sub("y" + label) << "=" << p.hc << " mm" << endl;
        }
        o << tab << "区格" << label << "腹板计算高度边缘应力计算：" << endl;
        o << tab << tab << "σ";
        if (p.hogging)
            o << "=|M|";
        else
            o << "=M" << sub("vm");
        o << "*h" << sub("c") << "/I" << sub("x" + label) << "=" << p.MAbs() * 1e-6 << "×" << p.hcc << "/"
          << p.Ix * 1e-4 << "×10" << super("^2") << "=" << p.sigma;
        Rest();
    }

    // The shear and local compression lines that close the first block.
    void Rest()
    {
        StressUnit(o);
        o << endl;
        o << tab << tab << "τ"
          << "=V" << sub("m") << "/h" << sub("0") << "/T" << sub("w") << "=" << p.V * 0.001 << "/" << p.h0 << "/"
          << p.Tw << "×10" << super("^3") << "=" << p.tau;
        StressUnit(o);
        o << endl;
        o << tab << tab << "σ" << sub("c") << "=F"
          << "/L" << sub("z") << "/T" << sub("w") << "=" << p.F * 0.001 << "/" << p.lz << "/" << p.Tw << "×10"
          << super("^3") << "=" << p.sigmac;
        StressUnit(o);
        o << endl;
    }

    void Block2()
    {
        if (whole)
            o << tab << "吊车梁仅布置横向加劲肋" << endl;
        o << tab << "正应力单独作用下的临界应力计算：" << endl;
        o << tab << tab << (whole ? CString("吊车梁腹板受压区高度：h") : "腹板区格" + label + "受压区高度：h")
          << sub("c");
        if (p.hogging)
            o << "=C" << sub("y") << "-T" << sub("f2");
        else
            o << "=H-C" << sub("y") << "-T" << sub("f1");
        o << "=" << p.hcc << " mm" << endl;
        o << tab << tab << "λ" << sub("b") << "=2*h" << sub("c") << "/T" << sub("w") << "/" << p.BendingDivisor()
          << "/C" << sub("f") << "=2×" << p.hcc << "/" << p.Tw << "/" << p.BendingDivisor() << "/" << p.Cf << "="
          << p.lb << endl;
        Factor(kBending, p.lb, "b", "cr", p.scr);
        o << tab << "剪应力单独作用下的临界应力计算：" << endl;
        Shear(false, "0", p.h0, p.r, p.ls, "s", whole ? nullptr : &p.a, whole ? nullptr : &p.h0);
        Factor(kShear, p.ls, "s", "cr", p.tcr);
        o << tab << "局部压应力单独作用下的临界应力计算：" << endl;
        Local("0", p.h0, p.r, p.rc, p.lc, false);
        Factor(kLocal, p.lc, "c", "c,cr", p.sccr);
        o << tab << (whole ? CString("局部稳定性强度比") : "区格" + label + "局部稳定性强度比") << endl;
        o << tab << tab << "ξ"
          << "=(σ/σ" << sub("cr") << ")" << super("^2") << "+(τ/τ" << sub("cr") << ")" << super("^2") << "+σ"
          << sub("c") << "/σ" << sub("c,cr") << "=" << p.xi;
    }

    void Block3()
    {
        if (whole) {
            o << tab << (p.srib ? "吊车梁布置纵向加劲肋和横向短加劲肋" : "吊车梁布置纵向加劲肋，但不横向短加劲肋")
              << endl;
            HeadingBreak(o, 3, "受压翼缘与纵向加劲肋间区格的局部稳定验算：");
        }
        o << tab << "正应力单独作用下的临界应力计算：" << endl;
        o << tab << tab << "λ" << sub("b1") << "=h" << sub("1") << "/T" << sub("w") << "/" << p.UpperBendingDivisor()
          << "/C" << sub("f") << "=" << p.h1 << "/" << p.Tw << "/" << p.UpperBendingDivisor() << "/" << p.Cf << "="
          << p.lb1 << endl;
        Factor(kBending, p.lb1, "b1", "cr1", p.scr1);
        o << tab << "剪应力单独作用下的临界应力计算：" << endl;
        if (p.srib)
            Shear(true, "1", p.h1, p.r1, p.ls1, "s1", whole ? nullptr : &p.a1, whole ? nullptr : &p.h1,
                  whole ? nullptr : "s");
        else
            Shear(false, "1", p.h1, p.r1, p.ls1, "s1", whole ? nullptr : &p.a, whole ? nullptr : &p.h1);
        Factor(kShear, p.ls1, "s1", "cr1", p.tcr1);
        o << tab << "局部压应力单独作用下的临界应力计算：" << endl;
        if (p.srib) {
            if (p.r1 <= 1.2) {
                o << tab << tab << "a" << sub("1") << "/h" << sub("1") << "=" << p.r1 << "≤1.2，取" << endl;
                o << tab << tab << "λ" << sub("c1") << "=a" << sub("1") << "/T" << sub("w") << "/"
                  << p.ShortRibDivisor() << "/C" << sub("f") << "=" << p.a1 << "/" << p.Tw << "/" << p.ShortRibDivisor()
                  << "/" << p.Cf << "=" << p.lc1 << endl;
            } else {
                o << tab << tab << "a" << sub("1") << "/h" << sub("1") << "=" << p.r1 << ">1.2，取" << endl;
                o << tab << tab << "λ" << sub("c1") << "=a" << sub("1") << "/T" << sub("w") << "/"
                  << p.ShortRibDivisor() << "/(0.4+0.5*a" << sub("1") << "/h" << sub("1") << ")" << super("^0.5")
                  << "/C" << sub("f") << endl;
                o << tab << tab << tab << "=" << p.a1 << "/" << p.Tw << "/" << p.ShortRibDivisor() << "/(0.4+0.5×"
                  << p.r1 << ")" << super("^0.5") << "/" << p.Cf << endl;
                o << tab << tab << tab << "=" << p.lc1 << endl;
            }
        } else {
            o << tab << tab << "λ" << sub("c1") << "=h" << sub("1") << "/T" << sub("w") << "/" << p.UpperLocalDivisor()
              << "/C" << sub("f") << "=" << p.h1 << "/" << p.Tw << "/" << p.UpperLocalDivisor() << "/" << p.Cf << "="
              << p.lc1 << endl;
        }
        Factor(kBending, p.lc1, "c1", "c,cr1", p.sccr1);
        if (whole)
            o << tab << "局部稳定性强度比" << endl;
        else
            o << tab << "区格" << label << sub("压") << "局稳强度比" << endl;
        o << tab << tab << "ξ"
          << "=σ/σ" << sub("cr1") << "+(τ/τ" << sub("cr1") << ")" << super("^2") << "+(σ" << sub("c") << "/σ"
          << sub("c,cr1") << ")" << super("^2") << "=" << p.xi1;
    }

    void Block4()
    {
        if (whole)
            HeadingBreak(o, 3, "受拉翼缘与纵向加劲肋间区格的局部稳定验算：");
        else
            HeadingBreak(o, 3, "吊车梁区格" + label + "拉区的局部稳定验算：");
        o << tab << tab << "下翼缘到纵向加劲肋距离：h" << sub("2") << "=h" << sub("0") << "-h" << sub("1") << "="
          << p.h2 << " mm" << endl;
        if (p.hogging) {
            o << tab << tab << "负弯矩下腹板下边缘的弯曲压应力：" << endl;
            o << tab << tab << tab << "σ" << sub("2") << "=σ=" << p.s2;
        } else {
            o << tab << tab << "腹板在纵向加劲肋处的弯曲压应力：" << endl;
            o << tab << tab << tab << "σ" << sub("2") << "=M" << sub("vm") << "*(h" << sub("c") << "-h" << sub("1")
              << ")/I" << sub("x") << "=" << p.M * 1e-6 << "×(" << p.hc << "-" << p.h1 << ")/" << p.Ix * 1e-4 << "×10"
              << super("^2") << "=" << p.s2;
        }
        StressUnit(o);
        o << endl;
        o << tab << tab << "腹板在纵向加劲肋处的横向压应力：σ" << sub("c2") << "=0.3*σ" << sub("c") << "=" << p.sc2;
        StressUnit(o);
        o << endl;
        o << tab << "弯曲压应力单独作用下的临界应力计算：" << endl;
        if (p.hogging)
            o << tab << tab << "λ" << sub("b2") << "=2*h" << sub("c") << "/T" << sub("w") << "/" << p.BendingDivisor()
              << "/C" << sub("f") << "=2×" << p.hcc << "/" << p.Tw << "/" << p.BendingDivisor() << "/" << p.Cf << "="
              << p.lb2 << endl;
        else
            o << tab << tab << "λ" << sub("b2") << "=h" << sub("2") << "/T" << sub("w") << "/194/C" << sub("f") << "="
              << p.h2 << "/" << p.Tw << "/194/" << p.Cf << "=" << p.lb2 << endl;
        Factor(kBending, p.lb2, "b2", "cr2", p.scr2);
        o << tab << "剪应力单独作用下的临界应力计算：" << endl;
        Shear(false, "2", p.h2, p.r2, p.ls2, "s2", whole ? nullptr : &p.a, whole ? nullptr : &p.h2,
              whole ? nullptr : "s");
        Factor(kShear, p.ls2, "s2", "cr2", p.tcr2);
        o << tab << "横向压应力单独作用下的临界应力计算：" << endl;
        Local("2", p.h2, p.r2, p.r2c, p.lc2, true);
        Factor(kLocal, p.lc2, "c2", "c,cr2", p.sccr2);
        if (whole)
            o << tab << "局部稳定性强度比" << endl;
        else
            o << tab << "区格" << label << sub("拉") << "局稳强度比" << endl;
        o << tab << tab << "ξ"
          << "=(σ" << sub("2") << "/σ" << sub("cr2") << ")" << super("^2") << "+(τ/τ" << sub("cr2") << ")"
          << super("^2") << "+σ" << sub("c2") << "/σ" << sub("c,cr2") << "=" << p.xi2;
    }

private:
    COutput& o;
    const WebPanel& p;
    CString label;
    bool whole;
};

} // namespace

// ------------------------------------------------------------ look-ups

void CCraneBeamChecks::CalculateK12(const CReal& key, CReal& k1, CReal& k2)
{
    Lookup(m_K1K2, key, k1, k2);
}
void CCraneBeamChecks::CalculateK34(const CReal& key, CReal& k3, CReal& k4)
{
    Lookup(m_K3K4, key, k3, k4);
}
void CCraneBeamChecks::CalculateC12(const CReal& key, CReal& c1, CReal& c2)
{
    Lookup(m_C1C2, key, c1, c2);
}

CReal CCraneBeamChecks::GetCetaLimit(const CReal& lambda, const CString& s, const CString& r, COutput* out)
{
    return Reduce(kBending, lambda, s, r, out);
}

CReal CCraneBeamChecks::GetCetaCLimit(const CReal& lambda, const CString& s, const CString& r, COutput* out)
{
    return Reduce(kLocal, lambda, s, r, out);
}

CReal CCraneBeamChecks::GetTaoLimit(const CReal& lambda, const CString& s, const CString& r, COutput* out)
{
    return Reduce(kShear, lambda, s, r, out);
}

namespace {

// The beam height of a reduced end as its outline is drawn, u from the
// end's reference (the beam end, or an end bay's support over the column)
// toward mid-span: hd up to the change, then the taper (kind 0, from su to
// sd), the arc of radius su ending at the step at sd (kind 2) or the step
// at sd (kind 1, and a taper that does not rise); H beyond sd. Integral(u1,
// u2) is the exact area under that outline, so a mean over a stretch is the
// outline's own.
struct EndOutline {
    double H, hd, su, sd;
    int kind;

    // The area of a constant, linear or arc piece [p1, p2] cut to [u1, u2].
    double Integral(double u1, double u2) const
    {
        double area = 0.0;
        auto piece = [&](double p1, double p2, const auto& antiderivative) {
            const double a = std::max(u1, p1), b = std::min(u2, p2);
            if (b > a)
                area += antiderivative(b) - antiderivative(a);
        };
        const double inf = std::numeric_limits<double>::infinity();
        auto flat = [](double h) { return [h](double u) { return h * u; }; };
        if (kind == 0 && sd > su) {
            const double k = (H - hd) / (sd - su);
            piece(-inf, su, flat(hd));
            piece(su, sd, [&](double u) { return hd * u + 0.5 * k * (u - su) * (u - su); });
            piece(sd, inf, flat(H));
        } else if (kind == 2 && su > 0.0) {
            // Centre of the arc at (sd − r, hd + r): h = hd + r − √(r² − v²),
            // v = u − (sd − r); an arc rising above H stops at H.
            const double r = su, s0 = std::max(0.0, sd - r);
            const double over = hd + r - H;
            const double vTop = over > 0.0 ? std::sqrt(std::max(0.0, r * r - over * over)) : r;
            auto arc = [&](double u) {
                const double v = std::clamp(u - (sd - r), -r, r);
                return (hd + r) * u - 0.5 * (v * std::sqrt(r * r - v * v) + r * r * std::asin(v / r));
            };
            piece(-inf, s0, flat(hd));
            piece(s0, std::min(sd, sd - r + vTop), arc);
            piece(std::min(sd, sd - r + vTop), sd, flat(H));
            piece(sd, inf, flat(H));
        } else {
            piece(-inf, sd, flat(hd));
            piece(sd, inf, flat(H));
        }
        return area;
    }
};

} // namespace

CReal CCraneBeamDetailing::GetMeanH(const CReal& a1, const CReal& a2) const
{
    const CReal H = m_Sec->Get(SEC_H);
    if (!m_bVarEnd)
        return H;
    const EndOutline end{H.toD(), m_EndH.toD(), m_EndL1.toD(), m_EndL2.toD(), static_cast<int>(m_nEndType)};
    // Both ends are reduced alike, each measured from its own reference as
    // the elevation draws it: the left beam end, and the right beam end of a
    // middle bay or the support over the column of an end bay (past which
    // the beam keeps its end height).
    const double xL = m_EndOff.toD();
    const double xR = (m_nBayType == 0 ? m_In.m_Span - m_EndOffA : m_In.m_Span - m_ColOff + m_FSBanB * 0.5).toD();
    const double mid = 0.5 * (xL + xR);
    double x1 = a1.toD(), x2 = a2.toD();
    if (x2 < x1)
        std::swap(x1, x2);
    // A stretch of no length takes the height where it stands.
    const double len = x2 - x1;
    if (!(len > 1e-9)) {
        x1 -= 0.5e-6;
        x2 += 0.5e-6;
    }
    double area = 0.0;
    if (x1 < mid)
        area += end.Integral(x1 - xL, std::min(x2, mid) - xL);
    if (x2 > mid)
        area += end.Integral(xR - x2, xR - std::max(x1, mid));
    return area / (x2 - x1);
}

// ------------------------------------------------------------ the checks

// The panel's inputs from the design that no load changes: the section at
// the height H (a copy of the section where H is not its own), the web's
// strengths, the wheel's spread and the stiffeners.
static void FillPanelGeometry(const CCraneBeamChecks& c, const CCraneBeamDetailing& detail, WebPanel& p, int bVRib,
                              const CReal& H, const CReal& a)
{
    const CSecBase& sec = *detail.m_Sec;
    CPtr<CMatSteel> steel = SectionSteel(&sec);
    p.vrib = bVRib != 0;
    p.srib = p.vrib && detail.m_bSRib;
    p.restrained = c.TopFlangeRestrained();
    p.a = a;
    p.H = H;
    p.Tw = sec.Get(SEC_TW);
    p.Tf1 = sec.Get(SEC_TF1);
    p.Tf2 = sec.Get(SEC_TF2);
    if (std::fabs((H - sec.Get(SEC_H)).toD()) >= CReal::GetPrecision()) {
        CSecI tmp;
        tmp.CopyFrom(sec);
        tmp.Set(SEC_H, H);
        tmp.Measure();
        p.Cy = tmp.Get(SEC_CY);
        p.Ix = tmp.Get(SEC_IX);
    } else {
        p.Cy = sec.Get(SEC_CY);
        p.Ix = sec.Get(SEC_IX);
    }
    p.fy = steel ? steel->GetFy() : CReal(0.0);
    p.f = steel ? steel->GetF(p.Tw, 4) : CReal(0.0);
    p.fv = steel ? steel->GetFv(p.Tw, 4) : CReal(0.0);
    p.lz = c.GetLz(nullptr);
    p.h1 = detail.m_VRibH1;
    p.a1 = detail.m_SRibA;
}

// The panel under the wheel load F, the shear V and the moment M, worked out.
static void FillPanel(const CCraneBeamChecks& c, const CCraneBeamDetailing& detail, WebPanel& p, int bVRib,
                      const CReal& F, const CReal& V, const CReal& M, const CReal& H, const CReal& a)
{
    FillPanelGeometry(c, detail, p, bVRib, H, a);
    p.F = F;
    p.V = V;
    p.M = M;
    p.Compute();
}

CReal CCraneBeamChecks::CheckPartStable(int bVRib, const CReal& F, const CReal& V, const CReal& M, const CReal& H,
                                        const CReal& a, const CString& label, bool addRows)
{
    WebPanel p;
    FillPanel(*this, m_Detail, p, bVRib, F, V, M, H, a);

    // A silent evaluation writes nothing: its line would stay open.
    COutput* out = addRows ? m_pOutput : nullptr;
    if (out)
        PanelText(*out, p, label, false).Block1();
    CResultInfo row;
    if (addRows) {
        row = cranebook::HeadingRow(3, "腹板局部稳定性验算");
        m_results.Add(row);
        row.m_nKey2 = 0;
    }
    if (!p.vrib) {
        if (out)
            PanelText(*out, p, label, false).Block2();
        if (addRows) {
            row.m_strItem = "区格" + label + "局稳强度比";
            AddResult(row, p.xi, 1.0, true, true);
        }
        return p.xi;
    }
    if (out)
        PanelText(*out, p, label, false).Block3();
    if (addRows) {
        row.m_strItem = "区格" + label + "压区局稳强度比";
        AddResult(row, p.xi1, 1.0, true, true);
    }
    if (out)
        PanelText(*out, p, label, false).Block4();
    if (addRows) {
        row.m_strItem = "区格" + label + "拉区局稳强度比";
        AddResult(row, p.xi2, 1.0, true, true);
    }
    return p.Result();
}

CReal CCraneBeamChecks::CheckPartStable()
{
    WebPanel p;
    FillPanel(*this, m_Detail, p, m_Detail.m_bVRib, m_Loads.GetMaxF1(nullptr), m_Forces.GetVm(nullptr, true),
              m_Forces.GetMaxMv(nullptr, true), m_Detail.m_Sec->Get(SEC_H), m_Detail.m_HRibA);

    COutput* out = m_pOutput;
    if (out) {
        COutput& o = *out;
        HeadingBreak(o, 2, "吊车梁腹板局部稳定验算：");
        o << tab << "按竖向跨中最大弯矩及其对应的剪力和最大轮压设计值计算" << endl;
        o << tab << "吊车最大轮压设计值取集中荷载放大系数：ψ=1.0" << endl;
        m_Loads.GetMaxF1(out);
        o << tab << "吊车梁腹板计算高度：h" << sub("0") << "=H-T" << sub("f1") << "-T" << sub("f2") << "=" << p.h0
          << " mm" << endl;
        o << tab << "吊车梁腹板计算高度边缘应力计算：" << endl;
        o << tab << tab << "σ"
          << "=M" << sub("vm") << "*h" << sub("c") << "/I" << sub("x") << "=" << p.M * 1e-6 << "×" << p.hc << "/"
          << p.Ix * 1e-4 << "×10" << super("^2") << "=" << p.sigma;
        PanelText(o, p, CString(), true).Rest();
    }
    CResultInfo row = cranebook::HeadingRow(3, "腹板局部稳定性验算");
    m_results.Add(row);
    row.m_nKey2 = 0;
    if (!p.vrib) {
        if (out)
            PanelText(*out, p, CString(), true).Block2();
        row.m_strItem = "腹板局部稳定强度比";
        AddResult(row, p.xi, 1.0, true, true);
        return p.xi;
    }
    if (out)
        PanelText(*out, p, CString(), true).Block3();
    row.m_strItem = "上区格局部稳定强度比";
    AddResult(row, p.xi1, 1.0, true, true);
    if (out)
        PanelText(*out, p, CString(), true).Block4();
    row.m_strItem = "下区格局部稳定强度比";
    AddResult(row, p.xi2, 1.0, true, true);
    return p.Result();
}

void CCraneBeamChecks::CheckPS(std::vector<CRANE_POS>& positions, std::vector<PartStableInfo>& panels) const
{
    // Every panel the stiffener list lays, as the drawings show them: an end
    // bay is no mirror image of itself (its last panels run to the support
    // over the column and past it to the end stiffener).
    const int n = static_cast<int>(m_Detail.m_Panels.size()) - 1;
    for (int i = 0; i < n; ++i) {
        CRANE_POS pos;
        panels.push_back(CheckPSPanel(i, pos));
        positions.push_back(pos);
    }
}

CCraneBeamChecks::PartStableInfo CCraneBeamChecks::CheckPSPanel(int i, CRANE_POS& pos) const
{
    CReal x0;
    const CReal L = m_Detail.CalPSLen(x0);
    const double end = m_Detail.CalPSEnd().toD();
    const bool two = m_Input.m_nCraneMode != 0;
    const bool same = m_Input.IsTwoCraneSame();
    // The engineer's forces scale the panel's moments and shears.
    CReal kM, kV;
    m_Forces.UserPanelScales(kM, kV);
    {
        const CReal x1 = m_Detail.m_Panels[i].m_F - x0, x2 = m_Detail.m_Panels[i + 1].m_F - x0;
        const CReal H = m_Detail.GetMeanH(m_Detail.m_Panels[i].m_F, m_Detail.m_Panels[i + 1].m_F);
        const CReal a = x2 - x1;
        // The search tries the panel under many crane positions: its section
        // at the mean height, strengths and stiffeners are worked out once
        // for each sign of the moment.
        WebPanel sagging;
        FillPanelGeometry(*this, m_Detail, sagging, m_Detail.m_bVRib, H, a);
        WebPanel hogging = sagging;
        sagging.M = 0.0;
        sagging.Strengths();
        hogging.M = -1.0;
        hogging.Strengths();
        PanelCheck check = [&sagging, &hogging](const CReal& F, const CReal& V, const CReal& M) {
            WebPanel p = M < 0.0 ? hogging : sagging;
            p.F = F;
            p.V = V;
            p.M = M;
            p.Stresses();
            return p.Result();
        };
        std::vector<CraneLoad> row;
        pos = CRANE_POS();
        pos.m_nLead = 0;
        PartStableInfo rec;
        if (!two)
            m_Loads.GetCraneLoad(m_Input.GetCrane(0), CPtr<CCrane>(), m_Input.m_Mu[0], 0.0, row);
        else if (same)
            m_Loads.GetCraneLoad(m_Input.GetCrane(0), m_Input.GetCrane(0), m_Input.m_Mu[0], m_Input.m_Mu[0], row);
        else
            m_Loads.GetCraneLoad(m_Input.GetCrane(0), m_Input.GetCrane(1), m_Input.m_Mu[0], m_Input.m_Mu[1], row);
        m_Loads.GetMaxPSForOneCL(row, pos, rec, check, L, x1, x2, end, kM, kV);
        if (two && !same) {
            std::vector<CraneLoad> back;
            CRANE_POS pos2;
            pos2.m_nLead = 1;
            PartStableInfo rec2;
            m_Loads.GetCraneLoad(m_Input.GetCrane(1), m_Input.GetCrane(0), m_Input.m_Mu[1], m_Input.m_Mu[0], back);
            m_Loads.GetMaxPSForOneCL(back, pos2, rec2, check, L, x1, x2, end, kM, kV);
            if (rec2.m_Value.toD() > rec.m_Value.toD()) {
                rec = rec2;
                pos = pos2;
            }
        }
        return rec;
    }
}

// What the purlin family's designs share: result rows from checks, continuous
// span deflection coefficients, recurring book forms, owned sections.
#include "PurlinHelpers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "Code.h"
#include "Code50017.h"
#include "CodeStress.h"
#include "Output.h"
#include "SecBase.h"
#include "StoredLists.h"

void AddCheckRow(CMemDesign& design, const CString& item, const CString& loadCase, const CReal& value,
                 const CReal& limit, bool write)
{
    CResultInfo row;
    row.m_strItem = item;
    row.m_strLoadCase = loadCase;
    row.m_dValue = value.toD();
    row.m_dLimit = limit.toD();
    row.m_bPassed = CResultInfo::Holds(row.m_dValue, row.m_dLimit, "≤");
    design.m_results.Add(row);
    if (write)
        row.OutputResult(design.m_pOutput, "≤");
}

void AddUncheckedRow(CMemDesign& design, CCode& code, CSecBase* sec, const CString& item, const CString& loadCase,
                     const CReal& limit)
{
    const bool notRequired = dynamic_cast<CCode50017*>(code.GetCodeType()) && SectionSteel(sec);
    if (notRequired) {
        AddCheckRow(design, item, loadCase, AbsReal(code.GetMaxStress()), limit, false);
        return;
    }
    AddFailedRow(design, item, loadCase, code.GetMaxStress(), limit);
}

void AddFailedRow(CMemDesign& design, const CString& item, const CString& loadCase, const CReal& value,
                  const CReal& limit)
{
    CResultInfo row;
    row.m_strItem = item;
    row.m_strLoadCase = loadCase;
    row.m_dValue = value.toD();
    row.m_dLimit = limit.toD();
    row.m_bPassed = false;
    design.m_results.Add(row);
}

bool ContBeamDeflCoef(int spans, CDeflCoef& coef)
{
    static const CDeflCoef kCoef[5] = {{5.0, 384.0}, {1.0, 185.0}, {1.0, 145.3}, {1.0, 154.8}, {1.0, 152.2}};
    if (spans < 1) {
        coef = CDeflCoef();
        return false;
    }
    coef = kCoef[spans >= 5 ? 4 : spans - 1];
    return true;
}

double ContBeamSpanMomentCoef(int spans)
{
    static const double kCoef[5] = {0.125, 0.070, 0.080, 0.077, 0.078};
    return spans < 1 ? 0.0 : kCoef[spans >= 5 ? 4 : spans - 1];
}

double SpringBeamPeakMomentCoef(int bays, double R)
{
    if (bays < 1)
        return 0.0;
    // Cubic beam elements on the bay length 1 with EI = 1 and q = 1: the
    // foundation's consistent matrix makes the support moments exact to
    // well within the clauses' three figures.
    const int perBay = 24, elements = bays * perBay, dofs = 2 * (elements + 1), band = 3;
    const double h = 1.0 / perBay, K = R * std::pow(3.1415926535897, 4);
    const double ke[4][4] = {{12, 6 * h, -12, 6 * h},
                             {6 * h, 4 * h * h, -6 * h, 2 * h * h},
                             {-12, -6 * h, 12, -6 * h},
                             {6 * h, 2 * h * h, -6 * h, 4 * h * h}};
    const double kf[4][4] = {{156, 22 * h, 54, -13 * h},
                             {22 * h, 4 * h * h, 13 * h, -3 * h * h},
                             {54, 13 * h, 156, -22 * h},
                             {-13 * h, -3 * h * h, -22 * h, 4 * h * h}};
    const double fe[4] = {h / 2, h * h / 12, h / 2, -h * h / 12};
    double k[4][4];
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            k[i][j] = ke[i][j] / (h * h * h) + K * h / 420.0 * kf[i][j];
    // Band storage: a[i][j - i + band] for |j - i| <= band.
    std::vector<std::array<double, 2 * 3 + 1>> a(dofs);
    for (auto& row : a)
        row.fill(0.0);
    std::vector<double> b(dofs, 0.0);
    for (int e = 0; e < elements; ++e)
        for (int i = 0; i < 4; ++i) {
            b[2 * e + i] += fe[i];
            for (int j = 0; j < 4; ++j)
                a[2 * e + i][j - i + band] += k[i][j];
        }
    // No deflection at the supports.
    for (int s = 0; s <= bays; ++s) {
        const int d = 2 * s * perBay;
        for (int j = -band; j <= band; ++j) {
            if (d + j < 0 || d + j >= dofs)
                continue;
            a[d][j + band] = 0.0;
            a[d + j][-j + band] = 0.0;
        }
        a[d][band] = 1.0;
        b[d] = 0.0;
    }
    // The matrix is symmetric positive definite: no pivoting needed.
    for (int i = 0; i < dofs; ++i)
        for (int r = i + 1; r <= i + band && r < dofs; ++r) {
            const double f = a[r][i - r + band] / a[i][band];
            if (f == 0.0)
                continue;
            for (int c = i; c <= i + band && c < dofs; ++c)
                a[r][c - r + band] -= f * a[i][c - i + band];
            b[r] -= f * b[i];
        }
    std::vector<double> u(dofs, 0.0);
    for (int i = dofs - 1; i >= 0; --i) {
        double v = b[i];
        for (int c = i + 1; c <= i + band && c < dofs; ++c)
            v -= a[i][c - i + band] * u[c];
        u[i] = v / a[i][band];
    }
    // Each element's end moments from its own equilibrium.
    double peak = 0.0;
    for (int e = 0; e < elements; ++e) {
        double end[4];
        for (int i = 0; i < 4; ++i) {
            end[i] = -fe[i];
            for (int j = 0; j < 4; ++j)
                end[i] += k[i][j] * u[2 * e + j];
        }
        peak = std::max(peak, std::max(std::fabs(end[1]), std::fabs(end[3])));
    }
    return peak;
}

bool SameAreaLoad(const CReal& a, const CReal& b)
{
    return a * CReal(1000.0) == b * CReal(1000.0);
}

bool SameAngle(const CReal& a, const CReal& b)
{
    const CReal deg(180.0 / 3.1415926535897);
    return a * deg == b * deg;
}

void WriteHeading(COutput& out, int level, const CString& text)
{
    out << title(level) << title << text << title(0);
}

void WriteSection(COutput* out, const CString& text, bool tabAfter)
{
    if (!out)
        return;
    *out << endl;
    WriteHeading(*out, 2, text);
    *out << endl;
    if (tabAfter)
        *out << tab;
}

CSecBase* CloneSection(const CSecBase* sec)
{
    return sec ? static_cast<CSecBase*>(sec->Clone()) : nullptr;
}

CSecBase* LoadSection(CStream& ar)
{
    return LoadAs<CSecBase>(ar);
}

void WriteWindLines(COutput& o, const CReal& w0, const CReal& muS, const CReal& muZ, const CReal& betaZ,
                    const CReal& adjust, const CReal& wk)
{
    if (IsZero(wk * CReal(1000.0)))
        return;
    // A wk the factors do not give was typed: the factors document nothing
    // then, and the book says so (kN/m², to the page's 4 decimals).
    const double product = (muS * muZ * betaZ * adjust * w0 * CReal(1000.0)).toD(), typed = (wk * CReal(1000.0)).toD();
    if (std::fabs(product - typed) > 5e-5 + 1e-6 * std::fabs(typed)) {
        o << "风载：" << tab << "风载标准值（直接输入）：" << wk * CReal(1000.0) << "kN/m" << super("^2") << "；"
          << endl;
        return;
    }
    o << "风载：" << tab << "基本风压: " << w0 * CReal(1000.0) << "kN/m" << super("^2") << endl << tab;
    o << tab << tab << "体型系数" << muS << "，风压高度变化系数" << muZ << endl << tab;
    o << tab << tab << "风振系数为" << betaZ << "；风压综合调整系数" << adjust << "；" << endl << tab;
    o << tab << tab << "风载标准值：" << muS << "×" << muZ << "×" << betaZ << "×" << adjust << "×" << w0 * CReal(1000.0)
      << "=" << wk * CReal(1000.0) << "kN/m" << super("^2") << "；" << endl;
}

void WriteStripLoad(COutput& o, const CReal& P, const CReal& O, const CReal& s, const CReal& S, const CReal& q)
{
    const bool p = !IsZero(P), d = !IsZero(O), w = !IsZero(S);
    if (!p && !d && !w)
        return;
    o << "=";
    if (p && d)
        o << "(" << P << "+" << O << ")×" << s;
    else if (p || d)
        o << (p ? P : O) << "×" << s;
    if (w)
        o << ((p || d) ? "+" : "") << S;
    o << "=" << q << "kN/m" << endl << tab;
}

// The I member end's section capacities and width-thickness checks. Each
// capacity computes its terms once and writes those very numbers into the
// caller's open book line while a writer is lent.
#include <cmath>
#include <vector>

#include "BoltGroupRect.h"
#include "LinkSecI.h"
#include "Output.h"
#include "SecBase.h"
#include "SeismicRule.h"

CReal CLinkSecI::GetA_Flange() const
{
    const CReal b1 = Get(SEC_B1), tf1 = Get(SEC_TF1);
    if (COutput* out = GetOutput())
        *out << b1 << "×" << tf1 << "×2/100";
    return 2.0 * b1 * tf1;
}

CReal CLinkSecI::GetA_Web() const
{
    const CReal hw = Get(SEC_H) - 2.0 * Get(SEC_TF1), tw = Get(SEC_TW);
    if (COutput* out = GetOutput())
        *out << hw << "×" << tw << "/100";
    return hw * tw;
}

CReal CLinkSecI::GetI_Flange() const
{
    const CReal b1 = Get(SEC_B1), h = Get(SEC_H), tf1 = Get(SEC_TF1);
    if (COutput* out = GetOutput())
        *out << b1 << "×" << h << super("^3") << "/12-" << b1 << "×(" << h << "-2×" << tf1 << ")" << super("^3")
             << "/12";
    return b1.toD() * std::pow(h.toD(), 3) / 12.0 - b1.toD() * std::pow((h - 2.0 * tf1).toD(), 3) / 12.0;
}

CReal CLinkSecI::GetI_Web() const
{
    const CReal h = Get(SEC_H), tf1 = Get(SEC_TF1), tw = Get(SEC_TW);
    if (COutput* out = GetOutput())
        *out << tw << "×(" << h << "-2×" << tf1 << ")" << super("^3") << "/12";
    return tw.toD() * std::pow((h - 2.0 * tf1).toD(), 3) / 12.0;
}

CReal CLinkSecI::GetV_Web(const CBoltGroupRect* webBolts) const
{
    const CReal h = Get(SEC_H), tf1 = Get(SEC_TF1), tw = Get(SEC_TW);
    const CReal fv = m_Sec ? m_Sec->GetFv() : CReal(0.0);
    COutput* out = GetOutput();
    if (out)
        *out << precision(3);
    if (!webBolts) {
        if (out)
            *out << tw << "×(" << h << "-2×" << tf1 << ")×" << fv;
        return fv * tw * (h - 2.0 * tf1);
    }
    // One hole of the bolt's own hole diameter per row.
    const int n = webBolts->GetRowNum();
    const CReal d0 = webBolts->Bolt().Getdo();
    if (out)
        *out << "[" << tw << "×(" << h << "-2×" << tf1 << ")-" << n << "×" << d0 << "×" << tw << "]×" << fv;
    return fv * (tw * (h - 2.0 * tf1) - n * d0 * tw);
}

CReal CLinkSecI::GetM_Flg(const CBoltGroupRect* flangeBolts, const CBoltGroupRect* webBolts) const
{
    const CReal h = Get(SEC_H), tf1 = Get(SEC_TF1), tw = Get(SEC_TW), ix = Get(SEC_IX);
    const CReal f = m_Sec ? m_Sec->GetF() : CReal(0.0);
    COutput* out = GetOutput();
    if (out)
        out->SetPrecision(3);
    if (out)
        *out << (flangeBolts || webBolts ? "[" : "") << ix;
    double in = ix.toD();
    if (flangeBolts) {
        // Four holes per row: both flanges, both sides of the web.
        const int n = flangeBolts->GetRowNum();
        const CReal d0 = flangeBolts->Bolt().Getdo();
        in -= 4.0 * n * d0.toD() * std::pow(tf1.toD(), 3) / 12.0 +
              4.0 * n * d0.toD() * tf1.toD() * std::pow((h - tf1).toD(), 2) / 4.0;
        if (out)
            *out << "-4×" << n << "×" << d0 << "×" << tf1 << super("^3") << "/12"
                 << "-4×" << n << "×" << d0 << "×" << tf1 << "×(" << h << "-" << tf1 << ")" << super("^2") << "/4";
    }
    if (webBolts) {
        // Rows symmetric about the centre, p apart.
        const int m = webBolts->GetRowNum();
        const double p = webBolts->GetRowDist().toD();
        double y = (m - 1) * p / 2.0, s = 0.0;
        for (int i = 0; i < m; ++i, y -= p)
            s += y * y;
        const CReal d0 = webBolts->Bolt().Getdo();
        in -= tw.toD() * std::pow(d0.toD(), 3) / 12.0 + tw.toD() * d0.toD() * s;
        if (out)
            *out << "-" << tw << "×" << d0 << super("^3") << "/12"
                 << "-" << tw << "×" << d0 << "×" << CReal(s);
    }
    if (out) {
        if (flangeBolts || webBolts)
            *out << "]";
        *out << "/0.5/" << h << "×" << f;
    }
    return f * (in / 0.5 / h.toD());
}

CReal CLinkSecI::GetM_Plastic(const CReal& N, int strongAxis) const
{
    const CReal h = Get(SEC_H), b1 = Get(SEC_B1), tf1 = Get(SEC_TF1), tw = Get(SEC_TW), a = Get(SEC_A);
    const CPtr<CMatSteel> steel = GetSteel();
    const CReal fy = steel ? steel->GetFy() : CReal(0.0);
    const CReal hw = h - 2.0 * tf1;
    COutput* out = GetOutput();
    double wp = 0.0;
    if (strongAxis != 0) {
        wp = (b1 * tf1 * (h - tf1) + 0.25 * hw * hw * tw).toD();
        if (out)
            *out << "[" << b1 << "×" << tf1 << "×(" << h << "-" << tf1 << ")+0.25×(" << h << "-2×" << tf1 << ")"
                 << super("^2") << "×" << tw << "]";
    } else {
        wp = (0.5 * b1 * b1 * tf1 + 0.25 * hw * tw * tw).toD();
        if (out)
            *out << "[0.5×" << b1 << super("^2") << "×" << tf1 << "+0.25×(" << h << "-2×" << tf1 << ")"
                 << "×" << tw << super("^2") << "]";
    }
    // Above half the web's squash load the axial force reduces the moment.
    const CReal aw = tw * hw;
    if (!(N * 0.001 == 0.0) && N > 0.5 * aw * fy) {
        if (strongAxis != 0) {
            wp *= 1.14 * (1.0 - (N / a / fy).toD());
            if (out)
                *out << "×1.14×(1-" << N << "/" << a << "/" << fy << ")";
        } else {
            const double k = ((N - aw * fy) / (a * fy - aw * fy)).toD();
            wp *= 1.0 - k * k;
            if (out)
                *out << "×(1-(" << N << "-" << aw << "×" << fy << ")" << super("^2") << "/(" << a << "×" << fy << "-"
                     << aw << "×" << fy << ")" << super("^2") << ")";
        }
    }
    if (out)
        *out << "×" << fy << " ×10" << super("^-6");
    return wp * fy.toD();
}

CReal CLinkSecI::GetV_Plastic(const CReal& Mp, const CReal& L) const
{
    const CReal hw = Get(SEC_H) - 2.0 * Get(SEC_TF1), tw = Get(SEC_TW);
    const CPtr<CMatSteel> steel = GetSteel();
    const CReal fy = steel ? steel->GetFy() : CReal(0.0);
    // GB 50011-2001 8.2.8-2: 1.3·(2Mp/ln) and 0.58·hw·tw·fy.
    const CReal v1 = seismic::kShearFactor * 2.0 * Mp / L;
    const CReal vbp2 = seismic::kShearRatio * hw * tw * fy;
    const CReal vp = v1 > vbp2 ? v1 : vbp2;
    if (COutput* out = GetOutput()) {
        *out << "(" << seismic::kShearFactor << "×"
             << "(2×" << Mp * 1e-6 << "/" << L << "×1000"
             << ")"
             << ")"
             << "=" << v1 / 1000.0 << "kN" << endl;
        *out << tab << "V" << sub("bp2") << "=" << seismic::kShearRatio << "×" << hw << "×" << tw << "×" << fy
             << "/1000=" << vbp2 / 1000.0 << "kN" << endl;
        *out << tab << "Vp="
             << "max(" << v1 / 1000.0 << "," << vbp2 / 1000.0 << ")"
             << "=" << vp / 1000.0 << "kN";
    }
    return vp;
}

void CLinkSecI::CheckBeamWTratio()
{
    CheckWT(true);
}

void CLinkSecI::CheckColWTratio()
{
    CheckWT(false);
}

namespace {

// Limits of the outstanding flange and of the web (GB 50011-2001 table
// 8.3.2) by member and steel.
struct WTLimits {
    bool beam;
    bool q235;
    double flangeLo, flangeHi, webLo, webHi;
};

const WTLimits kWTLimits[] = {
    {true, true, 9, 11, 60, 65},
    {true, false, 7.5, 9.5, 51, 55},
    {false, true, 9.5, 12, 43, 45},
    {false, false, 8, 10, 37, 39},
};

} // namespace

void CLinkSecI::CheckWT(bool beam)
{
    ClearResult();
    const bool q235 = GetSteelCode() == 14;
    const WTLimits* lim = nullptr;
    for (const WTLimits& l : kWTLimits)
        if (l.beam == beam && l.q235 == q235)
            lim = &l;
    const CReal b1 = Get(SEC_B1), tf1 = Get(SEC_TF1), tw = Get(SEC_TW), h = Get(SEC_H);
    // The limits are those of the flange's outstanding part, from the web's
    // face to the tip.
    const double rf = ((b1 - tw) / 2.0 / tf1).toD();
    const double rw = ((h - 2.0 * tf1) / tw).toD();
    COutput* out = GetOutput();
    struct Ratio {
        const char* line;
        const char* item;
        double r, lo, hi;
    };
    const Ratio ratios[2] = {
        {beam ? "梁翼缘宽厚比为：(" : "柱翼缘宽厚比为：(", beam ? "梁翼缘宽厚比" : "柱翼缘宽厚比", rf, lim->flangeLo,
         lim->flangeHi},
        {beam ? "梁腹板宽厚比为：(" : "柱腹板宽厚比为：(", beam ? "梁腹板高厚比" : "柱腹板宽厚比", rw, lim->webLo,
         lim->webHi},
    };
    for (int i = 0; i < 2; ++i) {
        const Ratio& r = ratios[i];
        // A stockier plate is never worse: only the upper limit fails.
        const bool passed = std::isfinite(r.r) && !LEleAboveMax(r.r, r.hi);
        if (out) {
            *out << tab << r.line;
            if (i == 0)
                *out << b1 << "-" << tw << ")/2/" << tf1;
            else
                *out << h << "-"
                     << "2×" << tf1 << ")/" << tw;
            *out << "=" << r.r;
        }
        WriteWTTail(r.lo, r.hi, passed);
        AddCheckRow(LROW_RATIO, r.item, CString::Formatted("%.1f", r.r), CString::Formatted("%.1f~%.1f", r.lo, r.hi),
                    r.r, 0.0, passed);
    }
}

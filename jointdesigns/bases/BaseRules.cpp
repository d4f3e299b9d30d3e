// The column bases' shared small rules: the uplift, the weld share of the
// axial force, the anchor spacing and the rounding steps.
#include "BaseRules.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "WeldFillet.h"

namespace baserules {

namespace {
constexpr double kMinRibHeight = 250.0;
constexpr double kMinAnchorSpacing = 200.0;
} // namespace

CReal Uplift(const CReal& dead, const CReal& wind, const CReal& brace)
{
    return CReal(1.4) * (wind + brace) - dead;
}

void DropShortFillets(CWeldFillet& weld)
{
    const double hf = weld.GetH().toD();
    const double least = std::max(8.0 * hf, 40.0);
    std::vector<CLine> kept;
    for (int i = 0; i < weld.GetLineNum(); ++i)
        if (weld.GetLine(i).GetLength().toD() - 2.0 * hf >= least - 1e-6)
            kept.push_back(weld.GetLine(i));
    weld.ClearLine();
    for (const CLine& l : kept)
        weld.AddLine(l);
}

void ShareByWeldAreas(const CReal& a11, const CReal& a12, const CReal& a2, const CReal& N, CReal& n1, CReal& n2)
{
    const double flanges = a11.toD() + a12.toD();
    const double all = flanges + a2.toD();
    if (!(flanges > 0.0) || !(all > 0.0)) {
        n1 = 0.0;
        n2 = N;
        return;
    }
    n1 = flanges / all * N.toD();
    n2 = a2.toD() / all * N.toD();
}

double RoundUp10(double x)
{
    return 10.0 * std::floor(x / 10.0 + 0.98);
}

double Step5(double x)
{
    return 5.0 * std::trunc(x);
}

double MinAnchorSpacing(double d)
{
    return kMinAnchorSpacing > 5.0 * d ? kMinAnchorSpacing : 5.0 * d;
}

double AnchorSpacing(double L, double s)
{
    return L - 10.0 * std::trunc((L - s) * 0.1);
}

double RibHeight(double w)
{
    return RibHeight(w, 0.3);
}

double RibHeight(double L, double c)
{
    const double h = Step5(c * L);
    return h > kMinRibHeight ? h : kMinRibHeight;
}

double RibLimit(double fy)
{
    return 18.0 * std::sqrt(235.0 / (fy > 0.0 ? fy : 235.0));
}

double EmbeddedRodLength(double t, double d)
{
    return 10.0 * (std::trunc(0.1 * t + 2.5 * d + 0.99) + 5.0);
}

double EncasedRodLength(double d)
{
    return 10.0 * std::trunc(2.5 * d + 0.99);
}

double EncasedDepth(double m)
{
    return 100.0 * std::trunc(0.03 * m + 0.96);
}

double EncasementStep(double v)
{
    return 5.0 * (std::trunc(v / 5.0 + 0.9) + 1.0);
}

void BarAnchorage(double m, double D, double& vertical, double& turned)
{
    const double need = RoundUp10(35.0 * D);
    if (need > m) {
        vertical = m;
        const double hook = RoundUp10(12.0 * D);
        turned = hook > need - m ? hook : need - m;
    } else {
        vertical = need;
        turned = 0.0;
    }
}

} // namespace baserules

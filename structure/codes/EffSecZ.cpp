#include "Code50018.h"

#include <cmath>

#include "EffSec.h"
#include "SecBase.h"


// Z section about its principal axes v (strong, for Mx) and u (weak, for
// My); points 3 and 4 are the images of points 1 and 2 through the centroid.
bool CCode50018::GetEffSecZ(CSecBase* sec, const CReal& N, const CReal& Mx, const CReal& My, CReal& A, CReal& W1x,
                            CReal& W2x, CReal& W1y, CReal& W2y)
{
    const CReal H = sec->Get(SEC_H), tw = sec->Get(SEC_TW);
    const CReal t1 = sec->Get(SEC_TF1), t2 = sec->Get(SEC_TF2), A0 = sec->Get(SEC_A);
    const CReal Iu = sec->Get(SEC_IU), Iv = sec->Get(SEC_IV);
    const CReal Wu1 = sec->Get(SEC_WU1), Wu2 = sec->Get(SEC_WU2), Wv1 = sec->Get(SEC_WV1), Wv2 = sec->Get(SEC_WV2);
    const double theta = std::atan(sec->Get(SEC_TAN).toD());

    CEffShape shape;
    shape.sec = sec;
    shape.A = A0;
    shape.rows = CornerRows(CORNER_Z, Wv1, Wv2, Wu1, Wu2);
    SetChannelElements(shape, sec);
    shape.reduce = [=](const std::vector<CPlateEle>& e, CReal out[5], COutput* o) {
        const double c = std::cos(theta), sn = std::sin(theta), tn = std::tan(theta);
        const CReal half = H / 2.0, h2c = H / (2.0 * c);
        // Distance from the v axis and coordinate along it of a flange point
        // at s from the web junction.
        auto q = [&](const CReal& s) { return half * c + s * sn; };
        auto p = [&](const CReal& s) { return s * c - half * sn; };
        CReal Iev = Iv, Ieu = Iu;
        const CReal dw = e[2].m_delWidth;
        const CReal ew = half - e[2].m_delPos;
        const CReal webOwn = tw * dw * dw * dw / 12.0 + tw * dw * ew * ew;
        const bool web = dw != CReal(0.0);
        if (web)
            Iev -= webOwn * (c * c);
        for (int i = 0; i < 2; ++i) {
            const CReal d = e[i].m_delWidth;
            if (d == CReal(0.0))
                continue;
            const CReal s1 = e[i].m_delPos - d / 2.0, s2 = e[i].m_delPos + d / 2.0;
            Iev -= SliceSum(tw * d / 500.0, p(s1), p(s2), [&](const CReal& pp) { return pp * tn + h2c; });
        }
        if (web)
            Ieu -= webOwn * (sn * sn);
        for (int i = 0; i < 2; ++i) {
            const CReal d = e[i].m_delWidth;
            if (d == CReal(0.0))
                continue;
            const CReal s1 = e[i].m_delPos - d / 2.0, s2 = e[i].m_delPos + d / 2.0;
            Ieu -= SliceSum(tw * d / 500.0, q(s1), q(s2), [&](const CReal& qq) { return (qq - h2c) / tn; });
        }
        const CReal cv1 = Iv / Wv1, cv2 = Iv / Wv2, cu1 = Iu / Wu1, cu2 = Iu / Wu2;
        const CReal Ae = A0 - e[0].m_delWidth * t1 - e[1].m_delWidth * t2 - dw * tw;
        // The removed strips move the centroid (GB 50018-2002 5.6): first
        // moments of the strips about the gross axes, the upper flange's
        // strip at (s, H/2), the lower's at (-s, -H/2), the web's at
        // (0, pos - H/2); q is the coordinate across v, p along it.
        CReal Sq = 0.0, Sp = 0.0;
        const CReal yw = e[2].m_delPos - half;
        Sq += dw * tw * yw * c;
        Sp -= dw * tw * yw * sn;
        for (int i = 0; i < 2; ++i) {
            const CReal a = e[i].m_delWidth * (i == 0 ? t1 : t2);
            const double sign = i == 0 ? 1.0 : -1.0;
            Sq += a * q(e[i].m_delPos) * sign;
            Sp += a * p(e[i].m_delPos) * sign;
        }
        const CReal dq = -Sq / Ae, dp = -Sp / Ae;
        const CReal Ieve = Iev - Ae * dq * dq, Ieue = Ieu - Ae * dp * dp;
        // A corner and its image through the centroid share a modulus: the
        // farther of the two from the moved axis governs both.
        const CReal aq = CReal(std::fabs(dq.toD())), ap = CReal(std::fabs(dp.toD()));
        FinishEff(o, out, Ae, Ieve / (cv1 + aq), Ieve / (cv2 + aq), Ieue / (cu1 + ap), Ieue / (cu2 + ap));
    };
    return RunEffSec(shape, N, Mx, My, A, W1x, W2x, W1y, W2y);
}

CReal SliceSum(const CReal& a, const CReal& x1, const CReal& x2, const std::function<CReal(const CReal&)>& g)
{
    const CReal step = (x2 - x1) / 500.0;
    CReal sum = 0.0;
    for (CReal x = x1; x < x2; x += step) {
        const CReal v = g(x);
        sum += a * v * v;
    }
    return sum;
}

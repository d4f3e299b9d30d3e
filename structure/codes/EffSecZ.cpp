#include "Code50018.h"

#include <cmath>

#include "EffSec.h"
#include "SecBase.h"


// Z section about its principal axes v (strong, for Mx) and u (weak, for
// My); points 3 and 4 are the images of points 1 and 2 through the centroid.
bool CCode50018::GetEffSecZ(CSecBase* sec, const CReal& N, const CReal& Mx, const CReal& My, CReal& A, CReal& W1x,
                            CReal& W2x, CReal& W1y, CReal& W2y)
{
    const CReal H = sec->Get(SEC_H), tw = sec->Get(SEC_TW), B1 = sec->Get(SEC_B1), B2 = sec->Get(SEC_B2);
    const CReal t1 = sec->Get(SEC_TF1), t2 = sec->Get(SEC_TF2), C = sec->Get(SEC_C), A0 = sec->Get(SEC_A);
    const CReal Iu = sec->Get(SEC_IU), Iv = sec->Get(SEC_IV);
    const CReal Wu1 = sec->Get(SEC_WU1), Wu2 = sec->Get(SEC_WU2), Wv1 = sec->Get(SEC_WV1), Wv2 = sec->Get(SEC_WV2);
    const double theta = std::atan(sec->Get(SEC_TAN).toD());

    CEffShape shape;
    shape.sec = sec;
    shape.A = A0;
    shape.rows = CornerRows(CORNER_Z, Wv1, Wv2, Wu1, Wu2);
    const char* const labels[4] = {"（上翼缘支承边）", "（上翼缘卷边边）", "（下翼缘支承边）", "（下翼缘卷边边）"};
    for (int i = 0; i < 4; ++i)
        shape.rows[i].label = labels[i];
    const int flange = C > 0.0 ? CPlateEle::PARTIAL : CPlateEle::UNSTIFFENED;
    shape.elements = {{"上翼缘", flange, 0, 1, t1, B1}, {"下翼缘", flange, 2, 3, t2, B2},
                      {"腹板", CPlateEle::STIFFENED, 2, 0, tw, H}};
    shape.link = [](const std::vector<CReal>& s, std::vector<CEffElement>& e) {
        const bool webTension = !(s[0] > 0.0) && s[2] <= 0.0;
        e[0].adjTension = e[1].adjTension = webTension;
        e[2].adjTension = !(s[1] > 0.0) && s[3] <= 0.0;
        e[0].adjacent = e[1].adjacent = 2;
        e[2].adjacent = MaxOf(s[0], s[1]) > MaxOf(s[2], s[3]) ? 0 : 1;
    };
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
        const CReal w[4] = {Iev / cv1, Iev / cv2, Ieu / cu1, Ieu / cu2};
        const CReal Ae = A0 - e[0].m_delWidth * t1 - e[1].m_delWidth * t2 - dw * tw;
        out[0] = Ae;
        for (int i = 0; i < 4; ++i)
            out[i + 1] = w[i];
        const char* const names[4] = {"ex1", "ex2", "ey1", "ey2"};
        WriteEffResult(o, names, w, Ae);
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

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
    // A lip leaves its flange's edge (point 2 or 4) at α to the web's
    // direction, outwards for α > 0; on the principal axes each unit of it
    // comes nearer the v axis by cos(α + θ) and goes farther from the u axis
    // by sin(α + θ). On the walls' centre lines the flange's corner with its
    // lip stands B − t from the web and (H − t)/2 from the centroid (B runs
    // from the web's outer face to the lip's, H over the flanges' outer
    // faces), and the lip runs C − t/2 from there to its free end. That end
    // takes the stress of the plane field that gives the corners (σ = N/A +
    // Mx·q/Iv − My·p/Iu at point 2, the opposite bending terms at its image).
    const CReal C = sec->Get(SEC_C), half = H / 2.0;
    const double lipTurn = sec->Get(SEC_ALPHA).toD() + theta;
    const double lc = std::cos(lipTurn), ls = std::sin(lipTurn);
    const double ct = std::cos(theta), st = std::sin(theta);
    // The centre-line point of a lip at r from its flange's outer face
    // (r = C: its free end), as (p, q) of the upper lip.
    auto lipPoint = [=](const CReal& B, const CReal& t, const CReal& r, CReal& p, CReal& q) {
        const CReal x = B - t, y = (H - t) / 2.0, along = r - t / 2.0;
        p = x * ct - y * st + along * ls;
        q = x * st + y * ct - along * lc;
    };
    if (C > 0.0) {
        for (int i = 0; i < 2; ++i) {
            // The upper lip with point 2's bending signs; the lower one, on
            // its own flange's width, with point 4's.
            CReal pTip, qTip;
            lipPoint(i == 0 ? sec->Get(SEC_B1) : sec->Get(SEC_B2), i == 0 ? t1 : t2, C, pTip, qTip);
            CStressRow r = LipTipRow(i == 0 ? 1 : -1, Iv, qTip, i == 0 ? -1 : 1, 0.0);
            r.Wy = IsZero(pTip) ? CReal(1e30) : Iu / pTip;
            shape.rows.push_back(r);
        }
    }
    SetChannelElements(shape, sec);
    shape.reduce = [=](const std::vector<CPlateEle>& e, CReal out[5], COutput* o) {
        const double c = ct, sn = st, tn = std::tan(theta);
        const CReal h2c = H / (2.0 * c);
        // Distance from the v axis (q) and coordinate along it (p) of a
        // flange point at s from the web junction; the lower flange's points
        // are the images of the upper's through the centroid.
        auto q = [&](const CReal& s) { return half * c + s * sn; };
        auto p = [&](const CReal& s) { return s * c - half * sn; };
        // Strips about the principal axes: y across v (q), x along it (p).
        std::vector<CEffStrip> strips;
        const CReal dw = e[2].m_delWidth;
        if (dw != CReal(0.0)) {
            // The web strip at (0, pos − H/2) from the centroid.
            const CReal yw = e[2].m_delPos - half, own = tw * dw * dw * dw / 12.0;
            strips.push_back(StripAt(dw * tw, -yw * sn, yw * c, own * (c * c), own * (sn * sn)));
        }
        for (int i = 0; i < 2; ++i) {
            const CReal d = e[i].m_delWidth;
            if (d == CReal(0.0))
                continue;
            // Each flange strip summed in 500 slices about either axis.
            const CReal s1 = e[i].m_delPos - d / 2.0, s2 = e[i].m_delPos + d / 2.0, a = tw * d / 500.0;
            const CReal sv = SliceSum(a, p(s1), p(s2), [&](const CReal& pp) { return pp * tn + h2c; });
            const CReal su = SliceSum(a, q(s1), q(s2), [&](const CReal& qq) { return (qq - h2c) / tn; });
            const CReal sign = i == 0 ? 1.0 : -1.0, pos = e[i].m_delPos;
            strips.push_back({d * (i == 0 ? t1 : t2), sign * p(pos), sign * q(pos), sv, su});
        }
        if (e.size() > 4) {
            // A lip's strip at its place on the lip's centre line; the lower
            // lip's is the image of the upper's.
            for (int i = 3; i < 5; ++i) {
                const CReal d = e[i].m_delWidth;
                if (d == CReal(0.0))
                    continue;
                const CReal t = i == 3 ? t1 : t2, sign = i == 3 ? 1.0 : -1.0;
                CReal ps, qs;
                lipPoint(i == 3 ? sec->Get(SEC_B1) : sec->Get(SEC_B2), t, e[i].m_delPos, ps, qs);
                const CReal own = t * d * d * d / 12.0, across = d * t * t * t / 12.0;
                strips.push_back(StripAt(d * t, sign * ps, sign * qs, own * (lc * lc) + across * (ls * ls),
                                         own * (ls * ls) + across * (lc * lc)));
            }
        }
        const CEffSection eff = OwnCentroid(A0, Iv, Iu, strips);
        // A corner and its image through the centroid share a modulus.
        FinishEff(o, out, eff.A, eff.WxPair(Iv / Wv1), eff.WxPair(Iv / Wv2), eff.WyPair(Iu / Wu1),
                  eff.WyPair(Iu / Wu2));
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

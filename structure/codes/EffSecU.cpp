#include "Code50018.h"

#include <cmath>

#include "EffSec.h"
#include "SecBase.h"

// Trough symmetric about the vertical axis: two unstiffened upper flanges
// running outwards from the web tops, the stiffened lower flange (first
// point at its left edge) and two inclined webs, partially stiffened by their
// upper flanges (first point at the bottom).
bool CCode50018::GetEffSecU(CSecBase* sec, const CReal& N, const CReal& Mx, const CReal& My, CReal& A, CReal& W1x,
                            CReal& W2x, CReal& W1y, CReal& W2y)
{
    const CReal H = sec->Get(SEC_H), t = sec->Get(SEC_TW), B1 = sec->Get(SEC_B1), B2 = sec->Get(SEC_B2);
    const double theta = sec->Get(SEC_ALPHA).toD();
    const CReal Cy = sec->Get(SEC_CY), A0 = sec->Get(SEC_A), Ix = sec->Get(SEC_IX), Iy = sec->Get(SEC_IY);
    const CReal Wx = sec->Get(SEC_WX), Wxmax = sec->Get(SEC_WXMAX), Wy = sec->Get(SEC_WY);
    const double c = std::cos(theta), sn = std::sin(theta);
    const CReal xTop = B2 + H * std::tan(theta);
    const CReal Wt = Iy / xTop;
    const CReal webLen = H / c;

    CEffShape shape;
    shape.sec = sec;
    shape.A = A0;
    shape.lastEndlOnly = false;
    struct P {
        int sx;
        CReal wx;
        int sy;
        CReal wy;
        const char* label;
    };
    const P pts[6] = {{1, Wxmax, 1, Wy, "（上翼缘左边）"}, {1, Wxmax, -1, Wy, "（上翼缘右边）"},
                      {1, Wxmax, 1, Wt, "（左腹板上边）"}, {1, Wxmax, -1, Wt, "（右腹板上边）"},
                      {-1, Wx, 1, Wy, "（下翼缘左边）"},   {-1, Wx, -1, Wy, "（下翼缘右边）"}};
    for (const P& p : pts) {
        CStressRow r;
        r.sx = p.sx;
        r.Wx = p.wx;
        r.sy = p.sy;
        r.Wy = p.wy;
        r.label = p.label;
        shape.rows.push_back(r);
    }
    const int U = CPlateEle::UNSTIFFENED, S = CPlateEle::STIFFENED, P1 = CPlateEle::PARTIAL;
    shape.elements = {{"上翼缘左边", U, 2, 0, t, B1},
                      {"上翼缘右边", U, 3, 1, t, B1},
                      {"下翼缘", S, 4, 5, t, CReal(2.0) * B2},
                      {"左腹板", P1, 4, 2, t, webLen},
                      {"右腹板", P1, 5, 3, t, webLen}};
    shape.link = [](const std::vector<CReal>& s, std::vector<CEffElement>& e) {
        e[0].adjTension = s[2] <= 0.0 && s[4] <= 0.0;
        e[1].adjTension = s[3] <= 0.0 && s[5] <= 0.0;
        e[2].adjTension = s[2] <= 0.0 && s[3] <= 0.0;
        e[3].adjTension = s[0] <= 0.0 && s[5] <= 0.0;
        e[4].adjTension = s[1] <= 0.0 && s[4] <= 0.0;
        e[0].adjacent = 3;
        e[1].adjacent = 4;
        e[3].adjacent = s[0] > s[5] ? 0 : 2;
        e[4].adjacent = s[1] > s[4] ? 1 : 2;
        e[2].adjacent = s[2] > s[3] ? 3 : 4;
    };
    shape.reduce = [=](const std::vector<CPlateEle>& e, CReal out[5], COutput* o) {
        // Strips about the gross axes: y up from Cy, x from the axis of
        // symmetry towards the left; the flange strips on the top and
        // bottom lines, the web strips along the inclined webs.
        const CReal own = t * t * t / 12.0;
        std::vector<CEffStrip> strips;
        // Upper flanges: pos beyond the top of their web.
        for (int i = 0; i < 2; ++i) {
            const CReal d = e[i].m_delWidth, x = xTop + e[i].m_delPos;
            strips.push_back(StripAt(d * t, i == 0 ? x : -x, H - Cy, d * own, t * d * d * d / 12.0));
        }
        // Lower flange: pos from its left edge at B2.
        const CReal dlf = e[2].m_delWidth;
        strips.push_back(StripAt(dlf * t, B2 - e[2].m_delPos, -Cy, dlf * own, t * dlf * dlf * dlf / 12.0));
        // Webs: pos up along the web from its bottom; the strip's own second
        // moments turned through the web's inclination.
        for (int i = 3; i < 5; ++i) {
            const CReal d = e[i].m_delWidth, pos = e[i].m_delPos;
            const CReal along = t * d * d * d / 12.0, across = d * own;
            const CReal x = B2 + pos * sn;
            strips.push_back(StripAt(d * t, i == 3 ? x : -x, pos * c - Cy, along * (c * c) + across * (sn * sn),
                                     along * (sn * sn) + across * (c * c)));
        }
        const CEffSection eff = OwnCentroid(A0, Ix, Iy, strips);
        const CReal cy = Iy / Wy;
        FinishEff(o, out, eff.A, eff.Wx(Ix / Wxmax), eff.Wx(-(Ix / Wx)), eff.Wy(cy), eff.Wy(-cy));
    };
    return RunEffSec(shape, N, Mx, My, A, W1x, W2x, W1y, W2y);
}

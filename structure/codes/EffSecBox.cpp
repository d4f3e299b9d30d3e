#include "Code50018.h"

#include "EffSec.h"
#include "SecBase.h"

CBoxValues BoxValuesOf(CSecBase* sec)
{
    CBoxValues v;
    v.sec = sec;
    v.H = sec->Get(SEC_H);
    v.tw = sec->Get(SEC_TW);
    v.B1 = sec->Get(SEC_B1);
    v.B2 = sec->Get(SEC_B2);
    v.t1 = sec->Get(SEC_TF1);
    v.t2 = sec->Get(SEC_TF2);
    v.Cx = sec->Get(SEC_CX);
    v.Cy = sec->Get(SEC_CY);
    v.A = sec->Get(SEC_A);
    v.Ix = sec->Get(SEC_IX);
    v.Iy = sec->Get(SEC_IY);
    v.Wx = sec->Get(SEC_WX);
    v.Wy = sec->Get(SEC_WY);
    return v;
}

CEffShape BoxShape(const CBoxValues& v)
{
    CEffShape shape;
    shape.sec = v.sec;
    shape.A = v.A;
    // Corners: 1 upper left, 2 upper right, 3 lower right, 4 lower left.
    const int signs[4][2] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
    const char* const labels[4] = {"（上翼缘左边）", "（上翼缘右边）", "（下翼缘右边）", "（下翼缘左边）"};
    for (int i = 0; i < 4; ++i) {
        CStressRow r;
        r.sx = signs[i][0];
        r.Wx = v.Wx;
        r.sy = signs[i][1];
        r.Wy = v.Wy;
        r.label = labels[i];
        shape.rows.push_back(r);
    }
    const int S = CPlateEle::STIFFENED;
    shape.elements = {{"上翼缘", S, 1, 0, v.t1, v.B1}, {"下翼缘", S, 2, 3, v.t2, v.B2},
                      {"右腹板", S, 2, 1, v.tw, v.H}, {"左腹板", S, 3, 0, v.tw, v.H}};
    shape.link = [](const std::vector<CReal>& s, std::vector<CEffElement>& e) {
        e[0].adjTension = s[2] <= 0.0 && s[3] <= 0.0;
        e[1].adjTension = s[0] <= 0.0 && s[1] <= 0.0;
        e[2].adjTension = s[0] <= 0.0 && s[3] <= 0.0;
        e[3].adjTension = s[1] <= 0.0 && s[2] <= 0.0;
        e[0].adjacent = e[1].adjacent = MaxOf(s[1], s[2]) > MaxOf(s[0], s[3]) ? 2 : 3;
        e[2].adjacent = e[3].adjacent = MaxOf(s[0], s[1]) > MaxOf(s[2], s[3]) ? 0 : 1;
    };
    shape.reduce = [v](const std::vector<CPlateEle>& e, CReal out[5], COutput* o) {
        const CReal duf = e[0].m_delWidth, dlf = e[1].m_delWidth, drw = e[2].m_delWidth, dlw = e[3].m_delWidth;
        const CReal t1 = v.t1, t2 = v.t2, tw = v.tw;
        const CReal yu = v.H - v.Cy - t1, yl = v.Cy - t2;
        const CReal yr = e[2].m_delPos - v.Cy, yle = e[3].m_delPos - v.Cy;
        const CReal xu = e[0].m_delPos - v.Cx, xl = e[1].m_delPos - v.Cx;
        const CReal xr = v.Cx - tw / 2.0, xle = v.B1 - v.Cx + tw / 2.0;
        const CReal Ae = v.A - (drw + dlw) * tw - duf * t1 - dlf * t2;
        const CReal Iex = v.Ix - duf * t1 * t1 * t1 / 12.0 - duf * t1 * yu * yu - dlf * t2 * t2 * t2 / 12.0 -
                          dlf * t2 * yl * yl - drw * drw * drw * tw / 12.0 - drw * tw * yr * yr -
                          dlw * dlw * dlw * tw / 12.0 - dlw * tw * yle * yle;
        const CReal Iey = v.Iy - duf * duf * duf * t1 / 12.0 - duf * t1 * xu * xu - dlf * dlf * dlf * t2 / 12.0 -
                          dlf * t2 * xl * xl - drw * tw * tw * tw / 12.0 - drw * tw * xr * xr -
                          dlw * tw * tw * tw / 12.0 - dlw * tw * xle * xle;
        FinishEff(o, out, Ae, Iex / v.Cy, Iex / v.Cy, Iey / v.Cx, Iey / v.Cx);
    };
    return shape;
}

// Box: two flanges and two webs, all stiffened; each flange's first point is
// its right corner, each web's its bottom corner.
bool CCode50018::GetEffSecBox(CSecBase* sec, const CReal& N, const CReal& Mx, const CReal& My, CReal& A, CReal& W1x,
                              CReal& W2x, CReal& W1y, CReal& W2y)
{
    CEffShape shape = BoxShape(BoxValuesOf(sec));
    return RunEffSec(shape, N, Mx, My, A, W1x, W2x, W1y, W2y);
}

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
    shape.elements = {{"上翼缘", S, 1, 0, v.t1, v.B1},
                      {"下翼缘", S, 2, 3, v.t2, v.B2},
                      {"右腹板", S, 2, 1, v.tw, v.H},
                      {"左腹板", S, 3, 0, v.tw, v.H}};
    shape.link = [](const std::vector<CReal>& s, std::vector<CEffElement>& e) {
        e[0].adjTension = s[2] <= 0.0 && s[3] <= 0.0;
        e[1].adjTension = s[0] <= 0.0 && s[1] <= 0.0;
        e[2].adjTension = s[0] <= 0.0 && s[3] <= 0.0;
        e[3].adjTension = s[1] <= 0.0 && s[2] <= 0.0;
        e[0].adjacent = e[1].adjacent = MaxOf(s[1], s[2]) > MaxOf(s[0], s[3]) ? 2 : 3;
        e[2].adjacent = e[3].adjacent = MaxOf(s[0], s[1]) > MaxOf(s[2], s[3]) ? 0 : 1;
    };
    shape.reduce = [v](const std::vector<CPlateEle>& e, CReal out[5], COutput* o) {
        // Strips about the gross axes: y up from Cy, x from Cx towards the
        // left web (the flanges' removal positions run leftwards from their
        // right corners); every strip at its own centre: the flange strips at
        // their flanges' mid-thickness, the web strips at the webs'.
        const CReal duf = e[0].m_delWidth, dlf = e[1].m_delWidth, drw = e[2].m_delWidth, dlw = e[3].m_delWidth;
        const CReal t1 = v.t1, t2 = v.t2, tw = v.tw;
        auto flange = [&](const CReal& d, const CReal& t, const CReal& pos, const CReal& y) {
            return StripAt(d * t, pos - v.Cx, y, d * t * t * t / 12.0, d * d * d * t / 12.0);
        };
        auto web = [&](const CReal& d, const CReal& x, const CReal& pos) {
            return StripAt(d * tw, x, pos - v.Cy, d * d * d * tw / 12.0, d * tw * tw * tw / 12.0);
        };
        const CEffSection eff = OwnCentroid(
            v.A, v.Ix, v.Iy,
            {flange(duf, t1, e[0].m_delPos, v.H - v.Cy - t1 / 2.0), flange(dlf, t2, e[1].m_delPos, t2 / 2.0 - v.Cy),
             web(drw, tw / 2.0 - v.Cx, e[2].m_delPos), web(dlw, v.B1 - tw / 2.0 - v.Cx, e[3].m_delPos)});
        FinishEff(o, out, eff.A, eff.Wx(v.H - v.Cy), eff.Wx(-v.Cy), eff.Wy(v.B1 - v.Cx), eff.Wy(-v.Cx));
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

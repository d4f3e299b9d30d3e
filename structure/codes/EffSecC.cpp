#include "Code50018.h"

#include "EffSec.h"
#include "SecBase.h"

// Lipped or plain channel: points 1/2 the upper flange at the web and at
// the lip, 3/4 the lower flange; the flanges' first point is at the web,
// the web's at its bottom end.
bool CCode50018::GetEffSecC(CSecBase* sec, const CReal& N, const CReal& Mx, const CReal& My, CReal& A, CReal& W1x,
                            CReal& W2x, CReal& W1y, CReal& W2y)
{
    const CReal H = sec->Get(SEC_H), tw = sec->Get(SEC_TW), B1 = sec->Get(SEC_B1), B2 = sec->Get(SEC_B2);
    const CReal t1 = sec->Get(SEC_TF1), t2 = sec->Get(SEC_TF2), C = sec->Get(SEC_C);
    const CReal Cx = sec->Get(SEC_CX), Cy = sec->Get(SEC_CY), Ix = sec->Get(SEC_IX), Iy = sec->Get(SEC_IY);
    const CReal Wx = sec->Get(SEC_WX), Wy = sec->Get(SEC_WY), Wymax = sec->Get(SEC_WYMAX);
    const CReal A0 = sec->Get(SEC_A);

    CEffShape shape;
    shape.sec = sec;
    shape.A = A0;
    shape.rows = CornerRows(CORNER_C, Wx, Wx, Wymax, Wy);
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
        const CReal du = e[0].m_delWidth, dl = e[1].m_delWidth, dw = e[2].m_delWidth;
        const CReal yu = H - Cy - t1, yl = Cy - t2, yw = e[2].m_delPos - Cy;
        const CReal xu = e[0].m_delPos - Cx, xl = e[1].m_delPos - Cx, xw = Cx - tw / 2.0;
        const CReal Ae = A0 - du * t1 - dl * t2 - dw * tw;
        const CReal Iex = Ix - (du * t1 * t1 * t1 / 12.0 + du * t1 * yu * yu) -
                          (dl * t2 * t2 * t2 / 12.0 + dl * t2 * yl * yl) - (dw * dw * dw * tw / 12.0 + dw * tw * yw * yw);
        const CReal Iey = Iy - (du * du * du * t1 / 12.0 + du * t1 * xu * xu) -
                          (dl * dl * dl * t2 / 12.0 + dl * t2 * xl * xl) - (dw * tw * tw * tw / 12.0 + dw * tw * xw * xw);
        const CReal Wex = Iex / Cy;
        const CReal Wey1 = Iey / (Iy / Wymax), Wey2 = Iey / (Iy / Wy);
        out[0] = Ae;
        out[1] = out[2] = Wex;
        out[3] = Wey1;
        out[4] = Wey2;
        const char* const names[4] = {"ex", nullptr, "ey1", "ey2"};
        const CReal w[4] = {Wex, Wex, Wey1, Wey2};
        WriteEffResult(o, names, w, Ae);
    };
    return RunEffSec(shape, N, Mx, My, A, W1x, W2x, W1y, W2y);
}

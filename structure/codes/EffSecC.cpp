#include "Code50018.h"

#include "EffSec.h"
#include "SecBase.h"

// Lipped or plain channel: points 1/2 the upper flange at the web and at
// the lip, 3/4 the lower flange; the flanges' first point is at the web,
// the web's at its bottom end.
bool CCode50018::GetEffSecC(CSecBase* sec, const CReal& N, const CReal& Mx, const CReal& My, CReal& A, CReal& W1x,
                            CReal& W2x, CReal& W1y, CReal& W2y)
{
    const CReal H = sec->Get(SEC_H), tw = sec->Get(SEC_TW);
    const CReal t1 = sec->Get(SEC_TF1), t2 = sec->Get(SEC_TF2);
    const CReal Cx = sec->Get(SEC_CX), Cy = sec->Get(SEC_CY), Ix = sec->Get(SEC_IX), Iy = sec->Get(SEC_IY);
    const CReal Wx = sec->Get(SEC_WX), Wy = sec->Get(SEC_WY), Wymax = sec->Get(SEC_WYMAX);
    const CReal A0 = sec->Get(SEC_A);

    CEffShape shape;
    shape.sec = sec;
    shape.A = A0;
    shape.rows = CornerRows(CORNER_C, Wx, Wx, Wymax, Wy);
    SetChannelElements(shape, sec);
    shape.reduce = [=](const std::vector<CPlateEle>& e, CReal out[5], COutput* o) {
        const CReal du = e[0].m_delWidth, dl = e[1].m_delWidth, dw = e[2].m_delWidth;
        const CReal yu = H - Cy - t1, yl = Cy - t2, yw = e[2].m_delPos - Cy;
        const CReal xu = e[0].m_delPos - Cx, xl = e[1].m_delPos - Cx, xw = Cx - tw / 2.0;
        const CReal Ae = A0 - du * t1 - dl * t2 - dw * tw;
        const CReal Iex = Ix - (du * t1 * t1 * t1 / 12.0 + du * t1 * yu * yu) -
                          (dl * t2 * t2 * t2 / 12.0 + dl * t2 * yl * yl) - (dw * dw * dw * tw / 12.0 + dw * tw * yw * yw);
        const CReal Iey = Iy - (du * du * du * t1 / 12.0 + du * t1 * xu * xu) -
                          (dl * dl * dl * t2 / 12.0 + dl * t2 * xl * xl) - (dw * tw * tw * tw / 12.0 + dw * tw * xw * xw);
        // The removed strips move the centroid (GB 50018-2002 5.6): the
        // moduli are the effective section's inertia about its own axes over
        // the distances from those axes to its own extreme fibres.
        const CReal ey = -(du * t1 * yu - dl * t2 * yl + dw * tw * yw) / Ae;
        const CReal ex = -(du * t1 * xu + dl * t2 * xl - dw * tw * xw) / Ae;
        const CReal Iexe = Iex - Ae * ey * ey, Ieye = Iey - Ae * ex * ex;
        const CReal W1x = Iexe / (H - Cy - ey), W2x = Iexe / (Cy + ey);
        const CReal W1y = Ieye / (Iy / Wymax + ex), W2y = Ieye / (Iy / Wy - ex);
        FinishEff(o, out, Ae, W1x, W2x, W1y, W2y, W1x == W2x);
    };
    return RunEffSec(shape, N, Mx, My, A, W1x, W2x, W1y, W2y);
}

void SetChannelElements(CEffShape& shape, const CSecBase* sec)
{
    const char* const labels[4] = {"（上翼缘支承边）", "（上翼缘卷边边）", "（下翼缘支承边）", "（下翼缘卷边边）"};
    for (int i = 0; i < 4; ++i)
        shape.rows[i].label = labels[i];
    const int flange = sec->Get(SEC_C) > 0.0 ? CPlateEle::PARTIAL : CPlateEle::UNSTIFFENED;
    shape.elements = {{"上翼缘", flange, 0, 1, sec->Get(SEC_TF1), sec->Get(SEC_B1)},
                      {"下翼缘", flange, 2, 3, sec->Get(SEC_TF2), sec->Get(SEC_B2)},
                      {"腹板", CPlateEle::STIFFENED, 2, 0, sec->Get(SEC_TW), sec->Get(SEC_H)}};
    shape.link = [](const std::vector<CReal>& s, std::vector<CEffElement>& e) {
        // The flanges' neighbour is the web; the web's the flange with the
        // more compressed edge (a tie goes to the lower flange).
        const bool webTension = !(s[0] > 0.0) && s[2] <= 0.0;
        e[0].adjTension = e[1].adjTension = webTension;
        e[2].adjTension = !(s[1] > 0.0) && s[3] <= 0.0;
        e[0].adjacent = e[1].adjacent = 2;
        e[2].adjacent = MaxOf(s[0], s[1]) > MaxOf(s[2], s[3]) ? 0 : 1;
    };
}

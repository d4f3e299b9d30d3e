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
    const CReal B1 = sec->Get(SEC_B1), B2 = sec->Get(SEC_B2), C = sec->Get(SEC_C);
    shape.rows = CornerRows(CORNER_C, Wx, Wx, Wymax, Wy);
    if (C > 0.0) {
        // The lips' free ends, C in from the upper and the lower fibre, on
        // the lip side.
        shape.rows.push_back(LipTipRow(1, Ix, H - C - Cy, -1, Wy));
        shape.rows.push_back(LipTipRow(-1, Ix, Cy - C, -1, Wy));
    }
    SetChannelElements(shape, sec);
    shape.reduce = [=](const std::vector<CPlateEle>& e, CReal out[5], COutput* o) {
        // Strips about the gross axes: y up from Cy, x from Cx towards the
        // lips; every strip at its own centre: the flange strips at their
        // flanges' mid-thickness, the web strip at the web's, a lip strip at
        // its lip's, measured down (up) from its flange's outer face.
        const CReal du = e[0].m_delWidth, dl = e[1].m_delWidth, dw = e[2].m_delWidth;
        std::vector<CEffStrip> strips = {
            StripAt(du * t1, e[0].m_delPos - Cx, H - Cy - t1 / 2.0, du * t1 * t1 * t1 / 12.0, du * du * du * t1 / 12.0),
            StripAt(dl * t2, e[1].m_delPos - Cx, t2 / 2.0 - Cy, dl * t2 * t2 * t2 / 12.0, dl * dl * dl * t2 / 12.0),
            StripAt(dw * tw, tw / 2.0 - Cx, e[2].m_delPos - Cy, dw * dw * dw * tw / 12.0, dw * tw * tw * tw / 12.0)};
        if (e.size() > 4) {
            const CReal ul = e[3].m_delWidth, ll = e[4].m_delWidth;
            strips.push_back(StripAt(ul * t1, B1 - t1 / 2.0 - Cx, H - e[3].m_delPos - Cy, t1 * ul * ul * ul / 12.0,
                                     ul * t1 * t1 * t1 / 12.0));
            strips.push_back(StripAt(ll * t2, B2 - t2 / 2.0 - Cx, e[4].m_delPos - Cy, t2 * ll * ll * ll / 12.0,
                                     ll * t2 * t2 * t2 / 12.0));
        }
        const CEffSection eff = OwnCentroid(A0, Ix, Iy, strips);
        const CReal W1x = eff.Wx(H - Cy), W2x = eff.Wx(-Cy);
        FinishEff(o, out, eff.A, W1x, W2x, eff.Wy(-(Iy / Wymax)), eff.Wy(Iy / Wy), W1x == W2x);
    };
    return RunEffSec(shape, N, Mx, My, A, W1x, W2x, W1y, W2y);
}

CStressRow LipTipRow(int sx, const CReal& Ix, const CReal& lever, int sy, const CReal& Wy)
{
    CStressRow r;
    r.sx = sx;
    // A tip on the neutral axis takes no stress from the moment.
    r.Wx = IsZero(lever) ? CReal(1e30) : Ix / lever;
    r.sy = sy;
    r.Wy = Wy;
    return r;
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
    // A lip is an unstiffened element (GB 50018-2002 5.6), supported by its
    // flange at the corner (first point) and free at its end; the shape
    // gives the two ends' stress rows after the four corners.
    const bool lips = flange == CPlateEle::PARTIAL && shape.rows.size() >= 6;
    if (lips) {
        shape.elements.push_back({"上卷边", CPlateEle::UNSTIFFENED, 1, 4, sec->Get(SEC_TF1), sec->Get(SEC_C)});
        shape.elements.push_back({"下卷边", CPlateEle::UNSTIFFENED, 3, 5, sec->Get(SEC_TF2), sec->Get(SEC_C)});
        shape.rows[4].label = "（上卷边端部）";
        shape.rows[5].label = "（下卷边端部）";
    }
    shape.link = [lips](const std::vector<CReal>& s, std::vector<CEffElement>& e) {
        // The flanges' neighbour is the web; the web's the flange with the
        // more compressed edge (a tie goes to the lower flange); a lip's its
        // flange.
        const bool webTension = !(s[0] > 0.0) && s[2] <= 0.0;
        e[0].adjTension = e[1].adjTension = webTension;
        e[2].adjTension = !(s[1] > 0.0) && s[3] <= 0.0;
        e[0].adjacent = e[1].adjacent = 2;
        e[2].adjacent = MaxOf(s[0], s[1]) > MaxOf(s[2], s[3]) ? 0 : 1;
        if (lips) {
            e[3].adjTension = !(s[0] > 0.0) && s[1] <= 0.0;
            e[4].adjTension = !(s[2] > 0.0) && s[3] <= 0.0;
            e[3].adjacent = 0;
            e[4].adjacent = 1;
        }
    };
}

#include "Code50018.h"

#include "EffSec.h"
#include "SecBase.h"

// I section: four unstiffened flange outstands of half the flange width,
// measured from the web line, and the stiffened web over the full height.
bool CCode50018::GetEffSecI(CSecBase* sec, const CReal& N, const CReal& Mx, const CReal& My, CReal& A, CReal& W1x,
                            CReal& W2x, CReal& W1y, CReal& W2y)
{
    const CReal H = sec->Get(SEC_H), tw = sec->Get(SEC_TW), B1 = sec->Get(SEC_B1), B2 = sec->Get(SEC_B2);
    const CReal t1 = sec->Get(SEC_TF1), t2 = sec->Get(SEC_TF2), A0 = sec->Get(SEC_A);
    const CReal Cx = sec->Get(SEC_CX), Cy = sec->Get(SEC_CY), Ix = sec->Get(SEC_IX), Iy = sec->Get(SEC_IY);
    const CReal Wx = sec->Get(SEC_WX), Wy = sec->Get(SEC_WY);

    CEffShape shape;
    shape.sec = sec;
    shape.A = A0;
    // Points: 1 upper left, 2 upper right, 3 upper middle, 4 lower right,
    // 5 lower left, 6 lower middle.
    struct P {
        int sx, sy;
        const char* label;
    };
    const P pts[6] = {{1, 1, "（上翼缘左边）"},   {1, -1, "（上翼缘右边）"}, {1, 0, "（上翼缘中间）"},
                      {-1, -1, "（下翼缘右边）"}, {-1, 1, "（下翼缘左边）"}, {-1, 0, "（下翼缘中间）"}};
    for (const P& p : pts) {
        CStressRow r;
        r.sx = p.sx;
        r.Wx = Wx;
        r.sy = p.sy;
        r.Wy = Wy;
        r.label = p.label;
        shape.rows.push_back(r);
    }
    const int U = CPlateEle::UNSTIFFENED;
    shape.elements = {{"上翼缘左边", U, 2, 0, t1, B1 / 2.0},
                      {"上翼缘右边", U, 2, 1, t1, B1 / 2.0},
                      {"下翼缘右边", U, 5, 3, t2, B2 / 2.0},
                      {"下翼缘左边", U, 5, 4, t2, B2 / 2.0},
                      {"腹板", CPlateEle::STIFFENED, 5, 2, tw, H}};
    shape.link = [](const std::vector<CReal>& s, std::vector<CEffElement>& e) {
        const bool webTension = s[2] <= 0.0 && s[5] <= 0.0;
        for (int i = 0; i < 4; ++i) {
            e[i].adjTension = webTension;
            e[i].adjacent = 4;
        }
        e[4].adjTension = s[0] <= 0.0 && s[1] <= 0.0 && s[3] <= 0.0 && s[4] <= 0.0;
        // The web is restrained by the outstand with the greatest edge
        // stress; a tie goes to the earlier outstand.
        CReal g[4];
        for (int i = 0; i < 4; ++i)
            g[i] = MaxOf(s[e[i].p1], s[e[i].p2]);
        int pick = 3;
        for (int i = 0; i < 3; ++i) {
            bool all = true;
            for (int j = 0; j < 4; ++j)
                if (j != i && !(g[i] >= g[j]))
                    all = false;
            if (all) {
                pick = i;
                break;
            }
        }
        e[4].adjacent = pick;
    };
    shape.reduce = [=](const std::vector<CPlateEle>& e, CReal out[5], COutput* o) {
        // Strips about the gross axes: y up from Cy, x from the web line
        // towards the left outstands; the flange strips at their flanges'
        // mid-thickness (the strip's own centre), the web strip on the web line.
        std::vector<CEffStrip> strips;
        for (int i = 0; i < 4; ++i) {
            const bool upper = i < 2, left = i == 0 || i == 3;
            const CReal d = e[i].m_delWidth, t = upper ? t1 : t2, pos = e[i].m_delPos;
            strips.push_back(StripAt(d * t, left ? pos : -pos, upper ? H - Cy - t / 2.0 : t / 2.0 - Cy,
                                     d * t * t * t / 12.0, d * d * d * t / 12.0));
        }
        const CReal dw = e[4].m_delWidth;
        strips.push_back(StripAt(dw * tw, 0.0, e[4].m_delPos - Cy, dw * dw * dw * tw / 12.0, dw * tw * tw * tw / 12.0));
        const CEffSection eff = OwnCentroid(A0, Ix, Iy, strips);
        FinishEff(o, out, eff.A, eff.Wx(H - Cy), eff.Wx(-Cy), eff.Wy(Cx), eff.Wy(-Cx));
    };
    return RunEffSec(shape, N, Mx, My, A, W1x, W2x, W1y, W2y);
}

#include "Code50018.h"

#include "EffSec.h"
#include "Output.h"
#include "SecCom.h"

namespace {

// Sets the writer's tab text for the limb texts and puts one tab back on
// every way out.
class CLimbIndent {
public:
    explicit CLimbIndent(COutput* o) : m_o(o) {}
    ~CLimbIndent() { Set(false); }
    void Set(bool limb)
    {
        if (m_o)
            m_o->SetTabString(limb ? "\t\t" : "\t");
    }

private:
    COutput* m_o;
};

} // namespace

// Two channels toe to toe: with no gap a closed box, otherwise each limb by
// itself under its share of the forces.
bool CCode50018::GetEffSecCC(CSecCom* sec, const CReal& N, const CReal& Mx, const CReal& My, CReal& A, CReal& W1x,
                             CReal& W2x, CReal& W1y, CReal& W2y)
{
    const CReal D = sec->GetCom(3);
    CSecBase* limb = sec->GetSec(CString("Sec.Base.C")).get();
    if (!limb)
        return false;
    const CReal B1 = limb->Get(SEC_B1), B2 = limb->Get(SEC_B2);
    if (IsZero(D)) {
        // The combined section's properties with the limb's plates.
        CBoxValues v = BoxValuesOf(sec);
        v.H = limb->Get(SEC_H);
        v.tw = limb->Get(SEC_TW);
        v.t1 = limb->Get(SEC_TF1);
        v.t2 = limb->Get(SEC_TF2);
        v.B1 = CReal(2.0) * B1 + D;
        v.B2 = CReal(2.0) * B2 + D;
        CEffShape shape = BoxShape(v);
        return RunEffSec(shape, N, Mx, My, A, W1x, W2x, W1y, W2y);
    }
    const CReal Cx = limb->Get(SEC_CX);
    const CReal d = CReal(2.0) * B1 + D - CReal(2.0) * Cx;
    const CReal N1 = N / 2.0 + CReal(2.0) * My / d, N2 = N / 2.0 - CReal(2.0) * My / d;
    const CReal Mh = Mx / 2.0;
    COutput* o = m_pOutput;
    if (o) {
        *o << fontbold << "单肢受力" << normalstyle << endl;
        *o << tab << "截面总宽度为：" << B1 << "×2+" << D << "-" << Cx << "×2=" << d << "mm" << endl;
        *o << tab << "单肢1受力为：" << endl;
        const bool mLine = !IsZero(Mh * 1e-6);
        if (!IsZero(N1))
            *o << tab << "N=" << N / 1000.0 << "/2+" << My * 1e-6 << "/" << d << "×2×1000=" << N1 / 1000.0 << "kN"
               << endl;
        if (mLine)
            *o << tab << "M" << sub("x") << "=" << Mx * 1e-6 << "/2=" << Mh * 1e-6 << "kN·m" << endl;
        if (!IsZero(N2))
            *o << tab << "N=" << N / 1000.0 << "/2-" << My * 1e-6 << "/" << d << "×2×1000=" << N2 / 1000.0 << "kN"
               << endl;
        if (mLine)
            *o << tab << "M" << sub("x") << "=" << Mx * 1e-6 << "/2=" << Mh * 1e-6 << "kN·m" << endl;
        *o << tab << fontbold << "单肢1有效截面计算" << normalstyle << endl;
    }
    CLimbIndent indent(o);
    indent.Set(true);
    if (o)
        *o << tab;
    CReal A1, W1x1, W2x1, W1y1, W2y1;
    if (!GetEffSecC(limb, N1, Mh, 0.0, A1, W1x1, W2x1, W1y1, W2y1))
        return false;
    indent.Set(false);
    if (o)
        *o << tab << fontbold << "单肢2有效截面计算" << normalstyle << endl;
    indent.Set(true);
    if (o)
        *o << tab;
    CReal A2, W1x2, W2x2, W1y2, W2y2;
    if (!GetEffSecC(limb, N2, Mh, 0.0, A2, W1x2, W2x2, W1y2, W2y2))
        return false;
    indent.Set(false);
    const CReal Ae = A1 + A2;
    // Each limb's moduli at the upper and at the lower fibre, about its own
    // effective centroid: the top and bottom moduli stay apart.
    const CReal Wex1 = W1x1 + W1x2, Wex2 = W2x1 + W2x2;
    const CReal Iey = W1y1 * Cx + A1 * d * d / 4.0 + W1y2 * Cx + A2 * d * d / 4.0;
    const CReal Wey = Iey / (B1 + D / 2.0);
    if (o) {
        *o << tab << fontbold << "得到有效截面" << normalstyle << endl << tab;
        const char* const names[4] = {"ex1", "ex2", "ey1", "ey2"};
        const CReal w[4] = {Wex1, Wex2, Wey, Wey};
        for (int i = 0; i < 4; ++i)
            *o << "W" << sub(names[i]) << "=" << w[i] / 1000.0 << "cm" << super("^3") << endl << tab;
        *o << "A" << sub("e") << "=" << Ae / 100.0 << "cm" << super("^2") << endl;
    }
    A = Ae;
    W1x = Wex1;
    W2x = Wex2;
    W1y = W2y = Wey;
    return true;
}

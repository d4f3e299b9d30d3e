#include "Code50018.h"

#include <cmath>

#include "CodeStress.h"
#include "Mat.h"
#include "Output.h"
#include "SecBase.h"

namespace {

// μb, ξ1, ξ2 (table A.2.1) by load type (0 uniform, 1 mid-span point load)
// and the number of lateral supports (0, 1, more).
struct Coef {
    double mu, xi1, xi2;
};
const Coef kCoef[2][3] = {
    {{1.0, 1.13, 0.46}, {0.5, 1.35, 0.14}, {0.33, 1.37, 0.06}},
    {{1.0, 1.35, 0.55}, {0.5, 1.83, 0.0}, {0.33, 1.68, 0.08}},
};

} // namespace

std::pair<CReal, bool> CCode50018::GetPhiB(CSecBase* sec)
{
    CPtr<CMatSteel> steel = SectionSteel(sec);
    if (!steel)
        return {0.0, true};
    const CString key = sec->GetType();
    const bool z = key == "Sec.Base.Z", channel = key == "Sec.Base.C";
    // The load's place against the shear centre (η) counts for every
    // section the formula covers, the antisymmetric Z among them; a load on
    // the flange pointing at the shear centre lowers φb.
    const bool loadPlaced = channel || z || !IsZero(m_ea);
    const CReal r = sec->Get(z ? SEC_IUR : SEC_IYR);
    const CReal Iy = sec->Get(z ? SEC_IU : SEC_IY);
    const CReal Wx = sec->Get(z ? SEC_WV1 : SEC_WX);
    const CReal lambdaY = m_l0y / r;
    const CReal A = sec->Get(SEC_A), h = sec->Get(SEC_H), Iw = sec->Get(SEC_IW), It = sec->Get(SEC_IT);
    Coef c = {0.0, 0.0, 0.0};
    if (m_nLoadType == 0 || m_nLoadType == 1)
        c = kCoef[m_nLoadType][m_nSupportNum == 0 ? 0 : m_nSupportNum == 1 ? 1 : 2];
    COutput* o = m_pOutput;
    if (o) {
        if (loadPlaced)
            *o << tab << "力作用点在上翼缘，a=" << m_ea << "mm" << endl;
        *o << tab << "λ" << sub("y") << "=" << m_l0y / 1000.0 << "/" << r / 10.0 << "×100=" << lambdaY << endl;
        *o << tab << "μ" << sub("b") << "=" << c.mu << endl << tab << "ξ" << sub("1") << "=" << c.xi1 << endl;
        *o << tab << "ξ" << sub("2") << "=" << c.xi2 << endl;
    }
    const CReal eta = loadPlaced ? CReal(2.0 * c.xi2) * m_ea / h : CReal(0.0);
    const CReal l0 = CReal(c.mu) * m_l0x;
    const CReal lh = l0 / h;
    const CReal zeta = CReal(4.0) * Iw / (h * h * Iy) + CReal(0.156) * (It / Iy) * lh * lh;
    const CReal fy = YieldStrength(*steel);
    CReal phiB = CReal(4320.0) * A * h / (lambdaY * lambdaY * Wx) * c.xi1 *
                 (CReal(std::sqrt((eta * eta + zeta).toD())) + eta) * (CReal(235.0) / fy);
    if (o) {
        if (loadPlaced)
            *o << tab << "η=2×" << c.xi2 << "×" << m_ea << "/" << h << "=" << eta << endl;
        else
            *o << tab << "η=0" << endl;
        *o << tab << "ξ=4×" << Iw / 1e6 << "/(" << h << super("^2") << "×" << Iy / 1e4 << "/100)+0.156×" << It / 1e4
           << "/" << Iy / 1e4 << "×(" << m_l0x << "×" << c.mu << "/" << h << ")" << super("^2") << "=" << zeta << endl;
        *o << tab << "φ" << sub("b") << "=4320×" << A / 100.0 << "×" << h << "/10/" << lambdaY << "/" << lambdaY << "/"
           << Wx / 1000.0 << "×" << c.xi1 << endl;
        *o << tab << tab << "×((" << eta << super("^2") << "+" << zeta << ")" << super("^0.5") << "+" << eta
           << ")×(235/" << fy << ")=" << phiB << endl;
    }
    // Above 0.7 the inelastic φ′b, which passes 1.0 for a stocky member: a
    // stability factor never lifts the member above its section's strength.
    if (phiB > CReal(0.7)) {
        phiB = CReal(1.091) - CReal(0.274) / phiB;
        if (o)
            *o << tab << "φ" << sub("b") << "=1.091-0.274/φ" << sub("b") << "=" << phiB << endl;
        if (phiB > CReal(1.0)) {
            phiB = 1.0;
            if (o)
                *o << tab << "取φ" << sub("b") << "=1.0" << endl;
        }
    }
    return {phiB, true};
}

#include "Code50017.h"

#include <cmath>

#include "CodeStress.h"
#include "Mat.h"
#include "Output.h"
#include "SecBase.h"
#include "SecGeneral.h"

namespace {

// Coefficients of appendix C, kept as single-precision constants.
struct Alpha {
    float a1, a2, a3;
};
const Alpha kAlpha[6] = {
    {0.41f, 0.986f, 0.152f}, // a
    {0.65f, 0.965f, 0.3f},   // b
    {0.73f, 0.906f, 0.595f}, // c, λn ≤ 1.05
    {0.73f, 1.216f, 0.302f}, // c, λn > 1.05
    {1.35f, 0.868f, 0.915f}, // d, λn ≤ 1.05
    {1.35f, 1.375f, 0.432f}, // d, λn > 1.05
};
const float kLambdaN0 = 0.215f;
const float kLambdaN1 = 1.05f;
const double kPi = 3.1415926535897;
const double kTableE = 206000.0;

Alpha AlphaOf(int cls, const CReal& lambdaN)
{
    switch (cls) {
    case 1: return kAlpha[0];
    case 2: return kAlpha[1];
    case 3: return lambdaN <= CReal(kLambdaN1) ? kAlpha[2] : kAlpha[3];
    case 4: return lambdaN <= CReal(kLambdaN1) ? kAlpha[4] : kAlpha[5];
    default: return {0.0f, 0.0f, 0.0f};
    }
}

CReal PhiFrom(const Alpha& a, const CReal& ln)
{
    const double l = ln.toD();
    if (!(ln > CReal(kLambdaN0)))
        return 1.0 - double(a.a1) * l * l;
    const double s = double(a.a2) + double(a.a3) * l + l * l;
    return (s - std::sqrt(s * s - 4.0 * l * l)) / (2.0 * l * l);
}

} // namespace

int CCode50017::GetSecClass(CSecBase* sec, bool strong)
{
    const CString key = sec->GetType();
    const bool rolled = sec->GetMachineType() == SEC_MACHINE_ROLL;
    const CReal t = sec->GetMaxT();
    if (key == "Sec.Base.I") {
        if (t < CReal(40.0)) {
            if (rolled)
                return strong ? (sec->Get(SEC_B1) / sec->Get(SEC_H) <= CReal(0.8) ? 1 : 2) : 2;
            return strong ? 2 : 3;
        }
        if (rolled)
            return strong ? (t < CReal(80.0) ? 2 : 3) : (t < CReal(80.0) ? 3 : 4);
        return strong ? 3 : 4;
    }
    if (key == "Sec.Base.Round" || key == "Sec.Base.Pipe")
        return rolled ? 1 : 2;
    if (key == "Sec.Base.Box") {
        const CReal b1 = sec->Get(SEC_B1), h = sec->Get(SEC_H);
        const CReal b = b1 < h ? b1 : h;
        return b / t > CReal(20.0) ? 2 : 3;
    }
    if (key == "Sec.General") {
        if (const CSecGeneral* g = dynamic_cast<const CSecGeneral*>(sec))
            return g->GetSecType(strong);
        return 3;
    }
    if (key == "Sec.Base.L")
        return 2;
    // Table 5.1.2-1: a rolled (or cut) T is b about both axes; a welded T
    // with rolled or sheared flange edges c about its axis of symmetry.
    if (key == "Sec.Base.T")
        return rolled || strong ? 2 : 3;
    return 3;
}

CReal CCode50017::PhiOf(int cls, const CReal& lambdaN)
{
    return PhiFrom(AlphaOf(cls, lambdaN), lambdaN);
}

CReal CCode50017::OwnPhi(CSecBase* sec, int axis)
{
    CPtr<CMatSteel> steel = SectionSteel(sec);
    if (!steel)
        return 0.0;
    if (m_pOutput)
        m_pOutput->SetPrecision(2);
    const CString key = sec->GetType();
    CReal lambda;
    if (axis == 0 && (key == "Sec.Base.L" || key == "Sec.Base.Z")) {
        lambda = m_l0x / sec->Get(SEC_IUR);
        axis = 2;
    } else if (axis == 0) {
        const CReal lx = m_l0x / sec->Get(SEC_IXR), ly = m_l0y / sec->Get(SEC_IYR);
        if (lx > ly) {
            lambda = lx;
            axis = 3;
        } else {
            lambda = ly;
            axis = 2;
        }
    } else if (axis == 3) {
        lambda = m_l0x / sec->Get(SEC_IXR);
    } else {
        lambda = m_l0y / sec->Get(SEC_IYR);
    }
    const int cls = GetSecClass(sec, axis == 3);
    // Appendix C's tables are read at λ·√(fy/235), whatever the bar's own
    // modulus (a rod's 210 000 would lift φ): λn with the E of the tables.
    const CReal fy = YieldStrength(*steel), E = kTableE;
    const CReal ln = lambda * CReal(std::sqrt((fy / E).toD())) / kPi;
    const Alpha a = AlphaOf(cls, ln);
    const CReal phi = PhiFrom(a, ln);
    if (m_pOutput) {
        COutput& o = *m_pOutput;
        o << tab << (axis == 3 ? "强轴轴压稳定系数：" : axis == 2 ? "弱轴轴压稳定系数：" : "轴压稳定系数：") << endl;
        static const char* const kClass[4] = {"a类截面", "b类截面", "c类截面", "d类截面"};
        if (cls >= 1 && cls <= 4)
            o << tab << tab << kClass[cls - 1] << endl;
        const float as[3] = {a.a1, a.a2, a.a3};
        for (int i = 0; i < 3; ++i)
            o << tab << tab << tab << "α" << sub(CString::Formatted("%d", i + 1)) << "=" << double(as[i]) << endl;
        o << tab << tab << "正则化长细比：λ" << sub("n") << "=(f" << sub("y") << "/E)" << super("^0.5") << "*(λ/π)"
          << "=(" << fy << "/" << E << ")" << super("^0.5") << "×(" << lambda << "/" << kPi << ")"
          << "=" << ln << endl;
        const double a1 = a.a1, a2 = a.a2, a3 = a.a3;
        if (!(ln > CReal(kLambdaN0))) {
            o << tab << tab << "λ" << sub("n") << "=" << ln << "≤0.215" << endl;
            o << tab << tab << "φ=1-α" << sub("1") << "λ" << sub("n") << super("^2") << "="
              << "1-" << a1 << "×" << ln << super("^2") << "=" << phi << endl;
        } else {
            o << tab << tab << "λ" << sub("n") << "=" << ln << ">0.215" << endl;
            o << tab << tab << "φ=1/("
              << "2"
              << "λ" << sub("n") << super("^2") << ")"
              << "{(α" << sub("2") << "+α" << sub("3") << "λ" << sub("n") << "+λ" << sub("n") << super("^2") << ")-[("
              << "α" << sub("2") << "+α" << sub("3") << "λ" << sub("n") << "+λ" << sub("n") << super("^2") << ")"
              << super("^2") << "-4λ" << sub("n") << super("^2") << "]" << super("^0.5") << "}" << endl;
            o << tab << tab << tab << "="
              << "1/(2×" << ln << super("^2") << ")"
              << "×{(" << a2 << "+" << a3 << "×" << ln << "+" << ln << super("^2") << ")" << endl;
            o << tab << tab << tab << tab << "-[(" << a2 << "+" << a3 << "×" << ln << "+" << ln << super("^2") << ")"
              << super("^2") << "-4×" << ln << super("^2") << "]" << super("^0.5") << "}" << endl;
            o << tab << tab << tab << "=" << phi << endl;
        }
    }
    return phi;
}

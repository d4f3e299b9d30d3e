#include "Code50017.h"

#include <limits>

#include "Code50018.h"
#include "CodeStress.h"
#include "Mat.h"
#include "Output.h"
#include "ResultInfo.h"
#include "SecBase.h"

namespace {

const double kPi2 = 9.869604401088772;
const double kInf = std::numeric_limits<double>::infinity();

// N'E = π²·E·A / λ² / 1.1.
CReal EulerLoad(const CReal& E, const CReal& A, const CReal& lambda)
{
    return CReal(kPi2) * E * A / lambda / lambda / 1.1;
}

// "σ≤f，合格！" of one axis, as the check rows write their verdicts.
void AxisVerdict(COutput& o, const CReal& stress, const CReal& f)
{
    CResultInfo row;
    row.m_dValue = AbsReal(stress).toD();
    row.m_dLimit = f.toD();
    o << "σ=";
    row.OutputResult(&o, "≤");
    o << tab;
}

} // namespace

bool CCode50017::CheckStability(const CReal& N, const CReal& Mx, const CReal& My, const CReal& /*q*/)
{
    m_bWroteAxisVerdicts = false;
    if (!SectionSteel(m_pSec)) {
        m_maxStress = 0.0;
        return false;
    }
    const bool noMoment = IsZero(Mx) && IsZero(My);
    if (noMoment)
        return StabilityAxial(N);
    // A positive Mx compresses the top fibre.
    const bool top = !(Mx < 0.0);
    if (IsZero(N))
        return StabilityBending(AbsReal(Mx), AbsReal(My), top);
    return StabilityCompressionBending(N, AbsReal(Mx), AbsReal(My), top);
}

bool CCode50017::StabilityCompressionBending(const CReal& N, const CReal& Mx, const CReal& My, bool top)
{
    COutput* out = m_pOutput;
    CReal phiB = 0.0;
    if (!IsZero(Mx)) {
        if (out)
            *out << fontbold << "计算φ" << sub("b") << "：" << normalstyle << endl << tab;
        // 5.2.2-3 takes φb of uniform bending whatever the member's loads.
        phiB = UniformPhiB(m_pSec, top);
    }
    const CReal A = m_pSec->Get(SEC_A), Wx = m_pSec->Get(SEC_WX), Wy = m_pSec->Get(SEC_WY);
    // The out-of-plane term divides by the modulus φb was taken with.
    const CReal W1x = CompressionW(m_pSec, top);
    const CReal iy = m_pSec->Get(SEC_IYR);
    const CReal E = SectionSteel(m_pSec)->GetE();
    const CReal ly = m_l0y / iy;
    // A cold-formed section whose φ about an axis is read at λω takes its
    // Euler force about that axis at λω as well.
    const CReal lex = EulerSlenderness(m_pSec, m_l0x, m_l0y, true), ley = EulerSlenderness(m_pSec, m_l0x, m_l0y, false);
    if (out)
        *out << endl << tab << fontbold << "计算γ：" << normalstyle << endl << tab;
    CReal gy, gx;
    GetGamma(gy, gx);

    // Strong axis.
    if (out)
        *out << fontbold << endl
             << tab << "验算强轴整稳：" << normalstyle << endl
             << tab << "计算强轴方向的轴压稳定系数：" << endl;
    const CReal phiX = GetPhi(m_pSec, 3);
    if (out)
        *out << tab << "φ" << sub("x") << "=" << phiX;
    const CReal nEx = EulerLoad(E, A, lex);
    const CReal ampX = 1.0 - CReal(0.8) * N / nEx;
    // At 1 − 0.8·N/N'E ≤ 0 the member is past buckling: its check fails.
    const bool pastX = !(ampX > 0.0);
    const CReal sx = pastX ? CReal(kInf) : N / A / phiX + Mx / Wx / gx / ampX + My / Wy;
    if (out) {
        COutput& o = *out;
        o << endl << tab << "β" << sub("mx") << "=1.0" << endl << tab;
        o << "N" << sub("ex") << "=" << 3.141 << "×" << 3.141 << "×" << E << "×" << A / 100.0 << "/" << lex << "/"
          << lex << "/1.1/10=" << nEx / 1000.0 << "kN" << endl
          << tab;
        o << "γ" << sub("x") << "=" << gx << endl << tab;
        if (pastX)
            o << "1-0.8×" << N / 1000.0 << "/" << nEx / 1000.0 << "=" << ampX << "≤0，构件已失稳" << endl << tab;
        else
            o << "σ"
              << "=" << N / 1000.0 << "/" << A / 100.0 << "/" << phiX << "×10+" << Mx * 1e-6 << "/" << Wx / 1000.0
              << "/" << gx << "/(1-0.8×" << N / 1000.0 << "/" << nEx / 1000.0 << ")×1000+" << My * 1e-6 << "/"
              << Wy / 1000.0 << "×1000=" << sx << "N/mm" << super("^2") << endl
              << tab;
        if (m_bAxisVerdicts && !pastX)
            AxisVerdict(o, sx, m_pSec->GetF());
        o << endl;
    }

    // Weak axis.
    if (out)
        *out << fontbold << "验算弱轴整稳：" << normalstyle << endl
             << tab << "计算弱轴方向的轴压稳定系数：" << endl
             << tab;
    const CReal phiY = GetPhi(m_pSec, 2);
    if (out)
        *out << tab << "λ"
             << "y"
             << "=" << m_l0y << "/" << iy << "=" << ly;
    const CReal nEy = EulerLoad(E, A, ley);
    const CReal ampY = 1.0 - CReal(0.8) * N / nEy;
    const bool pastY = !(ampY > 0.0);
    const CReal mxTerm = IsZero(Mx) ? CReal(0.0) : Mx / W1x / phiB;
    const CReal sy = pastY ? CReal(kInf) : N / A / phiY + mxTerm + My / Wy / gy / ampY;
    if (out) {
        COutput& o = *out;
        o << endl
          << tab << "β"
          << "tx"
          << "=1.0" << endl
          << tab << "η=1.0" << endl
          << tab;
        o << "γ" << sub("y") << "=" << gy << endl
          << tab << "φ"
          << "b"
          << "=" << phiB << endl
          << tab;
        o << "β" << sub("my") << "=1.0" << endl << tab;
        o << "N" << sub("ey") << "=" << 3.141 << "×" << 3.141 << "×" << E << "×" << A / 100.0 << "/" << ley << "/"
          << ley << "/1.1/10=" << nEy / 1000.0 << "kN" << endl
          << tab;
        if (pastY)
            o << "1-0.8×" << N / 1000.0 << "/" << nEy / 1000.0 << "=" << ampY << "≤0，构件已失稳" << endl << tab;
        else
            o << "σ=" << N / 1000.0 << "/" << A / 100.0 << "/" << phiY << "×10+1.0×1.0×" << Mx * 1e-6 << "/"
              << W1x / 1000.0 << "/" << phiB << "×1000+" << My * 1e-6 << "/" << Wy / 1000.0 << "/" << gy << "/(1-0.8×"
              << N / 1000.0 << "/" << nEy / 1000.0 << ")×1000=" << sy << "N/mm" << super("^2") << endl
              << tab;
        if (m_bAxisVerdicts && !pastY)
            AxisVerdict(o, sy, m_pSec->GetF());
        m_bWroteAxisVerdicts = m_bAxisVerdicts && !pastX && !pastY;
        o << endl;
    }
    m_maxStress = AbsReal(sx) > AbsReal(sy) ? AbsReal(sx) : AbsReal(sy);
    return true;
}

bool CCode50017::StabilityBending(const CReal& Mx, const CReal& My, bool top)
{
    COutput* out = m_pOutput;
    CReal phiB = 0.0;
    if (!IsZero(Mx)) {
        if (out)
            *out << fontbold << "计算φ" << sub("x") << "：" << normalstyle << endl << tab;
        const std::pair<CReal, bool> pb = BeamPhiB(m_pSec, top);
        if (!pb.second) {
            m_maxStress = 0.0;
            return false;
        }
        phiB = pb.first;
    }
    // The modulus of the compressed fibre, as φb was taken with (4.2.2).
    const CReal Wx = CompressionW(m_pSec, top), Wy = m_pSec->Get(SEC_WY);
    if (out)
        *out << endl << tab << fontbold << "计算γ：" << normalstyle << endl << tab;
    CReal gy, gx;
    GetGamma(gy, gx);
    if (out)
        *out << fontbold << endl << tab << "验算整稳：" << normalstyle << endl << tab;
    const CReal s = (IsZero(Mx) ? CReal(0.0) : Mx / phiB / Wx) + My / gy / Wy;
    m_maxStress = s;
    if (out)
        *out << "φ"
             << "b"
             << "=" << phiB << endl
             << tab << "γ" << sub("y") << "=" << gy << endl
             << tab << "σ=" << Mx * 1e-6 << "/" << Wx / 1000.0 << "/" << phiB << "×1000+" << My * 1e-6 << "/"
             << Wy / 1000.0 << "/" << gy << "×1000=" << s << "N/mm" << super("^2") << endl
             << endl;
    return true;
}

bool CCode50017::StabilityAxial(const CReal& N)
{
    COutput* out = m_pOutput;
    if (out)
        *out << fontbold << tab << "验算轴心受压稳定：" << normalstyle << endl << tab << "计算轴压稳定系数：" << endl;
    const CReal phi = GetPhi(m_pSec, 0);
    const CReal A = m_pSec->Get(SEC_A);
    const CReal s = N / A / phi;
    m_maxStress = s;
    if (out)
        *out << tab << "φ=" << phi << endl
             << tab << "σ"
             << "=" << N / 1000.0 << "/" << A / 100.0 << "/" << phi << "×10=" << s << "N/mm" << super("^2") << endl
             << endl
             << tab;
    return true;
}

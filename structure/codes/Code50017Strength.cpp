#include "Code50017.h"

#include <cmath>

#include "CodeStress.h"
#include "Mat.h"
#include "Output.h"
#include "SecBase.h"
#include "SecCom.h"

bool CCode50017::GetEffSec(const CReal&, const CReal&, const CReal&, CReal& A, CReal& W1x, CReal& W2x, CReal& W1y,
                           CReal& W2y)
{
    if (!SectionSteel(m_pSec))
        return false;
    A = m_pSec->Get(SEC_A);
    if (m_pSec->GetType() == "Sec.Base.Z") {
        W1x = m_pSec->Get(SEC_WV1);
        W2x = m_pSec->Get(SEC_WV2);
        W1y = m_pSec->Get(SEC_WU1);
        W2y = m_pSec->Get(SEC_WU2);
    } else {
        W1x = W2x = m_pSec->Get(SEC_WX);
        W1y = m_pSec->Get(SEC_WYMAX);
        W2y = m_pSec->Get(SEC_WY);
    }
    return true;
}

void CCode50017::GetGamma(CReal& gy, CReal& gx)
{
    CPtr<CMatSteel> steel = SectionSteel(m_pSec);
    const CReal fy = steel ? YieldStrength(*steel) : CReal(235.0);
    const CReal C = std::sqrt(235.0 / fy.toD());
    COutput* out = m_pOutput;
    if (out)
        *out << tab << "截面塑性发展系数" << endl
             << tab << tab << "C" << sub("F") << "=(235/" << fy << ")" << super("^0.5") << "=" << C << endl;
    gy = gx = 1.0;
    const CString key = m_pSec->GetType();
    if (key == "Sec.Base.I" || key == "Sec.Base.C" || key == "Sec.Base.Z") {
        gy = 1.2;
        if (out)
            *out << tab << tab << "γ" << sub("2") << "=" << gy << endl;
        const CReal tw = m_pSec->Get(SEC_TW);
        CReal b1 = m_pSec->Get(SEC_B1) - tw, b2 = m_pSec->Get(SEC_B2) - tw;
        if (key == "Sec.Base.I") {
            b1 = b1 / 2.0;
            b2 = b2 / 2.0;
        }
        const CReal t1 = m_pSec->Get(SEC_TF1), t2 = m_pSec->Get(SEC_TF2);
        const bool first = b1 / t1 > b2 / t2;
        const CReal b = first ? b1 : b2, t = first ? t1 : t2;
        const CReal r = b / t;
        const CReal c13 = C * 13.0, c15 = C * 15.0;
        gx = r > c13 ? 1.0 : 1.05;
        if (out) {
            COutput& o = *out;
            o << tab << "受压翼缘自由外伸宽厚比：" << endl
              << tab << tab << "b" << sub("0") << "/t" << sub("f") << "=" << b << "/" << t << "=" << r;
            if (r < c13)
                o << "＜13*C" << sub("F") << "=" << c13 << endl;
            else if (r <= c15)
                o << endl
                  << tab << tab << "b" << sub("t0") << "/t" << sub("tf") << ">=13*C" << sub("F") << "=" << c13 << "且 b"
                  << sub("t0") << "/t" << sub("tf") << "≤15*C" << sub("F") << "=" << c15 << endl;
            else
                o << "≥15*C" << sub("F") << "=" << c15 << endl;
            o << tab << tab << "γ" << sub("3") << "=" << gx << endl;
        }
        return;
    }
    if (key == "Sec.Base.Box") {
        gy = gx = double(1.05f);
    } else if (key == "Sec.Com.CC") {
        gy = double(1.05f);
        const CSecCom* com = dynamic_cast<const CSecCom*>(m_pSec);
        const CReal D = com ? com->GetCom(3) : CReal(0.0);
        gx = IsZero(D) ? 1.05 : 1.0;
    }
    if (out)
        *out << tab << tab << "γ" << sub("2") << "=" << gy << endl
             << tab << tab << "γ" << sub("3") << "=" << gx << endl;
}

bool CCode50017::CheckStrength(const CReal& N, const CReal& MxIn, const CReal& MyIn, const CReal& /*q*/)
{
    if (!SectionSteel(m_pSec))
        return false;
    const CReal Mx = AbsReal(MxIn), My = AbsReal(MyIn);
    const CReal A = m_pSec->Get(SEC_A), Wx = m_pSec->Get(SEC_WX), Wy = m_pSec->Get(SEC_WY);
    CReal gx = 1.0, gy = 1.0;
    if (!IsZero(Mx) || !IsZero(My)) {
        if (m_pOutput)
            *m_pOutput << fontbold << "计算γ：" << normalstyle << endl << tab;
        GetGamma(gy, gx);
    }
    if (m_pOutput)
        *m_pOutput << fontbold << endl << tab << "验算强度：" << normalstyle << endl;
    CReal An, Wnx, Wny;
    GetNetSec(A, Wx, Wx, Wy, Wy, An, Wnx, Wnx, Wny, Wny);
    // σ1 (+Mx, +My), σ2 (−Mx, +My), σ3 (−Mx, −My), σ4 (+Mx, −My).
    static const int kSigns[4][2] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    std::vector<CStressRow> rows(4);
    for (int i = 0; i < 4; ++i) {
        rows[i].sx = kSigns[i][0];
        rows[i].Wx = Wnx;
        rows[i].sy = kSigns[i][1];
        rows[i].Wy = Wny;
    }
    CStressLoad load;
    load.N = N;
    load.Mx = Mx;
    load.My = My;
    load.A = An;
    load.gx = gx;
    load.gy = gy;
    const std::vector<CReal> s = PointStresses(load, rows);
    WriteStressLines(m_pOutput, LINE_GAMMA, load, rows, s);
    m_maxStress = GoverningAbs(s);
    return true;
}

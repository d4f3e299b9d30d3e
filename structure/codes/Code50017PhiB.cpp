#include "Code50017.h"

#include <cmath>

#include "Code50018.h"
#include "CodeStress.h"
#include "Mat.h"
#include "Output.h"
#include "SecBase.h"
#include "Table.h"

namespace {

// Limits of l1/b1 below which a simply supported I beam needs no overall
// stability check (table 4.2.1; the grade is already in the limit).
bool ExemptLimit(int grade, int n, double& limit)
{
    if (n < 0)
        return false;
    switch (grade) {
    case QD_STEEL_Q235: limit = n == 0 ? 13.0 : 16.0; return true;
    case QD_STEEL_Q345: limit = n == 0 ? 10.5 : 13.0; return true;
    case QD_STEEL_Q390: limit = n == 0 ? 10.0 : 12.5; return true;
    case QD_STEEL_Q420: limit = n == 0 ? 9.5 : 12.0; return true;
    default: return false;
    }
}

// Table B.2, hot-rolled ordinary I-beams: φb at l1 = 2 … 10 m.
struct RolledRow {
    int n;    // 0: no support, 1: any other
    int load; // 0 uniform, 1 other, -1 any
    int from, to;
    double phi[9];
};
const RolledRow kRolled[9] = {
    {0, 0, 10, 20, {1.70, 1.12, 0.84, 0.68, 0.57, 0.50, 0.45, 0.41, 0.37}},
    {0, 0, 22, 40, {2.10, 1.30, 0.93, 0.73, 0.60, 0.51, 0.45, 0.41, 0.36}},
    {0, 0, 45, 63, {2.60, 1.45, 0.97, 0.73, 0.59, 0.50, 0.44, 0.38, 0.35}},
    {0, 1, 10, 20, {2.00, 1.30, 0.99, 0.80, 0.68, 0.58, 0.53, 0.48, 0.43}},
    {0, 1, 22, 32, {2.40, 1.48, 1.09, 0.86, 0.72, 0.62, 0.54, 0.49, 0.45}},
    {0, 1, 36, 63, {2.80, 1.60, 1.07, 0.83, 0.68, 0.56, 0.50, 0.45, 0.40}},
    {1, -1, 10, 20, {2.20, 1.39, 1.01, 0.79, 0.66, 0.57, 0.52, 0.47, 0.42}},
    {1, -1, 22, 40, {3.00, 1.80, 1.24, 0.96, 0.76, 0.65, 0.56, 0.49, 0.43}},
    {1, -1, 45, 63, {4.00, 2.20, 1.38, 1.01, 0.80, 0.66, 0.56, 0.49, 0.43}},
};

const RolledRow* RolledRowOf(int n, int loadType, const CReal& number)
{
    const int nk = n == 0 ? 0 : 1;
    const int lk = loadType == 0 ? 0 : 1;
    for (const RolledRow& r : kRolled)
        if (r.n == nk && (r.load == -1 || r.load == lk) && number >= CReal(r.from) && number <= CReal(r.to))
            return &r;
    return nullptr;
}

const char* SupportText(int n)
{
    return n != 0 ? "跨中有侧向支承点" : "跨中无侧向支承点";
}

} // namespace

CReal CCode50017::CompressionW(CSecBase* sec, bool topCompressed)
{
    // Property 42 is the farther fibre's modulus; the nearer fibre's comes
    // from Ix.
    const CReal h = sec->Get(SEC_H), cy = sec->Get(SEC_CY);
    const CReal yc = topCompressed ? h - cy : cy, yt = topCompressed ? cy : h - cy;
    if (!(yc < yt) || !(yc > CReal(0.0)))
        return sec->Get(SEC_WX);
    return sec->Get(SEC_IX) / yc;
}

std::pair<CReal, bool> CCode50017::BeamPhiB(CSecBase* sec, bool topCompressed)
{
    return PhiB(sec, topCompressed, false);
}

namespace {

// GB 50017-2003 4.2.1: a simply supported I beam loaded on its top flange
// needs no overall stability check while l1/b1 stays below table 4.2.1's
// limit. True when exempt (the book says so).
bool ExemptByL1B1(COutput* out, int grade, int n, const CReal& l1, const CReal& b1)
{
    double limit = 0.0;
    const CReal s = l1 / b1;
    if (!ExemptLimit(grade, n, limit) || !(s < CReal(limit)))
        return false;
    if (out) {
        COutput& o = *out;
        o << tab << "H型钢截面或等截面工字型简支梁，荷载作用在上翼缘，" << SupportText(n) << endl;
        o << tab << fontitalic << "l" << normalstyle << sub("1") << "/" << fontitalic << "b" << normalstyle << sub("1")
          << "=" << l1 << "/" << b1 << "=" << s << "<" << limit << endl;
        o << tab << tab << "不需要验算整体稳定。" << endl;
    }
    return true;
}

// GB 50017-2003 table B.2: φb of the hot-rolled ordinary I-beams of the
// Chinese library, read at l1 and brought to the grade by 235/fy; -1 for any
// other section.
CReal RolledTableB2(COutput* out, CSecBase* sec, int n, int loadType, const CReal& l1, const CReal& h, const CReal& fy)
{
    CReal phiB = -1.0;
    int lib = -1;
    CString table;
    long record = 0;
    sec->GetLibParam(lib, table, record);
    const RolledRow* row = lib == 0 && table == "[热轧普通工字钢]" ? RolledRowOf(n, loadType, h / 10.0) : nullptr;
    if (row) {
        CTable tab9;
        tab9.Init(9, 1);
        tab9.SetHeadX({2, 3, 4, 5, 6, 7, 8, 9, 10});
        tab9.SetHeadY({1.0});
        tab9.SetVal({row->phi[0], row->phi[1], row->phi[2], row->phi[3], row->phi[4], row->phi[5], row->phi[6],
                     row->phi[7], row->phi[8]});
        const CReal phiT = tab9.GetVal((l1 * 0.001).toD(), 1.0);
        phiB = phiT * 235.0 / fy;
        if (out) {
            COutput& o = *out;
            o << tab << "扎制普通工字钢" << SupportText(n) << endl;
            o << tab << "查表B.2，可知φ" << sub("b") << "=" << phiT << endl;
            o << tab << "φ" << sub("b") << "=" << phiT << "×235/" << fy << "=" << phiB << endl;
        }
    }
    return phiB;
}

// GB 50017-2003 B.1: the asymmetry factor ηb from αb = I1/(I1 + I2), the
// flanges' second moments about y; flange 1 is the compression flange.
CReal EtaB(COutput* out, const CReal& b1, const CReal& t1, const CReal& b2, const CReal& t2, CReal& alphaB)
{
    CReal etaB = 0.0;
    alphaB = 0.5;
    if (IsZeroDiff(b1, b2) && IsZeroDiff(t1, t2)) {
        if (out)
            *out << tab << "双轴对称截面："
                 << "η" << sub("b") << "="
                 << "0" << endl;
    } else {
        const CReal I1 = t1 * b1 * b1 * b1 / 12.0, I2 = t2 * b2 * b2 * b2 / 12.0;
        alphaB = I1 / (I1 + I2);
        const bool compressionLarger = I1.toD() > I2.toD();
        etaB = compressionLarger ? CReal(0.8) * (CReal(2.0) * alphaB - 1.0) : CReal(2.0) * alphaB - 1.0;
        if (out) {
            COutput& o = *out;
            o << tab << "截面不对称影响系数：" << endl;
            o << tab << tab << "受压翼缘对y轴惯性矩：I" << sub("1") << "=t" << sub("1") << "*b" << sub("1")
              << super("^3") << "/12=" << t1 << "×" << b1 << super("^3") << "/12=" << I1 << "mm" << super("^4") << endl;
            o << tab << tab << "受拉翼缘对y轴惯性矩：I" << sub("2") << "=t" << sub("2") << "*b" << sub("2")
              << super("^3") << "/12=" << t2 << "×" << b2 << super("^3") << "/12=" << I2 << "mm" << super("^4") << endl;
            o << tab << tab << tab << "α" << sub("b") << "="
              << "I" << sub("1") << "/"
              << "("
              << "I" << sub("1") << "+"
              << "I" << sub("2") << ")"
              << "=" << I1 << "/"
              << "(" << I1 << "+" << I2 << ")"
              << "=" << alphaB << endl;
            if (compressionLarger)
                o << tab << tab << "I" << sub("1") << ">"
                  << "I" << sub("2") << "受压翼缘加强" << endl
                  << tab << tab << "η" << sub("b") << "="
                  << "0.8"
                  << "*"
                  << "("
                  << "2"
                  << "*"
                  << "α" << sub("b") << "-"
                  << "1"
                  << ")"
                  << "="
                  << "0.8"
                  << "×"
                  << "(" << 2 << "×" << alphaB << "-" << 1 << ")"
                  << "=" << etaB << endl;
            else
                o << tab << tab << "I" << sub("1") << (I1 == I2 ? "=" : "<") << "I" << sub("2")
                  << (I1 == I2 ? "" : "受拉翼缘加强") << endl
                  << tab << tab << "η" << sub("b") << "="
                  << "2"
                  << "*"
                  << "α" << sub("b") << "-"
                  << "1"
                  << "=" << 2 << "×" << alphaB << "-"
                  << "1"
                  << "=" << etaB << endl;
        }
    }
    return etaB;
}

// GB 50017-2003 table B.1: the equivalent moment factor βb by ξ, the
// lateral supports and the load (1.0 for uniform bending, item 10), with
// note 6's reduction for a much stronger compression flange.
CReal BetaB(COutput* out, bool uniform, int n, int loadType, const CReal& l1, const CReal& b1, const CReal& t1,
            const CReal& h, const CReal& alphaB)
{
    const CReal xi = l1 * t1 / (b1 * h);
    // The table's bounds on ξ and αb are exact: a ratio within CReal's
    // length tolerance of a bound (αb 0.8007) is not on it.
    const double x = xi.toD();
    CReal betaB;
    if (uniform) {
        betaB = 1.0;
    } else if (n == 0) {
        if (x <= 2.0)
            betaB = loadType == 0 ? CReal(0.69) + CReal(0.13) * xi : CReal(0.73) + CReal(0.18) * xi;
        else
            betaB = loadType == 0 ? 0.95 : 1.09;
    } else if (n == 1) {
        betaB = loadType == 0 ? 1.15 : 1.75;
    } else {
        betaB = 1.2;
    }
    // Table B.1 note 6: a much stronger compression flange (αb > 0.8)
    // without lateral support lowers βb of items 1 and 3 at small ξ.
    CReal note6 = 1.0;
    if (!uniform && n == 0 && alphaB.toD() > 0.8 && x <= 1.0)
        note6 = loadType != 0 && x <= 0.5 ? 0.90 : 0.95;
    const CReal betaTable = betaB;
    betaB = betaB * note6;
    if (out) {
        COutput& o = *out;
        o << tab << "等截面工字形简支梁"
          << "β" << sub("b") << "计算：" << endl;
        o << tab << "受压翼缘无支撑长度：l" << sub("1") << "=" << l1 << "mm" << endl;
        o << tab << "受压翼缘宽度：b" << sub("1") << "=" << b1 << "mm" << endl;
        o << tab << "受压翼缘厚度：t" << sub("1") << "=t" << sub("f") << "=" << t1 << "mm" << endl;
        o << tab << tab << "ξ"
          << "="
          << "(" << fontitalic << "l" << normalstyle << sub("1") << "*" << fontitalic << "t" << normalstyle << sub("1")
          << ")"
          << "/"
          << "(" << fontitalic << "b" << normalstyle << sub("1") << "*"
          << "h"
          << ")"
          << "="
          << "(" << l1 << "×" << t1 << ")"
          << "/"
          << "(" << b1 << "×" << h << ")"
          << "=" << xi << endl;
        if (uniform)
            o << tab << tab << "均匀弯曲：" << endl;
        else if (n == 0)
            o << tab << tab << "跨中无侧向支承，" << (loadType != 0 ? "集中荷载作用在上翼缘" : "均布荷载作用在上翼缘")
              << endl;
        else if (n == 1)
            o << tab << tab << "跨度中有一个侧向支承点，"
              << (loadType != 0 ? "集中荷载作用在截面高度上任意位置" : "均布荷载作用在上翼缘") << endl;
        else
            o << tab << tab << "跨中点有不少于两个等距离的侧向支承点，任意荷载作用在上翼缘：" << endl;
        if (!uniform && n == 0 && x <= 2.0)
            o << tab << tab << tab << "ξ<=2.0，"
              << "β" << sub("b") << "=" << (loadType == 0 ? "0.69+0.13×" : "0.73+0.18×") << xi << "=" << betaTable
              << endl;
        else if (!uniform && n == 0)
            o << tab << tab << tab << "ξ > 2.0，"
              << "β" << sub("b") << "=" << betaTable << endl;
        else
            o << tab << tab << tab << "β" << sub("b") << "=" << betaTable << endl;
        if (note6 != CReal(1.0))
            o << tab << tab << tab << "α" << sub("b") << ">0.8，β" << sub("b") << "=" << note6 << "×" << betaTable
              << "=" << betaB << endl;
    }
    return betaB;
}

// GB 50017-2003 formula B.1-1: φb of a welded or rolled I beam, with Wx of
// the compressed fibre, not the smaller of the two.
CReal FormulaB1(COutput* out, CSecBase* sec, bool topCompressed, const CReal& l1, const CReal& t1, const CReal& h,
                const CReal& betaB, const CReal& etaB, const CReal& fy)
{
    const CReal iy = sec->Get(SEC_IYR), A = sec->Get(SEC_A), Wx = CCode50017::CompressionW(sec, topCompressed);
    const CReal lambdaY = l1 / iy;
    const CReal r = lambdaY * t1 / (CReal(4.4) * h);
    const CReal bracket = CReal(std::sqrt(1.0 + (r * r).toD())) + etaB;
    const CReal phiB = betaB * 4320.0 / lambdaY / lambdaY * A * h / Wx * bracket * 235.0 / fy;
    if (out) {
        COutput& o = *out;
        o << tab << "φ" << sub("b") << "="
          << "β" << sub("b") << "*"
          << "("
          << "4320"
          << "/"
          << "λ" << sub("y") << super("^2") << ")"
          << "*"
          << "("
          << "A*h"
          << "/"
          << "W" << sub("x") << ")"
          << "*"
          << "{"
          << "["
          << "1"
          << "+"
          << "("
          << "λ" << sub("y") << "*"
          << "t" << sub("1") << ")" << super("^2") << "/"
          << "("
          << "4.4"
          << "*"
          << "h"
          << ")" << super("^2") << "]" << super("^0.5") << "+"
          << "η" << sub("b") << "}"
          << "*"
          << "("
          << "235"
          << "/" << fontitalic << "f" << normalstyle << "y"
          << ")" << endl;
        o << tab << tab << "=" << betaB << "×"
          << "("
          << "4320"
          << "/" << lambdaY << super("^2") << ")"
          << "×"
          << "(" << A << "×" << h << "/" << Wx << ")"
          << "×" << endl;
        o << tab << tab << tab << "{"
          << "["
          << "1"
          << "+"
          << "(" << lambdaY << "×" << t1 << ")" << super("^2") << "/"
          << "("
          << "4.4"
          << "×" << h << ")" << super("^2") << "]" << super("^0.5") << "+" << etaB << "}"
          << "×"
          << "("
          << "235"
          << "/" << fy << ")" << endl;
        o << tab << tab << "=" << phiB << endl;
    }
    return phiB;
}

// GB 50017-2003 formula B.1-2: above 0.6 the elastic φb gives way to
// 1.07 - 0.282/φb, at most 1.0.
CReal InelasticB12(COutput* out, CReal phiB)
{
    if (phiB > CReal(0.6)) {
        const CReal before = phiB;
        phiB = CReal(1.07) - CReal(0.282) / phiB;
        if (phiB > CReal(1.0))
            phiB = 1.0;
        if (out) {
            COutput& o = *out;
            o << tab << "φ" << sub("b") << ">0.6：" << endl;
            o << tab << "φ" << sub("b") << super("^'") << "="
              << "1.07"
              << "-"
              << "0.282"
              << "/"
              << "φ" << sub("b") << "="
              << "1.07"
              << "-"
              << "0.282"
              << "/" << before << "=" << phiB << endl;
            o << tab << "取φ" << sub("b") << "=φ" << sub("b") << super("^'") << "=" << phiB << endl;
        }
    }
    return phiB;
}

// GB 50017-2003 B.3: φb of a hot-rolled channel, whatever its load and
// lateral supports: 570·b·t/(l1·h)·235/fy, b and t of its flange.
CReal RolledChannelB3(COutput* out, const CReal& b, const CReal& t, const CReal& l1, const CReal& h, const CReal& fy)
{
    const CReal phiB = CReal(570.0) * b * t / (l1 * h) * 235.0 / fy;
    if (out)
        *out << tab << "热轧槽钢：φ" << sub("b") << "=570×b×t/(l" << sub("1") << "×h)×235/" << fontitalic << "f"
             << normalstyle << sub("y") << "=570×" << b << "×" << t << "/(" << l1 << "×" << h << ")×235/" << fy << "="
             << phiB << endl;
    return phiB;
}

} // namespace

std::pair<CReal, bool> CCode50017::ColdPhiB(CSecBase* sec, int supports)
{
    // A cold-formed channel or any Z takes GB 50018-2002 A.2.1 with this
    // member's lengths, supports, load and load point; its book lines keep
    // that set's precision, as GetPhi's do.
    CCode50018 cold;
    cold.SetSec(m_pSec, m_l0x, m_l0y);
    cold.SetSupportNum(supports);
    cold.SetLoadType(m_nLoadType);
    cold.SetEa(m_ea);
    cold.SetOutput(m_pOutput);
    const int precision = m_pOutput ? m_pOutput->SetPrecision(2) : 0;
    const std::pair<CReal, bool> phiB = cold.GetPhiB(sec);
    if (m_pOutput)
        m_pOutput->SetPrecision(precision);
    return phiB;
}

std::pair<CReal, bool> CCode50017::PhiB(CSecBase* sec, bool topCompressed, bool uniform)
{
    CPtr<CMatSteel> steel = SectionSteel(sec);
    if (!steel)
        return {0.0, true};
    // A compression flange free over the whole span has no lateral support
    // within it, whatever count the member holds.
    const CReal l1 = m_l0y;
    const int n = IsZeroDiff(l1, m_l0x) ? 0 : m_nSupportNum;
    const CString key = sec->GetType();
    const bool channel = key == "Sec.Base.C";
    // This code has no φb for a Z: one marked other than cold-formed (the
    // section page offers every making) takes GB 50018's, as the cold one
    // does, rather than no reduction at all.
    if ((channel && PhiCode(sec) == QD_CODE_GB50018) || key == "Sec.Base.Z")
        return ColdPhiB(sec, n);
    COutput* out = m_pOutput;
    const CReal fy = YieldStrength(*steel);
    if (channel) {
        const CReal b = sec->Get(topCompressed ? SEC_B1 : SEC_B2), t = sec->Get(topCompressed ? SEC_TF1 : SEC_TF2);
        return {InelasticB12(out, RolledChannelB3(out, b, t, l1, sec->Get(SEC_H), fy)), true};
    }
    if (key != "Sec.Base.I")
        return {1.0, true};
    const int grade = steel->GetTypeDetail();
    const CReal h = sec->Get(SEC_H);
    // Flange 1 is the compression flange, flange 2 the tension flange.
    const CReal b1 = sec->Get(topCompressed ? SEC_B1 : SEC_B2), t1 = sec->Get(topCompressed ? SEC_TF1 : SEC_TF2);
    const CReal b2 = sec->Get(topCompressed ? SEC_B2 : SEC_B1), t2 = sec->Get(topCompressed ? SEC_TF2 : SEC_TF1);

    if (!uniform && ExemptByL1B1(out, grade, n, l1, b1))
        return {1.0, false};
    CReal phiB = -1.0;
    if (!uniform && !sec->GetIsDefine())
        phiB = RolledTableB2(out, sec, n, m_nLoadType, l1, h, fy);
    if (phiB == CReal(-1.0)) {
        CReal alphaB;
        const CReal etaB = EtaB(out, b1, t1, b2, t2, alphaB);
        const CReal betaB = BetaB(out, uniform, n, m_nLoadType, l1, b1, t1, h, alphaB);
        phiB = FormulaB1(out, sec, topCompressed, l1, t1, h, betaB, etaB, fy);
    }
    return {InelasticB12(out, phiB), true};
}

CReal CCode50017::UniformPhiB(CSecBase* sec, bool topCompressed)
{
    CPtr<CMatSteel> steel = SectionSteel(sec);
    if (!steel)
        return 0.0;
    const CString key = sec->GetType();
    const bool isI = key == "Sec.Base.I", isT = key == "Sec.Base.T";
    if (!isI && !isT)
        return PhiB(sec, topCompressed, true).first;
    COutput* out = m_pOutput;
    const CReal fy = YieldStrength(*steel);
    const CReal lambdaY = m_l0y / sec->Get(SEC_IYR);
    const CReal limit = CReal(120.0) * std::sqrt(235.0 / fy.toD());
    // The approximate formulas hold up to λy = 120·(235/fy)^0.5.
    if (lambdaY > limit)
        return PhiB(sec, topCompressed, true).first;
    CReal phiB;
    if (isT) {
        // The flange of a T is its top: B.5-4 with the flange in
        // compression, B.5-5 with it in tension.
        const double k = topCompressed ? 0.0022 : 0.0005;
        phiB = CReal(1.0) - CReal(k) * lambdaY * std::sqrt(fy.toD() / 235.0);
        if (out)
            *out << tab << "T形截面，" << (topCompressed ? "翼缘受压：" : "翼缘受拉：") << "φ" << sub("b") << "=1-" << k
                 << "×" << lambdaY << "×(" << fy << "/235)" << super("^0.5") << "=" << phiB << endl;
    } else {
        const CReal b1 = sec->Get(topCompressed ? SEC_B1 : SEC_B2), t1 = sec->Get(topCompressed ? SEC_TF1 : SEC_TF2);
        const CReal b2 = sec->Get(topCompressed ? SEC_B2 : SEC_B1), t2 = sec->Get(topCompressed ? SEC_TF2 : SEC_TF1);
        if (IsZeroDiff(b1, b2) && IsZeroDiff(t1, t2)) {
            phiB = CReal(1.07) - lambdaY * lambdaY / 44000.0 * fy / 235.0;
            if (out)
                *out << tab << "双轴对称工字形截面：φ" << sub("b") << "=1.07-" << lambdaY << super("^2") << "/44000×"
                     << fy << "/235=" << phiB << endl;
        } else {
            const CReal I1 = t1 * b1 * b1 * b1 / 12.0, I2 = t2 * b2 * b2 * b2 / 12.0;
            const CReal alphaB = I1 / (I1 + I2);
            const CReal A = sec->Get(SEC_A), h = sec->Get(SEC_H), W1x = CompressionW(sec, topCompressed);
            phiB = CReal(1.07) - W1x / ((CReal(2.0) * alphaB + 0.1) * A * h) * lambdaY * lambdaY / 14000.0 * fy / 235.0;
            if (out)
                *out << tab << "单轴对称工字形截面：α" << sub("b") << "=" << alphaB << endl
                     << tab << "φ" << sub("b") << "=1.07-" << W1x << "/((2×" << alphaB << "+0.1)×" << A << "×" << h
                     << ")×" << lambdaY << super("^2") << "/14000×" << fy << "/235=" << phiB << endl;
        }
    }
    if (phiB > CReal(1.0))
        phiB = 1.0;
    return phiB;
}

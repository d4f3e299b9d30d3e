// The GB 50018-2002 clause set: effective sections, point moduli, φ and φb.
#include "Code50018.h"

#include <algorithm>
#include <cmath>

#include "EffSec.h"
#include "Gb50018PhiTable.h"
#include "Mat.h"
#include "Output.h"
#include "SecBase.h"
#include "SecCom.h"

namespace {

// Bimoment coefficient δ at k·l = 0, 0.5 … 21.5 for the three cases.
// Case 3 at 5.5 is not printed in the table: 2.875, midway between its
// neighbours.
const double kDelta[3][44] = {
    {12.6, 12.2, 11.6, 10.8, 9.7, 8.4, 7.5, 6.8, 6,   5.6, 5,   4.6, 4.2, 3.9, 3.6, 3.2, 3,   2.9, 2.8, 2.6, 2.5, 2.3,
     2.2,  2.1,  2,    2,    1.9, 1.9, 1.8, 1.8, 1.7, 1.6, 1.5, 1.5, 1.5, 1.4, 1.4, 1.4, 1.3, 1.3, 1.2, 1.2, 1.1, 1.1},
    {16.6, 15.8, 14.8, 12.8, 11.8, 10.2, 8.5, 7.2,  6,    5.1,  4.5,  3.9,  3.2,  2.8, 2.4,
     2,    1.8,  1.5,  1.2,  1.1,  1,    0.9, 0.8,  0.7,  0.6,  0.5,  0.4,  0.4,  0.3, 0.3,
     0.3,  0.2,  0.2,  0.2,  0.1,  0.1,  0.1, 0.05, 0.05, 0.04, 0.03, 0.02, 0.01, 0},
    {12.6, 12,   11.15, 10.15, 9,    7.6,  6.5,  5.5, 4.6, 3.8,  3.25, 2.875, 2.5,  2.25, 1.95,
     1.7,  1.5,  1.4,   1.25,  1.05, 0.95, 0.9,  0.8, 0.7, 0.6,  0.5,  0.4,   0.35, 0.3,  0.3,
     0.25, 0.25, 0.2,   0.2,   0.15, 0.15, 0.15, 0.1, 0.1, 0.08, 0.07, 0.03,  0.01, 0},
};

} // namespace

CCode50018::CCode50018()
{
    InitTables();
}

void CCode50018::InitTables()
{
    const int n = kGb50018PhiCount;
    for (CTable* t : {&m_tabPhiQ235, &m_tabPhiQ345}) {
        t->Init(n, 1);
        for (int i = 0; i < n; ++i)
            t->SetHeadX(i, i);
        t->SetHeadY(0, 1.0);
    }
    for (int i = 0; i < n; ++i) {
        m_tabPhiQ235.SetValPos(i, 0, kGb50018PhiQ235[i]);
        m_tabPhiQ345.SetValPos(i, 0, kGb50018PhiQ345[i]);
    }
    m_tabDelta.Init(44, 3);
    for (int i = 0; i < 44; ++i)
        m_tabDelta.SetHeadX(i, 0.5 * i);
    m_tabDelta.SetHeadY({1, 2, 3});
    for (int c = 0; c < 3; ++c)
        for (int i = 0; i < 44; ++i)
            m_tabDelta.SetValPos(i, c, kDelta[c][i]);
}

STorsionalFlexural TorsionalFlexuralLambda(const CReal& lambdaX, const CReal& A, const CReal& ix, const CReal& iy,
                                           const CReal& e0, const CReal& It, const CReal& Iw, const CReal& lw,
                                           const CReal& alpha)
{
    // 0.039 stands for G/(π²·E) as the clause rounds it.
    STorsionalFlexural t;
    t.s2 = lambdaX * lambdaX / A * (Iw / (lw * lw) + CReal(0.039) * It);
    t.i02 = e0 * e0 + ix * ix + iy * iy;
    const double half = ((t.s2 + t.i02) / (CReal(2.0) * t.s2)).toD();
    const double c = ((t.i02 - alpha * e0 * e0) / t.s2).toD();
    // i0² ≥ e0² keeps the root real: half² − c = ((i0² − s²)/(2s²))² + αe0²/s².
    const double root = std::sqrt(std::max(half * half - c, 0.0));
    t.lambda = lambdaX * std::sqrt(half + root);
    return t;
}

bool CCode50018::SymmetricOpen(CSecBase* sec, SSymmetricAxes& axes) const
{
    if (!sec || !sec->IsColdFormed())
        return false;
    const CString key = sec->GetType();
    // The twisting length: no design stores a restraint against twist
    // between the member's ends, so the member's length, the longer of its
    // two effective lengths (each end pinned and free to warp: β = 1).
    axes.lw = m_l0x < m_l0y ? m_l0y : m_l0x;
    if (key == "Sec.Base.C") {
        if (sec->Get(SEC_B1) != sec->Get(SEC_B2) || sec->Get(SEC_TF1) != sec->Get(SEC_TF2))
            return false;
        axes.iSym = sec->Get(SEC_IXR);
        axes.iNon = sec->Get(SEC_IYR);
        axes.lSym = m_l0x;
        axes.lNon = m_l0y;
    } else if (key == "Sec.Base.U") {
        // The trough stands on its axis of symmetry y.
        axes.sym = "y";
        axes.non = "x";
        axes.iSym = sec->Get(SEC_IYR);
        axes.iNon = sec->Get(SEC_IXR);
        axes.lSym = m_l0y;
        axes.lNon = m_l0x;
    } else if (key == "Sec.Base.L") {
        if (sec->Get(SEC_H) != sec->Get(SEC_B) || sec->Get(SEC_TW) != sec->Get(SEC_TF))
            return false;
        // An equal angle is symmetric about its major principal axis v and
        // bends alone about the minor u; neither is the axis of a length,
        // so both take the longer.
        axes.sym = "v";
        axes.non = "u";
        axes.iSym = sec->Get(SEC_IVR);
        axes.iNon = sec->Get(SEC_IUR);
        axes.lSym = axes.lw;
        axes.lNon = axes.lw;
    } else {
        return false;
    }
    const bool twists = sec->Get(SEC_IT) > 0.0 || sec->Get(SEC_IW) > 0.0;
    return sec->Get(SEC_A) > 0.0 && axes.iSym > 0.0 && axes.iNon > 0.0 && axes.lw > 0.0 && twists;
}

CReal CCode50018::TorsionalLambda(CSecBase* sec, const SSymmetricAxes& axes)
{
    const CReal lambdaSym = axes.lSym / axes.iSym;
    // The clause's figures in cm, as the section tables give them.
    const CReal A = sec->Get(SEC_A) / 100.0, iSym = axes.iSym / 10.0, iNon = axes.iNon / 10.0;
    const CReal e0 = AbsReal(sec->Get(SEC_E0)) / 10.0, It = sec->Get(SEC_IT) / 1e4, Iw = sec->Get(SEC_IW) / 1e6;
    const CReal lw = axes.lw / 10.0;
    const STorsionalFlexural t = TorsionalFlexuralLambda(lambdaSym, A, iSym, iNon, e0, It, Iw, lw);
    if (m_pOutput) {
        COutput& o = *m_pOutput;
        const int precision = o.SetPrecision(4);
        const char* s = axes.sym;
        const char* n = axes.non;
        o << tab << "单轴对称开口截面，弯扭屈曲换算长细比(GB 50018-2002 5.2.3，两端铰接：α=1，β=1)：" << endl;
        o << tab << "l" << sub("ω") << "=" << lw << "cm(构件长度)" << endl;
        o << tab << "s" << super("^2") << "=λ" << sub(s) << super("^2") << "/A×(I" << sub("ω") << "/l" << sub("ω")
          << super("^2") << "+0.039I" << sub("t") << ")=" << lambdaSym << super("^2") << "/" << A << "×(" << Iw << "/"
          << lw << super("^2") << "+0.039×" << It << ")=" << t.s2 << "cm" << super("^2") << endl;
        o << tab << "i" << sub("0") << super("^2") << "=e" << sub("0") << super("^2") << "+i" << sub(s) << super("^2")
          << "+i" << sub(n) << super("^2") << "=" << e0 << super("^2") << "+" << iSym << super("^2") << "+" << iNon
          << super("^2") << "=" << t.i02 << "cm" << super("^2") << endl;
        o << tab << "λ" << sub("ω") << "=λ" << sub(s) << "×{(s" << super("^2") << "+i" << sub("0") << super("^2")
          << ")/(2s" << super("^2") << ")+[((s" << super("^2") << "+i" << sub("0") << super("^2") << ")/(2s"
          << super("^2") << "))" << super("^2") << "-(i" << sub("0") << super("^2") << "-αe" << sub("0") << super("^2")
          << ")/s" << super("^2") << "]" << super("^0.5") << "}" << super("^0.5") << "=" << t.lambda << endl;
        o.SetPrecision(precision);
    }
    return t.lambda;
}

CReal CCode50018::SymmetricOpenSlenderness(CSecBase* sec)
{
    SSymmetricAxes axes;
    if (!SymmetricOpen(sec, axes))
        return 0.0;
    const CReal lSym = axes.lSym / axes.iSym, lNon = axes.lNon / axes.iNon;
    if (m_pOutput) {
        COutput& o = *m_pOutput;
        o << tab << "λ" << sub(axes.sym) << "=" << axes.lSym << "/" << axes.iSym << "=" << lSym << endl;
        o << tab << "λ" << sub(axes.non) << "=" << axes.lNon << "/" << axes.iNon << "=" << lNon << endl;
    }
    const CReal lw = TorsionalLambda(sec, axes);
    const CReal lambda = lw < lNon ? lNon : lw;
    if (m_pOutput)
        *m_pOutput << tab << "λ" << sub("max") << "=max(λ" << sub("ω") << ", λ" << sub(axes.non) << ")=max(" << lw
                   << ", " << lNon << ")=" << lambda << endl;
    return lambda;
}

CReal SymmetricOpenSlenderness(COutput* o, CSecBase* sec, const CReal& l0x, const CReal& l0y)
{
    CCode50018 code;
    code.SetSec(sec, l0x, l0y);
    code.SetOutput(o);
    return code.SymmetricOpenSlenderness(sec);
}

namespace {

// The radius of gyration a flexural slenderness of the checks takes about x
// (aboutX) or y. A Z is point-symmetric: it buckles about its principal
// axes, v the major (the checks' x) and u the minor, whatever the axes of
// its web and flanges (GB 50018-2002 5.2.2), as its moments and φb are
// taken.
CReal Radius50018(CSecBase* sec, bool aboutX)
{
    if (sec->GetType() == "Sec.Base.Z")
        return sec->Get(aboutX ? SEC_IVR : SEC_IUR);
    return sec->Get(aboutX ? SEC_IXR : SEC_IYR);
}

} // namespace

CReal CCode50018::EulerSlenderness(bool aboutX)
{
    if (!m_pSec)
        return 0.0;
    SSymmetricAxes axes;
    if (SymmetricOpen(m_pSec, axes) && CString(axes.sym) == (aboutX ? "x" : "y")) {
        // λω alone, its working written where φ was read.
        COutput* keep = m_pOutput;
        m_pOutput = nullptr;
        const CReal lw = TorsionalLambda(m_pSec, axes);
        m_pOutput = keep;
        return lw;
    }
    return (aboutX ? m_l0x : m_l0y) / Radius50018(m_pSec, aboutX);
}

CReal EulerSlenderness(CSecBase* sec, const CReal& l0x, const CReal& l0y, bool aboutX)
{
    CCode50018 code;
    code.SetSec(sec, l0x, l0y);
    return code.EulerSlenderness(aboutX);
}

// The axis asked for is not looked at: φ is read at the greatest
// slenderness (GB 50018-2002 5.2.2): max(λx, λy), and for a singly
// symmetric open section max(λω, λ about the other axis) (5.2.3), never
// above the factor of either axis. Callers take it only in N/(φ·A), where
// the smaller φ is the safe side; the beam-column check of 5.5.2, whose
// amplifier 1 − φ·N/N'E grows with φ, reads each axis's own factor through
// AxisPhi.
CReal CCode50018::OwnPhi(CSecBase* sec, int /*axis*/)
{
    CPtr<CMatSteel> steel = SectionSteel(sec);
    if (!steel)
        return 0.0;
    CReal lambda = SymmetricOpenSlenderness(sec);
    if (!(lambda > 0.0)) {
        const CReal ix = Radius50018(sec, true), iy = Radius50018(sec, false);
        const CReal lx = m_l0x / ix, ly = m_l0y / iy;
        lambda = lx < ly ? ly : lx;
        if (m_pOutput) {
            COutput& o = *m_pOutput;
            o << tab << "λ" << sub("x") << "=" << m_l0x << "/" << ix << "=" << lx << endl;
            o << tab << "λ" << sub("y") << "=" << m_l0y << "/" << iy << "=" << ly << endl;
            o << tab << "λ" << sub("max") << "=max(" << lx << ", " << ly << ")=" << lambda << endl;
        }
    }
    const bool q345 = steel->GetTypeDetail() == QD_STEEL_Q345;
    const CReal phi = PhiTable(q345).GetVal(lambda.toD(), 1.0);
    if (m_pOutput) {
        COutput& o = *m_pOutput;
        o << tab << "材料类型为" << steel->GetDesc() << endl;
        o << tab << (q345 ? "查附表A.1.1-2可知：" : "查附表A.1.1-1可知：") << "轴压稳定系数φ=" << phi << endl;
    }
    return phi;
}

CReal CCode50018::AxisPhi(bool aboutX, CReal& lambda)
{
    CPtr<CMatSteel> steel = SectionSteel(m_pSec);
    if (!steel)
        return 0.0;
    const CReal l0 = aboutX ? m_l0x : m_l0y, i = Radius50018(m_pSec, aboutX);
    const char* axis = aboutX ? "x" : "y";
    lambda = l0 / i;
    if (PhiCode(m_pSec) != QD_CODE_GB50018)
        return GetPhi(m_pSec, aboutX ? 3 : 2);
    if (m_pOutput)
        *m_pOutput << tab << "λ" << sub(axis) << "=" << l0 << "/" << i << "=" << lambda << endl;
    // Buckling across the axis of symmetry of a singly symmetric open
    // section twists it: that axis takes λω in place of its own λ (5.2.3).
    SSymmetricAxes axes;
    if (SymmetricOpen(m_pSec, axes) && CString(axes.sym) == axis) {
        lambda = TorsionalLambda(m_pSec, axes);
        axis = "ω";
    }
    const bool q345 = steel->GetTypeDetail() == QD_STEEL_Q345;
    const CReal phi = PhiTable(q345).GetVal(lambda.toD(), 1.0);
    if (m_pOutput)
        *m_pOutput << tab << (q345 ? "查附表A.1.1-2可知：" : "查附表A.1.1-1可知：") << "φ" << sub(axis) << "=" << phi
                   << endl;
    return phi;
}

CReal CCode50018::GetB(const CReal& q)
{
    CPtr<CMatSteel> steel = SectionSteel(m_pSec);
    if (!steel)
        return 0.0;
    const CReal G = steel->GetG(), E = steel->GetE();
    const CReal It = m_pSec->Get(SEC_IT), Iw = m_pSec->Get(SEC_IW);
    const CReal k = std::sqrt((G * It / E / Iw).toD());
    const CReal kl = k * m_l0x;
    const CReal delta = m_tabDelta.GetVal(kl.toD(), 3.0);
    const CReal B = CReal(0.01) * delta * q * m_l0x * m_l0x;
    if (m_pOutput) {
        COutput& o = *m_pOutput;
        o << "计算双弯矩B：" << endl << tab;
        o << "k=(" << G << "×" << It / 1e4 << "/" << E << "/" << Iw / 1e6 << ")" << super("^0.5")
          << "×100=" << k * 1000.0 << "m" << super("^-1") << endl
          << tab;
        o << "k×l=" << k * 1000.0 << "×" << m_l0x / 1000.0 << "=" << kl << endl << tab;
        o << "根据k×l查表得到：δ=" << delta << endl << tab;
        o << "B=" << delta << "×" << q << "×" << m_l0x / 1000.0 << "×" << m_l0x / 1000.0 << "×0.01=" << B / 1e9
          << "kN·m" << super("^2") << endl
          << tab;
    }
    return B;
}

bool CCode50018::GetEffSec(const CReal& N, const CReal& Mx, const CReal& My, CReal& A, CReal& W1x, CReal& W2x,
                           CReal& W1y, CReal& W2y)
{
    if (m_pOutput)
        *m_pOutput << endl << tab << fontbold << "计算有效截面：" << normalstyle << endl << tab;
    // The procedure reads the steel's design strengths: no steel, no answer.
    if (!m_pSec || !SectionSteel(m_pSec))
        return false;
    const CString key = m_pSec->GetType();
    if (key == "Sec.Base.C")
        return GetEffSecC(m_pSec, N, Mx, My, A, W1x, W2x, W1y, W2y);
    if (key == "Sec.Base.Z")
        return GetEffSecZ(m_pSec, N, Mx, My, A, W1x, W2x, W1y, W2y);
    if (key == "Sec.Base.I")
        return GetEffSecI(m_pSec, N, Mx, My, A, W1x, W2x, W1y, W2y);
    if (key == "Sec.Base.Box")
        return GetEffSecBox(m_pSec, N, Mx, My, A, W1x, W2x, W1y, W2y);
    if (key == "Sec.Com.CC") {
        CSecCom* com = dynamic_cast<CSecCom*>(m_pSec);
        return com && GetEffSecCC(com, N, Mx, My, A, W1x, W2x, W1y, W2y);
    }
    if (key == "Sec.Base.U")
        return GetEffSecU(m_pSec, N, Mx, My, A, W1x, W2x, W1y, W2y);
    return false;
}

void WriteBoldHeading(COutput* o, const CString& text)
{
    if (o)
        *o << tab << fontbold << text << normalstyle << endl;
}

CEffStrip StripAt(const CReal& a, const CReal& x, const CReal& y, const CReal& ownX, const CReal& ownY)
{
    return {a, x, y, ownX + a * y * y, ownY + a * x * x};
}

CEffSection OwnCentroid(const CReal& A, const CReal& Ix, const CReal& Iy, const std::vector<CEffStrip>& strips)
{
    CReal Ae = A, Sx = 0.0, Sy = 0.0, Ixg = Ix, Iyg = Iy;
    for (const CEffStrip& s : strips) {
        Ae -= s.a;
        Sx += s.a * s.y;
        Sy += s.a * s.x;
        Ixg -= s.Ixx;
        Iyg -= s.Iyy;
    }
    CEffSection e;
    e.A = Ae;
    e.ey = -Sx / Ae;
    e.ex = -Sy / Ae;
    e.Ix = Ixg - Ae * e.ey * e.ey;
    e.Iy = Iyg - Ae * e.ex * e.ex;
    return e;
}

namespace {

// I over the distance from the moved axis at e to the fibre at c, with the
// sign of c (the gross modulus's).
CReal OverDistance(const CReal& I, const CReal& c, const CReal& e)
{
    const CReal d = c - e;
    return c < 0.0 ? I / -d : I / d;
}

// The farther of a fibre at c and its image at −c from the axis at e.
CReal OverPairDistance(const CReal& I, const CReal& c, const CReal& e)
{
    const CReal ae = AbsReal(e);
    return c < 0.0 ? I / (c - ae) : I / (c + ae);
}

} // namespace

CReal CEffSection::Wx(const CReal& y) const
{
    return OverDistance(Ix, y, ey);
}
CReal CEffSection::Wy(const CReal& x) const
{
    return OverDistance(Iy, x, ex);
}
CReal CEffSection::WxPair(const CReal& y) const
{
    return OverPairDistance(Ix, y, ey);
}
CReal CEffSection::WyPair(const CReal& x) const
{
    return OverPairDistance(Iy, x, ex);
}

void FinishEff(COutput* o, CReal out[5], const CReal& Ae, const CReal& W1x, const CReal& W2x, const CReal& W1y,
               const CReal& W2y, bool oneXModulus)
{
    out[0] = Ae;
    out[1] = W1x;
    out[2] = W2x;
    out[3] = W1y;
    out[4] = W2y;
    if (!o)
        return;
    WriteBoldHeading(o, "扣除失效板件，计算可知");
    const char* const names[4] = {oneXModulus ? "ex" : "ex1", oneXModulus ? nullptr : "ex2", "ey1", "ey2"};
    for (int i = 0; i < 4; ++i)
        if (names[i])
            *o << tab << "W" << sub(names[i]) << "=" << out[i + 1] / 1000.0 << "cm" << super("^3") << endl;
    *o << tab << "A" << sub("e") << "=" << Ae / 100.0 << "cm" << super("^2") << endl;
}

bool CCode50018::RunEffSec(CEffShape& shape, const CReal& N, const CReal& Mx, const CReal& My, CReal& A, CReal& W1x,
                           CReal& W2x, CReal& W1y, CReal& W2y)
{
    COutput* o = m_pOutput;
    CPtr<CMatSteel> steel = SectionSteel(shape.sec);
    if (!steel)
        return false;
    // Step 1: gross stresses.
    CStressLoad load;
    load.N = N;
    load.Mx = Mx;
    load.My = My;
    load.A = shape.A;
    const std::vector<CReal> s = PointStresses(load, shape.rows);
    if (o) {
        *o << fontbold << "毛截面应力计算" << normalstyle << endl << tab;
        WriteStressLines(o, LINE_GROSS, load, shape.rows, s, shape.lastEndlOnly);
    }
    // Step 2: the greatest magnitude against the design strength. A gross
    // stress above f does not end the procedure: the widths still take σ1
    // from the gross section (GB 50018-2002 5.6.7), and the check states the
    // stress on the effective section.
    const CReal smax = GoverningAbs(s);
    m_maxStress = smax;
    const CReal f = shape.sec->GetF();
    if (smax > f && o)
        *o << tab << smax << "＞" << f
           << "，毛截面应力已超过截面的设计强度，仍按毛截面应力计算有效截面（GB 50018-2002 5.6.7）" << endl;
    // Step 3: elements.
    shape.link(s, shape.elements);
    std::vector<CPlateEle> ele;
    ele.reserve(shape.elements.size());
    for (const CEffElement& e : shape.elements) {
        ele.emplace_back(o);
        ele.back().SetPlate(e.kind, s[e.p1], s[e.p2], e.t, e.b, e.adjTension);
    }
    // Step 4: buckling coefficients.
    for (size_t i = 0; i < ele.size(); ++i) {
        WriteBoldHeading(o, CString("计算") + shape.elements[i].name + "板件受压稳定系数k");
        ele[i].CalK();
    }
    // Step 5: neighbours.
    for (size_t i = 0; i < ele.size(); ++i) {
        const CPlateEle& adj = ele[static_cast<size_t>(shape.elements[i].adjacent)];
        ele[i].SetAdjacent(adj.m_b, adj.m_k);
    }
    // Step 6: design stress of each element.
    if (o)
        *o << tab << fontbold << "计算σ" << sub("1") << normalstyle << endl;
    std::vector<CReal> design(ele.size());
    auto greater = [&](const CEffElement& e) { return s[e.p2] > s[e.p1] ? s[e.p2] : s[e.p1]; };
    if (IsZero(Mx) && IsZero(My)) {
        if (o)
            *o << tab << "构件承受轴压" << endl;
        const CReal phi = GetPhi(shape.sec, 0);
        // The strength the section is checked against (GetF): a welded or
        // rolled section keeps its own table's f, so the widths see the
        // same stress as the bending cases scaled to f.
        const int code = shape.sec->GetMachineType() == SEC_MACHINE_COLD ? QD_CODE_GB50018 : QD_CODE_GB50017;
        for (size_t i = 0; i < ele.size(); ++i) {
            const CReal ft = steel->GetF(shape.elements[i].t, code);
            design[i] = phi * ft;
            if (o)
                *o << tab << shape.elements[i].name << "σ" << sub("1") << "=" << phi << "×" << ft << "=" << design[i]
                   << "N/mm" << super("^2") << endl;
        }
    } else if (IsZero(N)) {
        if (o)
            *o << tab << "构件受弯" << endl;
        for (size_t i = 0; i < ele.size(); ++i) {
            design[i] = greater(shape.elements[i]);
            if (o)
                *o << tab << shape.elements[i].name << "σ" << sub("1") << "=" << design[i] << "N/mm" << super("^2")
                   << endl;
        }
    } else {
        if (o)
            *o << tab << (N > 0.0 ? "构件承受压弯" : "构件承受拉弯") << endl;
        const CReal sc = GoverningSigned(s);
        if (o)
            *o << tab << "截面上最大压应力为" << sc << "N/mm" << super("^2") << endl;
        if (!(sc > 0.0)) {
            // No compressed point: every element is wholly in tension and
            // keeps its full width, so there is nothing to scale.
            if (o)
                *o << tab << "截面全部受拉，全部板件有效。" << endl;
            for (size_t i = 0; i < ele.size(); ++i)
                design[i] = greater(shape.elements[i]);
        } else {
            const CReal r = f / sc;
            if (o)
                *o << tab << "系数为" << f << "/" << sc << "=" << r << endl;
            for (size_t i = 0; i < ele.size(); ++i) {
                const CReal g = greater(shape.elements[i]);
                design[i] = g * r;
                if (o)
                    *o << tab << shape.elements[i].name << "σ" << sub("1") << "=" << g << "×" << r << "=" << design[i]
                       << "N/mm" << super("^2") << endl;
            }
        }
    }
    // Step 7: effective widths.
    for (size_t i = 0; i < ele.size(); ++i) {
        WriteBoldHeading(o, CString("计算") + shape.elements[i].name + "板件有效宽度");
        ele[i].CalEffWidth(design[i]);
    }
    // Step 8: the effective section.
    CReal out[5];
    shape.reduce(ele, out, o);
    A = out[0];
    W1x = out[1];
    W2x = out[2];
    W1y = out[3];
    W2y = out[4];
    return true;
}

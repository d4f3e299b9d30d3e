// The roof truss purlin's checks: force envelope, chords, webs, deflections
// and the chords' capacity as tie bars.
#include "PTrussDesign.h"

#include <algorithm>
#include <cmath>

#include "Code.h"
#include "Code50018.h"
#include "Mat.h"
#include "Output.h"
#include "SecBase.h"

namespace {

double Abs(const CReal& v)
{
    return std::fabs(v.toD());
}

// σ = N / (φ·A), 0 without a force.
double AxialStability(const CReal& N, const CReal& phi, const CReal& A)
{
    return N.toD() == 0.0 ? 0.0 : N.toD() / (phi.toD() * A.toD());
}

} // namespace

struct CPTrussDesign::SRun {
    std::vector<SBarKind> kinds;
    const SBarKind& Of(int kind) const { return kinds[static_cast<size_t>(kind)]; }
    CReal qb, qt;
    // The load split by the roof slope.
    double c = 1.0, sa = 0.0;
    // Kept for the chords' capacity as tie bars.
    CReal f, A, phiX, sigma2, fb, Ab, phiB;
};

void CPTrussDesign::Design()
{
    if (!StartDesign({{TRUSS_BAR_BOTTOM, "下弦杆"},
                      {TRUSS_BAR_TOP, "上弦杆"},
                      {TRUSS_BAR_DIAG, "端斜腹杆"},
                      {TRUSS_BAR_ENDWEB, "端腹杆"}}))
        return;

    SRun run;
    bool topSeen = false, bottomSeen = false;
    for (CTrussLine& l : m_Lines) {
        const CReal* N = l.m_N;
        // Uplift takes the dead load as favourable (1.0); a wind pressure
        // adds to gravity, so the dead load is unfavourable (1.2) and the
        // live load joins with ψc 0.7, or leads with the wind's ψc 0.6, or
        // the dead load leads (1.35) with both at their ψc (GB 50009-2001
        // 3.2.3, 3.2.4, 3.2.5). Under uplift these last four lie inside the
        // first two and the fifth.
        const double D = N[0].toD(), L = N[1].toD(), W = N[4].toD();
        const CReal combos[9] = {1.2 * D + 1.4 * L,
                                 1.35 * D + 0.98 * L,
                                 1.2 * N[3].toD() + 1.4 * N[2].toD(),
                                 1.35 * N[3].toD() + 0.98 * N[2].toD(),
                                 1.0 * D + 1.4 * W,
                                 1.2 * D + 1.4 * W,
                                 1.2 * D + 1.4 * W + 0.98 * L,
                                 1.2 * D + 1.4 * L + 0.84 * W,
                                 1.35 * D + 0.98 * L + 0.84 * W};
        l.m_NMax = l.m_NMin = 0.0;
        for (const CReal& c : combos) {
            if (c > l.m_NMax)
                l.m_NMax = c;
            if (c < l.m_NMin)
                l.m_NMin = c;
        }
        // The chords' own line loads for the panel deflections.
        if (l.m_Type == TRUSS_BAR_BOTTOM && !bottomSeen && !topSeen)
            run.qb = l.m_QDead + l.m_QLive;
        if (l.m_Type == TRUSS_BAR_TOP)
            run.qt = l.m_QDead + l.m_QLive;
        bottomSeen = bottomSeen || l.m_Type == TRUSS_BAR_BOTTOM;
        topSeen = topSeen || l.m_Type == TRUSS_BAR_TOP;
    }
    run.kinds = GatherKinds();

    OutputHead();
    m_results.RemoveAll();
    m_pCode->SetCodeType(QD_CODE_GB50018);
    m_pCode->SetOutput(nullptr);
    const double i = m_Slope.toD();
    run.c = 1.0 / std::sqrt(1.0 + i * i);
    run.sa = i / std::sqrt(1.0 + i * i);
    CheckTopChord(run);
    CheckBottomChord(run);
    CheckWebs(run);
    CheckDeflections();
    WriteTieCapacity(run);
    m_pOutput = nullptr;
}

void CPTrussDesign::PanelDeflection(const char* item, const char* head, double q, double L, double c, double E,
                                    double I)
{
    // A continuous chord's panel under its own line load.
    const double v = q * std::pow(L, 4) * c / (185.0 * E * I);
    const bool writes = Writes(v);
    if (writes) {
        COutput& o = *m_pOutput;
        o << endl << tab << head << endl << tab;
        o << "q"
          << "=" << q << "kN/m" << endl
          << tab;
        o << "v=(" << 1 << "/" << 185 << ")×" << q << "×" << L << super("^4") << "×" << c << "/" << E << "/"
          << I / 10000.0 << "/10000=" << v << "mm" << endl
          << tab;
    }
    AddCheck(item, v, L / 400.0, TRUSS_CHECK_DEFLECT, writes);
}

// A chord: the section, its panel length in the truss plane and its braced
// length out of it; the force of the strength row with its moments and the
// compression of the stability row with its own. Moments in N·mm, each
// taken by magnitude.
struct CPTrussDesign::SChord {
    const char* name = "";
    CSecBase* S = nullptr;
    double L = 0.0, brace = 0.0;
    bool outFixed = false; // held out of plane along its whole length
    CReal N;               // signed, compression negative
    double Mx = 0.0, My = 0.0;
    double Nc = 0.0; // compression, positive or 0
    double McX = 0.0, McY = 0.0;
    // Results: the design strength, the area of the strength row, φx and
    // the stability stress.
    double f = 0.0;
    CReal A;
    CReal phiX;
    double sigma2 = 0.0;
};

namespace {

// The area and the smaller moduli of the section under compression N with
// both moments: the effective ones of GB 50018-2002 5.6.7, else the gross
// ones; declined tells that the procedure declined (the gross stress past
// f), its gross stress in grossStress.
struct SChordSection {
    CReal A, Wx, Wy;
    bool declined = false;
    double grossStress = 0.0;
};

SChordSection ChordSection(CCode& code, CSecBase* S, double N, double Mx, double My)
{
    SChordSection r;
    r.A = std::fabs(S->Get(SEC_A).toD());
    r.Wx = S->Get(SEC_WX);
    r.Wy = S->Get(SEC_WY);
    if (!(N > 0.0))
        return r;
    CReal Ae, W1x, W2x, W1y, W2y;
    if (code.GetEffSec(N, Mx, My, Ae, W1x, W2x, W1y, W2y)) {
        r.A = Ae;
        r.Wx = W1x < W2x ? W1x : W2x;
        r.Wy = W1y < W2y ? W1y : W2y;
    } else {
        r.declined = true;
        r.grossStress = code.GetMaxStress().toD();
    }
    return r;
}

} // namespace

void CPTrussDesign::ChordRows(SChord& c)
{
    COutput* o = m_pOutput;
    CSecBase* S = c.S;
    const CString name(c.name);
    const double f = S->GetF().toD();
    const double L = c.L, B = c.brace;
    m_pCode->SetSec(S, L, B);

    // Strength: the effective section of the row's own force and moments.
    // One the procedure declines is named, and the row fails on the gross
    // section's stress.
    const SChordSection ss = ChordSection(*m_pCode, S, -c.N.toD(), c.Mx, c.My);
    double sigma1 = Abs(c.N) / ss.A.toD() + c.Mx / ss.Wx.toD() + c.My / ss.Wy.toD();
    if (ss.declined && !(sigma1 > ss.grossStress))
        sigma1 = ss.grossStress;
    auto writeDeclined = [&](const SChordSection& d) {
        *o << "毛截面最大应力" << d.grossStress << ">" << f << "N/mm" << super("^2")
           << "，有效截面不能计算(GB 50018-2002 5.6.7)，以下按毛截面计算" << endl
           << tab;
    };
    if (o) {
        *o << endl << tab << "验算" << name << "杆件强度:" << endl << tab;
        if (ss.declined)
            writeDeclined(ss);
        *o << "σ"
           << "=" << Abs(c.N) << "/" << ss.A << "+" << c.Mx << "/" << ss.Wx << "+" << c.My << "/" << ss.Wy << "="
           << sigma1 << "N/mm" << super("^2") << endl
           << tab;
    }
    AddCheck((name + "杆件强度").c_str(), sigma1, f, TRUSS_CHECK_STRESS, o != nullptr);

    // Stability in compression with bending, on the effective section of the
    // compression and moments of its own case.
    const double Nc = c.Nc, Mx = c.McX, My = c.McY;
    m_pCode->SetSec(S, L, B);
    const SChordSection sc = Nc > 0.0 ? ChordSection(*m_pCode, S, Nc, Mx, My) : ss;
    m_pCode->SetSec(S, L, B);
    const CReal phiX = m_pCode->GetPhi(S, 3), phiY = m_pCode->GetPhi(S, 2);
    const std::pair<CReal, bool> pb = m_pCode->GetPhiB(S);
    const double phiB = pb.second ? pb.first.toD() : 1.0;
    const double ix = S->Get(SEC_IXR).toD(), iy = S->Get(SEC_IYR).toD();
    const double lx = L / ix, ly = c.outFixed ? 0.0 : B / iy;
    // The axis whose φ a twisting chord reads at λω takes its Euler force
    // there too (GB 50018-2002 5.5.5).
    const double lex = EulerSlenderness(S, L, B, true).toD(), ley = EulerSlenderness(S, L, B, false).toD();
    CPtr<CMat> mat = S->GetMat();
    const double E = mat ? mat->GetE().toD() : 0.0;
    const double a = sc.A.toD(), wx = sc.Wx.toD(), wy = sc.Wy.toD();
    // N'E on the gross area, by the code of the chord's making: a
    // cold-formed one GB 50018-2002 5.5.2, any other GB 50017-2003 5.2.2.
    const double gross = Abs(S->Get(SEC_A));
    const SAmplifier ax = BeamColumnAmplifier(S, E, gross, lex, Nc, phiX.toD());
    const SAmplifier ay = c.outFixed ? SAmplifier() : BeamColumnAmplifier(S, E, gross, ley, Nc, phiY.toD());
    // Past an amplifier ≤ 0 the chord has buckled: the row fails on the
    // axial term N/(φ·A), the one term the formula still gives.
    const double ampX = ax.value, ampY = ay.value;
    const bool pastX = !(ampX > 0.0), pastY = !c.outFixed && !(ampY > 0.0);
    const double axX = AxialStability(Nc, phiX, a), axY = AxialStability(Nc, phiY, a);
    double sx = pastX ? axX : axX + Mx / (wx * ampX);
    double sy = 0.0;
    if (!c.outFixed) {
        if (!pastX)
            sx += My / wy;
        sy = pastY ? axY : axY + Mx / (phiB * wx) + My / (wy * ampY);
    }
    double sigma2 = CReal(sx) >= CReal(sy) ? sx : sy;
    if (sc.declined && !(sigma2 > sc.grossStress))
        sigma2 = sc.grossStress;
    if (Writes(-sigma2)) {
        *o << endl << tab << "验算" << name << "杆件稳定：" << endl << tab;
        if (sc.declined && Nc > 0.0)
            writeDeclined(sc);
        *o << "平面内计算长度：" << L << "mm" << endl << tab;
        *o << "平面内长细比：" << L << "/" << ix << "=" << lx << endl << tab;
        if (c.outFixed) {
            *o << "平面外全约束不需要计算" << endl << tab;
        } else {
            *o << "平面外计算长度：" << B << "mm" << endl << tab;
            *o << "平面外长细比：" << B << "/" << iy << "=" << ly << endl << tab;
        }
        // A chord that twists as it buckles reads φ at λω: its working.
        if (SymmetricOpenSlenderness(o, S, L, B) > 0.0)
            *o << tab;
        *o << endl << tab << name << "杆件平面内压弯稳定验算：" << endl << tab;
        *o << tab << "φ" << sub("x") << "=" << phiX << endl << tab;
        *o << tab << "β" << sub("mx") << "=1.0" << endl << tab;
        if (!c.outFixed)
            *o << tab << "β" << sub("ty") << "=1.0" << endl << tab;
        WriteEulerForce(*o, "Ex", S, E, gross, lex, ax);
        *o << tab << "φ"
           << "by"
           << "=" << 1.0 << endl
           << tab;
        if (pastX) {
            *o << tab;
            WriteAmplifier(*o, ax);
            *o << "=" << ampX << "≤0，构件已失稳" << endl << tab;
        } else {
            *o << tab << "σ"
               << "=" << Nc / 1000.0 << "/" << a / 100.0 << "/" << phiX << "×10+1.0×" << Mx * 1e-6 << "/" << wx / 1000.0
               << "/(";
            WriteAmplifier(*o, ax);
            *o << ")×1000";
            if (!c.outFixed)
                *o << "+1.0×1.0×" << My * 1e-6 << "/" << wy / 1000.0 << "/" << 1.0 << "×1000";
            *o << endl << tab << tab << "=" << sx << "N/mm" << super("^2") << endl << tab;
        }
        *o << tab;
        WriteVerdict(sx, f, TRUSS_CHECK_STRESS, pastX);
        if (!c.outFixed) {
            *o << endl << tab << name << "杆件平面外压弯稳定验算：" << endl << tab;
            *o << tab << "φ" << sub("y") << "=" << phiY << endl << tab;
            *o << tab << "β" << sub("tx") << "=1.0" << endl << tab;
            *o << tab << "β" << sub("my") << "=1.0" << endl << tab;
            WriteEulerForce(*o, "Ey", S, E, gross, ley, ay);
            *o << tab << "η=1.0" << endl << tab;
            *o << tab << "φ"
               << "bx"
               << "=" << phiB << endl
               << tab;
            if (pastY) {
                *o << tab;
                WriteAmplifier(*o, ay);
                *o << "=" << ampY << "≤0，构件已失稳" << endl << tab;
            } else {
                *o << tab << "σ=" << Nc / 1000.0 << "/" << a / 100.0 << "/" << phiY << "×10+1.0×1.0×" << Mx * 1e-6
                   << "/" << wx / 1000.0 << "/" << phiB << "×1000+1.0×1.0×" << My * 1e-6 << "/" << wy / 1000.0 << "/(";
                WriteAmplifier(*o, ay);
                *o << ")×1000" << endl << tab;
                *o << tab << "=" << sy << "N/mm" << super("^2") << endl << tab;
            }
            *o << tab;
            WriteVerdict(sy, f, TRUSS_CHECK_STRESS, pastY);
        }
        if (sc.declined && sigma2 == sc.grossStress)
            WriteVerdict(sigma2, f, TRUSS_CHECK_STRESS);
    }
    AddCheck((name + "杆件整稳").c_str(), -sigma2, f, TRUSS_CHECK_STRESS, false, pastX || pastY);

    c.f = f;
    c.A = ss.A;
    c.phiX = phiX;
    c.sigma2 = sigma2;
}

void CPTrussDesign::CheckTopChord(SRun& run)
{
    COutput* o = m_pOutput;
    const SBarKind& top = run.Of(TRUSS_BAR_TOP);
    CSecBase* St = top.S;
    const double s = m_Spacing.toD(), Lt = top.L.toD(), TB = m_TopBraceLen.toD();
    const double gs = m_SelfWeight ? St->GetLinearWeight().toD() : 0.0;
    const double gd = m_Dead.toD() * s, gl = m_Live.toD() * s;
    const double qL = 1.2 * (gs + gd) + 1.4 * gl, qD = 1.35 * (gs + gd) + 0.98 * gl;
    const double q = CReal(qL) > CReal(qD) ? qL : qD;
    const double qx = q * run.c, qy = q * run.sa;
    // A wind pressure (wk > 0) bends the chord down with the gravity loads,
    // the dead load then unfavourable: the wind leads with the live load at
    // ψc 0.7, or the live load leads, or the dead load (1.35), with the wind
    // at ψc 0.6. In the truss plane that case may be the larger. An uplift
    // (wk < 0) takes the dead load as favourable.
    const double wk = m_Wind.toD() * s;
    const double qxwLead = 1.2 * (gs + gd) * run.c + 1.4 * wk + 0.98 * gl * run.c;
    const double qxwJoin = 1.2 * (gs + gd) * run.c + 1.4 * gl * run.c + 0.84 * wk;
    const double qxwDead = 1.35 * (gs + gd) * run.c + 0.98 * gl * run.c + 0.84 * wk;
    const double qxw = wk > 0.0 ? std::max({qxwLead, qxwJoin, qxwDead}) : 1.0 * (gs + gd) * run.c + 1.4 * wk;
    const bool windPresses = wk > 0.0 && CReal(qxw) > CReal(qx);
    const double Mx = (windPresses ? qxw : qx) * Lt * Lt / 10.0, My = qy * TB * TB / 10.0;

    Heading("上弦杆件验算");
    if (o) {
        *o << endl << tab << "上弦杆件弯距设计值计算" << endl << tab;
        *o << "考虑构件自重：" << gs << "kN/m" << endl << tab;
        *o << "屋面恒载：" << gd << "kN/m" << endl << tab;
        *o << "屋面活载：" << gl << "kN/m" << endl << tab;
        *o << "活载控制荷载设计值：1.2×(" << gs << "+" << gd << ")+1.4×" << gl << "=" << qL << "kN/m" << endl << tab;
        *o << "恒载控制荷载设计值：1.35×(" << gs << "+" << gd << ")+0.98×" << gl << "=" << qD << "kN/m" << endl << tab;
        *o << "上弦杆件荷载设计值：max(" << qL << "," << qD << ")=" << q << "kN/m" << endl << tab;
        *o << "上弦杆件平面内荷载设计值：" << q << "×" << run.c << "=" << qx << "kN/m" << endl << tab;
        *o << "上弦杆件平面外荷载设计值：" << q << "×" << run.sa << "=" << qy << "kN/m" << endl << tab;
        if (windPresses) {
            *o << "风压控制上弦杆件平面内荷载设计值：1.2×(" << gs << "+" << gd << ")×" << run.c << "+1.4×" << wk
               << "+0.98×" << gl << "×" << run.c << "=" << qxwLead << "kN/m" << endl
               << tab;
            *o << "活载控制含风压上弦杆件平面内荷载设计值：1.2×(" << gs << "+" << gd << ")×" << run.c << "+1.4×" << gl
               << "×" << run.c << "+0.84×" << wk << "=" << qxwJoin << "kN/m" << endl
               << tab;
            *o << "恒载控制含风压上弦杆件平面内荷载设计值：1.35×(" << gs << "+" << gd << ")×" << run.c << "+0.98×" << gl
               << "×" << run.c << "+0.84×" << wk << "=" << qxwDead << "kN/m" << endl
               << tab;
        }
        *o << "上弦杆件平面内弯矩设计值：" << (windPresses ? qxw : qx) << "×" << Lt / 1000.0 << "×" << Lt / 1000.0
           << "/10 =" << Mx / 1e6 << "kN×m" << endl
           << tab;
        *o << "上弦杆件平面外弯矩设计值：" << qy << "×" << TB / 1000.0 << "×" << TB / 1000.0 << "/10 =" << My / 1e6
           << "kN×m" << endl
           << tab;
    }
    // The compressed chord of the gravity cases: the upper flanges
    // compressed by Mx.
    SChord c;
    c.name = "上弦";
    c.S = St;
    c.L = Lt;
    c.brace = TB;
    c.outFixed = m_OutPlaneFixed;
    c.N = top.N;
    c.Mx = Mx;
    c.My = My;
    if (top.N > 0.0) {
        // Tension comes from the uplift of 1.0D + 1.4W alone: its strength
        // row takes that case's own moments.
        const double qyw = 1.0 * (gs + gd) * run.sa;
        c.Mx = std::fabs(qxw) * Lt * Lt / 10.0;
        c.My = qyw * TB * TB / 10.0;
        if (o) {
            *o << "1.0恒+1.4风时上弦杆件受拉：" << endl << tab;
            *o << "风荷载：" << wk << "kN/m" << endl << tab;
            *o << "上弦杆件平面内荷载设计值：1.0×(" << gs << "+" << gd << ")×" << run.c << "+1.4×(" << wk << ")=" << qxw
               << "kN/m" << endl
               << tab;
            *o << "上弦杆件平面外荷载设计值：1.0×(" << gs << "+" << gd << ")×" << run.sa << "=" << qyw << "kN/m" << endl
               << tab;
            *o << "上弦杆件平面内弯矩设计值：" << std::fabs(qxw) << "×" << Lt / 1000.0 << "×" << Lt / 1000.0
               << "/10 =" << c.Mx / 1e6 << "kN×m" << endl
               << tab;
            *o << "上弦杆件平面外弯矩设计值：" << qyw << "×" << TB / 1000.0 << "×" << TB / 1000.0
               << "/10 =" << c.My / 1e6 << "kN×m" << endl
               << tab;
        }
    }
    c.Nc = top.smallestNMin < 0.0 ? -top.smallestNMin.toD() : 0.0;
    c.McX = Mx;
    c.McY = My;
    ChordRows(c);
    const double ix = St->Get(SEC_IXR).toD(), iy = St->Get(SEC_IYR).toD();
    const double lx = Lt / ix, ly = m_OutPlaneFixed ? 0.0 : TB / iy;
    const double lt = CReal(lx) > CReal(ly) ? lx : ly;

    // Row 3: slenderness.
    if (Writes(lt)) {
        *o << endl << tab << "验算上弦杆件长细比：" << endl << tab;
        *o << "λ" << sub("max") << "=max(" << lx << "," << ly << ")=" << lt << endl << tab;
    }
    AddCheck("上弦杆件长细比", lt, 150.0, TRUSS_CHECK_SLENDER, Writes(lt));

    // Row 4: deflection of one panel under the chord's own line load.
    CPtr<CMat> mat = St->GetMat();
    const double E = mat ? mat->GetE().toD() : 0.0;
    const double I = Abs(St->Get(SEC_IX));
    const double qt = run.qt.toD();
    PanelDeflection("上弦杆件节间变形", "验算上弦杆件节间变形：", qt, Lt, run.c, E, I);

    run.f = c.f;
    run.A = c.A;
    run.phiX = c.phiX;
    run.sigma2 = c.sigma2;
}

void CPTrussDesign::CheckBottomChord(SRun& run)
{
    COutput* o = m_pOutput;
    const SBarKind& bottom = run.Of(TRUSS_BAR_BOTTOM);
    CSecBase* Sb = bottom.S;
    const double s = m_Spacing.toD(), Lb = bottom.L.toD(), BB = m_BottomBraceLen.toD();
    const double h = m_Hang.toD() * s, qh = 1.2 * h;
    const double qx = qh * run.c, qy = qh * run.sa;
    const double Mx = qx * Lb * Lb / 10.0, My = qy * BB * BB / 10.0;

    Heading("下弦杆件验算");
    if (o && CReal(Mx) != 0.0) {
        *o << endl << tab << "下弦杆件弯距设计值计算" << endl << tab;
        *o << "下弦杆件吊挂荷载：" << h << "kN/m" << endl << tab;
        *o << "下弦杆件吊挂荷载设计值：1.2×" << h << "=" << qh << "kN/m" << endl << tab;
        *o << "下弦杆件平面内弯矩设计值：" << qx << "×" << Lb / 1000.0 << "×" << Lb / 1000.0 << "/10 =" << Mx / 1e6
           << "kN×m" << endl
           << tab;
        *o << "下弦杆件平面外弯矩设计值：" << qy << "×" << BB / 1000.0 << "×" << BB / 1000.0 << "/10 =" << My / 1e6
           << "kN×m" << endl
           << tab;
    }
    // The hanging load bends the chord between panel points whichever the
    // sign of its force.
    SChord c;
    c.name = "下弦";
    c.S = Sb;
    c.L = Lb;
    c.brace = BB;
    c.N = bottom.N;
    c.Mx = Mx;
    c.My = My;
    c.Nc = bottom.smallestNMin < 0.0 ? -bottom.smallestNMin.toD() : 0.0;
    c.McX = Mx;
    c.McY = My;
    ChordRows(c);

    // Row 7: slenderness, a tie's limit while never compressed.
    const double ix = Sb->Get(SEC_IXR).toD(), iy = Sb->Get(SEC_IYR).toD();
    const double lx = Lb / ix, ly = BB / iy;
    const double lb = CReal(lx) > CReal(ly) ? lx : ly;
    const bool byX = CReal(lx) == CReal(lb);
    const double l = byX ? Lb : BB, r = byX ? ix : iy;
    const double limit7 = bottom.smallestNMin < 0.0 ? 150.0 : 350.0;
    if (Writes(lb))
        WriteSlenderText("验算下弦杆件长细比：", l, r, lb);
    AddCheck("下弦杆件长细比", lb, limit7, TRUSS_CHECK_SLENDER, Writes(lb));

    // Row 8: deflection of one panel.
    CPtr<CMat> mat = Sb->GetMat();
    const double E = mat ? mat->GetE().toD() : 0.0;
    const double I = Abs(Sb->Get(SEC_IX));
    const double qb = run.qb.toD();
    PanelDeflection("下弦节间变形", "验算下弦节间变形：", qb, Lb, run.c, E, I);

    // The tie capacity takes the governing axis.
    m_pCode->SetSec(Sb, Lb, BB);
    run.fb = c.f;
    run.Ab = c.A;
    run.phiB = m_pCode->GetPhi(Sb, 0);
}

void CPTrussDesign::CheckWebs(SRun& run)
{
    COutput* o = m_pOutput;
    struct SWeb {
        const SBarKind* k;
        const char* name;
        bool exists;
        int weld; // 0 none, 1 diagonal, 2 vertical
    };
    const SWeb webs[] = {
        {&run.Of(TRUSS_BAR_DIAG), "端斜腹杆", true, 1},
        {&run.Of(TRUSS_BAR_MIDDIAG), "中斜腹杆", run.Of(TRUSS_BAR_MIDDIAG).S != nullptr, 1},
        {&run.Of(TRUSS_BAR_ENDWEB), "端腹杆", true, 0},
        {&run.Of(TRUSS_BAR_VERT), "直腹杆", m_VertWebType != 0, 2},
    };
    for (const SWeb& w : webs) {
        if (!w.exists)
            continue;
        const SBarKind& k = *w.k;
        CSecBase* S = k.S;
        const CString name(w.name);
        Heading((name + "验算").c_str());
        // The end webs are ties while never compressed.
        const double limit = w.weld != 0 ? 150.0 : k.smallestNMin < 0.0 ? 250.0 : 350.0;
        CheckWebRows(name, S, k.L, k.N, k.smallestNMin, true, limit);

        // d: the fillet welds of the pipe to the chord, 1.57·D long on
        // each side, with the throat 0.7·hf (GB 50017 7.1.3).
        if (w.weld == 0)
            continue;
        const double hf = (w.weld == 1 ? m_DiagWeld : m_VertWeld).toD();
        const double N = k.N > k.smallestNMin ? Abs(k.N) : Abs(k.smallestNMin);
        const double D = Abs(S->Get(SEC_D));
        // The weld runs round a pipe: a web of another section (only a
        // damaged file holds one) has no such weld to check, and the row
        // says so and fails rather than dividing by a diameter of 0.
        if (!(D > 0.0)) {
            if (o)
                *o << endl
                   << tab << "验算" << name << "焊缝强度:" << endl
                   << tab << name << "不是圆管截面，无法按圆管焊缝验算，不合格！" << endl
                   << tab;
            // Its own line above; the row fails whatever its figure.
            AddCheck((name + "焊缝强度").c_str(), 0.0, 160.0, TRUSS_CHECK_WELD, false, true);
            continue;
        }
        const double Aw = 2.0 * 0.7 * 1.57 * D * hf;
        double sf;
        if (w.weld == 1) {
            // The first end diagonal's angle, the last middle diagonal's.
            const double theta = w.k == &run.Of(TRUSS_BAR_DIAG) ? k.thetaFirst : k.thetaLast;
            const double Ns = N * std::sin(theta), Nt = N * std::cos(theta);
            const double s1 = Ns / Aw / 1.22, tau = Nt / Aw;
            // GB 50017 (7.1.3-3): √((σf/βf)² + τf²), βf taken once.
            sf = std::sqrt(s1 * s1 + tau * tau);
            if (Writes(sf)) {
                *o << endl << tab << "验算" << name << "焊缝强度:" << endl << tab;
                *o << "焊脚尺寸:" << hf << "mm," << name << "角度:" << theta * 180.0 / 3.1415926535897 << "度" << endl
                   << tab;
                *o << "正应力σ"
                   << "=" << Ns / 1000.0 << "/1.22/2/0.7/1.57/" << D << "/" << hf << "×"
                   << "1000=" << s1 << "N/mm" << super("^2") << endl
                   << tab;
                *o << "剪应力τ"
                   << "=" << Nt / 1000.0 << "/2/0.7/1.57/" << D << "/" << hf << "×"
                   << "1000=" << tau << "N/mm" << super("^2") << endl
                   << tab;
                *o << "("
                   << "σ" << super("^2") << "+"
                   << "τ" << super("^2") << ")" << super("^0.5") << "="
                   << "(" << s1 << super("^2") << "+" << tau << super("^2") << ")" << super("^0.5") << "=" << sf
                   << "N/mm" << super("^2") << endl
                   << tab;
            }
        } else {
            sf = N / Aw / 1.22;
            if (Writes(sf)) {
                *o << endl << tab << "验算" << name << "焊缝强度:" << endl << tab;
                *o << "焊脚尺寸:" << hf << "mm" << endl << tab;
                *o << "σ"
                   << "=" << N / 1000.0 << "/1.22/2/0.7/1.57/" << D << "/" << hf << "×"
                   << "1000=" << sf << "N/mm" << super("^2") << endl
                   << tab;
            }
        }
        AddCheck((name + "焊缝强度").c_str(), sf, 160.0, TRUSS_CHECK_WELD, Writes(sf));
    }
}

void CPTrussDesign::CheckDeflections()
{
    auto slots = [](int a, int b) {
        return [a, b](const CTrussPoint& p) { return p.m_Disp[a].toD() + (b < 0 ? 0.0 : p.m_Disp[b].toD()); };
    };
    AddDeflectionRows({
        {"1.0恒+1.0活挠度", "1.0恒+1.0活有限元分析最大结点挠度变形为", m_DefLimit,
         slots(TRUSS_SLOT_DEAD, TRUSS_SLOT_LIVE)},
        {"1.0活挠度", "1.0活有限元分析最大结点挠度变形为", m_LiveDefLimit, slots(TRUSS_SLOT_LIVE, -1)},
        {"1.0恒+1.0施工挠度", "1.0恒+1.0施工有限元分析最大结点挠度变形为", m_ConsDefLimit,
         slots(TRUSS_SLOT_CONSDEAD, TRUSS_SLOT_CONSLIVE)},
    });
}

void CPTrussDesign::WriteTieCapacity(const SRun& run)
{
    if (!m_pOutput)
        return;
    COutput& o = *m_pOutput;
    Heading("桁架兼做系杆承载力设计值");
    const double Nup = (run.f.toD() - Abs(run.sigma2)) * run.A.toD() * run.phiX.toD();
    const double Ndown = run.fb.toD() * run.Ab.toD() * run.phiB.toD();
    o << endl << tab << "上弦兼做系杆承载力设计值：" << endl << tab;
    o << "Nup"
      << "=(" << run.f << "-" << Abs(run.sigma2) << ")×" << run.A << "×" << run.phiX << "/1000=" << Nup / 1000.0 << "kN"
      << endl
      << tab;
    o << endl << tab << "下弦兼做系杆承载力设计值：" << endl << tab;
    o << "Ndown"
      << "=" << run.fb << "×" << run.Ab << "×" << run.phiB << "/1000=" << Ndown / 1000.0 << "kN" << endl
      << tab;
    o << endl << tab << "上下弦兼做系杆承载力总设计值：" << endl << tab;
    o << "Ntotal"
      << "=" << Nup / 1000.0 << "+" << Ndown / 1000.0 << "=" << (Nup + Ndown) / 1000.0 << "kN" << endl
      << tab;
}

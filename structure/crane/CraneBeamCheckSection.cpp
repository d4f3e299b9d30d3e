// The crane beam's section checks: flange and equivalent stresses, end
// shear, web bearing under a wheel, overall stability, plate slenderness,
// deflections, the supplementary checks under torque, the brake structure's
// plate or panel, and the beam-to-column bolts.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "Code.h"
#include "CraneBeamDesign.h"
#include "CraneBeamText.h"
#include "Mat.h"
#include "Output.h"
#include "SecBase.h"

using cranebook::Heading;
using cranebook::HeadingBreak;
using cranebook::StressUnit;

namespace {

// f of the section's steel for a plate t thick (GB 50017), 0 without steel.
CReal SteelF(const CSecBase& sec, const CReal& t)
{
    CPtr<CMatSteel> steel = SectionSteel(&sec);
    return steel ? steel->GetF(t, 4) : CReal(0.0);
}

// E·I times the deflection at x of a simple span L under loads P at the
// points at (those off the span carry nothing).
double SpanDeflectionEI(const std::vector<double>& P, const std::vector<double>& at, double L, double x)
{
    double s = 0.0;
    for (size_t j = 0; j < P.size(); ++j) {
        const double a = at[j], b = L - a;
        if (!(a > 0.0) || !(a < L))
            continue;
        s += x <= a ? P[j] * b * x * (L * L - b * b - x * x) / (6.0 * L)
                    : P[j] * a * (L - x) * (2.0 * L * x - x * x - a * a) / (6.0 * L);
    }
    return s;
}

// The largest of f over [a, b]: a scan of n steps, then a golden-section
// search around the best step; x takes its place.
template <typename F>
double LargestOver(double a, double b, int n, const F& f, double& x)
{
    const double h = (b - a) / n;
    double best = f(a);
    x = a;
    for (int i = 1; i <= n; ++i) {
        const double t = a + h * i, v = f(t);
        if (v > best) {
            best = v;
            x = t;
        }
    }
    double lo = std::max(a, x - h), hi = std::min(b, x + h);
    const double r = 0.5 * (std::sqrt(5.0) - 1.0);
    double c = hi - r * (hi - lo), d = lo + r * (hi - lo), fc = f(c), fd = f(d);
    for (int k = 0; k < 60 && hi - lo > 1e-9 * (b - a); ++k) {
        if (fc > fd) {
            hi = d, d = c, fd = fc, c = hi - r * (hi - lo), fc = f(c);
        } else {
            lo = c, c = d, fc = fd, d = lo + r * (hi - lo), fd = f(d);
        }
    }
    const double m = 0.5 * (lo + hi), fm = f(m);
    if (fm > best) {
        best = fm;
        x = m;
    }
    return best;
}

// The wheel row (loads P, distances gaps[j] from wheel j − 1) at the place
// on the simple span L where it deflects the beam most: E·I·δ, the point
// and the first wheel's place.
struct RowDeflection {
    double EIdelta = 0.0, x = 0.0, x0 = 0.0;
};

RowDeflection LargestRowDeflection(const std::vector<double>& P, const std::vector<double>& gaps, double L)
{
    RowDeflection r;
    if (P.empty() || !(L > 0.0))
        return r;
    std::vector<double> offset(P.size(), 0.0);
    for (size_t j = 1; j < P.size(); ++j)
        offset[j] = offset[j - 1] + gaps[j];
    std::vector<double> at(P.size());
    auto place = [&](double x0) {
        for (size_t j = 0; j < P.size(); ++j)
            at[j] = x0 + offset[j];
    };
    auto curve = [&](double x0, double& x) {
        place(x0);
        return LargestOver(
            0.0, L, 200, [&](double t) { return SpanDeflectionEI(P, at, L, t); }, x);
    };
    double xAt = 0.0;
    r.EIdelta = LargestOver(
        -offset.back(), L, 400, [&](double x0) { return curve(x0, xAt); }, r.x0);
    curve(r.x0, r.x);
    return r;
}

// The same numbers, bit for bit.
bool SameDoubles(const std::vector<double>& a, const std::vector<double>& b)
{
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0);
}

// LargestRowDeflection of the wheels and the span alone, which stay while a
// design's steps and its optimiser change the section: the last row's
// result is kept for the next check of the same row.
RowDeflection KeptRowDeflection(const std::vector<double>& P, const std::vector<double>& gaps, double L)
{
    struct Kept {
        bool valid = false;
        std::vector<double> P, gaps;
        double L = 0.0;
        RowDeflection r;
    };
    thread_local Kept kept;
    if (kept.valid && SameDoubles(kept.P, P) && SameDoubles(kept.gaps, gaps) && std::memcmp(&kept.L, &L, sizeof L) == 0)
        return kept.r;
    kept.r = LargestRowDeflection(P, gaps, L);
    kept.P = P;
    kept.gaps = gaps;
    kept.L = L;
    kept.valid = true;
    return kept.r;
}

} // namespace

// ------------------------------------------------------- wheel on the web

CReal CCraneBeamChecks::GetLz(COutput* out) const
{
    CReal hy = m_Detail.m_Sec->Get(SEC_TF1);
    if (m_Detail.m_Sec->GetMachineType() == SEC_MACHINE_ROLL)
        hy += m_Detail.m_Sec->Get(SEC_RW);
    // GB 50017-2003 4.1.3-2: lz = a + 5hy + 2hR with the wheel's bearing
    // length along the span a = 50 mm, which the clause takes for a crane
    // wheel.
    const CReal lz = 50.0 + hy * 5.0 + m_Input.m_RailH * 2.0;
    if (out) {
        COutput& o = *out;
        o << tab << "梁顶到腹板计算高度上边缘距离：h" << sub("y") << "=T" << sub("f1") << "=" << hy << " mm" << endl;
        o << tab << "轨道高度：h" << sub("R") << "=" << m_Input.m_RailH << " mm" << endl;
        o << tab << "集中荷载沿跨度方向支承长度取为：50 mm" << endl;
        o << tab << "集中荷载在腹板计算高度上边缘的假定分布长度：" << endl;
        o << tab << tab << "l" << sub("z") << "=50+5*h" << sub("y") << "+2*h" << sub("R") << "="
          << "50+5×" << hy << "+2×" << m_Input.m_RailH << "=" << lz << " mm" << endl;
    }
    return lz;
}

CReal CCraneBeamChecks::CheckPartPress()
{
    const CReal Fmax = m_Loads.GetMaxF(nullptr);
    const CReal lz = GetLz(nullptr);
    const CReal tw = m_Detail.m_Sec->Get(SEC_TW);
    // GB 50017-2003 4.1.3 limits the local compression by f of the web.
    const CReal f = SteelF(*m_Detail.m_Sec, tw);
    const CReal sc = Fmax / lz / tw;
    const CReal xi = sc / f;
    if (m_pOutput) {
        COutput& o = *m_pOutput;
        Heading(o, 3, "最大轮压下腹板局部承压强度验算:");
        m_Loads.GetMaxF(m_pOutput);
        GetLz(m_pOutput);
        o << tab << "σ" << sub("c") << "=F"
          << "/T" << sub("w") << "l" << sub("z") << "=" << Fmax * 0.001 << "×10" << super("^3") << "/" << tw << "/"
          << lz << "=" << sc;
        StressUnit(o);
        o << endl;
        o << tab << "腹板抗压强度设计值：f=" << f;
        StressUnit(o);
        o << endl;
        o << tab << "局部承压强度比" << endl;
        o << tab << tab << "ξ=σ" << sub("c") << "/f=" << sc << "/" << f << "=" << xi;
    }
    CResultInfo row;
    row.m_nKey1 = 1;
    row.m_strItem = "腹板局部承压强度比";
    AddResult(row, xi, 1.0, true, true);
    return xi;
}

// ------------------------------------------------------ section strength

CReal CCraneBeamChecks::CheckTFStress()
{
    CResultInfo row = cranebook::HeadingRow(1, "吊车梁强度验算");
    m_results.Add(row);
    row.m_nKey2 = 0;

    const CReal Mv = m_Forces.GetMaxMv(nullptr, true), Mh = m_Forces.GetMaxMh(nullptr, true);
    const CReal tf1 = m_Detail.m_Sec->Get(SEC_TF1);
    const CReal f = SteelF(*m_Detail.m_Sec, tf1);
    const CReal wny1 = m_Section.GetWny1();
    const bool truss = m_Detail.m_bCtrl && m_Detail.m_nCtrlType == 1;
    CReal xi;
    if (!truss) {
        xi = (Mv / m_Result.m_Wnx + Mh / wny1) / f;
        if (m_pOutput) {
            COutput& o = *m_pOutput;
            Heading(o, 2, "吊车梁截面强度验算:");
            Heading(o, 3, "上翼缘受压强度验算:");
            o << tab
              << (!m_Detail.m_bCtrl           ? "吊车梁不采用制动结构"
                  : m_Detail.m_nCtrlType == 0 ? "吊车梁采用制动板"
                                              : "吊车梁采用带支撑的制动板")
              << endl;
            o << tab << "ξ=(M" << sub("vm") << "/W" << sub("nx") << "+M" << sub("hm") << "/W"
              << sub(m_Detail.m_bCtrl ? "ny1" : "ny") << ")/f" << sub("t") << endl;
            o << tab << tab << "=(" << Mv * 1e-6 << "/" << m_Result.m_Wnx * 1e-3 << "+" << Mh * 1e-6 << "/"
              << wny1 * 1e-3 << ")×10" << super("^3") << "/" << f << endl;
            o << tab << tab << "=" << xi;
        }
    } else {
        // The truss chord force and the local moment between panel points,
        // from the braking or clamping force of one wheel (t).
        const CReal NT = Mh / m_Detail.m_CtrlB;
        struct Local {
            CReal T1, T2, M;
            bool heavy;
            int n;
        };
        auto local = [&](int i) {
            CPtr<CCrane> c = m_Input.GetCrane(i);
            Local l;
            l.n = c->GetWheelCount();
            l.T1 = (c->GetHoistLoad() + c->GetLittleCraneWeight()) * m_Input.m_Beta[i] * 0.5 / static_cast<double>(l.n);
            l.T2 = m_Input.m_Alpha[i] * c->GetMaxWheelPress();
            l.heavy = c->GetWorkGrade() > CCrane::GRADE_A4_A5;
            const CReal T = l.T1 > l.T2 ? l.T1 : l.T2;
            l.M = T * m_Detail.m_CtrlT * (l.heavy ? 1.0 / 3.0 : 0.25);
            return l;
        };
        const Local l1 = local(0);
        CReal Myl = l1.M;
        if (m_Input.m_nCraneMode != 0 && !m_Input.IsTwoCraneSame()) {
            const Local l2 = local(1);
            if (l2.M > Myl)
                Myl = l2.M;
        }
        Myl = Myl * m_Input.m_Gamma * m_GFactor * 1000.0;
        const CReal Ane = m_Section.GetAnu();
        xi = (Mv / m_Result.m_Wnx + Myl / wny1 + NT / Ane) / f;
        if (m_pOutput) {
            COutput& o = *m_pOutput;
            Heading(o, 2, "吊车梁截面强度验算:");
            Heading(o, 3, "上翼缘受压强度验算:");
            CPtr<CCrane> c = m_Input.GetCrane(0);
            o << tab << "吊车梁采用制动桁架" << endl;
            o << tab << "水平弯矩在吊车梁上翼缘产生的轴心力" << endl;
            o << tab << tab << "N" << sub("T") << "=M" << sub("hm") << "/C=" << NT * 0.001 << " kN" << endl;
            o << tab << "上翼缘在桁架节间那的水平局部弯矩由第一台吊车控制" << endl;
            o << tab << tab << "单轮横向刹车力：T" << sub("1") << "=" << m_Input.m_Gamma << "×" << m_GFactor << "×"
              << "(" << c->GetHoistLoad() << "+" << c->GetLittleCraneWeight() << ")×" << m_Input.m_Beta[0] << "*0.5/"
              << l1.n << "=" << l1.T1 * m_Input.m_Gamma * m_GFactor << " kN" << endl;
            o << tab << tab << (l1.heavy ? "第一台吊车为重级工作制吊车" : "第一台吊车为轻、中级工作制吊车") << endl;
            o << tab << tab << "M" << sub("yl") << "=max(T" << sub("1") << ", T" << sub("2")
              << (l1.heavy ? ")*CW/3=" : ")*CW/4=") << Myl * 1e-6 << " kN*m" << endl;
            o << tab << "ξ=(M" << sub("vm") << "/W" << sub("nx") << "+M" << sub("yl") << "/W" << sub("ny") << "+N"
              << sub("T") << "/A" << sub("ne") << ")/f" << sub("t") << endl;
            o << tab << tab << "=" << xi;
        }
    }
    row.m_strItem = "上翼缘受压强度比";
    AddResult(row, xi, 1.0, true, true);
    return xi;
}

CReal CCraneBeamChecks::CheckBFStress()
{
    const CReal Mv = m_Forces.GetMaxMv(nullptr, true);
    const CReal f = SteelF(*m_Detail.m_Sec, m_Detail.m_Sec->Get(SEC_TF2));
    const CReal xi = Mv / m_Result.m_Wnx1 / f;
    if (m_pOutput) {
        COutput& o = *m_pOutput;
        Heading(o, 3, "下翼缘受拉强度验算:");
        o << tab << "ξ=M" << sub("vm") << "/W" << sub("nx1") << "/f" << sub("b") << "=" << Mv * 1e-6 << "×10"
          << super("^3") << "/" << m_Result.m_Wnx1 * 1e-3 << "/" << f << "=" << xi;
    }
    CResultInfo row;
    row.m_nKey1 = 1;
    row.m_strItem = "下翼缘受拉强度比";
    AddResult(row, xi, 1.0, true, true);
    return xi;
}

CReal CCraneBeamChecks::CheckEqualStress()
{
    const int k = LocalCraneNumber();
    const CReal F = m_Loads.GetF(k, nullptr), psi = m_Loads.GetIncreaseFactor(k, nullptr), lz = GetLz(nullptr);
    const CReal Mv = m_Forces.GetMaxMv(nullptr, true), Vm = m_Forces.GetVm(nullptr, true),
                Vd = m_Forces.GetVd(nullptr, true);
    const CReal H = m_Detail.m_Sec->Get(SEC_H), tw = m_Detail.m_Sec->Get(SEC_TW), tf1 = m_Detail.m_Sec->Get(SEC_TF1);
    const CReal B1 = m_Detail.m_Sec->Get(SEC_B1), Ix = m_Detail.m_Sec->Get(SEC_IX);
    const CReal y1 = H - m_Result.m_Yn - tf1;
    const CReal sc = psi * F / lz / tw;
    const CReal S1 = (y1 + tf1 * 0.5) * tf1 * B1;
    const double beta1 = 1.1;
    const CReal f = SteelF(*m_Detail.m_Sec, tw);
    auto ratio = [&](const CReal& s, const CReal& tau) {
        return CReal(std::sqrt((s * s + sc * sc - s * sc + tau * tau * 3.0).toD()) / beta1) / f;
    };
    // GB 50017-2003 4.1.4 holds wherever σ, τ and σc meet: at the largest
    // moment with its shear, and at the largest shear, whose wheel stands
    // over the support where the moment is nil (on the end's own section).
    const CReal tau = Vm * S1 / tw / Ix;
    const CReal s = Mv * y1 / m_Result.m_Inx;
    const CReal xiM = ratio(s, tau);
    const CReal tauV = Vd * m_Result.m_EndSxu / tw / m_Result.m_EndIx;
    const CReal xiV = ratio(0.0, tauV);
    const CReal xi = xiV > xiM ? xiV : xiM;
    if (m_pOutput) {
        COutput& o = *m_pOutput;
        Heading(o, 3, "腹板与上翼缘交接处折算应力强度验算:");
        o << tab << "计算点局部压应力：σ" << sub("c") << "=" << sc << " N/mm" << super("^2") << "(参见腹板局部承压验算)"
          << endl;
        o << tab << "σ与σ" << sub("c") << "同号或σ为零，强度设计值增大系数：β" << sub("1") << "=" << beta1 << endl;
        o << tab << "(1)按跨中最大弯矩及其对应的剪力和最大轮压计算" << endl;
        o << tab << "计算点正应力计算" << endl;
        o << tab << tab << "σ=M" << sub("vm") << "/I" << sub("n") << "*y" << sub("1") << endl;
        o << tab << tab << tab << "=" << Mv * 1e-6 << "/" << m_Result.m_Inx * 1e-4 << "×" << y1 << "×10" << super("^2")
          << endl;
        o << tab << tab << tab << "=" << s;
        StressUnit(o);
        o << endl;
        o << tab << "计算点剪应力计算" << endl;
        o << tab << tab << "上翼缘对中和轴静矩：S" << sub("1") << "=(y" << sub("1") << "+0.5*T" << sub("f1") << ")*B"
          << sub("1") << "*T" << sub("f1") << "×10" << super("^-3") << "=" << S1 * 1e-3 << " cm" << super("^3") << endl;
        o << tab << tab << "τ=V" << sub("m") << "*S" << sub("1") << "/I" << sub("x") << "/T" << sub("w") << endl;
        o << tab << tab << tab << "=" << Vm * 0.001 << "×" << S1 * 1e-3 << "/" << Ix * 1e-4 << "/" << tw << "×10"
          << super("^2") << endl;
        o << tab << tab << tab << "=" << tau;
        StressUnit(o);
        o << endl;
        o << tab << "折算应力强度比" << endl;
        o << tab << tab << "ξ" << sub("1") << "=(σ" << super("^2") << "+σ" << sub("c") << super("^2") << "-σ×σ"
          << sub("c") << "+3×τ" << super("^2") << ")" << super("^0.5") << "/β" << sub("1") << "/f" << endl;
        o << tab << tab << tab << "=(" << s << super("^2") << "+" << sc << super("^2") << "-" << s << "×" << sc << "+3×"
          << tau << super("^2") << ")" << super("^0.5") << "/" << beta1 << "/" << f << endl;
        o << tab << tab << tab << "=" << xiM << endl;
        o << tab << "(2)按支座最大剪力及最大轮压计算，轮压位于支座处，该截面弯矩为零：σ=0" << endl;
        o << tab << "计算点剪应力计算" << endl;
        o << tab << tab << "τ=V" << sub("d") << "*S" << sub("du") << "/I" << sub("d") << "/T" << sub("w") << endl;
        o << tab << tab << tab << "=" << Vd * 0.001 << "×" << m_Result.m_EndSxu * 1e-3 << "/" << m_Result.m_EndIx * 1e-4
          << "/" << tw << "×10" << super("^2") << endl;
        o << tab << tab << tab << "=" << tauV;
        StressUnit(o);
        o << endl;
        o << tab << "折算应力强度比" << endl;
        o << tab << tab << "ξ" << sub("2") << "=(σ" << sub("c") << super("^2") << "+3×τ" << super("^2") << ")"
          << super("^0.5") << "/β" << sub("1") << "/f" << endl;
        o << tab << tab << tab << "=(" << sc << super("^2") << "+3×" << tauV << super("^2") << ")" << super("^0.5")
          << "/" << beta1 << "/" << f << endl;
        o << tab << tab << tab << "=" << xiV << endl;
        o << tab << "取较大值：ξ=max(ξ" << sub("1") << ", ξ" << sub("2") << ")=" << xi;
    }
    CResultInfo row;
    row.m_nKey1 = 1;
    row.m_strItem = "腹板折算应力强度比";
    AddResult(row, xi, 1.0, true, true);
    return xi;
}

CReal CCraneBeamChecks::CheckV()
{
    const CReal Vd = m_Forces.GetVd(nullptr, true);
    const CReal tw = m_Detail.m_Sec->Get(SEC_TW);
    const CReal fv = m_Detail.m_Sec->GetFv();
    const CReal xi = Vd * 1.2 * m_Result.m_EndSx / (tw * m_Result.m_EndIx) / fv;
    if (m_pOutput) {
        COutput& o = *m_pOutput;
        Heading(o, 3, "端部腹板剪应力强度验算:");
        o << tab << "考虑截面削弱系数1.2" << endl;
        o << tab << "(1.2为支座处腹板截面削弱的经验系数，f" << sub("v")
          << "取截面最厚板件的抗剪强度设计值；二者非《钢规》4.1.2条所列，偏于安全)" << endl;
        o << tab << tab << "=1.2×" << Vd * 0.001 << "×" << m_Result.m_EndSx * 1e-3 << "/" << m_Result.m_EndIx * 1e-4
          << "/" << tw << "/" << fv << "×10" << super("^2") << endl;
        o << tab << tab << "=" << xi;
    }
    CResultInfo row;
    row.m_nKey1 = 2;
    row.m_strItem = "端部腹板剪应力强度比";
    AddResult(row, xi, 1.0, true, true);
    return xi;
}

// ------------------------------------------------- stability, slenderness

CReal CCraneBeamChecks::CheckWholeStab()
{
    if (m_pOutput)
        HeadingBreak(*m_pOutput, 3, "吊车梁整体稳定性验算：");
    if (m_Detail.m_bCtrl) {
        if (m_pOutput)
            *m_pOutput << tab << "吊车梁设置了制动结构，整体稳定不需验算。";
        m_results.Add(cranebook::TextRow(1, 0, "整体稳定强度比", "设制动结构", "不需验算", true));
        return 0.0;
    }
    m_pCode->SetSec(m_Detail.m_Sec.get(), m_Input.m_Span, m_Input.m_OutLen);
    m_pCode->SetLoadType(1);
    std::pair<CReal, bool> phiB;
    {
        cranebook::PrecisionScope keep(m_pOutput);
        m_pCode->SetOutput(m_pOutput);
        phiB = m_pCode->GetPhiB(m_Detail.m_Sec.get());
        m_pCode->SetOutput(nullptr);
    }
    if (!phiB.second) {
        m_results.Add(cranebook::TextRow(1, 0, "整体稳定强度比", "l1/b1未超标", "不需验算", true));
        return 0.0;
    }
    const CReal Mv = m_Forces.GetMaxMv(nullptr, true), Mh = m_Forces.GetMaxMh(nullptr, true);
    const CReal Wx = m_Section.GetWux(), Wy = m_Detail.m_Sec->Get(SEC_WY);
    const CReal f = SteelF(*m_Detail.m_Sec, m_Detail.m_Sec->Get(SEC_TF1));
    // A crane beam is checked for fatigue, so 4.1.1 gives it no plastic
    // development: γy = 1.0 here as in the strength rows.
    const double gy = 1.0;
    const CReal xi = (Mv / (phiB.first * Wx) + Mh / (Wy * gy)) / f;
    if (m_pOutput) {
        COutput& o = *m_pOutput;
        o << tab << "需验算疲劳，取截面塑性发展系数：γ" << sub("y") << "=1.0" << endl;
        o << tab << "整体稳定强度比：" << endl;
        o << tab << tab << "ξ=(M" << sub("vm") << "/W" << sub("x") << "/φ" << sub("b") << "+M" << sub("hm") << "/γ"
          << sub("y") << "/W" << sub("y") << ")/f" << endl;
        o << tab << tab << tab << "=(" << Mv * 1e-6 << "/" << Wx * 1e-3 << "/" << phiB.first << "+" << Mh * 1e-6 << "/"
          << gy << "/" << Wy * 1e-3 << ")×10" << super("^3") << "/" << f << endl;
        o << tab << tab << tab << "=" << xi;
    }
    CResultInfo row;
    row.m_nKey1 = 1;
    row.m_strItem = "整体稳定强度比";
    AddResult(row, xi, 1.0, true, true);
    return xi;
}

CReal CCraneBeamChecks::CheckWFStable()
{
    CPtr<CMatSteel> steel = SectionSteel(m_Detail.m_Sec.get());
    const CReal fy = steel ? steel->GetFy() : CReal(0.0);
    const CReal lf = 15.0 * std::sqrt(235.0 / fy.toD());
    const CReal B1 = m_Detail.m_Sec->Get(SEC_B1), tw = m_Detail.m_Sec->Get(SEC_TW), tf1 = m_Detail.m_Sec->Get(SEC_TF1);
    const CReal rw = m_Detail.m_Sec->GetMachineType() == SEC_MACHINE_ROLL ? m_Detail.m_Sec->Get(SEC_RW) : CReal(0.0);
    const CReal b0 = (B1 - tw - rw) * 0.5;
    const CReal h0 = m_Detail.m_Sec->Get(SEC_H) - tf1 - m_Detail.m_Sec->Get(SEC_TF2);
    if (m_pOutput) {
        COutput& o = *m_pOutput;
        Heading(o, 2, "吊车梁板件宽厚比验算:");
        Heading(o, 3, "受压(上)翼缘宽厚比验算:");
        o << tab << "受压翼缘宽厚比限值：[b" << sub("0") << "/t]=15*(235/f" << sub("y") << ")" << super("^0.5") << "="
          << lf << endl;
        o << tab << "翼缘自由外伸宽度：b" << sub("0") << "=" << b0 << " mm" << endl;
        o << tab << "翼缘宽厚比：b" << sub("0") << "/T" << sub("f1") << "=" << b0 << "/" << tf1 << "=" << b0 / tf1;
    }
    CResultInfo row = cranebook::HeadingRow(1, "吊车梁局稳验算");
    m_results.Add(row);
    row.m_nKey2 = 1;
    row.m_strItem = "受压(上)翼缘宽厚比";
    AddResult(row, b0 / tf1, lf, true, true);
    if (m_pOutput) {
        COutput& o = *m_pOutput;
        Heading(o, 3, "腹板高厚比验算:");
        o << tab << "腹板高厚比限值：[h" << sub("0") << "/t]=250" << endl;
        o << tab << "腹板计算高度：h" << sub("0") << "=" << h0 << " mm" << endl;
        o << tab << "腹板高厚比：h" << sub("0") << "/T" << sub("w") << "=" << h0 << "/" << tw << "=" << h0 / tw;
    }
    row.m_strItem = "腹板高厚比";
    AddResult(row, h0 / tw, 250.0, true, true);
    const CReal flange = b0 / tf1 / lf, web = h0 / tw * 0.004;
    return flange > web ? flange : web;
}

// ------------------------------------------------------------ deflections

CReal CCraneBeamChecks::CheckVDef()
{
    CResultInfo row = cranebook::HeadingRow(2, "吊车梁变形验算");
    m_results.Add(row);
    const CReal l = m_Input.m_Span, n = m_Input.m_VDefLimit;
    const CReal E = m_Detail.m_Sec->GetMat() ? m_Detail.m_Sec->GetMat()->GetE() : CReal(0.0);
    const CReal Ix = m_Detail.m_Sec->Get(SEC_IX), Id = m_Result.m_EndIx;
    const CReal limit = l / n;
    // The characteristic wheel loads of Mvk (η, no dynamic factor: GB
    // 50017-2003 3.1.6) at the place where they deflect the beam most; a
    // handbook's 0.1·Mvk·l²/(E·Ix) falls short for two wheels.
    std::vector<CraneLoad> W;
    int cranes = 1;
    m_Loads.GetCraneLoadByPos(m_Result.m_PosMvk, CAL_MVK, W, cranes);
    const CReal unit = m_GFactor * m_Input.m_Eta;
    std::vector<double> P, gaps;
    for (const CraneLoad& w : W) {
        P.push_back((w.m_P * unit).toD());
        gaps.push_back(w.m_Dist.toD());
    }
    const double L = l.toD();
    const RowDeflection wheels = KeptRowDeflection(P, gaps, L);
    const CReal q = m_Input.m_AddVLoad;
    const CReal EIdq = q * 5.0 * l * l * l * l / 384.0;
    // A moment the engineer gives scales the deflection of the loads.
    CReal scale = 1.0;
    const CReal own = m_Result.m_Mvk * unit + q * 0.125 * l * l;
    if (m_Input.m_bUserForce && own > 0.0)
        scale = m_Forces.GetMaxMvk(nullptr, true) / own;
    const CReal EI = E * Ix;
    const CReal dc = EI > 0.0 ? CReal(wheels.EIdelta) / EI : CReal(0.0);
    const CReal dq = EI > 0.0 ? EIdq / EI : CReal(0.0);
    const CReal factor = Ix > 0.0 ? 1.0 + 0.12 * (1.0 - Id / Ix) : CReal(1.0);
    const CReal delta = (dc + dq) * scale * factor;
    if (m_pOutput) {
        COutput& o = *m_pOutput;
        Heading(o, 2, "吊车梁变形计算:");
        Heading(o, 3, "竖向挠度计算");
        o << tab << "竖向挠度限值：[δ]=l/" << n << "=" << limit << " mm" << endl;
        o << tab << "吊车轮压标准值(计入η" << sub("v") << "，不计动力系数)移至挠度最大处：" << endl;
        double a = wheels.x0;
        for (size_t j = 0; j < P.size(); ++j) {
            if (j > 0)
                a += gaps[j];
            if (!(a > 0.0) || !(a < L))
                continue;
            o << tab << tab << "P" << sub(std::to_string(j + 1).c_str()) << "=" << P[j] * 1e-3 << " kN，距左支座" << a
              << " mm" << endl;
        }
        o << tab << "距左支座" << wheels.x << " mm处挠度最大，按等截面简支梁逐轮叠加：" << endl;
        o << tab << tab << "δ" << sub("c") << "=ΣP*a*b*(l" << super("^2") << "-a" << super("^2") << "-b" << super("^2")
          << ")/(6*E*I" << sub("x") << "*l)=" << dc << " mm" << endl;
        o << tab << tab << "δ" << sub("q") << "=5*q*l" << super("^4") << "/(384*E*I" << sub("x") << ")=5×" << q << "×"
          << l << super("^4") << "/384/" << E << "/" << Ix << "=" << dq << " mm" << endl;
        if (m_Input.m_bUserForce)
            o << tab << tab << "用户取M" << sub("vk") << "，挠度按弯矩比例取：k=" << scale << endl;
        o << tab << "按渐变式变截面梁计算吊车梁竖向挠度" << endl;
        o << tab << tab << "δ=(δ" << sub("c") << "+δ" << sub("q") << ")";
        if (m_Input.m_bUserForce)
            o << "*k";
        o << "*(1+0.12*(1-I" << sub("d") << "/I" << sub("x") << "))" << endl;
        o << tab << tab << tab << "=(" << dc << "+" << dq << ")";
        if (m_Input.m_bUserForce)
            o << "×" << scale;
        o << "×(1+0.12×(1-" << Id * 1e-4 << "/" << Ix * 1e-4 << "))" << endl;
        o << tab << tab << tab << "=" << delta << " mm";
    }
    row.m_nKey2 = 0;
    row.m_strItem = "竖向挠度计算值(mm)";
    AddResult(row, delta, limit, true, true);
    return delta / limit;
}

CReal CCraneBeamChecks::CheckHDef()
{
    bool heavy = m_Input.GetCrane(0)->GetWorkGrade() > CCrane::GRADE_A6;
    if (m_Input.m_nCraneMode != 0 && !m_Input.IsTwoCraneSame())
        heavy = heavy || m_Input.GetCrane(1)->GetWorkGrade() > CCrane::GRADE_A6;
    if (!m_Detail.m_bCtrl || !heavy) {
        if (m_pOutput) {
            Heading(*m_pOutput, 3, "水平挠度计算");
            *m_pOutput << tab << "依《钢规》附录A.1.2条，无须验算吊车梁及其制动结构的水平变形！" << endl;
        }
        m_results.Add(cranebook::TextRow(1, 0, "水平挠度计算值(mm)", "0", "不需验算", true));
        return 0.0;
    }
    const bool truss = m_Detail.m_nCtrlType == 1;
    const CReal l = m_Input.m_Span, nh = m_Input.m_HDefLimit;
    const CReal Mhk = m_Forces.GetMaxMhk(nullptr, true);
    const CReal E = m_Detail.m_Sec->GetMat() ? m_Detail.m_Sec->GetMat()->GetE() : CReal(0.0);
    const CReal Iy = m_Section.GetCtrlIy();
    const CReal limit = l / nh;
    if (truss) {
        const CReal delta = Mhk * l * l / (E * Iy) * 0.125;
        if (m_pOutput) {
            COutput& o = *m_pOutput;
            Heading(o, 3, "水平挠度计算");
            o << tab << "水平挠度限值：[δ" << sub("h") << "]=l/" << nh << "=" << limit << " mm" << endl;
            o << tab << "制动桁架吊车梁水平挠度计算：" << endl;
            o << tab << "(制动桁架计入腹杆变形，按M" << sub("hk") << "*l" << super("^2")
              << "/E/I/8估算，非规范条文，较实腹梁的/10偏于安全)" << endl;
            o << tab << tab << "δ" << sub("h") << "=M" << sub("hk") << "*l" << super("^2") << "/E/I" << sub("y") << "/8"
              << endl;
            o << tab << tab << tab << "=" << Mhk * 1e-6 << "×" << l << super("^2") << "/" << E << "/" << Iy * 1e-4
              << "/8×10" << super("^2") << endl;
            o << tab << tab << tab << "=" << delta << " mm";
        }
        CResultInfo row;
        row.m_nKey1 = 1;
        row.m_strItem = "水平挠度计算值(mm)";
        AddResult(row, delta, limit, true, true);
        return delta / limit;
    }
    // The brake plate: the lateral wheel forces of one crane (GB 50017-2003
    // A.1.2, each crane alone) where they deflect it most, as the vertical
    // deflection takes the wheels; 0.1·Mhk·l²/(E·Iy) falls short for two
    // wheels (by 3% for wheels 0.4·l apart).
    const double L = l.toD();
    std::vector<double> P, gaps;
    RowDeflection wheels;
    const int count = m_Input.m_nCraneMode != 0 && !m_Input.IsTwoCraneSame() ? 2 : 1;
    for (int i = 0; i < count; ++i) {
        std::vector<CraneLoad> W;
        m_Loads.GetCraneLoad(m_Input.GetCrane(i), CPtr<CCrane>(), m_Loads.GetCraneLoadFactor(CAL_MHK, i, nullptr), 0.0,
                             W);
        std::vector<double> p, g;
        for (const CraneLoad& w : W) {
            p.push_back((w.m_P * m_GFactor).toD());
            g.push_back(w.m_Dist.toD());
        }
        const RowDeflection r = LargestRowDeflection(p, g, L);
        if (i == 0 || r.EIdelta > wheels.EIdelta) {
            wheels = r;
            P = p;
            gaps = g;
        }
    }
    const CReal q = m_Input.m_AddHLoad;
    const CReal EIdq = q * 5.0 * l * l * l * l / 384.0;
    // A moment the engineer gives scales the deflection of the loads.
    CReal scale = 1.0;
    if (m_Input.m_bUserForce) {
        CRANE_POS pos;
        CAL_TYPE kind = CAL_MHK;
        const CReal own = m_Loads.OneCraneLateralM(false, pos, kind) * m_GFactor + q * 0.125 * l * l;
        if (own > 0.0)
            scale = Mhk / own;
    }
    const CReal EI = E * Iy;
    const CReal dc = EI > 0.0 ? CReal(wheels.EIdelta) / EI : CReal(0.0);
    const CReal dq = EI > 0.0 ? EIdq / EI : CReal(0.0);
    const CReal delta = (dc + dq) * scale;
    if (m_pOutput) {
        COutput& o = *m_pOutput;
        Heading(o, 3, "水平挠度计算");
        o << tab << "水平挠度限值：[δ" << sub("h") << "]=l/" << nh << "=" << limit << " mm" << endl;
        o << tab << "制动板吊车梁水平挠度计算：" << endl;
        o << tab << "一台吊车的横向水平荷载标准值(《荷载规范》5.1.2条)移至挠度最大处：" << endl;
        double a = wheels.x0;
        for (size_t j = 0; j < P.size(); ++j) {
            if (j > 0)
                a += gaps[j];
            if (!(a > 0.0) || !(a < L))
                continue;
            o << tab << tab << "T" << sub(std::to_string(j + 1).c_str()) << "=" << P[j] * 1e-3 << " kN，距左支座" << a
              << " mm" << endl;
        }
        o << tab << "距左支座" << wheels.x << " mm处挠度最大，按等截面简支梁逐轮叠加：" << endl;
        o << tab << tab << "δ" << sub("c") << "=ΣT*a*b*(l" << super("^2") << "-a" << super("^2") << "-b" << super("^2")
          << ")/(6*E*I" << sub("y") << "*l)=" << dc << " mm" << endl;
        o << tab << tab << "δ" << sub("q") << "=5*q*l" << super("^4") << "/(384*E*I" << sub("y") << ")=5×" << q << "×"
          << l << super("^4") << "/384/" << E << "/" << Iy << "=" << dq << " mm" << endl;
        if (m_Input.m_bUserForce)
            o << tab << tab << "用户取M" << sub("hk") << "，挠度按弯矩比例取：k=" << scale << endl;
        o << tab << tab << "δ" << sub("h") << "=(δ" << sub("c") << "+δ" << sub("q") << ")";
        if (m_Input.m_bUserForce)
            o << "*k";
        o << "=(" << dc << "+" << dq << ")";
        if (m_Input.m_bUserForce)
            o << "×" << scale;
        o << "=" << delta << " mm";
    }
    CResultInfo row;
    row.m_nKey1 = 1;
    row.m_strItem = "水平挠度计算值(mm)";
    AddResult(row, delta, limit, true, true);
    return delta / limit;
}

// ------------------------------------------------------ torque supplements

CReal CCraneBeamChecks::CheckBeamAdd()
{
    CResultInfo row = cranebook::HeadingRow(1, "扭矩下腹板补充验算");
    m_results.Add(row);
    row.m_nKey2 = 0;

    const int k = LocalCraneNumber();
    const CReal F = m_Loads.GetF(k, nullptr), psi = m_Loads.GetIncreaseFactor(k, nullptr), lz = GetLz(nullptr);
    const CReal Mv = m_Forces.GetMaxMv(nullptr, true), Vm = m_Forces.GetVm(nullptr, true), Tr = m_Loads.GetT(nullptr);
    const CReal H = m_Detail.m_Sec->Get(SEC_H), tw = m_Detail.m_Sec->Get(SEC_TW), tf1 = m_Detail.m_Sec->Get(SEC_TF1);
    const CReal B1 = m_Detail.m_Sec->Get(SEC_B1), Ix = m_Detail.m_Sec->Get(SEC_IX);
    const CReal f = SteelF(*m_Detail.m_Sec, tw);
    const CReal y1 = H - m_Result.m_Yn - tf1;
    const CReal IT = m_Input.m_RailI + B1 * tf1 * tf1 * tf1 / 3.0;
    const CReal sYT = Tr * 2.0 * tw / IT;
    const CReal sc = psi * F / lz / tw;
    const CReal S1 = (y1 + tf1 * 0.5) * tf1 * B1;
    const CReal tau = Vm * S1 / tw / Ix;
    const CReal sx = Mv * y1 / m_Result.m_Inx;
    const CReal Sx = sx + sc * 0.25, Sy = sc + sYT, Txy = tau + sc * 0.3 + sYT * 0.25;
    CReal top = Sx;
    if (sYT > top)
        top = sYT;
    if (!(top > Sy))
        top = Sy;
    if (!(top > Txy))
        top = Txy;
    const CReal stressRatio = top / f;
    const CReal product = Sx * Sy;
    const double beta2 = product < 0.0 ? 1.2 : 1.1;
    // GB 50017-2003 4.1.4 (4.1.4-1) over the stresses that act together at
    // the point: σ the combined normal stress along the span Σσx, σc the
    // combined one across it Σσy (the wheel's σc with the torque's σYT),
    // τ the combined shear Στxy; β1 = 1.2 where σ and σc differ in sign.
    const double root = std::sqrt((Sx * Sx + Sy * Sy - Sx * Sy + Txy * Txy * 3.0).toD());
    const CReal xi = root / beta2 / f;

    COutput* out = m_pOutput;
    if (out) {
        COutput& o = *out;
        Heading(o, 2, "吊车侧向力及轨道偏心引起的扭矩作用下补充验算:");
        Heading(o, 3, "吊车梁腹板与上翼缘交接处补充验算:");
        o << tab << "计算点局部压应力：σ" << sub("c") << "=" << sc << " N/mm" << super("^2") << "(参腹板局部承压验算)"
          << endl;
        o << tab << "计算点压应力：σ" << sub("x") << "=" << sx << " N/mm" << super("^2") << "(参折算应力强度验算)"
          << endl;
        o << tab << "计算点剪应力：τ"
          << "=" << tau << " N/mm" << super("^2") << "(参折算应力强度验算)" << endl;
        o << tab << "惯性矩：I" << sub("T") << "=I" << sub("Tr") << "+B" << sub("1") << "*T" << sub("f1") << super("^3")
          << "/3=" << m_Input.m_RailI * 1e-4 << "+" << B1 << "×" << tf1 << super("^3") << "/3×10" << super("^-4") << "="
          << IT * 1e-4 << " cm" << super("^4") << endl;
        o << tab << "计算点附加弯曲应力：" << endl;
        o << tab << tab << "σ" << sub("YT") << "=2*T" << sub("r") << "*T" << sub("w") << "/I" << sub("t") << "=2×"
          << Tr * 1e-6 << "×" << tw << "/" << IT * 1e-4 << "×10" << super("^2") << "=" << sYT;
        StressUnit(o);
    }
    row.m_strItem = "计算点附加弯曲应力";
    AddResult(row, sYT, f, true, true);
    if (out) {
        COutput& o = *out;
        o << tab << "计算点X向组合正应力:" << endl;
        o << tab << tab << "Σσ" << sub("x") << "=σ" << sub("x") << "+0.25*σ" << sub("c") << "=" << sx << "+0.25×" << sc
          << "=" << Sx;
        StressUnit(o);
    }
    row.m_strItem = "计算点X向组合正应力";
    AddResult(row, Sx, f, true, true);
    if (out) {
        COutput& o = *out;
        o << tab << "计算点Y向组合正应力:" << endl;
        o << tab << tab << "Σσ" << sub("y") << "=σ" << sub("c") << "+σ" << sub("YT") << "=" << sc << "+" << sYT << "="
          << Sy;
        StressUnit(o);
    }
    row.m_strItem = "计算点Y向组合正应力";
    AddResult(row, Sy, f, true, true);
    if (out) {
        COutput& o = *out;
        o << tab << "计算点组合剪应力:" << endl;
        o << tab << tab << "Στ" << sub("xy") << "=τ+0.3*σ" << sub("c") << "+0.25*σ" << sub("YT") << "=" << tau
          << "+0.3×" << sc << "+0.25×" << sYT << "=" << Txy;
        StressUnit(o);
    }
    row.m_strItem = "计算点组合剪应力";
    AddResult(row, Txy, f, true, true);
    if (out) {
        COutput& o = *out;
        if (beta2 > 1.15)
            o << tab << "Σσ" << sub("x") << "与Σσ" << sub("y") << "异号，取强度设计值增大系数β" << sub("2") << "=1.2"
              << endl;
        o << tab << "计算点折算应力强度比：" << endl;
        o << tab << tab << "ξ=(Σσ" << sub("x") << super("^2") << "+Σσ" << sub("y") << super("^2") << "-Σσ" << sub("x")
          << "*Σσ" << sub("y") << "+3*Στ" << sub("xy") << super("^2") << ")" << super("^0.5") << "/f/β" << sub("2")
          << endl;
        o << tab << tab << tab << "=(" << Sx << super("^2") << "+" << Sy << super("^2") << "-" << Sx << "×" << Sy
          << "+3×" << Txy << super("^2") << ")" << super("^0.5") << "/" << f << "/" << beta2 << endl;
        o << tab << tab << tab << "=" << xi;
    }
    row.m_strItem = "计算点折算应力强度比";
    AddResult(row, xi, 1.0, true, true);
    return xi > stressRatio ? xi : stressRatio;
}

CReal CCraneBeamChecks::CheckRibAdd()
{
    // GB 50017-2003 has no clause for the torque on a crane beam's top. The
    // torque Tr = P·e + 0.75·T·hR (GetT: the wheel load's eccentricity on
    // the rail and the lateral force over the rail's height) and the
    // stiffener's strength under it, 1.5·Tr/(Ah·bh) ≤ fh, are a design-office
    // rule for heavy-duty crane beams, not a clause of the code: the row is a
    // supplementary check the engineer switches on, and its book prints the
    // rule with its operands so that it can be checked against the office's
    // own source.
    CPtr<CSBan> rib = m_Detail.GetHRib();
    const CReal th = rib ? rib->GetT() : CReal(0.0);
    const CReal fh = rib ? rib->GetF() : CReal(0.0);
    const CReal bh = m_Detail.m_HRibB;
    const CReal Ah = bh * th;
    const CReal Tr = m_Loads.GetT(nullptr);
    const CReal xi = Tr * 1.5 / Ah / bh / fh;
    if (m_pOutput) {
        COutput& o = *m_pOutput;
        HeadingBreak(o, 3, "扭矩作用下腹板横向加劲肋补充验算：");
        o << tab << "横向加劲肋材料强度：f" << sub("h") << "=" << fh;
        StressUnit(o);
        o << endl;
        o << tab << "A" << sub("h") << "=" << bh << "×" << th << "×10" << super("^-2") << "=" << Ah * 0.01 << " cm"
          << super("^2") << endl;
        o << tab << "横向加劲肋补充验算强度比" << endl;
        o << tab << tab << "ξ=1.5*T" << sub("r") << "/(A" << sub("h") << "*b" << sub("h") << "*f" << sub("h")
          << ")=1.5×" << Tr * 1e-6 << "×10" << super("^6") << "/(" << Ah << "×" << bh << "×" << fh << ")=" << xi;
    }
    // As with every heading, the row stands with or without a book.
    m_results.Add(cranebook::HeadingRow(3, "横向加劲肋补充验算"));
    CResultInfo row;
    row.m_nKey1 = 3;
    row.m_strItem = "加劲肋补充验算强度比";
    AddResult(row, xi, 1.0, true, true);
    return xi;
}

// ------------------------------------------------- beam-to-column bolts

int CCraneBeamDetailing::CalLinkBolt(COutput* out) const
{
    const CReal d0 = m_BCHoleD0;
    const char* boltText = "采用10.9级M24摩擦型高强度螺栓，钢丝刷除锈时";
    CReal P = 225.0;
    if (d0 <= 22.5) {
        boltText = "采用10.9级M20摩擦型高强度螺栓，予拉力：P=155 kN";
        P = 155.0;
    } else if (d0 <= 24.5) {
        boltText = "采用10.9级M22摩擦型高强度螺栓，钢丝刷除锈时";
        P = 190.0;
    }
    CPtr<CMatSteel> steel = SectionSteel(m_Sec.get());
    const int grade = steel ? steel->GetTypeDetail() : QD_STEEL_Q235;
    const double mu = grade < 15 ? 0.3 : grade < 17 ? 0.35 : 0.4;

    struct Pair {
        CReal P1, P2, pmax, Q, g, beta, alpha;
        int n;
    };
    auto forces = [&](int i) {
        CPtr<CCrane> c = m_In.GetCrane(i);
        Pair p;
        p.pmax = c->GetMaxWheelPress();
        p.Q = c->GetHoistLoad();
        p.g = c->GetLittleCraneWeight();
        p.n = c->GetWheelCount();
        p.alpha = m_In.m_Alpha[i];
        p.beta = m_In.m_Beta[i];
        p.P1 = 1.4 * 9.8 * p.pmax.toD() * p.alpha.toD();
        p.P2 = 1.4 * 9.8 * (p.Q + p.g).toD() * p.beta.toD() * 0.5 / static_cast<double>(p.n);
        return p;
    };
    const Pair c1 = forces(0);
    CReal V = c1.P1 > c1.P2 ? c1.P1 : c1.P2;
    const bool two = !m_In.IsTwoCraneSame();
    Pair c2;
    if (two) {
        c2 = forces(1);
        const CReal m2 = c2.P1 > c2.P2 ? c2.P1 : c2.P2;
        if (!(V > m2))
            V = m2;
    }
    const double ratio = (V / P / mu / 0.9).toD();
    const int n = std::isfinite(ratio) ? static_cast<int>(ratio + 0.99) : 0;
    if (out) {
        COutput& o = *out;
        o << "梁柱连接螺栓计算：" << endl;
        o << boltText << endl;
        o << "钢丝刷除锈，摩擦面抗滑移系数：μ=" << mu << endl;
        o << "取剪力设计值V为一个吊车轮下的最大水平剪力：" << endl;
        auto pairText = [&](const Pair& p, const char* clamp, const char* brake, const char* s1, const char* s2) {
            o << clamp << endl;
            o << "P" << sub(s1) << "=1.4×9.8×" << p.pmax << "×" << p.alpha << "=" << p.P1 << " kN" << endl;
            o << brake << endl;
            o << "P" << sub(s2) << "=1.4×9.8×(" << p.Q << "+" << p.g << ")"
              << "×" << p.beta << "*0.5/" << p.n << "=" << p.P2 << " kN" << endl;
        };
        pairText(c1, "一个吊车轮下吊车一卡轨力：", "一个吊车轮下吊车一制动力：", "11", "12");
        if (two)
            pairText(c2, "一个吊车轮下吊车二卡轨力：", "一个吊车轮下吊车二制动力：", "21", "22");
        o << "V=max("
          << "P" << sub("11") << ", P" << sub("12");
        if (two)
            o << ", P" << sub("21") << ", P" << sub("22");
        o << ")=" << V << " kN" << endl;
        o << "梁柱连接螺栓计算个数：" << endl;
        o << "n=V/P/μ/0.9=" << V << "/" << P << "/" << mu << "/0.9=" << n << " 个" << endl;
        o << "构造要求梁柱连接螺栓最少为2个" << endl;
    }
    return n < 2 ? 2 : n;
}

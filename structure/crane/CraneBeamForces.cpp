// The nine design forces of the crane beam from the stored load guidance
// results, with their calculation texts, and the text of a crane load
// arrangement (the only writer of such text).
#include "CraneBeamForces.h"

#include <algorithm>
#include <cmath>

#include "CraneBeamInput.h"
#include "CraneBeamLoads.h"
#include "CraneBeamResults.h"
#include "Output.h"

namespace {

using I = CCraneBeamInput;
using R = CCraneBeamResults;

double Tol()
{
    return CReal::GetPrecision();
}

enum ForceId { FORCE_MV, FORCE_VM, FORCE_MH, FORCE_MVK, FORCE_MHK, FORCE_MVP, FORCE_MHP, FORCE_VP, FORCE_VD };

// Where a force's crane part comes from: the stored load guidance result,
// or the lateral moment of one crane searched anew (Mhk and Mhp).
enum CraneRatio { RATIO_NONE, RATIO_ONE_CRANE };

// One design force: its texts, the additional uniform load part
// coef × q × l (× l for moments) and the crane part
// craneValue × (γ) × (η) × g × (ratio).
struct ForceRow {
    const char* heading;
    int kind; // CAL_TYPE of the arrangement text; -1: m_Result.m_nMhType
    CReal I::*user;
    bool moment;
    bool horizontal;
    double coef;
    const char* addLabel;
    const char* addSub;
    const char* formula; // after the symbol, before g
    const char* numbers; // the numeric substitution's start
    const char* zeroLabel;
    CReal R::*craneValue;
    CRANE_POS R::*pos;
    bool gamma;
    bool eta;
    CraneRatio ratio;
    const char* craneText;
    const char* craneSub;
    const char* totalLabel;
    const char* totalSub;
    const char* userLabel;
};

const char* const kVerticalLive = "竖向附加活载作用下跨中弯矩：";
const char* const kVerticalDead = "竖向附加恒载作用下跨中弯矩：";
const char* const kHorizontalLive = "水平附加活载作用下跨中弯矩：";
const char* const kHorizontalDead = "水平附加恒载作用下跨中弯矩：";
const char* const kVerticalDeadZero = "竖向附加恒载作用下跨中弯矩M";
const char* const kHorizontalDeadZero = "水平附加恒载作用下跨中弯矩M";
const char* const kBrakingText = "考虑刹车力系数及其放大后单轮横向作用力标准值：";

const ForceRow kForces[] = {
    {"跨中最大竖向弯矩Mvm计算：(计算简图参上图)",
     CraneBeamKinds::CAL_MV,
     &I::m_UserMv,
     true,
     false,
     0.175,
     kVerticalLive,
     "va",
     "=1.4*0.125*g",
     "=1.4×0.125×",
     kVerticalDeadZero,
     &R::m_Mv,
     &R::m_PosMv,
     true,
     true,
     RATIO_NONE,
     "考虑动力系数后单轮竖向作用力标准值：",
     "vc",
     "跨中最大弯矩计算值：M",
     "vm",
     "用户取跨中最大弯矩：M"},
    {"跨中弯矩Mvm对应剪力Vm计算：(计算简图参上图)",
     CraneBeamKinds::CAL_VM,
     &I::m_UserVm,
     false,
     false,
     0.0,
     "竖向附加活载作用下端部剪力：",
     "ma",
     "=1.4*g",
     "=1.4×",
     "竖向附加恒载作用下端部剪力V",
     &R::m_VAtMv,
     &R::m_PosMv,
     true,
     true,
     RATIO_NONE,
     "考虑动力系数后单轮竖向作用力标准值：",
     "mc",
     "跨中最大弯矩对应的剪力计算值：V",
     "m",
     "用户取端部最大剪力：V"},
    {"跨中最大水平弯矩Mhm计算：(计算简图参上图)",
     -1,
     &I::m_UserMh,
     true,
     true,
     0.175,
     kHorizontalLive,
     "ha",
     "=1.4*0.125*g",
     "=1.4×0.125×",
     "水平附加恒载作用下跨中弯矩M",
     &R::m_Mh,
     &R::m_PosMh,
     true,
     false,
     RATIO_NONE,
     kBrakingText,
     "hc",
     "跨中最大水平弯矩计算值：M",
     "hm",
     "用户取跨中最大水平弯矩：M"},
    {"跨中最大竖向挠度弯矩Mvk计算：(计算简图参上图)",
     CraneBeamKinds::CAL_MVK,
     &I::m_UserMvk,
     true,
     false,
     0.125,
     kVerticalDead,
     "vka",
     "=0.125*g",
     "=0.125×",
     kVerticalDeadZero,
     &R::m_Mvk,
     &R::m_PosMvk,
     false,
     true,
     RATIO_NONE,
     "单轮最大轮压标准值：",
     "vkc",
     "跨中最大弯矩计算值：M",
     "vk",
     "用户取跨中最大弯矩：M"},
    {"跨中最大水平挠度弯矩Mhk计算：(计算简图参上图)",
     CraneBeamKinds::CAL_MHK,
     &I::m_UserMhk,
     true,
     true,
     0.125,
     kHorizontalDead,
     "hka",
     "=0.125*g",
     "=0.125×",
     kHorizontalDeadZero,
     &R::m_Mvk,
     &R::m_PosMvk,
     false,
     false,
     RATIO_ONE_CRANE,
     kBrakingText,
     "hkc",
     "跨中最大水平弯矩计算值：M",
     "hk",
     "用户取跨中最大水平弯矩：M"},
    {"跨中最大竖向弯矩标准值Mvp计算：(计算简图参上图)",
     CraneBeamKinds::CAL_MVP,
     &I::m_UserMvp,
     true,
     false,
     0.125,
     kVerticalDead,
     "vpa",
     "=0.125*g",
     "=0.125×",
     kVerticalDeadZero,
     &R::m_Mvp,
     &R::m_PosMvp,
     false,
     true,
     RATIO_NONE,
     "单轮最大轮压标准值：",
     "vpc",
     "跨中最大弯矩计算值：M",
     "vp",
     "用户取跨中最大弯矩：M"},
    {"跨中最大水平疲劳弯矩Mhp计算：(计算简图参上图)",
     CraneBeamKinds::CAL_MHP,
     &I::m_UserMhp,
     true,
     true,
     0.125,
     kHorizontalDead,
     "hpa",
     "=0.125*g",
     "=0.125×",
     kHorizontalDeadZero,
     &R::m_Mvp,
     &R::m_PosMvp,
     false,
     false,
     RATIO_ONE_CRANE,
     kBrakingText,
     "hpc",
     "跨中最大水平弯矩计算值：M",
     "hp",
     "用户取跨中最大水平弯矩：M"},
    {"端部最大剪力标准值Vp计算：(计算简图参上图)",
     CraneBeamKinds::CAL_VP,
     &I::m_UserVp,
     false,
     false,
     0.5,
     "竖向附加恒载作用下端部剪力：",
     "pa",
     "=0.5*g",
     "=0.5×",
     "竖向附加恒载作用下端部剪力V",
     &R::m_Vp,
     &R::m_PosVp,
     false,
     true,
     RATIO_NONE,
     "最大轮压标准值：",
     "pc",
     "端部最大剪力计算值：V",
     "p",
     "用户取端部最大剪力：V"},
    {"端部最大剪力Vd计算：(计算简图参上图)",
     CraneBeamKinds::CAL_VD,
     &I::m_UserVd,
     false,
     false,
     0.7,
     "竖向附加恒载作用下端部剪力：",
     "da",
     "=1.4*0.5*g",
     "=1.4×0.5×",
     "竖向附加恒载作用下端部剪力V",
     &R::m_Vd,
     &R::m_PosVd,
     true,
     true,
     RATIO_NONE,
     "考虑动力系数后最大轮压标准值：",
     "dc",
     "端部最大剪力计算值：V",
     "d",
     "用户取端部最大剪力：V"},
};

} // namespace

CReal CCraneBeamForces::DesignForce(int force, COutput* out, bool standalone, bool computed) const
{
    const ForceRow& row = kForces[force];
    const bool vm = force == FORCE_VM;
    const CReal l = m_Input.m_Span;
    const CReal q = row.horizontal ? m_Input.m_AddHLoad : m_Input.m_AddVLoad;
    CAL_TYPE kind = static_cast<CAL_TYPE>(row.kind < 0 ? m_Result.m_nMhType : row.kind);
    CRANE_POS pos = m_Result.*row.pos;

    // The position of the critical wheel of the maximum moment, from which
    // the uniform load's shear at that section follows.
    CReal S = 0.0;
    // Vm's crane value: the shear beside the critical wheel with the signed
    // uniform shear, the larger side, from the stored arrangement and the
    // present loads; the value the load guidance stored holds the uniform
    // load of its own time.
    CReal craneValue = m_Result.*row.craneValue;
    if (row.ratio == RATIO_ONE_CRANE)
        craneValue = m_Loads.OneCraneLateralM(force == FORCE_MHP, pos, kind);
    if (vm) {
        std::vector<CraneLoad> wheels;
        int cranes = 1;
        m_Loads.GetCraneLoadByPos(pos, CAL_VM, wheels, cranes);
        const int size = static_cast<int>(wheels.size());
        const int f = pos.m_nFirst, k = pos.m_nKey, e = pos.m_nLast;
        if (f >= 0 && f <= k && k <= e && e < size) {
            S = pos.m_Pos + m_Loads.GetTotalL(wheels, f, k);
            CReal RA = 0.0, left = 0.0;
            for (int j = f; j <= e; ++j) {
                const CReal x = pos.m_Pos + m_Loads.GetTotalL(wheels, f, j);
                RA += wheels[j].m_P * (l - x) / l;
                if (j < k)
                    left += wheels[j].m_P;
            }
            const CReal G = m_Input.m_Gamma * m_GFactor * m_Input.m_Eta;
            const CReal u = std::fabs(G.toD()) < Tol() ? CReal(0.0) : q * 1.4 * (l * 0.5 - S) / G;
            const CReal vl = RA - left + u, vr = vl - wheels[k].m_P;
            craneValue = std::max(std::fabs(vl.toD()), std::fabs(vr.toD()));
        }
    }
    // The additional part. For Vm it is written only: the signed uniform
    // shear is inside the crane value, added before the larger side was
    // taken.
    const CReal A = vm ? q * 1.4 * (l * 0.5 - S) : row.moment ? q * row.coef * l * l : q * row.coef * l;

    CReal C = craneValue * m_GFactor;
    if (row.gamma)
        C *= m_Input.m_Gamma;
    if (row.eta)
        C *= m_Input.m_Eta;
    const CReal total = vm ? C : A + C;
    const CReal result = m_Input.m_bUserForce && !computed ? m_Input.*row.user : total;
    if (!out || computed)
        return result;

    COutput& o = *out;
    const double scale = row.moment ? 1e-6 : 1e-3;
    const char* unit = row.moment ? " kN*m" : " kN";
    const char* symbol = row.moment ? "M" : "V";
    if (standalone) {
        o << row.heading << endl;
    } else {
        o.SetTitle(0);
        o << endl;
    }
    if (vm)
        o << title(0);
    if (q > 0.0 && std::fabs(q.toD()) > Tol()) {
        o << tab << row.addLabel << endl;
        o << tab << tab << symbol << sub(row.addSub) << row.formula << sub(row.horizontal ? "h" : "v");
        if (vm) {
            o << "*(l" << sub("0") << "/2-S)" << row.numbers << q << "×(" << l << "/2-" << S << ")";
        } else {
            o << "*l" << sub("0");
            if (row.moment)
                o << super("^2");
            o << row.numbers << q << "×" << l;
            if (row.moment)
                o << "×" << l;
        }
        o << "×10" << super(row.moment ? "^-6" : "^-3") << "=" << A * scale << unit << endl;
    } else {
        o << tab << row.zeroLabel << sub(row.addSub) << (row.moment ? "=0 kN*m" : "=0 kN") << endl;
    }
    // Mhp's text shows the lateral force that governs it.
    const CAL_TYPE textKind = kind;
    const bool swingText = (force == FORCE_MH && m_Result.m_nMhType == CAL_MH_SWING) || textKind == CAL_MHP_SWING;
    const bool ownText = force == FORCE_MH && m_Result.m_nMhType == CAL_MH_OWN;
    const CString craneText = ownText ? "取各自较大横向作用力(卡轨力或刹车力)后单轮横向作用力标准值："
                              : swingText ? "考虑卡轨力系数后单轮横向作用力标准值："
                                          : row.craneText;
    OutputRtfCraneLoad(pos, out, craneText, row.craneSub, textKind);
    if (!vm)
        o << "=" << C * scale << unit << endl;
    o << tab << row.totalLabel << sub(row.totalSub) << "=" << total * scale << unit << endl;
    if (force == FORCE_MH && m_Input.IsTwoCraneSame())
        o << tab << "(水平弯矩取竖向弯矩乘横向力与最大轮压之比，保留了竖向荷载的动力系数，"
          << "《荷载规范》5.3.1条只对竖向荷载计动力系数，此处偏于安全)" << endl;
    if (m_Input.m_bUserForce)
        o << tab << row.userLabel << sub(row.totalSub) << "=" << (m_Input.*row.user) * scale << unit << endl;
    return result;
}

CReal CCraneBeamForces::GetMaxMv(COutput* out, bool standalone) const
{
    return DesignForce(FORCE_MV, out, standalone);
}
CReal CCraneBeamForces::GetVm(COutput* out, bool standalone) const
{
    return DesignForce(FORCE_VM, out, standalone);
}
CReal CCraneBeamForces::GetMaxMh(COutput* out, bool standalone) const
{
    return DesignForce(FORCE_MH, out, standalone);
}
CReal CCraneBeamForces::GetMaxMvk(COutput* out, bool standalone) const
{
    return DesignForce(FORCE_MVK, out, standalone);
}
CReal CCraneBeamForces::GetMaxMhk(COutput* out, bool standalone) const
{
    return DesignForce(FORCE_MHK, out, standalone);
}
CReal CCraneBeamForces::GetMaxMvp(COutput* out, bool standalone) const
{
    return DesignForce(FORCE_MVP, out, standalone);
}
CReal CCraneBeamForces::GetMaxMhp(COutput* out, bool standalone) const
{
    return DesignForce(FORCE_MHP, out, standalone);
}
CReal CCraneBeamForces::GetVp(COutput* out, bool standalone) const
{
    return DesignForce(FORCE_VP, out, standalone);
}
CReal CCraneBeamForces::GetVd(COutput* out, bool standalone) const
{
    return DesignForce(FORCE_VD, out, standalone);
}

// --------------------------------------------------- arrangement text

namespace {

// The text of one crane load arrangement: the wheel loads, then the support
// shear, the shear beside the critical wheel or the moment under it, by
// statics of the simply supported span l with the wheels f … e on it and
// the critical wheel k.
struct ArrangementBook : CraneBeamKinds {
    COutput& o;
    const CCraneBeamInput& in;
    const CCraneBeamLoads& loads;
    const CReal& g;
    const CAL_TYPE kind;
    std::vector<CraneLoad> W;
    // The wheel loads as written, kg.
    std::vector<CReal> P;
    int first = 0, second = 0, n = 0, size = 0, f = 0, e = 0, k = 0;
    CReal l;
    // The two cranes stand on the span together.
    bool two = false;

    CReal L(int a, int b) const { return loads.GetTotalL(W, a, b); }
    CReal SumP(int a, int b) const
    {
        CReal s = 0.0;
        for (int j = a; j <= b; ++j)
            s += P[j];
        return s;
    }

    // The wheel loads as written: characteristic wheel loads for the
    // fatigue kinds (without αf, GB 50017-2003 6.2.3). With one crane or
    // identical cranes the design horizontal moment is the design vertical
    // one times the lateral ratio: its wheel forces carry the dynamic factor
    // μ (GB 50009-2001 5.3.1), and the text shows them so.
    bool DynamicLateral() const { return (kind == CAL_MH || kind == CAL_MH_SWING) && in.IsTwoCraneSame(); }
    void TakeWheelLoads()
    {
        const bool fatigue = kind == CAL_MVP || kind == CAL_MHP_SWING || kind == CAL_MHP || kind == CAL_VP;
        P.resize(W.size());
        for (int j = 0; j < size; ++j) {
            P[j] = W[j].m_P;
            if (fatigue)
                P[j] /= loads.GetAlphaF(j < n ? first : second, nullptr);
            if (DynamicLateral())
                P[j] *= in.m_Mu[j < n ? first : second];
        }
    }

    // The wheel load line of crane i (0 or 1): its first wheel in the row.
    void WheelLine(int i, const CString& craneText) const
    {
        const int firstWheel = i == first ? 0 : std::min(n, size - 1);
        o << tab << (i == 0 ? "吊车一" : "吊车二") << craneText << endl;
        o << tab << tab << "P" << sub(i == 0 ? "1" : "2") << "=";
        loads.GetCraneLoadFactor(kind, i, &o);
        if (DynamicLateral())
            o << "×" << in.m_Mu[i];
        o << "×10" << super("^3") << "=" << P[firstWheel] << " kg" << endl;
    }

    // Φ, the factors the force puts on its crane part: γQ (GB 50009-2001
    // 3.2.5) on design forces, the self-weight allowance η on vertical ones,
    // and g.
    CReal Phi() const
    {
        switch (kind) {
        case CAL_MV:
        case CAL_VM:
        case CAL_VD: return in.m_Gamma * in.m_Eta * g;
        case CAL_MH_SWING:
        case CAL_MH:
        case CAL_MH_OWN: return in.m_Gamma * g;
        case CAL_MVK:
        case CAL_MVP:
        case CAL_VP: return in.m_Eta * g;
        default: return g;
        }
    }
    void WritePhi() const
    {
        switch (kind) {
        case CAL_MV:
        case CAL_VM:
        case CAL_VD: o << in.m_Gamma << "×" << in.m_Eta << "×" << g; break;
        case CAL_MH_SWING:
        case CAL_MH:
        case CAL_MH_OWN: o << in.m_Gamma << "×" << g; break;
        case CAL_MVK:
        case CAL_MVP:
        case CAL_VP: o << in.m_Eta << "×" << g; break;
        default: o << g; break;
        }
    }

    // The support shear: each wheel times its distance to the far support
    // over l, the wheels of each crane summed.
    void SupportShear(const CString& craneSub) const
    {
        auto spanSum = [&](int from, int to) { // "-" L(f, j) for j = from … to
            for (int j = from; j <= to; ++j)
                o << "-" << L(f, j);
        };
        if (!two) {
            o << tab << "吊车竖向荷载作用下端部剪力：" << endl;
            o << tab << tab << "V" << sub(craneSub) << "=";
            WritePhi();
            o << "×" << P[f];
            if (f == e)
                o << "×1.0";
            else {
                o << "×(" << (e - f + 1) << "*" << l;
                spanSum(f + 1, e);
                o << ")/" << l;
            }
        } else {
            const int m = n - f, m2 = e - n + 1;
            o << tab << "吊车竖向荷载作用下端部剪力计算：" << endl;
            o << tab << tab << "V" << sub(craneSub) << "=";
            WritePhi();
            o << "×";
            if (m == 1) {
                o << "(" << P[f] << "×1.0";
            } else {
                o << "(" << P[f] << "×(" << m << "*" << l;
                spanSum(f + 1, f + m - 1);
                o << ")/" << l;
            }
            if (m2 == 1) {
                o << "+" << P[e] << "×(" << l << "-" << L(f, e) << ")/" << l << ")";
            } else {
                o << endl << tab << tab << tab << "+" << P[e] << "×(" << m2 << "*" << l;
                spanSum(f + m, e);
                o << ")/" << l << ")";
            }
        }
        o << "×10" << super("^-3");
    }

    // The shears left and right of the critical wheel, from the left
    // reaction R less the wheels left of it (m of the leading crane, m2 of
    // the other).
    void ShearAtMoment(const CReal& R, int m, int m2) const
    {
        const CReal phi = Phi();
        o << tab << "最大弯矩点左侧剪力计算：" << endl;
        o << tab << tab << "V" << sub("ml") << "=";
        WritePhi();
        if (k == f) {
            o << "×" << R;
        } else {
            o << "×(" << R;
            if (m > 0)
                o << "-" << P[f] << "×" << m;
            if (m2 > 0)
                o << "-" << P[e] << "×" << m2;
            o << ")";
        }
        const CReal vl = (k == f ? R : R - SumP(f, k - 1)) * phi * 1e-3;
        const CReal vr = (R - (k == f ? CReal(0.0) : SumP(f, k - 1)) - P[k]) * phi * 1e-3;
        o << "×10" << super("^-3") << "=" << vl << " kN" << endl;
        o << tab << "最大弯矩点右侧剪力计算：" << endl;
        o << tab << tab << "V" << sub("mr") << "=V" << sub("ml") << "-";
        WritePhi();
        o << "×" << P[k] << "×10" << super("^-3") << "=" << vr << " kN" << endl;
    }

    // The moment under the critical wheel at xc: R·xc less the wheels left
    // of it times their distances to it.
    void MomentAtWheel(const CString& craneSub, const CReal& R, const CReal& xc, int m, int m2) const
    {
        o << tab << "吊车梁跨中弯矩M" << sub(craneSub) << "计算：" << endl;
        o << tab << tab << "M" << sub(craneSub) << "=";
        WritePhi();
        // A group of wheels j1 … j2 left of k: L(j, k) alone or bracketed sums.
        auto groupTerm = [&](int j1, int j2) {
            if (j1 == j2) {
                o << L(j1, k);
                return;
            }
            o << "(";
            for (int j = j1; j <= j2; ++j)
                o << (j == j1 ? "" : "+") << L(j, k);
            o << ")";
        };
        if (!two) {
            if (k == f) {
                o << "×" << R << "×" << xc;
            } else if (k == f + 1) {
                o << "×(" << R << "×" << xc << "-" << P[f] << "×" << W[k].m_Dist << ")";
            } else {
                o << "×(" << R << "×" << xc << "-" << P[f] << "×";
                groupTerm(f, k - 1);
                o << ")";
            }
        } else if (m + std::max(m2, 0) == 0) {
            o << "×" << R << "×" << xc;
        } else if (std::max(m, 0) + std::max(m2, 0) == 1) {
            // Bracketed like every difference, so that the line evaluates to
            // the value it ends with.
            const int j = k - 1;
            o << "×(" << R << "×" << xc << "-" << P[j] << "×" << L(j, k) << ")";
        } else {
            o << "×(" << R << "×" << xc;
            if (m > 0) {
                o << "-" << P[f] << "×";
                groupTerm(f, f + m - 1);
            }
            if (m2 > 0) {
                o << "-" << P[k - 1] << "×";
                groupTerm(k - m2, k - 1);
            }
            o << ")";
        }
        o << "×10" << super("^-6");
    }
};

} // namespace

void CCraneBeamForces::OutputRtfCraneLoad(const CRANE_POS& pos, COutput* out, const CString& craneText,
                                          const CString& craneSub, CAL_TYPE kind) const
{
    ArrangementBook b{{}, *out, m_Input, m_Loads, m_GFactor, kind, {}, {}, 0, 0, 0, 0, 0, 0, 0, m_Input.m_Span, false};
    COutput& o = *out;
    int cranes = 1;
    m_Loads.GetCraneLoadByPos(pos, kind, b.W, cranes);
    m_Loads.RowCranes(pos, b.first, b.second);
    b.size = static_cast<int>(b.W.size());
    b.n = m_Input.GetCrane(b.first)->GetWheelCount();
    b.f = pos.m_nFirst;
    b.e = pos.m_nLast;
    b.k = pos.m_nKey;
    const int f = b.f, e = b.e, k = b.k, n = b.n;
    const CReal l = b.l;
    b.TakeWheelLoads();

    // 1: the wheel loads.
    if (b.size == 0)
        return;
    if (cranes == 1) {
        b.WheelLine(b.first, craneText);
    } else {
        b.WheelLine(0, craneText);
        if (m_Input.m_nCraneMode == 2)
            b.WheelLine(1, craneText);
    }
    // A stored arrangement that does not fit its row (a damaged record) has
    // no expression to show.
    if (f < 0 || f > k || k > e || e >= b.size)
        return;
    // Wheels of the leading crane are 0 … n−1; the two cranes stand on the
    // span together only when each has a wheel between f and e.
    b.two = cranes == 2 && f < n && e >= n;

    // 2: support shear.
    if (kind >= CAL_VD && kind != CAL_VM && kind != CAL_MH_OWN) {
        b.SupportShear(craneSub);
        return;
    }

    // 3: the resultant F of the wheels on the span at xc and the left
    // reaction R = F·a/l.
    const CReal xc = pos.m_Pos + b.L(f, k);
    const CReal F = b.SumP(f, e);
    const CReal a = l * 0.5 + (xc - l * 0.5);
    const CReal R = F * a / l;
    o << tab << "吊车荷载合力：F=" << b.P[f] << "×";
    if (b.two)
        o << (n - f) << "+" << b.P[e] << "×" << (e - n + 1);
    else
        o << (e - f + 1);
    o << "=" << F << "kg" << endl;
    o << tab << "左支座反力：R=" << F << "×" << a << "/" << l << "=" << R << "kg" << endl;

    // Wheels left of the critical one: m of the leading crane, m2 of the other.
    const int m = b.two ? std::min(n, k) - f : k - f;
    const int m2 = b.two ? k - std::max(f, n) : 0;

    // 4: the shears beside the critical wheel, or the moment under it.
    if (kind == CAL_VM)
        b.ShearAtMoment(R, m, m2);
    else
        b.MomentAtWheel(craneSub, R, xc, m, m2);
}

void CCraneBeamForces::UserPanelScales(CReal& kM, CReal& kV, CReal* computedMv, CReal* computedVd) const
{
    kM = 1.0;
    kV = 1.0;
    if (!m_Input.m_bUserForce)
        return;
    // The panels' forces come from the wheels' positions: the engineer's
    // largest moment and support shear scale them as they scale the
    // computed ones.
    const CReal Mv = DesignForce(FORCE_MV, nullptr, true, true), Vd = DesignForce(FORCE_VD, nullptr, true, true);
    if (computedMv)
        *computedMv = Mv;
    if (computedVd)
        *computedVd = Vd;
    if (std::fabs(Mv.toD()) > Tol())
        kM = m_Input.m_UserMv / Mv;
    if (std::fabs(Vd.toD()) > Tol())
        kV = m_Input.m_UserVd / Vd;
}

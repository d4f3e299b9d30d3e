// The crane loads of the crane beam: wheel rows and the load factor of each
// kind of calculation, the moving-load search of one wheel row (maximum
// moment, support shear, column reaction), the load guidance over the crane
// arrangements, and the web panel search. One engine serves every kind: a
// kind only chooses the load factors through GetCraneLoadFactor.
#include "CraneBeamLoads.h"

#include "CraneBeamDesign.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "Output.h"

namespace {

double Tol()
{
    return CReal::GetPrecision();
}

// The design wheel load text that GetF, GetMaxF and GetMaxF1 share:
// "F=γc*g*<factors>*μ*Pmax=" and the numbers, g being the local gravity the
// book's head states.
void WriteDesignWheelLoad(COutput& o, const char* factorSymbol, const char* factorSub, const CReal* factor,
                          const CReal& gamma, const CReal& g, const CReal& mu, const CReal& pmax, const CReal& F)
{
    o << tab << tab << "F=γ" << sub("c") << "*g*";
    if (factorSymbol) {
        o << factorSymbol;
        if (factorSub)
            o << sub(factorSub);
        o << "*";
    }
    o << "μ*P" << sub("max") << "=" << gamma << "×" << g << "×";
    if (factor)
        o << *factor << "×";
    o << mu << "×" << pmax << "=" << F * 0.001 << " kN" << endl;
}

} // namespace

// ------------------------------------------------------------ wheel rows

void CCraneBeamLoads::GetCraneLoad(const CPtr<CCrane>& a, const CPtr<CCrane>& b, const CReal& fa, const CReal& fb,
                                   std::vector<CraneLoad>& row) const
{
    row.clear();
    std::vector<CReal> la;
    a->GetLoad(la);
    const CReal wa = a->GetMaxWheelPress() * fa * 1000.0;
    for (size_t j = 0; j < la.size(); ++j)
        row.push_back(CraneLoad{wa, 1, j == 0 ? CReal(0.0) : la[j]});
    if (!b)
        return;
    std::vector<CReal> lb;
    b->GetLoad(lb);
    const CReal wb = b->GetMaxWheelPress() * fb * 1000.0;
    // The two cranes touch buffer to buffer.
    for (size_t j = 0; j < lb.size(); ++j)
        row.push_back(CraneLoad{wb, 2, j == 0 ? lb[0] + la[0] : lb[j]});
}

void CCraneBeamLoads::RowCranes(const CRANE_POS& pos, int& first, int& second) const
{
    if (pos.m_nLead == 0) {
        first = 0;
        second = m_Input.m_nCraneMode == 2 ? 1 : 0;
    } else {
        first = 1;
        second = 0;
    }
}

void CCraneBeamLoads::GetCraneLoadByPos(const CRANE_POS& pos, CAL_TYPE kind, std::vector<CraneLoad>& row,
                                        int& cranes) const
{
    int first = 0, second = 0;
    RowCranes(pos, first, second);
    cranes = pos.m_nLast < m_Input.GetCrane(first)->GetWheelCount() ? 1 : 2;
    const CReal f1 = GetCraneLoadFactor(kind, first, nullptr);
    if (cranes == 1)
        GetCraneLoad(m_Input.GetCrane(first), CPtr<CCrane>(), f1, 0.0, row);
    else
        GetCraneLoad(m_Input.GetCrane(first), m_Input.GetCrane(second), f1, GetCraneLoadFactor(kind, second, nullptr),
                     row);
}

CReal CCraneBeamLoads::GetTotalL(const std::vector<CraneLoad>& row, int a, int b) const
{
    CReal l = 0.0;
    for (int j = a + 1; j <= b; ++j)
        l += row[j].m_Dist;
    return l;
}

CReal CCraneBeamLoads::GetTotalP(const std::vector<CraneLoad>& row, int a, int b) const
{
    CReal p = row[a].m_P;
    for (int j = a + 1; j <= b; ++j)
        p += row[j].m_P;
    return p;
}

CReal CCraneBeamLoads::GetTotalM(const std::vector<CraneLoad>& row, int a, int b) const
{
    CReal m = 0.0;
    if (a <= b) {
        for (int j = a + 1; j <= b; ++j)
            m += row[j].m_P * GetTotalL(row, a, j);
    } else {
        for (int j = b; j < a; ++j)
            m += row[j].m_P * GetTotalL(row, j, a);
    }
    return m;
}

// ----------------------------------------------------------- load factors

CReal CCraneBeamLoads::GetCraneLoadFactor(CAL_TYPE kind, int i, COutput* out) const
{
    const int k = i == 0 ? 0 : 1;
    CPtr<CCrane> c = m_Input.GetCrane(k);
    const CReal pmax = c->GetMaxWheelPress();
    auto writeBraking = [&]() {
        if (out)
            *out << m_Input.m_Beta[k] << "×(" << c->GetHoistLoad() << "+" << c->GetLittleCraneWeight() << ")/2/"
                 << c->GetWheelCount();
    };
    auto writeTimesPmax = [&](const CReal& factor) {
        if (out)
            *out << factor << "×" << pmax;
    };
    switch (kind) {
    case CAL_MV:
    case CAL_VD:
    case CAL_VM:
    case CAL_RMAX: writeTimesPmax(m_Input.m_Mu[k]); return m_Input.m_Mu[k];
    case CAL_MH_SWING:
    case CAL_MHK_SWING:
    case CAL_RH_SWING: writeTimesPmax(m_Input.m_Alpha[k]); return m_Input.m_Alpha[k];
    case CAL_MH:
    case CAL_MHK:
    case CAL_RH: writeBraking(); return BrakeRatio(k);
    case CAL_MH_OWN:
    case CAL_RH_OWN: {
        int lateral = 0;
        const CReal r = HtoVRatio(k, lateral);
        if (lateral == 1)
            writeTimesPmax(r);
        else
            writeBraking();
        return r;
    }
    case CAL_MVP:
    case CAL_VP:
        if (out)
            *out << pmax;
        return GetAlphaF(k, nullptr);
    case CAL_MHP_SWING: writeTimesPmax(m_Input.m_Alpha[k]); return GetAlphaF(k, nullptr) * m_Input.m_Alpha[k];
    case CAL_MHP: writeBraking(); return GetAlphaF(k, nullptr) * BrakeRatio(k);
    case CAL_RMIN:
        if (out)
            *out << m_Input.m_Mu[k] << "×" << c->GetMinWheelPress();
        return pmax > 0.0 ? m_Input.m_Mu[k] * c->GetMinWheelPress() / pmax : CReal(0.0);
    default:
        if (out)
            *out << pmax;
        return 1.0;
    }
}

CReal CCraneBeamLoads::GetAlphaF(int i, COutput* out) const
{
    CPtr<CCrane> c = m_Input.GetCrane(i);
    const int grade = c->GetWorkGrade();
    const int hook = c->GetCraneType();
    const char* text = nullptr;
    const char* value = nullptr;
    CReal alpha = 0.0;
    if (grade > CCrane::GRADE_A4_A5) {
        if (hook == CCrane::CRANE_SOFT_HOOK) {
            alpha = 0.8;
            text = "重级工作制软钩吊车，取欠载效应的等效系数：α";
            value = "=0.8";
        } else if (hook == CCrane::CRANE_HARD_HOOK) {
            alpha = 1.0;
            text = "重级工作制硬钩吊车，取欠载效应的等效系数：α";
            value = "=1.0";
        }
    } else if (grade == CCrane::GRADE_A4_A5) {
        // Every medium-grade crane, whatever its hook.
        alpha = 0.5;
        text = "中级工作制软钩吊车，取欠载效应的等效系数：α";
        value = "=0.5";
    }
    if (out && text)
        *out << text << sub("f") << value << endl;
    return alpha;
}

bool CCraneBeamInput::IsTwoCraneSame() const
{
    if (m_nCraneMode < 2)
        return true;
    return std::fabs((m_Mu[0] - m_Mu[1]).toD()) < Tol() && m_Alpha[0] == m_Alpha[1] && m_Beta[0] == m_Beta[1] &&
           *GetCrane(1) == *GetCrane(0);
}

bool CCraneBeamLoads::IsHeavyWork() const
{
    return BeamWorkGrade() > CCrane::GRADE_A4_A5;
}

int CCraneBeamLoads::BeamWorkGrade() const
{
    const int first = m_Input.GetCrane(0)->GetWorkGrade();
    if (IsTwoCraneSame())
        return first;
    const int second = m_Input.GetCrane(1)->GetWorkGrade();
    return second > first ? second : first;
}

CReal CCraneBeamLoads::GetIncreaseFactor(int /*number*/, COutput* out) const
{
    // GB 50017-2003 4.1.3 gives 1.35 for a heavy-duty crane beam, whichever
    // of its cranes makes it heavy-duty.
    const bool heavy = IsHeavyWork();
    if (out) {
        if (heavy)
            *out << "重级工作制吊车梁，依《钢规》4.1.3取增大系数：ψ=1.35" << endl;
        else
            *out << "轻、中级工作制吊车梁，依《钢规》4.1.3取增大系数：ψ=1.0" << endl;
    }
    return heavy ? 1.35 : 1.0;
}

CReal CCraneBeamLoads::GetDecreaseFactor(int /*i*/, COutput* out) const
{
    // GB 50017-2003 4.3.1 reduces the wheel loads on a light- or
    // medium-duty beam: a beam that one heavy-duty crane makes heavy-duty
    // takes every crane's wheel unreduced.
    const bool heavy = IsHeavyWork();
    if (out) {
        if (heavy)
            *out << "重级工作制吊车梁，依《钢规》4.3.1取折减系数：ψ" << super("^'") << "=1.0" << endl;
        else
            *out << "轻、中级工作制吊车梁，依《钢规》4.3.1取折减系数：ψ" << super("^'") << "=0.9" << endl;
    }
    return heavy ? 1.0 : 0.9;
}

CReal CCraneBeamLoads::HtoVRatio(int i, int& kind) const
{
    const int k = i == 0 ? 0 : 1;
    const CReal x = BrakeRatio(k);
    kind = 0;
    if (x < m_Input.m_Alpha[k]) {
        kind = 1;
        return m_Input.m_Alpha[k];
    }
    return x;
}

CReal CCraneBeamLoads::GetF(int number, COutput* out) const
{
    const int k = number == 1 ? 0 : 1;
    const CReal pmax = m_Input.GetCrane(k)->GetMaxWheelPress();
    const CReal F = m_Input.m_Mu[k] * pmax * m_Input.m_Gamma * m_GFactor * 1000.0;
    if (out) {
        COutput& o = *out;
        o << tab << (number == 1 ? "第一台吊车轮压设计值计算：" : "第二台吊车轮压设计值计算：") << endl;
        o << tab << tab << "吊车最大轮压：P" << sub("max") << "=" << pmax << " t" << endl;
        WriteDesignWheelLoad(o, nullptr, nullptr, nullptr, m_Input.m_Gamma, m_GFactor, m_Input.m_Mu[k], pmax, F);
    }
    return F;
}

CReal CCraneBeamLoads::GetMaxF(COutput* out) const
{
    return GoverningWheelLoad(false, out);
}

CReal CCraneBeamLoads::GetMaxF1(COutput* out) const
{
    return GoverningWheelLoad(true, out);
}

CReal CCraneBeamLoads::GoverningWheelLoad(bool reduced, COutput* out) const
{
    // ψ belongs to the beam, the same for both cranes; ψ' to each crane.
    auto factor = [&](int i, COutput* o) { return reduced ? GetDecreaseFactor(i, o) : GetIncreaseFactor(i + 1, o); };
    int k = 0;
    CReal psi = factor(0, nullptr);
    CReal F = m_Input.m_Mu[0] * m_Input.GetCrane(0)->GetMaxWheelPress() * psi;
    if (!IsTwoCraneSame()) {
        const CReal psi2 = factor(1, nullptr);
        const CReal F2 = m_Input.m_Mu[1] * m_Input.GetCrane(1)->GetMaxWheelPress() * psi2;
        if (F2 > F) {
            F = F2;
            psi = psi2;
            k = 1;
        }
    }
    F = F * m_Input.m_Gamma * m_GFactor * 1000.0;
    if (out) {
        COutput& o = *out;
        const CReal pmax = m_Input.GetCrane(k)->GetMaxWheelPress();
        if (reduced)
            o << tab
              << (k == 0 ? "考虑4.3.1条折减系数后的最大轮压设计值按第一台吊车计算："
                         : "考虑4.3.1条折减系数后的最大轮压设计值按第二台吊车计算：");
        else
            o << tab
              << (k == 0 ? "考虑集中荷载增大系数后的最大轮压设计值按第一台吊车计算："
                         : "考虑集中荷载增大系数后的最大轮压设计值按第二台吊车计算：");
        o << endl << tab << tab << "吊车最大轮压：P" << sub("max") << "=" << pmax << " t" << endl << tab;
        if (reduced)
            o << tab;
        factor(k, out);
        WriteDesignWheelLoad(o, "ψ", reduced ? "'" : nullptr, &psi, m_Input.m_Gamma, m_GFactor, m_Input.m_Mu[k], pmax,
                             F);
    }
    return F;
}

CReal CCraneBeamLoads::GetT(COutput* out) const
{
    // Tr = P·e + 0.75·T·hR: the rail's eccentricity under the largest wheel
    // load with its factors (P = μ·ηv·Pmax, the book prints each) and the
    // lateral force acting at 0.75 of the rail's height. It is a
    // design-office rule for the torque check of crane beams, not a clause:
    // GB 50017-2003 has none. The lateral force is the larger of the
    // braking force of GB 50009-2001 5.1.2 and the sway force α·Pmax of
    // GB 50017-2003 3.2.2.
    const double e = 15.0; // rail eccentricity, mm
    struct Torque {
        CReal Pmax, P, T1, T2, T, Tr;
    };
    auto torque = [&](int k) {
        CPtr<CCrane> c = m_Input.GetCrane(k);
        Torque t;
        const int n = c->GetWheelCount();
        t.Pmax = c->GetMaxWheelPress();
        t.P = t.Pmax * m_Input.m_Mu[k] * m_Input.m_Eta;
        t.T1 = n > 0
                   ? (c->GetHoistLoad() + c->GetLittleCraneWeight()) * m_Input.m_Beta[k] * 0.5 / static_cast<double>(n)
                   : CReal(0.0);
        t.T2 = c->GetMaxWheelPress() * m_Input.m_Alpha[k];
        t.T = t.T1 > t.T2 ? t.T1 : t.T2;
        t.Tr = t.P * e + t.T * m_Input.m_RailH * 0.75;
        return t;
    };
    int k = 0;
    Torque t = torque(0);
    if (m_Input.m_nCraneMode == 2) {
        const Torque t2 = torque(1);
        if (t2.Tr > t.Tr) {
            t = t2;
            k = 1;
        }
    }
    const CReal result = t.Tr * m_Input.m_Gamma * m_GFactor * 1000.0;
    if (out) {
        COutput& o = *out;
        o << tab << "吊车侧向力和轨道偏心引起扭矩T" << sub("r") << (k == 0 ? "由第一台吊车控制" : "由第二台吊车控制")
          << endl;
        o << tab << "吊车最大轮压标准值：P" << sub("max") << "=" << t.Pmax << " t" << endl;
        o << tab << "计入动力系数和竖向荷载增大系数的轮压：P=μ*η" << sub("v") << "*P" << sub("max") << "="
          << m_Input.m_Mu[k] << "×" << m_Input.m_Eta << "×" << t.Pmax << "=" << t.P << " t" << endl;
        o << tab << "吊车最大制动力标准值：T" << sub("1") << "=" << t.T1 << " t" << endl;
        o << tab << "吊车最大摆动力标准值：T" << sub("2") << "=" << t.T2 << " t" << endl;
        o << tab << "吊车最大侧向力标准值：T"
          << "=max(T" << sub("1") << ", T" << sub("2") << ")=" << t.T << " t" << endl;
        o << tab << "吊车侧向力和轨道偏心引起扭矩：" << endl;
        o << tab << tab << "T" << sub("r") << "=γ" << sub("c") << "*g*"
          << "(P*e+0.75*T*h" << sub("r") << ")" << endl;
        o << tab << tab << tab << "=" << m_Input.m_Gamma << "×" << m_GFactor << "×(" << t.P << "×" << e << "+0.75×"
          << t.T << "×" << m_Input.m_RailH << ")×10" << super("^-3") << endl;
        o << tab << tab << tab << "=" << result * 1e-6 << " kN*m" << endl;
    }
    return result;
}

// -------------------------------------------------------- one wheel row

bool CCraneBeamLoads::CheckMaxMCal(const std::vector<CraneLoad>& row, const CReal& l, int a, int b, int k,
                                   CReal& xk) const
{
    const int n = static_cast<int>(row.size());
    const CReal R = GetTotalP(row, a, b);
    // Wheels without load (a factor of 0) have no resultant to place.
    if (!(R > 0.0))
        return false;
    // Wheel k and the resultant of a … b symmetric about mid-span.
    const CReal xR = GetTotalM(row, a, b) / R;
    const CReal e = GetTotalL(row, a, k) - xR;
    xk = l * 0.5 + e * 0.5;
    const double t = Tol();
    const double xa = (xk - GetTotalL(row, a, k)).toD();
    const double xb = (xk + GetTotalL(row, k, b)).toD();
    // Exactly a … b on the span: a wheel on a support carries nothing, so it
    // may count on either side.
    if (xa < -t || xb > l.toD() + t)
        return false;
    if (a > 0 && xa - row[a].m_Dist.toD() > t)
        return false;
    if (b < n - 1 && xb + row[b + 1].m_Dist.toD() < l.toD() - t)
        return false;
    return true;
}

CReal CCraneBeamLoads::GetMaxMForOneCL(const std::vector<CraneLoad>& row, const CReal& l, CReal& V, CRANE_POS& pos,
                                       const CReal& mixFactor) const
{
    const int n = static_cast<int>(row.size());
    const CReal half = l * 0.5;
    // The additional vertical load's design shear at x, in the units of the
    // crane part (the callers multiply it by γc·g·η).
    const CReal G = m_Input.m_Gamma * m_GFactor * m_Input.m_Eta;
    auto uniformShear = [&](const CReal& x) {
        return std::fabs(G.toD()) < Tol() ? CReal(0.0) : m_Input.m_AddVLoad * 1.4 * (half - x) / G;
    };
    // The absolute maximum stands under some wheel k with some group a … b
    // on the span; for that wheel and group the moment peaks where k and the
    // group's resultant are symmetric about mid-span, and only a placement
    // that keeps exactly that group on the span is real. Every wheel of every
    // group is tried, the later of equal moments kept.
    CReal Mmax = 0.0;
    for (int a = 0; a < n; ++a) {
        for (int b = a; b < n; ++b) {
            const CReal f = row[b].m_nCrane != row[a].m_nCrane ? mixFactor : CReal(1.0);
            const CReal R = GetTotalP(row, a, b);
            for (int k = b; k >= a; --k) {
                CReal xk;
                if (!CheckMaxMCal(row, l, a, b, k, xk))
                    continue;
                const CReal M = R * xk * xk / l - GetTotalM(row, k, a);
                if (!(M * f >= Mmax))
                    continue;
                Mmax = M * f;
                const CReal leftOfK = k > a ? GetTotalP(row, a, k - 1) : CReal(0.0);
                const CReal vl = R * xk / l - leftOfK + uniformShear(xk);
                const CReal vr = vl - row[k].m_P;
                V = f * std::max(std::fabs(vl.toD()), std::fabs(vr.toD()));
                pos.m_Pos = xk - GetTotalL(row, a, k);
                pos.m_nFirst = a;
                pos.m_nLast = b;
                pos.m_nKey = k;
            }
        }
    }
    return Mmax;
}

CReal CCraneBeamLoads::GetMaxVForOneCL(const std::vector<CraneLoad>& row, const CReal& l, CRANE_POS& pos,
                                       const CReal& mixFactor, CAL_TYPE kind) const
{
    const int n = static_cast<int>(row.size());
    const bool support = kind == CAL_VD || kind == CAL_VP;
    pos.m_Pos = 0.0;
    CReal Vmax = 0.0;
    CReal f = 1.0;
    for (int w = 0; w < n; ++w) {
        CReal V = row[w].m_P;
        bool mixed = false;
        int jEnd = w + 1;
        for (; jEnd < n; ++jEnd) {
            const CReal s = GetTotalL(row, w, jEnd);
            if (!(s < l))
                break;
            V += row[jEnd].m_P * (l - s) / l;
            mixed = mixed || row[jEnd].m_nCrane != row[w].m_nCrane;
        }
        int mFirst = w;
        if (!support) {
            for (int m = w - 1; m >= 0; --m) {
                const CReal s = GetTotalL(row, m, w);
                if (!(s < l))
                    break;
                V += row[m].m_P * (l - s) / l;
                mixed = mixed || row[m].m_nCrane != row[w].m_nCrane;
                mFirst = m;
            }
        }
        if (mixed)
            f = mixFactor;
        if (V * f > Vmax) {
            Vmax = V * f;
            pos.m_nLast = jEnd - 1;
            pos.m_nKey = w;
            pos.m_nFirst = support ? w : mFirst;
            if (!support)
                pos.m_Pos = l - GetTotalL(row, mFirst, w);
        }
    }
    return Vmax;
}

// ------------------------------------------------------- arrangements

CReal CCraneBeamLoads::SearchArrangements(const std::vector<Arrangement>& list, CRANE_POS& pos, CReal* V,
                                          CAL_TYPE kind) const
{
    // The first arrangement is searched into the caller's position (and
    // shear); a later one replaces it only when larger by more than the
    // tolerance.
    CReal best = 0.0;
    std::vector<CraneLoad> row;
    for (size_t i = 0; i < list.size(); ++i) {
        const Arrangement& arr = list[i];
        GetCraneLoad(m_Input.GetCrane(arr.a), arr.b < 0 ? CPtr<CCrane>() : m_Input.GetCrane(arr.b), arr.fa, arr.fb,
                     row);
        CRANE_POS fresh;
        CReal v = 0.0;
        CRANE_POS& p = i == 0 ? pos : fresh;
        CReal& shear = i == 0 && V ? *V : v;
        const CReal m = V ? GetMaxMForOneCL(row, m_Input.m_Span, shear, p, 1.0)
                          : GetMaxVForOneCL(row, m_Input.m_Span, p, 1.0, kind);
        if (i == 0) {
            best = m;
            pos.m_nLead = arr.lead;
        } else if (best < m) {
            best = m;
            fresh.m_nLead = arr.lead;
            pos = fresh;
            if (V)
                *V = v;
        }
    }
    return best;
}

CReal CCraneBeamLoads::GetMaxM(CRANE_POS& pos, CReal& V, CAL_TYPE kind) const
{
    const bool design = kind <= CAL_MH || kind == CAL_MH_OWN;
    const CReal f1 = GetCraneLoadFactor(kind, 0, nullptr);
    std::vector<Arrangement> list;
    if (m_Input.m_nCraneMode == 0) {
        list.push_back({0, -1, f1, 0.0, 0});
    } else if (IsTwoCraneSame()) {
        if (design) {
            list.push_back({0, 0, f1, f1, 0});
            list.push_back({0, -1, f1, 0.0, 0});
        } else {
            list.push_back({0, -1, f1, 0.0, 0});
        }
    } else {
        const CReal f2 = GetCraneLoadFactor(kind, 1, nullptr);
        const bool distinct = m_Input.m_Crane[0] != m_Input.m_Crane[1];
        if (design) {
            list.push_back({0, 1, f1, f2, 0});
            if (distinct || std::fabs((f1 - f2).toD()) > Tol())
                list.push_back({1, 0, f2, f1, 1});
            list.push_back({0, -1, f1, 0.0, 0});
            list.push_back({1, -1, f2, 0.0, 1});
        } else {
            // One crane at a time: the second alone too when its crane or
            // its factor differs (the same crane may brake harder with a
            // larger β of its own).
            list.push_back({0, -1, f1, 0.0, 0});
            if (distinct || std::fabs((f1 - f2).toD()) > Tol())
                list.push_back({1, -1, f2, 0.0, 1});
        }
    }
    return SearchArrangements(list, pos, &V, kind);
}

CReal CCraneBeamLoads::GetMaxV(CRANE_POS& pos, CAL_TYPE kind) const
{
    const CReal f1 = GetCraneLoadFactor(kind, 0, nullptr);
    std::vector<Arrangement> list;
    if (m_Input.m_nCraneMode == 0) {
        list.push_back({0, -1, f1, 0.0, 0});
    } else if (IsTwoCraneSame()) {
        if (kind == CAL_VP)
            list.push_back({0, -1, f1, 0.0, 0});
        else
            list.push_back({0, 0, f1, f1, 0});
    } else {
        const CReal f2 = GetCraneLoadFactor(kind, 1, nullptr);
        if (kind == CAL_VP) {
            list.push_back({0, -1, f1, 0.0, 0});
            list.push_back({1, -1, f2, 0.0, 1});
        } else {
            list.push_back({0, 1, f1, f2, 0});
            list.push_back({1, 0, f2, f1, 1});
        }
    }
    return SearchArrangements(list, pos, nullptr, kind);
}

CReal CCraneBeamLoads::GoverningLateral(std::initializer_list<CAL_TYPE> kinds,
                                        const std::function<CReal(CAL_TYPE, CRANE_POS&)>& search, CRANE_POS& pos,
                                        int32_t& type) const
{
    CReal best = 0.0;
    bool first = true;
    for (const CAL_TYPE kind : kinds) {
        CRANE_POS p;
        const CReal m = search(kind, p);
        if (first || m > best) {
            best = m;
            pos = p;
            type = kind;
        }
        first = false;
    }
    return best;
}

CReal CCraneBeamLoads::OneCraneLateralM(bool fatigue, CRANE_POS& pos, CAL_TYPE& kind) const
{
    auto moment = [&](CAL_TYPE k, CRANE_POS& p) {
        CReal v;
        return GetMaxM(p, v, k);
    };
    // GB 50017-2003 A.1.2: the horizontal deflection is that of the largest
    // crane under the load code's lateral load (GB 50009-2001 5.1.2, the
    // braking force); the swing force of 3.2.2 is for strength, stability
    // and connections only. Each crane alone: the crane of the largest
    // vertical moment need not brake the hardest.
    if (!fatigue) {
        kind = CAL_MHK;
        return moment(CAL_MHK, pos);
    }
    // Fatigue takes one crane too (GB 50017-2003 6.2.3), each alone with
    // its larger lateral force weighted by its αf as the vertical fatigue
    // moment is; with one crane on the span all braking or all swaying
    // holds each crane's own larger force already.
    const bool swing = m_Input.m_Alpha[0] > 0.0 || m_Input.m_Alpha[1] > 0.0;
    int32_t type = CAL_MHP;
    const CReal m = swing ? GoverningLateral({CAL_MHP, CAL_MHP_SWING}, moment, pos, type) : moment(CAL_MHP, pos);
    kind = static_cast<CAL_TYPE>(type);
    const CReal alpha = GetAlphaF(pos.m_nLead == 0 ? 0 : 1, nullptr);
    return alpha > 0.0 ? m / alpha : CReal(0.0);
}

void CCraneBeamLoads::GuideLoad(CCraneBeamResults& result) const
{
    const bool one = m_Input.m_nCraneMode == 0;
    const bool same = IsTwoCraneSame();
    const bool swing = m_Input.m_Alpha[0] > 0.0 || m_Input.m_Alpha[1] > 0.0;
    // The one-crane results divide by μ1; without a dynamic factor they come
    // from the characteristic wheel loads themselves.
    const bool divideByMu = std::fabs(m_Input.m_Mu[0].toD()) >= Tol();

    // 1, 2: design vertical moment and support shear.
    result.m_Mv = GetMaxM(result.m_PosMv, result.m_VAtMv, CAL_MV);
    result.m_Vd = GetMaxV(result.m_PosVd, CAL_VD);

    // 3: horizontal moment. With one crane or identical cranes it is the
    // design vertical moment times the ratio of crane 1, the crane these
    // arrangements carry.
    if (same) {
        int kind = 0;
        result.m_Mh = HtoVRatio(0, kind) * result.m_Mv;
        result.m_nMhType = kind == 0 ? CAL_MH : CAL_MH_SWING;
        result.m_PosMh = result.m_PosMv;
    } else {
        // All cranes braking, all swaying, and, by GB 50017-2003 3.2.2 with
        // GB 50009-2001 5.1.2, each crane with its own larger force, the
        // heavy-duty one swaying while the other brakes.
        auto moment = [&](CAL_TYPE kind, CRANE_POS& p) {
            CReal v;
            return GetMaxM(p, v, kind);
        };
        result.m_Mh =
            swing ? GoverningLateral({CAL_MH, CAL_MH_SWING, CAL_MH_OWN}, moment, result.m_PosMh, result.m_nMhType)
                  : GoverningLateral({CAL_MH}, moment, result.m_PosMh, result.m_nMhType);
    }

    // 4: characteristic vertical moment.
    CReal v;
    if (one && divideByMu) {
        result.m_Mvk = result.m_Mv / m_Input.m_Mu[0];
        result.m_PosMvk = result.m_PosMv;
    } else {
        result.m_Mvk = GetMaxM(result.m_PosMvk, v, CAL_MVK);
    }

    // 5, the deflection limit of the beam's duty, the design sets from the
    // cranes after the search.

    // 6: fatigue, without the fatigue coefficient; light-duty cranes have
    // no αf to divide by.
    if (FatigueApplies()) {
        auto leadAlphaF = [&](const CRANE_POS& p) { return GetAlphaF(p.m_nLead == 0 ? 0 : 1, nullptr); };
        if (one) {
            result.m_Mvp = result.m_Mvk;
            result.m_PosMvp = result.m_PosMvk;
        } else if (same) {
            result.m_Mvp = result.m_Mvk;
            result.m_PosMvp = result.m_PosMvk;
        } else {
            // Each crane alone weighted by its own αf, the larger kept: the
            // crane of the larger moment need not give the larger range
            // (its wheels stand farther apart, its duty is lighter).
            result.m_Mvp = GetMaxM(result.m_PosMvp, v, CAL_MVP);
            result.m_Mvp /= leadAlphaF(result.m_PosMvp);
        }
        if (one && divideByMu) {
            result.m_Vp = result.m_Vd / m_Input.m_Mu[0];
            result.m_PosVp = result.m_PosVd;
        } else {
            result.m_Vp = GetMaxV(result.m_PosVp, CAL_VP);
            result.m_Vp /= leadAlphaF(result.m_PosVp);
        }
    }

    // 7: column reactions.
    result.m_Rmax = GetMaxV(result.m_PosRmax, CAL_RMAX);
    if (same) {
        CPtr<CCrane> c = m_Input.GetCrane(0);
        const CReal pmax = c->GetMaxWheelPress();
        result.m_Rmin = pmax > 0.0 ? result.m_Rmax * c->GetMinWheelPress() / pmax : CReal(0.0);
        result.m_PosRmin = result.m_PosRmax;
        // GB 50009-2001 5.3.1 puts the dynamic factor on vertical loads
        // only: the lateral reaction is that of the characteristic wheels,
        // as with two different cranes.
        const CReal x = BrakeRatio(0), mu = m_Input.m_Mu[0];
        const CReal Rk = std::fabs(mu.toD()) >= Tol() ? result.m_Rmax / mu : CReal(0.0);
        result.m_Rh = Rk * (x > m_Input.m_Alpha[0] ? x : m_Input.m_Alpha[0]);
        result.m_PosRh = result.m_PosRmax;
    } else {
        result.m_Rmin = GetMaxV(result.m_PosRmin, CAL_RMIN);
        // The lateral arrangements of the horizontal moment: the reaction
        // loads the brake structure's connection to the column (3.2.2).
        auto reaction = [&](CAL_TYPE kind, CRANE_POS& p) { return GetMaxV(p, kind); };
        result.m_Rh =
            swing ? GoverningLateral({CAL_RH, CAL_RH_SWING, CAL_RH_OWN}, reaction, result.m_PosRh, result.m_nRhType)
                  : GoverningLateral({CAL_RH}, reaction, result.m_PosRh, result.m_nRhType);
    }
}

// ------------------------------------------------------------ web panels

CReal CCraneBeamLoads::PanelMeanV(const CReal& L, const CReal& XL, const CReal& XR, const CReal& X, PanelSide side)
{
    switch (side) {
    case PANEL_LEFT: return -X / L;
    case PANEL_RIGHT: return (L - X) / L;
    default: return ((L + XL - XR) * X - L * XL) / L / (XR - XL);
    }
}

CReal CCraneBeamLoads::PanelMeanM(const CReal& L, const CReal& XL, const CReal& XR, const CReal& X, PanelSide side)
{
    switch (side) {
    case PANEL_LEFT: return X * (L * 2.0 - XL - XR) * 0.5 / L;
    case PANEL_RIGHT: return (L - X) * (XL + XR) * 0.5 / L;
    default: return ((L - X) * (X * X - XL * XL) + X * (L * 2.0 - X - XR) * (XR - X)) * 0.5 / L / (XR - XL);
    }
}

CReal CCraneBeamLoads::PanelUniformM(const CReal& L, const CReal& XL, const CReal& XR, double end) const
{
    const double l = L.toD(), e = end > l ? end : l, xl = XL.toD(), xr = XR.toD(), q = m_Input.m_AddVLoad.toD() * 1.4;
    // On the overhang M(s) = −q·(e − s)²/2, over the span R·s − q·s²/2 with
    // the left reaction R of the load over 0 … e.
    if (!(xl < l) && xr > xl) {
        const double u = e - xl, v = e - xr;
        return -q * (u * u * u - v * v * v) / (6.0 * (xr - xl));
    }
    const double R = q * e * (l - 0.5 * e) / l;
    return R * 0.5 * (xl + xr) - q * (xr * xr + xl * xr + xl * xl) / 6.0;
}

CReal CCraneBeamLoads::PanelUniformV(const CReal& L, const CReal& XL, const CReal& XR, double end) const
{
    // The mean of the design shear over the panel: R − q·s over the span,
    // q·(e − s) on the overhang.
    const double l = L.toD(), e = end > l ? end : l, xl = XL.toD(), xr = XR.toD(), q = m_Input.m_AddVLoad.toD() * 1.4;
    if (!(xl < l))
        return q * (e - 0.5 * (xl + xr));
    const double R = q * e * (l - 0.5 * e) / l;
    return R - q * 0.5 * (xl + xr);
}

void CCraneBeamLoads::GetMaxPSForOneCL(const std::vector<CraneLoad>& row, CRANE_POS& pos, PartStableInfo& rec,
                                       const PanelCheck& check, const CReal& L, const CReal& XL, const CReal& XR,
                                       double end, const CReal& kM, const CReal& kV) const
{
    rec.m_Value = 0.0;
    const int n = static_cast<int>(row.size());
    if (n == 0 || !(XR > XL))
        return;
    const CReal Mq = PanelUniformM(L, XL, XR, end);
    const CReal Vq = PanelUniformV(L, XL, XR, end);
    const CReal G = m_Input.m_Gamma * m_GFactor * m_Input.m_Eta;
    const int lead = pos.m_nLead == 0 ? 0 : 1;
    const CReal psiLead = GetDecreaseFactor(lead, nullptr);
    const CReal psiOther = GetDecreaseFactor(1 - lead, nullptr);
    const int nLead = m_Input.GetCrane(lead)->GetWheelCount();
    auto reduced = [&](int j) { return row[j].m_P * (j < nLead ? psiLead : psiOther); };
    // Wheel j's offset from wheel 0.
    std::vector<double> offset(n, 0.0);
    for (int j = 1; j < n; ++j)
        offset[j] = offset[j - 1] + row[j].m_Dist.toD();
    const double xl = XL.toD(), xr = XR.toD(), l = L.toD(), e = end > l ? end : l;
    // A panel on the overhang beyond the right support: only the wheels
    // beyond a section load it, as a cantilever (V = 1, M = −(x − s) of a
    // unit load at x right of the section s), and its moment hogs.
    const bool overhang = !(xl < l);
    auto meanV = [&](double x, PanelSide side) {
        if (!overhang)
            return PanelMeanV(L, XL, XR, x, side);
        return side == PANEL_LEFT ? CReal(0.0) : side == PANEL_RIGHT ? CReal(1.0) : CReal((x - xl) / (xr - xl));
    };
    auto meanM = [&](double x, PanelSide side) {
        if (!overhang)
            return PanelMeanM(L, XL, XR, x, side);
        if (side == PANEL_LEFT)
            return CReal(0.0);
        if (side == PANEL_RIGHT)
            return CReal(-(x - 0.5 * (xl + xr)));
        return CReal(-(x - xl) * (x - xl) * 0.5 / (xr - xl));
    };

    // The row with wheel 0 at x0: the check value, and the position kept
    // when it governs; -1 without a wheel over the panel (its ends
    // included), whose largest wheel gives F. The wheels on the span give
    // the mean shear and moment.
    auto evaluate = [&](double x0) {
        CReal V = 0.0, M = 0.0, Fmax = 0.0;
        int key = -1, first = -1, last = -1;
        for (int j = 0; j < n; ++j) {
            const double x = x0 + offset[j];
            if (!(x > 0.0) || !(x < e))
                continue;
            if (first < 0)
                first = j;
            last = j;
            const PanelSide side = !(x > xl) ? PANEL_LEFT : !(x < xr) ? PANEL_RIGHT : PANEL_INSIDE;
            V += row[j].m_P * meanV(x, side);
            M += row[j].m_P * meanM(x, side);
            if (x >= xl && x <= xr && (key < 0 || reduced(j) > Fmax)) {
                Fmax = reduced(j);
                key = j;
            }
        }
        if (key < 0)
            return -1.0;
        const CReal F = Fmax * m_Input.m_Gamma * m_GFactor;
        V = (G * V + Vq) * kV;
        M = (G * M + Mq) * kM;
        const CReal c = check(F, V, M);
        // Plain numbers: a gain below the comparison tolerance still counts.
        if (c.toD() > rec.m_Value.toD()) {
            pos.m_nKey = key;
            pos.m_nFirst = first;
            pos.m_Pos = x0 + offset[first];
            pos.m_nLast = last;
            rec.m_F = F;
            rec.m_M = M;
            rec.m_V = V;
            rec.m_Value = c;
        }
        return c.toD();
    };

    // Every position with a wheel over the panel: between those where a
    // wheel reaches a support or a panel end the mean shear and moment
    // change smoothly and F stays. Those positions and a wheel over the
    // panel's middle are taken as they are; each stretch between them is
    // sampled and its best sample refined by golden sections, which finds
    // the extremes of the moment and the shear within the panel.
    const double lo = xl - offset[n - 1], hi = xr;
    std::vector<double> cuts = {lo, hi};
    for (int j = 0; j < n; ++j) {
        for (double at : {0.0, xl, 0.5 * (xl + xr), xr, l, e}) {
            const double x0 = at - offset[j];
            if (x0 > lo && x0 < hi)
                cuts.push_back(x0);
        }
    }
    // From the right: of equal values the first wheels' position stays.
    std::sort(cuts.begin(), cuts.end(), std::greater<double>());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    for (double x0 : cuts)
        evaluate(x0);
    const int kSamples = 8;
    const int kRefine = 60;
    const double golden = 0.5 * (std::sqrt(5.0) - 1.0);
    for (size_t k = 0; k + 1 < cuts.size(); ++k) {
        const double a = cuts[k + 1], b = cuts[k];
        if (!(b - a > Tol()))
            continue;
        const double h = (b - a) / (kSamples + 1);
        int best = 0;
        double bestValue = -1.0;
        for (int i = 1; i <= kSamples; ++i) {
            const double v = evaluate(a + h * i);
            if (v > bestValue) {
                bestValue = v;
                best = i;
            }
        }
        // No wheel over the panel anywhere in the stretch.
        if (best == 0)
            continue;
        double u = a + h * (best - 1), v = a + h * (best + 1);
        double c = v - golden * (v - u), d = u + golden * (v - u);
        double fc = evaluate(c), fd = evaluate(d);
        for (int it = 0; it < kRefine && v - u > Tol(); ++it) {
            if (fc >= fd) {
                v = d;
                d = c;
                fd = fc;
                c = v - golden * (v - u);
                fc = evaluate(c);
            } else {
                u = c;
                c = d;
                fc = fd;
                d = u + golden * (v - u);
                fd = evaluate(d);
            }
        }
    }
}

CReal CCraneBeamLoads::BrakeRatio(int i) const
{
    const int k = i == 0 ? 0 : 1;
    CPtr<CCrane> c = m_Input.GetCrane(k);
    const int n = c->GetWheelCount();
    const CReal p = c->GetMaxWheelPress();
    if (n <= 0 || !(p > 0.0))
        return 0.0;
    return m_Input.m_Beta[k] * (c->GetHoistLoad() + c->GetLittleCraneWeight()) * 0.5 / static_cast<double>(n) / p;
}

bool CCraneBeamLoads::FatigueApplies() const
{
    return IsHeavyWork() || (m_Input.m_bFatigue && BeamWorkGrade() >= CCrane::GRADE_A4_A5);
}

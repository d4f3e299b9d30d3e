#include "RPurlineDesign.h"

#include <cmath>

#include "Code.h"
#include "CodeStress.h"
#include "Mat.h"
#include "Output.h"
#include "PurlinHelpers.h"
#include "QuarvOutput.h"
#include "SecBase.h"
#include "StoredMembers.h"

namespace {

const double kDeg = 180.0 / 3.1415926535897;

// Shown units: kN/m² from N/mm², m from mm, kN from N, kN·m from N·mm.
CReal KNm2(const CReal& v)
{
    return v * CReal(1000.0);
}
CReal M(const CReal& v)
{
    return v / CReal(1000.0);
}
CReal KN(const CReal& v)
{
    return v / CReal(1000.0);
}
CReal KNm(const CReal& v)
{
    return v * CReal(1e-6);
}

// The roof purlin's own members in stream order, after every purlin's: the
// record, the assignment and the comparison walk this one list.
const auto VisitRoofPurlinOwn = [](auto& v) {
    using D = CRPurlineDesign;
    v.Int(&D::m_bPanelRestraint);
    v.Angle(&D::m_RoofSlope);
    v.AreaLoad(&D::m_PanelWeight);
    v.AreaLoad(&D::m_RoofLive);
    v.Real(&D::m_ConstructionLoad);
    v.AreaLoad(&D::m_AshLoad);
    v.AreaLoad(&D::m_SnowLoad);
};

} // namespace

template <class V>
void CRPurlineDesign::StoredMembers(V& v)
{
    v.Part(stored::Inherited<CPurlineDesign>());
    VisitRoofPurlinOwn(v);
}

template class TStoredDesign<CRPurlineDesign, CPurlineDesign>;

void CRPurlineDesign::OutputHead()
{
    if (!m_pOutput || !m_pSec)
        return;
    COutput& o = *m_pOutput;
    o.SetPrecision(3);
    o << title(1) << title << "屋檩计算书" << endl << title(0) << endl;
    CQuarvOutput::OutputHead(o);
    o << title(2) << title << " 设计资料" << title(0) << endl;
    OutputCodeAndGeometry("檩条");
    o << tab << "屋面的坡度角为" << m_RoofSlope * CReal(kDeg) << "度；" << endl;
    OutputModel("檩条");
    o << tab << (m_bPanelRestraint ? "屋面板能阻止檩条的侧向失稳；" : "屋面板不能阻止檩条的侧向失稳；") << endl;
    OutputSec();
    o << endl;
    WriteSection(&o, " 荷载标准值");
    // Area loads count in the unit shown, kN/m²: in N/mm² every usual load
    // lies within the CReal precision of zero.
    if (!IsZero(m_SelfWeight) || !IsZero(KNm2(m_PanelWeight)) || !IsZero(KNm2(m_OtherDead))) {
        o << "恒载：";
        if (!IsZero(KNm2(m_PanelWeight)))
            o << tab << "面板自重: " << KNm2(m_PanelWeight) << "kN/m" << super("^2") << endl << tab;
        if (!IsZero(m_SelfWeight))
            o << tab << "檩条自重: " << m_SelfWeight << "kN/m" << endl << tab;
        if (!IsZero(KNm2(m_OtherDead))) {
            o << tab << "其它自重: " << KNm2(m_OtherDead) << "kN/m" << super("^2") << endl << tab;
            o << tab << (m_bExcludeOtherDead ? "其他自重不参与风吸力组合" : "其他自重参与风吸力组合") << endl << tab;
        }
    }
    if (!IsZero(KNm2(m_RoofLive)) || !IsZero(KNm2(m_SnowLoad)) || !IsZero(KNm2(m_AshLoad)) ||
        !IsZero(m_ConstructionLoad)) {
        o << "活载：";
        if (!IsZero(KNm2(m_RoofLive)))
            o << tab << "屋面活载: " << KNm2(m_RoofLive) << "kN/m" << super("^2") << endl << tab;
        if (!IsZero(KNm2(m_SnowLoad)))
            o << tab << tab << "雪荷载: " << KNm2(m_SnowLoad) << "kN/m" << super("^2") << endl << tab;
        if (!IsZero(KNm2(m_AshLoad)))
            o << tab << tab << "积灰荷载: " << KNm2(m_AshLoad) << "kN/m" << super("^2") << endl << tab;
        if (!IsZero(m_ConstructionLoad))
            o << tab << tab << "施工荷载: " << KN(m_ConstructionLoad) << "kN" << endl << tab;
    }
    if (!IsZero(m_LongWindForce))
        o << "檩条兼做屋面支撑系杆时，承受的纵向风荷载：N=" << KN(m_LongWindForce) << "kN" << endl << tab;
    OutputWind();
}

CRPurlineDesign::Forces CRPurlineDesign::ComputeForces() const
{
    Forces f;
    f.s = m_Spacing;
    f.L = m_Span;
    f.ns = m_bSimple ? 1 : m_nSpans;
    f.nr = m_nSagRods;
    f.ly = f.L / CReal(f.nr + 1.0);
    f.a = m_RoofSlope;
    // A Z section bends about its principal axes: the load angle is the
    // principal-axis angle less the slope.
    if (m_pSec->GetType() == "Sec.Base.Z")
        f.a = CReal(std::atan(m_pSec->Get(SEC_TAN).toD())) - m_RoofSlope;
    const int weakSpans = f.ns * (f.nr + 1);
    f.bx = ContBeamMomentCoef(f.ns, 0);
    f.by = ContBeamMomentCoef(weakSpans, 0);
    const CReal cosA = std::cos(f.a.toD()), sinA = std::sin(f.a.toD());
    auto uniform = [&](const CReal& q, CReal& Mx, CReal& My) {
        Mx = f.bx * q * cosA * f.L * f.L;
        My = f.by * q * sinA * f.ly * f.ly;
    };

    f.qd = (m_PanelWeight + m_OtherDead) * f.s + m_SelfWeight;
    uniform(f.qd, f.Mdx, f.Mdy);
    f.deadForSuction = m_bExcludeOtherDead && m_OtherDead * CReal(1000.0) > 0.0;
    if (f.deadForSuction) {
        f.qdw = m_PanelWeight * f.s + m_SelfWeight;
        uniform(f.qdw, f.Mdwx, f.Mdwy);
    } else {
        f.qdw = f.qd;
        f.Mdwx = f.Mdx;
        f.Mdwy = f.Mdy;
    }

    // A purlin spacing under 1 m under less than 0.5 kN/m² of snow takes a
    // 0.1 kN construction load at mid-span besides the given one.
    f.constructionRule = m_SnowLoad * CReal(1000.0) < 0.5 && f.s / CReal(1000.0) < 1.0;
    f.construction = !IsZero(m_ConstructionLoad / CReal(1000.0)) || f.constructionRule;
    if (f.construction) {
        f.Pc = m_ConstructionLoad + CReal(f.constructionRule ? 100.0 : 0.0);
        f.bcx = ContBeamMomentCoef(f.ns, 1);
        f.bcy = ContBeamMomentCoef(weakSpans, 1);
        f.Mcx = f.bcx * f.Pc * cosA * f.L;
        f.Mcy = f.bcy * f.Pc * sinA * f.ly;
    }

    // Live load and snow are alternatives, never added; a tie takes the snow.
    f.live = !IsZero(m_RoofLive * CReal(1000.0)) || !IsZero(m_SnowLoad * CReal(1000.0));
    if (f.live) {
        f.liveLoad = m_RoofLive * CReal(1000.0) > m_SnowLoad * CReal(1000.0) ? m_RoofLive : m_SnowLoad;
        f.ql = f.liveLoad * f.s;
        uniform(f.ql, f.Mlx, f.Mly);
    }
    f.ash = !IsZero(m_AshLoad * CReal(1000.0));
    if (f.ash) {
        f.qu = m_AshLoad * f.s;
        uniform(f.qu, f.Mux, f.Muy);
    }
    f.N = m_LongWindForce;
    // Wind acts normal to the roof, along the web: the strong axis of a
    // channel; a Z section's principal axes lie at θ to the web's, so the
    // wind bends it about both (GB 50018-2002 8.1.1).
    f.w = m_Wk;
    f.wind = !IsZero(m_Wk * CReal(1000.0));
    if (f.wind) {
        f.qw = m_Wk * f.s;
        f.Mw = f.bx * f.qw * f.L * f.L;
        f.Mwx = f.Mw;
        f.Mwy = 0.0;
        if (m_pSec->GetType() == "Sec.Base.Z") {
            const double theta = std::atan(m_pSec->Get(SEC_TAN).toD());
            f.Mwx = f.bx * f.qw * std::cos(theta) * f.L * f.L;
            f.Mwy = f.by * f.qw * std::sin(theta) * f.ly * f.ly;
        }
    }
    return f;
}

namespace {

PURLIN_COMB MakeComb(const char* name, double gD, double gL, bool construction, double gW, double gN, const CReal& Dx,
                     const CReal& Dy, const CRPurlineDesign::Forces& f)
{
    PURLIN_COMB c;
    c.m_Name = name;
    c.m_gD = gD;
    c.m_gL = gL;
    c.m_gW = gW;
    c.m_gN = gN;
    c.m_bConstruction = construction;
    c.m_Dx = Dx;
    c.m_Dy = Dy;
    const CReal Lx = construction ? f.Mcx : f.Mlx, Ly = construction ? f.Mcy : f.Mly;
    c.m_Mx = CReal(gD) * Dx + CReal(gL) * (Lx + f.Mux) + CReal(gW) * f.Mwx;
    c.m_My = CReal(gD) * Dy + CReal(gL) * (Ly + f.Muy) + CReal(gW) * f.Mwy;
    c.m_N = CReal(gN) * f.N;
    return c;
}

} // namespace

namespace {

// GB 50009-2001 3.2.3: the larger of the combination led by the variable
// loads (3.2.3-1, γG 1.2, the leading live load at 1.4) and the one led by
// the permanent load (3.2.3-2, γG 1.35, every variable load at ψc·γQ: 0.98
// for the roof's live loads, 0.84 for wind). Dead and live loads bend the
// purlin the same way, so the larger moments govern; where each form is
// larger about one axis both are checked.
void AddGravityLed(std::vector<PURLIN_COMB>& c, const PURLIN_COMB& variable, const PURLIN_COMB& permanent)
{
    const bool px = AbsReal(permanent.m_Mx) > AbsReal(variable.m_Mx);
    const bool py = AbsReal(permanent.m_My) > AbsReal(variable.m_My);
    const bool vx = AbsReal(variable.m_Mx) > AbsReal(permanent.m_Mx);
    const bool vy = AbsReal(variable.m_My) > AbsReal(permanent.m_My);
    if (!px && !py) {
        c.push_back(variable);
    } else if (!vx && !vy) {
        c.push_back(permanent);
    } else {
        c.push_back(variable);
        c.push_back(permanent);
    }
}

// The strut under uplift (GB 50009-2001 3.2.3, 3.2.5): the wind that
// sucks the roof up also loads the gable, so the strut carries its force
// with the suction, both at 1.4, and only the dead load that suction does
// not leave out holds the roof down (γG 1.0).
void AddUpliftStrut(std::vector<PURLIN_COMB>& c, const CRPurlineDesign::Forces& f)
{
    if (f.w * CReal(1000.0) < 0.0)
        c.push_back(MakeComb("1.0D+1.4W+1.4W(纵)", 1.0, 0.0, false, 1.4, 1.4, f.Mdwx, f.Mdwy, f));
}

} // namespace

std::vector<PURLIN_COMB> CRPurlineDesign::StrengthCombs(const Forces& f) const
{
    std::vector<PURLIN_COMB> c;
    const bool pressure = f.w * CReal(1000.0) > 0.0, suction = f.w * CReal(1000.0) < 0.0;
    if (pressure) {
        AddGravityLed(c, MakeComb("1.2D+1.4L(活)+0.84W", 1.2, 1.4, false, 0.84, 0.0, f.Mdx, f.Mdy, f),
                      MakeComb("1.35D+0.98L(活)+0.84W", 1.35, 0.98, false, 0.84, 0.0, f.Mdx, f.Mdy, f));
        c.push_back(MakeComb("1.2D+0.98L(活)+1.4W", 1.2, 0.98, false, 1.4, 0.0, f.Mdx, f.Mdy, f));
    } else {
        AddGravityLed(c, MakeComb("1.2D+1.4L(活)", 1.2, 1.4, false, 0.0, 0.0, f.Mdx, f.Mdy, f),
                      MakeComb("1.35D+0.98L(活)", 1.35, 0.98, false, 0.0, 0.0, f.Mdx, f.Mdy, f));
    }
    // Uplift reverses the moments: the flange that gravity stretches is
    // compressed, and the dead load (γG 1.0, its part that suction does not
    // leave out) only lessens it.
    if (suction)
        c.push_back(MakeComb("1.0D+1.4W", 1.0, 0.0, false, 1.4, 0.0, f.Mdwx, f.Mdwy, f));
    // The construction load replaces the live load where it bends the purlin
    // more; continuous purlins have negative moments, so compare magnitudes.
    if (!IsZero(f.Pc) && (AbsReal(f.Mcx) > AbsReal(f.Mlx) || AbsReal(f.Mcy) > AbsReal(f.Mly)))
        AddGravityLed(c, MakeComb("1.2D+1.4L(施)", 1.2, 1.4, true, 0.0, 0.0, f.Mdx, f.Mdy, f),
                      MakeComb("1.35D+0.98L(施)", 1.35, 0.98, true, 0.0, 0.0, f.Mdx, f.Mdy, f));
    if (!IsZero(f.N)) {
        AddGravityLed(c, MakeComb("1.2D+1.4L(活)+0.84W(纵)", 1.2, 1.4, false, 0.0, 0.84, f.Mdx, f.Mdy, f),
                      MakeComb("1.35D+0.98L(活)+0.84W(纵)", 1.35, 0.98, false, 0.0, 0.84, f.Mdx, f.Mdy, f));
        c.push_back(MakeComb("1.2D+0.98L(活)+1.4W(纵)", 1.2, 0.98, false, 0.0, 1.4, f.Mdx, f.Mdy, f));
        AddUpliftStrut(c, f);
    }
    return c;
}

std::vector<PURLIN_COMB> CRPurlineDesign::StabilityCombs(const Forces& f) const
{
    std::vector<PURLIN_COMB> c;
    const bool pressure = f.w * CReal(1000.0) > 0.0, suction = f.w * CReal(1000.0) < 0.0;
    const CReal Dx = suction ? f.Mdwx : f.Mdx, Dy = suction ? f.Mdwy : f.Mdy;
    if (pressure) {
        AddGravityLed(c, MakeComb("1.2D+1.4L(活)+0.84W", 1.2, 1.4, false, 0.84, 0.0, Dx, Dy, f),
                      MakeComb("1.35D+0.98L(活)+0.84W", 1.35, 0.98, false, 0.84, 0.0, Dx, Dy, f));
        c.push_back(MakeComb("1.2D+0.98L(活)+1.4W", 1.2, 0.98, false, 1.4, 0.0, Dx, Dy, f));
    } else {
        // Without wind pressure the gravity live load still loads the
        // unrestrained compression flange; suction adds the uplift case.
        AddGravityLed(c, MakeComb("1.2D+1.4L(活)", 1.2, 1.4, false, 0.0, 0.0, f.Mdx, f.Mdy, f),
                      MakeComb("1.35D+0.98L(活)", 1.35, 0.98, false, 0.0, 0.0, f.Mdx, f.Mdy, f));
        if (suction)
            c.push_back(MakeComb("1.0D+1.4W", 1.0, 0.0, false, 1.4, 0.0, Dx, Dy, f));
    }
    // The strut's gravity combinations load the roof downwards: the whole
    // dead load, also where suction leaves part of it out of the uplift
    // case; under suction the strut's uplift case besides.
    if (!IsZero(f.N)) {
        AddGravityLed(c, MakeComb("1.2D+1.4L(活)+0.84W(纵)", 1.2, 1.4, false, 0.0, 0.84, f.Mdx, f.Mdy, f),
                      MakeComb("1.35D+0.98L(活)+0.84W(纵)", 1.35, 0.98, false, 0.0, 0.84, f.Mdx, f.Mdy, f));
        c.push_back(MakeComb("1.2D+0.98L(活)+1.4W(纵)", 1.2, 0.98, false, 0.0, 1.4, f.Mdx, f.Mdy, f));
        AddUpliftStrut(c, f);
    }
    return c;
}

void CRPurlineDesign::WriteForces(const Forces& f)
{
    COutput& o = *m_pOutput;
    const CReal aDeg = f.a * CReal(kDeg);
    // The strong- and weak-axis moment lines of a uniform line load q.
    auto moments = [&](const char* x, const char* y, const CReal& q, const CReal& Mx, const CReal& My) {
        o << tab << tab << "M" << sub(x) << "=" << f.bx << "×" << q << "×cos(" << aDeg << ")×" << M(f.L) << "×"
          << M(f.L) << "=" << KNm(Mx) << "kN·m" << endl
          << tab;
        o << tab << tab << "M" << sub(y) << "=" << f.by << "×" << q << "×sin(" << aDeg << ")×(" << M(f.L) << "/("
          << f.nr << "+" << 1 << "))" << super("^2") << "=" << KNm(My) << "kN·m" << endl
          << tab;
    };
    const CReal selfW = m_SelfWeight > 0.0 ? m_SelfWeight : CReal(0.0);
    const CReal panel = KNm2(m_PanelWeight) > 0.0 ? KNm2(m_PanelWeight) : CReal(0.0);
    const CReal other = KNm2(m_OtherDead) > 0.0 ? KNm2(m_OtherDead) : CReal(0.0);
    o << "恒载：" << tab << "q" << sub("d");
    WriteStripLoad(o, panel, other, M(f.s), selfW, f.qd);
    moments("dx", "dy", f.qd, f.Mdx, f.Mdy);
    if (f.deadForSuction) {
        o << "在验算风吸力的时候不考虑其他自重，这时取：" << tab << "q" << sub("d");
        WriteStripLoad(o, panel, 0.0, M(f.s), selfW, f.qdw);
        moments("dx", "dy", f.qdw, f.Mdwx, f.Mdwy);
    }
    if (f.construction) {
        o << "施工荷载： ";
        if (f.constructionRule) {
            o << "檩距小于1m，雪荷载小于0.5kN/m" << super("^2") << "，跨中需考虑0.1kN的施工荷载！" << endl << tab;
            if (!IsZero(m_ConstructionLoad))
                o << tab << tab << "施工荷载为：0.1＋" << KN(m_ConstructionLoad) << "="
                  << KN(m_ConstructionLoad) + CReal(0.1) << "kN" << endl
                  << tab;
            o << tab;
        }
        o << tab << "M" << sub("cx") << "=" << f.bcx << "×" << KN(f.Pc) << "×cos(" << aDeg << ")×" << M(f.L) << "="
          << KNm(f.Mcx) << "kN·m" << endl
          << tab;
        o << tab << tab << "M" << sub("cy") << "=" << f.bcy << "×" << KN(f.Pc) << "×sin(" << aDeg << ")×" << M(f.L)
          << "/(" << f.nr << "+" << 1 << ")"
          << "=" << KNm(f.Mcy) << "kN·m" << endl
          << tab;
    }
    if (f.live) {
        o << "活载：" << tab << "q" << sub("l") << "=" << KNm2(f.liveLoad) << "×" << M(f.s) << "=" << f.ql << "kN/m"
          << endl
          << tab;
        moments("lx", "ly", f.ql, f.Mlx, f.Mly);
    }
    if (f.ash) {
        o << "积灰活载： "
          << "q" << sub("u") << "=" << KNm2(m_AshLoad) << "×" << M(f.s) << "=" << f.qu << "kN/m" << endl
          << tab;
        moments("ux", "uy", f.qu, f.Mux, f.Muy);
    }
    if (!IsZero(f.N))
        o << "纵向风载：N=" << KN(f.N) << "kN" << endl << tab;
    if (f.wind) {
        o << "风载：" << tab << "q" << sub("w") << "=" << KNm2(f.w) << "×" << M(f.s) << "=" << f.qw << "kN/m" << endl
          << tab;
        if (f.Mwy == CReal(0.0) && f.Mwx == f.Mw) {
            o << tab << tab << "M" << sub("w") << "=" << f.bx << "×" << f.qw << "×" << M(f.L) << "×" << M(f.L) << "="
              << KNm(f.Mw) << "kN·m" << endl
              << tab;
        } else {
            const CReal tDeg = CReal(std::atan(m_pSec->Get(SEC_TAN).toD())) * CReal(kDeg);
            o << tab << tab << "M" << sub("wx") << "=" << f.bx << "×" << f.qw << "×cos(" << tDeg << ")×" << M(f.L)
              << "×" << M(f.L) << "=" << KNm(f.Mwx) << "kN·m" << endl
              << tab;
            o << tab << tab << "M" << sub("wy") << "=" << f.by << "×" << f.qw << "×sin(" << tDeg << ")×(" << M(f.L)
              << "/(" << f.nr << "+" << 1 << "))" << super("^2") << "=" << KNm(f.Mwy) << "kN·m" << endl
              << tab;
        }
    }
}

void CRPurlineDesign::WriteCombs(const std::vector<PURLIN_COMB>& combs, const Forces& f)
{
    if (!m_pOutput)
        return;
    COutput& o = *m_pOutput;
    if (combs.size() > 1)
        o << "确定需要的进行验算的荷载工况：" << endl << tab;
    int k = 0;
    for (const PURLIN_COMB& c : combs) {
        ++k;
        o << "工况";
        if (combs.size() > 1)
            o << k;
        o << "：" << c.m_Name << endl << tab;
        // The same factors and moments that formed the combination.
        auto line = [&](const char* axis, const CReal& D, const CReal& live, const CReal& ash, bool wind,
                        const CReal& Mw, const CReal& value) {
            o << "M" << sub(axis) << "=" << c.m_gD << "×" << KNm(D);
            if (c.m_gL != 0.0) {
                o << "+" << c.m_gL;
                if (f.ash)
                    o << "×(" << KNm(live) << "+" << KNm(ash) << ")";
                else
                    o << "×" << KNm(live);
            }
            if (wind && c.m_gW != 0.0) {
                if (c.m_gL != 0.0)
                    o << "+" << c.m_gW << "×" << KNm(Mw);
                else
                    o << "+" << c.m_gW << "×(" << KNm(Mw) << ")";
            }
            o << "=" << KNm(value) << "kN·m" << endl << tab;
        };
        line("x", c.m_Dx, c.m_bConstruction ? f.Mcx : f.Mlx, f.Mux, true, f.Mwx, c.m_Mx);
        line("y", c.m_Dy, c.m_bConstruction ? f.Mcy : f.Mly, f.Muy, f.Mwy != CReal(0.0), f.Mwy, c.m_My);
        if (c.m_gN != 0.0)
            o << "N=" << c.m_gN << "×" << KN(f.N) << "=" << KN(c.m_N) << "kN" << endl << tab;
    }
}

void CRPurlineDesign::RunCombs(const std::vector<PURLIN_COMB>& combs, bool stability, const CString& item,
                               const CReal& f)
{
    const bool channel = m_pSec->GetType() == "Sec.Base.C";
    int k = 0;
    for (const PURLIN_COMB& c : combs) {
        ++k;
        // The channel's weak axis points the other way in the code's frame.
        const CReal My = channel ? -c.m_My : c.m_My;
        if (m_pOutput) {
            *m_pOutput << endl << tab << "工况";
            if (combs.size() > 1)
                *m_pOutput << k;
            *m_pOutput << "：" << c.m_Name << endl << tab;
        }
        // The combination's own load direction: uplift pulls the top
        // flange's load away from the shear centre.
        if (stability)
            m_pCode->SetEa(LoadToShearCentre(!(c.m_Mx < 0.0)));
        const bool done = stability ? m_pCode->CheckStability(c.m_N, c.m_Mx, My, 0.0)
                                    : m_pCode->CheckStrength(c.m_N, c.m_Mx, My, 0.0);
        if (done)
            AddCheckRow(*this, item, c.m_Name, AbsReal(m_pCode->GetMaxStress()), f);
        else
            AddUncheckedRow(*this, *m_pCode, m_pSec, item, c.m_Name, f);
        if (m_pOutput)
            *m_pOutput << tab;
    }
}

void CRPurlineDesign::CheckDeflection(const Forces& f)
{
    const CReal qk = f.qd + f.ql + f.qu;
    CPtr<CMat> mat = m_pSec->GetMat();
    const CReal E = mat ? mat->GetE() : CReal(0.0);
    // The deflection normal to the roof, along the web: the sheeting holds
    // a Z purlin to it, so it bends about the axis parallel to its flanges,
    // not about its principal axis.
    const CReal I = m_pSec->Get(SEC_IX);
    CDeflCoef coef;
    const bool spans = ContBeamDeflCoef(f.ns, coef);
    const CReal L = f.L, cosT = std::cos(m_RoofSlope.toD());
    const CReal v = spans ? CReal(coef.Value()) * qk * L * L * L * L * cosT / E / I : CReal(0.0);
    if (m_pOutput) {
        COutput& o = *m_pOutput;
        WriteSection(m_pOutput, " 挠度");
        o << "q" << sub("x");
        const bool d = !IsZero(f.qd), l = !IsZero(f.ql), u = !IsZero(f.qu);
        const int terms = (d ? 1 : 0) + (l ? 1 : 0) + (u ? 1 : 0);
        if (terms == 3)
            o << "=" << f.qd << "+"
              << "(" << f.ql << "+" << f.qu << ")=" << qk << "kN/m" << endl
              << tab;
        else if (terms == 2)
            o << "=" << (d ? f.qd : f.ql) << "+" << (u ? f.qu : f.ql) << "=" << qk << "kN/m" << endl << tab;
        else if (terms == 1)
            o << "=" << qk << "kN/m" << endl << tab;
        if (spans)
            o << "v=(" << coef.num << "/" << coef.den << ")×" << qk << "×" << L << super("^4") << "×cos("
              << m_RoofSlope * CReal(kDeg) << ")/" << E << "/" << I / CReal(10000.0) << "/10000=" << v << "mm" << endl
              << tab;
    }
    AddCheckRow(*this, "挠度", "D+L", AbsReal(v), L / m_DeflLimit);
    if (m_pOutput)
        *m_pOutput << tab;
}

void CRPurlineDesign::Design()
{
    if (!BeginRun())
        return;
    const Forces f = ComputeForces();
    if (m_pOutput) {
        m_pOutput->SetPrecision(3);
        WriteSection(m_pOutput, " 截面内力标准值");
        WriteForces(f);
    }

    // Strength.
    const CReal fd = m_pSec->GetF();
    m_results.RemoveAll();
    if (m_pOutput)
        m_pOutput->SetPrecision(3);
    WriteSection(m_pOutput, " 强度校核");
    const std::vector<PURLIN_COMB> strength = StrengthCombs(f);
    WriteCombs(strength, f);
    RunCombs(strength, false, "强度", fd);

    // Overall stability (CECS 102:2002 6.3.7).
    WriteSection(m_pOutput, " 整体稳定验算");
    const bool suction = f.w * CReal(1000.0) < 0.0;
    if (m_bPanelRestraint && suction) {
        if (m_pOutput)
            *m_pOutput << " 按CECS102:2002中6.3.7第3条进行验算" << endl << tab;
        if (!CheckE05(f.qdw, m_RoofSlope))
            AddFailedRow(*this, "整稳", "1.0D+1.4W", m_pCode->GetMaxStress(), fd);
    } else if (m_bPanelRestraint && f.ns == 1) {
        if (m_pOutput)
            *m_pOutput << "在风正压力下,上翼缘挂板约束，下翼缘受拉，可不验算整稳！" << endl << tab;
    }
    if (m_bPanelRestraint && f.ns > 1) {
        // Over the inner supports of a continuous purlin gravity compresses
        // the free flange, about 0.2L each side, which the sheeting does not
        // hold: its stability under the support moment between sag rods.
        std::vector<PURLIN_COMB> gravity;
        for (const PURLIN_COMB& c : StabilityCombs(f))
            if (c.m_gN == 0.0 && c.m_gL != 0.0)
                gravity.push_back(c);
        if (m_pOutput)
            *m_pOutput << "连续檩条中间支座附近下翼缘受压，按CECS102:2002中6.3.7第2条验算整体稳定：" << endl << tab;
        WriteCombs(gravity, f);
        RunCombs(gravity, true, "整稳", fd);
    }
    if (m_bPanelRestraint && !IsZero(f.N)) {
        // The sheeting holds the flange, not a strut of the bracing: the
        // compression-bending stability about both axes as if unrestrained
        // (GB 50018 5.5).
        std::vector<PURLIN_COMB> strut;
        for (const PURLIN_COMB& c : StabilityCombs(f))
            if (c.m_gN != 0.0)
                strut.push_back(c);
        if (m_pOutput)
            *m_pOutput << "檩条兼作支撑压杆，按压弯构件验算整体稳定：" << endl << tab;
        WriteCombs(strut, f);
        RunCombs(strut, true, "整稳", fd);
    } else if (!m_bPanelRestraint) {
        if (m_pOutput)
            *m_pOutput << " 按CECS102:2002中6.3.7第2条进行验算" << endl << tab;
        const std::vector<PURLIN_COMB> stability = StabilityCombs(f);
        WriteCombs(stability, f);
        RunCombs(stability, true, "整稳", fd);
    }

    // Local stability, GB 50018 only.
    if (IsUsingGB50018()) {
        WriteSection(m_pOutput, " 局稳", false);
        m_pCode->CheckLocalStab(m_results);
    }

    CheckDeflection(f);
    CheckSlenderness(m_pSec, f.L, f.ly);
    EndRun();
}

const CRuleTable& CRPurlineDesign::Rules()
{
    static const CRuleTable table(MakeRules(
        true, {IN_PANEL, IN_SELFWEIGHT, IN_OTHERDEAD, IN_LIVE, IN_SNOW, IN_ASH, IN_CONSTRUCTION, IN_LONGWIND}));
    return table;
}

bool CRPurlineDesign::InputValue(int32_t field, double& value) const
{
    switch (field) {
    case IN_SLOPE: value = m_RoofSlope.toD() * kDeg; return true;
    case IN_PANEL: value = KNm2(m_PanelWeight).toD(); return true;
    case IN_LIVE: value = KNm2(m_RoofLive).toD(); return true;
    case IN_SNOW: value = KNm2(m_SnowLoad).toD(); return true;
    case IN_ASH: value = KNm2(m_AshLoad).toD(); return true;
    case IN_CONSTRUCTION: value = KN(m_ConstructionLoad).toD(); return true;
    }
    return CPurlineDesign::InputValue(field, value);
}

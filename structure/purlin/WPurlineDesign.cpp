// The wall girt: its loads, the one combination, its strength, shear,
// stability and deflection rows, and its book.
#include "WPurlineDesign.h"

#include "Code.h"
#include "CodeStress.h"
#include "Mat.h"
#include "Output.h"
#include "PurlinHelpers.h"
#include "QuarvOutput.h"
#include "SecBase.h"
#include "StoredMembers.h"

namespace {

// The factors of the girt's one combination "1.2D+1.4W".
const double kDead = 1.2;
const double kWind = 1.4;
const char* const kComb = "1.2D+1.4W";

// The girt's own members in stream order, after every purlin's: the record,
// the assignment and the comparison walk this one list.
const auto VisitGirtOwn = [](auto& v) {
    using D = CWPurlineDesign;
    v.AreaLoad(&D::m_WallWeight);
    v.Int(&D::m_bOpenDown);
    v.Real(&D::m_WallLoadEcc);
    v.Int(&D::m_nCladding);
};

} // namespace

CWPurlineDesign::CWPurlineDesign()
{
    m_MuS = -1.1;
    m_Wk = -0.00063525;
    m_DeflLimit = 100.0;
}

template <class V>
void CWPurlineDesign::StoredMembers(V& v)
{
    v.Part(stored::Inherited<CPurlineDesign>());
    VisitGirtOwn(v);
}

template class TStoredDesign<CWPurlineDesign, CPurlineDesign>;

void CWPurlineDesign::OutputHead()
{
    if (!m_pOutput || !m_pSec)
        return;
    COutput& o = *m_pOutput;
    o.SetPrecision(3);
    o << title(1) << title << "墙架计算书" << endl << title(0) << endl;
    CQuarvOutput::OutputHead(o);
    o << title(2) << title << " 设计资料" << title(0) << endl;
    OutputCodeAndGeometry("墙架");
    OutputModel("墙架");
    o << tab << (m_bOpenDown ? "墙架截面开口向下；" : "墙架截面开口向上；") << endl;
    if (m_nCladding == 0)
        o << tab << "墙架双侧挂压型钢板；" << endl;
    else if (m_nCladding == 1)
        o << tab << "墙架单侧挂压型钢板；" << endl;
    else if (m_nCladding == 2)
        o << tab << "墙架不挂压型钢板；" << endl;
    if (m_bConsiderB && m_nCladding == 1 && m_nSagRods == 0)
        o << tab << "墙体荷载作用点距墙架外边缘" << m_WallLoadEcc << "mm" << endl;
    OutputSec();
    o << endl;
    WriteSection(&o, " 荷载标准值");
    const CReal wall = m_WallWeight * CReal(1000.0), other = m_OtherDead * CReal(1000.0);
    if (!IsZero(m_SelfWeight) || !IsZero(wall) || !IsZero(other)) {
        o << "恒载：";
        if (!IsZero(wall))
            o << tab << "墙体自重: " << wall << "kN/m" << super("^2") << endl << tab;
        if (!IsZero(m_SelfWeight))
            o << tab << "墙架自重: " << m_SelfWeight << "kN/m" << endl << tab;
        if (!IsZero(other))
            o << tab << tab << "其它自重: " << other << "kN/m" << super("^2") << endl << tab;
    }
    OutputWind();
}

CReal CWPurlineDesign::CheckShearStrength(const CReal& Vx, const CReal& Vy)
{
    const CSecBase& s = *m_pSec;
    const CReal B1 = s.Get(SEC_B1), H = s.Get(SEC_H), Tw = s.Get(SEC_TW), Tf1 = s.Get(SEC_TF1);
    // Along the flanges both flanges carry the shear, along the web the web.
    const CReal tx = CReal(3.0) * Vx / CReal(4.0) / (B1 - Tw) / Tf1;
    const CReal ty = CReal(3.0) * Vy / CReal(2.0) / (H - CReal(2.0) * Tf1) / Tw;
    if (m_pOutput) {
        COutput& o = *m_pOutput;
        o << fontbold << "计算剪应力：" << normalstyle << endl << tab;
        o << "τ" << sub("x") << "=3×" << Vx << "/4/(" << B1 << "-" << Tw << ")/" << Tf1 << "=" << tx << "N/mm"
          << super("^2") << endl
          << tab;
        o << "τ" << sub("y") << "=3×" << Vy << "/2/(" << H << "-2×" << Tf1 << ")/" << Tw << "=" << ty << "N/mm"
          << super("^2") << endl
          << tab;
    }
    return AbsReal(tx) > AbsReal(ty) ? AbsReal(tx) : AbsReal(ty);
}

// The girt's loads on its two axes: the wall's dead load in the wall plane
// between sag rods (continuous over every sag rod) and the wind normal to
// the wall over the bays, with the book's working.
struct CWPurlineDesign::SGirtLoads {
    CReal L, s, ly, kM, kV, kMy, kVy, qd, Mdy, Vdx, Lm, sm, qw, Mw, Vw;
    int nr = 0, n = 0;
};

// One load combination: the factors on the dead load and the wind, the
// wind's sign and the row's name.
struct CWPurlineDesign::SGirtComb {
    double gD, gW;
    CReal factor;
    CString name;
};

CWPurlineDesign::SGirtLoads CWPurlineDesign::GirtLoads()
{
    COutput* out = m_pOutput;
    SGirtLoads g;
    const CReal L = m_Span, s = m_Spacing;
    const int nr = m_nSagRods;
    const CReal ly = L / CReal(nr + 1.0);
    const int n = m_bSimple ? 1 : m_nSpans;
    // In the wall plane the girt is continuous over every sag rod.
    const CReal kM = ContBeamMomentCoef(n, 0), kV = ContBeamShearCoef(n, 0);
    const CReal kMy = ContBeamMomentCoef(n * (nr + 1), 0), kVy = ContBeamShearCoef(n * (nr + 1), 0);
    const CReal qd = (m_WallWeight + m_OtherDead) * s + m_SelfWeight;
    const CReal Mdy = kMy * qd * ly * ly, Vdx = kVy * qd * ly;
    const CReal Lm = L / CReal(1000.0), sm = s / CReal(1000.0);
    if (out) {
        COutput& o = *out;
        o.SetPrecision(3);
        WriteSection(out, " 强度校核");
        o << "恒载：" << tab << "q" << sub("d");
        WriteStripLoad(o, m_WallWeight * CReal(1000.0), m_OtherDead * CReal(1000.0), sm, m_SelfWeight, qd);
        o << tab << tab << "M" << sub("dy") << "=" << kMy << "×" << qd << "×(" << Lm << "/(" << nr << "+1))"
          << super("^2") << "=" << Mdy * CReal(1e-6) << "kN·m" << endl
          << tab;
        o << tab << tab << "V" << sub("dx") << "=" << kVy << "×" << qd << "×(" << Lm << "/(" << nr << "+1))"
          << "=" << Vdx / CReal(1000.0) << "kN" << endl
          << tab;
    }
    CReal qw, Mw, Vw;
    if (!IsZero(m_Wk * CReal(1000.0))) {
        qw = m_Wk * s;
        Mw = kM * qw * L * L;
        Vw = kV * qw * L;
        if (out) {
            COutput& o = *out;
            o << "风载：" << tab << "q" << sub("w") << "=" << m_Wk * CReal(1000.0) << "×" << sm << "=" << qw << "kN/m"
              << endl
              << tab;
            o << tab << tab << "M" << sub("w") << "=" << kM << "×" << qw << "×" << Lm << "×" << Lm << "="
              << Mw * CReal(1e-6) << "kN·m" << endl
              << tab;
            o << tab << tab << "V"
              << "=" << kV << "×" << qw << "×" << Lm << "=" << Vw / CReal(1000.0) << "kN" << endl
              << tab;
        }
    }

    g.L = L;
    g.s = s;
    g.nr = nr;
    g.ly = ly;
    g.n = n;
    g.kM = kM;
    g.kV = kV;
    g.kMy = kMy;
    g.kVy = kVy;
    g.qd = qd;
    g.Mdy = Mdy;
    g.Vdx = Vdx;
    g.Lm = Lm;
    g.sm = sm;
    g.qw = qw;
    g.Mw = Mw;
    g.Vw = Vw;
    return g;
}

std::vector<CWPurlineDesign::SGirtComb> CWPurlineDesign::GirtCombinations(const SGirtLoads& g) const
{
    const CReal Mdy = g.Mdy, Vdx = g.Vdx;
    // A wall sees its wind both ways as the wind turns: the entered sign
    // first, then the reversed one, each with its own moment, torque and
    // stability case (the free flange of a girt clad on one side is
    // compressed under suction only). Each sign in the wind-led form (GB
    // 50009-2001 3.2.3-1, 1.2D+1.4W) and, where the wall's weight bends the
    // girt, the permanent-led one (3.2.3-2, 1.35D+0.84W): the weight's
    // moment grows while the wind's falls, so either may govern. Without
    // wind the permanent-led form alone (1.35D exceeds 1.2D).
    const bool wind = !IsZero(m_Wk * CReal(1000.0));
    std::vector<SGirtComb> combs;
    if (!wind) {
        combs.push_back({1.35, 0.0, 1.0, "1.35D"});
    } else {
        const bool dead = !IsZero(Mdy * CReal(1e-6)) || !IsZero(Vdx / CReal(1000.0));
        for (const CReal& k : {CReal(1.0), CReal(-1.0)}) {
            const char* side = (m_Wk * k * CReal(1000.0) > 0.0) ? "(风压)" : "(风吸)";
            combs.push_back({kDead, kWind, k, CString(kComb) + side});
            if (dead)
                combs.push_back({1.35, 0.84, k, CString("1.35D+0.84W") + side});
        }
    }
    return combs;
}

// The strength rows of each combination: the normal stress with the
// bimoment of the torque where it is considered, and the shear stress
// once for each form (the same under either sign of the wind). The
// torques, for the stability rows.
std::vector<CReal> CWPurlineDesign::GirtStrengthRows(const SGirtLoads& g, const std::vector<SGirtComb>& combs)
{
    CSecBase& sec = *m_pSec;
    COutput* out = m_pOutput;
    const CReal Mdy = g.Mdy, Vdx = g.Vdx, qw = g.qw, Mw = g.Mw, Vw = g.Vw, s = g.s, sm = g.sm;
    const CReal f = sec.GetF(), fv = sec.GetFv();
    const CString key = sec.GetType();
    std::vector<CReal> torques;
    for (const SGirtComb& c : combs) {
        const CReal qws = qw * c.factor, Mws = Mw * c.factor, Vws = Vw * c.factor;
        const CReal Mx = CReal(c.gW) * Mws;
        // A girt opening downwards turns its weak axis round.
        const CReal My = m_bOpenDown ? -(CReal(c.gD) * Mdy) : CReal(c.gD) * Mdy;
        const CReal Vx = CReal(c.gD) * Vdx, Vy = CReal(c.gW) * Vws;
        if (out) {
            COutput& o = *out;
            if (combs.size() > 1)
                o << "工况：" << c.name << endl << tab;
            o << "M" << sub("x") << "=" << c.gW << "×" << Mws * CReal(1e-6) << "=" << Mx * CReal(1e-6) << "kN·m" << endl
              << tab;
            o << "M" << sub("y") << "=" << c.gD << "×" << Mdy * CReal(1e-6) << "=" << CReal(c.gD) * Mdy * CReal(1e-6)
              << "kN·m" << endl
              << tab;
            o << "V" << sub("x") << "=" << c.gD << "×" << Vdx / CReal(1000.0) << "=" << Vx / CReal(1000.0) << "kN"
              << endl
              << tab;
            o << "V" << sub("y") << "=" << c.gW << "×" << Vws / CReal(1000.0) << "=" << Vy / CReal(1000.0) << "kN"
              << endl
              << tab;
        }

        // Torque of the eccentric wall load and of the wind off the shear
        // centre.
        CReal T;
        if (m_bConsiderB && (key == "Sec.Base.C" || key == "Sec.Base.Z")) {
            const CReal u = key == "Sec.Base.C" ? sec.Get(SEC_E0) : sec.Get(SEC_B1) / CReal(2.0);
            const CReal H = sec.Get(SEC_H);
            const CReal w = CReal(c.gW) * qws * u;
            if (m_nCladding == 1) {
                const CReal arm = m_WallLoadEcc + H / CReal(2.0);
                T = CReal(c.gD) * m_WallWeight * s * arm + (m_bOpenDown ? w : -w);
                if (out)
                    *out << "T=" << c.gD << "×(" << m_WallWeight * CReal(1000.0) << ")×" << sm << "×(" << m_WallLoadEcc
                         << "+" << H << (m_bOpenDown ? "/2)/1000+" : "/2)/1000-") << c.gW << "×(" << qws << ")×" << u
                         << "/1000=" << T / CReal(1000.0) << "kN" << endl
                         << tab;
            } else if (m_nCladding == 2) {
                T = m_bOpenDown ? w : -w;
                if (out)
                    *out << "T=" << (m_bOpenDown ? "" : "-") << c.gW << "×(" << qws << ")×" << u
                         << "/1000=" << T / CReal(1000.0) << "kN" << endl
                         << tab;
            }
            // In the section's own frame, as My: a girt opening downwards is
            // the mirror image of one opening upwards, its sectorial
            // coordinate and so its torque turned round.
            if (m_bOpenDown)
                T = -T;
            if (out)
                m_pCode->GetB(T);
        }
        torques.push_back(T);

        // Normal stress.
        if (m_pCode->CheckStrength(0.0, Mx, My, T))
            AddCheckRow(*this, "正应力σ", c.name, AbsReal(m_pCode->GetMaxStress()), f);
        else
            AddFailedRow(*this, "正应力σ", c.name, m_pCode->GetMaxStress(), f);
        if (out)
            *out << tab;

        // Shear: the same magnitudes under either sign of the wind, one row
        // per form.
        if (c.factor == CReal(1.0)) {
            AddCheckRow(*this, "剪应力τ", c.name, CheckShearStrength(Vx, Vy), fv);
            if (out)
                *out << tab;
        }
    }
    return torques;
}

// Overall stability by the cladding (CECS 102:2002 6.3.7): none checked
// with sheeting on both sides, item 2 without sheeting, item 3 (the free
// flange under suction) with sheeting on one side.
void CWPurlineDesign::GirtStabilityRows(const SGirtLoads& g, const std::vector<SGirtComb>& combs,
                                        const std::vector<CReal>& torques)
{
    COutput* out = m_pOutput;
    const CReal Mdy = g.Mdy, Mw = g.Mw;
    const CReal f = m_pSec->GetF();
    auto stabilityHeading = [&]() { WriteSection(out, " 整体稳定验算"); };
    if (m_nCladding == 2 || m_nCladding == 1)
        stabilityHeading();
    if (m_nCladding == 0) {
        stabilityHeading();
        if (out)
            *out << "两面挂板，上下翼缘挂板约束保证，可不验算整稳！" << endl << tab;
    }
    for (size_t i = 0; i < combs.size(); ++i) {
        const SGirtComb& c = combs[i];
        const CReal Mx = CReal(c.gW) * Mw * c.factor;
        const CReal My = m_bOpenDown ? -(CReal(c.gD) * Mdy) : CReal(c.gD) * Mdy;
        if (m_nCladding == 2) {
            if (out) {
                if (i == 0)
                    *out << " 不挂板,按CECS102：2002中6.3.7第2条验算整体稳定" << title(0) << endl << tab;
                if (combs.size() > 1)
                    *out << "工况：" << c.name << endl << tab;
            }
            if (m_pCode->CheckStability(0.0, Mx, My, m_bConsiderB ? torques[i] : CReal(0.0)))
                AddCheckRow(*this, "整稳", c.name, AbsReal(m_pCode->GetMaxStress()), f);
            else
                AddUncheckedRow(*this, *m_pCode, m_pSec, "整稳", c.name, f);
            if (out)
                *out << tab;
        } else if (m_nCladding == 1) {
            if (out && i == 0)
                *out << " 单面挂板,按CECS102：2002中6.3.7第3条验算整体稳定" << title(0) << endl << tab;
            if (m_Wk * c.factor * CReal(1000.0) < 0.0) {
                // The girt's and the wall's weight do not act against the
                // suction: they bend the girt about its weak axis, adding to
                // the free flange's stress, with the factor of an
                // unfavourable dead load. So every form with suction
                // compresses the free flange: the wind-led one and the
                // permanent-led one, whose weight grows as its wind falls.
                // The check reads the girt's wind: give it this case's sign
                // for the call.
                const CReal entered = m_Wk;
                m_Wk = m_Wk * c.factor;
                const bool done = CheckE05(0.0, 0.0, My, c.name.c_str(), c.gW);
                m_Wk = entered;
                if (!done)
                    AddFailedRow(*this, "整稳", c.name, m_pCode->GetMaxStress(), f);
            } else if (out && m_Wk * c.factor * CReal(1000.0) > 0.0 && c.gW == kWind) {
                *out << "在风正压力下,上翼缘挂板约束，下翼缘受拉，可不验算整稳！" << endl << tab;
            }
        }
    }
}

// Deflection normal to the wall under the wind over the bays, and in the
// wall plane under the dead load between sag rods, against span/[n].
void CWPurlineDesign::GirtDeflectionRows(const SGirtLoads& g)
{
    CSecBase& sec = *m_pSec;
    COutput* out = m_pOutput;
    const CReal L = g.L, ly = g.ly, qw = g.qw, qd = g.qd;
    const int n = g.n, nr = g.nr;
    const CString key = sec.GetType();
    WriteSection(out, " 挠度");
    CPtr<CMat> mat = sec.GetMat();
    const CReal E = mat ? mat->GetE() : CReal(0.0);
    const bool z = key == "Sec.Base.Z";
    struct Pass {
        const char* item;
        const char* axis;
        CReal q, l, I;
        int spans;
    };
    // Normal to the wall the cladding holds a Z girt to the wall's plane:
    // it bends about the axis parallel to its flanges. In the wall plane
    // the girt is continuous over every sag rod of every span, as for its
    // moment.
    const Pass passes[2] = {{"挠度x", "x", qw, L, sec.Get(SEC_IX), n},
                            {"挠度y", "y", qd, ly, sec.Get(z ? SEC_IU : SEC_IY), n * (nr + 1)}};
    for (const Pass& p : passes) {
        if (out && p.axis[0] == 'y')
            *out << tab;
        CDeflCoef coef;
        const bool spans = ContBeamDeflCoef(p.spans, coef);
        const CReal v = spans ? CReal(coef.Value()) * p.q * p.l * p.l * p.l * p.l / E / p.I : CReal(0.0);
        if (out && spans)
            *out << "v" << p.axis << "=(" << coef.num << "/" << coef.den << ")×" << p.q << "×" << p.l << super("^4")
                 << "/" << E << "/" << p.I / CReal(10000.0) << "/10000=" << v << "mm" << endl
                 << tab;
        AddCheckRow(*this, p.item, "D+W", AbsReal(v), p.l / m_DeflLimit);
    }
}

void CWPurlineDesign::Design()
{
    if (!BeginRun())
        return;
    const SGirtLoads g = GirtLoads();
    m_results.RemoveAll();
    const std::vector<SGirtComb> combs = GirtCombinations(g);
    const std::vector<CReal> torques = GirtStrengthRows(g, combs);
    GirtStabilityRows(g, combs, torques);

    // Local stability, GB 50018 only.
    if (IsUsingGB50018()) {
        WriteSection(m_pOutput, " 局稳", false);
        m_pCode->CheckLocalStab(m_results);
    }

    GirtDeflectionRows(g);
    CheckSlenderness(m_pSec, g.L, g.ly);
    EndRun();
}

const CRuleTable& CWPurlineDesign::Rules()
{
    static const CRuleTable table(MakeRules(false, {IN_OTHERDEAD, IN_WALLWEIGHT, IN_SELFWEIGHT}));
    return table;
}

bool CWPurlineDesign::InputValue(int32_t field, double& value) const
{
    switch (field) {
    case IN_WALLWEIGHT: value = m_WallWeight.toD() * 1000.0; return true;
    case IN_WALLECC: value = m_WallLoadEcc.toD(); return true;
    }
    return CPurlineDesign::InputValue(field, value);
}

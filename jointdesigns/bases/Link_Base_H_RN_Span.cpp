// The flange rib of the exposed rigid base between the two flanges: welded
// to both flanges' tips, it carries the bed's bearing on its own strip of
// the plate and the y ribs standing on it there, as a beam in its own plane
// (GB 50017-2003 4.1.1, 4.1.2); and the root moments of the y ribs standing
// there, which bend it out of its plane, down to its foot (4.1.1, 7.1.3);
// and where such a y rib stands, the two bendings' stresses together at
// its foot (4.1.4).
#include <algorithm>
#include <cmath>
#include <vector>

#include "Link_Base_H_RN.h"
#include "LinkPlateSection.h"
#include "Output.h"
#include "SecData.h"
#include "WeldFillet.h"

const char* const CLink_Base_H_RN::kFlangeSpanName = "翼缘处加劲肋两翼缘间截面";
const char* const CLink_Base_H_RN::kFlangeOutOfPlaneName = "翼缘处加劲肋平面外受弯";
const char* const CLink_Base_H_RN::kFlangeFootName = "翼缘处加劲肋底部折算应力";

namespace {

// The span's model under one load: the bed's bearing p (N/mm) over the
// whole span and the y ribs standing between the flanges, each P, set
// symmetrically about the middle (one at it, or two c from it); the
// largest moment (at the middle) and the shear at the supports.
struct SFlangeSpanLoad {
    double p, P;
    double M, V;
};

struct SFlangeSpanModel {
    double L = 0.0; // between the flanges' mid-thickness
    double w = 0.0; // the strip of the plate the bed loads it with
    int ribs = 0;   // y ribs standing between the flanges
    double c = 0.0; // their distance from the middle
    // A y rib as its own check takes it; its strip and length.
    CLink_Base_H_RN::SRib yRib{};
    double wY = 0.0;
    double LY = 0.0;
    double tY = 0.0;    // its thickness and its depth at its root (less the
    double hY = 0.0;    // cut at the flange rib's foot)
    double clear = 0.0; // from the middle to a flange's inner face
    // The flange rib as a cantilever beyond the flanges, whose foot's welds
    // run on between them with the same leg.
    bool outstand = false;
    CLink_Base_H_RN::SRib flangeRib{};
    SFlangeSpanLoad Load(double p, double P) const
    {
        const double a = L / 2.0 - c;
        const double M = p * L * L / 8.0 + (ribs == 1 ? P * L / 4.0 : ribs == 2 ? P * a : 0.0);
        return {p, P, M, p * L / 2.0 + ribs * P / 2.0};
    }
    // The bed's bearing q on its strip and through the y ribs on it; or a
    // rod's pull Nt on each of those y ribs, as their own check takes them.
    CLink_Base_H_RN::SRibLoads YRibLoads(double q, double Nt) const
    {
        return ribs > 0 ? CLink_Base_H_RN::RibLoads(yRib, q, Nt) : CLink_Base_H_RN::SRibLoads{{0.0, 0.0}, {0.0, 0.0}};
    }
    SFlangeSpanLoad ByBed(double q) const { return Load(std::fmax(q, 0.0) * w, YRibLoads(q, 0.0).bed.V); }
    SFlangeSpanLoad ByRod(double Nt) const { return Load(0.0, YRibLoads(0.0, Nt).rod.V); }
};

// The span is simply supported at the flange tips: the outstands beyond
// the flanges cantilever from there and their moments would relieve it,
// which is left out on the safe side. Its strip: half the panel between it
// and the web, and its own thickness; beside it outside, where the y ribs
// standing between the flanges take their strips of that panel to it as
// their reactions, nothing more; without them, half that panel (the y ribs
// at the flanges share the other half, as at the corners); without y ribs
// the whole outstand, a cantilever from it.
bool FlangeSpanModelOf(CLink_Base_H_RN& j, SFlangeSpanModel& m)
{
    CLinkBanRib1& rib = j.FlangeRibs();
    if (j.GetNoFlangeRibs() != 0 || !rib.IsExist())
        return false;
    CLinkSecI& column = j.ColumnEnd();
    const double H = column.Get(SEC_H).toD(), B1 = column.Get(SEC_B1).toD();
    const double Tw = column.Get(SEC_TW).toD(), Tf = column.Get(SEC_TF1).toD();
    const double Wp = j.BasePlate().GetLy().toD(), t0 = rib.GetT().toD();
    const int cols = j.AnchorGroup().GetColNum();
    m.L = H - Tf;
    m.clear = H / 2.0 - Tf;
    // Where Generate stands the y ribs between those in line with the
    // flanges.
    m.ribs = cols == 4 ? 1 : cols == 5 ? 2 : 0;
    m.c = cols == 5 ? 5.0 * std::trunc(H / 30.0 - Tf / 15.0) : 0.0;
    if (!(m.c < m.L / 2.0))
        m.ribs = 0;
    const bool y = j.YRib1().IsExist() != 0;
    const double outside = std::fmax(Wp / 2.0 - B1 / 2.0 - t0, 0.0);
    m.w = (B1 - Tw) / 4.0 + t0 + (!y ? outside : m.ribs == 0 ? outside / 2.0 : 0.0);
    if (!y)
        m.ribs = 0;
    for (const CLink_Base_H_RN::SRib& r : j.CantileverRibs())
        if (r.rib == &j.YRib1()) {
            m.yRib = r;
            m.wY = r.w;
            m.LY = r.rib->GetLx().toD();
            m.tY = r.rib->GetT().toD();
            m.hY = (r.rib->GetLy() - r.rib->GetCutY1()).toD();
        } else if (r.rib == &rib) {
            m.outstand = true;
            m.flangeRib = r;
        }
    return m.L > 0.0;
}

// A y rib standing between the flanges cantilevers from the flange rib's
// outer face, and its root moment V·e turns about the x axis: out of the
// flange rib's plane, with nothing behind it on the inner face (the web is
// far). The flange rib carries it down to its foot as a plate
// cantilevering from the base plate, over the width the moment spreads to
// at 45° down the y rib's root depth on each side, no wider than the room
// the span gives that rib: up to the flanges' inner faces, and with two
// such ribs up to the middle between them (the strip between them shares
// out half to each). Its foot's two fillets, one on each face, form a
// couple at the lever between their throats' centres, t0 + he, the
// tensioned one loaded across its length (GB 50017-2003 7.1.3, βf 1.22).
// The y ribs in line with the flanges pass their moment straight into the
// flange they continue, and without flange ribs each rib stands on a
// flange or the web, its twin on the web's other face balancing it: only
// these ribs meet a plate that must bend for them.
struct SFlangeOutOfPlane {
    double Vbed = 0.0, ebed = 0.0, Vrod = 0.0, erod = 0.0;
    bool byRod = false;
    double M = 0.0;                              // the y rib's root moment
    double half = 0.0, inner = 0.0, outer = 0.0; // the spread each side and the room
    double b = 0.0, m = 0.0, sigma = 0.0;        // the width, its moment per mm, the stress
    double hf = 0.0, he = 0.0, F = 0.0, sigmaF = 0.0, ffw = 0.0;
    double rPlate = 0.0, rWeld = 0.0;
};

SFlangeOutOfPlane FlangeOutOfPlaneOf(CLink_Base_H_RN& j, const SFlangeSpanModel& m, double q, double Nt)
{
    SFlangeOutOfPlane o;
    CLinkBanRib1& rib = j.FlangeRibs();
    const double t0 = rib.GetT().toD();
    const CLink_Base_H_RN::SRibLoads loads = m.YRibLoads(q, Nt);
    o.Vbed = loads.bed.V;
    o.ebed = loads.bed.e;
    o.Vrod = loads.rod.V;
    o.erod = loads.rod.e;
    o.byRod = o.Vrod * o.erod > o.Vbed * o.ebed;
    o.M = o.byRod ? o.Vrod * o.erod : o.Vbed * o.ebed;
    o.half = m.tY / 2.0 + m.hY;
    o.inner = m.ribs == 1 ? m.clear : m.c;
    o.outer = std::fmax(m.clear - (m.ribs == 1 ? 0.0 : m.c), 0.0);
    o.b = std::fmin(o.half, o.inner) + std::fmin(o.half, o.outer);
    o.m = o.b > 0.0 ? o.M / o.b : HUGE_VAL;
    o.sigma = 6.0 * o.m / (t0 * t0);
    o.rPlate = LEleGuardRatio(LEleRatio(o.sigma, rib.GetF().toD()));
    // The leg its foot's welds get beyond the flanges; the least the plates
    // allow where the rib has no outstand.
    CWeldFillet weld;
    if (m.outstand) {
        j.RibWeld(m.flangeRib, CLink_Base_H_RN::EWeld::Plate, weld);
    } else {
        weld.SetLinkBan1(&rib);
        weld.SetLinkBan2(&j.BasePlate());
        weld.SetH(weld.GetMinH());
    }
    o.hf = weld.GetH().toD();
    o.he = weld.GetHe().toD();
    o.ffw = weld.Getf().toD();
    o.F = o.m / (t0 + o.he);
    o.sigmaF = o.he > 0.0 ? o.F / o.he : HUGE_VAL;
    o.rWeld = LEleGuardRatio(LEleRatio(o.sigmaF, 1.22 * o.ffw));
    return o;
}

// The heading of the foot's welds under that moment.
const char* const kOutOfPlaneWeldName = "翼缘处加劲肋与底板角焊缝平面外受弯";

// Where a y rib between the flanges stands, the flange rib's foot takes at
// one point the greatest stresses of both its bendings: in its plane σ1 =
// M0/W along it at its bottom edge, the same through its thickness; out of
// it σ2 = 6m/t0² across it, of opposite signs on its two faces. On the
// face where the two differ in sign GB 50017-2003 4.1.4 asks √(σ1² + σ2²
// + σ1·σ2) ≤ β1·f, β1 1.2; on the other face √(σ1² + σ2² − σ1·σ2) is no
// more than the larger of the two, so against 1.1f it stays below that
// one's own check and never governs. The point is the extreme fibre of
// both bendings: no shear there. Both stresses under one load, the bed's
// or the rods' pull, the worse. With two y ribs their own moment is the
// same all between them and the bed's is greatest at the middle: the
// span's greatest moment is taken at the rib, on the safe side.
struct SFlangeFoot {
    bool byRod = false;
    double M0 = 0.0, W = 0.0, sigma1 = 0.0;
    double m = 0.0, sigma2 = 0.0;
    double sigma = 0.0, limit = 0.0, ratio = 0.0;
};

SFlangeFoot FlangeFootOf(CLink_Base_H_RN& j, const SFlangeSpanModel& m, const SFlangeOutOfPlane& o, double q, double Nt)
{
    CLinkBanRib1& rib = j.FlangeRibs();
    const double h = rib.GetLy().toD(), t0 = rib.GetT().toD();
    const auto under = [&](bool byRod) {
        SFlangeFoot s;
        s.byRod = byRod;
        s.M0 = (byRod ? m.ByRod(Nt) : m.ByBed(q)).M;
        s.W = t0 * h * h / 6.0;
        s.sigma1 = s.W > 0.0 ? s.M0 / s.W : HUGE_VAL;
        s.m = o.b > 0.0 ? (byRod ? o.Vrod * o.erod : o.Vbed * o.ebed) / o.b : HUGE_VAL;
        s.sigma2 = 6.0 * s.m / (t0 * t0);
        s.sigma = std::sqrt(s.sigma1 * s.sigma1 + s.sigma2 * s.sigma2 + s.sigma1 * s.sigma2);
        s.limit = 1.2 * rib.GetF().toD();
        s.ratio = LEleGuardRatio(LEleRatio(s.sigma, s.limit));
        return s;
    };
    const SFlangeFoot bed = under(false), rod = under(true);
    return rod.ratio > bed.ratio ? rod : bed;
}

} // namespace

double CLink_Base_H_RN::CheckFlangeSpan(const CReal& q, const CReal& Nt, bool rows)
{
    const double inPlane = CheckFlangeSpanInPlane(q, Nt, rows);
    const double outOfPlane = CheckFlangeOutOfPlane(q, Nt, rows);
    return std::fmax(std::fmax(inPlane, outOfPlane), CheckFlangeFoot(q, Nt, rows));
}

void CLink_Base_H_RN::FlangeStressAgainst(double stress, double ratio, const std::function<void(COutput&)>& limitName,
                                          double limit)
{
    const bool passed = LEleRatioPasses(ratio);
    *m_pOutput << CReal(stress) << (passed ? " <= " : " > ");
    limitName(*m_pOutput);
    *m_pOutput << "=" << CReal(limit) << " N/mm" << super("^2");
    Verdict(passed);
    *m_pOutput << endl;
}

void CLink_Base_H_RN::FlangeRow(const char* name, const char* item, double ratio)
{
    CResultInfo head;
    head.m_strItem = CString(name) + "验算";
    head.m_nKey1 = m_FlangeRibs.GetRowKey();
    head.m_nKey2 = LROW_HEAD;
    AddResult(head);
    CResultInfo r;
    r.m_strItem = CString(item);
    r.m_strValue = CString::Formatted("%.3lf", ratio);
    r.m_dValue = ratio;
    r.m_dLimit = 1.0;
    r.m_nKey1 = m_FlangeRibs.GetRowKey();
    r.m_nKey2 = LROW_RATIO;
    r.m_bPassed = LEleRatioPasses(ratio);
    r.m_strResult = LEleVerdictText(r.m_bPassed);
    AddResult(r);
}

double CLink_Base_H_RN::CheckFlangeSpanInPlane(const CReal& q, const CReal& Nt, bool rows)
{
    SFlangeSpanModel m;
    if (!FlangeSpanModelOf(*this, m))
        return 0.0;
    CLinkBanRib1& rib = m_FlangeRibs;
    const double h = rib.GetLy().toD(), t = rib.GetT().toD(), f = rib.GetF().toD(), fv = rib.GetFv().toD();
    const SFlangeSpanLoad byBed = m.ByBed(q.toD()), byRod = m.ByRod(Nt.toD());
    const auto worst = [&](const SFlangeSpanLoad& l) { return SPlateStress(h, t, 0.0, 0.0, l.V, f, fv, 0.0, {}, l.M); };
    const bool rodGoverns = m.ribs > 0 && worst(byRod).Worst() > worst(byBed).Worst();
    const SFlangeSpanLoad& load = rodGoverns ? byRod : byBed;
    if (!rows)
        return worst(load).Worst();
    Heading(4, CString(kFlangeSpanName) + "验算");
    if (COutput* o = m_pOutput) {
        const CLinkSecI& column = m_ColumnEnd;
        *o << tab << "翼缘处加劲肋在两柱翼缘之间按简支于翼缘端部的梁计算（不计外伸段悬臂弯矩的卸载作用，偏于安全）："
           << "L=H-t" << sub("f") << "=" << column.Get(SEC_H) << "-" << column.Get(SEC_TF1) << "=" << CReal(m.L)
           << " mm" << endl;
        *o << tab << "承受底板反力的宽度w=" << CReal(m.w) << " mm（柱腹板与本肋之间区格的一半及肋厚";
        if (m.ribs == 0 && YRib1().IsExist())
            *o << "，外侧区格的一半";
        else if (!YRib1().IsExist())
            *o << "，外侧悬臂板";
        *o << "）" << endl;
        if (m.ribs > 0) {
            *o << tab << "立于两翼缘之间的Y向加劲肋" << m.ribs << "块，";
            if (m.ribs == 1)
                *o << "位于跨中";
            else
                *o << "距跨中c=" << CReal(m.c) << " mm";
            *o << "，每块传来：底板反力P=q·w" << sub("Y") << "·L" << sub("Y") << "=" << q << "×" << CReal(m.wY) << "×"
               << CReal(m.LY) << "×10" << super("^-3") << "=" << CReal(byBed.P * 0.001) << " kN；锚栓拉力P=N"
               << sub("t") << "=" << CReal(byRod.P * 0.001) << " kN" << endl;
        }
        // The model's sum, then its operands, for the moment and the shear.
        const char* const pM = m.ribs == 1 ? "P·L/4" : "P·(L/2-c)";
        const char* const pV = m.ribs == 1 ? "P/2" : "P";
        const auto lines = [&](const char* by, const SFlangeSpanLoad& l, bool withBed) {
            const char* const plus = withBed ? "+" : "";
            *o << tab << by << "：M=";
            if (withBed)
                *o << "q·w·L" << super("^2") << "/8";
            if (m.ribs > 0)
                *o << plus << pM;
            *o << "=";
            if (withBed)
                *o << q << "×" << CReal(m.w) << "×" << CReal(m.L) << super("^2") << "/8×10" << super("^-6");
            if (m.ribs == 1)
                *o << plus << CReal(l.P * 0.001) << "×" << CReal(m.L) << "/4×10" << super("^-3");
            else if (m.ribs == 2)
                *o << plus << CReal(l.P * 0.001) << "×(" << CReal(m.L) << "/2-" << CReal(m.c) << ")×10" << super("^-3");
            *o << "=" << CReal(l.M * 1e-6) << " kN·m，支座剪力V=";
            if (withBed)
                *o << "q·w·L/2";
            if (m.ribs > 0)
                *o << plus << pV;
            if (withBed || m.ribs == 1) {
                *o << "=";
                if (withBed)
                    *o << q << "×" << CReal(m.w) << "×" << CReal(m.L) << "/2×10" << super("^-3");
                if (m.ribs > 0)
                    *o << plus << CReal(l.P * 0.001) << (m.ribs == 1 ? "/2" : "");
            }
            *o << "=" << CReal(l.V * 0.001) << " kN" << endl;
        };
        lines("底板反力", byBed, true);
        if (m.ribs > 0) {
            lines("锚栓拉力", byRod, false);
            *o << tab << "取" << (rodGoverns ? "锚栓拉力" : "底板反力") << "：" << endl;
        }
        *o << tab << "跨中弯矩与支座剪力同取于全高截面（两翼缘之间肋无切角）：M" << sub("0") << "="
           << CReal(load.M * 1e-6) << " kN·m，V=" << CReal(load.V * 0.001) << " kN" << endl;
    }
    const SLinkPlateSection section{CReal(h), CReal(0.0), kFlangeSpanName};
    CheckPlateSection(section, t, f, fv, 0.0, load.V, rib.GetRowKey(), load.M);
    return worst(load).Worst();
}

double CLink_Base_H_RN::CheckFlangeOutOfPlane(const CReal& q, const CReal& Nt, bool rows)
{
    SFlangeSpanModel m;
    if (!FlangeSpanModelOf(*this, m) || m.ribs == 0)
        return 0.0;
    const SFlangeOutOfPlane o = FlangeOutOfPlaneOf(*this, m, q.toD(), Nt.toD());
    if (!rows)
        return std::fmax(o.rPlate, o.rWeld);
    CLinkBanRib1& rib = m_FlangeRibs;
    const double t0 = rib.GetT().toD(), f = rib.GetF().toD();
    Heading(4, CString(kFlangeOutOfPlaneName) + "验算");
    if (COutput* w = m_pOutput) {
        const CLinkSecI& column = m_ColumnEnd;
        *w << tab << "立于两翼缘之间的Y向加劲肋根部弯矩作用于翼缘处加劲肋平面外，肋内侧无支承，"
           << "按翼缘处加劲肋自底板悬臂的板计算（与柱翼缘对齐的Y向加劲肋弯矩直接传入柱翼缘）" << endl;
        *w << tab << "Y向加劲肋：底板反力V=q·w" << sub("Y") << "·L" << sub("Y") << "=" << q << "×" << CReal(m.wY) << "×"
           << CReal(m.LY) << "×10" << super("^-3") << "=" << CReal(o.Vbed * 0.001) << " kN，e=L" << sub("Y")
           << "/2=" << CReal(o.ebed) << " mm；锚栓拉力V=N" << sub("t") << "=" << CReal(o.Vrod * 0.001)
           << " kN，e=" << CReal(o.erod) << " mm" << endl;
        const double V = o.byRod ? o.Vrod : o.Vbed, e = o.byRod ? o.erod : o.ebed;
        *w << tab << "取" << (o.byRod ? "锚栓拉力" : "底板反力") << "：M=V·e=" << CReal(V * 0.001) << "×" << CReal(e)
           << "×10" << super("^-3") << "=" << CReal(o.M * 1e-6) << " kN·m" << endl;
        *w << tab << "有效宽度自Y向加劲肋根部按45°扩散其根部高度h" << sub("Y") << "=" << CReal(m.hY) << " mm，每侧t"
           << sub("Y") << "/2+h" << sub("Y") << "=" << CReal(m.tY / 2.0) << "+" << CReal(m.hY) << "=" << CReal(o.half)
           << " mm，";
        if (m.ribs == 1) {
            *w << "不超过至柱翼缘内侧H/2-t" << sub("f") << "=" << column.Get(SEC_H) << "/2-" << column.Get(SEC_TF1)
               << "=" << CReal(m.clear) << " mm：b=2×min(" << CReal(o.half) << "," << CReal(o.inner)
               << ")=" << CReal(o.b) << " mm" << endl;
        } else {
            *w << "向内不超过两肋间距之半c=" << CReal(m.c) << " mm，向外不超过至柱翼缘内侧H/2-t" << sub("f")
               << "-c=" << column.Get(SEC_H) << "/2-" << column.Get(SEC_TF1) << "-" << CReal(m.c) << "="
               << CReal(o.outer) << " mm：b=min(" << CReal(o.half) << "," << CReal(o.inner) << ")+min(" << CReal(o.half)
               << "," << CReal(o.outer) << ")=" << CReal(o.b) << " mm" << endl;
        }
        *w << tab << "单位宽度弯矩m=M/b=" << CReal(o.M * 1e-6) << "×10" << super("^6") << "/" << CReal(o.b) << "="
           << CReal(o.m) << " N·mm/mm" << endl;
        *w << tab << "肋底正应力σ=6m/t" << sub("0") << super("^2") << "=6×" << CReal(o.m) << "/" << CReal(t0)
           << super("^2") << "=";
        FlangeStressAgainst(
            o.sigma, o.rPlate, [](COutput& out) { out << "f"; }, f);
    }
    FlangeRow(kFlangeOutOfPlaneName, "正应力比", o.rPlate);
    Heading(4, CString(kOutOfPlaneWeldName) + "验算");
    if (COutput* w = m_pOutput) {
        *w << tab << "肋底两侧角焊缝形成力偶，力臂取两焊缝有效截面中心距t" << sub("0") << "+h" << sub("e")
           << "，焊脚高度同翼缘处加劲肋与底板角焊缝：h" << sub("f") << "=" << CReal(o.hf) << " mm，h" << sub("e")
           << "=0.7h" << sub("f") << "=" << CReal(o.he) << " mm" << endl;
        *w << tab << "受拉一侧焊缝单位长度垂直于焊缝之力F=m/(t" << sub("0") << "+h" << sub("e") << ")=" << CReal(o.m)
           << "/(" << CReal(t0) << "+" << CReal(o.he) << ")=" << CReal(o.F) << " N/mm" << endl;
        *w << tab << "σ" << sub("f") << "=F/h" << sub("e") << "=" << CReal(o.F) << "/" << CReal(o.he) << "=";
        FlangeStressAgainst(
            o.sigmaF, o.rWeld,
            [&](COutput& out) { out << "β" << sub("f") << "·f" << sub("f") << super("w") << "=1.22×" << CReal(o.ffw); },
            1.22 * o.ffw);
    }
    FlangeRow(kOutOfPlaneWeldName, "应力比", o.rWeld);
    return std::fmax(o.rPlate, o.rWeld);
}

double CLink_Base_H_RN::CheckFlangeFoot(const CReal& q, const CReal& Nt, bool rows)
{
    SFlangeSpanModel m;
    if (!FlangeSpanModelOf(*this, m) || m.ribs == 0)
        return 0.0;
    const SFlangeOutOfPlane o = FlangeOutOfPlaneOf(*this, m, q.toD(), Nt.toD());
    const SFlangeFoot s = FlangeFootOf(*this, m, o, q.toD(), Nt.toD());
    if (!rows)
        return s.ratio;
    Heading(4, CString(kFlangeFootName) + "验算");
    if (COutput* w = m_pOutput) {
        const CLinkBanRib1& rib = m_FlangeRibs;
        const CReal t0 = rib.GetT(), h0 = rib.GetLy(), s1(s.sigma1), s2(s.sigma2);
        *w << tab << "Y向加劲肋所立处，翼缘处加劲肋底部同一点有平面内弯曲正应力σ" << sub("1")
           << "（沿肋长，沿厚度不变）与平面外弯曲正应力σ" << sub("2") << "（竖向，两侧面异号），"
           << "该点为两向弯曲的最外纤维，剪应力τ=0；两者异号一侧：√(σ" << sub("1") << super("^2") << "+σ" << sub("2")
           << super("^2") << "+σ" << sub("1") << "σ" << sub("2") << "+3τ" << super("^2") << ")≤β" << sub("1") << "·f，β"
           << sub("1") << "=1.2（同号一侧不大于σ" << sub("1") << "、σ" << sub("2") << "之较大者，不起控制）" << endl;
        if (m.ribs == 2)
            *w << tab << "两Y向加劲肋之间其集中力的弯矩不变，底板反力的弯矩跨中最大：偏安全地取跨中弯矩" << endl;
        *w << tab << "取" << (s.byRod ? "锚栓拉力" : "底板反力") << "：M" << sub("0") << "=" << CReal(s.M0 * 1e-6)
           << " kN·m，σ" << sub("1") << "=M" << sub("0") << "/W=M" << sub("0") << "/(t" << sub("0") << "·h" << sub("0")
           << super("^2") << "/6)=" << CReal(s.M0 * 1e-6) << "×10" << super("^6") << "/(" << t0 << "×" << h0
           << super("^2") << "/6)=" << s1 << " N/mm" << super("^2") << endl;
        *w << tab << "m=" << CReal(s.m) << " N·mm/mm，σ" << sub("2") << "=6m/t" << sub("0") << super("^2") << "=6×"
           << CReal(s.m) << "/" << t0 << super("^2") << "=" << s2 << " N/mm" << super("^2") << endl;
        *w << tab << "σ=√(σ" << sub("1") << super("^2") << "+σ" << sub("2") << super("^2") << "+σ" << sub("1") << "σ"
           << sub("2") << ")=√(" << s1 << super("^2") << "+" << s2 << super("^2") << "+" << s1 << "×" << s2 << ")=";
        FlangeStressAgainst(
            s.sigma, s.ratio, [&](COutput& out) { out << "β" << sub("1") << "·f=1.2×" << rib.GetF(); }, s.limit);
    }
    FlangeRow(kFlangeFootName, "折算应力比", s.ratio);
    return s.ratio;
}

void CLink_Base_H_RN::DesignFlangeSpan()
{
    // A thicker rib lowers every one of its stresses: the library's plates
    // in turn (the thinnest at least a millimetre thicker), the thinnest
    // that holds.
    CReal q, Nt;
    BearingAndTension(q, Nt);
    for (int step = 0; step < 100 && !LEleRatioPasses(CheckFlangeSpan(q, Nt, false)); ++step) {
        const CReal t = m_FlangeRibs.GetT();
        m_FlangeRibs.SetSBan(t + 1.0, ColumnSteel());
        // None thicker in the plate library.
        if (!(m_FlangeRibs.GetT() > t))
            break;
        FitYRibs();
    }
}

bool CLink_Base_H_RN::FlangeSpanHolds()
{
    CReal q, Nt;
    BearingAndTension(q, Nt);
    const char* const failing = !LEleRatioPasses(CheckFlangeSpanInPlane(q, Nt, false))  ? kFlangeSpanName
                                : !LEleRatioPasses(CheckFlangeOutOfPlane(q, Nt, false)) ? kFlangeOutOfPlaneName
                                : !LEleRatioPasses(CheckFlangeFoot(q, Nt, false))       ? kFlangeFootName
                                                                                        : nullptr;
    if (failing)
        SetMessage(CString(failing) + kRibWeldFailure);
    return !failing;
}

CLinkColumn::SRowOfPart CLink_Base_H_RN::FlangeSpanRowsOfRefusal(const CString& words)
{
    // Out of the plane the refusal speaks of the plate and its foot's welds.
    std::vector<CString> heads;
    if (words == CString(kFlangeSpanName) + kRibWeldFailure)
        heads = {CString(kFlangeSpanName) + "验算"};
    else if (words == CString(kFlangeOutOfPlaneName) + kRibWeldFailure)
        heads = {CString(kFlangeOutOfPlaneName) + "验算", CString(kOutOfPlaneWeldName) + "验算"};
    else if (words == CString(kFlangeFootName) + kRibWeldFailure)
        heads = {CString(kFlangeFootName) + "验算"};
    else
        return {};
    return [heads](const CResultInfo&, const CString& under) {
        return std::find(heads.begin(), heads.end(), under) != heads.end();
    };
}

// The column stiffeners (a box's diaphragms) that continue a member's
// flanges through the column: one check for every joint that draws them.
#include "LinkBeamSecI.h"

#include <cmath>

#include "LinkBan.h"
#include "LinkFilletRows.h"
#include "LinkShared.h"
#include "Mat.h"
#include "Output.h"
#include "SecBase.h"
#include "SecData.h"
#include "WeldFillet.h"

namespace {

// The plates the stiffener's fillet welds join: the column flange (or the
// seat the force enters by), the column web its other welds run along, and
// the stiffener itself.
struct SStiffenerWeldPlates {
    CLinkBanSec flange, web, stiffener;
};

SStiffenerWeldPlates StiffenerWeldPlates(const CLinkSec& column, const CLinkBanBase* seat, const CReal& t,
                                         const CPtr<CMatSteel>& steel)
{
    SStiffenerWeldPlates p;
    const CPtr<CMatSteel> columnSteel =
        column.GetSec() ? CPtr<CMatSteel>(column.GetSec()->GetMat()) : CPtr<CMatSteel>();
    if (seat)
        p.flange.SetSBan(seat->GetT(), seat->GetMat());
    else
        p.flange.SetSBan(column.Get(SEC_TF1), columnSteel);
    p.web.SetSBan(column.Get(SEC_TW), columnSteel);
    p.stiffener.SetSBan(t, steel);
    return p;
}

// One stiffener's welds, both faces: along its outstand on the column
// flange, where its force stands normal to the weld, and along the web's
// clear height, where the force passes into the web as shear. Behind a
// weak-axis web the rib's force comes across the web, normal to the welds
// along it, and leaves at both ends along the welds on the two flanges.
// The weld takes the strength of the weaker steel it joins.
struct SStiffenerWelds {
    CWeldFillet flange, web;
    // The forces of each group: normal to its lines, along them.
    CReal flangeN, flangeV, webN, webV;
};

void JoinWeaker(CWeldFillet& weld, CLinkBanSec& stiffener, CLinkBanSec& part)
{
    CWeldFillet probe;
    probe.SetLinkBan1(&stiffener);
    const CReal fs = probe.Getf();
    probe.SetLinkBan1(&part);
    const bool stiffenerWeaker = !(probe.Getf() < fs);
    weld.SetLinkBan1(stiffenerWeaker ? &stiffener : &part);
    weld.SetLinkBan2(stiffenerWeaker ? &part : &stiffener);
    weld.SetEffectiveFibre(true);
}

// Laid with the force of each group: Ns per stiffener on an H column's
// strong axis, all of F on a weak-axis rib.
void LayStiffenerWelds(SStiffenerWelds& w, SStiffenerWeldPlates& p, const CLinkSec& column, const CReal& outstand,
                       bool weakAxis, const CReal& force)
{
    JoinWeaker(w.flange, p.stiffener, p.flange);
    JoinWeaker(w.web, p.stiffener, p.web);
    const CReal hw = column.Get(SEC_H) - column.Get(SEC_TF1) - column.Get(SEC_TF2);
    for (int flange = 0; flange < (weakAxis ? 2 : 1); ++flange)
        for (const CLine& l : LinkBothFaces(outstand))
            w.flange.AddLine(l);
    for (const CLine& l : LinkBothFaces(hw))
        w.web.AddLine(l);
    w.flangeN = weakAxis ? CReal(0.0) : force;
    w.flangeV = weakAxis ? force : CReal(0.0);
    w.webN = weakAxis ? force : CReal(0.0);
    w.webV = weakAxis ? CReal(0.0) : force;
}

// Each group its own least leg from the smallest up that carries its
// forces, the largest when none does: the two groups join different plates
// (the web often thinner than the flange), and GB 50017-2003 8.2.7 bounds
// each leg by the plates it joins.
void DesignStiffenerWelds(SStiffenerWelds& w)
{
    w.flange.LeastLegThat([&] { return w.flange.Cal(w.flangeN, w.flangeV, 0.0, 0.0, 0.0) == 1; });
    w.web.LeastLegThat([&] { return w.web.Cal(w.webN, w.webV, 0.0, 0.0, 0.0) == 1; });
}

// What the welds carry: each stiffener's half of the share, or the
// weak-axis rib's whole F.
CReal StiffenerWeldForce(bool weakAxis, const CReal& F, const CReal& share)
{
    return weakAxis ? F : share / 2.0;
}

} // namespace

double CLinkBase::PhiCurveB(double lambdaN)
{
    if (!(lambdaN > 0.215))
        return 1.0 - 0.65 * lambdaN * lambdaN;
    const double a = 0.965 + 0.300 * lambdaN + lambdaN * lambdaN, l2 = lambdaN * lambdaN;
    return (a - std::sqrt(a * a - 4.0 * l2)) / (2.0 * l2);
}

CReal CLinkBase::StiffenerT(const CLinkBanBase& plate, const SColumnStiffeners& s)
{
    if (s.partPlate)
        return plate.CLinkBanBase::GetT();
    return s.t > 0.0 ? s.t : plate.GetT();
}

CPtr<CMatSteel> CLinkBase::StiffenerSteel(const CLinkBanBase& plate, const SColumnStiffeners& s)
{
    return s.partPlate ? plate.CLinkBanBase::GetMat() : plate.GetMat();
}

CLinkBase::SStiffenerShare CLinkBase::StiffenerShare(const CLinkSec& column, const SColumnStiffeners& s)
{
    // What the column web carries over the length the flange force spreads
    // to at the web's toe (GB 50017-2003 7.4.1); the stiffeners take the
    // rest.
    SStiffenerShare sh;
    sh.twc = column.Get(SEC_TW);
    sh.tfc = column.Get(SEC_TF1);
    sh.be = s.tf + CReal(2.0) * s.plies + CReal(5.0) * sh.tfc;
    const CPtr<CMatSteel> webSteel = column.GetSec() ? CPtr<CMatSteel>(column.GetSec()->GetMat()) : CPtr<CMatSteel>();
    sh.fc = webSteel ? webSteel->GetF(sh.twc, 4) : CReal(0.0);
    sh.web = sh.twc * sh.be * sh.fc;
    sh.share = s.F > sh.web ? s.F - sh.web : CReal(0.0);
    return sh;
}

bool CLinkBase::HasColumnStiffenerWelds(const SColumnStiffeners& s)
{
    return !s.box && s.outstand > 0.0 && s.column;
}

CReal CLinkBase::ColumnStiffenerWeldLeg(const CLinkBanBase& plate, const SColumnStiffeners& s)
{
    if (!HasColumnStiffenerWelds(s))
        return 0.0;
    SStiffenerWeldPlates p = StiffenerWeldPlates(*s.column, s.seat, StiffenerT(plate, s), StiffenerSteel(plate, s));
    SStiffenerWelds w;
    LayStiffenerWelds(w, p, *s.column, s.outstand, s.weakAxis,
                      StiffenerWeldForce(s.weakAxis, s.F, StiffenerShare(*s.column, s).share));
    DesignStiffenerWelds(w);
    return w.flange.GetH();
}

bool CLinkBase::CheckColumnStiffenerWelds(const CLinkBanBase& plate, const SColumnStiffeners& s, const CReal& share)
{
    const CLinkSec& column = *s.column;
    SStiffenerWeldPlates p = StiffenerWeldPlates(column, s.seat, StiffenerT(plate, s), StiffenerSteel(plate, s));
    SStiffenerWelds w;
    // The two stiffeners, one each side of the web, take the share alike;
    // a weak-axis rib takes all of F.
    const CReal Ns = StiffenerWeldForce(s.weakAxis, s.F, share);
    LayStiffenerWelds(w, p, column, s.outstand, s.weakAxis, Ns);
    DesignStiffenerWelds(w);
    bool passed = true;
    const struct {
        CWeldFillet& weld;
        const char* heading;
        CReal N, V;
    } groups[] = {{w.flange, "翼缘角焊缝验算", w.flangeN, w.flangeV}, {w.web, "腹板角焊缝验算", w.webN, w.webV}};
    for (const auto& g : groups) {
        const CString heading = CString(s.name) + "与" + s.member + g.heading;
        if (COutput* o = m_pOutput) {
            Heading(3, heading);
            const bool normal = (&g.weld == &w.flange) != s.weakAxis;
            if (s.weakAxis)
                *o << tab << "加劲肋承担：F=" << Ns * 0.001 << "kN，"
                   << (&g.weld == &w.flange ? "两端各F/2传至柱翼缘，两侧翼缘双面角焊缝，" : "双面角焊缝，");
            else
                *o << tab << "每块加劲肋承担：N" << sub("s") << "=(F-t" << sub("w") << "b" << sub("e") << "f"
                   << sub("c") << ")/2=" << share * 0.001 << "/2=" << Ns * 0.001 << "kN，双面角焊缝，";
            *o << (normal ? "垂直于焊缝" : "沿焊缝") << endl;
        }
        CResultInfos rows;
        if (!LinkFilletRows(g.weld, g.N, g.V, 0.0, 0.0, m_pOutput, rows))
            passed = false;
        for (CResultInfo& r : rows) {
            if (r.m_nKey2 == LROW_HEAD)
                r.m_strItem = heading;
            r.m_nKey1 = plate.GetRowKey();
            AddResult(r);
        }
    }
    return passed;
}

bool CLinkBase::CheckColumnStiffeners(const CLinkBanBase& plate, const SColumnStiffeners& s)
{
    COutput* o = m_pOutput;
    const CReal t = StiffenerT(plate, s), tmin = s.tf;
    const CString title = s.box ? CString("柱隔板验算") : CString(s.name) + "验算";
    const CString thicknessItem = s.box ? CString("柱隔板厚度(mm)") : CString(s.name) + "厚度(mm)";
    HeadingRow(title, plate.GetRowKey());
    const bool thick = CResultInfo::Holds(t.toD(), tmin.toD(), "≥");
    CResultInfo thickness =
        CLinkBeamSecI::GeneralCheckRow(thicknessItem.str().c_str(), CString::Formatted("%g", t.toD()),
                                       CString::Formatted("最小限值%g", tmin.toD()), thick, t.toD(), tmin.toD());
    thickness.m_nKey1 = plate.GetRowKey();
    AddResult(thickness);
    if (o) {
        *o << tab << (s.box ? CString("柱隔板厚度") : CString(s.name) + "厚度") << "：t=" << t << "mm，翼缘厚度：t"
           << sub("f") << "=" << tmin << "mm" << endl;
        *o << tab << t << (thick ? " >= " : " < ") << tmin;
        Verdict(thick);
        *o << endl;
    }
    // A box's diaphragm is welded to all four walls: 7.4.1 gives the web's
    // share of an H column only, so the diaphragm keeps the thickness rule.
    if (!HasColumnStiffenerWelds(s))
        return thick;
    if (s.weakAxis) {
        const bool strong = CheckWeakAxisRib(plate, s, t);
        const bool welded = CheckColumnStiffenerWelds(plate, s, s.F);
        return thick && strong && welded;
    }
    const CLinkSec* column = s.column;

    const SStiffenerShare sh = StiffenerShare(*column, s);
    const CReal twc = sh.twc, tfc = sh.tfc, be = sh.be, fc = sh.fc, web = sh.web, share = sh.share;
    const CReal A = CReal(2.0) * s.outstand * t;
    const CPtr<CMatSteel> steel = StiffenerSteel(plate, s);
    const CReal f = steel ? steel->GetF(t, 4) : CReal(0.0);
    const double sigma = A > 0.0 ? (share / A).toD() : std::nan("");
    const double ratio = LEleGuardRatio(f > 0.0 ? sigma / f.toD() : std::nan(""));
    const bool strong = LEleRatioPasses(ratio);
    const CString ratioItem = CString(s.name) + "应力比";
    CResultInfo r = CLinkBeamSecI::GeneralCheckRow(ratioItem.str().c_str(), CString::Formatted("%.3f", ratio),
                                                   CString(), strong, ratio, 1.0);
    r.m_nKey1 = plate.GetRowKey();
    r.m_nKey2 = LROW_RATIO;
    AddResult(r);
    if (o) {
        *o << tab;
        if (s.working)
            s.working(*o);
        *o << endl;
        *o << tab << s.member << "腹板计算长度：b" << sub("e") << "=t" << sub("f") << "+2t" << sub("p") << "+5t"
           << sub("fc") << "=" << tmin << "+2×" << s.plies << "+5×" << tfc << "=" << be << "mm" << endl;
        *o << tab << s.member << "腹板承担：t" << sub("w") << "b" << sub("e") << "f" << sub("c") << "=" << twc << "×"
           << be << "×" << fc << "×10" << super("^-3") << "=" << web * 0.001 << "kN" << endl;
        *o << tab << "加劲肋承担：F-t" << sub("w") << "b" << sub("e") << "f" << sub("c") << "=" << share * 0.001 << "kN"
           << endl;
        *o << tab << "加劲肋截面面积：A=2×b×t=2×" << s.outstand << "×" << t << "=" << A << "mm" << super("^2") << endl;
        *o << tab << "加劲肋正应力：σ=" << share * 0.001 << "×10" << super("^3") << "/" << A << "=" << CReal(sigma)
           << (strong ? " <= " : " > ") << "f=" << f << "N/mm" << super("^2");
        Verdict(strong);
        *o << endl;
    }
    const bool welded = CheckColumnStiffenerWelds(plate, s, sh.share);
    return thick && strong && welded;
}

bool CLinkBase::CheckWeakAxisRib(const CLinkBanBase& plate, const SColumnStiffeners& s, const CReal& t)
{
    const CLinkSec& column = *s.column;
    const CReal hw = column.Get(SEC_H) - column.Get(SEC_TF1) - column.Get(SEC_TF2), b = s.outstand;
    const CPtr<CMatSteel> steel = plate.GetMat();
    const CReal f = steel ? steel->GetF(t, 4) : CReal(0.0), fv = steel ? steel->GetFv(t, 4) : CReal(0.0);
    const CReal Aw = hw * t, Ae = CReal(2.0) * b * t;
    const double sigma = Aw > 0.0 ? (s.F / Aw).toD() : std::nan("");
    const double tau = Ae > 0.0 ? (s.F / Ae).toD() : std::nan("");
    const double rs = f > 0.0 ? sigma / f.toD() : std::nan(""), rt = fv > 0.0 ? tau / fv.toD() : std::nan("");
    // A ratio that cannot be formed stands for the row.
    const double ratio = LEleGuardRatio(std::isnan(rs) || std::isnan(rt) ? std::nan("") : std::fmax(rs, rt));
    const bool strong = LEleRatioPasses(ratio);
    CResultInfo r = CLinkBeamSecI::GeneralCheckRow("柱加劲肋应力比", CString::Formatted("%.3f", ratio), CString(),
                                                   strong, ratio, 1.0);
    r.m_nKey1 = plate.GetRowKey();
    r.m_nKey2 = LROW_RATIO;
    AddResult(r);
    if (COutput* o = m_pOutput) {
        *o << tab;
        if (s.working)
            s.working(*o);
        *o << endl;
        *o << tab << "柱腹板沿厚度受力，不分担F，加劲肋承担全部F，两端传至柱翼缘" << endl;
        *o << tab << "加劲肋与腹板相接截面：A" << sub("w") << "=h" << sub("w") << "×t=" << hw << "×" << t << "=" << Aw
           << "mm" << super("^2") << "，σ=" << s.F * 0.001 << "×10" << super("^3") << "/" << Aw << "=" << CReal(sigma)
           << (rs <= 1.0 ? " <= " : " > ") << "f=" << f << "N/mm" << super("^2") << endl;
        *o << tab << "加劲肋两端截面：A" << sub("e") << "=2×b×t=2×" << b << "×" << t << "=" << Ae << "mm" << super("^2")
           << "，τ=" << s.F * 0.001 << "×10" << super("^3") << "/" << Ae << "=" << CReal(tau)
           << (rt <= 1.0 ? " <= " : " > ") << "f" << sub("v") << "=" << fv << "N/mm" << super("^2");
        Verdict(strong);
        *o << endl;
    }
    return strong;
}

bool CLinkBase::DesignColumnStiffeners(CLinkBanBase& plate, const SColumnStiffeners& s)
{
    COutput* const book = m_pOutput;
    m_pOutput = nullptr;
    const CResultInfos kept = Results();
    const CPtr<CMatSteel> steel = StiffenerSteel(plate, s);
    auto pick = [&](const CReal& t, const CPtr<CMatSteel>& m) {
        return s.partPlate ? plate.CLinkBanBase::PickSBan(t, m) : plate.PickSBan(t, m);
    };
    // A design that finds no plate leaves the one the joint had, not the
    // last one tried: what is laid on it next (welds, a knee's diagonal)
    // stands on the plate drawn.
    const CReal hadT = s.partPlate ? plate.CLinkBanBase::GetT() : plate.GetT();
    const CPtr<CMatSteel> hadSteel = s.partPlate ? plate.CLinkBanBase::GetMat() : plate.GetMat();
    bool passed = false;
    for (CReal t = s.tf; !passed && t <= 100.0; t += 1.0) {
        if (!pick(t, steel))
            break;
        ClearResults();
        passed = CheckColumnStiffeners(plate, s);
    }
    if (!passed)
        pick(hadT, hadSteel);
    ClearResults();
    for (const CResultInfo& r : kept)
        AddResult(r);
    m_pOutput = book;
    if (!passed)
        SetMessage(GetMessage() + (s.box ? CString("\n柱隔板无法满足要求，自动设计失败!")
                                         : "\n" + CString(s.name) + "无法满足受力条件，自动设计失败!"));
    return passed;
}

CReal CLinkBase::BoxDiaphragmWidth(const CLinkSec& box)
{
    return box.Get(SEC_B0) - CReal(2.0) * box.Get(SEC_TW);
}

CString CLinkBase::ColumnStiffenerMark(const CReal& width, const CReal& t, const CReal& length)
{
    CString tt = CString::Formatted("%.1f", t.toD());
    if (tt.Right(1) == "0")
        tt = CString::Formatted("%.0f", t.toD());
    return CString::Formatted("-%.0fX", width.toD()) + tt + CString::Formatted("X%.0f", length.toD());
}

CString CLinkBase::ColumnStiffenerMark(const CLinkBanBase& plate, const CReal& width)
{
    CReal w, t, length;
    plate.GetInfo(w, t, length);
    return ColumnStiffenerMark(width, plate.GetT(), length);
}

CString CLinkBase::ColumnStiffenerLabel(const CLinkBanBase& plate, const CReal& width, const SColumnStiffeners& s)
{
    CReal w, t, length;
    plate.GetInfo(w, t, length);
    const CString mark = ColumnStiffenerMark(width, StiffenerT(plate, s), length);
    if (!HasColumnStiffenerWelds(s))
        return mark;
    return MarkWithWeldLeg(mark, ColumnStiffenerWeldLeg(plate, s));
}

CString CLinkBase::MarkWithWeldLeg(const CString& mark, const CReal& leg)
{
    return mark + CString::Formatted(" hf=%g", leg.toD());
}

void CLinkBase::KeepColumnStiffenerThickness(CLinkBanBase& plate, const CReal& width, const CReal& tf,
                                             const CPtr<CMatSteel>& steel)
{
    const CReal t = plate.GetT();
    if (t > 0.0 && t < width)
        return;
    plate.PickSBan(tf, steel ? steel : plate.GetMat());
}

void CLinkBase::LayAtLeast(CLinkBanBase& plate, const CReal& stored, const CReal& t, const CPtr<CMatSteel>& steel)
{
    plate.SetSBan(stored > t ? stored : t, steel);
}

CLinkBase::SColumnStiffeners CLinkBeamSecI::BeamFlangeStiffeners(bool box, const CReal& outstand,
                                                                 const CReal& plies) const
{
    return FlangeStiffeners(m_Beam, Force(LF_M), Force(LF_N), box, outstand, plies);
}

CLinkBase::SColumnStiffeners CLinkBeamSecI::FlangeStiffeners(const CLinkSecI& beam, const CReal& M, const CReal& N,
                                                             bool box, const CReal& outstand, const CReal& plies) const
{
    // The flange force, the moment's couple and the flange's half of the
    // flanges' share of N, whichever its sign.
    const CReal tf1 = beam.Get(SEC_TF1), tf2 = beam.Get(SEC_TF2);
    const CReal H = beam.Get(SEC_H), tw = beam.Get(SEC_TW);
    const CReal Af = beam.Get(SEC_B1) * tf1 + beam.Get(SEC_B2) * tf2, Aw = (H - tf1 - tf2) * tw;
    const CReal Nf = Af + Aw > 0.0 ? Af / (Af + Aw) * N : CReal(0.0);
    const CReal lever = H - tf1;
    SColumnStiffeners s;
    s.F = (lever > 0.0 ? LinkFabs(M) / lever : CReal(0.0)) + LinkFabs(Nf) / 2.0;
    const CReal F = s.F;
    s.working = [=](COutput& o) {
        o << "翼缘集中力：F=|M|/(h-t" << sub("f") << ")+|N" << sub("f") << "|/2=" << LinkFabs(M) * 1e-6 << "/(" << H
          << "-" << tf1 << ")×10" << super("^3") << "+" << LinkFabs(Nf) * 0.001 << "/2=" << F * 0.001 << "kN";
    };
    s.tf = tf2 > tf1 ? tf2 : tf1;
    s.outstand = outstand;
    s.plies = plies;
    s.column = m_pColumn;
    s.box = box;
    return s;
}

bool CLinkBeamSecI::CheckColumnStiffeners(const CLinkBanBase& plate, bool box, const CReal& outstand,
                                          const CReal& plies)
{
    return CLinkBase::CheckColumnStiffeners(plate, BeamFlangeStiffeners(box, outstand, plies));
}

bool CLinkBeamSecI::DesignColumnStiffeners(CLinkBanBase& plate, bool box, const CReal& outstand, const CReal& plies)
{
    return CLinkBase::DesignColumnStiffeners(plate, BeamFlangeStiffeners(box, outstand, plies));
}

CLinkBase::SColumnStiffeners CLinkBeamSecI::WeakAxisRibs() const
{
    // The rib's outline runs from the web to 10 short of the flange tips.
    const CReal b = m_pColumn ? (m_pColumn->Get(SEC_B1) - m_pColumn->Get(SEC_TW)) / 2.0 - 10.0 : CReal(0.0);
    SColumnStiffeners s = BeamFlangeStiffeners(false, b, 0.0);
    s.weakAxis = true;
    return s;
}

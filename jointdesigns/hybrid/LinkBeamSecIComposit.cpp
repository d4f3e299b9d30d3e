// The shared body of the hybrid joints: the web plate and bolts, the flange
// butt welds, the stiffeners, the design, the checks, the book and drawing.
#include "LinkBeamSecIComposit.h"

#include <cmath>
#include <vector>

#include "GBlock.h"
#include "GLLStr.h"
#include "GMani.h"
#include "Graph.h"
#include "LinkRounding.h"
#include "HybridTypes.h"
#include "LEleDraw.h"
#include "Output.h"
#include "SecData.h"

// Splits the joint's axial force, moment and shear between the flange butt welds and the bolted
// web, then either checks the parts under their shares or sizes the web plate, bolts and fillet
// weld for them. WeldShareIn reads areas and inertias from the welds as laid, and ShareForces
// turns them into the shares that RunCheck and SizeElements work with. Sizes and geometry depend
// on one another, so Generate has to run after a change of size before the shares are read again.
// A null m_pOutput silences the book text. m_pWeldEnd may be null, and the methods here test it
// before reading it.
QD_IMPLEMENT_LINK(CLinkBeamSecIComposit)

const char* const CLinkBeamSecIComposit::kBoltFailure = "螺栓群无法满足受力条件或者连接板尺寸条件,自动设计失败!";
const char* const CLinkBeamSecIComposit::kWeldFailure = "角焊缝无法满足受力条件,自动设计失败!";

namespace {

// A general-check row of the joint: value against a maximum.
CResultInfo MaxRow(const char* item, const CReal& value, const CReal& limit)
{
    CString v, l;
    v.Format("%g", value.toD());
    l.Format("最大限值%g", limit.toD());
    // A value equal to its limit passes. The comparison takes the values themselves, while the two
    // texts keep the six significant digits of %g.
    return CLinkBeamSecI::GeneralCheckRow(item, v, l, value <= limit, value.toD(), limit.toD());
}

} // namespace

void CLinkBeamSecIComposit::AddPlateHeightRow()
{
    // The web between the lower access hole and the top of the upper one:
    // H - t2 - hB - hr, hr the upper hole's height.
    const CWeldEndMem* end = m_pWeldEnd;
    // Without a weld-end detail the limit is 0, and the rule text then stays without its line of
    // numbers.
    const CReal limit = end ? end->GetMaxH() : CReal(0.0);
    CString rule("h_max=H-t2-hB-hr（hB、hr为下、上过焊孔高）");
    // The upper hole's height is worked back from the limit, so the printed terms always lead to
    // the limit compared. With H = 500, t2 = 16, hB = 35 and a limit of 414, the last term prints
    // as 500 - 16 - 35 - 414 = 35.
    if (end)
        rule += CString::Formatted("=%g-%g-%g-%g", end->m_H.toD(), end->m_T2.toD(), end->m_HB.toD(),
                                   (end->m_H - end->m_T2 - end->m_HB - limit).toD());
    AddSizeRow(MaxRow("连接板高度(mm)", m_WebPlateRect.GetLy(), limit), "≤", rule);
}

CPtr<CMatSteel> CLinkBeamSecIComposit::MemberSteel(const CLinkSec& m)
{
    return m.GetSec() ? CPtr<CMatSteel>(m.GetSec()->GetMat()) : CPtr<CMatSteel>();
}

void CLinkBeamSecIComposit::SetDefaultForce()
{
    const SHybridType* row = FindHybridType(GetType());
    if (row && row->userForceOnly && !IsUserForce())
        return;
    // Forces are in N and N·mm. A type without a row in the table gets 100 kN·m, no axial force
    // and about 140.2 kN of shear.
    Force(LF_M) = row ? row->M : 1.0e8;
    Force(LF_N) = row ? row->N : 0.0;
    Force(LF_V) = row ? row->V : 140219.0;
}

// The plate exists as two objects: m_WebPlateRect holds the length, height, thickness and steel
// that design and checks read, and m_WebPlate is the outline LayWebPlate builds from it. A change
// of size belongs in the rectangle, since the next LayWebPlate overwrites the outline's thickness
// and steel.
CLinkBeamSecIComposit::CLinkBeamSecIComposit()
{
    Eles().AddEle(&m_WebBolts);
    Eles().AddEle(&m_WebWeld);
    Eles().AddEle(&m_FlangeButtTop);
    Eles().AddEle(&m_FlangeButtBottom);
    Eles().AddEle(&m_WebPlateRect);
    m_WebPlateRect.SetExist(0);
    // The weld page types this leg: a stored one is held to its rules.
    m_WebWeld.SetRuleForm(CWeldFillet::ERules::Leg);
}

// This level assigns none of its own members itself. In particular m_pWeldEnd keeps its value, so
// the target does not end up pointing at the other joint's detail.
CLinkBeamSecIComposit& CLinkBeamSecIComposit::operator=(const CLinkBeamSecIComposit& other)
{
    CLinkBeamSecI::operator=(other);
    return *this;
}

CLinkBeamSecIComposit::~CLinkBeamSecIComposit() = default;

void CLinkBeamSecIComposit::InitEles()
{
    CLinkBeamSecI::InitEles();
    m_WebPlate.SetPlane(1);
    m_WebPlate.SetBeamId(1);
    m_WebBolts.SetPlane(1);
    m_WebBolts.SetBeamId(0);
    m_WebWeld.SetPlane(1);
    m_WebWeld.SetBeamId(1);
    for (CWeldButt* w : {&m_FlangeButtTop, &m_FlangeButtBottom}) {
        w->SetPlane(2);
        w->SetBeamId(1);
    }
    m_WebPlateRect.SetPlane(1);
    m_WebPlateRect.SetBeamId(-1);

    // Clearing first keeps a repeated call, such as the one at the start of each design, from
    // listing the plate and web twice. WebPlatesThickness counts these entries, so a duplicate
    // would make one plate count as two.
    m_WebBolts.ClearLinkBan();
    m_WebBolts.AddLinkBan(&m_WebPlateRect);
    m_WebBolts.AddLinkBan(&Beam().LinkBan2());
    m_WebWeld.SetLinkBan1(&m_WebPlate);
    // With no support, or one that is not a CLinkSecI, the cast gives null and the weld's second
    // connected part is left as it was.
    if (CLinkSecI* support = dynamic_cast<CLinkSecI*>(GetColumn()))
        m_WebWeld.SetLinkBan2(&support->LinkBan1());
    // The beam's parts are used here as LinkBan1 for the top flange, LinkBan2 for the web (bolted
    // above) and LinkBan3 for the bottom flange.
    m_FlangeButtTop.SetLinkBan1(&Beam().LinkBan1());
    m_FlangeButtBottom.SetLinkBan1(&Beam().LinkBan3());
}

// Lends the writer to the parts that print their own formulas, or takes it back with null. The two
// flange welds get none, because they are checked through the copy CombinedFlangeWeld makes, which
// takes m_pOutput itself.
void CLinkBeamSecIComposit::SetOutput(COutput* out)
{
    m_pOutput = out;
    m_WebBolts.SetOutput(out);
    m_WebWeld.SetOutput(out);
    Beam().SetOutput(out);
}

bool CLinkBeamSecIComposit::WebPlateThickness(const CReal& h, double minimum, CReal& tp, double share,
                                              double plates) const
{
    // A plate with no height has failed its bolt design already; no
    // thickness follows from it.
    if (h <= 0.0)
        return false;
    const CLinkSecI& b = Beam();
    // Gives the plates the web's clear section area plus 2 mm of thickness. With H = 500, both
    // flanges 16, Tw = 10 and h = 400, t = 468 × 10 / 400 + 2 = 13.7 mm; for two plates the sum is
    // halved to 6.85 mm each, before rounding.
    const CReal t =
        (CReal(share) * (b.Get(SEC_H) - b.Get(SEC_TF1) - b.Get(SEC_TF2)) * b.Get(SEC_TW) / h + 2.0) / plates;
    tp = LinkRoundPlateThickness(t, minimum);
    return true;
}

CWeldButt CLinkBeamSecIComposit::CombinedFlangeWeld() const
{
    // The group is a local copy, so the size and writer set on it leave the two member welds as
    // they are.
    CWeldButt w;
    w.CombineButt(m_FlangeButtTop, m_FlangeButtBottom);
    // One size serves the whole group: the thinner flange's, so that a
    // thinner flange never lends the group a weld thicker than itself.
    const CReal top = m_FlangeButtTop.GetH(), bottom = m_FlangeButtBottom.GetH();
    // Flanges of 16 and 12 mm give a group size of 12 mm.
    w.SetH(bottom < top ? bottom : top);
    w.SetOutput(m_pOutput);
    w.SetLinkBan1(m_FlangeButtTop.GetLinkBan1());
    return w;
}

// Method 1 splits the moment by moment of inertia, method 2 puts the section's capacities in place
// of the applied moment and shear, and other values give the flanges the whole moment and the web
// the whole shear. V1 stays 0 throughout, and M2 is set by method 1 alone. The axial force is
// split by area except in method 2, where both shares stay 0.
SCompositShare CLinkBeamSecIComposit::ShareForces(const SCompositShareIn& in, bool bySection, const CReal* moment)
{
    SCompositShare s;
    const CReal N = Force(LF_N), M = moment ? *moment : Force(LF_M), V = Force(LF_V);
    const int method = GetDesignMethod();
    COutput* o = m_pOutput;
    if (o)
        o->SetPrecision(3);
    const CReal Aall = in.A11 + in.A12 + in.A2;
    // The area test guards the division. With A11 = A12 = 3200, A2 = 3600 mm² and N = 100 kN, the
    // flanges take 6400 / 10000 of it, 64 kN, and the web 36 kN.
    if (method != 2 && N * 0.001 != 0.0 && Aall > 0.0) {
        s.N1 = (in.A11 + in.A12) / Aall * N;
        s.N2 = in.A2 / Aall * N;
        if (o && bySection) {
            // Areas print in cm², so mm² are divided by 100. GetA_Flange and GetA_Web below are
            // called for the formulas they write between label and result; their return values are
            // dropped, so their place among the stream lines matters.
            const double af = in.A11.toD() / 100.0, aw = in.A2.toD() / 100.0;
            *o << tab << "截面翼缘面积：A" << sub("f") << "=";
            Beam().GetA_Flange();
            *o << "=" << precision(3) << af << "cm" << super("^2") << endl;
            *o << tab << "截面腹板面积：A" << sub("w") << "=";
            Beam().GetA_Web();
            *o << "=" << precision(3) << aw << "cm" << super("^2") << endl;
            *o << tab << "翼缘对接焊缝承受轴力：N" << sub("f") << "=A" << sub("f") << "/(A" << sub("f") << "+A"
               << sub("w") << ")*N=" << af << "/(" << af << "+" << aw << ")×" << N.toD() * 0.001 << "="
               << s.N1.toD() * 0.001 << "kN" << endl;
            *o << tab << "腹板螺栓群承受轴力：N" << sub("w") << "=A" << sub("w") << "/(A" << sub("f") << "+A"
               << sub("w") << ")*N=" << aw << "/(" << af << "+" << aw << ")×" << N.toD() * 0.001 << "="
               << s.N2.toD() * 0.001 << "kN" << endl;
        } else if (o) {
            const double a11 = in.A11.toD() / 100.0, a12 = in.A12.toD() / 100.0, a2 = in.A2.toD() / 100.0;
            *o << tab << "上翼缘对接焊缝面积：A" << sub("11") << "=" << precision(3) << a11 << "cm" << super("^2")
               << endl;
            *o << tab << "下翼缘对接焊缝面积：A" << sub("12") << "=" << precision(3) << a12 << "cm" << super("^2")
               << endl;
            *o << tab << "腹板角焊缝有效面积：A" << sub("2") << "=" << precision(3) << a2 << "cm" << super("^2")
               << endl;
            *o << tab << "翼缘对接焊缝承受轴力：" << endl
               << tab << "N" << sub("1") << "=(A" << sub("11") << "+A" << sub("12") << ")/(A" << sub("11") << "+A"
               << sub("12") << "+A" << sub("2") << ")*N=(" << a11 << "+" << a12 << ")/(" << a11 << "+" << a12 << "+"
               << a2 << ")×" << N.toD() * 0.001 << "=" << s.N1.toD() * 0.001 << "kN" << endl;
            *o << tab << "腹板角焊缝承受轴力：" << endl
               << tab << "N" << sub("2") << "=A" << sub("2") << "/(A" << sub("11") << "+A" << sub("12") << "+A"
               << sub("2") << ")*N=" << a2 << "/(" << a11 << "+" << a12 << "+" << a2 << ")×" << N.toD() * 0.001 << "="
               << s.N2.toD() * 0.001 << "kN" << endl;
        }
    }
    if (method == 1) {
        const CReal I = in.I1 + in.I2;
        // With I1 = 4e8, I2 = 1e8 mm⁴ and M = 100 kN·m, the flanges take 80 and the web 20 kN·m.
        // Taking M2 as the remainder keeps the sum equal to M. With no inertia at all the flanges
        // get the whole moment, which also avoids dividing by zero.
        s.M1 = I > 0.0 ? in.I1 / I * M : M;
        s.M2 = M - s.M1;
        s.V2 = V;
        if (o && bySection) {
            // The factors turn mm⁴ into cm⁴ and N·mm into kN·m.
            const double i1 = in.I1.toD() * 1e-4, i2 = in.I2.toD() * 1e-4, m = M.toD() * 1e-6;
            *o << tab << "截面翼缘惯性矩：I" << sub("f") << "=";
            Beam().GetI_Flange();
            *o << "=" << precision(3) << i1 << "cm" << super("^4") << endl;
            *o << tab << "截面腹板惯性矩：I" << sub("w") << "=";
            Beam().GetI_Web();
            *o << "=" << precision(3) << i2 << "cm" << super("^4") << endl;
            *o << tab << "翼缘对接焊缝承担的弯矩为：" << endl
               << tab << "M" << sub("f") << "=I" << sub("f") << "/(I" << sub("f") << "+I" << sub("w") << ")*M=" << i1
               << "/(" << i1 << "+" << i2 << ")×" << m << "=" << s.M1.toD() * 1e-6 << "kN·m" << endl;
            *o << tab << "腹板螺栓群承担的弯矩为：" << endl
               << tab << "M" << sub("w") << "=I" << sub("w") << "/(I" << sub("f") << "+I" << sub("w") << ")*M=" << i2
               << "/(" << i1 << "+" << i2 << ")×" << m << "=" << s.M2.toD() * 1e-6 << "kN·m" << endl;
            *o << tab << "腹板螺栓群承担的剪力为：V" << sub("w") << "=" << s.V2.toD() * 0.001 << "kN" << endl;
        } else if (o) {
            const double i1 = in.I1.toD() * 1e-4, i2 = in.I2.toD() * 1e-4, m = M.toD() * 1e-6;
            *o << tab << "对接焊缝惯性矩：" << endl
               << tab << "I" << sub("1") << "=" << precision(3) << i1 << "cm" << super("^4") << endl;
            *o << tab << "角焊缝惯性矩：" << endl
               << tab << "I" << sub("2") << "=" << precision(3) << i2 << "cm" << super("^4") << endl;
            *o << tab << "翼缘对接焊缝承担的弯矩为：" << endl
               << tab << "M" << sub("1") << "=I" << sub("1") << "/(I" << sub("1") << "+I" << sub("2") << ")*M" << endl
               << tab << tab << "=" << i1 << "/(" << i1 << "+" << i2 << ")×" << m << endl
               << tab << tab << "=" << s.M1.toD() * 1e-6 << "kN·m" << endl;
            *o << tab << "腹板角焊缝承担的弯矩为：" << endl
               << tab << "M" << sub("2") << "=I" << sub("2") << "/(I" << sub("1") << "+I" << sub("2") << ")*M" << endl
               << tab << tab << "=" << i2 << "/(" << i1 << "+" << i2 << ")×" << m << endl
               << tab << tab << "=" << s.M2.toD() * 1e-6 << "kN·m" << endl;
            *o << tab << "腹板角焊缝承担的剪力为：V" << sub("2") << "=" << s.V2.toD() * 0.001 << "kN" << endl;
        }
    } else if (method == 2) {
        // The label goes out first because the capacity call writes its formula right behind it.
        if (o)
            *o << tab << "抗剪承载力：V" << sub("2") << "=";
        // Passing the bolt group takes its holes out of the web's capacity. This is why the design
        // has to repeat its rounds: a new bolt layout changes the shear it must carry.
        s.V2 = Beam().GetV_Web(&m_WebBolts);
        if (o) {
            *o << precision(3) << "=" << s.V2.toD() * 0.001 << "kN" << endl;
            *o << tab << "抗弯承载力：M" << sub("1") << "=";
        }
        // The applied moment, including one passed in by the caller, has no influence here: the
        // flanges are held to the bending capacity of the section.
        s.M1 = Beam().GetM_Flg(nullptr, &m_WebBolts);
        if (o) {
            *o << precision(3) << "=" << s.M1.toD() * 1e-6 << "kN·m" << endl;
            *o << tab << (bySection ? "腹板螺栓群承担的剪力为：V" : "腹板角焊缝承担的剪力为：V") << sub("2") << "="
               << s.V2.toD() * 0.001 << "kN" << endl;
            *o << tab << "翼缘对接焊缝承担的弯矩为：M" << sub("1") << "=" << s.M1.toD() * 1e-6 << "kN·m" << endl;
        }
    } else {
        // M2 stays 0, so the web is left with the shear and the axial share found above.
        s.M1 = M;
        s.V2 = V;
        if (o) {
            *o << tab << "翼缘对接焊缝承担的弯矩为：M" << sub(bySection ? "f" : "1") << "=" << s.M1.toD() * 1e-6
               << "kN·m" << endl;
            *o << tab << (bySection ? "腹板螺栓群承担的剪力为：V" : "腹板角焊缝承担的剪力为：V")
               << sub(bySection ? "w" : "2") << "=" << s.V2.toD() * 0.001 << "kN" << endl;
        }
    }
    return s;
}

// Collects the distribution's inputs in the field order of SCompositShareIn, which the brace list
// relies on. The geometry must be current, since areas and inertias come from the weld lines as
// last laid.
SCompositShareIn CLinkBeamSecIComposit::WeldShareIn(const CWeldButt& flange)
{
    // The welds write their formulas while a writer is lent; the
    // distribution prints its own lines.
    CWeldButt quietFlange = flange;
    quietFlange.SetOutput(nullptr);
    // The web weld is the member itself, not a copy, so its writer is kept and put back; otherwise
    // the weld check that follows in RunCheck would print nothing.
    COutput* const webOut = m_WebWeld.GetOutput();
    m_WebWeld.SetOutput(nullptr);
    // The flange areas come from each weld at its own size, while the inertia comes from the
    // combined group passed in, at that group's common size.
    const SCompositShareIn in{m_FlangeButtTop.GetA(), m_FlangeButtBottom.GetA(), m_WebWeld.GetA(), quietFlange.GetIx(),
                              m_WebWeld.GetIx()};
    m_WebWeld.SetOutput(webOut);
    return in;
}

// Checks the joint as it stands and changes no sizes. The return value is 1 whatever the outcome;
// passes and failures are found in the collected rows.
int CLinkBeamSecIComposit::RunCheck()
{
    CLinkBeamSecI::RunCheck();
    // Weld lines and bolt positions follow from the plate's size, so they are laid anew before the
    // shares are read from them.
    Generate();
    CWeldButt flange = CombinedFlangeWeld();
    Heading(3, CString("内力分配"));
    const SCompositShare s = ShareForces(WeldShareIn(flange));

    Heading(3, CString("翼缘对接焊缝验算"));
    flange.Cal(s.N1, 0.0, s.V1, s.M1, 0.0);
    TakeRows(flange);

    Heading(3, CString("腹板角焊缝验算"));
    m_WebWeld.Cal(s.N2, 0.0, s.V2, s.M2, 0.0);
    TakeRows(m_WebWeld);
    // The strength rows are taken before this call, and the construction rows it produces are
    // collected separately after it.
    m_WebWeld.CheckConstruct();
    TakeRows(m_WebWeld);

    CheckWebBoltsAndPlates(s.M2, s.V2, s.N2);
    CheckPanelZone();

    CheckSeismicHybrid(m_WebBolts, m_WebPlateRect);
    return 1;
}

// Sizes the bolts, plate and web weld for the current forces. A first layout from estimated web
// forces gives the weld an edge to run along; weld and bolts are then designed alternately,
// because each changes the forces of the other. On failure a message is set and false returned,
// with the last sizes left in place.
bool CLinkBeamSecIComposit::SizeElements()
{
    // The design writes nothing into a book.
    COutput* const saved = m_pOutput;
    // This also silences the welds, the bolts and the beam. Failures below fall through to the end
    // rather than returning early, so that the saved writer is put back on every path.
    SetOutput(nullptr);
    InitEles();
    Generate();
    const CReal M = Force(LF_M);
    const int method = GetDesignMethod();
    const CReal hmax = m_pWeldEnd ? m_pWeldEnd->GetMaxH() : CReal(0.0);

    // The web's forces as the check shares them, by the welds as they stand.
    auto share = [&] { return ShareForces(WeldShareIn(CombinedFlangeWeld())); };
    // The bolt layout for the web's forces and the plate that holds it, the
    // joint regenerated on them: the weld then runs along the plate's edge
    // and takes its least leg from the plate's thickness.
    auto layBolts = [&](const CReal& Mb, const CReal& Vb, const CReal& Nb) {
        // h goes in as the greatest height allowed and comes back as the plate height chosen; w =
        // 0 leaves the width to the layout.
        CReal h = hmax, w = 0.0, tp = 0.0;
        if (!DesignWebBoltsWithLever(Mb, Vb, Nb, h, w, false))
            return false;
        // No plate fits between the access holes: the design has failed.
        if (!WebPlateThickness(h, 8.0, tp))
            return false;
        m_WebPlateRect.SetLx(w);
        m_WebPlateRect.SetLy(h);
        m_WebPlateRect.SetSBan(tp, MemberSteel(Beam()));
        // Two runs are needed: the first lays the new plate, CentreBoltsOnPlate then derives the
        // bolt distance from it, and the second places the parts by that distance.
        Generate();
        CentreBoltsOnPlate();
        Generate();
        return true;
    };

    // A first layout from an estimate of the web's share: the shear alone,
    // 15 % of the moment with it (precise share), or 85 % of the web's
    // gross shear capacity (equal strength).
    const SCompositShare first = share();
    bool boltsOk = method == 1   ? layBolts(CReal(0.15) * M, first.V2, first.N2)
                   : method == 2 ? layBolts(0.0, CReal(0.85) * Beam().GetV_Web(nullptr), first.N2)
                                 : layBolts(first.M2, first.V2, first.N2);
    // The weld's size and the plate's length move the web's share (the
    // weld's moment of inertia and area) and the bolts' holes move the
    // web's capacity: weld and bolts are designed in turn until a round
    // changes neither. The bolts' forces only ever grow, the larger of
    // what they had and what the share now gives, so that the rounds end
    // on a layout that carries the share of the weld it leaves.
    SCompositShare bolted;
    auto grow = [](CReal& kept, const CReal& now) {
        // Magnitudes are compared but the sign is kept: with -50 held, 40 changes nothing and -60
        // replaces it.
        if (LinkFabs(now) > LinkFabs(kept))
            kept = now;
    };
    bool weldOk = false;
    // Running out of the eight rounds is not a failure in itself; the results of the last round
    // decide. A failed bolt layout ends the loop through boltsOk.
    for (int round = 0; boltsOk && round < 8; ++round) {
        const CBoltGroupRect bolts = m_WebBolts;
        const CReal lx = m_WebPlateRect.GetLx(), ly = m_WebPlateRect.GetLy(), tp = m_WebPlateRect.GetT();
        // Read before the weld is designed, so that the comparison at the end of the round also
        // catches a changed leg.
        const CReal leg = m_WebWeld.GetH();
        SCompositShare s = share();
        weldOk = m_WebWeld.AutoDesign(s.N2, 0.0, s.V2, s.M2, 0.0);
        // The leg just chosen changes the web weld's area and inertia, so the shares are taken
        // again before the bolts are laid for them.
        s = share();
        grow(bolted.M2, s.M2);
        grow(bolted.V2, s.V2);
        grow(bolted.N2, s.N2);
        boltsOk = layBolts(bolted.M2, bolted.V2, bolted.N2);
        if (bolts == m_WebBolts && lx == m_WebPlateRect.GetLx() && ly == m_WebPlateRect.GetLy() &&
            tp == m_WebPlateRect.GetT() && leg == m_WebWeld.GetH())
            break;
    }

    bool result = true;
    // The bolts are tested first because weldOk is still false when the first layout fails and the
    // loop never runs; the other order would blame the weld.
    if (!boltsOk) {
        SetMessage(CString(kBoltFailure));
        result = false;
    } else if (!weldOk) {
        SetMessage(CString(kWeldFailure));
        result = false;
    }
    // This moves the bolt distance after the last Generate. The placed positions follow at the
    // next one, with which RunCheck begins.
    CentreBoltsOnPlate();
    SetOutput(saved);
    return result;
}

void CLinkBeamSecIComposit::CheckGeneral()
{
    AddGeneralHead();
    if (const CLinkSec* support = GetColumn()) {
        // The width limit is the outer width B0 on a box column and the flange width B1 on other
        // supports. Without a support this row is left out, and the plate height row still
        // follows.
        const bool box = support->GetSec() && support->GetSec()->GetType() == CString("Sec.Base.Box");
        AddSizeRow(MaxRow("梁翼缘宽度(mm)", Beam().Get(SEC_B1), support->Get(box ? SEC_B0 : SEC_B1)), "≤",
                   CString(box ? "箱形柱宽B0" : "柱翼缘宽Bc"));
    }
    AddPlateHeightRow();
}

void CLinkBeamSecIComposit::OutputBasic()
{
    CLinkBase::OutputBasic();
    Beam().OutputBasicInfo(CString("梁截面："), m_pOutput);
    // The support's line is left out when its flag is 0 and it bears the plain column name; a
    // nonzero flag or another name brings it in.
    if (GetColumn() && (GetColumnFlag() != 0 || GetColumnName() != CString("柱")))
        GetColumn()->OutputBasicInfo(GetColumnName() + CString("截面："), m_pOutput);
    m_WebBolts.OutputBasicInfo(CString("腹板螺栓群："), m_pOutput);
    m_WebWeld.OutputBasicInfo(CString("梁腹板角焊缝："), m_pOutput);
    m_FlangeButtTop.OutputBasicInfo(CString("梁翼缘对接焊缝："), m_pOutput);
    m_WebPlate.OutputBasicInfo(CString("腹板连接板："), m_pOutput);
}

void CLinkBeamSecIComposit::CenterBolts()
{
    const CReal yTop = Beam().Line4().GetStPt().y, yBottom = Beam().Line1().GetStPt().y;
    // Centres the rows on the full beam depth, not on the plate as CentreBoltsOnPlate does. For a
    // depth of 500 and five rows at 80, the top row stands 0.5 × (500 - 320) = 90 mm below the top
    // face.
    SetBoltDist(0.5 * (yTop - yBottom - CReal(m_WebBolts.GetRowNum() - 1) * m_WebBolts.GetRowDist()).toD());
}

void CLinkBeamSecIComposit::LayFlangeButts()
{
    CLinkSecI& b = Beam();
    // The order in which the two welds come back is not relied on. They are sorted by height
    // before the sizes are set, since otherwise the top flange's thickness could land on the
    // bottom weld.
    b.InterSecButt(m_FlangeButtTop, m_FlangeButtBottom, nullptr, nullptr);
    // The top weld stands at the upper flange's mid-plane.
    if (m_FlangeButtTop.GetInsPt(0).z < m_FlangeButtBottom.GetInsPt(0).z)
        std::swap(m_FlangeButtTop.GetInsPt(0), m_FlangeButtBottom.GetInsPt(0));
    m_FlangeButtTop.SetH(b.Get(SEC_TF1));
    m_FlangeButtBottom.SetH(b.Get(SEC_TF2));
    // The plate is laid by now: the detail's distances to it follow.
    SettleWeldEnd();
}

CRuleTable CLinkBeamSecIComposit::InputRules() const
{
    std::vector<SInputRule> rules = CLinkBeamSecI::InputRules().Rules();
    rules.push_back({IN_END_GAP, ERefuse::AtMost, 0.0, "梁端间隙必须大于零！", SInputRule::kRealTolerance});
    return CRuleTable(std::move(rules));
}

bool CLinkBeamSecIComposit::InputValue(int32_t field, double& value) const
{
    if (field != IN_END_GAP)
        return CLinkBeamSecI::InputValue(field, value);
    // Without a detail there is no gap to report, and value is left untouched.
    if (!m_pWeldEnd)
        return false;
    value = m_pWeldEnd->m_E0.toD();
    return true;
}

CReal CLinkBeamSecIComposit::BoltCentreZ() const
{
    // With the top face at 500, a bolt distance of 90 and five rows at 80, the centre lies at 500
    // - 90 - 160 = 250.
    return Beam().Line4().GetStPt().y - GetBoltDist() -
           0.5 * (m_WebBolts.GetRowNum() - 1) * m_WebBolts.GetRowDist().toD();
}

void CLinkBeamSecIComposit::CentreBoltsOnPlate()
{
    if (!m_pWeldEnd)
        return;
    const CPt2D c = Beam().InterSecWebBan(m_WebPlate, m_WebPlateRect.GetLy(), m_WebPlateRect.GetLx(), m_pWeldEnd->m_R,
                                          m_pWeldEnd->m_HB, m_pWeldEnd->m_E0);
    const CReal yTop = Beam().Line4().GetStPt().y;
    // This is BoltCentreZ solved for the bolt distance, so that the bolt centre falls on the
    // plate's centre c.y. With the top face at 500, c.y = 240 and five rows at 80, the distance
    // becomes 500 - 240 - 160 = 100.
    SetBoltDist(yTop - c.y - 0.5 * (m_WebBolts.GetRowNum() - 1) * m_WebBolts.GetRowDist().toD());
}

void CLinkBeamSecIComposit::AddGeneralHead()
{
    CResultInfo head;
    head.m_strItem = CString("一般验算项");
    head.m_nKey2 = 2;
    AddResult(head);
}

CReal CLinkBeamSecIComposit::FlangeMidDistance() const
{
    const CLinkSecI& b = Beam();
    // For flange faces at 484 and 500 above and 0 and 16 below, the distance is 492 - 8 = 484,
    // which is H less half of both thicknesses.
    return (b.Line3().GetStPt().y + b.Line4().GetStPt().y) / 2.0 -
           (b.Line1().GetStPt().y + b.Line2().GetStPt().y) / 2.0;
}

CReal CLinkBeamSecIComposit::HStiffenerExtent(const CLinkSecI& column)
{
    // A column flange of 300 with a web of 10 gives 145 - 10 = 135 mm on each side.
    return (column.Get(SEC_B1) - column.Get(SEC_TW)) / 2.0 - 10.0;
}

void CLinkBeamSecIComposit::StiffenH(CLinkBan& stiffeners, CLinkSecI& column)
{
    column.InterSecRibBan(stiffeners, Beam());
    const CReal extent = HStiffenerExtent(column);
    KeepColumnStiffenerThickness(stiffeners, extent, BeamFlangeStiffeners(false, 0.0, 0.0).tf, MemberSteel(column));
    // y0 is the middle of a stiffener that starts at the web's face: with a web of 10 and an
    // extent of 135 it is 5 + 67.5 = 72.5. Points 0 and 1 are the pair at the lower flange, 2 and
    // 3 the pair at a height h above it.
    const CReal y0 = column.Get(SEC_TW) / 2.0 + extent / 2.0, h = FlangeMidDistance();
    stiffeners.ResizeInsPt(4);
    stiffeners.GetInsPt(0) = CPt3D(0.0, y0, 0.0);
    stiffeners.GetInsPt(1) = CPt3D(0.0, CReal(0.0) - y0, 0.0);
    stiffeners.GetInsPt(2) = CPt3D(0.0, y0, h);
    stiffeners.GetInsPt(3) = CPt3D(0.0, CReal(0.0) - y0, h);
}

void CLinkBeamSecIComposit::StiffenBox(CLinkBan& diaphragms, CLinkSecI& box, const CReal& extent)
{
    box.InterSecRibBan(diaphragms, Beam());
    KeepColumnStiffenerThickness(diaphragms, extent, BeamFlangeStiffeners(true, 0.0, 0.0).tf, MemberSteel(box));
    diaphragms.ResizeInsPt(2);
    diaphragms.GetInsPt(0) = CPt3D(0.0, 0.0, 0.0);
    diaphragms.GetInsPt(1) = CPt3D(0.0, 0.0, FlangeMidDistance());
}

namespace {

bool OnBoxColumn(const CLinkSec* column)
{
    // Goes by the type name of the column element, where CheckGeneral goes by that of its section.
    // No column counts as not a box.
    return column && column->GetType() == CString("LEle.LinkSec.Box");
}

} // namespace

CLinkBase::SColumnStiffeners CLinkBeamSecIComposit::StiffenersLoadOf(const CReal& width) const
{
    const bool box = OnBoxColumn(GetColumn());
    // On a box column the caller's width is dropped and 0 passed instead.
    return BeamFlangeStiffeners(box, box ? CReal(0.0) : width, 0.0);
}

bool CLinkBeamSecIComposit::CheckStiffenersOf(const CLinkBanBase& stiffeners, const CReal& width)
{
    return CLinkBase::CheckColumnStiffeners(stiffeners, StiffenersLoadOf(width));
}

bool CLinkBeamSecIComposit::DesignStiffenersOf(CLinkBanBase& stiffeners, const CReal& width)
{
    return CLinkBase::DesignColumnStiffeners(stiffeners, StiffenersLoadOf(width));
}

CString CLinkBeamSecIComposit::StiffenersLabelOf(const CLinkBanBase& stiffeners, const CReal& width) const
{
    return ColumnStiffenerLabel(stiffeners, width, StiffenersLoadOf(width));
}

void CLinkBeamSecIComposit::DrawStiffeners(const CPtr<CGraph>& graph, const CLinkBan& stiffeners, int view,
                                           const CReal& extent, bool dashed)
{
    if (!graph || !stiffeners.IsExist() || stiffeners.GetInsPtNum() == 0 || stiffeners.GetPtNum() == 0)
        return;
    std::vector<CPt2D> outline;
    for (int i = 0; i < stiffeners.GetPtNum(); ++i)
        outline.push_back(stiffeners.Pt(i));
    CLEleLayer layer(*graph, "Pannel");
    LEleDrawOutline(stiffeners, *graph, outline, view, extent, dashed);
}

CReal CLinkBeamSecIComposit::WebBoltMoment(const CReal& M2, const CReal& V2)
{
    const CReal e = WebBoltLever(m_WebPlateRect.GetLx());
    // Without a lever the web's share is passed on unchanged, and no eccentricity lines reach the
    // book.
    if (e == 0.0)
        return M2;
    // The shear acts at the splice line, e from each group's centre.
    return EccentricWebMoment(M2, V2, e, WebBoltLeverBook(m_WebPlateRect.GetLx()));
}

SLinkPlateSection CLinkBeamSecIComposit::WebPlateFirstLine() const
{
    return BoltColumnSection(m_WebBolts, m_WebPlateRect.GetLy(), WebBoltLever(m_WebPlateRect.GetLx()));
}

CReal CLinkBeamSecIComposit::WebPlatesThickness() const
{
    // The bolts' list holds the web and one entry per plate, so more than two entries mean plates
    // on both faces. InitEles here registers two, which counts as a single plate; with a second
    // one, 10 mm plates count as 20 mm.
    return CReal(m_WebBolts.GetLinkBanNum() > 2 ? 2.0 : 1.0) * m_WebPlateRect.GetT();
}

void CLinkBeamSecIComposit::CheckWebBoltsAndPlates(const CReal& M2, const CReal& V2, const CReal& N2)
{
    // The bolts receive the moment with the shear's eccentricity already added. The plate check
    // below is given plain M2 instead, because WebPlateFirstLine already carries the lever;
    // passing the raised moment there would count the shear's part twice.
    CheckWebBolts(m_WebBolts, WebBoltMoment(M2, V2), V2, N2);
    Heading(3, CString("腹板连接板截面验算"));
    CheckPlateSection(WebPlateFirstLine(), WebPlatesThickness().toD(), m_WebPlateRect.GetF().toD(),
                      m_WebPlateRect.GetFv().toD(), N2, V2, m_WebPlate.GetRowKey(), M2);
}

bool CLinkBeamSecIComposit::DesignWebBoltsWithLever(const CReal& Mw, const CReal& V, const CReal& Nw, CReal& h,
                                                    CReal& w, bool widthGiven, const CReal& leverWidth)
{
    // A given lever width fixes the eccentricity beforehand, so a single design pass is enough.
    if (leverWidth != 0.0) {
        const CReal e = WebBoltLever(leverWidth);
        const CReal M = e == 0.0 ? Mw : MomentBeyondFace(LinkFabs(Mw), V, e);
        return m_WebBolts.AutoDesignShear(M, V, Nw, h, w, true, widthGiven, false, false);
    }
    CBoltGroupRect& bolts = m_WebBolts;
    const CReal h0 = h;
    // The width the layout chooses moves the lever: up to two more passes
    // with the new width, the last with the width kept.
    for (int pass = 0; pass < 3; ++pass) {
        const CReal w0 = w;
        const bool last = pass == 2;
        // h is both limit and result, so it is reset on each pass; otherwise the height chosen by
        // one pass would cap the next.
        h = h0;
        const CReal e = WebBoltLever(w);
        const CReal M = e == 0.0 ? Mw : MomentBeyondFace(LinkFabs(Mw), V, e);
        // The last pass holds the width, so the lever it was designed for is the one it ends with.
        // If the passes choose 180 and then 200, the third works with the lever of 200 and keeps
        // 200.
        if (!bolts.AutoDesignShear(M, V, Nw, h, w, true, widthGiven || last, false, false))
            return false;
        // The layout is settled once the width equals the one its lever was worked from, or once
        // that width has no lever at all.
        if (last || w == w0 || WebBoltLever(w) == 0.0)
            return true;
    }
    return true;
}

void CLinkBeamSecIComposit::LayWebPlate()
{
    CLinkSecI& b = Beam();
    // The thickness and steel are copied first, because the offsets below read the thickness back
    // from m_WebPlate.
    m_WebPlate.SetSBan(m_WebPlateRect.GetT(), m_WebPlateRect.GetMat());
    CPt2D c;
    if (m_pWeldEnd)
        c = b.InterSecWebBan(m_WebPlate, m_WebPlateRect.GetLy(), m_WebPlateRect.GetLx(), m_pWeldEnd->m_R,
                             m_pWeldEnd->m_HB, m_pWeldEnd->m_E0);
    const CReal zb = BoltCentreZ();
    const CReal tp = m_WebPlate.GetT();
    m_WebPlate.ResizeInsPt(1);
    m_WebBolts.ResizeInsPt(1);
    m_WebPlateRect.ResizeInsPt(1);
    // The plate lies against one face of the web: with tp = 12 and Tw = 10 its mid-plane is at
    // -11. The height is only the shift between bolt centre and plate centre, 0 once
    // CentreBoltsOnPlate has run.
    m_WebPlate.GetInsPt(0) = CPt3D(0.0, CReal(0.0) - (tp + b.Get(SEC_TW)) / 2.0, zb - c.y);
    // The bolts sit at the middle of the gripped pack. With the same sizes, plate and web together
    // reach from -17 to 5, whose middle is -6, or -tp / 2.
    m_WebBolts.GetInsPt(0) = CPt3D(c.x, CReal(0.0) - tp / 2.0, zb);
    m_WebPlateRect.GetInsPt(0) = CPt3D(c.x, 0.0, zb);
    // Without clearing, each Generate would add further lines and the weld's area and inertia
    // would grow from run to run.
    m_WebWeld.ClearLine();
    if (m_WebPlate.GetPtNum() >= 4) {
        const CLine edge(m_WebPlate.Pt(0), m_WebPlate.Pt(3));
        // The same edge is entered twice, so the weld counts two lines along it; the area and
        // inertia behind the web's share depend on both. An outline with fewer than four points
        // leaves the weld without lines.
        m_WebWeld.AddLine(edge);
        m_WebWeld.AddLine(edge);
    }
}

void CLinkBeamSecIComposit::DrawMain(const CPtr<CGraph>& graph, int mode, int view)
{
    graph->GetMani()->SetCurLayer(CString("Pannel"));
    m_WebPlateRect.OutputGraph(graph, mode, view, false);
    m_WebPlate.OutputGraph(graph, mode, view, false);
    m_WebBolts.OutputGraph(graph, mode, view, false);
}

void CLinkBeamSecIComposit::AddBoltNote(CGMani& mani, int view, int patterns, bool raised, double length) const
{
    const CBoltGroupRect& bolts = m_WebBolts;
    CPt2D p = bolts.GetPt(bolts.GetLBPt(), view, 0);
    p.x = p.x - bolts.Bolt().Getdo() / 2.0;
    // The cast drops the fraction: five rows lift the note by two row distances to the middle row,
    // four rows by one, to the second row from the bottom.
    if (raised)
        p.y = p.y + CReal(static_cast<int>(bolts.GetRowNum() * 0.5 - 0.5)) * bolts.GetRowDist();
    // Led further out when another mark's leader or a weld tag's runs
    // through the note.
    if (CGraph* graph = mani.GetGraph())
        LEleAddMarkClear(*graph, BoltNoteText(patterns), p, 3.1415926535897, length);
    else
        mani.Add(CGLLStr(BoltNoteText(patterns), p, 3.1415926535897, length));
}

void CLinkBeamSecIComposit::AddBoltNoteBelow(CGMani& mani, const CPtr<CGraph>& graph, int patterns, const CReal& bottom,
                                             bool clear) const
{
    const CBoltGroupRect& bolts = m_WebBolts;
    AddMarkBelow(mani, graph, BoltNoteText(patterns), bolts.GetPt(bolts.GetLBPt(), 1, 0), bottom, clear);
}

CString CLinkBeamSecIComposit::BoltNoteText(int patterns) const
{
    const CBoltGroupRect& bolts = m_WebBolts;
    CString note;
    // Two patterns of two columns and five rows of M20 bolts in 22 mm holes read 20M20孔Φ22.
    note.Format("%dM%d孔Φ%g", patterns * bolts.GetColNum() * bolts.GetRowNum(), bolts.Bolt().Getd(),
                bolts.Bolt().Getdo().toD());
    return note;
}

void CLinkBeamSecIComposit::AddMarkAbove(CGMani& mani, const CPtr<CGraph>& graph, const CString& text, const CPt2D& at,
                                         const CReal& top, bool left, bool clear)
{
    const CReal u = TextUnit(*graph);
    // The leader must climb from the point to four text units above top. With top = 500, a unit of
    // 5 and the point at 400, the rise is 120; along 60° that is 138.6, or 27.7 text units.
    const CReal rise = top + CReal(4.0) * u - at.y;
    // Sine is the same for 60° and 120°, so the length computed with PI / 3 serves both
    // directions.
    const CReal angle = left ? 2.0 * PI / 3.0 : PI / 3.0;
    if (clear)
        LEleAddMarkClear(*graph, text, at, angle, rise / std::sin(PI / 3.0) / u);
    else
        mani.Add(CGLLStr(text, at, angle, rise / std::sin(PI / 3.0) / u));
}

void CLinkBeamSecIComposit::AddMarkBelow(CGMani& mani, const CPtr<CGraph>& graph, const CString& text, const CPt2D& at,
                                         const CReal& bottom, bool clear)
{
    const CReal u = TextUnit(*graph);
    // With bottom = 0, a unit of 5 and the point at 100, the shelf lies at -85 and the drop is
    // 185, which makes a leader of about 42.7 text units.
    const CReal drop = at.y - (bottom - CReal(17.0) * u);
    if (clear)
        LEleAddMarkClear(*graph, text, at, CReal(0.0) - PI / 3.0, drop / std::sin(PI / 3.0) / u);
    else
        mani.Add(CGLLStr(text, at, CReal(0.0) - PI / 3.0, drop / std::sin(PI / 3.0) / u));
}

void CLinkBeamSecIComposit::SettleWeldEnd()
{
    if (!m_pWeldEnd)
        return;
    m_pWeldEnd->m_Du = Beam().Getdu(m_WebPlateRect);
    m_pWeldEnd->m_Dl = Beam().Getdd(m_WebPlateRect);
}

void CLinkBeamSecIComposit::PrepareWeldMarks(const CPtr<CGraph>& graph, CWeldEndMem& drawn) const
{
    // The beam end is drawn 25 text units of the drawing past the plate and
    // broken there: the unit of the drawing's texts and callouts, not of
    // the block, whose proportion would draw metres of beam.
    drawn.m_LB = m_WebPlateRect.GetLx() + 25.0 * TextUnit(*graph);
}

std::unique_ptr<CWeldEndMem> CLinkBeamSecIComposit::DrawnWeldEnd(const CPtr<CGraph>& graph) const
{
    if (!m_pWeldEnd)
        return nullptr;
    // The caller owns the clone. The drawn length is set on it, so the stored detail keeps the
    // values that the checks and the design read.
    std::unique_ptr<CWeldEndMem> drawn(static_cast<CWeldEndMem*>(m_pWeldEnd->Clone()));
    if (drawn)
        PrepareWeldMarks(graph, *drawn);
    return drawn;
}

void CLinkBeamSecIComposit::DrawBeam(const CPtr<CGraph>& graph, int mode, int view)
{
    const std::unique_ptr<CWeldEndMem> drawn = DrawnWeldEnd(graph);
    if (!drawn)
        return;
    CGMani& mani = *graph->GetMani();
    mani.SetCurLayer(CString("Beam"));
    CGBlock* block = static_cast<CGBlock*>(mani.Add(CGBlock(CString("BeamEnd"), 0.0, 0.0, 0.0, 1.0, 1.0)));
    if (!block)
        return;
    // From here until the previous block is set back, what is drawn lands in the beam-end block.
    // The early returns stand above this line, so none of them leaves the wrong block current.
    CGBlock* previous = mani.SetCurBlock(block);
    drawn->OutputGraph(graph, mode, view, false, true);
    const CReal depth = GetColumn() ? GetColumn()->Get(SEC_H) : CReal(0.0);
    // Shifts the beam end to the column's face and centres it in height: a column depth of 400 and
    // a beam of 500 give (200, -250). Without a column it starts at 0.
    block->MoveXY(depth / 2.0, CReal(0.0) - Beam().Get(SEC_H) / 2.0);
    mani.SetCurBlock(previous);
}

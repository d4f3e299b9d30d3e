// The double-sided rigid column top with vertical end plates: its elements,
// the design, the check, its storage, book and drawing.
#include "Link_BC_HH_SR_DV.h"

#include <cmath>

#include "GBlock.h"
#include "GLLStr.h"
#include "GMani.h"
#include "Graph.h"
#include "Output.h"
#include "SecData.h"

QD_IMPLEMENT_LINK(CLink_BC_HH_SR_DV)

namespace {

CLine Reversed(const CLine& l)
{
    return CLine(l.GetEdPt(), l.GetStPt());
}

const double kPi = 3.1415926535897;

} // namespace

CLink_BC_HH_SR_DV::CLink_BC_HH_SR_DV()
{
    RaftersOnColumn(m_Column, m_Left);
    SetSecondSide(&m_LeftPlate, &m_LeftSets, &m_LeftForces);
    Eles().AddEle(&m_Left);
    Eles().AddEle(&m_Column);
    Eles().AddEle(&m_LeftPlate);
    for (CLinkBan& r : m_Ribs)
        Eles().AddEle(&r);
    Eles().AddEle(&m_Cap);
    Eles().AddEle(&m_Bottom);
    Eles().Reset();
    m_Bottom.ResizeInsPt(2);
    for (CLinkBan& r : m_Ribs)
        r.SetExist(0);
    SetDefaultForce();
    FirstDesign();
}

CLink_BC_HH_SR_DV& CLink_BC_HH_SR_DV::operator=(const CLink_BC_HH_SR_DV& other)
{
    if (this == &other)
        return *this;
    CLinkBeamSecILinkBanEP::operator=(other);
    m_LeftForces = other.m_LeftForces;
    m_LeftSets = other.m_LeftSets;
    return *this;
}

CLink_BC_HH_SR_DV::~CLink_BC_HH_SR_DV() = default;

bool CLink_BC_HH_SR_DV::operator==(const CLink_BC_HH_SR_DV& other) const
{
    return CLinkBeamSecILinkBanEP::operator==(other) && SameForces(m_LeftForces, other.m_LeftForces) &&
           SameForceSets(m_LeftSets, other.m_LeftSets);
}

void CLink_BC_HH_SR_DV::Save(CStream& ar)
{
    CLinkBeamSecI::Save(ar);
    SaveForces(ar, m_LeftForces);
    SaveForceSets(ar, m_LeftSets);
}

void CLink_BC_HH_SR_DV::Load(CStream& ar)
{
    CLinkBeamSecI::Load(ar);
    LoadForces(ar, m_LeftForces);
    LoadForceSets(ar, m_LeftSets);
}

void CLink_BC_HH_SR_DV::SetDefaultForce()
{
    for (CLinkForces* f : {&Forces(), &m_LeftForces}) {
        (*f)[LF_N] = 0.0;
        (*f)[LF_V] = 140219.0;
        (*f)[LF_M] = 1.0e8;
    }
}

void CLink_BC_HH_SR_DV::InitEles()
{
    Place({{&Beam(), 1, 2},
           {&EndPlate(), 2, 3},
           {&MatePlate(), 2, 1},
           {&m_Left, 1, 4},
           {&m_Column, 1, 1},
           {&m_LeftPlate, 2, 5},
           {&m_LeftMate, 2, 1},
           {&m_Ribs[0], 1, 2},
           {&m_Ribs[1], 1, 2},
           {&m_Ribs[2], 1, 1},
           {&m_Ribs[3], 1, 4},
           {&m_Ribs[4], 1, 4},
           {&m_Ribs[5], 1, 1},
           {&m_Panel, 1, 1},
           {&m_Cap, 1, 1},
           {&m_Bottom, 1, 1}});
}

void CLink_BC_HH_SR_DV::Generate()
{
    InitEles();
    UncutMembers({&Beam(), &m_Left, &m_Column});
    CLinkSecI& R = Beam();
    CLinkSecI& L = m_Left;
    CLinkSecI& C = m_Column;
    C.InterSecS(R);
    C.InterSecS(L);
    CLinkBanEP& rp = EndPlate();
    CLinkBanEP& rm = MatePlate();
    const CReal t = rp.GetT(), L2 = rp.GetL2(), tl = m_LeftPlate.GetT(), L2l = m_LeftPlate.GetL2();

    // Each side: the beam 2t from the flange's inner face, the plates in
    // the gap, the column's flange below the plates' lower edge.
    struct SSide {
        CLine S, W;
    };
    auto side = [&](CLinkSecI& beam, int s, CLinkBanEP& plate, CLinkBanEP& mate, const CReal& th, const CReal& l2,
                    CLine& colIn, CLine& colOut) {
        FaceAndBeamStart(beam, s, colIn, l2, CReal(2.0) * th);
        const SBeamFaces b = BeamFaces(beam, s);
        const CLine S(b.topOuter.GetStPt(), b.botOuter.GetStPt());
        plate.SetLine(ShiftX(S, CReal(-0.5 * s) * th));
        mate.SetLine(ShiftX(S, CReal(-1.5 * s) * th));
        const CLine W = ShiftX(S, CReal(-2.0 * s) * th);
        const CPt2D low(S.GetEdPt().x, S.GetEdPt().y - l2);
        const CLine B(low.x, low.y, low.x + 100.0, low.y);
        for (CLine* l : {&colOut, &colIn})
            l->SetStPt(LinkSecCross(*l, B));
        return SSide{S, W};
    };
    const SSide right = side(R, 1, rp, rm, t, L2, C.Line3(), C.Line4());
    const SSide left = side(L, -1, m_LeftPlate, m_LeftMate, tl, L2l, C.Line2(), C.Line1());

    // The cap plate level with the beams' top faces, as thick as the
    // thicker top flange.
    m_Cap.ClearPt();
    m_Cap.SetSBan(C.Get(SEC_B1), MemberSteel(C));
    const CLine T0(LinkSecCross(C.Line1(), L.Line1()), LinkSecCross(C.Line4(), R.Line4()));
    const CPt2D PA = LinkSecCross(T0, right.W), PB = LinkSecCross(T0, left.W);
    const CLine E(PA, PB);
    const CReal tc = R.Get(SEC_TF1) > L.Get(SEC_TF1) ? R.Get(SEC_TF1) : L.Get(SEC_TF1);
    const CLine T1 = E.Parallel(tc);
    for (const CPt2D& p : {PA, PB, LinkSecCross(T1, left.W), LinkSecCross(T1, right.W)})
        m_Cap.AddPt(p);
    m_Cap.SetAngle(E.GetAngle());

    // The plates of each side.
    const CLine rightLine = rm.Line(), leftLine = m_LeftMate.Line();
    rm = rp;
    rm.SetLine(rightLine);
    rp.SetSide(1);
    rm.SetSide(-1);
    rp.Generate(R, 1, true);
    rm.Generate(C, -1, true);
    m_LeftMate = m_LeftPlate;
    m_LeftMate.SetLine(leftLine);
    m_LeftPlate.SetSide(-1);
    m_LeftMate.SetSide(1);
    m_LeftPlate.Generate(L, -1, true);
    m_LeftMate.Generate(C, 1, true);

    // Ribs on the extensions that carry a part.
    auto first = [](const CLinkBanEP& p) { return p.GetTypeNum() > 0 && p.GetType(0) != 0; };
    auto last = [](const CLinkBanEP& p) { return p.GetTypeNum() > 0 && p.GetType(p.GetTypeNum() - 1) != 0; };
    const bool ru = rp.GetL1() > 0.0 && first(rp), lu = m_LeftPlate.GetL1() > 0.0 && first(m_LeftPlate);
    m_Ribs[RIB_RIGHT_UPPER].SetExist(ru ? 1 : 0);
    m_Ribs[RIB_RIGHT_COLUMN].SetExist(ru ? 1 : 0);
    m_Ribs[RIB_RIGHT_LOWER].SetExist(L2 != 0.0 && last(rp) ? 1 : 0);
    m_Ribs[RIB_LEFT_UPPER].SetExist(lu ? 1 : 0);
    m_Ribs[RIB_LEFT_COLUMN].SetExist(lu ? 1 : 0);
    m_Ribs[RIB_LEFT_LOWER].SetExist(L2l > 0.0 && last(m_LeftPlate) ? 1 : 0);
    RibOutline(m_Ribs[RIB_RIGHT_UPPER], R.Line4(), Reversed(right.S), rp.GetL1());
    RibOutline(m_Ribs[RIB_RIGHT_LOWER], R.Line1(), right.S, L2);
    RibOutline(m_Ribs[RIB_RIGHT_COLUMN], E, Reversed(right.W), rm.GetL1());
    m_Ribs[RIB_RIGHT_COLUMN].SetAngle(Reversed(right.W).GetAngle());
    RibOutline(m_Ribs[RIB_LEFT_UPPER], L.Line1(), Reversed(left.S), m_LeftPlate.GetL1());
    RibOutline(m_Ribs[RIB_LEFT_LOWER], L.Line4(), left.S, L2l);
    RibOutline(m_Ribs[RIB_LEFT_COLUMN], CLine(PB, PA), Reversed(left.W), m_LeftMate.GetL1());
    m_Ribs[RIB_LEFT_COLUMN].SetAngle(Reversed(left.W).GetAngle());

    // The stiffener level with the beams' bottom flanges.
    const CLine D(LinkSecCross(R.Line2(), C.Line4()), LinkSecCross(L.Line3(), C.Line1()));
    const CLine D2 = D.Parallel(R.Get(SEC_TF1));
    m_Bottom.ClearPt();
    for (const CPt2D& p :
         {LinkSecCross(D, right.W), LinkSecCross(D, left.W), LinkSecCross(D2, left.W), LinkSecCross(D2, right.W)})
        m_Bottom.AddPt(p);
    KeepColumnStiffenerThickness(m_Bottom, BottomWidth(), BottomLoad().tf, MemberSteel(C));
    m_Bottom.SetAngle(CLine(m_Bottom.Pt(0), m_Bottom.Pt(1)).GetAngle());

    R.SetDefaultPts();
    L.SetDefaultPts();
    C.SetDefaultPts();

    rp.SetReverseOutput(Force(LF_M) < 0.0);
    m_LeftPlate.SetReverseOutput(m_LeftForces[LF_M] < 0.0);
    TellRibs(rp, m_Ribs[RIB_RIGHT_UPPER], m_Ribs[RIB_RIGHT_LOWER]);
    TellRibs(m_LeftPlate, m_Ribs[RIB_LEFT_UPPER], m_Ribs[RIB_LEFT_LOWER]);
}

bool CLink_BC_HH_SR_DV::SizeElements()
{
    InitEles();
    CLinkBanEP& rp = EndPlate();
    bool started = false;
    CReal tR, tL;
    const bool ok = ThicknessLoop(
        {&rp, &m_LeftPlate},
        [&] {
            // The first pass designs both plates, later ones the plate whose
            // thickness the last design changed.
            if (!started || rp.GetT() != tR) {
                tR = rp.GetT();
                if (!rp.AutoDesign(Force(LF_M), Force(LF_V), Force(LF_N), m_Ribs[RIB_RIGHT_UPPER].IsExist() != 0, 1)) {
                    RefuseNamingRow("无法完成右端板自动设计，请手工进行调整！");
                    return false;
                }
            }
            if (!started || m_LeftPlate.GetT() != tL) {
                tL = m_LeftPlate.GetT();
                if (!m_LeftPlate.AutoDesign(m_LeftForces[LF_M], m_LeftForces[LF_V], m_LeftForces[LF_N],
                                            m_Ribs[RIB_LEFT_UPPER].IsExist() != 0, 1)) {
                    RefuseNamingRow("无法完成左端板自动设计，请手工进行调整！");
                    return false;
                }
            }
            started = true;
            return true;
        },
        "无法完成自动设计，请手工进行调整！", true);
    m_Ribs[RIB_RIGHT_UPPER].SetSBan(Beam().Get(SEC_TW), MemberSteel(Beam()));
    m_Ribs[RIB_LEFT_UPPER].SetSBan(m_Left.Get(SEC_TW), MemberSteel(m_Left));
    for (int i : {RIB_RIGHT_COLUMN, RIB_LEFT_COLUMN})
        RibAsThickAsWeb(m_Ribs[i], m_Column);
    // A joint whose plates failed is rolled back whole: its stiffener waits.
    // The cap plate is as thick as the flanges it continues: nothing here
    // sizes it, and the full check refuses a cap that fails.
    return ok && DesignColumnStiffeners(m_Bottom, BottomLoad());
}

CReal CLink_BC_HH_SR_DV::BottomWidth() const
{
    return (m_Column.Get(SEC_B1) - m_Column.Get(SEC_TW)) / 2.0;
}

CLinkBase::SColumnStiffeners CLink_BC_HH_SR_DV::BottomLoad() const
{
    const SColumnStiffeners right =
        FlangeStiffeners(Beam(), Force(LF_M), Force(LF_N), false, BottomWidth(), EndPlate().GetT());
    SColumnStiffeners left =
        FlangeStiffeners(m_Left, m_LeftForces[LF_M], m_LeftForces[LF_N], false, BottomWidth(), m_LeftPlate.GetT());
    // It continues both flanges: as thick as the thicker of them.
    const CReal tf = right.tf > left.tf ? right.tf : left.tf;
    SColumnStiffeners s = left.F > right.F ? left : right;
    s.tf = tf;
    return s;
}

CLinkBase::SColumnStiffeners CLink_BC_HH_SR_DV::CapLoad() const
{
    SColumnStiffeners s = BottomLoad();
    const CReal tr = Beam().Get(SEC_TF1), tl = m_Left.Get(SEC_TF1);
    s.tf = tr > tl ? tr : tl;
    s.t = s.tf;
    return s;
}

bool CLink_BC_HH_SR_DV::CheckCapThrough()
{
    const CReal M1 = m_LeftForces[LF_M], M2 = Force(LF_M);
    if (!((M1 > 0.0 && M2 > 0.0) || (M1 < 0.0 && M2 < 0.0)))
        return true;
    const CReal Fr = FlangeStiffeners(Beam(), M2, Force(LF_N), false, BottomWidth(), EndPlate().GetT()).F;
    const CReal Fl = FlangeStiffeners(m_Left, M1, m_LeftForces[LF_N], false, BottomWidth(), m_LeftPlate.GetT()).F;
    const CReal F = Fr < Fl ? Fr : Fl;
    const CReal Bc = m_Column.Get(SEC_B1), t = CapLoad().t;
    const CReal Ar = Beam().Get(SEC_B1) * Beam().Get(SEC_TF1), Al = m_Left.Get(SEC_B1) * m_Left.Get(SEC_TF1);
    const CReal A = Bc * t;
    if (!(A < Ar || A < Al))
        return true;
    const CPtr<CMatSteel> steel = m_Cap.GetMat();
    const CReal f = steel ? steel->GetF(t, QD_CODE_GB50017) : CReal(0.0);
    const double sigma = A > 0.0 ? (F / A).toD() : HUGE_VAL;
    const double ratio = LEleGuardRatio(f > 0.0 ? sigma / f.toD() : std::nan(""));
    const bool passed = LEleRatioPasses(ratio);
    CResultInfo row =
        GeneralCheckRow("柱加劲肋贯通应力比", CString::Formatted("%.3f", ratio), CString(), passed, ratio, 1.0);
    row.m_nKey1 = m_Cap.GetRowKey();
    row.m_nKey2 = LROW_RATIO;
    AddResult(row);
    if (COutput* o = m_pOutput) {
        *o << tab << "两侧梁上翼缘力同向对拉(压)，贯通柱顶盖板：F=min(F" << sub("右") << ",F" << sub("左")
           << ")=" << F * 0.001 << "kN" << endl;
        *o << tab << "贯通应力：σ=F/(B" << sub("c") << "t)=" << F * 0.001 << "×10" << super("^3") << "/(" << Bc << "×"
           << t << ")=" << CReal(sigma) << (passed ? " <= " : " > ") << "f=" << f << "N/mm" << super("^2");
        Verdict(passed);
        *o << endl;
    }
    return passed;
}

int CLink_BC_HH_SR_DV::RunCheck()
{
    ClearResults();
    int result = 1;
    CReal ratio = 0.0;
    Heading(3, "左边端板验算");
    if (m_LeftPlate.Check(m_LeftForces[LF_M], m_LeftForces[LF_V], m_LeftForces[LF_N],
                          m_Ribs[RIB_LEFT_UPPER].IsExist() != 0, ratio, "左边端板") != 0)
        result = 0;
    TakeRows(m_LeftPlate);
    if (!CheckPlateRibs(m_LeftPlate, m_LeftForces[LF_M], m_LeftForces[LF_V], m_LeftForces[LF_N], "左边"))
        result = 0;
    CLinkBanEP& rp = EndPlate();
    Heading(3, "右边端板验算");
    if (rp.Check(Force(LF_M), Force(LF_V), Force(LF_N), m_Ribs[RIB_RIGHT_UPPER].IsExist() != 0, ratio, "右边端板") != 0)
        result = 0;
    TakeRows(rp);
    if (!CheckPlateRibs(rp, Force(LF_M), Force(LF_V), Force(LF_N), "右边"))
        result = 0;
    // The panel zone is the column's web, sheared by both beams' moments
    // (GB 50017-2003 7.4.2-1: Mb1 + Mb2). Each sign says which flange of
    // its plate pulls (positive: the top one), so a hogging end on one side
    // and a sagging one on the other turn the panel alike and add, while two
    // hogging ends oppose: the panel takes |M2 − M1|.
    const CReal M1 = m_LeftForces[LF_M], M2 = Force(LF_M);
    const CString how = CString::Formatted("|M2-M1|=|%.3f-(%.3f)|=", M2.toD() * 1e-6, M1.toD() * 1e-6);
    if (!CheckPanelZone(M2 - M1, m_Column.Get(SEC_TW), MemberSteel(m_Column), how))
        result = 0;
    // Each beam is welded to its end plate: web and flanges.
    if (CheckBeamWelds(m_Left, m_LeftPlate, M1, m_LeftForces[LF_V], m_LeftForces[LF_N], "左边") == 0)
        result = 0;
    if (CheckBeamWelds(Beam(), rp, M2, Force(LF_V), Force(LF_N), "右边") == 0)
        result = 0;
    if (!CheckColumnStiffeners(m_Bottom, BottomLoad()))
        result = 0;
    if (!CheckColumnStiffeners(m_Cap, CapLoad()))
        result = 0;
    if (!CheckCapThrough())
        result = 0;
    // The ribs on each end plate's extensions continue its beam's web,
    // those on the mating plates' the column's.
    const CReal twr = Beam().Get(SEC_TW), twl = m_Left.Get(SEC_TW), twc = m_Column.Get(SEC_TW);
    if (!CheckExtensionRibs({{&m_Ribs[RIB_LEFT_UPPER], twl, "左边端板上端加劲肋厚度与梁腹板厚度："},
                             {&m_Ribs[RIB_LEFT_LOWER], twl, "左边端板下端加劲肋厚度与梁腹板厚度："},
                             {&m_Ribs[RIB_LEFT_COLUMN], twc, "左边柱侧加劲肋厚度与柱腹板厚度："},
                             {&m_Ribs[RIB_RIGHT_UPPER], twr, "右边端板上端加劲肋厚度与梁腹板厚度："},
                             {&m_Ribs[RIB_RIGHT_LOWER], twr, "右边端板下端加劲肋厚度与梁腹板厚度："},
                             {&m_Ribs[RIB_RIGHT_COLUMN], twc, "右边柱侧加劲肋厚度与柱腹板厚度："}}))
        result = 0;
    return result;
}

void CLink_BC_HH_SR_DV::OutputForce()
{
    if (!m_pOutput)
        return;
    COutput& o = *m_pOutput;
    o << endl;
    Heading(2, "节点受力验算");
    if (GetDesignMethod() != 0 && GetDesignMethod() != 1)
        return;
    Heading(3, "节点内力");
    o.SetPrecision(3);
    const struct {
        const char* label;
        const char* sub;
        CReal value;
        double scale;
        const char* unit;
    } lines[] = {
        {"左边轴力：N", "1", m_LeftForces[LF_N], 1e-3, " kN"}, {"左边弯矩：M", "1", m_LeftForces[LF_M], 1e-6, " kN·m"},
        {"左边剪力：V", "1", m_LeftForces[LF_V], 1e-3, " kN"}, {"右边轴力：N", "2", Force(LF_N), 1e-3, " kN"},
        {"右边弯矩：M", "2", Force(LF_M), 1e-6, " kN·m"},      {"右边剪力：V", "2", Force(LF_V), 1e-3, " kN"}};
    for (const auto& l : lines)
        if (l.value * CReal(l.scale) != 0.0)
            o << tab << l.label << sub(l.sub) << "=" << l.value.toD() * l.scale << l.unit << endl;
}

void CLink_BC_HH_SR_DV::OutputBasic()
{
    OutputBasicOf({{&m_Left, "左边粱截面："}, {&Beam(), "右边粱截面："}},
                  {{&m_LeftPlate, "左侧端板信息："}, {&EndPlate(), "右侧端板信息："}});
}

void CLink_BC_HH_SR_DV::DrawBeam(const CPtr<CGraph>& graph, int mode, int view)
{
    DrawBeams(graph, mode, view, {&Beam(), &m_Left});
}

void CLink_BC_HH_SR_DV::DrawMain(const CPtr<CGraph>& graph, int mode, int view)
{
    graph->GetMani()->SetCurLayer(CString("Pannel"));
    if (view == 1) {
        for (CLinkBan& r : m_Ribs)
            r.OutputGraph(graph, mode, 1, false);
        m_Panel.OutputGraph(graph, mode, 1, false);
        m_Cap.OutputGraph(graph, mode, 1, false);
        m_Bottom.OutputGraph(graph, mode, 1, false);
        EndPlate().OutputGraph(graph, mode, 1, false, false);
        m_LeftPlate.OutputGraph(graph, mode, 1, false, false);
        MatePlate().OutputGraphRect(graph, mode, 1, false);
        m_LeftMate.OutputGraphRect(graph, mode, 1, false);
    } else if (view == 2) {
        // A focused plate alone, otherwise both side by side, right first.
        const bool rightFocus = EndPlate().GetFocus(), leftFocus = m_LeftPlate.GetFocus();
        CGBlock* first = nullptr;
        if (rightFocus || !leftFocus)
            first = DrawPlateFace(graph, mode, EndPlate(), "EndPlate");
        if (leftFocus || !rightFocus) {
            CGBlock* second = DrawPlateFace(graph, mode, m_LeftPlate, "EndPlate2");
            if (second && first && !leftFocus && !rightFocus) {
                const CRt2D a = first->GetRt2D(), b = second->GetRt2D();
                const CReal k = TextUnit(*graph);
                second->MoveXY(a.right + CReal(15.0) * k - b.left, (a.top + a.bottom) / 2.0 - (b.top + b.bottom) / 2.0);
            }
        }
    }
}

void CLink_BC_HH_SR_DV::DrawText(const CPtr<CGraph>& graph, int mode, int view)
{
    if (view != 1 || mode == 0)
        return;
    // The cap's mark gives the thickness its rows check, the top flange's,
    // and the leg its weld rows size.
    Labels(graph, {{&m_Cap, true, 2.0 * kPi / 3.0, true, ColumnStiffenerLabel(m_Cap, m_Column.Get(SEC_B1), CapLoad())},
                   {&m_Ribs[RIB_RIGHT_COLUMN], false, 2.0 * kPi / 3.0, true},
                   {&m_Ribs[RIB_LEFT_COLUMN], false, kPi / 3.0, true},
                   {&m_Ribs[RIB_RIGHT_UPPER], false, kPi / 3.0, false},
                   {&m_Ribs[RIB_RIGHT_LOWER], false, -kPi / 3.0, false},
                   {&m_Ribs[RIB_LEFT_UPPER], false, 2.0 * kPi / 3.0, false},
                   {&m_Ribs[RIB_LEFT_LOWER], false, -2.0 * kPi / 3.0, false},
                   {&m_Bottom, true, -kPi / 3.0, false, ColumnStiffenerLabel(m_Bottom, BottomWidth(), BottomLoad())}});
}

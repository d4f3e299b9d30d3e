// The hybrid joints spliced away from the support: the force at the splice,
// the web bolts' lever, the ring, the design, checks, book and drawing.
#include "LinkBeamSecICompositXuan.h"

#include <memory>
#include <utility>
#include <vector>

#include "GBlock.h"
#include "GLLStr.h"
#include "GLine.h"
#include "GMani.h"
#include "Graph.h"
#include "HybridRing.h"
#include "LinkShared.h"
#include "HybridTypes.h"
#include "Output.h"
#include "SecBase.h"
#include "SecData.h"

QD_IMPLEMENT_LINK(CLinkBeamSecICompositXuan)

CLinkBeamSecICompositXuan::CLinkBeamSecICompositXuan()
{
    WebPlateRect().SetExist(0);
}

void CLinkBeamSecICompositXuan::LayPipeStub(CLinkSecPipe& below, CLinkSecPipe& above, CLinkBanRing& ring,
                                            CLinkBanRect* stubWeb, CWeldEndMem& end, bool platePair)
{
    CLinkSecI& beam = Beam();
    ring.SetSec(below.GetSec());
    const CReal H = beam.Get(SEC_H), tw = beam.Get(SEC_TW);
    end.m_T1 = beam.Get(SEC_TF1);
    end.m_T2 = beam.Get(SEC_TF2);
    end.m_H = H;
    for (CLinkSecPipe* c : {&below, &above})
        for (CLine* l : {&c->Line1(), &c->Line2(), &c->Line3(), &c->Line4()})
            l->SetStPt(CPt2D(l->GetStPt().x, 0.0));
    for (CLine* l : {&beam.Line1(), &beam.Line2(), &beam.Line3(), &beam.Line4()})
        l->SetStPt(CPt2D(0.0, l->GetStPt().y));
    below.InterSec(beam);
    above.InterSecUpColumn(beam);

    const CReal dir = beam.RunsTowardsPlusX() ? 1.0 : -1.0;
    // A ring without an outstanding plate keeps the stored arm length.
    const CReal La = ring.GetXBanNum() > 0 ? ring.GetL(0) : m_ArmLength;
    const CReal t = ring.GetT(), g = end.m_E0;
    ring.ResizeInsPt(2);
    ring.GetInsPt(0).z = H / 2.0 - t / 2.0;
    ring.GetInsPt(1).z = CReal(0.0) - (H / 2.0 - t / 2.0);

    const CReal xs = beam.Line1().GetStPt().x + dir * La / 2.0;
    if (stubWeb) {
        stubWeb->Set(La, H - CReal(2.0) * t);
        stubWeb->SetSBan(tw, MemberSteel(beam));
        stubWeb->ResizeInsPt(1);
        stubWeb->GetInsPt(0).x = xs;
    }
    for (CLine* l : {&beam.Line1(), &beam.Line2(), &beam.Line3(), &beam.Line4()})
        l->SetStPt(l->GetPtwithLen1(La + g));

    CLinkBanRect& rect = WebPlateRect();
    CLinkBan& plate = WebPlate();
    CBoltGroupRect& bolts = WebBolts();
    const CReal Lx = rect.GetLx(), Ly = rect.GetLy();
    const CReal y0 = CReal(0.0) - (rect.GetT() + (stubWeb ? stubWeb->GetT() : tw)) / 2.0;
    const CReal zc = BoltCentreZ();
    plate.SetSBan(rect.GetT(), rect.GetMat());
    if (!platePair) {
        // The tongue runs from the stub end across the gap and on over the
        // bolts in the beam web.
        const CReal xb = beam.Line1().GetStPt().x + dir * Lx / 2.0;
        plate.SetXY(g + Lx, Ly);
        plate.ResizeInsPt(1);
        plate.GetInsPt(0) = CPt3D(xb - dir * g / 2.0, y0, zc);
        rect.ResizeInsPt(1);
        rect.GetInsPt(0) = CPt3D(xb, 0.0, zc);
        bolts.ResizeInsPt(1);
        bolts.GetInsPt(0) = CPt3D(xb, CReal(0.0) - plate.GetT() / 2.0, zc);
        LayFlangeButts();
        beam.SetDefaultPts();
        m_ArmLength = La;
        return;
    }
    const CReal x0 = xs + dir * (La - Lx) / 2.0, x1 = x0 + dir * (Lx + g);
    rect.ResizeInsPt(2);
    rect.GetInsPt(0) = CPt3D(x0, y0, zc);
    rect.GetInsPt(1) = CPt3D(x1, CReal(0.0) - y0, zc);
    plate.SetXY(CReal(2.0) * Lx + g, Ly);
    // The plate pair centred on the weld gap.
    const CReal xp = beam.Line1().GetStPt().x - dir * g / 2.0;
    plate.ResizeInsPt(2);
    plate.GetInsPt(0) = CPt3D(xp, y0, zc);
    plate.GetInsPt(1) = CPt3D(xp, CReal(0.0) - y0, zc);
    bolts.ResizeInsPt(2);
    bolts.GetInsPt(0) = CPt3D(x0, 0.0, zc);
    bolts.GetInsPt(1) = CPt3D(x1, 0.0, zc);

    LayFlangeButts();
    beam.SetDefaultPts();
    m_ArmLength = La;
}

void CLinkBeamSecICompositXuan::DrawRingArms(CGMani& mani, const CLinkSecPipe& pipe, const CLinkBanRing& ring,
                                             const CWeldEndMem& end)
{
    const CLinkSecI& beam = Beam();
    const CReal D = pipe.Get(SEC_D), H = beam.Get(SEC_H), tf1 = beam.Get(SEC_TF1), tf2 = beam.Get(SEC_TF2);
    const CLine top(CReal(0.0) - D / 2.0 - ring.GetC(), H / 2.0, D / 2.0 + m_ArmLength - end.m_B1, H / 2.0);
    const CLine bottom = top.Parallel(CReal(0.0) - (H - tf2));
    const std::pair<CLine, CReal> arms[2] = {{top, tf1}, {bottom, tf2}};
    for (const auto& [outer, t] : arms) {
        const CLine inner = outer.Parallel(CReal(0.0) - t);
        mani.AddLine(outer);
        mani.AddLine(inner);
        mani.AddLine(outer.GetStPt(), inner.GetStPt());
    }
}

void CLinkBeamSecICompositXuan::DrawPipeStub(const CPtr<CGraph>& graph, int mode, int view, const CLinkSecPipe& pipe,
                                             const CLinkBanRing& ring, const CLinkBanRect* stubWeb,
                                             const CWeldEndMem& end)
{
    CGMani& mani = *graph->GetMani();
    mani.SetCurLayer(CString("Pannel"));
    if (view == 1) {
        CLinkBeamSecIComposit::DrawMain(graph, mode, 1);
        DrawRingArms(mani, pipe, ring, end);
    } else if (view == 0) {
        ring.OutputGraph(graph, mode, 0, false);
        WebPlate().OutputGraph(graph, mode, 0, true);
        if (stubWeb)
            stubWeb->OutputGraphRect(graph, mode, 0, true);
    }
}

void CLinkBeamSecICompositXuan::DrawPipeNotes(const CPtr<CGraph>& graph, int mode, int view, const CLinkSecPipe& pipe,
                                              const CLinkBanRing& ring)
{
    ring.GenDim(graph, mode, view, true);
    CGMani& mani = *graph->GetMani();
    mani.SetCurLayer(CString("Text"));
    const CReal R = pipe.Get(SEC_D) / 2.0;
    const CString desc = pipe.GetSec() ? pipe.GetSec()->GetDesc() : CString();
    mani.Add(CGLLStr(desc, CPt2D(0.5 * R.toD(), 0.866 * R.toD()), 1.0471975511965665, 15.0, false));
}

CLinkBeamSecICompositXuan& CLinkBeamSecICompositXuan::operator=(const CLinkBeamSecICompositXuan& other)
{
    CLinkBeamSecIComposit::operator=(other);
    m_ArmLength = other.m_ArmLength;
    return *this;
}

CLinkBeamSecICompositXuan::~CLinkBeamSecICompositXuan() = default;

bool CLinkBeamSecICompositXuan::operator==(const CLinkBeamSecICompositXuan& other) const
{
    return CLinkBeamSecI::operator==(other) && m_ArmLength == other.m_ArmLength;
}

void CLinkBeamSecICompositXuan::Save(CStream& ar)
{
    CLinkBeamSecI::Save(ar);
    ar << m_ArmLength;
}

void CLinkBeamSecICompositXuan::Load(CStream& ar)
{
    CLinkBeamSecI::Load(ar);
    ar >> m_ArmLength;
}

void CLinkBeamSecICompositXuan::InitEles()
{
    CLinkBeamSecIComposit::InitEles();
    // Two web plates, one each side of the web: the bolts shear twice.
    CBoltGroupRect& bolts = WebBolts();
    bolts.ClearLinkBan();
    bolts.AddLinkBan(&WebPlateRect());
    bolts.AddLinkBan(&Beam().LinkBan2());
    bolts.AddLinkBan(&WebPlateRect());
    WebWeld().SetLinkBan1(nullptr);
    WebWeld().SetLinkBan2(nullptr);
    if (m_pRing) {
        m_pRing->SetPlane(0);
        m_pRing->SetBeamId(1);
    }
}

void CLinkBeamSecICompositXuan::SetOutput(COutput* out)
{
    m_pOutput = out;
    WebBolts().SetOutput(out);
    Beam().SetOutput(out);
    if (m_pRing)
        m_pRing->SetOutput(out);
}

bool CLinkBeamSecICompositXuan::SpliceBeyondFace() const
{
    const SHybridType* row = FindHybridType(GetType());
    return row && row->armFromFace;
}

CReal CLinkBeamSecICompositXuan::WebBoltLever(const CReal& Lx) const
{
    return (Lx + (WeldEnd() ? WeldEnd()->m_E0 : CReal(0.0))) / 2.0;
}

SLinkWebLever CLinkBeamSecICompositXuan::WebBoltLeverBook(const CReal& Lx) const
{
    return {"x", Lx, WeldEnd() ? WeldEnd()->m_E0 : CReal(0.0)};
}

CReal CLinkBeamSecICompositXuan::SpliceMoment(bool book)
{
    if (!SpliceBeyondFace())
        return Force(LF_M);
    const CReal gap = WeldEnd() ? WeldEnd()->m_E0 : CReal(0.0);
    return SpliceMomentLine(book ? "翼缘对接焊缝处梁截面弯矩" : nullptr, m_ArmLength, gap);
}

CReal CLinkBeamSecICompositXuan::RingTension(const SCompositShare& s) const
{
    return LinkRingTension(Beam(), s.M1, s.N1, nullptr);
}

SCompositShareIn CLinkBeamSecICompositXuan::SectionShareIn() const
{
    const CLinkSecI& b = Beam();
    COutput* const out = b.GetOutput();
    CLinkSecI& quiet = const_cast<CLinkSecI&>(b);
    quiet.SetOutput(nullptr);
    const SCompositShareIn in{b.GetA_Flange(), 0.0, b.GetA_Web(), b.GetI_Flange(), b.GetI_Web()};
    quiet.SetOutput(out);
    return in;
}

int CLinkBeamSecICompositXuan::RunCheck()
{
    if (CLinkBeamSecI::RunCheck() == 0)
        return 0;
    Heading(3, CString("内力分配"));
    CWeldButt flange = CombinedFlangeWeld();
    const SCompositShareIn in = SectionShareIn();
    // The flange welds and web bolts sit at the splice and take its moment;
    // the ring sits at the column face and takes the joint's.
    const CReal Ml = SpliceMoment(true);
    const SCompositShare s = ShareForces(in, true, &Ml);
    SCompositShare face = s;
    if (SpliceBeyondFace()) {
        COutput* const book = m_pOutput;
        m_pOutput = nullptr;
        face = ShareForces(in, true);
        m_pOutput = book;
    }
    const CReal T = LinkRingTension(Beam(), face.M1, face.N1, m_pRing ? m_pOutput : nullptr);

    Heading(3, CString("翼缘对接焊缝验算"));
    flange.Cal(s.N1, 0.0, 0.0, s.M1, 0.0);
    TakeRows(flange);

    CBoltGroupRect& bolts = WebBolts();
    CheckWebBoltsAndPlates(s.M2, s.V2, s.N2);

    if (m_pRing) {
        Heading(3, CString("加劲环验算"));
        for (const CResultInfo& r : LinkRingRows(*m_pRing, T))
            AddResult(r);
    }
    CheckStubAtFace(in, face);
    CheckFlangePlates(s);

    CheckPanelZone();
    CheckSeismicHybrid(bolts, WebPlateRect());
    return 1;
}

void CLinkBeamSecICompositXuan::CheckStubAtFace(const SCompositShareIn& in, const SCompositShare& face)
{
    SStubAtFace stub;
    if (!StubAtFace(stub) || !stub.web)
        return;
    // Welds behind the face (on a column web) take the shear's moment
    // about them beside M, as the bolted stubs' welds do.
    SCompositShare at = face;
    const CReal Mb = MomentBeyondFace(Force(LF_M), Force(LF_V), stub.back);
    if (stub.back > 0.0) {
        COutput* const book = m_pOutput;
        m_pOutput = nullptr;
        at = ShareForces(in, true, &Mb);
        m_pOutput = book;
    }
    StubSetBackLine(stub.back, Mb);
    if (stub.flanges)
        CheckStubFlangeButts(*stub.flanges, Beam().Get(SEC_B1), stub.tf, at.N1, at.M1);
    CheckStubWebButt(*stub.web, stub.hw, stub.tw, at.N2, at.V2, at.M2);
}

bool CLinkBeamSecICompositXuan::SizeElements()
{
    InitEles();
    bool result = true;
    const SCompositShareIn in = SectionShareIn();
    const CReal N = Force(LF_N), M = Force(LF_M), V = Force(LF_V);
    const int method = GetDesignMethod();
    CReal Nw = 0.0;
    if (method != 2 && N * 0.001 != 0.0 && in.A11 + in.A2 > 0.0)
        Nw = in.A2 / (in.A11 + in.A2) * N;

    CReal w = GetPlateOffset();
    const bool widthGiven = w != 0.0;
    CReal h = WeldEnd() ? WeldEnd()->GetMaxH() : CReal(0.0);
    CBoltGroupRect& bolts = WebBolts();
    CLinkBanRect& rect = WebPlateRect();
    // The flange share, which the ring carries.
    SCompositShare share;
    if (method != 2 && N * 0.001 != 0.0 && in.A11 + in.A2 > 0.0)
        share.N1 = in.A11 / (in.A11 + in.A2) * N;
    const CReal hmax = h;
    // The lever is that of the plate as laid (leverW, where given).
    auto designBolts = [&](bool fixW, const CReal& leverW) {
        if (method == 0 || method == 1) {
            // The web's share of the splice's moment to the bolts, the
            // flanges' share of the face's to the ring.
            const CReal I = in.I1 + in.I2, Ml = SpliceMoment(false);
            const CReal Mw = method == 1 && I > 0.0 ? in.I2 / I * Ml : CReal(0.0);
            share.M1 = method == 1 && I > 0.0 ? in.I1 / I * M : M;
            return DesignWebBoltsWithLever(Mw, V, Nw, h, w, fixW, leverW);
        }
        if (method == 2) {
            CReal h1 = h, w1 = w;
            if (!bolts.AutoDesignShear(0.0, CReal(0.85) * Beam().GetV_Web(nullptr), Nw, h1, w1, true, fixW, false,
                                       false))
                return false;
            rect.SetLx(w1);
            rect.SetLy(h1);
            share.M1 = Beam().GetM_Flg(nullptr, &bolts);
            return DesignWebBoltsWithLever(0.0, Beam().GetV_Web(&bolts), Nw, h, w, fixW, leverW);
        }
        return true;
    };
    bool ok = designBolts(widthGiven, 0.0);
    // A width the main beam fixes may be too narrow for the edges of any
    // layout that carries the force: the layout for the least wider plate
    // (by 5 mm a side), with the lever of the fixed width, is laid on the
    // fixed width, so that the joint stays whole and its check names the
    // edge that fails.
    bool onFixedWidth = false;
    if (!ok && widthGiven) {
        const CReal given = w;
        for (CReal wider = given + 10.0; !onFixedWidth && !(wider > CReal(2.0) * given); wider = wider + 10.0) {
            h = hmax;
            w = wider;
            onFixedWidth = designBolts(true, given);
        }
        w = given;
    }
    if (!ok && !onFixedWidth) {
        SetMessage(CString(kBoltFailure));
        result = false;
    } else {
        rect.SetLx(w);
        rect.SetLy(h);
    }

    CReal tp = 0.0;
    const double plates = static_cast<double>(bolts.GetLinkBanNum()) - 1.0;
    if (plates > 0.0 && WebPlateThickness(h, 6.0, tp, 0.5, plates)) {
        rect.SetSBan(tp, MemberSteel(Beam()));
        WebPlate().SetSBan(rect.GetT(), rect.GetMat());
    } else {
        // No plate fits between the weld details: the design has failed.
        SetMessage(CString(kBoltFailure));
        result = false;
    }

    if (m_pRing && !DesignRing(share))
        result = false;

    CentreBoltsOnPlate();
    // The layout on the fixed width fails its edge row: the design fails
    // in the bolt group's words, and the search over the library's other
    // bolts names the row none of them passes with its figure.
    if (onFixedWidth && result && !DesignPassesCheck(false)) {
        SetMessage(CString(kBoltFailure));
        result = false;
    }
    return result;
}

bool CLinkBeamSecICompositXuan::DesignRing(const SCompositShare& share)
{
    const CReal T = RingTension(share);
    if (LinkDesignRing(*m_pRing, Beam(), T))
        return true;
    SetMessage(LinkRingRefusal(*m_pRing, Beam(), T));
    return false;
}

void CLinkBeamSecICompositXuan::CheckGeneral()
{
    AddGeneralHead();
    AddPlateHeightRow();
    // The weak-axis joint checks how steeply its stiffening plates narrow
    // from the column's clear width to the beam flange over the arm.
    const SHybridType* row = FindHybridType(GetType());
    if (row && row->slopeRow)
        AddResult(TaperSlopeRow());
    if (m_pRing && m_pRing->GetXBanNum() > 0) {
        const CReal B1 = Beam().Get(SEC_B1), width = m_pRing->GetB(0);
        CString v, l;
        v.Format("%g", B1.toD());
        l.Format("加劲环宽%g", width.toD());
        AddSizeRow(GeneralCheckRow("梁翼缘宽度(mm)", v, l, B1 <= width, B1.toD(), width.toD()), "≤",
                   CString("加劲环宽b"));
    }
}

CResultInfo CLinkBeamSecICompositXuan::TaperSlopeRow() const
{
    const CLinkSec* c = GetColumn();
    if (m_ArmLength <= 0.0 || !c)
        return GeneralCheckRow("加劲板变化斜率", CString("悬伸臂长度不能小于等于零"), CString("最大限值0.25"), false,
                               0.0, 0.25);
    const CReal slope =
        0.5 * (c->Get(SEC_H) - c->Get(SEC_TF1) - c->Get(SEC_TF2) - Beam().Get(SEC_B1)).toD() / m_ArmLength.toD();
    CString v;
    v.Format("%.3f", slope.toD());
    return GeneralCheckRow("加劲板变化斜率", v, CString("最大限值0.25"), slope <= 0.25, slope.toD(), 0.25);
}

void CLinkBeamSecICompositXuan::OutputBasic()
{
    CLinkBase::OutputBasic();
    Beam().OutputBasicInfo(CString("梁截面："), m_pOutput);
    if (GetColumn() && (GetColumnFlag() != 0 || GetColumnName() != CString("柱")))
        GetColumn()->OutputBasicInfo(GetColumnName() + CString("截面："), m_pOutput);
    WebBolts().OutputBasicInfo(CString("腹板螺栓群："), m_pOutput);
    FlangeButtTop().OutputBasicInfo(CString("梁翼缘对接焊缝："), m_pOutput);
    if (m_pOutput && m_ArmLength != 0.0)
        *m_pOutput << tab << "外伸长度为：L=" << m_ArmLength.toD() / 10.0 << "cm" << endl;
}

void CLinkBeamSecICompositXuan::GetViews(bool& left, bool& front, bool& below, bool& extra) const
{
    left = true;
    front = false;
    extra = false;
    const CLinkSec* support = GetColumn();
    const SHybridType* row = FindHybridType(GetType());
    const SHybridType::EBelow rule = row ? row->below : SHybridType::BELOW_NOT_AXIAL;
    below = support && rule != SHybridType::BELOW_NEVER && (!support->IsAxial() || rule == SHybridType::BELOW_ANY);
}

void CLinkBeamSecICompositXuan::DrawBeam(const CPtr<CGraph>& graph, int mode, int view)
{
    const std::unique_ptr<CWeldEndMem> copy = DrawnWeldEnd(graph);
    if (!copy)
        return;
    const CWeldEndMem* end = copy.get();
    const CLinkSec* support = GetColumn();
    CReal x0 = support ? (support->IsAxial() ? support->Get(SEC_H) : support->Get(SEC_B1)) / 2.0 : CReal(0.0);
    if (dynamic_cast<const CLinkSecPipe*>(support))
        x0 = support->Get(SEC_D) / 2.0;
    const bool is43 = end->GetType() == CString("LEle.WeldEnd.43");
    CGMani& mani = *graph->GetMani();
    mani.SetCurLayer(CString("Beam"));
    if (view == 1) {
        CGBlock* block = static_cast<CGBlock*>(mani.Add(CGBlock(CString("BeamEnd"), 0.0, 0.0, 0.0, 1.0, 1.0)));
        if (!block)
            return;
        CGBlock* previous = mani.SetCurBlock(block);
        const SHybridType* row = FindHybridType(GetType());
        const SHybridType::EFirstFlag rule = row ? row->weldEndFirst : SHybridType::FIRST_BY_DETAIL;
        const bool first = rule == SHybridType::FIRST_ON || (rule == SHybridType::FIRST_BY_DETAIL && !is43);
        end->OutputGraph(graph, mode, 1, first, row ? row->weldEndSecond : true);
        CReal x = x0 + m_ArmLength;
        if (!is43)
            x += end->m_E0 / 2.0;
        const CReal H = Beam().Get(SEC_H);
        const CReal y = support && support->GetPlane() == 0 ? support->Get(SEC_H) / 2.0 - H : CReal(0.0) - H / 2.0;
        block->MoveXY(x, y);
        mani.SetCurBlock(previous);
        return;
    }
    const CReal b = Beam().Get(SEC_B1) / 2.0;
    const CReal x = x0 + m_ArmLength + end->m_E0;
    mani.Add(CGLine(CPt2D(x, CReal(0.0) - b), CPt2D(x, b)));
    // Looking at the joint changes nothing it stores: a copy is cut.
    CLinkSecI drawn(Beam());
    drawn.Cross(x + end->m_LB);
    drawn.OutputGraph(graph, mode, view, false);
}

void CLinkBeamSecICompositXuan::DrawColumn(const CPtr<CGraph>& graph, int mode, int view)
{
    std::vector<std::pair<CLinkSec*, std::unique_ptr<CObj>>> kept;
    for (CLinkSec* c : {GetColumn(), GetSecond()})
        if (c)
            kept.emplace_back(c, std::unique_ptr<CObj>(c->Clone()));
    CLinkBeamSecI::DrawColumn(graph, mode, view);
    for (auto& [member, whole] : kept)
        member->CopyFrom(*whole);
}

bool CLinkBeamSecICompositXuan::InputValue(int32_t field, double& value) const
{
    // As the basic page holds it.
    switch (field) {
    case IN_CANTILEVER: value = static_cast<float>(m_ArmLength.toD()); return true;
    default: return CLinkBeamSecIComposit::InputValue(field, value);
    }
}

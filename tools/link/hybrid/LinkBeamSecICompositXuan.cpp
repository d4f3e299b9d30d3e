#include "LinkBeamSecICompositXuan.h"

#include "GBlock.h"
#include "GLine.h"
#include "GMani.h"
#include "Graph.h"
#include "Output.h"
#include "SecData.h"

QD_IMPLEMENT_LINK(CLinkBeamSecICompositXuan, "Link.BeamSecICompositXuan")

CLinkBeamSecICompositXuan::CLinkBeamSecICompositXuan()
{
    WebPlateRect().SetExist(0);
}

void CLinkBeamSecICompositXuan::StandOnColumn(CLinkSecI& below, CLinkSecI& above)
{
    const CLine down(0.0, 0.0, 0.0, -6000.0), up(0.0, 0.0, 0.0, 6000.0);
    below.SetLine(&down);
    above.SetLine(&up);
    SetColumn(&below);
    SetSecond(&above);
    SetColumnName("柱");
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
}

void CLinkBeamSecICompositXuan::SetOutput(COutput* out)
{
    m_pOutput = out;
    WebBolts().SetOutput(out);
    Beam().SetOutput(out);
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

int CLinkBeamSecICompositXuan::Check()
{
    if (CLinkBeamSecI::Check() == 0)
        return 0;
    Heading(3, CString("内力分配"));
    CWeldButt flange = CombinedFlangeWeld();
    const SCompositShare s = ShareForces(SectionShareIn(), true);

    Heading(3, CString("翼缘对接焊缝验算"));
    flange.Cal(s.N1, 0.0, 0.0, s.M1, 0.0);
    TakeRows(flange);

    CBoltGroupRect& bolts = WebBolts();
    Heading(3, CString("腹板螺栓群验算"));
    CReal ratio = 0.0;
    bolts.CalShear(s.M2, s.V2, s.N2, ratio, CString("腹板"));
    TakeRows(bolts);
    bolts.CheckConstruct(s.V2, s.N2, 0.0);
    TakeRows(bolts);

    Heading(3, CString("腹板连接板验算"));
    bolts.CheckLinkBan(s.N2, s.V2, CString("腹板"));
    TakeRows(bolts);

    CheckSeismicHybrid(bolts, WebPlateRect());
    return 1;
}

bool CLinkBeamSecICompositXuan::AutoDesign()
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
    bool ok = true;
    if (method == 0 || method == 1) {
        const CReal I = in.I1 + in.I2;
        const CReal Mw = method == 1 && I > 0.0 ? in.I2 / I * M : CReal(0.0);
        ok = bolts.AutoDesignShear(Mw, V, Nw, h, w, true, widthGiven, false, false);
    } else if (method == 2) {
        CReal h1 = h, w1 = w;
        ok = bolts.AutoDesignShear(0.0, CReal(0.85) * Beam().GetV_Web(nullptr), Nw, h1, w1, true, widthGiven, false,
                                   false);
        if (ok) {
            rect.SetLx(w1);
            rect.SetLy(h1);
            ok = bolts.AutoDesignShear(0.0, Beam().GetV_Web(&bolts), Nw, h, w, true, widthGiven, false, false);
        }
    }
    if (!ok) {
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

    CentreBoltsOnPlate();
    return result;
}

void CLinkBeamSecICompositXuan::CheckGeneral()
{
    AddGeneralHead();
    const CReal ly = WebPlateRect().GetLy(), limit = WeldEnd() ? WeldEnd()->GetMaxH() : CReal(0.0);
    CString v, l;
    v.Format("%g", ly.toD());
    l.Format("最大限值%g", limit.toD());
    AddResult(GeneralRow("连接板高度(mm)", v, l, ly <= limit, ly.toD(), limit.toD()));
    if (ChecksTaperSlope())
        AddResult(TaperSlopeRow());
}

CResultInfo CLinkBeamSecICompositXuan::TaperSlopeRow() const
{
    const CLinkSec* c = GetColumn();
    if (m_ArmLength <= 0.0 || !c)
        return GeneralRow("加劲板变化斜率", CString("悬伸臂长度不能小于等于零"), CString("最大限值0.25"), false, 0.0,
                          0.25);
    const CReal slope =
        0.5 * (c->Get(SEC_H) - c->Get(SEC_TF1) - c->Get(SEC_TF2) - Beam().Get(SEC_B1)).toD() / m_ArmLength.toD();
    CString v;
    v.Format("%.3f", slope.toD());
    return GeneralRow("加劲板变化斜率", v, CString("最大限值0.25"), slope <= 0.25, slope.toD(), 0.25);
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
    below = support && (!support->IsAxial() || BelowViewWhenAxial());
}

void CLinkBeamSecICompositXuan::DrawBeam(const CPtr<CGraph>& graph, int mode, int view)
{
    CWeldEndMem* end = WeldEnd();
    if (!end)
        return;
    PrepareWeldMarks(graph);
    const CLinkSec* support = GetColumn();
    const CReal x0 = support ? (support->IsAxial() ? support->Get(SEC_H) : support->Get(SEC_B1)) / 2.0 : CReal(0.0);
    const bool is43 = end->GetType() == CString("LEle.WeldEnd.43");
    CGMani& mani = *graph->GetMani();
    if (view == 1) {
        mani.SetCurLayer(CString("Beam"));
        CGBlock* block = static_cast<CGBlock*>(mani.Add(CGBlock(CString("BeamEnd"), 0.0, 0.0, 0.0, 1.0, 1.0)));
        if (!block)
            return;
        CGBlock* previous = mani.SetCurBlock(block);
        end->OutputGraph(graph, mode, 1, !is43, WeldEndSecondFlag());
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
    Beam().Cross(x + end->m_LB);
    Beam().OutputGraph(graph, mode, view, false);
}

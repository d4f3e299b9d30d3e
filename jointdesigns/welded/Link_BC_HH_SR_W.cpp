// The all-welded joints on an H or box column: their elements, welds, the
// ribs' design and check, and the drawing.
#include "Link_BC_HH_SR_W.h"

#include "GLLStr.h"
#include "GMani.h"
#include "Graph.h"
#include "SecBase.h"
#include "LinkShared.h"
#include "Mat.h"
#include "Output.h"
#include "SecData.h"
#include "WeldEndTag.h"

QD_IMPLEMENT_LINK(CLink_BC_HH_SR_W)
QD_IMPLEMENT_LINK(CLink_BC_HX_R_W)

CLink_BC_HH_SR_W::CLink_BC_HH_SR_W()
{
    const CLine down(0.0, 0.0, 0.0, -6000.0), up(0.0, 0.0, 0.0, 6000.0);
    m_Lower.SetLine(&down);
    m_Upper.SetLine(&up);
    SetColumnName("柱");
    SetColumn(&m_Lower);
    SetSecond(&m_Upper);
    SetColumnFlag(0);
    Eles().AddEle(&m_Upper);
    Eles().AddEle(&m_Lower);
    Eles().AddEle(&m_Ribs);
    Eles().Reset();
    m_Ribs.ResizeInsPt(4);
    SetDefaultForce();
    FirstDesign();
}

CLink_BC_HH_SR_W& CLink_BC_HH_SR_W::operator=(const CLink_BC_HH_SR_W& other)
{
    CLinkBeamSecIWeld::operator=(other);
    return *this;
}

CLink_BC_HH_SR_W::~CLink_BC_HH_SR_W() = default;

void CLink_BC_HH_SR_W::SetDefaultForce()
{
    if (!IsUserForce())
        return;
    Force(LF_N) = 0.0;
    Force(LF_V) = 140219.0;
    Force(LF_M) = 1.0e8;
}

void CLink_BC_HH_SR_W::InitEles()
{
    CLinkBeamSecIWeld::InitEles();
    // The web weld joins the beam web to the column flange: its leg limits
    // take both plates. The flange plate follows the column section, which
    // may just have taken the beam's sizes.
    if (GetColumn() == &m_Lower && m_Lower.IsExist()) {
        m_Lower.LinkBan1().SetSBan(m_Lower.Get(SEC_TF1), ColumnSteel());
        WebWeld().SetLinkBan2(&m_Lower.LinkBan1());
    }
    Beam().SetBeamId(2);
    m_Lower.SetPlane(1);
    m_Lower.SetBeamId(1);
    m_Upper.SetPlane(1);
    m_Upper.SetBeamId(4);
    m_Ribs.SetPlane(1);
    m_Ribs.SetBeamId(1);
}

void CLink_BC_HH_SR_W::PlaceWelds()
{
    CLinkSecI& beam = Beam();
    PlaceWebWeld(beam.Line2(), beam.Line3());
    // Each flange weld as thick as its own flange: a butt weld is never
    // thicker than the flange it joins.
    beam.InterSecButt(TopButt(), BottomButt(), nullptr, nullptr);
}

void CLink_BC_HH_SR_W::Generate()
{
    InitEles();
    FitWeldEnd();
    CLinkSecI& beam = Beam();
    m_Lower.InterSec(beam);
    m_Lower.InterSecRibBan(m_Ribs, beam);
    const CReal twc = m_Lower.Get(SEC_TW);
    // The ribs continue the beam flanges through the column: as thick as
    // the thicker flange, in the column's steel.
    m_Ribs.SetSBan(RibLeast(), ColumnSteel());
    const CReal e = twc / 2.0 + m_Ribs.GetT() / 2.0, dz = LinkFlangeLevels(Beam());
    for (int i = 0; i < 4 && i < m_Ribs.GetInsPtNum(); ++i) {
        m_Ribs.GetInsPt(i).y = i % 2 == 0 ? e : CReal(0.0) - e;
        if (i >= 2)
            m_Ribs.GetInsPt(i).z = dz;
    }
    PlaceWelds();
    beam.SetDefaultPts();
    m_Lower.SetDefaultPts();
    m_Upper.SetDefaultPts();
}

CReal CLink_BC_HH_SR_W::RibLeast()
{
    const CReal tf1 = Beam().Get(SEC_TF1), tf2 = Beam().Get(SEC_TF2);
    return tf2 > tf1 ? tf2 : tf1;
}

CPtr<CMatSteel> CLink_BC_HH_SR_W::ColumnSteel() const
{
    const CLinkSec* column = GetColumn();
    return column && column->GetSec() ? CPtr<CMatSteel>(column->GetSec()->GetMat()) : CPtr<CMatSteel>();
}

bool CLink_BC_HH_SR_W::OnHColumn() const
{
    return GetColumn() == &m_Lower && m_Lower.IsExist();
}

int CLink_BC_HH_SR_W::RunCheck()
{
    int r = CLinkBeamSecIWeld::RunCheck();
    const bool ribs = CheckRibs();
    const bool panel = CheckPanelZone();
    return ribs && panel ? r : 0;
}

bool CLink_BC_HH_SR_W::SizeElements()
{
    if (!CLinkBeamSecIWeld::SizeElements())
        return false;
    COutput* const saved = m_pOutput;
    SetOutput(nullptr);
    Generate();
    ClearResults();
    const bool ribs = CheckRibs();
    const bool panel = CheckPanelZone();
    SetOutput(saved);
    if (!ribs)
        SetMessage(GetMessage() + (OnHColumn() ? "\n柱加劲肋厚度小于梁翼缘厚度，自动设计失败!"
                                               : "\n柱隔板厚度小于梁翼缘厚度，自动设计失败!"));
    if (!panel)
        SetMessage(GetMessage() + "\n节点域不满足要求，请加厚柱腹板，自动设计失败!");
    return ribs && panel;
}

CReal CLink_BC_HH_SR_W::RibWidth() const
{
    // A box column's ribs are its diaphragms, across the box inside; on an
    // H column they stand out from the web to 10 mm inside the flange tips.
    const CLinkSec* column = GetColumn();
    if (!column)
        return 0.0;
    if (!OnHColumn())
        return BoxDiaphragmWidth(*column);
    return (column->Get(SEC_B1) - column->Get(SEC_TW)) / 2.0 - 10.0;
}

CLinkBase::SColumnStiffeners CLink_BC_HH_SR_W::RibsLoad() const
{
    const bool h = OnHColumn();
    return BeamFlangeStiffeners(!h, h ? RibWidth() : CReal(0.0), 0.0);
}

bool CLink_BC_HH_SR_W::CheckRibs()
{
    return CheckColumnStiffeners(m_Ribs, RibsLoad());
}

void CLink_BC_HH_SR_W::DrawMain(const CPtr<CGraph>& graph, int mode, int view)
{
    graph->GetMani()->SetCurLayer(CString("Pannel"));
    const CLinkSec* column = GetColumn();
    m_Ribs.OutputGraph(graph, mode, view, column && column->GetType() != CString("LEle.LinkSec.I"));
}

void CLink_BC_HH_SR_W::DrawText(const CPtr<CGraph>& graph, int mode, int view)
{
    CGMani& mani = *graph->GetMani();
    mani.SetCurLayer(CString("Text"));
    if (GetColumnFlag())
        mani.Add(CGLLStr(ColumnStiffenerLabel(m_Ribs, RibWidth(), RibsLoad()), m_Ribs.GetCenter(), -1.9198621771937054,
                         15.0, false));
    if (mode != 0 && GetColumn())
        AddWebWeldTag(mani);
    DrawWeldDims(graph, view);
}

CLink_BC_HX_R_W::CLink_BC_HX_R_W()
{
    const CLine down(0.0, 0.0, 0.0, -6000.0), up(0.0, 0.0, 0.0, 6000.0);
    m_LowerBox.SetLine(&down);
    m_UpperBox.SetLine(&up);
    SetColumn(&m_LowerBox);
    SetColumnName("柱");
    SetSecond(&m_UpperBox);
    Eles().AddEle(&m_UpperBox);
    Eles().AddEle(&m_LowerBox);
    Eles().AddEle(&Ribs());
    Eles().Reset();
    LowerColumn().SetExist(0);
    UpperColumn().SetExist(0);
    Ribs().ResizeInsPt(2);
    SetDefaultForce();
    FirstDesign();
}

CLink_BC_HX_R_W& CLink_BC_HX_R_W::operator=(const CLink_BC_HX_R_W& other)
{
    CLink_BC_HH_SR_W::operator=(other);
    return *this;
}

CLink_BC_HX_R_W::~CLink_BC_HX_R_W() = default;

void CLink_BC_HX_R_W::SetDefaultForce()
{
    Force(LF_N) = 0.0;
    Force(LF_V) = 140219.0;
    Force(LF_M) = 1.0e8;
}

void CLink_BC_HX_R_W::InitEles()
{
    CLinkBeamSecIWeld::InitEles();
    // The web weld joins the beam web to the box wall facing it: its leg
    // limits take both plates.
    if (m_LowerBox.IsExist())
        WebWeld().SetLinkBan2(ColumnWall(BoxWallAcrossBeam(m_LowerBox), ColumnSteel()));
    Beam().SetBeamId(2);
    m_UpperBox.SetPlane(1);
    m_UpperBox.SetBeamId(2);
    m_LowerBox.SetPlane(1);
    m_LowerBox.SetBeamId(1);
}

void CLink_BC_HX_R_W::Generate()
{
    InitEles();
    FitWeldEnd();
    CLinkSecI& beam = Beam();
    m_LowerBox.InterSec(beam);
    m_LowerBox.InterSecRibBan(Ribs(), beam);
    const CPtr<CMatSteel> steel =
        m_LowerBox.GetSec() ? CPtr<CMatSteel>(m_LowerBox.GetSec()->GetMat()) : CPtr<CMatSteel>();
    // The diaphragms continue the beam flanges: as thick as the thicker one.
    Ribs().SetSBan(RibLeast(), steel);
    if (Ribs().GetInsPtNum() > 1)
        Ribs().GetInsPt(1).z = LinkFlangeLevels(Beam());
    PlaceWelds();
    beam.SetDefaultPts();
    m_LowerBox.SetDefaultPts();
    m_UpperBox.SetDefaultPts();
}

#include "Link_CC_H_Niutui.h"

#include "GMani.h"
#include "Graph.h"
#include "Output.h"
#include "SecData.h"
#include "Stream.h"

QD_IMPLEMENT_LINK(CLink_CC_H_Niutui, "Link.CC.H.Niutui")

const char* const CLink_CC_H_Niutui::kDesignFailure = "\n角焊缝无法满足受力条件,自动设计失败!";

CLink_CC_H_Niutui::CLink_CC_H_Niutui()
{
    const CLine column(0.0, -4500.0, 0.0, 1500.0), lower(0.0, 0.0, 0.0, -4500.0);
    m_Column.SetLine(&column);
    m_LowerColumn.SetTaperType(1);
    m_LowerColumn.SetLine(&lower);
    Eles().AddEle(&m_Column);
    Eles().AddEle(&m_LowerColumn);
    Eles().AddEle(&m_LowerStiff);
    Eles().AddEle(&m_UpperStiff);
    Eles().AddEle(&m_Bracket);
    Eles().Reset();
    m_Bracket.SetID();
    for (CLinkBanSec* s : {&m_LowerStiff, &m_UpperStiff}) {
        s->ResizeInsPt(2);
        s->ResizePt(4);
    }
    SetDefaultForce();
    InitEles();
    Generate();
    AutoDesign();
    Generate();
}

CLink_CC_H_Niutui& CLink_CC_H_Niutui::operator=(const CLink_CC_H_Niutui& other)
{
    CLinkBase::operator=(other);
    m_nColumnChoice = other.m_nColumnChoice;
    return *this;
}

CLink_CC_H_Niutui::~CLink_CC_H_Niutui() = default;

void CLink_CC_H_Niutui::Save(CStream& ar)
{
    SaveBase(ar);
    ar << m_nColumnChoice;
}

void CLink_CC_H_Niutui::Load(CStream& ar)
{
    LoadBase(ar);
    ar >> m_nColumnChoice;
}

void CLink_CC_H_Niutui::InitEles()
{
    m_Bracket.SetRelation(&m_Column, &m_LowerColumn);
    m_Bracket.SetBeamId(1);
    m_Column.SetPlane(1);
    m_Column.SetBeamId(2);
    m_LowerColumn.SetPlane(1);
    m_LowerColumn.SetBeamId(1);
    for (CLinkBanSec* s : {&m_LowerStiff, &m_UpperStiff}) {
        s->SetPlane(1);
        s->SetBeamId(1);
    }
}

void CLink_CC_H_Niutui::Generate()
{
    InitEles();
    m_Bracket.Generate();
    m_Bracket.InterSecRibBanInCol(m_LowerStiff, m_UpperStiff);
    m_Column.SetDefaultPts();
    m_LowerColumn.SetDefaultPts();
    // The column's outline starts at the bracket's top level.
    const CReal r = CReal(10.0) * m_Column.Get(SEC_H);
    const CLine level(CReal(0.0) - r, 0.0, r, 0.0);
    for (CLine* l : {&m_Column.Line1(), &m_Column.Line2(), &m_Column.Line3(), &m_Column.Line4()})
        l->SetStPt(LinkSecCross(*l, level));
}

bool CLink_CC_H_Niutui::AutoDesign()
{
    if (m_Bracket.AutoDesign())
        return true;
    SetMessage(GetMessage() + kDesignFailure);
    return false;
}

int CLink_CC_H_Niutui::Check()
{
    ClearResults();
    if (m_pOutput)
        *m_pOutput << endl;
    Heading(2, "牛腿受力验算");
    m_Bracket.Check();
    TakeRows(m_Bracket);
    return 1;
}

void CLink_CC_H_Niutui::OutputBasic()
{
    if (!m_pOutput)
        return;
    CLinkBase::OutputBasic();
    m_Column.OutputBasicInfo("柱截面尺寸：", m_pOutput);
    m_Bracket.OutputBasicInfo("牛腿信息：", m_pOutput);
    if (m_LowerStiff == m_UpperStiff) {
        m_LowerStiff.OutputBasicInfo("柱加劲肋：", m_pOutput);
    } else {
        m_LowerStiff.OutputBasicInfo("柱下侧加劲肋：", m_pOutput);
        m_UpperStiff.OutputBasicInfo("柱上侧加劲肋：", m_pOutput);
    }
}

void CLink_CC_H_Niutui::SetOutput(COutput* out)
{
    m_pOutput = out;
    m_Bracket.SetOutput(out);
}

void CLink_CC_H_Niutui::DrawColumn(const CPtr<CGraph>& graph, int mode, int view)
{
    graph->GetMani()->SetCurLayer(CString("Column"));
    BRACKET_PARAM param;
    m_Bracket.GetParameter(param);
    const CReal hb = param.GetH();
    m_LowerColumn.Cross(CReal(1.6) * hb);
    m_LowerColumn.OutputGraph(graph, mode, view, false);
    m_Column.Cross(CReal(0.6) * hb);
    m_Column.OutputGraph(graph, mode, view, false);
}

void CLink_CC_H_Niutui::DrawMain(const CPtr<CGraph>& graph, int mode, int view)
{
    CGMani& mani = *graph->GetMani();
    CLayer* previous = mani.SetCurLayer(CString("Pannel"));
    m_LowerStiff.OutputGraph(graph, mode, view, false);
    m_UpperStiff.OutputGraph(graph, mode, view, false);
    m_Bracket.OutputGraph(graph, mode, view, false);
    mani.SetCurLayer(previous);
}

void CLink_CC_H_Niutui::DrawText(const CPtr<CGraph>& graph, int mode, int view)
{
    CGMani& mani = *graph->GetMani();
    CLayer* previous = mani.SetCurLayer(CString("Dim"));
    m_Bracket.GenDim(graph, mode, view);
    m_Bracket.GenText(graph, m_Column, mode, view);
    mani.SetCurLayer(previous);
}

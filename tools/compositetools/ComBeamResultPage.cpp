// The result page: every check row of the last run, the drawing, the three
// deflection limits with their standard kinds, and the shoring switch.
#include <QLayout>

#include "ResultGrid.h"
#include "ComBeamSheet.h"
#include "GridCtrl.h"
#include "ViewPreview.h"
#include "WndData.h"

namespace {

using CD = CComBeamDesign;
using ResultPg = CPgComBeamResult;

// The standard limits by kind (use stage, construction stage, total); the
// first kind is the engineer's own.
const int32_t kKindLimits[3][3] = {{0, 0, 0}, {400, 250, 250}, {250, 250, 250}};
// The limits' fields in that order.
const int32_t kLimitIds[3] = {ResultPg::IDC_USE, ResultPg::IDC_CONS, ResultPg::IDC_TOTAL};

std::vector<SField> ResultFields(int32_t* kind)
{
    std::vector<SField> f = {
        IntField(EditCtrl(ResultPg::IDC_CONS, "施工阶段变形限值：      L/", 0), Member(&CD::ConsDefLimit)),
        IntField(EditCtrl(ResultPg::IDC_USE, "使用阶段变形限值：      L/", 1), Member(&CD::UseDefLimit)),
        IntField(EditCtrl(ResultPg::IDC_TOTAL, "使用阶段总变形限值：    L/", 2), Member(&CD::TotalDefLimit)),
        ChoiceField(kind, ListCtrl(ResultPg::IDC_KIND, "变形限值采用默认参数", " 自定义; 主梁; 次梁", 3)),
        CheckField(CtrlAt(ResultPg::IDC_TEMPSUPPORT, ECtrl::Check, "施工时，钢梁下设置临时支撑", 4, 0, 2, true),
                   Member(&CD::TempSupport)),
    };
    return WithGroupTitleRows(std::move(f), {GroupTitle(0, "变形限值", 0), GroupTitle(0, "验算控制", 4)});
}

} // namespace

CPgComBeamResult::CPgComBeamResult() : CPgComBeam("验算结果", ResultFields(&m_Kind)) {}

std::vector<SInputRule> CPgComBeamResult::Rules() const
{
    return CD::Rules({}).ForFields({{CD::IN_USE, IDC_USE}, {CD::IN_CONS, IDC_CONS}, {CD::IN_TOTAL, IDC_TOTAL}});
}

bool CPgComBeamResult::OnInitDialog()
{
    CPgComBeam::OnInitDialog();
    m_pPreview = MakePreview(IDC_PREVIEW);
    m_pGrid = MakeCheckGrid(IDC_GRID, {{"验算项", 220}, {"数值", 75}, {"验算限值", 110}, {"结果", 75}});
    // The kind is the page's own: a page opens on the engineer's limits.
    m_Kind = 0;
    ShowField(IDC_KIND);
    for (int32_t id : {IDC_USE, IDC_CONS, IDC_TOTAL})
        OnControl(id, [this] { OnLimitTyped(); });
    OnControl(IDC_KIND, [this] { OnLimitKind(); });
    OnControl(IDC_TEMPSUPPORT, [this] { OnTempSupport(); });
    return true;
}

bool CPgComBeamResult::OnSetActive()
{
    CSH_ComBeam* sheet = ComSheet();
    if (!sheet || !sheet->IsWndCreated() || !sheet->Check())
        return true;
    FillResultGrid();
    if (m_pPreview)
        if (CPtr<CGraph> g = sheet->GetDesign().GetGraph(true, true, 2))
            m_pPreview->SetGraph(g);
    return true;
}

void CPgComBeamResult::resizeEvent(QResizeEvent* event)
{
    // The field table keeps to the right-hand column.
    CPgComBeam::resizeEvent(event);
    if (!m_pPreview || !m_pGrid)
        return;
    const int cx = width(), cy = height();
    m_pGrid->setGeometry(10, 220, cx - 310, cy - 230);
    m_pPreview->setGeometry(10, 10, cx - 20, 200);
    if (layout())
        layout()->setContentsMargins(cx - 290, 230, 10, 10);
    FillResultGrid();
}

void CPgComBeamResult::FillResultGrid()
{
    if (CComBeamDesign* d = WorkDesign(); d && m_pGrid)
        ShowCheckList(*m_pGrid, d->Results);
}

void CPgComBeamResult::OnLimitTyped()
{
    // A refused limit (no number, or not above zero) blocks the run and is
    // said: the field shows its kept value again, which alone says nothing.
    if (!CheckInput(CInputRules::MODE_MESSAGEBOX).empty())
        return;
    CSH_ComBeam* sheet = ComSheet();
    if (sheet && sheet->Check())
        FillResultGrid();
}

void CPgComBeamResult::OnTempSupport()
{
    if (!CheckInput(CInputRules::MODE_MESSAGEBOX).empty())
        return;
    CSH_ComBeam* sheet = ComSheet();
    if (sheet && sheet->Check())
        FillResultGrid();
}

void CPgComBeamResult::OnLimitKind()
{
    CWndData data(this);
    m_Kind = data.GetCurSel(IDC_KIND);
    if (m_Kind > 0) {
        if (data.GetEnable(IDC_USE)) {
            ReadControls();
            m_Saved[0] = IntValue(IDC_USE), m_Saved[1] = IntValue(IDC_CONS), m_Saved[2] = IntValue(IDC_TOTAL);
            m_bSaved = true;
        }
        for (int32_t i = 0; i < 3; ++i)
            SetValue(kLimitIds[i], kKindLimits[m_Kind][i]);
    } else if (m_bSaved) {
        // Without saved limits the numbers shown stay.
        for (int32_t i = 0; i < 3; ++i)
            SetValue(kLimitIds[i], m_Saved[i]);
    }
    for (int32_t id : {IDC_USE, IDC_CONS, IDC_TOTAL})
        data.SetEnable(id, m_Kind == 0);
    ShowValues();
    CSH_ComBeam* sheet = ComSheet();
    if (sheet && sheet->Check())
        FillResultGrid();
}

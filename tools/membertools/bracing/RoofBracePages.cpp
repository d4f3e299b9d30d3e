// The roof bracing's model page: spans, supports and the bracing system
// generated into the model, the wind worked out, the node loads edited in
// their grid; and the sheet that runs them.
#include "RoofBracePages.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidgetItem>

#include <cmath>
#include <limits>
#include <cstdlib>
#include <set>

#include "Dialog.h"
#include "GridCtrl.h"
#include "MenuButton.h"
#include "MessageSink.h"
#include "QtColour.h"
#include "SecBase.h"
#include "Sketch.h"
#include "ViewPreview.h"
#include "WndData.h"

namespace {

enum : int32_t {
    IDC_ROOFBRACE_SPACING = 24008,
    IDC_FLEXIBLE = 24009,
    IDC_RIGID = 24010,
    IDC_WK = 24011,
    IDC_GUIDE = 24012,
    IDC_WIDTH = 24013,
    IDC_BRACENUM = 24015,
    IDC_ROOFBRACE_WIND = 21036,
    IDC_SPANS = 24031,
    IDC_SPANMENU = 24032,
    IDC_LOADS = 24041,
    IDC_SUPPORTS = 24042,
    IDC_ROOFBRACE_PREVIEW = 29145,
    IDC_LOADHINT = 24043,
    IDC_COUNT = 24034,
    IDC_ROOFBRACE_SPAN = 24035,
    IDC_ROOFBRACE_SKETCH = 23152,
    ID_MOVEUP = 32791,
    ID_MOVEDOWN = 32793,
    ID_ADD = 32771,
    ID_EDIT = 32795,
    ID_DELETE = 32772,
};

std::vector<SInputRule> FigureRules()
{
    return CRBraceDesign::Rules().ForFields({{CBraceDesign::IN_BAY, IDC_ROOFBRACE_SPACING},
                                             {CBraceDesign::IN_SHAREHEIGHT, IDC_WIDTH},
                                             {CBraceDesign::IN_BRACENUM, IDC_BRACENUM}});
}

} // namespace

// ---------------------------------------------------------------- span dialog

CDlgRoofBraceFigure::CDlgRoofBraceFigure(int32_t mode, CWnd* parent)
    : CModalDialog("屋面支撑几何参数操作",
                   CFieldTable({IntField(&m_nCount, EditCtrl(IDC_COUNT, "跨数", 1)),
                                RealField(&m_fSpan, EditCtrl(IDC_ROOFBRACE_SPAN, "跨度", 2, 0, "mm"))},
                               CRBraceDesign::SpanRules().ForFields({{CBraceDesign::IN_SPANLEN, IDC_ROOFBRACE_SPAN},
                                                                     {CBraceDesign::IN_SPANNUM, IDC_COUNT}})),
                   OkCancelButtons(3, mode == 1 ? "添加" : "确定", mode == 1 ? "关闭" : "取消"), parent),
      m_nMode(mode)
{
}

bool CDlgRoofBraceFigure::OnInitDialog()
{
    CModalDialog::OnInitDialog();
    // The sketch of the span groups above the fields.
    QLabel* sketch = CreateSketch(this, IDC_ROOFBRACE_SKETCH, QRect());
    sketch->setMinimumSize(300, 110);
    if (auto* grid = dynamic_cast<QGridLayout*>(layout()))
        grid->addWidget(sketch, 0, 0, 1, 4);
    ShowSketch(sketch, 24000);
    return true;
}

// ---------------------------------------------------------------- model page

CPgRoofBraceFigure::CPgRoofBraceFigure(CSH_RoofBrace& sheet)
    : CPgDesign("模型参数",
                {
                    RealField(EditCtrl(IDC_ROOFBRACE_SPACING, "柱距(mm)", 0),
                              Member(&CBraceDesign::m_Bay, unit::Same, MARK_CHANGED | MARK_REGENERATE)),
                    RealField(EditCtrl(IDC_WIDTH, "分担风载高度(mm)", 1),
                              Member(&CRBraceDesign::m_ShareHeight, unit::Same, MARK_CHANGED | MARK_REGENERATE)),
                    ChoiceField(CtrlAt(IDC_FLEXIBLE, ECtrl::Radio, "柔性支撑", 2, 0, 1, true),
                                Member(&CBraceDesign::m_bRigid, MARK_CHANGED | MARK_REGENERATE)),
                    Ctrl(CtrlAt(IDC_RIGID, ECtrl::Radio, "刚性支撑", 2, 1)),
                    MarkingFloat([this]() -> float& { return m_Sheet.GetDesign().m_fBraceNum; },
                                 [this] { m_Sheet.MarkChanged(); }, EditCtrl(IDC_BRACENUM, "共同作用的支撑数", 3)),
                    RealField(&m_fWk, EditCtrl(IDC_WK, "风压标准值(kN/m2)", 4)),
                    Ctrl(CtrlAt(IDC_ROOFBRACE_WIND, ECtrl::Button, "...", 4, 2)),
                    Ctrl(CtrlAt(IDC_GUIDE, ECtrl::Button, "自动导算>>", 5, 0, 1, true)),
                    Ctrl(CtrlAt(IDC_LOADHINT, ECtrl::Label, "提示：双击可以编辑荷载设计值", 6, 0, 3)),
                },
                {}, FigureRules()),
      m_Wind(0, nullptr), m_Sheet(sheet)
{
}

bool CPgRoofBraceFigure::OnInitDialog()
{
    CPgDesign::OnInitDialog();
    KeepFieldsLeftOf(450);
    // wk comes from the wind data: a read-only edit looks like one that
    // takes typing, so it is shown disabled.
    if (QLineEdit* wk = CWndData(this).GetEdit(IDC_WK)) {
        wk->setReadOnly(true);
        wk->setEnabled(false);
    }
    m_pPreview = new CViewPreview;
    m_pPreview->Create(QRect(), this, IDC_ROOFBRACE_PREVIEW);
    m_pSpans = new CGridCtrl;
    m_pSpans->Create(QRect(), this, IDC_SPANS);
    m_pSpans->SetListStyle();
    QObject::connect(m_pSpans, &QTableWidget::cellDoubleClicked, this, [this](int, int) { SpanCommand(ID_EDIT); });
    m_pSpanButton = new CMenuButton;
    m_pSpanButton->Create("跨度跨数操作", QRect(), this, IDC_SPANMENU);
    m_pSpanButton->SetMenu({{ID_MOVEUP, "上移", {}},
                            {ID_MOVEDOWN, "下移", {}},
                            {ID_ADD, "添加...", {}},
                            {ID_EDIT, "编辑...", {}},
                            {ID_DELETE, "删除", {}},
                            SMenuEntry::Separator(),
                            {ID_BRACE_CANCEL, "取消操作", {}}});
    m_pLoads = new CGridCtrl;
    m_pLoads->Create(QRect(), this, IDC_LOADS);
    m_pLoads->SetEditHandler(
        [this](int32_t row, int32_t, const CString& text, int32_t) { return EditNodeLoad(row, text); });
    m_pSupports = new CGridCtrl;
    m_pSupports->Create(QRect(), this, IDC_SUPPORTS);
    QObject::connect(m_pSupports, &QTableWidget::cellClicked, this, [this](int row, int col) {
        QTableWidgetItem* cell = m_pSupports->item(row, col);
        if (row == 1 && col > 0 && cell)
            ToggleSupport(col, cell->checkState() == Qt::Checked);
    });
    OnControl(IDC_ROOFBRACE_SPACING, [this] { SpacingEdited(); });
    OnControl(IDC_WIDTH, [this] { WidthEdited(); });
    for (int32_t id : {IDC_FLEXIBLE, IDC_RIGID})
        OnControl(id, [this] {
            if (!CheckInput())
                return;
            m_Sheet.Regenerate();
            FillSupports();
            Redraw();
        });
    CWndData(this).SetString(IDC_WK, CString::Formatted("%g", m_Wind.CalcWk()));
    FillSpans();
    FillLoads();
    FillSupports();
    return true;
}

void CPgRoofBraceFigure::resizeEvent(QResizeEvent* event)
{
    CPgDesign::resizeEvent(event);
    if (!m_pPreview)
        return;
    const int w = std::max(width() - 460, 200);
    m_pPreview->setGeometry(450, 10, w, 200);
    const int half = (w - 10) / 2;
    const int top = 220, h = std::max(height() - top - 130, 100);
    m_pSpans->setGeometry(450, top, half, h);
    m_pSpanButton->setGeometry(450, top + h + 5, 150, 22);
    m_pLoads->setGeometry(460 + half, top, half, h + 27);
    m_pSupports->setGeometry(450, height() - 95, w, 85);
}

void CPgRoofBraceFigure::OnCommand(int32_t id)
{
    if (id == IDC_ROOFBRACE_WIND)
        CalculateWind();
    else if (id == IDC_GUIDE)
        GuideLoads();
    else if (id == IDC_SPANMENU && m_pSpanButton)
        SpanCommand(m_pSpanButton->GetResult());
}

bool CPgRoofBraceFigure::CheckInput()
{
    CRBraceDesign& d = m_Sheet.GetDesign();
    const CReal spacing = d.m_Bay, width = d.m_ShareHeight;
    const float count = d.m_fBraceNum;
    // A field that does not read takes all three back; a refused count
    // comes back as whole bracings.
    bool unreadable = false;
    for (int32_t id : {IDC_ROOFBRACE_SPACING, IDC_WIDTH, IDC_BRACENUM}) {
        double number = 0.0;
        unreadable = unreadable || (IsCreated() && !Table().ReadValue(this, id, number));
    }
    const std::set<int32_t> refused = TakeInput();
    if (unreadable || refused.count(IDC_BRACENUM)) {
        if (unreadable) {
            d.m_Bay = spacing;
            d.m_ShareHeight = width;
        }
        d.m_fBraceNum = std::trunc(count);
        ShowValues();
    }
    if (CReal(d.m_fBraceNum) != CReal(count))
        m_Sheet.MarkChanged();
    if (!refused.empty())
        return false;
    if (d.m_SpanNum.empty()) {
        QdMessageBox("缺少跨度跨数信息！", MB_OK);
        return false;
    }
    return true;
}

void CPgRoofBraceFigure::SpacingEdited()
{
    CRBraceDesign& d = m_Sheet.GetDesign();
    const CReal before = d.m_Bay;
    if (!CheckInput() || d.m_Bay == before)
        return;
    m_Sheet.MarkChanged();
    m_Sheet.MarkRegenerate();
    m_Sheet.Regenerate();
    Redraw();
}

void CPgRoofBraceFigure::WidthEdited()
{
    CRBraceDesign& d = m_Sheet.GetDesign();
    const CReal before = d.m_ShareHeight;
    if (!CheckInput() || d.m_ShareHeight == before)
        return;
    m_Sheet.MarkChanged();
    GuideLoads();
}

void CPgRoofBraceFigure::GuideLoads()
{
    if (!CheckInput())
        return;
    CRBraceDesign& d = m_Sheet.GetDesign();
    m_Sheet.MarkChanged();
    m_Sheet.Regenerate();
    d.GuideForce();
    FillLoads();
    FillSupports();
    Redraw();
}

void CPgRoofBraceFigure::CalculateWind()
{
    CRBraceDesign& d = m_Sheet.GetDesign();
    m_Wind.m_fBetZ = d.m_BetaZ.toD();
    m_Wind.m_fNiuZ = d.m_MuZ.toD();
    m_Wind.m_fNiuS = d.m_MuS.toD();
    m_Wind.m_fAdjust = d.m_Adjust.toD();
    m_Wind.m_fW0 = d.m_W0.toD() * 1000.0;
    const double height = d.m_Height.toD() * 0.001;
    m_Wind.m_fHeight = height;
    if (m_Wind.DoModal() != IDOK)
        return;
    // A height the dialog left as given keeps the design's bits.
    if (m_Wind.m_fHeight != height)
        d.m_Height = m_Wind.m_fHeight * 1000.0;
    m_fWk = m_Wind.m_fWk;
    CWndData(this).SetString(IDC_WK, CString::Formatted("%.3f", m_fWk));
    d.m_BetaZ = m_Wind.m_fBetZ;
    d.m_MuZ = m_Wind.m_fNiuZ;
    d.m_MuS = m_Wind.m_fNiuS;
    d.m_Adjust = m_Wind.m_fAdjust;
    d.m_W0 = static_cast<double>(m_Wind.m_fW0) * 0.001;
    m_Sheet.MarkChanged();
    GuideLoads();
}

int32_t CPgRoofBraceFigure::SelectedSpan() const
{
    std::vector<int32_t> rows;
    if (m_pSpans)
        m_pSpans->GetSel(rows);
    for (int32_t r : rows)
        if (r >= 1 && static_cast<size_t>(r) <= m_Sheet.GetDesign().m_SpanNum.size())
            return r - 1;
    return -1;
}

void CPgRoofBraceFigure::SpansChanged(const std::vector<int32_t>& num, const std::vector<CReal>& len, int32_t selectRow)
{
    const CRBraceDesign& d = m_Sheet.GetDesign();
    if (d.m_SpanNum != num || d.m_SpanLen != len) {
        m_Sheet.MarkChanged();
        m_Sheet.MarkRegenerate();
    }
    FillSpans();
    if (m_pSpans && selectRow >= 1)
        m_pSpans->SelectRow(selectRow);
    GuideLoads();
}

void CPgRoofBraceFigure::SpanCommand(int32_t command)
{
    CRBraceDesign& d = m_Sheet.GetDesign();
    std::vector<int32_t>& counts = d.m_SpanNum;
    std::vector<CReal>& spans = d.m_SpanLen;
    // The list as it was, for the marks.
    const std::vector<int32_t> num = counts;
    const std::vector<CReal> len = spans;
    const int32_t i = SelectedSpan();
    const auto n = static_cast<int32_t>(counts.size());
    auto swap = [&counts, &spans](int32_t a, int32_t b) {
        std::swap(counts[static_cast<size_t>(a)], counts[static_cast<size_t>(b)]);
        std::swap(spans[static_cast<size_t>(a)], spans[static_cast<size_t>(b)]);
    };
    switch (command) {
    case ID_EDIT: {
        if (i < 0) {
            QdMessageBox("请选中要编辑的项！", MB_OK);
            return;
        }
        CDlgRoofBraceFigure dlg(0, this);
        dlg.m_nCount = counts[static_cast<size_t>(i)];
        dlg.m_fSpan = spans[static_cast<size_t>(i)].toD();
        if (dlg.DoModal() != IDOK)
            return;
        counts[static_cast<size_t>(i)] = dlg.m_nCount;
        spans[static_cast<size_t>(i)] = dlg.m_fSpan;
        SpansChanged(num, len, i + 1);
        return;
    }
    case ID_ADD: {
        CDlgRoofBraceFigure dlg(1, this);
        if (dlg.DoModal() != IDOK)
            return;
        counts.push_back(dlg.m_nCount);
        spans.push_back(dlg.m_fSpan);
        SpansChanged(num, len, n + 1);
        return;
    }
    case ID_MOVEUP:
        if (i < 0) {
            QdMessageBox("请选中要上移的项！", MB_OK);
        } else if (i > 0) {
            swap(i, i - 1);
            SpansChanged(num, len, i);
        }
        return;
    case ID_MOVEDOWN:
        if (i < 0) {
            QdMessageBox("请选中要下移的项！", MB_OK);
        } else if (i < n - 1) {
            swap(i, i + 1);
            SpansChanged(num, len, i + 2);
        }
        return;
    case ID_DELETE:
        if (i < 0) {
            QdMessageBox("请选中要删除的项！", MB_OK);
            return;
        }
        counts.erase(counts.begin() + i);
        spans.erase(spans.begin() + i);
        SpansChanged(num, len, std::min(i + 1, n - 1));
        return;
    default: return;
    }
}

bool CPgRoofBraceFigure::EditNodeLoad(int32_t row, const CString& text)
{
    CRBraceDesign& d = m_Sheet.GetDesign();
    if (row < 1 || static_cast<size_t>(row) > d.m_Loads.size())
        return false;
    // The cell keeps the load last taken; a refusal names the load's row,
    // as the design does.
    const CString where = CString::Formatted("节点荷载F%d：", static_cast<int>(row));
    // A number beyond a float's range is no load.
    double held = 0.0;
    if (!ReadCellNumber(text, held, where + kInvalidInputText))
        return false;
    if (std::fabs(held) > std::numeric_limits<float>::max()) {
        QdMessageBox(where + kInvalidInputText, MB_OK);
        return false;
    }
    const SInputRule* broken = CRBraceDesign::LoadRules().FirstBroken([held](int32_t field, double& value) {
        value = held;
        return field == CBraceDesign::IN_NODELOAD;
    });
    if (broken) {
        QdMessageBox(where + broken->message, MB_OK);
        return false;
    }
    const auto i = static_cast<size_t>(row - 1);
    // A load typed as it is shown keeps its bits.
    if (RealText(held) != RealText(d.m_Loads[i].toD() * 0.001))
        d.m_Loads[i] = held * 1000.0;
    m_Sheet.MarkChanged();
    Redraw();
    return true;
}

bool CPgRoofBraceFigure::ToggleSupport(int32_t downNode, bool checked)
{
    if (!CheckInput())
        return false;
    CRBraceDesign& d = m_Sheet.GetDesign();
    CBracePoint* node = d.GetDownNode(downNode);
    if (!node || node->m_bSupport == checked)
        return false;
    if (!checked && d.GetSupportNum() == 2) {
        QdMessageBox("支座不能少于两个！", MB_OK);
        if (m_pSupports)
            if (QTableWidgetItem* cell = m_pSupports->item(1, downNode))
                cell->setCheckState(Qt::Checked);
        return false;
    }
    node->m_bSupport = checked;
    d.SetRigidBrace();
    m_Sheet.MarkChanged();
    Redraw();
    return true;
}

void CPgRoofBraceFigure::FillSpans()
{
    if (!m_pSpans)
        return;
    const CRBraceDesign& d = m_Sheet.GetDesign();
    const auto n = static_cast<int32_t>(d.m_SpanNum.size());
    m_pSpans->SetRowCol(1, 0, n + 1, 2);
    m_pSpans->SetItemText(0, 0, "跨数");
    m_pSpans->SetItemText(0, 1, "跨度(mm)");
    for (int32_t r = 1; r <= n; ++r) {
        m_pSpans->SetItemText(r, 0, CString::Formatted("%d", d.m_SpanNum[static_cast<size_t>(r - 1)]));
        m_pSpans->SetItemText(r, 1, CString::Formatted("%g", d.m_SpanLen[static_cast<size_t>(r - 1)].toD()));
    }
    m_pSpans->ExpandColumnsToFit();
}

void CPgRoofBraceFigure::FillLoads()
{
    if (!m_pLoads)
        return;
    const CRBraceDesign& d = m_Sheet.GetDesign();
    const auto n = static_cast<int32_t>(d.m_Loads.size());
    m_pLoads->SetRowCol(1, 1, n + 1, 2);
    m_pLoads->SetItemText(0, 0, "编号");
    m_pLoads->SetItemText(0, 1, "荷载设计值(kN)");
    for (int32_t r = 1; r <= n; ++r) {
        m_pLoads->SetItemText(r, 0, CString::Formatted("F%d", r));
        m_pLoads->SetItemText(r, 1, CString::Formatted("%g", d.m_Loads[static_cast<size_t>(r - 1)].toD() * 0.001));
    }
    m_pLoads->ExpandColumnsToFit();
}

void CPgRoofBraceFigure::FillSupports()
{
    if (!m_pSupports)
        return;
    CRBraceDesign& d = m_Sheet.GetDesign();
    const int32_t n = d.GetDownNodeNum();
    m_pSupports->SetRowCol(1, 1, 2, n + 1);
    m_pSupports->SetItemText(0, 0, "节点编号");
    m_pSupports->SetItemText(1, 0, "支座");
    m_pSupports->SetRowHeight(1, 25);
    for (int32_t j = 1; j <= n; ++j) {
        const CBracePoint* node = d.GetDownNode(j);
        m_pSupports->SetItemText(0, j, CString::Formatted("N%d", node->m_nID + 1));
        m_pSupports->SetColumnWidth(j, 50);
        m_pSupports->SetItemText(1, j, CString());
        if (QTableWidgetItem* cell = m_pSupports->item(1, j)) {
            cell->setFlags((cell->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsEditable);
            cell->setCheckState(node->m_bSupport ? Qt::Checked : Qt::Unchecked);
        }
    }
    if (n <= 7)
        m_pSupports->ExpandColumnsToFit();
}

void CPgRoofBraceFigure::Redraw()
{
    m_Sheet.Draw(m_pPreview, 0);
}

bool CPgRoofBraceFigure::OnSetActive()
{
    if (!IsSheetReady())
        return true;
    m_Sheet.GetDesign().SetSelect(false);
    Redraw();
    return true;
}

bool CPgRoofBraceFigure::OnKillActive()
{
    if (m_pLoads)
        m_pLoads->setCurrentItem(nullptr);
    if (!CheckInput())
        return false;
    m_Sheet.Regenerate();
    return true;
}

// ---------------------------------------------------------------- sheet

const SBraceStyle CSH_RoofBrace::kStyle{
    {"下弦杆", "上弦杆", "系杆", "腹杆"},
    {{32832, "全选", -1},
     {32833, "全选斜腹杆", 3},
     {32834, "全选系杆", 2},
     {32835, "全选上弦杆", 1},
     {32836, "全选下弦杆", 0}},
    150,
    300,
    true,
    2,
};

CSH_RoofBrace::CSH_RoofBrace(const CString& title, QWidget* parent)
    : CBraceSheetT(title, 221, parent), m_Figure(*this), m_Sec(*this, kStyle), m_Result(*this, kStyle)
{
    AddInputPage(&m_Figure);
    AddInputPage(&m_Sec);
    AddOtherPage(&m_Result);
    AddOtherPage(&m_Output);
    m_Output.SetKind(1);
}

void CSH_RoofBrace::PagesFromDesign()
{
    CRBraceDesign& d = m_Design;
    AfterGenerate();
    CDlgCalWind& w = m_Figure.m_Wind;
    w.m_fBetZ = d.m_BetaZ.toD();
    w.m_fNiuZ = d.m_MuZ.toD();
    w.m_fNiuS = d.m_MuS.toD();
    w.m_fAdjust = d.m_Adjust.toD();
    w.m_fW0 = d.m_W0.toD() * 1000.0;
    m_Figure.m_fWk = w.CalcWk();
    m_Figure.FillSpans();
}

void CSH_RoofBrace::AfterGenerate()
{
    m_Figure.FillLoads();
    m_Figure.FillSupports();
}

// The truss sheets' shared machinery: the marked calculation and model
// rebuild, the geometry pages' all-or-nothing check with their member grid,
// the node grid and the result page.
#include "TrussSheet.h"

#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "Dialog.h"
#include "FieldScroll.h"
#include "GridCtrl.h"
#include "Graph.h"
#include "MessageSink.h"
#include "ResultGrid.h"
#include "SecBase.h"
#include "Sketch.h"
#include "TrussDesign.h"
#include "ViewPreview.h"
#include "WndData.h"

namespace {

enum : int32_t {
    IDC_CASE = 21014,
    IDC_LIMIT = 21016,
    IDC_VERTWELD = 21017,
    IDC_DIAGWELD = 21018,
    IDC_WEIGHT = 21019,
    IDC_RECHECK = 24033,
    IDC_RESULTS = 24021,
    IDC_MEMBERS = 19016,
    IDC_NODES = 24041,
    IDC_NODE_GROUP = 24031,
    IDC_TRUSS_PREVIEW = 29145,
    IDC_TRUSS_SKETCH = 21060,
};

} // namespace

// ---------------------------------------------------------------- results

CPgTrussResult::CPgTrussResult(CTrussSheet& sheet, const CRuleTable& rules, SDesignLink vertWeld, SDesignLink diagWeld)
    : CPgDesign(
          "验算结果",
          {
              ChoiceField(&m_nCase, ListCtrl(IDC_CASE, "挠度容许值",
                                             "使用阶段1.0恒+1.0活验算;使用阶段1.0活载验算;施工阶段1.0恒+1.0活验算", 0)),
              // The chosen case's limit itself; a value as it reads keeps
              // its bits.
              RealField([this] { return CaseLimit().toD(); },
                        [this](double v) {
                            if (v != CaseLimit().toD())
                                CaseLimit() = v;
                        },
                        EditCtrl(IDC_LIMIT, "L/", 1)),
              RealField(EditCtrl(IDC_VERTWELD, "直腹杆焊角hf(mm)", 2), std::move(vertWeld)),
              RealField(EditCtrl(IDC_DIAGWELD, "斜腹杆焊角hf(mm)", 3), std::move(diagWeld)),
              Ctrl(CtrlAt(IDC_RECHECK, ECtrl::Button, "焊缝重验算", 3, 3)),
              RealField(&m_fWeight, EditCtrl(IDC_WEIGHT, "单根构件自重(kg)", 4)),
          },
          {},
          rules.ForFields({{CTrussDesign::IN_DEFLIMIT, IDC_LIMIT},
                           {CTrussDesign::IN_VERTWELD, IDC_VERTWELD},
                           {CTrussDesign::IN_DIAGWELD, IDC_DIAGWELD}})),
      m_Sheet(sheet)
{
}

bool CPgTrussResult::OnInitDialog()
{
    CPgDesign::OnInitDialog();
    KeepFieldsLeftOf(450);
    m_Top.Create(this, false);
    m_pGrid = new CResultGrid;
    m_pGrid->Create(QRect(), this, IDC_RESULTS);
    CWndData data(this);
    if (QLineEdit* weight = data.GetEdit(IDC_WEIGHT))
        weight->setReadOnly(true);
    if (QLineEdit* limit = data.GetEdit(IDC_LIMIT))
        QObject::connect(limit, &QLineEdit::editingFinished, this, [this] { LimitEdited(); });
    OnControl(IDC_CASE, [this] {
        m_nCase = CWndData(this).GetCurSel(IDC_CASE);
        ShowField(IDC_LIMIT);
    });
    FillGrid();
    return true;
}

void CPgTrussResult::resizeEvent(QResizeEvent* event)
{
    CPgDesign::resizeEvent(event);
    m_Top.Layout(this);
    if (m_pGrid) {
        m_pGrid->setGeometry(450, 220, std::max(width() - 460, 100), std::max(height() - 230, 100));
        FillGrid();
    }
}

void CPgTrussResult::OnCommand(int32_t id)
{
    if (id == IDC_RECHECK)
        RecheckWelds();
}

CReal& CPgTrussResult::CaseLimit()
{
    CTrussDesign& d = m_Sheet.Truss();
    return m_nCase == 1 ? d.m_LiveDefLimit : m_nCase == 2 ? d.m_ConsDefLimit : d.m_DefLimit;
}

void CPgTrussResult::Recheck()
{
    CTrussDesign& d = m_Sheet.Truss();
    d.m_NeedCompute = false;
    d.Design();
    d.m_NeedCompute = true;
    FillGrid();
}

void CPgTrussResult::LimitEdited()
{
    // n of L/n must be above zero: L/0 has no meaning. A refused limit gets
    // the member's own bits back.
    if (!TakeInput(CInputRules::MODE_MESSAGEBOX).empty())
        return;
    Recheck();
}

void CPgTrussResult::RecheckWelds()
{
    const std::vector<uint64_t> before = BitsOf({&m_Sheet.VertWeld(), &m_Sheet.DiagWeld()});
    // The legs pass the design's own rules here: a refused one keeps the
    // member's bits and nothing is checked on it.
    if (!TakeInput(CInputRules::MODE_MESSAGEBOX).empty())
        return;
    if (BitsOf({&m_Sheet.VertWeld(), &m_Sheet.DiagWeld()}) != before)
        Recheck();
}

void CPgTrussResult::FillGrid()
{
    if (m_pGrid)
        m_pGrid->FillResults(m_Sheet.Truss().m_results, 120);
}

bool CPgTrussResult::OnSetActive()
{
    if (!IsSheetReady())
        return true;
    m_Sheet.Calculate();
    m_fWeight = m_Sheet.Truss().GetWeight() * 0.1;
    m_Sheet.Truss().SetSelect(false);
    ShowValues();
    FillGrid();
    m_Top.Draw(m_Sheet.Truss());
    return true;
}

// ---------------------------------------------------------------- sheet

void CTrussSheet::UpdateDesign()
{
    if (!CheckGeometry())
        return;
    CDesignSheet::UpdateDesign();
}

CPtr<CGraph> CTrussSheet::GetDrawing(int32_t kind)
{
    return Truss().GetGraph(false, kind, -1);
}

void CTrussSheet::PanelsToDesign(const STrussPanels& p)
{
    CTrussDesign& d = Truss();
    if (p.top != d.m_TopLen || p.bottom != d.m_BottomLen || p.count != d.m_PanelNum) {
        SetPanels(d, p);
        m_bChanged = true;
        m_bRegenerate = true;
    }
}

void CTrussSheet::Regenerate()
{
    UpdateDesign();
    if (!m_bRegenerate)
        return;
    Truss().Generate();
    AssignSections();
    m_bRegenerate = false;
}

void CTrussSheet::Calculate()
{
    UpdateDesign();
    CTrussDesign& d = Truss();
    // A value that only asks for a new model (the floor truss's slab widths
    // and thickness, its end offset) changes the loads and members as well.
    if (m_bChanged || m_bRegenerate) {
        // A height or layout changed since the last layout: the members
        // must stand where the checks think they do.
        if (m_bRegenerate) {
            d.Generate();
            AssignSections();
            m_bRegenerate = false;
        }
        d.m_NeedCompute = true;
        d.GuideForce();
        d.Design();
        d.m_NeedCompute = false;
        // A refused or failed analysis leaves no rows: analyse again next time.
        m_bChanged = d.m_results.GetSize() == 0;
    } else if (d.m_pOutput) {
        d.m_NeedCompute = false;
        d.Design();
        d.m_NeedCompute = true;
    }
}

// ---------------------------------------------------------------- pages

std::vector<double> CPgTrussFigure::Geometry()
{
    std::vector<double> out;
    CMemDesign& d = m_Truss.Design();
    for (const SField& f : Table().Fields())
        if (const SDesignLink* l = LinkOf(f); l && l->direct)
            out.push_back(l->real ? l->real(d).toD() : l->integer ? l->integer(d) : l->flag(d) ? 1.0 : 0.0);
    return out;
}

void CPgTrussFigure::KeepGeometry()
{
    m_Accepted = Geometry();
}

void CPgTrussFigure::RestoreGeometry()
{
    CMemDesign& d = m_Truss.Design();
    size_t i = 0;
    for (const SField& f : Table().Fields()) {
        const SDesignLink* l = LinkOf(f);
        if (!l || !l->direct || i >= m_Accepted.size())
            continue;
        const double v = m_Accepted[i++];
        if (l->real)
            l->real(d) = v;
        else if (l->integer)
            l->integer(d) = static_cast<int32_t>(v);
        else
            l->flag(d) = v != 0;
    }
}

bool CPgTrussFigure::TakeGeometry(const CInputRules& rules, const FRuleValue& derived)
{
    if (m_Accepted.empty())
        KeepGeometry();
    // The entries the page holds itself (span, panel count) keep their own
    // previous values.
    struct SSaved {
        const SField* field;
        double value;
    };
    std::vector<SSaved> saved;
    for (const SField& f : Table().Fields())
        if (const SDesignLink* l = LinkOf(f); f.IsShownValue() && !(l && l->direct))
            saved.push_back({&f, f.get()});
    // Reading writes the rows' members one by one: until the whole geometry
    // passes, what the design held at the last accepted check goes back.
    if (!ReadControls()) {
        RestoreGeometry();
        return false;
    }
    auto value = [this, &derived](int32_t id, double& v) { return derived(id, v) || GetValue(id, v); };
    if (const SInputRule* broken = rules.FirstBroken(value)) {
        rules.Check(CInputRules::MODE_MESSAGEBOX, value, this);
        RestoreGeometry();
        for (const SSaved& s : saved)
            if (s.field->ctrl.id == broken->FocusId())
                s.field->set(s.value);
        ShowField(broken->FocusId());
        return false;
    }
    if (m_Truss.Truss().m_PanelNum.empty()) {
        RestoreGeometry();
        QdMessageBox("缺少跨度跨数信息！", MB_OK);
        return false;
    }
    KeepGeometry();
    ShowValues();
    return true;
}

void FillMemberGrid(CGridCtrl* grid, const std::vector<SKindSection>& rows)
{
    if (!grid)
        return;
    const auto n = static_cast<int32_t>(rows.size());
    grid->SetRowCol(1, 0, n + 1, 2);
    grid->SetItemText(0, 0, "类型");
    grid->SetItemText(0, 1, "截面");
    grid->SetColumnWidth(0, 80);
    grid->SetColumnWidth(1, 300);
    for (int32_t r = 1; r <= n; ++r) {
        const SKindSection& k = rows[static_cast<size_t>(r - 1)];
        grid->SetItemText(r, 0, k.text);
        grid->SetItemText(r, 1, k.sec ? k.sec->GetDescWithMat() : CString("<无截面>"));
        grid->SetRowHeight(r, 25);
    }
    grid->ExpandColumnsToFit();
}

CPgTrussFigure::CPgTrussFigure(CTrussSheet& sheet, std::vector<SField> fields, int32_t gridRows)
    : CPgDesign("几何参数", std::move(fields)), m_Truss(sheet), m_nGridRows(gridRows)
{
}

bool CPgTrussFigure::OnInitDialog()
{
    CPgDesign::OnInitDialog();
    KeepFieldsLeftOf(450);
    m_Top.Create(this, true);
    m_pGrid = new CGridCtrl;
    m_pGrid->Create(QRect(), this, IDC_MEMBERS);
    m_pGrid->SetListStyle();
    QObject::connect(m_pGrid, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { EditSection(row); });
    QObject::connect(m_pGrid, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
        Highlight(row);
        Redraw();
    });
    FillGrid();
    return true;
}

void CPgTrussFigure::resizeEvent(QResizeEvent* event)
{
    CPgDesign::resizeEvent(event);
    m_Top.Layout(this);
    if (m_pGrid) {
        m_pGrid->setGeometry(450, 220, std::max(width() - 460, 100), m_nGridRows * 25 + 30);
        FillGrid();
    }
}

bool CPgTrussFigure::OnSetActive()
{
    if (!IsSheetReady())
        return true;
    m_Truss.AssignSections();
    m_Truss.Truss().SetSelect(false);
    m_Truss.MarkChanged();
    FillGrid();
    Redraw();
    return true;
}

bool CPgTrussFigure::OnKillActive()
{
    if (!CheckInput())
        return false;
    m_Truss.UpdateDesign();
    m_Truss.Truss().SetSelect(false);
    return true;
}

namespace {

constexpr int32_t kNodeColumn = 4; // right of the load fields and their buttons

// The load fields with the node table beside them, under its title: the
// table runs from the row below its title down past the last field, into
// the row that takes the page's spare height.
std::vector<SField> WithNodeTable(std::vector<SField> fields)
{
    int32_t below = 0;
    for (const SField& f : fields)
        below = std::max(below, f.ctrl.place.row + f.ctrl.place.rowSpan);
    fields.push_back(Ctrl(GroupTitle(IDC_NODE_GROUP, "结点荷载作用表(单位kN)", 0, kNodeColumn, 1)));
    fields.push_back(Ctrl(SCtrlDef(IDC_NODES, ECtrl::Grid, "", "", {}, {}, SPlace(1, kNodeColumn, below, 1))));
    return fields;
}

} // namespace

CPgTrussLoad::CPgTrussLoad(CTrussSheet& sheet, std::vector<SField> fields)
    : CPgDesign("荷载参数", WithNodeTable(std::move(fields))), m_Truss(sheet)
{
}

bool CPgTrussLoad::OnInitDialog()
{
    CPgDesign::OnInitDialog();
    m_Top.Create(this, false);
    m_pNodes = dynamic_cast<CGridCtrl*>(GetDlgItem(IDC_NODES));
    if (!m_pNodes)
        return false;
    // The node table takes the width and height the fields leave.
    if (QGridLayout* grid = FieldGrid(this)) {
        int32_t row = 0, col = 0, rows = 0, cols = 0;
        grid->getItemPosition(grid->indexOf(m_pNodes), &row, &col, &rows, &cols);
        for (int32_t c = 0; c < grid->columnCount(); ++c)
            grid->setColumnStretch(c, c == col ? 1 : 0);
        GrowRow(row + rows - 1);
    }
    m_pNodes->SetEditHandler(
        [this](int32_t row, int32_t col, const CString& text, int32_t) { return EditNodeLoad(row, col, text); });
    // A node clicked in the table is circled in the drawing.
    QObject::connect(m_pNodes, &QTableWidget::cellClicked, this, [this](int row, int) {
        std::vector<CTrussPoint>& points = m_Truss.Truss().m_Points;
        if (row < 1 || row > static_cast<int>(points.size()))
            return;
        points[static_cast<size_t>(row - 1)].m_Select = true;
        Redraw();
    });
    FillNodes();
    return true;
}

void CPgTrussLoad::resizeEvent(QResizeEvent* event)
{
    // The fields and the node table below the drawing, across the page:
    // placed before the base tests whether they need to scroll.
    m_Top.Layout(this, width() - 10);
    CPgDesign::resizeEvent(event);
}

bool CPgTrussLoad::OnSetActive()
{
    if (!IsSheetReady())
        return true;
    m_Truss.Truss().SetSelect(false);
    FillNodes();
    Redraw();
    return true;
}

void CPgTrussLoad::Redraw()
{
    m_Top.DrawLoads(m_Truss.Truss(), ShownLoadKind());
}

bool CPgTrussLoad::OnKillActive()
{
    m_Truss.UpdateDesign();
    ApplyLoads();
    for (CTrussPoint& p : m_Truss.Truss().m_Points)
        p.m_Select = false;
    return true;
}

void FillNodeGrid(CGridCtrl* grid, const CTrussDesign& d, int32_t numberWidth, const std::vector<SNodeColumn>& columns)
{
    if (!grid)
        return;
    const auto n = static_cast<int32_t>(d.m_Points.size());
    const auto cols = static_cast<int32_t>(columns.size());
    grid->SetRowCol(1, 1, n + 1, cols + 1);
    grid->SetItemText(0, 0, "编号");
    grid->SetColumnWidth(0, numberWidth);
    for (int32_t c = 0; c < cols; ++c) {
        grid->SetItemText(0, c + 1, columns[static_cast<size_t>(c)].title);
        grid->SetColumnWidth(c + 1, columns[static_cast<size_t>(c)].width);
    }
    for (int32_t i = 0; i < n; ++i) {
        const CTrussPoint& p = d.m_Points[static_cast<size_t>(i)];
        grid->SetItemText(i + 1, 0, CString::Formatted("%d", i + 1));
        for (int32_t c = 0; c < cols; ++c) {
            const CReal& load = p.*(columns[static_cast<size_t>(c)].load);
            grid->SetItemText(i + 1, c + 1,
                              load == CReal(0.0) ? CString() : CString::Formatted("%.3f", load.toD() * 0.001));
        }
        grid->SetRowHeight(i + 1, 18);
    }
}

bool ParseNodeLoad(const CString& text, double& kN, const char* what)
{
    // Held in N: a number whose N no double holds is no load either.
    double typed = 0.0;
    if (!ReadCellNumber(text, typed, InvalidInputText(what)))
        return false;
    if (!std::isfinite(typed * 1000.0)) {
        QdMessageBox(InvalidInputText(what), MB_OK);
        return false;
    }
    if (typed < -0.00001) {
        QdMessageBox(CString(what) + "不得小于0！", MB_OK);
        return false;
    }
    kN = typed;
    return true;
}

std::vector<uint64_t> BitsOf(std::initializer_list<const CReal*> members)
{
    std::vector<uint64_t> out;
    for (const CReal* m : members) {
        const double v = m->toD();
        uint64_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        out.push_back(bits);
    }
    return out;
}

// ---------------------------------------------------------------- top row

void CTrussTop::Create(CPgDesign* page, bool sketch)
{
    m_pPreview = new CViewPreview;
    m_pPreview->Create(QRect(), page, IDC_TRUSS_PREVIEW);
    if (sketch)
        m_pSketch = CreateSketch(page, IDC_TRUSS_SKETCH, QRect());
}

void CTrussTop::Layout(CPgDesign* page, int32_t fieldsRight)
{
    if (!m_pPreview)
        return;
    const int cx = page->width();
    if (QLayout* fields = page->layout()) {
        fields->setContentsMargins(10, 220, std::max(0, cx - fieldsRight), 10);
        fields->activate();
    }
    const int sketchWidth = m_pSketch ? 360 : 0;
    m_pPreview->setGeometry(10, 10, std::max(cx - 20 - (sketchWidth ? sketchWidth + 10 : 0), 100), 200);
    if (m_pSketch)
        m_pSketch->setGeometry(cx - 10 - sketchWidth, 10, sketchWidth, 200);
}

void CTrussTop::Draw(CTrussDesign& design)
{
    if (!m_pPreview)
        return;
    if (CPtr<CGraph> graph = design.GetGraph(false, 0, -1))
        m_pPreview->SetGraph(graph);
}

void CTrussTop::DrawLoads(CTrussDesign& design, int32_t kind)
{
    if (!m_pPreview)
        return;
    if (CPtr<CGraph> graph = design.GetGraph(false, 3, kind))
        m_pPreview->SetGraph(graph);
}

void CTrussTop::ShowSketch(int32_t resource)
{
    ::ShowSketch(m_pSketch, resource);
}

void CPgTrussFigure::Redraw()
{
    m_Top.Draw(m_Truss.Truss());
    m_Top.ShowSketch(LayoutSketch());
}

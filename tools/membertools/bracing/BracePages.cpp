// The bracing section and result pages: the member grid and its commands,
// the highlight of the selected bars, and the check rows of the governing
// or of all members.
#include "BracePages.h"

#include "BraceCheck.h"

#include "MenuButton.h"
#include "ResultGrid.h"
#include "SecBase.h"
#include "ViewPreview.h"

namespace {

enum : int32_t {
    IDC_BRACE_PREVIEW = 29145,
    IDC_MEMBERS = 19016,
    IDC_BRACE_SELFWEIGHT = 23170,
    IDC_SELECTMENU = 24036,
    IDC_SECMENU = 24034,
    IDC_RESULTS = 24021,
    IDC_SHOWGROUPS = 24019,
    IDC_SHOWALL = 24020,
    IDC_NOTE = 24022,
};

} // namespace

SField MarkingFloat(std::function<float&()> value, std::function<void()> changed, SCtrlDef ctrl)
{
    SField f = FloatField(value, ctrl);
    f.set = [set = f.set, value, changed](double v) {
        const float was = value();
        set(v);
        if (CReal(value()) != CReal(was))
            changed();
    };
    return f;
}

// ---------------------------------------------------------------- sections

CPgBraceSec::CPgBraceSec(CBraceSheet& sheet, const SBraceStyle& style)
    : CPgDesign("截面参数", {CheckField(CtrlAt(IDC_BRACE_SELFWEIGHT, ECtrl::Check, "系杆设计考虑自重", 0, 0),
                                        Member(&CBraceDesign::m_bSelfWeight, MARK_CHANGED))}),
      m_Sheet(sheet), m_Style(style), m_Members(sheet, style.kinds, style.areaWidth, style.descWidth)
{
}

bool CPgBraceSec::OnInitDialog()
{
    CPgDesign::OnInitDialog();
    KeepFieldsLeftOf(450);
    m_pPreview = new CViewPreview;
    m_pPreview->Create(QRect(), this, IDC_BRACE_PREVIEW);
    m_Members.Create(this, IDC_MEMBERS);
    QObject::connect(m_Members.Grid(), &QTableWidget::itemSelectionChanged, this, [this] { Highlight(); });
    m_pSelect = new CMenuButton;
    m_pSelect->Create("构件选择", QRect(), this, IDC_SELECTMENU);
    std::vector<SMenuEntry> selects;
    for (const SBraceSelect& s : m_Style.selects)
        selects.push_back({s.command, s.text, {}});
    selects.push_back(SMenuEntry::Separator());
    selects.push_back({ID_BRACE_CANCEL, "取消操作", {}});
    m_pSelect->SetMenu(selects);
    m_pSection = new CMenuButton;
    m_pSection->Create("截面选择", QRect(), this, IDC_SECMENU);
    m_pSection->SetMenu(BraceSectionMenu());
    return true;
}

void CPgBraceSec::resizeEvent(QResizeEvent* event)
{
    CPgDesign::resizeEvent(event);
    if (!m_pPreview)
        return;
    m_pPreview->setGeometry(10, 10, std::max(width() - 20, 200), 200);
    m_Members.Grid()->setGeometry(10, 220, std::max(width() - 20, 200), std::max(height() - 262, 100));
    m_pSelect->setGeometry(140, height() - 32, 150, 22);
    m_pSection->setGeometry(300, height() - 32, 150, 22);
    if (QWidget* check = GetDlgItem(IDC_BRACE_SELFWEIGHT))
        check->setGeometry(10, height() - 32, 120, 22);
    m_Members.Fill();
}

void CPgBraceSec::OnCommand(int32_t id)
{
    if (id == IDC_SELECTMENU && m_pSelect)
        SelectCommand(m_pSelect->GetResult());
    else if (id == IDC_SECMENU && m_pSection)
        SectionCommand(m_pSection->GetResult());
}

void CPgBraceSec::SelectCommand(int32_t command)
{
    for (const SBraceSelect& s : m_Style.selects)
        if (s.command == command) {
            m_Members.SelectKind(s.kind);
            Highlight();
        }
}

void CPgBraceSec::SectionCommand(int32_t command)
{
    if (m_Members.RunSectionCommand(this, command))
        Highlight();
}

void CPgBraceSec::Highlight()
{
    m_Members.MarkSelected();
    m_Sheet.Draw(m_pPreview, 1);
}

bool CPgBraceSec::OnSetActive()
{
    if (!IsSheetReady())
        return true;
    m_Members.Fill();
    Highlight();
    return true;
}

bool CPgBraceSec::OnKillActive()
{
    m_Sheet.Regenerate();
    return CPgDesign::OnKillActive();
}

// ---------------------------------------------------------------- results

CPgBraceResult::CPgBraceResult(CBraceSheet& sheet, const SBraceStyle& style)
    : CPgDesign("验算结果",
                {
                    ChoiceField(&m_nShow, CtrlAt(IDC_SHOWGROUPS, ECtrl::Radio,
                                                 "相同截面的相同类型的杆件只显示内力最大者", 0, 0, 3, true)),
                    Ctrl(CtrlAt(IDC_SHOWALL, ECtrl::Radio, "显示所有杆件", 1, 0, 3)),
                    Ctrl(CtrlAt(IDC_NOTE, ECtrl::Label, "注：表中强度单位为N/mm2，力单位为KN。", 2, 0, 3)),
                }),
      m_Sheet(sheet), m_Style(style)
{
}

bool CPgBraceResult::OnInitDialog()
{
    CPgDesign::OnInitDialog();
    KeepFieldsLeftOf(450);
    m_pPreview = new CViewPreview;
    m_pPreview->Create(QRect(), this, IDC_BRACE_PREVIEW);
    m_pGrid = new CResultGrid;
    m_pGrid->Create(QRect(), this, IDC_RESULTS);
    QObject::connect(m_pGrid, &QTableWidget::itemSelectionChanged, this, [this] { Highlight(); });
    for (int32_t id : {IDC_SHOWGROUPS, IDC_SHOWALL})
        OnControl(id, [this] {
            if (ReadControls())
                FillGrid();
        });
    return true;
}

void CPgBraceResult::resizeEvent(QResizeEvent* event)
{
    CPgDesign::resizeEvent(event);
    if (!m_pGrid)
        return;
    const int w = std::max(width() - 460, 200);
    m_pPreview->setGeometry(450, 10, w, 200);
    m_pGrid->setGeometry(450, 220, w, std::max(height() - 230, 100));
    FillGrid();
}

void CPgBraceResult::FillGrid()
{
    m_RowMembers.clear();
    if (!m_pGrid)
        return;
    CBraceDesign& d = m_Sheet.Brace();
    const bool seismic = !m_Style.roof && d.m_bSeism;
    const std::vector<SBraceCheckRow> rows = BraceCheckRows(d, m_nShow == 1, seismic);
    // Roof: number, kind, force, stress, slenderness, passed; columns:
    // number, kind, slenderness, static and (seismic) stress, passed.
    SCheckGridStyle style{{}, "是", "否", 20, false};
    if (m_Style.roof)
        style.heads = {{"编号", 50}, {"类型", 100}, {"内力N/M", 100}, {"最大应力", 150}, {"长细比", 150}};
    else
        style.heads = {{"编号", 60}, {"类型", 60}, {"长细比", 150}, {"静力应力", 150}};
    if (seismic)
        style.heads.push_back({"地震应力", 150});
    style.heads.push_back({"通过", m_Style.roof ? 80 : 60});
    const size_t stressCol = 3;
    const size_t lambdaCol = m_Style.roof ? 4 : 2;
    std::vector<SCheckGridRow> gridRows;
    for (const SBraceCheckRow& row : rows) {
        const CBraceLine& l = d.m_Lines[row.member];
        m_RowMembers.push_back(row.member);
        SCheckGridRow g;
        g.cells.resize(style.heads.size() - 1);
        g.failing.resize(g.cells.size());
        g.cells[0] = CString::Formatted("%d", l.m_nID);
        g.cells[1] = m_Style.kinds[static_cast<size_t>(l.m_nType)];
        // A bar that works only under the reversed loads shows its force there.
        const CReal& N = l.m_bActive ? l.m_Force : l.m_ReverseForce;
        if (m_Style.roof)
            g.cells[2] = CString::Formatted("%.2f", N.toD() / 1000.0);
        if (m_Style.roof && l.m_nType == 2 && d.m_bSelfWeight && l.GetSec()) {
            const double M = TieBarSelfWeightMoment(l).toD();
            g.cells[2] = CString::Formatted("%.2f/%.2f", N.toD() / 1000.0, M / 1e6);
        }
        g.cells[stressCol] = CString::Formatted("%.2f(%.0f)", l.m_Stress.toD(), row.limit);
        g.failing[stressCol] = row.stressFails;
        g.cells[lambdaCol] = LambdaText(l.m_Lambda, row.lambdaLimit);
        g.failing[lambdaCol] = row.lambdaFails;
        if (seismic) {
            g.cells[4] = CString::Formatted("%.2f(%.0f)", l.m_SeismStress.toD(), row.seismLimit);
            g.failing[4] = row.seismFails;
        }
        g.passed = row.Passed();
        gridRows.push_back(std::move(g));
    }
    m_pGrid->Fill(style, gridRows);
}

void CPgBraceResult::Highlight()
{
    CBraceDesign& d = m_Sheet.Brace();
    d.SetSelect(false);
    std::vector<int32_t> rows;
    if (m_pGrid)
        m_pGrid->GetSel(rows);
    for (int32_t r : rows)
        if (r >= 1 && static_cast<size_t>(r) <= m_RowMembers.size())
            d.m_Lines[m_RowMembers[static_cast<size_t>(r - 1)]].m_bSelect = true;
    m_Sheet.Draw(m_pPreview, m_Style.resultDrawKind);
}

bool CPgBraceResult::OnSetActive()
{
    if (!IsSheetReady())
        return true;
    m_Sheet.Calculate();
    FillGrid();
    Highlight();
    return true;
}

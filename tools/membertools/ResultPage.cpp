// The result page: the check rows beside the section pane, the purlins'
// deflection limit and its rules, and the recalculation a typed limit
// starts.
#include "ResultPage.h"

#include <QLayout>

#include <algorithm>

#include "DesignSheet.h"
#include "PurlineDesign.h"
#include "PurlinPages.h"
#include "ResultGrid.h"
#include "WndData.h"

namespace {

enum : int32_t { IDC_LIMITLABEL = 23075, IDC_LIMITKIND = 21014, IDC_LIMIT = 21016, IDC_LIMITSLASH = 23076 };

std::vector<SField> ResultFields(CPgMemberResult* p, const CPgMemberResult::SStyle& s)
{
    if (!s.limitItems)
        return {};
    return {
        Ctrl(CtrlAt(IDC_LIMITLABEL, ECtrl::Label, "挠度容许值", 0, 0)),
        ChoiceField(&p->m_nLimitKind,
                    SCtrlDef(IDC_LIMITKIND, ECtrl::DropList, "", "", {}, {}, SPlace(0, 1), s.limitItems)),
        Ctrl(CtrlAt(IDC_LIMITSLASH, ECtrl::Label, "L/", 0, 2)),
        RealField(SCtrlDef(IDC_LIMIT, ECtrl::Edit, "", "", {}, {}, SPlace(0, 3)), Member(&CPurlineDesign::m_DeflLimit)),
    };
}

std::vector<SInputRule> ResultRules(const CPgMemberResult::SStyle& s)
{
    if (!s.limitItems)
        return {};
    return CPurlineDesign::SharedRules().ForFields({{CPurlineDesign::IN_DEFLLIMIT, IDC_LIMIT}});
}

} // namespace

const CPgMemberResult::SStyle CPgMemberResult::kRoof = {
    22067, 22070, 22069, 200, 50, "压型钢板屋面;加吊顶板屋面", {150.0, 240.0}};
const CPgMemberResult::SStyle CPgMemberResult::kWall = {
    22080, 22081, 22069, 150, 50, "仅支承压型钢板墙;支承砌体墙", {100.0, 180.0}};
const CPgMemberResult::SStyle CPgMemberResult::kWindCol = {22086, 22085, 22087, 150, 20, nullptr, {0.0, 0.0}};

CPgMemberResult::CPgMemberResult(const SStyle& style)
    : CPgWithSection("验算结果", ResultFields(this, style), ResultRules(style), style.previewId, style.reportId),
      m_Style(style)
{
}

bool CPgMemberResult::OnInitDialog()
{
    CPgWithSection::OnInitDialog();
    // The page places its controls itself.
    delete layout();
    m_pGrid = new CResultGrid;
    m_pGrid->Create(QRect(), this, m_Style.gridId);
    if (m_Style.limitItems) {
        OnControl(IDC_LIMIT, [this] { OnLimitTyped(); });
        OnControl(IDC_LIMITKIND, [this] {
            const int32_t k = CWndData(this).GetCurSel(IDC_LIMITKIND);
            if (k < 0 || k > 1)
                return;
            m_nLimitKind = k;
            SetValue(IDC_LIMIT, m_Style.limits[k]);
            ShowField(IDC_LIMIT);
            OnLimitTyped();
        });
    }
    FillGrid();
    return true;
}

void CPgMemberResult::resizeEvent(QResizeEvent* event)
{
    CPgWithSection::resizeEvent(event);
    if (!m_pGrid)
        return;
    const int32_t cy = height();
    m_pGrid->setGeometry(10, 10, 430, cy - m_Style.gridBottom);
    if (m_Style.limitItems) {
        // One row below the grid, each control as wide and high as its
        // text needs at the font it shows (at least the usual size).
        const std::pair<int32_t, int32_t> row[] = {
            {IDC_LIMITLABEL, 70}, {IDC_LIMITKIND, 150}, {IDC_LIMITSLASH, 20}, {IDC_LIMIT, 60}};
        int32_t high = 22;
        for (const auto& [id, least] : row)
            if (QWidget* w = GetDlgItem(id))
                high = std::max(high, w->sizeHint().height());
        int32_t x = 10;
        for (const auto& [id, least] : row) {
            QWidget* w = GetDlgItem(id);
            if (!w)
                continue;
            const int32_t wide = std::max(least, w->sizeHint().width());
            w->setGeometry(x, cy - 8 - high, wide, high);
            x += wide + 8;
        }
    }
    FillGrid();
}

void CPgMemberResult::FillGrid()
{
    CDesignSheet* sheet = Sheet();
    if (m_pGrid && sheet)
        m_pGrid->FillResults(sheet->Design().m_results, m_Style.loadCaseWidth);
}

bool CPgMemberResult::OnSetActive()
{
    CDesignSheet* sheet = Sheet();
    if (!IsSheetReady())
        return true;
    TakeSectionClone(SheetSection(this));
    ShowSection();
    sheet->Calculate();
    FillGrid();
    return true;
}

void CPgMemberResult::OnLimitTyped()
{
    // The page's field rule reads the limit: a text that is no number, or a
    // limit the rules refuse, is said and the last limit taken stays.
    if (!TakeInput(CInputRules::MODE_MESSAGEBOX).empty())
        return;
    if (CDesignSheet* sheet = Sheet())
        sheet->Calculate();
    FillGrid();
}

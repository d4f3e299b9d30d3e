// The bracing sheets' shared machinery: the marked calculation, the member
// grid's rows, selection and section assignment, the section menu, and the
// check rows with their exceedances.
#include "BraceMembers.h"

#include <algorithm>
#include <cmath>

#include "DlgForTool.h"
#include "GridCtrl.h"
#include "Graph.h"
#include "MessageSink.h"
#include "QtColour.h"
#include "SecBase.h"
#include "Secs.h"
#include "ToolRegister.h"
#include "Tools.h"
#include "ViewPreview.h"

// ---------------------------------------------------------------- menu

const std::vector<SMenuEntry>& BraceSectionMenu()
{
    static const std::vector<SMenuEntry> menu = [] {
        static const char* const basic[] = {"H形...", "L形...",  "槽（C）形...", "T形...",      "圆管...",   "箱形...",
                                            "Z形...", "圆形...", "矩形...",      "正多边形...", "变截面...", "U型..."};
        static const char* const combined[] = {
            "双角钢对顶十字...",   "双角钢长肢背对...", "双角钢短肢背对...", "四角钢箱形...",   "双槽(C)钢箱形...",
            "双槽(C)钢H形...",     "双工字钢箱形...",   "工槽箱形...",       "槽角长肢共线...", "槽角短肢共线...",
            "工角长肢共线...",     "工角短肢共线...",   "TTI十字...",        "IT山形...",       "双圆形钢管...",
            "三角组合圆形钢管...", "矩形四圆形钢管..."};
        SMenuEntry basicMenu{0, "基本截面", {}};
        for (int32_t t = 0; t < 12; ++t)
            basicMenu.sub.push_back({ID_BRACE_FIRST_SECTYPE + t, basic[t], {}});
        SMenuEntry combinedMenu{0, "组合截面", {}};
        for (int32_t t = 14; t <= 30; ++t)
            combinedMenu.sub.push_back({ID_BRACE_FIRST_SECTYPE + t, combined[t - 14], {}});
        return std::vector<SMenuEntry>{{ID_BRACE_SECLIB, "截面库...", {}},
                                       basicMenu,
                                       combinedMenu,
                                       SMenuEntry::Separator(),
                                       {ID_BRACE_CANCEL, "取消操作", {}}};
    }();
    return menu;
}

int32_t SectionTypeOfCommand(int32_t command)
{
    const int32_t t = command - ID_BRACE_FIRST_SECTYPE;
    return (t >= 0 && t <= 11) || (t >= 14 && t <= 30) ? t : -1;
}

// ---------------------------------------------------------------- sheet

void CBraceSheet::Regenerate()
{
    UpdateDesign();
    if (!m_bRegenerate)
        return;
    Brace().Generate();
    m_bRegenerate = false;
    m_bChanged = true;
    AfterGenerate();
}

void CBraceSheet::Calculate()
{
    Regenerate();
    CBraceDesign& d = Brace();
    if (m_bChanged) {
        d.m_bCompute = true;
        d.Design();
        // Forces that were never computed must not be re-checked next time:
        // a design refused for a missing section keeps the forces of an
        // earlier analysis, which are not this model's.
        const bool allSections =
            std::all_of(d.m_Lines.begin(), d.m_Lines.end(), [](const CBraceLine& l) { return l.GetSec() != nullptr; });
        m_bChanged = !d.IsAnalysed() || !allSections;
    } else if (d.m_pOutput) {
        d.m_bCompute = false;
        d.Design();
        d.m_bCompute = true;
    }
}

void CBraceSheet::Draw(CViewPreview* preview, int32_t kind)
{
    if (preview)
        preview->SetGraph(Brace().GetGraph(false, kind));
}

// ---------------------------------------------------------------- member grid

CBraceMemberGrid::CBraceMemberGrid(CBraceSheet& sheet, std::vector<const char*> kinds, int32_t areaWidth,
                                   int32_t descWidth)
    : m_Sheet(sheet), m_Kinds(std::move(kinds)), m_nAreaWidth(areaWidth), m_nDescWidth(descWidth)
{
}

void CBraceMemberGrid::Create(CWnd* page, int32_t id)
{
    m_pGrid = new CGridCtrl;
    m_pGrid->Create(QRect(), page, id);
    m_pGrid->SetListStyle();
    m_pGrid->SetSingleRowSelection(false);
    Fill();
}

void CBraceMemberGrid::Fill()
{
    if (!m_pGrid)
        return;
    const auto n = static_cast<int32_t>(m_Sheet.Brace().m_Lines.size());
    m_pGrid->SetRowCol(1, 0, n + 1, 4);
    const std::pair<const char*, int32_t> heads[] = {
        {"编号", 50}, {"类型", 80}, {"面积(cm2)", m_nAreaWidth}, {"截面", m_nDescWidth}};
    for (int32_t c = 0; c < 4; ++c) {
        m_pGrid->SetItemText(0, c, heads[c].first);
        m_pGrid->SetColumnWidth(c, heads[c].second);
    }
    for (int32_t r = 1; r <= n; ++r)
        FillRow(r);
    FitSections();
}

void CBraceMemberGrid::FitSections()
{
    // The section column as wide as its longest name at the font shown.
    m_pGrid->SetColumnWidth(3, std::max(m_nDescWidth, m_pGrid->TextWidth(3)));
}

void CBraceMemberGrid::FillRow(int32_t row)
{
    const CBraceLine& l = m_Sheet.Brace().m_Lines[static_cast<size_t>(row - 1)];
    const auto kind = static_cast<size_t>(l.m_nType);
    m_pGrid->SetItemText(row, 0, CString::Formatted("%d", row));
    m_pGrid->SetItemText(row, 1, kind < m_Kinds.size() ? m_Kinds[kind] : "");
    CSecBase* sec = l.GetSec();
    m_pGrid->SetItemText(row, 2, sec ? CString::Formatted("%g", sec->Get(28).toD() / 100.0) : CString("-"));
    m_pGrid->SetItemText(row, 3, sec ? sec->GetDescWithMat() : CString("<无截面>"));
    m_pGrid->SetRowHeight(row, 20);
}

void CBraceMemberGrid::SelectKind(int32_t kind)
{
    if (!m_pGrid)
        return;
    const std::vector<CBraceLine>& lines = m_Sheet.Brace().m_Lines;
    std::vector<int32_t> rows;
    for (size_t i = 0; i < lines.size(); ++i)
        if (kind < 0 || lines[i].m_nType == kind)
            rows.push_back(static_cast<int32_t>(i + 1));
    m_pGrid->clearSelection();
    m_pGrid->SetSel(rows);
    MarkSelected();
}

std::vector<size_t> CBraceMemberGrid::SelectedMembers() const
{
    std::vector<size_t> members;
    if (!m_pGrid)
        return members;
    std::vector<int32_t> rows;
    m_pGrid->GetSel(rows);
    const size_t n = m_Sheet.Brace().m_Lines.size();
    for (int32_t r : rows)
        if (r >= 1 && static_cast<size_t>(r) <= n)
            members.push_back(static_cast<size_t>(r - 1));
    return members;
}

void CBraceMemberGrid::MarkSelected()
{
    CBraceDesign& d = m_Sheet.Brace();
    d.SetSelect(false);
    for (size_t i : SelectedMembers())
        d.m_Lines[i].m_bSelect = true;
}

bool CBraceMemberGrid::Assign(const CSecBase* sec)
{
    const std::vector<size_t> members = SelectedMembers();
    if (!sec || members.empty())
        return false;
    for (size_t i : members) {
        m_Sheet.Brace().m_Lines[i].SetSec(static_cast<CSecBase*>(sec->Clone()));
        FillRow(static_cast<int32_t>(i + 1));
    }
    FitSections();
    m_Sheet.MarkChanged();
    return true;
}

bool CBraceMemberGrid::RunSectionCommand(CWnd* page, int32_t command)
{
    if (command == ID_BRACE_CANCEL || command == 0)
        return false;
    if (SelectedMembers().empty()) {
        QdMessageBox("请在列表中选择要指定截面的构件！", MB_OK);
        return false;
    }
    CTools* tools = CTools::GetTools();
    if (command == ID_BRACE_SECLIB) {
        const int32_t type = CToolRegister::Inst().GetType("EleType.SecLib");
        CTool lib = tools && type >= 0 ? tools->GetTool(type) : CTool();
        lib.SetParam(3, page, nullptr);
        IToolItem* item = lib.GetToolItem();
        if (!item)
            return false;
        CDlgForTool dlg(item, 3, "选择", page, 0);
        if (dlg.exec() != IDOK)
            return false;
        const auto* secs = static_cast<const CSecs*>(lib.GetData());
        const CPtr<CSecBase> chosen = secs ? secs->GetCurSec() : CPtr<CSecBase>();
        return Assign(chosen.get());
    }
    const int32_t type = SectionTypeOfCommand(command);
    if (type < 0)
        return false;
    CTool tool = tools ? tools->GetTool(type) : CTool();
    IToolItem* item = tool.GetToolItem();
    if (!item) {
        QdMessageBox("对应的项目没有安装！", MB_OK);
        return false;
    }
    std::unique_ptr<CSecBase> sec(CSecBase::CreateSec(type));
    if (!sec)
        return false;
    item->SetParam(4, page, sec.get());
    CDlgForTool dlg(item, 4, CString("添加") + sec->GetDefaultDesc(), page, 0);
    if (dlg.exec() != IDOK)
        return false;
    return Assign(static_cast<const CSecBase*>(item->GetData()));
}

// ---------------------------------------------------------------- results

namespace {

// A value or limit that is not a number fails: no comparison can pass it.
bool BraceRowExceeds(const CReal& value, double limit)
{
    return !std::isfinite(value.toD()) || !std::isfinite(limit) || value > CReal(limit);
}

} // namespace

std::vector<SBraceCheckRow> BraceCheckRows(CBraceDesign& d, bool all, bool seismic)
{
    std::vector<size_t> listed;
    if (all) {
        for (size_t i = 0; i < d.m_Lines.size(); ++i)
            listed.push_back(i);
    } else {
        listed = d.m_Groups;
    }
    std::vector<SBraceCheckRow> rows;
    for (size_t i : listed) {
        if (i >= d.m_Lines.size())
            continue;
        CBraceLine& l = d.m_Lines[i];
        // A bar that works only under the reversed loads is checked too.
        if (!l.IsChecked() || (l.m_nType != 2 && l.m_nType != 3))
            continue;
        const float f = l.GetSec() ? static_cast<float>(l.GetSec()->GetF().toD()) : 0.0f;
        SBraceCheckRow row{};
        row.member = i;
        row.limit = f * l.GetCoef(0);
        row.stressFails = BraceRowExceeds(l.m_Stress, row.limit);
        if (seismic) {
            row.seismLimit = f / 0.8f * l.GetCoef(1);
            row.seismFails = BraceRowExceeds(l.m_SeismStress, row.seismLimit);
        }
        row.lambdaLimit = d.LambdaLimit(l).toD();
        // Without a limit (a tensioned rod) only a value that is not a number fails.
        row.lambdaFails =
            l.m_Lambda != CReal(-1.0) &&
            (row.lambdaLimit > 0.0 ? BraceRowExceeds(l.m_Lambda, row.lambdaLimit) : !std::isfinite(l.m_Lambda.toD()));
        rows.push_back(row);
    }
    return rows;
}

CString LambdaText(const CReal& lambda, double limit)
{
    if (lambda == CReal(-1.0))
        return CString("-");
    return limit > 0.0 ? CString::Formatted("%.1f(%g)", lambda.toD(), limit) : CString::Formatted("%.1f", lambda.toD());
}

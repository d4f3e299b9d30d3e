// The results page of the host's task pane: the project's tools of the
// families that list results, grouped by family and by tool type, and the
// five commands on them.
#include <QHeaderView>

#include <map>

#include "Art.h"
#include "Commands.h"
#include "MainFrame.h"
#include "MessageSink.h"
#include "QuarvDeskApp.h"
#include "QuarvDeskView.h"
#include "SmallDialogs.h"
#include "TaskPane.h"
#include "Tools.h"

namespace {

// What an item of the tree is: its kind is kept apart from the tool's
// identifier, so no identifier can pass for a group.
enum EResultKind : int32_t { kRootItem, kFamilyItem, kTypeItem, kToolItem };
const int kKindRole = Qt::UserRole;
const int kIdRole = Qt::UserRole + 1;

const int32_t kLinkIcon = 8;

int64_t ToolIdOf(const QTreeWidgetItem* item)
{
    return item->data(0, kIdRole).toLongLong();
}

} // namespace

void CTaskPane::AddResultsPage()
{
    const int32_t page = AddPage("结果");
    const int32_t group = AddGroup(page, "已有的设计结果", true);
    m_pResults = new QTreeWidget;
    SetDlgCtrlID(m_pResults, kResultsId);
    m_pResults->setHeaderHidden(true);
    m_pResults->setRootIsDecorated(true);
    m_pResults->setUniformRowHeights(true);
    m_pResults->setIconSize(QSize(16, 16));
    m_pResults->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pResults->setExpandsOnDoubleClick(false);
    AddWindow(group, m_pResults, height());
    m_imgResults = art::ResultImages();
    RefreshResults();
    AddTask(group, "打开设计结果>>", kLinkIcon, cmd::OpenResult);
    AddTask(group, "保存到设计结果列表...", kLinkIcon, cmd::SaveToResults);
    AddTask(group, "更改项目名称...", kLinkIcon, cmd::RenameResult);
    AddTask(group, "从选中项目复制新项", kLinkIcon, cmd::CopyResult);
    AddTask(group, "删除设计结果", kLinkIcon, cmd::DeleteResult);
}

void CTaskPane::FitResultsTree()
{
    if (m_pResults)
        SetWindowHeight(m_pResults, height() - GetGroupCaptionHeight() - 180);
}

QTreeWidgetItem* CTaskPane::AddResultItem(QTreeWidgetItem* parent, const CString& text, int32_t image, int32_t kind,
                                          int64_t id)
{
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_pResults);
    item->setText(0, ToQString(text));
    if (image >= 0 && static_cast<size_t>(image) < m_imgResults.size())
        item->setIcon(0, m_imgResults[static_cast<size_t>(image)]);
    item->setData(0, kKindRole, kind);
    item->setData(0, kIdRole, static_cast<qlonglong>(id));
    item->setSizeHint(0, QSize(0, 20));
    return item;
}

void CTaskPane::RefreshResults()
{
    if (!m_pResults)
        return;
    m_pResults->clear();
    CTools* tools = CTools::GetTools();
    if (!tools)
        return;
    QPalette palette = m_pResults->palette();
    palette.setColor(QPalette::Base, QColor(255, 252, 252));
    m_pResults->setPalette(palette);

    QTreeWidgetItem* root = AddResultItem(nullptr, "已有的设计结果", 0, kRootItem);
    struct SFamily {
        QTreeWidgetItem* item;
        int32_t first;
        int32_t end;
    };
    std::vector<SFamily> families;
    for (int32_t i = 0; i < m_pPanes->GetCount(); ++i) {
        IToolTaskPane* pane = m_pPanes->Get(i);
        if (!pane || !pane->HasResults())
            continue;
        SFamily f{AddResultItem(root, pane->GetTitle(), 0, kFamilyItem), 0, 0};
        pane->GetToolRange(f.first, f.end);
        families.push_back(f);
    }

    std::map<int32_t, QTreeWidgetItem*> typeItems;
    for (int i = 0; i < tools->GetToolNum(); ++i) {
        const CTool tool = tools->Get(i);
        if (!tool.IsValid())
            continue;
        const int32_t type = tool.GetType();
        const SFamily* family = nullptr;
        for (const SFamily& f : families)
            if (type >= f.first && type < f.end) {
                family = &f;
                break;
            }
        if (!family)
            continue;
        QTreeWidgetItem*& typeItem = typeItems[type];
        if (!typeItem)
            typeItem = AddResultItem(family->item, tool.GetDefaultDesc(), 2, kTypeItem);
        AddResultItem(typeItem, tool.GetDesc(), 1, kToolItem, tool.GetID());
    }
    m_pResults->expandAll();
}

QTreeWidgetItem* CTaskPane::SelectedResult(const char* noneSelected, const char* groupSelected) const
{
    bool isTool = false;
    QTreeWidgetItem* item = Selected(isTool);
    if (!item || !isTool) {
        QdMessageBox(item ? groupSelected : noneSelected);
        return nullptr;
    }
    return item;
}

QTreeWidgetItem* CTaskPane::Selected(bool& isTool) const
{
    isTool = false;
    if (!m_pResults)
        return nullptr;
    const QList<QTreeWidgetItem*> selected = m_pResults->selectedItems();
    if (selected.isEmpty())
        return nullptr;
    isTool = selected.front()->data(0, kKindRole).toInt() == kToolItem;
    return selected.front();
}

void CTaskPane::OpenResult()
{
    bool isTool = false;
    QTreeWidgetItem* item = Selected(isTool);
    CQuarvDeskApp* app = CQuarvDeskApp::Get();
    CTools* tools = CTools::GetTools();
    if (!item || !isTool || !app || !tools)
        return;
    CTool tool = tools->GetFromID(ToolIdOf(item));
    if (!tool.IsValid()) {
        QdMessageBox("无法打开该项目！");
        return;
    }
    app->ShowToolInView(tool);
}

void CTaskPane::SaveToResults()
{
    CQuarvDeskApp* app = CQuarvDeskApp::Get();
    if (app && app->AddNewToolsToProject(true))
        RefreshResults();
}

void CTaskPane::RenameResult()
{
    QTreeWidgetItem* item = SelectedResult("请选中要更名的项目！", "请选择设计结果！");
    if (!item)
        return;
    CQuarvDeskApp* app = CQuarvDeskApp::Get();
    CTools* tools = CTools::GetTools();
    if (!app || !tools)
        return;
    CTool tool = tools->GetFromID(ToolIdOf(item));
    CDlgChgName dlg(tool.GetDesc(), window());
    if (dlg.exec() != QDialog::Accepted)
        return;
    tool.SetDesc(dlg.GetName());
    item->setText(0, ToQString(dlg.GetName()));
    if (CQuarvDeskView* view = app->FindToolView(tool))
        app->RetitleToolView(view);
}

void CTaskPane::CopyResult()
{
    QTreeWidgetItem* item = SelectedResult("请选择要复制的项目！", "请选择要复制的具体项目！");
    if (!item)
        return;
    CTools* tools = CTools::GetTools();
    if (!tools)
        return;
    CTool source = tools->GetFromID(ToolIdOf(item));
    if (!source.IsValid())
        return;
    CTool copy = tools->GetTool(source.GetType());
    if (!copy.IsValid()) {
        QdMessageBox("对应的项目没有安装！");
        return;
    }
    copy.CopyFrom(source.GetToolItem());
    copy.SetDesc(source.GetDesc() + "复制");
    tools->AddTool(copy);
    AddResultItem(item->parent(), copy.GetDesc(), 1, kToolItem, copy.GetID());
}

void CTaskPane::DeleteResult()
{
    QTreeWidgetItem* item = SelectedResult("请选中要删除的项目！", "请选择设计结果！");
    if (!item)
        return;
    if (QdMessageBox("您确定要删除选中的项吗？", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    if (CQuarvDeskApp* app = CQuarvDeskApp::Get())
        app->RemoveTools({ToolIdOf(item)});
    delete item;
}

// The task-pane plug-in's two pane bases: the neutral answers and the tree
// of a family's tools.
#include "ToolTaskPane.h"

#include <QTreeWidget>

#include <deque>
#include <utility>

#include "IconStrip.h"
#include "MessageSink.h"

void CToolTaskPane::RequestTool(int32_t type)
{
    if (m_pHost)
        m_pHost->SendMessage(WM_OPENTOOL, static_cast<uintptr_t>(type), 0);
}

CTreeToolTaskPane::~CTreeToolTaskPane()
{
    delete m_pTree.data();
}

void CTreeToolTaskPane::CreateTreePage(const CString& groupCaption, int32_t ctrlId, const QImage& images,
                                       const CString& taskText, int32_t expandDepth)
{
    m_Root.Clear();
    FillTree();
    delete m_pTree.data();
    if (!m_pHost)
        return;

    const int32_t page = m_pHost->AddPage("工具－" + GetTitle());
    const int32_t group = m_pHost->AddGroup(page, groupCaption, true);

    auto* tree = new QTreeWidget;
    m_pTree = tree;
    tree->setHeaderHidden(true);
    tree->setRootIsDecorated(true);
    tree->setUniformRowHeights(true);
    tree->setIconSize(QSize(16, 16));
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    SetDlgCtrlID(tree, ctrlId);
    m_pHost->AddWindow(group, tree, m_pHost->height());

    m_Images = IconsFromStrip(images, 16);

    // Breadth first, each node's children after the nodes inserted before it,
    // siblings in model order.
    std::deque<std::pair<CTreeItem*, QTreeWidgetItem*>> queue;
    queue.emplace_back(&m_Root, nullptr);
    while (!queue.empty()) {
        auto [node, parent] = queue.front();
        queue.pop_front();
        for (CTreeItem* child = node->GetFirstChild(); child; child = node->GetNextChild(child)) {
            auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
            item->setText(0, ToQString(child->GetText()));
            const size_t image = static_cast<size_t>(child->GetImage());
            if (image < m_Images.size())
                item->setIcon(0, m_Images[image]);
            item->setData(0, Qt::UserRole, child->GetType());
            item->setSizeHint(0, QSize(0, 20));
            queue.emplace_back(child, item);
        }
    }

    // Expanded to the depth: the top-level items, then their children, ...
    std::vector<QTreeWidgetItem*> level;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        level.push_back(tree->topLevelItem(i));
    for (int32_t d = expandDepth; d > 0 && !level.empty(); --d) {
        std::vector<QTreeWidgetItem*> next;
        for (QTreeWidgetItem* item : level) {
            item->setExpanded(true);
            for (int i = 0; i < item->childCount(); ++i)
                next.push_back(item->child(i));
        }
        level.swap(next);
    }
    if (tree->topLevelItemCount() > 0)
        tree->scrollToItem(tree->topLevelItem(0));

    m_pHost->AddTask(group, taskText, 8, kTaskCommand);
}

void CTreeToolTaskPane::Layout()
{
    if (m_pTree && m_pHost)
        m_pHost->SetWindowHeight(m_pTree, m_pHost->height() - m_pHost->GetGroupCaptionHeight() - 100);
}

bool CTreeToolTaskPane::OnCmdMsg(uint32_t id, int32_t, void*, void*)
{
    return id == kTaskCommand;
}

int32_t CTreeToolTaskPane::SelectedType() const
{
    if (!m_pTree)
        return -1;
    const QList<QTreeWidgetItem*> selected = m_pTree->selectedItems();
    return selected.isEmpty() ? -1 : selected.front()->data(0, Qt::UserRole).toInt();
}

void CTreeToolTaskPane::OpenSelected()
{
    const int32_t type = SelectedType();
    if (type >= 0 && type != kGroupType)
        RequestTool(type);
}

bool CTreeToolTaskPane::OnCommand(uintptr_t wParam, intptr_t)
{
    if ((wParam & 0xFFFF) != kTaskCommand)
        return false;
    if (SelectedType() < 0)
        QdMessageBox("请选择项目！", MB_OK);
    else
        OpenSelected();
    return true;
}

bool CTreeToolTaskPane::OnTreeNotify(int32_t ctrlId, const SNotify* header)
{
    if (!header || header->idFrom != ctrlId)
        return false;
    if (header->code != NM_DBLCLK)
        return false;
    OpenSelected();
    return true;
}

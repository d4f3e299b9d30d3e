// The task-pane plug-in as the host sees it: loaded by path, its five panes
// built into a tasks pane that records what they ask of it, their trees and
// what choosing in them sends; unloading once the panes are gone.
#include <dlfcn.h>

#include <QApplication>
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "MessageSink.h"
#include "TasksPane.h"
#include "WidgetsTestSupport.h"

namespace {

const char* const kTaskPath = QD_BIN_DIR "/Tool/Task.so";

// A host pane that routes commands and notifications to the pane of the
// active page, as the program's does, and records the tools asked for.
class CRecordingHost : public CTasksPane {
public:
    intptr_t SendMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) override
    {
        IToolTaskPane* pane = Current();
        if (msg == WM_OPENTOOL)
            opened.push_back(static_cast<int32_t>(wParam));
        else if (msg == WM_COMMAND && pane)
            pane->OnCommand(wParam, 0);
        else if (msg == WM_NOTIFY && pane)
            pane->OnNotify(wParam, reinterpret_cast<const SNotify*>(lParam), nullptr);
        return 0;
    }
    IToolTaskPane* Current() const
    {
        const int32_t page = GetActivePage();
        return page >= 0 && static_cast<size_t>(page) < panes->size() ? (*panes)[static_cast<size_t>(page)] : nullptr;
    }
    std::vector<IToolTaskPane*>* panes = nullptr;
    std::vector<int32_t> opened;
};

class TaskPanes : public ::testing::Test {
protected:
    void SetUp() override
    {
        module = dlopen(kTaskPath, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(module, nullptr) << dlerror();
        auto create = reinterpret_cast<PFN_GreateToolTaskPanes>(dlsym(module, "GreateToolTaskPanes"));
        ASSERT_NE(create, nullptr);
        create(panes);
        host = std::make_unique<CRecordingHost>();
        host->panes = &panes;
        host->resize(300, 700);
        for (IToolTaskPane* p : panes)
            p->Create(host.get());
    }
    void TearDown() override
    {
        // The host's order: the panes go, then the window, then the module.
        for (IToolTaskPane* p : panes)
            delete p;
        panes.clear();
        host.reset();
        if (module)
            dlclose(module);
        void* still = dlopen(kTaskPath, RTLD_NOW | RTLD_NOLOAD);
        EXPECT_EQ(still, nullptr) << "Task.so stayed loaded";
        if (still)
            dlclose(still);
    }

    QTreeWidget* Tree(size_t pane) const
    {
        const QList<QTreeWidget*> trees = host->findChildren<QTreeWidget*>();
        const int32_t ids[] = {15114, 15115, 15016, 15112, 15018};
        for (QTreeWidget* t : trees)
            if (GetDlgCtrlID(t) == ids[pane])
                return t;
        return nullptr;
    }

    // Every item of a tree, depth first.
    static void Walk(QTreeWidgetItem* item, const std::function<void(QTreeWidgetItem*)>& f)
    {
        f(item);
        for (int i = 0; i < item->childCount(); ++i)
            Walk(item->child(i), f);
    }
    static void WalkTree(QTreeWidget* tree, const std::function<void(QTreeWidgetItem*)>& f)
    {
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            Walk(tree->topLevelItem(i), f);
    }

    QTreeWidgetItem* Find(QTreeWidget* tree, const char* text) const
    {
        QTreeWidgetItem* found = nullptr;
        WalkTree(tree, [&](QTreeWidgetItem* it) {
            if (!found && it->text(0) == QString::fromUtf8(text))
                found = it;
        });
        return found;
    }

    // Selects the item of the pane's tree (none for null) on its page.
    void Select(size_t pane, QTreeWidgetItem* item)
    {
        host->SetActivePage(static_cast<int32_t>(pane));
        Tree(pane)->clearSelection();
        if (item)
            item->setSelected(true);
    }

    void* module = nullptr;
    std::vector<IToolTaskPane*> panes;
    std::unique_ptr<CRecordingHost> host;
};

} // namespace

TEST_F(TaskPanes, FivePanesInOrderEachOnePageWithItsGroupAndLink)
{
    struct SRow {
        const char* title;
        const char* group;
        const char* task;
        int32_t first, end;
        bool results;
    };
    const SRow rows[] = {
        {"截面属性查询", "可查询的截面", "查询截面属性>>", 0, 43, false},
        {"钢构件设计", "可使用的工具", "使用工具进行设计>>", 206, 241, true},
        {"组合构件设计", "可使用的工具", "使用工具进行设计>>", 257, 265, true},
        {"钢节点设计", "可进行设计的节点", "设计节点>>", 62, 206, true},
        {"资料库查询", "可使用的资料库", "打开库>>", 43, 61, false},
    };
    ASSERT_EQ(panes.size(), 5u);
    ASSERT_EQ(host->GetPageCount(), 5);
    ASSERT_EQ(host->GetGroupCount(), 5);
    for (size_t i = 0; i < panes.size(); ++i) {
        SCOPED_TRACE(rows[i].title);
        EXPECT_EQ(panes[i]->GetTitle(), rows[i].title);
        EXPECT_EQ(host->GetPageCaption(static_cast<int32_t>(i)), CString("工具－") + rows[i].title);
        const int32_t g = static_cast<int32_t>(i);
        EXPECT_EQ(host->GetGroupPage(g), g);
        EXPECT_EQ(host->GetGroupCaption(g), rows[i].group);
        ASSERT_EQ(host->GetTaskCount(g), 1);
        EXPECT_EQ(host->GetTaskText(g, 0), rows[i].task);
        EXPECT_EQ(host->GetTaskCommand(g, 0), 15101u);
        EXPECT_EQ(host->GetTaskIcon(g, 0), 8);
        int32_t first = -5, end = -5;
        panes[i]->GetToolRange(first, end);
        EXPECT_EQ(first, rows[i].first);
        EXPECT_EQ(end, rows[i].end);
        EXPECT_EQ(panes[i]->HasResults(), rows[i].results);
        // The task link is claimed whatever is asked of it; nothing else is.
        EXPECT_TRUE(panes[i]->OnCmdMsg(15101, CN_COMMAND, nullptr, nullptr));
        EXPECT_TRUE(panes[i]->OnCmdMsg(15101, CN_UPDATE_COMMAND_UI, nullptr, nullptr));
        EXPECT_FALSE(panes[i]->OnCmdMsg(15102, CN_COMMAND, nullptr, nullptr));
        EXPECT_FALSE(panes[i]->OnCommand(15102, 0));
        ASSERT_NE(Tree(i), nullptr);
    }
}

TEST_F(TaskPanes, TreesHoldEachToolOnceInsideItsFamilysRange)
{
    const size_t leaves[] = {38, 6, 1, 48, 11};
    std::set<int32_t> seen;
    for (size_t i = 0; i < panes.size(); ++i) {
        SCOPED_TRACE(panes[i]->GetTitle().c_str());
        int32_t first = 0, end = 0;
        panes[i]->GetToolRange(first, end);
        size_t count = 0;
        WalkTree(Tree(i), [&](QTreeWidgetItem* it) {
            const int32_t type = it->data(0, Qt::UserRole).toInt();
            // A group holds children; a tool is a leaf.
            EXPECT_EQ(type == 999, it->childCount() > 0) << it->text(0).toStdString();
            if (type == 999)
                return;
            ++count;
            EXPECT_GE(type, first);
            EXPECT_LT(type, end);
            EXPECT_TRUE(seen.insert(type).second) << "tool " << type << " twice";
            EXPECT_FALSE(it->icon(0).isNull());
        });
        EXPECT_EQ(count, leaves[i]);
    }
    // Tools the families do not offer.
    for (int32_t absent : {213, 239, 240, 265, 61, 54})
        EXPECT_EQ(seen.count(absent), 0u) << absent;
}

TEST_F(TaskPanes, JointTreeOpensTwoLevelsTheOthersOne)
{
    QTreeWidget* joints = Tree(3);
    ASSERT_EQ(joints->topLevelItemCount(), 5);
    EXPECT_EQ(joints->topLevelItem(1)->text(0), QString::fromUtf8("梁梁连接"));
    // Siblings stand alike: no name starts with blanks.
    for (int i = 0; i < joints->topLevelItemCount(); ++i)
        EXPECT_EQ(joints->topLevelItem(i)->text(0), joints->topLevelItem(i)->text(0).trimmed());
    QTreeWidgetItem* beamColumn = joints->topLevelItem(0);
    EXPECT_TRUE(beamColumn->isExpanded());
    EXPECT_TRUE(beamColumn->child(0)->isExpanded());
    EXPECT_FALSE(beamColumn->child(0)->child(0)->isExpanded());
    QTreeWidget* sections = Tree(0);
    EXPECT_TRUE(sections->topLevelItem(0)->isExpanded());
    // Siblings in the listed order, whatever their ids.
    QTreeWidgetItem* basic = sections->topLevelItem(0);
    EXPECT_EQ(basic->child(10)->text(0), QString::fromUtf8("U形"));
    EXPECT_EQ(basic->child(11)->text(0), QString::fromUtf8("变截面"));
}

TEST_F(TaskPanes, TheLinkAndDoubleClickSendTheChosenToolOnly)
{
    CMessageCollector messages;
    struct SCase {
        size_t pane;
        const char* item; // null: nothing selected
        bool doubleClick;
        std::vector<int32_t> sent;
        bool asked; // "请选择项目！"
    };
    const SCase cases[] = {
        {0, "U形", false, {11}, false},     {0, "变截面", false, {10}, false},   {0, "H形", true, {0}, false},
        {0, "基本截面", false, {}, false},  {0, "基本截面", true, {}, false},    {0, nullptr, false, {}, true},
        {1, "吊车梁", false, {210}, false}, {3, "锚筋连接", true, {152}, false}, {4, "荷载工况库", false, {44}, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.item ? c.item : "(none)");
        host->opened.clear();
        messages.Clear();
        QTreeWidgetItem* item = c.item ? Find(Tree(c.pane), c.item) : nullptr;
        ASSERT_TRUE(!c.item || item);
        Select(c.pane, item);
        if (c.doubleClick)
            host->Notify(GetDlgCtrlID(Tree(c.pane)), NM_DBLCLK);
        else
            host->ClickTask(static_cast<int32_t>(c.pane), 0);
        EXPECT_EQ(host->opened, c.sent);
        EXPECT_EQ(messages.Said("请选择项目！"), c.asked);
        EXPECT_EQ(messages.Texts().size(), c.asked ? 1u : 0u);
    }
    // Another control's notification, or another code, is not the pane's.
    Select(0, Find(Tree(0), "H形"));
    host->opened.clear();
    SNotify other{15115, NM_DBLCLK};
    EXPECT_FALSE(panes[0]->OnNotify(15115, &other, nullptr));
    SNotify click{15114, 0xFFFFFFFEu};
    EXPECT_FALSE(panes[0]->OnNotify(15114, &click, nullptr));
    EXPECT_TRUE(host->opened.empty());
}

TEST_F(TaskPanes, TreesFollowTheHostsHeight)
{
    host->SetActivePage(1);
    host->resize(300, 900);
    panes[1]->Layout();
    EXPECT_EQ(host->GetWindowHeight(Tree(1)), 900 - host->GetGroupCaptionHeight() - 100);
}

TEST_F(TaskPanes, PanesOutliveTheHostWindowThatDeletedTheirTrees)
{
    // Qt deletes the trees with the host; the panes let go of them quietly.
    host.reset();
    for (IToolTaskPane* p : panes)
        p->Layout();
}

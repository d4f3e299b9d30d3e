// The results page: the tools the project holds, by family and type, and
// the commands that open, rename, copy and delete them; the save dialog that
// lets tools join the project; the routing of commands to the pane of the
// active page.
#include <QLineEdit>
#include <QTreeWidget>

#include "Commands.h"
#include "DlgSave.h"
#include "GridCtrl.h"
#include "HostTestSupport.h"
#include "MainFrame.h"
#include "QuarvDeskView.h"
#include "SmallDialogs.h"
#include "TaskPane.h"
#include "Tools.h"

using namespace ht;

namespace {

class Results : public HostApp {
protected:
    // Two purlin tools, both added to the results through the save dialog.
    void TwoResults()
    {
        Choose(206);
        Choose(206);
        WhenModal<CDlgSave>([](CDlgSave& dlg) {
            dlg.OnAddAll();
            dlg.accept();
        });
        Command(cmd::SaveToResults);
        Settle();
    }
    CTool ToolOf(const char* text) const
    {
        QTreeWidgetItem* item = ResultItem(text);
        if (!item)
            return CTool();
        for (int i = 0; i < CTools::GetTools()->GetToolNum(); ++i) {
            CTool t = CTools::GetTools()->Get(i);
            if (t.GetDesc() == ToCString(item->text(0)))
                return t;
        }
        return CTool();
    }
};

} // namespace

TEST_F(Results, ANewProjectListsTheFamiliesThatKeepResults)
{
    EXPECT_EQ(ResultsTree(), "已有的设计结果\n  钢构件设计\n  组合构件设计\n  钢节点设计\n");
}

TEST_F(Results, CommandsAnswerAMissingOrAGroupSelection)
{
    TwoResults();
    struct SCase {
        const char* select; // null: nothing
        uint32_t command;
        const char* said; // null: nothing said
    };
    const SCase cases[] = {
        {nullptr, cmd::RenameResult, "请选中要更名的项目！"},
        {nullptr, cmd::CopyResult, "请选择要复制的项目！"},
        {nullptr, cmd::DeleteResult, "请选中要删除的项目！"},
        {nullptr, cmd::OpenResult, nullptr},
        {"钢构件设计", cmd::RenameResult, "请选择设计结果！"},
        {"已有的设计结果", cmd::CopyResult, "请选择要复制的具体项目！"},
        {"Default", cmd::DeleteResult, "请选择设计结果！"},
        {"Default", cmd::OpenResult, nullptr},
    };
    const size_t views = app->ToolViews().size();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.command);
        messages->Clear();
        SelectResult(c.select ? ResultItem(c.select) : nullptr);
        EXPECT_TRUE(Command(c.command));
        EXPECT_EQ(messages->Joined(), c.said ? c.said : "");
    }
    EXPECT_EQ(app->ToolViews().size(), views);
    EXPECT_EQ(CTools::GetTools()->GetToolNum(), 2);
}

TEST_F(Results, CopyRenameOpenAndDeleteAResult)
{
    TwoResults();
    // A copy ends its type, with "复制" after the description; no view.
    SelectResult(ResultItem("Default1"));
    Command(cmd::CopyResult);
    EXPECT_EQ(ResultsTree(), "已有的设计结果\n  钢构件设计\n    Default\n      Default1\n      Default2\n"
                             "      Default1复制\n  组合构件设计\n  钢节点设计\n");
    EXPECT_EQ(CTools::GetTools()->GetToolNum(), 3);
    EXPECT_EQ(app->ToolViews().size(), 2u);

    // Renamed: no name (nor blanks) is refused and the dialog stays; the
    // item and the tool's open view follow the new name.
    CTool second = ToolOf("Default2");
    ASSERT_TRUE(second.IsValid());
    SelectResult(ResultItem("Default2"));
    WhenModal<CDlgChgName>([](CDlgChgName& dlg) {
        EXPECT_EQ(dlg.GetName(), "Default2");
        for (const char* none : {"", "  "}) {
            CMessageCollector said;
            dlg.GetEdit()->setText(none);
            dlg.accept();
            EXPECT_EQ(said.Joined(), "名称不能为空！");
            EXPECT_TRUE(dlg.isVisible());
        }
        dlg.GetEdit()->setText("改名");
        dlg.accept();
    });
    Command(cmd::RenameResult);
    EXPECT_EQ(second.GetDesc(), "改名");
    EXPECT_EQ(ResultItem("改名") != nullptr, true);
    EXPECT_EQ(app->GetViewTitle(app->FindToolView(second)), "改名");

    // The copy opens in a view of its own (a double click does the same).
    CTool copy = ToolOf("Default1复制");
    SelectResult(ResultItem("Default1复制"));
    Pane()->Notify(CTaskPane::kResultsId, NM_DBLCLK);
    Settle();
    ASSERT_EQ(app->ToolViews().size(), 3u);
    EXPECT_EQ(app->GetViewTitle(app->FindToolView(copy)), "Default1复制");
    // Again: its view comes to the front, no new one.
    Command(cmd::OpenResult);
    EXPECT_EQ(app->ToolViews().size(), 3u);
    EXPECT_EQ(app->ActiveView(), app->FindToolView(copy));

    // "No" keeps it; "Yes" closes its view, then removes it.
    {
        CMessageCollector no({IDNO});
        Command(cmd::DeleteResult);
        EXPECT_EQ(no.Joined(), "您确定要删除选中的项吗？");
    }
    EXPECT_EQ(CTools::GetTools()->GetToolNum(), 3);
    {
        CMessageCollector yes({IDYES});
        Command(cmd::DeleteResult);
    }
    Settle();
    EXPECT_EQ(app->ToolViews().size(), 2u);
    EXPECT_EQ(app->FindToolView(copy), nullptr);
    EXPECT_EQ(CTools::GetTools()->GetToolNum(), 2);
    EXPECT_EQ(ResultItem("Default1复制"), nullptr);

    // Nothing new to save.
    messages->Clear();
    Command(cmd::SaveToResults);
    EXPECT_EQ(messages->Joined(), "没有新的设计项目。");
}

TEST_F(Results, SaveDialogMovesToolsInTheOrderChosen)
{
    Choose(206);
    Choose(0);
    Choose(206);
    WhenModal<CDlgSave>([](CDlgSave& dlg) {
        // A section tool among them: the label says where it goes.
        EXPECT_EQ(dlg.GetLabel(), "请选择要保存到“结果”列表中的项目(截面查询结果将保存到“截面库”中)");
        CGridCtrl* left = dlg.GetLeftGrid();
        EXPECT_EQ(left->GetItemText(0, 0), "项目");
        EXPECT_EQ(dlg.GetRightGrid()->GetItemText(0, 0), "待保存项目");
        ASSERT_EQ(left->GetRowCount(), 4);
        EXPECT_EQ(left->GetItemText(1, 0), "Default1");
        EXPECT_EQ(left->GetItemText(3, 0), "Default2");

        dlg.OnAdd(); // nothing selected
        left->SelectRow(3);
        dlg.OnAdd();
        left->SelectRow(1);
        dlg.OnAdd();
        CGridCtrl* right = dlg.GetRightGrid();
        ASSERT_EQ(right->GetRowCount(), 3);
        EXPECT_EQ(right->GetItemText(1, 0), "Default2");
        EXPECT_EQ(right->GetItemText(2, 0), "Default1");
        dlg.GetRightGrid()->clearSelection();
        dlg.OnRemove(); // nothing selected

        dlg.OnAddAll();
        ASSERT_EQ(right->GetRowCount(), 4);
        EXPECT_EQ(right->GetItemText(1, 0), "Default1");
        EXPECT_EQ(right->GetItemText(3, 0), "Default2");
        EXPECT_EQ(left->GetRowCount(), 1);
        dlg.OnRemoveAll();
        left->SelectRow(3);
        dlg.OnAdd();
        dlg.accept();
    });
    Command(cmd::SaveToResults);
    Settle();
    EXPECT_EQ(messages->Joined(), "请选择要加入的项目！\n请选择要移除的项目！");
    // Only the second purlin joined.
    EXPECT_EQ(ResultsTree(),
              "已有的设计结果\n  钢构件设计\n    Default\n      Default2\n  组合构件设计\n  钢节点设计\n");
}

TEST_F(Results, TheActivePagesPaneSeesCommandsFirst)
{
    // The family panes claim their task link's command; the host's own
    // pages leave it alone.
    Pane()->SetActivePage(1);
    EXPECT_FALSE(Pane()->RouteCommand(15101));
    Pane()->SetActivePage(2);
    {
        CMessageCollector said;
        EXPECT_TRUE(Pane()->RouteCommand(15101));
        EXPECT_EQ(said.Joined(), "请选择项目！");
    }
    // A tool chosen in a family's tree opens.
    Pane()->SetActivePage(3);
    auto* tree = dynamic_cast<QTreeWidget*>(GetDlgItem(Pane(), 15115));
    ASSERT_NE(tree, nullptr);
    tree->topLevelItem(0)->child(0)->setSelected(true);
    for (int32_t g = 0; g < Pane()->GetGroupCount(); ++g)
        if (Pane()->GetGroupPage(g) == 3)
            Pane()->ClickTask(g, 0);
    Settle();
    EXPECT_EQ(app->ToolViews().size(), 1u);
    EXPECT_EQ(app->ToolViews().front()->GetTool().GetType(), 206);
}

TEST_F(Results, IdentifiersOf101And102AreResultsLikeAnyOther)
{
    CTools* tools = CTools::GetTools();
    for (int i = 1; i <= 102; ++i) {
        CTool tool = tools->GetTool(206);
        tool.SetDesc(CString::Formatted("T%d", i));
        tools->AddTool(tool);
    }
    Pane()->RefreshResults();
    for (const char* name : {"T101", "T102"}) {
        SelectResult(ResultItem(name));
        Command(cmd::OpenResult);
        Settle();
    }
    ASSERT_EQ(app->ToolViews().size(), 2u);
    EXPECT_EQ(app->ToolViews()[0]->GetTool().GetID(), 101);
    EXPECT_EQ(app->GetViewTitle(app->ToolViews()[1]), "T102");
    EXPECT_TRUE(messages->Texts().empty());
}

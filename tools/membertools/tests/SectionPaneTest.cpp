// Editing a section in the section tool of its type: the pick dialog's
// title, the tool's result, and a missing tool; the pane's preview and
// report of a section.
#include "AppPath.h"
#include "Graph.h"
#include "MemberToolsTestSupport.h"
#include "ReportView.h"
#include "SecC.h"
#include "SecZ.h"
#include "SectionPane.h"
#include "ViewPreview.h"

using namespace mttest;

class SectionEditing : public ProjectTest {};

TEST_F(SectionEditing, TheToolOfTheSectionsTypeEditsIt)
{
    CHostView page;
    struct SCase {
        std::unique_ptr<CSecBase> sec;
        bool isNew;
        const char* title;
        const char* desc; // afterwards
    };
    SCase cases[] = {{std::make_unique<CSecC>(), false, "编辑槽形", "C-200*70*20*3"},
                     {std::make_unique<CSecC>(), true, "添加槽形", "C-200*70*20*3"},
                     {std::make_unique<CSecZ>(), false, "编辑Z形", nullptr}};
    for (SCase& c : cases) {
        SCOPED_TRACE(c.title);
        const CString before = c.sec->GetDesc();
        std::string title;
        WhenShown([&](QWidget* dlg) { title = dlg->windowTitle().toStdString(); });
        EXPECT_TRUE(EditSectionInTool(&page, *c.sec, c.isNew));
        EXPECT_EQ(title, c.title);
        EXPECT_EQ(c.sec->GetDesc(), c.desc ? CString(c.desc) : before);
    }
    EXPECT_TRUE(m_Said.Texts().empty());
}

TEST_F(SectionEditing, WithoutTheToolANewSectionIsTold)
{
    // A program folder whose tool folder holds no section tools.
    SetExeDir(m_Dir.c_str());
    CHostView page;
    CSecC sec;
    EXPECT_FALSE(EditSectionInTool(&page, sec, false));
    EXPECT_TRUE(m_Said.Texts().empty());
    EXPECT_FALSE(EditSectionInTool(&page, sec, true));
    EXPECT_EQ(m_Said.Joined(), CString("对应的项目没有安装！"));
}

TEST_F(SectionEditing, PaneShowsTheSectionAndItsReport)
{
    CHostView page;
    CSectionPane pane;
    pane.Create(&page, 22061, 22062);
    pane.Layout(1000, 700);
    EXPECT_EQ(pane.Preview()->geometry(), QRect(450, 10, 540, 350));
    EXPECT_EQ(pane.Report()->geometry(), QRect(450, 370, 540, 320));
    CSecC sec;
    pane.Show(&sec, true);
    EXPECT_TRUE(pane.Preview()->GetGraph());
    const std::string report = pane.Report()->GetDocument().PlainText();
    EXPECT_NE(report.find(sec.GetDesc().str()), std::string::npos) << report;
}

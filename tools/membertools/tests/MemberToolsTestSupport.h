// Shared pieces of the member tools' tests: a project whose tool folder holds
// the plug-in with test section and library tools, a host tool view, and
// the engineer's hand on the pages (typing, clicking, choosing, changing
// tabs) through the controls' ids.
#pragma once

#include <gtest/gtest.h>

#include <QWidget>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "DesignToolItem.h"
#include "MessageSink.h"
#include "ToolTestHost.h"

class CPropertyPage;
class CGridCtrl;
class CResultGrid;
class CResultInfos;

namespace mttest {

using tooltest::CHostView;

// A project (tool list) in a program folder whose Tool folder holds the
// plug-in, a section-tool plug-in whose tools answer OK at once (a lipped
// channel becomes C200x70x20x3 in Q235) and the library tools.
class ProjectTest : public tooltest::ToolsFixture {
protected:
    ProjectTest();

    // A new item of the tool, made by this test's copy of the plug-in's
    // code (so that its sheet and pages can be reached).
    std::unique_ptr<CDesignItemBase> NewItem(int32_t type);
    // Opens the item in the view as the host does (SetParam, CreateUI,
    // ResizeUI, ShowUI); its sheet.
    CDesignSheet* Open(IToolItem& item, CHostView& view);
    // Each tool's book after its result page, through Word
    // (ExpectBookThroughWord).
    void ExpectBooksThroughWord(std::initializer_list<int32_t> types);

    // What the pages say (answering OK); before the windows of the
    // test, so that it outlives them.
    CMessageCollector m_Said;
};

// A tool of the sheet class S opened in a host view.
template <class S>
class SheetTest : public ProjectTest {
protected:
    void OpenTool(int32_t type)
    {
        m_Item = NewItem(type);
        m_Sheet = dynamic_cast<S*>(Open(*m_Item, m_View));
        ASSERT_NE(m_Sheet, nullptr);
    }
    void TearDown() override
    {
        m_Item.reset();
        ProjectTest::TearDown();
    }

    CHostView m_View;
    std::unique_ptr<CDesignItemBase> m_Item;
    S* m_Sheet = nullptr;
};

// The page's control with the id.
QWidget* Ctl(QWidget* page, int32_t id);
// Types the text into the edit and finishes the entry (the edit's signals).
void Type(QWidget* page, int32_t id, const char* text);
// Types the text key by key, each prefix's signal, then finishes the entry.
void TypeKeys(QWidget* page, int32_t id, const char* text);
// Types the text as key presses into the emptied edit (what the edit
// refuses never reaches its text), then presses Return.
void PressKeys(QWidget* page, int32_t id, const char* text);
// Types the text and leaves the entry unfinished (the focus still in it).
void TypeUnfinished(QWidget* page, int32_t id, const char* text);
std::string Text(QWidget* page, int32_t id);
double Number(QWidget* page, int32_t id);
// Clicks the button, check box or radio.
void Click(QWidget* page, int32_t id);
bool Checked(QWidget* page, int32_t id);
bool Enabled(QWidget* page, int32_t id);
// Chooses the entry of the list as the engineer does.
void Choose(QWidget* page, int32_t id, int32_t index);
int32_t Chosen(QWidget* page, int32_t id);
// Changes the sheet's tab as the engineer does; the tab shown afterwards.
int32_t ShowTab(CDesignSheet* sheet, int32_t index);

// Runs script on the modal window as soon as it shows (call before the
// action that opens it).
void WhenShown(std::function<void(QWidget*)> script);

// What the message sink heard since the last call, joined.
class CHeard {
public:
    explicit CHeard(const CMessageCollector& said) : m_Said(said) {}
    std::string operator()();

private:
    const CMessageCollector& m_Said;
    size_t m_nHeard = 0;
};

// The lines of a book's text without empty ones and the time of the run
// (each run writes its own), each with its runs of blanks as one space.
std::vector<std::string> BookLines(const std::string& text);

// The grid's cells of a row, joined by "|".
std::string GridRow(CGridCtrl* grid, int32_t row);
// The rows of the results as the grid writes them.
std::vector<std::string> ResultRows(const CResultInfos& results);

// The book after the result page (tab 2) written on the book page (tab 3)
// without another analysis, through the Word writer into dir, and read back
// by python-docx with the view's lines.
void ExpectBookThroughWord(CDesignSheet* sheet, const std::string& dir);

// The bytes of a stream of a compound file as olefile reads them, in hex
// (path parts joined by "/"); empty when it cannot read them.
std::string OleStreamHex(const std::string& file, const std::string& stream);

} // namespace mttest

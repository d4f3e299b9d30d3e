// Shared pieces of the section tools' tests.
//
// The tests reach the plug-in only as the host does: through the tool
// loader, from a private program folder holding copies of the built
// plug-in, the section table module, the section databases and the DXF
// template, with a test plug-in serving the material library (45) and the
// section library (53). Dialogs are found by their control ids and driven
// as the engineer would: text typed into edits, entries chosen in lists,
// buttons clicked; nested pick dialogs are answered by scripts that run
// once they are shown.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DlgForTool.h"
#include "MessageSink.h"
#include "SecBase.h"
#include "Tool.h"
#include "Tools.h"
#include "WndBase.h"

class CGridCtrl;
class CMats;
class CReportView;
class CSecs;

namespace sectools {

namespace fs = std::filesystem;

// The private program folder of the whole run.
const fs::path& ProgramDir();
fs::path ToolFile(const char* relative);

// True while the file is loaded into the process.
bool IsModuleLoaded(const fs::path& path);
// How many descriptors of this process are open on the file.
int OpenDescriptors(const fs::path& path);

// A window that answers WM_ADDTOLIB from a script and records what it got.
class COwner : public CQdWnd {
public:
    intptr_t SendMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) override;
    std::vector<intptr_t> answers; // consumed front first; then 0
    std::vector<CSecBase*> added;
};

// One section tool opened as a pick dialog (not modal), as another tool or
// the section library editor opens it.
struct SOpened {
    COwner owner;
    CTool tool;
    std::unique_ptr<CDlgForTool> dlg;

    QWidget* Ctl(int32_t id) const;
    QLineEdit* Edit(int32_t id) const;
    QComboBox* Combo(int32_t id) const;
    QAbstractButton* Button(int32_t id) const;
    CGridCtrl* Grid(int32_t id) const;
    CReportView* Report(int32_t id) const;
    // The item's section (its GetData).
    CSecBase* Sec();
    // What the edit shows.
    std::string Text(int32_t id) const;

    // Types into an edit and finishes the entry, as Tab does.
    void Type(int32_t id, const char* text);
    // Types into an edit without finishing the entry.
    void Keys(int32_t id, const char* text);
    // Finishes the entry of an edit, as Tab does.
    void Finish(int32_t id);
    // Chooses an entry of a list as the engineer does.
    void Choose(int32_t id, int index);
    void Click(int32_t id);
    // Selects a record row of a grid and clicks it.
    void ClickRow(int32_t id, int row);
    // Sends the pick dialog's OK; true when the dialog closed with IDOK.
    bool Ok();
};

// Opens the tool of the type in the mode on a copy of sec (or the tool's
// default section), through the current tool list.
std::unique_ptr<SOpened> Open(int32_t type, int32_t mode, CSecBase* sec = nullptr, int32_t size = 0);

// Runs fn on the next modal dialog that is shown (polling, so that a
// dialog shown later in the same handler is found too); the test fails when
// none comes within five seconds, and the stray dialog is cancelled.
void OnNextModal(std::function<void(QWidget* modal)> fn);
// Types into an edit, or chooses an entry of a list, of a dialog shown in
// another window (a nested pick dialog).
void TypeIn(QWidget* window, int32_t id, const char* text);
void ChooseIn(QWidget* window, int32_t id, int index);
// Ends a pick dialog with OK (its OK button's message) or Cancel.
void AcceptModal(QWidget* modal);
void RejectModal(QWidget* modal);

// The project's libraries of the current tool list.
CMats& Mats();
CSecs& Secs();

// The plain text of a report.
std::string ReportText(CReportView* report);

// A new section of the tool type.
CPtr<CSecBase> NewSec(int32_t type);

// Same kind, designation, area and second moments.
::testing::AssertionResult SameSection(CSecBase& a, CSecBase& b);

// Every test: a fresh project (tool list) of its own, and the messages
// recorded (a test may put a collector of its own over it to script
// answers); at the end every plug-in the test loaded has been unloaded.
class SecToolTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    CTools tools;
    std::unique_ptr<CMessageCollector> messages;
};

} // namespace sectools

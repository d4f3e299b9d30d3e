// Shared pieces of the library tools' tests: a project whose program folder
// is the build's (Tool/LibraryTools.so and the element data beside it), the
// host's tool view, the library editors opened through the tool loader, and
// the engineer's hand on their grids, menus and entry dialogs.
#pragma once

#include <gtest/gtest.h>

#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "LibEditor.h"
#include "MessageSink.h"
#include "Stream.h"
#include "ToolTestHost.h"

class CGridCtrl;

namespace lttest {

using tooltest::CHostView;

class LibToolTest : public tooltest::ToolsFixture {
protected:
    // The project's library tool of the type, through the loader.
    IToolItem* Item(int32_t type);
    template <class Lib>
    Lib& Library(int32_t type)
    {
        return *static_cast<Lib*>(Item(type)->GetData());
    }
    // Opens the tool in the host view in the mode (SetParam, CreateUI,
    // ResizeUI, ShowUI) and returns its editor page.
    CLibEditor* Open(int32_t type, int32_t mode = 0);

    // What the editors say (answers scripted per test); before the
    // windows of the test, so that it outlives them.
    CMessageCollector m_Said;
    CHostView m_View;
};

QWidget* Ctl(QWidget* page, int32_t id);
CGridCtrl* GridOf(QWidget* page, int32_t id);
void Type(QWidget* page, int32_t id, const char* text);
std::string Text(QWidget* page, int32_t id);
void Click(QWidget* page, int32_t id);
void Choose(QWidget* page, int32_t id, int32_t index);
// Chooses the command of the menu button.
void Menu(QWidget* page, int32_t button, int32_t command);
// Selects data rows of a grid (1, 2, ...).
void SelectRows(CGridCtrl* grid, const std::vector<int32_t>& rows);
// The first data row whose column shows the text; -1 when none.
int32_t FindRow(CGridCtrl* grid, int32_t col, const std::string& text);
std::string Cell(CGridCtrl* grid, int32_t row, int32_t col);
// Runs the script on the next modal dialog once it shows.
void WhenShown(std::function<void(QWidget*)> script);
// A whole library record as bytes (for "unchanged" checks).
template <class Lib>
std::vector<uint8_t> Bytes(Lib& lib)
{
    CStream s = CStream::CreateMemory();
    lib.Save(s);
    return s.GetBytes();
}

} // namespace lttest

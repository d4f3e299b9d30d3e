// What the tool programs' tests stand in for of the host: its tool view,
// and a project's tool registry over a program folder with a scratch folder
// of the test's own.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "AppPath.h"
#include "TestFiles.h"
#include "ToolItem.h"
#include "Tools.h"
#include "WndBase.h"

namespace tooltest {

// The host's tool view (or the window a pick opens in): a window the sheet
// or page fills. It keeps the messages it gets, and the ids of the
// WM_COMMAND ones apart.
class CHostView : public CQdWnd {
public:
    explicit CHostView(int width = 1000, int height = 700)
    {
        resize(width, height);
        show();
    }
    // Opens the tool in the view as the host does: SetParam (the mode),
    // CreateUI, ResizeUI, ShowUI.
    void Open(IToolItem& item, int32_t mode = 0)
    {
        item.SetParam(mode, this, nullptr);
        item.CreateUI(this);
        item.ResizeUI(this);
        item.ShowUI();
    }
    intptr_t SendMessage(uint32_t msg, uintptr_t wParam, intptr_t) override
    {
        SMessage m{msg, CString()};
        if (msg == WM_REFRESHDESC && wParam)
            m.text = *reinterpret_cast<const CString*>(wParam);
        messages.push_back(m);
        if (msg == WM_COMMAND)
            commands.push_back(wParam);
        return 0;
    }
    struct SMessage {
        uint32_t msg;
        CString text; // WM_REFRESHDESC: the description handed over
    };
    std::vector<SMessage> messages;
    std::vector<uintptr_t> commands;
};

// The registry CTools::GetTools answers for the test, over the program
// folder exeDir (whose Tool folder holds the plug-ins), and m_Dir, a folder
// removed with all it holds after the test.
class ToolsFixture : public ::testing::Test {
protected:
    explicit ToolsFixture(std::string exeDir = QD_BIN_DIR) : m_ExeDir(std::move(exeDir)) {}
    void SetUp() override
    {
        SetExeDir(m_ExeDir);
        CTools::SetTools(&m_Tools);
    }
    void TearDown() override
    {
        ReleaseTools();
        CTools::SetTools(nullptr);
        SetExeDir("");
    }
    // Lets go of the project's tools; a plug-in unloads with its last tool.
    virtual void ReleaseTools() { m_Tools.UnInitial(); }

    CTools m_Tools;

private:
    std::string m_ExeDir;
    qdtest::CTempFolder m_Folder{"qd-tooltest-"};

protected:
    const std::string m_Dir = m_Folder.Path();
};

} // namespace tooltest

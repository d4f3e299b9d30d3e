// A tool view: one window of the frame's tabbed area, filled by the window
// of the tool it shows. The tool record is its only link to the tool; the
// record keeps the tool alive while the view shows it. CChildFrame is the
// tabbed area's window around a view (a tool view or the start page).
#pragma once

#include <QMdiSubWindow>

#include "Tool.h"
#include "WndBase.h"

class CQuarvDeskView : public CQdWnd {
public:
    explicit CQuarvDeskView(QWidget* parent = nullptr);

    const CTool& GetTool() const { return m_tool; }
    // Lets go of the tool (its window closes); the last record of a tool
    // lets its plug-in go.
    void DropTool() { m_tool.Release(); }

    // The record it is handed (WM_SHOWTOOL): the view keeps a copy and
    // names itself when the tool is new to it.
    void OnShowTool(CTool* pTool) override;
    // WM_SHOWTOOL (wParam: CTool*); WM_REFRESHDESC (wParam: the tool's new
    // description, const CString*): the title becomes it.
    intptr_t SendMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // A Tab key reaching the view changes nothing.
    bool event(QEvent* event) override;

private:
    CTool m_tool;
};

class CChildFrame : public QMdiSubWindow {
public:
    explicit CChildFrame(QWidget* view);

protected:
    // A tool view lets go of its tool as its window closes.
    void closeEvent(QCloseEvent* event) override;
};

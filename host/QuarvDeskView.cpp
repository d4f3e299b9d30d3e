// The tool view of the tabbed area and the child frame around it.
#include "QuarvDeskView.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "QuarvDeskApp.h"

CQuarvDeskView::CQuarvDeskView(QWidget* parent) : CQdWnd(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void CQuarvDeskView::OnShowTool(CTool* pTool)
{
    if (!pTool)
        return;
    // The number of an unsaved tool is taken once, when the view gets it.
    const bool fresh = m_tool != *pTool;
    if (fresh)
        m_tool.Release();
    m_tool = *pTool;
    if (fresh)
        if (CQuarvDeskApp* app = CQuarvDeskApp::Get())
            app->RetitleToolView(this);
}

intptr_t CQuarvDeskView::SendMessage(uint32_t msg, uintptr_t wParam, intptr_t /*lParam*/)
{
    if (msg == WM_SHOWTOOL) {
        OnShowTool(reinterpret_cast<CTool*>(wParam));
    } else if (msg == WM_REFRESHDESC) {
        const auto* desc = reinterpret_cast<const CString*>(wParam);
        CQuarvDeskApp* app = CQuarvDeskApp::Get();
        if (desc && app)
            app->SetViewTitle(this, *desc);
    }
    return 0;
}

void CQuarvDeskView::resizeEvent(QResizeEvent* event)
{
    CQdWnd::resizeEvent(event);
    if (m_tool.IsValid()) {
        m_tool.SetParam(0, this, nullptr);
        m_tool.ResizeUI(this);
    }
    if (CQuarvDeskApp* app = CQuarvDeskApp::Get())
        app->MarkTitleDirty();
}

void CQuarvDeskView::showEvent(QShowEvent* event)
{
    if (m_tool.IsValid()) {
        // ShowTool hands the record back; the copy keeps it alive meanwhile.
        CTool tool = m_tool;
        tool.ShowTool(this);
    }
    CQdWnd::showEvent(event);
}

bool CQuarvDeskView::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab) {
        event->accept();
        return true;
    }
    return CQdWnd::event(event);
}

CChildFrame::CChildFrame(QWidget* view)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWidget(view);
    setWindowIcon(QIcon());
}

void CChildFrame::closeEvent(QCloseEvent* event)
{
    if (auto* view = dynamic_cast<CQuarvDeskView*>(widget()))
        view->DropTool();
    QMdiSubWindow::closeEvent(event);
    if (CQuarvDeskApp* app = CQuarvDeskApp::Get())
        app->MarkTitleDirty();
}

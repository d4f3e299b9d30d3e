// The pick dialog's frame: sized to the tool's interface, closed by its OK
// and Cancel, Enter taken as OK and Tab handed to the tool.
#include "DlgForTool.h"

#include <QKeyEvent>

#include "ToolItem.h"

namespace {

// Dialog units of the frame's font (8 point, 6 x 13 pixel average cell).
constexpr double kPixelsPerDluX = 6.0 / 4.0;
constexpr double kPixelsPerDluY = 13.0 / 8.0;

} // namespace

CDlgForTool::CDlgForTool(IToolItem* item, int32_t mode, const CString& title, CWnd* owner, int32_t size)
    : CWndBase<QDialog>(ToWidget(owner)), m_pItem(item), m_nMode(mode), m_strTitle(title), m_pOwner(owner)
{
    setWindowTitle(ToQString(title));
    resize(FrameSize(size));
}

QSize CDlgForTool::FrameSize(int32_t size)
{
    const bool small = size == 1 || size == 2;
    const int dluX = small ? 463 : 540, dluY = small ? 297 : 354;
    return QSize(static_cast<int>(dluX * kPixelsPerDluX + 0.5), static_cast<int>(dluY * kPixelsPerDluY + 0.5));
}

void CDlgForTool::OnInitDialog()
{
    if (m_bInitDone)
        return;
    m_bInitDone = true;
    m_pItem->CreateUI(this);
    m_pItem->ResizeUI(this);
    m_pItem->ShowUI();
    setWindowTitle(ToQString(m_strTitle));
}

void CDlgForTool::OnOK()
{
    if (m_pItem->SendMessageA(WM_TOOLOK, 0, 0) == -1)
        return;
    if (m_nMode >= 3 && m_nMode <= 5)
        done(IDOK);
}

void CDlgForTool::OnCancel()
{
    m_pItem->SendMessageA(WM_TOOLCANCEL, 0, 0);
    done(IDCANCEL);
}

intptr_t CDlgForTool::SendMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam)
{
    if (msg == WM_COMMAND && wParam == IDOK) {
        OnOK();
        return 1;
    }
    if (msg == WM_COMMAND && wParam == IDCANCEL) {
        OnCancel();
        return 1;
    }
    if (msg == WM_ADDTOLIB)
        return m_pOwner ? m_pOwner->SendMessage(msg, wParam, lParam) : 0;
    return 0;
}

void CDlgForTool::showEvent(QShowEvent* event)
{
    OnInitDialog();
    CWndBase<QDialog>::showEvent(event);
}

void CDlgForTool::resizeEvent(QResizeEvent* event)
{
    CWndBase<QDialog>::resizeEvent(event);
    if (m_bInitDone)
        m_pItem->ResizeUI(this);
}

void CDlgForTool::keyPressEvent(QKeyEvent* event)
{
    // Enter is OK even without a default button.
    if (event->modifiers() == Qt::NoModifier && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        OnOK();
        return;
    }
    CWndBase<QDialog>::keyPressEvent(event);
}

bool CDlgForTool::focusNextPrevChild(bool /*next*/)
{
    m_pItem->SendMessageA(WM_KEYDOWN, VK_TAB, 0);
    return true;
}

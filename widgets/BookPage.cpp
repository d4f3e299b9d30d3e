// The book page: the book written into its view when the page is shown, and
// the two saves with the messages that say whether the file was written
// whole.
#include "BookPage.h"

#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

#include "TextFit.h"
#include "FileChooser.h"
#include "MessageSink.h"
#include "Output.h"
#include "ReportView.h"

namespace {

const char* const kDone = "计算书输出完毕！";

QPushButton* MakeButton(QWidget* page, const char* caption, int32_t id)
{
    auto* button = new QPushButton(QString::fromUtf8(caption));
    CreateChildWindow(button, QRect(), ToWnd(page), id);
    QObject::connect(button, &QPushButton::clicked, page,
                     [page, id] { SendWndMessage(page, WM_COMMAND, static_cast<uintptr_t>(id), 0); });
    if (QWidget* owner = page->window())
        button->setFont(owner->font());
    return button;
}

} // namespace

CBookPage::CBookPage(const CString& caption, const SBookLayout& layout) : CPropertyPage(caption), m_Layout(layout) {}

bool CBookPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    m_pRtf = MakeButton(this, "Rtf输出(推荐)", m_Layout.rtfId);
    m_pTxt = MakeButton(this, "Txt输出", m_Layout.txtId);
    m_pView = new CReportView;
    QFont font = m_pView->font();
    font.setFamily("Arial");
    m_pView->setFont(font);
    m_pView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    CreateChildWindow(m_pView, QRect(), ToWnd(this), m_Layout.viewId);
    return true;
}

void CBookPage::resizeEvent(QResizeEvent* event)
{
    CPropertyPage::resizeEvent(event);
    if (!m_pView)
        return;
    const int cx = width(), cy = height();
    // Txt at the right, Rtf left of it, each as wide as its caption needs.
    const int32_t rtfRight = m_Layout.rtfRight > 0 ? m_Layout.rtfRight : 2 * m_Layout.buttonStep;
    const int32_t rtfWidth = m_Layout.rtfWidth > 0 ? m_Layout.rtfWidth : m_Layout.buttonWidth;
    const SButtonRow txt{m_Layout.buttonWidth, 23, 0};
    const SButtonRow rtf{rtfWidth, 23, 0};
    const int32_t high = std::max(ButtonRowHeight({m_pTxt}, txt), ButtonRowHeight({m_pRtf}, rtf));
    m_pView->setGeometry(10, 10, cx - 20, cy - 30 - high);
    const int32_t left = PlaceButtonsLeftward({m_pTxt}, cx - m_Layout.buttonStep + m_Layout.buttonWidth, cy - 10, txt);
    const int32_t gap = rtfRight - m_Layout.buttonStep - rtfWidth;
    PlaceButtonsLeftward({m_pRtf}, left - gap, cy - 10, rtf);
}

bool CBookPage::OnSetActive()
{
    if (!m_pView || !CanWrite())
        return true;
    m_pView->Clear();
    COutput out;
    if (out.InitDevice(COutput::DEVICE_RICHEDIT, m_pView)) {
        WriteBook(out);
        out.Close();
    }
    m_pView->verticalScrollBar()->setValue(0);
    m_pRtf->setFocus();
    return true;
}

bool CBookPage::OnKillActive()
{
    if (m_pRtf)
        m_pRtf->setFocus();
    return true;
}

void CBookPage::OnCommand(int32_t id)
{
    if (id == m_Layout.rtfId)
        SaveRtf();
    else if (id == m_Layout.txtId)
        SaveTxt();
}

void CBookPage::SaveRtf()
{
    const CString path =
        GetFileChooser().GetSaveFileName(this, ".rtf", "RTF Files (*.rtf)|*.rtf|All Files (*.*)|*.*||");
    // The view says why a file could not be written.
    if (!path.IsEmpty() && m_pView && m_pView->SaveAs(path))
        QdMessageBox(kDone, MB_OK);
}

void CBookPage::SaveTxt()
{
    const CString path =
        GetFileChooser().GetSaveFileName(this, ".TXT", "TXT Files (*.txt)|*.txt|All Files (*.*)|*.*||");
    if (path.IsEmpty() || !CanWrite())
        return;
    COutput out;
    // A file that cannot be written is named with the reason.
    auto failed = [&] {
        QdMessageBox(CString("文件写入有误，无法完成操作！\n") + path + CString(": ") + out.GetError(),
                     MB_OK | MB_ICONERROR);
    };
    if (!out.InitDevice(COutput::DEVICE_TXT, path, COutput::MODE_CREATE)) {
        failed();
        return;
    }
    WriteBook(out);
    if (!out.Close()) {
        failed();
        return;
    }
    QdMessageBox(kDone, MB_OK);
}

#include "BookPage.h"

#include <QPushButton>
#include <QScrollBar>

#include <cerrno>
#include <cstring>

#include "FileChooser.h"
#include "MessageSink.h"
#include "Output.h"
#include "ReplaceFile.h"
#include "ReportView.h"
#include "RtfWriter.h"

const SBookPageLook kFootingBook{"计算书输出", 25003, 25000, 25024, 110, 90, 230, 110};
const SBookPageLook kComBeamBook{"计算书", 23010, 23007, 23008, 90, 90, 200, 100};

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

CBookPage::CBookPage(const SBookPageLook& look) : CPropertyPage(look.caption), m_Look(look) {}

bool CBookPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    m_pRtf = MakeButton(this, "Rtf输出(推荐)", m_Look.rtfId);
    m_pTxt = MakeButton(this, "Txt输出", m_Look.txtId);
    m_pView = new CReportView;
    CreateChildWindow(m_pView, QRect(), ToWnd(this), m_Look.viewId);
    return true;
}

void CBookPage::resizeEvent(QResizeEvent* event)
{
    CPropertyPage::resizeEvent(event);
    if (!m_pView)
        return;
    const int cx = width(), cy = height();
    m_pView->setGeometry(10, 10, cx - 20, cy - 53);
    m_pRtf->setGeometry(cx - m_Look.rtfRight, cy - 33, m_Look.rtfWidth, 23);
    m_pTxt->setGeometry(cx - m_Look.txtRight, cy - 33, m_Look.txtWidth, 23);
}

bool CBookPage::OnSetActive()
{
    if (!m_pView)
        return true;
    m_pView->Clear();
    {
        COutput out;
        out.InitDevice(COutput::DEVICE_RICHEDIT, m_pView);
        if (m_Write)
            m_Write(&out);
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
    if (id == m_Look.rtfId)
        SaveRtf();
    else if (id == m_Look.txtId)
        SaveTxt();
}

void CBookPage::Failed(const CString& path, const CString& why) const
{
    QdMessageBox(CString("文件写入有误，无法完成操作！\n") + path + CString(": ") + why, MB_OK | MB_ICONERROR);
}

void CBookPage::SaveRtf()
{
    const CString path =
        GetFileChooser().GetSaveFileName(this, ".rtf", "RTF Files (*.rtf)|*.rtf|All Files (*.*)|*.*||");
    if (path.IsEmpty() || !m_pView)
        return;
    const std::string rtf = CRtfWriter::ToRtf(m_pView->GetDocument());
    CReplaceFile file(path.str());
    const bool written = file.IsOpen() && std::fwrite(rtf.data(), 1, rtf.size(), file.File()) == rtf.size();
    if (!written || !file.Commit()) {
        const int err = file.Error() ? file.Error() : errno;
        Failed(path, CString(std::strerror(err)));
        return;
    }
    QdMessageBox(kDone, MB_OK);
}

void CBookPage::SaveTxt()
{
    const CString path =
        GetFileChooser().GetSaveFileName(this, ".TXT", "TXT Files (*.txt)|*.txt|All Files (*.*)|*.*||");
    if (path.IsEmpty())
        return;
    COutput out;
    if (!out.InitDevice(COutput::DEVICE_TXT, path, COutput::MODE_CREATE)) {
        Failed(path, out.GetError());
        return;
    }
    if (m_Write)
        m_Write(&out);
    if (!out.Close()) {
        Failed(path, out.GetError());
        return;
    }
    QdMessageBox(kDone, MB_OK);
}

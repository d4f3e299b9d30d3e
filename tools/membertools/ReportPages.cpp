#include "ReportPages.h"

#include <QPushButton>
#include <QScrollBar>

#include <cerrno>
#include <cstring>

#include "DesignSheet.h"
#include "FileChooser.h"
#include "MessageSink.h"
#include "Output.h"
#include "ReplaceFile.h"
#include "ReportView.h"
#include "RtfWriter.h"
#include "SectionPane.h"

namespace {

enum : int32_t { IDC_VIEW = 22071, IDC_RTF = 22072, IDC_TXT = 22073 };

const char* const kDone = "计算书输出完毕！";

QPushButton* MakeButton(QWidget* page, const char* caption, int32_t id)
{
    auto* button = new QPushButton(QString::fromUtf8(caption));
    CreateChildWindow(button, QRect(), ToWnd(page), id);
    QObject::connect(button, &QPushButton::clicked, page,
                     [page, id] { SendWndMessage(page, WM_COMMAND, static_cast<uintptr_t>(id), 0); });
    // The buttons take the font of the window around the sheet.
    if (QWidget* owner = page->window())
        button->setFont(owner->font());
    return button;
}

} // namespace

CPgOutput::CPgOutput()
    : CPgOutput({{1, EReportRun::Calculate},
                 {2, EReportRun::Calculate},
                 {3, EReportRun::Calculate},
                 {4, EReportRun::SheetBook},
                 {5, EReportRun::Nothing}},
                110, 120)
{
}

CPgOutput::CPgOutput(std::vector<SReportKind> kinds, int32_t buttonWidth, int32_t buttonStep)
    : CPropertyPage("计算书"), m_Kinds(std::move(kinds)), m_nButtonWidth(buttonWidth), m_nButtonStep(buttonStep)
{
}

CPgSubOutput::CPgSubOutput()
    : CPgOutput({{1, EReportRun::CalculateTwice},
                 {2, EReportRun::Calculate},
                 {3, EReportRun::Calculate},
                 {4, EReportRun::Calculate}},
                90, 100)
{
}

bool CPgOutput::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    m_pRtf = MakeButton(this, "Rtf输出(推荐)", IDC_RTF);
    m_pTxt = MakeButton(this, "Txt输出", IDC_TXT);
    m_pView = CreateReportView(this, IDC_VIEW);
    return true;
}

void CPgOutput::resizeEvent(QResizeEvent* event)
{
    CPropertyPage::resizeEvent(event);
    if (!m_pView)
        return;
    const int cx = width(), cy = height();
    m_pView->setGeometry(10, 10, cx - 20, cy - 53);
    m_pTxt->setGeometry(cx - m_nButtonStep, cy - 33, m_nButtonWidth, 23);
    m_pRtf->setGeometry(cx - 2 * m_nButtonStep, cy - 33, m_nButtonWidth, 23);
}

void CPgOutput::WriteReport(COutput* out)
{
    CDesignSheet* sheet = SheetOf(this);
    if (!sheet)
        return;
    EReportRun run = EReportRun::Nothing;
    for (const SReportKind& k : m_Kinds)
        if (k.kind == m_nKind)
            run = k.run;
    switch (run) {
    case EReportRun::CalculateTwice:
        sheet->Calculate();
        [[fallthrough]];
    case EReportRun::Calculate:
        sheet->SetReportWriter(out);
        sheet->Calculate();
        sheet->SetReportWriter(nullptr);
        break;
    case EReportRun::SheetBook:
        if (out)
            sheet->WriteBook(*out);
        break;
    case EReportRun::Nothing:
        break;
    }
}

bool CPgOutput::OnSetActive()
{
    const CDesignSheet* sheet = SheetOf(this);
    if (!m_pView || !sheet || !sheet->IsWndCreated())
        return true;
    m_pView->Clear();
    {
        COutput out;
        out.InitDevice(COutput::DEVICE_RICHEDIT, m_pView);
        WriteReport(&out);
        out.Close();
    }
    m_pView->verticalScrollBar()->setValue(0);
    m_pRtf->setFocus();
    return true;
}

bool CPgOutput::OnKillActive()
{
    if (m_pRtf)
        m_pRtf->setFocus();
    return true;
}

void CPgOutput::OnCommand(int32_t id)
{
    if (id == IDC_RTF)
        SaveRtf();
    else if (id == IDC_TXT)
        SaveTxt();
}

void CPgOutput::SaveRtf()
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
        QdMessageBox(CString("文件写入有误，无法完成操作！\n") + path + CString(": ") + CString(std::strerror(err)),
                     MB_OK | MB_ICONERROR);
        return;
    }
    QdMessageBox(kDone, MB_OK);
}

void CPgOutput::SaveTxt()
{
    const CString path =
        GetFileChooser().GetSaveFileName(this, ".TXT", "TXT Files (*.txt)|*.txt|All Files (*.*)|*.*||");
    if (path.IsEmpty())
        return;
    COutput out;
    if (!out.InitDevice(COutput::DEVICE_TXT, path, COutput::MODE_CREATE)) {
        QdMessageBox(out.GetError(), MB_OK | MB_ICONERROR);
        return;
    }
    WriteReport(&out);
    if (!out.Close()) {
        QdMessageBox(out.GetError(), MB_OK | MB_ICONERROR);
        return;
    }
    QdMessageBox(kDone, MB_OK);
}

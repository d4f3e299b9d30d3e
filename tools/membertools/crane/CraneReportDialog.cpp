// The web panel stability report dialog: the report of a copy of the design
// in its view, and its two saves.
#include "CraneReportDialog.h"

#include <QGridLayout>
#include <QScrollBar>

#include "CraneText.h"
#include "Output.h"
#include "ReportView.h"
#include "SectionPane.h"

CDlgOutput::CDlgOutput(CWnd* parent)
    : CModalDialog("计算书输出", CFieldTable({}, {}),
                   {
                       SCtrlDef(IDC_RTF, ECtrl::Button, "Rtf输出(推荐)", "", {}, {}, SPlace(1, 0)),
                       SCtrlDef(IDC_TXT, ECtrl::Button, "Txt输出", "", {}, {}, SPlace(1, 1)),
                       SCtrlDef(IDC_EXIT, ECtrl::Button, "退出", "", {}, {}, SPlace(1, 2)),
                   },
                   parent)
{
}

CReportView* CDlgOutput::GetView() const
{
    return dynamic_cast<CReportView*>(GetDlgItem(IDC_VIEW));
}

bool CDlgOutput::OnInitDialog()
{
    CModalDialog::OnInitDialog();
    CReportView* view = CreateReportView(this, IDC_VIEW);
    view->setMinimumSize(600, 400);
    if (auto* grid = dynamic_cast<QGridLayout*>(layout()))
        grid->addWidget(view, 0, 0, 1, 3);
    WriteIntoView(view, [this](COutput& out) { WriteReport(out); });
    view->verticalScrollBar()->setValue(0);
    if (QWidget* rtf = GetDlgItem(IDC_RTF))
        rtf->setFocus();
    return true;
}

void CDlgOutput::OnCommand(int32_t id)
{
    if (id == IDC_RTF)
        SaveRtf();
    else if (id == IDC_TXT)
        SaveTxt();
    else if (id == IDC_EXIT)
        OnCancel();
}

void CDlgOutput::WriteReport(COutput& out)
{
    m_Design.OutputPS(&out);
    // The writer goes when the file is closed.
    m_Design.m_pOutput = nullptr;
}

void CDlgOutput::SaveRtf()
{
    SaveCraneText(this, ECraneFile::Rtf, [this](COutput& out) { WriteReport(out); });
}

void CDlgOutput::SaveTxt()
{
    SaveCraneText(this, ECraneFile::Txt, [this](COutput& out) { WriteReport(out); });
}

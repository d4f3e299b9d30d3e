// The crane beam's result page: the full check's rows and the auxiliary
// information beside them, with its file output.
#include "CraneResultPage.h"

#include <QLayout>

#include "ResultGrid.h"
#include "CraneBeamDesign.h"
#include "CraneGrids.h"
#include "CraneText.h"
#include "DesignSheet.h"
#include "GridCtrl.h"
#include "MenuButton.h"
#include "Output.h"
#include "ReportView.h"
#include "SectionPane.h"

namespace {

CCraneBeamDesign* DesignOf(const QWidget* page)
{
    CDesignSheet* sheet = SheetOf(page);
    return sheet ? dynamic_cast<CCraneBeamDesign*>(&sheet->Design()) : nullptr;
}

} // namespace

CPgCraneResult::CPgCraneResult() : CPropertyPage("验算结果", {}) {}

bool CPgCraneResult::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    delete layout();
    m_pGrid = new CGridCtrl;
    m_pGrid->Create(QRect(), this, IDC_GRID);
    SetUpCraneGrid(*m_pGrid, false);
    FillGridHead(*m_pGrid, {{"验算内容", 140}, {"数值", 50}, {"限值", 65}, {"结果", 35}});
    m_pView = CreateReportView(this, IDC_TEXT);
    m_pMenu = new CMenuButton;
    m_pMenu->Create("文件输出", QRect(), this, IDC_FILEBUTTON);
    m_pMenu->SetMenu(CraneFileMenu());
    return true;
}

void CPgCraneResult::resizeEvent(QResizeEvent* event)
{
    CPropertyPage::resizeEvent(event);
    if (!m_pGrid || !m_pView)
        return;
    const int32_t cx = width(), cy = height();
    m_pView->setGeometry(440, 10, cx - 450, cy - 52);
    m_pGrid->setGeometry(11, 10, 420, cy - 20);
    m_pGrid->ExpandColumnsToFit();
    m_pMenu->setGeometry(440, cy - 32, 120, 22);
}

bool CPgCraneResult::OnSetActive()
{
    CCraneBeamDesign* d = DesignOf(this);
    CDesignSheet* sheet = SheetOf(this);
    if (!d || !sheet || !sheet->IsWndCreated())
        return true;
    d->Check();
    CResultInfos rows;
    d->ExportResult(rows, 0);
    m_Results.assign(rows.begin(), rows.end());
    ShowAuxiliary();
    if (m_pGrid)
        ShowCheckList(*m_pGrid, m_Results);
    return true;
}

void CPgCraneResult::ShowAuxiliary()
{
    if (CCraneBeamDesign* d = DesignOf(this))
        WriteIntoView(m_pView, [d](COutput& out) { d->OutputR(&out, false); });
}

void CPgCraneResult::OnCommand(int32_t id)
{
    ECraneFile kind;
    CCraneBeamDesign* d = DesignOf(this);
    if (id != IDC_FILEBUTTON || !d || !CraneFileOfCommand(m_pMenu->GetResult(), kind))
        return;
    SaveCraneText(this, kind, [d](COutput& out) { d->OutputR(&out, true); });
}

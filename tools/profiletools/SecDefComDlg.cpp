// The user-defined combination dialog: its members added, edited and
// deleted through the menu, their grid, and the whole section drawn and
// reported.
#include "SecDefComDlg.h"

#include <QMenu>
#include <QPushButton>

#include "DefOptions.h"
#include "GridCtrl.h"
#include "ReportView.h"
#include "SecCom.h"
#include "ViewPreview.h"

namespace {

const char* const kEmptyText = "组合截面无任何信息，请添加单肢截面";

} // namespace

CSecDefComDlg::CSecDefComDlg() : CSecDlg({}, 34, CSecBase::CreateSec(34)) {}

CSecCom& CSecDefComDlg::Com() const
{
    return static_cast<CSecCom&>(*m_pSec);
}

bool CSecDefComDlg::IsValid(CString& msg) const
{
    if (Com().GetSecNum() == 0) {
        msg = kEmptyText;
        return false;
    }
    return CSecDlg::IsValid(msg);
}

void CSecDefComDlg::OnCreate()
{
    m_pGrid = new CGridCtrl(this);
    m_pGrid->Create(QRect(0, 0, 100, 100), this, IDC_DEFCOM_GRID);
    m_pGrid->SetListStyle();
    // Several members can be chosen at once, to delete them.
    m_pGrid->SetSingleRowSelection(false);
    QObject::connect(m_pGrid, &QTableWidget::cellDoubleClicked, this, [this] { Guarded([&] { EditMember(); }); });
    m_pPreview = MakePreview(IDC_DEFCOM_PREVIEW);
    m_pReport = MakeReport(IDC_DEFCOM_REPORT);

    m_pMenu = new QPushButton(ToQString(CString("单肢截面操作")), this);
    SetDlgCtrlID(m_pMenu, IDC_DEFCOM_MENU);
    auto* menu = new QMenu(m_pMenu);
    const std::pair<int32_t, const char*> items[] = {{ID_DEFCOM_ADD, "添加单肢截面 . . ."},
                                                     {ID_DEFCOM_EDIT, "编辑单肢截面. . ."},
                                                     {ID_DEFCOM_DELETE, "删除单肢截面"},
                                                     {ID_DEFCOM_NONE, "取消"}};
    for (const auto& [command, text] : items) {
        QAction* action = menu->addAction(ToQString(CString(text)));
        action->setData(command);
        const int32_t id = command;
        QObject::connect(action, &QAction::triggered, this, [this, id] { Guarded([&] { OnMenuCommand(id); }); });
    }
    m_pMenu->setMenu(menu);
    m_pMenu->show();
}

void CSecDefComDlg::ShowSection()
{
    FillGrid();
    ShowWhole();
}

void CSecDefComDlg::Layout(int W, int H)
{
    if (!m_pGrid || !m_pMenu || !m_pReport)
        return;
    PlaceButtons(W, H - 32);
    m_pGrid->setGeometry(10, 10, 350, std::max(0, H - 52));
    m_pPreview->setGeometry(370, 10, std::max(0, W - 380), 250);
    m_pReport->setGeometry(370, 270, std::max(0, W - 380), std::max(0, H - 280 - (m_nMode != 0 ? 32 : 0)));
    m_pMenu->setGeometry(220, H - 32, 140, 22);
    std::vector<int32_t> rows;
    m_pGrid->GetSel(rows);
    FillGrid();
    m_pGrid->SetSel(rows);
}

void CSecDefComDlg::FillGrid()
{
    m_pGrid->DeleteAllItems();
    const int32_t n = static_cast<int32_t>(Com().GetSecNum());
    m_pGrid->SetRowCol(1, 0, n + 1, 4);
    const char* const heads[] = {"单肢型号", "横向距离(mm)", "纵向距离(mm)", "摆放方式"};
    const int32_t widths[] = {15, 8, 8, 12};
    for (int32_t c = 0; c < 4; ++c) {
        m_pGrid->SetItemText(0, c, heads[c]);
        m_pGrid->SetColumnWidth(c, widths[c]);
    }
    for (int32_t i = 0; i < n; ++i) {
        int pos = 0;
        CReal x, y;
        CPtr<CSecBase> member = Com().GetSec(i, pos, x, y);
        if (!member)
            continue;
        m_pGrid->SetItemText(i + 1, 0, member->GetDescWithMat());
        m_pGrid->SetItemText(i + 1, 1, CString::Formatted("%g", x.toD()));
        m_pGrid->SetItemText(i + 1, 2, CString::Formatted("%g", y.toD()));
        m_pGrid->SetItemText(i + 1, 3, SecPosName(pos));
    }
    m_pGrid->ExpandColumnsToFit();
}

void CSecDefComDlg::ShowWhole()
{
    ShowDrawing(m_pPreview, m_pSec->GetGraph(true, true));
    WriteReport(m_pReport, false);
}

void CSecDefComDlg::OnMenuCommand(int32_t command)
{
    if (command == ID_DEFCOM_ADD)
        AddMember();
    else if (command == ID_DEFCOM_EDIT)
        EditMember();
    else if (command == ID_DEFCOM_DELETE)
        DeleteMembers();
}

void CSecDefComDlg::AddMember()
{
    CDefOptions dlg(true, this);
    if (dlg.exec() == IDOK && dlg.m_pSec) {
        Com().AddSec(dlg.m_pSec, dlg.m_nPos, dlg.m_X, dlg.m_Y);
        FillGrid();
    }
    ShowWhole();
}

void CSecDefComDlg::EditMember()
{
    const int32_t row = m_pGrid->GetNextRow(-1, GVIS_SELECTED);
    if (row < 1) {
        QdMessageBox("请选择要编辑的单肢截面！", MB_OK);
        return;
    }
    CDefOptions dlg(false, this);
    int pos = 0;
    CReal x, y;
    dlg.m_pSec = Com().GetSec(row - 1, pos, x, y);
    if (!dlg.m_pSec)
        return;
    dlg.m_nPos = pos;
    dlg.m_X = x;
    dlg.m_Y = y;
    if (dlg.exec() == IDOK && dlg.m_pSec) {
        Com().ReplaceSec(row - 1, dlg.m_pSec, dlg.m_nPos, dlg.m_X, dlg.m_Y);
        FillGrid();
    }
    ShowWhole();
}

void CSecDefComDlg::DeleteMembers()
{
    std::vector<int32_t> rows;
    m_pGrid->GetSel(rows);
    if (rows.empty()) {
        QdMessageBox("请选择要删除的项目！", MB_OK);
        return;
    }
    if (QdMessageBox("您确定要删除这些单肢截面吗？", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // Rows ascending: each deletion moves the later members up by one.
    int32_t k = 0;
    for (int32_t r : rows)
        Com().DelSec(r - ++k);
    FillGrid();
    ShowWhole();
}

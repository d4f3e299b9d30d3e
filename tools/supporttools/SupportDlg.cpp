// The support list: its grid, the commands on the selected support, and the
// supports the edit dialog hands over.
#include "SupportDlg.h"

#include <QGridLayout>
#include <QResizeEvent>

#include "DlgSupport.h"
#include "GridCtrl.h"
#include "MessageSink.h"
#include "Support.h"

namespace {

std::vector<SCtrlDef> ListControls()
{
    // The grid over the whole first row, the buttons in the row below it;
    // the empty column 3 parts the list's buttons from OK and Cancel.
    std::vector<SCtrlDef> c = {
        SCtrlDef(CSupportDlg::IDC_GRID, ECtrl::Grid, "", "", SBinding{}, SLimits{}, SPlace(0, 0, 1, 6))};
    const struct {
        int32_t id;
        const char* text;
        int32_t col;
    } buttons[] = {{CSupportDlg::IDC_ADD, "添加", 0},
                   {CSupportDlg::IDC_EDIT, "编辑", 1},
                   {CSupportDlg::IDC_DELETE, "删除", 2},
                   {IDOK, "确定", 4},
                   {IDCANCEL, "取消", 5}};
    for (const auto& b : buttons)
        c.emplace_back(b.id, ECtrl::Button, b.text, "", SBinding{}, SLimits{}, SPlace(1, b.col));
    return c;
}

} // namespace

CSupportDlg::CSupportDlg(CSupports* lib) : CDialog(ListControls()), m_pLib(lib) {}

bool CSupportDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (!m_pGrid) {
        m_pGrid = dynamic_cast<CGridCtrl*>(GetDlgItem(IDC_GRID));
        if (!m_pGrid)
            return false;
        // The grid takes what height and width the buttons leave.
        if (auto* grid = dynamic_cast<QGridLayout*>(layout())) {
            grid->setRowStretch(0, 1);
            grid->setColumnStretch(3, 1);
        }
        m_pGrid->SetListStyle();
        m_pGrid->SetSingleRowSelection(false);
        QObject::connect(m_pGrid, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
            if (row > 0)
                OnEditSupport();
        });
    }
    FillRows();
    const CPtr<CSupport> cur = m_pLib->GetCurSupport();
    const int64_t curId = cur ? cur->GetID() : 0;
    int32_t row = m_pGrid->GetRowCount() > 1 ? 1 : -1;
    for (int32_t r = 1; r < m_pGrid->GetRowCount(); ++r)
        if (RowId(r) == static_cast<int64_t>(static_cast<int32_t>(curId))) {
            row = r;
            break;
        }
    Select(row);
    m_pGrid->setFocus();
    return true;
}

void CSupportDlg::resizeEvent(QResizeEvent* event)
{
    CDialog::resizeEvent(event);
    if (m_pGrid)
        Refresh();
}

void CSupportDlg::FillRows()
{
    m_pGrid->DeleteAllItems();
    m_pGrid->SetRowCol(1, 0, static_cast<int32_t>(m_pLib->GetSupportNum()) + 1, 2);
    m_pGrid->SetItemText(0, 0, "编号");
    m_pGrid->SetItemText(0, 1, "支座描述");
    m_pGrid->SetColumnWidth(0, 50);
    m_pGrid->SetColumnWidth(1, 400);
    int32_t row = 1;
    for (auto it = m_pLib->GetBeginSupport(); it != m_pLib->GetEndSupport(); ++it, ++row) {
        const CSupport& s = **it;
        const uint32_t colour = CSupports::IsDefaultSupport(s.GetID()) ? kBuiltInColour : kRowColour;
        m_pGrid->SetItemText(row, 0, CString::Formatted("%d", row));
        m_pGrid->SetItemText(row, 1, s.GetDesc());
        for (int32_t c = 0; c < 2; ++c)
            m_pGrid->SetItemBkColour(row, c, colour);
        // The low 32 bits of the identifier, as a row's item data holds it.
        m_pGrid->item(row, 0)->setData(Qt::UserRole, static_cast<int>(static_cast<int32_t>(s.GetID())));
    }
    m_pGrid->ExpandColumnsToFit(true);
}

void CSupportDlg::Refresh()
{
    const std::vector<int32_t> sel = SelectedRows();
    FillRows();
    m_pGrid->SetSel(sel);
}

void CSupportDlg::Select(int32_t row)
{
    m_pGrid->clearSelection();
    if (row < 1 || row >= m_pGrid->GetRowCount())
        return;
    m_pGrid->SelectRow(row);
    m_pGrid->scrollToItem(m_pGrid->item(row, 0));
}

std::vector<int32_t> CSupportDlg::SelectedRows() const
{
    std::vector<int32_t> rows;
    if (m_pGrid)
        m_pGrid->GetSel(rows);
    return rows;
}

int32_t CSupportDlg::FirstSelectedRow() const
{
    const std::vector<int32_t> rows = SelectedRows();
    return rows.empty() ? -1 : rows.front();
}

int64_t CSupportDlg::RowId(int32_t row) const
{
    if (!m_pGrid || row < 1 || row >= m_pGrid->GetRowCount() || !m_pGrid->item(row, 0))
        return 0;
    return static_cast<int64_t>(static_cast<int32_t>(m_pGrid->item(row, 0)->data(Qt::UserRole).toInt()));
}

void CSupportDlg::OnCommand(int32_t id)
{
    switch (id) {
    case IDC_ADD: OnAddSupport(); break;
    case IDC_EDIT: OnEditSupport(); break;
    case IDC_DELETE: OnDeleteSupport(); break;
    default: break;
    }
}

intptr_t CSupportDlg::SendMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam)
{
    if (msg != WM_ADDTOLIB)
        return CDialog::SendMessage(msg, wParam, lParam);
    const auto* support = reinterpret_cast<const CSupport*>(wParam);
    if (!support || m_pLib->IsAlreadyExist(*support))
        return -1;
    m_pLib->AddSupport(*support);
    if (m_pGrid) {
        FillRows();
        Select(m_pGrid->GetRowCount() - 1);
    }
    return 0;
}

void CSupportDlg::OnAddSupport()
{
    CDlgSupport dlg(m_pLib, true, this);
    dlg.DoModal();
}

void CSupportDlg::OnEditSupport()
{
    const int32_t row = FirstSelectedRow();
    if (row < 1) {
        QdMessageBox("请选择一个要编辑的支座", MB_OK);
        return;
    }
    if (row <= 2) {
        QdMessageBox("请不要编辑默认支座", MB_OK);
        return;
    }
    m_pLib->SetCurSupport(RowId(row));
    CDlgSupport dlg(m_pLib, false, this);
    if (dlg.DoModal() == IDOK)
        FillRows();
    Select(row);
}

void CSupportDlg::OnDeleteSupport()
{
    const std::vector<int32_t> rows = SelectedRows();
    if (rows.empty()) {
        QdMessageBox("请选择要删除的支座！", MB_OK);
        return;
    }
    if (rows.front() <= 2) {
        QdMessageBox("不能删除默认支座！", MB_OK);
        return;
    }
    if (QdMessageBox("本操作将删除所选支座，您确定吗？", MB_YESNO) != IDYES)
        return;
    for (int32_t r : rows)
        m_pLib->RemoveSupport(RowId(r));
    FillRows();
    Select(rows.front() - 1);
}

void CSupportDlg::OnUseSupport()
{
    const int32_t row = FirstSelectedRow();
    if (row < 1) {
        QdMessageBox("请在表格中选择一个支座！", MB_OK);
        return;
    }
    m_pLib->SetCurSupport(RowId(row));
    if (CWnd* parent = GetParentWnd())
        parent->SendMessage(WM_COMMAND, IDOK, 0);
}

// The member tools' field dialog: OK and Cancel buttons at a row, and OK
// taking the table's fields by their one rule before the dialog closes.
#include "ModalDialog.h"

CModalDialog::CModalDialog(const CString& caption, CFieldTable table, std::vector<SCtrlDef> other, CWnd* parent)
    : CFieldDialog(caption, table.Fields(), std::move(other), parent), m_Table(std::move(table))
{
}

CModalDialog::~CModalDialog() = default;

bool CModalDialog::OnInitDialog()
{
    // The controls' own bindings first, then the fields.
    CDialog::OnInitDialog();
    CFieldDialog::OnInitDialog();
    return true;
}

bool CModalDialog::TakeInput()
{
    CFieldTable::STake how;
    how.mode = CInputRules::MODE_MESSAGEBOX;
    how.more = [this](CString& message, int32_t& id) { return CheckMore(message, id); };
    return m_Table.TakeInput(this, how).empty();
}

void CModalDialog::OnOK()
{
    if (TakeInput())
        EndDialog(IDOK);
}

std::vector<SCtrlDef> OkCancelButtons(int32_t row, const char* ok, const char* cancel)
{
    return {SCtrlDef(IDOK, ECtrl::Button, ok, "", {}, {}, SPlace(row, 1)),
            SCtrlDef(IDCANCEL, ECtrl::Button, cancel, "", {}, {}, SPlace(row, 2))};
}

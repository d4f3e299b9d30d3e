#include "ModalDialog.h"

#include <QDialog>
#include <QVBoxLayout>

class CModalDialog::CFrame : public CWndBase<QDialog> {
public:
    explicit CFrame(QWidget* parent) : CWndBase<QDialog>(parent) {}
    // Escape and the frame's close box are the dialog's Cancel.
    void reject() override { m_pDlg->SendMessage(WM_COMMAND, IDCANCEL, 0); }
    CModalDialog* m_pDlg = nullptr;
};

CModalDialog::CModalDialog(const CString& caption, CFieldTable table, std::vector<SCtrlDef> other, CWnd* parent)
    : CDialog(table.Controls(std::move(other))), m_strCaption(caption), m_Table(std::move(table)),
      m_pParent(parent)
{
}

CModalDialog::~CModalDialog() = default;

int32_t CModalDialog::DoModal()
{
    CFrame frame(ToWidget(m_pParent));
    frame.m_pDlg = this;
    frame.setWindowTitle(ToQString(m_strCaption));
    auto* layout = new QVBoxLayout(&frame);
    setParent(&frame);
    layout->addWidget(this);
    if (IsCreated())
        OnInitDialog();
    else
        Create(&frame);
    m_pFrame = &frame;
    const int result = frame.exec();
    m_pFrame = nullptr;
    // The dialog outlives its frame.
    layout->removeWidget(this);
    setParent(nullptr);
    return result == IDOK ? IDOK : IDCANCEL;
}

void CModalDialog::EndDialog(int32_t result)
{
    if (m_pFrame)
        m_pFrame->done(result);
}

bool CModalDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_Table.LimitIntEdits(this);
    m_Table.ShowValues(this);
    return true;
}

bool CModalDialog::TakeInput()
{
    return m_Table.TakeInput(this, CInputRules::MODE_MESSAGEBOX, {}).empty();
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

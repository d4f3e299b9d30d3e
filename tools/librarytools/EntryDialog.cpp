// The library editors' entry dialog: its layout helpers, the templates it
// offers, and the record it hands to its page or writes itself.
#include "EntryDialog.h"

#include <QComboBox>

#include "LibEditor.h"
#include "MessageSink.h"
#include "RangeList.h"

CEntryDialog::CEntryDialog(int32_t mode, const CString& caption, std::vector<SField> fields,
                           std::vector<SCtrlDef> other, CWnd* parent, int32_t okId, int32_t cancelId,
                           const char* addCancelCaption)
    : CFieldDialog(caption, std::move(fields), std::move(other), parent, okId, cancelId), m_nMode(mode),
      m_pPage(parent), m_nOkId(okId), m_nCancelId(cancelId), m_pszAddCancel(addCancelCaption)
{
}

bool CEntryDialog::OnInitDialog()
{
    CFieldDialog::OnInitDialog();
    if (IsAdd()) {
        SetCaption(m_nOkId, "添加");
        SetCaption(m_nCancelId, m_pszAddCancel);
    }
    return true;
}

void CEntryDialog::SendRecord(void* record, const CString& added, const char* refusedAdd, const char* refusedEdit,
                              int32_t focusId, const CString& nameTaken)
{
    const uint32_t msg = IsAdd() ? WM_ADDTOLIB : WM_MODIFYINLIB;
    const intptr_t answer = m_pPage ? m_pPage->SendMessage(msg, reinterpret_cast<uintptr_t>(record), 0) : -1;
    if (answer == -1 || answer == -2) {
        QdMessageBox(answer == -2 && !nameTaken.IsEmpty() ? nameTaken : CString(IsAdd() ? refusedAdd : refusedEdit),
                     MB_OK);
        FocusField(focusId);
        return;
    }
    if (IsAdd())
        QdMessageBox(added, MB_OK);
    else
        EndDialog(IDOK);
}

bool CEntryDialog::InRange(const CValueRange& range, const std::vector<SRangeField>& fields)
{
    if (range.IsOk())
        return true;
    const CValueRange::SFault& fault = range.Faults().front();
    int32_t id = 0;
    double scale = 1.0;
    for (const SRangeField& f : fields)
        if (fault.what == f.what) {
            id = f.id;
            for (const SField& field : Fields())
                if (field.ctrl.id == id)
                    scale = field.scale;
        }
    QdMessageBox(fault.Refusal(scale), MB_OK);
    if (id != 0)
        FocusField(id);
    return false;
}

SCtrlDef EditAt(int32_t id, const char* caption, int32_t row, int32_t col, const char* unit)
{
    return SCtrlDef(id, ECtrl::Edit, caption, unit, {}, {}, SPlace(row, col));
}

SCtrlDef ListAt(int32_t id, const char* caption, const char* items, int32_t row, int32_t col)
{
    return SCtrlDef(id, ECtrl::DropList, caption, "", {}, {}, SPlace(row, col), items);
}

SCtrlDef ButtonAt(int32_t id, const char* caption, int32_t row, int32_t col)
{
    return SCtrlDef(id, ECtrl::Button, caption, "", {}, {}, SPlace(row, col));
}

void CEntryDialog::FillTemplates(int32_t id, const std::vector<std::pair<CString, int64_t>>& entries, int64_t selected)
{
    auto* t = dynamic_cast<QComboBox*>(GetDlgItem(id));
    if (!t)
        return;
    t->clear();
    for (const auto& [text, libId] : entries) {
        t->addItem(ToQString(text), QVariant::fromValue<qlonglong>(libId));
        if (libId == selected)
            t->setCurrentIndex(t->count() - 1);
    }
    t->setVisible(IsAdd());
}

int64_t CEntryDialog::ChosenTemplate(int32_t id)
{
    auto* t = dynamic_cast<QComboBox*>(GetDlgItem(id));
    return t && t->currentIndex() >= 0 ? t->currentData().toLongLong() : 0;
}

bool CEntryDialog::ParseValueList(int32_t id, double step, const char* bad, std::vector<CReal>& values)
{
    if (ParseRangeList(GetText(id), values, step) && !values.empty())
        return true;
    QdMessageBox(bad, MB_OK);
    FocusField(id);
    return false;
}

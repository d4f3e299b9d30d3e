// The entry dialogs of the library editors: a field dialog on a working
// copy of one entry that hands the copy to its library page (WM_ADDTOLIB in
// add mode, WM_MODIFYINLIB in edit mode) or writes it itself. Add mode
// recaptions OK "添加" and cancel with the editor's word, and stays open
// after a successful add.
#pragma once

#include <cstdint>

#include "FieldDialog.h"
#include "ValueRange.h"

// A value of an element's range table and the control that edits it.
struct SRangeField {
    const char* what; // the value's name in the table
    int32_t id;
};

class CEntryDialog : public CFieldDialog {
public:
    enum { MODE_EDIT = 0, MODE_ADD = 1 };

    CEntryDialog(int32_t mode, const CString& caption, std::vector<SField> fields, std::vector<SCtrlDef> other,
                 CWnd* parent, int32_t okId, int32_t cancelId, const char* addCancelCaption = "关闭");

    bool IsAdd() const { return m_nMode == MODE_ADD; }

protected:
    bool OnInitDialog() override;
    // Sends the record to the parent page: WM_ADDTOLIB in add mode (then
    // added says so and the dialog stays open; -1: refusedAdd), WM_MODIFYINLIB
    // in edit mode (closes with IDOK; -1: refusedEdit). After a refusal the
    // focus goes to focusId with its text selected.
    // -2: another entry has the record's name (nameTaken).
    void SendRecord(void* record, const CString& added, const char* refusedAdd, const char* refusedEdit,
                    int32_t focusId, const CString& nameTaken = CString());
    // The entry's values against the range a library load holds them to:
    // the first one out of range is named with its range (in the units its
    // field shows) and its field takes the focus; false then.
    bool InRange(const CValueRange& range, const std::vector<SRangeField>& fields);

    int32_t m_nMode;
    CWnd* m_pPage;
    int32_t m_nOkId;
    int32_t m_nCancelId;
    const char* m_pszAddCancel;
};

// An edit control with its caption (and unit) in row `row`.
SCtrlDef EditAt(int32_t id, const char* caption, int32_t row, int32_t col = 0, const char* unit = "");
SCtrlDef ListAt(int32_t id, const char* caption, const char* items, int32_t row, int32_t col = 0);
SCtrlDef ButtonAt(int32_t id, const char* caption, int32_t row, int32_t col);

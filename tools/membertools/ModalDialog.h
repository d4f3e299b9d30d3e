// A field dialog of the member tools over a field table: its fields are the
// table's (page values with their design links), OK takes them by the
// fields' rule (a refused value goes back to its last value, said in a box;
// one the dialog's own checks refuse takes every value back with it)
// and closes with IDOK when every value passed; Cancel closes with IDCANCEL
// and leaves the values as they were.
#pragma once

#include <cstdint>

#include "FieldDialog.h"
#include "FieldTable.h"

class CModalDialog : public CFieldDialog {
public:
    CModalDialog(const CString& caption, CFieldTable table, std::vector<SCtrlDef> other, CWnd* parent);
    ~CModalDialog() override;

    const CFieldTable& Table() const { return m_Table; }

protected:
    // Shows the values.
    bool OnInitDialog() override;
    // TakeInput, then IDOK when every value passed.
    void OnOK() override;
    // Reads and tests the fields, the dialog's own checks after the table's
    // rules (message box on the first failure).
    bool TakeInput();
    // The dialog's own checks over the values taken: false with the message
    // and the control to fix, and every value taken goes back.
    virtual bool CheckMore(CString& /*message*/, int32_t& /*id*/) { return true; }

private:
    CFieldTable m_Table;
};

// The OK and Cancel buttons of a dialog at the row, with their texts.
std::vector<SCtrlDef> OkCancelButtons(int32_t row, const char* ok = "确定", const char* cancel = "取消");

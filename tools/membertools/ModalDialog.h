// A dialog of the member tools run modally: its controls come from a field
// table and a control table (CDialog), its frame is a modal window. OK reads
// and tests the fields (OnOK of a dialog may test more) and closes with
// IDOK; Cancel closes with IDCANCEL and leaves the values as they were.
#pragma once

#include <cstdint>

#include "Dialog.h"
#include "FieldTable.h"

class CModalDialog : public CDialog {
public:
    CModalDialog(const CString& caption, CFieldTable table, std::vector<SCtrlDef> other, CWnd* parent);
    ~CModalDialog() override;

    // Shows the dialog over its parent and waits: IDOK or IDCANCEL.
    int32_t DoModal();
    // Ends the modal run with the result.
    void EndDialog(int32_t result);

    const CFieldTable& Table() const { return m_Table; }

protected:
    // Shows the values.
    bool OnInitDialog() override;
    // TakeInput, then IDOK when every value passed.
    void OnOK() override;
    void OnCancel() override { EndDialog(IDCANCEL); }
    // Reads and tests the fields (message box on the first failure).
    bool TakeInput();

private:
    CString m_strCaption;
    CFieldTable m_Table;
    CWnd* m_pParent;
    class CFrame;
    CFrame* m_pFrame = nullptr; // while the dialog runs
};

// The OK and Cancel buttons of a dialog at the row, with their texts.
std::vector<SCtrlDef> OkCancelButtons(int32_t row, const char* ok = "确定", const char* cancel = "取消");

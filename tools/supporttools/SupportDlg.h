// The support list: the library's supports in a grid (the two built-in ones
// shaded), with add, edit, delete and use. Adding and editing happen in the
// support edit dialog, which hands each new support over with WM_ADDTOLIB.
#pragma once

#include <cstdint>
#include <vector>

#include "Dialog.h"

class CGridCtrl;
class CSupports;

class CSupportDlg : public CDialog {
public:
    enum : int32_t { IDC_ADD = 27001, IDC_EDIT = 27002, IDC_DELETE = 27004, IDC_GRID = 27101 };
    static constexpr uint32_t kBuiltInColour = 0x8CFFFF; // RGB(255, 255, 140)
    static constexpr uint32_t kRowColour = 0xFFFFFF;

    explicit CSupportDlg(CSupports* lib);

    // The pick mode of the last SetParam; every mode behaves alike.
    void SetMode(int32_t mode) { m_nMode = mode; }
    int32_t GetMode() const { return m_nMode; }
    CGridCtrl* Grid() const { return m_pGrid; }

    bool OnInitDialog() override;
    // WM_ADDTOLIB: the support wParam points to; -1 refused as a duplicate,
    // 0 added.
    intptr_t SendMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) override;

    void OnAddSupport();
    void OnEditSupport();
    void OnDeleteSupport();
    void OnUseSupport();

protected:
    void OnCommand(int32_t id) override;
    void OnOK() override { OnUseSupport(); }
    void resizeEvent(QResizeEvent* event) override;

private:
    // Header and one row per support; the selected rows are kept.
    void Refresh();
    void FillRows();
    void Select(int32_t row);
    int32_t FirstSelectedRow() const;
    std::vector<int32_t> SelectedRows() const;
    int64_t RowId(int32_t row) const;

    CSupports* m_pLib; // the tool item's
    CGridCtrl* m_pGrid = nullptr;
    int32_t m_nMode = 0;
};

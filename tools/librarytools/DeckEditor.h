// The profiled deck library editor (tool 47) and its entry dialog.
#pragma once

#include "EntryDialog.h"
#include "LibEditor.h"
#include "SPlate.h"

class CSPlateLibDlg : public CLibEditor {
public:
    enum : int32_t {
        IDC_GRID = 19015,
        IDC_SKETCH = 14002,
        IDC_STANDARD = 14005,
        IDC_FY = 19009,
        IDC_HEIGHT = 19008,
        IDC_PANE = 19023,
        IDC_MENU = 19017,
        ID_ADD = 32883,
        ID_EDIT = 32884,
        ID_DELETE = 33068,
        ID_DEFAULT = 33069,
        ID_RESET = 33024,
    };
    explicit CSPlateLibDlg(CSPlates* lib);

protected:
    intptr_t OnAddToLib(void* record) override;

private:
    void Add();
    void Edit();

    CSPlates* m_pLib;
};

class CDlgSPlate : public CEntryDialog {
public:
    enum : int32_t {
        IDC_PICTURE = 14002,
        IDC_NAME = 19072,
        IDC_STANDARD = 19063,
        IDC_H = 14003,
        IDC_BE = 19050,
        IDC_S = 19054,
        IDC_T = 19013,
        IDC_B1 = 19051,
        IDC_B2 = 19053,
        IDC_I = 19055,
        IDC_W = 19056,
        IDC_IE = 19057,
        IDC_WE = 19058,
        IDC_MAT = 19029,
        IDC_FY = 19048,
        IDC_NET = 19066,
        IDC_GROSS = 19067,
        IDC_OK = 14054,
        IDC_CANCEL = 14053,
    };
    CDlgSPlate(int32_t mode, CWnd* parent);
    CSPlate& Plate() { return m_Plate; }

    QD_ENTRY_DIALOG_STEPS

    static std::vector<SField> FieldsOf(CSPlate* p);
    CSPlate m_Plate;
};

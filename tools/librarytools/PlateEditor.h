// The part plate library editor (tool 50): the plate libraries above, the
// plates of the current library below, and the two dialogs, which write the
// library themselves when confirmed.
#pragma once

#include "EntryDialog.h"
#include "LibEditor.h"
#include "SBan.h"

class CDlgSBan : public CEntryDialog {
public:
    enum : int32_t { IDC_MAT = 14008, IDC_T = 19032, IDC_HINT = 19142 };
    CDlgSBan(CSBans* lib, int32_t mode);

    QD_ENTRY_DIALOG_STEPS

    CSBans* m_pPlates;
    CSBan m_Plate;
};

class CDlgSBanLib : public CEntryDialog {
public:
    enum : int32_t { IDC_NAME = 19035, IDC_TEMPLATE = 19111, IDC_OK = 14054 };
    CDlgSBanLib(CSBansLib* set, int32_t mode);

    QD_ENTRY_DIALOG_STEPS

    CSBansLib* m_pSet;
    CString m_strName;
};

class CSBanDlg : public CTwoLevelEditor<CSBansLib, CSBans, CDlgSBanLib, CDlgSBan> {
public:
    QD_TWO_LEVEL_IDS(19057, 33038, 33039, 33040, 33041, 33043, 33044, 33045, 33071, 33046);
    enum : int32_t { IDC_LIBS = 19120, IDC_PLATES = 19121, IDC_PANE = 19031, IDC_PLATE_MENU = 19139 };
    explicit CSBanDlg(CSBansLib* lib);

private:
    void Use();
};

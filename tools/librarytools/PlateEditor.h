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

protected:
    bool OnInitDialog() override;
    void OnChoiceChanged(int32_t id) override;
    void Apply() override;

private:
    CSBans* m_pPlates;
    CSBan m_Plate;
};

class CDlgSBanLib : public CEntryDialog {
public:
    enum : int32_t { IDC_NAME = 19035, IDC_TEMPLATE = 19111, IDC_OK = 14054 };
    CDlgSBanLib(CSBansLib* set, int32_t mode);

protected:
    bool OnInitDialog() override;
    void OnChoiceChanged(int32_t id) override;
    void Apply() override;

private:
    CSBansLib* m_pSet;
    CString m_strName;
};

class CSBanDlg : public CTwoLevelEditor<CSBansLib, CSBans, CDlgSBanLib, CDlgSBan> {
public:
    enum : int32_t {
        IDC_LIBS = 19120, IDC_PLATES = 19121, IDC_PANE = 19031, IDC_LIB_MENU = 19057, IDC_PLATE_MENU = 19139,
        ID_ADD_LIB = 33038, ID_EDIT_LIB = 33039, ID_DELETE_LIB = 33040, ID_DEFAULT_LIB = 33041,
        ID_ADD = 33043, ID_EDIT = 33044, ID_DELETE = 33045, ID_DEFAULT = 33071, ID_RESET = 33046,
    };
    explicit CSBanDlg(CSBansLib* lib);

private:
    void Use();
};

// The soil library editor (tool 54): soil profiles beside the layers of the
// selected profile, with the profile and layer dialogs, which write the
// library themselves when confirmed.
#pragma once

#include "EntryDialog.h"
#include "LibEditor.h"
#include "Soil.h"

class CSoilDlg : public CLibEditor {
public:
    enum : int32_t {
        IDC_PROFILES = 19059,
        IDC_LAYERS = 19060,
        IDC_PANE = 19061,
        IDC_PROFILE_MENU = 19062,
        IDC_LAYER_MENU = 19063,
        ID_ADD_PROFILE = 33086,
        ID_EDIT_PROFILE = 33073,
        ID_DELETE_PROFILE = 33074,
        ID_DEFAULT_PROFILE = 33075,
        ID_RESET_ALL = 33076,
        ID_ADD = 33080,
        ID_EDIT = 33083,
        ID_DELETE = 33084,
        ID_RESET = 33085,
        ID_UP = 33081,
        ID_DOWN = 33082,
    };
    explicit CSoilDlg(CSoilsLib* lib);
    bool IsPicked() const { return m_bPicked; }

private:
    CSoils* CurProfile() const { return m_pLib->GetCurSoils().get(); }
    void RunProfileDialog(int32_t mode);
    void AddLayers();
    void EditLayer();
    void ResetCurrent();
    void Move(bool up);

    CSoilsLib* m_pLib;
    bool m_bPicked = false;
};

class CDlgSoilLib : public CEntryDialog {
public:
    enum : int32_t { IDC_NAME = 19035, IDC_TEMPLATE = 19157, IDC_WATER = 33087, IDC_LEVEL = 19067, IDC_OK = 14054 };
    CDlgSoilLib(CSoilsLib* lib, int32_t mode);

    QD_ENTRY_DIALOG_STEPS

    CString Proposal() const;
    bool Water() const;

    CSoilsLib* m_pLib;
    CString m_strName;
    double m_dLevel = 0; // m
};

class CDlgSoil : public CEntryDialog {
public:
    enum : int32_t {
        IDC_TYPE = 19152,
        IDC_NAME = 19154,
        IDC_THICK = 19155,
        IDC_ES = 19156,
        IDC_FAK = 19107,
        IDC_ADJUST = 19165,
        IDC_YITAB = 19108,
        IDC_YITAD = 19109,
        IDC_GAMMA = 19079,
        IDC_SATURATED = 19111,
        IDC_THETA = 19110,
        IDC_BETA = 19113,
    };
    CDlgSoil(CSoils* profile, int32_t mode);

    QD_ENTRY_DIALOG_STEPS

    CSoils* m_pProfile;
    CSoil m_Soil;
};

// The stud library editor (tool 52): the stud libraries above, the studs of
// the current library below, and the two dialogs, which write the library
// themselves when confirmed.
#pragma once

#include "EntryDialog.h"
#include "LibEditor.h"
#include "PinNail.h"

class CDlgPinNail : public CEntryDialog {
public:
    enum : int32_t { IDC_D = 19150, IDC_H = 14003, IDC_S = 19054, IDC_HINT = 19142 };
    CDlgPinNail(CPinNails* lib, int32_t mode);

protected:
    bool OnInitDialog() override;
    void OnChoiceChanged(int32_t id) override;
    void Apply() override;

private:
    CPinNails* m_pNails;
    CPinNail m_Nail;
    double m_dH = 0;
};

class CDlgPinNailLib : public CEntryDialog {
public:
    enum : int32_t {
        IDC_NAME = 19035, IDC_TEMPLATE = 14006, IDC_STANDARD = 19112, IDC_STDTEXT = 19040, IDC_F = 19036,
        IDC_GAMA = 19039, IDC_OK = 14054,
    };
    CDlgPinNailLib(CPinNailLib* set, int32_t mode);

protected:
    bool OnInitDialog() override;
    void OnChoiceChanged(int32_t id) override;
    void Apply() override;

private:
    void EnableStandard(bool other);

    CPinNailLib* m_pSet;
    CString m_strName;
    CString m_strStd;
    double m_dF = 0;
    double m_dGama = 0;
};

class CPinNailDlg : public CTwoLevelEditor<CPinNailLib, CPinNails, CDlgPinNailLib, CDlgPinNail> {
public:
    enum : int32_t {
        IDC_LIBS = 19141, IDC_STUDS = 19142, IDC_PANE = 19031, IDC_LIB_MENU = 19143, IDC_STUD_MENU = 19144,
        ID_ADD_LIB = 32948, ID_EDIT_LIB = 32949, ID_DELETE_LIB = 32950, ID_DEFAULT_LIB = 33048,
        ID_ADD = 32952, ID_EDIT = 32953, ID_DELETE = 32954, ID_DEFAULT = 33066, ID_RESET = 33049,
    };
    explicit CPinNailDlg(CPinNailLib* lib);
};

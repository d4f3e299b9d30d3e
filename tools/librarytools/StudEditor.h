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

    QD_ENTRY_DIALOG_STEPS

    CPinNails* m_pNails;
    CPinNail m_Nail;
    double m_dH = 0;
};

class CDlgPinNailLib : public CEntryDialog {
public:
    enum : int32_t {
        IDC_NAME = 19035,
        IDC_TEMPLATE = 14006,
        IDC_STANDARD = 19112,
        IDC_STDTEXT = 19040,
        IDC_F = 19036,
        IDC_GAMA = 19039,
        IDC_OK = 14054,
    };
    CDlgPinNailLib(CPinNailLib* set, int32_t mode);

    QD_ENTRY_DIALOG_STEPS

    void EnableStandard(bool other);

    CPinNailLib* m_pSet;
    CString m_strName;
    CString m_strStd;
    double m_dF = 0;
    double m_dGama = 0;
};

class CPinNailDlg : public CTwoLevelEditor<CPinNailLib, CPinNails, CDlgPinNailLib, CDlgPinNail> {
public:
    QD_TWO_LEVEL_IDS(19143, 32948, 32949, 32950, 33048, 32952, 32953, 32954, 33066, 33049);
    enum : int32_t { IDC_LIBS = 19141, IDC_STUDS = 19142, IDC_PANE = 19031, IDC_STUD_MENU = 19144 };
    explicit CPinNailDlg(CPinNailLib* lib);
};

// The column scheme dialogs: rectangular columns (side bars top and bottom,
// side bars left and right, corner bars) and round columns (one bar and its
// count). Their diameter and count fields are batch fields; batch names
// count from 0.
#pragma once

#include "SBCol.h"
#include "SBRoundCol.h"
#include "SBSchemeDialog.h"

class CDlgSBCol : public CSBSchemeDlgOf<CSBCols, CSBCol> {
public:
    enum : int32_t {
        IDC_DESC = 19066,
        IDC_D1 = 19108,
        IDC_D2 = 19109,
        IDC_GRADE = 19124,
        IDC_SURFACE = 19031,
        IDC_D3 = 19069,
        IDC_CGRADE = 19125,
        IDC_CSURFACE = 19126,
        IDC_HELP = 19141,
        IDC_OK = 14054,
        IDC_CANCEL = 14053,
    };
    CDlgSBCol(const CPtr<CSBCols>& lib, bool add, CWnd* parent);

    QD_ENTRY_DIALOG_STEPS
};

class CDlgSBRoundCol : public CSBSchemeDlgOf<CSBRoundCols, CSBRoundCol> {
public:
    enum : int32_t {
        IDC_DESC = 6016,
        IDC_D = 19163,
        IDC_GRADE = 19029,
        IDC_NUM = 19164,
        IDC_SURFACE = 19030,
        IDC_HELP = 19162,
        IDC_OK = 14054,
        IDC_CANCEL = 14053,
    };
    CDlgSBRoundCol(const CPtr<CSBRoundCols>& lib, bool add, CWnd* parent);

    QD_ENTRY_DIALOG_STEPS
};

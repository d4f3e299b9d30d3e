// The anchor rod library editor (tool 51): the bolt editor's frame with
// anchor rods (bolts of type 0) and a library dialog of end type and nuts.
#pragma once

#include "AnchorRods.h"
#include "BoltEditor.h"
#include "EntryDialog.h"
#include "LibEditor.h"
#include "LibPictures.h"

class CAnchorRodDlg : public CBoltFamilyDlg<CAnchorRodLibs, CAnchorRods> {
public:
    QD_TWO_LEVEL_IDS(19045, 32960, 32961, 32962, 33026, 32956, 32957, 32958, 33056, 33025);
    enum : int32_t { IDC_RODS = IDC_ENTRIES, IDC_ROD_MENU = 19046 };
    explicit CAnchorRodDlg(CAnchorRodLibs* lib);

private:
    void RunLibDialog(int32_t mode);
};

class CDlgAnchorRodLib : public CEntryDialog {
public:
    enum : int32_t {
        IDC_NAME = 19035,
        IDC_NUTS = 14005,
        IDC_TEMPLATE = 14006,
        IDC_END = 19039,
        IDC_ENDPICK = 19040,
        IDC_OK = 14054
    };
    CDlgAnchorRodLib(CAnchorRodLibs* set, int32_t mode);

    // The command of "...": the end types as pictures.
    QD_ENTRY_DIALOG_STEPS_AND_COMMANDS

    CString ProposedName() const;

    CAnchorRodLibs* m_pSet;
    CAnchorRods m_Lib;
    CString m_strName;
};

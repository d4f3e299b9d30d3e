#pragma once

#include "SBan.h"
#include "LibEditor.h"

class CSBanDlg : public CLibEditor {
public:
    explicit CSBanDlg(CSBansLib* lib);

private:
    CSBansLib* m_pLib;
};

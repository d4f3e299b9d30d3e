#pragma once

#include "Secs.h"
#include "LibEditor.h"

class CSecLibDlg : public CLibEditor {
public:
    explicit CSecLibDlg(CSecs* lib);

private:
    CSecs* m_pLib;
};

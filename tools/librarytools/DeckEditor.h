#pragma once

#include "SPlate.h"
#include "LibEditor.h"

class CSPlateLibDlg : public CLibEditor {
public:
    explicit CSPlateLibDlg(CSPlates* lib);

private:
    CSPlates* m_pLib;
};

#pragma once

#include "Soil.h"
#include "LibEditor.h"

class CSoilDlg : public CLibEditor {
public:
    explicit CSoilDlg(CSoilsLib* lib);

private:
    CSoilsLib* m_pLib;
};

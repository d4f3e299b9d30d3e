#pragma once

#include "PinNail.h"
#include "LibEditor.h"

class CPinNailDlg : public CLibEditor {
public:
    explicit CPinNailDlg(CPinNailLib* lib);

private:
    CPinNailLib* m_pLib;
};

#pragma once

#include "AnchorRods.h"
#include "LibEditor.h"

class CAnchorRodDlg : public CLibEditor {
public:
    explicit CAnchorRodDlg(CAnchorRodLibs* lib);

private:
    CAnchorRodLibs* m_pLib;
};

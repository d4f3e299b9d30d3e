#pragma once

#include "DBolts.h"
#include "LibEditor.h"

class CBoltDlg : public CLibEditor {
public:
    explicit CBoltDlg(CDBoltLibs* lib);

private:
    CDBoltLibs* m_pLib;
};

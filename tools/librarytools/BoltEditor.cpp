#include "BoltEditor.h"

CBoltDlg::CBoltDlg(CDBoltLibs* lib) : m_pLib(lib)
{
    Define({}, UseCancelButtons(this, [this] { EndPick(IDOK); }));
}

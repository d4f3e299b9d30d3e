#include "SecEditor.h"

CSecLibDlg::CSecLibDlg(CSecs* lib) : m_pLib(lib)
{
    Define({}, UseCancelButtons(this, [this] { EndPick(IDOK); }));
}

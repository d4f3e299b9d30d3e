#include "PlateEditor.h"

CSBanDlg::CSBanDlg(CSBansLib* lib) : m_pLib(lib)
{
    Define({}, UseCancelButtons(this, [this] { EndPick(IDOK); }));
}

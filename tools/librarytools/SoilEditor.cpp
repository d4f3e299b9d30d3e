#include "SoilEditor.h"

CSoilDlg::CSoilDlg(CSoilsLib* lib) : m_pLib(lib)
{
    Define({}, UseCancelButtons(this, [this] { EndPick(IDOK); }));
}

#include "DeckEditor.h"

CSPlateLibDlg::CSPlateLibDlg(CSPlates* lib) : m_pLib(lib)
{
    Define({}, UseCancelButtons(this, [this] { EndPick(IDOK); }));
}

#include "AnchorRodEditor.h"

CAnchorRodDlg::CAnchorRodDlg(CAnchorRodLibs* lib) : m_pLib(lib)
{
    Define({}, UseCancelButtons(this, [this] { EndPick(IDOK); }));
}

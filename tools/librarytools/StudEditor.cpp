#include "StudEditor.h"

CPinNailDlg::CPinNailDlg(CPinNailLib* lib) : m_pLib(lib)
{
    Define({}, UseCancelButtons(this, [this] { EndPick(IDOK); }));
}

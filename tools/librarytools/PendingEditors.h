// The pages of the load, load case and reinforcement libraries: until their
// editors are built they show the library's tool page without operations.
#pragma once

#include "LibEditor.h"

class CLoads;
class CLCLib;
struct CSBLibs;

template <class Lib>
class TPendingEditor : public CLibEditor {
public:
    explicit TPendingEditor(Lib* /*lib*/) { Define({}, UseCancelButtons(this, [this] { EndPick(IDOK); })); }
};

using CLoadLibDlg = TPendingEditor<CLoads>;
using CLCLibDlg = TPendingEditor<CLCLib>;
using CSBDlg = TPendingEditor<CSBLibs>;

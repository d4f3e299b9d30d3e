// The page of the reinforcement library: until its editor is built it
// shows the library's tool page without operations.
#pragma once

#include "LibEditor.h"

struct CSBLibs;

template <class Lib>
class TPendingEditor : public CLibEditor {
public:
    explicit TPendingEditor(Lib* /*lib*/) { Define({}, UseCancelButtons(this, [this] { EndPick(IDOK); })); }
};

using CSBDlg = TPendingEditor<CSBLibs>;

// The editor rows: for each joint tool, its tabs before the results, book
// and drawing pages, each a page kind with the binding that hands the page
// what it edits of the typed joint (elements, targets, mode, prefix,
// plates). One sheet class serves every row; a joint type that arrives
// later is one more row (and, for a new family, one more binding).
#pragma once

#include <cstdint>
#include <vector>

#include "String.h"

class CLinkBase;
class CPropertyPage;
class CShBase;
class CWnd;
class QWidget;

enum class EPage : int32_t {
    // Basic pages.
    BC_HH_EEP,
    BC_HH_EE,
    BC_HH_EE_X,
    BC_HH_EEJ,
    BC_HH_ET_X,
    BC_HH_TEJ,
    BC_HH_TEJ_EP,
    BC_HH_TEJ_L,
    BC_HH_TTJ,
    BC_HH_TTT,
    BC_HH_TT_T,
    BB_HH_E,
    BB_HH_E_A,
    BB_HH_EE,
    BB_HH_EEJ,
    BB_HH_TTJ,
    Base_RN,
    Base_RE,
    Base_RP,
    Base_JN,
    Niutui,
    WallBeam,
    // Element pages.
    EP,
    EP1,
    Weld,
    WeldButt,
    WeldFillet,
    Bolt,
    BoltFlg,
    BoltL,
    RibRing,
    Plate,
    Pinnail,
    PinnailBoth,
    SBar,
    ShearResistor,
    AnchorRN,
    AnchorJN,
    AnchorWall,
};

// Hands the page what it edits of the sheet's joint (of the row's type).
using FBindPage = void (*)(CPropertyPage& page, CLinkBase& joint);

struct STab {
    EPage page;
    FBindPage bind = nullptr;
};

struct SSheetRow {
    int32_t toolId;
    const char* key;        // the joint tool list's key of the tool
    std::vector<STab> tabs; // before the common three
};

const std::vector<SSheetRow>& SheetRows();
const SSheetRow* FindSheetRow(int32_t toolId);
// The page kind's caption on its tab.
CString PageCaption(EPage page);

// The sheet of the tool id: caption "节点", the parent window, page 0, a
// default joint of the row's type; null for an id without a row or a joint
// type.
CShBase* CreateToolSheet(QWidget* parent, int32_t toolId);

// Field-table pieces the element pages share: a control in the page's grid,
// a group of radio buttons that edits one choice, the library picks of a
// plate and of an anchor rod with their rows and texts, and the page's own
// checks beyond its rule table.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "FieldDialog.h"
#include "LibPick.h"

class CAnchorRod;
class CLinkBanBase;

// A control at (row, col) of the page's grid, span columns wide.
SCtrlDef PageCell(int32_t id, ECtrl kind, const char* caption, int32_t row, int32_t col, int32_t span = 1,
                  bool group = false, const char* items = "");

// Radio buttons in table order as one group; the checked one's index is
// the value. The first carries the value; the others only keep the group
// together in the page's controls.
std::vector<SField> RadioFields(std::vector<SCtrlDef> radios, std::function<int32_t&()> value);

// Pick of a plate from the part plate library tool (mode 3, "pick one"),
// the element's library and plate preset: on OK the element takes the
// library's current library and plate. after runs on either button.
SLibPick PlateLibPick(CLinkBanBase* plate, const char* title, std::function<void()> after);
// The plate pick's rows from row on: the library's name (29019), the
// plate's name (29017) and "..." (29018), under the page's captions.
constexpr int32_t kPlatePickLibraryText = 29019, kPlatePickPlateText = 29017, kPlatePickButton = 29018;
std::vector<SCtrlDef> PlatePickControls(const char* libraryCaption, const char* plateCaption, int32_t row);
// The plate's library and plate names into those rows of the page.
void ShowPlatePickTexts(QWidget* page, const CLinkBanBase* plate);

// Pick of an anchor rod from the anchor-rod library tool (mode 3,
// "柱脚锚栓选择"), the rod's library and rod preset: on OK the rod takes the
// current library and its current rod.
SLibPick AnchorRodLibPick(CAnchorRod* rod, std::function<void()> after);
// The rod's description and its library's name in brackets.
CString AnchorRodText(const CAnchorRod* rod);

// A page's own check that a rule table cannot hold (a bound from another
// value, a rule only while a switch is on): the value against the rule,
// compared as the page rules compare.
struct SPageCheck {
    bool applies;
    double value;
    SInputRule rule;
};
// The first check that applies and refuses its value: its message and
// control, and false; true when none does.
bool FirstPageCheck(const std::vector<SPageCheck>& checks, CString& message, int32_t& id);

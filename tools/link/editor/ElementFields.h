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
#include "Ptr.h"

class CLEleGrid;

class CAnchorRod;
class CBolt;
class CLinkBanBase;
class CSBan;
class CSBans;

// A control at (row, col) of the page's grid, span columns wide.
SCtrlDef PageCell(int32_t id, ECtrl kind, const char* caption, int32_t row, int32_t col, int32_t span = 1,
                  bool group = false, const char* items = "");

// A row over a length a joint or one of its parts keeps, or over a page's
// input read exactly from what the joint stores (a length, an angle): read
// as the float the old entries were (what an entry stores), and a value put
// back is the member's own.
SField StoredLengthField(std::function<double()> get, std::function<void(double)> set, SCtrlDef ctrl);

// The spacing of a grid's columns (cols) or rows, over its own. The grid
// keeps none for a single column or row and takes one only for two or
// more, so this row follows its count's.
SField GridSpacingField(std::function<CLEleGrid*()> grid, bool cols, SCtrlDef ctrl);

// Radio buttons in table order as one group; the checked one's index is
// the value. The first carries the value; the others only keep the group
// together in the page's controls.
std::vector<SField> RadioFields(std::vector<SCtrlDef> radios, std::function<double()> get,
                                std::function<void(double)> set);

// Pick of a plate from the part plate library tool under the title, in the
// tool's mode (3: any library; 4: a library; 5: within the preset one), the
// given library and plate preset where there are: on OK take gets the tool's
// current library and its current plate (either may be null). after runs on
// either button.
using FPlateTake = std::function<void(const CPtr<CSBans>& library, const CPtr<CSBan>& plate)>;
SLibPick PlatePick(int32_t mode, const CString& title, const CPtr<CSBans>& library, const CPtr<CSBan>& plate,
                   FPlateTake take, std::function<void()> after = {});
// The plate pick of an element (mode 3), its library and plate preset or
// none: on OK the element takes the current library and its current plate,
// and keeps both when the choice has no plate.
enum class EPlatePreset { Element, None };
SLibPick PlateLibPick(CLinkBanBase* plate, const char* title, std::function<void()> after,
                      EPlatePreset preset = EPlatePreset::Element);
// The plate pick of an element through ChoosePlate (the tool's dialog, or
// the chooser installed), in the mode, the element's library and plate
// preset or none: on OK the element takes the plate, and with
// LibraryAndPlate the library that holds it too. The plate chosen; null on
// Cancel, the element then as it was.
enum class EPlateTakes { Plate, LibraryAndPlate };
CPtr<CSBan> ChooseElementPlate(QWidget* page, CLinkBanBase& element, const CString& title, int32_t mode,
                               EPlatePreset preset, EPlateTakes takes);
// The plate pick's rows from row on: the library's name (29019), the
// plate's name (29017) and "..." (29018), under the page's captions.
constexpr int32_t kPlatePickLibraryText = 29019, kPlatePickPlateText = 29017, kPlatePickButton = 29018;
std::vector<SCtrlDef> PlatePickControls(const char* libraryCaption, const char* plateCaption, int32_t row);
// The plate's library and plate names into those rows of the page.
void ShowPlatePickTexts(QWidget* page, const CLinkBanBase* plate);

// Pick of an anchor rod from the anchor-rod library tool (mode 3,
// "柱脚锚栓选择"), the rod's library and rod preset: on OK the rod takes the
// current library and its current rod, then taken runs (with or without a
// rod chosen); after runs on either button.
SLibPick AnchorRodLibPick(CAnchorRod* rod, std::function<void()> after, std::function<void()> taken = {});
// Pick of a joint bolt from the bolt library tool (mode 3) under the title,
// the bolt's library and bolt preset: on OK the bolt takes the current
// library and, when there is one, its current bolt, then taken runs; after
// runs on either button.
SLibPick BoltLibPick(CBolt* bolt, const char* title, std::function<void()> after, std::function<void()> taken = {});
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
// Appends a check of the value for each rule (an element's rows of one
// field, taken for the page's control), applying when applies.
void AddPageChecks(std::vector<SPageCheck>& checks, bool applies, double value, const std::vector<SInputRule>& rules);

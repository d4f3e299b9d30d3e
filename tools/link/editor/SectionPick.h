// The picks of the basic pages through the library tools. Section picks:
// the section tool of the section's class edits a copy in its pick mode (4),
// so that a cancelled pick leaves the page's section, and the joint sharing
// it, as they were. Plate-library picks: the part plate library tool offers
// its libraries with the current one preset.
#pragma once

#include <cstdint>
#include <functional>

#include "Ptr.h"

class CSBan;
class CSBans;
class CString;
class CSecBase;
class QWidget;

// Edits the copy for the page; true when the engineer took the choice (the
// copy then holds it). The default asks the installed section tool in its
// pick dialog; without that tool it answers false.
using FSectionEditor = std::function<bool(QWidget* page, CSecBase& copy)>;
// Installs an editor (empty restores the tool's); returns the previous.
FSectionEditor SetSectionEditor(FSectionEditor editor);

// The pick on the page's section: on OK the section takes the choice (the
// joint that shares it too) and true; otherwise nothing changes.
bool PickSection(QWidget* page, const CPtr<CSecBase>& section);

// Chooses a part plate library, the given one (and its plate) preset; null
// when cancelled or when the library tool is not installed.
using FPlateLibraryChooser = std::function<CPtr<CSBans>(QWidget* page, const CPtr<CSBans>& current)>;
FPlateLibraryChooser SetPlateLibraryChooser(FPlateLibraryChooser chooser);
CPtr<CSBans> ChoosePlateLibrary(QWidget* page, const CPtr<CSBans>& current);

// Chooses a plate of the part plate libraries, the given library and plate
// preset, under the title, in the tool's mode (3: any library; 5: within the
// current one); null when cancelled or when the library tool is not
// installed.
using FPlateChooser = std::function<CPtr<CSBan>(QWidget* page, const CPtr<CSBans>& library, const CPtr<CSBan>& plate,
                                                const CString& title)>;
FPlateChooser SetPlateChooser(FPlateChooser chooser);
CPtr<CSBan> ChoosePlate(QWidget* page, const CPtr<CSBans>& library, const CPtr<CSBan>& plate, const CString& title,
                        int32_t mode);

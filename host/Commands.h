// The host's commands: their ids (kept, so task links, hot spots and menus
// name the same numbers), and one table of (id, text, key, status) from
// which the menus, the tool bar, the accelerators and the status texts are
// built.
#pragma once

#include <cstdint>
#include <vector>

namespace cmd {
// Project (File menu).
constexpr uint32_t FileNew = 57600;
constexpr uint32_t FileOpen = 57601;
constexpr uint32_t FileClose = 57602;
constexpr uint32_t FileSave = 57603;
constexpr uint32_t FileSaveAs = 57604;
constexpr uint32_t RecentFirst = 57616; // recent project i is RecentFirst + i
constexpr uint32_t RecentLast = 57631;
constexpr uint32_t AppExit = 57665;
// View menu.
constexpr uint32_t ToolBarsPlaceholder = 32771;
constexpr uint32_t ViewTaskPane = 109;
constexpr uint32_t ViewToolBar = 59392;
constexpr uint32_t ViewStatusBar = 59393;
// Tools menu.
constexpr uint32_t ToolsStart = 32840;
constexpr uint32_t ToolsResults = 32841;
constexpr uint32_t ToolsSections = 32842;
constexpr uint32_t ToolsMembers = 32844;
constexpr uint32_t ToolsComposite = 32845;
constexpr uint32_t ToolsFoundation = 32846;
constexpr uint32_t ToolsJoints = 32847;
constexpr uint32_t ToolsLibraries = 32848;
constexpr uint32_t Options = 32836;
// Window menu.
constexpr uint32_t WindowStartPage = 32833;
constexpr uint32_t WindowPrev = 32827;
constexpr uint32_t WindowNext = 32828;
constexpr uint32_t WindowClose = 32834;
constexpr uint32_t WindowCloseAll = 32835;
// Help menu.
constexpr uint32_t Help = 57670;
constexpr uint32_t HomePage = 32829;
constexpr uint32_t Forum = 32830;
constexpr uint32_t Update = 32831;
constexpr uint32_t Mail = 32832;
constexpr uint32_t About = 57664;
// The tray menu's "显示".
constexpr uint32_t TrayShow = 32838;
// The results page's tasks.
constexpr uint32_t OpenResult = 114;
constexpr uint32_t DeleteResult = 115;
constexpr uint32_t SaveToResults = 116;
constexpr uint32_t RenameResult = 118;
constexpr uint32_t CopyResult = 1128;
// The tasks of the other programs that the start page links to.
constexpr uint32_t SiblingFirst = 121;
constexpr uint32_t SiblingLast = 127;
} // namespace cmd

struct SCommand {
    uint32_t id;
    // The menu text; what follows a tab names the key.
    const char* text;
    // The key, in Qt's words ("Ctrl+N"); empty for none.
    const char* key;
    // The status-line text, a line break and the tool tip.
    const char* status;
};

// The command of the id, or null.
const SCommand* FindCommand(uint32_t id);

// The menus: a title and its items, 0 for a separator.
struct SMenu {
    const char* title;
    std::vector<uint32_t> items;
};

// The frame's menus while no view is open, in order (with the Tools menu).
const std::vector<SMenu>& FrameMenus();
// The Help menu while a view is open (its items in another order).
const SMenu& ViewHelpMenu();
// The tool bar's buttons, 0 for a separator.
const std::vector<uint32_t>& ToolBarButtons();
// The page caption each family command of the Tools menu shows; null for
// other commands.
const char* FamilyCaption(uint32_t id);

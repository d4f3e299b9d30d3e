// One way for every page of the joint editor to pick from a library tool:
// a pick is a row (tool, mode, title, what is preset, what OK takes, what
// runs after either button). A pick whose tool has no tool item does
// nothing, silently; Cancel leaves the element as it was.
#pragma once

#include <cstdint>
#include <functional>

#include "LibData.h"
#include "String.h"

class CSecBase;
class QWidget;

// The library tools the pages pick from.
enum : int32_t {
    kToolMaterials = QD_TOOL_MATS,
    kToolBolts = QD_TOOL_DBOLTS,
    kToolBars = QD_TOOL_SBLIBS, // kind 2: bar schemes, kind 3: stud bars
    kToolPlates = QD_TOOL_SBANS,
    kToolAnchors = QD_TOOL_ANCHORRODS,
    kToolStuds = QD_TOOL_PINNAILS,
};

struct SLibPick {
    int32_t tool = 0; // the tool id (the section tool's: SectionToolId)
    int32_t mode = 3; // 3: pick one item; 4: edit the data given
    CString title;
    void* data = nullptr;         // handed to the tool item (the section in mode 4)
    std::function<void()> preset; // before the dialog: the library's current entries
    std::function<void()> take;   // on OK: the choice into the element, its texts
    std::function<void()> after;  // after either button (a refresh, a change, a design)
};

// Runs the pick on the page; true when OK was pressed (take ran). Without a
// tool item for the tool nothing runs, not even after, and the answer is
// false.
bool RunLibPick(QWidget* page, const SLibPick& pick);

// The tool id of a section's class (CToolRegister); −1 for none.
int32_t SectionToolId(const CSecBase& section);

// Tests answer the dialog instead of showing it: true for OK. The answer may
// set the library's current entries as the engineer's choice would. While a
// dialog answerer is installed every tool counts as having an item.
using FLibDialog = std::function<bool(int32_t tool, int32_t mode, const CString& title)>;
FLibDialog SetLibDialog(FLibDialog dialog);

// Sets a fix flag for the length of a design and puts the flag into its
// normal state on every way out: bolt groups, end plates and anchor rods
// clear during and set after; bar groups set during and clear after.
class CFixFlagScope {
public:
    CFixFlagScope(std::function<void(bool)> set, bool during, bool after) : m_set(std::move(set)), m_after(after)
    {
        m_set(during);
    }
    ~CFixFlagScope() { m_set(m_after); }
    CFixFlagScope(const CFixFlagScope&) = delete;
    CFixFlagScope& operator=(const CFixFlagScope&) = delete;

private:
    std::function<void(bool)> m_set;
    bool m_after;
};

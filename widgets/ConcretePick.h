// "其它..." of a concrete list: the material tool (45) in its concrete pick
// mode (5) under the title "材料表", the held concrete preset. Every page with
// such a list asks through here. Inline, so that Widgets itself stays free of
// the element library: only the tools that hold materials compile it.
#pragma once

#include <functional>

#include "DlgForTool.h"
#include "LibData.h"
#include "Mats.h"
#include "Ptr.h"
#include "Tools.h"

class CWnd;

// Replaces the tool's dialog (tests script the pick; empty restores the
// tool).
using FConcretePicker = std::function<CPtr<CMatConcrete>(CWnd* owner, const CPtr<CMatConcrete>& current)>;

namespace concretepick {

inline FConcretePicker& Picker()
{
    static FConcretePicker picker;
    return picker;
}

inline CPtr<CMatConcrete> PickInTool(CWnd* owner, const CPtr<CMatConcrete>& current)
{
    CMats* mats = GetLibData<CMats>(QD_TOOL_MATS);
    CTools* tools = CTools::GetTools();
    CTool tool = tools ? tools->GetTool(QD_TOOL_MATS) : CTool();
    IToolItem* item = tool.GetToolItem();
    if (!mats || !item)
        return CPtr<CMatConcrete>();
    if (current)
        mats->SetCurMatConcrete(current->GetID());
    item->SetParam(5, owner, nullptr);
    CDlgForTool dlg(item, 5, "材料表", owner, 0);
    if (dlg.exec() != IDOK)
        return CPtr<CMatConcrete>();
    return mats->GetCurMatConcrete();
}

} // namespace concretepick

// The library's current concrete when the engineer took it; null on Cancel
// or when the material tool is not installed.
inline CPtr<CMatConcrete> PickOtherConcrete(CWnd* owner, const CPtr<CMatConcrete>& current)
{
    FConcretePicker& picker = concretepick::Picker();
    return picker ? picker(owner, current) : concretepick::PickInTool(owner, current);
}

// Returns the previous picker.
inline FConcretePicker SetConcretePicker(FConcretePicker picker)
{
    FConcretePicker previous = std::move(concretepick::Picker());
    concretepick::Picker() = std::move(picker);
    return previous;
}

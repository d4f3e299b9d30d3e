#include "ConcretePick.h"

#include "DlgForTool.h"
#include "LibData.h"
#include "Mats.h"
#include "Tools.h"

namespace {

FConcretePicker& Picker()
{
    static FConcretePicker picker;
    return picker;
}

CPtr<CMatConcrete> PickInTool(CWnd* owner, const CPtr<CMatConcrete>& current)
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

} // namespace

CPtr<CMatConcrete> PickOtherConcrete(CWnd* owner, const CPtr<CMatConcrete>& current)
{
    return Picker() ? Picker()(owner, current) : PickInTool(owner, current);
}

FConcretePicker SetConcretePicker(FConcretePicker picker)
{
    FConcretePicker previous = std::move(Picker());
    Picker() = std::move(picker);
    return previous;
}

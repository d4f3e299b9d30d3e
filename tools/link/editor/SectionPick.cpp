#include "SectionPick.h"

#include <memory>

#include "DlgForTool.h"
#include "SecBase.h"
#include "ToolRegister.h"
#include "Tools.h"
#include "WndBase.h"

namespace {

bool EditInTool(QWidget* page, CSecBase& copy)
{
    CTools* tools = CTools::GetTools();
    const int32_t type = CToolRegister::Inst().GetType(copy.GetType());
    CTool tool = tools && type >= 0 ? tools->GetTool(type) : CTool();
    IToolItem* item = tool.GetToolItem();
    if (!item)
        return false;
    item->SetParam(4, ToWnd(page), &copy);
    CDlgForTool dlg(item, 4, copy.GetDefaultDesc(), ToWnd(page), 0);
    if (dlg.exec() != IDOK)
        return false;
    const auto* chosen = static_cast<const CSecBase*>(item->GetData());
    if (chosen && chosen != &copy)
        copy.CopyFrom(*chosen);
    return chosen != nullptr;
}

FSectionEditor& Editor()
{
    static FSectionEditor editor;
    return editor;
}

} // namespace

FSectionEditor SetSectionEditor(FSectionEditor editor)
{
    FSectionEditor previous = std::move(Editor());
    Editor() = std::move(editor);
    return previous;
}

bool PickSection(QWidget* page, const CPtr<CSecBase>& section)
{
    if (!section)
        return false;
    std::unique_ptr<CSecBase> copy(static_cast<CSecBase*>(section->Clone()));
    const bool taken = Editor() ? Editor()(page, *copy) : EditInTool(page, *copy);
    if (!taken)
        return false;
    section->CopyFrom(*copy);
    return true;
}

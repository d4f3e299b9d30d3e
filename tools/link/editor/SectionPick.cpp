#include "SectionPick.h"

#include <memory>

#include "DlgForTool.h"
#include "LibData.h"
#include "SBan.h"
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

// The part plate library tool's id.
constexpr int32_t kPlateLibraryTool = 50;

CPtr<CSBans> ChooseInTool(QWidget* page, const CPtr<CSBans>& current)
{
    CTools* tools = CTools::GetTools();
    CTool tool = tools ? tools->GetTool(kPlateLibraryTool) : CTool();
    IToolItem* item = tool.GetToolItem();
    auto* libs = GetLibData<CSBansLib>(kPlateLibraryTool);
    if (!item || !libs)
        return CPtr<CSBans>();
    if (current)
        libs->SetCurSBans(current->GetID());
    item->SetParam(4, ToWnd(page), nullptr);
    CDlgForTool dlg(item, 4, "零件钢板库选择", ToWnd(page), 0);
    if (dlg.exec() != IDOK)
        return CPtr<CSBans>();
    return libs->GetCurSBans();
}

CPtr<CSBan> ChoosePlateInTool(QWidget* page, const CPtr<CSBans>& library, const CPtr<CSBan>& plate,
                              const CString& title)
{
    CTools* tools = CTools::GetTools();
    CTool tool = tools ? tools->GetTool(kPlateLibraryTool) : CTool();
    IToolItem* item = tool.GetToolItem();
    auto* libs = GetLibData<CSBansLib>(kPlateLibraryTool);
    if (!item || !libs)
        return CPtr<CSBan>();
    if (library) {
        libs->SetCurSBans(library->GetID());
        if (plate)
            library->SetCurSBan(plate->GetID());
    }
    item->SetParam(5, ToWnd(page), nullptr);
    CDlgForTool dlg(item, 5, title, ToWnd(page), 0);
    if (dlg.exec() != IDOK || !libs->GetCurSBans())
        return CPtr<CSBan>();
    return libs->GetCurSBans()->GetCurSBan();
}

FPlateChooser& PlateChooser()
{
    static FPlateChooser chooser;
    return chooser;
}

FPlateLibraryChooser& Chooser()
{
    static FPlateLibraryChooser chooser;
    return chooser;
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

FPlateLibraryChooser SetPlateLibraryChooser(FPlateLibraryChooser chooser)
{
    FPlateLibraryChooser previous = std::move(Chooser());
    Chooser() = std::move(chooser);
    return previous;
}

CPtr<CSBans> ChoosePlateLibrary(QWidget* page, const CPtr<CSBans>& current)
{
    return Chooser() ? Chooser()(page, current) : ChooseInTool(page, current);
}

FPlateChooser SetPlateChooser(FPlateChooser chooser)
{
    FPlateChooser previous = std::move(PlateChooser());
    PlateChooser() = std::move(chooser);
    return previous;
}

CPtr<CSBan> ChoosePlate(QWidget* page, const CPtr<CSBans>& library, const CPtr<CSBan>& plate, const CString& title)
{
    return PlateChooser() ? PlateChooser()(page, library, plate, title) : ChoosePlateInTool(page, library, plate, title);
}

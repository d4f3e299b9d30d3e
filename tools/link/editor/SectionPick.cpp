// The section and plate-library picks of the basic pages and the choosers
// set in their place.
#include "SectionPick.h"

#include <memory>

#include "DlgForTool.h"
#include "ElementFields.h"
#include "LibData.h"
#include "LibPick.h"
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

CPtr<CSBans> ChooseInTool(QWidget* page, const CPtr<CSBans>& current)
{
    auto* libs = GetLibData<CSBansLib>(kToolPlates);
    if (!libs)
        return CPtr<CSBans>();
    SLibPick pick;
    pick.tool = kToolPlates;
    pick.mode = 4;
    pick.title = "零件钢板库选择";
    pick.preset = [&] {
        if (current)
            libs->SetCurSBans(current->GetID());
    };
    return RunLibPick(page, pick) ? libs->GetCurSBans() : CPtr<CSBans>();
}

CPtr<CSBan> ChoosePlateInTool(QWidget* page, const CPtr<CSBans>& library, const CPtr<CSBan>& plate,
                              const CString& title, int32_t mode)
{
    auto* libs = GetLibData<CSBansLib>(kToolPlates);
    if (!libs)
        return CPtr<CSBan>();
    CPtr<CSBan> chosen;
    RunLibPick(page, PlatePick(mode, title, library, plate,
                               [&chosen](const CPtr<CSBans>&, const CPtr<CSBan>& current) { chosen = current; }));
    return chosen;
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

CPtr<CSBan> ChoosePlate(QWidget* page, const CPtr<CSBans>& library, const CPtr<CSBan>& plate, const CString& title,
                        int32_t mode)
{
    return PlateChooser() ? PlateChooser()(page, library, plate, title)
                          : ChoosePlateInTool(page, library, plate, title, mode);
}

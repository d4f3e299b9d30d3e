// The running of a library pick, a section's tool id and the dialog answerer
// that may stand in for the library tool.
#include "LibPick.h"

#include "DlgForTool.h"
#include "SecBase.h"
#include "ToolRegister.h"
#include "Tools.h"
#include "WndBase.h"

namespace {

FLibDialog& Answerer()
{
    static FLibDialog answerer;
    return answerer;
}

} // namespace

FLibDialog SetLibDialog(FLibDialog dialog)
{
    FLibDialog previous = std::move(Answerer());
    Answerer() = std::move(dialog);
    return previous;
}

int32_t SectionToolId(const CSecBase& section)
{
    return CToolRegister::Inst().GetType(section.GetType());
}

bool RunLibPick(QWidget* page, const SLibPick& pick)
{
    bool ok = false;
    if (Answerer()) {
        if (pick.preset)
            pick.preset();
        ok = Answerer()(pick.tool, pick.mode, pick.title);
    } else {
        CTools* tools = CTools::GetTools();
        CTool tool = tools && pick.tool >= 0 ? tools->GetTool(pick.tool) : CTool();
        IToolItem* item = tool.GetToolItem();
        if (!item)
            return false;
        if (pick.preset)
            pick.preset();
        item->SetParam(pick.mode, ToWnd(page), pick.data);
        CDlgForTool dlg(item, pick.mode, pick.title, ToWnd(page), 0);
        ok = dlg.exec() == IDOK;
    }
    if (ok && pick.take)
        pick.take();
    if (pick.after)
        pick.after();
    return ok;
}

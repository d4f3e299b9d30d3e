// The plate pick from the plate library tool.
#include "PlatePick.h"

#include "DlgForTool.h"
#include "LibData.h"
#include "MessageSink.h"
#include "SBan.h"
#include "Tools.h"

bool PickPlate(CWnd* page, const CPtr<CSBans>& own, CPtr<CSBan>& plate, const char* title)
{
    CTools* tools = CTools::GetTools();
    CTool tool = tools ? tools->GetTool(QD_TOOL_SBANS) : CTool();
    IToolItem* item = tool.GetToolItem();
    auto* libs = item ? static_cast<CSBansLib*>(item->GetData()) : nullptr;
    if (!libs) {
        QdMessageBox("对应的项目没有安装！", MB_OK);
        return false;
    }
    if (own)
        libs->SetCurSBans(own->GetID());
    item->SetParam(5, page, nullptr);
    CPtr<CSBans> current = libs->GetCurSBans();
    if (current && plate)
        current->SetCurSBan(plate->GetID());
    CDlgForTool dlg(item, 5, title, page, 0);
    if (dlg.exec() != IDOK)
        return false;
    current = libs->GetCurSBans();
    CPtr<CSBan> chosen = current ? current->GetCurSBan() : CPtr<CSBan>();
    if (!chosen)
        return false;
    plate = chosen;
    return true;
}

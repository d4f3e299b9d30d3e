// The design sheet: its pages added, the working copy moved to and from their
// field tables, and the design run from them.
#include "DesignSheet.h"

#include <QLayout>

#include "DesignToolItem.h"
#include "WndBase.h"

CDesignSheet::CDesignSheet(const CString& title, int32_t toolId, QWidget* parent)
    : CPropertySheet(parent), m_strTitle(title), m_nToolId(toolId)
{
    setWindowTitle(ToQString(title));
    // The pages keep 2 pixels inside the sheet on every side.
    if (layout())
        layout()->setContentsMargins(2, 2, 2, 2);
    // The tool view that shows the sheet may go first; the item deletes it.
    KeepWindow(this);
}

CDesignSheet::~CDesignSheet() = default;

void CDesignSheet::AddInputPage(CPgDesign* page, bool quiet)
{
    m_Inputs.push_back({page, quiet});
    AddPage(page);
}

bool CDesignSheet::CreateWnd(CWnd* parent)
{
    QWidget* host = ToWidget(parent);
    if (!host)
        return false;
    UpdatePages();
    m_bWndCreated = true;
    ShowInHost(host);
    return true;
}

void CDesignSheet::UpdatePages()
{
    for (const SInput& in : m_Inputs)
        in.page->Table().CopyFromDesign(Design());
    PagesFromDesign();
    for (const SInput& in : m_Inputs)
        in.page->ShowValues();
}

void CDesignSheet::UpdateDesign()
{
    uint32_t marks = 0;
    for (const SInput& in : m_Inputs) {
        const std::set<int32_t> refused =
            in.page->TakeInput(in.quiet ? CInputRules::MODE_SILENT : CInputRules::MODE_MESSAGEBOX);
        in.page->Table().CopyToDesign(Design(), refused, marks);
    }
    DesignFromPages();
    if (marks & MARK_CHANGED)
        m_bChanged = true;
    if (marks & MARK_REGENERATE)
        m_bRegenerate = true;
}

void CDesignSheet::Calculate()
{
    UpdateDesign();
    Design().Design();
    m_bChanged = false;
}

void CDesignSheet::RefreshDesignation()
{
    if (!m_pItem)
        return;
    m_pItem->SetDesc(m_pItem->GetDefaultDesc());
    if (CWnd* wnd = m_pItem->GetWnd()) {
        const CString desc = m_pItem->GetDesc();
        wnd->SendMessage(WM_REFRESHDESC, reinterpret_cast<uintptr_t>(&desc), 0);
    }
}

// The joint editor's sheet: the window, applying the pages, automatic
// design, recheck and the book.
#include "LinkSheet.h"

#include <QApplication>
#include <QLayout>

#include "LinkBeamSecI.h"
#include "LinkPages.h"
#include "WndBase.h"

CShBase::CShBase(const CString& caption, QWidget* parent, std::unique_ptr<CLinkBase> joint, int32_t toolId)
    : CPropertySheet(parent), m_strCaption(caption), m_pLink(std::move(joint)), m_nToolId(toolId)
{
    setWindowTitle(ToQString(caption));
    // The tabs keep 2 pixels inside the sheet on every side.
    if (layout())
        layout()->setContentsMargins(2, 2, 2, 2);
    // The view may go first; the tool item deletes the sheet.
    KeepWindow(this);
}

CShBase::~CShBase() = default;

bool CShBase::CreateWnd(CWnd* parent)
{
    QWidget* host = ToWidget(parent);
    if (!host)
        return false;
    m_bReady = true;
    ShowInHost(host);
    return true;
}

void CShBase::RefreshActivePage()
{
    if (CPropertyPage* page = GetActivePage(); page && m_bReady)
        page->OnSetActive();
}

bool CShBase::AutoDesign()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = m_pLink->AutoDesignWithBackup();
    QApplication::restoreOverrideCursor();
    return ok;
}

void CShBase::ResetBoltLayout()
{
    if (!m_pLink->InputRefusal().IsEmpty())
        return;
    // Only beam joints have a bolt layout to centre.
    if (auto* beam = dynamic_cast<CLinkBeamSecI*>(m_pLink.get()))
        beam->CenterBolts();
    m_pLink->Generate();
}

void CShBase::Generate()
{
    // A stored count or length the pages refuse could make geometry without
    // end.
    if (m_pLink->InputRefusal().IsEmpty())
        m_pLink->Generate();
}

void CShBase::Recheck(bool say)
{
    if (m_pLink->RefuseInput(say))
        return;
    m_pLink->Generate();
    m_pLink->Check();
}

void CShBase::WriteCalcBook(COutput& out)
{
    m_pLink->WriteCalcBook(out);
}

void CShBase::ApplyPages()
{
    // Only the page shown: every other page wrote its values when it was
    // left and reads the joint again when it is shown, so what it still
    // holds may be older than the joint (an automatic design or a re-check
    // on another page since) and must not go back over it.
    if (auto* page = dynamic_cast<CPgLink*>(GetActivePage()); page && page->IsVisited())
        page->ApplyToLink();
}

CShBase* LinkSheetOf(const QWidget* page)
{
    for (QWidget* w = page ? page->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto* sheet = dynamic_cast<CShBase*>(w))
            return sheet;
    return nullptr;
}

// Property sheets: pages added as tabs, a tab change that asks the page left
// first, and the sheet shown inside its host window.
#include "PropertySheet.h"

#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

CPropertyPage::CPropertyPage(const CString& caption, std::vector<SCtrlDef> controls)
    : CDialog(std::move(controls)), m_strCaption(caption)
{
}

CPropertySheet::CPropertySheet(QWidget* parent)
    : CQdWnd(parent), m_pTabs(new QTabBar(this)), m_pStack(new QStackedWidget(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pTabs);
    layout->addWidget(m_pStack, 1);
    QObject::connect(m_pTabs, &QTabBar::currentChanged, this, [this](int i) { OnTabChanged(i); });
}

void CPropertySheet::AddPage(CPropertyPage* page)
{
    m_Pages.push_back(page);
    page->Create(m_pStack);
    m_pStack->addWidget(page);
    // The first tab added becomes current and is activated through the
    // change handler.
    m_pTabs->addTab(ToQString(page->GetCaption()));
}

void CPropertySheet::ShowInHost(QWidget* host)
{
    setParent(host);
    setGeometry(host->rect());
    show();
    SetActivePage(0);
    if (CPropertyPage* page = GetActivePage())
        page->OnSetActive();
}

bool CPropertySheet::SetActivePage(int32_t index)
{
    if (index < 0 || index >= GetPageCount())
        return false;
    m_pTabs->setCurrentIndex(index);
    return m_nActive == index;
}

void CPropertySheet::OnTabChanged(int32_t index)
{
    if (index == m_nActive || index < 0)
        return;
    if (m_nActive >= 0 && !GetPage(m_nActive)->OnKillActive()) {
        const QSignalBlocker block(m_pTabs);
        m_pTabs->setCurrentIndex(m_nActive);
        return;
    }
    m_nActive = index;
    m_pStack->setCurrentIndex(index);
    GetPage(index)->OnSetActive();
}

// Property sheets and pages: the design tools show their input, result,
// report and drawing pages as tabs. Leaving a page asks it first
// (OnKillActive false keeps its tab); the page shown is told (OnSetActive).
#pragma once

#include <vector>

#include "Dialog.h"

class QStackedWidget;
class QTabBar;

class CPropertyPage : public CDialog {
public:
    explicit CPropertyPage(const CString& caption, std::vector<SCtrlDef> controls = {});

    const CString& GetCaption() const { return m_strCaption; }
    // The page becomes the one shown.
    virtual bool OnSetActive() { return true; }
    // The page is about to be left; false keeps it shown (it tells why).
    virtual bool OnKillActive() { return true; }

private:
    CString m_strCaption;
};

class CPropertySheet : public CQdWnd {
public:
    explicit CPropertySheet(QWidget* parent = nullptr);

    // The sheet owns its pages; the first one added is shown.
    void AddPage(CPropertyPage* page);
    int32_t GetPageCount() const { return static_cast<int32_t>(m_Pages.size()); }
    CPropertyPage* GetPage(int32_t index) const { return m_Pages.at(static_cast<size_t>(index)); }
    int32_t GetActiveIndex() const { return m_nActive; }
    CPropertyPage* GetActivePage() const { return m_nActive >= 0 ? GetPage(m_nActive) : nullptr; }
    // False when the page shown refuses to be left.
    bool SetActivePage(int32_t index);
    // Fills the host window and shows the first page, activated: how a tool
    // view shows its sheet.
    void ShowInHost(QWidget* host);

private:
    void OnTabChanged(int32_t index);

    QTabBar* m_pTabs;
    QStackedWidget* m_pStack;
    std::vector<CPropertyPage*> m_Pages;
    int32_t m_nActive = -1;
};

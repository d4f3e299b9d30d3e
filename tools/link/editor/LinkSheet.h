// The joint editor's sheet: the tabbed window that edits one joint. It owns
// a joint of its own, separate from the tool item's: the item copies its
// joint in before the window is made and copies it back to save. The pages
// reach the joint only through the sheet and its services.
#pragma once

#include <cstdint>
#include <memory>

#include "Link.h"
#include "PropertySheet.h"

class COutput;
class CWnd;

class CShBase : public CPropertySheet {
public:
    // The sheet takes the joint (a default one of the tool's type).
    CShBase(const CString& caption, QWidget* parent, std::unique_ptr<CLinkBase> joint, int32_t toolId);
    ~CShBase() override;

    ILink* GetLink() const { return m_pLink.get(); }
    CLinkBase* Joint() const { return m_pLink.get(); }
    int32_t GetToolId() const { return m_nToolId; }
    const CString& GetCaption() const { return m_strCaption; }

    // The window: a visible child filling the parent, its first page shown.
    // False without a parent window.
    bool CreateWnd(CWnd* parent);
    // Pages do nothing on activation before the window exists (the sheet
    // activates its first page as it adds it).
    bool IsReady() const { return m_bReady; }

    // New data in the joint: the page shown reads them again, so that it
    // does not write its old values over them when it is left.
    void RefreshActivePage();

    // Services of the pages, on the sheet's joint.
    // The automatic design with rollback (wait cursor); on false the joint
    // is as before and its message says why.
    bool AutoDesign();
    // Neither builds geometry from inputs the joint refuses (the last
    // geometry stays).
    void ResetBoltLayout();
    void Generate();
    // Generate, then every check; with inputs the joint refuses neither,
    // the results holding the reason (said too with say).
    void Recheck(bool say = false);
    void WriteCalcBook(COutput& out);
    // What the page shown holds goes into the joint, as it stands (nothing
    // is validated); the other pages wrote theirs when they were left.
    void ApplyPages();

private:
    CString m_strCaption;
    std::unique_ptr<CLinkBase> m_pLink;
    int32_t m_nToolId;
    bool m_bReady = false;
};

// The sheet a page belongs to, through its parent windows; null outside one.
CShBase* LinkSheetOf(const QWidget* page);

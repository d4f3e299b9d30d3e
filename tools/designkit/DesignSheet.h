// The property sheet of a member design tool: its pages, a working copy of
// the design that the pages edit, and the transfers between them. The
// transfers run over the pages' field tables (CPgDesign): UpdatePages copies
// the design into the page values, UpdateDesign copies the values that pass
// their pages' checks back (a refused value never reaches the design: the
// design keeps its own), and Calculate brings the design's results up to
// date. A sheet adds what its table cannot say (sections, derived switches)
// in the two hooks.
#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "DesignPage.h"
#include "MemDesign.h"
#include "PropertySheet.h"
#include "Ptr.h"

class CDesignItemBase;
class CGraph;
class COutput;

class CDesignSheet : public CPropertySheet {
public:
    CDesignSheet(const CString& title, int32_t toolId, QWidget* parent);
    ~CDesignSheet() override;

    const CString& GetTitle() const { return m_strTitle; }
    int32_t GetToolId() const { return m_nToolId; }
    virtual CMemDesign& Design() = 0;

    // The sheet's window: UpdatePages, then a visible child filling the
    // parent, with its first page activated. False without a parent window.
    bool CreateWnd(CWnd* parent);
    bool IsWndCreated() const { return m_bWndCreated; }

    // Design to pages (values and, once they exist, controls).
    virtual void UpdatePages();
    // Pages to design: each input page's controls are read and tested (its
    // first failure shown), then every value that passed is copied.
    virtual void UpdateDesign();
    // UpdateDesign, then the design's run.
    virtual void Calculate();
    // Lends the writer to the design for one run (null takes it back).
    virtual void SetReportWriter(COutput* out) { Design().m_pOutput = out; }
    // The design's own book, for sheets whose book is not a run of the
    // design (the report kind that asks for it); nothing by default.
    virtual void WriteBook(COutput& /*out*/) {}
    // The design's drawing of a kind (the drawings tab asks for it); empty
    // by default.
    virtual CPtr<CGraph> GetDrawing(int32_t /*kind*/) { return CPtr<CGraph>(); }

    // The item that shows the sheet, handed over by tools whose description
    // is their design's designation.
    void SetToolItem(CDesignItemBase* item) { m_pItem = item; }
    CDesignItemBase* GetToolItem() const { return m_pItem; }
    // The designation of the design (empty for tools without one).
    virtual CString GetDesignation() const { return CString(); }
    // The item takes the designation as its description, and the window the
    // host gave the item hears of it (WM_REFRESHDESC, the new description as
    // its first parameter), so that the tool view retitles its tab.
    void RefreshDesignation();

    bool IsChanged() const { return m_bChanged; }
    bool IsRegenerate() const { return m_bRegenerate; }

protected:
    // An input page: its fields take part in the transfers. quiet: in
    // UpdateDesign its checks show nothing (it still refuses what breaks
    // them).
    void AddInputPage(CPgDesign* page, bool quiet = false);
    // Any other page (results, book, drawings).
    void AddOtherPage(CPropertyPage* page) { AddPage(page); }

    // What the field tables cannot say: after the values came from the
    // design, after they went into it.
    virtual void PagesFromDesign() {}
    virtual void DesignFromPages() {}

    bool m_bChanged = true;     // results do not match the inputs
    bool m_bRegenerate = false; // the analysis model must be rebuilt

private:
    CString m_strTitle;
    int32_t m_nToolId;
    bool m_bWndCreated = false;
    CDesignItemBase* m_pItem = nullptr;
    struct SInput {
        CPgDesign* page;
        bool quiet;
    };
    std::vector<SInput> m_Inputs;
};

// The sheet over a design of class D, held by value.
template <class D>
class CDesignSheetT : public CDesignSheet {
public:
    using CDesignSheet::CDesignSheet;
    CMemDesign& Design() override { return m_Design; }
    D& GetDesign() { return m_Design; }

protected:
    D m_Design;
};

// What the roof and column bracing sheets share: the calculation driven by
// the changed and regenerate marks, the member grid of the section pages
// with its selection and section assignment, the section menu, and the
// check rows of the result pages.
#pragma once

#include <cstdint>
#include <vector>

#include "BraceDesign.h"
#include "DesignSheet.h"
#include "MenuButton.h"

class CGridCtrl;
class CSecBase;
class CViewPreview;
class CWnd;

// Commands of the member and section menus.
enum : int32_t {
    ID_BRACE_CANCEL = 32773,
    ID_BRACE_SECLIB = 32815,
    ID_BRACE_FIRST_SECTYPE = 40001, // a section command's type id is command − this
};

// The section menu of the section pages: the library, the basic and the
// combined sections, and "取消操作".
const std::vector<SMenuEntry>& BraceSectionMenu();
// The section type a command creates; −1 for the other commands.
int32_t SectionTypeOfCommand(int32_t command);

// The sheet of a bracing design.
class CBraceSheet : public CDesignSheet {
public:
    using CDesignSheet::CDesignSheet;

    virtual CBraceDesign& Brace() = 0;
    // UpdateDesign; a model that must be rebuilt is generated again (the
    // design counts as changed).
    void Regenerate();
    // Regenerate, then, after a change, one analysis and the checks. A
    // refused or failed analysis keeps the change marked, so the next
    // calculation analyses again. Unchanged, a book being written re-checks
    // the last forces.
    void Calculate() override;
    void MarkChanged() { m_bChanged = true; }
    void MarkRegenerate() { m_bRegenerate = true; }
    // The design's drawing of the view into the preview, selected members
    // highlighted; nothing without a preview.
    void Draw(CViewPreview* preview, int32_t kind);

protected:
    // After a new model: what the pages show of it (loads, supports).
    virtual void AfterGenerate() {}
};

template <class D>
class CBraceSheetT : public CBraceSheet {
public:
    using CBraceSheet::CBraceSheet;
    CMemDesign& Design() override { return m_Design; }
    CBraceDesign& Brace() override { return m_Design; }
    D& GetDesign() { return m_Design; }

protected:
    D m_Design;
};

// The member grid of a section page: one row per member of the design
// ("编号", "类型", "面积(cm2)", "截面"), several rows selectable, each row
// knowing its member.
class CBraceMemberGrid {
public:
    // kinds: the text of each member kind (CBraceLine::m_nType).
    CBraceMemberGrid(CBraceSheet& sheet, std::vector<const char*> kinds, int32_t areaWidth, int32_t descWidth);

    void Create(CWnd* page, int32_t id);
    CGridCtrl* Grid() const { return m_pGrid; }
    void Fill();
    // The rows of every member of the kind become the selection (every row
    // for kind −1); the selected members are marked.
    void SelectKind(int32_t kind);
    // The members of the selected rows, in row order.
    std::vector<size_t> SelectedMembers() const;
    // Only the members of the selected rows are marked selected.
    void MarkSelected();
    // A command of the section menu: with no selected row
    // "请在列表中选择要指定截面的构件！"; otherwise the section is picked
    // (library or section tool) and assigned. True when sections changed.
    bool RunSectionCommand(CWnd* page, int32_t command);
    // Every selected row's member takes its own copy of sec, and the design
    // counts as changed. A pick that gave no section changes nothing
    // (false).
    bool Assign(const CSecBase* sec);

private:
    void FillRow(int32_t row);
    void FitSections();

    CBraceSheet& m_Sheet;
    std::vector<const char*> m_Kinds;
    int32_t m_nAreaWidth;
    int32_t m_nDescWidth;
    CGridCtrl* m_pGrid = nullptr; // child of the page
};

// One row of a result page: a tie bar or web member that takes part, with
// its limits and what fails.
struct SBraceCheckRow {
    size_t member; // in the design's member list
    float limit;
    float seismLimit; // with the seismic check only
    bool stressFails;
    bool seismFails;
    bool lambdaFails;
    double lambdaLimit; // 0: none
    bool Passed() const { return !stressFails && !seismFails && !lambdaFails; }
};

// The rows of the governing members (all: every member) that are active tie
// bars or web members: limit f × GetCoef(0), seismic f / 0.8 × GetCoef(1),
// slenderness limit the design's LambdaLimit (−1: none, passes). A value or
// limit that is not a finite number fails its check.
std::vector<SBraceCheckRow> BraceCheckRows(CBraceDesign& design, bool all, bool seismic);

// "-" for no slenderness, else "%.1f(limit)" ("%.1f" without a limit).
CString LambdaText(const CReal& lambda, double limit = 220.0);

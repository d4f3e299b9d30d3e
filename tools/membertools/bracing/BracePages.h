// The section and result pages both bracing sheets show: the member grid
// with its selection and section commands, and the check rows of the
// governing (or all) tie bars and web members. What differs between the
// sheets is their style.
#pragma once

#include <functional>

#include <cstdint>
#include <vector>

#include "BraceMembers.h"
#include "DesignPage.h"

class CMenuButton;
class CResultGrid;
class CViewPreview;

// A command of the member selection menu and the kind it selects (−1 all).
struct SBraceSelect {
    int32_t command;
    const char* text;
    int32_t kind;
};

struct SBraceStyle {
    std::vector<const char*> kinds; // the text of each member kind
    std::vector<SBraceSelect> selects;
    int32_t areaWidth;
    int32_t descWidth;
    bool roof;              // the roof's result columns (force, no seismic check)
    int32_t resultDrawKind; // the drawing of the result page
};

// A field over a float the bracing design keeps (no field row binds one):
// the value is the member itself, and a value taken that differs from it
// runs changed (the sheet's marks).
SField MarkingFloat(std::function<float&()> value, std::function<void()> changed, SCtrlDef ctrl);

class CPgBraceSec : public CPgDesign {
public:
    CPgBraceSec(CBraceSheet& sheet, const SBraceStyle& style);

    // The member selection menu: every row of the command's kind, or all.
    void SelectCommand(int32_t command);
    // The section menu (BraceSectionMenu).
    void SectionCommand(int32_t command);
    CBraceMemberGrid& Members() { return m_Members; }

    bool OnSetActive() override;
    bool OnKillActive() override;

protected:
    bool OnInitDialog() override;
    void OnCommand(int32_t id) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Highlight();

    CBraceSheet& m_Sheet;
    const SBraceStyle& m_Style;
    CBraceMemberGrid m_Members;
    CViewPreview* m_pPreview = nullptr; // children of the page
    CMenuButton* m_pSelect = nullptr;
    CMenuButton* m_pSection = nullptr;
};

class CPgBraceResult : public CPgDesign {
public:
    CPgBraceResult(CBraceSheet& sheet, const SBraceStyle& style);

    void FillGrid();
    CResultGrid* GetGrid() const { return m_pGrid; }
    // Shown, the sheet calculates.
    bool OnSetActive() override;

    int32_t m_nShow = 0; // 0 the governing member of each group, 1 all

protected:
    bool OnInitDialog() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Highlight();

    CBraceSheet& m_Sheet;
    const SBraceStyle& m_Style;
    std::vector<size_t> m_RowMembers;
    CViewPreview* m_pPreview = nullptr; // children of the page
    CResultGrid* m_pGrid = nullptr;
};

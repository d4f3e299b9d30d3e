// The result page of the roof purlin, wall girt and wind column sheets: the
// design's check rows in a result grid beside the section pane, and on the
// purlin sheets the deflection limit with its list of usual limits. Shown,
// the page has its sheet calculate; a typed limit recalculates at once.
#pragma once

#include <cstdint>

#include "SectionPage.h"

class CResultGrid;

class CPgMemberResult : public CPgWithSection {
public:
    // What differs between the sheets.
    struct SStyle {
        int32_t previewId;
        int32_t reportId;
        int32_t gridId;
        int32_t loadCaseWidth;  // the grid's load-case column before widening
        int32_t gridBottom;     // room under the grid
        const char* limitItems; // the list of usual limits; null: no limit on this page
        double limits[2];       // the limit each entry writes
    };
    static const SStyle kRoof;
    static const SStyle kWall;
    static const SStyle kWindCol;

    explicit CPgMemberResult(const SStyle& style);

    // The design's rows into the grid (its selection kept).
    void FillGrid();
    CResultGrid* GetGrid() const { return m_pGrid; }

    bool OnSetActive() override;

    int32_t m_nLimitKind = 0; // the entry of the list; the page's own

protected:
    bool OnInitDialog() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // A limit typed (or written by the list): a number above zero is taken
    // and the sheet recalculates.
    void OnLimitTyped();

    SStyle m_Style;
    CResultGrid* m_pGrid = nullptr; // child of the page
};

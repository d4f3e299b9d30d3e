// The knee brace sheet's pages: the input page of the brace's data (kept by
// the design) with an empty check grid and preview, and the drawing page
// with the information of the joint drawing.
#pragma once

#include <cstdint>

#include "DesignPage.h"
#include "DrawPages.h"

class CGridCtrl;
class CViewPreview;

// "设计".
class CPgKneeBraceParam : public CPgDesign {
public:
    CPgKneeBraceParam();

    bool OnSetActive() override;
    CGridCtrl* GetGrid() const { return m_pGrid; }

protected:
    bool OnInitDialog() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The check grid's head, without rows.
    void InitGrid();

    CViewPreview* m_pPreview = nullptr; // children of the page
    CGridCtrl* m_pGrid = nullptr;
};

// "出图".
class CPgKneeBracePlot : public CPgDrawBase {
public:
    CPgKneeBracePlot();

    // The information of the sheet's design, anew (typed cells are lost).
    void FillGrid();
    CGridCtrl* GetGrid() const { return m_pGrid; }

    bool OnSetActive() override;

protected:
    bool OnInitDialog() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    CGridCtrl* m_pGrid = nullptr; // child of the page
};

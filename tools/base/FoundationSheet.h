// The footing tool's sheet: the control-parameter page (ground, levels and
// columns) and the dimension page (type, steps, flags and the dimension
// grid) over the sheet's own footing design.
#pragma once

#include <cstdint>
#include <vector>

#include "BookPage.h"
#include "DesignPage.h"
#include "FoundationPages.h"
#include "DesignSheet.h"
#include "FoundationDesign.h"

class CGridCtrl;
class CViewPreview;
class QLabel;

class CPgFoundationGround : public CPgDesign {
public:
    enum : int32_t {
        IDC_GAMMA = 24013,
        IDC_DEPTH = 24010,
        IDC_INDOOR = 24011,
        IDC_OUTDOOR = 24012,
        IDC_FORCELEVEL = 24019,
        IDC_TWOCOLUMNS = 24096,
        IDC_SPACING = 25033,
        IDC_LOADMODE = 24094,
        IDC_ADDFORCES = 24093,
        IDC_SEISMIC = 24095,
        IDC_LEFTFORCES = 25035,
        IDC_RIGHTFORCES = 25036,
        IDC_FORCEGRID = 25114,
        IDC_PREVIEW = 25018,
        IDC_SOIL = 24014,
        IDC_PICK_SOIL = 25001,
        IDC_COLSHAPE = 25003,
        IDC_COLSEC = 24015,
        IDC_PICK_COLSEC = 25006,
        IDC_COLDIR = 25002,
        IDC_RCOLSHAPE = 25005,
        IDC_RCOLSEC = 24016,
        IDC_PICK_RCOLSEC = 25009,
        IDC_LCLIB = 25007,
        IDC_FORCEOUT = 25010,
    };
    CPgFoundationGround();

    // What the dimension page reads as shown: two columns, spacing in mm.
    bool TwoColumns() const { return IntValue(IDC_TWOCOLUMNS) != 0; }
    double Spacing() const { return Value(IDC_SPACING); }

    bool OnInitDialog() override;
    bool OnSetActive() override;
    CGridCtrl* ForceGrid() const { return m_pGrid; }
    // The rows of the load mode (combinations, or the library's basic
    // cases), then the shown column's forces.
    void FillForces();
    // The force dialog on a row's load case.
    void EditForces(int32_t row);
    // The soil library (tool 54) in its pick mode: OK makes its current
    // profile the footing's.
    void PickSoils();
    // The section tool of the column's section (right: the right column's):
    // on OK the section takes the tool's copy; the dimensions follow it.
    void EditSection(bool right);
    // The load-case library (tool 44); the force rows follow it whatever
    // the answer.
    void OpenLoadCases();
    // A shape list's choice: the column takes the page's own section of
    // that shape.
    void OnShape(bool right);

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The spacing only with two columns.
    bool FieldApplies(int32_t id) const override;

private:
    void Redraw();
    // The controls into the footing; null before the sheet.
    CFoundationDesign* Store();
    // The footing's dimensions for its new columns, then the page from it.
    void ResetFigure();
    // Texts of the soil profile and the sections; what two columns enable.
    void ShowFooting();
    // The shown column's force map of the sheet's footing, which the force
    // grid shows and edits; null before the sheet.
    CFoundationDesign::ForceMap* ShownForces() const;
    // The page's own sections of each column, a rectangle and a round one:
    // a shape list gives the column (shares with the footing) the one of
    // its shape, and the other waits for its shape to be chosen again. No
    // copy of a footing value: the footing holds one section per column.
    CPtr<CSecBase> m_Spare[2][2];
    int32_t m_nForceView = 0;
    CGridCtrl* m_pGrid = nullptr;
    CViewPreview* m_pPreview = nullptr;
    // The load case key of each force grid row.
    std::vector<int64_t> m_Keys;
};

class CPgFoundationFigure : public CPgDesign {
public:
    enum : int32_t {
        IDC_TYPE = 24090,
        IDC_STEPS = 24091,
        IDC_SYMMETRIC = 25026,
        IDC_PEDESTAL = 25028,
        IDC_CUP = 25027,
        IDC_PEDHEIGHT = 25031,
        IDC_PEDLABEL = 25032,
        IDC_PROPERTIES = 24028,
        IDC_CONCRETE = 25006,
        IDC_GRID = 25120,
        IDC_AUTODESIGN = 25012,
        IDC_CHECK = 24095,
        IDC_SKETCH = 25022,
        IDC_RESULTS = 25021,
        IDC_PREVIEW = 25019,
    };
    // The seventeen dimensions, in the design's order.
    enum EDim : int32_t { BX1, BX11, BX2, BX21, BY1, BY11, BY2, BY21, H1, H2, H3, DX1, DX2, DY1, DY2, DT1, DT2, kDims };
    // The dimensions' fields (without a control): kDimKey + EDim.
    static constexpr int32_t kDimKey = 26000;
    explicit CPgFoundationFigure(const CPgFoundationGround* ground);

    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnKillActive() override;
    CGridCtrl* Grid() const { return m_pGrid; }
    CGridCtrl* Results() const { return m_pResults; }
    double Dim(EDim d) const { return Value(kDimKey + d); }
    // The grid's rows from the flags (1 + the rows that apply).
    void FillGrid();
    // "自动设计": the limit of a sizing is asked and kept; the design offers
    // no sizing that would take it.
    void AskLimit();
    int32_t LimitKind() const { return m_nLimitKind; }
    CViewPreview* Preview() const { return m_pPreview; }
    // The values into the design, then its dimension drawing.
    void Redraw();
    double LimitValue() const { return m_fLimit; }
    // The sketch shown: 0 for none.
    int32_t SketchId() const { return m_nSketch; }
    // The library's concretes and "其它...", the footing's selected.
    void FillConcreteList();
    // The page again from the design, whose dimensions another page reset.
    void Reload();

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The pedestal's height only with a pedestal.
    bool FieldApplies(int32_t id) const override;

private:
    // The end of an edit in a value cell: a number the footing's rules take.
    bool OnCellEdit(int32_t row, int32_t col, const CString& text);
    // Set by a click: the right-hand values from the left ones.
    void OnSymmetric();
    // A concrete of the list, or "其它..." from the material table.
    void OnConcrete();
    // The sketch of the cup joint, the columns, the type and the steps.
    void ShowSketch();
    // The pedestal's height with a pedestal; the cup joint without one.
    void ShowPedestal();
    // The dimension grid below the fields, whose height follows the font
    // and the pedestal's row.
    void PlaceGrid();
    // The result grid's labels.
    void FillResultLabels();

    const CPgFoundationGround* m_pGround;
    CGridCtrl* m_pGrid = nullptr;
    CGridCtrl* m_pResults = nullptr;
    CViewPreview* m_pPreview = nullptr;
    QLabel* m_pSketch = nullptr;
    int32_t m_nSketch = 0;
    // The sizing limit last asked: the page's own, as the footing has no
    // member for it (it offers no sizing that would take it).
    int32_t m_nLimitKind = 0;
    double m_fLimit = 0.0;
    // Grid cell (row, col 1 or 3) to dimension; -1 for none.
    int32_t m_Cell[11][2] = {};
};

class CSH_Foundation : public CDesignSheetT<CFoundationDesign> {
public:
    CSH_Foundation(const CString& title, QWidget* parent);

    CPgFoundationGround& Ground() { return m_Ground; }
    CPgFoundationFigure& Figure() { return m_Figure; }
    CPgFoundationSBs& Bars() { return m_Bars; }
    CPgFoundationResult& Result() { return m_Result; }
    CBookPageFn& Book() { return m_Book; }
    CPgFootingDraw& Draw() { return m_Draw; }

protected:
    // The force grid from the footing's maps (edited there directly).
    void PagesFromDesign() override;

private:
    CPgFoundationGround m_Ground;
    CPgFoundationFigure m_Figure;
    CPgFoundationSBs m_Bars;
    CPgFoundationResult m_Result;
    CBookPageFn m_Book;
    CPgFootingDraw m_Draw;
};

// The sheet factory of the plug-in: a footing sheet for type 265.
CDesignSheet* CreateFoundationSheet(CWnd* parent, int32_t type);

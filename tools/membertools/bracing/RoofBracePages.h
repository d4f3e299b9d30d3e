// The roof bracing sheet (tool 221): the model page (spans, spacing,
// supports, bracing system, wind and node loads; mm and kN), the section
// page, the result page and the book, over one CRBraceDesign.
#pragma once

#include <cstdint>
#include <vector>

#include "BraceMembers.h"
#include "BracePages.h"
#include "DesignPage.h"
#include "ModalDialog.h"
#include "RBraceDesign.h"
#include "ReportPages.h"
#include "WindDialogs.h"

class CGridCtrl;
class CMenuButton;
class CSH_RoofBrace;
class CViewPreview;

// "屋面支撑几何参数操作": one entry of the span list (mode 0 edit, 1 add).
class CDlgRoofBraceFigure : public CModalDialog {
public:
    CDlgRoofBraceFigure(int32_t mode, CWnd* parent);

    int32_t m_nCount = 2;
    double m_fSpan = 6000.0; // mm

protected:
    bool OnInitDialog() override;

private:
    int32_t m_nMode;
};

class CPgRoofBraceFigure : public CPgDesign {
public:
    explicit CPgRoofBraceFigure(CSH_RoofBrace& sheet);

    // The page's input check: spacing and wind width above 0 and at most
    // 50000 mm, the count acting together above 0 (a refused value gets its
    // previous one back), then a span list that is not empty.
    bool CheckInput();
    // Typed spacing: a new model at once.
    void SpacingEdited();
    // Typed wind width: the node loads follow.
    void WidthEdited();
    // "自动导算>>": the node loads from the wind (GuideForce) into the grid.
    void GuideLoads();
    // "...": the wind dialog with the design's factors; on OK they go to
    // the design and the loads are guided again.
    void CalculateWind();
    // Menu 19032 on the span grid's selected entry.
    void SpanCommand(int32_t command);
    // A node load typed in kN (row from 1); no number, or one the design's
    // node load rule refuses (below 0.001), is refused without a message.
    bool EditNodeLoad(int32_t row, const CString& text);
    // The support check box of the down node (from 1) clicked to checked;
    // the last two supports stay ("支座不能少于两个！"). False when refused.
    bool ToggleSupport(int32_t downNode, bool checked);

    void FillSpans();
    void FillLoads();
    void FillSupports();
    CGridCtrl* SpanGrid() const { return m_pSpans; }
    CGridCtrl* LoadGrid() const { return m_pLoads; }
    CGridCtrl* SupportGrid() const { return m_pSupports; }
    CMenuButton* SpanButton() const { return m_pSpanButton; }

    bool OnSetActive() override;
    bool OnKillActive() override;

    double m_fWk = 0.5775; // kN/m², shown only: worked out from the wind data
    // The wind dialog, given the design's wind data before each run.
    CDlgCalWind m_Wind;

protected:
    bool OnInitDialog() override;
    void OnCommand(int32_t id) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The first selected entry of the span grid (from 0); −1 for none.
    int32_t SelectedSpan() const;
    // The span list of the design changed (against the counts and spans
    // before): marked, shown with the entry selected, the loads guided.
    void SpansChanged(const std::vector<int32_t>& num, const std::vector<CReal>& len, int32_t selectRow);
    void Redraw();

    CSH_RoofBrace& m_Sheet;
    CViewPreview* m_pPreview = nullptr; // children of the page
    CGridCtrl* m_pSpans = nullptr;
    CGridCtrl* m_pLoads = nullptr;
    CGridCtrl* m_pSupports = nullptr;
    CMenuButton* m_pSpanButton = nullptr;
};

class CSH_RoofBrace : public CBraceSheetT<CRBraceDesign> {
public:
    CSH_RoofBrace(const CString& title, QWidget* parent);

    static const SBraceStyle kStyle;

    CPgRoofBraceFigure m_Figure;
    CPgBraceSec m_Sec;
    CPgBraceResult m_Result;
    CPgSubOutput m_Output;

protected:
    void PagesFromDesign() override;
    void AfterGenerate() override;
};

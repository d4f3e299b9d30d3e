// The column bracing sheet (tool 222): the model page (the panel stack,
// column spacing, base elevation, bracings in the column line, seismic
// input; m and kN), the section and result pages both bracings share, and
// the book, over one CCBraceDesign. Panels are edited in their own dialog.
#pragma once

#include <cstdint>

#include "BracePages.h"
#include "CBraceDesign.h"
#include "ColBraceDlgs.h"
#include "ModalDialog.h"
#include "ReportPages.h"

class CDlgColBraceWind;
class CGridCtrl;
class CMenuButton;
class CSH_ColBrace;
class CViewPreview;
class QLabel;

// "支撑节段模型参数定义": one panel, its form and loads, with the context
// of its place in the stack and the wind data.
class CDlgColBraceElement : public CModalDialog {
public:
    explicit CDlgColBraceElement(CWnd* parent);

    // The panel to edit (unused parameters 0). A new panel's wind load is
    // worked out for its place on the bracing's terrain (m_nNewTerrain); a
    // stored one keeps its own.
    void Load(const CCBraceElement& panel, bool fresh = false);
    // A form chosen in the list: the values it sets and its brace.
    void FormChosen();
    // The panel design's rules on the read controls (the height first, then
    // the form's checks); the first failure's message, the values it names
    // back and the focus on the first of them. False then.
    bool FullCheck();
    // The wind load from the held wind data and the panel's place, with the
    // μz that the load of the panel as it was stands on: its terrain's at
    // the new top, or the engineer's own unchanged. Without a panel as it
    // was, the bracing's terrain.
    void RecomputeWind(const CCBraceElement* was = nullptr);
    // The μz the panel's wind load stands on and its terrain (−1: the
    // engineer's own μz); terrain B when the wind data give no load.
    double PanelMuZ(const CCBraceElement& panel, int32_t& terrain) const;
    // A typed height or parameter, or a brace button: after the full check
    // the working panel, when that value changed, is drawn anew (a new
    // height also gives a new wind load).
    void ParamEdited(int32_t id);
    CViewPreview* GetPreview() const { return m_pPreview; }
    // The sketch of the form shown (its resource id).
    int32_t ShownSketch() const;

    // The working copy, which the fields edit; the result on OK.
    CCBraceElement m_Panel;
    // Context given by the page; the wind data go back to the design only
    // on OK.
    double m_fAboveHeight = 0.0; // mm: the panel above (0 for the top)
    CReal m_W0 = 0.00055;        // N/mm²
    CReal m_MuS = 1.0, m_BetaZ = 1.0, m_Adjust = 1.05;
    double m_fWindWidth = 12.0; // m
    // The terrain the wind dialog left for the whole bracing; −1 when it
    // was not opened or left a μz of the engineer's own.
    int32_t m_nSiteTerrain = -1;
    // The terrain a new panel's load is worked out on: the bracing's.
    int32_t m_nNewTerrain = 1;
    // The held wind data as the bracing's one wind.
    SColBraceWind Wind() const;
    // μz of the working panel's load and the terrain it comes from.
    CString MuZShown() const;

protected:
    bool OnInitDialog() override;
    void OnCommand(int32_t id) override;
    void OnOK() override;

private:
    // The fields and the μz the wind load stands on.
    void ShowPanel();
    // The wind dialog with the held wind data and the panel's place (μz 1).
    void PrepareWind(CDlgColBraceWind& wind, const CCBraceElement& panel) const;
    // The parameter fields and brace buttons the form allows.
    void EnableForForm();
    // The working panel's bars and the form's sketch.
    void Redraw();

    CViewPreview* m_pPreview = nullptr; // children of the dialog
    QLabel* m_pSketch = nullptr;
};

class CPgColBraceFigure : public CPgDesign {
public:
    explicit CPgColBraceFigure(CSH_ColBrace& sheet);

    // Typed spacing, base elevation and bracing count.
    void SpacingEdited();
    void BottomEdited();
    void CountEdited();
    // Menu 19045 on the grid's selected panel: add, edit, delete.
    void PanelCommand(int32_t command);
    // The seismic dialog over the design's seismic input.
    void EditSeism();
    void FillGrid();
    CGridCtrl* GetGrid() const { return m_pGrid; }

    bool OnSetActive() override;
    bool OnKillActive() override;

protected:
    bool OnInitDialog() override;
    void OnCommand(int32_t id) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The panel dialog over a copy of a panel; fresh for a new one. site:
    // the terrain the dialog left for the whole bracing (−1 none).
    bool RunPanelDialog(CCBraceElement& panel, double aboveHeight, bool fresh, int32_t& site);
    // The design's wind as the bracing's one wind.
    SColBraceWind DesignWind();
    // The panels' loads on the design's wind now (ShareColBraceWind).
    void ShareWind(const std::vector<CCBraceElement>& was, const std::vector<int32_t>& from,
                   const SColBraceWind& wasWind, int32_t site);
    // Every panel's bottom on the one below, the first on the base.
    void Restack(size_t from);
    void AfterPanels();
    void Redraw();

    CSH_ColBrace& m_Sheet;
    CViewPreview* m_pPreview = nullptr; // children of the page
    CGridCtrl* m_pGrid = nullptr;
    CMenuButton* m_pPanelButton = nullptr;
};

class CSH_ColBrace : public CBraceSheetT<CCBraceDesign> {
public:
    CSH_ColBrace(const CString& title, QWidget* parent);

    static const SBraceStyle kStyle;

    CPgColBraceFigure m_Figure;
    CPgBraceSec m_Sec;
    CPgBraceResult m_Result;
    CPgSubOutput m_Output;

protected:
    void PagesFromDesign() override { m_Figure.FillGrid(); }
    void AfterGenerate() override { m_Figure.FillGrid(); }
};

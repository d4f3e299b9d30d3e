// The purlin truss sheet (tool 239): geometry, loads and results over one
// CPTrussDesign, then the book and the drawings. The geometry page lays the
// panels out and gives each member kind its section; the load page's typed
// loads reach the member and node loads at once (GuideForce, no analysis);
// the result page has the sheet calculate and re-checks without a new
// analysis when a limit or a weld changes.
#pragma once

#include <cstdint>

#include "DrawPages.h"
#include "PTrussDesign.h"
#include "ReportPages.h"
#include "TrussLayout.h"
#include "TrussSheet.h"
#include "WindDialogs.h"

class CSH_PurlinTruss;

class CPgPurlinTrussFigure : public CPgTrussFigure {
public:
    explicit CPgPurlinTrussFigure(CSH_PurlinTruss& sheet);

    // The geometry's check, all or nothing: the first broken rule's message,
    // its field's previous value back and focused; false then.
    bool CheckInput() override;
    // The panel count for diagonals at about 60° (entering the panel field).
    void SuggestPanels();
    // Checks, lays out the panels over the span and has the sheet rebuild
    // the model.
    void Regenerate();
    // The kind of the member grid's row (1 to 6) in its dialog or tool; on OK
    // the kind takes the section and every member its copy.
    void EditSection(int32_t row) override;
    void FillGrid() override;

    // The span and panel count the next layout spreads: the design holds
    // only the panel lengths, so what is typed here stays the page's until a
    // layout takes it.
    double m_fSpan = 12000.0;
    int32_t m_nPanels = 17;

protected:
    bool OnInitDialog() override;
    void OnCommand(int32_t id) override;
    void Highlight(int32_t row) override;
    int32_t LayoutSketch() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CSH_PurlinTruss& m_Sheet;
};

class CPgPurlinTrussLoad : public CPgTrussLoad {
public:
    explicit CPgPurlinTrussLoad(CSH_PurlinTruss& sheet);

    // Typed loads that differ from the design's go into it, and the member
    // and node loads follow (GuideForce); nothing when a field is no number.
    void ApplyLoads() override;
    // The wind dialog with the design's factors; on OK its pressure becomes
    // the wind load.
    void CalculateWind();
    // A node's point (column 1) or construction (column 2) load in kN; no
    // number, or below zero, is refused.
    bool EditNodeLoad(int32_t row, int32_t col, const CString& text) override;
    void FillNodes() override;
    int32_t ShownLoadKind() const override { return m_nLoadKind; }

    int32_t m_nLoadKind = 0; // the loads the drawing shows
    // The wind dialog's height factor and the height it came from (m), kept
    // while the page lives: μz starts from what the design's wind carries,
    // the height from none (the height dialog then offers 10 m, the value
    // CECS 102:2002 A.0.1 takes for a roof below 10 m).
    double m_fWindMuZ = 1.0;
    double m_fWindHeight = 0.0;

protected:
    bool OnInitDialog() override;
    void OnCommand(int32_t id) override;

private:
    // The load members, bit for bit.
    std::vector<uint64_t> Loads();
    // Loads that differ from before mark the design and guide the member
    // and node loads.
    void LoadsTaken(const std::vector<uint64_t>& before);

    CSH_PurlinTruss& m_Sheet;
};

class CSH_PurlinTruss : public CTrussSheetT<CPTrussDesign> {
public:
    CSH_PurlinTruss(const CString& title, QWidget* parent);

    CString GetDesignation() const override;

    CPgPurlinTrussFigure m_Figure;
    CPgPurlinTrussLoad m_Load;
    CPgTrussResult m_Result;
    CPgSubOutput m_Output;
    CPgSubDraw m_Draw;

protected:
    bool CheckGeometry() override { return m_Figure.CheckInput(); }
    void PagesFromDesign() override;
};

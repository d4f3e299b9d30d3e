// The floor truss sheet (tool 240): geometry with the slab, loads of both
// stages with the suspended point loads, results, book and drawings over
// one CFTrussDesign.
#pragma once

#include <cstdint>

#include "DrawPages.h"
#include "FTrussDesign.h"
#include "Mat.h"
#include "ReportPages.h"
#include "TrussLayout.h"
#include "TrussSheet.h"

class CSH_FloorTruss;

class CPgFloorTrussFigure : public CPgTrussFigure {
public:
    explicit CPgFloorTrussFigure(CSH_FloorTruss& sheet);

    // The geometry's check, all or nothing (TakeGeometry).
    bool CheckInput() override;
    // Checks, lays the panels out for the web arrangement and has the sheet
    // rebuild the model; a span too short for the depth is refused
    // ("请减小桁架高度！"): the panels stay and the design keeps the
    // geometry accepted before.
    void GenerateLayout();
    // The group of the member grid's row (1 top chord, 2 bottom chord, 3
    // webs) in its dialog or tool. A bottom chord needs an angle member no
    // higher than 110 mm; a web bar sets the bottom chord's angle spacing to
    // its diameter.
    void EditSection(int32_t row) override;
    // The section into the group of the row; false when it is refused.
    bool ApplySection(int32_t row, const CSecBase& sec);
    void FillGrid() override;

    // The span the next layout spreads: the design holds only its panel
    // lengths, so a span typed stays the page's until a layout takes it.
    double m_fSpan = 9000.0;

    // The project's concretes and "其它..." in the list, the design's
    // selected (none when its identifier does not fit in 32 bits).
    void FillConcreteList();
    // A concrete of the list becomes the design's (a copy); "其它..." picks
    // one in the material tool, and the design's is selected again.
    void ConcreteChosen(int32_t index);

    // The base's, then the concrete list refilled with the held one.
    bool OnSetActive() override;

protected:
    bool OnInitDialog() override;
    void OnCommand(int32_t id) override;
    void Highlight(int32_t row) override;
    int32_t LayoutSketch() const override;

private:
    // The design takes the slab's concrete and asks for a new model.
    void TakeConcrete(const CPtr<CMatConcrete>& concrete);

    CSH_FloorTruss& m_Sheet;
};

class CPgFloorTrussLoad : public CPgTrussLoad {
public:
    explicit CPgFloorTrussLoad(CSH_FloorTruss& sheet);

    // Typed area loads that differ from the design's go into it and the
    // member loads follow (GuideForce); nothing when a field is no number.
    void ApplyLoads() override;
    // A node's suspended point load in kN (column 1 only): no number, or
    // below zero, is refused, as is a row past the nodes.
    bool EditNodeLoad(int32_t row, int32_t col, const CString& text) override;
    void FillNodes() override;
    int32_t ShownLoadKind() const override { return m_nLoadKind; }

    // The loaded width shown, then the base's.
    bool OnSetActive() override;

    int32_t m_nLoadKind = 0; // the loads the drawing shows

protected:
    bool OnInitDialog() override;

private:
    CSH_FloorTruss& m_Sheet;
};

class CSH_FloorTruss : public CTrussSheetT<CFTrussDesign> {
public:
    CSH_FloorTruss(const CString& title, QWidget* parent);

    CString GetDesignation() const override;

    CPgFloorTrussFigure m_Figure;
    CPgFloorTrussLoad m_Load;
    CPgTrussResult m_Result;
    CPgSubOutput m_Output;
    CPgSubDraw m_Draw;

protected:
    bool CheckGeometry() override { return m_Figure.CheckInput(); }
    void PagesFromDesign() override;
};

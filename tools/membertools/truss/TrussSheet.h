// What the purlin and floor truss sheets share: the calculation driven by
// the changed and regenerate marks, the rebuilding of the model, the
// members' sections by kind, the geometry pages' all-or-nothing check and
// member grid, and the result page.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "DesignSheet.h"
#include "GridCtrl.h"
#include "TrussLayout.h"

class CResultGrid;
class CTrussDesign;
class CViewPreview;
class QLabel;
class CTrussPoint;
class CTrussSheet;

// The design's drawing across the top of a truss page, 200 high, beside the
// web layout's sketch on a geometry page; the page's fields below them.
class CTrussTop {
public:
    void Create(CPgDesign* page, bool sketch);
    // After the page's own layout: the top row, the fields from 220 down,
    // left of fieldsRight.
    void Layout(CPgDesign* page, int32_t fieldsRight = 450);
    // The truss with its selected members highlighted, no loads.
    void Draw(CTrussDesign& design);
    // The truss with its node numbers and the guided loads of one kind.
    void DrawLoads(CTrussDesign& design, int32_t kind);
    void ShowSketch(int32_t resource);
    CViewPreview* Preview() const { return m_pPreview; }

private:
    CViewPreview* m_pPreview = nullptr; // children of the page
    QLabel* m_pSketch = nullptr;
};

// The result page: the design's check rows, the deflection limit of each of
// the three cases, the weld legs with their re-check and the weight of one
// truss. Shown, it has its sheet calculate. The limit's row is the chosen
// case's member and the weld rows the design's (welds: the sheet's design
// class's members); rules holds the limit's "not 0 or below".
class CPgTrussResult : public CPgDesign {
public:
    CPgTrussResult(CTrussSheet& sheet, const CRuleTable& rules, SDesignLink vertWeld, SDesignLink diagWeld);

    // The chosen case's limit typed is taken and the checks run again on
    // the last forces; a limit of 0 or less is refused ("挠度限值不得小于或者
    // 等于0！") and the case keeps its limit, bit for bit.
    void LimitEdited();
    // Changed weld legs are taken and the checks run again.
    void RecheckWelds();
    void FillGrid();
    CResultGrid* GetGrid() const { return m_pGrid; }

    bool OnSetActive() override;

    int32_t m_nCase = 0;    // the case whose limit the page shows
    double m_fWeight = 0.0; // kg, shown only: the result of the last calculation

protected:
    bool OnInitDialog() override;
    void OnCommand(int32_t id) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    CReal& CaseLimit();
    // The checks again on the forces of the last analysis.
    void Recheck();

    CTrussSheet& m_Sheet;
    CResultGrid* m_pGrid = nullptr; // child of the page
    CTrussTop m_Top;
};

// A truss geometry page: its fields on the left, the member grid on the
// right. Its rows are the design's geometry members, except the span and
// panel entries a layout spreads (the design holds panel lengths). Shown,
// every member takes its kind's section and the design counts as changed
// (the next result page analyses); left, the geometry is checked (the page
// stays when it fails) and goes to the design.
class CPgTrussFigure : public CPgDesign {
public:
    CPgTrussFigure(CTrussSheet& sheet, std::vector<SField> fields, int32_t gridRows);

    // The geometry's check, all or nothing (TakeGeometry).
    virtual bool CheckInput() = 0;
    // The section of the member grid's row in its dialog or tool.
    virtual void EditSection(int32_t row) = 0;
    virtual void FillGrid() = 0;
    CGridCtrl* GetGrid() const { return m_pGrid; }
    CViewPreview* GetPreview() const { return m_Top.Preview(); }
    // The drawing and the web layout's sketch anew.
    void Redraw();
    // The design's geometry as it stands counts as the accepted one (the
    // design has just come to the pages).
    void KeepGeometry();

    bool OnSetActive() override;
    bool OnKillActive() override;

protected:
    bool OnInitDialog() override;
    void resizeEvent(QResizeEvent* event) override;
    // The members of the row's kind become the selected ones.
    virtual void Highlight(int32_t row) = 0;
    // The sketch of the chosen web layout.
    virtual int32_t LayoutSketch() const = 0;

    // The geometry's check, all or nothing: the controls are read and
    // tested (derived gives the derived values the rules test); the first
    // failure is reported, its focus field shows its previous value, and
    // the design's geometry members get back their bits of the last
    // accepted check (the other controls keep what was typed); without
    // panel groups "缺少跨度跨数信息！". False then. Passed, the geometry is
    // the accepted one.
    bool TakeGeometry(const CInputRules& rules, const FRuleValue& derived);
    // The geometry of the last accepted check back in the design, bit for
    // bit: what a path that refuses the geometry after its check does.
    void RestoreGeometry();
    // The design's geometry members (the rows over them), in design units.
    std::vector<double> Geometry();

    CGridCtrl* m_pGrid = nullptr; // child of the page
    CTrussTop m_Top;
    // The geometry members at the last accepted check.
    std::vector<double> m_Accepted;

private:
    CTrussSheet& m_Truss;
    int32_t m_nGridRows;
};

// A truss load page: its fields on the left, the node grid on the right.
// Typed loads reach the member and node loads at once; left, the page's
// values go to the design.
class CPgTrussLoad : public CPgDesign {
public:
    CPgTrussLoad(CTrussSheet& sheet, std::vector<SField> fields);

    // Typed loads that differ from the design's go into it and the member
    // and node loads follow (GuideForce); nothing when a field is no number.
    virtual void ApplyLoads() = 0;
    // A node's load typed into the grid; false refuses it.
    virtual bool EditNodeLoad(int32_t row, int32_t col, const CString& text) = 0;
    virtual void FillNodes() = 0;
    CGridCtrl* GetNodeGrid() const { return m_pNodes; }
    CViewPreview* GetPreview() const { return m_Top.Preview(); }

    bool OnSetActive() override;
    bool OnKillActive() override;

protected:
    bool OnInitDialog() override;
    void resizeEvent(QResizeEvent* event) override;
    // The load kind the drawing shows (the page's radios).
    virtual int32_t ShownLoadKind() const = 0;
    // The drawing anew with the loads of the kind shown.
    void Redraw();

    CGridCtrl* m_pNodes = nullptr; // child of the page
    CTrussTop m_Top;

private:
    CTrussSheet& m_Truss;
};

class CTrussSheet : public CDesignSheet {
public:
    using CDesignSheet::CDesignSheet;

    virtual CTrussDesign& Truss() = 0;
    virtual CReal& VertWeld() = 0;
    virtual CReal& DiagWeld() = 0;

    // Nothing is copied while the geometry page's check fails.
    void UpdateDesign() override;
    // After a change (or a value that asks for a new model): a model whose
    // geometry changed is rebuilt, then one
    // analysis (GuideForce and Design with the analysis on). A refused or
    // failed analysis keeps the change marked, so the next calculation
    // analyses again. Unchanged, a book being written re-checks the last
    // forces.
    void Calculate() override;
    // UpdateDesign; a changed geometry rebuilds the model and gives the
    // members their sections.
    void Regenerate();
    // Every member takes its kind's section; the item takes the designation.
    virtual void AssignSections() = 0;
    void MarkChanged() { m_bChanged = true; }
    // A value that asks for a new model was taken.
    void MarkRegenerate() { m_bRegenerate = true; }
    // The panel lists a layout made into the design, marking a change
    // (lists compare by length and element).
    void PanelsToDesign(const STrussPanels& panels);
    // The design's drawing of the view (0 the model, 1 and 2 the envelopes,
    // 4 the forces under 1.2D+1.4L), no loads shown.
    CPtr<CGraph> GetDrawing(int32_t kind) override;

protected:
    // The geometry page's check (true before its window exists).
    virtual bool CheckGeometry() = 0;
};

template <class D>
class CTrussSheetT : public CTrussSheet {
public:
    using CTrussSheet::CTrussSheet;
    CMemDesign& Design() override { return m_Design; }
    CTrussDesign& Truss() override { return m_Design; }
    D& GetDesign() { return m_Design; }
    const D& GetDesign() const { return m_Design; }
    CReal& VertWeld() override { return m_Design.m_VertWeld; }
    CReal& DiagWeld() override { return m_Design.m_DiagWeld; }
    void AssignSections() override
    {
        ::AssignSections(m_Design);
        RefreshDesignation();
    }

protected:
    D m_Design;
};

// The member grid of a geometry page: the heading row ("类型", "截面") and
// one row per kind with its section's description, or "<无截面>".
struct SKindSection {
    const char* text;
    CSecBase* sec;
};
void FillMemberGrid(CGridCtrl* grid, const std::vector<SKindSection>& rows);
// One row per node: its number and, per column, its load in kN ("%.3f",
// empty for none).
struct SNodeColumn {
    const char* title;
    int32_t width;
    CReal CTrussPoint::*load; // N
};
void FillNodeGrid(CGridCtrl* grid, const CTrussDesign& design, int32_t numberWidth,
                  const std::vector<SNodeColumn>& columns);
// A node load typed in kN into the column named what: wholly a number, not
// below zero (−0.00001 passes). A refusal says why, naming the column; kN
// is then unchanged.
bool ParseNodeLoad(const CString& text, double& kN, const char* what);

// The members' values, bit for bit: a take that changes any of them
// changed the loads.
std::vector<uint64_t> BitsOf(std::initializer_list<const CReal*> members);

// "加劲肋参数", the fourth tab of the crane beam sheet: the web stiffeners
// (transverse, longitudinal, short) and the support stiffeners, with their
// plates, and the design's stiffener and web panel checks (group 3). Every
// accepted change is written, the stiffener list rebuilt and the checks run
// again.
#pragma once

#include <cstdint>

#include "CraneGrids.h"
#include "CranePage.h"
#include "MenuButton.h"

class CGridCtrl;

class CPgCraneBeamRib : public CPgCraneBase {
public:
    enum : int32_t {
        IDC_LONG = 23067,
        IDC_SHORT = 23087,
        IDC_LAYOUT = 23084,
        IDC_ENDWELD0 = 23116,
        IDC_ENDWELD1 = 23117,
        IDC_GAP = 23115,
        IDC_BAY = 23080,
        IDC_SUPPORT = 23064,
        IDC_RIBGRID = 24019,
        IDC_SUPPORTGRID = 24020,
        IDC_GRID = 24021,
        IDC_MENU = 24043,
    };
    enum : int32_t { ID_RIB_CHECK = 32777, ID_RIB_DESIGN = 32778, ID_RIB_REPORT = 32779, ID_RIB_CANCEL = 32780 };

    CPgCraneBeamRib();

    CGridCtrl* RibGrid() const { return GridOf(this, IDC_RIBGRID); }
    CGridCtrl* SupportGrid() const { return GridOf(this, IDC_SUPPORTGRID); }
    CGridCtrl* Grid() const { return GridOf(this, IDC_GRID); }
    CMenuButton* Menu() const { return m_pMenu; }

    bool OnSetActive() override;
    void UpdatePage() override;

    // The support list entry of a design support type and back (the
    // second entry is "突缘+平板" outside a middle span).
    static int32_t SupportIndex(int32_t designType, int32_t bay);
    static int32_t SupportType(int32_t index, int32_t bay);

    void OnCheck();
    void OnAutoDesign();
    // Double click on a plate's name: the plate library's pick dialog,
    // preset on the design's library and the row's plate.
    void OnPlatePick(bool support, int32_t row);
    // The web panel local stability report, on a copy of the design.
    void OnStabilityReport();

protected:
    bool OnInitDialog() override;
    void OnCommand(int32_t id) override;
    // The rules between the design's switches that the page keeps: no
    // short stiffeners without the longitudinal one, the support type as
    // the span position allows.
    void DesignFromPage() override;
    void ShowPicture() override;

private:
    // The re-run after a change: validate (quietly), then write the change
    // into the design, the step, the checks and the refresh. A refusal
    // leaves the change out of the design.
    void Rerun(const std::function<void()>& write, const std::function<void()>& step);
    void FillRibGrid();
    void FillSupportGrid();
    bool OnRibEdit(int32_t row, int32_t col, const CString& text);
    bool OnSupportEdit(int32_t row, int32_t col, const CString& text);
    // Whether support list row r is the projecting plate's row.
    bool IsProjectingRow(int32_t row) const;

    CMenuButton* m_pMenu = nullptr; // child of the page
};

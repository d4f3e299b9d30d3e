// "截面参数", the second tab of the crane beam sheet: the beam section, the
// rail fastening and additional holes of the top flange, and the brake
// structure (plate or truss, width, thickness or panel, laps, column row,
// edge section). Every accepted change is written and the beam checks
// (group 1) run again; the brake width, presence and column row design the
// brake structure first.
#pragma once

#include <cstdint>

#include "CraneGrids.h"
#include "CranePage.h"

class CGridCtrl;

class CPgCraneBeamSec : public CPgCraneBase {
public:
    enum : int32_t {
        IDC_SKETCH = 14002,
        IDC_SECTION = 21071,
        IDC_SECBUTTON = 21072,
        IDC_RAILFIX = 23081,
        IDC_D1 = 23077,
        IDC_E1 = 23078,
        IDC_D2 = 23085,
        IDC_E2 = 23086,
        IDC_BRAKE = 23125,
        IDC_BRAKEKIND = 23087,
        IDC_COLUMNROW = 23088,
        IDC_WIDTH = 21082,
        IDC_TLABEL = 23108,
        IDC_T = 23097,
        IDC_LEFTLAP = 23155,
        IDC_RIGHTLAP = 23154,
        IDC_EDGELABEL = 23122,
        IDC_EDGE = 23123,
        IDC_EDGEBUTTON = 23124,
        IDC_EXPERIENCE = 23074,
        IDC_CHECK = 23091,
        IDC_OPTIMISE = 23150,
        IDC_GRID = 24021,
    };

    CPgCraneBeamSec();

    CGridCtrl* Grid() const { return GridOf(this, IDC_GRID); }
    bool OnSetActive() override;
    void UpdatePage() override;

    // "验算", "按经验设计", and the two section pickers.
    void OnCheck();
    void OnExperience();
    // "优化设计": the section optimiser on the sheet's design.
    void OnOptimise();
    void OnPickSection();
    void OnPickEdge();

protected:
    bool OnInitDialog() override;
    bool FieldApplies(int32_t id) const override;
    const char* NotNumberText(const SCraneCheck& check) const override;
    bool DerivedValue(int32_t key, double& value) const override;
    void WriteText(COutput& out) override;
    void ShowPicture() override;

private:
    double B1() const;
    void EnableControls();
    // The brake structure is designed again before the checks.
    void CheckBeam(bool brace);
};

// "梁端与焊缝参数", the third tab of the crane beam sheet: the beam's
// reduced ends (taper, right-angle step or arc step) and the flange-to-web
// welds, with the design's beam end and weld checks (group 2) and its end
// section report. Shown, and after every accepted edit, the page runs the
// design's beam end check.
#pragma once

#include <cstdint>

#include "CraneGrids.h"
#include "CranePage.h"

class CGridCtrl;

class CPgCraneBeamFillet : public CPgCraneBase {
public:
    enum : int32_t {
        IDC_VAREND = 23100,
        IDC_SHAPE = 23114,
        IDC_HD = 23093,
        IDC_SU = 23094,
        IDC_SD = 23095,
        IDC_UPFORM = 23083,
        IDC_UPHF = 21081,
        IDC_DNFORM = 23087,
        IDC_DNHF = 21099,
        IDC_MANUAL = 23098,
        IDC_AUTO = 23099,
        IDC_CHECK = 23091,
        IDC_DESIGN = 23074,
        IDC_GRIDCAPTION = 23138,
        IDC_GRID = 24021,
        IDC_SKETCH = 14002,
    };

    CPgCraneBeamFillet();

    CGridCtrl* Grid() const { return GridOf(this, IDC_GRID); }
    bool OnSetActive() override;
    void UpdatePage() override;

    // "验算" and "自动设计" (asked first).
    void OnCheck();
    void OnAutoDesign();

protected:
    bool OnInitDialog() override;
    bool FieldApplies(int32_t id) const override;
    const char* NotNumberText(const SCraneCheck& check) const override;
    bool DerivedValue(int32_t key, double& value) const override;
    void WriteText(COutput& out) override;
    void ShowPicture() override;

private:
    double SectionH() const;
    bool IsWelded() const;
    void EnableControls();
    void OnVariableHeight();
    void OnShapeChange();
    // The beam end check after an accepted edit; the stiffeners follow a
    // change of the ends.
    void CheckEnds(bool ribs);
};

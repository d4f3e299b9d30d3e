// The rib dialogs ("加劲肋定义") of the column-base anchor pages: one rib
// plate with cut corners, edited in whole millimetres on a working copy of
// the rib. CDlgRib1 cuts the upper and the diagonally opposite lower corner
// independently; CDlgRib2 cuts both upper corners alike. OK checks the sizes
// and the plate's thickness against the caller's minimum and writes the
// working rib; the caller copies it back. The "..." picks the plate.
#pragma once

#include <QImage>

#include <cstdint>

#include "FieldDialog.h"
#include "LinkBanRib.h"

class CDlgRibBase : public CFieldDialog {
public:
    enum : int32_t { IDC_WIDTH = 11046, IDC_HEIGHT = 11057, IDC_PLATE = 29017, IDC_PLATE_PICK = 29018 };

    // The working rib and its plate's name; the least thickness. The fields
    // are rows over the working rib's sizes, shown in whole millimetres (the
    // part after the point left off) and written on OK.
    void Take(const CLinkBanRib1& rib, const CReal& minThickness);

    CLinkBanRib1 m_Rib;
    CString m_strPlate;
    CReal m_MinT = 0.0;

protected:
    CDlgRibBase(std::vector<SField> fields, std::vector<SCtrlDef> other);

    bool OnInitDialog() override;
    void OnCommand(int32_t id) override;
    // The size rules over the values read, then the plate's thickness.
    bool Validate(const SFieldValues& values) override;

    // The dialog's own rules in their order, on the values read.
    virtual std::vector<SInputRule> SizeRules(const SFieldValues& values) const = 0;
    virtual QImage Sketch() const = 0;
    virtual int32_t SketchId() const = 0;

private:
    // "..." of the plate: any plate of the part plate libraries, nothing
    // preset; the name shown after either button.
    void OnPickPlate();

    CString m_strThicknessMessage;
};

// Two corners cut independently: upper right (CutX, CutY) and lower left
// (CutX1, CutY1).
class CDlgRib1 : public CDlgRibBase {
public:
    enum : int32_t { IDC_CUT_X = 11060, IDC_CUT_Y = 11065, IDC_CUT_Y1 = 11066, IDC_CUT_X1 = 11061, IDC_SKETCH = 29036 };

    CDlgRib1();

protected:
    std::vector<SInputRule> SizeRules(const SFieldValues& values) const override;
    QImage Sketch() const override;
    int32_t SketchId() const override { return IDC_SKETCH; }
};

// Both upper corners cut alike (CutX = CutX1, CutY = CutY1).
class CDlgRib2 : public CDlgRibBase {
public:
    enum : int32_t { IDC_CUT_X = 11061, IDC_CUT_Y = 11066, IDC_SKETCH = 29037 };

    CDlgRib2();

protected:
    std::vector<SInputRule> SizeRules(const SFieldValues& values) const override;
    QImage Sketch() const override;
    int32_t SketchId() const override { return IDC_SKETCH; }
};

// The edited rib into a rib of the same pair: its size, cuts and plate; the
// rib keeps its own identity (key, direction, place and existence).
void TakeRibShape(CLinkBanRib1& rib, const CLinkBanRib1& edited);

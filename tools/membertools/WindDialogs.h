// The wind load of a member to GB 50009-2001 and CECS 102:2002: the
// characteristic pressure from its factors, the shape coefficient of
// components and cladding, and the three dialogs that ask for them (the
// model works out the height coefficient, in WindHeight.h).
#pragma once

#include <cstdint>

#include "ModalDialog.h"

// wk = w0 × adjust × μs × μz × βz, in single precision in that order.
float CalcWk(float w0, float adjust, float muS, float muZ, float betaZ);

// μs of a component or cladding panel: mode 0 roof (wind suction only), 1
// wall (always the middle zone), 2 general; zone 0 middle, 1 edge strip, 2
// corner (roof only); enclosure 0 closed, 1 partly closed; wind 0 suction, 1
// pressure; effective wind area A in m², compared as a CReal. False for
// another mode.
bool ShapeCoef(int32_t mode, int32_t zone, int32_t enclosure, int32_t wind, float area, float& muS);

// "定义风荷载高度变化系数": μz for a roughness class at a height.
class CDlgWindHeightCoef : public CModalDialog {
public:
    explicit CDlgWindHeightCoef(CWnd* parent);

    double m_fNiuZ = 0.0;      // the result
    double m_fRefHeight = 0.0; // m
    double m_fEndHeight = 0.0; // m; none (0) starts at 10
    int32_t m_nRoughness = 1;  // A to D

protected:
    bool OnInitDialog() override;
    // The end height may not be below the reference.
    bool CheckMore(CString& message, int32_t& id) override;
    void OnOK() override;
};

// "风荷载体形系数": μs of a panel by zone, enclosure, wind and area.
class CDlgPurlineWindCoef : public CModalDialog {
public:
    explicit CDlgPurlineWindCoef(CWnd* parent);

    int32_t m_nZone = 0;
    int32_t m_nEnclosure = 0;
    double m_fArea = 0.0; // m²
    int32_t m_nWindType = 0;
    int32_t m_nMode = 0;  // set before opening: 0 roof, 1 wall, 2 general
    double m_fNiuS = 0.0; // the result

protected:
    // The zone list always starts at the middle zone; a roof offers the
    // corner and no wind choice, a wall no zone choice.
    bool OnInitDialog() override;
    void OnOK() override;
};

// "计算风压标准值": wk from w0 and the four factors; the two "..." buttons
// fill μz and μs through the dialogs above.
class CDlgCalWind : public CModalDialog {
public:
    CDlgCalWind(int32_t tag, CWnd* parent);

    // wk of the present fields, without opening the dialog.
    float CalcWk() const;

    double m_fWk = 0.0; // the result, kN/m²
    double m_fBetZ = 1.0;
    double m_fNiuZ = 1.0;
    double m_fNiuS = 1.0;
    double m_fAdjust = 1.05;
    double m_fW0 = 0.55;      // kN/m²
    double m_fHeight = 0.0;   // m: the height dialog's end height
    int32_t m_nShapeMode = 2; // the shape dialog's mode

protected:
    void OnOK() override;
    void OnCommand(int32_t id) override;
};

// "螺栓或加劲板添加": a bolt row or a stiffener for an end plate's part
// sequence, placed after a chosen part or first on the plate. OK closes only
// when the new part fits between its neighbours; the page then inserts it.
#pragma once

#include <cstdint>

#include "FieldDialog.h"

class CLinkBanEP;

class CDlgEP : public CFieldDialog {
public:
    enum : int32_t {
        IDC_BOLT = 11009,
        IDC_RIB = 11010,
        IDC_AFTER = 11011,
        IDC_PART = 11012,
        IDC_THICK = 11013,
        IDC_FIRST = 11014,
        IDC_DIST = 11015,
        IDC_EDGE = 11016,
        IDC_HEIGHT = 11017,
    };
    static constexpr const char* kCollision = "与已有的零件发生碰撞，放不下该零件！";
    static constexpr const char* kNotPositive = "距离不能小于或者等于零！";

    CDlgEP();

    // The plate the part is for; given before the dialog is shown.
    void SetEndPlate(const CLinkBanEP* plate) { m_pPlate = plate; }

    // What OK decided: 0 a bolt row, 1 a stiffener; the index the part goes
    // to; its distance from the part before (or from the edge); its size.
    int32_t Kind() const { return m_nKind; }
    int32_t Index() const { return m_nIndex; }
    float Distance() const { return m_fChosen; }
    float Thickness() const { return m_fT; }
    float Height() const { return m_fH; }

protected:
    bool OnInitDialog() override;
    // The distance, then the collision test; the index and distance are
    // kept for the page when the part fits.
    bool Validate(const SFieldValues& values) override;

private:
    // The size edits for a stiffener; the part list and distance for "放在第",
    // the edge distance for "放在第一个".
    void UpdateEnabling();

    const CLinkBanEP* m_pPlate = nullptr;
    int32_t m_nKind = 0;
    float m_fT = 8.0f;
    float m_fH = 60.0f;
    int32_t m_nPlace = 0;
    int32_t m_nAfter = 0; // entry of the part list: part number − 1
    float m_fDist = 75.0f;
    float m_fEdge = 45.0f;
    int32_t m_nIndex = 0;
    float m_fChosen = 0.0f;
    bool m_bConnected = false; // the radios switch the enabling
};

// The base plate page of the embedded and encased column bases: the plate
// from the part plate library and its size, how the column is welded to it
// and the fillet weld's size, the anchor rod from the anchor-rod library and
// one or two columns and rows of rods with their spacings.
#pragma once

#include <cstdint>

#include "ElementFields.h"
#include "ElementPages.h"
#include "InfoPages.h"

class CAnchorRodGroup;
class CLinkBanSolo;
class CLinkColumn;
class CWeldFillet;

class CPgPlate : public CPgElement {
public:
    enum : int32_t {
        IDC_L = 29063,
        IDC_B = 29064,
        IDC_WELD_FORM = 11079,
        IDC_WELD_SIZE = 29065,
        IDC_TWO_COLS = 29094,
        IDC_DIST_X = 29066,
        IDC_TWO_ROWS = 29095,
        IDC_DIST_Y = 29067,
        IDC_LIB_TEXT = kPlatePickLibraryText,
        IDC_PLATE_TEXT = kPlatePickPlateText,
        IDC_PLATE_PICK = kPlatePickButton,
        IDC_ROD_TEXT = 29021,
        IDC_ROD_PICK = 29020,
    };
    static constexpr const char* kPlatePickTitle = "柱脚底板所用板件选择";

    CPgPlate();

    // The joint's column-weld layout switch, weld, plate and rod group.
    void SetElements(SLinkTarget weldLayout, CWeldFillet* weld, CLinkBanSolo* plate, CAnchorRodGroup* rods);
    // A box column welds round its whole perimeter: the list says so.
    void SetBoxColumn(bool box) { m_bBoxColumn = box; }
    void Bind(CLinkBase& joint) override;
    void InitResultKeys() override;
    // The rod group's plane, whatever view is asked for.
    int32_t PreviewView(int32_t view) const override;

protected:
    void Refresh() override;
    void ApplyToEles() override;
    bool CheckMore(CString& message, int32_t& id) override;
    void OnControlChanged(int32_t id) override;
    void OnCommand(int32_t id) override;

private:
    void ShowTexts();
    void EnableSpacings();
    // The spacing of the columns (cols) or rows as shown (single
    // precision). The group keeps none for a single column or row: there
    // the spacing tested is the one typed.
    float Spacing(bool cols);

    // The X spacing beyond L and the Y spacing beyond B, as typed: rules'
    // fields that no control holds.
    static constexpr int32_t kDistXOverL = -29066;
    static constexpr int32_t kDistYOverB = -29067;

    SLinkTarget m_WeldLayout; // the joint's switch
    // The joint's weld, not owned.
    CWeldFillet* m_pWeld = nullptr;
    CLinkBanSolo* m_pPlate = nullptr;
    CAnchorRodGroup* m_pRods = nullptr;
    const CLinkColumn* m_pColumn = nullptr; // owns the column weld's rules
    bool m_bBoxColumn = false;
    // The plate's size, the weld's leg and form and the rods' counts (the
    // boxes) and spacings are rows over the joint's own members.
};

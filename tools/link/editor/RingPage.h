// The stiffening-ring page of the beam-to-pipe-column joints: the ring's
// outline type, its width, the stub towards the beam and the optional stubs
// for beams on the upper and lower side, and its plate from the part plate
// library. The stub widths are limited by the column's diameter and the
// beam's flange width, read from the sheet's joint at each check.
#pragma once

#include <cstdint>

#include <QPixmap>

#include "ElementInputs.h"
#include "ElementFields.h"
#include "ElementPages.h"

class CLinkBanRing;

// The plan of the ring of outline type 0 to 3 with its four stubs,
// 130 × 80 pixels: the chosen type on white, the others on grey.
QPixmap RingOutlinePicture(int32_t type, bool selected);

class CPgRibRing : public CPgElement {
public:
    enum : int32_t {
        IDC_TYPE0 = 1000, // 1000 to 1003: the outline types
        IDC_C = 11121,
        IDC_L = 1497,
        IDC_B = 1500,
        IDC_SAME_WIDTH = 12072,
        IDC_UPPER = 12071,
        IDC_LU = 1495,
        IDC_BU = 11146,
        IDC_LOWER = 609,
        IDC_LD = 1496,
        IDC_BD = 1499,
        IDC_LIB_TEXT = kPlatePickLibraryText,
        IDC_PLATE_TEXT = kPlatePickPlateText,
        IDC_PLATE_PICK = kPlatePickButton,
    };
    static constexpr const char* kPlatePickTitle = "加劲板所用板件选择";

    CPgRibRing();

    void SetRing(CLinkBanRing* ring) { m_pRing = ring; }
    CLinkBanRing* Ring() const { return m_pRing; }
    void SetInputs(SRingInputs inputs) { m_Inputs = std::move(inputs); }
    void Bind(CLinkBase& joint) override;
    void InitResultKeys() override;

    bool OnSetActive() override;
    // The ring's own plane, whatever view is asked for.
    int32_t PreviewView(int32_t view) const override;

protected:
    void Refresh() override;
    void ApplyToEles() override;
    bool CheckMore(CString& message, int32_t& id) override;
    void OnControlChanged(int32_t id) override;
    void OnCommand(int32_t id) override;

private:
    double Diameter() const { return m_Inputs.columnDiameter ? m_Inputs.columnDiameter() : 0.0; }
    double FlangeWidth() const { return m_Inputs.beamFlangeWidth ? m_Inputs.beamFlangeWidth() : 0.0; }
    // The side switches and "悬伸段与梁等宽" into the edits they enable.
    void EnableEdits();
    void ShowPictures();
    void ShowPlateTexts();

    // The ring's outline type (3 without a ring).
    int32_t RingType() const;

    // The stubs the page edits: towards the beam, and those of the upper
    // and the lower beam.
    enum class EStub { Beam, Upper, Lower };
    // The stub's place in the ring's list; -1 while the ring holds none.
    int32_t StubIndex(EStub stub) const;
    // The stub's length (or width) as the ring holds it. A stub the ring
    // does not hold keeps what its edit shows, for when it comes back.
    double StubSize(EStub stub, bool length);
    void SetStubSize(EStub stub, bool length, double v);
    // Whether the ring has the upper (or lower) beam's stub.
    bool SideOn(bool upper) const;
    // A side switched lays the ring's side list anew for the type: a stub
    // that stays keeps its sizes, one that comes back takes what its edits
    // show.
    void SetSide(bool upper, bool on);

    CLinkBanRing* m_pRing = nullptr; // the joint's, not owned
    SRingInputs m_Inputs;
    // The ring's width C, outline type, stubs and sides are rows over the
    // ring's own. Kept here on purpose: "悬伸段与梁等宽", which is no
    // member of the ring but says the stub's width follows the beam's.
    int32_t m_nSameWidth = 1;
};

// The crane beam's small shared records and kinds: the crane arrangement
// of a maximum, a candidate section of the optimiser, the kinds of
// calculation, a wheel of a wheel row, a stiffener or web panel record,
// and the rail a new design carries. The design, its loads, its detailing
// and its drawings all name them.
#pragma once

#include <cstdint>
#include <functional>

#include "Real.h"
#include "String.h"

class CSecBase;
class CStream;

// The crane arrangement that produces one maximum.
class CRANE_POS {
public:
    CRANE_POS() = default;
    CRANE_POS(const CRANE_POS&) = default;
    CRANE_POS& operator=(const CRANE_POS&) = default;
    virtual ~CRANE_POS() = default;

    // The positions within the CReal tolerance and the four indices equal.
    bool operator==(const CRANE_POS& other) const;
    bool operator!=(const CRANE_POS& other) const { return !(*this == other); }

    // m_Pos, m_nKey, m_nLead, m_nFirst, m_nLast.
    void Save(CStream& ar) const;
    void Load(CStream& ar);

    CReal m_Pos;          // first wheel on the span, from the left support
    int32_t m_nFirst = 0; // index of that wheel in the wheel row
    int32_t m_nLast = 1;  // last wheel on the span
    int32_t m_nKey = 0;   // wheel at the section of the maximum
    int32_t m_nLead = 1;  // 0 crane 1 leads the row, 1 crane 2 leads
};

// One candidate section of the section optimiser with its nine check ratios.
class SEC_DESIGN {
public:
    SEC_DESIGN();
    SEC_DESIGN(const SEC_DESIGN&) = default;
    SEC_DESIGN& operator=(const SEC_DESIGN&) = default;
    virtual ~SEC_DESIGN() = default;

    // The six dimensions and nine ratios within the tolerance.
    bool operator==(const SEC_DESIGN& other) const;
    bool operator!=(const SEC_DESIGN& other) const { return !(*this == other); }

    // "H-1000*400(300)*10*20(16)": the bracketed bottom flange only where it
    // differs from the top one.
    CString GetDesc() const;
    // The six dimensions of the section.
    void SetSec(const CSecBase& sec);
    // The nine ratios of another candidate.
    void SetVal(const SEC_DESIGN& other);

    // The fifteen values, 8 bytes each.
    void Save(CStream& ar) const;
    void Load(CStream& ar);

    enum { RATIO_COUNT = 9 };
    CReal m_H, m_B1, m_B2, m_Tw, m_Tf1, m_Tf2;
    CReal m_Ratio[RATIO_COUNT];
    CReal m_Area;   // set when the candidate is listed, not stored
    CString m_Desc; // "当前截面", "经验截面", "优化截面%d"
    CString m_Note; // the candidate's stiffening
};

// What every part of the crane design names: the kinds of calculation,
// the wheel and panel records, the rail of a new design and the step limit
// of the layout loops.
struct CraneBeamKinds {
    // The kind of calculation by which loads, maxima, texts and pictures are
    // keyed. 16 is reserved: only the picture size table covers it.
    enum CAL_TYPE {
        CAL_MV = 0,
        CAL_MH_SWING = 1,
        CAL_MH = 2,
        CAL_MVK = 3,
        CAL_MHK_SWING = 4,
        CAL_MHK = 5,
        CAL_MVP = 6,
        CAL_MHP_SWING = 7,
        CAL_MHP = 8,
        CAL_VD = 9,
        CAL_VM = 10,
        CAL_VP = 11,
        CAL_RMAX = 12,
        CAL_RMIN = 13,
        CAL_RH_SWING = 14,
        CAL_RH = 15,
        CAL_PIC_CRANE1 = 17,
        CAL_PIC_CRANE2 = 18,
        CAL_PIC_PANEL = 19,
        // Two different cranes' horizontal moment, each crane with its own
        // larger lateral force (sway of an A6~A8 crane, else braking).
        CAL_MH_OWN = 20,
        // The same for the horizontal reaction at the column.
        CAL_RH_OWN = 21,
    };

    // One wheel of a wheel row, left to right along the beam.
    struct CraneLoad {
        CReal m_P;            // wheel load, kg
        int32_t m_nCrane = 1; // 1 the crane placed first in the row, 2 the second
        CReal m_Dist;         // from the previous wheel; 0 for the first
    };

    // Four reals: a transverse stiffener record (position, lower-end level
    // from mid-height, thickness, width on one side) or a web panel result
    // (largest wheel force N, mean moment N·mm, mean shear N, check value).
    struct PartStableInfo {
        CReal m_F, m_M, m_V, m_Value;
    };

    // The check value of a web panel under the design forces of one crane
    // position: F the largest wheel force (N), V the mean shear (N), M the
    // mean moment (N·mm) over the panel.
    using PanelCheck = std::function<CReal(const CReal& F, const CReal& V, const CReal& M)>;

    // What a web panel's force picture shows: the crane position its check
    // found, drawn at the proportion of the span it is calculated on.
    struct PanelView {
        CRANE_POS pos;
        CReal span;
    };

    // The rail that a new design carries (the tool's rail table, entry 7).
    static constexpr const char* kRailName = "43kg/m";
    static constexpr double kRailH = 140.0;
    static constexpr double kRailB = 114.0;
    static constexpr double kRailWeight = 44.7;
    static constexpr double kRailI = 2600000.0;
    static constexpr int kRailID = 7;
    // The most steps any layout or drawing loop takes along the beam: more
    // than the longest span holds at a millimetre's spacing. Data past the
    // reach of the arithmetic (x + a == x) stops there.
    static constexpr int kMaxSteps = 200000;
    // trunc(length/step) within 0 … kMaxSteps (0 for no number).
    static int StepCount(const CReal& length, const CReal& step);
    // "Ⅰ" … "Ⅸ" for 0 … 8, "Ⅹ" for any other n: a web panel's name.
    static CString GetLatinNum(int n);
    // Where a unit load stands against a web panel.
    enum PanelSide { PANEL_LEFT, PANEL_INSIDE, PANEL_RIGHT };
};

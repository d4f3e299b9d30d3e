// The eleven single-section dialogs as rows of data: the dimension controls
// with their ids, the simple and the detailed set as edit → section data id
// in reading order, the pre-fill rules between edits, and the sketches. One
// dialog class (CBaseSecDlg) runs every row.
#pragma once

#include <cstdint>
#include <vector>

// Which set of dimensions a control belongs to.
enum class EDimSet : uint8_t { Both, Simple, Detailed };

// How an edit shows its value: as stored, or a lip angle stored in radians
// and shown in degrees (AngleZ: the Z dialog's simple set, which converts
// the stored value in another order).
enum class EDimShow : uint8_t { Plain, Angle, AngleZ };

// A label and its edit in the dimension rows (side 0 left, 1 right).
struct SDimCtl {
    int32_t label;
    const char* text;
    int32_t edit;
    EDimSet set;
    int32_t row;
    int32_t side;
};

struct SDimRead {
    int32_t edit;
    int32_t id; // SEC_DATA_ID
    EDimShow show = EDimShow::Plain;
};

// What typing into one edit writes into another.
enum class EPrefill : uint8_t {
    Copy,      // the same text
    Half,      // half the value, "%g"
    HalfWhole, // half the value as whole millimetres, "%.0f"
};

struct SPrefill {
    int32_t from;
    int32_t to;
    EPrefill how;
};

struct SSingleSecDef {
    int32_t tool;    // tool type id, also the section type
    uint32_t dialog; // dialog resource
    std::vector<SDimCtl> ctls;
    std::vector<SDimRead> simple;
    std::vector<SDimRead> detailed; // empty: one set only
    bool slope;                     // the detailed set ends with the slope choice
    std::vector<SPrefill> prefill;
    int32_t sketchSimple;
    int32_t sketchDetailed;
    int32_t firstEdit;
    // A label whose text follows the set shown (0: none).
    int32_t relabel;
    const char* relabelSimple;
    const char* relabelDetailed;

    bool HasDetail() const { return !detailed.empty(); }
};

// Control ids shared by the single-section dialogs.
enum : int32_t {
    IDC_SOURCE = 14005,
    IDC_LIBRARY = 14006,
    IDC_TABLE = 14007,
    IDC_MATERIAL = 14008,
    IDC_MACHINE = 14009,
    IDC_SWITCH = 14016,
    IDC_SEPARATOR = 14017,
    IDC_SLOPE = 14022,
    IDC_NOSLOPE = 14042,
    IDC_HASSLOPE = 14043,
    IDC_RECORDS = 14104,
    IDC_PREVIEW = 14110,
    IDC_REPORT = 14111,
};

// The row of a single-section tool id (0 to 9, 11); null for any other.
const SSingleSecDef* FindSingleSecDef(int32_t tool);

// The crane beam's drawing information as the "绘图参数" page edits it: the
// page's values of the design's detailing (lengths as reals) and their
// fields, the rows of the page's grid, the check of the design's drawing
// rules on the values, and the help text of each row. Plain functions over
// the values, so the page holds no rule of its own.
#pragma once

#include <cstdint>
#include <vector>

#include "FieldDialog.h"
#include "Ptr.h"
#include "RuleTable.h"
#include "String.h"

class CCraneBeamDesign;
class COutput;
class CSBan;
class CSBans;

// The lengths of the working copy (mm; the bolt count as a real).
enum EPlotValue : int32_t {
    PV_ENDOFF,
    PV_COLSHIFT,
    PV_SPANENDOFF,
    PV_ENDRIBD,
    PV_HRIBCUTH,
    PV_HRIBCUTV,
    PV_HRIBWELD,
    PV_VRIBCUTH,
    PV_VRIBCUTV,
    PV_VRIBWELD,
    PV_SRIBWELD,
    PV_FSHOLED,
    PV_FSHOLEEND,
    PV_FSWIDTH,
    PV_FSLENGTH,
    PV_FSWELD,
    PV_PRIBTOP,
    PV_PRIBBOTTOM,
    PV_PRIBPROJ,
    PV_RAILSPACING,
    PV_RAILGROUP,
    PV_COLHOLED,
    PV_COLCOUNT,
    PV_COLD1,
    PV_COLD2,
    PV_COLD3,
    PV_BRAKED4,
    PV_BRAKED5,
    PV_SUPHOLED,
    PV_SUPD1,
    PV_SUPD2,
    PV_SUPD3,
    PV_LINKHOLED,
    PV_LINKD1,
    PV_LINKD2,
    PV_LINKD3,
    PV_FILLW,
    PV_FILLH,
    PV_VBHOLED,
    PV_VBRIBW,
    PV_VBD1,
    PV_VBD2,
    PV_VBD3,
    PV_VBD4,
    PV_HTPANEL,
    PV_HTHOLED,
    PV_HTD4,
    PV_HTD5,
    PV_HTEDGE,
    PV_COUNT
};

// The whole numbers and switches of the working copy.
enum EPlotSwitch : int32_t {
    PS_SCALEL,
    PS_SCALEH,
    PS_SCALES,
    PS_SPAN, // 0 middle, 1 end, 2 expansion-joint bay
    PS_SRIB,
    PS_VRIB,
    PS_SUPPORT,   // 0 flat, 1 projecting, 2 both
    PS_BRAKETYPE, // 1 brake truss
    PS_RAILBOLTED,
    PS_VERTBRACE,
    PS_BRAKE,
    PS_BRAKEJOINT, // 0 bolted, 1 welded
    PS_BTVERT,
    PS_BTDIAG,
    PS_LINKROWS,
    PS_HTVERT,
    PS_HTDIAG,
    PS_VBPOS, // from 1
    PS_VBEND,
    PS_COUNT
};

struct SPlotData {
    CString name;
    int32_t sw[PS_COUNT] = {};
    double v[PV_COUNT] = {};
    CPtr<CSBan> fsban; // the flat support's base plate
    CPtr<CSBan> vbrib; // the vertical bracing's stiffener
    CPtr<CSBans> lib;  // the design's plate library
    // The stiffener positions offered for the vertical bracing.
    int32_t N = 1;

    bool BrakePlate() const { return sw[PS_BRAKE] && sw[PS_BRAKETYPE] != 1; }
    bool BrakeTruss() const { return sw[PS_BRAKE] && sw[PS_BRAKETYPE] == 1; }
    bool Bracing() const { return sw[PS_VERTBRACE] && sw[PS_BRAKE]; }
};

SPlotData PlotFromDesign(const CCraneBeamDesign& d);
// Everything PlotFromDesign took but the references, N and the library;
// the bolt count truncated (one no int holds, or no number, as the most
// an int holds, which the design's rule refuses).
void PlotToDesign(const SPlotData& p, CCraneBeamDesign& d);

// The first of the design's drawing rules (scales, bolt rows, detailing),
// in order, that the working copy as d would hold it breaks, in the design's
// words; empty when none.
CString PlotRefusal(const CCraneBeamDesign& d, const SPlotData& p);
// The same as the page says it: false with the message, which ends
// "，修改无效!".
bool ValidatePlot(const CCraneBeamDesign& d, const SPlotData& p, CString& message);

enum class EPlotRow : int32_t {
    Header,   // grey, no value
    Defaults, // a header whose value cell asks for the group's defaults
    Name,     // the designation, text
    Scale,    // a drawing scale (switch), whole number
    Rows,     // the rows of beam-to-beam bolts (switch)
    Value,    // a length of the working copy
    Plate,    // a plate's name; a double-click picks another
    Combo,    // a switch chosen from a list
};

struct SPlotRow {
    CString caption;
    EPlotRow kind = EPlotRow::Header;
    int32_t index = 0; // EPlotValue, EPlotSwitch, defaults group or plate (0 base plate, 1 bracing stiffener)
    const char* format = "%g";
    bool general = false; // light green: the group's defaults set it
    int32_t help = 0;
    int32_t picture = 0;
    std::vector<CString> options;      // Combo
    std::vector<int32_t> optionValues; // the switch value of each option
    bool dashed = false;               // "——", read-only
    bool readOnly = false;
};

// The rows the working copy shows, in order.
std::vector<SPlotRow> PlotRows(const SPlotData& p);

// The working copy as fields: the designation (a text), each length (a
// real) and each switch (a whole number), keyed by PlotFieldKey. They have
// no controls of their own: the grid's value cells are their entries, and
// a number that is no entry of the grid reads as none, said in no words.
std::vector<SField> PlotFields(SPlotData& p);
// The key of a row's field; 0 for a row without one (a header, a plate).
int32_t PlotFieldKey(const SPlotRow& row);
// The rules a typed scale or count of bolt rows keeps before it is taken,
// over the fields' keys, in the design's words.
std::vector<SInputRule> PlotInputRules();
// The value cell's text of a row.
CString PlotCellText(const SPlotData& p, const SPlotRow& row);

// The help title between runs of asterisks to 50 columns (GB18030 bytes),
// the left run one longer when the count is odd.
CString PlotBanner(const CString& title);
// The help of the item id from the design; nothing for an id without one.
void WritePlotHelp(int32_t id, const CCraneBeamDesign& d, COutput& out);

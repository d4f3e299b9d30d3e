// The crane beam's drawing information as page values: the rows of the
// drawing page's grid, the conversions to and from the design's detailing,
// the drawing rules' checks and each row's help.
#include "CranePlot.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "Codec.h"
#include "Crane.h"
#include "CraneBeamDesign.h"
#include "CraneWeldRules.h"
#include "Dib.h"
#include "Output.h"
#include "SBan.h"
#include "SecBase.h"
#include "SecData.h"
#include "Sketch.h"

namespace {

using D = CCraneBeamDesign;

// The member of the design's detailing behind each length. The design names some spacings
// by their place in its record: the page's d1 of the beam-to-column bolts
// (from the axis) is its d2 and the pitch its d1; the support bolts' pitch
// is its d3 and their transverse spacing its d2; the auxiliary truss's
// distance from the beam end (550 by default) is its d5 and the spacing its
// d4.
CReal D::Detailing::*const kValues[PV_COUNT] = {
    &D::Detailing::m_EndOff,
    &D::Detailing::m_ColOff,
    &D::Detailing::m_EndOffA,
    &D::Detailing::m_EndRibD,
    &D::Detailing::m_HRibCutH,
    &D::Detailing::m_HRibCutV,
    &D::Detailing::m_HRibHf,
    &D::Detailing::m_VRibCutH,
    &D::Detailing::m_VRibCutV,
    &D::Detailing::m_VRibHf,
    &D::Detailing::m_SRibHf,
    &D::Detailing::m_FSBanD0,
    &D::Detailing::m_FSBanS,
    &D::Detailing::m_FSBanB,
    &D::Detailing::m_FSBanH,
    &D::Detailing::m_FSBanHf,
    &D::Detailing::m_PRibHfu,
    &D::Detailing::m_PRibHfd,
    &D::Detailing::m_PRibExt,
    &D::Detailing::m_RailHolePitch,
    &D::Detailing::m_RailHoleS,
    &D::Detailing::m_BCHoleD0,
    nullptr,
    &D::Detailing::m_BCHoleD2,
    &D::Detailing::m_BCHoleD1,
    &D::Detailing::m_BCHoleD3,
    &D::Detailing::m_CtrlHoleD4,
    &D::Detailing::m_CtrlHoleD5,
    &D::Detailing::m_SupHoleD0,
    &D::Detailing::m_SupHoleD1,
    &D::Detailing::m_SupHoleD3,
    &D::Detailing::m_SupHoleD2,
    &D::Detailing::m_LinkHoleD0,
    &D::Detailing::m_LinkHoleD1,
    &D::Detailing::m_LinkHoleD2,
    &D::Detailing::m_LinkHoleD3,
    &D::Detailing::m_FillB,
    &D::Detailing::m_FillH,
    &D::Detailing::m_VBraceHoleD0,
    &D::Detailing::m_VBraceRibB,
    &D::Detailing::m_VBraceD1,
    &D::Detailing::m_VBraceD2,
    &D::Detailing::m_VBraceD3,
    &D::Detailing::m_VBraceD4,
    &D::Detailing::m_TrussS,
    &D::Detailing::m_TrussHoleD0,
    &D::Detailing::m_TrussD5,
    &D::Detailing::m_TrussD4,
    &D::Detailing::m_TrussEdge,
};

// The design's member behind each switch, in one of its parts: Of to set
// it, Get to read it.
template <auto Part, auto Member>
struct SwitchInPart {
    static int32_t& Of(D& d) { return (d.*Part).*Member; }
    static int32_t Get(const D& d) { return (d.*Part).*Member; }
};
struct SwitchOf {
    int32_t& (*Of)(D&);
    int32_t (*Get)(const D&);
};
template <class A>
constexpr SwitchOf MakeSwitch()
{
    return {&A::Of, &A::Get};
}
const SwitchOf kSwitches[PS_COUNT] = {
    MakeSwitch<SwitchInPart<&D::m_Drawing, &D::Drawings::m_nScaleL>>(),
    MakeSwitch<SwitchInPart<&D::m_Drawing, &D::Drawings::m_nScaleH>>(),
    MakeSwitch<SwitchInPart<&D::m_Drawing, &D::Drawings::m_nScaleS>>(),
    MakeSwitch<SwitchInPart<&D::m_Detail, &D::Detailing::m_nBayType>>(),
    MakeSwitch<SwitchInPart<&D::m_Detail, &D::Detailing::m_bSRib>>(),
    MakeSwitch<SwitchInPart<&D::m_Detail, &D::Detailing::m_bVRib>>(),
    MakeSwitch<SwitchInPart<&D::m_Detail, &D::Detailing::m_nSupport>>(),
    MakeSwitch<SwitchInPart<&D::m_Detail, &D::Detailing::m_nCtrlType>>(),
    MakeSwitch<SwitchInPart<&D::m_Detail, &D::Detailing::m_nRailFix>>(),
    MakeSwitch<SwitchInPart<&D::m_Detail, &D::Detailing::m_bAuxTruss>>(),
    MakeSwitch<SwitchInPart<&D::m_Detail, &D::Detailing::m_bCtrl>>(),
    MakeSwitch<SwitchInPart<&D::m_Detail, &D::Detailing::m_nCtrlLink>>(),
    MakeSwitch<SwitchInPart<&D::m_Detail, &D::Detailing::m_bTrussVert>>(),
    MakeSwitch<SwitchInPart<&D::m_Detail, &D::Detailing::m_bTrussEndDiag>>(),
    MakeSwitch<SwitchInPart<&D::m_Detail, &D::Detailing::m_nLinkRows>>(),
    MakeSwitch<SwitchInPart<&D::m_Detail, &D::Detailing::m_nTrussFlag1>>(),
    MakeSwitch<SwitchInPart<&D::m_Detail, &D::Detailing::m_nTrussFlag2>>(),
    MakeSwitch<SwitchInPart<&D::m_Detail, &D::Detailing::m_nVBracePos>>(),
    MakeSwitch<SwitchInPart<&D::m_Detail, &D::Detailing::m_nVBraceEnd>>(),
};

// Switches the page edits; the others go back as they came.
constexpr EPlotSwitch kEdited[] = {PS_SCALEL,   PS_SCALEH, PS_SCALES, PS_BRAKEJOINT, PS_BTVERT, PS_BTDIAG,
                                   PS_LINKROWS, PS_HTVERT, PS_HTDIAG, PS_VBPOS,      PS_VBEND};

CReal PlateT(const CPtr<CSBan>& plate)
{
    return plate ? plate->GetT() : CReal(0.0);
}

// ------------------------------------------------------------------ rows

enum class ERowIf { Always, EndBay, VRib, VSRib, Flat, Projecting, Rail, BrakePlate, BrakeTruss, Bracing };

// Pictures that follow the working copy.
enum : int32_t { PIC_END = -1, PIC_TOP = -2, PIC_SUP = -3, PIC_BRACE = -4 };

struct SRowDef {
    const char* caption;
    EPlotRow kind;
    int32_t index;
    ERowIf when;
    bool general;
    int32_t help;
    int32_t picture;
    const char* format = "%g";
};

const std::vector<SRowDef>& RowDefs()
{
    using K = EPlotRow;
    using W = ERowIf;
    static const std::vector<SRowDef> rows{
        {"绘图基本信息", K::Header, 0, W::Always, false, 0, 0},
        {"吊车梁名称", K::Name, 0, W::Always, false, 1, 0},
        {"梁长方向比例1:", K::Scale, PS_SCALEL, W::Always, false, 2, 0, "%d"},
        {"梁高方向比例1:", K::Scale, PS_SCALEH, W::Always, false, 3, 0, "%d"},
        {"剖面图比例1:", K::Scale, PS_SCALES, W::Always, false, 4, 0, "%d"},
        {"梁端信息", K::Header, 0, W::Always, false, 11, PIC_END},
        {"梁端偏离轴线距离(mm)", K::Value, PV_ENDOFF, W::Always, false, 12, PIC_END},
        {"柱偏离轴线距离e(mm)", K::Value, PV_COLSHIFT, W::EndBay, false, 13, 21021},
        {"梁端偏离轴线距离a(mm)", K::Value, PV_SPANENDOFF, W::EndBay, false, 14, 21021},
        {"端加劲肋到梁端距离d(mm)", K::Value, PV_ENDRIBD, W::EndBay, false, 15, 21021},
        {"腹板加劲肋信息", K::Header, 0, W::Always, false, 21, 21025},
        {"横向加劲肋切角h(mm)", K::Value, PV_HRIBCUTH, W::Always, false, 22, 21025},
        {"横向加劲肋切角v(mm)", K::Value, PV_HRIBCUTV, W::Always, false, 23, 21025},
        {"横向加劲肋焊脚高度hf(mm)", K::Value, PV_HRIBWELD, W::Always, false, 24, 21025},
        {"纵向加劲肋切角h(mm)", K::Value, PV_VRIBCUTH, W::VRib, false, 25, 21043},
        {"纵向加劲肋切角v(mm)", K::Value, PV_VRIBCUTV, W::VRib, false, 26, 21043},
        {"纵向加劲肋焊脚高度(mm)", K::Value, PV_VRIBWELD, W::VRib, false, 27, 21043},
        {"短加劲肋焊脚高度(mm)", K::Value, PV_SRIBWELD, W::VSRib, false, 28, 0},
        {"平板支座信息", K::Defaults, 1, W::Flat, false, 31, 21022},
        {"底板板件信息描述", K::Plate, 0, W::Flat, false, 32, 21022},
        {"底板螺栓孔径d0(mm)", K::Value, PV_FSHOLED, W::Flat, false, 33, 21022},
        {"底板螺栓孔端距s(mm)", K::Value, PV_FSHOLEEND, W::Flat, true, 34, 21022},
        {"底板宽度B(mm)", K::Value, PV_FSWIDTH, W::Flat, true, 35, 21022},
        {"底板长度H(mm)", K::Value, PV_FSLENGTH, W::Flat, true, 36, 21022},
        {"底板围焊焊脚高度h(mm)", K::Value, PV_FSWELD, W::Flat, true, 37, 21022},
        {"突缘支座信息", K::Header, 0, W::Projecting, false, 41, 24015},
        {"加劲肋与上翼焊脚高度(mm)", K::Value, PV_PRIBTOP, W::Projecting, false, 42, 24015},
        {"加劲肋与下翼焊脚高度(mm)", K::Value, PV_PRIBBOTTOM, W::Projecting, false, 43, 24015},
        {"加劲肋伸出下翼缘长度(mm)", K::Value, PV_PRIBPROJ, W::Projecting, false, 44, 24015},
        {"轨道连接螺栓孔信息", K::Header, 0, W::Rail, false, 51, PIC_TOP},
        {"轨道孔间距Sh(mm)", K::Value, PV_RAILSPACING, W::Rail, false, 52, PIC_TOP},
        {"轨道孔连接组间距S(mm)", K::Value, PV_RAILGROUP, W::Rail, false, 53, PIC_TOP},
        {"梁柱连接螺栓孔信息", K::Defaults, 2, W::Always, false, 54, PIC_TOP},
        {"梁柱螺栓孔径d0(mm)", K::Value, PV_COLHOLED, W::Always, false, 55, PIC_TOP},
        {"梁柱连接螺栓个数", K::Value, PV_COLCOUNT, W::Always, true, 59, PIC_TOP, "%.0f"},
        {"梁柱螺栓孔间距d1(mm)", K::Value, PV_COLD1, W::Always, true, 56, PIC_TOP},
        {"梁柱螺栓孔间距d2(mm)", K::Value, PV_COLD2, W::Always, true, 57, PIC_TOP},
        {"梁柱螺栓孔间距d3(mm)", K::Value, PV_COLD3, W::Always, true, 58, PIC_TOP},
        {"制动板与上翼缘连接方式", K::Combo, PS_BRAKEJOINT, W::BrakePlate, false, 62, PIC_TOP},
        {"到梁柱螺栓孔间距d4(mm)", K::Value, PV_BRAKED4, W::BrakePlate, true, 63, PIC_TOP},
        {"制动螺栓孔间距d5(mm)", K::Value, PV_BRAKED5, W::BrakePlate, true, 64, PIC_TOP},
        {"制动桁架与上翼连接方式", K::Combo, PS_BRAKEJOINT, W::BrakeTruss, false, 66, PIC_TOP},
        {"梁端设置桁架斜腹杆", K::Combo, PS_BTDIAG, W::BrakeTruss, false, 67, PIC_TOP},
        {"制动桁架设置垂直腹杆", K::Combo, PS_BTVERT, W::BrakeTruss, false, 68, PIC_TOP},
        {"到梁柱螺栓孔间距d4(mm)", K::Value, PV_BRAKED4, W::BrakeTruss, true, 69, PIC_TOP},
        {"边缘制动螺栓孔间距d5(mm)", K::Value, PV_BRAKED5, W::BrakeTruss, true, 70, PIC_TOP},
        {"与支座连接螺栓孔信息", K::Defaults, 3, W::Always, false, 71, PIC_SUP},
        {"支座螺栓孔径d0(mm)", K::Value, PV_SUPHOLED, W::Always, false, 72, PIC_SUP},
        {"支座螺栓孔离开轴线d1(mm)", K::Value, PV_SUPD1, W::Always, true, 73, PIC_SUP},
        {"支座螺栓孔水平间距d2(mm)", K::Value, PV_SUPD2, W::Always, true, 74, PIC_SUP},
        {"支座螺栓孔竖向间距d3(mm)", K::Value, PV_SUPD3, W::Always, true, 75, PIC_SUP},
        {"吊车梁连接螺栓信息", K::Defaults, 4, W::Projecting, false, 81, 21046},
        {"连接螺栓孔径d0(mm)", K::Value, PV_LINKHOLED, W::Projecting, false, 82, 21046},
        {"连接螺栓孔排数(mm)", K::Rows, PS_LINKROWS, W::Projecting, false, 83, 21046, "%d"},
        {"螺栓孔距加劲肋顶部d1(mm)", K::Value, PV_LINKD1, W::Projecting, true, 84, 21046},
        {"螺栓孔竖向间距d2(mm)", K::Value, PV_LINKD2, W::Projecting, true, 85, 21046},
        {"螺栓孔水平间距d3(mm)", K::Value, PV_LINKD3, W::Projecting, true, 86, 21046},
        {"填板宽度(mm)", K::Value, PV_FILLW, W::Projecting, true, 87, 21046},
        {"填板高度(mm)", K::Value, PV_FILLH, W::Projecting, true, 88, 21046},
        {"垂直支撑布置信息", K::Defaults, 5, W::Bracing, false, 91, PIC_BRACE},
        {"支撑加劲肋端处理", K::Combo, PS_VBEND, W::Bracing, false, 92, PIC_BRACE},
        {"对应横向加劲肋位置", K::Combo, PS_VBPOS, W::Bracing, false, 93, PIC_BRACE},
        {"支撑连接孔径d0(mm)", K::Value, PV_VBHOLED, W::Bracing, false, 94, PIC_BRACE},
        {"支撑加劲肋描述(mm)", K::Plate, 1, W::Bracing, true, 95, PIC_BRACE},
        {"支撑加劲肋宽度(mm)", K::Value, PV_VBRIBW, W::Bracing, true, 96, PIC_BRACE},
        {"螺栓孔距上翼缘d1(mm)", K::Value, PV_VBD1, W::Bracing, true, 97, PIC_BRACE},
        {"支撑连接孔间距d2(mm)", K::Value, PV_VBD2, W::Bracing, true, 98, PIC_BRACE},
        {"螺栓孔连接组间距d3(mm)", K::Value, PV_VBD3, W::Bracing, true, 99, PIC_BRACE},
        {"螺栓孔距加劲肋边缘d4(mm)", K::Value, PV_VBD4, W::Bracing, true, 100, PIC_BRACE},
        {"水平桁架布置信息", K::Defaults, 6, W::Bracing, false, 101, 21044},
        {"梁端设置桁架斜腹杆", K::Combo, PS_HTDIAG, W::Bracing, false, 102, 21044},
        {"制动桁架设置垂直腹杆", K::Combo, PS_HTVERT, W::Bracing, false, 103, 21044},
        {"辅助桁架节间距离S(mm)", K::Value, PV_HTPANEL, W::Bracing, false, 104, 21044},
        {"辅助桁架螺栓孔直径d0(mm)", K::Value, PV_HTHOLED, W::Bracing, false, 105, 21044},
        {"离开梁端轴线间距d4(mm)", K::Value, PV_HTD4, W::Bracing, true, 106, 21044},
        {"桁架螺栓孔间距d5(mm)", K::Value, PV_HTD5, W::Bracing, true, 107, 21044},
        {"桁架螺栓孔边距d5(mm)", K::Value, PV_HTEDGE, W::Bracing, true, 108, 21044},
    };
    return rows;
}

bool Shows(ERowIf when, const SPlotData& p)
{
    switch (when) {
    case ERowIf::Always: return true;
    case ERowIf::EndBay: return p.sw[PS_SPAN] >= 1;
    case ERowIf::VRib: return p.sw[PS_VRIB] != 0;
    case ERowIf::VSRib: return p.sw[PS_VRIB] != 0 && p.sw[PS_SRIB] != 0;
    case ERowIf::Flat: return p.sw[PS_SUPPORT] != 1;
    case ERowIf::Projecting: return p.sw[PS_SUPPORT] != 0;
    case ERowIf::Rail: return p.sw[PS_RAILBOLTED] == 1;
    case ERowIf::BrakePlate: return p.BrakePlate();
    case ERowIf::BrakeTruss: return p.BrakeTruss();
    case ERowIf::Bracing: return p.Bracing();
    }
    return false;
}

int32_t Picture(int32_t picture, const SPlotData& p)
{
    switch (picture) {
    case PIC_END: return p.sw[PS_SPAN] >= 1 ? 21021 : 0;
    case PIC_SUP: return p.sw[PS_SUPPORT] == 1 ? 21048 : p.sw[PS_SUPPORT] == 2 ? 21049 : 21047;
    case PIC_BRACE: return p.sw[PS_VBEND] == 1 ? 21045 : 21044;
    case PIC_TOP: {
        // With bolted rails, else without: no brake or a welded joint, a
        // bolted brake plate, a bolted brake truss with verticals (with or
        // without its end diagonal) and without them.
        const bool rail = p.sw[PS_RAILBOLTED] == 1;
        const bool bolted = p.sw[PS_BRAKE] && p.sw[PS_BRAKEJOINT] == 0;
        if (!bolted)
            return rail ? 21040 : 21039;
        if (!p.BrakeTruss())
            return rail ? 21037 : 21038;
        const bool diagonal = p.sw[PS_BTDIAG] != 0;
        if (p.sw[PS_BTVERT])
            return diagonal ? (rail ? 21052 : 21042) : (rail ? 21054 : 21056);
        return diagonal ? (rail ? 21050 : 21057) : (rail ? 21053 : 21055);
    }
    default: return picture;
    }
}

void SetCombo(SPlotRow& row, const SPlotData& p)
{
    switch (row.index) {
    case PS_BRAKEJOINT:
        row.options = {"栓接", "焊接"};
        row.optionValues = {0, 1};
        break;
    case PS_VBEND:
        row.options = {"与横加劲肋相同", "与下翼刨平顶紧"};
        row.optionValues = {0, 1};
        break;
    case PS_VBPOS:
        for (int32_t k = 1; k <= p.N; ++k) {
            row.options.push_back(CString::Formatted("第%d道", k));
            row.optionValues.push_back(k);
        }
        break;
    default:
        row.options = {"是", "否"};
        row.optionValues = {1, 0};
        break;
    }
}

// ------------------------------------------------------------------ help

// A piece of a help line: text, a subscript or a number.
struct SPiece {
    enum EKind { Text, Sub, Number } kind;
    CString text;
    double value = 0.0;
};

SPiece S(const char* sub)
{
    return {SPiece::Sub, sub};
}
SPiece N(double value)
{
    return {SPiece::Number, CString(), value};
}
SPiece N(const CReal& value)
{
    return N(value.toD());
}

void Line(COutput& o, const std::vector<SPiece>& pieces)
{
    for (const SPiece& piece : pieces) {
        if (piece.kind == SPiece::Sub)
            o << sub(piece.text);
        else if (piece.kind == SPiece::Number)
            o << piece.value;
        else
            o << piece.text;
    }
    o << endl;
}

void Line(COutput& o, const char* text)
{
    o << text << endl;
}

SPiece T(const char* text)
{
    return {SPiece::Text, text};
}
SPiece T(const CString& text)
{
    return {SPiece::Text, text};
}
// "=n" for a limit of whole millimetres, as the help has always written it.
CString EqualsWhole(double value)
{
    return CString::Formatted("=%.0f", value);
}
const SPiece MM = T(" mm");

void Hints(COutput& o)
{
    o << endl;
    for (const char* line :
         {"*****操作提示：", "浅蓝色区格——为基本参数，由用户决定", "浅绿色区格——为一般参数，可自动设值，可编辑",
          "‘双击设默认值’——双击，程序即自动设置一般参数"})
        Line(o, line);
}

void HoleSizes(COutput& o)
{
    Line(o, {T("M20高强摩擦型螺栓可取孔径：d"), S("0"), T("=21.5 mm")});
    Line(o, {T("M22高强摩擦型螺栓可取孔径：d"), S("0"), T("=23.5 mm")});
    Line(o, {T("M24高强摩擦型螺栓可取孔径：d"), S("0"), T("=25.5 mm")});
}

// The minimum and maximum weld legs between two plates (edge: the plate
// whose edge the weld runs along for the maximum, 0 for none).
void WeldLegs(COutput& o, const CReal& t1, const CReal& t2, const CReal& edge = CReal(0.0))
{
    Line(o, {T("允许最小焊脚高度值：h"), S("fmin"), T("="), N(craneweld::LeastWeldLeg(t1, t2)), MM});
    Line(o, {T("允许最大焊脚高度值：h"), S("fmax"), T("="), N(craneweld::GreatestWeldLeg(t1, t2, edge)), MM});
}

// The edge distance the design keeps at a bolt row (twice the hole
// rounded up to 5 mm): the help prints the design's own value.
double BoltEdge(double d0)
{
    return D::Detailing::BoltEdgeDistance(d0).toD();
}

// The line of the edge distance: "d_min=2*d0'=", d0' the hole rounded up.
void EdgeLine(COutput& o, const char* text, double d0)
{
    Line(o, {T("孔径按5mm向上取整：d"), S("0'"), T("="), N(BoltEdge(d0) * 0.5), MM});
    Line(o, {T(text), T("d"), S("min"), T("=2*d"), S("0'"), T("="), N(BoltEdge(d0)), MM});
}

void D0Line(COutput& o, const CReal& d0)
{
    Line(o, {T("连接螺栓孔直径：d"), S("0"), T("="), N(d0), MM});
}

// The brake or auxiliary truss sketch: with or without the end diagonal and
// the vertical members.
void TrussPicture(COutput& o, bool diagonal, bool verticals)
{
    CDib dib;
    if (SketchDib(22034 + (diagonal ? 2 : 0) + (verticals ? 1 : 0), dib))
        o.InsertPic(dib);
}

// Both choices of one switch side by side in the help, the other switch as
// it stands (diagonals: the end diagonal is the choice, else the verticals).
void TrussChoices(COutput& o, bool diagonals, bool other)
{
    const auto picture = [&](bool chosen) {
        if (diagonals)
            TrussPicture(o, chosen, other);
        else
            TrussPicture(o, other, chosen);
    };
    Line(o, diagonals ? "梁端设置斜腹杆时，桁架示意图：" : "设置直腹杆时，桁架示意图：");
    picture(true);
    o << endl << endl;
    Line(o, diagonals ? "梁端不设斜腹杆时，桁架示意图：" : "不设直腹杆时，桁架示意图：");
    picture(false);
}

} // namespace

// ------------------------------------------------------------------ copy

SPlotData PlotFromDesign(const CCraneBeamDesign& d)
{
    SPlotData p;
    p.name = d.m_Drawing.m_PlotName;
    for (int32_t i = 0; i < PS_COUNT; ++i)
        p.sw[i] = kSwitches[i].Get(d);
    for (int32_t i = 0; i < PV_COUNT; ++i)
        p.v[i] = kValues[i] ? (d.m_Detail.*kValues[i]).toD() : static_cast<double>(d.m_Detail.m_nBCBoltNum);
    p.fsban = d.m_Detail.GetFSBan();
    p.vbrib = d.m_Detail.GetVBraceRib();
    p.lib = d.m_Detail.GetSBans();
    const double spacing = d.m_Detail.m_HRibA.toD();
    const double n = spacing > 0.0 ? std::trunc(0.5 * d.m_Input.m_Span.toD() / spacing - 1.0) : 0.0;
    p.N = n >= 2.0 && n < 1000.0 ? static_cast<int32_t>(n) : 1;
    return p;
}

void PlotToDesign(const SPlotData& p, CCraneBeamDesign& d)
{
    d.m_Drawing.m_PlotName = p.name;
    for (EPlotSwitch i : kEdited)
        kSwitches[i].Of(d) = p.sw[i];
    for (int32_t i = 0; i < PV_COUNT; ++i) {
        if (kValues[i])
            d.m_Detail.*kValues[i] = p.v[i];
        else if (p.v[i] > -2147483648.0 && p.v[i] < 2147483648.0)
            d.m_Detail.m_nBCBoltNum = static_cast<int32_t>(p.v[i]);
        else
            d.m_Detail.m_nBCBoltNum = INT32_MAX;
    }
    d.m_Detail.SetFSBan(p.fsban);
    d.m_Detail.m_VBraceRib = p.vbrib;
}

// ------------------------------------------------------------------ rules

CString PlotRefusal(const CCraneBeamDesign& d, const SPlotData& p)
{
    // The rules are the design's rules: a copy of it takes the working copy,
    // every switch with it, and is asked as the design is asked.
    CCraneBeamDesign probe(d);
    PlotToDesign(p, probe);
    for (int32_t i = 0; i < PS_COUNT; ++i)
        kSwitches[i].Of(probe) = p.sw[i];
    const CRuleTable rules(CCraneBeamDesign::DrawingRules());
    const SInputRule* broken = rules.FirstBroken([&probe](int32_t f, double& v) { return probe.DrawingValue(f, v); });
    return broken ? probe.RuleMessage(*broken) : CString();
}

bool ValidatePlot(const CCraneBeamDesign& d, const SPlotData& p, CString& message)
{
    const CString why = PlotRefusal(d, p);
    if (why.IsEmpty())
        return true;
    message = why + "，修改无效!";
    return false;
}

// ------------------------------------------------------------------ fields

namespace {

enum : int32_t { KEY_NAME = 1000, KEY_VALUE = 1100, KEY_SWITCH = 1200 };

} // namespace

std::vector<SField> PlotFields(SPlotData& p)
{
    SPlotData* q = &p; // the page's own, which outlives its fields
    std::vector<SField> fields;
    const auto add = [&fields](SField f) {
        f.shown = false;
        f.unreadable = "";
        fields.push_back(std::move(f));
    };
    add(TextField([q] { return q->name; }, [q](const CString& t) { q->name = t; }, SCtrlDef(KEY_NAME, ECtrl::Label)));
    for (int32_t i = 0; i < PV_COUNT; ++i)
        add(RealField([q, i] { return q->v[i]; }, [q, i](double v) { q->v[i] = v; },
                      SCtrlDef(KEY_VALUE + i, ECtrl::Label)));
    // A scale or a count of rows is the part before the point.
    for (int32_t i = 0; i < PS_COUNT; ++i) {
        SField f =
            IntField([q, i] { return static_cast<double>(q->sw[i]); },
                     [q, i](double v) { q->sw[i] = static_cast<int32_t>(v); }, SCtrlDef(KEY_SWITCH + i, ECtrl::Label));
        f.wholePart = true;
        add(std::move(f));
    }
    return fields;
}

int32_t PlotFieldKey(const SPlotRow& row)
{
    switch (row.kind) {
    case EPlotRow::Name: return KEY_NAME;
    case EPlotRow::Value: return KEY_VALUE + row.index;
    case EPlotRow::Scale:
    case EPlotRow::Rows:
    case EPlotRow::Combo: return KEY_SWITCH + row.index;
    default: return 0;
    }
}

std::vector<SInputRule> PlotInputRules()
{
    return D::Rules().ForFields({{D::IN_SCALE_L, KEY_SWITCH + PS_SCALEL},
                                 {D::IN_SCALE_H, KEY_SWITCH + PS_SCALEH},
                                 {D::IN_SCALE_S, KEY_SWITCH + PS_SCALES},
                                 {D::IN_LINK_ROWS, KEY_SWITCH + PS_LINKROWS}});
}

// ------------------------------------------------------------------ rows

std::vector<SPlotRow> PlotRows(const SPlotData& p)
{
    std::vector<SPlotRow> rows;
    const bool welded = p.sw[PS_BRAKEJOINT] != 0;
    for (const SRowDef& def : RowDefs()) {
        if (!Shows(def.when, p))
            continue;
        SPlotRow row;
        row.caption = def.caption;
        if (def.index == PV_COLSHIFT && def.kind == EPlotRow::Value)
            row.caption = CString(p.sw[PS_SPAN] == 2 ? "伸缩跨" : "端跨") + def.caption;
        if (def.index == PV_SPANENDOFF && def.kind == EPlotRow::Value)
            row.caption = CString(p.sw[PS_SPAN] == 2 ? "伸缩跨" : "端跨") + def.caption;
        row.kind = def.kind;
        row.index = def.index;
        row.format = def.format;
        row.general = def.general;
        row.help = def.help;
        row.picture = Picture(def.picture, p);
        if (def.kind == EPlotRow::Combo)
            SetCombo(row, p);
        if (def.kind == EPlotRow::Value) {
            // Brake bolts only with a bolted joint, d4 of a brake truss
            // only with its end diagonal; the auxiliary truss's d4 only
            // with its end diagonal.
            if (def.index == PV_BRAKED5)
                row.dashed = welded;
            else if (def.index == PV_BRAKED4)
                row.dashed = welded || (p.BrakeTruss() && !p.sw[PS_BTDIAG]);
            else if (def.index == PV_HTD4)
                row.dashed = !p.sw[PS_HTDIAG];
        }
        if (def.kind == EPlotRow::Combo && p.BrakeTruss() && welded &&
            (def.index == PS_BTDIAG || def.index == PS_BTVERT))
            row.readOnly = true;
        row.readOnly = row.readOnly || row.dashed || def.kind == EPlotRow::Header || def.kind == EPlotRow::Defaults ||
                       def.kind == EPlotRow::Plate;
        rows.push_back(row);
    }
    return rows;
}

CString PlotCellText(const SPlotData& p, const SPlotRow& row)
{
    switch (row.kind) {
    case EPlotRow::Header: return CString();
    case EPlotRow::Defaults: return "双击设默认值";
    case EPlotRow::Name: return p.name;
    case EPlotRow::Scale:
    case EPlotRow::Rows: return CString::Formatted("%d", p.sw[row.index]);
    case EPlotRow::Value: return row.dashed ? CString("——") : CString::Formatted(row.format, p.v[row.index]);
    case EPlotRow::Plate: {
        const CPtr<CSBan>& plate = row.index == 0 ? p.fsban : p.vbrib;
        return plate ? plate->GetDefaultName() : CString();
    }
    case EPlotRow::Combo:
        for (size_t k = 0; k < row.optionValues.size(); ++k)
            if (row.optionValues[k] == p.sw[row.index])
                return row.options[k];
        return row.options.empty() ? CString() : row.options.front();
    }
    return CString();
}

// ------------------------------------------------------------------ help

CString PlotBanner(const CString& title)
{
    const int width = static_cast<int>(CCodec::ToGB18030(title).size());
    const int stars = std::max(0, 50 - width);
    const int right = stars / 2, left = stars - right;
    return CString(std::string(static_cast<size_t>(left), '*').c_str()) + title +
           CString(std::string(static_cast<size_t>(right), '*').c_str());
}

namespace {

// What the helps read of the design: the section's and the end plate's
// sizes, zero without a section.
struct SHelpValues {
    explicit SHelpValues(const CCraneBeamDesign& design) : d(design)
    {
        const auto& sec = d.m_Detail.m_Sec;
        H = sec ? sec->Get(SEC_H) : zero;
        tw = sec ? sec->Get(SEC_TW) : zero;
        B2 = sec ? sec->Get(SEC_B2) : zero;
        Tf1 = sec ? sec->Get(SEC_TF1) : zero;
        Tf2 = sec ? sec->Get(SEC_TF2) : zero;
        tP = PlateT(d.m_Detail.GetPRib());
    }
    const CCraneBeamDesign& d;
    const CReal zero = 0.0;
    CReal H, tw, B2, Tf1, Tf2, tP;
};

// The lines of a help that are worked out from the design (id: the entry's
// id, for the routines several entries share).
using HelpLines = void (*)(int32_t id, const SHelpValues& v, COutput& o);

// What follows a help's lines: the page's operating hints, or the holes of
// the friction bolts.
enum class EHelpTail { None, Hints, HoleSizes };

// One help: its title (none: no banner), the lines it always writes, then
// those worked out from the design, then its tail.
struct SHelpEntry {
    int32_t id;
    const char* title;
    std::vector<std::vector<SPiece>> lines;
    HelpLines worked = nullptr;
    EHelpTail tail = EHelpTail::None;
};

void SpanScale(int32_t, const SHelpValues& v, COutput& o)
{
    const CCraneBeamDesign& d = v.d;
    Line(o, {T("吊车梁跨度为："), N(d.m_Input.m_Span), MM});
    Line(o, {T("按当前比例，吊车梁绘制长度为："), N(d.m_Input.m_Span.toD() / std::max(1, d.m_Drawing.m_nScaleL)), MM});
}

void HeightScale(int32_t id, const SHelpValues& v, COutput& o)
{
    const CCraneBeamDesign& d = v.d;
    Line(o, {T("吊车梁高度为："), N(v.H), MM});
    Line(o, {T(id == 3 ? "按当前比例，吊车梁绘制高度为：" : "按当前比例，剖面图绘制高度为："),
             N(v.H.toD() / std::max(1, id == 3 ? d.m_Drawing.m_nScaleH : d.m_Drawing.m_nScaleS)), MM});
}

void RibCut(int32_t id, const SHelpValues& v, COutput& o)
{
    const CCraneBeamDesign& d = v.d;
    const bool across = id == 22 || id == 23;
    const CReal b = across ? d.m_Detail.m_HRibB : d.m_Detail.m_VRibB;
    Line(o, {T(across ? "横向加劲肋宽度：b" : "纵向加劲肋宽度：b"), S("s"), T("="), N(b), MM});
    if (id == 22 || id == 25) {
        Line(o, {T("宽度方向切角规范建议值：h=b"), S("s"), T("/3="), N(b.toD() / 3.0), MM});
        Line(o, {T("宽度方向切角允许最大值：h"), S("max"), T(EqualsWhole(D::Detailing::kRibCutAcrossMax)), MM});
    } else {
        Line(o, {T("长度方向切角规范建议值：h=b"), S("s"), T("/2="), N(b.toD() / 2.0), MM});
        Line(o, {T("长度方向切角允许最大值：h"), S("max"), T(EqualsWhole(D::Detailing::kRibCutAlongMax)), MM});
    }
}

void RibWeld(int32_t id, const SHelpValues& v, COutput& o)
{
    const CCraneBeamDesign& d = v.d;
    const CReal ts = PlateT(id == 24 ? d.m_Detail.GetHRib() : id == 27 ? d.m_Detail.GetVRib() : d.m_Detail.GetSRib());
    Line(o, {T("吊车梁腹板厚度：t"), S("w"), T("="), N(v.tw), MM});
    Line(o, {T(id == 24   ? "横向加劲肋厚度：t"
               : id == 27 ? "纵向加劲肋厚度：t"
                          : "横向短加劲肋厚度：t"),
             S("s"), T("="), N(ts), MM});
    WeldLegs(o, v.tw, ts);
}

void SupportPlate(int32_t, const SHelpValues& v, COutput& o)
{
    const CCraneBeamDesign& d = v.d;
    const CPtr<CCrane> c1 = d.m_Input.GetCrane(0), c2 = d.m_Input.GetCrane(1);
    const double q1 = c1 ? c1->GetHoistLoad().toD() : 0.0;
    if (d.m_Input.m_nCraneMode == 2 && c1 && c2 && !(*c1 == *c2)) {
        Line(o, {T("吊车1起重量：Q"), S("1"), T("="), N(q1), T(" t")});
        Line(o, {T("吊车2起重量：Q"), S("2"), T("="), N(c2->GetHoistLoad()), T(" t")});
    } else {
        Line(o, {T("吊车起重量：Q"), T("="), N(q1), T(" t")});
    }
    const double* q = D::Detailing::kSupportPlateQ;
    const double* t = D::Detailing::kSupportPlateT;
    Line(o, "支座底板厚度一般取为：");
    Line(o, {T(CString::Formatted("Q<=%.0ft时——为%.0fmm", q[0], t[0]))});
    Line(o, {T(CString::Formatted("Q=%.0f~%.0ft时——为%.0fmm", q[0] + 1.0, q[1] - 1.0, t[1]))});
    Line(o, {T(CString::Formatted("Q=%.0f~50t时——为%.0fmm", q[1], t[2]))});
}

void SupportPlateLength(int32_t, const SHelpValues& v, COutput& o)
{
    Line(o, {T("吊车梁下翼缘宽度：B"), S("2"), T("="), N(v.B2), MM});
    Line(o, {T("方形垫板宽度一般取为：3*d"), S("0")});
    Line(o, "垫板边缘到底板端距不宜小于10mm");
    Line(o, "垫板边缘到梁下翼缘边距不宜小于20mm");
    Line(o, {T("底板长度一般可取为：B"), S("2"), T("+2*(3*d"), S("0"), T("+20+10)")});
    Line(o, {T("对M20/M22螺栓，可取底板宽度：b2+220="), N(std::trunc(0.1 * v.B2.toD() + 0.998) * 10.0 + 220.0), MM});
}

void SupportPlateWeld(int32_t, const SHelpValues& v, COutput& o)
{
    const CReal ts = PlateT(v.d.m_Detail.GetFSBan());
    Line(o, {T("吊车梁下翼缘厚度：T"), S("f2"), T("="), N(v.Tf2), MM});
    Line(o, {T("平板支座底板厚度：t"), S("s"), T("="), N(ts), MM});
    WeldLegs(o, v.Tf2, ts);
}

void EndRibWeld(int32_t id, const SHelpValues& v, COutput& o)
{
    if (id == 42)
        Line(o, {T("吊车梁上翼缘厚度：T"), S("f1"), T("="), N(v.Tf1), MM});
    else
        Line(o, {T("吊车梁下翼缘厚度：T"), S("f2"), T("="), N(v.Tf2), MM});
    Line(o, {T("突缘支座加劲肋厚度：t"), S("s"), T("="), N(v.tP), MM});
    WeldLegs(o, id == 42 ? v.Tf1 : v.Tf2, v.tP, id == 42 ? v.tP : v.zero);
}

void EndRibBelow(int32_t, const SHelpValues& v, COutput& o)
{
    Line(o, {T("突缘支座加劲肋厚度：t"), S("s"), T("="), N(v.tP), MM});
    Line(o, {T("突出长度允许最大值：l"), S("max"), T("=2*t"), S("s"), T("="), N(2.0 * v.tP.toD()), MM});
    if (v.d.m_Detail.m_nSupport == 2)
        Line(o, {T("平板支座底板厚度为："), N(PlateT(v.d.m_Detail.GetFSBan())), MM});
}

void RailHoles(int32_t, const SHelpValues& v, COutput& o)
{
    Line(o, {T("轨道连接螺栓孔直径为：d"), S("0"), T("="), N(v.d.m_Detail.m_RailHoleD), MM});
    Line(o, {T("连接组内螺栓孔沿梁轴线方向间距为："), N(v.d.m_Detail.m_RailHolePitch), MM});
}

void RailHolePitch(int32_t, const SHelpValues& v, COutput& o)
{
    Line(o, {T("轨道连接孔直径为：d"), S("0"), T("="), N(v.d.m_Detail.m_RailHoleD), MM});
    Line(o, "连接组内螺栓孔垂直梁轴线方向间距一般依卡板类型确定");
    Line(o, {T("螺栓孔中心间距规范允许最小值：3*d"), S("0"), T("="), N(3.0 * v.d.m_Detail.m_RailHoleD.toD()), MM});
}

void ColumnBolts(int32_t id, const SHelpValues& v, COutput& o)
{
    const CCraneBeamDesign& d = v.d;
    const double d0 = d.m_Detail.m_BCHoleD0.toD();
    Line(o, {T("梁柱连接螺栓孔直径：d"), S("0"), T("="), N(d0), MM});
    if (id == 56) {
        Line(o, {T("梁端到柱轴线距离：a"), T("="), N(d.m_Detail.m_EndOff), MM});
        Line(o, {T("螺栓孔到梁端允许最小距离：2*d"), S("0"), T("="), N(2.0 * d0), MM});
        Line(o, {T("离开轴线距离：d1≥2*d"), S("0"), T("+a="), N(2.0 * d0 + d.m_Detail.m_EndOff.toD()), MM});
        return;
    }
    Line(o, {T("吊车梁上翼缘厚度：T"), S("f1"), T("="), N(v.Tf1), MM});
    const char* which = id == 57 ? "间距d2" : "边距d3";
    const double low = id == 57 ? 3.0 : 2.0, high = id == 57 ? 8.0 : 4.0, flange = id == 57 ? 12.0 : 8.0;
    Line(o, {T(CString::Formatted("%s允许最小距离：%g*d", which, low).c_str()), S("0"), T("="), N(low * d0), MM});
    Line(o, {T(CString::Formatted("%s允许最大距离：%g*d", which, high).c_str()), S("0"), T("="), N(high * d0), MM});
    Line(o, {T(CString::Formatted("%s允许最大距离：%g*T", which, flange).c_str()), S("f1"), T("="),
             N(flange * v.Tf1.toD()), MM});
}

void ColumnBoltCount(int32_t, const SHelpValues& v, COutput& o)
{
    v.d.m_Detail.CalLinkBolt(&o);
}

void BrakeBolts(int32_t id, const SHelpValues& v, COutput& o)
{
    const CCraneBeamDesign& d = v.d;
    const double d0 = d.m_Detail.m_BCHoleD0.toD();
    D0Line(o, d.m_Detail.m_BCHoleD0);
    if (id == 64)
        Line(o, {T("制动板厚度：t"), S("b"), T("="), N(d.m_Detail.m_CtrlT), MM});
    Line(o, {T(id == 63 || id == 69 ? "间距d4允许最小距离：3*d" : "间距d5允许最小距离：3*d"), S("0"), T("="),
             N(3.0 * d0), MM});
    if (id == 64) {
        Line(o, {T("间距d5允许最大距离：12*d"), S("0"), T("="), N(12.0 * d0), MM});
        Line(o, {T("间距d5允许最大距离：18*t"), S("b"), T("="), N(18.0 * d.m_Detail.m_CtrlT.toD()), MM});
    }
}

void BrakeTrussDiagonals(int32_t, const SHelpValues& v, COutput& o)
{
    TrussChoices(o, true, v.d.m_Detail.m_bTrussVert != 0);
}

void BrakeTrussVerticals(int32_t, const SHelpValues& v, COutput& o)
{
    TrussChoices(o, false, v.d.m_Detail.m_bTrussEndDiag != 0);
}

void SupportBolts(int32_t id, const SHelpValues& v, COutput& o)
{
    const CCraneBeamDesign& d = v.d;
    const double d0 = d.m_Detail.m_SupHoleD0.toD();
    D0Line(o, d.m_Detail.m_SupHoleD0);
    if (id == 74) {
        Line(o, {T("吊车梁下翼缘厚度：T"), S("f2"), T("="), N(v.Tf2), MM});
        Line(o, {T("间距d2允许最小距离：3*d"), S("0"), T("="), N(3.0 * d0), MM});
        Line(o, {T("间距d2允许最大距离：8*d"), S("0"), T("="), N(8.0 * d0), MM});
        Line(o, {T("间距d2允许最大距离：12*T"), S("f2"), T("="), N(12.0 * v.Tf2.toD()), MM});
        return;
    }
    const double e = BoltEdge(d0);
    Line(o, {T("吊车梁下翼缘宽度：B"), S("2"), T("="), N(v.B2), MM});
    EdgeLine(o, "螺栓孔到梁翼缘边距允许最小距离：", d0);
    Line(o, {T("间距d3宜取为：d"), S("3"), T("=B"), S("2"), T("-2*d"), S("min"), T("="), N(v.B2), T("-2×"), N(e),
             T("="), N(v.B2.toD() - 2.0 * e), MM});
}

void LinkBoltTop(int32_t, const SHelpValues& v, COutput& o)
{
    const CCraneBeamDesign& d = v.d;
    const double hd = (d.m_Detail.m_bVarEnd ? d.m_Detail.m_EndH : v.H).toD(), a = d.m_Detail.m_PRibHfw.toD() + 2.0;
    const int n = d.m_Detail.m_nLinkRows;
    const double d2 = d.m_Detail.m_LinkHoleD2.toD();
    const double d1 = D::Detailing::LinkBoltD1(hd, d.m_Detail.m_PRibHfw, d2, n).toD();
    Line(o, {T("梁端截面高度：h"), S("d"), T("="), N(hd), MM});
    Line(o, {T("连接螺栓排数：n="), N(n), T(" 排")});
    Line(o, {T("连接螺栓间距：d"), S("2"), T("="), N(d2), MM});
    Line(o, {T("加劲肋顶端到梁顶距离：a="), N(a), MM});
    Line(o, "填板中心宜与梁端高度中心尽量对齐");
    Line(o, {T("间距d1宜取为：d"),
             S("1"),
             T("="),
             T("0.5*h"),
             S("d"),
             T("-a-"),
             T("0.5*(n-1)*d"),
             S("2"),
             T("=0.5×"),
             N(hd),
             T("-"),
             N(a),
             T("-0.5×"),
             T("("),
             N(n),
             T("-1)×"),
             N(d2),
             T("="),
             N(d1),
             MM});
}

void LinkBoltPitch(int32_t, const SHelpValues& v, COutput& o)
{
    const CCraneBeamDesign& d = v.d;
    const double d0 = d.m_Detail.m_LinkHoleD0.toD();
    D0Line(o, d.m_Detail.m_LinkHoleD0);
    Line(o, {T("突缘加劲肋厚度：t"), S("s"), T("="), N(v.tP), MM});
    Line(o, {T("间距d2允许最小距离：3*d"), S("0"), T("="), N(3.0 * d0), MM});
    Line(o, {T("间距d2允许最大距离：8*d"), S("0"), T("="), N(8.0 * d0), MM});
    Line(o, {T("间距d2允许最大距离：12*t"), S("min"), T("="), N(12.0 * v.tP.toD()), MM});
}

void LinkBoltGauge(int32_t, const SHelpValues& v, COutput& o)
{
    const CCraneBeamDesign& d = v.d;
    const double e = BoltEdge(d.m_Detail.m_LinkHoleD0.toD());
    D0Line(o, d.m_Detail.m_LinkHoleD0);
    Line(o, {T("突缘加劲肋宽度：B"), S("s"), T("="), N(d.m_Detail.m_PRibB), MM});
    EdgeLine(o, "螺栓孔到加劲肋边距允许最小距离：", d.m_Detail.m_LinkHoleD0.toD());
    Line(o, {T("间距d3宜取为：d"), S("3"), T("=B"), S("s"), T("-2*d"), S("min"), T("="), N(d.m_Detail.m_PRibB),
             T("-2*"), N(e), T("="), N(d.m_Detail.m_PRibB.toD() - 2.0 * e), MM});
}

void FillWidth(int32_t, const SHelpValues& v, COutput& o)
{
    Line(o, {T("突缘加劲肋宽度：B"), S("s"), T("="), N(v.d.m_Detail.m_PRibB), MM});
}

void FillHeight(int32_t, const SHelpValues& v, COutput& o)
{
    const CCraneBeamDesign& d = v.d;
    const int n = d.m_Detail.m_nLinkRows;
    const double d2 = d.m_Detail.m_LinkHoleD2.toD(), e = BoltEdge(d.m_Detail.m_LinkHoleD0.toD());
    Line(o, {T("连接螺栓排数：n="), N(n), T(" 排")});
    Line(o, {T("连接螺栓间距：d"), S("2"), T("="), N(d2), MM});
    Line(o, {T("连接螺栓孔直径：d"), S("0"), T("="), N(d.m_Detail.m_LinkHoleD0), MM});
    EdgeLine(o, "螺栓孔端距允许最小距离：", d.m_Detail.m_LinkHoleD0.toD());
    Line(o, {T("填板高度可取：h"), S("min"), T("=(n-1)*d"), S("2"), T("+2*d"), S("min"), T("=("), N(n), T("-1)×"),
             N(d2), T("+2*"), N(e), T("="), N((n - 1) * d2 + 2.0 * e), MM});
}

void BraceRibThickness(int32_t, const SHelpValues& v, COutput& o)
{
    const CCraneBeamDesign& d = v.d;
    Line(o, {T("支撑加劲肋宽度：b"), S("s"), T("="), N(d.m_Detail.m_VBraceRibB), MM});
    Line(o,
         {T("加劲肋允许最小厚度：t"), S("s"), T("=b"), S("s"), T("/15="), N(d.m_Detail.m_VBraceRibB.toD() / 15.0), MM});
}

void BraceRibWidth(int32_t, const SHelpValues& v, COutput& o)
{
    const CCraneBeamDesign& d = v.d;
    const double d0 = d.m_Detail.m_VBraceHoleD0.toD();
    D0Line(o, d.m_Detail.m_VBraceHoleD0);
    Line(o, {T("螺栓孔边距允许最小距离：d"), S("min"), T("=2*d"), S("0"), T("="), N(2.0 * d0), MM});
    Line(o, {T("支撑加劲肋允许最小宽度：b"), S("min"), T("=2*d"), S("min"), T("="), N(4.0 * d0), MM});
    Line(o, {T("支撑加劲肋宜大于横向加劲肋宽度：b"), S("s"), T("="), N(d.m_Detail.m_HRibB), MM});
}

void BraceBolts(int32_t id, const SHelpValues& v, COutput& o)
{
    const CCraneBeamDesign& d = v.d;
    const double d0 = d.m_Detail.m_VBraceHoleD0.toD(), ts = PlateT(d.m_Detail.GetVBraceRib()).toD();
    D0Line(o, d.m_Detail.m_VBraceHoleD0);
    Line(o, {T("支撑加劲肋厚度：t"), S("s"), T("="), N(ts), MM});
    if (id == 97) {
        Line(o, {T("端距d1允许最小距离：2*d"), S("0"), T("="), N(2.0 * d0), MM});
        Line(o, {T("端距d1允许最大距离：4*d"), S("0"), T("="), N(4.0 * d0), MM});
        Line(o, {T("端距d1允许最大距离：8*t"), S("s"), T("="), N(8.0 * ts), MM});
    } else {
        Line(o, {T("间距d2允许最小距离：3*d"), S("0"), T("="), N(3.0 * d0), MM});
        Line(o, {T("间距d2允许最大距离：8*d"), S("0"), T("="), N(8.0 * d0), MM});
        Line(o, {T("间距d2允许最大距离：12*t"), S("min"), T("="), N(12.0 * ts), MM});
    }
}

void BraceBoltGap(int32_t, const SHelpValues& v, COutput& o)
{
    const CCraneBeamDesign& d = v.d;
    const double hw = v.H.toD() - v.Tf1.toD() - v.Tf2.toD();
    const double hs = d.m_Detail.m_nVBraceEnd == 0 ? hw - d.m_Detail.m_HRibGap.toD() : hw;
    if (d.m_Detail.m_nVBraceEnd == 0) {
        Line(o, {T("吊车梁腹板高度：h"), S("w"), T("="), N(hw), MM});
        Line(o, {T("支撑加劲肋高度：h"), S("s"), T("=h"), S("w"), T("-"), N(d.m_Detail.m_HRibGap), T("="), N(hs), MM});
    } else {
        Line(o, {T("支撑加劲肋与梁腹板高度相等：h"), S("s"), T("="), N(hs), MM});
    }
    Line(o, {T("螺栓孔到加劲肋顶端间距：d"), S("1"), T("="), N(d.m_Detail.m_VBraceD1), MM});
    Line(o, {T("螺栓孔竖向间距：d"), S("2"), T("="), N(d.m_Detail.m_VBraceD2), MM});
    Line(o, {T("间距d3可取为：d"), S("3"), T("=h"), S("s"), T("-2*d"), S("1"), T("-2*d"), S("2"), T("="),
             N(hs - 2.0 * d.m_Detail.m_VBraceD1.toD() - 2.0 * d.m_Detail.m_VBraceD2.toD()), MM});
}

void BraceBoltEdge(int32_t, const SHelpValues& v, COutput& o)
{
    D0Line(o, v.d.m_Detail.m_VBraceHoleD0);
    Line(o, {T("边距d4允许最小距离：2*d"), S("0"), T("="), N(2.0 * v.d.m_Detail.m_VBraceHoleD0.toD()), MM});
}

void AuxTrussDiagonals(int32_t, const SHelpValues& v, COutput& o)
{
    TrussChoices(o, true, v.d.m_Detail.m_nTrussFlag1 != 0);
}

void AuxTrussVerticals(int32_t, const SHelpValues& v, COutput& o)
{
    TrussChoices(o, false, v.d.m_Detail.m_nTrussFlag2 != 0);
}

void AuxTrussHole(int32_t, const SHelpValues& v, COutput& o)
{
    D0Line(o, v.d.m_Detail.m_TrussHoleD0);
}

void AuxTrussEdge(int32_t, const SHelpValues& v, COutput& o)
{
    D0Line(o, v.d.m_Detail.m_TrussHoleD0);
    Line(o, {T("边距允许最小距离：2*d"), S("0"), T("="), N(2.0 * v.d.m_Detail.m_TrussHoleD0.toD()), MM});
}

// Every help by the id its rows give.
const std::vector<SHelpEntry>& HelpEntries()
{
    using Tail = EHelpTail;
    static const std::vector<SHelpEntry> entries = {
        {0, "绘图基本信息", {{T("本栏用于绘图基本信息的编辑")}}},
        {1,
         "吊车梁名称",
         {{T("GDL——代表钢吊车梁")},
          {T("B——代表端跨（连接车挡的位置）")},
          {T("S——代表伸缩缝跨")},
          {T("Z——代表中间跨")}}},
        {2, "梁长方向比例", {}, SpanScale},
        {3, "梁高方向比例", {}, HeightScale},
        {4, "剖面图比例", {}, HeightScale},
        {11, "梁端信息", {{T("本栏用于梁端信息的编辑")}}},
        {12, "梁端离开轴线距离", {{T("梁端离开轴线的间距一般可取5mm、10mm")}}},
        {13, "端/伸缩缝跨柱内移距离", {{T("柱子内移距离由建筑使用要求决定")}}},
        {14, "端/伸缩缝跨梁端离开轴线距离", {{T("端跨/伸缩缝跨梁端离开轴线的间距一般可取5mm、10mm")}}},
        {15, "端加劲肋到梁端距离", {{T("端加劲肋一般位于车挡翼缘板正下方")}}},
        {21,
         "腹板加劲肋信息",
         {{T("本栏用于腹板加劲肋的切角和焊缝焊脚信息的编辑")},
          {T("焊脚高度——默认按允许最小高度和习惯取值，可编辑")},
          {T("加劲肋切角——默认取为规范建议值，用户可编辑")},
          {T("纵向加劲肋——两端切角，默认按横向加劲肋取值，可编辑")},
          {T("横向短加劲肋——两端切角，按横向加劲肋取值")}}},
        {22, "横向加劲肋切角", {}, RibCut},
        {23, "横向加劲肋切角", {}, RibCut},
        {24, "横加劲肋焊脚高度", {}, RibWeld},
        {25, "纵向加劲肋切角", {}, RibCut},
        {26, "纵向加劲肋切角", {}, RibCut},
        {27, "纵加劲肋焊脚高度", {}, RibWeld},
        {28, "短加劲肋焊脚高度", {}, RibWeld},
        {31,
         "平板支座信息",
         {{T("本栏用于平板支座底板尺寸、焊缝和开孔信息的编辑")},
          {T("围焊焊脚——默认按允许最小值和习惯取值，可编辑")},
          {T("螺栓端距——默认取为规范允许最小值，可编辑")},
          {T("底板尺寸——默认按螺栓端距取为最小值，可编辑")}},
         nullptr,
         Tail::Hints},
        {32, "底板板件选择", {}, SupportPlate},
        {33,
         "底板螺栓孔径",
         {{T("安装螺栓一般采用直径d=20~24mm的高强螺栓")},
          {T("安装时，《规范》允许支座中心可有±5mm偏心")},
          {T("螺栓孔宜取为：max(1.5*d"), S("0"), T(" ,d"), S("0"), T("+10)")},
          {T("对M20和M22，可取螺栓孔径为：40"), MM}}},
        {34,
         "底板螺栓孔端距",
         {{T("安装螺栓一般采用直径d=20~24mm的高强螺栓")},
          {T("螺栓孔中心到垫板边缘距离一般可取为：1.5*d"), S("0")},
          {T("垫板边缘到底板端距不宜小于10mm")},
          {T("螺栓端距一般可取为：1.5*d"), S("0"), T("+10")},
          {T("对M20/M22螺栓，可取螺栓端距为：50mm")}}},
        {35,
         "底板宽度",
         {{T("安装螺栓一般采用直径d=20~24mm的高强螺栓")},
          {T("方形垫板宽度一般可取为：3*d"), S("0")},
          {T("垫板边缘到支座底板两侧间距不宜小于10mm")},
          {T("底板宽度一般可取为：3*d"), S("0"), T("+20")},
          {T("对M20/M22螺栓，可取底板宽度为：90mm")}}},
        {36, "底板长度", {{T("安装螺栓一般采用直径d=20~24mm的高强螺栓")}}, SupportPlateLength},
        {37, "底板围焊焊脚高度", {}, SupportPlateWeld},
        {41,
         "突缘支座信息",
         {{T("本栏用于突缘加劲肋与翼缘焊缝和突出长度信息的编辑")},
          {T("与翼缘焊脚——默认按允许最小值和习惯取值，可编辑")},
          {T("突出下翼长度——默认取为允许最大值，可编辑")}}},
        {42, "与上翼焊脚高度", {}, EndRibWeld},
        {43, "与下翼焊脚高度", {}, EndRibWeld},
        {44, "加劲肋伸出下翼长度", {}, EndRibBelow},
        {51,
         "轨道螺栓孔信息",
         {{T("本栏用于轨道连接螺栓孔信息的编辑")}, {T("轨道连接孔以四个作为一个连接组")}},
         RailHoles},
        {52, "轨道螺栓孔间距", {}, RailHolePitch},
        {53, "螺栓孔连接组间距", {{T("连接组间螺栓孔间距S一般依轨道类型确定")}, {T("一般吊车轨道可以S取为：750"), MM}}},
        {54, "上翼连接螺栓孔信息", {{T("本栏用于上翼与柱和制动结构的连接螺栓孔信息编辑")}}, nullptr, Tail::Hints},
        {55, "连接螺栓孔径", {{T("上翼连接螺栓一般采用直径d=20~24mm的高强螺栓")}}, nullptr, Tail::HoleSizes},
        {56, "梁柱螺栓孔间距", {}, ColumnBolts},
        {57, "梁柱螺栓孔间距", {}, ColumnBolts},
        {58, "梁柱螺栓孔间距", {}, ColumnBolts},
        {59, "梁柱连接螺栓个数", {}, ColumnBoltCount},
        {62,
         "制动板与上翼连接方式",
         {{T("重级工作制吊车梁应首先采用高强度螺栓连接")},
          {T("轻、中级工作制吊车梁可采用工地焊接")},
          {T("工地焊接时，一般构造选用6~8mm沿全长搭接焊缝")},
          {T("俯焊部分应连续焊缝，仰焊部分可为间断焊缝")}}},
        {63, "制动螺栓孔间距", {}, BrakeBolts},
        {64, "制动螺栓孔间距", {}, BrakeBolts},
        {66,
         "桁架与上翼连接方式",
         {{T("重级工作制吊车梁宜采用高强度螺栓连接")}, {T("轻、中级工作制吊车梁可采用工地焊接")}}},
        {67, "桁架斜腹杆设置", {}, BrakeTrussDiagonals},
        {68, "桁架直腹杆设置", {}, BrakeTrussVerticals},
        {69, "桁架螺栓孔间距", {}, BrakeBolts},
        {70, "桁架螺栓孔间距", {}, BrakeBolts},
        {71,
         "与支座连接信息",
         {{T("本栏用于梁与支座连接螺栓信息的编辑")}, {T("梁与支座连接螺栓一般采用直径d=20~24mm的高强螺栓")}},
         nullptr,
         Tail::Hints},
        {72, "与支座连接孔径", {{T("梁与支座连接螺栓一般采用直径d=20~24mm的高强螺栓")}}, nullptr, Tail::HoleSizes},
        {73,
         "支座螺栓间距",
         {{T("梁与支座连接螺栓离开柱边距离应大于100"), MM}, {T("梁与支座连接螺栓离开轴线距离可取为：350"), MM}}},
        {74, "支座螺栓间距", {}, SupportBolts},
        {75, "支座螺栓间距", {}, SupportBolts},
        {81,
         "吊车梁连接信息",
         {{T("本栏用于吊车梁端部突缘支座之间连接信息的编辑")},
          {T("吊车梁间连接螺栓一般采用直径d=20~24mm的高强螺栓")},
          {T("突缘加劲肋间填板的厚度取为2倍的梁端到轴线的间距")}},
         nullptr,
         Tail::Hints},
        {82, "吊车梁连接孔径", {{T("吊车梁间连接螺栓一般采用直径d=20~24mm的高强螺栓")}}, nullptr, Tail::HoleSizes},
        {83, "连接螺栓排数", {{T("吊车梁间连接螺栓的排数一般取为3排")}, {T("当吊车梁截面高度较大时，宜取更多排数")}}},
        {84, "连接螺栓孔间距", {}, LinkBoltTop},
        {85, "连接螺栓孔间距", {}, LinkBoltPitch},
        {86, "连接螺栓孔间距", {}, LinkBoltGauge},
        {87, "填板宽度", {{T("加劲肋间填板的宽度一般可取与突缘加劲肋等宽")}}, FillWidth},
        {88, "填板高度", {}, FillHeight},
        {91,
         "垂直支撑布置信息",
         {{T("本栏用于垂直支撑布置信息的编辑")}, {T("垂直支撑连接螺栓一般采用直径d=20~24mm的高强螺栓")}},
         nullptr,
         Tail::Hints},
        {92, "加劲肋端部处理", {{T("垂直支撑加劲肋宜与下翼缘刨平顶紧，并加垫板")}}},
        {93, "垂直支撑布置位置", {{T("垂直支撑不宜设置在吊车梁竖向挠度较大处")}}},
        {94, "支撑螺栓孔径", {{T("垂直支撑连接螺栓一般采用直径d=20~24mm的高强螺栓")}}, nullptr, Tail::HoleSizes},
        {95, "支撑加劲肋选择", {}, BraceRibThickness},
        {96, "支撑加劲肋宽度", {}, BraceRibWidth},
        {97, "支撑螺栓间距", {}, BraceBolts},
        {98, "支撑螺栓间距", {}, BraceBolts},
        {99, "支撑螺栓间距", {}, BraceBoltGap},
        {100, "支撑螺栓间距", {}, BraceBoltEdge},
        {101,
         "水平桁架布置信息",
         {{T("本栏用于水平桁架布置信息的编辑")}, {T("水平桁架连接螺栓一般采用直径d=20~24mm的高强螺栓")}},
         nullptr,
         Tail::Hints},
        {102, "水平桁架斜腹杆设置", {}, AuxTrussDiagonals},
        {103, "水平桁架直腹杆设置", {}, AuxTrussVerticals},
        {104, nullptr, {{T("水平辅助桁架节间长度一般取为横向加劲肋间距的倍数")}}},
        {105, "水平桁架螺栓孔径", {{T("水平桁架连接螺栓一般采用直径d=20~24mm的高强螺栓")}}, nullptr, Tail::HoleSizes},
        {106, "螺栓孔到梁端轴线距离", {}},
        {107, "水平桁架螺栓间距", {}, AuxTrussHole},
        {108, "水平桁架螺栓边距", {}, AuxTrussEdge},
    };
    return entries;
}

} // namespace

void WritePlotHelp(int32_t id, const CCraneBeamDesign& d, COutput& o)
{
    const SHelpValues values(d);
    const std::vector<SHelpEntry>& entries = HelpEntries();
    const auto entry = std::find_if(entries.begin(), entries.end(), [id](const SHelpEntry& e) { return e.id == id; });
    if (entry == entries.end())
        return;
    if (entry->title)
        o << PlotBanner(entry->title) << endl << endl;
    for (const std::vector<SPiece>& line : entry->lines)
        Line(o, line);
    if (entry->worked)
        entry->worked(id, values, o);
    if (entry->tail == EHelpTail::Hints)
        Hints(o);
    else if (entry->tail == EHelpTail::HoleSizes)
        HoleSizes(o);
}

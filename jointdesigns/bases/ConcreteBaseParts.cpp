// The shared pieces of the bases set in concrete: detailing rods, column foot
// welds and their share of N, stud placing and rules, bar anchorage and labels.
#include "ConcreteBaseParts.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "BaseColumnShapes.h"
#include "BaseRules.h"
#include "Dim.h"
#include "DimStyle.h"
#include "GLLStr.h"
#include "Graph.h"
#include "GMani.h"
#include "GText.h"
#include "Hoop.h"
#include "LinkBeamSecI.h"
#include "LinkColumn.h"
#include "Output.h"
#include "SBCol.h"
#include "SBHor.h"
#include "TextStyle.h"

namespace concretebase {

void UseDetailingRod(CAnchorRod& rod)
{
    const CAnchorRod before = rod;
    rod.SetAnRods(3);
    rod.SetDBolt(1);
    if (!rod.GetDBolt())
        rod = before;
    rod.SetConstruct(true);
}

void IntersectColumnWelds(CLinkColumn& joint, CBaseColumnShape* shape, CWeldButt* w3, CWeldButt* w4)
{
    CLinkSec* column = joint.GetColumn();
    if (!column)
        return;
    column->InterSecFillet(joint.FilletWeld(), joint.GetWeldType());
    // Pieces shorter than 8hf and 40 mm carry nothing.
    baserules::DropShortFillets(joint.FilletWeld());
    if (joint.GetWeldType() != 1)
        return;
    if (shape)
        shape->InterSecButt(joint.FlangeWeld1(), joint.FlangeWeld2());
    else
        column->InterSecButt(joint.FlangeWeld1(), joint.FlangeWeld2(), w3, w4);
}

void CombineFlangeButts(CLinkColumn& joint, CWeldButt* w3, CWeldButt* w4, CWeldButt& both)
{
    both.CombineButt(joint.FlangeWeld1(), joint.FlangeWeld2());
    for (const CWeldButt* w : {w3, w4}) {
        if (!w)
            continue;
        CWeldButt more;
        more.CombineButt(both, *w);
        both = more;
    }
    both.SetID(joint.FlangeWeld1().GetID());
    // One size serves the whole group: the thinnest wall's, with the
    // strength of the thickest wall's plate, so that no wall lends the group
    // more than it has.
    CReal h = joint.FlangeWeld1().GetH();
    ILinkBan* plate = joint.FlangeWeld1().GetLinkBan1();
    for (const CWeldButt* w : {&joint.FlangeWeld2(), w3, w4}) {
        if (!w)
            continue;
        if (w->GetH() < h)
            h = w->GetH();
        ILinkBan* p = w->GetLinkBan1();
        if (p && (!plate || p->GetT() > plate->GetT()))
            plate = p;
    }
    both.SetH(h);
    both.SetLinkBan1(plate);
}

void SButtShare::Share(double absN, CReal& nb, CReal& nf) const
{
    baserules::ShareByWeldAreas(ab1 + ab2, ab3 + ab4, af, absN, nb, nf);
}

SButtShare ButtShareOf(CLinkColumn& joint, const CWeldButt* w3, const CWeldButt* w4)
{
    SButtShare s;
    s.ab1 = joint.FlangeWeld1().GetA().toD();
    s.ab2 = joint.FlangeWeld2().GetA().toD();
    s.ab3 = w3 ? w3->GetA().toD() : 0.0;
    s.ab4 = w4 ? w4->GetA().toD() : 0.0;
    s.af = joint.FilletWeld().GetA().toD();
    s.third = w3 != nullptr;
    s.fourth = w4 != nullptr;
    return s;
}

void WriteButtShare(COutput& o, const SButtShare& s, const char* unit, bool tabbedSum, double absN, double nb,
                    double nf)
{
    const double ab = s.Ab();
    o.SetPrecision(2);
    o << tab << "上翼缘对接焊缝面积：A" << sub("b1") << "=" << s.ab1 / 100.0 << unit << super("^2") << endl;
    o << tab << "下翼缘对接焊缝面积：A" << sub("b2") << "=" << s.ab2 / 100.0 << unit << super("^2") << endl;
    if (s.third)
        o << tab << "左翼缘对接焊缝面积：A" << sub("b3") << "=" << s.ab3 / 100.0 << unit << super("^2") << endl;
    if (s.fourth)
        o << tab << "右翼缘对接焊缝面积：A" << sub("b4") << "=" << s.ab4 / 100.0 << unit << super("^2") << endl;
    o << tab << "腹板角焊缝有效面积：A" << sub("f") << "=" << s.af / 100.0 << unit << super("^2") << endl;
    if (tabbedSum)
        o << tab;
    o << "对接焊缝面积：A" << sub("b") << "=A" << sub("b1") << "+A" << sub("b2");
    if (s.fourth)
        o << "+A" << sub("b3") << "+A" << sub("b4");
    o << "=" << ab / 100.0 << unit << super("^2") << endl;
    o << tab << "翼缘对接焊缝承受轴力：N" << sub("b") << "=A" << sub("b") << "/(A" << sub("b") << "+A" << sub("f")
      << ")*N=" << ab / 100.0 << "/(" << ab / 100.0 << "+" << s.af / 100.0 << ")×" << absN * 0.001 << "=" << nb * 0.001
      << "kN" << endl;
    o << tab << "腹板角焊缝承受轴力：N" << sub("2") << "=A" << sub("f") << "/(A" << sub("b") << "+A" << sub("f")
      << ")*N=" << s.af / 100.0 << "/(" << ab / 100.0 << "+" << s.af / 100.0 << ")×" << absN * 0.001 << "="
      << nf * 0.001 << "kN" << endl;
}

CDim* StudSpanDim(CGraph& graph, const CPt2D& a, const CPt2D& b, const CPt2D& at, double spacing, int gaps, double face)
{
    // Adding takes the drawing's automatic text: the text is set after.
    CDim* d = graph.GetMani()->Add(CDim(a, b, at, CString()));
    if (!d)
        return nullptr;
    d->SetText(CString::Formatted("%.0f×%d", spacing, gaps));
    const double span = a.GetDist(b).toD();
    MoveTightDimText(graph, d, CReal(std::min(span, std::fabs(face))), 10);
    return d;
}

double ChainStep(CGraph& graph, double unit, double h)
{
    double step = 8.0 * h;
    if (CDimStyle* style = graph.GetCurDimStyle())
        step = std::max(step, FigureHeight(graph, unit, h) + style->GetEdgeLineOut().toD() * unit + h);
    return step;
}

double FigureHeight(CGraph& graph, double unit, double h)
{
    const CDimStyle* style = graph.GetCurDimStyle();
    const CTextStyle* text = style ? style->GetTextStyle() : nullptr;
    return text ? text->GetTextH().toD() * unit : 6.0 * h;
}

SChainSide::SChainSide(CGraph& graph, double unit, double h_, double outline_, double dir_, bool figuresAway_)
    : outline(outline_), dir(dir_), step(ChainStep(graph, unit, h_)), figure(FigureHeight(graph, unit, h_)), h(h_),
      figuresAway(figuresAway_)
{
}

double SChainSide::From(int i) const
{
    if (i <= 0)
        return outline;
    return Line(i - 1) + dir * (figuresAway ? figure + h : h);
}

void LeaderLabel(CGMani& mani, const CString& text, const CPt2D& from, const CPt2D& knee, double unit)
{
    if (!(unit > 0.0))
        return;
    const double dx = (knee.x - from.x).toD(), dy = (knee.y - from.y).toD();
    mani.Add(CGLLStr(text, from, std::atan2(dy, dx), std::hypot(dx, dy) / unit));
}

void TopStirrupsLabel(CGMani& mani, const CPt2D& from, double top, double faceX, double h, double unit)
{
    LeaderLabel(mani, "3Ф12@50", from, CPt2D(std::min(faceX, from.x.toD()) - h, top + h), unit);
}

void RodLabel(CGMani& mani, const CAnchorRodGroup& group, int view, double y, double length)
{
    double x = group.GetAnchorPt(0, 0, view).x.toD();
    for (int i = 0; i < group.GetRowNum(); ++i)
        for (int j = 0; j < group.GetColNum(); ++j)
            x = std::max(x, group.GetAnchorPt(i, j, view).x.toD());
    CString text;
    text.Format("Φ%d锚栓", static_cast<int>(group.Getd().toD()));
    mani.Add(CGLLStr(text, CPt2D(x, y), 0.0, length));
}

void DrawBarLabels(CGMani& mani, const CBarGroup& bars, const CHoop& hoops, double h)
{
    const CPtr<CSBCol> scheme = bars.GetSBCol();
    if (!scheme)
        return;
    const double Lx = bars.GetLx().toD(), Ly = bars.GetLy().toD(), Cx = bars.GetCx().toD(), Cy = bars.GetCy().toD();
    const double d1 = scheme->GetDiameter1().toD(), d2 = scheme->GetDiameter2().toD(),
                 d3 = scheme->GetDiameter3().toD();
    const int nx = bars.GetXNum(), ny = bars.GetYNum();
    const CPt2D corner(Lx / 2.0 - Cx - d3 / 2.0, Ly / 2.0 - Cy - d3 / 2.0);
    const CPtr<CSBHor> hoop = hoops.GetSBHor();
    const CString hoopText = CString("(") + (hoop ? hoop->GetDesc() : CString()) + ")";
    CString text;
    if (CReal(d3) == CReal(d1) && CReal(d3) == CReal(d2)) {
        text.Format("%dФ%.0f", 2 * (nx + ny) + 4, d3);
        mani.Add(CGLLStr(text + hoopText, corner, M_PI / 4.0, 100.0 / h + 3.0));
        return;
    }
    text.Format("4Ф%.0f", d3);
    mani.Add(CGLLStr(text + hoopText, corner, M_PI / 4.0, 100.0 / h + 3.0));
    // A face without middle bars gets no label: "0Ф28" names bars that
    // are not there.
    if (ny > 0) {
        text.Format("%dФ%.0f", ny, d2);
        mani.Add(CText(CPt2D(-6.0 * h, Ly / 2.0 + h), text, 0.0));
    }
    if (nx > 0) {
        text.Format("%dФ%.0f", nx, d1);
        mani.Add(CText(CPt2D(-Lx / 2.0 - h, -6.0 * h), text, M_PI / 2.0));
    }
}

void AlignRodsWithPlate(CLinkColumn& joint)
{
    CAnchorRodGroup& group = joint.AnchorGroup();
    if (group.GetInsPtNum() < 1)
        group.ResizeInsPt(1);
    if (joint.BasePlate().GetInsPtNum() > 0)
        group.GetInsPt(0).x = joint.BasePlate().GetInsPt(0).x;
}

void PlaceStuds(CPinnailGroup& studs, double H, double B1, double z)
{
    const bool both = studs.GetBoth() != 0;
    studs.ResizeInsPt(both ? 4 : 2);
    studs.GetInsPt(0) = CPt3D(H / 2.0, 0.0, z);
    studs.GetInsPt(1) = CPt3D(-H / 2.0, 0.0, z);
    if (both) {
        studs.GetInsPt(2) = CPt3D(0.0, B1 / 2.0, z);
        studs.GetInsPt(3) = CPt3D(0.0, -B1 / 2.0, z);
    }
}

void AnchorMainBars(CBarGroup& bars, double m)
{
    double DX = 0.0, DY = 0.0;
    if (CPtr<CSBCol> scheme = bars.GetSBCol()) {
        DX = scheme->GetDiameter1() > scheme->GetDiameter3() ? scheme->GetDiameter1().toD()
                                                             : scheme->GetDiameter3().toD();
        DY = scheme->GetDiameter2().toD();
    }
    double vert = 0.0, turn = 0.0;
    baserules::BarAnchorage(m, DX, vert, turn);
    bars.SetVertLenX(vert);
    bars.SetTurnLenX(turn);
    baserules::BarAnchorage(m, DY, vert, turn);
    bars.SetVertLenY(vert);
    bars.SetTurnLenY(turn);
}

double StudShear(double M, double h, double t)
{
    const double lever = h - t;
    if (lever > 0.0)
        return std::fabs(M) / lever;
    return CReal(M) == CReal(0.0) ? 0.0 : DBL_MAX;
}

namespace {

// The words of the studs' rules of a direction: count not positive, count
// too large, a single column not at spacing 0, spacing not positive,
// spacing too large. The page of studs on one face pair names no direction.
const char* const kStudWords[3][5] = {
    {"栓钉列数不得小于或者等于零！", "栓钉列数太大了！", "向仅一列栓钉时，列间距必须等于零！",
     "向栓钉列间距不得小于或等于零！", "向栓钉列间距太大了！"},
    {"X向栓钉列数不得小于或者等于零！", "X向栓钉列数太大了！", "X向仅一列栓钉时，列间距必须等于零！",
     "X向栓钉列间距不得小于或等于零！", "X向栓钉列间距太大了！"},
    {"Y向栓钉列数不得小于或者等于零！", "Y向栓钉列数太大了！", "Y向仅一列栓钉时，列间距必须等于零！",
     "Y向栓钉列间距不得小于或等于零！", "Y向栓钉列间距太大了！"},
};

constexpr double kMaxStudColumns = 10.0;
constexpr double kMaxStudSpacing = 1000.0;

// The rows of one direction's columns; the page compares exactly
// (tolerance 0).
void AddStudRows(std::vector<SInputRule>& rules, int32_t cols, int32_t typed, int32_t single, int32_t spacing,
                 const char* const (&words)[5])
{
    rules.insert(rules.end(), {{cols, ERefuse::AtMost, 0.0, words[0], 0.0},
                               {typed, ERefuse::Above, kMaxStudColumns, words[1], 0.0},
                               {single, ERefuse::Below, -0.01, words[2], 0.0},
                               {single, ERefuse::Above, 0.01, words[2], 0.0},
                               {spacing, ERefuse::Below, 0.01, words[3], 0.0},
                               {spacing, ERefuse::Above, kMaxStudSpacing, words[4], 0.0}});
}

CRuleTable MakeStudRules(bool fourFaces)
{
    std::vector<SInputRule> rules;
    AddStudRows(rules, IN_STUD_COLS, IN_STUD_TYPED_COLS, IN_STUD_SINGLE_SPACING, IN_STUD_SPACING,
                kStudWords[fourFaces ? 1 : 0]);
    if (fourFaces)
        AddStudRows(rules, IN_STUD_Y_COLS, IN_STUD_Y_TYPED_COLS, IN_STUD_Y_SINGLE_SPACING, IN_STUD_Y_SPACING,
                    kStudWords[2]);
    return CRuleTable(std::move(rules));
}

} // namespace

const CRuleTable& StudRules(bool fourFaces)
{
    static const CRuleTable oneFacePair = MakeStudRules(false);
    static const CRuleTable fourFacesRules = MakeStudRules(true);
    return fourFaces ? fourFacesRules : oneFacePair;
}

std::vector<SInputRule> WithStudRules(const CRuleTable& own, bool fourFaces)
{
    std::vector<SInputRule> rules = own.Rules();
    const std::vector<SInputRule>& studs = StudRules(fourFaces).Rules();
    rules.insert(rules.end(), studs.begin(), studs.end());
    return rules;
}

bool StudValue(const CPinnailGroup& studs, bool fourFaces, int32_t field, double& value)
{
    const bool y = field >= IN_STUD_Y_COLS;
    if (field < IN_STUD_COLS || field > IN_STUD_Y_SPACING || (y && !(fourFaces && studs.GetBoth())))
        return false;
    const int dir = y ? 1 : 0;
    const int n = studs.GetColNum(dir);
    switch (y ? field - (IN_STUD_Y_COLS - IN_STUD_COLS) : field) {
    case IN_STUD_COLS: value = n; return true;
    case IN_STUD_TYPED_COLS: return false;
    case IN_STUD_SINGLE_SPACING: value = studs.GetColDist(dir).toD(); return n == 1;
    default: value = studs.GetColDist(dir).toD(); return n >= 2;
    }
}

std::vector<SInputRule> EmbedDepthRules(int32_t field)
{
    return {{field, ERefuse::Below, 0.01, "柱脚埋深不得小于或者等于零！", 0.0},
            {field, ERefuse::Above, 10000.0, "柱脚埋深不得大于10 m！", 0.0}};
}

} // namespace concretebase

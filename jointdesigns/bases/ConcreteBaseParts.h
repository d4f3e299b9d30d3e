// What the column bases set in concrete (embedded and encased) share beyond
// the column's shape: the detailing rods, the welds of the column's foot
// laid out by its shape, the rods under the plate's centre, the studs on
// the column's faces, the anchorage of the main bars and the studs' shear.
#pragma once

#include <vector>

#include "AnchorRod.h"
#include "AnchorRodGroup.h"
#include "BarGroup.h"
#include "PinnailGroup.h"
#include "RuleTable.h"

class CBaseColumnShape;
class CDim;
class CPt2D;
class CGMani;
class CGraph;
class CHoop;
class CLinkColumn;
class COutput;
class CWeldButt;

namespace concretebase {

// The rod of library 3, its rod 1 where the library has it, as a detailing
// rod.
void UseDetailingRod(CAnchorRod& rod);
// The fillet weld and, with the weld type 1, the flange butt welds across
// the column's foot: all four flanges' by the shape, else the column's own
// with the extra welds given.
void IntersectColumnWelds(CLinkColumn& joint, CBaseColumnShape* shape, CWeldButt* w3, CWeldButt* w4);
// The flange butt welds in use as one weld whose rows belong to the first:
// the first two and the extra ones given, at the thinnest weld's size and
// with the strengths of the thickest wall's plate.
void CombineFlangeButts(CLinkColumn& joint, CWeldButt* w3, CWeldButt* w4, CWeldButt& both);

// The axial force shared between the flange butt welds (areas ab1 to ab4,
// mm²; the third and fourth where the column has them) and the web fillet
// weld (af), as the book shows it.
struct SButtShare {
    double ab1 = 0.0, ab2 = 0.0, ab3 = 0.0, ab4 = 0.0, af = 0.0;
    bool third = false, fourth = false;
    double Ab() const { return ab1 + ab2 + ab3 + ab4; }
    // |N| shared by the areas: nb to the flanges, nf to the web.
    void Share(double absN, CReal& nb, CReal& nf) const;
};
// The areas of the joint's welds.
SButtShare ButtShareOf(CLinkColumn& joint, const CWeldButt* w3, const CWeldButt* w4);
// The areas in cm² with their unit text, the sum (on a line of its own
// start when tabbed), the flanges' share nb and the web's nf of |N|.
void WriteButtShare(COutput& o, const SButtShare& s, const char* unit, bool tabbedSum, double absN, double nb,
                    double nf);
// The plan's label of the main bars: all of them with one diameter in one
// label, else the corner bars' label and the bars of each face, with the
// stirrups' scheme; Lx, Ly the cage, h the text unit.
void DrawBarLabels(CGMani& mani, const CBarGroup& bars, const CHoop& hoops, double h);
// The span of a face's stud columns, from the outer column at one side to
// that at the other, its text the spacing times the gaps ("100×6"). Where
// the text has no room between the extension lines that stand within the
// span (the face's own, where the outer columns stand past a face narrower
// than the span), it goes past the span's upper or right end.
CDim* StudSpanDim(CGraph& graph, const CPt2D& a, const CPt2D& b, const CPt2D& at, double spacing, int gaps,
                  double face);
// How far a chain of dimensions whose figures face the concrete stands off
// its outline, and the next chain off it: a figure's height, the extension
// lines' overshoot and a gap, so that no figure lies on the outline or on
// the inner chain's extension lines; never less than the usual 8 h.
double ChainStep(CGraph& graph, double unit, double h);
// The height of a dimension's figure in the drawing (6 h without a style).
double FigureHeight(CGraph& graph, double unit, double h);

// The chains of dimensions on one side of a concrete outline, counted out
// from it (dir +1 to the right or up, -1 to the left or down). Chain i's
// line stands i + 1 chain steps off the outline. A chain beyond another
// measures from a little past the inner chain's line, its extension lines
// beginning clear of the inner chain's figures: just past that line where
// the figures face the concrete (right and bottom sides), past the figures
// themselves where they face away (left and top).
struct SChainSide {
    double outline = 0.0;
    double dir = 1.0;
    double step = 0.0;
    double figure = 0.0;
    double h = 0.0;
    bool figuresAway = false;
    SChainSide(CGraph& graph, double unit, double h, double outline, double dir, bool figuresAway);
    double Line(int i) const { return outline + dir * step * (i + 1); }
    // Where chain i measures from; the outline for the first.
    double From(int i) const;
};

// A label on a leader from `from` to the knee, its shelf running on from
// the knee away from `from`: the knee chosen in free space, the text stands
// clear of whatever the leader crosses. unit: the drawing's text unit.
void LeaderLabel(CGMani& mani, const CString& text, const CPt2D& from, const CPt2D& knee, double unit);
// The label of the stirrups doubled at the top of a concrete column, from
// their strokes at from: its shelf above the concrete's top and left of
// its face faceX, clear of the column and its studs.
void TopStirrupsLabel(CGMani& mani, const CPt2D& from, double top, double faceX, double h, double unit);
// The rods' label at the level y of an elevation, on a short leader
// (length in text units) from the rod standing furthest right in the view,
// so that its shelf passes over no rod.
void RodLabel(CGMani& mani, const CAnchorRodGroup& group, int view, double y, double length);

// The rods' first point under the base plate's centre in x.
void AlignRodsWithPlate(CLinkColumn& joint);
// Two stud lines on the flanges at ±H/2 and, with studs on four faces, two
// on the sides at ±B1/2, all from the level z.
void PlaceStuds(CPinnailGroup& studs, double H, double B1, double z);
// The main bars' anchorage with m available straight, in x by the larger
// of the scheme's corner and x bars, in y by its y bars.
void AnchorMainBars(CBarGroup& bars, double m);
// The shear on the studs of a face pair: |M| over the lever h − t between
// the flanges; a lever of nothing leaves no capacity.
double StudShear(double M, double h, double t);

// The joint's fields of the studs' columns (the group's counts and
// spacings along X, and along Y while the studs stand on four faces).
enum EStudInput : int32_t {
    IN_STUD_COLS = 21,
    IN_STUD_TYPED_COLS,     // the count as typed: the page's own bound
    IN_STUD_SINGLE_SPACING, // the spacing of a single column
    IN_STUD_SPACING,        // the spacing of two columns or more
    IN_STUD_Y_COLS,
    IN_STUD_Y_TYPED_COLS,
    IN_STUD_Y_SINGLE_SPACING,
    IN_STUD_Y_SPACING,
};
// At least one column of studs, at most ten as typed (the design may lay out
// more, so the joint leaves that bound to the page); a single column stands
// alone (spacing 0 within 0.01), more need a spacing of 0.01 to 1000. The
// page of the studs on four faces names the direction in its words and has
// the Y rows.
const CRuleTable& StudRules(bool fourFaces);
// A base's own rows, then the studs' rows.
std::vector<SInputRule> WithStudRules(const CRuleTable& own, bool fourFaces);
bool StudValue(const CPinnailGroup& studs, bool fourFaces, int32_t field, double& value);
// The embedment's rows of the field: more than nothing, at most 10 m.
std::vector<SInputRule> EmbedDepthRules(int32_t field);

} // namespace concretebase

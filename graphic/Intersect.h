// Intersections of plane segments, circles and arcs.
//
// Position code of a point along a segment or an arc, from its parameter t
// (0 at the start, 1 at the end; the tolerance applies to t):
//   0 before the start, 1 at the start, 2 between the ends, 3 at the end,
//   4 beyond the end. Codes 1 to 3 mean the point lies on the piece.
// Relation code of two circles (also of the circles carrying arcs):
//   0 apart, 1 touching from outside, 2 crossing, 3 touching from inside,
//   4 one inside the other without contact, 5 the same circle.
// Fields a case does not fill are 0.
#pragma once

#include "Arc.h"
#include "Line.h"
#include "Pt2D.h"

class EITST {
public:
    // Segment–segment.
    struct L2L {
        unsigned char parallel = 0;
        CPt2D pt;                   // crossing of the two infinite lines
        int pos1 = 0;               // position code on the first segment
        int pos2 = 0;               // position code on the second segment
        unsigned char distinct = 0; // parallel: 1 two lines, 0 one line
        // Collinear segments: 0 the first wholly before the second, 1 the
        // second wholly before the first, 2 the same stretch, 3 touching or
        // overlapping; order holds the end points sorted along the line
        // (0, 1 start and end of the first; 2, 3 of the second).
        int overlap = 0;
        int order[4] = {0, 0, 0, 0};
        CPt2D GetPt1() const { return pt; }
    };

    // Segment–circle: the points of the infinite line, in increasing x
    // (increasing y for a vertical line).
    struct L2C {
        unsigned char meets = 0;
        CPt2D pt1, pt2; // both the same point when there is one
        int pos1 = 0, pos2 = 0;
        int count = 0;
        CPt2D GetPt1() const { return pt1; }
        CPt2D GetPt2() const { return pt2; }
    };

    // Segment–arc: the points of the arc's circle with their codes on both.
    struct L2A {
        unsigned char meets = 0;
        CPt2D pt1, pt2;
        int pos1 = 0, pos2 = 0;       // on the segment
        int arcPos1 = 0, arcPos2 = 0; // on the arc
        int count = 0;
        CPt2D GetPt1() const { return pt1; }
        CPt2D GetPt2() const { return pt2; }
    };

    // Circle–circle.
    struct C2C {
        unsigned char meets = 0;
        CPt2D pt1, pt2;
        int relation = 0;
        CPt2D GetPt1() const { return pt1; }
        CPt2D GetPt2() const { return pt2; }
    };

    // Circle–arc.
    struct C2A {
        unsigned char meets = 0;
        CPt2D pt1, pt2;
        int relation = 0;
        int arcPos1 = 0, arcPos2 = 0;
        CPt2D GetPt1() const { return pt1; }
        CPt2D GetPt2() const { return pt2; }
    };

    // Arc–arc. For two arcs of one circle (relation 5) order holds the four
    // end angles sorted (0, 1 start and end of the first arc; 2, 3 of the
    // second) and differ is 0 when the arcs cover the same angles, else 1.
    struct A2A {
        unsigned char meets = 0;
        CPt2D pt1, pt2;
        int relation = 0;
        int differ = 0;
        int order[4] = {0, 0, 0, 0};
        int pos1OnArc1 = 0, pos1OnArc2 = 0;
        int pos2OnArc1 = 0, pos2OnArc2 = 0;
        CPt2D GetPt1() const { return pt1; }
        CPt2D GetPt2() const { return pt2; }
    };

    static L2L Intersect(const CLine& l1, const CLine& l2);
    static L2C Intersect(const CLine& l, const CCircle& c);
    static L2A Intersect(const CLine& l, const CArc& a);
    static C2C Intersect(const CCircle& c1, const CCircle& c2);
    static C2A Intersect(const CCircle& c, const CArc& a);
    static A2A Intersect(const CArc& a1, const CArc& a2);

    // Position codes of a point along a segment and along an arc.
    static int PosOnLine(const CLine& l, const CPt2D& p);
    static int PosOnArc(const CArc& a, const CPt2D& p);
};

// Whether the segment from (x0, y0) to (x1, y1) runs through the inside of
// the box lo..hi (touching its edges is not crossing); a box with no inside
// is crossed by nothing.
bool SegmentCrossesBox(double x0, double y0, double x1, double y1, double loX, double loY, double hiX, double hiY);

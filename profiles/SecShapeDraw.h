// Building blocks of the shapes' outline drawings.
#pragma once

#include <vector>

#include "PolyLine.h"
#include "Pt2D.h"
#include "Real.h"
#include "String.h"

// The minor arc of radius r from the polyline's end point to p, turning
// clockwise or counter-clockwise.
inline void SecArcTo(CPolyLine& poly, const CPt2D& p, const CReal& r, bool clockwise)
{
    poly.AddNextArc(p, r, clockwise ? 1 : 0, 1);
}

// The point of a minor arc from p1 to p2 of radius r (turning as given)
// at the mean of its two end angles.
CPt2D SecArcMiddle(const CPt2D& p1, const CPt2D& p2, const CReal& r, bool clockwise);

// The text of a dimension leader: one number in the given printf format
// ("%g", "1:%g", "%g℃").
CString SecFmt(const char* format, double value);

// Rounding a corner of an outline run counter-clockwise, where the edge
// along the unit direction dIn turns into the one along dOut: the points
// where an arc of radius r touches the two edges, r·tan(turn/2) before and
// after the corner.
void SecCornerTangents(const CPt2D& corner, const CPt2D& dIn, const CPt2D& dOut, double r, CPt2D& in, CPt2D& out);

// A line from the polyline's end to the first tangent point of the corner,
// then the arc of radius r to the second: counter-clockwise round a left
// turn (a convex corner), clockwise round a right turn (a concave one). A
// corner without a radius or a turn is reached by a line.
void SecRoundCorner(CPolyLine& poly, const CPt2D& corner, const CPt2D& dIn, const CPt2D& dOut, double r);

// A corner of a closed outline with the radius it is rounded with where the
// outline turns left there (rConvex) or right (rConcave); 0 leaves it sharp.
struct SecCorner {
    CPt2D p;
    double rConvex, rConcave;
};

// The closed outline through the corners in their order (counter-clockwise),
// each corner rounded as it says, starting where it leaves the first corner.
void SecRoundedPolygon(CPolyLine& poly, const std::vector<SecCorner>& corners);

// A sloped flange outstand of a rolled section in the outline's frame: the
// web face x it grows from, the x of its tip, the y of the flange's outer
// face and the way into the section from it (+1 for a bottom flange, −1 for
// a top one), its thickness at mid-width, its width from the web face and
// its slope.
struct SecOutstand {
    double face, tip, outer, in, tf, c, s;
};

// The root corner of the outstand: the fillet of radius r (none when r is
// not above 0) between the web face and the flange's inner face, walked from
// the web to the flange (outward) or back. The arc's two ends go to arcFrom
// and arcTo when there is an arc.
void SecOutstandRoot(CPolyLine& poly, const SecOutstand& o, double r, bool outward, CPt2D* arcFrom = nullptr,
                     CPt2D* arcTo = nullptr);

// The toe corner of the outstand: the rounding of radius r (none when r is
// not above 0) between the inner face and the tip, walked from the inner
// face to the tip and on to the outer face (outward; toOuter ends the run at
// the outer corner) or from the tip's outer corner back to the inner face.
void SecOutstandToe(CPolyLine& poly, const SecOutstand& o, double r, bool outward, bool toOuter = true,
                    CPt2D* arcFrom = nullptr, CPt2D* arcTo = nullptr);

// What the column bases set in concrete (embedded and encased) share beyond
// the column's shape: the detailing rods, the welds of the column's foot
// laid out by its shape, the rods under the plate's centre, the studs on
// the column's faces, the anchorage of the main bars and the studs' shear.
#pragma once

#include "AnchorRod.h"
#include "BarGroup.h"
#include "PinnailGroup.h"

class CBaseColumnShape;
class CLinkColumn;
class CWeldButt;

namespace concretebase {

// The rod of library 3, its rod 1 where the library has it, as a detailing
// rod.
void UseDetailingRod(CAnchorRod& rod);
// The fillet weld and, with the weld type 1, the flange butt welds across
// the column's foot: all four flanges' by the shape, else the column's own
// with the extra welds given.
void IntersectColumnWelds(CLinkColumn& joint, CBaseColumnShape* shape, CWeldButt* w3, CWeldButt* w4);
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

} // namespace concretebase

// Helpers shared by the single shapes: the angle constants, the arcs of
// rolled flanges, the torsion constants of L- and T-shaped pieces with
// fillets, and the length factor of the default library values.
#pragma once

#include <vector>

#include "Pt2D.h"
#include "Real.h"

// The angle constants of the section outlines and figures, at the precision
// those have always been worked out with (pi to 13 decimals).
constexpr double kSecPi = 3.1415926535897;
constexpr double kSecHalfPi = 1.57079632679485;
constexpr double kSecQuarterPi = 0.785398163397425;
constexpr double kSecDeg = 57.29577951308402; // degrees per radian

// In the local frame of one flange (X along the flange from the web face,
// Y across it from the outer face; inner face of thickness tf at X = w/2,
// slope k falling away from the web): the centre of the root fillet of
// radius r touching the web face and the inner face. tx is the X of the
// touching point on the flange, ty the Y of the one on the web face.
CPt2D GetRootArcCenter(const CReal& tf, const CReal& w, const CReal& k, const CReal& r, CReal& tx, CReal& ty);

// The same frame seen from the toe (X from the end face, the inner face
// rising away from the toe): the centre of the toe rounding of radius r,
// tangent to the inner face and to the end face, or through the outer
// corner when a tangent arc would cut the outer face (ty is then 0).
CPt2D GetTipArcCenter(const CReal& tf, const CReal& w, const CReal& k, const CReal& r, CReal& tx, CReal& ty);

// Torsion constant of an L-shaped piece (legs L1 × t1 and L2 × t2, each
// length over the whole piece) with an inner fillet of radius r.
CReal GetAngleIt(const CReal& L1, const CReal& L2, const CReal& t1, const CReal& t2, const CReal& r);

// Torsion constant of a T-shaped piece: a flange B × Tf (thickness at the
// middle of its outstands, inner slope S) and a stem of thickness Tw whose
// length a0 runs from the flange's outer face, with root fillets R.
CReal GetTeeIt(const CReal& a0, const CReal& B, const CReal& Tw, const CReal& Tf, const CReal& R, const CReal& S);

// 25.4 for unit 1 (inches), else 1.
CReal GetLengthFactor(int unit);

// A library table value (cm-based units) in the store's mm units: value
// times (10 × GetLengthFactor(unit)) to the id's power of length; the outer
// surface (id 68, m²/m) times 1000 × factor.
CReal SecTableValue(int id, double tableValue, int unit = 0);

// A thin-walled open section of one thickness t along its wall's centre line
// (points in mm, in order from one free edge to the other). Each inner point
// of the line may be a bend, rounded by an arc of centre-line radius r (the
// inner radius plus t/2) when r > 0, or by radii[i] at point i where radii
// holds one radius for each point.
struct SThinWall {
    struct Point {
        double x, y;
    };
    std::vector<Point> line;
    double t = 0.0;
    double r = 0.0;
    std::vector<double> radii;
};

// The warping constant Iw about the shear centre (mm⁶) and the principal
// (normalised) sectorial coordinate at each point of the line (mm²); at a
// rounded bend, at the middle of its arc, as the cold-formed section tables
// take it. Open-section theory (Vlasov): the sectorial coordinate about the
// shear centre is the one about any pole less its least-squares fit by
// a + b·x + c·y, so Iw is that fit's residual, and the fit's slopes place
// the shear centre. The wall's length (its arcs at their true length) gives
// the torsion constant length·t³/3 of a bent strip.
struct SSectorial {
    double Iw = 0.0;
    std::vector<double> w;
    double length = 0.0;
    double xc = 0.0, yc = 0.0; // centroid of the wall
    double xs = 0.0, ys = 0.0; // shear centre
};
SSectorial ThinWallSectorial(const SThinWall& wall);

class CSecBase;

// The bends the cold-formed tables' figures are worked with, given to a
// cold-formed section typed by its own dimensions without any (radius absent
// or 0), as the library's records of that size have them: a Z or channel
// bent round an inner radius of 2t; a tube of GB/T 6728, which prints no
// radius, at the outer radius its tables' areas are worked with (2t for
// walls up to 6 mm, 2.5t up to 10, 3t above), the inner radius t less.
// Sharp corners would give it moduli above its record's (a Z's Wu2 by
// 11.7 %). True when it gave any.
bool TakeTableBends(CSecBase& sec);

// The description of one section shape that the common effective-section
// procedure runs on: the stress points, the plate elements with their
// neighbours, and the reduction of the gross properties by the removed
// strips.
#pragma once

#include <functional>
#include <vector>

#include "CodeStress.h"
#include "PlateEle.h"

class COutput;
class CSecBase;

struct CEffElement {
    const char* name; // "上翼缘": the headings and the design-stress line
    int kind;         // CPlateEle support kind
    int p1, p2;       // first and second point (indices of the stress rows)
    CReal t, b;
    bool adjTension = false;
    int adjacent = 0; // element whose width and k restrain this one
};

struct CEffShape {
    CSecBase* sec = nullptr; // design strength, steel and φ of the axial case
    CReal A;                 // gross area of the point stresses
    std::vector<CStressRow> rows;
    bool lastEndlOnly = true;
    std::vector<CEffElement> elements;
    // Sets each element's adjacent-in-tension flag and neighbour from the
    // point stresses.
    std::function<void(const std::vector<CReal>& s, std::vector<CEffElement>& e)> link;
    // Effective area and the four moduli (A, W1x, W2x, W1y, W2y) from the
    // computed elements; writes the result lines.
    std::function<void(const std::vector<CPlateEle>& e, CReal out[5], COutput* o)> reduce;
};

// max(a, b) as the shapes choose neighbours: a when a > b, else b.
inline CReal MaxOf(const CReal& a, const CReal& b)
{
    return a > b ? a : b;
}

// One strip that local buckling removes from a wall, about the gross
// centroidal axes (a Z section's: its principal axes v for x, u for y): its
// area, the coordinates of its centre and its second moments about the two
// gross axes, its own included.
struct CEffStrip {
    CReal a, x, y, Ixx, Iyy;
};
// A strip of area a centred at (x, y) with its own second moments ownX and
// ownY about its centre.
CEffStrip StripAt(const CReal& a, const CReal& x, const CReal& y, const CReal& ownX, const CReal& ownY);

// The gross section less its removed strips, taken about the effective
// section's own centroid (GB 50018-2002 5.6): the strips move the centroid
// by (ex, ey) from the gross one, and the moduli are the inertia about the
// moved axes over the distances from them to the fibres.
struct CEffSection {
    CReal A, ex, ey, Ix, Iy;
    // The modulus at a fibre whose coordinate from the gross centroid is y
    // (x); the gross modulus's sign is kept.
    CReal Wx(const CReal& y) const;
    CReal Wy(const CReal& x) const;
    // The modulus that a fibre at y (x) shares with its image through the
    // centroid: the farther of the two from the moved axis governs.
    CReal WxPair(const CReal& y) const;
    CReal WyPair(const CReal& x) const;
};
CEffSection OwnCentroid(const CReal& A, const CReal& Ix, const CReal& Iy, const std::vector<CEffStrip>& strips);

// Stores the effective area and moduli in out (A, W1x, W2x, W1y, W2y) and
// writes the result lines: "W_ex", "W_ey1", "W_ey2" for a channel (one x
// modulus), "W_ex1" … "W_ey2" for the others, then "A_e".
void FinishEff(COutput* o, CReal out[5], const CReal& Ae, const CReal& W1x, const CReal& W2x, const CReal& W1y,
               const CReal& W2y, bool oneXModulus = false);
// The upper flange, lower flange and web of a channel or Z section with
// their neighbours; the four corners get the channel's labels. A lipped
// section whose rows go on past the corners to the two lips' free ends
// (upper, lower) gets its lips as elements 3 and 4.
void SetChannelElements(CEffShape& shape, const CSecBase* sec);
// The stress row of a lip's free end: the moment term sx·Mx·lever/Ix (lever
// from the axis, signed as sx's fibre), the weak-axis term as its corner's.
CStressRow LipTipRow(int sx, const CReal& Ix, const CReal& lever, int sy, const CReal& Wy);
// Tab, bold text, normal style, line end.
void WriteBoldHeading(COutput* o, const CString& text);

// What the box procedure reads; the double channel with no gap fills it
// from the combined section and its limb.
struct CBoxValues {
    CSecBase* sec = nullptr;
    CReal H, tw, B1, B2, t1, t2, Cx, Cy, A, Ix, Iy, Wx, Wy;
};
// Every value from the section itself.
CBoxValues BoxValuesOf(CSecBase* sec);
CEffShape BoxShape(const CBoxValues& v);

// Σ a·g(x)² over 500 slices of x from x1 to x2, each taken at its start; the
// summation stops once x is within ε of x2 (the Z section's flange strips
// about its inclined axes).
CReal SliceSum(const CReal& a, const CReal& x1, const CReal& x2, const std::function<CReal(const CReal&)>& g);

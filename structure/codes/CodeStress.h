// Point stresses of a section under N, Mx, My (and a bimoment) and their
// calculation-book lines, shared by the strength, stability and
// effective-section clauses of both codes.
//
// A stress row says how each moment enters at one point: the sign and the
// modulus of the strong-axis term, of the weak-axis term (sign 0: no term)
// and the warping modulus of the bimoment term. The four corners of the C, Z
// and other shapes come from one sign table; the I, box and U effective
// sections give their own rows.
#pragma once

#include <vector>

#include "Real.h"
#include "String.h"

class COutput;

struct CStressRow {
    int sx = 1;    // +1 / -1
    CReal Wx;      // strong-axis modulus
    int sy = 1;    // +1 / -1, 0 for no weak-axis term
    CReal Wy;      // weak-axis modulus
    CReal Ww;      // warping modulus (used only with a bimoment)
    int sw = 1;    // sign of the sectorial coordinate at the point: sw·B/Ww
    CString label; // written after the unit ("（上翼缘支承边）"), may be empty
};

// Shapes of the four-corner sign table.
enum CORNER_SHAPE { CORNER_C = 0, CORNER_Z = 1, CORNER_OTHER = 2 };

// The four corner rows of a shape from the moduli at the first and second
// fibre about x and y and the two warping moduli. C and other: 1 (+W1x,
// +W1y), 2 (+W1x, −W2y), 3 (−W2x, +W1y), 4 (−W2x, −W2y). Z, whose corners 3
// and 4 are the images of 1 and 2 through the centroid: 1 (+W1x, +W1y),
// 2 (+W2x, −W2y), 3 (−W1x, −W1y), 4 (−W2x, +W2y). A channel's sectorial
// coordinate changes sign between its web corners (1, 3: Ww1) and its
// flange-lip corners (2, 4: Ww2) and between its flanges: −B/Ww1, +B/Ww2,
// +B/Ww1, −B/Ww2, so that the torque of a load on the flanges' side of the
// shear centre adds at the web corners and relieves the lip corners (B as
// the girt gives it: of the sign opposite to Mx for a load normal to the
// web). A Z's sectorial coordinate keeps its sign through the centroid,
// and changes it between a flange's web corner and its lip corner: −B/Ww1,
// +B/Ww2, −B/Ww1, +B/Ww2 (web corners 1, 3: Ww1; lip corners 2, 4: Ww2), so
// that the torque of a load on the first flange's middle adds at the web
// corner of the flange Mx stretches and at the lip corner of the one it
// compresses.
std::vector<CStressRow> CornerRows(int shape, const CReal& W1x, const CReal& W2x, const CReal& W1y, const CReal& W2y,
                                   const CReal& Ww1 = 0.0, const CReal& Ww2 = 0.0);

// How the lines are written.
enum STRESS_LINE {
    // GB 50017 strength: N/An×10±(|Mx|)/Wnx/γx×1000±(|My|)/Wny/γy×1000=σ.
    LINE_GAMMA = 0,
    // Gross stresses of an effective section: N part only with an axial
    // force, ×1000 after each moment term, the row's label after the unit.
    LINE_GROSS = 1,
    // GB 50018 checks: N/A[/φ]×10±(Mx)/Wx[/φb]×10^3±(My)/Wy×10^3[+B/Ww×10^5]=σ.
    LINE_CHECK = 2,
};

struct CStressLoad {
    CReal N, Mx, My;
    CReal A;
    CReal phi = 1.0;  // divides N/A
    CReal phiB = 1.0; // divides each Mx term
    CReal gx = 1.0;   // divides each Mx term
    CReal gy = 1.0;   // divides each My term
    bool bimoment = false;
    CReal B;              // N·mm²
    bool showPhi = false; // LINE_CHECK: write "/φ" and "/φb"
};

// σi = N/φ/A + sx·Mx/Wx/φb/γx + sy·My/Wy/γy (+ sw·B/Ww).
std::vector<CReal> PointStresses(const CStressLoad& load, const std::vector<CStressRow>& rows);

// One line per row; each ends with endl and tab, the last with endl alone
// when lastEndlOnly is set. A null writer writes nothing.
void WriteStressLines(COutput* out, int style, const CStressLoad& load, const std::vector<CStressRow>& rows,
                      const std::vector<CReal>& sigma, bool lastEndlOnly = false);

// The greatest magnitude: |σ1| against |σ2|, the larger against |σ3| ...; a
// later value wins unless the earlier one is larger by more than ε.
CReal GoverningAbs(const std::vector<CReal>& sigma);
// The greatest value with its sign, in the same way.
CReal GoverningSigned(const std::vector<CReal>& sigma);

inline CReal AbsReal(const CReal& r)
{
    return CReal(r.toD() < 0 ? -r.toD() : r.toD());
}
// Zero within the CReal precision.
inline bool IsZero(const CReal& r)
{
    return AbsReal(r).toD() < CReal::GetPrecision();
}
// a == b within the CReal precision.
inline bool IsZeroDiff(const CReal& a, const CReal& b)
{
    return IsZero(a - b);
}

// The crane beam's support stiffeners as axially loaded members: their
// sections, bearing area and stability factor, which the support design and
// the support checks share.
#pragma once

#include "Mat.h"
#include "Ptr.h"
#include "Real.h"

class CCode;
class COutput;

namespace cranesupport {

// GB 50017 buckling class c of the stability factor, the class a support
// stiffener's design takes.
const int kClassC = 3;

// The support stiffener's section as an axially loaded member, over the
// effective strip of web.
struct SupportSection {
    CReal A, I, i, lambda, bw, br;
};

// The flat support's pair of plates bs wide and t thick across the web
// strip (bearing plate B wide, web tw, effective strip be each side).
SupportSection FlatSection(const CReal& B, const CReal& t, const CReal& bs, const CReal& be, const CReal& tw,
                           const CReal& l0);
// The bearing area of the flat support stiffener's two ends on the bottom
// flange, less the corner cuts c across each plate.
CReal FlatBearingArea(const CReal& bs, const CReal& t, const CReal& c);
// The protruding support's plate bsf wide and tp thick with its web strip.
SupportSection ProtrudingSection(const CReal& bsf, const CReal& tp, const CReal& be, const CReal& tw, const CReal& l0);
// The stability factor of an axially loaded support section of the given
// radius of gyration, length and buckling class.
CReal SupportPhi(CCode& code, const CPtr<CMatSteel>& steel, const CReal& i, const CReal& l0, int cls, COutput* out);

inline CReal Larger(const CReal& a, const CReal& b)
{
    return a > b ? a : b;
}

inline int GradeOf(const CPtr<CMat>& mat)
{
    return mat ? mat->GetTypeDetail() : QD_STEEL_Q235;
}

} // namespace cranesupport

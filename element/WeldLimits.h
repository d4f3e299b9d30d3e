// Fillet weld leg limits of GB 50017-2003 8.2.7, in whole millimetres: one
// definition for every design and check of fillet welds, the joints' welds
// and the member tools' alike.
#pragma once

#include "Real.h"

// The greatest leg: 1.2·t1, and along the edge of a plate t2 thick (0: no
// such edge) at most t2 where t2 ≤ 6, t2 − 1 where t2 > 6; truncated.
CReal FilletWeldMaxH(const CReal& t1, const CReal& t2);
// The least leg: 1.5·√t, t itself where t ≤ 4; a fraction rounds up.
CReal FilletWeldMinH(const CReal& t);

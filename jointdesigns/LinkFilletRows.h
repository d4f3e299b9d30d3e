// A fillet weld group laid between two parts and checked under its forces
// (GB 50017-2003 7.1.3, 8.2.7): the leg the forces ask for, its rows and
// whether it holds. The end plates' welds and ribs and the laps' stiffeners
// take their welds' rows through it.
#pragma once

#include <vector>

#include "ResultInfo.h"
#include "Line.h"
#include "Real.h"

class COutput;
class CWeldFillet;
class ILinkBan;

// The group of the lines given between the plate and the part: N normal to
// the plate, the shears along x and y, the moment My that bends the lines
// in their own plane; the leg the least from the minimum up that carries
// them, the largest allowed when none does.
void LinkLayFillet(CWeldFillet& weld, ILinkBan& plate, ILinkBan& part, const std::vector<CLine>& lines, const CReal& N,
                   const CReal& Vx, const CReal& Vy, const CReal& My);
// A laid group's rows, its stress check then its leg rules, appended to
// rows (the book to out, none without); true when it carries the forces
// and keeps the rules.
bool LinkFilletRows(CWeldFillet& weld, const CReal& N, const CReal& Vx, const CReal& Vy, const CReal& My, COutput* out,
                    CResultInfos& rows);
// Whether such a group, laid with its leg, carries the forces and keeps
// its leg rules.
bool LinkFilletHolds(ILinkBan& plate, ILinkBan& part, const std::vector<CLine>& lines, const CReal& N, const CReal& Vx,
                     const CReal& Vy, const CReal& My);
// The two faces of a plate welded along a stretch of the given length,
// laid along x.
std::vector<CLine> LinkBothFaces(const CReal& length);

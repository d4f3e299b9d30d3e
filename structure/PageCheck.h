// A member design's check run as its result page runs it, for what checks a
// project's designs without their pages: the damaged-load campaign's loader
// and the project tests.
#pragma once

#include "ResultInfo.h"

class CMemDesign;

// Runs the design's check as its result page does and gives the rows the
// page lists: the crane beam's, knee brace's and composite beam's pages list
// their own export of the check; a bracing computes its bars (its page lists
// the bars, these rows hold only a refusal); a truss takes its guide forces
// and is analysed first.
CResultInfos RunPageCheck(CMemDesign& design);

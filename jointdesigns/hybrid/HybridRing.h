// The stiffening ring of a beam-to-pipe-column joint, as every such joint
// checks and sizes it: the ring at a flange takes that flange's force,
// the flanges' moment over their lever arm and half their axial force
// (the bolted, hybrid and welded pipe-column kinds share it).
#pragma once

#include "LinkBanRing.h"
#include "LinkSecI.h"
#include "ResultInfo.h"

class COutput;

// The largest force in one ring, in tension at one flange or compression at
// the other: |Mf|/(H − Tf1) + |Nf|/2 for the flanges' moment and axial
// share at the column face (GB 50017-2003 5.1.1 holds either way); with its
// book lines (both printed unsigned, as the force takes them) when a writer
// is given.
CReal LinkRingTension(const CLinkSecI& beam, const CReal& Mf, const CReal& Nf, COutput* book);
// The flanges' share of N that the rings carry, by the beam section's
// areas: Af/(Af + Aw)·N, as the bolts and plates of every pipe-column kind
// share it (not by the areas of the welds that join the beam); with its
// book line when a writer is given and N is not zero.
CReal LinkRingFlangeShare(CLinkSecI& beam, const CReal& N, COutput* book);

// The ring's rows under T: the heading row "加劲板验算" under the ring's
// key, the outstanding plate's strength and the ring width.
CResultInfos LinkRingRows(CLinkBanRing& ring, const CReal& T);

// The rows of a ring that the beam flange meets with no outstanding plate:
// the heading row as above, then the ring's two sides beside the column
// under T.
CResultInfos LinkRingSideRows(CLinkBanRing& ring, const CReal& T);
// Widens such a ring from its width in steps of 5 mm until its sides carry
// T, at most to the column's diameter; false when no width does.
bool LinkDesignRingSides(CLinkBanRing& ring, const CReal& T);

// The ring for T: its plate from the beam's top flange, the plates across
// as wide as the flange, the first outstanding plate widened from the
// flange width until it carries T (no wider than the ring's page then
// takes), the least ring width. False when the plate had to be widened
// beyond the flange.
bool LinkDesignRing(CLinkBanRing& ring, const CLinkSecI& beam, const CReal& T);

// The end-plate oracle joint of the beam-to-column end-plate tests and the
// joint editor's tests: beam and column 400×200×8×13 of Q235 and a fixed
// end plate with two columns of friction M20 10.9 bolts.
#pragma once

#include "LinkBeamSecILinkBanEP.h"
#include "LinkTestSupport.h"
#include "Link_BC_HH_SR_V.h"

// A friction-type M20 bolt of 10.9: P 155 kN, hole 22.
inline CBolt OracleBolt()
{
    CBolt b = BoltOf(4, 20, 5);
    b.GetDBolt()->SetP(155000.0);
    b.GetDBolt()->Setdo(22.0);
    return b;
}

// Beam and column 400×200×8×13 of Q235; the end plate t thick with the parts
// from the tension edge: row 50, flange 56.5, row 56.5, row 274, flange
// 56.5, row 56.5; L1 = L2 = 100; two columns of the oracle bolt.
inline void OracleParts(CLinkBanEP& ep)
{
    ep.ClearParts();
    ep.AddPart(CLinkBanEP::PART_BOLT, 50.0);
    ep.AddPart(CLinkBanEP::PART_FLANGE, 56.5, 13.0);
    ep.AddPart(CLinkBanEP::PART_BOLT, 56.5);
    ep.AddPart(CLinkBanEP::PART_BOLT, 274.0);
    ep.AddPart(CLinkBanEP::PART_FLANGE, 56.5, 13.0);
    ep.AddPart(CLinkBanEP::PART_BOLT, 56.5);
}

inline void MakeOracle(CLink_BC_HH_SR_V& j, double t)
{
    j.Beam().SetSec(ISection(400, 200, 13, 13, 8), nullptr);
    CLinkBanEP& ep = j.EndPlate();
    OracleParts(ep);
    ep.SetL1(100.0);
    ep.SetL2(100.0);
    ep.SetExtraWidth(0.0);
    ep.SetSBan(t, SteelOf(14));
    ep.SetFix(true);
    ep.BoltGroup().Bolt() = OracleBolt();
    j.Generate();
    // The plate fits its sequence to the beam with the flanges as library
    // plates (14 mm for 13), which moves the compression half by 1 mm: the
    // oracle's rows are put back.
    OracleParts(ep);
    ep.GenerateElements();
}

// The end-plate oracle joint of the beam-to-column end-plate tests and the
// joint editor's tests: beam and column 400×200×8×13 of Q235 and a fixed
// end plate with two columns of friction M20 10.9 bolts.
#pragma once

#include <cmath>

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
    // The columns' own 10 mm web keeps the panel's least thickness,
    // (374 + 374)/90 = 8.31.
    j.SetColumnFlag(1);
    for (CLinkSec* c : {j.GetColumn(), j.GetSecond()})
        c->SetSec(ISection(400, 200, 13, 13, 10), nullptr);
    CLinkBanEP& ep = j.EndPlate();
    OracleParts(ep);
    ep.SetL1(100.0);
    ep.SetL2(100.0);
    ep.SetExtraWidth(0.0);
    ep.SetSBan(t, SteelOf(14));
    ep.SetFix(true);
    ep.BoltGroup().Bolt() = OracleBolt();
    // The column stiffeners at least as thick as the flanges they continue,
    // the extension ribs as the web.
    j.Stiffeners().SetT(14.0);
    j.TopRib().SetSBan(8.0, SteelOf(14));
    j.BottomRib().SetSBan(8.0, SteelOf(14));
    j.Generate();
}

// Reference joint A of the end-plate reviews: beam and columns H×200×9×14 of
// Q235 (the columns' flanges columnB wide and columnTf thick), the end plate
// 200 wide and t thick of Q235 with L1 = L2 = 100, bolt rows 50 from the
// tension edge, `inner` from each flange's centre inside it and 57 beyond the
// compression flange (50, 164, 486, 600 for H = 450), two columns of `bolt`
// at a gauge of 100, and the extension ribs.
struct SJointA {
    double H = 450.0;
    double t = 22.0;
    double inner = 57.0;
    double columnB = 200.0;
    double columnTf = 14.0;
    CBolt bolt = OracleBolt();
};

inline void MakeJointA(CLink_BC_HH_SR_V& j, const SJointA& a = SJointA())
{
    j.Beam().SetSec(ISection(a.H, 200, 14, 14, 9), nullptr);
    // The column web in whole millimetres no thinner than the panel's
    // least, (hb + hc)/90 (10 for H 450, 18 for H 800).
    const double tw = std::ceil((a.H - 28.0 + a.H - 2.0 * a.columnTf) / 90.0);
    const CPtr<CSecBase> column = ISection(a.H, a.columnB, a.columnTf, a.columnTf, tw);
    // A column of its own section, not the beam's.
    j.SetColumnFlag(1);
    j.LowerColumn().SetSec(column, nullptr);
    j.UpperColumn().SetSec(column, nullptr);
    CLinkBanEP& ep = j.EndPlate();
    ep.ClearParts();
    ep.AddPart(CLinkBanEP::PART_BOLT, 50.0);
    ep.AddPart(CLinkBanEP::PART_FLANGE, 57.0, 14.0);
    ep.AddPart(CLinkBanEP::PART_BOLT, a.inner);
    ep.AddPart(CLinkBanEP::PART_BOLT, a.H - 14.0 - 2.0 * a.inner);
    ep.AddPart(CLinkBanEP::PART_FLANGE, a.inner, 14.0);
    ep.AddPart(CLinkBanEP::PART_BOLT, 57.0);
    ep.SetL1(100.0);
    ep.SetL2(100.0);
    ep.SetExtraWidth(0.0);
    ep.SetSBan(a.t, SteelOf(14));
    ep.SetFix(true);
    ep.BoltGroup().Bolt() = a.bolt;
    j.Stiffeners().SetT(14.0);
    j.TopRib().SetSBan(9.0, SteelOf(14));
    j.BottomRib().SetSBan(9.0, SteelOf(14));
    j.Generate();
}

// A friction-type M24 bolt of 10.9: P 225 kN, hole 26.
inline CBolt M24Bolt()
{
    CBolt b = BoltOf(4, 24, 5);
    b.GetDBolt()->SetP(225000.0);
    b.GetDBolt()->Setdo(26.0);
    return b;
}

// The bolted beam splice the flange net-section tests share: gap 10; per
// flange an outer plate 200×10 and two inner plates 80×10 of Q235; per
// flange and side of the web one row of 3 bolts at 70; web plates 260×8
// with 3 rows at 80 × 2 columns at 70; M20 10.9 friction-type bolts. The
// beams' sections, the hole, V and M are the test's own.
#pragma once

#include "LinkFamilyTestSupport.h"
#include "Link_BB_HH_SR_B.h"

inline void LayFlangeSplice(CLink_BB_HH_SR_B& j, const CPtr<CSecBase>& right, const CPtr<CSecBase>& left, double d0,
                            double V, double M)
{
    j.Beam().SetSec(right, nullptr);
    j.LeftBeam().SetSec(left, nullptr);
    for (CBoltGroupRect* g : {&j.WebBolts(), &j.FlangeBolts()}) {
        g->Bolt() = BoltOf(4, 20, 5);
        g->Bolt().GetDBolt()->Setdo(d0);
    }
    j.SetDesignMethod(0);
    j.Force(LF_N) = 0.0;
    j.Force(LF_V) = V;
    j.Force(LF_M) = M;
    j.SetGap(10.0);
    const CPtr<CMatSteel> q235 = SteelOf(14);
    j.LowerPlate().SetExist(1);
    j.FlangeLayout().Set(230.0, 80.0);
    j.FlangeLayout().SetSBan(10.0, q235);
    j.UpperPlate().SetSBan(10.0, q235);
    j.WebLayout().Set(160.0, 260.0);
    j.WebLayout().SetSBan(8.0, q235);
    j.WebBolts().Set(3, 2, 80.0, 70.0);
    j.FlangeBolts().Set(1, 3, 0.0, 70.0);
    j.CenterBolts();
    j.Generate();
    j.Check();
}

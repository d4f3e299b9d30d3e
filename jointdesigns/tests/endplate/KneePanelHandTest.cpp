// The panel zone of the portal-frame knees (a rafter on the column top, its
// end plate vertical, horizontal or along the knee's diagonal), held against
// figures worked by hand from the clause, not from the program.
//
// A knee's panel is governed by CECS 102:2002 7.2.10: τ = M/(db·dc·tc) ≤ fv,
// db = H − tf of the beam and dc = H − tf of the column (the distances
// between their flange centres), tc the panel's thickness (the column web,
// or the beam web where the panel lies in the rafter over the column top),
// fv of that plate's steel at its thickness (GB 50017-2003 table 3.4.1-1,
// Q235 t ≤ 16: 125). The limit is fv itself: the 4/3·fv of GB 50017-2003
// 7.4.2-1 is for a panel of a multi-storey frame's joint, not for a knee.
// With a diagonal stiffener the panel needs no check. The least thickness
// (hb + hc)/90 of GB 50017-2003 7.4.2-2 (hb, hc the webs' clear depths)
// still applies.
//
// Every knee defaults to the tapered H-500(390)×198×8×6 of Q235 for beam
// and column, 500 deep at the joint: db = dc = 500 − 8 = 492, tc = 6,
// fv = 125; the least thickness (484 + 484)/90 = 10.76 > 6 fails, so every
// default knee fails as a whole whatever its panel's shear.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "LinkBan.h"
#include "LinkFamilyTestSupport.h"
#include "LinkSec.h"
#include "Mat.h"
#include "SecBase.h"

namespace {

// The default knee's panel: depths, thickness and strength (Q235, 6 mm).
const double kKneeDb = 500.0 - 8.0;
const double kKneeDc = 500.0 - 8.0;
const double kKneeTc = 6.0;
const double kKneeFv = 125.0;

// CECS 102:2002 7.2.10, M in kN·m.
double KneePanelTau(double M)
{
    return std::fabs(M) * 1e6 / (kKneeDb * kKneeDc * kKneeTc);
}

struct SKneePanelCase {
    const char* key;
    // Where the diagonal stiffener sits in the element list (-1: the kind
    // has none) and whether the case keeps it.
    int diagonal;
    bool keepDiagonal;
    // Where the panel plate sits in the element list; -1 for the column web.
    int panelPlate;
    double M; // kN·m
    bool shearPasses;
    const char* working;
};

std::vector<SKneePanelCase> KneePanelCases()
{
    // Vertical end plate: element 8 (index 7) the diagonal stiffener; the
    // panel is the column web. Horizontal plate stack: element 6 (index 5)
    // the diagonal stiffener, element 8 (index 7) the panel web, a plate of
    // the beam's 6 mm web. Sloped plate: no diagonal stiffener; the column
    // web.
    return {
        {"Link.BC.HH.SR.SV", 7, false, -1, 200.0, false,
         "CECS 102:2002 7.2.10: 200e6/(492·492·6) = 137.70 > 125 (yet ≤ 4/3·125 = 166.67)"},
        {"Link.BC.HH.SR.SV", 7, false, -1, 150.0, true, "CECS 102:2002 7.2.10: 150e6/(492·492·6) = 103.28 ≤ 125"},
        {"Link.BC.HH.SR.SV", 7, true, -1, 200.0, true, "diagonal stiffener: no check"},
        // A wind uplift reverses the moment; the panel's shear is the same.
        {"Link.BC.HH.SR.SV", 7, false, -1, -200.0, false, "CECS 102:2002 7.2.10: |−200e6|/(492·492·6) = 137.70 > 125"},
        {"Link.BC.HH.SR.SH", 5, false, 7, 200.0, false,
         "CECS 102:2002 7.2.10: 200e6/(492·492·6) = 137.70 > 125 (yet ≤ 4/3·125 = 166.67)"},
        {"Link.BC.HH.SR.SH", 5, false, 7, 150.0, true, "CECS 102:2002 7.2.10: 150e6/(492·492·6) = 103.28 ≤ 125"},
        {"Link.BC.HH.SR.SH", 5, true, 7, 200.0, true, "diagonal stiffener: no check"},
        {"Link.BC.HH.SR.SS", -1, false, -1, 200.0, false,
         "CECS 102:2002 7.2.10: 200e6/(492·492·6) = 137.70 > 125 (yet ≤ 4/3·125 = 166.67)"},
        {"Link.BC.HH.SR.SS", -1, false, -1, 150.0, true, "CECS 102:2002 7.2.10: 150e6/(492·492·6) = 103.28 ≤ 125"},
    };
}

double KneeSteelFy(const CMat* mat)
{
    const CMatSteel* steel = dynamic_cast<const CMatSteel*>(mat);
    return steel ? steel->GetFy().toD() : 0.0;
}

// The inputs the working above takes: a changed default is seen here first.
void ExpectKneeInputs(CLinkBase& j, const SKneePanelCase& c)
{
    const CLinkSec* beam = dynamic_cast<const CLinkSec*>(j.Eles()[0]);
    const CLinkSec* column = dynamic_cast<const CLinkSec*>(j.Eles()[2]);
    ASSERT_NE(beam, nullptr);
    ASSERT_NE(column, nullptr);
    EXPECT_NEAR(beam->Get(0).toD(), 500.0, 1e-9);
    EXPECT_NEAR(beam->Get(11).toD(), 8.0, 1e-9);
    EXPECT_NEAR(column->Get(0).toD(), 500.0, 1e-9);
    EXPECT_NEAR(column->Get(11).toD(), 8.0, 1e-9);
    if (c.panelPlate < 0) {
        EXPECT_NEAR(column->Get(2).toD(), kKneeTc, 1e-9);
        EXPECT_NEAR(KneeSteelFy(column->GetSec()->GetMat().get()), 235.0, 1e-9);
    } else {
        const CLinkBanBase* panel = dynamic_cast<const CLinkBanBase*>(j.Eles()[c.panelPlate]);
        ASSERT_NE(panel, nullptr);
        EXPECT_NEAR(panel->GetT().toD(), kKneeTc, 1e-9);
        EXPECT_NEAR(KneeSteelFy(panel->GetMat().get()), 235.0, 1e-9);
    }
    if (c.diagonal >= 0) {
        EXPECT_NE(dynamic_cast<const CLinkBanSec*>(j.Eles()[c.diagonal]), nullptr);
    }
}

} // namespace

TEST_F(LinkTest, KneePanelZonesAgreeWithHandWorkedFigures)
{
    for (const SKneePanelCase& c : KneePanelCases()) {
        SCOPED_TRACE(std::string(c.key) + ": " + c.working);
        std::unique_ptr<CLinkBase> j(static_cast<CLinkBase*>(CObjCreator::Inst().Create(c.key)));
        ASSERT_NE(j, nullptr);
        ExpectKneeInputs(*j, c);
        if (c.diagonal >= 0)
            j->Eles()[c.diagonal]->SetExist(c.keepDiagonal ? 1 : 0);
        j->Force(LF_M) = c.M * 1e6;
        j->Generate();
        const int verdict = j->Check();

        const CResultInfo* shear = RowUnder(*j, "节点域验算", "节点域抗剪强度");
        ASSERT_NE(shear, nullptr);
        if (c.diagonal >= 0 && c.keepDiagonal) {
            EXPECT_EQ(shear->m_strValue, CString("有斜加劲肋"));
            EXPECT_EQ(shear->m_strLimit, CString("不需验算"));
        } else {
            EXPECT_NEAR(shear->m_dValue, KneePanelTau(c.M), 1e-2);
            EXPECT_NEAR(shear->m_dLimit, kKneeFv, 1e-6);
        }
        EXPECT_EQ(shear->m_bPassed, c.shearPasses);

        // GB 50017-2003 7.4.2-2: 6 < (484 + 484)/90 = 10.76, whatever the
        // moment or the stiffener.
        const CResultInfo* least = RowUnder(*j, "节点域验算", "节点域腹板厚度(mm)");
        ASSERT_NE(least, nullptr);
        EXPECT_NEAR(least->m_dLimit, (484.0 + 484.0) / 90.0, 1e-3);
        EXPECT_FALSE(least->m_bPassed);
        // A panel that is a plate of its own has its rows keyed to it; the
        // column's web is the column's.
        const int panelKey = c.panelPlate < 0 ? 0 : j->Eles()[c.panelPlate]->GetRowKey();
        EXPECT_EQ(shear->m_nKey1, panelKey);
        EXPECT_EQ(least->m_nKey1, panelKey);

        EXPECT_EQ(verdict, 0);
        EXPECT_FALSE(j->IsAllPassed());
    }
}

// Dispatch of loads on a line element into equivalent end forces.
#include <gtest/gtest.h>

#include "BLC.h"
#include "Coord.h"
#include "EndCond.h"
#include "EndForce.h"
#include "Eles.h"
#include "FEData.h"
#include "Load.h"
#include "Structure.h"

namespace {

class EndForceGuideTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterStructureTypes();
        m_pLine = m_Eles.AddELine(m_Eles.AddNode(CPt3D(0, 0, 0)), m_Eles.AddNode(CPt3D(6000, 0, 0)));
        m_Case = CPtr<CBLC>(static_cast<CBLC*>(CObjCreator::Inst().Create("LC.BLC.Dead")));
        m_Case->SetID(7);
    }
    void TearDown() override { m_Eles.Destroy(); }

    CPtr<CLoad> Point(int dir, int coord, double q, double d1, double d2 = 0, double d3 = 0)
    {
        CPtr<CLoad> l(new CLoad);
        l->Set(dir, coord);
        l->Set0D(q, CVec3D(d1, d2, d3));
        l->SetBLCPtr(m_Case);
        return l;
    }
    void Guide(const CLoad& load, const CEndRls& r1 = CEndRls(), const CEndRls& r2 = CEndRls())
    {
        CEGuide::Guide(m_Data, *m_pLine, load, r1, r2, CCoord(true));
    }
    double E1(int i) { return m_Data.GetEqEndF(m_pLine->GetEnd1()->GetID(), 7)[i].toD(); }
    double E2(int i) { return m_Data.GetEqEndF(m_pLine->GetEnd2()->GetID(), 7)[i].toD(); }

    CEles m_Eles;
    CELine* m_pLine = nullptr;
    CPtr<CBLC> m_Case;
    CFEData m_Data;
};

TEST_F(EndForceGuideTest, EndConditionFollowsThePlaneOfBending)
{
    // Local force along y at midspan, end 2 released about axis 3: RJ.
    Guide(*Point(1, 1, 16.0, 3000), CEndRls(), CEndRls(false, true));
    EXPECT_NEAR(E1(1), 11.0, 1e-9);
    EXPECT_NEAR(E2(1), 5.0, 1e-9);
    EXPECT_NEAR(E2(5), 0.0, 1e-9);
    // The same force along z ignores the axis-3 release: RR.
    CFEData fresh;
    m_Data = fresh;
    Guide(*Point(2, 1, 16.0, 3000), CEndRls(), CEndRls(false, true));
    EXPECT_NEAR(E1(2), 8.0, 1e-9);
    EXPECT_NEAR(E1(4), -16.0 * 6000 / 8, 1e-6);
    // ...and takes an axis-2 release at end 1: JR.
    m_Data = fresh;
    Guide(*Point(2, 1, 16.0, 3000), CEndRls(true, false), CEndRls());
    EXPECT_NEAR(E1(2), 5.0, 1e-9);
    EXPECT_NEAR(E1(4), 0.0, 1e-9);
    // A moment about y bends in the x-z plane too: both ends released about
    // axis 2 leave the simple-beam couple shares.
    m_Data = fresh;
    Guide(*Point(4, 1, 6000.0, 2000), CEndRls(true, false), CEndRls(true, false));
    EXPECT_NEAR(E1(2), 1.0, 1e-9);
    EXPECT_NEAR(E2(2), -1.0, 1e-9);
    EXPECT_NEAR(E1(4), 0.0, 1e-9);
}

TEST_F(EndForceGuideTest, GlobalLoadsAndEccentricity)
{
    // A global vertical force on an element along x is its local z part; with
    // no system given the element's own axes are used, with a system given
    // its axes: here one whose y axis is global z.
    Guide(*Point(2, 0, -10.0, 1500));
    EXPECT_NEAR(E1(2) + E2(2), -10.0, 1e-9);
    EXPECT_NEAR(E1(1), 0.0, 1e-9);
    CFEData other;
    CCoord turned;
    turned.SetXY(CVec3D(1, 0, 0), CVec3D(0, 0, 1));
    CEGuide::Guide(other, *m_pLine, *Point(2, 0, -10.0, 1500), CEndRls(), CEndRls(), turned);
    EXPECT_NEAR(other.GetEqEndF(m_pLine->GetEnd1()->GetID(), 7)[1].toD() +
                    other.GetEqEndF(m_pLine->GetEnd2()->GetID(), 7)[1].toD(),
                -10.0, 1e-9);
    // An eccentric force along y turns the element about x (right-hand rule).
    CFEData ecc;
    m_Data = ecc;
    Guide(*Point(1, 1, 10.0, 3000, 0, 50));
    EXPECT_NEAR(E1(3) + E2(3), -500.0, 1e-9);
}

TEST_F(EndForceGuideTest, LineLoadsArePiecedAndSkipped)
{
    auto line = [&](double x1, double x2) {
        CPtr<CLoad> l(new CLoad);
        l->Set(1, 1);
        l->Set1DDist(x1, x2);
        l->SetBLCPtr(m_Case);
        return l;
    };
    const double L = 6000, q = 2.0;
    // Triangle with a = 0: only the falling part; full span falling from q.
    // (Guide itself passes such a load over: its distribution counts it as
    // zero.)
    CPtr<CLoad> tri = line(0, 0);
    tri->Set1DTri(0.0, q);
    CEGuide::GuideRR(m_Data, *m_pLine, *tri);
    EXPECT_NEAR(E1(1), 7 * q * L / 20, 1e-6);
    EXPECT_NEAR(E1(5), q * L * L / 20, 1e-3);
    EXPECT_NEAR(E2(5), -q * L * L / 30, 1e-3);
    // Trapezoid q1 = q2 over the whole span equals a uniform load.
    CFEData fresh;
    m_Data = fresh;
    CPtr<CLoad> quad = line(0, 0);
    quad->Set1DQuad(1000.0, 2000.0, q, q);
    CPtr<CLoad> rest = line(0, 0);
    Guide(*quad);
    const double quadM1 = E1(5);
    EXPECT_NEAR(E1(1) + E2(1), q * (L - 1500.0), 1e-6);
    EXPECT_GT(quadM1, 0.0);
    // An empty stretch, an area load, and a load without case add nothing
    // and make no entry.
    CFEData none;
    CPtr<CLoad> empty = line(2000, 4000);
    empty->Set1DUniform(q);
    CEGuide::Guide(none, *m_pLine, *empty, CEndRls(), CEndRls(), CCoord(true));
    CPtr<CLoad> area = line(0, 0);
    area->Set2DUniform(q);
    CEGuide::Guide(none, *m_pLine, *area, CEndRls(), CEndRls(), CCoord(true));
    CPtr<CLoad> nocase(new CLoad);
    nocase->Set(1, 1);
    nocase->Set0D(10.0, CVec3D(3000, 0, 0));
    CEGuide::Guide(none, *m_pLine, *nocase, CEndRls(), CEndRls(), CCoord(true));
    EXPECT_TRUE(none.GetEqEndFTable().empty());
    // Two loads of one case add into the same vectors.
    CFEData twice;
    m_Data = twice;
    Guide(*Point(1, 1, 4.0, 3000));
    Guide(*Point(1, 1, 4.0, 3000));
    EXPECT_NEAR(E1(1), 4.0, 1e-9);
}

TEST_F(EndForceGuideTest, ElementGuidesItsLoadsThroughTheInstalledGuidance)
{
    m_pLine->AddLoad(Point(1, 1, 8.0, 3000));
    m_pLine->GuideToLocal(m_Data, CEndRls(), CEndRls());
    EXPECT_NEAR(E1(1), 4.0, 1e-9);
    EXPECT_NEAR(E1(5), 8.0 * 6000 / 8, 1e-6);
}

} // namespace

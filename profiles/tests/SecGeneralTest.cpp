#include "SecGeneral.h"

#include <gtest/gtest.h>

#include "SecTestSupport.h"

TEST(SecGeneral, DefaultSection)
{
    CSecGeneral g;
    EXPECT_EQ(g.GetDesc(), CString("PLANKORA 3.00"));
    EXPECT_EQ(g.GetDefaultDesc(), CString());
    EXPECT_EQ(g.GetMachineType(), SEC_MACHINE_COLD);
    EXPECT_FALSE(g.IsGraphChanged());
    EXPECT_EQ(g.Get(SEC_IX).toD(), 366000.0);
    // Its radii belong to its own area and second moments (iy 14.7 with
    // A 483.9 is Iy 10.4 cm⁴, not 1.06).
    const double A = g.Get(SEC_A).toD();
    EXPECT_NEAR(g.Get(SEC_IXR).toD() * g.Get(SEC_IXR).toD() * A, g.Get(SEC_IX).toD(), 0.01 * g.Get(SEC_IX).toD());
    EXPECT_NEAR(g.Get(SEC_IYR).toD() * g.Get(SEC_IYR).toD() * A, g.Get(SEC_IY).toD(), 0.01 * g.Get(SEC_IY).toD());
    EXPECT_NEAR(g.Get(SEC_IY).toD(), 104200.0, 1.0);
    EXPECT_NEAR(g.Get(SEC_IT).toD(), 366000.0 + g.Get(SEC_IY).toD(), 1e-6);
    EXPECT_NEAR(g.Get(SEC_WX).toD(), 6535.714285714285, 1e-9);
    EXPECT_FALSE(g.GetGraph(true, true));
    CString msg("kept");
    EXPECT_TRUE(g.CheckData(msg));
    EXPECT_EQ(msg, CString("kept"));
    const CRt2D r = g.GetRt2D();
    EXPECT_EQ(r.Width().toD(), 0.0);
    EXPECT_EQ(r.Height().toD(), 0.0);
}

TEST(SecGeneral, MissingPropertyJoinsTheStore)
{
    CSecGeneral g;
    EXPECT_FALSE(g.GetData().Has(SEC_IXY));
    EXPECT_EQ(g.Get(SEC_IXY).toD(), 0.0);
    EXPECT_TRUE(g.GetData().Has(SEC_IXY));
    CSecGeneral back;
    qdtest::SaveAndLoad([&](CStream& s) { g.Save(s); }, [&](CStream& s) { back.Load(s); });
    EXPECT_TRUE(back.GetData().Has(SEC_IXY));

    g.Set(SEC_IYR, 20.0); // the designer's radius
    EXPECT_EQ(g.Get(SEC_IYR).toD(), 20.0);
    g.Set(SEC_TW, 4.0); // a dimension: the flag stays set, nothing is drawn
    EXPECT_EQ(g.GetDesc(), CString("PLANKORA 4.00"));
    EXPECT_EQ(g.Get(SEC_IYR).toD(), 20.0);
}

TEST(SecGeneral, SectionClassesAreNotStored)
{
    CSecGeneral g;
    g.SetSecType(true, 2);
    g.SetSecType(false, 1);
    EXPECT_EQ(g.GetSecType(true), 2);
    EXPECT_EQ(g.GetSecType(false), 1);

    std::unique_ptr<CObj> copy(g.Clone());
    auto* c = dynamic_cast<CSecGeneral*>(copy.get());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->GetSecType(true), 2);
    EXPECT_TRUE(c->Comp(g));
    c->SetSecType(true, 3);
    EXPECT_FALSE(c->Comp(g));

    CSecGeneral back;
    qdtest::SaveAndLoad([&](CStream& s) { g.Save(s); }, [&](CStream& s) { back.Load(s); });
    EXPECT_EQ(back.GetSecType(true), 3);
    EXPECT_EQ(back.GetSecType(false), 3);
}

// Slab bars: the link to the slab schemes, its fall-backs and its record.
#include "BanBar.h"
#include "BaseTestSupport.h"

using BanBarTest = BaseTest;

TEST_F(BanBarTest, NewElementStoresTheDefaultLibraryAndItsThirdScheme)
{
    CBanBar bar;
    bar.SetID(7);
    CPtr<CSBBans> lib = Bars().bansLib.GetDefaultSBBans();
    ASSERT_TRUE(lib);
    ASSERT_TRUE(lib->GetSBBan(3));
    EXPECT_EQ(bar.GetSBBans().get(), lib.get());
    EXPECT_EQ(bar.GetSBBan(0).get(), lib->GetSBBan(3).get());
    // Scheme 3 of the default file: φ8 at 150.
    EXPECT_EQ(bar.GetSBBan(0)->GetDiameter1().toD(), 8.0);
    EXPECT_EQ(bar.GetSBBan(0)->GetGap1().toD(), 150.0);

    CRecordBytes want;
    want.Common(7, {CPt3D()}).I32(0).I64(lib->GetID()).I64(3).I32(0);
    EXPECT_EQ(qdtest::SaveToBytes(bar), want.Get());

    CBanBar back;
    qdtest::ReadBack(bar, back);
    EXPECT_TRUE(back == bar);
    EXPECT_EQ(qdtest::SaveToBytes(back), want.Get());
    EXPECT_TRUE(back.GetTextDesc(5).IsEmpty());
}

TEST_F(BanBarTest, SecondSchemeIsStoredOnlyWhileItsFlagIsSet)
{
    CPtr<CSBBans> lib = Bars().bansLib.GetDefaultSBBans();
    CBanBar bar;
    bar.SetSBBan(12, 0);
    bar.SetSBBan(lib->GetSBBan(5), 1);
    // Any slot number but 0 is the second slot.
    EXPECT_EQ(bar.GetSBBan(2).get(), lib->GetSBBan(5).get());
    EXPECT_EQ(bar.GetSBBan(-1).get(), lib->GetSBBan(5).get());

    CBanBar unflagged;
    qdtest::ReadBack(bar, unflagged);
    EXPECT_EQ(unflagged.GetSBBan(0).get(), lib->GetSBBan(12).get());
    EXPECT_EQ(unflagged.GetSBBan(1).get(), lib->GetSBBan(3).get()) << "an unstored slot takes scheme 3";

    bar.SetTwoFlag(1);
    CRecordBytes want;
    want.Common(0, {CPt3D()}).I32(1).I64(lib->GetID()).I64(12).I32(1).I64(5);
    EXPECT_EQ(qdtest::SaveToBytes(bar), want.Get());
    CBanBar back;
    qdtest::ReadBack(bar, back);
    EXPECT_EQ(back.GetSBBan(1).get(), lib->GetSBBan(5).get());
    EXPECT_TRUE(back == bar);
    EXPECT_FALSE(back == unflagged);
}

TEST_F(BanBarTest, SchemesAreComparedByIdentity)
{
    CPtr<CSBBans> lib = Bars().bansLib.GetDefaultSBBans();
    CBanBar a, b;
    a.SetSBBan(lib->GetSBBan(4), 0);
    b.SetSBBan(CPtr<CSBBan>(new CSBBan(*lib->GetSBBan(4))), 0);
    EXPECT_FALSE(a == b);
    b = a;
    EXPECT_TRUE(a == b);
    EXPECT_EQ(b.GetSBBan(0).get(), lib->GetSBBan(4).get()) << "a copy shares the scheme";
}

TEST_F(BanBarTest, IdentifiersThatMatchNothingFallBackOnNextUse)
{
    CPtr<CSBBans> lib = Bars().bansLib.GetDefaultSBBans();
    CBanBar bar;
    bar.SetSBBan(999, 0);
    EXPECT_EQ(bar.GetSBBan(0).get(), lib->GetSBBan(3).get());
    bar.SetSBBans(999);
    EXPECT_EQ(bar.GetSBBans().get(), lib.get());

    // A library without a scheme 3 gives its default scheme.
    CPtr<CSBBans> own = Bars().bansLib.AddSBBans("板");
    CSBBan scheme;
    scheme.SetGap1(120.0);
    CPtr<CSBBan> only = own->AddSBBan(scheme);
    own->SetDefaultId(only->GetID());
    CBanBar other;
    other.SetSBBans(own);
    EXPECT_EQ(other.GetSBBan(0).get(), only.get());

    // A stored library the project no longer holds: the default one again.
    CRecordBytes rec;
    rec.Common(0, {CPt3D()}).I32(0).I64(4242).I64(3).I32(0);
    CStream in = CStream::FromBytes(rec.Get());
    CBanBar loaded;
    loaded.Load(in);
    EXPECT_EQ(loaded.GetSBBans().get(), lib.get());
    EXPECT_EQ(loaded.GetSBBan(0).get(), lib->GetSBBan(3).get());
}

// Without a reinforcement library every reference stays empty and the
// record holds zeros.
TEST_F(JointTest, BanBarWithoutReinforcementLibraryStoresZeros)
{
    CBanBar bar;
    EXPECT_FALSE(bar.GetSBBans());
    EXPECT_FALSE(bar.GetSBBan(0));
    CRecordBytes want;
    want.Common(0, {CPt3D()}).I32(0).I64(0).I64(0).I32(0);
    EXPECT_EQ(qdtest::SaveToBytes(bar), want.Get());
}

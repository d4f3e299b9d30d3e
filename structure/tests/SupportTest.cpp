// Supports and the support library.
#include <gtest/gtest.h>

#include "Stream.h"
#include "Support.h"

namespace {

CSupport Spring(double k)
{
    CSupport s;
    s.SetSpring();
    s.SetSpringParam(2, CSupport::KIND_SPRING, k);
    s.SetSpringParam(5, CSupport::KIND_RELEASED, 0.0);
    return s;
}

TEST(SupportTest, NewLibraryHoldsTheBuiltInSupports)
{
    CSupports lib;
    ASSERT_EQ(lib.GetSupportNum(), 2u);
    for (auto it = lib.GetBeginSupport(); it != lib.GetEndSupport(); ++it)
        EXPECT_TRUE(CSupports::IsDefaultSupport((*it)->GetID()));
    CSupport fixed;
    EXPECT_TRUE(lib.IsAlreadyExist(fixed));
    CSupport pinned;
    for (int d = 3; d < 6; ++d)
        pinned.SetSpringParam(d, CSupport::KIND_RELEASED, 0.0);
    EXPECT_TRUE(lib.IsAlreadyExist(pinned));
    EXPECT_FALSE(lib.IsAlreadyExist(Spring(1000)));
    EXPECT_EQ(lib.GetCurSupport()->GetID(), CSupports::ID_FIXED);
    EXPECT_EQ(fixed.GetDesc(), CString("固接支座"));
    EXPECT_EQ(pinned.GetDesc(), CString("铰接支座"));
    // Built-in supports are not removed.
    EXPECT_FALSE(lib.RemoveSupport(CSupports::ID_PINNED));
    EXPECT_EQ(lib.GetSupportNum(), 2u);
}

TEST(SupportTest, AddRemoveAndCurrent)
{
    CSupports lib;
    CPtr<CSupport> a = lib.AddSupport(Spring(1000));
    CPtr<CSupport> b = lib.AddSupport(Spring(2000));
    EXPECT_NE(a->GetID(), b->GetID());
    EXPECT_FALSE(CSupports::IsDefaultSupport(a->GetID()));
    int kind = -1;
    CReal k;
    a->GetSpringParam(2, kind, k);
    EXPECT_EQ(kind, CSupport::KIND_SPRING);
    EXPECT_DOUBLE_EQ(k.toD(), 1000.0);
    lib.SetCurSupport(b->GetID());
    EXPECT_EQ(lib.GetCurSupport().get(), b.get());
    CPtr<CSupport> gone = lib.RemoveSupport(b->GetID());
    EXPECT_EQ(gone.get(), b.get());
    EXPECT_EQ(lib.GetSupportNum(), 3u);
    EXPECT_EQ(lib.GetCurSupport()->GetID(), CSupports::ID_FIXED);
    EXPECT_FALSE(lib.RemoveSupport(99));
    // A new support after a removal gets a fresh identifier.
    EXPECT_GT(lib.AddSupport(Spring(3000))->GetID(), b->GetID());
}

TEST(SupportTest, SaveAndLoadKeepOrderAndCurrent)
{
    CSupports lib;
    lib.AddSupport(Spring(1000));
    CPtr<CSupport> b = lib.AddSupport(Spring(2500.5));
    lib.SetCurSupport(b->GetID());
    CStream out = CStream::CreateMemory();
    lib.Save(out);
    CStream in = CStream::FromBytes(out.GetBytes());
    CSupports back;
    back.Load(in);
    ASSERT_EQ(back.GetSupportNum(), 4u);
    auto ia = lib.GetBeginSupport();
    for (auto ib = back.GetBeginSupport(); ib != back.GetEndSupport(); ++ia, ++ib) {
        EXPECT_EQ((*ia)->GetID(), (*ib)->GetID());
        EXPECT_TRUE((*ia)->Comp(**ib));
    }
    EXPECT_EQ(back.GetCurSupport()->GetID(), b->GetID());
    // A short record throws and leaves the library as it was.
    std::vector<uint8_t> bytes = out.GetBytes();
    bytes.resize(bytes.size() / 2);
    CStream cut = CStream::FromBytes(bytes);
    EXPECT_THROW(back.Load(cut), const char*);
    EXPECT_EQ(back.GetSupportNum(), 4u);
    // Copies hold their own supports.
    CSupports copy(lib);
    EXPECT_EQ(copy.GetSupportNum(), lib.GetSupportNum());
    EXPECT_NE(copy.GetCurSupport().get(), lib.GetCurSupport().get());
    EXPECT_EQ(copy.GetCurSupport()->GetID(), lib.GetCurSupport()->GetID());
}

} // namespace

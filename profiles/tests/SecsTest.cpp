#include "Secs.h"

#include <gtest/gtest.h>

#include "SecI.h"
#include "SecRect.h"
#include "SecTestSupport.h"

namespace {

CPtr<CSecBase> NewRect(double h)
{
    auto* r = new CSecRect;
    r->Set(SEC_H, h);
    return CPtr<CSecBase>(r);
}

} // namespace

TEST(Secs, IdentifiersAndCurrentSection)
{
    CSecs list;
    CPtr<CSecBase> a = list.AddSec(NewRect(10)), b = list.AddSec(NewRect(20)), c = list.AddSec(NewRect(30));
    EXPECT_EQ(a->GetID(), 1);
    EXPECT_EQ(b->GetID(), 2);
    EXPECT_EQ(c->GetID(), 3);
    CPtr<CSecBase> d = NewRect(40);
    d->SetID(17);
    list.AddSec(d);
    EXPECT_EQ(d->GetID(), 17);
    EXPECT_EQ(list.GetIDCounter(), 3);
    EXPECT_EQ(list.GetSecNum(), 4u);
    EXPECT_EQ(list.GetSec(17).get(), d.get());
    EXPECT_FALSE(list.GetSec(99));
    EXPECT_FALSE(list.GetCurSec());

    list.SetCurSec(2);
    EXPECT_EQ(list.GetCurSec().get(), b.get());
    list.SetCurSec(99);
    EXPECT_FALSE(list.GetCurSec());

    list.SetCurSec(2);
    CPtr<CSecBase> removed = list.RemoveSec(2);
    EXPECT_EQ(removed.get(), b.get());
    EXPECT_FALSE(list.GetCurSec());
    EXPECT_EQ(list.GetSecNum(), 3u);
    EXPECT_FALSE(list.RemoveSec(2));
}

TEST(Secs, AlreadyExistComparesKeyAndContent)
{
    CSecs list;
    EXPECT_FALSE(list.IsAlreadyExist(NewRect(10)));
    CPtr<CSecBase> listed = list.AddSec(NewRect(10));
    CPtr<CSecBase> same = NewRect(10);
    // Equal sections have the same material record: one that takes the
    // project's default is the entry that takes it too.
    EXPECT_TRUE(list.IsAlreadyExist(same));
    listed->GetMat();
    EXPECT_TRUE(list.IsAlreadyExist(same));
    EXPECT_FALSE(list.IsAlreadyExist(NewRect(11)));
    EXPECT_FALSE(list.IsAlreadyExist(CPtr<CSecBase>(new CSecI)));
}

TEST(Secs, StreamRecordKeepsClassesCounterAndCurrent)
{
    for (int current : {1, -1}) {
        CSecs list;
        list.AddSec(NewRect(10));
        list.AddSec(CPtr<CSecBase>(new CSecI));
        list.AddSec(NewRect(30));
        if (current >= 0)
            list.SetCurSec(2);
        CStream out = CStream::CreateMemory();
        list.Save(out);
        const std::vector<uint8_t> bytes = out.GetBytes();
        // The current index closes the record: 1, or the count when none.
        EXPECT_EQ(bytes[bytes.size() - 4], current >= 0 ? 1 : 3);

        CSecs back;
        back.AddSec(NewRect(99));
        CStream in = CStream::FromBytes(bytes);
        back.Load(in);
        ASSERT_EQ(back.GetSecNum(), 3u);
        EXPECT_EQ(back.GetIDCounter(), 3);
        auto it = back.GetBeginSec();
        EXPECT_EQ((*it)->GetType(), CString("Sec.Base.Rect"));
        ++it;
        EXPECT_EQ((*it)->GetType(), CString("Sec.Base.I"));
        EXPECT_TRUE((*it)->GetIsLib());
        if (current >= 0) {
            ASSERT_TRUE(back.GetCurSec());
            EXPECT_EQ(back.GetCurSec()->GetID(), 2);
        } else {
            EXPECT_FALSE(back.GetCurSec());
        }
    }
}

TEST(Secs, CopiesHoldClonesAndEqualOnlyThemselves)
{
    CSecs list;
    list.AddSec(NewRect(10));
    list.AddSec(NewRect(20));
    list.SetCurSec(2);
    EXPECT_TRUE(list == list);
    CSecs copy;
    copy = list;
    EXPECT_TRUE(copy != list);
    EXPECT_EQ(copy.GetSecNum(), 2u);
    ASSERT_TRUE(copy.GetCurSec());
    EXPECT_EQ(copy.GetCurSec()->GetID(), 2);
    EXPECT_NE(copy.GetCurSec().get(), list.GetCurSec().get());
    EXPECT_TRUE(copy.GetCurSec()->Comp(*list.GetCurSec()));
    CSecs constructed(list);
    EXPECT_EQ(constructed.GetIDCounter(), 2);
    // A section added to a copy never repeats an identifier of a clone.
    EXPECT_EQ(constructed.AddSec(NewRect(30))->GetID(), 3);
    EXPECT_TRUE(CSecs() != CSecs());
}

TEST(Secs, StoredCurrentIndexOutOfRangeLeavesNone)
{
    for (int32_t index : {-1, 5}) {
        CSecs list;
        list.AddSec(NewRect(10));
        CStream out = CStream::CreateMemory();
        list.Save(out);
        std::vector<uint8_t> bytes = out.GetBytes();
        CStream patched = CStream::CreateMemory();
        patched.Write(bytes.data(), bytes.size() - 4);
        patched << index;
        CSecs back;
        CStream in = CStream::FromBytes(patched.GetBytes());
        back.Load(in);
        EXPECT_EQ(back.GetSecNum(), 1u);
        EXPECT_FALSE(back.GetCurSec()) << index;
    }
}

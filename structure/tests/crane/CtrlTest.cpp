// The brake plate and brake truss objects: made by their keys, they keep
// their key and identifier through a compound file that an independent
// reader can open.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Ctrl.h"
#include "Ptr.h"
#include "Structure.h"
#include "StructTestUtil.h"

TEST(CtrlTest, BrakeObjectsRoundTripThroughACompoundFile)
{
    RegisterStructureTypes();
    for (const char* key : {"CtrlBan", "CtrlTruss"}) {
        std::unique_ptr<CObj> obj(CObjCreator::Inst().Create(key));
        ASSERT_TRUE(obj) << key;
        obj->SetID(42);
        std::unique_ptr<CObj> copy(obj->Clone());
        EXPECT_TRUE(copy->Comp(*obj)) << key;
        EXPECT_EQ(copy->GetID(), 42);

        qdtest::CTempFolder dir;
        ASSERT_TRUE(dir.Ok());
        const std::string path = dir.File("ctrl.qvt");
        uint64_t unread = 1;
        std::unique_ptr<CObj> back = qdtest::ReadBackByKey(*obj, &unread, qdtest::ThroughFile(path));
        EXPECT_EQ(unread, 0u);
        ASSERT_TRUE(back) << key;
        EXPECT_EQ(back->GetType(), CString(key));
        EXPECT_TRUE(back->Comp(*obj));
        // The stream holds the key and nothing else: olefile reads the same
        // bytes that SaveContent writes.
        EXPECT_EQ(structtest::OleStreamHex(path), structtest::ContentHex(*obj)) << key;
    }
    // The two kinds never compare equal.
    EXPECT_FALSE(CCtrlBan().Comp(CCtrlTruss()));
}

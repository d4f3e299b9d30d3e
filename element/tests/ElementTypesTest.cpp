#include "ElementTestUtil.h"
#include "Mats.h"
#include "Obj.h"

#include <memory>

namespace {

using ElementTypesTest = ElementTest;

TEST_F(ElementTypesTest, EveryKeyMakesItsClassOnceLoaded)
{
    const char* keys[] = {"AnchorRods", "DBolt", "DBolts", "Mat.Concrete", "Mat.Steel", "SBan", "SBans"};
    for (int round = 0; round < 2; ++round) {
        for (const char* key : keys) {
            std::unique_ptr<CObj> obj(CObjCreator::Inst().Create(key));
            ASSERT_TRUE(obj) << key;
            EXPECT_STREQ(obj->GetType(), key);
            EXPECT_EQ(obj->GetID(), 0);
        }
        // Registering again changes nothing.
        RegisterElementTypes();
    }
}

TEST_F(ElementTypesTest, KeysLeaveWithTheUnregisteringAndComeBack)
{
    const char* keys[] = {"AnchorRods", "Crane", "DBolt", "Mat.Steel", "SBan", "SPlate", "Soils"};
    UnregisterElementTypes();
    for (const char* key : keys)
        EXPECT_FALSE(CObjCreator::Inst().Has(key)) << key;
    RegisterElementTypes();
    for (const char* key : keys)
        EXPECT_TRUE(CObjCreator::Inst().Has(key)) << key;
}

TEST_F(ElementTypesTest, ObjectsComeBackFromTheirKeys)
{
    const char* keys[] = {"AnchorRods", "DBolt", "DBolts", "Mat.Concrete", "Mat.Steel", "SBan", "SBans"};
    // A new material holds zeros, which no load accepts: take the values
    // of a default one.
    const CMats mats;
    for (const char* key : keys) {
        std::unique_ptr<CObj> obj(CObjCreator::Inst().Create(key));
        const std::string k = key;
        if (k == "Mat.Steel")
            obj->CopyFrom(*mats.GetMatSteel(1));
        if (k == "Mat.Concrete")
            obj->CopyFrom(*mats.GetMatConcrete(11));
        obj->SetID(12);
        CStream s = CStream::CreateMemory();
        obj->SaveContent(s);
        s.SeekToBegin();
        std::unique_ptr<CObj> back(CObj::LoadContent(s));
        ASSERT_TRUE(back) << key;
        EXPECT_STREQ(back->GetType(), key);
        EXPECT_EQ(back->GetID(), 12);
        // Elements compare by value; libraries by the identity of what they hold.
        if (k != "DBolts" && k != "AnchorRods" && k != "SBans") {
            EXPECT_TRUE(back->Comp(*obj)) << key;
        }
        EXPECT_EQ(s.GetRemaining(), 0u) << key;
    }
}

} // namespace

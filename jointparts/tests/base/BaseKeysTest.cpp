// The column-base elements are made from their keys and their records read
// back into equal elements that write the same bytes again.
#include <memory>

#include "BaseTestSupport.h"

using BaseKeysTest = BaseTest;

TEST_F(BaseKeysTest, EveryKeyMakesItsClassWhichRoundTripsByteExact)
{
    for (const char* key : {"LEle.LinkBan.Solo", "LEle.AnchorRod", "LEle.AnchorRodGroup", "LEle.ShearResistor",
                            "LEle.BanBar", "LEle.BarGroup", "LEle.Hoop"}) {
        std::unique_ptr<CObj> obj(CObjCreator::Inst().Create(key));
        ASSERT_TRUE(obj) << key;
        EXPECT_EQ(obj->GetType(), key);
        EXPECT_EQ(obj->GetDesc(), key);
        obj->SetID(11);
        const std::vector<uint8_t> bytes = SavedBytes(*obj);
        std::unique_ptr<CObj> back(CObjCreator::Inst().Create(key));
        CStream in = CStream::FromBytes(bytes);
        back->Load(in);
        EXPECT_EQ(in.GetRemaining(), 0u) << key;
        EXPECT_TRUE(back->Comp(*obj)) << key;
        EXPECT_EQ(SavedBytes(*back), bytes) << key;
        std::unique_ptr<CObj> clone(obj->Clone());
        EXPECT_TRUE(clone->Comp(*obj)) << key;
    }
}

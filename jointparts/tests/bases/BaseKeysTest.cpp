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
        ExpectKeyRoundTrip(key, *obj);
        std::unique_ptr<CObj> clone(obj->Clone());
        EXPECT_TRUE(clone->Comp(*obj)) << key;
    }
}

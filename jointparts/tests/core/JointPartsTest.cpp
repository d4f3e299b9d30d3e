// Every element class of the library is made from its key, stores a record
// that reads back into an equal element and writes the same bytes again.
#include <memory>

#include "JointTestSupport.h"
#include "LEle.h"
#include "LinkBan.h"
#include "LinkBanRing.h"
#include "LinkForce.h"
#include "SecPipe.h"

using KeysTest = JointTest;

namespace {

const char* const kKeys[] = {
    "LEle.LEleTable",     "LEle.LinkBan.Rib1", "LEle.LinkForce",    "LEle.LinkBan", "LEle.LinkBan.Rect",
    "LEle.LinkBan.Rib",   "LEle.LinkBan.Ring", "LEle.LinkBan.Sec",  "Bolt",         "LEle.BoltGroup",
    "LEle.BoltGroupRect", "LEle.MJGroup",      "LEle.PinnailGroup", "LEle.PNailRow"};

std::unique_ptr<CObj> Make(const char* key)
{
    return std::unique_ptr<CObj>(CObjCreator::Inst().Create(key));
}

} // namespace

TEST_F(KeysTest, EveryKeyMakesItsClassWhichRoundTripsByteExact)
{
    for (const char* key : kKeys) {
        std::unique_ptr<CObj> obj = Make(key);
        ASSERT_TRUE(obj) << key;
        EXPECT_EQ(obj->GetType(), key);
        obj->SetID(3);
        CLinkBanRing* ring = dynamic_cast<CLinkBanRing*>(obj.get());
        if (ring)
            ring->SetSec(CPtr<CSecBase>(new CSecPipe));
        ExpectKeyRoundTrip(key, *obj);
        // A copy is equal to its source (a ring's carries its column section).
        std::unique_ptr<CObj> clone(obj->Clone());
        EXPECT_TRUE(clone->Comp(*obj)) << key;
        if (CLEle* e = dynamic_cast<CLEle*>(obj.get())) {
            EXPECT_EQ(e->IsLinkBan(), std::string(key).rfind("LEle.LinkBan", 0) == 0) << key;
        }
    }
}

TEST_F(KeysTest, NewElementsMadeFromTheirKeys)
{
    std::unique_ptr<CObj> rect = Make("LEle.LinkBan.Rect");
    EXPECT_EQ(static_cast<CLinkBanRect&>(*rect).GetLx().toD(), 200);
    EXPECT_EQ(static_cast<CLinkBanRect&>(*rect).GetLy().toD(), 200);
    EXPECT_EQ(static_cast<CLinkBanSec&>(*Make("LEle.LinkBan.Sec")).GetT().toD(), 10);
    EXPECT_EQ(static_cast<CLinkForce&>(*Make("LEle.LinkForce")).GetInsPtNum(), 2);
    EXPECT_EQ(Make("Bolt")->GetDesc(), "Bolt");
    EXPECT_TRUE(static_cast<CLEle&>(*Make("LEle.LinkBan.Rib1")).IsLinkBan());
}

// The joint tests that make each kind many times take the later ones as the
// joint's own copy of the first (NewJointOf): for every kind that copy is
// the joint a new one is, as the record, the rows and the message show, and
// it checks and is redesigned as the new one is.
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "LinkFamilyTestSupport.h"
#include "LinkTestSupport.h"
#include "ReadBack.h"

namespace {

// What a joint is to its caller: record, rows, message, the answer of its
// check.
struct SJointSeen {
    std::vector<uint8_t> bytes;
    std::string rows;
    std::string message;
};

SJointSeen Seen(CLinkBase& j)
{
    return {qdtest::SaveToBytes(j), RowsText(j.Results()), j.GetMessage().str()};
}

void ExpectSame(CLinkBase& copy, CLinkBase& fresh, const char* when)
{
    SCOPED_TRACE(when);
    EXPECT_TRUE(copy == fresh);
    const SJointSeen a = Seen(copy), b = Seen(fresh);
    EXPECT_TRUE(a.bytes == b.bytes) << "records differ";
    EXPECT_EQ(a.rows, b.rows);
    EXPECT_EQ(a.message, b.message);
}

} // namespace

TEST_F(LinkTest, NewJointCopiesEqualNewJoints)
{
    for (const char* key : JointKindKeys()) {
        SCOPED_TRACE(key);
        const std::unique_ptr<CLinkBase> first = NewJointOf(key);
        ASSERT_NE(first, nullptr);
        const std::unique_ptr<CLinkBase> copy = NewJointOf(key);
        const std::unique_ptr<CLinkBase> fresh(dynamic_cast<CLinkBase*>(CObjCreator::Inst().Create(CString(key))));
        ASSERT_NE(copy, nullptr);
        ASSERT_NE(fresh, nullptr);
        ASSERT_NE(copy.get(), first.get());
        EXPECT_EQ(typeid(*copy), typeid(*fresh));
        ExpectSame(*copy, *fresh, "as made");

        // Laid out and checked, then at three times the default forces
        // designed: the same answers, rows and records.
        copy->Generate();
        fresh->Generate();
        EXPECT_EQ(copy->Check(), fresh->Check());
        ExpectSame(*copy, *fresh, "checked");
        for (CLinkBase* j : {copy.get(), fresh.get()}) {
            j->SetUserForce(true);
            j->SetDefaultForce();
            for (CReal& f : j->Forces())
                f = f * 3.0;
        }
        EXPECT_EQ(copy->DesignAndCheck(), fresh->DesignAndCheck());
        ExpectSame(*copy, *fresh, "designed");
    }
}

// A joint laid out again is laid out where it was: the editor, the design
// loops and every check lay a joint out many times, and a layout that read
// what the one before it wrote would move the joint each time it is touched.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "LinkFamilyTestSupport.h"
#include "LinkTestSupport.h"
#include "ReadBack.h"

namespace {

// The record and the rows after one more layout and check.
struct SLaidOut {
    std::vector<uint8_t> bytes;
    std::string rows;
};

SLaidOut LayOutAgain(CLinkBase& j)
{
    j.Generate();
    SLaidOut s;
    s.bytes = qdtest::SaveToBytes(j);
    j.Check();
    s.rows = RowsText(j.Results());
    return s;
}

// Where two records first part; their common length when one ends first.
size_t FirstDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
{
    return static_cast<size_t>(std::mismatch(a.begin(), a.begin() + std::min(a.size(), b.size()), b.begin()).first -
                               a.begin());
}

void ExpectSameAtEveryLayout(CLinkBase& j)
{
    const SLaidOut first = LayOutAgain(j);
    for (int call : {2, 3}) {
        SCOPED_TRACE("layout " + std::to_string(call));
        const SLaidOut again = LayOutAgain(j);
        EXPECT_TRUE(again.bytes == first.bytes)
            << "records part at byte " << FirstDifference(first.bytes, again.bytes) << " of " << first.bytes.size();
        EXPECT_EQ(again.rows, first.rows);
    }
}

std::unique_ptr<CLinkBase> JointOfKind(const char* key)
{
    return NewJointOf(key);
}

} // namespace

// Every kind as it is made, after an automatic design that succeeds for its
// default forces or for those raised by 70 %, and after the design step
// alone for the raised forces (it moves plates and bolts even where the
// joint's full check then fails, as it does for the column-top kinds).
TEST_F(LinkTest, ALayoutRepeatedLeavesTheJointWhereItWas)
{
    auto loaded = [](const char* key, double scale) {
        std::unique_ptr<CLinkBase> j = JointOfKind(key);
        j->SetUserForce(true);
        j->SetDefaultForce();
        for (CReal& f : j->Forces())
            f = f * scale;
        return j;
    };
    for (const char* key : JointKindKeys()) {
        SCOPED_TRACE(key);
        {
            SCOPED_TRACE("as made");
            std::unique_ptr<CLinkBase> j = JointOfKind(key);
            ASSERT_NE(j, nullptr);
            ExpectSameAtEveryLayout(*j);
        }
        for (double scale : {1.0, 1.7}) {
            SCOPED_TRACE("designed for the default forces ×" + std::to_string(scale));
            std::unique_ptr<CLinkBase> j = loaded(key, scale);
            if (j->AutoDesignWithBackup())
                ExpectSameAtEveryLayout(*j);
        }
        {
            SCOPED_TRACE("design step for the default forces ×1.7");
            std::unique_ptr<CLinkBase> j = loaded(key, 1.7);
            j->Generate();
            if (j->AutoDesign())
                ExpectSameAtEveryLayout(*j);
        }
    }
}

// A continuous purlin's counts are multiplied by every run (spans × (sag
// rods + 1)): a count its rules refuse is never written and never read, so
// 2147483647 spans neither reach a file nor overflow on their way back.
#include <climits>
#include <cstring>

#include <gtest/gtest.h>

#include "PurlinTestSupport.h"
#include "RPurlineDesign.h"

using namespace purlintest;

TEST(PurlinCounts, ACountItsRulesRefuseIsNeitherWrittenNorRead)
{
    CRPurlineDesign d;
    d.m_pSec = TableC("C200x70x20x3");
    d.m_bSimple = false;
    d.m_nSpans = 3;
    const std::vector<uint8_t> three = qdtest::SaveToBytes(d);
    d.m_nSpans = 4;
    const std::vector<uint8_t> four = qdtest::SaveToBytes(d);
    ASSERT_EQ(three.size(), four.size());
    size_t at = 0;
    while (at < three.size() && three[at] == four[at])
        ++at;
    ASSERT_LE(at + sizeof(int32_t), three.size());

    const struct {
        int32_t spans;
        const char* said;
    } cases[] = {
        {INT_MAX, "连续檩条的跨数太大了！"}, {1001, "连续檩条的跨数太大了！"}, {1, "连续檩条的跨数必须不小于2！"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spans);
        d.m_nSpans = c.spans;
        EXPECT_EQ(d.InputRefusal(), CString(c.said));
        EXPECT_THROW(qdtest::SaveToBytes(d), const char*);
        std::vector<uint8_t> bytes = three;
        std::memcpy(&bytes[at], &c.spans, sizeof c.spans);
        CStream in = CStream::FromBytes(bytes);
        CRPurlineDesign back;
        EXPECT_THROW(back.Load(in), const char*);
    }
    // The most its rule allows goes and comes back.
    d.m_nSpans = 1000;
    EXPECT_EQ(d.InputRefusal(), CString());
    CRPurlineDesign back;
    qdtest::ReadBack(d, back);
    EXPECT_EQ(back.m_nSpans, 1000);
}

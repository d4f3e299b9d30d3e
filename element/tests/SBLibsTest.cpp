// The reinforcement library tool's data: the five scheme sets and the kind,
// in their record and their copy.
#include "ElementTestUtil.h"
#include "SBLibs.h"

#include <cstring>
#include <vector>

namespace {

using SBLibsTest = ElementTest;

TEST_F(SBLibsTest, RecordHoldsTheFiveSetsThenTheKind)
{
    CSBLibs libs;
    EXPECT_EQ(libs.kind, 0);
    ASSERT_GT(libs.bansLib.GetSBBansNum(), 0u) << "the default scheme files are read";
    libs.kind = CSBLibs::KIND_STIRRUP;
    libs.horsLib.AddSBHors("自定义");

    CStream sets = CStream::CreateMemory();
    libs.bansLib.Save(sets);
    libs.beamsLib.Save(sets);
    libs.colsLib.Save(sets);
    libs.horsLib.Save(sets);
    libs.roundColsLib.Save(sets);
    CStream whole = CStream::CreateMemory();
    libs.Save(whole);
    const std::vector<uint8_t> a = sets.GetBytes(), b = whole.GetBytes();
    ASSERT_EQ(b.size(), a.size() + 4);
    EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin()));
    int32_t kind = 0;
    std::memcpy(&kind, b.data() + a.size(), 4);
    EXPECT_EQ(kind, 3);

    CSBLibs back;
    whole.SeekToBegin();
    back.Load(whole);
    EXPECT_EQ(whole.GetRemaining(), 0u);
    EXPECT_EQ(back.kind, 3);
    EXPECT_TRUE(back.horsLib == libs.horsLib);
    EXPECT_TRUE(back.bansLib == libs.bansLib);

    CSBLibs copy;
    copy = libs;
    EXPECT_EQ(copy.kind, 3);
    EXPECT_TRUE(copy.horsLib == libs.horsLib);
}

} // namespace

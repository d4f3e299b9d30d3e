#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Stream.h"
#include "StreamPatterns.h"
#include "TestFiles.h"

namespace {

std::vector<uint8_t> InPlaceSlice(const std::vector<uint8_t>& b, size_t from, size_t n)
{
    return std::vector<uint8_t>(b.begin() + static_cast<std::ptrdiff_t>(from),
                                b.begin() + static_cast<std::ptrdiff_t>(from + n));
}

} // namespace

// Streams read from a file are read, sought, copied, changed and written
// back as any other: a stream past the mini-stream cut-off (sectors of 512
// bytes) and one inside it (units of 64), each read across its units'
// boundaries; a change to a copy or to the stream itself leaves every other
// copy as it was read.
TEST(StreamReadInPlace, StreamsReadFromAFileBehaveAsTheirBytes)
{
    const qdtest::CTempFolder folder("qdinplace");
    ASSERT_TRUE(folder.Ok());
    const std::string path = (std::filesystem::path(folder.Path()) / "p.qd").string();
    const std::string other = (std::filesystem::path(folder.Path()) / "o.qd").string();
    const std::vector<uint8_t> big = StreamPattern(5000, 1), small = StreamPattern(300, 90);
    ASSERT_TRUE(WriteBigAndSmall(path, big, small));
    CStorage root;
    ASSERT_TRUE(root.OpenFile(path));
    CStream b, m;
    ASSERT_TRUE(b.Open("Big", root));
    ASSERT_TRUE(m.Open("Small", root));
    EXPECT_EQ(b.GetLength(), big.size());
    EXPECT_EQ(b.GetBytes(), big);
    EXPECT_EQ(m.GetBytes(), small);
    // Reads that start inside a unit and end in the next, and one past the end.
    const struct {
        CStream* s;
        const std::vector<uint8_t>* bytes;
        size_t from, n;
    } reads[] = {
        {&b, &big, 500, 30}, {&b, &big, 1020, 1030}, {&b, &big, 4990, 10}, {&m, &small, 60, 10}, {&m, &small, 0, 300}};
    for (const auto& r : reads) {
        std::vector<uint8_t> got(r.n);
        ASSERT_TRUE(r.s->Seek(r.from));
        r.s->Read(got.data(), got.size());
        EXPECT_EQ(got, InPlaceSlice(*r.bytes, r.from, r.n)) << r.from;
    }
    ASSERT_TRUE(b.Seek(4995));
    uint8_t past[10];
    EXPECT_THROW(b.Read(past, sizeof past), const char*);

    // A copy in another file, changed in its middle; the source shortened.
    CStorage copyFile;
    ASSERT_TRUE(copyFile.CreateFile(other));
    ASSERT_TRUE(root.CopyElementTo("Big", copyFile));
    ASSERT_TRUE(root.CopyElementTo("Small", root, "Small2"));
    {
        CStream c;
        ASSERT_TRUE(c.Open("Big", copyFile));
        ASSERT_TRUE(c.Seek(510));
        const uint8_t mark[4] = {0xEE, 0xEE, 0xEE, 0xEE};
        c.Write(mark, sizeof mark);
        ASSERT_TRUE(b.Get()->SetSize(600));
        CStream s2;
        ASSERT_TRUE(s2.Open("Small2", root));
        s2 << static_cast<int32_t>(-1);
    }
    std::vector<uint8_t> changed = big;
    for (size_t i = 510; i < 514; ++i)
        changed[i] = 0xEE;
    std::vector<uint8_t> small2 = small;
    for (size_t i = 0; i < 4; ++i)
        small2[i] = 0xFF;
    ASSERT_TRUE(copyFile.Commit());
    ASSERT_TRUE(root.Commit());
    b.Release();
    m.Release();
    copyFile.Release();
    root.Release();

    CStorage again, copyAgain;
    ASSERT_TRUE(again.OpenFile(path));
    ASSERT_TRUE(copyAgain.OpenFile(other));
    CStream s;
    ASSERT_TRUE(s.Open("Big", again));
    EXPECT_EQ(s.GetBytes(), InPlaceSlice(big, 0, 600));
    ASSERT_TRUE(s.Open("Small", again));
    EXPECT_EQ(s.GetBytes(), small);
    ASSERT_TRUE(s.Open("Small2", again));
    EXPECT_EQ(s.GetBytes(), small2);
    ASSERT_TRUE(s.Open("Big", copyAgain));
    EXPECT_EQ(s.GetBytes(), changed);
}

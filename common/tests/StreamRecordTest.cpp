#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Stream.h"
#include "StreamPatterns.h"
#include "TestFiles.h"

namespace {

// A file of one stream "S" holding the bytes.
bool WriteOneStream(const std::string& path, const std::vector<uint8_t>& bytes)
{
    CStorage root;
    CStream s;
    if (!root.CreateFile(path) || !s.Create("S", root))
        return false;
    s.Write(bytes.data(), bytes.size());
    s.Release();
    return root.Commit();
}

std::vector<uint8_t> ReadOneStream(const std::string& path)
{
    CStorage root;
    CStream s;
    if (!root.OpenFile(path) || !s.Open("S", root))
        return {};
    return s.GetBytes();
}

} // namespace

// A record written into a memory stream goes into another stream whole, at
// that stream's position, wherever the record's bytes lie: in memory, still
// in the file read (past the mini-stream cut-off and inside it), or in the
// stream written to itself. The source keeps its position; a cleared stream
// is empty and written from its start again.
TEST(StreamRecord, WriteBytesOfCopiesEverySourceWhole)
{
    const qdtest::CTempFolder folder("qdrecord");
    ASSERT_TRUE(folder.Ok());
    const std::string path = (std::filesystem::path(folder.Path()) / "r.qd").string();
    const std::vector<uint8_t> big = StreamPattern(5000, 3), small = StreamPattern(300, 40);
    ASSERT_TRUE(WriteBigAndSmall(path, big, small));
    CStorage root;
    ASSERT_TRUE(root.OpenFile(path));
    CStream readBig, readSmall;
    ASSERT_TRUE(readBig.Open("Big", root));
    ASSERT_TRUE(readSmall.Open("Small", root));
    CStream memory = CStream::FromBytes(small);
    const struct {
        const char* what;
        CStream* source;
        const std::vector<uint8_t>* bytes;
    } sources[] = {
        {"in memory", &memory, &small}, {"read, large", &readBig, &big}, {"read, small", &readSmall, &small}};
    for (const auto& c : sources) {
        ASSERT_TRUE(c.source->Seek(7));
        CStream to = CStream::FromBytes(std::vector<uint8_t>{1, 2, 3, 4});
        ASSERT_TRUE(to.Seek(2));
        to.WriteBytesOf(*c.source);
        std::vector<uint8_t> want{1, 2};
        want.insert(want.end(), c.bytes->begin(), c.bytes->end());
        EXPECT_EQ(to.GetBytes(), want) << c.what;
        EXPECT_EQ(to.GetPosition(), want.size()) << c.what;
        EXPECT_EQ(c.source->GetPosition(), 7u) << c.what;
        EXPECT_EQ(c.source->GetBytes(), *c.bytes) << c.what;
    }
    // Into itself: its bytes as they were before, after them.
    CStream self = CStream::FromBytes(small);
    ASSERT_TRUE(self.Seek(small.size()));
    self.WriteBytesOf(self);
    std::vector<uint8_t> twice = small;
    twice.insert(twice.end(), small.begin(), small.end());
    EXPECT_EQ(self.GetBytes(), twice);
    // Cleared, then written again from the start.
    self.Clear();
    EXPECT_EQ(self.GetLength(), 0u);
    EXPECT_EQ(self.GetPosition(), 0u);
    const int32_t v = 0x01020304;
    self << v;
    EXPECT_EQ(self.GetBytes(), (std::vector<uint8_t>{4, 3, 2, 1}));
}

// Large files read one after another (the memory of one let go is read
// into for the next) each give their own bytes, a smaller file after a
// larger one as much as a larger after a smaller.
TEST(StreamRecord, LargeFilesReadInTurnKeepTheirOwnBytes)
{
    const qdtest::CTempFolder folder("qdrecord");
    ASSERT_TRUE(folder.Ok());
    const std::string large = (std::filesystem::path(folder.Path()) / "l.qd").string();
    const std::string smaller = (std::filesystem::path(folder.Path()) / "s.qd").string();
    const std::vector<uint8_t> l = StreamPattern(3u << 20, 5), s = StreamPattern((3u << 19) + 77, 9);
    ASSERT_TRUE(WriteOneStream(large, l));
    ASSERT_TRUE(WriteOneStream(smaller, s));
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(ReadOneStream(large), l) << round;
        EXPECT_EQ(ReadOneStream(smaller), s) << round;
    }
    // Both open at once: neither is read into the other's memory.
    CStorage a, b;
    ASSERT_TRUE(a.OpenFile(large));
    ASSERT_TRUE(b.OpenFile(smaller));
    CStream sa, sb;
    ASSERT_TRUE(sa.Open("S", a));
    ASSERT_TRUE(sb.Open("S", b));
    EXPECT_EQ(sa.GetBytes(), l);
    EXPECT_EQ(sb.GetBytes(), s);
}

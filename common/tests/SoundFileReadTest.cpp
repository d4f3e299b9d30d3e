#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "Stream.h"
#include "TestFiles.h"

namespace {

// Bytes of their own for each stream: small ones in the mini stream, every
// seventh past the 4,096-byte cut-off, some of exactly a sector's multiple.
std::vector<uint8_t> SoundPayload(size_t k)
{
    const size_t size = k % 7 == 2 ? 4096 + 512 * (k % 3) + k : k % 11 == 5 ? 64 * (k % 4) : 1 + (k * 37) % 900;
    std::vector<uint8_t> b(size);
    for (size_t i = 0; i < b.size(); ++i)
        b[i] = static_cast<uint8_t>(k * 13 + i * 5 + i / 251);
    return b;
}

// Every element of the file as read, in the order each storage gives its
// children: "D <path>" or "S <path> <hex bytes>".
std::vector<std::string> ReadBackInOrder(const std::string& file)
{
    std::vector<std::string> out;
    CStorage root;
    if (!root.OpenFile(file))
        return {"refused: " + CStorage::ReadDamage().str()};
    std::vector<std::pair<CStorage, std::string>> todo{{root, ""}};
    while (!todo.empty()) {
        auto [stg, prefix] = todo.back();
        todo.pop_back();
        for (const CStorageElement& e : stg.EnumElements()) {
            const std::string path = prefix + e.m_strName.str();
            if (e.m_bStorage) {
                CStorage child;
                child.Open(e.m_strName, stg);
                todo.emplace_back(child, path + "/");
                out.push_back("D " + path);
            } else {
                CStream s;
                s.Open(e.m_strName, stg);
                out.push_back("S " + path + " " + qdtest::HexOf(s.GetBytes()));
            }
        }
    }
    return out;
}

} // namespace

// A sound file is read by the program's own reader, not libgsf's (whose
// reading of the directory grows with the square of a storage's children):
// what it reads is what olefile, an independent reader, reads (every name
// and every byte), and in the order libgsf gives, which reads the same file
// once a header field the read puts back (the mini stream cut-off) sends
// it through libgsf.
TEST(SoundFileRead, ReadsWhatOlefileAndLibgsfRead)
{
    const qdtest::CTempFolder folder("qdsound");
    ASSERT_TRUE(folder.Ok());
    const std::string file = folder.File("sound.qd");
    {
        CStorage root, tools, full, inner;
        ASSERT_TRUE(root.CreateFile(file));
        ASSERT_TRUE(tools.Create("Tools", root));
        ASSERT_TRUE(full.Create("Tools.Full", tools));
        ASSERT_TRUE(inner.Create("Inner", full));
        std::vector<std::string> names;
        for (size_t k = 0; k < 600; ++k)
            names.push_back(std::to_string(k + 1) + (k % 3 == 0 ? ".Steel.Purlin" : k % 3 == 1 ? ".eletype.Mat" : ""));
        for (const char* other : {"钢", "钢梁", "檩条A", "檩条b", "Ab", "aB1", "ZZ", "zz2", "É", "é2"})
            names.push_back(other);
        for (size_t k = 0; k < names.size(); ++k) {
            CStream s;
            ASSERT_TRUE(s.Create(names[k].c_str(), k % 50 == 7 ? inner : full)) << names[k];
            const std::vector<uint8_t> bytes = SoundPayload(k);
            s.Write(bytes.data(), bytes.size());
        }
        CStream basic, empty;
        ASSERT_TRUE(basic.Create("Tools.Basic", tools));
        basic << static_cast<int32_t>(0) << static_cast<int64_t>(0);
        ASSERT_TRUE(empty.Create("Empty", root));
        ASSERT_TRUE(root.Commit());
    }
    const std::vector<std::string> own = ReadBackInOrder(file);
    ASSERT_GT(own.size(), 600u);
    ASSERT_EQ(own.front().rfind("refused", 0), std::string::npos) << own.front();

    std::vector<std::string> sorted = own;
    std::sort(sorted.begin(), sorted.end());
    std::string ours;
    for (const std::string& line : sorted)
        ours += line + "\n";
    int status = -1;
    const std::string dump =
        qdtest::RunCommand("/usr/bin/python3 '" QD_TEST_SOURCE_DIR "/ole_dump.py' '" + file + "'", &status);
    ASSERT_EQ(status, 0) << dump;
    EXPECT_EQ(ours, dump);

    const std::string viaLibgsf = folder.File("cutoff.qd");
    {
        std::ofstream(viaLibgsf, std::ios::binary) << qdtest::ReadAll(file);
        std::fstream f(viaLibgsf, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(0x38);
        const char cutoff[4] = {char(0xFF), 0x0F, 0, 0};
        f.write(cutoff, 4);
    }
    EXPECT_EQ(ReadBackInOrder(viaLibgsf), own);
}

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Stream.h"
#include "TestFiles.h"

namespace {

// Bytes of their own for each stream, from its place in the list.
std::vector<uint8_t> PayloadOf(size_t k)
{
    // Every tenth stream is past the small-stream cut-off (4,096 bytes).
    std::vector<uint8_t> b(k % 10 == 3 ? 5000 + k : 1 + k % 97);
    for (size_t i = 0; i < b.size(); ++i)
        b[i] = static_cast<uint8_t>(k * 31 + i * 7);
    return b;
}

} // namespace

// The children of a storage reach the file whatever the order they were
// made in: names of every length up to the format's 31, in both cases and in
// Chinese, made in a shuffled order, read back by olefile (an independent
// reader) with their bytes, and each storage's tree in the format's name
// order (ole_tree.py).
TEST(DirectoryOrderTest, ChildrenMadeInAnyOrderKeepNamesBytesAndTree)
{
    const qdtest::CTempFolder folder("qdorder");
    ASSERT_TRUE(folder.Ok());
    const std::string file = folder.File("order.qd");

    std::vector<std::string> names;
    for (int len = 1; len <= 31; ++len)
        for (int v = 0; v < 9; ++v) {
            std::string name(static_cast<size_t>(len), static_cast<char>((v % 2 ? 'a' : 'A') + v));
            name[0] = static_cast<char>('0' + v);
            names.push_back(name);
        }
    for (const char* chinese : {"钢", "钢梁", "檩条A", "檩条b", "柱脚底板"})
        names.push_back(chinese);
    std::vector<size_t> order(names.size());
    for (size_t k = 0; k < order.size(); ++k)
        order[k] = k;
    std::shuffle(order.begin(), order.end(), std::mt19937(96));

    std::vector<std::string> want;
    {
        CStorage root, full, inner;
        ASSERT_TRUE(root.CreateFile(file));
        ASSERT_TRUE(full.Create("Tools.Full", root));
        for (size_t k : order) {
            if (k == order.size() / 2) {
                // A storage among the streams, with children of its own.
                ASSERT_TRUE(inner.Create("Inner", full));
                want.push_back("D Tools.Full/Inner");
                for (const char* name : {"z", "Y", "xx"}) {
                    CStream s;
                    ASSERT_TRUE(s.Create(name, inner));
                    s.Write(name, 1);
                    want.push_back("S Tools.Full/Inner/" + std::string(name) + " " + qdtest::HexOf({uint8_t(name[0])}));
                }
            }
            CStream s;
            ASSERT_TRUE(s.Create(names[k].c_str(), full)) << names[k];
            const std::vector<uint8_t> bytes = PayloadOf(k);
            s.Write(bytes.data(), bytes.size());
            want.push_back("S Tools.Full/" + names[k] + " " + qdtest::HexOf(bytes));
        }
        want.push_back("D Tools.Full");
        ASSERT_TRUE(root.Commit());
    }
    std::sort(want.begin(), want.end());
    std::string wanted;
    for (const std::string& line : want)
        wanted += line + "\n";

    int status = -1;
    const std::string dump =
        qdtest::RunCommand("/usr/bin/python3 '" QD_TEST_SOURCE_DIR "/ole_dump.py' '" + file + "'", &status);
    ASSERT_EQ(status, 0) << dump;
    EXPECT_EQ(dump, wanted);

    std::istringstream tree(
        qdtest::RunCommand("/usr/bin/python3 '" QD_TEST_SOURCE_DIR "/ole_tree.py' '" + file + "' 2>&1", &status));
    ASSERT_EQ(status, 0) << tree.str();
    std::string word;
    size_t elements = 0;
    tree >> word >> elements;
    EXPECT_EQ(elements, want.size());
    size_t storages = 0;
    for (std::string storage, verdict; tree >> storage;) {
        size_t n = 0, height = 0;
        tree >> n >> height >> verdict;
        EXPECT_EQ(verdict, "ok") << storage;
        ++storages;
    }
    // The root, Tools.Full and Inner.
    EXPECT_EQ(storages, 3u);
}

// Sector chains of a compound file that loop back (a FAT or mini FAT entry
// pointing at a sector the chain already passed), made with ole_chain.py
// where python3-olefile finds each chain. Every open ends within a second
// of processor time, in a child process so that a hang costs the test, not the run.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Stream.h"
#include "ScriptServer.h"
#include "TestFiles.h"

namespace fs = std::filesystem;

namespace {

using ChainBytes = std::vector<uint8_t>;

// A damaged file is read or refused in well under a second of processor
// time; the limit is wider for the sanitizer build. A hang spins, so the
// limit counts the child's processor time, which a busy machine does not
// stretch as it stretches the wall clock; a wall-clock limit many times
// longer stops a child that waits instead.
constexpr unsigned kHangSeconds = 5;
constexpr unsigned kWallSeconds = 60;

// What an open of the file gives: "hang" when it took more than
// kHangSeconds (its processor time in `seconds`), "refused: <why>" or
// "read" followed by every stream's path and bytes.
std::string OpenWithin(const fs::path& file, double* seconds)
{
    int fds[2];
    if (pipe(fds) != 0)
        return "no pipe";
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const rlimit cpu{kHangSeconds, kHangSeconds + 1};
        setrlimit(RLIMIT_CPU, &cpu);
        alarm(kWallSeconds);
        std::string out;
        CStorage root;
        if (!root.OpenFile(file.string())) {
            out = "refused: " + CStorage::ReadDamage().str();
        } else {
            out = "read";
            std::vector<std::pair<CStorage, std::string>> todo{{root, ""}};
            while (!todo.empty()) {
                auto [stg, prefix] = todo.back();
                todo.pop_back();
                for (const CStorageElement& e : stg.EnumElements()) {
                    if (e.m_bStorage) {
                        CStorage child;
                        child.Open(e.m_strName, stg);
                        todo.emplace_back(child, prefix + e.m_strName.str() + "/");
                    } else {
                        CStream s;
                        s.Open(e.m_strName, stg);
                        const ChainBytes b = s.GetBytes();
                        out += "\n" + prefix + e.m_strName.str() + " " + std::to_string(b.size()) + " " +
                               std::to_string(std::hash<std::string>()(std::string(b.begin(), b.end())));
                    }
                }
            }
            out += "\nlost " + std::to_string(root.LostStreams());
        }
        (void)!write(fds[1], out.data(), out.size());
        _exit(0);
    }
    close(fds[1]);
    std::string out;
    char buf[4096];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;)
        out.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    rusage used{};
    wait4(pid, &status, 0, &used);
    *seconds = static_cast<double>(used.ru_utime.tv_sec + used.ru_stime.tv_sec) +
               1e-6 * static_cast<double>(used.ru_utime.tv_usec + used.ru_stime.tv_usec);
    if (WIFSIGNALED(status))
        return "hang";
    return out;
}

class SectorChain : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.Ok());
        good = m_dir / "good.qd";
        CStorage root, tools, full;
        ASSERT_TRUE(root.CreateFile(good.string()));
        ASSERT_TRUE(tools.Create("Tools", root));
        ASSERT_TRUE(full.Create("Tools.Full", tools));
        // Enough small streams for a directory of many sectors and a mini
        // FAT of two, and one stream in big sectors.
        for (int k = 0; k < 160; ++k) {
            CStream s;
            ASSERT_TRUE(s.Create(CString::Formatted("%d.Steel.Purlin", k + 1), full));
            for (int i = 0; i < 40; ++i)
                s << static_cast<int64_t>(k * 1000 + i);
        }
        CStream big, other;
        ASSERT_TRUE(big.Create("Big", root));
        for (int i = 0; i < 3000; ++i)
            big << static_cast<int32_t>(i);
        ASSERT_TRUE(other.Create("Other", root));
        for (int i = 0; i < 2000; ++i)
            other << static_cast<int32_t>(-i);
        ASSERT_TRUE(root.Commit());
    }

    // A copy of the good file whose root entry (the directory's first) has
    // the 4-byte field at `field` set to `value`.
    void PokeRootEntry(const fs::path& bad, int field, uint32_t value) const
    {
        fs::copy_file(good, bad, fs::copy_options::overwrite_existing);
        std::fstream f(bad, std::ios::in | std::ios::out | std::ios::binary);
        char header[0x34];
        f.read(header, sizeof header);
        uint32_t first = 0;
        std::memcpy(&first, header + 0x30, 4);
        f.seekp(std::streamoff(first + 1) * 512 + field);
        const char bytes[4] = {char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
        f.write(bytes, 4);
    }
    // Damages a copy of the good file; the sectors the script names. With
    // `into`, the chain runs into that one's sector `to` instead.
    std::string Loop(const fs::path& copy, const std::string& chain, int from, int to, const std::string& into = "")
    {
        fs::copy_file(good, copy, fs::copy_options::overwrite_existing);
        int status = -1;
        std::vector<std::string> argv{QD_TEST_SOURCE_DIR "/ole_chain.py", copy.string(), chain, std::to_string(from),
                                      std::to_string(to)};
        if (!into.empty())
            argv.push_back(into);
        const std::string out = qdtest::RunScript(argv, &status);
        EXPECT_EQ(status, 0) << chain << " " << from << " " << to;
        return out.substr(0, out.find('\n'));
    }

    const qdtest::CTempFolder m_folder{"qdchain"};
    const fs::path m_dir{m_folder.Path()};
    fs::path good;
};

} // namespace

// A loop that closes at a chain's last sector loses nothing: the chain holds
// all its sectors before it turns back. The file reads whole, nothing is
// counted lost, and the next save writes a sound file.
TEST_F(SectorChain, ALoopAtAChainsLastSectorReadsEverything)
{
    double seconds = 0;
    const std::string whole = OpenWithin(good, &seconds);
    ASSERT_EQ(whole.rfind("read\n", 0), 0u) << whole;
    ASSERT_NE(whole.find("\nlost 0"), std::string::npos);
    struct Case {
        const char* chain;
        int from, to;
    };
    for (const Case& c : {Case{"dir", -1, -1}, Case{"dir", -1, 0}, Case{"dir", -1, 3}, Case{"ministream", -1, 1},
                          Case{"minifat", -1, 0}, Case{"stream:Big", -1, 2}, Case{"stream:Big", -1, -1},
                          Case{"stream:Tools/Tools.Full/7.Steel.Purlin", -1, 0}}) {
        const fs::path bad = m_dir / "bad.qd";
        const std::string sectors = Loop(bad, c.chain, c.from, c.to);
        SCOPED_TRACE(std::string(c.chain) + " " + sectors);
        EXPECT_EQ(OpenWithin(bad, &seconds), whole);
        EXPECT_LT(seconds, kHangSeconds);
        {
            CStorage root;
            ASSERT_TRUE(root.OpenFile(bad.string()));
            CStream s;
            ASSERT_TRUE(s.Create("New", root));
            ASSERT_TRUE(root.Commit());
        }
        const std::string saved = OpenWithin(bad, &seconds);
        EXPECT_NE(saved.find("\nNew 0 "), std::string::npos) << saved;
    }
}

// The mini stream (the root entry's chain, which holds the small streams)
// ended at one of its sectors, a sector of it freed, or its size cut: the
// small streams that lie wholly in what is left read as they are, those
// with a small sector beyond are counted lost, and every other stream reads
// whole.
TEST_F(SectorChain, AMiniStreamCutShortLosesOnlyTheStreamsBeyondTheCut)
{
    double seconds = 0;
    const std::string whole = OpenWithin(good, &seconds);
    ASSERT_EQ(whole.rfind("read\n", 0), 0u) << whole;
    auto u32 = [](const ChainBytes& b, size_t at) {
        uint32_t v = 0;
        std::memcpy(&v, b.data() + at, 4);
        return v;
    };
    const auto lines = [](const std::string& text) {
        std::map<std::string, std::string> out;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            if (const size_t space = line.find(' '); space != std::string::npos && line != "read")
                out[line.substr(0, space)] = line.substr(space + 1);
        return out;
    };
    const std::map<std::string, std::string> before = lines(whole);
    enum ECut { kEnded, kFreed, kSizeCut };
    for (const ECut cut : {kEnded, kFreed, kSizeCut}) {
        SCOPED_TRACE(cut);
        std::ifstream in(good, std::ios::binary);
        ChainBytes b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // 512-byte sectors, the FAT's sectors listed in the header.
        const size_t root = (size_t(u32(b, 0x30)) + 1) * 512;
        auto fatAt = [&](uint32_t s) { return (size_t(u32(b, 0x4C + 4 * (s / 128))) + 1) * 512 + 4 * (s % 128); };
        uint32_t s = u32(b, root + 116);
        for (int k = 0; k < 14; ++k)
            s = u32(b, fatAt(s));
        const uint32_t value = cut == kEnded ? 0xFFFFFFFEu : cut == kFreed ? 0xFFFFFFFFu : 0;
        if (cut == kSizeCut)
            std::memcpy(b.data() + root + 120, "\x00\x1E\x00\x00", 4); // 15 sectors
        else
            std::memcpy(b.data() + fatAt(s), &value, 4);
        const fs::path bad = m_dir / "bad.qd";
        std::ofstream(bad, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
        const std::string got = OpenWithin(bad, &seconds);
        EXPECT_LT(seconds, kHangSeconds);
        ASSERT_EQ(got.rfind("read\n", 0), 0u) << got;
        const std::map<std::string, std::string> after = lines(got);
        size_t same = 0, lost = 0;
        // A lost stream is read as empty, or left out.
        for (const auto& [name, was] : before) {
            if (name == "lost")
                continue;
            const auto it = after.find(name);
            if (it != after.end() && it->second == was)
                ++same;
            else if ((it == after.end() || it->second.rfind("0 ", 0) == 0) && name.rfind("Tools/", 0) == 0)
                ++lost;
            else
                ADD_FAILURE() << name << " read otherwise: " << it->second;
        }
        // 15 sectors hold 120 small sectors, 24 records of 5.
        EXPECT_EQ(after.at("Big"), before.at("Big"));
        EXPECT_EQ(after.at("Other"), before.at("Other"));
        EXPECT_GE(same, 2u + 23u);
        EXPECT_GT(lost, 100u);
        EXPECT_EQ(after.at("lost"), std::to_string(lost));
    }
}

// A loop that turns back before the chain holds what it must, within a
// second of processor time: in the directory's chain the file is refused;
// in a stream's chain only that stream is lost; in the mini FAT's or the
// mini stream's chain only the small streams beyond the loop are lost, as
// when the mini stream is cut. The text names the chain and its sectors,
// and every other stream reads whole.
TEST_F(SectorChain, ALoopThatCutsAChainShortCostsOnlyWhatLiesBeyondIt)
{
    double seconds = 0;
    const std::string whole = OpenWithin(good, &seconds);
    const auto lines = [](const std::string& text) {
        std::map<std::string, std::string> out;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            if (const size_t space = line.find(' '); space != std::string::npos && line != "read")
                out[line.substr(0, space)] = line.substr(space + 1);
        return out;
    };
    const std::map<std::string, std::string> before = lines(whole);
    struct Case {
        const char* chain;
        int from, to;
        const char* said;
        const char* unit; // sectors, or the mini stream's small sectors
        bool refused;
        size_t lostAtMost; // streams lost when read
    };
    for (const Case& c :
         {Case{"dir", 2, 1, "目录的扇区链", "扇区", true, 0}, Case{"dir", 3, 0, "目录的扇区链", "扇区", true, 0},
          Case{"dir", 1, 1, "目录的扇区链", "扇区", true, 0},
          Case{"ministream", 2, 0, "小数据流所在的扇区链", "扇区", false, 160},
          Case{"minifat", 0, 0, "小扇区分配表的扇区链", "扇区", false, 160},
          Case{"stream:Big", 5, 5, "数据流 Big 的扇区链", "扇区", false, 1},
          Case{"stream:Tools/Tools.Full/7.Steel.Purlin", 2, 1, "数据流 Tools/Tools.Full/7.Steel.Purlin 的扇区链",
               "小扇区", false, 1}}) {
        const fs::path bad = m_dir / "bad.qd";
        const std::string sectors = Loop(bad, c.chain, c.from, c.to);
        SCOPED_TRACE(std::string(c.chain) + " " + sectors);
        const std::string got = OpenWithin(bad, &seconds);
        EXPECT_LT(seconds, kHangSeconds);
        std::string text = got;
        if (c.refused) {
            EXPECT_EQ(got.rfind("refused: ", 0), 0u) << got.substr(0, 200);
        } else {
            ASSERT_EQ(got.rfind("read\n", 0), 0u) << got.substr(0, 200);
            const std::map<std::string, std::string> after = lines(got);
            size_t lost = 0;
            for (const auto& [name, was] : before) {
                const auto it = after.find(name);
                if (name == "lost" || (it != after.end() && it->second == was))
                    continue;
                ++lost;
                // A lost stream is read as empty: the one whose chain is
                // named, or a small one beyond the loop.
                EXPECT_EQ(it != after.end() ? it->second.substr(0, 2) : "0 ", "0 ") << name;
                EXPECT_TRUE(std::string(c.said).find(" " + name + " ") != std::string::npos ||
                            (c.lostAtMost > 1 && name.rfind("Tools/", 0) == 0))
                    << name;
            }
            EXPECT_GE(lost, 1u);
            EXPECT_LE(lost, c.lostAtMost);
            EXPECT_EQ(after.at("lost"), std::to_string(lost));
            CStorage root;
            ASSERT_TRUE(root.OpenFile(bad.string()));
            text = CStorage::ReadDamage().str();
        }
        EXPECT_NE(text.find(c.said), std::string::npos) << text.substr(0, 300);
        // Where: the sector whose entry turns back, and the one it names.
        const std::string from = sectors.substr(0, sectors.find(' '));
        const std::string to = sectors.substr(sectors.find(' ') + 1);
        EXPECT_NE(text.find(c.unit + from + "指回" + c.unit + to), std::string::npos) << text.substr(0, 300);
    }
}

// Two chains that share sectors (a FAT or mini FAT entry damaged into
// another chain) are caught where they meet: the stream whose chain was
// damaged into the other's is read as lost, and the other keeps its bytes
// (olefile, an independent reader, reads them so from the undamaged
// file); the text names the two chains, the sector and the damaged one. A
// chain of the file's own (the directory, the mini stream) makes the file
// unreadable, named the same way. A chain that runs into another only past
// its own bytes reads nothing there and loses nothing.
TEST_F(SectorChain, ChainsThatShareASectorAreCaughtAndNamed)
{
    double seconds = 0;
    const std::string whole = OpenWithin(good, &seconds);
    struct Case {
        const char* chain;
        int from, to;
        const char* into;
        const char* lost;    // the stream read as lost; none: the file is refused
        const char* said[2]; // the two chains named, the damaged one first
        const char* unit;
    };
    const char* big = "数据流 Big 的扇区链";
    for (const Case& c :
         {Case{"stream:Big", 3, 1, "stream:Other", "Big", {big, "数据流 Other 的扇区链"}, "扇区"},
          Case{"stream:Other", 0, 5, "stream:Big", "Other", {"数据流 Other 的扇区链", big}, "扇区"},
          // Two streams of one length: the one that jumps into the other's
          // sectors is the damaged one.
          Case{"stream:Tools/Tools.Full/7.Steel.Purlin",
               1,
               2,
               "stream:Tools/Tools.Full/9.Steel.Purlin",
               "Tools/Tools.Full/7.Steel.Purlin",
               {"数据流 Tools/Tools.Full/7.Steel.Purlin 的扇区链", "数据流 Tools/Tools.Full/9.Steel.Purlin 的扇区链"},
               "小扇区"},
          Case{"stream:Tools/Tools.Full/9.Steel.Purlin",
               3,
               4,
               "stream:Tools/Tools.Full/7.Steel.Purlin",
               "Tools/Tools.Full/9.Steel.Purlin",
               {"数据流 Tools/Tools.Full/9.Steel.Purlin 的扇区链", "数据流 Tools/Tools.Full/7.Steel.Purlin 的扇区链"},
               "小扇区"},
          Case{"stream:Big", 2, 0, "dir", nullptr, {"目录的扇区链", big}, "扇区"},
          Case{"stream:Big", 4, 1, "ministream", nullptr, {"小数据流所在的扇区链", big}, "扇区"}}) {
        const fs::path bad = m_dir / "bad.qd";
        const std::string sectors = Loop(bad, c.chain, c.from, c.to, c.into);
        SCOPED_TRACE(std::string(c.chain) + " into " + c.into + " " + sectors);
        // The sector both chains hold: where the damaged entry points.
        const std::string where = std::string("交叉：") + c.unit + sectors.substr(sectors.find(' ') + 1) + "同属两者";
        const std::string got = OpenWithin(bad, &seconds);
        EXPECT_LT(seconds, kHangSeconds);
        std::string text = got;
        if (!c.lost) {
            EXPECT_EQ(got.rfind("refused: ", 0), 0u) << got;
        } else {
            ASSERT_EQ(got.rfind("read\n", 0), 0u) << got;
            // Every other stream as it was, the damaged one gone.
            std::string expected = whole;
            const size_t at = expected.find("\n" + std::string(c.lost) + " ");
            ASSERT_NE(at, std::string::npos) << c.lost;
            expected.erase(at, expected.find('\n', at + 1) - at);
            expected.replace(expected.find("\nlost 0"), 7, "\nlost 1");
            EXPECT_EQ(got, expected);
            CStorage root;
            ASSERT_TRUE(root.OpenFile(bad.string()));
            text = CStorage::ReadDamage().str();
            EXPECT_NE(text.find(std::string("，其中") + c.said[0] + "已损坏"), std::string::npos) << text;
        }
        EXPECT_NE(text.find(where), std::string::npos) << text;
        for (const char* chain : c.said)
            EXPECT_NE(text.find(chain), std::string::npos) << text;
    }
    // Past its own bytes: Big's last sector's entry names a sector of Other.
    const fs::path bad = m_dir / "bad.qd";
    Loop(bad, "stream:Big", -1, 3, "stream:Other");
    EXPECT_EQ(OpenWithin(bad, &seconds), whole);
    CStorage root;
    ASSERT_TRUE(root.OpenFile(bad.string()));
    EXPECT_EQ(CStorage::ReadDamage().str(), "");
}

// One damaged link in one stream's chain (the FAT or the mini FAT): a link
// beyond the table, which libgsf refuses the whole file for or reads every
// later link of as sector 0, or a sector marked free. Only that stream is
// lost (left out) and named; every other stream reads as the undamaged
// file's.
TEST_F(SectorChain, ALinkBeyondTheTableCostsOnlyItsStream)
{
    double seconds = 0;
    const std::string whole = OpenWithin(good, &seconds);
    struct Case {
        const char* chain;
        int from;
        const char* value;
    };
    for (const Case& c : {Case{"stream:Tools/Tools.Full/7.Steel.Purlin", 1, "=0x10000"},
                          Case{"stream:Tools/Tools.Full/7.Steel.Purlin", 0, "=0x80000002"},
                          Case{"stream:Tools/Tools.Full/7.Steel.Purlin", 3, "=0xFFFFFFFF"},
                          Case{"stream:Tools/Tools.Full/7.Steel.Purlin", 0, "=0xFFFFFFF0"},
                          Case{"stream:Big", 3, "=0x7FFFFF"}, Case{"stream:Big", 22, "=0xFFFFFFFF"}}) {
        const fs::path bad = m_dir / "bad.qd";
        fs::copy_file(good, bad, fs::copy_options::overwrite_existing);
        int status = -1;
        qdtest::RunScript({QD_TEST_SOURCE_DIR "/ole_chain.py", bad.string(), c.chain, std::to_string(c.from), c.value},
                          &status);
        ASSERT_EQ(status, 0);
        const std::string stream = std::string(c.chain).substr(7);
        SCOPED_TRACE(stream + " " + std::to_string(c.from) + " " + c.value);
        const std::string got = OpenWithin(bad, &seconds);
        EXPECT_LT(seconds, kHangSeconds);
        ASSERT_EQ(got.rfind("read\n", 0), 0u) << got.substr(0, 300);
        std::string expected = whole;
        const size_t at = expected.find("\n" + stream + " ");
        ASSERT_NE(at, std::string::npos);
        expected.erase(at, expected.find('\n', at + 1) - at);
        expected.replace(expected.find("\nlost 0"), 7, "\nlost 1");
        EXPECT_EQ(got, expected);
        CStorage root;
        ASSERT_TRUE(root.OpenFile(bad.string()));
        EXPECT_NE(CStorage::ReadDamage().str().find("数据流 " + stream + " 的扇区链"), std::string::npos)
            << CStorage::ReadDamage().str();
    }
}

// The directory's chain run into a stream's sectors (a FAT entry of a
// directory sector damaged) reads the stream's bytes as directory and cuts
// off the entries beyond: olefile, reading the damaged file the way the
// format says, no longer finds the stream. The file is refused naming the
// directory's chain, the stream whose entry was cut off and the sector both
// hold, at the stream's first sector or in its middle.
TEST_F(SectorChain, ADirectoryRunIntoAStreamWhoseEntryItCutOffIsRefusedByName)
{
    auto OlefileFinds = [](const fs::path& file, const char* stream) {
        return qdtest::RunCommand("/usr/bin/python3 -c 'import sys, olefile; "
                                  "print(olefile.OleFileIO(sys.argv[1]).exists(sys.argv[2]))' '" +
                                  file.string() + "' " + stream + " 2>/dev/null");
    };
    struct Case {
        int from, to;
        const char* into;
        const char* stream;
    };
    for (const Case& c : {Case{1, 0, "stream:Big", "Big"}, Case{1, 0, "stream:Other", "Other"},
                          Case{5, 2, "stream:Other", "Other"}, Case{3, 4, "stream:Big", "Big"}}) {
        const fs::path bad = m_dir / "bad.qd";
        const std::string sectors = Loop(bad, "dir", c.from, c.to, c.into);
        SCOPED_TRACE(std::string("dir ") + std::to_string(c.from) + " into " + c.into + " " + sectors);
        EXPECT_EQ(OlefileFinds(good, c.stream), "True\n");
        EXPECT_NE(OlefileFinds(bad, c.stream), "True\n") << "the stream's entry is not cut off";
        double seconds = 0;
        const std::string got = OpenWithin(bad, &seconds);
        EXPECT_LT(seconds, kHangSeconds);
        EXPECT_EQ(got, "refused: 目录的扇区链与数据流 " + std::string(c.stream) + " 的扇区链交叉：扇区" +
                           sectors.substr(sectors.find(' ') + 1) + "同属两者");
    }
}

// A file refused for another reason (held open by this process) says that,
// and is not said to be damaged by what an earlier read of another file found.
TEST_F(SectorChain, AnEarlierReadsDamageIsNotTheNextRefusalsReason)
{
    const fs::path bad = m_dir / "bad.qd";
    Loop(bad, "dir", 2, 1);
    CStorage held, again, damaged;
    EXPECT_FALSE(damaged.OpenFile(bad.string()));
    EXPECT_NE(CStorage::ReadDamage().str(), "");
    ASSERT_TRUE(held.OpenFile(good.string()));
    EXPECT_FALSE(damaged.OpenFile(bad.string()));
    EXPECT_FALSE(again.OpenFile(good.string()));
    EXPECT_EQ(CStorage::ReadDamage().str(), "文件 " + fs::canonical(good).string() + " 已由本程序打开");
}

// The header's mini stream cutoff or count of mini FAT sectors damaged:
// the format fixes the cutoff at 4096 bytes, and the mini FAT's chain says
// how many sectors it holds; every stream reads as the undamaged file's.
TEST_F(SectorChain, ADamagedMiniStreamCutoffOrMiniFatCountReadsEveryStream)
{
    double seconds = 0;
    const std::string whole = OpenWithin(good, &seconds);
    ASSERT_EQ(whole.rfind("read\n", 0), 0u) << whole;
    const struct {
        int at;
        uint32_t value;
    } cases[] = {{0x38, 0}, {0x38, 1}, {0x38, 64},    {0x38, 1u << 20},    {0x38, 0xFFFFFFFFu},
                 {0x40, 0}, {0x40, 1}, {0x40, 65536}, {0x40, 0x7FFFFFFFu}, {0x40, 0xFFFFFFFFu}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.at) + " " + std::to_string(c.value));
        const fs::path bad = m_dir / "bad.qd";
        fs::copy_file(good, bad, fs::copy_options::overwrite_existing);
        {
            std::fstream f(bad, std::ios::in | std::ios::out | std::ios::binary);
            f.seekp(c.at);
            const char bytes[4] = {char(c.value), char(c.value >> 8), char(c.value >> 16), char(c.value >> 24)};
            f.write(bytes, 4);
        }
        EXPECT_EQ(OpenWithin(bad, &seconds), whole);
    }
}

// A sibling link damaged into the root entry, which has none: every stream
// reads as the undamaged file's (read here in the test's own process, so
// that the sanitizer build's leak check sees what the read leaves behind).
TEST_F(SectorChain, ASiblingLinkOfTheRootEntryReadsEveryStream)
{
    double seconds = 0;
    const std::string whole = OpenWithin(good, &seconds);
    for (const int field : {68, 72}) {
        for (const uint32_t link : {1u, 23u, 150u}) {
            SCOPED_TRACE(std::to_string(field) + " -> " + std::to_string(link));
            const fs::path bad = m_dir / "bad.qd";
            PokeRootEntry(bad, field, link);
            EXPECT_EQ(OpenWithin(bad, &seconds), whole);
            CStorage root;
            EXPECT_TRUE(root.OpenFile(bad.string()));
            EXPECT_EQ(root.LostStreams(), 0u);
        }
    }
}

// The root's child link damaged to an unused slot of the directory (no
// name, no type) or to none, which hides every element behind it: every
// element reads where olefile, an independent reader, finds it in the
// undamaged file (the root's own streams, written after the tools'
// storages, at the root), none lost.
TEST_F(SectorChain, ALinkToAnUnusedSlotHidesNoStream)
{
    // olefile, reading the directory as the format lays it out, names the
    // last unused slot.
    const std::string slot = qdtest::RunCommand(
        "/usr/bin/python3 -c 'import sys, olefile; o = olefile.OleFileIO(sys.argv[1]); "
        "d = o.directory_fp; d.seek(0); b = d.read(); "
        "print(max(i for i in range(len(b) // 128) if b[i * 128 + 66] == 0 and b[i * 128] == 0))' '" +
        good.string() + "' 2>/dev/null");
    ASSERT_FALSE(slot.empty());
    const uint32_t unused = static_cast<uint32_t>(std::stoul(slot));
    ASSERT_GT(unused, 160u);
    double seconds = 0;
    const std::string whole = OpenWithin(good, &seconds);
    // Every stream's path as olefile reads the undamaged file, and as the
    // read gives it.
    auto paths = [](const std::string& text, size_t skip) {
        std::vector<std::string> out;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            if (line.rfind("S ", 0) == 0 || skip == 0)
                out.push_back(line.substr(skip, line.find(' ', skip) - skip));
        std::sort(out.begin(), out.end());
        return out;
    };
    int status = -1;
    const std::string olefile = qdtest::RunScript({QD_TEST_SOURCE_DIR "/ole_dump.py", good.string()}, &status);
    ASSERT_EQ(status, 0);
    std::vector<std::string> streams = paths(whole.substr(whole.find('\n') + 1), 0);
    streams.erase(std::remove(streams.begin(), streams.end(), "lost"), streams.end());
    ASSERT_EQ(streams, paths(olefile, 2));
    ASSERT_NE(std::find(streams.begin(), streams.end(), "Other"), streams.end());
    for (const uint32_t link : {unused, 0xFFFFFFFFu}) {
        SCOPED_TRACE(link);
        const fs::path bad = m_dir / "bad.qd";
        PokeRootEntry(bad, 76, link);
        EXPECT_EQ(OpenWithin(bad, &seconds), whole);
    }
}

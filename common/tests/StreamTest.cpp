#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <sstream>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "MessageSink.h"
#include "Obj.h"
#include "StoredReal.h"
#include "Real.h"
#include "ReplaceFile.h"
#include "Stream.h"
#include "TestFiles.h"

namespace fs = std::filesystem;

namespace {

const char* const kRead = "文件读取有误，无法完成操作！";
const char* const kWrite = "文件写入有误，无法完成操作！";

typedef std::vector<uint8_t> Bytes;

Bytes B(std::initializer_list<int> v)
{
    Bytes b;
    for (int x : v)
        b.push_back(static_cast<uint8_t>(x));
    return b;
}

// Runs f and returns the C string it throws, or null.
template <class F>
const char* Thrown(F f)
{
    try {
        f();
    } catch (const char* msg) {
        return msg;
    }
    return nullptr;
}

Bytes ReadFile(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& p, const Bytes& b)
{
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// The listing of a compound file by olefile (see ole_dump.py).
std::string OleDump(const fs::path& file, int* status = nullptr)
{
    return qdtest::RunCommand("/usr/bin/python3 '" QD_TEST_SOURCE_DIR "/ole_dump.py' '" + file.string() + "'", status);
}

// The same listing made with our own reader, for comparison.
void DumpTree(const CStorage& stg, const std::string& prefix, std::vector<std::string>& lines)
{
    for (const CStorageElement& e : stg.EnumElements()) {
        std::string path = prefix + e.m_strName.str();
        if (e.m_bStorage) {
            lines.push_back("D " + path);
            CStorage child;
            EXPECT_TRUE(child.Open(e.m_strName, stg));
            DumpTree(child, path + "/", lines);
        } else {
            CStream s;
            EXPECT_TRUE(s.Open(e.m_strName, stg));
            lines.push_back("S " + path + " " + qdtest::HexOf(s.GetBytes()));
        }
    }
}

std::string OurDump(const fs::path& file)
{
    CStorage root;
    if (!root.OpenFile(file.string()))
        return "(not opened)";
    std::vector<std::string> lines;
    DumpTree(root, "", lines);
    std::sort(lines.begin(), lines.end());
    std::string out;
    for (const auto& l : lines)
        out += l + "\n";
    return out;
}

class StreamTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_folder.Ok()); }

    const qdtest::CTempFolder m_folder{"qdstream"};
    const fs::path m_dir{m_folder.Path()};
};

} // namespace

TEST(StreamBytesTest, ValuesAtTheirWidth)
{
    CStream s = CStream::CreateMemory();
    s << 1 << 1.0;
    EXPECT_EQ(s.GetBytes(), B({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));

    struct Case {
        std::function<void(CStream&)> write;
        Bytes want;
    } cases[] = {
        {[](CStream& a) { a << 'A'; }, B({0x41})},
        {[](CStream& a) { a << static_cast<unsigned char>(0xFE); }, B({0xFE})},
        {[](CStream& a) { a << static_cast<short>(-2); }, B({0xFE, 0xFF})},
        {[](CStream& a) { a << static_cast<unsigned short>(0x1234); }, B({0x34, 0x12})},
        {[](CStream& a) { a << -1; }, B({0xFF, 0xFF, 0xFF, 0xFF})},
        {[](CStream& a) { a << 0x01020304u; }, B({4, 3, 2, 1})},
        {[](CStream& a) { a << static_cast<int64_t>(-2); }, B({0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})},
        {[](CStream& a) { a << uint64_t(0x0102030405060708); }, B({8, 7, 6, 5, 4, 3, 2, 1})},
        // A 4-byte field stays 4 bytes even at the edges of its range, an
        // identifier 8 bytes however small.
        {[](CStream& a) { a << int32_t(INT32_MIN); }, B({0, 0, 0, 0x80})},
        {[](CStream& a) { a << int64_t(7); }, B({7, 0, 0, 0, 0, 0, 0, 0})},
        {[](CStream& a) { a << 1.0f; }, B({0, 0, 0x80, 0x3F})},
        {[](CStream& a) { a << CString("abc"); }, B({3, 0, 0, 0, 'a', 'b', 'c', 0})},
        {[](CStream& a) { a << CString(); }, B({0, 0, 0, 0, 0})},
        // Stored text is GB18030: "中文" keeps its GBK bytes.
        {[](CStream& a) { a << CString("中文"); }, B({4, 0, 0, 0, 0xD6, 0xD0, 0xCE, 0xC4, 0})},
    };
    for (auto& c : cases) {
        CStream m = CStream::CreateMemory();
        c.write(m);
        EXPECT_EQ(qdtest::HexOf(m.GetBytes()), qdtest::HexOf(c.want));
    }
}

// Whether `CStream << T` and `CStream >> T&` compile.
template <class T, class = void>
struct Streams : std::false_type {
};
template <class T>
struct Streams<T, std::void_t<decltype(std::declval<CStream&>() << std::declval<T>()),
                              decltype(std::declval<CStream&>() >> std::declval<T&>())>> : std::true_type {
};

// Every stored integer names its width: the fixed-width types stream, a type
// whose width is the platform's choice (or a flag) does not compile.
static_assert(Streams<int8_t>::value && Streams<uint8_t>::value && Streams<int16_t>::value &&
              Streams<uint16_t>::value && Streams<int32_t>::value && Streams<uint32_t>::value &&
              Streams<int64_t>::value && Streams<uint64_t>::value && Streams<char>::value && Streams<float>::value &&
              Streams<double>::value && Streams<CString>::value);
static_assert(!Streams<long long>::value && !Streams<unsigned long long>::value && !Streams<bool>::value &&
              !Streams<wchar_t>::value && !Streams<char16_t>::value);

// A real that is not finite is never read into an object, nor written into a
// file that could then not be read. Its refusal names it in words and its
// place, as one of no quantity's magnitude is named: the bare read error
// told the engineer nothing.
TEST(StreamBytesTest, NonFiniteRealsAreRefused)
{
    TakeRefusedReal();
    const struct {
        double bad;
        const char* said;
    } cases[] = {{std::nan(""), "非数（NaN）"}, {HUGE_VAL, "正无穷大"}, {-HUGE_VAL, "负无穷大"}};
    for (const auto& [bad, said] : cases) {
        SCOPED_TRACE(bad);
        CStream s = CStream::FromBytes(&bad, sizeof bad);
        double d = 2.5;
        EXPECT_STREQ(Thrown([&] { s >> d; }), kRead);
        EXPECT_EQ(d, 2.5);
        EXPECT_NE(TakeRefusedReal().str().find(std::string("数据流第0字节处为") + said + "，"), std::string::npos);
        s.SeekToBegin();
        CReal r(4.0);
        EXPECT_STREQ(Thrown([&] { s >> r; }), kRead);
        EXPECT_EQ(r.toD(), 4.0);
        EXPECT_FALSE(TakeRefusedReal().IsEmpty());

        const float badf = static_cast<float>(bad);
        CStream t = CStream::FromBytes(&badf, sizeof badf);
        float f = 1.5f;
        EXPECT_STREQ(Thrown([&] { t >> f; }), kRead);
        EXPECT_EQ(f, 1.5f);
        EXPECT_EQ(TakeRefusedReal().str(), std::string("读出的数值有误：数据流第0字节处为") + said +
                                               "，不是任何工程量可有的数值（应为0，或绝对值在1e-30与1e+30之间）");

        CStream out = CStream::CreateMemory();
        EXPECT_STREQ(Thrown([&] { out << bad; }), kWrite);
        EXPECT_STREQ(Thrown([&] { out << badf; }), kWrite);
        EXPECT_STREQ(Thrown([&] { out << CReal(bad); }), kWrite);
        EXPECT_EQ(out.GetLength(), 0u);
    }
    // The largest finite values still pass: a result stores them where no
    // finite figure exists (a bar past buckling).
    CStream s = CStream::CreateMemory();
    s << DBL_MAX << -FLT_MAX;
    s.SeekToBegin();
    double a;
    float c;
    s >> a >> c;
    EXPECT_EQ(a, DBL_MAX);
    EXPECT_EQ(c, -FLT_MAX);
}

// A stored real of a magnitude no engineering quantity has (a plate 1e-300
// mm high, an end distance of 1e300 mm, a subnormal) is refused as a
// damaged value is, with the value and its place kept for the load to say;
// such a real is never written either: one too large is refused, one too
// small is written as the 0 it is to every comparison. Zero and the
// magnitudes of real quantities, from a density in N/mm³ to a warping
// constant in mm⁶, pass.
TEST(StreamBytesTest, RealsOfNoQuantitysMagnitudeAreRefusedWithTheirPlace)
{
    TakeRefusedReal();
    const double refused[] = {1e300, -5e199, 1e-300, 2.2e-308, 5e-324, -DBL_MIN, 2e50, -1e-51};
    for (double bad : refused) {
        SCOPED_TRACE(bad);
        CStream s = CStream::CreateMemory();
        s << int32_t(7);
        s.Write(&bad, sizeof bad);
        s.SeekToBegin();
        int32_t n = 0;
        CReal r(4.0);
        s >> n;
        EXPECT_STREQ(Thrown([&] { s >> r; }), kRead);
        EXPECT_EQ(r.toD(), 4.0);
        char value[32];
        std::snprintf(value, sizeof value, "%g", bad);
        const std::string said = TakeRefusedReal().str();
        EXPECT_NE(said.find("数据流第4字节处为" + std::string(value) + "，"), std::string::npos) << said;
        EXPECT_TRUE(TakeRefusedReal().IsEmpty()) << "said once";
        CStream out = CStream::CreateMemory();
        if (std::fabs(bad) > 1.0) {
            EXPECT_STREQ(Thrown([&] { out << bad; }), kWrite);
            EXPECT_EQ(out.GetLength(), 0u);
        } else {
            EXPECT_EQ(Thrown([&] { out << bad; }), nullptr);
            const double zero = std::copysign(0.0, bad);
            EXPECT_EQ(out.GetBytes(), std::vector<uint8_t>(reinterpret_cast<const uint8_t*>(&zero),
                                                           reinterpret_cast<const uint8_t*>(&zero) + 8));
        }
    }
    const float refusedFloats[] = {1e-35f, -2e31f, 1e-45f};
    for (float bad : refusedFloats) {
        SCOPED_TRACE(bad);
        CStream s = CStream::FromBytes(&bad, sizeof bad);
        float f = 1.5f;
        EXPECT_STREQ(Thrown([&] { s >> f; }), kRead);
        EXPECT_EQ(f, 1.5f);
        EXPECT_NE(TakeRefusedReal().str().find("数据流第0字节处为"), std::string::npos);
    }
    const double kept[] = {0.0, -0.0, 7.85e-5, 2.5e-5, 1e-50, -1e50, 6e15, 206000.0, -3.5e12};
    CStream s = CStream::CreateMemory();
    for (double v : kept)
        s << v;
    s << 0.0f << 1e-30f << -1e30f << 0.304f;
    s.SeekToBegin();
    for (double v : kept) {
        double d = 1.0;
        s >> d;
        EXPECT_EQ(d, v);
    }
    for (float v : {0.0f, 1e-30f, -1e30f, 0.304f}) {
        float f = 1.0f;
        s >> f;
        EXPECT_EQ(f, v);
    }
    EXPECT_TRUE(TakeRefusedReal().IsEmpty());
}

TEST(StreamBytesTest, ValuesRoundTrip)
{
    CStream s = CStream::CreateMemory();
    s << 'x' << static_cast<signed char>(-3) << static_cast<short>(-300) << static_cast<unsigned short>(65000) << -70000
      << 4000000000u << static_cast<int64_t>(-(int64_t(1) << 40)) << uint64_t(1) << 0.1f << -2.5e40
      << CString("钢结构 Q345") << CString("");
    s.SeekToBegin();
    char c;
    signed char sc;
    short sh;
    unsigned short us;
    int i;
    unsigned int u;
    int64_t l;
    uint64_t ul;
    float f;
    double d;
    CString t1, t2("keep?");
    s >> c >> sc >> sh >> us >> i >> u >> l >> ul >> f >> d >> t1 >> t2;
    EXPECT_EQ(c, 'x');
    EXPECT_EQ(sc, -3);
    EXPECT_EQ(sh, -300);
    EXPECT_EQ(us, 65000);
    EXPECT_EQ(i, -70000);
    EXPECT_EQ(u, 4000000000u);
    EXPECT_EQ(l, -(int64_t(1) << 40));
    EXPECT_EQ(ul, 1u);
    EXPECT_EQ(f, 0.1f);
    EXPECT_EQ(d, -2.5e40);
    EXPECT_EQ(t1, "钢结构 Q345");
    EXPECT_EQ(t2, "");
    EXPECT_EQ(s.GetRemaining(), 0u);
}

TEST(StreamBytesTest, ZeroInsideStoredTextEndsTheString)
{
    CStream s = CStream::FromBytes(B({5, 0, 0, 0, 'a', 'b', 0, 'c', 'd', 0, 7, 0, 0, 0}));
    CString t;
    int after = 0;
    s >> t;
    EXPECT_EQ(t, "ab");
    EXPECT_EQ(s.GetPosition(), 10u);
    s >> after;
    EXPECT_EQ(after, 7);
}

TEST(StreamBytesTest, CorruptStoredLengthsGiveTheReadError)
{
    const Bytes cases[] = {
        B({0xFF, 0xFF, 0xFF, 0xFF, 'a', 0}),      // negative
        B({0xFF, 0xFF, 0xFF, 0x7F, 'a', 'b', 0}), // far beyond the stream
        B({3, 0, 0, 0, 'a', 'b', 'c'}),           // no room for the final zero
        B({3, 0, 0, 0, 'a'}),                     // cut short
        B({3, 0, 0}),                             // the length itself cut short
        B({0, 0, 0, 0}),                          // empty text without its zero
    };
    for (const Bytes& b : cases) {
        CStream s = CStream::FromBytes(b);
        CString t("before");
        EXPECT_STREQ(Thrown([&] { s >> t; }), kRead) << qdtest::HexOf(b);
        EXPECT_EQ(t, "before");
    }
    // Positioned beyond the end: nothing is left to hold any text.
    CStream s = CStream::FromBytes(B({0xFF, 0xFF, 0xFF, 0x7F}));
    ASSERT_TRUE(s.Seek(8));
    EXPECT_EQ(s.GetRemaining(), 0u);
    CString t;
    EXPECT_STREQ(Thrown([&] { s >> t; }), kRead);
}

TEST(StreamBytesTest, ReadPastTheEndAndDetachedStreams)
{
    CStream s = CStream::FromBytes(B({1, 2, 3}));
    int v = 42;
    EXPECT_STREQ(Thrown([&] { s >> v; }), kRead);
    EXPECT_EQ(v, 42);
    short h = 0;
    CStream t = CStream::FromBytes(B({1, 2, 3}));
    t >> h;
    EXPECT_EQ(h, 0x0201);
    EXPECT_STREQ(Thrown([&] { t >> h; }), kRead);

    // Nothing attached: writes and reads do nothing and raise nothing.
    CStream none;
    EXPECT_EQ(none.Get(), nullptr);
    double d = 1.5;
    CString str("kept");
    EXPECT_EQ(Thrown([&] {
                  none << 1 << 2.0 << CString("x");
                  none >> d >> str;
              }),
              nullptr);
    EXPECT_EQ(d, 1.5);
    EXPECT_EQ(str, "kept");
    EXPECT_TRUE(none.GetBytes().empty());
}

TEST(StreamBytesTest, CopiesShareTheStreamAndReleaseSafely)
{
    CStream a = CStream::CreateMemory();
    {
        CStream b(a);
        CStream c;
        c = a;
        b << 1;
        c << 2;
        c.Release();
        EXPECT_EQ(c.Get(), nullptr);
    }
    EXPECT_EQ(a.GetBytes(), B({1, 0, 0, 0, 2, 0, 0, 0}));
    CStream moved(std::move(a));
    EXPECT_EQ(a.Get(), nullptr);
    EXPECT_EQ(moved.GetLength(), 8u);
}

// Read while the program starts, before any test opens or saves a project
// (which leaves the flag at its last mode), whatever order the tests run in.
const int kStreamOpenFlagsAtStart = static_cast<int>(CStream::GetOpenFlags());

TEST(StreamBytesTest, OpenFlagsStartAtZero)
{
    EXPECT_EQ(kStreamOpenFlagsAtStart, 0);
    const CStream::OpenFlags before = CStream::GetOpenFlags();
    CStream::m_OpenFlags = CStream::OpenFlags(2);
    EXPECT_EQ(static_cast<int>(CStream::GetOpenFlags()), 2);
    CStream::m_OpenFlags = before;
}

TEST_F(StreamTest, StorageOperations)
{
    const fs::path file = m_dir / "ops.qd";
    CStorage root;
    ASSERT_TRUE(root.CreateFile(file.string()));
    {
        CStream s;
        ASSERT_TRUE(s.Create("Data", root));
        s << 1 << 2 << 3;
        // Create on an existing name replaces the stream: old bytes gone.
        CStream again;
        ASSERT_TRUE(again.Create("Data", root));
        again << static_cast<char>(9);
        CStream check;
        ASSERT_TRUE(check.Open("Data", root));
        EXPECT_EQ(check.GetBytes(), B({9}));
    }
    CStorage tools;
    ASSERT_TRUE(tools.Create("Tools", root));
    CStream basic;
    ASSERT_TRUE(basic.Create("Tools.Basic", tools));
    basic << 7;
    basic.Release();

    // Lookups ignore ASCII case, as the file format does.
    CStorage same;
    EXPECT_TRUE(same.Open("TOOLS", root));
    CStream byCase;
    EXPECT_TRUE(byCase.Open("tools.basic", same));

    // Wrong kind, missing names and names the format cannot hold.
    CStream s;
    CStorage g;
    EXPECT_FALSE(s.Open("Tools", root));
    EXPECT_FALSE(g.Open("Data", root));
    EXPECT_FALSE(s.Open("Missing", root));
    EXPECT_FALSE(g.Open("Missing", root));
    EXPECT_FALSE(s.Create("", root));
    EXPECT_FALSE(s.Create("a/b", root));
    EXPECT_FALSE(s.Create(CString('n', 32), root));
    EXPECT_TRUE(s.Create(CString('n', 31), root));
    EXPECT_FALSE(s.Create("x", CStorage()));
    EXPECT_FALSE(s.Open("x", CStorage()));

    auto names = [](const CStorage& st) {
        std::vector<std::string> v;
        for (const auto& e : st.EnumElements())
            v.push_back(e.m_strName.str() + (e.m_bStorage ? "/" : ""));
        return v;
    };
    EXPECT_EQ(names(root), (std::vector<std::string>{"Data", "Tools/", std::string(31, 'n')}));
    EXPECT_TRUE(root.DestroyElement(std::string(31, 'n')));
    EXPECT_FALSE(root.DestroyElement("Missing"));
    EXPECT_TRUE(root.IsStorage("Tools"));
    EXPECT_TRUE(root.IsStream("Data"));
    EXPECT_FALSE(root.HasElement("Missing"));

    // Copy a stream and a whole storage, within the file and to another one.
    EXPECT_TRUE(root.CopyElementTo("Data", tools, "Copy"));
    EXPECT_TRUE(root.CopyElementTo("Tools", root, "Tools2"));
    EXPECT_FALSE(root.CopyElementTo("Missing", tools));
    EXPECT_EQ(names(tools), (std::vector<std::string>{"Tools.Basic", "Copy"}));
    CStorage t2;
    ASSERT_TRUE(t2.Open("Tools2", root));
    EXPECT_EQ(names(t2), (std::vector<std::string>{"Tools.Basic", "Copy"}));
    // A copy is independent of its source.
    CStream w;
    ASSERT_TRUE(w.Open("Copy", t2));
    w << static_cast<char>(5);
    CStream src;
    ASSERT_TRUE(src.Open("Data", root));
    EXPECT_EQ(src.GetBytes(), B({9}));
    EXPECT_TRUE(root.RenameElement("Tools2", "Renamed"));
    EXPECT_FALSE(root.RenameElement("Renamed", "Data"));
    EXPECT_TRUE(root.Commit());
    EXPECT_FALSE(root.IsDirty());

    const fs::path other = m_dir / "other.qd";
    CStorage r2;
    ASSERT_TRUE(r2.CreateFile(other.string()));
    EXPECT_TRUE(root.CopyElementTo("Tools", r2));
    EXPECT_TRUE(r2.Commit());
    EXPECT_EQ(OleDump(other), "D Tools\nS Tools/Copy 09\nS Tools/Tools.Basic 07000000\n");
}

// Elements are found by name, in any case of ASCII letters, after removals,
// renames and replacements in the middle of a storage, and keep the order
// they were made in; a model list says what each name must find.
TEST_F(StreamTest, ElementsAreFoundByNameAfterRemovalsRenamesAndReplacements)
{
    std::vector<std::pair<std::string, int>> model;
    CStorage root;
    ASSERT_TRUE(root.CreateFile((m_dir / "many.qd").string()));
    CStream s;
    for (int i = 0; i < 40; ++i) {
        const std::string name = "S" + std::to_string(100 + i);
        ASSERT_TRUE(s.Create(name, root));
        s << static_cast<char>(i);
        model.emplace_back(name, i);
    }
    s.Release();
    auto at = [&](const std::string& name) {
        return std::find_if(model.begin(), model.end(), [&](const auto& e) { return e.first == name; });
    };
    struct SStep {
        char op; // d: destroy, r: rename to `to`, c: create with `value`
        const char* name;
        const char* to;
        int value;
    };
    const SStep steps[] = {
        {'d', "s105", "", 0},      {'d', "S117", "", 0},     {'d', "S139", "", 0},
        {'r', "S110", "Moved", 0}, {'r', "s111", "S105", 0}, {'c', "s120", "", 99},
        {'c', "New", "", 77},      {'d', "S100", "", 0},     {'r', "moved", "MOVED", 0},
    };
    for (const SStep& step : steps) {
        std::string upper = step.name;
        std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
        auto it = std::find_if(model.begin(), model.end(), [&](const auto& e) {
            std::string u = e.first;
            std::transform(u.begin(), u.end(), u.begin(), ::toupper);
            return u == upper;
        });
        if (step.op == 'd') {
            ASSERT_TRUE(root.DestroyElement(step.name)) << step.name;
            model.erase(it);
        } else if (step.op == 'r') {
            ASSERT_TRUE(root.RenameElement(step.name, step.to)) << step.name;
            it->first = step.to;
        } else {
            ASSERT_TRUE(s.Create(step.name, root));
            s << static_cast<char>(step.value);
            s.Release();
            if (it == model.end())
                model.emplace_back(step.name, step.value);
            else
                *it = {step.name, step.value};
        }
    }
    EXPECT_FALSE(root.RenameElement("S101", "s102")); // taken
    EXPECT_FALSE(root.HasElement("S117"));
    EXPECT_FALSE(root.HasElement("S110"));
    EXPECT_NE(at("S105"), model.end());

    auto expectModel = [&](const CStorage& st, bool inOrder) {
        std::vector<std::string> order, want;
        for (const auto& e : st.EnumElements())
            order.push_back(e.m_strName.str());
        for (const auto& [name, value] : model) {
            want.push_back(name);
            std::string lower = name;
            std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
            for (const std::string& asked : {name, lower}) {
                CStream r;
                ASSERT_TRUE(r.Open(asked, st)) << asked;
                EXPECT_EQ(r.GetBytes(), B({value})) << asked;
            }
        }
        if (!inOrder) {
            std::sort(order.begin(), order.end());
            std::sort(want.begin(), want.end());
        }
        EXPECT_EQ(order, want);
    };
    expectModel(root, true);
    ASSERT_TRUE(root.Commit());
    root.Release();
    CStorage again;
    ASSERT_TRUE(again.OpenFile((m_dir / "many.qd").string()));
    // The file's directory has an order of its own.
    expectModel(again, false);
}

TEST_F(StreamTest, IndependentReaderSeesTheSameNamesAndBytes)
{
    const fs::path file = m_dir / "工程.qd";
    Bytes big(5000);
    for (size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<uint8_t>(i * 7 + 3);
    {
        CStorage root;
        ASSERT_TRUE(root.CreateFile(file.string()));
        CStream s;
        ASSERT_TRUE(s.Create("Tools.Basic", root));
        s << 3 << 1.0 << CString("中文abc");
        ASSERT_TRUE(s.Create("钢构件", root));
        s.Write(big.data(), big.size()); // beyond the small-stream cut-off
        ASSERT_TRUE(s.Create("Empty", root));
        s.Release();
        CStorage sub, deeper;
        ASSERT_TRUE(sub.Create("Tools.Full", root));
        ASSERT_TRUE(deeper.Create("截面库", sub));
        ASSERT_TRUE(s.Create("EleType.SecLib", sub));
        s << CString("Q235");
        ASSERT_TRUE(s.Create("数据", deeper));
        s << static_cast<int64_t>(1) << CVersion(1, 2, 3, 4);
        s.Release();
        EXPECT_TRUE(root.IsDirty());
        EXPECT_TRUE(root.Commit());
        EXPECT_EQ(root.GetFilePath(), CString(fs::canonical(file).string()));
    }
    int status = -1;
    std::string theirs = OleDump(file, &status);
    ASSERT_EQ(status, 0) << theirs;
    std::string want = "D Tools.Full\n"
                       "D Tools.Full/截面库\n"
                       "S Empty \n"
                       "S Tools.Basic 03000000000000000000f03f07000000d6d0cec461626300\n"
                       "S Tools.Full/EleType.SecLib 040000005132333500\n"
                       "S Tools.Full/截面库/数据 010000000000000001000000020000000300000004000000\n"
                       "S 钢构件 " +
                       qdtest::HexOf(big) + "\n";
    EXPECT_EQ(theirs, want);
    EXPECT_EQ(OurDump(file), want);

    // Values read back through our reader.
    CStorage root;
    ASSERT_TRUE(root.OpenFile(file.string()));
    CStream s;
    ASSERT_TRUE(s.Open("Tools.Basic", root));
    int n = 0;
    CReal r;
    CString t;
    s >> n >> r >> t;
    EXPECT_EQ(n, 3);
    EXPECT_EQ(r.toD(), 1.0);
    EXPECT_EQ(t, "中文abc");
    EXPECT_FALSE(root.IsDirty());
}

// A file made by another writer (ole_write.py, written from the file
// format alone) reads the same through our reader as through olefile, and
// survives being opened, changed and saved by us.
TEST_F(StreamTest, ReadsFilesOfAnotherWriter)
{
    const fs::path file = m_dir / "foreign.qd";
    std::string cmd = "/usr/bin/python3 '" QD_TEST_SOURCE_DIR "/ole_write.py' '" + file.string() + "'";
    ASSERT_EQ(system(cmd.c_str()), 0);
    int status = -1;
    const std::string theirs = OleDump(file, &status);
    ASSERT_EQ(status, 0);
    EXPECT_NE(theirs.find("S 数据 d6d0cec4\n"), std::string::npos);
    EXPECT_NE(theirs.find("D Tools/Tools.Full\n"), std::string::npos);
    EXPECT_EQ(OurDump(file), theirs);
    {
        CStorage root;
        ASSERT_TRUE(root.OpenFile(file.string()));
        CStream s;
        ASSERT_TRUE(s.Create("New", root));
        s << CString("新");
        // Names the format allows but a user would not type, kept on copy.
        CStorage other;
        ASSERT_TRUE(other.CreateFile((m_dir / "copy.qd").string()));
        EXPECT_TRUE(root.CopyElementTo("\x05SummaryInformation", other));
        EXPECT_TRUE(root.Commit());
        EXPECT_TRUE(other.Commit());
    }
    // The dumps are sorted by line: put the new stream in its place.
    std::vector<std::string> lines;
    std::istringstream in(theirs + "S New 02000000d0c200\n");
    for (std::string line; std::getline(in, line);)
        lines.push_back(line + "\n");
    std::sort(lines.begin(), lines.end());
    std::string want;
    for (const auto& l : lines)
        want += l;
    EXPECT_EQ(OleDump(file), want);
    EXPECT_EQ(OleDump(m_dir / "copy.qd"), "S \x05SummaryInformation feff" + std::string(92, '0') + "\n");
}

TEST_F(StreamTest, ChangesReachTheFileOnCommitOrLastRelease)
{
    const fs::path file = m_dir / "p.qd";
    {
        CStorage root;
        ASSERT_TRUE(root.CreateFile(file.string()));
        // Held open exclusively while a handle lives.
        CStorage again;
        EXPECT_FALSE(again.OpenFile(file.string()));
        EXPECT_FALSE(again.CreateFile((m_dir / "." / "p.qd").string()));
        CStream s;
        ASSERT_TRUE(s.Create("A", root));
        root.Release(); // the stream still holds the file
        EXPECT_FALSE(fs::exists(file));
        s << 1;
    }
    // The last handle wrote it.
    EXPECT_EQ(OleDump(file), "S A 01000000\n");

    // Open read-write, change, release without Commit: written; unchanged
    // files are not rewritten.
    auto stamp = fs::last_write_time(file);
    {
        CStorage root;
        ASSERT_TRUE(root.OpenFile(file.string()));
        CStream s;
        ASSERT_TRUE(s.Open("A", root));
        int v;
        s >> v;
        EXPECT_FALSE(root.IsDirty());
    }
    EXPECT_EQ(fs::last_write_time(file), stamp);
    {
        CStorage root;
        ASSERT_TRUE(root.OpenFile(file.string()));
        CStream s;
        ASSERT_TRUE(s.Open("A", root));
        s << 2; // overwrites in place
        s << 3; // and extends
    }
    EXPECT_EQ(OleDump(file), "S A 0200000003000000\n");
    // Saved through a symbolic link: the file it points at changes, the
    // link stays a link.
    const fs::path link = m_dir / "link.qd";
    fs::create_symlink(file, link);
    {
        CStorage root;
        ASSERT_TRUE(root.OpenFile(link.string()));
        CStorage again;
        EXPECT_FALSE(again.OpenFile(file.string())); // the same file
        CStream s;
        ASSERT_TRUE(s.Create("B", root));
        EXPECT_TRUE(root.Commit());
    }
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(OleDump(file), "S A 0200000003000000\nS B \n");
    fs::remove(link);
    // Nothing but the file itself is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1);
}

TEST_F(StreamTest, OpenFailsOnMissingOrForeignFiles)
{
    CStorage root;
    EXPECT_FALSE(root.OpenFile((m_dir / "missing.qd").string()));
    WriteFile(m_dir / "empty.qd", Bytes());
    EXPECT_FALSE(root.OpenFile((m_dir / "empty.qd").string()));
    WriteFile(m_dir / "text.qd", Bytes(2000, 'x'));
    EXPECT_FALSE(root.OpenFile((m_dir / "text.qd").string()));
    EXPECT_FALSE(root.OpenFile(m_dir.string()));
    EXPECT_FALSE(root.CreateFile((m_dir / "no" / "such" / "folder.qd").string()));
    EXPECT_FALSE(root.CreateFile(m_dir.string()));
    EXPECT_EQ(root.Get(), nullptr);
    EXPECT_FALSE(root.Commit());
}

TEST_F(StreamTest, FailedSaveKeepsThePreviousFile)
{
    const fs::path file = m_dir / "keep.qd";
    {
        CStorage root;
        ASSERT_TRUE(root.CreateFile(file.string()));
        CStream s;
        ASSERT_TRUE(s.Create("A", root));
        s << 1;
        ASSERT_TRUE(root.Commit());
    }
    const Bytes before = ReadFile(file);

    // The folder is gone: Commit reports the failure and keeps the changes.
    // The failed save is not tried again when the last handle goes (the
    // folder is back by then, so a second write would make the file); a
    // change after the failure is written at release as usual.
    const fs::path gone = m_dir / "gone";
    for (bool changedAfter : {false, true}) {
        SCOPED_TRACE(changedAfter);
        fs::create_directory(gone);
        {
            CStorage root;
            ASSERT_TRUE(root.CreateFile((gone / "x.qd").string()));
            fs::remove(gone);
            EXPECT_FALSE(root.Commit());
            EXPECT_TRUE(root.IsDirty());
            fs::create_directory(gone);
            CStream s;
            if (changedAfter) {
                ASSERT_TRUE(s.Create("A", root));
            }
        }
        EXPECT_EQ(fs::exists(gone / "x.qd"), changedAfter);
        fs::remove_all(gone);
    }
    // A write at release that fails tells the engineer which file.
    {
        fs::create_directory(gone);
        CMessageCollector said;
        {
            CStorage root;
            ASSERT_TRUE(root.CreateFile((gone / "x.qd").string()));
            fs::remove(gone);
        }
        EXPECT_EQ(said.Joined().str(), std::string(kWrite) + "\n" + (gone / "x.qd").string());
    }

    // Writing fails part-way (file size limit) in a child process that left
    // SIGXFSZ as it was: the program is not killed, the failure is reported,
    // the previous file is untouched and no temporary file is left.
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        signal(SIGXFSZ, SIG_DFL);
        struct rlimit lim = {4096, 4096};
        setrlimit(RLIMIT_FSIZE, &lim);
        CStorage root;
        if (!root.OpenFile(file.string()))
            _exit(3);
        CStream s;
        if (!s.Create("Big", root))
            _exit(4);
        Bytes big(100000, 0xAB);
        s.Write(big.data(), big.size());
        bool ok = root.Commit();
        _exit(ok ? 1 : 0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadFile(file), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1);
}

// The mode of a file on disk (permission bits).
static mode_t ModeOf(const fs::path& p)
{
    struct stat st;
    return stat(p.c_str(), &st) == 0 ? (st.st_mode & 07777) : mode_t(-1);
}

// Sets the umask for its lifetime.
struct ScopedUmask {
    explicit ScopedUmask(mode_t m) : old(umask(m)) {}
    ~ScopedUmask() { umask(old); }
    mode_t old;
};

TEST_F(StreamTest, AReplacedFileKeepsItsModeAndANewFileGetsTheUsersDefault)
{
    ScopedUmask mask(027);
    auto write = [](const fs::path& p, const CString& modeOf = CString()) {
        CStorage root;
        ASSERT_TRUE(root.CreateFile(p.string(), modeOf));
        CStream s;
        ASSERT_TRUE(s.Create("A", root));
        s << 1;
        ASSERT_TRUE(root.Commit());
    };
    const fs::path file = m_dir / "p.qd";
    write(file);
    EXPECT_EQ(ModeOf(file), 0640u) << "a new file: 0666 less the umask";
    for (mode_t mode : {0600u, 0644u, 0604u, 0660u}) {
        SCOPED_TRACE(mode);
        ASSERT_EQ(chmod(file.c_str(), mode), 0);
        write(file);
        EXPECT_EQ(ModeOf(file), mode);
        // Opened, changed and written at release.
        {
            CStorage root;
            ASSERT_TRUE(root.OpenFile(file.string()));
            CStream s;
            ASSERT_TRUE(s.Create("B", root));
        }
        EXPECT_EQ(ModeOf(file), mode);
    }
    // Through a symbolic link: the file it points at keeps its mode.
    ASSERT_EQ(chmod(file.c_str(), 0600), 0);
    const fs::path link = m_dir / "link.qd";
    fs::create_symlink(file, link);
    write(link);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ModeOf(file), 0600u);
    // A file that will be renamed over another takes the other's mode.
    const fs::path temp = m_dir / "~p.qd";
    write(temp, file.string());
    EXPECT_EQ(ModeOf(temp), 0600u);
    fs::remove(temp);
    write(temp, (m_dir / "absent.qd").string());
    EXPECT_EQ(ModeOf(temp), 0640u);
}

TEST_F(StreamTest, AReplacingFileIsRemovedUnlessCommitted)
{
    const fs::path target = m_dir / "book.txt";
    WriteFile(target, B({'o', 'l', 'd'}));
    ASSERT_EQ(chmod(target.c_str(), 0600), 0);
    {
        CReplaceFile out(target.string());
        ASSERT_TRUE(out.IsOpen());
        EXPECT_EQ(out.TempPath().rfind((m_dir / ".book.txt.").string(), 0), 0u) << out.TempPath();
        fputs("new", out.File());
    }
    EXPECT_EQ(ReadFile(target), B({'o', 'l', 'd'}));
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1);
    {
        CReplaceFile out(target.string());
        fputs("new", out.File());
        EXPECT_TRUE(out.Commit());
        EXPECT_EQ(out.Error(), 0);
    }
    EXPECT_EQ(ReadFile(target), B({'n', 'e', 'w'}));
    EXPECT_EQ(ModeOf(target), 0600u);
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1);

    CReplaceFile nowhere((m_dir / "no" / "book.txt").string());
    EXPECT_FALSE(nowhere.IsOpen());
    EXPECT_EQ(nowhere.Error(), ENOENT);
    EXPECT_FALSE(nowhere.Commit());
}

namespace {

// A loader as the project file uses it: any failure ends in the read error.
void LoadEverything(const fs::path& file)
{
    CStorage root;
    if (!root.OpenFile(file.string()))
        CStream::ThrowReadError();
    CStorage sub;
    if (!sub.Open("Tools", root))
        CStream::ThrowReadError();
    CStream s;
    if (!s.Open("Tools.Basic", sub))
        CStream::ThrowReadError();
    int n = 0;
    s >> n;
    for (int i = 0; i < n && i < 1000; ++i) {
        CString name;
        int64_t id;
        CReal r;
        CVersion v;
        s >> name >> id >> r >> v;
    }
    for (const CStorageElement& e : root.EnumElements()) {
        if (e.m_bStorage)
            continue;
        CStream t;
        if (!t.Open(e.m_strName, root))
            CStream::ThrowReadError();
        while (t.GetRemaining() > 0) {
            CString text;
            t >> text;
        }
    }
}

} // namespace

// Truncated and corrupted files give the read error (or, where a change hit
// bytes nobody reads, load), never a crash or a hang.
TEST_F(StreamTest, MutatedFilesGiveTheReadError)
{
    const fs::path good = m_dir / "good.qd";
    {
        CStorage root;
        ASSERT_TRUE(root.CreateFile(good.string()));
        CStorage sub;
        ASSERT_TRUE(sub.Create("Tools", root));
        CStream s;
        ASSERT_TRUE(s.Create("Tools.Basic", sub));
        s << 20;
        for (int i = 0; i < 20; ++i)
            s << CString::Formatted("工具%d", i) << static_cast<int64_t>(i) << CReal(i * 0.5) << CVersion(1, i, 0, 0);
        for (int k = 0; k < 6; ++k) {
            ASSERT_TRUE(s.Create(CString::Formatted("Text%d", k), root));
            int count = k == 5 ? 600 : 5; // one stream in big blocks
            for (int i = 0; i < count; ++i)
                s << CString::Formatted("文本 %d-%d", k, i);
        }
        ASSERT_TRUE(root.Commit());
    }
    ASSERT_EQ(Thrown([&] { LoadEverything(good); }), nullptr);

    const Bytes original = ReadFile(good);
    ASSERT_GT(original.size(), 4096u);
    std::mt19937 rng(20261213);
    const fs::path bad = m_dir / "bad.qd";
    int errors = 0, loaded = 0;
    const int kMutations = 400;
    for (int m = 0; m < kMutations; ++m) {
        Bytes b = original;
        std::uniform_int_distribution<size_t> anywhere(0, b.size() - 1);
        std::uniform_int_distribution<size_t> header(0, 511);
        int kind = m % 4;
        if (kind == 0) {
            b.resize(anywhere(rng));
        } else if (kind == 1) {
            for (int k = 0; k < 4; ++k)
                b[anywhere(rng)] ^= static_cast<uint8_t>(1u << (rng() % 8));
        } else if (kind == 2) {
            // The header: sector sizes, counts and chain starts.
            for (int k = 0; k < 2; ++k)
                b[header(rng)] = static_cast<uint8_t>(rng());
        } else {
            // Whole 32-bit words anywhere: sector numbers, sizes, lengths.
            size_t at = anywhere(rng) & ~size_t(3);
            uint32_t v = (rng() % 3 == 0) ? 0xFFFFFFFEu : static_cast<uint32_t>(rng() % 64);
            if (at + 4 <= b.size())
                memcpy(&b[at], &v, 4);
        }
        WriteFile(bad, b);
        const char* msg = Thrown([&] { LoadEverything(bad); });
        if (msg) {
            EXPECT_STREQ(msg, kRead) << "mutation " << m;
            ++errors;
        } else {
            ++loaded;
        }
        if (kind == 0 && b.size() < original.size() / 2) {
            EXPECT_NE(msg, nullptr) << "truncated to " << b.size();
        }
    }
    EXPECT_GT(errors, kMutations / 4);
    EXPECT_EQ(errors + loaded, kMutations);
}

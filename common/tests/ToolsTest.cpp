// The project tool list and the project file, checked with the test plug-ins
// and read back with python3-olefile.

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

#include <gtest/gtest.h>

#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include "MessageSink.h"
#include "PluginTree.h"
#include "ReplaceFile.h"
#include "Stream.h"
#include "ScriptServer.h"
#include "TestFiles.h"
#include "Tools.h"

namespace {

const char* const kReadError = "文件读取有误，无法完成操作！";
const char* const kWriteError = "文件写入有误，无法完成操作！";

using Bytes = std::vector<uint8_t>;

// What python3-olefile sees in a compound file.
struct OleListing {
    bool ok = false;
    std::set<std::string> storages;
    std::map<std::string, Bytes> streams;
};

// What olefile sees in each of the files, read by one run of the reader:
// a python start costs more than the reading.
std::vector<OleListing> ReadEachWithOlefile(const std::vector<fs::path>& files, const fs::path& scratch)
{
    const fs::path script = scratch / "dump.py";
    std::ofstream(script) << "import sys, olefile\n"
                             "for f in sys.argv[1:]:\n"
                             "    ole = olefile.OleFileIO(f)\n"
                             "    for e in ole.listdir(streams=True, storages=True):\n"
                             "        p = '/'.join(e)\n"
                             "        if ole.get_type(e) == olefile.STGTY_STREAM:\n"
                             "            print('S', p, ole.openstream(e).read().hex() or '-')\n"
                             "        else:\n"
                             "            print('D', p)\n"
                             "    ole.close()\n"
                             "    print('END', flush=True)\n";
    std::vector<std::string> argv{script.string()};
    for (const fs::path& file : files)
        argv.push_back(file.string());
    const std::string out = qdtest::RunScript(argv, nullptr, true);
    std::vector<OleListing> dumps(files.size());
    std::istringstream in(out);
    size_t at = 0;
    for (std::string kind; at < dumps.size() && in >> kind;) {
        OleListing& dump = dumps[at];
        if (kind == "END") {
            dump.ok = true;
            ++at;
            continue;
        }
        std::string path;
        in >> path;
        if (kind == "D") {
            dump.storages.insert(path);
        } else if (kind == "S") {
            std::string hex;
            in >> hex;
            Bytes bytes;
            for (size_t i = 0; hex != "-" && i + 1 < hex.size(); i += 2)
                bytes.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
            dump.streams[path] = bytes;
        } else {
            ADD_FAILURE() << "olefile on " << files[at] << ": " << out;
            return dumps;
        }
    }
    for (size_t i = 0; i < dumps.size(); ++i)
        EXPECT_TRUE(dumps[i].ok) << files[i] << ": " << out;
    return dumps;
}

OleListing ReadWithOlefile(const fs::path& file, const fs::path& scratch)
{
    return ReadEachWithOlefile({file}, scratch).front();
}

// Little-endian fields of a stream as stored.
class ByteReader {
public:
    explicit ByteReader(const Bytes& b) : m_b(b) {}
    template <class T>
    T Get()
    {
        T v{};
        if (m_pos + sizeof v > m_b.size()) {
            ADD_FAILURE() << "read past the end";
            return v;
        }
        std::memcpy(&v, m_b.data() + m_pos, sizeof v);
        m_pos += sizeof v;
        return v;
    }
    std::string Str()
    {
        const int32_t n = Get<int32_t>();
        if (n < 0 || m_pos + size_t(n) + 1 > m_b.size()) {
            ADD_FAILURE() << "bad string";
            return {};
        }
        std::string s(reinterpret_cast<const char*>(m_b.data() + m_pos), size_t(n));
        EXPECT_EQ(m_b[m_pos + size_t(n)], 0);
        m_pos += size_t(n) + 1;
        return s;
    }
    bool AtEnd() const { return m_pos == m_b.size(); }

private:
    const Bytes& m_b;
    size_t m_pos = 0;
};

struct BasicRecord {
    std::string name;
    int32_t type;
    int64_t id;
    bool operator==(const BasicRecord& o) const { return name == o.name && type == o.type && id == o.id; }
};

struct Basic {
    int64_t last = 0;
    std::vector<BasicRecord> records;
};

Basic ParseBasic(const Bytes& bytes)
{
    ByteReader r(bytes);
    Basic basic;
    const int32_t count = r.Get<int32_t>();
    basic.last = r.Get<int64_t>();
    for (int32_t i = 0; i < count; ++i) {
        BasicRecord rec;
        rec.name = r.Str();
        rec.type = r.Get<int32_t>();
        rec.id = r.Get<int64_t>();
        basic.records.push_back(rec);
    }
    EXPECT_TRUE(r.AtEnd());
    return basic;
}

// The names in a folder, sorted.
std::vector<std::string> FolderNames(const fs::path& dir)
{
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Whether a temporary file of a save is in the folder.
bool HoldsTempFiles(const fs::path& dir)
{
    for (const std::string& name : FolderNames(dir))
        if (name.find(".qdtmp-") != std::string::npos)
            return true;
    return false;
}

Bytes FileBytes(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Builds a project file by hand: listed records, and streams of Tools.Full.
struct ProjectLayout {
    bool withBasic = true;
    Bytes basic;
    std::vector<std::pair<std::string, Bytes>> full;
};

void WriteProject(const fs::path& path, const ProjectLayout& layout)
{
    CStorage file, tools, full;
    ASSERT_TRUE(file.CreateFile(path.string()));
    ASSERT_TRUE(tools.Create("Tools", file));
    if (layout.withBasic) {
        CStream basic;
        ASSERT_TRUE(basic.Create("Tools.Basic", tools));
        basic.Write(layout.basic.data(), layout.basic.size());
    }
    ASSERT_TRUE(full.Create("Tools.Full", tools));
    for (const auto& [name, bytes] : layout.full) {
        CStream s;
        ASSERT_TRUE(s.Create(name, full));
        s.Write(bytes.data(), bytes.size());
    }
    full.Release();
    tools.Release();
    ASSERT_TRUE(file.Commit());
}

Bytes BasicBytes(int32_t count, int64_t last, const std::vector<BasicRecord>& records)
{
    CStream s = CStream::CreateMemory();
    s << count << last;
    for (const BasicRecord& r : records)
        s << CString(r.name) << r.type << r.id;
    return s.GetBytes();
}

// A tool stream as the test items write it.
Bytes ToolBytes(const char* key, const char* desc, int64_t id, const char* payload)
{
    CStream s = CStream::CreateMemory();
    s << CString(key) << CVersion(2, 1, 0, 7) << CString(desc) << id << CString(payload);
    return s.GetBytes();
}

// A record as the tests compare lists: type, identifier, description,
// payload, and whether it has an item.
using Entry = std::tuple<int32_t, int64_t, std::string, std::string, bool>;

class Project : public PluginTree {
protected:
    void SetUp() override
    {
        PluginTree::SetUp();
        Put("ProfileTools.so", "Sec");
        library = Put("LibraryTools.so");
        member = Put("MemberTools.so");
        Put("Link.so");
        path = root / "p.qvt";
        tools.SetFileName(path.string());
    }

    void TearDown() override
    {
        tools.UnInitial();
        PluginTree::TearDown();
    }

    // A project read from a damaged file: the save in place is refused and
    // leaves the file as it was; Save As writes every stream of the project
    // as it was saved before the damage. The refusal says what the load
    // found (`refusal`).
    void KeepsTheFileAndSavesEveryStreamAs(const Bytes& damaged, const OleListing& saved, const std::string& refusal)
    {
        EXPECT_FALSE(tools.Save());
        EXPECT_EQ(tools.GetErrorText().str(), refusal);
        EXPECT_EQ(FileBytes(path), damaged);
        const fs::path other = root / "other.qvt";
        fs::remove(other);
        tools.SetFileName(other.string());
        ASSERT_TRUE(tools.Save()) << tools.GetErrorText();
        EXPECT_EQ(ReadWithOlefile(other, root).streams, saved.streams);
    }

    CTool AddDesign(CTools& list, int32_t type, const char* desc, const char* payload)
    {
        CTool tool = list.GetTool(type);
        EXPECT_TRUE(tool.IsValid()) << type;
        if (tool.IsValid()) {
            tool.SetDesc(desc);
            Data(tool)->payload = payload;
            list.AddTool(tool);
        }
        return tool;
    }

    // A project of the material library with the engineer's own contents
    // and purlin designs of these spans, saved and closed.
    void SaveOwnLibraryAndPurlins(const char* library, std::initializer_list<const char*> spans,
                                  const char* desc = "purlin")
    {
        {
            CTool mats = tools.GetTool(45);
            Data(mats)->payload = library;
        }
        for (const char* span : spans)
            AddDesign(tools, 206, desc, span);
        ASSERT_TRUE(tools.Save()) << tools.GetErrorText();
        tools.UnInitial();
    }

    static std::vector<Entry> Entries(const CTools& list)
    {
        std::vector<Entry> entries;
        for (int i = 0; i < list.GetToolNum(); ++i) {
            CTool t = list.Get(i);
            if (t.IsValid())
                entries.emplace_back(t.GetType(), t.GetID(), t.GetDesc().str(), Data(t)->payload.str(), true);
            else
                entries.emplace_back(t.TempType(), t.TempID(), "", "", false);
        }
        return entries;
    }

    OleListing Dump() { return ReadWithOlefile(path, root); }

    fs::path path;
    fs::path library;
    fs::path member;
    CTools tools;
};

TEST_F(Project, NewProjectFileHasTheToolsStoragesAndTheSectionLibrary)
{
    ASSERT_TRUE(tools.Save()) << tools.GetErrorText();
    EXPECT_EQ(CStream::GetOpenFlags(), 2);
    EXPECT_FALSE(HoldsTempFiles(root));

    const OleListing d = Dump();
    EXPECT_EQ(d.storages, (std::set<std::string>{"Tools", "Tools/Tools.Full"}));
    ASSERT_EQ(d.streams.size(), 2u);
    const Basic basic = ParseBasic(d.streams.at("Tools/Tools.Basic"));
    EXPECT_EQ(basic.last, 1);
    EXPECT_EQ(basic.records, (std::vector<BasicRecord>{{"1.EleType.SecLib", 53, 1}}));
    EXPECT_EQ(d.streams.at("Tools/Tools.Full/1.EleType.SecLib"), ToolBytes("EleType.SecLib", "Default", 1, ""));
}

TEST_F(Project, ToolsOfAMissingPluginKeepTheirStreamsAndComeBack)
{
    {
        CTool mats = tools.GetTool(45);
        mats.SetDesc("steels");
        Data(mats)->payload = "Q235 Q345";
        AddDesign(tools, 206, "purlin 1", "span 6000");
        AddDesign(tools, 0, "I section", "I 400");
        AddDesign(tools, 67, "joint", "end plate");
        AddDesign(tools, 206, "purlin 2", "span 7500");
    }
    ASSERT_TRUE(tools.Save()) << tools.GetErrorText();
    const std::vector<Entry> saved = Entries(tools);
    ASSERT_EQ(saved.size(), 6u);
    const OleListing before = Dump();
    const Basic basic = ParseBasic(before.streams.at("Tools/Tools.Basic"));
    EXPECT_EQ(basic.last, 6);
    EXPECT_EQ(basic.records, (std::vector<BasicRecord>{{"1.EleType.Mat", 45, 1},
                                                       {"2.Steel.Purlin", 206, 2},
                                                       {"3.Sec.Base.I", 0, 3},
                                                       {"4.Link.BC.HH.SR.V", 67, 4},
                                                       {"5.Steel.Purlin", 206, 5},
                                                       {"6.EleType.SecLib", 53, 6}}));
    EXPECT_EQ(before.streams.at("Tools/Tools.Full/2.Steel.Purlin"),
              ToolBytes("Steel.Purlin", "purlin 1", 2, "span 6000"));

    tools.UnInitial();
    EXPECT_FALSE(IsModuleLoaded(member));
    fs::remove(member);
    {
        CTools reopened;
        ASSERT_TRUE(reopened.Initial(path.string())) << reopened.GetErrorText();
        EXPECT_EQ(CStream::GetOpenFlags(), 1);
        std::vector<Entry> expected = saved;
        for (Entry& e : expected)
            if (std::get<0>(e) == 206)
                e = Entry(206, std::get<1>(e), "", "", false);
        EXPECT_EQ(Entries(reopened), expected);
        CTool mats = reopened.GetFromID(1);
        ASSERT_TRUE(mats.IsValid());
        EXPECT_EQ(Data(mats)->loadedVersion, CVersion(2, 1, 0, 7));

        ASSERT_TRUE(reopened.Save()) << reopened.GetErrorText();
        const OleListing after = Dump();
        EXPECT_EQ(after.streams, before.streams); // every stream byte for byte
    }

    Put("MemberTools.so");
    CTools third;
    ASSERT_TRUE(third.Initial(path.string()));
    EXPECT_EQ(Entries(third), saved);
}

TEST_F(Project, AToolOfAnUnknownKeyIsKeptAndNeverLoadedIntoAnotherTool)
{
    const Bytes future = ToolBytes("Steel.Future", "new", 7, "new data");
    // Listed as a section tool, but its stream's key is unknown here.
    const Bytes odd = ToolBytes("Sec.Unknown", "odd", 8, "odd data");
    WriteProject(path, {true,
                        BasicBytes(2, 8, {{"7.Steel.Future", 300, 7}, {"8.Sec.Base.I", 0, 8}}),
                        {{"7.Steel.Future", future}, {"8.Sec.Base.I", odd}}});

    ASSERT_TRUE(tools.Load()) << tools.GetErrorText();
    EXPECT_EQ(Entries(tools), (std::vector<Entry>{{300, 7, "", "", false}, {0, 8, "", "", false}}));
    for (const std::string& line : TakeLog())
        EXPECT_EQ(line.find("create"), std::string::npos) << line;

    ASSERT_TRUE(tools.Save()) << tools.GetErrorText();
    const OleListing d = Dump();
    EXPECT_EQ(d.streams.at("Tools/Tools.Full/7.Steel.Future"), future);
    EXPECT_EQ(d.streams.at("Tools/Tools.Full/8.Sec.Base.I"), odd);
    const Basic basic = ParseBasic(d.streams.at("Tools/Tools.Basic"));
    EXPECT_EQ(basic.records, (std::vector<BasicRecord>{
                                 {"7.Steel.Future", 300, 7}, {"8.Sec.Base.I", 0, 8}, {"9.EleType.SecLib", 53, 9}}));
}

TEST_F(Project, CorruptProjectsReportFailureAndAreNeverReplaced)
{
    const Bytes mat = ToolBytes("EleType.Mat", "m", 1, "x");
    const Bytes name = BasicBytes(1, 1, {{"1.EleType.Mat", 45, 1}});
    Bytes badName = name;
    badName[12] = 0xFF; // the name's length, now far beyond the stream
    badName[15] = 0x7F;
    // Each refusal names the list's stream and what is wrong with it.
    const std::string list = std::string(kReadError) + "\n原因：工具表的数据流 Tools/Tools.Basic 已损坏：";
    const struct {
        const char* what;
        ProjectLayout layout;
        std::string error;
    } cases[] = {
        {"count beyond the records",
         {true, BasicBytes(1000000, 1, {{"1.EleType.Mat", 45, 1}}), {{"1.EleType.Mat", mat}}},
         list + "记载的工具数1000000与其长度不符"},
        {"negative count", {true, BasicBytes(-1, 1, {}), {}}, list + "记载的工具数-1与其长度不符"},
        {"count below the records",
         {true, BasicBytes(1, 2, {{"1.EleType.Mat", 45, 1}, {"2.Steel.Purlin", 206, 2}}), {}},
         list + "1条记录之后多出31字节"},
        {"name length beyond the stream", {true, badName, {}}, list + "第1条记录未能读出"},
        {"basic stream cut short",
         {true, Bytes(name.begin(), name.begin() + 6), {}},
         list + "记载的工具数1与其长度不符"},
        {"basic stream of two bytes", {true, Bytes(name.begin(), name.begin() + 2), {}}, list + "只有2字节"},
        {"no basic stream",
         {false, {}, {{"1.EleType.Mat", mat}}},
         std::string(kReadError) + "\n原因：项目文件中缺少工具表的数据流 Tools/Tools.Basic"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteProject(path, c.layout);
        const Bytes original = FileBytes(path);
        EXPECT_FALSE(tools.Load());
        EXPECT_EQ(tools.GetErrorText().str(), c.error);
        EXPECT_EQ(tools.GetToolNum(), 0);
        EXPECT_FALSE(tools.Save());
        EXPECT_EQ(FileBytes(path), original);
        EXPECT_FALSE(HoldsTempFiles(root));
    }

    // A library cut short costs only itself: the project opens with the
    // library at its defaults under its stored identifier, and says so.
    {
        WriteProject(path, {true, name, {{"1.EleType.Mat", Bytes(mat.begin(), mat.begin() + 40)}}});
        CMessageCollector said;
        ASSERT_TRUE(tools.Load()) << tools.GetErrorText();
        // Key 16 bytes, version 16, description 6: the identifier from
        // byte 38 of the 40 left.
        EXPECT_EQ(said.Joined().str(), "记录比其数据流长：数据流第38字节处还需读8字节，数据流只有40字节\n工具：EleType."
                                       "Mat\n数据流：1.EleType.Mat\n已改用缺省数据。");
        EXPECT_EQ(Entries(tools), (std::vector<Entry>{{45, 1, "Default", "", true}}));
    }

    // Files that are no compound file at all, or only part of one.
    WriteProject(path, {true, name, {{"1.EleType.Mat", mat}}});
    ASSERT_TRUE(tools.Load());
    const Bytes whole = FileBytes(path);
    // Each refusal, and the refused save after it, says what is damaged.
    for (size_t keep : {size_t(0), size_t(100), whole.size() / 2, whole.size() - 1}) {
        SCOPED_TRACE(keep);
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(whole.data()), std::streamsize(keep));
        const Bytes original = FileBytes(path);
        EXPECT_FALSE(tools.Load());
        const std::string refusal = tools.GetErrorText().str();
        EXPECT_EQ(refusal.rfind(std::string(kReadError) + "\n原因：", 0), 0u) << refusal;
        EXPECT_EQ(tools.GetToolNum(), 0);
        EXPECT_FALSE(tools.Save());
        EXPECT_EQ(tools.GetErrorText().str(), refusal);
        EXPECT_EQ(FileBytes(path), original);
    }

    // A missing file does not open, but a project may be saved there.
    fs::remove(path);
    EXPECT_FALSE(tools.Load());
    EXPECT_EQ(tools.GetErrorText().str(), kReadError + ("\n原因：文件 " + path.string() + " 不存在"));
    EXPECT_TRUE(tools.Save()) << tools.GetErrorText();
    EXPECT_TRUE(tools.Load());
}

// A library whose stream is of another tool, of an unknown key, or cannot be
// read once its plug-in is back, is read lazily when the project asks for it:
// the engineer is told which tool and stream failed, the library comes with
// its defaults under its stored identifier, and the list holds it.
// A library whose stream cannot be read starts from its defaults. When the
// stream holds another tool's data (two tools' streams swapped, or a key
// damaged), that data is the other tool's only copy: the next save keeps it
// byte for byte, and the defaults take a stream under a new identifier.
TEST_F(Project, ALibraryThatCannotBeReadLazilyFallsBackToItsDefaults)
{
    const Bytes mat = ToolBytes("EleType.Mat", "steels", 1, "Q235");
    const struct {
        const char* what;
        Bytes stream;
        bool pluginAtLoad;
        int64_t id; // of the library with its defaults
    } cases[] = {
        {"stream of another tool", ToolBytes("EleType.Crane", "cranes", 1, "10t"), true, 2},
        {"key changed in one byte, stream cut", Bytes(mat.begin(), mat.end() - 3), true, 2},
        {"data cut after the description", Bytes(mat.begin(), mat.end() - 9 - 4), false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes stream = c.stream;
        if (std::strcmp(c.what, "key changed in one byte, stream cut") == 0)
            stream[4 + 10] = 'm'; // EleType.Mat -> EleType.Mam
        WriteProject(path, {true, BasicBytes(1, 1, {{"1.EleType.Mat", 45, 1}}), {{"1.EleType.Mat", stream}}});
        tools.SetFileName(path.string());
        if (!c.pluginAtLoad)
            fs::remove(library);
        ASSERT_TRUE(tools.Load()) << tools.GetErrorText();
        EXPECT_EQ(Entries(tools), (std::vector<Entry>{{45, 1, "", "", false}}));
        if (!c.pluginAtLoad)
            library = Put("LibraryTools.so");
        TakeLog();

        CMessageCollector said;
        CTool mats = tools.GetTool(45);
        // A stream holding data of another kind is kept, and named with both
        // kinds; a key no tool has is named as the list names the tool.
        const bool foreign = c.id != 1;
        // The data cut after the description: key 16 bytes, version 16,
        // description 11, the identifier from byte 43 of the 47 left.
        const std::string why = foreign ? std::string("数据流中的数据不属于该工具")
                                        : "记录比其数据流长：数据流第43字节处还需读8字节，数据流只有47字节";
        EXPECT_EQ(said.Joined().str(),
                  why + "\n工具：EleType.Mat\n数据流：1.EleType.Mat\n已改用缺省数据。" +
                      (foreign ? "\n以下工具未能载入，其数据在保存项目时原样保留：\n工具：" +
                                     std::string(std::strcmp(c.what, "stream of another tool") == 0
                                                     ? "EleType.Mat\n数据流：1.EleType.Mat\n数据中记为：EleType.Crane"
                                                     : "EleType.Mat\n数据流：1.EleType.Mat")
                               : ""));
        ASSERT_TRUE(mats.IsValid());
        EXPECT_EQ(mats.GetID(), c.id);
        EXPECT_EQ(mats.GetDesc(), "Default");
        EXPECT_EQ(Data(mats)->payload, "");
        EXPECT_EQ(Data(mats)->loads, 0);
        EXPECT_TRUE(tools.Get(0) == mats);
        EXPECT_EQ(tools.GetToolNum(), 1);
        EXPECT_TRUE(tools.GetTool(45) == mats);
        EXPECT_EQ(said.Texts().size(), foreign ? 2u : 1u) << "told once";

        ASSERT_TRUE(tools.Save()) << tools.GetErrorText();
        const OleListing saved = Dump();
        const std::string own = "Tools/Tools.Full/" + std::to_string(c.id) + ".EleType.Mat";
        ASSERT_EQ(saved.streams.count(own), 1u);
        if (c.id == 1) {
            // The library's own stream, which it could not read, is kept as
            // it is while the defaults stay untouched; an edit replaces it
            // only when the engineer, asked, says so.
            EXPECT_EQ(saved.streams.at(own), stream) << "the library's defaults replaced it";
            Data(mats)->payload = "Q235 edited";
            {
                CMessageCollector no;
                ASSERT_TRUE(tools.Save()) << tools.GetErrorText();
                EXPECT_EQ(no.Texts().size(), 1u) << "asked once";
                EXPECT_EQ(Dump().streams.at(own), stream) << "replaced without asking";
            }
            CMessageCollector yes({IDYES});
            ASSERT_TRUE(tools.Save()) << tools.GetErrorText();
            EXPECT_NE(Dump().streams.at(own), stream);
        } else {
            EXPECT_NE(saved.streams.at(own), stream) << "the library's defaults";
        }
        if (c.id != 1) {
            ASSERT_EQ(saved.streams.count("Tools/Tools.Full/1.EleType.Mat"), 1u);
            EXPECT_EQ(saved.streams.at("Tools/Tools.Full/1.EleType.Mat"), stream);
        }
        tools.UnInitial();
    }
}

// A library that comes back without data says which library and why, with
// the path its stream was looked for at: the stream missing from the file,
// or the file no longer readable. The library's data the file holds under
// another name stays byte for byte at the next save, and a file that can no
// longer be read is not replaced by one with the library's defaults.
TEST_F(Project, ALibraryWithoutItsStreamSaysWhichAndWhy)
{
    const std::string where = "\n工具：EleType.Mat\n数据流：Tools/Tools.Full/1.EleType.Mat\n已改用缺省数据。";
    const Bytes own = ToolBytes("EleType.Mat", "steels", 7, "Q345 own row");
    const Bytes cut(own.begin(), own.end() - 3);
    WriteProject(path, {true, BasicBytes(1, 7, {{"1.EleType.Mat", 45, 1}}), {{"7.EleType.Mat", cut}}});
    ASSERT_TRUE(tools.Load()) << tools.GetErrorText();
    {
        CMessageCollector said;
        ASSERT_TRUE(tools.GetTool(45).IsValid());
        EXPECT_EQ(said.Joined().str(), "数据流在项目文件中缺失" + where);
    }
    ASSERT_TRUE(tools.Save()) << tools.GetErrorText();
    const OleListing saved = Dump();
    ASSERT_EQ(saved.streams.count("Tools/Tools.Full/7.EleType.Mat"), 1u);
    EXPECT_EQ(saved.streams.at("Tools/Tools.Full/7.EleType.Mat"), cut);
    tools.UnInitial();

    // Unreadable: the library asked for after the file was damaged.
    WriteProject(path, {true, BasicBytes(1, 1, {{"1.EleType.Mat", 45, 1}}), {{"1.EleType.Mat", own}}});
    tools.SetFileName(path.string());
    fs::remove(library);
    ASSERT_TRUE(tools.Load()) << tools.GetErrorText();
    library = Put("LibraryTools.so");
    TakeLog();
    const Bytes whole = FileBytes(path);
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(whole.data()), std::streamsize(whole.size() / 2));
    const Bytes damaged = FileBytes(path);
    {
        CMessageCollector said;
        ASSERT_TRUE(tools.GetTool(45).IsValid());
        const std::string text = said.Joined().str();
        EXPECT_EQ(text.rfind("项目文件未能读出：", 0), 0u) << text;
        EXPECT_GT(text.size(), std::string("项目文件未能读出：").size() + where.size()) << "the damage named";
        EXPECT_EQ(text.substr(text.size() - std::min(text.size(), where.size())), where);
    }
    EXPECT_FALSE(tools.Save());
    EXPECT_EQ(tools.GetErrorText().str().rfind(std::string(kReadError) + "\n原因：", 0), 0u) << tools.GetErrorText();
    EXPECT_EQ(FileBytes(path), damaged);
}

// A tool whose data names another kind than the list (a section's stored
// kind damaged) is unreadable, not silently another tool.
TEST_F(Project, AToolWhoseDataNamesAnotherKindIsUnreadable)
{
    WriteProject(path, {true,
                        BasicBytes(1, 1, {{"1.Steel.Purlin", 206, 1}}),
                        {{"1.Steel.Purlin", ToolBytes("Steel.Purlin", "purlin", 1, "stored kind 207")}}});
    {
        // It costs only itself: kept as it is, and named.
        CMessageCollector said;
        ASSERT_TRUE(tools.Load()) << tools.GetErrorText();
        EXPECT_EQ(said.Joined().str(), "以下工具未能载入，其数据在保存项目时原样保留：\n工具：Steel.Purlin\n"
                                       "数据流：1.Steel.Purlin\n原因：数据中记载的种类207与项目列表所记的"
                                       "Steel.Purlin不符");
        ASSERT_EQ(tools.GetToolNum(), 1);
        EXPECT_FALSE(tools.Get(0).IsValid());
    }

    WriteProject(path, {true,
                        BasicBytes(1, 1, {{"1.Steel.Purlin", 206, 1}}),
                        {{"1.Steel.Purlin", ToolBytes("Steel.Purlin", "purlin", 1, "stored kind 206")}}});
    ASSERT_TRUE(tools.Load()) << tools.GetErrorText();
    EXPECT_EQ(Entries(tools), (std::vector<Entry>{{206, 1, "purlin", "stored kind 206", true}}));
}

TEST_F(Project, SavingKeepsTheProjectsModeAndANewProjectGetsTheUsersDefault)
{
    const mode_t old = umask(022);
    AddDesign(tools, 206, "purlin", "span 6000");
    ASSERT_TRUE(tools.Save()) << tools.GetErrorText();
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
    for (mode_t mode : {0600u, 0640u}) {
        ASSERT_EQ(chmod(path.c_str(), mode), 0);
        ASSERT_TRUE(tools.Save()) << tools.GetErrorText();
        ASSERT_EQ(stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, mode);
    }
    umask(old);
}

// A stream renamed in the file's directory, or one whose key was damaged:
// the tool cannot be loaded, the engineer is told which (key and stream) when
// the project opens, and the next save keeps the stream byte for byte.
TEST_F(Project, ToolsThatDoNotLoadAreNamedAndTheirStreamsKept)
{
    AddDesign(tools, 206, "purlin", "span 6000");
    AddDesign(tools, 0, "I section", "I 400");
    ASSERT_TRUE(tools.Save()) << tools.GetErrorText();
    tools.UnInitial();
    tools.SetFileName(path.string());
    const Bytes good = FileBytes(path);

    // Names in the directory are UTF-16; the stream begins with its key.
    auto utf16 = [](const std::string& a) {
        std::string w;
        for (char c : a)
            w += std::string{c, '\0'};
        return w;
    };
    const std::string key = std::string("\x0c\0\0\0", 4) + "Steel.Purlin";
    const struct {
        const char* what;
        std::string from, to;
        std::string said;   // what the engineer is told
        const char* stream; // the damaged stream as it stays in the file
    } cases[] = {
        // The listed stream is missing (nothing of it to keep); the renamed
        // one is kept.
        {"stream renamed", utf16("1.Steel.Purlin"), utf16("1.Steel.Purlim"),
         "以下工具的数据流在项目文件中缺失，未能载入：\n工具：Steel.Purlin\n数据流：1.Steel.Purlin\n"
         "以下工具未能载入，其数据在保存项目时原样保留：\n工具：Steel.Purlin\n数据流：1.Steel.Purlim",
         "1.Steel.Purlim"},
        {"key damaged", key, std::string("\x0c\0\0\0", 4) + "Steel.Purlix",
         "以下工具未能载入，其数据在保存项目时原样保留：\n工具：Steel.Purlin\n数据流：1.Steel.Purlin",
         "1.Steel.Purlin"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes damaged = good;
        const auto at = std::search(damaged.begin(), damaged.end(), c.from.begin(), c.from.end());
        ASSERT_NE(at, damaged.end());
        std::copy(c.to.begin(), c.to.end(), at);
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(damaged.data()), std::streamsize(damaged.size()));
        const OleListing before = Dump();
        const std::string stream = std::string("Tools/Tools.Full/") + c.stream;
        ASSERT_EQ(before.streams.count(stream), 1u);

        CMessageCollector said;
        ASSERT_TRUE(tools.Load()) << tools.GetErrorText();
        EXPECT_EQ(said.Joined().str(), c.said);
        EXPECT_TRUE(tools.GetFromID(2).IsValid()) << "the other tool loads";

        ASSERT_TRUE(tools.Save()) << tools.GetErrorText();
        const OleListing after = Dump();
        ASSERT_EQ(after.streams.count(stream), 1u);
        EXPECT_EQ(after.streams.at(stream), before.streams.at(stream));
        EXPECT_EQ(after.streams.at("Tools/Tools.Full/2.Sec.Base.I"),
                  before.streams.at("Tools/Tools.Full/2.Sec.Base.I"));
        tools.UnInitial();
        tools.SetFileName(path.string());
    }
}

// A save through a symbolic link replaces the file it points at, from beside
// that file and with its mode, and the link stays; a dangling link names the
// file to create, unless its folder does not exist.
TEST_F(Project, SavingThroughASymbolicLinkWritesItsTarget)
{
    const fs::path real = root / "real";
    fs::create_directory(real);
    const fs::path target = real / "p.qvt";
    tools.SetFileName(target.string());
    AddDesign(tools, 206, "purlin", "span 6000");
    ASSERT_TRUE(tools.Save()) << tools.GetErrorText();
    ASSERT_EQ(chmod(target.c_str(), 0640), 0);
    const std::vector<std::string> realBefore = FolderNames(real);

    const fs::path link = root / "link.qvt";
    fs::create_symlink("real/p.qvt", link);
    tools.SetFileName(link.string());
    AddDesign(tools, 206, "purlin 2", "span 7500");
    ASSERT_TRUE(tools.Save()) << tools.GetErrorText();
    EXPECT_TRUE(fs::is_symlink(link));
    struct stat st;
    ASSERT_EQ(stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(FolderNames(real), realBefore) << "no temporary file left";
    const OleListing d = ReadWithOlefile(target, root);
    EXPECT_EQ(d.streams.count("Tools/Tools.Full/3.Steel.Purlin"), 1u);

    // Dangling, into a folder that exists: the target is made.
    const fs::path fresh = root / "fresh.qvt";
    fs::create_symlink(real / "new.qvt", fresh);
    tools.SetFileName(fresh.string());
    ASSERT_TRUE(tools.Save()) << tools.GetErrorText();
    EXPECT_TRUE(fs::is_symlink(fresh));
    EXPECT_EQ(ReadWithOlefile(real / "new.qvt", root).streams.count("Tools/Tools.Full/3.Steel.Purlin"), 1u);

    // Dangling, into a folder that does not exist: refused as a failed save.
    const fs::path lost = root / "lost.qvt";
    fs::create_symlink(root / "none" / "p.qvt", lost);
    tools.SetFileName(lost.string());
    EXPECT_FALSE(tools.Save());
    EXPECT_EQ(tools.GetErrorText().str(),
              kWriteError + std::string("\n原因：文件或其所在的文件夹不存在\n没有写出任何文件。"));
    EXPECT_TRUE(fs::is_symlink(lost));
    EXPECT_FALSE(fs::exists(root / "none"));
}

TEST_F(Project, FailedSavesLeaveThePreviousFileIntact)
{
    CTool purlin = AddDesign(tools, 206, "purlin", "span 6000");
    ASSERT_TRUE(tools.Save());

    // An item fails half way through its data: it costs only itself, and
    // the file keeps what it held of it.
    Data(purlin)->payload = "fail";
    {
        CMessageCollector said;
        EXPECT_TRUE(tools.Save()) << tools.GetErrorText();
        EXPECT_EQ(said.Joined().str(), std::string("项目已保存，但以下工具的数据无法写出，未能保存：\n工具：Steel."
                                                   "Purlin\n数据流：1.Steel.Purlin\n原因：") +
                                           kWriteError + "\n项目文件中保留该工具上次保存的数据。");
    }
    EXPECT_EQ(Dump().streams.at("Tools/Tools.Full/1.Steel.Purlin"),
              ToolBytes("Steel.Purlin", "purlin", 1, "span 6000"));
    EXPECT_FALSE(HoldsTempFiles(root));
    Data(purlin)->payload = "span 9000";
    ASSERT_TRUE(tools.Save()) << tools.GetErrorText();
    const Bytes saved = FileBytes(path);
    const std::string kept = "\n磁盘上的项目文件 " + path.string() + " 保持原样，未被改动。";

    // The temporary file cannot be made.
    const fs::path temp = root / (".p.qvt." + TempFileMark() + ".save");
    fs::create_directories(temp / "in the way");
    EXPECT_FALSE(tools.Save());
    EXPECT_EQ(tools.GetErrorText().str(),
              kWriteError + ("\n原因：保存用的临时文件 " + temp.string() + " 已被占用且无法删除") + kept);
    EXPECT_EQ(FileBytes(path), saved);
    fs::remove_all(temp);

    // A save past the file size limit (ulimit -f), in a child process: the
    // program is not killed, the save fails with the write error, and neither
    // temporary file is left.
    const std::vector<std::string> before = FolderNames(root);
    {
        Data(purlin)->payload = CString(std::string(20000, 'x').c_str());
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            signal(SIGXFSZ, SIG_DFL);
            const struct rlimit lim = {8192, 8192};
            setrlimit(RLIMIT_FSIZE, &lim);
            // The system's word for it, and the file on disk as it was.
            const bool failed =
                !tools.Save() && tools.GetErrorText().str() == kWriteError + ("\n原因：文件超出系统允许的大小" + kept);
            _exit(failed ? 0 : 1);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status)) << "signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0);
        EXPECT_EQ(FileBytes(path), saved);
        EXPECT_EQ(FolderNames(root), before);
        Data(purlin)->payload = "span 9000";
    }

    // A folder its user may not write (as another user than root, whom
    // permissions do not stop, in a child process): the folder is named as
    // the cause, and the file on disk is as it was.
    {
        ASSERT_EQ(chmod(root.c_str(), 0555), 0);
        ASSERT_EQ(chmod(path.c_str(), 0644), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            const bool other = getuid() != 0 || (setgid(65534) == 0 && setuid(65534) == 0);
            const bool said = !tools.Save() && tools.GetErrorText().str() ==
                                                   kWriteError + ("\n原因：项目文件所在的文件夹 " + root.string() +
                                                                  " 无法写入（没有权限）" + kept);
            if (!said)
                std::fprintf(stderr, "said: %s\n", tools.GetErrorText().c_str());
            _exit(other && said ? 0 : 1);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_EQ(chmod(root.c_str(), 0700), 0);
        EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0);
        EXPECT_EQ(FileBytes(path), saved);
        EXPECT_EQ(FolderNames(root), before);
    }

    // A folder that does not exist.
    tools.SetFileName((root / "nowhere" / "p.qvt").string());
    EXPECT_FALSE(tools.Save());
    EXPECT_EQ(tools.GetErrorText().str(),
              kWriteError + std::string("\n原因：文件或其所在的文件夹不存在\n没有写出任何文件。"));
    EXPECT_FALSE(fs::exists(root / "nowhere"));

    // A save killed part way leaves its temporary files: the next save
    // removes them, and nothing of the engineer's that looks like one.
    tools.SetFileName(path.string());
    std::ofstream(root / "~p.qvt") << "the engineer's own";
    std::ofstream(root / ".p.qvt.ab12Cd") << "the engineer's own";
    const pid_t killed = fork();
    ASSERT_GE(killed, 0);
    if (killed == 0) {
        std::ofstream(root / (".p.qvt." + TempFileMark() + ".save")) << "half a project";
        CReplaceFile half(path.string());
        raise(SIGKILL);
    }
    waitpid(killed, nullptr, 0);
    ASSERT_EQ(FolderNames(root).size(), before.size() + 4);
    ASSERT_TRUE(tools.Save()) << tools.GetErrorText();
    std::vector<std::string> expected = before;
    expected.push_back("~p.qvt");
    expected.push_back(".p.qvt.ab12Cd");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FolderNames(root), expected);
    EXPECT_EQ(Dump().streams.at("Tools/Tools.Full/1.Steel.Purlin"),
              ToolBytes("Steel.Purlin", "purlin", 1, "span 9000"));
}

// A save onto a full disk names the full disk, whatever step of the write
// met it. The disk is a small file system of the test's own (a mount
// namespace, in a child process), its free space set below the project's
// size a page at a time down to one page, so that the write runs out in the
// streams, in the directory or in the final flush.
TEST_F(Project, ASaveOntoAFullDiskSaysTheDiskIsFull)
{
    const fs::path disk = root / "disk";
    fs::create_directory(disk);
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(fds[0]);
        const uid_t uid = getuid();
        const gid_t gid = getgid();
        if (unshare(CLONE_NEWNS) != 0) {
            // Without the right to mount, a user namespace of our own gives it.
            if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
                _exit(2);
            std::ofstream("/proc/self/setgroups") << "deny";
            std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
            std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
        }
        if (mount("none", disk.c_str(), "tmpfs", 0, "size=4m") != 0)
            _exit(2);
        const fs::path project = disk / "p.qvt";
        tools.SetFileName(project.string());
        std::vector<CTool> designs;
        for (int k = 0; k < 40; ++k)
            designs.push_back(AddDesign(tools, 206, "purlin", CString(std::string(k % 4 ? 300 : 9000, 'a').c_str())));
        if (!tools.Save())
            _exit(3);
        const auto size = static_cast<size_t>(fs::file_size(project));
        std::string out;
        for (size_t pages = size / 4096; pages >= 1; --pages) {
            struct statvfs st {};
            statvfs(disk.c_str(), &st);
            const size_t free = static_cast<size_t>(st.f_bavail) * st.f_frsize;
            if (free > pages * 4096)
                std::ofstream(disk / "filler", std::ios::binary | std::ios::app)
                    << std::string(free - pages * 4096, 'f');
            for (CTool& d : designs)
                Data(d)->payload += "b";
            // The cause the refusal gives, and whether it says the file is
            // as it was.
            std::string line = "saved";
            if (!tools.Save()) {
                const std::string text = tools.GetErrorText().str();
                const size_t why = text.find("原因：");
                line = why == std::string::npos ? text : text.substr(why, text.find('\n', why) - why);
                if (text.find("\n磁盘上的项目文件 " + project.string() + " 保持原样，未被改动。") != std::string::npos)
                    line += ", kept";
            }
            out += line + "\n";
        }
        (void)!write(fds[1], out.data(), out.size());
        _exit(0);
    }
    close(fds[1]);
    std::string said;
    char buf[4096];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;)
        said.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 2)
        GTEST_SKIP() << "no file system of the test's own can be mounted here";
    ASSERT_EQ(WEXITSTATUS(status), 0);
    // Every level said the same: the disk is full, and the file is as it was.
    std::istringstream lines(said);
    int levels = 0;
    for (std::string line; std::getline(lines, line); ++levels)
        EXPECT_EQ(line, "原因：磁盘空间不足, kept") << "level " << levels;
    EXPECT_GE(levels, 10);
}

TEST_F(Project, APathThatIsNoProjectFileIsRefusedSayingWhyAndWhere)
{
    const fs::path dir = root / "a folder.qvt";
    fs::create_directories(dir);
    const fs::path fifo = root / "pipe.qvt";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const fs::path loop = root / "loop.qvt";
    fs::create_symlink(root / "loop2.qvt", loop);
    fs::create_symlink(loop, root / "loop2.qvt");
    const fs::path dangling = root / "dangling.qvt";
    fs::create_symlink(root / "gone.qvt", dangling);
    // A sparse file one byte past 4 GiB: no project is that large.
    const fs::path huge = root / "huge.qvt";
    {
        std::ofstream(huge.string()).put('x');
        ASSERT_EQ(truncate(huge.c_str(), (off_t(1) << 32) + 1), 0);
    }
    const std::string read(kReadError);
    const struct {
        fs::path file;
        std::string why;
    } cases[] = {
        {root / "missing.qvt", "文件 " + (root / "missing.qvt").string() + " 不存在"},
        {dir, dir.string() + " 是文件夹，不是文件"},
        {fifo, fifo.string() + " 不是普通文件（而是管道、设备或套接字），不能作为项目文件打开"},
        {"/dev/zero", "/dev/zero 不是普通文件（而是管道、设备或套接字），不能作为项目文件打开"},
        {loop, "符号链接 " + loop.string() + " 成环，指不到任何文件"},
        {dangling, "符号链接 " + dangling.string() + " 所指的文件不存在"},
        {huge, "文件 " + huge.string() + " 大于4 GiB（4294967297字节），不是项目文件"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.string());
        // In a child that a stuck open cannot hold past its alarm: a pipe
        // with no writer must be refused, never waited on.
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            alarm(20);
            CTools other;
            other.SetFileName(c.file.string());
            const bool said = !other.Load() && other.GetErrorText().str() == read + "\n原因：" + c.why;
            _exit(said ? 0 : 1);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFEXITED(status)) << "stuck or killed: signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        EXPECT_EQ(WEXITSTATUS(status), 0);
        tools.SetFileName(c.file.string());
        EXPECT_FALSE(tools.Load());
        EXPECT_EQ(tools.GetErrorText().str(), read + "\n原因：" + c.why);
        // And the storage itself says the same to whoever opens it.
        CStorage file;
        EXPECT_FALSE(file.OpenFile(c.file.string()));
        EXPECT_EQ(CStorage::ReadDamage().str(), c.why);
    }
    // A readable regular file has no such problem.
    EXPECT_EQ(CStorage::FileProblem(huge.string() + "x").str(), "文件 " + huge.string() + "x 不存在");
    fs::resize_file(huge, 10);
    EXPECT_TRUE(CStorage::FileProblem(huge.string()).IsEmpty());
}

TEST_F(Project, LibraryToolsAreSharedAndDesignToolsAreNew)
{
    CTool mats = tools.GetTool(45);
    ASSERT_TRUE(mats.IsValid());
    EXPECT_TRUE(tools.GetTool(45) == mats);
    EXPECT_EQ(tools.GetToolNum(), 1);
    EXPECT_EQ(mats.GetID(), 1);

    CTool a = tools.GetTool(206);
    CTool b = tools.GetTool(206);
    ASSERT_TRUE(a.IsValid() && b.IsValid());
    EXPECT_TRUE(a != b);
    EXPECT_EQ(tools.GetToolNum(), 1);

    tools.AddTool(a);
    tools.AddTool(mats); // library tools are in the list already
    tools.AddTool(b);
    EXPECT_EQ(tools.GetToolNum(), 3);
    EXPECT_EQ(a.GetID(), 2);
    EXPECT_EQ(b.GetID(), 3);
    EXPECT_TRUE(tools.GetFromID(3) == b);
    EXPECT_FALSE(tools.GetFromID(99).IsValid());

    tools.RemoveTool(99);
    EXPECT_EQ(tools.GetToolNum(), 3);
    tools.RemoveTool(2);
    EXPECT_EQ(tools.GetToolNum(), 2);
    EXPECT_TRUE(tools.Get(1) == b);
    EXPECT_FALSE(tools.Get(2).IsValid());
    EXPECT_FALSE(tools.Get(-1).IsValid());

    // Copies of a list share its tools.
    {
        CTools copy(tools);
        CTools assigned;
        assigned.GetTool(46);
        assigned = tools;
        EXPECT_TRUE(copy.Get(0) == mats);
        EXPECT_TRUE(assigned.Get(1) == b);
        EXPECT_EQ(assigned.GetToolNum(), 2);
        EXPECT_EQ(assigned.GetFileName(), tools.GetFileName());
    }
    EXPECT_TRUE(tools.Get(0) == mats);

    // The list is current for the whole process while installed.
    {
        CTools other;
        CTools::SetTools(&other);
        EXPECT_EQ(CTools::GetTools(), &other);
    }
    EXPECT_EQ(CTools::GetTools(), nullptr);
}

// Closing a project lets the designs go before the libraries they may hold
// entries of, whatever the order of the list.
TEST_F(Project, ClosingReleasesDesignsBeforeLibraries)
{
    CTool mats = tools.GetTool(45);
    ASSERT_TRUE(mats.IsValid());
    AddDesign(tools, 206, "a", "");
    CTool crane = tools.GetTool(46);
    AddDesign(tools, 206, "b", "");
    mats.Release();
    crane.Release();
    TakeLog();
    tools.UnInitial();
    std::vector<std::string> deletes;
    for (const std::string& line : TakeLog())
        if (line.find(" delete ") != std::string::npos)
            deletes.push_back(line.substr(line.find(" delete ") + 8));
    EXPECT_EQ(deletes, (std::vector<std::string>{"206", "206", "45", "46"}));
}

TEST_F(Project, AMissingLibraryIsListedAndLoadedOnceItsPluginIsBack)
{
    {
        CTool mats = tools.GetTool(45);
        mats.SetDesc("steels");
        Data(mats)->payload = "Q235";
        AddDesign(tools, 206, "purlin", "span 6000");
    }
    ASSERT_TRUE(tools.Save());
    tools.UnInitial();
    fs::remove(library);

    ASSERT_TRUE(tools.Initial(path.string()));
    EXPECT_FALSE(tools.GetTool(45).IsValid());
    // A library asked for without its plug-in is listed under its type and
    // a fresh identifier.
    EXPECT_FALSE(tools.GetTool(46).IsValid());
    ASSERT_EQ(tools.GetToolNum(), 4);
    EXPECT_EQ(tools.Get(3).TempType(), 46);
    EXPECT_EQ(tools.Get(3).TempID(), 4);
    ASSERT_TRUE(tools.Save());
    const Basic basic = ParseBasic(Dump().streams.at("Tools/Tools.Basic"));
    // Only the library that joined the project took an identifier: asking
    // for the stored one again takes none.
    EXPECT_EQ(basic.last, 4);
    EXPECT_EQ(basic.records.back(), (BasicRecord{"4.EleType.Crane", 46, 4}));

    Put("LibraryTools.so");
    CTool mats = tools.GetTool(45);
    ASSERT_TRUE(mats.IsValid());
    EXPECT_EQ(mats.GetID(), 1);
    EXPECT_EQ(mats.GetDesc(), "steels");
    EXPECT_EQ(Data(mats)->payload, "Q235");
    EXPECT_TRUE(tools.Get(0) == mats);
    EXPECT_EQ(tools.GetToolNum(), 4);
}

TEST_F(Project, AToolLoadingFetchesALibraryStoredAfterIt)
{
    {
        AddDesign(tools, 206, "purlin", "need 45");
        CTool mats = tools.GetTool(45);
        Data(mats)->payload = "Q235";
    }
    ASSERT_TRUE(tools.Save());
    tools.UnInitial();

    CTools reopened;
    CTools::SetTools(&reopened);
    ASSERT_TRUE(reopened.Initial(path.string())) << reopened.GetErrorText();
    ASSERT_EQ(reopened.GetToolNum(), 3);
    CTool purlin = reopened.Get(0);
    CTool mats = reopened.Get(1);
    ASSERT_TRUE(purlin.IsValid() && mats.IsValid());
    EXPECT_EQ(Data(purlin)->fetched, "Q235");
    EXPECT_EQ(Data(mats)->loads, 1);
    EXPECT_EQ(mats.GetID(), 2);
    CTools::SetTools(nullptr);
}

// A design that asks for a library while it prepares or is written (a section
// wanting its material) grows the list under the save's feet: the save must
// neither crash nor leave the new library out of the file.
TEST_F(Project, ToolsAddedWhileSavingAreSavedWithTheProject)
{
    CTools::SetTools(&tools);
    AddDesign(tools, 206, "purlin", "save needs 47");
    AddDesign(tools, 207, "girt", "presave needs 48");
    const int before = tools.GetToolNum();
    ASSERT_TRUE(tools.Save()) << tools.GetErrorText();
    EXPECT_EQ(tools.GetToolNum(), before + 3); // 47, 48 and the section library
    tools.UnInitial();

    CTools reopened;
    CTools::SetTools(&reopened);
    ASSERT_TRUE(reopened.Initial(path.string())) << reopened.GetErrorText();
    std::vector<int32_t> types;
    for (int i = 0; i < reopened.GetToolNum(); ++i)
        types.push_back(reopened.Get(i).GetType());
    EXPECT_NE(std::find(types.begin(), types.end(), 47), types.end());
    EXPECT_NE(std::find(types.begin(), types.end(), 48), types.end());
    CTools::SetTools(nullptr);
}

TEST_F(Project, ElementsOutsideToolsAreKeptAndSaveAsCarriesMissingTools)
{
    {
        CStorage file, extra;
        ASSERT_TRUE(file.CreateFile(path.string()));
        CStream other;
        ASSERT_TRUE(other.Create("Other", file));
        other << int32_t(12345);
        other.Release();
        ASSERT_TRUE(extra.Create("Extra", file));
        CStream inner;
        ASSERT_TRUE(inner.Create("Inner", extra));
        inner << CString("kept");
        inner.Release();
        extra.Release();
        ASSERT_TRUE(file.Commit());
    }
    ASSERT_TRUE(tools.Load()); // a compound file without tools is an empty project
    AddDesign(tools, 206, "purlin", "span 6000");
    ASSERT_TRUE(tools.Save());
    const OleListing first = Dump();
    EXPECT_EQ(first.streams.at("Other"), (Bytes{0x39, 0x30, 0, 0}));
    EXPECT_EQ(first.streams.at("Extra/Inner"), (Bytes{4, 0, 0, 0, 'k', 'e', 'p', 't', 0}));

    tools.UnInitial();
    fs::remove(member);
    ASSERT_TRUE(tools.Initial(path.string()));
    const fs::path copy = root / "copy.qvt";
    tools.SetFileName(copy.string());
    ASSERT_TRUE(tools.Save());
    const OleListing second = ReadWithOlefile(copy, root);
    EXPECT_EQ(second.streams.at("Tools/Tools.Full/1.Steel.Purlin"),
              first.streams.at("Tools/Tools.Full/1.Steel.Purlin"));
}

// Saved under the name of another project, a tool that did not load keeps
// the stream it was read from, not the replaced file's stream of the same
// name (which belongs to another project).
TEST_F(Project, SaveAsOverAnotherProjectKeepsTheUnloadedToolsOwnStream)
{
    AddDesign(tools, 206, "purlin", "span 6000");
    ASSERT_TRUE(tools.Save()) << tools.GetErrorText();
    const Bytes own = Dump().streams.at("Tools/Tools.Full/1.Steel.Purlin");
    const fs::path other = root / "other.qvt";
    tools.UnInitial();
    tools.SetFileName(other.string());
    AddDesign(tools, 206, "purlin", "span 9000");
    ASSERT_TRUE(tools.Save()) << tools.GetErrorText();
    ASSERT_NE(ReadWithOlefile(other, root).streams.at("Tools/Tools.Full/1.Steel.Purlin"), own);
    tools.UnInitial();

    fs::remove(member);
    CMessageCollector said;
    ASSERT_TRUE(tools.Initial(path.string()));
    ASSERT_FALSE(tools.Get(0).IsValid());
    tools.SetFileName(other.string());
    ASSERT_TRUE(tools.Save()) << tools.GetErrorText();
    EXPECT_EQ(ReadWithOlefile(other, root).streams.at("Tools/Tools.Full/1.Steel.Purlin"), own);
}

// Damages the file where olefile finds the bytes (see ole_poke.py); the
// line the script prints.
std::string Poke(const fs::path& file, const char* what, const std::string& element, size_t offset, const Bytes& bytes)
{
    std::string hex;
    for (uint8_t b : bytes) {
        char two[3];
        std::snprintf(two, sizeof two, "%02x", b);
        hex += two;
    }
    int status = -1;
    std::string out = qdtest::RunScript(
        {QD_TEST_SOURCE_DIR "/ole_poke.py", file.string(), what, element, std::to_string(offset), hex}, &status);
    out += "rc=" + std::to_string(status) + "\n";
    EXPECT_NE(out.find("rc=0"), std::string::npos) << out;
    return out.substr(0, out.find('\n'));
}

// Copies and damages files as the jobs say, one a line: source, copy, verb,
// element, offset and hex bytes split by tabs (see ole_poke.py batch); the
// line the script prints for each job.
std::vector<std::string> PokeCopies(const std::string& jobs)
{
    const fs::path jobFile = fs::path(jobs.substr(0, jobs.find('\t'))).parent_path() / "poke.jobs";
    std::ofstream(jobFile) << jobs;
    std::istringstream out(
        qdtest::RunScript({QD_TEST_SOURCE_DIR "/ole_poke.py", "batch", jobFile.string()}, nullptr, true));
    std::vector<std::string> lines;
    for (std::string line; std::getline(out, line);)
        lines.push_back(line);
    return lines;
}

// The name field of a directory entry: the name in UTF-16 (64 bytes), then
// its byte count with the closing zero.
Bytes EntryName(const std::string& name)
{
    Bytes b(64, 0);
    for (size_t k = 0; k < name.size(); ++k)
        b[2 * k] = static_cast<uint8_t>(name[k]);
    const uint16_t n = static_cast<uint16_t>(2 * name.size() + 2);
    b.push_back(static_cast<uint8_t>(n));
    b.push_back(static_cast<uint8_t>(n >> 8));
    return b;
}

Bytes Int64Bytes(int64_t v)
{
    Bytes b(8);
    std::memcpy(b.data(), &v, 8);
    return b;
}

// Where a test item's stored identifier lies in its stream: after the key,
// the version (four integers) and the description.
size_t StoredIdAt(const char* key, const char* desc)
{
    return 4 + std::strlen(key) + 1 + 16 + 4 + std::strlen(desc) + 1;
}

// The design payloads of a project file as olefile reads it, by stream.
std::map<std::string, std::string> Payloads(const OleListing& d)
{
    std::map<std::string, std::string> payloads;
    for (const auto& [name, bytes] : d.streams) {
        if (name.find("Steel.") == std::string::npos)
            continue;
        ByteReader r(bytes);
        r.Str();
        for (int k = 0; k < 4; ++k)
            r.Get<int32_t>();
        r.Str();
        r.Get<int64_t>();
        payloads[name] = r.Str();
    }
    return payloads;
}

// Two tools stored under one identifier (the later one's stored identifier
// damaged to the earlier one's, or the list's counter set below the stored
// identifiers, so that a new tool takes an identifier the project holds)
// would be written into one stream at the next save, and one of them lost
// without a word. The later tool takes a free identifier, and a renumbered
// tool is named.
TEST_F(Project, ToolsNeverShareAnIdentifierOrAStream)
{
    AddDesign(tools, 206, "a", "span 6000");
    AddDesign(tools, 206, "b", "span 7500");
    ASSERT_TRUE(tools.Save()) << tools.GetErrorText();
    tools.UnInitial();
    const Bytes good = FileBytes(path);
    const std::map<std::string, std::string> stored = Payloads(Dump());
    ASSERT_EQ(stored.size(), 2u);

    for (const bool counter : {false, true}) {
        SCOPED_TRACE(counter ? "counter below the identifiers" : "stored identifier of another tool");
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(good.data()), std::streamsize(good.size()));
        if (counter)
            Poke(path, "stream", "Tools/Tools.Basic", 4, Int64Bytes(1));
        else
            Poke(path, "stream", "Tools/Tools.Full/2.Steel.Purlin", StoredIdAt("Steel.Purlin", "b"), Int64Bytes(1));
        tools.SetFileName(path.string());
        CMessageCollector said;
        ASSERT_TRUE(tools.Load()) << tools.GetErrorText();
        if (counter) {
            EXPECT_TRUE(said.Texts().empty()) << said.Joined().str();
            AddDesign(tools, 206, "c", "span 9000");
        } else {
            EXPECT_EQ(said.Joined().str(),
                      "以下工具的编号与项目中另一工具相同，已改用新的编号：\n工具：Steel.Purlin"
                      "\n数据流：2.Steel.Purlin\n与 1.Steel.Purlin 编号相同，改存为 4.Steel.Purlin");
        }
        std::set<int64_t> ids;
        for (int i = 0; i < tools.GetToolNum(); ++i)
            ids.insert(tools.Get(i).GetID());
        EXPECT_EQ(ids.size(), size_t(tools.GetToolNum()));
        ASSERT_TRUE(tools.Save()) << tools.GetErrorText();
        std::multiset<std::string> payloads, expected;
        for (const auto& [name, payload] : Payloads(Dump()))
            payloads.insert(payload);
        for (const auto& [name, payload] : stored)
            expected.insert(payload);
        if (counter)
            expected.insert("span 9000");
        EXPECT_EQ(payloads, expected);
        tools.UnInitial();
    }
}

// A library whose list record names another identifier than its stream's
// ("1.EleType.Mat" listed as "7.EleType.Mat") comes back from its own
// stream, not with its defaults under a name that is not in the file while
// the engineer's own steel is left unused.
TEST_F(Project, ALibraryWhoseRecordNamesAnotherIdentifierLoadsItsOwnStream)
{
    {
        CTool mats = tools.GetTool(45);
        mats.SetDesc("steels");
        Data(mats)->payload = "Q235 Q345 own";
    }
    ASSERT_TRUE(tools.Save()) << tools.GetErrorText();
    tools.UnInitial();
    const Bytes own = Dump().streams.at("Tools/Tools.Full/1.EleType.Mat");
    // Count, counter, then the record: name "1.EleType.Mat", type, id.
    Poke(path, "stream", "Tools/Tools.Basic", 4 + 8 + 4, {'7'});
    Poke(path, "stream", "Tools/Tools.Basic", 4 + 8 + 4 + 13 + 1 + 4, Int64Bytes(7));
    tools.SetFileName(path.string());
    CMessageCollector said;
    ASSERT_TRUE(tools.Load()) << tools.GetErrorText();
    CTool mats = tools.GetTool(45);
    ASSERT_TRUE(mats.IsValid());
    EXPECT_EQ(Data(mats)->payload, "Q235 Q345 own");
    EXPECT_TRUE(said.Texts().empty()) << said.Joined().str();
    ASSERT_TRUE(tools.Save()) << tools.GetErrorText();
    EXPECT_EQ(Dump().streams.at("Tools/Tools.Full/1.EleType.Mat"), own);
}

// A library's stream and a design tool's stream with their names swapped:
// each stream is named as the tool whose data it holds, and both come back
// byte for byte at the next save.
TEST_F(Project, SwappedLibraryAndDesignStreamsAreNamedAsWhatTheyHold)
{
    SaveOwnLibraryAndPurlins("Q235 Q345 own", {"span 6000"});
    const OleListing good = Dump();
    Poke(path, "entry", "Tools/Tools.Full/1.EleType.Mat", 0, EntryName("2.Steel.Purlix"));
    Poke(path, "entry", "Tools/Tools.Full/2.Steel.Purlin", 0, EntryName("1.EleType.Mat"));
    Poke(path, "entry", "Tools/Tools.Full/2.Steel.Purlix", 0, EntryName("2.Steel.Purlin"));

    tools.SetFileName(path.string());
    CMessageCollector said;
    ASSERT_TRUE(tools.Load()) << tools.GetErrorText();
    EXPECT_TRUE(said.Said("工具：Steel.Purlin\n数据流：1.EleType.Mat")) << said.Joined().str();
    EXPECT_TRUE(said.Said("工具：EleType.Mat\n数据流：2.Steel.Purlin")) << said.Joined().str();
    tools.GetTool(45);
    ASSERT_TRUE(tools.Save()) << tools.GetErrorText();
    const OleListing saved = Dump();
    EXPECT_EQ(saved.streams.at("Tools/Tools.Full/1.EleType.Mat"), good.streams.at("Tools/Tools.Full/2.Steel.Purlin"));
    EXPECT_EQ(saved.streams.at("Tools/Tools.Full/2.Steel.Purlin"), good.streams.at("Tools/Tools.Full/1.EleType.Mat"));
    tools.UnInitial();

    // The library asked for by a tool loaded before it: named the same way.
    tools.SetFileName(path.string());
    AddDesign(tools, 0, "first", "need 45");
    SaveOwnLibraryAndPurlins("Q235 Q345 own", {"span 6000"});
    Poke(path, "entry", "Tools/Tools.Full/2.EleType.Mat", 0, EntryName("3.Steel.Purlix"));
    Poke(path, "entry", "Tools/Tools.Full/3.Steel.Purlin", 0, EntryName("2.EleType.Mat"));
    Poke(path, "entry", "Tools/Tools.Full/3.Steel.Purlix", 0, EntryName("3.Steel.Purlin"));
    tools.SetFileName(path.string());
    CTools::SetTools(&tools);
    CMessageCollector again;
    ASSERT_TRUE(tools.Load()) << tools.GetErrorText();
    CTools::SetTools(nullptr);
    EXPECT_TRUE(again.Said("工具：Steel.Purlin\n数据流：2.EleType.Mat")) << again.Joined().str();
    EXPECT_TRUE(again.Said("工具：EleType.Mat\n数据流：3.Steel.Purlin")) << again.Joined().str();
}

// A list record whose type is damaged to a library's, listed before the
// project's own library of that type: the tools bind to the library whose
// stream holds its data, never to defaults made for the damaged record,
// and the damaged record is named as the tool its stream holds and kept.
TEST_F(Project, ARecordGivenALibrarysTypeDoesNotShadowTheLibrary)
{
    AddDesign(tools, 0, "first", "need 45");
    AddDesign(tools, 206, "purlin", "span 6000");
    SaveOwnLibraryAndPurlins("Q235 Q345 own", {});
    const OleListing good = Dump();
    // The purlin's record takes the library's type: count, counter, then
    // name, type and identifier of each record.
    const Basic basic = ParseBasic(good.streams.at("Tools/Tools.Basic"));
    size_t at = 4 + 8;
    bool found = false;
    for (const BasicRecord& r : basic.records) {
        at += 4 + r.name.size() + 1;
        if (r.name == "2.Steel.Purlin") {
            found = true;
            break;
        }
        at += 4 + 8;
    }
    ASSERT_TRUE(found);
    int32_t mats = 45;
    Bytes type(4);
    std::memcpy(type.data(), &mats, 4);
    Poke(path, "stream", "Tools/Tools.Basic", at, type);

    tools.SetFileName(path.string());
    CTools::SetTools(&tools);
    CMessageCollector said;
    ASSERT_TRUE(tools.Load()) << tools.GetErrorText();
    CTool first = tools.GetFromID(1);
    ASSERT_TRUE(first.IsValid());
    EXPECT_EQ(Data(first)->fetched, "Q235 Q345 own");
    CTool library = tools.GetTool(45);
    CTools::SetTools(nullptr);
    ASSERT_TRUE(library.IsValid());
    EXPECT_EQ(Data(library)->payload, "Q235 Q345 own");
    EXPECT_EQ(said.Joined().str(),
              "以下工具未能载入，其数据在保存项目时原样保留：\n工具：Steel.Purlin\n数据流：2.Steel.Purlin");
    ASSERT_TRUE(tools.Save()) << tools.GetErrorText();
    const OleListing saved = Dump();
    for (const char* stream : {"Tools/Tools.Full/2.Steel.Purlin", "Tools/Tools.Full/3.EleType.Mat"}) {
        ASSERT_EQ(saved.streams.count(stream), 1u) << stream;
        EXPECT_EQ(saved.streams.at(stream), good.streams.at(stream)) << stream;
    }
}

// One damaged directory entry (the entry type of the stream heading the
// tools' sibling tree set to 7) must not hide the streams beside it: every
// stream of the project is read and written back byte for byte.
TEST_F(Project, ADamagedEntryTypeHidesNoOtherStream)
{
    for (int k = 0; k < 9; ++k)
        AddDesign(tools, k % 2 ? 206 : 0, "d", ("payload " + std::to_string(k)).c_str());
    ASSERT_TRUE(tools.Save()) << tools.GetErrorText();
    tools.UnInitial();
    const OleListing good = Dump();
    const std::string head = Poke(path, "firstchild", "Tools/Tools.Full", 66, {7});
    ASSERT_FALSE(head.empty());

    tools.SetFileName(path.string());
    CMessageCollector said;
    ASSERT_TRUE(tools.Load()) << tools.GetErrorText();
    EXPECT_TRUE(said.Texts().empty()) << head << ": " << said.Joined().str();
    for (int i = 0; i < tools.GetToolNum(); ++i)
        EXPECT_TRUE(tools.Get(i).IsValid()) << tools.Get(i).GetUniqueString().str();
    ASSERT_TRUE(tools.Save()) << tools.GetErrorText();
    EXPECT_EQ(Dump().streams, good.streams);
    tools.UnInitial();

    // A stream that claims more bytes than the file holds costs only itself:
    // the streams beside and below it load, the engineer is told, and the
    // file is never replaced by a save that lacks it.
    Poke(path, "firstchild", "Tools/Tools.Full", 123, {0xF2});
    const Bytes damaged = FileBytes(path);
    tools.SetFileName(path.string());
    said.Clear();
    ASSERT_TRUE(tools.Load()) << tools.GetErrorText();
    const std::string told = said.Joined().str();
    EXPECT_EQ(told.rfind("项目文件的目录已损坏，其中1个数据流未能读出，其工具不在项目中。", 0), 0u) << told;
    EXPECT_NE(told.find("\n数据流：" + head), std::string::npos) << told;
    int valid = 0;
    for (int i = 0; i < tools.GetToolNum(); ++i) {
        const bool lost = tools.Get(i).GetUniqueString().str() == head;
        EXPECT_EQ(tools.Get(i).IsValid(), !lost) << tools.Get(i).GetUniqueString().str();
        valid += !lost;
    }
    EXPECT_EQ(valid, tools.GetToolNum() - 1);
    EXPECT_FALSE(tools.Save());
    EXPECT_EQ(FileBytes(path), damaged);
}

// A damaged link of the directory (a left or right sibling, or a storage's
// first child, set to nothing or to an entry reached elsewhere) leaves
// elements that no link reaches: they are found in the directory array and
// kept, so the project loads whole and the next save holds every stream.
TEST_F(Project, StreamsNoLinkOfTheDirectoryReachesAreReadAndKept)
{
    for (int k = 0; k < 9; ++k)
        AddDesign(tools, k % 2 ? 206 : 0, "d", ("payload " + std::to_string(k)).c_str());
    tools.GetTool(45);
    ASSERT_TRUE(tools.Save()) << tools.GetErrorText();
    tools.UnInitial();
    const OleListing saved = Dump();

    std::vector<std::pair<std::string, size_t>> links = {
        {"Tools", 76}, {"Tools/Tools.Full", 76}, {"Tools/Tools.Full", 68}, {"Tools/Tools.Full", 72}};
    for (const auto& [name, bytes] : saved.streams)
        for (size_t field : {68, 72})
            links.emplace_back(name, field);
    // Every damaged copy is made first and read back last, each by one run
    // of olefile.
    struct SCopy {
        std::string what;
        fs::path file;
    };
    std::vector<SCopy> copies;
    std::ostringstream jobs;
    for (const auto& [element, field] : links)
        for (const char* to : {"ffffffff", "01000000"}) {
            const fs::path copy = root / ("link" + std::to_string(copies.size()) + ".qvt");
            copies.push_back({element + " field " + std::to_string(field) + " set to " + to, copy});
            jobs << path.string() << '\t' << copy.string() << "\tentry\t" << element << '\t' << field << '\t' << to
                 << '\n';
        }
    const std::vector<std::string> poked = PokeCopies(jobs.str());
    ASSERT_EQ(poked.size(), copies.size());
    std::vector<fs::path> written;
    for (size_t k = 0; k < copies.size(); ++k) {
        SCOPED_TRACE(copies[k].what);
        ASSERT_EQ(poked[k], "ok " + copies[k].file.string());
        tools.SetFileName(copies[k].file.string());
        CMessageCollector said;
        ASSERT_TRUE(tools.Load()) << tools.GetErrorText();
        EXPECT_TRUE(said.Texts().empty()) << said.Joined().str();
        for (int i = 0; i < tools.GetToolNum(); ++i)
            EXPECT_TRUE(tools.Get(i).IsValid()) << tools.Get(i).GetUniqueString().str();
        ASSERT_TRUE(tools.Save()) << tools.GetErrorText();
        tools.UnInitial();
        written.push_back(copies[k].file);
    }
    const std::vector<OleListing> read = ReadEachWithOlefile(written, root);
    for (size_t k = 0; k < read.size(); ++k)
        EXPECT_EQ(read[k].streams, saved.streams) << copies[k].what;
}

// A stream that no link reaches and whose name is lost cannot be put back
// in the tree: the load says how many streams are lost, the tool is named
// as missing, and a save never replaces the file (a save under a new name
// does, with every other stream as it was).
TEST_F(Project, StreamsTheDirectoryCannotGiveBackAreToldAndTheFileIsNeverReplaced)
{
    for (int k = 0; k < 4; ++k)
        AddDesign(tools, 206, "d", ("span " + std::to_string(6000 + k)).c_str());
    ASSERT_TRUE(tools.Save()) << tools.GetErrorText();
    tools.UnInitial();
    const OleListing saved = Dump();
    const std::string lost = "Tools/Tools.Full/3.Steel.Purlin";
    // Its name zeroed and the link that reached it cut: the streams below it
    // are found again by their names, this one by nothing.
    Poke(path, "orphan", lost, 0, {0, 0});
    const Bytes damaged = FileBytes(path);

    tools.SetFileName(path.string());
    CMessageCollector said;
    ASSERT_TRUE(tools.Load()) << tools.GetErrorText();
    EXPECT_EQ(
        said.Joined().str(),
        "项目文件的目录已损坏，其中1个数据流未能读出，其工具不在项目中。\n保存项目时不覆盖原文件，请另存为其它文件。"
        "\n以下工具的数据流在项目文件中缺失，未能载入：\n工具：Steel.Purlin\n数据流：3.Steel.Purlin");
    for (int64_t id : {1, 2, 4})
        EXPECT_TRUE(tools.GetFromID(id).IsValid()) << id;
    EXPECT_FALSE(tools.GetFromID(3).IsValid());

    EXPECT_FALSE(tools.Save());
    EXPECT_EQ(tools.GetErrorText().str(),
              "项目文件中有数据流未能读出，保存将不含它们：不覆盖原文件，请另存为其它文件。");
    EXPECT_EQ(FileBytes(path), damaged);
    // ... also after a change.
    CTool first = tools.GetFromID(1);
    Data(first)->payload = "span 7000";
    EXPECT_FALSE(tools.Save());
    EXPECT_EQ(FileBytes(path), damaged);

    const fs::path other = root / "other.qvt";
    tools.SetFileName(other.string());
    ASSERT_TRUE(tools.Save()) << tools.GetErrorText();
    const OleListing copy = ReadWithOlefile(other, root);
    for (const auto& [name, bytes] : saved.streams)
        if (name.find("Steel.Purlin") != std::string::npos && name != lost &&
            name != "Tools/Tools.Full/1.Steel.Purlin") {
            EXPECT_EQ(copy.streams.at(name), bytes) << name;
        }
    EXPECT_EQ(Payloads(copy).at("Tools/Tools.Full/1.Steel.Purlin"), "span 7000");
    EXPECT_EQ(FileBytes(path), damaged);
}

// A stream whose directory entry claims more bytes than the file holds is
// lost, and the load names it (a library's too, which the list of missing
// tools does not name), not only how many were lost; the file is never
// replaced.
TEST_F(Project, AStreamLongerThanTheFileIsNamed)
{
    SaveOwnLibraryAndPurlins("Q235 own", {"span 6000"}, "d");
    const Bytes good = FileBytes(path);
    for (const char* stream : {"1.EleType.Mat", "2.Steel.Purlin"}) {
        SCOPED_TRACE(stream);
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(good.data()), std::streamsize(good.size()));
        const uint32_t size = static_cast<uint32_t>(good.size() + 1);
        Poke(path, "entry", std::string("Tools/Tools.Full/") + stream, 120,
             {uint8_t(size), uint8_t(size >> 8), uint8_t(size >> 16), uint8_t(size >> 24)});
        const Bytes damaged = FileBytes(path);
        tools.SetFileName(path.string());
        CMessageCollector said;
        ASSERT_TRUE(tools.Load()) << tools.GetErrorText();
        const std::string told = said.Joined().str();
        EXPECT_EQ(
            told.rfind(
                std::string("项目文件的目录已损坏，其中1个数据流未能读出，其工具不在项目中。\n原因：目录已损坏：数据流 "
                            "Tools/Tools.Full/") +
                    stream + " 记载的长度超出文件\n保存项目时不覆盖原文件",
                0),
            0u)
            << told;
        EXPECT_FALSE(tools.Save());
        EXPECT_EQ(FileBytes(path), damaged);
        tools.UnInitial();
    }
    // The tool list's own stream: the project cannot be read without it,
    // and the refusal says which stream is missing and why.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(good.data()), std::streamsize(good.size()));
    Poke(path, "entry", "Tools/Tools.Basic", 120, {0xFF, 0xFF, 0xFF, 0x7F});
    const Bytes damaged = FileBytes(path);
    tools.SetFileName(path.string());
    EXPECT_FALSE(tools.Load());
    EXPECT_EQ(tools.GetErrorText().str(),
              std::string(kReadError) + "\n原因：项目文件中缺少工具表的数据流 Tools/Tools.Basic\n目录已损坏：数据流 "
                                        "Tools/Tools.Basic 记载的长度超出文件");
    EXPECT_FALSE(tools.Save());
    EXPECT_EQ(FileBytes(path), damaged);
}

// A stream whose entry claims more bytes than its own chain holds, though
// fewer than the file: the stream is lost and named, and every other tool
// loads (before, the whole project was refused). A small stream (in the
// mini stream) and a big one (in the file's own sectors).
TEST_F(Project, AStreamWhoseChainEndsBeforeItsBytesCostsOnlyItsTool)
{
    const std::string big = "span " + std::string(6000, '9');
    SaveOwnLibraryAndPurlins("Q235 own", {"span 6000", big.c_str()}, "d");
    const Bytes good = FileBytes(path);
    const OleListing saved = Dump();
    const struct {
        const char* stream;
        uint32_t unit; // the chain's sector size
        int64_t id;
        int64_t other;
    } cases[] = {{"2.Steel.Purlin", 64, 2, 3}, {"3.Steel.Purlin", 512, 3, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stream);
        const std::string name = std::string("Tools/Tools.Full/") + c.stream;
        const uint32_t had = static_cast<uint32_t>(saved.streams.at(name).size());
        // One byte past the last sector of its chain.
        const uint32_t held = (had + c.unit - 1) / c.unit * c.unit, size = held + 1;
        ASSERT_LT(size, c.unit == 64 ? 4096u : good.size());
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(good.data()), std::streamsize(good.size()));
        Poke(path, "entry", name, 120, {uint8_t(size), uint8_t(size >> 8), uint8_t(size >> 16), uint8_t(size >> 24)});
        const Bytes damaged = FileBytes(path);
        tools.SetFileName(path.string());
        CMessageCollector said;
        ASSERT_TRUE(tools.Load()) << tools.GetErrorText();
        const std::string told = said.Joined().str();
        EXPECT_EQ(told.rfind("项目文件的目录已损坏，其中1个数据流未能读出，其工具不在项目中。\n原因：数据流 " + name +
                                 " 的扇区链已损坏：链中只有" + std::to_string(held) + "字节，应有" +
                                 std::to_string(size) + "字节\n保存项目时不覆盖原文件",
                             0),
                  0u)
            << told;
        EXPECT_FALSE(tools.GetFromID(c.id).IsValid());
        ASSERT_TRUE(tools.GetFromID(c.other).IsValid());
        EXPECT_TRUE(tools.GetFromID(1).IsValid());
        CTool other = tools.GetFromID(c.other);
        EXPECT_EQ(Data(other)->payload.str(), c.other == 2 ? "span 6000" : big);
        EXPECT_FALSE(tools.Save());
        EXPECT_EQ(FileBytes(path), damaged);
        tools.UnInitial();
    }
}

// The tool list's stream under a damaged name (a character the format
// forbids, a name the directory lost, a changed letter): the refusal names
// the entry found in its place, not only the stream missing.
TEST_F(Project, AToolListUnderADamagedNameIsNamed)
{
    SaveOwnLibraryAndPurlins("Q235 own", {"span 6000"}, "d");
    const Bytes good = FileBytes(path);
    const std::string missing =
        std::string(kReadError) +
        "\n原因：项目文件中缺少工具表的数据流 Tools/Tools.Basic\n该处目录项的名称已损坏，读作 Tools/";
    const struct {
        size_t field;
        Bytes bytes;
        const char* readAs;
    } cases[] = {
        {0, {'/', 0}, "/ools.Basic"},    // a character no name may hold
        {2, {0x00, 0xD8}, "~unnamed.1"}, // half a surrogate pair: no text
        {64, {0, 0}, "~unnamed.1"},      // the name's length gone
        {20, {'A', 0}, "Tools.BasiA"},   // another letter: read by its bytes
        {6, {0, 0}, "Too"},              // cut short
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.readAs);
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(good.data()), std::streamsize(good.size()));
        Poke(path, "entry", "Tools/Tools.Basic", c.field, c.bytes);
        const Bytes damaged = FileBytes(path);
        tools.SetFileName(path.string());
        EXPECT_FALSE(tools.Load());
        EXPECT_EQ(tools.GetErrorText().str(), missing + c.readAs);
        EXPECT_FALSE(tools.Save());
        EXPECT_EQ(FileBytes(path), damaged);
    }
}

// Two tools' streams whose sector chains share a sector (a mini FAT entry
// of one damaged into the other's chain): the one whose chain was damaged
// is not loaded from it, the other loads with its own bytes. The load names
// the two chains, the sector and the damaged one, its tool as missing, and
// a save never replaces the file.
TEST_F(Project, ToolStreamsThatShareASectorAreToldAndTheFileIsNeverReplaced)
{
    for (int k = 0; k < 4; ++k)
        AddDesign(tools, 206, "d", std::string(300, static_cast<char>('a' + k)).c_str());
    ASSERT_TRUE(tools.Save()) << tools.GetErrorText();
    tools.UnInitial();
    const std::string second = "Tools/Tools.Full/2.Steel.Purlin", third = "Tools/Tools.Full/3.Steel.Purlin";
    int status = -1;
    const std::string sectors = qdtest::RunScript(
        {QD_TEST_SOURCE_DIR "/ole_chain.py", path.string(), "stream:" + second, "0", "1", "stream:" + third}, &status);
    ASSERT_EQ(status, 0) << sectors;
    const std::string shared = sectors.substr(sectors.find(' ') + 1, sectors.find('\n') - sectors.find(' ') - 1);
    const Bytes damaged = FileBytes(path);

    tools.SetFileName(path.string());
    CMessageCollector said;
    ASSERT_TRUE(tools.Load()) << tools.GetErrorText();
    const std::string told = said.Joined().str();
    EXPECT_EQ(told.rfind("项目文件的目录已损坏，其中1个数据流未能读出，其工具不在项目中。\n原因：", 0), 0u) << told;
    EXPECT_NE(told.find("交叉：小扇区" + shared + "同属两者，其中数据流 " + second +
                        " 的扇区链已损坏\n保存项目时不覆盖原文件"),
              std::string::npos)
        << told;
    EXPECT_NE(told.find("数据流 " + third + " 的扇区链"), std::string::npos) << told;
    EXPECT_NE(told.find("数据流：2.Steel.Purlin"), std::string::npos) << told;
    EXPECT_EQ(told.find("数据流：3.Steel.Purlin"), std::string::npos) << told;
    for (int64_t id : {1, 3, 4})
        EXPECT_TRUE(tools.GetFromID(id).IsValid()) << id;
    CTool kept = tools.GetFromID(3);
    EXPECT_EQ(Data(kept)->payload.str(), std::string(300, 'c'));
    EXPECT_FALSE(tools.GetFromID(2).IsValid());
    EXPECT_FALSE(tools.Save());
    EXPECT_EQ(tools.GetErrorText().str(),
              "项目文件中有数据流未能读出，保存将不含它们：不覆盖原文件，请另存为其它文件。");
    EXPECT_EQ(FileBytes(path), damaged);
}

// Damage the load reports as what it is: a stream whose directory name is
// lost comes back under its tool's own name, two entries of one name are
// each kept under a name of their own and named, and of two tools under one identifier the one
// whose stored identifier disagrees with its stream's name is renumbered,
// the message naming both streams.
TEST_F(Project, DamagedNamesAndIdentifiersAreToldAsWhatTheyAre)
{
    for (int k = 0; k < 3; ++k)
        AddDesign(tools, 206, "d", ("span " + std::to_string(6000 + k)).c_str());
    ASSERT_TRUE(tools.Save()) << tools.GetErrorText();
    tools.UnInitial();
    const Bytes good = FileBytes(path);
    const OleListing saved = Dump();
    const std::string second = "Tools/Tools.Full/2.Steel.Purlin";
    auto restore = [&] {
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(good.data()), std::streamsize(good.size()));
        tools.SetFileName(path.string());
    };

    // The name's byte count beyond the entry's 64, or its first character
    // zeroed: the data stays the tool's data, under its own name.
    for (const auto& [field, bytes] : {std::pair<size_t, Bytes>{64, {0x00, 0x01}}, {0, {0, 0}}}) {
        SCOPED_TRACE(field);
        restore();
        Poke(path, "entry", second, field, bytes);
        CMessageCollector said;
        ASSERT_TRUE(tools.Load()) << tools.GetErrorText();
        EXPECT_TRUE(said.Texts().empty()) << said.Joined().str();
        ASSERT_TRUE(tools.GetFromID(2).IsValid());
        ASSERT_TRUE(tools.Save()) << tools.GetErrorText();
        EXPECT_EQ(Dump().streams, saved.streams);
        tools.UnInitial();
    }

    // Two entries of one name, or of names that differ only in case: the
    // first tool loads, neither of the two is taken for the name (either
    // could be the other's data), both are named and kept byte for byte.
    for (const std::string twice : {"2.Steel.Purlin", "2.STEEL.purlin"}) {
        SCOPED_TRACE(twice);
        restore();
        Bytes name(64, 0);
        for (size_t k = 0; k < twice.size(); ++k)
            name[2 * k] = static_cast<uint8_t>(twice[k]);
        Poke(path, "entry", "Tools/Tools.Full/3.Steel.Purlin", 0, name);
        CMessageCollector said;
        ASSERT_TRUE(tools.Load()) << tools.GetErrorText();
        const std::string told = said.Joined().str();
        EXPECT_NE(told.find("Tools/Tools.Full/2.Steel.Purlin 读作 Tools/Tools.Full/~unnamed.1\n"
                            "Tools/Tools.Full/" +
                            twice + " 读作 Tools/Tools.Full/~unnamed.2\n"),
                  std::string::npos)
            << told;
        ASSERT_TRUE(tools.GetFromID(1).IsValid());
        EXPECT_FALSE(tools.GetFromID(2).IsValid());
        EXPECT_FALSE(tools.GetFromID(3).IsValid());
        ASSERT_TRUE(tools.Save()) << tools.GetErrorText();
        const OleListing after = Dump();
        EXPECT_EQ(after.streams.at("Tools/Tools.Full/1.Steel.Purlin"),
                  saved.streams.at("Tools/Tools.Full/1.Steel.Purlin"));
        EXPECT_EQ(after.streams.at("Tools/Tools.Full/~unnamed.1"), saved.streams.at(second));
        EXPECT_EQ(after.streams.at("Tools/Tools.Full/~unnamed.2"), saved.streams.at("Tools/Tools.Full/3.Steel.Purlin"));
        tools.UnInitial();
    }

    // The first tool's stored identifier damaged to the second's: the first
    // is renumbered, the second keeps its stream.
    restore();
    Poke(path, "stream", "Tools/Tools.Full/1.Steel.Purlin", StoredIdAt("Steel.Purlin", "d"), Int64Bytes(2));
    CMessageCollector said;
    ASSERT_TRUE(tools.Load()) << tools.GetErrorText();
    EXPECT_EQ(said.Joined().str(), "以下工具的编号与项目中另一工具相同，已改用新的编号：\n工具：Steel.Purlin"
                                   "\n数据流：1.Steel.Purlin\n与 2.Steel.Purlin 编号相同，改存为 5.Steel.Purlin");
    ASSERT_TRUE(tools.Save()) << tools.GetErrorText();
    const OleListing after = Dump();
    EXPECT_EQ(after.streams.at(second), saved.streams.at(second));
    EXPECT_EQ(Payloads(after).at("Tools/Tools.Full/5.Steel.Purlin"), "span 6000");
}

// Whatever damage left a tool's stream to be kept as it is (a name no
// element can be written under, a name lost, names swapped, no directory
// link reaching it, or a key in its data that is not the list's), every
// stream's bytes of the damaged file are in the next save: in place, under a
// new name, and under a new name once the file read is gone. A stream whose
// data names another kind than its name and the list is named under both:
// first the kind of the list, unless another stream holds the list's kind
// under a name of the data's kind (two names swapped).
TEST_F(Project, EveryStreamAKeptToolHadIsInTheNextSave)
{
    {
        CTool mats = tools.GetTool(45);
        Data(mats)->payload = "Q235 Q345 own";
    }
    for (int k = 0; k < 3; ++k)
        AddDesign(tools, 206, "d", ("span " + std::to_string(6000 + k)).c_str());
    ASSERT_TRUE(tools.Save()) << tools.GetErrorText();
    tools.UnInitial();
    const Bytes good = FileBytes(path);
    const std::string third = "Tools/Tools.Full/3.Steel.Purlin";
    auto rename = [&](const char* from, const char* to) { Poke(path, "entry", from, 0, EntryName(to)); };
    const struct {
        const char* what;
        const char* key;                 // written over "Steel.Purlin" at the start of the third stream
        std::function<void()> directory; // damage to the directory
        bool loads;                      // the third tool comes back
        const char* said;                // part of what the load says; nothing said when empty
    } cases[] = {
        {"a forbidden character in the name", nullptr, [&] { rename(third.c_str(), "3.\\teel.Purlin"); }, true, ""},
        {"a forbidden character and a key no tool has", "Steel.Purlix",
         [&] { rename(third.c_str(), "3.St:el.Purlin"); }, false, "工具：Steel.Purlix\n数据流：~unnamed.1"},
        {"the name lost", nullptr,
         [&] {
             Poke(path, "entry", third, 0, {0, 0});
         },
         true, ""},
        {"no link reaches the streams", nullptr,
         [&] {
             Poke(path, "entry", "Tools/Tools.Full", 76, {0xFF, 0xFF, 0xFF, 0xFF});
         },
         true, ""},
        {"a key no tool has", "Steel.Purlix", [] {}, false, "工具：Steel.Purlin\n数据流：3.Steel.Purlin"},
        {"the key of another kind", "Sec.Com.LLCs", [] {}, false,
         "工具：Steel.Purlin\n数据流：3.Steel.Purlin\n数据中记为：Sec.Com.LLCs"},
        {"a library's and a design's names swapped", nullptr,
         [&] {
             rename("Tools/Tools.Full/1.EleType.Mat", "3.Steel.Purlix");
             rename(third.c_str(), "1.EleType.Mat");
             rename("Tools/Tools.Full/3.Steel.Purlix", "3.Steel.Purlin");
         },
         false, "工具：Steel.Purlin\n数据流：1.EleType.Mat\n项目列表记为：EleType.Mat"},
    };
    // Each case's damaged file is made once and saved three ways; the saves
    // are read back together, by one run of olefile.
    struct SSave {
        std::string what;
        fs::path file;
        const std::multiset<Bytes>* held;
    };
    std::vector<std::multiset<Bytes>> helds;
    helds.reserve(std::size(cases));
    std::vector<SSave> saves;
    for (const auto& c : cases) {
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(good.data()), std::streamsize(good.size()));
        if (c.key)
            Poke(path, "stream", third, 4, Bytes(c.key, c.key + std::strlen(c.key)));
        // The streams' bytes, before the directory damage hides some of
        // them from olefile too.
        std::multiset<Bytes>& held = helds.emplace_back();
        for (const auto& [name, bytes] : Dump().streams)
            if (name.rfind("Tools/Tools.Full/", 0) == 0)
                held.insert(bytes);
        ASSERT_EQ(held.size(), 5u) << c.what;
        c.directory();
        const Bytes damaged = FileBytes(path);

        for (const std::string save : {"in place", "under a new name", "under a new name, the file read gone"}) {
            SCOPED_TRACE(std::string(c.what) + ", saved " + save);
            const std::string name = "case" + std::to_string(saves.size());
            const fs::path read = root / (name + ".qvt");
            const fs::path other = root / (name + "-other.qvt");
            std::ofstream(read, std::ios::binary | std::ios::trunc)
                .write(reinterpret_cast<const char*>(damaged.data()), std::streamsize(damaged.size()));

            tools.SetFileName(read.string());
            CMessageCollector said;
            ASSERT_TRUE(tools.Load()) << tools.GetErrorText();
            tools.GetTool(45);
            EXPECT_EQ(tools.GetFromID(3).IsValid(), c.loads);
            if (*c.said)
                EXPECT_TRUE(said.Said(c.said)) << said.Joined().str();
            else
                EXPECT_TRUE(said.Texts().empty()) << said.Joined().str();
            if (save != "in place")
                tools.SetFileName(other.string());
            if (save.find("gone") != std::string::npos)
                fs::remove(read);
            const bool written = tools.Save();
            EXPECT_TRUE(written) << tools.GetErrorText();
            if (written)
                saves.push_back({std::string(c.what) + ", saved " + save, tools.GetFileName().str(), &held});
            tools.UnInitial();
        }
    }
    std::vector<fs::path> files;
    for (const SSave& s : saves)
        files.push_back(s.file);
    const std::vector<OleListing> read = ReadEachWithOlefile(files, root);
    for (size_t k = 0; k < read.size(); ++k) {
        SCOPED_TRACE(saves[k].what);
        std::multiset<Bytes> saved;
        for (const auto& [name, bytes] : read[k].streams)
            saved.insert(bytes);
        for (const Bytes& bytes : *saves[k].held)
            EXPECT_TRUE(saved.count(bytes) >= saves[k].held->count(bytes)) << std::string(bytes.begin(), bytes.end());
    }
}

// A tool whose data holds another identifier than its stream's name (the
// identifier damaged to one no other tool holds) is saved under the name
// that identifier gives: the engineer is told the tool, the stream it was
// read from and its new name, and the next save holds every byte of its
// data under that name, every other stream as it was.
TEST_F(Project, AToolRenamedByADamagedIdentifierIsNamed)
{
    {
        CTool mats = tools.GetTool(45);
        mats.SetDesc("steels");
        Data(mats)->payload = "Q235 own";
    }
    for (int k = 0; k < 3; ++k)
        AddDesign(tools, 206, "d", ("span " + std::to_string(6000 + k)).c_str());
    ASSERT_TRUE(tools.Save()) << tools.GetErrorText();
    tools.UnInitial();
    const Bytes good = FileBytes(path);
    const OleListing saved = Dump();
    const struct {
        const char* stream;
        size_t at;
        int64_t id;
        const char* key;
        const char* renamed;
    } cases[] = {
        {"2.Steel.Purlin", StoredIdAt("Steel.Purlin", "d"), 9, "Steel.Purlin", "9.Steel.Purlin"},
        {"1.EleType.Mat", StoredIdAt("EleType.Mat", "steels"), -3, "EleType.Mat", "-3.EleType.Mat"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stream);
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(good.data()), std::streamsize(good.size()));
        const std::string from = std::string("Tools/Tools.Full/") + c.stream;
        Poke(path, "stream", from, c.at, Int64Bytes(c.id));
        const Bytes data = Dump().streams.at(from);
        tools.SetFileName(path.string());
        CMessageCollector said;
        ASSERT_TRUE(tools.Load()) << tools.GetErrorText();
        tools.GetTool(45);
        EXPECT_EQ(said.Joined().str(),
                  std::string("以下工具数据中的编号与其数据流名不符，已按数据中的编号改存：\n工具：") + c.key +
                      "\n数据流：" + c.stream + "\n改存为 " + c.renamed);
        ASSERT_TRUE(tools.Save()) << tools.GetErrorText();
        std::map<std::string, Bytes> expected = saved.streams;
        expected.erase(from);
        expected["Tools/Tools.Full/" + std::string(c.renamed)] = data;
        std::map<std::string, Bytes> after = Dump().streams;
        const Basic basic = ParseBasic(after.at("Tools/Tools.Basic"));
        EXPECT_EQ(std::count_if(basic.records.begin(), basic.records.end(),
                                [&](const BasicRecord& r) { return r.name == c.renamed && r.id == c.id; }),
                  1);
        after.erase("Tools/Tools.Basic");
        expected.erase("Tools/Tools.Basic");
        EXPECT_EQ(after, expected);
        tools.UnInitial();
    }
}

} // namespace

// Each storage's children are written as a balanced red-black tree in name
// order, as the file format describes it: python3-olefile, which walks the
// tree recursively, reads a project of 5,000 tools at its default recursion
// limit, and ole_tree.py finds every tree sound and shallow.
TEST_F(Project, AProjectOfFiveThousandToolsIsWrittenAsBalancedTrees)
{
    const int kTools = 5000;
    for (int k = 0; k < kTools; ++k)
        AddDesign(tools, k % 2 ? 206 : 0, "d", "p");
    tools.GetTool(45);
    ASSERT_TRUE(tools.Save()) << tools.GetErrorText();
    int status = -1;
    std::istringstream out(qdtest::RunScript({QD_TEST_SOURCE_DIR "/ole_tree.py", path.string()}, &status, true));
    ASSERT_EQ(status, 0) << out.str();
    std::string word;
    size_t elements = 0;
    out >> word >> elements;
    // Tools, Tools.Basic, Tools.Full and a stream a tool (the designs, the
    // material library and the section library every save adds).
    EXPECT_EQ(elements, 3u + kTools + 2);
    std::map<std::string, std::pair<size_t, size_t>> trees;
    for (std::string storage, verdict; out >> storage;) {
        size_t n = 0, height = 0;
        out >> n >> height >> verdict;
        EXPECT_EQ(verdict, "ok") << storage;
        trees[storage] = {n, height};
    }
    ASSERT_EQ(trees.size(), 3u);
    EXPECT_EQ(trees["(root)"].first, 1u);
    EXPECT_EQ(trees["Tools"].first, 2u);
    // 5,002 children: a balanced tree is 13 levels deep (2^12 <= 5002 < 2^13).
    EXPECT_EQ(trees["Tools/Tools.Full"], std::make_pair(size_t(kTools + 2), size_t(13)));
    // Read back by us too, every tool.
    tools.UnInitial();
    tools.SetFileName(path.string());
    ASSERT_TRUE(tools.Load()) << tools.GetErrorText();
    EXPECT_EQ(tools.GetToolNum(), kTools + 2);
    for (int i = 0; i < tools.GetToolNum(); ++i)
        ASSERT_TRUE(tools.Get(i).IsValid()) << i;
}

// The tool list's identifier counter moves only when a tool joins the
// project: loading and saving with nothing added leaves it where it was,
// also when a design fetches a library stored after it while it loads.
TEST_F(Project, TheIdentifierCounterMovesOnlyWhenAToolIsAdded)
{
    {
        AddDesign(tools, 206, "purlin", "need 45");
        CTool mats = tools.GetTool(45);
        Data(mats)->payload = "Q235";
        AddDesign(tools, 0, "beam", "b");
    }
    ASSERT_TRUE(tools.Save()) << tools.GetErrorText();
    const Basic saved = ParseBasic(Dump().streams.at("Tools/Tools.Basic"));
    // Purlin 1, materials 2, beam 3, section library 4.
    EXPECT_EQ(saved.last, 4);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        CTools reopened;
        CTools::SetTools(&reopened);
        ASSERT_TRUE(reopened.Initial(path.string())) << reopened.GetErrorText();
        ASSERT_TRUE(reopened.Save()) << reopened.GetErrorText();
        const Basic again = ParseBasic(Dump().streams.at("Tools/Tools.Basic"));
        EXPECT_EQ(again.last, saved.last);
        EXPECT_EQ(again.records, saved.records);
        reopened.UnInitial();
        CTools::SetTools(nullptr);
    }
    // A tool added: the counter moves by one.
    CTools reopened;
    CTools::SetTools(&reopened);
    ASSERT_TRUE(reopened.Initial(path.string())) << reopened.GetErrorText();
    CTool added = AddDesign(reopened, 206, "purlin 2", "p");
    EXPECT_EQ(added.GetID(), 5);
    ASSERT_TRUE(reopened.Save()) << reopened.GetErrorText();
    EXPECT_EQ(ParseBasic(Dump().streams.at("Tools/Tools.Basic")).last, 5);
    reopened.UnInitial();
    CTools::SetTools(nullptr);
}

// One design whose stream cannot be read (cut short inside its own data)
// costs only itself: the other tools load, the engineer is told which tool
// and stream and why, and the save writes the others while the damaged
// stream stays byte for byte.
TEST_F(Project, ADesignThatCannotBeReadCostsOnlyItself)
{
    for (int k = 0; k < 3; ++k)
        AddDesign(tools, 206, "d", ("span " + std::to_string(6000 + k)).c_str());
    tools.GetTool(45);
    ASSERT_TRUE(tools.Save()) << tools.GetErrorText();
    tools.UnInitial();
    const OleListing saved = Dump();
    const std::string damaged = "Tools/Tools.Full/2.Steel.Purlin";
    const Bytes whole = saved.streams.at(damaged);
    const Bytes cut(whole.begin(), whole.begin() + 40); // inside the identifier
    {
        CStorage file, stg, full;
        ASSERT_TRUE(file.OpenFile(path.string()));
        ASSERT_TRUE(stg.Open("Tools", file) && full.Open("Tools.Full", stg));
        CStream s;
        ASSERT_TRUE(s.Create("2.Steel.Purlin", full));
        s.Write(cut.data(), cut.size());
        ASSERT_TRUE(file.Commit());
    }
    tools.SetFileName(path.string());
    CMessageCollector said;
    ASSERT_TRUE(tools.Load()) << tools.GetErrorText();
    // Key 17 bytes, version 16, description 6: the identifier's 8 bytes
    // from byte 39 of the 40 left.
    EXPECT_EQ(said.Joined().str(),
              "以下工具未能载入，其数据在保存项目时原样保留：\n工具：Steel.Purlin\n数据流："
              "2.Steel.Purlin\n原因：记录比其数据流长：数据流第39字节处还需读8字节，数据流只有40字节");
    EXPECT_TRUE(tools.GetFromID(1).IsValid());
    EXPECT_FALSE(tools.GetFromID(2).IsValid());
    EXPECT_TRUE(tools.GetFromID(3).IsValid());
    CTool first = tools.GetFromID(1);
    Data(first)->payload = "span 7000";
    ASSERT_TRUE(tools.Save()) << tools.GetErrorText();
    const OleListing again = Dump();
    EXPECT_EQ(again.streams.at(damaged), cut);
    EXPECT_EQ(again.streams.at("Tools/Tools.Full/3.Steel.Purlin"), saved.streams.at("Tools/Tools.Full/3.Steel.Purlin"));
    EXPECT_EQ(again.streams.at("Tools/Tools.Full/1.Steel.Purlin"), ToolBytes("Steel.Purlin", "d", 1, "span 7000"));
    EXPECT_EQ(ParseBasic(again.streams.at("Tools/Tools.Basic")).records,
              ParseBasic(saved.streams.at("Tools/Tools.Basic")).records);
}

// A tool that reads but works out from a stored value a figure no file may
// hold is refused at the load, naming the figure and its place, its stream
// kept as it is; one that comes to hold such a figure after it loaded costs
// only itself at the save: the others are written, the file keeps its data
// as loaded (or as saved before into that file; a new one has none), and the
// engineer is told which and why.
TEST_F(Project, AToolThatCannotBeWrittenCostsOnlyItselfAndIsNamed)
{
    for (int k = 0; k < 3; ++k)
        AddDesign(tools, 206, "d", ("span " + std::to_string(6000 + k)).c_str());
    ASSERT_TRUE(tools.Save()) << tools.GetErrorText();
    tools.UnInitial();
    const OleListing saved = Dump();
    Bytes unwritable = ToolBytes("Steel.Purlin", "d", 2, "inverse 1e-51");
    {
        CStream s = CStream::CreateMemory();
        s << 1.0;
        const Bytes derived = s.GetBytes();
        unwritable.insert(unwritable.end(), derived.begin(), derived.end());
        CStorage file, stg, full;
        ASSERT_TRUE(file.OpenFile(path.string()));
        ASSERT_TRUE(stg.Open("Tools", file) && full.Open("Tools.Full", stg));
        CStream stream;
        ASSERT_TRUE(stream.Create("2.Steel.Purlin", full));
        stream.Write(unwritable.data(), unwritable.size());
        ASSERT_TRUE(file.Commit());
    }
    // Key 17 bytes, version 16, description 6 (9 for "new"), identifier 8,
    // "inverse 1e-51" 18: the figure lies at byte 65 (67). The section
    // library takes identifier 4 at the first save.
    const std::string beyond = "写出的数值有误：数据流第65字节处为1e+51，不是任何工程量可有的数值（应为0，或绝对值在"
                               "1e-50与1e+50之间）";
    tools.SetFileName(path.string());
    {
        CMessageCollector said;
        ASSERT_TRUE(tools.Load()) << tools.GetErrorText();
        EXPECT_EQ(said.Joined().str(), "以下工具未能载入，其数据在保存项目时原样保留：\n工具：Steel.Purlin\n数据流："
                                       "2.Steel.Purlin\n原因：读出的数据无法再存入项目文件：" +
                                           beyond);
    }
    EXPECT_FALSE(tools.GetFromID(2).IsValid());
    ASSERT_TRUE(tools.GetFromID(1).IsValid() && tools.GetFromID(3).IsValid());
    CTool first = tools.GetFromID(1), third = tools.GetFromID(3);
    Data(first)->payload = "inverse 1e-51";
    Data(third)->payload = "span 9000";
    AddDesign(tools, 206, "new", "inverse 1e-51");
    {
        CMessageCollector said;
        ASSERT_TRUE(tools.Save()) << tools.GetErrorText();
        std::string later = beyond;
        later.replace(later.find("65"), 2, "67");
        EXPECT_EQ(said.Joined().str(),
                  "项目已保存，但以下工具的数据无法写出，未能保存：\n工具：Steel.Purlin\n数据流：1."
                  "Steel.Purlin\n原因：" +
                      beyond +
                      "\n项目文件中保留该工具载入时的数据。\n工具：Steel.Purlin\n数据流：5."
                      "Steel.Purlin\n原因：" +
                      later + "\n项目文件中没有该工具的数据。");
    }
    const OleListing again = Dump();
    EXPECT_EQ(again.streams.at("Tools/Tools.Full/1.Steel.Purlin"), saved.streams.at("Tools/Tools.Full/1.Steel.Purlin"));
    EXPECT_EQ(again.streams.at("Tools/Tools.Full/2.Steel.Purlin"), unwritable);
    EXPECT_EQ(again.streams.at("Tools/Tools.Full/3.Steel.Purlin"), ToolBytes("Steel.Purlin", "d", 3, "span 9000"));
    EXPECT_EQ(again.streams.count("Tools/Tools.Full/5.Steel.Purlin"), 0u);
}

// Refusals for a damaged compound file say what is damaged and where, and a
// tool-list name whose bytes are no text shows them as escapes, never as
// characters of some other tool's name.
TEST_F(Project, DamageIsToldAsWhatAndWhere)
{
    const Bytes purlin = ToolBytes("Steel.Purlin", "p", 1, "x");
    for (const std::string& raw : {std::string("1.Steel.Purlin\xE6\xB6\x93"), std::string("1.Steel.Purlin\xE6\xB6")}) {
        Bytes basic = BasicBytes(1, 1, {});
        const int32_t n = static_cast<int32_t>(raw.size());
        basic.insert(basic.end(), reinterpret_cast<const uint8_t*>(&n), reinterpret_cast<const uint8_t*>(&n) + 4);
        basic.insert(basic.end(), raw.begin(), raw.end());
        basic.push_back(0);
        const int32_t type = 206;
        const int64_t id = 1;
        basic.insert(basic.end(), reinterpret_cast<const uint8_t*>(&type), reinterpret_cast<const uint8_t*>(&type) + 4);
        basic.insert(basic.end(), reinterpret_cast<const uint8_t*>(&id), reinterpret_cast<const uint8_t*>(&id) + 8);
        WriteProject(path, {true, basic, {{"1.Steel.Purlin", purlin}}});
        CMessageCollector said;
        ASSERT_TRUE(tools.Load()) << tools.GetErrorText();
        const std::string told = said.Joined().str();
        const std::string shown = raw.size() == 17 ? "1.Steel.Purlin\\xE6\\xB6\\x93" : "1.Steel.Purlin\\xE6\\xB6";
        EXPECT_NE(told.find("\n数据流：" + shown + "\n"), std::string::npos) << told;
        EXPECT_EQ(told.find("涓"), std::string::npos) << told;
        tools.UnInitial();
        tools.SetFileName(path.string());
    }

    // The header: no compound file's mark, or a sector size the format
    // does not have.
    WriteProject(path, {true, BasicBytes(1, 1, {{"1.Steel.Purlin", 206, 1}}), {{"1.Steel.Purlin", purlin}}});
    const Bytes good = FileBytes(path);
    const struct {
        size_t at;
        uint8_t byte;
        const char* said;
    } cases[] = {
        {0, 0x00, "文件头已损坏：不是复合文件的标识"},
        {0x1E, 0x0A, "文件头已损坏：扇区大小（2的10次方字节）不可用"},
    };
    for (const auto& c : cases) {
        Bytes b = good;
        b[c.at] = c.byte;
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
        EXPECT_FALSE(tools.Load());
        EXPECT_EQ(tools.GetErrorText().str(), std::string(kReadError) + "\n原因：" + c.said);
    }
}

// A link of the directory damaged into another storage's tree (a sibling
// or child link of "Tools" or "Tools.Basic" pointing at an entry of
// "Tools.Full", or the other way round) would read those entries under the
// wrong storage: the tools missing and the libraries at their defaults. The
// entry is put back where it belongs: every tool loads with its own data,
// nothing is said, and the next save writes every stream as it was.
TEST_F(Project, ALinkIntoAnotherStoragesTreeIsPutBack)
{
    for (int k = 0; k < 9; ++k)
        AddDesign(tools, k % 2 ? 206 : 0, "d", ("payload " + std::to_string(k)).c_str());
    {
        CTool mats = tools.GetTool(45);
        mats.SetDesc("steels");
        Data(mats)->payload = "user steel Q345GJ";
    }
    ASSERT_TRUE(tools.Save()) << tools.GetErrorText();
    tools.UnInitial();
    const Bytes good = FileBytes(path);
    const OleListing saved = Dump();
    // The entry at the top of Tools.Full's tree (its type byte rewritten as
    // it is).
    const std::string top = "Tools/Tools.Full/" + Poke(path, "firstchild", "Tools/Tools.Full", 66, {2});
    ASSERT_EQ(FileBytes(path), good);
    const std::string mats = "Tools/Tools.Full/10.EleType.Mat";
    ASSERT_EQ(saved.streams.count(mats), 1u);
    const struct {
        const char* element;
        int field;
        std::string target;
    } cases[] = {
        {"Tools/Tools.Basic", 72, top},
        {"Tools/Tools.Basic", 72, mats},
        {"Tools/Tools.Basic", 68, mats},
        {"Tools", 76, top},
        {"Tools", 76, mats},
        {"Tools/Tools.Full", 72, mats},
        {mats.c_str(), 72, "Tools/Tools.Basic"},
        {"Tools", 72, mats},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.element) + " field " + std::to_string(c.field) + " to " + c.target);
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(good.data()), std::streamsize(good.size()));
        int status = -1;
        qdtest::RunScript(
            {QD_TEST_SOURCE_DIR "/ole_poke.py", path.string(), "link", c.element, std::to_string(c.field), c.target},
            &status);
        ASSERT_EQ(status, 0);
        ASSERT_NE(FileBytes(path), good);
        tools.SetFileName(path.string());
        CMessageCollector said;
        ASSERT_TRUE(tools.Load()) << tools.GetErrorText();
        EXPECT_TRUE(said.Texts().empty()) << said.Joined().str();
        ASSERT_EQ(tools.GetToolNum(), 11);
        for (int i = 0; i < tools.GetToolNum(); ++i)
            EXPECT_TRUE(tools.Get(i).IsValid()) << tools.Get(i).GetUniqueString().str();
        CTool library = tools.GetTool(45);
        EXPECT_EQ(Data(library)->payload, "user steel Q345GJ");
        ASSERT_TRUE(tools.Save()) << tools.GetErrorText();
        EXPECT_EQ(Dump().streams, saved.streams);
        tools.UnInitial();
    }
}

// The tool list's storage renamed by damage: a file whose root holds it
// under another name is not an empty project. The storage that holds the
// tool list's own elements is read in its place and named, and a save in
// place (which would write the list beside the damaged one) never replaces
// the file; a save under a new name writes every stream as it was.
TEST_F(Project, AToolListUnderADamagedNameIsReadAndTheFileIsNeverReplaced)
{
    for (int k = 0; k < 3; ++k)
        AddDesign(tools, 206, "d", ("span " + std::to_string(6000 + k)).c_str());
    ASSERT_TRUE(tools.Save()) << tools.GetErrorText();
    tools.UnInitial();
    const Bytes good = FileBytes(path);
    const OleListing saved = Dump();
    const struct {
        const char* name;
        const char* shown;
    } cases[] = {{"Toolz", "Toolz"}, {"To:ls", "To:ls"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(good.data()), std::streamsize(good.size()));
        Poke(path, "entry", "Tools", 0, EntryName(c.name));
        const Bytes damaged = FileBytes(path);
        ASSERT_NE(damaged, good);

        tools.SetFileName(path.string());
        CMessageCollector said;
        ASSERT_TRUE(tools.Load()) << tools.GetErrorText();
        EXPECT_EQ(said.Joined().str(), std::string("项目文件中工具表的存储名已损坏，已按其内容读出：") + c.shown +
                                           "\n保存项目时不覆盖原文件，请另存为其它文件。");
        ASSERT_EQ(tools.GetToolNum(), 4);
        for (int64_t id : {1, 2, 3}) {
            CTool t = tools.GetFromID(id);
            ASSERT_TRUE(t.IsValid()) << id;
            EXPECT_EQ(Data(t)->payload.str(), "span " + std::to_string(5999 + id));
        }
        KeepsTheFileAndSavesEveryStreamAs(damaged, saved,
                                          std::string("项目文件中工具表的存储名已损坏，已按其内容读出：") + c.shown +
                                              "\n保存时不覆盖原文件，请另存为其它文件。");
        tools.UnInitial();
    }
}

// The tool list's storage's own directory entry zeroed: what it held is
// reached no more from its storage, and the directory's mending links it
// into the root. The file is no empty project: the list and every tool are
// read from where the directory still reaches them, the damage is said,
// and a save in place (which would write an empty list beside them) never
// replaces the file; a save under a new name writes every stream as it was.
TEST_F(Project, AToolListStorageWhoseEntryIsLostIsReadAndTheFileIsNeverReplaced)
{
    for (int k = 0; k < 3; ++k)
        AddDesign(tools, 206, "d", ("span " + std::to_string(6000 + k)).c_str());
    ASSERT_TRUE(tools.Save()) << tools.GetErrorText();
    tools.UnInitial();
    const OleListing saved = Dump();
    Poke(path, "entry", "Tools", 0, Bytes(128, 0));
    const Bytes damaged = FileBytes(path);

    tools.SetFileName(path.string());
    CMessageCollector said;
    ASSERT_TRUE(tools.Load()) << tools.GetErrorText();
    const std::string told = "项目文件中工具表所在的存储 Tools 的目录项已损坏，其中的元素已在根存储中找到并读出";
    EXPECT_EQ(said.Joined().str(), told + "\n保存项目时不覆盖原文件，请另存为其它文件。");
    ASSERT_EQ(tools.GetToolNum(), 4);
    for (int64_t id : {1, 2, 3}) {
        CTool t = tools.GetFromID(id);
        ASSERT_TRUE(t.IsValid()) << id;
        EXPECT_EQ(Data(t)->payload.str(), "span " + std::to_string(5999 + id));
    }
    KeepsTheFileAndSavesEveryStreamAs(damaged, saved, told + "\n保存时不覆盖原文件，请另存为其它文件。");
}

// The tools' data storage renamed by damage: the designs would be named as
// missing and the libraries silently at their defaults. The only storage of
// the list's that holds listed tools' streams is read in its place: every
// tool loads with its own data, the storage is named, and the file is never
// replaced by a save in place.
TEST_F(Project, ToolDataUnderADamagedStorageNameIsReadAndTheFileIsNeverReplaced)
{
    for (int k = 0; k < 3; ++k)
        AddDesign(tools, k % 2 ? 206 : 0, "d", ("payload " + std::to_string(k)).c_str());
    {
        CTool mats = tools.GetTool(45);
        mats.SetDesc("steels");
        Data(mats)->payload = "user steel Q345GJ";
    }
    ASSERT_TRUE(tools.Save()) << tools.GetErrorText();
    tools.UnInitial();
    const Bytes good = FileBytes(path);
    const OleListing saved = Dump();
    for (const char* name : {"Tools.Fulx", "Tools:Full"}) {
        SCOPED_TRACE(name);
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(good.data()), std::streamsize(good.size()));
        Poke(path, "entry", "Tools/Tools.Full", 0, EntryName(name));
        const Bytes damaged = FileBytes(path);
        ASSERT_NE(damaged, good);

        tools.SetFileName(path.string());
        CMessageCollector said;
        ASSERT_TRUE(tools.Load()) << tools.GetErrorText();
        EXPECT_EQ(said.Joined().str(), std::string("项目文件中工具数据的存储名已损坏，已按其内容读出：") + name +
                                           "\n保存项目时不覆盖原文件，请另存为其它文件。");
        ASSERT_EQ(tools.GetToolNum(), static_cast<int>(saved.streams.size()) - 1);
        for (int i = 0; i < tools.GetToolNum(); ++i)
            EXPECT_TRUE(tools.Get(i).IsValid()) << tools.Get(i).GetUniqueString().str();
        CTool library = tools.GetTool(45);
        EXPECT_EQ(Data(library)->payload, "user steel Q345GJ");
        KeepsTheFileAndSavesEveryStreamAs(damaged, saved,
                                          std::string("项目文件中工具数据的存储名已损坏，已按其内容读出：") + name +
                                              "\n保存时不覆盖原文件，请另存为其它文件。");
        tools.UnInitial();
    }
}

// The tool list's storage renamed by damage beside another storage of the
// root that holds an element of the list's name: neither can be told for
// the list. The project is not opened as empty in silence, and a save in
// place never replaces the engineer's file.
TEST_F(Project, AToolListThatCannotBeToldIsSaidAndTheFileIsNeverReplaced)
{
    const Bytes list = BasicBytes(1, 1, {{"1.Steel.Purlin", 206, 1}});
    {
        CStorage file, tools, full, extra;
        CStream basic, other, purlin;
        ASSERT_TRUE(file.CreateFile(path.string()));
        ASSERT_TRUE(tools.Create("Tools", file));
        ASSERT_TRUE(basic.Create("Tools.Basic", tools));
        basic.Write(list.data(), list.size());
        basic.Release();
        ASSERT_TRUE(full.Create("Tools.Full", tools));
        const Bytes data = ToolBytes("Steel.Purlin", "d", 1, "span 6000");
        ASSERT_TRUE(purlin.Create("1.Steel.Purlin", full));
        purlin.Write(data.data(), data.size());
        purlin.Release();
        full.Release();
        tools.Release();
        ASSERT_TRUE(extra.Create("Extra", file));
        ASSERT_TRUE(other.Create("Tools.Basic", extra));
        other << int32_t(12345);
        other.Release();
        extra.Release();
        ASSERT_TRUE(file.Commit());
    }
    Poke(path, "entry", "Tools", 0, EntryName("Toolz"));
    const Bytes damaged = FileBytes(path);

    CMessageCollector said;
    ASSERT_TRUE(tools.Load()) << tools.GetErrorText();
    EXPECT_EQ(said.Joined().str(),
              "项目文件中的工具表已损坏，未能读出，项目中没有工具。\n保存项目时不覆盖原文件，请另存为其它文件。");
    EXPECT_EQ(tools.GetToolNum(), 0);
    EXPECT_FALSE(tools.Save());
    EXPECT_EQ(tools.GetErrorText().str(),
              "项目文件中的工具表已损坏，未能读出，项目中没有工具。\n保存时不覆盖原文件，请另存为其它文件。");
    EXPECT_EQ(FileBytes(path), damaged);
}

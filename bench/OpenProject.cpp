// QdOpenProject: opens one project file as the program does, with the tool
// plug-ins of the benchmark's program folder, and prints what came back, a
// line each, for scripts/damage_campaign.py (run by hand, never by CTest):
//   loaded <1|0>
//   error <text>                 the list's error text (a refused file)
//   message <text>               each message the engineer was shown
//   tool <type> <id> <valid> <same> <defaults> <record> <stored> <stream>
//                                each tool of the list; `same` is 1 when
//                                the tool writes back the bytes of the
//                                stream of its name (-1: no such stream, or
//                                not loaded), `defaults` when a
//                                library holds what a new one holds;
//                                `record` a digest of the record it writes
//                                (- without an item, "nonfinite" when it
//                                holds a value no file may store),
//                                `stored` one of the bytes of the stream
//                                of its name (- without one)
// Texts have their line breaks written as "\n". Given several projects, it
// opens each in turn, each one's lines after a line "file <path>".
//   QdOpenProject make <path> <tools>
// writes the benchmark's project of that many tools instead, its libraries
// holding contents of their own (a user steel, a changed material, a user
// bolt), so that one given its defaults differs from what was saved, and
//   QdOpenProject save <path> <times>
// opens the project and saves it that many times (for a profiler).
// With QD_CAMPAIGN_BASES set to the undamaged projects (separated by ':'),
// each design whose stream none of them holds as it is is checked as its
// result page checks it, and each row that passes on an impossible figure
// (no finite number, a magnitude beyond 1e30, or one printed as inf or nan)
// gives a line
//   impossible <stream> <row>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "AppPath.h"
#include "DBolts.h"
#include "Mats.h"
#include "MemDesign.h"
#include "MessageSink.h"
#include "PageCheck.h"
#include "Stream.h"
#include "Struct.h"
#include "ToolRegister.h"
#include "Tools.h"

namespace {

const int32_t kLibraries[] = {43, 44, 45, 46, 48, 50, 51};
const int32_t kDesigns[] = {206, 208, 210, 211, 213, 221, 222, 239, 240};

std::string OneLine(const CString& text)
{
    std::string out;
    for (char c : text.str())
        out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out;
}

// The engineer's own library contents: a steel of their own, a changed
// material and a bolt of their own, and a description of their own.
bool OwnLibraries(CTools& tools)
{
    auto* mats = static_cast<CMats*>(tools.GetTool(QD_TOOL_MATS).GetData());
    auto* bolts = static_cast<CDBoltLibs*>(tools.GetTool(QD_TOOL_DBOLTS).GetData());
    if (!mats || !bolts || !mats->GetDefaultSteel() || !bolts->GetDefaultDBolts() ||
        !bolts->GetDefaultDBolts()->GetDefaultDBolt())
        return false;
    CMatSteel steel = *mats->GetDefaultSteel();
    steel.SetID(0);
    steel.SetName("Q345-own");
    steel.SetFy(CReal(333.0));
    mats->AddMatSteel(steel);
    mats->GetDefaultSteel()->SetE(CReal(205000.0));
    const CPtr<CDBolts> lib = bolts->GetDefaultDBolts();
    CDBolt bolt = *lib->GetDefaultDBolt();
    bolt.SetID(0);
    bolt.Setd(36, lib->GetBoltType());
    lib->AddDBolt(bolt);
    // Every other library told from its defaults by its description.
    for (int32_t type : kLibraries) {
        CTool tool = tools.GetTool(type);
        tool.SetDesc("own " + CToolRegister::Inst().GetStr(type));
    }
    return true;
}

std::string Digest(const std::vector<uint8_t>& bytes)
{
    uint64_t h = 1469598103934665603ull;
    for (uint8_t b : bytes)
        h = (h ^ b) * 1099511628211ull;
    char buf[24];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

// A digest of the record the tool writes: "-" without an item, "nonfinite"
// when a value it holds cannot be written.
std::string RecordDigest(CTool tool)
{
    if (!tool.IsValid())
        return "-";
    try {
        CStream written = CStream::CreateMemory();
        tool.Save(written);
        return Digest(written.GetBytes());
    } catch (const char* text) {
        if (text == CStream::WriteErrorText)
            return "nonfinite";
    } catch (...) {
    }
    return "unwritable";
}

// Whether one of the undamaged projects holds the stream of that name as
// it is (its tool then gives the rows the undamaged project gives).
bool HeldByABase(const CString& name, const std::vector<uint8_t>& bytes)
{
    static std::vector<std::string> bases;
    static bool read = false;
    if (!read) {
        read = true;
        if (const char* list = std::getenv("QD_CAMPAIGN_BASES"))
            for (std::string rest = list; !rest.empty();) {
                const size_t colon = rest.find(':');
                bases.push_back(rest.substr(0, colon));
                rest = colon == std::string::npos ? std::string() : rest.substr(colon + 1);
            }
    }
    static std::map<std::string, std::vector<std::vector<uint8_t>>> held;
    auto it = held.find(name.str());
    if (it == held.end()) {
        std::vector<std::vector<uint8_t>> streams;
        for (const std::string& base : bases) {
            CStorage file, list, full;
            CStream stream;
            if (file.OpenFile(CString(base.c_str())) && list.Open("Tools", file) && full.Open("Tools.Full", list) &&
                stream.Open(name, full))
                streams.push_back(stream.GetBytes());
        }
        it = held.emplace(name.str(), std::move(streams)).first;
    }
    for (const std::vector<uint8_t>& b : it->second)
        if (b == bytes)
            return true;
    return false;
}

// The rows of a member design's check, as its result page runs it.
CResultInfos CheckRows(CTool& tool)
{
    const int32_t type = tool.GetType();
    void* data = tool.GetData();
    if (!data || CTool::IsDefaultTool(type) || type <= 42 || (type >= 62 && type <= 205))
        return CResultInfos();
    return RunPageCheck(*static_cast<CMemDesign*>(data));
}

bool ImpossibleFigure(double v, const CString& text)
{
    const std::string t = text.str();
    return !std::isfinite(v) || std::fabs(v) > 1e30 || t.find("inf") != std::string::npos ||
           t.find("nan") != std::string::npos;
}

int Make(const char* path, int count)
{
    CStruct doc;
    CTools& tools = *doc.GetTools();
    for (int32_t type : kLibraries)
        if (!tools.GetTool(type).IsValid())
            return 3;
    if (!OwnLibraries(tools))
        return 3;
    tools.GetTool(53);
    for (int i = 0; tools.GetToolNum() < count; ++i) {
        CTool tool;
        if (!tool.Create(kDesigns[i % std::size(kDesigns)]))
            return 3;
        tools.AddTool(tool);
    }
    doc.SetFileName(path);
    return doc.Save() ? 0 : 4;
}

int Open(const char* path)
{
    CMessageCollector said;
    CStruct doc;
    doc.SetFileName(path);
    const bool loaded = doc.Load();
    std::printf("loaded %d\n", loaded ? 1 : 0);
    if (!doc.GetErrorText().IsEmpty())
        std::printf("error %s\n", OneLine(doc.GetErrorText()).c_str());
    CTools& tools = *doc.GetTools();
    // Libraries not read at the load come back when the program first asks
    // for them, and say so then: asked for here as the program's panes do.
    for (int i = 0; loaded && i < tools.GetToolNum(); ++i) {
        const CTool listed = tools.Get(i);
        if (!listed.IsValid() && CTool::IsDefaultTool(listed.TempType()))
            tools.GetTool(listed.TempType());
    }
    CStorage file, list, full;
    const bool open = loaded && file.OpenFile(path) && list.Open("Tools", file) && full.Open("Tools.Full", list);
    for (int i = 0; i < tools.GetToolNum(); ++i) {
        CTool tool = tools.Get(i);
        const bool valid = tool.IsValid();
        const CString name = tool.GetUniqueString();
        int same = -1;
        CStream stream;
        const bool stored = open && stream.Open(name, full);
        if (valid && stored) {
            same = 0;
            try {
                CStream written = CStream::CreateMemory();
                tool.Save(written);
                same = written.GetBytes() == stream.GetBytes() ? 1 : 0;
            } catch (...) {
            }
        }
        // A library that holds its defaults: written as a new one of its
        // kind under its identifier and description is.
        bool defaults = false;
        if (valid && CTool::IsDefaultTool(tool.GetType())) {
            try {
                CTool fresh;
                if (fresh.Create(tool.GetType())) {
                    fresh.SetID(tool.GetID());
                    fresh.SetDesc(tool.GetDesc());
                    CStream a = CStream::CreateMemory(), b = CStream::CreateMemory();
                    tool.Save(a);
                    fresh.Save(b);
                    defaults = a.GetBytes() == b.GetBytes();
                }
            } catch (...) {
            }
        }
        std::printf("tool %d %lld %d %d %d %s %s %s\n", valid ? tool.GetType() : tool.TempType(),
                    static_cast<long long>(valid ? tool.GetID() : tool.TempID()), valid ? 1 : 0, same, defaults ? 1 : 0,
                    RecordDigest(tool).c_str(), stored ? Digest(stream.GetBytes()).c_str() : "-",
                    OneLine(name).c_str());
        // After its record is taken: a run may change what the design holds.
        if (valid && stored && std::getenv("QD_CAMPAIGN_BASES") && !HeldByABase(name, stream.GetBytes()))
            for (const CResultInfo& r : CheckRows(tool))
                if (r.m_bPassed &&
                    (ImpossibleFigure(r.m_dValue, r.m_strValue) || ImpossibleFigure(r.m_dLimit, r.m_strLimit)))
                    std::printf("impossible %s %s | %s (%g) | %s (%g)\n", OneLine(name).c_str(),
                                OneLine(r.m_strItem).c_str(), OneLine(r.m_strValue).c_str(), r.m_dValue,
                                OneLine(r.m_strLimit).c_str(), r.m_dLimit);
    }
    // Messages shown while the tools were asked for count too.
    for (const CString& text : said.Texts())
        std::printf("message %s\n", OneLine(text).c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // A copy of the program folder (a long campaign beside a rebuild) names
    // its own.
    const char* exeDir = std::getenv("QD_BENCH_EXE_DIR");
    SetExeDir(exeDir && *exeDir ? exeDir : QD_BENCH_EXE_DIR);
    if (argc == 4 && std::strcmp(argv[1], "make") == 0)
        return Make(argv[2], std::atoi(argv[3]));
    if (argc == 4 && std::strcmp(argv[1], "save") == 0) {
        CStruct doc;
        doc.SetFileName(argv[2]);
        if (!doc.Load())
            return 4;
        for (int k = std::atoi(argv[3]); k > 0; --k)
            if (!doc.Save())
                return 4;
        return 0;
    }
    if (argc >= 3 && std::strcmp(argv[1], "open") == 0) {
        for (int k = 2; k < argc; ++k) {
            if (argc > 3)
                std::printf("file %s\n", argv[k]);
            Open(argv[k]);
            std::fflush(stdout);
        }
        return 0;
    }
    std::fprintf(stderr, "usage: QdOpenProject open <project>... | make <project> <tools> | save <project> <times>\n");
    return 2;
}

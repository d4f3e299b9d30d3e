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
//   QdOpenProject make <path> <tools> [<part> <parts>]
// writes the benchmark's project of at least that many tools instead, its libraries
// holding contents of their own (a user steel, a changed material, a user
// bolt), so that one given its defaults differs from what was saved; its
// designs are the member designs and the joint tools (every joint family
// and base kind) in turn, or with <part> and <parts> that share of them
// (every parts-th from the part-th), and
//   QdOpenProject save <path> <times>
// opens the project and saves it that many times (for a profiler).
// With QD_CAMPAIGN_BASES set to the undamaged projects (separated by ':'),
// each design whose stream none of them holds as it is is checked as its
// result page checks it (a member design's or a joint's), and each row that
// passes on an impossible figure (no finite number, a magnitude beyond 1e30,
// or one printed as inf or nan) gives a line
//   impossible <stream> <row>
// as does a design loaded whole whose page refuses its inputs (a stored
// value the load should have refused):
//   impossible <stream> refused by its page: <why>
// Each design so checked gives a line
//   checked <stream> <rows>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "AppPath.h"
#include "DBolts.h"
#include "JointToolRows.h"
#include "Link.h"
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

#define QD_JOINT_ID(id, key, Class, caption) id,
#define QD_JOINT_NONE(...)
const int32_t kJoints[] = {QD_JOINT_TOOLS(QD_JOINT_ID, QD_JOINT_NONE, QD_JOINT_NONE)};
#undef QD_JOINT_ID
#undef QD_JOINT_NONE

bool IsJoint(int32_t type)
{
    return type >= 62 && type <= 205;
}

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

// The record the tool writes and its digest: "-" without an item,
// "nonfinite" when a value it holds cannot be written, "unwritable" when
// its save fails otherwise.
struct Record {
    std::vector<uint8_t> bytes;
    std::string digest;
};

Record Written(CTool tool)
{
    if (!tool.IsValid())
        return {{}, "-"};
    try {
        CStream written = CStream::CreateMemory();
        tool.Save(written);
        return {written.GetBytes(), Digest(written.GetBytes())};
    } catch (const char* text) {
        if (text == CStream::WriteErrorText)
            return {{}, "nonfinite"};
    } catch (...) {
    }
    return {{}, "unwritable"};
}

// The record a new library of the tool's kind writes under its identifier
// and description, made once for each of them in the process.
std::vector<uint8_t> FreshRecord(const CTool& tool)
{
    static std::map<std::tuple<int32_t, int64_t, std::string>, std::vector<uint8_t>> made;
    const auto key = std::make_tuple(tool.GetType(), tool.GetID(), tool.GetDesc().str());
    auto it = made.find(key);
    if (it == made.end()) {
        CTool fresh;
        std::vector<uint8_t> bytes;
        if (fresh.Create(tool.GetType())) {
            fresh.SetID(tool.GetID());
            fresh.SetDesc(tool.GetDesc());
            bytes = Written(fresh).bytes;
        }
        it = made.emplace(key, std::move(bytes)).first;
    }
    return it->second;
}

// Whether one of the undamaged projects holds the stream of that name as
// it is (its tool then gives the rows the undamaged project gives).
bool HeldByABase(const CString& name, const std::vector<uint8_t>& bytes)
{
    // Every tool stream of the bases, each base read once for the process
    // (a batch of loads asks for every name of them).
    static std::multimap<std::string, std::vector<uint8_t>> held;
    static bool read = false;
    if (!read) {
        read = true;
        const char* list = std::getenv("QD_CAMPAIGN_BASES");
        for (std::string rest = list ? list : ""; !rest.empty();) {
            const size_t colon = rest.find(':');
            const std::string base = rest.substr(0, colon);
            rest = colon == std::string::npos ? std::string() : rest.substr(colon + 1);
            CStorage file, tools, full;
            if (!file.OpenFile(CString(base.c_str())) || !tools.Open("Tools", file) || !full.Open("Tools.Full", tools))
                continue;
            for (const CStorageElement& e : full.EnumElements()) {
                CStream stream;
                if (!e.m_bStorage && stream.Open(e.m_strName, full))
                    held.emplace(e.m_strName.str(), stream.GetBytes());
            }
        }
    }
    const auto range = held.equal_range(name.str());
    for (auto it = range.first; it != range.second; ++it)
        if (it->second == bytes)
            return true;
    return false;
}

// A design as its page takes it: the page's refusal of the inputs it holds,
// else the rows of its check as its result page runs it (a joint is laid
// out first, as its editor does). Nothing for a library.
CResultInfos CheckRows(CTool& tool, CString& refusal)
{
    const int32_t type = tool.GetType();
    void* data = tool.GetData();
    if (!data || CTool::IsDefaultTool(type) || type <= 42)
        return CResultInfos();
    if (IsJoint(type)) {
        // Made by the joint plug-in: reached through its interface only.
        auto* joint = static_cast<CLinkBase*>(static_cast<ILink*>(data));
        refusal = joint->InputRefusal();
        if (!refusal.IsEmpty())
            return CResultInfos();
        joint->Generate();
        joint->Check();
        CResultInfos rows;
        joint->GetResults(rows);
        return rows;
    }
    auto* design = static_cast<CMemDesign*>(data);
    refusal = design->InputRefusal();
    return refusal.IsEmpty() ? RunPageCheck(*design) : CResultInfos();
}

bool ImpossibleFigure(double v, const CString& text)
{
    const std::string t = text.str();
    return !std::isfinite(v) || std::fabs(v) > 1e30 || t.find("inf") != std::string::npos ||
           t.find("nan") != std::string::npos;
}

// The project's designs: of the member designs and then the joint tools,
// every parts-th from the part-th.
std::vector<int32_t> DesignKinds(int part, int parts)
{
    std::vector<int32_t> all(std::begin(kDesigns), std::end(kDesigns)), kinds;
    all.insert(all.end(), std::begin(kJoints), std::end(kJoints));
    for (size_t k = 0; k < all.size(); ++k)
        if (parts <= 1 || static_cast<int>(k % parts) == part)
            kinds.push_back(all[k]);
    return kinds;
}

int Make(const char* path, int count, const std::vector<int32_t>& kinds)
{
    CStruct doc;
    CTools& tools = *doc.GetTools();
    for (int32_t type : kLibraries)
        if (!tools.GetTool(type).IsValid())
            return 3;
    if (!OwnLibraries(tools))
        return 3;
    tools.GetTool(53);
    // Every kind once, then more of them in turn up to the count.
    for (size_t i = 0; i < kinds.size() || tools.GetToolNum() < count; ++i) {
        CTool tool;
        if (!tool.Create(kinds[i % kinds.size()]))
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
        CStream stream;
        const bool stored = open && stream.Open(name, full);
        const Record record = Written(tool);
        const int same = valid && stored ? record.bytes == stream.GetBytes() ? 1 : 0 : -1;
        // A library that holds its defaults: written as a new one of its
        // kind under its identifier and description is.
        const bool defaults = valid && CTool::IsDefaultTool(tool.GetType()) && record.digest.size() == 16 &&
                              record.bytes == FreshRecord(tool);
        std::printf("tool %d %lld %d %d %d %s %s %s\n", valid ? tool.GetType() : tool.TempType(),
                    static_cast<long long>(valid ? tool.GetID() : tool.TempID()), valid ? 1 : 0, same, defaults ? 1 : 0,
                    record.digest.c_str(), stored ? Digest(stream.GetBytes()).c_str() : "-", OneLine(name).c_str());
        // After its record is taken: a run may change what the design holds.
        if (!valid || !stored || !std::getenv("QD_CAMPAIGN_BASES") || HeldByABase(name, stream.GetBytes()))
            continue;
        CString refusal;
        const CResultInfos rows = CheckRows(tool, refusal);
        std::printf("checked %s %zu\n", OneLine(name).c_str(), rows.size());
        for (const CResultInfo& r : rows)
            if (r.m_bPassed &&
                (ImpossibleFigure(r.m_dValue, r.m_strValue) || ImpossibleFigure(r.m_dLimit, r.m_strLimit)))
                std::printf("impossible %s %s | %s (%g) | %s (%g)\n", OneLine(name).c_str(),
                            OneLine(r.m_strItem).c_str(), OneLine(r.m_strValue).c_str(), r.m_dValue,
                            OneLine(r.m_strLimit).c_str(), r.m_dLimit);
        if (!refusal.IsEmpty())
            std::printf("impossible %s refused by its page: %s\n", OneLine(name).c_str(), OneLine(refusal).c_str());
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
    if ((argc == 4 || argc == 6) && std::strcmp(argv[1], "make") == 0)
        return Make(argv[2], std::atoi(argv[3]),
                    argc == 6 ? DesignKinds(std::atoi(argv[4]), std::atoi(argv[5])) : DesignKinds(0, 1));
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
        // One tool of each plug-in held while the process runs, so that the
        // plug-ins stay loaded from one project to the next, as they do in
        // the program beside an open project: not loaded anew for each.
        std::vector<CTool> held(3);
        held[0].Create(QD_TOOL_MATS);
        held[1].Create(kJoints[0]);
        held[2].Create(kDesigns[0]);
        for (int k = 2; k < argc; ++k) {
            if (argc > 3)
                std::printf("file %s\n", argv[k]);
            Open(argv[k]);
            std::fflush(stdout);
        }
        return 0;
    }
    std::fprintf(
        stderr,
        "usage: QdOpenProject open <project>... | make <project> <tools> [<part> <parts>] | save <project> <times>\n");
    return 2;
}

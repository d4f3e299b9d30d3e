// A project holding one tool of every kind the shipped plug-ins make, saved
// once and then damaged in seeded ways (bits flipped, fields overwritten,
// streams cut, shifted or renamed). Each damaged copy is opened as the
// program opens a file, in a child process under limits, and judged as the
// engineer would meet it: a refusal says why; a tool that did not come back
// is named (its key and stream) and its stream survives the next save; and
// no check row of a tool that did come back passes a value or a limit that
// is not a finite number. Crashes, sanitizer reports and hangs fail it too.
//
// The number of damaged copies is QD_MUTATIONS (a short run by default);
// QD_MUTATION_JOBS children run at a time, QD_MUTATION_BATCH loads each (200 at most by default),
// QD_MUTATION_SECONDS bounds one load's CPU time, and QD_MUTATION_LOG keeps the notes
// of every fault found.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <system_error>

#include <QThreadPool>

#include "../../common/tests/ProjectMutation.h"
#include "AnchorRodGroup.h"
#include "BarGroup.h"
#include "BoltGroupRect.h"
#include "BraceDesign.h"
#include "Commands.h"
#include "EveryToolProject.h"
#include "Link.h"
#include "LinkBanEP.h"
#include "LinkBeamSecI.h"
#include "welded/LinkBeamSecIWeld.h"
#include "MJGroup.h"
#include "Mats.h"
#include "PinnailGroup.h"
#include "PurlineDesign.h"
#include "SecBase.h"
#include "TestFiles.h"
#include "ToolRegister.h"
#include "Tools.h"

using namespace ht;

// Named, so that its helpers stay apart from other sources batched with it.
namespace mutated_project {
namespace {

// What one load counts.
enum EFigure : size_t {
    kRefused,          // not opened, with a message
    kRefusedSilently,  // not opened, nothing said
    kRefusalNamesTool, // a refusal that names the tool and stream
    kLoaded,
    kLoadsLosingTools,
    kLost,              // tools of the saved project missing after the load
    kLostNamed,         // … named with their key and stream
    kLostNamedByStream, // … named by their stream under another key
    kNamedStreams,      // streams the not-loaded report names
    kNamedStreamsKept,  // … found byte for byte in the next save
    kOwnDataReplaced,   // … of a library whose own data was damaged: its defaults replace it
    kToolsChecked,
    kRowsChecked,
    kNonFinitePassed,   // rows that pass a value or limit that is no finite number
    kNonFiniteSections, // sections whose properties are not finite
    kFellBack,          // loads that said a library went back to its defaults
    kSaved,             // loads saved again, with a new tool added
    kLostAtSave,        // tools of the list that the next save left without their own stream
    kFigures
};
using Record = projmut::SLoadRecord<kFigures>;

uint32_t MutationSetting(const char* name, uint32_t fallback)
{
    const char* text = std::getenv(name);
    if (!text || !*text)
        return fallback;
    char* end = nullptr;
    const unsigned long v = std::strtoul(text, &end, 10);
    return end && *end == 0 && v > 0 ? static_cast<uint32_t>(v) : fallback;
}

size_t ThreadsOfThisProcess()
{
    std::error_code ec;
    size_t n = 0;
    for (fs::directory_iterator it("/proc/self/task", ec), end; !ec && it != end; it.increment(ec))
        ++n;
    return n;
}

// The streams of "Tools/Tools.Full" (and "Tools.Basic") as olefile, a
// reader independent of ours, reads them from the file.
std::map<std::string, projmut::Bytes> OleStreams(const std::string& path)
{
    std::map<std::string, projmut::Bytes> streams;
    std::istringstream in(qdtest::RunCommand(
        "/usr/bin/python3 " QD_TEST_SOURCE_DIR "/../../common/tests/ole_dump.py '" + path + "' 2>/dev/null"));
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("S Tools/", 0) != 0)
            continue;
        const size_t space = line.find(' ', 2);
        std::string name = line.substr(2, space == std::string::npos ? std::string::npos : space - 2);
        const size_t slash = name.rfind('/');
        name = name.substr(slash + 1);
        projmut::Bytes bytes;
        for (size_t i = space == std::string::npos ? line.size() : space + 1; i + 1 < line.size(); i += 2)
            bytes.push_back(static_cast<uint8_t>(std::stoi(line.substr(i, 2), nullptr, 16)));
        streams[name] = bytes;
    }
    return streams;
}

// Whether a stream "<id>.<key>" begins with its own key: data of its own
// tool (perhaps damaged after the key), not another tool's.
bool HoldsItsOwnKey(const std::string& name, const projmut::Bytes& bytes)
{
    const std::string key = name.substr(name.find('.') + 1);
    return bytes.size() >= 4 + key.size() && bytes[0] == key.size() && bytes[1] == 0 && bytes[2] == 0 &&
           bytes[3] == 0 && std::equal(key.begin(), key.end(), bytes.begin() + 4);
}

// A value or limit the engineer would read as no number.
bool IsNonFinite(double v, const CString& text)
{
    if (!std::isfinite(v))
        return true;
    std::string t = text.str();
    for (char& c : t)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return t.find("nan") != std::string::npos || t.find("inf") != std::string::npos;
}

// A row of a bracing's result page: the page judges a bar's stress against
// f times its reduction factor, the seismic stress against f / 0.8 times it,
// and the slenderness against 220 (−1: none), failing a row only when the
// figure is greater.
struct SBracePageRow {
    const char* what;
    double value, limit;
    bool passed;
};

std::vector<SBracePageRow> BracePageRows(CBraceDesign& d, bool roof)
{
    std::vector<SBracePageRow> rows;
    const bool seismic = !roof && d.m_bSeism;
    for (CBraceLine& l : d.m_Lines) {
        if (!l.m_bActive || (l.m_nType != 2 && l.m_nType != 3))
            continue;
        const float f = l.GetSec() ? static_cast<float>(l.GetSec()->GetF().toD()) : 0.0f;
        const float limit = f * l.GetCoef(0);
        rows.push_back({"σ", l.m_Stress.toD(), limit, !(l.m_Stress > CReal(limit))});
        if (seismic) {
            const float seism = f / 0.8f * l.GetCoef(1);
            rows.push_back({"σE", l.m_SeismStress.toD(), seism, !(l.m_SeismStress > CReal(seism))});
        }
        rows.push_back({"λ", l.m_Lambda.toD(), 220.0, !(l.m_Lambda != CReal(-1.0) && l.m_Lambda > CReal(220.0))});
    }
    return rows;
}

// The stored counts of a joint's elements (bolt lines of each segment, rows
// and columns of rectangular groups and grids, anchor rods, studs, bars),
// each as the element holds it.
std::vector<std::pair<std::string, int32_t*>> JointCounts(CLinkBase& joint)
{
    std::vector<std::pair<std::string, int32_t*>> counts;
    auto segments = [&counts](const std::string& what, CBoltGroup& g) {
        for (size_t k = 0; k < g.RowCounts().size(); ++k)
            counts.emplace_back(what + " bolt rows of segment " + std::to_string(k + 1),
                                const_cast<int32_t*>(&g.RowCounts()[k]));
        for (size_t k = 0; k < g.ColCounts().size(); ++k)
            counts.emplace_back(what + " bolt columns of segment " + std::to_string(k + 1),
                                const_cast<int32_t*>(&g.ColCounts()[k]));
    };
    auto listed = [&counts](const std::string& what, const std::vector<std::pair<const char*, int32_t*>>& own) {
        for (const auto& [name, count] : own)
            counts.emplace_back(what + " " + name, count);
    };
    for (int i = 0; i < joint.Eles().GetSize(); ++i) {
        CLEle* e = joint.Eles()[i];
        const std::string key = e->GetType().str();
        const std::string what = key + " " + std::to_string(i + 1);
        if (key == "LEle.BoltGroup") {
            segments(what, *static_cast<CBoltGroup*>(e));
        } else if (key == "LEle.BoltGroupRect") {
            auto* g = static_cast<CBoltGroupRect*>(e);
            listed(what, g->StoredCounts());
            segments(what, *g);
        } else if (key == "LEle.LinkBan.EP") {
            segments(what, static_cast<CLinkBanEP*>(e)->BoltGroup());
        } else if (key == "LEle.AnchorRodGroup") {
            listed(what, static_cast<CAnchorRodGroup*>(e)->StoredCounts());
        } else if (key == "LEle.MJGroup") {
            listed(what, static_cast<CMJGroup*>(e)->StoredCounts());
        } else if (key == "LEle.BarGroup") {
            listed(what, static_cast<CBarGroup*>(e)->StoredCounts());
        } else if (key == "LEle.PinnailGroup") {
            auto* g = static_cast<CPinnailGroup*>(e);
            for (int dir : {0, 1}) {
                PINGROUP_PARA& p = g->Layout(dir);
                counts.emplace_back(what + (dir ? " Y" : " X") + " stud rows", &p.Rows);
                counts.emplace_back(what + (dir ? " Y" : " X") + " stud columns", &p.Cols);
            }
        }
    }
    return counts;
}

// Where each count of the joint tool lies in its stream (as the tool wrote
// it): the four bytes that go from n to n + 1 when the element counts one
// more, found by the tool's own writing.
std::vector<projmut::SProject::SCount> StoredJointCounts(int32_t type, const std::string& stream,
                                                         const projmut::Bytes& bytes)
{
    std::vector<projmut::SProject::SCount> found;
    // Read again from the stream, as a project reads it (made for it, with
    // no first design of its own): a tool shown in a view writes its page's
    // copy.
    CTool held;
    held.TempType() = type;
    try {
        CStream in = CStream::FromBytes(bytes);
        if (!held.Load(in)) {
            ADD_FAILURE() << stream << " is not read";
            return found;
        }
    } catch (...) {
        ADD_FAILURE() << stream << " is not read";
        return found;
    }
    auto written = [&held]() {
        CStream out = CStream::CreateMemory();
        held.Save(out);
        return out.GetBytes();
    };
    if (written() != bytes) {
        ADD_FAILURE() << stream << " is not written as the file holds it";
        return found;
    }
    auto* joint = static_cast<CLinkBase*>(static_cast<ILink*>(held.GetData()));
    for (const auto& [what, count] : JointCounts(*joint)) {
        const int32_t n = *count;
        *count = n + 1;
        const projmut::Bytes more = written();
        *count = n;
        // Where the records part, or further on: a count may follow what it
        // lays out.
        size_t first = 0;
        while (first < bytes.size() && first < more.size() && bytes[first] == more[first])
            ++first;
        const size_t last = bytes.size();
        bool located = false;
        for (size_t at = first >= 3 ? first - 3 : 0; at + 4 <= last && at + 4 <= more.size(); ++at) {
            int32_t was = 0, now = 0;
            std::memcpy(&was, &bytes[at], 4);
            std::memcpy(&now, &more[at], 4);
            if (was == n && now == n + 1) {
                found.push_back({stream, at, CToolRegister::Inst().GetStr(type).str() + " " + what});
                located = true;
                break;
            }
        }
        EXPECT_TRUE(located) << stream << ": " << what << " is not stored where it changes";
    }
    return found;
}

// One item of each plug-in, made apart from any project and held while the
// test closes and opens projects hundreds of times: a plug-in is unloaded
// with its last item, and loading it again at each open (its relocations
// and static data under the sanitizers) cost more than the loads tested.
// Call it with no project open that should stay as it is: an item may fetch
// the libraries it reads into the open one. The items go first to last.
std::vector<CTool> HoldEveryPlugin()
{
    std::vector<CTool> held;
    std::set<std::string> dlls;
    for (int32_t type = 0; type < 300; ++type) {
        const std::string dll = CTool::GetDllName(type).str();
        if (dll.empty() || dlls.count(dll) || CToolRegister::Inst().GetStr(type).IsEmpty())
            continue;
        CTool tool;
        if (tool.Create(type)) {
            held.push_back(tool);
            dlls.insert(dll);
        }
    }
    // The designs hold data of the libraries (whose code their plug-in
    // holds) past the project: the library's item goes last.
    std::stable_partition(held.begin(), held.end(), [](const CTool& t) { return !CTool::IsDefaultTool(t.GetType()); });
    return held;
}

// A tool of the saved project.
struct SSavedTool {
    std::string stream;
    int32_t type;
    std::string key;
};

class MutatedProject : public EveryToolHost {
protected:
    void SetUp() override
    {
        EveryToolHost::SetUp();
        m_dir = Folder("mutations");
        const char* log = std::getenv("QD_MUTATION_LOG");
        m_log = log && *log ? std::string(log) : (m_dir / "faults.log").string();
        std::remove(m_log.c_str());
    }

    // A line of the fault notes; one write, so that children do not mix
    // their lines.
    void Note(const std::string& line) const
    {
        const int fd = open(m_log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (fd < 0)
            return;
        const std::string text = line + "\n";
        const ssize_t written = write(fd, text.data(), text.size());
        (void)written;
        close(fd);
    }

    // Counts the check of the tools of the open project into the record:
    // every tool, or only those whose streams are in `only`. `what`
    // prefixes the notes.
    void CheckTools(Record& r, const std::string& what, const std::set<std::string>* only = nullptr) const
    {
        std::vector<CTool> tools;
        CTools* list = CTools::GetTools();
        for (int i = 0; list && i < list->GetToolNum(); ++i)
            if (list->Get(i).IsValid() && !CTool::IsDefaultTool(list->Get(i).GetType()) &&
                (!only || only->count(list->Get(i).GetUniqueString().str())))
                tools.push_back(list->Get(i));
        for (CTool& tool : tools) {
            const int32_t type = tool.GetType();
            const std::string key = CToolRegister::Inst().GetStr(type).str();
            const SToolCheck check = RunToolCheck(tool);
            ++r.figures[kToolsChecked];
            if (IsSectionType(type)) {
                const auto* sec = static_cast<const CSecBase*>(tool.GetData());
                for (int id : {SEC_A, SEC_IX, SEC_IY, SEC_WX})
                    if (!std::isfinite(sec->Get(id).toD())) {
                        ++r.figures[kNonFiniteSections];
                        Note(what + ": section " + key + " property " + std::to_string(id) + " is " +
                             std::to_string(sec->Get(id).toD()));
                        break;
                    }
                continue;
            }
            for (const CResultInfo& row : check.rows) {
                ++r.figures[kRowsChecked];
                if (row.m_bPassed &&
                    (IsNonFinite(row.m_dValue, row.m_strValue) || IsNonFinite(row.m_dLimit, row.m_strLimit))) {
                    ++r.figures[kNonFinitePassed];
                    Note(what + ": " + key + " passes " + CheckRowText(row));
                }
            }
            if (type == 221 || type == 222)
                for (const SBracePageRow& row :
                     BracePageRows(*static_cast<CBraceDesign*>(tool.GetData()), type == 221)) {
                    ++r.figures[kRowsChecked];
                    if (row.passed && (!std::isfinite(row.value) || !std::isfinite(row.limit))) {
                        ++r.figures[kNonFinitePassed];
                        Note(what + ": " + key + " page passes " + row.what + " " + std::to_string(row.value) +
                             " against " + std::to_string(row.limit));
                    }
                }
        }
    }

    // The tools whose streams differ from the saved project's; false when
    // the list or a library differs too (or the file cannot be read), so
    // that any tool may have changed. A tool whose stream and libraries are
    // those of the saved project gives the saved project's rows, which are
    // checked once.
    bool ChangedTools(const std::string& path, std::set<std::string>& changed) const
    {
        projmut::SProject damaged;
        if (!projmut::ReadProject(path, damaged))
            return false;
        std::set<std::string> names(m_good.names.begin(), m_good.names.end());
        names.insert(damaged.names.begin(), damaged.names.end());
        for (const std::string& n : names) {
            const auto a = m_good.streams.find(n);
            const auto b = damaged.streams.find(n);
            if (a != m_good.streams.end() && b != damaged.streams.end() && a->second == b->second)
                continue;
            const size_t dot = n.find('.');
            const int32_t type =
                dot == std::string::npos ? -1 : CToolRegister::Inst().GetType(CString(n.substr(dot + 1)));
            if (n == "Tools.Basic" || (type >= 0 && CTool::IsDefaultTool(type)))
                return false;
            changed.insert(n); // a key nobody knows names no tool: harmless
        }
        return true;
    }

    // Damages copy i, opens it as the program opens a file and counts what
    // the engineer meets.
    int LoadMutation(uint32_t i, Record& r) const
    {
        const std::string path = (m_dir / ("m" + std::to_string(getpid()) + ".qvt")).string();
        std::string what;
        if (!projmut::Mutate(m_good, i, path, what))
            return projmut::kChildNotMade;
        what = "mutation " + std::to_string(i) + " (" + what + ")";
        CloseWithoutSaving();
        CMessageCollector said;
        const bool opened = app->OpenDocumentFile(CString(path));
        Settle();
        if (!opened) {
            if (said.Texts().empty()) {
                ++r.figures[kRefusedSilently];
                Note(what + ": refused without a message");
            } else {
                ++r.figures[kRefused];
                if (said.Said("工具：") && said.Said("数据流："))
                    ++r.figures[kRefusalNamesTool];
            }
            return projmut::kChildDone;
        }
        ++r.figures[kLoaded];
        // Libraries load when first asked for, and say so if they fall back.
        for (int32_t type : m_libraries)
            CTools::GetTools()->GetTool(type);
        const std::string told = said.Joined().str();
        if (told.find("已改用缺省数据") != std::string::npos)
            ++r.figures[kFellBack];

        // What the not-loaded report says; other messages (a tool given a
        // new identifier) name streams that are not kept as they are.
        std::string notLoaded;
        for (const CString& text : said.Texts())
            if (text.str().find("未能载入") != std::string::npos)
                notLoaded += text.str() + "\n";
        // Two tools of a kind: the tools of a type that are missing must be
        // as many as the report names of that type.
        std::map<int32_t, int> present;
        CTools* list = CTools::GetTools();
        for (int k = 0; list && k < list->GetToolNum(); ++k)
            if (list->Get(k).IsValid())
                ++present[list->Get(k).GetType()];
        std::map<int32_t, std::vector<const SSavedTool*>> ofType;
        for (const SSavedTool& t : m_tools)
            ofType[t.type].push_back(&t);
        // The streams of the damaged file that hold a tool's data as saved
        // (a stream renamed or swapped holds it under another name).
        projmut::SProject read;
        bool readIt = false;
        auto holders = [&](const SSavedTool& t) {
            if (!readIt)
                readIt = projmut::ReadProject(path, read) || true;
            std::vector<std::string> names{t.stream};
            const projmut::Bytes& own = m_good.streams.at(t.stream);
            for (const auto& [n, bytes] : read.streams)
                if (n != t.stream && bytes == own)
                    names.push_back(n);
            return names;
        };
        bool lost = false;
        for (const auto& [type, saved] : ofType) {
            const int missing = static_cast<int>(saved.size()) - present[type];
            if (missing <= 0)
                continue;
            lost = true;
            int named = 0, byStream = 0;
            std::string streams;
            for (const SSavedTool* t : saved) {
                streams += " " + t->stream;
                bool withKey = false, withStream = false;
                for (const std::string& n : holders(*t)) {
                    withKey = withKey || told.find("工具：" + t->key + "\n数据流：" + n) != std::string::npos;
                    withStream = withStream || told.find("数据流：" + n) != std::string::npos;
                }
                named += withKey ? 1 : 0;
                byStream += !withKey && withStream ? 1 : 0;
            }
            r.figures[kLost] += static_cast<uint32_t>(missing);
            const int asNamed = std::min(missing, named);
            const int asByStream = std::min(missing - asNamed, byStream);
            r.figures[kLostNamed] += static_cast<uint32_t>(asNamed);
            r.figures[kLostNamedByStream] += static_cast<uint32_t>(asByStream);
            if (asByStream)
                Note(what + ": " + saved.front()->key + " (" + streams + ") lost, named under another key: " + told);
            if (missing > asNamed + asByStream)
                Note(what + ": " + std::to_string(missing - asNamed - asByStream) + " of " + saved.front()->key + " (" +
                     streams + ") lost without a word; said: " + told);
        }
        if (lost)
            ++r.figures[kLoadsLosingTools];

        // The streams the report names come back byte for byte at the next
        // save.
        std::vector<std::string> named;
        for (size_t at = notLoaded.find("数据流："); at != std::string::npos; at = notLoaded.find("数据流：", at + 1)) {
            const size_t from = at + std::string("数据流：").size();
            named.push_back(notLoaded.substr(from, notLoaded.find('\n', from) - from));
        }
        // The streams of libraries that fell back to their defaults: each
        // is kept as it is at the next save (never replaced unasked).
        std::vector<std::string> fellBack;
        for (const CString& text : said.Texts()) {
            const std::string t = text.str();
            const size_t end = t.find("\n已改用缺省数据");
            const size_t at = t.rfind("数据流：", end);
            if (end != std::string::npos && at != std::string::npos) {
                const size_t from = at + std::string("数据流：").size();
                fellBack.push_back(t.substr(from, end - from));
            }
        }
        // Saved again (a quarter of the loads, every load that names
        // streams, and every load of damaged identifiers, lists or
        // directories), with a new tool added as the pane adds one: every
        // tool of the list has a stream of its own, and the streams named
        // as kept are there byte for byte, as olefile read them from the
        // damaged file.
        const projmut::EMutationKind kind = projmut::KindOf(i);
        if (!named.empty() || !fellBack.empty() || i % 4 == 0 || kind >= projmut::kStoredId) {
            ++r.figures[kSaved];
            const std::map<std::string, projmut::Bytes> damaged =
                named.empty() && fellBack.empty() ? std::map<std::string, projmut::Bytes>() : OleStreams(path);
            CTool added;
            if (added.Create(CToolRegister::Inst().GetType("Steel.Purlin")))
                CTools::GetTools()->AddTool(added);
            // Each tool with an item needs a stream of its own; records
            // without one keep the stream they name, which two damaged
            // records may share.
            std::set<std::string> valid, kept;
            size_t listed = 0;
            auto lower = [](std::string t) {
                for (char& c : t)
                    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                return t;
            };
            for (int k = 0; k < CTools::GetTools()->GetToolNum(); ++k) {
                const CTool t = CTools::GetTools()->Get(k);
                if (t.IsValid()) {
                    ++listed;
                    valid.insert(lower(t.GetUniqueString().str()));
                } else {
                    kept.insert(lower(t.GetUniqueString().str()));
                }
            }
            // A kept record whose stream the file does not hold (a renamed
            // stream) has nothing to write.
            projmut::SProject read;
            projmut::ReadProject(path, read);
            std::set<std::string> inFile;
            for (const auto& [n, bytes] : read.streams)
                inFile.insert(lower(n));
            for (const std::string& n : kept)
                listed += valid.count(n) || !inFile.count(n) ? 0 : 1;
            const std::string scratch = path + "-saved.qvt";
            chooser->answers = {CString(scratch)};
            {
                CMessageCollector quiet;
                Command(cmd::FileSaveAs);
                Settle();
            }
            projmut::SProject saved;
            projmut::ReadProject(scratch, saved);
            projmut::SToolList savedList;
            if (!projmut::ParseToolList(saved.streams["Tools.Basic"], savedList)) {
                ++r.figures[kLostAtSave];
                Note(what + ": the next save wrote no readable tool list");
            } else {
                std::set<std::string> own;
                for (const projmut::SToolList::SRecord& rec : savedList.records)
                    if (saved.streams.count(rec.name))
                        own.insert(lower(rec.name));
                // The section library may join the list at the save.
                if (own.size() < listed) {
                    r.figures[kLostAtSave] += static_cast<uint32_t>(listed - own.size());
                    Note(what + ": the next save holds " + std::to_string(own.size()) + " tool streams for " +
                         std::to_string(listed) + " tools");
                }
            }
            for (const std::string& n : fellBack) {
                auto it = damaged.find(n);
                auto back = saved.streams.find(n);
                if (it != damaged.end() && HoldsItsOwnKey(n, it->second) &&
                    (back == saved.streams.end() || back->second != it->second)) {
                    ++r.figures[kOwnDataReplaced];
                    Note(what + ": library stream " + n + " replaced by its defaults at the next save");
                }
            }
            for (const std::string& n : named) {
                auto it = damaged.find(n);
                if (it == damaged.end())
                    continue; // listed, with no stream to keep
                if (std::find(fellBack.begin(), fellBack.end(), n) != fellBack.end())
                    continue;
                ++r.figures[kNamedStreams];
                auto back = saved.streams.find(n);
                if (back != saved.streams.end() && back->second == it->second)
                    ++r.figures[kNamedStreamsKept];
                else
                    Note(what + ": stream " + n + " not kept by the next save");
            }
        }
        if (m_checkAll) {
            CheckTools(r, what);
        } else {
            std::set<std::string> changed;
            CheckTools(r, what, ChangedTools(path, changed) ? &changed : nullptr);
        }
        return projmut::kChildDone;
    }

    fs::path m_dir;
    std::string m_log;
    projmut::SProject m_good;
    std::vector<SSavedTool> m_tools; // every tool but the libraries
    std::vector<int32_t> m_libraries;
    // Every loaded tool checked at every load, not only the changed ones.
    bool m_checkAll = MutationSetting("QD_MUTATION_CHECK_ALL", 0) != 0;
};

TEST_F(MutatedProject, NoToolIsLostUnnamedAndNoImpossibleFigurePasses)
{
    const auto began = std::chrono::steady_clock::now();
    std::vector<int32_t> notMade;
    MakeEveryTool(notMade);
    const fs::path good = m_dir / "every.qvt";
    chooser->answers = {CString(good.string())};
    ASSERT_TRUE(Command(cmd::FileSave));
    Settle();
    ASSERT_TRUE(projmut::ReadProject(good.string(), m_good));
    for (auto& [name, tool] : ProjectTools()) {
        const int32_t type = tool.GetType();
        if (CTool::IsDefaultTool(type))
            m_libraries.push_back(type);
        else
            m_tools.push_back({name, type, CToolRegister::Inst().GetStr(type).str()});
    }
    ASSERT_GT(m_tools.size(), 100u);
    ASSERT_EQ(m_good.names.size(), m_tools.size() + m_libraries.size() + 1);
    // Every stored count of the joints, for the count damage to aim at.
    for (auto& [name, tool] : ProjectTools())
        if (IsJointType(tool.GetType()))
            for (const projmut::SProject::SCount& c : StoredJointCounts(tool.GetType(), name, m_good.streams.at(name)))
                m_good.counts.push_back(c);
    std::printf("stored joint counts aimed at: %zu\n", m_good.counts.size());
    ASSERT_FALSE(m_good.counts.empty());
    // The good project itself passes nothing impossible.
    {
        Record r;
        CheckTools(r, "the saved project");
        EXPECT_EQ(r.figures[kNonFinitePassed], 0u);
        EXPECT_GT(r.figures[kRowsChecked], 1000u);
    }
    CloseWithoutSaving();
    const std::vector<CTool> plugins = HoldEveryPlugin();
    CloseWithoutSaving();
    messages->Clear();
    const double built = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    // What one load of the undamaged project costs, as the program opens it
    // (the shortest of three, a busy machine stretching the others).
    double goodLoad = 0;
    for (int k = 0; k < 3; ++k) {
        const auto from = std::chrono::steady_clock::now();
        ASSERT_TRUE(app->OpenDocumentFile(CString(good.string())));
        Settle();
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
        goodLoad = k == 0 ? took : std::min(goodLoad, took);
        CloseWithoutSaving();
        messages->Clear();
    }

    projmut::SRunLimits limits;
    limits.first = MutationSetting("QD_MUTATION_FIRST", 0);
    limits.mutations = MutationSetting("QD_MUTATIONS", 4);
    limits.parallel = static_cast<int>(MutationSetting("QD_MUTATION_JOBS", 2));
    // A child's address space grows by about 6 MB a load under the
    // sanitizers (outside the program's heap, which stays level), and the
    // child is bounded at 2 GB beyond its start: 200 loads a child keep a
    // long run well inside it.
    limits.batch = MutationSetting("QD_MUTATION_BATCH",
                                   std::min<uint32_t>(200, (limits.mutations + limits.parallel - 1) / limits.parallel));
    // A hang is a load that computes past its CPU bound; the wall bound,
    // for one that waits for ever, is loose, since a busy machine stretches
    // a load's wall time many times.
    limits.perLoadCpuSeconds = MutationSetting("QD_MUTATION_SECONDS", 60);
    limits.perLoadSeconds = static_cast<unsigned>(limits.perLoadCpuSeconds) * 10;
    limits.cpuSeconds = limits.perLoadCpuSeconds * limits.batch + 60;
    limits.stderrPrefix = (m_dir / "child").string();
    // Painting fills large areas on the global pool's threads; a child
    // forked while they live would wait for them for ever. Other pools'
    // idle threads end by themselves: one ending while the child is forked
    // may hold the allocator's lock, and the child would wait on it for
    // ever, so the fork waits until this thread is the only one.
    limits.beforeFork = [] {
        QThreadPool::globalInstance()->waitForDone();
        for (int waited = 0; waited < 600 && ThreadsOfThisProcess() > 1; ++waited)
            usleep(100000);
    };

    Record total;
    std::map<std::string, int> deaths;
    int died = 0;
    uint32_t finished = 0;
    // The figures so far, as one line.
    auto summary = [&]() {
        const double now = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        const uint32_t* f = total.figures;
        std::printf(
            "mutations %u: refused with a message %u (naming tool and stream %u), refused silently %u; "
            "loaded %u, of which %u lost tools: %u lost, %u named with key and stream, %u by stream only, "
            "%u without a word; named streams %u, kept by the next save %u, a damaged library's own replaced by "
            "its defaults %u; libraries fell back in %u loads; saved again %u, tools left without a stream "
            "by the save %u; "
            "tools checked %u, rows checked %u, non-finite rows passed %u, sections not finite %u; "
            "crashes %d, sanitizer reports %d, hangs %d, other ends %d; project built in %.0f s, "
            "one load of it %.2f s; %d jobs, whole run %.0f s\n",
            finished, f[kRefused], f[kRefusalNamesTool], f[kRefusedSilently], f[kLoaded], f[kLoadsLosingTools],
            f[kLost], f[kLostNamed], f[kLostNamedByStream], f[kLost] - f[kLostNamed] - f[kLostNamedByStream],
            f[kNamedStreams], f[kNamedStreamsKept], f[kOwnDataReplaced], f[kFellBack], f[kSaved], f[kLostAtSave],
            f[kToolsChecked], f[kRowsChecked], f[kNonFinitePassed], f[kNonFiniteSections], deaths["crash"],
            deaths["sanitizer"], deaths["hang"], died - deaths["crash"] - deaths["sanitizer"] - deaths["hang"], built,
            goodLoad, limits.parallel, now);
        std::fflush(stdout);
    };
    projmut::RunMutations<kFigures>(
        limits, [this](uint32_t i, Record& r) { return LoadMutation(i, r); },
        [&](const Record& r) {
            for (size_t k = 0; k < kFigures; ++k)
                total.figures[k] += r.figures[k];
            if (++finished % 50 == 0)
                summary();
        },
        [&](const projmut::SChildDeath& d) {
            std::string what;
            projmut::Mutate(m_good, d.index, (m_dir / "again.qvt").string(), what);
            const std::string kind = projmut::KindOfDeath(d);
            ++deaths[kind];
            ++died;
            Note("mutation " + std::to_string(d.index) + " (" + what + "): " + kind + "\n" + d.errors.substr(0, 6000));
            ADD_FAILURE() << "mutation " << d.index << " (" << what << "): " << kind << "\n"
                          << d.errors.substr(0, 4000);
            return died < 20;
        });

    summary();
    const uint32_t* f = total.figures;

    EXPECT_EQ(f[kRefusedSilently], 0u) << m_log;
    EXPECT_EQ(f[kLost], f[kLostNamed]) << "tools lost without their key and stream named; see " << m_log;
    EXPECT_EQ(f[kNamedStreams], f[kNamedStreamsKept]) << m_log;
    EXPECT_EQ(f[kLostAtSave], 0u) << m_log;
    EXPECT_EQ(f[kOwnDataReplaced], 0u) << m_log;
    EXPECT_EQ(f[kNonFinitePassed], 0u) << m_log;
}

// Every stored count of every joint kind (bolt lines of each segment, rows
// and columns of bolt groups, anchor rods, studs, bars), damaged in a
// project file where olefile finds it: the tool is refused at once, naming
// the tool and its stream, before any check loops over the count; the
// project opens without it (its stream kept as it is) and the file is left
// as it is.
TEST_F(MutatedProject, EveryStoredCountOfEveryJointIsRefusedNamingToolAndStream)
{
    // One project for each kind, holding that joint alone: the file each
    // of its counts is damaged in.
    std::vector<projmut::SProject::SCount> counts;
    std::map<std::string, fs::path> fileOf;
    std::set<std::string> counted;
    const std::vector<CTool> plugins = HoldEveryPlugin();
    CloseWithoutSaving();
    for (int32_t type = 62; type <= 205; ++type) {
        const std::string key = CToolRegister::Inst().GetStr(type).str();
        CTool tool;
        if (key.rfind("Link.", 0) != 0 || !tool.Create(type))
            continue;
        CTools::GetTools()->AddTool(tool);
        const std::string name = tool.GetUniqueString().str();
        const fs::path file = m_dir / (key + ".qvt");
        chooser->answers = {CString(file.string())};
        ASSERT_TRUE(Command(cmd::FileSave));
        Settle();
        projmut::SProject project;
        ASSERT_TRUE(projmut::ReadProject(file.string(), project));
        // The project's item goes with the project.
        tool = CTool();
        CloseWithoutSaving();
        fileOf[name] = file;
        for (const projmut::SProject::SCount& c : StoredJointCounts(type, name, project.streams.at(name))) {
            counts.push_back(c);
            counted.insert(key);
        }
    }
    std::printf("%zu stored counts of %zu joint kinds found\n", counts.size(), counted.size());
    std::fflush(stdout);
    EXPECT_GT(counted.size(), 40u);
    // The kinds the engineer met: an end-plate joint's bolt lines, a pinned
    // joint's rows and columns.
    for (const char* kind : {"Link.BC.HH.SR.DH", "Link.BC.HP.J.P"})
        EXPECT_TRUE(counted.count(kind)) << kind;

    // The count that hung the check, at each count; below the least the
    // element reader's own test covers, here at the kinds the engineer met.
    // One olefile run makes every damaged copy.
    struct SDamage {
        const projmut::SProject::SCount* count;
        int32_t bad;
        fs::path file;
    };
    std::vector<SDamage> damages;
    std::ostringstream jobs;
    for (const projmut::SProject::SCount& c : counts)
        for (const int32_t bad : {INT32_MAX, -1}) {
            if (bad == -1 && c.stream.find("Link.BC.HH.SR.DH") == std::string::npos &&
                c.stream.find("Link.BC.HP.J.P") == std::string::npos)
                continue;
            const fs::path file = m_dir / ("damaged" + std::to_string(damages.size()) + ".qvt");
            char hex[9];
            std::snprintf(hex, sizeof hex, "%02x%02x%02x%02x", bad & 0xFF, (bad >> 8) & 0xFF, (bad >> 16) & 0xFF,
                          (static_cast<uint32_t>(bad) >> 24) & 0xFF);
            jobs << fileOf.at(c.stream).string() << '\t' << file.string() << "\tstream\tTools/Tools.Full/" << c.stream
                 << '\t' << c.at << '\t' << hex << '\n';
            damages.push_back({&c, bad, file});
        }
    const fs::path jobFile = m_dir / "damage.jobs";
    std::ofstream(jobFile) << jobs.str();
    std::istringstream poked(qdtest::RunCommand("/usr/bin/python3 " QD_TEST_SOURCE_DIR
                                                "/../../common/tests/ole_poke.py batch '" +
                                                jobFile.string() + "' 2>&1"));
    std::string pokedLine;
    for (const SDamage& d : damages) {
        const projmut::SProject::SCount& c = *d.count;
        SCOPED_TRACE(c.what + " in " + c.stream + " set to " + std::to_string(d.bad));
        ASSERT_TRUE(std::getline(poked, pokedLine));
        ASSERT_EQ(pokedLine, "ok " + d.file.string());
        const projmut::Bytes before = projmut::FileBytes(d.file.string());
        CloseWithoutSaving();
        CMessageCollector said;
        const auto from = std::chrono::steady_clock::now();
        EXPECT_TRUE(app->OpenDocumentFile(CString(d.file.string())));
        Settle();
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count(), 20.0);
        const std::string key = c.stream.substr(c.stream.find('.') + 1);
        EXPECT_TRUE(said.Said(("工具：" + key + "\n数据流：" + c.stream).c_str())) << said.Joined().str();
        EXPECT_EQ(projmut::FileBytes(d.file.string()), before);
        fs::remove(d.file);
    }
    std::printf("%zu counts of %zu joint kinds damaged\n", counts.size(), counted.size());
}

// A section stores its kind after its key: a damaged kind turned the tool
// into another section without a word (a polygon came back as a kind its
// data was never written for). The tool is refused, naming it and its
// stream; the project opens without it.
TEST_F(MutatedProject, ASectionWhoseStoredKindIsDamagedIsRefusedNamingIt)
{
    const int32_t polygon = CToolRegister::Inst().GetType("Sec.Base.NPoly");
    CTool tool;
    ASSERT_TRUE(tool.Create(polygon));
    CTools::GetTools()->AddTool(tool);
    const std::string name = tool.GetUniqueString().str();
    const fs::path good = m_dir / "polygon.qvt";
    chooser->answers = {CString(good.string())};
    ASSERT_TRUE(Command(cmd::FileSave));
    Settle();
    projmut::SProject project;
    ASSERT_TRUE(projmut::ReadProject(good.string(), project));
    CloseWithoutSaving();

    // The kind follows the key and the version.
    CStream head = CStream::CreateMemory();
    head << CString("Sec.Base.NPoly") << CVersion(1, 0, 0, 0);
    const size_t at = static_cast<size_t>(head.GetLength());
    projmut::Bytes bytes = project.streams.at(name);
    ASSERT_GE(bytes.size(), at + 4);
    int32_t kind = 0;
    std::memcpy(&kind, &bytes[at], 4);
    ASSERT_EQ(kind, polygon);
    // 5e-324 written over the kind and what follows, as the run found.
    const double tiny = 5e-324;
    std::memcpy(&bytes[at], &tiny, 8);
    const std::string damaged = (m_dir / "damaged.qvt").string();
    ASSERT_TRUE(projmut::WriteWith(project, damaged, name, &bytes));

    CMessageCollector said;
    EXPECT_TRUE(app->OpenDocumentFile(CString(damaged)));
    Settle();
    EXPECT_TRUE(said.Said(("工具：Sec.Base.NPoly\n数据流：" + name).c_str())) << said.Joined().str();
}

// A stored text whose length is damaged to 0 must not end the text early
// and shift the fields after it: a tapered section read its identifier out
// of its description's characters and loaded without a word. The tool is
// refused, naming it and its stream; the project opens without it.
TEST_F(MutatedProject, ATextWhoseLengthIsDamagedIsRefusedNamingTheTool)
{
    const int32_t taper = CToolRegister::Inst().GetType("Sec.Base.Taper");
    CTool tool;
    ASSERT_TRUE(tool.Create(taper));
    CTools::GetTools()->AddTool(tool);
    // The section is made, and stored, once the tool is shown.
    Show(tool);
    Settle();
    const std::string name = tool.GetUniqueString().str();
    const fs::path good = m_dir / "taper.qvt";
    chooser->answers = {CString(good.string())};
    ASSERT_TRUE(Command(cmd::FileSave));
    Settle();
    projmut::SProject project;
    ASSERT_TRUE(projmut::ReadProject(good.string(), project));
    CloseWithoutSaving();

    // The first non-empty text after the key: the description.
    const projmut::Bytes& bytes = project.streams.at(name);
    size_t at = 4 + std::strlen("Sec.Base.Taper") + 1 + 16;
    for (; at + 4 < bytes.size(); ++at) {
        uint32_t n = 0;
        std::memcpy(&n, &bytes[at], 4);
        if (n > 0 && n < 64 && at + 4 + n < bytes.size() && bytes[at + 4 + n] == 0 && bytes[at + 4] >= 0x20 &&
            std::find(bytes.begin() + static_cast<std::ptrdiff_t>(at + 4),
                      bytes.begin() + static_cast<std::ptrdiff_t>(at + 4 + n),
                      0) == bytes.begin() + static_cast<std::ptrdiff_t>(at + 4 + n))
            break;
    }
    ASSERT_LT(at + 4, bytes.size());
    const std::string cmd = "/usr/bin/python3 " QD_TEST_SOURCE_DIR "/../../common/tests/ole_poke.py '" + good.string() +
                            "' stream 'Tools/Tools.Full/" + name + "' " + std::to_string(at) + " 00000000";
    ASSERT_EQ(std::system(cmd.c_str()), 0);

    CMessageCollector said;
    EXPECT_TRUE(app->OpenDocumentFile(CString(good.string())));
    Settle();
    EXPECT_TRUE(said.Said(("工具：Sec.Base.Taper\n数据流：" + name).c_str())) << said.Joined().str();
}

// A project whose own material's entry in the material library is damaged
// (E written as -5): the entry is left out with its message, and a purlin
// whose section chose that material is not checked with the default steel
// in its place. The purlin is named with its stream and why, it is not
// loaded, and its stream is kept byte for byte by the next save.
TEST_F(MutatedProject, AToolWhoseOwnMaterialIsLostIsNamedNotMovedToAnotherSteel)
{
    CTool library = CTools::GetTools()->GetTool(QD_TOOL_MATS);
    auto* mats = static_cast<CMats*>(library.GetData());
    ASSERT_TRUE(mats);
    CMatSteel own(*mats->GetMatSteel(2));
    own.SetID(0);
    own.SetName("Q345GJ");
    own.SetE(205999.0);
    const CPtr<CMatSteel> added = mats->AddMatSteel(own);
    ASSERT_GT(added->GetID(), 23);
    CTool tool;
    const int32_t purlin = CToolRegister::Inst().GetType("Steel.Purlin");
    ASSERT_TRUE(tool.Create(purlin));
    CTools::GetTools()->AddTool(tool);
    CSecBase* section = static_cast<CPurlineDesign*>(tool.GetData())->m_pSec;
    ASSERT_TRUE(section);
    section->SetMat(CPtr<CMat>(added));
    const std::string name = tool.GetUniqueString().str();
    const std::string matsName = library.GetUniqueString().str();
    const fs::path good = m_dir / "own-steel.qvt";
    chooser->answers = {CString(good.string())};
    ASSERT_TRUE(Command(cmd::FileSave));
    Settle();
    CloseWithoutSaving();

    // The entry's E, where olefile finds it.
    const projmut::Bytes stored = OleStreams(good.string()).at(matsName);
    const double e = 205999.0;
    projmut::Bytes pattern(8);
    std::memcpy(pattern.data(), &e, 8);
    const auto at = std::search(stored.begin(), stored.end(), pattern.begin(), pattern.end());
    ASSERT_NE(at, stored.end());
    const std::string cmd = "/usr/bin/python3 " QD_TEST_SOURCE_DIR "/../../common/tests/ole_poke.py '" + good.string() +
                            "' stream 'Tools/Tools.Full/" + matsName + "' " + std::to_string(at - stored.begin()) +
                            " 00000000000014c0"; // -5.0
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const std::map<std::string, projmut::Bytes> damaged = OleStreams(good.string());

    CMessageCollector said;
    ASSERT_TRUE(app->OpenDocumentFile(CString(good.string())));
    Settle();
    const std::string told = said.Joined().str();
    EXPECT_NE(told.find("该项未载入"), std::string::npos) << told;
    EXPECT_NE(told.find("以下工具未能载入，其数据在保存项目时原样保留：\n工具：Steel.Purlin\n数据流：" + name +
                        "\n原因：所用材料（编号" + std::to_string(added->GetID()) + "）不在项目的材料库中"),
              std::string::npos)
        << told;
    for (int k = 0; k < CTools::GetTools()->GetToolNum(); ++k)
        EXPECT_FALSE(CTools::GetTools()->Get(k).IsValid() && CTools::GetTools()->Get(k).GetType() == purlin)
            << "the purlin is loaded with another steel";
    ASSERT_TRUE(Command(cmd::FileSave));
    Settle();
    EXPECT_EQ(OleStreams(good.string()).at(name), damaged.at(name));
    CloseWithoutSaving();
}

// A stored value of an ordinary size that its field's rule refuses (a
// negative or far too long purlin span, a beam web of no thickness) refuses
// its tool at the load, naming the tool, its stream, the rule in the field's
// words and the value the rule tested; the tool is not loaded and a save
// keeps its stream byte for byte.
TEST_F(MutatedProject, AStoredValueItsRuleRefusesRefusesItsToolNamingRuleAndValue)
{
    const double markedSpan = 6123.25, markedWeb = 7.125, markedHeight = 200.125, markedHole = 50.125;
    CTool purlin, joint, welded;
    ASSERT_TRUE(purlin.Create(CToolRegister::Inst().GetType("Steel.Purlin")));
    ASSERT_TRUE(joint.Create(CToolRegister::Inst().GetType("Link.BC.HH.SR.V")));
    ASSERT_TRUE(welded.Create(CToolRegister::Inst().GetType("Link.BB.HH.SR.W")));
    CTools::GetTools()->AddTool(purlin);
    CTools::GetTools()->AddTool(joint);
    CTools::GetTools()->AddTool(welded);
    // The splice's lower weld access hole: a size no page types.
    static_cast<CLinkBeamSecIWeld*>(static_cast<CLinkBase*>(static_cast<ILink*>(welded.GetData())))->WeldEnd().m_HB =
        markedHole;
    static_cast<CPurlineDesign*>(purlin.GetData())->m_Span = markedSpan;
    // The purlin's own section: its dimension check, not a field's rule.
    static_cast<CPurlineDesign*>(purlin.GetData())->m_pSec->Set(SEC_H, markedHeight);
    // The kind is an end-plate joint of an I beam.
    auto* beam = static_cast<CLinkBeamSecI*>(static_cast<CLinkBase*>(static_cast<ILink*>(joint.GetData())));
    beam->Beam().GetSec()->Set(SEC_TW, markedWeb);
    const std::string purlinName = purlin.GetUniqueString().str();
    const std::string jointName = joint.GetUniqueString().str();
    const std::string weldedName = welded.GetUniqueString().str();
    const fs::path good = m_dir / "rules.qvt";
    chooser->answers = {CString(good.string())};
    ASSERT_TRUE(Command(cmd::FileSave));
    Settle();
    CloseWithoutSaving();
    const std::map<std::string, projmut::Bytes> saved = OleStreams(good.string());

    const struct {
        const char* key;
        const std::string& stream;
        double marked;
        double damaged;
        const char* why;
        const char* also; // words further on in the reason, or nothing
    } cases[] = {
        {"Steel.Purlin", purlinName, markedSpan, -6123.25, "檩条跨度必须大于0！（该规则所核的值为-6.12325）", nullptr},
        {"Steel.Purlin", purlinName, markedSpan, 1e20, "檩条跨度太大了！（该规则所核的值为1e+17）", nullptr},
        {"Steel.Purlin", purlinName, markedHeight, 1e-10, "截面", "截面高度必须大于零（其尺寸为H=1e-10mm"},
        {"Link.BC.HH.SR.V", jointName, markedWeb, 0.0, "梁腹板厚度必须大于零！（该规则所核的值为0）", nullptr},
        {"Link.BB.HH.SR.W", weldedName, markedHole, -50.0, "过焊孔高度必须大于零！（该规则所核的值为-50）", nullptr},
        {"Link.BB.HH.SR.W", weldedName, markedHole, 5e5, "两过焊孔之间的腹板高度必须大于零！（该规则所核的值为-4996",
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.damaged));
        const projmut::Bytes& stored = saved.at(c.stream);
        projmut::Bytes pattern(8);
        std::memcpy(pattern.data(), &c.marked, 8);
        const auto at = std::search(stored.begin(), stored.end(), pattern.begin(), pattern.end());
        ASSERT_NE(at, stored.end());
        const fs::path path = m_dir / "rule.qvt";
        fs::copy_file(good, path, fs::copy_options::overwrite_existing);
        std::string hex;
        for (size_t k = 0; k < 8; ++k) {
            char two[3];
            std::snprintf(two, sizeof two, "%02x", reinterpret_cast<const uint8_t*>(&c.damaged)[k]);
            hex += two;
        }
        const std::string cmd = "/usr/bin/python3 " QD_TEST_SOURCE_DIR "/../../common/tests/ole_poke.py '" +
                                path.string() + "' stream 'Tools/Tools.Full/" + c.stream + "' " +
                                std::to_string(at - stored.begin()) + " " + hex;
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        const projmut::Bytes damaged = OleStreams(path.string()).at(c.stream);

        CMessageCollector said;
        ASSERT_TRUE(app->OpenDocumentFile(CString(path.string())));
        Settle();
        const std::string told = said.Joined().str();
        EXPECT_NE(told.find("以下工具未能载入，其数据在保存项目时原样保留：\n工具：" + std::string(c.key) +
                            "\n数据流：" + c.stream + "\n原因：项目文件中读出的输入数据不合其输入规则：" + c.why),
                  std::string::npos)
            << told;
        if (c.also) {
            EXPECT_NE(told.find(c.also), std::string::npos) << told;
        }
        const std::map<std::string, CTool> back = ProjectTools();
        const auto it = back.find(c.stream);
        EXPECT_TRUE(it == back.end() || !it->second.IsValid()) << "the tool was loaded with the value";
        ASSERT_TRUE(Command(cmd::FileSave));
        Settle();
        EXPECT_EQ(OleStreams(path.string()).at(c.stream), damaged);
        CloseWithoutSaving();
    }
}

// A save writes back what it read. A change to the material library leaves
// the section library's stream as the file held it (a shown section tool
// offers its section to that library at every save). A material library
// that fell back to its defaults at load ("已改用缺省数据") keeps its damaged
// stream at a save, even after the engineer adds a steel to the defaults,
// unless the engineer, asked, lets the save replace it.
TEST_F(MutatedProject, ALibraryIsWrittenAsReadAndOneThatFellBackIsReplacedOnlyWhenAsked)
{
    CTool section;
    ASSERT_TRUE(section.Create(CToolRegister::Inst().GetType("Sec.RC.SHBox")));
    CTools::GetTools()->AddTool(section);
    Show(section);
    CTool purlin;
    ASSERT_TRUE(purlin.Create(CToolRegister::Inst().GetType("Steel.Purlin")));
    CTools::GetTools()->AddTool(purlin);
    Show(purlin);
    Settle();
    const fs::path good = m_dir / "libraries.qvt";
    chooser->answers = {CString(good.string())};
    ASSERT_TRUE(Command(cmd::FileSave));
    Settle();
    CloseWithoutSaving();
    const std::map<std::string, projmut::Bytes> saved = OleStreams(good.string());
    std::string secLib, matLib;
    for (const auto& [name, bytes] : saved) {
        if (name.find(".EleType.SecLib") != std::string::npos)
            secLib = name;
        if (name.find(".EleType.Mat") != std::string::npos)
            matLib = name;
    }
    ASSERT_FALSE(secLib.empty());
    ASSERT_FALSE(matLib.empty());

    // Opens the file, shows its design tools and adds the engineer's own
    // steel to the material library; what the load said.
    auto openAndAddSteel = [&](const fs::path& file) {
        CMessageCollector said;
        EXPECT_TRUE(app->OpenDocumentFile(CString(file.string())));
        Settle();
        for (auto& [name, t] : ProjectTools())
            if (!CTool::IsDefaultTool(t.GetType()))
                Show(t);
        auto* mats = static_cast<CMats*>(CTools::GetTools()->GetTool(QD_TOOL_MATS).GetData());
        Settle();
        if (!mats || !mats->GetMatSteel(2))
            return std::string("no material library");
        CMatSteel own(*mats->GetMatSteel(2));
        own.SetID(0);
        own.SetName("Q345OWN");
        mats->AddMatSteel(own);
        return said.Joined().str();
    };
    auto holdsOwnSteel = [](const projmut::Bytes& b) {
        const std::string name = "Q345OWN";
        return std::search(b.begin(), b.end(), name.begin(), name.end()) != b.end();
    };

    // A sound library changed: it is written, the section library is not.
    {
        SCOPED_TRACE("a steel added");
        openAndAddSteel(good);
        ASSERT_TRUE(Command(cmd::FileSave));
        Settle();
        const std::map<std::string, projmut::Bytes> after = OleStreams(good.string());
        EXPECT_TRUE(holdsOwnSteel(after.at(matLib)));
        EXPECT_EQ(after.at(secLib), saved.at(secLib));
        CloseWithoutSaving();
    }

    // The length of the material library's description damaged: it falls
    // back.
    const fs::path damaged = m_dir / "fell-back.qvt";
    fs::copy_file(good, damaged, fs::copy_options::overwrite_existing);
    const projmut::Bytes mats = OleStreams(good.string()).at(matLib);
    CStream head = CStream::CreateMemory();
    head << CString("EleType.Mat") << CVersion(1, 0, 0, 0);
    const size_t at = static_cast<size_t>(head.GetLength());
    ASSERT_LT(at, mats.size());
    const std::string cmd = "/usr/bin/python3 " QD_TEST_SOURCE_DIR "/../../common/tests/ole_poke.py '" +
                            damaged.string() + "' stream 'Tools/Tools.Full/" + matLib + "' " + std::to_string(at) +
                            " ffffff7f";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const projmut::Bytes kept = OleStreams(damaged.string()).at(matLib);
    for (const int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer == IDYES ? "replaced when asked" : "kept when the engineer says no");
        const std::string told = openAndAddSteel(damaged);
        EXPECT_NE(told.find("数据流：" + matLib + "\n已改用缺省数据"), std::string::npos) << told;
        CMessageCollector asked({answer});
        ASSERT_TRUE(Command(cmd::FileSave));
        Settle();
        EXPECT_NE(asked.Joined().str().find("工具：EleType.Mat\n数据流：" + matLib), std::string::npos)
            << asked.Joined().str();
        const std::map<std::string, projmut::Bytes> after = OleStreams(damaged.string());
        EXPECT_EQ(after.at(secLib), saved.at(secLib));
        if (answer == IDNO) {
            EXPECT_EQ(after.at(matLib), kept);
        } else {
            EXPECT_TRUE(holdsOwnSteel(after.at(matLib)));
            // What the file holds now is the library's own steel: not asked again.
            CMessageCollector again;
            ASSERT_TRUE(Command(cmd::FileSave));
            Settle();
            EXPECT_TRUE(again.Texts().empty()) << again.Joined().str();
        }
        CloseWithoutSaving();
    }
}

// A material library that falls back to its defaults (its stream cut at a
// field) leaves the section library as the file holds it, however often
// the project is saved: a library changes only when the engineer changes it.
// The engineer's moduli of steel and concrete are not the defaults', so the
// steel-concrete section measures otherwise once the library fell back.
TEST_F(MutatedProject, ASectionLibraryIsNotAddedToAtEachSaveAfterTheMaterialsFellBack)
{
    auto* own = static_cast<CMats*>(CTools::GetTools()->GetTool(QD_TOOL_MATS).GetData());
    ASSERT_TRUE(own && own->GetDefaultSteel() && own->GetDefaultConcrete());
    own->GetDefaultSteel()->SetE(CReal(205000.0));
    own->GetDefaultConcrete()->SetE(CReal(29000.0));
    CTool section;
    ASSERT_TRUE(section.Create(CToolRegister::Inst().GetType("Sec.RC.SHBox")));
    CTools::GetTools()->AddTool(section);
    Show(section);
    Settle();
    const fs::path good = m_dir / "sections.qvt";
    chooser->answers = {CString(good.string())};
    ASSERT_TRUE(Command(cmd::FileSave));
    Settle();
    CloseWithoutSaving();
    projmut::SProject saved;
    ASSERT_TRUE(projmut::ReadProject(good.string(), saved));
    std::string secLib, matLib;
    for (const std::string& name : saved.names) {
        if (name.find(".EleType.SecLib") != std::string::npos)
            secLib = name;
        if (name.find(".EleType.Mat") != std::string::npos)
            matLib = name;
    }
    ASSERT_FALSE(secLib.empty());
    ASSERT_FALSE(matLib.empty());
    const projmut::Bytes& mats = saved.streams.at(matLib);
    CStream head = CStream::CreateMemory();
    head << CString("EleType.Mat") << CVersion(1, 0, 0, 0);
    const size_t afterHead = static_cast<size_t>(head.GetLength());
    // Cut after the key and version, after the description's length, and
    // eight bytes short of its end.
    for (const size_t cut : {afterHead, afterHead + 4, mats.size() - 8}) {
        SCOPED_TRACE("cut at " + std::to_string(cut));
        const fs::path damaged = m_dir / "cut.qvt";
        const projmut::Bytes part(mats.begin(), mats.begin() + static_cast<std::ptrdiff_t>(cut));
        ASSERT_TRUE(projmut::WriteWith(saved, damaged.string(), matLib, &part));
        CMessageCollector said({IDNO});
        ASSERT_TRUE(app->OpenDocumentFile(CString(damaged.string())));
        Settle();
        for (auto& [name, t] : ProjectTools())
            if (!CTool::IsDefaultTool(t.GetType()))
                Show(t);
        Settle();
        EXPECT_NE(said.Joined().str().find("数据流：" + matLib + "\n已改用缺省数据"), std::string::npos)
            << said.Joined().str();
        for (int n = 0; n < 6; ++n) {
            ASSERT_TRUE(Command(cmd::FileSave));
            Settle();
            EXPECT_EQ(OleStreams(damaged.string()).at(secLib), saved.streams.at(secLib)) << "save " << n + 1;
        }
        CloseWithoutSaving();
    }
}

// A value inside a tool's own stream of a magnitude no quantity has (a
// plate 1e-300 mm high, an end distance of 1e300 mm, an edge distance of
// -5e199 mm, a weld leg of 2.2e-308 mm, a strength of 1e-300 N/mm², bytes
// that are no number or an infinity) is never checked: a design or a joint
// is not loaded, a library falls back to its defaults, and the engineer is
// told the tool, its stream and where in it the value lies, in words.
// Every stored real that looks typed (a finite value of a few decimals) is
// tried, in a purlin, an end-plate joint, a column base and the material
// library.
TEST_F(MutatedProject, AStoredValueOfNoQuantitysMagnitudeRefusesItsToolNamingToolAndPlace)
{
    const char* const keys[] = {"Steel.Purlin", "Link.BC.HH.SR.W", "Link.Base.H.RE"};
    for (const char* key : keys) {
        CTool tool;
        ASSERT_TRUE(tool.Create(CToolRegister::Inst().GetType(key))) << key;
        CTools::GetTools()->AddTool(tool);
        Show(tool);
    }
    CTools::GetTools()->GetTool(QD_TOOL_MATS);
    Settle();
    const fs::path good = m_dir / "values.qvt";
    chooser->answers = {CString(good.string())};
    ASSERT_TRUE(Command(cmd::FileSave));
    Settle();
    CloseWithoutSaving();
    projmut::SProject saved;
    ASSERT_TRUE(projmut::ReadProject(good.string(), saved));

    // NaN and infinite bytes are named in words, not as the bare read error.
    const struct {
        double value;
        const char* shown;
    } impossible[] = {{1e-300, "1e-300"},
                      {1e300, "1e+300"},
                      {-5e199, "-5e+199"},
                      {2.2e-308, "2.2e-308"},
                      {std::nan(""), "非数（NaN）"},
                      {-HUGE_VAL, "负无穷大"}};
    size_t tried = 0;
    for (const std::string& name : saved.names) {
        const size_t dot = name.find('.');
        const std::string key = dot == std::string::npos ? std::string() : name.substr(dot + 1);
        const bool library = key == "EleType.Mat";
        if (!library && std::find(std::begin(keys), std::end(keys), key) == std::end(keys))
            continue;
        const projmut::Bytes& bytes = saved.streams.at(name);
        // The stored reals a page shows: finite, of a size an engineer types,
        // with at most two decimals; a few of each stream, apart. Of windows
        // that overlap, the last: the zeros ending the field before a real
        // and its own first bytes may read as a small round number too.
        auto typed = [&bytes](size_t at) {
            double v = 0.0;
            std::memcpy(&v, &bytes[at], 8);
            return std::isfinite(v) && std::fabs(v) >= 1.0 && std::fabs(v) <= 1e6 && std::round(v * 100.0) == v * 100.0;
        };
        std::vector<size_t> places;
        for (size_t at = 0; at + 8 <= bytes.size() && places.size() < 6; ++at) {
            if (!typed(at))
                continue;
            for (size_t next = at + 1; next < at + 8 && next + 8 <= bytes.size(); ++next)
                if (typed(next))
                    at = next;
            places.push_back(at);
            at += 7;
        }
        ASSERT_FALSE(places.empty()) << name;
        for (size_t k = 0; k < places.size(); ++k) {
            const size_t at = places[k];
            const double value = impossible[k % std::size(impossible)].value;
            SCOPED_TRACE(name + " at " + std::to_string(at));
            projmut::Bytes damaged = bytes;
            std::memcpy(&damaged[at], &value, 8);
            const fs::path path = m_dir / "value.qvt";
            ASSERT_TRUE(projmut::WriteWith(saved, path.string(), name, &damaged));
            CMessageCollector said;
            ASSERT_TRUE(app->OpenDocumentFile(CString(path.string())));
            Settle();
            CTools::GetTools()->GetTool(QD_TOOL_MATS);
            const std::string told = said.Joined().str();
            const std::string shown = impossible[k % std::size(impossible)].shown;
            EXPECT_NE(told.find("工具：" + key + "\n数据流：" + name), std::string::npos) << told;
            EXPECT_NE(told.find("数据流第" + std::to_string(at) + "字节处为" + shown + "，"), std::string::npos)
                << told;
            const std::map<std::string, CTool> back = ProjectTools();
            if (library) {
                EXPECT_NE(told.find("已改用缺省数据"), std::string::npos) << told;
            } else {
                const auto it = back.find(name);
                EXPECT_TRUE(it == back.end() || !it->second.IsValid()) << "the tool was loaded with the value";
            }
            ++tried;
            CloseWithoutSaving();
        }
    }
    EXPECT_GE(tried, 12u);
}

} // namespace
} // namespace mutated_project

#if defined(__SANITIZE_ADDRESS__)
// The children's leak check runs while the program is up: the font
// library's caches, which it frees only at its end, are not ours to find.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
#endif

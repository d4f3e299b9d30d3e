// The project's tool list at work: adding, finding and removing tools, and
// reading and writing the project file with the report of what a damaged
// file cost.
#include "Tools.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <unordered_set>
#include <utility>

#include "Codec.h"
#include "MessageSink.h"
#include "ReplaceFile.h"
#include "Stream.h"
#include "StoredReal.h"
#include "ToolRegister.h"

namespace fs = std::filesystem;

namespace {

const char* const kTools = "Tools";
const char* const kBasic = "Tools.Basic";
const char* const kFull = "Tools.Full";

// A save over a file read without some of its streams.
const char* const kIncompleteText = "项目文件中有数据流未能读出，保存将不含它们：不覆盖原文件，请另存为其它文件。";
// The end of a refused save's text: what the engineer does instead.
const char* const kKeepFileText = "保存时不覆盖原文件，请另存为其它文件。";
// A stream the load promised to keep that the save cannot write.
const char* const kKeptNotWrittenText = "以下数据流应原样保留，但无法写入项目文件，未保存：\n数据流：";

// The smallest stored tool record: an empty name (4 + 1), type (4), id (8).
const uint64_t kMinRecordBytes = 17;

bool SameName(const CString& a, const char* b)
{
    // Element names of a compound file ignore the case of ASCII letters.
    return a.CompareNoCase(b) == 0;
}

bool FileExists(const CString& path)
{
    std::error_code ec;
    return fs::exists(fs::path(path.str()), ec);
}

// "dir/.name.<mark>.save" beside "dir/name": a name of this process's own,
// so that no file of the engineer's is ever taken for it, and one that the
// next save removes should this process end before it is renamed.
CString TempPathOf(const CString& path)
{
    const std::string p = path.str();
    const std::string::size_type slash = p.rfind('/');
    const std::string::size_type cut = slash == std::string::npos ? 0 : slash + 1;
    return CString(p.substr(0, cut) + "." + p.substr(cut) + "." + TempFileMark() + ".save");
}

// The refusal of a save whose new file the folder beside the project will
// not take.
CString FolderNotWritable(const CString& target, int err)
{
    const fs::path dir = fs::path(target.str()).parent_path();
    return CString(CStream::WriteErrorText) + "\n原因：项目文件所在的文件夹 " +
           CString((dir.empty() ? fs::path(".") : dir).string()) + " 无法写入（" + CStorage::WriteProblem(err) + "）";
}

// A stream name as the engineer is shown it. Tools are named in plain ASCII
// ("<number>.<key>"): a byte outside it (a damaged name, which would show as
// some unrelated character) is shown as an escape ("\xE6"), so the engineer
// can tell the tool.
CString EscapedBytes(const std::string& bytes)
{
    std::string out;
    for (const char c : bytes) {
        if (c >= 0x20 && c < 0x7F)
            out += c;
        else
            out += CString::Formatted("\\x%02X", static_cast<unsigned>(static_cast<unsigned char>(c))).str();
    }
    return CString(out);
}

CString ShownName(const CString& name)
{
    const std::string bytes = CCodec::ToGB18030(name);
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return c >= 0x20 && c < 0x7F; }))
        return name;
    return EscapedBytes(bytes);
}

// Whether the bytes read as a tool list: a count, the identifier counter,
// and as many records (a name, a type, an identifier) as the count says,
// filling the bytes.
bool ReadsAsToolList(const std::vector<uint8_t>& b)
{
    int32_t count = 0;
    if (b.size() < 12)
        return false;
    std::memcpy(&count, b.data(), 4);
    size_t at = 12;
    for (int32_t k = 0; k < count; ++k) {
        int32_t n = 0;
        if (b.size() - at < 4)
            return false;
        std::memcpy(&n, b.data() + at, 4);
        at += 4;
        if (n < 0 || b.size() - at < static_cast<size_t>(n) + 1 + 12 || b[at + static_cast<size_t>(n)] != 0)
            return false;
        at += static_cast<size_t>(n) + 1 + 12;
    }
    return count >= 0 && at == b.size();
}

// Where the tool list's stream is missing from its storage: the streams
// there whose directory entries may be the list's under a damaged name (a
// name no element can have, one the directory lost, or bytes that read as
// a tool list), a line each.
CString DamagedListNames(const CStorage& tools, const CString& toolsName)
{
    CString text;
    for (const CStorageElement& e : tools.EnumElements()) {
        if (e.m_bStorage || SameName(e.m_strName, kBasic))
            continue;
        const bool nameLost =
            !CStorage::IsElementName(e.m_strName) || e.m_strName.str().rfind(CStorage::kUnnamedPrefix, 0) == 0;
        CStream s;
        if (nameLost || (s.Open(e.m_strName, tools) && ReadsAsToolList(s.GetBytes())))
            text += "\n该处目录项的名称已损坏，读作 " + ShownName(toolsName) + "/" + ShownName(e.m_strName);
    }
    return text;
}

// The text of a failed tool load: the failure, then the tool (its type key)
// and the stream it was read from.
CString ToolLoadError(const char* text, int32_t type, const CString& stream)
{
    const CString key = CToolRegister::Inst().GetStr(type);
    return CString(text) + "\n工具：" + (key.IsEmpty() ? CString::Formatted("%d", type) : key) + "\n数据流：" +
           ShownName(stream);
}

// A library whose stored data cannot be trusted starts again from its
// defaults under its stored identifier (the item may hold part of the
// damaged data), and the engineer is told which tool and stream.
void FallBackToDefaults(CTool& tool, int32_t type, int64_t id, const CString& error)
{
    QdMessageBox(error + "\n已改用缺省数据。", MB_OK | MB_ICONWARNING);
    tool.Release();
    if (tool.Create(type))
        tool.SetID(id);
}

// Opens "Tools" and "Tools.Full" of an open file; false when either is absent.
bool OpenFull(const CStorage& file, CStorage& tools, CStorage& full)
{
    return file.IsAttached() && tools.Open(kTools, file) && full.Open(kFull, tools);
}

// The key a stream is found under: element names of a compound file ignore
// the case of ASCII letters (see SameName).
std::string NameKey(const CString& name)
{
    return CString(name).MakeLower().str();
}

// Stream names, asked for one in constant time: a project lists thousands.
class CNameSet {
public:
    explicit CNameSet(const std::vector<CString>& names)
    {
        m_Keys.reserve(names.size());
        for (const CString& n : names)
            m_Keys.insert(NameKey(n));
    }
    bool Has(const CString& name) const { return m_Keys.count(NameKey(name)) != 0; }

private:
    std::unordered_set<std::string> m_Keys;
};

// The key a tool's stream begins with; empty when it holds none.
CString DataKey(const std::vector<uint8_t>* bytes)
{
    CString stored;
    if (bytes) {
        try {
            CStream data = CStream::FromBytes(*bytes);
            data >> stored;
        } catch (...) {
        }
    }
    return stored;
}

// The key of a tool: the key its stream begins with when this program knows
// it (the stream is what it says, whatever a damaged list record claims),
// else the registry's key of its listed type, else the stream's key as it
// stands.
CString StoredKey(const std::vector<uint8_t>* bytes, int32_t type)
{
    const CString stored = DataKey(bytes);
    if (!stored.IsEmpty() && CToolRegister::Inst().GetType(stored) >= 0)
        return stored;
    const CString known = type < 0 ? CString() : CToolRegister::Inst().GetStr(type);
    if (!known.IsEmpty())
        return known;
    if (!stored.IsEmpty())
        return stored;
    return type < 0 ? CString("?") : CString::Formatted("%d", type);
}

// A stream name taken apart the way a tool's stream name is made ("<low 32
// bits of the identifier>.<type key>"), so that a tool is matched by number
// and type without formatting its name: a project of thousands of tools asks
// this for every tool it adds or loads.
class CToolName {
public:
    explicit CToolName(const CString& name) : m_Whole(name)
    {
        const std::string& s = name.str();
        const size_t dot = s.find('.');
        if (dot == std::string::npos)
            return;
        int32_t low = 0;
        const auto [end, ec] = std::from_chars(s.data(), s.data() + dot, low);
        // Only the number as a tool's name writes it ("-5", never "-05").
        if (ec != std::errc() || end != s.data() + dot || CString::Formatted("%d", low).str() != s.substr(0, dot))
            return;
        m_bSplit = true;
        m_nLow = low;
        m_Key = CString(s.substr(dot + 1).c_str());
    }

    bool Names(const CTool& t) const
    {
        // A record without an item may carry the name its file listed.
        if (!t.IsValid())
            return SameName(t.GetUniqueString(), m_Whole.c_str());
        if (!m_bSplit)
            return false;
        const int32_t low = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(t.GetID())));
        return low == m_nLow && SameName(CToolRegister::Inst().GetStr(t.GetType()), m_Key.c_str());
    }
    // Whether the name is a tool's name of that key.
    bool HasKey(const CString& key) const { return m_bSplit && SameName(m_Key, key.c_str()); }

private:
    CString m_Whole;
    bool m_bSplit = false;
    int32_t m_nLow = 0;
    CString m_Key;
};

// The stream name of a record other than the one at `except` that holds the
// identifier or has the name (or the name of a stream no record lists);
// empty when neither is taken. Tools with an item at `settledBelow` or later
// are not counted (not yet settled).
CString ToolIdTaken(const std::vector<CTool>& tools, const std::vector<CString>& unlisted, int64_t id,
                    const CString& name, size_t except, size_t settledBelow = size_t(-1))
{
    const CToolName wanted(name);
    for (size_t k = 0; k < tools.size(); ++k) {
        const CTool& t = tools[k];
        if (k == except || (t.IsValid() && k >= settledBelow))
            continue;
        if ((t.IsValid() ? t.GetID() : t.TempID()) == id || wanted.Names(t))
            return t.GetUniqueString();
    }
    for (const CString& other : unlisted)
        if (SameName(other, name.c_str()))
            return other;
    return CString();
}

// An identifier for the record at `except` (npos: a new one) of the type
// that no other record holds and whose stream name is free: a counter below
// the stored identifiers (a damaged list) must never hand out one of them.
int64_t UnusedToolID(CIDGen& gen, const std::vector<CTool>& tools, const std::vector<CString>& unlisted, int32_t type,
                     size_t except)
{
    const CString key = CToolRegister::Inst().GetStr(type);
    for (;;) {
        const int64_t id = gen.NewID();
        const int32_t low = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(id)));
        if (ToolIdTaken(tools, unlisted, id, CString::Formatted("%d.", low) + key, except).IsEmpty())
            return id;
    }
}

// Gives the loaded tool at the index a new identifier when another record
// already holds its identifier or stream name: two tools under one
// identifier would be written into one stream, and one of them lost. Of
// the two, the one whose stored identifier disagrees with the name of the
// stream it was read from (a damaged identifier) is the one renumbered.
// Adds the lines for the engineer to `told`, naming both streams (readFrom:
// the stream the tool was read from; streams: those of the records, when
// known).
void SettleToolID(CIDGen& gen, std::vector<CTool>& tools, const std::vector<CString>& unlisted, size_t index,
                  const CString& readFrom, CString& told, size_t settledBelow = size_t(-1),
                  const std::vector<CString>* streams = nullptr)
{
    CTool tool = index < tools.size() ? tools[index] : CTool();
    if (!tool.IsValid())
        return;
    CString other = ToolIdTaken(tools, unlisted, tool.GetID(), tool.GetUniqueString(), index, settledBelow);
    if (other.IsEmpty())
        return;
    CString from = readFrom;
    for (size_t k = 0; streams && k < tools.size() && k < streams->size(); ++k) {
        if (k == index || !tools[k].IsValid() || !SameName(tools[k].GetUniqueString(), other.c_str()))
            continue;
        other = (*streams)[k];
        if (SameName(tool.GetUniqueString(), readFrom.c_str()) &&
            !SameName(other, tools[k].GetUniqueString().c_str())) {
            tool = tools[k];
            index = k;
            std::swap(from, other);
        }
        break;
    }
    tool.SetID(UnusedToolID(gen, tools, unlisted, tool.GetType(), index));
    told += "\n工具：" + CToolRegister::Inst().GetStr(tool.GetType()) + "\n数据流：" + ShownName(from) + "\n与 " +
            ShownName(other) + " 编号相同，改存为 " + tool.GetUniqueString();
}

// A library whose record names a stream the file does not hold (a damaged
// record) takes its own data from a stream no record names, when one holds
// it: the engineer's library is never replaced by its defaults while its data
// is in the file. `load` tries one stream; the index of the first it took, or
// npos.
template <class Load>
size_t AdoptedStream(const std::vector<CString>& unlisted, Load load)
{
    for (size_t k = 0; k < unlisted.size(); ++k)
        if (load(unlisted[k]))
            return k;
    return size_t(-1);
}

// Tells the engineer which tools were given new identifiers.
void ReportRenumberedTools(const CString& told)
{
    if (!told.IsEmpty())
        QdMessageBox("以下工具的编号与项目中另一工具相同，已改用新的编号：" + told, MB_OK | MB_ICONWARNING);
}

// Adds the lines of a loaded tool that is no longer named as the stream it
// was read from (the identifier in its data is not the one the name holds)
// to `told`: the tool, the stream, and the name it is saved under.
void AddRenamedTool(const CTool& tool, const CString& readFrom, CString& told)
{
    if (!tool.IsValid() || readFrom.IsEmpty() || SameName(tool.GetUniqueString(), readFrom.c_str()))
        return;
    told += "\n工具：" + CToolRegister::Inst().GetStr(tool.GetType()) + "\n数据流：" + ShownName(readFrom) +
            "\n改存为 " + tool.GetUniqueString();
}

// Tells the engineer which tools are saved under a new name.
void ReportRenamedTools(const CString& told)
{
    if (!told.IsEmpty())
        QdMessageBox("以下工具数据中的编号与其数据流名不符，已按数据中的编号改存：" + told, MB_OK | MB_ICONWARNING);
}

// A tool refused while it loads (see CTools::RefuseToolLoad).
struct SToolRefused {
    CString why;
};

// Whether a tool's load from its stream runs now. A library loaded meanwhile
// (asked for by a design) runs a load of its own and refuses for itself.
bool g_bLoadingTool = false;

class CLoadingTool {
public:
    CLoadingTool() : m_was(g_bLoadingTool) { g_bLoadingTool = true; }
    ~CLoadingTool() { g_bLoadingTool = m_was; }
    CLoadingTool(const CLoadingTool&) = delete;
    CLoadingTool& operator=(const CLoadingTool&) = delete;

private:
    bool m_was;
};

// The memory stream a tool loaded is written into, to tell later whether it
// changed: one, emptied and used again for tool after tool, so it grows to
// the largest record once instead of each record growing piece by piece. A
// tool written meanwhile (a library a tool loads while it writes) takes a
// stream of its own.
class CLoadRecord {
public:
    CLoadRecord() : m_reused(!s_busy)
    {
        if (m_reused) {
            static CStream* const reused = new CStream(CStream::CreateMemory());
            reused->Clear();
            s_busy = true;
            m_stream = reused;
        } else {
            m_own = CStream::CreateMemory();
            m_stream = &m_own;
        }
    }
    ~CLoadRecord()
    {
        if (m_reused)
            s_busy = false;
    }
    CLoadRecord(const CLoadRecord&) = delete;
    CLoadRecord& operator=(const CLoadRecord&) = delete;

    CStream& Stream() { return *m_stream; }

private:
    static inline bool s_busy = false;
    const bool m_reused;
    CStream m_own;
    CStream* m_stream = nullptr;
};

// Ends a load's hold on the streams it read, however the load ends.
class CLoadingStreams {
public:
    CLoadingStreams(bool& loading, std::unordered_map<std::string, std::vector<uint8_t>>& streams)
        : m_loading(loading), m_streams(streams)
    {
        m_loading = true;
    }
    ~CLoadingStreams()
    {
        m_loading = false;
        std::unordered_map<std::string, std::vector<uint8_t>>().swap(m_streams);
    }
    CLoadingStreams(const CLoadingStreams&) = delete;
    CLoadingStreams& operator=(const CLoadingStreams&) = delete;

private:
    bool& m_loading;
    std::unordered_map<std::string, std::vector<uint8_t>>& m_streams;
};

} // namespace

CTools* CTools::m_pTools = nullptr;

CTools::CTools(const CTools& other)
    : m_Tools(other.m_Tools), m_IDGen(other.m_IDGen), m_strFileName(other.m_strFileName),
      m_strUnreadable(other.m_strUnreadable), m_strUnreadableWhy(other.m_strUnreadableWhy),
      m_strIncomplete(other.m_strIncomplete), m_strIncompleteWhy(other.m_strIncompleteWhy),
      m_Unlisted(other.m_Unlisted), m_StreamFrom(other.m_StreamFrom), m_Kept(other.m_Kept), m_AsLoaded(other.m_AsLoaded)
{
}

CTools& CTools::operator=(const CTools& other)
{
    if (this != &other) {
        // The records held before go with the plug-in-aware release, so no
        // plug-in keeps a count for an item that is gone.
        ReleaseAll();
        m_Tools = other.m_Tools;
        m_IDGen = other.m_IDGen;
        m_strFileName = other.m_strFileName;
        m_strUnreadable = other.m_strUnreadable;
        m_strUnreadableWhy = other.m_strUnreadableWhy;
        m_strIncomplete = other.m_strIncomplete;
        m_strIncompleteWhy = other.m_strIncompleteWhy;
        m_Unlisted = other.m_Unlisted;
        m_StreamFrom = other.m_StreamFrom;
        m_Kept = other.m_Kept;
        m_AsLoaded = other.m_AsLoaded;
    }
    return *this;
}

CTools::~CTools()
{
    if (m_pTools == this)
        m_pTools = nullptr;
    ReleaseAll();
}

void CTools::ReleaseAll()
{
    // Take the records out first: an item's destructor runs plug-in code,
    // which must not find a half-emptied list.
    std::vector<CTool> tools;
    tools.swap(m_Tools);
    // Design tools first: a design may hold entries of a library tool, whose
    // plug-in must still be loaded when the design lets them go.
    for (const bool libraries : {false, true})
        for (CTool& tool : tools) {
            const int32_t type = tool.IsValid() ? tool.GetType() : tool.TempType();
            if (CTool::IsDefaultTool(type) == libraries)
                tool.Release();
        }
}

bool CTools::Fail(const char* text)
{
    m_strError = text;
    return false;
}

bool CTools::Initial(const CString& path)
{
    SetFileName(path);
    return Load();
}

void CTools::UnInitial()
{
    ReleaseAll();
    m_IDGen = CIDGen();
    m_strFileName.Empty();
    m_strOwnFile.Empty();
    m_strUnreadable.Empty();
    m_strIncomplete.Empty();
    m_strIncompleteWhy.Empty();
    m_Unlisted.clear();
    m_StreamFrom.clear();
    m_Kept.clear();
    m_AsLoaded.clear();
}

CTool CTools::GetFromID(int64_t id) const
{
    for (const CTool& tool : m_Tools)
        if (tool.IsValid() && tool.GetID() == id)
            return tool;
    return CTool();
}

CTool CTools::GetTool(int32_t type)
{
    const bool library = CTool::IsDefaultTool(type);
    bool placeholder = false;
    if (library) {
        // A loaded library of the type wins over any record of that type
        // still without an item (one listed under a damaged type may come
        // first).
        for (const CTool& tool : m_Tools) {
            if (tool.IsValid()) {
                if (tool.GetType() == type)
                    return tool;
            } else if (tool.TempType() == type) {
                placeholder = true;
            }
        }
    }

    CTool tool;
    tool.Create(type);
    if (!library)
        return tool;

    // The counter moves only for a library that joins the project with a
    // new identifier: one that comes back from its record keeps the stored
    // identifier.
    int64_t id = 0;
    bool drawn = false;
    const std::function<int64_t()> newId = [&]() {
        if (!drawn)
            id = UnusedToolID(m_IDGen, m_Tools, m_Unlisted, type, size_t(-1));
        drawn = true;
        return id;
    };

    if (placeholder) {
        if (tool.IsValid())
            LoadStoredLibrary(tool, type, newId);
    } else {
        if (tool.IsValid())
            tool.SetID(newId());
        else {
            // A library whose plug-in is missing is still listed under its
            // type and identifier, so a save writes a sound record for it.
            tool.TempType() = type;
            tool.TempID() = newId();
        }
        m_Tools.push_back(tool);
    }
    return tool;
}

// The stored library comes back under its stored identifier, from the
// stream its record names (a damaged identifier must not send it to a
// stream that is not there and let its own stream go at the next save).
void CTools::LoadStoredLibrary(CTool& tool, int32_t type, const std::function<int64_t()>& newId)
{
    int64_t storedId = 0;
    CString name;
    for (const CTool& rec : m_Tools)
        if (!rec.IsValid() && rec.TempType() == type) {
            storedId = rec.TempID();
            name = rec.GetUniqueString();
            break;
        }
    if (name.IsEmpty())
        storedId = newId();
    tool.SetID(storedId);
    if (name.IsEmpty())
        name = tool.GetUniqueString();
    CString error;
    ELoad loaded = LoadTool(tool, name, error);
    if (loaded != ELoad::Loaded)
        loaded = LoadLibraryFromOtherRecord(tool, type, loaded, name, storedId, error);
    if (loaded == ELoad::Kept)
        loaded = LoadLibraryFromUnlisted(tool, type, storedId, name);
    if (loaded != ELoad::Loaded)
        LibraryFallsBack(tool, type, loaded, name, storedId, error, newId);
    PlaceStoredLibrary(tool, type, storedId, name, loaded != ELoad::Loaded);
}

// A record given this type by damage may come before the project's own
// library: the record whose stream holds the library's data is the library,
// and the first one stays a record without an item, its stream kept as it
// is. Loaded when another record's stream took the tool (name, storedId
// and error then name that one); `loaded` otherwise.
CTools::ELoad CTools::LoadLibraryFromOtherRecord(CTool& tool, int32_t type, ELoad loaded, CString& name,
                                                 int64_t& storedId, CString& error)
{
    const CString first = name;
    for (size_t k = 0; k < m_Tools.size(); ++k) {
        if (m_Tools[k].IsValid() || m_Tools[k].TempType() != type ||
            SameName(m_Tools[k].GetUniqueString(), first.c_str()))
            continue;
        const CString other = m_Tools[k].GetUniqueString();
        const int64_t otherId = m_Tools[k].TempID();
        CTool trial;
        trial.Create(type);
        trial.SetID(otherId);
        CString ignored;
        if (LoadTool(trial, other, ignored) != ELoad::Loaded)
            continue;
        if (loaded == ELoad::Failed) {
            std::vector<uint8_t> bytes;
            if (const std::vector<uint8_t>* held = m_bLoading ? LoadedStream(first) : nullptr)
                bytes = *held;
            QdMessageBox("以下工具未能载入，其数据在保存项目时原样保留：" + KeptToolLines(&bytes, type, first),
                         MB_OK | MB_ICONWARNING);
        }
        tool.Release();
        tool = trial;
        name = other;
        storedId = otherId;
        error.Empty();
        return ELoad::Loaded;
    }
    return loaded;
}

// A library whose record's stream is missing takes its data from a stream
// no record names (see AdoptedStream): Loaded, name then the stream's, when
// one held it; Kept otherwise.
CTools::ELoad CTools::LoadLibraryFromUnlisted(CTool& tool, int32_t type, int64_t storedId, CString& name)
{
    const size_t k = AdoptedStream(m_Unlisted, [&](const CString& other) {
        CString ignored;
        CTool trial;
        trial.Create(type);
        trial.SetID(storedId);
        if (LoadTool(trial, other, ignored) != ELoad::Loaded)
            return false;
        tool = trial;
        return true;
    });
    if (k == size_t(-1))
        return ELoad::Kept;
    name = m_Unlisted[k];
    m_Unlisted.erase(m_Unlisted.begin() + static_cast<std::ptrdiff_t>(k));
    return ELoad::Loaded;
}

// A library that could not be read starts from its defaults, saying why.
void CTools::LibraryFallsBack(CTool& tool, int32_t type, ELoad loaded, const CString& name, int64_t& storedId,
                              CString error, const std::function<int64_t()>& newId)
{
    if (error.IsEmpty())
        error =
            ToolLoadError(loaded == ELoad::Foreign ? "数据流中的数据不属于该工具" : CStream::ReadErrorText, type, name);
    // A stream holding another tool's data (names swapped or damaged) is
    // the only copy of that tool: it stays in the file byte for byte, and
    // the defaults take a stream of their own.
    CString holds;
    if (loaded == ELoad::Foreign) {
        storedId = newId();
        if (!CNameSet(m_Unlisted).Has(name))
            m_Unlisted.push_back(name);
        const std::vector<uint8_t> bytes = StreamBytes(name);
        m_Kept.emplace(NameKey(name), bytes);
        holds = KeptToolLines(&bytes, type, name);
    }
    FallBackToDefaults(tool, type, storedId, error);
    // ... and is named (see KeptToolLines).
    if (!holds.IsEmpty())
        QdMessageBox("以下工具未能载入，其数据在保存项目时原样保留：" + holds, MB_OK | MB_ICONWARNING);
}

// The library found again in the list (loading may have run code that
// changed it): one loaded from its own record's stream goes to that
// record, one made with its defaults to the first of the type.
void CTools::PlaceStoredLibrary(const CTool& tool, int32_t type, int64_t storedId, const CString& name, bool fellBack)
{
    size_t at = size_t(-1);
    for (size_t k = 0; k < m_Tools.size(); ++k)
        if (!m_Tools[k].IsValid() && m_Tools[k].TempType() == type) {
            if (at == size_t(-1))
                at = k;
            if (m_Tools[k].TempID() == storedId && SameName(m_Tools[k].GetUniqueString(), name.c_str())) {
                at = k;
                break;
            }
        }
    for (size_t k = at; k < m_Tools.size(); ++k)
        if (!m_Tools[k].IsValid() && m_Tools[k].TempType() == type) {
            m_Tools[k].m_Ptr.Share(tool.m_Ptr);
            CString told;
            SettleToolID(m_IDGen, m_Tools, m_Unlisted, k, name, told);
            ReportRenumberedTools(told);
            KeepAsLoaded(m_Tools[k], name, StreamBytes(name), fellBack, SWritten());
            break;
        }
}

void CTools::AddTool(CTool& tool)
{
    if (!tool.IsValid() || CTool::IsDefaultTool(tool.GetType()))
        return;
    // A counter below the stored identifiers (a damaged list) must not
    // give the new tool the stream of one the project holds.
    const int64_t id = UnusedToolID(m_IDGen, m_Tools, m_Unlisted, tool.GetType(), size_t(-1));
    m_Tools.push_back(tool);
    m_Tools.back().SetID(id);
}

void CTools::RemoveTool(int64_t id)
{
    for (size_t i = 0; i < m_Tools.size(); ++i) {
        if (m_Tools[i].IsValid() && m_Tools[i].GetID() == id) {
            CTool removed = m_Tools[i];
            m_Tools.erase(m_Tools.begin() + static_cast<std::ptrdiff_t>(i));
            removed.Release();
            return;
        }
    }
}

CTools::ELoad CTools::LoadTool(CTool& tool, const CString& name, CString& error, SWritten* writtenOut)
{
    // The item reads the stream's bytes held in memory, never the file: an
    // item's load may ask the list for a library, which is loaded meanwhile.
    // While Load runs they are the bytes it read, which stay as they are
    // until it ends; outside Load a copy, the file let go before the item
    // reads (the library's load opens it again).
    // Without data the tool is kept as it is; `error` says why (a library
    // then starts from its defaults and names the stream it looked for).
    const int32_t type = tool.IsValid() ? tool.GetType() : tool.TempType();
    // Named only when the stream is missing: every tool of a project passes here.
    const auto missing = [&] {
        return ToolLoadError("数据流在项目文件中缺失", type, CString(kTools) + "/" + kFull + "/" + InFile(name));
    };
    std::vector<uint8_t> copied;
    const std::vector<uint8_t>* bytes = &copied;
    if (m_bLoading) {
        bytes = LoadedStream(name);
        if (!bytes) {
            error = missing();
            return ELoad::Kept;
        }
    } else {
        CStorage file, tools, full;
        CStream stream;
        if (m_strFileName.IsEmpty() || !file.OpenFile(m_strFileName)) {
            const CString damage = CStorage::ReadDamage();
            error = ToolLoadError(damage.IsEmpty() ? "项目文件未能读出" : ("项目文件未能读出：" + damage).c_str(), type,
                                  CString(kTools) + "/" + kFull + "/" + InFile(name));
            return ELoad::Kept;
        }
        if (!OpenFull(file, tools, full) || !full.IsStream(InFile(name)) || !stream.Open(InFile(name), full)) {
            error = missing();
            return ELoad::Kept;
        }
        copied = stream.GetBytes();
    }
    CStream data = CStream::OverBytes(*bytes);
    // Whatever the reading throws ends here: the data comes from a file that
    // may be damaged, and a failure must reach the engineer, not end the
    // program.
    const char* failure = nullptr;
    CString why;
    const CLoadingTool loading;
    TakeRefusedReal();
    try {
        if (!tool.Load(data))
            return ELoad::Foreign;
        // An item that stores its kind in its data (a section does) and
        // comes back as another kind than the one the list names is damaged:
        // taken, it would turn into another tool without a word.
        if (tool.GetType() != type && !CToolRegister::Inst().GetStr(type).IsEmpty()) {
            const CString held = CToolRegister::Inst().GetStr(tool.GetType());
            why = "数据中记载的种类" + (held.IsEmpty() ? CString::Formatted("%d", tool.GetType()) : held) +
                  "与项目列表所记的" + CToolRegister::Inst().GetStr(type) + "不符";
            CStream::ThrowReadError();
        }
    } catch (const SToolRefused& refused) {
        // A library entry that names one the project lacks would take
        // another in its place: the library is as damaged as one that cannot
        // be read, and the engineer is told what is missing.
        if (CTool::IsDefaultTool(type)) {
            error = ToolLoadError(refused.why.c_str(), type, name);
            return ELoad::Failed;
        }
        error = refused.why;
        return ELoad::Refused;
    } catch (const char* text) {
        failure = text ? text : CStream::ReadErrorText;
    } catch (const std::exception&) {
        failure = CStream::ReadErrorText;
    }
    if (!failure) {
        // A tool that reads but cannot be written again (a value it works
        // out from a stored one beyond what a file may hold) would fail
        // every later save of the project: it is refused now, the value
        // named with its place in the record it writes.
        try {
            CLoadRecord written;
            tool.Save(written.Stream());
            if (writtenOut) {
                writtenOut->known = true;
                writtenOut->asRead = written.Stream().HoldsBytes(*bytes);
                if (!writtenOut->asRead)
                    writtenOut->bytes = written.Stream().GetBytes();
            }
            return ELoad::Loaded;
        } catch (const char* text) {
            failure = text ? text : CStream::WriteErrorText;
        } catch (const std::exception&) {
            failure = CStream::WriteErrorText;
        }
        const CString refused = TakeRefusedReal();
        error = ToolLoadError(
            ("读出的数据无法再存入项目文件：" + (refused.IsEmpty() ? CString(failure) : refused)).c_str(), type, name);
        return ELoad::Failed;
    }
    // A value of a magnitude no quantity has is named with its place; a
    // record its reader found out of form (a count, a kind or a length no
    // record holds) with where the reading stopped.
    CString refused = why.IsEmpty() ? TakeRefusedReal() : why;
    if (refused.IsEmpty() && failure == CStream::ReadErrorText)
        refused = CString::Formatted("读出的数据有误：数据流第%llu字节之前的记录不合其格式（个数、种类或长度有误）",
                                     static_cast<unsigned long long>(data.GetPosition()));
    error = ToolLoadError(refused.IsEmpty() ? failure : refused.c_str(), type, name);
    return ELoad::Failed;
}

void CTools::RefuseToolLoad(const CString& why)
{
    if (g_bLoadingTool)
        throw SToolRefused{why};
}

// What one load gathers as it goes, for the steps after and the reports.
struct CTools::SLoad {
    std::vector<CString> names; // the stream of each listed tool
    std::vector<std::pair<CString, CString>> refused;
    size_t unlistedAtRead = 0;
    size_t lost = 0;
    CString lostWhy;
    CString readTwice;        // elements of one name, each read under its own
    CString toolsFrom;        // the tool list's storage read under a damaged name
    CString fullFrom;         // and the tools' data storage
    bool listLost = false;    // the tool list's storage not told among several
    bool toolsAtRoot = false; // its elements read from the root, its entry lost
    std::vector<bool> fellBack;
    std::vector<CString> readFrom; // the stream each tool was read from
    std::vector<bool> readHere;    // and whether it was read from it here
    // What each tool read here wrote when it was loaded.
    std::vector<SWritten> written;
    CString failure;
    CString renumbered, renamed;
};

bool CTools::Load()
{
    ReleaseAll();
    m_IDGen = CIDGen();
    m_strError.Empty();
    m_Unlisted.clear();
    m_StreamFrom.clear();
    m_Kept.clear();
    m_AsLoaded.clear();

    const CString path = m_strFileName;
    if (path.IsEmpty() || !FileExists(path)) {
        // Nothing there to protect from a later save.
        if (path == m_strUnreadable)
            m_strUnreadable.Empty();
        if (path.IsEmpty())
            return Fail(CStream::ReadErrorText);
        return Fail((CString(CStream::ReadErrorText) + "\n原因：" + CStorage::FileProblem(path)).c_str());
    }

    CLoadingStreams loading(m_bLoading, m_LoadStreams);
    SLoad load;
    try {
        ReadProjectFile(path, load);
        GiveBackNamelessStreams(load);
        LoadListedTools(load);
    } catch (const char* text) {
        if (load.failure.IsEmpty())
            load.failure = text ? text : CStream::ReadErrorText;
    } catch (const std::exception&) {
        load.failure = CStream::ReadErrorText;
    }
    if (!load.failure.IsEmpty()) {
        ReleaseAll();
        m_IDGen = CIDGen();
        m_Unlisted.clear();
        m_Kept.clear();
        m_strUnreadable = path;
        m_strUnreadableWhy = load.failure;
        m_strError = load.failure;
        return false;
    }

    SettleToolIDs(load);
    m_strOwnFile = path;
    m_strUnreadable.Empty();
    m_strIncomplete.Empty();
    m_strIncompleteWhy.Empty();
    ReportLoadDamage(path, load);
    KeepStreamsAsRead(load);
    return true;
}

// Opens the project file and reads its tool list and every stream of the
// tools' data (m_LoadStreams); throws the read error, `load.failure` saying
// why, when the list cannot be read.
void CTools::ReadProjectFile(const CString& path, SLoad& load)
{
    CStorage file;
    if (!file.OpenFile(path)) {
        if (!CStorage::ReadDamage().IsEmpty())
            load.failure = CString(CStream::ReadErrorText) + "\n原因：" + CStorage::ReadDamage();
        throw CStream::ReadErrorText;
    }
    load.lost = file.LostStreams();
    load.lostWhy = CStorage::ReadDamage();
    load.readTwice = CStorage::ReadUnderOwnNames();
    // Without "Tools", a storage of the root that holds "Tools.Basic" is
    // the tool list under a damaged name: the only one is read in its
    // place; of several, none can be told for the list.
    CString toolsName(kTools);
    if (!file.HasElement(kTools)) {
        std::vector<CString> like;
        for (const CStorageElement& e : file.EnumElements()) {
            CStorage s;
            if (e.m_bStorage && s.Open(e.m_strName, file) && s.HasElement(kBasic) && !s.IsStorage(kBasic))
                like.push_back(e.m_strName);
        }
        if (like.size() == 1)
            toolsName = load.toolsFrom = like.front();
        load.listLost = like.size() > 1;
        // The storage's own entry lost (zeroed): the directory's mending
        // linked what it held into the root, where it is read.
        load.toolsAtRoot = like.empty() && (file.IsStream(kBasic) || file.IsStorage(kFull));
    }
    // A compound file without "Tools" holds no tools: an empty project.
    if (!file.HasElement(toolsName) && !load.toolsAtRoot)
        return;
    CStorage tools;
    CStream basic;
    if (load.toolsAtRoot)
        tools = file;
    if ((!load.toolsAtRoot && !tools.Open(toolsName, file)) || !basic.Open(kBasic, tools)) {
        // What is missing, and what the read found damaged.
        load.failure = CString(CStream::ReadErrorText) + "\n原因：项目文件中缺少工具表的数据流 " +
                       ShownName(toolsName) + "/" + kBasic +
                       (tools.IsAttached() ? DamagedListNames(tools, toolsName) : CString()) +
                       (load.lostWhy.IsEmpty() ? CString() : "\n" + load.lostWhy);
        throw CStream::ReadErrorText;
    }
    CStream::m_OpenFlags = static_cast<CStream::OpenFlags>(1);
    ReadToolList(basic, toolsName, load);
    ReadToolStreams(tools, load);
}

// The list of tools (their names, kinds and identifiers, into m_Tools and
// `load.names`) and the identifier counter; a list that cannot be read
// refuses the project, saying where.
void CTools::ReadToolList(CStream& basic, const CString& toolsName, SLoad& load)
{
    auto listDamaged = [&](const CString& what) {
        load.failure = CString(CStream::ReadErrorText) + "\n原因：工具表的数据流 " + ShownName(toolsName) + "/" +
                       kBasic + " 已损坏：" + what;
        throw CStream::ReadErrorText;
    };

    // The stored count is checked against the bytes that follow it,
    // and the list must fill the stream exactly.
    int32_t count = 0;
    if (basic.GetRemaining() < 4)
        listDamaged(CString::Formatted("只有%llu字节", static_cast<unsigned long long>(basic.GetLength())));
    basic >> count;
    if (count < 0 || basic.GetRemaining() < 8 ||
        static_cast<uint64_t>(count) > (basic.GetRemaining() - 8) / kMinRecordBytes)
        listDamaged(CString::Formatted("记载的工具数%d与其长度不符", count));
    basic >> m_IDGen;
    m_Tools.resize(static_cast<size_t>(count));
    const std::vector<uint8_t> listBytes = basic.GetBytes();
    for (CTool& tool : m_Tools) {
        CString name;
        int32_t type = 0;
        int64_t id = 0;
        const uint64_t at = basic.GetPosition();
        try {
            basic >> name >> type >> id;
        } catch (const char*) {
            listDamaged(CString::Formatted("第%zu条记录未能读出", load.names.size() + 1));
        }
        // Stored bytes that are no text (a damaged name) read as
        // '?': the name keeps them as escapes, so the engineer can
        // tell the tool.
        int32_t n = 0;
        std::memcpy(&n, listBytes.data() + at, 4);
        const std::string raw(reinterpret_cast<const char*>(listBytes.data()) + at + 4, static_cast<size_t>(n));
        if (CCodec::ToGB18030(name) != raw)
            name = EscapedBytes(raw);
        tool.TempType() = type;
        tool.TempID() = id;
        tool.m_TempName = name;
        load.names.push_back(name);
    }
    if (basic.GetRemaining() != 0)
        listDamaged(CString::Formatted("%d条记录之后多出%llu字节", count,
                                       static_cast<unsigned long long>(basic.GetRemaining())));
}

// Every stream of the tools' data storage, into m_LoadStreams; those no
// listed tool names go to m_Unlisted.
void CTools::ReadToolStreams(const CStorage& tools, SLoad& load)
{
    CStorage full;
    const CNameSet listed(load.names);
    // Likewise "Tools.Full": the list's only storage that holds streams of
    // listed tools is read in its place.
    CString fullName(kFull);
    if (!tools.IsStorage(kFull)) {
        std::vector<CString> like;
        for (const CStorageElement& e : tools.EnumElements()) {
            CStorage s;
            if (!e.m_bStorage || !s.Open(e.m_strName, tools))
                continue;
            const std::vector<CStorageElement> inner = s.EnumElements();
            if (std::any_of(inner.begin(), inner.end(),
                            [&](const CStorageElement& c) { return !c.m_bStorage && listed.Has(c.m_strName); }))
                like.push_back(e.m_strName);
        }
        if (like.size() == 1)
            fullName = load.fullFrom = like.front();
    }
    if (tools.IsStorage(fullName) && full.Open(fullName, tools))
        for (const CStorageElement& e : full.EnumElements()) {
            CStream stream;
            if (e.m_bStorage || !stream.Open(e.m_strName, full))
                continue;
            // A name no element can be written under (a damaged
            // character) is read as a name the directory lost: the
            // stream goes back to its listed tool, or is kept under
            // a name a save can write.
            CString name = e.m_strName;
            if (!CStorage::IsElementName(name)) {
                for (size_t n = 1; name == e.m_strName || full.HasElement(name) || LoadedStream(name); ++n)
                    name = CString(CStorage::kUnnamedPrefix) + CString::Formatted("%zu", n);
                m_StreamFrom.emplace_back(name, e.m_strName);
            }
            m_LoadStreams.emplace(NameKey(name), stream.GetBytes());
            if (!listed.Has(name))
                m_Unlisted.push_back(name);
        }
}

// A listed tool without a stream takes back its data from a stream
// whose name the directory lost, when that holds the tool's key and
// is the only such for the only such tool: of two tools of one kind,
// either could be given the other's data.
void CTools::GiveBackNamelessStreams(SLoad& load)
{
    std::unordered_map<std::string, int> orphans, nameless;
    for (size_t i = 0; i < load.names.size() && i < m_Tools.size(); ++i)
        if (!LoadedStream(load.names[i]))
            ++orphans[CToolRegister::Inst().GetStr(m_Tools[i].TempType()).str()];
    for (const CString& other : m_Unlisted)
        if (other.str().rfind(CStorage::kUnnamedPrefix, 0) == 0)
            ++nameless[DataKey(LoadedStream(other)).str()];
    for (size_t i = 0; i < load.names.size() && i < m_Tools.size(); ++i) {
        if (LoadedStream(load.names[i]))
            continue;
        const CString key = CToolRegister::Inst().GetStr(m_Tools[i].TempType());
        if (orphans[key.str()] != 1 || nameless[key.str()] != 1)
            continue;
        for (auto it = m_Unlisted.begin(); !key.IsEmpty() && it != m_Unlisted.end(); ++it) {
            if (it->str().rfind(CStorage::kUnnamedPrefix, 0) != 0)
                continue;
            if (DataKey(LoadedStream(*it)) != key)
                continue;
            if (auto moved = m_LoadStreams.extract(NameKey(*it))) {
                moved.key() = NameKey(load.names[i]);
                m_LoadStreams.insert(std::move(moved));
            }
            const CString inFile = InFile(*it);
            m_StreamFrom.erase(std::remove_if(m_StreamFrom.begin(), m_StreamFrom.end(),
                                              [&](const auto& from) { return SameName(from.first, it->c_str()); }),
                               m_StreamFrom.end());
            m_StreamFrom.emplace_back(load.names[i], inFile);
            m_Unlisted.erase(it);
            break;
        }
    }
}

// Loads every listed tool from its stream; one that cannot be read costs
// only itself (see LoadTool), a library falls back to its defaults.
void CTools::LoadListedTools(SLoad& load)
{
    load.unlistedAtRead = m_Unlisted.size();
    load.fellBack.assign(load.names.size(), false);
    load.readFrom = load.names;
    load.readHere.assign(load.names.size(), false);
    load.written.assign(load.names.size(), {});

    for (size_t i = 0; i < load.names.size() && i < m_Tools.size(); ++i) {
        if (m_Tools[i].IsValid())
            continue;
        // Loaded into a copy: a tool's load may add records to the list.
        CTool tool = m_Tools[i];
        CString error;
        ELoad loaded = LoadTool(tool, load.names[i], error, &load.written[i]);
        const int32_t type = tool.TempType();
        if (loaded == ELoad::Kept && CTool::IsDefaultTool(type) && !LoadedStream(load.names[i])) {
            const size_t k = AdoptedStream(m_Unlisted, [&](const CString& other) {
                CString ignored;
                CTool trial = m_Tools[i];
                if (LoadTool(trial, other, ignored) != ELoad::Loaded || !trial.IsValid())
                    return false;
                tool = trial;
                return true;
            });
            if (k != size_t(-1)) {
                load.readFrom[i] = m_Unlisted[k];
                m_Unlisted.erase(m_Unlisted.begin() + static_cast<std::ptrdiff_t>(k));
                if (k < load.unlistedAtRead)
                    --load.unlistedAtRead;
                loaded = ELoad::Loaded;
            }
        }
        if (loaded == ELoad::Refused)
            load.refused.emplace_back(load.names[i], error);
        if (loaded == ELoad::Foreign || loaded == ELoad::Refused)
            loaded = ELoad::Kept;
        if (loaded == ELoad::Failed && CTool::IsDefaultTool(type)) {
            // A damaged library does not cost the project.
            FallBackToDefaults(tool, type, tool.TempID(), error);
            load.fellBack[i] = true;
            loaded = tool.IsValid() ? ELoad::Loaded : ELoad::Kept;
        }
        if (loaded == ELoad::Failed) {
            // One design that cannot be read costs only itself: it stays
            // in the list without an item, its stream kept byte for byte,
            // and the engineer is told which and why.
            const std::string& text = error.str();
            load.refused.emplace_back(load.names[i], CString(text.substr(0, text.find("\n工具："))));
            loaded = ELoad::Kept;
        }
        if (loaded == ELoad::Loaded && i < m_Tools.size() && !m_Tools[i].IsValid()) {
            m_Tools[i].m_Ptr.Share(tool.m_Ptr);
            load.readHere[i] = !load.fellBack[i];
        }
    }
}

// The counter is raised over every stored identifier (a damaged one
// would hand out identifiers the project holds), and a tool whose
// identifier or stream name an earlier one holds takes a new one.
void CTools::SettleToolIDs(SLoad& load)
{
    int64_t highest = m_IDGen.GetLast();
    for (const CTool& t : m_Tools)
        highest = std::max(highest, t.IsValid() ? t.GetID() : t.TempID());
    m_IDGen.SetLast(highest);
    // Only a tool whose identifier or stream name another record (or an
    // unlisted stream) has too is settled against the whole list: a list
    // of thousands is then read in proportion to its tools. A tool given
    // a new identifier takes one nobody holds, so the counts can only
    // be too high, never too low.
    std::unordered_map<int64_t, size_t> idCount;
    std::unordered_map<std::string, size_t> nameCount;
    for (const CTool& t : m_Tools) {
        ++idCount[t.IsValid() ? t.GetID() : t.TempID()];
        ++nameCount[NameKey(t.GetUniqueString())];
    }
    for (const CString& other : m_Unlisted)
        ++nameCount[NameKey(other)];
    std::vector<CString> named(m_Tools.size());
    for (size_t i = 0; i < m_Tools.size(); ++i)
        named[i] = m_Tools[i].GetUniqueString();
    for (size_t i = 0; i < m_Tools.size() && i < load.names.size(); ++i) {
        const CTool& t = m_Tools[i];
        if (t.IsValid() && idCount[t.GetID()] < 2 && nameCount[NameKey(t.GetUniqueString())] < 2)
            continue;
        SettleToolID(m_IDGen, m_Tools, m_Unlisted, i, load.names[i], load.renumbered, i, &load.names);
    }
    // A tool whose data holds another identifier than the name of its
    // stream says (a damaged identifier) is saved under the name its
    // identifier gives: the engineer is told (one renumbered above was
    // told there).
    for (size_t i = 0; i < m_Tools.size() && i < load.readFrom.size(); ++i)
        if (m_Tools[i].IsValid() && load.readHere[i] && SameName(m_Tools[i].GetUniqueString(), named[i].c_str()))
            AddRenamedTool(m_Tools[i], load.readFrom[i], load.renamed);
}

// Tells the engineer what the load found damaged, and keeps the file from
// being saved over where the load could not read all of it.
void CTools::ReportLoadDamage(const CString& path, const SLoad& load)
{
    if (load.lost) {
        m_strIncomplete = path;
        m_strIncompleteWhy = kIncompleteText;
        QdMessageBox(
            CString::Formatted("项目文件的目录已损坏，其中%zu个数据流未能读出，其工具不在项目中。", load.lost) +
                (load.lostWhy.IsEmpty() ? CString() : "\n原因：" + load.lostWhy) +
                "\n保存项目时不覆盖原文件，请另存为其它文件。",
            MB_OK | MB_ICONWARNING);
    }
    // A save in place would write the tool list anew beside the damaged one
    // (or an empty project over the engineer's tools): the file is kept.
    if (!load.toolsFrom.IsEmpty() || !load.fullFrom.IsEmpty() || load.listLost || load.toolsAtRoot) {
        m_strIncomplete = path;
        CString text;
        if (load.listLost)
            text = "项目文件中的工具表已损坏，未能读出，项目中没有工具。";
        if (load.toolsAtRoot)
            text =
                CString("项目文件中工具表所在的存储 ") + kTools + " 的目录项已损坏，其中的元素已在根存储中找到并读出";
        if (!load.toolsFrom.IsEmpty())
            text = "项目文件中工具表的存储名已损坏，已按其内容读出：" + ShownName(load.toolsFrom);
        if (!load.fullFrom.IsEmpty())
            text += CString(text.IsEmpty() ? "" : "\n") + "项目文件中工具数据的存储名已损坏，已按其内容读出：" +
                    ShownName(load.fullFrom);
        QdMessageBox(text + "\n保存项目时不覆盖原文件，请另存为其它文件。", MB_OK | MB_ICONWARNING);
        // The refusal says what was found, not that streams were lost.
        m_strIncompleteWhy += CString(m_strIncompleteWhy.IsEmpty() ? "" : "\n") + text + "\n" + kKeepFileText;
    }
    if (!load.readTwice.IsEmpty())
        QdMessageBox("项目文件的目录中有名称相同（或只差大小写）的元素，无法分辨哪一个属于该名称；"
                     "它们各以自己的名称读出，内容原样保留，其余工具照常读出：\n" +
                         load.readTwice + "保存项目时它们以读出的名称保存。",
                     MB_OK | MB_ICONWARNING);
    // A library that fell back meanwhile named its kept stream itself.
    ReportNotLoaded(load.names, load.unlistedAtRead, load.refused);
    ReportRenumberedTools(load.renumbered);
    ReportRenamedTools(load.renamed);
}

// What a save keeps as it was read. The streams read are let go when
// the load ends and nothing reads them after this: a stream only one
// name reaches is handed over, not copied (a project of thousands of
// tools would otherwise copy all its streams once more).
void CTools::KeepStreamsAsRead(SLoad& load)
{
    std::unordered_map<std::string, int> reaching;
    for (size_t i = 0; i < m_Tools.size() && i < load.names.size(); ++i)
        ++reaching[NameKey(load.names[i])];
    for (const CString& name : m_Unlisted)
        ++reaching[NameKey(name)];
    for (size_t i = 0; i < m_Tools.size() && i < load.names.size(); ++i) {
        const auto held = m_LoadStreams.find(NameKey(load.names[i]));
        if (held == m_LoadStreams.end())
            continue;
        // What the tool wrote as it loaded stands for what it writes now
        // when it was read here: it is not written once more.
        SWritten written = load.readHere[i] ? std::move(load.written[i]) : SWritten();
        if (!m_Tools[i].IsValid())
            m_Kept.emplace(held->first, held->second);
        else if (reaching[held->first] == 1)
            KeepAsLoaded(m_Tools[i], load.names[i], std::move(held->second), load.fellBack[i], std::move(written));
        else
            KeepAsLoaded(m_Tools[i], load.names[i], held->second, load.fellBack[i], std::move(written));
    }
    for (const CString& name : m_Unlisted)
        if (const std::vector<uint8_t>* bytes = LoadedStream(name))
            m_Kept.emplace(NameKey(name), *bytes);
}

void CTools::ReportNotLoaded(const std::vector<CString>& names, size_t unlisted,
                             const std::vector<std::pair<CString, CString>>& refused) const
{
    // Libraries come back with their defaults when first asked for, and say
    // so then; a design tool left without an item would vanish unannounced.
    std::vector<std::pair<int32_t, CString>> lost;
    for (size_t i = 0; i < names.size() && i < m_Tools.size(); ++i) {
        if (m_Tools[i].IsValid())
            continue;
        const int32_t type = m_Tools[i].TempType();
        // A library's stream that holds another tool's data (names swapped)
        // is the only copy of that tool: it is named as the tool it holds.
        const std::vector<uint8_t>* bytes = LoadedStream(names[i]);
        if (!CTool::IsDefaultTool(type) || (bytes && StoredKey(bytes, type) != CToolRegister::Inst().GetStr(type)))
            lost.emplace_back(type, names[i]);
    }
    for (size_t i = 0; i < unlisted && i < m_Unlisted.size(); ++i)
        lost.emplace_back(-1, m_Unlisted[i]);
    // A listed tool whose stream the file does not hold has no data to keep.
    CString missing;
    for (auto it = lost.begin(); it != lost.end();) {
        if (it->first >= 0 && !LoadedStream(it->second)) {
            missing += "\n工具：" + StoredKey(nullptr, it->first) + "\n数据流：" + ShownName(it->second);
            it = lost.erase(it);
        } else {
            ++it;
        }
    }
    if (!missing.IsEmpty())
        QdMessageBox("以下工具的数据流在项目文件中缺失，未能载入：" + missing, MB_OK | MB_ICONWARNING);
    if (lost.empty())
        return;
    CString text("以下工具未能载入，其数据在保存项目时原样保留：");
    for (const auto& [type, name] : lost) {
        text += KeptToolLines(LoadedStream(name), type, name);
        for (const auto& [stream, why] : refused)
            if (SameName(stream, name.c_str())) {
                text += "\n原因：" + why;
                break;
            }
    }
    QdMessageBox(text, MB_OK | MB_ICONWARNING);
}

CString CTools::KeptToolLines(const std::vector<uint8_t>* bytes, int32_t type, const CString& stream) const
{
    const CString listed = type < 0 ? CString() : CToolRegister::Inst().GetStr(type);
    const CString data = DataKey(bytes);
    const CString named = "\n工具：" + StoredKey(bytes, type) + "\n数据流：" + ShownName(stream);
    if (listed.IsEmpty() || CToolRegister::Inst().GetType(data) < 0 || SameName(listed, data.c_str()) ||
        CToolName(stream).HasKey(data))
        return named;
    // The list and the stream's name say one kind, its data another: a
    // stream swapped with one of that kind holds that tool's data; else the
    // key in the data is what was damaged.
    if (SwappedWith(data, listed, stream))
        return named + "\n项目列表记为：" + listed;
    return "\n工具：" + listed + "\n数据流：" + ShownName(stream) + "\n数据中记为：" + data;
}

bool CTools::SwappedWith(const CString& held, const CString& listed, const CString& stream) const
{
    auto partner = [&](const CString& name, const std::vector<uint8_t>& bytes) {
        return !SameName(name, stream.c_str()) && CToolName(name).HasKey(held) &&
               SameName(DataKey(&bytes), listed.c_str());
    };
    if (m_bLoading) {
        for (const auto& [key, bytes] : m_LoadStreams)
            if (partner(CString(key), bytes))
                return true;
        return false;
    }
    CStorage file, tools, full;
    if (m_strFileName.IsEmpty() || !file.OpenFile(m_strFileName) || !OpenFull(file, tools, full))
        return false;
    for (const CStorageElement& e : full.EnumElements()) {
        CStream other;
        if (!e.m_bStorage && other.Open(e.m_strName, full) && partner(e.m_strName, other.GetBytes()))
            return true;
    }
    return false;
}

std::vector<uint8_t> CTools::StreamBytes(const CString& name) const
{
    if (const std::vector<uint8_t>* bytes = m_bLoading ? LoadedStream(name) : nullptr)
        return *bytes;
    CStorage file, tools, full;
    CStream stream;
    if (!m_strFileName.IsEmpty() && file.OpenFile(m_strFileName) && OpenFull(file, tools, full) &&
        stream.Open(InFile(name), full))
        return stream.GetBytes();
    return {};
}

CString CTools::InFile(const CString& name) const
{
    for (const auto& [listed, inFile] : m_StreamFrom)
        if (SameName(listed, name.c_str()))
            return inFile;
    return name;
}

void CTools::KeepAsLoaded(const CTool& tool, const CString& name, std::vector<uint8_t> bytes, bool fellBack,
                          SWritten written)
{
    // Only a tool under the name it was read from: a renumbered one writes
    // its new identifier.
    if (!tool.IsValid() || bytes.empty() || !SameName(tool.GetUniqueString(), name.c_str()))
        return;
    SAsLoaded kept{tool.GetToolItem(), name, std::move(bytes), std::move(written.bytes), fellBack};
    if (!written.known) {
        try {
            CLoadRecord record;
            CTool(tool).Save(record.Stream());
            written.asRead = record.Stream().HoldsBytes(kept.read);
            if (!written.asRead)
                kept.written = record.Stream().GetBytes();
        } catch (...) {
            return;
        }
    }
    if (written.asRead) {
        kept.rewrote = false;
        std::vector<uint8_t>().swap(kept.written);
    }
    m_AsLoaded.emplace(std::make_pair(kept.item, NameKey(name)), std::move(kept));
}

CTools::SAsLoaded* CTools::AsLoaded(const CTool& tool, const CString& name)
{
    const auto it = m_AsLoaded.find(std::make_pair(tool.GetToolItem(), NameKey(name)));
    return it == m_AsLoaded.end() ? nullptr : &it->second;
}

const std::vector<uint8_t>& CTools::KeptBytes(SAsLoaded& kept, const std::vector<uint8_t>& now) const
{
    if (now == WrittenAtLoad(kept))
        return kept.read;
    if (!kept.fellBack)
        return now;
    if (kept.replace == 0) {
        const CString key = StoredKey(&WrittenAtLoad(kept), -1);
        kept.replace = QdMessageBox("以下资料库载入时数据有误，已改用缺省数据，此后又有改动：\n工具：" + key +
                                        "\n数据流：" + kept.name +
                                        "\n是否以现在的数据替换项目文件中原有的数据？选“否”则原有数据原样保留，"
                                        "本次的改动不保存。",
                                    MB_YESNO | MB_ICONQUESTION) == IDYES
                           ? 1
                           : -1;
    }
    return kept.replace > 0 ? now : kept.read;
}

const std::vector<uint8_t>* CTools::LoadedStream(const CString& name) const
{
    const auto it = m_LoadStreams.find(NameKey(name));
    return it == m_LoadStreams.end() ? nullptr : &it->second;
}

bool CTools::Save()
{
    const bool existed = !m_strFileName.IsEmpty() && FileExists(m_strFileName);
    CStorage::ClearWriteProblem();
    if (WriteProject()) {
        m_strOwnFile = m_strFileName;
        if (!m_strUnsaved.IsEmpty())
            QdMessageBox("项目已保存，但以下工具的数据无法写出，未能保存：" + m_strUnsaved, MB_OK | MB_ICONWARNING);
        return true;
    }
    // A failure the file system gave a reason for says it; every failure
    // says what became of the file on disk (written whole beside it and
    // renamed over it only when complete, it is untouched).
    if (m_strError == CStream::WriteErrorText) {
        const CString why = CStorage::WriteProblem();
        if (!why.IsEmpty())
            m_strError += "\n原因：" + why;
    }
    // A refusal (a file read damaged, a stream that cannot be kept) says
    // its own why; a write that failed says what became of the file.
    if (m_strError.str().rfind(CStream::WriteErrorText, 0) == 0)
        m_strError +=
            existed ? "\n磁盘上的项目文件 " + m_strFileName + " 保持原样，未被改动。" : CString("\n没有写出任何文件。");
    return false;
}

bool CTools::WriteProject()
{
    m_strError.Empty();
    const CString path = m_strFileName;
    // Through a symbolic link the file it points at is replaced, from beside
    // that file; the link stays.
    const CString target(SaveTargetOf(path.str()));
    const CString tmpPath = TempPathOf(target);
    bool ok = false;
    try {
        // Every saved project holds the section library.
        GetTool(53).Release();
        // An item may add a library to the list while it prepares: call it
        // through its own holder (the list may move), and prepare the added
        // ones too.
        for (size_t i = 0; i < m_Tools.size(); ++i) {
            CTool tool = m_Tools[i];
            tool.PreSave();
        }

        std::error_code linkEc;
        if (path.IsEmpty() || fs::is_symlink(fs::symlink_status(fs::path(target.str()), linkEc)))
            return Fail(path.IsEmpty()
                            ? CStream::WriteErrorText
                            : (CString(CStream::WriteErrorText) + "\n原因：" + CStorage::WriteProblem(ELOOP)).c_str());
        if (!m_strUnreadable.IsEmpty() && path == m_strUnreadable && FileExists(path))
            return Fail(m_strUnreadableWhy.IsEmpty() ? CStream::ReadErrorText : m_strUnreadableWhy.c_str());
        if (!m_strIncomplete.IsEmpty() && path == m_strIncomplete && FileExists(path))
            return Fail(m_strIncompleteWhy.IsEmpty() ? kIncompleteText : m_strIncompleteWhy.c_str());

        std::error_code ec;
        fs::remove(fs::path(tmpPath.str()), ec);
        if (ec) {
            // A folder that takes no change (read-only, or not the user's)
            // refuses the removal of a name it does not even hold.
            std::error_code there;
            const int err = ec.value();
            if ((err == EROFS || err == EACCES || err == EPERM) &&
                !fs::exists(fs::symlink_status(fs::path(tmpPath.str()), there)))
                return Fail(FolderNotWritable(target, err).c_str());
            return Fail(
                (CString(CStream::WriteErrorText) + "\n原因：保存用的临时文件 " + tmpPath + " 已被占用且无法删除")
                    .c_str());
        }

        for (auto& [where, kept] : m_AsLoaded)
            kept.replace = 0;
        // A tool that adds another while it is written leaves the list of
        // the file short: write again, now with the added tool listed.
        bool grew = false;
        ok = WriteFile(tmpPath, grew);
        for (int pass = 0; !ok && grew && pass < 3; ++pass) {
            m_strError.Empty();
            fs::remove(fs::path(tmpPath.str()), ec);
            ok = WriteFile(tmpPath, grew);
        }
        if (ok && std::rename(tmpPath.c_str(), target.c_str()) != 0)
            ok = Fail((CString(CStream::WriteErrorText) + "\n原因：" + CStorage::WriteProblem(errno)).c_str());
    } catch (const char* text) {
        ok = Fail(text ? text : CStream::WriteErrorText);
    } catch (const std::exception&) {
        ok = Fail(CStream::WriteErrorText);
    }

    if (ok) {
        // A library whose damaged stream the engineer let this save replace
        // is what the file holds now: the next save does not ask again.
        for (auto& [where, kept] : m_AsLoaded)
            if (kept.replace > 0)
                kept.fellBack = false;
        // The file written holds every stream under its listed name.
        m_StreamFrom.clear();
    } else if (!path.IsEmpty()) {
        std::error_code ec;
        fs::remove(fs::path(tmpPath.str()), ec);
    }
    return ok;
}

bool CTools::WriteFile(const CString& tmpPath, bool& grew)
{
    grew = false;
    m_strUnsaved.Empty();
    // The project as it is on disk: elements outside "Tools" and the streams
    // of tools without an item come from it unchanged.
    CStorage target, targetTools, targetFull;
    if (!OpenSaveTarget(target, targetTools, targetFull))
        return false;
    // The temporary file is renamed over the project: it takes the project's
    // mode (a new project gets the user's default).
    CStorage file;
    if (!file.CreateFile(tmpPath, m_strFileName)) {
        const int err = CStorage::WriteErrno();
        if (err == EROFS || err == EACCES || err == EPERM)
            return Fail(FolderNotWritable(CString(SaveTargetOf(m_strFileName.str())), err).c_str());
        return Fail(CStream::WriteErrorText);
    }
    CStream::m_OpenFlags = static_cast<CStream::OpenFlags>(2);

    CStorage tools, full;
    std::vector<CString> names;
    names.reserve(m_Tools.size());
    for (const CTool& tool : m_Tools)
        names.push_back(tool.GetUniqueString());
    if (!WriteListAndOthers(target, targetTools, targetFull, file, tools, full, names) ||
        !CarryKeptStreams(full, names) || !WriteToolRecords(full, targetFull, names))
        return false;
    if (m_Tools.size() != names.size()) {
        grew = true;
        return Fail(CStream::WriteErrorText);
    }
    full.Release();
    tools.Release();

    if (!file.Commit())
        return Fail(CStream::WriteErrorText);
    return true;
}

// Opens the project file a save replaces, when there is one, with its
// "Tools" and "Tools.Full" where it has them; false (Fail saying why) when
// it has been damaged since it was loaded.
bool CTools::OpenSaveTarget(CStorage& target, CStorage& targetTools, CStorage& targetFull)
{
    if (!FileExists(m_strFileName))
        return true;
    if (!target.OpenFile(m_strFileName)) {
        // Damaged since it was loaded: said as the load says it.
        const CString damage = CStorage::ReadDamage();
        return Fail(damage.IsEmpty() ? CStream::ReadErrorText
                                     : (CString(CStream::ReadErrorText) + "\n原因：" + damage).c_str());
    }
    if (target.IsStorage(kTools) && targetTools.Open(kTools, target) && targetTools.IsStorage(kFull))
        targetFull.Open(kFull, targetTools);
    return true;
}

// The elements the save takes from the file it replaces (all but "Tools",
// and in it all but the list and the tools' data; the storages inside
// "Tools.Full"), and the tool list (names: each listed tool's stream)
// between them; "Tools" and "Tools.Full" of the new file into tools and full.
bool CTools::WriteListAndOthers(const CStorage& target, const CStorage& targetTools, const CStorage& targetFull,
                                CStorage& file, CStorage& tools, CStorage& full, const std::vector<CString>& names)
{
    if (target.IsAttached())
        for (const CStorageElement& e : target.EnumElements())
            if (!SameName(e.m_strName, kTools) && !target.CopyElementTo(e.m_strName, file))
                return Fail(CStream::WriteErrorText);
    if (!tools.Create(kTools, file))
        return Fail(CStream::WriteErrorText);
    if (targetTools.IsAttached())
        for (const CStorageElement& e : targetTools.EnumElements())
            if (!SameName(e.m_strName, kBasic) && !SameName(e.m_strName, kFull) &&
                !targetTools.CopyElementTo(e.m_strName, tools))
                return Fail(CStream::WriteErrorText);

    CStream basic;
    if (!basic.Create(kBasic, tools))
        return Fail(CStream::WriteErrorText);
    basic << static_cast<int32_t>(m_Tools.size());
    basic << m_IDGen;
    for (size_t i = 0; i < m_Tools.size(); ++i) {
        const CTool& tool = m_Tools[i];
        const int32_t type = tool.IsValid() ? tool.GetType() : tool.TempType();
        const int64_t id = tool.IsValid() ? tool.GetID() : tool.TempID();
        basic << names[i] << type << id;
    }
    basic.Release();

    if (!full.Create(kFull, tools))
        return Fail(CStream::WriteErrorText);
    if (targetFull.IsAttached())
        for (const CStorageElement& e : targetFull.EnumElements())
            if (e.m_bStorage && !targetFull.CopyElementTo(e.m_strName, full))
                return Fail(CStream::WriteErrorText);
    return true;
}

// Tools without an item, and streams no listed tool named, keep their
// streams byte for byte, as the load read them: saved under the name of
// another project, the file replaced may hold a stream of the same name
// that belongs to that project. A record whose stream the file lacked has
// nothing to keep; one that the save cannot write fails it by name.
bool CTools::CarryKeptStreams(const CStorage& full, const std::vector<CString>& names)
{
    auto carry = [&](const CString& name) {
        const auto kept = m_Kept.find(NameKey(name));
        if (kept == m_Kept.end())
            return true;
        CStream stream;
        if (!stream.Create(name, full)) {
            m_strError = CString(kKeptNotWrittenText) + ShownName(name);
            return false;
        }
        stream.Write(kept->second.data(), kept->second.size());
        return true;
    };
    for (size_t i = 0; i < m_Tools.size(); ++i)
        if (!m_Tools[i].IsValid() && !carry(names[i]))
            return false;
    const CNameSet listed(names);
    for (const CString& name : m_Unlisted)
        if (!listed.Has(name) && !carry(name))
            return false;
    return true;
}

// Each record is written into one stream in memory, used again for the
// next, and goes into its stream of the file in one piece: the file's
// stream takes its room once instead of growing with the record.
bool CTools::WriteToolRecords(const CStorage& full, const CStorage& targetFull, const std::vector<CString>& names)
{
    CStream record = CStream::CreateMemory();
    for (size_t i = 0; i < names.size(); ++i) {
        // Its own holder: the item may add a tool to the list meanwhile.
        CTool tool = m_Tools[i];
        if (!tool.IsValid())
            continue;
        record.Clear();
        // A tool that cannot write its data (a value it works out beyond
        // what a file may hold) costs only itself: it keeps the data it was
        // loaded with, and the engineer is told which tool and value.
        const char* failure = nullptr;
        TakeRefusedReal();
        try {
            tool.Save(record);
        } catch (const char* text) {
            failure = text ? text : CStream::WriteErrorText;
        } catch (const std::exception&) {
            failure = CStream::WriteErrorText;
        }
        SAsLoaded* const kept = AsLoaded(tool, names[i]);
        if (failure) {
            if (!KeepUnwrittenTool(tool, names[i], failure, kept, full, targetFull))
                return false;
            continue;
        }
        CStream stream;
        if (!stream.Create(names[i], full))
            return Fail(CStream::WriteErrorText);
        // A tool that writes what it wrote when it was loaded is written back
        // as it was read: a save never rewrites a record nobody changed.
        if (kept) {
            const std::vector<uint8_t> bytes = record.GetBytes();
            const std::vector<uint8_t>& out = KeptBytes(*kept, bytes);
            stream.Write(out.data(), out.size());
            continue;
        }
        stream.WriteBytesOf(record);
    }
    return true;
}

// A tool whose record failed (`failure`) is named with why, and keeps the
// data it was loaded with, else what this very file held of it.
bool CTools::KeepUnwrittenTool(const CTool& tool, const CString& name, const char* failure, const SAsLoaded* kept,
                               const CStorage& full, const CStorage& targetFull)
{
    const CString refused = TakeRefusedReal();
    m_strUnsaved += "\n工具：" + CToolRegister::Inst().GetStr(tool.GetType()) + "\n数据流：" + ShownName(name) +
                    "\n原因：" + (refused.IsEmpty() ? CString(failure) : refused);
    CStream stream;
    if (kept) {
        m_strUnsaved += "\n项目文件中保留该工具载入时的数据。";
        if (!stream.Create(name, full))
            return Fail(CStream::WriteErrorText);
        stream.Write(kept->read.data(), kept->read.size());
    } else if (m_strFileName == m_strOwnFile && targetFull.IsAttached() && targetFull.IsStream(name)) {
        // Saved before into this very file: what it holds stays.
        m_strUnsaved += "\n项目文件中保留该工具上次保存的数据。";
        if (!targetFull.CopyElementTo(name, full))
            return Fail(CStream::WriteErrorText);
    } else {
        m_strUnsaved += "\n项目文件中没有该工具的数据。";
    }
    return true;
}

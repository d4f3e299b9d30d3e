#pragma once
// The project's tool list and the project file.
//
// A project is the set of tools the engineer keeps: design tools, each a
// separate calculation, and library tools (materials, cranes, bolts, sections
// and the other libraries), one of each per project. One list is current for
// the whole process; every library fetches the project's libraries from it:
//
//     CTool mats = CTools::GetTools()->GetTool(45);
//     CMats* pMats = static_cast<CMats*>(mats.GetData());
//
// The project file is a compound file whose storage "Tools" holds the stream
// "Tools.Basic" listing the tools and the storage "Tools.Full" with one stream
// per tool. Tools whose plug-in is missing (or whose type this program does
// not know) stay in the list without an item and keep their streams unchanged.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Obj.h"
#include "String.h"
#include "Tool.h"

class CStorage;

class CTools {
public:
    CTools() = default;
    CTools(const CTools& other);
    CTools& operator=(const CTools& other);
    ~CTools();

    static void SetTools(CTools* pTools) { m_pTools = pTools; }
    static CTools* GetTools() { return m_pTools; }

    void SetFileName(const CString& path) { m_strFileName = path; }
    const CString& GetFileName() const { return m_strFileName; }

    // Sets the project path and loads it (see Load).
    bool Initial(const CString& path);
    // Releases every tool and forgets the generator and the path.
    void UnInitial();

    int GetToolNum() const { return static_cast<int>(m_Tools.size()); }
    // A copy of the record at the index; an empty record for an index
    // outside 0 .. GetToolNum() - 1.
    CTool Get(int index) const
    {
        return index >= 0 && index < GetToolNum() ? m_Tools[static_cast<size_t>(index)] : CTool();
    }
    // The first record whose item has the identifier, or an empty record.
    CTool GetFromID(int64_t id) const;
    // The project's library tool of the type (43 to 61), created (and added,
    // or loaded from the project file) when needed; for any other type a new
    // tool that is not added to the list. Empty when the plug-in is missing.
    // A library whose stream in the project file cannot be read is made with
    // its defaults, and the engineer is told which tool and stream failed
    // (message sink).
    CTool GetTool(int32_t type);
    // Adds a design tool (library tools belong to the list already) and gives
    // it the next identifier.
    void AddTool(CTool& tool);
    // Removes the first record whose item has the identifier.
    void RemoveTool(int64_t id);

    // Writes the project file: the new file is written whole beside the
    // project and renamed over it only when everything was written. False
    // (with GetErrorText) when nothing was saved; the previous file is then
    // unchanged. The streams kept as they are (see Load) are written as the
    // load read them, whatever has become of that file; one that cannot be
    // written fails the save, the text naming it. A tool whose data cannot
    // be written (a value beyond what a file may hold) costs only itself:
    // the file keeps the data it was loaded with (none for a new tool), and
    // the engineer is told the tool, the value and its place (message sink).
    bool Save();
    // Reads the project file. False (with GetErrorText) when the file is
    // missing, unreadable or corrupt; the list is then empty, and a file that
    // exists but could not be read is never replaced by a later Save. When a
    // tool's data cannot be read, the text names the tool and its stream.
    // A project that opens with design tools left without an item, or with
    // streams no listed tool names (a renamed stream), says which (key and
    // stream, message sink); their streams are kept as they are at the next
    // save. A stream whose data names another kind than its name and its
    // record is named under both kinds. A stream whose name no element can
    // be written under goes back to its listed tool as one whose name the
    // directory lost does, or is kept under a name of its own. A listed tool
    // whose stream the file lacks is said to be missing.
    // A file whose directory lost streams says so, and Save then refuses to
    // replace it. Two elements of one name are refused naming the stream.
    bool Load();
    // Called by a library while the project file loads a design tool that
    // names an entry the library does not hold (a material its damaged
    // library left out): the tool is not loaded but named, with `why`, and
    // its stream is kept as it is, so that it is never checked with another
    // entry in the missing one's place. A library being loaded that names
    // one is damaged: it takes its defaults, saying what is missing, and
    // keeps its stream as a library that could not be read does. Does
    // nothing at any other time.
    static void RefuseToolLoad(const CString& why);
    // Why the last Save or Load failed.
    const CString& GetErrorText() const { return m_strError; }

private:
    // How loading one record from its stream ended.
    // Foreign: the stream holds data no item of the tool takes (another
    // tool's data, or data of a key not known here); the record stays as it
    // was.
    // Refused: the tool names a library entry that is missing (see
    // RefuseToolLoad); the record stays as it was.
    enum class ELoad { Loaded, Kept, Foreign, Refused, Failed };
    // What a tool wrote just after its load: unknown, the bytes it read
    // (most tools: those are then held once, never copied), or `bytes`.
    struct SWritten {
        bool known = false;
        bool asRead = false;
        std::vector<uint8_t> bytes;
    };
    // Loads one record from its stream in "Tools.Full" of the project file
    // (while Load runs, from the streams it read). Kept when the file, a
    // storage or the stream is missing; Foreign when no item could take the
    // data (see CTool::Load), Refused (error: why) when it names a missing
    // library entry. The record then stays as it was. Failed when
    // the data could not be read, or a library names a missing entry: error
    // then names the tool and the stream,
    // and the item may hold part of the data. Never throws. Loaded, what the
    // tool writes of its data goes to `written` when given.
    ELoad LoadTool(CTool& tool, const CString& name, CString& error, SWritten* written = nullptr);
    // GetTool's steps for a library the project lists without an item yet
    // (see Tools.cpp); newId draws the identifier of a library that joins
    // the project anew.
    void LoadStoredLibrary(CTool& tool, int32_t type, const std::function<int64_t()>& newId);
    ELoad LoadLibraryFromOtherRecord(CTool& tool, int32_t type, ELoad loaded, CString& name, int64_t& storedId,
                                     CString& error);
    ELoad LoadLibraryFromUnlisted(CTool& tool, int32_t type, int64_t storedId, CString& name);
    void LibraryFallsBack(CTool& tool, int32_t type, ELoad loaded, const CString& name, int64_t& storedId,
                          CString error, const std::function<int64_t()>& newId);
    void PlaceStoredLibrary(const CTool& tool, int32_t type, int64_t storedId, const CString& name, bool fellBack);
    // Load's steps, in its order (see Tools.cpp); SLoad is what they gather.
    struct SLoad;
    void ReadProjectFile(const CString& path, SLoad& load);
    void ReadToolList(CStream& basic, const CString& toolsName, SLoad& load);
    void ReadToolStreams(const CStorage& tools, SLoad& load);
    void GiveBackNamelessStreams(SLoad& load);
    void LoadListedTools(SLoad& load);
    void SettleToolIDs(SLoad& load);
    void ReportLoadDamage(const CString& path, const SLoad& load);
    void KeepStreamsAsRead(SLoad& load);
    // Save's work; Save says why it failed and that the file on disk is as
    // it was.
    bool WriteProject();
    void ReleaseAll();
    bool Fail(const char* text);
    // Tells the engineer which tools of the project just read were not
    // loaded (names: the stream names the list gave; the first `unlisted`
    // streams no listed tool named; refused: streams of tools refused, with
    // why); runs while Load still holds the streams.
    void ReportNotLoaded(const std::vector<CString>& names, size_t unlisted,
                         const std::vector<std::pair<CString, CString>>& refused) const;
    // The lines that name a tool whose stream is kept as it is (bytes: the
    // stream's bytes; type: the record's listed type, -1 for a stream no record
    // names): its key and stream, and the other kind when the list and the
    // stream's data disagree.
    CString KeptToolLines(const std::vector<uint8_t>* bytes, int32_t type, const CString& stream) const;
    // Whether another stream of "Tools.Full" is named as a tool of `held`
    // and holds data of `listed`: the other half of two swapped names.
    bool SwappedWith(const CString& held, const CString& listed, const CString& stream) const;
    // The bytes Load read of the stream of "Tools.Full"; null when there is
    // no such stream.
    const std::vector<uint8_t>* LoadedStream(const CString& name) const;
    // grew: a tool was added to the list while it was written.
    bool WriteFile(const CString& tmpPath, bool& grew);
    // WriteFile's steps (see Tools.cpp).
    bool OpenSaveTarget(CStorage& target, CStorage& targetTools, CStorage& targetFull);
    bool WriteListAndOthers(const CStorage& target, const CStorage& targetTools, const CStorage& targetFull,
                            CStorage& file, CStorage& tools, CStorage& full, const std::vector<CString>& names);
    bool CarryKeptStreams(const CStorage& full, const std::vector<CString>& names);
    bool WriteToolRecords(const CStorage& full, const CStorage& targetFull, const std::vector<CString>& names);
    struct SAsLoaded;
    bool KeepUnwrittenTool(const CTool& tool, const CString& name, const char* failure, const SAsLoaded* kept,
                           const CStorage& full, const CStorage& targetFull);
    // The name in the file of the listed stream `name` (see m_StreamFrom).
    CString InFile(const CString& name) const;
    // The bytes of the stream of "Tools.Full" as read (while Load runs) or
    // as in the project file; empty when there is none.
    std::vector<uint8_t> StreamBytes(const CString& name) const;
    // Tools as they were loaded (see KeepAsLoaded).
    struct SAsLoaded {
        const IToolItem* item = nullptr;
        CString name;
        std::vector<uint8_t> read;    // the stream's bytes
        std::vector<uint8_t> written; // what the tool wrote just after
        // A library that could not read its stream and took its defaults:
        // its stream is damaged data the engineer may still want.
        bool fellBack = false;
        // Whether this save replaces that stream (asked once per save).
        int replace = 0;
        // Whether what the tool wrote just after was not the bytes read
        // (`written` is left empty when it was: most tools write what they
        // read, and those bytes are held once).
        bool rewrote = true;
    };
    // Notes a tool just loaded from its stream `name` (bytes): while what it
    // writes stays what it wrote then, the next save writes the stream as it
    // was read (a library that fell back to its defaults keeps the damaged
    // data it could not read; an untouched tool keeps its bytes). `written`:
    // what the tool wrote when it was loaded (see LoadTool), when known.
    void KeepAsLoaded(const CTool& tool, const CString& name, std::vector<uint8_t> bytes, bool fellBack,
                      SWritten written);
    // What the tool kept wrote just after it was loaded.
    static const std::vector<uint8_t>& WrittenAtLoad(const SAsLoaded& kept)
    {
        return kept.rewrote ? kept.written : kept.read;
    }
    // The tool as loaded under that name; null when it was not.
    SAsLoaded* AsLoaded(const CTool& tool, const CString& name);
    // What a save writes for a tool kept as loaded, now writing `now`: the
    // stream as read while the tool writes what it wrote then; a library
    // that fell back to its defaults and has changed since replaces its
    // damaged stream only when the engineer says so.
    const std::vector<uint8_t>& KeptBytes(SAsLoaded& kept, const std::vector<uint8_t>& now) const;

    static CTools* m_pTools;

    std::vector<CTool> m_Tools;
    CIDGen m_IDGen;
    CString m_strFileName;

    // A file that exists but could not be read: Save refuses to replace it.
    CString m_strUnreadable;
    // Why it could not be read (the load's error text).
    CString m_strUnreadableWhy;
    // A file read without some of its streams (CStorage::LostStreams): Save
    // refuses to replace it, the engineer saves under another name.
    CString m_strIncomplete;
    // Why Save refuses m_strIncomplete: what the load found damaged.
    CString m_strIncompleteWhy;
    // Streams of "Tools.Full" that no listed tool named when the project was
    // read: another tool's data under a damaged name, kept byte for byte.
    std::vector<CString> m_Unlisted;
    // Streams read from an element of the file under another name (one whose
    // name the directory lost, or one no element can be written under): the
    // name the project knows the stream by, and the name in the file.
    std::vector<std::pair<CString, CString>> m_StreamFrom;
    // The bytes the load read of the streams a save keeps as they are (of
    // records without an item, and streams no listed tool named), by the key
    // of the name they are saved under (see NameKey): a save writes them
    // whatever has become of the file they were read from.
    std::unordered_map<std::string, std::vector<uint8_t>> m_Kept;
    CString m_strError;
    // The tools the last save could not write (their lines, each with why
    // and what the file holds for it instead).
    CString m_strUnsaved;
    // The file this list was last read from or written to: a save into it
    // keeps what it holds of a tool that cannot be written.
    CString m_strOwnFile;

    // While Load runs: every stream of "Tools.Full", read from the file once,
    // so that neither a tool's load nor a library it asks for parses the
    // whole file again. Found by the key of their names (see NameKey).
    // Released when Load ends.
    bool m_bLoading = false;
    std::unordered_map<std::string, std::vector<uint8_t>> m_LoadStreams;

    // By item and the key of the stream's name; the first kept of each.
    std::map<std::pair<const IToolItem*, std::string>, SAsLoaded> m_AsLoaded;
};

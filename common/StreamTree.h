// What the parts of the compound-file streams share: the tree a compound
// file is read into and written from, the open file it belongs to, and the
// entry points of the reader, the directory mender and the writer. Private
// to Common (Stream.cpp, Storage.cpp, CompoundFileReader.cpp,
// DirectoryMender.cpp, CompoundFileWriter.cpp); nothing else includes it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

#include "MessageSink.h"
#include "Stream.h"

#if defined(__SANITIZE_ADDRESS__)
#define QD_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QD_ASAN 1
#endif
#endif
#ifdef QD_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace compound {

// Streams are limited to what a 32-bit length can describe.
const uint64_t kMaxStreamSize = 0x7FFFFFFFu;
// Element names of the file format: at most 31 UTF-16 units.
const size_t kMaxNameUnits = 31;
// Nesting and element limits against corrupt directories.
const int kMaxDepth = 64;
const size_t kMaxElements = 1u << 20;

// ---------------------------------------------------------------------------
// The in-memory tree of a compound file.

// The bytes of a file read whole. A project of tens of megabytes lies above
// the size the allocator keeps for reuse, so a buffer of its own would be
// fresh memory at every open, which the system clears page by page: a cost
// that grew faster than the file (a save reads the file it replaces, so a
// save paid it too). The last large buffer let go is kept for the next read
// instead (one at most, so what is held beside the open files is at most
// the largest file read); a new one is made present in one call (in large
// pages where the system gives them) and filled by read, not cleared.
class WholeFile {
public:
    WholeFile() = default;
    WholeFile(const WholeFile&) = delete;
    WholeFile& operator=(const WholeFile&) = delete;
    ~WholeFile() { Park(std::move(m_bytes), m_capacity); }

    // Room for n bytes, their values unset.
    void Allocate(size_t n)
    {
        Park(std::move(m_bytes), m_capacity);
        m_size = n;
        m_capacity = n;
        if (n >= kKeptBytes && TakeSpare(n))
            return;
        m_bytes.reset(n ? new uint8_t[n] : nullptr);
        // The whole pages inside the buffer; a kernel without the advice
        // faults them in as before.
        const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
        const uintptr_t from = (reinterpret_cast<uintptr_t>(m_bytes.get()) + page - 1) & ~(page - 1);
        const uintptr_t to = (reinterpret_cast<uintptr_t>(m_bytes.get()) + n) & ~(page - 1);
        if (n && to > from) {
            // Large pages, where the system gives them on request: a file of
            // tens of megabytes is then a few dozen pages, not thousands.
            const uintptr_t huge = uintptr_t(2) << 20;
            const uintptr_t hugeFrom = (from + huge - 1) & ~(huge - 1), hugeTo = to & ~(huge - 1);
            if (hugeTo > hugeFrom)
                madvise(reinterpret_cast<void*>(hugeFrom), hugeTo - hugeFrom, MADV_HUGEPAGE);
#ifdef MADV_POPULATE_WRITE
            madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
#endif
        }
    }
    size_t size() const
    {
        return m_size;
    }
    bool empty() const
    {
        return m_size == 0;
    }
    uint8_t* data()
    {
        return m_bytes.get();
    }
    const uint8_t* data() const
    {
        return m_bytes.get();
    }
    uint8_t& operator[](size_t at)
    {
        return m_bytes[at];
    }
    const uint8_t& operator[](size_t at) const
    {
        return m_bytes[at];
    }

private:
    // Smaller buffers the allocator reuses itself.
    static constexpr size_t kKeptBytes = size_t(1) << 20;

    // Under the address checker a kept buffer's bytes beyond the file are
    // out of bounds, as a buffer of the file's own size would be.
    static void Hide(const uint8_t* at, size_t n)
    {
#ifdef QD_ASAN
        __asan_poison_memory_region(at, n);
#else
        (void)at, (void)n;
#endif
    }
    static void Show(const uint8_t* at, size_t n)
    {
#ifdef QD_ASAN
        __asan_unpoison_memory_region(at, n);
#else
        (void)at, (void)n;
#endif
    }

    struct Spare {
        std::mutex lock;
        std::unique_ptr<uint8_t[]> bytes;
        size_t capacity = 0;
    };
    static Spare& TheSpare()
    {
        // Never destroyed: a file let go during the program's exit still
        // finds it.
        static Spare* spare = new Spare;
        return *spare;
    }

    // Keeps a buffer let go for the next read when it is large and larger
    // than the one kept; frees it otherwise.
    static void Park(std::unique_ptr<uint8_t[]> bytes, size_t capacity)
    {
        if (!bytes || capacity < kKeptBytes)
            return;
        Show(bytes.get(), capacity);
        Spare& spare = TheSpare();
        const std::lock_guard<std::mutex> hold(spare.lock);
        if (capacity > spare.capacity) {
            spare.bytes.swap(bytes);
            spare.capacity = capacity;
        }
    }

    // Takes the kept buffer when it holds n bytes; a kept one too small
    // for the file is let go, so no more than one is ever held.
    bool TakeSpare(size_t n)
    {
        std::unique_ptr<uint8_t[]> smaller;
        Spare& spare = TheSpare();
        const std::lock_guard<std::mutex> hold(spare.lock);
        if (!spare.bytes)
            return false;
        if (spare.capacity < n) {
            smaller.swap(spare.bytes);
            spare.capacity = 0;
            return false;
        }
        m_bytes.swap(spare.bytes);
        m_capacity = spare.capacity;
        spare.capacity = 0;
        Hide(m_bytes.get() + n, m_capacity - n);
        return true;
    }

    std::unique_ptr<uint8_t[]> m_bytes;
    size_t m_size = 0;
    size_t m_capacity = 0;
};

struct Node {
    std::string name; // UTF-8
    bool storage = false;
    // A stream's bytes: held here, or (`file` set) still where the file
    // read lies in memory, `size` bytes in units of `unit` bytes from the
    // offsets `pieces` of `file`. A stream read from a sound file is not
    // copied out of it until it is changed: a save reads the project it
    // replaces and keeps only the few elements it does not write anew.
    std::vector<uint8_t> data;
    std::shared_ptr<const WholeFile> file;
    std::vector<size_t> pieces;
    size_t unit = 0;
    size_t size = 0;
    // In the order of the file; changed only through AddChild, PutChild,
    // RemoveChild and RenameChild, which keep `at` (the position of each
    // child by its name's key) in step.
    std::vector<std::shared_ptr<Node>> children;
    std::unordered_map<std::string, size_t> at;
};

size_t StreamSize(const Node& n);
// Copies len bytes of the stream from position pos (within its size).
void CopyStream(const Node& n, size_t pos, size_t len, uint8_t* to);
// A copy of the stream's bytes, filled as it is copied (not cleared first).
std::vector<uint8_t> CopiedBytes(const Node& n);
// The stream's bytes held by the node itself, to be changed.
std::vector<uint8_t>& OwnBytes(Node& n);
// Names compare ignoring the case of ASCII letters: one key for all the ways
// of writing a name.
std::string NameKey(const std::string& name);
size_t Utf16Units(const std::string& s);
bool ValidName(const std::string& s);
std::vector<std::shared_ptr<Node>>::iterator FindChild(Node& parent, const std::string& name);
// Appends a child whose name no other child of the parent has.
void AddChild(Node& parent, std::shared_ptr<Node> node);
void RemoveChild(Node& parent, std::vector<std::shared_ptr<Node>>::iterator it);
// Renames a child to a name no other child of the parent has.
void RenameChild(Node& parent, std::vector<std::shared_ptr<Node>>::iterator it, const std::string& name);
std::shared_ptr<Node> DeepCopy(const Node& n);
// Puts the node into the parent, replacing an element of the same name in
// its place (so the order of the other elements stays).
void PutChild(Node& parent, const std::shared_ptr<Node>& node);

// Files held open by this process (the file format's exclusive sharing).
std::set<std::string>& OpenFiles();
// The canonical path of a file that may not exist yet; empty when its folder
// does not exist.
std::string CanonicalPath(const std::string& path);

// Starts libgsf once, its reports of a damaged file on standard error
// silenced (the caller is told through the result instead).
void InitGsf();
std::string Formatted(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The elements of the file last read that shared a name, a line each: the
// path they had and the name each was read under.
std::string& ReadUnderOwnNames();
// What made the last file read unreadable, and where (empty when it was
// read, or was no compound file at all).
std::string& ReadDamage();
// What the system said of a path or a file operation, as the engineer reads it.
std::string SystemProblem(int err);
// See CStorage::FileProblem.
std::string PathProblem(const std::string& path, bool* gone);
// The file's tree; `lost` counts the streams of its directory that could not
// be put in it (see MendDirectory).
std::shared_ptr<Node> ReadCompoundFile(const std::string& path, size_t& lost);
// Mends the directory of a file read whole before it is read (see
// DirectoryMender.cpp).
bool MendDirectory(WholeFile& b, size_t& lost, std::string& damage, std::set<std::string>& dropped, std::string& losses,
                   bool& mended);

// The system's word on the last failed write of a compound file; 0 when it
// gave none.
int& WriteErrno();
// Writes the tree to a temporary file beside the target and renames it over
// the target; the target is untouched unless everything succeeded. The file
// takes the mode of modeOf (the target when empty).
bool WriteCompoundFile(const std::string& path, const Node& root, const std::string& modeOf);

// ---------------------------------------------------------------------------
// An open compound file: its tree, its path and whether it changed.

struct Doc {
    std::string path;   // canonical
    std::string modeOf; // the file whose mode the written file takes
    std::shared_ptr<Node> root;
    bool dirty = false;
    // A Commit failed and nothing changed since: the caller was told, and the
    // release does not write the same content again.
    bool commitFailed = false;
    // Streams of the file read that its tree could not hold.
    size_t lostStreams = 0;

    Doc(std::string p, std::shared_ptr<Node> r, std::string m = std::string())
        : path(std::move(p)), modeOf(std::move(m)), root(std::move(r))
    {
        OpenFiles().insert(path);
    }
    Doc(const Doc&) = delete;
    Doc& operator=(const Doc&) = delete;
    ~Doc()
    {
        // The last handle is gone: changes not yet written reach the file now.
        if (dirty && !commitFailed && !WriteCompoundFile(path, *root, modeOf))
            QdMessageBox(CString(CStream::WriteErrorText) + "\n" + CString(path), MB_OK | MB_ICONERROR);
        OpenFiles().erase(path);
    }

    void Touch()
    {
        dirty = true;
        commitFailed = false;
    }

    bool Commit()
    {
        if (!dirty)
            return true;
        if (!WriteCompoundFile(path, *root, modeOf)) {
            commitFailed = true;
            return false;
        }
        dirty = false;
        return true;
    }
};

} // namespace compound

// One storage of an open file (or of a tree in memory).
class IStorage {
public:
    IStorage(std::shared_ptr<compound::Doc> doc, std::shared_ptr<compound::Node> node)
        : m_doc(std::move(doc)), m_node(std::move(node))
    {
    }

    void AddRef() { ++m_refs; }
    void Release()
    {
        if (--m_refs == 0)
            delete this;
    }

    void Touch()
    {
        if (m_doc)
            m_doc->Touch();
    }

    std::shared_ptr<compound::Doc> m_doc;
    std::shared_ptr<compound::Node> m_node;

private:
    ~IStorage() = default;
    uint32_t m_refs = 1;
};

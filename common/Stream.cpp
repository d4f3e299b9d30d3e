#include "Stream.h"

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cstdarg>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <unordered_map>
#include <utility>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-input.h>
#include <gsf/gsf-msole-utils.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-impl.h>
#include <gsf/gsf-output-stdio.h>
#include <gsf/gsf-output.h>
#include <gsf/gsf-utils.h>

#include "Codec.h"
#include "MessageSink.h"
#include "ReplaceFile.h"
#include "StoredReal.h"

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

CStream::OpenFlags CStream::m_OpenFlags = CStream::OpenFlags(0);
const char* const CStream::ReadErrorText = "文件读取有误，无法完成操作！";
const char* const CStream::WriteErrorText = "文件写入有误，无法完成操作！";

void CStream::ThrowReadError()
{
    throw ReadErrorText;
}

void CStream::ThrowWriteError()
{
    throw WriteErrorText;
}

namespace {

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

size_t StreamSize(const Node& n)
{
    return n.file ? n.size : n.data.size();
}

// Copies len bytes of the stream from position pos (within its size).
void CopyStream(const Node& n, size_t pos, size_t len, uint8_t* to)
{
    if (!n.file) {
        if (len)
            memcpy(to, n.data.data() + pos, len);
        return;
    }
    while (len) {
        const size_t off = pos % n.unit;
        const size_t take = std::min(len, n.unit - off);
        memcpy(to, n.file->data() + n.pieces[pos / n.unit] + off, take);
        to += take;
        pos += take;
        len -= take;
    }
}

// A copy of the stream's bytes, filled as it is copied (not cleared first).
std::vector<uint8_t> CopiedBytes(const Node& n)
{
    if (!n.file)
        return n.data;
    std::vector<uint8_t> bytes;
    bytes.reserve(n.size);
    for (size_t pos = 0; pos < n.size; pos += n.unit) {
        const uint8_t* from = n.file->data() + n.pieces[pos / n.unit];
        bytes.insert(bytes.end(), from, from + std::min(n.unit, n.size - pos));
    }
    return bytes;
}

// The stream's bytes held by the node itself, to be changed.
std::vector<uint8_t>& OwnBytes(Node& n)
{
    if (n.file) {
        n.data = CopiedBytes(n);
        n.file.reset();
        n.pieces = std::vector<size_t>();
        n.unit = n.size = 0;
    }
    return n.data;
}

// Names compare ignoring the case of ASCII letters: one key for all the ways
// of writing a name.
std::string NameKey(const std::string& name)
{
    std::string key = name;
    for (char& c : key)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return key;
}

size_t Utf16Units(const std::string& s)
{
    size_t n = 0;
    for (unsigned char c : s) {
        if ((c & 0xC0) != 0x80)
            n += (c >= 0xF0) ? 2 : 1;
    }
    return n;
}

bool ValidName(const std::string& s)
{
    if (s.empty() || Utf16Units(s) > kMaxNameUnits || !CCodec::IsValidUtf8(s.data(), s.size()))
        return false;
    for (unsigned char c : s)
        if (c == '/' || c == '\\' || c == ':' || c == '!')
            return false;
    return true;
}

std::vector<std::shared_ptr<Node>>::iterator FindChild(Node& parent, const std::string& name)
{
    const auto found = parent.at.find(NameKey(name));
    if (found == parent.at.end())
        return parent.children.end();
    return parent.children.begin() + static_cast<std::ptrdiff_t>(found->second);
}

// Appends a child whose name no other child of the parent has.
void AddChild(Node& parent, std::shared_ptr<Node> node)
{
    parent.at.emplace(NameKey(node->name), parent.children.size());
    parent.children.push_back(std::move(node));
}

void RemoveChild(Node& parent, std::vector<std::shared_ptr<Node>>::iterator it)
{
    const size_t gone = static_cast<size_t>(it - parent.children.begin());
    parent.at.erase(NameKey((*it)->name));
    parent.children.erase(it);
    for (auto& [key, pos] : parent.at)
        if (pos > gone)
            --pos;
}

// Renames a child to a name no other child of the parent has.
void RenameChild(Node& parent, std::vector<std::shared_ptr<Node>>::iterator it, const std::string& name)
{
    const size_t pos = static_cast<size_t>(it - parent.children.begin());
    parent.at.erase(NameKey((*it)->name));
    (*it)->name = name;
    parent.at.emplace(NameKey(name), pos);
}

std::shared_ptr<Node> DeepCopy(const Node& n)
{
    auto c = std::make_shared<Node>();
    c->name = n.name;
    c->storage = n.storage;
    c->data = n.data;
    c->file = n.file;
    c->pieces = n.pieces;
    c->unit = n.unit;
    c->size = n.size;
    c->children.reserve(n.children.size());
    for (const auto& ch : n.children)
        c->children.push_back(DeepCopy(*ch));
    c->at = n.at;
    return c;
}

// Puts the node into the parent, replacing an element of the same name in
// its place (so the order of the other elements stays).
void PutChild(Node& parent, const std::shared_ptr<Node>& node)
{
    auto it = FindChild(parent, node->name);
    if (it != parent.children.end()) {
        // The name's key is the same; the spelling is the new one's.
        *it = node;
    } else {
        AddChild(parent, node);
    }
}

// ---------------------------------------------------------------------------
// Files held open by this process (the file format's exclusive sharing).

std::set<std::string>& OpenFiles()
{
    // Never destroyed: a storage released during the program's exit still
    // finds it.
    static std::set<std::string>* files = new std::set<std::string>;
    return *files;
}

std::string DirOf(const std::string& path)
{
    size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

std::string BaseOf(const std::string& path)
{
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The canonical path of a file that may not exist yet; empty when its folder
// does not exist.
std::string CanonicalPath(const std::string& path)
{
    if (path.empty() || path.back() == '/')
        return std::string();
    std::string base = BaseOf(path);
    if (base == "." || base == "..")
        return std::string();
    // An existing file is resolved whole, so a save through a symbolic link
    // replaces the file it points at and the link stays.
    if (char* full = realpath(path.c_str(), nullptr)) {
        std::string out(full);
        free(full);
        return out;
    }
    // A dangling link names the file to create; its folder must exist. A
    // loop of links names none.
    const std::string target = SaveTargetOf(path);
    struct stat st;
    if (lstat(target.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
        return std::string();
    base = BaseOf(target);
    if (base.empty() || base == "." || base == "..")
        return std::string();
    char* dir = realpath(DirOf(target).c_str(), nullptr);
    if (!dir)
        return std::string();
    std::string out(dir);
    free(dir);
    if (out != "/")
        out += '/';
    return out + base;
}

// ---------------------------------------------------------------------------
// Reading a compound file through libgsf.

// libgsf reports each flaw of a damaged file on standard error; the caller
// is told through the result instead.
void DropGsfMessage(const gchar*, GLogLevelFlags, const gchar*, gpointer) {}

void InitGsf()
{
    static bool done = false;
    if (!done) {
        gsf_init();
        const GLogLevelFlags levels = static_cast<GLogLevelFlags>(
            G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING | G_LOG_LEVEL_MESSAGE | G_LOG_LEVEL_INFO | G_LOG_LEVEL_DEBUG);
        for (const char* domain : {"libgsf", "libgsf:msole"})
            g_log_set_handler(domain, levels, DropGsfMessage, nullptr);
        done = true;
    }
}

struct ReadLimits {
    uint64_t fileSize;
    size_t elements;
    size_t unnamed = 0;
    // Paths of streams whose directory entries claim more bytes than the
    // file holds: counted lost, left out of the tree.
    std::set<std::string> dropped;
    // Keys of the paths two elements had (one name, or names differing only
    // in case): every element of such a name is read under a name of its own.
    std::set<std::string> twice;
};

// The elements of the file last read that shared a name, a line each: the
// path they had and the name each was read under.
std::string& ReadUnderOwnNames()
{
    static std::string text;
    return text;
}

// What made the last file read unreadable, and where (empty when it was
// read, or was no compound file at all).
std::string& ReadDamage()
{
    static std::string text;
    return text;
}

std::string Formatted(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Formatted(const char* format, ...)
{
    char buf[512];
    va_list args;
    va_start(args, format);
    vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    return buf;
}

// The largest file read as a project: a compound file addresses no more
// than 2^32 sectors, and no project comes near that.
const uint64_t kMaxProjectFile = uint64_t(1) << 32;

// What the system said of a path or a file operation, as the engineer reads it.
std::string SystemProblem(int err)
{
    switch (err) {
    case ENOENT: return "文件或其所在的文件夹不存在";
    case EACCES:
    case EPERM: return "没有权限";
    case ENOSPC: return "磁盘空间不足";
    case EDQUOT: return "超出磁盘配额";
    case EFBIG: return "文件超出系统允许的大小";
    case EROFS: return "文件所在的文件系统只读";
    case ELOOP: return "符号链接成环，指不到任何文件";
    case ENOTDIR: return "路径中有一段不是文件夹";
    case EISDIR: return "目标是一个文件夹";
    case ENAMETOOLONG: return "路径过长";
    case EIO: return "设备读写出错";
    case EBUSY: return "文件正由本程序使用";
    case ENXIO: return "目标不是普通文件（而是管道、设备或套接字）";
    default: return "系统错误：" + std::string(strerror(err));
    }
}

// See CStorage::FileProblem. Nothing here opens the path: a pipe with no
// writer would never answer an open.
std::string PathProblem(const std::string& path, bool* gone)
{
    if (gone)
        *gone = false;
    struct stat st;
    if (lstat(path.c_str(), &st) != 0) {
        const int err = errno;
        if (err == ENOENT && gone)
            *gone = true;
        return err == ENOENT ? "文件 " + path + " 不存在" : "文件 " + path + " 无法访问：" + SystemProblem(err);
    }
    if (S_ISLNK(st.st_mode) && stat(path.c_str(), &st) != 0) {
        const int err = errno;
        if (err == ENOENT)
            return "符号链接 " + path + " 所指的文件不存在";
        if (err == ELOOP)
            return "符号链接 " + path + " 成环，指不到任何文件";
        return "符号链接 " + path + " 无法访问：" + SystemProblem(err);
    }
    if (S_ISDIR(st.st_mode))
        return path + " 是文件夹，不是文件";
    if (!S_ISREG(st.st_mode))
        return path + " 不是普通文件（而是管道、设备或套接字），不能作为项目文件打开";
    if (static_cast<uint64_t>(st.st_size) > kMaxProjectFile)
        return Formatted("文件 %s 大于4 GiB（%llu字节），不是项目文件", path.c_str(),
                         static_cast<unsigned long long>(st.st_size));
    if (access(path.c_str(), R_OK) != 0)
        return "没有读取文件 " + path + " 的权限";
    return std::string();
}

// The whole file; false with ReadDamage() saying why when it cannot be read.
bool ReadWholeFile(const std::string& path, WholeFile& bytes)
{
    // Looked at before it is opened, and opened without waiting: a pipe or
    // device is refused, never read.
    std::string why = PathProblem(path, nullptr);
    if (!why.empty()) {
        ReadDamage() = why;
        return false;
    }
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        ReadDamage() = "文件 " + path + " 无法打开：" + SystemProblem(errno);
        return false;
    }
    // What was opened is what was looked at (it may have been replaced).
    struct stat st;
    bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= 0 &&
              static_cast<uint64_t>(st.st_size) <= kMaxProjectFile;
    if (!ok)
        ReadDamage() = PathProblem(path, nullptr);
    if (ok) {
        bytes.Allocate(static_cast<size_t>(st.st_size));
        size_t done = 0;
        while (done < bytes.size()) {
            ssize_t r = read(fd, bytes.data() + done, bytes.size() - done);
            if (r < 0 && errno == EINTR)
                continue;
            if (r <= 0) {
                ReadDamage() = r < 0 ? "读取文件 " + path + " 时出错：" + SystemProblem(errno)
                                     : "文件 " + path + " 在读取时变短了";
                ok = false;
                break;
            }
            done += static_cast<size_t>(r);
        }
    }
    close(fd);
    return ok;
}

// The system's word on the last failed write of a compound file; 0 when it
// gave none.
int& WriteErrno()
{
    static int err = 0;
    return err;
}

bool ReadTree(GsfInfile* infile, Node& node, int depth, ReadLimits& lim, const std::string& path)
{
    if (depth > kMaxDepth)
        return false;
    int n = gsf_infile_num_children(infile);
    if (n < 0)
        return false;
    for (int i = 0; i < n; ++i) {
        if (++lim.elements > kMaxElements) {
            ReadDamage() = Formatted("目录已损坏：目录项超过%zu个", kMaxElements);
            return false;
        }
        // The name from the child itself: each lookup by index walks the
        // storage's list from its start.
        GsfInput* child = gsf_infile_child_by_index(infile, i);
        const char* name = child ? gsf_input_name(child) : nullptr;
        if (!name || !child) {
            if (child)
                g_object_unref(child);
            if (ReadDamage().empty())
                ReadDamage() =
                    Formatted("目录已损坏：存储 %s 的第%d个元素未能读出", path.empty() ? "(根)" : path.c_str(), i + 1);
            return false;
        }
        auto c = std::make_shared<Node>();
        c->name = name;
        // A name the directory no longer holds (its length damaged, or its
        // first character zeroed) is read as empty: the element is kept
        // under a name of its own, which the reader may give back.
        if (c->name.empty())
            c->name = CStorage::kUnnamedPrefix + std::to_string(++lim.unnamed);
        bool ok = true;
        const std::string where = path + c->name;
        if (GSF_IS_INFILE(child) && gsf_infile_num_children(GSF_INFILE(child)) >= 0) {
            c->storage = true;
            ok = ReadTree(GSF_INFILE(child), *c, depth + 1, lim, where + "/");
            if (depth + 1 > kMaxDepth && ReadDamage().empty())
                ReadDamage() = "目录已损坏：存储 " + where + " 嵌套过深";
        } else {
            gsf_off_t size = gsf_input_size(child);
            // Every byte of a stream comes from the file, so a stream longer
            // than the file is a corrupt directory entry.
            if (size < 0 || static_cast<uint64_t>(size) > lim.fileSize ||
                static_cast<uint64_t>(size) > kMaxStreamSize) {
                ok = false;
                ReadDamage() = "目录已损坏：数据流 " + where + " 记载的长度超出文件";
            } else {
                c->data.resize(static_cast<size_t>(size));
                size_t done = 0;
                while (ok && done < c->data.size()) {
                    size_t chunk = std::min<size_t>(c->data.size() - done, 65536);
                    if (!gsf_input_read(child, chunk, c->data.data() + done)) {
                        ok = false;
                        ReadDamage() = Formatted("数据流 %s 的扇区链已损坏：只读出%zu字节，应有%zu字节", where.c_str(),
                                                 done, c->data.size());
                    }
                    done += chunk;
                }
            }
        }
        g_object_unref(child);
        if (!ok)
            return false;
        if (!c->storage && lim.dropped.count(where))
            continue;
        // Two elements of one name (or of names differing only in case): the
        // directory cannot tell which one the name is, so neither is taken
        // for it. Each is read under a name of its own and kept, and the
        // caller is told which.
        const auto same = FindChild(node, c->name);
        const std::string key = NameKey(path) + NameKey(c->name);
        if (same != node.children.end() || lim.twice.count(key)) {
            auto ownName = [&](const std::string& was) {
                std::string own;
                do
                    own = CStorage::kUnnamedPrefix + std::to_string(++lim.unnamed);
                while (FindChild(node, own) != node.children.end());
                ReadUnderOwnNames() += path + was + " 读作 " + path + own + "\n";
                return own;
            };
            if (same != node.children.end())
                RenameChild(node, same, ownName((*same)->name));
            lim.twice.insert(key);
            c->name = ownName(c->name);
        }
        AddChild(node, std::move(c));
    }
    return true;
}

// The directory of a compound file is a tree per storage, linked by the
// left- and right-sibling and child fields of its entries; libgsf reads what
// the links from the root reach, each entry once. The directory is mended in
// memory before libgsf reads it, so that damage to one field costs no
// element of the file:
// - An entry whose type byte is damaged (neither storage nor stream) would
//   end the walk of its sibling tree there, and a storage taken for a
//   stream, or a stream for a storage, would hide what it holds. Such an
//   entry reached from the root is given back the type its other fields
//   show (a storage has children and no bytes, a stream bytes and no
//   children).
// - An entry no link reaches any more (a damaged sibling or child field) is
//   found in the whole directory array, when it is a stream or storage with
//   a name, and is linked into the tree of the storage that holds it: the
//   storage of the nearest entry before it in the array (the file is written
//   storage by storage, each element after its storage). One whose name
//   another element of that storage already has is left out, and counted in
//   `lost` when it holds bytes. A link to an unused slot is cut first, so
//   what it hid is linked back the same way.
// Every chain of sectors the reader follows (the directory's, the mini FAT's,
// the mini stream's, each stream's) ends at a sector it already passed: a
// FAT entry pointing back would have libgsf follow it for ever. A chain that
// turned back after it held all it must (the loop closes at its last
// sector) is ended there and loses nothing; one cut short by its loop makes
// the file unreadable.
// - An entry reached from the root that claims a stream longer than the
//   file would have libgsf drop it with every element beside and below it:
//   it is read as an empty stream whose path goes into `dropped`, is
//   counted in `lost`, and `losses` names it. So is a stream whose chain
//   ends (without a loop) before the bytes its entry claims.
// - Two chains that hold one sector: two streams are both read as lost
//   (which of them holds its own bytes there is not known), and `losses`
//   says which and where; the file's own chains (the FAT, the directory, the
//   mini FAT, the mini stream) make the file unreadable.
// False when the file cannot be read (a chain cut short by a loop, a
// cross-linked chain of the file's own); `damage` then says what is damaged
// and where.
// `mended` says whether it changed a byte of the file.
bool MendDirectory(WholeFile& b, size_t& lost, std::string& damage, std::set<std::string>& dropped, std::string& losses,
                   bool& mended)
{
    lost = 0;
    mended = false;
    const uint32_t kNone = 0xFFFFFFFFu;
    auto u16 = [&b](size_t at) { return static_cast<uint32_t>(b[at] | (b[at + 1] << 8)); };
    auto u32 = [&b](size_t at) {
        return static_cast<uint32_t>(b[at] | (b[at + 1] << 8) | (b[at + 2] << 16)) |
               (static_cast<uint32_t>(b[at + 3]) << 24);
    };
    auto put32 = [&b, &mended](size_t at, uint32_t v) {
        for (int k = 0; k < 4; ++k) {
            const uint8_t byte = static_cast<uint8_t>(v >> (8 * k));
            mended = mended || b[at + k] != byte;
            b[at + k] = byte;
        }
    };
    static const uint8_t kMagic[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    if (b.size() >= 8 && b.size() < 512 && std::memcmp(b.data(), kMagic, 8) == 0) {
        damage = Formatted("文件头已损坏：文件只有%zu字节，短于512字节的文件头", b.size());
        return false;
    }
    if (b.size() < 512 || std::memcmp(b.data(), kMagic, 8) != 0)
        return true;
    const uint32_t shift = u16(0x1E);
    if (shift != 9 && shift != 12) {
        damage = Formatted("文件头已损坏：扇区大小（2的%u次方字节）不可用", shift);
        return false;
    }
    // The format fixes the size below which a stream lies in the mini stream
    // at 4096 bytes; another figure there (a damaged header) would read
    // every stream from the wrong sectors.
    put32(0x38, 4096);
    const size_t sector = size_t(1) << shift;
    const size_t sectors = (b.size() - std::min(b.size(), sector)) / sector;
    auto offsetOf = [&](uint32_t s) { return (static_cast<size_t>(s) + 1) * sector; };
    // The FAT's own sectors: the header's 109, then the DIFAT chain.
    std::vector<uint32_t> fatSectors;
    const uint32_t fatCount = u32(0x2C);
    for (size_t k = 0; k < 109 && fatSectors.size() < fatCount; ++k)
        fatSectors.push_back(u32(0x4C + 4 * k));
    uint32_t difat = u32(0x44);
    for (size_t hops = 0; fatSectors.size() < fatCount && difat < sectors && hops < sectors; ++hops) {
        const size_t at = offsetOf(difat);
        for (size_t k = 0; k + 1 < sector / 4 && fatSectors.size() < fatCount; ++k)
            fatSectors.push_back(u32(at + 4 * k));
        difat = u32(at + sector - 4);
    }
    // Where the FAT entry of a sector lies; npos outside the FAT.
    const size_t npos = size_t(-1);
    auto fatAt = [&](uint32_t s) -> size_t {
        const size_t per = sector / 4;
        const size_t which = s / per;
        if (which >= fatSectors.size() || fatSectors[which] >= sectors)
            return npos;
        return offsetOf(fatSectors[which]) + 4 * (s % per);
    };
    auto next = [&](uint32_t s) -> uint32_t {
        const size_t at = fatAt(s);
        return at == npos ? kNone : u32(at);
    };
    const uint32_t kEndOfChain = 0xFFFFFFFEu;
    // Follows a chain from `first` through `nextOf`, each sector once: the
    // sectors in order. A sector it already passed ends it; `loop` then
    // holds the sector whose entry turned back and the one it named.
    struct SLoop {
        bool found = false;
        uint32_t from = 0, to = 0;
    };
    std::vector<uint32_t> stamp;
    uint32_t mark = 0;
    auto follow = [&](uint32_t first, size_t limit, auto nextOf, SLoop& loop) {
        if (stamp.size() < limit)
            stamp.resize(limit, 0);
        ++mark;
        std::vector<uint32_t> out;
        for (uint32_t s = first; s < limit; s = nextOf(s)) {
            if (stamp[s] == mark) {
                loop = {true, out.back(), s};
                break;
            }
            stamp[s] = mark;
            out.push_back(s);
        }
        return out;
    };
    auto loopText = [](const char* chain, const SLoop& loop, const char* unit) {
        return Formatted("%s有环：%s%u指回%s%u", chain, unit, loop.from, unit, loop.to);
    };
    // The directory's sectors, in order. Its length is nowhere else: a loop
    // is ended where it turns back, and the directory is whole when no link
    // of what it holds names an entry beyond it.
    SLoop dirLoop;
    const std::vector<uint32_t> dir = follow(u32(0x30), sectors, next, dirLoop);
    if (dirLoop.found && fatAt(dirLoop.from) != npos)
        put32(fatAt(dirLoop.from), kEndOfChain);
    const size_t perSector = sector / 128;
    const size_t entries = dir.size() * perSector;
    auto entryAt = [&](uint32_t e) { return offsetOf(dir[e / perSector]) + (e % perSector) * 128; };
    if (entries == 0)
        return true;
    // The root entry has no siblings: libgsf would read what such a link
    // reaches under no storage (and never free it); an entry reached only
    // that way is linked back below like any other no link reaches.
    put32(entryAt(0) + 68, kNone);
    put32(entryAt(0) + 72, kNone);
    if (dirLoop.found)
        for (uint32_t e = 0; e < entries; ++e) {
            const size_t at = entryAt(e);
            const uint8_t type = b[at + 66];
            if (type != 1 && type != 2 && type != 5)
                continue;
            for (size_t field : {68, 72, 76}) {
                const uint32_t link = u32(at + field);
                if (link != kNone && link >= entries) {
                    damage = loopText("目录的扇区链", dirLoop, "扇区") + "，其后的目录未能读出";
                    return false;
                }
            }
        }
    auto named = [&](size_t at) {
        const uint32_t nameBytes = u16(at + 64);
        return nameBytes >= 4 && nameBytes <= 64 && nameBytes % 2 == 0 && u16(at) != 0;
    };
    // An entry's name and path, for the engineer.
    auto nameOf = [&](size_t at) {
        const uint32_t nameBytes = std::min<uint32_t>(u16(at + 64), 64);
        std::vector<gunichar2> units;
        for (uint32_t k = 0; k + 1 < nameBytes && u16(at + k) != 0; k += 2)
            units.push_back(static_cast<gunichar2>(u16(at + k)));
        if (units.empty())
            return std::string("?");
        gchar* text = g_utf16_to_utf8(units.data(), static_cast<glong>(units.size()), nullptr, nullptr, nullptr);
        std::string out = text ? text : "?";
        g_free(text);
        return out;
    };

    // The walk libgsf makes: each entry once, its left siblings, then its
    // right siblings, then (a storage) its children. For each entry reached:
    // its storage, and the link field (its byte offset) that reached it.
    std::vector<bool> seen(entries, false);
    std::vector<uint32_t> storageOf(entries, 0);
    std::vector<size_t> reachedBy(entries, 0);
    auto pathOf = [&](uint32_t e) {
        std::string path = nameOf(entryAt(e));
        for (uint32_t s = storageOf[e], hops = 0; s != 0 && s < entries && hops < entries; s = storageOf[s], ++hops)
            path = nameOf(entryAt(s)) + "/" + path;
        return path;
    };
    struct SStep {
        uint32_t entry, storage;
        size_t link;
    };
    // Links that reach an entry already reached under another storage.
    std::vector<SStep> crossed;
    // Storages whose trees a damaged link cut short (to an unused slot or
    // beyond the directory): what it hid belongs to one of them.
    std::set<uint32_t> hiddenIn;
    auto walk = [&](uint32_t first, uint32_t storage, size_t link) {
        std::vector<SStep> todo{{first, storage, link}};
        while (!todo.empty()) {
            const SStep s = todo.back();
            todo.pop_back();
            if (s.entry >= entries) {
                if (s.entry != kNone)
                    hiddenIn.insert(s.storage);
                continue;
            }
            if (seen[s.entry]) {
                if (s.entry != 0 && storageOf[s.entry] != s.storage)
                    crossed.push_back(s);
                continue;
            }
            const size_t at = entryAt(s.entry);
            uint8_t& type = b[at + 66];
            const uint32_t nameBytes = u16(at + 64);
            // A link to an unused slot (no name, no type) is no link: libgsf
            // would drop the slot with every element linked beside or below
            // it, and the entries it hid are linked back where they belong.
            if (!named(at) && type != 1 && type != 2 && type != 5) {
                put32(s.link, kNone);
                hiddenIn.insert(s.storage);
                continue;
            }
            seen[s.entry] = true;
            storageOf[s.entry] = s.storage;
            reachedBy[s.entry] = s.link;
            const uint32_t child = u32(at + 76);
            const uint32_t size = u32(at + 120);
            const uint8_t typeRead = type;
            if (nameBytes >= 4 && nameBytes <= 64 && nameBytes % 2 == 0) {
                if (type != 1 && type != 2)
                    type = child != kNone ? 1 : 2;
                else if (type == 1 && child == kNone && size != 0)
                    type = 2; // bytes and no children: a stream
                else if (type == 2 && child != kNone && size == 0)
                    type = 1; // children and no bytes: a storage
            }
            mended = mended || type != typeRead;
            if (type == 1)
                todo.push_back({child, s.entry, at + 76});
            todo.push_back({u32(at + 72), s.storage, at + 72});
            todo.push_back({u32(at + 68), s.storage, at + 68});
        }
    };

    // Two names of one storage are the same name when they differ only in
    // the case of ASCII letters.
    auto sameName = [&](size_t x, size_t y) {
        const uint32_t n = u16(x + 64);
        if (n != u16(y + 64))
            return false;
        for (uint32_t k = 0; k + 2 < n; k += 2) {
            uint32_t p = u16(x + k), q = u16(y + k);
            if (p >= 'a' && p <= 'z')
                p -= 'a' - 'A';
            if (q >= 'a' && q <= 'z')
                q -= 'a' - 'A';
            if (p != q)
                return false;
        }
        return true;
    };
    // The storage an entry belongs to by its place in the array: the file is
    // written depth first, each element after its storage, so it belongs to
    // the storage of the nearest entry before it or to one that holds that
    // storage (an element of the root written after the tool storages'
    // elements): the nearest of these whose tree a damaged link cut short.
    auto storageBefore = [&](uint32_t e) {
        uint32_t k = e - 1;
        while (!seen[k])
            --k;
        const uint8_t kType = b[entryAt(k) + 66];
        const uint32_t nearest = (k == 0 || kType == 1 || kType == 5) ? k : storageOf[k];
        for (uint32_t s = nearest, hops = 0; hops < entries; s = storageOf[s], ++hops) {
            if (hiddenIn.count(s))
                return s;
            if (s == 0)
                break;
        }
        return nearest;
    };
    // One pass: the walk from the root, then every entry no link reached
    // linked into its storage's tree.
    auto mend = [&]() {
        std::fill(seen.begin(), seen.end(), false);
        seen[0] = true;
        crossed.clear();
        lost = 0;
        walk(u32(entryAt(0) + 76), 0, entryAt(0) + 76);
        // A storage without children whose next entry no link reaches lost
        // its child link (its first element is written right after it).
        for (uint32_t e = 0; e + 1 < entries; ++e) {
            const size_t at = entryAt(e);
            if (seen[e] && !seen[e + 1] && (e == 0 || b[at + 66] == 1) && u32(at + 76) == kNone &&
                named(entryAt(e + 1)) && (b[entryAt(e + 1) + 66] == 1 || b[entryAt(e + 1) + 66] == 2))
                hiddenIn.insert(e);
        }
        for (uint32_t e = 1; e < entries; ++e) {
            const size_t at = entryAt(e);
            const uint8_t type = b[at + 66];
            const uint32_t size = u32(at + 120);
            if (seen[e] || (type != 1 && type != 2))
                continue;
            if (!named(at)) {
                if (type == 2 && size != 0 && size <= b.size())
                    ++lost;
                continue;
            }
            if (type == 2 && (size > b.size() || (size != 0 && u32(at + 116) >= 0xFFFFFFFAu)))
                continue;
            const uint32_t storage = storageBefore(e);
            bool taken = false;
            for (uint32_t other = 0; other < entries && !taken; ++other)
                taken = other != 0 && seen[other] && storageOf[other] == storage && sameName(entryAt(other), at);
            if (taken) {
                if (type == 2 && size != 0)
                    ++lost;
                continue;
            }
            // The first free place in the storage's tree along its right
            // siblings: a link that is empty, or that is not the one its
            // entry was reached by.
            size_t link = entryAt(storage) + 76;
            for (uint32_t cur = u32(link); cur < entries && seen[cur] && reachedBy[cur] == link; cur = u32(link))
                link = entryAt(cur) + 72;
            put32(link, e);
            walk(e, storage, link);
        }
    };
    // An entry reached from two storages (a link damaged into another
    // storage's tree) would be read under the storage that reached it first,
    // and be missing where it belongs. Of the two links, the one from the
    // storage it does not belong to is cut (it belongs to the nearer of the
    // two storages before it in the array, see storageBefore), and the
    // directory is walked again: what the cut leaves unreached is linked
    // back where it belongs.
    mend();
    for (size_t pass = 0; !crossed.empty() && pass < 16; ++pass) {
        for (const SStep& c : crossed) {
            const uint32_t first = storageOf[c.entry], second = c.storage;
            const bool firstBefore = first < c.entry, secondBefore = second < c.entry;
            const bool toSecond = secondBefore && (!firstBefore || second > first);
            put32(toSecond ? reachedBy[c.entry] : c.link, kNone);
            if (toSecond)
                break; // the walk that reached it first is gone: walk again
        }
        mend();
    }
    // A stream whose bytes are not in the file is read as lost, and the
    // elements beside and below it as they are.
    for (uint32_t e = 1; e < entries; ++e) {
        const size_t at = entryAt(e);
        if (seen[e] && b[at + 66] == 2 && u32(at + 120) > b.size()) {
            const std::string path = pathOf(e);
            dropped.insert(path);
            ++lost;
            // Named, so the engineer can tell the tool whose data it is.
            losses += (losses.empty() ? "" : "\n") + ("目录已损坏：数据流 " + path + " 记载的长度超出文件");
            put32(at + 116, kEndOfChain);
            put32(at + 120, 0);
        }
    }

    // The chains of the bytes libgsf reads: the mini FAT, the mini stream
    // (the root entry's chain, which holds the small streams) and every
    // stream reached.
    const uint32_t cutoff = u32(0x38);
    auto sectorsFor = [](uint64_t bytes, size_t unit) { return static_cast<size_t>((bytes + unit - 1) / unit); };
    SLoop loop;
    const std::vector<uint32_t> miniFat = follow(u32(0x3C), sectors, next, loop);
    if (loop.found) {
        if (miniFat.size() < u32(0x40)) {
            damage = loopText("小扇区分配表的扇区链", loop, "扇区");
            return false;
        }
        put32(fatAt(loop.from), kEndOfChain);
    }
    loop = SLoop();
    const uint32_t rootSize = u32(entryAt(0) + 120);
    const std::vector<uint32_t> ministream = follow(u32(entryAt(0) + 116), sectors, next, loop);
    if (loop.found) {
        if (ministream.size() < sectorsFor(rootSize, sector)) {
            damage = loopText("小数据流所在的扇区链", loop, "扇区");
            return false;
        }
        put32(fatAt(loop.from), kEndOfChain);
    }
    const size_t kMini = 64;
    const size_t perFatSector = sector / 4;
    const size_t miniSectors = miniFat.size() * perFatSector;
    auto miniAt = [&](uint32_t s) { return offsetOf(miniFat[s / perFatSector]) + 4 * (s % perFatSector); };
    auto nextMini = [&](uint32_t s) { return u32(miniAt(s)); };
    // Which chain holds each sector (and each small sector) it reads: a
    // sector two chains hold (a FAT entry damaged into another chain) would
    // be read as part of both, and one of them would load another's bytes
    // as if whole. Only the sectors a chain reads count: a chain that runs
    // on past its bytes into another one reads nothing there.
    struct SClaim {
        const char* chain; // the file's own chains
        uint32_t entry;    // a stream's entry; 0 for the file's own chains
    };
    auto chainName = [&](const SClaim& c) {
        return c.entry == 0 ? std::string(c.chain) : "数据流 " + pathOf(c.entry) + " 的扇区链";
    };
    std::vector<SClaim> claims;
    std::vector<uint32_t> holder(sectors, kNone), miniHolder(miniSectors, kNone);
    // False when the file cannot be read; two streams that share a sector
    // are both dropped (which holds its own bytes there is not known).
    auto claim = [&](std::vector<uint32_t>& held, const std::vector<uint32_t>& chain, size_t used, SClaim who,
                     const char* unit) {
        const uint32_t me = static_cast<uint32_t>(claims.size());
        claims.push_back(who);
        for (size_t k = 0; k < chain.size() && k < used; ++k) {
            const uint32_t s = chain[k];
            if (s >= held.size())
                continue;
            if (held[s] == kNone) {
                held[s] = me;
                continue;
            }
            const SClaim& other = claims[held[s]];
            const SClaim& mine = claims[me];
            const std::string text =
                Formatted("%s与%s交叉：%s%u同属两者", chainName(other).c_str(), chainName(mine).c_str(), unit, s);
            if (other.entry == 0 || mine.entry == 0) {
                damage = text;
                return false;
            }
            for (uint32_t e : {other.entry, mine.entry}) {
                const size_t at = entryAt(e);
                if (dropped.insert(pathOf(e)).second)
                    ++lost;
                put32(at + 116, kEndOfChain);
                put32(at + 120, 0);
            }
            losses += (losses.empty() ? "" : "\n") + text;
            break;
        }
        return true;
    };
    // The directory's chain run into another chain (a FAT entry of it
    // damaged) reads that chain's sectors as directory, and the entries past
    // the damage are cut off: a stream whose entry is among them is neither
    // read nor claimed, so the claims below would not see the two chains
    // meet. In a sound file no sector has two FAT entries pointing at it and
    // every chain starts where an entry says; a directory sector that another
    // chain reaches too, or where another chain starts (an entry reached, or
    // one of the directory's entries the damage cut off: they lie in a chain
    // that nothing starts any more), is a cross-link of the directory.
    if (dir.size() > 1) {
        std::vector<uint32_t> preds(sectors, 0), firstPred(sectors, kNone), secondPred(sectors, kNone);
        for (uint32_t s = 0; s < sectors; ++s) {
            const uint32_t n = next(s);
            if (n >= sectors)
                continue;
            (preds[n]++ == 0 ? firstPred : secondPred)[n] = s;
        }
        // Where chains start, and whose they are.
        std::unordered_map<uint32_t, std::string> startOf;
        startOf.emplace(u32(0x3C), "小扇区分配表的扇区链");
        startOf.emplace(u32(entryAt(0) + 116), "小数据流所在的扇区链");
        auto bigStream = [&](size_t at) {
            const uint32_t size = u32(at + 120);
            return b[at + 66] == 2 && size >= cutoff && size <= b.size() && named(at) && b[at + 67] <= 1;
        };
        std::vector<bool> started(sectors, false);
        for (uint32_t e = 1; e < entries; ++e) {
            const size_t at = entryAt(e);
            if (!bigStream(at) || u32(at + 116) >= sectors)
                continue;
            started[u32(at + 116)] = true;
            if (seen[e])
                startOf.emplace(u32(at + 116), "数据流 " + pathOf(e) + " 的扇区链");
        }
        size_t budget = 2 * sectors;
        for (uint32_t h = 0; h < sectors && budget > 0; ++h) {
            const uint32_t n = next(h);
            if (preds[h] != 0 || (n >= sectors && n != kEndOfChain) || h == dir.front() || started[h] ||
                startOf.count(h))
                continue;
            SLoop ignored;
            for (uint32_t s : follow(h, sectors, next, ignored)) {
                if (budget-- == 0)
                    break;
                for (size_t at = offsetOf(s); at + 128 <= offsetOf(s) + sector; at += 128)
                    if (bigStream(at) && u32(at + 116) < sectors)
                        startOf.emplace(u32(at + 116), "数据流 " + nameOf(at) + " 的扇区链");
            }
        }
        for (size_t j = 1; j < dir.size(); ++j) {
            const uint32_t s = dir[j];
            std::string other;
            if (preds[s] >= 2) {
                uint32_t h = firstPred[s] == dir[j - 1] ? secondPred[s] : firstPred[s];
                for (size_t hops = 0; preds[h] == 1 && hops < sectors; ++hops)
                    h = firstPred[h];
                const auto it = preds[h] == 0 ? startOf.find(h) : startOf.end();
                other = it != startOf.end() ? it->second : "另一条扇区链";
            } else if (const auto it = startOf.find(s); it != startOf.end()) {
                other = it->second;
            } else {
                continue;
            }
            damage = Formatted("目录的扇区链与%s交叉：扇区%u同属两者", other.c_str(), s);
            return false;
        }
    }
    std::vector<uint32_t> fatOwn;
    for (uint32_t s : fatSectors)
        fatOwn.push_back(s);
    if (!claim(holder, fatOwn, fatOwn.size(), {"扇区分配表", 0}, "扇区") ||
        !claim(holder, dir, dir.size(), {"目录的扇区链", 0}, "扇区") ||
        !claim(holder, miniFat, miniFat.size(), {"小扇区分配表的扇区链", 0}, "扇区") ||
        !claim(holder, ministream, sectorsFor(rootSize, sector), {"小数据流所在的扇区链", 0}, "扇区"))
        return false;
    for (uint32_t e = 1; e < entries; ++e) {
        const size_t at = entryAt(e);
        const uint32_t size = u32(at + 120);
        if (!seen[e] || b[at + 66] != 2 || size == 0)
            continue;
        loop = SLoop();
        const bool small = size < cutoff;
        const std::vector<uint32_t> chain =
            small ? follow(u32(at + 116), miniSectors, nextMini, loop) : follow(u32(at + 116), sectors, next, loop);
        if (loop.found) {
            if (chain.size() < sectorsFor(size, small ? kMini : sector)) {
                damage = loopText(("数据流 " + pathOf(e) + " 的扇区链").c_str(), loop, small ? "小扇区" : "扇区");
                return false;
            }
            put32(small ? miniAt(loop.from) : fatAt(loop.from), kEndOfChain);
        }
        if (!claim(small ? miniHolder : holder, chain, sectorsFor(size, small ? kMini : sector), {nullptr, e},
                   small ? "小扇区" : "扇区"))
            return false;
        // A chain that ends before the bytes its entry claims loses its
        // stream as a stream longer than the file does: named, with the
        // elements beside it read as they are. (One run into another chain
        // was lost with it just above.)
        if (chain.size() < sectorsFor(size, small ? kMini : sector) && dropped.insert(pathOf(e)).second) {
            ++lost;
            losses += (losses.empty() ? "" : "\n") + Formatted("数据流 %s 的扇区链已损坏：链中只有%zu字节，应有%u字节",
                                                               pathOf(e).c_str(),
                                                               chain.size() * (small ? kMini : sector), size);
            put32(at + 116, kEndOfChain);
            put32(at + 120, 0);
        }
    }
    return true;
}

// A file MendDirectory left as it was, read without libgsf: libgsf files
// each entry into its storage's list by a walk from the list's start, and
// finds each child by index by another such walk, the square of the
// children for a storage of thousands. Only a file whose every part is as
// the format has it is read here, and then just as libgsf reads it (each
// storage's children in libgsf's name order): every chain ends with its end
// mark after as many sectors as its bytes need, each sector held by one
// chain, each entry reached once, each name whole, no two names of one
// storage alike. False at the first thing that is not so: libgsf reads the
// file then, and says what it finds.
bool ReadSoundFile(const std::shared_ptr<const WholeFile>& file, Node& root)
{
    const WholeFile& b = *file;
    static const uint8_t kMagic[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    const uint32_t kNone = 0xFFFFFFFFu, kEnd = 0xFFFFFFFEu, kSpecial = 0xFFFFFFFCu;
    if (b.size() < 512 || std::memcmp(b.data(), kMagic, 8) != 0)
        return false;
    auto u16 = [&b](size_t at) { return static_cast<uint32_t>(b[at] | (b[at + 1] << 8)); };
    auto u32 = [&b](size_t at) {
        return static_cast<uint32_t>(b[at] | (b[at + 1] << 8) | (b[at + 2] << 16)) |
               (static_cast<uint32_t>(b[at + 3]) << 24);
    };
    const uint32_t shift = u16(0x1E);
    if ((shift != 9 && shift != 12) || u16(0x20) != 6 || u32(0x38) != 4096)
        return false;
    const size_t sector = size_t(1) << shift, kMini = 64, cutoff = 4096;
    const size_t sectors = (b.size() - std::min(b.size(), sector)) / sector;
    auto offsetOf = [&](uint32_t s) { return (static_cast<size_t>(s) + 1) * sector; };
    // The FAT, from the header's 109 sectors and the DIFAT chain, whose
    // length the header states.
    const size_t per = sector / 4;
    const uint32_t fatCount = u32(0x2C);
    const size_t difatCount = fatCount > 109 ? (fatCount - 109 + per - 2) / (per - 1) : 0;
    if (fatCount == 0 || fatCount >= sectors || u32(0x48) != difatCount)
        return false;
    std::vector<uint32_t> fatSectors;
    for (size_t k = 0; k < 109 && fatSectors.size() < fatCount; ++k)
        fatSectors.push_back(u32(0x4C + 4 * k));
    uint32_t difat = u32(0x44);
    for (size_t d = 0; d < difatCount; ++d) {
        if (difat >= sectors)
            return false;
        for (size_t k = 0; k + 1 < per && fatSectors.size() < fatCount; ++k)
            fatSectors.push_back(u32(offsetOf(difat) + 4 * k));
        difat = u32(offsetOf(difat) + sector - 4);
    }
    std::vector<uint32_t> fat;
    fat.reserve(fatSectors.size() * per);
    for (uint32_t s : fatSectors) {
        if (s >= sectors)
            return false;
        for (size_t k = 0; k < per; ++k)
            fat.push_back(u32(offsetOf(s) + 4 * k));
    }
    for (uint32_t v : fat)
        if (v >= fat.size() && v < kSpecial)
            return false;
    // A chain from `first` of exactly `count` sectors below `limit` (any
    // number when `count` is npos), each taken once, then the end mark.
    const size_t npos = size_t(-1);
    std::vector<uint8_t> taken(sectors, 0);
    auto chain = [&](uint32_t first, size_t count, size_t limit, const std::vector<uint32_t>& next,
                     std::vector<uint8_t>& held, std::vector<uint32_t>& out) {
        out.clear();
        for (uint32_t s = first; s != kEnd; s = next[s]) {
            if (s >= limit || s >= next.size() || held[s] || out.size() == count)
                return false;
            held[s] = 1;
            out.push_back(s);
        }
        return count == npos || out.size() == count;
    };
    std::vector<uint32_t> dir, miniFatSectors, ministream, sectorsOf;
    if (!chain(u32(0x30), npos, sectors, fat, taken, dir) || dir.empty() ||
        !chain(u32(0x3C), u32(0x40), sectors, fat, taken, miniFatSectors))
        return false;
    std::vector<uint32_t> miniFat;
    miniFat.reserve(miniFatSectors.size() * per);
    for (uint32_t s : miniFatSectors)
        for (size_t k = 0; k < per; ++k)
            miniFat.push_back(u32(offsetOf(s) + 4 * k));
    for (uint32_t v : miniFat)
        if (v >= miniFat.size() && v < kSpecial)
            return false;
    const size_t perSector = sector / 128;
    const size_t entries = dir.size() * perSector;
    auto entryAt = [&](uint32_t e) { return offsetOf(dir[e / perSector]) + (e % perSector) * 128; };
    const uint32_t rootSize = u32(entryAt(0) + 120);
    if (b[entryAt(0) + 66] != 5 || u32(entryAt(0) + 68) != kNone || u32(entryAt(0) + 72) != kNone ||
        !chain(u32(entryAt(0) + 116), (rootSize + sector - 1) / sector, sectors, fat, taken, ministream))
        return false;
    std::vector<uint8_t> miniTaken(miniFat.size(), 0);
    const size_t miniLimit = std::min(miniFat.size(), static_cast<size_t>(rootSize) / kMini);
    // A stream's bytes through its chain; false when its chain is not sound.
    // Where a stream's bytes lie; false when its chain is not sound. The
    // bytes stay in the file read (see Node).
    auto readStream = [&](size_t at, Node& node) {
        const uint32_t size = u32(at + 120);
        if (size > b.size() || size > kMaxStreamSize)
            return false;
        if (size == 0)
            return true;
        const bool small = size < cutoff;
        const size_t unit = small ? kMini : sector;
        if (!(small ? chain(u32(at + 116), (size + unit - 1) / unit, miniLimit, miniFat, miniTaken, sectorsOf)
                    : chain(u32(at + 116), (size + unit - 1) / unit, sectors, fat, taken, sectorsOf)))
            return false;
        std::vector<size_t> pieces;
        pieces.reserve(sectorsOf.size());
        for (size_t k = 0; k < sectorsOf.size(); ++k) {
            const size_t n = std::min(unit, size - k * unit);
            size_t from = offsetOf(sectorsOf[k]);
            if (small) {
                const size_t inMini = static_cast<size_t>(sectorsOf[k]) * kMini;
                from = offsetOf(ministream[inMini / sector]) + inMini % sector;
            }
            if (from + n > b.size())
                return false;
            pieces.push_back(from);
        }
        node.file = file;
        node.pieces = std::move(pieces);
        node.unit = unit;
        node.size = size;
        return true;
    };
    auto nameOf = [&](size_t at, std::string& name) {
        const uint32_t nameBytes = u16(at + 64);
        if (nameBytes < 4 || nameBytes > 64 || nameBytes % 2 != 0 || u16(at + nameBytes - 2) != 0)
            return false;
        gunichar2 units[32];
        const glong count = static_cast<glong>(nameBytes / 2 - 1);
        for (glong k = 0; k < count; ++k)
            if ((units[k] = static_cast<gunichar2>(u16(at + 2 * static_cast<size_t>(k)))) == 0)
                return false;
        gchar* text = g_utf16_to_utf8(units, count, nullptr, nullptr, nullptr);
        if (!text)
            return false;
        name = text;
        g_free(text);
        return true;
    };
    struct Key {
        GsfMSOleSortingKey* key;
        std::shared_ptr<Node> node;
    };
    struct Keys : std::vector<Key> {
        ~Keys()
        {
            for (Key& k : *this)
                gsf_msole_sorting_key_free(k.key);
        }
    };
    struct SStorage {
        uint32_t entry;
        Node* node;
        int depth;
    };
    std::vector<uint8_t> reached(entries, 0);
    reached[0] = 1;
    std::vector<SStorage> storages{{0, &root, 0}};
    std::vector<uint32_t> todo;
    size_t elements = 0;
    while (!storages.empty()) {
        const SStorage at = storages.back();
        storages.pop_back();
        if (at.depth > kMaxDepth)
            return false;
        Keys children;
        todo.assign(1, u32(entryAt(at.entry) + 76));
        while (!todo.empty()) {
            const uint32_t e = todo.back();
            todo.pop_back();
            if (e == kNone)
                continue;
            if (e >= entries || reached[e] || ++elements > kMaxElements)
                return false;
            reached[e] = 1;
            const size_t where = entryAt(e);
            const uint8_t type = b[where + 66];
            auto node = std::make_shared<Node>();
            if ((type != 1 && type != 2) || !nameOf(where, node->name))
                return false;
            node->storage = type == 1;
            if (node->storage)
                storages.push_back({e, node.get(), at.depth + 1});
            else if (!readStream(where, *node))
                return false;
            children.push_back({gsf_msole_sorting_key_new(node->name.c_str()), node});
            todo.push_back(u32(where + 72));
            todo.push_back(u32(where + 68));
        }
        std::sort(children.begin(), children.end(),
                  [](const Key& x, const Key& y) { return gsf_msole_sorting_key_cmp(x.key, y.key) < 0; });
        for (size_t k = 0; k < children.size(); ++k) {
            if ((k > 0 && gsf_msole_sorting_key_cmp(children[k - 1].key, children[k].key) == 0) ||
                FindChild(*at.node, children[k].node->name) != at.node->children.end())
                return false;
            AddChild(*at.node, children[k].node);
        }
    }
    return true;
}

// The file's tree; `lost` counts the streams of its directory that could not
// be put in it (see MendDirectory).
std::shared_ptr<Node> ReadCompoundFile(const std::string& path, size_t& lost)
{
    lost = 0;
    ReadDamage().clear();
    ReadUnderOwnNames().clear();
    // Shared with the streams read from it (see Node).
    const auto whole = std::make_shared<WholeFile>();
    WholeFile& bytes = *whole;
    if (!ReadWholeFile(path, bytes))
        return nullptr;
    if (bytes.empty()) {
        ReadDamage() = "文件头已损坏：文件长度为0";
        return nullptr;
    }
    std::set<std::string> dropped;
    std::string losses;
    bool mended = false;
    if (!MendDirectory(bytes, lost, ReadDamage(), dropped, losses, mended))
        return nullptr;
    if (!mended && lost == 0 && dropped.empty() && losses.empty()) {
        auto root = std::make_shared<Node>();
        root->storage = true;
        if (ReadSoundFile(whole, *root))
            return root;
    }
    InitGsf();
    GsfInput* input = gsf_input_memory_new(bytes.data(), static_cast<gsf_off_t>(bytes.size()), FALSE);
    if (!input)
        return nullptr;
    // Some of libgsf's complaints come without a log domain; they are
    // dropped while this file is read.
    struct QuietDefaultDomain {
        guint id = g_log_set_handler(nullptr, static_cast<GLogLevelFlags>(G_LOG_LEVEL_WARNING | G_LOG_LEVEL_CRITICAL),
                                     DropGsfMessage, nullptr);
        ~QuietDefaultDomain() { g_log_remove_handler(nullptr, id); }
    } quiet;
    GError* err = nullptr;
    GsfInfile* ole = gsf_infile_msole_new(input, &err);
    g_object_unref(input);
    if (!ole) {
        // libgsf's own words for what it could not read, said as the part
        // of the file that is damaged.
        const std::string why = err && err->message ? err->message : "";
        if (why.find("signature") != std::string::npos)
            ReadDamage() = "文件头已损坏：不是复合文件的标识";
        else if (why.find("block sizes") != std::string::npos)
            ReadDamage() = "文件头已损坏：扇区大小不可用";
        else if (why.find("Inconsistent") != std::string::npos)
            ReadDamage() = "扇区分配表已损坏：文件头所列的分配表扇区超出文件";
        else if (why.find("making block") != std::string::npos)
            ReadDamage() = Formatted(
                "目录的扇区链已损坏：自扇区%u起的链未以结束标记结束",
                bytes.size() >= 0x34 ? static_cast<unsigned>(bytes[0x30] | (bytes[0x31] << 8) | (bytes[0x32] << 16) |
                                                             (static_cast<unsigned>(bytes[0x33]) << 24))
                                     : 0u);
        else
            ReadDamage() = "目录已损坏：根目录项未能读出";
    }
    if (err)
        g_error_free(err);
    if (!ole)
        return nullptr;
    auto root = std::make_shared<Node>();
    root->storage = true;
    ReadLimits lim{bytes.size(), 0, 0, std::move(dropped), {}};
    bool ok = ReadTree(ole, *root, 0, lim, "");
    g_object_unref(ole);
    if (ok && ReadDamage().empty())
        ReadDamage() = losses;
    return ok ? root : nullptr;
}

// ---------------------------------------------------------------------------
// Writing a compound file through libgsf.

// The children of a storage in the order they are handed to libgsf: by its
// own name order, descending. libgsf files each new child into the
// storage's list sorted by name, walking the list from its smallest name;
// handed in descending order, each goes in at the front after one
// comparison, where the file's order (ascending, as read) would walk the
// whole list each time: the square of the children for a storage of
// thousands. The directory's entries (each still after its storage) and
// the streams' sectors come in this order; each storage's list, and so its
// tree, is the same.
std::vector<const Node*> WriteOrder(const Node& node)
{
    struct Keyed {
        GsfMSOleSortingKey* key;
        const Node* node;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(node.children.size());
    for (const auto& c : node.children)
        keyed.push_back({gsf_msole_sorting_key_new(c->name.c_str()), c.get()});
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const Keyed& a, const Keyed& b) { return gsf_msole_sorting_key_cmp(b.key, a.key) < 0; });
    std::vector<const Node*> order;
    order.reserve(keyed.size());
    for (const Keyed& k : keyed) {
        order.push_back(k.node);
        gsf_msole_sorting_key_free(k.key);
    }
    return order;
}

// Where libgsf puts each element written: its entry in the directory is its
// place in the order the elements were made (the root's is 0).
struct Written {
    // Every element made, held until the file is closed.
    std::vector<GsfOutput*> outputs;
    // By the entry of each storage: the entries of its children in the order
    // they were made (its name order, descending; see WriteOrder).
    std::vector<std::vector<uint32_t>> children{1};
};

bool WriteTree(GsfOutfile* parent, const Node& node, uint32_t entry, Written& written)
{
    for (const Node* c : WriteOrder(node)) {
        GsfOutput* out = gsf_outfile_new_child(parent, c->name.c_str(), c->storage ? TRUE : FALSE);
        if (!out)
            return false;
        written.outputs.push_back(out);
        const auto own = static_cast<uint32_t>(written.children.size());
        written.children[entry].push_back(own);
        written.children.emplace_back();
        bool ok = true;
        if (c->storage) {
            ok = WriteTree(GSF_OUTFILE(out), *c, own, written);
        } else if (c->file) {
            // Straight from the file read, a unit at a time.
            for (size_t pos = 0; ok && pos < c->size; pos += c->unit)
                ok = gsf_output_write(out, std::min(c->unit, c->size - pos),
                                      c->file->data() + c->pieces[pos / c->unit]) != FALSE;
        } else if (!c->data.empty()) {
            ok = gsf_output_write(out, c->data.size(), c->data.data()) != FALSE;
        }
        if (!gsf_output_close(out))
            ok = false;
        if (!ok)
            return false;
    }
    return true;
}

// libgsf links the children of each storage as one chain of right siblings
// in name order, all black: a reader that walks the tree recursively (as
// the file format lets it) goes as deep as the storage has children; and
// it finds each entry's right sibling by walking its storage's list from
// the start, the square of the children for a storage of thousands. So the
// elements are let go of their storages before the file is closed (libgsf
// then writes no sibling at all), and each storage's children are linked
// here as the balanced red-black tree the format describes, in name order
// (the reverse of the order they were made): the middle child at the top,
// each half the same way below it; every level black but the last one
// below a full tree, which is red, so each path from the top holds as many
// black entries. The directory holds an entry for each of `children` in a
// row from its first sector (libgsf writes it so). False when the file is
// not as expected.
bool BalanceDirectory(FILE* file, const std::vector<std::vector<uint32_t>>& children)
{
    if (fflush(file) != 0)
        return false;
    const size_t count = children.size();
    const int fd = fileno(file);
    uint8_t header[512];
    if (pread(fd, header, sizeof header, 0) != static_cast<ssize_t>(sizeof header))
        return false;
    auto get32 = [](const uint8_t* p) {
        return static_cast<uint32_t>(p[0] | (p[1] << 8) | (p[2] << 16)) | (static_cast<uint32_t>(p[3]) << 24);
    };
    auto set32 = [](uint8_t* p, uint32_t v) {
        for (int k = 0; k < 4; ++k)
            p[k] = static_cast<uint8_t>(v >> (8 * k));
    };
    const unsigned shift = header[0x1E] | (header[0x1F] << 8);
    if (shift != 9 && shift != 12)
        return false;
    const off_t at = (static_cast<off_t>(get32(header + 0x30)) + 1) << shift;
    std::vector<uint8_t> dir(count * 128);
    if (pread(fd, dir.data(), dir.size(), at) != static_cast<ssize_t>(dir.size()) || dir[66] != 5)
        return false;
    const uint32_t kNone = 0xFFFFFFFFu;
    auto entry = [&dir](uint32_t e) { return dir.data() + 128 * static_cast<size_t>(e); };
    std::vector<uint32_t> row;
    unsigned redDepth = 0;
    // Links the children row[lo, hi) below one another; the top one's index.
    std::function<uint32_t(size_t, size_t, unsigned)> build = [&](size_t lo, size_t hi, unsigned depth) {
        if (lo >= hi)
            return kNone;
        const size_t mid = lo + (hi - lo) / 2;
        uint8_t* e = entry(row[mid]);
        set32(e + 68, build(lo, mid, depth + 1));
        set32(e + 72, build(mid + 1, hi, depth + 1));
        e[67] = depth == redDepth ? 0 : 1; // 0 red, 1 black
        return row[mid];
    };
    for (uint32_t s = 0; s < count; ++s) {
        if (children[s].empty())
            continue;
        uint8_t* e = entry(s);
        row.assign(children[s].rbegin(), children[s].rend());
        // libgsf's link to the storage's first child in name order, and
        // no sibling of any: the directory is the one this tree wrote.
        if ((e[66] != 1 && e[66] != 5) || get32(e + 76) != row.front())
            return false;
        for (uint32_t c : row)
            if (c >= count || get32(entry(c) + 72) != kNone)
                return false;
        // The deepest level: floor(log2(n)) below the top; red only when
        // it is not the top itself.
        unsigned deepest = 0;
        while ((size_t(2) << deepest) <= row.size())
            ++deepest;
        redDepth = deepest == 0 ? ~0u : deepest;
        set32(e + 76, build(0, row.size(), 0));
    }
    return pwrite(fd, dir.data(), dir.size(), at) == static_cast<ssize_t>(dir.size());
}

// Writes the tree to a temporary file beside the target and renames it over
// the target; the target is untouched unless everything succeeded. The file
// takes the mode of modeOf (the target when empty).
bool WriteCompoundFile(const std::string& path, const Node& root, const std::string& modeOf)
{
    InitGsf();
    CReplaceFile out(path, modeOf);
    if (!out.IsOpen()) {
        WriteErrno() = out.Error() ? out.Error() : EIO;
        return false;
    }
    bool ok = false;
    // The stdio stream stays ours (keep_open): the replacing file closes it.
    GsfOutput* sink = gsf_output_stdio_new_FILE(out.TempPath().c_str(), out.File(), TRUE);
    if (sink) {
        GsfOutfile* ole = gsf_outfile_msole_new(sink);
        if (ole) {
            Written written;
            ok = WriteTree(ole, root, 0, written);
            // See BalanceDirectory.
            for (GsfOutput* element : written.outputs)
                gsf_output_set_container(element, nullptr);
            if (!gsf_output_close(GSF_OUTPUT(ole)))
                ok = false;
            for (GsfOutput* element : written.outputs)
                g_object_unref(element);
            g_object_unref(ole);
            ok = ok && BalanceDirectory(out.File(), written.children);
        }
        // The compound file closes its sink itself; close it here only when
        // that did not happen.
        if (!gsf_output_is_closed(sink) && !gsf_output_close(sink))
            ok = false;
        g_object_unref(sink);
    }
    if (!ok) {
        // libgsf does not keep the system's word; a failed write of the
        // stdio stream leaves it in errno and the stream's error flag.
        WriteErrno() = ferror(out.File()) && errno ? errno : EIO;
        return false;
    }
    if (!out.Commit()) {
        WriteErrno() = out.Error() ? out.Error() : EIO;
        return false;
    }
    return true;
}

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

// A stream on a node of a file tree, or on a node of its own (in memory).
class NodeStream : public IStream {
public:
    NodeStream(std::shared_ptr<Doc> doc, std::shared_ptr<Node> node) : m_doc(std::move(doc)), m_node(std::move(node)) {}

    uint32_t AddRef() override { return ++m_refs; }
    uint32_t Release() override
    {
        uint32_t n = --m_refs;
        if (n == 0)
            delete this;
        return n;
    }

    bool Read(void* pv, uint32_t cb, uint32_t* pcbRead) override
    {
        const size_t size = StreamSize(*m_node);
        uint64_t avail = m_pos < size ? size - m_pos : 0;
        uint32_t n = static_cast<uint32_t>(std::min<uint64_t>(cb, avail));
        if (n)
            CopyStream(*m_node, static_cast<size_t>(m_pos), n, static_cast<uint8_t*>(pv));
        m_pos += n;
        if (pcbRead)
            *pcbRead = n;
        return true;
    }

    bool Write(const void* pv, uint32_t cb, uint32_t* pcbWritten) override
    {
        if (pcbWritten)
            *pcbWritten = 0;
        if (m_pos + cb > kMaxStreamSize)
            return false;
        std::vector<uint8_t>& d = OwnBytes(*m_node);
        const uint8_t* from = static_cast<const uint8_t*>(pv);
        if (m_pos == d.size()) {
            // Written at the end (a record as it is saved): appended, not
            // cleared first and then copied over.
            d.insert(d.end(), from, from + cb);
        } else {
            if (m_pos + cb > d.size())
                d.resize(static_cast<size_t>(m_pos + cb));
            if (cb)
                memcpy(d.data() + m_pos, pv, cb);
        }
        m_pos += cb;
        if (pcbWritten)
            *pcbWritten = cb;
        if (m_doc && cb)
            m_doc->Touch();
        return true;
    }

    bool Seek(int64_t offset, int origin, uint64_t* pNewPosition) override
    {
        int64_t base = origin == SeekSet   ? 0
                       : origin == SeekCur ? static_cast<int64_t>(m_pos)
                       : origin == SeekEnd ? static_cast<int64_t>(StreamSize(*m_node))
                                           : -1;
        if (base < 0)
            return false;
        int64_t pos = base + offset;
        if (pos < 0 || static_cast<uint64_t>(pos) > kMaxStreamSize)
            return false;
        m_pos = static_cast<uint64_t>(pos);
        if (pNewPosition)
            *pNewPosition = m_pos;
        return true;
    }

    uint64_t GetSize() const override { return StreamSize(*m_node); }
    std::vector<uint8_t> Bytes() const { return CopiedBytes(*m_node); }
    // The stream's bytes where they lie in one piece (a stream in memory,
    // or one changed since it was read); null otherwise.
    const std::vector<uint8_t>* HeldBytes() const { return m_node->file ? nullptr : &m_node->data; }

    bool SetSize(uint64_t nSize) override
    {
        if (nSize > kMaxStreamSize)
            return false;
        if (nSize != StreamSize(*m_node)) {
            OwnBytes(*m_node).resize(static_cast<size_t>(nSize));
            if (m_doc)
                m_doc->Touch();
        }
        return true;
    }

    uint64_t Position() const { return m_pos; }

private:
    ~NodeStream() override = default;

    uint32_t m_refs = 1;
    uint64_t m_pos = 0;
    std::shared_ptr<Doc> m_doc;
    std::shared_ptr<Node> m_node;
};

} // namespace

// One storage of an open file (or of a tree in memory).
class IStorage {
public:
    IStorage(std::shared_ptr<Doc> doc, std::shared_ptr<Node> node) : m_doc(std::move(doc)), m_node(std::move(node)) {}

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

    std::shared_ptr<Doc> m_doc;
    std::shared_ptr<Node> m_node;

private:
    ~IStorage() = default;
    uint32_t m_refs = 1;
};

// ---------------------------------------------------------------------------
// CStream

CStream::CStream(const CStream& other) : m_pStream(other.m_pStream)
{
    if (m_pStream)
        m_pStream->AddRef();
}

CStream::CStream(CStream&& other) noexcept : m_pStream(other.m_pStream)
{
    other.m_pStream = nullptr;
}

CStream& CStream::operator=(const CStream& other)
{
    if (other.m_pStream)
        other.m_pStream->AddRef();
    Release();
    m_pStream = other.m_pStream;
    return *this;
}

CStream& CStream::operator=(CStream&& other) noexcept
{
    if (this != &other) {
        Release();
        m_pStream = other.m_pStream;
        other.m_pStream = nullptr;
    }
    return *this;
}

CStream::~CStream()
{
    Release();
}

void CStream::Release()
{
    if (m_pStream) {
        IStream* p = m_pStream;
        m_pStream = nullptr;
        p->Release();
    }
}

bool CStream::Create(const CString& name, const CStorage& storage)
{
    IStorage* stg = storage.Get();
    if (!stg || !ValidName(name.str()))
        return false;
    auto node = std::make_shared<Node>();
    node->name = name.str();
    PutChild(*stg->m_node, node);
    stg->Touch();
    Release();
    m_pStream = new NodeStream(stg->m_doc, node);
    return true;
}

bool CStream::Open(const CString& name, const CStorage& storage)
{
    IStorage* stg = storage.Get();
    if (!stg)
        return false;
    auto it = FindChild(*stg->m_node, name.str());
    if (it == stg->m_node->children.end() || (*it)->storage)
        return false;
    Release();
    m_pStream = new NodeStream(stg->m_doc, *it);
    return true;
}

CStream CStream::CreateMemory()
{
    return CStream(new NodeStream(nullptr, std::make_shared<Node>()));
}

CStream CStream::FromBytes(const void* pData, size_t nSize)
{
    auto node = std::make_shared<Node>();
    if (nSize)
        node->data.assign(static_cast<const uint8_t*>(pData), static_cast<const uint8_t*>(pData) + nSize);
    return CStream(new NodeStream(nullptr, node));
}

std::vector<uint8_t> CStream::GetBytes() const
{
    std::vector<uint8_t> out;
    if (!m_pStream)
        return out;
    if (const auto* node = dynamic_cast<const NodeStream*>(m_pStream))
        return node->Bytes();
    uint64_t size = m_pStream->GetSize();
    uint64_t pos = 0;
    if (!m_pStream->Seek(0, IStream::SeekCur, &pos))
        return out;
    out.resize(static_cast<size_t>(size));
    uint32_t got = 0;
    m_pStream->Seek(0, IStream::SeekSet, nullptr);
    if (size)
        m_pStream->Read(out.data(), static_cast<uint32_t>(size), &got);
    out.resize(got);
    m_pStream->Seek(static_cast<int64_t>(pos), IStream::SeekSet, nullptr);
    return out;
}

uint64_t CStream::GetPosition() const
{
    uint64_t pos = 0;
    if (m_pStream)
        m_pStream->Seek(0, IStream::SeekCur, &pos);
    return pos;
}

uint64_t CStream::GetLength() const
{
    return m_pStream ? m_pStream->GetSize() : 0;
}

bool CStream::Seek(uint64_t nPosition)
{
    return m_pStream && nPosition <= static_cast<uint64_t>(INT64_MAX) &&
           m_pStream->Seek(static_cast<int64_t>(nPosition), IStream::SeekSet, nullptr);
}

void CStream::Write(const void* pData, size_t nSize)
{
    if (!m_pStream)
        return;
    if (nSize > kMaxStreamSize)
        ThrowWriteError();
    uint32_t done = 0;
    if (!m_pStream->Write(pData, static_cast<uint32_t>(nSize), &done) || done != nSize)
        ThrowWriteError();
}

void CStream::WriteBytesOf(const CStream& source)
{
    if (!m_pStream || !source.m_pStream)
        return;
    const auto* from = dynamic_cast<const NodeStream*>(source.m_pStream);
    const auto* to = dynamic_cast<const NodeStream*>(m_pStream);
    const std::vector<uint8_t>* held = from ? from->HeldBytes() : nullptr;
    // Bytes the write itself may move (the source is this stream) are
    // copied first.
    if (held && !(to && to->HeldBytes() == held)) {
        Write(held->data(), held->size());
        return;
    }
    const std::vector<uint8_t> bytes = source.GetBytes();
    Write(bytes.data(), bytes.size());
}

void CStream::Clear()
{
    if (m_pStream && (!m_pStream->SetSize(0) || !m_pStream->Seek(0, IStream::SeekSet, nullptr)))
        ThrowWriteError();
}

void CStream::Read(void* pData, size_t nSize)
{
    if (!m_pStream)
        return;
    if (nSize > kMaxStreamSize)
        ThrowReadError();
    uint32_t done = 0;
    if (!m_pStream->Read(pData, static_cast<uint32_t>(nSize), &done) || done != nSize)
        ThrowReadError();
}

// Values are stored little-endian, which is this platform's own order.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "stored values are little-endian");

void CStream::WriteFixed(const void* p, size_t n)
{
    Write(p, n);
}

void CStream::ReadFixed(void* p, size_t n)
{
    if (!m_pStream)
        return;
    // Read into a scratch buffer so a failed read leaves the target as it was.
    uint8_t buf[8];
    Read(buf, n);
    memcpy(p, buf, n);
}

CStream& CStream::operator<<(char v)
{
    WriteFixed(&v, 1);
    return *this;
}
CStream& CStream::operator<<(int8_t v)
{
    WriteFixed(&v, 1);
    return *this;
}
CStream& CStream::operator<<(uint8_t v)
{
    WriteFixed(&v, 1);
    return *this;
}
CStream& CStream::operator<<(int16_t v)
{
    WriteFixed(&v, 2);
    return *this;
}
CStream& CStream::operator<<(uint16_t v)
{
    WriteFixed(&v, 2);
    return *this;
}
CStream& CStream::operator<<(int32_t v)
{
    WriteFixed(&v, 4);
    return *this;
}
CStream& CStream::operator<<(uint32_t v)
{
    WriteFixed(&v, 4);
    return *this;
}
CStream& CStream::operator<<(int64_t v)
{
    WriteFixed(&v, 8);
    return *this;
}
CStream& CStream::operator<<(uint64_t v)
{
    WriteFixed(&v, 8);
    return *this;
}

bool IsStorableReal(double v)
{
    const double a = std::fabs(v);
    return a == 0.0 || (a >= kStoredRealMin && a <= kStoredRealMax) || a == DBL_MAX;
}

bool IsStorableReal(float v)
{
    const float a = std::fabs(v);
    return a == 0.0f || (a >= kStoredFloatMin && a <= kStoredFloatMax) || a == FLT_MAX;
}

namespace {

// The last real refused, said once (TakeRefusedReal).
thread_local std::string g_refusedReal;

// A refused real throws the read error as any damaged value does; what it
// was and where is kept for whoever started the load to say.
[[noreturn]] void ThrowRefusedReal(double v, uint64_t offset)
{
    g_refusedReal =
        CString::Formatted(
            "读出的数值有误：数据流第%llu字节处为%g，不是任何工程量可有的数值（应为0，或绝对值在%g与%g之间）",
            static_cast<unsigned long long>(offset), v, kStoredRealMin, kStoredRealMax)
            .str();
    CStream::ThrowReadError();
}

} // namespace

CString TakeRefusedReal()
{
    CString said(g_refusedReal);
    g_refusedReal.clear();
    return said;
}

// A real no read would take again is not written either: one too large is
// refused, one too small to be any quantity (a computation's remainder, a
// subnormal) is 0 to every comparison and is written as 0.
CStream& CStream::operator<<(float v)
{
    if (m_pStream && std::fabs(v) < kStoredFloatMin)
        v = std::copysign(0.0f, v);
    if (m_pStream && (!std::isfinite(v) || !IsStorableReal(v)))
        ThrowWriteError();
    WriteFixed(&v, 4);
    return *this;
}

CStream& CStream::operator<<(double v)
{
    if (m_pStream && std::fabs(v) < kStoredRealMin)
        v = std::copysign(0.0, v);
    if (m_pStream && (!std::isfinite(v) || !IsStorableReal(v)))
        ThrowWriteError();
    WriteFixed(&v, 8);
    return *this;
}

CStream& CStream::operator>>(char& v)
{
    ReadFixed(&v, 1);
    return *this;
}
CStream& CStream::operator>>(int8_t& v)
{
    ReadFixed(&v, 1);
    return *this;
}
CStream& CStream::operator>>(uint8_t& v)
{
    ReadFixed(&v, 1);
    return *this;
}
CStream& CStream::operator>>(int16_t& v)
{
    ReadFixed(&v, 2);
    return *this;
}
CStream& CStream::operator>>(uint16_t& v)
{
    ReadFixed(&v, 2);
    return *this;
}
CStream& CStream::operator>>(int32_t& v)
{
    ReadFixed(&v, 4);
    return *this;
}
CStream& CStream::operator>>(uint32_t& v)
{
    ReadFixed(&v, 4);
    return *this;
}
CStream& CStream::operator>>(int64_t& v)
{
    ReadFixed(&v, 8);
    return *this;
}
CStream& CStream::operator>>(uint64_t& v)
{
    ReadFixed(&v, 8);
    return *this;
}

// The target keeps its value when the stored real is refused: one that is
// not finite, or one of a magnitude no engineering quantity has, which is
// named with its place in the stream.
CStream& CStream::operator>>(float& v)
{
    float x = v;
    ReadFixed(&x, 4);
    if (m_pStream && !std::isfinite(x))
        ThrowReadError();
    if (m_pStream && !IsStorableReal(x))
        ThrowRefusedReal(x, GetPosition() - 4);
    v = x;
    return *this;
}

CStream& CStream::operator>>(double& v)
{
    double x = v;
    ReadFixed(&x, 8);
    if (m_pStream && !std::isfinite(x))
        ThrowReadError();
    if (m_pStream && !IsStorableReal(x))
        ThrowRefusedReal(x, GetPosition() - 8);
    v = x;
    return *this;
}

CStream& CStream::operator<<(const CString& s)
{
    if (!m_pStream)
        return *this;
    std::string bytes = CCodec::ToGB18030(s);
    if (bytes.size() > kMaxStreamSize - 5)
        ThrowWriteError();
    int32_t n = static_cast<int32_t>(bytes.size());
    bytes.push_back('\0');
    WriteFixed(&n, 4);
    Write(bytes.data(), bytes.size());
    return *this;
}

CStream& CStream::operator>>(CString& s)
{
    if (!m_pStream)
        return *this;
    int32_t n = 0;
    ReadFixed(&n, 4);
    // The stored count comes from the file: refuse one that the rest of the
    // stream cannot hold (the text and its terminating zero).
    if (n < 0 || static_cast<uint64_t>(n) + 1 > GetRemaining())
        ThrowReadError();
    std::string bytes(static_cast<size_t>(n) + 1, '\0');
    Read(&bytes[0], bytes.size());
    // Every stored text ends with its zero: a damaged count that ends it
    // elsewhere would shift every later field of the stream unnoticed.
    if (bytes.back() != '\0')
        ThrowReadError();
    bytes.resize(strlen(bytes.c_str()));
    s = CCodec::FromGB18030(bytes);
    return *this;
}

// ---------------------------------------------------------------------------
// CStorage

CStorage::CStorage(const CStorage& other) : m_pStorage(other.m_pStorage)
{
    if (m_pStorage)
        m_pStorage->AddRef();
}

CStorage::CStorage(CStorage&& other) noexcept : m_pStorage(other.m_pStorage)
{
    other.m_pStorage = nullptr;
}

CStorage& CStorage::operator=(const CStorage& other)
{
    if (other.m_pStorage)
        other.m_pStorage->AddRef();
    Release();
    m_pStorage = other.m_pStorage;
    return *this;
}

CStorage& CStorage::operator=(CStorage&& other) noexcept
{
    if (this != &other) {
        Release();
        m_pStorage = other.m_pStorage;
        other.m_pStorage = nullptr;
    }
    return *this;
}

CStorage::~CStorage()
{
    Release();
}

void CStorage::Release()
{
    if (m_pStorage) {
        IStorage* p = m_pStorage;
        m_pStorage = nullptr;
        p->Release();
    }
}

bool CStorage::CreateFile(const CString& path, const CString& modeOf)
{
    WriteErrno() = 0;
    std::string canon = CanonicalPath(path.str());
    if (canon.empty() || OpenFiles().count(canon)) {
        struct stat st;
        WriteErrno() = canon.empty() ? (lstat(SaveTargetOf(path.str()).c_str(), &st) == 0 ? ELOOP : ENOENT) : EBUSY;
        return false;
    }
    struct stat st;
    if (stat(canon.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        WriteErrno() = S_ISDIR(st.st_mode) ? EISDIR : ENXIO;
        return false;
    }
    if (access(DirOf(canon).c_str(), W_OK) != 0) {
        WriteErrno() = errno;
        return false;
    }
    auto root = std::make_shared<Node>();
    root->storage = true;
    auto doc = std::make_shared<Doc>(canon, root, modeOf.str());
    // A new file is written even when nothing is put into it.
    doc->Touch();
    Release();
    m_pStorage = new IStorage(doc, root);
    return true;
}

bool CStorage::OpenFile(const CString& path)
{
    // What an earlier read found is no reason for this one to fail.
    ::ReadDamage().clear();
    ::ReadUnderOwnNames().clear();
    // Said of the path the engineer gave, not of what its links lead to.
    ::ReadDamage() = PathProblem(path.str(), nullptr);
    if (!::ReadDamage().empty())
        return false;
    std::string canon = CanonicalPath(path.str());
    if (canon.empty()) {
        ::ReadDamage() = "文件 " + path.str() + " 无法访问";
        return false;
    }
    if (OpenFiles().count(canon)) {
        ::ReadDamage() = "文件 " + canon + " 已由本程序打开";
        return false;
    }
    size_t lost = 0;
    std::shared_ptr<Node> root = ReadCompoundFile(canon, lost);
    if (!root)
        return false;
    auto doc = std::make_shared<Doc>(canon, root);
    doc->lostStreams = lost;
    Release();
    m_pStorage = new IStorage(doc, root);
    return true;
}

bool CStorage::Create(const CString& name, const CStorage& parent)
{
    IStorage* p = parent.Get();
    if (!p || !ValidName(name.str()))
        return false;
    auto node = std::make_shared<Node>();
    node->name = name.str();
    node->storage = true;
    PutChild(*p->m_node, node);
    p->Touch();
    IStorage* s = new IStorage(p->m_doc, node);
    Release();
    m_pStorage = s;
    return true;
}

bool CStorage::Open(const CString& name, const CStorage& parent)
{
    IStorage* p = parent.Get();
    if (!p)
        return false;
    auto it = FindChild(*p->m_node, name.str());
    if (it == p->m_node->children.end() || !(*it)->storage)
        return false;
    IStorage* s = new IStorage(p->m_doc, *it);
    Release();
    m_pStorage = s;
    return true;
}

bool CStorage::Commit()
{
    if (!m_pStorage || !m_pStorage->m_doc)
        return false;
    return m_pStorage->m_doc->Commit();
}

bool CStorage::IsDirty() const
{
    return m_pStorage && m_pStorage->m_doc && m_pStorage->m_doc->dirty;
}

const char* const CStorage::kUnnamedPrefix = "~unnamed.";

bool CStorage::IsElementName(const CString& name)
{
    return ValidName(name.str());
}

CString CStorage::ReadDamage()
{
    return CString(::ReadDamage());
}

CString CStorage::ReadUnderOwnNames()
{
    return CString(::ReadUnderOwnNames());
}

CString CStorage::FileProblem(const CString& path, bool* gone)
{
    return CString(PathProblem(path.str(), gone));
}

CString CStorage::WriteProblem(int err)
{
    if (!err)
        err = WriteErrno();
    return err ? CString(SystemProblem(err)) : CString();
}

void CStorage::ClearWriteProblem()
{
    WriteErrno() = 0;
}

size_t CStorage::LostStreams() const
{
    return m_pStorage && m_pStorage->m_doc ? m_pStorage->m_doc->lostStreams : 0;
}

CString CStorage::GetFilePath() const
{
    if (!m_pStorage || !m_pStorage->m_doc)
        return CString();
    return CString(m_pStorage->m_doc->path);
}

bool CStorage::DestroyElement(const CString& name)
{
    if (!m_pStorage)
        return false;
    Node& n = *m_pStorage->m_node;
    auto it = FindChild(n, name.str());
    if (it == n.children.end())
        return false;
    RemoveChild(n, it);
    m_pStorage->Touch();
    return true;
}

bool CStorage::CopyElementTo(const CString& name, const CStorage& dest, const CString& newName) const
{
    if (!m_pStorage || !dest.m_pStorage)
        return false;
    Node& n = *m_pStorage->m_node;
    auto it = FindChild(n, name.str());
    if (it == n.children.end())
        return false;
    std::string target = newName.IsEmpty() ? (*it)->name : newName.str();
    if (!newName.IsEmpty() && !ValidName(target))
        return false;
    // Copying a storage into itself or into one of its own children would
    // never end; the copy is taken first, so the tree it copies stays finite.
    std::shared_ptr<Node> copy = DeepCopy(**it);
    copy->name = target;
    PutChild(*dest.m_pStorage->m_node, copy);
    dest.m_pStorage->Touch();
    return true;
}

bool CStorage::RenameElement(const CString& oldName, const CString& newName)
{
    if (!m_pStorage || !ValidName(newName.str()))
        return false;
    Node& n = *m_pStorage->m_node;
    auto it = FindChild(n, oldName.str());
    if (it == n.children.end())
        return false;
    auto other = FindChild(n, newName.str());
    if (other != n.children.end() && other != it)
        return false;
    RenameChild(n, it, newName.str());
    m_pStorage->Touch();
    return true;
}

bool CStorage::HasElement(const CString& name) const
{
    return m_pStorage && FindChild(*m_pStorage->m_node, name.str()) != m_pStorage->m_node->children.end();
}

bool CStorage::IsStorage(const CString& name) const
{
    if (!m_pStorage)
        return false;
    auto it = FindChild(*m_pStorage->m_node, name.str());
    return it != m_pStorage->m_node->children.end() && (*it)->storage;
}

bool CStorage::IsStream(const CString& name) const
{
    if (!m_pStorage)
        return false;
    auto it = FindChild(*m_pStorage->m_node, name.str());
    return it != m_pStorage->m_node->children.end() && !(*it)->storage;
}

std::vector<CStorageElement> CStorage::EnumElements() const
{
    std::vector<CStorageElement> out;
    if (!m_pStorage)
        return out;
    for (const auto& c : m_pStorage->m_node->children) {
        CStorageElement e;
        e.m_strName = CString(c->name);
        e.m_bStorage = c->storage;
        e.m_nSize = c->storage ? 0 : StreamSize(*c);
        out.push_back(e);
    }
    return out;
}

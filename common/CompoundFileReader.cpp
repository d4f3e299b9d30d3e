// Reading a compound file: the whole file into memory, its directory
// mended (DirectoryMender.cpp), then a sound file read straight from the
// bytes (ReadSoundFile) and any other through libgsf (ReadTree), every
// failure said as the part of the file that is damaged.
#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-input.h>
#include <gsf/gsf-msole-utils.h>
#include <gsf/gsf-utils.h>

#include "StreamTree.h"

namespace compound {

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

// A file MendDirectory left as it was, read without libgsf: libgsf files
// each entry into its storage's list by a walk from the list's start, and
// finds each child by index by another such walk, the square of the
// children for a storage of thousands. Only a file whose every part is as
// the format has it is read here, and then just as libgsf reads it (each
// storage's children in libgsf's name order): every chain ends with its end
// mark after as many sectors as its bytes need, each sector held by one
// chain, each entry reached once, each name whole, no two names of one
// storage alike. Each step is false at the first thing that is not so:
// libgsf reads the file then, and says what it finds.
class CSoundFile {
public:
    explicit CSoundFile(const std::shared_ptr<const WholeFile>& file) : m_file(file), b(*file) {}

    bool Read(Node& root) { return ReadHeader() && ReadFat() && ReadMiniFat() && ReadStorages(root); }

private:
    static constexpr uint32_t kNone = 0xFFFFFFFFu, kEnd = 0xFFFFFFFEu, kSpecial = 0xFFFFFFFCu;
    static constexpr size_t kMini = 64, kCutoff = 4096, npos = size_t(-1);

    uint32_t u16(size_t at) const { return static_cast<uint32_t>(b[at] | (b[at + 1] << 8)); }
    uint32_t u32(size_t at) const
    {
        return static_cast<uint32_t>(b[at] | (b[at + 1] << 8) | (b[at + 2] << 16)) |
               (static_cast<uint32_t>(b[at + 3]) << 24);
    }
    size_t OffsetOf(uint32_t s) const { return (static_cast<size_t>(s) + 1) * m_sector; }
    size_t EntryAt(uint32_t e) const { return OffsetOf(m_dir[e / m_perSector]) + (e % m_perSector) * 128; }

    // The signature and the sector sizes the format allows.
    bool ReadHeader()
    {
        static const uint8_t kMagic[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
        if (b.size() < 512 || std::memcmp(b.data(), kMagic, 8) != 0)
            return false;
        const uint32_t shift = u16(0x1E);
        if ((shift != 9 && shift != 12) || u16(0x20) != 6 || u32(0x38) != 4096)
            return false;
        m_sector = size_t(1) << shift;
        m_sectors = (b.size() - std::min(b.size(), m_sector)) / m_sector;
        m_per = m_sector / 4;
        m_taken.assign(m_sectors, 0);
        return true;
    }

    // The FAT, from the header's 109 sectors and the DIFAT chain, whose
    // length the header states; every entry a sector or a mark.
    bool ReadFat()
    {
        const uint32_t fatCount = u32(0x2C);
        const size_t difatCount = fatCount > 109 ? (fatCount - 109 + m_per - 2) / (m_per - 1) : 0;
        if (fatCount == 0 || fatCount >= m_sectors || u32(0x48) != difatCount)
            return false;
        std::vector<uint32_t> fatSectors;
        for (size_t k = 0; k < 109 && fatSectors.size() < fatCount; ++k)
            fatSectors.push_back(u32(0x4C + 4 * k));
        uint32_t difat = u32(0x44);
        for (size_t d = 0; d < difatCount; ++d) {
            if (difat >= m_sectors)
                return false;
            for (size_t k = 0; k + 1 < m_per && fatSectors.size() < fatCount; ++k)
                fatSectors.push_back(u32(OffsetOf(difat) + 4 * k));
            difat = u32(OffsetOf(difat) + m_sector - 4);
        }
        m_fat.reserve(fatSectors.size() * m_per);
        for (uint32_t s : fatSectors) {
            if (s >= m_sectors)
                return false;
            for (size_t k = 0; k < m_per; ++k)
                m_fat.push_back(u32(OffsetOf(s) + 4 * k));
        }
        for (uint32_t v : m_fat)
            if (v >= m_fat.size() && v < kSpecial)
                return false;
        return true;
    }

    // A chain from `first` of exactly `count` sectors below `limit` (any
    // number when `count` is npos), each taken once, then the end mark.
    static bool Chain(uint32_t first, size_t count, size_t limit, const std::vector<uint32_t>& next,
                      std::vector<uint8_t>& held, std::vector<uint32_t>& out)
    {
        out.clear();
        for (uint32_t s = first; s != kEnd; s = next[s]) {
            if (s >= limit || s >= next.size() || held[s] || out.size() == count)
                return false;
            held[s] = 1;
            out.push_back(s);
        }
        return count == npos || out.size() == count;
    }

    // The directory's chain, the mini FAT and the root entry with the
    // mini stream's chain.
    bool ReadMiniFat()
    {
        std::vector<uint32_t> miniFatSectors;
        if (!Chain(u32(0x30), npos, m_sectors, m_fat, m_taken, m_dir) || m_dir.empty() ||
            !Chain(u32(0x3C), u32(0x40), m_sectors, m_fat, m_taken, miniFatSectors))
            return false;
        m_miniFat.reserve(miniFatSectors.size() * m_per);
        for (uint32_t s : miniFatSectors)
            for (size_t k = 0; k < m_per; ++k)
                m_miniFat.push_back(u32(OffsetOf(s) + 4 * k));
        for (uint32_t v : m_miniFat)
            if (v >= m_miniFat.size() && v < kSpecial)
                return false;
        m_perSector = m_sector / 128;
        m_entries = m_dir.size() * m_perSector;
        const uint32_t rootSize = u32(EntryAt(0) + 120);
        if (b[EntryAt(0) + 66] != 5 || u32(EntryAt(0) + 68) != kNone || u32(EntryAt(0) + 72) != kNone ||
            !Chain(u32(EntryAt(0) + 116), (rootSize + m_sector - 1) / m_sector, m_sectors, m_fat, m_taken,
                   m_ministream))
            return false;
        m_miniTaken.assign(m_miniFat.size(), 0);
        m_miniLimit = std::min(m_miniFat.size(), static_cast<size_t>(rootSize) / kMini);
        return true;
    }

    // Where a stream's bytes lie; false when its chain is not sound. The
    // bytes stay in the file read (see Node).
    bool PlaceStream(size_t at, Node& node)
    {
        const uint32_t size = u32(at + 120);
        if (size > b.size() || size > kMaxStreamSize)
            return false;
        if (size == 0)
            return true;
        const bool small = size < kCutoff;
        const size_t unit = small ? kMini : m_sector;
        if (!(small ? Chain(u32(at + 116), (size + unit - 1) / unit, m_miniLimit, m_miniFat, m_miniTaken, m_sectorsOf)
                    : Chain(u32(at + 116), (size + unit - 1) / unit, m_sectors, m_fat, m_taken, m_sectorsOf)))
            return false;
        std::vector<size_t> pieces;
        pieces.reserve(m_sectorsOf.size());
        for (size_t k = 0; k < m_sectorsOf.size(); ++k) {
            const size_t n = std::min(unit, size - k * unit);
            size_t from = OffsetOf(m_sectorsOf[k]);
            if (small) {
                const size_t inMini = static_cast<size_t>(m_sectorsOf[k]) * kMini;
                from = OffsetOf(m_ministream[inMini / m_sector]) + inMini % m_sector;
            }
            if (from + n > b.size())
                return false;
            pieces.push_back(from);
        }
        node.file = m_file;
        node.pieces = std::move(pieces);
        node.unit = unit;
        node.size = size;
        return true;
    }

    // The entry's name, whole and zero-ended.
    bool NameOf(size_t at, std::string& name) const
    {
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
    }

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

    // Every storage from the root down, each one's children put in libgsf's
    // name order.
    bool ReadStorages(Node& root)
    {
        m_reached.assign(m_entries, 0);
        m_reached[0] = 1;
        std::vector<SStorage> storages{{0, &root, 0}};
        while (!storages.empty()) {
            const SStorage at = storages.back();
            storages.pop_back();
            if (at.depth > kMaxDepth)
                return false;
            Keys children;
            if (!ReadChildren(at, storages, children))
                return false;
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

    // The entries of one storage's tree of children, each reached once; a
    // child storage joins `storages` to be read in its turn.
    bool ReadChildren(const SStorage& at, std::vector<SStorage>& storages, Keys& children)
    {
        m_todo.assign(1, u32(EntryAt(at.entry) + 76));
        while (!m_todo.empty()) {
            const uint32_t e = m_todo.back();
            m_todo.pop_back();
            if (e == kNone)
                continue;
            if (e >= m_entries || m_reached[e] || ++m_elements > kMaxElements)
                return false;
            m_reached[e] = 1;
            const size_t where = EntryAt(e);
            const uint8_t type = b[where + 66];
            auto node = std::make_shared<Node>();
            if ((type != 1 && type != 2) || !NameOf(where, node->name))
                return false;
            node->storage = type == 1;
            if (node->storage)
                storages.push_back({e, node.get(), at.depth + 1});
            else if (!PlaceStream(where, *node))
                return false;
            children.push_back({gsf_msole_sorting_key_new(node->name.c_str()), node});
            m_todo.push_back(u32(where + 72));
            m_todo.push_back(u32(where + 68));
        }
        return true;
    }

    const std::shared_ptr<const WholeFile>& m_file;
    const WholeFile& b;
    size_t m_sector = 0, m_sectors = 0, m_per = 0, m_perSector = 0, m_entries = 0, m_miniLimit = 0;
    size_t m_elements = 0;
    std::vector<uint32_t> m_fat, m_miniFat, m_dir, m_ministream, m_sectorsOf, m_todo;
    std::vector<uint8_t> m_taken, m_miniTaken, m_reached;
};

bool ReadSoundFile(const std::shared_ptr<const WholeFile>& file, Node& root)
{
    return CSoundFile(file).Read(root);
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

} // namespace compound

// Mending the directory of a compound file read into memory, before it is
// read: damage to one field of the directory or the FAT should cost no
// element of the file, and a loop or a cross-link must never have the
// reader follow a chain for ever or load one stream's bytes as another
// stream's bytes.
#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include <glib.h>

#include "StreamTree.h"

namespace compound {

namespace {

const uint32_t kNone = 0xFFFFFFFFu;
const uint32_t kEndOfChain = 0xFFFFFFFEu;
// Where no FAT entry lies.
const size_t npos = size_t(-1);
// The small sectors of the mini stream.
const size_t kMini = 64;

// Where a chain turned back: the sector whose entry named one it had
// already passed, and that one.
struct SLoop {
    bool found = false;
    uint32_t from = 0, to = 0;
};

// A link the walk of the directory follows: to `entry`, under `storage`,
// from the link field at byte `link`.
struct SStep {
    uint32_t entry, storage;
    size_t link;
};

// Who holds a sector: one of the file's own chains, or a stream.
struct SClaim {
    const char* chain; // the file's own chains
    uint32_t entry;    // a stream's entry; 0 for the file's own chains
    // A stream's: the sectors it reads, and whether its chain ends with the
    // end mark right after them (as a chain no damage touched does).
    std::vector<uint32_t> held{};
    bool exact = false;
};

std::string LoopText(const char* chain, const SLoop& loop, const char* unit)
{
    return Formatted("%s有环：%s%u指回%s%u", chain, unit, loop.from, unit, loop.to);
}

// What a step leaves to the steps after it: to go on, nothing (the file
// is read as it is), or an unreadable file (`damage` says why).
enum class EStep { GoOn, Done, Unreadable };

size_t SectorsFor(uint64_t bytes, size_t unit)
{
    return static_cast<size_t>((bytes + unit - 1) / unit);
}

// The mending of one file, step by step (see MendDirectory): each step reads
// what the ones before it found, and a step that finds the file unreadable
// says why in `damage`.
class CDirectoryMender {
public:
    CDirectoryMender(WholeFile& b, size_t& lost, std::string& damage, std::set<std::string>& dropped,
                     std::string& losses, bool& mended)
        : b(b), lost(lost), damage(damage), dropped(dropped), losses(losses), mended(mended)
    {
    }

    // A file that is no compound file is left to the reader (Done).
    EStep ReadHeader();
    void FindFatSectors();
    void EndFatLinksBeyond();
    // A directory that holds no entry has nothing to mend (Done).
    EStep ReadDirectoryChain();
    void LinkEveryEntry();
    void DropStreamsLongerThanFile();
    bool FollowMiniChains();
    bool CheckDirectoryNotCrossed();
    bool ClaimEverySector();

private:
    uint32_t U16(size_t at) const { return static_cast<uint32_t>(b[at] | (b[at + 1] << 8)); }
    uint32_t U32(size_t at) const
    {
        return static_cast<uint32_t>(b[at] | (b[at + 1] << 8) | (b[at + 2] << 16)) |
               (static_cast<uint32_t>(b[at + 3]) << 24);
    }
    void Put32(size_t at, uint32_t v)
    {
        for (int k = 0; k < 4; ++k) {
            const uint8_t byte = static_cast<uint8_t>(v >> (8 * k));
            mended = mended || b[at + k] != byte;
            b[at + k] = byte;
        }
    }
    size_t OffsetOf(uint32_t s) const { return (static_cast<size_t>(s) + 1) * sector; }
    size_t FatAt(uint32_t s) const;
    uint32_t Next(uint32_t s) const
    {
        const size_t at = FatAt(s);
        return at == npos ? kNone : U32(at);
    }
    size_t EntryAt(uint32_t e) const { return OffsetOf(dir[e / perSector]) + (e % perSector) * 128; }
    size_t MiniAt(uint32_t s) const { return OffsetOf(miniFat[s / perFatSector]) + 4 * (s % perFatSector); }
    uint32_t NextMini(uint32_t s) const { return U32(MiniAt(s)); }
    template <class NextOf>
    std::vector<uint32_t> Follow(uint32_t first, size_t limit, NextOf nextOf, SLoop& loop);
    std::vector<uint32_t> FollowFat(uint32_t first, SLoop& loop)
    {
        return Follow(
            first, sectors, [this](uint32_t s) { return Next(s); }, loop);
    }
    bool Named(size_t at) const;
    std::string NameOf(size_t at) const;
    std::string PathOf(uint32_t e) const;
    void Walk(uint32_t first, uint32_t storage, size_t link);
    bool SameName(size_t x, size_t y) const;
    uint32_t StorageBefore(uint32_t e) const;
    void MendPass();
    std::string ChainName(const SClaim& c) const;
    void Lose(uint32_t e, const std::string& why);
    void Release(std::vector<uint32_t>& held, uint32_t who);
    uint32_t DamagedOf(uint32_t x, uint32_t y, uint32_t s) const;
    bool Claim(std::vector<uint32_t>& held, const std::vector<uint32_t>& chain, size_t used, SClaim who,
               const char* unit);
    void EndLinksBeyond(size_t table, size_t links, size_t (CDirectoryMender::*at)(uint32_t) const);

    WholeFile& b;
    size_t& lost;
    std::string& damage;
    std::set<std::string>& dropped;
    std::string& losses;
    bool& mended;

    size_t sector = 0, sectors = 0;
    // The FAT's own sectors.
    std::vector<uint32_t> fatSectors;
    // Marks of the sectors `follow` passed, `mark` the sectors of its current
    // walk.
    std::vector<uint32_t> stamp;
    uint32_t mark = 0;
    // The directory's sectors, in order, and its entries.
    std::vector<uint32_t> dir;
    size_t perSector = 0, entries = 0;
    // For each entry the walk reached: its storage, and the link field (its
    // byte offset) that reached it.
    std::vector<bool> seen;
    std::vector<uint32_t> storageOf;
    std::vector<size_t> reachedBy;
    // Links that reach an entry already reached under another storage.
    std::vector<SStep> crossed;
    // Storages whose trees a damaged link cut short (to an unused slot or
    // beyond the directory): what it hid belongs to one of them.
    std::set<uint32_t> hiddenIn;
    // The chains of the mini FAT and the mini stream.
    uint32_t cutoff = 0, rootSize = 0;
    std::vector<uint32_t> miniFat, ministream;
    size_t perFatSector = 0, miniSectors = 0;
    // Which chain holds each sector (and each small sector).
    std::vector<SClaim> claims;
    std::vector<uint32_t> holder, miniHolder;
};

// Where the FAT entry of a sector lies; npos outside the FAT.
size_t CDirectoryMender::FatAt(uint32_t s) const
{
    const size_t per = sector / 4;
    const size_t which = s / per;
    if (which >= fatSectors.size() || fatSectors[which] >= sectors)
        return npos;
    return OffsetOf(fatSectors[which]) + 4 * (s % per);
}

// Follows a chain from `first` through `nextOf`, each sector once: the
// sectors in order. A sector it already passed ends it; `loop` then
// holds the sector whose entry turned back and the one it named.
template <class NextOf>
std::vector<uint32_t> CDirectoryMender::Follow(uint32_t first, size_t limit, NextOf nextOf, SLoop& loop)
{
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
}

bool CDirectoryMender::Named(size_t at) const
{
    const uint32_t nameBytes = U16(at + 64);
    return nameBytes >= 4 && nameBytes <= 64 && nameBytes % 2 == 0 && U16(at) != 0;
}

// An entry's name and path, for the engineer.
std::string CDirectoryMender::NameOf(size_t at) const
{
    const uint32_t nameBytes = std::min<uint32_t>(U16(at + 64), 64);
    std::vector<gunichar2> units;
    for (uint32_t k = 0; k + 1 < nameBytes && U16(at + k) != 0; k += 2)
        units.push_back(static_cast<gunichar2>(U16(at + k)));
    if (units.empty())
        return std::string("?");
    gchar* text = g_utf16_to_utf8(units.data(), static_cast<glong>(units.size()), nullptr, nullptr, nullptr);
    std::string out = text ? text : "?";
    g_free(text);
    return out;
}

std::string CDirectoryMender::PathOf(uint32_t e) const
{
    std::string path = NameOf(EntryAt(e));
    for (uint32_t s = storageOf[e], hops = 0; s != 0 && s < entries && hops < entries; s = storageOf[s], ++hops)
        path = NameOf(EntryAt(s)) + "/" + path;
    return path;
}

// The walk libgsf makes: each entry once, its left siblings, then its
// right siblings, then (a storage) its children. For each entry reached:
// its storage, and the link field (its byte offset) that reached it.
void CDirectoryMender::Walk(uint32_t first, uint32_t storage, size_t link)
{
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
        const size_t at = EntryAt(s.entry);
        uint8_t& type = b[at + 66];
        const uint32_t nameBytes = U16(at + 64);
        // A link to an unused slot (no name, no type) is no link: libgsf
        // would drop the slot with every element linked beside or below
        // it, and the entries it hid are linked back where they belong.
        if (!Named(at) && type != 1 && type != 2 && type != 5) {
            Put32(s.link, kNone);
            hiddenIn.insert(s.storage);
            continue;
        }
        seen[s.entry] = true;
        storageOf[s.entry] = s.storage;
        reachedBy[s.entry] = s.link;
        const uint32_t child = U32(at + 76);
        const uint32_t size = U32(at + 120);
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
        todo.push_back({U32(at + 72), s.storage, at + 72});
        todo.push_back({U32(at + 68), s.storage, at + 68});
    }
}

// Two names of one storage are the same name when they differ only in
// the case of ASCII letters.
bool CDirectoryMender::SameName(size_t x, size_t y) const
{
    const uint32_t n = U16(x + 64);
    if (n != U16(y + 64))
        return false;
    for (uint32_t k = 0; k + 2 < n; k += 2) {
        uint32_t p = U16(x + k), q = U16(y + k);
        if (p >= 'a' && p <= 'z')
            p -= 'a' - 'A';
        if (q >= 'a' && q <= 'z')
            q -= 'a' - 'A';
        if (p != q)
            return false;
    }
    return true;
}

// The storage an entry belongs to by its place in the array: the file is
// written depth first, each element after its storage, so it belongs to
// the storage of the nearest entry before it or to one that holds that
// storage (an element of the root written after the tool storages'
// elements): the nearest of these whose tree a damaged link cut short.
uint32_t CDirectoryMender::StorageBefore(uint32_t e) const
{
    uint32_t k = e - 1;
    while (!seen[k])
        --k;
    const uint8_t kType = b[EntryAt(k) + 66];
    const uint32_t nearest = (k == 0 || kType == 1 || kType == 5) ? k : storageOf[k];
    for (uint32_t s = nearest, hops = 0; hops < entries; s = storageOf[s], ++hops) {
        if (hiddenIn.count(s))
            return s;
        if (s == 0)
            break;
    }
    return nearest;
}

// One pass: the walk from the root, then every entry no link reached
// linked into its storage's tree.
void CDirectoryMender::MendPass()
{
    std::fill(seen.begin(), seen.end(), false);
    seen[0] = true;
    crossed.clear();
    lost = 0;
    Walk(U32(EntryAt(0) + 76), 0, EntryAt(0) + 76);
    // A storage without children whose next entry no link reaches lost
    // its child link (its first element is written right after it).
    for (uint32_t e = 0; e + 1 < entries; ++e) {
        const size_t at = EntryAt(e);
        if (seen[e] && !seen[e + 1] && (e == 0 || b[at + 66] == 1) && U32(at + 76) == kNone && Named(EntryAt(e + 1)) &&
            (b[EntryAt(e + 1) + 66] == 1 || b[EntryAt(e + 1) + 66] == 2))
            hiddenIn.insert(e);
    }
    for (uint32_t e = 1; e < entries; ++e) {
        const size_t at = EntryAt(e);
        const uint8_t type = b[at + 66];
        const uint32_t size = U32(at + 120);
        if (seen[e] || (type != 1 && type != 2))
            continue;
        if (!Named(at)) {
            if (type == 2 && size != 0 && size <= b.size())
                ++lost;
            continue;
        }
        if (type == 2 && (size > b.size() || (size != 0 && U32(at + 116) >= 0xFFFFFFFAu)))
            continue;
        const uint32_t storage = StorageBefore(e);
        bool taken = false;
        for (uint32_t other = 0; other < entries && !taken; ++other)
            taken = other != 0 && seen[other] && storageOf[other] == storage && SameName(EntryAt(other), at);
        if (taken) {
            if (type == 2 && size != 0)
                ++lost;
            continue;
        }
        // The first free place in the storage's tree along its right
        // siblings: a link that is empty, or that is not the one its
        // entry was reached by.
        size_t link = EntryAt(storage) + 76;
        for (uint32_t cur = U32(link); cur < entries && seen[cur] && reachedBy[cur] == link; cur = U32(link))
            link = EntryAt(cur) + 72;
        Put32(link, e);
        Walk(e, storage, link);
    }
}

std::string CDirectoryMender::ChainName(const SClaim& c) const
{
    return c.entry == 0 ? std::string(c.chain) : "数据流 " + PathOf(c.entry) + " 的扇区链";
}

// A stream whose bytes cannot be read whole is read as an empty stream,
// counted lost and named with why; the other elements are read as they are.
void CDirectoryMender::Lose(uint32_t e, const std::string& why)
{
    if (dropped.insert(PathOf(e)).second) {
        ++lost;
        losses += (losses.empty() ? "" : "\n") + why;
    }
    Put32(EntryAt(e) + 116, kEndOfChain);
    Put32(EntryAt(e) + 120, 0);
}

// Gives back the sectors the claim `who` holds.
void CDirectoryMender::Release(std::vector<uint32_t>& held, uint32_t who)
{
    for (uint32_t s : claims[who].held)
        if (s < held.size() && held[s] == who)
            held[s] = kNone;
}

// Of two streams' chains that both hold sector `s`: the one a damaged entry
// ran into the other's (the claim's index); kNone when that cannot be told.
// A chain no damage touched ends with its end mark right after the sectors
// its bytes need; one run into another holds the other's tail and so ends
// elsewhere. Of two that both look whole, the one that reaches `s` by a jump
// from a sector that is not the one before it (a stream's sectors are
// written in a row) is the damaged one.
uint32_t CDirectoryMender::DamagedOf(uint32_t x, uint32_t y, uint32_t s) const
{
    if (claims[x].exact != claims[y].exact)
        return claims[x].exact ? y : x;
    auto jumps = [&](uint32_t c) {
        const std::vector<uint32_t>& h = claims[c].held;
        const auto at = std::find(h.begin(), h.end(), s);
        return at != h.begin() && at != h.end() && *(at - 1) + 1 != s;
    };
    if (jumps(x) != jumps(y))
        return jumps(x) ? x : y;
    return kNone;
}

// Marks the sectors of a chain that it reads (the first `used`) as held by
// `who`. False when the file cannot be read. Of two streams that share a
// sector, the one whose chain was damaged into the other's is lost and the
// other keeps its bytes; when that cannot be told both are lost (which
// holds its own bytes there is not known).
bool CDirectoryMender::Claim(std::vector<uint32_t>& held, const std::vector<uint32_t>& chain, size_t used, SClaim who,
                             const char* unit)
{
    const uint32_t me = static_cast<uint32_t>(claims.size());
    if (who.entry != 0)
        who.held.assign(chain.begin(), chain.begin() + static_cast<std::ptrdiff_t>(std::min(used, chain.size())));
    claims.push_back(std::move(who));
    for (size_t k = 0; k < chain.size() && k < used; ++k) {
        const uint32_t s = chain[k];
        if (s >= held.size())
            continue;
        if (held[s] == kNone) {
            held[s] = me;
            continue;
        }
        const uint32_t them = held[s];
        const std::string text = Formatted("%s与%s交叉：%s%u同属两者", ChainName(claims[them]).c_str(),
                                           ChainName(claims[me]).c_str(), unit, s);
        if (claims[them].entry == 0 || claims[me].entry == 0) {
            damage = text;
            return false;
        }
        const uint32_t damaged = DamagedOf(them, me, s);
        if (damaged == them) {
            Lose(claims[them].entry, text + "，其中" + ChainName(claims[them]) + "已损坏");
            Release(held, them);
            held[s] = me;
            continue;
        }
        Release(held, me);
        if (damaged == me) {
            Lose(claims[me].entry, text + "，其中" + ChainName(claims[me]) + "已损坏");
        } else {
            Release(held, them);
            Lose(claims[them].entry, text);
            Lose(claims[me].entry, text);
        }
        break;
    }
    return true;
}

// libgsf refuses the whole file at a link of the FAT (or the mini FAT)
// beyond the table (it reads the table whole before any chain), and reads
// every link after it as sector 0: one damaged entry would cost every
// stream, or read streams from other streams' sectors. Such a link ends
// its chain instead, and costs only the stream whose chain it is (its chain
// ends early, see ClaimEverySector).
void CDirectoryMender::EndLinksBeyond(size_t table, size_t links, size_t (CDirectoryMender::*at)(uint32_t) const)
{
    for (size_t k = 0; k < links; ++k) {
        const size_t where = (this->*at)(static_cast<uint32_t>(k));
        if (where == npos || where + 4 > b.size())
            continue;
        const uint32_t v = U32(where);
        if (v >= table && v < 0xFFFFFFFCu)
            Put32(where, kEndOfChain);
    }
}

EStep CDirectoryMender::ReadHeader()
{
    static const uint8_t kMagic[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    if (b.size() >= 8 && b.size() < 512 && std::memcmp(b.data(), kMagic, 8) == 0) {
        damage = Formatted("文件头已损坏：文件只有%zu字节，短于512字节的文件头", b.size());
        return EStep::Unreadable;
    }
    if (b.size() < 512 || std::memcmp(b.data(), kMagic, 8) != 0)
        return EStep::Done;
    const uint32_t shift = U16(0x1E);
    if (shift != 9 && shift != 12) {
        damage = Formatted("文件头已损坏：扇区大小（2的%u次方字节）不可用", shift);
        return EStep::Unreadable;
    }
    // The format fixes the size below which a stream lies in the mini stream
    // at 4096 bytes; another figure there (a damaged header) would read
    // every stream from the wrong sectors.
    Put32(0x38, 4096);
    sector = size_t(1) << shift;
    sectors = (b.size() - std::min(b.size(), sector)) / sector;
    return EStep::GoOn;
}

// The FAT's own sectors: the header's 109, then the DIFAT chain.
void CDirectoryMender::FindFatSectors()
{
    const uint32_t fatCount = U32(0x2C);
    for (size_t k = 0; k < 109 && fatSectors.size() < fatCount; ++k)
        fatSectors.push_back(U32(0x4C + 4 * k));
    uint32_t difat = U32(0x44);
    for (size_t hops = 0; fatSectors.size() < fatCount && difat < sectors && hops < sectors; ++hops) {
        const size_t at = OffsetOf(difat);
        for (size_t k = 0; k + 1 < sector / 4 && fatSectors.size() < fatCount; ++k)
            fatSectors.push_back(U32(at + 4 * k));
        difat = U32(at + sector - 4);
    }
}

// See EndLinksBeyond: libgsf reads as many FAT sectors as the header says.
void CDirectoryMender::EndFatLinksBeyond()
{
    const size_t table = std::min<size_t>(fatSectors.size(), U32(0x2C)) * (sector / 4);
    EndLinksBeyond(table, table, &CDirectoryMender::FatAt);
}

// The directory's sectors, in order. Its length is nowhere else: a loop
// is ended where it turns back, and the directory is whole when no link
// of what it holds names an entry beyond it.
EStep CDirectoryMender::ReadDirectoryChain()
{
    SLoop dirLoop;
    dir = FollowFat(U32(0x30), dirLoop);
    if (dirLoop.found && FatAt(dirLoop.from) != npos)
        Put32(FatAt(dirLoop.from), kEndOfChain);
    perSector = sector / 128;
    entries = dir.size() * perSector;
    if (entries == 0)
        return EStep::Done;
    // The root entry has no siblings: libgsf would read what such a link
    // reaches under no storage (and never free it); an entry reached only
    // that way is linked back below like any other no link reaches.
    Put32(EntryAt(0) + 68, kNone);
    Put32(EntryAt(0) + 72, kNone);
    if (dirLoop.found)
        for (uint32_t e = 0; e < entries; ++e) {
            const size_t at = EntryAt(e);
            const uint8_t type = b[at + 66];
            if (type != 1 && type != 2 && type != 5)
                continue;
            for (size_t field : {68, 72, 76}) {
                const uint32_t link = U32(at + field);
                if (link != kNone && link >= entries) {
                    damage = LoopText("目录的扇区链", dirLoop, "扇区") + "，其后的目录未能读出";
                    return EStep::Unreadable;
                }
            }
        }
    return EStep::GoOn;
}

// Every entry reached from the root, and every named one no link reaches
// linked back into its storage's tree. An entry reached from two storages
// (a link damaged into another storage's tree) would be read under the
// storage that reached it first, and be missing where it belongs. Of the
// two links, the one from the storage it does not belong to is cut (it
// belongs to the nearer of the two storages before it in the array, see
// StorageBefore), and the directory is walked again: what the cut leaves
// unreached is linked back where it belongs.
void CDirectoryMender::LinkEveryEntry()
{
    seen.assign(entries, false);
    storageOf.assign(entries, 0);
    reachedBy.assign(entries, 0);
    MendPass();
    for (size_t pass = 0; !crossed.empty() && pass < 16; ++pass) {
        for (const SStep& c : crossed) {
            const uint32_t first = storageOf[c.entry], second = c.storage;
            const bool firstBefore = first < c.entry, secondBefore = second < c.entry;
            const bool toSecond = secondBefore && (!firstBefore || second > first);
            Put32(toSecond ? reachedBy[c.entry] : c.link, kNone);
            if (toSecond)
                break; // the walk that reached it first is gone: walk again
        }
        MendPass();
    }
}

// A stream whose bytes are not in the file is read as lost, and the
// elements beside and below it as they are.
void CDirectoryMender::DropStreamsLongerThanFile()
{
    for (uint32_t e = 1; e < entries; ++e) {
        const size_t at = EntryAt(e);
        if (seen[e] && b[at + 66] == 2 && U32(at + 120) > b.size()) {
            const std::string path = PathOf(e);
            dropped.insert(path);
            ++lost;
            // Named, so the engineer can tell the tool whose data it is.
            losses += (losses.empty() ? "" : "\n") + ("目录已损坏：数据流 " + path + " 记载的长度超出文件");
            Put32(at + 116, kEndOfChain);
            Put32(at + 120, 0);
        }
    }
}

// The chains of the bytes libgsf reads: the mini FAT and the mini stream
// (the root entry's chain, which holds the small streams), each loop ended
// where it holds all it must.
bool CDirectoryMender::FollowMiniChains()
{
    cutoff = U32(0x38);
    SLoop loop;
    // A loop in either chain ends it where it turns back: what lies before
    // it is read, and the small streams with a small sector beyond are lost
    // as they are when the mini stream is cut (below), named.
    miniFat = FollowFat(U32(0x3C), loop);
    if (loop.found) {
        if (miniFat.size() < U32(0x40))
            losses += (losses.empty() ? "" : "\n") + LoopText("小扇区分配表的扇区链", loop, "扇区");
        Put32(FatAt(loop.from), kEndOfChain);
    }
    // The header's count of the mini FAT's sectors is what its chain holds:
    // libgsf refuses the whole file for a count the file cannot hold.
    Put32(0x40, static_cast<uint32_t>(miniFat.size()));
    loop = SLoop();
    rootSize = U32(EntryAt(0) + 120);
    ministream = FollowFat(U32(EntryAt(0) + 116), loop);
    if (loop.found) {
        if (ministream.size() < SectorsFor(rootSize, sector))
            losses += (losses.empty() ? "" : "\n") + LoopText("小数据流所在的扇区链", loop, "扇区");
        Put32(FatAt(loop.from), kEndOfChain);
    }
    perFatSector = sector / 4;
    EndLinksBeyond(miniFat.size() * perFatSector, miniFat.size() * perFatSector, &CDirectoryMender::MiniAt);
    // A mini stream whose chain ends before its size says (cut, or a sector
    // of it freed), or whose size was cut below its chain, holds only the
    // small sectors it reaches: the small streams that lie wholly in them
    // are read, and those with a sector beyond are lost as streams whose
    // chains end early are (see ClaimEverySector), named, whatever else the
    // file holds read as it is.
    if (ministream.size() < SectorsFor(rootSize, sector)) {
        if (!ministream.empty() && FatAt(ministream.back()) != npos)
            Put32(FatAt(ministream.back()), kEndOfChain);
        rootSize = static_cast<uint32_t>(ministream.size() * sector);
        Put32(EntryAt(0) + 120, rootSize);
    }
    miniSectors = std::min(miniFat.size() * perFatSector, static_cast<size_t>(rootSize) / kMini);
    return true;
}

// The directory's chain run into another chain (a FAT entry of it
// damaged) reads that chain's sectors as directory, and the entries past
// the damage are cut off: a stream whose entry is among them is neither
// read nor claimed, so the claims below would not see the two chains
// meet. In a sound file no sector has two FAT entries pointing at it and
// every chain starts where an entry says; a directory sector that another
// chain reaches too, or where another chain starts (an entry reached, or
// one of the directory's entries the damage cut off: they lie in a chain
// that nothing starts any more), is a cross-link of the directory.
bool CDirectoryMender::CheckDirectoryNotCrossed()
{
    if (dir.size() <= 1)
        return true;
    std::vector<uint32_t> preds(sectors, 0), firstPred(sectors, kNone), secondPred(sectors, kNone);
    for (uint32_t s = 0; s < sectors; ++s) {
        const uint32_t n = Next(s);
        if (n >= sectors)
            continue;
        (preds[n]++ == 0 ? firstPred : secondPred)[n] = s;
    }
    // Where chains start, and whose they are.
    std::unordered_map<uint32_t, std::string> startOf;
    startOf.emplace(U32(0x3C), "小扇区分配表的扇区链");
    startOf.emplace(U32(EntryAt(0) + 116), "小数据流所在的扇区链");
    auto bigStream = [&](size_t at) {
        const uint32_t size = U32(at + 120);
        return b[at + 66] == 2 && size >= cutoff && size <= b.size() && Named(at) && b[at + 67] <= 1;
    };
    std::vector<bool> started(sectors, false);
    for (uint32_t e = 1; e < entries; ++e) {
        const size_t at = EntryAt(e);
        if (!bigStream(at) || U32(at + 116) >= sectors)
            continue;
        started[U32(at + 116)] = true;
        if (seen[e])
            startOf.emplace(U32(at + 116), "数据流 " + PathOf(e) + " 的扇区链");
    }
    size_t budget = 2 * sectors;
    for (uint32_t h = 0; h < sectors && budget > 0; ++h) {
        const uint32_t n = Next(h);
        if (preds[h] != 0 || (n >= sectors && n != kEndOfChain) || h == dir.front() || started[h] || startOf.count(h))
            continue;
        SLoop ignored;
        for (uint32_t s : FollowFat(h, ignored)) {
            if (budget-- == 0)
                break;
            for (size_t at = OffsetOf(s); at + 128 <= OffsetOf(s) + sector; at += 128)
                if (bigStream(at) && U32(at + 116) < sectors)
                    startOf.emplace(U32(at + 116), "数据流 " + NameOf(at) + " 的扇区链");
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
    return true;
}

// Which chain holds each sector (and each small sector) it reads: a
// sector two chains hold (a FAT entry damaged into another chain) would
// be read as part of both, and one of them would load another's bytes
// as if whole. Only the sectors a chain reads count: a chain that runs
// on past its bytes into another one reads nothing there. The file's own
// chains first, then every stream reached, each loop ended.
bool CDirectoryMender::ClaimEverySector()
{
    holder.assign(sectors, kNone);
    miniHolder.assign(miniSectors, kNone);
    std::vector<uint32_t> fatOwn;
    for (uint32_t s : fatSectors)
        fatOwn.push_back(s);
    if (!Claim(holder, fatOwn, fatOwn.size(), {"扇区分配表", 0}, "扇区") ||
        !Claim(holder, dir, dir.size(), {"目录的扇区链", 0}, "扇区") ||
        !Claim(holder, miniFat, miniFat.size(), {"小扇区分配表的扇区链", 0}, "扇区") ||
        !Claim(holder, ministream, SectorsFor(rootSize, sector), {"小数据流所在的扇区链", 0}, "扇区"))
        return false;
    for (uint32_t e = 1; e < entries; ++e) {
        const size_t at = EntryAt(e);
        const uint32_t size = U32(at + 120);
        if (!seen[e] || b[at + 66] != 2 || size == 0)
            continue;
        SLoop loop;
        const bool small = size < cutoff;
        const std::vector<uint32_t> chain =
            small ? Follow(
                        U32(at + 116), miniSectors, [this](uint32_t s) { return NextMini(s); }, loop)
                  : FollowFat(U32(at + 116), loop);
        const size_t needed = SectorsFor(size, small ? kMini : sector);
        const char* unit = small ? "小扇区" : "扇区";
        // A loop that turns back before the chain holds its bytes costs
        // only its stream, named.
        if (loop.found && chain.size() < needed) {
            Lose(e, LoopText(("数据流 " + PathOf(e) + " 的扇区链").c_str(), loop, unit));
            continue;
        }
        if (loop.found)
            Put32(small ? MiniAt(loop.from) : FatAt(loop.from), kEndOfChain);
        auto next = [&](uint32_t s) { return small ? NextMini(s) : Next(s); };
        // A sector marked free is held by no chain: a link damaged to it
        // would read its stream's last bytes from whatever lies there.
        if (chain.size() >= needed && next(chain[needed - 1]) == kNone) {
            Lose(e, Formatted("数据流 %s 的扇区链已损坏：%s%u标为未用", PathOf(e).c_str(), unit, chain[needed - 1]));
            continue;
        }
        SClaim who{nullptr, e};
        who.exact = chain.size() == needed && next(chain.back()) == kEndOfChain;
        if (!Claim(small ? miniHolder : holder, chain, needed, std::move(who), unit))
            return false;
        // A chain that ends before the bytes its entry claims loses its
        // stream as a stream longer than the file does: named, with the
        // elements beside it read as they are. (One run into another chain
        // was lost with it just above.)
        if (chain.size() < needed) {
            Release(small ? miniHolder : holder, static_cast<uint32_t>(claims.size() - 1));
            Lose(e, Formatted("数据流 %s 的扇区链已损坏：链中只有%zu字节，应有%u字节", PathOf(e).c_str(),
                              chain.size() * (small ? kMini : sector), size));
        }
    }
    return true;
}

} // namespace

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
// Every chain of sectors the reader follows (the chain of the directory, of
// the mini FAT, of the mini stream and of each stream) ends at a sector it
// already passed: a FAT entry pointing back would have libgsf follow it for
// ever. A chain that turned back after it held all it must (the loop closes
// at its last sector) is ended there and loses nothing; one cut short by its
// loop makes the file unreadable.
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
    CDirectoryMender file(b, lost, damage, dropped, losses, mended);
    if (const EStep step = file.ReadHeader(); step != EStep::GoOn)
        return step == EStep::Done;
    file.FindFatSectors();
    file.EndFatLinksBeyond();
    if (const EStep step = file.ReadDirectoryChain(); step != EStep::GoOn)
        return step == EStep::Done;
    file.LinkEveryEntry();
    file.DropStreamsLongerThanFile();
    return file.FollowMiniChains() && file.CheckDirectoryNotCrossed() && file.ClaimEverySector();
}

} // namespace compound

// Mending the directory of a compound file read into memory, before it is
// read: damage to one field of the directory or the FAT should cost no
// element of the file, and a loop or a cross-link must never have the
// reader follow a chain for ever or load one stream's bytes as another's.
#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include <glib.h>

#include "StreamTree.h"

namespace compound {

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

} // namespace compound

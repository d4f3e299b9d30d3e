// Writing a compound file: the tree handed to libgsf in the order that
// keeps its work in proportion to the elements, the directory's sibling
// trees then balanced in the written file, and the file written whole
// beside the target and renamed over it.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include <gsf/gsf-msole-utils.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-impl.h>
#include <gsf/gsf-output-stdio.h>
#include <gsf/gsf-output.h>

#include "ReplaceFile.h"
#include "StreamTree.h"

namespace compound {

// The system's word on the last failed write of a compound file; 0 when it
// gave none.
int& WriteErrno()
{
    static int err = 0;
    return err;
}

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
// place in the order the elements were made (the root's entry is 0).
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
// not as expected, or (`err` set) a read or write of it failed.
bool BalanceDirectory(FILE* file, int fd, const std::vector<std::vector<uint32_t>>& children, int& err)
{
    if (fflush(file) != 0)
        return false;
    const size_t count = children.size();
    uint8_t header[512];
    const ssize_t got = pread(fd, header, sizeof header, 0);
    if (got != static_cast<ssize_t>(sizeof header)) {
        err = got < 0 ? errno : 0;
        return false;
    }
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
    const ssize_t read = pread(fd, dir.data(), dir.size(), at);
    if (read != static_cast<ssize_t>(dir.size())) {
        err = read < 0 ? errno : 0;
        return false;
    }
    if (dir[66] != 5)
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
    const ssize_t put = pwrite(fd, dir.data(), dir.size(), at);
    if (put != static_cast<ssize_t>(dir.size()))
        err = put < 0 ? errno : ENOSPC;
    return put == static_cast<ssize_t>(dir.size());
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
    int balanceErr = 0;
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
            ok = ok && BalanceDirectory(out.File(), out.Descriptor(), written.children, balanceErr);
        }
        // The compound file closes its sink itself; close it here only when
        // that did not happen.
        if (!gsf_output_is_closed(sink) && !gsf_output_close(sink))
            ok = false;
        g_object_unref(sink);
    }
    if (!ok) {
        // libgsf does not keep the system's word: the stream's first failed
        // write does (a full disk said as such, whatever came after it).
        WriteErrno() = out.Error() ? out.Error() : balanceErr ? balanceErr : ferror(out.File()) && errno ? errno : EIO;
        return false;
    }
    if (!out.Commit()) {
        WriteErrno() = out.Error() ? out.Error() : EIO;
        return false;
    }
    return true;
}

} // namespace compound

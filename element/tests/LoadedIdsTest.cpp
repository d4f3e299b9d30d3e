// Loaded identifiers of the libraries against their stored counters: an
// identifier no writer gives (a damaged byte of it) is refused naming the
// library, while the standard entries that older records hold above their
// counter still load.
#include "AnchorRods.h"
#include "DBolts.h"
#include "ElementTestUtil.h"
#include "PinNail.h"
#include "SBan.h"
#include "StoredReal.h"

#include <cstring>

namespace {

using LoadedIdsTest = ElementTest;

void PokeInt32(std::vector<uint8_t>& bytes, size_t at, int32_t v)
{
    std::memcpy(&bytes[at], &v, 4);
}

void PokeInt64(std::vector<uint8_t>& bytes, size_t at, int64_t v)
{
    std::memcpy(&bytes[at], &v, 8);
}

// The identifier of an entry stored with its key at entryAt: after the
// key's length, its bytes and its zero.
size_t IdAfterKey(const std::vector<uint8_t>& bytes, size_t entryAt)
{
    int32_t n = 0;
    std::memcpy(&n, &bytes[entryAt], 4);
    return entryAt + 4 + static_cast<size_t>(n) + 1;
}

// Where the k-th (from 1) of the entries stored with their keys from
// first on starts: past the records of those before it.
template <class It>
size_t EntryAt(It it, size_t first, int k)
{
    size_t at = first;
    for (int i = 1; i < k; ++it, ++i) {
        CStream s = CStream::CreateMemory();
        (*it)->SaveContent(s);
        at += s.GetBytes().size();
    }
    return at;
}

// The identifier of a set's k-th library: the set's record starts with the
// library count.
template <class Set>
size_t LibIdAt(const std::vector<uint8_t>& bytes, const Set& set, int k)
{
    return IdAfterKey(bytes, EntryAt(set.GetLibList().begin(), 4, k));
}

// Loads the record into a fresh object; the refusal's reason, or "" when
// it loaded.
template <class T>
std::string RefusalOf(const std::vector<uint8_t>& bytes, T&& loaded)
{
    CStream s = CStream::FromBytes(bytes);
    try {
        loaded.Load(s);
    } catch (const char*) {
        const CString why = TakeRefusedReal();
        return why.IsEmpty() ? std::string("(bare)") : why.str();
    }
    return "";
}

template <class T>
std::string RefusalOf(const std::vector<uint8_t>& bytes)
{
    return RefusalOf(bytes, T());
}

// Where entry k's identifier is stored in the record of the set's library
// lib (libOf finds it): past the library's identifier and its entry count.
template <class Set, class LibOf>
size_t EntryIdAt(const std::vector<uint8_t>& bytes, const Set& set, int lib, int k, LibOf libOf)
{
    const size_t entries = LibIdAt(bytes, set, lib) + 8 + 4;
    return IdAfterKey(bytes, EntryAt(libOf(set, lib)->GetBeginDBolt(), entries, k));
}

struct EntryCase {
    std::string what;
    std::vector<uint8_t> bytes;
    std::string said; // the reason of the refusal; "" when it loads
    std::string (*refusal)(const std::vector<uint8_t>&);
};

// The cases of entry 6 of one library of a default set (not its default
// entry, whose loss is refused on its own): its identifier's second byte
// read as an empty text's length and moved from 0 to 1, as a damage
// campaign found it on entry 5 (6 reads as 262), below 1, and the largest
// of the standard identifiers, which loads.
template <class Set, class LibOf>
void AddEntryCases(std::vector<EntryCase>& cases, const char* family, int lib, int64_t standard,
                   const std::string& entries, LibOf libOf)
{
    Set sound;
    const std::vector<uint8_t> bytes = qdtest::SaveToBytes(sound);
    const size_t at = EntryIdAt(bytes, sound, lib, 6, libOf);
    ASSERT_EQ(bytes[at], 6) << family;
    const std::string bound = "，应在1到" + std::to_string(standard) + "之间";
    auto add = [&](const char* what, const std::string& said) {
        cases.push_back(
            {std::string(family) + " " + what, bytes, said.empty() ? said : entries + said + bound, &RefusalOf<Set>});
        return &cases.back().bytes;
    };
    add("sound", "");
    PokeInt32(*add("moved", "第6项的标识号为262"), at + 1, 1);
    PokeInt64(*add("negative", "第6项的标识号为-6"), at, -6);
    PokeInt64(*add("zero", "第6项的标识号为0"), at, 0);
    PokeInt64(*add("standard", ""), at, standard);
}

TEST_F(LoadedIdsTest, EntryIdentifierNoWriterGivesIsRefusedNamingTheLibrary)
{
    std::vector<EntryCase> cases;
    // The friction-type bolt library (library 4) counts 9; the standard
    // bolts run to 16 (8 diameters, two a diameter in type C).
    AddEntryCases<CDBoltLibs>(cases, "bolts", 4, 16, "螺栓库“摩擦型高强螺栓库”的螺栓",
                              [](const CDBoltLibs& s, int id) { return s.GetDBolts(id); });
    // Library 2 (hooked ends) counts 10; the standard rods run to 32 (end
    // types 2 and 3: 16 diameters of the table, positions 13 to 28, two
    // grades each).
    CAnchorRodLibs rods;
    AddEntryCases<CAnchorRodLibs>(cases, "anchor rods", 2, 32,
                                  "锚栓库“" + rods.GetAnchorRods(2)->GetLibName().str() + "”的锚栓",
                                  [](const CAnchorRodLibs& s, int id) { return s.GetAnchorRods(id); });
    for (const EntryCase& c : cases)
        EXPECT_EQ(c.refusal(c.bytes), c.said) << c.what;
}

// A type C library regenerated in a record whose counter stayed at the 8
// bolts it was made with: its standard bolts 9 to 16 stand above the
// counter, and it loads with the counter raised past them.
TEST_F(LoadedIdsTest, StandardBoltsAboveAnOlderCounterStillLoad)
{
    CDBolts lib(3, true);
    ASSERT_EQ(lib.GetDBoltNum(), 16u);
    std::vector<uint8_t> bytes = qdtest::SaveToBytes(lib);
    // The counter follows the bolts and the name.
    const size_t name = EntryAt(lib.GetBeginDBolt(), 8 + 4, 17);
    int32_t n = 0;
    std::memcpy(&n, &bytes[name], 4);
    const size_t counter = name + 4 + static_cast<size_t>(n) + 1;
    ASSERT_EQ(bytes[counter], 16);
    PokeInt64(bytes, counter, 8);
    CStream s = CStream::FromBytes(bytes);
    CDBolts loaded(1, false);
    ASSERT_NO_THROW(loaded.Load(s));
    EXPECT_EQ(loaded.GetDBoltNum(), 16u);
    EXPECT_EQ(loaded.GetIDCounter(), 16);

    // One past the standard bolts is refused.
    PokeInt64(bytes, IdAfterKey(bytes, EntryAt(lib.GetBeginDBolt(), 8 + 4, 16)), 17);
    EXPECT_EQ(RefusalOf(bytes, CDBolts(1, false)), "螺栓库“C级普通螺栓库”的螺栓第16项的标识号为17，应在1到16之间");
}

// Every set read by the shared set reader: library 2's identifier with its
// second byte moved to 1 (258) is above the set's counter, which the
// default set keeps at its count.
template <class Set>
void ExpectSecondLibraryMovedIsRefused(const char* family)
{
    SCOPED_TRACE(family);
    Set sound;
    std::vector<uint8_t> bytes = qdtest::SaveToBytes(sound);
    ASSERT_EQ(RefusalOf<Set>(bytes), "");
    const size_t at = LibIdAt(bytes, sound, 2);
    ASSERT_EQ(bytes[at], 2);
    PokeInt32(bytes, at + 1, 1);
    const std::string said = RefusalOf<Set>(bytes);
    EXPECT_EQ(said.rfind("各库中第2项的标识号为258，应在1到", 0), 0u) << said;
}

TEST_F(LoadedIdsTest, LibraryIdentifierAboveTheSetCounterIsRefusedInEverySet)
{
    ExpectSecondLibraryMovedIsRefused<CDBoltLibs>("bolts");
    ExpectSecondLibraryMovedIsRefused<CAnchorRodLibs>("anchor rods");
    ExpectSecondLibraryMovedIsRefused<CPinNailLib>("studs");
    ExpectSecondLibraryMovedIsRefused<CSBansLib>("part plates");
}

} // namespace

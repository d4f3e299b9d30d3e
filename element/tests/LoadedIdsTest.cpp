// Loaded identifiers of the libraries against their stored counters: an
// identifier no writer gives (a damaged byte of it) is refused naming the
// library, while the standard entries that older records hold above their
// counter still load.
#include "AnchorRods.h"
#include "Crane.h"
#include "DBolts.h"
#include "ElementTestUtil.h"
#include "PinNail.h"
#include "SBBan.h"
#include "SBBeam.h"
#include "SBCol.h"
#include "SBHor.h"
#include "SBRoundCol.h"
#include "SBan.h"
#include "SPlate.h"
#include "Soil.h"
#include "StoredReal.h"

#include <cstring>
#include <type_traits>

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

// The cases of entry k (identifier k, stored at at) of a sound record that
// Load reads: its identifier's second byte read as an empty text's length
// and moved from 0 to 1, as a damage campaign found it on a bolt (k + 256),
// below 1, and, when standardLoads, the largest of the standard
// identifiers (most), which loads.
template <class T>
void AddIdCases(std::vector<EntryCase>& cases, const char* family, const std::vector<uint8_t>& bytes, size_t at, int k,
                int64_t most, bool standardLoads, const std::string& entries)
{
    ASSERT_EQ(bytes[at], k) << family;
    const std::string bound = "，应在1到" + std::to_string(most) + "之间";
    auto add = [&](const char* what, const std::string& said) {
        cases.push_back(
            {std::string(family) + " " + what, bytes, said.empty() ? said : entries + said + bound, &RefusalOf<T>});
        return &cases.back().bytes;
    };
    const std::string item = "第" + std::to_string(k) + "项的标识号为";
    add("sound", "");
    PokeInt32(*add("moved", item + std::to_string(k + 256)), at + 1, 1);
    PokeInt64(*add("negative", item + std::to_string(-k)), at, -k);
    PokeInt64(*add("zero", item + "0"), at, 0);
    if (standardLoads)
        PokeInt64(*add("standard", ""), at, most);
}

// Entry 6 of one library of a default set (not its default entry, whose
// loss is refused on its own).
template <class Set, class LibOf>
void AddEntryCases(std::vector<EntryCase>& cases, const char* family, int lib, int64_t standard,
                   const std::string& entries, LibOf libOf)
{
    Set sound;
    const std::vector<uint8_t> bytes = qdtest::SaveToBytes(sound);
    AddIdCases<Set>(cases, family, bytes, EntryIdAt(bytes, sound, lib, 6, libOf), 6, standard, true, entries);
}

// The bytes the entries from it to end take.
template <class It>
size_t EntriesSize(It it, It end)
{
    size_t n = 0;
    for (; it != end; ++it) {
        CStream s = CStream::CreateMemory();
        (*it)->SaveContent(s);
        n += s.GetBytes().size();
    }
    return n;
}

// Where entry k's identifier is stored in the record of the set's library
// lib, whose entries are followed by trailer bytes of its own.
template <class Set, class Lib>
size_t IdBeforeTrailer(const std::vector<uint8_t>& bytes, const Set& set, int lib, const Lib& l, size_t trailer, int k)
{
    const size_t end = EntryAt(set.GetLibList().begin(), 4, lib + 1);
    const size_t first = end - trailer - EntriesSize(l.begin(), l.end());
    return IdAfterKey(bytes, EntryAt(l.begin(), first, k));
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

    // The crane file numbers its 88 cranes 1 to 88; the list counts 88.
    {
        CCranes cranes;
        const std::vector<uint8_t> bytes = qdtest::SaveToBytes(cranes);
        const size_t at = IdAfterKey(bytes, EntryAt(cranes.GetBeginCrane(), 4, 6));
        AddIdCases<CCranes>(cases, "cranes", bytes, at, 6, 88, false, "吊车库的吊车");
    }
    // The deck table's 20 decks hold 11 to 20 and 45 to 54; read by type,
    // thickness, height and pitch, entry 6 is 47.
    {
        CSPlates decks;
        const std::vector<uint8_t> bytes = qdtest::SaveToBytes(decks);
        const size_t at = IdAfterKey(bytes, EntryAt(decks.GetBeginSPlate(), 4, 6));
        ASSERT_EQ(bytes[at], 47);
        cases.push_back(
            {"decks moved", bytes, "压型钢板库的压型钢板第6项的标识号为303，应在1到54之间", &RefusalOf<CSPlates>});
        PokeInt32(cases.back().bytes, at + 1, 1);
    }
    // The stud set's library 2 holds the 8 studs of the encased table and
    // counts 8; the composite table's 7 rows give 40 (6 spacings each, the
    // 100 mm one left out for the two rows of 22 mm studs), which a library
    // reset to them holds.
    {
        CPinNailLib studs;
        const std::vector<uint8_t> bytes = qdtest::SaveToBytes(studs);
        const CPinNails& lib = *studs.GetPinNails(2);
        std::vector<CPtr<CPinNail>> list(lib.GetBeginPinNail(), lib.GetEndPinNail());
        ASSERT_EQ(list.size(), 8u);
        const size_t at = IdBeforeTrailer(bytes, studs, 2, list, 8 + 8 + 4, 6);
        AddIdCases<CPinNailLib>(cases, "studs", bytes, at, 6, 40, true, "栓钉库“型钢砼栓钉库”的栓钉");
    }
    // The part-plate set's Q235 library holds 19 plates and counts 19; the
    // default library gives each of the project's 8 steels 19 plates: 152.
    {
        CSBansLib plates;
        const std::vector<uint8_t> bytes = qdtest::SaveToBytes(plates);
        const CSBans& lib = *plates.GetSBans(2);
        std::vector<CPtr<CSBan>> list(lib.GetBeginSBan(), lib.GetEndSBan());
        ASSERT_EQ(list.size(), 19u);
        const size_t at = IdBeforeTrailer(bytes, plates, 2, list, 8 + 8 + 4, 6);
        AddIdCases<CSBansLib>(cases, "part plates", bytes, at, 6, 152, true, "零件钢板库“Q235钢板库”的零件钢板");
    }
    // The default profile's 3 layers, counting 3: its entries follow its
    // identifier and their count.
    {
        CSoilsLib soils;
        const std::vector<uint8_t> bytes = qdtest::SaveToBytes(soils);
        const CSoils& lib = *soils.GetSoils(1);
        const size_t at = IdAfterKey(bytes, EntryAt(lib.GetBeginSoil(), LibIdAt(bytes, soils, 1) + 8 + 4, 3));
        AddIdCases<CSoilsLib>(cases, "soils", bytes, at, 3, 3, false, "地基“缺省地基”的土层");
    }
    for (const EntryCase& c : cases)
        EXPECT_EQ(c.refusal(c.bytes), c.said) << c.what;
}

// A deck library stored with the counter the table's 20 decks once gave
// it: decks 45 to 54 stand above it and load, one past them does not.
TEST_F(LoadedIdsTest, StandardDecksAboveAnOlderCounterStillLoad)
{
    CSPlates decks;
    std::vector<uint8_t> bytes = qdtest::SaveToBytes(decks);
    // The counter, the default and the position close the record.
    const size_t counter = bytes.size() - 8 - 8 - 4;
    ASSERT_EQ(bytes[counter], 54);
    PokeInt64(bytes, counter, 20);
    EXPECT_EQ(RefusalOf<CSPlates>(bytes), "");
    PokeInt64(bytes, IdAfterKey(bytes, EntryAt(decks.GetBeginSPlate(), 4, 20)), 55);
    EXPECT_EQ(RefusalOf<CSPlates>(bytes), "压型钢板库的压型钢板第20项的标识号为55，应在1到54之间");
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
void ExpectLibraryMovedIsRefused(const char* family, int k = 2, const char* in = "各库中")
{
    SCOPED_TRACE(family);
    Set sound;
    std::vector<uint8_t> bytes = qdtest::SaveToBytes(sound);
    ASSERT_EQ(RefusalOf<Set>(bytes), "");
    const size_t at = LibIdAt(bytes, sound, k);
    ASSERT_EQ(bytes[at], k);
    PokeInt32(bytes, at + 1, 1);
    const std::string said = RefusalOf<Set>(bytes);
    const std::string item = std::string(in) + "第" + std::to_string(k) + "项的标识号为" + std::to_string(k + 256);
    EXPECT_EQ(said.rfind(item + "，应在1到", 0), 0u) << said;
}

// The schemes of a default reinforcement library, read on their own: its
// record holds its identifier and the scheme count before the schemes, and
// the schemes take identifiers under the library's counter.
template <class Set>
void AddSchemeCases(std::vector<EntryCase>& cases, const char* family)
{
    Set set;
    auto& lib = **set.GetLibList().begin();
    std::vector<uint8_t> bytes = qdtest::SaveToBytes(lib);
    ASSERT_GE(lib.GetSchemeList().size(), 2u) << family;
    const size_t at = IdAfterKey(bytes, EntryAt(lib.GetSchemeList().begin(), 8 + 4, 2));
    AddIdCases<std::decay_t<decltype(lib)>>(cases, family, bytes, at, 2, lib.GetIDCounter(), false,
                                            "配筋方案库“" + lib.GetName().str() + "”的");
}

TEST_F(LoadedIdsTest, SchemeIdentifierNoWriterGivesIsRefusedNamingTheLibrary)
{
    std::vector<EntryCase> cases;
    AddSchemeCases<CSBBansLib>(cases, "plate schemes");
    AddSchemeCases<CSBBeamsLib>(cases, "beam schemes");
    AddSchemeCases<CSBColsLib>(cases, "column schemes");
    for (const EntryCase& c : cases)
        EXPECT_EQ(c.refusal(c.bytes), c.said) << c.what;
}

TEST_F(LoadedIdsTest, LibraryIdentifierAboveTheSetCounterIsRefusedInEverySet)
{
    ExpectLibraryMovedIsRefused<CDBoltLibs>("bolts");
    ExpectLibraryMovedIsRefused<CAnchorRodLibs>("anchor rods");
    ExpectLibraryMovedIsRefused<CPinNailLib>("studs");
    ExpectLibraryMovedIsRefused<CSBansLib>("part plates");
    // The sets with readers of their own: the default soil set holds one
    // profile.
    ExpectLibraryMovedIsRefused<CSoilsLib>("soils", 1, "各地基中");
    ExpectLibraryMovedIsRefused<CSBBansLib>("plate bars");
    ExpectLibraryMovedIsRefused<CSBBeamsLib>("beam bars");
    ExpectLibraryMovedIsRefused<CSBColsLib>("column bars");
    ExpectLibraryMovedIsRefused<CSBHorsLib>("horizontal bars");
    ExpectLibraryMovedIsRefused<CSBRoundColsLib>("round column bars");
}

} // namespace

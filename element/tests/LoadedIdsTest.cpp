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
std::string RefusalOf(const std::vector<uint8_t>& bytes, T loaded = T())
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

// Where bolt k's identifier is stored in the record of the set's library
// lib: past the library's identifier and its bolt count.
size_t BoltIdAt(const std::vector<uint8_t>& bytes, const CDBoltLibs& set, int lib, int k)
{
    const size_t bolts = LibIdAt(bytes, set, lib) + 8 + 4;
    return IdAfterKey(bytes, EntryAt(set.GetDBolts(lib)->GetBeginDBolt(), bolts, k));
}

TEST_F(LoadedIdsTest, BoltIdentifierNoWriterGivesIsRefusedNamingTheLibrary)
{
    CDBoltLibs sound;
    const std::vector<uint8_t> bytes = qdtest::SaveToBytes(sound);
    ASSERT_EQ(RefusalOf<CDBoltLibs>(bytes), "");
    const size_t at = BoltIdAt(bytes, sound, 4, 5);
    ASSERT_EQ(bytes[at], 5);

    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* said;
    };
    std::vector<Case> cases;
    // As a damage campaign found it: the identifier's second byte read as
    // an empty text's length, moved from 0 to 1: bolt 5 of the library
    // counting 9 reads as 261.
    cases.push_back({"261", bytes, "螺栓库“摩擦型高强螺栓库”的螺栓第5项的标识号为261，应在1到16之间"});
    PokeInt32(cases.back().bytes, at + 1, 1);
    cases.push_back({"-5", bytes, "螺栓库“摩擦型高强螺栓库”的螺栓第5项的标识号为-5，应在1到16之间"});
    PokeInt64(cases.back().bytes, at, -5);
    cases.push_back({"0", bytes, "螺栓库“摩擦型高强螺栓库”的螺栓第5项的标识号为0，应在1到16之间"});
    PokeInt64(cases.back().bytes, at, 0);
    // Within the standard identifiers: a value, not a form, and loaded.
    cases.push_back({"16", bytes, ""});
    PokeInt64(cases.back().bytes, at, 16);
    for (const Case& c : cases)
        EXPECT_EQ(RefusalOf<CDBoltLibs>(c.bytes), c.said) << c.what;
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

// Every stored count of the joint elements (bolt lines of a segment and of a
// rectangular group, anchor rods, middle bars, studs, anchor bars) is held
// to what its element holds when read: a damaged count is refused with the
// stream's read error, so no check loops 2147483647 times over it, while the
// bounds themselves load.
#include <climits>
#include <cstring>
#include <functional>
#include <vector>

#include "AnchorRodGroup.h"
#include "BarGroup.h"
#include "BaseTestSupport.h"
#include "BoltGroupRect.h"
#include "MJGroup.h"
#include "PinnailGroup.h"

namespace {

using Bytes = std::vector<uint8_t>;

struct SCount {
    const char* what;
    int32_t least, most;
    // The element's record with the count set to n.
    std::function<Bytes(int32_t n)> saved;
    // Reads a record into a new element.
    std::function<void(CStream&)> load;
};

// The record of a new group with a count set to n.
template <class G, class Set>
std::function<Bytes(int32_t)> SavedWith(Set set)
{
    return [set](int32_t n) {
        G g;
        set(g, n);
        return qdtest::SaveToBytes(g);
    };
}

template <class E>
std::function<void(CStream&)> LoadInto()
{
    return [](CStream& in) {
        E e;
        e.Load(in);
    };
}

// The offset of the count: the last byte two records with counts that
// differ in their low byte alone differ in (stored little-endian).
size_t CountAt(const SCount& c)
{
    const Bytes a = c.saved(c.least + 1), b = c.saved(c.least + 2);
    EXPECT_EQ(a.size(), b.size()) << c.what;
    size_t at = a.size();
    while (at > 0 && a[at - 1] == b[at - 1])
        --at;
    EXPECT_GE(at, 1u) << c.what;
    return at - 1;
}

using StoredCountsTest = BaseTest;

TEST_F(StoredCountsTest, EveryCountOfEveryElementIsHeldToWhatItHoldsWhenRead)
{
    using Bolts = CBoltGroup;
    using Rect = CBoltGroupRect;
    using Rods = CAnchorRodGroup;
    using Studs = CPinnailGroup;
    const auto segment = [](bool rows) {
        return [rows](Bolts& g, int32_t n) {
            g.AddRow(rows ? n : 2);
            g.AddRowDist(75.0);
            g.AddCol(rows ? 2 : n);
            g.AddColDist(100.0);
        };
    };
    const auto studs = [](bool rows, int dir) {
        return [rows, dir](Studs& g, int32_t n) {
            g.SetBoth(true);
            rows ? g.SetRowNum(n, dir) : g.SetColNum(n, dir);
        };
    };
    const int32_t lines = CBoltGroup::kMostLines, rods = Rods::kMostLines, bars = CBarGroup::kMostBars;
    const SCount counts[] = {
        {"bolt rows of a segment", 0, lines, SavedWith<Bolts>(segment(true)), LoadInto<Bolts>()},
        {"bolt columns of a segment", 0, lines, SavedWith<Bolts>(segment(false)), LoadInto<Bolts>()},
        {"rows of a rectangular bolt group", 0, lines,
         SavedWith<Rect>([](Rect& g, int32_t n) { g.Set(n, 2, 75.0, 100.0); }), LoadInto<Rect>()},
        {"columns of a rectangular bolt group", 0, lines,
         SavedWith<Rect>([](Rect& g, int32_t n) { g.Set(2, n, 75.0, 100.0); }), LoadInto<Rect>()},
        {"anchor rod rows", 1, rods, SavedWith<Rods>([](Rods& g, int32_t n) { g.SetRowNum(n); }), LoadInto<Rods>()},
        {"anchor rod columns", 1, rods, SavedWith<Rods>([](Rods& g, int32_t n) { g.SetColNum(n); }), LoadInto<Rods>()},
        {"X middle bars", 0, bars, SavedWith<CBarGroup>([](CBarGroup& g, int32_t n) { g.SetXNum(n); }),
         LoadInto<CBarGroup>()},
        {"Y middle bars", 0, bars, SavedWith<CBarGroup>([](CBarGroup& g, int32_t n) { g.SetYNum(n); }),
         LoadInto<CBarGroup>()},
        {"X stud rows", 0, PINGROUP_PARA::kMostRows, SavedWith<Studs>(studs(true, 0)), LoadInto<Studs>()},
        {"X stud columns", 0, PINGROUP_PARA::kMostCols, SavedWith<Studs>(studs(false, 0)), LoadInto<Studs>()},
        {"Y stud rows", 0, PINGROUP_PARA::kMostRows, SavedWith<Studs>(studs(true, 1)), LoadInto<Studs>()},
        {"Y stud columns", 0, PINGROUP_PARA::kMostCols, SavedWith<Studs>(studs(false, 1)), LoadInto<Studs>()},
        {"anchor bar rows", 1, CMJGroup::kMaxCount, SavedWith<CMJGroup>([](CMJGroup& g, int32_t n) { g.SetRowNum(n); }),
         LoadInto<CMJGroup>()},
        {"anchor bar columns", 1, CMJGroup::kMaxCount,
         SavedWith<CMJGroup>([](CMJGroup& g, int32_t n) { g.SetColNum(n); }), LoadInto<CMJGroup>()},
    };
    for (const SCount& c : counts) {
        SCOPED_TRACE(c.what);
        const size_t at = CountAt(c);
        const Bytes good = c.saved(c.least + 1);
        const auto with = [&](int32_t n) {
            Bytes b = good;
            std::memcpy(&b[at], &n, sizeof n);
            return b;
        };
        for (const int32_t bad : {INT32_MIN, -1, c.least - 1, c.most + 1, INT32_MAX}) {
            if (bad >= c.least && bad <= c.most)
                continue;
            SCOPED_TRACE(bad);
            CStream in = CStream::FromBytes(with(bad));
            try {
                c.load(in);
                ADD_FAILURE() << "a count of " << bad << " was read";
            } catch (const char* text) {
                EXPECT_STREQ(text, CStream::ReadErrorText);
            }
        }
        for (const int32_t held : {c.least, c.most}) {
            SCOPED_TRACE(held);
            CStream in = CStream::FromBytes(with(held));
            EXPECT_NO_THROW(c.load(in));
            EXPECT_EQ(in.GetRemaining(), 0u);
        }
    }
}

} // namespace

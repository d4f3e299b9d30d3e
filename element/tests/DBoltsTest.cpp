// The library pattern, on the bolt family, and the bolt libraries.
#include "DBolts.h"
#include "ElementTestUtil.h"
#include "Mat.h"

namespace {

using DBoltsTest = ElementTest;

CDBolt BoltOf(int d, int64_t id = 0)
{
    CDBolt b(4);
    b.Setd(d, 4);
    b.SetID(id);
    return b;
}

std::vector<int64_t> Ids(const CDBolts& lib)
{
    std::vector<int64_t> ids;
    for (auto it = lib.GetBeginDBolt(); it != lib.GetEndDBolt(); ++it)
        ids.push_back((*it)->GetID());
    return ids;
}

TEST_F(DBoltsTest, AddGivesCounterPlusOneOrKeepsItsIdentifier)
{
    CDBolts lib(4, true);
    ASSERT_EQ(lib.GetDBoltNum(), 8u);
    // Counter 16: identifier 0 takes 17.
    for (int i = 0; i < 8; ++i)
        lib.AddDBolt(BoltOf(36));
    EXPECT_EQ(lib.GetIDCounter(), 16);
    CPtr<CDBolt> added = lib.AddDBolt(BoltOf(39));
    EXPECT_EQ(added->GetID(), 17);
    EXPECT_EQ(lib.GetIDCounter(), 17);

    // A stored identifier is overwritten in place; earlier holders see it.
    CPtr<CDBolt> held = lib.GetDBolt(3);
    CPtr<CDBolt> again = lib.AddDBolt(BoltOf(42, 3));
    EXPECT_EQ(lib.GetDBoltNum(), 17u);
    EXPECT_EQ(again.get(), held.get());
    EXPECT_EQ(held->Getd(), 42);
    EXPECT_EQ(Ids(lib)[2], 3);

    // A new explicit identifier is kept, and the counter rises to it, so a
    // later identifier 0 cannot repeat it.
    lib.AddDBolt(BoltOf(45, 30));
    EXPECT_EQ(lib.GetIDCounter(), 30);
    EXPECT_EQ(lib.AddDBolt(BoltOf(48))->GetID(), 31);
    lib.AddDBolt(BoltOf(48, 20));
    EXPECT_EQ(lib.GetIDCounter(), 31) << "a lower identifier leaves the counter";
    EXPECT_EQ(lib.AddDBolt(BoltOf(48))->GetID(), 32);
}

TEST_F(DBoltsTest, IdentifierCounterStaysAboveEveryHeldIdentifier)
{
    // Generation into a library whose counter lags behind.
    CDBolts lib(1, false);
    EXPECT_EQ(lib.GetIDCounter(), 0);
    lib.GenDBolts();
    EXPECT_GE(lib.GetIDCounter(), 8);
    EXPECT_EQ(lib.AddDBolt(BoltOf(20))->GetID(), 9);

    // Assignment.
    CDBolts copy(2, false);
    copy = lib;
    EXPECT_EQ(copy.AddDBolt(BoltOf(20))->GetID(), 10);

    // A loaded record whose counter is below its identifiers.
    CStream s = CStream::CreateMemory();
    lib.Save(s);
    std::vector<uint8_t> bytes = s.GetBytes();
    // The counter follows the name: read the record up to there.
    CStream r = CStream::FromBytes(bytes);
    int64_t id;
    int32_t n;
    r >> id >> n;
    for (int i = 0; i < n; ++i) {
        CString key;
        CDBolt b;
        r >> key;
        b.Load(r);
    }
    CString name;
    r >> name;
    const size_t counterAt = r.GetPosition();
    for (int i = 0; i < 8; ++i)
        bytes[counterAt + i] = 0;
    CStream low = CStream::FromBytes(bytes);
    CDBolts loaded(1, false);
    loaded.Load(low);
    EXPECT_EQ(loaded.GetIDCounter(), 9);
    EXPECT_EQ(loaded.AddDBolt(BoltOf(20))->GetID(), 10);
}

TEST_F(DBoltsTest, RemoveEmptiesEveryHolderAndClearsCurrentOnly)
{
    CDBolts lib(4, true);
    lib.SetCurDBolt(5);
    CPtr<CDBolt> designHolder = lib.GetDBolt(5);
    // The same bolt object in a second list.
    CPtrlist<CDBolt> other;
    other.push_back(designHolder);

    CPtr<CDBolt> removed = lib.RemoveDBolt(5);
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->Getd(), 22);
    EXPECT_EQ(removed.GetCount(), 1);
    EXPECT_FALSE(designHolder) << "a design's holder is emptied";
    EXPECT_TRUE(other.empty()) << "and the bolt leaves every list";
    EXPECT_EQ(lib.GetDBoltNum(), 7u);
    EXPECT_EQ(lib.GetCurDBolt().get(), nullptr);
    EXPECT_FALSE(lib.RemoveDBolt(5));

    // The default identifier survives its element.
    lib.SetCurDBolt(6);
    lib.RemoveDBolt(4);
    EXPECT_EQ(lib.GetDefaultId(), 4);
    EXPECT_EQ(lib.GetDefaultDBolt().get(), nullptr);
    EXPECT_EQ(lib.GetCurDBolt()->GetID(), 6) << "the current follows its entry";
    lib.AddDBolt(BoltOf(64, 4));
    EXPECT_EQ(lib.GetDefaultDBolt()->Getd(), 64);
}

TEST_F(DBoltsTest, LookupsAnswerMissingEntriesWithEmptyPointers)
{
    CDBolts empty(4, false);
    EXPECT_FALSE(empty.GetDBolt(1));
    EXPECT_FALSE(empty.GetCurDBolt());
    EXPECT_FALSE(empty.GetDefaultDBolt());
    empty.SetCurDBolt(3);
    EXPECT_FALSE(empty.GetCurDBolt());

    CDBolts lib(4, true);
    EXPECT_FALSE(lib.GetCurDBolt()) << "a generated library has no current bolt";
    EXPECT_EQ(lib.GetDefaultDBolt()->GetID(), 4);
    lib.SetCurDBolt(7);
    EXPECT_EQ(lib.GetCurDBolt()->Getd(), 27);
    lib.SetCurDBolt(99);
    EXPECT_FALSE(lib.GetCurDBolt());
}

TEST_F(DBoltsTest, IsAlreadyExistLeavesOutTheSameIdentifierInLibrariesOnly)
{
    CDBolts lib(4, true);
    CPtr<CDBolt> own = lib.GetDBolt(2);
    EXPECT_FALSE(lib.IsAlreadyExist(own)) << "not a duplicate of itself";
    CPtr<CDBolt> copy(new CDBolt(*own));
    copy->SetID(0);
    EXPECT_TRUE(lib.IsAlreadyExist(copy));
    copy->SetMatGrade(4);
    EXPECT_FALSE(lib.IsAlreadyExist(copy));
    EXPECT_FALSE(CDBolts(4, false).IsAlreadyExist(copy));

    CDBoltLibs libs;
    CPtr<CDBolts> first = libs.GetDBolts(1);
    EXPECT_TRUE(libs.IsAlreadyExist(first)) << "the set compares with every library";
}

TEST_F(DBoltsTest, GetLibByNameLeavesOutTheGivenIdentifier)
{
    CDBoltLibs libs;
    const CString name = libs.GetDBolts(1)->GetBoltsName();
    EXPECT_STREQ(name, "A级普通螺栓库");
    EXPECT_FALSE(libs.GetLibByName(name, 1));
    EXPECT_EQ(libs.GetLibByName(name, 0)->GetID(), 1);
    EXPECT_FALSE(libs.GetLibByName("a级普通螺栓库", 0));

    // Of two libraries with one name the last wins.
    CDBolts dup(1, false);
    CPtr<CDBolts> added = libs.AddDBolts(dup);
    EXPECT_EQ(added->GetID(), 6);
    EXPECT_EQ(libs.GetLibByName(name, 0)->GetID(), 6);
    EXPECT_EQ(libs.GetLibByName(name, 6)->GetID(), 1);
    // The look-up by name alone, first match, that other families use.
    EXPECT_EQ(libs.GetLibList().FindByName(name, false, DBoltLibsTraits::NameOf)->GetID(), 1);
    EXPECT_EQ(libs.GetLibList().FindByName(name, true, DBoltLibsTraits::NameOf)->GetID(), 6);
}

TEST_F(DBoltsTest, AssignmentCopiesDeeplyAndComparisonIsByIdentity)
{
    CDBolts lib(5, true);
    lib.SetCurDBolt(6);
    lib.SetDBoltsName("我的螺栓库");
    lib.SetFriction(0.33, 2);
    CDBolts copy(1, false);
    copy = lib;
    EXPECT_TRUE(copy != lib) << "equal copies are not the same bolts";
    EXPECT_EQ(copy.GetDBoltNum(), 8u);
    EXPECT_EQ(copy.GetCurDBolt()->GetID(), 6);
    EXPECT_NE(copy.GetCurDBolt().get(), lib.GetCurDBolt().get());
    EXPECT_EQ(copy.GetDefaultId(), 4);
    EXPECT_EQ(copy.GetIDCounter(), lib.GetIDCounter());
    EXPECT_STREQ(copy.GetBoltsName(), "我的螺栓库");
    EXPECT_DOUBLE_EQ(copy.GetFriction(15, 4, 5).toD(), 0.33);
    EXPECT_TRUE(copy.Comp(copy));

    CDBolts a(4, false), b(4, false);
    EXPECT_TRUE(a == b);
    b.SetSurface(3);
    EXPECT_TRUE(a != b);

    CDBoltLibs libs;
    CDBoltLibs libsCopy(libs);
    EXPECT_TRUE(libs == libs);
    EXPECT_TRUE(libsCopy != libs);
    EXPECT_EQ(libsCopy.GetCurDBolts()->GetID(), 4);
    EXPECT_EQ(libsCopy.GetDBoltsNum(), 5u);
}

TEST_F(DBoltsTest, DefaultSetHoldsFiveGeneratedLibraries)
{
    CDBoltLibs libs;
    ASSERT_EQ(libs.GetDBoltsNum(), 5u);
    EXPECT_EQ(libs.GetIDCounter(), 5);
    EXPECT_EQ(libs.GetDefaultId(), 4);
    EXPECT_EQ(libs.GetCurDBolts()->GetID(), 4);
    EXPECT_EQ(libs.GetDefaultDBolts()->GetID(), 4);

    // d, de, do (types 1, 2, 3, 5), do (type 4), P (types 4, 5).
    struct Row {
        int d;
        double de, hole, holeFriction, P;
    };
    const Row rows[8] = {{12, 10.3582, 13, 13.5, 55000},  {14, 12.1236, 15, 15.5, 75000},
                         {16, 14.1236, 17, 17.5, 100000}, {20, 17.6545, 21.5, 22, 155000},
                         {22, 19.6545, 23.5, 24, 190000}, {24, 21.1854, 25.5, 26, 225000},
                         {27, 24.1854, 29, 30, 290000},   {30, 26.7163, 32, 33, 355000}};
    const char* names[5] = {"A级普通螺栓库", "B级普通螺栓库", "C级普通螺栓库", "摩擦型高强螺栓库", "承压型高强螺栓库"};
    int64_t libId = 1;
    for (auto it = libs.GetBeginDBolts(); it != libs.GetEndDBolts(); ++it, ++libId) {
        const CDBolts& lib = **it;
        const int type = lib.GetBoltType();
        EXPECT_EQ(lib.GetID(), libId);
        EXPECT_EQ(type, libId);
        EXPECT_STREQ(lib.GetBoltsName(), names[libId - 1]);
        EXPECT_EQ(lib.GetSurfaceType(), type > 3 ? 1 : 0);
        EXPECT_FALSE(lib.GetCurDBolt());
        EXPECT_EQ(lib.GetDefaultId(), 4);
        const unsigned perDiameter = type == 3 ? 2 : 1;
        ASSERT_EQ(lib.GetDBoltNum(), 8 * perDiameter);
        EXPECT_EQ(lib.GetIDCounter(), 8 * perDiameter);
        int64_t id = 1;
        auto b = lib.GetBeginDBolt();
        for (const Row& r : rows) {
            for (unsigned k = 0; k < perDiameter; ++k, ++b, ++id) {
                const CDBolt& bolt = **b;
                EXPECT_EQ(bolt.GetID(), id);
                EXPECT_EQ(bolt.Getd(), r.d);
                EXPECT_DOUBLE_EQ(bolt.Getde().toD(), r.de);
                EXPECT_DOUBLE_EQ(bolt.Getdo().toD(), type == 4 ? r.holeFriction : r.hole);
                const int grade = type <= 2 ? 3 : type == 3 ? (k == 0 ? 2 : 1) : 5;
                EXPECT_EQ(bolt.GetMatGrade(), grade);
                EXPECT_DOUBLE_EQ(bolt.GetP().toD(), type >= 4 ? r.P : 0);
            }
        }
    }
    const CPtr<CDBolt> m14 = libs.GetDBolts(3)->GetDefaultDBolt();
    EXPECT_EQ(m14->Getd(), 14);
    EXPECT_EQ(m14->GetMatGrade(), 1);
    const CPtr<CDBolt> m20 = libs.GetDBolts(4)->GetDefaultDBolt();
    EXPECT_STREQ(m20->GetDefaultDesc(true), "10.9级-M20");
    EXPECT_DOUBLE_EQ(m20->GetP().toD(), 155000);
    EXPECT_DOUBLE_EQ(m20->Getdo().toD(), 22);
}

TEST_F(DBoltsTest, GenDBoltsAgainOverwritesInPlace)
{
    CDBolts lib(4, true);
    lib.GetDBolt(2)->SetMatGrade(4);
    CPtr<CDBolt> held = lib.GetDBolt(2);
    lib.AddDBolt(BoltOf(64));
    lib.GenDBolts();
    EXPECT_EQ(lib.GetDBoltNum(), 9u);
    EXPECT_EQ(held->GetMatGrade(), 5);
    EXPECT_EQ(lib.GetCurDBolt()->GetID(), 4);
}

TEST_F(DBoltsTest, FrictionSurfaceTypeAndGradeRules)
{
    CDBolts lib(4, true);
    EXPECT_EQ(lib.GetResistType(), 0);
    EXPECT_FALSE(lib.IsNormalBolt());
    for (int t : {0, 1, 2, 3, 5})
        EXPECT_EQ(CDBolts(t, false).GetResistType(), 1);

    // GB 50017-2003 table 7.2.2-1.
    EXPECT_DOUBLE_EQ(lib.GetFriction(14, 4, 1).toD(), 0.45);
    EXPECT_DOUBLE_EQ(lib.GetFriction(15, 4, 1).toD(), 0.5);
    EXPECT_DOUBLE_EQ(lib.GetFriction(16, 4, 2).toD(), 0.4);
    EXPECT_DOUBLE_EQ(lib.GetFriction(14, 4, 4).toD(), 0.3);
    EXPECT_DOUBLE_EQ(lib.GetFriction(17, 5, 4).toD(), 0.4);
    EXPECT_DOUBLE_EQ(lib.GetFriction(14, 5, 1).toD(), 0.4);
    EXPECT_DOUBLE_EQ(lib.GetFriction(15, 5, 2).toD(), 0.4);
    EXPECT_DOUBLE_EQ(lib.GetFriction(15, 9, 1).toD(), 0.5) << "other codes count as 4";
    EXPECT_DOUBLE_EQ(lib.GetFriction(18, 4, 1).toD(), 0);
    // Custom coefficients.
    EXPECT_DOUBLE_EQ(lib.GetFriction(16, 5, 5).toD(), 0.55);
    EXPECT_DOUBLE_EQ(lib.GetFriction(17, 5, 5).toD(), 0.6);
    EXPECT_DOUBLE_EQ(lib.GetFriction(14, 5, 5).toD(), 0.25);
    EXPECT_DOUBLE_EQ(lib.GetFriction(15, 5, 5).toD(), 0.3);
    EXPECT_DOUBLE_EQ(lib.GetFriction(14, 4, -1).toD(), 0.45) << "own surface 1";
    lib.SetSurface(0);
    EXPECT_DOUBLE_EQ(lib.GetFriction(14, 4, -1).toD(), 0.5) << "own surface 0: first custom";
    lib.SetFriction(0.42, 1);
    EXPECT_DOUBLE_EQ(lib.GetFriction(14, 4, 0).toD(), 0.42);

    lib.SetBoltType(2);
    EXPECT_EQ(lib.GetSurfaceType(), 0);
    lib.SetBoltType(4);
    EXPECT_EQ(lib.GetSurfaceType(), 1);
    lib.SetSurface(3);
    lib.SetBoltType(5);
    EXPECT_EQ(lib.GetSurfaceType(), 3);

    EXPECT_STREQ(lib.GetSurface(-1), "喷砂(丸)后生赤锈");
    EXPECT_STREQ(lib.GetSimpleSurface(2), "涂漆");
    EXPECT_STREQ(lib.GetSurface(5), "自定义/冷轧钢表面除锈");
    lib.SetSurface(9);
    EXPECT_STREQ(lib.GetSurface(0), "不处理");

    EXPECT_EQ(CDBolts(3, false).GetMatDelt(4), -3);
    EXPECT_EQ(CDBolts(3, false).GetMatDelt(1), -2);
    EXPECT_EQ(CDBolts(3, false).GetMatDelt(3), 0);
    EXPECT_EQ(CDBolts(4, false).GetMatDelt(3), 3);
    EXPECT_EQ(CDBolts(4, false).GetMatDelt(2), 1);
    EXPECT_EQ(CDBolts(5, false).GetMatDelt(4), 0);
    EXPECT_EQ(CDBolts(1, false).GetMatDelt(3), 2);
    EXPECT_EQ(CDBolts(0, false).GetMatDelt(5), -1);
    EXPECT_STREQ(CDBolts(0, false).GetBoltsName(), "螺栓库");
}

TEST_F(DBoltsTest, LibraryRecordLayoutAndRoundTrip)
{
    CDBolts lib(4, true);
    lib.SetCurDBolt(3);
    lib.SetFriction(0.37, 6);
    lib.SetDefaultId(6);

    // identifier, count, bolts with keys, name, counter, type, surface,
    // six coefficients, position, default.
    CStream s = CStream::FromBytes(qdtest::SaveToBytes(lib));
    int64_t id, counter, def;
    int32_t n, type, surface, pos;
    s >> id >> n;
    EXPECT_EQ(n, 8);
    for (int i = 0; i < n; ++i) {
        CString key;
        s >> key;
        EXPECT_STREQ(key, "DBolt");
        CDBolt b;
        b.Load(s);
    }
    CString name;
    double f[6];
    s >> name >> counter >> type >> surface;
    for (double& x : f)
        s >> x;
    s >> pos >> def;
    EXPECT_EQ(s.GetRemaining(), 0u);
    EXPECT_STREQ(name, "摩擦型高强螺栓库");
    EXPECT_EQ(counter, 8);
    EXPECT_EQ(type, 4);
    EXPECT_EQ(surface, 1);
    EXPECT_DOUBLE_EQ(f[5], 0.37);
    EXPECT_EQ(pos, 2);
    EXPECT_EQ(def, 6);

    CDBolts loaded(1, false);
    qdtest::ReadBack(lib, loaded, qdtest::ThroughFile());
    EXPECT_EQ(loaded.GetDBoltNum(), 8u);
    EXPECT_EQ(Ids(loaded), Ids(lib));
    EXPECT_EQ(loaded.GetCurDBolt()->GetID(), 3);
    EXPECT_EQ(loaded.GetDefaultDBolt()->GetID(), 6);
    EXPECT_EQ(loaded.GetBoltType(), 4);
    EXPECT_DOUBLE_EQ(loaded.GetFriction(15, 5, 5).toD(), 0.37);
    auto a = lib.GetBeginDBolt();
    for (auto b = loaded.GetBeginDBolt(); b != loaded.GetEndDBolt(); ++a, ++b)
        EXPECT_TRUE(**a == **b);

    // No current: the count is stored as the position, and none comes back.
    lib.SetCurDBolt(0);
    CDBolts none(1, false);
    qdtest::ReadBack(lib, none, qdtest::ThroughFile());
    EXPECT_FALSE(none.GetCurDBolt());
}

TEST_F(DBoltsTest, StoredPositionOutOfRangeGivesNoCurrent)
{
    CDBolts lib(4, true);
    for (int32_t pos : {-1, -8, 8, 9, 100, 2147483647}) {
        std::vector<uint8_t> bytes = qdtest::SaveToBytes(lib);
        const size_t at = bytes.size() - 12;
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(pos) >> (8 * i));
        CStream s = CStream::FromBytes(bytes);
        CDBolts loaded(1, false);
        loaded.Load(s);
        EXPECT_FALSE(loaded.GetCurDBolt()) << pos;
        EXPECT_EQ(loaded.GetDBoltNum(), 8u);
    }
}

TEST_F(DBoltsTest, LoadDestroysHeldBoltsAndStopsAtShortRecords)
{
    CDBolts lib(4, true);
    CPtr<CDBolt> held = lib.GetDBolt(1);
    CDBolts other(2, true);
    CStream s = CStream::FromBytes(qdtest::SaveToBytes(other));
    lib.Load(s);
    EXPECT_FALSE(held) << "holders of the old bolts are emptied";
    EXPECT_EQ(lib.GetBoltType(), 2);

    std::vector<uint8_t> bytes = qdtest::SaveToBytes(other);
    bytes.resize(bytes.size() - 1);
    CStream shortRec = CStream::FromBytes(bytes);
    EXPECT_THROW(lib.Load(shortRec), const char*);

    // An unknown key or a negative count is a read error, not a crash.
    CStream bad = CStream::CreateMemory();
    bad << int64_t(1) << int32_t(1) << CString("NoSuchKey") << int64_t(1);
    bad.SeekToBegin();
    EXPECT_THROW(lib.Load(bad), const char*);
    CStream neg = CStream::CreateMemory();
    neg << int64_t(1) << int32_t(-3);
    neg.SeekToBegin();
    EXPECT_THROW(lib.Load(neg), const char*);
}

TEST_F(DBoltsTest, SetRecordLayoutAndRoundTrip)
{
    CDBoltLibs libs;
    libs.SetCurDBolts(2);
    libs.SetDefaultId(5);
    libs.GetDBolts(5)->SetCurDBolt(7);

    CStream s = CStream::FromBytes(qdtest::SaveToBytes(libs));
    int32_t n;
    s >> n;
    ASSERT_EQ(n, 5);
    for (int i = 0; i < n; ++i) {
        CString key;
        s >> key;
        EXPECT_STREQ(key, "DBolts");
        CDBolts l(0, false);
        l.Load(s);
    }
    int64_t counter, def;
    int32_t pos;
    s >> counter >> def >> pos;
    EXPECT_EQ(s.GetRemaining(), 0u);
    EXPECT_EQ(counter, 5);
    EXPECT_EQ(def, 5);
    EXPECT_EQ(pos, 1);

    CDBoltLibs loaded;
    CPtr<CDBolts> old = loaded.GetDBolts(1);
    qdtest::ReadBack(libs, loaded, qdtest::ThroughFile());
    EXPECT_FALSE(old);
    EXPECT_EQ(loaded.GetDBoltsNum(), 5u);
    EXPECT_EQ(loaded.GetCurDBolts()->GetID(), 2);
    EXPECT_EQ(loaded.GetDefaultDBolts()->GetID(), 5);
    EXPECT_EQ(loaded.GetDBolts(5)->GetCurDBolt()->GetID(), 7);
    EXPECT_EQ(loaded.GetDBolts(3)->GetDBoltNum(), 16u);
}

} // namespace

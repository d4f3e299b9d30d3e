#include "AnchorRods.h"
#include "ElementTestUtil.h"

namespace {

using AnchorRodsTest = ElementTest;

TEST_F(AnchorRodsTest, DefaultSetHoldsFiveLibraries)
{
    CAnchorRodLibs libs;
    struct Row {
        const char* name;
        const char* endText;
        unsigned rods;
        int firstD;
        int lastD;
        int defaultD;
    };
    const Row rows[5] = {
        {"双螺母直锚栓库", "不作处理", 10, 16, 24, 20},    {"双螺母弯钩锚栓库", "端部弯钩", 10, 16, 24, 20},
        {"双螺母焊板锚栓库", "焊接钢板", 32, 24, 76, 30},  {"双螺母螺母锚栓库", "螺母板件", 32, 24, 76, 30},
        {"双螺母锚板锚栓库", "端部锚板", 30, 42, 100, 48},
    };
    ASSERT_EQ(libs.GetAnchorRodsNum(), 5u);
    EXPECT_EQ(libs.GetIDCounter(), 5);
    EXPECT_EQ(libs.GetDefaultId(), 2);
    EXPECT_EQ(libs.GetCurAnchorRods()->GetID(), 2);
    EXPECT_EQ(libs.GetDefaultAnchorRods()->GetID(), 2);
    int64_t id = 1;
    for (auto it = libs.GetBeginAnchorRods(); it != libs.GetEndAnchorRods(); ++it, ++id) {
        const CAnchorRods& lib = **it;
        const Row& r = rows[id - 1];
        EXPECT_EQ(lib.GetID(), id);
        EXPECT_EQ(lib.GetEndType(), id - 1);
        EXPECT_EQ(lib.GetBoltType(), 2);
        EXPECT_STREQ(lib.GetLibName(), r.name);
        EXPECT_STREQ(lib.GetEndStrType(), r.endText);
        ASSERT_EQ(lib.GetDBoltNum(), r.rods);
        EXPECT_EQ(lib.GetIDCounter(), static_cast<int64_t>(r.rods));
        EXPECT_FALSE(lib.GetCurDBolt());
        EXPECT_EQ(lib.GetDefaultDBolt()->Getd(), r.defaultD);
        EXPECT_EQ(lib.GetDefaultDBolt()->GetMatGrade(), 1);

        // Pairs of rods per diameter: Q235 then Q345, hole d + 6, no
        // pretension, identifiers 1, 2, 3 ... in order.
        int64_t rodId = 1;
        int prevD = 0;
        for (auto b = lib.GetBeginDBolt(); b != lib.GetEndDBolt(); ++b, ++rodId) {
            const CDBolt& rod = **b;
            EXPECT_EQ(rod.GetID(), rodId);
            EXPECT_EQ(rod.GetMatGrade(), rodId % 2 == 1 ? 1 : 2);
            if (rodId % 2 == 1) {
                EXPECT_GT(rod.Getd(), prevD);
                prevD = rod.Getd();
            } else {
                EXPECT_EQ(rod.Getd(), prevD);
            }
            EXPECT_DOUBLE_EQ(rod.Getdo().toD(), rod.Getd() + 6.0);
            EXPECT_DOUBLE_EQ(rod.Getde().toD(), rod.GetDBoltDe(rod.Getd()).toD());
            EXPECT_DOUBLE_EQ(rod.GetP().toD(), 0);
        }
        EXPECT_EQ((*lib.GetBeginDBolt())->Getd(), r.firstD);
        EXPECT_EQ(prevD, r.lastD);
    }
}

TEST_F(AnchorRodsTest, SingleNutLibraryOfEndTypeThree)
{
    CAnchorRods lib(3, 1, true);
    EXPECT_STREQ(lib.GetLibName(), "单螺母螺母锚栓库");
    ASSERT_EQ(lib.GetDBoltNum(), 32u);
    EXPECT_EQ(lib.GetIDCounter(), 32);
    EXPECT_EQ(lib.GetDBolt(1)->Getd(), 24);
    EXPECT_EQ(lib.GetDBolt(1)->GetMatGrade(), 1);
    EXPECT_EQ(lib.GetDBolt(2)->GetMatGrade(), 2);
    EXPECT_EQ(lib.GetDBolt(31)->Getd(), 76);
    CPtr<CDBolt> def = lib.GetDefaultDBolt();
    EXPECT_EQ(def->GetID(), 5);
    EXPECT_EQ(def->Getd(), 30);
    EXPECT_DOUBLE_EQ(def->Getdo().toD(), 36);
    EXPECT_STREQ(def->GetDefaultDesc(false), "Q235-M30");
    EXPECT_FALSE(lib.GetCurDBolt());
}

TEST_F(AnchorRodsTest, EmptyAndUnknownEndTypes)
{
    CAnchorRods empty(0, 2, false);
    EXPECT_STREQ(empty.GetLibName(), "双螺母直锚栓库");
    EXPECT_EQ(empty.GetDBoltNum(), 0u);
    EXPECT_EQ(empty.GetDefaultId(), 0);
    EXPECT_FALSE(empty.GetDefaultDBolt());

    CAnchorRods odd(7, 2, false);
    EXPECT_STREQ(odd.GetEndStrType(), "");
    EXPECT_STREQ(odd.GetLibName(), "双螺母");
    odd.GenDBolts();
    EXPECT_EQ(odd.GetDBoltNum(), 30u);
    EXPECT_EQ(odd.GetDBolt(1)->Getd(), 42);
    EXPECT_EQ(odd.GetCurDBolt()->Getd(), 48);

    std::unique_ptr<CObj> created(CAnchorRods::CAnchorRodsCreate());
    const CAnchorRods& c = dynamic_cast<const CAnchorRods&>(*created);
    EXPECT_EQ(c.GetEndType(), 1);
    EXPECT_EQ(c.GetDBoltNum(), 10u);
    EXPECT_STREQ(c.GetType(), "AnchorRods");
    EXPECT_STREQ(c.GetDesc(), "AnchorRods");
}

TEST_F(AnchorRodsTest, RegenerationAfterEndTypeChangeKeepsCounterAboveIdentifiers)
{
    CAnchorRods lib(0, 2, true);
    ASSERT_EQ(lib.GetIDCounter(), 10);
    lib.SetEndType(2);
    lib.GenDBolts();
    EXPECT_EQ(lib.GetDBoltNum(), 32u);
    EXPECT_EQ(lib.GetDBolt(1)->Getd(), 24);
    EXPECT_EQ(lib.GetDBolt(10)->Getd(), 36);
    EXPECT_EQ(lib.GetDBolt(32)->Getd(), 76);
    EXPECT_EQ(lib.GetCurDBolt()->GetID(), 5);
    EXPECT_EQ(lib.GetCurDBolt()->Getd(), 30);
    EXPECT_STREQ(lib.GetLibName(), "双螺母直锚栓库") << "the name follows only SetDefaultName";
    // Identifiers never repeat after the regeneration.
    EXPECT_GE(lib.GetIDCounter(), 32);
    EXPECT_EQ(lib.AddDBolt(CDBolt(0))->GetID(), 33);

    // Regeneration with the same end type restores the defaults and keeps
    // rods added later.
    lib.GetDBolt(3)->SetMatGrade(5);
    lib.GenDBolts();
    EXPECT_EQ(lib.GetDBoltNum(), 33u);
    EXPECT_EQ(lib.GetDBolt(3)->GetMatGrade(), 1);
    EXPECT_TRUE(lib.GetDBolt(33));
}

TEST_F(AnchorRodsTest, NamesComparisonsAndLookups)
{
    CAnchorRodLibs libs;
    const CString name = libs.GetAnchorRods(1)->GetLibName();
    EXPECT_FALSE(libs.GetLibByName(name, 1));
    EXPECT_EQ(libs.GetLibByName(name, 0)->GetID(), 1);

    CAnchorRods a(2, 1, false), b(2, 1, false);
    EXPECT_TRUE(a == b) << "empty libraries with equal settings";
    b.SetBoltType(2);
    EXPECT_TRUE(a != b);

    CAnchorRods full(1, 2, true);
    CAnchorRods copy(full);
    EXPECT_TRUE(copy != full);
    EXPECT_EQ(copy.GetDBoltNum(), 10u);
    EXPECT_EQ(copy.GetDefaultDBolt()->GetID(), 5);

    CPtr<CDBolt> rod(new CDBolt(*full.GetDBolt(4)));
    EXPECT_FALSE(full.IsAlreadyExist(rod));
    rod->SetID(0);
    EXPECT_TRUE(full.IsAlreadyExist(rod));
    EXPECT_TRUE(libs.IsAlreadyExist(libs.GetAnchorRods(3)));
}

TEST_F(AnchorRodsTest, LibraryRecordOrderAndRoundTrip)
{
    CAnchorRods lib(4, 1, true);
    lib.SetID(9);
    lib.SetCurDBolt(8);
    lib.SetDefaultId(12);

    // identifier, count, rods, name, end type, nut count, default, position,
    // counter.
    CStream s = CStream::FromBytes(qdtest::SaveToBytes(lib));
    int64_t id, def, counter;
    int32_t n, endType, nuts, pos;
    s >> id >> n;
    EXPECT_EQ(id, 9);
    EXPECT_EQ(n, 30);
    for (int i = 0; i < n; ++i) {
        CString key;
        s >> key;
        EXPECT_STREQ(key, "DBolt");
        CDBolt b;
        b.Load(s);
    }
    CString name;
    s >> name >> endType >> nuts >> def >> pos >> counter;
    EXPECT_EQ(s.GetRemaining(), 0u);
    EXPECT_STREQ(name, "单螺母锚板锚栓库");
    EXPECT_EQ(endType, 4);
    EXPECT_EQ(nuts, 1);
    EXPECT_EQ(def, 12);
    EXPECT_EQ(pos, 7);
    EXPECT_EQ(counter, 30);

    CAnchorRods loaded(0, 2, false);
    qdtest::ReadBack(lib, loaded, qdtest::ThroughFile());
    EXPECT_EQ(loaded.GetID(), 9);
    EXPECT_EQ(loaded.GetDBoltNum(), 30u);
    EXPECT_EQ(loaded.GetCurDBolt()->GetID(), 8);
    EXPECT_EQ(loaded.GetDefaultDBolt()->GetID(), 12);
    EXPECT_EQ(loaded.GetEndType(), 4);
    EXPECT_STREQ(loaded.GetLibName(), "单螺母锚板锚栓库");

    CAnchorRods noCur(1, 2, true);
    CStream t = CStream::FromBytes(qdtest::SaveToBytes(noCur));
    CAnchorRods back(0, 2, false);
    back.Load(t);
    EXPECT_FALSE(back.GetCurDBolt());
}

TEST_F(AnchorRodsTest, SetRoundTrip)
{
    CAnchorRodLibs libs;
    libs.SetCurAnchorRods(4);
    CAnchorRods extra(0, 1, true);
    libs.AddAnchorRods(extra);
    CAnchorRodLibs loaded;
    qdtest::ReadBack(libs, loaded, qdtest::ThroughFile());
    EXPECT_EQ(loaded.GetAnchorRodsNum(), 6u);
    EXPECT_EQ(loaded.GetCurAnchorRods()->GetID(), 4);
    EXPECT_EQ(loaded.GetDefaultAnchorRods()->GetID(), 2);
    EXPECT_STREQ(loaded.GetAnchorRods(6)->GetLibName(), "单螺母直锚栓库");
    EXPECT_EQ(loaded.GetIDCounter(), 6);
}

} // namespace

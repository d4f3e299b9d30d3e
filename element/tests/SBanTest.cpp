#include "ElementTestUtil.h"
#include "Mats.h"
#include "SBan.h"

namespace {

class SBanTest : public ElementTest {
protected:
    // The project's material table (the in-process one in these tests).
    CMats& Mats() { return *GetLibData<CMats>(QD_TOOL_MATS); }
    CPtr<CMatSteel> Steel(const char* name) { return Mats().GetMatSteelByName(name, 0); }
};

TEST_F(SBanTest, DefaultSetHoldsThreeLibraries)
{
    CSBansLib set;
    ASSERT_EQ(set.GetSBansNum(), 3u);
    EXPECT_EQ(set.GetIDCounter(), 3);
    EXPECT_EQ(set.GetDefaultSBans()->GetID(), 1);
    EXPECT_EQ(set.GetCurSBans()->GetID(), 1);

    const double thick[19] = {6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 25, 26, 28, 30, 32, 34, 36, 38, 40};
    const char* steels[8] = {"Q235", "Q345", "Q390", "Q420", "HPB235", "HRB335", "HRB400", "RRB400"};
    struct Lib {
        const char* name;
        int firstSteel;
        int steelCount;
    };
    const Lib libs[3] = {{"缺省零件钢板库", 0, 8}, {"Q235钢板库", 0, 1}, {"Q345钢板库", 1, 1}};
    int64_t libId = 1;
    for (auto it = set.GetBeginSBans(); it != set.GetEndSBans(); ++it, ++libId) {
        const CSBans& lib = **it;
        const Lib& l = libs[libId - 1];
        EXPECT_EQ(lib.GetID(), libId);
        EXPECT_STREQ(lib.GetName(), l.name);
        ASSERT_EQ(lib.GetSBanNum(), 19u * l.steelCount);
        EXPECT_EQ(lib.GetIDCounter(), 19 * l.steelCount);
        EXPECT_EQ(lib.GetDefaultSBan()->GetID(), 2);
        EXPECT_EQ(lib.GetCurSBan()->GetID(), 2);
        EXPECT_DOUBLE_EQ(lib.GetDefaultSBan()->GetT().toD(), 8);
        int64_t id = 1;
        auto p = lib.GetBeginSBan();
        for (int s = 0; s < l.steelCount; ++s) {
            for (double t : thick) {
                const CSBan& plate = **p++;
                EXPECT_EQ(plate.GetID(), id++);
                EXPECT_DOUBLE_EQ(plate.GetT().toD(), t);
                EXPECT_STREQ(plate.GetMatDesc(), steels[l.firstSteel + s]);
                EXPECT_EQ(plate.GetMat().get(), Steel(steels[l.firstSteel + s]).get()) << "shared with the table";
            }
        }
    }
}

TEST_F(SBanTest, SelSBanPicksThinnestSufficientPlateOfTheGrade)
{
    CSBansLib set;
    CPtr<CSBans> lib1 = set.GetSBans(1);
    struct Case {
        double t;
        const char* steel;
        bool lastIfNone;
        double plateT;
        const char* plateSteel;
    };
    const Case cases[] = {
        {24.5, "Q235", false, 25, "Q235"}, {9, "Q420", false, 10, "Q390"},      {30, "Q235", false, 30, "Q235"},
        {30, "Q235", true, 30, "Q235"},    {29.9995, "Q235", true, 30, "Q235"}, {50, "Q235", true, 40, "Q235"},
        {5, "Q345", false, 6, "Q345"},     {12, "HRB335", false, 12, "Q390"},   {50, "Q345", true, 40, "Q345"},
    };
    for (const Case& c : cases) {
        CPtr<CSBan> p = lib1->SelSBan(c.t, Steel(c.steel), c.lastIfNone);
        ASSERT_TRUE(p) << c.t << " " << c.steel;
        EXPECT_DOUBLE_EQ(p->GetT().toD(), c.plateT) << c.t << " " << c.steel;
        EXPECT_STREQ(p->GetMatDesc(), c.plateSteel) << c.t << " " << c.steel;
    }
    // No steel asked: the table's default steel.
    EXPECT_EQ(lib1->SelSBan(11, CPtr<CMatSteel>(), false)->GetID(), 4);

    // Nothing thick enough, or only plates of a lower grade: no plate at
    // all, never a thinner one or one of a lower grade (the default 8 mm
    // Q235 plate).
    EXPECT_FALSE(lib1->SelSBan(50, Steel("Q235"), false));
    EXPECT_FALSE(set.GetSBans(2)->SelSBan(10, Steel("Q345"), true));
    EXPECT_FALSE(set.GetSBans(2)->SelSBan(10, Steel("Q345"), false));
    EXPECT_FALSE(set.GetSBans(3)->SelSBan(10, Steel("Q390"), true));
    // With the fallback asked, the thickest plate of the next grade held.
    CPtr<CSBan> p = set.GetSBans(3)->SelSBan(50, Steel("Q235"), true);
    ASSERT_TRUE(p);
    EXPECT_STREQ(p->GetMatDesc(), "Q345");
    EXPECT_DOUBLE_EQ(p->GetT().toD(), 40);
    // A higher grade serves when the requested one lacks the thickness.
    CPtr<CSBan> q = set.GetSBans(3)->SelSBan(10, Steel("Q235"), false);
    EXPECT_STREQ(q->GetMatDesc(), "Q345");
    EXPECT_DOUBLE_EQ(q->GetT().toD(), 10);
    // An empty library has nothing to give.
    EXPECT_FALSE(CSBans().SelSBan(10, Steel("Q235"), true));
}

TEST_F(SBanTest, PlateStrengthsNamesAndMaterial)
{
    CSBan plate;
    EXPECT_DOUBLE_EQ(plate.GetT().toD(), 8);
    EXPECT_FALSE(plate.IsMatValid());
    EXPECT_STREQ(plate.GetMatDesc(), "") << "an empty material gives an empty text";
    EXPECT_STREQ(plate.GetDefaultName(), "SB8_Q235");
    EXPECT_TRUE(plate.IsMatValid()) << "the default steel was taken";
    plate.SetT(0.6);
    EXPECT_STREQ(plate.GetDefaultName(), "SB0.6_Q235");

    plate.SetMat(CPtr<CMat>(Steel("Q345")));
    plate.SetT(12);
    EXPECT_STREQ(plate.GetDefaultName(), "SB12_Q345");
    EXPECT_DOUBLE_EQ(plate.GetF().toD(), 310);
    EXPECT_DOUBLE_EQ(plate.GetFv().toD(), 180);
    EXPECT_DOUBLE_EQ(plate.GetFu().toD(), 510);
    EXPECT_DOUBLE_EQ(plate.GetFce().toD(), 400);
    plate.SetT(36);
    EXPECT_DOUBLE_EQ(plate.GetF().toD(), 265);

    CSBan slab;
    slab.SetMat(CPtr<CMat>(Mats().GetMatConcrete(13)));
    EXPECT_DOUBLE_EQ(slab.GetF().toD(), 0);
    EXPECT_DOUBLE_EQ(slab.GetFv().toD(), 0);
    EXPECT_DOUBLE_EQ(slab.GetFu().toD(), 0);
    EXPECT_DOUBLE_EQ(slab.GetFce().toD(), 0);
    CString msg = "x";
    EXPECT_TRUE(slab.CheckData(msg));
    EXPECT_STREQ(msg, "x");
    EXPECT_STREQ(slab.GetType(), "SBan");
    EXPECT_STREQ(slab.GetDesc(), "");
}

TEST_F(SBanTest, ComparisonNeedsTheSameMaterialObject)
{
    CSBan a, b;
    a.SetMat(CPtr<CMat>(Steel("Q235")));
    b.SetMat(CPtr<CMat>(Steel("Q235")));
    EXPECT_TRUE(a == b);
    b.SetT(8.0005);
    EXPECT_TRUE(a == b);
    b.SetT(8.01);
    EXPECT_TRUE(a != b);

    CPtr<CMat> equalCopy(new CMatSteel(*Steel("Q235")));
    CSBan c;
    c.SetMat(equalCopy);
    EXPECT_TRUE(a != c) << "equal but distinct materials";

    // A copy of a plate without material shares the default steel.
    CSBan bare;
    CSBan copy(bare);
    EXPECT_EQ(copy.GetMat().get(), Steel("Q235").get());
    EXPECT_EQ(bare.GetMat().get(), copy.GetMat().get());
}

TEST_F(SBanTest, PlateRecordKeepsMaterialByIdentifier)
{
    CSBan plate;
    plate.SetID(7);
    plate.SetT(14);
    // No material: the default steel's identifier is stored and kept.
    const std::vector<uint8_t> bytes = qdtest::SaveToBytes(plate);
    ASSERT_EQ(bytes.size(), 24u);
    CStream s = CStream::FromBytes(bytes);
    int64_t id, matId;
    double t;
    s >> id >> matId >> t;
    EXPECT_EQ(id, 7);
    EXPECT_EQ(matId, 1);
    EXPECT_DOUBLE_EQ(t, 14);
    EXPECT_TRUE(plate.IsMatValid());

    plate.SetMat(CPtr<CMat>(Mats().GetMatSteel(3)));
    CSBan loaded;
    qdtest::ReadBack(plate, loaded, qdtest::ThroughFile());
    EXPECT_EQ(loaded.GetID(), 7);
    EXPECT_EQ(loaded.GetMat().get(), Mats().GetMatSteel(3).get());
    EXPECT_TRUE(loaded == plate);

    // A material the table no longer has comes back as none.
    const std::vector<uint8_t> q390Bytes = qdtest::SaveToBytes(plate);
    Mats().RemoveMatSteel(3);
    EXPECT_FALSE(plate.IsMatValid()) << "removing a material empties its holders";
    CSBan orphan;
    CStream again = CStream::FromBytes(q390Bytes);
    orphan.Load(again);
    EXPECT_FALSE(orphan.IsMatValid());
    EXPECT_STREQ(orphan.GetMatDesc(), "");
    EXPECT_STREQ(orphan.GetMat()->GetName(), "Q235");
}

TEST_F(SBanTest, LibraryAndSetRecordOrder)
{
    CSBansLib set;
    CPtr<CSBans> lib = set.GetSBans(2);
    lib->SetCurSBan(5);

    // identifier, count, name, plates, counter, default, position.
    CStream s = CStream::FromBytes(qdtest::SaveToBytes(*lib));
    int64_t id, counter, def;
    int32_t n, pos;
    CString name;
    s >> id >> n >> name;
    EXPECT_EQ(id, 2);
    EXPECT_EQ(n, 19);
    EXPECT_STREQ(name, "Q235钢板库");
    for (int i = 0; i < n; ++i) {
        CString key;
        s >> key;
        EXPECT_STREQ(key, "SBan");
        CSBan p;
        p.Load(s);
    }
    s >> counter >> def >> pos;
    EXPECT_EQ(s.GetRemaining(), 0u);
    EXPECT_EQ(counter, 19);
    EXPECT_EQ(def, 2);
    EXPECT_EQ(pos, 4);

    // count, libraries, counter, position, default.
    set.SetCurSBans(3);
    CStream t = CStream::FromBytes(qdtest::SaveToBytes(set));
    t >> n;
    ASSERT_EQ(n, 3);
    for (int i = 0; i < n; ++i) {
        CString key;
        t >> key;
        EXPECT_STREQ(key, "SBans");
        CSBans l;
        l.Load(t);
    }
    t >> counter >> pos >> def;
    EXPECT_EQ(t.GetRemaining(), 0u);
    EXPECT_EQ(counter, 3);
    EXPECT_EQ(pos, 2);
    EXPECT_EQ(def, 1);

    CSBansLib loaded;
    qdtest::ReadBack(set, loaded, qdtest::ThroughFile());
    EXPECT_EQ(loaded.GetSBansNum(), 3u);
    EXPECT_EQ(loaded.GetCurSBans()->GetID(), 3);
    EXPECT_EQ(loaded.GetDefaultSBans()->GetID(), 1);
    EXPECT_EQ(loaded.GetSBans(1)->GetSBanNum(), 152u);
    EXPECT_EQ(loaded.GetSBans(2)->GetCurSBan()->GetID(), 5);
    EXPECT_EQ(loaded.GetSBans(1)->GetSBan(40)->GetMat().get(), Steel("Q390").get());
}

TEST_F(SBanTest, LibraryDefaultsCopiesAndRegeneration)
{
    CSBans lib;
    EXPECT_STREQ(lib.GetName(), "缺省零件钢板库");
    EXPECT_EQ(lib.GetSBanNum(), 0u);
    EXPECT_FALSE(lib.GetCurSBan());
    EXPECT_FALSE(lib.GetDefaultSBan());

    // Adding through the counter, then regenerating without setting the
    // counter: identifiers still never repeat.
    CSBan plate;
    plate.SetT(50);
    EXPECT_EQ(lib.AddSBan(plate)->GetID(), 1);
    lib.GenDefaultSBans(false, QD_STEEL_Q345);
    EXPECT_EQ(lib.GetSBanNum(), 19u) << "plate 1 was overwritten";
    EXPECT_DOUBLE_EQ(lib.GetSBan(1)->GetT().toD(), 6);
    EXPECT_EQ(lib.AddSBan(plate)->GetID(), 20);

    CSBans copy(lib);
    EXPECT_TRUE(copy != lib);
    EXPECT_EQ(copy.GetSBanNum(), 20u);
    EXPECT_EQ(copy.GetSBan(3)->GetMat().get(), lib.GetSBan(3)->GetMat().get()) << "copies share the material";
    EXPECT_EQ(copy.GetCurSBan()->GetID(), 2);
    EXPECT_TRUE(CSBans() == CSBans());

    CPtr<CSBan> dup(new CSBan(*lib.GetSBan(4)));
    EXPECT_FALSE(lib.IsAlreadyExist(dup));
    dup->SetID(0);
    EXPECT_TRUE(lib.IsAlreadyExist(dup));

    CSBansLib set;
    EXPECT_FALSE(set.GetLibByName("Q235钢板库", 2));
    EXPECT_EQ(set.GetLibByName("Q235钢板库", 0)->GetID(), 2);
}

} // namespace

#include "DBolt.h"
#include "ElementTestUtil.h"

#include <cmath>

namespace {

using DBoltTest = ElementTest;

TEST_F(DBoltTest, StandardDiameterTable)
{
    const int diameters[33] = {3,  4,  5,  6,  8,  10, 12, 14, 16, 18, 20, 22, 24, 27, 30, 33, 36,
                               39, 42, 45, 48, 52, 56, 60, 64, 68, 72, 76, 80, 85, 90, 95, 100};
    const CDBolt b;
    for (int i = 1; i <= 33; ++i) {
        EXPECT_EQ(b.GetDBoltD(i), diameters[i - 1]);
        EXPECT_EQ(b.FindDBoltId(diameters[i - 1]), i);
    }
    EXPECT_EQ(b.GetDBoltD(14), 27);
    EXPECT_EQ(b.FindDBoltId(27), 14);
    EXPECT_EQ(b.GetDBoltD(0), 0);
    EXPECT_EQ(b.GetDBoltD(34), 0);
    EXPECT_EQ(b.FindDBoltId(18), 10);
    EXPECT_EQ(b.FindDBoltId(26), 0);
}

// Effective diameters: d − 0.9382 p with p the coarse thread pitch
// (GB/T 193), e.g. M20 p 2.5, M64 p 6.
TEST_F(DBoltTest, EffectiveDiameterIsDiameterLessThreadAmount)
{
    struct Case {
        int d;
        double pitch;
    };
    const Case cases[] = {{3, 0.5},   {4, 0.7},  {5, 0.8},  {6, 1.0},  {8, 1.25}, {10, 1.5},
                          {12, 1.75}, {16, 2.0}, {20, 2.5}, {24, 3.0}, {30, 3.5}, {36, 4.0},
                          {42, 4.5},  {48, 5.0}, {56, 5.5}, {64, 6.0}, {100, 6.0}};
    const CDBolt b;
    for (const Case& c : cases)
        EXPECT_NEAR(b.GetDBoltDe(c.d).toD(), c.d - 0.93819 * c.pitch, 2e-4) << c.d;
    EXPECT_DOUBLE_EQ(b.GetDBoltDe(18).toD(), 15.6545);
    EXPECT_DOUBLE_EQ(b.GetDBoltDe(64).toD(), 58.3708);
    EXPECT_DOUBLE_EQ(b.GetDBoltDe(20).toD(), 17.6545);
}

TEST_F(DBoltTest, HoleDiameterAndPretension)
{
    const CDBolt b;
    EXPECT_DOUBLE_EQ(b.GetDBoltDo(20, 4).toD(), 22);
    EXPECT_DOUBLE_EQ(b.GetDBoltDo(19, 4).toD(), 20.5);
    EXPECT_DOUBLE_EQ(b.GetDBoltDo(27, 4).toD(), 30);
    EXPECT_DOUBLE_EQ(b.GetDBoltDo(19, 1).toD(), 20);
    EXPECT_DOUBLE_EQ(b.GetDBoltDo(26, 5).toD(), 27.5);
    EXPECT_DOUBLE_EQ(b.GetDBoltDo(27, 3).toD(), 29);
    EXPECT_DOUBLE_EQ(b.GetDBoltDo(30, 0).toD(), 36);
    EXPECT_DOUBLE_EQ(b.GetDBoltDo(12, 0).toD(), 18);

    // GB 50017-2003 table 7.2.2-2, kN.
    const int d[] = {16, 20, 22, 24, 27, 30};
    const double p88[] = {80, 125, 150, 175, 230, 280};
    const double p109[] = {100, 155, 190, 225, 290, 355};
    for (int i = 0; i < 6; ++i) {
        EXPECT_DOUBLE_EQ(b.GetDBoltP(d[i], 4).toD(), p88[i] * 1000);
        EXPECT_DOUBLE_EQ(b.GetDBoltP(d[i], 5).toD(), p109[i] * 1000);
    }
    EXPECT_DOUBLE_EQ(b.GetDBoltP(12, 4).toD(), 45000);
    EXPECT_DOUBLE_EQ(b.GetDBoltP(14, 5).toD(), 75000);
    EXPECT_DOUBLE_EQ(b.GetDBoltP(20, 3).toD(), 0);

    // Other diameters from the bolt's own gross area.
    CDBolt m36;
    m36.Setd(36, 4);
    EXPECT_DOUBLE_EQ(m36.GetDBoltP(36, 4).toD(), 405000);
    EXPECT_DOUBLE_EQ(m36.GetDBoltP(36, 5).toD(), 5 * std::trunc(1017.876 * 0.1) * 1000);
    EXPECT_DOUBLE_EQ(m36.GetDBoltP(33, 4).toD(), 405000) << "the bolt's own d, not the argument";
    m36.SetMatGrade(5);
    m36.SetP();
    EXPECT_DOUBLE_EQ(m36.GetP().toD(), 505000);
}

TEST_F(DBoltTest, ConstructionAreasAndSetd)
{
    struct Case {
        int type;
        double hole;
        int grade;
        double P;
    };
    const Case cases[] = {{4, 22, 4, 125000}, {5, 22, 4, 125000}, {2, 21.5, 3, 0},
                          {3, 21.5, 3, 0},    {1, 21.5, 1, 0},    {0, 21.5, 1, 0}};
    for (const Case& c : cases) {
        const CDBolt b(c.type);
        EXPECT_EQ(b.GetID(), 0);
        EXPECT_EQ(b.Getd(), 20);
        EXPECT_DOUBLE_EQ(b.Getde().toD(), 17.6545);
        EXPECT_DOUBLE_EQ(b.Getdo().toD(), c.hole) << c.type;
        EXPECT_EQ(b.GetMatGrade(), c.grade) << c.type;
        EXPECT_DOUBLE_EQ(b.GetP().toD(), c.P) << c.type;
    }
    std::unique_ptr<CObj> created(CDBolt::CDBoltCreate());
    EXPECT_TRUE(*dynamic_cast<CDBolt*>(created.get()) == CDBolt(4));

    CDBolt b(4);
    EXPECT_NEAR(b.GetA().toD(), 314.159265, 1e-6);
    EXPECT_NEAR(b.GetAe().toD(), M_PI * 17.6545 * 17.6545 / 4, 1e-6);
    // GB 50017 bolt table: Ae of M20 is 244.8 mm².
    EXPECT_NEAR(b.GetAe().toD(), 244.8, 0.1);
    b.Setd(24, 4);
    EXPECT_DOUBLE_EQ(b.Getde().toD(), 21.1854);
    EXPECT_DOUBLE_EQ(b.Getdo().toD(), 26);
    EXPECT_NEAR(b.GetAe().toD(), 352.5, 0.1);
}

// Anchor rod capacity ft·Ae (GB 50017-2003 table 3.4.1-4: ft 140 N/mm² for
// Q235, 180 for Q345) against the code's table of bolt effective areas,
// rounded down to 0.1 kN.
TEST_F(DBoltTest, AnchorRodTensileCapacity)
{
    struct Row {
        int d;
        double ae; // mm², as the code prints it
    };
    const Row rows[] = {{16, 156.7}, {18, 192.5}, {20, 244.8}, {22, 303.4}, {24, 352.5}, {27, 459.4}, {30, 560.6},
                        {33, 693.6}, {36, 816.7}, {39, 975.8}, {42, 1121},  {45, 1306},  {48, 1473},  {52, 1758},
                        {56, 2030},  {60, 2362},  {64, 2676},  {68, 3055},  {72, 3460},  {76, 3889},  {80, 4344},
                        {85, 4948},  {90, 5591},  {95, 6273},  {100, 6995}};
    CDBolt rod(0);
    for (const Row& r : rows) {
        rod.Setd(r.d, 0);
        // Half a unit of the printed area's last digit.
        const double half = r.ae < 1000 ? 0.05 : 0.5;
        for (int grade : {CDBolt::GRADE_46, CDBolt::GRADE_48}) {
            rod.SetMatGrade(grade);
            const double ft = grade == CDBolt::GRADE_46 ? 140 : 180;
            const double nt = rod.GetNt().toD();
            SCOPED_TRACE(::testing::Message() << "M" << r.d << " grade " << grade);
            EXPECT_DOUBLE_EQ(std::fmod(nt, 100.0), 0.0) << "whole tenths of a kN";
            EXPECT_LE(nt, ft * (r.ae + half));
            EXPECT_GT(nt, ft * (r.ae - half) - 100.0);
        }
    }
    // The rows the old table had wrong: M80 Q345 785.5 kN, M16 22.0 and 28.3.
    rod.Setd(80, 0);
    rod.SetMatGrade(CDBolt::GRADE_48);
    EXPECT_DOUBLE_EQ(rod.GetNt().toD(), 781900);
    rod.Setd(16, 0);
    EXPECT_DOUBLE_EQ(rod.GetNt().toD(), 28200);
    rod.SetMatGrade(CDBolt::GRADE_46);
    EXPECT_DOUBLE_EQ(rod.GetNt().toD(), 21900);
    // Beyond the standard diameters, and with an effective diameter of the
    // user's own, the same rule on the rod's own area.
    rod.Setd(110, 0);
    EXPECT_DOUBLE_EQ(rod.GetNt().toD(), std::floor(1.4 * rod.GetAe().toD()) * 100);
    rod.Setd(30, 0);
    rod.Setde(20.0);
    rod.SetMatGrade(CDBolt::GRADE_48);
    EXPECT_DOUBLE_EQ(rod.GetNt().toD(), 56500); // 180 × 314.16
}

TEST_F(DBoltTest, GradeTextsAndDescriptions)
{
    CDBolt b;
    const char* boltText[] = {"自定义", "4.6级", "4.8级", "5.6级", "8.8级", "10.9级", "自定义"};
    const char* rodText[] = {"自定义", "Q235", "Q345", "5.6级", "8.8级", "10.9级", "自定义"};
    for (int g = 0; g <= 6; ++g) {
        b.SetMatGrade(g);
        EXPECT_STREQ(b.GetMatStrGrade(true), boltText[g]);
        EXPECT_STREQ(b.GetMatStrGrade(false), rodText[g]);
    }
    EXPECT_STREQ(CDBolt().GetDefaultDesc(true), "8.8级-M20");
    b.SetMatGrade(7);
    EXPECT_STREQ(b.GetDefaultDesc(true), "自定义-M20");
    CDBolt rod(0);
    rod.Setd(30, 0);
    EXPECT_STREQ(rod.GetDefaultDesc(false), "Q235-M30");
    EXPECT_STREQ(rod.GetType(), "DBolt");
    EXPECT_STREQ(rod.GetDesc(), "DBolt");
}

TEST_F(DBoltTest, CheckDataReportsFirstFailure)
{
    struct Case {
        int d;
        double de;
        double P;
        const char* message; // null: passes
    };
    const Case cases[] = {
        {0, 17, 0, "螺栓直径必须大于零"},
        {1001, 17, 0, "螺栓直径太大了"},
        {1000, 990, 0, nullptr},
        {20, 0, 0, "螺栓有效直径必须大于零"},
        {2000, 1001, 0, "螺栓直径太大了"},
        {20, 20, 0, "螺栓直径必须大于螺栓的有效直径"},
        {20, 20.0005, 0, "螺栓直径必须大于螺栓的有效直径"},
        {20, 17.6545, -1, "螺栓的预拉力不能小于零"},
        {20, 17.6545, 10000000, nullptr},
        {20, 17.6545, 10000001, "螺栓的预拉力太大了"},
    };
    for (const Case& c : cases) {
        CDBolt b;
        b.Setd(c.d, 4);
        b.Setde(c.de);
        b.SetP(c.P);
        CString msg = "untouched";
        const bool ok = b.CheckData(msg);
        if (c.message) {
            EXPECT_FALSE(ok) << c.d << " " << c.de;
            EXPECT_STREQ(msg, c.message);
        } else {
            EXPECT_TRUE(ok) << c.d << " " << c.de;
            EXPECT_STREQ(msg, "untouched");
        }
    }
    CDBolt big;
    big.Setd(500, 4);
    big.Setde(1001);
    CString msg;
    EXPECT_FALSE(big.CheckData(msg));
    EXPECT_STREQ(msg, "螺栓有效直径太大了零");
}

TEST_F(DBoltTest, CopyCompareAndRecord)
{
    CDBolt b(5);
    b.SetID(42);
    b.Setd(27, 5);
    b.SetP();
    CDBolt copy(b);
    EXPECT_EQ(copy.GetID(), 42);
    EXPECT_TRUE(copy == b);
    copy.SetID(1);
    EXPECT_TRUE(copy == b);
    copy.SetMatGrade(5);
    EXPECT_TRUE(copy != b);

    // identifier, d, de, do, P, grade
    const std::vector<uint8_t> bytes = qdtest::SaveToBytes(b);
    ASSERT_EQ(bytes.size(), 8u + 4 + 8 + 8 + 8 + 4);
    CStream s = CStream::FromBytes(bytes);
    int64_t id = 0;
    int32_t d = 0, grade = 0;
    double de = 0, hole = 0, P = 0;
    s >> id >> d >> de >> hole >> P >> grade;
    EXPECT_EQ(id, 42);
    EXPECT_EQ(d, 27);
    EXPECT_DOUBLE_EQ(de, 24.1854);
    EXPECT_DOUBLE_EQ(hole, 29);
    EXPECT_DOUBLE_EQ(P, 230000);
    EXPECT_EQ(grade, 4);

    CDBolt loaded(0);
    qdtest::ReadBack(b, loaded, qdtest::ThroughFile());
    EXPECT_EQ(loaded.GetID(), 42);
    EXPECT_TRUE(loaded == b);
}

} // namespace

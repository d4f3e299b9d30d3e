#include "SBHor.h"
#include "SBTestUtil.h"

namespace {

using SBHorTest = ElementTest;

TEST_F(SBHorTest, ArrangementTable)
{
    const struct {
        int type, x, y;
        const char* name;
        const char* desc;
        double ax, ay;
        bool numbers;
    } table[] = {
        {0, 4, 3, "矩形箍筋", "4*3矩形箍", 4, 3, true},
        {1, 5, 6, "圆形箍筋", "圆形箍", 2, 2, false},
        {2, 2, 3, "矩形内设圆形箍筋", "2*3矩形内设圆形箍", 4, 5, true},
        {3, 3, 2, "圆形内设拉筋箍筋", "圆形内设3*2拉筋箍", 5, 4, true},
        {4, 2, 2, "矩形内设菱形箍筋", "矩形内设菱形箍", 4, 4, false},
        {5, 3, 3, "圆形内设菱形箍筋", "圆形内设菱形箍", 4, 4, false},
        {9, 3, 2, "未定义", "未定义", 3, 2, false},
    };
    for (const auto& r : table) {
        CSBHorStyle st;
        st.SetHorType(r.type);
        st.SetXNumber(r.x);
        st.SetYNumber(r.y);
        EXPECT_EQ(st.GetStyleName().str(), r.name) << r.type;
        EXPECT_EQ(st.GetDesc().str(), r.desc) << r.type;
        EXPECT_DOUBLE_EQ(st.GetAxNum().toD(), r.ax) << r.type;
        EXPECT_DOUBLE_EQ(st.GetAyNum().toD(), r.ay) << r.type;
        const auto lines = OutputLines([&](COutput& o) { st.Output(o); });
        EXPECT_EQ(lines.size(), r.numbers ? 3u : 1u) << r.type;
        EXPECT_EQ(lines[0], std::string("\t箍筋形式：") + r.name);
        if (r.numbers) {
            EXPECT_EQ(lines[1], "\tX向箍筋肢数：\t" + std::to_string(r.x));
        }
    }
}

TEST_F(SBHorTest, SchemeAreasDescriptionAndRecord)
{
    CSBHor s;
    EXPECT_DOUBLE_EQ(s.GetGap().toD(), 150.0);
    s.SetDiameter(8);
    EXPECT_EQ(s.GetDesc().str(), "2*2矩形箍φ8@150");
    s.SetDiameter(10);
    s.SetXNumber(4);
    EXPECT_NEAR(s.GetAx().toD(), 314.159, 1e-3);
    EXPECT_NEAR(s.GetAy().toD(), 157.080, 1e-3);

    s.SetDiameter(8.2);
    s.SetSurface(0);
    EXPECT_EQ(s.GetSurface(), 1);

    s.SetID(4);
    s.SetHorType(3);
    s.SetName("加密区");
    CSBHor back;
    qdtest::ReadBack(s, back, qdtest::ThroughFile());
    EXPECT_TRUE(back == s);
    EXPECT_EQ(back.GetID(), 4);
    EXPECT_EQ(qdtest::SaveToBytes(s).size(), 8u + 4 + 6 + 1 + 24 + 8 + 12);
    CSBHor other = s;
    other.SetID(5);
    EXPECT_TRUE(other == s);
    other.SetName("自动");
    EXPECT_FALSE(other == s);
    other = s;
    other.SetYNumber(3);
    EXPECT_FALSE(other == s);

    const auto lines = OutputLines([&](COutput& o) { back.Output(o); });
    EXPECT_EQ(lines[0], "配筋方案描述：  加密区");
    EXPECT_EQ(lines.back(), "\t箍筋间距\t\t150mm");
}

TEST_F(SBHorTest, DefaultLibrariesAreTheAuthoredTables)
{
    CSBHorsLib set;
    auto def = set.GetDefaultSBHors()->GetDefaultSBHor();
    ASSERT_TRUE(def.get());
    EXPECT_EQ(def->GetDesc().str(), "2*2矩形箍φ8@100");
    auto added = set.AddSBHors("新箍筋库");
    EXPECT_EQ(set.GetCurSBHors()->GetID(), added->GetID());
    EXPECT_EQ(set.GetSBHors(1)->GetSBHorByName("圆形箍φ8@100")->GetID(), 11);

    const auto table = SBSchemeTable("stirrup.csv");
    if (table.empty())
        GTEST_SKIP() << "shared scheme tables not present";
    for (const SBCsvRow& r : table) {
        auto l = set.GetSBHors(SBInt(r, "library_id"));
        ASSERT_TRUE(l.get());
        EXPECT_EQ(l->GetName().str(), r.at("library_name"));
        auto s = l->GetSBHor(SBInt(r, "scheme_id"));
        ASSERT_TRUE(s.get());
        EXPECT_DOUBLE_EQ(s->GetDiameter().toD(), SBNum(r, "d"));
        EXPECT_EQ(s->GetGrade(), SBInt(r, "grade"));
        EXPECT_EQ(s->GetSurface(), SBInt(r, "surface"));
        EXPECT_DOUBLE_EQ(s->GetGap().toD(), SBNum(r, "gap"));
        EXPECT_EQ(s->GetHorType(), SBInt(r, "hor_type"));
        EXPECT_EQ(s->GetXNumber(), SBInt(r, "x_number"));
        EXPECT_EQ(s->GetYNumber(), SBInt(r, "y_number"));
    }
}

} // namespace

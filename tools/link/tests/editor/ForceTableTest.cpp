// The force table of the basic pages: the force sets shown in kN and kN·m
// in key order without adding sets, the column bases' third column Vy, and
// the user's rows of the beam joints and the column bases.
#include "EditorTestSupport.h"
#include "ForceTable.h"
#include "GridCtrl.h"

namespace {

CLinkForces Forces(double n, double v1, double v2, double mx, double my, double m)
{
    CLinkForces f{};
    f[0] = n;
    f[1] = v1;
    f[2] = v2;
    f[4] = mx;
    f[5] = my == 0 ? m : my;
    return f;
}

} // namespace

TEST_F(EditorTest, ForceSetsShowKilonewtonsInKeyOrder)
{
    CGridCtrl grid;
    CLinkForceSets sets;
    sets[5] = Forces(3000, 4000, 5000, 0, 0, 7.0e6);
    sets[-2] = Forces(12000, 34000, 45000, 0, 0, 5.6e7);
    const CLinkForceSets before = sets;
    struct SCase {
        const CForceTable& table;
        const char* heads[3];
        const char* first[3]; // the set of key -2
    } cases[] = {{CForceTable::Beam(true), {"N(kN)", "V(kN)", "M(kN·m)"}, {"12", "34", "56"}},
                 {CForceTable::Base(), {"N(kN)", "V(kN)", "Vy(kN)"}, {"12", "34", "45"}}};
    for (const SCase& c : cases) {
        c.table.Init(grid, false);
        c.table.Fill(grid, false, CLinkForces{}, sets);
        ASSERT_EQ(grid.GetRowCount(), 3);
        EXPECT_FALSE(grid.IsEditable());
        for (int32_t k = 0; k < 3; ++k) {
            EXPECT_EQ(grid.GetItemText(0, 3 + k), CString(c.heads[k]));
            EXPECT_EQ(grid.GetItemText(1, 3 + k), CString(c.first[k]));
        }
        EXPECT_EQ(grid.GetItemText(1, 0), CString("1"));
        EXPECT_EQ(grid.GetItemText(2, 0), CString("2"));
        EXPECT_EQ(grid.GetItemText(2, 1), CString("自动"));
        EXPECT_EQ(grid.GetItemText(2, 3), CString("3"));
    }
    EXPECT_EQ(sets.size(), before.size());
}

TEST_F(EditorTest, UserRowsOfBeamsAndBases)
{
    CGridCtrl grid;
    const CLinkForces f = Forces(1000, 2000, 3000, 4.0e6, 5.0e6, 0);
    struct SCase {
        const CForceTable& table;
        std::vector<std::pair<const char*, const char*>> rows;
    } cases[] = {{CForceTable::Beam(true), {{"轴力 N(kN)", "1"}, {"剪力 V(kN)", "2"}, {"弯矩 M(kN*m)", "5"}}},
                 {CForceTable::Beam(false), {{"N(kN)", "1"}, {"V(kN)", "2"}}},
                 {CForceTable::Base(),
                  {{"轴力 N(kN)", "1"},
                   {"X向剪力 Vx(kN)", "2"},
                   {"Y向剪力 Vy(kN)", "3"},
                   {"X向弯矩 Mx(kN×m)", "4"},
                   {"Y向弯矩 My(kN×m)", "5"}}}};
    for (const SCase& c : cases) {
        c.table.Init(grid, true);
        c.table.Fill(grid, true, f, {});
        ASSERT_EQ(grid.GetRowCount(), static_cast<int32_t>(c.rows.size()) + 1);
        EXPECT_EQ(grid.GetItemText(0, 0), CString("内力描述"));
        for (size_t i = 0; i < c.rows.size(); ++i) {
            EXPECT_EQ(grid.GetItemText(static_cast<int32_t>(i) + 1, 0), CString(c.rows[i].first));
            EXPECT_EQ(grid.GetItemText(static_cast<int32_t>(i) + 1, 1), CString(c.rows[i].second));
        }
    }
    // A column base's moment row stores N·mm.
    CLinkForces g{};
    CForceTable::Base().Fill(grid, true, g, {});
    EXPECT_TRUE(CForceTable::Base().Edit(grid, 4, 1, "12.5", g));
    EXPECT_DOUBLE_EQ(g[4].toD(), 12.5e6);
    EXPECT_FALSE(CForceTable::Base().Edit(grid, 4, 0, "12.5", g));
}

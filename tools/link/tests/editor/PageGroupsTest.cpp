// The joint pages' groups: each field stands under the titled frame that
// says whose it is (the column's, the beam's, the other parameters'), read
// from the page as built.
#include <string>

#include "BarStudPages.h"
#include "BeamBeamPages.h"
#include "BeamColumnPages.h"
#include "BracketWallPages.h"
#include "ColumnTopPages.h"
#include "EditorTestSupport.h"
#include "RingPage.h"

TEST_F(EditorTest, JointPagesShowTheirFieldsUnderTheirGroups)
{
    using I = CPgBCInfo;
    using C = CPgBCColumn;
    using W = CPgWallBeam;
    using A = CPgAnchorWall;
    using R = CPgRibRing;
    using N = CPgNiutui;
    const struct {
        int32_t tool;
        int32_t tab;
        int32_t id;
        const char* group;
    } cases[] = {
        // A beam on a column face: the column, the beam with its stub and
        // gap, the design method and the seismic check apart.
        {85, 0, I::IDC_COLUMN_TEXT, "柱构件"},
        {85, 0, I::IDC_LENGTH, "梁构件"},
        {85, 0, I::IDC_METHOD, "其他参数"},
        {85, 0, 29128, "其他参数"},
        {86, 0, C::IDC_NO_COLUMN, "柱构件"},
        {86, 0, CPgBCEdge::IDC_TAPER, "柱构件"},
        {86, 0, I::IDC_BEAM_TEXT, "梁构件"},
        {86, 0, I::IDC_CANTILEVER, "梁构件"},
        {86, 0, I::IDC_SPACING, "梁构件"},
        {86, 0, I::IDC_SEISMIC, "其他参数"},
        {87, 0, I::IDC_SPACING, "梁构件"},
        {87, 0, 29128, "其他参数"},
        {78, 0, CPg_BC_HH_TEJ_L::IDC_ORIENTATION, "梁构件"},
        {78, 0, 29024, "其他参数"},
        {67, 0, I::IDC_BEAM_KIND, "梁构件"},
        {67, 0, 29128, "其他参数"},
        // Beam to beam: the beams, then the other parameters; the splice by
        // end plates has a right and a left beam.
        {113, 0, I::IDC_SPACING, "基本参数"},
        {113, 0, I::IDC_METHOD, "其他参数"},
        {118, 0, CPgBBLap::IDC_INSET_RIGHT, "基本参数"},
        {118, 0, I::IDC_SEISMIC, "其他参数"},
        {119, 0, I::IDC_SPACING, "基本参数"},
        {119, 0, 29128, "其他参数"},
        {114, 0, I::IDC_LENGTH, "右梁构件"},
        {114, 0, I::IDC_LEFT_ANGLE, "左梁构件"},
        {114, 0, I::IDC_PLATELIB_TEXT, "其他参数"},
        // On a column top.
        {68, 0, I::IDC_COLUMN_LENGTH, "柱构件"},
        {68, 0, I::IDC_ANGLE, "梁构件"},
        {68, 0, I::IDC_PLATELIB_TEXT, "其他参数"},
        {71, 0, CPgColumnTop::IDC_TAPER, "柱构件"},
        {71, 0, I::IDC_LENGTH, "右梁构件"},
        {71, 0, I::IDC_LEFT_LENGTH, "左梁构件"},
        {72, 0, I::IDC_BEAM_TEXT, "梁构件"},
        // The bracket's column, the bracket with its stiffeners, the
        // other parameters; the wall and its anchors.
        {147, 0, N::IDC_COLUMN_LENGTH, "柱构件"},
        {147, 0, N::IDC_BRACKET_KIND, "牛腿截面参数"},
        {147, 0, N::IDC_H1, "牛腿截面参数"},
        {147, 0, N::IDC_RIB_HEIGHT, "牛腿截面参数"},
        {147, 0, N::IDC_RIB_PICK, "牛腿截面参数"},
        {147, 0, I::IDC_USERFORCE, "其他参数"},
        {152, 0, W::IDC_ANGLE, "梁构件"},
        {152, 0, W::IDC_WALL_THICKNESS, "墙体信息"},
        {152, 0, W::IDC_GAP, "墙体信息"},
        {152, 0, I::IDC_USERFORCE, "其他参数"},
        {152, 1, A::IDC_END_FORM, "锚筋设置"},
        {152, 1, A::IDC_COL_DIST, "锚筋排布"},
        {152, 1, A::IDC_PLATE_WIDTH, "锚板"},
        {152, 1, A::IDC_PLATE_PICK, "锚板"},
        // The pipe column's ring, the bases' studs and bars.
        {103, 1, R::IDC_PLATE_PICK, "加劲板"},
        {103, 1, R::IDC_TYPE0 + 2, "加劲板参数"},
        {103, 1, R::IDC_SAME_WIDTH, "加劲板参数"},
        {103, 1, R::IDC_UPPER, "其它参数"},
        {103, 1, R::IDC_BD, "其它参数"},
        {123, 2, CPgPinnail::IDC_COLS, "栓钉群"},
        {126, 2, CPgPinnailBoth::IDC_PICK_X, "X向栓钉群"},
        {123, 3, CPgSBar::IDC_PICK_COL, "柱主筋钢筋"},
        {123, 3, CPgSBar::IDC_PICK_HOR, "柱箍筋"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.tool) + " " + std::to_string(c.id));
        std::unique_ptr<CLinkTool> item = Open(c.tool);
        ASSERT_TRUE(item && item->GetSheet());
        CShBase& sheet = *item->GetSheet();
        ASSERT_TRUE(sheet.SetActivePage(c.tab));
        EXPECT_EQ(wt::GroupOf(sheet.GetPage(c.tab), c.id), c.group);
    }
}

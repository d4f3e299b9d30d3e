// A number typed into any grid cell of the member tools is a number only
// when the whole text is one: "12abc" is not 12, "inf" no load, "15O" not 15.
// Each such entry is refused where the engineer is (a box), and the value
// and the cell keep what they held: the roof bracing's and both trusses'
// node loads, the crane beam's factor, force and stiffener grids, the rail
// dialog.
#include <cmath>
#include <functional>
#include <string>

#include "CraneSheet.h"
#include "FloorTrussPages.h"
#include "GridCtrl.h"
#include "MemberToolsTestSupport.h"
#include "PurlinTrussPages.h"
#include "RailTable.h"
#include "RoofBracePages.h"

using namespace mttest;

namespace {

const char* const kNotNumbers[] = {"15O", "3OO", "12abc", "6x", "7..5", "inf", "-inf", "nan", "1e999", "", "12 kN"};

// Each text typed into the cell is refused with the words said, and the
// cell and the value keep what they showed and held.
void ExpectEveryTypoRefused(CMessageCollector& said, CGridCtrl* grid, int32_t row, int32_t col,
                            const std::function<double()>& value, const std::string& words)
{
    ASSERT_NE(grid, nullptr);
    for (const char* typed : kNotNumbers) {
        SCOPED_TRACE(std::to_string(row) + "," + std::to_string(col) + " <- \"" + typed + "\"");
        const CString shown = grid->GetItemText(row, col);
        const double held = value();
        said.Clear();
        EXPECT_FALSE(grid->CommitEdit(row, col, typed));
        EXPECT_EQ(grid->GetItemText(row, col), shown);
        EXPECT_EQ(value(), held);
        EXPECT_EQ(said.Joined().str(), words);
    }
}

const char* const kNoNumber = "输入数据不合法，请检查数据！";

class RoofBraceCells : public SheetTest<CSH_RoofBrace> {};
class FloorTrussCells : public SheetTest<CSH_FloorTruss> {};
class PurlinTrussCells : public SheetTest<CSH_PurlinTruss> {};
class CraneCells : public SheetTest<CSH_CraneBeam> {};

} // namespace

TEST_F(RoofBraceCells, NodeLoads)
{
    OpenTool(221);
    CRBraceDesign& d = m_Sheet->GetDesign();
    CGridCtrl* loads = m_Sheet->m_Figure.LoadGrid();
    ASSERT_GE(loads->GetRowCount(), 3);
    for (int32_t row = 1; row < loads->GetRowCount(); ++row)
        ExpectEveryTypoRefused(
            m_Said, loads, row, 1, [&d, row] { return d.m_Loads[static_cast<size_t>(row - 1)].toD(); },
            "节点荷载F" + std::to_string(row) + "：" + kNoNumber);
    m_Said.Clear();
    EXPECT_TRUE(loads->CommitEdit(2, 1, "12"));
    EXPECT_DOUBLE_EQ(d.m_Loads[1].toD(), 12000.0);
    EXPECT_TRUE(m_Said.Texts().empty()) << m_Said.Joined();
}

TEST_F(FloorTrussCells, SuspendedNodeLoads)
{
    OpenTool(240);
    ShowTab(m_Sheet, 1);
    CFTrussDesign& d = m_Sheet->GetDesign();
    CGridCtrl* nodes = m_Sheet->m_Load.GetNodeGrid();
    ASSERT_NE(nodes, nullptr);
    ASSERT_TRUE(nodes->CommitEdit(2, 1, "2"));
    for (int32_t row : {1, 2})
        ExpectEveryTypoRefused(
            m_Said, nodes, row, 1, [&d, row] { return d.m_Points[static_cast<size_t>(row - 1)].m_Point.toD(); },
            std::string("集中荷载：") + kNoNumber);
    EXPECT_DOUBLE_EQ(d.m_Points[1].m_Point.toD(), 2000.0);
}

TEST_F(PurlinTrussCells, NodeAndConstructionLoads)
{
    OpenTool(239);
    ASSERT_EQ(ShowTab(m_Sheet, 1), 1);
    CPTrussDesign& d = m_Sheet->GetDesign();
    CGridCtrl* nodes = m_Sheet->m_Load.GetNodeGrid();
    ASSERT_NE(nodes, nullptr);
    ASSERT_TRUE(nodes->CommitEdit(2, 1, "3"));
    ASSERT_TRUE(nodes->CommitEdit(2, 2, "4"));
    ExpectEveryTypoRefused(
        m_Said, nodes, 2, 1, [&d] { return d.m_Points[1].m_Point.toD(); }, std::string("集中荷载：") + kNoNumber);
    ExpectEveryTypoRefused(
        m_Said, nodes, 2, 2, [&d] { return d.m_Points[1].m_ConsLive.toD(); }, std::string("施工荷载：") + kNoNumber);
    EXPECT_DOUBLE_EQ(d.m_Points[1].m_Point.toD(), 3000.0);
    EXPECT_DOUBLE_EQ(d.m_Points[1].m_ConsLive.toD(), 4000.0);
    // A number whose newtons no double holds is no load either.
    m_Said.Clear();
    EXPECT_FALSE(nodes->CommitEdit(2, 1, "1e306"));
    EXPECT_EQ(m_Said.Joined().str(), std::string("集中荷载：") + kNoNumber);
}

TEST_F(CraneCells, FactorForceAndStiffenerGrids)
{
    OpenTool(210);
    CCraneBeamDesign& d = m_Sheet->GetDesign();
    CPgCraneBeamLoad& load = m_Sheet->m_Load;
    // Crane 1's dynamic, braking and sway factors, each named by its row
    // and column.
    CReal* factors[] = {&d.m_Input.m_Mu[0], &d.m_Input.m_Beta[0], &d.m_Input.m_Alpha[0]};
    const char* const factorNames[] = {"动力系数μ", "刹车系数β", "摆动系数α"};
    for (int32_t col = 2; col <= 4; ++col)
        ExpectEveryTypoRefused(
            m_Said, load.CraneGrid(), 1, col, [&factors, col] { return factors[col - 2]->toD(); },
            std::string("第1行 ") + factorNames[col - 2] + "：" + kNoNumber);
    // The user's forces, row by row, each named by its force.
    Click(&load, CPgCraneBeamLoad::IDC_USERFORCE);
    ASSERT_EQ(d.m_Input.m_bUserForce, 1);
    const char* const forces[] = {"支座剪力设计值",
                                  "跨中竖向弯矩设计值",
                                  "跨中竖向剪力设计值",
                                  "跨中水平弯矩设计值",
                                  "跨中竖向最大弯矩标准值(挠度)",
                                  "跨中水平最大弯矩标准值(挠度)",
                                  "跨中竖向最大弯矩标准值(疲劳)",
                                  "支座竖向最大剪力标准值(疲劳)"};
    for (int32_t row = 1; row <= 8; ++row)
        ExpectEveryTypoRefused(
            m_Said, load.ForceGrid(), row, 2,
            [&d] {
                const CCraneBeamInput& in = d.m_Input;
                double sum = 0.0;
                for (const CReal* f : {&in.m_UserMv, &in.m_UserVm, &in.m_UserVd, &in.m_UserMh, &in.m_UserMvk,
                                       &in.m_UserMhk, &in.m_UserMvp, &in.m_UserMhp, &in.m_UserVp})
                    sum += f->toD();
                return sum;
            },
            std::string(forces[row - 1]) + " 内力数值：" + kNoNumber);
    // The stiffeners' list.
    ASSERT_EQ(ShowTab(m_Sheet, 3), 3);
    CGridCtrl* ribs = m_Sheet->m_Rib.RibGrid();
    ExpectEveryTypoRefused(
        m_Said, ribs, 1, 2, [&d] { return d.m_Detail.m_HRibB.toD(); }, std::string("横向加劲肋 宽度：") + kNoNumber);
}

TEST_F(ProjectTest, RailDialogRefusesEveryTypoAtOkAndKeepsTheRail)
{
    CHostView view;
    CDlgOrbit dlg(&view);
    dlg.m_Rail.m_nID = 1;
    dlg.m_Rail.m_Name = "我的轨道";
    dlg.m_Rail.m_H = 150;
    dlg.m_Rail.m_B = 120;
    dlg.m_Rail.m_Weight = 50;
    dlg.m_Rail.m_Iy = 3000000;
    const char* const said[] = {"所选吊车轨道高度必须大于零，请修改！", "所选吊车轨道下翼宽度必须大于零，请修改！",
                                "所选吊车轨道每米质量必须大于零，请修改！",
                                "所选吊车轨道y轴惯性矩必须大于零，请修改！"};
    WhenShown([&](QWidget*) {
        CGridCtrl* grid = dlg.GetGrid();
        ASSERT_NE(grid, nullptr);
        grid->SelectRow(1);
        for (int32_t col = 2; col <= 5; ++col) {
            const CString shown = grid->GetItemText(1, col);
            for (const char* typed : kNotNumbers) {
                SCOPED_TRACE(std::to_string(col) + " <- \"" + typed + "\"");
                grid->SetItemText(1, col, typed);
                m_Said.Clear();
                Click(&dlg, IDOK);
                EXPECT_EQ(m_Said.Joined(), CString(said[col - 2]));
                EXPECT_TRUE(dlg.IsRunning());
            }
            grid->SetItemText(1, col, shown);
        }
        Click(&dlg, IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_DOUBLE_EQ(dlg.m_Rail.m_H.toD(), 150.0);
    EXPECT_DOUBLE_EQ(dlg.m_Rail.m_Iy.toD(), 3000000.0);
}

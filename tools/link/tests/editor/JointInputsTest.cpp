// The joints' own inputs: every joint type refuses what its pages refuse,
// in the pages' words; a refused joint is checked to the one failing row
// and nothing else; a page and its joint refuse one typed value alike.
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "BeamBeamPages.h"
#include "BracketHandle.h"
#include "BracketWallPages.h"
#include "EditorTestSupport.h"
#include "EndPlatePages.h"
#include "LinkBeamSecIBolt.h"
#include "LinkBeamSecICompositXuan.h"
#include "LinkBeamSecILap.h"
#include "LinkBeamSecILinkBan.h"
#include "LinkBeamSecILinkBanEP.h"
#include "LinkPinnedLap.h"
#include "Link_CC_H_Niutui.h"
#include "Link_WB_H_MJ.h"
#include "Output.h"
#include "SecData.h"
#include "SheetRows.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

std::unique_ptr<CLinkBase> JointOfTool(int32_t tool)
{
    const SSheetRow* row = FindSheetRow(tool);
    if (!row)
        return nullptr;
    return std::unique_ptr<CLinkBase>(static_cast<CLinkBase*>(CObjCreator::Inst().Create(row->key)));
}

template <class J>
J& As(CLinkBase& j)
{
    return dynamic_cast<J&>(j);
}

// A member's axis from the origin, of the length and at the angle (degrees).
void Lay(CLinkSec& member, double length, double degrees = 0.0)
{
    const double a = degrees * 3.141592653589793 / 180.0;
    member.Line() = CLine(0.0, 0.0, length * std::cos(a), length * std::sin(a));
}

CLinkSec& Beam(CLinkBase& j)
{
    return As<CLinkBeamSecI>(j).Beam();
}

void Bracket(CLinkBase& j, const std::function<void(BRACKET_PARAM&)>& change)
{
    CBracketHandle& handle = As<CLink_CC_H_Niutui>(j).Bracket();
    BRACKET_PARAM p;
    handle.GetParameter(p);
    change(p);
    handle.SetParameter(p);
}

struct SJointSpoil {
    int32_t tool;
    const char* what;
    std::function<void(CLinkBase&)> spoil;
    const char* message;
};

} // namespace

// Every joint type the beam, bracket and wall pages edit is sound as made.
TEST_F(EditorTest, EveryBeamBracketAndWallJointPassesItsOwnRulesAsMade)
{
    for (const SSheetRow& row : SheetRows()) {
        if (row.toolId >= 122 && row.toolId <= 135)
            continue; // the column bases have their own tables
        SCOPED_TRACE(row.key);
        std::unique_ptr<CLinkBase> j = JointOfTool(row.toolId);
        ASSERT_NE(j, nullptr);
        EXPECT_EQ(j->InputRefusal(), CString(""));
    }
}

TEST_F(EditorTest, EachJointRefusesWhatItsPagesRefuseInTheirWords)
{
    const std::vector<SJointSpoil> spoils = {
        // The beam's length and angle; values beyond single precision or not
        // numbers are refused by the field's first rule.
        {62, "length 0", [](CLinkBase& j) { Lay(Beam(j), 0.0); }, "梁构件长度太小了"},
        {62, "length NaN", [](CLinkBase& j) { Lay(Beam(j), kNaN); }, "梁构件长度太小了"},
        {88, "length 1e300", [](CLinkBase& j) { Lay(Beam(j), 1e300); }, "梁构件长度太小了"},
        {105, "length 100000.5", [](CLinkBase& j) { Lay(Beam(j), 100000.5); }, "梁构件长度太大了"},
        {113, "right length", [](CLinkBase& j) { Lay(Beam(j), 1000.0); }, "右梁构件长度太小了"},
        {67, "angle 60", [](CLinkBase& j) { Lay(Beam(j), 3000.0, 60.0); }, "梁构件倾角必须在(-60,60)的范围内"},
        {114, "right angle -61", [](CLinkBase& j) { Lay(Beam(j), 3000.0, -61.0); },
         "右梁构件倾角必须在(-60,60)的范围内"},
        {77, "pinned angle 70", [](CLinkBase& j) { Lay(Beam(j), 3000.0, 70.0); }, "梁构件倾角必须在(-60,60)的范围内"},
        // The other beam.
        {113, "left length 900", [](CLinkBase& j) { Lay(*As<CLinkBeamSecI>(j).GetColumn(), -900.0); },
         "左梁构件长度太小了"},
        {116, "main beam 1e6", [](CLinkBase& j) { Lay(*As<CLinkBeamSecI>(j).GetColumn(), 1e6, 90.0); },
         "左梁构件长度太大了"},
        {71, "left angle 90", [](CLinkBase& j) { Lay(*As<CLinkBeamSecILinkBanEP>(j).GetSecondBeam(), 3000.0, 90.0); },
         "左梁构件倾角必须在(120,240)的范围内"},
        // The gap and the outstand, in the words of the type's page.
        {113, "splice gap 0", [](CLinkBase& j) { As<CLinkBeamSecIBolt>(j).SetGap(0.0); }, "左右梁的间距不能小于等于零"},
        {64, "gap 100.5", [](CLinkBase& j) { As<CLinkBeamSecIBolt>(j).SetGap(100.5); }, "梁与柱翼缘的间距太大了"},
        {102, "pipe gap -1", [](CLinkBase& j) { As<CLinkBeamSecIBolt>(j).SetGap(-1.0); },
         "梁与悬伸臂的间距不能小于等于零"},
        {106, "gap to the pipe's edge inf", [](CLinkBase& j) { As<CLinkBeamSecILinkBan>(j).SetGap(kInf); },
         "梁到柱边的间距不能小于等于零"},
        {119, "lap gap 101", [](CLinkBase& j) { As<CLinkBeamSecILinkBan>(j).SetGap(101.0); },
         "搭接梁与被搭接梁翼缘的间距太大了"},
        {86, "outstand 0", [](CLinkBase& j) { As<CLinkBeamSecIBolt>(j).SetL(0.0); }, "悬伸臂长度不能小于等于零"},
        {65, "outstand 10001", [](CLinkBase& j) { As<CLinkBeamSecICompositXuan>(j).SetArmLength(10001.0); },
         "悬伸臂长度太大了"},
        // A column top's column, a lap's set-backs.
        {68, "column 500", [](CLinkBase& j) { Lay(*As<CLinkBeamSecI>(j).GetColumn(), 500.0, -90.0); },
         "柱构件长度太小了"},
        {118, "set-back -1", [](CLinkBase& j) { As<CLinkBeamSecILap>(j).SetC1(-1.0); },
         "加劲肋缩进主梁左侧翼缘值不能小于零"},
        {120, "set-back beyond the flange", [](CLinkBase& j) { As<CLinkPinnedLap>(j).SetC2(1e4); },
         "加劲肋缩进主梁右侧翼缘值太大了"},
        // The end plates' extensions, the second plate's too.
        {67, "plate L1 -1", [](CLinkBase& j) { As<CLinkBeamSecILinkBanEP>(j).EndPlate().SetL1(-1.0); },
         "端板的受拉端外伸尺寸不得小于零！"},
        {71, "second plate lateral 301",
         [](CLinkBase& j) { As<CLinkBeamSecILinkBanEP>(j).GetSecondPlate()->SetExtraWidth(602.0); },
         "端板横向外伸尺寸太大了！"},
        // The bracket: its lengths and the differences the page tests.
        {147, "L1 0", [](CLinkBase& j) { Bracket(j, [](BRACKET_PARAM& p) { p.SetLUp(0.0); }); }, "L1必须大于零！"},
        {147, "L beyond L1",
         [](CLinkBase& j) { Bracket(j, [](BRACKET_PARAM& p) { p.SetLN(p.GetLUp().toD() + 1.0); }); }, "L不能大于L1！"},
        {147, "top at the column's length",
         [](CLinkBase& j) {
             auto& b = As<CLink_CC_H_Niutui>(j);
             Lay(b.LowerColumn(), b.Column().GetLength().toD(), -90.0);
         },
         "牛腿顶面相对柱底高度必须小于柱子长度！"},
        // The wall joint's basic and anchor pages.
        {152, "wall 0", [](CLinkBase& j) { As<CLink_WB_H_MJ>(j).LowerWall().GetSec()->Set(SEC_B, 0.0); },
         "墙体厚度不能小于等于零！"},
        {152, "wall angle 60", [](CLinkBase& j) { Lay(Beam(j), 3000.0, 60.0); }, "梁构件与XOY平面夹角超过了允许范围！"},
        {152, "no anchor columns", [](CLinkBase& j) { As<CLink_WB_H_MJ>(j).AnchorBars().SetColNum(0); },
         "锚筋群列数不得小于或者等于零！"},
        {152, "rows 31", [](CLinkBase& j) { As<CLink_WB_H_MJ>(j).AnchorBars().SetRowNum(31); }, "锚筋群行数太大了！"},
    };
    for (const SJointSpoil& s : spoils) {
        SCOPED_TRACE(s.what);
        std::unique_ptr<CLinkBase> j = JointOfTool(s.tool);
        ASSERT_NE(j, nullptr);
        s.spoil(*j);
        EXPECT_EQ(j->InputRefusal(), CString(s.message));
    }
}

// The tool's check path: the book and the results hold the reason alone.
TEST_F(EditorTest, ARefusedJointIsCheckedToOneFailingRowAndNothingElse)
{
    auto* page = OpenPage<CPgBBSplice>(113);
    ASSERT_NE(page, nullptr);
    CLinkBase& joint = *m_Sheet->Joint();
    As<CLinkBeamSecIBolt>(joint).SetGap(0.0);
    {
        CMessageCollector sink;
        m_Sheet->Recheck();
    }
    ASSERT_EQ(joint.Results().size(), 1u);
    const CResultInfo& row = joint.Results().front();
    EXPECT_EQ(row.m_strItem, CString("输入数据"));
    EXPECT_EQ(row.m_strValue, CString("左右梁的间距不能小于等于零"));
    EXPECT_FALSE(row.m_bPassed);
    const std::string book = Book([&](COutput& out) { joint.WriteCalcBook(out); });
    EXPECT_NE(book.find("左右梁的间距不能小于等于零"), std::string::npos) << book;
    ASSERT_EQ(joint.Results().size(), 1u);
}

// What a page refuses, written into the joint past the page, the joint
// refuses in the same words.
TEST_F(EditorTest, PageAndJointRefuseTheSameValuesInTheSameWords)
{
    struct SCase {
        int32_t tool;
        int32_t page; // the tab
        int32_t id;
        const char* typed;
        const char* message;
    } cases[] = {
        {113, 0, CPgBCInfo::IDC_LEFT_LENGTH, "900", "左梁构件长度太小了"},
        {64, 0, CPgBCInfo::IDC_SPACING, "100.5", "梁与柱翼缘的间距太大了"},
        {106, 0, CPgBCInfo::IDC_SPACING, "0", "梁到柱边的间距不能小于等于零"},
        {65, 0, CPgBCInfo::IDC_CANTILEVER, "10001", "悬伸臂长度太大了"},
        {68, 0, CPgBCInfo::IDC_COLUMN_LENGTH, "30000.5", "柱构件长度太大了"},
        {71, 0, CPgBCInfo::IDC_LEFT_ANGLE, "240", "左梁构件倾角必须在(120,240)的范围内"},
        {118, 0, CPgBBLap::IDC_INSET_RIGHT, "-0.5", "加劲肋缩进主梁右侧翼缘值不能小于零"},
        {152, 0, CPgWallBeam::IDC_WALL_THICKNESS, "3000.5", "墙体厚度太大了！"},
        {67, 1, CPgEndPlate::IDC_LATERAL, "300.5", "端板横向外伸尺寸太大了！"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.typed);
        std::unique_ptr<CLinkTool> item = Open(c.tool);
        ASSERT_TRUE(item);
        CShBase& sheet = *item->GetSheet();
        ASSERT_TRUE(sheet.SetActivePage(c.page));
        auto* page = dynamic_cast<CPgLink*>(sheet.GetPage(c.page));
        ASSERT_NE(page, nullptr);
        TypeIn(page, c.id, c.typed);
        {
            CMessageCollector sink;
            EXPECT_FALSE(sheet.SetActivePage(c.page == 0 ? 1 : 0));
            EXPECT_EQ(sink.Joined(), CString(c.message));
        }
        EXPECT_EQ(sheet.Joint()->InputRefusal(), CString(""));
        // The refused entry went back; typed again, it is written unchecked.
        TypeIn(page, c.id, c.typed);
        page->ApplyToLink();
        EXPECT_EQ(sheet.Joint()->InputRefusal(), CString(c.message));
    }
}

// A refused entry never reaches the joint, so the value is put where the
// joint keeps it (the bracket's own lengths, the column's axis) and the
// page's writing follows.
TEST_F(EditorTest, BracketPageAndJointRefuseTheSameValuesInTheSameWords)
{
    const auto param = [](CPgNiutui& page, void (*set)(BRACKET_PARAM&)) {
        CBracketHandle& bracket = static_cast<CLink_CC_H_Niutui&>(*page.Joint()).Bracket();
        BRACKET_PARAM p;
        bracket.GetParameter(p);
        set(p);
        bracket.SetParameter(p);
    };
    struct SCase {
        int32_t id;
        const char* typed;
        std::function<void(CPgNiutui&)> put;
        const char* message;
    } cases[] = {
        {CPgNiutui::IDC_L1, "0", [&](CPgNiutui& p) { param(p, [](BRACKET_PARAM& b) { b.SetLUp(0.0); }); },
         "L1必须大于零！"},
        {CPgNiutui::IDC_L2, "100000", [&](CPgNiutui& p) { param(p, [](BRACKET_PARAM& b) { b.SetLDnCut(100000.0); }); },
         "L2不能大于L！"},
        {CPgNiutui::IDC_COLUMN_LENGTH, "30001",
         [](CPgNiutui& p) {
             auto& j = static_cast<CLink_CC_H_Niutui&>(*p.Joint());
             const double h = j.LowerColumn().GetLength().toD();
             const CLine column(0.0, -h, 0.0, 30001.0 - h);
             j.Column().SetLine(&column);
         },
         "柱子长度太大了！"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.typed);
        auto* page = OpenPage<CPgNiutui>(147);
        ASSERT_NE(page, nullptr);
        TypeIn(page, c.id, c.typed);
        {
            CMessageCollector sink;
            EXPECT_FALSE(m_Sheet->SetActivePage(1));
            EXPECT_EQ(sink.Joined(), CString(c.message));
        }
        c.put(*page);
        page->WriteToLink(*m_Sheet->Joint());
        EXPECT_EQ(m_Sheet->Joint()->InputRefusal(), CString(c.message));
    }
}

// The bracket page shows the bracket top and the column's length, not where
// the column's axis starts: taking the editor back keeps a stored start,
// −0 or off the bracket's level, as it is; a changed bracket top lays both
// axes anew from it.
// A new bracket joint is designed and checked for the load F its page
// shows, 140 kN at the default 200 mm arm: M = 140 x 0.2 = 28 kN·m. Taken
// back from its editor with no edit, the load and its book stay.
TEST_F(EditorTest, ANewBracketChecksTheLoadItsPageShowsAndKeepsItThroughTheEditor)
{
    m_Item.reset(static_cast<CLinkTool*>(CreateLinkTool(147)));
    ASSERT_TRUE(m_Item);
    auto& stored = static_cast<CLink_CC_H_Niutui&>(*m_Item->GetJoint());
    const auto load = [&stored] {
        BRACKET_PARAM p;
        stored.Bracket().GetParameter(p);
        return p.GetN().toD();
    };
    EXPECT_EQ(stored.Force(0).toD(), 140000.0);
    EXPECT_EQ(load(), 140000.0);
    // The book past its head (which gives the time).
    const auto chapters = [&stored] {
        const std::string book = Book([&](COutput& out) { stored.WriteCalcBook(out); });
        const size_t at = book.find("节点基本资料");
        return at == std::string::npos ? book : book.substr(at);
    };
    const std::string before = chapters();
    EXPECT_NE(before.find("牛腿所受集中力：F=140 kN"), std::string::npos) << before;
    EXPECT_NE(before.find("集中力对梁端弯矩：M=140×0.2=28 kN·m"), std::string::npos) << before;
    ASSERT_NE(OpenEditor<CPgNiutui>(), nullptr);
    m_Item->CreateUI(View()); // the pages go back into the joint first
    EXPECT_EQ(load(), 140000.0);
    EXPECT_EQ(chapters(), before);
}

TEST_F(EditorTest, BracketEditorKeepsTheStoredAxesItDoesNotEdit)
{
    struct SCase {
        CLine column;
        CLine lower;
    } cases[] = {{CLine(0.0, -0.0, 0.0, 6000.0), CLine(0.0, 0.0, 0.0, -4500.0)},
                 {CLine(0.0, -4500.0, 0.0, 1500.0), CLine(0.0, -0.0, 0.0, -4000.0)}};
    for (const SCase& c : cases) {
        m_Item.reset(static_cast<CLinkTool*>(CreateLinkTool(147)));
        ASSERT_TRUE(m_Item);
        auto& stored = static_cast<CLink_CC_H_Niutui&>(*m_Item->GetJoint());
        stored.Column().Line() = c.column;
        stored.LowerColumn().Line() = c.lower;
        ASSERT_NE(OpenEditor<CPgNiutui>(), nullptr);
        m_Item->CreateUI(View()); // the pages go back into the joint first
        for (const auto& [member, axis] :
             {std::make_pair(&stored.Column(), c.column), std::make_pair(&stored.LowerColumn(), c.lower)}) {
            const CLine& now = member->Line();
            EXPECT_EQ(now.GetStPt().y.toD(), axis.GetStPt().y.toD());
            EXPECT_EQ(std::signbit(now.GetStPt().y.toD()), std::signbit(axis.GetStPt().y.toD()));
            EXPECT_EQ(now.GetEdPt().y.toD(), axis.GetEdPt().y.toD());
        }
    }
    // A typed bracket top moves both axes to it.
    auto* page = OpenEditor<CPgNiutui>();
    ASSERT_NE(page, nullptr);
    TypeIn(page, CPgNiutui::IDC_BRACKET_TOP, "3000");
    page->ApplyToLink();
    auto& j = static_cast<CLink_CC_H_Niutui&>(*m_Sheet->Joint());
    EXPECT_DOUBLE_EQ(j.LowerColumn().Line().GetEdPt().y.toD(), -3000.0);
    EXPECT_DOUBLE_EQ(j.Column().Line().GetStPt().y.toD(), -3000.0);
}

// The bolt group pages: the plate-size rule and its inverse, the bolt
// block's rules against a 21.5 mm hole, the pages bound by joint family,
// and the pinned lap by stiffening plate (tool 120) over its hand-calculated
// joint: the page's rows, the layout typed into the plate, the bolt pick,
// the design with the selected library and the project file read by
// olefile.
#include <QLineEdit>
#include <QPushButton>

#include <cstdio>
#include <unistd.h>

#include "BoltPageOracle.h"
#include "BoltPages.h"
#include "EditorTestSupport.h"
#include "Graph.h"
#include "GridCtrl.h"
#include "LibData.h"
#include "LibPick.h"
#include "LinkBeamSecIBolt.h"
#include "LinkBeamSecIComposit.h"
#include "LinkBeamSecIL.h"
#include "LinkFamilyTestSupport.h"
#include "Link_BB_HH_CJ_R.h"
#include "Link_WB_H_MJ.h"
#include "pinned/PinnedCheckBook.h"
#include "pinned/PinnedTestSupport.h"
#include "ResultGroups.h"
#include "ViewPreview.h"

namespace {

using B = CPgBoltBase;

CString ShownNumber(double v)
{
    CString s;
    s.Format("%g", v);
    return s;
}

TEST(BoltPlateSize, LengthFromTheLayoutAndEdgeBack)
{
    const struct {
        int32_t count;
        double pitch, edge, length;
    } cases[] = {{3, 80.0, 45.0, 250.0},
                 {4, 70.0, 40.0, 290.0},
                 {1, 0.0, 40.0, 80.0},
                 {1, 45.0, 40.0, 80.0},
                 {10, 80.0, 40.0, 800.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        EXPECT_DOUBLE_EQ(BoltPlateLength(c.count, c.pitch, c.edge), c.length);
        EXPECT_DOUBLE_EQ(BoltPlateEdge(c.length, c.count, c.pitch), c.edge);
    }
}

TEST(BoltBlockRules, LimitsOfAHole215)
{
    // 8·d0 = 172, 4·d0 = 86; equality passes.
    const double d0 = 21.5;
    struct SCase {
        const char* name;
        EBoltBlock kind;
        void (*change)(SBoltBlock&);
        int32_t id; // 0: passes
        const char* message;
    };
    const SCase cases[] = {
        {"as laid", EBoltBlock::Web, [](SBoltBlock&) {}, 0, ""},
        {"10 rows", EBoltBlock::Web, [](SBoltBlock& b) { b.rows = 10; }, 0, ""},
        {"11 rows", EBoltBlock::Web, [](SBoltBlock& b) { b.rows = 11; }, B::IDC_ROWS, "螺栓行数太大了！"},
        {"0 rows", EBoltBlock::Web, [](SBoltBlock& b) { b.rows = 0; }, B::IDC_ROWS, "螺栓行数不得小于或者等于零！"},
        {"11 columns", EBoltBlock::Flange, [](SBoltBlock& b) { b.cols = 11; }, B::IDC_COLS, "螺栓列数太大了！"},
        {"0 columns", EBoltBlock::Leg, [](SBoltBlock& b) { b.cols = 0; }, B::IDC_COLS, "螺栓列数不得小于或者等于零！"},
        {"pitch -0.005", EBoltBlock::Web, [](SBoltBlock& b) { b.rowPitch = -0.005; }, 0, ""},
        {"pitch -0.02", EBoltBlock::Web, [](SBoltBlock& b) { b.rowPitch = -0.02; }, B::IDC_ROW_PITCH,
         "螺栓行间距不得小于零！"},
        {"pitch 0", EBoltBlock::Web, [](SBoltBlock& b) { b.colPitch = 0.0; }, 0, ""},
        {"row pitch 172", EBoltBlock::Web, [](SBoltBlock& b) { b.rowPitch = 172.0f; }, 0, ""},
        {"row pitch 172.1", EBoltBlock::Web, [](SBoltBlock& b) { b.rowPitch = 172.1f; }, B::IDC_ROW_PITCH,
         "螺栓行间距不得大于8倍的螺栓孔径！"},
        {"flange row pitch 172.1", EBoltBlock::Flange, [](SBoltBlock& b) { b.rowPitch = 172.1f; }, B::IDC_ROW_PITCH,
         "螺栓行间距不得大于8倍底螺栓孔径！"},
        {"column pitch -0.02", EBoltBlock::Web, [](SBoltBlock& b) { b.colPitch = -0.02; }, B::IDC_COL_PITCH,
         "螺栓列间距不得小于零！"},
        {"column pitch 172.1", EBoltBlock::Web, [](SBoltBlock& b) { b.colPitch = 172.1f; }, B::IDC_COL_PITCH,
         "螺栓列间距不得大于8倍的螺栓孔径！"},
        {"row edge 0.005", EBoltBlock::Web, [](SBoltBlock& b) { b.rowEdge = 0.005f; }, B::IDC_ROW_EDGE,
         "螺栓群行边距不得小于或者等于零！"},
        {"row edge 86", EBoltBlock::Web,
         [](SBoltBlock& b) {
             b.rowEdge = 86.0f;
             b.top = 96.0f;
         },
         0, ""},
        {"row edge 86.1", EBoltBlock::Web,
         [](SBoltBlock& b) {
             b.rowEdge = 86.1f;
             b.top = 200.0f;
         },
         B::IDC_ROW_EDGE, "螺栓群行边距不得大于4倍的螺栓孔径！"},
        {"column edge 0", EBoltBlock::Web, [](SBoltBlock& b) { b.colEdge = 0.0; }, B::IDC_COL_EDGE,
         "螺栓群列边距不得小于或者等于零！"},
        {"column edge 86.1", EBoltBlock::Web, [](SBoltBlock& b) { b.colEdge = 86.1f; }, B::IDC_COL_EDGE,
         "螺栓群列边距不得大于4倍的螺栓孔径！"},
        // The first broken rule in the table's order names its control.
        {"rows before edges", EBoltBlock::Web,
         [](SBoltBlock& b) {
             b.colEdge = 0.0;
             b.rows = 11;
         },
         B::IDC_ROWS, "螺栓行数太大了！"},
        {"top 55 over edge 45", EBoltBlock::Web,
         [](SBoltBlock& b) {
             b.rowEdge = 45.0f;
             b.top = 55.0f;
         },
         0, ""},
        {"top 54.9 over edge 45", EBoltBlock::Web,
         [](SBoltBlock& b) {
             b.rowEdge = 45.0f;
             b.top = 54.9f;
         },
         B::IDC_TOP, "最上一行螺栓孔中心到梁端上翼缘的距离太小！"},
        {"top 1000", EBoltBlock::LegWithTop, [](SBoltBlock& b) { b.top = 1000.0f; }, 0, ""},
        {"top 1000.5", EBoltBlock::LegWithTop, [](SBoltBlock& b) { b.top = 1000.5f; }, B::IDC_TOP,
         "最上一行螺栓孔中心到梁端上翼缘的距离太大！"},
        // A leg's column edge is shown, not edited, and never refused.
        {"leg column edge 100", EBoltBlock::LegWithTop, [](SBoltBlock& b) { b.colEdge = 100.0; }, 0, ""},
        {"leg column edge 0", EBoltBlock::Leg, [](SBoltBlock& b) { b.colEdge = 0.0; }, 0, ""},
        {"flange column edge 86.1", EBoltBlock::Flange, [](SBoltBlock& b) { b.colEdge = 86.1f; }, B::IDC_COL_EDGE,
         "螺栓群列边距不得大于4倍的螺栓孔径！"},
        // Pages without the top-row distance never test it.
        {"leg without top", EBoltBlock::Leg, [](SBoltBlock& b) { b.top = 0.0; }, 0, ""},
        {"flange without top", EBoltBlock::Flange, [](SBoltBlock& b) { b.top = 5000.0; }, 0, ""},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        SBoltBlock b;
        b.rows = 3;
        b.rowPitch = 70;
        b.cols = 1;
        b.colPitch = 45;
        b.rowEdge = 40;
        b.colEdge = 40;
        b.top = 80;
        c.change(b);
        CString message;
        int32_t id = 0;
        EXPECT_EQ(CheckBoltBlock(b, d0, c.kind, message, id), c.id == 0);
        EXPECT_EQ(id, c.id);
        EXPECT_EQ(message, CString(c.message));
    }
}

// The pages of every family: the group, the plate it frames, the top-row
// distance where the page has one.
TEST_F(EditorTest, BoltPagesBindTheirFamilysElements)
{
    CMessageCollector sink;
    struct SCase {
        int32_t tool;
        CBoltGroupRect& (*bolts)(CLinkBase&);
        CLinkBanRect& (*plate)(CLinkBase&);
    };
    const SCase web[] = {
        {120, [](CLinkBase& j) -> CBoltGroupRect& { return static_cast<CLinkBeamSecILinkBan&>(j).WebBolts(); },
         [](CLinkBase& j) -> CLinkBanRect& { return static_cast<CLinkBeamSecILinkBan&>(j).PlateRect(); }},
        {152, [](CLinkBase& j) -> CBoltGroupRect& { return static_cast<CLinkBeamSecILinkBan&>(j).WebBolts(); },
         [](CLinkBase& j) -> CLinkBanRect& { return static_cast<CLinkBeamSecILinkBan&>(j).PlateRect(); }},
        {63, [](CLinkBase& j) -> CBoltGroupRect& { return static_cast<CLinkBeamSecIComposit&>(j).WebBolts(); },
         [](CLinkBase& j) -> CLinkBanRect& { return static_cast<CLinkBeamSecIComposit&>(j).WebPlateRect(); }},
        {65, [](CLinkBase& j) -> CBoltGroupRect& { return static_cast<CLinkBeamSecIComposit&>(j).WebBolts(); },
         [](CLinkBase& j) -> CLinkBanRect& { return static_cast<CLinkBeamSecIComposit&>(j).WebPlateRect(); }},
        {64, [](CLinkBase& j) -> CBoltGroupRect& { return static_cast<CLinkBeamSecIBolt&>(j).WebBolts(); },
         [](CLinkBase& j) -> CLinkBanRect& { return static_cast<CLinkBeamSecIBolt&>(j).WebLayout(); }},
    };
    for (const SCase& c : web) {
        SCOPED_TRACE(c.tool);
        std::unique_ptr<CLinkTool> item = Open(c.tool);
        CShBase& sheet = *item->GetSheet();
        CPgBolt* page = PageOf<CPgBolt>(sheet);
        ASSERT_NE(page, nullptr);
        CLinkBase& j = *sheet.Joint();
        EXPECT_EQ(page->Bolts(), &c.bolts(j));
        EXPECT_EQ(page->FramePlate(), &c.plate(j));
        EXPECT_EQ(page->ResultKeys(), (std::vector<int32_t>{c.bolts(j).GetRowKey(), c.plate(j).GetRowKey()}));
        // The beam joint holds the top-row distance.
        ASSERT_TRUE(sheet.SetActivePage(IndexOf<CPgBolt>(sheet)));
        EXPECT_EQ(GetControlText(page->GetDlgItem(B::IDC_TOP)),
                  ShownNumber(static_cast<CLinkBeamSecI&>(j).GetBoltDist().toD()));
    }
    {
        std::unique_ptr<CLinkTool> item = Open(64);
        auto& j = static_cast<CLinkBeamSecIBolt&>(*item->GetSheet()->Joint());
        CPgBoltFlg* page = PageOf<CPgBoltFlg>(*item->GetSheet());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->Bolts(), &j.FlangeBolts());
        EXPECT_EQ(page->FramePlate(), &j.FlangeLayout());
        EXPECT_EQ(page->GetDlgItem(B::IDC_TOP), nullptr);
    }
    for (int32_t tool : {78, 95}) {
        SCOPED_TRACE(tool);
        std::unique_ptr<CLinkTool> item = Open(tool);
        CShBase& sheet = *item->GetSheet();
        auto& j = static_cast<CLinkBeamSecIL&>(*sheet.Joint());
        std::vector<CPgBoltL*> legs;
        for (int32_t i = 0; i < sheet.GetPageCount(); ++i)
            if (auto* p = dynamic_cast<CPgBoltL*>(sheet.GetPage(i)))
                legs.push_back(p);
        ASSERT_EQ(legs.size(), 2u);
        EXPECT_EQ(legs[0]->Bolts(), &j.WebBolts());
        EXPECT_EQ(legs[0]->FramePlate(), &j.WebLegRect());
        EXPECT_TRUE(legs[0]->HasTopDist());
        EXPECT_EQ(legs[1]->Bolts(), &j.FlangeBolts());
        EXPECT_EQ(legs[1]->FramePlate(), &j.FlangeLegRect());
        EXPECT_FALSE(legs[1]->HasTopDist());
    }
    EXPECT_EQ(sink.Joined(), CString());
}

// The support-side leg: the top-row distance is hidden, neither tested nor
// written; the column edge is shown, neither edited nor tested; only Ly
// follows the rows.
TEST_F(EditorTest, BoltPagesSupportLegHasNoTopRowDistance)
{
    std::unique_ptr<CLinkTool> item = Open(78);
    CShBase& sheet = *item->GetSheet();
    auto& j = static_cast<CLinkBeamSecIL&>(*sheet.Joint());
    const int32_t second = IndexOf<CPgBoltL>(sheet) + 1;
    auto* page = dynamic_cast<CPgBoltL*>(sheet.GetPage(second));
    ASSERT_NE(page, nullptr);
    // A leg far wider than four holes: its column edge is shown as it is
    // and does not hold the engineer on the page.
    j.FlangeBolts().SetColNum(1);
    j.FlangeLegRect().SetLx(400.0);
    ASSERT_TRUE(sheet.SetActivePage(second));
    EXPECT_EQ(GetControlText(page->GetDlgItem(B::IDC_COL_EDGE)), CString("200"));
    CWndData data(page);
    EXPECT_FALSE(page->GetDlgItem(B::IDC_TOP)->isVisible());
    EXPECT_FALSE(page->GetDlgItem(B::IDC_TOP_LABEL)->isVisible());
    EXPECT_FALSE(page->GetDlgItem(B::IDC_COL_EDGE)->isEnabled());
    const double top = j.GetBoltTop().toD();
    const double lx = j.FlangeLegRect().GetLx().toD();
    TypeIn(page, B::IDC_TOP, "abc");
    TypeIn(page, B::IDC_ROWS, "4");
    TypeIn(page, B::IDC_ROW_PITCH, "70");
    TypeIn(page, B::IDC_ROW_EDGE, "40");
    CMessageCollector sink;
    ASSERT_TRUE(sheet.SetActivePage(0));
    EXPECT_EQ(sink.Joined(), CString());
    EXPECT_EQ(j.GetBoltTop().toD(), top);
    EXPECT_EQ(j.FlangeBolts().GetRowNum(), 4);
    EXPECT_DOUBLE_EQ(j.FlangeLegRect().GetLy().toD(), 290.0);
    EXPECT_DOUBLE_EQ(j.FlangeLegRect().GetLx().toD(), lx);
}

// The preview shows the joint in the plane of the page's group, whatever
// view the page cycle asks for: the flange group (plane 0) and the angle's
// support-side group (plane 2).
TEST_F(EditorTest, BoltPagesDrawInTheGroupsPlane)
{
    auto extent = [](CLinkBase& j, int view) {
        CPtr<CGraph> g(new CGraph);
        CLinkBase::BuildLayerTable(g, 0, false);
        j.GenGraph(g, 0, view);
        return std::make_pair(g->GetRt2D().Width().toD(), g->GetRt2D().Height().toD());
    };
    for (int32_t tool : {64, 78}) {
        SCOPED_TRACE(tool);
        std::unique_ptr<CLinkTool> item = Open(tool);
        CShBase& sheet = *item->GetSheet();
        int32_t index = -1;
        for (int32_t i = 0; i < sheet.GetPageCount(); ++i)
            if (dynamic_cast<CPgBoltFlg*>(sheet.GetPage(i)) || dynamic_cast<CPgBoltL*>(sheet.GetPage(i)))
                index = i; // the last: the flange page, the support-side leg
        ASSERT_GE(index, 0);
        auto* page = static_cast<CPgBoltBase*>(sheet.GetPage(index));
        ASSERT_TRUE(sheet.SetActivePage(index));
        const int plane = page->Bolts()->GetPlane();
        ASSERT_NE(plane, 1);
        const CPtr<CGraph> shown = page->Preview()->GetGraph();
        ASSERT_TRUE(shown);
        const auto again = extent(*sheet.Joint(), plane);
        EXPECT_NEAR(shown->GetRt2D().Width().toD(), again.first, 1e-6);
        EXPECT_NEAR(shown->GetRt2D().Height().toD(), again.second, 1e-6);
        EXPECT_NE(extent(*sheet.Joint(), plane), extent(*sheet.Joint(), 1));
    }
}

// A plate of the library other than the given one (the thickest).
CPtr<CSBan> OtherPlate(const CSBans& lib, const CSBan* than)
{
    CPtr<CSBan> best;
    for (auto it = lib.GetBeginSBan(); it != lib.GetEndSBan(); ++it)
        if ((!than || (*it)->GetID() != than->GetID()) && (!best || (*it)->GetT() > best->GetT()))
            best = *it;
    return best;
}

// The flange page's three picks: cancelled, none changes a plate; taken, the
// library goes to the inner cover plate only, the inner plate's choice to both
// plates, the outer plate's choice to the outer plate alone, and only while
// the outer plate exists. The presence goes back as it was read.
TEST_F(EditorTest, BoltPagesFlangePlatePicks)
{
    std::unique_ptr<CLinkTool> item = Open(64);
    CShBase& sheet = *item->GetSheet();
    auto& j = static_cast<CLinkBeamSecIBolt&>(*sheet.Joint());
    auto* page = PageOf<CPgBoltFlg>(sheet);
    ASSERT_NE(page, nullptr);
    CSBansLib* libs = GetLibData<CSBansLib>(kToolPlates);
    CLinkBanRect& inner = j.FlangeLayout();
    CLinkBanRect& outer = j.UpperPlate();
    const CPtr<CSBans> lib = inner.GetSBans();
    ASSERT_TRUE(lib && inner.GetSBan() && outer.GetSBan());
    const CPtr<CSBan> chosen = OtherPlate(*lib, inner.GetSBan().get());
    const CPtr<CSBans> otherLib = libs->GetSBans(lib->GetID() == 2 ? 3 : 2);
    ASSERT_TRUE(chosen && otherLib);

    bool ok = false;
    std::vector<std::pair<int32_t, CString>> asked;
    const FLibDialog previous = SetLibDialog([&](int32_t tool, int32_t mode, const CString& title) {
        EXPECT_EQ(tool, kToolPlates);
        asked.emplace_back(mode, title);
        if (mode == 4)
            libs->SetCurSBans(otherLib->GetID());
        else
            libs->GetCurSBans()->SetCurSBan(chosen->GetID());
        return ok;
    });
    for (int32_t exists : {1, 0}) {
        SCOPED_TRACE(exists);
        j.LowerPlate().SetExist(exists);
        ASSERT_TRUE(sheet.SetActivePage(IndexOf<CPgBoltFlg>(sheet)));
        EXPECT_EQ(page->GetDlgItem(B::IDC_OUTER_PICK)->isEnabled(), exists == 1);
        asked.clear();
        const CPtr<CSBan> innerBefore = inner.GetSBan();
        const CPtr<CSBan> outerBefore = outer.GetSBan();
        ok = false;
        for (int32_t id : {B::IDC_PLATE_PICK, B::IDC_INNER_PICK, B::IDC_OUTER_PICK})
            page->SendMessage(WM_COMMAND, id, 0);
        EXPECT_EQ(inner.GetSBans().get(), lib.get());
        EXPECT_EQ(inner.GetSBan().get(), innerBefore.get());
        EXPECT_EQ(outer.GetSBan().get(), outerBefore.get());
        std::vector<std::pair<int32_t, CString>> expected = {{4, "连接板所用板件库选择"}, {5, "连接板所用板件选择"}};
        if (exists)
            expected.emplace_back(5, "连接板所用板件选择");
        EXPECT_EQ(asked, expected);

        ok = true;
        page->SendMessage(WM_COMMAND, B::IDC_INNER_PICK, 0);
        EXPECT_EQ(inner.GetSBan()->GetID(), chosen->GetID());
        EXPECT_EQ(outer.GetSBan()->GetID(), chosen->GetID());
        EXPECT_EQ(GetControlText(page->GetDlgItem(B::IDC_INNER)), chosen->GetDefaultName());
        EXPECT_EQ(GetControlText(page->GetDlgItem(B::IDC_OUTER)), chosen->GetDefaultName());
        page->SendMessage(WM_COMMAND, B::IDC_PLATE_PICK, 0);
        EXPECT_EQ(inner.GetSBans().get(), otherLib.get());
        EXPECT_EQ(inner.GetSBan()->GetID(), chosen->GetID());
        EXPECT_EQ(GetControlText(page->GetDlgItem(B::IDC_PLATE_LIB)), otherLib->GetName());
        inner.SetSBans(lib);
        inner.SetSBan(innerBefore);
        outer.SetSBan(outerBefore);

        CMessageCollector sink;
        ASSERT_TRUE(sheet.SetActivePage(0));
        EXPECT_EQ(sink.Joined(), CString());
        EXPECT_EQ(j.LowerPlate().IsExist(), exists);
    }
    SetLibDialog(previous);
}

// The connecting plate's pick on the web page: preset from the plate,
// cancelled nothing, taken the library and plate with their names.
TEST_F(EditorTest, BoltPagesConnectingPlatePick)
{
    std::unique_ptr<CLinkTool> item = Open(120);
    CShBase& sheet = *item->GetSheet();
    auto& j = static_cast<CLinkBeamSecILinkBan&>(*sheet.Joint());
    auto* page = PageOf<CPgBolt>(sheet);
    ASSERT_TRUE(sheet.SetActivePage(IndexOf<CPgBolt>(sheet)));
    CSBansLib* libs = GetLibData<CSBansLib>(kToolPlates);
    CLinkBanRect& plate = j.PlateRect();
    ASSERT_TRUE(plate.GetSBans() && plate.GetSBan());
    const CPtr<CSBans> otherLib = libs->GetSBans(plate.GetSBans()->GetID() == 3 ? 2 : 3);
    const CPtr<CSBan> chosen = OtherPlate(*otherLib, nullptr);
    const CSBan* before = plate.GetSBan().get();
    bool ok = false;
    const FLibDialog previous = SetLibDialog([&](int32_t tool, int32_t mode, const CString& title) {
        EXPECT_EQ(tool, kToolPlates);
        EXPECT_EQ(mode, 3);
        EXPECT_EQ(title, CString("连接板所用板件选择"));
        EXPECT_EQ(libs->GetCurSBans()->GetID(), plate.GetSBans()->GetID());
        EXPECT_EQ(libs->GetCurSBans()->GetCurSBan()->GetID(), before->GetID());
        libs->SetCurSBans(otherLib->GetID());
        otherLib->SetCurSBan(chosen->GetID());
        return ok;
    });
    page->SendMessage(WM_COMMAND, B::IDC_PLATE_PICK, 0);
    EXPECT_EQ(plate.GetSBan().get(), before);
    ok = true;
    page->SendMessage(WM_COMMAND, B::IDC_PLATE_PICK, 0);
    EXPECT_EQ(plate.GetSBans().get(), otherLib.get());
    EXPECT_EQ(plate.GetSBan()->GetID(), chosen->GetID());
    EXPECT_EQ(GetControlText(page->GetDlgItem(B::IDC_PLATE_LIB)), otherLib->GetName());
    EXPECT_EQ(GetControlText(page->GetDlgItem(B::IDC_PLATE)), chosen->GetDefaultName());
    SetLibDialog(previous);
}

class BoltPageOracleTest : public BoltPageOracleEditor {
protected:
    CString Text(int32_t id) const { return GetControlText(m_Page->GetDlgItem(id)); }
    // Leaves the bolt tab for the basic page: the message it gave.
    CString Leave()
    {
        CMessageCollector sink;
        m_Sheet->SetActivePage(0);
        return sink.Joined();
    }
};

TEST_F(BoltPageOracleTest, ShowsTheModelsLayoutAndItsOwnResults)
{
    EXPECT_EQ(Text(B::IDC_ROWS), CString("3"));
    EXPECT_EQ(Text(B::IDC_ROW_PITCH), CString("70"));
    EXPECT_EQ(Text(B::IDC_COLS), CString("1"));
    EXPECT_EQ(Text(B::IDC_COL_EDGE), CString("40"));
    EXPECT_EQ(Text(B::IDC_ROW_EDGE), CString("40"));
    EXPECT_EQ(Text(B::IDC_BOLT_LIB), Joint().WebBolts().Bolt().GetDBolts()->GetBoltsName());
    EXPECT_EQ(Text(B::IDC_BOLT), Joint().WebBolts().Bolt().GetDBolt()->GetDefaultDesc(true));
    EXPECT_EQ(GetControlText(m_Page->GetDlgItem(CPgLink::IDC_DESIGN)), CString("按选定螺栓设计"));
    EXPECT_EQ(GetControlText(m_Page->GetDlgItem(B::IDC_LIB_DESIGN)), CString("按选定螺栓库设计"));

    // The grid holds the joint's own rows of the group and the plate, in
    // their order; the top bolt's resultant is the one worked by hand.
    const std::vector<CResultInfo> rows = ResultsOfGroups(Joint().Results(), m_Page->ResultKeys());
    CGridCtrl& grid = *m_Page->Grid();
    ASSERT_FALSE(rows.empty());
    ASSERT_EQ(grid.GetRowCount(), static_cast<int32_t>(rows.size()) + 1);
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(grid.GetItemText(static_cast<int32_t>(i) + 1, 0), rows[i].m_strItem);
        if (rows[i].m_nKey2 != 2) {
            EXPECT_EQ(grid.GetItemText(static_cast<int32_t>(i) + 1, 1), rows[i].m_strValue);
        }
    }
    // The rows are of the hand-calculated layout: the stiffener is welded
    // to the main beam's web, so the bolts stand e = 10 + 80/2 + (200 −
    // 8)/2 = 146 from that weld; the top bolt takes 100.219 × 146 × 70/9 800
    // = 104.514 kN across and 33.406 kN down, 109.723 kN together.
    std::unique_ptr<CObj> copy(Joint().Clone());
    auto& model = static_cast<CLinkBase&>(*copy);
    model.Generate();
    const std::string book = PinnedCheckBook(model);
    EXPECT_NE(book.find("=[(104.514+0)^2+(0+33.406)^2]^0.5=109.723 kN"), std::string::npos) << book;
}

TEST_F(BoltPageOracleTest, TypedLayoutSizesThePlateAndReadsBack)
{
    TypeIn(m_Page, B::IDC_COLS, "3");
    TypeIn(m_Page, B::IDC_COL_PITCH, "80");
    TypeIn(m_Page, B::IDC_COL_EDGE, "45");
    TypeIn(m_Page, B::IDC_ROWS, "4");
    TypeIn(m_Page, B::IDC_ROW_PITCH, "70");
    TypeIn(m_Page, B::IDC_ROW_EDGE, "40");
    TypeIn(m_Page, B::IDC_TOP, "95");
    EXPECT_EQ(Leave(), CString());
    EXPECT_DOUBLE_EQ(Joint().PlateRect().GetLx().toD(), 250.0);
    EXPECT_DOUBLE_EQ(Joint().PlateRect().GetLy().toD(), 290.0);
    EXPECT_EQ(Joint().WebBolts().GetColNum(), 3);
    EXPECT_EQ(Joint().WebBolts().GetRowNum(), 4);
    EXPECT_DOUBLE_EQ(Joint().GetBoltDist().toD(), 95.0);
    ASSERT_TRUE(m_Sheet->SetActivePage(IndexOf<CPgBolt>(*m_Sheet)));
    EXPECT_EQ(Text(B::IDC_COL_EDGE), CString("45"));
    EXPECT_EQ(Text(B::IDC_ROW_EDGE), CString("40"));
}

TEST_F(BoltPageOracleTest, BrokenInputKeepsTheTabAndTheJoint)
{
    const struct {
        int32_t id;
        const char* typed;
        const char* message; // "": leaves
    } cases[] = {
        {B::IDC_ROW_PITCH, "172.1", "螺栓行间距不得大于8倍的螺栓孔径！"},
        {B::IDC_ROWS, "11", "螺栓行数太大了！"},
        {B::IDC_ROW_PITCH, "abc", "请输入数值！"},
        // Row edge 45 under a top-row distance of 55 and 54.9.
        {B::IDC_TOP, "54.9", "最上一行螺栓孔中心到梁端上翼缘的距离太小！"},
        {B::IDC_TOP, "55", ""},
        {B::IDC_ROW_PITCH, "172", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_TRUE(m_Sheet->SetActivePage(IndexOf<CPgBolt>(*m_Sheet)));
        TypeIn(m_Page, B::IDC_ROW_EDGE, "45");
        TypeIn(m_Page, c.id, c.typed);
        const double pitch = Joint().WebBolts().GetRowDist().toD();
        const double ly = Joint().PlateRect().GetLy().toD();
        EXPECT_EQ(Leave(), CString(c.message));
        if (*c.message) {
            EXPECT_EQ(m_Sheet->GetActiveIndex(), IndexOf<CPgBolt>(*m_Sheet));
            EXPECT_EQ(Joint().WebBolts().GetRowDist().toD(), pitch);
            EXPECT_DOUBLE_EQ(Joint().PlateRect().GetLy().toD(), ly);
            // Put right for the next case.
            TypeIn(m_Page, c.id, c.id == B::IDC_ROWS ? "3" : c.id == B::IDC_TOP ? "80" : "70");
            EXPECT_EQ(Leave(), CString());
        }
    }
}

// The counts and pitches are the group's own: a page left as shown keeps
// the pitch's bits (it is no float) and the plate's size.
TEST_F(BoltPageOracleTest, PageLeftAsShownKeepsTheGroupsOwnPitch)
{
    ASSERT_EQ(Leave(), CString());
    Joint().WebBolts().SetRowDist(70.3);
    ASSERT_TRUE(m_Sheet->SetActivePage(IndexOf<CPgBolt>(*m_Sheet)));
    const double ly = Joint().PlateRect().GetLy().toD();
    EXPECT_EQ(Leave(), CString());
    EXPECT_EQ(Joint().WebBolts().GetRowDist().toD(), 70.3);
    EXPECT_EQ(Joint().WebBolts().GetRowNum(), 3);
    EXPECT_EQ(Joint().PlateRect().GetLy().toD(), ly);
}

TEST_F(BoltPageOracleTest, BoltPickTakesOnOkOnly)
{
    CBolt& bolt = Joint().WebBolts().Bolt();
    CPtr<CDBolts> library = bolt.GetDBolts();
    ASSERT_TRUE(library);
    CPtr<CDBolt> other;
    for (auto it = library->GetBeginDBolt(); it != library->GetEndDBolt(); ++it)
        if ((*it)->Getd() == 24)
            other = *it;
    ASSERT_TRUE(other);
    const CDBolt* before = bolt.GetDBolt().get();
    int32_t asks = 0;
    bool ok = false;
    const FLibDialog previous = SetLibDialog([&](int32_t tool, int32_t mode, const CString& title) {
        ++asks;
        EXPECT_EQ(tool, kToolBolts);
        EXPECT_EQ(mode, 3);
        EXPECT_EQ(title, CString("节点螺栓选择"));
        // The group's bolt is preset.
        CDBoltLibs* libs = GetLibData<CDBoltLibs>(kToolBolts);
        EXPECT_EQ(libs->GetCurDBolts().get(), library.get());
        EXPECT_EQ(libs->GetCurDBolts()->GetCurDBolt()->GetID(), before->GetID());
        libs->GetCurDBolts()->SetCurDBolt(other->GetID());
        return ok;
    });
    // Cancelled: the bolt stays; the texts still refresh.
    SetControlText(m_Page->GetDlgItem(B::IDC_BOLT), CString());
    m_Page->SendMessage(WM_COMMAND, B::IDC_BOLT_PICK, 0);
    EXPECT_EQ(bolt.GetDBolt().get(), before);
    EXPECT_EQ(Text(B::IDC_BOLT), before->GetDefaultDesc(true));
    ok = true;
    m_Page->SendMessage(WM_COMMAND, B::IDC_BOLT_PICK, 0);
    EXPECT_EQ(asks, 2);
    EXPECT_EQ(bolt.GetDBolt()->GetID(), other->GetID());
    EXPECT_EQ(Text(B::IDC_BOLT), other->GetDefaultDesc(true));
    SetLibDialog(previous);
}

TEST_F(BoltPageOracleTest, DesignWithTheLibraryAsksChecksAndKeepsTheBoltFixed)
{
    CBoltGroupRect& bolts = Joint().WebBolts();
    // No: nothing else is asked or done.
    {
        CMessageCollector sink({IDNO});
        m_Page->SendMessage(WM_COMMAND, B::IDC_LIB_DESIGN, 0);
        EXPECT_EQ(sink.Joined(), CString(B::kAskLibDesign));
    }
    // Yes with a broken input: its message, no design.
    TypeIn(m_Page, B::IDC_ROWS, "11");
    {
        CMessageCollector sink({IDYES, IDOK});
        m_Page->SendMessage(WM_COMMAND, B::IDC_LIB_DESIGN, 0);
        ASSERT_EQ(sink.Texts().size(), 2u);
        EXPECT_EQ(sink.Texts()[1], CString("螺栓行数太大了！"));
        EXPECT_EQ(bolts.GetRowNum(), 3);
    }
    TypeIn(m_Page, B::IDC_ROWS, "3");
    // The model's own designs: with the bolt free, and with it kept.
    auto designed = [&](bool fixed, bool succeeds) {
        std::unique_ptr<CObj> copy(Joint().Clone());
        auto& model = static_cast<CLink_BB_HH_CJ_R&>(*copy);
        model.WebBolts().SetFix(fixed);
        EXPECT_EQ(model.AutoDesignWithBackup(), succeeds) << model.GetMessage().str();
        return std::make_pair(model.WebBolts().Bolt().Getd(), model.WebBolts().GetRowNum());
    };
    const auto kept = designed(true, true);
    // With the bolt free the design finds a layout whose edges and
    // spacings its own check accepts.
    const auto free = designed(false, true);
    (void)kept;
    // Yes: the design may choose the bolt; the bolt is fixed again after,
    // and the page shows the designed layout.
    {
        CMessageCollector sink({IDYES, IDOK});
        m_Page->SendMessage(WM_COMMAND, B::IDC_LIB_DESIGN, 0);
        EXPECT_EQ(sink.Texts().front(), CString(B::kAskLibDesign));
    }
    EXPECT_TRUE(bolts.GetFix());
    EXPECT_EQ(std::make_pair(bolts.Bolt().Getd(), bolts.GetRowNum()), free);
    EXPECT_EQ(Text(B::IDC_ROWS), ShownNumber(bolts.GetRowNum()));
    EXPECT_EQ(Text(B::IDC_BOLT), bolts.Bolt().GetDBolt()->GetDefaultDesc(true));
}

// "按选定螺栓设计" designs with the bolt kept, as the model does with its
// bolt fixed.
TEST_F(BoltPageOracleTest, DesignButtonKeepsTheChosenBolt)
{
    std::unique_ptr<CObj> copy(Joint().Clone());
    auto& model = static_cast<CLink_BB_HH_CJ_R&>(*copy);
    model.WebBolts().SetFix(true);
    ASSERT_TRUE(model.AutoDesignWithBackup());
    CMessageCollector sink({IDYES});
    m_Page->SendMessage(WM_COMMAND, CPgLink::IDC_DESIGN, 0);
    EXPECT_EQ(sink.Joined(), CString(CPgLink::kAskDesign));
    EXPECT_EQ(Joint().WebBolts().Bolt().Getd(), model.WebBolts().Bolt().Getd());
    EXPECT_EQ(Joint().WebBolts().GetRowNum(), model.WebBolts().GetRowNum());
    EXPECT_TRUE(Joint().WebBolts().GetFix());
}

// "居中布置": the joint centres the group (its top-row distance follows)
// and the page shows it; nothing is asked.
TEST_F(BoltPageOracleTest, CentringShowsTheJointsTopRowDistance)
{
    TypeIn(m_Page, B::IDC_TOP, "60");
    emit CWndData(m_Page).GetEdit(B::IDC_TOP)->editingFinished();
    EXPECT_DOUBLE_EQ(Joint().GetBoltDist().toD(), 60.0);
    std::unique_ptr<CObj> copy(Joint().Clone());
    auto& model = static_cast<CLink_BB_HH_CJ_R&>(*copy);
    model.CenterBolts();
    ASSERT_NE(model.GetBoltDist().toD(), 60.0);
    CMessageCollector sink;
    m_Page->SendMessage(WM_COMMAND, B::IDC_CENTRE, 0);
    EXPECT_EQ(sink.Joined(), CString());
    EXPECT_DOUBLE_EQ(Joint().GetBoltDist().toD(), model.GetBoltDist().toD());
    EXPECT_EQ(Text(B::IDC_TOP), ShownNumber(model.GetBoltDist().toD()));
}

TEST_F(BoltPageOracleTest, SavedProjectReadByOlefileReopensWithTheLayout)
{
    const qdtest::CTempFolder scratch("qd-bolt-");
    const std::string dir = scratch.Path();
    const std::string path = dir + "/project.qd";
    const char* const stream = "0.Link.BB.HH.CJ.R";
    ASSERT_TRUE(SaveToolProject(*m_Item, path, stream));
    const std::string out = qdtest::RunTestScript("../../../jointdesigns/tests/readers.py", "ole " + path);
    // "Link.BB.HH.CJ.R" stored as its length (15) and characters.
    EXPECT_NE(out.find("STREAM 0.Link.BB.HH.CJ.R 0f0000004c696e6b2e42422e48482e434a2e52"), std::string::npos)
        << out.substr(0, 200);

    std::unique_ptr<CLinkTool> back(static_cast<CLinkTool*>(CreateLinkTool(120)));
    ASSERT_TRUE(LoadToolProject(*back, path, stream));
    m_Item.reset();
    back->CreateUI(View());
    CShBase& sheet = *back->GetSheet();
    auto* page = PageOf<CPgBolt>(sheet);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(sheet.SetActivePage(IndexOf<CPgBolt>(sheet)));
    EXPECT_EQ(GetControlText(page->GetDlgItem(B::IDC_ROWS)), CString("3"));
    EXPECT_EQ(GetControlText(page->GetDlgItem(B::IDC_ROW_PITCH)), CString("70"));
}

} // namespace

// The floor truss sheet run as the engineer runs it: the new design's
// loads, the geometry check and layouts, the chord and web sections with
// their designation, the suspended point loads and an analysis of both
// stages from the pages.
#include <QApplication>
#include <QComboBox>
#include <QDialog>

#include <cmath>
#include <cstring>

#include "GridCtrl.h"
#include "LibData.h"
#include "Mats.h"
#include "MemberToolsTestSupport.h"
#include "FloorTrussPages.h"
#include "SecBase.h"
#include "SecComDouble.h"
#include "SecData.h"
#include "SecL.h"
#include "SecRect.h"
#include "WidgetsTestSupport.h"

using namespace mttest;

namespace {

enum : int32_t {
    FLOORTRUSS_HEIGHT = 24051,
    DELTA = 24052,
    FLOORTRUSS_SPAN = 24053,
    NOVERT = 24058,
    ENDVERT = 24020,
    VERT45 = 24021,
    SLAB = 24071,
    LEFT = 24067,
    RIGHT = 24069,
    REGENERATE = 24075,
    WIDTH = 24057,
    DEAD = 24053,
    FLOORTRUSS_LIVE = 24054,
    HANG = 24055,
    CONSDEAD = 24060,
    CONSLIVE = 24056,
};

class FloorTrussPages : public SheetTest<CSH_FloorTruss> {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        OpenTool(240);
    }
    CFTrussDesign& Design() { return m_Sheet->GetDesign(); }
    QWidget* Figure() { return &m_Sheet->m_Figure; }
    CHeard Said{m_Said};
    // The geometry members, bit for bit.
    std::vector<uint64_t> Geometry()
    {
        const CFTrussDesign& d = Design();
        std::vector<uint64_t> out;
        for (const CReal* r :
             {&d.m_Height, &d.m_Delta, &d.m_TopBraceLen, &d.m_SlabThick, &d.m_LeftGap, &d.m_RightGap}) {
            const double v = r->toD();
            uint64_t bits = 0;
            std::memcpy(&bits, &v, sizeof bits);
            out.push_back(bits);
        }
        out.push_back(static_cast<uint64_t>(d.m_VertWebType));
        return out;
    }
    // Two angles L h×t back to back.
    static CPtr<CSecBase> Angles(double h, double t)
    {
        auto* angle = new CSecL;
        angle->Set(SEC_H, h);
        angle->Set(SEC_B, h);
        angle->Set(SEC_TW, t);
        auto* pair = new CSecJLl;
        pair->ReplaceSec(CPtr<CSecBase>(angle));
        return CPtr<CSecBase>(pair);
    }
};

} // namespace

// The truss's geometry, its slab with the concrete and its verticals, the
// load kind shown and the loads guided to the members each under their
// group's title.
TEST_F(FloorTrussPages, FieldsUnderTheirGroups)
{
    QWidget* load = &m_Sheet->m_Load;
    const struct {
        QWidget* page;
        int32_t id;
        const char* group;
    } cases[] = {{Figure(), FLOORTRUSS_SPAN, "几何参数"},
                 {Figure(), DELTA, "几何参数"},
                 {Figure(), 24063, "几何参数"},
                 {Figure(), SLAB, "组合截面参数"},
                 {Figure(), RIGHT, "组合截面参数"},
                 {Figure(), 24065, "组合截面参数"},
                 {Figure(), NOVERT, "直腹杆布置"},
                 {Figure(), VERT45, "直腹杆布置"},
                 {load, 24061, "查看荷载类型"},
                 {load, 24066, "查看荷载类型"},
                 {load, WIDTH, "导荷参数"},
                 {load, DEAD, "导荷参数"},
                 {load, CONSLIVE, "导荷参数"},
                 {load, 23170, "导荷参数"},
                 {load, 24041, "结点荷载作用表(单位kN)"}};
    for (const auto& c : cases)
        EXPECT_EQ(wt::GroupOf(c.page, c.id), c.group) << c.id;
}

TEST_F(FloorTrussPages, NewToolShowsItsLoadsAndIsNamedByItsDesignation)
{
    ShowTab(m_Sheet, 1);
    QWidget* load = &m_Sheet->m_Load;
    const std::pair<int32_t, const char*> shown[] = {{DEAD, "3"},       {FLOORTRUSS_LIVE, "2.5"}, {HANG, "0"},
                                                     {CONSDEAD, "2.5"}, {CONSLIVE, "0.5"},        {WIDTH, "1250"}};
    for (const auto& [id, text] : shown)
        EXPECT_EQ(Text(load, id), text) << id;
    EXPECT_EQ(Text(Figure(), FLOORTRUSS_SPAN), "7500");
    EXPECT_EQ(m_Item->GetDesc(), FloorTrussDesignation(450.0f, Design()));
    EXPECT_EQ(m_Item->GetDesc().Left(14), CString("PLANKORA:450FJ"));
    EXPECT_EQ(m_Sheet->m_Figure.GetGrid()->GetRowCount(), 4);
}

TEST_F(FloorTrussPages, GeometryCheckAndLayouts)
{
    struct SCase {
        int32_t id;
        const char* typed;
        const char* message;
    } cases[] = {
        {FLOORTRUSS_HEIGHT, "100.0005", "桁架高度必须大于100mm！"},
        {FLOORTRUSS_HEIGHT, "100.002", ""},
        {FLOORTRUSS_HEIGHT, "650", "桁架高度必须小于650mm！"},
        {FLOORTRUSS_SPAN, "15000", "桁架跨度必须小于15000mm！"},
        {FLOORTRUSS_SPAN, "14999.99", ""},
        {LEFT, "100", "左侧S1必须大于100mm！"},
        {RIGHT, "3000", "右侧S2必须小于3000mm！"},
        {SLAB, "65", "楼板厚度必须大于65mm！"},
        {SLAB, "110", "楼板厚度必须小于110mm！"},
        {DELTA, "250", "端直腹杆偏移不能大于桁架高度的一半！"},
        {DELTA, "0", ""},
        {DELTA, "-20", ""},
    };
    Type(Figure(), FLOORTRUSS_HEIGHT, "500");
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::string before = Text(Figure(), c.id);
        Type(Figure(), c.id, c.typed);
        EXPECT_EQ(m_Sheet->m_Figure.CheckInput(), *c.message == 0);
        EXPECT_EQ(Said(), c.message);
        Type(Figure(), c.id, before.c_str());
    }

    Type(Figure(), FLOORTRUSS_SPAN, "9000");
    Click(Figure(), ENDVERT);
    EXPECT_EQ(Said(), "");
    EXPECT_EQ(Design().m_PanelNum, (std::vector<int32_t>{1, 14}));
    EXPECT_NEAR(Design().m_TopLen[1].toD(), 600.0, 1e-3);
    EXPECT_NEAR(Design().m_BottomLen[0].toD(), 300.0, 1e-3);
    EXPECT_NEAR(Design().GetSpan().toD(), 9000.0, 1e-3);
    for (const CTrussLine& l : Design().m_Lines)
        ASSERT_NE(l.m_pSec, nullptr);

    // Too short for the depth with 45° diagonals: the layout stays.
    Type(Figure(), FLOORTRUSS_HEIGHT, "640");
    Type(Figure(), FLOORTRUSS_SPAN, "2550");
    Click(Figure(), VERT45);
    EXPECT_EQ(Said(), "请减小桁架高度！");
    EXPECT_EQ(Design().m_PanelNum, (std::vector<int32_t>{1, 14}));
}

// Each row writes its member as it is read, yet the geometry reaches the
// design whole or not at all: a height and slab its own rules pass, refused
// with the end offset, leave every member as the last accepted check left
// it, on the layout's paths as well.
TEST_F(FloorTrussPages, RefusedGeometryKeepsTheDesignsLastAcceptedBits)
{
    const std::vector<uint64_t> accepted = Geometry();
    const std::vector<int32_t> panels = Design().m_PanelNum;
    const char* offset = "端直腹杆偏移不能大于桁架高度的一半！";
    Type(Figure(), FLOORTRUSS_HEIGHT, "480");
    Type(Figure(), SLAB, "80");
    Type(Figure(), DELTA, "250");
    EXPECT_FALSE(m_Sheet->m_Figure.CheckInput());
    EXPECT_EQ(Said(), offset);
    EXPECT_EQ(Geometry(), accepted);
    // A layout chosen checks the same geometry first.
    Type(Figure(), DELTA, "250");
    Click(Figure(), VERT45);
    EXPECT_EQ(Said(), offset);
    EXPECT_EQ(Geometry(), accepted);
    EXPECT_EQ(Design().m_PanelNum, panels);
    // A geometry the check passes but the layout cannot build: 45° webs
    // 640 high need more than a 2550 span.
    Type(Figure(), DELTA, "0");
    Type(Figure(), FLOORTRUSS_HEIGHT, "640");
    Type(Figure(), FLOORTRUSS_SPAN, "2550");
    Click(Figure(), VERT45);
    EXPECT_EQ(Said(), "请减小桁架高度！");
    EXPECT_EQ(Geometry(), accepted);
    EXPECT_EQ(Design().m_PanelNum, panels);

    // Accepted, all of it reaches the design.
    Type(Figure(), FLOORTRUSS_HEIGHT, "480.3");
    Type(Figure(), FLOORTRUSS_SPAN, "9000");
    Click(Figure(), ENDVERT);
    EXPECT_EQ(Said(), "");
    EXPECT_EQ(Design().m_Height.toD(), 480.3);
    EXPECT_EQ(Design().m_SlabThick.toD(), 80.0);
    EXPECT_EQ(Design().m_Delta.toD(), 0.0);
    EXPECT_EQ(Design().m_VertWebType, 1);
    EXPECT_NEAR(Design().GetSpan().toD(), 9000.0, 1e-3);
    EXPECT_EQ(m_Item->GetDesc().Left(14), CString("PLANKORA:480FJ"));
}

TEST_F(FloorTrussPages, SectionsOfTheGroupsAndTheDesignation)
{
    CPtr<CSecBase> top = Design().m_pTopSec->CloneShared();
    top->Set(SEC_TW, 3.0);
    ASSERT_TRUE(m_Sheet->m_Figure.ApplySection(1, *top));
    // Angles up to 110 mm high; a bottom chord needs its angle.
    EXPECT_TRUE(m_Sheet->m_Figure.ApplySection(2, *Angles(110.0, 8.0)));
    EXPECT_FALSE(m_Sheet->m_Figure.ApplySection(2, *Angles(110.5, 8.0)));
    EXPECT_EQ(Said(), "角钢高度不能大于110mm！");
    EXPECT_FALSE(m_Sheet->m_Figure.ApplySection(2, CSecRect()));
    EXPECT_NE(Said(), "");
    ASSERT_TRUE(m_Sheet->m_Figure.ApplySection(2, *Angles(50.0, 5.0)));
    Type(Figure(), FLOORTRUSS_HEIGHT, "300.9");
    ASSERT_TRUE(m_Sheet->m_Figure.CheckInput()) << Said();
    m_Sheet->AssignSections();
    EXPECT_EQ(m_Item->GetDesc(), CString("PLANKORA:300FJ3.0/50*5"));

    // A web bar of another diameter moves the angles one bar apart.
    CPtr<CSecBase> web = Design().m_pWebSec->CloneShared();
    web->Set(SEC_D, 12.0);
    ASSERT_TRUE(m_Sheet->m_Figure.ApplySection(3, *web));
    EXPECT_DOUBLE_EQ(static_cast<CSecCom*>(Design().m_pBottomSec.Get())->GetCom(3).toD(), 12.0);
    for (const CTrussLine& l : Design().m_Lines)
        if (l.m_Type >= 2) {
            EXPECT_DOUBLE_EQ(l.m_pSec->Get(SEC_D).toD(), 12.0);
        }
}

TEST_F(FloorTrussPages, SuspendedPointLoads)
{
    ShowTab(m_Sheet, 1);
    CGridCtrl* nodes = m_Sheet->m_Load.GetNodeGrid();
    ASSERT_NE(nodes, nullptr);
    const auto n = static_cast<int32_t>(Design().m_Points.size());
    ASSERT_EQ(nodes->GetRowCount(), n + 1);
    EXPECT_TRUE(nodes->CommitEdit(2, 1, "2"));
    EXPECT_DOUBLE_EQ(Design().m_Points[1].m_Point.toD(), 2000.0);
    // No number does not remove the load; nor does a row past the nodes or
    // a load below zero reach the design. Each refusal is said.
    EXPECT_FALSE(nodes->CommitEdit(2, 1, "abc"));
    EXPECT_EQ(Said(), "集中荷载：输入数据不合法，请检查数据！");
    EXPECT_FALSE(nodes->CommitEdit(2, 1, "-0.1"));
    EXPECT_EQ(Said(), "集中荷载不得小于0！");
    EXPECT_DOUBLE_EQ(Design().m_Points[1].m_Point.toD(), 2000.0);
    EXPECT_TRUE(nodes->CommitEdit(3, 1, "-0.000005"));
    EXPECT_FALSE(m_Sheet->m_Load.EditNodeLoad(n + 1, 1, "5"));
    EXPECT_FALSE(nodes->CommitEdit(2, 0, "5"));
    EXPECT_EQ(Said(), "只能编辑悬挂点荷载，编辑无效！");
    EXPECT_EQ(m_Sheet->m_Load.m_nLoadKind, 5);
}

TEST_F(FloorTrussPages, BothStagesAnalysedFromThePages)
{
    ShowTab(m_Sheet, 2);
    EXPECT_EQ(Said(), "");
    EXPECT_FALSE(Design().m_results.empty());
    EXPECT_FALSE(m_Sheet->IsChanged());
    // A typed load marks the design; the next showing analyses again.
    ShowTab(m_Sheet, 1);
    Type(&m_Sheet->m_Load, FLOORTRUSS_LIVE, "3");
    EXPECT_TRUE(m_Sheet->IsChanged());
    ShowTab(m_Sheet, 2);
    EXPECT_FALSE(m_Sheet->IsChanged());
    EXPECT_NEAR(m_Sheet->m_Result.m_fWeight, Design().GetWeight() * 0.1f, 1e-3);
}

// The slab widths ask only for a new model, yet they change the loaded width:
// the next result page analyses again.
TEST_F(FloorTrussPages, SlabWidthReachesTheAnalysis)
{
    ShowTab(m_Sheet, 2);
    ASSERT_FALSE(Design().m_results.empty()) << Said();
    double before = 0.0;
    for (const CTrussLine& l : Design().m_Lines)
        before += std::fabs(l.m_N[TRUSS_SLOT_DEAD].toD());
    // Typed on the geometry page while the results stay shown.
    Type(Figure(), LEFT, "2500");
    Type(Figure(), RIGHT, "2500");
    m_Sheet->m_Result.OnSetActive();
    EXPECT_EQ(Said(), "");
    EXPECT_FLOAT_EQ(Design().GetGap(), 2500.0f);
    double after = 0.0;
    for (const CTrussLine& l : Design().m_Lines)
        after += std::fabs(l.m_N[TRUSS_SLOT_DEAD].toD());
    EXPECT_NEAR(after, 2.0 * before, 0.02 * before);
}

TEST_F(FloorTrussPages, SlabConcreteFromTheProjectsList)
{
    auto* list = dynamic_cast<QComboBox*>(Ctl(Figure(), 24065));
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->count(), 2);
    EXPECT_EQ(list->itemText(list->count() - 1).toStdString(), "其它...");
    ASSERT_TRUE(Design().GetMat());
    EXPECT_EQ(list->currentText().toStdString(), Design().GetMat()->GetName().str());
    const int c40 = list->findText("C40");
    ASSERT_GE(c40, 0);
    Choose(Figure(), 24065, c40);
    m_Sheet->UpdateDesign();
    EXPECT_EQ(Design().GetMat()->GetName(), CString("C40"));
    EXPECT_TRUE(m_Sheet->IsRegenerate());
}

// "其它..." asks the material tool: OK takes the library's current concrete,
// Cancel keeps the held one; either way the list shows the held one again.
TEST_F(FloorTrussPages, OtherConcreteIsPickedFromTheMaterialTool)
{
    auto* list = dynamic_cast<QComboBox*>(Ctl(Figure(), 24065));
    ASSERT_NE(list, nullptr);
    CMats* mats = GetLibData<CMats>(QD_TOOL_MATS);
    ASSERT_NE(mats, nullptr);
    int64_t c40 = -1;
    for (auto it = mats->GetBeginMatConcrete(); it != mats->GetEndMatConcrete(); ++it)
        if ((*it)->GetName() == CString("C40"))
            c40 = (*it)->GetID();
    ASSERT_GE(c40, 0);
    const std::string held = list->currentText().toStdString();
    ASSERT_NE(held, "C40");
    struct SCase {
        bool ok;
        const char* shown;
    } cases[] = {{false, held.c_str()}, {true, "C40"}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.ok);
        std::string title;
        WhenShown([&](QWidget* w) {
            title = w->windowTitle().toStdString();
            // The engineer picks C40 in the library.
            mats->SetCurMatConcrete(c40);
            auto* dlg = dynamic_cast<QDialog*>(w);
            ASSERT_NE(dlg, nullptr);
            if (c.ok)
                dlg->accept();
            else
                dlg->reject();
        });
        Choose(Figure(), 24065, list->count() - 1);
        EXPECT_EQ(title, "材料表");
        EXPECT_EQ(list->currentText().toStdString(), c.shown);
        m_Sheet->UpdateDesign();
        EXPECT_EQ(Design().GetMat()->GetName().str(), c.shown);
    }
}

// The footing tool through the tool loader: its entry, its record in the
// project (read back with olefile), and its two pages as the engineer uses
// them.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

#include "AppPath.h"
#include "DesignToolItem.h"
#include "FootingSketch.h"
#include "FoundationSheet.h"
#include "GridCtrl.h"
#include "LCLib.h"
#include "LibData.h"
#include "Mats.h"
#include "SecBase.h"
#include "Soil.h"
#include "Structure.h"
#include "MessageSink.h"
#include "SBBan.h"
#include "Stream.h"
#include "TestFiles.h"
#include "ToolTestHost.h"
#include "Tools.h"
#include "FoundationDialogs.h"
#include "QtColour.h"
#include "ReportView.h"
#include "StructTestUtil.h"
#include "ViewPreview.h"
#include "WidgetsTestSupport.h"

extern "C" {
IToolItem* CreateToolItemInModule(int32_t type);
int32_t AddLibRef();
int32_t ReleaseLib();
}

namespace {

constexpr int32_t kFooting = 265;
using Fig = CPgFoundationFigure;

using tooltest::CHostView;

// The footings go before the project's libraries: a footing's design holds
// entries of the libraries, whose plug-in unloads with its last tool.
void ReleaseFootingsFirst(CTools& tools)
{
    for (int i = tools.GetToolNum() - 1; i >= 0; --i) {
        IToolItem* item = tools.Get(i).GetToolItem();
        if (item && item->GetType() == kFooting)
            tools.RemoveTool(item->GetID());
    }
    tools.UnInitial();
}

// The footing of a project (null when it has none).
IToolItem* FootingOf(CTools& tools)
{
    IToolItem* item = nullptr;
    for (int i = 0; i < tools.GetToolNum(); ++i)
        if (tools.Get(i).GetToolItem() && tools.Get(i).GetToolItem()->GetType() == kFooting)
            item = tools.Get(i).GetToolItem();
    return item;
}

// The design's own block: sections, library entries by identifier, every
// number, so two designs over different library objects compare.
std::vector<uint8_t> Block(CFoundationDesign& d)
{
    CStream s = CStream::CreateMemory();
    d.Save(s);
    return s.GetBytes();
}

class FoundationTool : public tooltest::ToolsFixture {
protected:
    void SetUp() override
    {
        ToolsFixture::SetUp();
        m_Tools.SetFileName((m_Dir + "/p.qdp").c_str());
        CTool tool;
        ASSERT_TRUE(tool.Create(kFooting));
        m_Tools.AddTool(tool);
        m_pItem = dynamic_cast<CDesignItemBase*>(tool.GetToolItem());
        ASSERT_NE(m_pItem, nullptr);
    }
    void ReleaseTools() override { ReleaseFootingsFirst(m_Tools); }
    CFoundationDesign& Design() { return *static_cast<CFoundationDesign*>(m_pItem->GetData()); }
    CSH_Foundation* Open()
    {
        m_View.Open(*m_pItem);
        return static_cast<CSH_Foundation*>(m_pItem->GetSheet());
    }
    static void Type(QWidget* page, int32_t id, const char* text)
    {
        auto* edit = dynamic_cast<QLineEdit*>(GetDlgItem(page, id));
        ASSERT_NE(edit, nullptr) << id;
        edit->setText(QString::fromUtf8(text));
    }
    static std::string Text(QWidget* page, int32_t id)
    {
        auto* edit = dynamic_cast<QLineEdit*>(GetDlgItem(page, id));
        return edit ? edit->text().toStdString() : std::string("<none>");
    }
    static void Click(QWidget* page, int32_t id)
    {
        auto* b = dynamic_cast<QAbstractButton*>(GetDlgItem(page, id));
        ASSERT_NE(b, nullptr) << id;
        b->click();
    }

    CMessageCollector m_Said;
    CHostView m_View;
    CDesignItemBase* m_pItem = nullptr;
};

} // namespace

TEST(FootingEntry, ServesOnlyTheFooting)
{
    EXPECT_EQ(std::unique_ptr<IToolItem>(CreateToolItemInModule(264)), nullptr);
    EXPECT_EQ(std::unique_ptr<IToolItem>(CreateToolItemInModule(266)), nullptr);
    std::unique_ptr<IToolItem> item(CreateToolItemInModule(kFooting));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetType(), kFooting);
    EXPECT_EQ(item->GetDesc(), CString("柱下独立基础"));
    EXPECT_EQ(item->GetDefaultDesc(), CString("柱下独立基础"));
    EXPECT_TRUE(item->GetVersion() == CVersion(0, 8, 0, 0));
    EXPECT_EQ(item->SendMessageA(WM_USER + 1, 1, 1), 0);
    EXPECT_EQ(AddLibRef(), 1);
    EXPECT_EQ(AddLibRef(), 2);
    EXPECT_EQ(ReleaseLib(), 1);
    EXPECT_EQ(ReleaseLib(), 0);
}

// A footing's record holds more than its base record: a reopened project
// keeps every dimension, force and bar.
TEST_F(FoundationTool, ProjectKeepsTheFootingsDataAfterItsBaseRecord)
{
    CFoundationDesign& d = Design();
    d.m_BX1 = 3100.0;
    d.m_H2 = 320.0;
    d.m_Steps = 1;
    d.m_TwoColumns = 1;
    d.m_ColSpacing = 700.0;
    d.m_ColForces[QD_FOOTING_BASIC] = CD6(800000.0, 50000.0, 0.0, 7.0, 1.2e8, 0.0);
    d.m_PedMidBarsX = 3;
    const std::vector<uint8_t> saved = Block(d);
    CStream record = CStream::CreateMemory();
    m_pItem->Save(record);
    ASSERT_TRUE(m_Tools.Save()) << m_Tools.GetErrorText().str();

    // olefile finds the base record followed by the design's block.
    CStream block = CStream::CreateMemory();
    d.Save(block);
    const std::string file = m_Dir + "/p.qdp";
    std::istringstream in(qdtest::RunTestScript("../../../common/tests/ole_dump.py", file));
    std::string stream;
    for (std::string line; std::getline(in, line);)
        if (line.rfind("S ", 0) == 0 && line.find("Foundation.OD ") != std::string::npos)
            stream = line.substr(line.rfind(' ') + 1);
    const std::string recordHex = qdtest::HexOf(record.GetBytes());
    const std::string blockHex = qdtest::HexOf(block.GetBytes());
    ASSERT_GE(stream.size(), recordHex.size());
    EXPECT_EQ(stream.substr(stream.size() - recordHex.size()), recordHex);
    EXPECT_EQ(recordHex.substr(recordHex.size() - blockHex.size()), blockHex);

    CTools reopened;
    CTools::SetTools(&reopened);
    ASSERT_TRUE(reopened.Initial(file.c_str())) << reopened.GetErrorText().str();
    IToolItem* item = FootingOf(reopened);
    ASSERT_NE(item, nullptr);
    auto& back = *static_cast<CFoundationDesign*>(item->GetData());
    EXPECT_EQ(Block(back), saved);
    EXPECT_DOUBLE_EQ(back.m_BX1.toD(), 3100.0);
    EXPECT_DOUBLE_EQ(back.m_ColForces.at(QD_FOOTING_BASIC)[4].toD(), 1.2e8);
    ASSERT_TRUE(d.m_SlabBarX);
    ASSERT_TRUE(back.m_SlabBarX);
    EXPECT_EQ(back.m_SlabBarX->GetID(), d.m_SlabBarX->GetID());
    ReleaseFootingsFirst(reopened);
    CTools::SetTools(&m_Tools);
}

// A record written before the footing kept its data loads with the defaults.
TEST_F(FoundationTool, BaseRecordAloneLoadsTheDefaults)
{
    std::unique_ptr<IToolItem> writer(CreateToolItemInModule(kFooting));
    writer->SetDesc("J-1");
    writer->SetID(77);
    CStream s = CStream::CreateMemory();
    static_cast<CToolItemWithData*>(writer.get())->CToolItemWithData::Save(s);
    Design().m_BX1 = 4000.0;
    std::unique_ptr<IToolItem> reader(CreateToolItemInModule(kFooting));
    CStream r = CStream::FromBytes(s.GetBytes());
    reader->Load(r, CVersion(0, 8, 0, 0));
    EXPECT_EQ(reader->GetDesc(), CString("J-1"));
    EXPECT_EQ(reader->GetID(), 77);
    CFoundationDesign defaults;
    EXPECT_EQ(Block(*static_cast<CFoundationDesign*>(reader->GetData())), Block(defaults));
}

// CreateUI keeps the older sheet's unsaved edits in the new sheet.
TEST_F(FoundationTool, ANewSheetStartsFromTheOlderSheetsEdits)
{
    CSH_Foundation* sheet = Open();
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(sheet->SetActivePage(1));
    CGridCtrl* grid = sheet->Figure().Grid();
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(grid->CommitEdit(1, 1, "3000"));
    EXPECT_DOUBLE_EQ(Design().m_BX1.toD(), 2500.0);
    sheet = Open();
    EXPECT_DOUBLE_EQ(Design().m_BX1.toD(), 3000.0);
    ASSERT_TRUE(sheet->SetActivePage(1));
    EXPECT_EQ(sheet->Figure().Grid()->GetItemText(1, 1), CString("3000"));
}

TEST_F(FoundationTool, DimensionCellsTakeOnlyTextsThatAreWhollyANumber)
{
    CSH_Foundation* sheet = Open();
    ASSERT_TRUE(sheet->SetActivePage(1));
    CGridCtrl* grid = sheet->Figure().Grid();
    const struct {
        const char* text;
        bool taken;
        float value;
    } cases[] = {
        {"", false, 0},       {"   ", false, 0},   {"abc", false, 0},           {"nan", false, 0},
        {"inf", false, 0},    {"-5", false, 0},    {"-0.0005", true, -0.0005f}, {"1200abc", false, 0},
        {"15O", false, 0},    {"7..5", false, 0},  {"1e999", false, 0},         {"2750.5", true, 2750.5f},
        {"1e-400", false, 0}, {"1e-50", false, 0},
    };
    // A text that is no number is said, naming the dimension; a number the
    // footing refuses is said in the footing's words.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const CString shown = grid->GetItemText(1, 1);
        const float held = sheet->Figure().Dim(Fig::BX1);
        m_Said.Clear();
        EXPECT_EQ(grid->CommitEdit(1, 1, c.text), c.taken);
        if (c.taken) {
            EXPECT_FLOAT_EQ(sheet->Figure().Dim(Fig::BX1), c.value);
            EXPECT_TRUE(m_Said.Texts().empty()) << m_Said.Joined().str();
        } else {
            EXPECT_EQ(grid->GetItemText(1, 1), shown);
            EXPECT_FLOAT_EQ(sheet->Figure().Dim(Fig::BX1), held);
            EXPECT_EQ(m_Said.Texts().size(), 1u) << m_Said.Joined().str();
            if (std::string(c.text) != "-5") {
                EXPECT_EQ(m_Said.Joined().str(), "基底长度BX1：输入数据不合法，请检查数据！");
            }
        }
    }
    // Refused texts leave the value typed before.
    ASSERT_TRUE(grid->CommitEdit(1, 1, "2600"));
    EXPECT_FALSE(grid->CommitEdit(1, 1, "x"));
    EXPECT_FLOAT_EQ(sheet->Figure().Dim(Fig::BX1), 2600.0f);
}

TEST_F(FoundationTool, SymmetryTakesTheRightHandValuesFromTheColumns)
{
    CSH_Foundation* sheet = Open();
    const struct {
        bool twoColumns;
        float bx11;
    } cases[] = {{true, 950.0f}, {false, 1250.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.twoColumns);
        ASSERT_TRUE(sheet->SetActivePage(0));
        auto& ground = sheet->Ground();
        auto* two = dynamic_cast<QAbstractButton*>(GetDlgItem(&ground, CPgFoundationGround::IDC_TWOCOLUMNS));
        ASSERT_NE(two, nullptr);
        two->setChecked(c.twoColumns);
        Type(&ground, CPgFoundationGround::IDC_SPACING, "600");
        ASSERT_TRUE(sheet->SetActivePage(1));
        auto& fig = sheet->Figure();
        ASSERT_TRUE(fig.Grid()->CommitEdit(1, 1, "2500"));
        auto* sym = dynamic_cast<QAbstractButton*>(GetDlgItem(&fig, Fig::IDC_SYMMETRIC));
        ASSERT_NE(sym, nullptr);
        if (sym->isChecked())
            sym->click();
        sym->click();
        EXPECT_FLOAT_EQ(fig.Dim(Fig::BX11), c.bx11);
        EXPECT_EQ(fig.Grid()->GetItemText(1, 3), CString::Formatted("%g", static_cast<double>(c.bx11)));
        // A symmetric footing's right-hand cells are not edited.
        EXPECT_FALSE(fig.Grid()->CommitEdit(1, 3, "100"));
    }
}

// Leaving the dimensions for the control parameters and coming back used
// to reset them.
TEST_F(FoundationTool, DimensionsSurviveAVisitToTheControlParameters)
{
    CSH_Foundation* sheet = Open();
    EXPECT_EQ(Text(&sheet->Ground(), CPgFoundationGround::IDC_DEPTH), "1.5");
    ASSERT_TRUE(sheet->SetActivePage(1));
    ASSERT_TRUE(sheet->Figure().Grid()->CommitEdit(1, 1, "3000"));
    ASSERT_TRUE(sheet->SetActivePage(0));
    Type(&sheet->Ground(), CPgFoundationGround::IDC_DEPTH, "1.8");
    ASSERT_TRUE(sheet->SetActivePage(1));
    EXPECT_EQ(sheet->Figure().Grid()->GetItemText(1, 1), CString("3000"));
    CStream s = CStream::CreateMemory();
    m_pItem->Save(s);
    EXPECT_DOUBLE_EQ(Design().m_BX1.toD(), 3000.0);
    EXPECT_NEAR(Design().m_Depth.toD(), 1800.0, 1e-3);
}

TEST_F(FoundationTool, DimensionGridListsOneRowPerDimensionPair)
{
    CSH_Foundation* sheet = Open();
    ASSERT_TRUE(sheet->SetActivePage(1));
    auto& fig = sheet->Figure();
    // (type, steps) → rows with the header: the listed pairs close up.
    const struct {
        int32_t type;
        int32_t steps;
        int32_t rows;
    } cases[] = {{0, 0, 7}, {0, 1, 9}, {0, 2, 10}, {1, 0, 4}, {1, 1, 7}, {1, 2, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type * 10 + c.steps);
        Design().m_BaseType = c.type;
        Design().m_Steps = c.steps;
        sheet->GetDesign() = Design();
        sheet->UpdatePages();
        fig.FillGrid();
        EXPECT_EQ(fig.Grid()->GetRowCount(), c.rows);
        EXPECT_EQ(fig.Grid()->GetItemText(c.rows - 1, 0), CString(c.steps == 2                    ? "三阶高度H3(mm)"
                                                                  : (c.type == 0 || c.steps >= 1) ? "二阶高度H2(mm)"
                                                                                                  : "一阶高度H1(mm)"));
    }
}

namespace {

// Runs the script on the modal dialog once it is shown.
void WhenShown(std::function<void(QWidget*)> script)
{
    QTimer::singleShot(0, [script] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        script(w);
    });
}

void Choose(QWidget* w, int32_t id, int index)
{
    auto* combo = dynamic_cast<QComboBox*>(GetDlgItem(w, id));
    ASSERT_NE(combo, nullptr) << id;
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

void ShowTab(CDesignSheet* sheet, int32_t index)
{
    sheet->findChild<QTabBar*>()->setCurrentIndex(index);
}

std::string Row(CGridCtrl* grid, int32_t row)
{
    std::string s;
    for (int32_t c = 0; c < grid->GetColumnCount(); ++c)
        s += (c ? "|" : "") + grid->GetItemText(row, c).str();
    return s;
}

} // namespace

TEST_F(FoundationTool, SixPagesInOrder)
{
    CSH_Foundation* sheet = Open();
    std::vector<std::string> tabs;
    for (int32_t i = 0; i < sheet->GetPageCount(); ++i)
        tabs.push_back(sheet->GetPage(i)->GetCaption().str());
    EXPECT_EQ(tabs, (std::vector<std::string>{"控制参数", "基础尺寸", "基础配筋", "验算结果", "计算书输出", "出图"}));
}

// The control page's two groups, in order from the top, and the forces'
// output button below the grid, where a
// click opens nothing.
TEST_F(FoundationTool, ControlPageGroupsAndTheForceOutputButton)
{
    CSH_Foundation* sheet = Open();
    auto& page = sheet->Ground();
    using Gr = CPgFoundationGround;
    const struct {
        int32_t id;
        const char* group;
    } cases[] = {{Gr::IDC_SOIL, "地基土层信息"}, {Gr::IDC_GAMMA, "地基土层信息"},  {Gr::IDC_OUTDOOR, "地基土层信息"},
                 {Gr::IDC_COLSHAPE, "柱子信息"}, {Gr::IDC_TWOCOLUMNS, "柱子信息"}, {Gr::IDC_PICK_RCOLSEC, "柱子信息"},
                 {Gr::IDC_SEISMIC, "柱子信息"}};
    for (const auto& c : cases)
        EXPECT_EQ(wt::GroupOf(&page, c.id), c.group) << c.id;

    auto* out = dynamic_cast<QPushButton*>(GetDlgItem(&page, CPgFoundationGround::IDC_FORCEOUT));
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->text().toStdString(), "组合内力输出...");
    EXPECT_TRUE(out->isVisible());
    EXPECT_GT(out->y(), page.ForceGrid()->y() + page.ForceGrid()->height() - 1);
    out->click();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The footing's properties, its slab's bars and its pedestal's bars each
// under their group's title.
TEST_F(FoundationTool, DimensionAndReinforcementPagesGroupTheirFields)
{
    CSH_Foundation* sheet = Open();
    using Sb = CPgFoundationSBs;
    const struct {
        QWidget* page;
        int32_t id;
        const char* group;
    } cases[] = {{&sheet->Figure(), Fig::IDC_TYPE, "基础属性"},
                 {&sheet->Figure(), Fig::IDC_CONCRETE, "基础属性"},
                 {&sheet->Figure(), Fig::IDC_PEDHEIGHT, "基础属性"},
                 {&sheet->Bars(), Sb::IDC_XBARS, "底板配筋信息"},
                 {&sheet->Bars(), Sb::IDC_PICK_Y, "底板配筋信息"},
                 {&sheet->Bars(), Sb::IDC_PEDBARS, "基础短柱(杯壁)配筋信息"},
                 {&sheet->Bars(), Sb::IDC_MIDY, "基础短柱(杯壁)配筋信息"},
                 {&sheet->Bars(), Sb::IDC_RSTIRRUPS, "基础短柱(杯壁)配筋信息"}};
    for (const auto& c : cases)
        EXPECT_EQ(wt::GroupOf(c.page, c.id), c.group) << c.id;
}

// The output button keeps its place at the page's foot, below the force
// grid, as the page grows and shrinks: the grid takes the height.
TEST_F(FoundationTool, ForceOutputButtonMovesWithThePage)
{
    CSH_Foundation* sheet = Open();
    auto& page = sheet->Ground();
    QWidget* out = GetDlgItem(&page, CPgFoundationGround::IDC_FORCEOUT);
    ASSERT_NE(out, nullptr);
    QWidget* window = sheet;
    const QSize size = window->size();
    QApplication::processEvents();
    const int pageHeight = page.height(), top = out->y(), foot = page.height() - out->y();
    for (int grow : {240, -60}) {
        SCOPED_TRACE(grow);
        window->resize(size + QSize(0, grow));
        QApplication::processEvents();
        ASSERT_NE(page.height(), pageHeight);
        EXPECT_EQ(out->y() - top, page.height() - pageHeight);
        EXPECT_EQ(page.height() - out->y(), foot);
        EXPECT_GE(out->y(), page.ForceGrid()->y() + page.ForceGrid()->height());
    }
    window->resize(size);
}

// The combinations' forces in kN and kN·m; the right column's; the seismic
// and additional rows.
TEST_F(FoundationTool, ForceGridShowsTheFootingsForces)
{
    CSH_Foundation* sheet = Open();
    auto& page = sheet->Ground();
    CGridCtrl* grid = page.ForceGrid();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->GetRowCount(), 4);
    EXPECT_EQ(grid->GetItemText(0, 0), CString("组合工况(设计值)"));
    EXPECT_EQ(Row(grid, 1), "基本组合|240|80|0|0|180");
    EXPECT_EQ(grid->GetItemText(3, 0), CString("准永久组合"));
    Click(&page, CPgFoundationGround::IDC_RIGHTFORCES);
    EXPECT_EQ(Row(grid, 1), "基本组合|200|60|0|0|150");
    Click(&page, CPgFoundationGround::IDC_SEISMIC);
    ASSERT_EQ(grid->GetRowCount(), 5);
    EXPECT_EQ(grid->GetItemText(3, 0), CString("标准组合(地震)"));
    Click(&page, CPgFoundationGround::IDC_ADDFORCES);
    ASSERT_EQ(grid->GetRowCount(), 8);
    EXPECT_EQ(grid->GetItemText(5, 0), CString("附加内力(标准值)"));
    EXPECT_EQ(grid->GetItemBkColour(5, 1), RGB(195, 195, 195));
    EXPECT_EQ(grid->GetItemText(7, 0), CString("附加活载"));
}

// 800 kN, 50 kN, 0, (7 unseen), 120 kN·m, 0 shown; an unchanged OK gives
// all six back; a word is refused.
TEST_F(FoundationTool, ForceDialogShowsKiloNewtonsAndKeepsTheHiddenComponent)
{
    CDlgForceMod dlg;
    dlg.m_Force = CD6(800000.0, 50000.0, 0.0, 7.0, 1.2e8, 0.0);
    std::string shown;
    WhenShown([&shown](QWidget* w) {
        for (int32_t id : {CDlgForceMod::IDC_N, CDlgForceMod::IDC_VX, CDlgForceMod::IDC_VY, CDlgForceMod::IDC_MX,
                           CDlgForceMod::IDC_MY})
            shown += Text(w, id) + " ";
        Type(w, CDlgForceMod::IDC_VX, "abc");
        {
            CMessageCollector said;
            Click(w, IDOK);
            EXPECT_TRUE(w->isVisible());
            EXPECT_FALSE(said.Joined().IsEmpty());
        }
        Type(w, CDlgForceMod::IDC_VX, "50");
        Click(w, IDOK);
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(shown, "800 50 0 120 0 ");
    const double want[6] = {800000.0, 50000.0, 0.0, 7.0, 1.2e8, 0.0};
    for (int i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(dlg.m_Force[i].toD(), want[i]) << i;

    // Double-clicking a row edits its case's forces.
    CSH_Foundation* sheet = Open();
    CGridCtrl* grid = sheet->Ground().ForceGrid();
    WhenShown([](QWidget* w) {
        Type(w, CDlgForceMod::IDC_N, "300");
        Click(w, IDOK);
    });
    emit grid->cellDoubleClicked(1, 0);
    EXPECT_EQ(grid->GetItemText(1, 1), CString("300"));
    CStream s = CStream::CreateMemory();
    m_pItem->Save(s);
    EXPECT_DOUBLE_EQ(Design().m_ColForces[-1][0].toD(), 300000.0);
}

TEST_F(FoundationTool, LimitDialogKindsAndValues)
{
    CSH_Foundation* sheet = Open();
    ShowTab(sheet, 1);
    WhenShown([](QWidget* w) {
        EXPECT_FALSE(GetDlgItem(w, CDlgBaseLimit::IDC_VALUE)->isEnabled());
        Choose(w, CDlgBaseLimit::IDC_KIND, 1);
        EXPECT_EQ(Text(w, CDlgBaseLimit::IDC_VALUE), "1.2");
        EXPECT_FALSE(GetDlgItem(w, CDlgBaseLimit::IDC_UNIT)->isVisibleTo(w));
        Type(w, CDlgBaseLimit::IDC_VALUE, "3000");
        Choose(w, CDlgBaseLimit::IDC_KIND, 3);
        EXPECT_EQ(Text(w, CDlgBaseLimit::IDC_VALUE), "2500");
        EXPECT_TRUE(GetDlgItem(w, CDlgBaseLimit::IDC_UNIT)->isVisibleTo(w));
        Choose(w, CDlgBaseLimit::IDC_KIND, 0);
        EXPECT_EQ(Text(w, CDlgBaseLimit::IDC_VALUE), "2500");
        EXPECT_FALSE(GetDlgItem(w, CDlgBaseLimit::IDC_VALUE)->isEnabled());
        Choose(w, CDlgBaseLimit::IDC_KIND, 2);
        Click(w, IDOK);
    });
    const auto before = Block(sheet->GetDesign());
    Click(&sheet->Figure(), Fig::IDC_AUTODESIGN);
    EXPECT_EQ(sheet->Figure().LimitKind(), 2);
    EXPECT_FLOAT_EQ(sheet->Figure().LimitValue(), 2500.0f);
    // Only the limit is kept: the footing is as it was.
    EXPECT_EQ(Block(sheet->GetDesign()), before);
    // The page shows the dimension drawing.
    EXPECT_TRUE(sheet->Figure().Preview()->GetGraph());
}

// Pages of 800 × 500: the drawing page's preview and buttons, the book
// page's buttons; the dimension drawing as DXF passes ezdxf's audit.
TEST_F(FoundationTool, DrawingAndBookPagesAtTheirPlaces)
{
    CSH_Foundation* sheet = Open();
    ShowTab(sheet, 5);
    auto& draw = sheet->Draw();
    draw.resize(800, 500);
    EXPECT_EQ(draw.Preview()->geometry(), QRect(10, 10, 780, 447));
    EXPECT_EQ(GetDlgItem(&draw, CPgFootingDraw::IDC_ZOOMALL)->geometry(), QRect(250, 467, 100, 23));
    EXPECT_EQ(GetDlgItem(&draw, CPgFootingDraw::IDC_CANCEL)->geometry(), QRect(690, 467, 100, 23));
    EXPECT_EQ(GetDlgItem(&draw, CPgFootingDraw::IDC_DXFOUT)->geometry(), QRect(10, 467, 100, 23));
    ASSERT_TRUE(draw.Preview()->GetGraph());
    const structtest::SDxf dxf = structtest::ExportDxf(draw.Preview()->GetGraph());
    EXPECT_EQ(dxf.errors, 0);

    ShowTab(sheet, 4);
    auto& book = sheet->Book();
    book.resize(800, 500);
    EXPECT_EQ(GetDlgItem(&book, 25000)->geometry(), QRect(570, 467, 110, 23));
    EXPECT_EQ(GetDlgItem(&book, 25024)->geometry(), QRect(690, 467, 90, 23));
    // A book that cannot be written says so and names the file.
    wt::CScriptedFileChooser chooser({CString((m_Dir + "/no/such/book.txt").c_str())});
    CMessageCollector said;
    book.SaveTxt();
    EXPECT_TRUE(said.Said("no/such/book.txt")) << said.Joined().str();
    EXPECT_FALSE(said.Said("计算书输出完毕！"));
    // The book written to a good place holds the footing's head, not a file
    // of 0 bytes.
    const std::string good = m_Dir + "/book.txt";
    wt::CScriptedFileChooser chooser2({CString(good.c_str())});
    said.Clear();
    book.SaveTxt();
    EXPECT_TRUE(said.Said("计算书输出完毕！")) << said.Joined().str();
    std::ifstream in(good);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("柱下独立基础验算计算书"), std::string::npos) << text;
    EXPECT_NE(text.find("验算依据：建筑地基基础设计规范(GB 50007-2002)"), std::string::npos) << text;
}

TEST_F(FoundationTool, ReinforcementPageCountsAndRightPedestal)
{
    CSH_Foundation* sheet = Open();
    ShowTab(sheet, 2);
    auto& bars = sheet->Bars();
    // One column: the right pedestal's controls are hidden.
    EXPECT_FALSE(GetDlgItem(&bars, CPgFoundationSBs::IDC_RSTIRRUPS)->isVisibleTo(&bars));
    EXPECT_NE(Text(&bars, CPgFoundationSBs::IDC_XBARS).find('-'), std::string::npos);
    auto* edit = dynamic_cast<QLineEdit*>(GetDlgItem(&bars, CPgFoundationSBs::IDC_MIDX));
    ASSERT_NE(edit, nullptr);
    edit->setText("3");
    emit edit->textEdited("3");
    emit edit->editingFinished();
    EXPECT_EQ(sheet->GetDesign().m_PedMidBarsX, 3);
    EXPECT_TRUE(bars.Preview()->GetGraph());
    EXPECT_EQ(bars.Grid()->GetRowCount(), 1);
    ShowTab(sheet, 3);
    EXPECT_EQ(sheet->Result().Grid()->GetRowCount(), 1);
}

// ------------------------------------------------------------ control parameters

namespace {

using Gr = CPgFoundationGround;

// Selects the row of a grid in the window that shows the text in any cell;
// false when no grid shows it.
bool SelectRowWithText(QWidget* w, const CString& text)
{
    for (CGridCtrl* g : w->findChildren<CGridCtrl*>())
        for (int32_t r = 1; r < g->GetRowCount(); ++r)
            for (int32_t c = 0; c < g->GetColumnCount(); ++c)
                if (g->GetItemText(r, c) == text) {
                    g->SelectRow(r);
                    return true;
                }
    return false;
}

// Types into an edit of a window the way the engineer does.
void TypeEdited(QWidget* w, int32_t id, const char* text)
{
    auto* edit = dynamic_cast<QLineEdit*>(GetDlgItem(w, id));
    ASSERT_NE(edit, nullptr) << id;
    edit->setText(QString::fromUtf8(text));
    emit edit->textEdited(edit->text());
    emit edit->editingFinished();
}

} // namespace

// Each shape list gives its column the page's own section of that shape (a
// 400 mm column, not the sections' bar defaults); the footing's earlier
// section object is let go, its dimensions are kept.
TEST_F(FoundationTool, ShapeListsGiveTheColumnThePagesOwnSection)
{
    CSH_Foundation* sheet = Open();
    auto& page = sheet->Ground();
    CFoundationDesign& d = sheet->GetDesign();
    const CPtr<CSecBase> before = d.m_ColSec;
    // The dimensions do not follow the section: the engineer's stay.
    d.m_BX1 = 3100.0;
    Choose(&page, Gr::IDC_COLSHAPE, 1);
    EXPECT_DOUBLE_EQ(d.m_BX1.toD(), 3100.0);
    ASSERT_TRUE(d.m_ColSec);
    EXPECT_EQ(d.m_ColSec->GetType(), CString("Sec.Base.Round"));
    EXPECT_DOUBLE_EQ(d.m_ColSec->Get(SEC_D).toD(), 400.0);
    EXPECT_EQ(d.m_ColShape, 1);
    EXPECT_EQ(Text(&page, Gr::IDC_COLSEC), d.m_ColSec->GetDesc().str());
    Choose(&page, Gr::IDC_COLSHAPE, 0);
    EXPECT_EQ(d.m_ColSec->GetType(), CString("Sec.Base.Rect"));
    EXPECT_FALSE(d.m_ColSec == before);
    EXPECT_DOUBLE_EQ(d.m_ColSec->Get(SEC_H).toD(), 400.0);
    EXPECT_DOUBLE_EQ(d.m_ColSec->Get(SEC_B).toD(), 400.0);
    // The right column has spares of its own.
    Choose(&page, Gr::IDC_RCOLSHAPE, 1);
    EXPECT_EQ(d.m_RightColSec->GetType(), CString("Sec.Base.Round"));
    EXPECT_FALSE(d.m_RightColSec == d.m_ColSec);
    EXPECT_EQ(Text(&page, Gr::IDC_RCOLSEC), d.m_RightColSec->GetDesc().str());
}

// Two columns enable the second column's controls and lay the dimensions
// out from the spacing: BX11 = (BX1 − s)/2 at once, for a spacing typed too.
TEST_F(FoundationTool, TwoColumnsAndTheirSpacingResetTheDimensions)
{
    CSH_Foundation* sheet = Open();
    auto& page = sheet->Ground();
    CFoundationDesign& d = sheet->GetDesign();
    // A pedestal height typed on the dimension page becomes the design's
    // height when the page is left.
    ASSERT_TRUE(sheet->SetActivePage(1));
    Type(&sheet->Figure(), Fig::IDC_PEDHEIGHT, "650");
    ASSERT_TRUE(sheet->SetActivePage(0));
    for (int32_t id : {Gr::IDC_SPACING, Gr::IDC_COLDIR, Gr::IDC_RCOLSHAPE, Gr::IDC_PICK_RCOLSEC})
        EXPECT_FALSE(GetDlgItem(&page, id)->isEnabled()) << id;
    EXPECT_FALSE(GetDlgItem(&page, Gr::IDC_RIGHTFORCES)->isVisibleTo(&page));
    d.m_BX1 = 3100.0;
    Click(&page, Gr::IDC_TWOCOLUMNS);
    EXPECT_EQ(d.m_TwoColumns, 1);
    for (int32_t id : {Gr::IDC_SPACING, Gr::IDC_COLDIR, Gr::IDC_RCOLSHAPE, Gr::IDC_PICK_RCOLSEC})
        EXPECT_TRUE(GetDlgItem(&page, id)->isEnabled()) << id;
    EXPECT_TRUE(GetDlgItem(&page, Gr::IDC_RIGHTFORCES)->isVisibleTo(&page));
    EXPECT_DOUBLE_EQ(d.m_BX11.toD(), 0.5 * (d.m_BX1.toD() - 600.0));
    TypeEdited(&page, Gr::IDC_SPACING, "800");
    EXPECT_DOUBLE_EQ(d.m_ColSpacing.toD(), 800.0);
    EXPECT_DOUBLE_EQ(d.m_BX11.toD(), 0.5 * (d.m_BX1.toD() - 800.0));
    // The dimension page shows the new dimensions and the project keeps
    // them (the page's copies do not write the old ones back).
    const double bx11 = d.m_BX11.toD();
    CStream s = CStream::CreateMemory();
    m_pItem->Save(s);
    EXPECT_DOUBLE_EQ(Design().m_BX11.toD(), bx11);
    ASSERT_TRUE(sheet->SetActivePage(1));
    EXPECT_EQ(sheet->Figure().Grid()->GetItemText(1, 3), CString::Formatted("%g", bx11));
    EXPECT_DOUBLE_EQ(d.m_PedestalHeight.toD(), 650.0);
    ASSERT_TRUE(sheet->SetActivePage(0));
    // A spacing that is no number resets nothing.
    d.m_BX11 = 123.0;
    TypeEdited(&page, Gr::IDC_SPACING, "abc");
    EXPECT_DOUBLE_EQ(d.m_BX11.toD(), 123.0);
    EXPECT_DOUBLE_EQ(d.m_ColSpacing.toD(), 800.0);
}

// The soil library in its pick mode: Cancel keeps the profile, OK takes the
// chosen one (the library's own object) and shows its name.
TEST_F(FoundationTool, SoilPickTakesTheChosenProfileOnlyOnOK)
{
    CSH_Foundation* sheet = Open();
    auto& page = sheet->Ground();
    CFoundationDesign& d = sheet->GetDesign();
    auto* lib = GetLibData<CSoilsLib>(QD_TOOL_SOILS);
    ASSERT_NE(lib, nullptr);
    ASSERT_TRUE(d.m_Soils);
    const CPtr<CSoils> before = d.m_Soils;
    EXPECT_EQ(Text(&page, Gr::IDC_SOIL), before->GetName().str());
    const CPtr<CSoils> soft = lib->AddSoils("软土地基");
    ASSERT_TRUE(soft);
    CString title;
    WhenShown([&title](QWidget* dlg) {
        title = CString(dlg->windowTitle().toUtf8().constData());
        EXPECT_TRUE(SelectRowWithText(dlg, "软土地基"));
        Click(dlg, 19103);
    });
    Click(&page, Gr::IDC_PICK_SOIL);
    EXPECT_EQ(title, CString("地基库"));
    EXPECT_TRUE(d.m_Soils == before);
    WhenShown([](QWidget* dlg) {
        EXPECT_TRUE(SelectRowWithText(dlg, "软土地基"));
        Click(dlg, 19102);
    });
    Click(&page, Gr::IDC_PICK_SOIL);
    EXPECT_TRUE(d.m_Soils == soft);
    EXPECT_EQ(Text(&page, Gr::IDC_SOIL), "软土地基");
}

// The section tool edits its own copy: a height typed and cancelled leaves
// the column as it was; OK hands the copy back into the column's section.
TEST_F(FoundationTool, ColumnSectionTakesTheToolsCopyOnlyOnOK)
{
    CSH_Foundation* sheet = Open();
    auto& page = sheet->Ground();
    CFoundationDesign& d = sheet->GetDesign();
    const CPtr<CSecBase> sec = d.m_ColSec;
    ASSERT_TRUE(sec);
    ASSERT_DOUBLE_EQ(sec->Get(SEC_H).toD(), 400.0);
    const struct {
        int32_t button;
        double height;
    } answers[] = {{14118, 400.0}, {14117, 600.0}};
    for (const auto& a : answers) {
        SCOPED_TRACE(a.button);
        WhenShown([&a](QWidget* dlg) {
            TypeEdited(dlg, 14003, "600");
            Click(dlg, a.button);
        });
        d.m_BX1 = 3100.0;
        Click(&page, Gr::IDC_PICK_COLSEC);
        EXPECT_DOUBLE_EQ(d.m_BX1.toD(), 3100.0);
        EXPECT_TRUE(d.m_ColSec == sec);
        EXPECT_DOUBLE_EQ(sec->Get(SEC_H).toD(), a.height);
        EXPECT_EQ(Text(&page, Gr::IDC_COLSEC), sec->GetDesc().str());
    }
}

// "荷载组合库..." belongs to the basic load cases; the rows follow what was
// done in the library.
TEST_F(FoundationTool, LoadCaseLibraryOnlyForBasicCasesAndTheRowsFollowIt)
{
    CSH_Foundation* sheet = Open();
    auto& page = sheet->Ground();
    EXPECT_FALSE(GetDlgItem(&page, Gr::IDC_LCLIB)->isVisibleTo(&page));
    EXPECT_TRUE(GetDlgItem(&page, Gr::IDC_SEISMIC)->isVisibleTo(&page));
    Choose(&page, Gr::IDC_LOADMODE, 1);
    EXPECT_TRUE(GetDlgItem(&page, Gr::IDC_LCLIB)->isVisibleTo(&page));
    EXPECT_FALSE(GetDlgItem(&page, Gr::IDC_SEISMIC)->isVisibleTo(&page));
    auto* lib = GetLibData<CLCLib>(QD_TOOL_LCLIB);
    ASSERT_NE(lib, nullptr);
    ASSERT_EQ(page.ForceGrid()->GetRowCount(), lib->GetBLCNum() + 1);
    CString title;
    WhenShown([&title, lib](QWidget* dlg) {
        title = CString(dlg->windowTitle().toUtf8().constData());
        // A second live load, as the library's editor would add it.
        EXPECT_TRUE(lib->AddBLC("LC.BLC.Live"));
        Click(dlg, 19102);
    });
    const int32_t before = lib->GetBLCNum();
    Click(&page, Gr::IDC_LCLIB);
    EXPECT_EQ(title, CString("荷载组合库"));
    EXPECT_EQ(lib->GetBLCNum(), before + 1);
    EXPECT_EQ(page.ForceGrid()->GetRowCount(), lib->GetBLCNum() + 1);
}

// ------------------------------------------------------------ dimension page

// The sketch of each variant: cup joint, two columns, type and steps pick
// one of 22 pictures (none for a stepped one-step footing with a cup).
TEST_F(FoundationTool, SketchFollowsTheCupTheColumnsTheTypeAndTheSteps)
{
    CSH_Foundation* sheet = Open();
    const struct {
        bool cup, two;
        int32_t type;
        int32_t ids[3];
    } table[] = {
        {false, false, 0, {25022, 25023, 25024}}, {false, false, 1, {25019, 25020, 25021}},
        {false, true, 0, {25016, 25017, 25018}},  {false, true, 1, {25013, 25014, 25015}},
        {true, false, 0, {25032, 25033, 25034}},  {true, false, 1, {0, 25030, 25031}},
        {true, true, 0, {25027, 25028, 25029}},   {true, true, 1, {0, 25025, 25026}},
    };
    for (const auto& row : table)
        for (int32_t steps = 0; steps < 3; ++steps) {
            SCOPED_TRACE(std::to_string(row.cup) + std::to_string(row.two) + std::to_string(row.type) +
                         std::to_string(steps));
            ASSERT_TRUE(sheet->SetActivePage(0));
            CFoundationDesign& d = sheet->GetDesign();
            d.m_CupJoint = row.cup;
            d.m_TwoColumns = row.two;
            d.m_BaseType = row.type;
            d.m_Steps = steps;
            sheet->UpdatePages();
            ASSERT_TRUE(sheet->SetActivePage(1));
            auto& fig = sheet->Figure();
            const int32_t id = row.ids[steps];
            EXPECT_EQ(fig.SketchId(), id);
            auto* picture = dynamic_cast<QLabel*>(GetDlgItem(&fig, Fig::IDC_SKETCH));
            ASSERT_NE(picture, nullptr);
            const QSize size = picture->pixmap().size();
            EXPECT_EQ(size, id == 0 ? QSize(0, 0) : id == 25030 ? QSize(404, 178) : QSize(400, 175));
        }
}

// Twenty-two different drawings, each at its size; no picture for others.
TEST(FootingSketch, TwentyTwoDifferentPictures)
{
    std::vector<QImage> pictures;
    for (int32_t id = 25000; id <= 25040; ++id) {
        const QPixmap pm = footingsketch::Picture(id);
        if (pm.isNull())
            continue;
        const QImage image = pm.toImage();
        for (const QImage& other : pictures)
            EXPECT_FALSE(image == other) << id;
        pictures.push_back(image);
    }
    EXPECT_EQ(pictures.size(), 22u);
    EXPECT_EQ(footingsketch::SketchOf(true, false, true, 0), 0);
}

// The library's concretes then "其它..."; a choice becomes the footing's
// concrete at once; the material table's pick takes its concrete on OK and
// keeps the footing's concrete on Cancel, whose name is selected again.
TEST_F(FoundationTool, ConcreteListAndTheMaterialTablesPick)
{
    CSH_Foundation* sheet = Open();
    ASSERT_TRUE(sheet->SetActivePage(1));
    auto& fig = sheet->Figure();
    CFoundationDesign& d = sheet->GetDesign();
    auto* combo = dynamic_cast<QComboBox*>(GetDlgItem(&fig, Fig::IDC_CONCRETE));
    ASSERT_NE(combo, nullptr);
    CMats* mats = GetLibData<CMats>(QD_TOOL_MATS);
    ASSERT_NE(mats, nullptr);
    std::vector<std::string> names;
    for (auto it = mats->GetBeginMatConcrete(); it != mats->GetEndMatConcrete(); ++it)
        names.push_back((*it)->GetName().str());
    names.push_back("其它...");
    std::vector<std::string> shown;
    for (int i = 0; i < combo->count(); ++i)
        shown.push_back(combo->itemText(i).toStdString());
    EXPECT_EQ(shown, names);
    ASSERT_TRUE(d.m_Concrete);
    EXPECT_EQ(combo->currentText().toStdString(), d.m_Concrete->GetName().str());

    const CPtr<CMatConcrete> c30 = mats->GetMatConcreteByName("C30", 0);
    ASSERT_TRUE(c30);
    Choose(&fig, Fig::IDC_CONCRETE, combo->findText("C30"));
    EXPECT_TRUE(d.m_Concrete == c30);

    const CPtr<CMatConcrete> c40 = mats->GetMatConcreteByName("C40", 0);
    ASSERT_TRUE(c40);
    // The material table in its concrete pick: C40 highlighted, then its
    // cancel (19103) or its pick (19112).
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        CString title;
        WhenShown([&title, ok](QWidget* dlg) {
            title = CString(dlg->windowTitle().toUtf8().constData());
            EXPECT_TRUE(SelectRowWithText(dlg, "C40"));
            Click(dlg, ok ? 19112 : 19103);
        });
        Choose(&fig, Fig::IDC_CONCRETE, combo->count() - 1);
        EXPECT_EQ(title, CString("材料表"));
        EXPECT_TRUE(d.m_Concrete == (ok ? c40 : c30));
        EXPECT_EQ(combo->currentText().toStdString(), ok ? "C40" : "C30");
    }
    CStream s = CStream::CreateMemory();
    m_pItem->Save(s);
    EXPECT_TRUE(Design().m_Concrete == c40);
}

// A pedestal shows its height and hides the cup joint; a height that does
// not begin with a finite number keeps the one before.
TEST_F(FoundationTool, PedestalHeightOrCupJointAndOnlyNumbersForTheHeight)
{
    CSH_Foundation* sheet = Open();
    ASSERT_TRUE(sheet->SetActivePage(1));
    auto& fig = sheet->Figure();
    CFoundationDesign& d = sheet->GetDesign();
    ASSERT_EQ(d.m_HasPedestal, 1);
    const auto visible = [&fig](int32_t id) { return GetDlgItem(&fig, id)->isVisibleTo(&fig); };
    EXPECT_TRUE(visible(Fig::IDC_PEDHEIGHT));
    EXPECT_TRUE(visible(Fig::IDC_PEDLABEL));
    EXPECT_FALSE(visible(Fig::IDC_CUP));
    for (const char* text : {"", "abc", "nan", "inf", "-inf"}) {
        SCOPED_TRACE(text);
        Type(&fig, Fig::IDC_PEDHEIGHT, text);
        fig.Redraw();
        EXPECT_DOUBLE_EQ(d.m_PedestalHeight.toD(), 500.0);
    }
    Type(&fig, Fig::IDC_PEDHEIGHT, "650");
    fig.Redraw();
    EXPECT_DOUBLE_EQ(d.m_PedestalHeight.toD(), 650.0);
    Click(&fig, Fig::IDC_PEDESTAL);
    EXPECT_EQ(d.m_HasPedestal, 0);
    EXPECT_FALSE(visible(Fig::IDC_PEDHEIGHT));
    EXPECT_FALSE(visible(Fig::IDC_PEDLABEL));
    EXPECT_TRUE(visible(Fig::IDC_CUP));
    // The cup joint changes the sketch at once.
    const int32_t before = fig.SketchId();
    Click(&fig, Fig::IDC_CUP);
    EXPECT_EQ(d.m_CupJoint, 1);
    EXPECT_NE(fig.SketchId(), before);
}

// A page of 800 × 500: c = (500 − 30)/3 = 156; the grids' headers and the
// result grid's labels.
TEST_F(FoundationTool, DimensionPageLayoutAndLabels)
{
    CSH_Foundation* sheet = Open();
    ShowTab(sheet, 1);
    auto& fig = sheet->Figure();
    fig.resize(800, 500);
    EXPECT_EQ(fig.Preview()->geometry(), QRect(420, 10, 370, 312));
    // The dimension grid below the fields under their title, no higher
    // than 300, down to 52 above the page's foot.
    const int gridTop = fig.Grid()->geometry().top();
    EXPECT_GE(gridTop, 300);
    EXPECT_GT(gridTop, GetDlgItem(&fig, Fig::IDC_PEDHEIGHT)->geometry().bottom());
    EXPECT_EQ(fig.Grid()->geometry(), QRect(21, gridTop, 380, 500 - 52 - gridTop));
    EXPECT_EQ(fig.Results()->geometry(), QRect(420, 334, 370, 156));
    EXPECT_EQ(GetDlgItem(&fig, Fig::IDC_AUTODESIGN)->geometry(), QRect(180, 468, 110, 22));
    EXPECT_EQ(GetDlgItem(&fig, Fig::IDC_CHECK)->geometry(), QRect(300, 468, 110, 22));
    EXPECT_EQ(Row(fig.Grid(), 0), "项目|数值(mm)|项目|数值(mm)");
    CGridCtrl* results = fig.Results();
    ASSERT_EQ(results->GetRowCount(), 4);
    EXPECT_EQ(Row(results, 0), "验算项|验算结果|限值|是否通过");
    results->SetItemText(1, 1, "x");
    Click(&fig, Fig::IDC_CHECK);
    EXPECT_EQ(Row(results, 1), "最大应力(kPa)|||");
    EXPECT_EQ(results->GetItemText(3, 0), CString("变阶处冲切力(kN)"));
    // The fields stand below the sketch, left of the preview.
    const QRect sketch = GetDlgItem(&fig, Fig::IDC_SKETCH)->geometry();
    EXPECT_EQ(sketch.topLeft(), QPoint(10, 10));
    const QRect type = GetDlgItem(&fig, Fig::IDC_TYPE)->geometry();
    EXPECT_GT(type.top(), sketch.bottom());
}

// A footing stored with a value it refuses (here a moment of 1e40, far
// beyond any footing's, yet a number a stream stores) opens saying why,
// keeps it, and its result page shows the one failing row. A value typed
// on a page that the footing refuses keeps the page, in the footing's
// words; a dimension cell refuses it silently.
TEST_F(FoundationTool, PagesAndFootingRefuseTheSameValuesInTheSameWords)
{
    Design().m_ColForces[QD_FOOTING_BASIC][5] = 1e40;
    CSH_Foundation* sheet = Open();
    EXPECT_EQ(m_Said.Joined(), CString("柱底内力不合理！"));
    ASSERT_TRUE(sheet->SetActivePage(3));
    CGridCtrl* rows = sheet->Result().Grid();
    ASSERT_EQ(rows->GetRowCount(), 2);
    EXPECT_EQ(rows->GetItemText(1, 0), CString("输入数据"));
    CStream s = CStream::CreateMemory();
    m_pItem->Save(s);
    EXPECT_EQ(Design().m_ColForces.at(QD_FOOTING_BASIC)[5].toD(), 1e40);

    ASSERT_TRUE(sheet->SetActivePage(0));
    auto& ground = sheet->Ground();
    using Gr = CPgFoundationGround;
    const struct {
        int32_t id;
        const char* text;
        void (*set)(CFoundationDesign&);
        const char* said;
    } cases[] = {
        {Gr::IDC_GAMMA, "0", [](CFoundationDesign& d) { d.m_Gamma = 0.0; }, "基础及回填土平均重度必须大于0！"},
        {Gr::IDC_DEPTH, "-1.5", [](CFoundationDesign& d) { d.m_Depth = -1500.0; }, "基础埋深必须大于0！"},
        {Gr::IDC_OUTDOOR, "1000.5", [](CFoundationDesign& d) { d.m_OutdoorLevel = 1000500.0; }, "室外标高不合理！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        m_Said.Clear();
        const std::string before = Text(&ground, c.id);
        Type(&ground, c.id, c.text);
        EXPECT_FALSE(sheet->SetActivePage(1));
        EXPECT_EQ(m_Said.Joined(), CString(c.said));
        EXPECT_EQ(Text(&ground, c.id), before);
        CFoundationDesign d;
        c.set(d);
        EXPECT_EQ(d.InputRefusal(), CString(c.said));
    }
    // The spacing of one column takes no part: a dimension too large is
    // refused in the dimension's own words only.
    m_Said.Clear();
    Type(&ground, Gr::IDC_SPACING, "0");
    ASSERT_TRUE(sheet->SetActivePage(1));
    EXPECT_FALSE(sheet->Figure().Grid()->CommitEdit(1, 1, "1e300"));
    EXPECT_EQ(m_Said.Joined().str(), "基底长度BX1太大了！");
}

TEST_F(FoundationTool, ARefusedFootingsBookSaysWhyOnce)
{
    // The book page runs the footing once with its writer: a refused force
    // is said once in the message sink and once in the book, on the page
    // and in the text file.
    const std::string why = "柱底内力不合理！";
    auto times = [](const std::string& text, const std::string& part) {
        size_t n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
            ++n;
        return n;
    };
    auto said = [&] {
        size_t n = 0;
        for (const CString& t : m_Said.Texts())
            n += times(t.str(), why);
        return n;
    };
    Design().m_ColForces[QD_FOOTING_BASIC][5] = 1e306;
    CSH_Foundation* sheet = Open();
    m_Said.Clear();
    ShowTab(sheet, 4);
    EXPECT_EQ(said(), 1u) << m_Said.Joined().str();
    const std::string shown = sheet->Book().GetView()->GetDocument().PlainText();
    EXPECT_EQ(times(shown, why), 1u) << shown;

    const std::string file = m_Dir + "/refused.txt";
    wt::CScriptedFileChooser chooser({CString(file.c_str())});
    m_Said.Clear();
    sheet->Book().SaveTxt();
    EXPECT_EQ(said(), 1u) << m_Said.Joined().str();
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(times(text, why), 1u) << text;
}

// A footing whose stored numbers no float holds and whose digits "%g" would
// cut, shown on its parameter and dimension pages and saved with no edit:
// the reopened project holds every number with its own bits (m on the
// page, mm in the design).
TEST_F(FoundationTool, ASaveWithNoEditKeepsEveryStoredNumberBitForBit)
{
    using FD = CFoundationDesign;
    const struct {
        const char* what;
        CReal FD::*member;
        double value;
    } values[] = {
        {"unit weight", &FD::m_Gamma, 20.05},
        {"depth (m)", &FD::m_Depth, 1234.5678},
        {"force level (m)", &FD::m_ForceLevel, -567.891234},
        {"indoor level (m)", &FD::m_IndoorLevel, 0.1},
        {"outdoor level (m)", &FD::m_OutdoorLevel, -312.345678},
        {"pedestal height", &FD::m_PedestalHeight, 612.345678},
        {"bx1, a cell of the dimension grid", &FD::m_BX1, 3100.123456},
        {"bx11", &FD::m_BX11, 1550.0617},
        {"h1", &FD::m_H1, 612.1},
    };
    CFoundationDesign& d = Design();
    d.m_Symmetric = 0;
    for (const auto& v : values)
        (d.*v.member) = v.value;
    CSH_Foundation* sheet = Open();
    ASSERT_NE(sheet, nullptr);
    for (int32_t page : {1, 0, 1})
        ASSERT_TRUE(sheet->SetActivePage(page));
    ASSERT_TRUE(m_Tools.Save()) << m_Tools.GetErrorText().str();
    EXPECT_TRUE(m_Said.Texts().empty()) << m_Said.Joined().str();

    CTools reopened;
    CTools::SetTools(&reopened);
    ASSERT_TRUE(reopened.Initial((m_Dir + "/p.qdp").c_str())) << reopened.GetErrorText().str();
    IToolItem* item = FootingOf(reopened);
    ASSERT_NE(item, nullptr);
    auto& back = *static_cast<CFoundationDesign*>(item->GetData());
    for (const auto& v : values) {
        uint64_t was = 0, is = 0;
        const double now = (back.*v.member).toD();
        std::memcpy(&was, &v.value, sizeof was);
        std::memcpy(&is, &now, sizeof is);
        EXPECT_EQ(is, was) << v.what << ": " << now;
    }
    ReleaseFootingsFirst(reopened);
    CTools::SetTools(&m_Tools);
}

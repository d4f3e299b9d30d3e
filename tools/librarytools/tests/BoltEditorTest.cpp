// The bolt editor, with the pretensions of GB 50017-2003 table 7.2.2-2 and
// the friction coefficients of table 7.2.2-1 as oracles.
#include <QComboBox>

#include "AnchorRodEditor.h"
#include "BoltEditor.h"
#include "GridCtrl.h"
#include "LibToolsTestSupport.h"

using namespace lttest;

namespace {

constexpr int32_t kBolts = 48;

class BoltEditor : public LibToolTest {
protected:
    CDBoltLibs& Bolts() { return Library<CDBoltLibs>(kBolts); }
    CDBolts& Cur() { return *Bolts().GetCurDBolts(); }
};

} // namespace

TEST_F(BoltEditor, HighStrengthLibraryShowsThePretension)
{
    CLibEditor* page = Open(kBolts);
    ASSERT_EQ(Cur().GetID(), 4);
    CGridCtrl* grid = GridOf(page, CBoltDlg::IDC_BOLTS);
    ASSERT_EQ(grid->GetColumnCount(), 6);
    EXPECT_EQ(Cell(grid, 0, 5), "预拉力P(kN)");
    const struct {
        const char* d;
        const char* bolt;
        const char* p;
    } cases[] = {{"20", "8.8级-M20", "125"}, {"22", "8.8级-M22", "150"}, {"24", "8.8级-M24", "175"}};
    // The library holds 10.9 bolts; the 8.8 ones come through the bolt dialog.
    WhenShown([&cases](QWidget* w) {
        for (const auto& c : cases) {
            Type(w, CDlgBolt::IDC_D, c.d);
            Choose(w, CDlgBolt::IDC_GRADE, 0);
            Click(w, CDlgBolt::IDC_OK);
        }
        Click(w, CDlgBolt::IDC_CANCEL);
    });
    Menu(page, CBoltDlg::IDC_BOLT_MENU, CBoltDlg::ID_ADD);
    EXPECT_TRUE(m_Said.Said("螺栓8.8级-M20已成功加入螺栓库！")) << m_Said.Joined();
    EXPECT_EQ(Cell(grid, FindRow(grid, 1, "10.9级-M20"), 5), "155");
    for (const auto& c : cases) {
        const int32_t row = FindRow(grid, 1, c.bolt);
        ASSERT_GT(row, 0) << c.bolt;
        EXPECT_EQ(Cell(grid, row, 5), c.p) << c.bolt;
    }
    SelectRows(GridOf(page, CBoltDlg::IDC_LIBS), {1});
    EXPECT_EQ(Cur().GetID(), 1);
    EXPECT_EQ(grid->GetColumnCount(), 5) << "ordinary bolts have no pretension";
}

TEST_F(BoltEditor, OrdinaryLibraryConvertedToFrictionTypeShiftsTheGrades)
{
    CLibEditor* page = Open(kBolts);
    SelectRows(GridOf(page, CBoltDlg::IDC_LIBS), {1});
    // Grades 5.6 and 8.8 in the template.
    CDBolt b88(1);
    b88.Setd(20, 1);
    b88.SetMatGrade(CDBolt::GRADE_88);
    Cur().AddDBolt(b88);
    const CString templ = Cur().GetBoltsName();
    WhenShown([templ](QWidget* w) {
        auto* types = dynamic_cast<QComboBox*>(Ctl(w, CDlgBoltLib::IDC_TYPE));
        Choose(w, CDlgBoltLib::IDC_TYPE, types->findText("高强摩擦型"));
        auto* t = dynamic_cast<QComboBox*>(Ctl(w, CDlgBoltLib::IDC_TEMPLATE));
        Choose(w, CDlgBoltLib::IDC_TEMPLATE, t->findText(ToQString("按" + templ + "生成")));
        Click(w, CDlgBoltLib::IDC_OK);
    });
    Menu(page, CBoltDlg::IDC_LIB_MENU, CBoltDlg::ID_ADD_LIB);
    ASSERT_NE(Cur().GetID(), 1) << "the new library is current";
    EXPECT_EQ(Cur().GetBoltType(), 4);
    CGridCtrl* grid = GridOf(page, CBoltDlg::IDC_BOLTS);
    const int32_t m20a = FindRow(grid, 1, "8.8级-M20");
    const int32_t m20b = FindRow(grid, 1, "10.9级-M20");
    ASSERT_GT(m20a, 0);
    ASSERT_GT(m20b, 0);
    EXPECT_EQ(Cell(grid, m20a, 5), "125");
    EXPECT_EQ(Cell(grid, m20b, 5), "155");
    EXPECT_EQ(FindRow(grid, 1, "5.6级-M20"), -1);
    ASSERT_TRUE(Cur().GetDefaultDBolt()) << "the converted template default";
}

TEST_F(BoltEditor, UnreadableAndNonPositiveDiametersSendNothing)
{
    CLibEditor* page = Open(kBolts);
    const auto before = Bytes(Bolts());
    const struct {
        const char* d;
        const char* said;
    } cases[] = {
        {"0", "螺栓的直径必须大于零！"}, {"-5", "螺栓的直径必须大于零！"}, {"M20", "d：输入数据不合法，请检查数据！"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.d);
        CMessageCollector said;
        WhenShown([&c](QWidget* w) {
            Type(w, CDlgBolt::IDC_D, c.d);
            Click(w, CDlgBolt::IDC_OK);
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(w->focusWidget(), Ctl(w, CDlgBolt::IDC_D));
            Click(w, CDlgBolt::IDC_CANCEL);
        });
        Menu(page, CBoltDlg::IDC_BOLT_MENU, CBoltDlg::ID_ADD);
        EXPECT_EQ(said.Joined(), CString(c.said));
        EXPECT_EQ(Bytes(Bolts()), before);
    }
}

TEST_F(BoltEditor, SurfaceDialogShowsTheCodeAndCancelKeepsOwnCoefficients)
{
    CDBolts lib = Cur();
    const CReal own = lib.GetFriction(14, 4, 5);
    CDlgSurface dlg(&lib);
    WhenShown([](QWidget* w) {
        auto* grid = dynamic_cast<CGridCtrl*>(Ctl(w, CDlgSurface::IDC_GRID));
        ASSERT_NE(grid, nullptr);
        const int32_t sand = FindRow(grid, 0, "喷砂");
        const int32_t clean = FindRow(grid, 0, "除锈");
        ASSERT_GT(sand, 0);
        EXPECT_EQ(Cell(grid, sand, 1), "0.45");
        EXPECT_EQ(Cell(grid, sand, 2), "0.5");
        EXPECT_EQ(Cell(grid, clean, 1), "0.3");
        EXPECT_FALSE(grid->CommitEdit(1, 1, "0.9")) << "the code's rows are fixed";
        // A coefficient of none or no number is said naming its cell.
        CMessageCollector said;
        EXPECT_FALSE(grid->CommitEdit(5, 1, "0"));
        EXPECT_FALSE(grid->CommitEdit(5, 1, "0.000001"));
        EXPECT_FALSE(grid->CommitEdit(5, 1, "0..4"));
        ASSERT_EQ(said.Texts().size(), 3u);
        for (const CString& text : said.Texts())
            EXPECT_EQ(text.Find(CString(Cell(grid, 5, 0).c_str())), 0) << text.str();
        EXPECT_TRUE(grid->CommitEdit(5, 1, "0.42"));
        Click(w, IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_DOUBLE_EQ(lib.GetFriction(14, 4, 5).toD(), own.toD()) << "a cancelled surface dialog changes nothing";
    CDlgSurface again(&lib);
    WhenShown([](QWidget* w) {
        auto* grid = dynamic_cast<CGridCtrl*>(Ctl(w, CDlgSurface::IDC_GRID));
        EXPECT_TRUE(grid->CommitEdit(5, 1, "0.42"));
        grid->SelectRow(5);
        Click(w, CDlgSurface::IDC_OK);
    });
    EXPECT_EQ(again.DoModal(), IDOK);
    EXPECT_EQ(lib.GetSurfaceType(), 5);
    EXPECT_NEAR(lib.GetFriction(14, 4, 5).toD(), 0.42, 1e-6);
}

TEST_F(BoltEditor, UseInModeThreeNeedsABolt)
{
    CLibEditor* page = Open(kBolts, 3);
    page->SelectRow(1, -1);
    Click(page, 19102);
    EXPECT_EQ(m_Said.Joined(), CString("请选择要用的螺栓！"));
    page->SelectRow(1, 3);
    const int64_t id = page->FirstSelectedId(1);
    Click(page, 19102);
    ASSERT_TRUE(Cur().GetCurDBolt());
    EXPECT_EQ(Cur().GetCurDBolt()->GetID(), id);
}

TEST_F(BoltEditor, BasicLibrariesCannotBeDeleted)
{
    CLibEditor* page = Open(kBolts);
    page->SelectRowByData(0, 2);
    Menu(page, CBoltDlg::IDC_LIB_MENU, CBoltDlg::ID_DELETE_LIB);
    EXPECT_EQ(m_Said.Joined(), CString("不能删除基本螺栓库！"));
    EXPECT_EQ(Bolts().GetDBoltsNum(), 5u);
}

// A bolt or anchor rod whose hole is not wider than its shank, or whose
// effective diameter is not narrower (an M20 of de 25 would have
// Ae = π 25² / 4 = 490.9 mm² for its 245), is refused naming the field, as
// a second entry of a name the library lists already; a diameter too big
// for a whole number of millimetres is refused without touching the other
// fields.
TEST_F(BoltEditor, EntriesABoltCannotHaveAreRefusedNamingTheField)
{
    const struct {
        const char* what;
        int32_t tool, menu, add;
        const char* nameTaken;
    } editors[] = {
        {"bolts", kBolts, CBoltDlg::IDC_BOLT_MENU, CBoltDlg::ID_ADD,
         "螺栓库中已有名为\"10.9级-M20\"的螺栓，请修改直径d或材料等级！"},
        {"anchor rods", 51, CAnchorRodDlg::IDC_ROD_MENU, CAnchorRodDlg::ID_ADD, nullptr},
    };
    const struct {
        const char *d, *d0, *de, *said;
    } cases[] = {
        {"20", "18", "17", "孔直径do必须大于直径d！"},   {"20", "20", "17", "孔直径do必须大于直径d！"},
        {"30", "10", "26", "孔直径do必须大于直径d！"},   {"20", "22", "25", "有效直径de必须小于直径d！"},
        {"20", "22", "20", "有效直径de必须小于直径d！"},
    };
    for (const auto& e : editors) {
        SCOPED_TRACE(e.what);
        CLibEditor* page = Open(e.tool);
        const auto before = e.tool == kBolts ? Bytes(Bolts()) : Bytes(Library<CAnchorRodLibs>(51));
        const auto bytes = [&] { return e.tool == kBolts ? Bytes(Bolts()) : Bytes(Library<CAnchorRodLibs>(51)); };
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.d) + " " + c.d0 + " " + c.de);
            CMessageCollector said;
            WhenShown([&c](QWidget* w) {
                Type(w, CDlgBolt::IDC_D, c.d);
                Type(w, CDlgBolt::IDC_DO, c.d0);
                Type(w, CDlgBolt::IDC_DE, c.de);
                Click(w, CDlgBolt::IDC_OK);
                EXPECT_EQ(Text(w, CDlgBolt::IDC_D), c.d);
                EXPECT_EQ(Text(w, CDlgBolt::IDC_DO), c.d0);
                EXPECT_EQ(Text(w, CDlgBolt::IDC_DE), c.de);
                Click(w, CDlgBolt::IDC_CANCEL);
            });
            Menu(page, e.menu, e.add);
            EXPECT_EQ(said.Joined(), CString(c.said));
            EXPECT_EQ(bytes(), before);
        }
        // A diameter past any whole number leaves the hole and the
        // effective diameter as they were.
        {
            CMessageCollector said;
            WhenShown([](QWidget* w) {
                const std::string d0 = Text(w, CDlgBolt::IDC_DO), de = Text(w, CDlgBolt::IDC_DE);
                Type(w, CDlgBolt::IDC_D, "1e300");
                EXPECT_EQ(Text(w, CDlgBolt::IDC_DO), d0);
                EXPECT_EQ(Text(w, CDlgBolt::IDC_DE), de);
                Click(w, CDlgBolt::IDC_OK);
                Click(w, CDlgBolt::IDC_CANCEL);
            });
            Menu(page, e.menu, e.add);
            EXPECT_EQ(said.Joined(), CString("螺栓的直径太大了！"));
            EXPECT_EQ(bytes(), before);
        }
        if (!e.nameTaken)
            continue;
        // The library lists 10.9级-M20 (hole 22, de 17.65): another M20 of
        // that grade with other holes would be listed under the same name.
        CMessageCollector said;
        WhenShown([](QWidget* w) {
            Type(w, CDlgBolt::IDC_D, "20");
            Choose(w, CDlgBolt::IDC_GRADE, 1);
            Type(w, CDlgBolt::IDC_DO, "23");
            Click(w, CDlgBolt::IDC_OK);
            Click(w, CDlgBolt::IDC_CANCEL);
        });
        Menu(page, e.menu, e.add);
        EXPECT_EQ(said.Joined(), CString(e.nameTaken));
        EXPECT_EQ(bytes(), before);
    }
}

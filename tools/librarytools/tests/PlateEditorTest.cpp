// The part plate editor: thickness lists and the default plates.
#include "GridCtrl.h"
#include "LibToolsTestSupport.h"
#include "Mats.h"
#include "PlateEditor.h"

using namespace lttest;

namespace {

constexpr int32_t kPlates = 50;

class PlateEditor : public LibToolTest {
protected:
    CSBansLib& Plates() { return Library<CSBansLib>(kPlates); }
    CSBans& Cur() { return *Plates().GetCurSBans(); }
};

} // namespace

TEST_F(PlateEditor, ThicknessListAddsOnePlatePerValue)
{
    CLibEditor* page = Open(kPlates);
    // A library of its own, so every thickness is new.
    CSBans empty;
    empty.SetName("test plates");
    Plates().SetCurSBans(Plates().AddSBans(empty)->GetID());
    page->Rebuild(0);
    page->SelectRowByData(0, Plates().GetCurSBans()->GetID());
    page->Rebuild(1);
    CMessageCollector yes({IDYES});
    WhenShown([](QWidget* w) {
        Type(w, CDlgSBan::IDC_T, "12,16,20-28@2");
        Click(w, IDOK);
    });
    Menu(page, CSBanDlg::IDC_PLATE_MENU, CSBanDlg::ID_ADD);
    const CString steel = Library<CMats>(45).GetDefaultSteel()->GetName();
    EXPECT_EQ(yes.Joined(), "厚度为12mm,16mm,20mm,22mm,24mm,26mm,28mm的" + steel + "钢板将加入零件钢板库，你确认吗？");
    std::vector<double> ts;
    for (auto it = Cur().GetBeginSBan(); it != Cur().GetEndSBan(); ++it)
        ts.push_back((*it)->GetT().toD());
    EXPECT_EQ(ts, (std::vector<double>{12, 16, 20, 22, 24, 26, 28}));
}

TEST_F(PlateEditor, RegenerateGivesNineteenPlatesPerSteel)
{
    CLibEditor* page = Open(kPlates);
    CMessageCollector yes({IDYES});
    Menu(page, CSBanDlg::IDC_PLATE_MENU, CSBanDlg::ID_RESET);
    CMats& mats = Library<CMats>(45);
    unsigned steels = 0;
    for (auto it = mats.GetBeginMatSteel(); it != mats.GetEndMatSteel(); ++it)
        steels += (*it)->GetTypeDetail() > 13 ? 1 : 0;
    EXPECT_EQ(Cur().GetSBanNum(), 19 * steels);
    ASSERT_TRUE(Cur().GetDefaultSBan());
    EXPECT_EQ(Cur().GetDefaultId(), 2);
    EXPECT_DOUBLE_EQ(Cur().GetDefaultSBan()->GetT().toD(), 8.0);
}

TEST_F(PlateEditor, ThicknessesThatGiveNoPlateAreRefused)
{
    CLibEditor* page = Open(kPlates);
    const auto before = Bytes(Plates());
    for (const char* t : {"0", "-8", "8-20@0", "8-inf", "1-3000@1", "x"}) {
        SCOPED_TRACE(t);
        CMessageCollector said;
        WhenShown([t](QWidget* w) {
            Type(w, CDlgSBan::IDC_T, t);
            Click(w, IDOK);
            EXPECT_TRUE(w->isVisible());
            Click(w, IDCANCEL);
        });
        Menu(page, CSBanDlg::IDC_PLATE_MENU, CSBanDlg::ID_ADD);
        EXPECT_EQ(said.Joined(), CString("输入的钢板厚度不对，请修改！"));
        EXPECT_EQ(Bytes(Plates()), before);
    }
}

#include "SBEditor.h"
#include "StudEditor.h"

// A pick within the current library (mode 5) hides the library list and its
// menu; a pick of any library (mode 3) shows them.
TEST_F(PlateEditor, PickInTheCurrentLibraryHidesTheLibraries)
{
    const struct {
        int32_t tool, libs, libMenu, entries;
    } cases[] = {
        {kPlates, CSBanDlg::IDC_LIBS, CSBanDlg::IDC_LIB_MENU, CSBanDlg::IDC_PLATES},
        {52, CPinNailDlg::IDC_LIBS, CPinNailDlg::IDC_LIB_MENU, CPinNailDlg::IDC_STUDS},
        {49, CSBDlg::IDC_LIBS, CSBDlg::IDC_LIB_MENU, CSBDlg::IDC_SCHEMES},
    };
    for (const auto& c : cases) {
        for (int32_t mode : {3, 5}) {
            CLibEditor* page = Open(c.tool, mode);
            ASSERT_NE(page, nullptr) << c.tool;
            const bool libsShown = mode != 5;
            EXPECT_EQ(!GetDlgItem(page, c.libs)->isHidden(), libsShown) << c.tool << " mode " << mode;
            EXPECT_EQ(!GetDlgItem(page, c.libMenu)->isHidden(), libsShown) << c.tool << " mode " << mode;
            EXPECT_FALSE(GetDlgItem(page, c.entries)->isHidden()) << c.tool << " mode " << mode;
        }
    }
}

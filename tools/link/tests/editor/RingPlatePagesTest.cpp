// The stiffening-ring page of the pipe-column joints and the base plate
// page of the embedded and encased column bases: their limits, what they
// write, their library picks (scripted) and their grids against the joint.
#include <QAbstractButton>
#include <QComboBox>

#include "AnchorRodGroup.h"
#include "AnchorRods.h"
#include "LibData.h"
#include "LibPick.h"
#include "LinkBanRing.h"
#include "LinkBeamSecI.h"
#include "LinkColumn.h"
#include "PageGridTestSupport.h"
#include "PlatePage.h"
#include "RingPage.h"
#include "SBan.h"
#include "SecData.h"
#include "SecPipe.h"

namespace {

// Scripts the library dialogs for a test's length: each pick is recorded,
// and the answer decides OK.
class CScriptedPicks {
public:
    CScriptedPicks()
    {
        m_previous = SetLibDialog([this](int32_t tool, int32_t mode, const CString& title) {
            asked.push_back({tool, mode, title});
            if (choose)
                choose();
            return ok;
        });
    }
    ~CScriptedPicks() { SetLibDialog(m_previous); }

    struct SAsked {
        int32_t tool;
        int32_t mode;
        CString title;
    };
    std::vector<SAsked> asked;
    bool ok = false;
    std::function<void()> choose; // the engineer's choice in the dialog

private:
    FLibDialog m_previous;
};

// A plate of the library other than the given one; of the thickness when
// one is asked for.
CPtr<CSBan> OtherPlateOf(const CPtr<CSBans>& library, const CSBan* not_, double t = 0.0)
{
    for (auto it = library->GetBeginSBan(); it != library->GetEndSBan(); ++it)
        if ((*it).get() != not_ && (t == 0.0 || (*it)->GetT().toD() == t))
            return *it;
    return CPtr<CSBan>();
}

} // namespace

class RingPageTest : public ElementPageTest<CPgRibRing> {
protected:
    // A pipe-column joint with a beam flange 200 wide on a pipe 300 across.
    void OpenRing(int32_t tool)
    {
        OpenPage(tool);
        ASSERT_NE(m_Page->Ring(), nullptr);
        // A beam 300 deep with flanges 200 wide; the pipe, not chosen on
        // its own, takes the beam's depth as its diameter.
        auto& joint = static_cast<CLinkBeamSecI&>(*m_Sheet->Joint());
        joint.Beam().SetSec(ISection(300, 200, 12, 12, 8), nullptr);
        m_Sheet->Generate();
        ASSERT_EQ(joint.GetColumnFlag(), 0);
        ASSERT_DOUBLE_EQ(joint.GetColumn()->Get(SEC_D).toD(), 300.0);
    }
    CLinkBanRing& Ring() { return *m_Page->Ring(); }
};

// C 100 on a pipe of 300 under a flange of 200: W = 1.4·100 + 0.7·300 = 350
// against 200 + 100; the upper stub is tested only while its side is on.
TEST_F(RingPageTest, StubWidthsAgainstTheLimit)
{
    for (int32_t tool : {101, 105}) {
        SCOPED_TRACE(tool);
        OpenRing(tool);
        if (Checked(CPgRibRing::IDC_SAME_WIDTH))
            Click(CPgRibRing::IDC_SAME_WIDTH);
        if (Checked(CPgRibRing::IDC_UPPER))
            Click(CPgRibRing::IDC_UPPER);
        const struct {
            std::vector<std::pair<int32_t, const char*>> typed;
            const char* message;
        } cases[] = {
            {{{CPgRibRing::IDC_C, "100"}, {CPgRibRing::IDC_L, "400"}, {CPgRibRing::IDC_B, "351"}}, "悬伸宽度太大了！"},
            {{{CPgRibRing::IDC_C, "1001"}}, "环宽太大了！"},
            {{{CPgRibRing::IDC_C, "0.01"}}, "环宽不得小于或者等于零！"},
            {{{CPgRibRing::IDC_C, "abc"}, {CPgRibRing::IDC_B, "-1"}}, "请输入数值！"},
            {{{CPgRibRing::IDC_C, "100"}, {CPgRibRing::IDC_L, "10000.5"}}, "悬伸长度太大了！"},
            {{{CPgRibRing::IDC_L, "400"}, {CPgRibRing::IDC_B, "0"}}, "悬伸宽度不得小于或者等于零！"},
            // The upper side off: its stub is neither tested nor written.
            {{{CPgRibRing::IDC_B, "350"}, {CPgRibRing::IDC_BU, "400"}}, nullptr},
        };
        for (const auto& c : cases)
            EXPECT_EQ(Leave(c.typed), CString(c.message ? c.message : "")) << c.typed.front().second;
        EXPECT_DOUBLE_EQ(Ring().GetB(0).toD(), 350.0);
        EXPECT_DOUBLE_EQ(Ring().GetC().toD(), 100.0);
        EXPECT_EQ(Ring().GetPerType() == 1 || Ring().GetPerType() == 2, false);
        // On, the upper stub wider than W is refused.
        ASSERT_TRUE(m_Sheet->SetActivePage(m_Index));
        Click(CPgRibRing::IDC_UPPER);
        EXPECT_EQ(Leave({{CPgRibRing::IDC_LU, "300"}, {CPgRibRing::IDC_BU, "350.5"}}), CString("上侧悬伸宽度太大了！"));
        EXPECT_EQ(Leave({{CPgRibRing::IDC_C, "1000"}, {CPgRibRing::IDC_BU, "350"}}), CString());
    }
}

// Both sides: per type 2 with the lower stub at index 1, shown back from
// there; one side alone sits at index 0.
TEST_F(RingPageTest, BeamSidesGoToTheirStubs)
{
    OpenRing(101);
    if (!Checked(CPgRibRing::IDC_UPPER))
        Click(CPgRibRing::IDC_UPPER);
    if (!Checked(CPgRibRing::IDC_LOWER))
        Click(CPgRibRing::IDC_LOWER);
    EXPECT_EQ(Leave({{CPgRibRing::IDC_C, "100"},
                     {CPgRibRing::IDC_LU, "310"},
                     {CPgRibRing::IDC_BU, "210"},
                     {CPgRibRing::IDC_LD, "320"},
                     {CPgRibRing::IDC_BD, "220"}}),
              CString());
    ASSERT_EQ(Ring().GetPerType(), 2);
    EXPECT_DOUBLE_EQ(Ring().GetPerL(0).toD(), 310.0);
    EXPECT_DOUBLE_EQ(Ring().GetPerB(0).toD(), 210.0);
    EXPECT_DOUBLE_EQ(Ring().GetPerL(1).toD(), 320.0);
    EXPECT_DOUBLE_EQ(Ring().GetPerB(1).toD(), 220.0);
    // Shown back from the ring.
    ChangeAndShow([&] { Ring().SetPerL(333.0, 1); });
    EXPECT_EQ(GetControlText(m_Page->GetDlgItem(CPgRibRing::IDC_LD)), CString("333"));
    EXPECT_TRUE(CWndData(m_Page).GetEnable(CPgRibRing::IDC_BD));
    // The lower side alone.
    Click(CPgRibRing::IDC_UPPER);
    EXPECT_FALSE(CWndData(m_Page).GetEnable(CPgRibRing::IDC_BU));
    EXPECT_EQ(Leave({}), CString());
    ASSERT_EQ(Ring().GetPerType(), -1);
    EXPECT_DOUBLE_EQ(Ring().GetPerL(0).toD(), 333.0);
}

// The sides and stubs are the ring's own: a page left as shown keeps their
// bits (none of them is a float). A side switched while the page is refused
// waits in its box, the ring whole; switched off, the list is laid anew with
// the other stub keeping its bits, and switched on again it takes what its
// edits still show.
TEST_F(RingPageTest, SidesAndStubsKeepTheRingsOwnBits)
{
    OpenRing(101);
    ChangeAndShow([&] {
        Ring().SetC(100.0);
        Ring().SetPerType(2);
        Ring().SetPerL(150.3, 0);
        Ring().SetPerB(100.7, 0);
        Ring().SetPerL(160.3, 1);
        Ring().SetPerB(110.7, 1);
        Ring().SetL(400.3, 0);
        Ring().SetB(180.7, 0);
    });
    EXPECT_EQ(Leave({}), CString());
    ASSERT_EQ(Ring().GetPerType(), 2);
    EXPECT_EQ(Ring().GetPerL(0).toD(), 150.3);
    EXPECT_EQ(Ring().GetPerB(0).toD(), 100.7);
    EXPECT_EQ(Ring().GetPerL(1).toD(), 160.3);
    EXPECT_EQ(Ring().GetPerB(1).toD(), 110.7);
    EXPECT_EQ(Ring().GetL(0).toD(), 400.3);
    EXPECT_EQ(Ring().GetB(0).toD(), 180.7);
    ASSERT_TRUE(m_Sheet->SetActivePage(m_Index));
    TypeIn(m_Page, CPgRibRing::IDC_C, "1001");
    Click(CPgRibRing::IDC_UPPER);
    ASSERT_EQ(Ring().GetPerType(), 2);
    EXPECT_EQ(Ring().GetPerL(0).toD(), 150.3);
    EXPECT_EQ(Ring().GetPerB(1).toD(), 110.7);
    EXPECT_FALSE(CWndData(m_Page).GetEnable(CPgRibRing::IDC_LU));
    EXPECT_EQ(Leave({{CPgRibRing::IDC_C, "100"}}), CString());
    ASSERT_TRUE(m_Sheet->SetActivePage(m_Index));
    ASSERT_EQ(Ring().GetPerType(), -1);
    EXPECT_EQ(Ring().GetPerL(0).toD(), 160.3);
    EXPECT_EQ(Ring().GetPerB(0).toD(), 110.7);
    EXPECT_EQ(GetControlText(m_Page->GetDlgItem(CPgRibRing::IDC_LU)), CString("150.3"));
    Click(CPgRibRing::IDC_UPPER);
    EXPECT_EQ(Leave({}), CString());
    ASSERT_EQ(Ring().GetPerType(), 2);
    EXPECT_FLOAT_EQ(static_cast<float>(Ring().GetPerL(0).toD()), 150.3f);
    EXPECT_FLOAT_EQ(static_cast<float>(Ring().GetPerB(0).toD()), 100.7f);
    EXPECT_EQ(Ring().GetPerL(1).toD(), 160.3);
    EXPECT_EQ(Ring().GetPerB(1).toD(), 110.7);
}

// A design that cannot make the stub carry its force leaves the least ring
// width for the widest stub it tried, and the page takes what it left. A
// pipe of 300 under a flange 200 wide, the ring 300 wide before, the stubs
// across 200 and M = 1000 kN·m (the plate would need some 1345 mm): with
// C = 0.5·B the page takes B up to 1.4·0.5·B + 0.7·300, B = 700 (C 350);
// the ring's diameter 300 + 2·300 = 900 would have left C 450 and a limit
// of 840, refused.
TEST_F(RingPageTest, AFailedDesignLeavesAStubThePageTakes)
{
    for (int32_t tool : {101, 102}) {
        SCOPED_TRACE(tool);
        OpenRing(tool);
        CLinkBase& joint = *m_Sheet->Joint();
        ChangeAndShow([&] {
            Ring().SetC(300.0);
            joint.SetUserForce(true);
            joint.Force(LF_M) = 1e9;
            EXPECT_FALSE(joint.AutoDesign());
        });
        EXPECT_EQ(Ring().GetB(0).toD(), 700.0);
        EXPECT_EQ(Ring().GetC().toD(), 350.0);
        EXPECT_EQ(Leave({}), CString());
    }
}

// "悬伸段与梁等宽" puts the flange width into B and locks it; a B off the
// flange width clears it on the next showing.
TEST_F(RingPageTest, StubAsWideAsTheBeam)
{
    OpenRing(105);
    if (Checked(CPgRibRing::IDC_SAME_WIDTH))
        Click(CPgRibRing::IDC_SAME_WIDTH);
    EXPECT_TRUE(CWndData(m_Page).GetEnable(CPgRibRing::IDC_B));
    Click(CPgRibRing::IDC_SAME_WIDTH);
    EXPECT_EQ(GetControlText(m_Page->GetDlgItem(CPgRibRing::IDC_B)), CString("200"));
    EXPECT_FALSE(CWndData(m_Page).GetEnable(CPgRibRing::IDC_B));
    EXPECT_EQ(Leave({{CPgRibRing::IDC_C, "100"}}), CString());
    EXPECT_DOUBLE_EQ(Ring().GetB(0).toD(), 200.0);
    ChangeAndShow([&] { Ring().SetB(200.5, 0); });
    EXPECT_FALSE(Checked(CPgRibRing::IDC_SAME_WIDTH));
    EXPECT_TRUE(CWndData(m_Page).GetEnable(CPgRibRing::IDC_B));
}

// The outline pictures: one per type, the chosen one on white; a click
// chooses the type, which reaches the ring.
TEST_F(RingPageTest, OutlineTypesAndTheirPictures)
{
    OpenRing(101);
    for (int32_t t = 0; t < 4; ++t) {
        const QImage normal = RingOutlinePicture(t, false).toImage();
        const QImage chosen = RingOutlinePicture(t, true).toImage();
        EXPECT_EQ(normal.size(), QSize(130, 80));
        EXPECT_EQ(chosen.pixelColor(0, 0), QColor(Qt::white));
        EXPECT_NE(normal.pixelColor(0, 0), QColor(Qt::white));
        for (int32_t u = 0; u < t; ++u)
            EXPECT_NE(RingOutlinePicture(u, true).toImage(), chosen) << u << " " << t;
    }
    Click(CPgRibRing::IDC_TYPE0 + 1);
    EXPECT_EQ(CWndData(m_Page).GetCurSel(CPgRibRing::IDC_TYPE0), 1);
    EXPECT_EQ(Ring().GetRingType(), 1);
}

// The plate pick: tool 50 in mode 3 with the ring's library and plate
// preset; Cancel leaves the ring, OK takes the choice; the grid is the
// joint's rows of the ring.
TEST_F(RingPageTest, PlatePickAndGrid)
{
    OpenRing(101);
    ExpectGridIsTheJointsRows(*m_Sheet, *m_Page);
    auto* libs = GetLibData<CSBansLib>(QD_TOOL_SBANS);
    ASSERT_NE(libs, nullptr);
    const CPtr<CSBans> library = Ring().GetSBans();
    ASSERT_TRUE(library);
    const CPtr<CSBan> before = Ring().GetSBan();
    const CPtr<CSBan> other = OtherPlateOf(library, before.get());
    ASSERT_TRUE(other);
    CScriptedPicks picks;
    picks.choose = [&] {
        EXPECT_EQ(libs->GetCurSBans().get(), library.get());
        if (before) {
            EXPECT_EQ(library->GetCurSBan().get(), before.get());
        }
        library->SetCurSBan(other->GetID());
    };
    m_Page->SendMessage(WM_COMMAND, CPgRibRing::IDC_PLATE_PICK, 0);
    ASSERT_EQ(picks.asked.size(), 1u);
    EXPECT_EQ(picks.asked[0].tool, 50);
    EXPECT_EQ(picks.asked[0].mode, 3);
    EXPECT_EQ(picks.asked[0].title, CString("加劲板所用板件选择"));
    EXPECT_EQ(Ring().GetSBan().get(), before.get());
    picks.ok = true;
    m_Page->SendMessage(WM_COMMAND, CPgRibRing::IDC_PLATE_PICK, 0);
    EXPECT_EQ(Ring().GetSBan().get(), other.get());
    EXPECT_EQ(GetControlText(m_Page->GetDlgItem(CPgRibRing::IDC_PLATE_TEXT)), other->GetDefaultName());
    EXPECT_EQ(GetControlText(m_Page->GetDlgItem(CPgRibRing::IDC_LIB_TEXT)), library->GetName());
}

class PlatePageTest : public ElementPageTest<CPgPlate> {
protected:
    CLinkColumn& Joint() { return static_cast<CLinkColumn&>(*m_Sheet->Joint()); }
};

// The plate, its weld to the column and the anchor rods each under their
// group's title.
TEST_F(PlatePageTest, FieldsStandUnderTheirGroups)
{
    OpenPage(124);
    const struct {
        int32_t id;
        const char* group;
    } cases[] = {{CPgPlate::IDC_PLATE_PICK, "底板设置"},
                 {CPgPlate::IDC_L, "底板设置"},
                 {CPgPlate::IDC_B, "底板设置"},
                 {CPgPlate::IDC_WELD_FORM, "底板焊缝"},
                 {CPgPlate::IDC_WELD_SIZE, "底板焊缝"},
                 {CPgPlate::IDC_ROD_PICK, "底板锚栓设置"},
                 {CPgPlate::IDC_TWO_COLS, "底板锚栓设置"},
                 {CPgPlate::IDC_DIST_Y, "底板锚栓设置"}};
    for (const auto& c : cases)
        EXPECT_EQ(wt::GroupOf(m_Page, c.id), c.group) << c.id;
}

// The box columns' words for the two weld forms; the other bases keep the
// list's own; the selected entry is the joint's switch either way.
TEST_F(PlatePageTest, WeldFormWordsByColumn)
{
    const struct {
        int32_t tool;
        const char* first;
        const char* second;
    } cases[] = {{126, "周边角焊缝", "周边对接焊缝"},
                 {127, "周边角焊缝", "周边对接焊缝"},
                 {123, "翼缘,腹板角焊缝", "翼缘对接,腹板角焊缝"},
                 {124, "翼缘,腹板角焊缝", "翼缘对接,腹板角焊缝"},
                 {134, "翼缘,腹板角焊缝", "翼缘对接,腹板角焊缝"},
                 {135, "翼缘,腹板角焊缝", "翼缘对接,腹板角焊缝"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tool);
        OpenPage(c.tool);
        ChangeAndShow([&] { Joint().SetWeldType(1); });
        QComboBox* forms = CWndData(m_Page).GetComboBox(CPgPlate::IDC_WELD_FORM);
        ASSERT_EQ(forms->count(), 2);
        EXPECT_EQ(forms->itemText(0), QString::fromUtf8(c.first));
        EXPECT_EQ(forms->itemText(1), QString::fromUtf8(c.second));
        EXPECT_EQ(forms->currentIndex(), 1);
        // The choice reaches the joint when the page is left.
        forms->setCurrentIndex(0);
        EXPECT_EQ(Leave({}), CString());
        EXPECT_EQ(Joint().GetWeldType(), 0);
        ASSERT_TRUE(m_Sheet->SetActivePage(m_Index));
        ExpectGridIsTheJointsRows(*m_Sheet, *m_Page);
    }
}

TEST_F(PlatePageTest, LimitsOfThePlateTheWeldAndTheSpacings)
{
    OpenPage(124);
    // A plate 20 mm thick takes a weld of 30, not 30.1.
    const CPtr<CSBans> library = Joint().BasePlate().GetSBans();
    ASSERT_TRUE(library);
    const CPtr<CSBan> t20 = OtherPlateOf(library, nullptr, 20.0);
    ASSERT_TRUE(t20);
    Joint().BasePlate().SetSBan(t20);
    CAnchorRodGroup& rods = Joint().AnchorGroup();
    const struct {
        std::vector<std::pair<int32_t, const char*>> typed;
        const char* message;
    } cases[] = {
        {{{CPgPlate::IDC_L, "5000.5"}}, "底板长度太大了！"},
        {{{CPgPlate::IDC_L, "0.005"}}, "底板长度不得小于或等于零！"},
        {{{CPgPlate::IDC_L, "x"}, {CPgPlate::IDC_B, "0"}}, "请输入数值！"},
        {{{CPgPlate::IDC_L, "5000"}, {CPgPlate::IDC_B, "5000.5"}}, "底板宽度太大了！"},
        {{{CPgPlate::IDC_B, "400"}, {CPgPlate::IDC_WELD_SIZE, "30.1"}}, "角焊缝高度太大了！"},
        {{{CPgPlate::IDC_WELD_SIZE, "0"}}, "角焊缝高度不得小于或等于零！"},
        {{{CPgPlate::IDC_WELD_SIZE, "30"}, {CPgPlate::IDC_DIST_Y, "401"}}, "Y向锚栓间距太多了！"},
        {{{CPgPlate::IDC_DIST_X, "5000.5"}, {CPgPlate::IDC_DIST_Y, "0"}}, "X向锚栓间距太大了！"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Leave(c.typed), CString(c.message ? c.message : "")) << c.typed.front().second;
    // Two columns at 0 are refused; one column with 150 typed keeps spacing 0.
    ASSERT_TRUE(m_Sheet->SetActivePage(m_Index));
    CWndData data(m_Page);
    data.GetButton(CPgPlate::IDC_TWO_COLS)->setChecked(true);
    data.GetButton(CPgPlate::IDC_TWO_ROWS)->setChecked(false);
    EXPECT_EQ(Leave({{CPgPlate::IDC_DIST_X, "0"}}), CString("X向布置两排时，其间距必须大于零！"));
    data.GetButton(CPgPlate::IDC_TWO_COLS)->setChecked(false);
    // A refused leave gave every entry back: the sizes at their limits are
    // entered again with the spacing.
    EXPECT_EQ(Leave({{CPgPlate::IDC_L, "5000"},
                     {CPgPlate::IDC_B, "400"},
                     {CPgPlate::IDC_WELD_SIZE, "30"},
                     {CPgPlate::IDC_DIST_X, "150"}}),
              CString());
    EXPECT_EQ(rods.GetColNum(), 1);
    EXPECT_EQ(rods.GetRowNum(), 1);
    EXPECT_DOUBLE_EQ(rods.GetDistX().toD(), 0.0);
    EXPECT_DOUBLE_EQ(Joint().BasePlate().GetLx().toD(), 5000.0);
    EXPECT_DOUBLE_EQ(Joint().BasePlate().GetLy().toD(), 400.0);
    EXPECT_DOUBLE_EQ(Joint().FilletWeld().GetH().toD(), 30.0);
}

// Each value the page refuses, the joint holding it refuses in the same
// words: the plate's size, the column weld against 1.5 T, and the spacings
// (two rods in a line apart, within the plate). Both start from a plate
// 600 x 500 x 20, weld 10, two by two rods at 300 and 200.
TEST_F(PlatePageTest, PageAndJointRefuseTheSameValuesInTheSameWords)
{
    OpenPage(124);
    const CPtr<CSBans> library = Joint().BasePlate().GetSBans();
    ASSERT_TRUE(library);
    const CPtr<CSBan> t20 = OtherPlateOf(library, nullptr, 20.0);
    ASSERT_TRUE(t20);
    using P = CPgPlate;
    const auto sound = [&t20](CLinkColumn& j) {
        j.BasePlate().SetSBan(t20);
        j.BasePlate().Set(600.0, 500.0);
        j.FilletWeld().SetH(10.0);
        j.AnchorGroup().Set(2, 200.0, 2, 300.0);
    };
    const struct {
        int32_t id;
        const char* typed;
        std::function<void(CLinkColumn&)> spoil; // the same value in the joint
        const char* message;
    } cases[] = {
        {P::IDC_L, "0", [](CLinkColumn& j) { j.BasePlate().SetLx(0.0); }, "底板长度不得小于或等于零！"},
        {P::IDC_L, "5000.5", [](CLinkColumn& j) { j.BasePlate().SetLx(5000.5); }, "底板长度太大了！"},
        {P::IDC_B, "-1", [](CLinkColumn& j) { j.BasePlate().SetLy(-1.0); }, "底板宽度不得小于或等于零！"},
        {P::IDC_WELD_SIZE, "0.005", [](CLinkColumn& j) { j.FilletWeld().SetH(0.005f); },
         "角焊缝高度不得小于或等于零！"},
        {P::IDC_WELD_SIZE, "30.5", [](CLinkColumn& j) { j.FilletWeld().SetH(30.5); }, "角焊缝高度太大了！"},
        {P::IDC_WELD_SIZE, "30", [](CLinkColumn& j) { j.FilletWeld().SetH(30.0); }, ""},
        {P::IDC_DIST_X, "0", [](CLinkColumn& j) { j.AnchorGroup().SetColDist(0.0); },
         "X向布置两排时，其间距必须大于零！"},
        {P::IDC_DIST_X, "600", [](CLinkColumn& j) { j.AnchorGroup().SetColDist(600.0); }, ""},
        {P::IDC_DIST_X, "600.5", [](CLinkColumn& j) { j.AnchorGroup().SetColDist(600.5); }, "X向锚栓间距太大了！"},
        {P::IDC_DIST_Y, "0.005", [](CLinkColumn& j) { j.AnchorGroup().SetRowDist(0.005f); },
         "Y向布置两排时，其间距必须大于零！"},
        {P::IDC_DIST_Y, "500.5", [](CLinkColumn& j) { j.AnchorGroup().SetRowDist(500.5); }, "Y向锚栓间距太多了！"},
    };
    ChangeAndShow([&] { sound(Joint()); });
    ASSERT_EQ(Joint().InputRefusal(), CString());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ChangeAndShow([&] { sound(Joint()); });
        ASSERT_TRUE(Checked(P::IDC_TWO_COLS));
        ASSERT_TRUE(Checked(P::IDC_TWO_ROWS));
        EXPECT_EQ(Leave({{c.id, c.typed}}), CString(c.message));
        // Put right for the next case.
        TypeIn(m_Page, c.id,
               c.id == P::IDC_L           ? "600"
               : c.id == P::IDC_B         ? "500"
               : c.id == P::IDC_WELD_SIZE ? "10"
               : c.id == P::IDC_DIST_X    ? "300"
                                          : "200");
        std::unique_ptr<CObj> copy(Joint().Clone());
        auto& other = static_cast<CLinkColumn&>(*copy);
        sound(other);
        ASSERT_EQ(other.InputRefusal(), CString());
        c.spoil(other);
        EXPECT_EQ(other.InputRefusal(), CString(c.message));
    }
}

// Two columns at 300 and one row: shown so, the Y spacing 0 and locked.
TEST_F(PlatePageTest, RodCountsShowAsTheSwitches)
{
    OpenPage(134);
    CAnchorRodGroup& rods = Joint().AnchorGroup();
    ChangeAndShow([&] {
        rods.SetColNum(2);
        rods.SetRowNum(1);
        rods.SetColDist(300.0);
        rods.SetRowDist(120.0);
    });
    CWndData data(m_Page);
    EXPECT_EQ(data.GetSelected(CPgPlate::IDC_TWO_COLS), 1);
    EXPECT_EQ(GetControlText(m_Page->GetDlgItem(CPgPlate::IDC_DIST_X)), CString("300"));
    EXPECT_EQ(data.GetSelected(CPgPlate::IDC_TWO_ROWS), 0);
    EXPECT_EQ(GetControlText(m_Page->GetDlgItem(CPgPlate::IDC_DIST_Y)), CString("0"));
    EXPECT_FALSE(data.GetEnable(CPgPlate::IDC_DIST_Y));
    EXPECT_TRUE(data.GetEnable(CPgPlate::IDC_DIST_X));
    // The switch unlocks its spacing.
    data.GetButton(CPgPlate::IDC_TWO_ROWS)->click();
    EXPECT_TRUE(data.GetEnable(CPgPlate::IDC_DIST_Y));
}

// The counts and spacings are the group's own: a page left as shown keeps
// the spacings' bits (neither is a float). A box clicked while the page is
// refused waits, the group whole. A column switched off clears its spacing;
// switched on again it takes the spacing its edit still shows.
TEST_F(PlatePageTest, RodsKeepTheGroupsOwnBits)
{
    OpenPage(124);
    CAnchorRodGroup& rods = Joint().AnchorGroup();
    ChangeAndShow([&] {
        Joint().BasePlate().Set(600.0, 500.0);
        rods.Set(2, 100.7, 2, 150.3);
    });
    EXPECT_EQ(Leave({}), CString());
    EXPECT_EQ(rods.GetColNum(), 2);
    EXPECT_EQ(rods.GetColDist().toD(), 150.3);
    EXPECT_EQ(rods.GetRowNum(), 2);
    EXPECT_EQ(rods.GetRowDist().toD(), 100.7);
    ASSERT_TRUE(m_Sheet->SetActivePage(m_Index));
    TypeIn(m_Page, CPgPlate::IDC_L, "0");
    Click(CPgPlate::IDC_TWO_COLS);
    EXPECT_EQ(rods.GetColNum(), 2);
    EXPECT_EQ(rods.GetColDist().toD(), 150.3);
    TypeIn(m_Page, CPgPlate::IDC_L, "600");
    Click(CPgPlate::IDC_TWO_COLS);
    EXPECT_EQ(rods.GetColDist().toD(), 150.3);
    Click(CPgPlate::IDC_TWO_COLS);
    EXPECT_EQ(rods.GetColNum(), 1);
    EXPECT_EQ(rods.GetColDist().toD(), 0.0);
    Click(CPgPlate::IDC_TWO_COLS);
    EXPECT_EQ(Leave({}), CString());
    EXPECT_EQ(rods.GetColNum(), 2);
    EXPECT_FLOAT_EQ(static_cast<float>(rods.GetColDist().toD()), 150.3f);
    EXPECT_EQ(rods.GetRowDist().toD(), 100.7);
}

// Saved with the page refused, a box waiting for it goes in before its
// spacing, as both are shown: two columns at the 150 typed since, not at
// the 0 a single column keeps.
TEST_F(PlatePageTest, SaveTakesAWaitingBoxBeforeItsSpacing)
{
    OpenPage(124);
    CAnchorRodGroup& rods = Joint().AnchorGroup();
    ChangeAndShow([&] { rods.Set(1, 0.0, 1, 0.0); });
    TypeIn(m_Page, CPgPlate::IDC_L, "0");
    Click(CPgPlate::IDC_TWO_COLS);
    ASSERT_EQ(rods.GetColNum(), 1);
    TypeIn(m_Page, CPgPlate::IDC_DIST_X, "150");
    m_Sheet->ApplyPages();
    EXPECT_EQ(rods.GetColNum(), 2);
    EXPECT_EQ(rods.GetColDist().toD(), 150.0);
}

// The plate and rod picks: the tools' rows with the element preset; Cancel
// leaves the element (the texts are shown again), OK takes the choice.
// Without a tool item a pick does nothing.
TEST_F(PlatePageTest, PlateAndRodPicks)
{
    OpenPage(124);
    CLinkBanSolo& plate = Joint().BasePlate();
    CAnchorRod& rod = Joint().AnchorGroup().AnchorRod();
    // No tool item: nothing at all.
    {
        CMessageCollector sink;
        m_Page->SendMessage(WM_COMMAND, CPgPlate::IDC_PLATE_PICK, 0);
        m_Page->SendMessage(WM_COMMAND, CPgPlate::IDC_ROD_PICK, 0);
        EXPECT_EQ(sink.Joined(), CString());
    }
    auto* plates = GetLibData<CSBansLib>(QD_TOOL_SBANS);
    auto* rodLibs = GetLibData<CAnchorRodLibs>(QD_TOOL_ANCHORRODS);
    ASSERT_NE(plates, nullptr);
    ASSERT_NE(rodLibs, nullptr);
    const CPtr<CSBans> library = plate.GetSBans();
    const CPtr<CSBan> plateBefore = plate.GetSBan();
    const CPtr<CSBan> otherPlate = OtherPlateOf(library, plateBefore.get());
    const CPtr<CAnchorRods> rodLibrary = rod.GetAnRods();
    const CPtr<CDBolt> rodBefore = rod.GetDBolt();
    ASSERT_TRUE(otherPlate);
    ASSERT_TRUE(rodLibrary);
    ASSERT_TRUE(rodBefore);
    CPtr<CDBolt> otherRod;
    for (auto it = rodLibrary->GetBeginDBolt(); it != rodLibrary->GetEndDBolt() && !otherRod; ++it)
        if ((*it).get() != rodBefore.get())
            otherRod = *it;
    ASSERT_TRUE(otherRod);

    CScriptedPicks picks;
    picks.choose = [&] {
        library->SetCurSBan(otherPlate->GetID());
        rodLibrary->SetCurDBolt(otherRod->GetID());
    };
    m_Page->SendMessage(WM_COMMAND, CPgPlate::IDC_PLATE_PICK, 0);
    m_Page->SendMessage(WM_COMMAND, CPgPlate::IDC_ROD_PICK, 0);
    ASSERT_EQ(picks.asked.size(), 2u);
    EXPECT_EQ(picks.asked[0].tool, 50);
    EXPECT_EQ(picks.asked[0].mode, 3);
    EXPECT_EQ(picks.asked[0].title, CString("柱脚底板所用板件选择"));
    EXPECT_EQ(picks.asked[1].tool, 51);
    EXPECT_EQ(picks.asked[1].mode, 3);
    EXPECT_EQ(picks.asked[1].title, CString("柱脚锚栓选择"));
    EXPECT_EQ(plate.GetSBan().get(), plateBefore.get());
    EXPECT_EQ(rod.GetDBolt().get(), rodBefore.get());
    // The dialogs opened on the element's library and entry.
    EXPECT_EQ(plates->GetCurSBans().get(), library.get());
    EXPECT_EQ(rodLibs->GetCurAnchorRods().get(), rodLibrary.get());

    picks.ok = true;
    m_Page->SendMessage(WM_COMMAND, CPgPlate::IDC_PLATE_PICK, 0);
    m_Page->SendMessage(WM_COMMAND, CPgPlate::IDC_ROD_PICK, 0);
    EXPECT_EQ(plate.GetSBan().get(), otherPlate.get());
    EXPECT_EQ(rod.GetDBolt().get(), otherRod.get());
    EXPECT_EQ(GetControlText(m_Page->GetDlgItem(CPgPlate::IDC_PLATE_TEXT)), otherPlate->GetDefaultName());
    EXPECT_EQ(GetControlText(m_Page->GetDlgItem(CPgPlate::IDC_ROD_TEXT)),
              otherRod->GetDefaultDesc(false) + "(" + rodLibrary->GetLibName() + ")");
}

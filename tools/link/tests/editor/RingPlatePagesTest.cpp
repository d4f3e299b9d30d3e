// The stiffening-ring page of the pipe-column joints and the base plate
// page of the embedded and encased column bases: their limits, what they
// write, their library picks (scripted) and their grids against the joint.
#include <QAbstractButton>
#include <QComboBox>

#include "LibData.h"
#include "LibPick.h"
#include "LinkBanRing.h"
#include "LinkBeamSecI.h"
#include "PageGridTestSupport.h"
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
CPtr<CSBan> OtherPlate(const CPtr<CSBans>& library, const CSBan* not_, double t = 0.0)
{
    for (auto it = library->GetBeginSBan(); it != library->GetEndSBan(); ++it)
        if ((*it).get() != not_ && (t == 0.0 || (*it)->GetT().toD() == t))
            return *it;
    return CPtr<CSBan>();
}

} // namespace

TEST(RingStubWidthLimit, LargerOfRingAndFlangeTerms)
{
    const struct {
        double C, D, B1;
        float W;
    } cases[] = {{100, 300, 200, 350.0f}, {100, 300, 300, 400.0f}, {0, 0, 0, 100.0f},
                 {100, 0, 0, 140.0f},     {50, 0, 0, 100.0f},      {12.5, 377, 180, 281.4f}};
    for (const auto& c : cases)
        EXPECT_EQ(RingStubWidthLimit(c.C, c.D, c.B1), c.W) << c.C << " " << c.D << " " << c.B1;
}

class RingPageTest : public EditorTest {
protected:
    // A pipe-column joint with a beam flange 200 wide on a pipe 300 across.
    void OpenRing(int32_t tool)
    {
        m_Item = Open(tool);
        m_Sheet = m_Item->GetSheet();
        m_Page = PageOf<CPgRibRing>(*m_Sheet);
        ASSERT_NE(m_Page, nullptr);
        ASSERT_NE(m_Page->Ring(), nullptr);
        m_Index = IndexOf<CPgRibRing>(*m_Sheet);
        ASSERT_TRUE(m_Sheet->SetActivePage(m_Index));
        // A beam 300 deep with flanges 200 wide; the pipe, not chosen on
        // its own, takes the beam's depth as its diameter.
        auto& joint = static_cast<CLinkBeamSecI&>(*m_Sheet->Joint());
        joint.Beam().SetSec(ISection(300, 200, 12, 12, 8), nullptr);
        m_Sheet->Generate();
        ASSERT_EQ(joint.GetColumnFlag(), 0);
        ASSERT_DOUBLE_EQ(joint.GetColumn()->Get(SEC_D).toD(), 300.0);
    }
    CLinkBanRing& Ring() { return *m_Page->Ring(); }
    void Click(int32_t id) { CWndData(m_Page).GetButton(id)->click(); }
    bool Checked(int32_t id) { return CWndData(m_Page).GetSelected(id) == 1; }
    CString Leave(std::vector<std::pair<int32_t, const char*>> typed) { return LeaveWith(*m_Sheet, m_Index, typed); }

    std::unique_ptr<CLinkTool> m_Item;
    CShBase* m_Sheet = nullptr;
    CPgRibRing* m_Page = nullptr;
    int32_t m_Index = -1;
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
    TypeIn(m_Page, CPgRibRing::IDC_LD, "1");
    ASSERT_TRUE(m_Sheet->SetActivePage(m_Index));
    ASSERT_TRUE(m_Sheet->SetActivePage(m_Index == 0 ? 1 : 0));
    Ring().SetPerL(333.0, 1);
    ASSERT_TRUE(m_Sheet->SetActivePage(m_Index));
    EXPECT_EQ(GetControlText(m_Page->GetDlgItem(CPgRibRing::IDC_LD)), CString("333"));
    EXPECT_TRUE(CWndData(m_Page).GetEnable(CPgRibRing::IDC_BD));
    // The lower side alone.
    Click(CPgRibRing::IDC_UPPER);
    EXPECT_FALSE(CWndData(m_Page).GetEnable(CPgRibRing::IDC_BU));
    EXPECT_EQ(Leave({}), CString());
    ASSERT_EQ(Ring().GetPerType(), -1);
    EXPECT_DOUBLE_EQ(Ring().GetPerL(0).toD(), 333.0);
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
    Ring().SetB(200.5, 0);
    ASSERT_TRUE(m_Sheet->SetActivePage(m_Index));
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
    const CPtr<CSBan> other = OtherPlate(library, before.get());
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

// The column bracket's basic page (tool 147) and the wall joint's basic and
// anchor pages (tool 152), offscreen with the scripted sink and picks.
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "BracketHandle.h"
#include "BracketWallPages.h"
#include "EditorTestSupport.h"
#include "Graph.h"
#include "GridCtrl.h"
#include "LibData.h"
#include "LibPick.h"
#include "Link_CC_H_Niutui.h"
#include "Link_WB_H_MJ.h"
#include "MJGroup.h"
#include "Mats.h"
#include "ReadBack.h"
#include "Rt2D.h"
#include "ViewPreview.h"
#include "SBan.h"
#include "SecData.h"
#include "SecI.h"
#include "SecTaper.h"
#include "SectionPick.h"
#include "WndData.h"

namespace {

using Typed = std::vector<std::pair<int32_t, const char*>>;

// Types the text as the engineer would: the page sees the change.
void Edit(QWidget* page, int32_t id, const char* text)
{
    QLineEdit* edit = CWndData(page).GetEdit(id);
    edit->setText(QString::fromUtf8(text));
    emit edit->editingFinished();
}

void ChooseItem(QWidget* page, int32_t id, int index)
{
    QComboBox* combo = CWndData(page).GetComboBox(id);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// With the texts typed into the tab at index, leaving it for the tab at
// other is refused with the message (null: it is left, silently).
void ExpectLeaveAt(CShBase& sheet, QWidget* page, int32_t index, int32_t other, const Typed& typed, const char* message)
{
    ASSERT_TRUE(sheet.SetActivePage(index));
    for (const auto& [id, text] : typed)
        TypeIn(page, id, text);
    CMessageCollector sink;
    EXPECT_EQ(sheet.SetActivePage(other), message == nullptr);
    EXPECT_EQ(sink.Joined(), CString(message ? message : ""));
}

CPtr<CSecBase> Taper(double base, double top)
{
    auto* taper = new CSecTaper;
    taper->GetSec1()->Set(SEC_H, base);
    taper->GetSec2()->Set(SEC_H, top);
    return CPtr<CSecBase>(taper);
}

double Depth(const CPtr<CSecBase>& taper, bool first)
{
    const auto& t = dynamic_cast<const CSecTaper&>(*taper);
    return (first ? t.GetSec1() : t.GetSec2())->Get(SEC_H).toD();
}

BRACKET_PARAM ParamOf(CLink_CC_H_Niutui& joint)
{
    BRACKET_PARAM p;
    joint.Bracket().GetParameter(p);
    return p;
}

} // namespace

class BracketWallPagesTest : public EditorTest {
protected:
    // The bracket joint, its column tapered from 600 at the base to 300 at
    // the top when asked and then given what before sets, with its editor
    // open.
    void OpenBracket(bool tapered, const std::function<void(CLink_CC_H_Niutui&)>& before = {})
    {
        m_Item.reset(static_cast<CLinkTool*>(CreateLinkTool(147)));
        ASSERT_TRUE(m_Item);
        auto& j = static_cast<CLink_CC_H_Niutui&>(*m_Item->GetJoint());
        if (tapered) {
            const CLine column(0.0, -4500.0, 0.0, 1500.0), lower(0.0, 0.0, 0.0, -4500.0);
            j.Column().SetSec(Taper(600.0, 300.0), &column);
            j.LowerColumn().SetSec(Taper(600.0, 600.0), &lower);
        }
        if (before)
            before(j);
        m_Page = OpenEditor<CPgNiutui>(false);
        ASSERT_NE(m_Page, nullptr);
    }
    CLink_CC_H_Niutui& Bracket() const { return static_cast<CLink_CC_H_Niutui&>(*m_Sheet->Joint()); }

    void OpenWall(const std::function<void(CLink_WB_H_MJ&)>& before = {})
    {
        m_Item.reset(static_cast<CLinkTool*>(CreateLinkTool(152)));
        ASSERT_TRUE(m_Item);
        if (before)
            before(static_cast<CLink_WB_H_MJ&>(*m_Item->GetJoint()));
        m_Item->CreateUI(View());
        m_Sheet = m_Item->GetSheet();
    }
    CLink_WB_H_MJ& Wall() const { return static_cast<CLink_WB_H_MJ&>(*m_Sheet->Joint()); }

    CPgNiutui* m_Page = nullptr;
};

TEST(BracketTaper, DepthAtTheBracket)
{
    const struct {
        double base, top, h, Lc, depth;
    } cases[] = {{600, 300, 4500, 6000, 375}, {600, 300, 0, 6000, 600},    {600, 300, 6000, 6000, 300},
                 {300, 600, 1500, 6000, 375}, {500, 500, 2500, 7000, 500}, {600, 300, 4500, 0, 600},
                 {600, 300, 4500, -10, 600}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(BracketTaperDepth(c.base, c.top, c.h, c.Lc), c.depth) << c.h << " " << c.Lc;
}

TEST_F(BracketWallPagesTest, TaperedColumnBelowTheBracketAndItsUncheckedLengths)
{
    OpenBracket(true);
    CLink_CC_H_Niutui& j = Bracket();
    EXPECT_EQ(CWndData(m_Page).GetCurSel(CPgInfoBase::IDC_COLUMN_KIND), 1);
    CMessageCollector sink;
    Edit(m_Page, CPgNiutui::IDC_COLUMN_LENGTH, "6000");
    Edit(m_Page, CPgNiutui::IDC_BRACKET_TOP, "4500");
    EXPECT_DOUBLE_EQ(Depth(j.LowerColumn().GetSec(), true), 375.0);
    EXPECT_DOUBLE_EQ(Depth(j.LowerColumn().GetSec(), false), 600.0);
    EXPECT_DOUBLE_EQ(j.LowerColumn().GetLength().toD(), 4500.0);
    EXPECT_DOUBLE_EQ(j.Column().Line().GetEdPt().y.toD(), 1500.0);
    // A column length of 0 or below the bracket top never reaches the
    // section below the bracket.
    // Finished, it is refused in a box and the edit shows the length taken.
    const struct {
        const char* Lc;
        const char* said;
    } refused[] = {{"0", "牛腿顶面相对柱底高度必须小于柱子长度！"},
                   {"4000", "牛腿顶面相对柱底高度必须小于柱子长度！"},
                   {"abc", "请输入数值！"}};
    for (const auto& [Lc, why] : refused) {
        SCOPED_TRACE(Lc);
        CMessageCollector said;
        Edit(m_Page, CPgNiutui::IDC_COLUMN_LENGTH, Lc);
        EXPECT_EQ(said.Joined(), CString(why));
        EXPECT_EQ(CWndData(m_Page).GetEdit(CPgNiutui::IDC_COLUMN_LENGTH)->text(), QString("6000"));
        const double d = Depth(j.LowerColumn().GetSec(), true);
        EXPECT_TRUE(std::isfinite(d));
        EXPECT_DOUBLE_EQ(d, 375.0);
        EXPECT_DOUBLE_EQ(j.Column().GetLength().toD(), 6000.0);
    }
    // Nor does the sheet's save take it, typed and not finished.
    CWndData(m_Page).GetEdit(CPgNiutui::IDC_COLUMN_LENGTH)->setText("0");
    m_Page->ApplyToLink();
    EXPECT_DOUBLE_EQ(Depth(j.LowerColumn().GetSec(), true), 375.0);
    EXPECT_DOUBLE_EQ(j.Column().GetLength().toD(), 6000.0);
    // The slope items' codes: as chosen below the bracket, the first two
    // exchanged on the column.
    Edit(m_Page, CPgNiutui::IDC_COLUMN_LENGTH, "6000");
    ChooseItem(m_Page, CPgNiutui::IDC_SLOPE, 1);
    EXPECT_EQ(j.LowerColumn().GetTaperType(), 1);
    EXPECT_EQ(j.Column().GetTaperType(), 0);
    ChooseItem(m_Page, CPgNiutui::IDC_SLOPE, 2);
    EXPECT_EQ(j.Column().GetTaperType(), 2);
    EXPECT_EQ(sink.Joined(), CString());
}

TEST_F(BracketWallPagesTest, UniformColumnKeepsTheTypedBracketTop)
{
    OpenBracket(false);
    EXPECT_EQ(CWndData(m_Page).GetCurSel(CPgInfoBase::IDC_COLUMN_KIND), 0);
    ExpectLeaveAt(*m_Sheet, m_Page, 0, 1, {{CPgNiutui::IDC_BRACKET_TOP, "4000"}}, nullptr);
    CLink_CC_H_Niutui& j = Bracket();
    EXPECT_DOUBLE_EQ(j.LowerColumn().GetLength().toD(), 4000.0);
    EXPECT_DOUBLE_EQ(j.Column().Line().GetStPt().y.toD(), -4000.0);
    EXPECT_DOUBLE_EQ(j.Column().Line().GetEdPt().y.toD(), 2000.0);
    EXPECT_EQ(j.Column().GetSec().get(), j.LowerColumn().GetSec().get());
    ASSERT_TRUE(m_Sheet->SetActivePage(0));
    EXPECT_EQ(CWndData(m_Page).GetEdit(CPgNiutui::IDC_BRACKET_TOP)->text(), QString("4000"));
}

TEST_F(BracketWallPagesTest, BracketLimits)
{
    OpenBracket(false);
    using P = CPgNiutui;
    const double H = ParamOf(Bracket()).GetSec()->Get(SEC_H).toD();
    const std::string H1above = std::to_string(H + 1.0);
    // Every case starts from lengths that pass.
    const Typed fine = {{P::IDC_COLUMN_LENGTH, "6000"},
                        {P::IDC_BRACKET_TOP, "4500"},
                        {P::IDC_L1, "300"},
                        {P::IDC_L, "200"},
                        {P::IDC_L2, "50"}};
    const struct {
        Typed typed;
        const char* message;
    } cases[] = {{{{P::IDC_BRACKET_TOP, "5999.9995"}}, "牛腿顶面相对柱底高度必须小于柱子长度！"},
                 {{{P::IDC_BRACKET_TOP, "5999.99"}}, nullptr},
                 {{{P::IDC_COLUMN_LENGTH, "0"}}, "牛腿顶面相对柱底高度必须小于柱子长度！"},
                 {{{P::IDC_COLUMN_LENGTH, "30001"}}, "柱子长度太大了！"},
                 {{{P::IDC_BRACKET_TOP, "1"}}, "牛腿顶面相对柱底高度太小！"},
                 {{{P::IDC_H1, H1above.c_str()}}, "H1不能大于柱边截面高度！"},
                 {{{P::IDC_H1, "0"}}, "H1必须大于牛腿上翼缘板厚度！"},
                 {{{P::IDC_L1, "0"}}, "L1必须大于零！"},
                 {{{P::IDC_L, "300"}}, nullptr},
                 {{{P::IDC_L, "301"}}, "L不能大于L1！"},
                 {{{P::IDC_L2, "201"}}, "L2不能大于L！"},
                 {{{P::IDC_L, "0"}, {P::IDC_L2, "0"}}, "L必须大于零！"},
                 {{{P::IDC_L2, "abc"}}, "请输入数值！"}};
    const CString H1 = ToCString(CWndData(m_Page).GetEdit(P::IDC_H1)->text());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message ? c.message : "passes");
        Typed typed = fine;
        typed.push_back({P::IDC_H1, H1.c_str()});
        typed.insert(typed.end(), c.typed.begin(), c.typed.end());
        ExpectLeaveAt(*m_Sheet, m_Page, 0, 1, typed, c.message);
    }
}

TEST_F(BracketWallPagesTest, BracketStiffenerHeight)
{
    OpenBracket(false);
    using P = CPgNiutui;
    const BRACKET_PARAM p = ParamOf(Bracket());
    const std::string aboveWeb = std::to_string(p.GetWebH().toD() + 1.0);
    const std::string web = std::to_string(p.GetWebH().toD());
    // The height is tested against the web only when the engineer gives it,
    // and is positive whenever there are stiffeners.
    const struct {
        int ribs, asWeb;
        const char* height;
        const char* message;
    } cases[] = {{1, 0, aboveWeb.c_str(), "加劲板高度不能大于腹板高度！"},
                 {1, 0, web.c_str(), nullptr},
                 {1, 1, aboveWeb.c_str(), nullptr},
                 {1, 1, "0", "加劲板高度必须大于零！"},
                 {1, 0, "-1", "加劲板高度必须大于零！"},
                 {0, 0, "0", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.ribs) + std::to_string(c.asWeb) + c.height);
        ASSERT_TRUE(m_Sheet->SetActivePage(0));
        CWndData(m_Page).SetSelect(P::IDC_RIBS, c.ribs);
        CWndData(m_Page).SetSelect(P::IDC_RIB_AS_WEB, c.asWeb);
        ExpectLeaveAt(*m_Sheet, m_Page, 0, 1, {{P::IDC_RIB_HEIGHT, c.height}}, c.message);
        if (!c.message) {
            const BRACKET_PARAM written = ParamOf(Bracket());
            EXPECT_EQ(written.GetRib().IsExist(), c.ribs);
            EXPECT_EQ(written.RibHSelfDefine(), c.asWeb ? 0 : 1);
        }
    }
    // Clicking the boxes enables what they govern.
    ASSERT_TRUE(m_Sheet->SetActivePage(0));
    auto* ribs = dynamic_cast<QAbstractButton*>(m_Page->GetDlgItem(P::IDC_RIBS));
    auto* asWeb = dynamic_cast<QAbstractButton*>(m_Page->GetDlgItem(P::IDC_RIB_AS_WEB));
    ASSERT_TRUE(ribs && asWeb);
    ribs->setChecked(true);
    asWeb->setChecked(false);
    emit asWeb->clicked(false);
    EXPECT_TRUE(m_Page->GetDlgItem(P::IDC_RIB_HEIGHT)->isEnabled());
    EXPECT_TRUE(m_Page->GetDlgItem(P::IDC_RIB_PICK)->isEnabled());
    ribs->setChecked(false);
    emit ribs->clicked(false);
    for (int32_t id : {P::IDC_RIB_AS_WEB, P::IDC_RIB_HEIGHT, P::IDC_RIB_PICK})
        EXPECT_FALSE(m_Page->GetDlgItem(id)->isEnabled()) << id;
}

TEST_F(BracketWallPagesTest, BracketKindSwitchesBackAndWaitsForAPassingPage)
{
    OpenBracket(false);
    CLink_CC_H_Niutui& j = Bracket();
    const CPtr<CSecBase> I = ParamOf(j).GetSec();
    auto* picture = dynamic_cast<QLabel*>(m_Page->GetDlgItem(CPgNiutui::IDC_PICTURE));
    ASSERT_NE(picture, nullptr);
    const QImage iPicture = picture->pixmap().toImage();
    CMessageCollector sink;
    // A refused page (an entry typed, not finished) keeps the joint's
    // bracket: nothing written or designed.
    CWndData(m_Page).GetEdit(CPgNiutui::IDC_BRACKET_TOP)->setText("1");
    ChooseItem(m_Page, CPgNiutui::IDC_BRACKET_KIND, 1);
    EXPECT_EQ(j.Bracket().GetType(), CString("LEle.BracketI"));
    EXPECT_DOUBLE_EQ(j.LowerColumn().GetLength().toD(), 4500.0);
    ChooseItem(m_Page, CPgNiutui::IDC_BRACKET_KIND, 0);
    // Passing: the box bracket, H1 and L2 off, its own picture.
    Edit(m_Page, CPgNiutui::IDC_BRACKET_TOP, "4500");
    ChooseItem(m_Page, CPgNiutui::IDC_BRACKET_KIND, 1);
    EXPECT_EQ(j.Bracket().GetType(), CString("LEle.BracketX"));
    EXPECT_FALSE(m_Page->GetDlgItem(CPgNiutui::IDC_H1)->isEnabled());
    EXPECT_FALSE(m_Page->GetDlgItem(CPgNiutui::IDC_L2)->isEnabled());
    EXPECT_NE(picture->pixmap().toImage(), iPicture);
    // Back: the I section chosen before.
    ChooseItem(m_Page, CPgNiutui::IDC_BRACKET_KIND, 0);
    EXPECT_EQ(j.Bracket().GetType(), CString("LEle.BracketI"));
    EXPECT_EQ(ParamOf(j).GetSec().get(), I.get());
    EXPECT_TRUE(m_Page->GetDlgItem(CPgNiutui::IDC_H1)->isEnabled());
    EXPECT_EQ(sink.Joined(), CString());
}

TEST_F(BracketWallPagesTest, BracketLoadAndPicks)
{
    OpenBracket(false);
    CLink_CC_H_Niutui& j = Bracket();
    CGridCtrl& grid = *m_Page->Grid();
    ASSERT_EQ(grid.GetRowCount(), 2);
    EXPECT_EQ(grid.GetItemText(1, 0), CString("加劲肋集中力 V(kN)"));
    EXPECT_EQ(grid.GetItemText(1, 1), CString("140"));
    grid.CommitEdit(1, 1, "150");
    {
        CMessageCollector said;
        grid.CommitEdit(1, 1, "abc");
        EXPECT_EQ(said.Joined(), CString("加劲肋集中力 V：输入数据不合法，请检查数据！"));
    }
    EXPECT_EQ(grid.GetItemText(1, 1), CString("150"));
    ASSERT_TRUE(m_Sheet->SetActivePage(1));
    EXPECT_DOUBLE_EQ(j.Force(0).toD(), 150000.0);
    EXPECT_DOUBLE_EQ(ParamOf(j).GetN().toD(), 150000.0);

    ASSERT_TRUE(m_Sheet->SetActivePage(0));
    CMessageCollector sink;
    // The section pick edits a copy: Cancel leaves the bracket's section.
    const double H = ParamOf(j).GetSec()->Get(SEC_H).toD();
    FSectionEditor previous = SetSectionEditor([](QWidget*, CSecBase& copy) {
        copy.Set(SEC_H, 999.0);
        return false;
    });
    m_Page->SendMessage(WM_COMMAND, CPgNiutui::IDC_BRACKET_PICK, 0);
    EXPECT_DOUBLE_EQ(ParamOf(j).GetSec()->Get(SEC_H).toD(), H);
    SetSectionEditor([](QWidget*, CSecBase& copy) {
        copy.Set(SEC_H, 400.0);
        return true;
    });
    m_Page->SendMessage(WM_COMMAND, CPgNiutui::IDC_BRACKET_PICK, 0);
    SetSectionEditor(previous);
    EXPECT_DOUBLE_EQ(ParamOf(j).GetSec()->Get(SEC_H).toD(), 400.0);

    // The stiffener's plate: the rib's library and plate preset.
    auto* libs = GetLibData<CSBansLib>(kToolPlates);
    ASSERT_NE(libs, nullptr);
    const CPtr<CSBans> library = libs->GetCurSBans();
    ASSERT_TRUE(library);
    const CPtr<CSBan> other = library->SelSBan(16.0, CPtr<CMatSteel>(), false);
    ASSERT_TRUE(other);
    CString title;
    CPtr<CSBan> offered;
    const FPlateChooser chooser =
        SetPlateChooser([&](QWidget*, const CPtr<CSBans>&, const CPtr<CSBan>& plate, const CString& t) {
            title = t;
            offered = plate;
            return CPtr<CSBan>();
        });
    const CPtr<CSBan> before = ParamOf(j).GetRib().GetSBan();
    m_Page->SendMessage(WM_COMMAND, CPgNiutui::IDC_RIB_PICK, 0);
    EXPECT_EQ(title, CString("加劲板所用板件选择"));
    EXPECT_EQ(offered.get(), before.get());
    EXPECT_EQ(ParamOf(j).GetRib().GetSBan().get(), before.get());
    SetPlateChooser([&](QWidget*, const CPtr<CSBans>&, const CPtr<CSBan>&, const CString&) { return other; });
    m_Page->SendMessage(WM_COMMAND, CPgNiutui::IDC_RIB_PICK, 0);
    SetPlateChooser(chooser);
    EXPECT_EQ(ParamOf(j).GetRib().GetSBan().get(), other.get());
    EXPECT_EQ(ToCString(dynamic_cast<QLabel*>(m_Page->GetDlgItem(CPgNiutui::IDC_RIB_TEXT))->text()),
              other->GetDefaultName());
    EXPECT_EQ(sink.Joined(), CString());
}

// The lengths along the bracket and the rib's height are the bracket's own,
// the column length and the bracket top the page's inputs as read: values
// no float holds survive a page left as shown and the save, a refused entry
// (by a rule, or by the page's own check over the values together) keeps
// them, a passing one is what the bracket holds. The tapered column's depth
// at the bracket follows the stored lengths unrounded.
TEST_F(BracketWallPagesTest, BracketLengthsKeepTheirBits)
{
    const double top = 4500.1, end = 1500.2;
    OpenBracket(true, [&](CLink_CC_H_Niutui& j) {
        const CLine column(0.0, -top, 0.0, end), lower(0.0, 0.0, 0.0, -top);
        j.Column().Line() = column;
        j.LowerColumn().Line() = lower;
        BRACKET_PARAM p = ParamOf(j);
        p.SetLUp(300.3);
        p.SetLN(200.3);
        p.SetLDnCut(50.7);
        p.SetH1(250.9);
        p.GetRib().SetExist(1);
        p.SetRibHSelfDefine(1);
        p.GetRib().SetLy(200.1);
        j.Bracket().SetParameter(p);
    });
    ASSERT_NE(m_Page, nullptr);
    const auto expectKept = [&](CLink_CC_H_Niutui& j, double L) {
        const BRACKET_PARAM p = ParamOf(j);
        EXPECT_EQ(p.GetLUp().toD(), 300.3);
        EXPECT_EQ(p.GetLN().toD(), L);
        EXPECT_EQ(p.GetLDnCut().toD(), 50.7);
        EXPECT_EQ(p.GetH1().toD(), 250.9);
        EXPECT_EQ(p.GetRib().GetLy().toD(), 200.1);
        EXPECT_EQ(j.LowerColumn().Line().GetEdPt().y.toD(), -top);
        EXPECT_EQ(j.Column().Line().GetStPt().y.toD(), -top);
        EXPECT_EQ(j.Column().Line().GetEdPt().y.toD(), end);
        const double depth =
            BracketTaperDepth(600.0, 300.0, j.LowerColumn().GetLength().toD(), j.Column().GetLength().toD());
        EXPECT_EQ(Depth(j.LowerColumn().GetSec(), true), depth);
    };
    using P = CPgNiutui;
    ExpectLeaveAt(*m_Sheet, m_Page, 0, 1, {}, nullptr);
    expectKept(Bracket(), 200.3);
    ExpectLeaveAt(*m_Sheet, m_Page, 0, 1, {{P::IDC_L1, "0"}}, "L1必须大于零！");
    expectKept(Bracket(), 200.3);
    ExpectLeaveAt(*m_Sheet, m_Page, 0, 1, {{P::IDC_L, "400"}}, "L不能大于L1！");
    expectKept(Bracket(), 200.3);
    ExpectLeaveAt(*m_Sheet, m_Page, 0, 1, {{P::IDC_L, "210"}}, nullptr);
    expectKept(Bracket(), 210.0);
    // The editor's pages go back into the stored joint.
    m_Item->CreateUI(View());
    expectKept(static_cast<CLink_CC_H_Niutui&>(*m_Item->GetJoint()), 210.0);
}

TEST_F(BracketWallPagesTest, WallBeamLimitsAndAxis)
{
    OpenWall();
    auto* page = PageOf<CPgWallBeam>(*m_Sheet);
    ASSERT_NE(page, nullptr);
    using P = CPgWallBeam;
    const Typed fine = {
        {P::IDC_ANGLE, "0"}, {P::IDC_LENGTH, "1000"}, {P::IDC_WALL_THICKNESS, "300"}, {P::IDC_GAP, "20"}};
    const char* angle = "梁构件与XOY平面夹角超过了允许范围！";
    const struct {
        Typed typed;
        const char* message;
    } cases[] = {{{{P::IDC_ANGLE, "59.998"}}, nullptr},
                 {{{P::IDC_ANGLE, "59.999"}}, angle},
                 {{{P::IDC_ANGLE, "60"}}, angle},
                 {{{P::IDC_ANGLE, "-59.999"}}, angle},
                 {{{P::IDC_LENGTH, "300"}}, nullptr},
                 {{{P::IDC_LENGTH, "299"}}, "梁构件太短了！"},
                 {{{P::IDC_LENGTH, "100000"}}, nullptr},
                 {{{P::IDC_LENGTH, "100001"}}, "梁构件太长了！"},
                 {{{P::IDC_GAP, "100"}}, nullptr},
                 {{{P::IDC_GAP, "101"}}, "梁与墙间距太大了！"},
                 {{{P::IDC_GAP, "0"}}, "梁与墙间距不能小于等于零！"},
                 {{{P::IDC_WALL_THICKNESS, "0"}}, "墙体厚度不能小于等于零！"},
                 {{{P::IDC_WALL_THICKNESS, "3001"}}, "墙体厚度太大了！"},
                 {{{P::IDC_LENGTH, "1e"}, {P::IDC_GAP, "x"}}, "请输入数值！"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message ? c.message : "passes");
        Typed typed = fine;
        typed.insert(typed.end(), c.typed.begin(), c.typed.end());
        ExpectLeaveAt(*m_Sheet, page, 0, IndexOf<CPgAnchorWall>(*m_Sheet), typed, c.message);
    }
    // The wall's concrete: the list holds the library's grades, "其它..." last.
    ASSERT_TRUE(m_Sheet->SetActivePage(0));
    QComboBox* concrete = CWndData(page).GetComboBox(P::IDC_WALL_CONCRETE);
    ASSERT_GT(concrete->count(), 2);
    EXPECT_EQ(concrete->itemText(concrete->count() - 1), QString::fromUtf8("其它..."));
    EXPECT_EQ(concrete->currentText(), ToQString(Wall().LowerWall().GetMatCon()->GetName()));
    const int grade = concrete->currentIndex() == 0 ? 1 : 0;
    ChooseItem(page, P::IDC_WALL_CONCRETE, grade);
    ExpectLeaveAt(*m_Sheet, page, 0, IndexOf<CPgAnchorWall>(*m_Sheet),
                  {{P::IDC_ANGLE, "30"}, {P::IDC_LENGTH, "1000"}, {P::IDC_WALL_THICKNESS, "250"}, {P::IDC_GAP, "15"}},
                  nullptr);
    EXPECT_EQ(ToQString(Wall().LowerWall().GetMatCon()->GetName()), concrete->itemText(grade));
    const CPt2D end = Wall().Beam().Line().GetEdPt();
    EXPECT_NEAR(end.x.toD(), 866.03, 0.005);
    EXPECT_NEAR(end.y.toD(), 500.00, 0.005);
    EXPECT_DOUBLE_EQ(Wall().LowerWall().Get(SEC_B).toD(), 250.0);
    EXPECT_DOUBLE_EQ(Wall().GetGap().toD(), 15.0);
}

// The wall's thickness and the gap are the joint's own, the beam's length
// and angle the joint's as read from the axis: values no float holds survive a page
// left as shown and the save, a refused entry keeps them, a passing one is
// what the joint holds.
TEST_F(BracketWallPagesTest, WallThicknessGapAndAxisKeepTheirBits)
{
    const double a = 30.3 * 0.01745329251994278, L = 1000.1, gap = 20.000000000000004;
    const CLine axis(0.0, 0.0, L * std::cos(a), L * std::sin(a));
    OpenWall([&](CLink_WB_H_MJ& j) {
        j.Beam().Line() = axis;
        j.TakeBeamAxis();
        j.LowerWall().GetSec()->Set(SEC_B, 350.1);
        j.SetGap(gap);
    });
    auto* page = PageOf<CPgWallBeam>(*m_Sheet);
    ASSERT_NE(page, nullptr);
    const int32_t anchors = IndexOf<CPgAnchorWall>(*m_Sheet);
    const auto expectKept = [&](CLink_WB_H_MJ& j, double thickness) {
        EXPECT_EQ(j.LowerWall().Get(SEC_B).toD(), thickness);
        EXPECT_EQ(j.GetGap().toD(), gap);
        EXPECT_EQ(j.Beam().Line().GetEdPt().x.toD(), axis.GetEdPt().x.toD());
        EXPECT_EQ(j.Beam().Line().GetEdPt().y.toD(), axis.GetEdPt().y.toD());
    };
    using P = CPgWallBeam;
    ExpectLeaveAt(*m_Sheet, page, 0, anchors, {}, nullptr);
    expectKept(Wall(), 350.1);
    ExpectLeaveAt(*m_Sheet, page, 0, anchors, {{P::IDC_WALL_THICKNESS, "250"}, {P::IDC_GAP, "0"}},
                  "梁与墙间距不能小于等于零！");
    EXPECT_EQ(Wall().GetGap().toD(), gap);
    ExpectLeaveAt(*m_Sheet, page, 0, anchors, {{P::IDC_WALL_THICKNESS, "3001"}}, "墙体厚度太大了！");
    expectKept(Wall(), 250.0);
    m_Item->CreateUI(View());
    expectKept(static_cast<CLink_WB_H_MJ&>(*m_Item->GetJoint()), 250.0);
}

TEST_F(BracketWallPagesTest, WallForceRowsRefuseText)
{
    OpenWall();
    auto* page = PageOf<CPgWallBeam>(*m_Sheet);
    ASSERT_NE(page, nullptr);
    CGridCtrl& grid = *page->Grid();
    ASSERT_EQ(grid.GetRowCount(), 3);
    EXPECT_EQ(grid.GetItemText(1, 0), CString("轴力 N(kN)"));
    EXPECT_EQ(grid.GetItemText(2, 0), CString("剪力 V(kN)"));
    EXPECT_EQ(grid.GetItemText(2, 1), CString("123"));
    EXPECT_TRUE(grid.CommitEdit(1, 1, "12.5") || grid.GetItemText(1, 1) == CString("12.5"));
    {
        CMessageCollector said;
        grid.CommitEdit(2, 1, "abc");
        grid.CommitEdit(2, 1, "");
        EXPECT_EQ(said.Joined(), CString("剪力 V：输入数据不合法，请检查数据！\n剪力 V：输入数据不合法，请检查数据！"));
    }
    EXPECT_EQ(grid.GetItemText(2, 1), CString("123"));
    ASSERT_TRUE(m_Sheet->SetActivePage(IndexOf<CPgAnchorWall>(*m_Sheet)));
    EXPECT_DOUBLE_EQ(Wall().Force(0).toD(), 12500.0);
    EXPECT_DOUBLE_EQ(Wall().Force(1).toD(), 123000.0);
}

TEST_F(BracketWallPagesTest, AnchorWallLimitsAndWrites)
{
    OpenWall();
    auto* page = PageOf<CPgAnchorWall>(*m_Sheet);
    ASSERT_NE(page, nullptr);
    const int32_t index = IndexOf<CPgAnchorWall>(*m_Sheet);
    using P = CPgAnchorWall;
    const Typed fine = {{P::IDC_DIAMETER, "20"},      {P::IDC_BAR_LENGTH, "400"}, {P::IDC_PLATE_WIDTH, "300"},
                        {P::IDC_PLATE_HEIGHT, "400"}, {P::IDC_COLS, "2"},         {P::IDC_COL_DIST, "150"},
                        {P::IDC_ROWS, "3"},           {P::IDC_ROW_DIST, "100"}};
    const struct {
        Typed typed;
        const char* message;
    } cases[] = {{{{P::IDC_BAR_LENGTH, "100002"}}, nullptr},
                 {{{P::IDC_BAR_LENGTH, "100003"}}, "锚筋长度太长了！"},
                 {{{P::IDC_DIAMETER, "0"}}, "锚筋直径不得小于零！"},
                 {{{P::IDC_DIAMETER, "101"}}, "锚筋直径不得大于100 mm！"},
                 {{{P::IDC_PLATE_WIDTH, "3001"}}, "锚板宽度太大了！"},
                 {{{P::IDC_PLATE_HEIGHT, "-1"}}, "锚板高度不得小于零！"},
                 {{{P::IDC_COLS, "1"}, {P::IDC_COL_DIST, "0"}}, nullptr},
                 {{{P::IDC_COLS, "1"}, {P::IDC_COL_DIST, "50"}}, "锚筋群仅布置一列时，列间距必须为0！"},
                 {{{P::IDC_COLS, "2"}, {P::IDC_COL_DIST, "0"}}, "锚筋群列间距不得小于或等于零！"},
                 {{{P::IDC_COLS, "0"}}, "锚筋群列数不得小于或者等于零！"},
                 {{{P::IDC_ROWS, "31"}}, "锚筋群行数太大了！"},
                 {{{P::IDC_ROWS, "1"}, {P::IDC_ROW_DIST, "100"}}, "锚筋群仅布置一行时，行间距必须为0！"},
                 {{{P::IDC_ROW_DIST, "1001"}}, "锚筋群行间距太大了！"},
                 {{{P::IDC_ROWS, "2.5"}}, "请输入数值！"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message ? c.message : "passes");
        Typed typed = fine;
        typed.insert(typed.end(), c.typed.begin(), c.typed.end());
        ExpectLeaveAt(*m_Sheet, page, index, 0, typed, c.message);
    }
    // From one row to three, 100 apart, in one write; Q345 is grade 2.
    CMJGroup& group = Wall().AnchorBars();
    ExpectLeaveAt(*m_Sheet, page, index, 0, fine, nullptr);
    group.SetRowNum(1);
    ASSERT_TRUE(m_Sheet->SetActivePage(index));
    EXPECT_EQ(CWndData(page).GetEdit(P::IDC_ROWS)->text(), QString("1"));
    CWndData(page).SetCurSel(P::IDC_STEEL, 1);
    ExpectLeaveAt(*m_Sheet, page, index, 0, {{P::IDC_ROWS, "3"}, {P::IDC_ROW_DIST, "100"}}, nullptr);
    EXPECT_EQ(group.GetRowNum(), 3);
    EXPECT_DOUBLE_EQ(group.GetRowDist().toD(), 100.0);
    EXPECT_EQ(group.GetSBar().GetGrade(), 2);
}

// The bar's diameter and length and the plate's sizes are the parts' own:
// a refused entry and a page left as shown keep their bits (none of them is
// a float), a passing entry is what the part holds.
TEST_F(BracketWallPagesTest, AnchorWallSizesKeepThePartsOwnBits)
{
    OpenWall();
    auto* page = PageOf<CPgAnchorWall>(*m_Sheet);
    ASSERT_NE(page, nullptr);
    const int32_t index = IndexOf<CPgAnchorWall>(*m_Sheet);
    CMJGroup& group = Wall().AnchorBars();
    auto& plate = Wall().AnchorPlate();
    group.GetSBar().SetDiameter(20.1);
    group.SetLength(400.3);
    plate.SetLx(300.7);
    plate.SetLy(400.9);
    const auto expectKept = [&](double width) {
        EXPECT_EQ(group.GetSBar().GetDiameter().toD(), 20.1);
        EXPECT_EQ(group.GetLength().toD(), 400.3);
        EXPECT_EQ(plate.GetLx().toD(), width);
        EXPECT_EQ(plate.GetLy().toD(), 400.9);
    };
    using P = CPgAnchorWall;
    ExpectLeaveAt(*m_Sheet, page, index, 0, {{P::IDC_DIAMETER, "101"}}, "锚筋直径不得大于100 mm！");
    expectKept(300.7);
    ExpectLeaveAt(*m_Sheet, page, index, 0, {{P::IDC_DIAMETER, "20.1"}}, nullptr);
    expectKept(300.7);
    ExpectLeaveAt(*m_Sheet, page, index, 0, {{P::IDC_PLATE_WIDTH, "320"}}, nullptr);
    expectKept(320.0);
}

// The layout's counts and spacings are the group's own: a page left as
// shown keeps their bits (none of them is a float), and a refused entry
// keeps the layout, a column count of 1, which clears its spacing, going
// back with the spacing it cleared.
TEST_F(BracketWallPagesTest, AnchorWallLayoutKeepsTheGroupsOwnBits)
{
    OpenWall();
    auto* page = PageOf<CPgAnchorWall>(*m_Sheet);
    ASSERT_NE(page, nullptr);
    const int32_t index = IndexOf<CPgAnchorWall>(*m_Sheet);
    CMJGroup& group = Wall().AnchorBars();
    group.SetColNum(2);
    group.SetColDist(150.3);
    group.SetRowNum(3);
    group.SetRowDist(100.7);
    const auto expectKept = [&] {
        EXPECT_EQ(group.GetColNum(), 2);
        EXPECT_EQ(group.GetColDist().toD(), 150.3);
        EXPECT_EQ(group.GetRowNum(), 3);
        EXPECT_EQ(group.GetRowDist().toD(), 100.7);
    };
    using P = CPgAnchorWall;
    ExpectLeaveAt(*m_Sheet, page, index, 0, {}, nullptr);
    expectKept();
    ExpectLeaveAt(*m_Sheet, page, index, 0, {{P::IDC_COLS, "1"}, {P::IDC_COL_DIST, "50"}},
                  "锚筋群仅布置一列时，列间距必须为0！");
    expectKept();
    EXPECT_EQ(CWndData(page).GetEdit(P::IDC_COL_DIST)->text(), QString("150.3"));
}

TEST_F(BracketWallPagesTest, AnchorWallPlatePickAndResults)
{
    OpenWall();
    auto* page = PageOf<CPgAnchorWall>(*m_Sheet);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(m_Sheet->SetActivePage(IndexOf<CPgAnchorWall>(*m_Sheet)));
    // The grid lists the joint's rows of the bar group, then of the plate.
    CLink_WB_H_MJ& j = Wall();
    CResultInfos bars, plate;
    j.GetResultsByKey(bars, static_cast<int>(j.AnchorBars().GetID()), -1);
    j.GetResultsByKey(plate, static_cast<int>(j.AnchorPlate().GetID()), -1);
    ASSERT_GT(bars.size() + plate.size(), 0u);
    ASSERT_EQ(page->Grid()->GetRowCount(), static_cast<int32_t>(1 + bars.size() + plate.size()));
    if (!bars.empty()) {
        EXPECT_EQ(page->Grid()->GetItemText(1, 0), bars.front().m_strItem);
    }

    // The preview shows the bar group's plane.
    const auto drawn = [&j](int view) {
        CPtr<CGraph> g(new CGraph);
        CLinkBase::BuildLayerTable(g, 0, false);
        j.GenGraph(g, 0, view);
        return g->GetRt2D();
    };
    const CRt2D shown = page->Preview()->GetGraph()->GetRt2D(), plane = drawn(j.AnchorBars().GetPlane()),
                front = drawn(1);
    EXPECT_EQ(j.AnchorBars().GetPlane(), 2);
    EXPECT_DOUBLE_EQ(shown.Width().toD(), plane.Width().toD());
    EXPECT_DOUBLE_EQ(shown.Height().toD(), plane.Height().toD());
    EXPECT_FALSE(shown.Width().toD() == front.Width().toD() && shown.Height().toD() == front.Height().toD());

    CMessageCollector sink;
    auto* libs = GetLibData<CSBansLib>(kToolPlates);
    ASSERT_NE(libs, nullptr);
    const CPtr<CSBan> other = libs->GetCurSBans()->SelSBan(25.0, CPtr<CMatSteel>(), false);
    ASSERT_TRUE(other);
    const CPtr<CSBan> before = j.AnchorPlate().GetSBan();
    bool preset = true;
    CString title;
    const FPlateChooser chooser =
        SetPlateChooser([&](QWidget*, const CPtr<CSBans>& l, const CPtr<CSBan>& p, const CString& t) {
            preset = l || p;
            title = t;
            return CPtr<CSBan>();
        });
    page->SendMessage(WM_COMMAND, CPgAnchorWall::IDC_PLATE_PICK, 0);
    EXPECT_FALSE(preset);
    EXPECT_EQ(title, CString("设计板件库选择"));
    EXPECT_EQ(j.AnchorPlate().GetSBan().get(), before.get());
    SetPlateChooser([&](QWidget*, const CPtr<CSBans>&, const CPtr<CSBan>&, const CString&) { return other; });
    page->SendMessage(WM_COMMAND, CPgAnchorWall::IDC_PLATE_PICK, 0);
    SetPlateChooser(chooser);
    EXPECT_EQ(j.AnchorPlate().GetSBan().get(), other.get());
    EXPECT_EQ(j.AnchorPlate().GetSBans().get(), libs->GetCurSBans().get());
    EXPECT_EQ(ToCString(dynamic_cast<QLabel*>(page->GetDlgItem(CPgAnchorWall::IDC_PLATE_TEXT))->text()),
              other->GetDefaultName());
    EXPECT_EQ(sink.Joined(), CString());
}

// The column members' lengths and slope and the wall beam's length and angle
// are the joint's own: each edited on its page alone makes another joint,
// which the tool takes; the page left as shown leaves the joint's record
// byte for byte as it was.
TEST_F(BracketWallPagesTest, AxisValuesEditedOnThePageMakeAnotherJoint)
{
    const struct {
        const char* name;
        int32_t tool;
        int32_t id;
        const char* typed; // null: the list's entry
        int index;
    } cases[] = {{"wall beam length", 152, CPgWallBeam::IDC_LENGTH, "1250.5", 0},
                 {"wall beam angle", 152, CPgWallBeam::IDC_ANGLE, "12.5", 0},
                 {"bracket top", 147, CPgNiutui::IDC_BRACKET_TOP, "3250.5", 0},
                 {"column length", 147, CPgNiutui::IDC_COLUMN_LENGTH, "7250.5", 0},
                 {"slope below the bracket", 147, CPgNiutui::IDC_SLOPE, nullptr, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_Item.reset(static_cast<CLinkTool*>(CreateLinkTool(c.tool)));
        ASSERT_TRUE(m_Item);
        const auto joint = [this] { return static_cast<CLinkBase*>(m_Item->GetJoint()); };
        const std::vector<uint8_t> stored = qdtest::SaveToBytes(*joint());
        const std::unique_ptr<CObj> before(joint()->Clone());
        for (bool edit : {false, true}) {
            m_Item->CreateUI(View());
            m_Sheet = m_Item->GetSheet();
            ASSERT_TRUE(m_Sheet->SetActivePage(0));
            QWidget* page = m_Sheet->GetPage(0);
            if (edit && c.typed)
                Edit(page, c.id, c.typed);
            else if (edit)
                ChooseItem(page, c.id, c.index);
            ASSERT_TRUE(m_Sheet->SetActivePage(1));
            m_Item->CreateUI(View());
            if (edit)
                EXPECT_FALSE(joint()->Comp(*before));
            else
                EXPECT_EQ(qdtest::SaveToBytes(*joint()), stored);
        }
    }
}

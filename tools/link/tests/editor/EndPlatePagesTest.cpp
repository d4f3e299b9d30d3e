// The end-plate pages and their part dialog: the fit test, the part list
// kept in place by inserts and removals, the first flange following L1, the
// extension limits, the picks, the part commands and the row bindings.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>

#include "DBolts.h"
#include "DlgEP.h"
#include "DrawingTexts.h"
#include "EditorTestSupport.h"
#include "EndPlateOracle.h"
#include "EndPlatePages.h"
#include "EndPlateParts.h"
#include "GText.h"
#include "Graph.h"
#include "GridCtrl.h"
#include "LibData.h"
#include "LibPick.h"
#include "Link_BB_HH_SR_V.h"
#include "Link_BC_HH_SR_DH.h"
#include "Link_BC_HH_SR_DV.h"
#include "Link_BC_HH_SR_SH.h"
#include "Link_BC_HH_SR_SS.h"
#include "Link_BC_HH_SR_SV.h"
#include "SBan.h"
#include "SectionPick.h"
#include "ViewPreview.h"
#include "WndData.h"

namespace {

using P = CPgEndPlate;
// Short names for the plate's part types, kept as plain ints so the tables below can store them
// and compare them with GetType().
constexpr int kFlange = CLinkBanEP::PART_FLANGE, kBolt = CLinkBanEP::PART_BOLT, kRib = CLinkBanEP::PART_RIB;

// The plate's part positions from the tension edge.
std::vector<double> Positions(const CLinkBanEP& ep)
{
    // GetPartPos() gives a part's centre measured from the edge, while Dist() gives its step from
    // the part before; tests compare positions because an edit may change steps and still leave
    // parts in place.
    std::vector<double> p;
    for (int i = 0; i < ep.GetPartNum(); ++i)
        p.push_back(ep.GetPartPos(i).toD());
    return p;
}

void ExpectPositions(const CLinkBanEP& ep, const std::vector<double>& expected)
{
    // The size is asserted first: a mismatch returns from this helper before the loop can index
    // past the shorter list. The return ends the helper, not the calling test, which goes on with
    // its next statement.
    const std::vector<double> got = Positions(ep);
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i)
        EXPECT_NEAR(got[i], expected[i], 1e-9) << "part " << i;
}

// Runs the script on the modal dialog once it shows.
void WhenPageShown(std::function<void(QWidget*)> script)
{
    // Must be called before the dialog is opened. The zero timer cannot fire until an event loop
    // runs, and the loop inside the modal call is the one that picks it up. The script is captured
    // by value because this function has returned by then.
    QTimer::singleShot(0, [script] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        script(w);
    });
}

void SetText(QWidget* w, int32_t id, const char* text)
{
    SetControlText(GetDlgItem(w, id), CString(text));
}

void ClickButton(QWidget* w, int32_t id)
{
    // The id must belong to a button. The cast result is used unchecked, so an id of another kind
    // of control would dereference null.
    dynamic_cast<QAbstractButton*>(GetDlgItem(w, id))->click();
}

// OK; a dialog that stays open is then cancelled.
void OkOrCancel(QWidget* w)
{
    // An accepted OK hides the dialog. After a refusal it is still visible, and without the reject
    // the modal call would not return and the test would hang.
    ClickButton(w, IDOK);
    if (w->isVisible())
        QMetaObject::invokeMethod(w, "reject");
}

class EndPlatePartsTest : public LinkTest {};

} // namespace

// A flange 12 thick and a stiffener 10 thick whose centre lines are 80
// apart leave R = 80 − 5 − 6 = 69 between their faces; bolt rows take half
// their diameter in whole millimetres.
TEST(EndPlatePartFit, TouchingAFacePassesWithinATenthOfAMillimetre)
{
    // Each part is type, step from the part before (from the edge for the first) and thickness.
    // Here the flange's centre lies at 40 and the stiffener's at 120.
    const std::vector<SEndPlatePart> flangeRib = {{kFlange, 40.0f, 12.0f}, {kRib, 80.0f, 10.0f}};
    // A bolt row carries thickness 0, since its half width comes from the bolt diameter passed to
    // the fit test.
    const std::vector<SEndPlatePart> boltFlange = {{kBolt, 40.0f, 0.0f}, {kFlange, 80.0f, 12.0f}};
    // k is the index the new part would take and a its centre distance from part k − 1, or from
    // the edge when k is 0. For a 20 mm bolt at k = 1, a runs from 6 + 10 = 16 to 80 − 5 − 10 =
    // 65. So 15.95 passes, being 0.05 short, and 15.8 fails, being 0.2 short.
    struct SCase {
        const std::vector<SEndPlatePart>* parts;
        int32_t d;
        int32_t k;
        bool bolt;
        // Read for a stiffener, where half of it counts on each side: 10 thick gives 6 + 5 = 11 up
        // to 80 − 5 − 5 = 70. The bolt cases leave it at 0 and use d instead.
        float T;
        float a;
        bool fits;
    } cases[] = {
        // Between the flange and the stiffener.
        {&flangeRib, 20, 1, true, 0, 16.0f, true},
        {&flangeRib, 20, 1, true, 0, 15.8f, false},
        {&flangeRib, 20, 1, true, 0, 65.0f, true},
        {&flangeRib, 20, 1, true, 0, 65.2f, false},
        {&flangeRib, 20, 1, true, 0, 15.95f, true},
        // A 21 mm bolt takes 10 mm each side, as a 20 mm one.
        {&flangeRib, 21, 1, true, 0, 16.0f, true},
        {&flangeRib, 21, 1, true, 0, 65.0f, true},
        // A stiffener takes half its thickness.
        {&flangeRib, 20, 1, false, 10.0f, 11.0f, true},
        {&flangeRib, 20, 1, false, 10.0f, 10.8f, false},
        {&flangeRib, 20, 1, false, 10.0f, 70.0f, true},
        {&flangeRib, 20, 1, false, 10.0f, 70.2f, false},
        // First on the plate: from the edge to the flange's face, 34.
        {&flangeRib, 20, 0, true, 0, 10.0f, true},
        {&flangeRib, 20, 0, true, 0, 9.8f, false},
        {&flangeRib, 20, 0, true, 0, 24.0f, true},
        {&flangeRib, 20, 0, true, 0, 24.2f, false},
        // Appended: 400 − 120 − 5 = 275 to the far edge.
        {&flangeRib, 20, 2, true, 0, 15.0f, true},
        {&flangeRib, 20, 2, true, 0, 270.0f, true},
        {&flangeRib, 20, 2, true, 0, 270.2f, false},
        // After a bolt row: its half diameter, 10, then 80 − 6 − 10 = 64.
        {&boltFlange, 20, 1, false, 8.0f, 14.0f, true},
        {&boltFlange, 20, 1, false, 8.0f, 13.8f, false},
        {&boltFlange, 20, 1, false, 8.0f, 70.0f, true},
        {&boltFlange, 20, 1, false, 8.0f, 70.2f, false},
        // No such place.
        {&flangeRib, 20, 3, true, 0, 20.0f, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "k " << c.k << " a " << c.a << " d " << c.d << " T " << c.T);
        // 400 is the plate's full length, which limits an appended part: the last centre is at
        // 120, so a 20 mm bolt can go up to 400 − 120 − 10 = 270 from it.
        EXPECT_EQ(EndPlatePartFits(*c.parts, c.d, 400.0f, c.k, c.bolt, c.T, c.a), c.fits);
    }
}

// Parts are stored as steps from one to the next, so an edit in the middle has to correct the step
// after it. Removing the row at 437 must turn the next step from 56.5 into 274 + 56.5 = 330.5, or
// the parts at 493.5 and 550 would slide towards the edge.
TEST(EndPlatePartList, InsertAndRemoveKeepTheOtherPartsInPlace)
{
    // The oracle plate: rows and flanges at 50, 106.5, 163, 437, 493.5, 550.
    struct SCase {
        const char* what;
        bool insert;
        // For an insert, the index the new part will have, so 6 appends to the six parts; for a
        // removal, the part to take out, with −1 for no selection.
        int32_t index;
        int32_t type;
        // Distance of the new part from the one before it. A row 100 after 163 lands at 263, and
        // the following step shrinks from 274 to 174 so that the next row stays at 437.
        double a;
        // The expected refusal text, or null when the removal goes through. A refused case lists
        // all six positions unchanged.
        const char* refused;
        std::vector<double> positions;
    } cases[] = {
        {"middle row removed", false, 3, 0, 0, nullptr, {50, 106.5, 163, 493.5, 550}},
        {"last row removed", false, 5, 0, 0, nullptr, {50, 106.5, 163, 437, 493.5}},
        {"first row removed", false, 0, 0, 0, nullptr, {106.5, 163, 437, 493.5, 550}},
        {"flange kept", false, 1, 0, 0, "不能删除翼缘！", {50, 106.5, 163, 437, 493.5, 550}},
        {"nothing chosen", false, -1, 0, 0, "请选中要删除的项！", {50, 106.5, 163, 437, 493.5, 550}},
        {"row inserted after part 3", true, 3, kBolt, 100, nullptr, {50, 106.5, 163, 263, 437, 493.5, 550}},
        {"stiffener first", true, 0, kRib, 20, nullptr, {20, 50, 106.5, 163, 437, 493.5, 550}},
        {"row appended", true, 6, kBolt, 40, nullptr, {50, 106.5, 163, 437, 493.5, 550, 590}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new plate for each case, so that no case starts from the parts another one has
        // changed.
        CLinkBanEP ep;
        OracleParts(ep);
        if (c.insert) {
            // The last two arguments are thickness and height. They are stored for a bolt row as
            // well as for a stiffener, which is why the checks below hold for both types.
            InsertEndPlatePart(ep, c.index, c.type, c.a, 10.0, 60.0);
            EXPECT_EQ(ep.GetType(c.index), c.type);
            EXPECT_DOUBLE_EQ(ep.GetEleT(c.index).toD(), 10.0);
            EXPECT_DOUBLE_EQ(ep.GetEleH(c.index).toD(), 60.0);
        } else {
            // Returns null on success and the refusal text otherwise. Null is mapped to an empty
            // string on both sides so that one comparison covers both outcomes.
            const char* said = RemoveEndPlatePart(ep, c.index);
            EXPECT_EQ(CString(said ? said : ""), CString(c.refused ? c.refused : ""));
        }
        ExpectPositions(ep, c.positions);
    }
}

// FirstPartDistanceForL1() returns the step for part 0, which is not necessarily the flange: the
// extension plus half the flange thickness, less the steps between part 0 and the first flange.
// With rows at 10 and 30 more and a flange 40 further on, that is 80 + 6 − (30 + 40) = 16.
TEST_F(EndPlatePartsTest, FirstFlangeStaysAtTheExtensionPlusHalfItsThickness)
{
    struct SCase {
        // The first distance, from the edge to part 0, is the one being worked out, so its value
        // here has no part in the expected result; the later steps up to the first flange do.
        std::vector<std::pair<int, double>> parts; // type, distance
        double expected;
    } cases[] = {
        {{{kFlange, 50}, {kBolt, 60}, {kFlange, 300}}, 86.0},              // flange first
        {{{kBolt, 30}, {kFlange, 50}, {kBolt, 60}, {kFlange, 300}}, 36.0}, // 80 + 6 − 50
        {{{kBolt, 10}, {kBolt, 30}, {kFlange, 40}, {kFlange, 300}}, 16.0}, // 80 + 6 − 70
    };
    for (const SCase& c : cases) {
        CLinkBanEP ep;
        for (const auto& [type, dist] : c.parts)
            ep.AddPart(type, dist, type == kFlange ? 12.0 : 0.0);
        ep.SecBan1().SetSBan(PlateOf(12.0));
        // The expected values rest on a half thickness of 6, so the test stops here if the plate
        // found for 12 mm has another thickness.
        ASSERT_DOUBLE_EQ(ep.SecBan1().GetT().toD(), 12.0);
        EXPECT_DOUBLE_EQ(FirstPartDistanceForL1(ep, 80.0), c.expected);
        // A member flange of 13 mm stood for by a 14 mm stock plate: the
        // flange's face is half its own thickness from its centre, 0.5 mm
        // nearer than the stock plate would put it.
        ep.SetMemberT(13.0, 9.0, 13.0, CPtr<CMatSteel>());
        ep.SecBan1().SetSBan(PlateOf(14.0));
        // For the case with the flange first this is 80 + 6.5 = 86.5. A result of 87 would mean
        // that half of the 14 mm plate had been used.
        EXPECT_DOUBLE_EQ(FirstPartDistanceForL1(ep, 80.0), c.expected + 0.5);
    }
}

// The dialog on a plate whose flange (12) and stiffener (10) are 80 apart,
// with M20 bolts: the new part goes after part 1 or first.
TEST_F(EndPlatePartsTest, PartDialogRefusesWhatCollidesAndGivesIndexAndDistance)
{
    CLinkBanEP ep;
    ep.AddPart(kFlange, 40.0, 12.0);
    ep.AddPart(kRib, 80.0, 10.0, 60.0);
    ep.SetL1(100.0);
    ep.SetL2(100.0);
    ep.BoltGroup().Bolt() = BoltOf(4, 20, 5);
    // The limits in the table come from a 20 mm bolt: 16 = 6 + 10 and 65 = 80 − 5 − 10. Another
    // diameter would move them all.
    ASSERT_EQ(ep.BoltGroup().Bolt().Getd(), 20);
    struct SCase {
        bool first; // "放在第一个"
        bool rib;   // "一排加劲板"
        const char* a;
        const char* said; // empty: closed with OK
        // The index the dialog should report, checked for accepted entries; the 0 in a refused
        // case is a filler.
        int32_t index;
    } cases[] = {
        {false, false, "16", "", 1},
        {false, false, "15.8", CDlgEP::kCollision, 0},
        {false, false, "65", "", 1},
        {false, false, "65.2", CDlgEP::kCollision, 0},
        {false, false, "0", CDlgEP::kNotPositive, 0},
        {false, false, "-3", CDlgEP::kNotPositive, 0},
        {true, false, "24", "", 0},
        {true, false, "45", CDlgEP::kCollision, 0},
        {false, true, "11", "", 1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.a);
        CDlgEP dlg;
        dlg.SetEndPlate(&ep);
        // Must exist before DoModal(), because the refusal is raised while the modal loop runs.
        CMessageCollector said;
        // Capturing c by reference is sound here: the script runs inside DoModal(), before this
        // pass of the loop ends.
        WhenPageShown([&c](QWidget* w) {
            auto* parts = dynamic_cast<QComboBox*>(GetDlgItem(w, CDlgEP::IDC_PART));
            ASSERT_NE(parts, nullptr);
            EXPECT_EQ(parts->count(), 2);
            // Each new dialog starts with a bolt row after part 1, so the cases that click neither
            // choice test exactly that.
            EXPECT_EQ(parts->currentText(), QString("1"));
            EXPECT_EQ(GetControlText(GetDlgItem(w, CDlgEP::IDC_DIST)), CString("75"));
            EXPECT_EQ(GetControlText(GetDlgItem(w, CDlgEP::IDC_EDGE)), CString("45"));
            // Only what the choices use is open.
            EXPECT_FALSE(GetDlgItem(w, CDlgEP::IDC_THICK)->isEnabled());
            EXPECT_FALSE(GetDlgItem(w, CDlgEP::IDC_EDGE)->isEnabled());
            if (c.rib) {
                // The choice has to come before the text, since the thickness entry is closed
                // until a stiffener is chosen.
                ClickButton(w, CDlgEP::IDC_RIB);
                EXPECT_TRUE(GetDlgItem(w, CDlgEP::IDC_THICK)->isEnabled());
                SetText(w, CDlgEP::IDC_THICK, "10");
            }
            if (c.first) {
                ClickButton(w, CDlgEP::IDC_FIRST);
                EXPECT_TRUE(GetDlgItem(w, CDlgEP::IDC_EDGE)->isEnabled());
                EXPECT_FALSE(GetDlgItem(w, CDlgEP::IDC_DIST)->isEnabled());
            }
            // The distance is typed into the entry that belongs to the choice: from the edge for a
            // first part, from the chosen part otherwise. For a first part the room ends at 40 − 6
            // − 10 = 24, so 45 collides.
            SetText(w, c.first ? CDlgEP::IDC_EDGE : CDlgEP::IDC_DIST, c.a);
            OkOrCancel(w);
        });
        // Blocks until the script above has closed the dialog.
        const int32_t result = dlg.DoModal();
        EXPECT_EQ(said.Joined(), CString(c.said));
        // A refused entry leaves the dialog open, so the script's reject ends it and there is no
        // result to read.
        if (*c.said) {
            EXPECT_EQ(result, IDCANCEL);
            continue;
        }
        ASSERT_EQ(result, IDOK);
        EXPECT_EQ(dlg.Index(), c.index);
        EXPECT_FLOAT_EQ(dlg.Distance(), static_cast<float>(std::atof(c.a)));
        EXPECT_EQ(dlg.Kind(), c.rib ? 1 : 0);
        if (c.rib) {
            EXPECT_FLOAT_EQ(dlg.Thickness(), 10.0f);
            // The script typed the thickness alone; the height of 60 comes from the dialog.
            EXPECT_FLOAT_EQ(dlg.Height(), 60.0f);
        }
    }
    // The dialog only reads the plate.
    EXPECT_EQ(ep.GetPartNum(), 2);
}

namespace {

// Tool 67 over the oracle joint with its end-plate tab shown.
class EndPlatePageTest : public EditorTest {
protected:
    // The joint is completed first and the editor opened last, so the page is filled from the
    // final joint. A fixture that needs another plate changes it in Prepare(), between the two.
    void SetUp() override
    {
        EditorTest::SetUp();
        m_Item.reset(static_cast<CLinkTool*>(CreateLinkTool(67)));
        auto& j = static_cast<CLink_BC_HH_SR_V&>(*m_Item->GetJoint());
        j.Force(LF_V) = 100e3;
        MakeOracle(j, 22.0);
        Prepare(j);
        m_Page = OpenEditor<CPgEP>();
        ASSERT_NE(m_Page, nullptr);
    }
    virtual void Prepare(CLink_BC_HH_SR_V& /*joint*/) {}

    // Reached through the sheet, the same joint the page edits, so a test sees the effect of what
    // it types.
    CLink_BC_HH_SR_V& Joint() const { return static_cast<CLink_BC_HH_SR_V&>(*m_Sheet->Joint()); }
    CLinkBanEP& Plate() const { return Joint().EndPlate(); }
    CGridCtrl& Parts() const { return *CWndData(m_Page).GetGridCtrl(P::IDC_PARTS); }
    QLineEdit* Edit(int32_t id) const { return CWndData(m_Page).GetEdit(id); }
    // Qt's setText() does not emit editingFinished, so it is emitted by hand to make the page take
    // the entry. Tests that call setText() alone leave the entry pending on purpose, to be checked
    // when the tab is left or a command is run.
    void Typed(int32_t id, const char* text) const
    {
        Edit(id)->setText(QString::fromUtf8(text));
        emit Edit(id)->editingFinished();
    }
    // The tab the tests switch to when they want the end-plate page to check its entries and be
    // left.
    int32_t ResultsTab() const { return IndexOf<CPgResult>(*m_Sheet); }

    CPgEP* m_Page = nullptr;
};

// The same with the flanges alone on the plate and a 12 mm tension flange.
class EndPlateFlangeFirstTest : public EndPlatePageTest {
protected:
    // The section must be set before Generate(), which rebuilds the plate's parts from it once the
    // old ones are cleared. Flanges of 12 mm make the expected first step a round 80 + 6 = 86.
    void Prepare(CLink_BC_HH_SR_V& j) override
    {
        j.Beam().SetSec(ISection(400, 200, 12, 12, 8), nullptr);
        j.EndPlate().ClearParts();
        j.Generate();
    }
};

} // namespace

// The page's preview draws the plate as the book's sketch does: with each
// part picked in turn, no two dimension texts read as one ("45" over "44"
// as "4445"). Read back by ezdxf, which also audits each drawing.
TEST_F(EndPlatePageTest, PreviewKeepsItsDimensionTextsApart)
{
    const qdtest::CTempFolder dir;
    std::vector<std::string> paths;
    // Rows count from 1 because row 0 of the grid is the header; row n stands for part n − 1.
    for (int32_t row = 1; row <= Plate().GetPartNum(); ++row) {
        Parts().SelectRow(row);
        const CPtr<CGraph> g = m_Page->Preview()->GetGraph();
        ASSERT_TRUE(g);
        paths.push_back(dir.File("part" + std::to_string(row) + ".dxf"));
        // WriteDxf() returns an empty string on success, so a failure shows its own text in the
        // test output.
        ASSERT_EQ(structtest::WriteDxf(g, paths.back()), "");
    }
    // All drawings are read in one call after the loop, and the results are matched to the paths
    // by index; the size check below guards that pairing.
    const std::vector<structtest::SDxfTexts> read = structtest::ReadDxfTextsOf(paths, true);
    ASSERT_EQ(read.size(), paths.size());
    for (size_t k = 0; k < read.size(); ++k) {
        EXPECT_EQ(read[k].errors, 0) << paths[k];
        std::vector<structtest::SDxfText> dims;
        for (const structtest::SDxfText& t : read[k].texts)
            if (t.layer == "Dim")
                dims.push_back(t);
        // Without a minimum count, a drawing that had lost its dimensions would pass the overlap
        // check with nothing to compare.
        EXPECT_GT(dims.size(), 5u) << paths[k];
        // Texts less than half their height apart read as one.
        EXPECT_EQ(structtest::TextOverlaps(dims, -0.25), "") << "part " << k + 1;
    }
}

TEST_F(EndPlatePageTest, GridsShowThePartsAndThePlatesOwnResults)
{
    CGridCtrl& g = Parts();
    // One row for each part plus the header.
    ASSERT_EQ(g.GetRowCount(), Plate().GetPartNum() + 1);
    EXPECT_EQ(g.GetItemText(0, 2), CString("直径(厚度×高度)[mm]"));
    const char* types[] = {"螺栓", "翼缘", "螺栓", "螺栓", "翼缘", "螺栓"};
    for (int i = 0; i < Plate().GetPartNum(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(g.GetItemText(i + 1, 0), CString(types[i]));
        EXPECT_EQ(g.GetItemText(i + 1, 1), CString::Formatted("%d", i + 1));
        // The column's meaning depends on the type: a bolt row shows its diameter, a flange its
        // thickness alone. A stiffener shows thickness × height, as \"8×60\" in the test that adds
        // one.
        if (Plate().GetType(i) == kBolt)
            EXPECT_EQ(g.GetItemText(i + 1, 2), CString("20"));
        else
            EXPECT_EQ(g.GetItemText(i + 1, 2), CString::Formatted("%.0f", Plate().GetEleT(i).toD()));
    }
    // The row pitch of the oracle, refitted by the joint to the beam's
    // library flanges.
    EXPECT_NEAR(Plate().Dist(3).toD(), 274.0, 1.0);
    // Row 4 is part 3. Its step is shown in whole millimetres, whereas the first row's step is
    // shown with one decimal, as in \"86.0\".
    EXPECT_EQ(g.GetItemText(4, 3), CString::Formatted("%.0f", Plate().Dist(3).toD()));
    EXPECT_EQ(CWndData(m_Page).GetEdit(P::IDC_L1)->text(), QString("100"));
    // The result grid lists exactly the plate's rows of the joint.
    CResultInfos rows;
    Joint().GetResultsByKey(rows, static_cast<int32_t>(Plate().GetID()), -1);
    // An empty list would make the row comparison below pass without checking anything.
    ASSERT_FALSE(rows.empty());
    CGridCtrl& results = *m_Page->Grid();
    ASSERT_EQ(results.GetRowCount(), static_cast<int32_t>(rows.size()) + 1);
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(results.GetItemText(static_cast<int32_t>(i) + 1, 0), rows[i].m_strItem);
    // Shown in the plate's own plane.
    EXPECT_EQ(Plate().GetPlane(), 2);
    // The page gives the plate the focus while it is shown; the removal test checks that leaving
    // the page takes it away again.
    EXPECT_TRUE(Plate().GetFocus());
}

TEST_F(EndPlateFlangeFirstTest, TypingL1MovesTheFirstFlangeAndL2Follows)
{
    // With the flange as part 0 there are no steps to subtract, so its distance is simply the
    // extension plus half its thickness.
    ASSERT_EQ(Plate().GetType(0), kFlange);
    ASSERT_DOUBLE_EQ(Plate().SecBan1().GetT().toD(), 12.0);
    Typed(P::IDC_L1, "80");
    EXPECT_DOUBLE_EQ(Plate().GetL1().toD(), 80.0);
    // L2 was not typed: it was equal to L1 before and moves with it.
    EXPECT_DOUBLE_EQ(Plate().GetL2().toD(), 80.0);
    EXPECT_EQ(Edit(P::IDC_L2)->text(), QString("80"));
    EXPECT_EQ(Parts().GetItemText(1, 3), CString("86.0"));
    EXPECT_DOUBLE_EQ(Plate().Dist(0).toD(), 86.0);
}

TEST_F(EndPlatePageTest, TypingL1KeepsTheFlangeBehindTheRowsBeforeIt)
{
    // Parts [row, flange at 56.5 from it, ...]: the row goes to 80 + t/2 − 56.5
    // with t the member's own flange (13), not its 14 mm stock plate.
    const double t = Plate().GetFlange1T().toD();
    ASSERT_EQ(t, 13.0);
    // Read before typing, since the joint may have refitted the spacing. With a step of 56.5 the
    // row goes to 80 + 6.5 − 56.5 = 30.
    const double flangeStep = Plate().Dist(1).toD();
    Typed(P::IDC_L1, "80");
    EXPECT_DOUBLE_EQ(Plate().Dist(0).toD(), 80.0 + t / 2.0 - flangeStep);
    EXPECT_EQ(Parts().GetItemText(1, 3), CString::Formatted("%.1f", 80.0 + t / 2.0 - flangeStep));
}

// A refused extension is said in a box and the entry goes back to the value
// last taken; the model never holds it, so the page can be left at once.
TEST_F(EndPlatePageTest, TypedExtensionsHintWhatIsWrong)
{
    // Both extensions are checked after each refusal, so a bad entry in one must not reach the
    // other either.
    for (int32_t id : {P::IDC_L1, P::IDC_L2}) {
        SCOPED_TRACE(id);
        CMessageCollector said;
        Typed(id, "-5");
        EXPECT_DOUBLE_EQ(Plate().GetL1().toD(), 100.0);
        EXPECT_DOUBLE_EQ(Plate().GetL2().toD(), 100.0);
        EXPECT_FALSE(said.Joined().IsEmpty());
        EXPECT_EQ(Edit(id)->text(), QString("100"));
    }
    // Text that is no number does nothing.
    {
        CMessageCollector said;
        Typed(P::IDC_L1, "x");
        EXPECT_DOUBLE_EQ(Plate().GetL1().toD(), 100.0);
    }
    {
        CMessageCollector said;
        // Beyond the upper limit of 300 that the next test traces.
        Typed(P::IDC_L1, "350");
        EXPECT_DOUBLE_EQ(Plate().GetL1().toD(), 100.0);
        EXPECT_EQ(said.Joined(), CString("端板的受拉端外伸尺寸太大了！"));
    }
    Typed(P::IDC_L1, "120");
    EXPECT_DOUBLE_EQ(Plate().GetL1().toD(), 120.0);
    CMessageCollector sink;
    // Switching tabs checks the entries again. It succeeds without a message because the refused
    // texts were replaced and 120 is in range.
    EXPECT_TRUE(m_Sheet->SetActivePage(ResultsTab()));
    EXPECT_EQ(sink.Joined(), CString());
}

// The entries are set without editingFinished, so the check made on leaving the tab is the one
// that judges them. Both ends carry a small tolerance or limit: −0.005 and 300 pass, −0.02 and
// 300.5 do not.
TEST_F(EndPlatePageTest, ExtensionLimitsKeepTheTab)
{
    struct SCase {
        int32_t id;
        const char* typed;
        const char* message; // null: left
    } cases[] = {
        {P::IDC_L1, "300", nullptr},
        {P::IDC_L1, "300.5", "端板的受拉端外伸尺寸太大了！"},
        {P::IDC_L1, "-0.005", nullptr},
        {P::IDC_L1, "-0.02", "端板的受拉端外伸尺寸不得小于零！"},
        {P::IDC_L1, "abc", "请输入数值！"},
        {P::IDC_L2, "300.5", "端板的受压端外伸尺寸太大了！"},
        {P::IDC_L2, "-0.02", "端板的受压端外伸尺寸不得小于零！"},
        {P::IDC_LATERAL, "300", nullptr},
        {P::IDC_LATERAL, "300.5", "端板横向外伸尺寸太大了！"},
        {P::IDC_LATERAL, "-0.02", "端板横向外伸尺寸不得小于零！"},
    };
    const int32_t tab = IndexOf<CPgEP>(*m_Sheet);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case must start on the end-plate tab, because the one before it ends on the results
        // tab.
        ASSERT_TRUE(m_Sheet->SetActivePage(tab));
        Edit(c.id)->setText(QString::fromUtf8(c.typed));
        CMessageCollector sink;
        // SetActivePage() returns false when the page refuses to be left, so the result is true
        // exactly for the cases without a message.
        EXPECT_EQ(m_Sheet->SetActivePage(ResultsTab()), c.message == nullptr);
        EXPECT_EQ(sink.Joined(), CString(c.message ? c.message : ""));
        if (!c.message && c.id == P::IDC_L1) {
            // The accepted value is stored as typed: −0.005 stays −0.005 and is not raised to
            // zero.
            EXPECT_NEAR(Plate().GetL1().toD(), std::atof(c.typed), 1e-6);
        }
        if (!c.message && c.id == P::IDC_LATERAL) {
            // The lateral extension is entered for one side and the plate stores the sum of both:
            // 300 typed gives 600.
            EXPECT_NEAR(Plate().GetExtraWidth().toD(), 2.0 * std::atof(c.typed), 1e-6);
        }
        // Puts a valid value back, otherwise the refused text would still hold the tab and spoil
        // the next case. The lateral entry starts from 0, the other two from 100.
        Edit(c.id)->setText(c.id == P::IDC_LATERAL ? "0" : "100");
        ASSERT_TRUE(m_Sheet->SetActivePage(ResultsTab()));
    }
}

TEST_F(EndPlatePageTest, RemoveNeedsARowThatIsNoFlange)
{
    CGridCtrl& g = Parts();
    {
        CMessageCollector sink;
        // No row has been selected yet, so the command has no part to act on.
        m_Page->SendMessage(WM_COMMAND, P::IDC_REMOVE, 0);
        EXPECT_EQ(sink.Joined(), CString("请选中要删除的项！"));
    }
    // Row 2 is part 1, the first flange. Selecting it makes it the plate's current part, the one
    // the remove command acts on.
    g.SelectRow(2);
    EXPECT_EQ(Plate().GetCurEle(), 1);
    {
        CMessageCollector sink;
        m_Page->SendMessage(WM_COMMAND, P::IDC_REMOVE, 0);
        EXPECT_EQ(sink.Joined(), CString("不能删除翼缘！"));
    }
    EXPECT_EQ(Plate().GetPartNum(), 6);
    // The middle row (part 4): the flange after it stays where it was.
    const std::vector<double> before = Positions(Plate());
    g.SelectRow(4);
    EXPECT_EQ(Plate().GetCurEle(), 3);
    {
        CMessageCollector sink;
        m_Page->SendMessage(WM_COMMAND, P::IDC_REMOVE, 0);
        EXPECT_EQ(sink.Joined(), CString());
    }
    ExpectPositions(Plate(), {before[0], before[1], before[2], before[4], before[5]});
    // Five parts are left, plus the header.
    EXPECT_EQ(g.GetRowCount(), 6);
    std::vector<int32_t> sel;
    g.GetSel(sel);
    // The selection moves to row 3, the part just before the removed one.
    EXPECT_EQ(sel, std::vector<int32_t>{3});
    // Leaving the page: no part is current, the plate has no focus.
    ASSERT_TRUE(m_Sheet->SetActivePage(ResultsTab()));
    EXPECT_EQ(Plate().GetCurEle(), -1);
    EXPECT_FALSE(Plate().GetFocus());
}

TEST_F(EndPlatePageTest, AddedPartKeepsTheNextInPlaceAndCancelAddsNothing)
{
    // Taken from the plate, not written as constants, because the joint refits the spacing to the
    // beam's flanges.
    const std::vector<double> before = Positions(Plate());
    // Cancelled: nothing changes.
    WhenPageShown([](QWidget* w) { QMetaObject::invokeMethod(w, "reject"); });
    // The command opens the dialog and returns once it is closed, so the script has to be queued
    // before it is sent.
    m_Page->SendMessage(WM_COMMAND, P::IDC_ADD, 0);
    ExpectPositions(Plate(), before);
    // A stiffener 40 after part 3 (a row at 163), before the row at 437.
    WhenPageShown([](QWidget* w) {
        ClickButton(w, CDlgEP::IDC_RIB);
        // The list index counts from 0, so 2 chooses part 3.
        CWndData(w).SetCurSel(CDlgEP::IDC_PART, 2);
        SetText(w, CDlgEP::IDC_DIST, "40");
        OkOrCancel(w);
    });
    m_Page->SendMessage(WM_COMMAND, P::IDC_ADD, 0);
    ASSERT_EQ(Plate().GetPartNum(), 7);
    EXPECT_EQ(Plate().GetType(3), kRib);
    // The script types nothing but the distance; 8 and 60 are the values the dialog offers.
    EXPECT_DOUBLE_EQ(Plate().GetEleT(3).toD(), 8.0);
    EXPECT_DOUBLE_EQ(Plate().GetEleH(3).toD(), 60.0);
    EXPECT_NEAR(Plate().GetPartPos(3).toD(), before[2] + 40.0, 1e-9);
    // The former part 3 is now part 4 at its old position: its step has shrunk by the 40 taken up
    // by the stiffener.
    EXPECT_NEAR(Plate().GetPartPos(4).toD(), before[3], 1e-9);
    EXPECT_EQ(Parts().GetItemText(4, 0), CString("加劲板"));
    EXPECT_EQ(Parts().GetItemText(4, 2), CString("8×60"));
    std::vector<int32_t> sel;
    Parts().GetSel(sel);
    // The new part's row is selected, index 3 being row 4.
    EXPECT_EQ(sel, std::vector<int32_t>{4});
}

TEST_F(EndPlatePageTest, SymmetricLayoutAsksFirst)
{
    // Typing L2 leaves L1 at 100, so the plate becomes asymmetric and the mirror command has
    // something to change.
    Typed(P::IDC_L2, "60");
    ASSERT_DOUBLE_EQ(Plate().GetL2().toD(), 60.0);
    {
        // The collector answers the question box with the values it is given, here No, which must
        // leave L2 at 60.
        CMessageCollector sink({IDNO});
        m_Page->SendMessage(WM_COMMAND, P::IDC_MIRROR, 0);
        EXPECT_TRUE(sink.Said(P::kAskMirror));
    }
    EXPECT_DOUBLE_EQ(Plate().GetL2().toD(), 60.0);
    {
        CMessageCollector sink({IDYES});
        m_Page->SendMessage(WM_COMMAND, P::IDC_MIRROR, 0);
    }
    // Mirroring copies the tension side over: L2 takes L1's 100.
    EXPECT_DOUBLE_EQ(Plate().GetL2().toD(), 100.0);
    EXPECT_EQ(Edit(P::IDC_L2)->text(), QString("100"));
}

TEST_F(EndPlatePageTest, BoltPickTakesTheLibrarysCurrentBoltAndCancelKeepsIt)
{
    auto* libs = GetLibData<CDBoltLibs>(kToolBolts);
    const CPtr<CDBolts> lib = libs->GetDBolts(4);
    CPtr<CDBolt> m24;
    for (auto it = lib->GetBeginDBolt(); it != lib->GetEndDBolt(); ++it)
        if ((*it)->Getd() == 24)
            m24 = *it;
    ASSERT_TRUE(m24);
    // The cancelled pass has to come first: it expects the original 20 mm bolt, which the accepted
    // pass replaces with 24.
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        CString title;
        // Stands in for the library dialog. The lambda holds references to locals of this pass, so
        // the previous handler is put back before they go out of scope.
        const FLibDialog previous = SetLibDialog([&](int32_t tool, int32_t mode, const CString& t) {
            EXPECT_EQ(tool, kToolBolts);
            EXPECT_EQ(mode, 3);
            title = t;
            // The plate's own library is current when the dialog opens.
            EXPECT_EQ(libs->GetCurDBolts()->GetID(), lib->GetID());
            // The choice is handed over as the library's current bolt. It is set in the cancelled
            // pass too, which shows that the page takes it on a true result and not merely because
            // it is current.
            lib->SetCurDBolt(m24->GetID());
            return ok;
        });
        m_Page->SendMessage(WM_COMMAND, P::IDC_BOLT_PICK, 0);
        SetLibDialog(previous);
        EXPECT_EQ(title, CString("端板螺栓选择"));
        EXPECT_EQ(Plate().BoltGroup().Bolt().Getd(), ok ? 24 : 20);
    }
    EXPECT_EQ(CWndData(m_Page).GetStatic(P::IDC_BOLT_TEXT)->text().toStdString(),
              Plate().BoltGroup().Bolt().GetDesc().str());
}

TEST_F(EndPlatePageTest, PlatePicksAndTheirCancel)
{
    const CPtr<CSBan> p20 = PlateOf(20.0), p16 = PlateOf(16.0);
    ASSERT_TRUE(p20 && p16);
    // Part 0 is a bolt row: the flange stiffener may be picked.
    EXPECT_TRUE(CWndData(m_Page).GetButton(P::IDC_RIB_PICK)->isEnabled());
    struct SCase {
        int32_t button;
        // The plate the button is meant to change: the end plate itself or the stiffener at the
        // top flange.
        CLinkBanBase* plate;
        CPtr<CSBan> chosen;
    } cases[] = {{P::IDC_PLATE_PICK, &Plate(), p20},
                 {P::IDC_PLATE_PICK, &Plate(), CPtr<CSBan>()},
                 {P::IDC_RIB_PICK, &Joint().TopRib(), p16},
                 {P::IDC_RIB_PICK, &Joint().TopRib(), CPtr<CSBan>()}};
    for (const SCase& c : cases) {
        // Read anew for each case, since a cancel follows an accepted pick and must keep that
        // pick, not the plate the test began with.
        const CPtr<CSBan> before = c.plate->GetSBan();
        CString title;
        const FPlateChooser previous =
            SetPlateChooser([&](QWidget*, const CPtr<CSBans>&, const CPtr<CSBan>&, const CString& t) {
                // A null plate returned from the chooser stands for a cancel.
                title = t;
                return c.chosen;
            });
        m_Page->SendMessage(WM_COMMAND, c.button, 0);
        SetPlateChooser(previous);
        EXPECT_EQ(title, CString("节点端部所用板件选择"));
        // Compares pointers: the plate must hold the very record chosen, not one of equal
        // thickness.
        EXPECT_EQ(c.plate->GetSBan().get(), c.chosen ? c.chosen.get() : before.get());
    }
}

TEST_F(EndPlatePageTest, LibraryDesignFreesTheBoltAndFixesItAgain)
{
    // The plate's bolt is a record of its own; the design that may choose
    // among the library's bolts takes one of the library.
    ASSERT_TRUE(Plate().GetFix());
    // Kept to tell by pointer whether the bolt record has been replaced.
    const CPtr<CDBolt> own = Plate().BoltGroup().Bolt().GetDBolt();
    {
        CMessageCollector sink({IDNO});
        m_Page->SendMessage(WM_COMMAND, P::IDC_LIBDESIGN, 0);
        // The question is the sole message, so answering No starts nothing that would report.
        EXPECT_EQ(sink.Joined(), CString(P::kAskLibDesign));
    }
    EXPECT_EQ(Plate().BoltGroup().Bolt().GetDBolt().get(), own.get());
    {
        // Yes answers the question; OK is ready for a further box.
        CMessageCollector sink({IDYES, IDOK});
        m_Page->SendMessage(WM_COMMAND, P::IDC_LIBDESIGN, 0);
        EXPECT_TRUE(sink.Said(P::kAskLibDesign));
    }
    // The design frees the bolt while it chooses, and the plate must be fixed again at the end.
    EXPECT_TRUE(Plate().GetFix());
    EXPECT_NE(Plate().BoltGroup().Bolt().GetDBolt().get(), own.get());
    // An invalid input stops before any design.
    Edit(P::IDC_L1)->setText("400");
    {
        // 400 is above the limit of 300 and was set without editingFinished, so the command itself
        // has to check the entries. The plate stays fixed because the check comes before the bolt
        // is freed.
        CMessageCollector sink({IDYES});
        m_Page->SendMessage(WM_COMMAND, P::IDC_LIBDESIGN, 0);
        EXPECT_TRUE(sink.Said("端板的受拉端外伸尺寸太大了！"));
    }
    EXPECT_TRUE(Plate().GetFix());
}

TEST_F(EditorTest, EndPlatePagesAreBoundPerJointType)
{
    struct SCase {
        int32_t tool;
        // Gives the stiffener the page should edit. Where it is null the page must be the plain
        // one, not a CPgEP, and report no stiffener.
        std::function<CLinkBanBase*(CLinkBase&)> rib; // null: CPgEP1
        bool secondExtension;
    } cases[] = {
        {67, [](CLinkBase& j) { return &static_cast<CLink_BC_HH_SR_V&>(j).TopRib(); }, true},
        {93, [](CLinkBase& j) { return &static_cast<CLink_BC_HH_SR_V&>(j).TopRib(); }, true},
        {68, [](CLinkBase& j) { return &static_cast<CLink_BC_HH_SR_SV&>(j).UpperRib(); }, true},
        {69, [](CLinkBase& j) { return &static_cast<CLink_BC_HH_SR_SH&>(j).BeamRib(); }, true},
        {70, [](CLinkBase& j) { return &static_cast<CLink_BC_HH_SR_SS&>(j).UpperRib(); }, true},
        {72, [](CLinkBase& j) { return &static_cast<CLink_BC_HH_SR_DH&>(j).RightRib(); }, false},
        {114, [](CLinkBase& j) { return &static_cast<CLink_BB_HH_SR_V&>(j).UpperRib(); }, true},
        {73, nullptr, false},
        {74, nullptr, true},
        {79, nullptr, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.tool);
        // Owns the sheet, and the references below point into it, so it has to live until the end
        // of the pass.
        std::unique_ptr<CLinkTool> item = Open(c.tool);
        ASSERT_TRUE(item);
        CShBase& sheet = *item->GetSheet();
        CLinkBase& joint = *sheet.Joint();
        // Looked up by the base type so that both kinds of page are found; the cast below then
        // tells them apart.
        auto* page = PageOf<CPgEndPlate>(sheet);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(dynamic_cast<CPgEP*>(page) != nullptr, static_cast<bool>(c.rib));
        EXPECT_EQ(page->EndPlate(), &static_cast<CLinkBeamSecILinkBanEP&>(joint).EndPlate());
        EXPECT_EQ(page->Stiffener(), c.rib ? c.rib(joint) : nullptr);
        EXPECT_EQ(page->SecondExtension(), c.secondExtension);
        ASSERT_TRUE(sheet.SetActivePage(IndexOf<CPgEndPlate>(sheet)));
        EXPECT_EQ(page->ResultKeys(), std::vector<int32_t>{static_cast<int32_t>(page->EndPlate()->GetID())});
        // A joint without a second extension still shows the L2 entry, but closed to input.
        EXPECT_EQ(CWndData(page).GetEdit(P::IDC_L2)->isEnabled(), c.secondExtension);
        EXPECT_EQ(CWndData(page).GetCtlWnd(P::IDC_DESIGN)->property("text").toString(), QString("按选定螺栓设计"));
    }
}

TEST_F(EditorTest, BothSidedColumnTopEditsEachEndPlateOnItsOwnTab)
{
    std::unique_ptr<CLinkTool> item = Open(71);
    ASSERT_TRUE(item);
    CShBase& sheet = *item->GetSheet();
    auto& joint = static_cast<CLink_BC_HH_SR_DV&>(*sheet.Joint());
    // Gathered in tab order, which the checks below rely on: the joint's own plate comes first,
    // the left plate second.
    std::vector<CPgEP*> pages;
    for (int32_t i = 0; i < sheet.GetPageCount(); ++i)
        if (auto* p = dynamic_cast<CPgEP*>(sheet.GetPage(i)))
            pages.push_back(p);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0]->EndPlate(), &joint.EndPlate());
    EXPECT_EQ(pages[0]->Stiffener(), &joint.Rib(0));
    EXPECT_EQ(pages[1]->EndPlate(), joint.GetSecondPlate());
    // The second plate and the left plate must be one object, so both ways of reaching it are
    // checked.
    EXPECT_EQ(pages[1]->EndPlate(), &joint.LeftPlate());
    EXPECT_EQ(pages[1]->Stiffener(), &joint.Rib(3));
    // Typed on the second tab, the left plate takes it.
    ASSERT_TRUE(sheet.SetActivePage(2));
    auto* l1 = CWndData(pages[1]).GetEdit(P::IDC_L1);
    l1->setText("90");
    // setText() alone would not make the page take the value.
    emit l1->editingFinished();
    EXPECT_DOUBLE_EQ(joint.LeftPlate().GetL1().toD(), 90.0);
    // The other plate must not follow: a page bound to the wrong plate would put the 90 here.
    EXPECT_NE(joint.EndPlate().GetL1().toD(), 90.0);
}

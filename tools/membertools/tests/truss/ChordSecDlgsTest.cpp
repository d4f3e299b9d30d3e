// The truss tools' section dialogs: the floor truss chord's profile table
// checked against its own areas and inertias, and the choices run as the
// engineer runs them on the section the geometry page hands over.
#include <QApplication>

#include <cmath>

#include "LibData.h"
#include "Mats.h"
#include "MemberToolsTestSupport.h"
#include "ChordSecDlgs.h"
#include "ReportView.h"
#include "SecGeneral.h"
#include "SecRect.h"
#include "SecT.h"
#include "SecU.h"

using namespace mttest;

namespace {

enum : int32_t { THICK = 24076, STEEL = 21015, REPORT = 24037, CHORD_THICK = 24075, TYPE = 23159 };
enum : int { T = 2, A = 28, AX = 29, AY = 30, IX = 31, IY = 32, WX = 42, RX = 46, RY = 47 };

class TrussSectionDialogs : public ProjectTest {
protected:
    // A top chord section of thickness t in the library's steel of the id.
    std::unique_ptr<CSecBase> Chord(double t, int64_t steel)
    {
        auto sec = std::make_unique<CSecGeneral>();
        sec->Set(T, t);
        sec->SetMat(CPtr<CMat>(GetLibData<CMats>(QD_TOOL_MATS)->GetMatSteel(steel)));
        return sec;
    }
};

} // namespace

// A profile that keeps its shape as it thickens keeps its radii of
// gyration: every row's radii belong to its own A and I (the printed table's
// ix 32.1 and 36.6 for 3.5 and 4.0 mm understate the slenderness by up to a
// quarter, its Iy contradict its own iy).
TEST(PlankoraTable, RadiiBelongToTheRowsOwnAreaAndInertia)
{
    const double iy = std::sqrt(77800.0 / 361.3);
    EXPECT_NEAR(iy, 14.67, 0.005);
    struct SCase {
        double t, A, Ix, Wx, Iy;
    } rows[] = {
        {2.3, 361.3, 275000, 4910.714285714285, 77800},
        {3.0, 483.9, 366000, 6535.714285714285, 104200},
        {3.5, 564.6, 427000, 7625, 121577},
        {4.0, 643.5, 487000, 8696.42857142857, 138567},
    };
    for (int32_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const SPlankoraRow& r = PlankoraRow(i);
        EXPECT_DOUBLE_EQ(r.t, rows[i].t);
        EXPECT_DOUBLE_EQ(r.A, rows[i].A);
        EXPECT_DOUBLE_EQ(r.Ix, rows[i].Ix);
        EXPECT_NEAR(r.Wx, rows[i].Wx, 1e-9);
        EXPECT_NEAR(r.Iy, rows[i].Iy, 1.0);
        EXPECT_NEAR(r.ix * r.ix * r.A, r.Ix, 1e-6 * r.Ix);
        EXPECT_NEAR(r.iy * r.iy * r.A, r.Iy, 1e-6 * r.Iy);
        EXPECT_NEAR(r.iy, iy, 1e-9);
        EXPECT_NEAR(r.ix, 27.5, 0.1);
    }
}

TEST_F(TrussSectionDialogs, OpensOnTheSectionsThicknessAndSteel)
{
    struct SCase {
        double t;
        int64_t steel;
        int32_t thick, steelItem;
    } cases[] = {
        {3.5, 3, 2, 2}, // Q390
        {2.5, 2, 0, 1}, // no such thickness: the first
        {4.0, 5, 3, 0}, // HPB235: the first steel
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.t);
        auto sec = Chord(c.t, c.steel);
        CDlgPlankoraSec dlg;
        dlg.m_pSec = sec.get();
        WhenShown([&](QWidget* w) {
            EXPECT_EQ(Chosen(w, THICK), c.thick);
            EXPECT_EQ(Chosen(w, STEEL), c.steelItem);
            auto* report = dynamic_cast<CReportView*>(Ctl(w, REPORT));
            ASSERT_NE(report, nullptr);
            EXPECT_FALSE(report->toPlainText().isEmpty());
            // Opening rewrites nothing.
            EXPECT_DOUBLE_EQ(sec->Get(T).toD(), c.t);
            Click(w, IDCANCEL);
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    }
}

TEST_F(TrussSectionDialogs, ChoicesWriteTheRowAndTheSteel)
{
    auto sec = Chord(2.5, 5);
    CDlgPlankoraSec dlg;
    dlg.m_pSec = sec.get();
    WhenShown([&](QWidget* w) {
        Choose(w, THICK, 1);
        // Written at once.
        EXPECT_NEAR(sec->Get(IY).toD(), 104200.0, 1.0);
        EXPECT_NEAR(sec->Get(WX).toD(), 6535.714285714285, 1e-6);
        Choose(w, THICK, 2);
        Click(w, IDOK);
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    const SPlankoraRow& r = PlankoraRow(2);
    const std::pair<int, double> want[] = {{T, 3.5},   {A, 564.6}, {AX, 564.6}, {AY, 564.6}, {IX, 427000.0},
                                           {WX, 7625}, {IY, r.Iy}, {RX, r.ix},  {RY, r.iy}};
    for (const auto& [id, value] : want)
        EXPECT_NEAR(sec->Get(id).toD(), value, 1e-6) << id;
    EXPECT_NEAR(sec->Get(RX).toD(), std::sqrt(427000.0 / 564.6), 1e-9);
    // HPB235 was shown as Q235B: OK gives the section the library's steel 1.
    ASSERT_TRUE(sec->GetMat());
    EXPECT_EQ(sec->GetMat()->GetID(), 1);
    EXPECT_EQ(sec->GetMat()->GetName(), CString("Q235"));
}

TEST_F(TrussSectionDialogs, PurlinTrussChordThicknessFixesItsHeight)
{
    struct SCase {
        double t;
        int64_t steel;
        int32_t thick, steelItem;
    } cases[] = {
        {3.0, 1, 5, 0},
        // Not listed: 2.5, the height untouched until a choice is made.
        {2.2, 2, 3, 1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.t);
        auto sec = std::make_unique<CSecU>();
        sec->Set(2, c.t);
        sec->Set(0, 100.0);
        sec->SetMat(CPtr<CMat>(GetLibData<CMats>(QD_TOOL_MATS)->GetMatSteel(c.steel)));
        CDlgTegmoraSec dlg;
        dlg.m_pSec = sec.get();
        WhenShown([&](QWidget* w) {
            EXPECT_EQ(Chosen(w, CHORD_THICK), c.thick);
            EXPECT_EQ(Chosen(w, STEEL), c.steelItem);
            EXPECT_DOUBLE_EQ(sec->Get(0).toD(), 100.0);
            Click(w, IDOK);
        });
        ASSERT_EQ(dlg.DoModal(), IDOK);
        // OK writes the entry shown.
        EXPECT_DOUBLE_EQ(sec->Get(2).toD(), c.thick == 5 ? 3.0 : 2.5);
        EXPECT_DOUBLE_EQ(sec->Get(0).toD(), c.thick == 5 ? 60.0 : 59.5);
    }
    auto sec = std::make_unique<CSecU>();
    CDlgTegmoraSec dlg;
    dlg.m_pSec = sec.get();
    WhenShown([&](QWidget* w) {
        Choose(w, CHORD_THICK, 12);
        Choose(w, STEEL, 1);
        Click(w, IDOK);
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_DOUBLE_EQ(sec->Get(2).toD(), 4.75);
    EXPECT_DOUBLE_EQ(sec->Get(0).toD(), 61.75);
    EXPECT_EQ(sec->GetMat()->GetID(), 2);
}

TEST_F(TrussSectionDialogs, EndMemberSwitchesBetweenDefaultRectangleAndT)
{
    auto t = std::make_unique<CSecT>();
    t->Set(0, 123.0);
    CDlgEndSecType dlg;
    dlg.m_pSec = t->CloneShared();
    const CSecT fresh;
    WhenShown([&](QWidget* w) {
        EXPECT_EQ(Chosen(w, TYPE), 1);
        Choose(w, TYPE, 0);
        EXPECT_EQ(dlg.m_pSec->GetType(), CString("Sec.Base.Rect"));
        // Back to a T: a default one, not the one the dialog started with.
        Choose(w, TYPE, 1);
        EXPECT_EQ(dlg.m_pSec->GetType(), t->GetType());
        EXPECT_DOUBLE_EQ(dlg.m_pSec->Get(0).toD(), fresh.Get(0).toD());
        Click(w, IDOK);
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_NE(dlg.m_pSec->Get(0).toD(), 123.0);

    CDlgEndSecType rect;
    rect.m_pSec = CPtr<CSecBase>(new CSecRect);
    WhenShown([&](QWidget* w) {
        EXPECT_EQ(Chosen(w, TYPE), 0);
        Click(w, IDCANCEL);
    });
    EXPECT_EQ(rect.DoModal(), IDCANCEL);
}

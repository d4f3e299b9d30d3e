// One rule for every kind of window that edits values (FieldRuleSupport.h):
// the design pages, the drawing page's grid and a modal dialog. The joint
// pages keep it too (the joint editor's own test, in its program).
#include <QLineEdit>

#include <functional>
#include <string>

#include "CraneSheet.h"
#include "FieldRuleSupport.h"
#include "GridCtrl.h"
#include "MemberToolsTestSupport.h"
#include "WidgetsTestSupport.h"
#include "WindDialogs.h"
#include "WndData.h"
#include "crane/CraneTestSupport.h"

using namespace mttest;

namespace {

using wt::EditIn;
using wt::ExpectTheRule;
using wt::TypeInto;

class FieldRule : public SheetTest<CSH_CraneBeam> {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        OpenTool(210);
        cranetest::SetWeldedI(m_Sheet->GetDesign(), 1000, 300, 300, 10, 20, 20);
        m_Sheet->GetDesign().m_Detail.SetPlotInfo(0);
    }
    int32_t TabOf(QWidget* page) const
    {
        for (int32_t i = 0; i < m_Sheet->GetPageCount(); ++i)
            if (m_Sheet->GetPage(i) == page)
                return i;
        return -1;
    }
};

} // namespace

TEST_F(FieldRule, EveryKindOfWindowTakesAFinishedEntryAndGivesARefusedOneBack)
{
    // Design pages: the crane beam's span (12000 mm), then the calculation
    // length the span sets (up to twice it) with the page's tab left, and a
    // rule that follows the section (d2 at most half the 300 mm top flange).
    const struct {
        const char* kind;
        CPgDesign* page;
        int32_t id;
        bool byTab; // finished by leaving the tab, else the edit
        const char* refused;
        const char* said;
        const char* accepted;
        double value;
    } pages[] = {
        {"design page", &m_Sheet->m_Load, CPgCraneBeamLoad::IDC_SPAN, false, "abc", "吊车梁跨度输入不对！", "15000",
         15000.0},
        {"design page, its tab left", &m_Sheet->m_Load, CPgCraneBeamLoad::IDC_OUTLEN, true, "30001",
         "吊车梁计算跨度太大了！", "20000", 20000.0},
        {"design page, a rule of the section", &m_Sheet->m_Sec, CPgCraneBeamSec::IDC_D2, false, "150.5",
         "附加螺栓孔直径太大了！", "22", 22.0},
    };
    for (const auto& c : pages) {
        CPgDesign& page = *c.page;
        const int32_t tab = TabOf(&page);
        ASSERT_EQ(ShowTab(m_Sheet, tab), tab);
        QLineEdit* edit = EditIn(&page, c.id);
        ASSERT_NE(edit, nullptr);
        const bool byTab = c.byTab;
        ExpectTheRule({c.kind, [edit](const char* t) { TypeInto(edit, t); },
                       [this, edit, tab, byTab](const char* t) {
                           if (edit->text() != QString::fromUtf8(t))
                               TypeInto(edit, t);
                           if (!byTab) {
                               emit edit->editingFinished();
                           } else if (ShowTab(m_Sheet, tab + 1) == tab + 1) {
                               ShowTab(m_Sheet, tab);
                           }
                       },
                       [&page, &c] {
                           double v = 0.0;
                           EXPECT_TRUE(page.Table().GetValue(c.id, v));
                           return v;
                       },
                       [edit] { return edit->text().toStdString(); }, c.refused, c.said, c.accepted, c.value});
    }
    // A drawing page's grid: the flat support's base plate length (520 mm).
    {
        CPgCraneBeamPlot& page = m_Sheet->m_Plot;
        ASSERT_EQ(ShowTab(m_Sheet, TabOf(&page)), TabOf(&page));
        const int32_t row = page.RowOf("底板长度H(mm)");
        ASSERT_GT(row, 0);
        ExpectTheRule({"drawing page", nullptr, [&page, row](const char* t) { page.Grid()->CommitEdit(row, 2, t); },
                       [&page] { return page.Data().v[PV_FSLENGTH]; },
                       [&page, row] { return page.Grid()->GetItemText(row, 2).str(); }, "100",
                       "平板支座底板高度太小了，修改无效!", "600", 600.0});
        // A scale: the part before the point, held to its rule first.
        const int32_t scale = page.RowOf("梁高方向比例1:");
        ASSERT_GT(scale, 0);
        ExpectTheRule({"drawing page, a whole number", nullptr,
                       [&page, scale](const char* t) { page.Grid()->CommitEdit(scale, 2, t); },
                       [&page] { return static_cast<double>(page.Data().sw[PS_SCALEH]); },
                       [&page, scale] { return page.Grid()->GetItemText(scale, 2).str(); }, "0.5",
                       "梁宽方向的画图比例不能小于1，修改无效!", "2.9", 2.0});
    }
    // A modal dialog: the reference height of μz (0 m; the end height
    // starts at 10 m and may not be below it). Its finish is OK.
    {
        enum : int32_t { IDC_REFHEIGHT = 21049 };
        CDlgWindHeightCoef dlg(nullptr);
        bool ran = false;
        wt::WhenShown([&](QWidget* w) {
            ran = true;
            QLineEdit* ref = EditIn(w, IDC_REFHEIGHT);
            ASSERT_NE(ref, nullptr);
            const auto type = [ref](const char* t) { TypeInto(ref, t); };
            const auto ok = [&dlg](const char*) { dlg.SendMessage(WM_COMMAND, IDOK, 0); };
            const auto held = [&dlg] { return dlg.m_fRefHeight; };
            const auto shown = [ref] { return ref->text().toStdString(); };
            ExpectTheRule({"modal dialog, no number", type, ok, held, shown, "abc",
                           "参考点高度：输入数据不合法，请检查数据！", nullptr, 0.0});
            ExpectTheRule({"modal dialog, the dialog's own check", type, ok, held, shown, "20",
                           "终点高度必须大于参考点高度！", "5", 5.0});
            EXPECT_FALSE(w->isVisible()) << "an accepted OK closes";
            if (w->isVisible())
                QMetaObject::invokeMethod(w, "reject");
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_TRUE(ran);
    }
}

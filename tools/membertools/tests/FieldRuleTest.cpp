// One rule for every kind of window that edits values: what is typed is not
// taken until its entry is finished (the edit left, a grid cell's edit
// ended, a dialog's OK); a finished entry is taken; a refused one is said in
// the engineer's words and the window keeps, and shows, the value it took
// last.
#include <QLineEdit>

#include <functional>
#include <string>

#include "CraneSheet.h"
#include "GridCtrl.h"
#include "MemberToolsTestSupport.h"
#include "WidgetsTestSupport.h"
#include "WindDialogs.h"
#include "WndData.h"
#include "crane/CraneTestSupport.h"

using namespace mttest;

namespace {

// One field of a window, and how an entry reaches it.
struct SWindowField {
    const char* kind;
    // Puts the text into the control as typed, unfinished; null where the
    // window takes a whole entry at once (a grid cell).
    std::function<void(const char*)> type;
    // Finishes the entry of the text.
    std::function<void(const char*)> finish;
    std::function<double()> held;       // what the window has taken
    std::function<std::string()> shown; // what its control shows
    const char* refused;
    const char* said;
    const char* accepted; // null: the refusal alone
    double acceptedValue;
};

QLineEdit* EditIn(QWidget* w, int32_t id)
{
    auto* edit = dynamic_cast<QLineEdit*>(GetDlgItem(w, id));
    EXPECT_NE(edit, nullptr) << id;
    return edit;
}

void TypeInto(QLineEdit* edit, const char* text)
{
    const QString all = QString::fromUtf8(text);
    edit->clear();
    for (int n = 1; n <= all.size(); ++n) {
        edit->setText(all.left(n));
        emit edit->textEdited(edit->text());
    }
}

// The rule over one field: a refused entry first (said, the value and the
// text as they were), then an accepted one (typed: not yet taken; finished:
// taken, nothing said).
void ExpectTheRule(const SWindowField& f)
{
    SCOPED_TRACE(f.kind);
    const double before = f.held();
    const std::string shown = f.shown();
    {
        CMessageCollector sink;
        if (f.type)
            f.type(f.refused);
        EXPECT_EQ(sink.Joined(), CString()) << "said while typing";
        EXPECT_EQ(f.held(), before) << "taken while typing";
        f.finish(f.refused);
        EXPECT_EQ(sink.Joined(), CString(f.said));
        EXPECT_EQ(f.held(), before) << "a refused value kept";
        EXPECT_EQ(f.shown(), shown) << "a refused value left in its control";
    }
    if (!f.accepted)
        return;
    CMessageCollector sink;
    if (f.type) {
        f.type(f.accepted);
        EXPECT_EQ(f.held(), before) << "taken before the entry was finished";
    }
    f.finish(f.accepted);
    EXPECT_EQ(sink.Joined(), CString());
    EXPECT_DOUBLE_EQ(f.held(), f.acceptedValue);
}

class FieldRule : public SheetTest<CSH_CraneBeam> {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        OpenTool(210);
        cranetest::SetWeldedI(m_Sheet->GetDesign(), 1000, 300, 300, 10, 20, 20);
        m_Sheet->GetDesign().SetPlotInfo(0);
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
    // A design page: the crane beam's span (12000 mm).
    {
        CPgCraneBeamLoad& page = m_Sheet->m_Load;
        ASSERT_EQ(ShowTab(m_Sheet, TabOf(&page)), TabOf(&page));
        QLineEdit* span = EditIn(&page, CPgCraneBeamLoad::IDC_SPAN);
        ASSERT_NE(span, nullptr);
        ExpectTheRule({"design page", [span](const char* t) { TypeInto(span, t); },
                       [span](const char* t) {
                           if (span->text() != QString::fromUtf8(t))
                               TypeInto(span, t);
                           emit span->editingFinished();
                       },
                       [&page] {
                           double v = 0.0;
                           EXPECT_TRUE(page.Table().GetValue(CPgCraneBeamLoad::IDC_SPAN, v));
                           return v;
                       },
                       [span] { return span->text().toStdString(); }, "abc", "吊车梁跨度输入不对！", "15000",
                       15000.0});
    }
    // A drawing page's grid: the flat support's base plate length (520 mm).
    {
        CPgCraneBeamPlot& page = m_Sheet->m_Plot;
        ASSERT_EQ(ShowTab(m_Sheet, TabOf(&page)), TabOf(&page));
        const int32_t row = page.RowOf("底板长度H(mm)");
        ASSERT_GT(row, 0);
        ExpectTheRule({"drawing page", nullptr,
                       [&page, row](const char* t) { page.Grid()->CommitEdit(row, 2, t); },
                       [&page] { return page.Data().v[PV_FSLENGTH]; },
                       [&page, row] { return page.Grid()->GetItemText(row, 2).str(); }, "100",
                       "平板支座底板高度太小了，修改无效!", "600", 600.0});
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

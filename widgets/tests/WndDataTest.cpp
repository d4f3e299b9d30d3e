// Typed control access on a page built from its control table: numbers in
// and out under the "C" locale whatever locale is set, checks, radio groups
// and missing controls.
#include "WidgetsTestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "../../common/tests/CommaLocale.h"
#include "Dialog.h"
#include "MessageSink.h"
#include "WndData.h"

using namespace wt;

namespace {

enum : int32_t { kEdit = 100, kRadioA = 200, kRadioB, kRadioC, kRadioD = 210, kRadioE, kCombo = 300 };

struct SPage {
    CReal length = 3.0;
    int32_t side = 1;
    int32_t choice = 2;
    CDialog dlg;
    SPage()
        : dlg({
              {kEdit, ECtrl::Edit, "长度", "m", SBinding::Of(&length, 2), SLimits::Above(0, "长度必须大于0！"), {0, 0}},
              {kRadioA, ECtrl::Radio, "A", "", SBinding::Of(&side), {}, {1, 0}, "", true},
              {kRadioB, ECtrl::Radio, "B", "", {}, {}, {1, 1}},
              {kRadioC, ECtrl::Radio, "C", "", {}, {}, {1, 2}},
              {kRadioD, ECtrl::Radio, "D", "", {}, {}, {2, 0}, "", true},
              {kRadioE, ECtrl::Radio, "E", "", {}, {}, {2, 1}},
              {kCombo, ECtrl::DropList, "种类", "", SBinding::Of(&choice), {}, {3, 0}, "A;B;C"},
          })
    {
        dlg.Create(nullptr);
    }
    QLineEdit* Edit() { return static_cast<QLineEdit*>(GetDlgItem(&dlg, kEdit)); }
};

} // namespace

TEST(WndData, NumbersAreWrittenAndReadInTheCLocale)
{
    for (bool comma : {false, true}) {
        SCOPED_TRACE(comma ? "comma locale" : "C locale");
        std::unique_ptr<CCommaLocale> locale(comma ? new CCommaLocale : nullptr);
        SPage p;
        CWndData data(&p.dlg);
        EXPECT_TRUE(data.SetReal(kEdit, 1.5, 2));
        EXPECT_EQ(p.Edit()->text(), "1.50");
        EXPECT_TRUE(data.SetReal(kEdit, 1.5, -1));
        EXPECT_EQ(p.Edit()->text(), "1.5");

        struct SRead {
            const char* text;
            bool ok;
            double value;
        } reads[] = {{" -1.5e2 ", true, -150}, {".5", true, 0.5},  {"12abc", false, 0},     {"2,5", false, 0},
                     {"15O", false, 0},        {"7..5", false, 0}, {"abc", false, 0},       {"", false, 0},
                     {"nan", false, 0},        {"inf", false, 0},  {"-infinity", false, 0}, {"0x10", false, 0},
                     {"1e999", false, 0}};
        for (const SRead& r : reads) {
            SCOPED_TRACE(r.text);
            p.Edit()->setText(QString::fromUtf8(r.text));
            CReal v = 77.0;
            CMessageCollector messages;
            EXPECT_EQ(data.GetReal(kEdit, v, "请输入数字！"), r.ok);
            EXPECT_DOUBLE_EQ(v.toD(), r.ok ? r.value : 77.0);
            EXPECT_EQ(messages.Texts().size(), r.ok ? 0u : 1u);
        }
    }
}

TEST(WndData, ChecksFocusTheControlAndShowTheirMessage)
{
    SPage p;
    p.dlg.show();
    CWndData data(&p.dlg);
    p.Edit()->setText("10");
    {
        CMessageCollector messages;
        EXPECT_FALSE(data.CheckLess(kEdit, 10, "应小于10"));
        EXPECT_EQ(messages.Joined(), CString("应小于10"));
        EXPECT_EQ(p.dlg.focusWidget(), p.Edit());
        EXPECT_TRUE(data.CheckLessEqual(kEdit, 10, "不应大于10"));
        EXPECT_TRUE(data.CheckEqual(kEdit, 9, "x"));
        EXPECT_FALSE(data.CheckEqual(kEdit, 10, "不能等于10"));
        EXPECT_EQ(messages.Texts().size(), 2u);
    }
    // "nan" is no number: it passes neither bound.
    p.Edit()->setText("nan");
    CMessageCollector messages;
    EXPECT_FALSE(data.CheckLessEqual(kEdit, 1e9, "a"));
    EXPECT_FALSE(data.CheckGreatEqual(kEdit, -1e9, "b"));
    EXPECT_EQ(messages.Joined(), CString("a\nb"));
}

TEST(WndData, RadioGroupsComboAndMissingControls)
{
    SPage p;
    CWndData data(&p.dlg);
    // The binding put side 1 into the first group, leaving the second alone.
    EXPECT_EQ(data.GetCurSel(kRadioA), 1);
    EXPECT_EQ(data.GetCurSel(kRadioD), -1);
    data.SetCurSel(kRadioD, 1);
    EXPECT_EQ(data.GetCurSel(kRadioD), 1);
    EXPECT_EQ(data.GetCurSel(kRadioA), 1);
    // Clicking in one group clears only that group.
    static_cast<QRadioButton*>(GetDlgItem(&p.dlg, kRadioC))->click();
    EXPECT_EQ(data.GetCurSel(kRadioA), 2);
    EXPECT_EQ(data.GetCurSel(kRadioD), 1);
    // Clicked again, the chosen radio stays chosen.
    static_cast<QRadioButton*>(GetDlgItem(&p.dlg, kRadioC))->click();
    EXPECT_EQ(data.GetCurSel(kRadioA), 2);
    // An index past the group unchecks all of it.
    data.SetCurSel(kRadioA, 5);
    EXPECT_EQ(data.GetCurSel(kRadioA), -1);
    EXPECT_EQ(data.GetCurSel(kCombo), 2);
    data.SetCurSel(kCombo, 0);
    EXPECT_EQ(data.GetCurSel(kCombo), 0);
    EXPECT_TRUE(data.CheckCurSel(kCombo, 0));
    EXPECT_EQ(data.GetComboBox(kCombo)->count(), 3);

    CMessageCollector messages;
    CReal v = 4.0;
    CString s = "x";
    EXPECT_FALSE(data.GetReal(999, v));
    EXPECT_FALSE(data.SetReal(999, v, 2));
    EXPECT_FALSE(data.GetString(999, s));
    EXPECT_EQ(data.GetCurSel(999), -1);
    EXPECT_EQ(data.GetSelected(999), 0);
    EXPECT_EQ(data.GetEdit(999), nullptr);
    EXPECT_EQ(data.GetComboBox(kEdit), nullptr);
    EXPECT_TRUE(messages.Texts().empty());
    EXPECT_DOUBLE_EQ(v.toD(), 4.0);
    EXPECT_EQ(s, CString("x"));
    EXPECT_FALSE(data.SetString(999, "y", "没有这个控件"));
    EXPECT_EQ(messages.Joined(), CString("没有这个控件"));
}

TEST(WndData, UpdateDataTakesValuesOnlyWhenTheyReadAndKeepTheirLimits)
{
    SPage p;
    EXPECT_EQ(p.Edit()->text(), "3.00");
    CMessageCollector messages;
    for (const char* bad : {"abc", "0", "-2"}) {
        p.Edit()->setText(bad);
        EXPECT_FALSE(p.dlg.UpdateData(true)) << bad;
        EXPECT_DOUBLE_EQ(p.length.toD(), 3.0) << bad;
    }
    EXPECT_EQ(messages.Joined(), CString("长度：输入数据不合法，请检查数据！\n长度必须大于0！\n长度必须大于0！"));
    p.Edit()->setText("4.25");
    static_cast<QRadioButton*>(GetDlgItem(&p.dlg, kRadioA))->click();
    EXPECT_TRUE(p.dlg.UpdateData(true));
    EXPECT_DOUBLE_EQ(p.length.toD(), 4.25);
    EXPECT_EQ(p.side, 0);
}

// A name longer than its box shows its beginning; the box the engineer is
// typing in keeps its cursor where the text ends.
TEST(WndData, ALongNameShowsItsBeginning)
{
    QWidget window;
    auto* edit = new QLineEdit(&window);
    edit->setFixedWidth(40);
    window.show();
    const CString name = "IRB335板配筋φ8@150";
    SetControlText(edit, name);
    EXPECT_EQ(edit->text(), ToQString(name));
    EXPECT_EQ(edit->cursorPosition(), 0);
    QApplication::setActiveWindow(&window);
    edit->setFocus();
    if (edit->hasFocus()) {
        SetControlText(edit, "0*760*14*30-Q235");
        EXPECT_EQ(edit->cursorPosition(), edit->text().size());
    }
}

TEST(WndData, AHiddenControlTakesItsCaptionAndUnitAlong)
{
    SPage p;
    p.dlg.show();
    const auto shown = [&](const char* text) {
        for (QLabel* l : p.dlg.findChildren<QLabel*>())
            if (l->text() == QString::fromUtf8(text))
                return l->isVisible();
        ADD_FAILURE() << text;
        return false;
    };
    CWndData data(&p.dlg);
    for (int32_t show : {0, 1}) {
        data.SetVisible(kEdit, show);
        EXPECT_EQ(p.Edit()->isVisible(), show == 1);
        EXPECT_EQ(shown("长度"), show == 1);
        EXPECT_EQ(shown("m"), show == 1);
        // Another control's caption stays.
        EXPECT_TRUE(shown("种类"));
    }
}

// The input rules (tolerant bounds, first failure, refused fields, the three
// report modes) and the menu button (the chosen command or 0 reaches the
// parent window).
#include "WidgetsTestSupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>

#include <map>

#include "Dialog.h"
#include "InputRules.h"
#include "MenuButton.h"
#include "MessageSink.h"
#include "Real.h"

namespace {

FRuleValue Values(const std::map<int32_t, double>& v)
{
    return [v](int32_t field, double& out) {
        auto it = v.find(field);
        if (it == v.end())
            return false;
        out = it->second;
        return true;
    };
}

} // namespace

TEST(InputRules, BoundsCompareTolerantlyAsCRealDoes)
{
    struct SCase {
        ERefuse refuse;
        double bound, tolerance, value;
        bool refused;
    } cases[] = {
        // "zero or negative": a value under the tolerance counts as zero.
        {ERefuse::AtMost, 0, 0.001, 0.0, true},
        {ERefuse::AtMost, 0, 0.001, 0.0009, true},
        {ERefuse::AtMost, 0, 0.001, 0.01, false},
        {ERefuse::AtMost, 0, 0.001, -5, true},
        // "above": the bound itself and values within the tolerance pass.
        {ERefuse::Above, 100, 0.001, 100, false},
        {ERefuse::Above, 100, 0.001, 100.0005, false},
        {ERefuse::Above, 100, 0.001, 100.5, true},
        // "below": only further below than the tolerance.
        {ERefuse::Below, 0, 0.001, -0.0005, false},
        {ERefuse::Below, 0, 0.001, -0.002, true},
        {ERefuse::AtLeast, 90, 0.001, 89.9, false},
        {ERefuse::AtLeast, 90, 0.001, 89.9995, true},
        {ERefuse::Equal, 0, 0.001, 0.0002, true},
        {ERefuse::Equal, 0, 0.001, 0.01, false},
        // A rule's own tolerance, not the process-wide one.
        {ERefuse::Above, 1, 0.1, 1.05, false},
        {ERefuse::Above, 1, 0.0, 1.05, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.refuse) << " " << c.bound << " " << c.value);
        EXPECT_EQ(CInputRules::Refuses({1, c.refuse, c.bound, "", c.tolerance}, c.value), c.refused);
    }
    // Without a tolerance of its own a rule follows CReal's precision.
    const double old = CReal::SetPrecision(0.1);
    EXPECT_FALSE(CInputRules::Refuses({1, ERefuse::Above, 1, ""}, 1.05));
    CReal::SetPrecision(old);
    EXPECT_TRUE(CInputRules::Refuses({1, ERefuse::Above, 1, ""}, 1.05));
}

TEST(InputRules, FirstFailureInTableOrderAndEveryRefusedField)
{
    const CInputRules rules({{1, ERefuse::AtMost, 0, "a>0"},
                             {2, ERefuse::AtMost, 0, "b>0"},
                             {1, ERefuse::Above, 10, "a<=10"},
                             {3, ERefuse::Below, 0, "c>=0", 0.001, 9}});
    // Field 3 takes no part: its rule is skipped.
    const FRuleValue v = Values({{1, 0}, {2, -1}});
    ASSERT_NE(rules.FirstBroken(v), nullptr);
    EXPECT_STREQ(rules.FirstBroken(v)->message, "a>0");
    EXPECT_EQ(rules.Refused(v), (std::set<int32_t>{1, 2}));
    EXPECT_EQ(rules.Refused(Values({{1, 11}, {2, 1}, {3, -1}})), (std::set<int32_t>{1, 3}));
    EXPECT_TRUE(rules.Refused(Values({{1, 5}, {2, 1}, {3, 0}})).empty());
    EXPECT_EQ(rules.FirstBroken(Values({{1, 5}, {2, 1}, {3, 0}})), nullptr);
}

TEST(InputRules, ModesReportTheFirstFailureAndFocusItsControl)
{
    CQdWnd page;
    auto* edit = new QLineEdit("12.5", &page);
    SetDlgCtrlID(edit, 21030);
    page.show();
    const CInputRules rules({{1, ERefuse::Above, 10, "高度太大了！", SInputRule::kRealTolerance, 21030}});
    const FRuleValue v = Values({{1, 12.5}});
    {
        CMessageCollector sink;
        CString message;
        EXPECT_FALSE(rules.Check(CInputRules::MODE_SILENT, v, &page, &message));
        EXPECT_EQ(message, CString("高度太大了！"));
        EXPECT_TRUE(sink.Texts().empty());
        EXPECT_FALSE(edit->hasSelectedText());
    }
    {
        CMessageCollector sink;
        EXPECT_FALSE(rules.Check(CInputRules::MODE_MESSAGEBOX, v, &page));
        EXPECT_EQ(sink.Joined(), CString("高度太大了！"));
        EXPECT_EQ(edit->selectedText(), QString("12.5"));
    }
    {
        CMessageCollector sink;
        CString shown;
        edit->deselect();
        EXPECT_FALSE(rules.Check(CInputRules::MODE_TEXT, v, &page, nullptr, [&](const CString& t) { shown = t; }));
        EXPECT_EQ(shown, CString("高度太大了！"));
        EXPECT_TRUE(sink.Texts().empty());
        EXPECT_EQ(edit->selectedText(), QString("12.5"));
    }
    EXPECT_TRUE(rules.Check(CInputRules::MODE_MESSAGEBOX, Values({{1, 10}}), &page));
}

namespace {

struct CMenuOwner : CQdWnd {
    std::vector<int32_t> results;
    CMenuButton* button = nullptr;
    intptr_t SendMessage(uint32_t msg, uintptr_t w, intptr_t) override
    {
        if (msg == WM_COMMAND && static_cast<int32_t>(w) == GetDlgCtrlID(button))
            results.push_back(button->GetResult());
        return 0;
    }
};

} // namespace

TEST(MenuButton, ChosenCommandOrZeroReachesTheParent)
{
    CMenuOwner owner;
    owner.resize(400, 200);
    owner.button = new CMenuButton;
    ASSERT_TRUE(owner.button->Create("图纸类型", QRect(10, 10, 150, 23), &owner, 24038));
    owner.button->SetMenu({{32843, "计算简图", {}},
                           {32841, "拉力包络图", {}},
                           SMenuEntry::Separator(),
                           {32773, "取消操作", {}},
                           {0, "基本截面", {{40001, "工字钢", {}}}}});
    owner.show();
    QMenu* menu = owner.button->GetMenu();
    ASSERT_EQ(menu->actions().size(), 5);
    EXPECT_TRUE(menu->actions()[2]->isSeparator());
    ASSERT_NE(menu->actions()[4]->menu(), nullptr);
    EXPECT_EQ(menu->actions()[4]->menu()->actions()[0]->data().toInt(), 40001);

    // The second entry chosen from the dropped menu, then the menu dismissed.
    QTimer::singleShot(0, [menu] {
        menu->setActiveAction(menu->actions()[1]);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(menu, &enter);
    });
    owner.button->click();
    QTimer::singleShot(0, [menu] { menu->close(); });
    owner.button->click();
    EXPECT_EQ(owner.results, (std::vector<int32_t>{32841, 0}));
    EXPECT_EQ(owner.button->GetResult(), 0);
}

TEST(InvalidInputText, NamesTheFieldByItsCaption)
{
    const struct {
        const char* caption;
        const char* text;
    } cases[] = {
        {"吊车梁跨度(mm)", "吊车梁跨度：输入数据不合法，请检查数据！"},
        {"P1距墙架外边缘e(m)：", "P1距墙架外边缘e：输入数据不合法，请检查数据！"},
        {"竖向容许最大挠度L/", "竖向容许最大挠度L/：输入数据不合法，请检查数据！"},
        {"(mm)", "输入数据不合法，请检查数据！"},
        {"", "输入数据不合法，请检查数据！"},
        {nullptr, "输入数据不合法，请检查数据！"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InvalidInputText(c.caption), CString(c.text)) << (c.caption ? c.caption : "null");
}

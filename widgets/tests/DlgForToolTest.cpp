// The pick dialog's protocol with the hosted item and its owner.
#include "WidgetsTestSupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include "DlgForTool.h"
#include "TestLibItem.h"

using namespace wt;

namespace {

struct COwner : CQdWnd {
    std::vector<std::tuple<uint32_t, uintptr_t, intptr_t>> got;
    intptr_t answer = 0;
    intptr_t SendMessage(uint32_t msg, uintptr_t w, intptr_t l) override
    {
        got.emplace_back(msg, w, l);
        return answer;
    }
};

} // namespace

TEST(DlgForTool, OkClosesInModesThreeToFiveUnlessTheItemSaysNo)
{
    struct SCase {
        int32_t mode;
        intptr_t answer;
        bool closes;
    } cases[] = {{2, 0, false},  {3, 0, true},   {4, 0, true},   {5, 0, true},
                 {3, -1, false}, {4, -1, false}, {5, -1, false}, {7, 0, false}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " answer " << c.answer);
        COwner owner;
        CTestLibItem item;
        CDlgForTool dlg(&item, c.mode, "截面", &owner, 0);
        dlg.show();
        item.Dlg()->okAnswer = c.answer;
        dlg.OnOK();
        EXPECT_TRUE(item.Dlg()->Got(WM_TOOLOK));
        EXPECT_FALSE(item.Dlg()->Got(WM_TOOLCANCEL));
        EXPECT_EQ(dlg.isVisible(), !c.closes);
        EXPECT_EQ(dlg.result(), c.closes ? IDOK : 0);
    }
}

TEST(DlgForTool, CancelTellsTheItemAndEnds)
{
    COwner owner;
    CTestLibItem item;
    CDlgForTool dlg(&item, 2, "添加", &owner, 0);
    dlg.show();
    // The hosted dialog's own Cancel reaches the pick dialog through the
    // container.
    item.Dlg()->SendMessage(WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(item.Dlg()->Got(WM_TOOLCANCEL));
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), IDCANCEL);
}

TEST(DlgForTool, ModalRunReturnsIdokAndTheTitleReplacesTheCaption)
{
    COwner owner;
    CTestLibItem item;
    item.SetParam(4, &owner, nullptr);
    CDlgForTool dlg(&item, 4, "横向加劲肋板件选择", &owner, 0);
    QTimer::singleShot(0, &dlg, [&] {
        EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8("横向加劲肋板件选择"));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(&dlg, &enter);
    });
    EXPECT_EQ(dlg.exec(), IDOK);
}

TEST(DlgForTool, TabGoesToTheItemAndAddToLibReachesTheOwner)
{
    COwner owner;
    owner.answer = -1;
    CTestLibItem item;
    CDlgForTool dlg(&item, 2, "添加", &owner, 0);
    dlg.show();
    QWidget* edit = GetDlgItem(item.Dlg(), 7);
    ASSERT_TRUE(edit);
    edit->setFocus();
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(edit, &tab);
    ASSERT_FALSE(item.Dlg()->messages.empty());
    EXPECT_EQ(item.Dlg()->messages.back().msg, WM_KEYDOWN);
    EXPECT_EQ(item.Dlg()->messages.back().w, VK_TAB);

    int section = 0;
    const auto p = reinterpret_cast<uintptr_t>(&section);
    EXPECT_EQ(dlg.SendMessage(WM_ADDTOLIB, p, 9), -1);
    ASSERT_EQ(owner.got.size(), 1u);
    EXPECT_EQ(owner.got[0], std::make_tuple(WM_ADDTOLIB, p, intptr_t(9)));
}

TEST(DlgForTool, SizeOneOrTwoGivesTheSmallerFrame)
{
    EXPECT_EQ(CDlgForTool::FrameSize(0), QSize(810, 575));
    EXPECT_EQ(CDlgForTool::FrameSize(3), QSize(810, 575));
    EXPECT_EQ(CDlgForTool::FrameSize(1), QSize(695, 483));
    EXPECT_EQ(CDlgForTool::FrameSize(2), QSize(695, 483));
}

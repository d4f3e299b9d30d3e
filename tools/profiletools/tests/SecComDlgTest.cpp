// The combined-section dialogs: the fixed combinations' spacings and member
// editors, and the user-defined combination's members added, edited and
// deleted through the member-edit dialog.
#include "SecToolTestSupport.h"

#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "GridCtrl.h"
#include "Mats.h"
#include "SecCom.h"
#include "SecData.h"
#include "ViewPreview.h"

using namespace sectools;

namespace {

constexpr int32_t kEdit1 = 14053, kEdit2 = 14017, kD1Label = 14054, kD2Label = 14055, kD1 = 14056, kD2 = 14057;
constexpr int32_t kMember2 = 14116, kPartGrid = 14366, kMenu = 14167;

CSecCom& Com(SOpened& o)
{
    return static_cast<CSecCom&>(*o.Sec());
}

// Triggers the command of a menu button below the window.
void Command(QWidget* window, int32_t button, int32_t command)
{
    auto* b = dynamic_cast<QPushButton*>(GetDlgItem(window, button));
    ASSERT_TRUE(b && b->menu());
    for (QAction* a : b->menu()->actions())
        if (a->data().toInt() == command) {
            a->trigger();
            return;
        }
    ADD_FAILURE() << "no command " << command;
}

// Entries of the material list of the section dialog shown in window.
int MaterialEntries(QWidget* window)
{
    auto* c = dynamic_cast<QComboBox*>(GetDlgItem(window, 14008));
    return c ? c->count() : -1;
}

// A rectangle of H x B.
CPtr<CSecBase> Rect(double H, double B)
{
    CPtr<CSecBase> r = NewSec(8);
    CSecData d;
    d[SEC_H] = H;
    d[SEC_B] = B;
    r->SetBasicData(d);
    return r;
}

} // namespace

TEST_F(SecToolTest, FixedCombinationsShowTheirSpacingsAndMemberButtons)
{
    struct SCase {
        int32_t type;
        const char* d1Label; // null: no spacing
        bool d2;
        bool twoKinds;
    } cases[] = {{15, "D (mm):", false, false}, {14, "D1 (mm):", true, false}, {21, "D (mm):", false, true},
                 {26, nullptr, false, true},    {27, nullptr, false, true},    {32, "D1 (mm):", true, false}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "tool " << c.type);
        auto o = Open(c.type, 3);
        EXPECT_EQ(o->Ctl(kD1)->isVisible(), c.d1Label != nullptr);
        if (c.d1Label) {
            EXPECT_EQ(o->Text(kD1Label), c.d1Label);
        }
        EXPECT_EQ(o->Ctl(kD2)->isVisible(), c.d2);
        EXPECT_EQ(o->Ctl(kD2Label)->isVisible(), c.d2);
        EXPECT_EQ(o->Ctl(kMember2)->isVisible(), c.twoKinds);
        EXPECT_EQ(o->Ctl(kEdit2)->isVisible(), c.twoKinds);
        EXPECT_EQ(o->Text(kEdit1), c.twoKinds ? "单肢1编辑..." : "编辑...");
    }
}

TEST_F(SecToolTest, SpacingsAreReadOnlyWhenEveryOneIsANumber)
{
    auto one = Open(15, 3);
    one->Type(kD1, "12");
    EXPECT_DOUBLE_EQ(Com(*one).GetCom(SEC_D).toD(), 12.0);
    // A letter after the number is no number: 15 is not taken.
    one->Type(kD1, "15abc");
    EXPECT_DOUBLE_EQ(Com(*one).GetCom(SEC_D).toD(), 12.0);
    one->Type(kD1, "");
    EXPECT_DOUBLE_EQ(Com(*one).GetCom(SEC_D).toD(), 12.0);

    auto two = Open(14, 3);
    two->Type(kD1, "30");
    two->Type(kD2, "40");
    // "x" is refused and its box goes back to 40, so 35 is taken with it.
    two->Type(kD2, "x");
    EXPECT_EQ(two->Text(kD2), "40");
    two->Type(kD1, "35");
    EXPECT_DOUBLE_EQ(Com(*two).GetCom(SEC_D1).toD(), 35.0);
    EXPECT_DOUBLE_EQ(Com(*two).GetCom(SEC_D2).toD(), 40.0);
    two->Type(kD2, "45");
    EXPECT_DOUBLE_EQ(Com(*two).GetCom(SEC_D1).toD(), 35.0);
    EXPECT_DOUBLE_EQ(Com(*two).GetCom(SEC_D2).toD(), 45.0);
}

TEST_F(SecToolTest, EditingAMemberKindReplacesEveryMemberOfThatKindOnly)
{
    auto o = Open(24, 3); // angles with an I-section
    const CSecCom before = Com(*o);
    const double iHeight = before.GetSec(CString("Sec.Base.I"))->Get(SEC_H).toD();
    OnNextModal([](QWidget* modal) {
        ChooseIn(modal, 14005, 0);
        TypeIn(modal, 14003, "125");
        TypeIn(modal, 14011, "10");
        AcceptModal(modal);
    });
    o->Click(kEdit1);
    int angles = 0;
    for (unsigned k = 0; k < Com(*o).GetSecNum(); ++k) {
        int pos = 0;
        CReal x, y;
        CPtr<CSecBase> m = Com(*o).GetSec(static_cast<int>(k), pos, x, y);
        if (m->GetType() == CString("Sec.Base.L")) {
            ++angles;
            EXPECT_DOUBLE_EQ(m->Get(SEC_H).toD(), 125.0);
            EXPECT_DOUBLE_EQ(m->Get(SEC_TW).toD(), 10.0);
        } else {
            EXPECT_DOUBLE_EQ(m->Get(SEC_H).toD(), iHeight);
        }
    }
    EXPECT_EQ(angles, 2);
}

TEST_F(SecToolTest, PartsAreEditedInThePickModeOfTheirWhole)
{
    const int steels = static_cast<int>(Mats().GetMatSteelNum());
    const int all = steels + static_cast<int>(Mats().GetMatConcreteNum());
    // A fixed combination's member, a tapered section's end, and the steel
    // part of a steel-concrete section (always with steels only).
    struct SCase {
        int32_t type;
        int32_t button;
    } parts[] = {{15, kEdit1}, {10, 14076}, {36, 14062}};
    for (const SCase& part : parts)
        for (int32_t mode : {0, 2, 3, 4, 5}) {
            SCOPED_TRACE(testing::Message() << "tool " << part.type << " mode " << mode);
            auto o = Open(part.type, mode);
            int entries = 0;
            OnNextModal([&](QWidget* modal) {
                entries = MaterialEntries(modal);
                RejectModal(modal);
            });
            o->Click(part.button);
            const int expected = part.type == 36 || mode == 4 ? steels : mode == 5 ? all - steels : all;
            EXPECT_EQ(entries, expected + 1);
        }
}

TEST_F(SecToolTest, AUserDefinedCombinationOfTwoRectanglesHasTheirSummedProperties)
{
    auto o = Open(34, 3);
    EXPECT_EQ(o->Grid(kPartGrid)->GetRowCount(), 1);
    EXPECT_NE(ReportText(o->Report(14164)).find("组合截面无任何信息，请添加单肢截面"), std::string::npos);
    for (const char* x : {"-100", "100"}) {
        OnNextModal([x](QWidget* options) {
            // A new member starts as an angle placed by its own centroid.
            auto* cx = dynamic_cast<QLineEdit*>(GetDlgItem(options, 14069));
            CPtr<CSecBase> angle = NewSec(1);
            EXPECT_EQ(ToCString(cx->text()), CString::Formatted("%g", angle->Get(SEC_CX).toD()));
            OnNextModal([](QWidget* rect) {
                TypeIn(rect, 14003, "200");
                TypeIn(rect, 14004, "100");
                AcceptModal(rect);
            });
            Command(options, 14073, 32783);
            TypeIn(options, 14069, x);
            TypeIn(options, 14070, "0");
            AcceptModal(options);
        });
        Command(o->dlg.get(), kMenu, 14168);
    }
    ASSERT_EQ(Com(*o).GetSecNum(), 2u);
    EXPECT_EQ(o->Grid(kPartGrid)->GetRowCount(), 3);
    EXPECT_EQ(o->Grid(kPartGrid)->GetItemText(1, 1), CString("-100"));
    EXPECT_EQ(o->Grid(kPartGrid)->GetItemText(2, 3), CString("默认位置"));
    ASSERT_TRUE(o->Ok());
    CSecBase& sec = *o->Sec();
    EXPECT_NEAR(sec.Get(SEC_A).toD(), 40000.0, 1e-6);
    EXPECT_NEAR(sec.Get(SEC_IX).toD(), 2 * 100.0 * 200 * 200 * 200 / 12, 1.0);
    EXPECT_NEAR(sec.Get(SEC_IY).toD(), 2 * (200.0 * 100 * 100 * 100 / 12 + 20000.0 * 100 * 100), 1.0);
}

// A member's offset is taken when its entry is finished: keystrokes leave
// the placement preview as it was; an offset that is no number is said and
// goes back.
TEST_F(SecToolTest, AMembersOffsetIsTakenWhenItsEntryIsFinished)
{
    auto o = Open(34, 3);
    OnNextModal([this](QWidget* options) {
        auto* x = dynamic_cast<QLineEdit*>(GetDlgItem(options, 14069));
        auto* preview = dynamic_cast<CViewPreview*>(GetDlgItem(options, 14072));
        ASSERT_TRUE(x && preview);
        const QImage drawn = preview->grab().toImage();
        for (const char* keys : {"-", "-8", "-80"}) {
            TypeIn(options, 14069, keys);
            EXPECT_TRUE(preview->grab().toImage() == drawn) << keys;
        }
        Q_EMIT x->editingFinished();
        const QImage moved = preview->grab().toImage();
        EXPECT_FALSE(moved == drawn);
        messages->Clear();
        TypeIn(options, 14069, "abc");
        Q_EMIT x->editingFinished();
        EXPECT_EQ(messages->Joined(), CString("请输入数值！"));
        EXPECT_EQ(ToCString(x->text()), CString("-80"));
        EXPECT_TRUE(preview->grab().toImage() == moved);
        messages->Clear();
        AcceptModal(options);
    });
    Command(o->dlg.get(), kMenu, 14168);
    ASSERT_EQ(Com(*o).GetSecNum(), 1u);
    EXPECT_EQ(o->Grid(kPartGrid)->GetItemText(1, 1), CString("-80"));
}

TEST_F(SecToolTest, MembersAreDeletedAndEditedByTheirRows)
{
    CPtr<CSecBase> five = NewSec(34);
    for (int k = 0; k < 5; ++k)
        static_cast<CSecCom&>(*five).AddSec(Rect(100 + 10 * k, 50), 0, 200.0 * k, 0.0);
    auto o = Open(34, 3, five.get());
    auto heights = [&] {
        std::vector<double> h;
        for (unsigned k = 0; k < Com(*o).GetSecNum(); ++k) {
            int pos = 0;
            CReal x, y;
            h.push_back(Com(*o).GetSec(static_cast<int>(k), pos, x, y)->Get(SEC_H).toD());
        }
        return h;
    };

    // Nothing chosen.
    Command(o->dlg.get(), kMenu, 14169);
    Command(o->dlg.get(), kMenu, 14170);
    EXPECT_EQ(messages->Texts(), (std::vector<CString>{"请选择要编辑的单肢截面！", "请选择要删除的项目！"}));

    CGridCtrl* grid = o->Grid(kPartGrid);
    grid->SetSel({2, 3, 5});
    {
        CMessageCollector no({IDNO});
        Command(o->dlg.get(), kMenu, 14170);
        EXPECT_EQ(no.Joined(), CString("您确定要删除这些单肢截面吗？"));
    }
    EXPECT_EQ(heights(), (std::vector<double>{100, 110, 120, 130, 140}));
    {
        CMessageCollector yes({IDYES});
        Command(o->dlg.get(), kMenu, 14170);
    }
    EXPECT_EQ(heights(), (std::vector<double>{100, 130}));

    // Editing with both rows chosen edits the first: its placement only.
    grid->SetSel({1, 2});
    OnNextModal([](QWidget* options) {
        ChooseIn(options, 14066, 1);
        AcceptModal(options);
    });
    Command(o->dlg.get(), kMenu, 14169);
    int pos0 = -1, pos1 = -1;
    CReal x, y;
    Com(*o).GetSec(0, pos0, x, y);
    Com(*o).GetSec(1, pos1, x, y);
    EXPECT_EQ(pos0, 1);
    EXPECT_EQ(pos1, 0);
    EXPECT_EQ(grid->GetItemText(1, 3), CString("X轴对称"));
    EXPECT_EQ(heights(), (std::vector<double>{100, 130}));
}

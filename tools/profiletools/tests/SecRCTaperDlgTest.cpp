// The steel-concrete dialogs (concrete, encasement, steel part) and the
// tapered-section dialog (ends, turning end for end, steel).
#include "SecToolTestSupport.h"

#include "Mats.h"
#include "ReportView.h"
#include "SecData.h"
#include "SecRCBase.h"
#include "SecTaper.h"
#include "ViewPreview.h"

using namespace sectools;

namespace {

const CGraph* Drawing(SOpened& o, int32_t preview)
{
    auto* p = dynamic_cast<CViewPreview*>(o.Ctl(preview));
    return p ? p->GetGraph().get() : nullptr;
}

// Chooses "其它..." in a material list; the material library's dialog is
// answered by script.
void ChooseOther(SOpened& o, int32_t list, const std::function<void(QWidget*)>& answer)
{
    OnNextModal(answer);
    o.Choose(list, o.Combo(list)->count() - 1);
}

// A single-section pick dialog confirmed with one dimension typed in.
void TypedIn(QWidget* dialog, int32_t edit, const char* text)
{
    ChooseIn(dialog, 14005, 0);
    TypeIn(dialog, edit, text);
    AcceptModal(dialog);
}

} // namespace

TEST_F(SecToolTest, AFilledTubeIsEditedThroughItsSteelTubeOnly)
{
    auto o = Open(36, 3);
    for (int32_t edit : {14003, 14004, 14060, 14061})
        EXPECT_EQ(GetDlgItem(o->dlg.get(), edit), nullptr) << edit;
    const std::string report = ReportText(o->Report(14121));
    // Cancelled: the section stays, its drawings and report are made anew.
    OnNextModal([](QWidget* steel) { RejectModal(steel); });
    o->Click(14062);
    EXPECT_EQ(ReportText(o->Report(14121)), report);
    ASSERT_NE(Drawing(*o, 14115), nullptr);
    ASSERT_NE(Drawing(*o, 14116), nullptr);

    OnNextModal([](QWidget* steel) { TypedIn(steel, 14044, "325"); });
    o->Click(14062);
    EXPECT_DOUBLE_EQ(static_cast<CSecRCBase*>(o->Sec())->GetSec()->Get(SEC_D).toD(), 325.0);
    EXPECT_NE(ReportText(o->Report(14121)), report);
}

TEST_F(SecToolTest, AnEncasementThatIsNoNumberKeepsDrawingsAndReport)
{
    auto o = Open(38, 3);
    const std::string report = ReportText(o->Report(14121));
    const CGraph* whole = Drawing(*o, 14116);
    o->Type(14003, "abc");
    EXPECT_EQ(ReportText(o->Report(14121)), report);
    EXPECT_EQ(Drawing(*o, 14116), whole);
    const double H = o->Sec()->Get(SEC_H).toD() + 100.0;
    o->Type(14003, CString::Formatted("%g", H).c_str());
    EXPECT_DOUBLE_EQ(o->Sec()->Get(SEC_H).toD(), H);
    EXPECT_NE(ReportText(o->Report(14121)), report);
}

TEST_F(SecToolTest, ConcreteSectionsTakeOnlyConcretes)
{
    auto o = Open(39, 3);
    QComboBox* list = o->Combo(14009);
    EXPECT_EQ(list->count(), static_cast<int>(Mats().GetMatConcreteNum()) + 1);
    EXPECT_EQ(list->itemText(list->count() - 1).toStdString(), "其它...");
    // The library's current steel and concrete are both set; the section
    // takes the concrete.
    const CPtr<CMatSteel> steel = *Mats().GetBeginMatSteel();
    CPtr<CMatConcrete> concrete;
    for (auto it = Mats().GetBeginMatConcrete(); it != Mats().GetEndMatConcrete(); ++it)
        concrete = *it;
    ChooseOther(*o, 14009, [&](QWidget* modal) {
        Mats().SetCurMatSteel(steel->GetID());
        Mats().SetCurMatConcrete(concrete->GetID());
        AcceptModal(modal);
    });
    EXPECT_EQ(tools.GetTool(45).GetDesc(), CString("mode 5"));
    EXPECT_EQ(o->Sec()->GetMat()->GetID(), concrete->GetID());
    EXPECT_EQ(list->currentData().toInt(), static_cast<int32_t>(concrete->GetID()));
}

TEST_F(SecToolTest, SteelConcreteSectionsAreCheckedInEveryPickMode)
{
    for (int32_t mode : {3, 4, 5}) {
        auto o = Open(40, mode);
        // OK reads the boxes as they stand, the entry not yet finished.
        o->Keys(14003, "1");
        EXPECT_FALSE(o->Ok()) << mode;
        EXPECT_TRUE(o->dlg->isVisible());
        EXPECT_EQ(messages->Texts().size(), 1u) << mode;
        messages->Clear();
        o->Keys(14003, "x");
        EXPECT_FALSE(o->Ok()) << mode;
        EXPECT_EQ(messages->Joined(), CString("输入数据不合法，请检查数据！"));
        messages->Clear();
    }
}

TEST_F(SecToolTest, ATaperedSectionTurnsEndForEnd)
{
    auto o = Open(10, 3);
    auto& taper = static_cast<CSecTaper&>(*o->Sec());
    const double start = taper.GetSec1()->Get(SEC_H).toD();
    EXPECT_DOUBLE_EQ(taper.GetSec2()->Get(SEC_H).toD(), 500.0);
    o->Click(14073);
    EXPECT_DOUBLE_EQ(static_cast<CSecTaper&>(*o->Sec()).GetSec1()->Get(SEC_H).toD(), 500.0);
    o->Click(14073);
    EXPECT_DOUBLE_EQ(static_cast<CSecTaper&>(*o->Sec()).GetSec1()->Get(SEC_H).toD(), start);
    EXPECT_EQ(messages->Texts(), (std::vector<CString>(2, "首端截面与尾端截面已交换!")));

    // An end edited in the I-section tool.
    OnNextModal([](QWidget* end) { TypedIn(end, 14003, "650"); });
    o->Click(14077);
    EXPECT_DOUBLE_EQ(static_cast<CSecTaper&>(*o->Sec()).GetSec2()->Get(SEC_H).toD(), 650.0);
}

TEST_F(SecToolTest, ATaperedSectionTakesTheSteelChosenInTheMaterialLibrary)
{
    auto o = Open(10, 3);
    QComboBox* list = o->Combo(14008);
    EXPECT_EQ(list->count(), static_cast<int>(Mats().GetMatSteelNum()) + 1);
    const int64_t kept = o->Sec()->GetMat()->GetID();
    ChooseOther(*o, 14008, [](QWidget* modal) { RejectModal(modal); });
    EXPECT_EQ(o->Sec()->GetMat()->GetID(), kept);
    EXPECT_EQ(list->currentData().toInt(), static_cast<int32_t>(kept));

    CPtr<CMatSteel> last;
    for (auto it = Mats().GetBeginMatSteel(); it != Mats().GetEndMatSteel(); ++it)
        last = *it;
    ASSERT_NE(last->GetID(), kept);
    ChooseOther(*o, 14008, [&](QWidget* modal) {
        Mats().SetCurMatSteel(last->GetID());
        AcceptModal(modal);
    });
    EXPECT_EQ(tools.GetTool(45).GetDesc(), CString("mode 4"));
    EXPECT_EQ(o->Sec()->GetMat()->GetID(), last->GetID());
}

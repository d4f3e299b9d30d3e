// The weld pages on their sheets: the leg-size rules of the two pages that
// edit a fillet weld, the butt welds written alike, every weld tab's grid
// against the joint's own results, and the bracket's weld followed through
// its handle.
#include <QAbstractButton>

#include "BracketHandle.h"
#include "PageGridTestSupport.h"
#include "LinkBeamSecILinkBan.h"
#include "LinkBeamSecIWeld.h"
#include "LinkBeamSecIComposit.h"
#include "Link_CC_H_Niutui.h"
#include "Mats.h"
#include "SecBox.h"
#include "WeldPages.h"

// The leg size is kept in single precision: a typed 0.01 lies below 0.01.
// The same rules on both pages that edit a fillet weld.
TEST_F(EditorTest, WeldLegRulesOfBothFilletPages)
{
    const struct {
        const char* text;
        const char* message; // null: taken
    } cases[] = {{"0.01", "角焊缝焊脚高度不得小于或者等于零！"},
                 {"0", "角焊缝焊脚高度不得小于或者等于零！"},
                 {"-5", "角焊缝焊脚高度不得小于或者等于零！"},
                 {"", "请输入数值！"},
                 {"abc", "请输入数值！"},
                 {"50.1", "角焊缝焊脚高度太大了！"},
                 {"0.0101", nullptr},
                 {"50", nullptr},
                 {"12", nullptr}};
    for (int32_t tool : {62, 77}) {
        SCOPED_TRACE(tool);
        std::unique_ptr<CLinkTool> item = Open(tool);
        CShBase& sheet = *item->GetSheet();
        const int32_t index = tool == 62 ? IndexOf<CPgWeld>(sheet) : IndexOf<CPgWeldFillet>(sheet);
        ASSERT_GT(index, 0);
        CWeldFillet& weld = tool == 62 ? static_cast<CLinkBeamSecIWeld*>(sheet.Joint())->WebWeld()
                                       : static_cast<CLinkBeamSecILinkBan*>(sheet.Joint())->WebWeld();
        for (const auto& c : cases) {
            const double before = weld.GetH().toD();
            EXPECT_EQ(LeaveWith(sheet, index, {{CPgWeld::IDC_LEG, c.text}}), CString(c.message ? c.message : ""))
                << c.text;
            if (c.message) {
                EXPECT_EQ(weld.GetH().toD(), before) << c.text;
                // The refused page stays; its edit is put right for the next case.
                EXPECT_EQ(sheet.GetActiveIndex(), index);
            } else {
                EXPECT_EQ(weld.GetH().toD(), static_cast<double>(std::stof(c.text))) << c.text;
            }
        }
    }
}

// The grade and the run-off plates go to both butt welds, whatever the
// second held; the page shows the first weld's values.
TEST_F(EditorTest, WeldPageWritesBothButtWeldsAlike)
{
    std::unique_ptr<CLinkTool> item = Open(62);
    CShBase& sheet = *item->GetSheet();
    auto& joint = static_cast<CLinkBeamSecIWeld&>(*sheet.Joint());
    joint.TopButt().SetGrade(1);
    joint.TopButt().SetEPlate(1);
    joint.BottomButt().SetGrade(0);
    joint.BottomButt().SetEPlate(0);
    const int32_t index = IndexOf<CPgWeld>(sheet);
    ASSERT_TRUE(sheet.SetActivePage(index));
    QWidget* page = sheet.GetPage(index);
    CWndData data(page);
    EXPECT_EQ(data.GetCurSel(CPgWeld::IDC_GRADE), 1);
    EXPECT_EQ(data.GetSelected(CPgWeld::IDC_EPLATE), 1);
    // Leaving writes the shown values into both.
    ASSERT_TRUE(sheet.SetActivePage(0));
    for (CWeldButt* w : {&joint.TopButt(), &joint.BottomButt()}) {
        EXPECT_EQ(w->GetGrade(), 1);
        EXPECT_EQ(w->GetEPlate(), 1);
    }
    // The engineer's choice on the butt-only page of a hybrid, likewise.
    std::unique_ptr<CLinkTool> hybrid = Open(65);
    CShBase& other = *hybrid->GetSheet();
    auto& composite = static_cast<CLinkBeamSecIComposit&>(*other.Joint());
    composite.FlangeButtBottom().SetGrade(1);
    const int32_t buttIndex = IndexOf<CPgWeldButt>(other);
    ASSERT_GT(buttIndex, 0);
    ASSERT_TRUE(other.SetActivePage(buttIndex));
    CWndData butt(other.GetPage(buttIndex));
    butt.GetButton(CPgWeldButt::IDC_GRADE3)->click();
    butt.GetButton(CPgWeldButt::IDC_EPLATE)->setChecked(true);
    // The butt page never refuses its input.
    CMessageCollector sink;
    ASSERT_TRUE(other.SetActivePage(0));
    EXPECT_EQ(sink.Joined(), CString());
    for (CWeldButt* w : {&composite.FlangeButtTop(), &composite.FlangeButtBottom()}) {
        EXPECT_EQ(w->GetGrade(), 1);
        EXPECT_EQ(w->GetEPlate(), 1);
    }
}

// Every weld tab lists the joint's own rows of its welds' keys, in order.
TEST_F(EditorTest, EveryWeldTabListsItsWeldsResults)
{
    for (int32_t tool : {62, 63, 65, 77, 105, 112, 116, 147, 152}) {
        SCOPED_TRACE(tool);
        std::unique_ptr<CLinkTool> item = Open(tool);
        CShBase& sheet = *item->GetSheet();
        CPgBase* page = PageOf<CPgWeld>(sheet);
        if (!page)
            page = PageOf<CPgWeldButt>(sheet);
        if (!page)
            page = PageOf<CPgWeldFillet>(sheet);
        ASSERT_NE(page, nullptr);
        for (int32_t i = 0; i < sheet.GetPageCount(); ++i) {
            if (sheet.GetPage(i) == page) {
                ASSERT_TRUE(sheet.SetActivePage(i));
            }
        }
        ExpectGridIsTheJointsRows(sheet, *page);
    }
    // The page of the welded joint lists the first butt weld, then the
    // fillet weld; the second butt weld has no key of its own there.
    std::unique_ptr<CLinkTool> item = Open(62);
    auto& joint = static_cast<CLinkBeamSecIWeld&>(*item->GetSheet()->Joint());
    EXPECT_EQ(PageOf<CPgWeld>(*item->GetSheet())->ResultKeys(),
              (std::vector<int32_t>{joint.TopButt().GetRowKey(), joint.WebWeld().GetRowKey()}));
}

// The bracket's weld is found through the handle at each use: after the
// bracket turns into a box-section bracket the page edits the new bracket's
// weld.
TEST_F(EditorTest, BracketWeldPageFollowsTheHandlesBracket)
{
    std::unique_ptr<CLinkTool> item = Open(147);
    CShBase& sheet = *item->GetSheet();
    auto& joint = static_cast<CLink_CC_H_Niutui&>(*sheet.Joint());
    auto* page = PageOf<CPgWeldFillet>(sheet);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->IsBracketMode());
    const int32_t index = IndexOf<CPgWeldFillet>(sheet);
    EXPECT_EQ(page->Weld(), joint.Bracket().GetWeld());

    BRACKET_PARAM p;
    joint.Bracket().GetParameter(p);
    auto* box = new CSecBox;
    for (const auto& [id, v] : {std::pair<int, double>{SEC_H, 500}, {SEC_B, 300}, {SEC_TW, 12}, {SEC_TF, 16}})
        box->Set(id, v);
    if (CMats* mats = GetLibData<CMats>(QD_TOOL_MATS))
        box->SetMat(CPtr<CMat>(*mats->GetBeginMatSteel()));
    p.SetSec(CPtr<CSecBase>(box));
    joint.Bracket().SetParameter(p);
    ASSERT_EQ(joint.Bracket().GetType(), CString("LEle.BracketX"));

    EXPECT_EQ(LeaveWith(sheet, index, {{CPgWeldFillet::IDC_LEG, "11"}}), CString());
    EXPECT_EQ(page->Weld(), joint.Bracket().GetWeld());
    EXPECT_DOUBLE_EQ(joint.Bracket().GetWeld()->GetH().toD(), 11.0);
    ASSERT_TRUE(sheet.SetActivePage(index));
    EXPECT_EQ(page->ResultKeys(), std::vector<int32_t>{joint.Bracket().GetWeld()->GetRowKey()});
    ExpectGridIsTheJointsRows(sheet, *page);
}

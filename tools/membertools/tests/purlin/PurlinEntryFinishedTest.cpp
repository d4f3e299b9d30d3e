// The roof purlin's and the wall girt's pages say a refused entry when it is
// finished (Tab, Enter, the focus leaving the edit), as the other tools'
// pages do: "7..5" or "6x" typed into any number of theirs is said at once,
// naming the field, and the edit shows the value kept, which is what the
// design then takes.
#include <QLineEdit>

#include <string>

#include "MemberToolsTestSupport.h"
#include "PurlinSheets.h"
#include "WndBase.h"

using namespace mttest;

namespace {

const char* const kTypos[] = {"7..5", "6x", "15O", "12abc", "inf", "1e999", ""};
const char* const kNoNumber = "输入数据不合法，请检查数据！";

// Every enabled number edit of the sheet's first three pages.
template <class S>
void ExpectTyposSaidOnFinish(S* sheet, CMessageCollector& said)
{
    CPgDesign* pages[] = {&sheet->m_Figure, &sheet->m_Load, &sheet->m_Wind};
    int32_t edits = 0;
    for (int32_t tab = 0; tab < 3; ++tab) {
        ASSERT_EQ(ShowTab(sheet, tab), tab) << said.Joined();
        CPgDesign* page = pages[tab];
        for (const SField& f : page->Table().Fields()) {
            auto* edit = dynamic_cast<QLineEdit*>(GetDlgItem(page, f.ctrl.id));
            if (!f.IsShownValue() || !edit || !edit->isEnabled() || edit->isReadOnly())
                continue;
            ++edits;
            for (const char* typo : kTypos) {
                SCOPED_TRACE(std::to_string(tab) + " " + std::to_string(f.ctrl.id) + " <- \"" + typo + "\"");
                const std::string before = Text(page, f.ctrl.id);
                const double held = f.get();
                said.Clear();
                Type(page, f.ctrl.id, typo);
                ASSERT_EQ(said.Texts().size(), 1u) << said.Joined();
                const std::string words = said.Texts()[0].str();
                EXPECT_EQ(words.substr(words.size() - std::string(kNoNumber).size()), kNoNumber);
                EXPECT_EQ(Text(page, f.ctrl.id), before);
                EXPECT_EQ(f.get(), held);
            }
        }
    }
    EXPECT_GE(edits, 10);
    said.Clear();
}

class RoofPurlinEntries : public SheetTest<CSH_Purlin> {};
class WallGirtEntries : public SheetTest<CSH_WallPurlin> {};

} // namespace

TEST_F(RoofPurlinEntries, ATypoIsSaidWhenItsEntryIsFinished)
{
    OpenTool(206);
    ExpectTyposSaidOnFinish(m_Sheet, m_Said);
    // The span the file held stays the design's span.
    ASSERT_EQ(ShowTab(m_Sheet, 0), 0);
    Type(&m_Sheet->m_Figure, 21037, "7.5");
    Type(&m_Sheet->m_Figure, 21037, "7..5");
    EXPECT_EQ(Text(&m_Sheet->m_Figure, 21037), "7.5");
    EXPECT_EQ(m_Said.Texts().size(), 1u);
    m_Sheet->UpdateDesign();
    EXPECT_DOUBLE_EQ(m_Sheet->GetDesign().m_Span.toD(), 7500.0);
    EXPECT_EQ(m_Said.Texts().size(), 1u) << m_Said.Joined();
}

TEST_F(WallGirtEntries, ATypoIsSaidWhenItsEntryIsFinished)
{
    OpenTool(208);
    ExpectTyposSaidOnFinish(m_Sheet, m_Said);
}

// A value a rule refuses is said when its entry is finished too, and the
// page is then left with the value kept.
TEST_F(RoofPurlinEntries, ARefusedValueIsSaidOnFinishAndTheValueKeptLeaves)
{
    OpenTool(206);
    Type(&m_Sheet->m_Figure, 21075, "0");
    EXPECT_EQ(m_Said.Joined(), CString("檩条间距必须大于0！"));
    EXPECT_EQ(Text(&m_Sheet->m_Figure, 21075), "1.5");
    m_Said.Clear();
    EXPECT_EQ(ShowTab(m_Sheet, 1), 1);
    EXPECT_TRUE(m_Said.Texts().empty()) << m_Said.Joined();
}

// The deflection limit typed on the result pages of both sheets: a typo is
// said when its entry is finished, and the limit and the edit keep the
// first entry of the sheet's list (150 for the roof, 100 for the wall).
template <class S>
void ExpectLimitTyposSaid(S* sheet, CMessageCollector& said, const char* kept)
{
    ASSERT_EQ(ShowTab(sheet, 3), 3);
    for (const char* typo : kTypos) {
        SCOPED_TRACE(typo);
        said.Clear();
        Type(&sheet->m_Result, 21016, typo);
        EXPECT_EQ(said.Joined().str(), kNoNumber);
        EXPECT_EQ(Text(&sheet->m_Result, 21016), kept);
        EXPECT_DOUBLE_EQ(sheet->m_Result.Value(21016), std::stod(kept));
    }
}

TEST_F(RoofPurlinEntries, ATypoInTheResultsLimitIsSaid)
{
    OpenTool(206);
    ExpectLimitTyposSaid(m_Sheet, m_Said, "150");
}

TEST_F(WallGirtEntries, ATypoInTheResultsLimitIsSaid)
{
    OpenTool(208);
    ExpectLimitTyposSaid(m_Sheet, m_Said, "100");
}

// The force table of every kind of basic page refuses a typed force that is
// not wholly a number: "15O" typed for 150 must not become 15 kN·m (an
// end-plate joint that fails at 150 would pass at 15), nor "3OO" a column
// base's N of 3 kN. The refusal names the row, and every force and cell
// keeps what it held.
#include <string>
#include <vector>

#include "EditorTestSupport.h"
#include "GridCtrl.h"
#include "InfoPages.h"
#include "LinkBeamSecILinkBanEP.h"

namespace {

// "1e-400" reads as no number as "1e999" does: never as a force of 0.
const char* const kNotForces[] = {"15O",  "3OO",    "12abc",   "7..5", "inf", "-inf",  "nan", "1e999",
                                  "1e39", "1e-400", "-1e-400", "",     "abc", "12 kN", "0x10"};

// The row's caption without its unit, then the common words.
std::string RefusalOf(const std::string& caption)
{
    return caption.substr(0, caption.rfind('(')) + "：输入数据不合法，请检查数据！";
}

std::vector<std::string> Column(CGridCtrl& grid, int32_t col)
{
    std::vector<std::string> cells;
    for (int32_t r = 1; r < grid.GetRowCount(); ++r)
        cells.push_back(grid.GetItemText(r, col).str());
    return cells;
}

} // namespace

TEST_F(EditorTest, EveryForceTableRefusesTextThatIsNotWhollyANumber)
{
    CMessageCollector sink;
    // The beam joints with a moment (end plate on a column flange), without
    // one (pinned web-plate joint), the two-sided column top, the rigid
    // and the pinned exposed column bases.
    for (int32_t id : {67, 77, 71, 122, 125}) {
        SCOPED_TRACE(id);
        std::unique_ptr<CLinkTool> item = Open(id);
        ASSERT_NE(item, nullptr);
        CShBase& sheet = *item->GetSheet();
        auto* page = dynamic_cast<CPgInfoBase*>(sheet.GetPage(0));
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->UserForce());
        CGridCtrl& grid = *page->Grid();
        ASSERT_EQ(grid.GetItemText(0, 0), CString("内力描述"));
        auto* twoSided = dynamic_cast<CLinkBeamSecILinkBanEP*>(sheet.Joint());
        const CLinkForces* second = twoSided ? twoSided->GetSecondForces() : nullptr;
        for (int32_t row = 1; row < grid.GetRowCount(); ++row) {
            const std::string caption = grid.GetItemText(row, 0).str();
            for (const char* typed : kNotForces) {
                SCOPED_TRACE(caption + " <- \"" + typed + "\"");
                const std::vector<std::string> shown = Column(grid, 1);
                const CLinkForces own = page->m_forces;
                const CLinkForces other = second ? *second : CLinkForces{};
                sink.Clear();
                EXPECT_FALSE(grid.CommitEdit(row, 1, typed));
                EXPECT_EQ(Column(grid, 1), shown);
                for (size_t k = 0; k < own.size(); ++k) {
                    EXPECT_EQ(page->m_forces[k].toD(), own[k].toD()) << k;
                    if (second) {
                        EXPECT_EQ((*second)[k].toD(), other[k].toD()) << k;
                    }
                }
                ASSERT_EQ(sink.Texts().size(), 1u);
                EXPECT_EQ(sink.Texts()[0].str(), RefusalOf(caption));
            }
            // A number typed whole is taken, and said nothing of.
            sink.Clear();
            grid.CommitEdit(row, 1, " 150 ");
            EXPECT_EQ(grid.GetItemText(row, 1), CString("150"));
            EXPECT_TRUE(sink.Texts().empty()) << sink.Joined();
        }
    }
}

TEST_F(EditorTest, ALetterOForAZeroLeavesTheMomentAndTheBaseForceAsTheyWere)
{
    CMessageCollector sink;
    {
        std::unique_ptr<CLinkTool> item = Open(67);
        auto* page = dynamic_cast<CPgInfoBase*>(item->GetSheet()->GetPage(0));
        ASSERT_NE(page, nullptr);
        CGridCtrl& grid = *page->Grid();
        ASSERT_EQ(grid.GetItemText(3, 0), CString("弯矩 M(kN*m)"));
        grid.CommitEdit(3, 1, "150");
        grid.CommitEdit(3, 1, "15O");
        EXPECT_EQ(grid.GetItemText(3, 1), CString("150"));
        EXPECT_DOUBLE_EQ(page->m_forces[LF_M].toD(), 1.5e8);
        ASSERT_TRUE(item->GetSheet()->SetActivePage(1));
        EXPECT_DOUBLE_EQ(item->GetSheet()->Joint()->Force(LF_M).toD(), 1.5e8);
    }
    {
        std::unique_ptr<CLinkTool> item = Open(122);
        auto* page = dynamic_cast<CPgInfoBase*>(item->GetSheet()->GetPage(0));
        ASSERT_NE(page, nullptr);
        CGridCtrl& grid = *page->Grid();
        ASSERT_EQ(grid.GetItemText(1, 0), CString("轴力 N(kN)"));
        grid.CommitEdit(1, 1, "300");
        grid.CommitEdit(1, 1, "3OO");
        EXPECT_EQ(grid.GetItemText(1, 1), CString("300"));
        EXPECT_DOUBLE_EQ(page->m_forces[0].toD(), 3.0e5);
    }
    EXPECT_EQ(sink.Joined(), CString("弯矩 M：输入数据不合法，请检查数据！\n轴力 N：输入数据不合法，请检查数据！"));
}

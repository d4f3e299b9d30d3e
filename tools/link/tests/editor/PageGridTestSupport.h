// Helpers of the element-page tests: the grid against the joint's own rows,
// and leaving a page with a typed text.
#pragma once

#include "EditorTestSupport.h"
#include "GridCtrl.h"

#include <QAbstractButton>

#include <functional>

// The grid of the page lists exactly the joint's rows of the page's keys,
// in the keys' order.
inline void ExpectGridIsTheJointsRows(CShBase& sheet, CPgBase& page)
{
    CResultInfos expected;
    for (int32_t key : page.ResultKeys()) {
        CResultInfos rows;
        sheet.Joint()->GetResultsByKey(rows, key, -1);
        expected.insert(expected.end(), rows.begin(), rows.end());
    }
    EXPECT_FALSE(expected.empty());
    CGridCtrl& grid = *page.Grid();
    ASSERT_EQ(grid.GetRowCount() - grid.GetFixedRowCount(), static_cast<int32_t>(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        const int32_t row = grid.GetFixedRowCount() + static_cast<int32_t>(i);
        EXPECT_EQ(grid.GetItemText(row, 0), expected[i].m_strItem) << i;
        if (expected[i].m_nKey2 != 2) {
            EXPECT_EQ(grid.GetItemText(row, 1), expected[i].m_strValue) << i;
        }
    }
}

// Activates the page at index, types the texts into its edits and tries to
// leave for the results tab: the message shown (empty when it was left).
inline CString LeaveWith(CShBase& sheet, int32_t index, std::vector<std::pair<int32_t, const char*>> typed)
{
    EXPECT_TRUE(sheet.SetActivePage(index));
    for (const auto& [id, text] : typed)
        TypeIn(sheet.GetPage(index), id, text);
    CMessageCollector sink;
    const bool left = sheet.SetActivePage(sheet.GetPageCount() - 3);
    EXPECT_EQ(left, sink.Texts().empty());
    return sink.Joined();
}

// The sheet of a tool opened on its first page of class P.
template <class P>
class ElementPageTest : public EditorTest {
protected:
    void OpenPage(int32_t tool)
    {
        m_Page = EditorTest::OpenPage<P>(tool);
        ASSERT_NE(m_Page, nullptr);
    }
    CString Leave(std::vector<std::pair<int32_t, const char*>> typed) { return LeaveWith(*m_Sheet, m_Index, typed); }
    // The joint changed behind the page (which is left first, so that it
    // writes nothing over the change), then the page shown again.
    void ChangeAndShow(const std::function<void()>& change)
    {
        ASSERT_TRUE(m_Sheet->SetActivePage(m_Sheet->GetPageCount() - 3));
        change();
        ASSERT_TRUE(m_Sheet->SetActivePage(m_Index));
    }
    void Click(int32_t id) { CWndData(m_Page).GetButton(id)->click(); }
    bool Checked(int32_t id) { return CWndData(m_Page).GetSelected(id) == 1; }

    P* m_Page = nullptr;
};

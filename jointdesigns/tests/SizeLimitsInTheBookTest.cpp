// Every size row of the joints' general checks that limits a connecting
// plate or the beam flange prints its limit in the book with the rule that
// gives it, on the row's own line.
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>

#include "LinkFamilyTestSupport.h"
#include "Output.h"

namespace {

// The book's line that names the item and ends on "=<limit>mm".
bool BookGivesLimit(const std::string& book, const std::string& item, double limit)
{
    const std::string stem = item.substr(0, item.find('('));
    char tail[48];
    std::snprintf(tail, sizeof tail, "=%gmm", limit);
    std::istringstream in(book);
    for (std::string line; std::getline(in, line);)
        if (line.find(stem + "：") != std::string::npos && line.find(tail) != std::string::npos)
            return true;
    return false;
}

} // namespace

TEST_F(LinkTest, EveryPlateAndFlangeSizeRowPrintsItsLimitAndRule)
{
    const char* const items[] = {"连接板高度(mm)",         "翼缘连接板宽度(mm)",     "梁翼缘宽(mm)",  "梁翼缘宽度(mm)",
                                 "翼缘连接板搭接长度(mm)", "腹板连接板搭接长度(mm)", "加劲环宽度(mm)"};
    int rows = 0;
    for (const char* key : JointKindKeys()) {
        std::unique_ptr<CLinkBase> j(static_cast<CLinkBase*>(CObjCreator::Inst().Create(CString(key))));
        ASSERT_NE(j, nullptr) << key;
        j->Generate();
        const std::string book = Book([&](COutput& out) { j->WriteCalcBook(out); });
        for (const CResultInfo& r : j->Results()) {
            bool sized = false;
            for (const char* item : items)
                sized = sized || r.m_strItem == CString(item);
            if (!sized)
                continue;
            ++rows;
            EXPECT_TRUE(BookGivesLimit(book, r.m_strItem.str(), r.m_dLimit))
                << key << " " << r.m_strItem.str() << " " << r.m_strLimit.str();
        }
    }
    EXPECT_GT(rows, 0);

    // The rule re-computes from its printed operands: the default beam
    // H390×198×6×8 with access holes 50 below and 5·int((8 + 35)/5 +
    // 0.998) = 45 above: 390 − 8 − 50 − 45 = 287.
    std::unique_ptr<CLinkBase> j(static_cast<CLinkBase*>(CObjCreator::Inst().Create(CString("Link.BC.HH.SR.XC1"))));
    j->Generate();
    const std::string book = Book([&](COutput& out) { j->WriteCalcBook(out); });
    EXPECT_TRUE(sectest::Has(book, "h_max=H-t2-hB-hr（hB、hr为下、上过焊孔高）=390-8-50-45=287mm")) << book;
}

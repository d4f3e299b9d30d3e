// The embedded and encased bases' books: every row the screen shows for the
// studs, the bars and the stirrups stands in the book with its figure, its
// limit and its verdict.
#include <memory>
#include <string>
#include <vector>

#include "BaseJointTestSupport.h"
#include "LinkBaseRE.h"
#include "LinkBaseRP.h"

namespace {

class ConcreteBaseBookTest : public BaseTest {};

// The row keys of the studs, the bars and the stirrups of either family.
std::vector<int> GroupKeys(CLinkBase& j)
{
    if (auto* re = dynamic_cast<CLinkBaseRE*>(&j))
        return {re->Studs().GetRowKey(), re->MainBars().GetRowKey(), re->Stirrups().GetRowKey()};
    if (auto* rp = dynamic_cast<CLinkBaseRP*>(&j))
        return {rp->Studs().GetRowKey(), rp->MainBars().GetRowKey(), rp->Stirrups().GetRowKey()};
    return {};
}

} // namespace

TEST_F(ConcreteBaseBookTest, EveryStudBarAndStirrupRowIsInTheBook)
{
    for (const char* key :
         {"Link.Base.H.RE", "Link.Base.X.RE", "Link.Base.C.RE", "Link.Base.H.RP", "Link.Base.X.RP", "Link.Base.C.RP"}) {
        SCOPED_TRACE(key);
        std::unique_ptr<CLinkBase> j(dynamic_cast<CLinkBase*>(CObjCreator::Inst().Create(key)));
        ASSERT_TRUE(j);
        const std::string book = Book([&](COutput& out) { j->WriteCalcBook(out); });
        int rows = 0;
        for (int rowKey : GroupKeys(*j)) {
            CResultInfos group;
            j->GetResultsByKey(group, rowKey, -1);
            for (const CResultInfo& r : group) {
                if (r.m_nKey2 == LROW_HEAD)
                    continue;
                std::string line = r.m_strItem.str() + "：" + r.m_strValue.str();
                if (!r.m_strLimit.IsEmpty())
                    line += "，" + r.m_strLimit.str();
                line += r.m_bPassed ? "，满足！" : "，不满足！";
                EXPECT_NE(book.find(line), std::string::npos) << line << "\n" << book;
                ++rows;
            }
        }
        // Ratios, steel ratios, spacings and anchorages of the bars at least.
        EXPECT_GT(rows, 10);
    }
}

TEST_F(ConcreteBaseBookTest, StudEdgeDistanceOfTheHColumn)
{
    // One line of studs down the middle of the 198 mm flange: 198 / 2 = 99
    // from either edge.
    std::unique_ptr<CLinkBase> j(dynamic_cast<CLinkBase*>(CObjCreator::Inst().Create("Link.Base.H.RE")));
    ASSERT_TRUE(j);
    const std::string book = Book([&](COutput& out) { j->WriteCalcBook(out); });
    EXPECT_NE(book.find("X向边距(mm)：99，"), std::string::npos) << book;
}

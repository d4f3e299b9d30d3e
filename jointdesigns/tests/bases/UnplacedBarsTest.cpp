// Embedded and encased bases whose main bars or stirrups have no scheme:
// nothing of them can be checked, so the joint fails on a row that says
// they are not placed, in its book too; with the schemes the rows stand
// as they were.
#include <memory>
#include <string>

#include "BaseJointTestSupport.h"
#include "LinkConcreteColumn.h"

namespace {

class UnplacedBarsTest : public BaseTest {
protected:
    static std::unique_ptr<CLinkConcreteColumn> Make(const char* key)
    {
        return std::unique_ptr<CLinkConcreteColumn>(
            dynamic_cast<CLinkConcreteColumn*>(CObjCreator::Inst().Create(CString(key))));
    }
    static bool Encased(const char* key) { return std::string(key).find(".RP") != std::string::npos; }
};

const char* const kConcreteBases[] = {"Link.Base.H.RE", "Link.Base.X.RE", "Link.Base.C.RE",
                                      "Link.Base.H.RP", "Link.Base.X.RP", "Link.Base.C.RP"};

// The failing row of what is not placed, and its book line.
void ExpectUnplaced(CLinkConcreteColumn& j, const char* item, bool expected)
{
    j.Generate();
    const int passed = j.Check();
    const CResultInfo* r = FindBaseRow(j.Results(), item);
    if (!expected) {
        EXPECT_EQ(r, nullptr) << item;
        return;
    }
    EXPECT_EQ(passed, 0) << item;
    ASSERT_NE(r, nullptr) << item;
    EXPECT_FALSE(r->m_bPassed);
    EXPECT_EQ(r->m_strValue, CString("未布置"));
    const std::string book = Book([&](COutput& out) { j.WriteCalcBook(out); });
    EXPECT_NE(book.find(std::string(item) + "：未布置"), std::string::npos) << book;
}

bool HasRow(const CResultInfos& rows, const char* item)
{
    return FindBaseRow(rows, item) != nullptr;
}

} // namespace

TEST_F(UnplacedBarsTest, BarsOrStirrupsWithoutSchemeFailTheirOwnRow)
{
    for (const char* key : kConcreteBases) {
        SCOPED_TRACE(key);
        const bool encased = Encased(key);
        {
            // Both schemes: the bars' and the stirrups' own rows, no other.
            auto j = Make(key);
            ASSERT_TRUE(j);
            ASSERT_TRUE(j->MainBars().GetSBCol() && j->Stirrups().GetSBHor());
            ExpectUnplaced(*j, "纵向钢筋", false);
            ExpectUnplaced(*j, "箍筋", false);
            EXPECT_TRUE(HasRow(j->Results(), "X向承载力比值"));
            EXPECT_TRUE(HasRow(j->Results(), "X向含钢率"));
            // The embedded base's check takes no stirrups.
            EXPECT_EQ(HasRow(j->Results(), "箍筋间距(mm)"), encased);
        }
        {
            // Bars of an empty library: no scheme for the bars.
            auto j = Make(key);
            ASSERT_TRUE(j);
            j->MainBars().SetSBCols(CPtr<CSBCols>(new CSBCols));
            j->MainBars().SetSBCol(CPtr<CSBCol>());
            ASSERT_FALSE(j->MainBars().GetSBCol());
            ExpectUnplaced(*j, "纵向钢筋", true);
            EXPECT_FALSE(HasRow(j->Results(), "X向承载力比值"));
            ExpectUnplaced(*j, "箍筋", false);
            EXPECT_EQ(HasRow(j->Results(), "箍筋间距(mm)"), encased);
        }
        if (encased) {
            // Stirrups of an empty library: the bars are checked as before.
            auto j = Make(key);
            ASSERT_TRUE(j);
            CPtr<CSBHors> empty = Bars().horsLib.AddSBHors("空");
            ASSERT_TRUE(empty);
            j->Stirrups().SetSBHors(empty->GetID());
            j->Stirrups().SetSBHor(CPtr<CSBHor>());
            ASSERT_FALSE(j->Stirrups().GetSBHor());
            ExpectUnplaced(*j, "箍筋", true);
            EXPECT_FALSE(HasRow(j->Results(), "箍筋间距(mm)"));
            EXPECT_TRUE(HasRow(j->Results(), "X向承载力比值"));
            ExpectUnplaced(*j, "纵向钢筋", false);
        }
    }
}

// Without any reinforcement library the default joints hold neither bars
// nor stirrups: they fail, never pass on the rows that remain.
TEST_F(UnplacedBarsTest, DefaultJointsWithoutReinforcementLibraryFail)
{
    CLibDataRegistry::Register(QD_TOOL_SBLIBS, CLibDataRegistry::Maker{});
    for (const char* key : kConcreteBases) {
        SCOPED_TRACE(key);
        auto j = Make(key);
        ASSERT_TRUE(j);
        ASSERT_FALSE(j->MainBars().GetSBCol());
        ExpectUnplaced(*j, "纵向钢筋", true);
        auto k = Make(key);
        ExpectUnplaced(*k, "箍筋", Encased(key));
    }
}

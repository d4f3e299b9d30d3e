// The embedded and encased bases' automatic design with the project's
// reinforcement library in place (the joint tests that run every kind's
// design have none, so there the bars are never reached): a design that
// says success passes its own full check, and a design that fails on the
// bars fails only where no scheme of the library, tried alone, passes the
// bars' rows.
#include <memory>
#include <string>

#include "BaseJointTestSupport.h"
#include "LinkBaseRE.h"
#include "LinkConcreteColumn.h"
#include "LinkFamilyTestSupport.h"
#include "Link_Base_X_RE.h"
#include "SBCol.h"

namespace {

class ConcreteBaseDesignTest : public BaseTest {};

const char* const kDesignedBases[] = {"Link.Base.H.RE", "Link.Base.X.RE", "Link.Base.C.RE",
                                      "Link.Base.H.RP", "Link.Base.X.RP", "Link.Base.C.RP"};

// The kind at its default forces, moments and shears scaled.
std::unique_ptr<CLinkConcreteColumn> Scaled(const char* key, double moments, double shears)
{
    std::unique_ptr<CLinkConcreteColumn> j(
        dynamic_cast<CLinkConcreteColumn*>(CObjCreator::Inst().Create(CString(key))));
    if (j) {
        for (int f : {LB_MX, LB_MY})
            j->Force(f) = moments * j->Force(f).toD();
        for (int f : {LB_VX, LB_VY})
            j->Force(f) = shears * j->Force(f).toD();
    }
    return j;
}

bool BarRowsPass(const CLinkConcreteColumn& j)
{
    for (const CResultInfo& r : j.Results())
        if (!r.m_bPassed && r.m_nKey1 == j.MainBars().GetRowKey())
            return false;
    return true;
}

} // namespace

TEST_F(ConcreteBaseDesignTest, BoxEmbeddedDefaultDesignPassesItsCheck)
{
    CLink_Base_X_RE j;
    j.SetMessage(CString());
    ASSERT_TRUE(j.AutoDesignWithBackup()) << j.GetMessage().str();
    EXPECT_EQ(j.GetMessage().str(), "");
    ASSERT_TRUE(j.MainBars().GetSBCol());
    j.Generate();
    EXPECT_EQ(j.Check(), 1) << FailedRows(j);
    EXPECT_TRUE(j.IsAllPassed()) << FailedRows(j);
}

TEST_F(ConcreteBaseDesignTest, DesignsPassTheirCheckAndFindBarsWhereTheLibraryHasThem)
{
    const struct {
        double moments, shears;
    } cases[] = {{1.0, 1.0}, {0.25, 0.25}, {1.5, 1.0}, {2.5, 0.5}, {3.0, 1.0}, {4.0, 1.0}};
    for (const char* key : kDesignedBases)
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(key) + " M×" + std::to_string(c.moments) + " V×" + std::to_string(c.shears));
            std::unique_ptr<CLinkConcreteColumn> j = Scaled(key, c.moments, c.shears);
            ASSERT_TRUE(j);
            const CPtr<CSBCols> lib = j->MainBars().GetSBCols();
            ASSERT_TRUE(lib);
            if (j->AutoDesignWithBackup()) {
                EXPECT_EQ(j->GetMessage().str(), "");
                EXPECT_TRUE(j->IsAllPassed()) << FailedRows(*j);
                continue;
            }
            if (j->GetMessage() != CString(CLinkBaseRE::kBarFailure))
                continue;
            // The bars failed: no scheme alone designs bars that pass.
            for (auto it = lib->GetBeginSBCol(); it != lib->GetEndSBCol(); ++it) {
                CPtr<CSBCols> one(new CSBCols);
                one->AddSBCol(**it);
                std::unique_ptr<CLinkConcreteColumn> k = Scaled(key, c.moments, c.shears);
                k->MainBars().SetSBCols(one);
                k->AutoDesign();
                k->Generate();
                k->Check();
                EXPECT_FALSE(BarRowsPass(*k)) << (*it)->GetDesc().str();
            }
        }
}

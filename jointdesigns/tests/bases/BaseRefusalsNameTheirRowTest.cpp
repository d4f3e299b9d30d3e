// Every base kind designed at half, once, one and a half and two and a half
// times its own forces and under forces of mixed sign: a design that
// succeeds passes every row, and one that refuses names, with its figure,
// a row that the joint as designed fails.
#include <memory>
#include <string>

#include "BaseJointTestSupport.h"
#include "LinkBaseRP.h"
#include "Link_Base_H_RP.h"

namespace {

class BaseRefusalsTest : public BaseTest {};

const char* const kBases[] = {"Link.Base.H.JN", "Link.Base.H.RN", "Link.Base.H.RE", "Link.Base.X.RE",
                              "Link.Base.C.RE", "Link.Base.H.RP", "Link.Base.X.RP", "Link.Base.C.RP"};

} // namespace

TEST_F(BaseRefusalsTest, ARefusalNamesARowTheDesignFails)
{
    struct SLoad {
        const char* name;
        double n, vx, vy, mx, my; // factors on the kind's own forces
        double mxAdded;           // N·mm added to Mx
    };
    const SLoad loads[] = {{"x0.5", 0.5, 0.5, 0.5, 0.5, 0.5, 0.0},
                           {"x1", 1.0, 1.0, 1.0, 1.0, 1.0, 0.0},
                           {"x1.5", 1.5, 1.5, 1.5, 1.5, 1.5, 0.0},
                           {"x2.5", 2.5, 2.5, 2.5, 2.5, 2.5, 0.0},
                           {"mixed", -0.3, -1.0, 1.0, -1.0, 1.0, -20e6}};
    int refusals = 0;
    for (const char* key : kBases)
        for (const SLoad& l : loads) {
            std::unique_ptr<CLinkBase> j(static_cast<CLinkBase*>(CObjCreator::Inst().Create(CString(key))));
            ASSERT_NE(j, nullptr) << key;
            LoadBase(*j, l.n * j->Force(LB_N).toD(), l.vx * j->Force(LB_VX).toD(), l.vy * j->Force(LB_VY).toD(),
                     l.mx * j->Force(LB_MX).toD() + l.mxAdded, l.my * j->Force(LB_MY).toD());
            const std::string where = std::string(key) + " " + l.name;
            j->SetMessage(CString());
            const bool designed = j->AutoDesign();
            const std::string why = j->GetMessage().str();
            j->Generate();
            j->Check();
            if (designed) {
                EXPECT_TRUE(j->IsAllPassed()) << where;
                continue;
            }
            ++refusals;
            const size_t at = why.find("不满足项：");
            ASSERT_NE(at, std::string::npos) << where << ": " << why;
            const std::string named = why.substr(at + std::string("不满足项：").size());
            EXPECT_NE(named.find("（计算值"), std::string::npos) << where << ": " << why;
            bool fails = false;
            for (const CResultInfo& r : j->Results())
                fails = fails || (!r.m_bPassed && CLinkBase::FailingRowText(r).str() == named);
            EXPECT_TRUE(fails) << where << ": " << why;
        }
    // The sweep reaches refusals at all.
    EXPECT_GT(refusals, 0);
}

namespace {

// The part an encased base's refusal words speak of: the rows the
// failing row it names must be one of (the studs of one direction, the
// stirrups, bars, the column's weld, the plate); the bare words of a
// failed check may name any row.
bool RowOfTheWords(const CLinkBaseRP& j, const std::string& words, const CResultInfo& r, const std::string& head)
{
    const auto says = [&](const char* w) { return words.rfind(w, 0) == 0; };
    const std::string item = r.m_strItem.str();
    if (says(CLinkBaseRP::kStudXFailure))
        return r.m_nKey1 == j.Studs().GetRowKey() && item.rfind("X向", 0) == 0;
    if (says(CLinkBaseRP::kStudYFailure))
        return r.m_nKey1 == j.Studs().GetRowKey() && item.rfind("Y向", 0) == 0;
    if (says(CLinkBaseRP::kShearFailure))
        return r.m_nKey1 == j.Stirrups().GetRowKey();
    if (says(CLinkBaseRP::kBarFailure) || says(CLinkBaseRP::kTensionFailure))
        return r.m_nKey1 == j.MainBars().GetRowKey();
    if (says(CLinkColumn::kWeldFailure))
        return r.m_nKey2 != 2 && head.find("焊缝") != std::string::npos;
    return says(CLinkBase::kCheckFailure);
}

} // namespace

// An encased base's refusal says in words which step gave up and names a
// failing row of the part that step sizes (H.RP at its own forces: the X
// studs give up, 1.27 of their shear, while the column's weld also fails,
// 1.176, and comes first); where that part passes the words go. A later
// design that passes leaves no refusal behind.
TEST_F(BaseRefusalsTest, EncasedRefusalsWordsAndRowAreOnePart)
{
    const struct {
        double n, v, m;
    } loads[] = {{1.0, 1.0, 1.0}, {1.5, 1.5, 1.5}, {2.5, 2.5, 2.5}, {1.0, 3.0, 0.3}, {1.0, 0.3, 3.0}, {-0.5, 1.0, 1.0}};
    for (const char* key : {"Link.Base.H.RP", "Link.Base.X.RP", "Link.Base.C.RP"})
        for (const auto& l : loads) {
            std::unique_ptr<CLinkBase> made(static_cast<CLinkBase*>(CObjCreator::Inst().Create(CString(key))));
            ASSERT_NE(made, nullptr) << key;
            auto& j = static_cast<CLinkBaseRP&>(*made);
            const double N = j.Force(LB_N).toD(), Vx = j.Force(LB_VX).toD(), Vy = j.Force(LB_VY).toD();
            const double Mx = j.Force(LB_MX).toD(), My = j.Force(LB_MY).toD();
            const std::string where = std::string(key) + " N×" + std::to_string(l.n) + " V×" + std::to_string(l.v) +
                                      " M×" + std::to_string(l.m);
            LoadBase(j, l.n * N, l.v * Vx, l.v * Vy, l.m * Mx, l.m * My);
            const bool designed = j.AutoDesign();
            const std::string why = j.GetMessage().str();
            j.Generate();
            j.Check();
            if (designed) {
                EXPECT_TRUE(j.IsAllPassed()) << where;
                EXPECT_TRUE(why.empty()) << where << ": " << why;
            } else {
                const size_t at = why.find("不满足项：");
                ASSERT_NE(at, std::string::npos) << where << ": " << why;
                const std::string words = why.substr(0, at + std::string("不满足项：").size());
                const std::string named = why.substr(words.size());
                std::string head;
                bool found = false;
                for (const CResultInfo& r : j.Results()) {
                    if (r.m_nKey2 == 2)
                        head = r.m_strItem.str();
                    if (!r.m_bPassed && CLinkBase::FailingRowText(r).str() == named && RowOfTheWords(j, words, r, head))
                        found = true;
                }
                EXPECT_TRUE(found) << where << ": " << why;
            }
            // New forces that every row passes after a design: no refusal
            // is left standing.
            LoadBase(j, 0.5 * N, 0.5 * Vx, 0.5 * Vy, 0.5 * Mx, 0.5 * My);
            ASSERT_TRUE(j.AutoDesign()) << where << ": " << j.GetMessage().str();
            EXPECT_TRUE(j.GetMessage().IsEmpty()) << where << ": " << j.GetMessage().str();
            j.Generate();
            j.Check();
            EXPECT_TRUE(j.IsAllPassed()) << where;
            EXPECT_TRUE(j.GetMessage().IsEmpty()) << where << ": " << j.GetMessage().str();
        }
}

namespace {

// The end of an encased base's design, reached with words of the test's
// choosing.
class CSettledEncased : public CLink_Base_H_RP {
public:
    using CLinkColumn::SettleDesign;
};

} // namespace

// Words whose part passes are dropped: the refusal names the row that does
// fail in the words of a failed check, and with every row passing the
// design stands. H.RP designed at its own forces keeps its X studs and its
// column weld failing (1.176) while its bars pass (X 0.997, Y 0.982).
TEST_F(BaseRefusalsTest, EncasedRefusalDropsWordsOfAPartThatPasses)
{
    CSettledEncased j;
    j.SetMessage(CString());
    ASSERT_FALSE(j.AutoDesign());
    j.SetMessage(CLinkBaseRP::kBarFailure);
    EXPECT_FALSE(j.SettleDesign(false));
    const std::string why = j.GetMessage().str();
    EXPECT_EQ(why.rfind(CLinkBase::kCheckFailure, 0), 0u) << why;
    j.Generate();
    j.Check();
    const CResultInfo* first = nullptr;
    for (const CResultInfo& r : j.Results())
        if (!r.m_bPassed && !first)
            first = &r;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(why, std::string(CLinkBase::kCheckFailure) + CLinkBase::FailingRowText(*first).str());
    for (const CResultInfo& r : j.Results())
        if (r.m_nKey1 == j.MainBars().GetRowKey()) {
            EXPECT_TRUE(r.m_bPassed) << r.m_strItem.str();
        }

    // At half the forces every row passes: the studs' words stand for
    // nothing and the design stands.
    LoadBase(j, 0.5 * j.Force(LB_N).toD(), 0.5 * j.Force(LB_VX).toD(), 0.5 * j.Force(LB_VY).toD(),
             0.5 * j.Force(LB_MX).toD(), 0.5 * j.Force(LB_MY).toD());
    ASSERT_TRUE(j.AutoDesign()) << j.GetMessage().str();
    j.SetMessage(CLinkBaseRP::kStudXFailure);
    EXPECT_TRUE(j.SettleDesign(false));
    EXPECT_TRUE(j.GetMessage().IsEmpty()) << j.GetMessage().str();
}

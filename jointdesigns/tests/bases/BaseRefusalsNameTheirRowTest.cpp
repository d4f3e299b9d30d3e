// Every base kind designed at half, once, one and a half and two and a half
// times its own forces and under forces of mixed sign: a design that
// succeeds passes every row, and one that refuses names, with its figure,
// a row that the joint as designed fails.
#include <memory>
#include <string>

#include "BaseJointTestSupport.h"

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

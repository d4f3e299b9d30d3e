// The ribs behind an H column's web where a beam meets the web: the flange
// force reaches them across the web, and each carries it on to the column
// flanges, so it is at least as thick as the beam flange at its level
// (GB 50017-2003 7.4.3); its row is keyed to the rib itself.
#include <memory>

#include "Link_BC_HH_WR_C.h"
#include "Link_BC_HH_WR_X.h"
#include "LinkTestSupport.h"

namespace {

const CResultInfo* RowOf(const CLinkBase& j, int key, const char* item)
{
    for (const CResultInfo& r : j.Results())
        if (r.m_nKey1 == key && r.m_strItem == CString(item))
            return &r;
    return nullptr;
}

} // namespace

// Flanges 10 and 14 mm thick: one plate serves the ribs at both levels, so
// it takes 14 and its row passes at 14 ≥ 14; the ribs thinned to 10 fail
// at 10 < 14.
TEST_F(LinkTest, RibsBehindTheWebAreAtLeastAsThickAsTheThickerBeamFlange)
{
    for (const char* key : {"Link.BC.HH.WR.X", "Link.BC.HH.WR.C"}) {
        SCOPED_TRACE(key);
        std::unique_ptr<CLinkBase> j = NewJointOf(key);
        auto* beam = dynamic_cast<CLinkBeamSecI*>(j.get());
        ASSERT_NE(beam, nullptr);
        beam->Beam().SetSec(ISection(390, 198, 10, 14, 8), nullptr);
        CLinkBan* rib = nullptr;
        if (auto* x = dynamic_cast<CLink_BC_HH_WR_X*>(j.get()))
            rib = &x->RibPlate();
        if (auto* wc = dynamic_cast<CLink_BC_HH_WR_C*>(j.get()))
            rib = &wc->Stiffeners();
        ASSERT_NE(rib, nullptr);
        j->Generate();
        EXPECT_EQ(rib->GetT().toD(), 14.0);
        for (const double t : {14.0, 10.0}) {
            SCOPED_TRACE(t);
            ASSERT_TRUE(rib->PickSBan(t, rib->GetMat()));
            j->Check();
            const CResultInfo* row = RowOf(*j, rib->GetRowKey(), "柱加劲肋厚度(mm)");
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->m_dValue, t);
            EXPECT_EQ(row->m_dLimit, 14.0);
            EXPECT_EQ(row->m_bPassed, t >= 14.0);
            if (!row->m_bPassed) {
                EXPECT_FALSE(j->IsAllPassed());
            }
        }
    }
}

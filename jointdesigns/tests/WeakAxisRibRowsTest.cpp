// The ribs behind an H column's web where a beam meets the web: the flange
// force reaches them across the web, and each carries it on to the column
// flanges, so it is at least as thick as the beam flange at its level
// (GB 50017-2003 7.4.3); its row is keyed to the rib itself.
#include <memory>

#include "Link_BC_HH_WR_C.h"
#include "Link_BC_HH_WR_X.h"
#include "LinkFamilyTestSupport.h"
#include "ReadBack.h"

namespace {

// The rib plate behind the web, of either kind.
CLinkBan* RibOf(CLinkBase& j)
{
    if (auto* x = dynamic_cast<CLink_BC_HH_WR_X*>(&j))
        return &x->RibPlate();
    if (auto* wc = dynamic_cast<CLink_BC_HH_WR_C*>(&j))
        return &wc->Stiffeners();
    return nullptr;
}

// Both column pieces of either kind.
void SetColumns(CLinkBase& j, const CPtr<CSecBase>& sec)
{
    if (auto* x = dynamic_cast<CLink_BC_HH_WR_X*>(&j))
        for (CLinkSecI* c : {&x->LowerColumn(), &x->UpperColumn()})
            c->SetSec(sec, nullptr);
    if (auto* wc = dynamic_cast<CLink_BC_HH_WR_C*>(&j))
        for (CLinkSecI* c : {&wc->ColumnBelow(), &wc->ColumnAbove()})
            c->SetSec(sec, nullptr);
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
        CLinkBan* rib = RibOf(*j);
        ASSERT_NE(rib, nullptr);
        // Thinner than either flange: the layout lays it at the thicker.
        ASSERT_TRUE(rib->PickSBan(6.0, rib->GetMat()));
        j->Generate();
        EXPECT_EQ(rib->GetT().toD(), 14.0);
        for (const double t : {14.0, 10.0}) {
            SCOPED_TRACE(t);
            ASSERT_TRUE(rib->PickSBan(t, rib->GetMat()));
            j->Check();
            const CResultInfo* row = KeyedRow(*j, *rib, "柱加劲肋厚度(mm)");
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

// The beam H390×198×6×8 on the column H250×250×9×14 (Q235: f 215, fv 125,
// ffw 160), M 100 kN·m, N 0: the flange force F = M/(h − tf) = 1e8/382 =
// 261 780.1 N crosses the web into the rib, 8 thick, b = (250 − 9)/2 − 10
// = 110.5 wide, hw = 250 − 2 × 14 = 222 long, which carries all of it to
// the column flanges (GB 50017-2003 7.4.1's model, the web loaded across
// its thickness taking none): its edge on the web σ = F/(222 × 8) =
// 147.40 (0.68558), its two ends τ = F/(2 × 110.5 × 8) = 148.07 > 125
// (1.18453, 4.1.2). Its welds, each group at its least leg (8.2.7): on
// the flanges 1.5√14 → 6, he 4.2, four lines of 110.5 − 12 along F, τf =
// F/(4 × 4.2 × 98.5) = 158.19 (0.98872); on the 9 mm web 1.5√9 → 5, he
// 3.5, two lines of 222 − 10 across F, σf/βf = F/(2 × 3.5 × 212)/1.22 =
// 144.59 (0.90370) (7.1.3). Before, the rib had its thickness row alone.
TEST_F(LinkTest, RibsBehindTheWebCarryTheFlangeForceToTheColumnFlanges)
{
    for (const char* key : {"Link.BC.HH.WR.X", "Link.BC.HH.WR.C"}) {
        SCOPED_TRACE(key);
        std::unique_ptr<CLinkBase> j = NewJointOf(key);
        auto* beam = dynamic_cast<CLinkBeamSecI*>(j.get());
        ASSERT_NE(beam, nullptr);
        beam->Beam().SetSec(ISection(390, 198, 8, 8, 6), nullptr);
        SetColumns(*j, ISection(250, 250, 14, 14, 9));
        j->Force(LF_N) = 0.0;
        j->Force(LF_M) = 1e8;
        j->Generate();
        CLinkBan* rib = RibOf(*j);
        ASSERT_NE(rib, nullptr);
        ASSERT_TRUE(rib->PickSBan(8.0, rib->GetMat()));
        j->Check();
        const struct {
            const char* heading;
            const char* item;
            double ratio;
        } cases[] = {{"柱加劲肋验算", "柱加劲肋应力比", 1.18453},
                     {CLinkBase::kStiffenerFlangeWeld, "应力比", 0.98872},
                     {CLinkBase::kStiffenerWebWeld, "应力比", 0.90370}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.heading);
            const CResultInfo* row = RowUnder(*j, *rib, c.heading, c.item);
            ASSERT_NE(row, nullptr);
            EXPECT_NEAR(row->m_dValue, c.ratio, 5e-5);
            EXPECT_EQ(row->m_bPassed, c.ratio <= 1.0);
        }
        EXPECT_FALSE(j->IsAllPassed());
    }
}

// The same beam on the column H200×200×12×12×8 at M 70 kN·m, designed:
// F = 7e7/382 = 183 246.1 N on the rib's ends, b = (200 − 8)/2 − 10 = 86,
// asks t ≥ F/(2 × 86 × 125) = 8.523; every row passes, and a layout after
// the design, and one after reading the joint back, keeps that plate.
// Before, each layout laid it back at the flange's 8 mm, where the joint
// passed every row it had: now the rib's row is the one that fails there,
// τ = F/(2 × 86 × 8) = 133.17 (1.06539).
TEST_F(LinkTest, DesignThickensTheRibsBehindTheWebAndTheLayoutKeepsThem)
{
    for (const char* key : {"Link.BC.HH.WR.X", "Link.BC.HH.WR.C"}) {
        SCOPED_TRACE(key);
        std::unique_ptr<CLinkBase> j = NewJointOf(key);
        auto* beam = dynamic_cast<CLinkBeamSecI*>(j.get());
        ASSERT_NE(beam, nullptr);
        beam->Beam().SetSec(ISection(390, 198, 8, 8, 6), nullptr);
        SetColumns(*j, ISection(200, 200, 12, 12, 8));
        j->Force(LF_N) = 0.0;
        j->Force(LF_M) = 7e7;
        j->Generate();
        const bool designed = j->AutoDesign();
        j->Generate();
        j->Check();
        EXPECT_TRUE(designed) << j->GetMessage().str();
        EXPECT_TRUE(j->IsAllPassed()) << FailedRows(*j);
        const double t = RibOf(*j)->GetT().toD();
        EXPECT_GE(t, 8.523);

        std::unique_ptr<CObj> back(CObjCreator::Inst().Create(key));
        ASSERT_TRUE(back);
        EXPECT_EQ(qdtest::SaveAndLoad([&](CStream& st) { j->Save(st); }, [&](CStream& st) { back->Load(st); }), 0u);
        auto* read = static_cast<CLinkBase*>(back.get());
        read->Generate();
        read->Check();
        EXPECT_EQ(RibOf(*read)->GetT().toD(), t);
        EXPECT_TRUE(read->IsAllPassed()) << FailedRows(*read);

        CLinkBan* rib = RibOf(*j);
        ASSERT_TRUE(rib->PickSBan(8.0, rib->GetMat()));
        j->Check();
        EXPECT_FALSE(j->IsAllPassed());
        for (const CResultInfo& r : j->Results())
            if (!r.m_bPassed) {
                EXPECT_EQ(r.m_nKey1, rib->GetRowKey()) << r.m_strItem.str();
                EXPECT_EQ(r.m_strItem, CString("柱加劲肋应力比"));
                EXPECT_NEAR(r.m_dValue, 1.06539, 5e-5);
            }
    }
}

// The fillet weld of the column on the plate in the embedded and encased
// bases: pieces shorter than 8hf and 40 mm carry nothing (GB 50017-2003
// 8.2.7), in the check and in the automatic design, which lays the weld's
// lines again at each leg it tries.
#include <algorithm>
#include <memory>
#include <string>

#include "BaseJointTestSupport.h"
#include "LinkConcreteColumn.h"
#include "SecData.h"

namespace {

class ConcreteBaseShortFilletTest : public BaseTest {};

std::unique_ptr<CLinkConcreteColumn> MakeConcrete(const char* key)
{
    return std::unique_ptr<CLinkConcreteColumn>(
        dynamic_cast<CLinkConcreteColumn*>(CObjCreator::Inst().Create(CString(key))));
}

// H400×300×10×24 with the flange's width and thickness also in the basic
// data, as the section editor keeps them.
CPtr<CSecBase> ThickFlangedH()
{
    CPtr<CSecBase> column = ISection(400, 300, 24, 24, 10);
    column->Set(SEC_B, 300.0);
    column->Set(SEC_TF, 24.0);
    return column;
}

} // namespace

TEST_F(ConcreteBaseShortFilletTest, FlangeTipsCarryNothingInTheCheck)
{
    // H400×300×10×24 welded all round, hf 8, he = 0.7 × 8 = 5.6, N 1500 kN
    // the only force on the weld (GB 50017-2003 7.1.3, lw = l − 2hf):
    // flange outsides 300 − 16 = 284 (×2), outstands (300 − 10)/2 − 16 =
    // 129 (×4), web faces 400 − 48 − 16 = 336 (×2); the flange tips, 24 −
    // 16 = 8, are shorter than 8hf = 64 and 40 mm and count for nothing
    // (8.2.7). Σlw = 568 + 516 + 672 = 1756, A = 5.6 × 1756 = 9833.6 mm²;
    // σf = 1500e3/9833.6 = 152.54, the force across the weld's length, so
    // σf/βf = 152.54/1.22 = 125.03 ≤ 160 (Q235, E43): 0.78145. (The tips
    // counted would give A = 10 012.8 and 0.76746.)
    for (const char* key : {"Link.Base.H.RE", "Link.Base.H.RP"}) {
        SCOPED_TRACE(key);
        std::unique_ptr<CLinkConcreteColumn> j = MakeConcrete(key);
        ASSERT_TRUE(j);
        j->GetColumn()->SetSec(ThickFlangedH(), nullptr);
        j->SetWeldType(0);
        j->FilletWeld().SetH(8.0);
        j->Force(LB_N) = 1500e3;
        for (int f : {LB_VX, LB_VY, LB_MX, LB_MY})
            j->Force(f) = 0.0;
        j->Generate();
        ASSERT_DOUBLE_EQ(j->FilletWeld().GetH().toD(), 8.0);
        j->Check();
        const CResultInfo* row = nullptr;
        for (const CResultInfo& r : j->Results())
            if (r.m_nKey1 == j->FilletWeld().GetRowKey() && r.m_strItem == CString("应力比"))
                row = &r;
        ASSERT_NE(row, nullptr);
        EXPECT_NEAR(row->m_dValue, 0.78145, 0.0005);
        EXPECT_TRUE(row->m_bPassed);
    }
}

TEST_F(ConcreteBaseShortFilletTest, AutomaticDesignCountsOnlyPiecesLongEnoughForItsLeg)
{
    // Whatever leg the design picks, the weld it leaves has no piece
    // shorter than 8hf and 40 mm, and its own check passes on those lines.
    for (const char* key : {"Link.Base.H.RE", "Link.Base.H.RP"}) {
        SCOPED_TRACE(key);
        std::unique_ptr<CLinkConcreteColumn> j = MakeConcrete(key);
        ASSERT_TRUE(j);
        j->GetColumn()->SetSec(ThickFlangedH(), nullptr);
        j->SetWeldType(0);
        j->Force(LB_N) = 1500e3;
        for (int f : {LB_VX, LB_VY, LB_MX, LB_MY})
            j->Force(f) = 0.0;
        j->Generate();
        j->AutoDesign();
        const CWeldFillet& w = j->FilletWeld();
        const double hf = w.GetH().toD(), least = std::max(8.0 * hf, 40.0);
        ASSERT_GT(w.GetLineNum(), 0);
        for (int i = 0; i < w.GetLineNum(); ++i)
            EXPECT_GE(w.GetLine(i).GetLength().toD() - 2.0 * hf, least - 1e-6) << "piece " << i << " at hf " << hf;
        j->Check();
        for (const CResultInfo& r : j->Results())
            if (r.m_nKey1 == w.GetRowKey() && r.m_strItem == CString("应力比")) {
                EXPECT_TRUE(r.m_bPassed) << r.m_dValue << " at hf " << hf;
            }
    }
}

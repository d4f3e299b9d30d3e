// The lap on a deeper main beam carries the secondary beam's bottom flange
// across the main beam on a horizontal plate as wide as that flange and at
// least as thick. Secondary H-400×200×8×13, main H-600×300×10×14, Q235 (f
// 215 up to 16 mm): the plate, 14 from the plate library, 200 × 14 = 2 800
// mm², takes the flange force |M|/(h −
// tf) + |Nf|/2 with h − tf = 387 (GB 50017-2003 5.1.1): at the moment that
// brings σ to 0.9 f it passes, at 1.05 f it fails.
#include <cmath>
#include <memory>
#include <string>

#include "LinkBeamSecILap.h"
#include "LinkFamilyTestSupport.h"

TEST_F(LinkTest, LapHorizontalPlateCarriesTheBottomFlangeForce)
{
    std::unique_ptr<CLinkBase> base(static_cast<CLinkBase*>(CObjCreator::Inst().Create("Link.BB.HH.CR.P")));
    auto* j = dynamic_cast<CLinkBeamSecILap*>(base.get());
    ASSERT_NE(j, nullptr);
    j->Beam().SetSec(Beam400(), nullptr);
    j->MainBeam().SetSec(ISection(600, 300, 14, 14, 10), nullptr);
    j->Generate();
    ASSERT_TRUE(j->Horizontal().IsExist());
    ASSERT_NEAR(j->Horizontal().GetLy().toD(), 200.0, 1e-9);
    ASSERT_NEAR(j->Horizontal().GetT().toD(), 14.0, 1e-9);
    const double H = 400.0, tf = 13.0;
    j->SetDesignMethod(0);
    j->Force(LF_N) = 0.0;
    j->Force(LF_V) = 20e3;
    for (double share : {0.9, 1.05}) {
        SCOPED_TRACE(share);
        const double M = share * 215.0 * 200.0 * 14.0 * (H - tf);
        j->Force(LF_M) = -M;
        j->Generate();
        j->Check();
        const CResultInfo* row = RowUnder(*j, "水平加劲板截面验算", "正应力比");
        ASSERT_NE(row, nullptr) << RowsText(j->Results());
        EXPECT_NEAR(row->m_dValue, share, 1e-3);
        EXPECT_EQ(row->m_bPassed, share < 1.0);
        if (share > 1.0) {
            EXPECT_FALSE(j->IsAllPassed());
        }
    }
    const std::string book = Book([&](COutput& out) { j->WriteCalcBook(out); });
    EXPECT_TRUE(sectest::Has(book, "水平加劲板承受梁下翼缘的拉力或压力")) << book;
}

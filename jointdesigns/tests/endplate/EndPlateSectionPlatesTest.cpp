// The plates an end plate carries: the section plates that stand for the
// member's flanges take the flanges' thicknesses, and a stiffener of the
// plate the stock library cannot give is a failing row, as a listed plate
// of the joint is.
#include <memory>
#include <string>

#include "LinkFamilyTestSupport.h"
#include "LinkTestSupport.h"
#include "Output.h"
#include "Link_BC_HH_SR_SS.h"
#include "Link_BC_HH_SR_V.h"
#include "SecData.h"

// The sloped plate cuts the 8 mm flanges of the tapered beam at about 48°:
// the cuts are 10.79 and 10.61 long on the plate (the flanges' footprints,
// which the layout keeps), but the plates that stand for the flanges are the
// flanges' 8 mm, not a 12 mm stock plate picked for a length.
TEST_F(LinkTest, EndPlateSectionPlatesTakeTheFlangesThicknesses)
{
    CLink_BC_HH_SR_SS j;
    j.Generate();
    const CLinkBanEP& ep = j.EndPlate();
    ASSERT_EQ(j.Beam().Get(SEC_TF1).toD(), 8.0);
    ASSERT_EQ(j.Beam().Get(SEC_TF2).toD(), 8.0);
    EXPECT_GT(ep.GetFlange1T().toD(), 10.0);
    EXPECT_EQ(ep.SecBan1().GetT().toD(), 8.0);
    EXPECT_EQ(ep.SecBan3().GetT().toD(), 8.0);
    EXPECT_EQ(ep.SecBan2().GetT().toD(), j.Beam().Get(SEC_TW).toD());
    // The ribs of its extensions after the design: the beam web's 6 mm.
    EXPECT_EQ(j.UpperRib().GetT().toD(), j.Beam().Get(SEC_TW).toD());
}

// A stiffener of the end plate 45 mm thick, beyond the stock plates: the
// plate keeps a thinner stock plate, and the check says so in a failing row.
TEST_F(LinkTest, EndPlateStiffenerBeyondTheStockIsAFailingRow)
{
    CLink_BC_HH_SR_V j;
    CLinkBanEP& ep = j.EndPlate();
    int rib = -1;
    for (int i = 0; i < ep.GetPartNum() && rib < 0; ++i)
        if (ep.GetType(i) == CLinkBanEP::PART_RIB)
            rib = i;
    ASSERT_GE(rib, 0);
    CLinkBanRect probe;
    ASSERT_FALSE(probe.PickSBan(45.0, ep.GetMat()));
    ep.SetEleT(rib, 45.0);
    ep.SetFix(true);
    j.Generate();
    ASSERT_GT(ep.GetRibNum(), 0);
    EXPECT_LT(ep.Rib(0).GetT().toD(), 45.0);
    EXPECT_EQ(j.Check(), 0);
    const CResultInfo* row = RowOf(j, "钢板库中无此钢板");
    ASSERT_NE(row, nullptr) << FailedRows(j);
    EXPECT_EQ(row->m_dValue, 45.0);
    EXPECT_FALSE(row->m_bPassed);
}

// On every end-plate kind with a stiffener: a thickness the stock cannot
// give leaves the stiffener the plate it had (12 mm here, not the library's
// default), and a failing row and the book name the thickness asked for.
TEST_F(LinkTest, EndPlateStiffenerBeyondTheStockKeepsThePlateItHad)
{
    int kinds = 0;
    for (const char* key : {"Link.BC.HH.SR.V", "Link.BC.HX.R.V", "Link.BB.HH.SR.V", "Link.BC.HH.SJ.V",
                            "Link.BC.HH.SR.SV", "Link.BC.HH.SR.SS", "Link.BC.HH.SR.SH", "Link.BC.HH.SR.DV",
                            "Link.BC.HH.SR.DH", "Link.BC.HH.SJ.DH", "Link.BC.HH.WJ.DH"}) {
        SCOPED_TRACE(key);
        std::unique_ptr<CLinkBeamSecILinkBanEP> j(
            static_cast<CLinkBeamSecILinkBanEP*>(CObjCreator::Inst().Create(key)));
        ASSERT_NE(j, nullptr);
        j->Generate();
        CLinkBanEP& ep = j->EndPlate();
        int part = -1;
        for (int i = 0; i < ep.GetPartNum() && part < 0; ++i)
            if (ep.GetType(i) == CLinkBanEP::PART_RIB)
                part = i;
        if (part < 0)
            continue;
        ++kinds;
        // A stock plate of 12 first, then one beyond the stock.
        ep.SetEleT(part, 12.0);
        j->Generate();
        ASSERT_GT(ep.GetRibNum(), 0);
        const double before = ep.Rib(0).GetT().toD();
        ASSERT_EQ(before, 12.0);
        ep.SetEleT(part, 50.0);
        j->Generate();
        const std::string book = Book([&](COutput& out) { j->WriteCalcBook(out); });
        // The stiffener is the plate it was, not the library's default.
        EXPECT_EQ(ep.Rib(0).GetT().toD(), before);
        const CResultInfo* row = RowOf(*j, "钢板库中无此钢板");
        ASSERT_NE(row, nullptr) << FailedRows(*j);
        EXPECT_EQ(row->m_dValue, 50.0);
        EXPECT_FALSE(row->m_bPassed);
        EXPECT_FALSE(j->IsAllPassed());
        EXPECT_NE(book.find(StockShortText(50.0).str()), std::string::npos) << book;
        // A stock thickness clears it.
        ep.SetEleT(part, 12.0);
        j->Generate();
        j->Check();
        EXPECT_EQ(RowOf(*j, "钢板库中无此钢板"), nullptr);
        EXPECT_EQ(ep.Rib(0).GetT().toD(), 12.0);
    }
    EXPECT_GT(kinds, 0);
}

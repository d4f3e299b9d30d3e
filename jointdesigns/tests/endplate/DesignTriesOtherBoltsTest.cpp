// The end-plate designs try the other bolts of the joint's library before
// they refuse, and a refusal names the row that fails with its figure.
#include <cmath>
#include <memory>
#include <string>

#include "Bolt.h"
#include "LinkBeamSecILinkBanEP.h"
#include "LinkFamilyTestSupport.h"

namespace {

bool FailsItem(const CLinkBase& j, const std::string& item)
{
    for (const CResultInfo& r : j.Results())
        if (!r.m_bPassed && r.m_strItem.str() == item)
            return true;
    return false;
}

} // namespace

TEST_F(LinkTest, EndPlateDesignTriesTheLibrarysOtherBolts)
{
    // The library's M20 10.9 friction bolt fails each of these, a bolt of
    // the same library passes every row. The level plates of SJ.DH and
    // WJ.DH take the flush two-edge plate's t ≥ √(12·ef·ew·Nt/((ew·b +
    // 4·ef·(ef + ew))·f)) at the bolt's own capacity Nt = 0.8P: with ef 36,
    // ew 46.5, b 198 and f 205, M20 (124 kN) needs 24.005 → 25, whose
    // least fillet 1.5·√25 = 7.5 → 8 exceeds 1.2 × 6 = 7.2 on the beam web
    // (GB 50017-2003 8.2.7); M16 (80 kN) needs 19.28 → 20, 7 ≤ 7.2.
    const struct {
        const char* key;
        double scale;
        int d;
    } cases[] = {{"Link.BC.HH.SJ.DH", 1.0, 16},
                 {"Link.BC.HH.WJ.DH", 1.0, 16},
                 {"Link.BC.HH.SJ.V", 2.5, 24},
                 {"Link.BB.HH.SR.V", 0.5, 14}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " ×" + std::to_string(c.scale));
        std::unique_ptr<CLinkBeamSecILinkBanEP> j = ScaledJoint<CLinkBeamSecILinkBanEP>(c.key, c.scale);
        ASSERT_NE(j, nullptr);
        ASSERT_EQ(j->EndPlate().BoltGroup().Bolt().Getd(), 20);

        // The engineer's bolt, designed alone, leaves a failing row.
        std::unique_ptr<CLinkBase> own(static_cast<CLinkBase*>(j->Clone()));
        own->AutoDesign();
        own->Generate();
        own->Check();
        EXPECT_FALSE(own->IsAllPassed());

        ASSERT_TRUE(j->AutoDesignWithBackup()) << j->GetMessage().str();
        EXPECT_TRUE(j->IsAllPassed()) << FailedRows(*j);
        EXPECT_EQ(j->GetMessage().str(), "");
        EXPECT_EQ(j->EndPlate().BoltGroup().Bolt().Getd(), c.d);
    }

    const auto flushTwoEdge = [](double Nt) {
        const double ef = 36.0, ew = 46.5, b = 198.0, f = 205.0;
        return std::sqrt(12.0 * ef * ew * Nt / ((ew * b + 4.0 * ef * (ef + ew)) * f));
    };
    EXPECT_NEAR(flushTwoEdge(124e3), 24.005, 5e-4);
    EXPECT_NEAR(flushTwoEdge(80e3), 19.28, 5e-3);
    for (const char* key : {"Link.BC.HH.SJ.DH", "Link.BC.HH.WJ.DH"}) {
        SCOPED_TRACE(key);
        std::unique_ptr<CLinkBeamSecILinkBanEP> j = ScaledJoint<CLinkBeamSecILinkBanEP>(key, 1.0);
        std::unique_ptr<CLinkBeamSecILinkBanEP> own(static_cast<CLinkBeamSecILinkBanEP*>(j->Clone()));
        own->AutoDesign();
        own->Generate();
        own->Check();
        EXPECT_EQ(own->EndPlate().GetT().toD(), std::ceil(flushTwoEdge(124e3)));
        EXPECT_TRUE(FailsItem(*own, "焊脚高度(mm)")) << FailedRows(*own);
        ASSERT_TRUE(j->AutoDesignWithBackup()) << j->GetMessage().str();
        EXPECT_EQ(j->EndPlate().GetT().toD(), std::ceil(flushTwoEdge(80e3)));
        EXPECT_LE(std::ceil(1.5 * std::sqrt(20.0)), 1.2 * 6.0);
    }
}

TEST_F(LinkTest, EndPlateRefusalNamesTheRowWithItsFigure)
{
    // Forces no bolt of the library carries within the joint's limits: the
    // refusal names a row the engineer's bolt fails, its figure and its
    // limit (a row every bolt fails where there is one: the panel of SR.V
    // at ×1.5), and the design with each bolt of the library leaves a
    // row failing.
    // The column-top kinds fail at their own defaults: their column
    // H500×198×6×8 under the beam of the same section leaves a panel web of
    // 6 where GB 50017-2003 7.4.2-2 asks tw ≥ (hb + hc)/90 = (484 + 484)/90
    // = 10.76, which no bolt, plate or weld of the design changes.
    const char* const panel = "（计算值6，最小限值10.76）";
    const struct {
        const char* key;
        double scale;
        const char* every;  // the row every bolt fails, or null
        const char* figure; // its figure and limit as named, or null
    } cases[] = {{"Link.BC.HH.SR.V", 1.5, "节点域抗剪强度", nullptr},
                 {"Link.BC.HH.SR.V", 2.5, nullptr, nullptr},
                 {"Link.BC.HX.R.V", 1.5, nullptr, nullptr},
                 {"Link.BC.HX.R.V", 2.5, nullptr, nullptr},
                 {"Link.BB.HH.SR.V", 1.5, nullptr, nullptr},
                 {"Link.BB.HH.SR.V", 2.5, nullptr, nullptr},
                 {"Link.BC.HH.SR.SV", 1.0, "节点域腹板厚度(mm)", panel},
                 {"Link.BC.HH.SR.SV", 1.5, nullptr, nullptr},
                 {"Link.BC.HH.SR.SV", 2.5, nullptr, nullptr},
                 {"Link.BC.HH.SR.SH", 2.5, nullptr, nullptr},
                 {"Link.BC.HH.SR.SS", 1.0, "节点域腹板厚度(mm)", panel},
                 {"Link.BC.HH.SR.SS", 1.5, "节点域腹板厚度(mm)", panel},
                 {"Link.BC.HH.SR.SS", 2.5, nullptr, nullptr},
                 {"Link.BC.HH.SR.DH", 2.5, nullptr, nullptr},
                 {"Link.BC.HH.SR.DV", 1.0, "节点域腹板厚度(mm)", panel},
                 {"Link.BC.HH.SR.DV", 1.5, "节点域腹板厚度(mm)", panel},
                 {"Link.BC.HH.SR.DV", 2.5, nullptr, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " ×" + std::to_string(c.scale));
        std::unique_ptr<CLinkBeamSecILinkBanEP> j = ScaledJoint<CLinkBeamSecILinkBanEP>(c.key, c.scale);
        ASSERT_NE(j, nullptr);
        EXPECT_FALSE(j->AutoDesignWithBackup());
        const std::string msg = j->GetMessage().str(), head = "不满足项：", open = "（计算值";
        const size_t at = msg.find(head);
        ASSERT_NE(at, std::string::npos) << msg;
        const size_t figure = msg.find(open, at);
        ASSERT_NE(figure, std::string::npos) << msg;
        EXPECT_NE(msg.find("限值", figure), std::string::npos) << msg;
        const std::string item = msg.substr(at + head.size(), figure - at - head.size());
        if (c.every) {
            EXPECT_EQ(item, c.every) << msg;
        }
        if (c.figure) {
            EXPECT_EQ(msg.compare(figure, std::string::npos, c.figure), 0) << msg;
        }
        const CPtr<CDBolts> lib = j->EndPlate().BoltGroup().Bolt().GetDBolts();
        const int64_t own = j->EndPlate().BoltGroup().Bolt().GetDBolt()->GetID();
        ASSERT_TRUE(lib);
        for (auto it = lib->GetBeginDBolt(); it != lib->GetEndDBolt(); ++it) {
            std::unique_ptr<CLinkBase> left(static_cast<CLinkBase*>(j->Clone()));
            for (CBolt* b : left->DesignBolts())
                b->SetDBolt(*it);
            left->Generate();
            left->AutoDesign();
            left->Generate();
            left->Check();
            EXPECT_FALSE(left->IsAllPassed()) << "M" << (*it)->Getd();
            if ((*it)->GetID() == own || c.every) {
                EXPECT_TRUE(FailsItem(*left, item)) << item << "\n" << FailedRows(*left);
            }
        }
    }
}

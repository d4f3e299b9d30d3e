// Every joint's automatic design ends with its own full check: a design
// that says success leaves every row passing and an empty message, one
// whose result fails a row says which.
#include <cmath>
#include <memory>
#include <string>

#include "LinkBeamSecI.h"
#include "LinkFamilyTestSupport.h"
#include "Link_BC_HH_SR_C.h"
#include "Link_BC_HH_SR_W.h"

namespace {

// The item a failed check names after the common words; empty when the
// message is not of that kind.
std::string NamedItem(const CLinkBase& j)
{
    const std::string msg = j.GetMessage().str(), head = CLinkBase::kCheckFailure;
    return msg.compare(0, head.size(), head) == 0 ? msg.substr(head.size()) : std::string();
}

bool FailsRow(const CLinkBase& j, const std::string& item)
{
    for (const CResultInfo& r : j.Results())
        if (!r.m_bPassed && r.m_strItem.str() == item)
            return true;
    return false;
}

// Joint C: beam H450×200×9×14 on the columns H400×300×10×16, V 150 kN,
// M 200 kN·m.
void MakeJointC(CLinkBeamSecI& j)
{
    CPtr<CSecBase> beam = ISection(450, 200, 14, 14, 9);
    beam->Set(SEC_B, 200.0);
    beam->Set(SEC_TF, 14.0);
    j.Beam().SetSec(beam, nullptr);
    j.SetColumnFlag(1);
    j.GetColumn()->SetSec(ISection(400, 300, 16, 16, 10), nullptr);
    j.GetSecond()->SetSec(ISection(400, 300, 16, 16, 10), nullptr);
    j.Force(LF_V) = 150e3;
    j.Force(LF_M) = 200e6;
}

} // namespace

TEST_F(LinkTest, EveryDesignThatSaysSuccessPassesItsOwnCheck)
{
    size_t n = 0;
    const SLinkType* rows = LinkTypeTable(n);
    for (size_t i = 0; i < n; ++i) {
        if (rows[i].toolId == 0)
            continue;
        SCOPED_TRACE(rows[i].key);
        std::unique_ptr<CLinkBase> j(static_cast<CLinkBase*>(CObjCreator::Inst().Create(rows[i].key)));
        ASSERT_NE(j, nullptr);
        for (int method : {0, 1, 2}) {
            SCOPED_TRACE(method);
            j->SetDesignMethod(method);
            if (j->DesignAndCheck()) {
                EXPECT_TRUE(j->IsAllPassed()) << FailedRows(*j);
                EXPECT_EQ(j->GetMessage().str(), "");
                // The editor's path gives the same.
                EXPECT_TRUE(j->AutoDesignWithBackup()) << j->GetMessage().str();
                EXPECT_TRUE(j->IsAllPassed()) << FailedRows(*j);
            } else {
                EXPECT_NE(j->GetMessage().str(), "");
                const std::string item = NamedItem(*j);
                if (!item.empty()) {
                    EXPECT_TRUE(FailsRow(*j, item)) << item << "\n" << FailedRows(*j);
                }
                EXPECT_FALSE(j->AutoDesignWithBackup());
            }
        }
    }
}

TEST_F(LinkTest, ADesignWhoseResultFailsARowFailsNamingIt)
{
    // The hybrid joint at its defaults: the column copies the beam's 6 mm
    // web, below (374 + 374)/90 = 8.31 (GB 50017-2003 7.4.2-2). The bolts
    // and welds design, but the joint they leave fails its panel row.
    CLink_BC_HH_SR_C j;
    EXPECT_TRUE(j.AutoDesign());
    std::unique_ptr<CObj> kept(j.Clone());
    EXPECT_FALSE(j.DesignAndCheck());
    EXPECT_EQ(j.GetMessage().str(), std::string(CLinkBase::kCheckFailure) + "节点域腹板厚度(mm)");
    EXPECT_FALSE(j.AutoDesignWithBackup());
    EXPECT_TRUE(j.Comp(*kept));

    // Joint C: beam H450×200×9×14 on H400×300×10×16 at M 200 kN·m, V 150
    // kN. The design leaves a 6 mm web weld on the 20 mm web plate, whose
    // least leg is 1.5·√20 = 6.7 → 7 (GB 50017-2003 8.2.7): it fails
    // naming that row, and the joint stays as it was.
    MakeJointC(j);
    j.SetDesignMethod(0);
    EXPECT_FALSE(j.DesignAndCheck());
    EXPECT_EQ(j.GetMessage().str(), std::string(CLinkBase::kCheckFailure) + "焊脚高度(mm)");
    EXPECT_TRUE(FailsRow(j, "焊脚高度(mm)"));
}

TEST_F(LinkTest, ASuccessfulDesignClearsTheMessage)
{
    // The welded joint of beam H450×200×9×14 on H400×300×10×16 at 200 kN·m
    // passes every row after its design (τ = 128.8 ≤ 166.7, 10 ≥ 8.78): a
    // message an earlier failure left is gone.
    CLink_BC_HH_SR_W j;
    MakeJointC(j);
    j.SetMessage("自动设计结果不满足验算要求,自动设计失败!不满足项：应力比");
    ASSERT_TRUE(j.AutoDesignWithBackup()) << j.GetMessage().str();
    EXPECT_EQ(j.GetMessage().str(), "");
    EXPECT_TRUE(j.IsAllPassed()) << FailedRows(j);
}

TEST_F(LinkTest, PreciseShareDesignOfTheHybridJointEndsOnItsOwnCheck)
{
    // Joint C by the precise share (method 1). The flanges' butt welds,
    // 2·(200·14³/12 + 200·14·218²) = 26 622.6 cm⁴, and the web's 6 mm
    // fillets, 2·4.2·288³/12 = 1 672.2 cm⁴, share M 200: the web takes
    // M2 = 1672.2/28 294.7·200 = 11.82 kN·m with V 150. Four M20 10.9
    // friction bolts 70 apart, one plane: Σy² = 2·(35² + 105²) = 24 500,
    // Nmx = 11.82e3·105/24 500 = 50.66, Nv = 150/4 = 37.5,
    // N = 63.03 > 0.9·0.45·155 = 62.775 (1.004). The design does not say
    // success over that row: it fails naming it, or its result passes.
    CLink_BC_HH_SR_C j;
    MakeJointC(j);
    j.SetDesignMethod(1);
    if (j.DesignAndCheck()) {
        EXPECT_TRUE(j.IsAllPassed()) << FailedRows(j);
        return;
    }
    const std::string item = NamedItem(j);
    ASSERT_FALSE(item.empty()) << j.GetMessage().str();
    EXPECT_TRUE(FailsRow(j, item)) << item;
    if (item == "拉剪应力比" && j.WebBolts().GetRowNum() == 4 && j.WebBolts().GetColNum() == 1 &&
        j.WebBolts().GetRowDist() == 70.0) {
        const CResultInfo* r = nullptr;
        for (const CResultInfo& row : j.Results())
            if (!r && row.m_strItem == CString("拉剪应力比"))
                r = &row;
        ASSERT_NE(r, nullptr);
        const double M2 = 1672.151 / (26622.587 + 1672.151) * 200.0;
        const double N = std::hypot(M2 * 1e3 * 105.0 / 24500.0, 150.0 / 4.0);
        EXPECT_NEAR(N, 63.03, 0.01);
        EXPECT_NEAR(r->m_dValue, N / 62.775, 1e-3);
    }
}

// Every joint's automatic design ends with its own full check: a design
// that says success leaves every row passing and an empty message, one
// whose result fails a row says which.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "LinkBeamSecI.h"
#include "LinkFamilyTestSupport.h"
#include "Link_BC_HH_SR_C.h"
#include "Link_BC_HH_SR_W.h"

namespace {

// The item a failed check names after the common words, before its
// figure; empty when the message is not of that kind.
std::string NamedItem(const CLinkBase& j)
{
    const std::string msg = j.GetMessage().str(), head = CLinkBase::kCheckFailure;
    if (msg.compare(0, head.size(), head) != 0)
        return std::string();
    return msg.substr(head.size(), msg.find("（计算值", head.size()) - head.size());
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
                // The joint is back as it was; the item named fails in it,
                // as its rows show.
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
    // and welds design, but the joint they leave fails its panel row: the
    // design without a backup answers so, and leaves its layout.
    CLink_BC_HH_SR_C j;
    EXPECT_FALSE(j.AutoDesign());
    EXPECT_EQ(j.GetMessage().str(),
              std::string(CLinkBase::kCheckFailure) + "节点域腹板厚度(mm)（计算值6，最小限值8.31）");
    std::unique_ptr<CObj> kept(j.Clone());
    EXPECT_FALSE(j.DesignAndCheck());
    EXPECT_EQ(j.GetMessage().str(),
              std::string(CLinkBase::kCheckFailure) + "节点域腹板厚度(mm)（计算值6，最小限值8.31）");
    EXPECT_FALSE(j.AutoDesignWithBackup());
    EXPECT_TRUE(j.Comp(*kept));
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
    // Joint C, on the H column and on a box 400×300×16×16, designed with
    // the web taking V alone (method 0) and by the precise share (method
    // 1). The web's share follows the welds: the flanges' butt welds,
    // I1 = 2·(200·14³/12 + 200·14·218²) = 26 622.6 cm⁴, and the web plate's
    // two fillets, I2 = 2·0.7·hf·lw³/12 with lw = Ly − 2·hf, take
    // M2 = I2/(I1 + I2)·M. A layout sized before the weld fails its own
    // check: four M20 10.9 friction bolts 70 apart under the 6 mm fillets
    // on a 300 plate (I2 = 2·4.2·288³/12 = 1 672.2 cm⁴, M2 = 11.82 kN·m,
    // Σy² = 2·(35² + 105²) = 24 500) carry N = √(50.66² + 37.5²) = 63.03 >
    // 0.9·0.45·155 = 62.775 (1.004); a 6 mm leg on a 20 mm plate is below
    // 1.5·√20 = 6.7 → 7 (GB 50017-2003 8.2.7). The design ends on a joint
    // whose every row passes, its bolts carrying the share of the weld it
    // leaves, its leg within the plates' limits.
    CLink_BC_HH_SR_C h;
    CLink_BC_HX_R_C x;
    for (CLink_BC_HH_SR_C* j : {&h, static_cast<CLink_BC_HH_SR_C*>(&x)}) {
        MakeJointC(*j);
        if (j == &x) {
            x.BoxBelow().SetSec(BoxSection(400, 300, 16, 16), nullptr);
            x.BoxAbove().SetSec(BoxSection(400, 300, 16, 16), nullptr);
        }
        for (int method : {0, 1}) {
            SCOPED_TRACE(j->GetType().str() + " method " + std::to_string(method));
            j->SetDesignMethod(method);
            ASSERT_TRUE(j->DesignAndCheck()) << j->GetMessage().str() << "\n" << FailedRows(*j);
            EXPECT_TRUE(j->IsAllPassed()) << FailedRows(*j);

            // The leg between 1.5·√t of the thicker and 1.2·t of the thinner
            // of the plate and the 16 mm column face.
            const double hf = j->WebWeld().GetH().toD(), tp = j->WebPlateRect().GetT().toD();
            EXPECT_GE(hf, std::ceil(1.5 * std::sqrt(std::max(tp, 16.0)))) << tp;
            EXPECT_LE(hf, std::floor(1.2 * std::min(tp, 16.0))) << tp;

            // The web bolts' corner bolt under the share of the weld left.
            const double lw = j->WebPlateRect().GetLy().toD() - 2.0 * hf;
            const double I1 = 2.0 * (200.0 * std::pow(14.0, 3) / 12.0 + 200.0 * 14.0 * 218.0 * 218.0);
            const double I2 = 2.0 * 0.7 * hf * std::pow(lw, 3) / 12.0;
            const double M2 = method == 1 ? I2 / (I1 + I2) * 200e6 : 0.0;
            const CBoltGroupRect& b = j->WebBolts();
            ASSERT_EQ(b.Bolt().Getd(), 20);
            const int rows = b.GetRowNum(), cols = b.GetColNum(), n = rows * cols;
            const double pr = b.GetRowDist().toD(), pc = b.GetColDist().toD();
            double sum = 0.0;
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < cols; ++c)
                    sum += std::pow((r - (rows - 1) / 2.0) * pr, 2) + std::pow((c - (cols - 1) / 2.0) * pc, 2);
            // The plate is welded at the column face: the group also takes
            // the shear's moment about its centre, the gap and half the
            // plate from that weld line.
            const double e = j->WeldEnd43().m_E0.toD() + j->WebPlateRect().GetLx().toD() / 2.0;
            const double Mb = std::fabs(M2) + 150e3 * e;
            const double Nmx = sum > 0.0 ? Mb * (rows - 1) * pr / 2.0 / sum : 0.0;
            const double Nmy = sum > 0.0 ? Mb * (cols - 1) * pc / 2.0 / sum : 0.0;
            const double N = std::hypot(Nmx, Nmy + 150e3 / n);
            const CResultInfo* r = RowUnder(*j, "腹板螺栓群验算", "拉剪应力比");
            ASSERT_NE(r, nullptr);
            EXPECT_NEAR(r->m_dValue, N / 62775.0, 1e-3)
                << rows << "×" << cols << " hf " << hf << " Ly " << j->WebPlateRect().GetLy().toD();
            EXPECT_LE(N, 62775.0);
        }
    }
}

// The library's answer of a check follows its rows: every kind, with its
// sample forces and with a moment its default joint cannot carry, answers
// 1 only when no row fails.
TEST_F(LinkTest, EveryCheckAnswersFailureWhenARowFails)
{
    size_t n = 0;
    const SLinkType* rows = LinkTypeTable(n);
    for (size_t i = 0; i < n; ++i) {
        if (rows[i].toolId == 0)
            continue;
        SCOPED_TRACE(rows[i].key);
        std::unique_ptr<CLinkBase> j(static_cast<CLinkBase*>(CObjCreator::Inst().Create(rows[i].key)));
        ASSERT_NE(j, nullptr);
        for (double scale : {1.0, 20.0}) {
            for (CReal& f : j->Forces())
                f = f * scale;
            j->Generate();
            const int answer = j->Check();
            EXPECT_EQ(answer, j->IsAllPassed() ? 1 : 0) << scale;
        }
    }
    // The hybrid joint of the review: its panel zone fails while the rest
    // passes; the answer is failure.
    CLink_BC_HH_SR_C j;
    MakeJointC(j);
    j.Force(LF_M) = -420e6;
    j.Generate();
    EXPECT_EQ(j.Check(), 0);
    EXPECT_FALSE(j.IsAllPassed());
}

// No joint asks the plate library for a plate it cannot give with its own
// defaults: a refused plate fails the check, so a false one would fail
// every new joint of its kind.
TEST_F(LinkTest, NoDefaultJointHasARefusedPlate)
{
    size_t n = 0;
    const SLinkType* rows = LinkTypeTable(n);
    for (size_t i = 0; i < n; ++i) {
        if (rows[i].toolId == 0)
            continue;
        SCOPED_TRACE(rows[i].key);
        std::unique_ptr<CLinkBase> j(static_cast<CLinkBase*>(CObjCreator::Inst().Create(rows[i].key)));
        ASSERT_NE(j, nullptr);
        j->Generate();
        j->Check();
        EXPECT_FALSE(FailsRow(*j, "钢板库中无此钢板"));
    }
}

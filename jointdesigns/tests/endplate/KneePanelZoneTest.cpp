// The panel zone of the portal-frame knees (the single-sided column tops
// with a vertical, a horizontal or a sloped end plate) against
// CECS 102:2002 7.2.10 worked by hand: τ = M/(db·dc·tp) ≤ fv, db and dc the
// beam's and the column's depths less one flange, tp the panel's
// thickness, fv itself (not the 4/3·fv of GB 50017-2003 7.4.2-1, which
// would pass a knee up to a third over it). Beam H450×200×10×14 on a
// column H400×300×10×16, Q235: db = 450 − 14 = 436, dc = 400 − 16 = 384,
// tp = 10 (the column web; on the horizontal plate the web plate over the
// column, the library's 10 mm for the 10 mm beam web), fv = 125.
#include <cmath>
#include <memory>
#include <string>

#include "LinkFamilyTestSupport.h"
#include "LinkTestSupport.h"
#include "Link_BC_HH_SR_SH.h"
#include "Link_BC_HH_SR_SS.h"
#include "Link_BC_HH_SR_SV.h"

namespace {

std::unique_ptr<CLinkBeamSecI> NewKnee(const char* key)
{
    return std::unique_ptr<CLinkBeamSecI>(static_cast<CLinkBeamSecI*>(CObjCreator::Inst().Create(key)));
}

// The knee on the hand-worked sections at M, its diagonal stiffener as
// given (the sloped plate has none), laid out.
void MakeKnee(CLinkBeamSecI& j, double M, bool diagonal)
{
    CPtr<CSecBase> beam = ISection(450, 200, 14, 14, 10);
    beam->Set(SEC_B, 200.0);
    beam->Set(SEC_TF, 14.0);
    j.Beam().SetSec(beam, nullptr);
    j.GetColumn()->SetSec(ISection(400, 300, 16, 16, 10), nullptr);
    if (auto* sv = dynamic_cast<CLink_BC_HH_SR_SV*>(&j))
        sv->DiagonalStiffener().SetExist(diagonal ? 1 : 0);
    if (auto* sh = dynamic_cast<CLink_BC_HH_SR_SH*>(&j))
        sh->DiagonalStiffener().SetExist(diagonal ? 1 : 0);
    j.SetDesignMethod(0);
    j.Force(LF_N) = 0.0;
    j.Force(LF_V) = 150e3;
    j.Force(LF_M) = M;
    j.Generate();
}

} // namespace

TEST_F(LinkTest, KneePanelZonesTakeFvNotFourThirds)
{
    const double Vp = 436.0 * 384.0 * 10.0; // 1 674 240 mm³
    const struct {
        double M;
        bool diagonal;
        bool strong;
    } cases[] = {
        // 240e6/1 674 240 = 143.35 > 125: fails, though 7.4.2-1 over the
        // webs' clear heights, 240e6/(422·368·10) = 154.55 ≤ 166.67,
        // passed it.
        {240e6, false, false},
        {-240e6, false, false}, // either sign
        // 200e6/1 674 240 = 119.46 ≤ 125.
        {200e6, false, true},
        // A diagonal stiffener takes the shear: no check is needed.
        {240e6, true, true},
    };
    for (const char* key : {"Link.BC.HH.SR.SV", "Link.BC.HH.SR.SH", "Link.BC.HH.SR.SS"})
        for (const auto& c : cases) {
            // The sloped plate's knee has no diagonal stiffener.
            if (c.diagonal && std::string(key) == "Link.BC.HH.SR.SS")
                continue;
            SCOPED_TRACE(std::string(key) + " M " + std::to_string(c.M) + (c.diagonal ? " diagonal" : ""));
            std::unique_ptr<CLinkBeamSecI> j = NewKnee(key);
            ASSERT_NE(j, nullptr);
            MakeKnee(*j, c.M, c.diagonal);
            const int answer = j->Check();
            const CResultInfo* tau = RowUnder(*j, "节点域验算", "节点域抗剪强度");
            ASSERT_NE(tau, nullptr) << FailedRows(*j);
            // The panel's thickness the figures are worked with; it keeps
            // 7.4.2-2's least thickness (422 + 368)/90 = 8.78.
            const CResultInfo* tw = RowUnder(*j, "节点域验算", "节点域腹板厚度(mm)");
            ASSERT_NE(tw, nullptr);
            EXPECT_EQ(tw->m_dValue, 10.0);
            EXPECT_NEAR(tw->m_dLimit, 790.0 / 90.0, 1e-9);
            EXPECT_TRUE(tw->m_bPassed);
            if (c.diagonal) {
                EXPECT_EQ(tau->m_strValue, CString("有斜加劲肋"));
                EXPECT_EQ(tau->m_strLimit, CString("不需验算"));
            } else {
                EXPECT_NEAR(tau->m_dValue, std::fabs(c.M) / Vp, 0.005);
                EXPECT_NEAR(tau->m_dLimit, 125.0, 1e-9);
            }
            EXPECT_EQ(tau->m_bPassed, c.strong);
            if (!c.strong) {
                EXPECT_EQ(answer, 0);
                EXPECT_FALSE(j->IsAllPassed());
            }
            // Its design offers only what its full check accepts.
            if (j->DesignAndCheck())
                EXPECT_TRUE(j->IsAllPassed()) << FailedRows(*j);
            else
                EXPECT_NE(j->GetMessage().str(), "");
        }
}

// The book of a failing knee panel, read back by python-docx: one heading,
// the panel's lines in the order of the check (240e6/1 674 240 = 143.349
// at the book's three decimals), the advice, then the least thickness.
TEST_F(LinkTest, KneePanelBookReadsTheKneeForm)
{
    for (const char* key : {"Link.BC.HH.SR.SV", "Link.BC.HH.SR.SH", "Link.BC.HH.SR.SS"}) {
        SCOPED_TRACE(key);
        std::unique_ptr<CLinkBeamSecI> j = NewKnee(key);
        ASSERT_NE(j, nullptr);
        MakeKnee(*j, 240e6, false);
        const std::string text = DocxBookText(*j);
        ASSERT_FALSE(text.empty());
        const size_t head = text.find("节点域验算");
        ASSERT_NE(head, std::string::npos) << text;
        EXPECT_EQ(text.find("节点域验算", head + 1), std::string::npos) << text;
        size_t at = head;
        for (const char* line :
             {"节点承受的弯矩：M=240", "节点域高度：d", "=450-14=436", "节点域宽度：d", "=400-16=384", "节点域厚度：t",
              "节点域体积：V", "剪应力：τ=M/V", "=143.349", "节点域钢材抗剪强度设计值：f", "=125",
              "143.349 > 125，不满足！建议增加斜向加劲肋。", ")/90="}) {
            const size_t next = text.find(line, at);
            ASSERT_NE(next, std::string::npos) << line << "\n" << text.substr(head);
            at = next;
        }
        EXPECT_EQ(text.find("4/3f"), std::string::npos);
    }
}

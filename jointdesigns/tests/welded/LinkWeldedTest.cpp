// The all-welded beam joints: the beam splice and the joints on H, box and
// pipe columns, against hand calculations for a 400×200×8×13 beam in Q235
// (f = 215, ffw = 160 N/mm²).
#include "LinkFamilyTestSupport.h"
#include "Link_BB_HH_SR_W.h"
#include "Link_BC_HH_SR_W.h"
#include "Link_BC_HP_R_W.h"
#include "Output.h"
#include "SecData.h"
#include "SecPipe.h"

namespace {

template <class J>
void Prepare(J& j, double M, double V)
{
    j.Beam().SetSec(Beam400(), nullptr);
    j.SetDesignMethod(0);
    j.Force(LF_N) = 0.0;
    j.Force(LF_V) = V;
    j.Force(LF_M) = M;
    j.Generate();
}

// The four welded kinds with the 400×200×8×13 beam, on columns whose panel
// zones hold (H 400×200×13×10, box 400×400×10; the pipe and the splice
// follow the beam), method 0.
std::vector<std::unique_ptr<CLinkBeamSecIWeld>> WeldedKinds()
{
    std::vector<std::unique_ptr<CLinkBeamSecIWeld>> joints;
    joints.emplace_back(new CLink_BB_HH_SR_W);
    joints.emplace_back(new CLink_BC_HH_SR_W);
    joints.emplace_back(new CLink_BC_HX_R_W);
    joints.emplace_back(new CLink_BC_HP_R_W);
    for (auto& j : joints) {
        if (j->GetType() == CString("Link.BC.HH.SR.W")) {
            auto& h = static_cast<CLink_BC_HH_SR_W&>(*j);
            h.SetColumnFlag(1);
            h.LowerColumn().SetSec(ISection(400, 200, 13, 13, 10), nullptr);
            h.UpperColumn().SetSec(ISection(400, 200, 13, 13, 10), nullptr);
        } else if (auto* box = dynamic_cast<CLink_BC_HX_R_W*>(j.get())) {
            box->SetColumnFlag(1);
            box->LowerBox().SetSec(BoxSection(400, 400, 10, 10), nullptr);
            box->UpperBox().SetSec(BoxSection(400, 400, 10, 10), nullptr);
        }
        Prepare(*j, 0.0, 0.0);
    }
    return joints;
}

} // namespace

TEST_F(LinkTest, WeldedHColumnFlangeWeldsCarryTheMoment)
{
    CLink_BC_HH_SR_W j;
    Prepare(j, 150e6, 100e3);
    // The combined flange welds: 2(200·13³/12 + 200·13·193.5²).
    CWeldButt combined;
    const CLinkBeamSecIWeld::SShares s = j.Distribute(0, combined);
    EXPECT_NEAR(combined.GetIx().toD(), 194772933.3, 1.0);
    EXPECT_NEAR(s.M1.toD(), 150e6, 1e-6);
    EXPECT_EQ(s.M2.toD(), 0.0);
    j.Check();
    // σ = M·(193.5 + 6.5)/Ix = 150e6·200/194 772 933 = 154.03 N/mm² at the
    // flanges' outer faces (GB 50017-2003 7.1.2) against 215: 0.716.
    for (const char* item : {"抗压应力比", "抗拉应力比"}) {
        const CResultInfo* r = RowOf(j, item);
        ASSERT_NE(r, nullptr) << item;
        EXPECT_EQ(r->m_strValue, CString("0.716")) << item;
        EXPECT_TRUE(r->m_bPassed);
    }
}

TEST_F(LinkTest, WeldedWebWeldRunsBetweenTheAccessHoles)
{
    // Two lines of 374 − 35 − 50 = 289 mm in each joint, whatever the
    // column; V = 320 kN needs hf = 6 (τ = 137.5; 5 mm gives 163.9 > 160),
    // V = 100 kN hf = 5.
    struct SCase {
        double V, hf;
    } cases[] = {{320e3, 6.0}, {100e3, 5.0}};
    // The H column's web is one its panel zone accepts (GB 50017-2003
    // 7.4.2-2: (374 + 374)/90 = 8.31 > the beam's 8); its 13 mm flange then
    // asks a leg of at least 1.5·√13 → 6. The box likewise: walls of 10
    // (374 + 380)/90 = 8.38 accepts, where the beam's 8 does not; its wall
    // asks no more than 1.5·√10 → 5.
    for (auto& jp : WeldedKinds()) {
        CLinkBeamSecIWeld& j = *jp;
        SCOPED_TRACE(j.GetType().str());
        const bool onH = j.GetType() == CString("Link.BC.HH.SR.W");
        for (const SCase& c : cases) {
            Prepare(j, 150e6, c.V);
            ASSERT_EQ(j.WebWeld().GetLineNum(), 2);
            EXPECT_NEAR(j.WebWeld().GetLine(0).GetLength().toD(), 289.0, 1e-6);
            EXPECT_NEAR(j.WebWeld().GetLine(1).GetLength().toD(), 289.0, 1e-6);
            ASSERT_TRUE(j.AutoDesignWithBackup()) << j.GetMessage().str();
            j.Generate();
            const double hf = onH && c.hf < 6.0 ? 6.0 : c.hf;
            EXPECT_EQ(j.WebWeld().GetH().toD(), hf);
            if (hf == 6.0) {
                // 2·0.7·6·277, not the full clear height's 2·0.7·6·362.
                EXPECT_NEAR(j.WebWeld().GetA().toD(), 2326.8, 0.05);
            }
            j.Force(LF_N) = 100e3;
            const std::string book = Book([&](COutput& out) { j.WriteCalcBook(out); });
            const std::string len =
                "角焊缝的有效长度为：289-2*" + std::to_string(int(hf)) + "=" + std::to_string(289 - 2 * int(hf)) + "mm";
            EXPECT_TRUE(sectest::Has(book, len)) << len << "\n" << book;
            j.Force(LF_N) = 0.0;
        }
    }
}

TEST_F(LinkTest, WeldedBottomFlangeWeldKeepsItsFlangeThickness)
{
    CLink_BC_HH_SR_W h;
    CLink_BC_HX_R_W box;
    CLink_BB_HH_SR_W splice;
    CLink_BC_HP_R_W pipe;
    for (CLinkBeamSecIWeld* j : std::initializer_list<CLinkBeamSecIWeld*>{&h, &box, &splice, &pipe}) {
        SCOPED_TRACE(j->GetType().str());
        j->Beam().SetSec(Beam400(10.0), nullptr);
        j->Generate();
        EXPECT_EQ(j->TopButt().GetH().toD(), 13.0);
        EXPECT_EQ(j->BottomButt().GetH().toD(), 10.0);
    }
}

TEST_F(LinkTest, WeldedDistributionWithoutWeldSectionSharesNothing)
{
    CLink_BB_HH_SR_W j;
    Prepare(j, 150e6, 100e3);
    j.Force(LF_N) = 100e3;
    for (CWeld* w : std::initializer_list<CWeld*>{&j.WebWeld(), &j.TopButt(), &j.BottomButt()})
        w->ClearLine();
    CWeldButt combined;
    CLinkBeamSecIWeld::SShares s = j.Distribute(0, combined);
    EXPECT_EQ(s.N1.toD(), 0.0);
    EXPECT_EQ(s.N2.toD(), 0.0);
    s = j.Distribute(1, combined);
    EXPECT_EQ(s.M1.toD(), 0.0);
    EXPECT_EQ(s.M2.toD(), 0.0);
    EXPECT_FALSE(std::isnan(s.N1.toD()));
    // Method 1 on real welds splits M by the inertias; N by the areas.
    j.Generate();
    s = j.Distribute(1, combined);
    const double I1 = combined.GetIx().toD(), I2 = j.WebWeld().GetIx().toD();
    EXPECT_NEAR(s.M1.toD(), I1 / (I1 + I2) * 150e6, 1e-3);
    EXPECT_NEAR((s.N1 + s.N2).toD(), 100e3, 1e-6);
}

TEST_F(LinkTest, WeldedGeneralCheckAgainstTheColumnFace)
{
    CLink_BC_HX_R_W box;
    EXPECT_EQ(box.Eles().GetSize(), 11);
    EXPECT_EQ(box.Eles()[7], &box.Ribs());
    EXPECT_EQ(box.Eles()[10], &box.Ribs());
    EXPECT_EQ(box.Ribs().GetID(), 11);
    EXPECT_EQ(box.LowerColumn().IsExist(), 0);
    box.Check();
    ASSERT_GE(box.Results().size(), 2u);
    EXPECT_EQ(box.Results()[1].m_strItem, CString("梁翼缘宽度(mm)"));
    EXPECT_TRUE(box.Results()[1].m_bPassed);
    // A box narrower than the flange.
    box.SetColumnFlag(1);
    box.LowerBox().SetSec(BoxSection(400, 180, 12, 12), nullptr);
    box.Generate();
    box.Check();
    EXPECT_EQ(box.Results()[1].m_strLimit, CString("最大限值180"));
    EXPECT_FALSE(box.Results()[1].m_bPassed);

    // A pipe's limit is its outer diameter: the pipe follows the beam, 400
    // across a 200 flange.
    CLink_BC_HP_R_W pipe;
    Prepare(pipe, 150e6, 100e3);
    ASSERT_TRUE(pipe.AutoDesignWithBackup());
    pipe.Generate();
    pipe.Check();
    ASSERT_GE(pipe.Results().size(), 2u);
    EXPECT_EQ(pipe.Results()[1].m_strLimit, CString("最大限值400"));
    EXPECT_TRUE(pipe.Results()[1].m_bPassed);
    EXPECT_TRUE(pipe.IsAllPassed());

    CLink_BB_HH_SR_W splice;
    splice.Check();
    EXPECT_TRUE(splice.IsAllPassed());
    const std::string book = Book([&](COutput& out) { splice.WriteCalcBook(out); });
    EXPECT_TRUE(sectest::Has(book, "右边梁：截面：")) << book;
}

TEST_F(LinkTest, WeldedBookReadByPythonDocx)
{
    CLink_BC_HH_SR_W j;
    const std::string text = DocxBookText(j);
    ASSERT_FALSE(text.empty());
    for (const char* s : {"内力分配", "翼缘对接焊缝验算", "腹板角焊缝验算"})
        EXPECT_NE(text.find(s), std::string::npos) << s << "\n" << text;
}

namespace {

// The same beam on a box 400×400 with walls t, Q235, method 0.
void PrepareOnBox(CLink_BC_HX_R_W& j, double t, double M, double V)
{
    CPtr<CSecBase> beam = ISection(450, 200, 14, 14, 9);
    beam->Set(SEC_B, 200.0);
    beam->Set(SEC_TF, 14.0);
    j.Beam().SetSec(beam, nullptr);
    j.SetColumnFlag(1);
    j.LowerBox().SetSec(BoxSection(400, 400, t, t), nullptr);
    j.UpperBox().SetSec(BoxSection(400, 400, t, t), nullptr);
    j.SetDesignMethod(0);
    j.Force(LF_N) = 0.0;
    j.Force(LF_V) = V;
    j.Force(LF_M) = M;
    j.Generate();
}

// Beam H450×200×9×14 on a column H400×300×tw×16, both Q235, method 0.
void PrepareOnColumn(CLink_BC_HH_SR_W& j, double twc, double M, double V)
{
    CPtr<CSecBase> beam = ISection(450, 200, 14, 14, 9);
    beam->Set(SEC_B, 200.0);
    beam->Set(SEC_TF, 14.0);
    j.Beam().SetSec(beam, nullptr);
    j.SetColumnFlag(1);
    j.LowerColumn().SetSec(ISection(400, 300, 16, 16, twc), nullptr);
    j.UpperColumn().SetSec(ISection(400, 300, 16, 16, twc), nullptr);
    j.SetDesignMethod(0);
    j.Force(LF_N) = 0.0;
    j.Force(LF_V) = V;
    j.Force(LF_M) = M;
    j.Generate();
}

} // namespace

TEST_F(LinkTest, WeldedHColumnPanelZone)
{
    // GB 50017-2003 7.4.2 with hb = 450 − 2·14 = 422, hc = 400 − 2·16 = 368:
    // τ = M/(hb·hc·tw) ≤ 4/3·125 = 166.67 and tw ≥ (422 + 368)/90 = 8.78.
    struct SCase {
        double twc, M, tau;
        bool strong, thick;
    } cases[] = {
        {8.0, 260e6, 209.27, false, false}, // 260e6/(422·368·8)
        {10.0, 200e6, 128.79, true, true},  // 200e6/(422·368·10)
        {10.0, 260e6, 167.42, false, true}, // just above 166.67
        {10.0, -200e6, 128.79, true, true}, // a negative moment shears the panel alike
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.twc);
        SCOPED_TRACE(c.M);
        CLink_BC_HH_SR_W j;
        PrepareOnColumn(j, c.twc, c.M, 150e3);
        j.WebWeld().SetH(8.0);
        j.Check();
        const CResultInfo* tau = RowOf(j, "节点域抗剪强度");
        ASSERT_NE(tau, nullptr);
        EXPECT_NEAR(tau->m_dValue, c.tau, 0.01);
        EXPECT_NEAR(tau->m_dLimit, 166.667, 0.001);
        EXPECT_EQ(tau->m_strLimit, CString("最大限值166.67"));
        EXPECT_EQ(tau->m_bPassed, c.strong);
        const CResultInfo* tw = RowOf(j, "节点域腹板厚度(mm)");
        ASSERT_NE(tw, nullptr);
        EXPECT_NEAR(tw->m_dLimit, 790.0 / 90.0, 1e-9);
        EXPECT_EQ(tw->m_bPassed, c.thick);
        EXPECT_EQ(j.IsAllPassed(), c.strong && c.thick) << FailedRows(j);
    }

    // A moment that is no number never passes.
    CLink_BC_HH_SR_W nan;
    PrepareOnColumn(nan, 10.0, std::nan(""), 150e3);
    nan.Check();
    ASSERT_NE(RowOf(nan, "节点域抗剪强度"), nullptr);
    EXPECT_FALSE(RowOf(nan, "节点域抗剪强度")->m_bPassed);
}

TEST_F(LinkTest, WeldedHColumnDesignRechecksThePanel)
{
    // The 8 mm web fails 7.4.2-2 whatever the weld: the design says so and
    // the joint comes back as it was.
    CLink_BC_HH_SR_W thin;
    PrepareOnColumn(thin, 8.0, 200e6, 150e3);
    std::unique_ptr<CObj> kept(thin.Clone());
    EXPECT_FALSE(thin.AutoDesignWithBackup());
    EXPECT_NE(thin.GetMessage().str().find("节点域"), std::string::npos) << thin.GetMessage().str();
    EXPECT_TRUE(thin.Comp(*kept));

    CLink_BC_HH_SR_W j;
    PrepareOnColumn(j, 10.0, 200e6, 150e3);
    ASSERT_TRUE(j.AutoDesignWithBackup()) << j.GetMessage().str();
    EXPECT_TRUE(j.IsAllPassed()) << FailedRows(j);
    const std::string book = Book([&](COutput& out) { j.WriteCalcBook(out); });
    EXPECT_TRUE(sectest::Has(book, "(422+368)/90=8.778，满足！")) << book;

    // The refused 8 mm web's message does not stay with the joint once its
    // web is 10 mm (10 ≥ 8.78) and every row of its check passes: a message
    // speaks of the joint it comes with.
    PrepareOnColumn(thin, 10.0, 200e6, 150e3);
    thin.WebWeld().SetH(8.0);
    ASSERT_FALSE(thin.GetMessage().IsEmpty());
    thin.Check();
    ASSERT_TRUE(thin.IsAllPassed()) << FailedRows(thin);
    EXPECT_TRUE(thin.GetMessage().IsEmpty()) << thin.GetMessage().str();
    // One that still fails keeps the design's words.
    PrepareOnColumn(thin, 8.0, 200e6, 150e3);
    thin.SetMessage(CString("节点域不满足要求"));
    thin.Check();
    EXPECT_FALSE(thin.IsAllPassed());
    EXPECT_FALSE(thin.GetMessage().IsEmpty());
}

TEST_F(LinkTest, WeldedHColumnWebWeldLegsTakeBothPlates)
{
    // GB 50017-2003 8.2.7: hf,min = 1.5·√16 = 6 (the column flange, the
    // thicker plate), hf,max = 1.2·9 = 10.8 → 10 (the beam web, the thinner).
    CLink_BC_HH_SR_W j;
    PrepareOnColumn(j, 10.0, 200e6, 150e3);
    j.WebWeld().SetH(5.0);
    j.Check();
    std::vector<const CResultInfo*> legs;
    for (const CResultInfo& r : j.Results())
        if (r.m_strItem == CString("焊脚高度(mm)") && r.m_nKey1 == j.WebWeld().GetRowKey())
            legs.push_back(&r);
    ASSERT_EQ(legs.size(), 2u);
    EXPECT_EQ(legs[0]->m_dLimit, 10.0);
    EXPECT_EQ(legs[1]->m_dLimit, 6.0);
    EXPECT_FALSE(legs[1]->m_bPassed);
    // The design never offers a leg below 6.
    ASSERT_TRUE(j.AutoDesignWithBackup()) << j.GetMessage().str();
    EXPECT_GE(j.WebWeld().GetH().toD(), 6.0);
}

TEST_F(LinkTest, WeldedHColumnRibsContinueTheBeamFlanges)
{
    // The ribs at the flange levels are at least as thick as the thicker
    // flange (14), whatever the column's flange width; the row carries the
    // values it prints.
    CLink_BC_HH_SR_W j;
    PrepareOnColumn(j, 10.0, 200e6, 150e3);
    EXPECT_GE(j.Ribs().GetT().toD(), 14.0);
    j.Check();
    const CResultInfo* rib = RowOf(j, "柱加劲肋厚度(mm)");
    ASSERT_NE(rib, nullptr);
    EXPECT_EQ(rib->m_dLimit, 14.0);
    EXPECT_TRUE(rib->m_bPassed);
    const CResultInfo* width = RowOf(j, "梁翼缘宽度(mm)");
    ASSERT_NE(width, nullptr);
    EXPECT_EQ(width->m_dValue, 200.0);
    EXPECT_EQ(width->m_dLimit, 300.0);
}

TEST_F(LinkTest, WeldedBoxColumnDiaphragmsContinueTheBeamFlanges)
{
    // The diaphragms were chosen with the box's inner width as their least
    // thickness, so the library's 8 mm default stood under 14 mm flanges.
    CLink_BC_HX_R_W box;
    CPtr<CSecBase> beam = ISection(450, 200, 14, 14, 9);
    beam->Set(SEC_B, 200.0);
    beam->Set(SEC_TF, 14.0);
    box.Beam().SetSec(beam, nullptr);
    box.SetColumnFlag(1);
    box.LowerBox().SetSec(BoxSection(400, 400, 12, 12), nullptr);
    box.UpperBox().SetSec(BoxSection(400, 400, 12, 12), nullptr);
    box.Generate();
    EXPECT_GE(box.Ribs().GetT().toD(), 14.0);
    box.Check();
    const CResultInfo* d = RowOf(box, "柱隔板厚度(mm)");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->m_dLimit, 14.0);
    EXPECT_TRUE(d->m_bPassed);
    // A thinner plate set by hand fails the row.
    box.Ribs().SetSBan(PlateOf(8));
    box.Check();
    EXPECT_FALSE(RowOf(box, "柱隔板厚度(mm)")->m_bPassed);
}

TEST_F(LinkTest, WeldedBoxColumnPanelZone)
{
    // GB 50017-2003 7.4.2 for a box: Vp = 1.8·hb·hc·tw, hb = 450 − 2·14 =
    // 422, hc = 400 − 2·t, M/Vp ≤ 4/3·125 = 166.67, tw ≥ (hb + hc)/90.
    struct SCase {
        double t, M, tau, twMin;
        bool strong, thick;
    } cases[] = {
        {10.0, 400e6, 138.58, 802.0 / 90.0, true, true},   // 400e6/(1.8·422·380·10)
        {10.0, -500e6, 173.22, 802.0 / 90.0, false, true}, // either sign
        {8.0, 300e6, 128.56, 806.0 / 90.0, true, false},   // 8 < 8.96
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.t);
        SCOPED_TRACE(c.M);
        CLink_BC_HX_R_W j;
        PrepareOnBox(j, c.t, c.M, 150e3);
        j.WebWeld().SetH(8.0);
        j.Check();
        const CResultInfo* tau = RowOf(j, "节点域抗剪强度");
        ASSERT_NE(tau, nullptr);
        EXPECT_NEAR(tau->m_dValue, c.tau, 0.01);
        EXPECT_NEAR(tau->m_dLimit, 166.667, 0.001);
        EXPECT_EQ(tau->m_bPassed, c.strong);
        const CResultInfo* tw = RowOf(j, "节点域腹板厚度(mm)");
        ASSERT_NE(tw, nullptr);
        EXPECT_NEAR(tw->m_dLimit, c.twMin, 1e-9);
        EXPECT_EQ(tw->m_bPassed, c.thick);
        if (!c.strong || !c.thick) {
            EXPECT_FALSE(j.IsAllPassed());
        }
    }

    // The design cannot thicken the box: it says so and keeps the joint. At
    // 200 kN·m the flange welds hold (σ = 200e6·225/266.2e6 = 169 ≤ 215),
    // so the panel is what fails.
    CLink_BC_HX_R_W thin;
    PrepareOnBox(thin, 8.0, 200e6, 150e3);
    std::unique_ptr<CObj> kept(thin.Clone());
    EXPECT_FALSE(thin.AutoDesignWithBackup());
    EXPECT_NE(thin.GetMessage().str().find("节点域"), std::string::npos) << thin.GetMessage().str();
    EXPECT_TRUE(thin.Comp(*kept));
    // The panel holds 400 kN·m, but the flange butt welds do not: σ =
    // 400e6·(218 + 7)/(2·(200·14³/12 + 200·14·218²)) = 400e6·225/266 225 867
    // = 338.1 > 215 (1.572) at the flanges' outer faces (GB 50017-2003
    // 7.1.2). The design says so.
    CLink_BC_HX_R_W j;
    PrepareOnBox(j, 10.0, 400e6, 150e3);
    EXPECT_FALSE(j.AutoDesignWithBackup());
    EXPECT_EQ(j.GetMessage(), CString(CLinkBase::kCheckFailure) + "抗压应力比（计算值1.572，限值1）");
    const std::string book = Book([&](COutput& out) { j.WriteCalcBook(out); });
    EXPECT_TRUE(sectest::Has(book, "(422+380)/90=8.911，满足！")) << book;
}

TEST_F(LinkTest, WeldedTubeColumnWebWeldLegsTakeTheWall)
{
    // GB 50017-2003 8.2.7 for the beam web welded to the column wall:
    // hf,min = 1.5·√t of the thicker plate, hf,max = 1.2·t of the thinner.
    // Box walls 16, web 9: min 1.5·√16 = 6 (the web alone gave 1.5·√9 → 5),
    // max 1.2·9 = 10.8 → 10.
    CLink_BC_HX_R_W box;
    PrepareOnBox(box, 16.0, 200e6, 150e3);
    // Pipe 377×6 under a web 8: max 1.2·6 = 7.2 → 7 (the web alone gave
    // 1.2·8 = 9.6 → 9), min 1.5·√8 = 4.24 → 5.
    CLink_BC_HP_R_W pipe;
    Prepare(pipe, 100e6, 150e3);
    CPtr<CSecBase> wall(new CSecPipe);
    wall->Set(SEC_D, 377.0);
    wall->Set(SEC_T, 6.0);
    wall->SetMat(CPtr<CMat>(SteelOf(14)));
    pipe.SetColumnFlag(1);
    pipe.LowerColumn().SetSec(wall, nullptr);
    pipe.Generate();
    struct SCase {
        CLinkBeamSecIWeld* j;
        double hf, max, min;
        bool maxOk, minOk;
    } cases[] = {{&box, 5.0, 10.0, 6.0, true, false}, {&pipe, 8.0, 7.0, 5.0, false, true}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.j->GetType().str());
        c.j->WebWeld().SetH(c.hf);
        c.j->Check();
        std::vector<const CResultInfo*> legs;
        for (const CResultInfo& r : c.j->Results())
            if (r.m_strItem == CString("焊脚高度(mm)"))
                legs.push_back(&r);
        ASSERT_EQ(legs.size(), 2u);
        EXPECT_EQ(legs[0]->m_dLimit, c.max);
        EXPECT_EQ(legs[0]->m_bPassed, c.maxOk);
        EXPECT_EQ(legs[1]->m_dLimit, c.min);
        EXPECT_EQ(legs[1]->m_bPassed, c.minOk);
    }
}

TEST_F(LinkTest, WeldedDesignSizesTheFlangeButtWelds)
{
    // The flange butt welds are 200×13 at ±193.5 (GB 50017-2003 7.1.2), W
    // at their outer faces, 193.5 + 6.5 = 200: with run-off tabs Wx =
    // 194 772 933/200 = 973 865 mm³; without, each is 200 − 2·13 = 174 long
    // and Wx = 2·(174·13³/12 + 174·13·193.5²)/200 = 847 262 mm³. Q235 at
    // 13 mm: f_t^w = 215 for grade one or
    // two, 185 for grade three (Table 3.4.1-3). The design keeps the
    // engineer's grade three without tabs while it carries M, then takes
    // tabs, then grade one or two; past that the flanges cannot carry M.
    struct SCase {
        double M;
        bool designed;
        int grade, tabs;
        double ratio;
    } cases[] = {
        {150e6, true, 1, 0, 0.957},  // 150e6/847 262 = 177.0 ≤ 185
        {170e6, true, 1, 1, 0.944},  // 200.6 > 185 without tabs; 174.6 with
        {200e6, true, 0, 1, 0.955},  // 205.4 > 185; ≤ 215 at grade one or two
        {230e6, false, 0, 1, 1.098}, // 236.2 > 215 at best
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.M);
        for (auto& jp : WeldedKinds()) {
            CLinkBeamSecIWeld& j = *jp;
            SCOPED_TRACE(j.GetType().str());
            Prepare(j, c.M, 100e3);
            for (CWeldButt* w : {&j.TopButt(), &j.BottomButt()}) {
                w->SetGrade(1);
                w->SetEPlate(0);
            }
            ASSERT_EQ(j.DesignAndCheck(), c.designed) << j.GetMessage().str() << "\n" << FailedRows(j);
            if (!c.designed) {
                // A failed design leaves the joint as it was, with its
                // message naming that joint's row: its welds without tabs,
                // c.M/847 262 over f = 215 (230e6: 271.5, 1.263); its best
                // try is what the design alone leaves.
                EXPECT_EQ(j.GetMessage(),
                          CString(CLinkBase::kCheckFailure) +
                              CString::Formatted("抗压应力比（计算值%.3f，限值1）", c.M / 847262.0 / 215.0));
                for (CWeldButt* w : {&j.TopButt(), &j.BottomButt()}) {
                    EXPECT_EQ(w->GetGrade(), 1);
                    EXPECT_EQ(w->GetEPlate(), 0);
                }
                j.AutoDesign();
                j.Generate();
                j.Check();
            }
            for (CWeldButt* w : {&j.TopButt(), &j.BottomButt()}) {
                EXPECT_EQ(w->GetGrade(), c.grade);
                EXPECT_EQ(w->GetEPlate(), c.tabs);
            }
            const CResultInfo* tension = RowOf(j, "抗拉应力比");
            ASSERT_NE(tension, nullptr);
            EXPECT_NEAR(tension->m_dValue, c.ratio, 0.0006);
            if (c.designed) {
                EXPECT_TRUE(j.IsAllPassed()) << FailedRows(j);
            } else {
                EXPECT_FALSE(tension->m_bPassed);
            }
        }
    }
}

TEST_F(LinkTest, WeldedDesignSizesTheWebWeldForTheShareItsLegDraws)
{
    // N 400 kN, V 300 kN, M 50 kN·m by method 0: the web weld takes
    // N2 = A2/(5200 + A2)·N and all of V (GB 50017-2003 7.1.3, βf 1.22,
    // ffw 160), on two lines of 289 − 2hf:
    //   hf 5: A2 = 2·3.5·279 = 1953, σf = 400e3/7153 = 55.92,
    //         τf = 300e3/1953 = 153.61, √((55.92/1.22)² + 153.61²) = 160.30
    //         > 160 (1.002);
    //   hf 6: A2 = 2·4.2·277 = 2326.8, σf = 53.14, τf = 128.93, 136.1.
    // A design that shares N by the leg it starts from (4 mm: N2 = 92.9 kN,
    // 158.5 at hf 5) stops at 5; the leg is 6 whatever it starts from.
    for (auto& jp : WeldedKinds()) {
        CLinkBeamSecIWeld& j = *jp;
        SCOPED_TRACE(j.GetType().str());
        Prepare(j, 50e6, 300e3);
        j.Force(LF_N) = 400e3;
        for (double start : {4.0, 9.0}) {
            SCOPED_TRACE(start);
            j.WebWeld().SetH(start);
            j.Generate();
            ASSERT_TRUE(j.AutoDesignWithBackup()) << j.GetMessage().str() << "\n" << FailedRows(j);
            EXPECT_EQ(j.WebWeld().GetH().toD(), 6.0);
            EXPECT_TRUE(j.IsAllPassed()) << FailedRows(j);
            const CResultInfo* weld = RowOf(j, "应力比");
            ASSERT_NE(weld, nullptr);
            EXPECT_NEAR(weld->m_dValue, 136.1 / 160.0, 0.001);
        }
        // At 5 mm the row refuses the weld.
        j.WebWeld().SetH(5.0);
        j.Generate();
        j.Check();
        ASSERT_NE(RowOf(j, "应力比"), nullptr);
        EXPECT_NEAR(RowOf(j, "应力比")->m_dValue, 1.002, 0.001);
        EXPECT_FALSE(RowOf(j, "应力比")->m_bPassed);
        // The distribution's lines print the sections' values alone, with
        // no derivation of the welds' areas or inertias run into them.
        j.SetDesignMethod(1);
        const std::string book = Book([&](COutput& out) { j.WriteCalcBook(out); });
        for (const char* s :
             {"内力分配\r\n\t上翼缘对接焊缝面积", "对接焊缝惯性矩：\r\n\t\tI1=", "\n\t角焊缝惯性矩：I2="})
            EXPECT_TRUE(sectest::Has(book, s)) << s << "\n" << book;
    }
}

TEST_F(LinkTest, WeldedDesignSizesTheWebWeldForTheSeismicRows)
{
    // Beam 400×200×12×13 in Q235 (fy 235, fu 375), seismic, V 100 kN, M 100
    // kN·m: the strength rows take a leg of 6 (1.5·√13 → 6), but the joint's
    // ultimate shear needs more (GB 50011-2001 8.2.8-2, -8). Vbp =
    // 0.58·374·12·235 = 611.71 kN (above 2.6·Mbp/l); Vu = 0.58·Aw·375 with
    // Aw = 2·0.7·hf·lw, lw = 289 − 2hf:
    //   hf 7: Aw = 2695, Vu = 586.16 < 611.71;
    //   hf 8: Aw = 3057.6, Vu = 665.02 ≥ 611.71.
    // The moment needs more still: Mbp = (200·13·387 + 0.25·374²·12)·235 =
    // 335.07 kN·m, 1.3·Mbp = 435.59 for Q235; Mu2 = 200·13·387·375 +
    // 0.25·Aw·lw·0.58·375:
    //   hf 10: Aw = 3766, lw 269: 377.33 + 55.08 = 432.41 < 435.59;
    //   hf 11: Aw = 4111.8, lw 267: 377.33 + 59.70 = 437.02 ≥ 435.59,
    // where Vu = 0.58·4111.8·375 = 894.32 kN.
    for (auto& jp : WeldedKinds()) {
        CLinkBeamSecIWeld& j = *jp;
        SCOPED_TRACE(j.GetType().str());
        CPtr<CSecBase> beam = ISection(400, 200, 13, 13, 12);
        beam->Set(SEC_B, 200.0);
        beam->Set(SEC_TF, 13.0);
        j.Beam().SetSec(beam, nullptr);
        j.SetSeismic(true);
        j.Force(LF_V) = 100e3;
        j.Force(LF_M) = 100e6;
        j.Generate();
        ASSERT_TRUE(j.DesignAndCheck()) << j.GetMessage().str() << "\n" << FailedRows(j);
        EXPECT_EQ(j.WebWeld().GetH().toD(), 11.0);
        const CResultInfo* mu = RowOf(j, "极限抗弯承载力(kN·m)");
        ASSERT_NE(mu, nullptr);
        EXPECT_NEAR(mu->m_dLimit * 1e-6, 437.02, 0.01);
        EXPECT_NEAR(mu->m_dValue * 1e-6, 435.59, 0.01);
        const CResultInfo* vu = RowOf(j, "极限抗剪承载力(kN)");
        ASSERT_NE(vu, nullptr);
        EXPECT_NEAR(vu->m_dLimit * 1e-3, 894.32, 0.01);
        EXPECT_NEAR(vu->m_dValue * 1e-3, 611.71, 0.01);
        EXPECT_TRUE(j.IsAllPassed()) << FailedRows(j);
        j.WebWeld().SetH(10.0);
        j.Generate();
        j.Check();
        ASSERT_NE(RowOf(j, "极限抗弯承载力(kN·m)"), nullptr);
        EXPECT_NEAR(RowOf(j, "极限抗弯承载力(kN·m)")->m_dLimit * 1e-6, 432.41, 0.01);
        EXPECT_FALSE(RowOf(j, "极限抗弯承载力(kN·m)")->m_bPassed);
        j.WebWeld().SetH(7.0);
        j.Generate();
        j.Check();
        ASSERT_NE(RowOf(j, "极限抗剪承载力(kN)"), nullptr);
        EXPECT_NEAR(RowOf(j, "极限抗剪承载力(kN)")->m_dLimit * 1e-3, 586.16, 0.01);
        EXPECT_FALSE(RowOf(j, "极限抗剪承载力(kN)")->m_bPassed);
    }
}

// The column stiffeners (a box column's diaphragms) of the stub, hybrid and
// bracket joints: each kind that draws them checks them against the flange
// force they continue (GB 50017-2003 7.4.1), sizes them in its design, and
// marks them by their own width, thickness and length.
#include <functional>
#include <memory>
#include <regex>
#include <set>

#include "BracketParam.h"
#include "JointDrawingFiles.h"
#include "LinkFamilyTestSupport.h"
#include "Link_BC_HH_SR_C.h"
#include "Link_BC_HH_SR_DV.h"
#include "Link_BC_HH_SR_SS.h"
#include "Link_BC_HH_SR_SV.h"
#include "Link_BC_HH_SR_XC.h"
#include "Link_BC_HX_R_XC.h"
#include "Link_CC_H_Niutui.h"
#include "Link_BC_HH_SR_X.h"

namespace {

// f of Q235 by thickness (GB 50017-2003 table 3.4.1-1).
double Q235f(double t)
{
    return t <= 16.0 ? 215.0 : t <= 40.0 ? 205.0 : t <= 60.0 ? 200.0 : 190.0;
}

} // namespace

// Column H390×198×6×8 of Q235 in both: the stiffeners stand out (198 − 6)/2
// − 10 = 86 each side of the web, and the flange force, welded straight to
// the column flange, spreads over be = 8 + 5 × 8 = 48 of its web, which
// carries 6 × 48 × 215 = 61.92 kN.
// - SR.X, beam H390×198×6×8, N 0, M 150 kN·m: F = 150e6/382 = 392.67 kN,
//   the stiffeners 330.75 kN; t 8: 330 750/1 376 = 240.4 > 215, 1.118;
//   t 10: 192.3, 0.894.
// - The bracket, 390 deep with 8 mm flanges, its load 700 kN 200 mm from
//   the column face: M = 140 kN·m, F = 140e6/382 = 366.49 kN, the
//   stiffeners 304.57 kN; t 8: 221.3 > 215, 1.030; t 10: 177.1, 0.824.
TEST_F(LinkTest, StubAndBracketStiffenersCarryTheFlangeForce)
{
    const double web = 6.0 * 48.0 * 215.0;
    for (const double t : {8.0, 10.0}) {
        SCOPED_TRACE(t);
        CLink_BC_HH_SR_X x;
        x.Force(LF_N) = 0.0;
        x.Force(LF_M) = 150e6;
        ASSERT_TRUE(x.RibPlate().PickSBan(t, x.RibPlate().GetMat()));
        x.Generate();
        x.Check();
        ASSERT_EQ(x.RibPlate().GetT().toD(), t);
        const CResultInfo* r = RowUnder(x, "柱加劲肋验算", "柱加劲肋应力比");
        ASSERT_NE(r, nullptr) << RowsText(x.Results());
        EXPECT_NEAR(r->m_dValue, (150e6 / 382.0 - web) / (2.0 * 86.0 * t) / 215.0, 1e-3);
        EXPECT_EQ(r->m_bPassed, t == 10.0);

        CLink_CC_H_Niutui b;
        b.Force(0) = 700e3;
        b.LowerStiffener().SetT(t);
        b.UpperStiffener().SetT(t);
        b.Generate();
        ASSERT_DOUBLE_EQ(b.Bracket().GetLoadArm().toD(), 200.0);
        b.Check();
        ASSERT_EQ(b.LowerStiffener().GetT().toD(), t);
        int rows = 0;
        for (size_t i = 0; i < b.Results().size(); ++i) {
            const CResultInfo& row = b.Results()[i];
            if (row.m_strItem != CString("柱加劲肋应力比"))
                continue;
            ++rows;
            EXPECT_NEAR(row.m_dValue, (700e3 * 200.0 / 382.0 - web) / (2.0 * 86.0 * t) / 215.0, 1e-3);
            EXPECT_EQ(row.m_bPassed, t == 10.0);
        }
        // Both flanges' stiffeners, the pulled and the pressed.
        EXPECT_EQ(rows, 2) << RowsText(b.Results());
        EXPECT_EQ(b.IsAllPassed(), t == 10.0 && FailedRows(b).empty()) << FailedRows(b);
    }
    // The design gives the least thickness whose stress passes: 9 mm
    // (330 750/1 548 = 213.7) where the library has it, else the next.
    CLink_BC_HH_SR_X x;
    x.Force(LF_N) = 0.0;
    x.Force(LF_M) = 150e6;
    ASSERT_TRUE(x.RibPlate().PickSBan(6.0, x.RibPlate().GetMat()));
    // The default beam's own flange fails at 150 kN·m, which no stiffener
    // mends: the design says so and keeps its stiffeners.
    EXPECT_FALSE(x.AutoDesign());
    EXPECT_TRUE(NamesFailingRow(x, "", "梁翼缘毛截面正应力比"));
    const double t = x.RibPlate().GetT().toD();
    EXPECT_GE(t, 9.0);
    EXPECT_LE(t, 10.0);
    x.Generate();
    x.Check();
    const CResultInfo* r = RowUnder(x, "柱加劲肋验算", "柱加劲肋应力比");
    ASSERT_NE(r, nullptr);
    EXPECT_NEAR(r->m_dValue, (150e6 / 382.0 - web) / (2.0 * 86.0 * t) / Q235f(t), 1e-3);
    EXPECT_TRUE(r->m_bPassed);
}

// The same SR.X stiffeners, 10 thick, reach the column through fillet
// welds on both faces (GB 50017-2003 7.1.3, 8.2.7; E43 on Q235, ffw 160):
// each group its own least leg, at least 1.5·√10 → 5, at most 1.2 × the
// thinner plate it joins (the 8 mm column flange → 9). Each stiffener
// takes half the share, Ns = 330.75/2 = 165.375 kN at M 150 kN·m:
// - on the flange, normal to the welds, lw = 86 − 2hf each face: hf 8 gives
//   165 375/(0.7 × 8 × 2 × 70) = 210.9 > 1.22 × 160 = 195.2 (1.081), so hf
//   9: 165 375/856.8 = 193.0, 0.989;
// - on the web, along them, hf 5 holds: lw = 374 − 2 × 5 = 364,
//   165 375/(0.7 × 5 × 2 × 364) = 64.9 ≤ 160, 0.406 (before: at the
//   flange's 9, 0.230).
// At M 160 kN·m, Ns = 178.464 kN: 208.3 at hf 9 (1.067), and no leg the
// 8 mm flange allows carries it; on the web 70.04 at 5, 0.438.
TEST_F(LinkTest, ColumnStiffenerWeldsCarryTheirShare)
{
    const struct {
        double M, flange, web;
        bool passed;
    } cases[] = {{150e6, 0.9888, 0.4056, true}, {160e6, 1.0671, 0.4378, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.M);
        CLink_BC_HH_SR_X x;
        x.Force(LF_N) = 0.0;
        x.Force(LF_M) = c.M;
        ASSERT_TRUE(x.RibPlate().PickSBan(10.0, x.RibPlate().GetMat()));
        x.Generate();
        x.Check();
        const struct {
            const char* heading;
            double ratio;
        } welds[] = {{CLinkBase::kStiffenerFlangeWeld, c.flange}, {CLinkBase::kStiffenerWebWeld, c.web}};
        for (const auto& w : welds) {
            const CResultInfo* r = RowUnder(x, w.heading, "应力比");
            ASSERT_NE(r, nullptr) << w.heading << RowsText(x.Results());
            EXPECT_NEAR(r->m_dValue, w.ratio, 1e-3) << w.heading;
            EXPECT_EQ(r->m_nKey1, x.RibPlate().GetRowKey());
        }
        EXPECT_EQ(RowUnder(x, CLinkBase::kStiffenerFlangeWeld, "应力比")->m_bPassed, c.passed);
        // The legs the rows were worked at: 9 on the flange, 5 on the web.
        const struct {
            const char* heading;
            double leg;
        } legs[] = {{CLinkBase::kStiffenerFlangeWeld, 9.0}, {CLinkBase::kStiffenerWebWeld, 5.0}};
        for (const auto& l : legs) {
            const CResultInfo* leg = RowUnder(x, l.heading, "焊脚高度(mm)");
            ASSERT_NE(leg, nullptr) << l.heading;
            EXPECT_EQ(leg->m_dValue, l.leg) << l.heading;
        }
    }
}

// Every kind that draws column stiffeners has their rows: a 6 mm stiffener
// under the default beam's 8 mm flanges fails the thickness rule, and the
// kind's own design sizes them until their rows pass. A box
// column's diaphragms keep the thickness rule alone: 7.4.1 gives the web's
// share of an H column only.
TEST_F(LinkTest, EveryKindSizesTheColumnStiffenersItDraws)
{
    using Plates = std::function<std::vector<CLinkBanBase*>(CLinkBase&)>;
    const Plates rib = [](CLinkBase& j) -> std::vector<CLinkBanBase*> {
        return {&static_cast<CLinkBeamSecIBolt&>(j).RibPlate()};
    };
    const Plates hybrid = [](CLinkBase& j) -> std::vector<CLinkBanBase*> {
        return {&static_cast<CLink_BC_HH_SR_C&>(j).Stiffeners()};
    };
    const Plates stub1 = [](CLinkBase& j) -> std::vector<CLinkBanBase*> {
        return {&static_cast<CLink_BC_HH_SR_XC1&>(j).Stiffeners()};
    };
    const Plates stub2 = [](CLinkBase& j) -> std::vector<CLinkBanBase*> {
        return {&static_cast<CLink_BC_HH_SR_XC2&>(j).Stiffeners()};
    };
    const Plates top = [](CLinkBase& j) -> std::vector<CLinkBanBase*> {
        return {&static_cast<CLink_BC_HH_SR_SV&>(j).HorizontalStiffener()};
    };
    const Plates sloped = [](CLinkBase& j) -> std::vector<CLinkBanBase*> {
        return {&static_cast<CLink_BC_HH_SR_SS&>(j).ColumnStiffener()};
    };
    const Plates both = [](CLinkBase& j) -> std::vector<CLinkBanBase*> {
        return {&static_cast<CLink_BC_HH_SR_DV&>(j).BottomStiffener()};
    };
    const Plates bracket = [](CLinkBase& j) -> std::vector<CLinkBanBase*> {
        auto& b = static_cast<CLink_CC_H_Niutui&>(j);
        return {&b.LowerStiffener(), &b.UpperStiffener()};
    };
    const struct {
        const char* key;
        bool box;
        Plates plates;
    } kinds[] = {
        {"Link.BC.HH.SR.X", false, rib},     {"Link.BC.HX.R.X", true, rib},       {"Link.BC.HH.SR.C", false, hybrid},
        {"Link.BC.HX.R.C", true, hybrid},    {"Link.BC.HH.SR.XC1", false, stub1}, {"Link.BC.HX.R.XC1", true, stub1},
        {"Link.BC.HH.SR.XC2", false, stub2}, {"Link.BC.HX.R.XC2", true, stub2},   {"Link.CC.H.Niutui", false, bracket},
        {"Link.BC.HH.SR.SV", false, top},    {"Link.BC.HH.SR.SS", false, sloped}, {"Link.BC.HH.SR.DV", false, both},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.key);
        std::unique_ptr<CLinkBase> j(static_cast<CLinkBase*>(CObjCreator::Inst().Create(CString(k.key))));
        ASSERT_NE(j, nullptr);
        for (CLinkBanBase* p : k.plates(*j))
            ASSERT_TRUE(p->PickSBan(6.0, p->GetMat()));
        j->Generate();
        j->Check();
        const char* const heading = k.box ? "柱隔板验算" : "柱加劲肋验算";
        const CResultInfo* thick = RowUnder(*j, heading, k.box ? "柱隔板厚度(mm)" : "柱加劲肋厚度(mm)");
        ASSERT_NE(thick, nullptr) << RowsText(j->Results());
        EXPECT_EQ(thick->m_dValue, 6.0);
        EXPECT_EQ(thick->m_dLimit, 8.0);
        EXPECT_FALSE(thick->m_bPassed);
        EXPECT_FALSE(j->IsAllPassed());
        EXPECT_EQ(RowUnder(*j, heading, "柱加劲肋应力比") != nullptr, !k.box);

        // The sizing carries through: a refusal is the full check's alone,
        // naming a row the joint fails.
        const bool designed = j->AutoDesign();
        if (!designed) {
            EXPECT_TRUE(NamesFailingRow(*j));
        }
        for (CLinkBanBase* p : k.plates(*j))
            EXPECT_GE(p->GetT().toD(), 8.0);
        j->Generate();
        j->Check();
        EXPECT_EQ(designed, j->IsAllPassed()) << FailedRows(*j);
        thick = RowUnder(*j, heading, k.box ? "柱隔板厚度(mm)" : "柱加劲肋厚度(mm)");
        ASSERT_NE(thick, nullptr);
        EXPECT_TRUE(thick->m_bPassed);
        // Rows on what the design does not size (the column's panel, the
        // beam's own net section) may fail at the defaults; none of the
        // stiffeners' it sizes does (a knee's cap plate is as thick as the
        // flange it continues, and only the full check answers for it).
        std::set<int> sized;
        for (CLinkBanBase* p : k.plates(*j))
            sized.insert(p->GetRowKey());
        for (const CResultInfo& r : j->Results()) {
            const bool mine = r.m_strItem.str().find(k.box ? "柱隔板" : "柱加劲肋") != std::string::npos &&
                              sized.count(r.m_nKey1) != 0;
            EXPECT_TRUE(!mine || r.m_bPassed) << r.m_strItem.str();
        }
    }
}

// The stiffeners are drawn edge-on, a band as deep as the beam flange: the
// mark gives their width, their own thickness and their length between the
// column flanges, 390 − 2 × 8 = 374. On the H column H390×198×6×8 the width
// is 86 and the designed thickness the beam flange's 8: "-86X8X374", where
// the marks once read "-8X8X374" (the band's depth as the width). A box's
// diaphragm fills the box between its walls: the box the columns take from
// the beam, 198 wide with 6 mm side walls and 8 mm walls across 390, holds
// a diaphragm 198 − 2 × 6 = 186 wide and 374 long in every kind (the kinds
// once drew 182, 184 and 188 for it).
TEST_F(LinkTest, ColumnStiffenerMarksPrintWidthThicknessLength)
{
    // The column-top kinds' stiffener reaches the flange tip, (198 − 6)/2 =
    // 96 wide, and runs past the column's near face under the end plate.
    // An H column's stiffeners add the leg of their fillet welds.
    const char* const h = R"(-86X8X374 hf=\d+)";
    const char* const box = "-186X8X374";
    const struct {
        const char* key;
        const char* mark;
    } kinds[] = {
        {"Link.BC.HH.SR.W", h},
        {"Link.BC.HH.SR.V", h},
        {"Link.BC.HH.SR.C", h},
        {"Link.BC.HH.SR.X", h},
        {"Link.BC.HH.SR.XC1", h},
        {"Link.BC.HH.SR.XC2", h},
        {"Link.BC.HX.R.W", box},
        {"Link.BC.HX.R.C", box},
        {"Link.BC.HX.R.X", box},
        {"Link.BC.HX.R.XC1", box},
        {"Link.BC.HX.R.XC2", box},
        {"Link.BC.HH.SR.SV", "-96X(8|9|[1-9][0-9])X4[0-9][0-9] hf=[0-9]+"},
        {"Link.BC.HH.SR.SS", "-96X(8|9|[1-9][0-9])X4[0-9][0-9] hf=[0-9]+"},
        {"Link.BC.HH.SR.DV", "-96X(8|9|[1-9][0-9])X4[0-9][0-9] hf=[0-9]+"},
    };
    qdtest::CTempFolder dir;
    std::vector<std::string> paths;
    for (const auto& k : kinds) {
        std::unique_ptr<CLinkBase> j(static_cast<CLinkBase*>(CObjCreator::Inst().Create(CString(k.key))));
        ASSERT_NE(j, nullptr) << k.key;
        // The page's choice that marks the column's parts.
        static_cast<CLinkBeamSecI&>(*j).SetColumnFlag(1);
        CPtr<CGraph> g(new CGraph);
        CLinkBase::BuildLayerTable(g, 3, false);
        j->GenGraph(g, 3, 3);
        paths.push_back(dir.File(std::string(k.key) + ".dxf"));
        ASSERT_EQ(structtest::WriteDxf(g, paths.back()), "") << k.key;
    }
    const std::vector<structtest::SDxfTexts> read = structtest::ReadDxfTextsOf(paths, true);
    ASSERT_EQ(read.size(), paths.size());
    const std::regex any("^-([0-9]+)X([0-9.]+)X([0-9]+)( hf=[0-9]+)?$");
    for (size_t i = 0; i < read.size(); ++i) {
        SCOPED_TRACE(kinds[i].key);
        EXPECT_EQ(read[i].errors, 0);
        // Other plates (a web plate -300X6X374) may stand beside them; a
        // column-length plate is never as thick as it is wide.
        const std::regex mark(kinds[i].mark);
        int stiffeners = 0;
        for (const structtest::SDxfText& t : read[i].texts) {
            std::smatch m;
            if (t.layer != "Text" || !std::regex_match(t.text, m, any))
                continue;
            if (std::stod(m[3].str()) > 300.0) {
                EXPECT_NE(m[1].str(), m[2].str()) << t.text;
            }
            if (std::regex_match(t.text, mark))
                ++stiffeners;
            // A box kind draws no diaphragm of another width.
            if (kinds[i].mark == box && m[2].str() == "8" && m[3].str() == "374" && std::stod(m[1].str()) > 150.0) {
                EXPECT_EQ(t.text, box);
            }
        }
        // The sloped kind's stiffener in the beam web is as wide.
        EXPECT_GE(stiffeners, 1);
    }
}

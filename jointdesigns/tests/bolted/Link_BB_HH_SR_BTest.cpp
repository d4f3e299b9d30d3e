// The bolted beam splice and, through it, the bolted joint base: force
// distribution, bolt checks, plate size checks and the design, against hand
// calculations for a 400×200×8×13 beam with friction M20 10.9 bolts
// (P = 155 kN, μ = 0.45, d0 = 22: 125.55 kN in two planes, 62.78 in one).
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "LinkFamilyTestSupport.h"
#include "Link_BB_HH_SR_B.h"
#include "Output.h"
#include "SecData.h"

namespace {

// The splice of the hand calculations, method 0, M = 150 kN·m, V = 100 kN.
void Prepare(CLink_BB_HH_SR_B& j)
{
    j.Beam().SetSec(Beam400(), nullptr);
    j.LeftBeam().SetSec(Beam400(), nullptr);
    j.WebBolts().Bolt() = BoltOf(4, 20, 5);
    j.FlangeBolts().Bolt() = BoltOf(4, 20, 5);
    j.SetDesignMethod(0);
    j.Force(LF_N) = 0.0;
    j.Force(LF_V) = 100e3;
    j.Force(LF_M) = 150e6;
    j.SetGap(5.0);
    const CPtr<CMatSteel> q235 = SteelOf(14);
    // Outer plate 200×12, inner plates 80×12, web plates 300×8 with three
    // rows at 80, two flange rows.
    j.FlangeLayout().Set(170.0, 80.0);
    j.FlangeLayout().SetSBan(12.0, q235);
    j.UpperPlate().SetSBan(12.0, q235);
    j.WebLayout().Set(110.0, 300.0);
    j.WebLayout().SetSBan(8.0, q235);
    j.WebBolts().Set(3, 2, 80.0, 70.0);
    j.FlangeBolts().Set(2, 2, 50.0, 70.0);
    j.CenterBolts();
    j.Generate();
}

} // namespace

TEST_F(LinkTest, NewBoltedSplice)
{
    CLink_BB_HH_SR_B j;
    EXPECT_EQ(j.GetDesc(), CString("梁梁全螺栓刚接拼接"));
    EXPECT_EQ(j.Force(LF_V).toD(), 140129.0);
    EXPECT_EQ(j.Force(LF_M).toD(), 1e8);
    ASSERT_EQ(j.Eles().GetSize(), 12);
    const CLEle* order[] = {&j.Beam(),      &j.WebPlate(),    &j.UpperPlate(), &j.LowerPlate(),
                            &j.WebBolts(),  &j.FlangeBolts(), &j.WebLayout(),  &j.FlangeLayout(),
                            &j.SecPlate1(), &j.SecPlate2(),   &j.RibPlate(),   &j.LeftBeam()};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(j.Eles()[i], order[i]) << i;
    EXPECT_EQ(j.SecPlate1().IsExist(), 0);
    EXPECT_EQ(j.RibPlate().IsExist(), 0);
    EXPECT_EQ(j.WebLayout().IsExist(), 0);
    EXPECT_EQ(j.GetL().toD(), 0.0);
    // The beams end a/2 either side of the origin; the splice plates span
    // both laps and the gap.
    EXPECT_NEAR(j.Beam().Line4().GetStPt().x.toD(), 2.5, 1e-9);
    EXPECT_NEAR(j.LeftBeam().Line1().GetStPt().x.toD(), -2.5, 1e-9);
    EXPECT_NEAR(j.WebPlate().GetLx().toD(), 2 * j.WebLayout().GetLx().toD() + 5, 1e-9);
    EXPECT_NEAR(j.UpperPlate().GetLx().toD(), 2 * j.FlangeLayout().GetLx().toD() + 5, 1e-9);
    EXPECT_NEAR(j.WebBolts().GetInsPt(0).x.toD(), -j.WebBolts().GetInsPt(1).x.toD(), 1e-9);
    // The first design carries the sample forces.
    j.Check();
    EXPECT_TRUE(j.IsAllPassed());
    const std::string book = Book([&](COutput& out) { j.WriteCalcBook(out); });
    EXPECT_TRUE(sectest::Has(book, "左边梁截面：")) << book;
    EXPECT_FALSE(sectest::Has(book, "外伸长度为：L=")) << book;
    EXPECT_TRUE(sectest::Has(book, "间距为：a=5")) << book;
}

TEST_F(LinkTest, BoltedSpliceDistributesTheMomentToTheFlanges)
{
    CLink_BB_HH_SR_B j;
    Prepare(j);
    // Method 0: the splice takes M at its centre, 150e6/387/2 per group.
    CLinkBeamSecIBolt::SShares s = j.Distribute(0, {});
    EXPECT_NEAR(s.Ml.toD(), 150e6, 1e-3);
    EXPECT_NEAR(s.Vf.toD() / 1000.0, 193.80, 0.005);
    EXPECT_NEAR(s.Vw.toD(), 100e3, 1e-9);
    // The design moves the moment to the plate centre for every type.
    s = j.Distribute(0, {true, 1.0, false});
    EXPECT_NEAR(s.Ml.toD(), 150e6 + 100e3 * 2.5, 1e-3);

    // Method 1 by the inertias: If = 19477.3, Iw = 3487.6 cm⁴.
    s = j.Distribute(1, {});
    EXPECT_NEAR(s.Mf.toD() / 1e6, 127.22, 0.005);
    EXPECT_NEAR(s.Mw.toD() / 1e6, 22.78, 0.005);
    // N = 100 kN by the areas: Af = 52.00, Aw = 29.92 cm².
    j.Force(LF_N) = 100e3;
    s = j.Distribute(0, {});
    EXPECT_NEAR(s.Nf.toD() / 1000.0, 63.48, 0.005);
    EXPECT_NEAR(s.Nw.toD() / 1000.0, 36.52, 0.005);
    // Each flange takes half of Nf, each side of the web half of that.
    EXPECT_NEAR(s.Vf.toD(), 150e6 / 387.0 / 2.0 + s.Nf.toD() / 4.0, 1e-6);
    // Equal strength ignores N; a method above 2 distributes nothing.
    s = j.Distribute(2, {});
    EXPECT_EQ(s.Nf.toD(), 0.0);
    EXPECT_GT(s.Vf.toD(), 0.0);
    s = j.Distribute(3, {});
    EXPECT_EQ(s.Vf.toD(), 0.0);
    EXPECT_EQ(s.Vw.toD(), 0.0);
}

TEST_F(LinkTest, BoltedSpliceBookPrintsTheFlangeForceItComputes)
{
    CLink_BB_HH_SR_B j;
    Prepare(j);
    j.Force(LF_N) = 100e3;
    for (int method : {0, 1, 2}) {
        SCOPED_TRACE(method);
        j.SetDesignMethod(method);
        const std::string book = Book([&](COutput& out) { j.WriteCalcBook(out); });
        // Half of the flange couple goes to each side of the web, as
        // computed.
        EXPECT_TRUE(sectest::Has(book, method == 2 ? "Vf=M/(h-tf)/2=" : "Vf=(|Mf|/(h-tf)+|Nf|/2)/2=")) << book;
        EXPECT_TRUE(sectest::Has(book, "内力分配")) << book;
        EXPECT_TRUE(sectest::Has(book, "拼接连接板尺寸验算")) << book;
    }
    j.SetDesignMethod(0);
    const std::string book = Book([&](COutput& out) { j.WriteCalcBook(out); });
    EXPECT_TRUE(sectest::Has(book, "=(150/(400-13)×10^3+63.477/2)/2=209.668kN")) << book;
    // The beam writes its own formula into the area line.
    EXPECT_TRUE(sectest::Has(book, "200×13×2/100=52")) << book;
}

TEST_F(LinkTest, BoltedSpliceFlangeBoltsAgainstTheHandRatios)
{
    // Ratio of one flange group of `bolts` bolts, with or without inner
    // plates (two shear planes or one).
    struct SCase {
        bool inner;
        int cols;
        const char* ratio;
        bool passed;
    } cases[] = {{true, 2, "0.772", true}, {false, 3, "1.029", false}, {false, 4, "0.772", true}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.ratio);
        CLink_BB_HH_SR_B j;
        Prepare(j);
        j.LowerPlate().SetExist(c.inner ? 1 : 0);
        j.FlangeBolts().Set(1, c.cols, 50.0, 70.0);
        j.Generate();
        j.Check();
        const CResultInfo* r = RowAfter(j, "翼缘螺栓群验算");
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->m_strValue, CString(c.ratio));
        EXPECT_EQ(r->m_bPassed, c.passed);
    }
}

TEST_F(LinkTest, SplicePlatesAgainstTheBeamTheyJoin)
{
    CLink_BB_HH_SR_B j;
    Prepare(j);
    EXPECT_NEAR(j.Beam().Get(SEC_IX).toD() * 1e-4, 22964.9, 0.05);
    j.Check();
    const struct {
        const char* item;
        const char* value;
        const char* limit;
        bool passed;
    } withInner[] = {{"翼缘连接板净面积(cm^2)", "22.1", "翼缘净面积14.6", true},
                     {"腹板连接板净面积(cm^2)", "37.4", "腹板净面积24.6", true},
                     {"连接板净抵抗矩(cm^3)", "953.7", "梁净抵抗矩708.4", true}};
    for (const auto& c : withInner) {
        SCOPED_TRACE(c.item);
        const CResultInfo* r = RowOf(j, c.item);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->m_strValue, CString(c.value));
        EXPECT_EQ(r->m_strLimit, CString(c.limit));
        EXPECT_EQ(r->m_bPassed, c.passed);
    }
    EXPECT_NEAR(RowOf(j, "翼缘连接板净面积(cm^2)")->m_dValue, 2208.0, 1e-6);

    // Web plates 220 high give exactly the web's 2464 mm²: not stronger,
    // so not enough.
    j.WebLayout().SetLy(220.0);
    j.Generate();
    j.Check();
    const CResultInfo* web = RowOf(j, "腹板连接板净面积(cm^2)");
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->m_dValue, web->m_dLimit);
    EXPECT_FALSE(web->m_bPassed);
    j.WebLayout().SetLy(300.0);

    // Without the inner plates only the outer plate carries: 1344 mm²
    // against the flange's 1456, and 686.6 cm³ against 708.4.
    j.LowerPlate().SetExist(0);
    j.Generate();
    j.Check();
    const CResultInfo* flange = RowOf(j, "翼缘连接板净面积(cm^2)");
    ASSERT_NE(flange, nullptr);
    EXPECT_NEAR(flange->m_dValue, 1344.0, 1e-6);
    EXPECT_FALSE(flange->m_bPassed);
    EXPECT_EQ(flange->m_strResult, CString("不满足"));
    const CResultInfo* modulus = RowOf(j, "连接板净抵抗矩(cm^3)");
    ASSERT_NE(modulus, nullptr);
    EXPECT_EQ(modulus->m_strValue, CString("686.6"));
    EXPECT_FALSE(modulus->m_bPassed);
}

TEST_F(LinkTest, BoltedSpliceGeneralChecks)
{
    CLink_BB_HH_SR_B j;
    Prepare(j);
    j.Check();
    // No lap rows without a stub: the heading and three size rows.
    ASSERT_GE(j.Results().size(), 4u);
    EXPECT_EQ(j.Results()[0].m_strItem, CString("一般验算项"));
    EXPECT_EQ(j.Results()[1].m_strItem, CString("翼缘连接板宽度(mm)"));
    EXPECT_EQ(j.Results()[3].m_strItem, CString("连接板高度(mm)"));
    // A plate exactly as wide as the flange fits: 200 against 200.
    EXPECT_EQ(j.Results()[1].m_strValue, CString("200"));
    EXPECT_TRUE(j.Results()[1].m_bPassed);
    // An inner plate wider than B/2 − tw/2 = 96 does not.
    j.FlangeLayout().Set(170.0, 97.0);
    j.Generate();
    j.Check();
    EXPECT_EQ(j.Results()[2].m_strLimit, CString("允许宽度96"));
    EXPECT_FALSE(j.Results()[2].m_bPassed);
}

TEST_F(LinkTest, BoltedSpliceDesignPassesItsOwnCheck)
{
    for (int method : {0, 1, 2}) {
        for (bool inner : {true, false}) {
            SCOPED_TRACE(std::to_string(method) + (inner ? " inner" : " outer"));
            CLink_BB_HH_SR_B j;
            Prepare(j);
            j.SetDesignMethod(method);
            j.LowerPlate().SetExist(inner ? 1 : 0);
            ASSERT_TRUE(j.AutoDesignWithBackup()) << j.GetMessage().str();
            j.Generate();
            j.Check();
            for (const CResultInfo& r : j.Results())
                EXPECT_TRUE(r.m_bPassed) << r.m_strItem.str() << " " << r.m_strValue.str() << " " << r.m_strLimit.str();
            // The least web plate thickness of the net web area.
            const int n = j.WebBolts().GetRowNum();
            const double d0 = j.WebBolts().Bolt().Getdo().toD(), hw = j.WebLayout().GetLy().toD();
            const double t = (8.0 * 374.0 - n * d0 * 8.0) / (hw - n * d0) / 2.0 + 2.0;
            EXPECT_NEAR(j.WebPlate().GetT().toD(), std::max(t, 6.0), 1.0) << t;
            if (!inner) {
                EXPECT_EQ(j.UpperPlate().GetT().toD(), j.FlangeLayout().GetT().toD());
            }
        }
    }
}

namespace {

// The design strength of Q235 plate t thick (GB 50017-2003 table 3.4.1-1).
double Q235f(double t)
{
    return t <= 16.0 ? 215.0 : t <= 40.0 ? 205.0 : 200.0;
}

// The net-section ratio of one side's outer flange plate bf × t with `rows`
// holes d0 across and `cols` friction bolts along the force F
// (GB 50017-2003 5.1.1-3: (1 − 0.5·n1/n)·F/An on the net section, F/A on
// the gross).
double OuterPlateRatio(double F, double bf, double t, int rows, int cols, double d0)
{
    const double net = (1.0 - 0.5 / cols) * F / ((bf - rows * d0) * t), gross = F / (bf * t);
    return std::max(net, gross) / Q235f(t);
}

} // namespace

TEST_F(LinkTest, OuterOnlySplicePlatesAreSizedForTheirNetSection)
{
    // The splice of the hand calculations with outer plates alone: the
    // flange force of one side is M/(H − tf)/2 = 150e6/387/2 = 193.80 kN on
    // one row of four M20 friction bolts (d0 22) in a 70 mm plate. At the
    // flange's 13 + 2 → 16 mm it is 0.875·193.80e3/((70 − 22)·16) = 220.8 >
    // 215 (1.027); the design takes 18 mm: 0.875·193.80e3/(48·18) = 196.3 ≤
    // 205 (0.957).
    {
        CLink_BB_HH_SR_B j;
        Prepare(j);
        j.LowerPlate().SetExist(0);
        ASSERT_TRUE(j.DesignAndCheck()) << j.GetMessage().str() << "\n" << FailedRows(j);
        ASSERT_EQ(j.FlangeBolts().GetRowNum(), 1);
        ASSERT_EQ(j.FlangeBolts().GetColNum(), 4);
        ASSERT_EQ(j.FlangeLayout().GetLy().toD(), 70.0);
        EXPECT_NEAR(OuterPlateRatio(150e6 / 387.0 / 2.0, 70.0, 16.0, 1, 4, 22.0), 1.027, 1e-3);
        EXPECT_EQ(j.FlangeLayout().GetT().toD(), 18.0);
        EXPECT_EQ(j.UpperPlate().GetT().toD(), 18.0);
        const CResultInfo* r = RowUnder(j, "翼缘连接板验算", "净截面正应力比");
        ASSERT_NE(r, nullptr);
        EXPECT_NEAR(r->m_dValue, 0.957, 1e-3);
    }

    // Every bolted kind at its defaults with outer plates alone, each
    // design method: the flange plate's net section passes; with the web
    // taking V alone (method 0) its ratio is the hand one, the moment at
    // the splice M (beam splice) or |M| + |V|·(L + a/2) (stub splices).
    for (const char* key :
         {"Link.BB.HH.SR.B", "Link.BC.HH.SR.X", "Link.BC.HH.WR.X", "Link.BC.HP.R.X", "Link.BC.HX.R.X"}) {
        for (int method : {0, 1, 2}) {
            SCOPED_TRACE(std::string(key) + " method " + std::to_string(method));
            std::unique_ptr<CLinkBeamSecIBolt> j(static_cast<CLinkBeamSecIBolt*>(CObjCreator::Inst().Create(key)));
            ASSERT_NE(j, nullptr);
            j->SetDesignMethod(method);
            j->LowerPlate().SetExist(0);
            j->Generate();
            const bool designed = j->AutoDesign();
            if (!designed && !MessageStartsWith(j->GetMessage(), CLinkBase::kCheckFailure)) {
                // Only the pipe column's ring may refuse the equal-strength
                // forces; the plates never stop the design.
                EXPECT_EQ(method, 2) << j->GetMessage().str();
                continue;
            }
            // What the design does not size (the beam's own flange, the
            // column's panel) may fail at the defaults: the answer is the
            // full check's.
            j->Generate();
            j->Check();
            EXPECT_EQ(designed, j->IsAllPassed()) << FailedRows(*j);
            const CResultInfo* r = RowUnder(*j, "翼缘连接板验算", "净截面正应力比");
            ASSERT_NE(r, nullptr);
            EXPECT_TRUE(r->m_bPassed) << r->m_dValue;
            EXPECT_EQ(j->UpperPlate().GetT(), j->FlangeLayout().GetT());
            if (method != 0)
                continue;
            const CLinkSecI& b = j->Beam();
            const bool splice = std::string(key) == "Link.BB.HH.SR.B";
            const double M = j->Force(LF_M).toD(), V = j->Force(LF_V).toD();
            const double Ml = splice ? M : std::fabs(M) + std::fabs(V) * (j->GetL().toD() + j->GetGap().toD() / 2.0);
            const double F = std::fabs(Ml) / (b.Get(SEC_H) - b.Get(SEC_TF1)).toD() / 2.0;
            const CBoltGroupRect& g = j->FlangeBolts();
            EXPECT_NEAR(r->m_dValue,
                        OuterPlateRatio(F, j->FlangeLayout().GetLy().toD(), j->FlangeLayout().GetT().toD(),
                                        g.GetRowNum(), g.GetColNum(), g.Bolt().Getdo().toD()),
                        1e-3);
        }
    }
}

TEST_F(LinkTest, BoltedSpliceBookReadByPythonDocx)
{
    CLink_BB_HH_SR_B j;
    const std::string text = DocxBookText(j);
    ASSERT_FALSE(text.empty());
    for (const char* s : {"内力分配", "翼缘螺栓群验算", "腹板螺栓群验算", "拼接连接板尺寸验算"})
        EXPECT_NE(text.find(s), std::string::npos) << s << "\n" << text;
}

// A 58 mm flange asks an outer-only flange plate of tf + 2 = 60, beyond the
// stock's thickest (40): the design is refused and says so, and no thinner
// stock plate takes its place.
TEST_F(LinkTest, BoltedSpliceRefusesAPlateThickerThanTheStock)
{
    CLink_BB_HH_SR_B j;
    Prepare(j);
    const CPtr<CSecBase> thick = ISection(400, 200, 58, 58, 8);
    j.Beam().SetSec(thick, nullptr);
    j.LeftBeam().SetSec(thick, nullptr);
    j.LowerPlate().SetExist(0);
    j.Generate();
    EXPECT_FALSE(j.AutoDesign());
    EXPECT_TRUE(NamesFailingRow(j, std::string(CLinkBeamSecIBolt::kDesignFailure) + StockShortText(60.0).str()));
    EXPECT_EQ(j.FlangeLayout().GetT().toD(), 12.0);
}

TEST_F(LinkTest, CopiedSpliceChecksAsItsSource)
{
    // A seismic splice whose forces are not the engineer's: its copy keeps
    // the flag, equals it and gives the very same rows.
    CLink_BB_HH_SR_B j;
    Prepare(j);
    j.SetSeismic(true);
    j.SetUserForce(false);
    j.SetMessage("上次设计的说明");
    j.Generate();
    j.Check();
    std::unique_ptr<CObj> copy(j.Clone());
    auto& c = static_cast<CLink_BB_HH_SR_B&>(*copy);
    EXPECT_FALSE(c.IsUserForce());
    EXPECT_EQ(c.GetMessage(), j.GetMessage());
    EXPECT_TRUE(c.Comp(j));
    c.Generate();
    c.Check();
    ASSERT_EQ(c.Results().size(), j.Results().size());
    for (size_t i = 0; i < j.Results().size(); ++i) {
        EXPECT_EQ(c.Results()[i].m_strItem, j.Results()[i].m_strItem) << i;
        EXPECT_EQ(c.Results()[i].m_strValue, j.Results()[i].m_strValue) << i;
    }
}

// The bolted beam splice on the review's reference joint: a 450×200×9×14
// beam of Q235 spliced with a gap of 10; per flange an outer plate 200×10
// and two inner plates 80×10, a flange group of 1 row × 4 columns at 70 on
// each side of the web (double shear); two web plates 300×8 with 3 rows at
// 80 × 2 columns at 70; M20 10.9 bolts. The figures are worked by hand from
// GB 50017-2003: 5.1.1 for the plates, 7.2.2 for the bolts, table 8.3.4 for
// the detailing.
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

#include "BookExpressions.h"
#include "DXFOut.h"
#include "Graph.h"
#include "LinkFamilyTestSupport.h"
#include "Link_BB_HH_SR_B.h"
#include "ReaderEach.h"
#include "TestFiles.h"

namespace {

// Joint C; type 4 bolts are friction-type (P 155 kN, μ 0.45, d0 22), type 5
// bearing-type (d0 21.5).
void MakeSplice(CLink_BB_HH_SR_B& j, int boltType, double M, double N = 0.0)
{
    CPtr<CSecBase> beam = ISection(450, 200, 14, 14, 9);
    beam->Set(SEC_B, 200.0);
    beam->Set(SEC_TF, 14.0);
    j.Beam().SetSec(beam, nullptr);
    j.LeftBeam().SetSec(beam, nullptr);
    j.WebBolts().Bolt() = BoltOf(boltType, 20, 5);
    j.FlangeBolts().Bolt() = BoltOf(boltType, 20, 5);
    j.SetDesignMethod(0);
    j.Force(LF_N) = N;
    j.Force(LF_V) = 120e3;
    j.Force(LF_M) = M;
    j.SetGap(10.0);
    const CPtr<CMatSteel> q235 = SteelOf(14);
    j.LowerPlate().SetExist(1);
    j.FlangeLayout().Set(300.0, 80.0);
    j.FlangeLayout().SetSBan(10.0, q235);
    j.UpperPlate().SetSBan(10.0, q235);
    j.WebLayout().Set(160.0, 300.0);
    j.WebLayout().SetSBan(8.0, q235);
    j.WebBolts().Set(3, 2, 80.0, 70.0);
    j.FlangeBolts().Set(1, 4, 70.0, 70.0);
    j.CenterBolts();
    j.Generate();
    j.Check();
}

} // namespace

TEST_F(LinkTest, SpliceFlangePlatesCarryTheWholeFlangeForce)
{
    // The flange force of one flange is M/(h - tf) = M/436 over all its
    // plates' net area, (200 - 2·d0)·10 + 2·(80 - d0)·10: 27.4 cm² with
    // d0 21.5, 27.2 with d0 22. Bearing bolts at M 280: 642.2 kN give 234.4
    // N/mm² against f 215. Friction bolts at M 200: 458.7 kN give 168.6, and
    // 5.1.1-3 passes half of the first hole line's share ahead of it,
    // (1 - 0.5·2/8) = 0.875: 147.6 (0.686); the gross 3600 mm² carry 127.4
    // (0.593).
    const struct {
        int boltType;
        double M;
        const char* ratio;
        bool passed;
    } cases[] = {{5, 280e6, "1.090", false}, {4, 200e6, "0.686", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ratio);
        CLink_BB_HH_SR_B j;
        MakeSplice(j, c.boltType, c.M);
        const CResultInfo* r = RowUnder(j, "翼缘连接板验算", "净截面正应力比");
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->m_strValue, CString(c.ratio));
        EXPECT_EQ(r->m_bPassed, c.passed);
        EXPECT_FALSE(!c.passed && j.IsAllPassed());
    }
}

TEST_F(LinkTest, SpliceCompressionLoadsTheCompressionFlange)
{
    // N = -300 kN: the flanges' share by area is 5600/9398 of it, 178.8 kN,
    // half to each flange. The compression flange carries 458.7 + 89.4 =
    // 548.1 kN, 274.0 kN on each side of the web: 68.5 kN a bolt against
    // 0.9·2·0.45·155 = 125.55 kN. Tension gives the same on the tension
    // flange.
    for (double N : {-300e3, 300e3}) {
        SCOPED_TRACE(N);
        CLink_BB_HH_SR_B j;
        MakeSplice(j, 4, 200e6, N);
        const CResultInfo* r = RowAfter(j, "翼缘螺栓群验算");
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->m_strValue, CString("0.546"));
    }
    // The book prints the force it checks.
    CLink_BB_HH_SR_B j;
    MakeSplice(j, 4, 200e6, -300e3);
    const std::string book = Book([&](COutput& out) { j.WriteCalcBook(out); });
    EXPECT_TRUE(sectest::Has(book, "=(200/(450-14)×10^3+178.761/2)/2=274.04")) << book;
}

TEST_F(LinkTest, SpliceDetailingTakesTheThinnerOuterPly)
{
    // Outer plate 10 and inner plates 10 round the 14 mm flange: t = 10,
    // so with d0 22 the outer spacing is at most min(8·22, 12·10) = 120 and
    // an edge distance at most min(4·22, 8·10) = 80; the web plates (8)
    // give 96 and 64.
    CLink_BB_HH_SR_B j;
    MakeSplice(j, 4, 200e6);
    const struct {
        const char* heading;
        const char* item;
        const char* limit;
    } cases[] = {{"翼缘螺栓群验算", "外排列间距(mm)", "最大限值120"},
                 {"翼缘螺栓群验算", "中间排列间距(mm)", "最大限值为240"},
                 {"腹板螺栓群验算", "外排行间距(mm)", "最大限值96"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        const CResultInfo* r = RowUnder(j, c.heading, c.item);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->m_strLimit, CString(c.limit));
    }
    // The edge maximum is the row after the edge minimum.
    const CResultInfo* edge = RowUnder(j, "翼缘螺栓群验算", "列边距(mm)");
    ASSERT_NE(edge, nullptr);
    EXPECT_EQ((edge + 1)->m_strLimit, CString("最大限值80"));
    // A 90 mm pitch now exceeds the outer limit; the book says so.
    j.FlangeBolts().SetColDist(125.0);
    j.FlangeLayout().SetLx(3 * 125.0 + 90.0);
    j.Generate();
    j.Check();
    const CResultInfo* pitch = RowUnder(j, "翼缘螺栓群验算", "外排列间距(mm)");
    ASSERT_NE(pitch, nullptr);
    EXPECT_FALSE(pitch->m_bPassed);
    const std::string book = Book([&](COutput& out) { j.WriteCalcBook(out); });
    EXPECT_TRUE(sectest::Has(book, "外排列间距为125，最大限值为120")) << book;
}

TEST_F(LinkTest, SpliceDrawsSectionAndPlanWithTheFlangeBolts)
{
    CLink_BB_HH_SR_B j;
    MakeSplice(j, 4, 200e6);
    // Each view on its own, read back by ezdxf: the plan carries the flange
    // bolts' count (4 on a side of the web, both sides, both beams) and the
    // gauge across the flange, 200 - 2·40 = 120; the section the 40 mm edge
    // distances of the flange bolts; the elevation the web bolts' count.
    const struct {
        int view;
        std::vector<const char*> texts;
    } views[] = {{1, {"TEXT 12M20孔Φ22"}}, {2, {"TEXT 40"}}, {0, {"TEXT 16M20孔Φ22", "TEXT 120"}}, {3, {}}};
    const qdtest::CTempFolder scratch("qd-splice-");
    std::vector<std::string> paths;
    for (const auto& v : views) {
        SCOPED_TRACE(v.view);
        CPtr<CGraph> g(new CGraph);
        CLinkBase::BuildLayerTable(g, v.view, false);
        j.GenGraph(g, 3, v.view);
        paths.push_back(scratch.File("splice" + std::to_string(v.view) + ".dxf"));
        CDXFOut out;
        ASSERT_EQ(out.InitialDXFFile(CDXFOut::GetTemplatePath(), paths.back().c_str()), 0);
        g->DXFOut(out);
        ASSERT_TRUE(out.EndOutput());
    }
    // Read in one python run.
    const std::vector<std::string> reads = JointReaderEach("bolted/dxf_views.py --each", paths);
    for (size_t i = 0; i < paths.size(); ++i) {
        const auto& v = views[i];
        SCOPED_TRACE(v.view);
        const std::string& read = reads[i];
        EXPECT_NE(read.find("ERRORS 0"), std::string::npos) << read;
        EXPECT_NE(read.find("TEXT"), std::string::npos) << read;
        for (const char* t : v.texts)
            EXPECT_NE(read.find(std::string(t) + "\n"), std::string::npos) << t << "\n" << read;
    }
}

// The reference splice's text book re-computed by a reader of our own, with
// and without an axial compression: every expression line gives its printed
// result within 0.5 %. The plates' shear read "120×10^3/37.44×10=32.051"
// (32 051 by its operands: the net area in cm^2 takes /100) and their net
// modulus "29499.666/(450/2+10)/10=1255.305cm^3" (12.55: I in cm^4 over a
// lever in mm takes ×10); "×-300" read as a subtraction.
TEST_F(LinkTest, SpliceBookRecomputes)
{
    for (double N : {0.0, -300e3}) {
        SCOPED_TRACE(N);
        CLink_BB_HH_SR_B j;
        MakeSplice(j, 5, 200e6, N);
        const std::string book = Book([&](COutput& out) { j.WriteCalcBook(out); });
        EXPECT_TRUE(booktest::Recomputes(book, 11));
        // The two lines named above are among those re-computed.
        EXPECT_TRUE(sectest::Has(book, "τ=Vl/An=120×10^3/")) << book;
        EXPECT_TRUE(sectest::Has(book, "连接板的净截面抵抗矩：Wp=")) << book;
    }
}

// The I member end's capacities (GB 50011-2001 8.2.8 for the plastic
// values), width-thickness checks and ultimate capacities of seismic
// connections.
#include <cmath>

#include "BoltGroupRect.h"
#include "EndTestSupport.h"
#include "LinkBan.h"
#include "LinkSecBox.h"
#include "LinkSecI.h"
#include "LinkSecPipe.h"
#include "SecPipe.h"
#include "WeldFillet.h"

namespace {

// H 400, B1 200, Tf 13, Tw 8 on a 6 m axis.
CLinkSecI Beam(int code = 14, double B1 = 200, double Tf = 13)
{
    CLinkSecI e;
    const CLine axis(0, 0, 6000, 0);
    e.SetSec(ISection(400, B1, Tf, Tf, 8, code), &axis);
    return e;
}

// The text a computation writes while a writer is lent, and its value.
template <class F>
std::string Terms(CLEle& e, F compute, double* value = nullptr)
{
    return sectest::Book([&](COutput& out) {
        e.SetOutput(&out);
        const double v = compute().toD();
        if (value)
            *value = v;
        e.SetOutput(nullptr);
    });
}

// Rows rows of bolts p apart and cols columns q apart, grade 8.8 friction
// M20 (hole 22).
CBoltGroupRect Bolts(int rows, int cols, double p = 80, double q = 70)
{
    CBoltGroupRect g;
    g.Bolt() = BoltOf(4, 20, 4);
    g.Set(rows, cols, p, q);
    return g;
}

CLinkBanRect Plate(double lx, double ly, double t)
{
    CLinkBanRect p(lx, ly);
    p.SetSBan(PlateOf(t));
    return p;
}

} // namespace

using LinkSecCapacityTest = JointTest;

TEST_F(LinkSecCapacityTest, PlasticMomentAndShearOfTheOracleBeam)
{
    CLinkSecI beam = Beam();
    double mp = 0;
    std::string book = Terms(
        beam, [&] { return beam.GetM_Plastic(0, 1); }, &mp);
    EXPECT_EQ(mp, 1285952.0 * 235);
    EXPECT_NEAR(mp * 1e-6, 302.20, 0.005);
    EXPECT_EQ(book, "[200×13×(400-13)+0.25×(400-2×13)^2×8]×235 ×10^-6") << book;

    double vp = 0;
    book = Terms(
        beam, [&] { return beam.GetV_Plastic(mp, 6000); }, &vp);
    EXPECT_NEAR(vp, 0.58 * 374 * 8 * 235, 1e-6);
    EXPECT_NEAR(vp / 1000, 407.81, 0.005);
    EXPECT_TRUE(sectest::Has(book, "=130.953kN")) << "2.6·Mp/L is shown too\n" << book;
    EXPECT_TRUE(sectest::Has(book, "Vp=max(130.953,407.81)=407.81kN")) << book;

    // The weak axis: 0.5·B1²·Tf1 + 0.25·hw·Tw².
    EXPECT_EQ(beam.GetM_Plastic(0, 0).toD(), (0.5 * 200 * 200 * 13 + 0.25 * 374 * 64) * 235);
}

TEST_F(LinkSecCapacityTest, AxialForceReducesThePlasticMomentAboveHalfTheWebsSquashLoad)
{
    CLinkSecI beam = Beam();
    const double A = beam.Get(SEC_A).toD(), aw = 374.0 * 8, fy = 235, wp = 1285952.0;
    double m = 0;
    std::string book = Terms(
        beam, [&] { return beam.GetM_Plastic(0.5 * aw * fy, 1); }, &m);
    EXPECT_EQ(m, wp * fy);
    EXPECT_FALSE(sectest::Has(book, "1.14")) << book;

    const double N = 800000;
    book = Terms(
        beam, [&] { return beam.GetM_Plastic(N, 1); }, &m);
    EXPECT_NEAR(m, wp * 1.14 * (1 - N / A / fy) * fy, 1e-6);
    EXPECT_TRUE(sectest::Has(book, "×1.14×(1-800000/8192/235)")) << book;

    const double wpy = 0.5 * 200 * 200 * 13 + 0.25 * 374 * 64, k = (N - aw * fy) / (A * fy - aw * fy);
    EXPECT_NEAR(beam.GetM_Plastic(N, 0).toD(), wpy * (1 - k * k) * fy, 1e-6);
    EXPECT_EQ(beam.GetM_Plastic(-N, 1).toD(), wp * fy) << "compression never reduces";
}

TEST_F(LinkSecCapacityTest, WebShearAndNetSectionMomentPrintTheHoleTheyUse)
{
    CLinkSecI beam = Beam();
    double v = 0;
    std::string book = Terms(
        beam, [&] { return beam.GetV_Web(nullptr); }, &v);
    EXPECT_EQ(v, 374000.0);
    EXPECT_EQ(book, "8×(400-2×13)×125");

    // Friction M20 bolts have 22 mm holes: the book shows the hole the
    // value uses.
    const CBoltGroupRect web = Bolts(3, 1);
    book = Terms(
        beam, [&] { return beam.GetV_Web(&web); }, &v);
    EXPECT_EQ(v, 125.0 * (8 * 374 - 3 * 22 * 8));
    EXPECT_EQ(book, "[8×(400-2×13)-3×22×8]×125");

    const double ix = beam.Get(SEC_IX).toD();
    book = Terms(
        beam, [&] { return beam.GetM_Flg(nullptr, nullptr); }, &v);
    EXPECT_NEAR(v, 215 * ix / 200, 1e-6);
    EXPECT_FALSE(sectest::Has(book, "[")) << book;

    // Three web rows 80 apart: S = 80² + 0 + 80².
    book = Terms(
        beam, [&] { return beam.GetM_Flg(nullptr, &web); }, &v);
    EXPECT_NEAR(v, 215 * (ix - 8 * 22.0 * 22 * 22 / 12 - 8 * 22 * 12800.0) / 200, 1e-6);
    EXPECT_TRUE(sectest::Has(book, "-8×22^3/12-8×22×12800]/0.5/400×215")) << book;

    const CBoltGroupRect flange = Bolts(2, 2);
    const double dif = 4 * 2 * 22 * 13.0 * 13 * 13 / 12 + 4 * 2 * 22 * 13 * 387.0 * 387 / 4;
    book = Terms(
        beam, [&] { return beam.GetM_Flg(&flange, nullptr); }, &v);
    EXPECT_NEAR(v, 215 * (ix - dif) / 200, 1e-6);
    EXPECT_TRUE(sectest::Has(book, "-4×2×22×13^3/12-4×2×22×13×(400-13)^2/4]")) << book;
    EXPECT_FALSE(sectest::Has(book, "1.5")) << book;
}

TEST_F(LinkSecCapacityTest, AreasAndInertiasOfFlangesAndWeb)
{
    CLinkSecI beam = Beam();
    double v = 0;
    EXPECT_EQ(Terms(
                  beam, [&] { return beam.GetA_Flange(); }, &v),
              "200×13×2/100");
    EXPECT_EQ(v, 5200.0);
    EXPECT_EQ(Terms(
                  beam, [&] { return beam.GetA_Web(); }, &v),
              "374×8/100");
    EXPECT_EQ(v, 2992.0);
    EXPECT_EQ(Terms(
                  beam, [&] { return beam.GetI_Web(); }, &v),
              "8×(400-2×13)^3/12");
    EXPECT_NEAR(v, 8 * std::pow(374.0, 3) / 12, 1e-6);
    EXPECT_NEAR(beam.GetI_Flange().toD() + v, beam.Get(SEC_IX).toD(), 1e-3) << "the section's own Ix";
}

TEST_F(LinkSecCapacityTest, FlangeRatioIsTheOutstandingWidthAndOnlyTheUpperLimitFails)
{
    struct Case {
        double B1, Tf;
        int code;
        bool beam;
        bool flangePasses;
    };
    // (B1 - Tw)/2/Tf: 7.38 (B1/Tf 15.38 would fail), 3.8 stocky, 12.2
    // slender; Q345 limits 7.5 to 9.5 for beams, columns 8 to 10.
    const Case cases[] = {{200, 13, 14, true, true},  {200, 25, 14, true, true},  {300, 12, 14, true, false},
                          {200, 13, 15, true, true},  {250, 12, 15, true, false}, {230, 12, 14, false, true},
                          {230, 11, 15, false, false}};
    for (const Case& c : cases) {
        CLinkSecI end = Beam(c.code, c.B1, c.Tf);
        CLinkSec& any = end;
        end.SetID(0x700000003LL);
        std::string book = Terms(end, [&] {
            c.beam ? any.CheckBeamWTratio() : any.CheckColWTratio();
            return CReal(0.0);
        });
        const CResultInfos& rows = end.GetResults();
        ASSERT_EQ(rows.size(), 2u) << "reached through the base";
        const double rf = (c.B1 - 8) / 2 / c.Tf;
        EXPECT_EQ(rows[0].m_strItem, c.beam ? "梁翼缘宽厚比" : "柱翼缘宽厚比");
        EXPECT_EQ(rows[0].m_dValue, rf);
        EXPECT_EQ(rows[0].m_bPassed, c.flangePasses) << c.B1 << "/" << c.Tf << " code " << c.code;
        EXPECT_EQ(rows[0].m_strValue, CString::Formatted("%.1f", rf));
        EXPECT_EQ(rows[0].m_nKey1, 3);
        EXPECT_EQ(rows[1].m_strItem, c.beam ? "梁腹板高厚比" : "柱腹板宽厚比");
        EXPECT_TRUE(sectest::Has(book, CString::Formatted("(%g-8)/2/%g=", c.B1, c.Tf).str())) << book;
    }
    CLinkSecI beam = Beam();
    beam.CheckBeamWTratio();
    beam.CheckBeamWTratio();
    ASSERT_EQ(beam.GetResults().size(), 2u);
    EXPECT_EQ(beam.GetResults()[0].m_strLimit, "9.0~11.0");
    EXPECT_EQ(beam.GetResults()[1].m_strLimit, "60.0~65.0");
    EXPECT_TRUE(beam.GetResults()[1].m_bPassed) << "374/8 = 46.75, below 60";
}

TEST_F(LinkSecCapacityTest, BoxWallsAndPipeWallFailOnlyAboveTheirUpperLimits)
{
    // 400 × 400 walls 12: (400 - 24)/12 = 31.3 on both sides.
    for (int code : {14, 15}) {
        CLinkSecBox box;
        box.SetSec(BoxSection(400, 400, 12, 12, code), nullptr);
        const std::string book = Terms(box, [&] {
            box.CheckColWTratio();
            return CReal(0.0);
        });
        ASSERT_EQ(box.GetResults().size(), 2u);
        for (const CResultInfo& r : box.GetResults()) {
            EXPECT_TRUE(r.m_bPassed) << code << " " << r.m_strItem.str();
            EXPECT_EQ(r.m_nKey1, 0);
            EXPECT_EQ(r.m_nKey2, 1);
        }
        EXPECT_EQ(box.GetResults()[0].m_strItem,
                  code == 14 ? "柱一边宽厚比为31.3，限值为33~37" : "柱一边宽厚比为31.3，限值为27~32");
        EXPECT_TRUE(sectest::Has(book, "柱另一边宽厚比为：(400-2×12)/12=31.333")) << book;
    }
    CLinkSecBox thin;
    thin.SetSec(BoxSection(600, 300, 10, 12, 15), nullptr);
    thin.CheckBeamWTratio();
    EXPECT_TRUE(thin.GetResults().empty()) << "a box has no beam check";
    thin.CheckColWTratio();
    EXPECT_TRUE(thin.GetResults()[0].m_bPassed) << "(300-20)/12 = 23.3";
    EXPECT_FALSE(thin.GetResults()[1].m_bPassed) << "(600-24)/10 = 57.6";

    // D 500, t 10: 48, below Q235's 50 and within Q345's 36 to 50; the
    // upper limit holds to 0.0001.
    struct Case {
        double D, t;
        int code;
        bool passes;
    };
    const Case cases[] = {{500, 10, 14, true},      {500, 10, 15, true},     {520.001, 10, 15, true},
                          {520.0005, 10, 15, true}, {520.01, 10, 15, false}, {740, 10, 14, false}};
    for (const Case& c : cases) {
        CLinkSecPipe pipe;
        CSecPipe* sec = new CSecPipe;
        sec->Set(SEC_D, c.D);
        sec->Set(SEC_T, c.t);
        sec->SetMat(CPtr<CMat>(SteelOf(c.code)));
        pipe.SetSec(CPtr<CSecBase>(sec), nullptr);
        pipe.CheckColWTratio();
        ASSERT_EQ(pipe.GetResults().size(), 1u);
        EXPECT_EQ(pipe.GetResults()[0].m_bPassed, c.passes) << c.D << " code " << c.code;
    }
}

TEST_F(LinkSecCapacityTest, BoltedSpliceUltimateMomentAndShear)
{
    CLinkSecI beam = Beam();
    CLinkBanRect upper = Plate(500, 300, 20), lower = Plate(500, 120, 16), webPlate = Plate(300, 280, 10);
    CBoltGroupRect flangeBolts = Bolts(2, 3), webBolts = Bolts(3, 2);
    flangeBolts.AddLinkBan(&upper);
    webBolts.AddLinkBan(&webPlate);
    const double fu = 375, H = 400, Tf = 13, Tw = 8, d0 = 21.5;
    ASSERT_NEAR(BoltOf(4, 20, 4).GetAe().toD(), 244.8, 0.01);
    const double au = (300 - 2 * 2 * d0) * 20, al = 2 * (120 - 2 * d0) * 16;
    EXPECT_EQ(au, 4280.0);
    // GB 50011-2001 8.2.8-9/-10: one flange bolt in two planes, 0.58·2·244.8·
    // 830 = 235.697 kN, bears on the 13 mm flange (the plates give 20 + 16):
    // 20·13·1.5·375 = 146.25 kN governs; 2·2·3 = 12 bolts on the flange's
    // side of the splice at H − Tf = 387: Mu2 = 12·146.25·387 = 679.185 kN·m,
    // below Mu1 = 4280·375·420 + 2464·375·358 = 1004.9 and the tearing
    // 6·180·13·375·387 = 2037.5.
    const double e = (500 - 2 * 70) / 2.0;
    const double mu =
        std::min({au * fu * (H + 20) + al * fu * (H - 2 * Tf - 16), 12 * 146250.0 * (H - Tf),
                  3 * 2 * e * Tf * fu * (H - Tf), 3 * 2 * e * fu * (20 * (H + 20) + 16 * (H - 2 * Tf - 16))});
    EXPECT_NEAR(mu * 1e-6, 679.185, 1e-9);

    std::string book = Terms(beam, [&] {
        beam.CheckMu_Bolt(flangeBolts, upper, lower, 300e6);
        return CReal(0.0);
    });
    ASSERT_EQ(beam.GetResults().size(), 1u);
    const CResultInfo moment = beam.GetResults()[0];
    EXPECT_NEAR(moment.m_dLimit, mu, 1e-6 * mu);
    EXPECT_EQ(moment.m_dValue, 1.3 * 300e6) << "1.3 Mp for Q235";
    EXPECT_EQ(moment.m_strItem, "极限抗弯承载力(kN·m)");
    EXPECT_EQ(moment.m_nKey1, 0);
    EXPECT_TRUE(sectest::Has(book, "(300-2×2×21.5)×20=4280mm^2")) << book;
    EXPECT_TRUE(sectest::Has(book, "1.3*Mbp=390")) << book;
    EXPECT_TRUE(sectest::Has(book, "=min(0.58×2×244.794×830,1.5×20×13×375)×10^-3=146.25kN")) << book;

    // A demand equal to the capacity passes; without a writer the row is
    // the same.
    beam.CheckMu_Bolt(flangeBolts, upper, lower, CReal(mu / 1.3));
    EXPECT_TRUE(beam.GetResults()[0].m_bPassed);
    book = Terms(beam, [&] {
        beam.CheckMu_Bolt(flangeBolts, upper, lower, CReal(mu / 1.3));
        return CReal(0.0);
    });
    EXPECT_TRUE(sectest::Has(book, " <= Mu=")) << book;
    CLinkSecI q345 = Beam(15);
    q345.CheckMu_Bolt(flangeBolts, upper, lower, 300e6);
    EXPECT_EQ(q345.GetResults()[0].m_dValue, 1.2 * 300e6);

    // The web bolts bear on the 8 mm web (the two plates give 20):
    // 20·8·1.5·375 = 90 kN each, 6 of them 540 kN; the net web
    // (8·374 − 3·8·21.5)·375/√3 = 536.07 kN governs.
    book = Terms(beam, [&] {
        beam.CheckVu_Bolt(webBolts, 400000);
        return CReal(0.0);
    });
    ASSERT_EQ(beam.GetResults().size(), 1u) << "only the shear row is left";
    const double vu = std::min({(Tw * (H - 2 * Tf) - 3 * Tw * d0) * fu / std::sqrt(3.0),
                                2 * (280 - 3 * d0) * 10 * fu / std::sqrt(3.0), 6 * 90000.0});
    EXPECT_NEAR(beam.GetResults()[0].m_dLimit, vu, 1e-6 * vu);
    EXPECT_TRUE(sectest::Has(book, "Vu3=3×2×90=540kN")) << book;
    EXPECT_EQ(beam.GetResults()[0].m_strItem, "极限抗剪承载力(kN)");
}

TEST_F(LinkSecCapacityTest, WeldedConnectionCountsEachWebWeldLineOnce)
{
    CLinkSecI beam = Beam();
    TestPlate web(8, 14);
    CWeldFillet weld;
    weld.AddLine(CLine(-5, -170, -5, 170));
    weld.AddLine(CLine(5, -170, 5, 170));
    weld.SetH(6);
    weld.SetLinkBan1(&web);
    const double fu = 375, aw = weld.GetA().toD(), lw = 340 - 12;
    const double flanges = 200 * 13 * 387 * fu;
    const double mu1 = flanges + 0.25 * 374 * 374 * 8 * fu;
    // Two lines: their plastic moment is 0.25·Aw·lw·0.58fu (GB 50011-2001
    // 8.2.8-8), not twice that.
    const double mu2 = flanges + 0.25 * aw * lw * fu * 0.58;
    std::string book = Terms(beam, [&] {
        beam.CheckMu_Weld(weld, 100e6, 0);
        return CReal(0.0);
    });
    ASSERT_EQ(beam.GetResults().size(), 1u);
    EXPECT_NEAR(beam.GetResults()[0].m_dLimit, std::min(mu1, mu2), 1e-3);
    EXPECT_LT(mu2, mu1);
    EXPECT_TRUE(sectest::Has(book, "+0.25×()×328×0.58×375]×10^-6")) << book;

    beam.CheckVu_Weld(weld, 100000);
    EXPECT_NEAR(beam.GetResults()[0].m_dLimit, 0.58 * aw * fu, 1e-6);
    // The weld writes its own terms while it has a writer.
    book = sectest::Book([&](COutput& out) {
        beam.SetOutput(&out);
        weld.SetOutput(&out);
        beam.CheckVu_Weld(weld, 100000);
        beam.SetOutput(nullptr);
        weld.SetOutput(nullptr);
    });
    EXPECT_TRUE(sectest::Has(book, "Vu=0.58×(4.2×328/100+4.2×328/100)×375 ×10^-3")) << book;
}

TEST_F(LinkSecCapacityTest, HybridConnectionKeysItsRowsByTheMemberEnd)
{
    CLinkSecI beam = Beam();
    beam.SetID(12);
    CLinkBanRect plate = Plate(200, 280, 10);
    CBoltGroupRect bolts = Bolts(3, 2);
    bolts.AddLinkBan(&plate);
    bolts.AddLinkBan(&plate);
    beam.CheckMu_Composite(bolts, 100e6);
    ASSERT_EQ(beam.GetResults().size(), 1u);
    EXPECT_EQ(beam.GetResults()[0].m_nKey1, 12);
    EXPECT_EQ(beam.GetResults()[0].m_dValue, 1.3 * 100e6) << "1.3 for Q235 in every kind";
    EXPECT_EQ(beam.GetResults()[0].m_dLimit, 200 * 13 * 387 * 375.0);

    beam.CheckVu_Composite(plate, bolts, 200000, 0);
    const double fu = 375, s3 = std::sqrt(3.0);
    const double vu = std::min(
        {(374 - 3 * 22.0) * 8 * fu / s3, (280 - 3 * 22.0) * 10 * plate.GetFu().toD() / s3, bolts.Get_SeismVu().toD()});
    EXPECT_NEAR(beam.GetResults()[0].m_dLimit, vu, 1e-6);
    EXPECT_EQ(beam.GetResults()[0].m_nKey1, 12);
}

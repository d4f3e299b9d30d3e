// The shear-plate joint base: force distribution with the bolt
// eccentricity, the checks against hand calculations, the thickness and
// width rules and the best-bolt search of the automatic design, the general
// check, the basic data and the record.
#include <cmath>
#include <memory>

#include "LinkFamilyTestSupport.h"
#include "LinkRounding.h"
#include "PinnedTestSupport.h"
#include "PinnedTypes.h"

namespace {

// One column of 3 rows at 70 mm (M20, 21.5 mm holes) in a 220 × 80 × 8
// plate of Q235, gap 10, V = 100.219 kN.
void MakeLapOracle(CLinkBeamSecILinkBan& j)
{
    j.Beam().SetSec(Beam300(), nullptr);
    LayPlate(j, 80.0, 220.0, 8.0, 3, 1, 70.0);
    j.SetGap(10.0);
    j.Force(LF_N) = 0.0;
    j.Force(LF_V) = 100219.0;
}

} // namespace

TEST_F(LinkTest, ShearPlateBaseListsItsElementsAndKeepsItsRecord)
{
    std::unique_ptr<CObj> o(CObjCreator::Inst().Create("Link.BeamSecILinkBan"));
    ASSERT_NE(o, nullptr);
    auto& j = static_cast<CLinkBeamSecILinkBan&>(*o);
    EXPECT_EQ(j.GetDesc(), CString("Link.BeamSecILinkBan"));
    ASSERT_EQ(j.Eles().GetSize(), 5);
    EXPECT_EQ(j.Eles()[0], &j.Beam());
    EXPECT_EQ(j.Eles()[1], &j.Plate());
    EXPECT_EQ(j.Eles()[2], &j.WebBolts());
    EXPECT_EQ(j.Eles()[3], &j.WebWeld());
    EXPECT_EQ(j.Eles()[4], &j.PlateRect());
    EXPECT_EQ(j.PlateRect().IsExist(), 0);
    EXPECT_EQ(j.GetGap().toD(), 10.0);
    EXPECT_EQ(j.GetExtraEccentricity().toD(), 0.0);
    EXPECT_EQ(j.GetPlateOffset().toD(), 0.0);

    // The two reals follow the beam-joint record, extra eccentricity first.
    j.SetExtraEccentricity(7.5);
    j.SetGap(15.0);
    const std::vector<uint8_t> bytes = qdtest::SaveToBytes(j);
    ASSERT_GE(bytes.size(), 16u);
    double tail[2];
    std::memcpy(tail, bytes.data() + bytes.size() - 16, 16);
    EXPECT_EQ(tail[0], 7.5);
    EXPECT_EQ(tail[1], 15.0);
    ExpectKeyRoundTrip("Link.BeamSecILinkBan", j);

    std::unique_ptr<CObj> c(j.Clone());
    EXPECT_TRUE(c->Comp(j));
    static_cast<CLinkBeamSecILinkBan&>(*c).SetGap(10.0);
    EXPECT_FALSE(c->Comp(j));
}

TEST_F(LinkTest, ShearPlateBoltsAndPlateAgainstHandCalculation)
{
    CLinkBeamSecILinkBan j;
    MakeLapOracle(j);
    ASSERT_DOUBLE_EQ(j.WebBolts().Bolt().Getdo().toD(), 21.5);
    // e = 10 + 80/2 = 50 mm, M = 100.219 × 50 = 5.011 kN·m; Σy² = 2·70² =
    // 9800 mm²; the top bolt: 5.011e6·70/9800 = 35.79 kN across, 100.219/3
    // = 33.41 kN down, 48.96 kN together.
    EXPECT_NEAR(j.BoltEccentricity().toD(), 50.0, 1e-9);
    const std::string book = Book([&](COutput& out) {
        j.SetOutput(&out);
        j.Check();
        j.SetOutput(nullptr);
    });
    for (const char* s : {"内力分配", "腹板角焊缝验算", "腹板螺栓群验算", "腹板连接板验算",
                          "腹板螺栓群偏心：e=10+80/2+0=50mm", "腹板螺栓群承受附加弯矩：M=100.219×50/1000=5.01095kN·m",
                          "S=∑x^2+∑y^2=9800", "Nmx=5.011×70×(3-1)/2/9800 ×10^3=35.793 kN", "Nv=100.219/3/1=33.406 kN",
                          "=48.96 kN", "τ=Vl/An=100.219×10^3/12.44/100=80.562 N/mm^2"})
        EXPECT_NE(book.find(s), std::string::npos) << s << "\n" << book;

    // Net section (220 − 3·21.5)·8 = 1244 mm², τ = 100219/1244 = 80.6 N/mm²
    // against fv = 125 N/mm² (Q235, t ≤ 16).
    const CResultInfo* tau = RowUnder(j, "腹板连接板验算", "净截面剪应力比");
    ASSERT_NE(tau, nullptr);
    EXPECT_NEAR(tau->m_dValue * 125.0, 100219.0 / 1244.0, 0.05);
    EXPECT_TRUE(tau->m_bPassed);
}

TEST_F(LinkTest, ShearPlateForceLinesFollowTheForcesAndWeld)
{
    struct Case {
        const char* name;
        bool weld;
        double V;
        std::vector<const char*> present, absent;
    };
    const Case cases[] = {
        {"plain",
         true,
         100219.0,
         {"腹板角焊缝承受剪力：V=100.219kN", "腹板螺栓群承受竖向剪力：V=100.219kN", "腹板螺栓群偏心", "附加弯矩",
          "腹板角焊缝验算"},
         {"腹板螺栓群承受水平剪力"}},
        {"no weld", false, 100219.0, {"腹板螺栓群偏心"}, {"腹板角焊缝", "梁腹板角焊缝："}},
        {"no shear", true, 0.0, {"腹板螺栓群验算"}, {"竖向剪力", "腹板螺栓群偏心", "附加弯矩"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CLinkBeamSecILinkBan> j(new CLinkBeamSecILinkBan);
        MakeLapOracle(*j);
        j->Force(LF_V) = c.V;
        j->WebWeld().SetExist(c.weld ? 1 : 0);
        const std::string book = Book([&](COutput& out) {
            j->SetOutput(&out);
            j->OutputBasic();
            j->Check();
            j->SetOutput(nullptr);
        });
        for (const char* s : c.present)
            EXPECT_NE(book.find(s), std::string::npos) << s << "\n" << book;
        for (const char* s : c.absent)
            EXPECT_EQ(book.find(s), std::string::npos) << s << "\n" << book;
        EXPECT_NE(book.find("间距为：a=10mm"), std::string::npos);
    }
}

TEST_F(LinkTest, ShearPlateThicknessAndWidthRules)
{
    // x cut to mm, +1 above a fraction of 0.1, at least 8.
    const struct {
        double x, t;
    } rounding[] = {{7.05, 8}, {9.08, 9}, {9.2, 10}, {10.33, 11}};
    for (const auto& r : rounding)
        EXPECT_EQ(LinkRoundPlateThickness(r.x, 8.0).toD(), r.t) << r.x;

    // HN300×150×6.5×9 and a 220 mm plate: 282·6.5/220 + 2 = 10.33, 11 mm.
    CLinkBeamSecILinkBan j;
    j.Beam().SetSec(Beam300(), nullptr);
    EXPECT_EQ(j.PlateThickness(220.0).toD(), 11.0);

    // The width from the hole: M20 (21.5 mm) with N > 0 gives 90 mm; with
    // N ≤ 0, a bolt type of 3 or less gives 60 mm, a higher type 70 mm.
    const struct {
        double N;
        int type;
        double W;
    } widths[] = {{1000.0, 5, 90.0}, {0.0, 3, 60.0}, {-1000.0, 1, 60.0}, {0.0, 5, 70.0}};
    for (const auto& w : widths) {
        SCOPED_TRACE(w.type);
        CCountingBolts bolts;
        bolts.Bolt() = BoltOf(w.type, 20, 4);
        ASSERT_DOUBLE_EQ(bolts.Bolt().Getdo().toD(), 21.5);
        bolts.scripted = true;
        j.Force(LF_N) = w.N;
        CReal H = 0.0, W = 0.0, M = 0.0;
        j.DesignWebBolts(bolts, H, W, M);
        EXPECT_EQ(bolts.firstWidth.toD(), w.W);
        // A given width is kept.
        CCountingBolts given;
        given.scripted = true;
        CReal H2 = 0.0, W2 = 110.0, M2 = 0.0;
        j.DesignWebBolts(given, H2, W2, M2);
        EXPECT_EQ(given.firstWidth.toD(), 110.0);
    }
}

TEST_F(LinkTest, ShearPlateBestBoltSearch)
{
    CLinkBeamSecILinkBan j;
    j.Beam().SetSec(Beam300(), nullptr);
    j.Force(LF_V) = 140219.0;
    const int n = j.WebBolts().GetBoltNum();
    ASSERT_GE(n, 3);

    // Real designs: at most three layout designs per library bolt, plus
    // those of the one final design; the fix flag is cleared afterwards.
    {
        CCountingBolts bolts;
        bolts.SetFix(false);
        CReal H = 0.0, W = 0.0, M = 0.0;
        j.DesignWebBoltsBest(bolts, H, W, M);
        EXPECT_LE(bolts.designs, 3 * n + 3);
        EXPECT_GE(bolts.designs, n + 1);
        EXPECT_FALSE(bolts.GetFix());
    }
    // Scripted: the first greatest r·H wins (the width is given, so H is
    // the same for every bolt); a tie goes to the lower index.
    {
        CCountingBolts bolts;
        bolts.scripted = true;
        bolts.SetFix(false);
        bolts.ratios = {{0, 0.3}, {1, 0.8}, {2, 0.8}};
        CReal H = 0.0, W = 100.0, M = 0.0;
        EXPECT_EQ(j.DesignWebBoltsBest(bolts, H, W, M), 1);
        EXPECT_EQ(LibraryIndex(bolts.Bolt()), 1);
        EXPECT_FALSE(bolts.GetFix());
    }
    // No bolt passes: the first library bolt is taken and the failure
    // reported, the fix flag cleared all the same.
    {
        CCountingBolts bolts;
        bolts.scripted = true;
        bolts.SetFix(false);
        bolts.Bolt().SetDBoltByIndex(2);
        CReal H = 0.0, W = 100.0, M = 0.0;
        EXPECT_EQ(j.DesignWebBoltsBest(bolts, H, W, M), 0);
        EXPECT_EQ(LibraryIndex(bolts.Bolt()), 0);
        EXPECT_FALSE(bolts.GetFix());
        EXPECT_EQ(bolts.designs, n + 1);
    }
    // A fixed bolt is designed as it is, once.
    {
        CCountingBolts bolts;
        bolts.scripted = true;
        bolts.ratios = {{0, 0.5}};
        bolts.Bolt().SetDBoltByIndex(1);
        CReal H = 0.0, W = 100.0, M = 0.0;
        EXPECT_EQ(j.DesignWebBoltsBest(bolts, H, W, M), 0);
        EXPECT_EQ(LibraryIndex(bolts.Bolt()), 1);
        EXPECT_EQ(bolts.designs, 1);
        EXPECT_TRUE(bolts.GetFix());
    }
}

TEST_F(LinkTest, ShearPlateDesignAndGeneralCheck)
{
    // The bare base lays out no weld; the types design theirs.
    CLinkBeamSecILinkBan j;
    j.Beam().SetSec(Beam300(), nullptr);
    j.WebWeld().SetExist(0);
    j.Force(LF_V) = 140219.0;
    ASSERT_TRUE(j.AutoDesign()) << j.GetMessage().str();
    const CReal Ly = j.PlateRect().GetLy();
    EXPECT_GT(Ly, 0.0);
    EXPECT_EQ(j.PlateRect().GetT(), j.PlateThickness(Ly));
    EXPECT_EQ(j.Plate().GetT(), j.PlateRect().GetT());
    j.Check();
    EXPECT_TRUE(j.IsAllPassed());
    const CResultInfo* h = RowOf(j, "连接板高度(mm)");
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(h->m_bPassed);

    // A plate higher than the web allows fails the general check.
    j.PlateRect().SetLy(400.0);
    j.Check();
    h = RowOf(j, "连接板高度(mm)");
    ASSERT_NE(h, nullptr);
    EXPECT_FALSE(h->m_bPassed);
    EXPECT_EQ(h->m_strResult, CString("不满足"));
    EXPECT_FALSE(j.IsAllPassed());
}

TEST_F(LinkTest, ShearPlateFailedBoltDesignKeepsThePlate)
{
    // A beam with no web left between its flanges: no plate height, no bolt
    // layout. The design fails with its message and computes no thickness
    // from the zero height.
    CLinkBeamSecILinkBan j;
    j.Beam().SetSec(ISection(40, 150, 20, 20, 6.5), nullptr);
    j.WebWeld().SetExist(0);
    j.Force(LF_V) = 140219.0;
    j.PlateRect().SetSBan(12.0, SteelOf(14));
    EXPECT_FALSE(j.AutoDesign());
    EXPECT_TRUE(NamesFailingRow(j, CLinkBeamSecILinkBan::kBoltFailure));
    EXPECT_EQ(j.PlateRect().GetLy().toD(), 0.0);
    EXPECT_EQ(j.PlateRect().GetT().toD(), 12.0);
    // The weld's failure message replaces the bolts'.
    j.WebWeld().SetExist(1);
    EXPECT_FALSE(j.AutoDesign());
    EXPECT_TRUE(NamesFailingRow(j, CLinkBeamSecILinkBan::kWeldFailure));
}

TEST_F(LinkTest, PinnedTypeRows)
{
    EXPECT_FALSE(PinnedTypeOf("Link.BB.HH.CJ.W").beamEndDashed);
    EXPECT_TRUE(PinnedTypeOf("Link.BC.HP.J.P").pipeSupport);
    EXPECT_EQ(PinnedTypeOf("Link.BB.HH.CJ.W").defaultShear, 100000.0);
    const SPinnedType& plain = PinnedTypeOf("Link.No.Such");
    EXPECT_TRUE(plain.beamEndDashed);
    EXPECT_FALSE(plain.pipeSupport);
}

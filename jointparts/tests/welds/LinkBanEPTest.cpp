// The end plate: its record by key, derived sizes, numbering and report;
// the layout from the member end and its mirror; the checks against the
// closed forms of CECS 102:2002 7.2.9 and 7.2.10 and the panel zone; the
// automatic design.
#include <cmath>
#include <cstring>
#include <memory>
#include <tuple>

#include "../ends/EndTestSupport.h"
#include "LinkBanEP.h"
#include "LinkSecI.h"

namespace {

using PK = CLinkBanEP;

const CLine kPlateBeamAxis(0, 0, 6000, 0);

// A friction-type M20 bolt with the pretension P (N) and hole d0.
CBolt Friction(double P = 155000.0, double d0 = 21.5, int type = 4)
{
    CBolt b = BoltOf(type, 20, 5);
    b.GetDBolt()->SetP(P);
    b.GetDBolt()->Setdo(d0);
    return b;
}

// A plate standing for a member end of flanges 200 × tf, a web tw, a line of
// the depth and the extension L1, of plate thickness t, with the parts
// (kind, distance, thickness, height) and its elements made.
struct Part {
    int kind;
    double dist, t, h;
};
CLinkBanEP EndPlate(double depth, double L1, double tf, double tw, double t, std::initializer_list<Part> parts,
                    const CBolt& bolt = Friction())
{
    CLinkBanEP p;
    p.SecBan1().SetLx(200.0);
    p.SecBan1().SetSBan(tf, CPtr<CMatSteel>());
    p.SecBan2().SetSBan(tw, CPtr<CMatSteel>());
    p.SecBan3().SetLx(200.0);
    p.SecBan3().SetSBan(tf, CPtr<CMatSteel>());
    p.SetSBan(t, CPtr<CMatSteel>());
    p.SetL1(L1);
    p.SetLine(CLine(0, 0, 0, depth));
    p.BoltGroup().Bolt() = bolt;
    for (const Part& q : parts)
        p.AddPart(q.kind, q.dist, q.t, q.h);
    p.GenerateElements();
    return p;
}

std::vector<double> Dists(const CLinkBanEP& p)
{
    std::vector<double> d;
    for (int i = 0; i < p.GetPartNum(); ++i)
        d.push_back(p.Dist(i).toD());
    return d;
}

CLinkSecI BeamEnd(const CPtr<CSecBase>& sec)
{
    CLinkSecI e;
    e.SetAxial(true);
    e.SetSec(sec, &kPlateBeamAxis);
    return e;
}

} // namespace

using LinkBanEPTest = JointTest;

TEST_F(LinkBanEPTest, NewPlateByKeyAndItsRecordReadBackByteForByte)
{
    std::unique_ptr<CObj> obj(CObjCreator::Inst().Create(CString("LEle.LinkBan.EP")));
    ASSERT_TRUE(obj);
    CLinkBanEP* fresh = dynamic_cast<CLinkBanEP*>(obj.get());
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->GetType(), "LEle.LinkBan.EP");
    EXPECT_EQ(fresh->GetDesc(), "LEle.LinkBan.EP");
    EXPECT_TRUE(fresh->GetFix());
    EXPECT_EQ(fresh->GetCurEle(), -1);
    EXPECT_EQ(fresh->GetPartNum(), 0);
    EXPECT_TRUE(*fresh == CLinkBanEP());
    std::unique_ptr<CObj> freshBack = ThroughKey(*fresh);
    ASSERT_TRUE(freshBack);
    EXPECT_TRUE(freshBack->Comp(*fresh));

    CLinkSecI end = BeamEnd(ISection(400, 200, 12, 12, 10));
    CLinkBanEP p;
    p.SetID(7);
    p.SetL1(50);
    p.SetLine(CLine(0, -200, 0, 200));
    p.SetExtraWidth(40);
    p.BoltGroup().SetBolt(2);
    p.Generate(end, 1, true);
    p.InsertPart(1, PK::PART_BOLT, 45);
    p.InsertPart(2, PK::PART_RIB, 80, 8, 60);
    p.Dist(3) -= 125;
    p.GenerateElements();
    p.SetSide(-1);
    p.SetReverseOutput(true);
    p.SetHasL1Ban(true);
    p.SetL1T(10);
    p.SetCurEle(2);
    p.SetFix(false);
    ASSERT_EQ(p.GetRibNum(), 1);

    const std::vector<uint8_t> bytes = qdtest::SaveToBytes(p);
    std::unique_ptr<CObj> back = ThroughKey(p);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->Comp(p));
    EXPECT_EQ(qdtest::SaveToBytes(*back), bytes);
    std::unique_ptr<CObj> copy(p.Clone());
    EXPECT_TRUE(copy->Comp(p));

    // Every field counts in the comparison.
    CLinkBanEP q(p);
    q.SetHasL2Ban(true);
    EXPECT_FALSE(q == p);
    q = p;
    q.SetEleH(2, 70);
    EXPECT_FALSE(q == p);

    // The four lists hold one sequence: a record whose distance list is
    // shorter than its kind list is damage, not a plate.
    std::vector<uint8_t> damaged = bytes;
    const size_t n = static_cast<size_t>(p.GetPartNum());
    const size_t at = damaged.size() - 32 - 8 * n - 4;
    int32_t count = 0;
    std::memcpy(&count, &damaged[at], 4);
    ASSERT_EQ(static_cast<size_t>(count), n);
    count -= 1;
    std::memcpy(&damaged[at], &count, 4);
    CStream in = CStream::FromBytes(damaged);
    CLinkBanEP r;
    EXPECT_THROW(r.Load(in), const char*);
}

TEST_F(LinkBanEPTest, SizesFollowTheLineExtensionsAndWidthAndIdentifiersCountOn)
{
    CLinkBanEP p;
    p.SetLine(CLine(0, 0, 0, 400));
    p.SetL2(20);
    p.SetL1(30);
    EXPECT_EQ(p.GetLy(), 450.0);
    p.SecBan1().SetLx(200);
    p.SetExtraWidth(40);
    EXPECT_EQ(p.GetLx(), 240.0);

    for (int i = 0; i < 3; ++i)
        p.AddRib(CLinkBanRib());
    int32_t next = 10;
    p.SetID(next);
    EXPECT_EQ(p.GetID(), 10);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(p.Rib(i).GetID(), 11 + i);
    EXPECT_EQ(next, 14);

    p.InsertPart(0, PK::PART_FLANGE, 1);
    p.InsertPart(1, PK::PART_FLANGE, 3);
    p.InsertPart(1, PK::PART_BOLT, 2);
    p.RemovePart(0);
    EXPECT_EQ(Dists(p), (std::vector<double>{2, 3}));
    EXPECT_EQ(p.GetType(0), PK::PART_BOLT);
    EXPECT_EQ(p.GetPartPos(1), 5.0);
}

TEST_F(LinkBanEPTest, ReportListsThePartsFromTheTensionEdge)
{
    CLinkBanEP p =
        EndPlate(400, 0, 12, 10, 20, {{0, 28, 12, 0}, {1, 45, 0, 0}, {2, 80, 8, 60}, {1, 80, 0, 0}, {0, 45, 12, 0}});
    const std::string book = sectest::Book([&](COutput& out) { p.OutputBasicInfo("端板", &out); });
    EXPECT_TRUE(sectest::Has(book, "板采用：宽(mm)×长(mm)：200×400，厚(mm)：20")) << book;
    EXPECT_TRUE(sectest::Has(book, "螺栓采用："));
    EXPECT_TRUE(sectest::Has(book, "第1排：翼缘，距边缘距离为：28 mm")) << book;
    EXPECT_TRUE(sectest::Has(book, "第3排：加劲板(60(mm)×8(mm))，距前一个零件的距离为：80 mm")) << book;
    EXPECT_TRUE(sectest::Has(book, "第5排：翼缘，距前一个零件的距离为：45 mm")) << book;
}

TEST_F(LinkBanEPTest, GenerateTakesTheMemberAndFitsASequenceToANewDepth)
{
    CLinkSecI end = BeamEnd(ISection(400, 200, 12, 12, 10));
    CLinkBanEP p;
    p.SetExtraWidth(40);
    p.SetL1(50);
    p.SetLine(CLine(0, -200, 0, 200));
    p.Generate(end, 1, true);
    EXPECT_EQ(Dists(p), (std::vector<double>{56, 388}));
    EXPECT_EQ(p.GetType(0), PK::PART_FLANGE);
    EXPECT_EQ(p.GetType(1), PK::PART_FLANGE);
    EXPECT_EQ(p.GetEleT(0), 12.0);
    EXPECT_EQ(p.GetLx(), 240.0);
    EXPECT_EQ(p.SecBan2().GetLx(), 376.0);
    EXPECT_EQ(p.SecBan2().GetT(), 10.0);
    EXPECT_EQ(p.BoltGroup().GetLinkBanNum(), 2);

    // Unequal flanges: side -1 puts the other flange in tension.
    CLinkSecI uneq = BeamEnd(ISection(400, 200, 12, 16, 10));
    CLinkBanEP s;
    s.SetLine(CLine(0, -200, 0, 200));
    s.Generate(uneq, 1, false);
    const double t0 = s.GetEleT(0).toD(), t1 = s.GetEleT(1).toD();
    EXPECT_NE(t0, t1);
    s.Generate(uneq, -1, false);
    EXPECT_EQ(s.GetEleT(0).toD(), t1);
    EXPECT_EQ(s.GetEleT(1).toD(), t0);
    EXPECT_EQ(s.SecBan1().GetT().toD(), t1);
    EXPECT_EQ(s.BoltGroup().GetLinkBanNum(), 1);

    // The member grows by 100: the compression half moves with its flange.
    CLinkSecI deep = BeamEnd(ISection(500, 200, 12, 12, 10));
    CLinkBanEP q;
    q.SetL1(50);
    q.SetLine(CLine(0, -250, 0, 250));
    for (double d : {56.0, 60.0, 268.0, 60.0})
        q.AddPart(q.GetPartNum() == 0 || q.GetPartNum() == 3 ? PK::PART_FLANGE : PK::PART_BOLT, d, 12);
    q.Generate(deep, 1, true);
    EXPECT_EQ(Dists(q), (std::vector<double>{56, 60, 368, 60}));

    // A part on the middle stays centred.
    CLinkBanEP m;
    m.SetL1(50);
    m.SetLine(CLine(0, -250, 0, 250));
    m.AddPart(PK::PART_FLANGE, 56, 12);
    m.AddPart(PK::PART_RIB, 194, 8, 60);
    m.AddPart(PK::PART_FLANGE, 194, 12);
    m.Generate(deep, 1, true);
    EXPECT_EQ(Dists(m), (std::vector<double>{56, 244, 244}));
}

TEST_F(LinkBanEPTest, ElementsComeFromTheSequenceAndMirrorCopiesTheTensionHalf)
{
    CLinkBanEP p =
        EndPlate(400, 0, 12, 10, 20, {{0, 28, 12, 0}, {1, 45, 0, 0}, {2, 80, 8, 60}, {1, 80, 0, 0}, {0, 45, 12, 0}});
    const std::vector<double> rows = p.BoltGroup().GetRowPos();
    EXPECT_EQ(rows, (std::vector<double>{0, 160}));
    EXPECT_EQ(p.BoltGroup().GetColNum(), 1);
    EXPECT_EQ(p.BoltGroup().GetColPos(), (std::vector<double>{0, 100}));
    ASSERT_EQ(p.GetRibNum(), 1);
    EXPECT_EQ(p.Rib(0).GetLx(), 95.0);
    EXPECT_EQ(p.Rib(0).GetLy(), 60.0);
    EXPECT_EQ(p.Rib(0).GetT(), 8.0);
    EXPECT_EQ(p.Rib(0).GetInsPtNum(), 2);

    CLinkBanEP m =
        EndPlate(400, 50, 12, 10, 20, {{0, 56, 12, 0}, {1, 45, 0, 0}, {1, 100, 0, 0}, {1, 150, 0, 0}, {0, 93, 12, 0}});
    m.Mirror();
    EXPECT_EQ(Dists(m), (std::vector<double>{56, 45, 100, 98, 100, 45}));
    EXPECT_EQ(m.GetL2(), 50.0);
    EXPECT_EQ(m.GetType(5), PK::PART_FLANGE);
    EXPECT_EQ(m.GetEleT(5), 12.0);

    // A last staying part on the middle is its own image.
    CLinkBanEP c = EndPlate(400, 50, 12, 10, 20, {{0, 56, 12, 0}, {1, 45, 0, 0}, {2, 149, 8, 60}, {0, 194, 12, 0}});
    c.Mirror();
    EXPECT_EQ(Dists(c), (std::vector<double>{56, 45, 149, 149, 45}));
    EXPECT_EQ(c.GetType(3), PK::PART_BOLT);
}

TEST_F(LinkBanEPTest, PlateThicknessBySupportClass)
{
    // b 200, tw 10 (ew 45, bs 95), tf 16, N_t^b = 0.8·155 = 124 kN, f 205
    // (plates over 16 mm of Q235); e_f = 40 in every case.
    struct Case {
        const char* what;
        double L1;
        bool ext;
        std::initializer_list<Part> parts;
        const char* text;
        double t;
    };
    const Case cases[] = {
        {"cantilever", 100, false, {{1, 60, 0, 0}, {0, 48, 16, 0}, {1, 340, 0, 0}, {0, 44, 16, 0}}, "为伸臂类", 26.94},
        {"extended, two edges",
         100,
         true,
         {{1, 60, 0, 0}, {0, 48, 16, 0}, {1, 340, 0, 0}, {0, 44, 16, 0}},
         "为两边支承类（端板外伸）",
         20.33},
        {"flush, two edges",
         0,
         false,
         {{0, 8, 16, 0}, {1, 48, 0, 0}, {1, 280, 0, 0}, {0, 56, 16, 0}},
         "为两边支承类（端板平齐）",
         24.04},
        {"no stiffener",
         0,
         false,
         {{0, 8, 16, 0}, {1, 48, 0, 0}, {1, 80, 0, 0}, {1, 200, 0, 0}, {0, 56, 16, 0}},
         "为无加劲肋类",
         30.99},
        {"three edges",
         0,
         false,
         {{0, 8, 16, 0}, {1, 48, 0, 0}, {2, 60, 8, 60}, {1, 220, 0, 0}, {0, 56, 16, 0}},
         "为三边支承类",
         16.52},
    };
    for (const Case& c : cases) {
        for (double t : {25.0, 28.0}) {
            CLinkBanEP p = EndPlate(400, c.L1, 16, 10, t, c.parts);
            ASSERT_EQ(p.GetF(), 205.0);
            bool ok = false;
            const std::string book = sectest::Book([&](COutput& out) {
                p.SetOutput(&out);
                ok = p.CheckTmin(100e6, 0, 0, c.ext);
                p.SetOutput(nullptr);
            });
            ASSERT_EQ(p.GetResults().size(), 1u) << c.what;
            const CResultInfo& r = p.GetResults()[0];
            EXPECT_EQ(r.m_strItem, "端板厚度(mm)");
            EXPECT_NEAR(r.m_dLimit, c.t, 0.005) << c.what;
            EXPECT_EQ(ok, t >= c.t) << c.what << " " << t;
            EXPECT_EQ(r.m_bPassed, ok);
            EXPECT_TRUE(sectest::Has(book, c.text)) << c.what << book;
            EXPECT_TRUE(sectest::Has(book, ok ? "满足！" : "不满足！"));
        }
    }

    // A moment that presses the tension side: no row, the floor of 16 mm.
    CLinkBanEP p = EndPlate(400, 100, 16, 10, 16, {{1, 60, 0, 0}, {0, 48, 16, 0}, {1, 340, 0, 0}, {0, 44, 16, 0}});
    const std::string book = sectest::Book([&](COutput& out) {
        p.SetOutput(&out);
        EXPECT_TRUE(p.CheckTmin(-100e6, 0, 0, false));
        p.SetOutput(nullptr);
    });
    EXPECT_EQ(p.GetResults()[0].m_dLimit, 16.0);
    EXPECT_TRUE(sectest::Has(book, "螺栓不受拉，最小限值为16")) << book;
}

TEST_F(LinkBanEPTest, WebAtTheFirstTensionRowInsideTheFlange)
{
    // b 200, tw 8 (ew 46), f 215, P 155 kN: two rows 280 apart under M =
    // 2·280·Nt2 give the tension Nt2 in the row inside the tension flange.
    struct Case {
        double Nt2;
        double twMin;
        bool passed;
        const char* branch;
    };
    for (const Case& c : {Case{100e3, 100e3 / 46 / 215, false, " > "}, Case{50e3, 62e3 / 46 / 215, true, " <= "},
                          Case{62e3, 62e3 / 46 / 215, true, " <= "}}) {
        CLinkBanEP p = EndPlate(400, 0, 16, 8, 20, {{0, 8, 16, 0}, {1, 48, 0, 0}, {1, 280, 0, 0}, {0, 56, 16, 0}});
        ASSERT_EQ(p.SecBan2().GetF(), 215.0);
        bool ok = false;
        const std::string book = sectest::Book([&](COutput& out) {
            p.SetOutput(&out);
            ok = p.CheckTwmin(2 * 280 * c.Nt2, 0, 0);
            p.SetOutput(nullptr);
        });
        EXPECT_EQ(ok, c.passed) << c.Nt2;
        ASSERT_EQ(p.GetResults().size(), 1u);
        EXPECT_EQ(p.GetResults()[0].m_strItem, "构件腹板厚度(mm)");
        EXPECT_NEAR(p.GetResults()[0].m_dLimit, c.twMin, 1e-6);
        EXPECT_TRUE(sectest::Has(book, std::string("N") + "t2" + c.branch) || sectest::Has(book, c.branch)) << book;
        EXPECT_TRUE(sectest::Has(book, c.passed ? "τ <= f，满足！" : "τ > f，不满足！")) << book;
    }
    EXPECT_NEAR(100e3 / 46 / 215, 10.11, 0.005);
    EXPECT_NEAR(62e3 / 46 / 215, 6.27, 0.005);

    // A stiffener anywhere: no check needed.
    CLinkBanEP r =
        EndPlate(400, 0, 16, 8, 20, {{0, 8, 16, 0}, {1, 48, 0, 0}, {2, 60, 8, 60}, {1, 220, 0, 0}, {0, 56, 16, 0}});
    EXPECT_TRUE(r.CheckTwmin(1e9, 0, 0));
    EXPECT_EQ(r.GetResults()[0].m_strValue, "腹板加劲肋");
}

TEST_F(LinkBanEPTest, PanelZoneShear)
{
    CLinkSecI beam = BeamEnd(ISection(500, 200, 16, 16, 10));
    CLinkSecI column = BeamEnd(ISection(400, 300, 20, 20, 12));
    CLinkBanEP p;
    const double tau = 300e6 / (484.0 * 380.0 * 12.0);
    EXPECT_NEAR(tau, 135.93, 0.005);
    for (double M : {300e6, -300e6}) {
        std::string book = sectest::Book([&](COutput& out) {
            p.SetOutput(&out);
            EXPECT_FALSE(p.CheckDomain(M, beam, column, 12, 125, false));
            p.SetOutput(nullptr);
        });
        ASSERT_EQ(p.GetResults().size(), 2u);
        EXPECT_EQ(p.GetResults()[0].m_nKey2, LROW_HEAD);
        EXPECT_NEAR(p.GetResults()[1].m_dValue, tau, 1e-9);
        EXPECT_TRUE(sectest::Has(book, "建议增加斜向加劲肋")) << book;
    }
    EXPECT_TRUE(p.CheckDomain(300e6, beam, column, 12, 180, false));
    EXPECT_EQ(p.GetResults().size(), 2u);
    EXPECT_TRUE(p.CheckDomain(300e6, beam, column, 12, 125, true));

    // A panel of no thickness carries nothing: it fails instead of dividing
    // by zero.
    std::string book = sectest::Book([&](COutput& out) {
        p.SetOutput(&out);
        EXPECT_FALSE(p.CheckDomain(300e6, beam, column, 0, 125, false));
        p.SetOutput(nullptr);
    });
    ASSERT_EQ(p.GetResults().size(), 2u);
    EXPECT_FALSE(p.GetResults()[1].m_bPassed);
    EXPECT_EQ(p.GetResults()[1].m_strResult, "不满足");
    EXPECT_TRUE(sectest::Has(book, "节点域体积为零")) << book;
}

// Rows at 56, 130 and 244 from the tension edge (centre 143.333), the axial
// force of 100 kN at mid-depth 200, 56.667 beyond the centre: the
// pretensioned group turns about its centre, and the row at 244 pulls
// N/6 + N·56.667·100.667/Σd² = 32.566 kN per bolt, against 0.8 P.
TEST_F(LinkBanEPTest, AxialForceActsAtItsLeverAboutAnUnevenGroupsCentre)
{
    CLinkBanEP p =
        EndPlate(400, 0, 16, 10, 20, {{0, 8, 16, 0}, {1, 48, 0, 0}, {1, 74, 0, 0}, {1, 114, 0, 0}, {0, 148, 16, 0}});
    CReal ratio;
    const std::string book = sectest::Book([&](COutput& out) {
        p.SetOutput(&out);
        p.Check(0, 0, 100e3, false, ratio, "端板");
        p.SetOutput(nullptr);
    });
    const double centre = (56.0 + 130.0 + 244.0) / 3.0;
    EXPECT_NEAR(centre - 200.0, -56.667, 1e-3);
    EXPECT_TRUE(sectest::Has(book, "偏心距为-56.667")) << book;
    EXPECT_TRUE(sectest::Has(book, "=-5.667kN·m")) << book;
    // About the group's centre, the row at 244 the farthest on the force's
    // side: N/n + N·e·d/Σd², Σd² = 2 × (87.333² + 13.333² + 100.667²).
    const double sy = 2.0 * ((centre - 56.0) * (centre - 56.0) + (130.0 - centre) * (130.0 - centre) +
                             (244.0 - centre) * (244.0 - centre));
    const double Nd = 100e3 / 6.0 + 100e3 * (200.0 - centre) * (244.0 - centre) / sy;
    EXPECT_NEAR(Nd, 32566.0, 1.0);
    EXPECT_NEAR(ratio.toD(), Nd / (0.8 * 155000.0), 1e-6);
}

TEST_F(LinkBanEPTest, CheckRunsEveryGroupAndReportsTheFailedOnes)
{
    // Bolt row, flange, bolt row, bolt row, flange with d0 22: end distance
    // 40 < 44, spacing 80 ≥ 66, bolt to flange clear distances.
    CLinkBanEP p =
        EndPlate(400, 32, 16, 10, 20, {{1, 40, 0, 0}, {0, 45, 16, 0}, {1, 50, 0, 0}, {1, 80, 0, 0}, {0, 50, 16, 0}},
                 Friction(155000, 22));
    EXPECT_EQ(p.CheckBoltGap(), 0);
    std::vector<std::string> items;
    for (const CResultInfo& r : p.GetResults())
        items.push_back(r.m_strItem.str());
    EXPECT_EQ(items, (std::vector<std::string>{"1号螺栓端距(mm)", "1号螺栓距翼缘(mm)", "3号螺栓距翼缘(mm)",
                                               "3号与4号螺栓间距(mm)", "4号螺栓距翼缘(mm)"}));
    EXPECT_EQ(p.GetResults()[0].m_dLimit, 44.0);
    EXPECT_FALSE(p.GetResults()[0].m_bPassed);
    EXPECT_EQ(p.GetResults()[3].m_dLimit, 66.0);
    EXPECT_EQ(p.GetResults()[1].m_dValue, 37.0);
    EXPECT_EQ(p.GetResults()[1].m_strLimit, "最小限值35");

    CReal ratio;
    const int rc = p.Check(30e6, 50e3, 0, false, ratio, "端板");
    EXPECT_EQ(rc & 8, 8);
    EXPECT_EQ(p.GetResults()[0].m_strItem, "端板承载力验算");
    EXPECT_EQ(p.GetResults()[0].m_nKey2, LROW_HEAD);
    EXPECT_NE(Row(p, "拉剪应力比"), nullptr);
    EXPECT_NE(Row(p, "端板构造验算"), nullptr);
    EXPECT_LT(ratio.toD(), 1.0);

    // The axial force at mid-depth (200), 50 below the bolt group's centre
    // (rows at 56 and 244 from the tension edge): it pulls the lower row
    // more, a moment of −5 kN·m at the centre.
    CLinkBanEP ecc = EndPlate(400, 0, 16, 10, 20, {{0, 8, 16, 0}, {1, 48, 0, 0}, {1, 188, 0, 0}, {0, 148, 16, 0}});
    const std::string book = sectest::Book([&](COutput& out) {
        ecc.SetOutput(&out);
        ecc.Check(0, 0, 100e3, false, ratio, "端板");
        ecc.SetOutput(nullptr);
    });
    EXPECT_TRUE(sectest::Has(book, "偏心距为-50")) << book;
    EXPECT_TRUE(sectest::Has(book, "100×(-50)")) << book;
    EXPECT_TRUE(sectest::Has(book, "=-5kN·m")) << book;

    // One row only: no bolt group, whatever else.
    CLinkBanEP one = EndPlate(400, 0, 16, 10, 20, {{0, 8, 16, 0}, {1, 100, 0, 0}, {0, 284, 16, 0}});
    EXPECT_EQ(one.Check(0, 0, 0, false, ratio, "端板") & 1, 1);
    EXPECT_EQ(one.GetResults()[0].m_strItem, "没有布置螺栓群！");
    EXPECT_FALSE(one.GetResults()[0].m_bPassed);
    EXPECT_EQ(one.GetResults()[0].m_strResult, "请布置螺栓群");
}

TEST_F(LinkBanEPTest, DesignGapsAndLayouts)
{
    CReal g1, g2, g3;
    for (auto [d0, e1, e2] : {std::tuple{22.0, 45.0, 70.0}, {21.5, 45.0, 65.0}, {25.0, 50.0, 75.0}}) {
        CLinkBanEP p = EndPlate(400, 0, 12, 10, 16, {}, Friction(155000, d0));
        p.GetGapsDesign(g1, g2, g3);
        EXPECT_EQ(g1, e1) << d0;
        EXPECT_EQ(g2, e2) << d0;
        EXPECT_EQ(g3, 45.0);
    }
    CLinkBanEP thin = EndPlate(400, 0, 10, 10, 16, {});
    thin.GetGapsDesign(g1, g2, g3);
    EXPECT_EQ(g3, 40.0);

    // Layout A on a 400 deep member, the free mode.
    CLinkBanEP p = EndPlate(400, 0, 12, 10, 16, {});
    const CReal r = p.AutoDesign_Free(50e6, 0, 0, true);
    EXPECT_EQ(Dists(p), (std::vector<double>{45, 51, 45, 188, 45, 65, 45}));
    EXPECT_EQ(p.GetL1(), 90.0);
    EXPECT_EQ(p.GetL2(), 5.0);
    EXPECT_GT(p.GetT(), 16.0);
    EXPECT_GT(r.toD(), 0.0);
    CReal ratio;
    EXPECT_EQ(p.Check(50e6, 0, 0, true, ratio, "端板"), 0);
    p.SetLine(p.Line());
    EXPECT_EQ(p.GetLy(), 495.0);

    // No moment: the stiffener at the middle of the plate.
    CLinkBanEP m = EndPlate(400, 0, 12, 10, 16, {});
    m.AutoDesign_noM(100e3, 50e3, false);
    EXPECT_EQ(Dists(m), (std::vector<double>{26, 149, 45, 45, 149}));
    EXPECT_EQ(m.GetL1(), 20.0);
    EXPECT_EQ(m.GetPartPos(2), 220.0);
}

TEST_F(LinkBanEPTest, ThicknessStepFindsItsRowWhateverStandsBeforeIt)
{
    // Bearing-type bolts: the bolt group writes one row, so the thickness
    // row does not stand at the place kept for friction-type bolts.
    CLinkBanEP p = EndPlate(400, 0, 12, 10, 16, {}, BoltOf(5, 20, 5));
    p.BoltGroup().AddLinkBan(&p);
    p.BoltGroup().AddLinkBan(&p);
    p.AutoDesign_noM(0, 100e3, false);
    const CResultInfo* t = Row(p, "端板厚度(mm)");
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->m_bPassed) << t->m_strValue.str() << " " << t->m_strLimit.str();
    EXPECT_GT(p.GetT(), 16.0);
}

TEST_F(LinkBanEPTest, NoMomentDesignStopsWhenNoPlateIsThickEnough)
{
    // A bolt of enormous capacity asks for a plate beyond any at hand; the
    // design stops and leaves the failing thickness row.
    CLinkBanEP p = EndPlate(400, 0, 12, 10, 16, {}, Friction(1e8));
    const CReal r = p.AutoDesign_noM(0, 100e3, false);
    EXPECT_LE(r.toD(), 1.0);
    const CResultInfo* t = Row(p, "端板厚度(mm)");
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(t->m_bPassed);
}

TEST_F(LinkBanEPTest, AutomaticDesignKeepsTheBoltUsedMostAndShowsItsDesign)
{
    CLinkBanEP base = EndPlate(400, 0, 12, 10, 16, {});
    base.BoltGroup().Bolt() = BoltOf(4, 20, 5);
    base.SetFix(false);
    const CReal M = 120e6, V = 80e3, N = 0;

    // The ratio of each candidate, designed on a copy of its own.
    double best = 0.0;
    int bestD = 0;
    for (int i = 0; i < base.BoltGroup().GetBoltNum(); ++i) {
        CLinkBanEP c(base);
        c.BoltGroup().SetBolt(i);
        const int d = c.BoltGroup().Bolt().Getd();
        if (d < 18 || d > 30)
            continue;
        const double r = c.AutoDesign_Detail(M, V, N, true, 1).toD();
        if (r > best + 1e-3 && r <= 1.0 + 1e-3) {
            best = r;
            bestD = d;
        }
    }
    ASSERT_GT(best, 0.0);

    CLinkBanEP p(base);
    EXPECT_TRUE(p.AutoDesign(M, V, N, true, 1));
    EXPECT_EQ(p.BoltGroup().Bolt().Getd(), bestD);
    // The rows are those of the chosen bolt's design.
    const CResultInfo* r = Row(p, "拉剪应力比");
    ASSERT_NE(r, nullptr);
    EXPECT_NEAR(r->m_dValue, best, 1e-9);

    // A member too shallow for any layout: no bolt serves, and a fixed
    // bolt is no design either.
    CLinkBanEP shallow = EndPlate(150, 0, 12, 10, 16, {});
    shallow.SetFix(false);
    EXPECT_FALSE(shallow.AutoDesign(M, V, N, true, 1));
    shallow.SetFix(true);
    EXPECT_FALSE(shallow.AutoDesign(M, V, N, true, 1));
    EXPECT_EQ(shallow.GetPartNum(), 0);

    // A fixed bolt keeps its design when it carries the forces.
    CLinkBanEP fixed(base);
    fixed.SetFix(true);
    EXPECT_TRUE(fixed.AutoDesign(30e6, 0, 0, true, 2));
    EXPECT_EQ(fixed.BoltGroup().Bolt().Getd(), 20);
}

TEST_F(LinkBanEPTest, DesignThicknessBeyondTheStockIsRefusedAndKept)
{
    // Bolts of 284 kN tension capacity on a 150 mm flange, the extension
    // row a cantilever: about 45 mm asked for, the stock ends at 40.
    CLinkBanEP p = EndPlate(500, 0, 16, 10, 16, {}, Friction(355000.0, 33.0));
    p.SecBan1().SetLx(150.0);
    p.SecBan3().SetLx(150.0);
    p.SetFix(true);
    p.AutoDesign(200e6, 50e3, 0, false, 0);
    EXPECT_GT(p.GetStockShort().toD(), 40.0);
    // The plate never became a thinner stock plate in its place.
    EXPECT_GE(p.GetT().toD(), 16.0);
    const CResultInfo* t = Row(p, "端板厚度(mm)");
    ASSERT_NE(t, nullptr);
    EXPECT_GT(t->m_dLimit, 40.0);
    EXPECT_FALSE(t->m_bPassed);
}

// The ring stiffener of a pipe column: sides, plate corners, the outline by
// quadrants, the record, the checks and the width search.
#include <cmath>

#include "GArc.h"
#include "JointTestSupport.h"
#include "LinkBanRing.h"
#include "SecData.h"
#include "SecPipe.h"

namespace {

CPtr<CSecBase> Pipe(double D, double T)
{
    CPtr<CSecBase> p(new CSecPipe);
    p->Set(SEC_D, D);
    p->Set(SEC_T, T);
    return p;
}

// A ring of outer radius 350 around a 400 pipe: beam plate on the positive
// side and plates across on both sides, all 200 wide.
CLinkBanRing Ring350(int ringType)
{
    CLinkBanRing r;
    r.SetSec(Pipe(400, 16));
    r.SetSBan(PlateOf(20));
    r.SetRingType(ringType);
    return r;
}

const CGArc* ArcAt(const CGraph& g, const CPt2D& centre, double radius)
{
    for (const CGEle* e : g.GetChildren())
        if (const CGArc* a = dynamic_cast<const CGArc*>(e))
            if (a->Center() == centre && std::fabs(a->GetRadius().toD() - radius) < 1e-3)
                return a;
    return nullptr;
}

bool ArcJoins(const CGArc& a, const CPt2D& p, const CPt2D& q)
{
    const CPt2D s = a.Center().GetPt(a.GetA1(), a.GetRadius());
    const CPt2D e = a.Center().GetPt(a.GetA2(), a.GetRadius());
    return (s == p && e == q) || (s == q && e == p);
}

bool HasLine(const CGraph& g, const CPt2D& p, const CPt2D& q)
{
    for (const CGLine* l : Lines(g))
        if ((l->p1 == p && l->p2 == q) || (l->p1 == q && l->p2 == p))
            return true;
    return false;
}

} // namespace

using RingTest = JointTest;

TEST_F(RingTest, DefaultsAndSides)
{
    CLinkBanRing r;
    EXPECT_EQ(r.GetRingBanType(), 1);
    EXPECT_EQ(r.GetPerType(), 2);
    EXPECT_EQ(r.GetRingType(), 3);
    ASSERT_EQ(r.GetXBanNum(), 1);
    ASSERT_EQ(r.GetPerXBanNum(), 2);
    EXPECT_EQ(r.GetXBan(0), (RINGXUANBAN{1, 500.0, 200.0}));
    EXPECT_EQ(r.GetPerXBan(1), (RINGXUANBAN{-1, 500.0, 200.0}));
    EXPECT_EQ(r.GetDesc(), "150*200*500");
    r.SetType(2);
    ASSERT_EQ(r.GetXBanNum(), 2);
    EXPECT_EQ(r.GetXBan(0), (RINGXUANBAN{1, 500.0, 380.0}));
    EXPECT_EQ(r.GetXBan(1), (RINGXUANBAN{-1, 500.0, 380.0}));
    r.SetType(-1);
    ASSERT_EQ(r.GetXBanNum(), 1);
    EXPECT_EQ(r.GetXBan(0).Side, -1);
    r.SetType(0);
    EXPECT_EQ(r.GetXBanNum(), 0);
    EXPECT_TRUE(CLinkBanRing::BeamExist(1, 2));
    EXPECT_TRUE(CLinkBanRing::BeamExist(-1, -1));
    EXPECT_FALSE(CLinkBanRing::BeamExist(1, -1));
    EXPECT_FALSE(CLinkBanRing::BeamExist(1, 0));
}

TEST_F(RingTest, PlateCorners)
{
    CLinkBanRing r;
    r.SetSec(Pipe(400, 12));
    EXPECT_EQ(r.GetXuanPt(0, 1), CPt2D(700, 100));
    EXPECT_EQ(r.GetXuanPt(0, -1), CPt2D(700, -100));
    r.GetXBan(0).Side = -1;
    EXPECT_EQ(r.GetXuanPt(0, 1), CPt2D(-700, -100));
    EXPECT_EQ(r.GetXuanPt(0, -1), CPt2D(-700, 100));
    EXPECT_EQ(r.GetPerXuanPt(1, 1), CPt2D(-100, -700));
    EXPECT_EQ(r.GetR1().toD(), 200);
    EXPECT_EQ(r.GetR2().toD(), 350);
}

TEST_F(RingTest, OutlineOfType3IsOneFilletTangentToBothPlates)
{
    // R 350, Bu = Bv = 200: ρ = (700 − 400 + √500000)/2, F = (603.553,
    // 603.553), T = F·R/(ρ + R) = (247.487, 247.487).
    const double rho = (700.0 - 400.0 + std::sqrt(500000.0)) / 2.0;
    EXPECT_NEAR(rho, 503.553, 0.0005);
    CLinkBanRing r = Ring350(3);
    CPtr<CGraph> g = JointGraph();
    r.OutputGraph(g, 0, 0, false);
    const CPt2D F(100 + rho, 100 + rho);
    const CPt2D T(F.x * (350 / (rho + 350)), F.y * (350 / (rho + 350)));
    EXPECT_NEAR(T.x.toD(), 247.487, 0.0005);
    const CGArc* a = ArcAt(*g, F, rho);
    ASSERT_NE(a, nullptr);
    // The two halves of the fillet: to the beam plate's edge and to the
    // cross plate's edge.
    int halves = 0;
    for (const CGEle* e : g->GetChildren())
        if (const CGArc* arc = dynamic_cast<const CGArc*>(e))
            if (arc->Center() == F)
                halves += ArcJoins(*arc, CPt2D(F.x, 100), T) || ArcJoins(*arc, T, CPt2D(100, F.y));
    EXPECT_EQ(halves, 2);
    // The plate edges run on from the fillet to the plate ends.
    EXPECT_TRUE(HasLine(*g, CPt2D(F.x, 100), CPt2D(700, 100)));
    EXPECT_TRUE(HasLine(*g, CPt2D(100, F.y), CPt2D(100, 700)));
    // A quadrant without a beam plate takes the ring's arc from the axis.
    EXPECT_TRUE(ArcAt(*g, CPt2D(0, 0), 350) != nullptr);
}

TEST_F(RingTest, OutlinesOfTypes0To2)
{
    // Type 0: the fillet of 15 at (346.410, 115), touching the ring at
    // 18.36 degrees.
    CLinkBanRing r0 = Ring350(0);
    CPtr<CGraph> g0 = JointGraph();
    r0.OutputGraph(g0, 0, 0, false);
    const CGArc* f = ArcAt(*g0, CPt2D(std::sqrt(120000.0), 115), 15);
    ASSERT_NE(f, nullptr);
    const CPt2D touch = CPt2D(0, 0).GetPt(std::atan2(115.0, std::sqrt(120000.0)), 350);
    EXPECT_NEAR(std::atan2(115.0, std::sqrt(120000.0)) * 180 / 3.14159265358979, 18.36, 0.005);
    EXPECT_TRUE(ArcJoins(*f, CPt2D(std::sqrt(120000.0), 100), touch));

    // Type 1: one chamfer tangent at the diagonal.
    CLinkBanRing r1 = Ring350(1);
    CPtr<CGraph> g1 = JointGraph();
    r1.OutputGraph(g1, 0, 0, false);
    const double c = std::sqrt(2.0) * 350 - 100;
    EXPECT_NEAR(c, 394.975, 0.0005);
    EXPECT_TRUE(HasLine(*g1, CPt2D(c, 100), CPt2D(100, c)));

    // Type 2: two lines meeting their edges at 30 degrees.
    CLinkBanRing r2 = Ring350(2);
    CPtr<CGraph> g2 = JointGraph();
    r2.OutputGraph(g2, 0, 0, false);
    const double a = 350 / std::sqrt(2.0), e = a + std::sqrt(3.0) * (a - 100);
    EXPECT_NEAR(e, 502.943, 0.0005);
    EXPECT_TRUE(HasLine(*g2, CPt2D(e, 100), CPt2D(a, a)));
    EXPECT_TRUE(HasLine(*g2, CPt2D(a, a), CPt2D(100, e)));
}

TEST_F(RingTest, DrawingReadsCleanlyAndEdgeOnShowsOnlyTheTicks)
{
    CLinkBanRing r = Ring350(3);
    CPtr<CGraph> g = JointGraph();
    g->SetCurLayer("Dim");
    r.OutputGraph(g, 0, 0, true);
    EXPECT_EQ(g->GetCurLayer()->GetName(), "Dim");
    r.GenDim(g, 0, 0, false);
    const std::map<std::string, int> counts = CountByLayer(*g);
    EXPECT_EQ(counts.at("GEle.Dim Dim"), 4);
    EXPECT_EQ(counts.at("GEle.GCircle Pannel"), 1);
    const std::string audit = AuditDxf(*g);
    EXPECT_TRUE(sectest::Has(audit, "ERRORS 0")) << audit;
    EXPECT_TRUE(sectest::Has(audit, "FIXES 0")) << audit;
    EXPECT_TRUE(sectest::Has(audit, "COUNT CIRCLE Pannel 1")) << audit;

    CPtr<CGraph> edge = JointGraph();
    r.OutputGraph(edge, 0, 1, false);
    EXPECT_EQ(CountByLayer(*edge), (std::map<std::string, int>{{"GEle.GLine Pannel", 4}}));
    CPtr<CGraph> dims = JointGraph();
    r.GenDim(dims, 0, 0, true);
    EXPECT_EQ(CountByLayer(*dims).at("GEle.Dim Dim"), 3);
}

TEST_F(RingTest, RecordAndCopiesCarryTheSection)
{
    CLinkBanRing r = Ring350(2);
    r.SetType(2);
    r.SetB(250, 1);
    r.SetC(120);
    CLinkBanRing back;
    qdtest::ReadBack(r, back);
    EXPECT_TRUE(back == r);
    ASSERT_TRUE(back.GetSec());
    EXPECT_EQ(back.GetSec()->GetType(), "Sec.Base.Pipe");
    EXPECT_EQ(back.GetR2().toD(), 320);

    // A copy stores what its source stores: a section of its own, equal.
    CLinkBanRing copy(r);
    ASSERT_TRUE(copy.GetSec());
    EXPECT_NE(copy.GetSec().get(), r.GetSec().get());
    EXPECT_TRUE(copy == r);
    CLinkBanRing assigned;
    assigned = r;
    EXPECT_TRUE(assigned == r);
    EXPECT_TRUE(qdtest::SaveToBytes(assigned) == qdtest::SaveToBytes(r));
    CLinkBanRing other = Ring350(2);
    other.SetType(2);
    other.SetB(250, 1);
    other.SetC(120);
    EXPECT_TRUE(other == r);
    std::swap(other.GetPerXBan(0), other.GetPerXBan(1));
    EXPECT_FALSE(other == r);

    CLinkBanRing bare;
    CStream s = CStream::CreateMemory();
    EXPECT_THROW(bare.Save(s), const char*);
}

TEST_F(RingTest, TensionCheckOfAnOutstandingPlate)
{
    // B 200 × t 20 of Q235 (f 215 for the pipe's 16 mm wall): N = 860 kN is
    // a ratio of exactly 1.
    CLinkBanRing r = Ring350(3);
    const double f = r.GetSec()->GetF().toD();
    ASSERT_EQ(f, 215.0);
    const double A = 200.0 * 20.0;
    struct Case {
        double ratio;
        bool passes;
    };
    for (const Case& c : {Case{1.0, true}, Case{1.0005, true}, Case{1.002, false}}) {
        EXPECT_EQ(r.CheckB(c.ratio * A * f, 0), c.passes) << c.ratio;
        EXPECT_EQ(r.CheckB(-c.ratio * A * f, 0), c.passes) << c.ratio;
        ASSERT_EQ(r.GetResults().size(), 1u);
        EXPECT_EQ(r.GetResults()[0].m_strItem, "抗拉应力比");
        EXPECT_EQ(r.GetResults()[0].m_strResult, c.passes ? "满足" : "不满足");
    }
    const std::string book = sectest::Book([&](COutput& out) {
        r.SetOutput(&out);
        r.CheckB(500e3, 0);
        r.OutputRelease();
    });
    EXPECT_TRUE(sectest::Has(book, "拉力：N=500 kN")) << book;
    EXPECT_TRUE(sectest::Has(book, "受力面积：A=B*t=200×20=4000mm^2")) << book;
    // 500000 / 4000 = 125, whichever way N points.
    EXPECT_TRUE(sectest::Has(book, "受拉应力：σ=|N|/A=500000/4000=125N/mm^2")) << book;
    const std::string pressed = sectest::Book([&](COutput& out) {
        r.SetOutput(&out);
        r.CheckB(-500e3, 0);
        r.OutputRelease();
    });
    EXPECT_TRUE(sectest::Has(pressed, "受拉应力：σ=|N|/A=500000/4000=125N/mm^2")) << pressed;
    r.CheckB(500e3, 0);
    r.CheckC();
    ASSERT_EQ(r.GetResults().size(), 1u);
    EXPECT_EQ(r.GetResults()[0].m_strItem, "加劲环环宽(mm)");
}

TEST_F(RingTest, LeastRingWidth)
{
    // Plates across: half the widest plate.
    CLinkBanRing r = Ring350(3);
    r.SetPerB(250, 0);
    r.SetPerB(180, 1);
    EXPECT_EQ(r.GetCMin().toD(), 125);
    r.SetC(125);
    EXPECT_TRUE(r.CheckC());
    r.SetC(124.9995);
    EXPECT_TRUE(r.CheckC());
    r.SetC(124.99);
    EXPECT_FALSE(r.CheckC());
    EXPECT_EQ(r.GetResults()[0].m_strLimit, "最小限值125");

    // No plates across: ψ by the inner radius and the plate's angle.
    struct Case {
        double D, T;
        int side;
        double psi;
    };
    const Case cases[] = {{100, 20, 1, 0.25},  {100, 20, -1, 0.35}, {120, 20, 1, 0.35},
                          {120, 20, -1, 0.55}, {200, 20, 1, 0.45},  {200, 20, -1, 0.65}};
    for (const Case& c : cases) {
        CLinkBanRing p;
        p.SetSec(Pipe(c.D, c.T));
        p.SetPerType(0);
        p.GetXBan(0).Side = c.side;
        EXPECT_EQ(p.GetAngle() < 0.0, c.side == 1);
        EXPECT_NEAR(p.GetCMin().toD(), c.psi * 200, 1e-9) << c.D << " " << c.side;
    }
}

TEST_F(RingTest, WidthSearches)
{
    CLinkBanRing r = Ring350(3);
    // 20 × B × 215 ≥ N: B ≥ N / 4300.
    EXPECT_FALSE(r.AutoDesign(4300.0 * 130, 100, 120, 0));
    EXPECT_EQ(r.GetB(0).toD(), 120);
    EXPECT_TRUE(r.AutoDesign(4300.0 * 110, 100, 120, 0));
    EXPECT_EQ(r.GetB(0).toD(), 110);
    EXPECT_EQ(r.GetC().toD(), r.GetCMin().toD());
    EXPECT_TRUE(r.AutoDesignB(4300.0 * 90, 100, 0));
    EXPECT_EQ(r.GetB(0).toD(), 100);
    EXPECT_FALSE(r.AutoDesignB(4300.0 * 133, 100, 0));
    EXPECT_EQ(r.GetB(0).toD(), 135);

    // A plate of no thickness never passes: the widening stops at the
    // ring's diameter.
    CPtr<CSBan> none(new CSBan(*PlateOf(20)));
    none->SetT(0.0);
    r.SetSBan(none);
    EXPECT_FALSE(r.AutoDesignB(1000.0, 100, 0));
    EXPECT_LE(r.GetB(0).toD(), 2 * r.GetR2().toD());
    EXPECT_FALSE(r.CheckB(1000.0, 0));
    EXPECT_EQ(r.GetResults()[0].m_dValue, kLEleNoRatio);
}

// A width no plate carries: the widening stops at the widest the ring's page
// takes for a flange of 100 once C is the least for that width, or at the
// ring's diameter where that comes first. D 400, C 400 (2R = 1200), the
// stubs across 200 wide:
// - stubs across: C = 0.5·B, W = 1.4·0.5·B + 0.7·400 ≥ B up to B = 933.3,
//   930 in steps of 5 from 100 (W 931);
// - none across, plate on the + side: ψ = 0.45 (r = 184), W = 0.63·B + 280
//   ≥ B up to 756.8: 755 (W 755.65);
// - none across, plate on the − side: ψ = 0.65, W = 0.91·B + 280 reaches
//   beyond 2R: 1200.
TEST_F(RingTest, WideningStopsWhereThePageStopsTakingIt)
{
    const struct {
        int perType, side;
        double B;
    } cases[] = {{2, 1, 930.0}, {0, 1, 755.0}, {0, -1, 1200.0}};
    for (const auto& c : cases) {
        CLinkBanRing r = Ring350(3);
        r.SetC(400.0);
        r.SetPerType(c.perType);
        for (int i = 0; i < r.GetPerXBanNum(); ++i)
            r.SetPerB(200.0, i);
        r.GetXBan(0).Side = c.side;
        EXPECT_FALSE(r.AutoDesignB(4300.0 * 5000, 100, 0)) << c.perType << " " << c.side;
        EXPECT_EQ(r.GetB(0).toD(), c.B) << c.perType << " " << c.side;
        // As the joint then leaves it, the page takes it.
        r.SetC(r.GetCMin());
        EXPECT_LE(static_cast<float>(r.GetB(0).toD()),
                  CLinkBanRing::StubWidthLimit(static_cast<float>(r.GetC().toD()), 400.0, 100.0))
            << c.perType << " " << c.side;
    }
}

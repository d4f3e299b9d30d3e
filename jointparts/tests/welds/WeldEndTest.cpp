// The weld-end details: made by key, their records, the member-end rules
// and the drawings of the butt weld and the flange details 43, 44 and 45.
#include <cmath>
#include <set>
#include <sstream>

#include "../JointTestSupport.h"
#include "GLine.h"
#include "WeldEnd.h"
#include "WeldTestSupport.h"

namespace {

// The current layer is left on "Pannel", which no detail may draw on, so a test can check both
// that drawing puts the layer back and that every entity was given a layer of its own.
CPtr<CGraph> DetailGraph()
{
    CPtr<CGraph> g(new CGraph);
    for (const char* name : {"Pannel", "Beam", "Weld", "Dim", "Text"})
        g->AddLayer(CLayer(name, 0xFFFFFF, 0, 0.25));
    g->SetCurLayer(CString("Pannel"));
    return g;
}

// A line of the drawing between the two points, either way round.
bool HasSegment(const CGraph& g, const CPt2D& a, const CPt2D& b)
{
    // The tolerance applies to x and y separately. It lets expected points be written with three
    // decimals: 9 + 18·tan 35° = 21.6037 still matches 21.604.
    const double tol = 0.001;
    const auto near = [&](const CPt2D& p, const CPt2D& q) {
        return std::fabs((p.x - q.x).toD()) < tol && std::fabs((p.y - q.y).toD()) < tol;
    };
    for (const CGLine* l : Lines(g))
        if ((near(l->GetStPt(), a) && near(l->GetEdPt(), b)) || (near(l->GetStPt(), b) && near(l->GetEdPt(), a)))
            return true;
    return false;
}

// Counts only CGLine entities whose line type mode is 2; arcs and polylines do not enter the
// number.
int Dotted(const CGraph& g)
{
    int n = 0;
    for (const CGLine* l : Lines(g))
        if (l->GetLineTypeMode() == 2)
            ++n;
    return n;
}

// The audit passes and every entity lies on one of the detail's layers.
void ExpectCleanDxf(const CGraph& g, const char* what)
{
    const std::string audit = AuditDxf(g);
    EXPECT_TRUE(sectest::Has(audit, "ERRORS 0")) << what << audit;
    EXPECT_TRUE(sectest::Has(audit, "FIXES 0")) << what << audit;
    std::istringstream in(audit);
    for (std::string line; std::getline(in, line);) {
        // rfind with position 0 is a "starts with" test, so only the per-layer count lines of the
        // audit are examined.
        if (line.rfind("COUNT ", 0) != 0)
            continue;
        // "Pannel" is not accepted here although it is the current layer when drawing starts: an
        // entity drawn before the detail switches layers fails. The blanks around each name keep a
        // longer layer name from matching.
        EXPECT_TRUE(sectest::Has(line, " Beam ") || sectest::Has(line, " Weld ") || sectest::Has(line, " Text "))
            << what << " " << line;
    }
}

} // namespace

using WeldEndTest = JointTest;

TEST_F(WeldEndTest, EveryDetailIsMadeByItsKeyAndReadBackByteForByte)
{
    for (const char* key :
         {"LEle.WeldEndMem", "LEle.WeldEnd.1", "LEle.WeldEnd.43", "LEle.WeldEnd.44", "LEle.WeldEnd.45"}) {
        std::unique_ptr<CObj> obj(CObjCreator::Inst().Create(CString(key)));
        ASSERT_TRUE(obj) << key;
        EXPECT_EQ(obj->GetType(), key);
        EXPECT_EQ(obj->GetDesc(), key);
        // Values away from the defaults make a field lost in saving show up, since a fresh object
        // would otherwise compare equal. The casts are tested independently, so an object that
        // fits several types gets each change.
        if (CWeldEndMem* m = dynamic_cast<CWeldEndMem*>(obj.get())) {
            m->m_T1 = 20;
            m->m_Theta = 0.5;
        }
        if (CWeldEnd43* d = dynamic_cast<CWeldEnd43*>(obj.get()))
            d->m_Alpha = -0.2;
        if (CWeldEnd1* d = dynamic_cast<CWeldEnd1*>(obj.get()))
            d->SetB(3);
        const std::vector<uint8_t> bytes = qdtest::SaveToBytes(*obj);
        std::unique_ptr<CObj> back = ThroughKey(*obj);
        ASSERT_TRUE(back) << key;
        EXPECT_TRUE(back->Comp(*obj)) << key;
        // Saving the copy again also catches a stored field that Comp does not look at.
        EXPECT_EQ(qdtest::SaveToBytes(*back), bytes) << key;
        std::unique_ptr<CObj> copy(obj->Clone());
        EXPECT_TRUE(copy->Comp(*obj)) << key;
    }

    // The member-end record: the common record, then t1, t2, H, LB, θ, Du,
    // Dl, R, HB, E0 and B1.
    CWeldEndMem m;
    m.SetID(5);
    m.m_LB = 160;
    m.m_Theta = 0.25;
    CRecordBytes expected;
    expected.Common(5, {CPt3D()});
    // Only LB = 160 and θ = 0.25 were set above; the other nine values pin the defaults, and their
    // order here is the order in the record.
    for (double v : {10.0, 10.0, 450.0, 160.0, 0.25, 120.0, 120.0, 35.0, 50.0, 5.0, 35.0})
        expected.F64(v);
    EXPECT_EQ(qdtest::SaveToBytes(m), expected.Get());

    CWeldEnd43 d43;
    // This detail starts with E0 = 15 where the plain member end has 5; the web end drawn at x =
    // 15 in the face weld test rests on it.
    EXPECT_EQ(d43.m_E0, 15.0);
    CWeldEnd43 other(d43);
    other.m_Alpha = 0.1;
    EXPECT_FALSE(other == d43);
}

TEST_F(WeldEndTest, MemberEndRules)
{
    struct Gap {
        double t1, t2, b, beta;
    };
    // The angles are compared exactly, so these literals must keep their last digits; π/4 from the
    // library differs from the first in the fourteenth decimal.
    const double deg45 = 0.785398163397425, deg35 = 0.6108652381979972;
    // The thicker flange decides: 12 and 14 give gap 9, not 6. The step lies at 13 with a small
    // tolerance, so 12.9996 already counts as 13 and takes 9 and 35°.
    for (const Gap& c : {Gap{12, 12, 6, deg45}, Gap{13, 13, 9, deg35}, Gap{13.0004, 10, 9, deg35},
                         Gap{12.9996, 12.9996, 9, deg35}, Gap{12, 14, 9, deg35}}) {
        CWeldEndMem m;
        m.m_T1 = c.t1;
        m.m_T2 = c.t2;
        EXPECT_EQ(m.Getb(), c.b) << c.t1 << " " << c.t2;
        EXPECT_EQ(CWeldEndMem::GetBeta(std::max(c.t1, c.t2)), c.beta) << c.t1;
    }

    // n = t1 + R rounded up to a multiple of 5, with a margin of 0.01 mm.
    struct Hole {
        double t1, R, n;
    };
    // 10 + 35 = 45 stays 45 and 10 + 36 = 46 goes up to 50, while 45.005 is within the margin and
    // stays 45 instead of jumping to 50.
    for (const Hole& c : {Hole{10, 35, 45}, Hole{10, 36, 50}, Hole{10, 35.005, 45}}) {
        CWeldEndMem m;
        m.m_T1 = c.t1;
        m.m_R = c.R;
        EXPECT_NEAR(m.GetMaxH().toD(), 450 - 10 - 50 - c.n, 1e-9) << c.R;
        EXPECT_NEAR(m.GetDelt().toD(), 10 + 50 - c.n, 1e-9) << c.R;
    }

    CWeldEndMem m;
    EXPECT_EQ(m.m_B1, 35.0);
    // With the default R = 35, n is 45: 450 - 10 - 50 - 45 = 345, and 10 + 50 - 45 = 15.
    EXPECT_EQ(m.GetMaxH(), 345.0);
    EXPECT_EQ(m.GetDelt(), 15.0);
    CPt2D p1, p2;
    EXPECT_EQ(m.GetLeftBreakPt(p1, p2), 1);
    // The breaks fit half the gap, 6 / 2 = 3, added to B1 = 35 on the left and to 150 on the
    // right.
    EXPECT_EQ(p1, CPt2D(-38, 450));
    EXPECT_EQ(p2, CPt2D(-38, 0));
    m.GetRightBreakPt(p1, p2);
    EXPECT_EQ(p1, CPt2D(153, 450));
    EXPECT_EQ(p2, CPt2D(153, 0));
    // B1 takes the value of R but does not go below 20, so R = 10 still gives 20.
    for (auto [R, B1] : {std::pair{20.0, 20.0}, {20.5, 20.5}, {10.0, 20.0}}) {
        m.m_R = R;
        m.SetDefaultB1();
        EXPECT_EQ(m.m_B1, B1) << R;
    }
}

TEST_F(WeldEndTest, ButtWeldDetail)
{
    CWeldEnd1 w;
    CPtr<CGraph> g = DetailGraph();
    w.OutputGraph(g, 0, 0, false);
    EXPECT_EQ(g->GetCurLayer()->GetName(), "Pannel");
    std::map<std::string, int> n = CountByLayer(*g);
    EXPECT_EQ(n["GEle.GLine Beam"], 6);
    EXPECT_EQ(n["GEle.PolyLine Weld"], 2);
    EXPECT_EQ(n["GEle.BreakLine Beam"], 2);
    EXPECT_EQ(Dotted(*g), 1);
    // One plate ends at x = 24 and the top edge of the other starts at x = 28, a gap of 4 at a
    // thickness of 8.
    EXPECT_TRUE(HasSegment(*g, CPt2D(24, 0), CPt2D(24, 8)));
    EXPECT_TRUE(HasSegment(*g, CPt2D(52, 8), CPt2D(28, 8)));
    ExpectCleanDxf(*g, "butt");
}

TEST_F(WeldEndTest, FlangeGrooveWeldAtAFace)
{
    CWeldEnd43 d;
    CPtr<CGraph> g = DetailGraph();
    d.OutputGraph(g, 3, 0, false, false);
    EXPECT_EQ(g->GetCurLayer()->GetName(), "Pannel");
    // The default flanges: root (6, 0), root face to (6, 2), bevel to (14,
    // 10); the web end at 15 dotted from 120 to 330.
    EXPECT_TRUE(HasSegment(*g, CPt2D(6, 0), CPt2D(6, 2)));
    // The bevel starts 2 above the root and runs through the rest of the flange: 6 + (10 - 2)·tan
    // 45° = 14. The upper flange repeats it from 450 - 10 + 2 = 442.
    EXPECT_TRUE(HasSegment(*g, CPt2D(6, 2), CPt2D(14, 10)));
    EXPECT_TRUE(HasSegment(*g, CPt2D(6, 442), CPt2D(14, 450)));
    EXPECT_TRUE(HasSegment(*g, CPt2D(15, 120), CPt2D(15, 330)));
    EXPECT_EQ(Dotted(*g), 1);
    std::map<std::string, int> n = CountByLayer(*g);
    EXPECT_EQ(n["GEle.WeldEndTag Text"], 1);
    EXPECT_EQ(n["GEle.GArc Beam"], 3);
    ExpectCleanDxf(*g, "43");

    // Flanges 20 and 14: b 9, β 35°, without the hidden stretch or symbol.
    d.m_T1 = 20;
    d.m_T2 = 14;
    // Unequal Du and Dl show which end each one belongs to: the web end runs from Dl = 140 up to
    // 450 - Du = 350.
    d.m_Du = 100;
    d.m_Dl = 140;
    // Each drawing needs a new graph, because HasSegment and the counts look through the whole
    // graph and would also find the lines of the drawing before.
    g = DetailGraph();
    d.OutputGraph(g, 0, 0, true, false);
    // T1 is the upper flange and T2 the lower one: the bevels are 20 - 2 = 18 and 14 - 2 = 12
    // high, ending at 9 + 18·tan 35° and 9 + 12·tan 35°.
    EXPECT_TRUE(HasSegment(*g, CPt2D(9, 432), CPt2D(21.604, 450)));
    EXPECT_TRUE(HasSegment(*g, CPt2D(9, 2), CPt2D(17.402, 14)));
    EXPECT_EQ(Dotted(*g), 0);
    EXPECT_EQ(CountByLayer(*g)["GEle.WeldEndTag Text"], 0);
    g = DetailGraph();
    d.OutputGraph(g, 0, 0, false, false);
    EXPECT_TRUE(HasSegment(*g, CPt2D(15, 140), CPt2D(15, 350)));

    // A member sloping down beyond the bevel gets square ends.
    d.m_Alpha = -0.8;
    g = DetailGraph();
    d.OutputGraph(g, 0, 0, false, false);
    const double c = std::cos(-0.8), s = std::sin(-0.8);
    const CPt2D root(9 / c * c, 9 / c * s);
    // -0.8 rad is about -46°, steeper than the 35° bevel. The end then runs along the member's
    // normal (-s, c), from the root face at 2 to the lower flange's thickness of 14.
    EXPECT_TRUE(HasSegment(*g, CPt2D(root.x - 2 * s, root.y + 2 * c), CPt2D(root.x - 14 * s, root.y + 14 * c)));
    ExpectCleanDxf(*g, "43 sloping");
}

TEST_F(WeldEndTest, FlangeSpliceDetails)
{
    // Flanges 20 and 14: b 9, β 35°, g2 = 4.5 + 12·tan 35° = 12.902.
    CWeldEnd44 d;
    d.m_T1 = 20;
    d.m_T2 = 14;
    CPtr<CGraph> g = DetailGraph();
    d.OutputGraph(g, 3, 0, false, true);
    EXPECT_EQ(g->GetCurLayer()->GetName(), "Pannel");
    // The splice gap is centred on x = 0, so each side starts at 9 / 2 = 4.5, whereas the face
    // weld measures the full 9 from the face. The far end moves to 150 + 4.5 = 154.5.
    EXPECT_TRUE(HasSegment(*g, CPt2D(4.5 + 12 * std::tan(0.6108652381979972), 14), CPt2D(154.5, 14)));
    EXPECT_TRUE(HasSegment(*g, CPt2D(4.5 + 18 * std::tan(0.6108652381979972), 450), CPt2D(154.5, 450)));
    EXPECT_EQ(Dotted(*g), 2);
    std::map<std::string, int> n = CountByLayer(*g);
    EXPECT_EQ(n["GEle.WeldEndTag Text"], 1);
    EXPECT_EQ(n["GEle.GArc Beam"], 4);
    ExpectCleanDxf(*g, "44");

    // Without the left holes: two quarter arcs instead, no dotted stretch.
    g = DetailGraph();
    d.OutputGraph(g, 0, 0, true, false);
    EXPECT_EQ(Dotted(*g), 0);
    // The arc count is 4 with and without the left holes, so it cannot tell the two drawings
    // apart; the missing dotted lines and the straight edge at x = -22.5 do.
    EXPECT_EQ(CountByLayer(*g)["GEle.GArc Beam"], 4);
    EXPECT_EQ(CountByLayer(*g)["GEle.WeldEndTag Text"], 0);
    EXPECT_TRUE(HasSegment(*g, CPt2D(-22.5, 14), CPt2D(-22.5, 100)));

    // The double bevel: half the angle, the holes start at ±16.314.
    CWeldEnd45 v;
    EXPECT_NEAR(v.GetCalBeta(10).toD(), 0.785398163397425 / 2, 1e-12);
    g = DetailGraph();
    v.OutputGraph(g, 3, 0, false, true);
    // Half the gap is 3 and the bevel is 10 - 2 = 8 high, so 3 + 8·tan 22.5° = 6.314. On the left
    // the flange edge runs only 10 further, to -16.314, where the hole begins.
    const double g2 = 3 + 8 * std::tan(0.785398163397425 / 2);
    EXPECT_NEAR(g2, 6.314, 0.001);
    EXPECT_TRUE(HasSegment(*g, CPt2D(-g2 - 10, 10), CPt2D(-g2, 10)));
    EXPECT_TRUE(HasSegment(*g, CPt2D(g2, 10), CPt2D(153, 10)));
    EXPECT_EQ(CountByLayer(*g)["GEle.WeldEndTag Text"], 1);
    ExpectCleanDxf(*g, "45");
}

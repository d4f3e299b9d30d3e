// The end plate's drawing: what lands on which layer face-on and edge-on,
// the bolt label, the plate that does not exist, and the DXF that an
// independent reader audits.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "../ends/EndTestSupport.h"
#include "GLLStr.h"
#include "LEleDraw.h"
#include "LinkBanEP.h"
#include "LinkSecI.h"

namespace {

// A plate on a 400 deep member with flanges 200 × 12 and a 10 web: a bolt
// row on the tension extension, two inside the flange, a stiffener between
// them and one by the compression flange.
CLinkBanEP Drawn()
{
    const CLine axis(0, 0, 6000, 0);
    CLinkSecI end;
    end.SetAxial(true);
    end.SetSec(ISection(400, 200, 12, 12, 10), &axis);
    CLinkBanEP p;
    p.SetSBan(20, CPtr<CMatSteel>());
    p.BoltGroup().Bolt() = BoltOf(4, 20, 5);
    p.SetL1(90);
    p.SetLine(CLine(0, -200, 0, 200));
    p.SetExtraWidth(40);
    p.AddPart(CLinkBanEP::PART_BOLT, 45);
    p.AddPart(CLinkBanEP::PART_FLANGE, 51, 12);
    p.AddPart(CLinkBanEP::PART_BOLT, 45);
    p.AddPart(CLinkBanEP::PART_RIB, 188, 8, 60);
    p.AddPart(CLinkBanEP::PART_BOLT, 45);
    p.AddPart(CLinkBanEP::PART_BOLT, 65);
    p.AddPart(CLinkBanEP::PART_FLANGE, 45, 12);
    p.Generate(end, 1, true);
    p.SetCurEle(2);
    return p;
}

// The graph with "Pannel" current, as the joint draws its plates.
CPtr<CGraph> PlateGraph()
{
    CPtr<CGraph> g = JointGraph();
    g->SetCurLayer(CString("Pannel"));
    return g;
}

// The layers the audit counted entities on.
std::set<std::string> AuditedLayers(const std::string& audit)
{
    std::set<std::string> layers;
    std::istringstream in(audit);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("COUNT ", 0) != 0)
            continue;
        std::istringstream words(line);
        std::string count, type, layer;
        words >> count >> type >> layer;
        layers.insert(layer);
    }
    return layers;
}

const CGLLStr* Label(const CGraph& g)
{
    for (const CGEle* e : g.GetChildren())
        if (const CGLLStr* s = dynamic_cast<const CGLLStr*>(e))
            return s;
    return nullptr;
}

} // namespace

using LinkBanEPDrawTest = JointTest;

TEST_F(LinkBanEPDrawTest, FaceOnThePlateItsPartsDimensionsAndBoltLabel)
{
    CLinkBanEP p = Drawn();
    for (int mode : {0, 3}) {
        CPtr<CGraph> g = PlateGraph();
        p.OutputGraph(g, mode, 0, false, false);
        EXPECT_EQ(g->GetCurLayer()->GetName(), "Pannel");
        std::map<std::string, int> n = CountByLayer(*g);
        // Two crosses of two lines for each of the four bolt rows.
        EXPECT_EQ(n["GEle.GLine Axis"], 16) << mode;
        // Outline 4, two flanges 8, two stiffener halves 8, the web 4.
        EXPECT_EQ(n["GEle.GLine Pannel"], 24) << mode;
        EXPECT_GT(n["GEle.Dim Dim"], 10) << mode;
        const CGLLStr* label = Label(*g);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetText(), CString::Formatted("8M20孔Φ%g", p.BoltGroup().Bolt().Getdo().toD()));
        // Anchored at the first bolt row, a quarter of the flange left.
        EXPECT_EQ(label->GetPt(), CPt2D(-50, 200 + 90 - 45));

        const std::string audit = AuditDxf(*g);
        EXPECT_TRUE(sectest::Has(audit, "ERRORS 0")) << audit;
        EXPECT_TRUE(sectest::Has(audit, "FIXES 0")) << audit;
        for (const std::string& layer : AuditedLayers(audit))
            EXPECT_TRUE(layer == "Pannel" || layer == "Dim" || layer == "Axis" || layer == "Text") << layer;
    }

    // The current part is highlighted: the bolt row at index 2.
    CPtr<CGraph> g = PlateGraph();
    p.OutputGraph(g, 0, 0, false, false);
    int green = 0;
    for (const CGLine* l : Lines(*g))
        if (l->GetColor() == 0x00FF00)
            ++green;
    EXPECT_EQ(green, 4);
}

TEST_F(LinkBanEPDrawTest, EdgeOnTheAxesRunThroughOneOrTwoPlates)
{
    CLinkBanEP p = Drawn();
    struct Case {
        int mode;
        bool single;
        int pannel;
    };
    // The plate 4, the stiffener 4 and, behind a second plate, its mirror 4.
    for (const Case& c : {Case{3, false, 12}, Case{4, false, 8}, Case{0, true, 8}}) {
        CPtr<CGraph> g = PlateGraph();
        p.OutputGraph(g, c.mode, 1, false, c.single);
        std::map<std::string, int> n = CountByLayer(*g);
        EXPECT_EQ(n["GEle.GLine Axis"], 4) << c.mode;
        EXPECT_EQ(n["GEle.GLine Pannel"], c.pannel) << c.mode;
        EXPECT_EQ(n["GEle.GLLStr Text"], c.mode != 0 ? 1 : 0) << c.mode;
        const CReal e = LEleTextHeight(*g);
        const double reach = c.mode == 4 || c.single ? 10 + e.toD() : 30 + e.toD();
        for (const CGLine* l : Lines(*g)) {
            if (l->GetLayer()->GetName() != "Axis")
                continue;
            EXPECT_NEAR(std::fabs((l->GetEdPt().x - l->GetStPt().x).toD()), 10 + e.toD() + reach, 1e-9);
        }
        const std::string audit = AuditDxf(*g);
        EXPECT_TRUE(sectest::Has(audit, "ERRORS 0")) << audit;
    }
}

TEST_F(LinkBanEPDrawTest, APlateThatDoesNotExistDrawsNothingAndTheRectangleOnlyEdgeOn)
{
    CLinkBanEP p = Drawn();
    CPtr<CGraph> g = PlateGraph();
    p.OutputGraphRect(g, 0, 0, false);
    EXPECT_TRUE(g->GetChildren().empty());
    p.OutputGraphRect(g, 0, 1, false);
    EXPECT_EQ(CountByLayer(*g)["GEle.GLine Pannel"], 4);

    g = JointGraph();
    g->SetCurLayer(CString("Dim"));
    p.OutputGraphRect(g, 0, 1, false);
    EXPECT_EQ(g->GetCurLayer()->GetName(), "Dim");
    EXPECT_EQ(CountByLayer(*g)["GEle.GLine Pannel"], 4);

    p.SetExist(0);
    g = PlateGraph();
    p.OutputGraph(g, 3, 0, false, false);
    p.OutputGraph(g, 3, 1, false, false);
    p.OutputGraphRect(g, 0, 1, false);
    EXPECT_TRUE(g->GetChildren().empty());
}

TEST_F(LinkBanEPDrawTest, BoltsDrawnAtTheGaugeTheChecksTake)
{
    // The checks take the bolts at B1/4 either side of the web (the bolt
    // group's gauge B1/2, e_w = B1/4 - tw/2): 125 apart on a 250 flange.
    for (double B1 : {200.0, 250.0}) {
        SCOPED_TRACE(B1);
        const CLine axis(0, 0, 6000, 0);
        CLinkSecI end;
        end.SetAxial(true);
        end.SetSec(ISection(500, B1, 16, 16, 10), &axis);
        CLinkBanEP p;
        p.SetSBan(34, CPtr<CMatSteel>());
        p.BoltGroup().Bolt() = BoltOf(4, 24, 5);
        p.SetLine(CLine(0, -250, 0, 250));
        p.AddPart(CLinkBanEP::PART_FLANGE, 8, 16);
        p.AddPart(CLinkBanEP::PART_BOLT, 58);
        p.AddPart(CLinkBanEP::PART_BOLT, 368);
        p.AddPart(CLinkBanEP::PART_FLANGE, 58, 16);
        p.Generate(end, 1, true);
        const std::vector<double> cols = p.BoltGroup().GetColPos();
        ASSERT_EQ(cols.size(), 2u);
        EXPECT_EQ(cols[1] - cols[0], B1 / 2.0);

        CPtr<CGraph> g = PlateGraph();
        p.OutputGraph(g, 3, 0, false, false);
        std::set<double> xs;
        for (const CGLine* l : Lines(*g))
            if (l->GetLayer()->GetName() == "Axis" && l->GetStPt().x == l->GetEdPt().x)
                xs.insert(l->GetStPt().x.toD());
        EXPECT_EQ(xs, (std::set<double>{-B1 / 4.0, B1 / 4.0}));
        const std::string audit = AuditDxf(*g);
        EXPECT_TRUE(sectest::Has(audit, "ERRORS 0")) << audit;
        EXPECT_TRUE(sectest::Has(audit, "FIXES 0")) << audit;
    }
}

// The bolts stand B1/4 either side of the web: on a 198 flange that is 49.5,
// which the dimension style wrote as "50", so that the chain under the plate
// read 50 50 50 50 under the flange's 198 and the book's "2个×99mm". The
// chain keeps the half millimetre (ezdxf reads the texts back), gives the
// gauge 99 the book gives in one, so that no two of its texts overlap, and
// its parts add up to the flange.
TEST_F(LinkBanEPDrawTest, ChainUnderThePlateAddsUpToTheFlange)
{
    const CLine axis(0, 0, 6000, 0);
    CLinkSecI end;
    end.SetAxial(true);
    end.SetSec(ISection(396, 198, 14, 14, 9), &axis);
    CLinkBanEP p;
    p.SetSBan(20, CPtr<CMatSteel>());
    p.BoltGroup().Bolt() = BoltOf(4, 20, 5);
    p.SetLine(CLine(0, -198, 0, 198));
    p.AddPart(CLinkBanEP::PART_FLANGE, 8, 14);
    p.AddPart(CLinkBanEP::PART_BOLT, 50);
    p.AddPart(CLinkBanEP::PART_BOLT, 280);
    p.AddPart(CLinkBanEP::PART_FLANGE, 50, 14);
    p.Generate(end, 1, true);
    CPtr<CGraph> g = PlateGraph();
    p.OutputGraph(g, 3, 0, false, false);

    const qdtest::CTempFolder scratch("qd-joint-");
    const std::string dir = scratch.Path();
    const std::string path = dir + "/chain.dxf";
    {
        CDXFOut out;
        ASSERT_EQ(out.InitialDXFFile(CDXFOut::GetTemplatePath(), path.c_str()), 0);
        g->DXFOut(out);
        ASSERT_TRUE(out.EndOutput());
    }
    const std::string texts = qdtest::RunTestScript("dxf_texts.py", path);
    // The dimension texts below the plate by rows: the lowest the plate's
    // overall width, the one above it the chain across the bolts.
    std::map<double, std::vector<std::pair<double, std::string>>> rows;
    std::istringstream in(texts);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string layer, text;
        double x = 0.0, y = 0.0;
        words >> layer >> x >> y >> text;
        // (the vertical chains stand 6 text heights out, at ±699)
        if (layer == "Dim" && y < -198.0 && std::fabs(x) < 300.0)
            rows[y].push_back({x, text});
    }
    ASSERT_EQ(rows.size(), 2u) << texts;
    EXPECT_EQ(rows.begin()->second, (std::vector<std::pair<double, std::string>>{{199.0, "198"}})) << texts;
    std::vector<std::pair<double, std::string>> chain = std::next(rows.begin())->second;
    std::sort(chain.begin(), chain.end());
    std::vector<std::string> inner;
    for (const auto& [x, text] : chain)
        inner.push_back(text);
    EXPECT_EQ(inner, (std::vector<std::string>{"49.5", "99", "49.5"})) << texts;
}

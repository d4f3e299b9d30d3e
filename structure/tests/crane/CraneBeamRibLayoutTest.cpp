// The stiffener list along the span: the worked layouts of flat and
// protruding supports, middle and end bays and the three reduced-end forms,
// and the data that must neither hang nor divide by zero.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "CraneTestSupport.h"
#include "DXFOut.h"
#include "Output.h"
#include "StructTestUtil.h"
#include "codes/CodeTestSupport.h"

using cranetest::CraneBeamTest;
using cranetest::CraneProbe;
using cranetest::DefaultSpan;

namespace {

std::vector<double> Xs(const CraneProbe& d)
{
    std::vector<double> xs;
    for (const auto& r : d.m_Detail.m_Panels)
        xs.push_back(r.m_F.toD());
    return xs;
}

} // namespace

TEST_F(CraneBeamTest, StiffenerLayoutOfTheDefaultSpan)
{
    CraneProbe d;
    DefaultSpan(d);
    const std::vector<double> middle = {50, 1500, 3000, 4500, 6000, 7500, 9000, 10500, 11950};
    EXPECT_EQ(Xs(d), middle);
    int first = -9, last = -9;
    d.m_Detail.GetRibNumber(first, last);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 8);
    // Support plates reach the bottom flange, intermediate ones stop c short.
    const double yF = 20 - 500;
    EXPECT_EQ(d.m_Detail.m_Panels[0].m_M.toD(), yF);
    EXPECT_EQ(d.m_Detail.m_Panels[1].m_M.toD(), yF + d.m_Detail.m_HRibGap.toD());

    d.m_Detail.m_nBayType = 1;
    d.m_Detail.GetRibPos();
    std::vector<double> xs = Xs(d);
    ASSERT_GE(xs.size(), 3u);
    EXPECT_EQ(std::vector<double>(xs.end() - 3, xs.end()), (std::vector<double>{10500, 11400, 11837}));

    // End bay with protruding supports: the column stiffener and the
    // protruding plate at the end, no end stiffener.
    d.m_Detail.m_nSupport = 1;
    d.m_Detail.GetRibPos();
    const double tP = d.m_Detail.GetPRib()->GetT().toD();
    xs = Xs(d);
    EXPECT_EQ(xs.front(), 5 + tP / 2);
    EXPECT_EQ(std::vector<double>(xs.end() - 2, xs.end()), (std::vector<double>{11400, 12000 - 5 - tP / 2}));
    EXPECT_EQ(d.m_Detail.m_Panels.back().m_M.toD(), yF - 20 - d.m_Detail.m_PRibExt.toD());

    // Support type 2 in a middle bay: protruding left, flat right.
    d.m_Detail.m_nSupport = 2;
    d.m_Detail.m_nBayType = 0;
    d.m_Detail.GetRibPos();
    EXPECT_EQ(Xs(d).front(), 5 + tP / 2);
    EXPECT_EQ(Xs(d).back(), 11950);
    EXPECT_EQ(d.m_Detail.m_Panels.back().m_V.toD(), d.m_Detail.GetFRib()->GetT().toD());
}

TEST_F(CraneBeamTest, StiffenerLayoutOfReducedEnds)
{
    CraneProbe d;
    DefaultSpan(d);
    d.m_Detail.m_bVarEnd = 1;
    d.m_Detail.m_EndH = 600;
    const double tH = d.m_Detail.GetHRib()->GetT().toD();
    const double yE = 500 - 600 + 20, c = d.m_Detail.m_HRibGap.toD();

    // Right-angle step at sd: the step stiffener, then the first multiple of
    // a more than a plate beyond it.
    d.m_Detail.m_nEndType = 1;
    d.m_Detail.m_EndL2 = 1500;
    d.m_Detail.m_HRibA = 700;
    d.m_Detail.GetRibPos();
    ASSERT_GE(d.m_Detail.m_Panels.size(), 3u);
    EXPECT_EQ(d.m_Detail.m_Panels[1].m_F.toD(), 1505);
    EXPECT_EQ(d.m_Detail.m_Panels[2].m_F.toD(), 2100);
    int first = 0, last = 0;
    d.m_Detail.GetRibNumber(first, last);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, static_cast<int>(d.m_Detail.m_Panels.size()) - 2);

    // Arc step: the lower end follows the arc of radius r.
    d.m_Detail.m_nEndType = 2;
    d.m_Detail.m_EndL1 = 500;
    d.m_Detail.m_HRibA = 1500;
    d.m_Detail.GetRibPos();
    ASSERT_GE(d.m_Detail.m_Panels.size(), 2u);
    EXPECT_EQ(d.m_Detail.m_Panels[1].m_F.toD(), 1500);
    const double h = 500 - std::sqrt(500.0 * 500 - 495.0 * 495);
    EXPECT_NEAR(h, 429.47, 0.005);
    EXPECT_NEAR(d.m_Detail.m_Panels[1].m_M.toD(), yE + c - h, 1e-9);
    // Mid-span stiffeners stand on the full-height web.
    EXPECT_NEAR(d.m_Detail.m_Panels[4].m_M.toD(), yE + c - 400, 1e-9);

    // Taper from su to sd: a stiffener half-way down the slope rises by half.
    d.m_Detail.m_nEndType = 0;
    d.m_Detail.m_EndL1 = 500;
    d.m_Detail.m_EndL2 = 2500;
    d.m_Detail.m_HRibA = 1505 + tH / 2;
    d.m_Detail.GetRibPos();
    ASSERT_GE(d.m_Detail.m_Panels.size(), 3u);
    EXPECT_EQ(d.m_Detail.m_Panels[1].m_F.toD(), 505 - tH / 2);
    EXPECT_EQ(d.m_Detail.m_Panels[1].m_M.toD(), yE);
    EXPECT_NEAR(d.m_Detail.m_Panels[2].m_F.toD(), 1505 + tH / 2, 1e-9);
    EXPECT_NEAR(d.m_Detail.m_Panels[2].m_M.toD(), yE + c - 400 * (1000 + tH / 2) / 2000, 1e-9);
}

// Spacings of nothing or below a millimetre place no intermediate
// stiffeners (they would never end), and a taper whose sd does not exceed
// su steps at su instead of dividing by zero: the support and end records
// stay, and every level is finite.
TEST_F(CraneBeamTest, StiffenerLayoutOfDegenerateData)
{
    for (double a : {0.0, -100.0, 0.5}) {
        for (int bay : {0, 1}) {
            CraneProbe d;
            DefaultSpan(d);
            d.m_Detail.m_HRibA = a;
            d.m_Detail.m_nBayType = bay;
            d.m_Detail.GetRibPos();
            EXPECT_EQ(d.m_Detail.m_Panels.size(), bay == 0 ? 2u : 3u) << a;
        }
    }
    for (double sd : {500.0, 500.0005, 300.0}) {
        CraneProbe d;
        DefaultSpan(d);
        d.m_Detail.m_bVarEnd = 1;
        d.m_Detail.m_nEndType = 0;
        d.m_Detail.m_EndH = 600;
        d.m_Detail.m_EndL1 = 500;
        d.m_Detail.m_EndL2 = sd;
        d.m_Detail.m_HRibA = 300;
        d.m_Detail.GetRibPos();
        const double yE = 500 - 600 + 20, c = d.m_Detail.m_HRibGap.toD();
        for (size_t i = 1; i + 1 < d.m_Detail.m_Panels.size(); ++i) {
            const auto& r = d.m_Detail.m_Panels[i];
            ASSERT_TRUE(std::isfinite(r.m_M.toD()));
            const double x = r.m_F.toD();
            if (i == 1 || i + 2 == d.m_Detail.m_Panels.size())
                continue; // the two plates at su
            // Beyond su the web has its full height; before it the end height.
            EXPECT_EQ(r.m_M.toD(), x > 505 && x < 11495 ? yE + c - 400 : yE + c) << sd << " at " << x;
        }
    }
    // An empty list has no first or last record: the indices say so.
    CraneProbe d;
    d.m_Detail.m_Panels.clear();
    int first = 0, last = 0;
    d.m_Detail.GetRibNumber(first, last);
    EXPECT_LT(last, first);
}

namespace {

// The transverse stiffeners of the stiffener drawing (the elevation the
// stiffener page writes as DXF), read back by ezdxf: each is a pair of
// vertical lines longer than half the beam that stop short of its top,
// centred on the stiffener. Positions in model mm, from the flange's ends
// as drawn (the lines reaching the top) at xl and xr.
std::vector<double> DrawnStiffeners(const CCraneBeamDesign& d, double xl, double xr)
{
    qdtest::CTempFolder dir;
    const std::string path = dir.File("ribs.dxf");
    CDXFOut out;
    CPtr<CGraph> graph = d.m_Drawing.OutputGraph(1, 3, false, CString());
    if (!graph || out.InitialDXFFile(CDXFOut::GetTemplatePath(), path.c_str()) != 0)
        return {};
    graph->DXFOut(out);
    if (!out.EndOutput())
        return {};
    struct V {
        double x, y0, y1;
    };
    std::vector<V> lines;
    for (const std::string& line : structtest::PythonScriptLines(R"PY(
import sys
from ezdxf import recover
doc, auditor = recover.readfile(sys.argv[1])
def walk(entities):
    for e in entities:
        t = e.dxftype()
        if t in ("INSERT", "DIMENSION"):
            walk(e.virtual_entities())
        elif t == "LINE" and e.dxf.layer in ("Beam", "BeamDot"):
            s, f = e.dxf.start, e.dxf.end
            if abs(s[0] - f[0]) < 1e-6:
                print("V", s[0], min(s[1], f[1]), max(s[1], f[1]))
walk(doc.modelspace())
)PY",
                                                                 path)) {
        std::istringstream in(line);
        std::string key;
        V v{};
        if (in >> key >> v.x >> v.y0 >> v.y1 && key == "V")
            lines.push_back(v);
    }
    // The beam's top: the outline and the flange ends reach it, no
    // stiffener does; the outline's ends are the flange's ends.
    double top = -1e300, bottom = 1e300;
    for (const V& v : lines) {
        top = std::max(top, v.y1);
        bottom = std::min(bottom, v.y0);
    }
    double left = 1e300, right = -1e300;
    std::vector<V> ribs;
    for (const V& v : lines) {
        if (v.y1 > top - 1e-6) {
            left = std::min(left, v.x);
            right = std::max(right, v.x);
        } else if (v.y1 - v.y0 > 0.5 * (top - bottom)) {
            ribs.push_back(v);
        }
    }
    std::sort(ribs.begin(), ribs.end(), [](const V& a, const V& b) { return a.x < b.x; });
    std::vector<double> at;
    const double scale = (xr - xl) / (right - left);
    for (size_t i = 0; i + 1 < ribs.size(); i += 2)
        at.push_back(xl + ((ribs[i].x + ribs[i + 1].x) * 0.5 - left) * scale);
    return at;
}

// The panel lengths a and the numerals the panel report's rows name, in
// the report's order.
void ReportedPanels(CCraneBeamDesign& d, std::vector<double>& lengths, std::vector<std::string>& names)
{
    const std::string text = codetest::TextBook([&](COutput& o) { d.OutputPS(&o); });
    const std::string key = "的横向加劲肋间距为：a=";
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1))
        lengths.push_back(std::strtod(text.c_str() + at + key.size(), nullptr));
    for (const CResultInfo& r : d.m_results) {
        const std::string item = r.m_strItem.str();
        const std::string head = "区格", tail = "局稳强度比";
        if (item.rfind(head, 0) == 0 && item.size() > head.size() + tail.size() &&
            item.compare(item.size() - tail.size(), tail.size(), tail) == 0)
            names.push_back(item.substr(head.size(), item.size() - head.size() - tail.size()));
    }
}

} // namespace

// The web panels the local stability check examines are the panels the
// stiffener drawing lays, in a middle bay and in an end bay (where the last
// stiffeners stand over the column support, e − … from the end, and at the
// end stiffener d from the end): each panel's length is the distance of two
// neighbouring stiffeners as ezdxf reads them from the DXF, and the rows
// name the panels Ⅰ, Ⅱ, … from the left as the drawing numbers them.
TEST_F(CraneBeamTest, PanelCheckExaminesThePanelsTheDrawingLays)
{
    for (int bay : {0, 1}) {
        SCOPED_TRACE(bay);
        CraneProbe d;
        d.m_Detail.m_nBayType = bay;
        d.Design();
        // The flange runs between the protruding plates, up to a flat
        // support's end.
        const double tP = d.m_Detail.GetPRib()->GetT().toD();
        const double xl = d.m_Detail.m_EndOff.toD() + (d.m_Detail.m_nSupport != 0 ? tP : 0.0);
        const double xr = (d.m_Input.m_Span - d.m_Detail.m_EndOffA).toD() - (d.m_Detail.m_nSupport == 1 ? tP : 0.0);
        const std::vector<double> drawn = DrawnStiffeners(d, xl, xr);
        ASSERT_GE(drawn.size(), 3u);
        std::vector<double> lengths;
        std::vector<std::string> names;
        ReportedPanels(d, lengths, names);
        ASSERT_EQ(lengths.size(), drawn.size() - 1);
        // With a longitudinal stiffener each panel has two rows: its part
        // above the stiffener (压区) and below it (拉区).
        const std::vector<std::string> parts =
            d.m_Detail.m_bVRib ? std::vector<std::string>{"压区", "拉区"} : std::vector<std::string>{""};
        ASSERT_EQ(names.size(), (drawn.size() - 1) * parts.size());
        for (size_t i = 0; i < lengths.size(); ++i) {
            EXPECT_NEAR(lengths[i], drawn[i + 1] - drawn[i], 0.5) << i;
            for (size_t k = 0; k < parts.size(); ++k)
                EXPECT_EQ(names[i * parts.size() + k],
                          CCraneBeamDesign::GetLatinNum(static_cast<int>(i)).str() + parts[k])
                    << i;
        }
        if (bay == 1) {
            // The end bay's last two panels: to the column support and on to
            // the end stiffener.
            EXPECT_NEAR(drawn[drawn.size() - 2], (d.m_Input.m_Span - d.m_Detail.m_ColOff).toD(), 0.5);
            EXPECT_NEAR(drawn.back(), (d.m_Input.m_Span - d.m_Detail.m_EndRibD).toD(), 0.5);
        }
    }
}

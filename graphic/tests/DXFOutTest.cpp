// DXF output, checked with an independent reader (ezdxf): the file must
// load without audit errors or fixes, with the expected entities per layer,
// arcs in degrees and Chinese text intact.
#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <fstream>
#include <map>
#include <sstream>

#include "DXFDrawing.h"
#include "DXFInput.h"
#include "DXFOut.h"
#include "Donut.h"
#include "DrawTestSupport.h"
#include "GArc.h"
#include "GCircle.h"
#include "GLine.h"
#include "GSeqCircle.h"
#include "Graph.h"
#include "PolyLine.h"
#include "Region.h"
#include "Vex.h"

namespace {

const char* const kReader = R"PY(
import sys
from collections import Counter
from ezdxf import recover
doc, auditor = recover.readfile(sys.argv[1])
print("ERRORS", len(auditor.errors))
print("FIXES", len(auditor.fixes))
for e in auditor.errors + auditor.fixes:
    print("ISSUE", e.message)
msp = doc.modelspace()
for (t, l), n in sorted(Counter((e.dxftype(), e.dxf.layer) for e in msp).items()):
    print("COUNT", t, l, n)
for e in msp:
    t = e.dxftype()
    if t == "ARC":
        print("ARC", round(e.dxf.start_angle, 6), round(e.dxf.end_angle, 6))
    elif t == "TEXT":
        print("TEXT", e.dxf.halign, e.dxf.valign, round(e.dxf.height, 6), e.dxf.text)
    elif t == "ELLIPSE":
        print("ELLIPSE", round(e.dxf.ratio, 6), round(e.dxf.major_axis.x, 6), round(e.dxf.major_axis.y, 6))
    elif t == "LWPOLYLINE":
        print("DONUT", round(e.dxf.const_width, 6), [tuple(round(v, 6) for v in p[:2]) for p in e.get_points("xy")])
    elif t == "CIRCLE":
        print("CIRCLE", round(e.dxf.center.x, 6), round(e.dxf.center.y, 6), round(e.dxf.radius, 6))
for l in doc.layers:
    print("LAYER", l.dxf.name, l.dxf.color)
    lt = l.dxf.linetype
    dashes = doc.linetypes.get(lt).simplified_line_pattern() if lt in doc.linetypes else []
    print("LINETYPE", l.dxf.name, " ".join([lt] + ["%g" % d for d in dashes]))
)PY";

struct SReading {
    int errors = -1, fixes = -1;
    std::map<std::string, int> counts; // "TYPE layer" -> n
    std::vector<std::string> lines;
    bool Has(const std::string& line) const
    {
        for (const auto& l : lines)
            if (l == line)
                return true;
        return false;
    }
};

SReading ReadWithEzdxf(const qdtest::CTempFolder& dir, const std::string& dxf)
{
    const std::string script = dir.File("reader.py");
    std::ofstream(script) << kReader;
    SReading r;
    std::istringstream out(qdtest::RunCommand("/usr/bin/python3 '" + script + "' '" + dxf + "' 2>&1"));
    for (std::string line; std::getline(out, line);) {
        r.lines.push_back(line);
        std::istringstream is(line);
        std::string tag;
        is >> tag;
        if (tag == "ERRORS")
            is >> r.errors;
        else if (tag == "FIXES")
            is >> r.fixes;
        else if (tag == "COUNT") {
            std::string type, layer;
            int n = 0;
            is >> type >> layer >> n;
            r.counts[type + " " + layer] = n;
        }
    }
    return r;
}

CPolyLine DxfSquare(double x0, double y0, double s)
{
    CPolyLine p;
    p.AddFirstLine(CPt2D(x0, y0), CPt2D(x0 + s, y0));
    p.AddNextLine(CPt2D(x0 + s, y0 + s));
    p.AddNextLine(CPt2D(x0, y0 + s));
    p.AddCloseLine();
    return p;
}

} // namespace

TEST(DXFOut, DrawingWithEveryElementReadsCleanly)
{
    CGraph g;
    g.AddLayer(CLayer("钢梁", 0x0000FF, 0, 0.15));
    g.AddLayer(CLayer("轮廓", 0x00FF00, 0, 0.3));
    CGMani* mani = g.GetMani();

    mani->AddLine(CPt2D(0, 0), CPt2D(100, 50));
    mani->Add(CGEllipse(CPt2D(50, 50), 20.0, 10.0));
    mani->Add(CGCircle(CPt2D(10, 10), 5.0));
    mani->Add(CGArc(CPt2D(0, 0), 10.0, PI / 2, PI));
    mani->Add(CVex(CPt2D(3, 4)));
    {
        CGBlock blk;
        mani->Add(blk);
    }

    mani->SetCurLayer(CString("钢梁"));
    CGEnv::Inst().SetFillMode(1);
    mani->Add(CGCircle(CPt2D(200, 10), 5.0));
    mani->Add(CDonut(CPt2D(200, 50), 10.0, 4.0));
    CGEnv::Inst().SetFillMode(0);
    // Off whole millimetres: the outline circles keep their real values.
    mani->Add(CDonut(CPt2D(100.4, 50.6), 10.0, 5.0));

    mani->SetCurLayer(CString("轮廓"));
    {
        CPolyLine p;
        p.AddFirstLine(CPt2D(0, 100), CPt2D(40, 100));
        p.AddNextLine(CPt2D(40, 130));
        p.AddNextArc(CPt2D(20, 130), 20.0, PI, 0);
        p.AddCloseLine();
        mani->Add(p);
        CRegion r(DxfSquare(100, 100, 50));
        r.AddPolygonInner(DxfSquare(120, 120, 10));
        mani->Add(r);
        mani->Add(CGSeqCircle(CPt2D(300, 100), 10.0, 6));
    }
    mani->ResetCurLayer();

    qdtest::CTempFolder dir;
    const std::string path = dir.File("全部.dxf");
    CDXFOut out;
    ASSERT_EQ(out.InitialDXFFile(CDXFOut::GetTemplatePath(), path.c_str()), 0) << out.GetLastError();
    g.DXFOut(out);
    out.SetCurrentLayer("钢梁");
    out.SetText(5.0, 30.0);
    out.SetTextAlign(6);
    out.TextOutA(10, 20, "中文标注 M20");
    ASSERT_TRUE(out.EndOutput()) << out.GetLastError();

    const SReading r = ReadWithEzdxf(dir, path);
    for (const auto& l : r.lines)
        if (l.rfind("ISSUE", 0) == 0)
            ADD_FAILURE() << l;
    EXPECT_EQ(r.errors, 0);
    EXPECT_EQ(r.fixes, 0);
    const std::map<std::string, int> expected = {
        {"LINE 0", 1},      {"ELLIPSE 0", 1}, {"CIRCLE 0", 1},          {"ARC 0", 1},    {"LWPOLYLINE 钢梁", 2},
        {"CIRCLE 钢梁", 2}, {"TEXT 钢梁", 1}, {"LINE 轮廓", 3 + 8 + 6}, {"ARC 轮廓", 1},
    };
    EXPECT_EQ(r.counts, expected);
    EXPECT_TRUE(r.Has("ARC 90.0 180.0"));
    EXPECT_TRUE(r.Has("ARC 0.0 180.0"));
    EXPECT_TRUE(r.Has("ELLIPSE 0.5 20.0 0.0"));
    // Centred and hung from its point: height 5 x 0.8.
    EXPECT_TRUE(r.Has("TEXT 1 3 4.0 中文标注 M20"));
    EXPECT_TRUE(r.Has("CIRCLE 100.4 50.6 10.0"));
    EXPECT_TRUE(r.Has("CIRCLE 100.4 50.6 5.0"));
    // A filled circle is a disc: the polyline runs at half the radius, as wide as the radius.
    EXPECT_TRUE(r.Has("DONUT 5.0 [(197.5, 10.0), (202.5, 10.0)]"));
    EXPECT_TRUE(r.Has("DONUT 6.0 [(193.0, 50.0), (207.0, 50.0)]"));
    EXPECT_TRUE(r.Has("LAYER 钢梁 1"));
    EXPECT_TRUE(r.Has("LAYER 轮廓 3"));
}

TEST(DXFOut, FailuresAreReported)
{
    qdtest::CTempFolder dir;
    CDXFOut missing;
    EXPECT_EQ(missing.InitialDXFFile(dir.File("none.dxf").c_str(), dir.File("out.dxf").c_str()), 1);
    EXPECT_FALSE(missing.GetLastError().IsEmpty());
    EXPECT_FALSE(missing.EndOutput());

    CDXFOut unwritable;
    ASSERT_EQ(unwritable.InitialDXFFile(CDXFOut::GetTemplatePath(), dir.File("no/such/dir/out.dxf").c_str()), 0);
    unwritable.MoveTo(0, 0);
    unwritable.LineTo(1, 1);
    EXPECT_FALSE(unwritable.EndOutput());
    EXPECT_FALSE(unwritable.GetLastError().IsEmpty());
}

// An entity whose point or size is not a finite number is left out and
// counted in the export's message; what is written reads cleanly.
TEST(DXFOut, NonFiniteEntitiesAreLeftOutAndCounted)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    qdtest::CTempFolder dir;
    CDXFOut out;
    ASSERT_EQ(out.InitialDXFFile(CDXFOut::GetTemplatePath(), dir.File("nf.dxf").c_str()), 0);
    out.MoveTo(0.0, 0.0);
    out.LineTo(10.0, 0.0);             // written
    out.Ellipse(0.0, 0.0, 20.0, 10.0); // written
    out.Ellipse(0.0, 0.0, inf, 10.0);  // an ellipse of infinite axis
    out.LineTo(nan, 5.0);              // a line to a point of NaN
    out.LineTo(20.0, 0.0);             // ...and the one from it
    out.Arc(0.0, 0.0, inf, 0.0, PI);
    out.Arc(-inf, -10.0, 10.0, 10.0, 0.0, 10.0, -10.0, 0.0);
    out.Donut(0.0, 0.0, nan, 1.0);
    out.Line3D(CPt3D(0, 0, 0), CPt3D(1, 2, inf));
    out.SetText(CReal(inf), CReal(0.0));
    out.TextOutA(0.0, 0.0, "高");
    EXPECT_EQ(out.GetLeftOutCount(), 8);
    EXPECT_EQ(out.GetExportMessage(), CString("输出完毕！有8个图元的坐标或尺寸不是有限数值，未写入。"));
    ASSERT_TRUE(out.EndOutput()) << out.GetLastError();
    const SReading r = ReadWithEzdxf(dir, dir.File("nf.dxf"));
    EXPECT_EQ(r.errors, 0);
    EXPECT_EQ(r.fixes, 0);
    EXPECT_EQ(r.counts.size(), 2u);
    EXPECT_EQ(r.counts.at("LINE 0"), 1);
    EXPECT_EQ(r.counts.at("ELLIPSE 0"), 1);

    CDXFOut clean;
    ASSERT_EQ(clean.InitialDXFFile(CDXFOut::GetTemplatePath(), dir.File("clean.dxf").c_str()), 0);
    EXPECT_EQ(clean.GetExportMessage(), CString("输出完毕！"));
}

// A layer drawn dotted or dash-dot on screen (a switched-off bar) keeps a
// broken line type in the file; solid layers stay continuous. ezdxf reads
// each layer's line type and its dash pattern, and the file audits clean.
TEST(DXFOut, LayersKeepTheirBrokenLineTypes)
{
    CGraph g;
    g.AddLayer(CLayer("Solid", 0x00FFFF, 0, 0.15));
    g.AddLayer(CLayer("Dotted", 0x00FFFF, 1, 0.15));
    g.AddLayer(CLayer("DashDot", 0x00FFFF, 2, 0.15));
    CGMani* mani = g.GetMani();
    for (const char* layer : {"Solid", "Dotted", "DashDot"}) {
        mani->SetCurLayer(CString(layer));
        mani->AddLine(CPt2D(0, 0), CPt2D(6000, 0));
    }
    mani->ResetCurLayer();
    qdtest::CTempFolder dir;
    const std::string path = dir.File("linetypes.dxf");
    CDXFOut out;
    ASSERT_EQ(out.InitialDXFFile(CDXFOut::GetTemplatePath(), path.c_str()), 0) << out.GetLastError();
    g.DXFOut(out);
    ASSERT_TRUE(out.EndOutput()) << out.GetLastError();
    const SReading r = ReadWithEzdxf(dir, path);
    EXPECT_EQ(r.errors, 0);
    EXPECT_EQ(r.fixes, 0);
    EXPECT_TRUE(r.Has("LINETYPE Solid Continuous"));
    EXPECT_TRUE(r.Has("LINETYPE Dotted DASHED 100 50"));
    EXPECT_TRUE(r.Has("LINETYPE DashDot DASHDOT 100 25 0 25"));
    EXPECT_EQ(r.counts.at("LINE Dotted"), 1);
}

TEST(DXFOut, Mappings)
{
    struct {
        uint32_t color;
        int index;
    } colors[] = {{0x000000, 7}, {0xFFFFFF, 7}, {0x0000FF, 1}, {0x00FFFF, 2}, {0x00FF00, 3},     {0xFFFF00, 4},
                  {0xFF0000, 5}, {0xFF00FF, 6}, {0x808080, 8}, {0xC0C0C0, 9}, {0xFFFFFFFF, 256}, {0x0080FF, 3}};
    for (const auto& c : colors)
        EXPECT_EQ(CDXFOut::ColorFromWtoA(c.color, 3), c.index) << std::hex << c.color;

    struct {
        unsigned flags;
        int h, v;
    } aligns[] = {{0, 0, 3}, {2, 2, 3}, {6, 1, 3}, {8, 0, 1}, {10, 2, 1}, {14, 1, 1}};
    for (const auto& a : aligns) {
        int h = -1, v = -1;
        CDXFOut::TextAlignFromWtoA(a.flags, h, v);
        EXPECT_EQ(h, a.h) << a.flags;
        EXPECT_EQ(v, a.v) << a.flags;
    }

    EXPECT_EQ(CDXFInput::ColorFromAtoW(7), 0xFFFFFFu);
    EXPECT_EQ(CDXFInput::ColorFromAtoW(0), 0xFFFFFFu);
    EXPECT_EQ(CDXFInput::ColorFromAtoW(256), 0xFFFFFFFFu);
    EXPECT_EQ(CDXFInput::ColorFromAtoW(1), 0x0000FFu);
    unsigned h = 9, v = 9;
    CDXFInput::TextAlignFromAtoW(2, 3, h, v);
    EXPECT_EQ(h, 2u);
    EXPECT_EQ(v, 0u);
    CDXFInput in;
    EXPECT_FALSE(in.ReadFile("/nonexistent.dxf"));
}

TEST(DXFOut, WriterGeometry)
{
    CDXFDrawing d;
    std::ifstream f(CDXFOut::GetTemplatePath().str());
    ASSERT_TRUE(f.good());
    qdtest::CTempFolder dir;
    CDXFOut out;
    ASSERT_EQ(out.InitialDXFFile(CDXFOut::GetTemplatePath(), dir.File("g.dxf").c_str()), 0);
    out.Arc(0.0, 0.0, 10.0, PI / 2, PI);
    out.Arc(-10.0, -10.0, 10.0, 10.0, 0.0, 10.0, -10.0, 0.0);
    out.Ellipse(0.0, 0.0, 20.0, 10.0);
    out.Ellipse(0.0, 0.0, 20.0, 20.0);
    CRect rc(10, 0, 0, 5);
    out.RectangleSolid(rc);
    EXPECT_EQ(rc, CRect(0, 0, 10, 5));
    const CPoint pts[5] = {CPoint(0, 0), CPoint(4, 0), CPoint(5, 3), CPoint(2, 5), CPoint(-1, 3)};
    out.Solid(pts, 5);
    out.Line3D(CPt3D(0, 0, 0), CPt3D(1, 2, 3));
    out.SetColor(0x0000FF);
    EXPECT_EQ(out.GetColorIndex(), 1);
    out.SetColor(0x0080FF);
    EXPECT_EQ(out.GetColorIndex(), 1);
    ASSERT_TRUE(out.EndOutput());
    const SReading r = ReadWithEzdxf(dir, dir.File("g.dxf"));
    EXPECT_EQ(r.errors, 0);
    EXPECT_EQ(r.fixes, 0);
    EXPECT_EQ(r.counts.at("ARC 0"), 2);
    EXPECT_TRUE(r.Has("ARC 90.0 180.0"));
    EXPECT_EQ(r.counts.at("ELLIPSE 0"), 1);
    EXPECT_EQ(r.counts.at("CIRCLE 0"), 1);
    EXPECT_EQ(r.counts.at("SOLID 0"), 1 + 3);
    EXPECT_EQ(r.counts.at("LINE 0"), 1);
}

// The composite beam's book and drawing read back by independent readers:
// the Word book by python-docx, the DXF drawing by ezdxf; and the head's
// variants by slab kind and beam position.
#include "BookExpressions.h"
#include "ComBeamTestSupport.h"
#include "DrawingTexts.h"
#include "MarkClearance.h"
#include "Graph.h"
#include "GBlock.h"

using namespace combeamtest;

namespace {

// The design's book written as a Word file and read back by python-docx.
std::string WordBookText(Probe& d)
{
    structtest::BlankRasteriser raster;
    qdtest::CTempFolder dir;
    const std::string path = dir.File("book.docx");
    COutput out;
    if (!out.InitDevice(COutput::DEVICE_WORD, CString(path.c_str()), COutput::MODE_CREATE)) {
        ADD_FAILURE() << "no Word device";
        return std::string();
    }
    d.Output(&out);
    EXPECT_TRUE(out.Close()) << out.GetError().str();
    return structtest::PythonOutput(
        "import docx,sys; print('\\n'.join(p.text for p in docx.Document(sys.argv[1]).paragraphs))", path);
}

} // namespace

TEST_F(ComBeamTest, WordBookOpensInPythonDocx)
{
    Probe d;
    SetExample(d);
    d.Check();
    const std::string text = WordBookText(d);
    ASSERT_FALSE(text.empty());
    for (const char* piece :
         {"简支组合梁验算计算书", "设计依据：钢结构设计规范(GB 50017-2003)", "强度验算", "变形验算", "栓钉承载力验算",
          "界面受剪承载力验算", "施工阶段验算", "该简支组合梁采用完全抗剪连接设计"})
        EXPECT_NE(text.find(piece), std::string::npos) << piece;
    EXPECT_EQ(text.find("GB 50017-2001"), std::string::npos);
    EXPECT_EQ(text.find("nan"), std::string::npos);
    EXPECT_EQ(text.find("inf"), std::string::npos);
}

TEST_F(ComBeamTest, HeadVariantsBySlabAndPosition)
{
    Probe d;
    SetExample(d);
    const std::string cast = BookText([&](COutput* out) { d.OutputMainInfo(true, out); });
    EXPECT_NE(cast.find("混凝土标号："), std::string::npos);
    EXPECT_EQ(cast.find("板托高度:h"), std::string::npos);
    EXPECT_NE(cast.find("自定义外侧翼板计算宽度"), std::string::npos);
    d.SlabType = 1;
    d.HasHaunch = 1;
    const std::string deck = BookText([&](COutput* out) { d.OutputMainInfo(true, out); });
    EXPECT_EQ(deck.find("混凝土标号："), std::string::npos);
    EXPECT_EQ(deck.find("板托高度:h"), std::string::npos);
    EXPECT_NE(deck.find("压型钢楼板参数："), std::string::npos);
    EXPECT_NE(deck.find("梁顶不设板托，取：b"), std::string::npos);
    const std::string mid = BookText([&](COutput* out) { d.OutputFirst(out); });
    EXPECT_NE(mid.find("中级梁左侧"), std::string::npos);
    d.IsMidBeam = 0;
    const std::string edge = BookText([&](COutput* out) { d.OutputFirst(out); });
    EXPECT_NE(edge.find("边梁外侧"), std::string::npos);
    d.UserNv = 1;
    d.Nv = 0.0;
    const std::string studs = BookText([&](COutput* out) { d.OutputSecond(out); });
    EXPECT_NE(studs.find("栓钉抗剪承载力设计值由用户定义"), std::string::npos);
}

// The stud drawing as DXF passes ezdxf's audit with the five layers; a
// middle beam draws two symmetry lines, an edge beam one.
TEST_F(ComBeamTest, DrawingPassesTheDxfAudit)
{
    for (int slab : {0, 1, 2}) {
        Probe d;
        SetExample(d);
        if (slab == 1) {
            d.SlabType = 1;
            d.DeckDir = 0;
        } else if (slab == 2) {
            d.HasHaunch = 1;
            d.IsMidBeam = 0;
        }
        CPtr<CGraph> g = d.GetGraph(true, true, 2);
        ASSERT_TRUE(g);
        const structtest::SDxf dxf = structtest::ExportDxf(g);
        EXPECT_EQ(dxf.errors, 0) << slab;
        for (const char* layer : {"Sec", "Dim", "Ban", "Bar", "Pin"})
            EXPECT_TRUE(dxf.layers.count(layer)) << layer;
        // The drawing held by the caller stays valid after the next one.
        CPtr<CGraph> next = d.GetGraph(true, true, 1);
        EXPECT_NE(next.get(), g.get());
        EXPECT_EQ(structtest::ExportDxf(next).errors, 0) << slab;
    }
}

// The preview's proportion follows the drawing's size L (the larger of the
// composite depth and S1 + S0): 0.005 L, so that a text is about a
// sixtieth of the slab it labels. A power of ten of L made texts of 296 on
// a 3000 slab.
TEST_F(ComBeamTest, PreviewProportion)
{
    const struct {
        double S1, S0, slab, H, prop;
    } cases[] = {{2375, 2375, 150, 400, 23.75}, {400, 599, 100, 400, 4.995}, {300, 300, 80, 300, 3.0}};
    for (const auto& c : cases) {
        Probe d;
        d.S1 = c.S1;
        d.S0 = c.S0;
        d.SlabThick = c.slab;
        SetWeldedI(d, c.H, 200, 200, 8, 12, 12);
        EXPECT_NEAR(d.GetGraph(true, true, 1)->GetDrawProp().toD(), c.prop, 1e-9) << c.S1;
    }
}

// Every drawing of every slab kind, as CAD reads its DXF: no two texts
// overlap and each text is between 1/200 and 1/20 of the drawing's extent
// (every label overlapped at a text height of 296).
TEST_F(ComBeamTest, DrawingTextsAreReadable)
{
    structtest::CDrawingTextBatch drawings;
    std::vector<std::string> what;
    for (int slab : {0, 1, 2, 3}) {
        Probe d;
        SetExample(d);
        if (slab == 1) {
            d.SlabType = 1;
            d.DeckDir = 0;
        } else if (slab == 2) {
            d.HasHaunch = 1;
            d.IsMidBeam = 0;
            d.S1 = 600;
        } else if (slab == 3) {
            d.SlabType = 1;
            d.DeckDir = 1;
        }
        for (int kind : {1, 2}) {
            drawings.Add(d.GetGraph(true, true, kind));
            what.push_back(std::to_string(slab) + " " + std::to_string(kind));
        }
    }
    const std::vector<std::string> faults = drawings.TextFaults();
    for (size_t i = 0; i < faults.size(); ++i)
        EXPECT_EQ(faults[i], "") << what[i];
}

// Every drawing of designed beams as CAD reads it (dimensions exploded):
// no text overlaps another and no line crosses a text, the ticks and
// extension lines of its own dimension included. The stud chain's spacing
// ran through its ticks (2 studs 130 apart on a 200 flange, 128 apart on a
// 198 one), a chain of studs close to the flange's edges put its spacing
// over the edge distances' texts, and a flange width longer as text than
// as drawn (150 on an H300×150) hung under its line into the slab. Beams
// 6 m apart draw texts twice as large (they follow the drawing's size):
// the stud chain and the flange width take a row of their own, and b1's
// text no longer runs across the slab's end.
TEST_F(ComBeamTest, DesignedDrawingsKeepTheirTextsClear)
{
    const struct {
        const char* name;
        double H, B, tf, slab;
        int cols;
        double dist;
        int slabType, deckDir, haunch, mid;
        double spacing;
    } beams[] = {
        {"worked example", 400, 200, 12, 150, 2, 130, 0, 0, 0, 1, 3000},
        {"198 flange, studs 128 apart", 400, 198, 14, 150, 2, 128, 0, 0, 0, 1, 3000},
        {"deck along, studs 150 apart", 500, 220, 14, 90, 2, 150, 1, 0, 0, 1, 3000},
        {"deck across, four studs", 500, 220, 14, 90, 4, 50, 1, 1, 0, 1, 3000},
        {"haunch, three studs", 400, 200, 12, 150, 3, 60, 0, 0, 1, 1, 3000},
        {"edge beam, one stud", 400, 200, 12, 150, 1, 0, 0, 0, 0, 0, 3000},
        {"narrow flange", 300, 150, 14, 150, 2, 60, 0, 0, 0, 1, 3000},
        {"wide flange, three studs", 600, 300, 14, 150, 3, 43, 0, 0, 0, 1, 3000},
        {"beams 6 m apart, four studs", 400, 200, 12, 150, 4, 43, 0, 0, 0, 1, 6000},
        {"beams 6 m apart, narrow flange", 300, 150, 14, 150, 2, 80, 1, 0, 0, 1, 6000},
    };
    std::vector<std::string> what;
    std::vector<CPtr<CGraph>> graphs;
    for (const auto& b : beams)
        for (bool designed : {false, true}) {
            Probe d;
            SetWeldedI(d, b.H, b.B, b.B, 8, b.tf, b.tf);
            CPtr<CPinNail> stud = FindStud(d, 19, 100, 200);
            ASSERT_TRUE(stud);
            d.PinGroup.SetPinNail(stud, 0);
            d.PinGroup.SetColNum(b.cols, 0);
            d.PinGroup.SetColDist(b.dist, 0);
            d.SlabThick = b.slab;
            d.SlabType = b.slabType;
            d.DeckDir = b.deckDir;
            d.HasHaunch = b.haunch;
            d.IsMidBeam = b.mid;
            d.S0 = b.spacing;
            d.S1 = b.mid ? b.spacing : 600.0;
            d.Span = 9600;
            d.DeadLoad = 9;
            d.LiveLoad = 6;
            if (designed)
                d.Design();
            for (int kind : {1, 2}) {
                what.push_back(std::string(b.name) + (designed ? " designed" : "") + " kind " + std::to_string(kind));
                graphs.push_back(d.GetGraph(true, true, kind));
            }
        }
    qdtest::CTempFolder dir;
    ASSERT_TRUE(dir.Ok());
    std::vector<std::string> paths;
    for (size_t i = 0; i < graphs.size(); ++i) {
        paths.push_back(dir.File("beam" + std::to_string(i) + ".dxf"));
        ASSERT_EQ(structtest::WriteDxf(graphs[i], paths.back()), "") << what[i];
    }
    const std::vector<structtest::SDxfClearance> read = structtest::ReadDxfClearanceOf(paths);
    ASSERT_EQ(read.size(), graphs.size());
    for (size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].errors, 0) << what[i];
        EXPECT_EQ(structtest::TextOverlaps(read[i].texts, 0.05), "") << what[i];
        EXPECT_EQ(structtest::TextsCrossed(
                      read[i], [](const structtest::SDxfText&) { return true; }, 0.05, true),
                  "")
            << what[i];
    }
}

// Every slab kind, beam position and connection runs its checks and writes
// its book without a number that is not one; each writes its own variant.
TEST_F(ComBeamTest, EveryVariantChecksAndWritesItsBook)
{
    struct Variant {
        const char* name;
        std::function<void(CComBeamDesign&)> set;
        const char* expected; // a piece only this variant's book has
    };
    const Variant variants[] = {
        {"cast", [](CComBeamDesign&) {}, "梁顶不设板托，取：b"},
        {"haunch",
         [](CComBeamDesign& d) {
             d.HasHaunch = 1;
             d.HaunchHeight = 50;
         },
         "即板托倾角小于45°"},
        {"deck across",
         [](CComBeamDesign& d) {
             d.SlabType = 1;
             d.DeckDir = 1;
         },
         "压型钢板布置方向：垂直于组合梁"},
        {"deck along",
         [](CComBeamDesign& d) {
             d.SlabType = 1;
             d.DeckDir = 0;
         },
         "压型钢楼板平行于组合梁布置"},
        {"edge",
         [](CComBeamDesign& d) {
             d.IsMidBeam = 0;
             d.S1 = 600;
         },
         "按边梁的间距计算翼缘计算宽度"},
        {"shored", [](CComBeamDesign& d) { d.TempSupport = 1; }, "施工中使用临时支撑"},
        {"partial",
         [](CComBeamDesign& d) {
             d.UserNv = 1;
             d.Nv = 30000.0;
         },
         "纯钢梁的最大挠度"},
        {"steel axis", [](CComBeamDesign& d) { d.SlabThick = 80; }, "塑性中和轴位于钢梁截面内"},
    };
    for (const Variant& v : variants) {
        Probe d;
        SetExample(d);
        v.set(d);
        d.Check();
        EXPECT_GE(d.Results.size(), 20u) << v.name;
        const std::string book = BookText([&](COutput* out) { d.Output(out); });
        EXPECT_NE(book.find(v.expected), std::string::npos) << v.name;
        EXPECT_EQ(book.find("nan"), std::string::npos) << v.name;
        EXPECT_EQ(book.find("inf"), std::string::npos) << v.name;
        for (const CResultInfo& r : d.Results)
            EXPECT_TRUE(r.m_strValue.str().find("nan") == std::string::npos &&
                        r.m_strValue.str().find("inf") == std::string::npos)
                << v.name << " " << r.m_strItem.str();
        const auto stab = RowsOf(d, "上翼缘宽厚比");
        // Partial connection or the axis in the steel: the flange is judged.
        if (std::string(v.name) == "partial" || std::string(v.name) == "steel axis") {
            EXPECT_NE(stab[0].m_strValue.str(), "受拉") << v.name;
        }
    }
}

// Studs by rows, symmetry lines by beam position, as ezdxf counts them.
TEST_F(ComBeamTest, DrawingHoldsItsStudsAndSymmetryLines)
{
    Probe d;
    SetExample(d);
    auto count = [](const structtest::SDxf& dxf, const std::string& suffix) {
        int n = 0;
        for (const auto& [key, c] : dxf.counts)
            if (key.size() >= suffix.size() && key.compare(key.size() - suffix.size(), suffix.size(), suffix) == 0)
                n += c;
        return n;
    };
    const structtest::SDxf two = structtest::ExportDxf(d.GetGraph(true, true, 2));
    EXPECT_TRUE(structtest::HasText(two, "S0/2=3000/2"));
    EXPECT_TRUE(structtest::HasText(two, "S1/2=3000/2"));
    EXPECT_TRUE(structtest::HasText(two, "130"));
    const structtest::SDxf widths = structtest::ExportDxf(d.GetGraph(true, true, 1));
    EXPECT_TRUE(structtest::HasText(widths, "b2=900"));
    EXPECT_TRUE(structtest::HasText(widths, "b1=900"));
    d.PinGroup.SetColNum(1, 0);
    d.PinGroup.SetColDist(0.0, 0);
    const structtest::SDxf one = structtest::ExportDxf(d.GetGraph(true, true, 2));
    EXPECT_EQ(count(two, "@Pin"), 2 * count(one, "@Pin"));
    d.IsMidBeam = 0;
    const structtest::SDxf edge = structtest::ExportDxf(d.GetGraph(true, true, 2));
    EXPECT_EQ(count(edge, "LINE@Dim") + 1, count(one, "LINE@Dim"));
}

// The whole book through the Excel writer, read back by openpyxl, holds
// every character of the text book: a power ("cm^2") joins its cell's text
// and replaces none of it. The caret is the text file's way to write a superscript and
// white space is how each device lays out lines and tables; neither is
// compared.
TEST_F(ComBeamTest, ExcelBookHoldsTheTextBooksText)
{
    Probe d;
    SetExample(d);
    d.Design();
    structtest::BlankRasteriser raster;
    qdtest::CTempFolder dir;
    const std::string path = dir.File("book.xlsx");
    {
        COutput out;
        ASSERT_TRUE(out.InitDevice(COutput::DEVICE_EXCEL, CString(path.c_str()), COutput::MODE_CREATE));
        d.Output(&out);
        ASSERT_TRUE(out.Close()) << out.GetError().str();
    }
    const std::string text = BookText([&](COutput* out) { d.Output(out); });
    std::string sheet = structtest::PythonOutput(
        "import openpyxl,sys; ws=openpyxl.load_workbook(sys.argv[1]).worksheets[0]; "
        "print(''.join(str(c.value) for r in ws.iter_rows() for c in r if c.value is not None))",
        path);
    auto strip = [](std::string s) {
        s.erase(std::remove_if(s.begin(), s.end(),
                               [](char c) { return c == '^' || std::isspace(static_cast<unsigned char>(c)); }),
                s.end());
        // The two books are written apart: their clock times may differ.
        const std::string clock = "计算时间：";
        const size_t at = s.find(clock);
        if (at != std::string::npos)
            s.erase(at + clock.size(), s.find('=', at) - at - clock.size());
        return s;
    };
    ASSERT_GT(text.size(), 5000u);
    EXPECT_EQ(strip(sheet), strip(text));
    EXPECT_NE(sheet.find("钢梁面积：A="), std::string::npos);
}

// The detailing group (the heading and its rows) is the book's last
// chapter, as python-docx reads the Word book: one line a row, with the
// value, the limit and the verdict of the result grid.
TEST_F(ComBeamTest, BookCarriesTheDetailingGroup)
{
    Probe d;
    SetExample(d);
    d.Design();
    const std::string word = WordBookText(d);
    const size_t head = word.find("组合梁构造检查");
    ASSERT_NE(head, std::string::npos) << word;
    size_t rows = 0, at = head;
    bool inGroup = false;
    for (const CResultInfo& r : d.Results) {
        if (r.m_strItem.str() == "组合梁构造检查") {
            inGroup = true;
            continue;
        }
        if (!inGroup)
            continue;
        const std::string line =
            r.m_strItem.str() + "：" + r.m_strValue.str() + "，" + r.m_strLimit.str() + "，" + r.m_strResult.str();
        const size_t found = word.find(line, at);
        EXPECT_NE(found, std::string::npos) << line;
        if (found != std::string::npos)
            at = found;
        ++rows;
    }
    // The worked example: height, diameter, height, two spacings, the slab
    // spacing, head over the bars, cover, edge distance, row distance.
    EXPECT_EQ(rows, 10u);
}

// The example's text book re-computed by a reader of our own: every
// expression line gives its printed result within 0.5 %. The net section
// modulus read "0.95×752000=714.4 cm^3" (714 400 by its operands): the
// modulus is printed in cm^3 as its result is.
TEST_F(ComBeamTest, TextBookRecomputes)
{
    Probe d;
    SetExample(d);
    d.Design();
    structtest::BlankRasteriser raster;
    const std::string book = BookText([&](COutput* out) { d.Output(out); });
    EXPECT_TRUE(booktest::Recomputes(book, 11));
}

// The centroid distance C with its "y" is a subscript on every device, and
// the slab's area and moment of inertia raise their powers like every other
// line: the text book writes "cm^2", the sheet and the Word book raise the
// figure (python-docx and the sheet's XML read them).
TEST_F(ComBeamTest, CentroidDistanceIsLoweredAndPowersRaisedOnEveryDevice)
{
    Probe d;
    SetExample(d);
    d.Design();
    const std::string text = BookText([&](COutput* out) { d.Output(out); });
    EXPECT_NE(text.find("截面形心到上翼缘距离：Cy="), std::string::npos);
    EXPECT_EQ(text.find("C^y"), std::string::npos);
    EXPECT_EQ(text.find(" cm2"), std::string::npos);
    EXPECT_EQ(text.find(" cm4"), std::string::npos);
    EXPECT_NE(text.find(" cm^4"), std::string::npos);
    structtest::BlankRasteriser raster;
    qdtest::CTempFolder dir;
    for (const auto device : {COutput::DEVICE_WORD, COutput::DEVICE_EXCEL}) {
        const std::string path = dir.File(device == COutput::DEVICE_WORD ? "book.docx" : "book.xlsx");
        {
            COutput out;
            ASSERT_TRUE(out.InitDevice(device, CString(path.c_str()), COutput::MODE_CREATE));
            d.Output(&out);
            ASSERT_TRUE(out.Close()) << out.GetError().str();
        }
        // Every run that follows a run ending in "C" and starts with "y",
        // with how it stands: "sub", "sup" or "none".
        const std::string program =
            device == COutput::DEVICE_WORD
                ? "import docx,sys\n"
                  "for p in docx.Document(sys.argv[1]).paragraphs:\n"
                  "  rs=p.runs\n"
                  "  for a,b in zip(rs,rs[1:]):\n"
                  "    if a.text.endswith('C') and b.text.startswith('y'):\n"
                  "      print('sub' if b.font.subscript else 'sup' if b.font.superscript else 'none')\n"
                : "import zipfile,sys,xml.etree.ElementTree as ET\n"
                  "m='{http://schemas.openxmlformats.org/spreadsheetml/2006/main}'\n"
                  "root=ET.fromstring(zipfile.ZipFile(sys.argv[1]).read('xl/sharedStrings.xml'))\n"
                  "for si in root.iter(m+'si'):\n"
                  "  rs=list(si.iter(m+'r'))\n"
                  "  for a,b in zip(rs,rs[1:]):\n"
                  "    if (a.find(m+'t').text or '').endswith('C') and (b.find(m+'t').text or '').startswith('y'):\n"
                  "      v=b.find(m+'rPr/'+m+'vertAlign')\n"
                  "      print({'subscript':'sub','superscript':'sup'}.get(v.get('val') if v is not None else '', "
                  "'none'))\n";
        const std::string runs = structtest::PythonOutput(program, path);
        EXPECT_NE(runs.find("sub"), std::string::npos) << path << "\n" << runs;
        EXPECT_EQ(runs.find("sup"), std::string::npos) << path << "\n" << runs;
        EXPECT_EQ(runs.find("none"), std::string::npos) << path << "\n" << runs;
    }
}

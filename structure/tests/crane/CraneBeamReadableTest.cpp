// The crane beam's book and drawings as a reader meets them: every row's
// expression substituted and re-computable, the detailing rows in the book,
// and the brake-structure and construction drawings readable once written
// as DXF and read back with ezdxf.
#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "CraneTestSupport.h"
#include "DXFOut.h"
#include "DrawingTexts.h"
#include "Output.h"
#include "SecBase.h"
#include "codes/CodeTestSupport.h"

using codetest::Has;
using codetest::TextBook;
using cranetest::CraneBeamTest;
using cranetest::CraneProbe;
using cranetest::SetWeldedI;

namespace {

// The lines of text from the line holding from up to the line holding to.
std::string BookBlock(const std::string& text, const std::string& from, const std::string& to)
{
    const size_t a = text.find(from);
    if (a == std::string::npos)
        return std::string();
    const size_t b = text.find(to, a + from.size());
    const size_t e = b == std::string::npos ? text.size() : text.find('\n', b);
    return text.substr(text.rfind('\n', a) + 1, (e == std::string::npos ? text.size() : e) - text.rfind('\n', a) - 1);
}

// "checked N bad M" of the book arithmetic reader run over text, each
// line's relation and verdict ("≤1，满足") left off.
std::string BlockArithmetic(std::string text)
{
    for (const char* relation : {"≤", "＞", "≥", "<"}) {
        for (size_t at = text.find(relation); at != std::string::npos; at = text.find(relation, at)) {
            const size_t end = text.find('\n', at);
            text.erase(at, (end == std::string::npos ? text.size() : end) - at);
        }
    }
    qdtest::CTempFolder folder;
    const std::string path = folder.File("block.txt");
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return "no file";
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
    std::string out;
    for (const std::string& line : structtest::PythonScriptLines(
             "exec(open('" QD_TEST_SOURCE_DIR "/crane/book_arithmetic.py', encoding='utf-8').read())", path))
        out += line + "\n";
    return out;
}

// Every text of a drawing written as DXF, blocks and dimensions exploded
// by ezdxf into what CAD shows: the audit's errors, then the pairs of texts
// closer than a fifth of their height (they read as one), or with a share
// of 0.05 those whose boxes overlap.
std::string OverlapsInDxf(const CPtr<CGraph>& graph, double share = -0.2)
{
    qdtest::CTempFolder dir;
    const std::string path = dir.File("drawing.dxf");
    const std::string written = structtest::WriteDxf(graph, path);
    if (!written.empty())
        return written;
    const structtest::SDxfTexts r = structtest::ReadDxfTexts(path, true);
    std::string faults;
    if (r.errors != 0)
        faults += "audit errors " + std::to_string(r.errors) + "\n";
    return faults + structtest::TextOverlaps(r.texts, share);
}

} // namespace

// The combined stress (GB 50017-2003 4.1.4: (σ² + σc² − σσc + 3τ²)^0.5 ≤
// β1·f) and the overall stability (4.2.3 with 4.2.2: Mx/(φb·Wx) + My/(γy·Wy)
// ≤ f) print their substituted expressions, each re-computing to the row's
// ratio; the stiffener and support detailing rows stand in the book with
// value, relation and limit.
TEST_F(CraneBeamTest, BookRowsShowTheirSubstitutionAndTheDetailing)
{
    CraneProbe d;
    d.m_Input.m_nCraneMode = 0;
    d.m_Detail.m_bCtrl = 0;
    d.GuideLoad();
    SetWeldedI(d, 1000, 400, 300, 10, 20, 20);
    d.DesignOther();
    const std::string text = TextBook([&](COutput& o) {
        o.SetPrecision(6);
        d.Output(&o);
    });
    struct Case {
        const char* from;
        const char* to;
    } cases[] = {{"折算应力强度比", "，满足"}, {"整体稳定强度比：", "，满足"}};
    for (const Case& c : cases) {
        const std::string block = BookBlock(text, c.from, c.to);
        ASSERT_FALSE(block.empty()) << c.from << "\n" << text;
        EXPECT_TRUE(Has(block, "/f")) << block;
        const std::string result = BlockArithmetic(block);
        EXPECT_TRUE(Has(result, "checked 1 bad 0") || Has(result, "checked 2 bad 0")) << block << "\n" << result;
    }
    bool ribRows = false;
    for (const CResultInfo& r : d.m_results) {
        if (r.m_nKey1 != 3 || r.m_nKey2 != 1)
            continue;
        ribRows = true;
        EXPECT_TRUE(Has(text, std::string(r.m_strItem) + "：")) << r.m_strItem.str();
    }
    EXPECT_TRUE(ribRows);
    // GB 50017-2003 4.3.6: 0.5·h0 ≤ a ≤ 2·h0, h0 = 1000 − 2 × 20.
    auto num = [](double v) {
        std::string t = CString::Formatted("%.6f", v).str();
        while (t.back() == '0')
            t.pop_back();
        if (t.back() == '.')
            t.pop_back();
        return t;
    };
    const double h0 = 1000 - 40, a = d.m_Detail.m_HRibA.toD();
    ASSERT_TRUE(a <= 2 * h0 && a >= 0.5 * h0) << a;
    EXPECT_TRUE(Has(text, "横向加劲肋间距(mm)：" + num(a) + "≤1920，满足")) << text;
    // The lower bound is held by the shortest panel between the stiffeners
    // the layout places, which may be shorter than the nominal spacing; the
    // end bay's overhang past the column support (600 − 163 = 437) is part
    // of the column offset, not a spacing, and is left out.
    ASSERT_EQ(d.m_Detail.m_nBayType, 1);
    double least = a;
    for (size_t i = 0; i + 2 < d.m_Detail.m_Panels.size(); ++i)
        least = std::min(least, (d.m_Detail.m_Panels[i + 1].m_F - d.m_Detail.m_Panels[i].m_F).toD());
    bool shortest = false;
    for (const CResultInfo& r : d.m_results) {
        if (std::string(r.m_strItem) != "横向加劲肋间距(mm)" || r.m_dLimit != 0.5 * h0)
            continue;
        shortest = true;
        EXPECT_DOUBLE_EQ(r.m_dValue, least);
        const bool holds = least >= 0.5 * h0;
        EXPECT_EQ(r.m_bPassed, holds);
        EXPECT_TRUE(Has(text, "横向加劲肋间距(mm)：" + num(r.m_dValue) + (holds ? "≥480，满足" : "<480，不满足")))
            << text;
    }
    EXPECT_TRUE(shortest);
}

// The section page's drawing of the brake structure, as CAD reads its DXF:
// audited clean, no two texts overlap, every text between 1/200 and 1/20 of
// the drawing's extent (texts 296 high on a 760 × 1500 section overlapped).
TEST_F(CraneBeamTest, BrakeDrawingTextsAreReadable)
{
    structtest::CDrawingTextBatch drawings;
    std::vector<std::string> cases;
    for (int kind : {0, 1, 2}) {
        for (int row : {0, 1}) {
            cases.push_back("kind " + std::to_string(kind) + " row " + std::to_string(row));
            CraneProbe d;
            SetWeldedI(d, 1500, 760, 500, 14, 30, 25);
            d.m_Detail.m_bCtrl = 1;
            d.m_Detail.m_nCtrlType = kind;
            d.m_Detail.m_nColumnRow = row;
            d.m_Detail.m_CtrlB = 1500;
            d.m_Detail.m_CtrlT = kind == 1 ? 1500 : 14;
            d.m_Detail.m_CtrlLap = 30;
            d.m_Detail.m_CtrlEdLap = 30;
            drawings.Add(d.m_Drawing.GetCtrlGraph());
        }
    }
    const std::vector<std::string> faults = drawings.TextFaults();
    for (size_t i = 0; i < faults.size(); ++i) {
        SCOPED_TRACE(cases[i]);
        EXPECT_EQ(faults[i], "");
    }
}

// The protruding support's section as CAD reads the construction drawing's
// DXF: the bolt rows' edge distances and pitch ("50", "80*2", "50") stand
// apart by at least a fifth of their height (they read "5080*250").
TEST_F(CraneBeamTest, SupportBoltChainTextsStandApart)
{
    for (int rows : {2, 3, 5}) {
        SCOPED_TRACE("rows " + std::to_string(rows));
        CraneProbe d;
        d.m_Detail.m_nSupport = 1;
        d.m_Detail.m_nLinkRows = rows;
        d.Design();
        const std::string pitch = CString::Formatted("%.0f*%d", d.m_Detail.m_LinkHoleD2.toD(), rows - 1).str();
        const std::string faults = OverlapsInDxf(d.m_Drawing.OutputGraph(7, 0, false, CString()));
        EXPECT_EQ(faults.find("\"" + pitch + "\""), std::string::npos) << faults;
        EXPECT_EQ(faults.find("audit"), std::string::npos) << faults;
    }
}

// The construction drawing as CAD reads its DXF: no two texts overlap, and
// the texts of the top view's beam-to-column bolt row (edge distance,
// pitch, distance to the brake bolts), of the front chain's parts next to
// the end distances and the title stand at least a fifth of their height
// from every other text
// (the bolt row read "7100" where its 80 | 70 | 100 parts are each shorter
// than their texts; "437" ran into "158"; the title stood on "12000"), for
// the default design, a middle and an end bay, and three bolts.
TEST_F(CraneBeamTest, ConstructionDrawingTextsStandApart)
{
    struct Case {
        const char* name;
        int bay, support, bolts;
    } cases[] = {{"default", -1, -1, -1}, {"middle bay", 0, 0, -1}, {"end bay", 1, 0, -1}, {"three bolts", 1, 2, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CraneProbe d;
        if (c.bay >= 0)
            d.m_Detail.m_nBayType = c.bay;
        if (c.support >= 0)
            d.m_Detail.m_nSupport = c.support;
        if (c.bolts >= 0)
            d.m_Detail.m_nBCBoltNum = c.bolts;
        d.Design();
        const CPtr<CGraph> drawing = d.m_Drawing.OutputGraph(7, 0, false, CString());
        // No two texts of the whole drawing overlap.
        EXPECT_EQ(OverlapsInDxf(drawing, 0.05), "");
        const std::string faults = OverlapsInDxf(drawing);
        ASSERT_EQ(faults.find("audit"), std::string::npos) << faults;
        ASSERT_GE(d.m_Detail.m_Panels.size(), 3u);
        const int n = d.m_Detail.m_nBCBoltNum;
        const double lastStiffener = d.m_Detail.m_Panels.back().m_F.toD();
        const std::vector<std::string> texts = {
            n >= 3 ? CString::Formatted("%.0f*%d", d.m_Detail.m_BCHoleD1.toD(), n - 1).str()
                   : CString::Formatted("%.0f", d.m_Detail.m_BCHoleD1.toD()).str(),
            CString::Formatted("%.0f", d.m_Detail.m_BCHoleD2.toD()).str(),
            CString::Formatted("%.0f", d.m_Detail.m_CtrlHoleD4.toD()).str(),
            CString::Formatted("%.0f", d.m_Input.m_Span.toD() - d.m_Detail.m_EndOffA.toD() - lastStiffener).str(),
            d.m_Drawing.m_PlotName.str()};
        for (const std::string& t : texts)
            EXPECT_EQ(faults.find("\"" + t + "\""), std::string::npos) << t << "\n" << faults;
    }
}

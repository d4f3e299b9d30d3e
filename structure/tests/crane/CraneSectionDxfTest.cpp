// The section drawings as CAD reads them: the crane beam's section (the
// section page's drawing without a brake structure) and the section tool's
// shapes, written as DXF and read back with ezdxf. Their texts stand in the
// band of the crane beam's other drawings, 1.6 to 3.3 % of the drawing's
// extent (they were 29.6 or 296 high whatever the section: 11 to 19 % of a
// C200's or a crane beam's section, where "14" covered "1500"), and no two
// texts of any crane drawing overlap.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Crane.h"
#include "CraneTestSupport.h"
#include "DrawingTexts.h"
#include "Graph.h"
#include "SecBase.h"
#include "SecC.h"

using cranetest::CraneBeamTest;
using cranetest::CraneProbe;
using cranetest::SetWeldedI;

namespace {

// The drawing's largest text height over its extent.
double TallestShare(const structtest::SDxfTexts& r)
{
    double h = 0.0;
    for (const structtest::SDxfText& t : r.texts)
        h = std::max(h, t.height);
    return r.extent > 0.0 ? h / r.extent : 0.0;
}

double LowestShare(const structtest::SDxfTexts& r)
{
    double h = 1e300;
    for (const structtest::SDxfText& t : r.texts)
        h = std::min(h, t.height);
    return r.extent > 0.0 ? h / r.extent : 0.0;
}

} // namespace

TEST_F(CraneBeamTest, SectionDrawingTextsStandInTheBandOfTheOtherDrawings)
{
    qdtest::CTempFolder dir;
    std::vector<std::string> paths, names;
    std::vector<bool> section;
    auto add = [&](const CPtr<CGraph>& g, const std::string& name, bool isSection) {
        const std::string path = dir.File("d" + std::to_string(paths.size()) + ".dxf");
        ASSERT_EQ(structtest::WriteDxf(g, path), "") << name;
        paths.push_back(path);
        names.push_back(name);
        section.push_back(isSection);
    };

    // Crane beams: the default design, one designed for a heavier crane, and
    // two set by hand 1500 high: the section drawing of the first had texts
    // 296 high; the construction drawings of both had the half widths of
    // the bottom flange ("225" twice) over each other and over the support
    // plate's chain, and the half pitch of the support bolts across the
    // beam over the bolt pitch along it.
    struct Beam {
        const char* name;
        int64_t crane;
        double H, B1, B2, tw, t1, t2;
    } beams[] = {{"default", 0, 0, 0, 0, 0, 0, 0},
                 {"crane 53", 53, 0, 0, 0, 0, 0, 0},
                 {"1500 × 600", 0, 1500, 600, 450, 14, 30, 25},
                 {"1500 × 560", 0, 1500, 560, 460, 12, 25, 20}};
    for (const Beam& b : beams) {
        CraneProbe d;
        if (b.crane) {
            cranetest::PutCrane(d, GetLibData<CCranes>(QD_TOOL_CRANES)->GetCrane(b.crane), 0);
            d.Design();
        }
        if (b.H > 0) {
            SetWeldedI(d, b.H, b.B1, b.B2, b.tw, b.t1, b.t2);
            d.DesignOther();
            d.m_Detail.SetPlotInfo(0);
        }
        d.m_Detail.m_bCtrl = 0;
        add(d.m_Drawing.GetCtrlGraph(), std::string(b.name) + " section", true);
        d.m_Detail.m_bCtrl = 1;
        d.m_Detail.m_nCtrlType = 0;
        d.m_Detail.m_CtrlB = 1000;
        add(d.m_Drawing.GetCtrlGraph(), std::string(b.name) + " brake", false);
        add(d.m_Drawing.OutputGraph(7, 0, false, CString()), std::string(b.name) + " construction", false);
    }
    // The section tool's shapes: its default C200 and two I sections.
    CSecC c200;
    add(c200.GetGraph(true, true), "C200", true);
    for (double H : {400.0, 600.0}) {
        CraneProbe holder;
        SetWeldedI(holder, H, 200, 200, H / 50, H / 30, H / 30);
        add(holder.m_Detail.m_Sec->GetGraph(true, true), "I" + std::to_string(static_cast<int>(H)), true);
    }

    const std::vector<structtest::SDxfTexts> read = structtest::ReadDxfTextsOf(paths, true);
    ASSERT_EQ(read.size(), paths.size());
    for (size_t i = 0; i < read.size(); ++i) {
        SCOPED_TRACE(names[i]);
        const structtest::SDxfTexts& r = read[i];
        EXPECT_EQ(r.errors, 0);
        ASSERT_FALSE(r.texts.empty());
        if (section[i]) {
            EXPECT_LE(TallestShare(r), 0.033) << "extent " << r.extent;
            EXPECT_GE(LowestShare(r), 0.016) << "extent " << r.extent;
        }
        EXPECT_EQ(structtest::TextOverlaps(r.texts, 0.05), "");
    }
}

// Where a shear plate's mark starts, as CAD reads the drawing (ezdxf): its
// leader leaves the plate one text unit in from the plate's upper outer
// corner, 1 mm on the paper of the drawing's 1:10, that is 10 mm, measured
// from the plate's own lines (the edges as long as the mark's length).
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Graph.h"
#include "LinkTestSupport.h"
#include "MarkClearance.h"

TEST_F(LinkTest, ShearPlateMarkStartsOneTextUnitInsideThePlateCorner)
{
    const struct {
        const char* kind;
        const char* mark; // "-width X thickness X length"
    } cases[] = {
        {"Link.BC.HH.SJ.P", "-80X10X300"},  {"Link.BC.HP.J.P", "-80X10X300"}, {"Link.BC.HX.J.P", "-80X10X300"},
        {"Link.BB.HH.CJ.P", "-165X10X300"}, {"Link.WB.H.MJ", "-80X12X230"},
    };
    qdtest::CTempFolder dir;
    std::vector<std::string> paths;
    for (const auto& c : cases) {
        std::unique_ptr<CLinkBase> j(static_cast<CLinkBase*>(CObjCreator::Inst().Create(CString(c.kind))));
        ASSERT_NE(j, nullptr) << c.kind;
        CPtr<CGraph> g(new CGraph);
        CLinkBase::BuildLayerTable(g, 3, false);
        j->GenGraph(g, 3, 3);
        paths.push_back(dir.File(std::string(c.kind) + ".dxf"));
        ASSERT_EQ(structtest::WriteDxf(g, paths.back()), "");
    }
    const std::vector<structtest::SDxfClearance> read = structtest::ReadDxfClearanceOf(paths);
    ASSERT_EQ(read.size(), paths.size());
    const double unit = 10.0;
    for (size_t i = 0; i < paths.size(); ++i) {
        SCOPED_TRACE(cases[i].kind);
        const structtest::SDxfClearance& r = read[i];
        const double length = std::stod(std::string(cases[i].mark).substr(std::string(cases[i].mark).rfind('X') + 1));
        // The plate's outer edge and top: its vertical lines of its length.
        double right = -1e9, top = -1e9;
        for (const structtest::SDxfSegment& s : r.segments)
            if (s.layer == "Pannel" && std::fabs(s.x0 - s.x1) < 1e-6 &&
                std::fabs(std::fabs(s.y1 - s.y0) - length) < 0.5) {
                right = std::max(right, s.x0);
                top = std::max(top, std::max(s.y0, s.y1));
            }
        ASSERT_GT(right, -1e9) << "no plate edge of " << length;
        // The leader: the slanting Text line that ends on the mark's shelf.
        int found = 0;
        for (const structtest::SDxfText& t : r.texts) {
            if (t.layer != "Text" || t.text != cases[i].mark)
                continue;
            for (const structtest::SDxfSegment& s : r.segments) {
                if (s.layer != "Text" || std::fabs(s.y0 - s.y1) < 1e-6)
                    continue;
                const bool endOnShelf = std::fabs(s.y1 - t.y) < 1e-6, startOnShelf = std::fabs(s.y0 - t.y) < 1e-6;
                if (!endOnShelf && !startOnShelf)
                    continue;
                const double x = endOnShelf ? s.x0 : s.x1, y = endOnShelf ? s.y0 : s.y1;
                ++found;
                EXPECT_NEAR(x, right - unit, 0.01);
                EXPECT_NEAR(y, top - unit, 0.01);
            }
        }
        EXPECT_EQ(found, 1);
    }
}

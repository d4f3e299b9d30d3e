// The section mark under the wall joint's anchor plate as CAD reads it
// (ezdxf): a ring about its number the size of the other marks' rings,
// covering no text of the drawing.
#include <cmath>
#include <memory>

#include "DrawingTexts.h"
#include "Graph.h"
#include "LinkTestSupport.h"

TEST_F(LinkTest, WallAnchorSectionMarkCoversNoText)
{
    std::unique_ptr<CLinkBase> j(static_cast<CLinkBase*>(CObjCreator::Inst().Create(CString("Link.WB.H.MJ"))));
    ASSERT_NE(j, nullptr);
    j->Generate();
    qdtest::CTempFolder dir;
    const std::string path = dir.File("wall.dxf");
    CPtr<CGraph> g(new CGraph);
    CLinkBase::BuildLayerTable(g, 3, false);
    j->GenGraph(g, 3, 3);
    ASSERT_EQ(structtest::WriteDxf(g, path), "");
    const structtest::SDxfTexts read = structtest::ReadDxfTexts(path, true);
    EXPECT_EQ(read.errors, 0);
    int rings = 0;
    for (const structtest::SDxfTexts::SCircle& c : read.circles) {
        if (c.layer != "Text")
            continue;
        ++rings;
        for (const structtest::SDxfText& t : read.texts) {
            if (t.text.empty())
                continue;
            const bool own = t.text == "1" && std::hypot(t.x - c.x, t.y - c.y) < 1e-6;
            if (own) {
                // Its number fits inside: the ring no more than about twice
                // the text's height across.
                EXPECT_LE(c.r, 2.0 * t.height) << c.r;
                continue;
            }
            // No other text's box has a corner inside the ring.
            for (const auto& p : t.Box())
                EXPECT_GT(std::hypot(p[0] - c.x, p[1] - c.y), c.r) << t.text << " in the ring of radius " << c.r;
        }
    }
    EXPECT_EQ(rings, 1);
}

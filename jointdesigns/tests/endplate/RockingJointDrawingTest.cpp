// The rocking-column joint is drawn as its book checks it: both beams, the
// plate stack with its webs and stiffener, and the end plate's face with
// its bolts and sizes, read back by ezdxf.
#include "DrawingTexts.h"
#include "Graph.h"
#include "LinkTestSupport.h"
#include "Link_BC_HH_WJ_DH.h"

TEST_F(LinkTest, RockingJointIsDrawnWithItsPlatesBoltsAndSecondBeam)
{
    CLink_BC_HH_WJ_DH j;
    j.Generate();
    qdtest::CTempFolder dir;
    const std::string path = dir.File("rocking.dxf");
    CPtr<CGraph> g(new CGraph);
    CLinkBase::BuildLayerTable(g, 3, false);
    j.GenGraph(g, 3, 3);
    ASSERT_EQ(structtest::WriteDxf(g, path), "");
    const structtest::SDxfTexts r = structtest::ReadDxfTextsOf({path}, true).front();
    EXPECT_EQ(r.errors, 0);
    ASSERT_EQ(r.layers.count("Pannel"), 1u);
    ASSERT_EQ(r.layers.count("Beam"), 1u);
    ASSERT_EQ(r.layers.count("Column"), 1u);
    // The beams run off both sides of the column.
    const auto& column = r.layers.at("Column");
    const auto& beams = r.layers.at("Beam");
    EXPECT_LT(beams[0], column[0]);
    EXPECT_GT(beams[2], column[2]);
    // The end plate's face: its two bolt columns 99 apart on the 198 plate,
    // 49.5 from its edges.
    int gauge = 0, edge = 0;
    for (const structtest::SDxfText& t : r.texts) {
        gauge += t.layer == "Dim" && t.text == "99" ? 1 : 0;
        edge += t.layer == "Dim" && t.text == "49.5" ? 1 : 0;
    }
    EXPECT_GE(gauge, 1);
    EXPECT_GE(edge, 2);
    EXPECT_EQ(structtest::TextOverlaps(r.texts, 0.05), "");
}

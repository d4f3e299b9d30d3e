// The bracket's drawing as CAD reads it (ezdxf): every text, the rib's
// mark "-86X8X374" among them, stands clear of the plates' and the
// dimensions' lines and of every other text.
#include <memory>
#include <string>

#include "Graph.h"
#include "LinkTestSupport.h"
#include "MarkClearance.h"

TEST_F(LinkTest, BracketMarksStandClearOfItsLines)
{
    std::unique_ptr<CLinkBase> j(static_cast<CLinkBase*>(CObjCreator::Inst().Create(CString("Link.CC.H.Niutui"))));
    ASSERT_NE(j, nullptr);
    CPtr<CGraph> g(new CGraph);
    CLinkBase::BuildLayerTable(g, 3, false);
    j->GenGraph(g, 3, 3);
    qdtest::CTempFolder dir;
    const std::string path = dir.File("bracket.dxf");
    ASSERT_EQ(structtest::WriteDxf(g, path), "");
    const structtest::SDxfClearance r = structtest::ReadDxfClearanceOf({path}).front();
    EXPECT_EQ(r.errors, 0);
    bool rib = false;
    for (const structtest::SDxfText& t : r.texts)
        rib = rib || t.text == "-86X8X374";
    EXPECT_TRUE(rib);
    EXPECT_EQ(structtest::TextsCrossed(r, [](const structtest::SDxfText&) { return true; }), "");
    EXPECT_EQ(structtest::TextOverlaps(r.texts, 0.05), "");
}

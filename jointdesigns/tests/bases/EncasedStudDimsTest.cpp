// The stud dimensions of the encased bases' plan as CAD reads them (ezdxf):
// the edge distances of the studs on the y faces stand on their own
// segments, even where a text is wider than its segment.
#include <cmath>
#include <memory>

#include "DrawingTexts.h"
#include "Graph.h"
#include "LinkConcreteColumn.h"
#include "LinkTestSupport.h"

TEST_F(LinkTest, EncasedStudEdgeTextsStandOnTheirSegments)
{
    for (const char* key : {"Link.Base.X.RP", "Link.Base.C.RP", "Link.Base.H.RP"}) {
        SCOPED_TRACE(key);
        std::unique_ptr<CLinkConcreteColumn> j(
            dynamic_cast<CLinkConcreteColumn*>(CObjCreator::Inst().Create(CString(key))));
        ASSERT_TRUE(j);
        j->Generate();
        qdtest::CTempFolder dir;
        const std::string path = dir.File("plan.dxf");
        CPtr<CGraph> g(new CGraph);
        CLinkBase::BuildLayerTable(g, 3, false);
        j->GenGraph(g, 3, 3);
        ASSERT_EQ(structtest::WriteDxf(g, path), "");
        const structtest::SDxfTexts read = structtest::ReadDxfTexts(path, true);
        EXPECT_EQ(read.errors, 0);
        // Studs of y: m columns c apart on the face b wide, the edge e =
        // (b − c(m − 1))/2 dimensioned from each corner: the segment runs
        // from b/2 to b/2 − e, its middle at ±(b − e)/2 about the plan's
        // centre line (x = 0, where the overall stud text stands).
        CReal h, b, tf, tw, r, extra;
        j->GetColumn()->GetSecParam(1, h, b, tf, tw, r, extra);
        const int m = j->Studs().GetColNum(1);
        const double c = j->Studs().GetColDist(1).toD();
        const double e = (b.toD() - c * (m - 1)) / 2.0;
        if (j->Studs().GetInsPtNum() <= 2)
            continue; // no studs on the y faces
        CString want;
        want.Format("%g", std::fabs(e));
        CString span;
        span.Format("%g", c * (m - 1));
        // The row of the y studs: the one whose middle text is the span.
        double rowY = NAN;
        for (const structtest::SDxfText& t : read.texts)
            if (t.layer == "Dim" && t.text == span.str() && std::fabs(t.x) < 1e-6)
                rowY = t.y;
        ASSERT_FALSE(std::isnan(rowY)) << span.str();
        int found = 0;
        for (const structtest::SDxfText& t : read.texts) {
            if (t.layer != "Dim" || t.text != want.str() || std::fabs(t.y - rowY) > 1e-6)
                continue;
            ++found;
            EXPECT_NEAR(std::fabs(t.x), (b.toD() - e) / 2.0, 0.5) << t.x;
        }
        EXPECT_EQ(found, 2);
    }
}

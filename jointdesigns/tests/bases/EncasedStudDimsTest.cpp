// The stud dimensions of the encased bases' plan as CAD reads them (ezdxf):
// the edge distances of the studs on the y faces stand on their own
// segments where they fit, else just past their own outer ends (a figure
// wider than its segment would lie on its own extension lines and ticks),
// never towards the span between them.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "DrawingTexts.h"
#include "Graph.h"
#include "LinkConcreteColumn.h"
#include "LinkTestSupport.h"

TEST_F(LinkTest, EncasedStudEdgeTextsStandOnTheirSegments)
{
    const char* const keys[] = {"Link.Base.X.RP", "Link.Base.C.RP", "Link.Base.H.RP"};
    // The plans are written first and read in one python run.
    qdtest::CTempFolder dir;
    std::vector<std::unique_ptr<CLinkConcreteColumn>> joints;
    std::vector<std::string> paths;
    for (const char* key : keys) {
        SCOPED_TRACE(key);
        std::unique_ptr<CLinkConcreteColumn> j(
            dynamic_cast<CLinkConcreteColumn*>(CObjCreator::Inst().Create(CString(key))));
        ASSERT_TRUE(j);
        // Seven columns 100 apart on the y faces: a span chain between the
        // edges, whether or not the face holds them.
        if (j->Studs().GetInsPtNum() > 2)
            j->Studs().Set(2, 7, 100.0, 1);
        j->Generate();
        paths.push_back(dir.File(std::string(key) + ".dxf"));
        CPtr<CGraph> g(new CGraph);
        CLinkBase::BuildLayerTable(g, 3, false);
        j->GenGraph(g, 3, 3);
        ASSERT_EQ(structtest::WriteDxf(g, paths.back()), "");
        joints.push_back(std::move(j));
    }
    const std::vector<structtest::SDxfTexts> reads = structtest::ReadDxfTextsOf(paths, true);
    for (size_t k = 0; k < joints.size(); ++k) {
        SCOPED_TRACE(keys[k]);
        const std::unique_ptr<CLinkConcreteColumn>& j = joints[k];
        const structtest::SDxfTexts& read = reads[k];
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
        span.Format("%.0f×%d", c, m - 1);
        // The row of the y studs: the one whose span reads spacing × gaps.
        double rowY = NAN;
        for (const structtest::SDxfText& t : read.texts)
            if (t.layer == "Dim" && t.text == span.str())
                rowY = t.y;
        ASSERT_FALSE(std::isnan(rowY)) << span.str();
        int found = 0;
        // The segment runs from the face to the outer stud, whichever lies
        // further out; the span between the outer studs lies inward of it.
        const double outer = std::max(b.toD() / 2.0, b.toD() / 2.0 - e);
        const double inner = std::min(b.toD() / 2.0, b.toD() / 2.0 - e);
        for (const structtest::SDxfText& t : read.texts) {
            if (t.layer != "Dim" || t.text != want.str() || std::fabs(t.y - rowY) > 1e-6)
                continue;
            ++found;
            // The box across the chain, measured out from the plan's centre
            // line on the text's own side.
            const double side = t.x < 0.0 ? -1.0 : 1.0;
            double lo = INFINITY, hi = -INFINITY;
            for (const auto& p : t.Box()) {
                lo = std::min(lo, side * p[0]);
                hi = std::max(hi, side * p[0]);
            }
            if (lo < outer) {
                EXPECT_NEAR(std::fabs(t.x), (b.toD() - e) / 2.0, 0.5) << t.x;
                EXPECT_GE(lo, inner - 1e-6) << t.x;
                EXPECT_LE(hi, outer + 1e-6) << t.x;
            } else {
                EXPECT_LE(lo, outer + t.height) << t.x;
            }
        }
        EXPECT_EQ(found, 2);
    }
}

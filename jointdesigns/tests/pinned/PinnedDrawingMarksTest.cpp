// The shear-plate joints' drawings as CAD reads them (ezdxf): the plates'
// marks stand clear of every line but their own leaders, and the beam is
// drawn as a stub cut by a break line a little past its plate, not a beam
// that fills the sheet.
#include <algorithm>
#include <cmath>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "Graph.h"
#include "LinkBeamSecI.h"
#include "LinkTestSupport.h"
#include "MarkClearance.h"
#include "SecData.h"

namespace {

// The joint kinds, each drawn whole (mode 3, every view) as DXF, all read
// in one ezdxf run.
struct SPinnedDrawn {
    std::vector<std::unique_ptr<CLinkBase>> joints;
    std::vector<structtest::SDxfClearance> read;
    std::vector<structtest::SDxfTexts> texts;
};

SPinnedDrawn DrawPinned(const std::vector<const char*>& keys, qdtest::CTempFolder& dir)
{
    SPinnedDrawn d;
    std::vector<std::string> paths;
    for (const char* key : keys) {
        d.joints.emplace_back(static_cast<CLinkBase*>(CObjCreator::Inst().Create(CString(key))));
        CLinkBase* j = d.joints.back().get();
        if (!j)
            continue;
        j->Generate();
        CPtr<CGraph> g(new CGraph);
        CLinkBase::BuildLayerTable(g, 3, false);
        j->GenGraph(g, 3, 3);
        paths.push_back(dir.File(std::string(key) + ".dxf"));
        if (structtest::WriteDxf(g, paths.back()) != "")
            paths.back().clear();
    }
    d.read = structtest::ReadDxfClearanceOf(paths);
    d.texts = structtest::ReadDxfTextsOf(paths);
    return d;
}

} // namespace

TEST_F(LinkTest, PinnedPlateMarksStandClearOfLines)
{
    qdtest::CTempFolder dir;
    const std::vector<const char*> keys = {"Link.BB.HH.CJ.P", "Link.BB.HH.CJ.W"};
    const SPinnedDrawn d = DrawPinned(keys, dir);
    ASSERT_EQ(d.read.size(), keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(keys[i]);
        ASSERT_TRUE(d.joints[i]);
        EXPECT_EQ(d.read[i].errors, 0);
        // The plates' marks, "-width X thickness X length".
        EXPECT_EQ(structtest::TextsCrossed(d.read[i],
                                           [](const structtest::SDxfText& t) {
                                               return std::regex_match(t.text, std::regex("-[0-9.]+X[0-9.]+X[0-9.]+"));
                                           }),
                  "");
    }
}

TEST_F(LinkTest, ShearPlateBeamsAreDrawnAsStubs)
{
    qdtest::CTempFolder dir;
    const std::vector<const char*> keys = {"Link.BB.HH.CJ.P", "Link.BB.HH.CJ.R", "Link.BB.HH.CJ.W", "Link.BC.HH.SJ.P",
                                           "Link.BC.HH.WJ.P", "Link.BC.HX.J.P",  "Link.BC.HP.J.P"};
    const SPinnedDrawn d = DrawPinned(keys, dir);
    ASSERT_EQ(d.texts.size(), keys.size());
    ASSERT_EQ(d.read.size(), keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(keys[i]);
        ASSERT_TRUE(d.joints[i]);
        const structtest::SDxfTexts& r = d.texts[i];
        EXPECT_EQ(r.errors, 0);
        const auto* j = dynamic_cast<const CLinkBeamSecI*>(d.joints[i].get());
        ASSERT_NE(j, nullptr);
        const double H = j->Beam().Get(SEC_H).toD();
        const auto beam = r.layers.find("Beam");
        const auto plate = r.layers.find("Pannel");
        ASSERT_NE(beam, r.layers.end());
        ASSERT_NE(plate, r.layers.end());
        // The beam ends within a beam depth past the plate's far edge (the
        // stub's own cut is half a depth past it) ...
        const double end = beam->second[2];
        EXPECT_LE(end - plate->second[2], H) << "beam to x " << end << ", plate to " << plate->second[2];
        // ... where a break line, its zig-zag slanting, cuts it.
        bool broken = false;
        for (const structtest::SDxfSegment& s : d.read[i].segments)
            if (s.layer == "Beam" && std::fabs(s.x1 - s.x0) > 1e-6 && std::fabs(s.y1 - s.y0) > 1e-6 &&
                std::max(s.x0, s.x1) > end - 0.1 * H)
                broken = true;
        EXPECT_TRUE(broken);
    }
}

// The welded kinds' drawings as CAD reads them (ezdxf): what the book
// checks, with its sizes. The defaults: beams H-390×198×6×8, the access
// holes 35 (top) and 50 (bottom) high, so the web weld runs 390 − 2·8 − 35
// − 50 = 289 between them.
#include <memory>
#include <string>
#include <vector>

#include "DrawingTexts.h"
#include "Graph.h"
#include "LinkBeamSecIWeld.h"
#include "LinkTestSupport.h"

namespace {

std::string WriteWeldedDrawing(CLinkBase& j, const std::string& path, int view)
{
    CPtr<CGraph> g(new CGraph);
    CLinkBase::BuildLayerTable(g, view, false);
    j.GenGraph(g, 3, view);
    return structtest::WriteDxf(g, path);
}

bool HasDimText(const structtest::SDxfTexts& r, const std::string& text)
{
    for (const structtest::SDxfText& t : r.texts)
        if (t.layer == "Dim" && t.text == text)
            return true;
    return false;
}

} // namespace

TEST_F(LinkTest, WeldedKindsDrawWhatTheBookChecksWithItsSizes)
{
    const char* const keys[] = {"Link.BB.HH.SR.W", "Link.BC.HH.SR.W", "Link.BC.HX.R.W"};
    qdtest::CTempFolder dir;
    std::vector<std::string> paths;
    for (const char* key : keys) {
        std::unique_ptr<CLinkBase> base(static_cast<CLinkBase*>(CObjCreator::Inst().Create(key)));
        auto* j = dynamic_cast<CLinkBeamSecIWeld*>(base.get());
        ASSERT_NE(j, nullptr) << key;
        ASSERT_DOUBLE_EQ(j->Beam().Get(SEC_H).toD(), 390.0) << key;
        ASSERT_DOUBLE_EQ(j->Beam().Get(SEC_TF1).toD(), 8.0) << key;
        ASSERT_DOUBLE_EQ(j->WeldEnd().m_R.toD(), 35.0) << key;
        ASSERT_DOUBLE_EQ(j->WeldEnd().m_HB.toD(), 50.0) << key;
        for (int view : {1, 3}) {
            paths.push_back(dir.File(std::string(key) + "." + std::to_string(view) + ".dxf"));
            ASSERT_EQ(WriteWeldedDrawing(*j, paths.back(), view), "") << key;
        }
    }
    const std::vector<structtest::SDxfTexts> read = structtest::ReadDxfTextsOf(paths, true);
    ASSERT_EQ(read.size(), paths.size());
    for (size_t i = 0; i < read.size(); ++i) {
        const structtest::SDxfTexts& r = read[i];
        const std::string key = keys[i / 2];
        SCOPED_TRACE(paths[i]);
        EXPECT_EQ(r.errors, 0);
        EXPECT_EQ(structtest::TextOverlaps(r.texts, 0.05), "");
        // The beam's depth and the web weld's length are given.
        EXPECT_TRUE(HasDimText(r, "390"));
        EXPECT_TRUE(HasDimText(r, "289"));
        if (key != "Link.BB.HH.SR.W" || i % 2 != 0)
            continue;
        // The splice's elevation: both beams on the beam layer, 390 deep,
        // the left one cut short with a break line (1.3·390 = 507 and the
        // line's overrun) and ending at the splice, where the right one
        // starts; nothing on the column layer.
        EXPECT_EQ(r.layers.count("Column"), 0u);
        ASSERT_EQ(r.layers.count("Beam"), 1u);
        const std::array<double, 4>& b = r.layers.at("Beam");
        EXPECT_LT(b[0], -500.0);
        EXPECT_GT(b[0], -600.0);
        EXPECT_LT(b[1], -194.9);
        EXPECT_GT(b[3], 194.9);
        EXPECT_LT(b[3], 230.0);
    }
}

// Joint drawings as CAD reads them: ezdxf audits the DXF and lists its
// texts, those of dimensions included, and the extents of each layer.
#include <map>
#include <memory>
#include <sstream>

#include "DrawingTexts.h"
#include "Graph.h"
#include "JointDrawingFiles.h"
#include "LinkTestSupport.h"
#include "SecBase.h"
#include "SecData.h"
#include "ToolRegister.h"
#include "welded/Link_BC_HP_R_W.h"

namespace {

std::unique_ptr<CLinkBase> NewDrawnJoint(const char* key)
{
    return std::unique_ptr<CLinkBase>(static_cast<CLinkBase*>(CObjCreator::Inst().Create(key)));
}

struct SDrawnJoint {
    // The texts with their layers, and each layer's extent.
    structtest::SDxfTexts texts;
    // The circles on the text layer: centre x, y and radius.
    std::vector<std::array<double, 3>> callouts;
    std::string fault;
};

// The DXF files read back, dimensions and blocks exploded as CAD shows
// them, in one ezdxf run.
std::vector<SDrawnJoint> DrawnJointsOf(const std::vector<structtest::SDxfTexts>& read)
{
    std::vector<SDrawnJoint> drawn(read.size());
    for (size_t i = 0; i < read.size(); ++i) {
        drawn[i].texts = read[i];
        for (const structtest::SDxfTexts::SCircle& c : read[i].circles)
            if (c.layer == "Text")
                drawn[i].callouts.push_back({c.x, c.y, c.r});
    }
    return drawn;
}

// Writes the joint's drawing of the view (3: every view) as DXF; empty
// when it was written, else what went wrong.
std::string WriteJointDrawing(CLinkBase& j, const std::string& path, int view = 3)
{
    CPtr<CGraph> g(new CGraph);
    CLinkBase::BuildLayerTable(g, view, false);
    j.GenGraph(g, 3, view);
    return structtest::WriteDxf(g, path);
}

SDrawnJoint ReadJointDrawing(CLinkBase& j, int view = 3)
{
    qdtest::CTempFolder dir;
    const std::string path = dir.File("joint.dxf");
    const std::string fault = WriteJointDrawing(j, path, view);
    if (!fault.empty()) {
        SDrawnJoint r;
        r.fault = fault;
        return r;
    }
    return DrawnJointsOf(structtest::ReadDxfTextsOf({path}, true)).front();
}

// The marks (texts on the text layer) that overlap a dimension's text, one
// a line.
std::string MarksOverDimensions(const SDrawnJoint& d)
{
    std::vector<structtest::SDxfText> marks, dims;
    for (const structtest::SDxfText& t : d.texts.texts)
        (t.layer == "Dim" ? dims : marks).push_back(t);
    std::string found;
    for (const structtest::SDxfText& m : marks)
        for (const structtest::SDxfText& t : dims)
            found += structtest::TextOverlaps({m, t}, 0.05);
    return found;
}

bool HasText(const structtest::SDxfTexts& r, const std::string& text)
{
    for (const structtest::SDxfText& t : r.texts)
        if (t.text == text)
            return true;
    return false;
}

std::string TextList(const structtest::SDxfTexts& r)
{
    std::string s;
    for (const structtest::SDxfText& t : r.texts)
        s += "\"" + t.text + "\" ";
    return s;
}

} // namespace

// The beam is butt and fillet welded to the pipe's face, the pipe runs on
// through the joint, the ring stands at both flange levels, and the
// drawing gives the welds and sizes the check takes: the web weld's leg,
// its length between the access holes, the ring's width and plate.
TEST_F(LinkTest, WeldedPipeJointIsDrawnAtThePipeFaceWithItsRing)
{
    CLink_BC_HP_R_W j;
    const CReal D = j.LowerColumn().Get(SEC_D);
    const CLinkSecI& beam = j.Beam();
    const double H = beam.Get(SEC_H).toD(), tf1 = beam.Get(SEC_TF1).toD(), tf2 = beam.Get(SEC_TF2).toD();
    // The default: PIPE-390*6 under an H390 beam with 8 mm flanges; the
    // access holes 35 (top) and 50 (bottom) high, the ring 150 wide.
    ASSERT_DOUBLE_EQ(D.toD(), 390.0);
    ASSERT_DOUBLE_EQ(H, 390.0);
    ASSERT_DOUBLE_EQ(tf1, 8.0);
    ASSERT_DOUBLE_EQ(tf2, 8.0);
    ASSERT_DOUBLE_EQ(j.WeldEnd().m_R.toD(), 35.0);
    ASSERT_DOUBLE_EQ(j.WeldEnd().m_HB.toD(), 50.0);
    ASSERT_DOUBLE_EQ(j.Ring().GetC().toD(), 150.0);
    const double t = j.Ring().GetT().toD();

    const SDrawnJoint d = ReadJointDrawing(j);
    ASSERT_EQ(d.fault, "");
    EXPECT_EQ(d.texts.errors, 0);
    ASSERT_EQ(d.texts.layers.count("Beam"), 1u);
    ASSERT_EQ(d.texts.layers.count("Column"), 1u);
    ASSERT_EQ(d.texts.layers.count("Pannel"), 1u);
    const auto& b = d.texts.layers.at("Beam");
    const auto& c = d.texts.layers.at("Column");
    const auto& ring = d.texts.layers.at("Pannel");
    // The beam end at the pipe's face, R = 390 / 2 = 195, its flanges within
    // ±H/2 = ±195.
    EXPECT_NEAR(b[0], 195.0, 0.5);
    // The pipe passes both flanges.
    EXPECT_LT(c[1], -195.0);
    EXPECT_GT(c[3], 195.0);
    // The ring: R + C = 345 each side, at the flange levels.
    EXPECT_NEAR(ring[0], -345.0, 0.01);
    EXPECT_NEAR(ring[2], 345.0, 0.01);
    EXPECT_NEAR(ring[3], 195.0 - tf1 / 2.0 + t / 2.0, 0.01);
    EXPECT_NEAR(ring[1], -195.0 + tf2 / 2.0 - t / 2.0, 0.01);

    // The web weld's leg, its length 390 − 8 − 8 − 35 − 50 = 289, the ring's
    // width 150 and mark, the pipe, and the flanges' groove weld detail.
    const std::string list = TextList(d.texts);
    for (const std::string& text :
         {CString::Formatted("%g", j.WebWeld().GetH().toD()).str(), std::string("289"), std::string("150"),
          CString::Formatted("加劲环-150X%g", t).str(), std::string("PIPE-390*6"), std::string("43")})
        EXPECT_TRUE(HasText(d.texts, text)) << text << " in " << list;
    EXPECT_EQ(structtest::TextOverlaps(d.texts.texts, 0.05), "");
}

// Every joint kind's default drawing: it audits clean, no mark of a plate
// or a bolt group lies over a dimension's text, no two texts overlap at all
// (neighbouring chains, short steps whose texts move out, side chains
// against the chain below), and the chain under an end plate keeps its
// texts apart (the edge distances 49.5 of the 198 flange every default end
// plate has).
TEST_F(LinkTest, EveryJointDrawingKeepsItsMarksOffItsDimensions)
{
    // Every kind's drawing is written first and all are read in one run.
    const std::vector<const char*>& keys = EveryDrawnJoint().keys;
    ASSERT_EQ(EveryDrawnJoint().paths.size(), keys.size());
    const std::vector<SDrawnJoint> drawn = DrawnJointsOf(EveryDrawnJointTexts());
    ASSERT_EQ(drawn.size(), keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(keys[i]);
        const SDrawnJoint& d = drawn[i];
        EXPECT_EQ(d.texts.errors, 0);
        EXPECT_EQ(MarksOverDimensions(d), "");
        EXPECT_EQ(structtest::TextOverlaps(d.texts.texts, 0.05), "");
        std::vector<structtest::SDxfText> chain;
        for (const structtest::SDxfText& t : d.texts.texts)
            if (t.layer == "Dim" && t.text == "49.5")
                chain.push_back(t);
        EXPECT_EQ(structtest::TextOverlaps(chain, 0.05), "");
    }
}

// The numbered callouts of the base plan's details stand off the plate:
// every circle's box is clear of the plate and its ribs, and as large as the
// circles over the details they call out (4 text units).
TEST_F(LinkTest, DetailCalloutsStandClearOfTheBasePlan)
{
    for (const char* key : {"Link.Base.H.RN", "Link.Base.H.JN"}) {
        SCOPED_TRACE(key);
        std::unique_ptr<CLinkBase> j = NewDrawnJoint(key);
        ASSERT_NE(j, nullptr);
        const SDrawnJoint d = ReadJointDrawing(*j, 0);
        ASSERT_EQ(d.fault, "");
        EXPECT_EQ(d.texts.errors, 0);
        ASSERT_EQ(d.texts.layers.count("Pannel"), 1u);
        const auto& plan = d.texts.layers.at("Pannel");
        if (std::string(key) == "Link.Base.H.RN") {
            EXPECT_EQ(d.callouts.size(), 2u);
        }
        for (const auto& c : d.callouts) {
            EXPECT_NEAR(c[2], 40.0, 1e-6);
            const bool clear =
                c[0] + c[2] <= plan[0] || c[0] - c[2] >= plan[2] || c[1] + c[2] <= plan[1] || c[1] - c[2] >= plan[3];
            EXPECT_TRUE(clear) << "circle at " << c[0] << "," << c[1] << " r " << c[2] << " on the plan " << plan[0]
                               << "," << plan[1] << " .. " << plan[2] << "," << plan[3];
        }
    }
}

// Joint drawings as CAD reads them: ezdxf audits the DXF and lists its
// texts, those of dimensions included, and the extents of each layer.
#include <map>
#include <memory>
#include <sstream>

#include "DrawingTexts.h"
#include "Graph.h"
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
    structtest::SDxfTexts texts;
    // The layer of each text, in the order of texts.
    std::vector<std::string> textLayers;
    // Per layer: min x, min y, max x, max y of everything but the texts.
    std::map<std::string, std::array<double, 4>> layers;
    // The circles on the text layer: centre x, y and radius.
    std::vector<std::array<double, 3>> callouts;
    std::string fault;
};

// The joint's drawing of the view (3: every view) written as DXF and read
// back, dimensions and blocks exploded as CAD shows them.
SDrawnJoint ReadJointDrawing(CLinkBase& j, int view = 3)
{
    SDrawnJoint r;
    CPtr<CGraph> g(new CGraph);
    CLinkBase::BuildLayerTable(g, view, false);
    j.GenGraph(g, 3, view);
    structtest::TempDir dir;
    const std::string path = dir.File("joint.dxf");
    r.fault = structtest::WriteDxf(g, path);
    if (!r.fault.empty())
        return r;
    for (const std::string& line : structtest::PythonScriptLines(R"PY(
import sys
from ezdxf import recover, bbox
doc, auditor = recover.readfile(sys.argv[1])
print("ERRORS", len(auditor.errors))
msp = doc.modelspace()
for layer in sorted({e.dxf.layer for e in msp}):
    box = bbox.extents(e for e in msp if e.dxf.layer == layer and e.dxftype() not in ("TEXT", "MTEXT"))
    if box.has_data:
        print("LAYER", layer, box.extmin.x, box.extmin.y, box.extmax.x, box.extmax.y)
def walk(entities):
    for e in entities:
        t = e.dxftype()
        if t in ("INSERT", "DIMENSION"):
            walk(e.virtual_entities())
        elif t == "CIRCLE" and e.dxf.layer == "Text":
            print("CIRCLE", e.dxf.center[0], e.dxf.center[1], e.dxf.radius)
        elif t == "TEXT":
            h, v = e.dxf.get("halign", 0), e.dxf.get("valign", 0)
            p = e.dxf.align_point if (h or v) and e.dxf.hasattr("align_point") else e.dxf.insert
            print("TEXT", e.dxf.layer, p[0], p[1], e.dxf.height, e.dxf.get("rotation", 0.0), h, v, e.dxf.text)
walk(msp)
)PY",
                                                                 path)) {
        std::istringstream in(line);
        std::string key, name;
        in >> key;
        if (key == "ERRORS") {
            in >> r.texts.errors;
        } else if (key == "CIRCLE") {
            std::array<double, 3> c{};
            if (in >> c[0] >> c[1] >> c[2])
                r.callouts.push_back(c);
        } else if (key == "LAYER") {
            std::array<double, 4> b{};
            if (in >> name >> b[0] >> b[1] >> b[2] >> b[3])
                r.layers[name] = b;
        } else if (key == "TEXT") {
            structtest::SDxfText t;
            in >> name >> t.x >> t.y >> t.height >> t.rotation >> t.hJust >> t.vJust;
            std::getline(in, t.text);
            if (!t.text.empty() && t.text[0] == ' ')
                t.text.erase(0, 1);
            r.texts.texts.push_back(t);
            r.textLayers.push_back(name);
        }
    }
    return r;
}

// The marks (texts on the text layer) that overlap a dimension's text, one
// a line.
std::string MarksOverDimensions(const SDrawnJoint& d)
{
    std::vector<structtest::SDxfText> marks, dims;
    for (size_t i = 0; i < d.texts.texts.size(); ++i)
        (d.textLayers[i] == "Dim" ? dims : marks).push_back(d.texts.texts[i]);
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
    ASSERT_EQ(d.layers.count("Beam"), 1u);
    ASSERT_EQ(d.layers.count("Column"), 1u);
    ASSERT_EQ(d.layers.count("Pannel"), 1u);
    const auto& b = d.layers.at("Beam");
    const auto& c = d.layers.at("Column");
    const auto& ring = d.layers.at("Pannel");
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
    for (const char* key : JointKindKeys()) {
        SCOPED_TRACE(key);
        std::unique_ptr<CLinkBase> j = NewDrawnJoint(key);
        ASSERT_NE(j, nullptr);
        const SDrawnJoint d = ReadJointDrawing(*j);
        ASSERT_EQ(d.fault, "");
        EXPECT_EQ(d.texts.errors, 0);
        EXPECT_EQ(MarksOverDimensions(d), "");
        EXPECT_EQ(structtest::TextOverlaps(d.texts.texts, 0.05), "");
        std::vector<structtest::SDxfText> chain;
        for (size_t k = 0; k < d.texts.texts.size(); ++k)
            if (d.textLayers[k] == "Dim" && d.texts.texts[k].text == "49.5")
                chain.push_back(d.texts.texts[k]);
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
        ASSERT_EQ(d.layers.count("Pannel"), 1u);
        const auto& plan = d.layers.at("Pannel");
        if (std::string(key) == "Link.Base.H.RN") {
            EXPECT_EQ(d.callouts.size(), 2u);
        }
        for (const auto& c : d.callouts) {
            EXPECT_NEAR(c[2], 40.0, 1e-6);
            const bool clear = c[0] + c[2] <= plan[0] || c[0] - c[2] >= plan[2] || c[1] + c[2] <= plan[1] ||
                               c[1] - c[2] >= plan[3];
            EXPECT_TRUE(clear) << "circle at " << c[0] << "," << c[1] << " r " << c[2] << " on the plan " << plan[0]
                               << "," << plan[1] << " .. " << plan[2] << "," << plan[3];
        }
    }
}

// Joint drawings as CAD reads them, by ezdxf in one run over every kind's
// DXF (blocks and dimensions exploded as CAD shows them): no text entity
// without content in any kind's drawing; in the hybrid kinds' drawings the
// callout circles as large as their texts, the beam drawn as a stub broken
// beyond its web plate, not metres of it, and no mark on the text layer
// crossed by a line of the parts or dimensions.
#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "DrawingTexts.h"
#include "JointDrawingFiles.h"
#include "LinkBeamSecI.h"
#include "LinkTestSupport.h"
#include "SecData.h"

namespace {

struct SHydDrawn {
    int errors = -1;
    // Texts (TEXT and MTEXT) whose content shows nothing.
    int emptyTexts = 0;
    double tallestText = 0.0;
    std::vector<double> textCircles;
    // The beam layer's extent along x (min, max); none without beam lines.
    std::array<double, 2> beamX{0.0, 0.0};
    bool hasBeam = false;
    // The marks (texts of the text layer) and the straight lines of the
    // other layers.
    std::vector<structtest::SDxfText> marks;
    struct SSeg {
        std::string layer;
        double x1, y1, x2, y2;
    };
    std::vector<SSeg> segs;
};

std::vector<SHydDrawn> HydReadDrawings(const std::vector<std::string>& paths)
{
    const std::string script = R"PY(
import sys
from ezdxf import recover, bbox
def walk(entities):
    for e in entities:
        if e.dxftype() in ("INSERT", "DIMENSION"):
            yield from walk(e.virtual_entities())
        else:
            yield e
def read(path):
    doc, auditor = recover.readfile(path)
    print("ERRORS", len(auditor.errors))
    beam = bbox.BoundingBox()
    for e in walk(doc.modelspace()):
        t = e.dxftype()
        if t in ("TEXT", "MTEXT"):
            content = e.dxf.text if t == "TEXT" else e.plain_text()
            if content.strip() == "":
                print("EMPTY")
            else:
                print("HEIGHT", e.dxf.char_height if t == "MTEXT" else e.dxf.height)
            if t == "TEXT" and e.dxf.layer == "Text" and content.strip() != "":
                h, v = e.dxf.get("halign", 0), e.dxf.get("valign", 0)
                p = e.dxf.align_point if (h or v) and e.dxf.hasattr("align_point") else e.dxf.insert
                print("MARK", p[0], p[1], e.dxf.height, e.dxf.get("rotation", 0.0), h, v, content)
        elif t in ("LINE", "LWPOLYLINE") and e.dxf.layer != "Text":
            if t == "LINE":
                pts = [e.dxf.start, e.dxf.end]
            else:
                pts = [(q[0], q[1]) for q in e.get_points()]
                if e.closed:
                    pts.append(pts[0])
            for a, b in zip(pts, pts[1:]):
                print("SEG", e.dxf.layer, a[0], a[1], b[0], b[1])
        elif t == "CIRCLE" and e.dxf.layer == "Text":
            print("CIRCLE", e.dxf.radius)
        elif e.dxf.layer == "Beam":
            box = bbox.extents([e])
            if box.has_data:
                beam.extend(box)
    if beam.has_data:
        print("BEAM", beam.extmin.x, beam.extmax.x)
)PY";
    const std::vector<std::vector<std::string>> lines = structtest::PythonReadEach(script, paths);
    std::vector<SHydDrawn> read(paths.size());
    for (size_t i = 0; i < lines.size(); ++i)
        for (const std::string& line : lines[i]) {
            std::istringstream in(line);
            std::string key;
            in >> key;
            SHydDrawn& d = read[i];
            double v = 0.0;
            if (key == "ERRORS") {
                in >> d.errors;
            } else if (key == "MARK") {
                structtest::SDxfText m;
                m.layer = "Text";
                in >> m.x >> m.y >> m.height >> m.rotation >> m.hJust >> m.vJust;
                std::getline(in, m.text);
                if (!m.text.empty() && m.text[0] == ' ')
                    m.text.erase(0, 1);
                d.marks.push_back(m);
            } else if (key == "SEG") {
                SHydDrawn::SSeg sg;
                if (in >> sg.layer >> sg.x1 >> sg.y1 >> sg.x2 >> sg.y2)
                    d.segs.push_back(sg);
            } else if (key == "EMPTY") {
                ++d.emptyTexts;
            } else if (key == "HEIGHT" && in >> v) {
                d.tallestText = std::max(d.tallestText, v);
            } else if (key == "CIRCLE" && in >> v) {
                d.textCircles.push_back(v);
            } else if (key == "BEAM" && in >> d.beamX[0] >> d.beamX[1]) {
                d.hasBeam = true;
            }
        }
    return read;
}

const char* const kHydKinds[] = {
    "Link.BC.HH.SR.C",  "Link.BC.HX.R.C",  "Link.BC.HH.SR.XC1", "Link.BC.HH.SR.XC2", "Link.BC.HX.R.XC1",
    "Link.BC.HX.R.XC2", "Link.BC.HH.WR.C", "Link.BC.HP.R.C",    "Link.BC.HP.R.XC1",  "Link.BC.HP.R.XC2",
    "Link.BB.HH.SR.C",  "Link.BB.HH.CR.W", "Link.BB.HH.CR.R",   "Link.BB.HH.CR.P",
};

// The marks whose box a line crosses, one a line; the box shrunk by a
// twentieth of the text's height, so that a line touching it passes.
std::string HydCrossedMarks(const SHydDrawn& d)
{
    std::ostringstream f;
    for (const structtest::SDxfText& m : d.marks)
        for (const SHydDrawn::SSeg& s : d.segs) {
            const std::array<std::array<double, 2>, 4> line = {
                {{s.x1, s.y1}, {s.x2, s.y2}, {s.x2, s.y2}, {s.x1, s.y1}}};
            if (structtest::BoxesOverlap(m.Box(), line, 0.05 * m.height)) {
                f << "\"" << m.text << "\" at " << m.x << "," << m.y << " crossed by a line of " << s.layer << "\n";
                break;
            }
        }
    return f.str();
}

bool HydIsHybrid(const std::string& key)
{
    return std::find(std::begin(kHydKinds), std::end(kHydKinds), key) != std::end(kHydKinds);
}

} // namespace

TEST_F(LinkTest, JointDrawingsAsCadReadsThem)
{
    const std::vector<const char*>& keys = EveryDrawnJoint().keys;
    const std::vector<std::string>& paths = EveryDrawnJoint().paths;
    ASSERT_EQ(paths.size(), keys.size());
    // The beam's depth of each hybrid kind, the only kinds it is read for.
    std::map<std::string, double> depth;
    for (const char* key : kHydKinds) {
        SCOPED_TRACE(key);
        std::unique_ptr<CLinkBase> j = NewJointOf(key);
        ASSERT_NE(j, nullptr);
        if (auto* b = dynamic_cast<CLinkBeamSecI*>(j.get()))
            depth[key] = b->Beam().Get(SEC_H).toD();
    }
    const std::vector<SHydDrawn> drawn = HydReadDrawings(paths);
    ASSERT_EQ(drawn.size(), keys.size());
    int hybrids = 0;
    for (size_t i = 0; i < keys.size(); ++i) {
        const std::string key = keys[i];
        SCOPED_TRACE(key);
        const SHydDrawn& d = drawn[i];
        EXPECT_EQ(d.errors, 0);
        EXPECT_EQ(d.emptyTexts, 0);
        if (!HydIsHybrid(key))
            continue;
        ++hybrids;
        // A callout's circle holds one text: the drawing's circles are 30
        // to 40 round texts 28 high.
        ASSERT_GT(d.tallestText, 0.0);
        for (double r : d.textCircles)
            EXPECT_LE(r, 2.0 * d.tallestText) << "circle of radius " << r;
        // The beam (390 deep) drawn from the support past its web plate and
        // broken there: no longer than twice its depth.
        ASSERT_TRUE(d.hasBeam);
        ASSERT_GT(depth.count(key), 0u);
        EXPECT_LE(d.beamX[1] - d.beamX[0], 2.0 * depth[key]) << d.beamX[0] << " .. " << d.beamX[1];
        EXPECT_FALSE(d.marks.empty());
        EXPECT_EQ(HydCrossedMarks(d), "");
    }
    EXPECT_EQ(hybrids, static_cast<int>(std::size(kHydKinds)));
}

// The end plates of the column-top joints are drawn as the shop sets them
// out, read back by ezdxf: their dimensions in the whole millimetres of the
// part list and the book (a whole half, a quarter of a 198 flange, stays),
// and the sloped plate's stiffener mark clear of every line of the joint.
#include <cmath>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "DrawingTexts.h"
#include "Graph.h"
#include "LinkFamilyTestSupport.h"
#include "LinkTestSupport.h"
#include "LinkBeamSecILinkBanEP.h"

namespace {

std::unique_ptr<CLinkBeamSecILinkBanEP> NewEndPlateJoint(const char* key)
{
    return std::unique_ptr<CLinkBeamSecILinkBanEP>(
        static_cast<CLinkBeamSecILinkBanEP*>(CObjCreator::Inst().Create(key)));
}

// The joint's drawing written as DXF to the folder.
std::string DrawnJoint(CLinkBase& j, const qdtest::CTempFolder& dir, const std::string& name)
{
    const std::string path = dir.File(name + ".dxf");
    CPtr<CGraph> g(new CGraph);
    CLinkBase::BuildLayerTable(g, 3, false);
    j.GenGraph(g, 3, 3);
    EXPECT_EQ(structtest::WriteDxf(g, path), "");
    return path;
}

struct SSegment {
    std::string layer;
    double x1, y1, x2, y2;
};

// The drawing's lines as ezdxf reads them, blocks and dimensions exploded.
std::vector<SSegment> DxfLines(const std::string& path)
{
    const std::string script = R"PY(
import sys
from ezdxf import recover
def walk(entities):
    for e in entities:
        t = e.dxftype()
        if t in ("INSERT", "DIMENSION"):
            walk(e.virtual_entities())
        elif t == "LINE":
            print("LINE", e.dxf.layer, e.dxf.start[0], e.dxf.start[1], e.dxf.end[0], e.dxf.end[1])
        elif t == "LWPOLYLINE":
            pts = [(p[0], p[1]) for p in e.get_points()]
            if e.closed:
                pts.append(pts[0])
            for a, b in zip(pts, pts[1:]):
                print("LINE", e.dxf.layer, a[0], a[1], b[0], b[1])
def read(path):
    doc, auditor = recover.readfile(path)
    walk(doc.modelspace())
)PY";
    std::vector<SSegment> out;
    const std::vector<std::vector<std::string>> read = structtest::PythonReadEach(script, {path});
    for (const std::string& line : read.front()) {
        std::istringstream in(line);
        std::string key;
        SSegment s;
        if (in >> key >> s.layer >> s.x1 >> s.y1 >> s.x2 >> s.y2 && key == "LINE")
            out.push_back(s);
    }
    return out;
}

// Whether the segment crosses or enters the convex box.
bool SegmentMeetsBox(const SSegment& s, const std::array<std::array<double, 2>, 4>& box)
{
    const auto cross = [](double ox, double oy, double ax, double ay, double bx, double by) {
        return (ax - ox) * (by - oy) - (ay - oy) * (bx - ox);
    };
    const auto inside = [&](double x, double y) {
        for (int i = 0; i < 4; ++i) {
            const auto& p = box[i];
            const auto& q = box[(i + 1) % 4];
            if (cross(p[0], p[1], q[0], q[1], x, y) <= 0.0)
                return false;
        }
        return true;
    };
    if (inside(s.x1, s.y1) || inside(s.x2, s.y2))
        return true;
    for (int i = 0; i < 4; ++i) {
        const auto& p = box[i];
        const auto& q = box[(i + 1) % 4];
        const double d1 = cross(p[0], p[1], q[0], q[1], s.x1, s.y1), d2 = cross(p[0], p[1], q[0], q[1], s.x2, s.y2);
        const double d3 = cross(s.x1, s.y1, s.x2, s.y2, p[0], p[1]), d4 = cross(s.x1, s.y1, s.x2, s.y2, q[0], q[1]);
        if (d1 * d2 < 0.0 && d3 * d4 < 0.0)
            return true;
    }
    return false;
}

} // namespace

// The sloped, vertical and beam-splice plates of the tapered members lie at
// lengths off the whole millimetre (the sloped plate's 741.25, 237.77,
// 95.39): their dimensions read as the part list gives the plate (its
// length in whole millimetres) and as the book lays it out, whole
// millimetres or a whole half, and the book's spacing lines say the same.
TEST_F(LinkTest, EndPlateDimensionsReadInTheShopsMillimetres)
{
    qdtest::CTempFolder dir;
    std::vector<std::string> paths;
    std::vector<std::string> lengths;
    const std::vector<const char*> keys = {"Link.BC.HH.SR.SS", "Link.BC.HH.SR.SV", "Link.BC.HH.SR.DV",
                                           "Link.BB.HH.SR.V"};
    for (const char* key : keys) {
        std::unique_ptr<CLinkBeamSecILinkBanEP> j = NewEndPlateJoint(key);
        ASSERT_NE(j, nullptr);
        j->Generate();
        paths.push_back(DrawnJoint(*j, dir, key));
        // The part list's plate: "-<width>X<t>X<length>".
        const std::string no = j->EndPlate().GetNo().str();
        lengths.push_back(no.substr(no.rfind('X') + 1));
    }
    const std::vector<structtest::SDxfTexts> read = structtest::ReadDxfTextsOf(paths, true);
    for (size_t k = 0; k < keys.size(); ++k) {
        SCOPED_TRACE(keys[k]);
        EXPECT_EQ(read[k].errors, 0);
        bool overall = false;
        int dims = 0;
        for (const structtest::SDxfText& t : read[k].texts) {
            if (t.layer != "Dim")
                continue;
            ++dims;
            char* end = nullptr;
            const double v = std::strtod(t.text.c_str(), &end);
            EXPECT_TRUE(end && *end == '\0' && !t.text.empty()) << t.text;
            EXPECT_NEAR(2.0 * v, std::round(2.0 * v), 1e-9) << t.text;
            overall = overall || t.text == lengths[k];
        }
        EXPECT_GT(dims, 5);
        EXPECT_TRUE(overall) << lengths[k];
    }

    // The sloped plate's book: rows 1 and 3 at 45 and 140.39, row 4 at
    // 378.16 from the tension edge: set out at 45, 140 and 378, 95 and 238
    // apart, as its layout lines give them.
    std::unique_ptr<CLinkBeamSecILinkBanEP> ss = NewEndPlateJoint("Link.BC.HH.SR.SS");
    ss->Generate();
    const std::string book = Book([&](COutput& out) { ss->WriteCalcBook(out); });
    EXPECT_TRUE(sectest::Has(book, "第4排：螺栓，距前一个零件的距离为：238 mm")) << book;
    EXPECT_TRUE(sectest::Has(book, "螺栓间距为238，")) << book;
    EXPECT_TRUE(sectest::Has(book, "受拉螺栓排间距为95，")) << book;
    EXPECT_TRUE(sectest::Has(book, "受拉螺栓排间距为238，")) << book;
    EXPECT_FALSE(sectest::Has(book, "95.39")) << book;
}

// The sloped plate's stiffener mark stands where no line of the joint
// (members, plates, stiffeners, bolt axes) crosses it, nor any other text.
TEST_F(LinkTest, SlopedPlateMarksStandClearOfTheJointsLines)
{
    std::unique_ptr<CLinkBeamSecILinkBanEP> j = NewEndPlateJoint("Link.BC.HH.SR.SS");
    ASSERT_NE(j, nullptr);
    j->Generate();
    ASSERT_GT(j->EndPlate().GetRibNum(), 0);
    qdtest::CTempFolder dir;
    const std::string path = DrawnJoint(*j, dir, "sloped");
    const structtest::SDxfTexts r = structtest::ReadDxfTextsOf({path}, true).front();
    EXPECT_EQ(r.errors, 0);
    const std::vector<SSegment> lines = DxfLines(path);
    ASSERT_GT(lines.size(), 50u);
    const std::string ribMark = j->EndPlate().Rib(0).GetNo().str();
    int marks = 0;
    for (const structtest::SDxfText& t : r.texts) {
        if (t.layer != "Text")
            continue;
        marks += t.text == ribMark ? 1 : 0;
        for (const SSegment& s : lines) {
            // Leaders and shelves are the marks' own; dimensions stand on
            // the plate's face view.
            if (s.layer == "Text" || s.layer == "Dim")
                continue;
            EXPECT_FALSE(SegmentMeetsBox(s, t.Box()))
                << "\"" << t.text << "\" at " << t.x << "," << t.y << " crossed by " << s.layer << " (" << s.x1 << ","
                << s.y1 << ")-(" << s.x2 << "," << s.y2 << ")";
        }
    }
    EXPECT_EQ(marks, 1);
    EXPECT_EQ(structtest::TextOverlaps(r.texts, 0.05), "");
}

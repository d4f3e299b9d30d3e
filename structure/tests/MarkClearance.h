// Whether the texts of a drawing stand clear of its lines, as CAD reads it
// (ezdxf): blocks and dimensions exploded into what CAD shows, every text
// box measured with the program's own text metrics and every line tried
// against it: the straight segments (LINE, LWPOLYLINE, POLYLINE, the edges
// of a SOLID such as an arrowhead) and ARC and CIRCLE flattened into chords
// within a hundredth of their radius. A text's own leader or dimension (the
// same entity of the model space) does not count.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "DrawingTexts.h"

namespace structtest {

struct SDxfSegment {
    int owner = -1; // index of the model space entity it was drawn by
    std::string layer;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

struct SDxfClearance {
    int errors = -1;
    std::vector<SDxfText> texts;
    std::vector<int> textOwners;
    std::vector<SDxfSegment> segments;
};

inline std::vector<SDxfClearance> ReadDxfClearanceOf(const std::vector<std::string>& paths)
{
    const std::vector<std::vector<std::string>> lines = PythonReadEach(R"PY(
import sys
from ezdxf import recover
def walk(owner, entities):
    for e in entities:
        t = e.dxftype()
        if t in ("INSERT", "DIMENSION"):
            walk(owner, e.virtual_entities())
        elif t == "LINE":
            s, f = e.dxf.start, e.dxf.end
            print("SEG", owner, e.dxf.layer, s[0], s[1], f[0], f[1])
        elif t in ("LWPOLYLINE", "POLYLINE"):
            for v in e.virtual_entities():
                if v.dxftype() == "LINE":
                    s, f = v.dxf.start, v.dxf.end
                    print("SEG", owner, e.dxf.layer, s[0], s[1], f[0], f[1])
        elif t in ("ARC", "CIRCLE"):
            p = list(e.flattening(max(0.01 * e.dxf.radius, 1e-6)))
            for s, f in zip(p, p[1:]):
                print("SEG", owner, e.dxf.layer, s[0], s[1], f[0], f[1])
        elif t == "SOLID":
            p = [e.dxf.vtx0, e.dxf.vtx1, e.dxf.get("vtx3", e.dxf.vtx2), e.dxf.vtx2]
            for s, f in zip(p, p[1:] + p[:1]):
                if (s[0], s[1]) != (f[0], f[1]):
                    print("SEG", owner, e.dxf.layer, s[0], s[1], f[0], f[1])
        elif t == "TEXT":
            h, v = e.dxf.get("halign", 0), e.dxf.get("valign", 0)
            p = e.dxf.align_point if (h or v) and e.dxf.hasattr("align_point") else e.dxf.insert
            print("TEXT", owner, e.dxf.layer, p[0], p[1], e.dxf.height, e.dxf.get("rotation", 0.0), h, v, e.dxf.text)
def read(path):
    doc, auditor = recover.readfile(path)
    print("ERRORS", len(auditor.errors))
    for i, e in enumerate(doc.modelspace()):
        walk(i, [e])
)PY",
                                                                       paths);
    std::vector<SDxfClearance> read(paths.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        SDxfClearance& r = read[i];
        for (const std::string& line : lines[i]) {
            std::istringstream in(line);
            std::string key;
            in >> key;
            if (key == "ERRORS") {
                in >> r.errors;
            } else if (key == "SEG") {
                SDxfSegment s;
                if (in >> s.owner >> s.layer >> s.x0 >> s.y0 >> s.x1 >> s.y1)
                    r.segments.push_back(s);
            } else if (key == "TEXT") {
                SDxfText t;
                int owner = -1;
                in >> owner >> t.layer >> t.x >> t.y >> t.height >> t.rotation >> t.hJust >> t.vJust;
                std::getline(in, t.text);
                if (!t.text.empty() && t.text[0] == ' ')
                    t.text.erase(0, 1);
                r.texts.push_back(t);
                r.textOwners.push_back(owner);
            }
        }
    }
    return read;
}

// Whether the segment passes through the text's box shrunk by inset on
// every side (a line merely touching the box's edge does not count).
inline bool SegmentCrossesBox(const SDxfText& t, const SDxfSegment& s, double inset)
{
    const auto b = t.Box();
    const double ux = b[1][0] - b[0][0], uy = b[1][1] - b[0][1];
    const double vx = b[3][0] - b[0][0], vy = b[3][1] - b[0][1];
    const double w = std::hypot(ux, uy), h = std::hypot(vx, vy);
    if (w <= 2 * inset || h <= 2 * inset)
        return false;
    auto local = [&](double x, double y) {
        const double dx = x - b[0][0], dy = y - b[0][1];
        return std::array<double, 2>{(dx * ux + dy * uy) / w, (dx * vx + dy * vy) / h};
    };
    const auto p = local(s.x0, s.y0), q = local(s.x1, s.y1);
    // Liang-Barsky clipping against [inset, w − inset] × [inset, h − inset].
    double t0 = 0.0, t1 = 1.0;
    const double d[2] = {q[0] - p[0], q[1] - p[1]};
    const double lo[2] = {inset, inset}, hi[2] = {w - inset, h - inset};
    for (int k = 0; k < 2; ++k) {
        for (const auto& [num, den] :
             {std::pair<double, double>{p[k] - lo[k], -d[k]}, std::pair<double, double>{hi[k] - p[k], d[k]}}) {
            if (std::fabs(den) < 1e-12) {
                if (num < 0)
                    return false;
                continue;
            }
            const double r = num / den;
            if (den < 0)
                t0 = std::max(t0, r);
            else
                t1 = std::min(t1, r);
        }
    }
    return t0 < t1;
}

// The texts (those for which pick is true) that a segment other than
// their own crosses, one a line; empty when none. With own, the lines of
// the text's own leader or dimension count too (its extension lines, the
// end stroke of its leader).
template <class Pick>
std::string TextsCrossed(const SDxfClearance& r, Pick pick, double share = 0.05, bool own = false)
{
    std::ostringstream f;
    for (size_t i = 0; i < r.texts.size(); ++i) {
        const SDxfText& t = r.texts[i];
        if (t.text.find_first_not_of(' ') == std::string::npos || !pick(t))
            continue;
        for (const SDxfSegment& s : r.segments) {
            if ((!own && s.owner == r.textOwners[i]) || !SegmentCrossesBox(t, s, share * t.height))
                continue;
            f << "\"" << t.text << "\" at " << t.x << "," << t.y << " crossed by a " << s.layer << " line " << s.x0
              << "," << s.y0 << " - " << s.x1 << "," << s.y1 << "\n";
        }
    }
    return f.str();
}

} // namespace structtest

// Whether a drawing's texts can be read in CAD: the drawing is written as
// DXF, ezdxf audits it and lists its texts (alignment point, height,
// rotation, justification) and the extent of everything else; the boxes of
// the texts are measured with the text metrics every output of the program
// shares. A readable drawing audits clean, no two text boxes overlap and
// every text height lies between 1/200 and 1/20 of the drawing's extent.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "DXFOut.h"
#include "Graph.h"
#include "Ptr.h"
#include "StructTestUtil.h"
#include "TextMetrics.h"

namespace structtest {

struct SDxfText {
    std::string text;
    std::string layer;
    double x = 0, y = 0, height = 0, rotation = 0;
    int hJust = 0, vJust = 0;
    // Corners of the text's box, counter-clockwise.
    std::array<std::array<double, 2>, 4> Box() const
    {
        // The program's own box: the cell height is the DXF height over
        // 0.8, the width measured for that cell height.
        const double cell = height / 0.8;
        const double w = CTextMetrics::Inst().GetTextWidth(text, cell, false);
        const double x0 = hJust == 1 ? -w / 2 : hJust == 2 ? -w : 0.0;
        const double y0 = vJust == 3 ? -cell : vJust == 2 ? -cell / 2 : 0.0;
        const double a = rotation * M_PI / 180.0, c = std::cos(a), s = std::sin(a);
        const double local[4][2] = {{x0, y0}, {x0 + w, y0}, {x0 + w, y0 + cell}, {x0, y0 + cell}};
        std::array<std::array<double, 2>, 4> out;
        for (int i = 0; i < 4; ++i)
            out[i] = {x + c * local[i][0] - s * local[i][1], y + s * local[i][0] + c * local[i][1]};
        return out;
    }
};

struct SDxfTexts {
    int errors = -1;
    double extent = 0; // the larger side of the box round everything but the texts
    std::vector<SDxfText> texts;
    // Per layer: min x, min y, max x, max y of everything but the texts.
    std::map<std::string, std::array<double, 4>> layers;
    // The circles listed with the texts: layer, centre x, y and radius.
    struct SCircle {
        std::string layer;
        double x = 0, y = 0, r = 0;
    };
    std::vector<SCircle> circles;
};

// What ezdxf reads in each of the DXF files, in one python run: its audit,
// the box of everything but the texts (as a whole and per layer), the texts
// and the circles. With explode, the texts and circles inside blocks and
// dimensions are listed too, as ezdxf explodes them into what CAD shows;
// without it, the model space's own only. A file ezdxf cannot read keeps
// errors at -1.
inline std::vector<SDxfTexts> ReadDxfTextsOf(const std::vector<std::string>& paths, bool explode = false)
{
    const std::string script = std::string(explode ? "explode = True\n" : "explode = False\n") + R"PY(
import sys
from ezdxf import recover, bbox
def walk(entities):
    for e in entities:
        t = e.dxftype()
        if explode and t in ("INSERT", "DIMENSION"):
            walk(e.virtual_entities())
        elif t == "CIRCLE":
            print("CIRCLE", e.dxf.layer, e.dxf.center[0], e.dxf.center[1], e.dxf.radius)
        elif t == "TEXT":
            h, v = e.dxf.get("halign", 0), e.dxf.get("valign", 0)
            p = e.dxf.align_point if (h or v) and e.dxf.hasattr("align_point") else e.dxf.insert
            print("TEXT", e.dxf.layer, p[0], p[1], e.dxf.height, e.dxf.get("rotation", 0.0), h, v, e.dxf.text)
def read(path):
    doc, auditor = recover.readfile(path)
    print("ERRORS", len(auditor.errors))
    msp = doc.modelspace()
    cache = bbox.Cache()
    whole, layers = bbox.BoundingBox(), {}
    for e in msp:
        if e.dxftype() in ("TEXT", "MTEXT"):
            continue
        box = bbox.extents([e], cache=cache)
        if box.has_data:
            whole.extend(box)
            layers.setdefault(e.dxf.layer, bbox.BoundingBox()).extend(box)
    print("EXTENT", max(whole.size.x, whole.size.y) if whole.has_data else 0.0)
    for layer, box in sorted(layers.items()):
        print("LAYER", layer, box.extmin.x, box.extmin.y, box.extmax.x, box.extmax.y)
    walk(msp)
)PY";
    const std::vector<std::vector<std::string>> lines = PythonReadEach(script, paths);
    std::vector<SDxfTexts> read(paths.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        SDxfTexts& r = read[i];
        for (const std::string& line : lines[i]) {
            std::istringstream in(line);
            std::string key, layer;
            in >> key;
            if (key == "ERRORS") {
                in >> r.errors;
            } else if (key == "EXTENT") {
                in >> r.extent;
            } else if (key == "LAYER") {
                std::array<double, 4> b{};
                if (in >> layer >> b[0] >> b[1] >> b[2] >> b[3])
                    r.layers[layer] = b;
            } else if (key == "CIRCLE") {
                SDxfTexts::SCircle c;
                if (in >> c.layer >> c.x >> c.y >> c.r)
                    r.circles.push_back(c);
            } else if (key == "TEXT") {
                SDxfText t;
                in >> t.layer >> t.x >> t.y >> t.height >> t.rotation >> t.hJust >> t.vJust;
                std::getline(in, t.text);
                if (!t.text.empty() && t.text[0] == ' ')
                    t.text.erase(0, 1);
                r.texts.push_back(t);
            }
        }
    }
    return read;
}

inline SDxfTexts ReadDxfTexts(const std::string& path, bool explode = false)
{
    return ReadDxfTextsOf({path}, explode).front();
}

// Whether two convex quadrilaterals overlap by more than a sliver: no axis
// of either separates them once both are shrunk by inset on every side.
inline bool BoxesOverlap(const std::array<std::array<double, 2>, 4>& a, const std::array<std::array<double, 2>, 4>& b,
                         double inset)
{
    for (const auto* poly : {&a, &b}) {
        for (int i = 0; i < 4; ++i) {
            const auto& p = (*poly)[i];
            const auto& q = (*poly)[(i + 1) % 4];
            double nx = q[1] - p[1], ny = p[0] - q[0];
            const double len = std::hypot(nx, ny);
            if (len <= 0)
                continue;
            nx /= len;
            ny /= len;
            double aMin = 1e300, aMax = -1e300, bMin = 1e300, bMax = -1e300;
            for (const auto& v : a) {
                aMin = std::min(aMin, v[0] * nx + v[1] * ny);
                aMax = std::max(aMax, v[0] * nx + v[1] * ny);
            }
            for (const auto& v : b) {
                bMin = std::min(bMin, v[0] * nx + v[1] * ny);
                bMax = std::max(bMax, v[0] * nx + v[1] * ny);
            }
            if (aMax - inset <= bMin + inset || bMax - inset <= aMin + inset)
                return false;
        }
    }
    return true;
}

// Writes the drawing as DXF to path; an empty string when it was written,
// else what went wrong.
inline std::string WriteDxf(const CPtr<CGraph>& graph, const std::string& path)
{
    if (!graph)
        return "no drawing\n";
    CDXFOut out;
    if (out.InitialDXFFile(CDXFOut::GetTemplatePath(), path.c_str()) != 0)
        return "no DXF: " + std::string(out.GetLastError().c_str()) + "\n";
    graph->DXFOut(out);
    if (!out.EndOutput())
        return "no DXF: " + std::string(out.GetLastError().c_str()) + "\n";
    return std::string();
}

// The pairs of texts whose boxes overlap, one a line. Each box is shrunk
// by share × the smaller height on every side (a negative share grows it:
// texts closer than that read as one). A blank text shows nothing.
inline std::string TextOverlaps(const std::vector<SDxfText>& texts, double share)
{
    auto blank = [](const std::string& t) { return t.find_first_not_of(' ') == std::string::npos; };
    std::ostringstream f;
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j) {
            if (blank(texts[i].text) || blank(texts[j].text))
                continue;
            const double inset = share * std::min(texts[i].height, texts[j].height);
            if (BoxesOverlap(texts[i].Box(), texts[j].Box(), inset))
                f << "\"" << texts[i].text << "\" at " << texts[i].x << "," << texts[i].y << " overlaps \""
                  << texts[j].text << "\" at " << texts[j].x << "," << texts[j].y << "\n";
        }
    return f.str();
}

// Drawings written as DXF as they are added (a caller may change or reuse
// a drawing after), all read in one ezdxf run.
class CDrawingTextBatch {
public:
    void Add(const CPtr<CGraph>& graph)
    {
        const std::string path = m_dir.File("drawing" + std::to_string(m_written.size()) + ".dxf");
        m_written.push_back(m_dir.Ok() ? WriteDxf(graph, path) : "no drawing\n");
        if (m_written.back().empty())
            m_paths.push_back(path);
    }

    // What makes each drawing unreadable, one finding a line (empty when
    // none), in the order they were added.
    std::vector<std::string> TextFaults() const
    {
        std::vector<std::string> faults = m_written;
        const std::vector<SDxfTexts> read = ReadDxfTextsOf(m_paths);
        size_t k = 0;
        for (std::string& f : faults) {
            if (!f.empty())
                continue;
            const SDxfTexts& r = read[k++];
            std::ostringstream out;
            if (r.errors != 0)
                out << "audit errors " << r.errors << "\n";
            for (const SDxfText& t : r.texts)
                if (!(t.height >= r.extent / 200.0 && t.height <= r.extent / 20.0))
                    out << "height " << t.height << " of \"" << t.text << "\" outside extent " << r.extent
                        << " /200../20\n";
            out << TextOverlaps(r.texts, 0.05);
            f = out.str();
        }
        return faults;
    }

private:
    qdtest::CTempFolder m_dir;
    // Per drawing: empty when written, else what went wrong.
    std::vector<std::string> m_written;
    std::vector<std::string> m_paths;
};

// What makes a drawing unreadable, one finding a line; empty when none.
inline std::string TextFaults(const CPtr<CGraph>& graph)
{
    CDrawingTextBatch batch;
    batch.Add(graph);
    return batch.TextFaults().front();
}

} // namespace structtest

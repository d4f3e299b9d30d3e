// Helpers of the structure tests: a record's stored bytes as independent
// readers see them, and drawings exported to DXF and read back with ezdxf
// (records are saved and read back with ReadBack.h).
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "DXFOut.h"
#include "Dib.h"
#include "Graph.h"
#include "Obj.h"
#include "Ptr.h"
#include "Rasteriser.h"
#include "ReadBack.h"
#include "Stream.h"
#include "ScriptServer.h"
#include "TestFiles.h"

namespace structtest {

// The bytes SaveContent writes, as lower-case hex.
inline std::string ContentHex(CObj& obj)
{
    CStream ar = CStream::CreateMemory();
    obj.SaveContent(ar);
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (uint8_t b : ar.GetBytes()) {
        hex += digits[b >> 4];
        hex += digits[b & 15];
    }
    return hex;
}

// What a short python program prints for the file given as its argument,
// without the trailing line end; empty when it cannot run.
inline std::string PythonOutput(const std::string& program, const std::string& path)
{
    std::string out = qdtest::RunScript({"-c", program, path}, nullptr, qdtest::EScriptErrors::Drop);
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r'))
        out.pop_back();
    return out;
}

// The stream "Obj" of a compound file as the independent reader olefile
// sees it, in hex; empty when it cannot read it.
inline std::string OleStreamHex(const std::string& path)
{
    return PythonOutput("import olefile,sys; print(olefile.OleFileIO(sys.argv[1]).openstream('Obj').read().hex())",
                        path);
}

// What ezdxf finds in a DXF file: the audit's findings, the layers of the
// layer table, the entities per type and layer ("LINE@Sec") and the texts.
struct SDxf {
    int errors = -1, fixes = -1;
    std::set<std::string> layers;
    std::map<std::string, int> counts;
    std::vector<std::string> texts;
    // Each layer's line type and that line type's dash pattern as ezdxf
    // reads it ("" for a solid line): "DASHED 100 -50".
    std::map<std::string, std::string> lineTypes;
};

// The lines a python script prints (standard output and error) run on the
// file given as its argument; the script is written beside the file for the
// run and removed after it. None when python cannot be started.
inline std::vector<std::string> PythonScriptLines(const std::string& script, const std::string& path)
{
    const std::string file = path + ".py";
    std::ofstream(file) << script;
    std::vector<std::string> lines;
    std::istringstream out(qdtest::RunScript({file, path}, nullptr, qdtest::EScriptErrors::Merge));
    for (std::string line; std::getline(out, line);)
        lines.push_back(line);
    std::remove(file.c_str());
    return lines;
}

// What a python script prints for each of the files, in one python run:
// the script defines read(path), run on each file in turn; a file whose
// read raises gets the line "FAILED" and what it raised.
inline std::vector<std::vector<std::string>> PythonReadEach(const std::string& script,
                                                            const std::vector<std::string>& paths)
{
    std::vector<std::vector<std::string>> lines(paths.size());
    if (paths.empty())
        return lines;
    qdtest::CTempFolder dir;
    const std::string list = dir.File("files");
    {
        std::ofstream out(list);
        for (const std::string& path : paths)
            out << path << "\n";
    }
    std::vector<std::string>* file = nullptr;
    for (const std::string& line : PythonScriptLines(script + R"PY(
for number, path in enumerate(open(sys.argv[1], encoding="utf-8").read().splitlines()):
    print("FILE", number)
    try:
        read(path)
    except Exception as e:
        print("FAILED", repr(e))
)PY",
                                                     list)) {
        if (line.rfind("FILE ", 0) == 0) {
            const size_t number = std::stoul(line.substr(5));
            file = number < lines.size() ? &lines[number] : nullptr;
        } else if (file) {
            file->push_back(line);
        }
    }
    return lines;
}

// What ezdxf finds in each of the DXF files, in one python run; a file it
// cannot read keeps errors at -1.
inline std::vector<SDxf> ReadDxfOf(const std::vector<std::string>& paths)
{
    const std::vector<std::vector<std::string>> lines = PythonReadEach(R"PY(
import sys
from collections import Counter
from ezdxf import recover
def read(path):
    doc, auditor = recover.readfile(path)
    print("ERRORS", len(auditor.errors))
    print("FIXES", len(auditor.fixes))
    for layer in doc.layers:
        print("LAYER", layer.dxf.name)
        lt = layer.dxf.linetype
        dashes = doc.linetypes.get(lt).simplified_line_pattern() if lt in doc.linetypes else []
        print("LTYPE", layer.dxf.name, " ".join([lt] + ["%g" % d for d in dashes]))
    msp = doc.modelspace()
    for (t, l), n in sorted(Counter((e.dxftype(), e.dxf.layer) for e in msp).items()):
        print("COUNT", t + "@" + l, n)
    for e in msp:
        if e.dxftype() == "TEXT":
            print("TEXT", e.dxf.text)
)PY",
                                                                       paths);
    std::vector<SDxf> read(paths.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        SDxf& r = read[i];
        for (const std::string& line : lines[i]) {
            if (line.rfind("ERRORS ", 0) == 0)
                r.errors = std::stoi(line.substr(7));
            else if (line.rfind("FIXES ", 0) == 0)
                r.fixes = std::stoi(line.substr(6));
            else if (line.rfind("LAYER ", 0) == 0)
                r.layers.insert(line.substr(6));
            else if (line.rfind("LTYPE ", 0) == 0) {
                const size_t sp = line.find(' ', 6);
                if (sp != std::string::npos)
                    r.lineTypes[line.substr(6, sp - 6)] = line.substr(sp + 1);
            } else if (line.rfind("COUNT ", 0) == 0) {
                const size_t sp = line.rfind(' ');
                r.counts[line.substr(6, sp - 6)] = std::stoi(line.substr(sp + 1));
            } else if (line.rfind("TEXT ", 0) == 0)
                r.texts.push_back(line.substr(5));
        }
    }
    return read;
}

inline SDxf ReadDxf(const std::string& path)
{
    return ReadDxfOf({path}).front();
}

// Drawings written as DXF to a private folder as they are added (a caller
// may change or reuse a drawing after), all read back in one ezdxf run.
class CDxfExports {
public:
    void Add(const CPtr<CGraph>& graph)
    {
        m_paths.emplace_back();
        if (!m_dir.Ok() || !graph)
            return;
        m_paths.back() = m_dir.File("drawing" + std::to_string(m_paths.size()) + ".dxf");
        CDXFOut out;
        EXPECT_EQ(out.InitialDXFFile(CDXFOut::GetTemplatePath(), m_paths.back().c_str()), 0)
            << out.GetLastError().c_str();
        graph->DXFOut(out);
        EXPECT_TRUE(out.EndOutput()) << out.GetLastError().c_str();
    }

    // What ezdxf reads in each, in the order they were added.
    std::vector<SDxf> Read() const
    {
        std::vector<std::string> paths;
        for (const std::string& p : m_paths)
            if (!p.empty())
                paths.push_back(p);
        const std::vector<SDxf> read = ReadDxfOf(paths);
        std::vector<SDxf> all(m_paths.size());
        for (size_t i = 0, k = 0; i < m_paths.size(); ++i)
            if (!m_paths[i].empty())
                all[i] = read[k++];
        return all;
    }

private:
    qdtest::CTempFolder m_dir;
    std::vector<std::string> m_paths;
};

// Writes the drawing to a DXF file of a private folder and reads it back.
inline SDxf ExportDxf(const CPtr<CGraph>& graph)
{
    CDxfExports exports;
    exports.Add(graph);
    return exports.Read().front();
}

inline bool HasText(const SDxf& r, const std::string& t)
{
    for (const std::string& s : r.texts)
        if (s == t)
            return true;
    return false;
}

// A surface of the test rasterisers: it draws nothing and hands out a white
// picture of its size. A surface that wants the texts overrides TextOut.
class BlankSurface : public IRasterSurface, protected IRenderDevice {
public:
    BlankSurface(int32_t w, int32_t h) : m_w(w), m_h(h) {}
    IRenderDevice& Device() override { return *this; }
    CDib* TakeDib() override
    {
        CDib* dib = new CDib(m_w, m_h, 24);
        dib->SetBits(std::vector<uint8_t>(dib->GetSizeImage(), 0xFF));
        return dib;
    }

protected:
    void SetPen(const SRenderPen&) override {}
    void SetTextColor(uint32_t) override {}
    bool SetBkMode(bool) override { return false; }
    void IntersectClipRect(double, double, double, double) override {}
    void MoveTo(int32_t, int32_t) override {}
    void LineTo(int32_t, int32_t) override {}
    void Ellipse(int32_t, int32_t, int32_t, int32_t, bool, uint32_t) override {}
    void Arc(int32_t, int32_t, int32_t, double, double) override {}
    void FillOutlines(const std::vector<SRenderOutline>&, uint32_t) override {}
    void TextOut(int32_t, int32_t, const std::string&, const SRenderFont&, int32_t) override {}
    CRect GetClientRect() const override { return CRect(0, 0, m_w, m_h); }
    void DPtoLP(double& x, double& y) const override
    {
        x *= 2540.0 / 96.0;
        y *= -2540.0 / 96.0;
    }

private:
    int32_t m_w, m_h;
};

// A rasteriser for the book tests, installed for its lifetime: its surfaces
// are blank; it keeps the size of every picture asked for.
class BlankRasteriser : public IRasteriser {
public:
    BlankRasteriser() : m_old(IRasteriser::Install(this)) {}
    ~BlankRasteriser() override { IRasteriser::Install(m_old); }
    BlankRasteriser(const BlankRasteriser&) = delete;
    BlankRasteriser& operator=(const BlankRasteriser&) = delete;
    std::unique_ptr<IRasterSurface> CreateSurface(int32_t w, int32_t h) override
    {
        sizes.push_back({w, h});
        return std::make_unique<BlankSurface>(w, h);
    }
    std::vector<std::pair<int32_t, int32_t>> sizes;

private:
    IRasteriser* m_old;
};

} // namespace structtest

// Each stored member of a design on its own, as a table of {name, change}:
// the change is seen by the comparison, a copy and an assignment carry it,
// and so does the record read back by roundTrip(saved, read) when given.
template <class D, class Member>
void ExpectEachStoredMemberCarried(const D& base, const std::vector<Member>& members,
                                   const std::function<void(D&, D&)>& roundTrip = {})
{
    for (const Member& m : members) {
        D d(base);
        m.change(d);
        EXPECT_TRUE(d != base) << m.name;
        D copy(d), assigned(base);
        assigned = d;
        EXPECT_TRUE(copy == d) << m.name;
        EXPECT_TRUE(assigned == d) << m.name;
        if (roundTrip) {
            D back;
            roundTrip(d, back);
            EXPECT_TRUE(back == d) << m.name;
        }
    }
}

// Helpers of the truss tests: the small four-panel layout whose forces are
// known by the method of joints, sections for every bar, designs through a
// compound file, drawings read back from DXF by ezdxf, and a rasteriser that
// hands out empty pictures.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include <stdlib.h>

#include <gtest/gtest.h>

#include "DXFOut.h"
#include "Dib.h"
#include "FTrussDesign.h"
#include "Graph.h"
#include "PTrussDesign.h"
#include "Rasteriser.h"
#include "SecRect.h"
#include "Stream.h"
#include "StructTestUtil.h"
#include "TestFiles.h"

namespace trusstest {

// A solid rectangle h × b of the project's default steel (E 206000).
inline std::unique_ptr<CSecBase> Rect(double h = 50.0, double b = 20.0)
{
    std::unique_ptr<CSecBase> s(new CSecRect);
    s->Set(SEC_H, h);
    s->Set(SEC_B, b);
    return s;
}

// Every bar gets its own clone of the section.
inline void SetAllSections(CTrussDesign& d, const CSecBase& sec)
{
    for (CTrussLine& l : d.m_Lines)
        l.SetSec(&sec);
}

// Each bar gets a clone of the section of its kind, as the tools do.
inline void KindSections(CPTrussDesign& d)
{
    const CPtr<CSecBase>* kinds[] = {&d.m_pBottomSec,  &d.m_pTopSec,    &d.m_pVertSec,
                                     &d.m_pEndDiagSec, &d.m_pEndWebSec, &d.m_pMidDiagSec};
    for (CTrussLine& l : d.m_Lines)
        l.SetSec(kinds[l.m_Type]->get());
}

inline void KindSections(CFTrussDesign& d)
{
    for (CTrussLine& l : d.m_Lines)
        l.SetSec(l.m_Type == TRUSS_BAR_BOTTOM ? d.m_pBottomSec.get()
                 : l.m_Type == TRUSS_BAR_TOP  ? d.m_pTopSec.get()
                                              : d.m_pWebSec.get());
}

// Segments (1000, 500, 1) and (1000, 1000, 3), height 600, verticals at the
// ends; no area loads, no wind and no self-weight.
template <class Design>
void SmallLayout(Design& d)
{
    if constexpr (std::is_same_v<Design, CPTrussDesign>) {
        d.m_W0 = 0.0;
        d.GetWindLoad();
    }
    d.m_TopLen = {1000.0, 1000.0};
    d.m_BottomLen = {500.0, 1000.0};
    d.m_PanelNum = {1, 3};
    d.m_Height = 600.0;
    d.m_VertWebType = 1;
    d.m_SelfWeight = false;
    d.m_Dead = 0.0;
    d.m_Live = 0.0;
    d.m_Hang = 0.0;
    d.Generate();
}

// The top chord nodes at x = 500, 1000, 2000, 3000 and 3500 that carry the
// oracle's point loads.
inline bool IsLoadedTopNode(const CTrussPoint& p)
{
    if (std::fabs(p.m_Pt.y.toD()) > 1e-6)
        return false;
    for (double x : {500.0, 1000.0, 2000.0, 3000.0, 3500.0})
        if (std::fabs(p.m_Pt.x.toD() - x) < 1e-6)
            return true;
    return false;
}

// The bar between two points (either way round); null when there is none.
inline CTrussLine* BarBetween(CTrussDesign& d, double x1, double y1, double x2, double y2)
{
    auto at = [](const CPt2D& p, double x, double y) {
        return std::fabs(p.x.toD() - x) < 1e-6 && std::fabs(p.y.toD() - y) < 1e-6;
    };
    for (CTrussLine& l : d.m_Lines)
        if ((at(l.m_Start, x1, y1) && at(l.m_End, x2, y2)) || (at(l.m_Start, x2, y2) && at(l.m_End, x1, y1)))
            return &l;
    return nullptr;
}

// The method-of-joints forces (kN, tension positive) of the small layout
// under 10 kN at each loaded top node.
struct SBarForce {
    double x1, y1, x2, y2, N;
};
inline const std::vector<SBarForce>& JointForces()
{
    static const std::vector<SBarForce> forces = {
        {500, -600, 1500, -600, 33.333}, {1500, -600, 2500, -600, 41.667}, {2500, -600, 3500, -600, 33.333},
        {0, 0, 500, 0, -20.833},         {500, 0, 1000, 0, -20.833},       {1000, 0, 2000, 0, -37.5},
        {2000, 0, 3000, 0, -37.5},       {3000, 0, 3500, 0, -20.833},      {3500, 0, 4000, 0, -20.833},
        {500, -600, 500, 0, -10.0},      {3500, -600, 3500, 0, -10.0},     {500, -600, 0, 0, 32.543},
        {3500, -600, 4000, 0, 32.543},   {500, -600, 1000, 0, -19.526},    {3500, -600, 3000, 0, -19.526},
        {1500, -600, 1000, 0, 6.509},    {1500, -600, 2000, 0, -6.509},    {2500, -600, 2000, 0, -6.509},
        {2500, -600, 3000, 0, 6.509},
    };
    return forces;
}

// The node at a point, or null.
inline CTrussPoint* NodeAt(CTrussDesign& d, double x, double y)
{
    for (CTrussPoint& p : d.m_Points)
        if (std::fabs(p.m_Pt.x.toD() - x) < 1e-6 && std::fabs(p.m_Pt.y.toD() - y) < 1e-6)
            return &p;
    return nullptr;
}

// What ezdxf reads of a drawing: the audit, the layers, the entities.
struct SDrawing {
    int errors = -1, fixes = -1;
    std::map<std::string, int> layers; // name -> colour index
    std::map<std::string, int> counts; // "TYPE layer" -> n
    std::vector<std::string> texts;    // "layer text"
    std::vector<std::string> lines;    // "layer x1 y1 x2 y2", to 0.001 mm
    std::vector<std::string> problems;
    int Count(const std::string& key) const
    {
        const auto it = counts.find(key);
        return it == counts.end() ? 0 : it->second;
    }
    bool HasText(const std::string& t) const { return std::find(texts.begin(), texts.end(), t) != texts.end(); }
    bool HasLine(const std::string& l) const { return std::find(lines.begin(), lines.end(), l) != lines.end(); }
};

// Writes each drawing to a DXF file of the folder and reads them all back
// with ezdxf.
inline std::vector<SDrawing> ThroughDxf(const std::string& dir, const std::vector<CPtr<CGraph>>& graphs)
{
    std::vector<std::string> paths;
    for (size_t i = 0; i < graphs.size(); ++i) {
        const std::string path = dir + "/d" + std::to_string(i) + ".dxf";
        CDXFOut out;
        EXPECT_EQ(out.InitialDXFFile(CDXFOut::GetTemplatePath(), path.c_str()), 0) << out.GetLastError().c_str();
        graphs[i]->DXFOut(out);
        EXPECT_TRUE(out.EndOutput()) << out.GetLastError().c_str();
        paths.push_back(path);
    }
    std::vector<std::string> argv{QD_TEST_SOURCE_DIR "/truss/truss_dxf.py"};
    argv.insert(argv.end(), paths.begin(), paths.end());
    std::vector<SDrawing> read;
    std::istringstream out(qdtest::RunScript(argv, nullptr, qdtest::EScriptErrors::Merge));
    for (std::string line; std::getline(out, line);) {
        std::istringstream is(line);
        std::string tag;
        is >> tag;
        if (tag == "FILE") {
            read.emplace_back();
            continue;
        }
        if (read.empty()) {
            ADD_FAILURE() << line;
            continue;
        }
        SDrawing& d = read.back();
        if (tag == "ERRORS")
            is >> d.errors;
        else if (tag == "FIXES")
            is >> d.fixes;
        else if (tag == "PROBLEM")
            d.problems.push_back(line);
        else if (tag == "LAYER") {
            std::string name;
            int color = 0;
            is >> name >> color;
            d.layers[name] = color;
        } else if (tag == "COUNT") {
            std::string type, layer;
            int n = 0;
            is >> type >> layer >> n;
            d.counts[type + " " + layer] = n;
        } else if (tag == "TEXT") {
            d.texts.push_back(line.substr(5));
        } else if (tag == "LINE") {
            d.lines.push_back(line.substr(5));
        }
    }
    for (const std::string& f : paths)
        std::remove(f.c_str());
    return read;
}

// The eight layers of a truss drawing.
inline const char* const kLayers[] = {"Truss", "TrussSel", "TrussDot", "TrussDotSel",
                                      "Dim",   "Text",     "Support",  "Force"};

// The audit found nothing to mend and the drawing has its eight layers.
inline void ExpectAuditedClean(const SDrawing& d)
{
    EXPECT_EQ(d.errors, 0);
    EXPECT_EQ(d.fixes, 0);
    for (const std::string& problem : d.problems)
        ADD_FAILURE() << problem;
    for (const char* layer : kLayers)
        EXPECT_EQ(d.layers.count(layer), 1u) << layer;
}

// Stores the design as the stream "Obj" of a new compound file.
inline void SaveToCompoundFile(CTrussDesign& d, const std::string& path)
{
    CStorage file;
    ASSERT_TRUE(file.CreateFile(CString(path.c_str())));
    CStream ar;
    ASSERT_TRUE(ar.Create("Obj", file));
    d.Save(ar);
    ar.Release();
    ASSERT_TRUE(file.Commit());
}

// Loads the design from the stream "Obj" of a compound file, which it reads
// to its end.
inline void LoadFromCompoundFile(CTrussDesign& d, const std::string& path)
{
    CStorage file;
    ASSERT_TRUE(file.OpenFile(CString(path.c_str())));
    CStream ar;
    ASSERT_TRUE(ar.Open("Obj", file));
    d.Load(ar);
    EXPECT_EQ(ar.GetRemaining(), 0u);
}

using structtest::BlankRasteriser;

} // namespace trusstest

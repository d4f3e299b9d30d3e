// Helpers of the bracing tests: access to the protected parts of a design,
// the equilibrium of the analysed truss at its nodes, and drawings exported
// to DXF and read back with ezdxf.
#pragma once

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "BraceDesign.h"
#include "DXFOut.h"
#include "Graph.h"

namespace bracetest {

// Exposes what the tests read of a design's protected interface.
template <class Design>
class Open : public Design {
public:
    using Design::CheckSec;
    using Design::GenerateText;
    using Design::GetEffectA;
    using Design::ReadFromFile;
};

// At every node that is not a support the active bars' axial forces and the
// nodal load balance within tol (N); (loadX, loadY) is the unit direction of
// a positive m_Load.
inline void ExpectNodesBalance(const CBraceDesign& d, double loadX, double loadY, double tol = 1.0)
{
    for (size_t n = 0; n < d.m_Points.size(); ++n) {
        const CBracePoint& p = d.m_Points[n];
        if (p.m_bSupport)
            continue;
        double fx = p.m_bLoad ? loadX * p.m_Load.toD() : 0.0, fy = p.m_bLoad ? loadY * p.m_Load.toD() : 0.0;
        for (const CBraceLine& l : d.m_Lines) {
            if (!l.m_bActive)
                continue;
            const double L = l.GetDist();
            const double cx = (l.m_End.x - l.m_Start.x).toD() / L, cy = (l.m_End.y - l.m_Start.y).toD() / L;
            const double N = l.m_Force.toD();
            // A tensioned bar pulls its end nodes towards each other.
            if (l.m_nStart == static_cast<int>(n)) {
                fx += N * cx;
                fy += N * cy;
            } else if (l.m_nEnd == static_cast<int>(n)) {
                fx -= N * cx;
                fy -= N * cy;
            }
        }
        EXPECT_LT(std::fabs(fx), tol) << "node " << n + 1;
        EXPECT_LT(std::fabs(fy), tol) << "node " << n + 1;
    }
}

// What ezdxf finds in the file: audit findings and the entities per layer.
struct SDxf {
    int errors = -1, fixes = -1;
    std::map<std::string, int> counts;
    std::vector<std::string> texts;
};

inline SDxf ReadDxf(const std::string& path)
{
    const std::string script = path + ".py";
    std::ofstream(script) << R"PY(
import sys
from collections import Counter
from ezdxf import recover
doc, auditor = recover.readfile(sys.argv[1])
print("ERRORS", len(auditor.errors))
print("FIXES", len(auditor.fixes))
msp = doc.modelspace()
for (t, l), n in sorted(Counter((e.dxftype(), e.dxf.layer) for e in msp).items()):
    print("COUNT", t + "@" + l, n)
for e in msp:
    if e.dxftype() == "TEXT":
        print("TEXT", e.dxf.text)
)PY";
    SDxf r;
    FILE* p = popen(("/usr/bin/python3 '" + script + "' '" + path + "' 2>&1").c_str(), "r");
    if (!p)
        return r;
    char buf[4096];
    while (fgets(buf, sizeof buf, p)) {
        std::string line(buf);
        if (!line.empty() && line.back() == '\n')
            line.pop_back();
        if (line.rfind("ERRORS ", 0) == 0)
            r.errors = std::stoi(line.substr(7));
        else if (line.rfind("FIXES ", 0) == 0)
            r.fixes = std::stoi(line.substr(6));
        else if (line.rfind("COUNT ", 0) == 0) {
            const size_t sp = line.rfind(' ');
            r.counts[line.substr(6, sp - 6)] = std::stoi(line.substr(sp + 1));
        } else if (line.rfind("TEXT ", 0) == 0)
            r.texts.push_back(line.substr(5));
    }
    pclose(p);
    std::remove(script.c_str());
    return r;
}

inline SDxf Export(const CPtr<CGraph>& graph)
{
    char dir[] = "/tmp/qd-cbrace-XXXXXX";
    if (!mkdtemp(dir))
        return SDxf();
    const std::string path = std::string(dir) + "/brace.dxf";
    CDXFOut out;
    EXPECT_EQ(out.IntialDXFFile(CDXFOut::GetTemplatePath(), path.c_str()), 0) << out.GetLastError().c_str();
    graph->DXFOut(out);
    EXPECT_TRUE(out.EndOutput()) << out.GetLastError().c_str();
    const SDxf r = ReadDxf(path);
    std::remove(path.c_str());
    rmdir(dir);
    return r;
}

inline bool HasText(const SDxf& r, const std::string& t)
{
    for (const std::string& s : r.texts)
        if (s == t)
            return true;
    return false;
}

} // namespace bracetest

// Helpers of the bracing tests: access to the protected parts of a design,
// the equilibrium of the analysed truss at its nodes, and drawings exported
// to DXF and read back with ezdxf.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BraceDesign.h"
#include "Graph.h"
#include "SecData.h"
#include "SecHelpers.h"
#include "SecL.h"
#include "StructTestUtil.h"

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

// An equal-leg angle L h×t with the properties of the GB/T 706 table (cm
// and cm²): area A, radius about a leg-parallel axis ix, least radius iu.
inline CSecBase* TableAngle(double h, double t, double A, double ix, double iu)
{
    auto* angle = new CSecL;
    CSecData dims;
    dims[SEC_H] = h;
    dims[SEC_B] = h;
    dims[SEC_TW] = t;
    dims[SEC_TF] = t;
    dims[SEC_RW] = 7.0;
    dims[SEC_RF] = std::trunc(t / 3.0 * 10.0) / 10.0;
    dims[SEC_C] = 0.0;
    dims[SEC_ALPHA] = 0.0;
    angle->SetAdvanceData(dims);
    CSecData lib;
    lib[SEC_A] = SecTableValue(SEC_A, A);
    lib[SEC_IXR] = SecTableValue(SEC_IXR, ix);
    lib[SEC_IYR] = lib[SEC_IXR];
    lib[SEC_IUR] = SecTableValue(SEC_IUR, iu);
    angle->SetLibData(lib);
    return angle;
}

// Drawings read back from DXF (shared with the other structure tests).
using structtest::HasText;
using structtest::ReadDxf;
using structtest::SDxf;
inline SDxf Export(const CPtr<CGraph>& graph)
{
    return structtest::ExportDxf(graph);
}

} // namespace bracetest

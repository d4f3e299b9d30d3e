// The check each kind of member design runs for its page, picked by the
// design's own type, and the rows it leaves.
#include "PageCheck.h"

#include "BraceDesign.h"
#include "ComBeamDesign.h"
#include "CraneBeamDesign.h"
#include "KneeBraceDesign.h"
#include "TrussDesign.h"

CResultInfos RunPageCheck(CMemDesign& design)
{
    CResultInfos rows;
    if (auto* crane = dynamic_cast<CCraneBeamDesign*>(&design)) {
        crane->Design();
        crane->Check();
        crane->ExportResult(rows, 0);
    } else if (auto* knee = dynamic_cast<CKneeBraceDesign*>(&design)) {
        knee->Design();
        knee->ExportResult(rows, 0);
    } else if (auto* beam = dynamic_cast<CComBeamDesign*>(&design)) {
        beam->Check();
        beam->ExportResult(rows);
    } else if (auto* truss = dynamic_cast<CTrussDesign*>(&design)) {
        truss->m_NeedCompute = true;
        truss->GuideForce();
        truss->Design();
        truss->m_NeedCompute = false;
        rows = truss->m_results;
    } else {
        if (auto* brace = dynamic_cast<CBraceDesign*>(&design))
            brace->m_bCompute = true;
        design.Design();
        rows = design.m_results;
    }
    return rows;
}

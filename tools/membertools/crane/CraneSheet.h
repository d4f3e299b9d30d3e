// "吊车梁", the sheet of the crane beam tool: one crane runway beam design
// that its pages edit in place, the pages in tab order, and the book of the
// design. The pages compute nothing themselves; they run the design's
// steps. The tool item copies its design in when it makes the sheet and
// takes it back when the project is saved; the page in front writes what
// its edits hold first.
#pragma once

#include "CraneBeamDesign.h"
#include "CraneDrawPage.h"
#include "CraneFilletPage.h"
#include "CraneRibPage.h"
#include "CraneSecPage.h"
#include "CraneLoadPage.h"
#include "CranePlotPage.h"
#include "CraneResultPage.h"
#include "DesignSheet.h"
#include "ReportPages.h"

class CSH_CraneBeam : public CDesignSheetT<CCraneBeamDesign> {
public:
    CSH_CraneBeam(const CString& title, QWidget* parent);

    // The page in front validates quietly and writes what it holds when
    // everything passes (a refused value leaves the design alone).
    void UpdateDesign() override;
    // The design's own book.
    void WriteBook(COutput& out) override;

    CPgCraneBeamLoad m_Load;
    CPgCraneBeamSec m_Sec;
    CPgCraneBeamFillet m_Fillet;
    CPgCraneBeamRib m_Rib;
    CPgCraneBeamPlot m_Plot;
    CPgCraneResult m_Result;
    CPgMemberOutput m_Output;
    CPgCraneDraw m_Draw;
};

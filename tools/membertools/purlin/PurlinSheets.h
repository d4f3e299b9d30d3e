// The sheets of the purlin family's tools: roof purlin, wall girt, gable
// wind column and knee brace.
#pragma once

#include "DesignSheet.h"
#include "KneeBraceDesign.h"
#include "KneeBracePages.h"
#include "PurlinPages.h"
#include "RPurlineDesign.h"
#include "ReportPages.h"
#include "ResultPage.h"
#include "WPurlineDesign.h"
#include "WindColDesign.h"
#include "WindColPages.h"

class CSH_Purlin : public CDesignSheetT<CRPurlineDesign> {
public:
    CSH_Purlin(const CString& title, QWidget* parent);

    CPgPurlinFigure m_Figure{true};
    CPgPurlinLoad m_Load;
    CPgPurlinWind m_Wind;
    CPgMemberResult m_Result{CPgMemberResult::kRoof};
    CPgOutput m_Output;

protected:
    // The design's section reaches the geometry page as a clone, and back.
    void PagesFromDesign() override;
    void DesignFromPages() override;
};

class CSH_WallPurlin : public CDesignSheetT<CWPurlineDesign> {
public:
    CSH_WallPurlin(const CString& title, QWidget* parent);

    CPgPurlinFigure m_Figure{false};
    CPgWallPurlinLoad m_Load;
    CPgPurlinWind m_Wind;
    CPgMemberResult m_Result{CPgMemberResult::kWall};
    CPgOutput m_Output;

protected:
    void PagesFromDesign() override;
    // The section, then the overall-stability switch from the sheeting:
    // none checks it (without the wall load P1), both sides do not, one side
    // only without sag rods; never for an H section.
    void DesignFromPages() override;
};

class CSH_WindCol : public CDesignSheetT<CWindColDesign> {
public:
    CSH_WindCol(const CString& title, QWidget* parent);

    CPgWindColParam m_Param;
    CPgMemberResult m_Result{CPgMemberResult::kWindCol};
    CPgOutput m_Output;

protected:
    void PagesFromDesign() override;
    void DesignFromPages() override;
};

// The knee brace's data are kept by its design; it writes no book.
class CSH_KneeBrace : public CDesignSheetT<CKneeBraceDesign> {
public:
    CSH_KneeBrace(const CString& title, QWidget* parent);

    CPgKneeBraceParam m_Param;
    CPgOutput m_Output;
    CPgKneeBracePlot m_Plot;
};

// The sheets of the purlin family's tools: roof purlin, wall girt, gable
// wind column and knee brace.
#pragma once

#include "DesignSheet.h"
#include "PurlinHelpers.h"
#include "KneeBraceDesign.h"
#include "KneeBracePages.h"
#include "PurlinPages.h"
#include "RPurlineDesign.h"
#include "ReportPages.h"
#include "ResultPage.h"
#include "WPurlineDesign.h"
#include "WindColDesign.h"
#include "WindColPages.h"

// A sheet whose design owns one section (m_pSec), edited on its first page:
// the page gets a clone of the design's, the design a clone of the page's.
template <class D>
class CSectionSheetT : public CDesignSheetT<D> {
public:
    using CDesignSheetT<D>::CDesignSheetT;

protected:
    virtual CPgWithSection& SectionPage() = 0;
    void PagesFromDesign() override
    {
        if (this->m_Design.m_pSec)
            SectionPage().SetSection(CloneSec(this->m_Design.m_pSec));
    }
    void DesignFromPages() override
    {
        if (const CSecBase* sec = SectionPage().GetSection()) {
            delete this->m_Design.m_pSec;
            this->m_Design.m_pSec = CloneSection(sec);
        }
    }
};

// The roof purlin's and the wall girt's sheets: geometry, loads, wind
// suction, results and book.
template <class D, class LoadPage>
class CPurlinSheetT : public CSectionSheetT<D> {
public:
    // roof: the roof purlin's pages (slope and restraint on the geometry
    // page, the roof's limits); kind: the wind page's and the book's.
    CPurlinSheetT(const CString& title, QWidget* parent, int32_t toolId, bool roof, int32_t kind)
        : CSectionSheetT<D>(title, toolId, parent), m_Figure(roof),
          m_Result(roof ? CPgMemberResult::kRoof : CPgMemberResult::kWall)
    {
        this->AddInputPage(&m_Figure);
        // The wall girt's loads are collected without telling.
        this->AddInputPage(&m_Load, !roof);
        this->AddInputPage(&m_Wind);
        this->AddInputPage(&m_Result);
        this->AddOtherPage(&m_Output);
        m_Wind.SetKind(kind);
        m_Output.SetKind(kind);
    }

    CPgPurlinFigure m_Figure;
    LoadPage m_Load;
    CPgPurlinWind m_Wind;
    CPgMemberResult m_Result;
    CPgMemberOutput m_Output;

protected:
    CPgWithSection& SectionPage() override { return m_Figure; }
};

class CSH_Purlin : public CPurlinSheetT<CRPurlineDesign, CPgPurlinLoad> {
public:
    CSH_Purlin(const CString& title, QWidget* parent) : CPurlinSheetT(title, parent, 206, true, 1) {}
};

class CSH_WallPurlin : public CPurlinSheetT<CWPurlineDesign, CPgWallPurlinLoad> {
public:
    CSH_WallPurlin(const CString& title, QWidget* parent) : CPurlinSheetT(title, parent, 208, false, 2) {}

protected:
    // The section, then the overall-stability switch from the sheeting:
    // none checks it (without the wall load P1), both sides do not, one side
    // only without sag rods; never for an H section.
    void DesignFromPages() override;
};

class CSH_WindCol : public CSectionSheetT<CWindColDesign> {
public:
    CSH_WindCol(const CString& title, QWidget* parent);

    CPgWindColParam m_Param;
    CPgMemberResult m_Result{CPgMemberResult::kWindCol};
    CPgMemberOutput m_Output;

protected:
    CPgWithSection& SectionPage() override { return m_Param; }
};

// The knee brace's data are kept by its design; it writes no book.
class CSH_KneeBrace : public CDesignSheetT<CKneeBraceDesign> {
public:
    CSH_KneeBrace(const CString& title, QWidget* parent);

    CPgKneeBraceParam m_Param;
    CPgMemberOutput m_Output;
    CPgKneeBracePlot m_Plot;
};

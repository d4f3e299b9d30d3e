// The brake plate sheet of a crane beam: the plate's loads and its
// connections to the crane beam and the column, with bolts from the
// project's bolt library (tool 48); its drawing information; an empty book;
// and the crane beam's drawing. No tool opens it; its pages keep values of
// their own and write nothing into a design.
#pragma once

#include <cstdint>

#include "CraneBeamDesign.h"
#include "CraneDrawPage.h"
#include "Ctrl.h"
#include "DesignPage.h"
#include "DesignSheet.h"
#include "Ptr.h"
#include "ReportPages.h"

class CDBolt;
class CDBolts;
class CGridCtrl;
class CSBan;
class CViewPreview;
class QLabel;

class CPgCtrlBan : public CPgDesign {
public:
    enum : int32_t {
        IDC_ADDV = 23071,
        IDC_ADDH = 23072,
        IDC_LINK = 23184,
        IDC_SPACINGLABEL = 23194,
        IDC_SPACING = 29034,
        IDC_BOLTLABEL = 23197,
        IDC_BOLT = 23201,
        IDC_BOLTBUTTON = 23186,
        IDC_WELDLABEL = 23196,
        IDC_WELD = 29044,
        IDC_GAPPED = 23183,
        IDC_GAPLABEL = 23199,
        IDC_WELDLEN = 23073,
        IDC_SLASH = 23198,
        IDC_WELDGAP = 23115,
        IDC_ROWS = 23077,
        IDC_COLS = 23078,
        IDC_LIBRARY = 23132,
        IDC_LIBBUTTON = 23131,
        IDC_COLBOLT = 23133,
        IDC_COLBOLTBUTTON = 23129,
        IDC_PREVIEW = 22063,
        IDC_CHECKS = 24021,
        IDC_LIBLABEL = 23130,
        IDC_COLBOLTLABEL = 23128,
    };

    explicit CPgCtrlBan(class CSH_Ctrl& sheet);

    // The library, the bolts and the drawing shown; the connection's fields.
    void Refresh();
    // "..." of the bolt library, of the crane beam's bolt and of the
    // column's bolt: picked in the bolt library tool.
    void PickLibrary();
    void PickBolt(bool column);

    bool OnSetActive() override;

    double m_fAddV = 0.0, m_fAddH = 0.0; // kN/m
    int32_t m_nLink = 0;                 // 0 bolted, 1 welded
    double m_fBoltSpacing = 100.0;       // mm
    double m_fWeld = 6.0;                // mm
    int32_t m_bGapped = 0;
    double m_fWeldLen = 100.0, m_fWeldGap = 100.0; // mm
    int32_t m_nRows = 2, m_nCols = 2;
    CPtr<CDBolts> m_pBolts;
    CPtr<CDBolt> m_pBolt;    // to the crane beam
    CPtr<CDBolt> m_pColBolt; // to the column

protected:
    bool OnInitDialog() override;
    void OnCommand(int32_t id) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Bolted: the spacing and the bolt; welded: the weld and its gaps.
    void ShowForLink();

    class CSH_Ctrl& m_Sheet;
    CViewPreview* m_pPreview = nullptr; // children of the page
    CGridCtrl* m_pChecks = nullptr;
};

// "绘图参数" of the brake plate: one value per row.
class CPgCtrlBanPlot : public CPgDesign {
public:
    enum : int32_t { IDC_PICTURE = 14002, IDC_GRID = 24021, IDC_HELP = 22062 };

    CPgCtrlBanPlot();

    CGridCtrl* Grid() const { return m_pGrid; }
    // The grid row (from 1) of the first row with the caption; 0 for none.
    int32_t RowOf(const CString& caption) const;
    // The value cell's edit (false: refused, or the text the page shows).
    bool EndEdit(int32_t row, const CString& text, int32_t index = -1);
    // A double-click on the plate row picks the stiffener plate.
    void DoubleClick(int32_t row);
    void BuildGrid();

    bool OnSetActive() override;

    int32_t m_nScaleL = 30, m_nScaleS = 20;
    int32_t m_bRibs = 1;
    CPtr<CSBan> m_pRib;
    double m_fRibH = 200, m_fRibL = 100, m_fRibSpacing = 1500, m_fS1 = 500, m_fS2 = 1500;
    double m_fRibWeld = 6, m_fRibWeldLen = 60, m_fRibWeldGap = 100;
    double m_fEdgeWeld = 6;
    int32_t m_bContinuous = 1;
    double m_fEdgeWeldLen = 60, m_fEdgeWeldH = 6;
    int32_t m_bBolted = 1;
    double m_fBoltSpacing = 100, m_fBoltEdge = 50;
    double m_fColEdge = 50, m_fRowSpacing = 80, m_fRowEdge = 50, m_fColSpacing = 80, m_fColEdge2 = 50, m_fColWeld = 6;
    double m_fAngleDist = 100, m_fHoleD = 21.5;
    int32_t m_nBoltCount = 2;
    double m_fToFlange = 50, m_fToBeamEnd = 50, m_fToAngleEnd = 50, m_fBoltSpacing2 = 80, m_fWeldCol = 6,
           m_fWeldAngle = 6;

protected:
    bool OnInitDialog() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct SRow;
    std::vector<SRow> Rows() const;

    CGridCtrl* m_pGrid = nullptr; // children of the page
    QLabel* m_pPicture = nullptr;
    class CReportView* m_pHelp = nullptr;
};

class CSH_Ctrl : public CDesignSheetT<CCraneBeamDesign> {
public:
    CSH_Ctrl(const CString& title, QWidget* parent);

    CPgCtrlBan m_Ban;
    CPgMemberOutput m_Output;
    CPgCtrlBanPlot m_Plot;
    CPgCraneDraw m_Draw;
    CCtrl m_Ctrl;
};

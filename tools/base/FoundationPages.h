// The footing sheet's further pages: the reinforcement (picks from the
// reinforcement library, pedestal middle bars, the reinforcement drawing),
// the check rows, and the drawing page with the dimension drawing.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "DesignPage.h"
#include "FoundationDesign.h"
#include "PropertySheet.h"
#include "ResultInfo.h"

class CGridCtrl;
class CPgFoundationGround;
class CViewPreview;
struct CSBLibs;

// Row 0 of a grid: each column's heading and width.
void SetGridHeads(CGridCtrl& grid, std::initializer_list<std::pair<const char*, int32_t>> heads);

class CPgFoundationSBs : public CPgDesign {
public:
    enum : int32_t {
        IDC_XBARS = 24039,
        IDC_PICK_X = 24088,
        IDC_YBARS = 24040,
        IDC_PICK_Y = 24089,
        IDC_PEDBARS = 24042,
        IDC_PICK_PEDBARS = 24094,
        IDC_MIDX = 24097,
        IDC_MIDY = 24098,
        IDC_STIRRUPS = 24041,
        IDC_PICK_STIRRUPS = 24091,
        IDC_RPEDBARS = 24044,
        IDC_PICK_RPEDBARS = 24095,
        IDC_RMIDX = 24099,
        IDC_RMIDY = 24100,
        IDC_RSTIRRUPS = 24043,
        IDC_PICK_RSTIRRUPS = 24092,
        IDC_SLAB_BOX = 24028,
        IDC_PEDESTAL_BOX = 24030,
        IDC_DESIGN = 24096,
        IDC_CHECK = 24090,
        IDC_PREVIEW = 25019,
        IDC_GRID = 25123,
    };
    explicit CPgFoundationSBs(const CPgFoundationGround* ground);

    bool OnInitDialog() override;
    bool OnSetActive() override;
    CGridCtrl* Grid() const { return m_pGrid; }
    CViewPreview* Preview() const { return m_pPreview; }
    // A pick of the row whose button this is.
    void Pick(int32_t button);

protected:
    void OnCommand(int32_t id) override;
    void resizeEvent(QResizeEvent* event) override;
    // The right pedestal's counts only with two columns.
    bool FieldApplies(int32_t id) const override;

private:
    struct SPick {
        int32_t button, edit, kind;
        const char* title;
        // The design's library and scheme into the set's current ones; back.
        std::function<void(CFoundationDesign&, CSBLibs&)> preset;
        std::function<void(CFoundationDesign&, CSBLibs&)> take;
        std::function<CString(CFoundationDesign&)> text;
    };
    CFoundationDesign* Footing() const;
    void ShowTexts();
    // Takes the fields (a refusal reported by mode) and redraws the footing.
    void Redraw(int32_t mode = 0);

    const CPgFoundationGround* m_pGround;
    std::vector<SPick> m_Picks;
    CResultInfos m_Results;
    CGridCtrl* m_pGrid = nullptr;
    CViewPreview* m_pPreview = nullptr;
};

// The footing's check rows of its last check, by the check-list colours.
class CPgFoundationResult : public CPropertyPage {
public:
    enum : int32_t { IDC_GRID = 25125, IDC_PREVIEW = 25019 };
    CPgFoundationResult();

    bool OnInitDialog() override;
    bool OnSetActive() override;
    CGridCtrl* Grid() const { return m_pGrid; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    CResultInfos m_Results;
    CGridCtrl* m_pGrid = nullptr;
    CViewPreview* m_pPreview = nullptr;
};

// The drawing page: the dimension drawing with the preview's commands.
class CPgFootingDraw : public CPropertyPage {
public:
    enum : int32_t {
        IDC_ZOOMALL = 25004,
        IDC_ZOOM = 25011,
        IDC_WINDOW = 25009,
        IDC_PAN = 25006,
        IDC_CANCEL = 25008,
        IDC_DXFOUT = 25005,
        IDC_PREVIEW = 25015,
    };
    CPgFootingDraw();

    bool OnInitDialog() override;
    bool OnSetActive() override;
    CViewPreview* Preview() const { return m_pPreview; }

protected:
    void OnCommand(int32_t id) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    CViewPreview* m_pPreview = nullptr;
};

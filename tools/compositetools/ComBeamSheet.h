// The composite beam tool: its item, which keeps the engineer's stud
// capacity after the design's record, its sheet and its four pages. Every
// run of the design goes through the sheet, which first runs the silent
// checks of every page that has its window: a refused value is shown and
// nothing runs, and a save takes only the values that pass.
#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "BookPage.h"
#include "ComBeamDesign.h"
#include "DesignPage.h"
#include "DesignSheet.h"
#include "DesignToolItem.h"
#include "FieldDialog.h"
#include "ResultInfo.h"

class CGridCtrl;
class CReportView;
class CSH_ComBeam;
class CViewPreview;

// A page of the sheet: its fields, and checks whose bounds and conditions
// follow the page's own state (the section, the beam's position, the
// haunch, the stud rows), built afresh for every check. CheckInput reads
// the controls, puts back every value it refuses, then reports the first
// refusal by mode: 0 silent, 1 a message box, 2 the page's text window;
// each mode keeps the message.
class CPgComBeam : public CPgDesign {
public:
    using CPgDesign::CPgDesign;

    // The fields refused (empty: every value passes). whole: the entries
    // reach the design only when every value passes (a refusal keeps the
    // design's members as they were, the controls what was typed); else
    // every value that passes is taken (the sheet's transfer).
    std::set<int32_t> CheckInput(int32_t mode, bool whole = true);
    // An edit's finished entry: true when every value passes; else each
    // refused value is back and the first refusal is said in the page's
    // text window and in a box (the page may have been left for another
    // tab or a save at once).
    bool EntryPasses();
    const CString& Message() const { return m_Msg; }
    bool OnKillActive() override;

protected:
    virtual std::vector<SInputRule> Rules() const = 0;
    // The page message, or the design's text, in the page's text window.
    virtual void ShowText(bool message) { (void)message; }
    CSH_ComBeam* ComSheet() const;
    CComBeamDesign* WorkDesign() const;
    // A text window, a preview and a check grid of the page's own.
    CReportView* MakeTextWindow(int32_t id);
    // The page message, or the design's text (text), in the view.
    void WriteText(CReportView* view, bool message, void (CComBeamDesign::*text)(COutput*));
    CViewPreview* MakePreview(int32_t id);
    CGridCtrl* MakeCheckGrid(int32_t id, const std::vector<std::pair<const char*, int32_t>>& heads);
    // A caption of the table that names a control the page places itself
    // (a grid): out of the fields' layout, then placed over the control
    // within rect, the control below it.
    void TakeOutOfFields(int32_t captionId);
    void PlaceUnderCaption(int32_t captionId, QWidget* control, const QRect& rect);
    int32_t CaptionHeight(int32_t captionId) const;
    // The lowest edge of the page's laid-out fields: what the page puts
    // below them starts lower than this.
    int32_t FieldsBottom() const;
    // Fields shown, hidden or widened change where they end: what the page
    // places below them is placed again (through resizeEvent).
    bool event(QEvent* event) override;

    CString m_Msg;
};

class CPgComBeamParam : public CPgComBeam {
public:
    enum : int32_t {
        IDC_SPAN = 23081,
        IDC_NETFACTOR = 23082,
        IDC_HC1 = 23083,
        IDC_HAUNCHB0 = 23084,
        IDC_HAUNCHHC2 = 23085,
        IDC_S1 = 23039,
        IDC_S0 = 23086,
        IDC_EDGE = 23046,
        IDC_MIDDLE = 23047,
        IDC_S1LABEL = 23018,
        IDC_S0LABEL = 23032,
        IDC_CAST = 23005,
        IDC_DECK = 23006,
        IDC_HAUNCH = 29022,
        IDC_PARALLEL = 23041,
        IDC_PERP = 23042,
        IDC_SECDESC = 23044,
        IDC_LOADGRID = 23100,
        IDC_PREVIEW = 23102,
        IDC_TEXT = 23103,
        IDC_CONCRETE = 1215,
        IDC_PICK_SEC = 23065,
        IDC_TOPBARS = 23016,
        IDC_PICK_TOP = 23022,
        IDC_BOTTOMBARS = 23024,
        IDC_PICK_BOTTOM = 23027,
        IDC_DECKDESC = 23067,
        IDC_PICK_DECK = 23066,
        IDC_DECKDIRLABEL = 23025,
        IDC_LOADCAPTION = 23101,
    };
    // The entry after the concretes, which opens the material table.
    static constexpr int32_t kOtherConcrete = -99;
    CPgComBeamParam();

    bool OnInitDialog() override;
    bool OnSetActive() override;
    CGridCtrl* LoadGrid() const { return m_pGrid; }
    // The load grid from the values.
    void FillLoadGrid();
    // The design again: the studs chosen anew at full connection unless the
    // engineer gives their capacity, then the check; what it left shown.
    void RunByRule();

protected:
    std::vector<SInputRule> Rules() const override;
    void ShowText(bool message) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowDrawing();
    void ShowPosition();
    void ShowSlabControls();
    void OnPosition();
    void OnHaunch();
    void OnSlabType();
    void OnDeckDir();
    bool OnLoadEdited(int32_t row, int32_t col, const CString& text);
    // The concretes of the material table, then "其它..."; the design's
    // concrete selected.
    void FillConcreteList();
    void OnConcrete();
    // The picks from the section, reinforcement and deck tools; whatever
    // their answer, the design runs again when the inputs pass.
    void PickSection();
    void PickBars(bool top);
    void PickDeck();
    void ShowPicked();
    void RunAfterPick();
    // The section's top flange width B1 and half width b1.
    void Flange(double& bf, double& b1) const;

    CGridCtrl* m_pGrid = nullptr; // children of the page
    CViewPreview* m_pPreview = nullptr;
    CReportView* m_pText = nullptr;
};

class CPgComBeamPegDesign : public CPgComBeam {
public:
    enum : int32_t {
        IDC_LIBNAME = 23003,
        IDC_STUDNAME = 23004,
        IDC_ROWS = 23005,
        IDC_SPACING = 23006,
        IDC_NV = 23083,
        IDC_USERNV = 23030,
        IDC_DESIGN = 23072,
        IDC_CHECK = 23071,
        IDC_GRID = 23104,
        IDC_PREVIEW = 23105,
        IDC_TEXT = 23106,
        IDC_PICK = 23007,
        IDC_GRIDCAPTION = 23107,
    };
    CPgComBeamPegDesign();

    bool OnInitDialog() override;
    bool OnSetActive() override;
    CGridCtrl* Grid() const { return m_pGrid; }
    // Rows of groups 0 and 1 (the studs' checks) of the design's last run.
    void FillResultGrid();
    // The stud design with the coefficient, then what it left shown.
    void DesignPins(double coefficient);

protected:
    std::vector<SInputRule> Rules() const override;
    void ShowText(bool message) override;
    void resizeEvent(QResizeEvent* event) override;
    void OnCommand(int32_t id) override;

private:
    void Rechecked();
    void OnUserNv();
    void OnDesignButton();
    void OnCheckButton();
    // A stud from the studs tool; the computed capacity with it.
    void OnPick();
    void ShowNames();
    void EnableCapacity();
    // The design's capacity (N) becomes that of its stud in its slab's
    // concrete, and is shown in kN.
    void UseComputedNv();

    CGridCtrl* m_pGrid = nullptr;
    CViewPreview* m_pPreview = nullptr;
    CReportView* m_pText = nullptr;
};

// The shear connection dialog: full connection, or partial with its
// coefficient between 0.5 and 1.0.
class CDlgPinDesign : public CFieldDialog {
public:
    enum : int32_t { IDC_FULL = 23055, IDC_PARTIAL = 23056, IDC_COEF = 23008 };
    explicit CDlgPinDesign(QWidget* parent = nullptr);

    float m_Coef = 1.0f;
    int32_t m_Partial = 0;

protected:
    bool OnInitDialog() override;
    bool Validate(const SFieldValues& values) override;

private:
    // Partial connection offers 0.7; full connection is 1.0.
    void OnChoice(bool partial);
};

class CPgComBeamResult : public CPgComBeam {
public:
    enum : int32_t {
        IDC_USE = 23078,
        IDC_CONS = 23079,
        IDC_TOTAL = 23080,
        IDC_KIND = 1216,
        IDC_TEMPSUPPORT = 23026,
        IDC_GRID = 23104,
        IDC_PREVIEW = 23105,
    };
    CPgComBeamResult();

    bool OnInitDialog() override;
    bool OnSetActive() override;
    CGridCtrl* Grid() const { return m_pGrid; }
    // The rows of the design's last run.
    void FillResultGrid();

protected:
    std::vector<SInputRule> Rules() const override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void OnLimitKind();
    void OnLimitTyped();
    void OnTempSupport();

    int32_t m_Kind = 0;
    // The engineer's own limits, kept while a standard kind is chosen.
    bool m_bSaved = false;
    int32_t m_Saved[3] = {};
    CGridCtrl* m_pGrid = nullptr;
    CViewPreview* m_pPreview = nullptr;
};

class CSH_ComBeam : public CDesignSheetT<CComBeamDesign> {
public:
    CSH_ComBeam(const CString& title, QWidget* parent);

    CPgComBeamParam& Param() { return m_Param; }
    CPgComBeamPegDesign& Studs() { return m_Studs; }
    CPgComBeamResult& Result() { return m_Result; }
    CBookPageFn& Book() { return m_Book; }

    // Every created page's silent checks; the first refusal is shown in a
    // message box (false then).
    bool CheckPages();
    // The runs: the pages' checks first (nothing runs when one refuses),
    // the pages into the design, the run, the design back into the pages.
    bool PinDesign(double coefficient);
    bool Check();
    void Calculate() override { Check(); }
    // Check with the writer: the whole book.
    bool Output(COutput* out);

    // Pages into the design: only the values that pass their checks.
    void UpdateDesign() override;

protected:
    void PagesFromDesign() override;

private:
    CPgComBeamParam m_Param;
    CPgComBeamPegDesign m_Studs;
    CPgComBeamResult m_Result;
    CBookPageFn m_Book;
};

// The item: the design's record, which ends with the stud capacity (N).
class CComBeamTool : public CDesignToolItem<CComBeamDesign> {
public:
    static constexpr int32_t kType = 257;
    CComBeamTool();
};

CDesignSheet* CreateComBeamSheet(CWnd* parent, int32_t type);

// The simply supported welded crane runway beam: its one or two cranes and
// load factors, span and limits, section with reduced ends, flange welds,
// stiffeners, supports, brake structure and drawing details, and the
// governing crane arrangements that the load guidance finds. From these it
// gives the design forces, the section properties, the calculation books,
// the beam's steel mass and painting area.
//
// Units: lengths mm, forces N, moments N·mm, line loads kN/m (= N/mm). The
// wheel loads and the load guidance results computed from them are masses
// (kg, kg·mm: the crane table's tonnes × 1000 × the load factor of their
// kind); m_GFactor turns them into forces. Weights become masses with g = 10.
//
// Crane index 0/1 (GetCraneLoadFactor, GetAlphaF, GetDecreaseFactor, the
// arrays m_Mu, m_Beta, m_Alpha) versus crane number 1/2 (GetF,
// GetIncreaseFactor).
//
// The design's parts stand in classes of their own, each over its data:
// what the engineer gives (CCraneBeamInput, CraneBeamInput.h) and its
// fields (CraneBeamFields.h); the wheel rows, load factors and the
// moving-load search over the input (CCraneBeamLoads, CraneBeamLoads.h);
// the design forces over the input, results and loads (CCraneBeamForces,
// CraneBeamForces.h); the section properties over the detailing
// (CCraneBeamSection, CraneBeamSection.h); the checks of the section,
// deflections, flange welds, fatigue, web panels and stiffeners and the
// result rows (CCraneBeamChecks, CraneBeamChecks.h);
// what the design lays out, reading only the input (CCraneBeamDetailing,
// CraneBeamDetailing.h); the drawings (CCraneBeamDrawings,
// CraneBeamDrawings.h); what the design finds (CCraneBeamResults,
// CraneBeamResults.h); the records and kinds they share (CraneBeamTypes.h).
// This class holds one of each and runs the design, its checks and books.
//
// The sources are split by family: data and stream (CraneBeamDesign.cpp),
// section properties (CraneBeamSection.cpp), loads (CraneBeamLoads.cpp),
// forces (CraneBeamForces.cpp), books (CraneBeamBooks.cpp), weight
// (CraneBeamWeight.cpp); the checks and design steps: the check runs and result
// rows (CraneBeamCheck.cpp), section strength, stability, deflection, web
// bearing and torque (CraneBeamCheckSection.cpp), web panels
// (CraneBeamCheckPanel.cpp), fatigue (CraneBeamCheckFatigue.cpp),
// stiffeners and supports (CraneBeamCheckRib.cpp), flange welds
// (CraneBeamCheckWeld.cpp), the design run (CraneBeamDesignRun.cpp), the
// stiffener design (CraneBeamDesignRib.cpp) and layout
// (CraneBeamRibLayout.cpp),
// the end height and weld design (CraneBeamDesignWelds.cpp), the brake
// design (CraneBeamDesignBrace.cpp), the fillet weld rules they share
// (CraneWeldRules.h), the section optimiser
// (CraneBeamOptimiser.cpp); the drawings by view: the drawing set, the
// detailing values and the layout of all views (CraneBeamDrawInfo.cpp), the
// top, front and bottom views (CraneBeamDrawUp.cpp, CraneBeamDrawFront.cpp,
// CraneBeamDrawBelow.cpp), the section views (CraneBeamDrawSection.cpp),
// the load diagrams (CraneBeamDrawLoad.cpp) and the brake structure
// drawing (CraneBeamDrawCtrl.cpp).
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "Crane.h"
#include "CraneBeamChecks.h"
#include "CraneBeamDetailing.h"
#include "CraneBeamDrawings.h"
#include "CraneBeamFields.h"
#include "CraneBeamForces.h"
#include "CraneBeamInput.h"
#include "CraneBeamLoads.h"
#include "CraneBeamResults.h"
#include "CraneBeamSection.h"
#include "CraneBeamTypes.h"
#include "MemDesign.h"
#include "Ptr.h"
#include "Real.h"
#include "ResultInfo.h"
#include "Rt2D.h"
#include "SBan.h"
#include "StoredDesign.h"
#include "String.h"

class CCode;
class CDib;
class CGBlock;
class CGraph;
class COutput;
class CSecBase;
class CStream;

class CCraneBeamDesign : public TStoredDesign<CCraneBeamDesign, CMemDesign>,
                         public CraneBeamKinds,
                         public CraneBeamFields {
public:
    // The defaults, both cranes from the crane library, and the load
    // guidance with the net and end section properties.
    CCraneBeamDesign();
    // The default constructor's unstored values (rail, m_GFactor, optimiser
    // settings), without a design run, then the source's stored members.
    CCraneBeamDesign(const CCraneBeamDesign& other);
    // The stored members (cranes, plates, the plate library and the sections
    // shared with the source) and the note of a missing plate, then the net
    // and end section properties and the stiffener positions.
    CCraneBeamDesign& operator=(const CCraneBeamDesign& other) { return AssignRecord(other); }
    ~CCraneBeamDesign() override;

    // The design run: section, end height, flange welds, stiffeners, the
    // stiffener end gap and the supports, sized from the crane loads.
    void Design() override;
    // End height, end section properties and flange welds.
    void DesignBeam();
    // Stiffeners, their end gap and the supports.
    void DesignOther();

    // ------------------------------------------------------- check runs
    // Every check in order into fresh result rows; with the book's writer
    // set, also the checks' text and the web-panel summary.
    void Check();
    // The section page's checks (key 1), the beam end and welds page's checks
    // (key 2), the stiffener page's checks (key 3): fresh rows, true when all
    // hold.
    bool CheckBeam();
    bool CheckBeamSecond();
    bool CheckRib();

    // ------------------------------------------------------ design steps
    // The first section from rules of thumb: H, Tw, B1 = B2, Tf1 = Tf2, hd.
    void DesignSection();
    // The least section the section search finds (the rule's own among
    // them) that passes the full check with the beam's other parts designed
    // for it; the rule's section stays when none passes. The result rows
    // and the optimiser's list are kept.
    void LightenSection();
    // The least flange width that the rail's or the additional bolt holes
    // ask; 0 without holes.
    CReal FlangeWidthForHoles() const;
    // The least end height of reduced ends at which the end shear, the
    // deflection, the panels on the reduced web and the bearing
    // stiffener's welds hold; false (and a word to the engineer) when none
    // up to the section height does. The section is never changed. The
    // panels are those of the stiffeners and supports that DesignOther
    // lays for the end, whatever the design held before.
    bool DesignHead();
    // Transverse, longitudinal and short stiffeners; rebuilds the stiffener
    // list; false when the plate library has no plate thick enough
    // (m_PlateMissing names it).
    bool DesignRib();
    // The gap between the stiffeners' lower end and the bottom flange; false
    // when fatigue would need more than 100 mm.
    bool DesignRibGap();
    // The gap for a fatigue demand of need mm: 50 mm at least, else need up
    // to the next 5 mm; 100 mm and false beyond 100 mm.
    static bool RibGapFor(const CReal& need, CReal& gap);
    // Support stiffeners, protruding plates, bearing plate and their welds.
    void DesignSupport();
    // The brake plate thickness or the brake truss panel length.
    void DesignBrace();
    // The candidate list: the current section, then the rule-of-thumb and
    // the optimised sections that pass the full check, the optimised ones
    // lightest first. The design's stored values are the same afterwards
    // as before.
    void InitSecOpt();
    // The search of InitSecOpt's list; when no section passes, the engineer
    // is told which row none could pass.
    void OptSection();
    // The search alone, silent: the candidates are appended to the list.
    // Empty when a section passes, otherwise the word for the engineer: the
    // rows that every section given the full check failed.
    CString SearchSections();
    // True when the current section passes the nine limits; the record
    // takes the ratios. Appends the checks' rows.
    bool CheckForOpt(SEC_DESIGN& rec);
    // True when the current section, with the beam's other parts designed
    // as applying it designs them (end height, welds, stiffeners, supports,
    // the drawing's details), passes every row of the full check; the record
    // takes the nine ratios of that beam. The stored values are put back.
    // failed, when given, takes the rows that the beam did not pass.
    bool PassesFullCheck(SEC_DESIGN& rec, std::vector<CResultInfo>* failed = nullptr);
    // Lists the record unless an equal section is listed.
    void AddSecDesign(SEC_DESIGN& rec);

    // ----------------------------------------------------- web panels
    // m_Checks makes the panel checks and texts. The web-panel local
    // stability report.
    void OutputPS(COutput* out);

    // The stream form: 38 groups without a version. Save refuses (throws its
    // text before writing anything) when a plate or the plate library cannot
    // be named because its library has no default entry; Load works out the
    // net and end section properties and the stiffener positions after the
    // read. The comparison (==, !=) takes cranes, plates and the plate
    // library by identity, sections by content, the drawing name, every
    // stored integer, real (within the tolerance) and crane position; the
    // auxiliary-truss members take no part.
    template <class V>
    static void StoredMembers(V& v);
    struct StoredKinds;

    // Every result row whose group key (m_nKey1) equals key; all for key 0.
    void ExportResult(CResultInfos& rows, int key) const;

    // False with the reason when the data leave the net top flange without
    // width (holes as wide as the flange together: nothing net can be
    // computed then) or an input breaks its rule (InputRefusal).
    bool CheckData(CString& message) const;
    static const CRuleTable& Rules();
    // The rows of the drawing information (scales, bolt rows, detailing),
    // in table order.
    static std::vector<SInputRule> DrawingRules();
    const CRuleTable& InputRules() const override { return Rules(); }
    bool InputValue(int32_t field, double& value) const override;
    // The value of a field of DrawingRules as the drawing page holds it to
    // its rules: those whose bound the section, a plate or the rail sets
    // among them, which the design leaves to that page (InputValue gives
    // them not), since the other pages change those bounds without laying
    // the drawing out again.
    bool DrawingValue(int32_t field, double& value) const;
    // Why the beam's section or the brake's edge section cannot be taken as
    // read (CSecBase::StoredRefusal): each check and the drawing are made
    // from them.
    CString SectionRefusal() const override;
    // SectionRefusal, else the first broken rule's message; a span out of
    // its bounds is named with its value.
    CString InputRefusal() const override;
    // The stored load guidance results every check reads, against those the
    // loads give now (worked aside, nothing stored): one that is no figure
    // or stands far off (of another sign, beyond ten times either way) is
    // damage, named with both values. Asked of a record just read only: code
    // and tests change cranes and spans before they guide the loads again.
    CString LoadedRefusal() const override;
    // What the rule says when it is broken here: its message, with the
    // bound it names where it names one (the span's value, twice the
    // projecting stiffener, ...).
    CString RuleMessage(const SInputRule& rule) const;

    // --------------------------------------------------- load guidance
    // Finds the governing arrangement and maximum of every kind.
    void GuideLoad();

    // ------------------------------------------------------ design forces
    // The crane tool's load page asks the design for its forces; m_Forces
    // works them out.
    CReal GetMaxMv(COutput* out, bool standalone) const { return m_Forces.GetMaxMv(out, standalone); }
    CReal GetVm(COutput* out, bool standalone) const { return m_Forces.GetVm(out, standalone); }
    CReal GetMaxMh(COutput* out, bool standalone) const { return m_Forces.GetMaxMh(out, standalone); }
    CReal GetMaxMvk(COutput* out, bool standalone) const { return m_Forces.GetMaxMvk(out, standalone); }
    CReal GetMaxMhk(COutput* out, bool standalone) const { return m_Forces.GetMaxMhk(out, standalone); }
    CReal GetMaxMvp(COutput* out, bool standalone) const { return m_Forces.GetMaxMvp(out, standalone); }
    CReal GetMaxMhp(COutput* out, bool standalone) const { return m_Forces.GetMaxMhp(out, standalone); }
    CReal GetVp(COutput* out, bool standalone) const { return m_Forces.GetVp(out, standalone); }
    CReal GetVd(COutput* out, bool standalone) const { return m_Forces.GetVd(out, standalone); }

    // --------------------------------------------------------------- books
    // The calculation book: head and design data, section forces.
    void Output(COutput* out);
    // The detailing rows of the stiffeners and supports of the last check
    // run, each with its value, relation, limit and verdict.
    void OutputDetailing(COutput& o) const;
    // The auxiliary report for the supporting structure.
    void OutputR(COutput* out, bool withHeader);
    // The section, end-section (last line left open) and brake blocks.
    void OutputSec(COutput* out) const;
    void OutputHeadSec(COutput* out) const;
    void OutputCtrl(COutput* out) const;
    // Renders the picture of a kind (a crane, the stiffener layout, or the
    // load diagram of the kind with index as its web panel) and appends it
    // to m_TempFiles; null when none could be made.
    CDib* CreateBitmap(const CString& caption, CAL_TYPE kind, int index, const PanelView* view = nullptr);

    // ----------------------------------------------------- mass and area
    CReal GetBeamWeight() const;  // kg
    CReal GetSurfaceArea() const; // mm²

    // ------------------------------------------------------- small helpers
    static CRt2D GetBitmapRect(int kind);
    static CReal CalArea(const CReal& H, const CReal& B1, const CReal& B2, const CReal& tw, const CReal& t1,
                         const CReal& t2);
    // η1 of the span band (span in mm) that a new span proposes: 1.03 below
    // 7500 mm rising to 1.15 from 36000 mm.
    static double EtaOfSpan(double span);

    // ------------------------------------------------------------ checks
    // Each returns its ratio (or verdict), appends its rows and, with the
    // book's writer, writes its text; m_Checks makes the section's, the web
    // panels' and the stiffeners' checks.
    bool DesignUpFillet();
    bool DesignDnFillet();

protected:
    void OutputHead() override;
    void OutputLoad();

    // The crane loads and the moving-load search over the input.
    bool IsTwoCraneSame() const { return m_Input.IsTwoCraneSame(); }
    // The lateral to vertical ratio of the crane leading m_PosMvk; kind 1
    // when the swing force governs, else 0.
    CReal GetHtoVRatio(int& kind) const;

public:
    // ============================================================ data
    // The parts of the design, each over its own data: what the engineer
    // gives, what the design lays out, what it finds, its loads and its
    // drawings (over the other four).
    using Input = CCraneBeamInput;
    using Detailing = CCraneBeamDetailing;
    using Drawings = CCraneBeamDrawings;
    using Results = CCraneBeamResults;
    Input m_Input;
    Detailing m_Detail{m_Input};
    Results m_Result;
    // The wheel rows, load factors and moving-load search over the input.
    CCraneBeamLoads m_Loads{m_Input, m_GFactor};
    // The nine design forces over the input, results and wheel rows.
    CCraneBeamForces m_Forces{m_Input, m_Result, m_Loads, m_GFactor};
    // The section properties of the detailing, the net and end ones into
    // the results.
    CCraneBeamSection m_Section{m_Detail, m_Result};
    Drawings m_Drawing{m_Input, m_Detail, m_Result, m_Loads};

    // Section optimiser settings and candidates (not stored, not copied).
    int32_t m_bOptHLimit = 1;
    int32_t m_bOptVarEnd = 0;
    CReal m_OptHMax = 4000.0;
    CReal m_OptB1Min = 250.0;
    CReal m_OptB2Min = 200.0;
    int32_t m_nOptHRound = 1;
    int32_t m_nOptBRound = 2;
    CReal m_OptWebRatio = 80.0;
    CReal m_OptLimits[SEC_DESIGN::RATIO_COUNT] = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
    std::vector<SEC_DESIGN> m_SecDesigns;

    // Gravity that turns the crane masses into forces, N/kg.
    CReal m_GFactor = 9.8;
    // The pictures of the books being written, newest last.
    std::vector<std::unique_ptr<CDib>> m_TempFiles;
    // The design-code holder (GB 50017).
    CCode* m_pCode = nullptr;
    // The plate the last stiffener design asked of the plate library and did
    // not find ("Q345及以上、厚度不小于10mm"), empty when every one was found.
    CString m_PlateMissing;
    // The checks over the parts above, filling the result rows and, with
    // the book's writer set, the book.
    CCraneBeamChecks m_Checks{m_Input,
                              m_Detail,
                              m_Result,
                              m_Loads,
                              m_Forces,
                              m_Section,
                              m_GFactor,
                              m_pCode,
                              m_pOutput,
                              m_results,
                              m_PlateMissing,
                              [this](COutput& out, const CString& caption, CAL_TYPE kind, int index,
                                     const PanelView* view) { InsertPicture(out, caption, kind, index, view); }};
    // Set while the optimiser tries a candidate: an end height that no
    // search finds fails the candidate without a word to the engineer.
    bool m_bInRedesign = false;
    // The thinnest plate of the library at least t thick in the steel or a
    // higher grade; an empty pointer, noted in m_PlateMissing, without one.
    CPtr<CSBan> StockPlate(const CReal& t, const CPtr<CMatSteel>& steel);

private:
    // A run on inputs that break a rule: the one failing row of the shared
    // refusal, in the group key of the page that asked (0 for all); true
    // then, and the run stops.
    bool RefuseRun(int key, bool say);

    // Creates the code holder and the two sections of a new design.
    void CreateParts();

    // The steps of DesignRib, in its order (CraneBeamDesignRib.cpp).
    struct RibDesignBasis;
    CReal TransverseRibSpacing(RibDesignBasis& b);
    bool SizeTransverseRib(const RibDesignBasis& b);
    void LayShortRibs(const RibDesignBasis& b);
    bool CloseUpRibs(const RibDesignBasis& b);
    void KeepEndPanelsWithinTwoH0(const RibDesignBasis& b);
    void StiffenUntilPanelsHold(const RibDesignBasis& b);
    bool SizeLongitudinalRib(const RibDesignBasis& b);
    // Renders a picture of the kind and inserts it, when one could be made.
    void InsertPicture(COutput& out, const CString& caption, CAL_TYPE kind, int index, const PanelView* view = nullptr);
    // The design-data blocks of the book's head, in its order
    // (CraneBeamBooks.cpp).
    void OutputBasicInfo(COutput& o) const;
    void OutputCraneInfo(COutput& o);
    void OutputLoadInfo(COutput& o) const;
    void OutputControlInfo(COutput& o) const;
    void OutputWeldInfo(COutput& o) const;
    void OutputRibInfo(COutput& o) const;
    void OutputSupportInfo(COutput& o) const;
    void OutputStrengths(COutput& o) const;
};

extern template class TStoredDesign<CCraneBeamDesign, CMemDesign>;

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
// The sources are split by family: data and stream (CraneBeamDesign.cpp),
// section properties (CraneBeamSection.cpp), loads (CraneBeamLoads.cpp),
// forces (CraneBeamForces.cpp), books (CraneBeamBooks.cpp), weight
// (CraneBeamWeight.cpp); the checks and design steps: the runs and result
// rows (CraneBeamCheck.cpp), section strength, stability, deflection, web
// bearing and torque (CraneBeamCheckSection.cpp), web panels
// (CraneBeamCheckPanel.cpp), fatigue (CraneBeamCheckFatigue.cpp),
// stiffeners and supports (CraneBeamCheckRib.cpp), flange welds and end
// height (CraneBeamCheckWeld.cpp), the section optimiser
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
#include "MemDesign.h"
#include "Ptr.h"
#include "Real.h"
#include "ResultInfo.h"
#include "Rt2D.h"
#include "SBan.h"
#include "String.h"

class CCode;
class CDib;
class CGBlock;
class CGraph;
class COutput;
class CSecBase;
class CStream;

// The crane arrangement that produces one maximum.
class CRANE_POS {
public:
    CRANE_POS() = default;
    CRANE_POS(const CRANE_POS&) = default;
    CRANE_POS& operator=(const CRANE_POS&) = default;
    virtual ~CRANE_POS() = default;

    // The positions within the CReal tolerance and the four indices equal.
    bool operator==(const CRANE_POS& other) const;
    bool operator!=(const CRANE_POS& other) const { return !(*this == other); }

    // m_Pos, m_nKey, m_nLead, m_nFirst, m_nLast.
    void Save(CStream& ar) const;
    void Load(CStream& ar);

    CReal m_Pos;          // first wheel on the span, from the left support
    int32_t m_nFirst = 0; // index of that wheel in the wheel row
    int32_t m_nLast = 1;  // last wheel on the span
    int32_t m_nKey = 0;   // wheel at the section of the maximum
    int32_t m_nLead = 1;  // 0 crane 1 leads the row, 1 crane 2 leads
};

// One candidate section of the section optimiser with its nine check ratios.
class SEC_DESIGN {
public:
    SEC_DESIGN();
    SEC_DESIGN(const SEC_DESIGN&) = default;
    SEC_DESIGN& operator=(const SEC_DESIGN&) = default;
    virtual ~SEC_DESIGN() = default;

    // The six dimensions and nine ratios within the tolerance.
    bool operator==(const SEC_DESIGN& other) const;
    bool operator!=(const SEC_DESIGN& other) const { return !(*this == other); }

    // "H-1000*400(300)*10*20(16)": the bracketed bottom flange only where it
    // differs from the top one.
    CString GetDesc() const;
    // The six dimensions of the section.
    void SetSec(const CSecBase& sec);
    // The nine ratios of another candidate.
    void SetVal(const SEC_DESIGN& other);

    // The fifteen values, 8 bytes each.
    void Save(CStream& ar) const;
    void Load(CStream& ar);

    enum { RATIO_COUNT = 9 };
    CReal m_H, m_B1, m_B2, m_Tw, m_Tf1, m_Tf2;
    CReal m_Ratio[RATIO_COUNT];
    CReal m_Area;   // set when the candidate is listed, not stored
    CString m_Desc; // "当前截面", "经验截面", "优化截面%d"
    CString m_Note; // the candidate's stiffening
};

class CCraneBeamDesign : public CMemDesign {
public:
    // The kind of calculation by which loads, maxima, texts and pictures are
    // keyed. 16 is reserved: only the picture size table covers it.
    enum CAL_TYPE {
        CAL_MV = 0,
        CAL_MH_SWING = 1,
        CAL_MH = 2,
        CAL_MVK = 3,
        CAL_MHK_SWING = 4,
        CAL_MHK = 5,
        CAL_MVP = 6,
        CAL_MHP_SWING = 7,
        CAL_MHP = 8,
        CAL_VD = 9,
        CAL_VM = 10,
        CAL_VP = 11,
        CAL_RMAX = 12,
        CAL_RMIN = 13,
        CAL_RH_SWING = 14,
        CAL_RH = 15,
        CAL_PIC_CRANE1 = 17,
        CAL_PIC_CRANE2 = 18,
        CAL_PIC_PANEL = 19,
        // Two different cranes' horizontal moment, each crane with its own
        // larger lateral force (sway of an A6~A8 crane, else braking).
        CAL_MH_OWN = 20,
        // The same for the horizontal reaction at the column.
        CAL_RH_OWN = 21,
    };

    // One wheel of a wheel row, left to right along the beam.
    struct CraneLoad {
        CReal m_P;            // wheel load, kg
        int32_t m_nCrane = 1; // 1 the crane placed first in the row, 2 the second
        CReal m_Dist;         // from the previous wheel; 0 for the first
    };

    // Four reals: a transverse stiffener record (position, lower-end level
    // from mid-height, thickness, width on one side) or a web panel result
    // (largest wheel force N, mean moment N·mm, mean shear N, check value).
    struct PartStableInfo {
        CReal m_F, m_M, m_V, m_Value;
    };

    // The check value of a web panel under the design forces of one crane
    // position: F the largest wheel force (N), V the mean shear (N), M the
    // mean moment (N·mm) over the panel.
    using PanelCheck = std::function<CReal(const CReal& F, const CReal& V, const CReal& M)>;

    // What a web panel's force picture shows: the crane position its check
    // found, drawn at the proportion of the span it is calculated on.
    struct PanelView {
        CRANE_POS pos;
        CReal span;
    };

    // The rail that a new design carries (the tool's rail table, entry 7).
    static constexpr const char* kRailName = "43kg/m";
    static constexpr double kRailH = 140.0;
    static constexpr double kRailB = 114.0;
    static constexpr double kRailWeight = 44.7;
    static constexpr double kRailI = 2600000.0;
    static constexpr int kRailID = 7;
    // The most steps any layout or drawing loop takes along the beam: more
    // than the longest span holds at a millimetre's spacing. Data past the
    // reach of the arithmetic (x + a == x) stops there.
    static constexpr int kMaxSteps = 200000;
    // trunc(length/step) within 0 … kMaxSteps (0 for no number).
    static int StepCount(const CReal& length, const CReal& step);

    // The defaults, both cranes from the crane library, and the load
    // guidance with the net and end section properties.
    CCraneBeamDesign();
    // The default constructor's unstored values (rail, m_GFactor, optimiser
    // settings), without a design run, then the source's stored members.
    CCraneBeamDesign(const CCraneBeamDesign& other);
    // The stored members (cranes, plates, the plate library and the sections
    // shared with the source), then the net and end section properties.
    CCraneBeamDesign& operator=(const CCraneBeamDesign& other);
    ~CCraneBeamDesign() override;

    // Cranes, plates and the plate library by identity, sections by content,
    // the drawing name, every stored integer, real (within the tolerance)
    // and crane position; the auxiliary-truss members take no part.
    bool operator==(const CCraneBeamDesign& other) const;
    bool operator!=(const CCraneBeamDesign& other) const { return !(*this == other); }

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
    // The section page's checks (key 1), the beam end and welds page's
    // (key 2), the stiffener page's (key 3): fresh rows, true when all hold.
    bool CheckBeam();
    bool CheckBeamSecond();
    bool CheckRib();

    // ------------------------------------------------------ design steps
    // The first section from rules of thumb: H, Tw, B1 = B2, Tf1 = Tf2, hd.
    void DesignSection();
    // The least end height of reduced ends at which the end shear, the
    // deflection, the panels on the reduced web and the bearing
    // stiffener's welds hold; false (and a word to the engineer) when none
    // up to the section height does. The section is never changed. The
    // panels are those of the stiffeners and supports that DesignOther
    // lays for the end, whatever the design held before.
    bool DesignHead();
    // Transverse, longitudinal and short stiffeners; rebuilds the stiffener
    // list; always true.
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
    void OptSection();
    // True when the current section passes the nine limits; the record
    // takes the ratios. Appends the checks' rows.
    bool CheckForOpt(SEC_DESIGN& rec);
    // True when the current section, with the beam's other parts designed
    // as applying it designs them (end height, welds, stiffeners, supports,
    // the drawing's details), passes every row of the full check; the record
    // takes the nine ratios of that beam. The stored values are put back.
    bool PassesFullCheck(SEC_DESIGN& rec);
    // Lists the record unless an equal section is listed.
    void AddSecDesign(SEC_DESIGN& rec);

    // ----------------------------------------------------- web panels
    // One web panel of height H and length a under F, V, M; with addRows its
    // rows (key 3), with the book's writer its text. The interaction ratio.
    CReal CheckPartStable(int bVRib, const CReal& F, const CReal& V, const CReal& M, const CReal& H, const CReal& a,
                          const CString& label, bool addRows);
    // For each examined panel (the left half, the middle one included) the
    // governing crane position and panel record.
    void CheckPS(std::vector<CRANE_POS>& positions, std::vector<PartStableInfo>& panels);
    // Panel i of the stiffener list (from m_Panels[i] to m_Panels[i + 1])
    // under its worst crane position, which pos takes.
    PartStableInfo CheckPSPanel(int i, CRANE_POS& pos);
    // The web-panel local stability report.
    void OutputPS(COutput* out);
    // Panel i under the crane position pos that its check found.
    void OutputPSOne(const PartStableInfo& panel, const CRANE_POS& pos, int i, const CReal& x0);

    // The compression flange is restrained against torsion (GB 50017-2003
    // 4.3.2): a brake plate or a welded rail; and the h0/tw limit without
    // longitudinal stiffeners it gives (170, else 150; times ε).
    bool TopFlangeRestrained() const;
    double WebSlendernessLimit() const;

    // Beam-to-column friction bolts: their number, at least 2.
    int CalLinkBolt(COutput* out) const;
    // The length over which a wheel load spreads at the web's upper edge.
    CReal GetLz(COutput* out) const;

    // The stream form: 38 groups without a version. Save refuses (throws its
    // text before writing anything) when a plate or the plate library cannot
    // be named because its library has no default entry.
    void Save(CStream& ar);
    void Load(CStream& ar);

    // Every result row whose group key (m_nKey1) equals key; all for key 0.
    void ExportResult(CResultInfos& rows, int key) const;

    // False with the reason when the data leave the net top flange without
    // width (holes as wide as the flange together: nothing net can be
    // computed then) or an input breaks its rule (InputRefusal).
    bool CheckData(CString& message) const;
    // The span the design can lay out: above 0 and at most 150 m.
    static constexpr double kSpanLeast = 0.001;
    static constexpr double kSpanMost = 150000.0;

    // The fields of the rule table, in the units the pages show (mm, kN/m).
    // The derived ones are a value less the bound the design's own data set
    // (the calculation length less twice the span, the end height less the
    // section's height, a hole less half the top flange, ...); a field
    // takes part only where its page shows it.
    enum EInput : int32_t {
        IN_SPAN = 1,
        IN_OUTLEN,
        IN_OUTLEN_OVER,
        IN_GAMMA,
        IN_ETA,
        IN_ADDH,
        IN_ADDV,
        IN_VDEF,
        IN_HDEF,
        IN_HD_LOW,
        IN_HD_HIGH,
        IN_SU,
        IN_R,
        IN_SD,
        IN_SD_ARC,
        IN_SD_STEP,
        IN_SD_TAPER,
        IN_UPHF,
        IN_DNHF,
        IN_WIDTH_LOW,
        IN_WIDTH,
        IN_PANEL,
        IN_PANEL_SPAN,
        IN_THICKNESS,
        IN_RIGHTLAP,
        IN_LEFTLAP,
        IN_D1,
        IN_D1_HIGH,
        IN_E1,
        IN_E1_HIGH,
        IN_D2,
        IN_D2_HIGH,
        IN_E2,
        IN_E2_HIGH,
        IN_GAP,
        // The support stiffeners' widths and weld legs, while their support
        // type uses them (a flat one's width once sized).
        IN_FRIB_B,
        IN_FRIB_HF,
        IN_PRIB_B,
        IN_PRIB_HF,
        // The web stiffeners' widths and spacings (the longitudinal one's
        // distance to the top flange), while the stiffener is used, once
        // sized.
        IN_HRIB_B,
        IN_HRIB_A,
        IN_VRIB_B,
        IN_VRIB_H1,
        IN_SRIB_B,
        IN_SRIB_A,
        // The engineer's own forces, in kN and kN·m, while they are used.
        IN_USER_VD,
        IN_USER_MV,
        IN_USER_VM,
        IN_USER_MH,
        IN_USER_MVK,
        IN_USER_MHK,
        IN_USER_MVP,
        IN_USER_VP,
        // The factors of each crane; crane two's only with two different
        // cranes.
        IN_MU1,
        IN_BETA1,
        IN_ALPHA1,
        IN_MU2,
        IN_BETA2,
        IN_ALPHA2,
        // The drawing information: the scales, the rows of beam-to-beam
        // bolts, the count of beam-to-column bolts, then the detailing
        // values from IN_DETAIL on (the last fields), each a length or a
        // length less the bound other values set.
        IN_SCALE_L,
        IN_SCALE_H,
        IN_SCALE_S,
        IN_LINK_ROWS,
        IN_COL_BOLTS,
        IN_DETAIL,
    };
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
    // The first broken rule's message; a span out of its bounds is named
    // with its value.
    CString InputRefusal() const override;
    // What the rule says when it is broken here: its message, with the
    // bound it names where it names one (the span's value, twice the
    // projecting stiffener, ...).
    CString RuleMessage(const SInputRule& rule) const;

    // --------------------------------------------------- section properties
    void CalNetMechanics();
    void CalHeadMechanics();
    CReal GetWux() const;
    CReal GetAnu() const;
    CReal GetYnu() const;
    CReal GetIny() const;
    CReal GetWny() const;
    CReal GetEdArea() const;
    CReal GetEdIy() const;
    CReal GetCtrlBanB() const;
    CReal GetCtrlIy() const;
    CReal GetCtrlIny() const;
    CReal GetWny1() const;
    // The setters change the section object, which copies share.
    void SetB1(const CReal& b) const;
    void SetB2(const CReal& b) const;
    void SetB(const CReal& b) const;
    void SetTf(const CReal& t) const;
    // The length rounded down (or up by a full step) to the grid of kind:
    // 0 100 mm, 1 50 mm, 2 20/50 mm, 3 20 mm, any other 10 mm.
    static CReal GetLenByLen(const CReal& length, int kind, bool up);

    // --------------------------------------------------------- crane loads
    // The torque from the lateral crane force and the rail eccentricity, N·mm.
    CReal GetT(COutput* out) const;

    // --------------------------------------------------- load guidance
    // Finds the governing arrangement and maximum of every kind.
    void GuideLoad();

    // ------------------------------------------------------ design forces
    // Each returns its force (the user's when m_bUserForce is set) and, with
    // a writer, writes its calculation; standalone writes a heading first,
    // otherwise the title level goes back to body text.
    CReal GetMaxMv(COutput* out, bool standalone) const;
    CReal GetVm(COutput* out, bool standalone) const;
    CReal GetMaxMh(COutput* out, bool standalone) const;
    CReal GetMaxMvk(COutput* out, bool standalone) const;
    CReal GetMaxMhk(COutput* out, bool standalone) const;
    CReal GetMaxMvp(COutput* out, bool standalone) const;
    CReal GetMaxMhp(COutput* out, bool standalone) const;
    CReal GetVp(COutput* out, bool standalone) const;
    CReal GetVd(COutput* out, bool standalone) const;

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
    // The mean shear and moment influence lines of a web panel, and the
    // loads of a panel from a crane position; both through the design's
    // writer.
    void OutputPSAffectLine() const;
    void OutputRtfPSLoad(const CRANE_POS& pos, const CString& name, const CReal& XL, const CReal& XR) const;
    // Renders the picture of a kind (a crane, the stiffener layout, or the
    // load diagram of the kind with index as its web panel) and appends it
    // to m_TempFiles; null when none could be made.
    CDib* CreateBitmap(const CString& caption, CAL_TYPE kind, int index, const PanelView* view = nullptr);

    // ----------------------------------------------------- mass and area
    CReal GetBeamWheight() const; // kg
    CReal GetSurfaceArea() const; // mm²

    // ------------------------------------------------------- small helpers
    // "Ⅰ" … "Ⅸ" for 0 … 8, "Ⅹ" for any other n.
    static CString GetLatinNum(int n);
    static CRt2D GetBitmapRect(int kind);
    static CReal CalArea(const CReal& H, const CReal& B1, const CReal& B2, const CReal& tw, const CReal& t1,
                         const CReal& t2);
    // Fillet weld design strength, N/mm², by steel grade code.
    static CReal GetFilletF(int grade);
    // η1 of the span band (span in mm) that a new span proposes: 1.03 below
    // 7500 mm rising to 1.15 from 36000 mm.
    static double EtaOfSpan(double span);
    // The fillet weld legs between two plates t1 and t2 thick: the least by
    // the thicker plate; the greatest by the thinner one, along the edge of
    // a plate edge thick (0: no such edge).
    static CReal LeastWeldLeg(const CReal& t1, const CReal& t2);
    static CReal GreatestWeldLeg(const CReal& t1, const CReal& t2, const CReal& edge = CReal(0.0));
    // The ratio of the support stiffener's welds to the web at the leg hf:
    // the protruding plate's or the flat stiffener's.
    CReal SupportWeldRatio(bool protruding, const CReal& hf) const;
    // The support stiffener weld's length on a web of height h0: less the
    // stiffener's cuts and 2hf.
    CReal SupportWeldLength(const CReal& h0, const CReal& hf) const;
    void WeldLengthLine(COutput& o, const CReal& h0, const CReal& hf, const char* leg) const;

    // ------------------------------------------------------------ checks
    // Each returns its ratio (or verdict), appends its rows and, with the
    // book's writer, writes its text.
    CReal CheckWFStable();
    CReal CheckTFStress();
    CReal CheckBFStress();
    CReal CheckEqualStress();
    CReal CheckV();
    CReal CheckPartPress();
    CReal CheckWholeStab();
    CReal CheckVDef();
    CReal CheckHDef();
    CReal CheckBeamAdd();
    CReal CheckRibAdd();
    bool CheckBeamFillet();
    CReal CheckBeamFatigue();
    bool CheckRibFatigue();
    bool CheckRibCons();
    bool CheckSupportRib();
    bool CheckSupportCons();
    // The web of the whole beam under the mid-span forces.
    CReal CheckPartStable();
    bool DesignUpFillet();
    bool DesignDnFillet();

    // A row's limit as the row prints it.
    static CString LimitText(double limit, bool isMaxLimit);
    // Fills the row's value, limit and verdict, ends the book's line with the
    // relation when write is set, and appends the row.
    void AddResult(CResultInfo& row, const CReal& value, const CReal& limit, bool isMaxLimit, bool writeRelation);

    // Coefficient pairs (key, first, second) of the web panel stiffening,
    // keys ascending; the look-ups interpolate and keep the end rows outside.
    static const double m_K1K2[34][3];
    static const double m_K3K4[30][3];
    static const double m_C1C2[9][3];
    static void CalculateK12(const CReal& key, CReal& k1, CReal& k2);
    static void CalculateK34(const CReal& key, CReal& k3, CReal& k4);
    static void CalculateC12(const CReal& key, CReal& c1, CReal& c2);
    // Critical stress over strength for bending, local compression and
    // shear of a web panel of normalised slenderness lambda; with a writer
    // the case with the subscripts s (slenderness) and r (stress).
    static CReal GetCetaLimit(const CReal& lambda, const CString& s, const CString& r, COutput* out);
    static CReal GetCetaCLimit(const CReal& lambda, const CString& s, const CString& r, COutput* out);
    static CReal GetTaoLimit(const CReal& lambda, const CString& s, const CString& r, COutput* out);

protected:
    void OutputHead() override;
    void OutputLoad();

    // ------------------------------------------------ crane loads (kg)
    void GetCraneLoad(const CPtr<CCrane>& a, const CPtr<CCrane>& b, const CReal& fa, const CReal& fb,
                      std::vector<CraneLoad>& row) const;
    void GetCraneLoadByPos(const CRANE_POS& pos, CAL_TYPE kind, std::vector<CraneLoad>& row, int& cranes) const;
    CReal GetTotalL(const std::vector<CraneLoad>& row, int a, int b) const;
    CReal GetTotalP(const std::vector<CraneLoad>& row, int a, int b) const;
    CReal GetTotalM(const std::vector<CraneLoad>& row, int a, int b) const;
    CReal GetCraneLoadFactor(CAL_TYPE kind, int i, COutput* out) const;
    CReal GetAlphaF(int i, COutput* out) const;
    bool IsHeavyWork() const;
    // The heaviest work grade of the cranes on the beam.
    int BeamWorkGrade() const;
    bool IsTwoCraneSame() const;
    CReal GetIncreaseFactor(int number, COutput* out) const;
    CReal GetDecreaseFactor(int i, COutput* out) const;
    // The lateral to vertical ratio of the crane leading m_PosMvk; kind 1
    // when the swing force governs, else 0.
    CReal GetHtoVRatio(int& kind) const;
    CReal GetF(int number, COutput* out) const;
    CReal GetMaxF(COutput* out) const;
    CReal GetMaxF1(COutput* out) const;

    // ---------------------------------------------- one wheel row (kg)
    // Places wheel k and the resultant of wheels a … b symmetric about
    // mid-span (xk: wheel k from the left support); true when exactly a … b
    // then stand on the span.
    bool CheckMaxMCal(const std::vector<CraneLoad>& row, const CReal& l, int a, int b, int k, CReal& xk) const;
    CReal GetMaxMForOneCL(const std::vector<CraneLoad>& row, const CReal& l, CReal& V, CRANE_POS& pos,
                          const CReal& mixFactor) const;
    CReal GetMaxVForOneCL(const std::vector<CraneLoad>& row, const CReal& l, CRANE_POS& pos, const CReal& mixFactor,
                          CAL_TYPE kind) const;
    CReal GetMaxM(CRANE_POS& pos, CReal& V, CAL_TYPE kind) const;
    CReal GetMaxV(CRANE_POS& pos, CAL_TYPE kind) const;

    // ------------------------------------------------------ web panels
    // Moves the row over the calculation span L (and the beam's overhang up
    // to end, when end is beyond L) and keeps in pos and rec the position
    // whose check value over the panel XL … XR is largest.
    void GetMaxPSForOneCL(const std::vector<CraneLoad>& row, CRANE_POS& pos, PartStableInfo& rec,
                          const PanelCheck& check, const CReal& L, const CReal& XL, const CReal& XR,
                          double end = 0.0) const;
    // The mean shear and mean moment over XL … XR of a unit load at X on the
    // simply supported span L, X left of, inside or right of the panel.
    enum PanelSide { PANEL_LEFT, PANEL_INSIDE, PANEL_RIGHT };
    static CReal PanelMeanV(const CReal& L, const CReal& XL, const CReal& XR, const CReal& X, PanelSide side);
    static CReal PanelMeanM(const CReal& L, const CReal& XL, const CReal& XR, const CReal& X, PanelSide side);
    // The additional uniform load's design mean moment and shear over the
    // panel.
    // With end beyond L the load also stands on the overhang up to end.
    CReal PanelUniformM(const CReal& L, const CReal& XL, const CReal& XR, double end = 0.0) const;
    CReal PanelUniformV(const CReal& L, const CReal& XL, const CReal& XR, double end = 0.0) const;

    // ------------------------------------------------------ force texts
    // Writes the crane part of a force: wheel loads and the arrangement's
    // expression, leaving moments and support shears open for the value.
    void OutputRtfCraneLoad(const CRANE_POS& pos, COutput* out, const CString& craneText, const CString& craneSub,
                            CAL_TYPE kind) const;

public:
    // ============================================================ data
    // What the engineer gives: the cranes and their load factors, the span,
    // the additional loads, the rail, the deflection limits, the checks
    // asked for and the engineer's own forces.
    struct Input {
        // Crane i (0 or 1); an empty slot takes the library's default crane
        // and that crane's factors.
        CPtr<CCrane> GetCrane(int i) const;
        // Replaces crane i; the factors stay.
        void SetCrane(const CPtr<CCrane>& crane, int i);

        // Cranes and load factors (index 0 crane 1, 1 crane 2).
        mutable CPtr<CCrane> m_Crane[2];
        int32_t m_nCraneMode = 1; // 0 one crane, 1 two identical, 2 two that may differ
        mutable CReal m_Mu[2];    // dynamic factors
        mutable CReal m_Beta[2];  // lateral braking force factors
        mutable CReal m_Alpha[2]; // swing force factors

        // Span, loads and limits.
        CReal m_Span = 12000.0;
        CReal m_OutLen = 12000.0;
        CReal m_AddVLoad = 0.0; // characteristic, kN/m
        CReal m_AddHLoad = 0.0;
        CReal m_Eta = 1.05;
        CReal m_Gamma = 1.4;
        CString m_RailName = kRailName;
        CReal m_RailH = kRailH;
        CReal m_RailB = kRailB;
        CReal m_RailWeight = kRailWeight;
        CReal m_RailI = kRailI;
        int32_t m_nRailID = kRailID;
        CReal m_VDefLimit = 600.0;
        CReal m_HDefLimit = 2200.0;
        int32_t m_bFatigue = 1;
        int32_t m_bTorque = 0;
        int32_t m_bUserForce = 0;
        CReal m_UserMv = 2e8;
        CReal m_UserVm = 1e5;
        CReal m_UserVd = 1.5e5;
        CReal m_UserMh = 2.5e7;
        CReal m_UserMvk = 1.2e8;
        CReal m_UserMhk = 1.7e7;
        CReal m_UserMvp = 1.1e8;
        CReal m_UserMhp = 1.6e7;
        CReal m_UserVp = 0.0;
    };
    Input m_Input;

    // What the design lays out: the section with its reduced ends, the
    // flange welds, the rail and added holes, the stiffeners and supports
    // (the plate members), the brake structure and the drawing's
    // detailing values; with the rules that set them, the stiffener list
    // along the beam and the web panels' spans it gives.
    struct Detailing {
        // The plate library; an empty one is chosen by the section's steel (Q235
        // library 2, Q345 library 3), else the set's default library.
        CPtr<CSBans> GetSBans() const;
        void SetSBans(const CPtr<CSBans>& lib) { m_SBans = lib; }
        void SetSBans(int64_t id);
        // Each plate; an empty one takes the plate library's default plate.
        CPtr<CSBan> GetHRib() const { return PlateOrDefault(m_HRib); }
        CPtr<CSBan> GetSRib() const { return PlateOrDefault(m_SRib); }
        CPtr<CSBan> GetVRib() const { return PlateOrDefault(m_VRib); }
        CPtr<CSBan> GetFRib() const { return PlateOrDefault(m_FRib); }
        CPtr<CSBan> GetPRib() const { return PlateOrDefault(m_PRib); }
        CPtr<CSBan> GetFSBan() const { return PlateOrDefault(m_FSBan); }
        CPtr<CSBan> GetVBraceRib() const { return PlateOrDefault(m_VBraceRib); }
        void SetHRib(const CPtr<CSBan>& p) { m_HRib = p; }
        void SetSRib(const CPtr<CSBan>& p) { m_SRib = p; }
        void SetVRib(const CPtr<CSBan>& p) { m_VRib = p; }
        void SetFRib(const CPtr<CSBan>& p) { m_FRib = p; }
        void SetPRib(const CPtr<CSBan>& p) { m_PRib = p; }
        void SetFSBan(const CPtr<CSBan>& p) { m_FSBan = p; }
        // The support stiffener plate of each end.
        CPtr<CSBan> GetLeftSRib() const;
        CPtr<CSBan> GetRightSRib() const;

        // The slot's plate; an empty slot takes the plate library's
        // default plate.
        CPtr<CSBan> PlateOrDefault(CPtr<CSBan>& slot) const;

        // The detailing rules that the tool's pages and new designs take
        // their values from.
        // The rail bolts' holes a rail of width b (mm) and weight (kg/m) asks
        // for: distance from the beam axis ⌊0.05·b + 3.98⌋·10 mm, diameter
        // 23.5 mm above 38 kg/m, else 21.5 mm.
        static void RailBoltHoles(const CReal& b, const CReal& weight, double& distance, double& diameter);
        // The rail bolts' distance e1 from the axis for holes d1 on a top flange
        // B1 wide: kept while 2·e1 + 4·d1 ≤ B1, else moved in to
        // 5·⌊(B1 − 4·d1)/10⌋.
        static double RailBoltE1InFlange(double e1, double d1, double B1);
        // A longitudinal stiffener's distance h1 below the top flange when the
        // engineer adds one: about 0.09·h0 (h0 from the neutral axis to the top
        // flange, tf1 its thickness), on the 5 mm grid.
        static double LongRibDefaultH1(double h0, double tf1);
        // The lengths su and sd a reduced end of a shape (0 taper, 1 step, 2
        // arc) starts with on a section H high with the end hd high.
        static void DefaultEndLengths(int shape, double H, double hd, double& su, double& sd);
        // The least edge distance of a bolt hole d0: twice d0 rounded up to
        // 5 mm; the bolt rows of the supports keep it at both edges.
        static CReal BoltEdgeDistance(const CReal& d0);
        // The distance d1 from the top of the end to the first of n rows of
        // bolts between protruding supports at the pitch p, the rows centred
        // on an end hd high below the stiffener's weld hfw and 2 mm, on the
        // 5 mm grid: 5·⌊(hd − 2·hfw − 4 − (n − 1)·p)/10⌋.
        static CReal LinkBoltD1(const CReal& hd, const CReal& hfw, const CReal& p, int n);
        // A stiffener's corner cuts as the drawing details them from its width
        // b: across the width up5(b/3) up to 40, along the length up5(b/2) up
        // to 60.
        static void RibCuts(const CReal& b, CReal& across, CReal& along);
        // The largest cuts of that rule; the page's help quotes them.
        static constexpr double kRibCutAcrossMax = 40.0;
        static constexpr double kRibCutAlongMax = 60.0;
        // The flat support's base plate by the heavier crane's hoist load Q
        // (t): up to the first limit the first thickness, below the second
        // the middle one, else the last. The page's help quotes the table.
        static constexpr double kSupportPlateQ[2] = {20.0, 32.0};
        static constexpr double kSupportPlateT[3] = {20.0, 25.0, 30.0};
        static CReal SupportPlateThickness(const CReal& Q);

        // The layout reads what the engineer gives, the cranes and the
        // design forces through the design it belongs to.
        explicit Detailing(const CCraneBeamDesign& design) : owner(design) {}
        // A design's detailing stays with that design; its copy and
        // assignment carry the stored values over.
        Detailing(const Detailing&) = delete;
        Detailing& operator=(const Detailing&) = delete;

        // The transverse plates on the web along the span, in order: supports,
        // height changes, intermediate stiffeners, the column and end stiffeners.
        void GetRibPos();
        // The mean beam height over x1 … x2 (from the beam end) of reduced ends.
        CReal GetMeanH(const CReal& x1, const CReal& x2) const;

        // The detailing dimensions of one group (0 all, 1 flat support plate,
        // 2 beam-to-column bolts and top-flange holes, 3 bottom-flange holes,
        // 4 protruding-support bolts, 5 bracing of the brake plate).
        void SetPlotInfo(int group);

        // The first stiffener spacing of the length b − a.
        void GetFirstHRibPos(const CReal& a, const CReal& b, CReal& result) const;
        // The calculation span of the web panels: the distance between the
        // support centres as the stiffener list lays them; x0 the left one.
        CReal CalPSLen(CReal& x0) const;
        // The beam's right end measured from the left support centre: beyond the
        // span where the beam runs past its support (an end bay's flat support
        // over the column), else the span itself.
        CReal CalPSEnd() const;
        // First and last record of the inner stiffener region of m_Panels.
        void GetRibNumber(int& nA, int& nB) const;
        // The longest and the shortest panel of the stiffener list, each beside
        // its limit 2·h0 or 0.5·h0 at the web height where it stands; the one
        // nearest to or farthest past its limit. An end bay's overhang past the
        // column support counts for the longest only.
        struct PanelSpacing {
            CReal aLong, limLong, aShort, limShort;
            // The shortest panel beside a step or taper against its own
            // 0.5·h0; aEnd 0 where the ends keep the full height.
            CReal aEnd = 0.0, limEnd = 0.0;
            bool TooLong() const;
            bool TooShort() const;
        };
        PanelSpacing GetPanelSpacing() const;
        // The moment of inertia of a stiffener t thick and b wide, as the layout
        // sets it (a pair or one side), mm⁴.
        CReal RibStiffness(const CReal& t, const CReal& b) const;
        // The longitudinal stiffener's least moment of inertia at the spacing
        // m_HRibA, mm⁴.
        CReal VRibNeededIy() const;
        // The net top flange width: B1 less the holes that count.
        CReal NetFlangeWidth() const;

        // Section, reduced ends and flange welds.
        CPtr<CSecBase> m_Sec;
        int32_t m_bVarEnd = 0;
        int32_t m_nEndType = 0; // 0 tapered, 1 square step, 2 arc step
        CReal m_EndH = 400.0;
        CReal m_EndL1 = 500.0;
        CReal m_EndL2 = 1500.0;
        int32_t m_nUpWeld = 0; // 0 full-penetration T weld, 1 double fillet
        int32_t m_nDnWeld = 1;
        CReal m_Hfu = 8.0;
        CReal m_Hfd = 8.0;
        int32_t m_nWeldProc = 1; // 0 manual, other automatic

        // Holes in the top flange.
        CReal m_AddHoleD = 0.0;
        CReal m_AddHoleE = 0.0;
        int32_t m_nRailFix = 1; // 1: two rail holes through the top flange
        CReal m_RailHoleD = 21.5;
        CReal m_RailHoleS = 750.0;
        CReal m_RailHoleE = 90.0;
        CReal m_RailHolePitch = 90.0;

        // Stiffeners.
        mutable CPtr<CSBans> m_SBans;
        int32_t m_nHRibLayout = 2; // 0 one side, 1 staggered, 2 paired
        int32_t m_nHRibEndWeld = 0;
        CReal m_HRibHf = 6.0;
        CReal m_HRibA = 0.0;
        mutable CPtr<CSBan> m_HRib;
        CReal m_HRibB = 0.0;
        CReal m_HRibGap = 80.0;
        CReal m_HRibCutH = 40.0;
        CReal m_HRibCutV = 60.0;
        CReal m_VRibHf = 6.0;
        int32_t m_bVRib = 0;
        CReal m_VRibH1 = 0.0;
        mutable CPtr<CSBan> m_VRib;
        CReal m_VRibB = 0.0;
        CReal m_VRibCutH = 40.0;
        CReal m_VRibCutV = 60.0;
        CReal m_SRibHf = 6.0;
        CReal m_SRibA = 0.0;
        int32_t m_bSRib = 0;
        mutable CPtr<CSBan> m_SRib;
        CReal m_SRibB = 0.0;

        // Supports.
        int32_t m_nSupport = 2; // 0 flat, 1 projecting, 2 one projecting and one flat
        CReal m_FRibHf = 8.0;
        mutable CPtr<CSBan> m_FRib;
        CReal m_FRibB = 0.0;
        CReal m_FSBanHf = 8.0;
        CReal m_FSBanD0 = 40.0;
        CReal m_FSBanS = 50.0;
        CReal m_FSBanB = 90.0;
        CReal m_FSBanH = 540.0;
        mutable CPtr<CSBan> m_FSBan;
        CReal m_PRibHfw = 8.0;
        CReal m_PRibHfu = 8.0;
        CReal m_PRibHfd = 8.0;
        mutable CPtr<CSBan> m_PRib;
        CReal m_PRibB = 200.0;
        CReal m_PRibExt = 15.0;

        // Brake structure.
        int32_t m_bCtrl = 0;
        int32_t m_nCtrlType = 0;  // 0 plate, 1 truss, 2 plate with bracing
        int32_t m_nColumnRow = 1; // 0 middle row, 1 edge row
        int32_t m_bAuxTruss = 0;
        CPtr<CSecBase> m_EdSec;
        int32_t m_nReserved = 1;
        CReal m_CtrlB = 1000.0;
        CReal m_CtrlT = 8.0;
        CReal m_CtrlLap = 50.0;
        CReal m_CtrlEdLap = 50.0;

        // Drawing information.
        int32_t m_nBayType = 1; // 0 middle, 1 end, 2 expansion-joint bay
        CReal m_EndOff = 5.0;
        CReal m_ColOff = 600.0;
        CReal m_EndOffA = 5.0;
        CReal m_EndRibD = 163.0;
        int32_t m_nReserved2 = 1;
        int32_t m_nBCBoltNum = 2;
        CReal m_BCHoleD0 = 21.5;
        CReal m_BCHoleD2 = 80.0;
        CReal m_BCHoleD1 = 80.0;
        CReal m_BCHoleD3 = 40.0;
        int32_t m_nCtrlLink = 0;
        int32_t m_bTrussVert = 0;
        int32_t m_bTrussEndDiag = 1;
        CReal m_CtrlHoleD4 = 100.0;
        CReal m_CtrlHoleD5 = 60.0;
        CReal m_SupHoleD0 = 21.5;
        CReal m_SupHoleD1 = 350.0;
        CReal m_SupHoleD3 = 100.0;
        CReal m_SupHoleD2 = 100.0;
        CReal m_FillH = 200.0;
        CReal m_FillB = 200.0;
        CReal m_LinkHoleD0 = 21.5;
        CReal m_LinkHoleD1 = 200.0;
        CReal m_LinkHoleD3 = 120.0;
        CReal m_LinkHoleD2 = 120.0;
        int32_t m_nLinkRows = 3;
        int32_t m_nTrussFlag1 = 1;
        int32_t m_nTrussFlag2 = 1;
        CReal m_TrussHoleD0 = 21.5;
        CReal m_TrussS = 2000.0;
        CReal m_TrussD4 = 100.0;
        CReal m_TrussD5 = 550.0;
        CReal m_TrussEdge = 50.0;
        int32_t m_nVBraceEnd = 1;
        CReal m_VBraceRibB = 100.0;
        mutable CPtr<CSBan> m_VBraceRib;
        int32_t m_nVBracePos = 1;
        CReal m_VBraceHoleD0 = 21.5;
        CReal m_VBraceD1 = 80.0;
        CReal m_VBraceD3 = 80.0;
        CReal m_VBraceD2 = 80.0;
        CReal m_VBraceD4 = 80.0;

        // Transverse stiffener records, in order along the beam.
        std::vector<PartStableInfo> m_Panels;

        const CCraneBeamDesign& owner;
    };
    Detailing m_Detail{*this};

    // The design's drawings: the construction drawing with its views, the
    // load diagrams and the brake structure drawing, drawn from the design
    // they belong to, with the drawing's name and scales (stored) and the
    // drawing being built (not stored, not copied).
    class Drawings {
    public:
        explicit Drawings(const CCraneBeamDesign& design) : d(design) {}
        // A design's drawings stay with that design; its copy and
        // assignment carry the stored values over.
        Drawings(const Drawings&) = delete;
        Drawings& operator=(const Drawings&) = delete;

        // A fresh construction drawing with its layers, text styles and the
        // eight view blocks; the draw proportion of a whole beam (L/250,
        // L/180 on white) or of a section view (the section scale).
        void InitGraph(bool wholeBeam, bool whiteBackground) const;
        // The cross section of a brake-structure member as a block of the
        // current block, its centroid at the origin; null without an
        // outline.
        CGBlock* GetCtrlBlockGraph(const CPtr<CSecBase>& sec) const;
        // The load arrangement diagram of a kind; a panel number (0 or
        // more) draws the stiffeners and the numbered web panels. A view
        // draws the wheels where it stands them, at the draw proportion of
        // its span.
        CPtr<CGraph> GetGraph(const CString& name, bool white, CAL_TYPE kind, int panel,
                              const PanelView* view = nullptr) const;
        // The brake structure drawing, or the beam section's own drawing
        // without a brake structure.
        CPtr<CGraph> GetCtrlGraph() const;
        // One bar of a brake truss or bracing as four dashes on "Ctrl":
        // along y = c from x = a to b, or (vertical) along x = c from y = a
        // to b.
        void GenCtrlTrussGraph(const CReal& a, const CReal& b, const CReal& c, int vertical) const;
        // The construction drawing with one view (0 top, 1 front, 2 bottom,
        // 3 section 1-1, 4 section 2-2, 6 section 4-4) or all of them laid
        // out (7); frontMode is the elevation's view type. Shares the
        // drawing.
        CPtr<CGraph> OutputGraph(int view, int frontMode, bool bookColours, const CString& caption) const;

        // Views of the construction drawing, in model mm scaled by the
        // drawing scales; each draws into its block of the drawing that
        // InitGraph made.
        void GenUpGraph() const;
        // One bolt hole symbol at the model point (x, y), radius r unscaled.
        void GenHoleGraph(const CReal& x, const CReal& y, const CReal& r) const;
        void GenUpVRibGraph(const CReal& x1, const CReal& x2) const;
        // The first rail hole group's centre: the span's remainder over the
        // group spacing shared by both ends; 0 without a spacing.
        CReal RailGroupStart() const;
        void GenDimUpGraph() const;
        // type 0 construction drawing, 2 the tool's single elevation, 3 the
        // stiffener layout; labels numbers the web panels (the book's
        // picture).
        void GenFrontGraph(int type, bool labels) const;
        void GenFrontVRibGraph(int first, int last, int type) const;
        // The short stiffeners of the panel xa … xb; the number of equal
        // parts.
        int GenSRibGraph(const CReal& xa, const CReal& xb, int type) const;
        void GenDimFrontGraph(int type) const;
        void GenBelowGraph() const;
        void GenSec1Graph() const;
        void GenSec2Graph() const;
        void GenSec4Graph() const;
        void GenFSecGraph() const;
        void GenPSecGraph() const;

        // The current drawing (empty before the first drawing).
        CPtr<CGraph> GetCurGraph() const { return m_Graph; }

        // The drawing's name and scales: lengths along the beam, heights,
        // section views (1:n each).
        CString m_PlotName = "GDL-B";
        int32_t m_nScaleL = 30;
        int32_t m_nScaleH = 20;
        int32_t m_nScaleS = 20;

    private:
        // The crane position that the load diagram of a kind shows and the
        // kind whose wheel row it draws: those of the force the figure
        // stands for.
        CRANE_POS DiagramPos(CAL_TYPE kind, CAL_TYPE& rowKind) const;
        void GenGraph(const CString& name, CAL_TYPE kind, int panel, const PanelView* view) const;
        void GenCtrlGraph() const;

        const CCraneBeamDesign& d;
        // The construction drawing or diagram being built.
        mutable CPtr<CGraph> m_Graph;
    };
    Drawings m_Drawing{*this};

    // What the design finds: the load guidance results with their crane
    // arrangements (stored) and the properties of the current section
    // (derived, not stored).
    struct Results {
        // Load guidance results (kg·mm, kg) with their arrangements.
        CReal m_Mv;
        CReal m_VAtMv;
        CRANE_POS m_PosMv;
        CReal m_Mh;
        CRANE_POS m_PosMh;
        int32_t m_nMhType = CAL_MH;
        CReal m_Mvk;
        CRANE_POS m_PosMvk;
        CReal m_Mvp;
        CRANE_POS m_PosMvp;
        CReal m_Vd;
        CRANE_POS m_PosVd;
        CReal m_Vp;
        CRANE_POS m_PosVp;
        CReal m_Rmax;
        CRANE_POS m_PosRmax;
        CReal m_Rmin;
        CRANE_POS m_PosRmin;
        CReal m_Rh;
        int32_t m_nRhType = 0;
        CRANE_POS m_PosRh;

        // Derived section properties (always those of the current section).
        CReal m_Inx, m_Wnx, m_Wnx1, m_Yn;
        CReal m_EndIx, m_EndWx, m_EndSx, m_EndSxu, m_EndSxd;
    };
    Results m_Result;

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
    // Set while the optimiser tries a candidate: an end height that no
    // search finds fails the candidate without a word to the engineer.
    bool m_bInRedesign = false;
    // The plate the last stiffener design asked of the plate library and did
    // not find ("Q345及以上、厚度不小于10mm"), empty when every one was found.
    CString m_PlateMissing;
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
    // β·(Q + G_t)/(2·n)/P_max of crane i: the braking force per unit maximum
    // wheel load; 0 for a crane without wheels or wheel load.
    CReal BrakeRatio(int i) const;
    // GetHtoVRatio for crane i.
    CReal HtoVRatio(int i, int& kind) const;
    // The largest of a lateral maximum over the lateral arrangements of
    // kinds (all cranes braking first), searched by search(kind, position);
    // a later arrangement replaces an earlier only when larger. The
    // position and the governing kind go to pos and type.
    CReal GoverningLateral(std::initializer_list<CAL_TYPE> kinds,
                           const std::function<CReal(CAL_TYPE, CRANE_POS&)>& search, CRANE_POS& pos,
                           int32_t& type) const;
    // The characteristic horizontal moment of one crane on the span (kg·mm,
    // without g), each crane tried alone: for the horizontal deflection
    // (fatigue false) with its braking force, for fatigue with the larger of
    // its braking and swing forces, without αf. Its position and kind go to
    // pos and kind.
    CReal OneCraneLateralM(bool fatigue, CRANE_POS& pos, CAL_TYPE& kind) const;
    // The crane indices of the first and second crane of a stored row.
    void RowCranes(const CRANE_POS& pos, int& first, int& second) const;
    // One crane arrangement: crane a (index), then crane b (-1: none), with
    // their load factors; lead is the m_nLead it gives.
    struct Arrangement {
        int a;
        int b;
        CReal fa, fb;
        int lead;
    };
    // The largest maximum over the arrangements, in order: moments when a
    // shear V is given, else support shears or column reactions of kind.
    CReal SearchArrangements(const std::vector<Arrangement>& list, CRANE_POS& pos, CReal* V, CAL_TYPE kind) const;
    // GetMaxF (increase factor ψ) and GetMaxF1 (reduction factors ψ').
    CReal GoverningWheelLoad(bool reduced, COutput* out) const;
    // The one force operation that the nine getters share.
    // computed: the searched force even where the engineer typed his own.
    CReal DesignForce(int force, COutput* out, bool standalone, bool computed = false) const;
    // With the engineer's forces: the ratios of his Mv and Vd to the
    // computed ones, which scale the web panels' moments and shears; 1
    // without.
    void UserPanelScales(CReal& kM, CReal& kV, CReal* computedMv = nullptr, CReal* computedVd = nullptr) const;
    // Renders a picture of the kind and inserts it, when one could be made.
    void InsertPicture(COutput& out, const CString& caption, CAL_TYPE kind, int index, const PanelView* view = nullptr);

    // The crane number (1 or 2) whose wheel load F the local web checks take:
    // the larger design wheel load, crane 1 on a tie or with like cranes.
    int LocalCraneNumber() const;
    // The crane index (0 or 1) whose duty and hook give the fatigue factor:
    // the crane leading the fatigue moment's arrangement (shear: the support
    // shear's); for the engineer's ranges the larger αf.
    int FatigueCraneIndex(bool shear = false) const;
    // GB 50017-2003 7.1.1: the web's T joint to the top flange of a heavy-duty
    // beam, or of a medium-duty one for 50 t and more, is fully penetrated.
    bool TopWeldMustPenetrate() const;
    // The crane number of the report crane position (its lead crane).
    int ReportCraneNumber() const;
    // The governing panel of CheckPS: the first one whose ratio no later one
    // exceeds by more than the precision; -1 without panels.
    static int GoverningPanel(const std::vector<PartStableInfo>& panels);
    // The one-panel check of the governing panel with rows; false (with a
    // failing row) when no panel was examined.
    bool CheckGoverningPanel(const std::vector<PartStableInfo>& panels, int index);
    // The web-panel summary of the book around the governing panel.
    void OutputPSSummary(const std::vector<CRANE_POS>& positions, int index);
    // Fatigue applies: a heavy-duty crane, or the medium-duty option with a
    // crane of medium duty or above (light cranes have no αf).
    bool FatigueApplies() const;
    // The fatigue option is on and every crane is light-duty: one row and
    // the book's word that fatigue is not required.
    void NoFatigueRow();
};

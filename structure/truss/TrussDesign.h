// The plane truss designs' common base: panel layout, height, options,
// deflection limits, the node and bar lists, storage, the analysis run, the
// check rows with their verdict lines, the drawing and its book picture.
//
// Units: lengths mm, area loads N/mm², line loads N/mm, node loads and axial
// forces N (tension positive), displacements mm. The analysis files use
// metres and kilonewtons.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "MemDesign.h"
#include "StoredDesign.h"
#include "Point.h"
#include "Pt2D.h"
#include "Ptr.h"
#include "Real.h"
#include "String.h"

class CCode;
class CDib;
class CGMani;
class CGraph;
class CMatConcrete;
class CSecBase;
class CStream;

// Result slots of every node and bar.
enum TRUSS_SLOT : int32_t {
    TRUSS_SLOT_DEAD = 0,
    TRUSS_SLOT_LIVE = 1,
    TRUSS_SLOT_CONSLIVE = 2,
    TRUSS_SLOT_CONSDEAD = 3,
    TRUSS_SLOT_WIND = 4,
    // The floor truss's construction dead load on its composite model: the
    // part of the use-stage dead load the steel truss already carries.
    TRUSS_SLOT_CONSDEAD_COMPOSITE = 5,
    TRUSS_SLOT_COUNT = 6,
};

// Bar kinds.
enum TRUSS_BAR : int32_t {
    TRUSS_BAR_BOTTOM = 0,
    TRUSS_BAR_TOP = 1,
    TRUSS_BAR_VERT = 2,
    TRUSS_BAR_DIAG = 3, // diagonal web (roof: in the four end panels)
    TRUSS_BAR_ENDWEB = 4,
    TRUSS_BAR_MIDDIAG = 5, // roof: diagonal web elsewhere
};

class CTrussPoint {
public:
    CTrussPoint() = default;
    // Copies take position, index, flags and the seven loads; the
    // displacements of a copy start at 0 and assignment keeps the target's
    // displacements.
    CTrussPoint(const CTrussPoint& other);
    CTrussPoint& operator=(const CTrussPoint& other);
    // Moves (a growing list) keep everything.
    CTrussPoint(CTrussPoint&&) noexcept = default;
    CTrussPoint& operator=(CTrussPoint&&) noexcept = default;

    // Displacements are not compared.
    bool operator==(const CTrussPoint& other) const;
    bool operator!=(const CTrussPoint& other) const { return !(*this == other); }

    void Save(CStream& ar) const;
    void Load(CStream& ar);

    CPt2D m_Pt;
    bool m_Support = false;
    bool m_Select = false;
    int32_t m_ID = 0;
    CReal m_Dead;
    CReal m_Live;
    CReal m_Hang;
    CReal m_ConsLive;
    CReal m_ConsDead;
    CReal m_Wind;
    CReal m_Point;
    CReal m_Disp[TRUSS_SLOT_COUNT];
};

class CTrussLine {
public:
    CTrussLine() = default;
    // A copy owns a clone of the section; forces and envelopes start at 0.
    CTrussLine(const CTrussLine& other);
    // Takes a clone of the other's section; keeps its own forces and envelope.
    CTrussLine& operator=(const CTrussLine& other);
    // Moves (a growing list) keep everything.
    CTrussLine(CTrussLine&&) noexcept = default;
    CTrussLine& operator=(CTrussLine&&) noexcept = default;
    ~CTrussLine();

    void SetPt(const CPt2D& start, const CPt2D& end, int type);
    // Gives the bar its own clone of the section (none for null).
    void SetSec(const CSecBase* sec);
    CReal GetLength() const;

    // m_ID, m_Val2, forces and envelopes are not compared; two bars without
    // a section have equal sections.
    bool operator==(const CTrussLine& other) const;
    bool operator!=(const CTrussLine& other) const { return !(*this == other); }

    // A bar without a section cannot be stored: Save throws the write error.
    void Save(CStream& ar) const;
    void Load(CStream& ar);

    int32_t m_ID = 0;
    CPt2D m_Start;
    CPt2D m_End;
    int32_t m_StartNode = 0;
    int32_t m_EndNode = 0;
    std::unique_ptr<CSecBase> m_pSec;
    int32_t m_Type = TRUSS_BAR_BOTTOM;
    bool m_Select = false;
    CReal m_QDead;
    CReal m_QLive;
    CReal m_QHang;
    CReal m_QConsLive;
    CReal m_QConsDead;
    CReal m_QWind;
    CReal m_N[TRUSS_SLOT_COUNT];
    CReal m_Val1;
    CReal m_Val2;
    CReal m_NMax;
    CReal m_NMin;
};

// How a check row is judged and its verdict written: stresses and
// deflections by magnitude, slenderness and welds by value; stresses and
// welds print "<=", slenderness and deflections "<" when they pass.
enum TRUSS_CHECK : int32_t {
    TRUSS_CHECK_STRESS = 0,
    TRUSS_CHECK_WELD = 1,
    TRUSS_CHECK_SLENDER = 2,
    TRUSS_CHECK_DEFLECT = 3,
};

class CTrussDesign : public TStoredDesign<CTrussDesign, CMemDesign> {
public:
    CTrussDesign();
    // The default design, then assignment: the copy has its own code
    // holder and m_NeedCompute set.
    CTrussDesign(const CTrussDesign& other);
    // Copies the layout, bars, nodes, options and the deflection limits;
    // the target keeps its own m_NeedCompute, picture and code holder.
    CTrussDesign& operator=(const CTrussDesign& other) { return AssignRecord(other); }
    ~CTrussDesign() override;

    // The base record. A design with a bar without a section is refused
    // before anything is written: its message is thrown as a C string. A
    // read leaves m_NeedCompute as it was.
    template <class V>
    static void StoredMembers(V& v);
    virtual void Generate() = 0;
    virtual void GuideForce() = 0;
    // The book's section table.
    virtual void OutputSec() = 0;
    // A new drawing: print flag, label kind, load case.
    virtual CPtr<CGraph> GetGraph(bool print, int label, int loadCase) = 0;

    void SetSelect(bool select);
    // Steel weight (N): linear weight times length, summed, times the factor.
    float GetWeight() const;
    // Sum of panel count times top chord panel length (mm).
    CReal GetSpan() const;

    // The fields of the trusses' rule tables, in mm and kN/m² as the pages
    // show them; the derived ones are differences the pages check too.
    enum EInput : int32_t {
        IN_HEIGHT = 1,
        IN_SLOPE,
        IN_SPAN,
        IN_SPAN_OVER_H,
        IN_TOP_OVER_SPAN,
        IN_BOTTOM_OVER_SPAN,
        IN_PANELS,
        IN_LEFT,
        IN_RIGHT,
        IN_SLAB,
        IN_HALF_H_OVER_DELTA,
        IN_TOPBRACE,
        IN_BOTTOMBRACE,
        IN_SPACING,
        IN_DEAD,
        IN_LIVE,
        IN_HANG,
        IN_CONSDEAD,
        IN_CONSLIVE,
        IN_WIND,
        IN_DEFLIMIT,
        IN_LIVEDEFLIMIT,
        IN_CONSDEFLIMIT,
        // The stored model: the shortest top and bottom panel, the largest
        // offset of a bar end from its node, the smallest section property
        // a check divides by, the smallest node point load and the steel
        // weight factor.
        IN_TOP_PANEL,
        IN_BOTTOM_PANEL,
        IN_MODEL_OFFSET,
        IN_SECTION,
        IN_POINTLOAD,
        IN_WEIGHTFACTOR,
        // The welds of the webs to the chords (mm).
        IN_DIAGWELD,
        IN_VERTWELD,
        // The roof truss's node construction loads and wind factors.
        IN_NODE_CONSLIVE,
        IN_W0,
        IN_WINDADJUST,
        IN_BETAZ,
    };
    bool InputValue(int32_t field, double& value) const override;
    // The first bar's section that its stored data refuse
    // (CSecBase::StoredRefusal), each section asked once.
    CString SectionRefusal() const override { return SectionsRefusal({}); }
    int GetNum() const;

    // The analysis: writes the model into a private work folder, has the
    // engine solve it (once per stage) and reads the node displacements and
    // bar forces into their slots. False with the reason when any step
    // fails; the slots then keep what they held.
    virtual bool Compute(CString& msg);
    // The engine's input file of one stage (1 the only stage of the roof
    // truss, 1 use and 2 construction stage of the floor truss).
    bool GenerateFile(std::FILE* f, int stage, CString& msg);
    // Reads one stage's results from the work folder (path ending with "/").
    bool ReadFromFile(const CString& folder, int stage, CString& msg);

    std::vector<CReal> m_TopLen;
    std::vector<CReal> m_BottomLen;
    std::vector<int32_t> m_PanelNum;
    CReal m_Height = 600.0;
    int32_t m_VertWebType = 1;
    CReal m_WeightFactor = 1.1;
    CReal m_TopBraceLen = 3000.0;
    CReal m_BottomBraceLen = 3000.0;
    CReal m_Reserved1 = 4.0;
    CReal m_Reserved2 = 4.0;
    std::vector<CTrussLine> m_Lines;
    std::vector<CTrussPoint> m_Points;
    CReal m_DefLimit = 150.0;
    CReal m_LiveDefLimit = 400.0;
    CReal m_ConsDefLimit = 250.0;
    bool m_OutPlaneFixed = false;
    bool m_SelfWeight = false;
    bool m_NeedCompute = true;
    // The last book picture (none without a rasteriser).
    std::unique_ptr<CDib> m_hBitmap;
    std::unique_ptr<CCode> m_pCode;

protected:
    // The rows every truss ends its table with: brace lengths and the
    // deflection limits.
    static void AddSharedRules(std::vector<SInputRule>& rules);
    // The rows of the stored model every truss keeps: panels, bar and node
    // places, sections, node point loads and the weight factor.
    static void AddModelRules(std::vector<SInputRule>& rules);
    // Every load "not below 0", then every load "not above 1000".
    static void AddLoadRules(std::vector<SInputRule>& rules, std::initializer_list<int32_t> loads);

    virtual void PrePare() = 0;
    // The book picture's rectangle (650 × 200).
    virtual CRect GetBitmapRect() const;

    // Analysis of the derived design: stages, cases per stage, the result
    // slot of each case, the node load of each case (self the node's share
    // of the self-weight), and a slab record in place of a bar's steel.
    virtual int GetStageCount() const { return 1; }
    virtual int GetCaseCount(int stage) const = 0;
    virtual int GetCaseSlot(int stage, int c) const = 0;
    virtual CReal GetNodeLoad(const CTrussPoint& p, const CReal& self, int stage, int c) const = 0;
    struct SSectionRecord {
        double E = 0, G = 0, nu = 0, A = 0, Ax = 0, Ay = 0, It = 0, Ix = 0, Iy = 0;
    };
    virtual bool GetSlabRecord(const CTrussLine&, int /*stage*/, SSectionRecord&) const { return false; }
    // An empty line after each section record.
    virtual bool SpacedSectionRecords() const { return false; }
    // The engine's input file of one stage as text.
    bool ModelText(int stage, CString& text, CString& msg) const;
    // Ready for the analysis (the floor truss fetches its concrete).
    virtual bool PrepareCompute(CString&) { return true; }

    void ResetLinesID();
    // Throws the refusal of a design with a bar without a section; the
    // derived Save calls it before writing anything.
    void CheckSaveable() const;
    // True when every bar has a section.
    bool CheckSec() const;
    // Renders GetGraph(true, label, loadCase) into m_hBitmap.
    void CreateBitmap(int label, int loadCase);
    // Inserts m_hBitmap into the book, when there is one.
    void InsertBitmap();

    // The bars of the segment layout. midDiag: kind of the diagonals
    // outside the end regions; delta: offset of the end verticals' tops;
    // allVertTypes: the vertical web types that put a vertical in every panel.
    void BuildBars(int midDiag, const CReal& delta, std::initializer_list<int> allVertTypes);
    // The section properties the checks divide by for a bar: its area,
    // radii of gyration and second moment, and a T's torsion constant
    // (λz); a design adds those its own checks take.
    virtual std::vector<int> DividedProperties(const CTrussLine& l) const;
    // SectionRefusal over the kind sections a truss gives its bars, then the
    // bars' own.
    CString SectionsRefusal(std::initializer_list<const CSecBase*> kinds) const;
    // The largest distance of a stored bar end from the stored node it
    // names; 1e30 when it names no node.
    double ModelOffset() const;
    // The nodes from the bar ends, the supports, and the user's loads of the
    // previous nodes when their count is unchanged (with the construction
    // load as well when keepConsLive).
    void BuildNodes(bool keepConsLive);
    // Zeroes the node loads named and every bar's line loads.
    void ClearLoads(bool consLive);
    // Every load zeroed, then area loads (N/mm²) over the loaded width w
    // (mm): the top chord carries the dead, live, construction live and
    // construction dead loads, the bottom chord the hanging load, each bar
    // as the line load w × q and each of its end nodes half of w × length × q.
    void SpreadAreaLoads(float w, const CReal& dead, const CReal& live, const CReal& consLive, const CReal& consDead,
                         const CReal& hang);

    // The start of a design run: refuses a bar without a section (the rows
    // stay), a truss without a bar kind its checks need (named in needed,
    // the vertical webs added while m_VertWebType is set) or whose analysis
    // fails (the rows are emptied); analyses while m_NeedCompute is set. A
    // refusal is written into the book (heading level 0) and shown through
    // the message sink. True when the checks can run.
    bool StartDesign(std::vector<std::pair<int, const char*>> needed);
    // The group heading of the checks.
    void Heading(const char* text);
    // Whether a check's text is written: a writer is attached and the value
    // is not 0.
    bool Writes(double value) const;
    // The pass test of a check kind (a value that is not finite fails).
    static bool Passes(double value, double limit, int kind);
    // The verdict line: the value shown, the relation, the limit, and the
    // coloured verdict; then a line end and the indent. A buckled member
    // fails whatever its value: the line says it has buckled.
    void WriteVerdict(double value, double limit, int kind, bool buckled = false);
    // Appends the row and, when verdict is set and a writer is attached,
    // writes its verdict line. Returns the pass flag (false when buckled).
    bool AddCheck(const char* item, double value, double limit, int kind, bool verdict = true, bool buckled = false);
    // Check texts both designs write, each after an empty line: the
    // heading, then σ = N/1000 / A/100 × 10 (an axial stress); the
    // slenderness λmax = l / i; or the slenderness, the working of λω of a
    // section that twists as it buckles, φmin and σ = N / A / φ.
    void WriteAxialText(const CString& head, const CReal& N, double A, double sigma);
    void WriteSlenderText(const CString& head, double l, double i, double lambda);
    void WriteStabilityText(const CString& head, CSecBase* sec, double l, double i, double lambda, const CReal& phi,
                            const CReal& N, double A, double sigma);
    // The working values of one bar kind over its bars in list order, from
    // the design forces m_NMax and m_NMin; every value starts at 0.
    struct SBarKind {
        CSecBase* S = nullptr; // the last bar's section
        CReal L;               // chords: the longest bar; webs: the first bar
        CReal N;               // the signed force of largest magnitude (m_NMax tried first)
        CReal Nmax, Nmin;      // the largest and the smallest of all m_NMax and m_NMin
        CReal smallestNMax, smallestNMin;
        double thetaFirst = 0.0, thetaLast = 0.0; // angle to the horizontal (rad)
        bool met = false;
    };
    // The working values of every kind, indexed by the bar kind.
    std::vector<SBarKind> GatherKinds() const;
    // The strength, the stability (when asked) and the slenderness rows of
    // one web kind named `name`: section S, the length L of its first bar,
    // the force N for its strength and the smallest force Nmin for its
    // stability, each judged against the section's own strength.
    void CheckWebRows(const CString& name, CSecBase* S, const CReal& L, const CReal& N, const CReal& Nmin,
                      bool stability, double slenderLimit);
    // The characteristic loads of the book, from its heading through the
    // live load: dead and live loads with their labels, the hanging load
    // and the point-load picture when there are such loads.
    void WriteLoadHead(const char* deadLabel, const CReal& dead, const CReal& hang, const char* liveLabel,
                       const CReal& live);
    // The deflection rows under the heading "桁架挠度验算": each the largest
    // node deflection of a combination of slots with its node number (the
    // first node on a tie) against span / denominator (a denominator that
    // is not positive gives the limit 0, so that the row fails).
    struct SDeflectionRow {
        const char* item;
        const char* text;
        CReal denominator;
        std::function<double(const CTrussPoint&)> of;
    };
    void AddDeflectionRows(const std::vector<SDeflectionRow>& rows);

    // Drawing constants of a design.
    struct SGraphStyle {
        double gap, reach, head; // g, R, s
        bool floor;              // the floor truss's load arrows and labels
    };
    // The loads a drawing shows for one load case: the line loads of one
    // chord's bars, or the nodes' loads.
    struct SLoadPick {
        int chord = -1; // 0 bottom, 1 top chord, -1 none
        bool nodes = false;
        CReal (*bar)(const CTrussLine&) = nullptr;
        CReal (*node)(const CTrussPoint&) = nullptr;
    };
    // The picks both designs show: the top chord's dead and live loads, the
    // bottom chord's hanging load and the nodes' point loads.
    static const SLoadPick kPickDead, kPickLive, kPickHang, kPickPoint;
    // The drawing both designs share (see GetGraph). picks: what load cases
    // 0 to 5 show, any other case shows no loads; magnitudes: force labels
    // as magnitudes, compression with a leading minus (the roof truss).
    CPtr<CGraph> BuildGraph(bool print, int label, int loadCase, const SGraphStyle& style, const SLoadPick (&picks)[6],
                            bool magnitudes) const;
    // The steps of BuildGraph in its order, over what they share: the bars
    // with the label kind's texts along them; the arrows of a chord's line
    // loads with one label for the chord, and those of the nodes' loads,
    // each labelled; the nodes' numbers (label 3), selection circles and
    // supports; the model sketch's panel, span and height dimensions.
    struct SGraphBuild;
    void DrawBars(SGraphBuild& sg, int label, bool magnitudes) const;
    void DrawChordLoads(SGraphBuild& sg, const SLoadPick& pick, const SGraphStyle& style) const;
    void DrawNodeLoads(SGraphBuild& sg, const SLoadPick& pick, const SGraphStyle& style) const;
    void DrawNodes(SGraphBuild& sg, int label) const;
    void DrawSketchDimensions(SGraphBuild& sg) const;
    // A new drawing with the eight truss layers: coloured on black for the
    // screen, black on white for a picture (print).
    static CPtr<CGraph> NewGraph(bool print);
    // An arrow on the vertical through x: a shaft between two heights and a
    // closed head of half-width b and height h whose apex lies at apexY,
    // pointing down or up.
    static void AddArrow(CGMani& mani, double x, double shaft1, double shaft2, double apexY, bool down, double b,
                         double h);
    // A pinned support symbol 150 high under p.
    static void AddSupport(CGMani& mani, const CPt2D& p);

    // The node of an index, or null.
    CTrussPoint* NodeOf(int index);
    // The concrete of the project's material table with that identifier
    // (none for 0, one the table lacks, or without a table).
    static CPtr<CMatConcrete> ProjectConcrete(int64_t id);
    // The concrete a design takes when it holds none: "C30" of the project's
    // table, else the table's default (none without a table).
    static CPtr<CMatConcrete> DefaultConcrete();
    // Area loads (N/mm²) count as zero in kN/m², the unit the engineer enters
    // and reads them in (they compare so too: StoredMembers.h).
    static bool IsShownAreaLoad(const CReal& a);

    // The book's opening: title, program and time, the design-data heading,
    // the model name and the weight lines.
    void WriteBookOpening(const char* bookTitle, const char* dataHeading);
    // The intro line, the picture and its caption line (and an empty line
    // after it when blankAfter).
    void WritePicture(const char* intro, int label, int loadCase, const CString& caption, bool blankAfter);
    // The section table: for each group, the section of the last bar of its
    // kinds; groups without a section or not shown are skipped.
    struct SSectionGroup {
        std::vector<int> kinds;
        const char* label;
        bool shown;
    };
    void WriteSectionTable(const std::vector<SSectionGroup>& groups);
    // Whether a node carries a point load.
    bool HasPointLoad() const;
};

extern template class TStoredDesign<CTrussDesign, CMemDesign>;

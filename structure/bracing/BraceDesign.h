// The bracing truss shared by the roof bracing and the column bracing: its
// nodes (CBracePoint), its bars (CBraceLine) and the design that owns both
// (CBraceDesign), with the analysis run, the bar groups and the bar checks.
//
// Units: mm, N, N/mm²; the truss lies in its own plane with x along the
// bracing and y across it; tension is positive.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include "ClearTexts.h"
#include "MemDesign.h"
#include "StoredDesign.h"
#include "Point.h"
#include "Pt2D.h"
#include "Ptr.h"
#include "Real.h"
#include "String.h"

class CCode;
class CDib;
class CDim;
class CGMani;
class CGraph;
class CSecBase;
class CStream;
struct SBraceLambda;
struct STieBarStress;

// A bool of the bracing records: a 4-byte field whose first byte is the
// value; the other bytes are ignored when read.
void SaveBraceFlag(CStream& ar, bool v);
bool LoadBraceFlag(CStream& ar);

// A bar label of the bracing drawings on the current layer: turned along the
// bar, at its middle when it is vertical or horizontal, else three quarters
// of the way from its lesser end point to the greater when that climbs and
// one quarter when it does not; aligned 6 for the first vertical bar of a
// drawing (firstVertical, which it then clears) and 14 for all others.
SBarLabel AddBarLabel(CGMani& mani, const CPt2D& start, const CPt2D& end, const CString& text, bool& firstVertical);

class CBracePoint {
public:
    bool operator==(const CBracePoint& other) const;
    bool operator!=(const CBracePoint& other) const { return !(*this == other); }

    // The 48-byte node record.
    void Save(CStream& ar) const;
    void Load(CStream& ar);

    CPt2D m_Pt;
    bool m_bSupport = false;
    bool m_bLoad = false;
    bool m_bMass = false;
    CReal m_Load = 0.0;
    CReal m_Mass = 0.0;
    int32_t m_nID = 0;
};

class CBraceLine {
public:
    CBraceLine() = default;
    CBraceLine(const CPt2D& start, const CPt2D& end, int type, bool active);
    CBraceLine(const CReal& x1, const CReal& y1, const CReal& x2, const CReal& y2, int type, bool active);
    CBraceLine(const CBraceLine& other);
    CBraceLine& operator=(const CBraceLine& other);
    ~CBraceLine();

    bool operator==(const CBraceLine& other) const;
    bool operator!=(const CBraceLine& other) const { return !(*this == other); }

    // End points, kind and activity; the section, the node indices, the
    // results and the other flags stay.
    void SetPt(const CPt2D& start, const CPt2D& end, int type, bool active);
    void SetPt(const CReal& x1, const CReal& y1, const CReal& x2, const CReal& y2, int type, bool active);

    // The bar length (mm).
    float GetDist() const;
    int GetBindType() const { return m_nBindType; }
    void SetBindType(int type) { m_nBindType = type; }

    // The strength factor of GB 50017-2003 3.4.2 (SingleAngleFactor) for
    // the static (0) or the seismic (any other) force: a single angle's
    // factor whatever the loads, 1 for other sections and a zero force. A
    // compressed single angle's factor takes its slenderness as at least 20
    // (the check stores it so when it forms it).
    float GetCoef(int force) const;
    // The force the checks of the static (0) or the seismic (any other)
    // combination take: of the analysed force and its reverse, the one whose
    // check governs (CBraceDesign::Check); the analysed force until a check
    // has chosen.
    const CReal& CheckForce(int force) const;

    // Takes a section the bar then owns (null for none).
    void SetSec(CSecBase* sec);
    CSecBase* GetSec() const { return m_pSec.get(); }
    bool IsHorizontal() const;
    bool IsVertical() const;

    // The bar record. A bar without a section stores an empty key.
    void Save(CStream& ar) const;
    void Load(CStream& ar);

    CPt2D m_Start;
    CPt2D m_End;
    std::unique_ptr<CSecBase> m_pSec;
    int32_t m_nType = 0;
    int32_t m_nBindType = 0;
    bool m_bActive = true;
    bool m_bSelect = false;
    uint8_t m_bFlexible = 0;
    int32_t m_nStart = 0;
    int32_t m_nEnd = 0;
    CReal m_Lambda = 0.0;
    int32_t m_nID = 0;
    CReal m_Force = 0.0;
    CReal m_Stress = 0.0;
    CReal m_SeismForce = 0.0;
    CReal m_SeismStress = 0.0;
    // A bar the checks take: active in the analysis or in the one under the
    // reversed loads.
    bool IsChecked() const { return m_bActive || m_bReverseActive; }

    // Not stored: the checked forces (CheckForce) and the force case they
    // come from (EBraceCase; -1 while none is chosen).
    CReal m_CheckForce = 0.0;
    CReal m_SeismCheckForce = 0.0;
    int8_t m_nCheckCase = -1;
    int8_t m_nSeismCheckCase = -1;
    // Not stored: the bar's part in the analysis under the reversed loads
    // (CBraceDesign::ComputeReversed) and its forces there.
    bool m_bReverseActive = false;
    CReal m_ReverseForce = 0.0;
    CReal m_SeismReverseForce = 0.0;
};

// The force cases a bar is checked under: the analysed loads, their reverse
// by linearity, the analysis under the reversed loads (a system with
// tension-only bars, whose working bars change with the loads) and its
// reverse by linearity.
enum EBraceCase : int8_t { kCaseAnalysed = 0, kCaseNegated, kCaseReverse, kCaseReverseNegated };

class CBraceDesign : public TStoredDesign<CBraceDesign, CMemDesign> {
public:
    CBraceDesign();
    CBraceDesign(const CBraceDesign& other);
    CBraceDesign& operator=(const CBraceDesign& other) { return AssignRecord(other); }
    ~CBraceDesign() override;

    // The check run: section check, book head, analysis, groups, checks.
    void Design() override;
    // The first bar whose stored section cannot be checked: each bar's
    // slenderness and stress divide by its radii of gyration and area (an
    // angle's or a Z's by iu).
    CString SectionRefusal() const override;
    // Applies the rigid or flexible system to the bars.
    virtual void SetRigidBrace() = 0;
    // The design record; a concrete design writes its own fields after it
    // and then the seismic parameters, which the copy and the comparison of
    // the base take too. Copy, comparison and the record walk one list of
    // the stored members (BraceStored.h).
    template <class V>
    static void StoredMembers(V& v);
    // Rebuilds the bars from the design's parameters.
    virtual void Generate() = 0;
    // Derives the nodal loads (and masses) from the load parameters.
    virtual void GuideForce() = 0;
    // The load record(s) of a loaded node for the analysis input, each
    // ending with a line feed; index is the node's position.
    virtual CString GetForceString(const CBracePoint& node, int index) const = 0;
    // Builds the nodes from the bars.
    virtual void PrePare() = 0;
    // The size of the report pictures in pixels.
    virtual CRect GetBitmapRect() const = 0;
    // A new drawing: kind 0 the model, the others the design's labels.
    virtual CPtr<CGraph> GetGraph(bool forReport, int kind) = 0;

    void SetSelect(bool select);
    void SetRigid(bool active);
    void ResetLinesID();
    int GetSupportNum() const;
    // The nodes on y = 0 (the lower nodes); n counts from 1.
    int GetDownNodeNum() const;
    CBracePoint* GetDownNode(int n);

    // Renders GetGraph(true, 0) for the book into m_hBitmap (left empty
    // without a rasteriser).
    void CreateBitmap();
    // The latest picture, or null.
    const CDib* GetBitmap() const { return m_hBitmap.get(); }

    // Writes and runs the analysis and reads the axial forces of the active
    // bars. False, with the failure text kept (GetCalcFailure), when the
    // engine did not complete the analysis or a result file is missing or
    // short; the design is then not analysed.
    bool Compute();
    // True after an analysis whose results were read completely.
    bool IsAnalysed() const { return m_bAnalysed; }
    const CString& GetCalcFailure() const { return m_strCalcFailure; }

    void SetForce(std::vector<CReal>& loads, std::vector<CReal>& masses);
    // The force the active bars starting at the n-th support exert (N).
    void GetSupportForce(int n, float& fx, float& fy, bool seismic) const;

    // Rebuilds m_Groups from the static forces.
    void Category();
    // Slenderness and check stresses of the active bars; the book text of
    // the groups when a writer is attached.
    void Check();
    // The slenderness limit of a bar in tension, GB 50017-2003 table 5.3.9:
    // 400 for bracing and ties (tensioned round rods are exempt).
    virtual CReal TensionLambdaLimit(const CBraceLine& bar) const;
    // The in-plane length of a web member crossed by others between its
    // ends (the bracing's crossed diagonals are joined where they cross):
    // the longest part between its ends and the crossings; 0 when none
    // crosses it.
    CReal CrossedLength(const CBraceLine& bar) const;
    // The slenderness of a bar in compression (BraceCompressionLambda): the
    // out-of-plane length of a crossed bar follows from the force of the bar
    // that crosses it, in the static or the seismic combination; where the
    // clause's conditions are not met (crossed more than once or off its
    // middle, the other bar of another length or section) it is the bar's
    // whole length.
    // forceCase (EBraceCase): the case whose forces the bar and the crossing
    // bar take.
    SBraceLambda CompressionLambda(const CBraceLine& bar, bool seismic, int forceCase = kCaseAnalysed) const;
    // The force of a bar in a case (EBraceCase) of the static or the seismic
    // combination; 0 for a bar out of that case's analysis.
    static CReal CaseForce(const CBraceLine& bar, bool seismic, int forceCase);
    // True when the forces include those of an analysis under the reversed
    // loads (ComputeReversed).
    bool IsReversed() const { return m_bReversed; }
    // The slenderness limit of the bar under its static force; 0 for none
    // (a tensioned round rod).
    CReal LambdaLimit(const CBraceLine& bar) const;

    // The fields of the bracing designs' rule tables, in the units their
    // pages show: the column bracing's spacing and base elevation in m, the
    // roof bracing's lengths in mm and its node loads in kN. A panel's form
    // parameters D1 to D3 are in mm; its checks compare sums of them with
    // the panel's height H and width B, each as the one field "sum − bound"
    // (IN_D1_OVER_H = D1 − H).
    enum EInput : int32_t {
        IN_BAY = 1,
        IN_BOTTOM,
        IN_SHAREHEIGHT,
        IN_BRACENUM,
        IN_INTENSITY,
        IN_SITE,
        IN_GROUP,
        IN_DAMP,
        IN_PERIOD,
        IN_SEGHEIGHT,
        IN_SPANLEN,
        IN_SPANNUM,
        IN_D1,
        IN_D2,
        IN_D3,
        IN_D1_OVER_H,
        IN_D2_OVER_H,
        IN_D1D2_OVER_H, // D1 + D2 − H
        IN_D1_OVER_HALFB,
        IN_D2_OVER_HALFB, // D − B/2
        IN_D1_OVER_B,
        IN_D1_2D2_D3_OVER_H,  // D1 + 2·D2 + D3 − H
        IN_D1_3D2_2D3_OVER_H, // D1 + 3·D2 + 2·D3 − H
        IN_D3_OVER_D1,
        IN_NODELOAD,
    };
    // The seismic parameters' rules (they count only with m_bSeism).
    static const CRuleTable& SeismRules();

    // The spectrum values of the analysis input.
    static double AlphaMax(int intensity, int accel);
    static double SiteTg(int siteClass, int group);
    static float DampingGamma(float damp);

    std::vector<CReal> m_SpanLen;
    std::vector<int32_t> m_SpanNum;
    std::vector<CReal> m_Loads;
    std::vector<CReal> m_Masses;
    std::vector<CBraceLine> m_Lines;
    std::vector<CBracePoint> m_Points;
    // Indices into m_Lines of each group's governing bar (Category).
    std::vector<size_t> m_Groups;
    CReal m_Height = 8000.0;
    CReal m_Bay = 6000.0;
    bool m_bRigid = false;
    CReal m_W0 = 0.00055;
    CReal m_MuS = 1.0;
    CReal m_Adjust = static_cast<double>(1.05f);
    CReal m_BetaZ = 1.0;
    float m_fBraceNum = 1.0f;
    bool m_bCompute = true;
    int32_t m_bSelfWeight = 0;
    int32_t m_bSeism = 0;
    int32_t m_nIntensity = 7;
    int32_t m_nSiteClass = 1;
    int32_t m_nGroup = 1;
    int32_t m_nAccel = 0;
    float m_fDamp = 0.02f;
    float m_fPeriodFactor = 1.0f;
    std::unique_ptr<CCode> m_pCode;

protected:
    bool CheckSec() const;
    // The analysis input as text, and written to an open file.
    CString GenerateText() const;
    bool GenerateFile(std::FILE* file) const;
    // Reads the result files of the folder (ending with "/"); false when one
    // is missing or does not cover every active bar.
    bool ReadFromFile(const CString& folder);
    // A system with tension-only bars: the analysis under the reversed loads
    // (wind and braking act from either side), which leaves the forces of
    // the analysed loads as they were and gives each bar its part and its
    // forces there. False, with the failure kept, when it did not complete.
    bool ComputeReversed();
    // Chooses the bars working under the reversed loads (the loads already
    // reversed): by default every bar in, analysed, and the tension-only
    // bars found compressed out. False when that analysis failed.
    virtual bool SetReverseActivity();
    // The analysis input takes the reverse of the node loads.
    bool m_bReverseLoads = false;
    static CReal GetEffectA(const CReal& d);
    void OutputResult();

    // What a copy and a read do besides their members: the groups of the
    // last run go, the analysis state travels with a copy's forces, a read
    // design analyses again.
    void AfterCopy(const CBraceDesign& other);
    void AfterLoad();

    // The index of the node at pt (the last one there), or of a new node
    // appended there (added then true).
    int NodeAt(const CPt2D& pt, bool& added);

    // The default section of a bar kind: I for kinds 0 and 1, a pipe for 2,
    // and for web members an angle, or a round bar of diameter 25 when not
    // angle. The caller owns it.
    static CSecBase* DefaultSection(int kind, bool angle);

    // Drawings shared by the concrete designs: a new drawing with the bracing
    // layers, and the bars with their labels.
    static CPtr<CGraph> NewGraph(bool picture);
    std::vector<SBarLabel> DrawBars(CGraph& graph, const std::vector<CString>& labels) const;
    // The bar labels of a drawing kind: 0 the bar numbers in a picture (none
    // on screen), 1 bar numbers, 2 static forces (kN), 3 static check
    // stresses; with seismic kinds also 4 seismic forces, 5 seismic check
    // stresses and 6 the greater check stress, the check stresses then as
    // magnitudes. Other kinds have empty labels.
    std::vector<CString> BarLabels(bool picture, int kind, bool seismicKinds) const;
    // A support symbol of size 600 at p.
    static void DrawSupport(CGraph& graph, const CPt2D& p);
    // A load arrow 2000 long pointing at tip from the side of back (a unit
    // vector); its head's first corner lies towards side (a unit vector).
    static void DrawArrow(CGraph& graph, const CPt2D& tip, const CPt2D& back, const CPt2D& side);
    // A dimension from a to b whose line passes through pos; its text is
    // put clear of the drawing with the labels' (ClearDrawnTexts).
    static CDim* DrawDim(CGraph& graph, const CPt2D& a, const CPt2D& b, const CPt2D& pos);
    // A text at p with the alignment and angle.
    static CText* DrawText(CGraph& graph, const CPt2D& p, const CString& text, int align, double angle = 0.0);
    // Renders the drawing into m_hBitmap and inserts it into the book.
    void InsertGraph(const CPtr<CGraph>& graph);
    // The start of a book: its title, the common header and the heading of
    // the design data.
    void OutputBookStart(const CString& name);
    // The section list: every bar's number, section and material.
    void OutputSections();
    // A check stress as a drawing label ("%.2f"; "失稳" for a failed check).
    static CString StressLabel(const CReal& stress);

    // Marks the design as not analysed for the reason given: no check values
    // stay, and a writer gets the reason.
    void RefuseAnalysis(const CString& why);
    // A run on inputs that break a rule: refused as an analysis that did not
    // complete, and by the designs' shared refusal (RefuseInput: the one
    // failing row "输入数据", the book and the message sink); the writer is
    // released. True then, and the run stops. A sound run starts without
    // the row of an earlier refusal.
    bool RefuseInputRun();
    // The value of a seismic field (false without seismic design).
    bool SeismValue(int32_t field, double& value) const;

    std::unique_ptr<CDib> m_hBitmap;

private:
    // Where along the bar (0 to 1) the other web members cross it, away from
    // the ends of both, with the bar that crosses there.
    std::vector<std::pair<double, const CBraceLine*>> Crossings(const CBraceLine& bar) const;
    // The slenderness and the check stress of a bar under force (of the case
    // forceCase, EBraceCase), and how far they go towards their
    // limits (the larger ratio of value to limit).
    struct SSenseValues {
        CReal force, lambda, stress;
        double ratio = 0.0;
    };
    SSenseValues SenseValues(CBraceLine& bar, const CReal& force, bool seismic, int forceCase) const;
    // Slenderness (static only), the checked force and the check stress of
    // the combination.
    void CheckPass(bool seismic);
    void ReportGroups(bool seismic);
    // The book's steps for one group's governing bar: the values its lines
    // share, where its force comes from, the tension and compression checks.
    struct SGroupReport;
    SGroupReport GroupReport(CBraceLine& p, bool seismic) const;
    void ReportCheckedForce(const CBraceLine& p, bool seismic);
    void ReportAngleFactor(const SGroupReport& r, const char* factorText);
    void ReportTension(const SGroupReport& r);
    void ReportTensionLambda(const SGroupReport& r);
    void ReportCompression(const SGroupReport& r);
    void ReportCrossedCompressionLengths(const SGroupReport& r, const SBraceLambda& sl);
    void ReportCompressionStability(const SGroupReport& r, const CReal& N, const CReal& quotient);
    void ReportTieBar(const STieBarStress& t, const CReal& N, const CReal& A, const CReal& limit1, const CReal& limit2);
    // Clears the check values when no valid forces exist.
    void ClearChecks();

    bool m_bAnalysed = false;
    bool m_bReversed = false;
    CString m_strCalcFailure;
};

extern template class TStoredDesign<CBraceDesign, CMemDesign>;

// The end plate of a joint: a rectangular plate welded across the end of an
// I member end and bolted to the part opposite. Besides its size it knows
// what sits on it: the sequence of parts across the plate from the tension
// edge to the compression edge (the two member flanges, bolt rows and
// stiffeners), the extensions beyond the two flanges, its bolt group, the
// stiffener ribs made from the sequence and three plates that stand for the
// member's flanges and web. It lays itself out from the member end, designs
// itself for member-end forces and checks its bolts, its thickness, the
// member web and the column's panel zone. Lengths mm, forces N, moments N·mm.
#pragma once

#include <vector>

#include "BoltGroup.h"
#include "Line.h"
#include "LinkBan.h"
#include "LinkBanRib.h"

class CLinkSecI;

class CLinkBanEP : public CLinkBanRect {
    QD_DECLARE_LELE(CLinkBanEP)

public:
    // Kinds of the parts of the sequence.
    enum PART_KIND { PART_FLANGE = 0, PART_BOLT = 1, PART_RIB = 2 };

    // Empty lists, zero line, extensions and extra width, the bolt fixed, no
    // current part, side +1, both extension stiffeners off.
    CLinkBanEP();
    CLinkBanEP(const CLinkBanEP& other);
    CLinkBanEP& operator=(const CLinkBanEP& other);
    ~CLinkBanEP() override;

    // The part sequence's thicknesses and stiffener heights are sizes: none
    // below 0 (a bolt row's are 0). Fields 2·i and 2·i + 1 for part i.
    CRuleTable InputRules() const override;
    bool InputValue(int32_t field, double& value) const override;

    CString GetDesc() const override;
    void ListLaid(CLaidValues& out) const override;
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    bool operator==(const CLinkBanEP& other) const;
    bool operator!=(const CLinkBanEP& other) const { return !(*this == other); }

    CBoltGroup& BoltGroup() { return m_BoltGroup; }
    const CBoltGroup& BoltGroup() const { return m_BoltGroup; }

    int GetRibNum() const { return static_cast<int>(m_Ribs.size()); }
    CLinkBanRib& Rib(int i) { return m_Ribs[static_cast<size_t>(i)]; }
    const CLinkBanRib& Rib(int i) const { return m_Ribs[static_cast<size_t>(i)]; }
    void AddRib(const CLinkBanRib& rib) { m_Ribs.push_back(rib); }
    void ClearRib() { std::vector<CLinkBanRib>().swap(m_Ribs); }

    // The core segment across the member depth, between the outer faces of
    // the two flanges. Setting it, L1 or L2 recomputes Ly.
    CLine& Line() { return m_Line; }
    const CLine& Line() const { return m_Line; }
    void SetLine(const CLine& line);
    int GetSide() const { return m_nSide; }
    void SetSide(int side) { m_nSide = side; }
    bool IsReverseOutput() const { return m_bReverseOutput; }
    void SetReverseOutput(bool b) { m_bReverseOutput = b; }
    CReal GetL1() const { return m_L1; }
    void SetL1(const CReal& l1);
    CReal GetL2() const { return m_L2; }
    void SetL2(const CReal& l2);
    // The whole width beyond the flange width; setting it recomputes Lx.
    CReal GetExtraWidth() const { return m_ExtraWidth; }
    void SetExtraWidth(const CReal& w);

    // The tension flange, the web (its Lx the clear web depth) and the
    // compression flange of the member end.
    CLinkBanRect& SecBan1() { return m_SecBan1; }
    const CLinkBanRect& SecBan1() const { return m_SecBan1; }
    CLinkBanRect& SecBan2() { return m_SecBan2; }
    const CLinkBanRect& SecBan2() const { return m_SecBan2; }
    CLinkBanRect& SecBan3() { return m_SecBan3; }
    const CLinkBanRect& SecBan3() const { return m_SecBan3; }
    // The member's own tension flange, web and compression flange
    // thicknesses and the web's steel, as Generate takes them from the
    // member end. The section plates hold library plates, whose stock
    // thickness may exceed the member's (9 mm becomes 10): the checks, the
    // layouts and the drawing use these. They are not stored; a plate not
    // generated since it was read takes the section plates' thicknesses.
    void SetMemberT(const CReal& tf1, const CReal& tw, const CReal& tf3, const CPtr<CMatSteel>& webSteel);
    CReal GetFlange1T() const;
    CReal GetWebT() const;
    CReal GetFlange3T() const;
    // The design strength of the web's steel at the web's thickness.
    CReal GetWebF() const;
    // The flange of the part the bolts pass into behind the plate (a column
    // flange narrower than the plate), set by the joint at each Generate;
    // a width of 0 for none. Not stored.
    void SetMateFlange(const CReal& width, const CReal& t)
    {
        m_MateWidth = width;
        m_MateT = t;
    }
    CReal GetMateWidth() const { return m_MateWidth; }

    // The part sequence. Every part has a kind, a thickness (of a flange or
    // stiffener; 0 for a bolt row), a height (how far a stiffener stands out;
    // 0 otherwise) and a distance (the first from the tension edge, each
    // later one from the part before, between centre lines). The four values
    // are inserted and removed together, so the lists never differ in count.
    int GetPartNum() const { return static_cast<int>(m_Parts.size()); }
    int GetTypeNum() const { return GetPartNum(); }
    int GetEleTNum() const { return GetPartNum(); }
    int GetEleHNum() const { return GetPartNum(); }
    int GetDistNum() const { return GetPartNum(); }
    using CLinkBanRect::GetType;
    int GetType(int i) const { return m_Parts[static_cast<size_t>(i)].kind; }
    void SetType(int i, int kind) { m_Parts[static_cast<size_t>(i)].kind = kind; }
    CReal GetEleT(int i) const { return m_Parts[static_cast<size_t>(i)].t; }
    void SetEleT(int i, const CReal& t) { m_Parts[static_cast<size_t>(i)].t = t; }
    CReal GetEleH(int i) const { return m_Parts[static_cast<size_t>(i)].h; }
    void SetEleH(int i, const CReal& h) { m_Parts[static_cast<size_t>(i)].h = h; }
    CReal& Dist(int i) { return m_Parts[static_cast<size_t>(i)].dist; }
    const CReal& Dist(int i) const { return m_Parts[static_cast<size_t>(i)].dist; }
    // Appends a part; inserts one before position i (the count appends);
    // removes part i; empties the sequence.
    void AddPart(int kind, const CReal& dist, const CReal& t = 0.0, const CReal& h = 0.0);
    void InsertPart(int i, int kind, const CReal& dist, const CReal& t = 0.0, const CReal& h = 0.0);
    void RemovePart(int i);
    void ClearParts();
    // Position of part i from the tension edge: the distances 0..i summed.
    CReal GetPartPos(int i) const;

    bool GetFix() const { return m_bFix; }
    void SetFix(bool fix) { m_bFix = fix; }
    int GetCurEle() const { return m_nCurEle; }
    void SetCurEle(int i) { m_nCurEle = i; }
    bool HasL1Ban() const { return m_bHasL1Ban; }
    void SetHasL1Ban(bool b) { m_bHasL1Ban = b; }
    bool HasL2Ban() const { return m_bHasL2Ban; }
    void SetHasL2Ban(bool b) { m_bHasL2Ban = b; }
    CReal GetL1T() const { return m_L1T; }
    void SetL1T(const CReal& t) { m_L1T = t; }
    CReal GetL2T() const { return m_L2T; }
    void SetL2T(const CReal& t) { m_L2T = t; }

    // Numbers the plate (next) and its ribs in order (next + 1, ...); next
    // ends at the first number not given out.
    using CLinkBanRect::SetID;
    void SetID(int32_t& next);

    // The plate's size, its bolts and its part sequence.
    void OutputBasicInfo(const CString& title, COutput* out) const override;

    // The plate seen edge-on as a rectangle on "Pannel"; nothing face-on.
    void OutputGraphRect(const CPtr<CGraph>& graph, int n, int view, bool dashed) const override;
    // The whole plate: edge-on with its bolt-row axes and stiffeners (their
    // labels with a non-zero mode; a second plate behind it unless the mode
    // is 4 or singlePlate), face-on with the member, stiffeners, holes,
    // dimension chains (bolt rows left, other parts right with a non-zero
    // mode) and the bolt label.
    using CLinkBanRect::OutputGraph;
    virtual void OutputGraph(const CPtr<CGraph>& graph, int mode, int view, bool dashed, bool singlePlate) const;

    // Layout. Generate takes the flanges and web of the member end (side -1:
    // flange 2 in tension, else flange 1), gives an empty plate the two
    // flanges, fits an existing sequence to a changed member depth, lists the
    // clamped plates (this plate twice with twoPlates) and makes the bolt
    // rows and ribs. GenerateElements makes the bolt rows (from the
    // compression edge) and the ribs from the sequence. Mirror copies the
    // tension half of the sequence onto the compression half and sets L2 =
    // L1; the caller then makes the elements.
    void Generate(CLinkSecI& end, int side, bool twoPlates);
    void GenerateElements();
    void Mirror();

    // Automatic design: lays out the plate for the forces (mode 0 for a plate
    // laid flat on a column top, 1 free, any other symmetric) and, unless the
    // bolt is fixed, keeps the library bolt of 18 to 30 mm used most within
    // its capacity. True when the bolt ratio of the design is at most 1.
    bool AutoDesign(const CReal& M, const CReal& V, const CReal& N, bool extStiffener, int mode);
    // The design for the current bolt; each returns its last bolt ratio.
    CReal AutoDesign_Detail(const CReal& M, const CReal& V, const CReal& N, bool extStiffener, int mode);
    CReal AutoDesign_noM(const CReal& V, const CReal& N, bool extStiffener);
    CReal AutoDesign_noBolt(const CReal& M, const CReal& V, const CReal& N, bool extStiffener);
    CReal AutoDesign_Free(const CReal& M, const CReal& V, const CReal& N, bool extStiffener);
    CReal AutoDesign_Sym(const CReal& M, const CReal& V, const CReal& N, bool extStiffener);
    // The thickness the last automatic design asked for and the plate
    // library does not stock; 0 when it lacked none.
    CReal GetStockShort() const { return m_StockShort; }
    // The forces the last automatic design laid the plate out for; false
    // when it has had none. Not stored: the joint sizes the ribs across the
    // plate for them once the layout stands.
    bool GetDesignForces(CReal& M, CReal& V, CReal& N) const
    {
        M = m_DesignM;
        V = m_DesignV;
        N = m_DesignN;
        return m_bDesigned;
    }
    // A length on the plate as it goes to the shop (the part list, the
    // drawing's dimensions, the book's layout and spacing lines): whole
    // millimetres, the nearest; a length that is a whole half (49.5, a
    // quarter of a 198 flange) keeps its half.
    static double ShopLength(double mm);
    static CString ShopText(double mm) { return CString::Formatted("%g", ShopLength(mm)); }
    // The gaps of the design layouts: g1 the edge distance of a bolt row, g2
    // the spacing of two rows, g3 a row's distance from a flange or stiffener.
    void GetGapsDesign(CReal& g1, CReal& g2, CReal& g3) const;

    // Every check of the plate: bit 1 the bolt group (or no bolt group), 2
    // the plate thickness, 4 the member web, 8 a bolt spacing, 16 the
    // spacing of rows in tension or the edge distance on a narrow column;
    // 0 passes.
    // ratio receives the bolt group's governing ratio.
    int Check(const CReal& M, const CReal& V, const CReal& N, bool extStiffener, CReal& ratio, const CString& title);
    // 1 when every bolt end distance and spacing row passes, else 0.
    int CheckBoltGap();
    // The largest spacing of neighbouring bolt rows of which one is in
    // tension (a flag per bolt-row part in sequence order), min(16 d0, 24 t)
    // with t the thinner outer ply (GB 50017-2003 table 8.3.4), and the
    // bolts' edge distance on a mating column flange narrower than the
    // plate, at least 1.5 d0; 1 when they pass, else 0.
    int CheckTensionGap(const std::vector<bool>& tension);
    // The plate thickness the tension bolt rows need (at least 16 mm).
    bool CheckTmin(const CReal& M, const CReal& V, const CReal& N, bool extStiffener);
    // The member web at the first tension bolt row inside the flange.
    bool CheckTwmin(const CReal& M, const CReal& V, const CReal& N);
    // For each bolt-row part in sequence order: its bolts are in tension
    // under the joint's forces (the axial force's lever included), as the
    // plate's own check finds them.
    std::vector<bool> BoltRowsInTension(const CReal& M, const CReal& V, const CReal& N) const
    {
        return TensionRows(M + N * AxialLever(), V, N);
    }
    // A rib across the plate bounds the fields of the tension bolt rows
    // beside it, and takes each such bolt's pull in the share the field's
    // two supported edges give it, Nt·e_w/(e_w + e_f) (the nearer edge
    // the more), into the member's web, from which it stands out as a
    // cantilever: its part number (from 1, at the tension edge of the
    // plate as laid out), its width and thickness, the pull it takes from
    // both sides of the web's one side and its lever e_w from the web's face.
    // The terms of R: each pulled bolt beside the rib, its pull Nt and its
    // distance e_f from the rib's face.
    struct SRibPull {
        CReal Nt, ef;
    };
    struct SRibLoad {
        int part = 0;
        CReal h, t, R, lever;
        std::vector<SRibPull> pulls;
    };
    std::vector<SRibLoad> RibLoads(const CReal& M, const CReal& V, const CReal& N) const;
    // The shear of the column's panel zone (empties the rows first).
    bool CheckDomain(const CReal& M, CLinkSecI& beam, CLinkSecI& column, const CReal& tp, const CReal& fv,
                     bool diagonalStiffener);

protected:
    // Judges a row against its limit (value not below it passes) and writes
    // the coloured verdict onto the open book line; a heading row (second
    // key 2) is appended as it is.
    using CLinkBanRect::AddResult;
    void AddResult(CResultInfo& r);

private:
    // The plate turned end for end: its compression edge becomes the
    // tension edge, so a negative moment is checked as a positive one on
    // it. The ribs and bolt rows are made again; this plate keeps its own
    // identifier and writer.
    CLinkBanEP Turned() const;
    // The checks that depend on the forces (bolt group, plate thickness,
    // member web) for a moment that puts the tension edge in tension.
    int CheckForces(const CReal& M, const CReal& V, const CReal& N, bool extStiffener, CReal& ratio);
    // For each bolt-row part in sequence order: its bolts are in tension
    // under the forces (the moment not negative).
    std::vector<bool> RowsInTension(const CReal& M, const CReal& V, const CReal& N) const;
    // As RowsInTension for a moment of either sign, on each end that
    // TensionEnds gives: a row in tension on either end is in tension.
    std::vector<bool> TensionRows(const CReal& Mw, const CReal& V, const CReal& N) const;
    // The ends of the plate that may be its tension edge under the moment
    // Mw at the bolt group's centre and N: kAsLaid, kTurned (the plate
    // turned end for end under −Mw) or both.
    enum { kAsLaid = 1, kTurned = 2 };
    int TensionEnds(const CReal& Mw, const CReal& N) const;
    // RibLoads of the plate as laid out under Mw at the group's centre.
    std::vector<SRibLoad> RibLoadsAsLaid(const CReal& Mw, const CReal& V, const CReal& N) const;
    // The lever arm of the axial force (at the member's mid-depth) about
    // the bolt group's centre, positive when the force lies nearer the
    // tension edge: the moment at the group is M + N·e.
    CReal AxialLever() const;
    // The largest spacing of neighbouring rows of which one is in tension.
    CReal TensionGapMax() const;
    // The support class of a tension bolt row i that no flange borders as
    // the first row inside or outside the tension flange, with its e_f
    // and a (tf the tension flange's thickness, twoEdges the two-edge
    // class of the plate's extension).
    void ClassifyInnerRow(int i, double tf, int twoEdges, bool extStiffener, int& cls, double& ef, double& a) const;
    // Bolt rows, evenly spaced, between the first two neighbouring rows
    // that stand farther apart than that spacing with one of them in
    // tension under the forces of the check; false when there is no such
    // pair or no room between them.
    bool AddRowInWideGap(const CReal& M, const CReal& V, const CReal& N);
    // Check, adding bolt rows while rows in tension stand too far apart.
    int CheckAddingRows(const CReal& M, const CReal& V, const CReal& N, bool extStiffener, CReal& ratio);
    // Judges a detailing row against a maximum (value not above it passes),
    // as AddResult does against a minimum.
    void AddMaxResult(CResultInfo& r);
    // Sets the verdict, writes it onto the open book line and appends.
    void Judge(CResultInfo& r, bool passed);
    struct SPart {
        int32_t kind = PART_FLANGE;
        CReal t;
        CReal h;
        CReal dist;
    };
    // One trial of the automatic design: Check, then while only the plate
    // thickness fails and steps are left, a thicker plate and Check again.
    // Returns the last return code.
    int DesignTrial(const CReal& M, const CReal& V, const CReal& N, bool extStiffener, CReal& ratio, bool plus2,
                    int steps);
    // Layout A, then layout B (each as laid out, mirrored, or first as laid
    // out and then mirrored), until a trial passes; the last ratio.
    CReal DesignLayouts(const CReal& M, const CReal& V, const CReal& N, bool extStiffener, bool plus2, bool asLaid,
                        bool mirrored);
    // The thickness the last Check asked for; false when it wrote no
    // thickness row.
    bool RequiredThickness(CReal& t) const;
    // The stock plate of thickness t in the plate's steel; false when the
    // stock has none that thick.
    bool SetThickness(const CReal& t);
    // The design layouts A (seven parts) and B (nine parts); false when the
    // member is too shallow for them.
    bool LayoutA();
    bool LayoutB();
    // The part index of the first and second flange; -1 when missing.
    void FlangeIndices(int& i1, int& i2) const;
    // The steps of OutputGraph. Edge-on: the plate, the bolt rows' axes
    // and the stiffeners, each marked (the mark of stiffener no, of height
    // h, u along the plate; level counts the marks stacked so far).
    // Face-on: the outline with the parts and the side chains, the chains'
    // last pieces, the chain under the plate and the bolt label.
    struct SFaceOn;
    void DrawEdgeOn(CGraph& g, int mode, bool single) const;
    void MarkRib(CGraph& g, const CString& no, const CLine& stiff, const CPt2D& centre, double h, const CReal& u,
                 int& level) const;
    void DrawFaceParts(SFaceOn& f, int mode) const;
    void CloseSideChains(SFaceOn& f, int mode) const;
    void DimAcross(SFaceOn& f) const;
    void LabelBolts(SFaceOn& f) const;

    CBoltGroup m_BoltGroup;
    std::vector<CLinkBanRib> m_Ribs;
    CLine m_Line;
    int32_t m_nSide = 1;
    bool m_bReverseOutput = false;
    CReal m_L1;
    CReal m_L2;
    CReal m_ExtraWidth;
    CLinkBanRect m_SecBan1;
    CLinkBanRect m_SecBan2;
    CLinkBanRect m_SecBan3;
    std::vector<SPart> m_Parts;
    bool m_bFix = true;
    int32_t m_nCurEle = -1;
    bool m_bHasL1Ban = false;
    bool m_bHasL2Ban = false;
    CReal m_L1T;
    CReal m_L2T;
    CReal m_MemberT[3];
    CPtr<CMatSteel> m_WebSteel;
    CReal m_MateWidth;
    CReal m_MateT;
    CReal m_StockShort;
    bool m_bDesigned = false;
    CReal m_DesignM;
    CReal m_DesignV;
    CReal m_DesignN;
};

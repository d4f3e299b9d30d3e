// The base of every joint at the end of an I-section beam: the beam member
// end (first in the element list), up to two further members that the
// concrete types point at (the column, or the other beam), the name under
// which the further member is reported, the flag that lets the further
// members keep their own sections, and the bolt distance of the bolted
// families. It copies the beam's section into the further members, draws
// them as the joint's column, dimensions bolt groups and laps, and runs the
// seismic checks of the beam joints.
#pragma once

#include <cstdint>

#include "Link.h"
#include "LinkSecI.h"
#include "RuleTable.h"

class CBoltGroupRect;
class CDim;
class CLinkBanRect;
class CLinkBanRing;
class CWeldEndMem;
class CWeldFillet;

// One dimension of a chain: from a to b, its text at the middle of the span
// moved by off, after the text adjust position is set.
void ChainDim(CGraph& graph, const CPt2D& a, const CPt2D& b, const CPt2D& off, int adjust,
              const CString& text = CString());
CDim* ChainDimAt(CGraph& graph, const CPt2D& a, const CPt2D& b, const CPt2D& off, int adjust,
                 const CString& text = CString());
// The same, its step's text moved out by MoveTightDimText.
void ChainDimFitted(CGraph& graph, const CPt2D& a, const CPt2D& b, const CPt2D& off, int adjust,
                    const CString& text = CString());
// A chain's step whose text, with half a text height to spare, does not fit
// between its feet has it moved out at once to its adjust position: texts
// that just fit side by side ("35" "35") read in CAD as one number, and the
// ticks at the feet reach into a text that only just fits.
void MoveTightDimText(CGraph& graph, CDim* dim, const CReal& len, int adjust);
// "n×p" for three lines or more, the measured length for fewer.
CString PitchText(int lines, const CReal& pitch);
// The mark of a plate or bolt group beside the chains of its bolt group's
// dimensions: a leader from `from` at 60° up (down with below) to a shelf
// well past the beam face `face` the chains end on, so that the mark's
// text stands clear of every chain text. flip turns the shelf back. With
// clear, a mark whose text would meet a line drawn before it (another
// mark's leader, a weld tag's, the members') or whose leader would cross a
// text turns its shelf back or rises further (LEleAddMarkClear).
// The beam faces the chains end on: du above the plate's top, dd below its
// bottom, where DrawBoltGroupDims measures them.
CReal ChainTop(const CLinkBanRect& plate, const CReal& du);
CReal ChainBottom(const CLinkBanRect& plate, const CReal& dd);
void ChainedMark(CGraph& graph, const CString& text, const CPt2D& from, const CReal& face, bool below = false,
                 bool flip = false, bool clear = false);

// Beam angles: the basic pages show degrees, the joint keeps the axis
// direction. Written as deg × 0.0055555557f × 3.1415926535897 (1/180 held in
// single precision), read as rad × 57.29577951308402.
double BeamAngleToRadians(float degrees);
float BeamAngleFromRadians(double radians);

// Which of a beam joint's own inputs its basic page holds, and the words of
// their messages. The rows keep the page's order: the beam's length and
// angle, the other beam's, the gap and the outstand (or the outstand first),
// the column's length, the stiffener set-backs.
struct SBeamInputs {
    enum : uint32_t {
        ANGLE = 1,
        LEFT_LENGTH = 2, // the other beam's length (left or main beam)
        LEFT_ANGLE = 4,
        GAP = 8,
        CANTILEVER = 16,
        CANTILEVER_FIRST = 32,
        COLUMN_LENGTH = 64,
        INSETS = 128,
        RIGHT = 256, // the beam's messages name the right beam
    };
    uint32_t rows = 0;
    const char* gapPrefix = "梁与柱翼缘";
};

// How a book derives a web bolt group's lever: e = (Lx + a)/2 for a group
// in the middle of a plate of length Lx (plate names its subscript) that
// starts a/2 from the line the shear crosses; without a plate e stands as
// it is.
struct SLinkWebLever {
    const char* plate = nullptr;
    CReal Lx = 0.0, a = 0.0;
};

class CLinkBeamSecI : public CLinkBase {
    QD_DECLARE_LINK(CLinkBeamSecI)

public:
    // The joint's own inputs, in the units its basic page shows (mm,
    // degrees), each as the page holds it (single precision).
    enum EInput : int32_t {
        IN_LENGTH = 1,
        IN_ANGLE,
        IN_LEFT_LENGTH,
        IN_LEFT_ANGLE, // one turn on below the axis: in (120, 240) when sound
        IN_GAP,
        IN_CANTILEVER,
        IN_COLUMN_LENGTH,
        IN_INSET_LEFT,
        IN_INSET_RIGHT,
        // A set-back beyond its limit on the main beam (LapInsetLimit).
        IN_INSET_LEFT_OVER,
        IN_INSET_RIGHT_OVER,
    };
    // The rules of the inputs a basic page holds.
    static CRuleTable BeamRules(const SBeamInputs& inputs);
    // How far a lap's stiffener may be set back from the main beam's flange
    // tip: 0.5 × B1 − 0.5 × Tw − 30 of its section (0 without one).
    static double LapInsetLimit(const CSecBase* main);
    // What the type's basic page holds: the beam's length alone unless the
    // type says more.
    virtual SBeamInputs BeamInputs() const { return {}; }
    // The basic page's rules, then, with a pipe column's ring, its stubs'
    // widths held to what the ring page takes for this beam and column
    // (CLinkBanRing::StubWidthRules), as fields kRingField + the ring's.
    CRuleTable InputRules() const override;
    bool InputValue(int32_t field, double& value) const override;
    static constexpr int32_t kRingField = 1000;
    // The ring of a pipe column the type holds; null for none.
    virtual const CLinkBanRing* PipeRing() const { return nullptr; }
    // The other beam of the page's left-beam rows: the further member
    // unless the type has a second beam of its own.
    virtual const CLinkSec* LeftBeamMember() const { return m_pColumn; }

    // A general-check row (owner 0, kind 1) with the verdict "满足" or
    // "不满足".
    static CResultInfo GeneralCheckRow(const char* item, const CString& value, const CString& limit, bool passed,
                                       double v, double l);
    // A size row of the general checks added with its book line, which
    // gives the limit by its rule and operands: "<item>：<value> ≤
    // <rule>=<limit>mm" and the verdict.
    void AddSizeRow(const CResultInfo& row, const char* relation, const CString& rule);

    // The beam member: taper type 1, axis from (0, 0) to (6000, 0).
    CLinkBeamSecI();
    CLinkBeamSecI(const CLinkBeamSecI& other);
    // The common part, then the column name, the column flag and the bolt
    // distance; the member pointers stay the target's own.
    CLinkBeamSecI& operator=(const CLinkBeamSecI& other);
    ~CLinkBeamSecI() override;

    bool operator==(const CLinkBeamSecI& other) const;
    bool operator!=(const CLinkBeamSecI& other) const { return !(*this == other); }

    // The common record, then the column name, the column flag and the bolt
    // distance.
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    int RunCheck() override;
    void Generate() override {}
    bool SizeElements() override { return true; }
    void OutputBasic() override {}
    void CheckGeneral() override {}
    // Copies the beam's section into the further members (column flag 0)
    // and puts the beam into plane 1.
    void InitEles() override;
    void SetDefaultForce() override {}
    void DrawColumn(const CPtr<CGraph>& graph, int mode, int view) override;

    virtual void CenterBolts() {}
    // Sets, on the drawing's copy of the beam-end detail, what only the
    // drawing needs (the drawn lengths); the stored detail stays as the
    // design laid it.
    virtual void PrepareWeldMarks(const CPtr<CGraph>& /*graph*/, CWeldEndMem& /*drawn*/) const {}
    // How far the further member of the side (0 the column member, 1 the
    // second member) is drawn beyond the beam.
    virtual CReal GetColumnDrawLength(int side) const;

    // The dimension chains of a bolt group on its plate.
    void DrawBoltGroupDims(const CPtr<CGraph>& graph, const CBoltGroupRect& bolts, const CLinkBanRect& plate,
                           const CReal& du, const CReal& dd, const CReal& a, const CReal& L, int flag) const;
    // A dimension chain across the column member's flange.
    void DrawLapDims(const CPtr<CGraph>& graph, const CReal& c1, const CReal& c2, bool below) const;

    // A rigid joint on the flange of an H column or on a box column, whose
    // column web takes the beam's moment as panel shear.
    virtual bool HasPanelZone() const { return false; }
    // GB 50017-2003 7.4.2 on the column member's panel: M/Vp ≤ 4/3·fv and
    // tw ≥ (hb + hc)/90, hb and hc the heights of the beam's and the
    // column's webs, Vp = hb·hc·tw on an H column and 1.8·hb·hc·tw on a box;
    // the rows appended under "节点域验算"; whether both pass. Nothing (true)
    // unless HasPanelZone() and the column is an H or a box.
    bool CheckPanelZone();
    // The same with the moment and the panel's thickness and steel given;
    // `how`, when given, is the book's working of M (from two beams' ends).
    bool CheckPanelZone(const CReal& M, const CReal& tw, const CPtr<CMatSteel>& steel, const CString& how = {});
    // 7.4.2-1 alone, under its heading: whether it passes.
    bool CheckPanelShear(const CReal& M, const CReal& tw, const CPtr<CMatSteel>& steel, const CString& how = {});
    // 7.4.2-2 alone, tw ≥ (hb + hc)/90 with the beam's and the given
    // column's web heights: the row appended; whether it passes.
    bool CheckPanelThickness(const CReal& tw, const CLinkSec& column);

    // The column's stiffeners at the beam flange levels (a box column's
    // diaphragms), under "柱加劲肋验算" ("柱隔板验算" on a box): at least as
    // thick as the thicker beam flange they continue; and on an H column,
    // given their outstand b each side of the web and the thickness tp of
    // the plate between the beam flange and the column, the part of the
    // flange force F = |M|/(h − tf) + |Nf|/2 that the web cannot take over
    // be = tf + 2·tp + 5·tfc (GB 50017-2003 7.4.1), F − tw·be·fc, over both
    // stiffeners' 2·b·t. The rows appended; whether all pass.
    bool CheckColumnStiffeners(const CLinkBanBase& plate, bool box, const CReal& outstand = 0.0,
                               const CReal& plies = 0.0);
    // The stiffeners from the thicker beam flange up in whole millimetres,
    // the least library plate that passes that check; the rows and the book
    // stay as they were. False, with the message, when none does.
    bool DesignColumnStiffeners(CLinkBanBase& plate, bool box, const CReal& outstand = 0.0, const CReal& plies = 0.0);
    // What the beam's flanges put on those stiffeners; what those of a
    // beam under M and N do.
    SColumnStiffeners BeamFlangeStiffeners(bool box, const CReal& outstand, const CReal& plies) const;
    SColumnStiffeners FlangeStiffeners(const CLinkSecI& beam, const CReal& M, const CReal& N, bool box,
                                       const CReal& outstand, const CReal& plies) const;
    // The ribs behind the column web where the beam meets the web: one
    // plate at each flange level, from the web to 10 short of the flange
    // tips, carrying all of F on to the column flanges.
    SColumnStiffeners WeakAxisRibs() const;
    using CLinkBase::CheckColumnStiffeners;
    using CLinkBase::DesignColumnStiffeners;

    // The seismic checks of the three connection families; nothing unless
    // the seismic flag is set.
    void CheckSeismicHybrid(const CBoltGroupRect& webBolts, const CLinkBanRect& webPlate);
    void CheckSeismicWeld(const CWeldFillet& webWeld);
    void CheckSeismicBolt(const CBoltGroupRect& webBolts, const CBoltGroupRect& flangeBolts, const CLinkBanRect& plate1,
                          const CLinkBanRect& plate2);

    CLinkSecI& Beam() { return m_Beam; }
    const CLinkSecI& Beam() const { return m_Beam; }
    CLinkSec* GetColumn() const { return m_pColumn; }
    CLinkSec* GetSecond() const { return m_pSecond; }
    const CString& GetColumnName() const { return m_strColumnName; }
    void SetColumnName(const CString& name) { m_strColumnName = name; }
    int GetColumnFlag() const { return m_nColumnFlag; }
    void SetColumnFlag(int flag) { m_nColumnFlag = flag; }
    const CReal& GetBoltDist() const { return m_BoltDist; }
    void SetBoltDist(const CReal& d) { m_BoltDist = d; }

protected:
    // The concrete types point the further members at their own members.
    void SetColumn(CLinkSec* column) { m_pColumn = column; }
    void SetSecond(CLinkSec* second) { m_pSecond = second; }
    // A column running on below and above the joint: the axes (0, 0) to
    // (0, -6000) and to (0, 6000), the column and second members, the name
    // "柱", the beam's section copied in.
    void StandOnColumns(CLinkSec& lower, CLinkSec& upper);
    // A lap on a main beam: the main beam (not axial, on the given axis)
    // as the further member "被搭接梁" keeping its own section.
    void LapOnMainBeam(CLinkSecI& main, const CLine& axis);
    // The main beam's axis along y from the origin over its length.
    static void LayMainBeamAxis(CLinkSecI& main);
    // The clear width beside the main beam's web up to the clearance c
    // short of its flange tip: (B_M − Tw_M)/2 − c.
    static CReal LapStiffenerWidth(const CLinkSecI& main, const CReal& c);
    // The web bolt group under the moment, shear and axial force it takes:
    // its strength and detailing, then the connecting plate's net section,
    // each under its heading, the rows to the joint's results.
    void CheckWebBolts(CBoltGroupRect& bolts, const CReal& M, const CReal& V, const CReal& N);
    // The moment at a section x beyond the column face, where the joint's
    // forces act: |M| + |V|·x in the sense of M. Nothing tells which way
    // the shear is positive, so the two are taken adding up.
    static CReal MomentBeyondFace(const CReal& M, const CReal& V, const CReal& x);
    // A stub of plates welded to the column carries the forces at the
    // column face through those welds (GB 50017-2003 7.1.2): its two flange
    // plates' full-penetration butt welds, B wide and t thick at the
    // flanges' mid-planes, under the flanges' share N and M there; its web
    // plate's butt weld, hw long over the plate's thickness, under the
    // web's shares. Each under its heading, the rows to the joint's results.
    void CheckStubFlangeButts(ILinkBan& flange, const CReal& B, const CReal& t, const CReal& N, const CReal& M);
    void CheckStubWebButt(ILinkBan& web, const CReal& hw, const CReal& t, const CReal& N, const CReal& V,
                          const CReal& M);
    // The book line of the moment at welds standing `back` behind the
    // face, Ml = |M| + |V|·back; nothing for welds at the face.
    void StubSetBackLine(const CReal& back, const CReal& Ml);
    // The joint's moment carried to a splice L + a/2 beyond the face, with
    // its book line naming the section where (none without it).
    CReal SpliceMomentLine(const char* where, const CReal& L, const CReal& a);
    // A web bolt group whose shear crosses a line e from its centre: its
    // share Mw of the moment and Vw·e, added in the sense least favourable
    // to it, with the book lines. A group in the middle of a plate of
    // length Lx that starts a/2 from that line prints e = (Lx + a)/2 with
    // its operands (plate names Lx's subscript), others e as it stands.
    // The section across a web plate h high through the bolt column of the
    // group nearest the line its shear crosses, e from the group's centre:
    // the columns are centred on the group, the first (nc - 1)/2 pitches
    // nearer; the rows are centred on the plate.
    static SLinkPlateSection BoltColumnSection(const CBoltGroupRect& g, const CReal& h, const CReal& e);
    CReal EccentricWebMoment(const CReal& Mw, const CReal& Vw, const CReal& e,
                             const SLinkWebLever& lever = SLinkWebLever());
    // A box column's walls across the beam at their mid-planes, both sides
    // of the axis: the flanges' for an axial box, else the webs'.
    static void BoxWallsAcrossBeam(CLinkSecI& box);
    // The thickness of those walls: the flanges' for an axial box, else the
    // webs'.
    static CReal BoxWallAcrossBeam(const CLinkSecI& box);
    // The wall of a tube column that a fillet weld joins (a box or pipe
    // wall), for the weld's leg limits: a plate of thickness t in the steel
    // given, neither stored nor drawn.
    ILinkBan* ColumnWall(const CReal& t, const CPtr<CMatSteel>& steel);

private:
    // The seismic chapter's start and the beam's plastic moment.
    CReal SeismicStart(const CReal& N);
    void SeismicHeadRow();
    // The second part of the hybrid and welded variants: the shear demand
    // with the beam's derivation, then the shear check.
    CReal SeismicShear(const CReal& Mbp);

    CLinkSecI m_Beam;
    CLinkSec* m_pColumn = nullptr;
    CLinkSec* m_pSecond = nullptr;
    CString m_strColumnName;
    int32_t m_nColumnFlag = 0;
    CReal m_BoltDist = 80.0;
    CLinkBanRect m_ColumnWall;
};

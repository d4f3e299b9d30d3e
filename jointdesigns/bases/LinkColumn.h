// The column-base joint ("Link.Column"): what every column base shares, the
// base plate on its concrete, the anchor rods, the welds of the column to
// the plate, a shear key and the three loads of the design uplift. It
// designs plate and welds, checks the welds and the bearing under the
// plate, writes the basic and force chapters and draws column, plate, rods
// and key. The concrete types fill four hooks: the design of plate, ribs
// and key, the plate checks, the rod checks and the column length drawn.
//
// Forces: 0 N, 1 Vx, 2 Vy, 4 Mx, 5 My; slot 3 is never used.
#pragma once

#include "AnchorRodGroup.h"
#include <functional>
#include <initializer_list>
#include <vector>

#include "Link.h"
#include "LinkBanSolo.h"
#include "LinkSec.h"
#include "Mat.h"
#include "RuleTable.h"
#include "ShearResistor.h"
#include "WeldButt.h"
#include "WeldFillet.h"

enum LINK_BASE_FORCE { LB_N = 0, LB_VX = 1, LB_VY = 2, LB_MX = 4, LB_MY = 5 };

class CGMani;
class CLinkBanRib1;
class CLinkSecI;

class CLinkColumn : public CLinkBase {
    QD_DECLARE_LINK(CLinkColumn)

public:
    // The joint's own inputs of every column base; the types add theirs
    // from 11 on, the studs of the concrete bases take 21 to 28.
    enum EInput : int32_t {
        IN_WELD_H = 1,
        IN_WELDS_OFF_PLATE, // how far the column's welds reach beyond the plate (mm)
    };

    // The six shared elements in stored order: plate, fillet weld, the two
    // flange butt welds, anchor group, shear key (out of use).
    CLinkColumn();
    CLinkColumn(const CLinkColumn&) = delete;
    // The common part, the uplift loads, flags, name, weld type and the
    // shared concrete; never the column pointer.
    CLinkColumn& operator=(const CLinkColumn& other);
    ~CLinkColumn() override;
    // The common parts, the uplift loads, the flags, name and weld type and
    // the concretes by value.
    bool operator==(const CLinkColumn& other) const;

    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    int RunCheck() override;
    void Generate() override {}
    void InitEles() override {}
    bool SizeElements() override;
    void OutputBasic() override;
    void CheckGeneral() override;
    void SetDefaultForce() override;
    void OutputForce() override;
    void SetOutput(COutput* out) override;
    // The joint's drawing; the drawing settings the bases change for their
    // dimensions are given back as they were.
    void GenGraph(const CPtr<CGraph>& graph, int mode, int view) override;
    void DrawMain(const CPtr<CGraph>& graph, int mode, int view) override;
    void DrawColumn(const CPtr<CGraph>& graph, int mode, int view) override;
    // The leg of the column's fillet weld: more than nothing, at most 1.5
    // times the plate's thickness; the column's welds on the plate.
    CRuleTable InputRules() const override;
    bool InputValue(int32_t field, double& value) const override;
    // How far the farthest end of the existing welds' lines reaches beyond
    // the plate (its larger side from the column's axis, on which the plate
    // lies whatever its offset); 0 or less when every end lies on it.
    double WeldsOffPlate(std::initializer_list<const CWeld*> welds) const;

    // Hooks of the concrete types.
    virtual bool DesignBasePlate() { return true; }
    virtual bool CheckBasePlate() { return true; }
    virtual bool CheckAnchorBolts() { return true; }
    virtual CReal GetColumnDrawLength() const;
    // The numbered callout of a detail in the plan: its leader from (x, y)
    // at the angle, long enough that its circle (radius in text units)
    // stands clear of the plan's outline x0..x1, y0..y1.
    static void AddDetailCallout(const CPtr<CGraph>& graph, int number, double x, double y, double angle, double radius,
                                 double x0, double x1, double y0, double y1);

    // The concrete under the plate: the library's C15, else its default,
    // on first use.
    CPtr<CMatConcrete> GetConcrete() const;
    void SetConcrete(const CPtr<CMatConcrete>& con);

    // The design uplift of the anchor rods, as the editor shows it.
    CReal GetUplift() const;
    // What the rods pull out: the larger of the uplift and the column's
    // tension.
    CReal GetRodPull() const;
    // The rods' pull-out rows under that pull; the book says when the
    // column's tension governs. False when a row fails.
    bool CheckRodPullOut();

    // A rib standing out from the column as a cantilever L long: the strip
    // of plate it carries (w wide) and the lever e of a rod's pull about
    // the column face; its twin on the other side of the column; the plate
    // its root is welded to and that plate's name. A flange rib stands
    // out as the outstand of a plate longer than that: its length beyond
    // the flange, its whole height at the flange tip and its foot that
    // long on the plate (0 for a rib whose root is its end). Its root's
    // welds also take share times the loads of a rib standing on it (w
    // wide, e the rod's lever, L long), whose root stands d beyond the
    // welds. It takes pulls times the largest rod's pull: the rods that
    // stand on it or beside it, each by the share of its pull that
    // reaches it.
    struct SCarried {
        double w = 0.0, e = 0.0, L = 0.0, share = 0.0, d = 0.0;
    };
    struct SRib {
        const char* name;
        CLinkBanRib1* rib;
        CLinkBanRib1* twin;
        double w, e;
        ILinkBan* root;
        const char* rootName;
        double outstand = 0.0;
        SCarried carried{};
        double pulls = 1.0;
    };
    // The ribs of the type that stand out from the column as cantilevers;
    // none by default.
    virtual std::vector<SRib> CantileverRibs() { return {}; }
    // Each rib's section at the column face, Ly less the cut at the column's
    // foot deep, under the larger of the bed's bearing q on its strip (V = q·w·L, its
    // lever L/2) and the rods' pull (V = pulls·Nt, its lever e) (GB
    // 50017-2003 4.1.1, 4.1.2, 4.1.4), and the fillet welds of its root
    // and of its foot on the plate under the same loads (RibWeld); with
    // the rows and book lines when rows is set. The worst ratio.
    double CheckRibs(const CReal& q, const CReal& Nt, bool rows);
    // A rib's two fillet welds: those of its root, one on each face along
    // its height there, and those of its foot on the base plate, one on
    // each face along its bottom edge.
    enum class EWeld { Root, Plate };
    // A rib's welds, laid and given the leg the design chooses for the
    // present forces: the least GB 50017-2003 8.2.7 allows, stepped up by
    // 1 mm until they carry both of the rib's loads, the largest it allows
    // when none does. Not stored: the check and the drawing work it out
    // again.
    void RibWeld(const SRib& r, EWeld which, CWeldFillet& weld);
    // The name of a rib's welds in the book, the rows and a refusal.
    static CString RibWeldName(const SRib& r, EWeld which)
    {
        return CString(r.name) + "与" + (which == EWeld::Root ? r.rootName : "底板") + "角焊缝";
    }
    // What follows the welds' name in the refusal of a rib's welds.
    static const char* const kRibWeldFailure;
    // The drawing's note of a rib's root welds of that leg.
    static CString RibWeldLabel(const CReal& leg) { return CString::Formatted("双面角焊缝hf=%g", leg.toD()); }

    // A rib's two loads as a cantilever from its root: the bed's bearing
    // on its strip (V = q·w·L at the lever L/2) and the rods' pull (V =
    // pulls·Nt at the lever e); and what the ribs standing on it deliver
    // to its root under the same load, which only its root's welds take.
    struct SRibLoad {
        double V, e;
        double carriedV = 0.0, carriedM = 0.0;
        double M() const { return V * e; }
    };
    struct SRibLoads {
        SRibLoad bed, rod;
    };
    // A rib's two loads under the bed's bearing q and the rods' pull Nt.
    static SRibLoads RibLoads(const SRib& r, const CReal& q, const CReal& Nt);
    // A load on a rib's weld group as CWeldFillet::Cal takes it: N across
    // the group, V along its lines, M in the rib's plane.
    struct SWeldLoad {
        double N, V, M;
    };

    CLinkBanSolo& BasePlate() { return m_BasePlate; }
    const CLinkBanSolo& BasePlate() const { return m_BasePlate; }
    CAnchorRodGroup& AnchorGroup() { return m_AnchorGroup; }
    const CAnchorRodGroup& AnchorGroup() const { return m_AnchorGroup; }
    CWeldFillet& FilletWeld() { return m_FilletWeld; }
    CWeldButt& FlangeWeld1() { return m_FlangeWeld1; }
    CWeldButt& FlangeWeld2() { return m_FlangeWeld2; }
    CShearResistor& ShearKey() { return m_ShearKey; }
    const CShearResistor& ShearKey() const { return m_ShearKey; }
    CLinkSec* GetColumn() const { return m_pColumn; }

    int GetWeldType() const { return m_nWeldType; }
    void SetWeldType(int t) { m_nWeldType = t; }
    bool GetIsRigid() const { return m_bRigid; }
    bool GetPlateMoments() const { return m_bPlateMoments; }
    const CString& GetColumnName() const { return m_strColumnName; }
    void SetColumnName(const CString& name) { m_strColumnName = name; }
    const CReal& UpliftDead() const { return m_UpliftDead; }
    const CReal& UpliftWind() const { return m_UpliftWind; }
    const CReal& UpliftBrace() const { return m_UpliftBrace; }
    void SetUplift(const CReal& dead, const CReal& wind, const CReal& brace);

    static const char* const kNoSection;
    static const char* const kWeldFailure;
    static const char* const kPlateFailure;
    // kPlateFailure, and when the plate library could not give the
    // thickness the plate needs, the words that say so.
    CString PlateFailureText() const;

protected:
    // A type's own rows first, then those of every column base.
    CRuleTable WithColumnRules(std::vector<SInputRule> own) const;
    // The bases set in concrete edit plate, weld and rods on the plate's
    // own page, in its words.
    void EditPlateOnItsOwnPage();
    void SetColumn(CLinkSec* column) { m_pColumn = column; }
    void SetIsRigid(bool on) { m_bRigid = on; }
    void SetPlateMoments(bool on) { m_bPlateMoments = on; }
    // The plate design of an exposed base fails with the rod fixed: the
    // constructors' retry lets it choose the rod.
    void ReleaseFixed() override { m_AnchorGroup.SetFix(false); }
    void RestoreFixed() override { m_AnchorGroup.SetFix(true); }
    // A heading row of the joint (row kind 2) for the element key.
    void AddHeadingRow(const CString& item, int key);
    // The element's rows taken and, with a writer, each also written into
    // the book as the screen shows it (item, figure, limit, verdict): for
    // the checks whose own lines do not state every row.
    void TakeBookRows(const CLEle& e);
    // The failing row of a plate that cannot be designed.
    void AddPlateFailureRow();
    // The bed's row of a column in tension: the plate lifts off the grout,
    // so the concrete under it is not pressed (the row says so and passes).
    void AddBedUnloadedRow();
    // The plate of the column's steel for the panel (kind, bearing q,
    // sides a and b, largest rod tension Nt), chosen once more when the
    // strength of the thicker plate asks for it; false when none suffices.
    bool DesignPlateThickness(int kind, const CReal& q, const CReal& a, const CReal& b, const CReal& Nt);
    // The shear key in use only when friction does not carry the shear,
    // and then sized for the rest; false when it cannot be.
    bool DesignShearKey();
    // The shear under the plate (friction, or the key in its place) and the
    // least thickness of the panel, with their headings; the moments enter
    // the friction only when asked. panelLines, when given, writes under
    // the thickness heading before the check.
    // The parts of the automatic design: the plate's size (and rod) for
    // the forces; the fillet weld of the column; the verdict and message
    // of the two.
    bool DesignPlateSize();
    bool DesignWeld();
    // Sizes the fillet weld with size(false) (its automatic design; with
    // true, its check of the leg it has), laying its lines with lay at
    // each leg tried.
    bool DesignFilletOnItsLines(const std::function<void()>& lay, const std::function<bool(bool)>& size);
    bool FinishDesign(bool plateOk, bool weldOk);
    // The end of every base's design: a design that says success but fails
    // a row, or refuses in words, names the first row the joint as designed
    // fails, with its figure; a refusal whose joint passes every row was a
    // step's own verdict that the check does not bear out, and the design
    // stands.
    bool SettleDesign(bool designed);
    // The rows a refusal's words speak of: those of the part the step that
    // gave up sizes (each row with the heading row it stands under). None
    // (the default) where the words name no one part: the refusal then
    // names the first row the joint fails.
    using SRowOfPart = std::function<bool(const CResultInfo& row, const CString& head)>;
    // By default those of the rib's welds the words name (RibWeldsCarry).
    virtual SRowOfPart RowsOfRefusal(const CString& words);
    // The rows keyed by those elements.
    static SRowOfPart RowsOf(std::vector<int32_t> keys);
    // A refusal whose words and named row belong to one part: the first
    // row of that part the joint as designed fails, with its figure; where
    // that part passes the words are dropped and the first failing row is
    // named; where every row passes the design stands (true).
    bool RefuseNamingRowOfPart(const CString& words, const SRowOfPart& ofPart);
    // The column's weld sized again once the plate's thickness is designed:
    // its least leg follows the plate it stands on (GB 50017-2003 8.2.7).
    bool RedesignWeldOnThePlate();
    // The column's fillet weld on the plate, its lines on the throat.
    void LayFilletWeld(CLinkSec& column);
    bool CheckShearAndThickness(bool withMoments, int kind, const CReal& q, const CReal& a, const CReal& b,
                                const CReal& Nt, const std::function<void()>& panelLines = {});
    // A chain of dimensions along x at the plate edge y0, its line at y,
    // and along y at the edge x0, its line at x; neighbours' texts apart.
    static void DimChainX(CGMani& mani, const std::vector<double>& xs, double y0, double y);
    static void DimChainY(CGMani& mani, const std::vector<double>& ys, double x0, double x);
    // How far the row-th chain (1: the nearest) stands off the plate edge:
    // a dimension text's cell is 3.5 text units, so rows 6 units apart
    // keep the texts of neighbouring chains clear of each other.
    static double DimRowOffset(double unit, int row) { return 6.0 * unit * row; }
    // Where the row-th chain measures from, off the plate edge, where the
    // figures face the plate: the edge for the nearest, a text unit past
    // the inner chain's line for the others, so that their extension lines
    // cross no figure of the chains inside.
    static double DimRowStart(double unit, int row) { return row <= 1 ? 0.0 : DimRowOffset(unit, row - 1) + unit; }
    // The column's steel.
    CPtr<CMatSteel> ColumnSteel() const;
    // The shared elements' links, planes and member numbers around an I
    // column end.
    void InitCommon(CLinkSecI& column);
    // The shared geometry around an I column end: the column turned to rise
    // from the plate, the welds at its foot, the plate under its centre,
    // the rods and the key under the plate. Returns the column's centre x.
    CReal GenerateCommon(CLinkSecI& column);

    // The bed's bearing and the largest rod's pull the ribs carry, as the
    // check gives them to CheckRibs; nothing on a base without ribs.
    virtual void RibForces(CReal& q, CReal& Nt)
    {
        q = 0.0;
        Nt = 0.0;
    }
    // The ribs thickened in 2 mm steps until each carries its loads, and
    // its root's and its foot's welds do, while a thicker rib helps them;
    // after each step RibsThickened.
    void ThickenRibs(const CReal& q, const CReal& Nt);
    // What a type's ribs take from the thicknesses of the ribs they stand
    // on, once those change; nothing by default.
    virtual void RibsThickened() {}
    // False, with the refusal in their name, when a rib's welds fail at
    // every leg they may take.
    bool RibWeldsCarry(const CReal& q, const CReal& Nt);
    // The weld note of the rib's detail (drawn in that view) for each of
    // its welds, its root's and its foot's.
    void DrawRibWeldNotes(const CPtr<CGraph>& graph, CLinkBanRib1& rib, int view, const std::vector<SRib>& ribs);

private:
    CLinkSec* m_pColumn = nullptr;
    CLinkBanSolo m_BasePlate;
    CAnchorRodGroup m_AnchorGroup;
    CWeldFillet m_FilletWeld;
    CWeldButt m_FlangeWeld1;
    CWeldButt m_FlangeWeld2;
    CShearResistor m_ShearKey;
    int32_t m_nWeldType = 0;
    mutable CPtr<CMatConcrete> m_Concrete;
    CString m_strColumnName = "柱";
    bool m_bRigid = false;
    bool m_bPlateMoments = false;
    bool m_bPlatePage = false;
    CReal m_UpliftDead = 0.0;
    CReal m_UpliftWind = 0.0;
    CReal m_UpliftBrace = 0.0;

    // The worst ratio of the rib's root section, and those of its root's
    // welds and of its foot's welds (their stress and leg rules), under
    // both loads; for each weld group that fails, whether a thicker rib
    // would help it: its leg limits cross, or a leg larger than its plates
    // allow would still lower its stress (along a short edge a larger leg
    // shortens the weld more than it widens its throat).
    struct SWeldRatio {
        double ratio;
        bool largerHelps;
    };
    struct SRibRatios {
        double section;
        SWeldRatio root, plate;
    };
    SRibRatios RibRatios(const SRib& r, const SRibLoads& loads);
    // One of a rib's welds in the book and the rows, under the load worse
    // for it: its heading, the model's lines, its stress and leg checks.
    void RibWeldRows(const SRib& r, EWeld which, const SRibLoads& loads);
};

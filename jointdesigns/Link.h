// The joint interface ILink and its one implementation base CLinkBase: what
// every joint of the joint tools shares (option flags, design method, check
// rows, the borrowed book writer, the element list, the message of the last
// failed automatic design, six design forces and the force sets, the book's
// pictures), the frame of the calculation book, the automatic design with
// rollback, the common stored record, and the drawing framework.
//
// Units: mm, N, N·mm; the book prints kN and kN·m. The six forces of a beam
// joint are N (index 0), V (1) and M (5).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "Dib.h"
#include "LEle.h"
#include "LinkKeys.h"
#include "Obj.h"
#include "Ptr.h"
#include "Real.h"
#include "ResultInfo.h"
#include "Rt2D.h"
#include "String.h"

class CBolt;
class CGraph;
class CLinkBanBase;
class CLinkSec;
class CMatSteel;
class COutput;
struct SLinkPlateSection;

// Indices of the six forces of a beam joint.
enum LINK_FORCE { LF_N = 0, LF_V = 1, LF_M = 5 };

using CLinkForces = std::array<CReal, 6>;
using CLinkForceSets = std::map<int64_t, CLinkForces>;

class ILink : public CObj {
public:
    ~ILink() override = default;

    // Runs every check, fills the result list and writes the check chapter
    // while a writer is attached; 1 when all passed.
    virtual int Check() = 0;
    // Rebuilds the geometry from the parameters.
    virtual void Generate() = 0;
    // Sizes the elements for the forces, then checks the joint whole: true
    // only when every row passes; otherwise the message says why.
    virtual bool AutoDesign() = 0;
    virtual void OutputBasic() = 0;
    virtual void CheckGeneral() = 0;
    // Links the elements to one another before the geometry is built.
    virtual void InitEles() = 0;
    virtual void SetDefaultForce() = 0;

    virtual bool IsAutoSearchForce() const = 0;
    virtual void SetAutoSearchForce(bool on) = 0;
    virtual bool IsUserForce() const = 0;
    virtual void SetUserForce(bool on) = 0;
    virtual bool IsSeismic() const = 0;
    virtual void SetSeismic(bool on) = 0;
    virtual int GetDesignMethod() const = 0;
    virtual void SetDesignMethod(int method) = 0;
    virtual void GetResults(CResultInfos& out) const = 0;
    virtual bool IsAllPassed() const = 0;
};

class CLinkBase : public ILink {
public:
    CLinkBase() = default;
    // Starts with an empty element list (the copy's type lists its own
    // members) and takes the other's common part.
    CLinkBase(const CLinkBase& other);
    // The common part: identifier, auto-search, user-force and seismic
    // flags, method, results, spare flag, message, force sets, forces and
    // the elements one by one; never the writer or the pictures.
    CLinkBase& operator=(const CLinkBase& other);
    ~CLinkBase() override;

    // Seismic and user-force flags, method, force sets, forces (tolerant)
    // and elements.
    bool operator==(const CLinkBase& other) const;
    bool operator!=(const CLinkBase& other) const { return !(*this == other); }
    // The kind's Clone made without its first design: the assignment
    // replaces whatever that design would lay out and size. Null when the
    // class gives no copy of its own class (a kind without its own Clone
    // would copy as its base).
    std::unique_ptr<CLinkBase> UndesignedCopy() const;

    bool IsAutoSearchForce() const override { return m_bAutoSearchForce; }
    void SetAutoSearchForce(bool on) override { m_bAutoSearchForce = on; }
    bool IsUserForce() const override { return m_bUserForce; }
    void SetUserForce(bool on) override { m_bUserForce = on; }
    bool IsSeismic() const override { return m_bSeismic; }
    void SetSeismic(bool on) override { m_bSeismic = on; }
    int GetDesignMethod() const override { return m_nDesignMethod; }
    void SetDesignMethod(int method) override { m_nDesignMethod = method; }
    void GetResults(CResultInfos& out) const override { out = m_Results; }
    bool IsAllPassed() const override;
    // The joint's checks (RunCheck), then a failing row for each plate the
    // library could not give; 1 only when the type's own answer and every
    // row pass, 0 as soon as one row fails. A joint read from a record is
    // laid out (Generate) before its first check.
    int Check() override;
    void OutputBasic() override;

    // The joint's own inputs (what its joint-level pages hold) and their
    // rules, as for an element.
    virtual CRuleTable InputRules() const { return {}; }
    virtual bool InputValue(int32_t field, double& value) const;
    // The joint's own first broken rule, then that of each existing element
    // of Eles() in list order; empty when sound. A type whose refusal is
    // not a plain bound may override it (calling the base first).
    virtual CString InputRefusal() const;
    // When InputRefusal() is not empty: the results are cleared and get one
    // failing row, item "输入数据", value text and load case the reason;
    // with a writer the book gets the reason on its own line; with say the
    // reason goes through the message sink. True then: nothing of the check
    // or design may run. False, nothing touched, when sound.
    bool RefuseInput(bool say = true);
    // The joint was just read from a project file: inputs that break a rule
    // refuse that tool's load, naming the rule and the value it tested
    // (RefuseStoredInputs).
    void RefuseLoadedInputs() const;
    // What that refusal says; empty when the inputs are sound. Besides the
    // rules of the inputs, what the elements lay from their own stored
    // values must be what the record holds (LaidOutRefusal).
    CString LoadedInputsRefusalText() const;
    // The first existing element's LaidOutRefusal: a stored value it lays
    // itself from its other stored values (a member's outline) that
    // disagrees with them; empty when they agree.
    CString LaidOutRefusal() const;

    // The rows of one element key (any for -1) and one row kind (any for -1).
    void GetResultsByKey(CResultInfos& out, int eleKey, int rowKind) const;
    // The whole calculation book through the writer.
    void WriteCalcBook(COutput& out);
    // The automatic design without a backup, the one entry of every kind:
    // the kind's sizing (SizeElements), then the joint's full check
    // (DesignOnce). True only when every row of that check passes; a
    // failure leaves the design laid out and checked, the message naming
    // its first failing row with its figure.
    bool AutoDesign() final;
    // The automatic design as the editor runs it: on failure the joint is
    // restored from a backup and keeps the message, which then names the
    // restored joint's own failing row (FailedDesignRestored).
    bool AutoDesignWithBackup();
    // The design every path runs (the editor's, the constructors' first
    // one): the message cleared, the sizing, then the joint's full check
    // without the writer. A design that says success while a row fails
    // fails, the message naming the first failing row with its figure; a
    // success leaves the message empty. When the engineer's bolt fails,
    // each other bolt of its library (size and grade, the nearest size
    // first) is designed from the same joint in turn, and the first whose
    // joint passes the full check is kept. A design that fails leaves the
    // joint as it was (laid out, its record, its rows checked anew) but for
    // the message, which starts with the words of the engineer's bolt's
    // failure; where they name a row, it is the restored joint's: the item
    // no bolt satisfies (or the engineer's bolt's first failing one) where
    // that joint fails it, else its own first failing row, with its figure
    // (FailedDesignRestored).
    bool DesignAndCheck();
    // Followed by the first row a design fails with its figure
    // (FailingRowText).
    static const char* const kCheckFailure;
    // What precedes the failing row a refusal names, at the end of
    // kCheckFailure and after a kind's own words.
    static const char* const kFailingRow;
    // The headings of a column stiffener's fillet welds' rows, on the column
    // flange and on its web.
    static constexpr const char* kStiffenerFlangeWeld = "柱加劲肋与柱翼缘角焊缝验算";
    static constexpr const char* kStiffenerWebWeld = "柱加劲肋与柱腹板角焊缝验算";
    // φ of an axial member of curve b (GB 50017-2003 appendix C, α1 0.65,
    // α2 0.965, α3 0.300) at the normalised slenderness λn = λ/π·(fy/E)^0.5.
    static double PhiCurveB(double lambdaN);
    // In place of kFailingRow where a design failed with a backup whose
    // restored joint passes every row: the figure is the attempt's.
    static const char* const kAttemptFailingRow;
    // The item of a failing row with its figure against its limit, as a
    // refusal names it: "拉剪应力比（计算值1.119，限值1）".
    static CString FailingRowText(const CResultInfo& r);
    // The bolts DesignAndCheck may give another entry of their library, all
    // the same one; none for a kind whose design keeps its bolt.
    virtual std::vector<CBolt*> DesignBolts() { return {}; }

    virtual void OutputForce();
    // Whether the joint's checks take an entered moment; a pinned joint
    // that passes none says so where its book lists the forces.
    virtual bool TakesMoment() const { return true; }
    // Draws the views the argument asks for (3: all) and lays them out, on
    // a copy: the joint itself, its members and plates, is not touched.
    virtual void GenGraph(const CPtr<CGraph>& graph, int mode, int view);
    virtual void SetOutput(COutput* /*out*/) {}
    virtual void GetViews(bool& left, bool& front, bool& below, bool& extra) const;
    virtual void DrawExtra(const CPtr<CGraph>& /*graph*/) {}
    virtual void DrawMain(const CPtr<CGraph>& /*graph*/, int /*mode*/, int /*view*/) {}
    virtual void DrawBeam(const CPtr<CGraph>& /*graph*/, int /*mode*/, int /*view*/) {}
    virtual void DrawText(const CPtr<CGraph>& /*graph*/, int /*mode*/, int /*view*/) {}
    virtual void DrawColumn(const CPtr<CGraph>& /*graph*/, int /*mode*/, int /*view*/) {}
    // Renders the views into the one picture of the pictures list.
    virtual void MakeBitmap(int mode, int view);
    virtual CRt2D GetDrawRect() const { return CRt2D(0.0, 0.0, 500.0, 350.0); }

    // Prepares an empty drawing: background, the twelve layers, proportion
    // 10, the seven blocks.
    static void BuildLayerTable(const CPtr<CGraph>& graph, int view, bool whiteBack);
    // The text unit of a drawing: draw proportion times minimum text
    // proportion.
    static CReal TextUnit(const CGraph& graph);

    // The common record (every type's Save and Load start with it).
    void SaveBase(CStream& ar);
    void LoadBase(CStream& ar);

    // Runs InitEles, Generate and the sizing, each try from an empty
    // message; when the design fails, frees what the type keeps fixed,
    // designs once more and fixes it again. A design that succeeds is
    // generated and checked: the message names the first failing row, or
    // is empty; one that fails leaves the message as FinishRefusal makes
    // it. The rows stay those the design left. The types' constructors
    // call it.
    void FirstDesign();

    CReal& Force(int i) { return m_Forces[static_cast<size_t>(i)]; }
    const CReal& Force(int i) const { return m_Forces[static_cast<size_t>(i)]; }
    CLinkForces& Forces() { return m_Forces; }
    CLinkForceSets& ForceSets() { return m_ForceSets; }
    const CLinkForceSets& ForceSets() const { return m_ForceSets; }
    CLEles& Eles() { return m_Eles; }
    const CLEles& Eles() const { return m_Eles; }
    const CString& GetMessage() const { return m_strMessage; }
    void SetMessage(const CString& msg) { m_strMessage = msg; }
    bool GetSpareFlag() const { return m_bSpare; }
    void SetSpareFlag(bool on) { m_bSpare = on; }
    COutput* GetOutput() const { return m_pOutput; }
    const CResultInfos& Results() const { return m_Results; }
    int GetPictureCount() const { return static_cast<int>(m_Pictures.size()); }
    const CDib* GetPicture(int i) const { return m_Pictures[static_cast<size_t>(i)].get(); }
    // The first picture into the book; nothing without one or a writer.
    void InsertPicture() const;

protected:
    // The type's checks: fills the result list and writes the check chapter
    // while a writer is attached; 0 when the type itself finds a failure.
    virtual int RunCheck() = 0;
    // The kind's sizing of its elements for the forces; on failure sets the
    // message. Its rows need not be the joint's: only AutoDesign's check
    // answers whether the design stands.
    virtual bool SizeElements() = 0;
    // A failing row for every existing plate whose thickness the plate
    // library could not give, with its line in the book.
    void AddRefusedPlateRows();

    // What FirstDesign frees for its second try and fixes again afterwards;
    // the types with something fixed override both.
    virtual void ReleaseFixed() {}
    virtual void RestoreFixed() {}
    // The words given, then the first row the joint as it stands fails
    // (laid out and checked without the writer) with its figure, as the
    // message; the words alone when every row passes.
    void RefuseNamingRow(const CString& words);
    // The message of a design that failed, as a refusal shows it: its
    // words from their first character (a kind appends them after a line
    // break), followed, where they name no row, by the first row the joint
    // as the design left it fails, with its figure; with no words the
    // common words of a failed check. True when it has laid the joint out
    // and checked it as it stands (only the message set since).
    bool FinishRefusal();

    // Six forces, and a force-set table (count, then per entry in key order
    // the key and six values), as stored; equality within the tolerance.
    static void SaveForces(CStream& ar, const CLinkForces& f);
    static void LoadForces(CStream& ar, CLinkForces& f);
    static void SaveForceSets(CStream& ar, const CLinkForceSets& sets);
    // Entries read replace those of the same key; the others stay.
    static void LoadForceSets(CStream& ar, CLinkForceSets& sets);
    static bool SameForces(const CLinkForces& a, const CLinkForces& b);
    static bool SameForceSets(const CLinkForceSets& a, const CLinkForceSets& b);

    // Rebuilds and checks what a design left, without the writer; false
    // when any row fails, with the first failing item in the message when
    // say is set.
    bool DesignPassesCheck(bool say = true);
    // The sizing and the full check, with nothing put back; checked (where
    // given) tells whether the rows are those of the joint as it stands,
    // laid out and checked without the writer.
    bool DesignOnce(bool* checked = nullptr);

    // A heading of level n through the writer.
    void Heading(int level, const CString& text) const;
    // A check's heading in the book (level 3) and its head row in the
    // results, under the row key given.
    void HeadingRow(const CString& text, int32_t key = 0);
    // A plate section's stresses, book lines and rows (LinkPlateSection.h);
    // whether its three ratios pass.
    bool CheckPlateSection(const SLinkPlateSection& s, double t, double f, double fv, const CReal& N, const CReal& V,
                           int32_t key, const CReal& M0 = 0.0);
    // What loads a column's stiffeners (a box column's diaphragms) at a
    // member's two flanges, and what they stand on.
    struct SColumnStiffeners {
        // The flange force F, N, and its working on one book line (from
        // the tab on, without the end of line).
        CReal F;
        std::function<void(COutput&)> working;
        // The thicker flange they continue, mm.
        CReal tf;
        // On an H column their outstand b each side of the web and the
        // thickness tp of the plies between the flange and the column, mm;
        // an outstand of 0 keeps the thickness rule alone.
        CReal outstand, plies;
        const CLinkSec* column = nullptr;
        bool box = false;
        // Behind an H column's web where a member meets the web: one rib
        // at each flange level spans between the column flanges, the web
        // (loaded across its thickness) takes none of F, and the rib
        // carries it to the flanges.
        bool weakAxis = false;
        // A plate cut in line with a flange whose stored thickness is its
        // across-size: its real thickness, fixed by the flange, mm; 0 reads
        // the plate's own.
        CReal t;
        // A plate drawn in the web's plane, whose stored thickness is its
        // across-size: its thickness and steel are its library part
        // plate's, which the check reads and the design picks.
        bool partPlate = false;
        // The plate they stand on where the force enters them, when not the
        // column's flange: their welds there are laid on it.
        const CLinkBanBase* seat = nullptr;
        // The words the rows and the book name the stiffeners and the
        // member whose web and flange they stand on by.
        const char* name = "柱加劲肋";
        const char* member = "柱";
    };
    // The stiffeners' thickness and steel as the check takes them.
    static CReal StiffenerT(const CLinkBanBase& plate, const SColumnStiffeners& s);
    static CPtr<CMatSteel> StiffenerSteel(const CLinkBanBase& plate, const SColumnStiffeners& s);
    // Under "柱加劲肋验算" ("柱隔板验算" on a box): at least tf thick; and on
    // an H column the part of F that the web cannot take over be = tf +
    // 2·tp + 5·tfc (GB 50017-2003 7.4.1), F − tw·be·fc, over both
    // stiffeners' 2·b·t. The rows appended; whether all pass
    // (LinkColumnStiffeners.cpp).
    bool CheckColumnStiffeners(const CLinkBanBase& plate, const SColumnStiffeners& s);
    // On an H column each stiffener's share of F, (F − tw·be·fc)/2, reaches
    // the column through fillet welds on both faces (GB 50017-2003 7.1.3,
    // 8.2.7): along its outstand on the flange, normal to the welds, and
    // along the web's clear height, as shear. Each group its own leg, the
    // least from the smallest up that carries its force within the 8.2.7
    // limits of the plates it joins (the flange's, the web's), the largest
    // when none does; their rows, under the plate's key, appended (share:
    // F − tw·be·fc, N). Whether they hold.
    // Behind the web (weakAxis) the rib takes all of F: across the web
    // into its edge along the web's clear height hw, normal to those
    // welds, and out at its two ends, F/2 each, along the welds on the
    // flanges.
    bool CheckColumnStiffenerWelds(const CLinkBanBase& plate, const SColumnStiffeners& s, const CReal& share);
    // A weak-axis rib's sections: its edge on the web, hw·t, under F
    // against f, and its two ends on the flanges, 2·b·t, in shear under F
    // against fv (GB 50017-2003 4.1.1, 4.1.2); one row, the greater ratio.
    bool CheckWeakAxisRib(const CLinkBanBase& plate, const SColumnStiffeners& s, const CReal& t);
    // Whether the stiffeners of s have such welds: an H column's, with an
    // outstand.
    static bool HasColumnStiffenerWelds(const SColumnStiffeners& s);
    // The leg the welds on the flange (or the seat) take, as the check
    // lays them; 0 without them. The welds on the web take their own leg,
    // which their rows state.
    static CReal ColumnStiffenerWeldLeg(const CLinkBanBase& plate, const SColumnStiffeners& s);
    // What the column web carries of F and what is left to the stiffeners.
    struct SStiffenerShare {
        CReal twc, tfc, be, fc, web, share;
    };
    static SStiffenerShare StiffenerShare(const CLinkSec& column, const SColumnStiffeners& s);
    // The plate from tf up in whole millimetres, the least library plate
    // that passes that check; the rows and the book stay as they were.
    // False, with the message, when none does.
    bool DesignColumnStiffeners(CLinkBanBase& plate, const SColumnStiffeners& s);
    // A box column's diaphragm fills the box between its side walls: the
    // section's width less both walls, mm.
    static CReal BoxDiaphragmWidth(const CLinkSec& box);
    // A stiffener's mark, "-<width>X<t>X<length>": a stiffener drawn
    // edge-on shows neither its width nor its thickness in its outline.
    static CString ColumnStiffenerMark(const CReal& width, const CReal& t, const CReal& length);
    // The same of a stiffener plate of the given width, its length the
    // longer side of its outline.
    static CString ColumnStiffenerMark(const CLinkBanBase& plate, const CReal& width);
    // That mark, followed where the stiffeners have fillet welds by the leg
    // the check gives those on the flange: "-86X8X374 hf=9".
    static CString ColumnStiffenerLabel(const CLinkBanBase& plate, const CReal& width, const SColumnStiffeners& s);
    // A plate's mark followed by the leg of its fillet welds: "-86X8X374
    // hf=9".
    static CString MarkWithWeldLeg(const CString& mark, const CReal& leg);
    // The thickness a layout keeps for stiffeners of the given width: their
    // own, unless they are as thick as that width (the layout once picked
    // the plate by its width, and files keep that pick) or have none; then
    // the thicker flange tf they continue, which the design sizes up.
    static void KeepColumnStiffenerThickness(CLinkBanBase& plate, const CReal& width, const CReal& tf,
                                             const CPtr<CMatSteel>& steel);
    // A layout that lays a plate laid at thickness t keeps the thicker
    // plate the design gave it before (stored), so a layout after a
    // design never undoes it; the design starts again from t.
    static void LayAtLeast(CLinkBanBase& plate, const CReal& stored, const CReal& t, const CPtr<CMatSteel>& steel);
    // The verdict end of a book line: blue when passed, red otherwise.
    void Verdict(bool passed) const { LEleWriteVerdict(m_pOutput, passed); }
    // The element's rows appended to the result list.
    void TakeRows(const CLEle& e) { e.ExportResult(m_Results); }
    // The rows of a part that is no element of the list (a weld laid for
    // the check), keyed to the plate it joins.
    void TakeRowsFor(const CLEle& e, const CLEle& plate)
    {
        const size_t first = m_Results.size();
        e.ExportResult(m_Results);
        KeyRowsSince(first, plate);
    }
    // The rows from the first given on keyed to the part they check.
    void KeyRowsSince(size_t first, const CLEle& part)
    {
        for (size_t i = first; i < m_Results.size(); ++i)
            m_Results[i].m_nKey1 = part.GetRowKey();
    }
    void AddResult(const CResultInfo& r) { m_Results.push_back(r); }
    void ClearResults() { m_Results.clear(); }

    COutput* m_pOutput = nullptr;

private:
    // DesignOnce for each other bolt of the library of DesignBolts, each
    // from the joint kept; true at the first that passes. checked: the
    // joint's rows are already those of the engineer's bolt's try, laid out
    // and checked.
    bool DesignOverBolts(const CObj& kept, bool checked);
    // After DesignAndCheck has put the joint back: the row its message
    // names becomes the restored joint's (laid out and checked): of the
    // same item on the same part as in the rows tried where that joint
    // fails it, else of the same item, else its first failing row.
    void FailedDesignRestored(const CResultInfos& tried);
    // A copy of the joint to be drawn, laid out from its record; null as
    // UndesignedCopy.
    std::unique_ptr<CLinkBase> DrawingCopy();

    bool m_bAutoSearchForce = false;
    bool m_bSeismic = false;
    bool m_bUserForce = true;
    int32_t m_nDesignMethod = 0;
    CResultInfos m_Results;
    CLEles m_Eles;
    bool m_bSpare = false;
    CString m_strMessage;
    CLinkForceSets m_ForceSets;
    CLinkForces m_Forces{};
    std::vector<std::unique_ptr<CDib>> m_Pictures;
    // Read from a record and not checked since: the first check lays it
    // out before it checks.
    bool m_bReadNotLaidOut = false;
    // Set on a drawing copy alone: it draws itself.
    bool m_bDrawingCopy = false;
    // While an undesigned copy is made: the kind's construction skips its
    // first design (FirstDesign links the elements alone).
    static inline thread_local bool s_bMakingCopy = false;
};

// The views of a joint seen across the weak axis of what it stands on: the
// elevation, the plan and the extra view, not the front.
void LinkWeakAxisViews(bool& left, bool& front, bool& below, bool& extra);

// The text of a design method: "常用设计", "精确设计", "等强设计"; empty
// for any other.
CString LinkMethodText(int method);

// A function of a CReal's value as a new CReal.
CReal LinkCos(const CReal& a);
CReal LinkSin(const CReal& a);
CReal LinkSqrt(const CReal& a);
CReal LinkFabs(const CReal& a);

// The persistent slots of a joint type: its create function, Clone (a new
// default joint that takes this one's content), CopyFrom and CompSameType,
// which pair only joints of the same key (another is left alone, or unequal,
// with no exception), the key and the display name. A joint class of the
// joint tool list takes both from the list (QD_IMPLEMENT_LINK); a class
// outside it, a test's own joint, names them (QD_IMPLEMENT_LINK_KEY).
#define QD_DECLARE_LINK(Class)                                                                                         \
public:                                                                                                                \
    static CObj* Class##Create();                                                                                      \
    CObj* Clone() const override;                                                                                      \
    void CopyFrom(const CObj& other) override;                                                                         \
    CString GetType() const override;                                                                                  \
    CString GetDesc() const override;                                                                                  \
                                                                                                                       \
protected:                                                                                                             \
    bool CompSameType(const CObj& other) const override;                                                               \
                                                                                                                       \
public:

#define QD_IMPLEMENT_LINK_KEY(Class, Key, Desc)                                                                        \
    CObj* Class::Class##Create()                                                                                       \
    {                                                                                                                  \
        return new Class;                                                                                              \
    }                                                                                                                  \
    CObj* Class::Clone() const                                                                                         \
    {                                                                                                                  \
        Class* p = new Class;                                                                                          \
        *p = *this;                                                                                                    \
        return p;                                                                                                      \
    }                                                                                                                  \
    void Class::CopyFrom(const CObj& other)                                                                            \
    {                                                                                                                  \
        if (&other != this && other.GetType() == GetType())                                                            \
            *this = static_cast<const Class&>(other);                                                                  \
    }                                                                                                                  \
    CString Class::GetType() const                                                                                     \
    {                                                                                                                  \
        return CString(Key);                                                                                           \
    }                                                                                                                  \
    CString Class::GetDesc() const                                                                                     \
    {                                                                                                                  \
        return CString(Desc);                                                                                          \
    }                                                                                                                  \
    bool Class::CompSameType(const CObj& other) const                                                                  \
    {                                                                                                                  \
        return other.GetType() == GetType() && *this == static_cast<const Class&>(other);                              \
    }

// The slots of a joint class of the joint tool list, under its key there.
#define QD_IMPLEMENT_LINK(Class) QD_IMPLEMENT_LINK_KEY(Class, SLinkKey<Class>::value, SLinkKey<Class>::desc)

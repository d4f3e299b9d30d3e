// The simply supported steel-concrete composite beam: a steel I-beam under a
// cast-in-place slab (optionally on a haunch) or a slab on a profiled deck,
// joined by headed shear studs. It chooses its studs, checks the use stage
// (flexure with full or partial shear connection, shear, local stability,
// slip-reduced deflections), the studs, the longitudinal shear planes, the
// construction stage and the detailing, writes its calculation book and
// draws its cross-section.
//
// Units: lengths mm, forces N, moments N·mm; line loads are kN/m, which are
// used unchanged as N/mm. Every comparison is the tolerant CReal one.
//
// The sources are split by family: data, stream and section values
// (ComBeamDesign.cpp), the book head and the row and line helpers
// (ComBeamBook.cpp), studs and shear connection (ComBeamStuds.cpp), use-stage
// strength and deflection (ComBeamLimit.cpp), the construction stage,
// longitudinal shear and detailing (ComBeamChecks.cpp), the drawing
// (ComBeamDraw.cpp).
#pragma once

#include <cstdint>
#include <initializer_list>

#include "BanBar.h"
#include "MemDesign.h"
#include "StoredDesign.h"
#include "PinnailGroup.h"
#include "Ptr.h"
#include "Real.h"
#include "ResultInfo.h"
#include "String.h"

class CGraph;
class CMatConcrete;
class COutput;
class CSPlate;
class CSecBase;
class CStream;

class CComBeamDesign : public TStoredDesign<CComBeamDesign, CMemDesign> {
public:
    // The defaults, stud library 1, slab scheme 12 at the bottom, then the
    // stud design for full shear connection.
    CComBeamDesign();
    // Default-constructed working values, then operator=.
    CComBeamDesign(const CComBeamDesign& other);
    // Every stored member; section, concrete and deck are shared.
    CComBeamDesign& operator=(const CComBeamDesign& other) { return AssignRecord(other); }
    ~CComBeamDesign() override;

    // The stud design for full shear connection, then Check.
    void Design() override;
    // One full check run into fresh rows; the chapters with a writer set.
    void Check();
    // The whole book: head, then Check with the writer set.
    void Output(COutput* out);
    // Chooses the stud kind and rows for the shear-connection coefficient,
    // then runs the checks; false when no kind qualifies or a row of the
    // final check fails, PinMessage then naming the first failing row (or
    // the library); true leaves PinMessage empty.
    bool PinDesign(const CReal& ratio);
    // Followed by the item of the row that stops the stud design.
    static const char* const kStudDesignFailure;

    // The fields of the rule table (mm; kN for the stud capacity). The
    // bounds of the slab's overhangs and the haunch follow the section, the
    // beam's position and the haunch: the basis a table is made on.
    enum EInput : int32_t {
        IN_NETFACTOR = 1,
        IN_SPAN,
        IN_HC1,
        IN_S1,
        IN_S0,
        IN_HAUNCHHC2,
        IN_HAUNCHB0,
        IN_USE,
        IN_CONS,
        IN_TOTAL,
        IN_ROWS,
        IN_NV,
        IN_SPACING,
    };
    struct SRuleBasis {
        double bf = 0.0;            // top flange width
        double b1 = 0.0;            // the section's b1
        bool edge = false;          // an edge beam
        bool haunch = false;        // a haunch under a cast slab
        double b0 = 0.0, hc2 = 0.0; // the haunch's top width and height
        int32_t rows = 0;           // stud rows across the beam
        bool userNv = false;        // the engineer's stud capacity
    };
    static CRuleTable Rules(const SRuleBasis& basis);
    // The basis of the design's own data.
    SRuleBasis RuleBasis() const;
    const CRuleTable& InputRules() const override;
    bool InputValue(int32_t field, double& value) const override;
    CString SectionRefusal() const override;
    // Why the inputs cannot be designed: no concrete or one without
    // strength, a load or load factor that is negative, not finite or too
    // large, else the first broken rule; empty when they can.
    CString InputRefusal() const override;

    // The effective-width excerpt and the stud excerpt of the tool's pages.
    void OutputFirst(COutput* out);
    void OutputSecond(COutput* out);
    // Replaces rows by a copy of Results.
    void ExportResult(CResultInfos& rows) const;
    // The cross-section drawing; kind 2 dimensions the studs, any other the
    // effective widths.
    CPtr<CGraph> GetGraph(bool unused, bool preview, int kind) const;

    // The deck and concrete, fetched from the project's libraries (deck 49,
    // concrete "C25", else the libraries' defaults) when empty.
    CPtr<CSPlate>& GetSPlate() const;
    void SetSPlate(const CPtr<CSPlate>& plate);
    CPtr<CMatConcrete>& GetMat() const;
    void SetMat(const CPtr<CMatConcrete>& mat);

    // The record, without version; the concrete and deck by identifier. It
    // ends with the stud capacity; an older record without it takes the
    // computed one, the engineer's flag cleared. Every stored member is
    // compared, section, concrete and deck by identity.
    template <class V>
    static void StoredMembers(V& v);
    void Load(CStream& ar) override;

    CPtr<CSecBase> Section;
    mutable CPtr<CSPlate> SPlate;
    mutable CPtr<CMatConcrete> Mat;
    CReal LiveLoad = 2.0;
    CReal DeadFactor = 1.2;
    CReal DeadQuasiFactor = 1.0;
    CReal DeadLoad = 5.0;
    CReal LiveFactor = 1.4;
    CReal LiveQuasiFactor = 0.5;
    CReal ConsLiveLoad = 3.0;
    CReal ConsLiveFactor = 1.4;
    CReal ConsLiveQuasiFactor = 0.5;
    CReal ConsDeadLoad = 5.0;
    CReal ConsDeadFactor = 1.2;
    CReal ConsDeadQuasiFactor = 1.0;
    CReal HaunchWidth = 320.0;
    CReal HaunchHeight = 60.0;
    CReal S1 = 3000.0;
    CReal S0 = 3000.0;
    CReal Span = 6000.0;
    CReal SlabThick = 150.0;
    int32_t UseDefLimit = 400;
    int32_t ConsDefLimit = 250;
    int32_t TotalDefLimit = 250;
    int32_t HasHaunch = 0;
    int32_t SlabType = 0;  // 0 cast in place, 1 on a profiled deck
    int32_t DeckDir = 0;   // 1 ribs perpendicular to the beam
    int32_t IsMidBeam = 1; // 0 edge beam
    int32_t Reserved = 0;
    int32_t TempSupport = 0;
    int32_t UserNv = 0;
    CReal Nv = 0.0; // N; the user's or the last computed capacity
    CReal NetFactor = 0.95;
    CPinnailGroup PinGroup;
    CBanBar TopBar;
    CBanBar BottomBar;
    CString PinMessage;
    CResultInfos Results;
    mutable CPtr<CGraph> Graph;

protected:
    void OutputHead() override;
    void OutputMainInfo(bool full, COutput* out);
    void OutputLoad(COutput* out);
    void OutputPin(COutput* out);

    // The effective width b0 + b1 + b2; with a writer, its derivation.
    CReal GetBe(CReal& b1, CReal& b2, COutput* out, bool wrap) const;

    CReal GetNv(COutput* out);
    CReal GetNr(COutput* out) const;
    CReal PinRowDesign(const CReal& ratio);
    CReal PinCal();
    // The demand on the studs of one shear span over their capacity, the
    // ratio of the stud row, without a row or a book line.
    CReal StudRatio();
    bool IsPartLink(COutput* out);

    bool LimitCheck();
    // The plastic moment capacity of the composite section for full or
    // partial shear connection; with a writer, its derivation and ratio.
    CReal BendCapacity(const CReal& M, bool partial, COutput* out);
    bool DefCheck();
    // The deflection check's steps: its inputs and the two combinations'
    // deflections, the use-stage row (its deflection returned) and the total
    // row.
    struct SDeflection;
    SDeflection DeflectionInputs();
    double UseStageDeflectionRow(const SDeflection& d);
    void TotalDeflectionRow(const SDeflection& d, double w);
    bool ConsCheck();
    // The construction stage's steps: its values (the governing load and its
    // effects, the ratios, the bare beam's stability), its rows, and its book
    // in its order: loads, local stability, normal stress, overall
    // stability, shear stress, deflection.
    struct SConsStage;
    void ConsStageValues(SConsStage& c) const;
    void ConsStageRows(SConsStage& c);
    void BookConsLoads(const SConsStage& c, COutput* out) const;
    void BookConsLocalStability(const SConsStage& c, COutput* out) const;
    void BookConsStrength(const SConsStage& c, COutput* out) const;
    void BookConsOverallStability(SConsStage& c, COutput* out) const;
    void BookConsShear(const SConsStage& c, COutput* out) const;
    void BookConsDeflection(const SConsStage& c, COutput* out) const;
    // The interface shear rows; false when one fails. studsPass: every row a
    // stud can change passes (the bar rows of a slab without bars, and the
    // slab plane's bar ratio, which no stud enters, left aside).
    bool FaceShearCheck(bool* studsPass = nullptr);
    bool CheckPin(bool full);

    void GenGraph(bool unused, bool preview, int kind) const;
    bool InitGraph(bool unused, bool preview) const;
    // The steps of GenGraph in its order, over the sizes they share: the
    // steel section as one block; the slab's outline (a deck's ribs run to
    // whole pitches on a side narrower than its half spacing); the spacing,
    // flange, width and stud row dimensions; the slab, haunch and deck
    // lines; the studs across the beam; the slab bars as filled strips.
    struct SComDrawing;
    void DrawSteelBlock(bool preview) const;
    void LaySlabOutline(SComDrawing& c) const;
    void DrawDimensions(const SComDrawing& c, int kind) const;
    void DrawSlab(const SComDrawing& c) const;
    void DrawStuds(const SComDrawing& c) const;
    void DrawSlabBars(const SComDrawing& c) const;

    // ------------------------------------------------- shared helpers
    // The effective width without its derivation.
    CReal Be() const;
    // The concrete's design compressive strength; 0 without a concrete.
    CReal Fc() const;
    // The interface shear of one shear span, min(A·f, b_e·h_c1·f_c); inSlab
    // tells whether the steel governs (the plastic axis in the slab).
    CReal InterfaceShear(bool* inSlab = nullptr) const;
    // The rib height of the deck for a deck slab, else 0.
    CReal DeckHeight() const;
    // The depth between steel top and slab underside: the deck's rib height,
    // the haunch height or 0.
    CReal SlabGap() const;
    // Appends a row (item, value, limit, verdict, first key, line kind) and
    // returns its verdict; a heading row has only its item.
    bool AddRow(const char* item, const CString& value, const CString& limit, bool passed, int key1, int kind = 0);
    void AddHeading(const char* item, int key1);
    // The check runs after the stud arrangement is fixed, in their order.
    void RunChecks();
    // When the inputs are refused: the rows become one failing row with the
    // reason, which the book shows and, when say is set, the message sink;
    // true then.
    bool Refuse(bool say = true);
    // The slab underside's lever-arm variant: "" without gap, "p" deck,
    // "c2" haunch.
    const char* GapSymbol() const;

private:
    mutable CRuleTable m_Rules; // the table of the data InputRules last saw
};

extern template class TStoredDesign<CComBeamDesign, CMemDesign>;

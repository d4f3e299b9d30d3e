// What the column bases set in concrete (embedded and encased) hold and do
// alike: the column of a shape with its extra flange welds, the studs on
// its faces, the main bars and stirrups around it, the concrete it stands
// in and the embedment depth; the welds of column to plate, the elements'
// planes and the head of the basic book.
#pragma once

#include <functional>

#include "BarGroup.h"
#include "BaseColumnShapes.h"
#include "Hoop.h"
#include "LinkColumn.h"
#include "PinnailGroup.h"

class CLinkConcreteColumn : public CLinkColumn {
public:
    CLinkConcreteColumn(const CLinkConcreteColumn&) = delete;
    ~CLinkConcreteColumn() override;

    void SetOutput(COutput* out) override;
    void GetViews(bool& left, bool& front, bool& below, bool& extra) const override;
    CReal GetColumnDrawLength() const override;
    // The planes and beams of plate, column, welds, studs and bars; the
    // welds linked to the plate as the weld type and the shape have them.
    void InitEles() override;
    // The studs' values, then those of every column base.
    bool InputValue(int32_t field, double& value) const override;

    // The start of the refusal when no bars of the library carry the pull
    // with the moments; the bars' ratio follows.
    static const char* const kTensionFailure;

    // The concrete the column stands in: the library's default on first use.
    CPtr<CMatConcrete> GetBeamConcrete() const;
    void SetBeamConcrete(const CPtr<CMatConcrete>& con);

    CPinnailGroup& Studs() { return m_Studs; }
    const CPinnailGroup& Studs() const { return m_Studs; }
    CBarGroup& MainBars() { return m_MainBars; }
    const CBarGroup& MainBars() const { return m_MainBars; }
    CHoop& Stirrups() { return m_Stirrups; }
    const CHoop& Stirrups() const { return m_Stirrups; }
    const CReal& GetEmbedDepth() const { return m_EmbedDepth; }
    void SetEmbedDepth(const CReal& d) { m_EmbedDepth = d; }
    CWeldButt* GetFlangeWeld3() const { return m_pFlangeWeld3; }
    CWeldButt* GetFlangeWeld4() const { return m_pFlangeWeld4; }

protected:
    // Studs, main bars (given as the base gives them) and stirrups are the
    // elements after the column base's; the joint is rigid, its rods
    // detailing rods.
    explicit CLinkConcreteColumn(CBarGroup::EInputKind barInput);
    // The column-base part, the concrete and the embedment; never the
    // pointers to the types' own elements.
    void CopyConcrete(const CLinkConcreteColumn& other);
    // The column-base parts, the very same concrete and the embedment.
    bool SameConcrete(const CLinkConcreteColumn& other) const;

    // The column of the type by its shape: the column, the extra flange
    // welds and the studs' faces follow it.
    void SetShape(CBaseColumnShape* shape);
    // The column's welds on the plate, at the fillet's present leg.
    void LayColumnWelds();
    // Whether the column's shape puts studs on all four faces.
    bool FourFaceStuds() const { return m_pShape && m_pShape->StudsOnFourFaces(); }
    // Whether the studs stand on all four faces.
    bool BothStudDirections() const { return m_Studs.GetInsPtNum() > 2; }
    // The type's own rules, the studs' columns, then every column base's.
    CRuleTable ConcreteRules(const CRuleTable& own) const;
    // The column base's lines, the concrete, the embedment and the studs.
    void OutputConcreteBasic();

    // The concrete's library identifier as stored, 0 for none.
    int64_t ConcreteId() const;
    // The concrete of a stored identifier; a missing identifier, or one of
    // another material, keeps the concrete.
    void LoadConcrete(int64_t id);
    // The main bars under the moments' sizes mx (against the faces normal
    // to y) and my, with the column's pull when it pulls, then their
    // detailing; bars without a scheme fail their own row.
    void CheckMainBars(const CReal& mx, const CReal& my);
    // Under a pull, bars that carry it with the moments' sizes, each scheme
    // of the library (or the fixed one) with its counts for the pull's
    // moments, then middle bars added to a failing face while the
    // detailing holds; the least steel wins. False, the bars kept and the
    // refusal naming the bars' least ratio, when none carries it.
    bool DesignBarsForPull(const CReal& mx, const CReal& my);
    // The bars' rows and lines of each direction under the pull T, N.
    void CheckBarsUnderPull(double T, double mx, double my);
    // The concrete under the plate: |N| over the plate in compression; a
    // column in tension presses nothing.
    void CheckBed();
    // The failing row, with its book line, of bars or stirrups the check
    // needs that have no scheme: nothing of them is checked.
    void AddUnplacedRow(const CLEle& e, const char* item);
    // The studs of one direction (0 x, 1 y): the column's depth and
    // flange thickness across it and the shear they take.
    struct SStudRun {
        double h = 0.0, t = 0.0;
        CReal V;
    };
    // The book line of a direction's stud shear, as the type derives it.
    using StudShearLine = std::function<void(COutput&, int dir, const SStudRun&)>;
    // The studs' heading row and book heading; for each direction with
    // studs its sizes, its shear line and the studs' check under its shear
    // (the y faces without studs say so); then the studs' detailing over
    // the widths bx and second.
    void CheckStuds(const SStudRun (&runs)[2], const CReal& ecfc, double bx, double second, const StudShearLine& line);
    // The rows of a direction's studs that the embedment holds at the
    // stud's spacing; -1 without a stud or spacing.
    int StudRowsThatFit(int dir) const;
    // Under tension the studs hold the column down: each studded face
    // takes an equal share of |N| beside the moment's flange force; 0
    // under compression.
    CReal StudUplift() const;
    // Each direction's layout brought within its column: no more rows than
    // the embedment holds, columns at least four diameters apart and no
    // more than the face (bx across X, by across Y) holds.
    void FitStuds(double bx, double by);
    // The columns of a direction's studs that the face's width B holds at
    // their distance with the least edge distance left at both sides; -1
    // without a stud.
    int StudColsThatFit(int dir, double B) const;

    // Where the parts stand, mm above the foundation's top (the encased
    // plate's top face is the level 0).
    struct SLevels {
        // The axis end below which the column is turned up.
        double turnUpLimit = 0.0;
        double plateBottom = 0.0;
        // Whether the column's parts start on the plate's top face.
        bool partsOnPlate = false;
        double studLevel = 0.0;
        double rodLength = 0.0;
        // What the main bars' anchorage stops short of the rods by.
        double barAnchorShort = 0.0;
        double barLevel = 0.0;
    };
    // The column turned up on the plate with its welds in use, then plate,
    // rods, studs, main bars and stirrups placed at the levels.
    void GenerateConcrete(const SLevels& levels);
    // The type's own parts placed once the column's welds are in use.
    virtual void PlaceColumnParts() {}

    // How the share of the axial force between butt and fillet welds is
    // booked.
    struct SWeldBook {
        // The unit of the areas.
        const char* areaUnit = "cm";
        bool tabbedSum = false;
        // What takes the column's moments and shears when the welds take
        // N alone: the embedded part or the encasement.
        const char* carrier = "";
    };
    // The welds of column to plate, as the weld type has them: flange butt
    // welds alone under all five forces, butt and fillet welds sharing |N|
    // by their areas, a fillet weld alone under |N|.
    void CheckWelds(const SWeldBook& book);
    // The fillet weld's share of |N|: all of it alone, else its part by the
    // welds' areas at its present leg. The check and the design both take
    // it, so that the leg designed is one the check accepts.
    CReal FilletShareOfN();
    // The fillet's leg, within the limits of GB 50017-2003 8.2.7, laid out
    // on the column's lines under its share of |N|; true without a fillet
    // in use. False when no leg carries it.
    bool DesignColumnFillet();
    // The line that says the welds take |N| alone and what takes the rest.
    void WriteWeldTakesNAlone(COutput& out, const SWeldBook& book) const;

    CPinnailGroup m_Studs;
    CBarGroup m_MainBars;
    CHoop m_Stirrups;
    mutable CPtr<CMatConcrete> m_BeamConcrete;
    CBaseColumnShape* m_pShape = nullptr;
    CWeldButt* m_pFlangeWeld3 = nullptr;
    CWeldButt* m_pFlangeWeld4 = nullptr;
    CReal m_EmbedDepth = 1500.0;
};

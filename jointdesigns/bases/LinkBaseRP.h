// The encased rigid column base ("Link.Base.RP"): the steel column stands
// on a base plate held by detailing rods, its foot encased in reinforced
// concrete up to the embedment depth, with studs on its faces and a cage of
// main bars and stirrups around it; the concrete reaches beyond the column
// by an encasement thickness on each of its four sides. The H, box and
// cross types give the column end and, with four flanges, two more flange
// butt welds. Flange butt welds alone carry all five forces; with a fillet
// weld the welds share the axial force, and shear and moments go to the
// encasement.
#pragma once

#include "LinkConcreteColumn.h"

class CLinkBaseRP : public CLinkConcreteColumn {
    QD_DECLARE_LINK(CLinkBaseRP)

public:
    // The encasement's widths beyond the column and the embedment.
    enum EInput : int32_t { IN_H1 = 11, IN_H2, IN_B1, IN_B2, IN_EMBED };

    CLinkBaseRP();
    CLinkBaseRP(const CLinkBaseRP&) = delete;
    // The column-base part and the encased values; never the pointers to the
    // types' own welds.
    CLinkBaseRP& operator=(const CLinkBaseRP& other);
    ~CLinkBaseRP() override;
    // The column-base parts, the very same encasement concrete and the
    // values.
    bool operator==(const CLinkBaseRP& other) const;

    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    // The welds of column to plate, the concrete under the plate, the studs,
    // the main bars and the shear of the encasement; 1 when every row
    // passes.
    int RunCheck() override;
    void Generate() override;
    // Depth, weld, plate, encasement, stirrups, studs and bars, then the
    // full check: a design whose own check fails is a failure, with the
    // message of the weld or stud that could not be sized, else one naming
    // the first failing row.
    bool SizeElements() override;
    // The refusal words of each design step and the rows of the part it
    // sizes: the studs of a direction, stirrups, bars, the column's welds,
    // the plate.
    SRowOfPart RowsOfRefusal(const CString& words) override;
    void OutputBasic() override;
    void SetDefaultForce() override;
    void DrawMain(const CPtr<CGraph>& graph, int mode, int view) override;
    void DrawText(const CPtr<CGraph>& graph, int mode, int view) override;
    // The encasement's widths and the embedment, as the basic page has them.
    static const CRuleTable& EncasedRules();
    // Those, the studs' columns, then the rules of every column base.
    CRuleTable InputRules() const override;
    bool InputValue(int32_t field, double& value) const override;

    // The embedment raised to three times the larger column depth, in whole
    // 100 mm, when it is less.
    bool EnsureEmbedDepth();

    // The design shear of the encasement in one direction: |V|, and under
    // tension |V| + 0.4 |N|, since the tension raises the demand whatever
    // the sign of V.
    static CReal EncasedShear(const CReal& V, const CReal& N);
    // The shear on the studs of a direction (0 x, 1 y): the column moment
    // with the shear's moment over the encasement down to 150 mm above the
    // plate, |M| + |V|·(d − 150), over the lever between the flanges.
    CReal StudShear(int dir) const;

    const CReal& GetEncaseX1() const { return m_EncaseX1; }
    const CReal& GetEncaseX2() const { return m_EncaseX2; }
    const CReal& GetEncaseY1() const { return m_EncaseY1; }
    const CReal& GetEncaseY2() const { return m_EncaseY2; }
    void SetEncase(const CReal& x1, const CReal& x2, const CReal& y1, const CReal& y2)
    {
        m_EncaseX1 = x1;
        m_EncaseX2 = x2;
        m_EncaseY1 = y1;
        m_EncaseY2 = y2;
    }

    static const char* const kShearFailure;
    static const char* const kStudXFailure;
    static const char* const kStudYFailure;
    static const char* const kBarFailure;

protected:
    // The column of a concrete type, its elements appended after the nine
    // of the encased base: its member end is the column, its extra welds
    // the third and fourth flange welds, its faces carry the studs; it
    // links, turns up and lays out what depends on its shape.
    void UseShape(CBaseColumnShape* shape);

private:
    // The level of the studs' first row above the plate.
    static constexpr double kStudLevel = 50.0;

    // The column's sizes in x (direction 0) and y (direction 1).
    struct SSizes {
        double hx = 0.0, bx = 0.0, tx = 0.0, hy = 0.0, by = 0.0, ty = 0.0;
    };
    SSizes ColumnSizes() const;
    // The book line of the studs' shear of a direction (0 x, 1 y).
    void WriteStudShear(COutput& o, int dir, const SStudRun& run) const;
    // Raises the encasement to what plate, covers and studs need.
    void DesignEncasement(const SSizes& s);
    // The design between the rod layouts of the shape.
    bool DesignEncased();
    void DrawPlanText(CGraph& graph, double h);
    void DrawElevationText(CGraph& graph, double h);
    // The encasement's faces in the plan (the left and right ones also in
    // the elevation).
    void EncasementFaces(double& xL, double& xR, double& yB, double& yT) const;

    CReal m_EncaseX1 = 180.0;
    CReal m_EncaseX2 = 180.0;
    CReal m_EncaseY1 = 180.0;
    CReal m_EncaseY2 = 180.0;
};

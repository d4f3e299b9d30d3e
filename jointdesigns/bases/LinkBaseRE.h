// The embedded rigid column base ("Link.Base.RE"): the steel column stands
// in a reinforced-concrete foundation beam down to the embedment depth, on
// a base plate on a 50 mm bed, with studs on its faces, main bars and
// stirrups around it and a stiffening plate below the beam's top face. The
// H, box and cross types give the column end, the stiffening plate and,
// with four flanges, two more flange welds.
#pragma once

#include "LinkConcreteColumn.h"

class CGMani;
class CLEleLayer;

class CLinkBaseRE : public CLinkConcreteColumn {
    QD_DECLARE_LINK(CLinkBaseRE)

public:
    enum EInput : int32_t {
        IN_SHEAR_X = 11,
        IN_SHEAR_Y,
        IN_STIFFENER_DEPTH,
        IN_STIFFENER_OVER_EMBED, // the stiffener's depth beyond the embedment
        IN_EMBED,
    };

    CLinkBaseRE();
    CLinkBaseRE(const CLinkBaseRE&) = delete;
    // The column-base part and the embedded values; never the pointers to
    // the types' own elements.
    CLinkBaseRE& operator=(const CLinkBaseRE& other);
    ~CLinkBaseRE() override;
    // The column-base parts, the very same beam concrete and the values.
    bool operator==(const CLinkBaseRE& other) const;

    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    // The welds of column to plate, the concrete under the plate, the
    // foundation beam, the studs and the main bars; 1 when every row passes.
    int RunCheck() override;
    // With a column shape: the column turned up and standing on the plate,
    // its welds in use, the stiffener placed; then the shared geometry.
    void Generate() override;
    void InitEles() override;
    // Embedment depth (and beam concrete), fillet weld, base plate, studs
    // and main bars; false with the message of the last step that failed.
    bool SizeElements() override;
    void OutputBasic() override;
    void SetDefaultForce() override;
    void DrawMain(const CPtr<CGraph>& graph, int mode, int view) override;
    void DrawText(const CPtr<CGraph>& graph, int mode, int view) override;
    // The foundation beam's shear areas, the stiffener's depth within the
    // embedment and the embedment, as the basic page has them.
    static const CRuleTable& EmbeddedRules();
    // Those, the studs' columns, then the rules of every column base.
    CRuleTable InputRules() const override;
    bool InputValue(int32_t field, double& value) const override;

    // The foundation beam's shear under the column's bearing couple and the
    // concrete's bearing against the flange, in x and in y; 1 when every
    // ratio passes, else 0. A ratio that cannot be formed (no shear area,
    // the bearing resultant at or below 3d/4) fails.
    virtual CReal CheckFoundationBeam();
    // The least embedment from 0.03 h rounded up to 100 mm, in steps of 100
    // up to 5 h; failing that, with the first passing library concrete of
    // C25 and above. False when none passes.
    bool DesignEmbedDepth();
    // The bearing pressure |N| / (Lx Ly) under the plate and the panel a, b
    // of the least plate thickness; 0 without a panel of the column's shape.
    virtual CReal CheckMinPlateThickness(CReal& /*a*/, CReal& /*b*/) { return 0.0; }

    CLinkBanRect* GetStiffenerPlate() const { return m_pStiffener; }
    const CReal& GetStiffenerDepth() const { return m_StiffenerDepth; }
    void SetStiffenerDepth(const CReal& d) { m_StiffenerDepth = d; }
    const CReal& GetShearAreaX() const { return m_ShearAreaX; }
    const CReal& GetShearAreaY() const { return m_ShearAreaY; }
    void SetShearAreas(const CReal& x, const CReal& y)
    {
        m_ShearAreaX = x;
        m_ShearAreaY = y;
    }
    void SetSpareLength(const CReal& l) { m_SpareLength = l; }
    int GetSplitPanel() const { return m_nSplitPanel; }
    void SetSplitPanel(int on) { m_nSplitPanel = on; }

    static const char* const kDepthFailure;
    static const char* const kStudXFailure;
    static const char* const kStudYFailure;
    static const char* const kBarFailure;
    static const char* const kStiffenerFailure;

    // The stiffener at the embedment's top under the concrete's bearing in
    // each direction it stiffens: σ over its strip b_e,s across the
    // pressed face b_f, less the web strip b_e,w, on its section across
    // the force, and the fillet welds it takes that force from the pressed
    // face through; the rows keyed to it, false when one fails.
    bool CheckTopStiffener();
    // Its thickness from the present up in whole millimetres until that
    // check passes; the rows and the book stay as they were.
    bool DesignTopStiffener();

protected:
    // A type's construction: the shape's column end, the stiffener with
    // its points and the shape's extra welds appended in record order, the
    // links set, the shear areas from the section, then the default
    // forces and the first design.
    void BuildShaped(CBaseColumnShape& shape, CLinkBanRect& stiffener, int stiffenerPoints);
    // The heading of the least plate thickness and the mean bearing
    // pressure |N| / (Lx Ly) under the plate; 0 for a plate of no area.
    CReal MeanPlatePressure();
    // The shear areas of the foundation beam from the section's bounding
    // rectangle H × B: (B + 360)(250 + H/2) − BH/2 in x, (H + 360)(250 +
    // B/2) − BH/2 in y.
    void SetShearAreasFromSection();
    // The type's stiffener at the level z; the axis end below which the
    // column is turned up.
    virtual void PlaceStiffener(double /*z*/) {}
    // The stiffener across the bearing force of direction dir (0 along x,
    // 1 along y) on the pressed side: its width there (0 where it takes
    // none), in how many plates, and whether they are fillet-welded to the
    // pressed face on both sides along that width.
    struct SStiffenerAcross {
        double width = 0.0;
        int plates = 1;
        bool fillets = false;
    };
    virtual SStiffenerAcross StiffenerAcross(int /*dir*/) const { return {}; }
    // The thickness the type's layout lays the stiffener at, which its
    // design starts from; 0 where the layout keeps the plate's own.
    virtual CReal StiffenerLaidThickness() const { return 0.0; }
    void PlaceColumnParts() override;
    virtual double TurnUpLimit() const { return 0.0; }
    void SetStiffenerPlate(CLinkBanRect* plate) { m_pStiffener = plate; }

private:
    // The studs on the column faces and their detailing.
    void CheckStuds(bool twoDirections);
    // The main bars under the moments at the stirrups' level.
    void CheckBars();
    void MainBarMoments(CReal& mx, CReal& my) const;
    // The texts of the left view and of the plan, h the text unit.
    void DrawLeftText(CGraph& graph, CLEleLayer& layer, double h);
    void DrawPlanText(CGraph& graph, CLEleLayer& layer, double h);

    // The concrete's bearing against the column in direction dir with a
    // stiffener ts thick: the section's figures that direction reads, the
    // forces, the strips b_e,s and b_e,w and the bearing stress σ.
    struct SBearing {
        double hc = 0.0, bf = 0.0, tf = 0.0, tw = 0.0, r = 0.0;
        double d = 0.0, ds = 0.0, ts = 0.0, V = 0.0, M = 0.0;
        bool noV = true;
        double h0 = 0.0, bes = 0.0, bew = 0.0, sigma = 0.0;
    };
    SBearing BearingOf(int dir, const CReal& ts) const;
    // The stiffener's fillets on the pressed face tPressed thick under its
    // force P, laid at their least leg; their rows keyed to it, under the
    // direction's label. Whether they hold.
    bool CheckTopStiffenerWelds(CLinkBanRect& plate, const SStiffenerAcross& shape, double tPressed, double P,
                                const char* label);
    // One direction of the foundation-beam check; false when a ratio fails.
    bool CheckBeamDirection(int dir, const CString& label, bool first, const CReal& ts);

    CLinkBanRect* m_pStiffener = nullptr;
    CReal m_StiffenerDepth = 50.0;
    int32_t m_nSpareInt = 0;
    int32_t m_nSplitPanel = 0;
    CReal m_SpareLength = 800.0;
    CReal m_ShearAreaX = 0.0;
    CReal m_ShearAreaY = 0.0;
};

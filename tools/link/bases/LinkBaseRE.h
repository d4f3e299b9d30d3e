// The embedded rigid column base ("Link.Base.RE"): the steel column stands
// in a reinforced-concrete foundation beam down to the embedment depth, on
// a base plate on a 50 mm bed, with studs on its faces, main bars and
// stirrups around it and a stiffening plate below the beam's top face. The
// H, box and cross types give the column end, the stiffening plate and,
// with four flanges, two more flange welds.
#pragma once

#include "BarGroup.h"
#include "Hoop.h"
#include "LinkColumn.h"
#include "PinnailGroup.h"

class CLinkBaseRE : public CLinkColumn {
    QD_DECLARE_LINK(CLinkBaseRE)

public:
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

    int Check() override;
    void Generate() override;
    void InitEles() override;
    void OutputBasic() override;
    void SetDefaultForce() override;
    void SetOutput(COutput* out) override;
    void GetViews(bool& left, bool& front, bool& below, bool& extra) const override;
    CReal GetColumnDrawLength() const override;

    // The foundation beam's shear under the column's bearing couple and the
    // concrete's bearing against the flange, in x (and y when asked); 1
    // when every ratio passes, else 0. A ratio that cannot be formed (no
    // shear area, the bearing resultant at or below 3d/4) fails.
    CReal CheckFoundationBeam(bool twoDirections);

    // The foundation beam's concrete: the library's default on first use.
    CPtr<CMatConcrete> GetBeamConcrete() const;
    void SetBeamConcrete(const CPtr<CMatConcrete>& con);

    CPinnailGroup& Studs() { return m_Studs; }
    CBarGroup& MainBars() { return m_MainBars; }
    CHoop& Stirrups() { return m_Stirrups; }
    CLinkBanRect* GetStiffenerPlate() const { return m_pStiffener; }
    const CReal& GetEmbedDepth() const { return m_EmbedDepth; }
    void SetEmbedDepth(const CReal& d) { m_EmbedDepth = d; }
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

protected:
    void SetStiffenerPlate(CLinkBanRect* plate) { m_pStiffener = plate; }
    void SetExtraFlangeWelds(CWeldButt* w3, CWeldButt* w4)
    {
        m_pFlangeWeld3 = w3;
        m_pFlangeWeld4 = w4;
    }

private:
    // One direction of the foundation-beam check; false when a ratio fails.
    bool CheckBeamDirection(int dir, const CString& label, bool first, bool twoDirections, const CReal& ts);

    CPinnailGroup m_Studs;
    CBarGroup m_MainBars;
    CHoop m_Stirrups;
    CLinkBanRect* m_pStiffener = nullptr;
    CWeldButt* m_pFlangeWeld3 = nullptr;
    CWeldButt* m_pFlangeWeld4 = nullptr;
    mutable CPtr<CMatConcrete> m_BeamConcrete;
    CReal m_StiffenerDepth = 50.0;
    CReal m_EmbedDepth = 1500.0;
    int32_t m_nSpareInt = 0;
    int32_t m_nSplitPanel = 0;
    CReal m_SpareLength = 800.0;
    CReal m_ShearAreaX = 0.0;
    CReal m_ShearAreaY = 0.0;
};

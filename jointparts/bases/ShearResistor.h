// The shear key under a column base plate: two crossing plates standing in
// the foundation and the fillet weld that joins them to the plate. It takes
// the shear that friction under the plate cannot: the weld and the key's
// shear stress are checked, the weld leg designed, and the key drawn in
// elevation. Forces N, lengths mm.
#pragma once

#include "LEle.h"
#include "LinkBan.h"
#include "RuleTable.h"
#include "WeldFillet.h"

class CLinkBanSolo;

// The key's depth below the plate's underside.
struct SHEARRESISTOR_PARA {
    CReal Height = 80.0;

    virtual void Save(CStream& ar) { ar << Height; }
    virtual void Load(CStream& ar) { ar >> Height; }
    // The shear area; none for the bare record.
    virtual CReal GetA() const { return 0.0; }
    bool operator==(const SHEARRESISTOR_PARA& o) const { return Height == o.Height; }

protected:
    ~SHEARRESISTOR_PARA() = default;
};

// The cross: a longitudinal plate H long and T1 thick along y, a transverse
// plate B long and T2 thick along x, crossing at their middles.
struct SHEARRESISTOR_PARA_CORSS : SHEARRESISTOR_PARA {
    CReal H = 80.0;
    CReal B = 80.0;
    CReal T1 = 10.0;
    CReal T2 = 10.0;

    virtual ~SHEARRESISTOR_PARA_CORSS() = default;
    // Height, H, B, T1, T2.
    void Save(CStream& ar) override { ar << Height << H << B << T1 << T2; }
    void Load(CStream& ar) override { ar >> Height >> H >> B >> T1 >> T2; }
    // The longitudinal plate whole and the transverse one without the core.
    CReal GetA() const override { return H * T1 + (B - T1) * T2; }
    bool operator==(const SHEARRESISTOR_PARA_CORSS& o) const
    {
        return SHEARRESISTOR_PARA::operator==(o) && H == o.H && B == o.B && T1 == o.T1 && T2 == o.T2;
    }
    bool operator!=(const SHEARRESISTOR_PARA_CORSS& o) const { return !(*this == o); }
};

class CShearResistor : public CLEle {
    QD_DECLARE_LELE(CShearResistor)

public:
    enum EInput : int32_t {
        IN_H = 1,
        IN_B,
        IN_B_OVER_PLATE, // B beyond the base plate's width
        IN_T1,
        IN_T2,
        IN_HEIGHT,
        IN_HEIGHT_OVER_PLATE, // the height beyond the base plate's length
        IN_WELD_H,
        IN_WELD_OVER_T1, // the weld leg beyond 1.5 T1
    };

    CShearResistor() = default;
    CShearResistor(const CShearResistor& other);
    // The element part, the five dimensions and the weld.
    CShearResistor& operator=(const CShearResistor& other);
    ~CShearResistor() override;

    CString GetDesc() const override;
    // The element record, Height, H, B, T1, T2 and the weld's record.
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    bool operator==(const CShearResistor& other) const;
    bool operator!=(const CShearResistor& other) const { return !(*this == other); }

    SHEARRESISTOR_PARA_CORSS& GetParam() { return m_Para; }
    const SHEARRESISTOR_PARA_CORSS& GetParam() const { return m_Para; }
    void SetParam(const SHEARRESISTOR_PARA_CORSS& para);
    CReal GetA() const { return m_Para.GetA(); }
    // The key and its weld take the identifier.
    void SetIDs(int& id);
    CReal GetWeldH() const { return m_Weld.GetH(); }
    void SetWeldH(const CReal& h) { m_Weld.SetH(h); }
    void SetLinkBan(ILinkBan* plate) { m_Weld.SetLinkBan1(plate); }
    const CWeldFillet& GetWeld() const { return m_Weld; }
    // The base plate the key stands under, whose size bounds it and whose
    // concrete it bears on; set by the joint, neither stored nor copied.
    void SetBasePlate(const CLinkBanSolo* plate) { m_pPlate = plate; }

    // The key's sizes and weld in the shear key page's order and words.
    CRuleTable InputRules() const override;
    bool InputValue(int32_t field, double& value) const override;

    // A key and weld leg that carry the shear V: the key as it stands with
    // the smallest leg that holds, else the lightest cross of plates 10 to
    // 16 mm thick, arms and depth in 20 mm steps within the plate, that
    // holds with some leg. 0 (the key as it was) when none does.
    int AutoDesign(const CReal& V);
    // The weld along both faces of the four arms.
    void Generate();
    // The shear V bears on the concrete over the key's depth, its resultant
    // half the depth below the plate. Along each axis of the cross in turn
    // (the shear's direction is not known), the worse figure of each: the
    // weld under V and V·Height/2 (GB 50017-2003 7.1.3), the key's root
    // under the same in shear (4.1.2) and bending (4.1.1), and the bearing
    // on the concrete (fc, GB 50010-2002 4.1.4). 1 when all pass.
    int Check(const CReal& V);
    // The key in elevation (view 1) below the plate.
    void OutputGraph(const CPtr<CGraph>& graph, int n, int view, bool dashed) const override;

private:
    // The key's stresses under V along x (dir 0) or y (dir 1), N/mm².
    struct SStress {
        double tau, sigma, bearing;
    };
    SStress Stresses(double V, int dir) const;
    // The weld's stress ratio under V along dir, silently.
    double WeldRatio(double V, int dir);
    // The key's thinner plate as the weld's second plate: its leg limits
    // (GB 50017-2003 8.2.7) come from both plates.
    void AttachKeyPlate();
    // The concrete's fc; 0 without a plate or concrete.
    double Fc() const;
    // Whether every check passes, silently.
    bool Passes(double V);

    SHEARRESISTOR_PARA_CORSS m_Para;
    CWeldFillet m_Weld;
    const CLinkBanSolo* m_pPlate = nullptr;
    CLinkBanSec m_KeyPlate;
};

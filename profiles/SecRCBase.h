// The base of the steel-concrete sections: one steel section with concrete
// that encases or fills it. The section's own material is the concrete; its
// properties are those of a transformed section in concrete units, and its
// stiffnesses the concrete's moduli times those.
#pragma once

#include "SecCom.h"

class CSecRCBase : public CSecBase {
public:
    static CObj* CSecRCBaseCreate();

    // Without a steel section: such a section fails its check, draws and
    // computes nothing, and refuses to be saved or loaded.
    CSecRCBase();
    CSecRCBase(const CSecRCBase& other);
    CSecRCBase& operator=(const CSecRCBase& other);
    ~CSecRCBase() override;

    CObj* Clone() const override;
    void CopyFrom(const CObj& other) override;
    CString GetType() const override;
    CString GetDesc() const override { return CString(); }
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    bool operator==(const CSecRCBase& other) const;
    bool operator!=(const CSecRCBase& other) const { return !(*this == other); }

    void Output(COutput& out, bool detailed) override;
    // The concrete; without one, the project's default concrete is taken.
    CPtr<CMat> GetMat() const override;
    CString GetMatDesc() const override;
    CReal GetLinearWeight() override;
    CRt2D GetRt2D() const override { return CRt2D(); }
    CString GetDefaultDesc() const override { return CString("钢砼截面"); }
    bool IsBasicData() const override { return true; }
    bool CheckData(CString& msg) const override;
    void GenGraph(bool withDims, bool preview) const override;

    // The steel section, shared.
    CPtr<CSecBase> GetSec() const { return m_pSec; }
    // A steel section of the same key gives its content to this one's.
    void ReplaceSec(const CPtr<CSecBase>& sec);

    // Centroid, stiffnesses, moduli and radii of gyration.
    void OutputMechanic(COutput& out);

protected:
    bool CompSameType(const CObj& other) const override;
    void GenAdvanceData() override {}
    void GenBasicData() override {}
    void SetAdvanceDataFromBasicData(int) override {}
    void OutputBasic(COutput&) override {}
    void OutputAdvance(COutput&) override {}
    void OutputOther(COutput& out) override;
    CReal GetMechanic(int id) const override;
    // The drawing's properties, then the centroid, moduli and radii of
    // gyration of the transformed section over those the drawing gives.
    void GenMechanic() const override;

    // The heading of the steel section's report.
    virtual const char* SteelHeading() const { return "钢骨砼截面型钢具体信息:"; }
    // The moduli of the steel (Es, Gs) and of the concrete (Ec, Gc); false
    // when a material is missing.
    bool Moduli(double& Es, double& Gs, double& Ec, double& Gc) const;
    // Density of the steel's and of the concrete's material (0 when absent).
    double SteelDensity() const;
    double ConcreteDensity() const;

    CPtr<CSecBase> m_pSec;
};

#pragma once
// The foundation soil below a footing: soil layers, soil profiles (layers
// from the top down with the ground water) and the set of profiles that is
// the data of the soil library tool.

#include "ElementLib.h"
#include "LibData.h"
#include "Real.h"

class COutput;

// Units: lengths mm, fak N/mm², Es MPa, unit weights N/mm³, angles degrees.
class CSoil : public CObj {
public:
    CSoil();
    CSoil(const CSoil& other);
    CSoil& operator=(const CSoil& other);
    ~CSoil() override;

    CObj* Clone() const override;
    void CopyFrom(const CObj& other) override;
    CString GetType() const override;
    CString GetDesc() const override;
    // γ is stored before ζa.
    void Save(CStream& s) override;
    void Load(CStream& s) override;
    // The values against their physical range: what a load refuses and the
    // library editor refuses at its field.
    CValueRange Range() const;

    bool operator==(const CSoil& other) const;
    bool operator!=(const CSoil& other) const { return !(*this == other); }

    CString GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }
    CReal GetEs() const { return m_es; }
    void SetEs(const CReal& v) { m_es = v; }
    CReal GetFak() const { return m_fak; }
    void SetFak(const CReal& v) { m_fak = v; }
    CReal GetThickness() const { return m_thickness; }
    void SetThickness(const CReal& v) { m_thickness = v; }
    CReal GetAdjust() const { return m_adjust; }
    void SetAdjust(const CReal& v) { m_adjust = v; }
    CReal GetGravity() const { return m_gravity; }
    void SetGravity(const CReal& v) { m_gravity = v; }
    CReal GetSaturatG() const { return m_saturatG; }
    void SetSaturatG(const CReal& v) { m_saturatG = v; }
    CReal GetBeta() const { return m_beta; }
    void SetBeta(const CReal& v) { m_beta = v; }
    CReal GetTheta() const { return m_theta; }
    void SetTheta(const CReal& v) { m_theta = v; }
    CReal GetYitaB() const { return m_yitaB; }
    void SetYitaB(const CReal& v) { m_yitaB = v; }
    CReal GetYitaD() const { return m_yitaD; }
    void SetYitaD(const CReal& v) { m_yitaD = v; }

    void Output(COutput& out);

    static CObj* CSoilCreate();

protected:
    bool CompSameType(const CObj& other) const override;

private:
    CString m_name;
    CReal m_es;
    CReal m_fak;
    CReal m_thickness;
    CReal m_adjust;
    CReal m_gravity;
    CReal m_saturatG;
    CReal m_beta;
    CReal m_theta;
    CReal m_yitaB;
    CReal m_yitaD;
};

class CSoils : public CObj {
public:
    using SoilList = TElementList<CSoil, EElementCopy::CopyCtor>;

    // "缺省地基", no layers, no ground water.
    CSoils();
    CSoils(const CSoils& other);
    CSoils& operator=(const CSoils& other);
    ~CSoils() override;

    CObj* Clone() const override;
    void CopyFrom(const CObj& other) override;
    CString GetType() const override;
    // The profile's name.
    CString GetDesc() const override;
    void Save(CStream& s) override;
    void Load(CStream& s) override;

    // Same name, ground water and layers by value, and the very same current
    // entry: two distinct profiles never compare equal.
    bool operator==(const CSoils& other) const;
    bool operator!=(const CSoils& other) const { return !(*this == other); }

    QD_ELEMENT_LIST_OPS(CSoil, Soil, m_soils)
    bool IsAlreadyExist(const CPtr<CSoil>& p) const { return m_soils.IsAlreadyExist(p, true); }
    int64_t GetIDCounter() const { return m_soils.GetCounter(); }
    void SetIDGen(long counter) { m_soils.SetCounter(counter); }

    CString GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }
    CReal GetWaterLevel() const { return m_waterLevel; }
    void SetWaterLevel(const CReal& v) { m_waterLevel = v; }
    int IsWater() const { return m_isWater; }
    void SetIsWater(int w) { m_isWater = w; }

    // Inserts a copy of the layer after the k-th layer (k from 1 to the
    // count; the count appends); a layer bearing its identifier is
    // overwritten in place instead. k below 1 inserts nothing and gives the
    // first layer; k above the count inserts nothing and gives an empty
    // pointer.
    CPtr<CSoil> InsertSoil(const CSoil& soil, int k);
    // Moves the layer one place up or down (it becomes a new object with the
    // same identifier and data). The top layer moved up and the bottom
    // layer moved down stay where they are; an identifier that no layer
    // bears gives an empty pointer.
    CPtr<CSoil> UpWardSoil(int64_t id);
    CPtr<CSoil> DownWardSoil(int64_t id);

    // Level of the layer's lower boundary below the top, negative; 100.0
    // when no layer bears the identifier.
    CReal GetElevation(int64_t id);
    // Sum of the layer thicknesses.
    CReal GetDepth() const;
    // The first layer whose description (its key) equals the text.
    CPtr<CSoil> GetSoilByName(const CString& text) const;

    // Adds the three default layers 1 to 3 (overwriting layers that bear
    // them); layer 1 current, ground water off; setCounter sets the counter
    // to the layer count.
    void GenDefaultSoils(bool setCounter);

    void Output(COutput& out);

    static CObj* CSoilsCreate();

protected:
    bool CompSameType(const CObj& other) const override;

private:
    CPtr<CSoil> Move(int64_t id, int step);

    SoilList m_soils;
    CString m_name;
    CReal m_waterLevel;
    int32_t m_isWater = 0;
};

struct SoilsLibTraits {
    static constexpr int toolType = QD_TOOL_SOILS;
    static constexpr EElementCopy copy = EElementCopy::Clone;
    static constexpr bool posBeforeDefault = false;
    static CString NameOf(const CSoils& l) { return l.GetName(); }
};

class CSoilsLib : public TLibrarySet<CSoils, SoilsLibTraits> {
public:
    // One default profile "缺省地基" with three layers, default and current.
    CSoilsLib();
    CSoilsLib(const CSoilsLib&) = default;
    CSoilsLib& operator=(const CSoilsLib&) = default;
    ~CSoilsLib();

    // Same current entry and equal profiles position by position: two
    // distinct sets never compare equal.
    bool operator==(const CSoilsLib& other) const;
    bool operator!=(const CSoilsLib& other) const { return !(*this == other); }

    // The profile count is read before the held profiles are destroyed.
    void Load(CStream& s);

    QD_ELEMENT_LIST_OPS(CSoils, Soils, m_libs)
    CPtr<CSoils> GetDefaultSoils() const { return m_libs.GetDefault(); }
    // A new empty profile with the name under the next identifier, made
    // current.
    CPtr<CSoils> AddSoils(const CString& name);
    CPtr<CSoils> GetSoilsByName(const CString& name) const;

    void GenDefaultSoilsLib();
};

QD_ELEMENT_LIST_TEMPLATES(extern, CSoil, EElementCopy::CopyCtor);
QD_ELEMENT_LIST_TEMPLATES(extern, CSoils, EElementCopy::Clone);

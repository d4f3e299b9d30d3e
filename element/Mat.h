#pragma once
// Materials: structural steels, reinforcing bar grades and concretes, with
// their physical constants and design strengths.

#include "Obj.h"
#include "Real.h"
#include "Stream.h"
#include "String.h"
#include "ValueRange.h"

#include <cstdint>

class COutput;

// Design-code numbers of the design-code holder.
enum { QD_CODE_GB50017 = 4, QD_CODE_GB50018 = 5 };

class CMat : public CObj {
public:
    CMat(int32_t typeDetail = 0);
    CMat(const CMat& other);
    CMat& operator=(const CMat& other);
    ~CMat() override;

    virtual CReal GetG() const = 0;
    virtual void OutputOther(COutput& out) = 0;
    // The material's values against their physical range: what a load
    // refuses and the library editor refuses at its field.
    virtual CValueRange Range() const;

    // The material's section of the calculation book.
    void Output(COutput& out);

    bool operator==(const CMat& other) const;
    bool operator!=(const CMat& other) const { return !(*this == other); }

    int32_t GetTypeDetail() const { return m_typeDetail; }
    void SetTypeDetail(int32_t code) { m_typeDetail = code; }
    CString GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }
    CReal GetDensity() const { return m_density; }
    void SetDensity(const CReal& v) { m_density = v; }
    CReal GetExpand() const { return m_expand; }
    void SetExpand(const CReal& v) { m_expand = v; }
    CReal GetPoisson() const { return m_poisson; }
    void SetPoisson(const CReal& v) { m_poisson = v; }
    CReal GetE() const { return m_E; }
    void SetE(const CReal& v) { m_E = v; }

    // The record every material begins with.
    void SaveCommon(CStream& s);
    void LoadCommon(CStream& s);

protected:
    // E / (2 + 2ν).
    CReal CalcG() const;

    int32_t m_typeDetail;
    CString m_name;
    CReal m_density;
    CReal m_expand;
    CReal m_poisson;
    CReal m_E;
};

// Steel grade codes.
enum {
    QD_STEEL_Q235 = 14,
    QD_STEEL_Q345 = 15,
    QD_STEEL_Q390 = 16,
    QD_STEEL_Q420 = 17,
    QD_STEEL_HPB235 = 18,
    QD_STEEL_HRB335 = 19,
    QD_STEEL_HRB400 = 20,
    QD_STEEL_RRB400 = 21
};

class CMatSteel : public CMat {
public:
    CMatSteel();
    CMatSteel(const CMatSteel& other);
    CMatSteel& operator=(const CMatSteel& other);
    ~CMatSteel() override;

    CObj* Clone() const override;
    void CopyFrom(const CObj& other) override;
    CString GetType() const override;
    CString GetDesc() const override;
    void Save(CStream& s) override;
    void Load(CStream& s) override;
    CReal GetG() const override;
    void OutputOther(COutput& out) override;
    CValueRange Range() const override;

    bool operator==(const CMatSteel& other) const;
    bool operator!=(const CMatSteel& other) const { return !(*this == other); }

    CReal GetFy() const { return m_fy; }
    void SetFy(const CReal& v) { m_fy = v; }

    // Design strength for tension, compression and bending at thickness t
    // (mm) under a design code (4 GB 50017, 5 GB 50018), N/mm²; 0 for a grade
    // or code the tables lack.
    CReal GetF(const CReal& t, int code) const;
    // Design shear strength.
    CReal GetFv(const CReal& t, int code) const;
    // Ultimate tensile strength; the code is not used.
    CReal GetFu(const CReal& t, int code) const;
    // Design end-bearing strength.
    CReal GetFce(int code) const;

    static CObj* CMatSteelCreate();

protected:
    bool CompSameType(const CObj& other) const override;

private:
    CReal m_fy;
};

class CMatConcrete : public CMat {
public:
    CMatConcrete();
    CMatConcrete(const CMatConcrete& other);
    CMatConcrete& operator=(const CMatConcrete& other);
    ~CMatConcrete() override;

    CObj* Clone() const override;
    void CopyFrom(const CObj& other) override;
    CString GetType() const override;
    CString GetDesc() const override;
    void Save(CStream& s) override;
    void Load(CStream& s) override;
    CReal GetG() const override;
    void OutputOther(COutput& out) override;
    CValueRange Range() const override;

    bool operator==(const CMatConcrete& other) const;
    bool operator!=(const CMatConcrete& other) const { return !(*this == other); }

    CReal GetFck() const { return m_fck; }
    void SetFck(const CReal& v) { m_fck = v; }
    CReal GetFtk() const { return m_ftk; }
    void SetFtk(const CReal& v) { m_ftk = v; }
    CReal GetFc() const { return m_fc; }
    void SetFc(const CReal& v) { m_fc = v; }
    CReal GetFt() const { return m_ft; }
    void SetFt(const CReal& v) { m_ft = v; }
    CReal GetEcf() const { return m_Ecf; }
    void SetEcf(const CReal& v) { m_Ecf = v; }

    // Compressive strength by grade that the column bases use.
    CReal GetFcc() const;

    static CObj* CMatConcreteCreate();

protected:
    bool CompSameType(const CObj& other) const override;

private:
    CReal m_fck;
    CReal m_ftk;
    CReal m_fc;
    CReal m_ft;
    CReal m_Ecf;
};

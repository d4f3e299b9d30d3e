#pragma once
// Loads: the distribution types (point, line, area, temperature), the load
// (CLoad: direction, coordinate system, basic load case and distribution)
// and the load list of the member-load library (CLoads).

#include <cstdint>
#include <memory>
#include <vector>

#include "Obj.h"
#include "Pt3D.h"
#include "Ptr.h"
#include "Real.h"
#include "SharedOwner.h"
#include "StoredLists.h"

class CBLC;
class CCoord;
class COutput;
class CLoad;

// ---------------------------------------------------------------------------
// Distribution types. They carry no identifier of their own.

class CLoadType : public CObj {
public:
    ~CLoadType() override;
    CString GetDesc() const override { return CString(); }

    // The full key down to the shape ("Load.1D.Tri").
    virtual CString GetLoadType() const { return GetType(); }
    virtual CString GetLoadTypeDesc() const { return CString(); }
    // No distribution splits: both outputs stay as they are.
    virtual void Split(const CReal& pos, CPtr<CLoad>& first, CPtr<CLoad>& second) const;
    // Sets the target's values to these with the intensities times cos(angle).
    virtual void Project(const CReal& angle, CPtr<CLoad>& target) const = 0;
    virtual bool IsZero() const = 0;
};

// The shape of a line load.
class CLoad1DType : public CObj {
public:
    ~CLoad1DType() override;
    CString GetDesc() const override { return CString(); }
    virtual CString GetLoadTypeDesc() const { return CString(); }
    virtual void Split(const CReal& pos, CPtr<CLoad>& first, CPtr<CLoad>& second) const;
    virtual void Project(const CReal& angle, CPtr<CLoad>& target) const = 0;
    virtual bool IsZero() const = 0;
};

// The shape of an area load.
class CLoad2DType : public CObj {
public:
    ~CLoad2DType() override;
    CString GetDesc() const override { return CString(); }
    virtual void Project(const CReal& angle, CPtr<CLoad>& target) const = 0;
    virtual bool IsZero() const = 0;
};

class CLoad0D : public CLoadType {
public:
    CObj* Clone() const override { return new CLoad0D(*this); }
    void CopyFrom(const CObj& other) override { *this = dynamic_cast<const CLoad0D&>(other); }
    CString GetType() const override { return "Load.0D"; }
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;
    CString GetLoadTypeDesc() const override;
    void Project(const CReal& angle, CPtr<CLoad>& target) const override;
    bool IsZero() const override;
    static CObj* CLoad0DCreate() { return new CLoad0D; }

    CReal m_Q1;
    CVec3D m_D; // D1 along the element, D2 and D3 across it

protected:
    bool CompSameType(const CObj& other) const override;
};

class CLoad1DUniform : public CLoad1DType {
public:
    CObj* Clone() const override { return new CLoad1DUniform(*this); }
    void CopyFrom(const CObj& other) override { *this = dynamic_cast<const CLoad1DUniform&>(other); }
    CString GetType() const override { return "Load.1D.Uniform"; }
    void Save(CStream& ar) override { ar << m_Q1; }
    void Load(CStream& ar) override { ar >> m_Q1; }
    CString GetLoadTypeDesc() const override;
    void Project(const CReal& angle, CPtr<CLoad>& target) const override;
    bool IsZero() const override;
    static CObj* CLoad1DUniformCreate() { return new CLoad1DUniform; }

    CReal m_Q1;

protected:
    bool CompSameType(const CObj& other) const override;
};

class CLoad1DTri : public CLoad1DType {
public:
    CObj* Clone() const override { return new CLoad1DTri(*this); }
    void CopyFrom(const CObj& other) override { *this = dynamic_cast<const CLoad1DTri&>(other); }
    CString GetType() const override { return "Load.1D.Tri"; }
    void Save(CStream& ar) override { ar << m_D << m_Q1; }
    void Load(CStream& ar) override { ar >> m_D >> m_Q1; }
    CString GetLoadTypeDesc() const override;
    void Project(const CReal& angle, CPtr<CLoad>& target) const override;
    bool IsZero() const override;
    static CObj* CLoad1DTriCreate() { return new CLoad1DTri; }

    CReal m_D;  // from the start of the loaded stretch to the peak
    CReal m_Q1; // the peak

protected:
    bool CompSameType(const CObj& other) const override;
};

class CLoad1DQuad : public CLoad1DType {
public:
    CObj* Clone() const override { return new CLoad1DQuad(*this); }
    void CopyFrom(const CObj& other) override { *this = dynamic_cast<const CLoad1DQuad&>(other); }
    CString GetType() const override { return "Load.1D.Quad"; }
    void Save(CStream& ar) override { ar << m_D1 << m_D2 << m_Q1 << m_Q2; }
    void Load(CStream& ar) override { ar >> m_D1 >> m_D2 >> m_Q1 >> m_Q2; }
    CString GetLoadTypeDesc() const override;
    void Project(const CReal& angle, CPtr<CLoad>& target) const override;
    bool IsZero() const override;
    static CObj* CLoad1DQuadCreate() { return new CLoad1DQuad; }

    CReal m_D1, m_D2; // rising length at the start, falling length at the end
    CReal m_Q1, m_Q2;

protected:
    bool CompSameType(const CObj& other) const override;
};

class CLoad1D : public CLoadType {
public:
    CLoad1D();
    CLoad1D(const CLoad1D& other);
    CLoad1D& operator=(const CLoad1D& other);
    ~CLoad1D() override;
    CObj* Clone() const override { return new CLoad1D(*this); }
    void CopyFrom(const CObj& other) override { *this = dynamic_cast<const CLoad1D&>(other); }
    CString GetType() const override { return "Load.1D"; }
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;
    CString GetLoadType() const override { return m_pShape->GetType(); }
    CString GetLoadTypeDesc() const override;
    void Project(const CReal& angle, CPtr<CLoad>& target) const override { m_pShape->Project(angle, target); }
    bool IsZero() const override { return m_pShape->IsZero(); }
    static CObj* CLoad1DCreate() { return new CLoad1D; }

    void SetUniform(const CReal& q1);
    void SetTri(const CReal& d, const CReal& q1);
    void SetQuad(const CReal& d1, const CReal& d2, const CReal& q1, const CReal& q2);
    const CLoad1DType& GetShape() const { return *m_pShape; }

    CReal m_X1, m_X2; // the loaded stretch begins X1 after the start, ends X2 before the end

protected:
    bool CompSameType(const CObj& other) const override;

private:
    template <class T>
    T& Shape();
    std::unique_ptr<CLoad1DType> m_pShape;
};

class CLoad2DUniform : public CLoad2DType {
public:
    CObj* Clone() const override { return new CLoad2DUniform(*this); }
    void CopyFrom(const CObj& other) override { *this = dynamic_cast<const CLoad2DUniform&>(other); }
    CString GetType() const override { return "Load.2D.Uniform"; }
    void Save(CStream& ar) override { ar << m_Q1; }
    void Load(CStream& ar) override { ar >> m_Q1; }
    void Project(const CReal&, CPtr<CLoad>&) const override {}
    bool IsZero() const override { return true; }
    static CObj* CLoad2DUniformCreate() { return new CLoad2DUniform; }

    CReal m_Q1;

protected:
    bool CompSameType(const CObj& other) const override;
};

class CLoad2DArbitrary : public CLoad2DType {
public:
    CObj* Clone() const override { return new CLoad2DArbitrary(*this); }
    void CopyFrom(const CObj& other) override { *this = dynamic_cast<const CLoad2DArbitrary&>(other); }
    CString GetType() const override { return "Load.2D.Arbitrary"; }
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;
    void Project(const CReal&, CPtr<CLoad>&) const override {}
    bool IsZero() const override { return true; }
    static CObj* CLoad2DArbitraryCreate() { return new CLoad2DArbitrary; }

    std::vector<CReal> m_Values;

protected:
    bool CompSameType(const CObj& other) const override;
};

class CLoad2D : public CLoadType {
public:
    CLoad2D();
    CLoad2D(const CLoad2D& other);
    CLoad2D& operator=(const CLoad2D& other);
    ~CLoad2D() override;
    CObj* Clone() const override { return new CLoad2D(*this); }
    void CopyFrom(const CObj& other) override { *this = dynamic_cast<const CLoad2D&>(other); }
    CString GetType() const override { return "Load.2D"; }
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;
    CString GetLoadType() const override { return m_pShape->GetType(); }
    void Project(const CReal& angle, CPtr<CLoad>& target) const override { m_pShape->Project(angle, target); }
    bool IsZero() const override { return m_pShape->IsZero(); }
    static CObj* CLoad2DCreate() { return new CLoad2D; }

    void SetUniform(const CReal& q1);
    void SetArbitrary(const std::vector<CReal>& values);
    const CLoad2DType& GetShape() const { return *m_pShape; }

protected:
    bool CompSameType(const CObj& other) const override;

private:
    std::unique_ptr<CLoad2DType> m_pShape;
};

class CLoadT : public CLoadType {
public:
    CObj* Clone() const override { return new CLoadT; }
    void CopyFrom(const CObj& other) override { (void)dynamic_cast<const CLoadT&>(other); }
    CString GetType() const override { return "Load.T"; }
    void Save(CStream&) override {}
    void Load(CStream&) override {}
    void Project(const CReal&, CPtr<CLoad>&) const override {}
    bool IsZero() const override { return true; }
    static CObj* CLoadTCreate() { return new CLoadT; }

protected:
    bool CompSameType(const CObj&) const override { return true; }
};

// ---------------------------------------------------------------------------

// Run-time flags of a load (not stored).
class CSBase : public CObj {
public:
    CSBase() = default;
    CSBase(const CSBase&) = default;
    CSBase& operator=(const CSBase&) = default;
    ~CSBase() override;

    // The two flags only.
    bool operator==(const CSBase& o) const { return m_bExist == o.m_bExist && m_bSelected == o.m_bSelected; }
    bool operator!=(const CSBase& o) const { return !(*this == o); }

    bool GetIsExist() const { return m_bExist; }
    void SetIsExist(bool b) { m_bExist = b; }
    bool GetIsSelected() const { return m_bSelected; }
    void SetIsSelected(bool b) { m_bSelected = b; }

private:
    bool m_bExist = true;
    bool m_bSelected = false;
};

class CLoad : public CSBase {
public:
    // Direction 2, global system, no case, a zero point load.
    CLoad();
    CLoad(const CLoad& other);
    // Identifier, flags, direction and coordinate system; shares the case;
    // the distribution becomes a clone of the other's.
    CLoad& operator=(const CLoad& other);
    ~CLoad() override;

    CObj* Clone() const override { return new CLoad(*this); }
    void CopyFrom(const CObj& other) override { *this = dynamic_cast<const CLoad&>(other); }
    CString GetType() const override { return "Load"; }
    CString GetDesc() const override { return m_pType->GetDesc(); }
    void Save(CStream& ar) override;
    // The case is found by its identifier in the load-case library once the
    // libraries being read are complete.
    void Load(CStream& ar) override;
    static CObj* CLoadCreate() { return new CLoad; }

    // Direction, coordinate system, distribution and case (both without a
    // case, or both with cases that compare equal).
    bool operator==(const CLoad& other) const;
    bool operator!=(const CLoad& other) const { return !(*this == other); }
    // By distribution key: point, uniform, triangle, trapezoid, area uniform,
    // area arbitrary, then every other key.
    bool operator<(const CLoad& other) const;

    void Set(int dir, int coord)
    {
        m_nDir = dir;
        m_nCoord = coord;
    }
    void Get(int& dir, int& coord) const
    {
        dir = m_nDir;
        coord = m_nCoord;
    }
    int GetDir() const { return m_nDir; }
    void SetDir(int dir) { m_nDir = dir; }
    int GetCoordinate() const { return m_nCoord; }
    void SetCoordinate(int coord) { m_nCoord = coord; }
    CVec3D GetDirVec() const;

    CPtr<CBLC> GetBLCPtr() const { return m_pBLC; }
    void SetBLCPtr(CPtr<CBLC> blc);

    const CLoadType& GetLoadTypeObj() const { return *m_pType; }
    CString GetLoadType() const { return m_pType->GetLoadType(); }
    CString GetLoadTypeDesc() const { return m_pType->GetLoadTypeDesc(); }
    bool IsZero() const { return m_pType->IsZero(); }
    void Split(const CReal& pos, CPtr<CLoad>& first, CPtr<CLoad>& second) const { m_pType->Split(pos, first, second); }

    void Set0D(const CReal& q1, const CVec3D& pos);
    void Set1DDist(const CReal& x1, const CReal& x2);
    void Set1DUniform(const CReal& q1);
    void Set1DTri(const CReal& d, const CReal& q1);
    void Set1DQuad(const CReal& d1, const CReal& d2, const CReal& q1, const CReal& q2);
    void Set2DUniform(const CReal& q1);
    void Set2DArbitrary(const std::vector<CReal>& values);
    void SetT();

    // Filled only when the load is of that distribution (and shape).
    void Get0D(CReal& q1, CVec3D& pos) const;
    void Get1DDist(CReal& x1, CReal& x2) const;
    void Get1DUniform(CReal& q1) const;
    void Get1DTri(CReal& d, CReal& q1) const;
    void Get1DQuad(CReal& d1, CReal& d2, CReal& q1, CReal& q2) const;
    void Get2DUniform(CReal& q1) const;
    void Get2DArbitrary(std::vector<CReal>& values) const;

    // The parts of the load along the three axes of the system (the
    // element's local axes): a local load goes whole into the part of its
    // axis, a global one is projected onto each axis.
    void Decompose(const CCoord& coord, CPtr<CLoad>& x, CPtr<CLoad>& y, CPtr<CLoad>& z) const;

    // Four lines of the calculation book: case, coordinate system, direction
    // and description.
    void Output(COutput& out) const;
    // The direction's name in the load's coordinate system ("Z轴", "33轴").
    CString GetDirName() const;

protected:
    bool CompSameType(const CObj& other) const override;

private:
    template <class T>
    T& Make();

    int32_t m_nDir = 2;
    int32_t m_nCoord = 0;
    CPtr<CBLC> m_pBLC;
    std::unique_ptr<CLoadType> m_pType;
};

// The loads of the project's member-load library.
class CLoads : public CObj, public CStoredList<CLoad> {
public:
    CLoads() = default;
    // Shares the same loads; copies the identifier and the generator.
    CLoads(const CLoads& other);
    // Destroys the loads held (every holder of them is emptied), then holds
    // clones of the other's loads.
    // The last of a list and its copies to go destroys the loads for every
    // holder (the cases and elements that list them); an earlier one only
    // lets go of them.
    CLoads& operator=(const CLoads& other);
    ~CLoads() override;

    CObj* Clone() const override { return new CLoads(*this); }
    void CopyFrom(const CObj& other) override { *this = dynamic_cast<const CLoads&>(other); }
    CString GetType() const override { return "Loads"; }
    CString GetDesc() const override { return "Loads"; }
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;
    static CObj* CLoadsCreate() { return new CLoads; }

    bool operator==(const CLoads& other) const;
    bool operator!=(const CLoads& other) const { return !(*this == other); }

    // A copy of the load under the next identifier, appended.
    CPtr<CLoad> AddLoad(const CLoad& load);
    // Takes the load out of the whole model: every other holder is emptied.
    CPtr<CLoad> RemoveLoad(int64_t id);
    CPtr<CLoad> GetLoad(int64_t id) const { return Find(id); }

protected:
    bool CompSameType(const CObj& other) const override;

private:
    CSharedOwner m_Owner;
};

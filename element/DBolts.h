#pragma once
// Bolt libraries: a named library of bolts of one bolt type with the surface
// treatment of the connected steel and its friction coefficients, and the
// set of bolt libraries that is the data of the bolt library tool.

#include "DBolt.h"
#include "ElementLib.h"
#include "LibData.h"

class CDBolts : public CObj {
public:
    enum BOLT_TYPE { BOLT_A = 1, BOLT_B = 2, BOLT_C = 3, BOLT_FRICTION = 4, BOLT_BEARING = 5 };
    using BoltList = TElementList<CDBolt>;

    // A library of the bolt type, named after it; generate fills it with
    // the standard bolts. No current bolt.
    explicit CDBolts(int type = 0, bool generate = true);
    CDBolts(const CDBolts& other);
    CDBolts& operator=(const CDBolts& other);
    ~CDBolts() override;

    CObj* Clone() const override;
    void CopyFrom(const CObj& other) override;
    CString GetType() const override;
    CString GetDesc() const override;
    void Save(CStream& s) override;
    void Load(CStream& s) override;
    // The values against their physical range: what a load refuses and the
    // library editor refuses at its field.
    CValueRange Range() const;

    // Same shared bolts in order, same name and settings.
    bool operator==(const CDBolts& other) const;
    bool operator!=(const CDBolts& other) const { return !(*this == other); }

    QD_ELEMENT_LIST_OPS(CDBolt, DBolt, m_bolts)
    QD_ELEMENT_DEFAULT_OPS(CDBolt, DBolt, m_bolts)
    // True when another bolt (another identifier) has the same values.
    bool IsAlreadyExist(const CPtr<CDBolt>& p) const { return m_bolts.IsAlreadyExist(p, true); }
    int64_t GetIDCounter() const { return m_bolts.GetCounter(); }

    CString GetBoltsName() const { return m_name; }
    void SetDBoltsName(const CString& name) { m_name = name; }

    // Adds the standard bolts 12 to 30 mm under the identifiers 1, 2, 3 ...
    // (overwriting bolts that bear them); bolt 4 becomes default and current.
    void GenDBolts();

    CString GetBoltStrType() const;
    int GetBoltType() const { return m_boltType; }
    // Ordinary bolts have an untreated surface; high-strength ones at least
    // sand-blasting.
    void SetBoltType(int type);
    bool IsNormalBolt() const { return m_boltType < 4; }
    // 0 for the friction type, 1 otherwise.
    int GetResistType() const { return m_boltType == BOLT_FRICTION ? 0 : 1; }

    // Texts of a surface treatment 0 to 5; any other argument means the
    // library's own surface.
    CString GetSurface(int surface) const;
    CString GetSimpleSurface(int surface) const;
    int GetSurfaceType() const { return m_surface; }
    void SetSurface(int surface) { m_surface = surface; }

    // Friction coefficient of a steel grade code (14 to 17) under a design
    // code (4 or 5) for a surface (outside 1 to 5: the library's own).
    CReal GetFriction(int steel, int code, int surface) const;
    // index 1 to 6: Q235, Q345, Q390, Q420 under GB 50017, Q235, Q345 under
    // GB 50018.
    void SetFriction(CReal value, int index);

    int GetMatDelt(int type) const;

    void Output(COutput& out);

    static CObj* CDBoltsCreate();

protected:
    bool CompSameType(const CObj& other) const override;

private:
    CString m_name;
    int32_t m_boltType = 0;
    int32_t m_surface = 0;
    CReal m_friction[6];
    BoltList m_bolts;
};

struct DBoltLibsTraits {
    static constexpr int toolType = QD_TOOL_DBOLTS;
    static constexpr EElementCopy copy = EElementCopy::Clone;
    static constexpr bool posBeforeDefault = false;
    static CString NameOf(const CDBolts& l) { return l.GetBoltsName(); }
};

class CDBoltLibs : public TLibrarySet<CDBolts, DBoltLibsTraits> {
public:
    // The five default libraries, library 4 default and current.
    CDBoltLibs();
    CDBoltLibs(const CDBoltLibs&) = default;
    CDBoltLibs& operator=(const CDBoltLibs&) = default;
    ~CDBoltLibs();

    QD_ELEMENT_LIST_OPS(CDBolts, DBolts, m_libs)
    CPtr<CDBolts> GetDefaultDBolts() const { return m_libs.GetDefault(); }

    void GenDefaultDBoltLibs();
};

QD_ELEMENT_LIST_TEMPLATES(extern, CDBolt, EElementCopy::Clone);
QD_ELEMENT_LIST_TEMPLATES(extern, CDBolts, EElementCopy::Clone);

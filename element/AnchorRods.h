#pragma once
// Anchor-rod libraries: a named library of anchor rods (bolts of type 0) of
// one end treatment and nut arrangement, and the set of them that is the
// data of the anchor-rod library tool.

#include "DBolt.h"
#include "ElementLib.h"
#include "LibData.h"

class CAnchorRods : public CObj {
public:
    using RodList = TElementList<CDBolt>;

    // endType 0 to 4 (see GetEndStrType), nutCount 1 single nut, otherwise
    // double; generate fills it with the standard rods of the end type.
    // Named by SetDefaultName; no current rod.
    explicit CAnchorRods(int endType = 1, int nutCount = 2, bool generate = true);
    CAnchorRods(const CAnchorRods& other);
    CAnchorRods& operator=(const CAnchorRods& other);
    ~CAnchorRods() override;

    CObj* Clone() const override;
    void CopyFrom(const CObj& other) override;
    CString GetType() const override;
    CString GetDesc() const override;
    void Save(CStream& s) override;
    void Load(CStream& s) override;

    bool operator==(const CAnchorRods& other) const;
    bool operator!=(const CAnchorRods& other) const { return !(*this == other); }

    QD_ELEMENT_LIST_OPS(CDBolt, DBolt, m_rods)
    QD_ELEMENT_DEFAULT_OPS(CDBolt, DBolt, m_rods)
    bool IsAlreadyExist(const CPtr<CDBolt>& p) const { return m_rods.IsAlreadyExist(p, true); }
    int64_t GetIDCounter() const { return m_rods.GetCounter(); }

    CString GetLibName() const { return m_name; }
    void SetLibName(CString name) { m_name = name; }
    int GetEndType() const { return m_endType; }
    void SetEndType(int t) { m_endType = t; }
    int GetBoltType() const { return m_nutCount; }
    void SetBoltType(int n) { m_nutCount = n; }

    CString GetEndStrType() const;
    // "单螺母"/"双螺母" and the end type's library word.
    CString GetDefaultName() const;
    void SetDefaultName();

    // Adds two rods (Q235, then Q345) per standard diameter of the end type
    // under the identifiers 1, 2, 3 ... (overwriting rods that bear them);
    // rod 5 becomes default and current.
    void GenDBolts();

    void Output(COutput& out);

    static CObj* CAnchorRodsCreate();

protected:
    bool CompSameType(const CObj& other) const override;

private:
    CString m_name;
    int32_t m_endType = 0;
    int32_t m_nutCount = 2;
    RodList m_rods;
};

struct AnchorRodLibsTraits {
    static constexpr int toolType = QD_TOOL_ANCHORRODS;
    static constexpr EElementCopy copy = EElementCopy::Clone;
    static constexpr bool posBeforeDefault = false;
    static CString NameOf(const CAnchorRods& l) { return l.GetLibName(); }
};

class CAnchorRodLibs : public TLibrarySet<CAnchorRods, AnchorRodLibsTraits> {
public:
    // The five default libraries (end types 0 to 4), library 2 default and
    // current.
    CAnchorRodLibs();
    CAnchorRodLibs(const CAnchorRodLibs&) = default;
    CAnchorRodLibs& operator=(const CAnchorRodLibs&) = default;
    ~CAnchorRodLibs();

    QD_ELEMENT_LIST_OPS(CAnchorRods, AnchorRods, m_libs)
    CPtr<CAnchorRods> GetDefaultAnchorRods() const { return m_libs.GetDefault(); }

    void GenDefaultAnchorRodLibs();
};

// The rods' list is the bolts' (DBolts.cpp compiles it).
QD_ELEMENT_LIST_TEMPLATES(extern, CDBolt, EElementCopy::Clone);
QD_ELEMENT_LIST_TEMPLATES(extern, CAnchorRods, EElementCopy::Clone);

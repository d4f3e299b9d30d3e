#pragma once
// Load-case objects: the common base CLC and the basic load cases (dead,
// live, wind, crane, temperature, other, gravity representative value,
// horizontal and vertical earthquake) with the member loads of each.

#include <cstdint>

#include "Obj.h"
#include "Ptr.h"
#include "Real.h"

class CLoad;

// Base of every load-case object (case, case list, combination, combination
// set, library): an identifier only. Two load-case objects never differ at
// this level.
class CLC : public CObj {
public:
    CLC() = default;
    CLC(const CLC&) = default;
    CLC& operator=(const CLC&) = default;
    ~CLC() override;

    void SaveCommon(CStream& ar) const { SaveID(ar); }
    void LoadCommon(CStream& ar) { LoadID(ar); }

    bool operator==(const CLC&) const { return true; }
    bool operator!=(const CLC&) const { return false; }
};

// A basic load case: its kind's factors and the member loads it holds
// (shared with the member-load library).
class CBLC : public CLC {
public:
    typedef CPtrlist<CLoad> LoadList;
    typedef LoadList::iterator LoadIter;
    typedef LoadList::const_iterator LoadConstIter;

    // The kinds in their sort order; KIND_NONE for a key of none of them.
    enum Kind {
        KIND_DEAD = 0,
        KIND_LIVE,
        KIND_WIND,
        KIND_CRANE,
        KIND_TEMPERATURE,
        KIND_OTHER,
        KIND_GRAVITY,
        KIND_HSEISM,
        KIND_VSEISM,
        KIND_NONE
    };
    static Kind KindOf(const CString& key);
    static const char* KindKey(Kind kind);

    CBLC(const CBLC& other);
    // Copies the identifier and the load list (shared) only.
    CBLC& operator=(const CBLC& other);
    ~CBLC() override;

    CString GetDesc() const override { return CString(); }
    virtual CString GetFullDesc() const { return CString(); }
    virtual CString GetSimpleDesc() const { return CString(); }
    virtual CString GetSimpleSymbol() const { return CString(); }

    // The symbol with the index behind it when the index is not 0 ("L", "L1").
    CString GetFullSymbol() const;

    // Kind order; the index plays no part.
    bool operator<(const CBLC& other) const;
    // The same load objects in the same order.
    bool operator==(const CBLC& other) const;
    bool operator!=(const CBLC& other) const { return !(*this == other); }

    CPtr<CLoad> GetLoad(int64_t id) const;
    void AddLoad(const CPtr<CLoad>& load) { m_Loads.push_back(load); }
    void Reset() { m_Loads.clear(); }
    LoadIter GetLoadBegin() { return m_Loads.begin(); }
    LoadIter GetLoadEnd() { return m_Loads.end(); }
    LoadConstIter GetLoadBegin() const { return m_Loads.begin(); }
    LoadConstIter GetLoadEnd() const { return m_Loads.end(); }
    int GetLoadNum() const { return static_cast<int>(m_Loads.size()); }
    LoadList& GetLoads() { return m_Loads; }

    int GetIndex() const { return m_nIndex; }
    void SetIndex(int n) { m_nIndex = n; }
    bool GetIsSeism() const { return m_bSeism; }
    void SetIsSeism(bool b) { m_bSeism = b; }
    CReal GetEntryRatio() const { return m_rEntry; }
    void SetEntryRatio(const CReal& r) { m_rEntry = r; }
    CReal GetComRatio() const { return m_rCom; }
    void SetComRatio(const CReal& r) { m_rCom = r; }

    // Identifier, load identifiers, index, seismic flag and the two factors.
    // Reading finds the loads in the member-load library once the libraries
    // being read are complete.
    void SaveCommon(CStream& ar) const;
    void LoadCommon(CStream& ar);

protected:
    explicit CBLC(Kind kind);

    LoadList m_Loads;
    int32_t m_nIndex = 0;
    bool m_bSeism = false;
    CReal m_rEntry;
    CReal m_rCom;
};

// The body the objects of the load-case library share: assignment (and
// CopyFrom) copies what Base copies (for CLC the identifier only), and two
// of one class compare equal.
#define QD_LC_OBJECT(Class, Base, Key)                                                                                 \
public:                                                                                                                \
    Class& operator=(const Class& other)                                                                               \
    {                                                                                                                  \
        Base::operator=(other);                                                                                        \
        return *this;                                                                                                  \
    }                                                                                                                  \
    CObj* Clone() const override                                                                                       \
    {                                                                                                                  \
        return new Class(*this);                                                                                       \
    }                                                                                                                  \
    void CopyFrom(const CObj& other) override                                                                          \
    {                                                                                                                  \
        Base::operator=(dynamic_cast<const Class&>(other));                                                            \
    }                                                                                                                  \
    CString GetType() const override                                                                                   \
    {                                                                                                                  \
        return Key;                                                                                                    \
    }                                                                                                                  \
    static CObj* Class##Create()                                                                                       \
    {                                                                                                                  \
        return new Class;                                                                                              \
    }                                                                                                                  \
    bool operator==(const Class&) const                                                                                \
    {                                                                                                                  \
        return true;                                                                                                   \
    }                                                                                                                  \
    bool operator!=(const Class&) const                                                                                \
    {                                                                                                                  \
        return false;                                                                                                  \
    }                                                                                                                  \
                                                                                                                       \
protected:                                                                                                             \
    bool CompSameType(const CObj&) const override                                                                      \
    {                                                                                                                  \
        return true;                                                                                                   \
    }                                                                                                                  \
                                                                                                                       \
public:

// The body of one kind: its key, texts, copies and create function.
#define QD_BLC_KIND_COMMON(Class, KindValue)                                                                           \
    QD_LC_OBJECT(Class, CBLC, KindKey(KindValue))                                                                      \
    Class() : CBLC(KindValue) {}                                                                                       \
    Class(const Class&) = default;                                                                                     \
    CString GetFullDesc() const override;                                                                              \
    CString GetSimpleDesc() const override;                                                                            \
    CString GetSimpleSymbol() const override;

#define QD_BLC_KIND(Class, KindValue)                                                                                  \
    class Class : public CBLC {                                                                                        \
        QD_BLC_KIND_COMMON(Class, KindValue)                                                                           \
        void Save(CStream& ar) override { SaveCommon(ar); }                                                            \
        void Load(CStream& ar) override { LoadCommon(ar); }                                                            \
    };

// A kind with one more value (direction or temperature) behind the record.
#define QD_BLC_KIND_VALUE(Class, KindValue, Get, Set)                                                                  \
    class Class : public CBLC {                                                                                        \
        QD_BLC_KIND_COMMON(Class, KindValue)                                                                           \
        void Save(CStream& ar) override                                                                                \
        {                                                                                                              \
            SaveCommon(ar);                                                                                            \
            ar << m_rValue;                                                                                            \
        }                                                                                                              \
        void Load(CStream& ar) override                                                                                \
        {                                                                                                              \
            LoadCommon(ar);                                                                                            \
            ar >> m_rValue;                                                                                            \
        }                                                                                                              \
        CReal Get() const { return m_rValue; }                                                                         \
        void Set(const CReal& r) { m_rValue = r; }                                                                     \
                                                                                                                       \
    private:                                                                                                           \
        CReal m_rValue;                                                                                                \
    };

QD_BLC_KIND(CBLCDead, KIND_DEAD)
QD_BLC_KIND(CBLCLive, KIND_LIVE)
QD_BLC_KIND_VALUE(CBLCWind, KIND_WIND, GetDir, SetDir)
QD_BLC_KIND(CBLCCrane, KIND_CRANE)
QD_BLC_KIND_VALUE(CBLCTemperature, KIND_TEMPERATURE, GetT, SetT)
QD_BLC_KIND(CBLCOther, KIND_OTHER)
QD_BLC_KIND(CBLCGravity, KIND_GRAVITY)
QD_BLC_KIND_VALUE(CBLCHSeism, KIND_HSEISM, GetDir, SetDir)
QD_BLC_KIND(CBLCVSeism, KIND_VSEISM)

#undef QD_BLC_KIND
#undef QD_BLC_KIND_VALUE
#undef QD_BLC_KIND_COMMON

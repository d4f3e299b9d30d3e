// One bolt size of the project's bolt libraries (library tool 48) with the
// design capacities of one bolt in tension, shear and bearing; each capacity
// writes its formula line while a writer is lent to the bolt. Lengths mm,
// areas mm², strengths N/mm², forces N; the book shows kN.
#pragma once

#include "DBolts.h"
#include "LEle.h"
#include "LibRef.h"

struct DBoltRefTraits {
    using Set = CDBoltLibs;
    using Lib = CDBolts;
    using Entry = CDBolt;
    static constexpr int toolType = QD_TOOL_DBOLTS;
    static CPtr<Lib> DefaultLib(const Set& s) { return s.GetDefaultDBolts(); }
    static CPtr<Lib> LibById(const Set& s, int64_t id) { return s.GetDBolts(id); }
    static CPtr<Entry> DefaultEntry(const Lib& l) { return l.GetDefaultDBolt(); }
    static CPtr<Entry> EntryById(const Lib& l, int64_t id) { return l.GetDBolt(id); }
};

class CBolt : public TLibRefEle<DBoltRefTraits> {
    QD_DECLARE_LELE(CBolt)

public:
    CString GetDesc() const override;

    // The library (the set's default until set) and the bolt (the library's
    // default until set).
    CPtr<CDBolts> GetDBolts() const { return m_Ref.GetLib(); }
    void SetDBolts(int64_t id) { m_Ref.SetLib(id); }
    void SetDBolts(const CPtr<CDBolts>& lib) { m_Ref.SetLib(lib); }
    CPtr<CDBolt> GetDBolt() const { return m_Ref.GetEntry(); }
    void SetDBolt(int64_t id) { m_Ref.SetEntry(id); }
    void SetDBolt(const CPtr<CDBolt>& bolt) { m_Ref.SetEntry(bolt); }
    // The i-th bolt of the library in its order; nothing changes outside it.
    void SetDBoltByIndex(int i);
    // Sets the diameter of the chosen bolt record itself (shared by every
    // element that refers to it), with its effective and hole diameters;
    // nothing while no bolt was chosen or resolved.
    void Setd(int d);

    int Getd() const;
    CReal Getde() const;
    CReal Getdo() const;
    CReal GetA() const;
    CReal GetAe() const;
    CReal GetP() const;
    int GetMatGrade() const;
    CString GetMatStrGrade() const;
    int GetBoltType() const;
    int GetSurfaceType() const;
    // Friction coefficient of the library's surface for plates of the steel
    // type under the code.
    CReal GetFriction(int steelType, int code) const;

    // Design strengths by the code tables.
    CReal GetFt(int code) const;
    CReal GetFv(int code) const;
    CReal GetFc(int steelType, int code) const;
    // Tension capacity: 0.8P for friction-type bolts, Ae·ft for the others
    // (bearing-type high-strength bolts in tension count as ordinary bolts).
    CReal GetNt(int code) const;
    // Shear capacity of nv shear planes: 0.9·nv·μ·P for friction-type bolts,
    // nv·Ae·fv for bearing-type bolts with threads in the shear plane,
    // nv·A·fv otherwise.
    CReal GetNv(int nv, int steelType, bool threadsInShear, int code) const;
    // Bearing capacity against plates of total bearing thickness sumT:
    // fc·sumT·d.
    CReal GetNc(int steelType, const CReal& sumT, int code) const;
    // Ultimate strength of the seismic checks: 830 (8.8), 1040 (10.9), 0.
    CReal Get_Seismfu() const;
};

extern template class TLibRef<DBoltRefTraits>;
extern template class TLibRefEle<DBoltRefTraits>;

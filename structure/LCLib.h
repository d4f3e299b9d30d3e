#pragma once
// The load-case library of a project (the data of library tool 44): the basic
// load cases, the four combination sets, the generator of the default
// combinations with its settings, and the editor's current object.

#include <cstdint>
#include <map>
#include <vector>

#include "BLCs.h"
#include "ComLC.h"
#include "ComLCGen.h"
#include "SharedOwner.h"

// Derives the list of its combination sets.
class CLCLib : public CLC, private CStoredList<CComLCs> {
    QD_LC_OBJECT(CLCLib, CLC, "LC.LCLib")

    typedef CStoredList<CComLCs>::Iter SetIter;
    typedef CStoredList<CComLCs>::ConstIter SetConstIter;

    // The usual cases (dead, live, two wind, gravity, two horizontal
    // earthquake) and the four sets with their generated combinations.
    CLCLib();
    // Identifier, changed flag, settings, the case list (same cases), the
    // same set objects, the set generator and the current pointers; the
    // generator of the copy works on the copy. The last of a library and its
    // copies to go destroys the sets for every holder.
    CLCLib(const CLCLib& other);
    ~CLCLib() override;

    CString GetDesc() const override { return CString(); }
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    // Basic cases.
    int GetBLCNum() const { return m_BLCs.GetNum(); }
    CBLCs::Iter GetBLCBegin() { return m_BLCs.GetBegin(); }
    CBLCs::Iter GetBLCEnd() { return m_BLCs.GetEnd(); }
    CBLCs::ConstIter GetBLCBegin() const { return m_BLCs.GetBegin(); }
    CBLCs::ConstIter GetBLCEnd() const { return m_BLCs.GetEnd(); }
    bool IsContain(const CString& key) const { return m_BLCs.IsContain(key); }
    CPtr<CBLC> GetBLC(int64_t id) const { return m_BLCs.GetBLC(id); }
    CPtr<CBLC> AddBLC(const CString& key) { return m_BLCs.AddBLC(key); }
    // Removes the case from the model and every combination that used it.
    CPtr<CBLC> RemoveBLC(int64_t id);
    void GetBLCIDMap(std::map<int64_t, int64_t>& map) const { m_BLCs.GetIDMap(map); }
    void GetBLCSequence(std::vector<int64_t>& seq) const { m_BLCs.GetSequence(seq); }
    CPtr<CBLC> GetDeadLoad() const;
    CPtr<CBLC> GetGravityLoad() const;
    CPtr<CBLC> GetBLCByFullSymbol(const CString& symbol) const;
    const CBLCs& GetBLCs() const { return m_BLCs; }

    // Counts.
    int GetStaticLCTypeNum() const;
    int GetSeismLCTypeNum() const;
    int GetHSeismLCNum() const;
    int GetSeismLCNum() const;
    int GetStaticLCNum() const;

    // Combination sets.
    SetIter GetComLCsBegin() { return GetBegin(); }
    SetIter GetComLCsEnd() { return GetEnd(); }
    SetConstIter GetComLCsBegin() const { return GetBegin(); }
    SetConstIter GetComLCsEnd() const { return GetEnd(); }
    CPtr<CComLCs> GetComLCs(const CString& name) const;
    CPtr<CComLCs> GetComLCs(int64_t id) const { return Find(id); }
    CPtr<CComLCs> AddComLCs(const CString& name, int kind);

    // Generation: one kind, or (4) all four in the order basic, standard,
    // quasi-permanent, floor-beam standard.
    void GenLCs(int kind) { m_Gen.GenLCs(kind); }
    void ResetLCs(int kind);
    int GetComMethod() const { return m_Gen.GetComMethod(); }
    void SetComMethod(int n) { m_Gen.SetComMethod(n); }
    int GetIsWMinus() const { return m_Gen.GetIsWMinus(); }
    void SetIsWMinus(int n) { m_Gen.SetIsWMinus(n); }
    int GetIsEMinus() const { return m_Gen.GetIsEMinus(); }
    void SetIsEMinus(int n) { m_Gen.SetIsEMinus(n); }
    int GetIsDeadAvail() const { return m_Gen.GetIsDeadAvail(); }
    void SetIsDeadAvail(int n) { m_Gen.SetIsDeadAvail(n); }
    CReal GetDeadAvailRatio() const { return m_Gen.GetDeadAvailRatio(); }
    void SetDeadAvailRatio(const CReal& r) { m_Gen.SetDeadAvailRatio(r); }

    // The editor's current object and set.
    CPtr<CLC> GetCurLC() const { return m_pCurLC; }
    CPtr<CComLCs> GetCurComLCs() const { return m_pCurSet; }
    void SetCurBLC(int64_t id);
    void SetCurComLC(int64_t setID, int64_t comID);

    bool GetIsLCChanged() const { return m_bChanged; }
    void SetIsLCChanged(bool b) { m_bChanged = b; }

    // a * 1000 + b, and back.
    static int64_t GetCombineID(int64_t a, int64_t b) { return a * 1000 + b; }
    static void GetBreakDownID(int64_t x, int64_t& a, int64_t& b)
    {
        a = x / 1000;
        b = x - 1000 * a;
    }

private:
    int CountKinds(const char* const* keys, int n) const;

    bool m_bChanged = false;
    CLCGen m_Gen;
    CBLCs m_BLCs;
    CPtr<CLC> m_pCurLC;
    CPtr<CComLCs> m_pCurSet;
    CSharedOwner m_SetOwner; // shared by copies that hold the same sets
};

#pragma once
// Load combinations: weighted sums of basic load cases, and named sets of
// combinations of one kind (basic, standard, floor-beam standard,
// quasi-permanent).

#include <cstdint>
#include <vector>

#include "BLCs.h"
#include "FEData.h"

// One term: a factor on a basic case (shared with the library's case list).
struct CComLCTerm {
    CReal m_rFactor;
    CPtr<CBLC> m_pBLC;
};

class CComLC : public CLC {
    QD_LC_OBJECT(CComLC, CLC, "LC.ComLC")

    typedef std::vector<CComLCTerm> Terms;

    CComLC() = default;
    // Identifier, terms (the same cases) and the custom flag.
    CComLC(const CComLC&) = default;
    ~CComLC() override;

    // The combination as text: "1.20*D+1.40*L".
    CString GetDesc() const override;
    // Identifier, custom flag and the factors; the cases follow apart in the
    // relation record, once every case has been read.
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    void SaveRelation(CStream& ar, const CBLCs& blcs) const;
    void LoadRelation(CStream& ar, const CBLCs& blcs);

    void Add(const CReal& factor, const CPtr<CBLC>& blc) { m_Terms.push_back(CComLCTerm{factor, blc}); }
    void Reset() { m_Terms.clear(); }
    // Every term holds a case.
    bool Isvalid() const;
    bool IsContain(const CString& key) const;
    CString GetFullSymbol(const CString& key) const;
    CReal GetRatio(const CString& key) const;
    CString GetCustomDesc() const;
    // The sum of the cases' results weighted by the factors.
    CD6 GetD6(const CSh1D6& results) const;

    int IsCustom() const { return m_nCustom; }
    void SetIsCustom(int n) { m_nCustom = n; }
    const Terms& GetTerms() const { return m_Terms; }
    int GetTermNum() const { return static_cast<int>(m_Terms.size()); }

private:
    const CComLCTerm* FindTerm(const CString& key) const;

    Terms m_Terms;
    int32_t m_nCustom = 0;
};

class CComLCs : public CLC, public CStoredList<CComLC> {
    QD_LC_OBJECT(CComLCs, CLC, "LC.ComLCs")

    // The set kinds.
    enum { BASIC = 0, STANDARD = 1, FLOORBEAM = 2, QUASI = 3 };

    CComLCs() = default;
    // Identifier, the same combination objects, kind, name and generator.
    CComLCs(const CComLCs&) = default;
    ~CComLCs() override;

    CString GetDesc() const override { return CString(); }
    void Save(CStream& ar) override;
    // Destroys the combinations held (every holder is emptied), then reads.
    void Load(CStream& ar) override;

    void SaveRelation(CStream& ar, const CBLCs& blcs) const;
    void LoadRelation(CStream& ar, const CBLCs& blcs);

    CPtr<CComLC> GetComLC(int64_t id) const { return Find(id); }

    // Stores a clone; a combination without identifier gets the next one.
    CPtr<CComLC> AddComLC(const CComLC& c);
    // Takes the combination out of the whole model: every other holder is
    // emptied.
    CPtr<CComLC> RemoveComLC(int64_t id);
    void RemoveInvalids();
    // Removes the generated combinations; the custom ones keep their order.
    void RemoveGens();

    int GetLoadComType() const { return m_nKind; }
    void SetLoadComType(int n) { m_nKind = n; }
    CString GetName() const { return m_strName; }
    void SetName(const CString& name) { m_strName = name; }

private:
    template <class Pred>
    void RemoveIf(Pred pred);

    int32_t m_nKind = 0;
    CString m_strName;
};

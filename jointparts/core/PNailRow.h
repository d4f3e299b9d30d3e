// One headed shear stud size of the project's stud libraries (library tool
// 52) with the shear capacity of one stud in concrete.
#pragma once

#include "LEle.h"
#include "LibRef.h"
#include "PinNail.h"

// The stud link of the stud row: library 2 of the set and its current stud
// until others are set.
struct PNailRowRefTraits {
    using Set = CPinNailLib;
    using Lib = CPinNails;
    using Entry = CPinNail;
    static constexpr int toolType = QD_TOOL_PINNAILS;
    static CPtr<Lib> DefaultLib(const Set& s) { return s.GetPinNails(2); }
    static CPtr<Lib> LibById(const Set& s, int64_t id) { return s.GetPinNails(id); }
    static CPtr<Entry> DefaultEntry(const Lib& l) { return l.GetCurPinNail(); }
    static CPtr<Entry> EntryById(const Lib& l, int64_t id) { return l.GetPinNail(id); }
};

// Shear capacity of one headed stud in concrete (GB 50017-2003 11.3.1), N:
// min(0.43·As·√(Ec·fc), 0.7·As·γ·f), the first only when it is smaller
// beyond the tolerance. With a writer, the derivation.
CReal StudShearCapacity(COutput* out, int d, const CReal& As, const CReal& ecfc, const CReal& f, const CReal& gamma);

class CPNailRow : public TLibRefEle<PNailRowRefTraits> {
    QD_DECLARE_LELE(CPNailRow)

public:
    CString GetDesc() const override;

    CPtr<CPinNails> GetPinNails() const { return m_Ref.GetLib(); }
    void SetPinNails(int64_t id) { m_Ref.SetLib(id); }
    void SetPinNails(const CPtr<CPinNails>& lib) { m_Ref.SetLib(lib); }
    CPtr<CPinNail> GetPinNail() const { return m_Ref.GetEntry(); }
    void SetPinNail(int64_t id) { m_Ref.SetEntry(id); }
    void SetPinNail(const CPtr<CPinNail>& stud) { m_Ref.SetEntry(stud); }

    int GetD() const;
    CReal GetA() const;
    CReal GetS() const;
    CReal GetH() const;
    CReal GetF() const;
    CReal GetGama() const;
    int GetStandard() const;
    // "M<d>*<H>".
    CString GetName() const;
    // Shear capacity of one stud for Ec·fc of the concrete, N.
    CReal GetNv(const CReal& ecfc) const;
    // The stud's name, standard, strength and strength ratio.
    void OutputBasicInfo(COutput& out, const CString& caption) const;
};

extern template class TLibRef<PNailRowRefTraits>;
extern template class TLibRefEle<PNailRowRefTraits>;

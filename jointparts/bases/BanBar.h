// The bars of a concrete slab as a connection element: a slab scheme of a
// slab-scheme library of the project's reinforcement library tool (49),
// with room for a second scheme. It keeps only references to the library's
// records; it computes, writes and draws nothing.
#pragma once

#include "LEle.h"
#include "LibRef.h"
#include "SBLibs.h"

// The slab schemes' link: the set's default slab library, and in it the
// scheme with identifier 3, else the library's default scheme.
struct SBBanRefTraits {
    using Set = CSBLibs;
    using Lib = CSBBans;
    using Entry = CSBBan;
    static constexpr int toolType = QD_TOOL_SBLIBS;
    static CPtr<Lib> DefaultLib(const Set& s) { return s.bansLib.GetDefaultSBBans(); }
    static CPtr<Lib> LibById(const Set& s, int64_t id) { return s.bansLib.GetSBBans(id); }
    static CPtr<Entry> DefaultEntry(const Lib& l)
    {
        CPtr<Entry> e = l.GetSBBan(3);
        return e ? e : l.GetDefaultSBBan();
    }
    static CPtr<Entry> EntryById(const Lib& l, int64_t id) { return l.GetSBBan(id); }
};

class CBanBar : public CLEle {
    QD_DECLARE_LELE(CBanBar)

public:
    CBanBar() = default;
    CBanBar(const CBanBar& other);
    // The element part, the flag and the shared library and schemes.
    CBanBar& operator=(const CBanBar& other);
    ~CBanBar() override;

    CString GetDesc() const override;
    // The element record, the flag, the library's identifier, scheme 0's
    // identifier, the flag again and, only while it is set, scheme 1's.
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    // Element parts and flags equal; the very same library and schemes in
    // both slots.
    bool operator==(const CBanBar& other) const;
    bool operator!=(const CBanBar& other) const { return !(*this == other); }

    // The library; the set's default one until set.
    CPtr<CSBBans> GetSBBans() const { return m_Ref.GetLib(); }
    // By identifier: whatever the set holds under it, nothing included.
    void SetSBBans(int64_t id) { m_Ref.SetLib(id); }
    void SetSBBans(const CPtr<CSBBans>& lib) { m_Ref.SetLib(lib); }
    // Slot 0 for k = 0, slot 1 for any other k; an empty slot takes the
    // library's scheme 3 (else its default scheme) first.
    CPtr<CSBBan> GetSBBan(int k) const { return m_Ref.GetEntry(Slot(k)); }
    void SetSBBan(const CPtr<CSBBan>& scheme, int k) { m_Ref.SetEntry(scheme, Slot(k)); }
    // Looked up in the library GetSBBans gives; nothing found empties the
    // slot.
    void SetSBBan(int64_t id, int k) { m_Ref.SetEntry(id, Slot(k)); }

    // Whether the second scheme is used (and stored).
    int32_t GetTwoFlag() const { return m_nTwo; }
    void SetTwoFlag(int32_t two) { m_nTwo = two; }

    CString GetTextDesc(int /*n*/) const { return CString(); }

private:
    void LoadScheme(CStream& ar, int k);
    static size_t Slot(int k) { return k == 0 ? 0 : 1; }

    int32_t m_nTwo = 0;
    TLibRef<SBBanRefTraits, 2> m_Ref;
};

extern template class TLibRef<SBBanRefTraits, 2>;

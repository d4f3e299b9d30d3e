// The link of an element to records of the project's element libraries: one
// named library of a library set (the data of a library tool) and one or
// more entries of that library, each held as a shared pointer into the set.
// A link that holds nothing takes the defaults on first use; an identifier
// that the set no longer holds, whether set or loaded, leaves the pointer
// empty, so the defaults are taken again.
//
// Traits give the family:
//   using Set, Lib, Entry;                     the set, library and entry classes
//   static constexpr int toolType;             the library tool whose data the set is
//   static CPtr<Lib> DefaultLib(const Set&);
//   static CPtr<Lib> LibById(const Set&, int64_t);
//   static CPtr<Entry> DefaultEntry(const Lib&);
//   static CPtr<Entry> EntryById(const Lib&, int64_t);
//
// Each family's link is compiled once, in the source of the element that
// holds it: its header declares "extern template class TLibRef<Traits>;",
// and the source instantiates it, so no other source generates it again.
#pragma once

#include <array>
#include <cstdint>

#include "LEle.h"
#include "LibData.h"
#include "Ptr.h"
#include "Stream.h"

template <class Traits, size_t N = 1>
class TLibRef {
public:
    using Set = typename Traits::Set;
    using Lib = typename Traits::Lib;
    using Entry = typename Traits::Entry;

    // The project's library set; null when there is none.
    static Set* GetSet() { return GetLibData<Set>(Traits::toolType); }

    CPtr<Lib> GetLib() const
    {
        if (!m_Lib) {
            if (Set* s = GetSet())
                m_Lib = Traits::DefaultLib(*s);
        }
        return m_Lib;
    }
    void SetLib(int64_t id)
    {
        Set* s = GetSet();
        m_Lib = s ? Traits::LibById(*s, id) : CPtr<Lib>();
    }
    void SetLib(const CPtr<Lib>& lib) { m_Lib = lib; }

    CPtr<Entry> GetEntry(size_t slot = 0) const
    {
        CPtr<Entry>& e = m_Entries[slot];
        if (!e) {
            CPtr<Lib> lib = GetLib();
            if (lib)
                e = Traits::DefaultEntry(*lib);
        }
        return e;
    }
    // The entry as held, without taking the default.
    CPtr<Entry> GetHeldEntry(size_t slot = 0) const { return m_Entries[slot]; }
    void SetEntry(int64_t id, size_t slot = 0)
    {
        CPtr<Lib> lib = GetLib();
        m_Entries[slot] = lib ? Traits::EntryById(*lib, id) : CPtr<Entry>();
    }
    void SetEntry(const CPtr<Entry>& e, size_t slot = 0) { m_Entries[slot] = e; }

    // Identity of the shared records; an empty link stands for the defaults
    // it would take, so both sides are resolved first.
    bool SameLib(const TLibRef& o) const { return GetLib().get() == o.GetLib().get(); }
    bool SameEntry(const TLibRef& o, size_t slot = 0) const { return GetEntry(slot).get() == o.GetEntry(slot).get(); }
    bool operator==(const TLibRef& o) const
    {
        if (!SameLib(o))
            return false;
        for (size_t i = 0; i < N; ++i)
            if (!SameEntry(o, i))
                return false;
        return true;
    }

    // The identifiers, int64 each, after resolving the defaults (0 when the
    // project has no such library).
    void SaveLibID(CStream& ar) const
    {
        CPtr<Lib> lib = GetLib();
        ar << static_cast<int64_t>(lib ? lib->GetID() : 0);
    }
    void SaveEntryID(CStream& ar, size_t slot = 0) const
    {
        CPtr<Entry> e = GetEntry(slot);
        ar << static_cast<int64_t>(e ? e->GetID() : 0);
    }
    void LoadLibID(CStream& ar)
    {
        int64_t id = 0;
        ar >> id;
        if (ar.IsAttached()) {
            Set* s = GetSet();
            m_Lib = s ? Traits::LibById(*s, id) : CPtr<Lib>();
        }
    }
    // Looked up in the library just loaded; none left empty.
    void LoadEntryID(CStream& ar, size_t slot = 0)
    {
        int64_t id = 0;
        ar >> id;
        if (ar.IsAttached())
            m_Entries[slot] = m_Lib ? Traits::EntryById(*m_Lib, id) : CPtr<Entry>();
    }
    // The library's identifier, then the first entry's.
    void Save(CStream& ar) const
    {
        SaveLibID(ar);
        SaveEntryID(ar);
    }
    void Load(CStream& ar)
    {
        LoadLibID(ar);
        LoadEntryID(ar);
    }

private:
    mutable CPtr<Lib> m_Lib;
    mutable std::array<CPtr<Entry>, N> m_Entries;
};

// An element that stands for one entry of a library (a bolt size, a stud):
// the element part and the link, whose record is the element's common record
// and the two identifiers; copies share the entry, and two elements are
// equal when their element parts are and they link the very same library
// and entry.
template <class Traits>
class TLibRefEle : public CLEle {
public:
    TLibRefEle() = default;
    TLibRefEle(const TLibRefEle& other) : CLEle(other), m_Ref(other.m_Ref) {}
    TLibRefEle& operator=(const TLibRefEle& other)
    {
        if (this != &other) {
            CLEle::operator=(other);
            m_Ref = other.m_Ref;
        }
        return *this;
    }

    void Save(CStream& ar) override
    {
        SaveCommon(ar);
        m_Ref.Save(ar);
    }
    // A library or entry the project no longer holds leaves the default.
    void Load(CStream& ar) override
    {
        LoadCommon(ar);
        m_Ref.Load(ar);
    }

    bool operator==(const TLibRefEle& other) const { return CLEle::operator==(other) && m_Ref == other.m_Ref; }
    bool operator!=(const TLibRefEle& other) const { return !(*this == other); }

protected:
    TLibRef<Traits> m_Ref;
};

#pragma once
// The shape every element library shares: an ordered list of shared elements
// with a current entry, a default identifier and an identifier counter.
// A named library (a CObj with a name and the family's settings) holds one
// such list of elements; a library set holds one such list of named
// libraries. Each family gives only what differs: how a new entry is copied,
// whether IsAlreadyExist leaves out the entry's own identifier, which match
// of a name wins, its record's field order and its initial current entry.
//
// A family plugs in like the bolts do:
//
//   class CDBolts : public CObj {            // the named library
//       TElementList<CDBolt> m_bolts{QD_TOOL_DBOLTS};
//   public:
//       QD_ELEMENT_LIST_OPS(CDBolt, DBolt, m_bolts)    // AddDBolt ... GetDBoltNum
//       QD_ELEMENT_DEFAULT_OPS(CDBolt, DBolt, m_bolts) // GetDefaultDBolt, ...Id
//       // Save/Load write the record in the family's order from
//       // SaveEntries/LoadEntries, GetCurPos/SetCurPos, GetCounter/SetCounter
//       // and GetDefaultId/SetDefaultId.
//   };
//   struct DBoltLibsTraits { toolType, copy, posBeforeDefault, NameOf };
//   class CDBoltLibs : public TLibrarySet<CDBolts, DBoltLibsTraits> {
//       QD_ELEMENT_LIST_OPS(CDBolts, DBolts, m_libs)
//   };
//
// and RegisterElementTypes (Element.cpp) registers the family's keys and the
// in-process maker of its library data.

#include "LibData.h"
#include "Obj.h"
#include "Ptr.h"
#include "Stream.h"
#include "String.h"
#include "ValueRange.h"

#include <cstdint>
#include <type_traits>

// How AddX copies an element that is new to the list.
enum class EElementCopy { Clone, CopyCtor };

template <class T, EElementCopy Copy = EElementCopy::Clone>
class TElementList {
public:
    using Ptr = CPtr<T>;
    using List = CPtrlist<T>;
    using iterator = typename List::iterator;
    using const_iterator = typename List::const_iterator;

    // toolType: the library tool whose data holds this list; fetched when a
    // default is asked of an empty list.
    explicit TElementList(int toolType) : m_toolType(toolType) {}
    TElementList(const TElementList& other) : m_toolType(other.m_toolType) { Assign(other); }
    TElementList& operator=(const TElementList& other)
    {
        if (this != &other)
            Assign(other);
        return *this;
    }
    ~TElementList() { m_list.clear(); }

    // AddX: an element bearing the identifier of a stored one overwrites it
    // in place; otherwise a copy is appended, identifier 0 taking the next
    // free identifier. The counter never stays below an identifier held.
    Ptr Add(const T& e)
    {
        const int64_t id = e.GetID();
        if (id != 0) {
            iterator it = Find(id);
            if (it != m_list.end()) {
                T* stored = it->get();
                if (stored != &e)
                    *stored = e;
                return *it;
            }
        }
        Ptr p(MakeCopy(e));
        if (id == 0)
            p->SetID(NextId());
        else
            RaiseCounter(id);
        m_list.push_back(p);
        return p;
    }

    // RemoveX: the element leaves every list and every other holder; the
    // caller's holder keeps it alive. The default identifier stays.
    Ptr Remove(int64_t id)
    {
        iterator it = m_list.GetByID(id);
        if (it == m_list.end())
            return Ptr();
        Ptr p = *it;
        if (p.get() == m_cur)
            m_cur = nullptr;
        p.ResetOthers();
        return p;
    }

    Ptr Get(int64_t id) const
    {
        if (m_list.empty())
            return Ptr();
        const_iterator it = m_list.GetByID(id);
        return it == m_list.end() ? Ptr() : Ptr(*it);
    }

    Ptr GetCur() const
    {
        const_iterator it = CurIt();
        return it == m_list.end() ? Ptr() : Ptr(*it);
    }
    void SetCur(int64_t id)
    {
        const_iterator it = m_list.GetByID(id);
        m_cur = it == m_list.end() ? nullptr : it->get();
    }
    void ClearCur() { m_cur = nullptr; }

    // The default element; an empty list first lets the project create its
    // library tool, as designs expect the library to exist afterwards.
    Ptr GetDefault() const
    {
        if (m_list.empty())
            ElementFetchLibTool(m_toolType);
        return Get(m_defaultId);
    }
    int64_t GetDefaultId() const { return m_defaultId; }
    void SetDefaultId(int64_t id) { m_defaultId = id; }

    int64_t GetCounter() const { return m_counter; }
    // Never below the largest identifier held, so identifiers cannot repeat
    // whatever a record or a caller says.
    void SetCounter(int64_t c)
    {
        m_counter = c;
        RaiseCounterToMax();
    }
    // Raises the counter to the largest identifier held.
    void RaiseCounterToMax()
    {
        for (const Ptr& p : m_list)
            RaiseCounter(p->GetID());
    }

    // A loaded record's identifiers against its stored counter. Each entry
    // got its identifier from the counter, or is one of the family's
    // standard entries under the fixed identifiers 1 to generated, which
    // records written before the counter was kept above them hold above it.
    // An identifier below 1 or above both was written by no one: a damaged
    // identifier, refused with its place (of: what the entries are), for
    // raising the counter to it would write back another record and
    // whatever refers to the stored identifier would take another entry
    // without a word.
    void CheckLoadedIds(int64_t counter, int64_t generated, const CString& of) const
    {
        const int64_t most = counter > generated ? counter : generated;
        int i = 0;
        for (const Ptr& p : m_list) {
            ++i;
            const int64_t id = p->GetID();
            if (id >= 1 && id <= most)
                continue;
            CStream::ThrowReadError(of + CString::Formatted("第%d项的标识号为%lld，应在1到%lld之间", i,
                                                            static_cast<long long>(id), static_cast<long long>(most)));
        }
    }

    // The largest identifier held; 0 for none.
    int64_t MaxId() const
    {
        int64_t most = 0;
        for (const Ptr& p : m_list)
            if (p->GetID() > most)
                most = p->GetID();
        return most;
    }

    iterator begin() { return m_list.begin(); }
    iterator end() { return m_list.end(); }
    const_iterator begin() const { return m_list.begin(); }
    const_iterator end() const { return m_list.end(); }
    unsigned size() const { return static_cast<unsigned>(m_list.size()); }
    bool empty() const { return m_list.empty(); }

    // True when another entry compares equal to p's element as a CObj.
    // skipSameId: entries bearing p's identifier are left out (named
    // libraries); a library set compares with every entry.
    bool IsAlreadyExist(const Ptr& p, bool skipSameId) const
    {
        if (!p.get())
            return false;
        for (const Ptr& q : m_list) {
            if (skipSameId && q->GetID() == p->GetID())
                continue;
            if (q->Comp(*p))
                return true;
        }
        return false;
    }

    // The first (or last) entry whose name equals name exactly and whose
    // identifier differs from excludeId.
    template <class NameOf>
    Ptr FindByName(const CString& name, int64_t excludeId, bool lastMatch, NameOf nameOf) const
    {
        return FindByNameIf(name, lastMatch, nameOf, [excludeId](const T& e) { return e.GetID() != excludeId; });
    }
    // The first (or last) entry whose name equals name exactly, whatever its
    // identifier.
    template <class NameOf>
    Ptr FindByName(const CString& name, bool lastMatch, NameOf nameOf) const
    {
        return FindByNameIf(name, lastMatch, nameOf, [](const T&) { return true; });
    }

private:
    template <class NameOf, class Pred>
    Ptr FindByNameIf(const CString& name, bool lastMatch, NameOf nameOf, Pred take) const
    {
        Ptr found;
        for (const Ptr& q : m_list) {
            if (!take(*q) || nameOf(*q).Compare(name) != 0)
                continue;
            found = q;
            if (!lastMatch)
                break;
        }
        return found;
    }

public:
    // Deep copy: clones in order, the current by position, the counter and
    // the default identifier.
    void Assign(const TElementList& other)
    {
        const int32_t pos = other.GetCurPos();
        m_list.clear();
        m_cur = nullptr;
        for (const Ptr& q : other.m_list)
            m_list.push_back(Ptr(MakeCopy(*q)));
        SetCurPos(pos);
        m_counter = other.m_counter;
        m_defaultId = other.m_defaultId;
        RaiseCounterToMax();
    }

    // Equal when both hold the very same shared elements in the same order.
    bool SameEntries(const TElementList& other) const
    {
        if (m_list.size() != other.m_list.size())
            return false;
        const_iterator a = m_list.begin();
        for (const_iterator b = other.m_list.begin(); b != other.m_list.end(); ++a, ++b)
            if (!(*a == *b))
                return false;
        return true;
    }

    // Current entry as a stored position: its 0-based index, the count when
    // there is none.
    int32_t GetCurPos() const
    {
        int32_t i = 0;
        for (const Ptr& q : m_list) {
            if (m_cur && q.get() == m_cur)
                return i;
            ++i;
        }
        return i;
    }
    // A position outside the list (negative, or the count and beyond)
    // leaves no current entry.
    void SetCurPos(int64_t pos)
    {
        m_cur = nullptr;
        if (pos < 0)
            return;
        for (const Ptr& q : m_list) {
            if (pos-- == 0) {
                m_cur = q.get();
                return;
            }
        }
    }

    // The count (int32) and the entries, each with its key (SaveContent) or
    // by its own Save alone.
    void SaveEntries(CStream& s, bool withKey) const
    {
        s << static_cast<int32_t>(m_list.size());
        for (const Ptr& q : m_list) {
            if (withKey)
                q->SaveContent(s);
            else
                q->Save(s);
        }
    }
    // Destroys the held entries (every holder anywhere becomes empty), then
    // reads the count and the entries.
    void LoadEntries(CStream& s, bool withKey)
    {
        Destroy();
        int32_t n = 0;
        s >> n;
        LoadEntriesCounted(s, n, withKey);
    }
    // Appends n entries read from the stream (a record whose count is not
    // right before its entries). An entry whose values are out of their
    // range (it has been read whole) is left out with its message.
    void LoadEntriesCounted(CStream& s, int32_t n, bool withKey = true)
    {
        if (n < 0)
            CStream::ThrowReadError();
        for (int32_t i = 0; i < n; ++i) {
            Ptr p;
            try {
                CValueRange::CSkipEntries skip;
                p = LoadEntry(s, withKey);
            } catch (const char* thrown) {
                if (!CValueRange::IsSkipped(thrown))
                    throw;
                ++m_skipped;
                continue;
            }
            m_list.push_back(p);
        }
    }

    // Entries left out by the loads since the list was last emptied.
    int32_t GetSkipped() const { return m_skipped; }
    // A loaded list whose default names none of its entries is damaged (an
    // empty list has no default to name). When the default itself was left
    // out for its values, the first entry takes its place.
    void CheckDefault()
    {
        if (m_list.empty() || m_list.GetByID(m_defaultId) != m_list.end())
            return;
        if (m_skipped == 0)
            CStream::ThrowReadError();
        m_defaultId = m_list.front()->GetID();
    }

    // Deletes every element held, emptying each of its holders anywhere.
    void Destroy()
    {
        m_cur = nullptr;
        m_skipped = 0;
        while (!m_list.empty()) {
            Ptr p = m_list.front();
            if (p.IsEmpty())
                m_list.erase(m_list.begin());
            else
                p.DestroyShared();
        }
    }
    // Releases the list's holders; elements held elsewhere live on.
    void Clear()
    {
        m_cur = nullptr;
        m_list.clear();
    }

    List& GetList() { return m_list; }
    const List& GetList() const { return m_list; }

private:
    static Ptr LoadEntry(CStream& s, bool withKey)
    {
        if (!withKey) {
            Ptr p(new T);
            p->Load(s);
            return p;
        }
        CObj* o = CObj::LoadContent(s);
        T* t = dynamic_cast<T*>(o);
        if (!t) {
            delete o;
            CStream::ThrowReadError();
        }
        return Ptr(t);
    }
    static T* MakeCopy(const T& e)
    {
        if constexpr (Copy == EElementCopy::Clone) {
            CObj* o = e.Clone();
            T* t = dynamic_cast<T*>(o);
            if (!t) {
                delete o;
                return new T(e);
            }
            return t;
        } else {
            return new T(e);
        }
    }
    void RaiseCounter(int64_t id)
    {
        if (id > m_counter)
            m_counter = id;
    }
    // The counter plus one, stepping past identifiers already held.
    int64_t NextId()
    {
        do
            ++m_counter;
        while (Find(m_counter) != m_list.end());
        return m_counter;
    }
    // The entry of the identifier for Add. After an insertion the list's
    // index is stale, and rebuilding it whole for each look-up made a list
    // filled by Add cost the square of its length: an identifier not held
    // is then found missing by going through the entries, the answer the
    // index gives (the first entry of the identifier), and the index is
    // built only when the entry is there, as before.
    iterator Find(int64_t id)
    {
        if (m_list.IsIndexEnabled() && !m_list.IsIndexValid()) {
            iterator it = m_list.begin();
            while (it != m_list.end() && !(it->get() && (*it)->GetID() == id))
                ++it;
            if (it == m_list.end())
                return it;
        }
        return m_list.GetByID(id);
    }
    const_iterator CurIt() const
    {
        if (!m_cur)
            return m_list.end();
        for (const_iterator it = m_list.begin(); it != m_list.end(); ++it)
            if (it->get() == m_cur)
                return it;
        return m_list.end();
    }

    int m_toolType;
    List m_list;
    // The current element by identity: it follows its entry when others are
    // added or removed, and resolves to none once the entry leaves the list.
    const T* m_cur = nullptr;
    int64_t m_counter = 0;
    int64_t m_defaultId = 0;
    int32_t m_skipped = 0;
};

// The named operations of one element list, spelled with the family's word:
// QD_ELEMENT_LIST_OPS(CDBolt, DBolt, m_bolts) gives AddDBolt, RemoveDBolt,
// GetDBolt, GetCurDBolt, SetCurDBolt, GetBeginDBolt, GetEndDBolt, GetDBoltNum.
#define QD_ELEMENT_LIST_OPS(T, X, m)                                                                                   \
    CPtr<T> Add##X(const T& e)                                                                                         \
    {                                                                                                                  \
        return m.Add(e);                                                                                               \
    }                                                                                                                  \
    CPtr<T> Remove##X(int64_t id)                                                                                      \
    {                                                                                                                  \
        return m.Remove(id);                                                                                           \
    }                                                                                                                  \
    CPtr<T> Get##X(int64_t id) const                                                                                   \
    {                                                                                                                  \
        return m.Get(id);                                                                                              \
    }                                                                                                                  \
    CPtr<T> GetCur##X() const                                                                                          \
    {                                                                                                                  \
        return m.GetCur();                                                                                             \
    }                                                                                                                  \
    void SetCur##X(int64_t id)                                                                                         \
    {                                                                                                                  \
        m.SetCur(id);                                                                                                  \
    }                                                                                                                  \
    auto GetBegin##X()                                                                                                 \
    {                                                                                                                  \
        return m.begin();                                                                                              \
    }                                                                                                                  \
    auto GetEnd##X()                                                                                                   \
    {                                                                                                                  \
        return m.end();                                                                                                \
    }                                                                                                                  \
    auto GetBegin##X() const                                                                                           \
    {                                                                                                                  \
        return m.begin();                                                                                              \
    }                                                                                                                  \
    auto GetEnd##X() const                                                                                             \
    {                                                                                                                  \
        return m.end();                                                                                                \
    }                                                                                                                  \
    unsigned Get##X##Num() const                                                                                       \
    {                                                                                                                  \
        return m.size();                                                                                               \
    }

// The default element and identifier of a family whose names follow the
// common words (GetDefaultX, GetDefaultId, SetDefaultId).
#define QD_ELEMENT_DEFAULT_OPS(T, X, m)                                                                                \
    CPtr<T> GetDefault##X() const                                                                                      \
    {                                                                                                                  \
        return m.GetDefault();                                                                                         \
    }                                                                                                                  \
    int64_t GetDefaultId() const                                                                                       \
    {                                                                                                                  \
        return m.GetDefaultId();                                                                                       \
    }                                                                                                                  \
    void SetDefaultId(int64_t id)                                                                                      \
    {                                                                                                                  \
        m.SetDefaultId(id);                                                                                            \
    }

// A set of named libraries of one family: the data of its library tool.
// Traits gives the family's differences:
//   static constexpr int toolType;               the library tool's type
//   static constexpr EElementCopy copy;          how AddXs copies a library
//   static constexpr bool posBeforeDefault;      record order of the tail
//   static CString NameOf(const Lib&);           the library's name
// GetLibByName returns the last match of the name; IsAlreadyExist compares
// with every library, whatever its identifier.
template <class Lib, class Traits>
class TLibrarySet {
public:
    using LibList = TElementList<Lib, Traits::copy>;

    TLibrarySet() : m_libs(Traits::toolType) {}
    TLibrarySet(const TLibrarySet&) = default;
    TLibrarySet& operator=(const TLibrarySet&) = default;
    ~TLibrarySet() = default;

    // Equal when both hold the very same shared libraries in the same order.
    bool operator==(const TLibrarySet& other) const { return m_libs.SameEntries(other.m_libs); }
    bool operator!=(const TLibrarySet& other) const { return !(*this == other); }

    // The last library named name whose identifier is not id (widened with
    // its sign): whether another library already bears the name.
    CPtr<Lib> GetLibByName(const CString& name, int id) const
    {
        return m_libs.FindByName(name, static_cast<int64_t>(id), true, Traits::NameOf);
    }
    bool IsAlreadyExist(const CPtr<Lib>& p) const { return m_libs.IsAlreadyExist(p, false); }

    int64_t GetDefaultId() const { return m_libs.GetDefaultId(); }
    void SetDefaultId(int64_t id) { m_libs.SetDefaultId(id); }
    int64_t GetIDCounter() const { return m_libs.GetCounter(); }

    // Library count (int32), the libraries with their keys, the counter
    // (int64), then the default identifier (int64) and the current position
    // (int32), in the family's order.
    void Save(CStream& s)
    {
        m_libs.SaveEntries(s, true);
        s << m_libs.GetCounter();
        if (Traits::posBeforeDefault)
            s << m_libs.GetCurPos() << m_libs.GetDefaultId();
        else
            s << m_libs.GetDefaultId() << m_libs.GetCurPos();
    }
    void Load(CStream& s)
    {
        m_libs.LoadEntries(s, true);
        int64_t counter = 0, defaultId = 0;
        int32_t pos = 0;
        s >> counter;
        if (Traits::posBeforeDefault)
            s >> pos >> defaultId;
        else
            s >> defaultId >> pos;
        // Libraries get their identifiers from the counter alone: the
        // default set's counter is its count.
        m_libs.CheckLoadedIds(counter, 0, "各库中");
        m_libs.SetCounter(counter);
        m_libs.SetDefaultId(defaultId);
        m_libs.SetCurPos(pos);
        m_libs.CheckDefault();
    }

    LibList& GetLibList() { return m_libs; }
    const LibList& GetLibList() const { return m_libs; }

protected:
    LibList m_libs;
};

// A family's element list compiled once, in the family's own source of the
// Element library: the family's header ends with
// QD_ELEMENT_LIST_TEMPLATES(extern, CDBolt, EElementCopy::Clone) and its
// source says QD_ELEMENT_LIST_TEMPLATES(, CDBolt, EElementCopy::Clone).
// Every other source then calls the library's copy rather than generating
// and instrumenting the list's code once more.
#define QD_ELEMENT_LIST_TEMPLATES(how, T, copy)                                                                        \
    how template class CPtr<T>;                                                                                        \
    how template class CIDListBase<CPtr<T>>;                                                                           \
    how template class CPtrlist<T>;                                                                                    \
    how template class TElementList<T, copy>

// Shared pointers and object lists of the model libraries.
//
// CPtr<T>: a shared pointer whose holders know one another through a shared
// record (count and list of holders), so one holder can empty all the others
// (ResetOthers) or destroy the object for everyone (DestroyShared). A holder
// that is an element of a CPtrlist knows its list and leaves it when it is
// emptied that way.
// CSPtr<T>: a plain counted pointer (object and a separate count).
// CPList<T>: a list of raw pointers (not owned) with a lookup by identifier.
// CPtrlist<T>: a list of CPtr<T> with the same lookup.
// The lookups use an index from identifier to element that any insertion or
// removal marks stale and the next lookup rebuilds (the first element of an
// identifier wins). Element types of the lists provide GetID() (CObj).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <list>
#include <map>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

class CPtrBase;

// The list side of a CPtrlist as its elements see it.
class CPtrlistBase {
public:
    // Removes every element whose holder is empty.
    virtual void RemoveEmpty() = 0;

protected:
    virtual ~CPtrlistBase() = default;
};

class CPtrBase {
public:
    // The record shared by all holders of one object.
    struct CShare {
        int32_t m_nCount = 0;
        // In the order they joined. A holder that leaves clears its own slot
        // (it knows where it stands), so leaving costs the same however many
        // holders an object has; the cleared slots are squeezed out once they
        // are the greater part.
        std::vector<CPtrBase*> m_Holders;
        size_t m_nCleared = 0;
        void* m_pOwned = nullptr;             // the object as it was adopted
        void (*m_pfnDelete)(void*) = nullptr; // destroys it through that type

        // The holders now, in the order they joined.
        std::vector<CPtrBase*> Holders() const;
        void Join(CPtrBase* holder);
        void Leave(CPtrBase* holder);
    };

    CPtrBase() = default;
    // A copy shares the object and belongs to no list.
    CPtrBase(const CPtrBase& other) { Share(other); }
    // Assignment shares the other's object; this holder keeps its list.
    CPtrBase& operator=(const CPtrBase& other);
    virtual ~CPtrBase() { Release(); }

    // Empties this holder (releasing its share) and, when it is an element
    // of a CPtrlist, has the list drop its empty elements, this one included:
    // the holder may be gone when Reset returns.
    virtual void Reset();

    // Takes the other holder's object, shared (nothing when it is empty).
    void Share(const CPtrBase& other);
    // Lets go of the object; the last holder destroys it.
    void Release();
    // Empties every other holder of the object (removing those in lists
    // from their lists); this holder stays its only holder.
    void ResetOthers();
    // Empties every holder of the object, this one included, then destroys
    // the object once.
    void DestroyShared();

    bool IsEmpty() const { return m_pObj == nullptr; }
    int32_t GetCount() const { return m_pShare ? m_pShare->m_nCount : 0; }
    const CShare* GetShare() const { return m_pShare; }
    CPtrlistBase* GetOwnerList() const { return m_pList; }
    void SetOwnerList(CPtrlistBase* pList) { m_pList = pList; }

    // Same object through the same shared record.
    bool operator==(const CPtrBase& other) const { return m_pShare == other.m_pShare && SameObject(other); }
    bool operator!=(const CPtrBase& other) const { return !(*this == other); }

protected:
    // Starts a new share of obj (this holder's view of it) owned as owned.
    void AdoptRaw(void* obj, void* owned, void (*pfnDelete)(void*));
    // Shares the other's record with obj as this holder's view of the object.
    void ShareAs(const CPtrBase& other, void* obj);
    bool SameObject(const CPtrBase& other) const { return (m_pObj == nullptr) == (other.m_pObj == nullptr); }

    CShare* m_pShare = nullptr;
    void* m_pObj = nullptr;
    CPtrlistBase* m_pList = nullptr;
    size_t m_nSlot = 0; // where this holder stands in its record's m_Holders
};

template <class T>
class CPtr : public CPtrBase {
    template <class U>
    friend class CPtr;

public:
    typedef T element_type;

    CPtr() = default;
    explicit CPtr(T* p) { Adopt(p); }
    CPtr(std::nullptr_t) {}
    CPtr(const CPtr& other) : CPtrBase(other) {}
    // From a holder of another type: a derived-to-base conversion shares the
    // object; otherwise a run-time type test decides, and an object of
    // another type gives an empty holder.
    template <class U>
    CPtr(const CPtr<U>& other)
    {
        ShareAs(other, Convert(other.get()));
    }

    CPtr& operator=(const CPtr& other)
    {
        CPtrBase::operator=(other);
        return *this;
    }
    template <class U>
    CPtr& operator=(const CPtr<U>& other)
    {
        CPtr tmp(other);
        CPtrBase::operator=(tmp);
        return *this;
    }
    // Releases what is held and takes the new object.
    CPtr& operator=(T* p)
    {
        Adopt(p);
        return *this;
    }

    void Adopt(T* p)
    {
        if (p && p == get())
            return;
        AdoptRaw(p, p, &DeleteAs);
    }

    T* get() const { return static_cast<T*>(m_pObj); }
    T* Get() const { return get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return m_pObj != nullptr; }
    bool operator!() const { return m_pObj == nullptr; }

    // Exchanges the objects of the two holders (each keeps its list).
    void swap(CPtr& other)
    {
        CPtr tmp(*this);
        *this = other;
        other = tmp;
    }

    template <class U>
    bool operator==(const CPtr<U>& other) const
    {
        return CPtrBase::operator==(other);
    }
    template <class U>
    bool operator!=(const CPtr<U>& other) const
    {
        return !CPtrBase::operator==(other);
    }
    bool operator==(std::nullptr_t) const { return m_pObj == nullptr; }
    bool operator!=(std::nullptr_t) const { return m_pObj != nullptr; }

private:
    static void DeleteAs(void* p) { delete static_cast<T*>(p); }

    template <class U>
    static T* Convert(U* p)
    {
        if constexpr (std::is_convertible<U*, T*>::value)
            return p;
        else
            return dynamic_cast<T*>(p);
    }
};

template <class T>
void swap(CPtr<T>& a, CPtr<T>& b)
{
    a.swap(b);
}

// A counted pointer: the object and a separately allocated count; the last
// holder destroys the object through its virtual destructor.
template <class T>
class CSPtr {
    template <class U>
    friend class CSPtr;

public:
    typedef T element_type;

    CSPtr() = default;
    CSPtr(std::nullptr_t) {}
    explicit CSPtr(T* p) : m_pObj(p), m_pCount(p ? new int32_t(1) : nullptr) {}
    CSPtr(const CSPtr& other) : m_pObj(other.m_pObj), m_pCount(other.m_pCount) { AddRef(); }
    template <class U, class = typename std::enable_if<std::is_convertible<U*, T*>::value>::type>
    CSPtr(const CSPtr<U>& other) : m_pObj(other.m_pObj), m_pCount(other.m_pCount)
    {
        AddRef();
    }
    ~CSPtr() { Release(); }

    CSPtr& operator=(const CSPtr& other)
    {
        if (m_pCount != other.m_pCount || m_pObj != other.m_pObj) {
            CSPtr tmp(other);
            std::swap(m_pObj, tmp.m_pObj);
            std::swap(m_pCount, tmp.m_pCount);
        }
        return *this;
    }

    void Release()
    {
        if (m_pCount && --*m_pCount == 0) {
            delete m_pCount;
            delete m_pObj;
        }
        m_pCount = nullptr;
        m_pObj = nullptr;
    }
    void reset() { Release(); }
    void reset(T* p) { *this = CSPtr(p); }

    T* get() const { return m_pObj; }
    T* Get() const { return m_pObj; }
    T* operator->() const { return m_pObj; }
    T& operator*() const { return *m_pObj; }
    explicit operator bool() const { return m_pObj != nullptr; }
    bool operator!() const { return m_pObj == nullptr; }
    int32_t GetCount() const { return m_pCount ? *m_pCount : 0; }

    bool operator==(const CSPtr& other) const { return m_pObj == other.m_pObj; }
    bool operator!=(const CSPtr& other) const { return m_pObj != other.m_pObj; }

private:
    void AddRef()
    {
        if (m_pCount)
            ++*m_pCount;
    }

    T* m_pObj = nullptr;
    int32_t* m_pCount = nullptr;
};

// The index from identifier to list position of CIDListBase, apart from the
// element type: its tree is compiled once, here in Common, rather than for
// every list type in every source that looks an element up. A position is
// kept as the bytes of the list's iterator (a single node pointer).
class CIDIndex {
public:
    typedef void* Slot;

    void Clear();
    // Adds the position of an identifier; the first one added stays.
    void Add(int64_t nID, Slot slot);
    // The position of the identifier, or false when none is held.
    bool Find(int64_t nID, Slot& slot) const;

private:
    std::map<int64_t, Slot> m_Map;
};

// What CPList and CPtrlist share: the elements (E is T* or CPtr<T>) in
// insertion order, the plain accessors, erasing, and the lookup by identifier
// through the index that OnChange marks stale.
template <class E>
class CIDListBase {
protected:
    typedef std::list<E> List;

public:
    typedef E value_type;
    typedef typename List::iterator iterator;
    typedef typename List::const_iterator const_iterator;
    typedef typename List::reverse_iterator reverse_iterator;
    typedef typename List::const_reverse_iterator const_reverse_iterator;
    typedef typename List::reference reference;
    typedef typename List::const_reference const_reference;
    typedef typename List::size_type size_type;

    iterator begin() { return m_List.begin(); }
    iterator end() { return m_List.end(); }
    const_iterator begin() const { return m_List.begin(); }
    const_iterator end() const { return m_List.end(); }
    reverse_iterator rbegin() { return m_List.rbegin(); }
    reverse_iterator rend() { return m_List.rend(); }
    const_reverse_iterator rbegin() const { return m_List.rbegin(); }
    const_reverse_iterator rend() const { return m_List.rend(); }
    size_type size() const { return m_List.size(); }
    bool empty() const { return m_List.empty(); }
    reference front() { return m_List.front(); }
    reference back() { return m_List.back(); }
    const_reference front() const { return m_List.front(); }
    const_reference back() const { return m_List.back(); }

    iterator erase(const_iterator pos)
    {
        iterator it = m_List.erase(pos);
        OnChange();
        return it;
    }
    iterator erase(const_iterator first, const_iterator last)
    {
        iterator it = m_List.erase(first, last);
        OnChange();
        return it;
    }

    void EnableIndex(bool bEnable) { m_bIndexEnabled = bEnable ? 1 : 0; }
    bool IsIndexEnabled() const { return m_bIndexEnabled != 0; }
    bool IsIndexValid() const { return m_bIndexValid != 0; }

protected:
    CIDListBase() = default;
    explicit CIDListBase(const List& list) : m_List(list) {}
    // The lists copy as each of them decides.
    CIDListBase(const CIDListBase&) = delete;
    CIDListBase& operator=(const CIDListBase&) = delete;
    virtual ~CIDListBase() = default;

    // Runs after every insertion and removal.
    virtual void OnChange() { m_bIndexValid = 0; }

    // The position of the first element whose object has the identifier,
    // or end().
    iterator FindByID(int64_t nID)
    {
        if (m_List.empty())
            return m_List.end();
        if (!m_bIndexEnabled) {
            for (auto it = m_List.begin(); it != m_List.end(); ++it)
                if (ObjectOf(*it) && ObjectOf(*it)->GetID() == nID)
                    return it;
            return m_List.end();
        }
        BuildIndex();
        CIDIndex::Slot slot = nullptr;
        return m_Index.Find(nID, slot) ? FromSlot(slot) : m_List.end();
    }
    // Only the index (mutable) changes on the way.
    const_iterator FindByID(int64_t nID) const { return const_cast<CIDListBase*>(this)->FindByID(nID); }

    List m_List;

private:
    template <class U>
    static U* ObjectOf(U* p)
    {
        return p;
    }
    template <class U>
    static U* ObjectOf(const CPtr<U>& p)
    {
        return p.get();
    }

    void BuildIndex()
    {
        if (m_bIndexValid)
            return;
        m_Index.Clear();
        for (auto it = m_List.begin(); it != m_List.end(); ++it)
            if (ObjectOf(*it))
                m_Index.Add(ObjectOf(*it)->GetID(), ToSlot(it));
        m_bIndexValid = 1;
    }

    static_assert(std::is_trivially_copyable<iterator>::value && sizeof(iterator) == sizeof(CIDIndex::Slot),
                  "a list position must fit an index slot");
    static CIDIndex::Slot ToSlot(iterator it)
    {
        CIDIndex::Slot slot;
        std::memcpy(&slot, &it, sizeof slot);
        return slot;
    }
    static iterator FromSlot(CIDIndex::Slot slot)
    {
        iterator it;
        // Trivially copyable (asserted above), so its bytes may be set.
        std::memcpy(static_cast<void*>(&it), &slot, sizeof it);
        return it;
    }

    int32_t m_bIndexEnabled = 1;
    mutable int32_t m_bIndexValid = 0;
    mutable CIDIndex m_Index;
};

// A list of raw pointers in insertion order; it never deletes its entries.
template <class T>
class CPList : public CIDListBase<T*> {
    typedef CIDListBase<T*> Base;
    using Base::m_List;

protected:
    using Base::OnChange;

public:
    using typename Base::const_iterator;
    using typename Base::iterator;
    using typename Base::size_type;

    static const size_type kMaxSize = 1073741823u;

    CPList() = default;
    CPList(const CPList& other) : Base(other.m_List) {}
    CPList& operator=(const CPList& other)
    {
        if (this != &other) {
            m_List = other.m_List;
            OnChange();
        }
        return *this;
    }
    ~CPList() override = default;

    size_type max_size() const { return kMaxSize; }

    void push_back(T* p)
    {
        Grow(1);
        m_List.push_back(p);
        OnChange();
    }
    void push_front(T* p)
    {
        Grow(1);
        m_List.push_front(p);
        OnChange();
    }
    iterator insert(const_iterator pos, T* p)
    {
        Grow(1);
        iterator it = m_List.insert(pos, p);
        OnChange();
        return it;
    }
    template <class It>
    iterator insert(const_iterator pos, It first, It last)
    {
        Grow(static_cast<size_type>(std::distance(first, last)));
        iterator it = m_List.insert(pos, first, last);
        OnChange();
        return it;
    }
    void pop_front()
    {
        m_List.pop_front();
        OnChange();
    }
    void pop_back()
    {
        m_List.pop_back();
        OnChange();
    }
    // Removes every entry equal to p.
    void remove(T* p)
    {
        m_List.remove(p);
        OnChange();
    }
    void clear()
    {
        m_List.clear();
        OnChange();
    }
    template <class Compare>
    void sort(Compare comp)
    {
        m_List.sort(comp);
        OnChange();
    }

    // The first entry with the identifier, or null.
    T* GetByID(int64_t nID) const
    {
        const_iterator it = this->FindByID(nID);
        return it == m_List.end() ? nullptr : *it;
    }

    // Same size and the same pointers in the same order.
    bool operator==(const CPList& other) const { return m_List == other.m_List; }
    bool operator!=(const CPList& other) const { return !(m_List == other.m_List); }

private:
    void Grow(size_type n) const
    {
        if (kMaxSize - m_List.size() < n)
            throw std::length_error("CPList<T> too long");
    }
};

// A list of CPtr<T> in insertion order; its elements know the list.
template <class T>
class CPtrlist : public CIDListBase<CPtr<T>>, public CPtrlistBase {
    typedef CIDListBase<CPtr<T>> Base;
    using Base::m_List;

protected:
    using Base::OnChange;

public:
    using Base::erase;
    using typename Base::const_iterator;
    using typename Base::iterator;
    using typename Base::size_type;

    static const size_type kMaxSize = 268435455u;

    CPtrlist() = default;
    // The copy shares the objects of the other list.
    CPtrlist(const CPtrlist& other) : Base() { Append(other); }
    CPtrlist& operator=(const CPtrlist& other)
    {
        if (this != &other) {
            CPtrlist tmp(other);
            clear();
            Append(tmp);
        }
        return *this;
    }
    ~CPtrlist() override { clear(); }

    size_type max_size() const { return kMaxSize; }

    void push_back(const CPtr<T>& p) { insert(m_List.end(), p); }
    void push_front(const CPtr<T>& p) { insert(m_List.begin(), p); }
    iterator insert(const_iterator pos, const CPtr<T>& p)
    {
        if (m_List.size() >= kMaxSize)
            throw std::length_error("CPtrlist<T> too long");
        iterator it = m_List.insert(pos, p);
        it->SetOwnerList(this);
        OnChange();
        return it;
    }
    void pop_front() { erase(m_List.begin()); }
    void pop_back() { erase(std::prev(m_List.end())); }
    // Removes every element holding the same object as p.
    void remove(const CPtr<T>& p)
    {
        // p may be one of the elements: compare against a copy.
        const CPtr<T> target(p);
        for (auto it = m_List.begin(); it != m_List.end();)
            it = (*it == target) ? erase(it) : std::next(it);
    }
    void clear()
    {
        // Elements leave one at a time, so an object destroyed on the way
        // never finds the list half torn down.
        while (!m_List.empty())
            erase(m_List.begin());
    }

    // Stable sort of the elements; they stay in this list.
    template <class Compare>
    void sort(Compare comp)
    {
        m_List.sort(comp);
        OnChange();
    }

    // The position of the first element whose object has the identifier,
    // or end().
    iterator GetByID(int64_t nID) { return this->FindByID(nID); }
    const_iterator GetByID(int64_t nID) const { return this->FindByID(nID); }
    // The element whose object has the identifier, or an empty holder.
    CPtr<T> GetPtrByID(int64_t nID) const
    {
        const_iterator it = GetByID(nID);
        return it == m_List.end() ? CPtr<T>() : CPtr<T>(*it);
    }

    // Element by element, the same objects in the same order.
    bool operator==(const CPtrlist& other) const
    {
        if (m_List.size() != other.m_List.size())
            return false;
        auto b = other.m_List.begin();
        for (auto a = m_List.begin(); a != m_List.end(); ++a, ++b)
            if (a->get() != b->get())
                return false;
        return true;
    }
    bool operator!=(const CPtrlist& other) const { return !(*this == other); }

    void RemoveEmpty() override
    {
        for (auto it = m_List.begin(); it != m_List.end();)
            it = it->IsEmpty() ? erase(it) : std::next(it);
    }

private:
    void Append(const CPtrlist& other)
    {
        for (const CPtr<T>& p : other.m_List)
            push_back(p);
    }
};

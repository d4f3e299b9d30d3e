// Stored objects read back through the class factory, and the load-case
// library's lists of shared objects as they are stored: a count, then each
// object's content.
#pragma once

#include <cstdint>

#include "Obj.h"
#include "Ptr.h"
#include "Stream.h"

// Reads one object of class T through the factory; anything else is a
// corrupt record.
template <class T>
T* LoadAs(CStream& ar)
{
    CObj* obj = CObj::LoadContent(ar);
    T* t = dynamic_cast<T*>(obj);
    if (!t) {
        delete obj;
        CStream::ThrowReadError();
    }
    return t;
}

template <class T>
void SaveContents(CStream& ar, CPtrlist<T>& list)
{
    ar << static_cast<int32_t>(list.size());
    for (CPtr<T>& p : list)
        p->SaveContent(ar);
}

// Appends the stored objects to the list; a negative count is a corrupt
// record.
template <class T>
void LoadContents(CStream& ar, CPtrlist<T>& list)
{
    int32_t n = 0;
    ar >> n;
    if (n < 0)
        CStream::ThrowReadError();
    for (int32_t i = 0; i < n; ++i)
        list.push_back(CPtr<T>(LoadAs<T>(ar)));
}

// Takes every object of the list out of all its holders.
template <class T>
void DestroyEveryShared(CPtrlist<T>& list)
{
    while (!list.empty()) {
        CPtr<T> p = list.front();
        if (p)
            p.DestroyShared();
        else
            list.pop_front();
    }
}

// A stored list of shared objects that hands out their identifiers: the
// walk over the list, the look-up by identifier, appending and taking an
// object out of the whole model. A class that keeps such a list derives
// from it after its CObj base.
template <class T>
class CStoredList {
public:
    typedef CPtrlist<T> List;
    typedef typename List::iterator Iter;
    typedef typename List::const_iterator ConstIter;

    Iter GetBegin() { return m_List.begin(); }
    Iter GetEnd() { return m_List.end(); }
    ConstIter GetBegin() const { return m_List.begin(); }
    ConstIter GetEnd() const { return m_List.end(); }
    int GetNum() const { return static_cast<int>(m_List.size()); }
    const CIDGen& GetIDGen() const { return m_IDGen; }

protected:
    CPtr<T> Find(int64_t id) const { return m_List.GetPtrByID(id); }

    // Holds the new object at the end; one without identifier (or every
    // one, with always) gets the next identifier.
    CPtr<T> Append(T* obj, bool always)
    {
        CPtr<T> p(obj);
        if (always || p->GetID() == 0)
            p->SetID(m_IDGen.NewID());
        m_List.push_back(p);
        return p;
    }

    // Every other holder of the object is emptied, so the returned holder
    // is its only one.
    CPtr<T> TakeOut(int64_t id)
    {
        CPtr<T> p = Find(id);
        if (p)
            p.ResetOthers();
        return p;
    }

    // Takes every object of the list out of all its holders.
    void DestroyAll() { DestroyEveryShared(m_List); }

    // The last of the copies that hold the same objects (sole) destroys
    // them for every holder; an earlier one only lets go of them.
    void LetGoAll(bool sole)
    {
        if (sole)
            DestroyAll();
        else
            m_List.clear();
    }

    List m_List;
    CIDGen m_IDGen;
};

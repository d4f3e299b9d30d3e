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

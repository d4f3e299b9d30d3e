// The stored members of the bracing designs as one list each: the record,
// the assignment and the comparison walk the same list with the visitors
// below, so a member added to the list is saved, read, copied and compared.
// For the bracing sources only.
#pragma once

#include <cstdint>
#include <vector>

#include "BraceDesign.h"
#include "Real.h"
#include "Stream.h"

namespace bracestored {

// The six seismic parameters: four ints and two floats.
constexpr uint64_t kSeismBytes = 4 * 4 + 2 * 4;

// A count read from a file: one that the rest of the stream cannot hold is
// refused before anything is allocated.
inline int32_t LoadCount(CStream& ar, uint64_t minBytesEach)
{
    int32_t n = 0;
    ar >> n;
    if (n < 0 || static_cast<uint64_t>(n) * minBytesEach > ar.GetRemaining())
        CStream::ThrowReadError();
    return n;
}

// The base's members in stream order.
template <class V>
void VisitBase(V& v)
{
    using B = CBraceDesign;
    v.List(&B::m_SpanLen, sizeof(CReal));
    v.List(&B::m_SpanNum, sizeof(int32_t));
    v.List(&B::m_Loads, sizeof(CReal));
    v.List(&B::m_Masses, sizeof(CReal));
    // A bar record is at least 109 bytes, a node record 48.
    v.Records(&B::m_Lines, 109);
    v.Records(&B::m_Points, 48);
    v.Real(&B::m_Height);
    v.Real(&B::m_Bay);
    v.Flag(&B::m_bRigid);
    v.Int(&B::m_bSelfWeight);
    v.Int(&B::m_bSeism);
    v.AreaLoad(&B::m_W0);
    v.Real(&B::m_MuS);
    v.Real(&B::m_Adjust);
    v.Real(&B::m_BetaZ);
    v.Float(&B::m_fBraceNum);
}

// The seismic parameters a concrete design writes after its own members;
// records written before they were stored end before them.
template <class V>
void VisitSeism(V& v)
{
    using B = CBraceDesign;
    v.OptionalFrom(kSeismBytes);
    v.Int(&B::m_nIntensity);
    v.Int(&B::m_nSiteClass);
    v.Int(&B::m_nGroup);
    v.Int(&B::m_nAccel);
    v.Float(&B::m_fDamp);
    v.Float(&B::m_fPeriodFactor);
}

// The design of the member's class C that the visitor holds.
template <class C>
C& As(CBraceDesign& d)
{
    return static_cast<C&>(d);
}
template <class C>
const C& As(const CBraceDesign& d)
{
    return static_cast<const C&>(d);
}

struct Writer {
    CBraceDesign& d; // the panels' records are written by non-const members
    CStream& ar;
    template <class C, class T>
    void List(std::vector<T> C::*p, uint64_t)
    {
        const std::vector<T>& v = As<C>(d).*p;
        ar << static_cast<int32_t>(v.size());
        for (const T& e : v)
            ar << e;
    }
    template <class C, class T>
    void Records(std::vector<T> C::*p, uint64_t)
    {
        std::vector<T>& v = As<C>(d).*p;
        ar << static_cast<int32_t>(v.size());
        for (T& e : v)
            e.Save(ar);
    }
    template <class C>
    void Real(CReal C::*p) { ar << As<C>(d).*p; }
    template <class C>
    void AreaLoad(CReal C::*p) { ar << As<C>(d).*p; }
    template <class C>
    void Int(int32_t C::*p) { ar << As<C>(d).*p; }
    template <class C>
    void Float(float C::*p) { ar << As<C>(d).*p; }
    template <class C>
    void Flag(bool C::*p) { SaveBraceFlag(ar, As<C>(d).*p); }
    void OptionalFrom(uint64_t) {}
};

struct Reader {
    CBraceDesign& d;
    CStream& ar;
    bool stopped = false; // an older record ended before the optional tail
    template <class C, class T>
    void List(std::vector<T> C::*p, uint64_t minBytes)
    {
        std::vector<T>& v = As<C>(d).*p;
        v.resize(static_cast<size_t>(LoadCount(ar, minBytes)));
        for (T& e : v)
            ar >> e;
    }
    template <class C, class T>
    void Records(std::vector<T> C::*p, uint64_t minBytes)
    {
        std::vector<T>& v = As<C>(d).*p;
        v.clear();
        v.resize(static_cast<size_t>(LoadCount(ar, minBytes)));
        for (T& e : v)
            e.Load(ar);
    }
    template <class C>
    void Real(CReal C::*p) { if (!stopped) ar >> As<C>(d).*p; }
    template <class C>
    void AreaLoad(CReal C::*p) { Real(p); }
    template <class C>
    void Int(int32_t C::*p) { if (!stopped) ar >> As<C>(d).*p; }
    template <class C>
    void Float(float C::*p) { if (!stopped) ar >> As<C>(d).*p; }
    template <class C>
    void Flag(bool C::*p) { if (!stopped) As<C>(d).*p = LoadBraceFlag(ar); }
    void OptionalFrom(uint64_t bytes) { stopped = ar.GetRemaining() < bytes; }
};

struct Copier {
    CBraceDesign& d;
    const CBraceDesign& o;
    template <class C, class T>
    void List(std::vector<T> C::*p, uint64_t) { As<C>(d).*p = As<C>(o).*p; }
    template <class C, class T>
    void Records(std::vector<T> C::*p, uint64_t) { As<C>(d).*p = As<C>(o).*p; }
    template <class C, class T>
    void Copy(T C::*p) { As<C>(d).*p = As<C>(o).*p; }
    template <class C>
    void Real(CReal C::*p) { Copy(p); }
    template <class C>
    void AreaLoad(CReal C::*p) { Copy(p); }
    template <class C>
    void Int(int32_t C::*p) { Copy(p); }
    template <class C>
    void Float(float C::*p) { Copy(p); }
    template <class C>
    void Flag(bool C::*p) { Copy(p); }
    void OptionalFrom(uint64_t) {}
};

// Lengths and factors compare within CReal's tolerance; an area load in
// N/mm² lies far below it and compares as the pages show it (kN/m²).
struct Comparer {
    const CBraceDesign& d;
    const CBraceDesign& o;
    bool equal = true;
    template <class C>
    void List(std::vector<CReal> C::*p, uint64_t)
    {
        const std::vector<CReal>& a = As<C>(d).*p;
        const std::vector<CReal>& b = As<C>(o).*p;
        bool same = a.size() == b.size();
        for (size_t i = 0; same && i < a.size(); ++i)
            same = a[i] == b[i];
        equal = equal && same;
    }
    template <class C, class T>
    void List(std::vector<T> C::*p, uint64_t) { Same(p); }
    template <class C, class T>
    void Records(std::vector<T> C::*p, uint64_t) { Same(p); }
    template <class C, class T>
    void Same(T C::*p) { equal = equal && As<C>(d).*p == As<C>(o).*p; }
    template <class C>
    void Real(CReal C::*p) { Same(p); }
    template <class C>
    void AreaLoad(CReal C::*p)
    {
        equal = equal && CReal((As<C>(d).*p).toD() * 1000.0) == CReal((As<C>(o).*p).toD() * 1000.0);
    }
    template <class C>
    void Int(int32_t C::*p) { Same(p); }
    template <class C>
    void Float(float C::*p) { Same(p); }
    template <class C>
    void Flag(bool C::*p) { Same(p); }
    void OptionalFrom(uint64_t) {}
};

} // namespace bracestored

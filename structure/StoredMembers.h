// The stored members of a design as one list: the record, the assignment
// and the comparison walk the same list with these visitors, so a member
// added to the list is saved, read, copied and compared. A design lists its
// members in stream order in a function template over the visitor:
//
//     v.List(&D::m_Spans, sizeof(CReal));   // count, then each value
//     v.Records(&D::m_Bars, minBytes);      // count, then each Save/Load
//     v.Real(&D::m_Height);  v.AreaLoad(&D::m_W0);  v.Angle(&D::m_Slope);
//     v.Int(...);  v.Float(...);
//     v.Flag(&D::m_bRigid);                 // the 4-byte stored flag
//     v.RealAt(&D::m_Mu, i);                // element i of an array of reals
//     v.Text(&D::m_Name);                   // a string
//     v.Record(&D::m_Pos);                  // one value's own Save/Load, ==
//     v.OptionalFrom(bytes);                // an older record may end here
//     v.Part(p);                            // what no kind covers (PartDefaults)
//
// B is the class the visitor holds; a member of a class derived from it is
// reached through a cast to that class, a member of a part the design
// holds through a specialisation of As that names the part.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "Real.h"
#include "Stream.h"
#include "String.h"
#include "StoredDesign.h"
#include "StreamFlag.h"

namespace stored {

// The part of a derived design that its base design records (a part: see
// PartDefaults in StoredDesign.h): the base's own record, assignment and
// comparison, at this place in the list.
template <class P>
struct Inherited {
    template <class D>
    void Save(D& d, CStream& ar) const
    {
        d.P::Save(ar);
    }
    template <class D>
    void Load(D& d, CStream& ar) const
    {
        d.P::Load(ar);
    }
    template <class D>
    void Copy(D& d, const D& o) const
    {
        d.P::operator=(o);
    }
    template <class D>
    bool Equal(const D& d, const D& o) const
    {
        return d.P::operator==(o);
    }
};

// A count read from a file: one that the rest of the stream cannot hold is
// refused before anything is allocated.
inline int32_t LoadCount(CStream& ar, uint64_t minBytesEach)
{
    const uint64_t at = ar.GetPosition();
    int32_t n = 0;
    ar >> n;
    if (n < 0 || static_cast<uint64_t>(n) * minBytesEach > ar.GetRemaining())
        CStream::ThrowReadError(CString::Formatted(
            "记录的个数有误：数据流第%llu字节处记载的个数为%d，每个至少%llu字节，超出数据流其余的%llu字节",
            static_cast<unsigned long long>(at), static_cast<int>(n), static_cast<unsigned long long>(minBytesEach),
            static_cast<unsigned long long>(ar.GetRemaining())));
    return n;
}

// The design of the member's class C that the visitor holds.
template <class C, class B>
C& As(B& d)
{
    return static_cast<C&>(d);
}
template <class C, class B>
const C& As(const B& d)
{
    return static_cast<const C&>(d);
}

template <class B>
struct Writer {
    B& d; // a record's Save may be a non-const member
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
    void Real(CReal C::*p)
    {
        ar << As<C>(d).*p;
    }
    template <class C>
    void AreaLoad(CReal C::*p)
    {
        ar << As<C>(d).*p;
    }
    template <class C>
    void Angle(CReal C::*p)
    {
        ar << As<C>(d).*p;
    }
    template <class C>
    void Int(int32_t C::*p)
    {
        ar << As<C>(d).*p;
    }
    template <class C>
    void Float(float C::*p)
    {
        ar << As<C>(d).*p;
    }
    template <class C>
    void Flag(bool C::*p)
    {
        WriteFlag(ar, As<C>(d).*p);
    }
    template <class C, size_t N>
    void RealAt(CReal (C::*p)[N], int i)
    {
        ar << (As<C>(d).*p)[i];
    }
    template <class C>
    void Text(CString C::*p)
    {
        ar << As<C>(d).*p;
    }
    template <class C, class T>
    void Record(T C::*p)
    {
        (As<C>(d).*p).Save(ar);
    }
    template <class P>
    void Part(const P& p)
    {
        p.Save(d, ar);
    }
    void OptionalFrom(uint64_t) {}
};

template <class B>
struct Reader {
    B& d;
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
    void Real(CReal C::*p)
    {
        if (!stopped)
            ar >> As<C>(d).*p;
    }
    template <class C>
    void AreaLoad(CReal C::*p)
    {
        Real(p);
    }
    template <class C>
    void Angle(CReal C::*p)
    {
        Real(p);
    }
    template <class C>
    void Int(int32_t C::*p)
    {
        if (!stopped)
            ar >> As<C>(d).*p;
    }
    template <class C>
    void Float(float C::*p)
    {
        if (!stopped)
            ar >> As<C>(d).*p;
    }
    template <class C>
    void Flag(bool C::*p)
    {
        if (!stopped)
            As<C>(d).*p = ReadFlag(ar);
    }
    template <class C, size_t N>
    void RealAt(CReal (C::*p)[N], int i)
    {
        if (!stopped)
            ar >> (As<C>(d).*p)[i];
    }
    template <class C>
    void Text(CString C::*p)
    {
        if (!stopped)
            ar >> As<C>(d).*p;
    }
    template <class C, class T>
    void Record(T C::*p)
    {
        if (!stopped)
            (As<C>(d).*p).Load(ar);
    }
    template <class P>
    void Part(const P& p)
    {
        p.Load(d, ar);
    }
    void OptionalFrom(uint64_t bytes) { stopped = ar.GetRemaining() < bytes; }
};

template <class B>
struct Copier {
    B& d;
    const B& o;
    template <class C, class T>
    void List(std::vector<T> C::*p, uint64_t)
    {
        As<C>(d).*p = As<C>(o).*p;
    }
    template <class C, class T>
    void Records(std::vector<T> C::*p, uint64_t)
    {
        As<C>(d).*p = As<C>(o).*p;
    }
    template <class C, class T>
    void Copy(T C::*p)
    {
        As<C>(d).*p = As<C>(o).*p;
    }
    template <class C>
    void Real(CReal C::*p)
    {
        Copy(p);
    }
    template <class C>
    void AreaLoad(CReal C::*p)
    {
        Copy(p);
    }
    template <class C>
    void Angle(CReal C::*p)
    {
        Copy(p);
    }
    template <class C>
    void Int(int32_t C::*p)
    {
        Copy(p);
    }
    template <class C>
    void Float(float C::*p)
    {
        Copy(p);
    }
    template <class C>
    void Flag(bool C::*p)
    {
        Copy(p);
    }
    template <class C, size_t N>
    void RealAt(CReal (C::*p)[N], int i)
    {
        (As<C>(d).*p)[i] = (As<C>(o).*p)[i];
    }
    template <class C>
    void Text(CString C::*p)
    {
        Copy(p);
    }
    template <class C, class T>
    void Record(T C::*p)
    {
        Copy(p);
    }
    template <class P>
    void Part(const P& p)
    {
        p.Copy(d, o);
    }
    void OptionalFrom(uint64_t) {}
};

// Lengths and factors compare within CReal's tolerance; an area load in
// N/mm² lies far below it and compares as the pages show it (kN/m²), an
// angle in degrees.
template <class B>
struct Comparer {
    const B& d;
    const B& o;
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
    void List(std::vector<T> C::*p, uint64_t)
    {
        Same(p);
    }
    template <class C, class T>
    void Records(std::vector<T> C::*p, uint64_t)
    {
        Same(p);
    }
    template <class C, class T>
    void Same(T C::*p)
    {
        equal = equal && As<C>(d).*p == As<C>(o).*p;
    }
    template <class C>
    void Real(CReal C::*p)
    {
        Same(p);
    }
    template <class C>
    void AreaLoad(CReal C::*p)
    {
        equal = equal && CReal((As<C>(d).*p).toD() * 1000.0) == CReal((As<C>(o).*p).toD() * 1000.0);
    }
    // An angle in radians compares in degrees.
    template <class C>
    void Angle(CReal C::*p)
    {
        const double deg = 180.0 / 3.1415926535897;
        equal = equal && CReal((As<C>(d).*p).toD() * deg) == CReal((As<C>(o).*p).toD() * deg);
    }
    template <class C>
    void Int(int32_t C::*p)
    {
        Same(p);
    }
    template <class C>
    void Float(float C::*p)
    {
        Same(p);
    }
    template <class C>
    void Flag(bool C::*p)
    {
        Same(p);
    }
    template <class C, size_t N>
    void RealAt(CReal (C::*p)[N], int i)
    {
        equal = equal && (As<C>(d).*p)[i] == (As<C>(o).*p)[i];
    }
    template <class C>
    void Text(CString C::*p)
    {
        Same(p);
    }
    template <class C, class T>
    void Record(T C::*p)
    {
        Same(p);
    }
    template <class P>
    void Part(const P& p)
    {
        equal = p.Equal(d, o) && equal;
    }
    void OptionalFrom(uint64_t) {}
};

// The record functions of a design over its one member list. visit(v,
// extra...) walks the list with the visitor v; extra is what the list hands
// the members the visitors do not know (a section the design owns, its
// library references), one per operation. A design whose list holds kinds
// of its own names its visitor V, derived from the one here.
//
//     stored::Assign(*this, other, VisitX, [&] { m_pSec = Clone(other.m_pSec); });
//     return stored::Equal(*this, other, VisitX, [&] { ... });
//     stored::Save(*this, ar, VisitX, [&] { m_pSec->SaveContent(ar); });
//     stored::Load<MyReader>(*this, ar, VisitX);   // the reader, for what it gathered

template <class V, class Base, class A, class O>
V MakeVisitor(A& a, O& o)
{
    if constexpr (std::is_same<V, Base>::value)
        return V{a, o};
    else
        return V{{a, o}};
}

template <class V, template <class> class Kind, class B>
using VisitorOr = std::conditional_t<std::is_void<V>::value, Kind<B>, V>;

// The caller keeps its guard against self-assignment: a derived design
// assigns its base first.
template <class V = void, class B, class F, class... X>
void Assign(B& d, const B& o, F&& visit, X&&... extra)
{
    using C = VisitorOr<V, Copier, B>;
    C copier = MakeVisitor<C, Copier<B>>(d, o);
    visit(copier, extra...);
}

template <class V = void, class B, class F, class... X>
bool Equal(const B& d, const B& o, F&& visit, X&&... extra)
{
    using C = VisitorOr<V, Comparer, B>;
    C comparer = MakeVisitor<C, Comparer<B>>(d, o);
    visit(comparer, extra...);
    return comparer.equal;
}

template <class V = void, class B, class F, class... X>
void Save(B& d, CStream& ar, F&& visit, X&&... extra)
{
    using W = VisitorOr<V, Writer, B>;
    W writer = MakeVisitor<W, Writer<B>>(d, ar);
    visit(writer, extra...);
}

template <class V = void, class B, class F, class... X>
VisitorOr<V, Reader, B> Load(B& d, CStream& ar, F&& visit, X&&... extra)
{
    using R = VisitorOr<V, Reader, B>;
    R reader = MakeVisitor<R, Reader<B>>(d, ar);
    visit(reader, extra...);
    return reader;
}

// The kinds of member a design's list is walked with: the shared visitors,
// or those its own StoredKinds names.
template <class D, class = void>
struct Kinds {
    using Writer = ::stored::Writer<D>;
    using Reader = ::stored::Reader<D>;
    using Copier = ::stored::Copier<D>;
    using Comparer = ::stored::Comparer<D>;
};
template <class D>
struct Kinds<D, std::void_t<typename D::StoredKinds>> {
    using Writer = typename D::StoredKinds::Writer;
    using Reader = typename D::StoredKinds::Reader;
    using Copier = typename D::StoredKinds::Copier;
    using Comparer = typename D::StoredKinds::Comparer;
};

} // namespace stored

// The functions of TStoredDesign, instantiated by each design's source.

template <class D, class Base>
void TStoredDesign<D, Base>::Save(CStream& ar)
{
    SaveRecord(ar);
}

template <class D, class Base>
void TStoredDesign<D, Base>::Load(CStream& ar)
{
    LoadRecord(ar);
}

template <class D, class Base>
bool TStoredDesign<D, Base>::operator==(const D& other) const
{
    return stored::Equal<typename stored::Kinds<D>::Comparer>(static_cast<const D&>(*this), other,
                                                              [](auto& v) { D::StoredMembers(v); });
}

template <class D, class Base>
D& TStoredDesign<D, Base>::AssignRecord(const D& other)
{
    D& self = static_cast<D&>(*this);
    if (&self != &other)
        stored::Assign<typename stored::Kinds<D>::Copier>(self, other, [](auto& v) { D::StoredMembers(v); });
    return self;
}

template <class D, class Base>
void TStoredDesign<D, Base>::SaveRecord(CStream& ar)
{
    stored::Save<typename stored::Kinds<D>::Writer>(static_cast<D&>(*this), ar, [](auto& v) { D::StoredMembers(v); });
}

template <class D, class Base>
auto TStoredDesign<D, Base>::LoadRecord(CStream& ar)
{
    return stored::Load<typename stored::Kinds<D>::Reader>(static_cast<D&>(*this), ar,
                                                           [](auto& v) { D::StoredMembers(v); });
}

// Persistent objects: CObj (identifier, type key, stream form), the
// process-wide factory CObjCreator that re-creates objects from their key,
// CObjRuntime (the registration of a library's classes), and the two small
// persistent values CIDGen (identifier generator) and CVersion (four-part
// version).
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>

#include "Stream.h"
#include "String.h"

class CObj {
public:
    CObj() : m_nID(0) {}
    // Copies carry the identifier only; content is copied by CopyFrom.
    CObj(const CObj& other) : m_nID(other.m_nID) {}
    CObj& operator=(const CObj& other)
    {
        m_nID = other.m_nID;
        return *this;
    }
    virtual ~CObj();

    virtual CObj* Clone() const = 0; // a new copy, owned by the caller
    virtual void CopyFrom(const CObj& other) = 0;
    virtual CString GetType() const = 0; // the type key, e.g. "GEle.GLine"
    virtual CString GetDesc() const = 0;
    virtual void Save(CStream& ar) = 0;
    virtual void Load(CStream& ar) = 0;

protected:
    // Content comparison with an object already known to have the same key.
    virtual bool CompSameType(const CObj& other) const = 0;

public:
    int64_t GetID() const { return m_nID; }
    void SetID(int64_t nID) { m_nID = nID; }

    // Same key (exact, case-sensitive) and same content.
    bool Comp(const CObj& other) const;

    // The identifier as 8 bytes.
    void SaveID(CStream& ar) const;
    void SaveIndex(CStream& ar) const { SaveID(ar); }
    void LoadID(CStream& ar);
    // Reads an identifier without an object (0 when no stream is attached).
    static int64_t LoadIndex(CStream& ar);

    // The key as a stored string, then the object's own record.
    void SaveContent(CStream& ar);
    // Reads a key, makes the object through the factory and loads it; the
    // caller owns the result. Never null: a key nobody registered, or a
    // failing Load, throws the read error (nothing leaks).
    //
    // Objects read this way inside one another nest at most kMaxLoadDepth
    // deep (a tapered section of combined sections is a few levels): deeper
    // input throws the read error before it can exhaust the stack.
    static CObj* LoadContent(CStream& ar);
    static constexpr int kMaxLoadDepth = 64;

    // One level of that nesting, for a loader that makes and reads its
    // children itself (a drawing block attaches each child before reading
    // it): hold one while the children are read.
    class CNestedLoad {
    public:
        CNestedLoad();
        ~CNestedLoad();
        CNestedLoad(const CNestedLoad&) = delete;
        CNestedLoad& operator=(const CNestedLoad&) = delete;
    };

    bool operator==(const CObj& other) const { return m_nID == other.m_nID; }
    bool operator!=(const CObj& other) const { return m_nID != other.m_nID; }

protected:
    int64_t m_nID;
};

// The process-wide map from type key to create function.
class CObjCreator {
public:
    typedef CObj* (*CreateFunc)();

    static CObjCreator& Inst();

    // Registers the function under the key; a later registration of the
    // same key replaces the earlier one.
    void Add(const CString& key, CreateFunc pfnCreate);
    // Removes the key, whatever is registered under it.
    bool Remove(const CString& key);
    // Removes the key only while pfnCreate is still the one registered, so a
    // plug-in that unloads takes away its own registrations and no other.
    bool Remove(const CString& key, CreateFunc pfnCreate);
    bool Has(const CString& key) const;

    // A new object of the key, owned by the caller; null for an unknown key.
    CObj* Create(const CString& key) const;

    // A copy of the map (to keep and put back a state, for instance).
    CObjCreator(const CObjCreator&) = default;
    CObjCreator& operator=(const CObjCreator& other) = default;

private:
    CObjCreator() = default;

    std::map<CString, CreateFunc> m_Map;
};

// The registration of a library's persistent classes. A library keeps one
// table of its keys and create functions (more than one where it has rooms
// of its own) and adds it from its Register...Types function; that function
// is the one path by which its keys reach the factory. The library's one
// CObjRuntime, a static object made when the library loads, calls it; when
// the library unloads, the object calls the library's Unregister...Types,
// which takes away the keys of its tables that still name its own create
// functions (a key another library registered since stays), so that the
// factory never keeps a function of an unloaded library.
class CObjRuntime {
public:
    struct SKey {
        const char* pszKey;
        CObjCreator::CreateFunc pfnCreate;
    };
    typedef void (*LibFunc)();

    // Adds every key of a table; calling it again changes nothing.
    static void Add(const SKey* pKeys, size_t nCount);
    template <size_t N>
    static void Add(const SKey (&keys)[N])
    {
        Add(keys, N);
    }
    // Removes every key of a table still registered with the table's function.
    static void Remove(const SKey* pKeys, size_t nCount);
    template <size_t N>
    static void Remove(const SKey (&keys)[N])
    {
        Remove(keys, N);
    }

    // Calls pfnRegister now (the library is loading) and pfnUnregister when
    // the object goes (the library is unloading).
    CObjRuntime(LibFunc pfnRegister, LibFunc pfnUnregister);
    ~CObjRuntime();
    CObjRuntime(const CObjRuntime&) = delete;
    CObjRuntime& operator=(const CObjRuntime&) = delete;

private:
    LibFunc m_pfnUnregister;
};

// The create function of a persistent class, declared in its body (the
// declarations after it are public)...
#define QD_DECLARE_OBJ(Class)                                                                                          \
public:                                                                                                                \
    static CObj* Class##Create();

// ...and defined in its source. The class's key goes into its library's
// table, never into a static record of the class.
#define QD_IMPLEMENT_OBJ(Class)                                                                                        \
    CObj* Class::Class##Create()                                                                                       \
    {                                                                                                                  \
        return new Class;                                                                                              \
    }

// Hands out increasing identifiers: the next is the last plus one.
class CIDGen {
public:
    CIDGen() : m_nLast(0) {}
    int64_t NewID();
    int64_t GetLast() const { return m_nLast; }
    void SetLast(int64_t nLast) { m_nLast = nLast; }

    friend CStream& operator<<(CStream& ar, const CIDGen& gen);
    friend CStream& operator>>(CStream& ar, CIDGen& gen);

private:
    int64_t m_nLast;
};

// A four-part version: major, minor, release, build.
class CVersion {
public:
    CVersion() : m_nMajor(1), m_nMinor(0), m_nRelease(0), m_nBuild(0) {}
    CVersion(int32_t nMajor, int32_t nMinor, int32_t nRelease, int32_t nBuild)
        : m_nMajor(nMajor), m_nMinor(nMinor), m_nRelease(nRelease), m_nBuild(nBuild)
    {
    }

    void Set(int32_t nMajor, int32_t nMinor, int32_t nRelease, int32_t nBuild);
    CString GetVersion() const; // "1.0.0.0"

    int32_t GetMajor() const { return m_nMajor; }
    int32_t GetMinor() const { return m_nMinor; }
    int32_t GetRelease() const { return m_nRelease; }
    int32_t GetBuild() const { return m_nBuild; }

    bool operator==(const CVersion& v) const;
    bool operator!=(const CVersion& v) const { return !(*this == v); }
    bool operator<(const CVersion& v) const;
    bool operator<=(const CVersion& v) const { return !(v < *this); }
    bool operator>(const CVersion& v) const { return v < *this; }
    bool operator>=(const CVersion& v) const { return !(*this < v); }

    // 16 bytes: the four parts, 4 bytes each.
    void Save(CStream& ar) const;
    void Load(CStream& ar);

    int32_t m_nMajor;
    int32_t m_nMinor;
    int32_t m_nRelease;
    int32_t m_nBuild;
};

CStream& operator<<(CStream& ar, const CVersion& v);
CStream& operator>>(CStream& ar, CVersion& v);

#pragma once
// Framing members: a light family beside the analysis members, with links and
// link zones (point kind) and beams, braces and columns (line kind). They
// carry identity (and a link zone its node and links) and store nothing of
// their own.

#include "Ele.h"
#include "Obj.h"
#include "Ptr.h"

class CFMem : public CObj {
public:
    ~CFMem() override;
};

class CFMem0D : public CFMem {
public:
    ~CFMem0D() override;
};

class CFMem1D : public CFMem {
public:
    ~CFMem1D() override;
};

// A framing member kind that carries only its identifier.
#define QD_FRAMING_MEMBER(Class, Base, Key)                                                                            \
    class Class : public Base {                                                                                        \
    public:                                                                                                            \
        ~Class() override;                                                                                             \
        CObj* Clone() const override { return new Class(*this); }                                                      \
        void CopyFrom(const CObj& other) override { *this = dynamic_cast<const Class&>(other); }                       \
        CString GetType() const override { return Key; }                                                               \
        CString GetDesc() const override { return Key; }                                                               \
        void Save(CStream&) override {}                                                                                \
        void Load(CStream&) override {}                                                                                \
        static CObj* Class##Create() { return new Class; }                                                             \
                                                                                                                       \
    protected:                                                                                                         \
        bool CompSameType(const CObj& other) const override                                                            \
        {                                                                                                              \
            (void)dynamic_cast<const Class&>(other);                                                                   \
            return true;                                                                                               \
        }                                                                                                              \
    };

QD_FRAMING_MEMBER(CLink, CFMem0D, "FMem.0D.Link")
QD_FRAMING_MEMBER(CSBeam, CFMem1D, "FMem.1D.SBeam")
QD_FRAMING_MEMBER(CSBrace, CFMem1D, "FMem.1D.SBrace")
QD_FRAMING_MEMBER(CSColumn, CFMem1D, "FMem.1D.SColumn")

// The links of a link zone. Links it creates (AddLink, Load) are referred to
// by nothing else; copies refer to the same link objects. Load deletes the
// links it holds before reading; destruction and assignment only drop them.
class CLinks {
public:
    typedef CPList<CLink>::iterator Iter;

    CLinks() = default;
    CLinks(const CLinks& other) : m_Links(other.m_Links) {}
    CLinks& operator=(const CLinks& other)
    {
        m_Links = other.m_Links;
        return *this;
    }

    // Appends a clone and returns it.
    CLink* AddLink(const CLink& link);
    CLink* GetLink(int64_t id) const { return m_Links.GetByID(id); }
    // Links are not taken out one by one: null, the list unchanged.
    CLink* RemoveLink(int64_t id) const;
    Iter GetBeginLink() { return m_Links.begin(); }
    Iter GetEndLink() { return m_Links.end(); }
    unsigned GetLinkNum() const { return static_cast<unsigned>(m_Links.size()); }
    CPList<CLink> GetLinkPtrList() const { return m_Links; }

    bool operator==(const CLinks& o) const { return m_Links == o.m_Links; }
    bool operator!=(const CLinks& o) const { return !(*this == o); }

    // The count (int32), then each link's key.
    void Save(CStream& ar);
    void Load(CStream& ar);

private:
    CPList<CLink> m_Links;
};

class CLinkZone : public CFMem0D {
public:
    ~CLinkZone() override;
    CObj* Clone() const override { return new CLinkZone(*this); }
    void CopyFrom(const CObj& other) override { *this = dynamic_cast<const CLinkZone&>(other); }
    CString GetType() const override { return "FMem.0D.LinkZone"; }
    CString GetDesc() const override { return "FMem.0D.LinkZone"; }
    void Save(CStream&) override {}
    void Load(CStream&) override {}
    static CObj* CLinkZoneCreate() { return new CLinkZone; }

    CNode& GetNode() { return m_Node; }
    CLinks& GetLinks() { return m_Links; }

protected:
    bool CompSameType(const CObj& other) const override
    {
        const CLinkZone& o = dynamic_cast<const CLinkZone&>(other);
        return m_Node == o.m_Node && m_Links == o.m_Links;
    }

private:
    CNode m_Node;
    CLinks m_Links;
};

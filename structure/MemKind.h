#pragma once
// Member kinds that add little to their dimension's base: joints and break
// points, edges, slabs and link beams; and the line types that say whether a
// line member is a beam, a brace or a column, with the beam's parameters.
// None of them stores data of its own in a stream.

#include "LineMem.h"
#include "Mem.h"
#include "Mem1D.h"
#include "SurfMem.h"

class CBkPt;
class CSupport;
class CZone;

// A joint: the break points it joins and its support.
class CJoint : public CMem0D {
public:
    CJoint() = default;
    CJoint(const CJoint&) = default;
    CJoint& operator=(const CJoint&) = default;
    ~CJoint() override;

    CObj* Clone() const override { return new CJoint(*this); }
    void CopyFrom(const CObj& other) override;
    CString GetType() const override { return "Mem.0D.Joint"; }
    CString GetDesc() const override { return "Mem.0D.Joint"; }
    void Save(CStream&) override {}
    void Load(CStream&) override {}
    static CObj* CJointCreate() { return new CJoint; }

    CPList<CBkPt>& GetBkPts() { return m_BkPts; }
    const CPList<CBkPt>& GetBkPts() const { return m_BkPts; }
    CPtr<CSupport> GetSupport() const { return m_pSupport; }
    void SetSupport(const CPtr<CSupport>& support) { m_pSupport = support; }

protected:
    bool CompSameType(const CObj& other) const override;

private:
    CPList<CBkPt> m_BkPts;
    CPtr<CSupport> m_pSupport;
};

// A break point: its node, joint, the line member whose end it is, the line
// members that meet at it and its end release.
class CBkPt : public CMem0D {
public:
    CBkPt() = default;
    CBkPt(const CBkPt&) = default;
    CBkPt& operator=(const CBkPt&) = default;
    ~CBkPt() override;

    CObj* Clone() const override { return new CBkPt(*this); }
    void CopyFrom(const CObj& other) override;
    CString GetType() const override { return "Mem.0D.BkPt"; }
    CString GetDesc() const override { return "Mem.0D.BkPt"; }
    void Save(CStream&) override {}
    void Load(CStream&) override {}
    static CObj* CBkPtCreate() { return new CBkPt; }

    // Moves the break point from its joint's list to the new joint's (when
    // the joint changes) and stores the member in every case.
    void SetJoint(CJoint* joint, CMem1D* mem);
    CJoint* GetJoint() const { return m_pJoint; }
    CMem1D* GetMem1D() const { return m_pMem1D; }
    CNode* GetNode() const { return m_pNode; }
    void SetNode(CNode* node) { m_pNode = node; }
    CPList<CMem1D>& GetMem1Ds() { return m_Mem1Ds; }
    const CEndRls& GetEndRls() const { return m_EndRls; }
    void SetEndRls(const CEndRls& rls) { m_EndRls = rls; }

protected:
    bool CompSameType(const CObj& other) const override;

private:
    CNode* m_pNode = nullptr;
    CJoint* m_pJoint = nullptr;
    CMem1D* m_pMem1D = nullptr;
    CPList<CMem1D> m_Mem1Ds;
    CEndRls m_EndRls;
};

// An edge member: the surface members it bounds.
class CEdge : public CMem1D {
public:
    CEdge() = default;
    CEdge(const CEdge&) = default;
    CEdge& operator=(const CEdge&) = default;
    ~CEdge() override;

    CObj* Clone() const override { return new CEdge(*this); }
    void CopyFrom(const CObj& other) override;
    CString GetType() const override { return "Mem.1D.Edge"; }
    CString GetDesc() const override { return "Mem.1D.Edge"; }
    void Save(CStream&) override {}
    void Load(CStream&) override {}
    static CObj* CEdgeCreate() { return new CEdge; }

    CPList<CMem2D>& GetMem2Ds() { return m_Mem2Ds; }

protected:
    bool CompSameType(const CObj& other) const override;

private:
    CPList<CMem2D> m_Mem2Ds;
};

// A slab: its zones.
class CBan : public CMem2D {
public:
    CBan() = default;
    CBan(const CBan&) = default;
    CBan& operator=(const CBan&) = default;
    ~CBan() override;

    CObj* Clone() const override { return new CBan(*this); }
    void CopyFrom(const CObj& other) override;
    CString GetType() const override { return "Mem.2D.Ban"; }
    CString GetDesc() const override { return "Mem.2D.Ban"; }
    void Save(CStream&) override {}
    void Load(CStream&) override {}
    static CObj* CBanCreate() { return new CBan; }

    CPList<CZone>& GetZones() { return m_Zones; }

protected:
    bool CompSameType(const CObj& other) const override;

private:
    CPList<CZone> m_Zones;
};

QD_SURFACE_MEMBER(CLinkBeam, "Mem.2D.LinkBeam")

// The beam's member parameters: those of every line member.
class CBeamPara : public CMemLinePara {
public:
    CBeamPara() = default;
    CBeamPara(const CMemLinePara& p) : CMemLinePara(p) {}
};

class CBeam : public CMemLineType {
public:
    CBeam() = default;
    // Copies carry no parameters: they start from the defaults when asked.
    CBeam(const CBeam&) : CMemLineType() {}
    CBeam& operator=(const CBeam&) { return *this; }
    ~CBeam() override;

    CObj* Clone() const override { return new CBeam; }
    void CopyFrom(const CObj& other) override { (void)dynamic_cast<const CBeam&>(other); }
    CString GetType() const override { return "Mem.1D.Beam"; }
    CString GetDesc() const override { return "Mem.1D.Beam"; }
    void Save(CStream&) override {}
    void Load(CStream&) override {}
    static CObj* CBeamCreate() { return new CBeam; }

    void SetPara(const CMemLinePara& para) override;
    CMemLinePara* GetPara() override;

protected:
    bool CompSameType(const CObj& other) const override
    {
        (void)dynamic_cast<const CBeam&>(other);
        return true;
    }

private:
    std::unique_ptr<CBeamPara> m_pPara;
};

#define QD_LINE_TYPE(Class, Key)                                                                                       \
    class Class : public CMemLineType {                                                                                \
    public:                                                                                                            \
        Class() = default;                                                                                             \
        ~Class() override;                                                                                             \
        CObj* Clone() const override { return new Class; }                                                             \
        void CopyFrom(const CObj& other) override { (void)dynamic_cast<const Class&>(other); }                         \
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

QD_LINE_TYPE(CBrace, "Mem.1D.Brace")
QD_LINE_TYPE(CColumn, "Mem.1D.Column")

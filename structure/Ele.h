#pragma once
// The elements of a member's analysis model: the element base CEle and the
// point elements (node, main node, element end).

#include <cstdint>

#include "Coord.h"
#include "EndCond.h"
#include "Obj.h"
#include "Pt3D.h"
#include "Ptr.h"

class CELine;
class CEndRls;
class CFEData;
class CLoad;
class CMainNode;
class CSecBase;

class CEle : public CObj {
public:
    typedef CPtrlist<CLoad> LoadList;

    CEle() = default;
    // Identifier, the same loads (shared) and both flags.
    CEle(const CEle& other);
    CEle& operator=(const CEle& other);
    ~CEle() override;

    // The local axes; the base gives an empty system (zero axes).
    virtual CCoord GetCoord() const { return CCoord(true); }
    // Equivalent end forces of the element's loads; nothing at this level.
    virtual void GuideToLocal(CFEData& data, const CEndRls& rls1, const CEndRls& rls2) const;
    // Nothing, for every element kind.
    virtual void GuideToGlobal(CFEData& data) const;
    virtual void SetIsFocus(bool b) { m_bFocus = b; }
    virtual void SetIsSelected(bool b) { m_bSelected = b; }

    // The same load objects in the same order.
    bool operator==(const CEle& other) const;
    bool operator!=(const CEle& other) const { return !(*this == other); }

    void AddLoad(const CPtr<CLoad>& load);
    unsigned GetLoadNum() const { return static_cast<unsigned>(m_Loads.size()); }
    LoadList::iterator GetBeginLoad() { return m_Loads.begin(); }
    LoadList::iterator GetEndLoad() { return m_Loads.end(); }
    LoadList::const_iterator GetBeginLoad() const { return m_Loads.begin(); }
    LoadList::const_iterator GetEndLoad() const { return m_Loads.end(); }
    bool GetIsFocus() const { return m_bFocus; }
    bool GetIsSelected() const { return m_bSelected; }

private:
    LoadList m_Loads;
    bool m_bFocus = false;
    bool m_bSelected = false;
};

class CEle0D : public CEle {
public:
    CEle0D() = default;
    explicit CEle0D(const CPt3D& pt) : m_pt(pt) {}
    CEle0D(const CEle0D&) = default;
    CEle0D& operator=(const CEle0D&) = default;
    ~CEle0D() override;

    CString GetType() const override = 0; // "Ele.0D"
    CString GetDesc() const override = 0; // "Ele.0D"

    // The points only (within the tolerance).
    bool operator==(const CEle0D& o) const { return m_pt == o.m_pt; }
    bool operator!=(const CEle0D& o) const { return !(*this == o); }

    CPt3D GetPt() const { return m_pt; }
    void SetPt(const CPt3D& pt) { m_pt = pt; }

    void SaveCommon(CStream& ar) const;
    void LoadCommon(CStream& ar);

private:
    CPt3D m_pt;
};

class CEnd;

class CNode : public CEle0D {
public:
    CNode() = default;
    explicit CNode(const CPt3D& pt) : CEle0D(pt) {}
    CNode(const CNode&) = default;
    CNode& operator=(const CNode&) = default;
    ~CNode() override;

    CObj* Clone() const override { return new CNode(*this); }
    void CopyFrom(const CObj& other) override { *this = dynamic_cast<const CNode&>(other); }
    CString GetType() const override { return "Ele.0D.Node"; }
    CString GetDesc() const override { return "Ele.0D.Node"; }
    // The main node's identifier (0 without one) and the node type.
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;
    static CObj* CNodeCreate() { return new CNode; }

    bool operator==(const CNode& o) const;
    bool operator!=(const CNode& o) const { return !(*this == o); }

    void AddEnd(CEnd* pEnd) { m_Ends.push_back(pEnd); }
    const CPList<CEnd>& GetEnds() const { return m_Ends; }
    CMainNode* GetMainNode() const { return m_pMainNode; }
    void SetMainNode(CMainNode* p) { m_pMainNode = p; }
    int GetNodeType() const { return m_nNodeType; }
    void SetNodeType(int n) { m_nNodeType = n; }

protected:
    bool CompSameType(const CObj& other) const override { return *this == dynamic_cast<const CNode&>(other); }

private:
    CPList<CEnd> m_Ends;
    CMainNode* m_pMainNode = nullptr;
    int32_t m_nNodeType = 0;
};

class CMainNode : public CEle0D {
public:
    CMainNode() = default;
    CMainNode(const CMainNode&) = default;
    CMainNode& operator=(const CMainNode&) = default;
    ~CMainNode() override;

    CObj* Clone() const override { return new CMainNode(*this); }
    void CopyFrom(const CObj& other) override { *this = dynamic_cast<const CMainNode&>(other); }
    CString GetType() const override { return "Ele.0D.MainNode"; }
    CString GetDesc() const override { return "Ele.0D.MainNode"; }
    void Save(CStream& ar) override { ar << m_Mx << m_My << m_Mz; }
    void Load(CStream& ar) override { ar >> m_Mx >> m_My >> m_Mz; }
    static CObj* CMainNodeCreate() { return new CMainNode; }

    bool operator==(const CMainNode& o) const;
    bool operator!=(const CMainNode& o) const { return !(*this == o); }

    const CPList<CNode>& GetNodes() const { return m_Nodes; }
    CReal GetMx() const { return m_Mx; }
    CReal GetMy() const { return m_My; }
    CReal GetMz() const { return m_Mz; }
    void SetMx(const CReal& r) { m_Mx = r; }
    void SetMy(const CReal& r) { m_My = r; }
    void SetMz(const CReal& r) { m_Mz = r; }

protected:
    bool CompSameType(const CObj& other) const override { return *this == dynamic_cast<const CMainNode&>(other); }

private:
    CPList<CNode> m_Nodes;
    CReal m_Mx, m_My, m_Mz;
};

class CEnd : public CEle0D {
public:
    CEnd() = default;
    CEnd(CNode* pNode, CELine* pLine) : m_pLine(pLine), m_pNode(pNode) {}
    CEnd(const CEnd& other);
    CEnd& operator=(const CEnd& other);
    ~CEnd() override;

    CObj* Clone() const override { return new CEnd(*this); }
    void CopyFrom(const CObj& other) override { *this = dynamic_cast<const CEnd&>(other); }
    CString GetType() const override { return "Ele.0D.End"; }
    CString GetDesc() const override { return "Ele.0D.End"; }
    // The identifiers of node, section and line element (0 for a missing
    // one), then the offset; reading changes only the offset.
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;
    static CObj* CEndCreate() { return new CEnd; }

    bool operator==(const CEnd& o) const;
    bool operator!=(const CEnd& o) const { return !(*this == o); }

    void Set(CNode* pNode, CELine* pLine)
    {
        m_pNode = pNode;
        m_pLine = pLine;
    }
    CNode* GetNode() const { return m_pNode; }
    void SetNode(CNode* p) { m_pNode = p; }
    CELine* GetELine() const { return m_pLine; }
    void SetELine(CELine* p) { m_pLine = p; }
    COffset GetOffset() const { return m_Offset; }
    // Takes the three components; the end's offset keeps its identifier.
    void SetOffset(const COffset& o) { m_Offset = o; }
    CPtr<CSecBase> GetSec() const;
    void SetSec(const CPtr<CSecBase>& sec);

protected:
    bool CompSameType(const CObj& other) const override { return *this == dynamic_cast<const CEnd&>(other); }

private:
    CELine* m_pLine = nullptr;
    CNode* m_pNode = nullptr;
    CPtr<CSecBase> m_pSec;
    COffset m_Offset;
};

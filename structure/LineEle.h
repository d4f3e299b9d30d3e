#pragma once
// Line elements: the base CEle1D, the frame element CELine between two
// element ends with its local axes, and the edge CEEdge.

#include <utility>

#include "Ele.h"
#include "Line3D.h"

class CLoad;
class CMem1D;

class CEle1D : public CEle {
public:
    CEle1D() = default;
    CEle1D(const CEle1D&) = default;
    CEle1D& operator=(const CEle1D&) = default;
    ~CEle1D() override;

    // Local axes: x along the element, y = global z × x, both normalised.
    CCoord GetCoord() const override;
    virtual CLine3D toLine3D() const { return CLine3D(); }
};

class CELine : public CEle1D {
public:
    // The guidance of one load into the equivalent end forces of the
    // element (installed by the code that computes them).
    typedef void (*GuideFunc)(CFEData& data, const CELine& line, const CLoad& load, const CEndRls& rls1,
                              const CEndRls& rls2, const CCoord& coord);
    static void SetGuideFunc(GuideFunc fn);
    static GuideFunc GetGuideFunc();

    CELine() = default;
    CELine(const CELine&) = default;
    CELine& operator=(const CELine&) = default;
    ~CELine() override;

    CObj* Clone() const override { return new CELine(*this); }
    void CopyFrom(const CObj& other) override { *this = dynamic_cast<const CELine&>(other); }
    CString GetType() const override { return "Ele.1D.ELine"; }
    CString GetDesc() const override { return "Ele.1D.ELine"; }
    // Line elements keep no stored form.
    void Save(CStream&) override {}
    void Load(CStream&) override {}
    static CObj* CELineCreate() { return new CELine; }

    // The local axes turned by β about the element (right-handed); a vertical
    // element takes (cos β, sin β, 0) as its reference for the z axis.
    CCoord GetCoord() const override;
    // Guides every load of the element, in order (an empty entry as a
    // default load).
    void GuideToLocal(CFEData& data, const CEndRls& rls1, const CEndRls& rls2) const override;
    CLine3D toLine3D() const override;

    // Loads, both end pointers and β (within the tolerance).
    bool operator==(const CELine& o) const;
    bool operator!=(const CELine& o) const { return !(*this == o); }

    CReal GetBeta() const { return m_rBeta; }
    void SetBeta(const CReal& r) { m_rBeta = r; }
    CEnd* GetEnd1() const { return m_pEnd1; }
    CEnd* GetEnd2() const { return m_pEnd2; }
    void SetEnd1(CEnd* p) { m_pEnd1 = p; }
    void SetEnd2(CEnd* p) { m_pEnd2 = p; }
    CNode* GetNode1() const { return m_pEnd1->GetNode(); }
    CNode* GetNode2() const { return m_pEnd2->GetNode(); }
    // The releases the member applies at this element's ends: the member's
    // own at its first and last element, none elsewhere.
    std::pair<CEndRls, CEndRls> GetEndRls(const CMem1D& mem) const;
    std::pair<COffset, COffset> GetOffset() const { return {m_pEnd1->GetOffset(), m_pEnd2->GetOffset()}; }
    // The section: a copy of the ends' common section, a tapered section
    // between two sections of one shape, else empty.
    CSPtr<CSecBase> GetSec() const;

protected:
    bool CompSameType(const CObj& other) const override { return *this == dynamic_cast<const CELine&>(other); }

private:
    CReal m_rBeta;
    CEnd* m_pEnd1 = nullptr;
    CEnd* m_pEnd2 = nullptr;
};

class CEEdge : public CEle1D {
public:
    CEEdge() = default;
    CEEdge(const CEEdge&) = default;
    CEEdge& operator=(const CEEdge&) = default;
    ~CEEdge() override;

    CObj* Clone() const override { return new CEEdge(*this); }
    void CopyFrom(const CObj& other) override { *this = dynamic_cast<const CEEdge&>(other); }
    CString GetType() const override { return "Ele.1D.EEdge"; }
    CString GetDesc() const override { return "Ele.1D.EEdge"; }
    void Save(CStream&) override {}
    void Load(CStream&) override {}
    static CObj* CEEdgeCreate() { return new CEEdge; }

protected:
    bool CompSameType(const CObj& other) const override { return CEle::operator==(dynamic_cast<const CEEdge&>(other)); }
};

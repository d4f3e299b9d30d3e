// Donut elements: a ring between two concentric circles (a disc when the
// inner radius is 0), drawn as two outlines or filled, measured as the ring.
#pragma once

#include "GCircle.h"
#include "GEle.h"
#include "GFillProp.h"

class CDonut : public TGEle<CDonut>, public CGFilled {
public:
    static CObj* CDonutCreate();

    CDonut() = default;
    CDonut(const CPt2D& c, CReal outer, CReal inner) : m_Center(c), m_Out(outer), m_Inn(inner) {}
    // Centre and outer radius of the first circle, inner radius of the second.
    CDonut(const CCircle& outer, const CCircle& inner)
        : m_Center(outer.Center()), m_Out(outer.GetRadius()), m_Inn(inner.GetRadius())
    {
    }

    CString GetType() const override;
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    bool operator==(const CDonut& o) const;
    bool operator<(const CDonut& o) const;

    void Set(CReal x, CReal y, CReal outer, CReal inner) { Set(CPt2D(x, y), outer, inner); }
    void Set(const CPt2D& c, CReal outer, CReal inner)
    {
        m_Center = c;
        m_Out = outer;
        m_Inn = inner;
    }
    CPt2D Center() const { return m_Center; }
    void SetCenter(const CPt2D& c) { m_Center = c; }
    CReal GetRadiusOut() const { return m_Out; }
    void SetRadiusOut(CReal r) { m_Out = r; }
    CReal GetRadiusInn() const { return m_Inn; }
    void SetRadiusInn(CReal r) { m_Inn = r; }
    CGCircle GetCircleOut() const { return CGCircle(m_Center, m_Out); }
    CGCircle GetCircleInn() const { return CGCircle(m_Center, m_Inn); }

    bool IsClosed() const override { return true; }

    QD_DECLARE_GELE_GEOMETRY

private:
    // The two circles carried by a transform (radii by its first scale factor).
    CCircle Outer(const CMx3& m) const { return CCircle(m_Center * m, m_Out * m.GetScale().first); }
    CCircle Inner(const CMx3& m) const { return CCircle(m_Center * m, m_Inn * m.GetScale().first); }

    CPt2D m_Center;
    CReal m_Out;
    CReal m_Inn;
};

// Circle elements over the geometry value CCircle, with fill settings:
// fill mode 1 fills the circle with the pen colour.
#pragma once

#include <memory>

#include "Arc.h"
#include "GEle.h"
#include "GFillProp.h"

class CGLine;

class CGCircle : public TGEle<CGCircle>, public CGFilled {
public:
    static CObj* CGCircleCreate();

    CGCircle() = default;
    CGCircle(const CPt2D& c, CReal r) : m_Center(c), m_R(r) {}
    explicit CGCircle(const CCircle& c) : m_Center(c.Center()), m_R(c.GetRadius()) {}

    CString GetType() const override;
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    bool operator==(const CGCircle& o) const;
    bool operator<(const CGCircle& o) const;

    void Set(CReal x, CReal y, CReal r) { Set(CPt2D(x, y), r); }
    void Set(const CPt2D& c, CReal r)
    {
        m_Center = c;
        m_R = r;
    }
    CPt2D Center() const { return m_Center; }
    void SetCenter(const CPt2D& c) { m_Center = c; }
    CReal GetRadius() const { return m_R; }
    void SetRadius(CReal r) { m_R = r; }
    CCircle toCircle() const { return CCircle(m_Center, m_R); }
    CCircle toCircle(const CMx3& m) const { return CCircle(m_Center * m, m_R * m.GetScale().first); }
    CPt2D GetPt(CReal angle) const { return toCircle().GetPt(angle); }
    CReal GetMinDist(const CPt2D& p) const { return toCircle().GetMinDist(p); }
    CReal GetMinDist(const CGLine& l) const;
    std::unique_ptr<CGCircle> Parallel(CReal d) const;

    bool IsClosed() const override { return true; }

    QD_DECLARE_GELE_GEOMETRY

    friend class CGArc;

private:
    CPt2D m_Center;
    CReal m_R;
};

// Circle elements over the geometry value CCircle, with fill settings:
// fill mode 1 fills the circle with the pen colour.
#pragma once

#include <memory>

#include "Arc.h"
#include "GEle.h"
#include "GFillProp.h"

class CGLine;

class CGCircle : public CGEle {
public:
    static CObj* CGCircleCreate();

    CGCircle() = default;
    CGCircle(const CPt2D& c, CReal r) : m_Center(c), m_R(r) {}
    explicit CGCircle(const CCircle& c) : m_Center(c.Center()), m_R(c.GetRadius()) {}
    CGCircle(const CGCircle& other) = default;
    CGCircle& operator=(const CGCircle& other);

    CObj* Clone() const override;
    void CopyFrom(const CObj& other) override;
    CString GetType() const override;
    CString GetDesc() const override;
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    bool operator==(const CGCircle& o) const;
    bool operator!=(const CGCircle& o) const { return !(*this == o); }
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

    const CGFillProp& GetFillProp() const { return m_Fill; }
    int SetBkMode(int mode) { return m_Fill.SetBkMode(mode); }
    int SetFillMode(int mode) { return m_Fill.SetFillMode(mode); }
    CReal SetTransPercent(CReal p) { return m_Fill.SetTransPercent(p); }

    bool IsClosed() const override { return true; }

    void MoveXY(CReal dx, CReal dy) override;
    void Rotate(CReal x, CReal y, CReal a) override;
    void Mirror(CReal x, CReal y) override;
    void Mirror(CReal x1, CReal y1, CReal x2, CReal y2) override;
    void ReSize(CReal f, const CPt2D& p) override;
    void ReSizeX(CReal f, const CPt2D& p) override;
    void ReSizeY(CReal f, const CPt2D& p) override;
    void Transfer(const CMx3& m) override;
    using CGEle::Mirror;
    using CGEle::Rotate;

    CReal GetArea() override;
    CReal GetPerimeter() override;
    CReal GetIx() override;
    CReal GetIy() override;
    CReal GetIxy() override;
    CReal GetSx() override;
    CReal GetSy() override;

protected:
    bool CompSameType(const CObj& other) const override;
    CRt2D GetRt2DMx(const CMx3& m) const override;
    void DXF(CDXFOut& out, const CMx3& m) const override;
    void OutIt(CGOut& out, const CMx3& m) const override;

    friend class CGArc;

private:
    CPt2D m_Center;
    CReal m_R;
    CGFillProp m_Fill;
};

// Vertex marks: an element that marks one point of the drawing plane. It is
// placed, moved and saved with the drawing but draws nothing, writes no DXF
// entity and has no area; it also offers plane point arithmetic.
#pragma once

#include <memory>

#include "Arc.h"
#include "GEle.h"
#include "Line.h"
#include "Pt3D.h"

class CVex : public TGEle<CVex> {
public:
    static CObj* CVexCreate();

    CVex() : m_pPt(new CPt2D()) {}
    CVex(double x, double y) : m_pPt(new CPt2D(x, y)) {}
    CVex(const CReal& x, const CReal& y) : m_pPt(new CPt2D(x, y)) {}
    explicit CVex(const CPt2D& p) : m_pPt(new CPt2D(p)) {}
    explicit CVex(const CPoint& p) : m_pPt(new CPt2D(p)) {}
    CVex(const CVex& other) : TGEle(other), m_pPt(new CPt2D(*other.m_pPt)) {}
    CVex& operator=(const CVex& other);
    CVex& operator=(const CPt2D& p);
    CVex& operator=(const CPoint& p);
    CVex& operator=(const CPt3D& p);

    CString GetType() const override;
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;
    bool IsClosed() const override { return false; }

    CReal& x() { return m_pPt->x; }
    const CReal& x() const { return m_pPt->x; }
    CReal& y() { return m_pPt->y; }
    const CReal& y() const { return m_pPt->y; }
    const CPt2D& GetPoint() const { return *m_pPt; }
    CPoint toPt() const { return m_pPt->toPt(); }
    CPt3D toPt3D() const { return m_pPt->toPt3D(); }

    void operator+=(const CVex& v) { *m_pPt += *v.m_pPt; }
    void operator-=(const CVex& v) { *m_pPt -= *v.m_pPt; }
    void operator+=(const CRt2D& r) { *m_pPt += r; }
    void operator-=(const CRt2D& r) { *m_pPt -= r; }
    void operator*=(const CReal& f) { *m_pPt = *m_pPt * f; }
    void operator*=(const CMx3& m) { *m_pPt = *m_pPt * m; }
    void operator/=(const CReal& f) { *m_pPt = *m_pPt / f; }
    CVex operator+(const CVex& v) const { return CVex(*m_pPt + *v.m_pPt); }
    CVex operator-(const CVex& v) const { return CVex(*m_pPt - *v.m_pPt); }
    CVex operator+(const CRt2D& r) const { return CVex(*m_pPt + r); }
    CVex operator-(const CRt2D& r) const { return CVex(*m_pPt - r); }
    CVex operator*(const CMx3& m) const { return CVex(*m_pPt * m); }
    CVex operator*(const CReal& f) const { return CVex(*m_pPt * f); }
    CVex operator/(const CReal& f) const { return CVex(*m_pPt / f); }
    CVex GetPt(const CReal& a, const CReal& d) const { return CVex(m_pPt->GetPt(a, d)); }

    bool operator==(const CVex& v) const { return *m_pPt == *v.m_pPt; }
    bool operator<(const CVex& v) const { return *m_pPt < *v.m_pPt; }
    CReal GetAngle(const CVex& v) const { return m_pPt->GetAngle(*v.m_pPt); }
    CReal GetDist(const CVex& v) const { return m_pPt->GetDist(*v.m_pPt); }
    CReal GetDist(const CLine& l) const { return m_pPt->GetDist(l); }
    CReal GetMinDist(const CCircle& c) const { return m_pPt->GetMinDist(c); }

    void MoveXY(CReal dx, CReal dy) override;
    void Rotate(CReal x, CReal y, CReal a) override { m_pPt->Rotate(x, y, a); }
    void Mirror(CReal x, CReal y) override { m_pPt->Mirror(x, y); }
    void Mirror(CReal x1, CReal y1, CReal x2, CReal y2) override { m_pPt->Mirror(x1, y1, x2, y2); }
    void ReSize(CReal f, const CPt2D& p) override { m_pPt->ReSize(f, p); }
    void ReSizeX(CReal f, const CPt2D& p) override { m_pPt->ReSizeX(f, p); }
    void ReSizeY(CReal f, const CPt2D& p) override { m_pPt->ReSizeY(f, p); }
    void Transfer(const CMx3& m) override { m_pPt->Transfer(m); }
    using CGEle::Mirror;
    using CGEle::Rotate;

    CReal GetArea() override { return 0.0; }
    CReal GetPerimeter() override { return 0.0; }
    CReal GetIx() override { return 0.0; }
    CReal GetIy() override { return 0.0; }
    CReal GetIxy() override { return 0.0; }
    CReal GetSx() override { return 0.0; }
    CReal GetSy() override { return 0.0; }

protected:
    CRt2D GetRt2DMx(const CMx3& m) const override;
    void DXF(CDXFOut& out, const CMx3& m) const override;
    void OutIt(CGOut& out, const CMx3& m) const override;

private:
    std::unique_ptr<CPt2D> m_pPt;
};

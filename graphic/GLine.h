// Line and ellipse elements: a straight segment and an axis-parallel
// ellipse, computed through the plane geometry values CLine and CEllipse.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Ellipse.h"
#include "GEle.h"
#include "GFillProp.h"
#include "Line.h"

class CGLine : public TGEle<CGLine> {
public:
    static CObj* CGLineCreate();

    CPt2D p1, p2;

    CGLine() = default;
    CGLine(CReal x1, CReal y1, CReal x2, CReal y2) : p1(x1, y1), p2(x2, y2) {}
    CGLine(const CPt2D& a, const CPt2D& b) : p1(a), p2(b) {}
    explicit CGLine(const CLine& l) : p1(l.GetStPt()), p2(l.GetEdPt()) {}

    CString GetType() const override;
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    // Both points equal within the precision; attributes are not compared.
    bool operator==(const CGLine& o) const { return p1 == o.p1 && p2 == o.p2; }
    bool operator<(const CGLine& o) const;

    void Set(const CPt2D& a, const CPt2D& b)
    {
        p1 = a;
        p2 = b;
    }
    void Set(CReal x1, CReal y1, CReal x2, CReal y2) { Set(CPt2D(x1, y1), CPt2D(x2, y2)); }
    void SetP2(const CPt2D& p) { p2 = p; }
    void SetAD(const CPt2D& p, CReal angle, CReal length);
    CLine toLine() const { return CLine(p1, p2); }
    CLine toLine(const CMx3& m) const { return CLine(p1 * m, p2 * m); }

    CReal GetAngle() const { return toLine().GetAngle(); }
    void GetParam(CReal& a, CReal& b, CReal& c) const { toLine().GetParam(a, b, c); }
    void GetParam(CVec3D& v) const { toLine().GetParam(v); }
    CVec3D GetVec() const { return toLine().GetVec(); }
    CReal GetLength() const { return toLine().GetLength(); }
    CPt2D GetMidPt() const { return toLine().GetMidPt(); }
    CPt2D GetPtwithRatio1(CReal t) const { return toLine().GetPtwithRatio1(t); }
    CPt2D GetPtwithRatio2(CReal t) const { return toLine().GetPtwithRatio2(t); }
    CPt2D GetPtwithLen1(CReal d) const { return toLine().GetPtwithLen1(d); }
    CPt2D GetPtwithLen2(CReal d) const { return toLine().GetPtwithLen2(d); }
    CPt2D GetOutPerPt(const CPt2D& p, CReal d) const { return toLine().GetOutPerPt(p, d); }
    CPt2D GetOnPerPt(const CPt2D& p) const { return toLine().GetOnPerPt(p); }
    CReal GetDist(const CPt2D& p, bool isSigned) const { return toLine().GetDist(p, isSigned); }
    std::pair<CReal, bool> GetX(CReal y) const { return toLine().GetX(y); }
    std::pair<CReal, bool> GetY(CReal x) const { return toLine().GetY(x); }
    int IsPtOnLine(const CPt2D& p) const { return toLine().IsPtOnLine(p); }

    // A new line with default attributes on the offset segment.
    std::unique_ptr<CGLine> Parallel(CReal d1, CReal d2) const;
    std::unique_ptr<CGLine> Parallel(CReal d) const { return Parallel(d, d); }
    void Parallel2(CReal d, CGLine& left, CGLine& right) const;

    CPt2D GetStPt() const override { return p1; }
    CPt2D GetEdPt() const override { return p2; }
    void SetStEdPt(const CPt2D& st, const CPt2D& ed) override { Set(st, ed); }
    void Reverse() override { std::swap(p1, p2); }
    int IsPtOnSeq(const CPt2D& p, bool withEnds) const override;
    std::vector<CPt2D> GetInsPt(const CLine& l) const override;
    std::unique_ptr<CGEle> GetPartEdge(const CPt2D& q, bool fromStart) const override;
    bool IsClosed() const override { return false; }

    QD_DECLARE_GELE_GEOMETRY

    void PrepareOutIt(CGOut& out, const CMx3& m, std::vector<const CGArc*>& arcs) const override;

private:
    template <class Op>
    void Edit(Op op)
    {
        CLine l = toLine();
        op(l);
        Set(l.GetStPt(), l.GetEdPt());
    }
};

class CGEllipse : public TGEle<CGEllipse>, public CGFilled {
public:
    static CObj* CGEllipseCreate();

    CGEllipse() = default;
    CGEllipse(const CPt2D& c, CReal a, CReal b) : m_Center(c), m_A(a), m_B(b) {}
    explicit CGEllipse(const CEllipse& e);

    CString GetType() const override;
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    bool operator==(const CGEllipse& o) const;
    bool operator<(const CGEllipse& o) const;

    CPt2D Center() const { return m_Center; }
    CReal GetRadiusA() const { return m_A; }
    CReal GetRadiusB() const { return m_B; }
    void SetCenter(const CPt2D& c) { m_Center = c; }
    void SetRadiusA(CReal a) { m_A = a; }
    void SetRadiusB(CReal b) { m_B = b; }
    void Set(const CPt2D& c, CReal a, CReal b)
    {
        m_Center = c;
        m_A = a;
        m_B = b;
    }
    void Set(CReal x, CReal y, CReal a, CReal b) { Set(CPt2D(x, y), a, b); }

    CEllipse toEllipse() const { return CEllipse(m_Center, m_A, m_B); }
    // Centre transformed; both radii times the matrix's scale.
    CEllipse toEllipse(const CMx3& m) const;
    CPt2D GetPt(CReal angle) const { return toEllipse().GetPt(angle); }
    CReal GetMinDist(const CPt2D& p) const { return toEllipse().GetMinDist(p); }
    CReal GetMinDist(const CGLine& l) const { return toEllipse().GetMinDist(l.toLine()); }
    std::unique_ptr<CGEllipse> Parallel(CReal d) const;

    bool IsClosed() const override { return true; }

    QD_DECLARE_GELE_GEOMETRY

private:
    template <class Op>
    void Edit(Op op)
    {
        CEllipse e = toEllipse();
        op(e);
        Set(e.Center(), e.GetRadiusA(), e.GetRadiusB());
    }

    CPt2D m_Center;
    CReal m_A;
    CReal m_B;
};

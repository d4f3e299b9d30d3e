// Chord sequences: a circle as a regular polygon (CGSeqCircle) and an arc as
// a fan of equal chords (CGSeqArc). They keep no centre, radius or angles of
// their own: every query recovers them from the chords, and every change
// regenerates all chords.
#pragma once

#include <memory>

#include "Arc.h"
#include "PolyLine.h"

class CGSeqCircle : public CPolyLine {
public:
    static CObj* CGSeqCircleCreate();

    CGSeqCircle() = default;
    CGSeqCircle(const CGSeqCircle& other) : CPolyLine(other) {}
    CGSeqCircle(const CPt2D& c, CReal r, int n) { GenPolygon(c, r, n); }
    CGSeqCircle(const CCircle& c, int n) { GenPolygon(c.Center(), c.GetRadius(), n); }
    CGSeqCircle& operator=(const CGSeqCircle& other)
    {
        CPolyLine::operator=(other);
        return *this;
    }

    CObj* Clone() const override;
    void CopyFrom(const CObj& other) override;
    CString GetType() const override;

    virtual bool IsValid() const { return GetCount() > 2; }
    virtual void SetDividNum(int n) { GenPolygon(Center(), GetRadius(), n); }
    virtual int GetDividNum() const { return GetCount(); }

    void Set(CReal x, CReal y, CReal r, int n) { GenPolygon(CPt2D(x, y), r, n); }
    void Set(const CPt2D& c, CReal r, int n) { GenPolygon(c, r, n); }
    // Centre of the circle through the first two chords (needs two chords).
    CPt2D Center() const;
    CReal GetRadius() const;
    CCircle toCircle() const { return CCircle(Center(), GetRadius()); }
    void SetCenter(const CPt2D& c) { GenPolygon(c, GetRadius(), GetDividNum()); }
    void SetRadius(CReal r) { GenPolygon(Center(), r, GetDividNum()); }
    std::unique_ptr<CGSeqCircle> GetParallelCircle(CReal d) const;
    // Where the ray from the centre in direction a meets the polygon.
    CPt2D GetPt(CReal a) const;

protected:
    bool CompSameType(const CObj& other) const override;
    // The chord i (a line piece).
    CLine Chord(int i) const;

private:
    bool GenPolygon(const CPt2D& c, CReal r, int n);
};

class CGSeqArc : public CGSeqCircle {
public:
    static CObj* CGSeqArcCreate();

    CGSeqArc() = default;
    CGSeqArc(const CGSeqArc& other) : CGSeqCircle(other) {}
    CGSeqArc(const CPt2D& c, CReal r, CReal a1, CReal a2, int n) { GenPolyLine(c, r, a1, a2, n); }
    CGSeqArc(const CArc& a, int n) { GenPolyLine(a.Center(), a.GetRadius(), a.GetStAngle(), a.GetEdAngle(), n); }
    CGSeqArc& operator=(const CGSeqArc& other)
    {
        CPolyLine::operator=(other);
        return *this;
    }

    CObj* Clone() const override;
    void CopyFrom(const CObj& other) override;
    CString GetType() const override;

    bool IsValid() const override { return GetCount() >= 1; }
    void SetDividNum(int n) override { GenPolyLine(Center(), GetRadius(), GetStAngle(), GetEdAngle(), n); }
    int GetDividNum() const override { return GetCount() - 1; }

    void Set(CReal x, CReal y, CReal r, CReal a1, CReal a2, int n) { GenPolyLine(CPt2D(x, y), r, a1, a2, n); }
    void Set(const CPt2D& c, CReal r, CReal a1, CReal a2, int n) { GenPolyLine(c, r, a1, a2, n); }
    CReal GetStAngle() const;
    CReal GetEdAngle() const;
    // 1 when the raw sweep exceeds a half circle, else 0.
    int GetArcType() const;
    CArc toArc() const { return CArc(Center(), GetRadius(), GetStAngle(), GetEdAngle()); }
    std::unique_ptr<CGSeqArc> GetParallelArc(CReal d) const;
    // Start of chord i, or the end of the last chord from the last index on.
    CPt2D GetPt(int i) const;

protected:
    bool CompSameType(const CObj& other) const override;

private:
    void GenPolyLine(const CPt2D& c, CReal r, CReal a1, CReal a2, int n);
};

// Arc elements over the geometry value CArc. An arc carries a direction
// flag so that it can be a directed piece of an outline (0: counter-clockwise
// from the first stored angle to the second, 1: clockwise from the second to
// the first).
#pragma once

#include <memory>
#include <vector>

#include "Arc.h"
#include "GCircle.h"

class CGArc : public TGEle<CGArc> {
public:
    static CObj* CGArcCreate();

    CGArc() = default;
    // Centre, radius and angles of the value as they are.
    explicit CGArc(const CArc& a);
    CGArc(const CPt2D& c, CReal r, CReal a1, CReal a2);

    CString GetType() const override;
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    bool operator==(const CGArc& o) const;
    bool operator<(const CGArc& o) const;

    CPt2D Center() const { return m_Circle.m_Center; }
    void SetCenter(const CPt2D& c) { m_Circle.m_Center = c; }
    CReal GetRadius() const { return m_Circle.m_R; }
    void SetRadius(CReal r) { m_Circle.m_R = r; }
    int GetRD() const { return m_RD; }
    void SetRD(int rd) { m_RD = rd; }
    // The stored angles: the arc runs counter-clockwise from the first to the second.
    CReal GetA1() const { return m_A1; }
    CReal GetA2() const { return m_A2; }
    // Start and end angle in the element's own direction.
    CReal GetStAngle() const { return m_RD == 1 ? m_A2 : m_A1; }
    CReal GetEdAngle() const { return m_RD == 1 ? m_A1 : m_A2; }
    void SetStAngle(CReal a);
    void SetEdAngle(CReal a);
    // 0 for more than a half circle, 1 otherwise.
    int GetArcType() const;

    // Angles given in the element's direction rd.
    void Set(CReal x, CReal y, CReal r, CReal start, CReal end, int rd);
    void Set(const CPt2D& c, CReal r, CReal start, CReal end, int rd);
    // The arc of radius r from p1 to p2: dir 0 counter-clockwise, 1 clockwise;
    // type 1 at most a half circle, 0 the larger arc. False (arc unchanged)
    // for equal points or a radius too small for the chord.
    bool Set(const CPt2D& p1, const CPt2D& p2, CReal r, int dir, int type);

    CArc toArc() const { return CArc(Center(), GetRadius(), m_A1, m_A2); }
    CArc toArc(const CMx3& m) const;

    CPt2D GetStPt() const override;
    CPt2D GetEdPt() const override;
    void SetStEdPt(const CPt2D& st, const CPt2D& ed) override;
    void Reverse() override { m_RD = m_RD == 0 ? 1 : 0; }
    int IsPtOnSeq(const CPt2D& p, bool withEnds) const override;
    std::vector<CPt2D> GetInsPt(const CLine& l) const override;
    std::unique_ptr<CGEle> GetPartEdge(const CPt2D& q, bool fromStart) const override;
    bool IsClosed() const override { return false; }

    // Brings a pair of angles into the normal form of arcs.
    static void NormalizeAngle(CReal& a1, CReal& a2);
    static void TurnToAngle(const CPt2D& st, const CPt2D& ed, const CPt2D& c, CReal& a1, CReal& a2);

    QD_DECLARE_GELE_GEOMETRY

    void PrepareOutIt(CGOut& out, const CMx3& m, std::vector<const CGArc*>& arcs) const override;

private:
    bool GetTag(const CMx3& m) const;
    CPt2D GetStPtInner() const { return Center().GetPt(m_A1, GetRadius()); }
    CPt2D GetEdPtInner() const { return Center().GetPt(m_A2, GetRadius()); }
    void SetFromArc(const CArc& a);
    CReal Sign(const CMx3& m) const { return GetTag(m) ? 1.0 : -1.0; }

    CGCircle m_Circle;
    CReal m_A1;
    CReal m_A2;
    int32_t m_RD = 0;
};

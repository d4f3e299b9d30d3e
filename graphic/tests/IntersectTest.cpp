// Intersections of segments, circles and arcs.
#include "Intersect.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

CLine L(double x1, double y1, double x2, double y2)
{
    return CLine(CPt2D(x1, y1), CPt2D(x2, y2));
}

void ExpectCrossing(const CPt2D& p, double x, double y, double tol = 1e-6)
{
    EXPECT_NEAR(p.x.toD(), x, tol);
    EXPECT_NEAR(p.y.toD(), y, tol);
}

} // namespace

TEST(Intersect, CrossingSegments)
{
    const struct {
        CLine a, b;
        double x, y;
        int pos1, pos2;
    } cases[] = {{L(0, 0, 10, 10), L(0, 10, 10, 0), 5, 5, 2, 2},
                 {L(0, 0, 10, 0), L(10, -5, 10, 5), 10, 0, 3, 2},
                 {L(0, 0, 1, 0), L(5, -5, 5, 5), 5, 0, 4, 2},
                 {L(0, 0, 10, 0), L(-3, -5, -3, 5), -3, 0, 0, 2},
                 {L(0, 0, 10, 0), L(0, 5, 0, -5), 0, 0, 1, 2}};
    for (const auto& k : cases) {
        const EITST::L2L r = EITST::Intersect(k.a, k.b);
        EXPECT_EQ(r.parallel, 0);
        ExpectCrossing(r.GetPt1(), k.x, k.y);
        EXPECT_EQ(r.pos1, k.pos1);
        EXPECT_EQ(r.pos2, k.pos2);
    }
}

TEST(Intersect, ParallelAndCollinearSegments)
{
    const EITST::L2L apart = EITST::Intersect(L(0, 0, 10, 0), L(0, 1, 10, 1));
    EXPECT_EQ(apart.parallel, 1);
    EXPECT_EQ(apart.distinct, 1);

    const struct {
        CLine a, b;
        int overlap;
        int order[4];
    } cases[] = {
        {L(0, 1, 4, 1), L(6, 1, 10, 1), 0, {0, 1, 2, 3}},
        {L(6, 1, 10, 1), L(0, 1, 4, 1), 1, {2, 3, 0, 1}},
        {L(0, 1, 5, 1), L(5, 1, 10, 1), 3, {0, 1, 2, 3}},
        {L(0, 1, 10, 1), L(3, 1, 6, 1), 3, {0, 2, 3, 1}},
        {L(0, 1, 10, 1), L(0, 1, 10, 1), 2, {0, 2, 1, 3}},
        // Opposite directions on one line, off the origin: still one line.
        {L(0, 1, 4, 1), L(10, 1, 6, 1), 0, {0, 1, 3, 2}},
        {L(0, 1, 10, 1), L(6, 1, 3, 1), 3, {0, 3, 2, 1}},
        {L(1, 1, 5, 5), L(9, 9, 3, 3), 3, {0, 3, 1, 2}},
        {L(0, 3, 0, 8), L(0, 8, 0, 3), 2, {0, 3, 1, 2}},
    };
    for (const auto& k : cases) {
        const EITST::L2L r = EITST::Intersect(k.a, k.b);
        EXPECT_EQ(r.parallel, 1);
        EXPECT_EQ(r.distinct, 0);
        EXPECT_EQ(r.overlap, k.overlap);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(r.order[i], k.order[i]) << i;
    }
    const EITST::L2L opposite = EITST::Intersect(L(0, 1, 4, 1), L(10, 2, 6, 2));
    EXPECT_EQ(opposite.distinct, 1);
}

TEST(Intersect, SegmentAndCircle)
{
    const CCircle c(CPt2D(0, 0), 2);
    EITST::L2C r = EITST::Intersect(L(-5, 0, 5, 0), c);
    EXPECT_EQ(r.count, 2);
    ExpectCrossing(r.GetPt1(), -2, 0);
    ExpectCrossing(r.GetPt2(), 2, 0);
    EXPECT_EQ(r.pos1, 2);
    EXPECT_EQ(r.pos2, 2);
    r = EITST::Intersect(L(0, 0, 1, 0), c);
    EXPECT_EQ(r.pos1, 0);
    EXPECT_EQ(r.pos2, 4);
    // Reversed direction: the points still come in increasing x.
    r = EITST::Intersect(L(5, 0, -5, 0), c);
    ExpectCrossing(r.GetPt1(), -2, 0);

    const struct {
        CLine l;
        int count;
    } tangency[] = {{L(-5, 1.999999, 5, 1.999999), 2},
                    {L(-5, 2.0000001, 5, 2.0000001), 1},
                    {L(-5, 2.000001, 5, 2.000001), 0},
                    {L(1.99995, -5, 1.99995, 5), 1},
                    {L(2.0001, -5, 2.0001, 5), 1},
                    {L(1.9995, -5, 1.9995, 5), 2},
                    {L(std::sqrt(8.0), 0, 0, std::sqrt(8.0)), 1},
                    {L(1, 1, 1, 1), 0}};
    for (const auto& k : tangency) {
        const EITST::L2C t = EITST::Intersect(k.l, c);
        EXPECT_EQ(t.count, k.count) << k.l.GetStPt().x.toD() << "," << k.l.GetStPt().y.toD();
        EXPECT_EQ(t.meets, k.count > 0 ? 1 : 0);
    }
    const EITST::L2C v = EITST::Intersect(L(1.99995, -5, 1.99995, 5), c);
    ExpectCrossing(v.GetPt1(), 1.99995, 0);
    ExpectCrossing(v.GetPt2(), 1.99995, 0);
    const EITST::L2C vert = EITST::Intersect(L(0, 5, 0, -5), c);
    ExpectCrossing(vert.GetPt1(), 0, -2);
}

TEST(Intersect, CircleRelations)
{
    const struct {
        double x2, y2, r2;
        int relation;
        double px1, py1, px2, py2;
    } cases[] = {{8, 0, 5, 2, 4, -3, 4, 3},     {0, 8, 5, 2, -3, 4, 3, 4},
                 {10, 0, 5, 1, 5, 0, 5, 0},     {10.0005, 0, 5, 1, 5, 0, 5, 0},
                 {10.002, 0, 5, 0, 0, 0, 0, 0}, {2, 0, 3, 3, 5, 0, 5, 0},
                 {1, 0, 2, 4, 0, 0, 0, 0},      {0, 0, 5, 5, 0, 0, 0, 0},
                 {6, 8, 5, 1, 3, 4, 3, 4},      {3, 4, 5, 2, -1.9641016, 4.5980762, 4.9641016, -0.5980762}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.x2 << "," << k.y2 << "," << k.r2);
        const EITST::C2C r = EITST::Intersect(CCircle(CPt2D(0, 0), 5), CCircle(CPt2D(k.x2, k.y2), k.r2));
        EXPECT_EQ(r.relation, k.relation);
        EXPECT_EQ(r.meets, (k.relation >= 1 && k.relation <= 3) ? 1 : 0);
        ExpectCrossing(r.GetPt1(), k.px1, k.py1, 1e-3);
        ExpectCrossing(r.GetPt2(), k.px2, k.py2, 1e-3);
    }
}

TEST(Intersect, ArcsAndTheirPositionCodes)
{
    const EITST::L2A la = EITST::Intersect(L(-5, 0, 5, 0), CArc(CPt2D(0, 0), 2, 0, PI));
    EXPECT_EQ(la.count, 2);
    ExpectCrossing(la.GetPt1(), -2, 0);
    EXPECT_EQ(la.arcPos1, 3);
    EXPECT_EQ(la.arcPos2, 1);
    EXPECT_EQ(la.pos1, 2);

    // The end point of the arc from 2 to 5 has code 3 in all three arc forms.
    const CArc a(CPt2D(0, 0), 5, 2, 5);
    const CPt2D e(5 * std::cos(5.0), 5 * std::sin(5.0));
    EXPECT_EQ(EITST::PosOnArc(a, e), 3);
    const EITST::L2A tl = EITST::Intersect(CLine(e, CPt2D(0, 0)), a);
    EXPECT_TRUE(tl.arcPos1 == 3 || tl.arcPos2 == 3);
    EXPECT_TRUE((tl.GetPt1() == e && tl.arcPos1 == 3) || (tl.GetPt2() == e && tl.arcPos2 == 3));
    const EITST::C2A ca = EITST::Intersect(CCircle(e + CPt2D(3 * std::cos(5.0), 3 * std::sin(5.0)), 3), a);
    EXPECT_EQ(ca.relation, 1);
    EXPECT_EQ(ca.arcPos1, 3);
    const EITST::A2A aa = EITST::Intersect(a, CArc(e + CPt2D(3 * std::cos(5.0), 3 * std::sin(5.0)), 3, 0, PI2));
    EXPECT_EQ(aa.relation, 1);
    EXPECT_EQ(aa.pos1OnArc1, 3);

    const struct {
        double angle;
        int code;
    } codes[] = {{2, 1}, {3.5, 2}, {5, 3}, {1.9, 0}, {-0.5, 0}, {5.2, 0}};
    for (const auto& k : codes)
        EXPECT_EQ(EITST::PosOnArc(a, CPt2D(std::cos(k.angle), std::sin(k.angle))), k.code) << k.angle;
    // Beyond the end up to the half turn the code is 4.
    EXPECT_EQ(EITST::PosOnArc(CArc(CPt2D(0, 0), 1, -3, 1), CPt2D(std::cos(2.0), std::sin(2.0))), 4);
}

TEST(Intersect, TwoArcsOfOneCircle)
{
    const CArc a(CPt2D(1, 1), 3, 0, 2);
    const EITST::A2A same = EITST::Intersect(a, a);
    EXPECT_EQ(same.relation, 5);
    EXPECT_EQ(same.meets, 0);
    EXPECT_EQ(same.differ, 0);
    EXPECT_EQ(same.order[0], 0);
    EXPECT_EQ(same.order[1], 2);
    EXPECT_EQ(same.order[2], 1);
    EXPECT_EQ(same.order[3], 3);
    const EITST::A2A other = EITST::Intersect(a, CArc(CPt2D(1, 1), 3, 1, 3));
    EXPECT_EQ(other.relation, 5);
    EXPECT_EQ(other.differ, 1);
    EXPECT_EQ(other.order[0], 0);
    EXPECT_EQ(other.order[1], 2);
    EXPECT_EQ(other.order[2], 1);
    EXPECT_EQ(other.order[3], 3);
    const EITST::C2A ca = EITST::Intersect(CCircle(CPt2D(1, 1), 3), a);
    EXPECT_EQ(ca.relation, 5);
    EXPECT_EQ(ca.meets, 0);
}

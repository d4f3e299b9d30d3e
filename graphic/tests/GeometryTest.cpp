// Stream forms of the geometry values: fields as 8-byte doubles in their
// documented order, read back unchanged.
#include "Arc.h"
#include "Ellipse.h"
#include "Line.h"
#include "Mx3.h"
#include "Mx4.h"
#include "Rt2D.h"
#include "Stream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

std::vector<double> Doubles(const CStream& s)
{
    const std::vector<uint8_t> b = s.GetBytes();
    std::vector<double> d(b.size() / 8);
    std::memcpy(d.data(), b.data(), d.size() * 8);
    return d;
}

} // namespace

TEST(GeometryStream, FieldOrderAndRoundTrip)
{
    CStream s = CStream::CreateMemory();
    const CPt2D p(1, 2);
    const CPt3D q(3, 4, 5);
    CRt2D r;
    r.left = 6;
    r.top = 7;
    r.right = 8;
    r.bottom = 9;
    const CRt3D box(10.0, 11.0, 12.0, 13.0, 14.0, 15.0);
    const CLine l(CPt2D(16, 17), CPt2D(18, 19));
    const CCircle c(CPt2D(20, 21), 22);
    const CEllipse e(CPt2D(23, 24), 25, 26);
    CMx3 m;
    m.SetTransform(27, 28, 0, 2, 3);
    s << p << q << r << box << l << c << e << m << CVec3D(-1, -2, -3);

    const std::vector<double> d = Doubles(s);
    const std::vector<double> head = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                      14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26};
    ASSERT_EQ(d.size(), head.size() + 9 + 3);
    for (size_t i = 0; i < head.size(); ++i)
        EXPECT_EQ(d[i], head[i]) << i;
    EXPECT_EQ(d[head.size()], 2);      // m00
    EXPECT_EQ(d[head.size() + 6], 27); // m20
    EXPECT_EQ(d[head.size() + 7], 28); // m21

    s.SeekToBegin();
    CPt2D p2;
    CPt3D q2;
    CRt2D r2;
    CRt3D box2;
    CLine l2;
    CCircle c2;
    CEllipse e2;
    CMx3 m2(0.0);
    CVec3D v2;
    s >> p2 >> q2 >> r2 >> box2 >> l2 >> c2 >> e2 >> m2 >> v2;
    EXPECT_TRUE(p2 == p);
    EXPECT_TRUE(q2 == q);
    EXPECT_TRUE(r2 == r);
    EXPECT_TRUE(box2 == box);
    EXPECT_TRUE(l2 == l);
    EXPECT_TRUE(c2 == c);
    EXPECT_TRUE(e2 == e);
    EXPECT_TRUE(m2 == m);
    EXPECT_TRUE(v2 == CVec3D(-1, -2, -3));

    CMx4 t;
    t.SetMove(1, 2, 3);
    CStream s4 = CStream::CreateMemory();
    s4 << t;
    EXPECT_EQ(Doubles(s4).size(), 16u);
    EXPECT_EQ(Doubles(s4)[12], 1);
    // Past the end a read fails with the stream's message.
    CStream empty = CStream::CreateMemory();
    CPt2D none;
    EXPECT_THROW(empty >> none, const char*);
}

// Tangent constructions on circles and lines: common tangents of two
// circles and fillet circles of a given radius touching a circle and a line
// or two circles. Relation codes are those of Intersect.h.
#pragma once

#include "Arc.h"
#include "Line.h"

class TANC {
public:
    // On which side the sought circle touches a given circle: from outside
    // (centres r + R apart) or from inside, lying within it (r − R apart).
    enum CC_STATUS { CC_OUTSIDE = 1, CC_INSIDE = 3 };

    // Outer (CCOT) and inner (CCIT) common tangents, each from the touching
    // point on the first circle to the one on the second. count is 2, 1 or
    // 0, and −1 for the same circle (infinitely many).
    struct CCOT {
        unsigned char has = 0;
        CLine line1, line2;
        int relation = 0;
        int count = 0;
    };
    struct CCIT {
        unsigned char has = 0;
        CLine line1, line2;
        int relation = 0; // 1 touching from outside, 5 the same circle, else 0
        int count = 0;
    };
    // Circles touching a circle and a line: up to four.
    struct LCTC {
        unsigned char has = 0;
        CCircle circles[4];
        int count = 0;
    };
    // Circles touching two circles: two, or one where the construction
    // circles touch.
    struct CCTC {
        unsigned char has = 0;
        CCircle circles[2];
        int count = 0;
    };

    static CCOT TanCCEx(const CCircle& c1, const CCircle& c2);
    static CCIT TanCCIn(const CCircle& c1, const CCircle& c2);
    static LCTC Tangent(const CCircle& c, const CLine& l, CC_STATUS side, const CReal& R);
    static CCTC Tangent(const CCircle& c1, const CCircle& c2, CC_STATUS side1, CC_STATUS side2, const CReal& R);
};

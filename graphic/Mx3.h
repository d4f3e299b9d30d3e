// 3x3 transform of the drawing plane. A plane point is the row vector
// [x y 1] multiplied from the left, so the upper-left 2x2 block is the linear
// part and the third row (m20, m21) the translation; A * B applies A first.
#pragma once

#include "Geometry.h"

#include <utility>

class CStream;
class CPt2D;
class CRt2D;

class CMx3 {
public:
    CMx3() { Identity(); }
    explicit CMx3(double v);
    explicit CMx3(const CReal& v);
    CMx3& operator=(const CReal& v);

    CReal operator()(int row, int col) const { return m[3 * row + col]; }
    CReal& operator()(int row, int col) { return m[3 * row + col]; }
    CReal operator[](int k) const { return m[k]; }
    CReal& operator[](int k) { return m[k]; }

    CMx3& Identity();

    CMx3 operator+(const CMx3& o) const;
    CMx3 operator-(const CMx3& o) const;
    void operator+=(const CMx3& o);
    void operator-=(const CMx3& o);
    CMx3 operator*(const CReal& k) const;
    void operator*=(const CReal& k);
    CMx3 operator/(const CReal& k) const;
    void operator/=(const CReal& k);
    CMx3 operator*(const CMx3& o) const;
    void operator*=(const CMx3& o) { *this = *this * o; }
    // Product of n copies; the identity for n <= 0.
    CMx3 operator^(int n) const;

    bool operator==(const CMx3& o) const;
    bool operator!=(const CMx3& o) const { return !(*this == o); }

    CReal Det() const;
    // Determinant of the 2x2 minor without row i and column j.
    CReal Det(int i, int j) const;
    // The inverse; a singular matrix (|det| below P³) is returned unchanged.
    CMx3 Anti() const;
    // The transpose.
    CMx3 Reverse() const;

    CMx3& SetMove(const CReal& x, const CReal& y);
    CMx3& SetRotate(const CReal& a);
    CMx3& SetScale(const CReal& sx, const CReal& sy);
    CMx3& SetScale(const CReal& s);
    CMx3& SetTransform(const CReal& x, const CReal& y, const CReal& a, const CReal& sx, const CReal& sy);
    void GetTransform(CReal& x, CReal& y, CReal& a, CReal& sx, CReal& sy) const;
    // asin(m01): an angle beyond a quarter turn reads back as its supplement.
    CReal GetRotateAngle() const;
    CPt2D GetPosition() const;
    // Both members are the length of the first row's linear part.
    std::pair<CReal, CReal> GetScale() const;
    // The length scale of the transform: sqrt(|det|) of the linear part, by
    // which radii of circles, arcs and ellipses are carried.
    CReal GetFactor() const;
    // Whether the transform reverses orientation.
    bool IsMirrored() const;
    // The uniform scale and shift that fits source into target, centre on centre.
    CMx3& SetZoomMatrix(const CRt2D& target, const CRt2D& source);

private:
    CReal m[9];
};

CStream& operator<<(CStream& s, const CMx3& m);
CStream& operator>>(CStream& s, CMx3& m);

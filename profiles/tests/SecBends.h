// Closed forms of sections made of straight pieces (polygons) and bends
// (pieces of annuli): area, centroid and the second moments about the
// centroidal axes, summed from each piece's exact integrals.
#pragma once

#include <cmath>
#include <utility>
#include <vector>

namespace sectest {

using Polygon = std::vector<std::pair<double, double>>;

// The part of the annulus about (cx, cy) between the radii r1 < r2 and the
// angles a0 < a1 (radians).
struct Bend {
    double cx, cy, r1, r2, a0, a1;
};

struct PieceProps {
    double A = 0, cx = 0, cy = 0, Ix = 0, Iy = 0, Ixy = 0;
};

// A rectangle between the corners (x0, y0) and (x1, y1).
inline Polygon Rect(double x0, double y0, double x1, double y1)
{
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

inline PieceProps Pieces(const std::vector<Polygon>& polygons, const std::vector<Bend>& bends)
{
    // Sums of the integrals of 1, x, y, x², y² and xy over the pieces.
    double a = 0, sx = 0, sy = 0, xx = 0, yy = 0, xy = 0;
    for (const Polygon& p : polygons) {
        double pa = 0, px = 0, py = 0, pxx = 0, pyy = 0, pxy = 0;
        for (size_t i = 0; i < p.size(); ++i) {
            const double x0 = p[i].first, y0 = p[i].second;
            const double x1 = p[(i + 1) % p.size()].first, y1 = p[(i + 1) % p.size()].second;
            const double c = x0 * y1 - x1 * y0;
            pa += c / 2;
            px += (x0 + x1) * c / 6;
            py += (y0 + y1) * c / 6;
            pxx += (x0 * x0 + x0 * x1 + x1 * x1) * c / 12;
            pyy += (y0 * y0 + y0 * y1 + y1 * y1) * c / 12;
            pxy += (x0 * y1 + 2 * x0 * y0 + 2 * x1 * y1 + x1 * y0) * c / 24;
        }
        const double s = pa < 0 ? -1.0 : 1.0; // either sense of the corners
        a += s * pa, sx += s * px, sy += s * py, xx += s * pxx, yy += s * pyy, xy += s * pxy;
    }
    for (const Bend& b : bends) {
        const double da = b.a1 - b.a0;
        const double k2 = (b.r2 * b.r2 - b.r1 * b.r1) / 2, k3 = (std::pow(b.r2, 3) - std::pow(b.r1, 3)) / 3;
        const double k4 = (std::pow(b.r2, 4) - std::pow(b.r1, 4)) / 4;
        const double A = k2 * da;
        // About the centre, then moved to the origin.
        const double mx = k3 * (std::sin(b.a1) - std::sin(b.a0)), my = k3 * (std::cos(b.a0) - std::cos(b.a1));
        const double s2 = (std::sin(2 * b.a1) - std::sin(2 * b.a0)) / 4;
        const double lxx = k4 * (da / 2 + s2), lyy = k4 * (da / 2 - s2);
        const double lxy = k4 * (std::pow(std::sin(b.a1), 2) - std::pow(std::sin(b.a0), 2)) / 2;
        a += A;
        sx += mx + b.cx * A;
        sy += my + b.cy * A;
        xx += lxx + 2 * b.cx * mx + b.cx * b.cx * A;
        yy += lyy + 2 * b.cy * my + b.cy * b.cy * A;
        xy += lxy + b.cx * my + b.cy * mx + b.cx * b.cy * A;
    }
    PieceProps r;
    r.A = a;
    r.cx = sx / a;
    r.cy = sy / a;
    r.Ix = yy - a * r.cy * r.cy;
    r.Iy = xx - a * r.cx * r.cx;
    r.Ixy = xy - a * r.cx * r.cy;
    return r;
}

} // namespace sectest

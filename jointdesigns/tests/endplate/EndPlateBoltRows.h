// Bolt rows of an end plate for the hand-worked cases: their positions from
// the gaps between them, and the group's centroid and Σy² of two bolts a
// row, about which the pretensioned group turns.
#pragma once

#include <initializer_list>
#include <vector>

struct SBoltRowsCentroid {
    double c;   // the centroid's distance from the first row's edge
    double sy2; // Σy² of two bolts a row about it
};

inline SBoltRowsCentroid RowsCentroid(const std::vector<double>& rows)
{
    double c = 0.0;
    for (double r : rows)
        c += r;
    c /= static_cast<double>(rows.size());
    double s = 0.0;
    for (double r : rows)
        s += 2.0 * (r - c) * (r - c);
    return {c, s};
}

// Positions of the rows from the distances between them.
inline std::vector<double> Positions(std::initializer_list<double> gaps)
{
    std::vector<double> at;
    double s = 0.0;
    for (double g : gaps)
        at.push_back(s += g);
    return at;
}

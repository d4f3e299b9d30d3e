// What the end-plate pages do to an end plate's part sequence (flanges, bolt
// rows and stiffeners across the plate, each placed by its distance from the
// part before): the test whether a new part fits between its neighbours,
// inserting and removing a part without moving the others, and the first
// flange kept at the tension extension plus half the flange thickness.
// Widget-free, so the dialog and the page share one rule each.
#pragma once

#include <cstdint>
#include <vector>

class CLinkBanEP;

// One part as the fit test sees it, in single precision as the dialog reads.
struct SEndPlatePart {
    int32_t type = 0; // CLinkBanEP::PART_FLANGE, PART_BOLT or PART_RIB
    float dist = 0.0f;
    float t = 0.0f;
};

// A new part before index k (k == count appends) at distance a from the
// centre line of part k − 1 (from the tension edge when k is 0): whether it
// fits between the faces of its neighbours (or the plate's edges). A bolt
// row takes half the bolt diameter in whole millimetres, a stiffener half
// its thickness T; touching a face passes within 0.1 mm. length is the
// plate's length along the sequence.
bool EndPlatePartFits(const std::vector<SEndPlatePart>& parts, int32_t boltD, float length, int32_t k, bool bolt,
                      float T, float a);

// The plate's parts and its length along them (the axis between the
// flanges plus both extensions), as the fit test takes them.
std::vector<SEndPlatePart> EndPlatePartsOf(const CLinkBanEP& plate);
float EndPlateLength(const CLinkBanEP& plate);

// Inserts a part of the type at index k, distance a from the part before;
// the part that followed keeps its place on the plate.
void InsertEndPlatePart(CLinkBanEP& plate, int32_t k, int32_t type, double a, double T, double H);
// Removes part i; the part that followed keeps its place. Refused with the
// engineer's message for no part (i < 0) and for a flange; null when done.
const char* RemoveEndPlatePart(CLinkBanEP& plate, int32_t i);

// The distance of part 0 that puts the first flange at L1 + t/2 from the
// tension edge (t: the member's first flange); the parts before
// that flange move with it. Part 0's own distance when there is no flange.
double FirstPartDistanceForL1(const CLinkBanEP& plate, double L1);

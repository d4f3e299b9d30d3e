// The edits of an end plate's part sequence: the fit test, inserting and
// removing a part, and the first part's distance.
#include "EndPlateParts.h"

#include <cmath>

#include "LinkBanEP.h"

namespace {

// Half the size a part takes across the plate: a bolt row half the bolt
// diameter in whole millimetres, a flange or stiffener half its thickness.
float HalfOf(const SEndPlatePart& p, int32_t boltD)
{
    return p.type == CLinkBanEP::PART_BOLT ? static_cast<float>(boltD / 2) : p.t * 0.5f;
}

// Whether x is below y, or within 0.1 mm of it.
bool NotBeyond(float x, float y)
{
    return x < y || std::fabs(x - y) < 0.1f;
}

} // namespace

bool EndPlatePartFits(const std::vector<SEndPlatePart>& parts, int32_t boltD, float length, int32_t k, bool bolt,
                      float T, float a)
{
    const int32_t n = static_cast<int32_t>(parts.size());
    if (k < 0 || k > n)
        return false;
    const auto at = [&parts](int32_t i) -> const SEndPlatePart& { return parts[static_cast<size_t>(i)]; };
    const float h = bolt ? static_cast<float>(boltD / 2) : T * 0.5f;
    const float before = k > 0 ? HalfOf(at(k - 1), boltD) : 0.0f;
    float room = 0.0f;
    if (k < n) {
        room = at(k).dist - HalfOf(at(k), boltD) - before;
    } else {
        float sum = 0.0f;
        for (const SEndPlatePart& p : parts)
            sum += p.dist;
        room = length - sum - before;
    }
    const float e = a - before;
    return NotBeyond(h, e) && NotBeyond(h + e, room);
}

std::vector<SEndPlatePart> EndPlatePartsOf(const CLinkBanEP& plate)
{
    std::vector<SEndPlatePart> parts;
    for (int i = 0; i < plate.GetPartNum(); ++i)
        parts.push_back(
            {plate.GetType(i), static_cast<float>(plate.Dist(i).toD()), static_cast<float>(plate.GetEleT(i).toD())});
    return parts;
}

float EndPlateLength(const CLinkBanEP& plate)
{
    return static_cast<float>(plate.Line().GetLength().toD() + plate.GetL1().toD() + plate.GetL2().toD());
}

void InsertEndPlatePart(CLinkBanEP& plate, int32_t k, int32_t type, double a, double T, double H)
{
    if (k < 0 || k > plate.GetPartNum())
        return;
    plate.InsertPart(k, type, a, T, H);
    if (k + 1 < plate.GetPartNum())
        plate.Dist(k + 1) = plate.Dist(k + 1).toD() - a;
}

const char* RemoveEndPlatePart(CLinkBanEP& plate, int32_t i)
{
    if (i < 0 || i >= plate.GetPartNum())
        return "请选中要删除的项！";
    if (plate.GetType(i) == CLinkBanEP::PART_FLANGE)
        return "不能删除翼缘！";
    const double d = plate.Dist(i).toD();
    plate.RemovePart(i);
    if (i < plate.GetPartNum())
        plate.Dist(i) = plate.Dist(i).toD() + d;
    return nullptr;
}

double FirstPartDistanceForL1(const CLinkBanEP& plate, double L1)
{
    int f = 0;
    while (f < plate.GetPartNum() && plate.GetType(f) != CLinkBanEP::PART_FLANGE)
        ++f;
    if (f == plate.GetPartNum())
        return plate.GetPartNum() > 0 ? plate.Dist(0).toD() : 0.0;
    double s = 0.0;
    for (int i = 1; i <= f; ++i)
        s += plate.Dist(i).toD();
    // The member's own flange, not the stock plate that stands for it.
    return L1 + plate.GetFlange1T().toD() / 2.0 - s;
}

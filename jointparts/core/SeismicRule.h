// The ultimate capacities of the seismic connections (GB 50011-2001 8.2.8):
// the factors every seismic row of the joints compares with and one
// high-strength bolt's ultimate shear, kept here once. Lengths mm,
// strengths N/mm², forces N.
#pragma once

#include <algorithm>
#include <vector>

class COutput;
class ILinkBan;

namespace seismic {

// 8.2.8-1, -4, -5, -6: a rigid connection's, a splice's or a base's
// ultimate moment at least 1.2 times the member's plastic moment; a Q235
// member (steel code 14) is held to the stricter 1.3, as its bolted and
// welded joints always were, in every kind alike.
inline double MomentFactor(int steelCode)
{
    return steelCode == 14 ? 1.3 : 1.2;
}
// 8.2.8-2: the ultimate shear at least 1.3·(2Mp/ln).
constexpr double kShearFactor = 1.3;
// 8.2.8-2, -8, -9: shear over tension strength, for the web's yield shear
// 0.58·hw·tw·fy, a fillet weld's ultimate shear 0.58·Af·fu and a bolt's
// 0.58·nf·Ae·fub.
constexpr double kShearRatio = 0.58;
// 8.2.8-10: the plates' ultimate bearing strength fcu = 1.5·fu.
constexpr double kBearingRatio = 1.5;

// One bolt's ultimate shear by its two limits: the shank's 0.58·nf·Ae·fub
// and the plates' bearing d·Σt·1.5fu (Σt·fu the weaker of the plies that
// bear one way); the bolt gives the lesser.
struct SBoltUltimate {
    int nf = 1;
    double Ae = 0.0, fub = 0.0, d = 0.0, tfu = 0.0;
    double Shear() const { return kShearRatio * nf * Ae * fub; }
    double Bearing() const { return d * kBearingRatio * tfu; }
    double Value() const { return std::min(Shear(), Bearing()); }
};

// One ply of plates that bears one way: each plate's thickness and
// ultimate strength.
struct SBearingPly {
    std::vector<double> t, fu;
    double Tfu() const;
};

// The weaker of the plies by Σ t·fu; none for no plies.
SBearingPly WeakerPly(const std::vector<SBearingPly>& plies);

// A bolt group's plates in stacking order as its two alternating plies
// (one plate alone is one ply), each plate's fu from its steel.
std::vector<SBearingPly> AlternatingPlies(const std::vector<const ILinkBan*>& plates);

// "min(0.58×nf×Ae×fub,1.5×d×Σt·fu)" with the figures, the ply's terms as
// t×fu joined by "+", into the current line.
void WriteBoltUltimate(COutput& out, const SBoltUltimate& b, const SBearingPly& ply);

} // namespace seismic

// The seismic ultimate capacities kept in one place.
#include "SeismicRule.h"

#include "LinkBanBase.h"
#include "Mat.h"
#include "Output.h"

namespace seismic {

double SBearingPly::Tfu() const
{
    double s = 0.0;
    for (size_t i = 0; i < t.size() && i < fu.size(); ++i)
        s += t[i] * fu[i];
    return s;
}

SBearingPly WeakerPly(const std::vector<SBearingPly>& plies)
{
    if (plies.empty())
        return SBearingPly();
    const SBearingPly* least = &plies.front();
    for (const SBearingPly& p : plies)
        if (p.Tfu() < least->Tfu())
            least = &p;
    return *least;
}

std::vector<SBearingPly> AlternatingPlies(const std::vector<const ILinkBan*>& plates)
{
    std::vector<SBearingPly> plies(plates.size() > 1 ? 2 : plates.size());
    for (size_t i = 0; i < plates.size(); ++i) {
        const ILinkBan* p = plates[i];
        const CReal t = p ? p->GetT() : CReal(0.0);
        const CPtr<CMatSteel> steel = p ? p->GetMat() : CPtr<CMatSteel>();
        SBearingPly& ply = plies[i % 2];
        ply.t.push_back(t.toD());
        ply.fu.push_back(steel ? steel->GetFu(t, 4).toD() : 0.0);
    }
    return plies;
}

void WriteBoltUltimate(COutput& out, const SBoltUltimate& b, const SBearingPly& ply)
{
    out << "min(" << kShearRatio << "×" << b.nf << "×" << b.Ae << "×" << b.fub << "," << kBearingRatio << "×" << b.d
        << "×";
    const bool several = ply.t.size() > 1;
    if (several)
        out << "(";
    for (size_t i = 0; i < ply.t.size() && i < ply.fu.size(); ++i)
        out << (i ? "+" : "") << ply.t[i] << "×" << ply.fu[i];
    if (several)
        out << ")";
    out << ")";
}

} // namespace seismic

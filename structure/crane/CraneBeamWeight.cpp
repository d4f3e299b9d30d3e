// The crane beam's steel mass and painting area: the welded section over
// its net length, the support plates, the transverse stiffeners, the
// longitudinal and short stiffeners, less what the reduced ends cut away.
// Both follow one plan; where their terms differ, each is given.
#include "CraneBeamDesign.h"

#include <cmath>

#include "Mat.h"
#include "SecBase.h"

namespace {

// Mass density in kg/mm³ of a weight density in N/mm³, g taken as 10 N/kg.
CReal MassDensity(const CPtr<CMat>& mat)
{
    return mat ? mat->GetDensity() * 0.1 : CReal(0.0);
}

// The running totals of the two figures.
struct Totals {
    CReal mass; // kg
    CReal area; // mm²
};

// The support parts, the beam body and the transverse stiffeners, where
// weight and area follow the same cases.
Totals BeamTotals(const CCraneBeamDesign& d)
{
    const CSecBase& sec = *d.m_Detail.m_Sec;
    const CReal H = sec.Get(SEC_H), Tw = sec.Get(SEC_TW), B1 = sec.Get(SEC_B1), Tf1 = sec.Get(SEC_TF1);
    const CReal B2 = sec.Get(SEC_B2), Tf2 = sec.Get(SEC_TF2);
    const CReal L = d.m_Input.m_Span, a = d.m_Detail.m_EndOffA, e0 = d.m_Detail.m_EndOff;
    const CPtr<CSBan> fsban = d.m_Detail.GetFSBan(), prib = d.m_Detail.GetPRib(), frib = d.m_Detail.GetFRib(),
                      hrib = d.m_Detail.GetHRib();
    auto thickness = [](const CPtr<CSBan>& p) { return p ? p->GetT() : CReal(0.0); };
    auto density = [](const CPtr<CSBan>& p) { return p ? MassDensity(p->GetMat()) : CReal(0.0); };
    const CReal tF = thickness(fsban), Bp = d.m_Detail.m_FSBanB, Hp = d.m_Detail.m_FSBanH;
    const CReal tP = thickness(prib), bP = d.m_Detail.m_PRibB, w = d.m_Detail.m_PRibHfw;
    const CReal rhoF = density(fsban), rhoP = density(prib);
    const CReal rhoFR = density(frib), rhoH = density(hrib);
    const int support = d.m_Detail.m_nSupport;
    const bool middleBay = d.m_Detail.m_nBayType == 0;

    Totals t;
    // Support parts, end by end: the left end is projecting unless both are
    // flat, the right end only when both are projecting. A projecting end
    // shortens the beam body by its plate.
    const int projecting = (support != 0 ? 1 : 0) + (support == 1 ? 1 : 0);
    const int flat = 2 - projecting;
    const CReal Lb = L - a - e0 - tP * static_cast<double>(projecting);
    t.mass +=
        rhoP * (w + 2.0) * bP * tP * static_cast<double>(projecting) + rhoF * tF * Hp * Bp * static_cast<double>(flat);
    // A base plate's six faces, less the face on the support and its
    // contact with the bottom flange.
    t.area += (CReal(2.0) * (tF * Hp + Hp * Bp + Bp * tF) - Hp * Bp - CReal(2.0) * Bp * B2) * static_cast<double>(flat);

    // The beam body over L′.
    t.mass += d.m_Detail.m_Sec->GetLinearWeight() * Lb * 0.1;
    t.area += CReal(2.0) * (Lb * B1 + B1 * Tf1) + CReal(2.0) * (Lb * B2 + B2 * Tf2) + CReal(2.0) * (Lb * H + H * Tw) -
              CReal(2.0) * Lb * Tw;

    // Transverse stiffeners.
    const std::vector<CCraneBeamDesign::PartStableInfo>& rib = d.m_Detail.m_Panels;
    const int n = static_cast<int>(rib.size());
    int nA = 0, nB = 0;
    d.m_Detail.GetRibNumber(nA, nB);
    for (int k = 0; k < n; ++k) {
        const bool oneSided = nA < k && k < nB && d.m_Detail.m_nHRibLayout != 2;
        const bool projectingRib = (k == 0 && support != 0) || (k == n - 1 && support == 1);
        CReal rho = projectingRib ? rhoP : rhoH;
        if ((k == 0 && support == 0) || (middleBay && k == n - 1 && support != 1) || (!middleBay && k == n - 2))
            rho = rhoFR;
        const CReal yk = rib[k].m_M, tk = rib[k].m_V, bk = rib[k].m_Value;
        t.mass += (H * 0.5 - yk) * bk * tk * rho * (oneSided ? 1.0 : 2.0);
        const CReal face = (H * 0.5 - Tf1 - yk) * bk;
        if (oneSided)
            t.area += face * 2.0;
        else if (projectingRib)
            t.area += face * 2.0 - (B1 * Tf1 + B2 * Tf2 + (H - Tf1 - Tf2) * Tw) + (w + 2.0) * tP + tP * bk;
        else
            t.area += face * 4.0;
    }
    return t;
}

// The longitudinal and short stiffeners, and the reduced ends: the parts in
// which weight and area differ.
void AddStiffenersAndEnds(const CCraneBeamDesign& d, bool forArea, Totals& t)
{
    const CSecBase& sec = *d.m_Detail.m_Sec;
    const CReal H = sec.Get(SEC_H), Tw = sec.Get(SEC_TW), B2 = sec.Get(SEC_B2), Tf2 = sec.Get(SEC_TF2);
    const CPtr<CSBan> vrib = d.m_Detail.GetVRib(), srib = d.m_Detail.GetSRib();
    const CReal tV = vrib ? vrib->GetT() : CReal(0.0), bV = d.m_Detail.m_VRibB, h1 = d.m_Detail.m_VRibH1;
    const CReal tS = srib ? srib->GetT() : CReal(0.0), bS = d.m_Detail.m_SRibB, a1 = d.m_Detail.m_SRibA;
    const CReal rhoV = vrib ? MassDensity(vrib->GetMat()) : CReal(0.0);
    const CReal rhoSR = srib ? MassDensity(srib->GetMat()) : CReal(0.0);
    const CReal rhoS = MassDensity(sec.GetMat());
    const std::vector<CCraneBeamDesign::PartStableInfo>& rib = d.m_Detail.m_Panels;
    const int n = static_cast<int>(rib.size());

    if (d.m_Detail.m_bVRib) {
        int nA = 0, nB = 0;
        d.m_Detail.GetRibNumber(nA, nB);
        if (d.m_Detail.m_bVarEnd == 1 && d.m_Detail.m_nEndType != 1) {
            ++nA;
            --nB;
        }
        // The stiffener runs between the records nA and nB; a layout with
        // fewer records has no such stretch.
        if (0 <= nA && nA < nB && nB < n) {
            CReal Lv = (rib[nB].m_F - rib[nB].m_V * 0.5) - (rib[nA].m_F + rib[nA].m_V * 0.5);
            for (int k = nA + 1; k < nB; ++k)
                Lv -= rib[k].m_V;
            if (forArea)
                t.area += Lv * bV * 4.0 - bV * tV * 4.0 * static_cast<double>(nB - nA);
            else
                t.mass += Lv * bV * tV * rhoV;

            if (d.m_Detail.m_bSRib && a1 > 0.0) {
                // Short stiffeners per panel; a panel shorter than 2·a1
                // has none.
                long long count = 0;
                for (int k = nA; k < nB; ++k) {
                    const long long c =
                        static_cast<long long>(std::trunc(((rib[k + 1].m_F - rib[k].m_F) / a1).toD())) - 1;
                    count += c > 0 ? c : 0;
                }
                const CReal one = forArea ? bS * h1 * 2.0 - tS * bS * 2.0 : bS * tS * h1 * rhoSR;
                double copies = static_cast<double>(count);
                if (d.m_Detail.m_nHRibLayout == 2)
                    copies *= 2.0;
                else if (d.m_Detail.m_nHRibLayout == 1)
                    copies = 2.0 * copies + static_cast<double>(nB - nA + 1);
                (forArea ? t.area : t.mass) += one * copies;
            }
        }
    }

    // Reduced ends. The area takes them only with a longitudinal stiffener.
    if (d.m_Detail.m_bVarEnd != 1 || (forArea && !d.m_Detail.m_bVRib))
        return;
    const CReal hd = d.m_Detail.m_EndH, l1 = d.m_Detail.m_EndL1, l2 = d.m_Detail.m_EndL2;
    const CReal D = H - hd;
    if (d.m_Detail.m_nBayType != 0) {
        const CReal tP = d.m_Detail.GetPRib() ? d.m_Detail.GetPRib()->GetT() : CReal(0.0);
        const int support = d.m_Detail.m_nSupport;
        const int projecting = (support != 0 ? 1 : 0) + (support == 1 ? 1 : 0);
        const CReal Lb =
            d.m_Input.m_Span - d.m_Detail.m_EndOffA - d.m_Detail.m_EndOff - tP * static_cast<double>(projecting);
        const CReal R = (d.m_Input.m_Span - d.m_Detail.m_ColOff + d.m_Detail.m_FSBanB * 0.5 + d.m_Detail.m_EndOff) - Lb;
        if (forArea)
            t.area -= R * D * 2.0;
        else
            t.mass -= R * D * Tw * rhoS;
    }
    const double halfPi = 1.57079632679485, quarterPi = 0.785398163397425;
    const CReal flangeWidth = B2 * 2.0 - Tw;
    switch (d.m_Detail.m_nEndType) {
    case 0: {
        const CReal slope = CReal(std::sqrt(((l2 - l1) * (l2 - l1) + D * D).toD())) - (l2 - l1);
        if (forArea)
            t.area -= (l2 + l1) * D * 4.0 - (slope - D) * flangeWidth * 2.0;
        else
            t.mass -= ((l2 + l1) * D * Tw - slope * Tf2 * B2) * rhoS;
        break;
    }
    case 1:
        if (forArea)
            t.area -= l2 * D * 4.0 - (l1 - l2) * flangeWidth * 2.0 - Tf2 * B2 * 2.0;
        else
            t.mass -= (l2 * D * Tw * 2.0 - (l1 - l2) * Tf2 * B2 * 2.0) * rhoS;
        break;
    default: {
        const CReal web = l2 * D - (l1 * l1 - l1 * l1 * quarterPi);
        if (forArea)
            t.area -= web * 2.0 - (l1 * halfPi - l1 * 2.0) * flangeWidth;
        else
            t.mass -= (web * 2.0 * Tw - (l1 * halfPi + (D - l1) - l1) * Tf2 * B2) * rhoS;
        break;
    }
    }
}

} // namespace

CReal CCraneBeamDesign::GetBeamWeight() const
{
    Totals t = BeamTotals(*this);
    AddStiffenersAndEnds(*this, false, t);
    return t.mass;
}

CReal CCraneBeamDesign::GetSurfaceArea() const
{
    Totals t = BeamTotals(*this);
    AddStiffenersAndEnds(*this, true, t);
    return t.area;
}

// The crane beam's stiffener design: transverse stiffeners spaced and
// sized for the web (and, with the torque checks, for the torque), the
// longitudinal and short stiffeners where the web asks for them, each
// plate taken from the project's plate library.
#include <algorithm>
#include <cmath>
#include <vector>

#include "Code.h"
#include "CraneBeamDesign.h"
#include "CraneBeamText.h"
#include "Mat.h"
#include "SBan.h"
#include "SecBase.h"

namespace {

// The most times the stiffener design closes the stiffening up.
const int kMaxDesignSteps = 60;

} // namespace

// What every step of the stiffener design reads: the web, the steel, the
// span and the stiffener width and thickness the web's height asks for.
struct CCraneBeamDesign::RibDesignBasis {
    CPtr<CMatSteel> steel;
    CReal tw, tf1, Ix, h0, hc;
    double eps = 1.0;
    CReal L;
    // A brake truss fixes the stiffeners at its nodes, s apart.
    bool truss = false;
    CReal s;
    // Width and thickness of a transverse stiffener.
    CReal bs, ts;
    // The longitudinal stiffener's distance below the top flange.
    CReal h1;
};

bool CCraneBeamDesign::DesignRib()
{
    m_Detail.m_bVRib = 0;
    m_Detail.m_bSRib = 0;
    RibDesignBasis b;
    b.steel = SectionSteel(m_Detail.m_Sec.get());
    const CReal H = m_Detail.m_Sec->Get(SEC_H), tf2 = m_Detail.m_Sec->Get(SEC_TF2);
    b.tw = m_Detail.m_Sec->Get(SEC_TW);
    b.tf1 = m_Detail.m_Sec->Get(SEC_TF1);
    const CReal Cy = m_Detail.m_Sec->Get(SEC_CY);
    b.Ix = m_Detail.m_Sec->Get(SEC_IX);
    b.h0 = H - b.tf1 - tf2;
    b.hc = H - Cy - b.tf1;
    const CReal fy = b.steel ? b.steel->GetFy() : CReal(235.0);
    b.eps = std::sqrt(235.0 / fy.toD());
    b.L = m_Input.m_Span;
    b.truss = m_Detail.m_bCtrl && m_Detail.m_nCtrlType == 1;
    b.s = m_Detail.m_CtrlT;

    b.bs = 5.0 * std::trunc((b.h0 / 150.0).toD() + 8.0 + 0.998);
    if (m_Loads.IsHeavyWork())
        m_Detail.m_nHRibLayout = 2;
    if (m_Detail.m_nHRibLayout < 2)
        b.bs = 5.0 * std::trunc((b.h0 / 125.0).toD() + 9.6 + 0.998);
    b.ts = b.bs / 15.0 > 6.0 ? b.bs / 15.0 : CReal(6.0);
    b.h1 = m_Detail.m_VRibH1;

    m_Detail.m_HRibA = TransverseRibSpacing(b);
    m_Detail.m_HRibB = b.bs;
    if (!SizeTransverseRib(b))
        return false;
    if (m_Detail.m_bVRib) {
        m_Detail.m_VRibH1 = b.h1;
        m_Detail.m_VRibB = b.bs;
        m_Detail.m_VRib = m_Detail.GetHRib();
        if (b.h1 < b.h0 * 0.2)
            LayShortRibs(b);
    }
    m_Detail.GetRibPos();
    if (!b.truss) {
        KeepEndPanelsWithinTwoH0(b);
        StiffenUntilPanelsHold(b);
    }
    return SizeLongitudinalRib(b);
}

// GB 50017-2003 4.3.2 and 4.3.6: the transverse spacing by the web's
// slenderness h0/tw; past the limit for transverse stiffeners alone, also
// the longitudinal stiffener's place h1 (set in b), below which the upper
// web panel is checked by 4.3.4.
CReal CCraneBeamDesign::TransverseRibSpacing(RibDesignBasis& b)
{
    const CReal &tw = b.tw, &h0 = b.h0, &hc = b.hc, &L = b.L, &s = b.s;
    const bool truss = b.truss;
    // Even divisions of the span: a ≤ 2·h0 at most, a ≥ 0.5·h0 at least.
    const double nMax = std::max(1.0, std::trunc((L * 0.5 / h0).toD() + 0.998));
    const double nMin = std::max(1.0, std::trunc((L * 2.0 / h0).toD()));
    const CReal amax = L / nMax, amin = L / nMin;
    // The truss node spacing divided toward a wanted spacing, at least amin.
    auto divideNodes = [&](const CReal& want) {
        double n = std::max(1.0, std::trunc((s / want).toD() + 0.998));
        CReal a = s / n;
        if (a < amin)
            a = s / std::max(1.0, std::trunc((s / amin).toD()));
        return a;
    };

    const CReal ratio = h0 / tw;
    if (ratio <= 80.0 * b.eps)
        return !truss ? amax : amax >= s ? s : divideNodes(amax);
    if (ratio <= m_Checks.WebSlendernessLimit() * b.eps) {
        const CReal sc = m_Loads.GetMaxF1(nullptr) / m_Checks.GetLz(nullptr) / tw;
        const CReal sg = m_Forces.GetMaxMv(nullptr, true) * hc / b.Ix;
        const CReal tau = m_Forces.GetVd(nullptr, true) / h0 / tw;
        CReal k1, k2, k3, k4;
        CCraneBeamChecks::CalculateK12(sc / tau, k1, k2);
        CCraneBeamChecks::CalculateK34(sc / sg, k3, k4);
        auto bounded = [&](CReal x) {
            if (!std::isfinite(x.toD()) || x > amax || !(x > 0.0))
                x = amax;
            return x;
        };
        const CReal at = bounded(k1 * h0 / (ratio * std::sqrt(tau.toD()) - k2));
        const CReal as = bounded(k3 * h0 / (ratio * std::sqrt(sg.toD()) - k4));
        CReal am = at < as ? at : as;
        if (truss)
            return am >= s ? s : divideNodes(am);
        if (!(am > amin))
            am = amin;
        return L / std::max(1.0, std::trunc((L / am).toD() + 0.998));
    }
    m_Detail.m_bVRib = 1;
    const CReal lz = m_Checks.GetLz(nullptr);
    CReal F = m_Loads.GetF(1, nullptr);
    if (!IsTwoCraneSame()) {
        const CReal F2 = m_Loads.GetF(2, nullptr);
        if (!(F > F2))
            F = F2;
    }
    const CReal sc = F / lz / tw;
    const CReal sg = m_Forces.GetMaxMv(nullptr, true) * hc / b.Ix;
    const CReal tau = m_Forces.GetVd(nullptr, true) / h0 / tw;
    CReal& h1 = b.h1;
    if (sc / sg <= 0.4)
        h1 = tw * 1120.0 / std::sqrt((sg + sc).toD());
    else
        h1 = tw * 1400.0 / std::sqrt((sg + sc * 3.0).toD());
    if (!std::isfinite(h1.toD()) || h1 > hc * 0.5)
        h1 = hc * 0.5;
    else if (h1 < hc * 0.4)
        h1 = hc * 0.4 + 9.98;
    h1 = 10.0 * std::trunc((h1 * 0.1 + b.tf1 * 0.1).toD()) - b.tf1;
    const CReal h2 = h0 - h1;
    CReal k1, k2;
    CCraneBeamChecks::CalculateK12(sc * 0.3 / tau, k1, k2);
    const CReal ar = k1 * h2 / (h2 / tw * std::sqrt(tau.toD()) - k2);
    const bool finite = std::isfinite(ar.toD());
    if (truss)
        return !finite || ar >= s || ar <= 0.0 ? s : divideNodes(ar);
    if (!finite || ar > amax || !(ar > 0.0))
        return amax;
    const double n = std::min(std::trunc((L / ar).toD() + 0.998), nMin);
    return L / std::max(1.0, n);
}

// The transverse plate from the library, at least ts thick; under the
// torque the stiffener must also carry 1.5·Tr/(bh·th·bh) ≤ fh (CheckRibAdd).
// False when the library has no plate that thick.
bool CCraneBeamDesign::SizeTransverseRib(const RibDesignBasis& b)
{
    CPtr<CSBans> lib = m_Detail.GetSBans();
    m_PlateMissing.Empty();
    if (!lib)
        return true;
    CPtr<CSBan> plate = StockPlate(b.ts, b.steel);
    if (!plate)
        return false;
    // The thinnest plate that carries the torque, its own fh read again, as
    // a thicker plate may have a lower strength.
    if (m_Input.m_bTorque) {
        const CReal Tr = m_Loads.GetT(nullptr);
        for (int step = 0; step < kMaxDesignSteps; ++step) {
            const CReal t = plate->GetT(), fh = plate->GetF();
            if (!cranebook::Exceeds(Tr * 1.5 / (b.bs * b.bs * t) / fh, 1.0))
                break;
            const CReal need = Tr * 1.5 / (b.bs * b.bs * fh);
            CPtr<CSBan> thicker = StockPlate(need > t ? need : t + 0.01, b.steel);
            // Without a plate that thick the row shows the shortfall and
            // the stiffener check names the plate it lacks.
            if (!thicker)
                break;
            plate = thicker;
        }
    }
    m_Detail.m_HRib = plate;
    return true;
}

// Short stiffeners as close as 0.75·h1 allows (GB 50017-2003 4.3.6).
void CCraneBeamDesign::LayShortRibs(const RibDesignBasis& b)
{
    m_Detail.m_bSRib = 1;
    CReal a1 = m_Detail.m_HRibA / 3.0;
    for (int k = 6; k >= 3; --k) {
        if (m_Detail.m_HRibA / static_cast<double>(k) > b.h1 * 0.75) {
            a1 = m_Detail.m_HRibA / static_cast<double>(k);
            break;
        }
    }
    m_Detail.m_SRibA = a1;
    m_Detail.m_SRibB = b.bs;
    m_Detail.m_SRib = m_Detail.GetHRib();
}

// One more transverse stiffener over the span, not closer than 0.5·h0;
// false when none fits.
bool CCraneBeamDesign::CloseUpRibs(const RibDesignBasis& b)
{
    const double n = std::trunc((b.L / m_Detail.m_HRibA).toD() + 0.5) + 1.0;
    if (b.L / n < b.h0 * 0.5)
        return false;
    m_Detail.m_HRibA = b.L / n;
    if (m_Detail.m_bSRib)
        LayShortRibs(b);
    m_Detail.GetRibPos();
    return true;
}

// The spacing comes from the full web height; a reduced end's panels stand
// on a lower web and must keep within 2·h0 of their own height.
void CCraneBeamDesign::KeepEndPanelsWithinTwoH0(const RibDesignBasis& b)
{
    for (int step = 0; step < kMaxDesignSteps; ++step) {
        const Detailing::PanelSpacing before = m_Detail.GetPanelSpacing();
        if (!before.TooLong())
            break;
        const CReal a0 = m_Detail.m_HRibA;
        if (!CloseUpRibs(b))
            break;
        // Closer stiffeners that shorten no panel leave the fixed ones.
        if (!(m_Detail.GetPanelSpacing().aLong < before.aLong)) {
            m_Detail.m_HRibA = a0;
            if (m_Detail.m_bSRib)
                LayShortRibs(b);
            m_Detail.GetRibPos();
            break;
        }
    }
}

// The rules above size for a flange restrained against torsion and for the
// mid-span forces; the panels must hold under their own worst wheel
// positions. Until they do: short stiffeners where a longitudinal one
// stands, then closer transverse ones, not closer than 0.5·h0.
void CCraneBeamDesign::StiffenUntilPanelsHold(const RibDesignBasis& b)
{
    auto panelsHold = [&]() {
        std::vector<CRANE_POS> positions;
        std::vector<PartStableInfo> panels;
        m_Checks.CheckPS(positions, panels);
        for (const PartStableInfo& p : panels)
            if (cranebook::Exceeds(p.m_Value, 1.0))
                return false;
        return true;
    };
    for (int step = 0; step < kMaxDesignSteps && !panelsHold(); ++step) {
        if (m_Detail.m_bVRib && !m_Detail.m_bSRib) {
            LayShortRibs(b);
            m_Detail.GetRibPos();
        } else if (!CloseUpRibs(b)) {
            break;
        }
    }
}

// The longitudinal stiffener as stiff as its spacing asks (GB 50017-2003
// 4.3.6-4/5): the thinnest plate of the library (the stiffness grows with
// the thickness alone), at least as thick as the transverse one. Without
// such a plate it keeps the transverse plate and its stiffness row fails.
bool CCraneBeamDesign::SizeLongitudinalRib(const RibDesignBasis& b)
{
    CPtr<CSBans> lib = m_Detail.GetSBans();
    if (!m_Detail.m_bVRib || !lib)
        return true;
    const CReal unit = m_Detail.RibStiffness(1.0, m_Detail.m_VRibB);
    CReal tV = unit > 0.0 ? m_Detail.VRibNeededIy() / unit : CReal(0.0);
    if (m_Detail.GetHRib() && tV < m_Detail.GetHRib()->GetT())
        tV = m_Detail.GetHRib()->GetT();
    CPtr<CSBan> plate = StockPlate(tV, b.steel);
    if (!plate)
        return false;
    m_Detail.m_VRib = plate;
    return true;
}

CPtr<CSBan> CCraneBeamDesign::StockPlate(const CReal& t, const CPtr<CMatSteel>& steel)
{
    CPtr<CSBans> lib = m_Detail.GetSBans();
    CPtr<CSBan> plate = lib ? lib->SelSBan(t, steel, false) : CPtr<CSBan>();
    if (!plate && m_PlateMissing.IsEmpty())
        m_PlateMissing =
            CString::Formatted("%s及以上、厚度不小于%.1fmm", steel ? steel->GetName().str().c_str() : "Q235", t.toD());
    return plate;
}

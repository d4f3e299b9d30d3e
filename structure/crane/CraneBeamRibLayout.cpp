// The crane beam's stiffener layout: the list of transverse stiffeners along
// the span with its end panels evened out, the panel spacings it yields, and
// the stiffness a transverse stiffener must give the web.
#include <algorithm>
#include <cmath>
#include <vector>

#include "CraneBeamDesign.h"
#include "SecBase.h"

namespace {

// The smallest stiffener spacing that places intermediate stiffeners, mm.
const double kMinSpacing = 1.0;

// The transverse-stiffener record for a position x with the height
// correction h of reduced ends.
CCraneBeamDesign::PartStableInfo Rib(const CReal& x, const CReal& y, const CReal& t, const CReal& b)
{
    return {x, y, t, b};
}

// GB 50017-2003 4.3.6 asks 0.5·h0 at least between transverse stiffeners.
// A spacing that does not divide the length between the fixed plates a and
// b leaves a short panel at an end: it and as few of its neighbours as it
// takes are evened out, each then at least 0.5·h0 and none longer than the
// spacing, so no panel beside a support (where the shear is greatest)
// grows past the spacing the stiffener design chose for its stability.
// Only where no evening keeps 0.5·h0 does the short panel join its
// neighbour. h0(x1, x2) is the web height of the panel from x1 to x2.
template <class WebHeight>
void SettleEndPanels(std::vector<CReal>& at, const CReal& a, const CReal& b, const WebHeight& h0)
{
    const double tol = CReal::GetPrecision();
    auto shortGap = [&](const CReal& x1, const CReal& x2) { return (x2 - x1).toD() < 0.5 * h0(x1, x2).toD() - tol; };
    // The k panels from `from` to `to` evened out, in order; empty when one
    // of them would be short.
    auto even = [&](const CReal& from, const CReal& to, int k) {
        std::vector<CReal> xs;
        CReal prev = from;
        for (int i = 1; i <= k; ++i) {
            const CReal x = i == k ? to : from + (to - from) * (static_cast<double>(i) / k);
            if (shortGap(prev, x))
                return std::vector<CReal>();
            if (i < k)
                xs.push_back(x);
            prev = x;
        }
        return xs;
    };
    if (!at.empty() && shortGap(at.back(), b)) {
        bool settled = false;
        const int n = static_cast<int>(at.size());
        for (int k = 2; k <= n + 1 && !settled; ++k) {
            const CReal from = k <= n ? at[n - k] : a;
            const std::vector<CReal> xs = even(from, b, k);
            if (xs.empty())
                continue;
            std::copy(xs.begin(), xs.end(), at.end() - (k - 1));
            settled = true;
        }
        if (!settled)
            at.pop_back();
    }
    if (!at.empty() && shortGap(a, at.front())) {
        bool settled = false;
        const int n = static_cast<int>(at.size());
        for (int k = 2; k <= n + 1 && !settled; ++k) {
            const CReal to = k <= n ? at[k - 1] : b;
            const std::vector<CReal> xs = even(a, to, k);
            if (xs.empty())
                continue;
            std::copy(xs.begin(), xs.end(), at.begin());
            settled = true;
        }
        if (!settled)
            at.erase(at.begin());
    }
}

} // namespace

// ---------------------------------------------------------- stiffener list

int CraneBeamKinds::StepCount(const CReal& length, const CReal& step)
{
    const double n = (length / step).toD();
    if (!std::isfinite(n) || !(n > 0.0))
        return 0;
    return n >= kMaxSteps ? kMaxSteps : static_cast<int>(std::trunc(n));
}

void CCraneBeamDetailing::GetRibPos()
{
    m_Panels.clear();
    const CReal L = m_In.m_Span, H = m_Sec->Get(SEC_H), tw = m_Sec->Get(SEC_TW), tf2 = m_Sec->Get(SEC_TF2);
    const CReal a = m_HRibA, c = m_HRibGap, bs = m_HRibB + tw * 0.5;
    const CReal tH = GetHRib() ? GetHRib()->GetT() : CReal(0.0);
    const CReal tF = GetFRib() ? GetFRib()->GetT() : CReal(0.0);
    const CReal tP = GetPRib() ? GetPRib()->GetT() : CReal(0.0);
    const CReal bsp = m_FRibB + tw * 0.5, bsf = m_PRibB * 0.5;
    const CReal bp = m_FSBanB, el = m_EndOff, er = m_EndOffA, ec = m_ColOff, es = m_EndRibD;
    const CReal hd = m_EndH, su = m_EndL1, sd = m_EndL2;
    const bool middle = m_nBayType == 0;
    const bool reduced = m_bVarEnd != 0;
    const CReal yF = tf2 - H * 0.5;
    const CReal yE = reduced ? H * 0.5 - hd + tf2 : yF;
    const CReal xs = !middle ? L - ec : m_nSupport == 1 ? L - er - tP * 0.5 : L - er - bp * 0.5;
    const CReal xE = middle ? L - er : L - ec + bp * 0.5;
    auto rib = [&](const CReal& x, const CReal& h) { m_Panels.push_back(Rib(x, yE + c - h, tH, bs)); };
    const CReal tf1 = m_Sec->Get(SEC_TF1);
    auto webHeight = [&](const CReal& x1, const CReal& x2) { return GetMeanH(x1, x2) - tf1 - tf2; };

    CReal x0;
    if (m_nSupport == 0) {
        x0 = el + bp * 0.5;
        m_Panels.push_back(Rib(x0, yE, tF, bsp));
    } else {
        x0 = el + tP * 0.5;
        m_Panels.push_back(Rib(x0, yE - tf2 - m_PRibExt, tP, bsf));
    }

    // Without a spacing of at least a millimetre there are no intermediate
    // stiffeners to place: a smaller one would never leave the loops.
    if (a >= kMinSpacing) {
        // The first gap from a height-change stiffener: more than a plate on.
        auto firstGap = [&](const CReal& from) {
            CReal d = a - from;
            for (int i = 0; !(d > tH) && i < kMaxSteps; ++i)
                d += a;
            return d;
        };
        int count = 0;
        auto more = [&](const CReal& x, const CReal& end) { return x < end && count++ < kMaxSteps; };
        if (!reduced) {
            std::vector<CReal> at;
            for (CReal x = a; more(x, xs); x += a)
                at.push_back(x);
            SettleEndPanels(at, x0, xs, webHeight);
            for (const CReal& x : at)
                m_Panels.push_back(Rib(x, yF + c, tH, bs));
        } else if (m_nEndType == 0) {
            const CReal xL = el + su - tH * 0.5;
            m_Panels.push_back(Rib(xL, yE, tH, bs));
            const CReal xR = xE - su + tH * 0.5, xb = xR - tH * 0.5;
            // A taper whose lower end sd is not beyond su has no length to
            // rise over: the end steps at su instead.
            const bool taper = sd > su;
            const CReal s2 = taper ? sd : su;
            const CReal rise = H - hd;
            std::vector<CReal> at;
            for (CReal x = xL + firstGap(xL); more(x, xR); x += a)
                at.push_back(x);
            SettleEndPanels(at, xL, xR, webHeight);
            for (const CReal& x : at) {
                CReal h = 0.0;
                if (taper && x >= el + su && x <= el + sd)
                    h = rise * (x - el - su) / (sd - su);
                if (taper && x <= xb && x >= xb - sd + su)
                    h = rise * (xb - x) / (sd - su);
                if (x < xb - s2 + su && x > el + s2)
                    h = rise;
                rib(x, h);
            }
            m_Panels.push_back(Rib(xR, yE, tH, bs));
        } else if (m_nEndType == 1) {
            const CReal xL = el + sd;
            m_Panels.push_back(Rib(xL, yF, tH, bs));
            const CReal xR = xE - sd;
            std::vector<CReal> at;
            for (CReal x = xL + firstGap(xL); more(x, xR); x += a)
                at.push_back(x);
            SettleEndPanels(at, xL, xR, webHeight);
            for (const CReal& x : at)
                m_Panels.push_back(Rib(x, yF + c, tH, bs));
            m_Panels.push_back(Rib(xR, yF, tH, bs));
        } else {
            const CReal r = su;
            std::vector<CReal> at;
            for (CReal x = x0 + firstGap(x0); more(x, xs); x += a)
                at.push_back(x);
            SettleEndPanels(at, x0, xs, webHeight);
            for (const CReal& x : at) {
                CReal h = 0.0;
                auto arc = [&](const CReal& u) {
                    const double v = r.toD() * r.toD() - u.toD() * u.toD();
                    return r - std::sqrt(v > 0.0 ? v : 0.0);
                };
                if (x >= el + sd - r && x <= el + sd)
                    h = arc(x - (el + sd - r));
                if (x <= xE - sd + r && x >= xE - sd)
                    h = arc(xE - sd + r - x);
                if (x < xE - sd && x > el + sd)
                    h = H - hd;
                rib(x, h);
            }
        }
    }

    if (!middle)
        m_Panels.push_back(Rib(L - ec, yE, tF, bsp));
    if (m_nSupport == 1)
        m_Panels.push_back(Rib(L - er - tP * 0.5, yE - tf2 - m_PRibExt, tP, bsf));
    else if (!middle)
        m_Panels.push_back(Rib(L - es, yE + c, tH, bs));
    else
        m_Panels.push_back(Rib(L - er - bp * 0.5, yE, tF, bsp));
}

// ------------------------------------------------------------ stiffeners

bool CCraneBeamDetailing::PanelSpacing::TooLong() const
{
    return !CResultInfo::Holds(aLong.toD(), limLong.toD(), "≤");
}

bool CCraneBeamDetailing::PanelSpacing::TooShort() const
{
    return !CResultInfo::Holds(aShort.toD(), limShort.toD(), "≥");
}

CCraneBeamDetailing::PanelSpacing CCraneBeamDetailing::GetPanelSpacing() const
{
    const CReal tf1 = m_Sec->Get(SEC_TF1), tf2 = m_Sec->Get(SEC_TF2);
    const CReal h0 = m_Sec->Get(SEC_H) - tf1 - tf2;
    PanelSpacing s{m_HRibA, h0 * 2.0, m_HRibA, h0 * 0.5};
    double worstLong = -1.0, worstShort = -1.0;
    // Every panel the layout made keeps the maximum 2·h0; the minimum
    // 0.5·h0 (GB 50017-2003 4.3.6) holds between stiffeners the layout
    // places, from the first to the last record of the full-height web.
    // Outside them the geometry gives the lengths: a square step's or a
    // taper's stiffener stands where the end changes height, so its panel
    // to the support is the end's length (sd − bp/2 of a step), and an end
    // bay's overhang past the column support is the column offset. Their
    // own stability is the panel check's to take.
    int first = 0, last = 0;
    GetRibNumber(first, last);
    // The panels beside a reduced end's step or taper are stiffener panels
    // too (4.3.6): their minimum has its own row, the geometry fixing them;
    // an end bay's overhang past the column support is no such panel.
    const int overhang = m_nBayType != 0 ? static_cast<int>(m_Panels.size()) - 2 : -1;
    double worstEnd = -1.0;
    for (size_t i = 0; i + 1 < m_Panels.size(); ++i) {
        const CReal x1 = m_Panels[i].m_F, x2 = m_Panels[i + 1].m_F;
        const CReal len = x2 - x1, h = GetMeanH(x1, x2) - tf1 - tf2;
        if (!(h > 0.0))
            continue;
        const double overLong = (len / (h * 2.0)).toD(), underShort = ((h * 0.5) / len).toD();
        if (overLong > worstLong) {
            worstLong = overLong;
            s.aLong = len;
            s.limLong = h * 2.0;
        }
        const bool placed = static_cast<int>(i) >= first && static_cast<int>(i) < last;
        if (placed && len > 0.0 && underShort > worstShort) {
            worstShort = underShort;
            s.aShort = len;
            s.limShort = h * 0.5;
        }
        if (!placed && static_cast<int>(i) != overhang && len > 0.0 && underShort > worstEnd) {
            worstEnd = underShort;
            s.aEnd = len;
            s.limEnd = h * 0.5;
        }
    }
    return s;
}

CReal CCraneBeamDetailing::RibStiffness(const CReal& t, const CReal& b) const
{
    // GB 50017-2003 4.3.6: a pair about the web's centre line, a single
    // stiffener about the web face it stands on.
    if (m_nHRibLayout == 2) {
        const CReal tw = m_Sec->Get(SEC_TW);
        return t * b * b * b / 6.0 + b * 0.5 * t * (b + tw) * (b + tw);
    }
    return t * b * b * b / 3.0;
}

CReal CCraneBeamDetailing::VRibNeededIy() const
{
    // GB 50017-2003 (4.3.6-4) and (4.3.6-5).
    const CReal tw = m_Sec->Get(SEC_TW);
    const CReal h0 = m_Sec->Get(SEC_H) - m_Sec->Get(SEC_TF1) - m_Sec->Get(SEC_TF2);
    const CReal tw3 = tw * tw * tw, r = m_HRibA / h0;
    return r <= 0.85 ? h0 * tw3 * 1.5 : (2.5 - 0.45 * r.toD()) * r * r * h0 * tw3;
}

// The truss tools' window-free computations: panel layouts, the panel
// suggestion, sections by kind and designations.
#include "TrussLayout.h"

#include <cmath>

#include "FTrussDesign.h"
#include "PTrussDesign.h"
#include "SecCom.h"
#include "SecData.h"

STrussPanels PanelsOf(const CTrussDesign& design)
{
    return {design.m_TopLen, design.m_BottomLen, design.m_PanelNum};
}

void SetPanels(CTrussDesign& design, const STrussPanels& panels)
{
    design.m_TopLen = panels.top;
    design.m_BottomLen = panels.bottom;
    design.m_PanelNum = panels.count;
}

int32_t SuggestPanelCount(double span, double height)
{
    return static_cast<int32_t>(span * 1.732 / (2.0 * height));
}

STrussPanels PurlinTrussPanels(double span, int32_t panels)
{
    const double a = span / panels;
    return {{a, a}, {a * 0.5, a}, {1, panels - 1}};
}

bool FloorTrussPanels(float span, float height, int32_t arrangement, STrussPanels& panels)
{
    const double L = span, H = height;
    STrussPanels p;
    auto add = [&p](double top, double bottom, int32_t count) {
        p.top.emplace_back(top);
        p.bottom.emplace_back(bottom);
        p.count.push_back(count);
    };
    constexpr double kPer60 = 0.8658008658008658; // 1/1.155: one panel per 60° diagonal
    if (arrangement == 0) {
        // Fixed end panels around equal middle panels; a span too short
        // for them is spread over equal panels between two end panels.
        const double middle = L - 1600.0 - 6.0 * H;
        const auto n = static_cast<int32_t>(middle * kPer60 / H);
        if (n >= 2) {
            const double c = middle / n, d = (c + 300.0) / 2.0;
            add(H + 300.0, H + 150.0, 1);
            add(H + 300.0, H + 300.0, 1);
            add(H + 200.0, H + 200.0, 1);
            add(c, d, 1);
            if (n > 2)
                add(c, c, n - 2);
            add(c, d, 1);
            add(H + 200.0, d, 1);
            add(H + 300.0, H + 200.0, 1);
            add(H + 300.0, H + 300.0, 1);
        } else {
            const double inner = L - 400.0 - 2.0 * H;
            const auto m = static_cast<int32_t>(inner * kPer60 / H);
            if (m < 1)
                return false;
            const double c = inner / m;
            add(H + 200.0, (2.0 * H + 400.0 - c) / 2.0, 1);
            add(c, c, m);
            add(H + 200.0, c, 1);
        }
    } else {
        const auto n = static_cast<int32_t>(arrangement == 2 ? L / (2.0 * H) : L / (1.155 * H));
        if (n < 2)
            return false;
        // The page keeps the panel in single precision.
        const float w = static_cast<float>(L / n), half = w / 2.0f;
        add(w, half, 1);
        add(w, w, n - 1);
    }
    panels = std::move(p);
    return true;
}

namespace {

void AssignByKind(CTrussDesign& design, const CSecBase* (&byKind)[TRUSS_BAR_MIDDIAG + 1])
{
    for (CTrussLine& line : design.m_Lines) {
        const bool known = line.m_Type >= 0 && line.m_Type <= TRUSS_BAR_MIDDIAG;
        line.SetSec(known ? byKind[line.m_Type] : nullptr);
    }
}

} // namespace

void AssignSections(CPTrussDesign& d)
{
    const CSecBase* byKind[] = {d.m_pBottomSec.Get(),  d.m_pTopSec.Get(),    d.m_pVertSec.Get(),
                                d.m_pEndDiagSec.Get(), d.m_pEndWebSec.Get(), d.m_pMidDiagSec.Get()};
    AssignByKind(d, byKind);
}

void AssignSections(CFTrussDesign& d)
{
    const CSecBase* web = d.m_pWebSec.Get();
    const CSecBase* byKind[] = {d.m_pBottomSec.Get(), d.m_pTopSec.Get(), web, web, web, web};
    AssignByKind(d, byKind);
}

namespace {

double Dim(const CPtr<CSecBase>& sec, int id)
{
    return sec ? sec->Get(id).toD() : 0.0;
}

} // namespace

CString PurlinTrussDesignation(float height, const CPTrussDesign& d)
{
    CString s;
    s.Format("TEGMORA:%dRJ%.1f/%.1f-Φ%.1f*%.1f", static_cast<int>(height), Dim(d.m_pTopSec, SEC_TW),
             Dim(d.m_pBottomSec, SEC_TW), Dim(d.m_pEndDiagSec, SEC_D), Dim(d.m_pEndDiagSec, SEC_T));
    // One object for both diagonal zones is one group; equal copies are two.
    if (d.m_pEndDiagSec.Get() != d.m_pMidDiagSec.Get())
        s.AppendFormat("(Φ%.1f*%.1f)", Dim(d.m_pMidDiagSec, SEC_D), Dim(d.m_pMidDiagSec, SEC_T));
    return s;
}

CString FloorTrussDesignation(float height, const CFTrussDesign& d)
{
    CString s;
    s.Format("PLANKORA:%dFJ%.1f", static_cast<int>(height), Dim(d.m_pTopSec, SEC_TW));
    const auto* bottom = dynamic_cast<const CSecCom*>(d.m_pBottomSec.Get());
    if (const CPtr<CSecBase>* angle = bottom ? &bottom->GetSec(CString("Sec.Base.L")) : nullptr; angle && *angle)
        s.AppendFormat("/%d*%d", static_cast<int>(Dim(*angle, SEC_H)), static_cast<int>(Dim(*angle, SEC_TW)));
    return s;
}

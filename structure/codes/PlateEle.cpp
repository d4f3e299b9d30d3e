// A cold-formed plate element's buckling coefficient and effective width
// (GB 50018-2002 5.6).
#include "PlateEle.h"

#include <cmath>

#include "Output.h"

void CPlateEle::SetPlate(int support, const CReal& sigma1, const CReal& sigma2, const CReal& t, const CReal& b,
                         bool adjTension)
{
    m_nSupport = support;
    m_sigma1 = sigma1;
    m_sigma2 = sigma2;
    m_t = t;
    m_b = b;
    m_bAdjTension = adjTension;
}

void CPlateEle::SetAdjacent(const CReal& width, const CReal& k)
{
    m_adjB = width;
    m_adjK = k;
}

namespace {

struct KRow {
    const char* text;    // case text up to the last ψ
    const char* numeric; // numeric form up to the first ψ
    const char* middle;  // between the two ψ
    double a, b, c;      // k = a − b·ψ + c·ψ²
};

const KRow kK[8] = {
    {"1≥ψ＞0时，k=7.8-8.15ψ+4.35ψ", "=7.8-8.15×", "+4.35×", 7.8, 8.15, 4.35},
    {"0≥ψ≥-1时，k=7.8-6.29ψ+9.78ψ", "=7.8-6.29×", "+9.78×", 7.8, 6.29, 9.78},
    {"ψ≥-1时，k=5.89-11.59ψ+6.68ψ", "=5.89-11.59×", "+6.68×", 5.89, 11.59, 6.68},
    {"ψ≥-1时，k=1.15-0.22ψ+0.045ψ", "=1.15-0.22×", "+0.045×", 1.15, 0.22, 0.045},
    {"1≥ψ＞0时，k=1.70-3.025ψ+1.75ψ", "=1.70-3.025×", "+1.75×", 1.70, 3.025, 1.75},
    {"0≥ψ＞-0.4时，k=1.70-1.75ψ+55ψ", "=1.70-1.75×", "+55×", 1.70, 1.75, 55.0},
    {"-0.4≥ψ≥-1时，k=6.07-9.51ψ+8.33ψ", "=6.07-9.51×", "+8.33×", 6.07, 9.51, 8.33},
    {"ψ≥-1时，k=0.567-0.213ψ+0.071ψ", "=0.567-0.213×", "+0.071×", 0.567, 0.213, 0.071},
};

const char* const kKindWord[3] = {"加劲板件，", "部分加劲板件，", "自由板件，"};

} // namespace

void CPlateEle::CalK()
{
    COutput* o = m_pOutput;
    if (o) {
        const bool edge = m_nSupport == PARTIAL || m_nSupport == UNSTIFFENED;
        *o << tab << (edge ? "支承边应力：σ" : "第一点应力：σ") << sub("1") << "=" << m_sigma1 << "N/mm" << super("^2")
           << endl;
        *o << tab << (edge ? "非支承边应力：σ" : "第二点应力：σ") << sub("2") << "=" << m_sigma2 << "N/mm"
           << super("^2") << endl;
    }
    m_k = 1.0;
    if (!(m_sigma1 > 0.0) && !(m_sigma2 > 0.0)) {
        if (o)
            *o << tab << "全部受拉，不计算板件受压稳定系数" << endl;
        return;
    }
    const bool atFirst = m_sigma1 > m_sigma2;
    const CReal smax = atFirst ? m_sigma1 : m_sigma2, smin = atFirst ? m_sigma2 : m_sigma1;
    const CReal psi = smin / smax;
    const CReal psiK = psi < CReal(-1.0) ? CReal(-1.0) : psi;
    if (o) {
        *o << tab << "较大的应力：σ" << sub("max") << "=" << smax << "N/mm" << super("^2") << endl;
        *o << tab << "较小的应力：σ" << sub("min") << "=" << smin << "N/mm" << super("^2") << endl;
        if (m_nSupport != STIFFENED)
            *o << tab << "较大的应力出现在" << (atFirst ? "支承边" : "非支承边") << endl;
        *o << tab << "压应力分布不均匀系数：ψ=σ" << sub("min") << "/σ" << sub("max") << "=" << smin << "/" << smax
           << "=" << psi << endl;
        if (psi < CReal(-1.0))
            *o << tab << "在计算k时，当ψ<-1时，取ψ值为-1。" << endl;
    }
    int row = -1;
    switch (m_nSupport) {
    case STIFFENED: row = psiK > 0.0 ? 0 : 1; break;
    case PARTIAL: row = atFirst ? 2 : 3; break;
    case UNSTIFFENED:
        if (!atFirst)
            row = 7;
        else if (psiK > 0.0)
            row = 4;
        else if (psiK > CReal(-0.4))
            row = 5;
        else
            row = 6;
        break;
    default: return;
    }
    const KRow& r = kK[row];
    const double p = psiK.toD();
    m_k = r.a - r.b * p + r.c * p * p;
    if (o) {
        *o << tab << kKindWord[m_nSupport];
        if (m_nSupport != STIFFENED)
            *o << (atFirst ? "较大应力出现在支承边，" : "较大应力出现在非支承边，");
        // A negative ψ in brackets, so that the line computes as printed.
        const bool negative = psiK < 0.0;
        *o << r.text << super("^2") << r.numeric << (negative ? "(" : "") << psiK << (negative ? ")" : "") << r.middle
           << (negative ? "(" : "") << psiK << (negative ? ")" : "") << super("^2") << "=" << m_k << endl;
    }
}

void CPlateEle::CalEffWidth(const CReal& sigma)
{
    COutput* o = m_pOutput;
    m_delWidth = 0.0;
    m_delPos = -1.0;
    if (!(m_sigma1 > 0.0) && !(m_sigma2 > 0.0)) {
        if (o)
            *o << tab << "全部受拉，全部板件有效。" << endl;
        return;
    }
    const CReal k1 = RestraintK1();
    const bool firstGreater = m_sigma1 > m_sigma2;
    const CReal smax = firstGreater ? m_sigma1 : m_sigma2, smin = firstGreater ? m_sigma2 : m_sigma1;
    const CReal psi = smin / smax;
    CReal alpha, bc;
    CompressedWidth(psi, alpha, bc);
    const CReal be = EffectiveWidth(sigma, k1, alpha, bc);
    const CReal d = bc - be;
    m_delWidth = d;
    const bool removed = d != CReal(0.0);
    if (o) {
        if (removed)
            *o << tab << "故扣除宽度为B" << sub("d") << "=" << bc << "-" << be << "=" << d << endl;
        else
            *o << tab << "全板件有效" << endl;
    }
    PlaceRemovedStrip(psi, bc, be, removed);
}

// GB 50018-2002 5.6.3: the restraint of the neighbouring element, ξ and k1,
// k1 capped by the support kind (and at the cap beside a tensioned
// neighbour).
CReal CPlateEle::RestraintK1() const
{
    COutput* o = m_pOutput;
    const CReal b = m_b, k = m_k;
    const CReal xi = m_adjB / b * CReal(std::sqrt((k / m_adjK).toD()));
    if (o)
        *o << tab << "ξ=" << m_adjB << "/" << b << "×(" << k << "/" << m_adjK << ")" << super("^0.5") << "=" << xi
           << endl;
    CReal k1;
    if (xi <= CReal(1.1)) {
        k1 = 1.0 / std::sqrt(xi.toD());
        if (o)
            *o << tab << "ξ≦1.1，故k" << sub("1") << "=1/(" << xi << ")" << super("^0.5") << "=" << k1 << endl;
    } else {
        const CReal e = xi - 0.05;
        k1 = CReal(0.11) + CReal(0.93) / (e * e);
        if (o)
            *o << tab << "ξ>1.1，故k" << sub("1") << "=0.11+0.93/(" << xi << "-0.05)" << super("^2") << "=" << k1
               << endl;
    }
    switch (m_nSupport) {
    case STIFFENED:
        if (k1 > CReal(1.7)) {
            k1 = 1.7;
            if (o)
                *o << tab << "对于加劲板件，k" << sub("1") << ">1.7，取k" << sub("1") << "=1.7" << endl;
        }
        break;
    case PARTIAL:
        if (k1 > CReal(2.4) || m_bAdjTension) {
            k1 = 2.4;
            if (o)
                *o << tab << "对于部分加劲板件，k" << sub("1") << ">2.4或者邻接板件受拉，取k" << sub("1") << "=2.4"
                   << endl;
        }
        break;
    case UNSTIFFENED:
        if (k1 > CReal(3.0) || m_bAdjTension) {
            k1 = 3.0;
            if (o)
                *o << tab << "对于自由加劲板件，k" << sub("1") << ">3.0或者邻接板件受拉，取k" << sub("1") << "=3.0"
                   << endl;
        }
        break;
    default: break;
    }
    return k1;
}

// GB 50018-2002 5.6.1: α and the compressed width bc from the stress ratio.
void CPlateEle::CompressedWidth(const CReal& psi, CReal& alpha, CReal& bc) const
{
    COutput* o = m_pOutput;
    const CReal b = m_b;
    if (psi < 0.0) {
        alpha = 1.15;
        bc = b / (1.0 - psi);
        if (o)
            *o << tab << "ψ=" << psi << "<0，故" << endl
               << tab << "α=1.15" << endl
               << tab << "B" << sub("c") << "=" << b << "/[1-(" << psi << ")]=" << bc << endl;
    } else {
        alpha = CReal(1.15) - CReal(0.15) * psi;
        bc = b;
        if (o)
            *o << tab << "ψ=" << psi << ">0，故" << endl
               << tab << "α=1.15-0.15×" << psi << "=" << alpha << endl
               << tab << "B" << sub("c") << "=" << b << endl;
    }
}

// GB 50018-2002 5.6.1: ρ and the effective width be by b/t against 18αρ and
// 38αρ.
CReal CPlateEle::EffectiveWidth(const CReal& sigma, const CReal& k1, const CReal& alpha, const CReal& bc) const
{
    COutput* o = m_pOutput;
    const CReal b = m_b, t = m_t, k = m_k;
    const CReal rho = std::sqrt((CReal(205.0) * k1 * k / sigma).toD());
    const CReal ar = alpha * rho, bt = b / t;
    if (o) {
        *o << tab << "ρ=(205×" << k1 << "×" << k << "/" << sigma << ")" << super("^0.5") << "=" << rho << endl;
        *o << tab << "B/t=" << b << "/" << t << "=" << bt << endl;
        *o << tab << "αρ=" << alpha << "×" << rho << "=" << ar << endl;
    }
    CReal be;
    if (bt <= CReal(18.0) * ar) {
        be = bc;
        if (o)
            *o << tab << "B/t≦18αρ，有效宽度B" << sub("e") << "=" << be << endl;
    } else if (bt < CReal(38.0) * ar) {
        be = (CReal(std::sqrt((CReal(21.8) * ar / bt).toD())) - 0.1) * bc;
        if (o)
            *o << tab << "18αρ < B/t < 38αρ，有效宽度B" << sub("e") << "=[(21.8×" << ar << "/" << bt << ")"
               << super("^0.5") << "-0.1]×" << bc << "=" << be << endl;
    } else {
        be = CReal(25.0) * ar / bt * bc;
        if (o)
            *o << tab << "B/t≧ 38αρ，有效宽度B" << sub("e") << "=25×" << ar << "/" << bt << "×" << bc << "=" << be
               << endl;
    }
    return be;
}

// GB 50018-2002 5.6.6: where the removed strip bc − be lies, by the support
// kind, the sign of ψ and the edge of the greater stress; its centre from
// the first point, written when a strip is removed.
void CPlateEle::PlaceRemovedStrip(const CReal& psi, const CReal& bc, const CReal& be, bool removed)
{
    // The greater stress at the first point: equal stresses count as there.
    const bool atFirst = m_sigma1 >= m_sigma2;
    const bool psiPos = psi >= 0.0;
    const CReal b = m_b, d = m_delWidth;
    const CReal half = d / 2.0;
    const CReal be1 = CReal(2.0) * be / (5.0 - psi);
    EStripAt form = P_BE;
    switch (m_nSupport) {
    case STIFFENED:
        if (psiPos && atFirst)
            form = P_2BE;
        else if (psiPos)
            form = P_BE_MINUS;
        else if (atFirst)
            form = P_04;
        else
            form = P_REST;
        break;
    case PARTIAL:
        if (atFirst)
            form = P_04;
        else if (psiPos)
            form = P_06;
        else
            form = P_REST;
        break;
    case UNSTIFFENED:
        if (psiPos)
            form = P_BE;
        else if (atFirst)
            form = P_04;
        else
            form = P_REST;
        break;
    default: return;
    }
    CReal pos = -1.0;
    switch (form) {
    case P_2BE: pos = be1 + half; break;
    case P_BE_MINUS: pos = be - be1 + half; break;
    case P_04: pos = CReal(0.4) * be + half; break;
    case P_REST: pos = b - bc + CReal(0.6) * be + half; break;
    case P_06: pos = CReal(0.6) * be + half; break;
    case P_BE: pos = be + half; break;
    }
    m_delPos = pos;
    if (m_pOutput && removed)
        BookRemovedStrip(form, psi, bc, be);
}

void CPlateEle::BookRemovedStrip(EStripAt form, const CReal& psi, const CReal& bc, const CReal& be) const
{
    static const char* const kPhrase[3] = {"对加劲板件，", "对部分加劲板件，", "对自由加劲板件，"};
    const CReal b = m_b, d = m_delWidth;
    COutput& w = *m_pOutput;
    w << tab << kPhrase[m_nSupport];
    switch (form) {
    case P_2BE:
        w << "ψ≧0同时较大压应力位于第一点，故扣除板件的中心位于2×" << be << "/(5-" << psi << ")+" << d << "/2";
        break;
    case P_BE_MINUS:
        w << "ψ≧0同时较大压应力位于第二点，故扣除板件的中心位于" << be << "-2×" << be << "/(5-" << psi << ")+" << d
          << "/2";
        break;
    case P_04:
        if (m_nSupport == STIFFENED)
            w << "ψ<0同时较大压应力位于第一点，故扣除板件的中心位于0.4×";
        else if (m_nSupport == PARTIAL)
            w << "较大压应力位于支承边，故扣除板件的中心位于0.4×";
        else
            w << "ψ<0同时较大压应力位于支承边，故扣除板件的中心位于0.4×";
        w << be << "+" << d << "/2";
        break;
    case P_REST:
        w << (m_nSupport == STIFFENED ? "ψ<0同时较大压应力位于第二点，故扣除板件的中心位于"
                                      : "ψ<0同时较大压应力位于非支承边，故扣除板件的中心位于")
          << b << "-" << bc << "+0.6×" << be << "+" << d << "/2";
        break;
    case P_06: w << "ψ≧0同时较大压应力位于非支承边，故扣除板件的中心位于0.6*" << be << "+" << d << "/2"; break;
    case P_BE: w << "ψ≧，故扣除板件的中心位于" << be << "+" << d << "/2"; break;
    }
    w << "=" << m_delPos << "mm处" << endl;
}

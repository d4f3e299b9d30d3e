// One plate element of a cold-formed section (GB 50018-2002 5.6): its
// support kind, the gross stresses at its two longitudinal edges, its width
// and thickness and its restraining neighbour; it gives the buckling
// coefficient k and the effective width with the removed strip.
#pragma once

#include "Real.h"

class COutput;

class CPlateEle {
public:
    // Support kinds.
    enum { STIFFENED = 0, PARTIAL = 1, UNSTIFFENED = 2 };

    explicit CPlateEle(COutput* out = nullptr) : m_pOutput(out) {}

    void SetPlate(int support, const CReal& sigma1, const CReal& sigma2, const CReal& t, const CReal& b,
                  bool adjTension);
    void SetAdjacent(const CReal& width, const CReal& k);
    // Buckling coefficient k from the stress ratio and the support kind.
    void CalK();
    // Effective width under the design stress sigma: removed width d and the
    // distance of the removed strip's centre from the first point.
    void CalEffWidth(const CReal& sigma);

    COutput* m_pOutput;
    int m_nSupport = 0;
    CReal m_sigma1;
    CReal m_sigma2;
    CReal m_t;
    CReal m_b;
    bool m_bAdjTension = false;
    CReal m_adjB;
    CReal m_adjK;
    CReal m_k;
    CReal m_delWidth;
    CReal m_delPos;

private:
    // The steps of CalEffWidth in its order: the neighbour's restraint k1,
    // α with the compressed width, the effective width, and where the
    // removed strip lies (its centre's form, then its book line). The forms
    // of the centre, each plus half the strip: 2be/(5 − ψ), be − 2be/(5 − ψ),
    // 0.4be, b − bc + 0.6be, 0.6be, be.
    enum EStripAt { P_2BE, P_BE_MINUS, P_04, P_REST, P_06, P_BE };
    CReal RestraintK1() const;
    void CompressedWidth(const CReal& psi, CReal& alpha, CReal& bc) const;
    CReal EffectiveWidth(const CReal& sigma, const CReal& k1, const CReal& alpha, const CReal& bc) const;
    void PlaceRemovedStrip(const CReal& psi, const CReal& bc, const CReal& be, bool removed);
    void BookRemovedStrip(EStripAt form, const CReal& psi, const CReal& bc, const CReal& be) const;
};

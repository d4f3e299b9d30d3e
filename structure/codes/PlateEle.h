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
};

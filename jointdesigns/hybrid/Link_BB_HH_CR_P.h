// The rigid lap of a secondary I beam on a main beam by one connecting
// plate ("Link.BB.HH.CR.P"): stiffeners both sides of the main beam's web
// in the secondary web's plane, one plate bolted to the near stiffener and
// to the secondary web.
#pragma once

#include "LinkBeamSecILap.h"

class CLink_BB_HH_CR_P : public CLinkBeamSecILap {
    QD_DECLARE_LINK(CLink_BB_HH_CR_P)

public:
    // Elements after the base's: weld-end detail, main beam, far and near
    // upper stiffeners, far and near lower stiffeners, horizontal plate.
    CLink_BB_HH_CR_P();
    CLink_BB_HH_CR_P(const CLink_BB_HH_CR_P&) = delete;
    CLink_BB_HH_CR_P& operator=(const CLink_BB_HH_CR_P& other);
    ~CLink_BB_HH_CR_P() override;
    bool operator==(const CLink_BB_HH_CR_P& other) const { return CLinkBeamSecILap::operator==(other); }

    void Generate() override;
    // The joint's forces stand at the flange butt welds on the main beam's
    // flange tips: the pattern on the stiffener is c2 + Lx/2 inside them,
    // the pattern on the secondary web the end gap + Lx/2 beyond; both
    // patterns are alike, so both take the larger lever.
    CReal WebBoltLever(const CReal& Lx) const override
    {
        return (WebEndGap() > GetC2() ? WebEndGap() : GetC2()) + Lx / 2.0;
    }
    void DrawMain(const CPtr<CGraph>& graph, int mode, int view) override;
    void DrawText(const CPtr<CGraph>& graph, int mode, int view) override;
};

// The rigid laps of a secondary I beam on a main beam without a separate
// connecting plate: by stiffening plate ("Link.BB.HH.CR.R"), the main
// beam's near stiffener itself running out as a tongue onto the secondary
// web under one bolt pattern; by web ("Link.BB.HH.CR.W"), the secondary web
// running on between the main beam's flanges and bolted onto the near
// stiffener.
#pragma once

#include "LinkBeamSecILap.h"

class CLink_BB_HH_CR_R : public CLinkBeamSecILap {
    QD_DECLARE_LINK(CLink_BB_HH_CR_R)

public:
    // Elements after the base's: weld-end detail, main beam, far upper, far
    // lower and near lower stiffeners, horizontal plate.
    CLink_BB_HH_CR_R();
    CLink_BB_HH_CR_R(const CLink_BB_HH_CR_R&) = delete;
    CLink_BB_HH_CR_R& operator=(const CLink_BB_HH_CR_R& other);
    ~CLink_BB_HH_CR_R() override;
    bool operator==(const CLink_BB_HH_CR_R& other) const { return CLinkBeamSecILap::operator==(other); }

    // The plates, the stiffening plate's outline with its tongue, the bolt
    // pattern over the secondary web, the flange welds.
    void Generate() override;
    // The bolt design chooses the tongue's width.
    CReal GetPlateOffset() const override { return 0.0; }
    // The pattern over the secondary web: the end gap + Lx/2 beyond the
    // flange butt welds on the main beam's flange tips, where the joint's
    // forces stand.
    CReal WebBoltLever(const CReal& Lx) const override { return WebEndGap() + Lx / 2.0; }
    // The stiffening plate itself takes the web's shear into the main
    // beam's web; the plate rectangle holds its thickness and steel, as
    // for its other checks.
    SLapStiffener LapStiffener() override { return {&WebPlateRect(), &WebPlateRect()}; }
    void DrawMain(const CPtr<CGraph>& graph, int mode, int view) override;
    void DrawText(const CPtr<CGraph>& graph, int mode, int view) override;
};

class CLink_BB_HH_CR_W : public CLinkBeamSecILap {
    QD_DECLARE_LINK(CLink_BB_HH_CR_W)

public:
    // Elements after the base's: weld-end detail, main beam, far and near
    // upper stiffeners, far and near lower stiffeners, horizontal plate; no
    // connecting plate.
    CLink_BB_HH_CR_W();
    CLink_BB_HH_CR_W(const CLink_BB_HH_CR_W&) = delete;
    CLink_BB_HH_CR_W& operator=(const CLink_BB_HH_CR_W& other);
    ~CLink_BB_HH_CR_W() override;
    bool operator==(const CLink_BB_HH_CR_W& other) const { return CLinkBeamSecILap::operator==(other); }

    // The plates, the bolt pattern in the middle of the lapped web, the
    // flange welds.
    void Generate() override;
    // The pattern in the middle of the lap: c2 + Lx/2 inside the flange
    // butt welds on the main beam's flange tips, where the joint's forces
    // stand.
    CReal WebBoltLever(const CReal& Lx) const override { return GetC2() + Lx / 2.0; }
    void DrawMain(const CPtr<CGraph>& graph, int mode, int view) override;
    void DrawText(const CPtr<CGraph>& graph, int mode, int view) override;
};

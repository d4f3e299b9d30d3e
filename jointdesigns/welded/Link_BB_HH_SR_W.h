// The all-welded splice of two I-beams ("Link.BB.HH.SR.W"): flanges butt
// welded end to end, the web fillet welded on both faces.
#pragma once

#include "LinkBeamSecIWeld.h"

class CLink_BB_HH_SR_W : public CLinkBeamSecIWeld {
    QD_DECLARE_LINK(CLink_BB_HH_SR_W)

public:
    SBeamInputs BeamInputs() const override { return {SBeamInputs::RIGHT | SBeamInputs::LEFT_LENGTH}; }

    // The welded base's elements, then the right beam.
    CLink_BB_HH_SR_W();
    CLink_BB_HH_SR_W(const CLink_BB_HH_SR_W&) = delete;
    CLink_BB_HH_SR_W& operator=(const CLink_BB_HH_SR_W& other);
    ~CLink_BB_HH_SR_W() override;
    bool operator==(const CLink_BB_HH_SR_W& other) const { return CLinkBeamSecIWeld::operator==(other); }

    void Generate() override;
    void SetDefaultForce() override;
    // The beams meet at the splice: the right beam's end there.
    CReal ColumnFace() const override { return 0.0; }
    // The left beam on the beam layer, as deep as the book takes it, cut
    // with a break line; then the sizes the check takes.
    void DrawColumn(const CPtr<CGraph>& graph, int mode, int view) override;
    void DrawText(const CPtr<CGraph>& graph, int mode, int view) override;

    CLinkSecI& RightBeam() { return m_Right; }

private:
    CLinkSecI m_Right;
};

// The rigid splice of two collinear I beams of one section
// ("Link.BB.HH.SR.C"): the flanges butt-welded across a small end gap, the
// webs joined by a pair of splice plates, one each face, with the same bolt
// pattern on each beam. The shear crosses the splice line, half the
// plate's free gap plus half a group's width from each group's centre.
#pragma once

#include "LinkBeamSecICompositXuan.h"
#include "LinkSecI.h"

class CLink_BB_HH_SR_C : public CLinkBeamSecICompositXuan {
    QD_DECLARE_LINK(CLink_BB_HH_SR_C)

public:
    SBeamInputs BeamInputs() const override { return {SBeamInputs::RIGHT | SBeamInputs::LEFT_LENGTH}; }

    // Elements after the base's: weld-end detail, left beam; no arm; the
    // default forces; the first design.
    CLink_BB_HH_SR_C();
    CLink_BB_HH_SR_C(const CLink_BB_HH_SR_C&) = delete;
    CLink_BB_HH_SR_C& operator=(const CLink_BB_HH_SR_C& other);
    ~CLink_BB_HH_SR_C() override;
    bool operator==(const CLink_BB_HH_SR_C& other) const { return CLinkBeamSecICompositXuan::operator==(other); }

    void Generate() override;
    // The web bolts and plate as the hybrid joints design them, the joint
    // then laid out (the plate spans both beams) and held to its own full
    // check: nothing its check refuses is a success. The rows stay those
    // it had before.
    bool SizeElements() override;
    void InitEles() override;
    // The left beam is not a column.
    void DrawColumn(const CPtr<CGraph>& /*graph*/, int /*mode*/, int /*view*/) override {}
    void DrawBeam(const CPtr<CGraph>& graph, int mode, int view) override;
    void DrawText(const CPtr<CGraph>& graph, int mode, int view) override;

    CLinkSecI& LeftBeam() { return m_LeftBeam; }
    CWeldEnd45& WeldEnd45() { return m_WeldEnd; }

private:
    CLinkSecI m_LeftBeam;
    CWeldEnd45 m_WeldEnd;
};

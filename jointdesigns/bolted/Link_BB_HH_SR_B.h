// The bolted beam splice ("Link.BB.HH.SR.B"): two I-beams end to end with a
// gap, spliced by outer and inner flange plates and two web plates. No
// column: the left beam stands in the column member's place.
#pragma once

#include "LinkBeamSecIBolt.h"

class CLink_BB_HH_SR_B : public CLinkBeamSecIBolt {
    QD_DECLARE_LINK(CLink_BB_HH_SR_B)

public:
    SBeamInputs BeamInputs() const override
    {
        return {SBeamInputs::RIGHT | SBeamInputs::LEFT_LENGTH | SBeamInputs::GAP, "左右梁"};
    }

    // The bolted base's elements, then the left beam; no stub, no ribs.
    CLink_BB_HH_SR_B();
    CLink_BB_HH_SR_B(const CLink_BB_HH_SR_B&) = delete;
    CLink_BB_HH_SR_B& operator=(const CLink_BB_HH_SR_B& other);
    ~CLink_BB_HH_SR_B() override;
    bool operator==(const CLink_BB_HH_SR_B& other) const { return CLinkBeamSecIBolt::operator==(other); }

    void Generate() override;
    void InitEles() override;
    void SetDefaultForce() override;
    void DrawBeam(const CPtr<CGraph>& graph, int mode, int view) override;
    void DrawMain(const CPtr<CGraph>& graph, int mode, int view) override;
    void DrawText(const CPtr<CGraph>& graph, int mode, int view) override;
    // There is no column.
    void DrawColumn(const CPtr<CGraph>& /*graph*/, int /*mode*/, int /*view*/) override {}

    CLinkSecI& LeftBeam() { return m_Left; }
    // The left beam when its flanges or steel differ from the right one's.
    const CLinkSecI* OtherSplicedBeam() const override;

private:
    CLinkSecI m_Left;
};

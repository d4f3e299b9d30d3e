// The rigid end-plate splice of two H beams ("Link.BB.HH.SR.V"): each beam
// carries an end plate, the two plates bolted face to face on the miter of
// the beams, with ribs where the plates project beyond the flanges. By
// default the ridge of a portal frame.
#pragma once

#include "LinkBan.h"
#include "LinkBeamSecILinkBanEP.h"
#include "LinkSecI.h"

class CLink_BB_HH_SR_V : public CLinkBeamSecILinkBanEP {
    QD_DECLARE_LINK(CLink_BB_HH_SR_V)

public:
    SBeamInputs BeamInputs() const override
    {
        return {SBeamInputs::RIGHT | SBeamInputs::ANGLE | SBeamInputs::LEFT_LENGTH | SBeamInputs::LEFT_ANGLE};
    }

    // Elements in stored order: right beam, end plate, left beam, upper rib,
    // lower rib, left upper rib, left lower rib.
    CLink_BB_HH_SR_V();
    CLink_BB_HH_SR_V(const CLink_BB_HH_SR_V&) = delete;
    CLink_BB_HH_SR_V& operator=(const CLink_BB_HH_SR_V& other);
    ~CLink_BB_HH_SR_V() override;
    bool operator==(const CLink_BB_HH_SR_V& other) const { return CLinkBeamSecILinkBanEP::operator==(other); }

    int RunCheck() override;
    void Generate() override;
    bool SizeElements() override;
    // The planes and member numbers only.
    void InitEles() override;
    void SetDefaultForce() override;
    void DrawBeam(const CPtr<CGraph>& graph, int mode, int view) override;
    void DrawMain(const CPtr<CGraph>& graph, int mode, int view) override;
    void DrawText(const CPtr<CGraph>& graph, int mode, int view) override;
    // There is no column.
    void DrawColumn(const CPtr<CGraph>& /*graph*/, int /*mode*/, int /*view*/) override {}

    CLinkSecI& LeftBeam() { return m_Left; }
    CLinkBan& UpperRib() { return m_Upper; }
    CLinkBan& LowerRib() { return m_Lower; }
    CLinkBan& LeftUpperRib() { return m_LeftUpper; }
    CLinkBan& LeftLowerRib() { return m_LeftLower; }

    // Where the splice meets an outer edge of the right beam and the same
    // edge of the left beam: their crossing, or, for parallel edges, the
    // point of the right beam's edge level with its axis start.
    static CPt2D SplicePoint(const CLine& right, const CLine& left, const CLinkSecI& rightBeam);

private:
    CLinkSecI m_Left;
    CLinkBan m_Upper;
    CLinkBan m_Lower;
    CLinkBan m_LeftUpper;
    CLinkBan m_LeftLower;
};

// The cantilever-bolted joint of an I-beam to a pipe column
// ("Link.BC.HP.R.X"): the stiffening rings' cantilever plates serve as the
// stub's flanges, a stub web plate between them; the beam is bolted to the
// stub across a gap. The ring is the bolted base's extra element, so its
// tension, width and design join the base's.
#pragma once

#include "LinkBeamSecIBolt.h"
#include "LinkSecPipe.h"

class CLink_BC_HP_R_X : public CLinkBeamSecIBolt {
    QD_DECLARE_LINK(CLink_BC_HP_R_X)

public:
    // The pipe column: no outstand row.
    SBeamInputs BeamInputs() const override { return {SBeamInputs::GAP, "梁与悬伸臂"}; }

    // The bolted base's elements, then the upper column, the lower column,
    // the ring and the stub web plate once more.
    CLink_BC_HP_R_X();
    CLink_BC_HP_R_X(const CLink_BC_HP_R_X&) = delete;
    CLink_BC_HP_R_X& operator=(const CLink_BC_HP_R_X& other);
    ~CLink_BC_HP_R_X() override;
    bool operator==(const CLink_BC_HP_R_X& other) const { return CLinkBeamSecIBolt::operator==(other); }

    void Generate() override;
    void InitEles() override;
    void SetDefaultForce() override;
    // Left and Below.
    void GetViews(bool& left, bool& front, bool& below, bool& extra) const override;
    void DrawBeam(const CPtr<CGraph>& graph, int mode, int view) override;
    void DrawMain(const CPtr<CGraph>& graph, int mode, int view) override;
    void DrawText(const CPtr<CGraph>& graph, int mode, int view) override;

    CLinkSecPipe& LowerColumn() { return m_Lower; }
    CLinkBanRing& Ring() { return m_Ring; }

private:
    CLinkSecPipe m_Lower;
    CLinkSecPipe m_Upper;
    CLinkBanRing m_Ring;
};

// The hybrid rigid joint on a pipe column ("Link.BC.HP.R.C"): a stiffening
// ring round the pipe at each beam flange, its outstanding plate the flange
// of a short stub; a stub web plate between the two; the beam flanges
// butt-welded to the stub across the weld gap and the beam web spliced to
// the stub web by a plate each side and a bolt group each side of the gap.
// The stub is as long as the ring's first outstanding plate.
#pragma once

#include "LinkBeamSecICompositXuan.h"
#include "LinkSecPipe.h"

class CLink_BC_HP_R_C : public CLinkBeamSecICompositXuan {
    QD_DECLARE_LINK(CLink_BC_HP_R_C)

public:
    // The pipe column's page has no outstand row.
    SBeamInputs BeamInputs() const override { return {}; }

    // Elements after the base's: weld-end detail, lower pipe, upper pipe,
    // ring, stub web; the default forces; the first design.
    CLink_BC_HP_R_C();
    CLink_BC_HP_R_C(const CLink_BC_HP_R_C&) = delete;
    CLink_BC_HP_R_C& operator=(const CLink_BC_HP_R_C& other);
    ~CLink_BC_HP_R_C() override;
    bool operator==(const CLink_BC_HP_R_C& other) const { return CLinkBeamSecICompositXuan::operator==(other); }

    void Generate() override;
    void InitEles() override;
    void DrawMain(const CPtr<CGraph>& graph, int mode, int view) override;
    void DrawText(const CPtr<CGraph>& graph, int mode, int view) override;
    // The stub web welded to the pipe between the rings.
    bool StubAtFace(SStubAtFace& stub) override;
    // The column in the side view only.
    void DrawColumn(const CPtr<CGraph>& graph, int mode, int view) override;

    CLinkSecPipe& ColumnBelow() { return m_ColumnBelow; }
    CLinkSecPipe& ColumnAbove() { return m_ColumnAbove; }
    CLinkBanRect& ArmWeb() { return m_ArmWeb; }
    CLinkBanRing& RingPlates() { return m_Ring; }
    CWeldEnd44& WeldEnd44() { return m_WeldEnd; }

private:
    CLinkSecPipe m_ColumnBelow;
    CLinkSecPipe m_ColumnAbove;
    CLinkBanRect m_ArmWeb;
    CLinkBanRing m_Ring;
    CWeldEnd44 m_WeldEnd;
};

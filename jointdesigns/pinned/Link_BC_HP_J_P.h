// The pinned shear-plate joint of an I beam on a circular pipe column
// ("Link.BC.HP.J.P"): the plate stands on the pipe against one face of the
// beam web, spans the gap and is bolted to the web; the plate is
// fillet-welded to the pipe on both faces.
#pragma once

#include "LinkBeamSecILinkBan.h"
#include "LinkSecPipe.h"

class CLink_BC_HP_J_P : public CLinkBeamSecILinkBan {
    QD_DECLARE_LINK(CLink_BC_HP_J_P)

public:
    // The gap is measured to the pipe's edge.
    SBeamInputs BeamInputs() const override { return {SBeamInputs::GAP, "梁到柱边"}; }

    // Elements after the base's: lower pipe, upper pipe; the default
    // forces; the first design.
    CLink_BC_HP_J_P();
    CLink_BC_HP_J_P(const CLink_BC_HP_J_P&) = delete;
    CLink_BC_HP_J_P& operator=(const CLink_BC_HP_J_P& other);
    ~CLink_BC_HP_J_P() override;
    bool operator==(const CLink_BC_HP_J_P& other) const { return CLinkBeamSecILinkBan::operator==(other); }

    void Generate() override;
    void InitEles() override;
    void SetDefaultForce() override;
    // The elevation and the plan.
    void GetViews(bool& left, bool& front, bool& below, bool& extra) const override;
    // The column, the beam, the plate with the pipe's face beside it and the
    // notes, all in the elevation only.
    void DrawColumn(const CPtr<CGraph>& graph, int mode, int view) override;
    void DrawBeam(const CPtr<CGraph>& graph, int mode, int view) override;
    void DrawMain(const CPtr<CGraph>& graph, int mode, int view) override;
    void DrawText(const CPtr<CGraph>& graph, int mode, int view) override;

    CLinkSecPipe& ColumnBelow() { return m_ColumnBelow; }
    CLinkSecPipe& ColumnAbove() { return m_ColumnAbove; }

private:
    CLinkSecPipe m_ColumnBelow;
    CLinkSecPipe m_ColumnAbove;
};

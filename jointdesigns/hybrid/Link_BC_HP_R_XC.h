// The cantilever-stub hybrid joints on a pipe column ("Link.BC.HP.R.XC1",
// "Link.BC.HP.R.XC2"): the H-column stub types on two pipe pieces with a
// stiffening ring at each beam flange, whose outstanding plates are the
// stub's flanges. The H column pieces, arm flanges and stiffeners stay in
// the stored list, switched off; the geometry is rebuilt from the pipe and
// the ring at every Generate, so that edits reach the checks and drawings.
#pragma once

#include "LinkSecPipe.h"
#include "Link_BC_HH_SR_XC.h"

class CLink_BC_HP_R_XC1 : public CLink_BC_HH_SR_XC1 {
    QD_DECLARE_LINK(CLink_BC_HP_R_XC1)

public:
    // The pipe column's page has no outstand row.
    SBeamInputs BeamInputs() const override { return {}; }

    // The H-column type built and designed first; then the pipe pieces and
    // the ring appended (upper pipe, lower pipe, ring), the H pieces off,
    // the design on the pipe.
    CLink_BC_HP_R_XC1();
    CLink_BC_HP_R_XC1(const CLink_BC_HP_R_XC1&) = delete;
    CLink_BC_HP_R_XC1& operator=(const CLink_BC_HP_R_XC1& other);
    ~CLink_BC_HP_R_XC1() override;
    bool operator==(const CLink_BC_HP_R_XC1& other) const { return CLinkBeamSecICompositXuan::operator==(other); }

    // The stub on the ring, the arm web's tongue across the gap.
    void Generate() override;
    void InitEles() override;
    // The stub base's rows, the ring width among them.
    void CheckGeneral() override { CLinkBeamSecICompositXuan::CheckGeneral(); }
    void DrawMain(const CPtr<CGraph>& graph, int mode, int view) override;
    // The ring's plan below, with its dimensions and the pipe's name; the
    // H type's marks in the elevation.
    void DrawColumn(const CPtr<CGraph>& graph, int mode, int view) override;
    void DrawText(const CPtr<CGraph>& graph, int mode, int view) override;
    // The tongue starts at the stub's end, clear of the pipe: nothing of
    // the web is welded to it.
    bool StubAtFace(SStubAtFace& /*stub*/) override { return false; }

    CLinkSecPipe& PipeBelow() { return m_PipeBelow; }
    CLinkSecPipe& PipeAbove() { return m_PipeAbove; }
    CLinkBanRing& RingPlates() { return m_Ring; }

private:
    CLinkSecPipe m_PipeBelow;
    CLinkSecPipe m_PipeAbove;
    CLinkBanRing m_Ring;
};

class CLink_BC_HP_R_XC2 : public CLink_BC_HH_SR_XC2 {
    QD_DECLARE_LINK(CLink_BC_HP_R_XC2)

public:
    // The pipe column's page has no outstand row.
    SBeamInputs BeamInputs() const override { return {}; }

    // As type one, on the type-two joint.
    CLink_BC_HP_R_XC2();
    CLink_BC_HP_R_XC2(const CLink_BC_HP_R_XC2&) = delete;
    CLink_BC_HP_R_XC2& operator=(const CLink_BC_HP_R_XC2& other);
    ~CLink_BC_HP_R_XC2() override;
    bool operator==(const CLink_BC_HP_R_XC2& other) const { return CLinkBeamSecICompositXuan::operator==(other); }

    // The stub on the ring, its web between the rings, the plate pair
    // across the gap.
    void Generate() override;
    void InitEles() override;
    void CheckGeneral() override { CLinkBeamSecICompositXuan::CheckGeneral(); }
    void DrawMain(const CPtr<CGraph>& graph, int mode, int view) override;
    // As type one.
    void DrawColumn(const CPtr<CGraph>& graph, int mode, int view) override;
    void DrawText(const CPtr<CGraph>& graph, int mode, int view) override;

    CLinkSecPipe& PipeBelow() { return m_PipeBelow; }
    CLinkSecPipe& PipeAbove() { return m_PipeAbove; }
    CLinkBanRing& RingPlates() { return m_Ring; }

private:
    CLinkSecPipe m_PipeBelow;
    CLinkSecPipe m_PipeAbove;
    CLinkBanRing m_Ring;
};

// The double-sided rigid column-top joint with horizontal end plates
// ("Link.BC.HH.SR.DH"): two rafters meeting over an H column, standing on a
// stack of two horizontal plates on the column top (the end plate on the
// column, the mating plate under the beams); the beam webs over the column
// are closed down to the stack by two panel webs, and optional ribs stiffen
// the plates' projections beyond the column faces.
#pragma once

#include "LinkBan.h"
#include "LinkBeamSecILinkBanEP.h"
#include "LinkSecI.h"

class CLink_BC_HH_SR_DH : public CLinkBeamSecILinkBanEP {
    QD_DECLARE_LINK(CLink_BC_HH_SR_DH)

public:
    // A column top: the column's length too.
    SBeamInputs BeamInputs() const override { return {SBeamInputs::ANGLE | SBeamInputs::COLUMN_LENGTH}; }

    // Elements in stored order: right beam, end plate, left beam, column,
    // right panel web, left panel web, right column rib, left column rib.
    CLink_BC_HH_SR_DH();
    CLink_BC_HH_SR_DH(const CLink_BC_HH_SR_DH&) = delete;
    CLink_BC_HH_SR_DH& operator=(const CLink_BC_HH_SR_DH& other);
    ~CLink_BC_HH_SR_DH() override;
    bool operator==(const CLink_BC_HH_SR_DH& other) const { return CLinkBeamSecILinkBanEP::operator==(other); }

    // The end plate under M and the shear and axial force across and along
    // it, then the panel zone.
    int RunCheck() override;
    bool HasPanelZone() const override { return true; }
    void Generate() override;
    bool SizeElements() override;
    void OutputBasic() override;
    // The planes and member numbers only.
    void InitEles() override;
    void SetDefaultForce() override;
    void DrawBeam(const CPtr<CGraph>& graph, int mode, int view) override;
    void DrawMain(const CPtr<CGraph>& graph, int mode, int view) override;
    void DrawText(const CPtr<CGraph>& graph, int mode, int view) override;

    CLinkSecI& LeftBeam() { return m_Left; }
    CLinkSecI& Column() { return m_Column; }
    CLinkBan& RightRib() { return m_RightRib; }
    CLinkBan& LeftRib() { return m_LeftRib; }
    CLinkBan& RightWeb() { return m_RightWeb; }
    CLinkBan& LeftWeb() { return m_LeftWeb; }

protected:
    // The members and defaults without the first design, for the pinned
    // twin, which designs for itself.
    explicit CLink_BC_HH_SR_DH(bool design);
    // Everything Generate builds but the end plate's rib and output
    // settings; a rib needs a projection above 0 with positiveOnly, any
    // other than 0 without.
    void BuildStack(bool positiveOnly);
    // The plate forces, with the shear and axial force taken as they are
    // while the plate lies (nearly) level.
    void CheckForces(CReal& Vp, CReal& Np) const;
    // The end plate's check under the moment M, then the welds through
    // which the beams stand on the plate: the right panel web's foot alone,
    // or, for the rafters that carry M, both webs' feet and the bottom
    // flanges' ends as one group.
    int CheckPlate(const CReal& M, bool rafters = false);
    // The rafters' weld group on the plate stack under the force normal to
    // it, the one along it and the moment M.
    int CheckRafterWelds(const CReal& Vp, const CReal& Np, const CReal& M);

private:
    CLinkSecI m_Left;
    CLinkSecI m_Column;
    CLinkBan m_RightRib;
    CLinkBan m_LeftRib;
    CLinkBan m_RightWeb;
    CLinkBan m_LeftWeb;
};

// The double-sided rigid column-top joint with vertical end plates
// ("Link.BC.HH.SR.DV"): a beam on each side of an H column's top, each
// bolted through its end plate to the column flange, which the mating plate
// replaces over the joint's height; a cap plate level with the beams' top
// flanges, a stiffener level with their bottom flanges, ribs on the plates'
// extensions. The right side is the bases' beam, end plate and forces; the
// left side is this type's own.
#pragma once

#include "LinkBan.h"
#include "LinkBeamSecILinkBanEP.h"
#include "LinkSecI.h"

class CLink_BC_HH_SR_DV : public CLinkBeamSecILinkBanEP {
    QD_DECLARE_LINK(CLink_BC_HH_SR_DV)

public:
    // A rigid joint on a column: its panel keeps 7.4.2-2's thickness.
    bool HasPanelZone() const override { return true; }
    // A beam on each side of the column top.
    SBeamInputs BeamInputs() const override
    {
        return {SBeamInputs::RIGHT | SBeamInputs::ANGLE | SBeamInputs::LEFT_LENGTH | SBeamInputs::LEFT_ANGLE |
                SBeamInputs::COLUMN_LENGTH};
    }

    // Elements in stored order: right beam, right end plate, left beam,
    // column, left end plate, the six ribs, cap plate, bottom-flange
    // stiffener.
    CLink_BC_HH_SR_DV();
    CLink_BC_HH_SR_DV(const CLink_BC_HH_SR_DV&) = delete;
    // The family's part, the left forces and the left force sets.
    CLink_BC_HH_SR_DV& operator=(const CLink_BC_HH_SR_DV& other);
    ~CLink_BC_HH_SR_DV() override;
    bool operator==(const CLink_BC_HH_SR_DV& other) const;

    // The family's record, the six left forces, the left force sets.
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    // Both end plates, then the column's panel zone under both moments.
    int RunCheck() override;
    void Generate() override;
    // Both end plates, each again while its thickness changes.
    bool SizeElements() override;
    void OutputBasic() override;
    void OutputForce() override;
    void InitEles() override;
    void SetDefaultForce() override;
    void DrawBeam(const CPtr<CGraph>& graph, int mode, int view) override;
    void DrawMain(const CPtr<CGraph>& graph, int mode, int view) override;
    void DrawText(const CPtr<CGraph>& graph, int mode, int view) override;

    CLinkSecI& LeftBeam() { return m_Left; }
    CLinkSecI& Column() { return m_Column; }
    CLinkBanEP& LeftPlate() { return m_LeftPlate; }
    CLinkBanEP& LeftMatePlate() { return m_LeftMate; }
    CLinkBan& Rib(int i) { return m_Ribs[static_cast<size_t>(i)]; }
    CLinkBanSec& CapPlate() { return m_Cap; }
    CLinkBanSec& BottomStiffener() { return m_Bottom; }
    CLinkForces& LeftForces() { return m_LeftForces; }
    CLinkForceSets& LeftForceSets() { return m_LeftSets; }

    // The ribs by place.
    enum { RIB_RIGHT_UPPER, RIB_RIGHT_LOWER, RIB_RIGHT_COLUMN, RIB_LEFT_UPPER, RIB_LEFT_LOWER, RIB_LEFT_COLUMN };

private:
    // The stiffener level with both beams' bottom flanges: its width from
    // the column web to the flange tip, and the larger of the two beams'
    // flange forces, each through its own end plate.
    CReal BottomWidth() const;
    SColumnStiffeners BottomLoad() const;
    // The cap plate takes the top flanges' forces into the column as the
    // stiffener takes the bottom ones': the larger of the two, at the
    // thicker top flange's thickness it is cut to (its stored thickness is
    // the column's width).
    SColumnStiffeners CapLoad() const;
    // Both beams' top flanges pulling (or both pushing) meet in the cap: the
    // smaller of their forces passes straight through it, over its whole
    // width across the force (the column's width) at its thickness, σ =
    // F/(Bc·t) ≤ f (GB 50017-2003 5.1.1). Checked, keyed to the cap, where
    // the cap's section is smaller than a top flange's (otherwise the
    // flange's own stress is the larger); whether it passes.
    bool CheckCapThrough();

    CLinkSecI m_Left;
    CLinkSecI m_Column;
    CLinkBanEP m_LeftPlate;
    CLinkBanEP m_LeftMate;
    CLinkBan m_Ribs[6];
    CLinkBan m_Panel;
    CLinkBanSec m_Cap;
    CLinkBanSec m_Bottom;
    CLinkForceSets m_LeftSets;
    CLinkForces m_LeftForces{};
};

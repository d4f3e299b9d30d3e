// The single-sided rigid column-top joint with a sloped end plate
// ("Link.BC.HH.SR.SS"): a rafter on a column top, beam and column cut on
// lines parallel to the knee's diagonal, the beam's end plate and the
// column's top plate between the cuts bolted together; a vertical stiffener
// in the beam web next to the plate, a horizontal column stiffener under the
// column cut and ribs at the plates' four projections.
#pragma once

#include "LinkBan.h"
#include "LinkColumnTopEP.h"

class CLink_BC_HH_SR_SS : public CLinkColumnTopEP {
    QD_DECLARE_LINK(CLink_BC_HH_SR_SS)

public:
    // Elements in stored order: beam, end plate, column, column stiffener,
    // vertical stiffener, upper rib, lower rib, far column rib, near column
    // rib.
    CLink_BC_HH_SR_SS();
    CLink_BC_HH_SR_SS(const CLink_BC_HH_SR_SS&) = delete;
    CLink_BC_HH_SR_SS& operator=(const CLink_BC_HH_SR_SS& other);
    ~CLink_BC_HH_SR_SS() override;
    bool operator==(const CLink_BC_HH_SR_SS& other) const { return CLinkBeamSecILinkBanEP::operator==(other); }

    // The end plate, then the column's panel zone.
    int RunCheck() override;
    // The beam stands on the plates: along them its forces shear the
    // bolts, normal to them they pull.
    void PlateReading(CReal& V, CReal& N) const override { StandingPlateReading(V, N); }
    void Generate() override;
    bool SizeElements() override;
    // The planes and member numbers only.
    void InitEles() override;
    void DrawText(const CPtr<CGraph>& graph, int mode, int view) override;

    CLinkBanSec& ColumnStiffener() { return m_ColumnStiff; }
    CLinkBanSec& VerticalStiffener() { return m_Vertical; }
    CLinkBan& UpperRib() { return m_UpperRib; }
    CLinkBan& LowerRib() { return m_LowerRib; }
    CLinkBan& FarColumnRib() { return m_FarRib; }
    CLinkBan& NearColumnRib() { return m_NearRib; }

private:
    // The vertical stiffener continues the column's near flange into the
    // beam, a pair across the beam's web.
    SColumnStiffeners VerticalLoad() const;

    CLinkBanSec m_ColumnStiff;
    CLinkBanSec m_Vertical;
    CLinkBan m_UpperRib;
    CLinkBan m_LowerRib;
    CLinkBan m_FarRib;
    CLinkBan m_NearRib;
};

// The single-sided rigid column-top joint with a vertical end plate
// ("Link.BC.HH.SR.SV"): the knee of a portal frame, a rafter bolted through
// its end plate to the column, whose flange is replaced over the plate's
// height by the mating plate; a cap plate, a horizontal and an optional
// diagonal stiffener in the panel zone, ribs on the plate's extensions.
#pragma once

#include "LinkBan.h"
#include "LinkColumnTopEP.h"

class CLink_BC_HH_SR_SV : public CLinkColumnTopEP {
    QD_DECLARE_LINK(CLink_BC_HH_SR_SV)

public:
    // Elements in stored order: beam, end plate, column, horizontal
    // stiffener, upper rib, lower rib, column-side rib, diagonal stiffener,
    // cap plate. Both members share one tapered section, 500 deep at the
    // joint; the beam rises 1 in 10.
    CLink_BC_HH_SR_SV();
    CLink_BC_HH_SR_SV(const CLink_BC_HH_SR_SV&) = delete;
    CLink_BC_HH_SR_SV& operator=(const CLink_BC_HH_SR_SV& other);
    ~CLink_BC_HH_SR_SV() override;
    bool operator==(const CLink_BC_HH_SR_SV& other) const { return CLinkBeamSecILinkBanEP::operator==(other); }

    int RunCheck() override;
    void Generate() override;
    bool SizeElements() override;
    // The planes and member numbers only.
    void InitEles() override;
    void DrawText(const CPtr<CGraph>& graph, int mode, int view) override;

    CLinkBanSec& HorizontalStiffener() { return m_HStiff; }
    CLinkBan& UpperRib() { return m_UpperRib; }
    CLinkBan& LowerRib() { return m_LowerRib; }
    CLinkBan& ColumnRib() { return m_ColumnRib; }
    CLinkBanSec& DiagonalStiffener() { return m_Diagonal; }
    CLinkBanSec& CapPlate() { return m_Cap; }

private:
    // What loads the cap plate, at the thickness of the flange it continues.
    SColumnStiffeners CapLoad() const;
    // The panel is the column's web: its shear strength; the diagonal
    // stiffener's outstand each side of it.
    CReal PanelFv() const;
    CReal DiagonalOutstand() const;
    // The plates the diagonal stiffener's ends are welded to.
    KneeDiagonalSeats DiagonalSeats() const;

    CLinkBanSec m_HStiff;
    CLinkBan m_UpperRib;
    CLinkBan m_LowerRib;
    CLinkBan m_ColumnRib;
    CLinkBanSec m_Diagonal;
    CLinkBanSec m_Cap;
};

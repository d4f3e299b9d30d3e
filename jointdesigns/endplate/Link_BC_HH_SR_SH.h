// The single-sided rigid column-top joint with a horizontal end plate
// ("Link.BC.HH.SR.SH"): a rafter sitting on the column top through a stack
// of two horizontal plates, the column's top plate (the end plate) and the
// beam's plate on it; in the beam web above the column the panel web, a
// vertical stiffener over the far flange and an optional diagonal
// stiffener; ribs under and over the plates' far projection.
#pragma once

#include "LinkBan.h"
#include "LinkColumnTopEP.h"

class CLink_BC_HH_SR_SH : public CLinkColumnTopEP {
    QD_DECLARE_LINK(CLink_BC_HH_SR_SH)

public:
    // Elements in stored order: beam, end plate, column, beam-side rib,
    // column-side rib, diagonal stiffener, vertical stiffener, panel web.
    CLink_BC_HH_SR_SH();
    CLink_BC_HH_SR_SH(const CLink_BC_HH_SR_SH&) = delete;
    CLink_BC_HH_SR_SH& operator=(const CLink_BC_HH_SR_SH& other);
    ~CLink_BC_HH_SR_SH() override;
    bool operator==(const CLink_BC_HH_SR_SH& other) const { return CLinkBeamSecILinkBanEP::operator==(other); }

    int RunCheck() override;
    // The beam stands on the plates: along them its forces shear the
    // bolts, normal to them they pull.
    void PlateReading(CReal& V, CReal& N) const override { StandingPlateReading(V, N); }
    void Generate() override;
    bool SizeElements() override;
    // The planes and member numbers only.
    void InitEles() override;
    // The column top's plates, and the end of the beam's top flange.
    void DrawMain(const CPtr<CGraph>& graph, int mode, int view) override;
    void DrawText(const CPtr<CGraph>& graph, int mode, int view) override;

    CLinkBan& BeamRib() { return m_BeamRib; }
    CLinkBan& ColumnRib() { return m_ColumnRib; }
    CLinkBanSec& DiagonalStiffener() { return m_Diagonal; }
    CLinkBanSec& VerticalStiffener() { return m_Vertical; }
    CLinkBan& PanelWeb() { return m_Panel; }

private:
    // The vertical stiffener continues the column's far flange into the
    // beam, a pair across the beam's web as wide as that flange.
    SColumnStiffeners VerticalLoad() const;
    // The diagonal stiffener's outstand each side of the panel's web.
    CReal DiagonalOutstand() const;
    // The plates the diagonal stiffener's ends are welded to.
    KneeDiagonalSeats DiagonalSeats() const;

    CLinkBan m_ColumnRib;
    CLinkBan m_BeamRib;
    CLinkBanSec m_Diagonal;
    CLinkBanSec m_Vertical;
    CLinkBan m_Panel;
};

// The cantilever-stub hybrid joints on the strong axis of an H column: a
// short arm welded to the column flange, the beam spliced to it on site
// (flanges butt-welded, web bolted), four column stiffeners continuing the
// beam flanges. Type one ("Link.BC.HH.SR.XC1") runs the arm web on as a
// tongue that overlaps the beam web under one bolt group.
#pragma once

#include "LinkBeamSecICompositXuan.h"
#include "LinkSecI.h"

class CLink_BC_HH_SR_XC1 : public CLinkBeamSecICompositXuan {
    QD_DECLARE_LINK(CLink_BC_HH_SR_XC1)

public:
    // Elements after the base's: weld-end detail, upper column, lower
    // column, arm flanges, stiffeners; the default forces; the first design.
    CLink_BC_HH_SR_XC1();
    CLink_BC_HH_SR_XC1(const CLink_BC_HH_SR_XC1&) = delete;
    CLink_BC_HH_SR_XC1& operator=(const CLink_BC_HH_SR_XC1& other);
    ~CLink_BC_HH_SR_XC1() override;
    bool operator==(const CLink_BC_HH_SR_XC1& other) const { return CLinkBeamSecICompositXuan::operator==(other); }

    void Generate() override;
    void InitEles() override;
    void CheckGeneral() override;
    void SetDefaultForce() override;
    void DrawMain(const CPtr<CGraph>& graph, int mode, int view) override;
    void DrawText(const CPtr<CGraph>& graph, int mode, int view) override;

    CLinkSecI& ColumnBelow() { return m_ColumnBelow; }
    CLinkBanSec& ArmFlanges() { return m_ArmFlanges; }
    CLinkBanSec& Stiffeners() { return m_Stiffeners; }
    CWeldEnd44& WeldEnd44() { return m_WeldEnd; }

protected:
    bool BelowViewWhenAxial() const override { return true; }
    bool WeldEndSecondFlag() const override { return false; }

private:
    CLinkSecI m_ColumnBelow;
    CLinkSecI m_ColumnAbove;
    CLinkBanSec m_ArmFlanges;
    CLinkBanSec m_Stiffeners;
    CWeldEnd44 m_WeldEnd;
};

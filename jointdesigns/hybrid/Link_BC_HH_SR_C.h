// The hybrid rigid joints of an I beam on a column that runs on above and
// below: on the flange of an H column ("Link.BC.HH.SR.C", transverse
// stiffeners both sides of the column web at the beam flanges) and on a box
// column ("Link.BC.HX.R.C", internal diaphragms). The box type keeps the
// H-column pieces in its stored list (not drawn) and lists the stiffener
// element a second time after its box pieces, as its record always had it.
#pragma once

#include "LinkBeamSecIComposit.h"
#include "LinkSecBox.h"

class CLink_BC_HH_SR_C : public CLinkBeamSecIComposit {
    QD_DECLARE_LINK(CLink_BC_HH_SR_C)

public:
    // Elements after the base's: weld-end detail, upper column, lower
    // column, stiffeners; the default forces; the first design.
    CLink_BC_HH_SR_C();
    CLink_BC_HH_SR_C(const CLink_BC_HH_SR_C&) = delete;
    CLink_BC_HH_SR_C& operator=(const CLink_BC_HH_SR_C& other);
    ~CLink_BC_HH_SR_C() override;
    bool operator==(const CLink_BC_HH_SR_C& other) const { return CLinkBeamSecI::operator==(other); }

    void Generate() override;
    void InitEles() override;
    bool HasPanelZone() const override { return true; }
    // The hybrid rows, then the column's stiffeners (a box's diaphragms) as
    // the layout picks them.
    int RunCheck() override;
    // The hybrid design, then the stiffeners' thickness.
    bool SizeElements() override;
    // The stiffeners' width: beside the H column's web, or across a box.
    virtual CReal StiffenerWidth() const { return HStiffenerExtent(m_ColumnBelow); }
    // The plate is welded along its edge at the column face and the bolts
    // stand the weld gap and half the plate's width from it: the weld line
    // is the plate's support, so the shear's moment about the bolts is
    // theirs.
    CReal WebBoltLever(const CReal& Lx) const override { return m_WeldEnd.m_E0 + Lx / 2.0; }
    void DrawMain(const CPtr<CGraph>& graph, int mode, int view) override;
    void DrawText(const CPtr<CGraph>& graph, int mode, int view) override;

    CLinkSecI& ColumnBelow() { return m_ColumnBelow; }
    CLinkSecI& ColumnAbove() { return m_ColumnAbove; }
    CLinkBanSec& Stiffeners() { return m_Stiffeners; }
    const CLinkBanSec& Stiffeners() const { return m_Stiffeners; }
    CWeldEnd43& WeldEnd43() { return m_WeldEnd; }

protected:
    // Construction up to the first design, which the box type runs itself.
    explicit CLink_BC_HH_SR_C(bool design);
    // The geometry on the given column: the weld-end detail, the beam fitted
    // to the column face, the web plate, bolts and welds.
    void GenerateOn(CLinkSecI& column);

private:
    CLinkSecI m_ColumnBelow;
    CLinkSecI m_ColumnAbove;
    CLinkBanSec m_Stiffeners;
    CWeldEnd43 m_WeldEnd;
};

class CLink_BC_HX_R_C : public CLink_BC_HH_SR_C {
    QD_DECLARE_LINK(CLink_BC_HX_R_C)

public:
    CLink_BC_HX_R_C();
    CLink_BC_HX_R_C(const CLink_BC_HX_R_C&) = delete;
    CLink_BC_HX_R_C& operator=(const CLink_BC_HX_R_C& other);
    ~CLink_BC_HX_R_C() override;
    bool operator==(const CLink_BC_HX_R_C& other) const { return CLinkBeamSecI::operator==(other); }

    void Generate() override;
    void InitEles() override;
    CReal StiffenerWidth() const override;

    CLinkSecBox& BoxBelow() { return m_BoxBelow; }
    CLinkSecBox& BoxAbove() { return m_BoxAbove; }

private:
    CLinkSecBox m_BoxBelow;
    CLinkSecBox m_BoxAbove;
};

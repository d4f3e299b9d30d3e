// The cantilever-stub hybrid joints on a box column ("Link.BC.HX.R.XC1",
// "Link.BC.HX.R.XC2"): the H-column types on two box pieces. The H column
// pieces stay in the stored list, switched off; the column is stiffened by
// two diaphragms inside the box, one at each beam flange.
#pragma once

#include "LinkSecBox.h"
#include "Link_BC_HH_SR_XC.h"

class CLink_BC_HX_R_XC1 : public CLink_BC_HH_SR_XC1 {
    QD_DECLARE_LINK(CLink_BC_HX_R_XC1)

public:
    // The H-column type built and designed first; then the box pieces
    // appended (upper, lower), the H pieces off, the design on the box.
    CLink_BC_HX_R_XC1();
    CLink_BC_HX_R_XC1(const CLink_BC_HX_R_XC1&) = delete;
    CLink_BC_HX_R_XC1& operator=(const CLink_BC_HX_R_XC1& other);
    ~CLink_BC_HX_R_XC1() override;
    bool operator==(const CLink_BC_HX_R_XC1& other) const { return CLinkBeamSecICompositXuan::operator==(other); }

    void InitEles() override;

    CLinkSecBox& BoxBelow() { return m_BoxBelow; }
    CLinkSecBox& BoxAbove() { return m_BoxAbove; }
    // The diaphragms are as wide as the box inside, B − 2·tw.
    CReal StiffenerExtent() const override;

protected:
    CLinkSecI& StubColumn() override { return m_BoxBelow; }
    // Diaphragms of that width.
    void StiffenColumn() override;
    bool BeamBeyondGap() const override { return false; }

private:
    CLinkSecBox m_BoxBelow;
    CLinkSecBox m_BoxAbove;
};

class CLink_BC_HX_R_XC2 : public CLink_BC_HH_SR_XC2 {
    QD_DECLARE_LINK(CLink_BC_HX_R_XC2)

public:
    // As type one, on the type-two joint.
    CLink_BC_HX_R_XC2();
    CLink_BC_HX_R_XC2(const CLink_BC_HX_R_XC2&) = delete;
    CLink_BC_HX_R_XC2& operator=(const CLink_BC_HX_R_XC2& other);
    ~CLink_BC_HX_R_XC2() override;
    bool operator==(const CLink_BC_HX_R_XC2& other) const { return CLinkBeamSecICompositXuan::operator==(other); }

    void InitEles() override;

    CLinkSecBox& BoxBelow() { return m_BoxBelow; }
    CLinkSecBox& BoxAbove() { return m_BoxAbove; }
    // The diaphragms span the box: B1 − tf1 − tf2.
    CReal StiffenerExtent() const override;

protected:
    CLinkSecI& StubColumn() override { return m_BoxBelow; }
    // Diaphragms of the extent, and the box's walls across the beam.
    void StiffenColumn() override;

private:
    CLinkSecBox m_BoxBelow;
    CLinkSecBox m_BoxAbove;
};

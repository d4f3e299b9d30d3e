// The rigid end-plate joint of an I beam on a box column ("Link.BC.HX.R.V"):
// the H-column joint with its H columns switched off, two box member ends in
// their place and its stiffeners as the box's two internal diaphragms.
#pragma once

#include "LinkSecBox.h"
#include "Link_BC_HH_SR_V.h"

class CLink_BC_HX_R_V : public CLink_BC_HH_SR_V {
    QD_DECLARE_LINK(CLink_BC_HX_R_V)

public:
    // Elements in stored order: those of the H-column joint, then the upper
    // box, the lower box, and the diaphragms, top rib and bottom rib once
    // more (stored twice).
    CLink_BC_HX_R_V();
    CLink_BC_HX_R_V(const CLink_BC_HX_R_V&) = delete;
    CLink_BC_HX_R_V& operator=(const CLink_BC_HX_R_V& other);
    ~CLink_BC_HX_R_V() override;
    bool operator==(const CLink_BC_HX_R_V& other) const { return CLink_BC_HH_SR_V::operator==(other); }

    int RunCheck() override;
    void Generate() override;
    // A failed design gives false (the diaphragm and rib thicknesses are set
    // either way), so that the rollback and the first design's retry run.
    bool SizeElements() override;
    void InitEles() override;

    // The box wall the bolts pull on, as a plate held by the diaphragm at
    // the nearer beam flange only (CECS 102:2002 7.2.9, the one-edge form
    // t ≥ √(6·ef·Nt/(b·f))), and the diaphragms and ribs against the beam
    // plates they continue; rows appended, whether all pass.
    bool CheckWallAndPlates();
    // The thickness the wall needs under the tension rows; 0 with none in
    // tension.
    CReal WallThicknessNeeded(COutput* out);

    CLinkSecBox& UpperBox() { return m_UpperBox; }
    CLinkSecBox& LowerBox() { return m_LowerBox; }

private:
    CLinkSecBox m_LowerBox;
    CLinkSecBox m_UpperBox;
};

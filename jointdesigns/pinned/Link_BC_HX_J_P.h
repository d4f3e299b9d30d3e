// The pinned shear-plate joint of an I beam on a box column
// ("Link.BC.HX.J.P"): the H-column joint with two box members in place of
// its H columns, which stay in the stored element list switched off. The
// plate is fillet-welded to the box wall facing the beam.
#pragma once

#include "LinkSecBox.h"
#include "Link_BC_HH_SJ_P.h"

class CLink_BC_HX_J_P : public CLink_BC_HH_SJ_P {
    QD_DECLARE_LINK(CLink_BC_HX_J_P)

public:
    // The H-column joint complete, then the boxes (upper, lower) after its
    // elements, the H columns switched off, the first design again.
    CLink_BC_HX_J_P();
    CLink_BC_HX_J_P(const CLink_BC_HX_J_P&) = delete;
    CLink_BC_HX_J_P& operator=(const CLink_BC_HX_J_P& other);
    ~CLink_BC_HX_J_P() override;
    bool operator==(const CLink_BC_HX_J_P& other) const { return CLinkBeamSecILinkBan::operator==(other); }

    void Generate() override;
    void InitEles() override;

    CLinkSecBox& LowerBox() { return m_LowerBox; }
    CLinkSecBox& UpperBox() { return m_UpperBox; }

private:
    CLinkSecBox m_LowerBox;
    CLinkSecBox m_UpperBox;
};

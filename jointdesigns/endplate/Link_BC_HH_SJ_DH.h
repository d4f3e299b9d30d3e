// The double-sided pinned column-top joint with horizontal end plates
// ("Link.BC.HH.SJ.DH"): the members, plates and drawings of the rigid joint,
// its end plate checked and designed without moment.
#pragma once

#include "Link_BC_HH_SR_DH.h"

class CLink_BC_HH_SJ_DH : public CLink_BC_HH_SR_DH {
    QD_DECLARE_LINK(CLink_BC_HH_SJ_DH)

public:
    CLink_BC_HH_SJ_DH();
    CLink_BC_HH_SJ_DH(const CLink_BC_HH_SJ_DH&) = delete;
    CLink_BC_HH_SJ_DH& operator=(const CLink_BC_HH_SJ_DH& other);
    ~CLink_BC_HH_SJ_DH() override;
    bool operator==(const CLink_BC_HH_SJ_DH& other) const { return CLink_BC_HH_SR_DH::operator==(other); }

    int RunCheck() override;
    // Neither the reverse output nor the ribs' plates are touched.
    void Generate() override;
    bool SizeElements() override;
};

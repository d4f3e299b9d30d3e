// The pinned end-plate joint of an I beam on the flange of an H column
// ("Link.BC.HH.SJ.V"): the end plate on the column face, designed for shear
// and axial force; no ribs, stiffeners or column-side plate.
#pragma once

#include "LinkBeamSecILinkBanEP.h"
#include "LinkSecI.h"

class CLink_BC_HH_SJ_V : public CLinkBeamSecILinkBanEP {
    QD_DECLARE_LINK(CLink_BC_HH_SJ_V)

public:
    // Elements in stored order: beam, end plate, upper column, lower column.
    CLink_BC_HH_SJ_V();
    CLink_BC_HH_SJ_V(const CLink_BC_HH_SJ_V&) = delete;
    CLink_BC_HH_SJ_V& operator=(const CLink_BC_HH_SJ_V& other);
    ~CLink_BC_HH_SJ_V() override;
    bool operator==(const CLink_BC_HH_SJ_V& other) const { return CLinkBeamSecILinkBanEP::operator==(other); }

    int RunCheck() override;
    void Generate() override;
    // Sized for V and N alone: the joint's moment is not used.
    bool SizeElements() override;
    // The planes and member numbers only: the columns keep their sections.
    void InitEles() override;
    void SetDefaultForce() override;
    void DrawMain(const CPtr<CGraph>& graph, int mode, int view) override;

    CLinkSecI& UpperColumn() { return m_Upper; }
    CLinkSecI& LowerColumn() { return m_Lower; }

private:
    CLinkSecI m_Lower;
    CLinkSecI m_Upper;
};

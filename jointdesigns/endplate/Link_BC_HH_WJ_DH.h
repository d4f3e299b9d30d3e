// The rocking-column joint ("Link.BC.HH.WJ.DH"): two sloped I beams meeting
// over an H column that supports them as a pin, through a pair of
// horizontal plates on the column top; no moment is carried. Triangular
// stiffeners under the plates' overhangs and the beam webs in the joint
// zone are generated as plates.
#pragma once

#include "LinkBan.h"
#include "LinkBeamSecILinkBanEP.h"
#include "LinkSecI.h"

class CLink_BC_HH_WJ_DH : public CLinkBeamSecILinkBanEP {
    QD_DECLARE_LINK(CLink_BC_HH_WJ_DH)

public:
    // The rocking column top passes no moment: an entered one is not
    // taken.
    bool TakesMoment() const override { return false; }
    // A beam on each side of the column top.
    SBeamInputs BeamInputs() const override
    {
        return {SBeamInputs::RIGHT | SBeamInputs::ANGLE | SBeamInputs::LEFT_LENGTH | SBeamInputs::LEFT_ANGLE |
                SBeamInputs::COLUMN_LENGTH};
    }

    // Elements in stored order: right beam, end plate, left beam, column,
    // right web plate, left web plate, right stiffener, left stiffener.
    CLink_BC_HH_WJ_DH();
    CLink_BC_HH_WJ_DH(const CLink_BC_HH_WJ_DH&) = delete;
    CLink_BC_HH_WJ_DH& operator=(const CLink_BC_HH_WJ_DH& other);
    ~CLink_BC_HH_WJ_DH() override;
    bool operator==(const CLink_BC_HH_WJ_DH& other) const { return CLinkBeamSecILinkBanEP::operator==(other); }

    // The end plate under the shear and axial force along and across it,
    // with no moment.
    int RunCheck() override;
    void Generate() override;
    bool SizeElements() override;
    void OutputBasic() override;
    // The planes and member numbers only.
    void InitEles() override;
    void SetDefaultForce() override;
    // Both beams cut in the elevation; the plate stack with its webs and
    // stiffeners, and the end plate's face, as the rigid stack draws them.
    void DrawBeam(const CPtr<CGraph>& graph, int mode, int view) override;
    void DrawMain(const CPtr<CGraph>& graph, int mode, int view) override;
    void DrawText(const CPtr<CGraph>& graph, int mode, int view) override;

    // Where two flange lines of the beams meet: their crossing, or, when
    // they run parallel (apart or on one line), the right beam's line above
    // the middle of the plate top S.
    static CPt2D Ridge(const CLine& right, const CLine& left, const CLine& S);

    CLinkSecI& LeftBeam() { return m_Left; }
    CLinkSecI& Column() { return m_Column; }
    CLinkBan& RightWeb() { return m_RightWeb; }
    CLinkBan& LeftWeb() { return m_LeftWeb; }
    CLinkBan& RightStiffener() { return m_RightStiff; }
    CLinkBan& LeftStiffener() { return m_LeftStiff; }

private:
    CLinkSecI m_Left;
    CLinkSecI m_Column;
    CLinkBan m_RightStiff;
    CLinkBan m_LeftStiff;
    CLinkBan m_RightWeb;
    CLinkBan m_LeftWeb;
};

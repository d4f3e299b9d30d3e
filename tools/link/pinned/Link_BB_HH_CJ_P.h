// The pinned lap of a secondary I beam on a main I beam at right angles
// ("Link.BB.HH.CJ.P"): a pair of transverse stiffeners in the main beam,
// one connecting plate bolted to the near stiffener, across the gap and
// onto the secondary beam's web, one bolt pattern at each end. The plate
// lies against one face of the secondary beam's web: each bolt is in single
// shear and the plate's net section counts once. The bolts take the shear
// and the axial force without an eccentric moment.
#pragma once

#include "LinkBeamSecILinkBan.h"

class CLink_BB_HH_CJ_P : public CLinkBeamSecILinkBan {
    QD_DECLARE_LINK(CLink_BB_HH_CJ_P)

public:
    // Elements after the base's: main beam, far stiffener, near stiffener;
    // gap 15, both clearances 10, two bolt patterns, no weld; the default
    // forces; the first design.
    CLink_BB_HH_CJ_P();
    CLink_BB_HH_CJ_P(const CLink_BB_HH_CJ_P&) = delete;
    CLink_BB_HH_CJ_P& operator=(const CLink_BB_HH_CJ_P& other);
    ~CLink_BB_HH_CJ_P() override;
    // The base's comparison and both clearances.
    bool operator==(const CLink_BB_HH_CJ_P& other) const;

    // The base's record, then the far and the near clearance.
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    void Generate() override;
    void InitEles() override;
    // No plate fits a main beam too narrow for the stiffeners: the design
    // fails with its message.
    bool AutoDesign() override;
    // The base's rows, and a failing stiffener-width row when the main
    // beam's flange leaves no stiffener.
    void CheckGeneral() override;
    void SetDefaultForce() override;
    void DrawMain(const CPtr<CGraph>& graph, int mode, int view) override;
    void DrawText(const CPtr<CGraph>& graph, int mode, int view) override;
    // The near stiffener's width (B_M − Tw_M)/2 − c2: the plate's bolted
    // width on it and on the secondary beam.
    CReal GetPlateOffset() const override;

    CLinkSecI& MainBeam() { return m_MainBeam; }
    const CLinkSecI& MainBeam() const { return m_MainBeam; }
    CLinkBanRect& FarStiffener() { return m_FarStiffener; }
    CLinkBanRect& NearStiffener() { return m_NearStiffener; }
    const CReal& GetFarClearance() const { return m_C1; }
    const CReal& GetNearClearance() const { return m_C2; }
    void SetFarClearance(const CReal& c) { m_C1 = c; }
    void SetNearClearance(const CReal& c) { m_C2 = c; }

    static const char* const kNoStiffener;

private:
    // +1 when the secondary beam runs toward +x, else -1.
    double Side() const { return BeamRunsPlusX() ? 1.0 : -1.0; }
    // The stiffener widths for the far and near clearances.
    CReal StiffenerWidth(const CReal& c) const;
    // Both stiffeners have a width.
    bool StiffenersFit() const;

    CLinkSecI m_MainBeam;
    CLinkBanRect m_FarStiffener;
    CLinkBanRect m_NearStiffener;
    CReal m_C1 = 10.0;
    CReal m_C2 = 10.0;
};

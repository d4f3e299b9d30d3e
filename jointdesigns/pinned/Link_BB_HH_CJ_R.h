// The pinned lap of a secondary I beam on a main I beam by the main beam's
// stiffening plate ("Link.BB.HH.CJ.R"): the stiffener on the secondary
// beam's side fills the main beam between its flanges, projects across the
// gap and laps the secondary beam's web, bolted to it by one pattern that
// takes the eccentric moment; a back stiffener stands in the same plane on
// the other side of the main beam's web. The stiffening plate is
// fillet-welded on both faces to the main beam's web, which takes the shear
// at its lever to the bolts.
#pragma once

#include "LinkPinnedLap.h"

class CLink_BB_HH_CJ_R : public CLinkPinnedLap {
    QD_DECLARE_LINK(CLink_BB_HH_CJ_R)

public:
    // Elements after the base's: main beam, back stiffener; the default
    // forces and the first design.
    CLink_BB_HH_CJ_R();
    CLink_BB_HH_CJ_R(const CLink_BB_HH_CJ_R&) = delete;
    CLink_BB_HH_CJ_R& operator=(const CLink_BB_HH_CJ_R& other);
    ~CLink_BB_HH_CJ_R() override;
    bool operator==(const CLink_BB_HH_CJ_R& other) const { return CLinkPinnedLap::operator==(other); }

    void Generate() override;
    void InitEles() override;
    void DrawMain(const CPtr<CGraph>& graph, int mode, int view) override;
    void DrawText(const CPtr<CGraph>& graph, int mode, int view) override;

    CLinkBanRect& BackStiffener() { return m_Back; }
    const CLinkBanRect& BackStiffener() const { return m_Back; }

    // The stiffening plate is welded to the main beam's web alone: the
    // bolts' eccentricity runs from that weld line, the gap and half the
    // bolted width past the flange tips plus the flange's outstand from the
    // web, (B_M − Tw_M)/2.
    CReal BoltLever(const CReal& Lx) const override;

protected:
    void LapStiffeners(std::vector<std::pair<const CLinkBanRect*, CReal>>& out) const override;
    // The welded edge on the main beam's web, and the bolted part where the
    // stiffener steps down, c2 inside the main beam's flange tips: the root
    // of what projects to the bolts.
    std::vector<SPlateSection> PlateSections() const override;
    // From the weld on the main beam's web to the bolts: their
    // eccentricity itself.
    CReal WeldLever() const override { return BoltEccentricity(); }
    // The book's expression shows the flange's outstand as the extra.
    CString BoltLeverText(const CReal& Lx, const CReal& e) const override;

private:
    // The main beam's flange outstand from its web, (B_M − Tw_M)/2.
    CReal FlangeOutstand() const;

    CLinkBanRect m_Back;
};

// The pinned lap of a secondary I beam on a main I beam by the secondary
// beam's own web ("Link.BB.HH.CJ.W"): the main beam gets a pair of
// stiffeners between its flanges, one each side of its web; the secondary
// beam's flanges stop the gap short of the main beam's flange tips, its web
// runs on up to the main beam's web and laps the near stiffener, bolted to
// it by one pattern. There is no connecting plate; the plate rectangle
// models the lap at the near stiffener's thickness, and the near
// stiffener's weld to the main beam's web is the joint's weld.
#pragma once

#include "LinkPinnedLap.h"

class CLink_BB_HH_CJ_W : public CLinkPinnedLap {
    QD_DECLARE_LINK(CLink_BB_HH_CJ_W)

public:
    // Elements after the base's: main beam, far stiffener, near stiffener;
    // gap 15; the default forces and the first design.
    CLink_BB_HH_CJ_W();
    CLink_BB_HH_CJ_W(const CLink_BB_HH_CJ_W&) = delete;
    CLink_BB_HH_CJ_W& operator=(const CLink_BB_HH_CJ_W& other);
    ~CLink_BB_HH_CJ_W() override;
    bool operator==(const CLink_BB_HH_CJ_W& other) const { return CLinkPinnedLap::operator==(other); }

    void Generate() override;
    void InitEles() override;
    // The near stiffener starts from the secondary web's thickness and
    // takes the next stock plate until its sections hold.
    bool SizeElements() override;
    // The lap's width: the near stiffener's, (B_M − Tw_M)/2 − c2.
    CReal GetPlateOffset() const override { return StiffenerWidth(GetC2()); }
    void DrawMain(const CPtr<CGraph>& graph, int mode, int view) override;
    void DrawText(const CPtr<CGraph>& graph, int mode, int view) override;

    CLinkBanRect& FarStiffener() { return m_Far; }
    const CLinkBanRect& FarStiffener() const { return m_Far; }
    CLinkBanRect& NearStiffener() { return m_Near; }
    const CLinkBanRect& NearStiffener() const { return m_Near; }

protected:
    // The lap has no plate of its own: its sections are the near
    // stiffener's, at its weld and through its holes.
    std::vector<SPlateSection> PlateSections() const override { return {}; }
    std::vector<SPartSection> PartSections() const override { return NearStiffenerSections(m_Near); }
    void LapStiffeners(std::vector<std::pair<const CLinkBanRect*, CReal>>& out) const override;

private:
    CLinkBanRect m_Far;
    CLinkBanRect m_Near;
};

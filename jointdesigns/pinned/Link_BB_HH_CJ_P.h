// The pinned lap of a secondary I beam on a main I beam at right angles
// ("Link.BB.HH.CJ.P"): a pair of transverse stiffeners in the main beam,
// one connecting plate bolted to the near stiffener, across the gap and
// onto the secondary beam's web, one bolt pattern at each end. The plate
// lies against one face of the secondary beam's web: each bolt is in single
// shear and the plate's net section counts once. The two patterns stand
// c2 + gap + Lx apart and their moments together balance V over that
// distance: each pattern takes V with half of it as its eccentricity. The
// near stiffener's weld to the main beam's web is the joint's weld.
#pragma once

#include "LinkPinnedLap.h"

class CLink_BB_HH_CJ_P : public CLinkPinnedLap {
    QD_DECLARE_LINK(CLink_BB_HH_CJ_P)

public:
    // Elements after the base's: main beam, far stiffener, near stiffener;
    // gap 15, both clearances 10, two bolt patterns, no weld; the default
    // forces; the first design.
    CLink_BB_HH_CJ_P();
    CLink_BB_HH_CJ_P(const CLink_BB_HH_CJ_P&) = delete;
    CLink_BB_HH_CJ_P& operator=(const CLink_BB_HH_CJ_P& other);
    ~CLink_BB_HH_CJ_P() override;
    bool operator==(const CLink_BB_HH_CJ_P& other) const { return CLinkPinnedLap::operator==(other); }

    void Generate() override;
    void InitEles() override;
    // No plate fits a main beam too narrow for the stiffeners: the design
    // fails with its message. The near stiffener starts from the secondary
    // web's thickness and takes the next stock plate until its sections
    // hold.
    bool SizeElements() override;
    void DrawMain(const CPtr<CGraph>& graph, int mode, int view) override;
    void DrawText(const CPtr<CGraph>& graph, int mode, int view) override;
    // The near stiffener's width (B_M − Tw_M)/2 − c2: the plate's bolted
    // width on it and on the secondary beam.
    CReal GetPlateOffset() const override { return StiffenerWidth(GetC2()); }
    // Half the distance between the two patterns: (c2 + gap + Lx)/2.
    CReal BoltLever(const CReal& Lx) const override;

    CLinkBanRect& FarStiffener() { return m_FarStiffener; }
    CLinkBanRect& NearStiffener() { return m_NearStiffener; }
    // The far clearance is c1, the near one c2.
    const CReal& GetFarClearance() const { return GetC1(); }
    const CReal& GetNearClearance() const { return GetC2(); }
    void SetFarClearance(const CReal& c) { SetC1(c); }
    void SetNearClearance(const CReal& c) { SetC2(c); }

    static const char* const kNoStiffener;

protected:
    CString BoltLeverText(const CReal& Lx, const CReal& e) const override;
    // The plate bends between the patterns with no moment halfway: at each
    // pattern's bolt line the moment is V times half their distance, on
    // the section less that line's holes.
    std::vector<SPlateSection> PlateSections() const override;
    // The near stiffener takes V from its bolt pattern into its weld on
    // the main beam's web: its section at that weld under V times the
    // weld's lever, and through its bolt holes under V times the bolts'
    // eccentricity (GB 50017-2003 4.1.1, 4.1.2, 4.1.4), its full height
    // deep.
    std::vector<SPartSection> PartSections() const override;
    void LapStiffeners(std::vector<std::pair<const CLinkBanRect*, CReal>>& out) const override;

private:
    // Both stiffeners have a width.
    bool StiffenersFit() const;

    CLinkBanRect m_FarStiffener;
    CLinkBanRect m_NearStiffener;
};

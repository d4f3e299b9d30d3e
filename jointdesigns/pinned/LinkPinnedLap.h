// What the pinned laps of a secondary beam on a main beam share (by a
// connecting plate, "Link.BB.HH.CJ.P", by the main beam's stiffening plate,
// "Link.BB.HH.CJ.R", and by the secondary beam's own web,
// "Link.BB.HH.CJ.W"): the main beam end ("被搭接梁") keeping
// its own section, the two clearances of the stiffeners from the main
// beam's flange tips and their record, the cut of the secondary beam at the
// gap, and the general check that a stiffener between the main beam's web
// and its flange tip has a width at all (as the lap by connecting plate
// reports it), and the type's default forces.
#pragma once

#include "LinkBeamSecILinkBan.h"

class CLinkPinnedLap : public CLinkBeamSecILinkBan {
public:
    SBeamInputs BeamInputs() const override
    {
        return {SBeamInputs::RIGHT | SBeamInputs::LEFT_LENGTH | SBeamInputs::GAP | SBeamInputs::INSETS,
                "搭接梁与被搭接梁翼缘"};
    }
    bool InputValue(int32_t field, double& value) const override;

    ~CLinkPinnedLap() override;
    // The shear-plate part, then the clearances.
    CLinkPinnedLap& operator=(const CLinkPinnedLap& other);
    bool operator==(const CLinkPinnedLap& other) const;

    // The shear-plate record, then c1 and c2.
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;
    // The base's set-up, the secondary beam (member 2) in the elevation, the
    // main beam (member 1) in plan.
    void InitEles() override;
    // The base's rows, and a failing stiffener-width row when the main
    // beam's flange leaves a stiffener of the lap no width.
    void CheckGeneral() override;
    // N = 0 and the type's default shear; the moment stays.
    void SetDefaultForce() override;

    CLinkSecI& MainBeam() { return m_MainBeam; }
    const CLinkSecI& MainBeam() const { return m_MainBeam; }
    const CReal& GetC1() const { return m_C1; }
    void SetC1(const CReal& c) { m_C1 = c; }
    const CReal& GetC2() const { return m_C2; }
    void SetC2(const CReal& c) { m_C2 = c; }

    // The clear width beside the main beam's web up to the clearance c
    // short of its flange tip: (B_M − Tw_M)/2 − c.
    CReal StiffenerWidth(const CReal& c) const;
    // The main beam's clear height between its flanges.
    CReal StiffenerHeight() const;

    static const char* const kStiffenerFailure;

protected:
    // The main beam (not axial, axis (0, 0)-(0, 6000)) as the column member
    // "被搭接梁" with its own section, listed after the base's elements; no
    // plate weld.
    CLinkPinnedLap();
    // +1 for a secondary beam running toward +x, -1 toward -x.
    double Side() const { return BeamRunsPlusX() ? 1.0 : -1.0; }
    // The main beam's axis along y through x = 0 over its length.
    void LayMainBeam();
    // The secondary beam's four lines end at s·x and start on the vertical
    // line at s·(B_M/2 + gap).
    void CutSecondary(const CReal& endX);
    // A stiffener of the lap: width and height, and present only with a
    // width above 0 (a main beam too narrow for it gets no plate).
    static void SizeStiffener(CLinkBanRect& plate, const CReal& width, const CReal& height);
    // The bolt note of the elevation, led below the chain along the bottom
    // (dd under the plate).
    void DrawBoltNote(const CPtr<CGraph>& graph, const CReal& dd);
    // The stiffeners of the lap with their widths.
    virtual void LapStiffeners(std::vector<std::pair<const CLinkBanRect*, CReal>>& out) const = 0;
    // The near stiffener that the bolts load is fillet-welded on both faces
    // to the main beam's web over its height: the weld's plates, and its
    // line (none when the stiffener has no width).
    void WeldNearStiffener(CLinkBanRect& near);
    void LayNearStiffenerWeld(const CLinkBanRect& near);
    // From the main beam's web face to where the shear acts on the near
    // stiffener: the bolts' centre on it, (B_M − Tw_M)/2 − c2 − Lx/2 from
    // the web, and their eccentricity beyond.
    CReal WeldLever() const override;
    // The near stiffener the bolts load takes V from its bolt pattern into
    // its weld on the main beam's web: its section at that weld under V
    // times the weld's lever, and through its column of bolt holes under V
    // times the bolts' eccentricity (GB 50017-2003 4.1.1, 4.1.2, 4.1.4),
    // its full height deep; none before it is laid out.
    std::vector<SPartSection> NearStiffenerSections(const CLinkBanRect& near) const;
    // Its thickness on a layout: the secondary web's, or the greater one
    // its design gave it (the element list stores it).
    CReal NearStiffenerThickness(const CLinkBanRect& near) const;
    // The near stiffener from the thickness it has up by stock plates (up
    // to 40, as the connecting plate) until its sections hold, then its
    // weld again if it thickened (a thicker plate raises the weld's least
    // leg). False, with the message, where no stock plate holds; it then
    // stays, and the check names the failing section.
    bool DesignNearStiffener(CLinkBanRect& near);

private:
    CLinkSecI m_MainBeam;
    CReal m_C1 = 10.0;
    CReal m_C2 = 10.0;
};

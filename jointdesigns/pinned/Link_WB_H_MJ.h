// The pinned joint of an I beam on a reinforced-concrete wall
// ("Link.WB.H.MJ"): the beam web is bolted to a shear plate, the plate is
// fillet-welded on both faces to an anchor plate flush in the wall face, and
// anchor bars hold the anchor plate in the wall. The shear-plate base holds
// the shear plate, its bolts and weld; this type adds the wall (an upper and
// a lower half, the lower one carrying the thickness and the concrete), the
// anchor plate and the anchor bars, which also take the moment of the shear
// about the wall face.
#pragma once

#include "LinkBeamSecILinkBan.h"
#include "LinkSecWall.h"
#include "MJGroup.h"

class CLink_WB_H_MJ : public CLinkBeamSecILinkBan {
    QD_DECLARE_LINK(CLink_WB_H_MJ)

public:
    // The inputs of the basic page (the beam's angle and length, the
    // wall's thickness, the gap) and of the anchor page, in their order
    // there; the beam's keys are the beam joints'.
    enum EWallInput : int32_t {
        IN_WALL_THICKNESS = 101,
        IN_BAR_DIAMETER,
        IN_BAR_LENGTH,
        IN_PLATE_WIDTH,
        IN_PLATE_HEIGHT,
        IN_COLS,
        IN_COL_DIST,      // with more than one column
        IN_LONE_COL_DIST, // its size, with one column
        IN_ROWS,
        IN_ROW_DIST,      // with more than one row
        IN_LONE_ROW_DIST, // its size, with one row
    };
    static const CRuleTable& WallRules();
    CRuleTable InputRules() const override { return WallRules(); }
    bool InputValue(int32_t field, double& value) const override;

    // Elements after the base's: upper wall, lower wall, anchor bars, anchor
    // plate; bars with end plates; the default forces and the first design.
    CLink_WB_H_MJ();
    CLink_WB_H_MJ(const CLink_WB_H_MJ&) = delete;
    CLink_WB_H_MJ& operator=(const CLink_WB_H_MJ& other);
    ~CLink_WB_H_MJ() override;
    bool operator==(const CLink_WB_H_MJ& other) const { return CLinkBeamSecILinkBan::operator==(other); }

    int RunCheck() override;
    void Generate() override;
    bool SizeElements() override;
    void OutputBasic() override;
    void CheckGeneral() override;
    void InitEles() override;
    // N = 0 and the type's default shear.
    void SetDefaultForce() override;
    void SetOutput(COutput* out) override;

    void GetViews(bool& left, bool& front, bool& below, bool& extra) const override;
    void DrawColumn(const CPtr<CGraph>& graph, int mode, int view) override;
    void DrawBeam(const CPtr<CGraph>& graph, int mode, int view) override;
    void DrawMain(const CPtr<CGraph>& graph, int mode, int view) override;
    void DrawText(const CPtr<CGraph>& graph, int mode, int view) override;
    // The wall half above the beam (side 0, the column member) is drawn
    // longer for a beam that falls away from the wall, the half below for a
    // rising beam.
    CReal GetColumnDrawLength(int side) const override;

    // The moment of the shear about the wall face, V·(Lx/2 + gap), that the
    // anchor bars take; the extra eccentricity of the bolts is not in it.
    CReal AnchorMoment() const;

    CLinkSecWall& UpperWall() { return m_UpperWall; }
    CLinkSecWall& LowerWall() { return m_LowerWall; }
    const CLinkSecWall& LowerWall() const { return m_LowerWall; }
    CLinkBanRect& AnchorPlate() { return m_AnchorPlate; }
    const CLinkBanRect& AnchorPlate() const { return m_AnchorPlate; }
    CMJGroup& AnchorBars() { return m_AnchorBars; }
    const CMJGroup& AnchorBars() const { return m_AnchorBars; }

    static const char* const kAnchorFailure;

private:
    void DrawLeftText(const CPtr<CGraph>& graph, int mode);
    void DrawFrontText(const CPtr<CGraph>& graph, int mode);
    // How far the weld tag's knee rises above the beam axis.
    CReal WeldTagRise(const CPtr<CGraph>& graph) const;

    CLinkSecWall m_UpperWall;
    CLinkSecWall m_LowerWall;
    CLinkBanRect m_AnchorPlate;
    CMJGroup m_AnchorBars;
};

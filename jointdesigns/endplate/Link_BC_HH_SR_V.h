// The rigid end-plate joint of an I beam on the flange of an H column that
// runs on above and below ("Link.BC.HH.SR.V"): the end plate with its bolt
// rows, ribs on its extensions, and column stiffeners at the beam's flanges.
#pragma once

#include "LinkBan.h"
#include "LinkBeamSecILinkBanEP.h"
#include "LinkSecI.h"

class CLink_BC_HH_SR_V : public CLinkBeamSecILinkBanEP {
    QD_DECLARE_LINK(CLink_BC_HH_SR_V)

public:
    // A rigid joint on a column: its panel keeps 7.4.2-2's thickness.
    bool HasPanelZone() const override { return true; }
    // Elements in stored order: beam, end plate, upper column, lower column,
    // column stiffeners, top rib, bottom rib; the default forces; the first
    // design.
    CLink_BC_HH_SR_V();
    CLink_BC_HH_SR_V(const CLink_BC_HH_SR_V&) = delete;
    // The family's part, which copies every listed element.
    CLink_BC_HH_SR_V& operator=(const CLink_BC_HH_SR_V& other);
    ~CLink_BC_HH_SR_V() override;
    bool operator==(const CLink_BC_HH_SR_V& other) const { return CLinkBeamSecILinkBanEP::operator==(other); }

    // The column below runs down from the joint with a length: the layout
    // finds its near flange by the way it runs and cuts the plate and the
    // beam's start on its outline, which an axis with no length lays as
    // lines of no length. The figure is its end's height above its start
    // (the joint), in mm.
    enum EColumnInput : int32_t { IN_LOWER_AXIS_RISE = 301 };
    CRuleTable InputRules() const override;
    bool InputValue(int32_t field, double& value) const override;

    // The end plate and panel, then the column stiffeners.
    int RunCheck() override;
    void Generate() override;
    // The end plate, then the column stiffeners from the beam flange's
    // thickness up until they pass.
    bool SizeElements() override;
    void InitEles() override;
    void SetDefaultForce() override;
    void DrawMain(const CPtr<CGraph>& graph, int mode, int view) override;
    void DrawText(const CPtr<CGraph>& graph, int mode, int view) override;
    CReal GetColumnDrawLength(int side) const override;

    CLinkSecI& UpperColumn() { return m_Upper; }
    CLinkSecI& LowerColumn() { return m_Lower; }
    CLinkBanSec& Stiffeners() { return m_Stiff; }
    CLinkBan& TopRib() { return m_TopRib; }
    CLinkBan& BottomRib() { return m_BotRib; }

    // The message of an end plate that cannot be designed.
    static const char* const kDesignFailure;

protected:
    // Construction up to the first design (the subtypes add to it).
    explicit CLink_BC_HH_SR_V(bool design);
    // The geometry against the given column members: the beam's start 2t
    // from the near flange's inner face, the end plate and the column-side
    // plate (with two plies or one), the column faces at the plate edges,
    // the stiffener outline at the bottom flange, the ribs. Returns the
    // distance between the mid-planes of the beam's flanges.
    CReal GenerateOn(CLinkSecI& lower, CLinkSecI& upper, bool twoPlies);
    // The end plate's extension ribs against the beam web they continue.
    bool CheckExtensionRibs();

private:
    // The column stiffeners' outstand each side of the column web, and
    // their check.
    CReal StiffenerOutstand() const;
    bool CheckStiffeners();
    // What loads them: the beam's flange force through the end plate.
    SColumnStiffeners StiffLoad() const;

    CLinkSecI m_Lower;
    CLinkSecI m_Upper;
    CLinkBanSec m_Stiff;
    CLinkBan m_TopRib;
    CLinkBan m_BotRib;
};

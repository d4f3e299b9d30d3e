// The cantilever-bolted joint of an I-beam to the flange of an H column
// ("Link.BC.HH.SR.X"): a stub of two flange plates and a web plate welded to
// the column in the shop, the beam bolted to it on site across a gap, and a
// pair of column ribs at each beam flange level.
#pragma once

#include "LinkBeamSecIBolt.h"

class CLink_BC_HH_SR_X : public CLinkBeamSecIBolt {
    QD_DECLARE_LINK(CLink_BC_HH_SR_X)

public:
    // The bolted base's elements, then the upper and the lower column.
    CLink_BC_HH_SR_X();
    CLink_BC_HH_SR_X(const CLink_BC_HH_SR_X&) = delete;
    CLink_BC_HH_SR_X& operator=(const CLink_BC_HH_SR_X& other);
    ~CLink_BC_HH_SR_X() override;
    bool operator==(const CLink_BC_HH_SR_X& other) const { return CLinkBeamSecIBolt::operator==(other); }

    void Generate() override;
    void InitEles() override;
    bool HasPanelZone() const override { return true; }
    void SetDefaultForce() override;
    // The bolted rows, then the column's ribs.
    int RunCheck() override;
    // The bolted design, then the ribs' thickness.
    bool SizeElements() override;
    // Their width: from the web to 10 mm inside the flange tips.
    CReal RibWidth() const;
    CString RibMark() const override { return ColumnStiffenerLabel(RibPlate(), RibWidth(), RibLoad()); }
    // What loads the ribs: the stub's flange force, its flanges welded
    // straight to the column flange.
    SColumnStiffeners RibLoad() const { return BeamFlangeStiffeners(false, RibWidth(), 0.0); }

    CLinkSecI& LowerColumn() { return m_Lower; }
    CLinkSecI& UpperColumn() { return m_Upper; }

private:
    CLinkSecI m_Lower;
    CLinkSecI m_Upper;
};

// The cantilever-bolted joint of an I-beam to a box column
// ("Link.BC.HX.R.X"): the stub welded to the box face, the beam bolted to it
// across a gap, a diaphragm inside the box at each beam flange level.
#pragma once

#include "LinkBeamSecIBolt.h"
#include "LinkSecBox.h"

class CLink_BC_HX_R_X : public CLinkBeamSecIBolt {
    QD_DECLARE_LINK(CLink_BC_HX_R_X)

public:
    // The bolted base's elements, then the upper and the lower column.
    CLink_BC_HX_R_X();
    CLink_BC_HX_R_X(const CLink_BC_HX_R_X&) = delete;
    CLink_BC_HX_R_X& operator=(const CLink_BC_HX_R_X& other);
    ~CLink_BC_HX_R_X() override;
    bool operator==(const CLink_BC_HX_R_X& other) const { return CLinkBeamSecIBolt::operator==(other); }

    void Generate() override;
    void InitEles() override;
    bool HasPanelZone() const override { return true; }
    void SetDefaultForce() override;
    // The bolted rows, then the column's diaphragms.
    int RunCheck() override;
    // The bolted design, then the diaphragms' thickness.
    bool SizeElements() override;
    // Their width: the box inside, B0 − tf1 − tf2.
    CReal RibWidth() const;
    CString RibMark() const override { return ColumnStiffenerMark(RibPlate(), RibWidth()); }

    CLinkSecBox& LowerColumn() { return m_Lower; }
    CLinkSecBox& UpperColumn() { return m_Upper; }

private:
    CLinkSecBox m_Lower;
    CLinkSecBox m_Upper;
};

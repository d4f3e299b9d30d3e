// The cantilever-bolted joint of an I-beam to the weak axis of an H column
// ("Link.BC.HH.WR.X"): the stub welded to the column web between the
// flanges and reaching L beyond the flange edges, a rib at each beam flange
// level on the web's far side.
#pragma once

#include "LinkBeamSecIBolt.h"

class CLink_BC_HH_WR_X : public CLinkBeamSecIBolt {
    QD_DECLARE_LINK(CLink_BC_HH_WR_X)

public:
    SBeamInputs BeamInputs() const override
    {
        return {SBeamInputs::CANTILEVER | SBeamInputs::CANTILEVER_FIRST | SBeamInputs::GAP};
    }

    // The bolted base's elements, then the upper and the lower column, both
    // taken about their weak axis.
    CLink_BC_HH_WR_X();
    CLink_BC_HH_WR_X(const CLink_BC_HH_WR_X&) = delete;
    CLink_BC_HH_WR_X& operator=(const CLink_BC_HH_WR_X& other);
    ~CLink_BC_HH_WR_X() override;
    bool operator==(const CLink_BC_HH_WR_X& other) const { return CLinkBeamSecIBolt::operator==(other); }

    void Generate() override;
    void InitEles() override;
    // The bolted base's rows, then the column ribs behind the web at the
    // beam flange levels.
    int RunCheck() override;
    // The bolted base's sizing, then the ribs from the thicker beam flange
    // up until they and their welds carry the flange force.
    bool SizeElements() override;
    void SetDefaultForce() override;
    // Left and Below.
    void GetViews(bool& left, bool& front, bool& below, bool& extra) const override;
    // The column pieces are seen edge-on in the elevation: only their break
    // lines and what projects face-on are drawn.
    void DrawColumn(const CPtr<CGraph>& graph, int mode, int view) override;

    CLinkSecI& LowerColumn() { return m_Lower; }
    CLinkSecI& UpperColumn() { return m_Upper; }

protected:
    // The stub is welded to the column web, the flange's outstand
    // (B − tw)/2 behind the flange tips where the forces act.
    CReal StubWeldSetBack() const override;

private:
    CLinkSecI m_Lower;
    CLinkSecI m_Upper;
};

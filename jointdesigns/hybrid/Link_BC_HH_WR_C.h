// The weak-axis hybrid joint ("Link.BC.HH.WR.C"): the beam frames square to
// the H column's web; at each beam flange a stiffening plate runs from the
// web between the column flanges and projects as a tapered arm to which the
// beam flange is butt-welded; back stiffeners on the web's other side; the
// beam web bolted to a plate that starts at the column web.
#pragma once

#include "LinkBeamSecICompositXuan.h"
#include "LinkSecI.h"

class CLink_BC_HH_WR_C : public CLinkBeamSecICompositXuan {
    QD_DECLARE_LINK(CLink_BC_HH_WR_C)

public:
    // Elements after the base's: weld-end detail, upper column, lower
    // column, stiffening plates, back stiffeners; the columns keep their own
    // sections, seen across their flanges.
    CLink_BC_HH_WR_C();
    CLink_BC_HH_WR_C(const CLink_BC_HH_WR_C&) = delete;
    CLink_BC_HH_WR_C& operator=(const CLink_BC_HH_WR_C& other);
    ~CLink_BC_HH_WR_C() override;
    bool operator==(const CLink_BC_HH_WR_C& other) const { return CLinkBeamSecICompositXuan::operator==(other); }

    void Generate() override;
    void InitEles() override;
    // The composite base's rows, then the back stiffeners at the beam
    // flange levels.
    int RunCheck() override;
    // The composite base's sizing, then the back stiffeners from the
    // thicker beam flange up until they and their welds carry the flange
    // force.
    bool SizeElements() override;
    void DrawMain(const CPtr<CGraph>& graph, int mode, int view) override;
    void DrawText(const CPtr<CGraph>& graph, int mode, int view) override;
    // The arm flanges and the web plate welded to the column web, half the
    // column flange's width less half its web behind the face.
    bool StubAtFace(SStubAtFace& stub) override;

    CLinkSecI& ColumnBelow() { return m_ColumnBelow; }
    CLinkSecI& ColumnAbove() { return m_ColumnAbove; }
    CLinkBan& ArmFlanges() { return m_ArmFlanges; }
    CLinkBan& Stiffeners() { return m_Stiffeners; }

private:
    CLinkSecI m_ColumnBelow;
    CLinkSecI m_ColumnAbove;
    CLinkBan m_ArmFlanges;
    CLinkBan m_Stiffeners;
    CWeldEnd44 m_WeldEnd;
};

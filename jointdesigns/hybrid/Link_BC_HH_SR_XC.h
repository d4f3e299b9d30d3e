// The cantilever-stub hybrid joints on the strong axis of an H column: a
// short arm welded to the column flange, the beam spliced to it on site
// (flanges butt-welded, web bolted), four column stiffeners continuing the
// beam flanges. Type one ("Link.BC.HH.SR.XC1") runs the arm web on as a
// tongue that overlaps the beam web under one bolt group; type two
// ("Link.BC.HH.SR.XC2") stops the arm web with the arm and spans the gap with
// a pair of web plates, one bolt group in the arm web and one in the beam's.
#pragma once

#include "LinkBeamSecICompositXuan.h"
#include "LinkSecI.h"

// The beam flange width row against the column flange, and the arm's
// flange lines in the side view, of both stub types.
CResultInfo LinkStubFlangeWidthRow(const CLinkSecI& beam, const CLinkSecI& column);
void LinkStubArmLines(CGMani& mani, const CLinkSecI& beam, const CReal& hc, const CReal& xe);

class CLink_BC_HH_SR_XC1 : public CLinkBeamSecICompositXuan {
    QD_DECLARE_LINK(CLink_BC_HH_SR_XC1)

public:
    // Elements after the base's: weld-end detail, upper column, lower
    // column, arm flanges, stiffeners; the default forces; the first design.
    CLink_BC_HH_SR_XC1();
    CLink_BC_HH_SR_XC1(const CLink_BC_HH_SR_XC1&) = delete;
    CLink_BC_HH_SR_XC1& operator=(const CLink_BC_HH_SR_XC1& other);
    ~CLink_BC_HH_SR_XC1() override;
    bool operator==(const CLink_BC_HH_SR_XC1& other) const { return CLinkBeamSecICompositXuan::operator==(other); }

    void Generate() override;
    void InitEles() override;
    void CheckGeneral() override;
    // The stub's rows, then the column's stiffeners (a box's diaphragms).
    int RunCheck() override;
    // The stub's design, then the stiffeners' thickness.
    bool SizeElements() override;
    bool HasPanelZone() const override { return true; }
    void DrawMain(const CPtr<CGraph>& graph, int mode, int view) override;
    void DrawText(const CPtr<CGraph>& graph, int mode, int view) override;
    // The arm flanges (where they stand) and the arm web's tongue, welded
    // to the column between the flanges or the rings.
    bool StubAtFace(SStubAtFace& stub) override;

    CLinkSecI& ColumnBelow() { return m_ColumnBelow; }
    CLinkSecI& ColumnAbove() { return m_ColumnAbove; }
    CLinkBanSec& ArmFlanges() { return m_ArmFlanges; }
    CLinkBanSec& Stiffeners() { return m_Stiffeners; }
    CWeldEnd44& WeldEnd44() { return m_WeldEnd; }
    // The stiffeners' width: beside the H column's web, or across a box.
    virtual CReal StiffenerExtent() const { return HStiffenerExtent(m_ColumnBelow); }

protected:
    // The column piece the arm stands on, and its stiffening at the beam
    // flanges: the H column's stiffener pairs here, diaphragms in a box.
    virtual CLinkSecI& StubColumn() { return m_ColumnBelow; }
    virtual void StiffenColumn() { StiffenH(m_Stiffeners, m_ColumnBelow); }
    // Whether the beam starts the weld gap beyond the arm end.
    virtual bool BeamBeyondGap() const { return true; }

private:
    CLinkSecI m_ColumnBelow;
    CLinkSecI m_ColumnAbove;
    CLinkBanSec m_ArmFlanges;
    CLinkBanSec m_Stiffeners;
    CWeldEnd44 m_WeldEnd;
};

class CLink_BC_HH_SR_XC2 : public CLinkBeamSecICompositXuan {
    QD_DECLARE_LINK(CLink_BC_HH_SR_XC2)

public:
    // Elements after the base's: weld-end detail, upper column, lower
    // column, arm flanges, stiffeners, arm web; the default forces; the
    // first design.
    CLink_BC_HH_SR_XC2();
    CLink_BC_HH_SR_XC2(const CLink_BC_HH_SR_XC2&) = delete;
    CLink_BC_HH_SR_XC2& operator=(const CLink_BC_HH_SR_XC2& other);
    ~CLink_BC_HH_SR_XC2() override;
    bool operator==(const CLink_BC_HH_SR_XC2& other) const { return CLinkBeamSecICompositXuan::operator==(other); }

    void Generate() override;
    // The base's design, then the splice set on 5 mm steps between the
    // flange clearances, then the stiffeners' thickness.
    bool SizeElements() override;
    // The stub's rows, then the column's stiffeners (a box's diaphragms).
    int RunCheck() override;
    void InitEles() override;
    void CheckGeneral() override;
    bool HasPanelZone() const override { return true; }
    void DrawMain(const CPtr<CGraph>& graph, int mode, int view) override;
    void DrawText(const CPtr<CGraph>& graph, int mode, int view) override;
    // The distance from the beam top to the top bolt row that sets the web
    // splice of the current plate height between the flange clearances.
    CReal SpliceBoltDist() const;
    // The arm flanges (where they stand) and the arm web.
    bool StubAtFace(SStubAtFace& stub) override;

    CLinkSecI& ColumnBelow() { return m_ColumnBelow; }
    CLinkSecI& ColumnAbove() { return m_ColumnAbove; }
    CLinkBan& ArmFlanges() { return m_ArmFlanges; }
    CLinkBanRect& ArmWeb() { return m_ArmWeb; }
    CLinkBan& Stiffeners() { return m_Stiffeners; }
    CWeldEnd44& WeldEnd44() { return m_WeldEnd; }
    // The stiffeners' extent across the column, from the column as it
    // stands: their library plate records a thickness only.
    virtual CReal StiffenerExtent() const { return HStiffenerExtent(m_ColumnBelow); }

protected:
    // As type one's.
    virtual CLinkSecI& StubColumn() { return m_ColumnBelow; }
    virtual void StiffenColumn() { StiffenH(m_Stiffeners, m_ColumnBelow); }

private:
    CLinkSecI m_ColumnBelow;
    CLinkSecI m_ColumnAbove;
    CLinkBan m_ArmFlanges;
    CLinkBanRect m_ArmWeb;
    CLinkBan m_Stiffeners;
    CWeldEnd44 m_WeldEnd;
};

// The all-welded joint of an I-beam to an H column's flange
// ("Link.BC.HH.SR.W"), with column ribs at the beam flange levels, and its
// variant on a box column ("Link.BC.HX.R.W"), whose ribs are diaphragms.
#pragma once

#include "LinkBeamSecIWeld.h"
#include "LinkSecBox.h"

class CLink_BC_HH_SR_W : public CLinkBeamSecIWeld {
    QD_DECLARE_LINK(CLink_BC_HH_SR_W)

public:
    // The welded base's elements, then the upper column, the lower column
    // and the column ribs (four).
    CLink_BC_HH_SR_W();
    CLink_BC_HH_SR_W(const CLink_BC_HH_SR_W&) = delete;
    CLink_BC_HH_SR_W& operator=(const CLink_BC_HH_SR_W& other);
    ~CLink_BC_HH_SR_W() override;
    bool operator==(const CLink_BC_HH_SR_W& other) const { return CLinkBeamSecIWeld::operator==(other); }

    void Generate() override;
    void InitEles() override;
    bool HasPanelZone() const override { return true; }
    // The welded base's rows, then on an H column the rib plates against
    // the beam flanges they continue and the column's panel zone.
    int RunCheck() override;
    // The welds as the base designs them; the ribs and the column's panel
    // zone are not sized here, so one that fails fails the design.
    bool SizeElements() override;
    // Only while the user gives the forces.
    void SetDefaultForce() override;
    void DrawMain(const CPtr<CGraph>& graph, int mode, int view) override;
    void DrawText(const CPtr<CGraph>& graph, int mode, int view) override;

    CLinkSecI& LowerColumn() { return m_Lower; }
    CLinkSecI& UpperColumn() { return m_Upper; }
    CLinkBan& Ribs() { return m_Ribs; }

protected:
    // The butt welds, the web weld between the access holes and the weld
    // end detail fitted to the beam.
    void PlaceWelds();
    // The least thickness of the ribs (the diaphragms of a box): the
    // thicker beam flange, which they continue.
    CReal RibLeast();
    // The column's steel (the H column's or the box's); none without a
    // section.
    CPtr<CMatSteel> ColumnSteel() const;

private:
    // The column's stiffener check on the rib plates (the diaphragms of a
    // box).
    bool CheckRibs();
    // What loads them: the beam's flange force.
    SColumnStiffeners RibsLoad() const;
    // The ribs' width (a box's diaphragms': across the box inside).
    CReal RibWidth() const;
    // The beam stands on the H column (not on the box of the derived type).
    bool OnHColumn() const;

    CLinkSecI m_Lower;
    CLinkSecI m_Upper;
    CLinkBan m_Ribs;
};

class CLink_BC_HX_R_W : public CLink_BC_HH_SR_W {
    QD_DECLARE_LINK(CLink_BC_HX_R_W)

public:
    // The H-column joint's elements with its columns switched off, then the
    // upper and the lower box column and the ribs once more (two
    // diaphragms).
    CLink_BC_HX_R_W();
    CLink_BC_HX_R_W(const CLink_BC_HX_R_W&) = delete;
    CLink_BC_HX_R_W& operator=(const CLink_BC_HX_R_W& other);
    ~CLink_BC_HX_R_W() override;
    bool operator==(const CLink_BC_HX_R_W& other) const { return CLink_BC_HH_SR_W::operator==(other); }

    void Generate() override;
    void InitEles() override;
    void SetDefaultForce() override;

    CLinkSecBox& LowerBox() { return m_LowerBox; }
    CLinkSecBox& UpperBox() { return m_UpperBox; }

private:
    CLinkSecBox m_LowerBox;
    CLinkSecBox m_UpperBox;
};

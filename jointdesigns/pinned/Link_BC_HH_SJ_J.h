// The pinned angle-cleat joints of an I beam on a column that runs on above
// and below: on the flange of an H column ("Link.BC.HH.SJ.J") and on a box
// column ("Link.BC.HX.J.J"). Both are the angle-cleat base with the two
// column members and the geometry; the box type moves its walls to their
// mid-planes first. The leg edge distances of the bolt lines follow from the
// bolt groups (stored); they are not stored themselves, so the layout takes
// them afresh and a joint read back lays its bolts as it was designed.
#pragma once

#include "LinkBeamSecIL.h"
#include "LinkSecBox.h"

// What both angle joints share: the column members they point at, the leg
// edge distances, the element set-up, the default forces and the geometry.
class CLinkAngleOnColumn : public CLinkBeamSecIL {
public:
    ~CLinkAngleOnColumn() override;

    void Generate() override;
    // The base's design, then the leg edge distances of its bolt lines.
    bool SizeElements() override;
    void InitEles() override;
    // N = 0 and the type's default shear.
    void SetDefaultForce() override;

    const CReal& GetBeamLegEdge() const { return m_BeamLegEdge; }
    const CReal& GetColumnLegEdge() const { return m_ColumnLegEdge; }

protected:
    CLinkAngleOnColumn() = default;
    // The base's assignment and the leg edge distances.
    CLinkAngleOnColumn& operator=(const CLinkAngleOnColumn& other);
    // Points the joint at its columns, lists them after the base's elements
    // (upper first), sets the forces and makes the first design; the
    // support bolts then take the web bolts' layout.
    void Setup(CLinkSecI& below, CLinkSecI& above);
    // The box type's step before the geometry.
    virtual void PrepareColumn() {}

    CLinkSecI* m_pBelow = nullptr;
    CLinkSecI* m_pAbove = nullptr;

private:
    // The leg edge distances from the bolt groups as they stand.
    void TakeLegEdges();

    CReal m_BeamLegEdge = 0.0;
    CReal m_ColumnLegEdge = 0.0;
};

class CLink_BC_HH_SJ_J : public CLinkAngleOnColumn {
    QD_DECLARE_LINK(CLink_BC_HH_SJ_J)

public:
    CLink_BC_HH_SJ_J();
    CLink_BC_HH_SJ_J(const CLink_BC_HH_SJ_J&) = delete;
    CLink_BC_HH_SJ_J& operator=(const CLink_BC_HH_SJ_J& other);
    ~CLink_BC_HH_SJ_J() override;
    bool operator==(const CLink_BC_HH_SJ_J& other) const { return CLinkBeamSecIL::operator==(other); }

    CLinkSecI& ColumnBelow() { return m_ColumnBelow; }
    CLinkSecI& ColumnAbove() { return m_ColumnAbove; }

private:
    CLinkSecI m_ColumnBelow;
    CLinkSecI m_ColumnAbove;
};

class CLink_BC_HX_J_J : public CLinkAngleOnColumn {
    QD_DECLARE_LINK(CLink_BC_HX_J_J)

public:
    CLink_BC_HX_J_J();
    CLink_BC_HX_J_J(const CLink_BC_HX_J_J&) = delete;
    CLink_BC_HX_J_J& operator=(const CLink_BC_HX_J_J& other);
    ~CLink_BC_HX_J_J() override;
    bool operator==(const CLink_BC_HX_J_J& other) const { return CLinkBeamSecIL::operator==(other); }

    CLinkSecBox& BoxBelow() { return m_BoxBelow; }
    CLinkSecBox& BoxAbove() { return m_BoxAbove; }

protected:
    // The box's walls across the beam at their mid-planes.
    void PrepareColumn() override;

private:
    CLinkSecBox m_BoxBelow;
    CLinkSecBox m_BoxAbove;
};

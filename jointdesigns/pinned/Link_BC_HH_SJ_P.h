// The pinned shear-plate joints of an I beam on an H column that runs on
// above and below: on the column flange ("Link.BC.HH.SJ.P", the plate
// fillet-welded to the flange) and on the column web between the flanges
// ("Link.BC.HH.WJ.P", the plate fillet-welded to the column web inside the
// web panel, horizontal stiffeners at the beam flanges).
#pragma once

#include "LinkBeamSecILinkBan.h"

class CLink_BC_HH_SJ_P : public CLinkBeamSecILinkBan {
    QD_DECLARE_LINK(CLink_BC_HH_SJ_P)

public:
    // Elements after the base's: upper column, lower column; the default
    // forces; the first design.
    CLink_BC_HH_SJ_P();
    CLink_BC_HH_SJ_P(const CLink_BC_HH_SJ_P&) = delete;
    CLink_BC_HH_SJ_P& operator=(const CLink_BC_HH_SJ_P& other);
    ~CLink_BC_HH_SJ_P() override;
    bool operator==(const CLink_BC_HH_SJ_P& other) const { return CLinkBeamSecILinkBan::operator==(other); }

    void Generate() override;
    void InitEles() override;
    void SetDefaultForce() override;
    // The base's notes, then the mark of the plate's weld to the column.
    void DrawText(const CPtr<CGraph>& graph, int mode, int view) override;

    CLinkSecI& ColumnBelow() { return m_ColumnBelow; }
    CLinkSecI& ColumnAbove() { return m_ColumnAbove; }

protected:
    // The geometry on the given lower column: the beam ends the gap short
    // of the face it meets, the plate on the beam web reaching that face,
    // the bolts and the weld along the plate's column edge.
    void GenerateOn(CLinkSecI& column);

private:
    CLinkSecI m_ColumnBelow;
    CLinkSecI m_ColumnAbove;
};

class CLink_BC_HH_WJ_P : public CLinkBeamSecILinkBan {
    QD_DECLARE_LINK(CLink_BC_HH_WJ_P)

public:
    // A level beam: no angle row.
    SBeamInputs BeamInputs() const override { return {SBeamInputs::GAP}; }

    // Elements after the base's: upper column, lower column, stiffeners;
    // the columns seen across their flanges; the default forces; the first
    // design.
    CLink_BC_HH_WJ_P();
    CLink_BC_HH_WJ_P(const CLink_BC_HH_WJ_P&) = delete;
    CLink_BC_HH_WJ_P& operator=(const CLink_BC_HH_WJ_P& other);
    ~CLink_BC_HH_WJ_P() override;
    bool operator==(const CLink_BC_HH_WJ_P& other) const { return CLinkBeamSecILinkBan::operator==(other); }

    void Generate() override;
    void InitEles() override;
    void SetDefaultForce() override;
    void GetViews(bool& left, bool& front, bool& below, bool& extra) const override;
    // The base's plate and bolts, then the stiffeners (their edges in the
    // views across them).
    void DrawMain(const CPtr<CGraph>& graph, int mode, int view) override;
    // The base's notes, then the mark of the plate's weld to the column web.
    void DrawText(const CPtr<CGraph>& graph, int mode, int view) override;

    CLinkSecI& ColumnBelow() { return m_ColumnBelow; }
    CLinkSecI& ColumnAbove() { return m_ColumnAbove; }
    CLinkBan& Stiffeners() { return m_Stiffeners; }
    const CLinkBan& Stiffeners() const { return m_Stiffeners; }

    // The plate is welded to the column web alone: the bolts' eccentricity
    // runs from there, the gap and half the bolted width past the flange
    // tips plus the flange's outstand from the web, (B1 − Tw)/2.
    CReal BoltLever(const CReal& Lx) const override;

protected:
    // The book's expression shows the flange's outstand as the extra
    // ("10+70/2+96=141").
    CString BoltLeverText(const CReal& Lx, const CReal& e) const override;
    // The stepped plate: its full depth at the column web (the weld's
    // edge), and its bolted part where it steps down past the flange tips.
    std::vector<SPlateSection> PlateSections() const override;

private:
    // The column flange's outstand from its web, (B1 − Tw)/2.
    CReal FlangeOutstand() const;
    // The stiffeners' distance from the column web's axis on the beam side.
    CReal StiffenerX() const;

    CLinkSecI m_ColumnBelow;
    CLinkSecI m_ColumnAbove;
    CLinkBan m_Stiffeners;
};

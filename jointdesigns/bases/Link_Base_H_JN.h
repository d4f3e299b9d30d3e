// The exposed pinned base of an H column ("Link.Base.H.JN"): the column on
// a base plate held by two or four anchor rods about its centre, two
// optional ribs on the faces of the web and a shear key for the shear that
// friction cannot take. The plate is designed and checked for the grout's
// pressure under a compressed column and for the rods' pull, and so are
// the ribs in use, as cantilevers from the web.
#pragma once

#include <vector>

#include "LinkBanRib.h"
#include "LinkColumn.h"
#include "LinkSecI.h"

class CLink_Base_H_JN : public CLinkColumn {
    QD_DECLARE_LINK(CLink_Base_H_JN)

public:
    enum { LAYOUT_ONE_COLUMN = 0, LAYOUT_TWO_COLUMNS = 1 };
    enum EInput : int32_t { IN_COLUMN_LENGTH = 11 };

    // The shared elements, then column, rib 1 and rib 2; the sample
    // forces; the first design.
    CLink_Base_H_JN();
    CLink_Base_H_JN(const CLink_Base_H_JN&) = delete;
    CLink_Base_H_JN& operator=(const CLink_Base_H_JN& other);
    ~CLink_Base_H_JN() override;
    bool operator==(const CLink_Base_H_JN& other) const
    {
        return CLinkColumn::operator==(other) && m_nAnchorLayout == other.m_nAnchorLayout;
    }

    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    void Generate() override;
    void InitEles() override;
    bool SizeElements() override;
    void SetDefaultForce() override;
    void GetViews(bool& left, bool& front, bool& below, bool& extra) const override;
    void DrawExtra(const CPtr<CGraph>& graph) override;
    void DrawMain(const CPtr<CGraph>& graph, int mode, int view) override;
    void DrawText(const CPtr<CGraph>& graph, int mode, int view) override;
    bool DesignBasePlate() override;
    bool CheckBasePlate() override;
    bool CheckAnchorBolts() override;
    CReal GetColumnDrawLength() const override;
    // The column's length, then the rules of every column base.
    static const CRuleTable& ColumnRules();
    CRuleTable InputRules() const override { return WithColumnRules(ColumnRules().Rules()); }
    bool InputValue(int32_t field, double& value) const override;

    CLinkSecI& ColumnEnd() { return m_ColumnEnd; }
    CLinkBanRib1& WebRib1() { return m_WebRib1; }
    CLinkBanRib1& WebRib2() { return m_WebRib2; }
    int GetAnchorLayout() const { return m_nAnchorLayout; }
    void SetAnchorLayout(int layout) { m_nAnchorLayout = layout; }

    // The plate panel supported on the web and the flanges (or the ribs):
    // a along the depth, b the flange outstand.
    void GetPanel(CReal& a, CReal& b) const;
    // The web ribs when in use: each carries half of the panels either
    // side of it and the pull of the rods that stand on it or beside it.
    std::vector<SRib> CantileverRibs() override;

    static const char* const kRodFailure;

private:
    // The pressure of the grout on the plate: N over its area, none in
    // tension.
    CReal BearingPressure() const;
    // That pressure and each rod's pull.
    void RibForces(CReal& q, CReal& Nt) override;
    // The plate's thickness for the panel and the rods' pull; false when
    // the library has none that holds.
    bool SizePlateThickness();
    // What the rods' pull does to the plate: each rod's force, its
    // diameter, its distance from the web's face and the strip it bends.
    struct SRodPull {
        double Nta = 0.0, d = 0.0, c = 0.0, width = 0.0;
    };
    SRodPull RodPullStrip() const;
    // The least plate thickness for the rods' pull at strength f; 0 when
    // nothing pulls.
    double RodPullTmin(double f) const;
    // The plate under the rods' pull: its lines and its row.
    bool CheckRodPullBending();

    CLinkSecI m_ColumnEnd;
    CLinkBanRib1 m_WebRib1;
    CLinkBanRib1 m_WebRib2;
    int32_t m_nAnchorLayout = LAYOUT_ONE_COLUMN;
};

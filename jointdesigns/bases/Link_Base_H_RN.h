// The exposed rigid base of an H column ("Link.Base.H.RN"): the plate bears
// the axial force and both moments, anchor rods in a grid hold it down,
// ribs carry the plate's bending into the column, and a shear key takes
// what friction cannot. The ribs are either flange ribs along both flange
// tips with y ribs beyond them, or x edge ribs at the flanges with y ribs
// and web ribs.
#pragma once

#include <vector>

#include "LinkBanRib.h"
#include "LinkColumn.h"
#include "LinkSecI.h"

class CLink_Base_H_RN : public CLinkColumn {
    QD_DECLARE_LINK(CLink_Base_H_RN)

public:
    enum EInput : int32_t {
        IN_EDGE_RIB_OVER_RODS = 11, // the edge ribs' offset beyond half the rods' extent along y
        IN_EDGE_RIB,
    };

    CLink_Base_H_RN();
    CLink_Base_H_RN(const CLink_Base_H_RN&) = delete;
    CLink_Base_H_RN& operator=(const CLink_Base_H_RN& other);
    ~CLink_Base_H_RN() override;
    bool operator==(const CLink_Base_H_RN& other) const
    {
        return CLinkColumn::operator==(other) && m_nNoFlangeRibs == other.m_nNoFlangeRibs &&
               m_EdgeRibOffset == other.m_EdgeRibOffset;
    }

    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    int RunCheck() override;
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
    // The X edge ribs' offset from the column's edge: within half the rods'
    // extent along y, and back from the edge no further than the Y rib is
    // long (off the edge without Y ribs); then the rules of every column
    // base.
    CRuleTable InputRules() const override;
    bool InputValue(int32_t field, double& value) const override;

    // Which ribs stand and their sizes, from the plate's size.
    int DesignRibs();
    // The plate panel from the ribs present: between YRib1 and XRib1 a
    // panel on two adjacent edges (kind 1, its diagonal a and the corner's
    // distance b); with one of them absent a cantilever (kind 0) of the
    // plate's outstand on the free side, the larger without either. False
    // for a negative side.
    bool GetPanel(int& kind, CReal& a, CReal& b) const;

    // One panel of the plate that the column and the ribs divide it into:
    // its support kind and sides (as CLinkBanSolo::GetTmin takes them) and
    // how far its nearest points lie from the edges that My and Mx press.
    struct SPanel {
        const char* name;
        int kind;
        CReal a, b;
        CReal ux, uy;
    };
    // Every panel the layout makes, one of each kind and size (the layout
    // is symmetric); empty when GetPanel refuses the layout.
    std::vector<SPanel> GetPanels() const;
    // The panel of the largest moment under the bearing stress that reaches
    // it, that stress, and the moment; false without panels. With write,
    // one book line per panel.
    bool GoverningPanel(SPanel& panel, CReal& q, CReal& M, bool write);

    // Its x, y and web ribs, each with the strip of plate it carries and
    // the lever of the rods' pull.
    std::vector<SRib> CantileverRibs() override;

    CLinkSecI& ColumnEnd() { return m_ColumnEnd; }
    CLinkBanRib1& FlangeRibs() { return m_FlangeRibs; }
    CLinkBanRib1& YRib1() { return m_YRib1; }
    CLinkBanRib1& YRib2() { return m_YRib2; }
    CLinkBanRib1& XRib1() { return m_XRib1; }
    CLinkBanRib1& XRib2() { return m_XRib2; }
    CLinkBanRib1& WebRib1() { return m_WebRib1; }
    CLinkBanRib1& WebRib2() { return m_WebRib2; }
    int GetNoFlangeRibs() const { return m_nNoFlangeRibs; }
    void SetNoFlangeRibs(int on) { m_nNoFlangeRibs = on; }
    const CReal& GetEdgeRibOffset() const { return m_EdgeRibOffset; }
    void SetEdgeRibOffset(const CReal& v) { m_EdgeRibOffset = v; }

    // The flange rib between the two flanges (Link_Base_H_RN_Span.cpp): in
    // its plane a beam simply supported at their tips under the bed on its
    // strip and the y ribs standing on it there; out of its plane a plate
    // cantilevering from its foot under those y ribs' root moments, and
    // its foot's welds under the same; and at its foot where such a y rib
    // stands, the two bendings' stresses together (GB 50017-2003 4.1.4).
    // Each check's worst ratio, 0 where it has nothing to check (no flange
    // ribs; no y rib between the flanges out of the plane and at the
    // foot); CheckFlangeSpan the worst of the three. With the rows and
    // book lines when rows is set. The design thickens the flange rib
    // while one fails, then refuses in the failing check's name; the rows
    // that refusal speaks of (none for other words).
    double CheckFlangeSpan(const CReal& q, const CReal& Nt, bool rows);
    double CheckFlangeSpanInPlane(const CReal& q, const CReal& Nt, bool rows);
    double CheckFlangeOutOfPlane(const CReal& q, const CReal& Nt, bool rows);
    double CheckFlangeFoot(const CReal& q, const CReal& Nt, bool rows);
    void DesignFlangeSpan();
    bool FlangeSpanHolds();
    static SRowOfPart FlangeSpanRowsOfRefusal(const CString& words);
    // The flange rib's checks above, then the ribs' welds.
    SRowOfPart RowsOfRefusal(const CString& words) override;
    static const char* const kFlangeSpanName;
    static const char* const kFlangeOutOfPlaneName;
    static const char* const kFlangeFootName;

    static const char* const kPanelFailure;

private:
    void RibForces(CReal& q, CReal& Nt) override { BearingAndTension(q, Nt); }
    // A thicker flange rib leaves the y ribs beyond it less room.
    void RibsThickened() override { FitYRibs(); }
    // With flange ribs, the y ribs beyond them as long as the plate's width
    // leaves beyond the flange rib's present thickness, ten millimetres or
    // more short of the plate's edge, their height and cuts from that
    // length; their thickness as it is.
    void FitYRibs();
    // The ribs' design and the flange rib's, in turn until the flange rib
    // stays: each thickening of it shortens the y ribs, which changes what
    // they and the flange rib carry.
    void DesignAllRibs();
    // A row of the flange rib's checks under its own heading (the name and
    // "验算"); a stress against its limit, whose name limitName writes, at
    // the end of a book line.
    void FlangeRow(const char* name, const char* item, double ratio);
    void FlangeStressAgainst(double stress, double ratio, const std::function<void(COutput&)>& limitName, double limit);
    // Bearing stress and largest rod tension for N, Mx, My, silently.
    void BearingAndTension(CReal& sigma, CReal& Nt);

    CLinkSecI m_ColumnEnd;
    CLinkBanRib1 m_FlangeRibs;
    CLinkBanRib1 m_YRib1;
    CLinkBanRib1 m_YRib2;
    CLinkBanRib1 m_XRib1;
    CLinkBanRib1 m_XRib2;
    CLinkBanRib1 m_WebRib1;
    CLinkBanRib1 m_WebRib2;
    int32_t m_nNoFlangeRibs = 1;
    CReal m_EdgeRibOffset = 0.0;
};

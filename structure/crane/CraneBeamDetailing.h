// What the crane beam design lays out: the section with its reduced ends,
// the flange welds, holes, stiffeners, supports, brake structure and the
// drawing's detailing values, with the rules that set them and the
// stiffener list along the beam. It reads the span and the cranes from the
// engineer's input and nothing else of the design.
#pragma once

#include <cstdint>
#include <vector>

#include "CraneBeamInput.h"
#include "CraneBeamTypes.h"
#include "Ptr.h"
#include "Real.h"
#include "SBan.h"

class COutput;
class CSecBase;
class CCraneBeamDetailing : public CraneBeamKinds {
public:
    // The plate library; an empty one is chosen by the section's steel (Q235
    // library 2, Q345 library 3), else the set's default library.
    CPtr<CSBans> GetSBans() const;
    void SetSBans(const CPtr<CSBans>& lib) { m_SBans = lib; }
    void SetSBans(int64_t id);
    // Each plate; an empty one takes the plate library's default plate.
    CPtr<CSBan> GetHRib() const { return PlateOrDefault(m_HRib); }
    CPtr<CSBan> GetSRib() const { return PlateOrDefault(m_SRib); }
    CPtr<CSBan> GetVRib() const { return PlateOrDefault(m_VRib); }
    CPtr<CSBan> GetFRib() const { return PlateOrDefault(m_FRib); }
    CPtr<CSBan> GetPRib() const { return PlateOrDefault(m_PRib); }
    CPtr<CSBan> GetFSBan() const { return PlateOrDefault(m_FSBan); }
    CPtr<CSBan> GetVBraceRib() const { return PlateOrDefault(m_VBraceRib); }
    void SetHRib(const CPtr<CSBan>& p) { m_HRib = p; }
    void SetSRib(const CPtr<CSBan>& p) { m_SRib = p; }
    void SetVRib(const CPtr<CSBan>& p) { m_VRib = p; }
    void SetFRib(const CPtr<CSBan>& p) { m_FRib = p; }
    void SetPRib(const CPtr<CSBan>& p) { m_PRib = p; }
    void SetFSBan(const CPtr<CSBan>& p) { m_FSBan = p; }
    // The support stiffener plate of each end.
    CPtr<CSBan> GetLeftSRib() const;
    CPtr<CSBan> GetRightSRib() const;

    // The slot's plate; an empty slot takes the plate library's
    // default plate.
    CPtr<CSBan> PlateOrDefault(CPtr<CSBan>& slot) const;

    // The detailing rules that the tool's pages and new designs take
    // their values from.
    // The rail bolts' holes a rail of width b (mm) and weight (kg/m) asks
    // for: distance from the beam axis ⌊0.05·b + 3.98⌋·10 mm, diameter
    // 23.5 mm above 38 kg/m, else 21.5 mm.
    static void RailBoltHoles(const CReal& b, const CReal& weight, double& distance, double& diameter);
    // The rail bolts' distance e1 from the axis for holes d1 on a top flange
    // B1 wide: kept while 2·e1 + 4·d1 ≤ B1, else moved in to
    // 5·⌊(B1 − 4·d1)/10⌋.
    static double RailBoltE1InFlange(double e1, double d1, double B1);
    // A longitudinal stiffener's distance h1 below the top flange when the
    // engineer adds one: about 0.09·h0 (h0 from the neutral axis to the top
    // flange, tf1 its thickness), on the 5 mm grid.
    static double LongRibDefaultH1(double h0, double tf1);
    // The lengths su and sd a reduced end of a shape (0 taper, 1 step, 2
    // arc) starts with on a section H high with the end hd high.
    static void DefaultEndLengths(int shape, double H, double hd, double& su, double& sd);
    // The least edge distance of a bolt hole d0: twice d0 rounded up to
    // 5 mm; the bolt rows of the supports keep it at both edges.
    static CReal BoltEdgeDistance(const CReal& d0);
    // The distance d1 from the top of the end to the first of n rows of
    // bolts between protruding supports at the pitch p, the rows centred
    // on an end hd high below the stiffener's weld hfw and 2 mm, on the
    // 5 mm grid: 5·⌊(hd − 2·hfw − 4 − (n − 1)·p)/10⌋.
    static CReal LinkBoltD1(const CReal& hd, const CReal& hfw, const CReal& p, int n);
    // A stiffener's corner cuts as the drawing details them from its width
    // b: across the width up5(b/3) up to 40, along the length up5(b/2) up
    // to 60.
    static void RibCuts(const CReal& b, CReal& across, CReal& along);
    // The largest cuts of that rule; the page's help quotes them.
    static constexpr double kRibCutAcrossMax = 40.0;
    static constexpr double kRibCutAlongMax = 60.0;
    // The flat support's base plate by the heavier crane's hoist load Q
    // (t): up to the first limit the first thickness, below the second
    // the middle one, else the last. The page's help quotes the table.
    static constexpr double kSupportPlateQ[2] = {20.0, 32.0};
    static constexpr double kSupportPlateT[3] = {20.0, 25.0, 30.0};
    static CReal SupportPlateThickness(const CReal& Q);

    // The layout reads the span and the cranes of what the engineer gives.
    explicit CCraneBeamDetailing(const CCraneBeamInput& input) : m_In(input) {}
    // A design's detailing stays with that design's input; its copy and
    // assignment carry the stored values over.
    CCraneBeamDetailing(const CCraneBeamDetailing&) = delete;
    CCraneBeamDetailing& operator=(const CCraneBeamDetailing&) = delete;

    // Beam-to-column friction bolts for the larger crane's horizontal wheel
    // force: their number, at least 2; with a writer, the calculation.
    int CalLinkBolt(COutput* out) const;

    // The transverse plates on the web along the span, in order: supports,
    // height changes, intermediate stiffeners, the column and end stiffeners.
    void GetRibPos();
    // The mean beam height over x1 … x2 (from the beam end) of reduced ends.
    CReal GetMeanH(const CReal& x1, const CReal& x2) const;

    // The detailing dimensions of one group (0 all, 1 flat support plate,
    // 2 beam-to-column bolts and top-flange holes, 3 bottom-flange holes,
    // 4 protruding-support bolts, 5 bracing of the brake plate).
    void SetPlotInfo(int group);

    // The first stiffener spacing of the length b − a.
    void GetFirstHRibPos(const CReal& a, const CReal& b, CReal& result) const;
    // The calculation span of the web panels: the distance between the
    // support centres as the stiffener list lays them; x0 the left one.
    CReal CalPSLen(CReal& x0) const;
    // The beam's right end measured from the left support centre: beyond the
    // span where the beam runs past its support (an end bay's flat support
    // over the column), else the span itself.
    CReal CalPSEnd() const;
    // First and last record of the inner stiffener region of m_Panels.
    void GetRibNumber(int& nA, int& nB) const;
    // The longest and the shortest panel of the stiffener list, each beside
    // its limit 2·h0 or 0.5·h0 at the web height where it stands; the one
    // nearest to or farthest past its limit. An end bay's overhang past the
    // column support counts for the longest only.
    struct PanelSpacing {
        CReal aLong, limLong, aShort, limShort;
        // The shortest panel beside a step or taper against its own
        // 0.5·h0; aEnd 0 where the ends keep the full height.
        CReal aEnd = 0.0, limEnd = 0.0;
        bool TooLong() const;
        bool TooShort() const;
    };
    PanelSpacing GetPanelSpacing() const;
    // The moment of inertia of a stiffener t thick and b wide, as the layout
    // sets it (a pair or one side), mm⁴.
    CReal RibStiffness(const CReal& t, const CReal& b) const;
    // The longitudinal stiffener's least moment of inertia at the spacing
    // m_HRibA, mm⁴.
    CReal VRibNeededIy() const;
    // The net top flange width: B1 less the holes that count.
    CReal NetFlangeWidth() const;

    // Section, reduced ends and flange welds.
    CPtr<CSecBase> m_Sec;
    int32_t m_bVarEnd = 0;
    int32_t m_nEndType = 0; // 0 tapered, 1 square step, 2 arc step
    CReal m_EndH = 400.0;
    CReal m_EndL1 = 500.0;
    CReal m_EndL2 = 1500.0;
    int32_t m_nUpWeld = 0; // 0 full-penetration T weld, 1 double fillet
    int32_t m_nDnWeld = 1;
    CReal m_Hfu = 8.0;
    CReal m_Hfd = 8.0;
    int32_t m_nWeldProc = 1; // 0 manual, other automatic

    // Holes in the top flange.
    CReal m_AddHoleD = 0.0;
    CReal m_AddHoleE = 0.0;
    int32_t m_nRailFix = 1; // 1: two rail holes through the top flange
    CReal m_RailHoleD = 21.5;
    CReal m_RailHoleS = 750.0;
    CReal m_RailHoleE = 90.0;
    CReal m_RailHolePitch = 90.0;

    // Stiffeners.
    mutable CPtr<CSBans> m_SBans;
    int32_t m_nHRibLayout = 2; // 0 one side, 1 staggered, 2 paired
    int32_t m_nHRibEndWeld = 0;
    CReal m_HRibHf = 6.0;
    CReal m_HRibA = 0.0;
    mutable CPtr<CSBan> m_HRib;
    CReal m_HRibB = 0.0;
    CReal m_HRibGap = 80.0;
    CReal m_HRibCutH = 40.0;
    CReal m_HRibCutV = 60.0;
    CReal m_VRibHf = 6.0;
    int32_t m_bVRib = 0;
    CReal m_VRibH1 = 0.0;
    mutable CPtr<CSBan> m_VRib;
    CReal m_VRibB = 0.0;
    CReal m_VRibCutH = 40.0;
    CReal m_VRibCutV = 60.0;
    CReal m_SRibHf = 6.0;
    CReal m_SRibA = 0.0;
    int32_t m_bSRib = 0;
    mutable CPtr<CSBan> m_SRib;
    CReal m_SRibB = 0.0;

    // Supports.
    int32_t m_nSupport = 2; // 0 flat, 1 projecting, 2 one projecting and one flat
    CReal m_FRibHf = 8.0;
    mutable CPtr<CSBan> m_FRib;
    CReal m_FRibB = 0.0;
    CReal m_FSBanHf = 8.0;
    CReal m_FSBanD0 = 40.0;
    CReal m_FSBanS = 50.0;
    CReal m_FSBanB = 90.0;
    CReal m_FSBanH = 540.0;
    mutable CPtr<CSBan> m_FSBan;
    CReal m_PRibHfw = 8.0;
    CReal m_PRibHfu = 8.0;
    CReal m_PRibHfd = 8.0;
    mutable CPtr<CSBan> m_PRib;
    CReal m_PRibB = 200.0;
    CReal m_PRibExt = 15.0;

    // Brake structure.
    int32_t m_bCtrl = 0;
    int32_t m_nCtrlType = 0;  // 0 plate, 1 truss, 2 plate with bracing
    int32_t m_nColumnRow = 1; // 0 middle row, 1 edge row
    int32_t m_bAuxTruss = 0;
    CPtr<CSecBase> m_EdSec;
    int32_t m_nReserved = 1;
    CReal m_CtrlB = 1000.0;
    CReal m_CtrlT = 8.0;
    CReal m_CtrlLap = 50.0;
    CReal m_CtrlEdLap = 50.0;

    // Drawing information.
    int32_t m_nBayType = 1; // 0 middle, 1 end, 2 expansion-joint bay
    CReal m_EndOff = 5.0;
    CReal m_ColOff = 600.0;
    CReal m_EndOffA = 5.0;
    CReal m_EndRibD = 163.0;
    int32_t m_nReserved2 = 1;
    int32_t m_nBCBoltNum = 2;
    CReal m_BCHoleD0 = 21.5;
    CReal m_BCHoleD2 = 80.0;
    CReal m_BCHoleD1 = 80.0;
    CReal m_BCHoleD3 = 40.0;
    int32_t m_nCtrlLink = 0;
    int32_t m_bTrussVert = 0;
    int32_t m_bTrussEndDiag = 1;
    CReal m_CtrlHoleD4 = 100.0;
    CReal m_CtrlHoleD5 = 60.0;
    CReal m_SupHoleD0 = 21.5;
    CReal m_SupHoleD1 = 350.0;
    CReal m_SupHoleD3 = 100.0;
    CReal m_SupHoleD2 = 100.0;
    CReal m_FillH = 200.0;
    CReal m_FillB = 200.0;
    CReal m_LinkHoleD0 = 21.5;
    CReal m_LinkHoleD1 = 200.0;
    CReal m_LinkHoleD3 = 120.0;
    CReal m_LinkHoleD2 = 120.0;
    int32_t m_nLinkRows = 3;
    int32_t m_nTrussFlag1 = 1;
    int32_t m_nTrussFlag2 = 1;
    CReal m_TrussHoleD0 = 21.5;
    CReal m_TrussS = 2000.0;
    CReal m_TrussD4 = 100.0;
    CReal m_TrussD5 = 550.0;
    CReal m_TrussEdge = 50.0;
    int32_t m_nVBraceEnd = 1;
    CReal m_VBraceRibB = 100.0;
    mutable CPtr<CSBan> m_VBraceRib;
    int32_t m_nVBracePos = 1;
    CReal m_VBraceHoleD0 = 21.5;
    CReal m_VBraceD1 = 80.0;
    CReal m_VBraceD3 = 80.0;
    CReal m_VBraceD2 = 80.0;
    CReal m_VBraceD4 = 80.0;

    // Transverse stiffener records, in order along the beam.
    std::vector<PartStableInfo> m_Panels;

    const CCraneBeamInput& m_In;
};

// The crane loads of the crane beam over what the engineer gives: the wheel
// rows and the load factor of each kind of calculation, the moving-load
// search of one wheel row (maximum moment, support shear, column reaction),
// the load guidance over the crane arrangements, and the web panel search.
// Wheel loads and the results computed from them are masses (kg, kg·mm);
// the gravity factor turns them into forces.
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "CraneBeamInput.h"
#include "CraneBeamResults.h"
#include "CraneBeamTypes.h"
#include "Ptr.h"
#include "Real.h"

class CCrane;
class COutput;

class CCraneBeamLoads : public CraneBeamKinds {
public:
    // Over the design's input and its gravity factor (N/kg), both read when
    // a load is asked for.
    CCraneBeamLoads(const CCraneBeamInput& input, const CReal& gFactor) : m_Input(input), m_GFactor(gFactor) {}
    CCraneBeamLoads(const CCraneBeamLoads&) = delete;
    CCraneBeamLoads& operator=(const CCraneBeamLoads&) = delete;

    // Finds the governing arrangement and maximum of every kind into the
    // load guidance results.
    void GuideLoad(CCraneBeamResults& result) const;
    // Fatigue applies: a heavy-duty crane, or the medium-duty option with a
    // crane of medium duty or above (light cranes have no αf).
    bool FatigueApplies() const;
    // The torque from the lateral crane force and the rail eccentricity, N·mm.
    CReal GetT(COutput* out) const;

    // ------------------------------------------------ crane loads (kg)
    // One crane, or two with the same crane and the same factors.
    bool IsTwoCraneSame() const { return m_Input.IsTwoCraneSame(); }
    void GetCraneLoad(const CPtr<CCrane>& a, const CPtr<CCrane>& b, const CReal& fa, const CReal& fb,
                      std::vector<CraneLoad>& row) const;
    void GetCraneLoadByPos(const CRANE_POS& pos, CAL_TYPE kind, std::vector<CraneLoad>& row, int& cranes) const;
    CReal GetTotalL(const std::vector<CraneLoad>& row, int a, int b) const;
    CReal GetTotalP(const std::vector<CraneLoad>& row, int a, int b) const;
    CReal GetTotalM(const std::vector<CraneLoad>& row, int a, int b) const;
    CReal GetCraneLoadFactor(CAL_TYPE kind, int i, COutput* out) const;
    CReal GetAlphaF(int i, COutput* out) const;
    bool IsHeavyWork() const;
    // The heaviest work grade of the cranes on the beam.
    int BeamWorkGrade() const;
    CReal GetIncreaseFactor(int number, COutput* out) const;
    CReal GetDecreaseFactor(int i, COutput* out) const;
    CReal GetF(int number, COutput* out) const;
    CReal GetMaxF(COutput* out) const;
    CReal GetMaxF1(COutput* out) const;

    // ---------------------------------------------- one wheel row (kg)
    // Places wheel k and the resultant of wheels a … b symmetric about
    // mid-span (xk: wheel k from the left support); true when exactly a … b
    // then stand on the span.
    bool CheckMaxMCal(const std::vector<CraneLoad>& row, const CReal& l, int a, int b, int k, CReal& xk) const;
    CReal GetMaxMForOneCL(const std::vector<CraneLoad>& row, const CReal& l, CReal& V, CRANE_POS& pos,
                          const CReal& mixFactor) const;
    CReal GetMaxVForOneCL(const std::vector<CraneLoad>& row, const CReal& l, CRANE_POS& pos, const CReal& mixFactor,
                          CAL_TYPE kind) const;
    CReal GetMaxM(CRANE_POS& pos, CReal& V, CAL_TYPE kind) const;
    CReal GetMaxV(CRANE_POS& pos, CAL_TYPE kind) const;

    // ------------------------------------------------------ web panels
    // Moves the row over the calculation span L (and the beam's overhang up
    // to end, when end is beyond L) and keeps in pos and rec the position
    // whose check value over the panel XL … XR is largest; kM and kV scale
    // the panel's moments and shears (the engineer's forces over the
    // computed ones).
    void GetMaxPSForOneCL(const std::vector<CraneLoad>& row, CRANE_POS& pos, PartStableInfo& rec,
                          const PanelCheck& check, const CReal& L, const CReal& XL, const CReal& XR, double end = 0.0,
                          const CReal& kM = 1.0, const CReal& kV = 1.0) const;
    // The mean shear and mean moment over XL … XR of a unit load at X on the
    // simply supported span L, X left of, inside or right of the panel.
    static CReal PanelMeanV(const CReal& L, const CReal& XL, const CReal& XR, const CReal& X, PanelSide side);
    static CReal PanelMeanM(const CReal& L, const CReal& XL, const CReal& XR, const CReal& X, PanelSide side);
    // The additional uniform load's design mean moment and shear over the
    // panel.
    // With end beyond L the load also stands on the overhang up to end.
    CReal PanelUniformM(const CReal& L, const CReal& XL, const CReal& XR, double end = 0.0) const;
    CReal PanelUniformV(const CReal& L, const CReal& XL, const CReal& XR, double end = 0.0) const;

    // β·(Q + G_t)/(2·n)/P_max of crane i: the braking force per unit maximum
    // wheel load; 0 for a crane without wheels or wheel load.
    CReal BrakeRatio(int i) const;
    // GetHtoVRatio for crane i.
    CReal HtoVRatio(int i, int& kind) const;
    // The largest of a lateral maximum over the lateral arrangements of
    // kinds (all cranes braking first), searched by search(kind, position);
    // a later arrangement replaces an earlier only when larger. The
    // position and the governing kind go to pos and type.
    CReal GoverningLateral(std::initializer_list<CAL_TYPE> kinds,
                           const std::function<CReal(CAL_TYPE, CRANE_POS&)>& search, CRANE_POS& pos,
                           int32_t& type) const;
    // The characteristic horizontal moment of one crane on the span (kg·mm,
    // without g), each crane tried alone: for the horizontal deflection
    // (fatigue false) with its braking force, for fatigue with the larger of
    // its braking and swing forces, without αf. Its position and kind go to
    // pos and kind.
    CReal OneCraneLateralM(bool fatigue, CRANE_POS& pos, CAL_TYPE& kind) const;
    // The crane indices of the first and second crane of a stored row.
    void RowCranes(const CRANE_POS& pos, int& first, int& second) const;
    // One crane arrangement: crane a (index), then crane b (-1: none), with
    // their load factors; lead is the m_nLead it gives.
    struct Arrangement {
        int a;
        int b;
        CReal fa, fb;
        int lead;
    };
    // The largest maximum over the arrangements, in order: moments when a
    // shear V is given, else support shears or column reactions of kind.
    CReal SearchArrangements(const std::vector<Arrangement>& list, CRANE_POS& pos, CReal* V, CAL_TYPE kind) const;
    // GetMaxF (increase factor ψ) and GetMaxF1 (reduction factors ψ').
    CReal GoverningWheelLoad(bool reduced, COutput* out) const;

private:
    const CCraneBeamInput& m_Input;
    const CReal& m_GFactor;
};

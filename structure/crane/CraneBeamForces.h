// The nine design forces of the crane beam, each from the stored load
// guidance result, the additional uniform loads and the load factors of
// what the engineer gives (or his own force), with its calculation text.
// Moments N·mm, shears N.
#pragma once

#include "CraneBeamTypes.h"
#include "Real.h"
#include "String.h"

class CCraneBeamInput;
class CCraneBeamLoads;
struct CCraneBeamResults;
class COutput;

class CCraneBeamForces : public CraneBeamKinds {
public:
    // Over the design's input, results, wheel rows and gravity factor (N/kg),
    // all read when a force is asked for.
    CCraneBeamForces(const CCraneBeamInput& input, const CCraneBeamResults& result, const CCraneBeamLoads& loads,
                     const CReal& gFactor)
        : m_Input(input), m_Result(result), m_Loads(loads), m_GFactor(gFactor)
    {
    }
    CCraneBeamForces(const CCraneBeamForces&) = delete;
    CCraneBeamForces& operator=(const CCraneBeamForces&) = delete;

    // Each returns its force (the user's force when m_bUserForce is set) and, with
    // a writer, writes its calculation; standalone writes a heading first,
    // otherwise the title level goes back to body text.
    CReal GetMaxMv(COutput* out, bool standalone) const;
    CReal GetVm(COutput* out, bool standalone) const;
    CReal GetMaxMh(COutput* out, bool standalone) const;
    CReal GetMaxMvk(COutput* out, bool standalone) const;
    CReal GetMaxMhk(COutput* out, bool standalone) const;
    CReal GetMaxMvp(COutput* out, bool standalone) const;
    CReal GetMaxMhp(COutput* out, bool standalone) const;
    CReal GetVp(COutput* out, bool standalone) const;
    CReal GetVd(COutput* out, bool standalone) const;

    // With the engineer's forces: the ratios of his Mv and Vd to the
    // computed ones, which scale the web panels' moments and shears; 1
    // without.
    void UserPanelScales(CReal& kM, CReal& kV, CReal* computedMv = nullptr, CReal* computedVd = nullptr) const;

private:
    // The one force operation that the nine getters share.
    // computed: the searched force even where the engineer typed his own.
    CReal DesignForce(int force, COutput* out, bool standalone, bool computed = false) const;
    // Writes the crane part of a force: wheel loads and the arrangement's
    // expression, leaving moments and support shears open for the value.
    void OutputRtfCraneLoad(const CRANE_POS& pos, COutput* out, const CString& craneText, const CString& craneSub,
                            CAL_TYPE kind) const;

    const CCraneBeamInput& m_Input;
    const CCraneBeamResults& m_Result;
    const CCraneBeamLoads& m_Loads;
    const CReal& m_GFactor;
};

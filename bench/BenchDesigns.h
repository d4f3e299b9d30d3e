// The designs the benchmark runs and the project it saves: each as the tool
// would hand it to its check run, with the section an engineer would pick
// (the design classes leave some sections to the tool).
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "CBraceDesign.h"
#include "ComBeamDesign.h"
#include "FTrussDesign.h"
#include "PTrussDesign.h"
#include "RBraceDesign.h"
#include "RPurlineDesign.h"
#include "WPurlineDesign.h"
#include "WindColDesign.h"

class CSecBase;

namespace bench {

// Sections from their dimensions (mm), the library link cleared.
// A welded H of equal flanges.
CSecBase* NewWeldedI(double H, double B, double tw, double tf);
// A cold-formed lipped channel.
CSecBase* NewLippedC(double H, double B, double C, double t);
// Two equal angles back to back on their legs, gap apart.
CSecBase* NewDoubleAngle(double leg, double t, double gap);

// Gives a design what its tool gives it before the first run.
void Realistic(CRPurlineDesign& d);
void Realistic(CWPurlineDesign& d);
void Realistic(CWindColDesign& d);
void Realistic(CRBraceDesign& d);
void Realistic(CCBraceDesign& d);
void Realistic(CPTrussDesign& d);
void Realistic(CFTrussDesign& d);
void Realistic(CComBeamDesign& d);
// The rest of the tool kinds need nothing more.
template <class T>
void Realistic(T&)
{
}

// One design of the benchmark: its case name, a maker of the realistic
// design, and whether its check run drives the analysis engine.
struct SDesignCase {
    const char* name;
    std::function<std::unique_ptr<CMemDesign>()> make;
    bool engine;
};

// Every design whose check run exists, in the order they are reported.
const std::vector<SDesignCase>& DesignCases();

} // namespace bench

#pragma once
// Runs the frame analysis engine: Solver.so, loaded from the program folder
// for one call of its export Calc and unloaded again.

#include "String.h"

// The engine's result for the analysis files prefix + "dat" ...: -1.0 when
// the engine cannot be run (module missing or not loadable, no export
// "Calc"); otherwise the engine's progress code (5.0 when the static analysis
// completed, 4.0 when its results are not finite, 3.0 for a mechanism, 0.0
// when the input could not be read). The engine's own messages go through
// the message sink during the call.
double CallCalc(const CString& prefix, int a, int b);

// The progress code of a completed static analysis.
constexpr double kCalcStaticDone = 5.0;
// The progress code of a stiffness matrix with a (nearly) zero pivot.
constexpr double kCalcMechanism = 3.0;

// The message for an engine result that is not a completed static analysis;
// empty when the result is one.
CString CalcFailureText(double result);

// Runs the engine on the files of the prefix and judges its result. The
// engine speaks through the message sink; what it says during the run is
// collected: after a completed static analysis it goes on to the program's
// sink (true); otherwise msg is the failure's headline followed by the
// engine's own words (file and line, node and freedom) (false).
bool RunCalc(const CString& prefix, CString& msg);

// The engine's single export.
#include "AnalysisContext.h"

namespace {

// One context for the process: the engine runs one analysis at a time.
AnalysisContext& TheContext()
{
  static AnalysisContext ctx;
  return ctx;
}

} // namespace

// Messages go through the message sink of Common.so, the one the program
// installed.
extern "C" __attribute__((visibility("default"))) double Calc(const char* prefix, int a, int b)
{
  (void)a;
  (void)b;
  return RunAnalysis(TheContext(), prefix ? prefix : "");
}

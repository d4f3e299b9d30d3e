// The families of cases; each registers its own with Google Benchmark, in
// the order they are reported.
#pragma once

namespace bench {

void RegisterSectionCases();
void RegisterDesignCases();
void RegisterCraneCases();
void RegisterDatabaseCases();
void RegisterProjectCases();
void RegisterStartCases();
void RegisterJointCases();
void RegisterDrawingCases();

} // namespace bench

// GB 50018-2002 tables A.1.1-1 (Q235) and A.1.1-2 (Q345): φ at λ = 0 … 250,
// generated at build time from structure/data/gb50018_phi.csv.
#pragma once

extern const int kGb50018PhiCount;
extern const double kGb50018PhiQ235[];
extern const double kGb50018PhiQ345[];

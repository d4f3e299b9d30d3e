// Four-node flat shell element of the wall and slab groups: a membrane with
// drilling rotations and a thick-plate bending part, six freedoms per node.
#pragma once

#include "AnalysisContext.h"

class QuadShellElement {
public:
  QuadShellElement();
  virtual ~QuadShellElement() = default;

  // Inputs.
  double E = 0.0;
  double nu = 0.0;
  double xyz[4][3] = {};
  double alpha = 0.0; // wall angle, radians
  double t = 0.0;     // thickness, m

  // Fills K (24 x 24, global directions, freedoms per node ux uy uz rx ry rz).
  void Stiffness();
  bool IsWall() const;

  double K[24 * 24];

private:
  double gx_[3], gw_[3];
  double R_[9];
  double x_[4], y_[4];
  double a1_ = 0, a2_ = 0, a3_ = 0, b1_ = 0, b2_ = 0, b3_ = 0;
  double dxE_[4], dyE_[4]; // edge differences
  double Kb_[12 * 12];
  double Km_[12 * 12];

  void Membrane();
  void Bending();
};

// Moves master displacements to a shell element's own nodes (u <- S^T u).
void ShellNodeDisplacements(const AnalysisContext& ctx, const ShellElementRecord& el, double* u);

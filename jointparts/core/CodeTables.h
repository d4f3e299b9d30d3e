// The design-code tables of the connection elements: bolt strengths, bolt
// spacing and edge limits, and the anchor-bar factors of embedded plates.
// Bolt types: 1 A-grade, 2 B-grade, 3 C-grade ordinary, 4 friction-type, 5
// bearing-type high-strength; grades 1 to 5: 4.6, 4.8, 5.6, 8.8, 10.9; steel
// types 14 to 17: Q235, Q345, Q390, Q420; design code 5 GB 50018-2002, any
// other GB 50017-2003.
#pragma once

// Design strengths of bolts, N/mm² (GB 50017-2003 table 3.4.1-4, GB
// 50018-2002 table 4.2.x for C-grade bolts); 0 outside the tables.
double BoltFt(int boltType, int grade, int code);
double BoltFv(int boltType, int grade, int code);
double BoltFc(int boltType, int steelType, int code);
// Ultimate tensile strength the seismic checks use, N/mm²: 830 for 8.8,
// 1040 for 10.9, 0 otherwise.
double BoltSeismFu(int grade);

// Spacing and edge distance limits of bolts (GB 50017-2003 table 8.3.4), mm,
// for the hole diameter d0 and the thickness t of the thinner outer plate.
double BoltMinSpacing(double d0);
double BoltMaxOuterSpacing(double d0, double t);
// Middle rows in compression (axial force positive) or in tension.
double BoltMaxMiddleSpacing(double d0, double t, bool compression);
// Along a force, or across it for ordinary and high-strength bolts.
double BoltMinEdge(double d0, bool alongForce, int boltType);
double BoltMaxEdge(double d0, double t);

// Anchor bars of embedded plates (GB 50010-2002 10.9).
// Design strength fy of the bar grade (1 HPB235, 2 HRB335, 3 HRB400, 4
// RRB400, 0 user-defined), N/mm².
double AnchorBarFy(int grade);
// Row factor αr of the number of rows.
double AnchorBarAlphaR(int rows);
// Basic anchorage length of a straight bar as a multiple of its diameter, by
// the concrete's grade class (0 C15, 1 C20, 2 C25, 3 C30 and above) and
// whether the bar is thinner than 10 mm; 0 where no length is given.
double AnchorBarLaFactor(int concreteClass, bool thin);

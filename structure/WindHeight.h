// The wind pressure's height variation coefficient μz, a rule of the load
// code shared by every member design and its pages.
#pragma once

#include <cstdint>

// μz at the end height above the reference point (heights in m, roughness
// 0 to 3 the terrain classes A to D) from the GB 50009-2001 table, below
// 10 m the 10 m value as CECS 102:2002 A.0.1 takes it (terrain A: 1.38, not
// the load code's 1.17 at 5 m); false when the load code's tables refuse
// the arguments.
bool HeightCoef(float refHeight, float endHeight, int32_t roughness, float& muZ);

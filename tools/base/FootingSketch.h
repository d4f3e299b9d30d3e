// The dimension page's sketches: our own line drawings, made in code, of
// each footing variant in plan and in elevation, labelled with the names of
// the dimension grid.
#pragma once

#include <QPixmap>

#include <cstdint>

namespace footingsketch {

// The sketch of a variant (stepped: a stepped footing; steps 0 to 2 for one
// to three steps); 0 where there is none (a stepped footing with one step
// and a cup joint).
int32_t SketchOf(bool cup, bool twoColumns, bool stepped, int32_t steps);

// The picture of a sketch id (400 × 175; 25030 is 404 × 178); a null
// pixmap for an id that is none of the 22.
QPixmap Picture(int32_t id);

} // namespace footingsketch

// The member end of a box column: an I member end on a box section (depth
// H, width B1, Tw the two walls along the depth, Tf1 the two across the
// width) with the column check of a box's walls and its own butt and fillet
// welds across its end.
#pragma once

#include "LinkSecI.h"

class CLinkSecBox : public CLinkSecI {
    QD_DECLARE_LELE(CLinkSecBox)

public:
    // A default box section; the web plate has two insertion points (both
    // walls).
    CLinkSecBox();
    CLinkSecBox(const CLinkSecBox& other) = default;
    CLinkSecBox& operator=(const CLinkSecBox& other) = default;
    ~CLinkSecBox() override;

    // A box has only the column check.
    void CheckBeamWTratio() override {}
    // Both walls' width-thickness ratios, as detailing rows; a ratio fails
    // only above its upper limit.
    void CheckColWTratio() override;
    // The four walls' butt welds across the end, each at its wall's
    // mid-thickness about the box's centre: the first two along the full
    // width, the other two (when given) along the depth between them; each
    // as thick as its wall.
    void InterSecButt(CWeldButt& w1, CWeldButt& w2, CWeldButt* w3, CWeldButt* w4) override;
    // The fillet weld around the box's end (four lines); nothing when flag.
    void InterSecFillet(CWeldFillet& weld, int flag) override;
};

// What sets the pinned joint types apart where they share one body: one row
// per type key, read by the bases instead of comparing keys in their code.
// Both pinned families (shear plate and angle cleats) keep their rows here.
#pragma once

#include "String.h"

class CLinkBase;

struct SPinnedType {
    const char* key;
    // The shear a new joint is designed for, N; 0: the type sets no
    // default forces.
    double defaultShear;
    // The elevation joins the two beam-end marks with a dashed line; a lap
    // by web, whose beam web runs on, leaves it out.
    bool beamEndDashed;
    // The support is a pipe: the beam is drawn from the pipe's radius.
    bool pipeSupport;
};

// The row of a key; a key without a row gets the plain row (dashed beam end, no pipe, no default shear).
const SPinnedType& PinnedTypeOf(const CString& key);

// N := 0 and V := the type's default shear; the moment and the other forces
// stay. Nothing for a type without a default shear.
void PinnedDefaultForce(CLinkBase& joint);

// The views of the joints on pipe columns: the elevation and the plan; the
// extra view is left as the caller set it.
void PinnedPipeColumnViews(bool& left, bool& front, bool& below, bool& extra);

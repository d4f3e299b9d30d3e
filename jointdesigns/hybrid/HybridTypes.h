// The hybrid joint types in one table: what each type is (key, class,
// display name, tool id), what a new joint of it starts with (default
// forces, web bolt placements, the elements it appends to the base's list,
// in stored order) and the few switches the shared bodies read (the below
// view, the weld-end detail's drawing flags, the slope row).
#pragma once

#include <cstddef>
#include <cstdint>

#include "String.h"

struct SHybridType {
    // The weld-end detail's first drawing flag: by the detail's own type
    // (true unless it is the "LEle.WeldEnd.43" detail), always false or
    // always true.
    enum EFirstFlag : int8_t { FIRST_BY_DETAIL, FIRST_OFF, FIRST_ON };
    // When the below view is drawn: for a supporting member that is not
    // axial, for any supporting member, or never (the left view alone).
    enum EBelow : int8_t { BELOW_NOT_AXIAL, BELOW_ANY, BELOW_NEVER };

    const char* key;
    const char* className;
    const char* desc;
    int32_t toolId;
    // Default forces N, V (N) and M (N·mm); userForceOnly: set only while
    // the user gives the forces.
    double N, V, M;
    bool userForceOnly;
    // Placements of the web bolt group.
    int32_t webBoltPlacements;
    // The type's own elements after the base's six, in stored order.
    const char* appendOrder;
    EBelow below;
    EFirstFlag weldEndFirst;
    bool weldEndSecond;
    // The stiffening plates' slope row of the general checks.
    bool slopeRow;
    // The joint's forces act at the supporting member's face and the beam
    // is spliced at the end of an arm beyond it: the splice takes the
    // moment there.
    bool armFromFace = false;
};

// The table and its size.
const SHybridType* HybridTypeTable(size_t& count);
// The row of a key; null for the bases and any other key.
const SHybridType* FindHybridType(const CString& key);
// The row's number of appended elements (words of appendOrder).
int HybridAppendedCount(const SHybridType& t);

#pragma once
// The data of the reinforcement library tool (49): the project's scheme
// libraries of the five kinds and the kind a pick of the tool opens on. Only
// a project gives it: no in-process stand-in is made, as a scheme list that
// asks for its tool must not read every scheme file of the program.

#include <cstdint>

#include "SBBan.h"
#include "SBBeam.h"
#include "SBCol.h"
#include "SBHor.h"
#include "SBRoundCol.h"

class CStream;

struct CSBLibs {
    // Kinds of scheme, as kind and the pickers number them.
    enum { KIND_SLAB = 0, KIND_BEAM = 1, KIND_COLUMN = 2, KIND_STIRRUP = 3, KIND_ROUNDCOL = 4 };

    CSBBansLib bansLib;
    CSBBeamsLib beamsLib;
    CSBColsLib colsLib;
    CSBHorsLib horsLib;
    CSBRoundColsLib roundColsLib;
    int32_t kind = KIND_SLAB;

    // The five sets in field order, each by its own record, then the kind.
    void Save(CStream& s);
    void Load(CStream& s);
};

#pragma once
// The structure library: load cases and combinations, loads, the element
// model of a member's analysis and its finite-element data.

// Library tool types whose data this library provides.
enum {
    QD_TOOL_LOADS = 43, // the member-load library (CLoads)
    QD_TOOL_LCLIB = 44, // the load-case library (CLCLib)
};

// Registers the persistent types of the library with the object factory and
// the in-process makers of the two libraries above (see LibData.h). Runs once
// when the library is loaded; calling it again changes nothing. The
// unregistering runs when the library unloads: it takes away the keys still
// registered with the library's own create functions.
void RegisterStructureTypes();
void UnregisterStructureTypes();

#pragma once
// The element library: materials, bolts, anchor rods, part plates and the
// other engineering data libraries the designs draw on.

// Registers the persistent types of the library with the object factory and
// the in-process makers of its library data (see LibData.h). Runs once when
// the library is loaded; calling it again changes nothing. The unregistering
// runs when the library unloads: it takes away the keys still registered with
// the library's own create functions.
void RegisterElementTypes();
void UnregisterElementTypes();

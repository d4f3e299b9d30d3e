#pragma once
// The section model: cross sections, their properties, reports and lists.

// Registers every section class's type key with the object factory. Runs
// once when the library is loaded; calling it again changes nothing. The
// unregistering runs when the library unloads: it takes away the keys still
// registered with the library's own create functions.
void RegisterProfilesTypes();
void UnregisterProfilesTypes();

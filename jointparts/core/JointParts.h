#pragma once
// The connection elements of the joints: element base, plates, bolts, studs
// and anchor bars, and the member ends they meet.

// Registers every element class of the library under its type key with the
// object factory. Runs once when the library is loaded; calling it again
// changes nothing.
void RegisterJointPartsTypes();

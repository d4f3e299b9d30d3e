// Registration of the drawing library's persistent classes with the object
// factory. It runs when the library is loaded; calling it again is harmless.
// The unregistering runs when the library unloads: it takes away the keys
// still registered with the library's own create functions.
#pragma once

void RegisterGraphicTypes();
void UnregisterGraphicTypes();

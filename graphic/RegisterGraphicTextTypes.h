// Registration of the texts, dimensions, frames and engineering symbols with
// the object factory. RegisterGraphicTypes calls it; calling it again is
// harmless. UnregisterGraphicTypes calls the unregistering.
#pragma once

void RegisterGraphicTextTypes();
void UnregisterGraphicTextTypes();

// The tool UI library's start-up: the host and every tool plug-in call
// InitWidgets once, after the QApplication exists and before anything of
// this library is shown.
#pragma once

// Installs the dialog message sink and the picture rasteriser of the
// calculation books; calling it again changes nothing.
void InitWidgets();

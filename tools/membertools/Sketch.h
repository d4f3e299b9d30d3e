// The sketches of the member tools' pages and dialogs: our own line
// drawings (res/make_sketches.py), shown in a framed picture by their
// resource id.
#pragma once

#include <cstdint>

class CDib;
class CWnd;
class QLabel;
class QRect;
class QWidget;

// A framed picture with the control id at rect inside the window (a null
// rect: for a layout to place).
QLabel* CreateSketch(CWnd* parent, int32_t id, const QRect& rect);
// A framed picture with the control id below the controls of the window's
// grid layout, across its columns, at least w × h.
QLabel* CreateSketchBelow(QWidget* wnd, int32_t id, int w, int h);
// The sketch with the resource id into the picture; the id stays with it.
void ShowSketch(QLabel* picture, int32_t resource);
// The sketch with the resource id as a bitmap for the writer's pictures
// (false when the resource is missing).
bool SketchDib(int32_t resource, CDib& dib);
// The sketch the window's picture with the control id shows (0 for none).
int32_t ShownSketch(const QWidget* wnd, int32_t id);

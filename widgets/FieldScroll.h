// A page's fields in an area of their own that scrolls when the page is
// smaller than they need: at a large desktop font the rows keep the height
// their captions take and no control is laid over another, where a page
// laid out in its own rectangle would squeeze them.
#pragma once

class QGridLayout;
class QWidget;

// Moves the controls of page's grid layout into a scrolling area that
// takes the grid's place: the page's layout becomes a one-cell grid around
// the area, so its margins still place the fields. Controls the page
// placed itself (outside its layout) stay where they are. Returns the
// fields' grid; null when the page has no grid. Once is enough: a page
// whose fields scroll already is left as it is.
QGridLayout* ScrollFields(QWidget* page);
// Moves them (ScrollFields) when the page's grid needs more room than the
// page gives it: more height than its rows take at the width they have, or
// more width. A page that fits keeps its fields where they are.
void ScrollFieldsWhenCramped(QWidget* page);
// The grid that holds page's fields: in its scrolling area once moved
// there, else the page's own layout (null when it has no grid).
QGridLayout* FieldGrid(const QWidget* page);
// The lowest edge of what the fields show, in the page's coordinates (in their
// scrolling area's coordinates, once they scroll): where a control the page
// places below them may start. The page's layout is brought up to date first.
int FieldsBottom(QWidget* page);
// The least width the fields take with the page's left margin (and a
// vertical scroll bar beside them once they scroll, their captions then on
// one line): where a pane at their right may start.
int FieldsLeastRight(const QWidget* page);

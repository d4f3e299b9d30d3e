// The drawing pages of the design sheets, on Widgets' drawing page: the
// preview with its view buttons, placed as the member tools place them, and
// the drawings tab of the truss sheets, whose menu button chooses one of
// four drawings of the sheet's design.
#pragma once

#include <cstdint>
#include <vector>

#include "DrawingPage.h"
#include "MenuButton.h"

// The drawing page with the member tools' captions and places: the five
// view buttons from right to left at the bottom, DXF export at the left.
class CPgDrawBase : public CDrawingPage {
public:
    explicit CPgDrawBase(const CString& caption);

protected:
    // The buttons renamed; the page places its controls itself.
    bool OnInitDialog() override;
    // The preview at rect (its height down to the buttons), the buttons
    // along the bottom of cx × cy, each as wide as its caption needs;
    // returns the left edge of the view buttons' row.
    int32_t PlaceControls(const QRect& preview, int32_t cx, int32_t cy);
};

// "出图" of the purlin and floor truss sheets.
class CPgSubDraw : public CPgDrawBase {
public:
    enum : int32_t { IDC_MENUBUTTON = 24038 };

    CPgSubDraw();

    // 3 the purlin truss, 4 the floor truss: the menu's entries and the
    // design asked for drawings.
    void SetDrawKind(int32_t kind);
    int32_t GetDrawKind() const { return m_nKind; }
    // Drawing type 1 to 4: the calculation diagram, the two envelopes, the
    // internal forces under 1.2D+1.4L; any other shows nothing.
    void ShowDrawing(int32_t type);
    CMenuButton* GetMenuButton() const { return m_pMenu; }

    bool OnSetActive() override;

protected:
    bool OnInitDialog() override;
    void OnCommand(int32_t id) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int32_t m_nKind = 0;
    CMenuButton* m_pMenu = nullptr; // child of the page
};

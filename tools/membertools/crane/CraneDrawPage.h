// "出图" of the crane beam sheet: the beam's whole construction drawing,
// asked of the design anew each time the page is shown, with the view
// buttons and the DXF export.
#pragma once

#include "DrawPages.h"

class CPgCraneDraw : public CPgDrawBase {
public:
    CPgCraneDraw();

    // The design's drawing of all views into the preview; the preview
    // keeps what it showed when none comes back.
    void ShowGraph();
    bool OnSetActive() override;
    // How many drawings the page asked for.
    int32_t DrawingsAsked() const { return m_nAsked; }

protected:
    bool OnInitDialog() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int32_t m_nAsked = 0;
};

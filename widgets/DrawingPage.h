// A drawing page: the drawing preview with the buttons of its commands
// (whole drawing, dynamic zoom, window zoom, pan, cancel, DXF export).
#pragma once

#include "PropertySheet.h"

class CViewPreview;
class CGraph;
template <class T>
class CPtr;

class CDrawingPage : public CPropertyPage {
public:
    // Button ids: the preview's own command ids.
    explicit CDrawingPage(const CString& caption);

    CViewPreview* GetPreview() const { return m_pPreview; }
    void SetGraph(const CPtr<CGraph>& graph);

protected:
    bool OnInitDialog() override;
    void OnCommand(int32_t id) override;

private:
    CViewPreview* m_pPreview = nullptr;
};

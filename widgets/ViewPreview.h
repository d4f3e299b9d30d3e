// The drawing preview: shows one drawing in a child window through an
// off-screen buffer and lets the engineer zoom, pan and export it as DXF.
// Rendering and zoom arithmetic are Graphic's renderer's (CGOut); the
// preview owns the buffer, the mouse interaction and the export.
#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>

#include <memory>

#include "GOut.h"
#include "Graph.h"
#include "Ptr.h"
#include "QtRenderDevice.h"
#include "ViewInherited.h"

class QRubberBand;

class CViewPreview : public CViewInherited {
public:
    enum OP : int32_t { OP_NONE = 0, OP_ZOOM = 1, OP_WINDOW = 2, OP_PAN = 3, OP_ZOOMALL = 4 };
    // Commands of the preview's menu.
    enum : int32_t {
        ID_CANCEL = 32777,
        ID_ZOOM = 32778,
        ID_WINDOW = 32779,
        ID_PAN = 32780,
        ID_ZOOMALL = 32781,
        ID_DXFOUT = 32784,
    };

    explicit CViewPreview(QWidget* parent = nullptr);
    ~CViewPreview() override;

    // Makes it a visible child of parent at rect with the control id; the
    // background colour becomes black in any case. False without a parent.
    bool Create(const QRect& rect, CWnd* parent, int32_t id);
    // Shows the drawing (an empty pointer shows nothing), fitted.
    void SetGraph(const CPtr<CGraph>& graph);
    const CPtr<CGraph>& GetGraph() const { return m_Graph; }
    void SetBkColor(uint32_t color) { m_BkColor = color; }
    uint32_t GetBkColor() const { return m_BkColor; }

    void OnCancel();
    void OnZoom();
    void OnWindow();
    void OnPan();
    void OnZoomAll();
    // Asks for a file through the file chooser and writes the drawing from
    // the program's DXF template.
    void OnDXFOut();
    void SetOP(int32_t op);
    int32_t GetOP() const { return m_nOP; }
    bool IsMiddlePan() const { return m_bMiddlePan; }

    // Menu commands as WM_COMMAND.
    intptr_t SendMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) override;

    // Paints the drawing into the back buffer and returns it.
    const QImage& RenderBuffer();
    CGOut& Renderer() { return m_Out; }
    const CGOut& Renderer() const { return m_Out; }
    // The cursor the pointer shows over the preview: 10012 dynamic zoom,
    // 10011 window zoom, 10013 pan (also while the middle button pans), 0
    // the arrow.
    int32_t CursorId() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CreateBitmap();
    void ZoomAll();
    void InitTool();
    void Pan(const QPoint& pos);
    void ApplyScale(double factor);
    void DrawRubber();
    void ZoomToWindow();
    void ShowMenu(const QPoint& globalPos);
    void UpdateCursor();

    CPtr<CGraph> m_Graph;
    QImage m_Back;
    // The size the buffer was last made for, the drawing fitted to it.
    QSize m_BackSize;
    CQtRenderDevice m_Window; // measures this window for the renderer
    CGOut m_Out;
    int32_t m_nOP = OP_NONE;
    QPoint m_Start;
    QPoint m_Current;
    bool m_bFirstCorner = false;
    bool m_bButtonDown = false;
    QRubberBand* m_pRubber = nullptr;
    uint32_t m_BkColor = 0;
    bool m_bMiddlePan = false;
};

// The drawing preview: its off-screen buffer, the zoom, window and pan
// tools with their cursors and rubber band, and the DXF export.
#include "ViewPreview.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QRubberBand>
#include <QWheelEvent>

#include <algorithm>

#include "AppPath.h"
#include "DXFOut.h"
#include "FileChooser.h"
#include "MessageSink.h"
#include "Pt2D.h"
#include "Rt2D.h"

namespace {

enum : int32_t { kCursorWindow = 10011, kCursorZoom = 10012, kCursorPan = 10013 };

// The preview's own cursors: a magnifier with an up and down arrow for the
// dynamic zoom, a cross with a frame for the window zoom, a four-way arrow
// for panning.
QCursor MakeCursor(int32_t id)
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QPen black(Qt::black, 3), white(Qt::white, 1);
    auto stroke = [&](auto draw) {
        p.setPen(black);
        draw();
        p.setPen(white);
        draw();
    };
    QPoint hot(16, 16);
    switch (id) {
    case kCursorZoom:
        stroke([&] {
            p.drawEllipse(QPoint(12, 12), 8, 8);
            p.drawLine(18, 18, 28, 28);
            p.drawLine(12, 7, 12, 17);
            p.drawLine(9, 10, 12, 7);
            p.drawLine(15, 10, 12, 7);
            p.drawLine(9, 14, 12, 17);
            p.drawLine(15, 14, 12, 17);
        });
        hot = QPoint(12, 12);
        break;
    case kCursorWindow:
        stroke([&] {
            p.drawLine(16, 2, 16, 30);
            p.drawLine(2, 16, 30, 16);
            p.drawRect(20, 20, 9, 7);
        });
        break;
    default:
        stroke([&] {
            p.drawLine(16, 3, 16, 29);
            p.drawLine(3, 16, 29, 16);
            for (const QPoint& tip : {QPoint(16, 3), QPoint(16, 29), QPoint(3, 16), QPoint(29, 16)}) {
                const QPoint d = (QPoint(16, 16) - tip) / 13 * 4;
                const QPoint side(d.y(), d.x());
                p.drawLine(tip, tip + d + side);
                p.drawLine(tip, tip + d - side);
            }
        });
        break;
    }
    p.end();
    return QCursor(pm, hot.x(), hot.y());
}

const QCursor& CursorOf(int32_t id)
{
    static const QCursor window = MakeCursor(kCursorWindow), zoom = MakeCursor(kCursorZoom),
                         pan = MakeCursor(kCursorPan);
    return id == kCursorWindow ? window : (id == kCursorZoom ? zoom : pan);
}

} // namespace

CViewPreview::CViewPreview(QWidget* parent) : CViewInherited(parent), m_Window(this)
{
    m_Out.SetWnd(&m_Window);
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
}

CViewPreview::~CViewPreview() = default;

bool CViewPreview::Create(const QRect& rect, CWnd* parent, int32_t id)
{
    m_BkColor = 0;
    return CreateChildWindow(this, rect, parent, id);
}

void CViewPreview::SetGraph(const CPtr<CGraph>& graph)
{
    m_Graph = graph;
    m_Out.SetGraph(m_Graph.Get());
    m_Out.SetWnd(&m_Window);
    ZoomAll();
}

void CViewPreview::ZoomAll()
{
    if (m_Graph)
        m_Out.ZoomAll();
    update();
}

void CViewPreview::CreateBitmap()
{
    // The pixels come at the next paint: a preview is resized several times
    // while its page is laid out, and one on a page never shown is never
    // painted.
    m_BackSize = size().expandedTo(QSize(1, 1));
    m_Back = QImage();
    ZoomAll();
}

const QImage& CViewPreview::RenderBuffer()
{
    if (m_BackSize != size().expandedTo(QSize(1, 1)))
        CreateBitmap();
    if (m_Back.size() != m_BackSize)
        m_Back = QImage(m_BackSize, QImage::Format_RGB32);
    m_Back.fill(Qt::black);
    if (m_Graph) {
        CQtRenderDevice dev(&m_Back);
        if (dev.Begin()) {
            dev.SetBkMode(false);
            // A new painter has none of the renderer's pens selected.
            m_Out.SetDC(nullptr);
            m_Out.Out(&dev);
            m_Out.SetDC(nullptr);
            dev.End();
        }
    }
    return m_Back;
}

void CViewPreview::paintEvent(QPaintEvent* /*event*/)
{
    const QImage& image = RenderBuffer();
    QPainter p(this);
    p.drawImage(0, 0, image);
}

void CViewPreview::resizeEvent(QResizeEvent* event)
{
    CViewInherited::resizeEvent(event);
    CreateBitmap();
}

int32_t CViewPreview::CursorId() const
{
    if (m_bMiddlePan)
        return kCursorPan;
    switch (m_nOP) {
    case OP_ZOOM: return kCursorZoom;
    case OP_WINDOW: return kCursorWindow;
    case OP_PAN: return kCursorPan;
    default: return 0;
    }
}

void CViewPreview::UpdateCursor()
{
    const int32_t id = CursorId();
    if (id == 0)
        unsetCursor();
    else
        setCursor(CursorOf(id));
}

void CViewPreview::InitTool()
{
    if (m_nOP >= OP_ZOOM && m_nOP <= OP_PAN)
        m_bButtonDown = false;
    if (m_nOP != OP_WINDOW) {
        m_bFirstCorner = false;
        if (m_pRubber)
            m_pRubber->hide();
    }
    UpdateCursor();
}

void CViewPreview::SetOP(int32_t op)
{
    switch (op) {
    case OP_NONE:
        m_bMiddlePan = false;
        m_nOP = OP_NONE;
        break;
    case OP_ZOOM:
    case OP_WINDOW:
    case OP_PAN: m_nOP = op; break;
    case OP_ZOOMALL:
        m_nOP = OP_NONE;
        ZoomAll();
        break;
    default: return;
    }
    InitTool();
}

void CViewPreview::OnCancel()
{
    m_bMiddlePan = false;
    m_nOP = OP_NONE;
    InitTool();
}

void CViewPreview::OnZoom()
{
    m_nOP = OP_ZOOM;
    InitTool();
}

void CViewPreview::OnWindow()
{
    m_nOP = OP_WINDOW;
    InitTool();
}

void CViewPreview::OnPan()
{
    m_nOP = OP_PAN;
    InitTool();
}

void CViewPreview::OnZoomAll()
{
    ZoomAll();
    m_nOP = OP_NONE;
    InitTool();
}

void CViewPreview::OnDXFOut()
{
    if (!m_Graph)
        return;
    const CString path =
        GetFileChooser().GetSaveFileName(this, ".DXF", "dxf Files (*.dxf)|*.dxf|All Files (*.*)|*.*||");
    if (path.IsEmpty())
        return;
    const CString templatePath = GetTemplateDir() + "/Quarv.dxf";
    if (!QFileInfo::exists(ToQString(templatePath))) {
        QdMessageBox("找不到模板文件，无法进行DXF导出！", MB_OK);
        return;
    }
    CDXFOut out;
    if (out.InitialDXFFile(templatePath, path, false) != 0) {
        QdMessageBox(out.GetLastError(), MB_OK | MB_ICONERROR);
        return;
    }
    m_Graph->DXFOut(out);
    // A file that could not be written is reported, not announced as done.
    if (!out.EndOutput()) {
        QdMessageBox(out.GetLastError(), MB_OK | MB_ICONERROR);
        return;
    }
    QdMessageBox("输出完毕！", MB_OK);
}

intptr_t CViewPreview::SendMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam)
{
    if (msg == WM_COMMAND) {
        switch (static_cast<int32_t>(wParam)) {
        case ID_CANCEL: OnCancel(); return 1;
        case ID_ZOOM: OnZoom(); return 1;
        case ID_WINDOW: OnWindow(); return 1;
        case ID_PAN: OnPan(); return 1;
        case ID_ZOOMALL: OnZoomAll(); return 1;
        case ID_DXFOUT: OnDXFOut(); return 1;
        default: break;
        }
    }
    return CViewInherited::SendMessage(msg, wParam, lParam);
}

void CViewPreview::Pan(const QPoint& pos)
{
    m_Current = pos;
    if (!m_Graph)
        return;
    double x0 = m_Start.x(), y0 = m_Start.y(), x1 = m_Current.x(), y1 = m_Current.y();
    m_Window.DPtoLP(x0, y0);
    m_Window.DPtoLP(x1, y1);
    m_Out.Move(x1 - x0, y1 - y0);
    m_Start = m_Current;
    update();
}

void CViewPreview::ApplyScale(double factor)
{
    // A factor of 0 makes the view singular and a negative one mirrors it.
    if (!m_Graph || !(factor > 0))
        return;
    m_Out.Scale(factor);
    update();
}

void CViewPreview::DrawRubber()
{
    if (!m_pRubber)
        m_pRubber = new QRubberBand(QRubberBand::Rectangle, this);
    m_pRubber->setGeometry(QRect(m_Start, m_Current).normalized());
    m_pRubber->show();
}

void CViewPreview::ZoomToWindow()
{
    if (m_pRubber)
        m_pRubber->hide();
    if (!m_Graph)
        return;
    CPt2D a, b;
    m_Out.DPtoLP(CPt2D(m_Start.x(), m_Start.y()), a);
    m_Out.DPtoLP(CPt2D(m_Current.x(), m_Current.y()), b);
    CRt2D r(a, b);
    r.NormalizeRect();
    // Two clicks on one spot give no window to fit.
    if (r.IsRectEmpty())
        return;
    m_Out.ZoomWindow(r);
    update();
}

void CViewPreview::ShowMenu(const QPoint& globalPos)
{
    QMenu menu(this);
    const std::pair<int32_t, const char*> entries[] = {
        {ID_CANCEL, "取消(&C)"}, {ID_ZOOM, "动态缩放"}, {ID_WINDOW, "窗口缩放"}, {ID_PAN, "视图平移"},
        {ID_ZOOMALL, "全图"},    {0, nullptr},          {ID_DXFOUT, "DXF导出"},
    };
    for (const auto& e : entries) {
        if (!e.second) {
            menu.addSeparator();
            continue;
        }
        QAction* a = menu.addAction(QString::fromUtf8(e.second));
        a->setData(e.first);
    }
    if (QAction* chosen = menu.exec(globalPos))
        SendMessage(WM_COMMAND, static_cast<uintptr_t>(chosen->data().toInt()), 0);
}

void CViewPreview::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    switch (event->button()) {
    case Qt::LeftButton:
        if (m_nOP == OP_ZOOM || m_nOP == OP_PAN) {
            m_bButtonDown = true;
            m_Start = m_Current = pos;
        } else if (m_nOP == OP_WINDOW) {
            if (!m_bFirstCorner) {
                m_Start = m_Current = pos;
                DrawRubber();
                m_bFirstCorner = true;
            } else {
                m_Current = pos;
                m_bFirstCorner = false;
                ZoomToWindow();
            }
        }
        break;
    case Qt::MiddleButton:
        m_bMiddlePan = true;
        m_Start = m_Current = pos;
        break;
    case Qt::RightButton: ShowMenu(event->globalPosition().toPoint()); break;
    default: break;
    }
    UpdateCursor();
}

void CViewPreview::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && (m_nOP == OP_ZOOM || m_nOP == OP_PAN))
        m_bButtonDown = false;
    if (event->button() == Qt::MiddleButton)
        m_bMiddlePan = false;
    UpdateCursor();
}

void CViewPreview::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (m_bMiddlePan) {
        Pan(pos);
        return;
    }
    if (m_nOP == OP_ZOOM && m_bButtonDown) {
        const int h = height();
        if (h <= 0)
            return;
        // Qt goes on reporting a drag outside the window: measured from a
        // start inside, a mouse kept inside gives factors from 0.5 to 1.5.
        const int y = std::clamp(pos.y(), 0, h);
        m_Current = QPoint(pos.x(), y);
        const double f = y <= m_Start.y() ? 1.0 + 0.5 * (m_Start.y() - y) / h : 1.0 - 0.5 * (y - m_Start.y()) / h;
        ApplyScale(f);
    } else if (m_nOP == OP_WINDOW && m_bFirstCorner) {
        m_Current = pos;
        DrawRubber();
    } else if (m_nOP == OP_PAN && m_bButtonDown) {
        Pan(pos);
    }
}

void CViewPreview::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton) {
        m_bMiddlePan = false;
        m_nOP = OP_NONE;
        ZoomAll();
        InitTool();
        return;
    }
    // Other double clicks count as the second click of the pair.
    mousePressEvent(event);
}

void CViewPreview::wheelEvent(QWheelEvent* event)
{
    if (m_bMiddlePan || !m_Graph) {
        event->ignore();
        return;
    }
    event->accept();
    const int h = height();
    if (h <= 0)
        return;
    const int w = event->angleDelta().y();
    const double step = 0.5 * std::abs(w) / h;
    // Zooming out stops at the factor of a drag across the whole window, so
    // a small preview never reaches 0 (singular) or below (mirrored).
    const double f = w > 0 ? 1.0 + step : std::max(1.0 - step, 0.5);
    ApplyScale(f);
}

void CViewPreview::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        m_nOP = OP_NONE;
    CViewInherited::keyPressEvent(event);
}

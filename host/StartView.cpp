// The start page: its drawn image and the commands of its hot spots.
#include "StartView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>

#include "Art.h"
#include "MainFrame.h"
#include "QuarvDeskApp.h"

namespace {

QRect SpotRect(const art::SHotSpot& s)
{
    return QRect(QPoint(s.left, s.top), QPoint(s.right - 1, s.bottom - 1));
}

} // namespace

CStartView::CStartView(QWidget* parent) : CQdWnd(parent), m_Image(art::StartImage(false))
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QPoint CStartView::ImageOrigin() const
{
    return QPoint(std::max(0, (width() - m_Image.width()) / 2), std::max(0, (height() - m_Image.height()) / 2));
}

uint32_t CStartView::HotSpotAt(const QPoint& pos) const
{
    const QPoint p = pos - ImageOrigin();
    for (const art::SHotSpot& s : art::StartHotSpots())
        if (SpotRect(s).contains(p))
            return s.command;
    return 0;
}

void CStartView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(214, 228, 244));
    const QPoint origin = ImageOrigin();
    p.drawImage(origin, m_Image);
    // The highlighted picture is drawn at the first hover: a page opened
    // and closed unvisited, as every damaged project opens one, needs none.
    if (m_nHot && m_Hot.isNull())
        m_Hot = art::StartImage(true);
    for (const art::SHotSpot& s : art::StartHotSpots())
        if (s.command == m_nHot)
            p.drawImage(SpotRect(s).translated(origin), m_Hot, SpotRect(s));
}

void CStartView::mouseMoveEvent(QMouseEvent* event)
{
    const uint32_t hot = HotSpotAt(event->position().toPoint());
    if (hot != m_nHot) {
        m_nHot = hot;
        setCursor(hot ? Qt::PointingHandCursor : Qt::ArrowCursor);
        update();
    }
}

void CStartView::leaveEvent(QEvent*)
{
    m_nHot = 0;
    update();
}

void CStartView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const uint32_t command = HotSpotAt(event->position().toPoint());
    CQuarvDeskApp* app = CQuarvDeskApp::Get();
    if (!command || !app || !app->GetMainFrame())
        return;
    // Run once the click is over: the command may close this page.
    QPointer<CMainFrame> frame = app->GetMainFrame();
    QTimer::singleShot(0, frame, [frame, command] {
        if (frame)
            frame->SendMessage(WM_COMMAND, command, 0);
    });
}

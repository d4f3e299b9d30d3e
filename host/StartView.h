// The start page: the drawn start image with its hot spots; a click on one
// runs its command as the menu would.
#pragma once

#include <QImage>

#include "WndBase.h"

class CStartView : public CQdWnd {
public:
    explicit CStartView(QWidget* parent = nullptr);

    // The command of the hot spot at a point of the view; 0 outside them.
    uint32_t HotSpotAt(const QPoint& pos) const;
    // Where the image's top left corner lies in the view.
    QPoint ImageOrigin() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QImage m_Image;
    QImage m_Hot;
    uint32_t m_nHot = 0;
};

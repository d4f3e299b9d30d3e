// The library editors' pictures drawn in code, and the picture picker.
#include "LibPictures.h"

#include <QEvent>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

#include "EntryDialog.h"

namespace libpic {

namespace {

QPixmap Ground(int32_t size, bool chosen)
{
    QPixmap pm(size, size);
    pm.fill(chosen ? QColor(204, 255, 204) : QColor(0, 0, 0));
    return pm;
}

QPen Red()
{
    return QPen(QColor(255, 0, 0), 3);
}

// A dimension line from a to b with its text above (or beside) its middle.
void Dimension(QPainter& p, QPointF a, QPointF b, const QString& text)
{
    p.drawLine(a, b);
    const QPointF tick(0, 4);
    p.drawLine(a - tick, a + tick);
    p.drawLine(b - tick, b + tick);
    const QRectF box((a.x() + b.x()) / 2 - 20, a.y() - 16, 40, 14);
    p.drawText(box, Qt::AlignCenter, text);
}

} // namespace

QPixmap Stirrup(int32_t style, bool chosen)
{
    QPixmap pm = Ground(104, chosen);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Red());
    const QRectF outer(14, 14, 76, 76);
    const bool round = style == 1 || style == 3 || style == 5;
    if (round)
        p.drawEllipse(outer);
    else
        p.drawRect(outer);
    const QPointF c = outer.center();
    switch (style) {
    case 0: // inner legs both ways
        p.drawLine(QPointF(40, 14), QPointF(40, 90));
        p.drawLine(QPointF(64, 14), QPointF(64, 90));
        p.drawLine(QPointF(14, 40), QPointF(90, 40));
        p.drawLine(QPointF(14, 64), QPointF(90, 64));
        break;
    case 2: p.drawEllipse(c, 30, 30); break;
    case 3: // a tie across the circle
        p.drawLine(QPointF(16, c.y()), QPointF(88, c.y()));
        break;
    case 4:
    case 5: {
        const double r = style == 4 ? 38 : 27;
        const QPointF diamond[4] = {{c.x(), c.y() - r}, {c.x() + r, c.y()}, {c.x(), c.y() + r}, {c.x() - r, c.y()}};
        p.drawPolygon(diamond, 4);
        break;
    }
    default: break;
    }
    return pm;
}

QPixmap AnchorEnd(int32_t type, bool chosen)
{
    QPixmap pm = Ground(110, chosen);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Red());
    // The rod from the top down to its end at y 90, a nut near the top.
    const double x = 55;
    p.drawLine(QPointF(x, 8), QPointF(x, 90));
    p.drawRect(QRectF(x - 9, 18, 18, 8));
    switch (type) {
    case 1: // a hook
        p.drawArc(QRectF(x, 78, 24, 24), 180 * 16, 180 * 16);
        p.drawLine(QPointF(x + 24, 90), QPointF(x + 24, 80));
        break;
    case 2: // a welded plate
        p.drawRect(QRectF(x - 22, 90, 44, 6));
        break;
    case 3: // a nut on a plate
        p.drawRect(QRectF(x - 9, 80, 18, 8));
        p.drawRect(QRectF(x - 22, 90, 44, 6));
        break;
    case 4: // an anchor plate with stiffeners
        p.drawRect(QRectF(x - 28, 90, 56, 6));
        p.drawLine(QPointF(x - 14, 90), QPointF(x - 4, 74));
        p.drawLine(QPointF(x + 14, 90), QPointF(x + 4, 74));
        break;
    default: // a straight rod
        break;
    }
    return pm;
}

QPixmap CraneWheels(int32_t wheels)
{
    wheels = std::clamp(wheels, 2, 8) / 2 * 2;
    QPixmap pm(260, 110);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    // The end carriage, its wheels below it.
    const QRectF body(20, 40, 220, 20);
    p.drawRect(body);
    std::vector<double> xs;
    const double left = 36, right = 224;
    for (int i = 0; i < wheels; ++i)
        xs.push_back(left + (right - left) * i / (wheels - 1));
    for (double x : xs)
        p.drawEllipse(QPointF(x, 67), 7, 7);
    // Spacings above: C1, C2, ... symmetric about the middle.
    for (int i = 0; i + 1 < wheels; ++i) {
        const int k = std::min(i, wheels - 2 - i) + 1;
        Dimension(p, QPointF(xs[static_cast<size_t>(i)], 28), QPointF(xs[static_cast<size_t>(i) + 1], 28),
                  QString("C%1").arg(k));
    }
    // The overall width below.
    Dimension(p, QPointF(body.left(), 98), QPointF(body.right(), 98), "B");
    return pm;
}

QPixmap Deck(int32_t width, int32_t height)
{
    QPixmap pm(width, height);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    // Two ribs of a trapezoidal deck across the width.
    const double w = width, h = height;
    const double top = h * 0.3, bottom = h * 0.62, pitch = (w - 40) / 2;
    const double b1 = pitch * 0.35, b2 = pitch * 0.25;
    QPolygonF line;
    for (int r = 0; r < 2; ++r) {
        const double x0 = 20 + r * pitch;
        line << QPointF(x0, top) << QPointF(x0 + b1, top) << QPointF(x0 + (pitch - b2) / 2 + b1 / 2, bottom)
             << QPointF(x0 + (pitch + b2) / 2 + b1 / 2, bottom) << QPointF(x0 + pitch, top);
    }
    line << QPointF(w - 20, top);
    p.drawPolyline(line);
    p.setPen(QPen(Qt::blue, 1));
    Dimension(p, QPointF(20, h * 0.14), QPointF(w - 20, h * 0.14), "Be");
    Dimension(p, QPointF(20, top - 3), QPointF(20 + b1, top - 3), "b1");
    Dimension(p, QPointF(20, h * 0.9), QPointF(20 + pitch, h * 0.9), "S");
    const double bx = 20 + (pitch - b2) / 2 + b1 / 2;
    Dimension(p, QPointF(bx, bottom + h * 0.16), QPointF(bx + b2, bottom + h * 0.16), "b2");
    p.drawLine(QPointF(w - 12, top), QPointF(w - 12, bottom));
    p.drawText(QRectF(w - 40, (top + bottom) / 2 - 7, 26, 14), Qt::AlignRight | Qt::AlignVCenter, "H");
    p.drawText(QRectF(w * 0.55, top - 16, 20, 14), Qt::AlignCenter, "T");
    return pm;
}

} // namespace libpic

CPictureChoiceDlg::CPictureChoiceDlg(const SChoices& choices, CWnd* parent)
    : CFieldDialog(
          choices.caption, {},
          [&choices] {
              std::vector<SCtrlDef> c;
              const int32_t n = static_cast<int32_t>(choices.labels.size());
              for (int32_t i = 0; i < n; ++i) {
                  c.push_back(SCtrlDef(IDC_FIRST + i, ECtrl::Button, "", "", {}, {}, SPlace((i / 3) * 2, i % 3)));
                  c.push_back(SCtrlDef(0, ECtrl::Label, choices.labels[static_cast<size_t>(i)], "", {}, {},
                                       SPlace((i / 3) * 2 + 1, i % 3)));
              }
              const int32_t row = ((n + 2) / 3) * 2;
              c.push_back(ButtonAt(IDOK, "确定", row, 1));
              c.push_back(ButtonAt(IDCANCEL, "取消", row, 2));
              return c;
          }(),
          parent),
      m_Choices(choices)
{
}

bool CPictureChoiceDlg::OnInitDialog()
{
    CFieldDialog::OnInitDialog();
    for (size_t i = 0; i < m_Choices.labels.size(); ++i)
        if (auto* b = dynamic_cast<QPushButton*>(GetDlgItem(IDC_FIRST + static_cast<int32_t>(i)))) {
            b->setCheckable(true);
            b->setIconSize(QSize(m_Choices.size, m_Choices.size));
            b->installEventFilter(this);
        }
    ShowPictures();
    return true;
}

void CPictureChoiceDlg::ShowPictures()
{
    for (size_t i = 0; i < m_Choices.labels.size(); ++i) {
        const int32_t k = static_cast<int32_t>(i);
        if (auto* b = dynamic_cast<QPushButton*>(GetDlgItem(IDC_FIRST + k))) {
            b->setIcon(QIcon(m_Choices.picture(k, k == m_nChosen)));
            b->setChecked(k == m_nChosen);
        }
    }
}

void CPictureChoiceDlg::OnCommand(int32_t id)
{
    const int32_t k = id - IDC_FIRST;
    if (k >= 0 && k < static_cast<int32_t>(m_Choices.labels.size())) {
        m_nChosen = k;
        ShowPictures();
        return;
    }
    CFieldDialog::OnCommand(id);
}

bool CPictureChoiceDlg::eventFilter(QObject* watched, QEvent* event)
{
    // A double click on a picture chooses it and closes as OK does.
    if (event->type() == QEvent::MouseButtonDblClick)
        for (size_t i = 0; i < m_Choices.labels.size(); ++i) {
            const int32_t k = static_cast<int32_t>(i);
            const auto& dbl = m_Choices.doubleClick;
            if (watched != GetDlgItem(IDC_FIRST + k) ||
                (!dbl.empty() && std::find(dbl.begin(), dbl.end(), k) == dbl.end()))
                continue;
            m_nChosen = k;
            EndDialog(IDOK);
            return true;
        }
    return CFieldDialog::eventFilter(watched, event);
}

// The framed sketch pictures: made from the resource bitmaps, placed in a
// page or below its fields, and asked which sketch they show.
#include "Sketch.h"

#include <QBuffer>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QVariant>

#include "Dib.h"
#include "WndBase.h"

namespace {

const char* const kSketchProperty = "qdSketch";

} // namespace

QLabel* CreateSketch(CWnd* parent, int32_t id, const QRect& rect)
{
    auto* picture = new QLabel;
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setFrameShape(QFrame::Box);
    CreateChildWindow(picture, rect, parent, id);
    return picture;
}

QLabel* CreateSketchBelow(QWidget* wnd, int32_t id, int w, int h)
{
    auto* picture = new QLabel(wnd);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setFrameShape(QFrame::Box);
    picture->setMinimumSize(w, h);
    SetDlgCtrlID(picture, id);
    if (auto* grid = dynamic_cast<QGridLayout*>(wnd->layout()))
        grid->addWidget(picture, grid->rowCount(), 0, 1, -1);
    return picture;
}

void ShowSketch(QLabel* picture, int32_t resource)
{
    if (!picture || picture->property(kSketchProperty).toInt() == resource)
        return;
    picture->setPixmap(QPixmap(QString(":/membertools/%1.png").arg(resource)));
    picture->setProperty(kSketchProperty, resource);
}

bool SketchDib(int32_t resource, CDib& dib)
{
    const QImage image(QString(":/membertools/%1.png").arg(resource));
    if (image.isNull())
        return false;
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    if (!image.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP"))
        return false;
    // The writer takes a packed bitmap: the file without its 14-byte header.
    constexpr int kFileHeader = 14;
    return bmp.size() > kFileHeader &&
           dib.AttachMemory(bmp.constData() + kFileHeader, static_cast<size_t>(bmp.size() - kFileHeader)) == 1;
}

int32_t ShownSketch(const QWidget* wnd, int32_t id)
{
    const QWidget* picture = GetDlgItem(wnd, id);
    return picture ? picture->property(kSketchProperty).toInt() : 0;
}

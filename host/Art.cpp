// Drawing the host's pictures: the icon, the tree and tool bar images, the
// start page and the splash.
#include "Art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

#include "Commands.h"
#include "IconStrip.h"

namespace art {

namespace {

const QColor kBlue(58, 110, 165);
const QColor kDeepBlue(28, 74, 140);

SGlyph Badge(const char* text, const QColor& colour)
{
    SGlyph g;
    g.kind = SGlyph::Badge;
    g.text = QString::fromUtf8(text);
    g.colour = colour;
    return g;
}

SGlyph Shape(SGlyph::EKind kind, const QColor& colour)
{
    SGlyph g;
    g.kind = kind;
    g.colour = colour;
    return g;
}

void DrawTitle(QPainter& p, const QRect& box, int titleSize, int subtitleSize)
{
    QFont f = p.font();
    f.setPixelSize(titleSize);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(box.adjusted(0, 0, 0, -subtitleSize - 6), Qt::AlignHCenter | Qt::AlignBottom, "QuarvDesk");
    f.setPixelSize(subtitleSize);
    f.setBold(false);
    p.setFont(f);
    p.drawText(box.adjusted(0, titleSize + 6, 0, 0), Qt::AlignHCenter | Qt::AlignVCenter,
               QString::fromUtf8("钢结构构件与节点设计工具箱"));
}

QIcon BadgeIcon(const char* text, const QColor& colour)
{
    return IconsFromStrip(DrawGlyphStrip({Badge(text, colour)})).front();
}

} // namespace

const std::vector<SHotSpot>& StartHotSpots()
{
    static const std::vector<SHotSpot> spots = {
        {cmd::HomePage, 35, 113, 204, 135, "访问主页"},
        {cmd::Forum, 35, 152, 204, 174, "技术论坛"},
        {cmd::Update, 35, 184, 204, 206, "检查更新"},
        {cmd::Mail, 35, 222, 204, 244, "发送邮件"},
        {cmd::About, 35, 260, 204, 282, "关于QUARVDesk"},
        {cmd::FileNew, 98, 359, 222, 382, "新建项目"},
        {cmd::FileOpen, 98, 391, 222, 414, "打开项目"},
        {cmd::ToolsSections, 329, 91, 532, 127, "截面属性查询"},
        {cmd::ToolsMembers, 487, 150, 690, 186, "钢构件设计"},
        {cmd::ToolsComposite, 329, 212, 532, 248, "组合构件设计"},
        {cmd::ToolsFoundation, 487, 271, 690, 307, "地基基础设计"},
        {cmd::ToolsJoints, 329, 333, 532, 369, "钢节点设计"},
        {cmd::ToolsLibraries, 487, 386, 690, 422, "资料库查询"},
    };
    return spots;
}

QIcon AppIcon()
{
    QIcon icon;
    for (int size : {16, 32, 64}) {
        const std::vector<QIcon> one = IconsFromStrip(DrawGlyphStrip({Badge("Q", kBlue)}, size), size);
        icon.addPixmap(one.front().pixmap(size, size));
    }
    return icon;
}

std::vector<QIcon> TaskIcons()
{
    return IconsFromStrip(DrawGlyphStrip({
        Shape(SGlyph::Folder, QColor(200, 150, 40)),
        Shape(SGlyph::Document, kBlue),
        Badge("起", kBlue),
        Badge("主", GlyphColour(1)),
        Badge("坛", GlyphColour(2)),
        Badge("新", GlyphColour(3)),
        Badge("信", GlyphColour(4)),
        Badge("?", GlyphColour(5)),
        Badge("»", kDeepBlue),
    }));
}

std::vector<QIcon> ResultImages()
{
    return IconsFromStrip(DrawGlyphStrip({
        Shape(SGlyph::Folder, QColor(200, 150, 40)),
        Shape(SGlyph::Document, kBlue),
        Badge("T", GlyphColour(1)),
    }));
}

QIcon CommandIcon(uint32_t id)
{
    switch (id) {
    case cmd::FileNew: return TaskIcons()[1];
    case cmd::FileOpen: return TaskIcons()[0];
    case cmd::FileSave: return BadgeIcon("存", kDeepBlue);
    case cmd::WindowPrev: return BadgeIcon("<", GlyphColour(6));
    case cmd::WindowNext: return BadgeIcon(">", GlyphColour(6));
    case cmd::Options: return BadgeIcon("选", GlyphColour(7));
    case cmd::HomePage: return TaskIcons()[3];
    case cmd::Forum: return TaskIcons()[4];
    case cmd::Update: return TaskIcons()[5];
    case cmd::Mail: return TaskIcons()[6];
    case cmd::Help: return BadgeIcon("帮", GlyphColour(0));
    case cmd::About: return TaskIcons()[7];
    default: return QIcon();
    }
}

QImage StartImage(bool hot)
{
    QImage image(kStartWidth, kStartHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient back(0, 0, 0, kStartHeight);
    back.setColorAt(0, QColor(250, 252, 255));
    back.setColorAt(1, QColor(214, 228, 244));
    p.fillRect(image.rect(), back);

    // The left band with the maker's links and the project commands.
    p.fillRect(QRect(20, 20, 212, kStartHeight - 40), QColor(236, 243, 251));
    QFont f = p.font();
    f.setPixelSize(15);
    f.setBold(true);
    p.setFont(f);
    p.setPen(kDeepBlue);
    p.drawText(QRect(35, 70, 190, 30), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8("关于我们"));
    p.drawText(QRect(35, 316, 190, 30), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8("项目"));

    // The families' area: the title across the top.
    QLinearGradient band(0, 0, kStartWidth, 0);
    band.setColorAt(0, kDeepBlue);
    band.setColorAt(1, kBlue);
    p.fillRect(QRect(240, 20, kStartWidth - 260, 56), band);
    DrawTitle(p, QRect(240, 20, kStartWidth - 260, 56), 22, 12);

    f.setPixelSize(13);
    f.setBold(false);
    for (const SHotSpot& s : StartHotSpots()) {
        const QRect r(s.left, s.top, s.right - s.left, s.bottom - s.top);
        const bool family = s.command >= cmd::ToolsSections && s.command <= cmd::ToolsLibraries;
        const bool project = s.command == cmd::FileNew || s.command == cmd::FileOpen;
        if (family) {
            p.setPen(QPen(kBlue, 1));
            p.setBrush(hot ? QColor(255, 214, 120) : QColor(255, 255, 255));
            p.drawRoundedRect(r.adjusted(0, 0, -1, -1), 6, 6);
        } else if (hot || project) {
            p.setPen(Qt::NoPen);
            p.setBrush(hot ? QColor(255, 226, 150) : QColor(222, 233, 247));
            p.drawRoundedRect(r, 4, 4);
        }
        f.setUnderline(hot && !family);
        f.setBold(family);
        p.setFont(f);
        p.setPen(kDeepBlue);
        p.drawText(r.adjusted(family ? 0 : 8, 0, 0, 0), (family ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter,
                   QString::fromUtf8(s.label));
    }
    return image;
}

QImage SplashImage()
{
    QImage image(kSplashWidth, kSplashHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient back(0, 0, 0, kSplashHeight);
    back.setColorAt(0, kDeepBlue);
    back.setColorAt(1, QColor(120, 160, 210));
    p.fillRect(image.rect(), back);
    // A portal frame: two columns and a pitched rafter.
    p.setPen(QPen(QColor(255, 255, 255, 200), 6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    const QPointF frame[] = {{63, 330}, {63, 200}, {173, 150}, {283, 200}, {283, 330}};
    p.drawPolyline(frame, 5);
    p.setPen(QPen(QColor(255, 255, 255, 120), 2));
    for (int x = 83; x <= 263; x += 30)
        p.drawLine(QPointF(x, 330), QPointF(x, 200 - (x < 173 ? (x - 63) : (283 - x)) * 50.0 / 110.0 + 4));
    DrawTitle(p, QRect(0, 40, kSplashWidth, 80), 34, 14);
    QFont f = p.font();
    f.setPixelSize(12);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 400, kSplashWidth, 40), Qt::AlignCenter, QString::fromUtf8("正在启动……"));
    return image;
}

} // namespace art

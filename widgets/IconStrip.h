// Image strips: a row of square images in one picture, magenta where the
// picture is transparent, as the image lists of trees, task links and tool
// bars take them. The program draws its own strips from a list of glyphs.
#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QString>

#include <cstdint>
#include <vector>

// One image of a drawn strip: a folder, a document, or a coloured badge
// bearing a short text (a letter or a character of the item it stands for).
struct SGlyph {
    enum EKind : int32_t { Folder, Document, Badge };
    EKind kind = Badge;
    QString text;
    QColor colour = QColor(58, 110, 165);
};

// The colour that stands for "transparent" in a strip.
constexpr QRgb kStripTransparent = 0xFFFF00FF;

// Draws the glyphs side by side, each size x size pixels, on magenta.
QImage DrawGlyphStrip(const std::vector<SGlyph>& glyphs, int32_t size = 16);

// Cuts a strip into its images, magenta made transparent.
std::vector<QIcon> IconsFromStrip(const QImage& strip, int32_t size = 16);

// A colour of a fixed palette for the index, so neighbouring glyphs differ.
QColor GlyphColour(int32_t index);

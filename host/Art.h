// The host's pictures, drawn by the program: the program icon, the task
// links' and the results tree's images, the tool bar's buttons, the start
// page (769 x 548, plain and highlighted) and the splash (346 x 481).
#pragma once

#include <QIcon>
#include <QImage>

#include <cstdint>
#include <vector>

namespace art {

constexpr int kStartWidth = 769;
constexpr int kStartHeight = 548;
constexpr int kSplashWidth = 346;
constexpr int kSplashHeight = 481;

QIcon AppIcon();
// The nine task-link icons of the host's pane (0 open, 1 new, 2 start page,
// 3 home page, 4 forum, 5 update, 6 mail, 7 about, 8 link).
std::vector<QIcon> TaskIcons();
// The results tree's images: 0 group, 1 result, 2 tool type.
std::vector<QIcon> ResultImages();
// The tool bar's image of a command.
QIcon CommandIcon(uint32_t id);
// The start page; `hot` draws every hot spot highlighted.
QImage StartImage(bool hot);
QImage SplashImage();

// A hot spot of the start page: its command, its rectangle in the image's
// pixels (right and bottom excluded) and its label.
struct SHotSpot {
    uint32_t command;
    int left, top, right, bottom;
    const char* label;
};
const std::vector<SHotSpot>& StartHotSpots();

} // namespace art

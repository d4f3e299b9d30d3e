// The area elements' out-of-line destructors, which anchor their type
// information in this library.
#include "AreaEle.h"

CEle2D::~CEle2D() = default;
CGrid::~CGrid() = default;
CHole::~CHole() = default;
CHoleRect::~CHoleRect() = default;
CHoleCircle::~CHoleCircle() = default;
CZone::~CZone() = default;

#include "ElementPages.h"

#include "BracketWallPages.h"

std::unique_ptr<CPropertyPage> MakeElementPage(EPage page)
{
    switch (page) {
    case EPage::AnchorWall:
        return std::make_unique<CPgAnchorWall>();
    default:
        return nullptr;
    }
}

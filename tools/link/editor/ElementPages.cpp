#include "ElementPages.h"

#include "AnchorPages.h"

std::unique_ptr<CPropertyPage> MakeElementPage(EPage page)
{
    switch (page) {
    case EPage::AnchorRN:
        return std::make_unique<CPgAnchorRN>();
    case EPage::AnchorJN:
        return std::make_unique<CPgAnchorJN>();
    default:
        return nullptr;
    }
}

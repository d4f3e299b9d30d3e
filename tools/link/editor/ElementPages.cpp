#include "ElementPages.h"

#include "EndPlatePages.h"

std::unique_ptr<CPropertyPage> MakeElementPage(EPage page)
{
    switch (page) {
    case EPage::EP:
        return std::make_unique<CPgEP>();
    case EPage::EP1:
        return std::make_unique<CPgEP1>();
    default:
        return nullptr;
    }
}

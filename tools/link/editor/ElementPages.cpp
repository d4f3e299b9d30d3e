#include "ElementPages.h"

#include "PlatePage.h"
#include "RingPage.h"
#include "WeldPages.h"

std::unique_ptr<CPropertyPage> MakeElementPage(EPage page)
{
    switch (page) {
    case EPage::Weld:
        return std::make_unique<CPgWeld>();
    case EPage::WeldButt:
        return std::make_unique<CPgWeldButt>();
    case EPage::WeldFillet:
        return std::make_unique<CPgWeldFillet>();
    case EPage::RibRing:
        return std::make_unique<CPgRibRing>();
    case EPage::Plate:
        return std::make_unique<CPgPlate>();
    default:
        return nullptr;
    }
}

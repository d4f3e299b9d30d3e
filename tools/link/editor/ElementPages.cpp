#include "ElementPages.h"

#include "BoltPages.h"

std::unique_ptr<CPropertyPage> MakeElementPage(EPage page)
{
    switch (page) {
    case EPage::Bolt:
        return std::make_unique<CPgBolt>();
    case EPage::BoltFlg:
        return std::make_unique<CPgBoltFlg>();
    case EPage::BoltL:
        return std::make_unique<CPgBoltL>();
    default:
        return nullptr;
    }
}

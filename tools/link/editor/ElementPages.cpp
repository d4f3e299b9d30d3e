#include "ElementPages.h"

std::unique_ptr<CPropertyPage> MakeElementPage(EPage page)
{
    switch (page) {
    default:
        return nullptr;
    }
}

// The element page's fixed-flag handling during a design and the making of
// each element page by its kind.
#include "ElementPages.h"

#include "BarStudPages.h"
#include "BoltPages.h"
#include "BracketWallPages.h"
#include "AnchorPages.h"
#include "EndPlatePages.h"
#include "LibPick.h"
#include "LinkSheet.h"
#include "MessageSink.h"
#include "PlatePage.h"
#include "RingPage.h"
#include "WeldPages.h"

void CPgElement::DesignHoldingFixFlag(std::function<void(bool)> set, bool during, bool after)
{
    bool designed = false;
    {
        CFixFlagScope fix(std::move(set), during, after);
        designed = Sheet()->AutoDesign();
    }
    if (designed) {
        FillResults();
        ShowPreview(1, CString());
        Refresh();
    } else {
        QdMessageBox(Joint()->GetMessage(), MB_OK);
    }
}

std::unique_ptr<CPropertyPage> MakeElementPage(EPage page)
{
    switch (page) {
    case EPage::SBar: return std::make_unique<CPgSBar>();
    case EPage::ShearResistor: return std::make_unique<CPgShearResistor>();
    case EPage::Pinnail: return std::make_unique<CPgPinnail>();
    case EPage::PinnailBoth: return std::make_unique<CPgPinnailBoth>();
    case EPage::Bolt: return std::make_unique<CPgBolt>();
    case EPage::BoltFlg: return std::make_unique<CPgBoltFlg>();
    case EPage::BoltL: return std::make_unique<CPgBoltL>();
    case EPage::AnchorWall: return std::make_unique<CPgAnchorWall>();
    case EPage::AnchorRN: return std::make_unique<CPgAnchorRN>();
    case EPage::AnchorJN: return std::make_unique<CPgAnchorJN>();
    case EPage::EP: return std::make_unique<CPgEP>();
    case EPage::EP1: return std::make_unique<CPgEP1>();
    case EPage::Weld: return std::make_unique<CPgWeld>();
    case EPage::WeldButt: return std::make_unique<CPgWeldButt>();
    case EPage::WeldFillet: return std::make_unique<CPgWeldFillet>();
    case EPage::RibRing: return std::make_unique<CPgRibRing>();
    case EPage::Plate: return std::make_unique<CPgPlate>();
    default: return nullptr;
    }
}

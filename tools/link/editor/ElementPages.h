// The element pages: each edits one kind of connection element of the
// sheet's joint (bolt groups, end plates, welds, rings, anchor rods, base
// plates, bars, studs, shear keys, the bracket, the wall anchor). The sheet
// hands a page its inputs once, by the joint's family (Bind), then lets it
// take the keys of its elements for its result grid.
#pragma once

#include <functional>
#include <memory>

#include "LinkPages.h"
#include "SheetRows.h"

class CPgElement : public CPgBase {
public:
    using CPgBase::CPgBase;

    // The page's inputs from the sheet's joint, as its family gives them;
    // a row's binding then sets what differs for its joint type.
    virtual void Bind(CLinkBase& /*joint*/) {}
    // The keys of the page's elements into the result keys; after the
    // inputs are set.
    virtual void InitResultKeys() {}

protected:
    // Designs the joint while the element's fix flag is held as
    // CFixFlagScope(set, during, after) holds it; then the results, the
    // element's view and a refresh, or the joint's message.
    void DesignHoldingFixFlag(std::function<void(bool)> set, bool during, bool after);
};

// A new page of an element kind; null for a kind not built (or not an
// element kind).
std::unique_ptr<CPropertyPage> MakeElementPage(EPage page);

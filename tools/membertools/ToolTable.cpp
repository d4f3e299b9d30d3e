// The plug-in's tool rows: each tool's item and sheet made from its row, and
// the defaults a new design takes.
#include "ToolTable.h"

#include <new>
#include <type_traits>

#include "CBraceDesign.h"
#include "FTrussDesign.h"
#include "PTrussDesign.h"
#include "CraneSheet.h"
#include "PurlinSheets.h"
#include "FloorTrussPages.h"
#include "PurlinTrussPages.h"
#include "RBraceDesign.h"
#include "RoofBracePages.h"
#include "ColBracePages.h"
#include "MemberToolRows.h"
#include "SecC.h"
#include "SecI.h"
#include "Tool.h"
#include "TrussLayout.h"
#include "WndBase.h"

namespace {

// A new design starts with the section its first page shows, so that a
// tool saved before it was ever opened has a record that can be read back.
template <class D>
void PrepareNewDesign(D& design)
{
    if constexpr (std::is_base_of_v<CPurlineDesign, D>) {
        if (!design.m_pSec)
            design.m_pSec = new CSecC;
    } else if constexpr (std::is_same_v<D, CWindColDesign>) {
        if (!design.m_pSec)
            design.m_pSec = new CSecI;
    } else if constexpr (std::is_base_of_v<CTrussDesign, D>) {
        // The bars are generated without sections, which a record needs; a
        // stored truss reads its bars with their sections over these at once.
        if (!CTool::MakingStoredTool())
            AssignSections(design);
    } else if constexpr (std::is_same_v<D, CCraneBeamDesign>) {
        // The rail bolts' holes are those of the design's own rail.
        double distance = 0, diameter = 0;
        D::Detailing::RailBoltHoles(design.m_Input.m_RailB, design.m_Input.m_RailWeight, distance, diameter);
        design.m_Detail.m_RailHoleE = distance;
        design.m_Detail.m_RailHoleD = diameter;
    }
}

template <class D>
IToolItem* Item(const SToolRow& row)
{
    auto* item = new CDesignToolItem<D>(row.id, row.defaultDesc, row.flags, &CreateToolSheet);
    PrepareNewDesign(*static_cast<D*>(item->GetData()));
    return item;
}

template <class S>
CDesignSheet* Sheet(const CString& title, QWidget* parent)
{
    return new S(title, parent);
}

// The crane beam's pages edit its sheet's design directly; at a save the
// page in front writes what it holds. The truss tools are named by their
// designation.
constexpr SItemFlags kPlain{};
constexpr SItemFlags kCrane{true, true, false, false};
constexpr SItemFlags kNamed{true, true, true, true};

#define QD_MEMBER_TOOL_ROW(id, key, D, S, title, desc, flags) {id, key, Item<D>, Sheet<S>, title, desc, flags},
const SToolRow kTools[] = {QD_MEMBER_TOOLS(QD_MEMBER_TOOL_ROW)};
#undef QD_MEMBER_TOOL_ROW

} // namespace

const SToolRow* FindToolRow(int32_t id)
{
    for (const SToolRow& row : kTools)
        if (row.id == id)
            return &row;
    return nullptr;
}

IToolItem* CreateToolItem(int32_t id)
{
    const SToolRow* row = FindToolRow(id);
    if (!row)
        return nullptr;
    try {
        return row->makeItem(*row);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

CDesignSheet* CreateToolSheet(CWnd* parent, int32_t id)
{
    const SToolRow* row = FindToolRow(id);
    if (!row || !row->makeSheet)
        return nullptr;
    try {
        return row->makeSheet(row->title, ToWidget(parent));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

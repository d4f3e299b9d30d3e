// The footing keeps every stored field: each field its pages edit set to a
// value unlike its default, then the tool copied as the task pane copies it
// and the project saved and reopened (see EveryFieldRoundTrip.h).
#include <gtest/gtest.h>

#include "DesignToolItem.h"
#include "EveryFieldRoundTrip.h"
#include "FoundationDesign.h"
#include "ToolTestHost.h"
#include "Tools.h"

extern "C" {
IToolItem* CreateToolItemInModule(int32_t type);
}

namespace {

constexpr int32_t kFootingTool = 265;

using FootingEveryField = tooltest::ToolsFixture;

} // namespace

TEST_F(FootingEveryField, EveryStoredFieldComesBack)
{
    roundtrip::SContext ctx;
    ctx.newItem = [] {
        return std::unique_ptr<CDesignItemBase>(dynamic_cast<CDesignItemBase*>(CreateToolItemInModule(kFootingTool)));
    };
    ctx.tools = &m_Tools;
    ctx.file = m_Dir + "/every-field.qdp";
    using D = CFoundationDesign;
    using roundtrip::IntOf;
    using roundtrip::RealOf;
    // The footing's book is its check; it keeps no check rows.
    roundtrip::SKind<D> kind;
    kind.rows = false;
    // What the pages keep in grids and the members no page shows.
    kind.extra = {IntOf<D>("reserved 1", [](D& d) -> int32_t& { return d.m_Reserved1; }),
                  IntOf<D>("reserved 2", [](D& d) -> int32_t& { return d.m_Reserved2; }),
                  RealOf<D>("reserved 3", [](D& d) -> CReal& { return d.m_Reserved3; }),
                  RealOf<D>("reserved 4", [](D& d) -> CReal& { return d.m_Reserved4; }),
                  RealOf<D>("cover", [](D& d) -> CReal& { return d.m_Cover; }),
                  RealOf<D>("cushion thickness", [](D& d) -> CReal& { return d.m_CushionThick; }),
                  RealOf<D>("cushion overhang", [](D& d) -> CReal& { return d.m_CushionOut; }),
                  RealOf<D>("cup gap 1", [](D& d) -> CReal& { return d.m_CupGap1; }),
                  RealOf<D>("cup gap 2", [](D& d) -> CReal& { return d.m_CupGap2; }),
                  RealOf<D>("cup gap 3", [](D& d) -> CReal& { return d.m_CupGap3; })};
    for (int k = 0; k < 6; ++k) {
        kind.extra.push_back(
            RealOf<D>("basic force", [k](D& d) -> CReal& { return d.m_ColForces[QD_FOOTING_BASIC][k]; }));
        kind.extra.push_back(
            RealOf<D>("right basic force", [k](D& d) -> CReal& { return d.m_RightColForces[QD_FOOTING_BASIC][k]; }));
    }
    roundtrip::RoundTrip<CFoundationDesign>(kFootingTool, kind, ctx);
}

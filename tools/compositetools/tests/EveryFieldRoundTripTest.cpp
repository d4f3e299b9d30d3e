// The composite beam keeps every stored field: each field its pages edit set
// to a value unlike its default, then the tool copied as the task pane copies
// it and the project saved and reopened (see EveryFieldRoundTrip.h).
#include <gtest/gtest.h>

#include "ComBeamSheet.h"
#include "EveryFieldRoundTrip.h"
#include "ToolTestHost.h"
#include "Tools.h"

namespace {

using ComBeamEveryField = tooltest::ToolsFixture;

} // namespace

TEST_F(ComBeamEveryField, EveryStoredFieldComesBack)
{
    roundtrip::SContext ctx;
    ctx.newItem = [] { return std::unique_ptr<CDesignItemBase>(new CComBeamTool); };
    ctx.tools = &m_Tools;
    ctx.file = m_Dir + "/every-field.qdp";
    roundtrip::SKind<CComBeamDesign> kind;
    kind.extra = {
        roundtrip::IntOf<CComBeamDesign>("reserved", [](CComBeamDesign& d) -> int32_t& { return d.Reserved; })};
    kind.rowsOf = [](CComBeamDesign& d) { return roundtrip::Rows(d.Results); };
    roundtrip::RoundTrip<CComBeamDesign>(CComBeamTool::kType, kind, ctx);
}

// A column base's drawing leaves the process-wide drawing settings as it
// found them, so that a drawing made after it is laid out as before.
#include <memory>

#include "BaseJointTestSupport.h"
#include "GEnv.h"
#include "LinkColumn.h"

namespace {

class BaseDrawingSettingsTest : public BaseTest {};

} // namespace

TEST_F(BaseDrawingSettingsTest, EveryBaseGivesTheDimensionTextSettingBack)
{
    CGEnvKeep keep;
    for (const char* key : {"Link.Base.H.JN", "Link.Base.H.RN", "Link.Base.H.RE", "Link.Base.H.RP", "Link.Base.X.RE",
                            "Link.Base.X.RP", "Link.Base.C.RE", "Link.Base.C.RP"}) {
        SCOPED_TRACE(key);
        std::unique_ptr<CLinkColumn> j(dynamic_cast<CLinkColumn*>(CObjCreator::Inst().Create(CString(key))));
        ASSERT_TRUE(j);
        j->Generate();
        // 7: neither the setting's default nor any value a base draws with.
        CGEnv::Inst().SetTextAdjustPos(7);
        CPtr<CGraph> g(new CGraph);
        CLinkBase::BuildLayerTable(g, 3, false);
        j->GenGraph(g, 3, 3);
        EXPECT_FALSE(g->GetChildren().empty());
        EXPECT_EQ(CGEnv::Inst().GetTextAdjustPos(), 7);
    }
}

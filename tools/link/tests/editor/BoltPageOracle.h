// Tool 120 over the shear plate joint of the bolt page's hand calculation,
// its editor open on the bolt page.
#pragma once

#include "BoltPages.h"
#include "EditorTestSupport.h"
#include "Link_BB_HH_CJ_R.h"
#include "pinned/PinnedTestSupport.h"

class BoltPageOracleEditor : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        m_Item.reset(static_cast<CLinkTool*>(CreateLinkTool(120)));
        LayBoltPageOracle(static_cast<CLink_BB_HH_CJ_R&>(*m_Item->GetJoint()));
        m_Page = OpenEditor<CPgBolt>();
        ASSERT_NE(m_Page, nullptr);
    }
    CLink_BB_HH_CJ_R& Joint() const { return static_cast<CLink_BB_HH_CJ_R&>(*m_Sheet->Joint()); }

    CPgBolt* m_Page = nullptr;
};

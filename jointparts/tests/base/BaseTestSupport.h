// The column-base tests: the joint test set-up with the project's
// reinforcement libraries standing in process (read from the scheme files
// beside the program), taken away again after each test.
#pragma once

#include "JointTestSupport.h"
#include "SBLibs.h"

class BaseTest : public JointTest {
protected:
    void SetUp() override
    {
        JointTest::SetUp();
        CLibDataRegistry::Register<CSBLibs>(QD_TOOL_SBLIBS);
    }
    void TearDown() override
    {
        JointTest::TearDown();
        CLibDataRegistry::Register(QD_TOOL_SBLIBS, CLibDataRegistry::Maker{});
    }
    static CSBLibs& Bars() { return *GetLibData<CSBLibs>(QD_TOOL_SBLIBS); }
};

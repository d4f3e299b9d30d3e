// The libraries as the data of the project's library tools: found by tool
// type through the current tool list, saved with the project and read back.
// A test plug-in (tests/plugins) plays the library tools.
#include "AnchorRods.h"
#include "AppPath.h"
#include "DBolts.h"
#include "ElementTestUtil.h"
#include "Mats.h"
#include "SBan.h"
#include "Tools.h"

#include <cstdio>

namespace {

class ToolListTest : public ElementTest {
protected:
    void SetUp() override
    {
        ElementTest::SetUp();
        SetExeDir(QD_BIN_DIR "/elementtests");
    }
    void TearDown() override
    {
        CTools::SetTools(nullptr);
        SetExeDir("");
        ElementTest::TearDown();
    }
};

using qdtest::RunCommand;

TEST_F(ToolListTest, WithoutToolListTheInProcessLibrariesServe)
{
    CMats* mats = GetLibData<CMats>(QD_TOOL_MATS);
    ASSERT_NE(mats, nullptr);
    EXPECT_EQ(mats, CLibDataRegistry::GetInProcess(QD_TOOL_MATS));
    EXPECT_EQ(mats, GetLibData<CMats>(QD_TOOL_MATS)) << "one object until reset";
    EXPECT_NE(GetLibData<CDBoltLibs>(QD_TOOL_DBOLTS), nullptr);
    EXPECT_NE(GetLibData<CAnchorRodLibs>(QD_TOOL_ANCHORRODS), nullptr);
    EXPECT_EQ(GetLibData<CSBansLib>(QD_TOOL_SBANS)->GetSBans(1)->GetSBan(1)->GetMat().get(),
              mats->GetMatSteel(1).get());
    EXPECT_EQ(GetLibData<void>(53), nullptr) << "no library registered for the type";
}

TEST_F(ToolListTest, LibrariesAreSharedThroughTheProjectAndSavedWithIt)
{
    qdtest::CTempFolder dir;
    const CString path = dir.File("project.qvt").c_str();
    {
        CTools tools;
        CTools::SetTools(&tools);
        CMats* mats = GetLibData<CMats>(QD_TOOL_MATS);
        ASSERT_NE(mats, nullptr);
        EXPECT_NE(static_cast<void*>(mats), CLibDataRegistry::GetInProcess(QD_TOOL_MATS));
        EXPECT_EQ(static_cast<void*>(mats), tools.GetTool(QD_TOOL_MATS).GetData());
        EXPECT_EQ(mats, GetLibData<CMats>(QD_TOOL_MATS)) << "one library tool per project";

        // The plates hold the project's steels.
        CSBansLib* plates = GetLibData<CSBansLib>(QD_TOOL_SBANS);
        ASSERT_NE(plates, nullptr);
        EXPECT_EQ(plates->GetSBans(1)->GetSBan(1)->GetMat().get(), mats->GetMatSteel(1).get());

        CMatSteel q460(*mats->GetMatSteel(4));
        q460.SetID(0);
        q460.SetName("Q460钢");
        q460.SetFy(460);
        EXPECT_EQ(mats->AddMatSteel(q460)->GetID(), 24);
        mats->SetDefaultStlId(2);
        plates->GetSBans(2)->GetSBan(3)->SetMat(CPtr<CMat>(mats->GetMatSteel(24)));
        GetLibData<CDBoltLibs>(QD_TOOL_DBOLTS)->SetCurDBolts(2);
        GetLibData<CAnchorRodLibs>(QD_TOOL_ANCHORRODS)->RemoveAnchorRods(5);

        tools.SetFileName(path);
        ASSERT_TRUE(tools.Save()) << tools.GetErrorText();
        CTools::SetTools(nullptr);
    }

    // What an independent reader finds in the project file.
    const std::string seen =
        RunCommand("/usr/bin/python3 '" QD_TEST_SOURCE_DIR "/mats_record.py' '" + path.str() + "' 2>&1");
    EXPECT_EQ(seen, "steels=9 Q235,Q345,Q390,Q420,HPB235,HRB335,HRB400,RRB400,Q460钢 "
                    "concretes=13 C20,C25,C30,C35,C40,C45,C50,C55,C60,C65,C70,C75,C80 "
                    "counter=24 defaults=2,11\n");

    CTools tools;
    CTools::SetTools(&tools);
    tools.SetFileName(path);
    ASSERT_TRUE(tools.Load()) << tools.GetErrorText();
    CMats* mats = GetLibData<CMats>(QD_TOOL_MATS);
    ASSERT_NE(mats, nullptr);
    EXPECT_STREQ(mats->GetMatSteel(24)->GetName(), "Q460钢");
    EXPECT_EQ(mats->GetDefaultSteel()->GetID(), 2);
    EXPECT_EQ(mats->AddMatConcrete(CMatConcrete())->GetID(), 25);
    CSBansLib* plates = GetLibData<CSBansLib>(QD_TOOL_SBANS);
    EXPECT_EQ(plates->GetSBans(2)->GetSBan(3)->GetMat().get(), mats->GetMatSteel(24).get())
        << "a plate finds its material again in the project's table";
    EXPECT_EQ(plates->GetSBans(1)->GetSBanNum(), 152u);
    EXPECT_EQ(GetLibData<CDBoltLibs>(QD_TOOL_DBOLTS)->GetCurDBolts()->GetID(), 2);
    CAnchorRodLibs* rods = GetLibData<CAnchorRodLibs>(QD_TOOL_ANCHORRODS);
    EXPECT_EQ(rods->GetAnchorRodsNum(), 4u);
    EXPECT_FALSE(rods->GetAnchorRods(5));
    EXPECT_EQ(rods->AddAnchorRods(CAnchorRods(0, 1, false))->GetID(), 6) << "identifiers never repeat";
    CTools::SetTools(nullptr);
}

} // namespace

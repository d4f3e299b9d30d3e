// A section library changes only when the engineer changes it: saving a
// project again and again never adds a section the library already holds.
#include "SecToolTestSupport.h"

#include "Mat.h"
#include "Mats.h"
#include "SecBase.h"
#include "Secs.h"

using namespace sectools;

TEST_F(SecToolTest, SavingAgainNeverAddsASectionTheLibraryHolds)
{
    const fs::path file = ProgramDir() / "grow.qvt";
    tools.SetFileName(CString(file.string()));
    CTool rc = tools.GetTool(36);
    ASSERT_TRUE(rc.IsValid());
    rc.SetDesc("钢管砼柱");
    tools.AddTool(rc);
    rc.SetParam(3, nullptr, nullptr);
    ASSERT_TRUE(tools.Save()) << tools.GetErrorText().str();
    const unsigned first = Secs().GetSecNum();
    for (int k = 0; k < 3; ++k)
        ASSERT_TRUE(tools.Save()) << tools.GetErrorText().str();
    EXPECT_EQ(Secs().GetSecNum(), first);
    // A steel row edited in the material library.
    CPtr<CMatSteel> steel = Mats().GetDefaultSteel();
    ASSERT_TRUE(steel.get());
    CMatSteel edited(*steel);
    Mats().RemoveMatSteel(steel->GetID());
    Mats().AddMatSteel(edited);
    for (int k = 0; k < 3; ++k)
        ASSERT_TRUE(tools.Save()) << tools.GetErrorText().str();
    EXPECT_EQ(Secs().GetSecNum(), first);

    // Reopened with a damaged material library, which falls back to its
    // defaults: saved again and again, the section library stays.
    tools.UnInitial();
    {
        CStorage root, stg, full;
        ASSERT_TRUE(root.OpenFile(CString(file.string())));
        ASSERT_TRUE(stg.Open("Tools", root) && full.Open("Tools.Full", stg));
        CString mats;
        for (const CStorageElement& e : full.EnumElements())
            if (e.m_strName.str().find("EleType.Mat") != std::string::npos)
                mats = e.m_strName;
        ASSERT_FALSE(mats.IsEmpty());
        CStream s;
        ASSERT_TRUE(s.Create(mats, full));
        s << CString("EleType.Mat") << static_cast<int32_t>(1);
        ASSERT_TRUE(root.Commit());
    }
    CTools reopened;
    CTools::SetTools(&reopened);
    ASSERT_TRUE(reopened.Initial(CString(file.string()))) << reopened.GetErrorText().str();
    const unsigned loaded = Secs().GetSecNum();
    EXPECT_EQ(loaded, first);
    for (int k = 0; k < 6; ++k)
        ASSERT_TRUE(reopened.Save()) << reopened.GetErrorText().str();
    EXPECT_EQ(Secs().GetSecNum(), loaded);
    reopened.UnInitial();
    CTools::SetTools(&tools);
}

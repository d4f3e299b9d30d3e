#include "SecBase.h"

#include <gtest/gtest.h>

#include <memory>

#include "Obj.h"
#include "Profiles.h"
#include "SecOutline.h"
#include "SecTestSupport.h"

namespace {

struct Kind {
    int tool;
    const char* key;
    const char* defaultDesc;
    bool draws;
};

const Kind kKinds[] = {
    {0, "Sec.Base.I", "H形", true},     {3, "Sec.Base.T", "T形", true}, {7, "Sec.Base.Round", "圆形", true},
    {8, "Sec.Base.Rect", "矩形", true}, {42, "Sec.General", "", false},
};

} // namespace

TEST(SecFactory, KeysAreRegisteredAtLoad)
{
    for (const Kind& k : kKinds)
        EXPECT_TRUE(CObjCreator::Inst().Has(CString(k.key))) << k.key;
    RegisterProfilesTypes(); // again: nothing changes
    EXPECT_TRUE(CObjCreator::Inst().Has(CString("Sec.Base.I")));
}

TEST(SecFactory, KeysLeaveWithTheUnregisteringAndComeBack)
{
    const char* const keys[] = {"Sec.Base.I", "Sec.Base.Taper", "Sec.Com.LL", "Sec.RC.SHPPPP"};
    UnregisterProfilesTypes();
    for (const char* key : keys)
        EXPECT_FALSE(CObjCreator::Inst().Has(CString(key))) << key;
    RegisterProfilesTypes();
    for (const char* key : keys)
        EXPECT_TRUE(CObjCreator::Inst().Has(CString(key))) << key;
}

// The combined and steel-concrete sections register with the single ones:
// each key makes an object of its own type.
TEST(SecFactory, CombinedAndSteelConcreteKeysAreRegisteredAtLoad)
{
    const char* const keys[] = {
        "Sec.Com.OtherCom", "Sec.Com.LLCl", "Sec.Com.LLCs", "Sec.Com.LLIl",  "Sec.Com.LLIs", "Sec.Com.LL",
        "Sec.Com.LLLL",     "Sec.Com.CC",   "Sec.Com.CI",   "Sec.Com.TTI",   "Sec.Com.II",   "Sec.Com.JC",
        "Sec.Com.JLl",      "Sec.Com.JLs",  "Sec.Com.IT",   "Sec.Com.PP",    "Sec.Com.PPP",  "Sec.Com.PPPP",
        "Sec.RC.OtherRC",   "Sec.RC.SHBox", "Sec.RC.SFI",   "Sec.RC.SFIT",   "Sec.RC.SFTTI", "Sec.RC.SFBox",
        "Sec.RC.SHRound",   "Sec.RC.SHPP",  "Sec.RC.SHPPP", "Sec.RC.SHPPPP",
    };
    for (const char* key : keys) {
        std::unique_ptr<CObj> obj(CObjCreator::Inst().Create(CString(key)));
        ASSERT_TRUE(obj) << key;
        EXPECT_EQ(obj->GetType(), CString(key));
        EXPECT_TRUE(dynamic_cast<CSecBase*>(obj.get())) << key;
    }
}

TEST(SecFactory, CreateByToolIdDrawCheckAndStore)
{
    for (const Kind& k : kKinds) {
        std::unique_ptr<CSecBase> sec(CSecBase::CreateSec(k.tool));
        ASSERT_TRUE(sec) << k.tool;
        EXPECT_EQ(sec->GetType(), CString(k.key));
        EXPECT_EQ(sec->GetDefaultDesc(), CString(k.defaultDesc));
        CString msg;
        EXPECT_TRUE(sec->CheckData(msg)) << k.key;

        const int outlines = sectest::CountOn(*sec, "Sec", "GEle.PolyLine", false) +
                             sectest::CountOn(*sec, "Sec", "GEle.GCircle", false);
        EXPECT_EQ(outlines, k.draws ? 1 : 0) << k.key;
        if (k.draws) {
            EXPECT_GT(sec->Get(SEC_A).toD(), 0.0);
        }

        // Stored by its key, it comes back as its own class.
        sec->SetID(7);
        uint64_t unread = 1;
        std::unique_ptr<CObj> back = qdtest::ReadBackByKey(*sec, &unread);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->GetType(), CString(k.key));
        EXPECT_TRUE(back->Comp(*sec)) << k.key;
        EXPECT_EQ(unread, 0u);
    }
}

TEST(SecFactory, ToolIdsWithoutASectionGiveNull)
{
    for (int id : {12, 13, 35, -1, 43, 1000})
        EXPECT_EQ(CSecBase::CreateSec(id), nullptr) << id;
}

// Stored sizes a joint's pages type, read back beyond what those pages take:
// the load refuses the joint naming the rule and the value, where before the
// size loaded without a word and turned failing rows passing (a rib 1e50
// high carried its welds; a ring stub of the largest double read no
// tension). The sound record loads as it was.
#include <cfloat>
#include <functional>
#include <memory>
#include <string>

#include "LinkBeamSecICompositXuan.h"
#include "LinkTestSupport.h"
#include "Link_BC_HP_R_X.h"
#include "Link_Base_H_RN.h"

namespace {

// The joint saved and read into a fresh one of its kind; its load's refusal.
CString LoadRefusalOf(CLinkBase& j)
{
    CStream out = CStream::CreateMemory();
    j.Save(out);
    std::unique_ptr<CLinkBase> back = NewJointOf(j.GetType().str().c_str());
    CStream in = CStream::FromBytes(out.GetBytes());
    back->Load(in);
    return back->LoadedInputsRefusalText();
}

CLinkBanRing& XuanRing(CLinkBase& j)
{
    return *static_cast<CLinkBeamSecICompositXuan&>(j).Ring();
}

struct SCase {
    const char* key;
    const char* what;
    std::function<void(CLinkBase&)> damage;
    const char* words; // the rule's
    std::string value; // the value as the refusal names it
};

// The refusal of a rule of the joint's inputs names the value it tested.
std::string Tested(const char* value)
{
    return std::string("该规则所核的值为") + value;
}

void ExpectRefused(const SCase& c)
{
    std::unique_ptr<CLinkBase> j = NewJointOf(c.key);
    ASSERT_TRUE(j) << c.key;
    EXPECT_EQ(LoadRefusalOf(*j), CString()) << c.key << ": the sound record";
    c.damage(*j);
    const std::string why = LoadRefusalOf(*j).str();
    EXPECT_NE(why.find(c.words), std::string::npos) << c.key << " " << c.what << ": " << why;
    EXPECT_NE(why.find(c.value), std::string::npos) << c.key << " " << c.what << ": " << why;
}

} // namespace

// A base rib's dialog edits whole millimetres in an int, each above zero:
// a height or width beyond the largest int is none it holds, and a cut of
// 1e-50 is one it shows as 0 and refuses.
TEST_F(LinkTest, BaseRibSizesAreHeldToTheRibDialogAtTheLoad)
{
    using J = CLink_Base_H_RN;
    const auto rib = [](CLinkBase& j) -> CLinkBanRib1& {
        CLinkBanRib1& r = static_cast<J&>(j).XRib1();
        EXPECT_TRUE(r.IsExist());
        return r;
    };
    const SCase cases[] = {
        {"Link.Base.H.RN", "x rib height DBL_MAX", [&](CLinkBase& j) { rib(j).SetLy(DBL_MAX); },
         "高度H不得大于2147483647mm", Tested("1.79769e+308")},
        {"Link.Base.H.RN", "x rib width 1e50", [&](CLinkBase& j) { rib(j).SetLx(1e50); }, "宽度B不得大于2147483647mm",
         Tested("1e+50")},
        {"Link.Base.H.RN", "x rib height 1e-50", [&](CLinkBase& j) { rib(j).SetLy(1e-50); }, "高度H必须大于零",
         Tested("1e-50")},
        {"Link.Base.H.RN", "x rib lower horizontal cut 1e-50", [&](CLinkBase& j) { rib(j).SetCutX1(1e-50); },
         "下水平切角必须大于零", Tested("1e-50")},
        {"Link.Base.H.RN", "x rib lower vertical cut 1e-50", [&](CLinkBase& j) { rib(j).SetCutY1(1e-50); },
         "下竖向切角必须大于零", Tested("1e-50")},
        {"Link.Base.H.RN", "x rib upper horizontal cut 1e-50", [&](CLinkBase& j) { rib(j).SetCutX(1e-50); },
         "上水平切角必须大于零", Tested("1e-50")},
        {"Link.Base.H.RN", "x rib upper vertical cut 1e-50", [&](CLinkBase& j) { rib(j).SetCutY(1e-50); },
         "上竖向切角必须大于零", Tested("1e-50")},
    };
    for (const SCase& c : cases)
        ExpectRefused(c);
}

// A ring stub's width: the ring page takes up to the larger of
// 1.4·C + 0.7·D and B1 + 100, and the design widens a stub up to the
// ring's outer diameter D + 2·C; nothing wider is stored.
TEST_F(LinkTest, PipeRingStubWidthsAreHeldToTheRingPageAtTheLoad)
{
    const SCase cases[] = {
        {"Link.BC.HP.R.C", "stub width 1e50", [](CLinkBase& j) { XuanRing(j).SetB(1e50, 0); }, "悬伸宽度太大了",
         Tested("1e+50")},
        {"Link.BC.HP.R.X", "stub width DBL_MAX",
         [](CLinkBase& j) { static_cast<CLink_BC_HP_R_X&>(j).Ring().SetB(DBL_MAX, 0); }, "悬伸宽度太大了",
         Tested("1.79769e+308")},
        {"Link.BC.HP.R.XC1", "stub width 1e50", [](CLinkBase& j) { XuanRing(j).SetB(1e50, 0); }, "悬伸宽度太大了",
         Tested("1e+50")},
        {"Link.BC.HP.R.XC2", "stub width DBL_MAX", [](CLinkBase& j) { XuanRing(j).SetB(DBL_MAX, 0); }, "悬伸宽度太大了",
         Tested("1.79769e+308")},
    };
    for (const SCase& c : cases)
        ExpectRefused(c);

    // The default HP.R.C: C = 99, D = 390, B1 = 198. The page takes up to
    // max(1.4 × 99 + 0.7 × 390, 198 + 100) = 411.6; the design widens to
    // 390 + 2 × 99 = 588, the widest a stored stub may be.
    std::unique_ptr<CLinkBase> j = NewJointOf("Link.BC.HP.R.C");
    XuanRing(*j).SetB(588.0, 0);
    EXPECT_EQ(LoadRefusalOf(*j), CString());
    XuanRing(*j).SetB(589.0, 0);
    EXPECT_NE(LoadRefusalOf(*j).Find("悬伸宽度太大了"), -1);
}

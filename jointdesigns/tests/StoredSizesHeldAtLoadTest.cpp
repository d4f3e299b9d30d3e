// Stored sizes a joint's pages type, read back beyond what those pages take:
// the load refuses the joint naming the rule and the value, where before the
// size loaded without a word and turned failing rows passing (a rib 1e50
// high carried its welds; a ring stub of the largest double read no
// tension). The sound record loads as it was.
#include <cfloat>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "LinkBeamSecIComposit.h"
#include "LinkBeamSecICompositXuan.h"
#include "LinkTestSupport.h"
#include "ReadBack.h"
#include "Link_BC_HP_R_W.h"
#include "Link_BC_HP_R_X.h"
#include "Link_BC_HH_SR_V.h"
#include "Link_BC_HX_R_V.h"
#include "Link_Base_H_RN.h"
#include "Link_Base_X_RP.h"
#include "Link_CC_H_Niutui.h"
#include "SecData.h"

namespace {

// The record read into a fresh joint of the kind; its load's refusal.
CString LoadRefusalOf(const char* key, const std::vector<uint8_t>& bytes)
{
    std::unique_ptr<CLinkBase> back = NewJointOf(key);
    CStream in = CStream::FromBytes(bytes);
    back->Load(in);
    return back->LoadedInputsRefusalText();
}

// The joint saved and read into a fresh one of its kind; its load's refusal.
CString LoadRefusalOf(CLinkBase& j)
{
    return LoadRefusalOf(j.GetType().str().c_str(), qdtest::SaveToBytes(j));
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

// A hybrid joint's weld-end gap (the web's set-back from the column face,
// 15; the gap to the stub or to the other beam, 5) is on no page and the
// web bolts' lever takes it: one read as 1e-50 or below zero shortened the
// lever and turned the web plate's stress row passing.
TEST_F(LinkTest, HybridWeldEndGapsAreHeldAboveZeroAtTheLoad)
{
    const auto gap = [](double g) {
        return [g](CLinkBase& j) { static_cast<CLinkBeamSecIComposit&>(j).WeldEnd()->m_E0 = g; };
    };
    const SCase cases[] = {
        {"Link.BC.HH.SR.C", "web set-back 1e-50", gap(1e-50), "梁端间隙必须大于零", Tested("1e-50")},
        {"Link.BC.HX.R.C", "web set-back 1e-50", gap(1e-50), "梁端间隙必须大于零", Tested("1e-50")},
        {"Link.BB.HH.CR.R", "web set-back -15", gap(-15.0), "梁端间隙必须大于零", Tested("-15")},
        {"Link.BC.HH.SR.XC1", "stub gap 0", gap(0.0), "梁端间隙必须大于零", Tested("0")},
        {"Link.BB.HH.SR.C", "end gap -1e50", gap(-1e50), "梁端间隙必须大于零", Tested("-1e+50")},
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

// The all-welded pipe joint's ring has the same page and stubs as the other
// kinds: each stub's width is held to the same bound at the load (it was
// read at any width).
TEST_F(LinkTest, WeldedPipeRingStubWidthsAreHeldAtTheLoad)
{
    const auto ring = [](CLinkBase& j) -> CLinkBanRing& {
        CLinkBanRing& r = static_cast<CLink_BC_HP_R_W&>(j).Ring();
        EXPECT_EQ(r.GetPerType(), 2);
        return r;
    };
    const SCase cases[] = {
        {"Link.BC.HP.R.W", "stub width 1e50", [&](CLinkBase& j) { ring(j).SetB(1e50, 0); }, "悬伸宽度太大了",
         Tested("1e+50")},
        {"Link.BC.HP.R.W", "upper stub width DBL_MAX", [&](CLinkBase& j) { ring(j).SetPerB(DBL_MAX, 0); },
         "上侧悬伸宽度太大了", Tested("1.79769e+308")},
        {"Link.BC.HP.R.W", "lower stub width 1e50", [&](CLinkBase& j) { ring(j).SetPerB(1e50, 1); },
         "下侧悬伸宽度太大了", Tested("1e+50")},
    };
    for (const SCase& c : cases)
        ExpectRefused(c);
}

// The largest double a project stores stands for a result with no finite
// figure: no page types it as a size. A section's dimension (the box
// column's, the bracket's) and a plate's own thickness read as it are
// refused, where before the box column's shear rows and the bracket's and
// the column stiffeners' stress rows read them and passed. A section with
// such a dimension draws properties no record stores, so the damage is put
// in the sound record, at the section's own entry.
TEST_F(LinkTest, SizesAtTheLargestDoubleAreRefusedAtTheLoad)
{
    struct SEntry {
        const char* key;
        const char* what;
        std::function<void(CLinkBase&)> sound; // the joint before it is saved
        int32_t id;
        double was;
        const char* words; // the section's rule
        const char* named;
    };
    const SEntry entries[] = {
        {"Link.Base.X.RP", "box column B", [](CLinkBase&) {}, SEC_B, 200.0, "尺寸的绝对值应不大于1e+50",
         "B=1.79769e+308mm"},
        // The bracket's own section, 176 wide where the columns are 198: its
        // own check refuses a flange wider than the section.
        {"Link.CC.H.Niutui", "bracket B1",
         [](CLinkBase& j) {
             CBracketHandle& bracket = static_cast<CLink_CC_H_Niutui&>(j).Bracket();
             BRACKET_PARAM p;
             bracket.GetParameter(p);
             CPtr<CSecBase> section(static_cast<CSecBase*>(p.GetSec()->Clone()));
             section->Set(SEC_B1, 176.0);
             p.SetSec(section);
             bracket.SetParameter(p);
         },
         SEC_B1, 176.0, "截面上翼缘宽度太大了", "B1=1.79769e+308mm"},
    };
    for (const SEntry& e : entries) {
        std::unique_ptr<CLinkBase> j = NewJointOf(e.key);
        e.sound(*j);
        std::vector<uint8_t> bytes = qdtest::SaveToBytes(*j);
        EXPECT_EQ(LoadRefusalOf(e.key, bytes), CString()) << e.key << ": the sound record";
        ASSERT_TRUE(qdtest::ReplaceSectionEntry(bytes, e.id, e.was, DBL_MAX)) << e.key << " " << e.what;
        const std::string why = LoadRefusalOf(e.key, bytes).str();
        EXPECT_NE(why.find(std::string("的尺寸不合理：") + e.words), std::string::npos) << e.what << ": " << why;
        EXPECT_NE(why.find(e.named), std::string::npos) << e.what << ": " << why;
    }
    ExpectRefused({"Link.BC.HH.SR.V", "column stiffener t DBL_MAX",
                   [](CLinkBase& j) { static_cast<CLink_BC_HH_SR_V&>(j).Stiffeners().SetT(DBL_MAX); },
                   "板件厚度不得大于1e+50mm", Tested("1.79769e+308")});
}

// The column below an end-plate joint runs down from it: the layout finds
// the flange the plate bears on by the way the column runs and cuts the
// plate and the beam's start on its outline. An axis with no length, its end
// read at 1e-50 or -1e-50 for -6000, lays an outline of no length; the
// plate's first normal stress row that fails at 1.520 then read 0.000 and
// passed. Only the end is damaged, as a record holds it: the stored outline
// still lies on the sound axis.
TEST_F(LinkTest, AnEndPlateJointsColumnBelowRunsDownFromItAtTheLoad)
{
    // The member as the kind stores it: the box joint keeps the H columns it
    // derives from switched off.
    const auto hBelow = [](CLinkBase& j) -> CLinkSec& { return static_cast<CLink_BC_HH_SR_V&>(j).LowerColumn(); };
    const auto boxBelow = [](CLinkBase& j) -> CLinkSec& { return static_cast<CLink_BC_HX_R_V&>(j).LowerBox(); };
    const auto endAt = [](CLinkSec& (*below)(CLinkBase&), double y) {
        return [below, y](CLinkBase& j) {
            CLine& axis = below(j).Line();
            axis.SetEdPt(CPt2D(axis.GetEdPt().x, y));
        };
    };
    const char* const kRunsDown = "下柱轴线终点相对其起点的竖向坐标必须小于零";
    const SCase cases[] = {
        {"Link.BC.HH.SR.V", "lower column axis end 1e-50", endAt(hBelow, 1e-50), kRunsDown, Tested("1e-50")},
        {"Link.BC.HX.R.V", "lower box axis end 1e-50", endAt(boxBelow, 1e-50), kRunsDown, Tested("1e-50")},
        {"Link.BC.HH.SR.V", "lower column axis end -1e-50", endAt(hBelow, -1e-50), kRunsDown, Tested("-1e-50")},
    };
    for (const SCase& c : cases)
        ExpectRefused(c);
}

// A joint read from a project file with a member section whose dimensions
// the section's own check refuses is refused naming the section, the
// dimension and its value: every check divides by the section's properties,
// and a section its check refuses gives 0 for them.
#include <memory>
#include <string>
#include <vector>

#include "InputRefusal.h"
#include "LinkSec.h"
#include "LinkTestSupport.h"
#include "ReadBack.h"
#include "SecBase.h"
#include "SecData.h"
#include "Stream.h"

namespace {

std::unique_ptr<CLinkBase> MakeKind(const char* key)
{
    return NewJointOf(key);
}

// The first member of the joint that holds a section.
const CLinkSec* FirstMember(const CLinkBase& j)
{
    for (int i = 0; i < j.Eles().GetSize(); ++i)
        if (const CLinkSec* m = dynamic_cast<const CLinkSec*>(j.Eles()[i]); m && m->IsExist() && m->GetSec())
            return m;
    return nullptr;
}

// The joint's record with the first stored entry of the member section's
// dimension id replaced by value, read into a fresh joint of its kind.
std::unique_ptr<CLinkBase> ReadBackDamaged(const char* key, int32_t id, double value)
{
    std::unique_ptr<CLinkBase> j = MakeKind(key);
    const CLinkSec* member = FirstMember(*j);
    EXPECT_NE(member, nullptr);
    if (!member)
        return nullptr;
    std::vector<uint8_t> bytes = qdtest::SaveToBytes(*j);
    EXPECT_TRUE(qdtest::ReplaceSectionEntry(bytes, id, member->GetSec()->Get(id).toD(), value))
        << "no stored entry " << id;
    std::unique_ptr<CLinkBase> back = MakeKind(key);
    CStream in = CStream::FromBytes(bytes);
    back->Load(in);
    EXPECT_EQ(in.GetRemaining(), 0u);
    return back;
}

} // namespace

TEST_F(LinkTest, AMemberSectionItsCheckRefusesIsRefusedNamingTheDimensionAndValue)
{
    struct SCase {
        const char* key;
        int32_t id;
        double value;
        const char* says;  // the dimension's words
        const char* shown; // the value as the message shows it
    };
    const SCase cases[] = {
        {"Link.BC.HH.SR.C", SEC_TW, 0.0, "截面腹板厚度必须大于零", "tw=0mm"},
        {"Link.BC.HH.SR.C", SEC_TW, -6.0, "截面腹板厚度必须大于零", "tw=-6mm"},
        {"Link.BC.HH.SR.V", SEC_H, 0.0, "截面高度必须大于零", "H=0mm"},
        {"Link.BB.HH.CR.W", SEC_H, -1.0, "截面高度必须大于零", "H=-1mm"},
        {"Link.Base.H.RP", SEC_H, 0.0, "截面高度必须大于零", "H=0mm"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.shown);
        ASSERT_EQ(MakeKind(c.key)->InputRefusal(), CString());
        std::unique_ptr<CLinkBase> back = ReadBackDamaged(c.key, c.id, c.value);
        ASSERT_NE(back, nullptr);
        const std::string why = back->InputRefusal().str();
        EXPECT_EQ(why.rfind("截面", 0), 0u) << why;
        EXPECT_NE(why.find("的尺寸不合理"), std::string::npos) << why;
        EXPECT_NE(why.find(c.says), std::string::npos) << why;
        EXPECT_NE(why.find(c.shown), std::string::npos) << why;
        // At the load the message names its value itself.
        EXPECT_EQ(StoredInputsRefusalText(back->InputRefusal(), nullptr, 0.0).str(),
                  "项目文件中读出的输入数据不合其输入规则：" + why);
        // A check gives one failing row and nothing else.
        EXPECT_TRUE(back->RefuseInput(false));
        ASSERT_EQ(back->Results().size(), 1);
        EXPECT_EQ(back->Results()[0].m_strItem, CString("输入数据"));
        EXPECT_FALSE(back->Results()[0].m_bPassed);
    }
}

TEST_F(LinkTest, AMemberSectionJustInsideItsCheckLoads)
{
    // Thin webs the sections' checks accept, while the library record of
    // H390×198×6×8 (A = 5557 mm²) stays within CSecBase::kLibraryAgreement
    // of what they draw: a 4 mm web draws about 4 810 mm², a 1 mm one
    // 3 687 mm², beyond it.
    for (const char* key : {"Link.BC.HH.SR.C", "Link.BC.HH.SR.V", "Link.BB.HH.CR.W", "Link.Base.H.RP"}) {
        SCOPED_TRACE(key);
        std::unique_ptr<CLinkBase> back = ReadBackDamaged(key, SEC_TW, 4.0);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->InputRefusal(), CString());
        back = ReadBackDamaged(key, SEC_TW, 1.0);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->InputRefusal(),
                  CString("截面H-390*198*1*8的截面特性不合理：截面面积A=5557mm²，其尺寸所得为3687.07mm²！"));
    }
}

// Every kind's default joint, read back, and its automatic design keep sound
// member sections.
TEST_F(LinkTest, NoJointKindsDefaultOrDesignIsRefusedForItsMemberSections)
{
    for (const char* key : JointKindKeys()) {
        SCOPED_TRACE(key);
        std::unique_ptr<CLinkBase> j = MakeKind(key);
        ASSERT_NE(j, nullptr);
        EXPECT_EQ(j->InputRefusal(), CString());
        std::unique_ptr<CLinkBase> back = MakeKind(key);
        qdtest::ReadBack(*j, *back);
        EXPECT_EQ(back->InputRefusal(), CString());
        back->DesignAndCheck();
        EXPECT_EQ(back->InputRefusal(), CString());
    }
}

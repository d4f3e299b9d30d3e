// What an end-plate joint read back from its record does with stored values
// that are not its inputs (the members' outlines, which each layout draws
// again) and with a part sequence no plate can hold.
#include <cmath>
#include <memory>
#include <string>

#include "LinkTestSupport.h"
#include "Link_BB_HH_SR_V.h"
#include "Link_BC_HH_SR_DV.h"
#include "Link_BC_HH_SR_SH.h"
#include "Link_BC_HH_SR_V.h"

namespace {

std::unique_ptr<CLinkBeamSecILinkBanEP> MakeKind(const char* key)
{
    return std::unique_ptr<CLinkBeamSecILinkBanEP>(
        static_cast<CLinkBeamSecILinkBanEP*>(CObjCreator::Inst().Create(key)));
}

// The joint saved and read into a fresh one of its kind.
std::unique_ptr<CLinkBeamSecILinkBanEP> ReadBack(CLinkBeamSecILinkBanEP& j)
{
    CStream mem = CStream::CreateMemory();
    j.Save(mem);
    std::unique_ptr<CLinkBeamSecILinkBanEP> back = MakeKind(j.GetType().str().c_str());
    CStream in = CStream::FromBytes(mem.GetBytes());
    back->Load(in);
    return back;
}

// The rows as the editor re-checks a joint read back: laid out (unless its
// input is refused), then checked.
CResultInfos Rechecked(CLinkBeamSecILinkBanEP& j)
{
    if (j.InputRefusal().IsEmpty())
        j.Generate();
    j.Check();
    return j.Results();
}

} // namespace

// A member's outline is drawn from its axis and section at every layout; the
// outline read back (what the last layout cut) is no input. An outline moved
// in the record (a flange face at 1e-10 or 1e20, a column face three times
// as far) leaves every row as the sound record gives it; before, the plate's
// "flange" between the moved faces was some 187 mm thick and the thickness
// row asked for an infinite plate.
TEST_F(LinkTest, EndPlateJointsLayTheMembersOutAgainFromAxisAndSection)
{
    struct SCase {
        const char* key;
        const char* what;
        void (*damage)(CLinkBeamSecILinkBanEP&);
    };
    const SCase cases[] = {
        {"Link.BC.HH.SR.V", "beam Line4 start y 1e-10",
         [](CLinkBeamSecILinkBanEP& j) {
             CLine& l = j.Beam().Line4();
             l.SetStPt(CPt2D(l.GetStPt().x, 1e-10));
         }},
        {"Link.BB.HH.SR.V", "beam Line2 start x 1e20",
         [](CLinkBeamSecILinkBanEP& j) {
             CLine& l = j.Beam().Line2();
             l.SetStPt(CPt2D(1e20, l.GetStPt().y));
         }},
        {"Link.BC.HH.SR.SH", "column Line2 start x tripled",
         [](CLinkBeamSecILinkBanEP& j) {
             CLine& l = static_cast<CLink_BC_HH_SR_SH&>(j).Column().Line2();
             l.SetStPt(CPt2D(l.GetStPt().x * 3.0, l.GetStPt().y));
         }},
        {"Link.BC.HH.SR.DV", "beam Line1 start y 1e20",
         [](CLinkBeamSecILinkBanEP& j) {
             CLine& l = j.Beam().Line1();
             l.SetStPt(CPt2D(l.GetStPt().x, 1e20));
         }},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(c.key) + ": " + c.what);
        std::unique_ptr<CLinkBeamSecILinkBanEP> sound = MakeKind(c.key);
        std::unique_ptr<CLinkBeamSecILinkBanEP> soundBack = ReadBack(*sound);
        const CResultInfos want = Rechecked(*soundBack);
        ASSERT_FALSE(want.empty());

        std::unique_ptr<CLinkBeamSecILinkBanEP> damaged = MakeKind(c.key);
        c.damage(*damaged);
        std::unique_ptr<CLinkBeamSecILinkBanEP> back = ReadBack(*damaged);
        const CResultInfos got = Rechecked(*back);
        EXPECT_EQ(got.size(), want.size());
        if (got.size() != want.size())
            continue;
        for (size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE(got[i].m_strItem.str());
            EXPECT_EQ(got[i].m_strItem, want[i].m_strItem);
            EXPECT_EQ(got[i].m_strValue, want[i].m_strValue);
            EXPECT_EQ(got[i].m_strLimit, want[i].m_strLimit);
            EXPECT_EQ(got[i].m_bPassed, want[i].m_bPassed);
        }
    }
}

// The part sequence read back: the plate-thickness fields of a bolt row
// reach from its centre to the face of the flange or stiffener beside it,
// so a sequence with two parts at one place, a bolt row inside a flange's
// or stiffener's thickness, or a part beyond the plate's compression edge
// is refused, naming the rule and the value it tested; a value just inside
// each rule is read and checked with finite rows. The second plate of a
// double-sided joint has the same rules.
TEST_F(LinkTest, EndPlatePartSequencesNoPlateHoldsAreRefusedWhenReadBack)
{
    const char* const kDist = "端板上各部件的间距必须大于零！";
    const char* const kClear = "端板上螺栓排中心至相邻翼缘或加劲肋表面的距离必须大于零！";
    const char* const kRoom = "端板上的部件超出了端板边缘！";
    // The default Link.BC.HH.SR.V plate: flange (8 thick) 44 below the first
    // row, the second row 40 below the flange; the second plate of
    // Link.BC.HH.SR.DV has a stiffener (8 thick) 40 below its third row and
    // the compression flange (8 thick) last, 40 below the last row.
    struct SCase {
        const char* key;
        bool second;
        int part;
        double dist;
        const char* why; // null: read and checked
        double tested;
    };
    const SCase cases[] = {
        {"Link.BC.HH.SR.V", false, 2, 0.0, kDist, 0.0},
        {"Link.BC.HH.SR.V", false, 2, -40.0, kDist, -40.0},
        {"Link.BC.HH.SR.V", false, 2, 1e-10, kDist, 1e-10},
        // 3 − 8/2 = −1: the row's centre inside the flange.
        {"Link.BC.HH.SR.V", false, 2, 3.0, kClear, -1.0},
        {"Link.BC.HH.SR.V", false, 2, 4.5, nullptr, 0.0},
        {"Link.BC.HH.SR.DV", true, 4, 1e20, kRoom, 0.0},
        {"Link.BC.HH.SR.DV", true, 2, 1e20, kRoom, 0.0},
        // The stiffener 4 from the row: 4 − 8/2 = 0.
        {"Link.BC.HH.SR.DV", true, 4, 4.0, kClear, 0.0},
        {"Link.BC.HH.SR.DV", true, 4, 5.0, nullptr, 0.0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(c.key) + (c.second ? " second plate" : "") + " part " + std::to_string(c.part) +
                     " at " + std::to_string(c.dist));
        std::unique_ptr<CLinkBeamSecILinkBanEP> j = MakeKind(c.key);
        ASSERT_EQ(j->InputRefusal(), CString());
        CLinkBanEP& plate = c.second ? *j->GetSecondPlate() : j->EndPlate();
        ASSERT_GT(plate.GetPartNum(), c.part);
        plate.Dist(c.part) = c.dist;
        std::unique_ptr<CLinkBeamSecILinkBanEP> back = ReadBack(*j);
        if (!c.why) {
            EXPECT_EQ(back->InputRefusal(), CString());
            for (const CResultInfo& r : Rechecked(*back))
                EXPECT_TRUE(std::isfinite(r.m_dValue) && std::isfinite(r.m_dLimit)) << r.m_strItem.str();
            continue;
        }
        EXPECT_EQ(back->InputRefusal(), CString(c.why));
        // The rule and value the load's refusal names.
        const CRuleTable rules = back->InputRules();
        const SInputRule* broken =
            rules.FirstBroken([&](int32_t field, double& v) { return back->InputValue(field, v); });
        ASSERT_NE(broken, nullptr);
        EXPECT_EQ(CString(broken->message), CString(c.why));
        double tested = 0.0;
        ASSERT_TRUE(back->InputValue(broken->field, tested));
        if (std::string(c.why) == kRoom)
            EXPECT_LT(tested, -1e19);
        else
            EXPECT_NEAR(tested, c.tested, 1e-9);
        EXPECT_FALSE(back->AutoDesignWithBackup());
    }
}

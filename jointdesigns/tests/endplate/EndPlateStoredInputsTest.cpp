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
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE(got[i].m_strItem.str());
            EXPECT_EQ(got[i].m_strItem, want[i].m_strItem);
            EXPECT_EQ(got[i].m_strValue, want[i].m_strValue);
            EXPECT_EQ(got[i].m_strLimit, want[i].m_strLimit);
            EXPECT_EQ(got[i].m_bPassed, want[i].m_bPassed);
        }
    }
}

// A library keeps the picks it made for its present plates: every change of
// the plates, their materials or the tolerance must show in the next pick.
#include "ElementTestUtil.h"
#include "Mats.h"
#include "ReadBack.h"
#include "SBan.h"

namespace {

class SBanPickAfterChangeTest : public ElementTest {
protected:
    CMats& Mats() { return *GetLibData<CMats>(QD_TOOL_MATS); }
    CPtr<CMatSteel> Steel(const char* name) { return Mats().GetMatSteelByName(name, 0); }
};

// "12 Q235", or "none".
std::string PickText(const CPtr<CSBan>& p)
{
    if (!p)
        return "none";
    return CString::Formatted("%g ", p->GetT().toD()).str() + p->GetMatDesc().str();
}

} // namespace

TEST_F(SBanPickAfterChangeTest, PickSeesEveryChangeOfTheLibrary)
{
    CSBansLib set;
    CPtr<CSBans> lib = set.GetSBans(1);
    const CPtr<CMatSteel> q235 = Steel("Q235");
    // Each change, then the pick of an 11 mm Q235 plate, asked twice before
    // the change so that a kept pick would answer after it. A copy of the
    // library made after the change has kept nothing and must agree.
    auto pick = [&] { return PickText(lib->SelSBan(11.0, q235, false)); };
    auto fresh = [&] { return PickText(CSBans(*lib).SelSBan(11.0, q235, false)); };
    ASSERT_EQ(pick(), "12 Q235");
    ASSERT_EQ(pick(), "12 Q235");

    // The 12 mm plate (identifier 4) thinned in place: the 14 mm one serves.
    lib->GetSBan(4)->SetT(10.5);
    EXPECT_EQ(pick(), "14 Q235");
    EXPECT_EQ(fresh(), pick());

    // An 11 mm plate added, then removed again.
    CSBan eleven;
    eleven.SetT(11.0);
    eleven.SetMat(CPtr<CMat>(q235));
    const int64_t added = lib->AddSBan(eleven)->GetID();
    EXPECT_EQ(pick(), "11 Q235");
    lib->RemoveSBan(added);
    EXPECT_EQ(pick(), "14 Q235");

    // The 14 mm plate's material changed in place to Q345: the 16 mm Q235.
    lib->GetSBan(5)->SetMat(CPtr<CMat>(Steel("Q345")));
    EXPECT_EQ(pick(), "16 Q235");
    EXPECT_EQ(fresh(), pick());

    // The library read in place from the Q345 library's record, as a
    // project load reads it: only Q345 plates are left.
    const std::vector<uint8_t> bytes = qdtest::SaveToBytes(*set.GetSBans(3));
    CStream in = CStream::FromBytes(bytes);
    lib->Load(in);
    EXPECT_EQ(pick(), "12 Q345");

    // Assigned another library, as the library tool hands its edit back.
    *lib = *set.GetSBans(2);
    EXPECT_EQ(pick(), "12 Q235");

    // The Q235 steel regraded in the material table: a Q235 pick asks for
    // that grade's plates, and the library's Q235 plates are Q345 now.
    const int q235Grade = q235->GetTypeDetail();
    q235->SetTypeDetail(Steel("Q345")->GetTypeDetail());
    EXPECT_EQ(PickText(lib->SelSBan(11.0, Steel("Q390"), false)), "none");
    EXPECT_EQ(PickText(lib->SelSBan(11.0, Steel("Q345"), false)), "12 Q235");
    q235->SetTypeDetail(q235Grade);
    EXPECT_EQ(PickText(lib->SelSBan(11.0, Steel("Q345"), false)), "none");
    EXPECT_EQ(pick(), "12 Q235");

    // A coarser tolerance: 10 mm is then "at least" 11 mm and nearer.
    const double before = CReal::SetPrecision(1.5);
    const std::string coarse = pick();
    CReal::SetPrecision(before);
    EXPECT_EQ(coarse, "10 Q235");
    EXPECT_EQ(pick(), "12 Q235");
}

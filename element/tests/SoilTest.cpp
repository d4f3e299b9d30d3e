// Soil layers, soil profiles and the set of profiles.
#include "DataFileTestUtil.h"
#include "Soil.h"

namespace {

using SoilTest = ElementTest;

std::vector<int64_t> Order(const CSoils& s)
{
    std::vector<int64_t> ids;
    for (auto it = s.GetBeginSoil(); it != s.GetEndSoil(); ++it)
        ids.push_back((*it)->GetID());
    return ids;
}

CSoils DefaultProfile()
{
    CSoils s;
    s.GenDefaultSoils(true);
    return s;
}

TEST_F(SoilTest, DefaultSetDepthsAndElevations)
{
    CSoilsLib& set = *GetLibData<CSoilsLib>(QD_TOOL_SOILS);
    ASSERT_EQ(set.GetSoilsNum(), 1u);
    EXPECT_EQ(set.GetIDCounter(), 1);
    CPtr<CSoils> p = set.GetDefaultSoils();
    ASSERT_TRUE(p.get());
    EXPECT_EQ(set.GetCurSoils().get(), p.get());
    EXPECT_STREQ(p->GetName(), "缺省地基");
    EXPECT_EQ(Order(*p), (std::vector<int64_t>{1, 2, 3}));
    EXPECT_EQ(p->GetIDCounter(), 3);
    EXPECT_EQ(p->GetCurSoil()->GetID(), 1);
    EXPECT_EQ(p->IsWater(), 0);
    EXPECT_EQ(p->GetDepth().toD(), 6750);
    const double elevations[][2] = {{1, -3000}, {2, -4250}, {3, -6750}, {9, 100}};
    for (const auto& e : elevations)
        EXPECT_EQ(p->GetElevation(static_cast<int64_t>(e[0])).toD(), e[1]);
    EXPECT_EQ(CSoils().GetDepth().toD(), 0);
    EXPECT_STREQ(p->GetSoil(3)->GetName(), "灰色淤泥质粉质粘土");
    EXPECT_EQ(p->GetSoil(2)->GetAdjust().toD(), 1.3);
}

TEST_F(SoilTest, Books)
{
    CSoils profile = DefaultProfile();
    const auto layer = OutputLines([&](COutput& o) { profile.GetSoil(2)->Output(o); });
    ASSERT_EQ(layer.size(), 9u);
    EXPECT_EQ(layer[0], "土类名称： 褐黄色粘性土");
    EXPECT_NE(layer[1].find("=8mPa"), std::string::npos) << layer[1];
    EXPECT_NE(layer[2].find("=180kPa"), std::string::npos) << layer[2];
    EXPECT_NE(layer[3].find("=1.3"), std::string::npos) << layer[3];
    EXPECT_EQ(layer[6], "土层厚度： 1.25m");
    EXPECT_EQ(layer[7].rfind("土重度： 18kN/m", 0), 0u) << layer[7];
    EXPECT_EQ(layer[8].rfind("饱和重度： 19kN/m", 0), 0u) << "the writer's precision shows 19: " << layer[8];
    EXPECT_EQ(profile.GetSoil(1)->GetSaturatG().toD() * 1000000, 18.999999999999996);

    auto lines = OutputLines([&](COutput& o) { profile.Output(o); });
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "\t本地基现有3个土层");
    EXPECT_EQ(lines[2], "\t不考虑地下水。");
    profile.SetIsWater(1);
    profile.SetWaterLevel(-1500);
    lines = OutputLines([&](COutput& o) { profile.Output(o); });
    EXPECT_EQ(lines[2], "\t地下水位标高：-1.5m");
    CSoils empty;
    empty.SetWaterLevel(-1500);
    lines = OutputLines([&](COutput& o) { empty.Output(o); });
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "\t地下水深度：-1.5m");
    EXPECT_EQ(lines[2], "\t本地基尚未定义土层");
}

TEST_F(SoilTest, Records)
{
    CSoils profile = DefaultProfile();
    CSoil layer = *profile.GetSoil(2);
    layer.SetBeta(12.5);
    CStream s = CStream::FromBytes(qdtest::SaveToBytes(layer));
    int64_t id = 0;
    CString name;
    CReal es, fak, thickness, gamma, adjust;
    s >> id >> name >> es >> fak >> thickness >> gamma >> adjust;
    EXPECT_EQ(id, 2);
    EXPECT_EQ(gamma.toD(), 1.8e-5) << "unit weight before the adjustment factor";
    EXPECT_EQ(adjust.toD(), 1.3);
    CSoil back;
    qdtest::ReadBack(layer, back, qdtest::ThroughFile());
    EXPECT_TRUE(back == layer);
    EXPECT_EQ(back.GetBeta().toD(), 12.5);

    profile.SetIsWater(1);
    profile.SetWaterLevel(-800);
    profile.SetCurSoil(3);
    CSoils loaded;
    qdtest::ReadBack(profile, loaded, qdtest::ThroughFile());
    EXPECT_EQ(Order(loaded), Order(profile));
    EXPECT_EQ(loaded.GetCurSoil()->GetID(), 3);
    EXPECT_EQ(loaded.IsWater(), 1);
    EXPECT_EQ(loaded.GetWaterLevel().toD(), -800);
    EXPECT_EQ(loaded.GetIDCounter(), 3);
    EXPECT_TRUE(loaded != profile) << "two profiles are never equal";
    EXPECT_TRUE(profile == profile);
    CSoils copy(profile);
    EXPECT_TRUE(copy != profile);

    CSoilsLib set;
    set.AddSoils("第二地基");
    CSoilsLib setBack;
    qdtest::ReadBack(set, setBack, qdtest::ThroughFile());
    EXPECT_EQ(setBack.GetSoilsNum(), 2u);
    EXPECT_EQ(setBack.GetCurSoils()->GetID(), 2);
    EXPECT_EQ(setBack.GetDefaultId(), 1);
    EXPECT_EQ(setBack.GetSoils(1)->GetSoilNum(), 3u);
    EXPECT_TRUE(setBack != set);
    EXPECT_TRUE(set == set);
}

TEST_F(SoilTest, InsertAndMoveLayers)
{
    CSoils p = DefaultProfile();
    CSoil extra;
    extra.SetName("中砂");
    CPtr<CSoil> second = p.InsertSoil(extra, 1);
    EXPECT_EQ(second->GetID(), 4);
    EXPECT_EQ(Order(p), (std::vector<int64_t>{1, 4, 2, 3}));
    EXPECT_EQ(p.InsertSoil(extra, 4)->GetID(), 5);
    EXPECT_EQ(Order(p), (std::vector<int64_t>{1, 4, 2, 3, 5}));
    EXPECT_EQ(p.InsertSoil(extra, 0)->GetID(), 1) << "k 0 gives the first layer";
    EXPECT_EQ(p.InsertSoil(extra, 9).get(), nullptr);
    EXPECT_EQ(p.GetSoilNum(), 5u);
    CSoil edited = *p.GetSoil(2);
    edited.SetThickness(10);
    EXPECT_EQ(p.InsertSoil(edited, 2)->GetID(), 2);
    EXPECT_EQ(p.GetSoil(2)->GetThickness().toD(), 10) << "overwritten in place";
    EXPECT_EQ(Order(p), (std::vector<int64_t>{1, 4, 2, 3, 5}));

    CSoils q = DefaultProfile();
    CPtr<CSoil> held = q.GetSoil(1);
    CPtr<CSoil> moved = q.DownWardSoil(1);
    EXPECT_EQ(Order(q), (std::vector<int64_t>{2, 1, 3}));
    EXPECT_EQ(held.get(), nullptr) << "the old layer's holders are emptied";
    EXPECT_STREQ(moved->GetName(), "人工填土");
    EXPECT_EQ(moved->GetThickness().toD(), 3000);
    q.UpWardSoil(3);
    EXPECT_EQ(Order(q), (std::vector<int64_t>{2, 3, 1}));
    EXPECT_EQ(q.GetIDCounter(), 3);

    // Nowhere to go: the layer stays, nothing is lost.
    EXPECT_EQ(q.UpWardSoil(2)->GetID(), 2);
    EXPECT_EQ(q.DownWardSoil(1)->GetID(), 1);
    EXPECT_EQ(q.UpWardSoil(7).get(), nullptr);
    EXPECT_EQ(Order(q), (std::vector<int64_t>{2, 3, 1}));
    EXPECT_EQ(q.GetDepth().toD(), 6750);

    CSoils single;
    CSoil one;
    single.AddSoil(one);
    EXPECT_EQ(single.UpWardSoil(1)->GetID(), 1);
    EXPECT_EQ(single.DownWardSoil(1)->GetID(), 1);
    EXPECT_EQ(single.GetSoilNum(), 1u);
}

TEST_F(SoilTest, ProfilesByNameAndRegeneration)
{
    CSoilsLib set;
    CPtr<CSoils> a = set.AddSoils("新地基");
    EXPECT_EQ(a->GetID(), 2);
    EXPECT_EQ(a->GetSoilNum(), 0u);
    EXPECT_EQ(set.GetCurSoils().get(), a.get());
    CPtr<CSoils> b = set.AddSoils("新地基");
    EXPECT_EQ(b->GetID(), 3);
    EXPECT_EQ(set.GetSoilsByName("新地基").get(), a.get()) << "the first match";
    EXPECT_EQ(set.GetSoilsByName("缺省地基")->GetID(), 1);
    EXPECT_EQ(set.GetDefaultSoils()->GetSoilByName("Soil")->GetID(), 1);
    EXPECT_EQ(set.GetDefaultSoils()->GetSoilByName("人工填土").get(), nullptr);

    // Regenerating restores profile 1 and never hands out a held identifier.
    set.GetSoils(1)->RemoveSoil(2);
    set.GenDefaultSoilsLib();
    EXPECT_EQ(set.GetSoilsNum(), 3u);
    EXPECT_EQ(set.GetSoils(1)->GetSoilNum(), 3u);
    EXPECT_EQ(set.GetCurSoils()->GetID(), 1);
    EXPECT_EQ(set.AddSoils("再一个")->GetID(), 4);
    CSoils withLayers = DefaultProfile();
    CSoil mine;
    mine.SetID(8);
    withLayers.AddSoil(mine);
    withLayers.GenDefaultSoils(true);
    EXPECT_EQ(withLayers.AddSoil(CSoil())->GetID(), 9);
}

} // namespace

#include "SecBase.h"

#include <gtest/gtest.h>

#include <cmath>

#include "GMani.h"
#include "Graph.h"
#include "Layer.h"
#include "LibData.h"
#include "Mat.h"
#include "Mats.h"
#include "SecDimHelper.h"
#include "SecI.h"
#include "SecRect.h"
#include "SecTestSupport.h"

using sectest::Book;
using sectest::RectOf;

namespace {

// A project without a material table.
struct NoMaterialTable {
    NoMaterialTable()
    {
        CLibDataRegistry::Reset(QD_TOOL_MATS);
        CLibDataRegistry::Register(QD_TOOL_MATS, {[]() -> void* { return nullptr; }, [](void*) {}});
    }
    ~NoMaterialTable()
    {
        CLibDataRegistry::Reset(QD_TOOL_MATS);
        CLibDataRegistry::Register<CMats>(QD_TOOL_MATS);
    }
};

} // namespace

TEST(SecMechanic, RectangleByOutlineIntegration)
{
    CSecRect r = RectOf(200.0, 100.0);
    struct Case {
        int id;
        double expected;
    } cases[] = {{SEC_CX, 50.0},          {SEC_CY, 100.0},      {SEC_A, 20000.0},        {SEC_IX, 66666666.667},
                 {SEC_IY, 16666666.667},  {SEC_WX, 666666.667}, {SEC_WXMAX, 666666.667}, {SEC_WY, 333333.333},
                 {SEC_WYMAX, 333333.333}, {SEC_IXR, 57.735},    {SEC_IYR, 28.868},       {SEC_SX, 500000.0},
                 {SEC_SY, 250000.0},      {SEC_IXY, 0.0}};
    for (const Case& c : cases)
        EXPECT_NEAR(r.Get(c.id).toD(), c.expected, std::max(1e-3, 1e-9 * std::fabs(c.expected))) << "id " << c.id;
    // The drawing has the centroid at its origin.
    CPtr<CGraph> g = r.GetGraph(true, true);
    ASSERT_TRUE(g);
    EXPECT_NEAR(g->GetCx(CString("Sec")).toD(), 0.0, 1e-9);
    EXPECT_NEAR(g->GetCy(CString("Sec")).toD(), 0.0, 1e-9);
}

TEST(SecMechanic, TorsionClosedForms)
{
    EXPECT_NEAR(GetRectIt(200.0, 100.0).toD(), 45776041.67, 0.01);
    EXPECT_NEAR(GetRectIt(100.0, 200.0).toD(), 45776041.67, 0.01);
    EXPECT_NEAR(GetRectIt(100.0, 100.0).toD(), 14083333.33, 0.01);
    EXPECT_NEAR(GetBoxIt(200.0, 100.0, 10.0, 10.0, 10.0).toD(), 20886428.57, 0.01);
    EXPECT_NEAR(GetBoxIt(300.0, 200.0, 8.0, 12.0, 16.0).toD(), 121219205.79, 0.01);
}

TEST(SecBase, InvalidDataReadAsZeroNotAsTheOldOutline)
{
    CSecRect r = RectOf(60.0, 6.0);
    ASSERT_NEAR(r.Get(SEC_A).toD(), 360.0, 1e-9);
    CPtr<CGraph> good = r.GetGraph(true, false);

    r.Set(SEC_H, -5.0);
    for (int id : {SEC_A, SEC_IX, SEC_WX, SEC_IXR, SEC_IT, SEC_AX, SEC_SX})
        EXPECT_EQ(r.Get(id).toD(), 0.0) << "id " << id;
    EXPECT_EQ(r.Get(SEC_H).toD(), -5.0); // the dimension itself still reads
    EXPECT_TRUE(r.IsGraphChanged());
    EXPECT_EQ(r.GetGraph(true, false).get(), good.get()); // the last good drawing

    r.Set(SEC_H, 60.0);
    EXPECT_NEAR(r.Get(SEC_A).toD(), 360.0, 1e-9);
    EXPECT_FALSE(r.IsGraphChanged());

    // Data that never passed give no drawing and no properties either.
    CSecRect never = RectOf(0.0, 6.0);
    EXPECT_EQ(never.Get(SEC_A).toD(), 0.0);
    EXPECT_EQ(never.Get(SEC_AX).toD(), 0.0);
    EXPECT_FALSE(never.GetGraph(true, true));

    // A library section whose new data fail: no library value, no formula.
    CSecI i;
    CSecData bad = i.GetData();
    bad[SEC_TW] = 0.0;
    i.SetAdvanceData(bad);
    ASSERT_TRUE(i.GetIsLib());
    for (int id : {SEC_A, SEC_IX, SEC_IT, SEC_AX, SEC_IW})
        EXPECT_EQ(i.Get(id).toD(), 0.0) << "id " << id;
}

TEST(SecBase, SetAndGetRules)
{
    CSecI i;
    ASSERT_TRUE(i.GetIsLib());
    i.Set(24, 300.0); // not held: nothing happens
    EXPECT_TRUE(i.GetIsLib());
    EXPECT_FALSE(i.GetData().Has(24));
    EXPECT_EQ(i.Get(24).toD(), 0.0); // GetSpecial of the base

    // A library section answers from its record; 26 and 27 leave the store.
    EXPECT_NEAR(i.Get(SEC_IX).toD(), 147000000.0, 1e-3);
    EXPECT_NEAR(i.Get(SEC_CX).toD(), 99.0, 1e-9);
    EXPECT_FALSE(i.GetData().Has(SEC_CX));
    EXPECT_FALSE(i.IsGraphChanged());

    i.Set(SEC_H, 300.0);
    EXPECT_TRUE(i.GetIsDefine());
    EXPECT_TRUE(i.IsGraphChanged());
    EXPECT_NEAR(i.Get(SEC_H).toD(), 300.0, 0.0);

    CSecRect r = RectOf(60.0, 6.0);
    r.Get(SEC_A);
    r.Set(SEC_IT, 5.0e5);
    EXPECT_FALSE(r.IsGraphChanged());
    EXPECT_EQ(r.Get(SEC_IT).toD(), 5.0e5);
}

TEST(SecBase, GetGraphClearsTheFlagAndKeepsTheStore)
{
    CSecRect r = RectOf(60.0, 6.0);
    CPtr<CGraph> g = r.GetGraph(true, true);
    ASSERT_TRUE(g);
    EXPECT_FALSE(r.IsGraphChanged());
    r.Set(SEC_IX, 1.0);
    EXPECT_EQ(r.Get(SEC_IX).toD(), 1.0);
    EXPECT_EQ(r.GetGraph(true, true).get(), g.get());

    // Two layers with their colours.
    CLayer* sec = g->GetLayerByName(CString("Sec"));
    CLayer* dim = g->GetLayerByName(CString("Dim"));
    ASSERT_NE(sec, nullptr);
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(sec->GetColor(), 0x00FFFFu);
    EXPECT_EQ(dim->GetColor(), 0x00FF00u);
}

TEST(SecBase, PreviewDrawProportion)
{
    struct Case {
        double h, b, prop;
    } cases[] = {{450, 200, 10}, {1200, 100, 100}, {60, 20, 1},     {5, 2, 0.1},
                 {100, 100, 10}, {99.99, 50, 1},   {0.5, 0.2, 0.01}};
    for (const Case& c : cases) {
        CSecRect r = RectOf(c.h, c.b);
        CPtr<CGraph> g = r.GetGraph(false, true);
        ASSERT_TRUE(g);
        EXPECT_NEAR(g->GetDrawProp().toD(), c.prop, 1e-12) << c.h;
    }
}

TEST(SecBase, LeaderTextAlignment)
{
    EXPECT_EQ(CSecDimHelper::LeaderTextAlign(0.0), 8);
    EXPECT_EQ(CSecDimHelper::LeaderTextAlign(3.1415926535897), 10);
    EXPECT_EQ(CSecDimHelper::LeaderTextAlign(-1.57079632679485), 0);
    EXPECT_EQ(CSecDimHelper::LeaderTextAlign(-3.0 * 0.785398163397425), 2);
}

TEST(SecBase, MaterialAndStrengths)
{
    CSecI i;
    CPtr<CMat> mat = i.GetMat();
    ASSERT_TRUE(mat);
    EXPECT_EQ(i.GetMatDesc(), mat->GetName());
    CPtr<CMatSteel> steel(mat);
    ASSERT_TRUE(steel);
    EXPECT_EQ(i.GetF().toD(), steel->GetF(8.0, 4).toD());
    i.SetMachineType(SEC_MACHINE_COLD);
    EXPECT_EQ(i.GetF().toD(), steel->GetF(8.0, 5).toD());
    EXPECT_EQ(i.GetFv().toD(), steel->GetFv(8.0, 5).toD());
    EXPECT_EQ(i.GetDescWithMat(), CString("H-390*198*6*8-") + mat->GetName());
    EXPECT_NEAR(i.GetLinearWeight().toD(), mat->GetDensity().toD() * 5557.0, 1e-9);
}

TEST(SecBase, NoMaterialGivesEmptyTextsAndZeroes)
{
    NoMaterialTable none;
    CSecRect r = RectOf(60.0, 6.0);
    EXPECT_FALSE(r.IsMatValid());
    EXPECT_EQ(r.GetMatDesc(), CString());
    EXPECT_EQ(r.GetLinearWeight().toD(), 0.0);
    EXPECT_EQ(r.GetF().toD(), 0.0);
}

TEST(SecReport, HeadWithoutMaterial)
{
    NoMaterialTable none;
    CSecRect r = RectOf(60.0, 6.0);
    const std::string text = Book([&](COutput& o) { r.OutputHead(o); });
    EXPECT_NE(text.find("\t截面材料类型:\r\n"), std::string::npos);
    EXPECT_NE(text.find("\t用户自定义截面\r\n"), std::string::npos);
}

TEST(SecBase, EqualityAsksForTheSameMaterialObject)
{
    CSecRect a = RectOf(60.0, 6.0), b = RectOf(60.0, 6.0);
    EXPECT_TRUE(a == a);
    b.GetMat();
    EXPECT_FALSE(a == b); // a holds no material yet
    EXPECT_TRUE(b == a);  // a now takes the default steel too
    EXPECT_TRUE(a == b);
    b.Set(SEC_H, 61.0);
    EXPECT_TRUE(a != b);
    CSecI lib, def;
    def.SetDefine();
    lib.GetMat();
    def.GetMat();
    EXPECT_FALSE(lib == def);
}

TEST(SecBase, AssignmentCopiesAndRedraws)
{
    CSecI a;
    a.SetID(42);
    a.Get(SEC_A);
    CSecI b;
    b = a;
    EXPECT_EQ(b.GetID(), 42);
    EXPECT_TRUE(b.IsGraphChanged());
    EXPECT_TRUE(b.GetIsLib());
    EXPECT_EQ(b.GetMat().get(), a.GetMat().get());
    EXPECT_TRUE(a == b);
}

TEST(SecBase, CommonRecord)
{
    // A user-defined section: identifier, machine type, store, flag 0, material.
    CSecRect r = RectOf(60.0, 6.0);
    r.SetID(9);
    CStream s = CStream::CreateMemory();
    r.Save(s);
    const std::vector<uint8_t> bytes = s.GetBytes();
    ASSERT_EQ(bytes.size(), 8u + 4u + (4u + 2u * 12u) + 4u + 8u);
    EXPECT_EQ(bytes[0], 9);
    EXPECT_EQ(bytes[8], 3);  // machine type: other
    EXPECT_EQ(bytes[40], 0); // no library record

    // A library section round-trips with its record.
    CSecI lib;
    lib.SetID(5);
    CSecI back;
    back.SetDefine();
    qdtest::SaveAndLoad([&](CStream& o) { lib.Save(o); }, [&](CStream& i) { back.Load(i); });
    EXPECT_TRUE(back.GetIsLib());
    int country = -1;
    CString table;
    long record = 0;
    back.GetLibParam(country, table, record);
    EXPECT_EQ(country, 0);
    EXPECT_EQ(table, CString("[热轧薄壁H型钢]"));
    EXPECT_EQ(record, 27);
    EXPECT_EQ(back.GetID(), 5);
    EXPECT_TRUE(back == lib);

    // A library flag other than 1 deletes the record.
    CStream flag2 = CStream::CreateMemory();
    flag2 << static_cast<int64_t>(1) << static_cast<int32_t>(1);
    CSecData().Save(flag2);
    flag2 << static_cast<int32_t>(2) << static_cast<int64_t>(-77);
    CSecI i;
    CStream in = CStream::FromBytes(flag2.GetBytes());
    i.Load(in);
    EXPECT_TRUE(i.GetIsDefine());
    // An unknown material leaves none; the next request takes the default.
    EXPECT_TRUE(i.IsMatValid());
}

TEST(SecBase, CountryNames)
{
    EXPECT_EQ(SecCountryName(0), CString("中国"));
    EXPECT_EQ(SecCountryName(1), CString("美国"));
    EXPECT_EQ(SecCountryName(2), CString("英国"));
    EXPECT_EQ(SecCountryName(3), CString("日本"));
    EXPECT_EQ(SecCountryName(4), CString());
}
